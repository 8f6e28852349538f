/*
 * Drives the answering window, one pair at a time. OnInitDialog installs a message-filter hook for
 * the 1, 2 and Backspace keys, sets the fonts, makes an AnswerSession on the real file system, and
 * posts kStartCommand so the session starts once the window is up. Each click or key becomes one
 * AnswerEvent given to the session. After it the window shows the next pair, determines the type
 * when no pair is left, or reports the failure and closes. The hook and the window handle are
 * globals shared with KeyFilter and cleared by the destructor. Layout places every control in
 * dialog units on each resize.
 */
#include "app/answer_dlg.h"

#include <commctrl.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>

#include "answer/answer_sheet_save.h"
#include "app/answer_resource.h"
#include "app/dialog_show_message.h"
#include "app/framework/win_app.h"
#include "cli/dichotomy_bars.h"
#include "cli/os_reason.h"
#include "cli/result_explanation.h"
#include "cli/sheet_problems.h"
#include "fs/file_system.h"
#include "model/cp1251.h"
#include "model/russian_count.h"
#include "model/show_message.h"
#include "score/determine_type.h"

namespace {

using Outcome = typetest::AnswerRun::Outcome;

// How a hint names this program.
constexpr char kThisProgram[] = "TypeTestAnswer.exe";
// After the window has shown itself, the session starts.
constexpr UINT kStartCommand = 1190;

// Two passes: the first, with no buffer, returns the length in UTF-16 units, and the second fills
// a string of exactly that size; an empty view gives an empty string.
std::wstring Wide(std::string_view utf8) {
  int size =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), size);
  return wide;
}

// Line ends as an edit control and a message box want them.
std::wstring WithCrLf(const std::wstring& text) {
  std::wstring out;
  for (wchar_t c : text) {
    // Every \n gets a \r put before it, so "a\nb" becomes "a\r\nb".
    if (c == L'\n') out += L'\r';
    out += c;
  }
  return out;
}

// A statement as a button shows it: its own ampersands doubled, so that
// only the key's mnemonic is one.
std::wstring ButtonText(wchar_t key, std::string_view statement) {
  // The leading ampersand makes the key's digit the mnemonic: key 1 and "A & B" give "&1   A &&
  // B", which shows as "1   A & B" with 1 underlined.
  std::wstring text = L"&";
  text += key;
  text += L"   ";
  for (wchar_t c : Wide(typetest::Cp1251ToUtf8(statement))) {
    if (c == L'&') text += L'&';
    text += c;
  }
  return text;
}

// The keys of the window, taken before the dialog manager sees them: 1 and
// 2 choose, Backspace goes back. Only while the answering window is active.
HHOOK g_keyFilter = nullptr;
// Set in OnInitDialog and cleared in the destructor; KeyFilter acts only on messages for this
// window or its children.
HWND g_answerWindow = nullptr;

// Both the top-row digits and the numeric pad map to the same button's command; 0 for any other
// key.
int CommandOfKey(WPARAM key) {
  switch (key) {
    case '1':
    case VK_NUMPAD1:
      return IDC_ANSWER_FIRST;
    case '2':
    case VK_NUMPAD2:
      return IDC_ANSWER_SECOND;
    case VK_BACK:
      return IDC_ANSWER_BACK;
    default:
      return 0;
  }
}

// Called from the modal dialog's loop with MSGF_DIALOGBOX; returning 1 swallows the key so the
// dialog manager does not act on it as well.
LRESULT CALLBACK KeyFilter(int code, WPARAM wParam, LPARAM lParam) {
  auto* message = reinterpret_cast<MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && message->message == WM_KEYDOWN && g_answerWindow != nullptr &&
      (message->hwnd == g_answerWindow || IsChild(g_answerWindow, message->hwnd))) {
    int command = CommandOfKey(message->wParam);
    HWND button = command != 0 ? GetDlgItem(g_answerWindow, command) : nullptr;
    // A hidden or disabled button lets the key pass on: Back on pair 1, and all three after
    // Finish. Posting BN_CLICKED runs the same handler a click would.
    if (button != nullptr && IsWindowVisible(button) && IsWindowEnabled(button)) {
      PostMessageW(g_answerWindow, WM_COMMAND, MAKEWPARAM(command, BN_CLICKED),
                   reinterpret_cast<LPARAM>(button));
      return 1;
    }
  }
  // Every other message goes on along the hook chain.
  return CallNextHookEx(g_keyFilter, code, wParam, lParam);
}

