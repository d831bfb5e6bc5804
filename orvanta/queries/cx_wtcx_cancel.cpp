// The order cancel of the list query screen: on the screen that lists today's orders a chosen row
// is cancelled with request 2102 after the investor's confirmation, and the order list is asked
// again when the server took it. The flow itself (CancelOrderRow, CancelOrderAnswer) is shared by
// every list screen; the screen adds which list it asks again.
#include "orvanta/queries/cx_wtcx.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_row_actions.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/non_trading_question.h"

namespace {

// The fields of an order row, each read into a text of the given size.
constexpr int kFieldBytes = 32;
constexpr int kBusinessBytes = 64;

// Firm variants with their own refusal text.
constexpr int kVariantPlainFailure = 16;
constexpr int kVariantCancelFailure = 40;

// The row as the cancel reads it.
struct ORDER_ROW {
    CString strCompany, strAccount, strCode, strDate, strShares, strAmount, strOrderNo, strCharge;
    CString strBusiness, strName;
};

ORDER_ROW ReadOrderRow(IKxJob* pJob) {
    ORDER_ROW row;
    row.strCompany = GetAnswerField(pJob, FIELD_COMPANY_CODE, kFieldBytes);
    row.strAccount = GetAnswerField(pJob, FIELD_FUND_ACCOUNT, kFieldBytes);
    row.strCode = GetAnswerField(pJob, FIELD_FUND_CODE, kFieldBytes);
    row.strDate = GetAnswerField(pJob, FIELD_DATE, kFieldBytes);
    row.strShares = GetAnswerField(pJob, FIELD_414, kFieldBytes);
    row.strAmount = GetAnswerField(pJob, FIELD_AMOUNT, kFieldBytes);
    row.strOrderNo = GetAnswerField(pJob, FIELD_ORDER_NO, kFieldBytes);
    row.strCharge = GetAnswerField(pJob, FIELD_CHARGE_TYPE, kFieldBytes);
    row.strBusiness = GetAnswerField(pJob, FIELD_306, kBusinessBytes);
    if (row.strBusiness.IsEmpty()) {
        row.strBusiness = GetAnswerField(pJob, FIELD_131, kFieldBytes);
    }
    row.strName = GetAnswerField(pJob, FIELD_FUND_NAME, kFieldBytes);
    return row;
}

BOOL SendCancelRequest(CFeatureDlg* pScreen, const ORDER_ROW& row) {
    IAddinPort* pPort = pScreen->GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_ORDER_CANCEL));
    if (!job) {
        return FALSE;
    }
    job->SetField(FIELD_COMPANY_CODE, row.strCompany, 0);
    job->SetField(FIELD_FUND_ACCOUNT, row.strAccount, 0);
    job->SetField(FIELD_FUND_CODE, row.strCode, 0);
    job->SetField(FIELD_DATE, row.strDate, 0);
    job->SetField(FIELD_SHARES, row.strShares, 0);
    job->SetField(FIELD_AMOUNT, row.strAmount, 0);
    job->SetField(FIELD_ORDER_NO, row.strOrderNo, 0);
    job->SetField(FIELD_CHARGE_TYPE, row.strCharge, 0);
    pScreen->BeginWaitAndDisable();
    if (!job->Send(pScreen->m_hWnd, WM_JOB_ANSWER, FUNC_ORDER_CANCEL, 0)) {
        pScreen->EndWaitAndEnable();
        return FALSE;
    }
    return TRUE;
}

} // namespace

BOOL StepToAnswerRow(IKxJob* pJob, int nRow) {
    // FirstRow puts the cursor before the first row; each NextRow moves onto the next one.
    if (!pJob || nRow < 0 || !pJob->FirstRow()) {
        return FALSE;
    }
    for (int i = 0; i <= nRow; ++i) {
        if (!pJob->NextRow()) {
            return FALSE;
        }
    }
    return TRUE;
}

