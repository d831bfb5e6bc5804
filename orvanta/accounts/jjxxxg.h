// CJJXXXG: the customer-data change screen of "fund.JJXGZL" (template 6296). The investor picks a
// fund company, sees the customer data it has registered and sends corrected contact data.
//
// Both the reading and the change are request 2122 (113 "0" reads the data of every company,
// "1" changes the chosen company's); the companies come from request 2124. The host keeps the
// answers under "JJGSDM" (companies, shared with the simple opening screen) and "JJGSXGZL"
// (registered data); a company switch shows that company's row from the kept answer.
//
// Companies are matched by their code text, never by its number: each list entry keeps its
// code, so "000099" and "99", or "A1" and "B1", stay different companies.
//
// Files: jjxxxg.cpp (construction, data exchange, opening, the layout), jjxxxg_companies.cpp
// (the company lists and the company switch), jjxxxg_requests.cpp (requests, the change and the
// answers), jjxxxg_input.cpp (typed input). The customer's data never reaches a trace line.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

#include "mfc/afxwin.h"

#include <string>
#include <unordered_map>
#include <vector>

class CAnswerRows;
class IKxJob;

class CJJXXXG : public CFeatureDlg {
public:
    CJJXXXG();
    ~CJJXXXG() override;

    // The buttons 1172 and 1765 on or off; on only while no request is out.
    void EnableControls(BOOL bEnable) override;

    CComboBox m_cbStatement; // 7327
    CComboBox m_cbSex;       // 6115
    CEdit m_edIdNumber;      // 1784
    CEdit m_edName;          // 6230
    CEdit m_edWorkPhone;     // 6100
    CEdit m_edMobile;        // 6096
    CEdit m_edFundAccount;   // 6092
    CEdit m_edHomePhone;     // 6102
    CEdit m_edFax;           // 6104
    CEdit m_edEmail;         // 6093
    CComboBox m_cbCompany;   // 6209

    CString m_strIdNumber;
    CString m_strName;
    CString m_strWorkPhone;
    CString m_strMobile;
    CString m_strFundAccount;
    CString m_strHomePhone;
    CString m_strFax;
    CString m_strEmail;
    CString m_strAddress;
    CString m_strPostcode;
    CString m_strPhone;

    CEdit m_edAddress;  // 6215
    CEdit m_edPostcode; // 6218
    CEdit m_edPhone;    // 6220

    // The selected sex entry (-1: none); the server's code is this plus g_XBINDEX.
    int m_nSex;

    CHostButton m_btnQuery;  // 1765
    CHostButton m_btnModify; // 1172

    // 0 while the last request 2122 sent was a reading, 1 when it was a change.
    int m_nModifyFlag;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg void OnQuery();
    afx_msg void OnModify();
    afx_msg void OnCompanyChange();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnPostcodeChange();
    afx_msg void OnGuardedEditChange(UINT nID);

    DECLARE_MESSAGE_MAP()

private:
    // ---- jjxxxg.cpp ----
    // The members into the controls. The texts the screen puts there are not typed input: the
    // edits' change handlers leave them alone, so that no handler reads the form back half-way.
    void ShowForm();
    void ArrangeLayout();
    void MoveToRowOf(UINT nRefID, UINT nID);
    void MoveBelow(UINT nRefID, UINT nID, int nGap);

    // ---- jjxxxg_companies.cpp ----
    // Empties the list and adds "code name" for each usable company of the answer (a code
    // listed once), then selects the first entry.
    void FillCompanies(IKxJob* pCompanies);
    // Firm variant 33: the companies of the registered data that the company answer names.
    void FillRegisteredCompanies();
    // The companies' names by code, the first row of a code standing, each with whether it is
    // listed already.
    struct CompanyName {
        CString strName;
        BOOL bListed = FALSE;
    };
    typedef std::unordered_map<std::string, CompanyName> CompanyNames;
    static CompanyNames IndexCompanyNames(IKxJob* pCompanies);
    // The entry of the company whose code is strCode (the code's text, compared exactly); null
    // when the company answer does not name it.
    static CompanyName* LookupCompanyName(CompanyNames& names, const CString& strCode);
    void ClearCompanies();
    void AddCompany(const CString& strCode, const CString& strName);
    // The kept code of the chosen entry; FALSE when none is chosen.
    BOOL ChosenCompanyCode(CString& strCode);
    // The row's registered data into the form (the list rules for the sex and the statement).
    void ReadRegisteredRow(CAnswerRows& rows, BOOL bWithAccount);
    void SelectSex(const CString& strCode);
    void SelectStatement(const CString& strValue);

    // ---- jjxxxg_requests.cpp ----
    // Fills the list from "JJGSDM", or (with bAsk) asks for the companies when nothing is kept.
    void RefillCompanies(BOOL bAsk);
    BOOL SendCompanyQuery();
    BOOL SendReading();
    BOOL SendChange(const CString& strCompany);
    // Counts the request as out and starts waiting; a request that could not go out is
    // reported with 10729.
    BOOL Sent(BOOL bSent, int nTag);
    // One request fewer out; the wait ends and the buttons come back when none is left.
    void Answered(int nTag);
    int* OutCounter(int nTag);
    int RequestsOut() const;
    // Every required text trimmed; the first empty one is asked for. FALSE stops the change.
    BOOL TrimRequired();
    void ReadCompaniesAnswer(IKxJob* pJob);
    void ReadDataAnswer(IKxJob* pJob, BOOL bChange);
    // The statement-mailing value of the change: the entry's item data, -1 without one.
    int StatementValue();

    // ---- jjxxxg_input.cpp ----
    CString* KeptTextOf(UINT nID);

    // The code of each company entry, by list position (the list is not sorted).
    std::vector<CString> m_companyCodes;
    // Requests out, by kind: companies (2124), readings (2122, tag 0), changes (2122, tag 2122).
    int m_nCompaniesOut;
    int m_nReadingsOut;
    int m_nChangesOut;
    // TRUE while ShowForm puts the members into the controls.
    BOOL m_bShowing;
};

// Gives the "CJJXXXG" record its factory (done at module load).
void RegisterCustomerDataScreen();
