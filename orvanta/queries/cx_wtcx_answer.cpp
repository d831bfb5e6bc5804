// The list query screen's answers: the list, its colour and count, the named
// answer, the export button, and the assessment prompts of the risk-information
// answers.
#include "orvanta/queries/cx_wtcx.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/query_feature_table.h"
#include "orvanta/resources/dialogs_queries.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

namespace {

constexpr COLORREF kBlue = 0x800000;
constexpr COLORREF kRed = 0x0000FF;

// Firm variants with their own answer handling.
constexpr int kVariantAssessEx = 7;
constexpr int kVariantAssess = 51;
constexpr int kVariantRiskError = 45;
constexpr int kVariantListMarks = 71;
constexpr int kVariantContractColumn = 12;

// The questionnaires the prompts open.
const char kAssessExFeature[] = "JJCPEX";
const char kAssessFeature[] = "fund.JJCP";

constexpr WPARAM kOptionTradeMarks = 1;
constexpr WPARAM kMarkWealthToday = 143;
constexpr WPARAM kMarkWealthHistory = 142;

} // namespace

void CCX_WTCX::SetListColour(int nAnswerFunc) {
    switch (GetAnswerListColour(nAnswerFunc, m_nFuncNo)) {
    case QUERY_COLOUR_BLUE:
        ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kBlue));
        break;
    case QUERY_COLOUR_RED:
        ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kRed));
        break;
    default:
        break;
    }
}

void CCX_WTCX::HandleAssessmentPrompt(IKxJob* pJob, BOOL bFailed, UINT nPrompt, LPCSTR pszFeature) {
    // An answer that comes while the prompt is open is shown as it is: one prompt at a time.
    if (g_FXXXCP != 0 && !bFailed && pJob->GetRowCount() == 0 && !m_bPromptOpen) {
        const int nShownBefore = m_nShownAnswers;
        m_bPromptOpen = TRUE;
        const int nResult = HostMessageBox(GetString(nullptr, nPrompt), GetString(nullptr, IDS_QUERY_CAPTION),
                                           MB_OKCANCEL | MB_ICONINFORMATION);
        m_bPromptOpen = FALSE;
        if (nResult == IDOK) {
            EndWaitAndEnable();
            if (IAddinPort* pPort = GetPort()) {
                pPort->OpenFeature(pszFeature, 1);
            }
            return;
        }
        if (m_nShownAnswers != nShownBefore) {
            // A newer answer reached the list while the prompt was open: it stays.
            EndWaitAndEnable();
            return;
        }
    }
    ShowJob(pJob);
    EndWaitAndEnable();
}