// Dialog units to pixels of `window`.
int Across(HWND window, int units) {
  // MapDialogRect scales by this dialog's font; only the right edge here, and the bottom in Down,
  // carries the converted length.
  RECT rect{0, 0, units, 0};
  MapDialogRect(window, &rect);
  return rect.right;
}
int Down(HWND window, int units) {
  RECT rect{0, 0, 0, units};
  MapDialogRect(window, &rect);
  return rect.bottom;
}

// The count of answers already on disk, appended to the hints where answering stops midway.
std::string Saved(const typetest::AnswerRun& run) {
  return "Отвечено пар: " + std::to_string(run.answered) + " из " + std::to_string(run.pairs) +
         ", эти ответы сохранены.";
}

// The line under the system's message: why, and how to go on.
std::string WhyItStopped(const typetest::AnswerRun& run) {
  // kBadSheet is split by whether the file is missing or unreadable. With kNotSaved, a busy folder
  // and an ok status each get their own advice; an ok status means no file operation failed, and
  // the hint then points to Notepad.
  switch (run.outcome) {
    case Outcome::kBadSheet:
      if (run.status.error() == typetest::FileError::kNotFound) {
        return "В этой папке нет опросника kavopros.txt: сначала создайте опросник: кнопка "
               "«Создать опросник» в TypeTest.exe.";
      }
      return "kavopros.txt не читается: " + typetest::ReasonInRussian(run.status) + ".";
    case Outcome::kNotSaved:
      if (run.status.error() == typetest::FileError::kBusy) {
        return "В этой папке сейчас работает другая программа TypeTest (окно или typetest-cli). "
               "Дождитесь, пока она закончит, и откройте это окно снова. " +
               Saved(run);
      }
      return "Ответ не записан в kavopros.txt" +
             (run.status.ok() ? std::string(": его нельзя записать, не изменив другие строки; "
                                            "ответьте на эту пару в Блокноте")
                              : ": " + typetest::ReasonInRussian(run.status)) +
             ". " + Saved(run) + " Откройте окно снова, чтобы продолжить.";
    case Outcome::kWrongEncoding:
      return typetest::WrongEncoding(run.encoding, kThisProgram);
    case Outcome::kStatementLineMissingOrExtra:
      return typetest::StatementLineMissingOrExtra(run.origin, kThisProgram);
    // Any other outcome gets only the count of saved answers.
    default:
      return Saved(run);
  }
}

// The first line of the failure box: not saved, the sheet filled wrongly for the two format
// outcomes, and bad answer files for all else.
std::string_view SystemMessage(const typetest::AnswerRun& run) {
  switch (run.outcome) {
    case Outcome::kNotSaved:
      return typetest::kAnswerNotSaved;
    case Outcome::kWrongEncoding:
    case Outcome::kStatementLineMissingOrExtra:
      return typetest::kSheetFilledWrongly;
    default:
      return typetest::kBadAnswerFiles;
  }
}

}  // namespace

// The icon comes from the current application object, which must exist before this window is
// built.
CAnswerDlg::CAnswerDlg(CWnd* parent)
    : CDialog(IDD_ANSWER_WINDOW, parent), m_hIcon(CWinApp::Current()->LoadIcon(IDR_ANSWER_ICON)) {}

