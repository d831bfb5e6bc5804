// CDZHTEX: the e-contract signing screen of "DZHTEX" with ordered documents (template 7057). The
// host list on the left shows the products whose e-contract the investor may sign (request 160,
// kept as "HYLB"); the link cell of a row fetches the product's documents (162) and opens the
// panel on the right, where the investor reads each document for its minimum time (server texts,
// or some firms' local files) and accepts it. When every document is accepted "签约" signs (156);
// an agreement of kind 1 that is signed already can be ended with "解约".
//
// Files: dzhtex.cpp (construction, opening, size, activation, answers), dzhtex_documents.cpp (the
// panel and the readings), dzhtex_sign.cpp (signing, ending and their answers).
#pragma once

#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"

#include "mfc/afxwin.h"

class IKxJob;

class CDZHTEX : public CFeatureDlg {
public:
    CDZHTEX();
    ~CDZHTEX() override;

    // The agreement flags, bound to the check boxes.
    int m_bRisk;     // 7299
    int m_bContract; // 7301
    int m_bCustomer; // 7300
    int m_bBusiness; // 7311
    int m_bFunds;    // 7310

    CHostControl m_list;
    CHostLabel m_lblLinks[5]; // 7302, 7303, 7304, 7308, 7309
    CHostLabel m_lblHint;     // 7297

    int GetKind() const { return m_nKind; }
    int GetSigned() const { return m_nSigned; }
    BOOL IsRequestOut() const { return m_bRequestOut; }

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
    afx_msg void OnReadRiskDisclosure();
    afx_msg void OnReadBusinessAgreement();
    afx_msg void OnReadEContract();
    afx_msg void OnAgreeBox(UINT nID);
    afx_msg void OnSign();
    afx_msg void OnTerminate();
    afx_msg void OnPanelCancel();

    DECLARE_MESSAGE_MAP()

private:
    // ---- dzhtex.cpp ----
    void QueryProducts();
    void OnProductsAnswer(IKxJob* pJob, BOOL bFailed);
    void OnDocumentsAnswer(IKxJob* pJob);
    void ReportError(IKxJob* pJob, int nFuncNo);

    // ---- dzhtex_documents.cpp ----
    // Shows (or hides) the panel for the chosen product's kind and clears the flags.
    void ArrangeDocuments(BOOL bShow);
    // Reads the document of index 2 to 4 (risk disclosure, business agreement, e-contract).
    void ReadDocument(int nIndex);
    // 1 when the local document of k (index + 1) dealt with the link; 0: the standard reading follows.
    int ShowLocalDocument(int k);
    int* FlagOfIndex(int nIndex);
    BOOL AllAgreed() const;
    void EnableSign(BOOL bEnable);
    void MoveItemTop(UINT nID, int nTop);

    // ---- dzhtex_sign.cpp ----
    void OnSignAnswer(IKxJob* pJob, int nTag);
    BOOL SendSign(LPCSTR pszRiskCode, int nTag);

    BOOL m_bListCreated;
    CString m_strParam;
    CString m_strRiskText;
    CString m_strBusinessText;
    CString m_strContractText;
    CString m_strProductCode;
    int m_nKind;
    int m_nSigned;
    // A sign or end request is out: a second press sends nothing.
    BOOL m_bRequestOut;
};

// Gives the "CDZHTEX" record its factory (done at module load).
void RegisterOrderedEContractScreen();
