// Resource numbers of TypeTestAnswer.exe, the window that answers the
// questionnaire pair by pair.
#pragma once

#define IDD_ANSWER_WINDOW 200
#define IDR_ANSWER_ICON 128
#define IDC_ANSWER_PROGRESS_TEXT 1100
#define IDC_ANSWER_PROGRESS 1101
#define IDC_ANSWER_NOTE 1102
#define IDC_ANSWER_FIRST 1103
#define IDC_ANSWER_SECOND 1104
#define IDC_ANSWER_BACK 1105
#define IDC_ANSWER_RESULT 1106
