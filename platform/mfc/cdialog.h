// CDialog: a dialog window made from a template of the current resource
// module (AfxGetResourceHandle), modeless (Create) or modal (DoModal).
//
// Creation runs as the dialog manager does it (win/dialog.h): WM_SIZE while
// the window is made, then the controls, then WM_INITDIALOG, which calls
// OnInitDialog; CDialog::OnInitDialog makes the first UpdateData(FALSE). The
// dialog exists even when OnInitDialog answers FALSE (that only means "the
// focus is set already").
//
// DoModal disables the parent's top-level window, runs the nested loop
// (the pump with the application's PreTranslateMessage; CDialog's own
// PreTranslateMessage gives the keys to IsDialogMessage), and returns what
// EndDialog was given: IDOK from OnOK (after a successful UpdateData(TRUE)),
// IDCANCEL from OnCancel, Escape and the system menu's close. When the loop
// runs out of work it asks the UI driver (win/uidriver.h); without one the
// dialog ends with IDCANCEL and is recorded as unattended. DoModal answers -1
// when the template is missing.
#pragma once

#include "mfc/cwnd.h"
#include "win/dialog.h"

class CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modeless: a child dialog when the template has WS_CHILD (the parent may be
    // a temporary object).
    virtual BOOL Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    virtual BOOL CreateIndirect(const DLGTEMPLATEDEF* pTemplate, CWnd* pParentWnd = nullptr);
    // Modal.
    BOOL InitModalIndirect(const DLGTEMPLATEDEF* pTemplate, CWnd* pParentWnd = nullptr);
    virtual INT_PTR DoModal();
    void EndDialog(int nResult);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void OnSetFont(CFont* pFont);

    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);
    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    void MapDialogRect(LPRECT lpRect) const;
    BOOL IsDialogMessage(LPMSG lpMsg);

    BOOL PreTranslateMessage(MSG* pMsg) override;

    // The template's name (MAKEINTRESOURCE of its ID) and ID.
    LPCTSTR m_lpszTemplateName = nullptr;
    UINT m_nIDHelp = 0;
    CWnd* m_pParentWnd = nullptr;
    HWND m_hWndTop = nullptr;

    // The dialog's result after DoModal (and while it runs, -1).
    INT_PTR m_nModalResult = -1;

protected:
    // Keys and mouse messages of the dialog and its controls go to IsDialogMessage.
    BOOL PreTranslateInput(LPMSG lpMsg);
    // The template to use: the given one, or the resource module's by name.
    const DLGTEMPLATEDEF* FindTemplate() const;
    HWND PreModal();
    void PostModal();

    const DLGTEMPLATEDEF* m_lpDialogTemplate = nullptr;
    bool m_bModal = false;

    friend INT_PTR CALLBACK AfxDlgProc(HWND, UINT, WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};

// The dialog procedure of CDialog windows: WM_INITDIALOG calls OnInitDialog.
INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);

// A box with the application's name as its caption, owned by the active
// window (the main window when none): MessageBox of the system.
int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// The text of a string-table entry of the current resource module.
int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));
