// The plan list's query and the answers it reads: the plan answers (kept under the mode's name and
// shown), the cancel answers of a revoke batch and the disclosure state of firm variant 33.
#include "orvanta/trading/cx_jjzndt.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/plan_row.h"
#include "orvanta/trading/trading_literals.h"

#include "host/messages.h"
#include "host/protocol.h"

#include "mfc/ctime.h"

namespace {

// Sends the plan query and sorts the answers by function number. Plan answers are stored and put
// in the list; cancel answers are counted in m_batch until the last one ends the batch and asks
// for the plans again; disclosure answers set the flag ShowDisclosure tests. QueryPlans starts the
// wait. While a batch runs, EndWaitUnlessBatch keeps that wait up, and only the batch's last
// answer or a lost job ends it outright.
constexpr UINT kLow16 = 0xFFFF;
// The list's column colour of the plan answers, and the option firm variant 32 adds for 2160.
constexpr COLORREF kPlanColour = 0x800000;
constexpr WPARAM kOptionVariant32 = 8;
constexpr LONG kVariantExtraOption32 = 32;
constexpr LONG kVariantMarket36 = 36;
constexpr LONG kVariantSubmitted18 = 18;
constexpr LONG kVariantSubmitted48 = 48;
// The contract number of an accepted cancel is shown up to this many bytes.
constexpr int kOrderBytes = 31;

CString DateText(CDateTimeCtrl& picker) {
    CTime t = CTime::GetCurrentTime();
    // Today stands in when the picker has no window. 5 March 2024 gives "20240305"; the zero
    // padding is what lets QueryPlans compare the dates as texts.
    if (picker.GetSafeHwnd())
        picker.GetTime(t);
    CString text;
    text.Format("%04d%02d%02d", t.GetYear(), t.GetMonth(), t.GetDay());
    return text;
}

} // namespace

BOOL CCX_JJZNDT::QueryPlans(long nFunc, int nTag) {
    // The wait starts before the dates are checked, so each early return below has to end it.
    BeginWaitAndDisable();
    const CString strBegin = DateText(m_dtpBegin);
    const CString strEnd = DateText(m_dtpEnd);
    // Both are eight digits: the texts compare as the numbers do.
    if (strEnd.Compare(strBegin) < 0) {
        EndWaitUnlessBatch();
        Box(IDS_ZNDT_BAD_DATES, IDS_ZNDT_CAPTION_INFO, MB_ICONINFORMATION);
        return FALSE;
    }
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, static_cast<int>(nFunc)));
    if (!job) {
        DebugTrace("plan list: no job for the plan query %ld\n", nFunc);
        EndWaitUnlessBatch();
        // FALSE is kept for a refused date range, so a missing job still returns TRUE.
        return TRUE;
    }
    job->SetField(FIELD_CURRENCY, trading_text::kPlanQueryAll, 0);
    job->SetField(FIELD_OP_MODE, trading_text::kPlanQueryAll, 0);
    job->SetField(FIELD_BEGIN_DATE, strBegin, 0);
    job->SetField(FIELD_END_DATE, strEnd, 0);
    if (g_FirmVariant == kVariantMarket36)
        job->SetField(FIELD_125, trading_text::kPlanQueryMarketV36, 0);
    job->Send(m_hWnd, WM_JOB_ANSWER, nTag, 0);
    return TRUE;
}

void CCX_JJZNDT::EndWaitUnlessBatch() {
    // An answer to something else may arrive in the middle of a revoke; the buttons must stay off
    // until the last cancel is in.
    if (m_batch.IsRunning())
        return;
    EndWaitAndEnable();
}

