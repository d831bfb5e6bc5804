// CJJKH: the account-opening screen of three entries over template 6032: "fund.JJKH" (open a
// fund account), "fund.XGJJZL" (change the data registered at a fund company; the action button
// reads "修改") and "financ.LCKH" (open a wealth-product account; the company and account labels
// read "产品公司:" and "理财帐号:").
//
// When the screen is shown it asks the server for the fund companies (unless the host keeps
// them as "JJGSCX") and for the customer's registered data (request 2118 in reading phase). The
// inputs keep what the customer types through dialog data exchange; every edit goes through the
// account screens' input guard, and Down, Enter and Up follow the form's keyboard table. The
// choice lists carry the server's codes as item data, filled by firm variant.
//
// The screen waits while any of its requests is out: the action button comes on again only
// when every answer is in. Customer data (names, document numbers, telephones, addresses) never
// reaches a trace line: requests are traced by function, tag and field IDs only.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

#include "mfc/afxwin.h"

// The screen's modes.
#define JJKH_MODE_FUND 1001
#define JJKH_MODE_WEALTH 1002

class CJJKH : public CFeatureDlg {
public:
    CJJKH();
    ~CJJKH() override;

    // The action button 6124 on or off, nothing else.
    void EnableControls(BOOL bEnable) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetMode() const { return m_nMode; }
    int GetPhase() const { return m_nPhase; }

    // ---- Inputs (the values dialog data exchange keeps) ----
    CString m_strName;          // 6090
    CString m_strNameShown;     // 6230
    CString m_strCustomerNo;    // 6233
    int m_nCertType;            // 6106
    CString m_strCertNo;        // 6206
    CString m_strCertShown;     // 6229
    int m_nSex;                 // 6116
    int m_nOpenFlag;            // 6118
    CString m_strAccount;       // 6092
    CString m_strEmail;         // 6093
    CString m_strAddress;       // 6215
    CString m_strMobile;        // 6096
    CString m_strPostcode;      // 6218
    CString m_strPhone;         // 6220
    CString m_strWorkPhone;     // 6100
    CString m_strHomePhone;     // 6102
    CString m_strFax;           // 6104
    CString m_strIncome;        // 6108
    int m_nDividend;            // 6077
    int m_nNature;              // 6126
    int m_nSelfInput;           // 6259
    CString m_strTips;          // 6197
    CString m_strEmailShown;    // 6198
    CString m_strAddressShown;  // 6199
    CString m_strMobileShown;   // 6200
    CString m_strPostcodeShown; // 6201

    // ---- Lists ----
    CComboBox m_cbCertType;
    CComboBox m_cbCompany;
    CComboBox m_cbHolder;
    CComboBox m_cbStatement;
    CComboBox m_cbSex;
    CComboBox m_cbOpenFlag;
    CComboBox m_cbOccupation;
    CComboBox m_cbEducation;
    CComboBox m_cbDividend;
    CComboBox m_cbNature;

    // ---- Host controls ----
    CHostButton m_btnOpen;    // 6124
    CHostLabel m_lblHint;     // 6261
    CHostLabel m_lblAddress;  // 6214
    CHostLabel m_lblPhone;    // 6219
    CHostLabel m_lblPostcode; // 6217
    CHostLabel m_lblNotice;   // 6245

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    // ---- The message map's handlers ----
    afx_msg void OnOpenButton();
    afx_msg void OnOpenFlagChange();
    afx_msg void OnCertTypeChange();
    afx_msg void OnPostcodeChange();
    afx_msg void OnMobileChange();
    afx_msg void OnLockedContactChange(UINT nID);
    afx_msg void OnGuardedEditChange(UINT nID);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // ---- Opening (jjkh.cpp) ----
    void ShowNoticeItems();
    void ChooseMode();
    // The shareholder-code list before a company is chosen: only its inviting first entry
    // (item data -1), disabled.
    void SetUpHolderListWithoutRule();
    void FillDividendList();
    void FillCertTypeList();
    void FillVariantLists();
    // What the layout step does for now: the sex list and the existing-account input.
    void ArrangeLayout();
    void ReplaceHostControls();
    void SetItemText(UINT nID, LPCSTR pszText);
    void ShowItem(UINT nID, BOOL bShow);
    void EnableItem(UINT nID, BOOL bEnable);

    // ---- Requests and answers (jjkh_requests.cpp) ----
    // The companies (2124) unless the host keeps them, then the registered data (2118, phase 0).
    void SendOpeningQueries();
    // Sends one request with field 113 (and 132 for the companies); FALSE when it could not go.
    BOOL SendRequest(int nFuncNo, int nTag);
    // One request less is out; the wait ends when none is.
    void RequestDone(int nTag);
    void ShowAnswerError(IKxJob* pJob, int nFuncNo);

    // ---- Typed input (jjkh_input.cpp) ----
    // The kept text that data exchange binds to an edit, or null for an item that is none.
    CString* KeptTextOf(UINT nID);
    // Moves the focus as the keyboard table says for a key pressed in hKeyWnd; TRUE when the key
    // was the form's.
    BOOL HandleFormKey(HWND hKeyWnd, UINT vk);
    BOOL FocusIfUsable(HWND hItem);

    int m_nMode;
    int m_nPhase;
    CString m_strHomeDir;
    // Whether the company query and the reading of the registered data are out.
    BOOL m_bCompaniesOut;
    BOOL m_bReadingOut;
};

// Gives the "CJJKH" record its factory (done at module load).
void RegisterAccountOpeningScreen();
