// A modal dialog built from a dialog template in the program's resources.
#pragma once

#include <windows.h>

#include "app/framework/wnd.h"

// What DoDataExchange is asked to do: move control contents into member
// variables (save) or the other way round.
struct CDataExchange {
  CWnd* m_pDlgWnd;
  BOOL m_bSaveAndValidate;
};

class CDialog : public CWnd {
 public:
  explicit CDialog(UINT templateId, CWnd* parent = nullptr);

  // Shows the dialog and runs its modal loop until EndDialog. Returns the
  // value given to EndDialog, or -1 when the dialog cannot be created.
  virtual INT_PTR DoModal();
  void EndDialog(int result);

  // Runs DoDataExchange; TRUE when the exchange succeeded.
  BOOL UpdateData(BOOL saveAndValidate = TRUE);

  DWORD_PTR GetHelpContext() const override;

 protected:
  static const MessageMap* ClassMessageMap();
  const MessageMap* GetMessageMap() const override;

  // The first look of the dialog: fills the controls and centres the
  // dialog. TRUE gives the focus to the first tab stop; FALSE says the
  // dialog has placed the focus itself.
  virtual BOOL OnInitDialog();
  virtual void DoDataExchange(CDataExchange* exchange);
  virtual void OnOK();
  virtual void OnCancel();

 private:
  static INT_PTR CALLBACK DialogProcedure(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
  void FocusFirstTabStop();
  INT_PTR HandleDialogMessage(UINT message, WPARAM wParam, LPARAM lParam);
  HWND OwnerForModalRun() const;

  UINT m_nIDTemplate;
  CWnd* m_pParentWnd;
};
