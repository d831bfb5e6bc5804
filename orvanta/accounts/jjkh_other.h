// CJJKH_OTHER: the simple fund-account opening screen of "fund.JJKH_OTHER" (template 6036). The
// investor picks a fund company, gives the contact data (or, where the firm asks only for the
// company and an existing account, just that) and presses "开户": the screen sends the opening
// (request 2118 in submitting mode) and shows its result.
//
// The companies come from the host's answer "JJGSDM" or from the company query (2124), whose
// answer the screen keeps under that name. After an opening the host is told to drop its fund
// accounts (and in one firm its fund codes), so that the next query asks the server.
//
// Files: jjkh_other.cpp (construction, opening, the company list), jjkh_other_open.cpp (the
// opening request and the answers). The customer's data never reaches a trace line.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

#include "mfc/afxwin.h"

class IKxJob;

class CJJKH_OTHER : public CFeatureDlg {
public:
    CJJKH_OTHER();
    ~CJJKH_OTHER() override;

    // The "开户" button on or off, nothing else.
    void EnableControls(BOOL bEnable) override;

    CComboBox m_cbCompany;    // 6127
    CString m_strEmail;       // 6093
    CString m_strOldAccount;  // 6092
    CString m_strPhone;       // 6098
    CString m_strMobile;      // 6128
    CString m_strAddress;     // 6094
    CString m_strName;        // 6125
    CString m_strPostcode;    // 6097
    CString m_strIdNumber;    // 6091
    CHostButton m_btnOpen;    // 6129
    CHostLabel m_lblHints[5]; // 6234, 6237, 6240, 6242, 6245

    // 1 when the value is not empty; else the system box "请输入<label>", the focus to the item, 0.
    static int RequireField(CWnd* pDlg, UINT nID, const CString& strValue, LPCSTR pszLabel);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnOpen();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // ---- jjkh_other.cpp ----
    void ShowExplanation();
    void ColourHints();
    void ArrangeShortForm();
    void FillCompanies();
    // Adds "code name" for each row (rows with 411 = 1 left out when bSkipClosed).
    void AddCompanies(IKxJob* pJob, BOOL bSkipClosed);
    BOOL SendCompanyQuery();
    void MoveItemTop(UINT nID, int nTop);

    // ---- jjkh_other_open.cpp ----
    // Every required input in its order, then the e-mail's '@'; FALSE stops the opening.
    BOOL CheckInputs();
    BOOL SelectedCompanyCode(CString& strCode);
    BOOL SendOpening(const CString& strCompany);
    void ShowServerError(IKxJob* pJob);
    void ReadOpeningAnswer(IKxJob* pJob, int nTag);
    void AnswerDone();

    // A request is out: the opening is not sent again until its answer.
    BOOL m_bRequestOut;
};

// Gives the "CJJKH_OTHER" record its factory (done at module load).
void RegisterSimpleOpeningScreen();
