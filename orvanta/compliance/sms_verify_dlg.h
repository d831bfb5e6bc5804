// CSmsVerifyDlg: the modal dialog in which the investor enters a verification
// code that the trading server sent to a phone. The suitability answer that
// opens it has two rows: the first for the action that has a code sent, the
// second for the action that verifies a typed code. The dialog shows the phone
// number the server names, asks for a code ("获取验证码", then a waiting time
// before it can be asked again) and sends the typed code; it ends with IDOK once
// the server answered the verification without an error, IDCANCEL when the
// investor cancels. The code reaches the request and nothing else.
#pragma once

#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_modal_dlg.h"

// The waiting time before a new code may be asked for, when the server names none.
#define SMS_DEFAULT_RESEND_SECONDS 20
// The dialog's timer: the waiting time, once a second.
#define SMS_TIMER_RESEND 1

class CSmsVerifyDlg : public CHostModalDlg {
public:
    CSmsVerifyDlg(IAddin* pOwner, CWnd* pParent);
    ~CSmsVerifyDlg() override;

    CString m_strPhone;   // shown in 7393
    CString m_strCode;    // the code field 7383
    CKxJobPtr* m_pAnswer; // the answered request 198; the caller's
    CHostButton m_btnGetCode, m_btnCancel, m_btnOk;
    // The two actions' check lists and tokens, held whole.
    CString m_strCheckList[2];
    CString m_strToken[2];
    int m_nSecondsLeft;
    int m_nResendSeconds;
    CString m_strItemCode; // field 391 of the verification
    CString m_strPageId;   // field 362 of the verification

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnGetCode();
    afx_msg void OnVerify();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void ShowBox(LPCSTR pszText, UINT nCaptionId);
};
