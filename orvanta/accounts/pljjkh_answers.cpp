// The batch fund-account opening screen's answers: the accounts and companies (kept and shown in
// the list), the risk status, the registered data and the count of a batch of openings.
#include "orvanta/accounts/pljjkh.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

namespace {

// The tags of the readings: on activation, and after a risk-status answer.
constexpr int kTagReading = 0;
constexpr int kTagReadingAfterStatus = FUNC_ACCOUNT_OPEN;

LONG FirstRowNumber(CAnswerRows& rows, int nField) {
    CString strText = rows.Field(nField);
    strText.Trim(' ');
    return AtolOrZero(strText);
}

} // namespace

LRESULT CPLJJKH::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    const int nTag = static_cast<int>(lParam);
    if (!job) {
        // Which request it was is not known: it counts as one answered.
        RequestAnswered();
        Box(IDS_PL_NO_JOB, IDS_PL_CAPTION, MB_ICONERROR);
        return -1;
    }
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    const BOOL bFailed = job->HasError() != 0;
    const BOOL bOpening =
        nFuncNo == FUNC_ACCOUNT_OPEN && nTag != kTagReading && nTag != kTagReadingAfterStatus;
    if (nFuncNo != FUNC_RISK_STATUS_QUERY) {
        RequestAnswered();
    }
    if (nFuncNo == FUNC_FUND_ACCOUNTS_QUERY) {
        m_bAccountsOut = FALSE;
    } else if (nFuncNo == FUNC_FUND_COMPANIES_QUERY) {
        m_bCompaniesOut = FALSE;
    }
    if (bFailed) {
        ShowAnswerError(job.Get());
        if (bOpening) {
            OnOpeningAnswer(nTag, TRUE);
        }
        return -1;
    }
    switch (nFuncNo) {
    case FUNC_FUND_ACCOUNTS_QUERY:
        pPort->PutCachedAnswer(accounts_text::kFundAccountsAnswer, job.Get(), 0);
        ShowOpenableCompanies();
        break;
    case FUNC_FUND_COMPANIES_QUERY:
        pPort->PutCachedAnswer(accounts_text::kCompaniesAnswer, job.Get(), 0);
        ShowOpenableCompanies();
        break;
    case FUNC_RISK_STATUS_QUERY:
        OnRiskStatusAnswer(job.Get());
        return 0;
    case FUNC_ACCOUNT_OPEN:
        if (bOpening) {
            OnOpeningAnswer(nTag, FALSE);
        } else {
            ReadRegisteredData(job.Get());
        }
        break;
    default:
        break;
    }
    ShowForm();
    return 0;
}

void CPLJJKH::ShowAnswerError(IKxJob* pJob) {
    const CString strServer = pJob->GetErrorText() ? pJob->GetErrorText() : "";
    CString strText;
    if (g_WEAKTIP) {
        strText = strServer;
    } else {
        strText.Format(GetString(nullptr, IDS_PL_ERROR_DETAIL), pJob->HasError(), pJob->GetErrorCode(),
                       static_cast<LPCSTR>(strServer));
    }
    BoxText(strText, IDS_PL_CAPTION, MB_ICONERROR);
}

void CPLJJKH::OnRiskStatusAnswer(IKxJob* pJob) {
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    const LONG nState = bRow ? FirstRowNumber(rows, FIELD_RESULT_CODE) : 0;
    const LONG nType = bRow ? FirstRowNumber(rows, FIELD_450) : 0;
    // The flags of the investor the status was asked for; a status that comes after another
    // investor logged in is for no one here any more (its user may be gone).
    IKxUser* pUser = CurrentAnswerUser(GetPort(), pJob);
    if (!pUser) {
        DebugTrace("CPLJJKH: a risk status for an investor no longer logged in; ignored\n");
        return;
    }
    WriteFreshFundStatus(GetPort(), nState, nType, pUser);
    if (g_JJCP && nState == 0 && nType == 0) {
        RefuseUnassessed();
        return;
    }
    SendQueries(kTagReadingAfterStatus);
}

void CPLJJKH::ReadRegisteredData(IKxJob* pJob) {
    // A reading answered while a batch is out fills the form but leaves the batch's count alone.
    if (m_nBatchTag == 0) {
        m_nAnswers = 0;
        m_nSubmitted = 0;
    }
    CJobAnswerRows rows(pJob);
    if (!rows.FirstRow()) {
        return;
    }
    m_strAddress = rows.Field(FIELD_ADDRESS);
    m_strPhone = rows.Field(FIELD_PHONE);
    m_strPostcode = rows.Field(FIELD_POSTCODE);
    m_strCertNo = rows.Field(FIELD_ID_NUMBER);
}

void CPLJJKH::OnOpeningAnswer(int nTag, BOOL bFailed) {
    if (m_nBatchTag == 0 || nTag != m_nBatchTag) {
        DebugTrace("CPLJJKH: an opening answer outside the batch is not counted\n");
        return;
    }
    // Every answer counts toward the openings; only the accepted ones toward those submitted.
    ++m_nAnswers;
    if (!bFailed) {
        ++m_nSubmitted;
    }
    if (m_nAnswers < m_nBatchExpected) {
        return;
    }
    CString strText;
    strText.Format(GetString(nullptr, IDS_PL_SUMMARY), m_nAnswers, m_nSubmitted);
    m_nAnswers = 0;
    m_nSubmitted = 0;
    m_nBatchTag = 0;
    m_nBatchExpected = 0;
    m_nMode = PL_MODE_READING;
    BoxText(strText, IDS_PL_CAPTION, MB_ICONINFORMATION);
    // The new accounts leave the list with the next accounts answer.
    QueryList(FUNC_FUND_ACCOUNTS_QUERY);
}
