// CConsentDocsDlg: the modal dialog in which the trading server, through a
// suitability answer, puts documents and choices before the investor: up to six
// documents (a link that opens each for reading, an agree box that becomes
// usable once it was read), a body (text, HTML or a web address) under a title,
// up to four buttons whose captions and kinds the server chooses, an optional
// main agree box and an optional overall reading time with a countdown. In input
// mode the body is an empty box the investor types into (a code), which a button
// sends to the server.
//
// The dialog records the pressed button in the SdxConsentRecord it fills from
// the answer and ends with IDOK; the caller acts on the button's kind. Only a
// button closes it: Escape does nothing, and Enter presses only a focused,
// enabled button (which still asks for the documents' ticks).
//
//     SdxConsentRecord* pRecord = new SdxConsentRecord;
//     CConsentDocsDlg dlg(pAddin, pParent);
//     dlg.m_pAnswer = &job;          // the answered request 198
//     dlg.m_pRecord = pRecord;
//     dlg.m_strItemCode = ...; dlg.m_strPageId = ...;   // for input-mode requests
//     if (dlg.DoModal() == IDOK) ... pRecord->nKind[pRecord->nPressed] ...
#pragma once

#include "orvanta/compliance/sdx_consent_record.h"
#include "orvanta/frame/browser_ctrl.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_modal_dlg.h"

#include "mfc/afxcmn.h"

// The dialog's timers.
#define CONSENT_TIMER_COUNTDOWN 1 // the overall reading time, once a second
#define CONSENT_TIMER_START 2     // 100 ms after opening: the buttons become usable
#define CONSENT_TIMER_RESEND1 3   // 3 to 6: the resend countdown of buttons 0 to 3

// Button kinds that act inside the dialog.
#define SDX_KIND_CLOSE_ALWAYS 4 // usable during the reading time, whatever the main agree box says
#define SDX_KIND_SEND 8         // input mode: sends a request and counts a resend time
#define SDX_KIND_SEND_TEXT 9    // input mode: sends the typed text and waits for the answer

class CConsentDocsDlg : public CHostModalDlg {
public:
    CConsentDocsDlg(IAddin* pOwner, CWnd* pParent);
    ~CConsentDocsDlg() override;

    CBrowserCtrl* m_pBrowser;       // over 6262 when the body is shown in the browser
    CRichEditCtrl m_richText;       // the body box 38821
    BOOL m_bAgreeAll;               // the main agree box 38842
    BOOL m_bAgreeDoc[SDX_MAX_DOCS]; // the documents' agree boxes
    CKxJobPtr* m_pAnswer;           // the answered request; the caller's
    SdxConsentRecord* m_pRecord;    // the caller's
    CFont m_fontLink;               // the dialog's font, underlined, for the links
    CHostButton m_btnChoice[SDX_MAX_BUTTONS];
    CHostLabel m_lblDocLink[SDX_MAX_DOCS];
    CHostLabel m_lblDocAgree[SDX_MAX_DOCS];
    CHostLabel m_lblCountdown;
    CHostCheckBox m_chkAgreeAll;
    CString m_strItemCode; // field 391 of the input-mode request
    CString m_strPageId;   // field 362 of the input-mode request
    int m_nSecondsLeft;
    int m_nButtonSecondsLeft[SDX_MAX_BUTTONS];
    BOOL m_bInputMode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnButton1() { OnButton(0); }
    afx_msg void OnButton2() { OnButton(1); }
    afx_msg void OnButton3() { OnButton(2); }
    afx_msg void OnButton4() { OnButton(3); }
    afx_msg void OnDocLink1() { OnDocLink(0); }
    afx_msg void OnDocLink2() { OnDocLink(1); }
    afx_msg void OnDocLink3() { OnDocLink(2); }
    afx_msg void OnDocLink4() { OnDocLink(3); }
    afx_msg void OnDocLink5() { OnDocLink(4); }
    afx_msg void OnDocLink6() { OnDocLink(5); }
    afx_msg void OnAgreeAllClicked();
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    DECLARE_MESSAGE_MAP()

private:
    void OnButton(int k);
    void OnDocLink(int k);
    BOOL AllDocumentsAgreed(int k);
    // Non-zero: the dialog stays open.
    BOOL SendButtonRequest(int k);
    BOOL SendCodeRequest(int k);
    BOOL SendTextRequest(int k);
    void ShowBox(LPCSTR pszText);
    void ShowBody();
    void LayOut();
    void EnableButton(int k, BOOL bEnable);
    BOOL ButtonIsCounting(int k) const;
    void ShowButtonSeconds(int k, int nSeconds);
};
