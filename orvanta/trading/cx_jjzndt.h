// CCX_JJZNDT: the fixed-investment plan list behind three entries, over template 6043: the fund
// purchase plans ("fund.CX_JJZNDT"), the periodic redemption plans ("fund.CX_JJZNDTSH") and the
// wealth-product plans ("financ.DQDECXEX") in the host list "AddinTList", each row with a check mark
// the buttons act on.
//
// The entry's feature ID chooses the mode (plan_list_modes.h). Apply runs the risk gate and the
// notices and hands over to the plan dialog (plan_dialog_seam.h); modify leaves the plan in the
// parameter set "JJZNDTXG" and hands over the same way; the extended mode re-enters a plan in the
// extended order screen; revoke cancels the marked plans as one batch (cancel_batch.h), one request
// per plan the kept answer has, and sums the batch up when its last answer is in.
//
// Files: construction, layout and the list's buttons here; the query and the answers in
// cx_jjzndt_answer.cpp; apply, modify and the notices in cx_jjzndt_apply.cpp; the revoke in
// cx_jjzndt_revoke.cpp.
#pragma once

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/trading/cancel_batch.h"
#include "orvanta/trading/plan_list_modes.h"

#include "mfc/afxcmn.h"
#include "mfc/afxwin.h"

struct FEATURE_CLASS;

// What the next report of the list is for.
enum PlanPendingAction {
    PLAN_ACTION_REVOKE = 1,
    PLAN_ACTION_FUND = 2,   // modify, or the extended re-entry of a fund or redemption plan
    PLAN_ACTION_WEALTH = 3, // the extended re-entry of a wealth-product plan
};

class CCX_JJZNDT : public CFeatureDlg {
public:
    CCX_JJZNDT();
    ~CCX_JJZNDT() override;

    static IFeature* CreateObject();
    const FEATURE_CLASS* GetFeatureClass();

    // Apply, revoke, check-all, clear-all, refresh and export on or off (modify is left alone).
    void EnableControls(BOOL bEnable) override;
    // Sends the plan query of function nFunc with this tag; FALSE when the date range is refused.
    BOOL QueryPlans(long nFunc, int nTag);

    // ---- Members, in the order the screen declares them ----
    CString m_strCount;
    CDateTimeCtrl m_dtpEnd;
    CDateTimeCtrl m_dtpBegin;
    CHostControl m_list;
    BOOL m_bListCreated;
    int m_nCancelAnswers;
    int m_nCancelFailed;
    int m_nCancelOk;
    int m_nPendingAction;
    BOOL m_bRedeemMode;
    BOOL m_bModifyRequest;
    CHostButton m_btnApply;
    CHostButton m_btnRevoke;
    CHostButton m_btnSelectAll;
    CHostButton m_btnSelectNone;
    CHostButton m_btnRefresh;
    CHostButton m_btnExport;
    CHostButton m_btnModify;
    BOOL m_bDisclosureAccepted;
    BOOL m_bDisclosureRecorded;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override { OnNothing(); }
    void OnCancel() override { OnNothing(); }

    afx_msg LRESULT OnJobAnswer(WPARAM wParam, LPARAM lParam);
    afx_msg void OnApply();
    afx_msg void OnRevoke();
    afx_msg void OnSelectAll();
    afx_msg void OnSelectNone();
    afx_msg void OnRefresh();
    afx_msg void OnExport();
    afx_msg LRESULT OnListRowActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFeatureActivate(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnModify();
    afx_msg LRESULT OnListRowCount(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    const PLAN_LIST_MODE& Mode() const { return *m_pMode; }
    LRESULT ListCommand(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowCount(int nRows);
    // Ends the wait and enables the buttons, unless a cancel batch still runs.
    void EndWaitUnlessBatch();

    // Answers.
    void OnPlansAnswer(IKxJob* pJob);
    void OnCancelAnswer(IKxJob* pJob);
    void OnDisclosureAnswer(IKxJob* pJob);
    void ShowServerError(IKxJob* pJob, UINT nCaptionId);

    // Apply and its notices.
    BOOL PassesRiskGate();
    BOOL ShowDisclosure();
    BOOL ShowAgreementNotices();
    BOOL ShowTipsNotice();
    // One notice of the terminal's directory over the host's view; TRUE when accepted.
    BOOL ShowFileNotice(const CString& strFile, UINT nCaptionId, int nStyle, BOOL bDateLine, BOOL bOwnParent);
    void SendDisclosureState(BOOL bRecord);
    // Runs the plan dialog and queries the plans again on IDOK.
    void RunPlanDialogAndRequery(BOOL bModify);

    // Report of the list.
    LRESULT AskToChoose();
    LRESULT RevokeRows(const char* pszReport);
    LRESULT ActOnPlan(const char* pszReport, BOOL bWealth);
    // Sends the cancel of one row of the kept answer with the batch's tag; FALSE when none went out.
    BOOL RevokePlanRow(IKxJob* pStored, int nRow, int nBatch);

    const PLAN_LIST_MODE* m_pMode;
    CCancelBatch m_batch;
};

// Gives the "CCX_JJZNDT" record its factory (done at module load).
void RegisterPlanListScreen();
