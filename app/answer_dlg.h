// The answering window of TypeTestAnswer.exe: one pair of the answer sheet
// at a time as two large buttons, every answer saved at once through the
// same session as `typetest answer`, and at the end the type determined and
// drawn in the window.
#pragma once

#include <memory>
#include <string>

#include "answer/answer_session.h"
#include "app/framework/dialog.h"

class CAnswerDlg : public CDialog {
 public:
  explicit CAnswerDlg(CWnd* parent = nullptr);
  ~CAnswerDlg() override;

 protected:
  static const MessageMap* ClassMessageMap();
  const MessageMap* GetMessageMap() const override;
  BOOL OnInitDialog() override;

 private:
  void OnStart();
  void OnFirst();
  void OnSecond();
  void OnBack();
  void OnSize(UINT type, LPARAM size);
  void OnGetMinMaxInfo(UINT unused, LPARAM info);

  // One event for the pair shown, then whatever follows from it.
  void Answer(typetest::AnswerEvent::Kind kind);
  void ShowPair();
  // No pair is left: the type is determined as the main dialog does it and
  // the result is drawn here.
  void Finish();
  // The session could not go on: the system's message with a line on what
  // to do, and the window closes.
  void Fail(const typetest::AnswerRun& run);
  void Layout();
  void SetText(int control, const std::wstring& text);
  HWND Item(int control) const { return GetDlgItem(m_hWnd, control); }

  std::unique_ptr<typetest::AnswerSession> m_session;
  HICON m_hIcon;
  HFONT m_statementFont = nullptr;
  HFONT m_resultFont = nullptr;
  bool m_finished = false;
};
