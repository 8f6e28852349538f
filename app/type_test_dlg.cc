/*
 * Implements the main dialog. Its message map routes system commands, painting, the drag icon and
 * the two command buttons to its handlers, and everything else falls through to CDialog.
 * OnInitDialog adds the About item to the system menu and installs the icon loaded in the
 * constructor. The buttons hand their work to the create and determine commands, with a
 * DialogShowMessage so their messages appear as boxes owned by this dialog.
 */
#include "app/type_test_dlg.h"

#include <string>

#include "app/about_dlg.h"
#include "app/dialog_show_message.h"
#include "app/framework/cstring.h"
#include "app/framework/paint_dc.h"
#include "app/framework/win_app.h"
#include "app/minimised_icon.h"
#include "app/resource.h"
#include "generate/create_questionnaire.h"
#include "model/answer_sheet_format.h"
#include "model/russian_count.h"
#include "score/determine_type.h"

// OnSysCommand masks off the low four bits before comparing, so the About id must keep them clear,
// and ids from 0xF000 upward are the system's own.
static_assert((IDM_ABOUTBOX & 0xFFF0) == IDM_ABOUTBOX && IDM_ABOUTBOX < 0xF000,
              "a system-menu command keeps its low four bits clear and stays "
              "below the system's own commands");

CTypeTestDlg::CTypeTestDlg(CWnd* parent)
    : CDialog(IDD_MAIN_DIALOG, parent), m_hIcon(CWinApp::Current()->LoadIcon(IDR_MAINFRAME)) {}

const MessageMap* CTypeTestDlg::ClassMessageMap() {
  static constexpr MessageMapEntry kEntries[] = {
      MessageEntry<&CTypeTestDlg::OnSysCommand>(WM_SYSCOMMAND),
      MessageEntry<&CTypeTestDlg::OnPaint>(WM_PAINT),
      MessageEntry<&CTypeTestDlg::OnQueryDragIcon>(WM_QUERYDRAGICON),
      CommandEntry<&CTypeTestDlg::OnCreateQuestionnaire>(IDC_CREATE_QUESTIONNAIRE),
      CommandEntry<&CTypeTestDlg::OnDetermineType>(IDC_DETERMINE_TYPE),
  };
  // Chaining to CDialog's map lets unhandled messages and commands reach the base class.
  static constexpr MessageMap kMap{&CDialog::ClassMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CTypeTestDlg::GetMessageMap() const { return ClassMessageMap(); }

void CTypeTestDlg::DoDataExchange(CDataExchange* exchange) { CDialog::DoDataExchange(exchange); }

BOOL CTypeTestDlg::OnInitDialog() {
  // The base runs first, so the dialog exists before its system menu and icons are touched.
  CDialog::OnInitDialog();
  AddAboutItemToSystemMenu();
  // The same icon is set as both the big and the small icon.
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  // Returning TRUE lets the system give the focus to the first tab stop.
  return TRUE;
}

// Without a system menu or without the item's text the About box simply
// cannot be reached; nothing is reported.
void CTypeTestDlg::AddAboutItemToSystemMenu() {
  HMENU menu = GetSystemMenu(FALSE);
  if (menu == nullptr) return;
  CString about;
  about.LoadString(IDS_ABOUTBOX);
  if (about.IsEmpty()) return;
  AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuW(menu, MF_STRING, IDM_ABOUTBOX, about);
}

void CTypeTestDlg::OnSysCommand(UINT nID, LPARAM lParam) {
  // The system uses the low four bits internally, so they are masked off before comparing.
  if ((nID & 0xFFF0) == IDM_ABOUTBOX) {
    CAboutDlg about;
    about.DoModal();
  } else {
    CDialog::OnSysCommand(nID, lParam);
  }
}

void CTypeTestDlg::OnPaint() {
  // Only the minimised window is painted by hand; otherwise the base class paints.
  if (!IsIconic()) {
    CDialog::OnPaint();
    return;
  }
  CPaintDC dc(this);
  // The background is erased before the icon is drawn over it.
  SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), 0);
  RECT client;
  GetClientRect(&client);
  // The origin is derived from the client rectangle and the system's large-icon size.
  POINT origin =
      MinimisedIconOrigin(client, {GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON)});
  if (m_hIcon != nullptr) dc.DrawIcon(origin.x, origin.y, m_hIcon);
}

HCURSOR CTypeTestDlg::OnQueryDragIcon() { return static_cast<HCURSOR>(m_hIcon); }

namespace {

std::wstring Utf8ToWide(const std::string& text) {
  // The first call only measures the size, and an empty input gives size 0 and an empty result.
  int size =
      MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
  return wide;
}

}  // namespace

// Both commands work on the files of the current folder and report every
// outcome in message boxes owned by this dialog.
void CTypeTestDlg::OnCreateQuestionnaire() {
  DialogShowMessage show_message(*this);
  typetest::CreateReport kept = typetest::CreateQuestionnaire(
      {.folder = {}, .seed = typetest::SeedFromClock(), .keep_answered_sheet = true}, show_message);
  if (kept.outcome != typetest::CreateOutcome::kSheetKept) return;
  // A kept sheet with no answers is replaced without asking.
  if (kept.answered > 0 && !ConfirmLosingAnswers(kept.answered)) return;
  // The second run, without keep_answered_sheet and with a fresh seed, creates the new
  // questionnaire over the old sheet.
  typetest::CreateQuestionnaire({.folder = {}, .seed = typetest::SeedFromClock()}, show_message);
}

// A new questionnaire replaces the sheet: its answers are asked about first,
// with No as the default.
bool CTypeTestDlg::ConfirmLosingAnswers(int answered) {
  // The text is built in UTF-8 and converted for the wide MessageBox.
  std::string text = "В kavopros.txt уже есть ответы: " + typetest::Pairs(answered) + " из " +
                     std::to_string(typetest::kSheetPairCount) +
                     ". Создать новый опросник и потерять их?";
  // MB_DEFBUTTON2 makes No the default, so Enter keeps the answers; only Yes returns true.
  return MessageBox(Utf8ToWide(text).c_str(), L"Создать опросник",
                    MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
}

void CTypeTestDlg::OnDetermineType() {
  DialogShowMessage show_message(*this);
  typetest::DetermineType({.folder = {}}, show_message);
}
