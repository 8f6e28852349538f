// The answering window driven as a person would: keys and clicks from a
// second thread, the window and its boxes read back, the files on disk
// checked between the steps.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "answer/answer_sheet_edit.h"
#include "app/answer_app.h"
#include "app/answer_resource.h"
#include "app/test/ui_driver.h"
#include "model/answer_sheet_pairs.h"
#include "model/cp1251.h"
#include "model/show_message.h"
#include "score/determine_type.h"
#include "testing/answer_files.h"
#include "testing/scratch_folder.h"

namespace typetest::testing {
namespace {

using namespace std::chrono_literals;

// Goes from cp1251 through UTF-16; copying the char16_t units one by one into wchar_t keeps them
// unchanged, since both are 16 bits wide on Windows.
std::wstring Wide(std::string_view cp1251) {
  std::u16string text = Cp1251ToUtf16(cp1251);
  return std::wstring(text.begin(), text.end());
}

// Waits until the control's text is `text`; false after five seconds.
bool WaitForText(HWND control, const std::wstring& text) {
  for (int tries = 0; tries < 100; ++tries) {
    if (TextOf(control) == text) return true;
    std::this_thread::sleep_for(50ms);
  }
  // Reports the last text seen, so a mismatch shows what the control held instead.
  ADD_FAILURE() << "still " << ::testing::PrintToString(TextOf(control));
  return false;
}

// Polls the same way as WaitForText but adds no failure; the final visibility is returned so the
// caller's assertion reports it.
bool WaitUntilVisible(HWND control) {
  for (int tries = 0; tries < 100 && !IsWindowVisible(control); ++tries) {
    std::this_thread::sleep_for(50ms);
  }
  return IsWindowVisible(control);
}

// The window as the screen shows it holds more than a background and a
// frame: at least a handful of colours.
bool Drawn(HWND window) {
  // Reads the window's rectangle on the screen, so the pixels are whatever the screen shows there
  // at this moment.
  RECT rect;
  GetWindowRect(window, &rect);
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  HDC screen = GetDC(nullptr);
  HDC memory = CreateCompatibleDC(screen);
  HBITMAP picture = CreateCompatibleBitmap(screen, width, height);
  HGDIOBJ previous = SelectObject(memory, picture);
  BitBlt(memory, 0, 0, width, height, screen, rect.left, rect.top, SRCCOPY);
  // The bitmap is selected out of the memory context before GetDIBits, because GetDIBits requires
  // that the bitmap not be selected into any device context.
  SelectObject(memory, previous);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height asks for top-down rows with 32 bits per pixel, so each DWORD is one pixel.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> pixels(static_cast<std::size_t>(width) * height);
  GetDIBits(memory, picture, 0, height, pixels.data(), &info, DIB_RGB_COLORS);
  DeleteObject(picture);
  DeleteDC(memory);
  ReleaseDC(nullptr, screen);
  std::vector<DWORD> colours;
  // Stops at the fourth distinct pixel value; a picture with only three colours, for example
  // background, frame and one more, gives false.
  for (DWORD pixel : pixels) {
    if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) colours.push_back(pixel);
    if (colours.size() >= 4) return true;
  }
  return false;
}

// Each test runs inside its own scratch folder, made the current folder. The destructor body runs
// before folder_ is destroyed, so the previous folder is current again before the scratch folder
// goes away.
class AnswerWindowTest : public ::testing::Test {
 protected:
  AnswerWindowTest() : previous_folder_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder_.path());
  }
  ~AnswerWindowTest() override { std::filesystem::current_path(previous_folder_); }

  // The codes file always comes from a questionnaire with no answers; only the sheet varies
  // between tests.
  void WriteFiles(const std::string& sheet) {
    folder_.Write("kavopros.txt", sheet);
    folder_.Write("kavopros.bin", MakeAnswerFiles(std::nullopt).codes);
  }
  // A missing sheet reads as an empty string.
  std::string Sheet() const { return folder_.Read("kavopros.txt").value_or(""); }

  // Runs InitInstance on one thread and drive on the driving thread. A failed ASSERT inside drive
  // returns only from that lambda.
  void Run(const std::function<void(UiDriver&, HWND)>& drive) {
    CAnswerApp app;
    RunDriven([&] { return app.InitInstance(); },
              [&](UiDriver& ui) {
                HWND window = ui.WaitForMainDialog();
                ASSERT_NE(window, nullptr);
                drive(ui, window);
              });
  }

  ScratchFolder folder_;

 private:
  std::filesystem::path previous_folder_;
};