// Unhooks the filter and clears both globals so that KeyFilter no longer posts to this window,
// then frees the two fonts made in OnInitDialog.
CAnswerDlg::~CAnswerDlg() {
  if (g_keyFilter != nullptr) UnhookWindowsHookEx(g_keyFilter);
  g_keyFilter = nullptr;
  g_answerWindow = nullptr;
  if (m_statementFont != nullptr) DeleteObject(m_statementFont);
  if (m_resultFont != nullptr) DeleteObject(m_resultFont);
}

// These entries route the two sizing messages and the four commands; any other message falls to
// CDialog's map, chained as the parent.
const MessageMap* CAnswerDlg::ClassMessageMap() {
  static constexpr MessageMapEntry kEntries[] = {
      MessageEntry<&CAnswerDlg::OnSize>(WM_SIZE),
      MessageEntry<&CAnswerDlg::OnGetMinMaxInfo>(WM_GETMINMAXINFO),
      CommandEntry<&CAnswerDlg::OnFirst>(IDC_ANSWER_FIRST),
      CommandEntry<&CAnswerDlg::OnSecond>(IDC_ANSWER_SECOND),
      CommandEntry<&CAnswerDlg::OnBack>(IDC_ANSWER_BACK),
      CommandEntry<&CAnswerDlg::OnStart>(kStartCommand),
  };
  static constexpr MessageMap kMap{&CDialog::ClassMessageMap, kEntries};
  return &kMap;
}

const MessageMap* CAnswerDlg::GetMessageMap() const { return ClassMessageMap(); }

BOOL CAnswerDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  SetIcon(m_hIcon, TRUE);
  SetIcon(m_hIcon, FALSE);
  // The hook is for this thread only; KeyFilter also checks this handle, set just before the hook.
  g_answerWindow = m_hWnd;
  g_keyFilter = SetWindowsHookExW(WH_MSGFILTER, KeyFilter, nullptr, GetCurrentThreadId());

  // The statements in a larger face of the system's own message font, which
  // follows the display's scaling; the result in a fixed-width one, so
  // that its bars line up.
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof(metrics);
  SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0);
  LOGFONTW statement = metrics.lfMessageFont;
  // Multiplying before dividing keeps the sign and rounds once: -12 * 3 / 2 = -18.
  statement.lfHeight = statement.lfHeight * 3 / 2;
  m_statementFont = CreateFontIndirectW(&statement);
  LOGFONTW result = metrics.lfMessageFont;
  // FIXED_PITCH | FF_MODERN asks the font mapper for a monospace face if Consolas is missing, so
  // the bars still line up.
  result.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  lstrcpynW(result.lfFaceName, L"Consolas", LF_FACESIZE);
  m_resultFont = CreateFontIndirectW(&result);
  for (int button : {IDC_ANSWER_FIRST, IDC_ANSWER_SECOND}) {
    ::SendMessageW(Item(button), WM_SETFONT, reinterpret_cast<WPARAM>(m_statementFont), TRUE);
  }
  ::SendMessageW(Item(IDC_ANSWER_RESULT), WM_SETFONT, reinterpret_cast<WPARAM>(m_resultFont), TRUE);

  // An empty folder path, the same one Finish passes to DetermineType, so both work on the same
  // folder.
  m_session = std::make_unique<typetest::AnswerSession>(typetest::RealFileSystem(),
                                                        std::filesystem::path());
  Layout();
  // Posted rather than called, so the sheet is read, and any failure box shown, only after the
  // window has appeared.
  PostMessageW(m_hWnd, WM_COMMAND, MAKEWPARAM(kStartCommand, 0), 0);
  return TRUE;
}

// A failed start closes the window through Fail; a sheet with no pair left goes straight to
// Finish.
void CAnswerDlg::OnStart() {
  if (!m_session->Start()) {
    Fail(m_session->Result());
    return;
  }
  if (!m_session->HasPair()) {
    Finish();
    return;
  }
  ShowPair();
}

void CAnswerDlg::OnFirst() { Answer(typetest::AnswerEvent::Kind::kFirst); }
void CAnswerDlg::OnSecond() { Answer(typetest::AnswerEvent::Kind::kSecond); }
void CAnswerDlg::OnBack() { Answer(typetest::AnswerEvent::Kind::kBack); }

