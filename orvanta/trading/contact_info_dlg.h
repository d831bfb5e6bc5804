// CContactInfoDlg: the contact data a fund company needs before it opens a trading account for the
// investor (firm variant 27, dialog 6055). The subscription and purchase screen opens it when the
// server's trade-account answer says the company has none on file: the investor gives a fixed
// telephone, a mobile, an e-mail, an address and a post code; "接受" checks them in this order
// (the first that fails says why and takes the focus back to its field) and sends them to the
// company with the trade-account request 2156 (operation mode 1) before the dialog ends with IDOK.
// The system menu closes it with IDCANCEL and sends nothing. There is no Cancel button.
//
// The caller sets m_strCompanyCode, m_strFundAccount and m_strFundCode and runs DoModal. The
// request goes out with the dialog's own window; its answer is not read (the dialog has closed
// when it comes). The telephone, mobile and post code take digits only. The typed contact data
// are emptied (wiped) when the dialog ends: they reach the request and nothing else.
#pragma once

#include "orvanta/frame/shared_handlers.h"

#include "mfc/afxwin.h"

class IAddinPort;
class IKxGUIUtility;

class CContactInfoDlg : public CSharedHandlers<CDialog> {
public:
    // Kinds of number IsBadNumber judges.
    enum { NUMBER_PHONE = 0, NUMBER_MOBILE = 1 };

    CContactInfoDlg(IAddinPort* pPort, IKxGUIUtility* pGui, CWnd* pParent = nullptr);
    ~CContactInfoDlg() override;

    // 1 when the number is not acceptable, else 0. A telephone (kind 0) has 7 to 12 characters, a
    // mobile (kind 1) 11 (other kinds have no length rule); and the first three characters, when
    // they are three digits, are neither all equal nor a run up or down by one ("111", "123",
    // "987"). A text shorter than three bytes has no such rule, so nothing past its end is read.
    static int IsBadNumber(const CString& strText, int nKind);

    // ---- Members, in the order the dialog declares them ----
    CEdit m_editPostCode;
    CEdit m_editMobile;
    CEdit m_editPhone;
    CString m_strPhone;
    CString m_strAddress;
    CString m_strEmail;
    CString m_strMobile;
    CString m_strPostCode;
    CString m_strCompanyCode;
    CString m_strFundAccount;
    CString m_strFundCode;
    CString m_strCustomerName; // the client's user's, when the dialog opens
    IAddinPort* m_pPort;
    IKxGUIUtility* m_pGUI;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The checks, the request, then IDOK.
    void OnOK() override;

    afx_msg void OnPhoneChange();
    afx_msg void OnMobileChange();
    afx_msg void OnPostCodeChange();
    // E-mail and address: any text; the members follow the edits.
    afx_msg void OnTextChange();
    // The answer of the dialog's own request: nothing is read from it.
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // A box of the checks: the message, caption 10222, information with OK, over the dialog; then
    // the focus goes to the field at fault.
    void Refuse(UINT nTextId, UINT nFocusId);
};