// The statement as the button shows it.
std::wstring Button(wchar_t key, const std::string& sheet, int pair, int line) {
  const SheetPair found = FindSheetPairs(sheet)[pair];
  return std::wstring(L"&") + key + L"   " + Wide(StatementText(sheet, found.lines[line]));
}

TEST_F(AnswerWindowTest, EachKeyLandsInThePairShownAndBackShowsTheChoice) {
  const std::string created = MakeAnswerFiles(std::nullopt).sheet;
  // Pair index 0 is answered, so the window opens on pair index 1, shown as "Пара 2", with one
  // pair answered.
  const std::string first_answered = *ChoosePair(created, 0, PairChoice::kFirst);
  WriteFiles(first_answered);

  Run([&](UiDriver& ui, HWND window) {
    HWND progress = GetDlgItem(window, IDC_ANSWER_PROGRESS_TEXT);
    ASSERT_TRUE(WaitForText(progress, L"Пара 2 из 72 (отвечено 1)"));
    EXPECT_EQ(TextOf(GetDlgItem(window, IDC_ANSWER_FIRST)), Button(L'1', created, 1, 0));
    EXPECT_EQ(TextOf(GetDlgItem(window, IDC_ANSWER_SECOND)), Button(L'2', created, 1, 1));
    EXPECT_TRUE(Drawn(window));

    // The answer is written at once: after the window moves on, the file on disk already holds
    // pair index 1 with its second statement chosen.
    ui.Press('2');
    ASSERT_TRUE(WaitForText(progress, L"Пара 3 из 72 (отвечено 2)"));
    EXPECT_EQ(Sheet(), *ChoosePair(first_answered, 1, PairChoice::kSecond));

    // Backspace moves back without changing either the answer count or the file.
    ui.Press(VK_BACK);
    ASSERT_TRUE(WaitForText(progress, L"Пара 2 из 72 (отвечено 2)"));
    EXPECT_NE(TextOf(GetDlgItem(window, IDC_ANSWER_NOTE)).find(L"Выбрано утверждение 2"),
              std::wstring::npos);
    EXPECT_EQ(Sheet(), *ChoosePair(first_answered, 1, PairChoice::kSecond));

    // Answering the pair again replaces the choice, so the count stays at 2 while the file now
    // marks the first statement.
    ui.Click(GetDlgItem(window, IDC_ANSWER_FIRST));
    ASSERT_TRUE(WaitForText(progress, L"Пара 3 из 72 (отвечено 2)"));
    EXPECT_EQ(Sheet(), *ChoosePair(first_answered, 1, PairChoice::kFirst));

    ui.Press(VK_ESCAPE);
    EXPECT_TRUE(ui.WaitUntilGone(window));
  });

  // Opened again, it goes on where the user stopped.
  Run([&](UiDriver&, HWND window) {
    EXPECT_TRUE(
        WaitForText(GetDlgItem(window, IDC_ANSWER_PROGRESS_TEXT), L"Пара 3 из 72 (отвечено 2)"));
  });
}

// Discards every message, so DetermineType runs without putting up any box.
class RecordedMessages : public ShowMessage {
 public:
  void operator()(MessageKind, std::string_view, std::string_view) override {}
};

TEST_F(AnswerWindowTest, TheLastAnswerDeterminesTheTypeAsTheMainDialogDoes) {
  const std::string filled = MakeAnswerFiles(kSampleSheetChoices).sheet;
  // Index 71 is the last of the 72 pairs.
  const SheetPair last = FindSheetPairs(filled)[71];
  // The sheet has the last pair reopened, so the window starts there with 71 pairs answered.
  WriteFiles(*ChoosePair(filled, 71, PairChoice::kReopen));

  Run([&](UiDriver& ui, HWND window) {
    ASSERT_TRUE(
        WaitForText(GetDlgItem(window, IDC_ANSWER_PROGRESS_TEXT), L"Пара 72 из 72 (отвечено 71)"));
    // Chooses the line that was marked in the filled sheet, so once saved the sheet should equal
    // filled byte for byte.
    ui.Press(last.lines[0].marked ? '1' : '2');
    HWND box = ui.WaitForDialogOwnedBy(window);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(ReadBox(box).text, Wide(kSampleSheetResult));
    ui.Press(VK_RETURN);
    ASSERT_TRUE(ui.WaitUntilGone(box));
    HWND result = GetDlgItem(window, IDC_ANSWER_RESULT);
    ASSERT_TRUE(WaitUntilVisible(result));
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(window, IDC_ANSWER_FIRST)));
    EXPECT_TRUE(Drawn(window));
    const std::wstring shown = TextOf(result);
    for (const wchar_t* expected :
         {L"Энтузиаст (Мейтран): 72%", L"Рациональность", L"Этика", L"Как читать результат"}) {
      EXPECT_NE(shown.find(expected), std::wstring::npos) << expected;
    }
  });

  // Runs DetermineType on the same sheet in another folder; the two result files must match, so
  // the window and the main dialog score the sheet the same way.
  EXPECT_EQ(Sheet(), filled);
  ScratchFolder main_dialog;
  main_dialog.Write("kavopros.txt", filled);
  main_dialog.Write("kavopros.bin", MakeAnswerFiles(std::nullopt).codes);
  RecordedMessages messages;
  DetermineType({.folder = main_dialog.path()}, messages);
  EXPECT_EQ(folder_.Read("kavresult.txt"), main_dialog.Read("kavresult.txt"));
}

// A sheet that cannot be answered is named in a box: the system's message,
// then what to do; the window closes with it.
TEST_F(AnswerWindowTest, ASheetThatCannotBeAnsweredIsExplained) {
  struct Case {
    const char* name;
    std::string sheet;  // none when empty
    std::wstring starts;
  };
  const Case cases[] = {
      {"no sheet", "",
       L"Ошибка: плохой файл с ответами\r\n\r\nВ этой папке нет опросника kavopros.txt: сначала "
       L"создайте опросник: кнопка «Создать опросник» в TypeTest.exe."},
      {"a byte-order mark", "\xEF\xBB\xBF" + MakeAnswerFiles(std::nullopt).sheet,
       L"Ошибка: неверно заполнен опросник\r\n\r\nkavopros.txt сохранён в кодировке UTF-8 с "
       L"меткой BOM"},
  };
  for (const Case& c : cases) {
    // The sheet is removed first for each case; the "no sheet" case writes no files at all, so the
    // window opens in a folder without either file.
    std::filesystem::remove(folder_.path() / "kavopros.txt");
    if (!c.sheet.empty()) WriteFiles(c.sheet);
    Run([&](UiDriver& ui, HWND window) {
      HWND box = ui.WaitForDialogOwnedBy(window);
      ASSERT_NE(box, nullptr) << c.name;
      BoxContent content = ReadBox(box);
      EXPECT_EQ(content.caption, L"Ошибка") << c.name;
      // Only the start of the box text is compared.
      EXPECT_EQ(content.text.substr(0, c.starts.size()), c.starts) << c.name;
      ui.Press(VK_RETURN);
      EXPECT_TRUE(ui.WaitUntilGone(window)) << c.name;
    });
  }
}

}  // namespace
}  // namespace typetest::testing
