// The account-opening screen's requests and answers: the company list and the registered data
// asked at every activation, the refresh, and the reading of the answers.
#include "orvanta/accounts/jjkh.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/ifeature.h"

namespace {

const char kAllValues[] = "-1";
const char kReadingPhase[] = "0";
// The tags the answers come back with.
constexpr int kTagCompanies = FUNC_FUND_COMPANIES_QUERY;
constexpr int kTagRegisteredData = 0;

constexpr int kVariantReopens = 20;
constexpr int kVariantOwnFailureText = 16;

} // namespace

BOOL CJJKH::SendRequest(int nFuncNo, int nTag) {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job) {
        return FALSE;
    }
    job->Reset(0);
    job->SetFuncNo(nFuncNo);
    if (nFuncNo == FUNC_FUND_COMPANIES_QUERY) {
        job->SetField(FIELD_CURRENCY, kAllValues, 0);
        job->SetField(FIELD_OP_MODE, kAllValues, 0);
        DebugTrace("CJJKH: request %d tag %d fields %d %d\n", nFuncNo, nTag, FIELD_CURRENCY, FIELD_OP_MODE);
    } else {
        job->SetField(FIELD_OP_MODE, kReadingPhase, 0);
        DebugTrace("CJJKH: request %d tag %d field %d\n", nFuncNo, nTag, FIELD_OP_MODE);
    }
    return job->Send(m_hWnd, WM_JOB_ANSWER, nTag, 0) ? TRUE : FALSE;
}

void CJJKH::SendOpeningQueries() {
    IAddinPort* pPort = GetPort();
    if (!pPort) {
        return;
    }
    // The companies: from the host's answer when it keeps one. A request already out is not
    // sent again: its answer serves this activation too.
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr cached(pPort->GetCachedAnswer(client.Get(), accounts_text::kCompaniesAnswer, 0));
    BOOL bFailed = FALSE;
    if (!cached && !m_bCompaniesOut) {
        BeginWait();
        EnableControls(FALSE);
        m_bCompaniesOut = SendRequest(FUNC_FUND_COMPANIES_QUERY, kTagCompanies);
        bFailed = !m_bCompaniesOut;
    }
    // The registered data, reading phase.
    m_nPhase = 0;
    if (!m_bReadingOut) {
        BeginWait();
        EnableControls(FALSE);
        m_bReadingOut = SendRequest(FUNC_ACCOUNT_OPEN, kTagRegisteredData);
        bFailed = bFailed || !m_bReadingOut;
    }
    if (!m_bCompaniesOut && !m_bReadingOut) {
        EndWait();
        EnableControls(TRUE);
    }
    if (bFailed) {
        HostMessageBox(GetString(nullptr, IDS_KH_NO_JOB), GetString(nullptr, IDS_KH_CAPTION), MB_ICONERROR);
    }
}

void CJJKH::RequestDone(int nTag) {
    if (nTag == kTagCompanies) {
        m_bCompaniesOut = FALSE;
    } else if (nTag == kTagRegisteredData) {
        m_bReadingOut = FALSE;
    }
    if (!m_bCompaniesOut && !m_bReadingOut) {
        EndWait();
        EnableControls(TRUE);
    }
}

LRESULT CJJKH::OnFeatureActivate(WPARAM, LPARAM) {
    if (CWnd* pCompany = GetDlgItem(IDC_KH_COMPANY)) {
        pCompany->SetFocus();
    }
    SendOpeningQueries();
    return 0;
}

LRESULT CJJKH::OnFeatureRefresh(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    if (!pPort) {
        return 0;
    }
    if (g_FirmVariant == kVariantReopens) {
        pPort->OpenFeature(accounts_text::kFundOpening, 1);
    }
    IFeature* pActive = pPort->GetActiveFeature();
    if (pActive && pActive->GetHwnd() == m_hWnd) {
        SendOpeningQueries();
    }
    return 0;
}

void CJJKH::ShowAnswerError(IKxJob* pJob, int nFuncNo) {
    const int nKind = pJob->HasError();
    const int nCode = pJob->GetErrorCode();
    const CString strServer = pJob->GetErrorText() ? pJob->GetErrorText() : "";
    CString strText;
    if (g_WEAKTIP) {
        if (nFuncNo == FUNC_ACCOUNT_OPEN && g_FirmVariant == kVariantOwnFailureText) {
            strText.Format(GetString(nullptr, IDS_KH_REQUEST_FAILED), static_cast<LPCSTR>(strServer));
        } else {
            strText = strServer;
        }
    } else {
        strText.Format(GetString(nullptr, IDS_KH_ERROR_DETAIL), nKind, nCode, static_cast<LPCSTR>(strServer));
    }
    HostMessageBox(strText, GetString(nullptr, IDS_KH_CAPTION), MB_ICONWARNING);
}

LRESULT CJJKH::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    const int nTag = static_cast<int>(lParam);
    // 1. No answer to read: the request of that tag is over all the same.
    if (!job) {
        RequestDone(nTag);
        HostMessageBox(GetString(nullptr, IDS_KH_NO_JOB), GetString(nullptr, IDS_KH_CAPTION), MB_ICONERROR);
        return 0;
    }
    // 2. The function and the error state.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    DebugTrace("CJJKH: answer %d tag %d\n", nFuncNo, nTag);
    RequestDone(nTag);
    // 3. A refused request: the server's reason.
    if (job->HasError() != 0) {
        ShowAnswerError(job.Get(), nFuncNo);
        return 0;
    }
    // 4. The company list is kept by the host for this screen and the others that read it.
    if (nFuncNo == FUNC_FUND_COMPANIES_QUERY) {
        pPort->PutCachedAnswer(accounts_text::kCompaniesAnswer, job.Get(), 0);
    }
    // The registered data: firm variant 71 lays its form out for the customer's kind.
    if (nFuncNo == FUNC_ACCOUNT_OPEN && nTag == kTagRegisteredData) {
        ApplyRegisteredKind(job.Get());
    }
    UpdateData(FALSE);
    return 0;
}

void CJJKH::OnOpenButton() {
    // Nothing is sent in the host's query-only mode.
    if (g_QueryOnlyMode) {
        HostMessageBox(GetString(nullptr, IDS_QUERY_ONLY_NO_TRADE), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        return;
    }
}