void CAnswerDlg::Answer(typetest::AnswerEvent::Kind kind) {
  // Events after Finish, with no session yet, or with no pair shown are dropped.
  if (m_finished || m_session == nullptr || !m_session->HasPair()) return;
  if (!m_session->Apply({kind})) {
    Fail(m_session->Result());
    return;
  }
  if (m_session->HasPair()) {
    ShowPair();
  } else {
    Finish();
  }
}

void CAnswerDlg::ShowPair() {
  // The bar's range is the pair count and its position the answered count: 72 pairs with 10
  // answered fill it to 10/72.
  const typetest::PairOnScreen pair = m_session->Shown();
  SetText(IDC_ANSWER_PROGRESS_TEXT,
          Wide("Пара " + std::to_string(pair.number) + " из " + std::to_string(pair.count) +
               " (отвечено " + std::to_string(pair.answered) + ")"));
  ::SendMessageW(Item(IDC_ANSWER_PROGRESS), PBM_SETRANGE32, 0, pair.count);
  ::SendMessageW(Item(IDC_ANSWER_PROGRESS), PBM_SETPOS, pair.answered, 0);
  std::string note;
  // The changed-elsewhere note takes precedence over the hint about a chosen statement.
  if (pair.changed_elsewhere) {
    note =
        "kavopros.txt изменился в другом месте: последний ответ не записан. Вот опросник, "
        "каким он стал.";
  } else if (pair.chosen != 0) {
    note = "Выбрано утверждение " + std::to_string(pair.chosen) +
           ": нажмите его снова, чтобы оставить, или другое, чтобы изменить.";
  }
  SetText(IDC_ANSWER_NOTE, Wide(note));
  SetText(IDC_ANSWER_FIRST, ButtonText(L'1', pair.first));
  SetText(IDC_ANSWER_SECOND, ButtonText(L'2', pair.second));
  // Back is disabled on pair 1, which also makes KeyFilter let Backspace through there.
  EnableWindow(Item(IDC_ANSWER_BACK), pair.number > 1);
  // Focus goes to the statement already kept, or to the first one for an open pair.
  HWND focus = Item(pair.chosen == 2 ? IDC_ANSWER_SECOND : IDC_ANSWER_FIRST);
  ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(focus), TRUE);
}

void CAnswerDlg::Finish() {
  DialogShowMessage show_message(*this);
  // Scores the sheet from the current folder; its messages appear as boxes owned by this window,
  // and without a score the window closes.
  typetest::DetermineTypeReport report = typetest::DetermineType({.folder = {}}, show_message);
  if (!report.scored()) {
    EndDialog(IDCANCEL);
    return;
  }
  // Set before the buttons are hidden, so Answer ignores anything still queued; KeyFilter then
  // lets 1, 2 and Backspace pass.
  m_finished = true;
  SetText(IDC_ANSWER_PROGRESS_TEXT, Wide("Отвечены все " + typetest::Pairs(report.answered())));
  ::SendMessageW(Item(IDC_ANSWER_PROGRESS), PBM_SETRANGE32, 0, 1);
  ::SendMessageW(Item(IDC_ANSWER_PROGRESS), PBM_SETPOS, 1, 0);
  SetText(IDC_ANSWER_NOTE, L"");
  for (int hidden : {IDC_ANSWER_FIRST, IDC_ANSWER_SECOND, IDC_ANSWER_BACK}) {
    ShowWindow(Item(hidden), SW_HIDE);
  }
  // The result is converted from Windows-1251 while the bars and the explanation go in as they
  // are; the whole is then widened from UTF-8 and given \r\n for the edit control.
  std::string shown = typetest::Cp1251ToUtf8(report.result) + "\n" +
                      typetest::DichotomyBars(report.counts, 64) +
                      typetest::ExplainResult(report.counts);
  SetText(IDC_ANSWER_RESULT, WithCrLf(Wide(shown)));
  ShowWindow(Item(IDC_ANSWER_RESULT), SW_SHOW);
  ::SendMessageW(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(IDCANCEL)), TRUE);
  Layout();
}