LRESULT CCX_WTCX::OnJobAnswer(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);

    // 1. No answer to read.
    if (!job) {
        EndWaitAndEnable();
        HostMessageBox(GetString(nullptr, IDS_QUERY_NO_JOB), GetString(nullptr, IDS_QUERY_CAPTION),
                       MB_ICONERROR);
        return -1;
    }

    // 2. The function and the error state.
    const int nFunc = job->GetFuncNo() & 0xFFFF;
    const BOOL bFailed = job->HasError() != 0 ? TRUE : FALSE;
    if (OnRowActionAnswer(nFunc, job.Get())) {
        return 0;
    }
    // The company list the filters asked for at opening is kept for them; the list stays.
    if (nFunc == FUNC_FUND_COMPANIES_QUERY && m_bCompanyListPending) {
        EndWaitAndEnable();
        if (!bFailed && pPort) {
            pPort->PutCachedAnswer(GetQueryCacheName(nFunc), job.Get(), 0);
        }
        return 0;
    }

    // 3. The display.
    m_bListShown = TRUE;
    if (nFunc != FUNC_RISK_EVAL_RESULT_QUERY) {
        m_strCount.Empty();
        RepaintCount();
    }
    SetListColour(nFunc);
    if (nFunc == FUNC_RISK_EVAL_RESULT_QUERY) {
        if (m_listDetail.GetSafeHwnd()) {
            m_listDetail.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
        }
    } else if (nFunc == FUNC_RISK_INFO_QUERY && g_FirmVariant == kVariantAssessEx) {
        HandleAssessmentPrompt(job.Get(), bFailed, IDS_QUERY_ASSESS_PROMPT, kAssessExFeature);
        return 0;
    } else if (nFunc == FUNC_RISK_INFO_QUERY && g_FirmVariant == kVariantAssess) {
        HandleAssessmentPrompt(job.Get(), bFailed, IDS_ASSESS_NOW_PROMPT, kAssessFeature);
        return 0;
    } else if (nFunc == FUNC_RISK_INFO_QUERY && g_FirmVariant == kVariantRiskError && bFailed) {
        // The server's text as it came; an empty one gives the error's kind and code instead.
        CString text = job->GetErrorText() ? job->GetErrorText() : "";
        if (text.IsEmpty()) {
            text = FormatAnswerError(job.Get());
        }
        HostMessageBox(text, GetString(nullptr, IDS_QUERY_CAPTION), MB_ICONERROR);
    } else {
        ShowJob(job.Get());
        CWnd* pAgreement = GetDlgItem(IDC_QUERY_AGREEMENT);
        if (pAgreement && pAgreement->IsWindowEnabled()) {
            pAgreement->EnableWindow(FALSE);
        }
        if (g_FirmVariant == kVariantAssessEx && nFunc == FUNC_FUND_TRADES_QUERY) {
            ListCommand(TLM_SETOPTION, kOptionTradeMarks, 1);
        }
    }

    // 4. Firm-specific list settings.
    if (g_FirmVariant == kVariantListMarks) {
        if (m_nFuncNo == FUNC_WEALTH_TODAY_ORDERS_QUERY) {
            ListCommand(TLM_MSG8026, kMarkWealthToday, 1);
        } else if (m_nFuncNo == FUNC_WEALTH_ORDERS_QUERY || m_nFuncNo == FUNC_WEALTH_TRADES_QUERY) {
            ListCommand(TLM_MSG8026, kMarkWealthHistory, 1);
        }
    }
    if (g_FirmVariant == kVariantContractColumn && m_nFuncNo == FUNC_SIGNABLE_CONTRACTS_QUERY) {
        ListCommand(TLM_SETCOLUMN, FIELD_395, reinterpret_cast<LPARAM>("1"));
    }

    // 5. A refusal: no message, nothing kept; the next activation asks again.
    if (bFailed) {
        EndWaitAndEnable();
        m_bListShown = FALSE;
        return 0;
    }

    // 6. - 7. The count, and the screen is ready again.
    if (nFunc != FUNC_RISK_EVAL_RESULT_QUERY) {
        SetCountText(job->GetRowCount());
    }
    EndWaitAndEnable();

    // 8. The answer is kept under its function's name.
    if (LPCSTR pszCache = GetQueryCacheName(nFunc)) {
        if (pPort) {
            pPort->PutCachedAnswer(pszCache, job.Get(), 0);
        }
    }

    // 9. Export only what there is.
    if (CWnd* pExport = GetDlgItem(IDC_QUERY_EXPORT)) {
        pExport->EnableWindow(job->GetRowCount() > 0 ? TRUE : FALSE);
    }
    UpdateData(FALSE);
    RepaintCount();
    return 0;
}

BOOL CCX_WTCX::OnRowActionAnswer(int nFunc, IKxJob* pJob) {
    switch (nFunc) {
    case FUNC_ORDER_CANCEL:
        OnCancelAnswer(pJob);
        return TRUE;
    case FUNC_CONTRACT_TEXT_QUERY:
        OnContractTextAnswer(pJob);
        return TRUE;
    case FUNC_PAGE_NOTICE_QUERY:
        OnYieldAnswer(pJob);
        return TRUE;
    default:
        return FALSE;
    }
}
