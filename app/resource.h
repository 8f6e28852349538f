// Resource and command numbers of the program, shared by the resource
// script and the code.
#pragma once

#define IDD_ABOUTBOX 100
#define IDS_ABOUTBOX 101
#define IDD_MAIN_DIALOG 102
#define IDR_MAINFRAME 128

// System-menu command of the About item. The system uses the low four bits
// of a menu command for its own purposes and keeps 0xF000 and above for its
// own commands.
#define IDM_ABOUTBOX 0x0010

#define IDC_CREATE_QUESTIONNAIRE 1000
#define IDC_DETERMINE_TYPE 1001

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif
