// The plan list's report of marked rows: the revoke of one or more plans as one batch, and the
// modify and extended re-entry of one plan.
#include "orvanta/trading/cx_jjzndt.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/batch_report.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/plan_row.h"
#include "orvanta/trading/query_only_guard.h"
#include "orvanta/trading/row_report.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ifeature.h"
#include "host/ifeatureparams.h"
#include "host/messages.h"

#include <vector>

namespace {

// Under this variant RevokePlanRow turns every row away before it shows a box or builds a request.
constexpr LONG kVariantNoRevoke39 = 39;
// This variant asks a second question before a single plan is revoked; a batch of several rows
// does not reach it.
constexpr LONG kVariantAskTwice32 = 32;
constexpr LONG kVariantOwnChoose36 = 36;
// The boxes that confirm a revoke go on only with IDOK.
constexpr UINT kBatchConfirmFlags = 0x27;
constexpr UINT kRowConfirmFlags = 0x47;
constexpr WPARAM kReportMarked = 0;

} // namespace

// The pending action is set before the list is asked for its marked rows, because
// OnListRowActivate picks its path by that field. In query-only mode neither step happens.
void CCX_JJZNDT::OnRevoke() {
    if (RefuseInQueryOnlyMode(GetGuiUtility(), m_hWnd))
        return;
    m_nPendingAction = PLAN_ACTION_REVOKE;
    ListCommand(WM_LIST_ROW_ACTIVATE, kReportMarked, 0);
}

// The text depends on m_nPendingAction, so it is chosen before the field goes back to revoke. Firm
// variant and m_bRedeemMode count only for a revoke; the other actions keep the modify text.
LRESULT CCX_JJZNDT::AskToChoose() {
    UINT nId = IDS_ZNDT_CHOOSE_MODIFY;
    if (m_nPendingAction == PLAN_ACTION_REVOKE) {
        if (g_FirmVariant == kVariantOwnChoose36)
            nId = m_bRedeemMode ? IDS_ZNDT_CHOOSE_V36_REDEEM : IDS_ZNDT_CHOOSE_V36;
        else
            nId = m_bRedeemMode ? IDS_ZNDT_CHOOSE_REDEEM : IDS_ZNDT_CHOOSE;
    }
    m_nPendingAction = PLAN_ACTION_REVOKE;
    Box(nId, IDS_CAPTION_TIP, MB_ICONINFORMATION);
    return -1;
}

LRESULT CCX_JJZNDT::OnListRowActivate(WPARAM, LPARAM lParam) {
    const char* pszReport = reinterpret_cast<const char*>(lParam);
    if (m_nPendingAction == PLAN_ACTION_REVOKE)
        return RevokeRows(pszReport);
    // Read before the call, since ActOnPlan puts the pending action back to revoke.
    const BOOL bWealth = m_nPendingAction == PLAN_ACTION_WEALTH;
    return ActOnPlan(pszReport, bWealth);
}

LRESULT CCX_JJZNDT::RevokeRows(const char* pszReport) {
    // A batch still waiting for answers takes no further rows: two batches never mix.
    if (m_batch.IsRunning()) {
        DebugTrace("plan list: a report while a batch of %d waits; ignored\n", m_batch.Sent());
        return -1;
    }
    CKxJobPtr stored;
    std::vector<int> rows;
    switch (ReadBatchReport(
        this, pszReport, Mode().pszCache,
        {IDS_ZNDT_JOB_BROKEN, IDS_ZNDT_CAPTION_INFO, IDS_ZNDT_CONFIRM_BATCH, kBatchConfirmFlags}, stored,
        rows)) {
    case BATCH_REPORT::kNoRows:
        return AskToChoose();
    case BATCH_REPORT::kStopped:
        return -1;
    case BATCH_REPORT::kRows:
        break;
    }
    // The number of marked rows, not of requests sent: with three marked and one skipped, two jobs
    // go out and both carry 3.
    const int nRows = static_cast<int>(rows.size());
    m_batch.Begin(FALSE);
    for (int nRow : rows)
        RevokePlanRow(stored, nRow, nRows);
    // With no job out, no answer will come to finish the batch, so it is closed and input is given
    // back here. Otherwise the wait stays on when this method returns.
    if (m_batch.Sent() == 0) {
        m_batch.Reset();
        EndWaitAndEnable();
    }
    return 0;
}

