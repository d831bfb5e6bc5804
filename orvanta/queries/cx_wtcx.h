// CCX_WTCX: the list query screen of thirty-one entries (fund orders and
// trades, non-trading orders, fund codes, companies, accounts, risk
// information, dividends, agents, statements, delivery notes, the wealth
// products, the e-contract records and the cash product's yields), over
// template 6017.
//
// The entry's feature ID chooses the server function of the list query, whether
// it carries a date range and which named answer it reads and stores
// (query_feature_table.h). The screen hands each whole answer to the host list
// "AddinTList", which draws the rows and reports their count; the screen shows
// the count, asks again on refresh, activation and account change, and has the
// list export its rows.
//
// Answers are told apart by their function, not matched to requests: a late
// answer of an earlier query replaces the list. The screen keeps its own
// reference of the job its list shows, so that row actions can read the rows
// again; it goes when the list is given another job, emptied or the screen is
// destroyed.
#pragma once

#include "orvanta/queries/list_query_dlg.h"

class CCX_WTCX : public CListQueryDlg {
public:
    CCX_WTCX();
    ~CCX_WTCX() override;

    // The plain list query of nFuncNo (fields 132 and 113 "-1", 234 the risk kind)
    // sent to hWnd with nTag. With a feature, it begins waiting and its input
    // is switched off first. FALSE (the wait ended, the input on again) when no
    // job could be sent.
    BOOL SendListQuery(IFeature* pFeature, IAddinPort* pPort, HWND hWnd, int nFuncNo, int nTag);
    // The dated list query of the screen's function over the pickers' range
    // (fields 126, 127 and 362 only). A range the firm does not allow is
    // refused with its message and nothing is sent.
    BOOL SendDatedQuery();
    // A query of nFuncNo with fields 132 and 113 "-1" only, tag nFuncNo, the screen waiting.
    BOOL SendAllValuesQuery(int nFuncNo);

    // The list fills the area from (3, 30) to the client's right and bottom.
    void LayoutSingleList();
    // The code list takes the left two thirds, the detail list the rest, both from y = 30 down.
    void LayoutSplitLists();
    // Fills the filter values with the companies of the stored "JJGSCX" answer, less the
    // excluded codes; the item data is the code as a number. Nothing without a stored answer.
    void FillCompanyFilter();
    // The yield screens' summary request 2226 ("PC.<feature ID>"), sent without waiting.
    void QueryYieldSummary();
    // The button gets the width of the text in its font plus 10 pixels and the
    // text as its caption; an empty text does nothing.
    void SetButtonTextFit(UINT nID, LPCSTR pszText);

    // ---- Members, in the order the screen declares them (those of both list query screens in
    // CListQueryDlg) ----
    CComboBox m_cbFilterMode;
    CComboBox m_cbFilterValue;
    CString m_strYieldLineA;
    CString m_strYieldLineB;
    WORD m_nTodayOrdersFuncNo;
    WORD m_nDetailFuncNo;
    CHostControl m_listDetail;
    BOOL m_bListShown;
    CHostButton m_btnAgreement;
    CHostButton m_btn6Months;
    CHostButton m_btn3Months;
    CHostButton m_btn1Month;
    BOOL m_bRequeryOnActivate;
    BOOL m_bCybRisk;
    BOOL m_bSplit;
    BOOL m_bCompanyListPending;
    BOOL m_bDocRequest;
    BOOL m_bWantContract;
    BOOL m_bWantRiskDoc;
    BOOL m_bWantAgreement;
    BOOL m_bTzRisk;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnRefresh();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowCount(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListCellLink(WPARAM wParam, LPARAM lParam);
    // The code lists' filters (cx_wtcx_codes.cpp).
    afx_msg void OnFilterModeChange();
    afx_msg void OnQueryButton();
    // The e-contract records' documents (cx_wtcx_econtract.cpp).
    afx_msg void OnContractText();
    afx_msg void OnRiskDocument();
    afx_msg void OnAgreement();
    // The yield screens' date buttons (cx_wtcx_yield.cpp).
    afx_msg void OnLast1Month();
    afx_msg void OnLast3Months();
    afx_msg void OnLast6Months();

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsDated() const;
    // The dated query on a date screen, the plain one of the screen's function on any other.
    void Requery();
    // Activation step 5: what a re-used screen asks again.
    void RequeryReused();
    // Hands a job to the list (null empties it) and keeps the screen's own reference of it.
    void ShowJob(IKxJob* pJob);
    void RepaintCount();
    void ShowCachedAnswer();
    void ShowColumnsOnly();
    void PlaceTopRowLeft();
    void SetListColour(int nAnswerFunc);
    // The assessment prompts of the risk-information answers in firm variants 7 and 51.
    void HandleAssessmentPrompt(IKxJob* pJob, BOOL bFailed, UINT nPrompt, LPCSTR pszFeature);
    BOOL EndWithMessage(UINT nText, UINT nFlags, int nNumber = 0);
    void MoveItem(UINT nID, int x, int y);

    // ---- Row actions ----
    // Order cancel (cx_wtcx_cancel.cpp).
    LRESULT CancelChosenOrder(int nRow);
    void OnCancelAnswer(IKxJob* pJob);
    // Code lists (cx_wtcx_codes.cpp).
    void SetUpCodeFilters();
    void RequestCompanyList();
    LRESULT OnCodeRow(WPARAM wParam, int nRow);
    LRESULT OnWealthHoldingRow(int nRow);
    LRESULT OnCodeLink(WPARAM wParam, int nRow);
    // E-contract records (cx_wtcx_econtract.cpp).
    void SetUpDocumentButtons();
    void AskDocumentRow(WPARAM nWhich);
    LRESULT OnDocumentRow(WPARAM nWhich, int nRow);
    LRESULT OnRecordLink(int nRow);
    void OnContractTextAnswer(IKxJob* pJob);
    BOOL ShowDocument(LPCSTR pszText, UINT nTitleId, LPCSTR pszName);
    // Yield screens (cx_wtcx_yield.cpp).
    BOOL IsYieldScreen();
    void ArrangeYieldControls();
    void PlaceYieldList();
    void OnYieldAnswer(IKxJob* pJob);
    void SetLastMonths(int nMonths);
    // The answers of the requests that set no wait (162, 2226) and of the cancel (2102).
    BOOL OnRowActionAnswer(int nFunc, IKxJob* pJob);
    // The answer the host keeps under the name for the current client (a new reference), or null.
    IKxJob* CachedAnswer(LPCSTR pszName);

    // A 162 is on its way: a further document button adds its document to that answer.
    BOOL m_bContractTextOut;
    // Counts the answers handed to the list, so that a prompt can tell whether a newer one came
    // while it was open.
    int m_nShownAnswers;
    BOOL m_bPromptOpen;
};

// Gives the "CCX_WTCX" record its factory (done at module load).
void RegisterListQueryScreen();