LRESULT CCX_JJZNDT::OnJobAnswer(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        // The answer is lost: a running batch can never complete now and ends here.
        if (m_batch.IsRunning()) {
            DebugTrace("plan list: an answer without a job ends the batch of %d after %d answers\n",
                       m_batch.Sent(), m_batch.Answered());
            m_batch.Reset();
            // The counters mirror the batch and are cleared with it, so the next summary starts
            // from zero.
            m_nCancelAnswers = m_nCancelOk = m_nCancelFailed = 0;
        }
        EndWaitAndEnable();
        Box(IDS_ZNDT_NO_JOB, IDS_ZNDT_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    // Only the low 16 bits are compared: 0x10834 is taken as 0x0834, which is 2100.
    const long nFunc = static_cast<long>(static_cast<UINT>(job->GetFuncNo()) & kLow16);
    switch (nFunc) {
    case FUNC_FIXED_INVEST_PLANS_QUERY:
    case FUNC_FIXED_REDEEM_PLANS_QUERY:
    case FUNC_WEALTH_FIXED_INVEST_PLANS_QUERY:
        OnPlansAnswer(job);
        return job->HasError() != 0 ? -1 : 0;
    case FUNC_FIXED_INVEST_CANCEL:
    case FUNC_FIXED_REDEEM_CANCEL:
        OnCancelAnswer(job);
        // A failed cancel is counted and reported inside the batch, so the return value does not
        // carry it.
        return 0;
    case FUNC_TRADE_ACCOUNT_OPEN:
        OnDisclosureAnswer(job);
        return job->HasError() != 0 ? -1 : 0;
    default:
        if (job->HasError() != 0) {
            EndWaitUnlessBatch();
            ShowServerError(job, IDS_ZNDT_CAPTION_RESULT);
            return -1;
        }
        EndWaitUnlessBatch();
        return 0;
    }
}

void CCX_JJZNDT::ShowServerError(IKxJob* pJob, UINT nCaptionId) {
    // A null error text becomes an empty one before it reaches Format as a string argument.
    const LPCSTR pszText = pJob->GetErrorText() ? pJob->GetErrorText() : "";
    CString text;
    // With g_WEAKTIP on, the box has the server's words alone; otherwise the error kind and code
    // go with them.
    if (g_WEAKTIP != 0)
        text = pszText;
    else
        text.Format(GetString(nullptr, IDS_ZNDT_ERROR_FMT), pJob->HasError(), pJob->GetErrorCode(), pszText);
    BoxText(text, nCaptionId, MB_ICONERROR);
}

void CCX_JJZNDT::OnPlansAnswer(IKxJob* pJob) {
    EndWaitUnlessBatch();
    if (pJob->HasError() != 0) {
        m_strCount.Empty();
        UpdateData(FALSE);
        Repaint({IDC_PLAN_COUNT});
        // The failed answer replaces the plans in the list too, but it is not stored, so the kept
        // answer remains the last good one.
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 1);
        return;
    }
    ShowCount(pJob->GetRowCount());
    // The cache name is looked up from the answer's own function, not from Mode(), so the answer
    // is kept under the name that belongs to its query.
    const long nFunc = static_cast<long>(static_cast<UINT>(pJob->GetFuncNo()) & kLow16);
    if (const PLAN_LIST_MODE* pMode = FindPlanListModeByQuery(nFunc))
        StoreAcceptedAnswer(GetPort(), pMode->pszCache, pJob);
    if (nFunc == FUNC_FIXED_INVEST_PLANS_QUERY && g_FirmVariant == kVariantExtraOption32)
        ListCommand(TLM_SETOPTION, kOptionVariant32, 1);
    ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kPlanColour));
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 1);
}

