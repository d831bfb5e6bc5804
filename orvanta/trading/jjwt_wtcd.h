// CJJWT_WTCD: the order-cancellation screen behind five entries, over template 6024. It lists the
// investor's pending fund, wealth-product and bank-product orders of the last seven days, or the
// signed e-contracts and the value-added plan contracts, in the host list "AddinTList"; the investor
// ticks rows (or double-clicks one), confirms, and the screen cancels or terminates them, one request
// per row, sums the batch up in one box and asks for the list again.
//
// The entry's feature ID chooses the mode (cancel_mode_table.h). Every cancel works on the list answer
// kept under the mode's name: the list reports row numbers ("r1,r2,", row_report.h), the screen checks
// them against the kept answer, copies each row's fields into its request (cancel_request.h) and sends
// only the rows it has; the batch (cancel_batch.h) ends, and the busy state with it, when every request
// sent has its answer. Queries and answers: jjwt_wtcd_answer.cpp; the cancel: jjwt_wtcd_cancel.cpp.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/trading/cancel_batch.h"

#include "mfc/afxwin.h"

#include <vector>

struct CANCEL_MODE;
struct FEATURE_CLASS;

class CJJWT_WTCD : public CFeatureDlg {
public:
    CJJWT_WTCD();
    ~CJJWT_WTCD() override;

    static IFeature* CreateObject();
    const FEATURE_CLASS* GetFeatureClass();

    // Switches the five buttons and the list on or off.
    void EnableControls(BOOL bEnable) override;

    // Sends the list query of the mode (the last seven days of the clock); 1.
    int QueryOrders();
    // Cancels the rows of a report; the steps of OnListRowActivate after the questions of the
    // report as a whole. 0, or -1 when nothing was sent because the investor stopped or chose nothing.
    LRESULT CancelRows(const char* pszReport);

    // ---- Members, in the order the screen declares them ----
    CString m_strCount;
    WORD m_nMode;
    CHostControl m_wndList;
    int m_nAnswered;
    int m_nSucceeded;
    int m_nFailed;
    WORD m_nFuncNo;
    BOOL m_bListCreated;
    CHostButton m_btnCancel;
    CHostButton m_btnSelectAll;
    CHostButton m_btnSelectNone;
    CHostButton m_btnRefresh;
    CHostButton m_btnExport;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnRefresh();
    afx_msg void OnCancelOrders();
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnExport();
    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListRowCount(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    const CANCEL_MODE* Mode() const;
    // The name the mode keeps its list answer under (the bank mode: by nFuncNo).
    CString CacheName(long nFuncNo) const;
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    void RepaintCount();
    // The "please choose" message of the mode; -1.
    LRESULT AskToChoose();

    void OnListAnswer(IKxJob* pJob);
    void OnCancelAnswer(IKxJob* pJob);
    void SetRowConditions();
    // The system profile's "DRCJNOCD" (missing: 1, firm variant 4: 0).
    LONG NoCancelAfterTrade();
    // Sends the request of one row of the kept answer with the batch's tag; FALSE when it could not go.
    BOOL SendCancel(IKxJob* pStored, int nRow, int nTag);
    // Ends the wait and enables the controls, unless a batch still runs.
    void EndWaitUnlessBatch();

    CCancelBatch m_batch;
};

// Gives the "CJJWT_WTCD" record its factory (done at module load).
void RegisterOrderCancelScreen();
