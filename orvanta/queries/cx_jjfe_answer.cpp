// The holdings screen's answers: the holdings list and its named answer, the cash balance lines,
// the risk level of firm variant 102 and the answer of a cost-price change.
#include "orvanta/queries/cx_jjfe.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/holdings_cash_lines.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/trading_literals.h"

namespace {

constexpr int kVariantRiskLevel = 102;
constexpr int kVariantCashOpMode3A = 43;
constexpr int kVariantCashOpMode3B = 1;
constexpr WPARAM kOptionAnswer = 1;
constexpr int kRiskLevelSize = 128;
const char kAllValues[] = "-1";
const char kOpModeFundCash[] = "3";
const char kRiskKindPlain[] = "0";
const char kRiskLevelFormat[] = "%s    客户风险级别:%s";

} // namespace

// Every answer of the screen's own requests arrives here and is sorted by the function number in
// the job itself, not by the tag it was sent with. An unknown function changes nothing but still
// returns 0.
LRESULT CCX_JJFE::OnJobAnswer(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        // No handler will run for this answer, so the wait has to end here or it would go on after
        // the message.
        EndWaitAndEnable();
        Box(IDS_ANSWER_NO_JOB, IDS_CAPTION_INFO_TIP, MB_ICONERROR);
        return -1;
    }
    switch (job->GetFuncNo() & 0xFFFF) {
    case FUNC_FUND_HOLDINGS_QUERY:
        OnHoldingsAnswer(job.Get());
        break;
    case FUNC_CASH_QUERY:
        OnCashAnswer(job.Get());
        break;
    case FUNC_RISK_STATUS_QUERY:
        // A refused risk level leaves at once with -1 and skips the final UpdateData.
        if (OnRiskLevelAnswer(job.Get()) != 0) {
            return -1;
        }
        break;
    case FUNC_COST_PRICE_MODIFY:
        OnCostAnswer(job.Get());
        break;
    default:
        break;
    }
    UpdateData(FALSE);
    return 0;
}

// Starts the chain behind the balance lines: holdings answer, then cash query, then in one variant
// the risk level. The accepted answer has to be stored before the cash query goes out, because
// OnCashAnswer reads it back. A refusal also sends the cash query, which then works with whatever
// was stored earlier.
void CCX_JJFE::OnHoldingsAnswer(IKxJob* pJob) {
    // A refusal reaches the list as it is; the count and the named answer stay.
    if (pJob->HasError() == 0) {
        SetCountText(pJob->GetRowCount());
        if (IAddinPort* pPort = GetPort()) {
            pPort->PutCachedAnswer(trading_text::kFundHoldings, pJob, 0);
        }
    }
    m_shown.Command(TLM_SETOPTION, kOptionAnswer, 1);
    // The list's count of a refusal is not the holdings': the label keeps the last accepted one.
    m_bShowingRefusal = pJob->HasError() != 0;
    m_shown.Show(pJob);
    m_bShowingRefusal = FALSE;
    // This wait ends before SendCashQuery starts its own; in the other order the cash query would
    // run with the wait already ended.
    EndWaitAndEnable();
    // Old balances must not stand beside new holdings. If the cash query is then refused, the
    // lines stay empty.
    m_strLine1.Empty();
    m_strLine2.Empty();
    m_strLine3.Empty();
    SendCashQuery();
    UpdateData(FALSE);
}

BOOL CCX_JJFE::SendScreenJob(int nFuncNo, std::initializer_list<std::pair<int, LPCSTR>> fields, BOOL bWait) {
    if (bWait) {
        BeginWaitAndDisable();
    }
    // A missing port, client or job falls through to the same unsent path, which ends the wait
    // begun above.
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    BOOL bSent = FALSE;
    if (job) {
        job->Reset(0);
        job->SetFuncNo(nFuncNo);
        for (const auto& field : fields) {
            job->SetField(field.first, field.second, 0);
        }
        bSent = job->Send(m_hWnd, WM_JOB_ANSWER, nFuncNo, 0);
    }
    if (!bSent) {
        // Nothing is on its way: the screen does not wait for it.
        DebugTrace("CCX_JJFE: request %d was not sent\n", nFuncNo);
        if (bWait) {
            EndWaitAndEnable();
        }
    }
    return bSent;
}

void CCX_JJFE::SendCashQuery() {
    // Variants 43 and 1 ask with operation mode "3"; any other, such as 102, asks with "-1".
    const BOOL bFundCash = g_FirmVariant == kVariantCashOpMode3A || g_FirmVariant == kVariantCashOpMode3B;
    SendScreenJob(FUNC_CASH_QUERY,
                  {{FIELD_CURRENCY, kAllValues}, {FIELD_OP_MODE, bFundCash ? kOpModeFundCash : kAllValues}},
                  TRUE);
}

void CCX_JJFE::SendRiskLevelQuery() {
    // Only a request that really went out is counted, otherwise a later stray answer would be
    // accepted as due.
    if (SendScreenJob(FUNC_RISK_STATUS_QUERY, {{FIELD_KIND, kRiskKindPlain}}, TRUE)) {
        ++m_nRiskAnswersDue;
    }
}

void CCX_JJFE::ShowBalanceLabels(int nLines) {
    m_nLineCount = nLines;
    if (nLines >= 1) {
        // With two lines the second label shows and the third is hidden.
        ShowItem(IDC_HOLD_LINE2, nLines >= 2);
        ShowItem(IDC_HOLD_LINE3, nLines >= 3);
    }
    // The zero sizes do no harm, as OnSize measures the client area itself. It reads m_nLineCount,
    // so the count is set first: two lines move the list down by 42 pixels.
    SendMessage(WM_SIZE, 0, 0);
}

void CCX_JJFE::OnCashAnswer(IKxJob* pJob) {
    if (pJob->HasError() != 0) {
        EndWaitAndEnable();
        CString text;
        if (g_WEAKTIP) {
            text = pJob->GetErrorText() ? pJob->GetErrorText() : "";
        } else {
            text = FormatAnswerError(pJob);
        }
        BoxText(text, IDS_HOLD_QUERY_CAPTION, MB_ICONERROR);
    } else {
        EndWaitAndEnable();
        IAddinPort* pPort = GetPort();
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        CKxJobPtr holdings(pPort ? pPort->GetCachedAnswer(client.Get(), trading_text::kFundHoldings, 0)
                                 : nullptr);
        CJobAnswerRows cashRows(pJob);
        CJobAnswerRows holdingRows(holdings.Get());
        // Without a stored holdings answer the lines are built from the cash rows alone, signalled
        // by the null pointer.
        const HOLDINGS_CASH_LINES lines = BuildHoldingsCashLines(cashRows, holdings ? &holdingRows : nullptr,
                                                                 CurrentHoldingsCashSettings());

        if (lines.nShown > 0) {
            ShowBalanceLabels(lines.nShown);
        } else {
            m_nLineCount = 0;
            SendMessage(WM_SIZE, 0, 0);
        }
        m_strLine1 = lines.lines[0];
        m_strLine2 = lines.lines[1];
        m_strLine3 = lines.lines[2];
        if (pPort) {
            m_shown.Command(TLM_SETSTYLEVALUE, static_cast<WPARAM>(pPort->GetListStyle()),
                            reinterpret_cast<LPARAM>(lines.combined.GetString()));
        }
        Repaint({IDC_HOLD_LINE1, IDC_HOLD_LINE2, IDC_HOLD_LINE3});
    }
    if (g_FirmVariant == kVariantRiskLevel) {
        SendRiskLevelQuery();
    }
    UpdateData(FALSE);
}

LRESULT CCX_JJFE::OnRiskLevelAnswer(IKxJob* pJob) {
    if (m_nRiskAnswersDue <= 0) {
        DebugTrace("CCX_JJFE: a risk-level answer with no query outstanding ignored\n");
        return 0;
    }
    --m_nRiskAnswersDue;
    if (pJob->HasError() != 0) {
        EndWaitAndEnable();
        return -1;
    }
    CString strLevel;
    // If either step fails the level stays empty, and the label is still appended with nothing
    // after its colon.
    if (pJob->FirstRow() && pJob->NextRow()) {
        strLevel = GetAnswerField(pJob, FIELD_RISK_LEVEL_NAME, kRiskLevelSize);
    }
    EndWaitAndEnable();
    CString strLine;
    // Formatted into a separate string because m_strLine1 is itself an argument. A line "A" with
    // level "B" becomes "A    客户风险级别:B".
    strLine.Format(kRiskLevelFormat, m_strLine1.GetString(), strLevel.GetString());
    m_strLine1 = strLine;
    Repaint({IDC_HOLD_LINE1});
    UpdateData(FALSE);
    return 0;
}
