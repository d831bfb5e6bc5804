// CCX_WTCXSND: the list query screen of the bank wealth products, the
// over-the-counter products, the cash products and the assessment results, over
// template 1031.
//
// The entry's name chooses the list query's function, whether it runs over a
// date range and its extra fields (bank_list_table.h). The whole answer goes to
// the host list "AddinTList"; the screen shows the count, asks again on refresh,
// activation and account change, and has the list export its rows. A fund-code
// row of the cash product is handed to the purchase screen; in firm variant 61 a
// link cell of it shows the fund's assessment results in a second list.
//
// The screen keeps a reference of the job its main list shows: the row actions
// read the chosen row from it, never from a named answer another screen may
// hold.
#pragma once

#include "orvanta/queries/list_query_dlg.h"

struct BANK_LIST_KIND;

class CCX_WTCXSND : public CListQueryDlg {
public:
    CCX_WTCXSND();
    ~CCX_WTCXSND() override;

    // The plain list query of nFuncNo (132 "-1", 113 "-1", 234 "0", then the kind's extras) sent to
    // hWnd with nTag; with a feature it waits and its controls are off until the answer. FALSE (no
    // wait) when nothing could be sent; function 0 is never sent.
    BOOL SendListQuery(IFeature* pFeature, IAddinPort* pPort, HWND hWnd, int nFuncNo, int nTag);
    // The dated query over the pickers' range (126, 127, then the kind's extras). A range the firm
    // does not allow is refused with its message and nothing is sent.
    BOOL SendDateQuery();

    // The main list over the whole list area, the second one out of sight.
    void HideSecondList();
    // The list area split at two thirds of the width: the main list left, the second right.
    void ShowSecondList();

    // ---- Members, in the order the screen declares them (those of both list query screens in
    // CListQueryDlg) ----
    CComboBox m_cbQueryMode;
    CComboBox m_cbQueryValue;
    WORD m_nCancelFuncNo;
    WORD m_nSideFuncNo;
    CHostControl m_listSecond;
    BOOL m_bRefreshPending;
    BOOL m_bSecondShown;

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

    DECLARE_MESSAGE_MAP()

private:
    BOOL IsDated();
    // The dated query on a date screen, the plain one of the screen's function on any other.
    void Query();
    // Hands a job to the main list (null empties it) and keeps the screen's reference of it.
    void ShowJob(IKxJob* pJob);
    // The fund-code lookup of firm variant 61: request 2178 for the row, into the second list.
    LRESULT LookUpAssessment(int nRow);

    const BANK_LIST_KIND* m_pKind;
};

// Gives the "CCX_WTCXSND" record its factory (done at module load).
void RegisterBankListQueryScreen();
