// CReadConfirmDlg: the modal dialog that shows a document in the embedded
// browser and asks the investor to confirm having read it. A mode number
// (read_confirm_modes.h) adds an agree box, a minimum reading time with a
// visible countdown, or shows the document for reading only.
//
// The document comes in one of two forms:
//   - an address (SetDocumentAddress, or m_strDocument set directly): a file of
//     the terminal's directory or a web address, which the browser opens under
//     its navigation policy (address_policy.h); "@@@@@@@@" in it stands for the
//     user ID;
//   - a text (SetDocumentText): shown as plain text (escaped, never taken as
//     markup) and never opened as an address. Texts from the server always take
//     this form.
//
//     CReadConfirmDlg dlg(pAddin, pParentWnd);
//     dlg.SetDocumentAddress(strHomeDir + "JJTZXZ.html");
//     dlg.m_rcWindow = CRect(0, 0, cxFull, cyFull);
//     dlg.m_nMode = 5;
//     if (dlg.DoModal() == IDOK) ...
//
// Keys: Enter presses the focused push button; with none focused it presses
// the confirm button only while it is shown and enabled, so a reading time or
// a tick still due is never skipped by Enter. Escape and the close box cancel.
#pragma once

#include "orvanta/frame/browser_ctrl.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_modal_dlg.h"

struct READ_CONFIRM_MODE;
struct READ_CONFIRM_VARIANT;

// Set by the feature-open gate just before it opens the dialog for its assessment page in firm
// variant 61: the dialog then offers only "关闭" (in the modes outside its mode table), and clears
// the flag.
extern BOOL g_ReadConfirmCloseOnly;

// The dialog's timers.
#define READ_TIMER_CONFIRM 1   // enables the confirm button
#define READ_TIMER_AGREE 2     // enables the agree box
#define READ_TIMER_COUNTDOWN 3 // counts the countdown down, once a second

class CReadConfirmDlg : public CHostModalDlg {
public:
    // The feature context comes from the owner add-in (none without one).
    explicit CReadConfirmDlg(IAddin* pOwner, CWnd* pParent = nullptr);
    ~CReadConfirmDlg() override;

    // The document as an address (null: none).
    void SetDocumentAddress(LPCSTR pszAddress);
    // The document as a text to show (null: an empty one).
    void SetDocumentText(LPCSTR pszText);
    BOOL IsDocumentText() const { return m_bDocumentIsText; }
    const CString& GetDocumentText() const { return m_strDocumentText; }

    CBrowserCtrl* m_pBrowser;  // made by OnInitDialog, deleted by the destructor
    BOOL m_bAgree;             // the agree box 7311
    CString m_strDocument;     // the document's address
    CRect m_rcWindow;          // the dialog's size (it ends up centred); screen coordinates
    CString m_strCaption;      // the title; empty keeps "开户信息提示"
    int m_nMode;               // the mode
    CHostButton m_btnConfirm;  // in place of 6123
    CHostButton m_btnCancel;   // in place of 6063
    CHostLabel m_lblCountdown; // in place of 7317
    int m_nSeconds;            // the reading time in seconds, counted down

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Enter with no push button focused (the template has no IDOK control).
    void OnOK() override;

    afx_msg void OnConfirm();
    afx_msg void OnCancelButton();
    afx_msg void OnAgreeClicked();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void ShowDocument();
    void LayOut();
    void ApplyMode(const READ_CONFIRM_MODE& mode, const READ_CONFIRM_VARIANT& variant);
    void ApplyVariantToMode6(const READ_CONFIRM_VARIANT& variant);
    void ShowCountdown();
    void ShowItem(int nID, BOOL bShow);
    void EnableItem(int nID, BOOL bEnable);
    void SetItemText(int nID, LPCSTR pszText);
    BOOL IsItemUsable(int nID);
    CRect ItemRect(int nID);
    void MoveItem(int nID, int x, int y, int cx, int cy);

    BOOL m_bDocumentIsText;
    CString m_strDocumentText;
};