void CAnswerDlg::Fail(const typetest::AnswerRun& run) {
  // The box reads the system message, a blank line, then the hint, with its line ends made \r\n.
  std::wstring text = Wide(typetest::Cp1251ToUtf8(SystemMessage(run))) + L"\r\n\r\n" +
                      WithCrLf(Wide(WhyItStopped(run)));
  ::MessageBoxW(m_hWnd, text.c_str(), Wide(typetest::Cp1251ToUtf8(typetest::kErrorCaption)).c_str(),
                MB_OK | MB_ICONERROR);
  // The window always closes after a failure; nothing is retried.
  EndDialog(IDCANCEL);
}

void CAnswerDlg::OnSize(UINT, LPARAM) { Layout(); }

void CAnswerDlg::OnGetMinMaxInfo(UINT, LPARAM info) {
  // Without a handle there is no font to map dialog units by, so the system's default limits
  // stand.
  if (m_hWnd == nullptr) return;
  auto* limits = reinterpret_cast<MINMAXINFO*>(info);
  // The minimum of 220 by 170 dialog units is converted on each call, so it follows the font and
  // scaling.
  limits->ptMinTrackSize.x = Across(m_hWnd, 220);
  limits->ptMinTrackSize.y = Down(m_hWnd, 170);
}

// Everything in dialog units, so that it grows with the font and the
// display's scaling: the progress at the top, the keys at the bottom, and
// the statements (or the result) sharing what lies between.
void CAnswerDlg::Layout() {
  RECT client;
  ::GetClientRect(m_hWnd, &client);
  const int margin = Across(m_hWnd, 7);
  const int top = Down(m_hWnd, 7);
  // Clamped at 0 so that a window narrower than two margins gives no negative width; place clamps
  // every size the same way.
  const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
  const int line = Down(m_hWnd, 10);
  const int bar = Down(m_hWnd, 8);
  const int key_height = Down(m_hWnd, 14);
  const int key_width = Across(m_hWnd, 60);
  const int gap = Down(m_hWnd, 4);
  auto place = [this](int control, int x, int y, int w, int h) {
    MoveWindow(Item(control), x, y, std::max(0, w), std::max(0, h), TRUE);
  };
  place(IDC_ANSWER_PROGRESS_TEXT, margin, top, width, line);
  place(IDC_ANSWER_PROGRESS, margin, top + line + gap / 2, width, bar);
  const int note_top = top + line + bar + gap;
  place(IDC_ANSWER_NOTE, margin, note_top, width, 2 * line);
  // The keys sit a margin above the bottom edge, and the body fills whatever lies between the note
  // and the keys.
  const int keys_top = static_cast<int>(client.bottom) - top - key_height;
  const int body_top = note_top + 2 * line + gap;
  const int body = std::max(0, keys_top - gap - body_top);
  // The body is split around one gap. With body 100 and gap 6, the first button is 47 tall at
  // body_top, and the second starts at body_top + 53 and is also 47 tall.
  place(IDC_ANSWER_FIRST, margin, body_top, width, (body - gap) / 2);
  place(IDC_ANSWER_SECOND, margin, body_top + (body + gap) / 2, width, (body - gap) / 2);
  // The result takes the whole body over the two buttons; Finish hides the buttons before showing
  // it.
  place(IDC_ANSWER_RESULT, margin, body_top, width, body);
  place(IDC_ANSWER_BACK, margin, keys_top, key_width, key_height);
  // Back is left-aligned and the close button right-aligned on the same row.
  place(IDCANCEL, margin + width - key_width, keys_top, key_width, key_height);
}

void CAnswerDlg::SetText(int control, const std::wstring& text) {
  SetWindowTextW(Item(control), text.c_str());
}
