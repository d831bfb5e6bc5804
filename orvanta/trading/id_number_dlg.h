// CIdNumberDlg: the investor's ID-card number for the opening of a trading account at the fund's
// company (firm variant 27, dialog 6263 "开放基金开户"). The subscription and purchase screen opens
// it when the server refused an order because the account is missing, and sends the number with
// the order once more (field 951).
//
// "确 定" takes the number trimmed of white space and refuses an empty one (10401); there is no
// other rule, and the edit takes 20 characters at most. "取 消" (and Escape) ends the dialog with
// IDCANCEL. After IDOK the caller reads m_strIdNumber; the dialog empties (wipes) it when it is
// destroyed, so the number reaches the request and nothing else.
#pragma once

#include "orvanta/frame/host_control.h"
#include "orvanta/frame/shared_handlers.h"

#include "mfc/afxwin.h"

class IAddinPort;
class IKxGUIUtility;

// The most characters the number may have.
#define ID_NUMBER_MAX_CHARS 20

class CIdNumberDlg : public CSharedHandlers<CDialog> {
public:
    CIdNumberDlg(IAddinPort* pPort, IKxGUIUtility* pGui, CWnd* pParent = nullptr);
    ~CIdNumberDlg() override;

    // ---- Members, in the order the dialog declares them ----
    CEdit m_editIdNumber;
    CString m_strIdNumber;
    CHostButton m_btnOK;
    CHostButton m_btnCancel;
    IAddinPort* m_pPort;
    IKxGUIUtility* m_pGUI;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The number trimmed; an empty one keeps the dialog open.
    void OnOK() override;

    // The host hears that the number's edit took the focus.
    afx_msg void OnIdSetFocus() { OnEditSetFocus(); }
    IKxGUIUtility* GetHandlerGuiUtility() override { return m_pGUI; }

    DECLARE_MESSAGE_MAP()
};
