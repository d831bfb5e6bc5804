// CDZHT: the e-contract signing screen behind "DZHT" (mode 1, the e-contracts of collective
// asset-management products) and "QZDZHT" (mode 2, a product's forced-participation declaration),
// over template 6275.
//
// List 1 shows the products whose contracts can be signed (request 160, kept as "HYLB" or
// "QZHYLB"); in firm variants 24 and 71 list 2 shows the contracts already signed (158, kept as
// "CXDZHTLS"). A chosen product's documents are shown or fetched (162) as the firm prescribes and
// signed with request 156. Where the password edit is shown the trading password is read into a
// secret buffer, verified locally and wiped at once: it is never kept, traced, recorded or sent.
//
// Files: dzht.cpp (construction, data exchange, opening), dzht_queries.cpp (requests, answer
// dispatch, list answers), dzht_choice.cpp (product choice and reading), dzht_sign.cpp (signing and
// its answer), dzht_layout.cpp (size changes).
#pragma once

#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

#include "mfc/afxwin.h"

class CBrowserCtrl;
class IKxJob;

// The screen's modes, by entry name.
#define DZHT_MODE_NONE 0
#define DZHT_MODE_SIGN 1
#define DZHT_MODE_FORCED 2

#define LIST_ID_SIGNED 101

class CDZHT : public CFeatureDlg {
public:
    CDZHT();
    ~CDZHT() override;

    BOOL PreTranslateMessage(MSG* pMsg) override;

    int GetMode() const { return m_nMode; }
    BOOL IsSignPending() const { return m_bSignOut; }

    int m_bReadConfirmed; // 7293
    int m_bCheckRisk;     // 7299
    int m_bCheckContract; // 7301
    int m_bCheckDecl;     // 7300
    int m_bCheckDesc;     // 7311
    CString m_strTitle1;  // 6288
    CString m_strTitle2;  // 6289

    CHostLabel m_lblTitle1, m_lblTitle2, m_lblLinkRisk, m_lblLinkDecl, m_lblLinkContract, m_lblLinkDesc;
    CHostButton m_btnAgree, m_btnDisagree, m_btnSign, m_btnView, m_btnViewSigned, m_btnSignStatus;
    CHostControl m_list1;
    CHostControl m_list2;
    CHostSafeEdit m_editPassword;
    CHostLabel m_lblAgreement;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnSizeMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListCellLink(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSign();
    afx_msg void OnDisagree();
    afx_msg void OnReadCheck();
    afx_msg void OnDocumentCheck(UINT nID);
    afx_msg void OnSignButton();
    afx_msg void OnViewButton();
    afx_msg void OnViewSignedContract();
    afx_msg void OnSignStatus();
    afx_msg void OnReadRiskDisclosure();
    afx_msg void OnConfirmCustomerInfo();
    afx_msg void OnReadProductDescription();
    afx_msg void OnReadContractText();

    DECLARE_MESSAGE_MAP()

private:
    // ---- dzht.cpp ----
    void ReplaceHostControls();
    void ReadAgreementFlag();
    void ShowItem(UINT nID, BOOL bShow);
    void EnableItem(UINT nID, BOOL bEnable);
    void RedrawItem(UINT nID);
    void SetItemText(UINT nID, LPCSTR pszText);
    void SetRichText(LPCSTR pszText);
    CHostControlEx* HostItem(UINT nID);

    // ---- dzht_queries.cpp ----
    // 160 (113 by mode) and, in variants 24 and 71, 158 without fields.
    void SendListQueries();
    BOOL SendRequest(int nFuncNo, std::initializer_list<EContractField> fields);
    void ResetSigningArea();
    void SetProductsJob(IKxJob* pJob, int nFailed);
    void OnProductsAnswer(IKxJob* pJob);
    void OnSignedAnswer(IKxJob* pJob);
    void OnForcedCheckAnswer(IKxJob* pJob);

    // ---- dzht_choice.cpp ----
    // The named answer's row (rows from 0); null with the box 10342 when the answer is gone.
    IKxJob* CachedAnswer(LPCSTR pszName);
    void OnProductRow(int nRow);
    void OnSignedRow(int nRow);
    void GuidedFlow();
    void ShowSigningArea();
    void ShowDocumentArea(BOOL bShow);
    void OnContractTextAnswer(IKxJob* pJob);
    BOOL ShowReadConfirm(LPCSTR pszText, LPCSTR pszTitle, int nMode);
    void ReportListRow(CHostControl& list, int nCommand);
    void UpdateAgreeFromChecks();
    // A document read (or confirmed): its tick set from the form, the agreement follows the ticks.
    void MarkRead(int& bCheck);
    void ClearProduct();

    // ---- dzht_sign.cpp ----
    // Reads and verifies the password where the edit is shown; FALSE stops the signing.
    BOOL VerifyShownPassword();
    void OnSignAnswer(IKxJob* pJob);
    void SendSign(LPCSTR pszMode, LPCSTR pszParam, LPCSTR pszConfirm, LPCSTR pszProduct);

    // ---- dzht_layout.cpp ----
    void ArrangeTextArea(const CRect& rcClient);
    void SetTextFitWidth(UINT nID, LPCSTR pszText);
    void PlaceRightOf(UINT nRefID, UINT nID);
    void PlaceLeftOf(UINT nRefID, UINT nID);
    void PlaceBelow(UINT nRefID, UINT nID, BOOL bAlignRight);
    CRect ItemRect(UINT nID);
    void MoveItem(UINT nID, const CRect& rc);

    BOOL m_bList1Created;
    BOOL m_bList2Created;
    int m_nMode;
    CString m_strProductCode;
    CString m_strParam;
    CString m_strResendProduct;
    CString m_strResendParam;
    CString m_strRiskConfirm;
    CString m_strAnswerRiskText;
    CString m_strRiskText;
    CString m_strContractDoc;
    CString m_strContractText;
    CString m_strProductDesc;
    CFont m_fontAgreement;
    CBrowserCtrl* m_pBrowser;
    BOOL m_bBrowserShown;
    BOOL m_bAgreementSigned;
    int m_nList1Action;
    int m_nList2Action;
    // The forced check of mode 2 has shown the password edit.
    BOOL m_bPasswordShown;
    // A signing request is out: agree stays disabled until its answer.
    BOOL m_bSignOut;
};

// Gives the "CDZHT" record its factory (done at module load).
void RegisterEContractScreen();
