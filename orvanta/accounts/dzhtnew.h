// CDZHTNEW: the e-contract signing screen of "DZHTNEW" with the server's document lists
// (template 7000). The host list on the left shows the products whose e-contract the investor may
// sign (request 160, kept as "HYLBCache"); the link cell of a product asks for its documents (162
// kind "1", kept as "XYSCache") and the panel shows one row per document, at most twelve. A row's
// link fetches the document's text (162 kind "2") for the reading-confirmation dialog; confirming
// it ticks the row's box. "签约" signs (156) with the codes of the ticked documents.
//
// Files: dzhtnew.cpp (construction, opening, size, activation, choice, answers),
// dzhtnew_documents.cpp (the document rows, the reading and the signing).
#pragma once

#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/resources/dialogs_econtract.h"

#include "mfc/afxwin.h"

#include <initializer_list>

class IKxJob;

class CDZHTNEW : public CFeatureDlg {
public:
    CDZHTNEW();
    ~CDZHTNEW() override;

    int m_bAgreed[DZHTNEW_ROWS]; // the rows' check boxes
    CHostControl m_list;
    CHostButton m_btnSign;   // 7391
    CHostButton m_btnCancel; // 6162
    CHostLabel m_lblHint;    // 7297
    CHostLabel m_lblLinks[DZHTNEW_ROWS];

    int GetDocumentCount() const { return m_nCount; }
    int GetCurrentIndex() const { return m_nIndex; }
    const CString& GetProductCode() const { return m_strProductCode; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

    afx_msg LRESULT OnSizeMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIgnored(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListCellLink(WPARAM wParam, LPARAM lParam);
    afx_msg void OnDocumentLink(UINT nID);
    afx_msg void OnSign();
    afx_msg void OnPanelCancel() {}

    DECLARE_MESSAGE_MAP()

private:
    // ---- dzhtnew.cpp ----
    void QueryProducts();
    BOOL SendWaiting(int nTag, std::initializer_list<EContractField> fields, int nFuncNo);
    void OnProductsAnswer(IKxJob* pJob);
    void OnDocumentAnswer(IKxJob* pJob, int nTag);
    void OnSignAnswer(IKxJob* pJob);

    // ---- dzhtnew_documents.cpp ----
    // No product, no rows, no ticks; the panel hidden.
    void ResetDocuments();
    // The ticks and boxes only: the codes of documents not read in the list shown are never signed.
    // No row is current afterwards, so a document's text still on its way ticks nothing.
    void ClearTicks();
    void FillDocuments();
    void ShowPanelButtons(BOOL bShow);
    void RequestDocument(int nIndex);
    void ShowDocument(const CString& strText);
    void SetRowName(int nRow, LPCSTR pszName);

    BOOL m_bListCreated;
    int m_nIndex;
    int m_nCount;
    CString m_strNames[DZHTNEW_ROWS];
    CString m_strCodes[DZHTNEW_ROWS];
    CString m_strProductCode;
    CString m_strText;
    // A document's text is asked for: further links wait for its answer, so that each answer
    // belongs to the row asked last.
    BOOL m_bDocumentOut;
    // A sign request is out: a second press sends nothing.
    BOOL m_bSignOut;
};

// Gives the "CDZHTNEW" record its factory (done at module load).
void RegisterDocumentListEContractScreen();
