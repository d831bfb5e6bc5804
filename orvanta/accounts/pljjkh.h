// CPLJJKH: the batch fund-account opening screen of "fund.PLJJKH" (template 6045). It shows the
// customer data the broker holds, lists the fund companies with a check box each (telling the list
// at which ones the investor holds an account already) and sends one opening (2118 in submitting
// mode) per ticked company; when the answers of the batch are in, one summary.
//
// Files: pljjkh.cpp (construction, opening, activation, refresh, the company list),
// pljjkh_answers.cpp (the answers and the batch count), pljjkh_submit.cpp (the checks of "确认",
// the ticked rows, the notice, the openings), pljjkh_lists.cpp (the choice lists, the keyboard
// chain, the edits). Names and ID numbers never reach a trace line.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

#include "mfc/afxwin.h"

#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class IKxJob;
class IKxUser;

// The mode: reading the registered data, or counting the answers of a batch of openings.
#define PL_MODE_READING 0
#define PL_MODE_OPENING 1

class CPLJJKH : public CFeatureDlg {
public:
    CPLJJKH();
    ~CPLJJKH() override;

    // The confirm button 6161 on or off, nothing else.
    void EnableControls(BOOL bEnable) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetMode() const { return m_nMode; }
    int GetRequestsOut() const { return m_nOut; }

    CComboBox m_cbType;     // 6109
    CComboBox m_cbDividend; // 6077
    CComboBox m_cbCert;     // 6106
    CComboBox m_cbMailing;  // 6114
    CString m_strAddress;   // 6215
    CString m_strCustomer;  // 6233
    CString m_strPhone;     // 6220
    CString m_strPostcode;  // 6218
    CString m_strName;      // 6235
    CString m_strCertNo;    // 6238
    CHostControl m_list;
    CHostButton m_btnConfirm; // 6161
    CHostButton m_btnAll;     // 6249
    CHostButton m_btnNone;    // 6250
    CHostLabel m_lblNote;     // 6253

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnConfirm();
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnAccountTypeChange();
    afx_msg void OnEditChange();
    afx_msg void OnPostcodeChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCompaniesChosen(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    // ---- pljjkh.cpp ----
    void TakeUser();
    // After a list answer: the list shown, or left to wait while the other list query is out.
    void ShowListOnceBoth(BOOL bOtherListOut);
    void ShowOpenableCompanies();
    // The accounts (2126) or companies (2124) query, unless one is out already.
    void QueryList(int nFuncNo);
    // The three queries of the form and the list (the reading with its tag).
    void SendQueries(int nReadingTag);
    // A request that waits: the confirm button stays off until every one is answered.
    BOOL SendWaiting(int nFuncNo, int nTag, std::initializer_list<std::pair<int, LPCSTR>> fields);
    BOOL SendRequest(int nFuncNo, int nTag, std::initializer_list<std::pair<int, LPCSTR>> fields);
    void RequestAnswered();
    IKxJob* CachedAnswer(LPCSTR pszName);
    // The members shown in the controls, with the edits' own notifications kept out.
    void ShowForm();
    void RefuseUnassessed();

    // ---- pljjkh_answers.cpp ----
    void OnRiskStatusAnswer(IKxJob* pJob);
    void OnOpeningAnswer(int nTag, BOOL bFailed);
    void ReadRegisteredData(IKxJob* pJob);
    void ShowAnswerError(IKxJob* pJob);

    // ---- pljjkh_submit.cpp ----
    BOOL CheckForm();
    BOOL ConfirmRightsNotice();
    struct OpeningValues;
    BOOL SendOpenRequest(const CString& strCompany, int nTag, const OpeningValues& values);

    // ---- pljjkh_lists.cpp ----
    void FillLists();
    void FillMailingList();
    void FillAccountTypeList();
    void FillIdTypeList();
    void FillDividendList();
    BOOL MoveAlongChain(UINT nFocusID, BOOL bForward);

    int m_nMode;
    // The selections the confirm checks took.
    int m_nMailingIndex, m_nDividendIndex, m_nTypeIndex, m_nCertIndex;
    // The batch: answers received, openings the server took, the tag of its requests (0: no
    // batch) and the number of them that went out.
    int m_nAnswers, m_nSubmitted, m_nBatchTag, m_nBatchExpected;
    // The requests out that wait.
    int m_nOut;
    BOOL m_bListCreated;
    BOOL m_bAccountsOut, m_bCompaniesOut;
    // A list answer came while the other list query was out: the list waits for that one.
    BOOL m_bListWaiting = FALSE;
    // The screen asked the list for its ticked rows: only that report submits.
    BOOL m_bAskingRows;
    // The members are being shown: the edits' notifications change nothing.
    BOOL m_bShowing;
    // False once the screen is gone, for the code that returns from a modal dialog.
    std::shared_ptr<bool> m_pAlive;
};

// The ticked rows of a company list's report ("r1,r2,": each row number followed by ',') that
// name rows of an answer of nRows rows, each once, in the report's order. A piece that is not a
// plain row number, a row past the answer and a repeat are left out.
std::vector<int> BatchReportRows(LPCSTR pszReport, int nRows);

// Gives the "CPLJJKH" record its factory (done at module load).
void RegisterBatchOpeningScreen();
