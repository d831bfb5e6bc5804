// CSuitabilityConfirmDlg: the modal dialog in which the investor confirms a risk
// warning before an order goes on: the text in a scrollable read-only box and two
// buttons whose captions the caller chooses. IDOK when the first one was chosen
// (clicked, or Enter while it has the focus; Enter elsewhere presses the default
// button, which is the first), IDCANCEL for the second, Escape or the close box.
//
//     CSuitabilityConfirmDlg dlg(pAddin, CWnd::FromHandle(hMain));
//     dlg.m_nMode = SUITCONF_MODE_TEXT;
//     dlg.m_strText = warning;
//     dlg.m_strButtons = "确认委托,取消委托";
//     if (dlg.DoModal() == IDOK) ...
#pragma once

#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_modal_dlg.h"

// The one mode in use: a text with two buttons.
#define SUITCONF_MODE_TEXT 101

class CSuitabilityConfirmDlg : public CHostModalDlg {
public:
    CSuitabilityConfirmDlg(IAddin* pOwner, CWnd* pParent);
    ~CSuitabilityConfirmDlg() override;

    BOOL m_bAgree2, m_bAgree1;  // the (hidden) check boxes 7402 and 7396
    CHostLabel m_lblHeading;    // 7395
    CHostLabel m_lblRead1;      // 7398
    CHostLabel m_lblAgreeText1; // 7399
    CHostLabel m_lblRead2;      // 7401
    CHostLabel m_lblAgreeText2; // 7403
    CHostLabel m_lblDoc1;       // 7397
    CHostLabel m_lblDoc2;       // 7400
    CHostCheckBox m_chkAgree1;  // 7396
    CHostCheckBox m_chkAgree2;  // 7402
    CHostButton m_btnFirst;     // 1
    CHostButton m_btnSecond;    // 2
    CHostLabel m_lblPanel;      // 7405
    int m_nMode;
    CString m_strText;    // shown in the box 7404
    CString m_strButtons; // the two captions, ','-separated; a missing one keeps the template's
    DWORD m_dwStyleAdd, m_dwStyleRemove;
    BOOL m_bCenter;
    CString m_strTitle; // empty keeps "信息提示"
    BOOL m_bInitialized;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    DECLARE_MESSAGE_MAP()
};