// Sends the cancel request of one row. FALSE means this row sent nothing; RevokeRows ignores the
// result, goes on with the next row and judges the batch by m_batch.Sent().
BOOL CCX_JJZNDT::RevokePlanRow(IKxJob* pStored, int nRow, int nBatch) {
    if (g_FirmVariant == kVariantNoRevoke39)
        return FALSE;
    if (!SeekAnswerRow(pStored, nRow)) {
        DebugTrace("plan list: row %d is not in the kept answer; left alone\n", nRow);
        return FALSE;
    }
    const PLAN_ROW row = ReadPlanRow(pStored, Mode().nKind, PLAN_ROW_CANCEL_BYTES, PLAN_ROW_PARAM_BYTES);
    const PLAN_REVOKE_TEXT text = MakePlanRevokeText(Mode().nKind, g_JJZNDTEX != 0, g_FirmVariant, row);
    // Only a single row gets the box with its own plan text. For several rows RevokeRows hands
    // ReadBatchReport the batch question instead, so the user is not asked once per plan.
    if (nBatch == 1) {
        if (BoxText(text.strConfirm, IDS_CAPTION_TIP, kRowConfirmFlags) != IDOK)
            return FALSE;
        if (g_FirmVariant == kVariantAskTwice32 &&
            Box(IDS_ZNDT_REVOKE_AGAIN_V32, IDS_CAPTION_TIP, kRowConfirmFlags) != IDOK)
            return FALSE;
    }
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job || !FillPlanCancelRequest(job, Mode(), g_JJZNDTEX != 0, row, text)) {
        DebugTrace("plan list: row %d has no cancel request (no job, or an end kind that is no number)\n",
                   nRow);
        return FALSE;
    }
    BeginWaitAndDisable();
    // The job is entered in the batch before it is sent, so the batch already counts it when its
    // answer arrives.
    m_batch.Sent(job);
    job->Send(m_hWnd, WM_JOB_ANSWER, nBatch, 0);
    return TRUE;
}

// Handles exactly one plan: none marked asks the user to choose, more than one is refused with a
// box.
LRESULT CCX_JJZNDT::ActOnPlan(const char* pszReport, BOOL bWealth) {
    const std::vector<int> reported = ParseRowReport(pszReport);
    if (reported.empty())
        return AskToChoose();
    // Put back only after the empty case, because AskToChoose still needs the old action to pick
    // its text.
    m_nPendingAction = PLAN_ACTION_REVOKE;
    if (reported.size() > 1) {
        Box(IDS_ZNDT_ONLY_ONE, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return -1;
    }
    IAddinPort* pPort = GetPort();
    const char* pszCache =
        bWealth ? trading_text::kWealthFixedPlans
                : (m_bRedeemMode ? trading_text::kFixedRedeemPlans : trading_text::kFixedInvestPlans);
    CKxJobPtr stored(OpenNamedAnswer(pPort, pszCache));
    if (!stored) {
        Box(IDS_ZNDT_JOB_BROKEN, IDS_ZNDT_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    if (!SeekAnswerRow(stored, reported[0])) {
        DebugTrace("plan list: row %d is not in the kept answer; nothing to do\n", reported[0]);
        return 0;
    }
    // The list kind must follow the same choice as pszCache above, or the row would be read as
    // another kind of plan.
    const PLAN_ROW row =
        ReadPlanRow(stored, bWealth ? PLAN_LIST_WEALTH : (m_bRedeemMode ? PLAN_LIST_REDEEM : PLAN_LIST_FUND),
                    PLAN_ROW_SET_BYTES, PLAN_ROW_SET_BYTES);
    // The row has been read into its own structure, so the kept answer can be let go before
    // another feature opens.
    stored.Reset();
    IFeatureParams* pParams = pPort ? pPort->GetFeatureParams() : nullptr;
    if (bWealth) {
        WritePlanReentrySet(pParams, row);
        pPort->OpenFeature(trading_text::kPlanWealthReentry, 1);
    } else if (m_bModifyRequest) {
        // The parameters are written before the feature is opened, so that it finds them.
        WritePlanModifySet(pParams, row);
        pPort->OpenFeature(trading_text::kPlanModifyFeature, 1);
        RunPlanDialogAndRequery(TRUE);
        FocusItem(IDC_PLAN_MODIFY);
    } else {
        WritePlanReentrySet(pParams, row);
        pPort->OpenFeature(trading_text::kPlanFundReentry, 1);
    }
    return 0;
}
