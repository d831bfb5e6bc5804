// The account-opening screen's requests and answers: the company list and the registered data
// asked at every activation, the refresh, and the reading of the answers.
#include "orvanta/accounts/jjkh.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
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
// The reading and the opening both use FUNC_ACCOUNT_OPEN, so only the tag tells their answers
// apart: 0 here, the function number itself for the opening that Submit sends.
constexpr int kTagRegisteredData = 0;

constexpr int kVariantReopens = 20;

} // namespace

BOOL CJJKH::SendRequest(int nFuncNo, int nTag) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, nFuncNo));
    if (!job) {
        return FALSE;
    }
    if (nFuncNo == FUNC_FUND_COMPANIES_QUERY) {
        job->SetField(FIELD_CURRENCY, kAllValues, 0);
        job->SetField(FIELD_OP_MODE, kAllValues, 0);
        DebugTrace("CJJKH: request %d tag %d fields %d %d\n", nFuncNo, nTag, FIELD_CURRENCY, FIELD_OP_MODE);
    } else if (nFuncNo == FUNC_ACCOUNT_OPEN) {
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
    if (cached) {
        FillCompanyList();
    }
    BOOL bFailed = FALSE;
    if (!cached && !m_bCompaniesOut) {
        BeginWaitAndDisable();
        // The flag takes the result of the send, so a failed request does not count as out and the
        // next activation tries it again.
        m_bCompaniesOut = SendRequest(FUNC_FUND_COMPANIES_QUERY, kTagCompanies);
        bFailed = !m_bCompaniesOut;
    }
    // The registered data, reading phase.
    m_nPhase = 0;
    if (!m_bReadingOut) {
        BeginWaitAndDisable();
        m_bReadingOut = SendRequest(FUNC_ACCOUNT_OPEN, kTagRegisteredData);
        bFailed = bFailed || !m_bReadingOut;
    }
    // With nothing out, no answer will come to end the waiting state through RequestDone, so it
    // ends here. Example: the companies were cached and the reading failed to send, so all three
    // flags are FALSE. An opening still out keeps the form disabled.
    if (!m_bCompaniesOut && !m_bReadingOut && !m_bOpeningOut) {
        EndWaitAndEnable();
    }
    // One message covers both requests, even when both fail.
    if (bFailed) {
        HostMessageBox(GetString(nullptr, IDS_KH_NO_JOB), GetString(nullptr, IDS_KH_CAPTION), MB_ICONERROR);
    }
}

// Clears the flag of the finished request and ends the waiting state only with the last of the
// three. If the companies arrive while the reading is out, the form stays disabled. Submit also
// calls this when its send fails.
void CJJKH::RequestDone(int nTag) {
    if (nTag == kTagCompanies) {
        m_bCompaniesOut = FALSE;
    } else if (nTag == kTagRegisteredData) {
        m_bReadingOut = FALSE;
    } else if (nTag == FUNC_FUND_ACCOUNTS_QUERY) {
        // Asked without the waiting state.
        m_bAccountsOut = FALSE;
        return;
    } else if (nTag == FUNC_ACCOUNT_OPEN) {
        m_bOpeningOut = FALSE;
    }
    if (!m_bCompaniesOut && !m_bReadingOut && !m_bOpeningOut) {
        EndWaitAndEnable();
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
    // Asked after the OpenFeature call above, so the queries go out only if this window is the
    // active feature at that point.
    IFeature* pActive = pPort->GetActiveFeature();
    if (pActive && pActive->GetHwnd() == m_hWnd) {
        SendOpeningQueries();
    }
    return 0;
}