void CCX_JJZNDT::OnCancelAnswer(IKxJob* pJob) {
    // Only the answers of the requests the running batch sent count, each once.
    if (!m_batch.Owns(pJob)) {
        DebugTrace("plan list: a cancel answer outside the running batch; ignored\n");
        return;
    }
    const int nKind = pJob->HasError();
    m_batch.TakeAnswer(pJob, nKind != 0, CString());
    // Copied out of the batch because the summary below still needs the numbers after
    // m_batch.Reset().
    m_nCancelAnswers = m_batch.Answered();
    m_nCancelOk = m_batch.Succeeded();
    m_nCancelFailed = m_batch.Failed();
    // Each refused request gets its own box as its answer arrives, before the batch is complete.
    if (nKind != 0)
        ShowServerError(pJob, IDS_ZNDT_CAPTION_INFO);
    if (!m_batch.IsComplete())
        return;

    // The last answer of the batch: the buttons come back, one result box, the plans asked again.
    const int nSent = m_batch.Sent();
    m_batch.Reset();
    EndWaitAndEnable();
    const long nFunc = static_cast<long>(static_cast<UINT>(pJob->GetFuncNo()) & kLow16);
    if (g_FirmVariant == kVariantSubmitted18 || g_FirmVariant == kVariantSubmitted48) {
        Box(IDS_ZNDT_SENT_V18, IDS_ZNDT_CAPTION_RESULT, MB_ICONINFORMATION);
    } else if (nSent == 1) {
        // A single refused cancel gets no result box, since its error was shown above.
        if (m_nCancelOk == 1) {
            SeekAnswerRow(pJob, 0);
            const CString strOrder = ReadFieldGbk(pJob, FIELD_ORDER_NO, kOrderBytes);
            BoxText(PlanCancelResultText(nFunc, g_FirmVariant, strOrder), IDS_ZNDT_CAPTION_RESULT,
                    MB_ICONINFORMATION);
        }
    } else {
        CString text;
        // Three requests with one refused give 3, 2 and 1: answered, succeeded, failed.
        text.Format(GetString(nullptr, IDS_ZNDT_BATCH_SUMMARY), m_nCancelAnswers, m_nCancelOk,
                    m_nCancelFailed);
        BoxText(text, IDS_ZNDT_CAPTION_INFO, MB_ICONINFORMATION);
    }
    m_nCancelAnswers = m_nCancelOk = m_nCancelFailed = 0;
    // The redemption cancel has its own function and so names its query. The other cancel function
    // does not tell fund from wealth plans, so the screen's mode decides.
    long nQuery = FUNC_FIXED_INVEST_PLANS_QUERY;
    if (nFunc == FUNC_FIXED_REDEEM_CANCEL)
        nQuery = FUNC_FIXED_REDEEM_PLANS_QUERY;
    else if (Mode().nKind == PLAN_LIST_WEALTH)
        nQuery = FUNC_WEALTH_FIXED_INVEST_PLANS_QUERY;
    QueryPlans(nQuery, static_cast<int>(nQuery));
}

void CCX_JJZNDT::OnDisclosureAnswer(IKxJob* pJob) {
    if (pJob->HasError() != 0) {
        ShowServerError(pJob, IDS_ZNDT_CAPTION_RESULT);
        return;
    }
    // ShowDisclosure raises this flag before it sends the record, so a successful answer then
    // means acceptance and no field is read.
    if (m_bDisclosureRecorded) {
        m_bDisclosureAccepted = TRUE;
        return;
    }
    SeekAnswerRow(pJob, 0);
    // Only code 1 counts as accepted; any other value has the notice shown on apply.
    m_bDisclosureAccepted = PlanCode(ReadFieldGbk(pJob, FIELD_474, PLAN_ROW_CANCEL_BYTES)) == 1;
}

void CCX_JJZNDT::SendDisclosureState(BOOL bRecord) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_TRADE_ACCOUNT_OPEN));
    if (!job) {
        DebugTrace("plan list: no job for the disclosure state\n");
        return;
    }
    // "1" records the acceptance, "0" asks for it. Both use the same function, so the answers are
    // told apart by m_bDisclosureRecorded alone.
    job->SetField(FIELD_OP_MODE, bRecord ? "1" : "0", 0);
    job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_TRADE_ACCOUNT_OPEN, 0);
}