int CancelOrderRow(CFeatureDlg* pScreen, IKxJob* pShownJob, int nRow, LIST_CANCEL_STATE& state) {
    if (!pScreen) {
        return -1;
    }
    if (state.bAsking || state.bOutstanding) {
        DebugTrace("list order cancel: a row while a cancel is %s; ignored\n",
                   state.bAsking ? "being confirmed" : "out");
        return -1;
    }
    // The rows are read from this job whatever reaches the list while a question is open.
    CKxJobPtr shown(pShownJob ? pShownJob->GetRef() : nullptr);
    state.bAsking = TRUE;
    auto stop = [&state](int nResult) {
        state.bAsking = FALSE;
        return nResult;
    };

    // 2. The non-trading-time question.
    if (AsksFixedWindowQuestion(pScreen->GetPort()) &&
        pScreen->Box(IDS_QUERY_NON_TRADING, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        return stop(-1);
    }
    // 3. - 5. The row of the list's answer.
    if (!shown) {
        pScreen->Box(IDS_QUERY_JOB_BROKEN, IDS_QUERY_CAPTION, MB_ICONERROR);
        return stop(-1);
    }
    if (!StepToAnswerRow(shown.Get(), nRow)) {
        return stop(-1);
    }
    const ORDER_ROW row = ReadOrderRow(shown.Get());

    // 6. - 8. The confirmation, then the request.
    CString strConfirm;
    strConfirm.Format(GetString(nullptr, IDS_QUERY_CANCEL_CONFIRM),
                      GetString(nullptr, IDS_QUERY_CANCEL_CATEGORY), row.strBusiness.GetString(),
                      row.strCode.GetString(), row.strName.GetString(), row.strOrderNo.GetString());
    if (pScreen->BoxText(strConfirm, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
        pScreen->Box(IDS_QUERY_CANCEL_DECLINED, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return stop(-1);
    }
    if (!SendCancelRequest(pScreen, row)) {
        pScreen->Box(IDS_QUERY_NO_JOB, IDS_QUERY_CAPTION, MB_ICONERROR);
        return stop(-1);
    }
    state.bOutstanding = TRUE;
    return stop(0);
}

BOOL CancelOrderAnswer(CFeatureDlg* pScreen, IKxJob* pAnswer, LIST_CANCEL_STATE& state) {
    if (!pScreen || !pAnswer || !state.bOutstanding) {
        DebugTrace("list order cancel: an answer while no cancel is out; ignored\n");
        return FALSE;
    }
    state.bOutstanding = FALSE;
    pScreen->EndWaitAndEnable();
    if (pAnswer->HasError() == 0) {
        pScreen->Box(IDS_QUERY_CANCEL_SENT, IDS_QUERY_CAPTION, MB_ICONINFORMATION);
        return TRUE;
    }
    LPCSTR pszError = pAnswer->GetErrorText() ? pAnswer->GetErrorText() : "";
    CString text;
    if (g_FirmVariant == kVariantPlainFailure) {
        text.Format(GetString(nullptr, IDS_QUERY_CANCEL_FAILED_16), pszError);
    } else if (g_FirmVariant == kVariantCancelFailure || g_WEAKTIP != 0) {
        // A refusal reads as one: never "撤单已提交!", which the investor takes for success.
        text.Format(GetString(nullptr, IDS_QUERY_CANCEL_FAILED_40), pszError);
    } else {
        text.Format(GetString(nullptr, IDS_QUERY_ANSWER_ERROR), pAnswer->HasError(), pAnswer->GetErrorCode(),
                    pszError);
    }
    pScreen->BoxText(text, IDS_QUERY_CAPTION, MB_ICONINFORMATION);
    return FALSE;
}

// ---- The list query screen's part ----------------------------------------------------------------

LRESULT CCX_WTCX::CancelChosenOrder(int nRow) {
    return CancelOrderRow(this, GetListJob(), nRow, m_cancel);
}

void CCX_WTCX::OnCancelAnswer(IKxJob* pJob) {
    if (!CancelOrderAnswer(this, pJob, m_cancel)) {
        return;
    }
    // The order list again: today's orders plainly, the orders query over the pickers' dates.
    if (m_nTodayOrdersFuncNo == FUNC_FUND_TODAY_ORDERS_QUERY) {
        SendAllValuesQuery(FUNC_FUND_TODAY_ORDERS_QUERY);
    } else {
        SendDatedQuery();
    }
    // The export button follows the list: while its new answer is due it stays off.
    if (!IsWaiting()) {
        if (CWnd* pExport = GetDlgItem(IDC_QUERY_EXPORT)) {
            pExport->EnableWindow(pJob->GetRowCount() > 0 ? TRUE : FALSE);
        }
    }
    UpdateData(FALSE);
}
