// The order-cancellation screen's cancel: the cancel button asks the list for the ticked rows, the
// list's report (or a double-clicked row) is checked against the kept list answer, confirmed, and each
// row it has goes out as one request of the batch.
#include "orvanta/trading/jjwt_wtcd.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/cancel_mode_table.h"
#include "orvanta/trading/cancel_request.h"
#include "orvanta/trading/batch_report.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/non_trading_question.h"
#include "orvanta/trading/query_only_guard.h"
#include "orvanta/trading/row_report.h"

#include "host/messages.h"
#include "host/protocol.h"

#include <vector>

namespace {

// Firm variant 71 asks its own configured question before a value-added plan termination.
constexpr LONG kVariantConfiguredTermination = 71;
// The command that has the list report its ticked rows.
constexpr WPARAM kReportTicked = 0;

} // namespace

LRESULT CJJWT_WTCD::AskToChoose() {
    const CANCEL_MODE* pMode = Mode();
    Box(pMode ? pMode->nChooseId : IDS_CANCEL_CHOOSE_FUND, IDS_CAPTION_TIP, MB_ICONINFORMATION);
    return -1;
}

void CJJWT_WTCD::OnCancelOrders() {
    if (RefuseInQueryOnlyMode(GetGuiUtility(), m_hWnd))
        return;
    // The list answers with WM_LIST_ROW_ACTIVATE and the ticked rows.
    ListCommand(WM_LIST_ROW_ACTIVATE, kReportTicked, 0);
}

LRESULT CJJWT_WTCD::OnListRowActivate(WPARAM, LPARAM lParam) {
    // 1. Query-only mode refuses the cancel button and a double-clicked row alike.
    if (RefuseInQueryOnlyMode(GetGuiUtility(), m_hWnd))
        return -1;
    // A batch still waiting for answers takes no further rows: nothing goes out twice.
    if (m_batch.IsRunning()) {
        DebugTrace("order cancellation: a row report while a batch of %d waits; ignored\n", m_batch.Sent());
        return -1;
    }
    // 2. The non-trading-time question.
    if (AsksFixedWindowQuestion(GetPort()) &&
        Box(IDS_CANCEL_NON_TRADING, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return -1;
    return CancelRows(reinterpret_cast<const char*>(lParam));
}

LRESULT CJJWT_WTCD::CancelRows(const char* pszReport) {
    const CANCEL_MODE* pMode = Mode();
    if (!pMode)
        return -1;
    // 3, 4. The rows reported, each once; a report that names none asks to choose.
    // The kept list answer is the reference of every row of the batch; 5. a batch is confirmed as
    // a whole.
    CKxJobPtr stored;
    std::vector<int> rows;
    switch (ReadBatchReport(this, pszReport, CacheName(FUNC_BANKLC_ORDERS_QUERY),
                            {IDS_CANCEL_NO_STORED_LIST, IDS_CANCEL_CAPTION, IDS_CANCEL_CONFIRM_BATCH,
                             MB_OKCANCEL | MB_ICONQUESTION},
                            stored, rows)) {
    case BATCH_REPORT::kNoRows:
        return AskToChoose();
    case BATCH_REPORT::kStopped:
        return -1;
    case BATCH_REPORT::kRows:
        break;
    }
    const int nRows = static_cast<int>(rows.size());
    // 6. Firm variant 71 asks its configured question before a termination instead of the row's.
    BOOL bConfirmed = FALSE;
    if (g_FirmVariant == kVariantConfiguredTermination && m_nMode == CANCEL_MODE_ZZJH && g_BVKRXJBJYTS[0]) {
        CString question(g_BVKRXJBJYTS);
        question.Replace("|", "\r\n");
        if (BoxText(question, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2) != IDOK)
            return -1;
        bConfirmed = TRUE;
    }
    // A single row is confirmed with its fields; declined, nothing is sent and nothing waits.
    if (nRows == 1 && !bConfirmed) {
        SeekAnswerRow(stored, rows[0]);
        const CANCEL_ROW row = ReadCancelRow(stored, *pMode, g_FirmVariant);
        if (BoxText(CancelConfirmText(*pMode, g_FirmVariant, row), IDS_CAPTION_TIP,
                    MB_OKCANCEL | MB_ICONQUESTION) != IDOK) {
            Box(IDS_CANCEL_DECLINED, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            return -1;
        }
    }

    // 7. One request per row, each tagged with the number of rows sent.
    m_batch.Begin(pMode->bTermination);
    for (int nRow : rows)
        SendCancel(stored, nRow, nRows);
    if (m_batch.Sent() == 0) {
        DebugTrace("order cancellation: no request of the batch could be sent\n");
        m_batch.Reset();
        EndWaitAndEnable();
        return -1;
    }
    return 0;
}

BOOL CJJWT_WTCD::SendCancel(IKxJob* pStored, int nRow, int nTag) {
    const CANCEL_MODE* pMode = Mode();
    if (!pMode || !SeekAnswerRow(pStored, nRow)) {
        DebugTrace("order cancellation: row %d is not in the kept answer; skipped\n", nRow);
        return FALSE;
    }
    const CANCEL_ROW row = ReadCancelRow(pStored, *pMode, g_FirmVariant);
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) {
        DebugTrace("order cancellation: no job for row %d\n", nRow);
        return FALSE;
    }
    FillCancelRequest(job, *pMode, row);
    BeginWaitAndDisable();
    m_batch.Sent(job);
    job->Send(m_hWnd, WM_JOB_ANSWER, nTag, 0);
    return TRUE;
}
