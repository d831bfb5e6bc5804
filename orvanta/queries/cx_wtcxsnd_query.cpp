// The bank-wealth, OTC and cash-product list query screen's requests and
// answers: the plain and the dated list query, and the answer display.
#include "orvanta/queries/cx_wtcxsnd.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/queries/bank_list_table.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_query_shared.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"

namespace {

const char kAllValues[] = "-1";
const char kKindPlain[] = "0";
// The colour of the wealth-product orders' rows.
constexpr COLORREF kRed = 0x0000FF;
// The named answer a today's-orders list is kept under.
const char kOrdersCache[] = "JJWTCX";

} // namespace

BOOL CCX_WTCXSND::SendListQuery(IFeature* pFeature, IAddinPort* pPort, HWND hWnd, int nFuncNo, int nTag) {
    // Function 0 names no list: nothing goes to the server. While an answer is due, asking again
    // would only send the same twice.
    if (nFuncNo == 0 || IsWaiting()) {
        return FALSE;
    }
    CFeatureDlg* pScreen = CFeatureDlg::FromFeature(pFeature);
    if (pScreen) {
        pScreen->BeginWaitAndDisable();
    }
    CKxJobPtr job(NewPortJob(pPort, nFuncNo));
    BOOL bSent = FALSE;
    if (job) {
        job->SetField(FIELD_CURRENCY, kAllValues, 0);
        job->SetField(FIELD_OP_MODE, kAllValues, 0);
        job->SetField(FIELD_KIND, kKindPlain, 0);
        AddBankListExtras(job.Get(), m_pKind, g_FirmVariant);
        bSent = job->Send(hWnd, WM_JOB_ANSWER, nTag, 0);
    }
    if (!bSent && pScreen) {
        pScreen->EndWaitAndEnable();
        pScreen->Box(IDS_QUERY_NO_JOB, IDS_QUERY_CAPTION, MB_ICONERROR);
    }
    return bSent;
}

BOOL CCX_WTCXSND::SendDateQuery() {
    if (m_nFuncNo == 0 || IsWaiting()) {
        return FALSE;
    }
    BeginWaitAndDisable();
    CTime start;
    CTime end;
    if (!ReadQueryRange(this, m_dtStart, m_dtEnd, QUERY_DAY_LIMIT_IN_32_33, start, end)) {
        return FALSE;
    }
    CKxJobPtr job(NewPortJob(GetPort(), m_nFuncNo));
    BOOL bSent = FALSE;
    if (job) {
        job->SetField(FIELD_BEGIN_DATE, QueryDateText(start), 0);
        job->SetField(FIELD_END_DATE, QueryDateText(end), 0);
        AddBankListExtras(job.Get(), m_pKind, g_FirmVariant);
        bSent = job->Send(m_hWnd, WM_JOB_ANSWER, m_nFuncNo, 0);
    }
    if (!bSent) {
        EndWaitAndEnable();
        Box(IDS_QUERY_NO_JOB, IDS_QUERY_CAPTION, MB_ICONERROR);
    }
    return bSent;
}

LRESULT CCX_WTCXSND::OnJobAnswer(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);

    // 1. No answer to read.
    if (!job) {
        EndWaitAndEnable();
        Box(IDS_QUERY_NO_JOB, IDS_QUERY_CAPTION, MB_ICONERROR);
        return -1;
    }

    // 2. - 3. The function, the error state, and where the answer goes.
    const int nFunc = job->GetFuncNo() & 0xFFFF;
    const BOOL bFailed = job->HasError() != 0 ? TRUE : FALSE;
    if (nFunc == FUNC_ORDER_CANCEL) {
        // The shared cancel flow takes its own answer (only one outstanding cancel is answered).
        CancelOrderAnswer(this, job.Get(), m_cancel);
        return 0;
    }
    BOOL bMainList = FALSE;
    if (nFunc == FUNC_CONTRACT_TEXT_QUERY) {
        // To no list.
    } else if (nFunc == FUNC_RISK_EVAL_RESULT_QUERY && m_nSideFuncNo == FUNC_RISK_EVAL_RESULT_QUERY) {
        if (m_listSecond.GetSafeHwnd()) {
            m_listSecond.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
        }
        // The lookup set no wait: it ends none.
        return 0;
    } else {
        bMainList = TRUE;
        m_strCount.Empty();
        UpdateData(FALSE);
        Repaint({IDC_QUERY_COUNT});
        if (nFunc == FUNC_WEALTH_TODAY_ORDERS_QUERY || nFunc == FUNC_WEALTH_ORDERS_QUERY) {
            ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kRed));
        }
        ShowJob(job.Get());
    }

    // 4. A refusal: the server's text and the function; the count stays empty (the list's own
    // report of the refused answer's rows, which comes while it takes the job, counts nothing).
    if (bFailed) {
        m_strCount.Empty();
        UpdateData(FALSE);
        Repaint({IDC_QUERY_COUNT});
        EndWaitAndEnable();
        BoxText(AnswerRefusalText(job.Get(), nFunc), IDS_QUERY_CAPTION, MB_ICONERROR);
        return 0;
    }

    // 5. The count, the screen ready again, the named answer and the export.
    if (bMainList) {
        SetCountText(job->GetRowCount());
    }
    EndWaitAndEnable();
    if (nFunc == FUNC_FUND_TODAY_ORDERS_QUERY && pPort) {
        pPort->PutCachedAnswer(kOrdersCache, job.Get(), 0);
    }
    if (CWnd* pExport = GetDlgItem(IDC_QUERY_EXPORT)) {
        pExport->EnableWindow(job->GetRowCount() > 0 ? TRUE : FALSE);
    }
    UpdateData(FALSE);
    Repaint({IDC_QUERY_COUNT});
    return 0;
}
