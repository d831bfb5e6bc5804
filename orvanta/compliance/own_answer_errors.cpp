// Server errors of the add-in's own answers: the account lists are offered again, and a fund
// status query that timed out is sent again within the configured budget.
#include "orvanta/compliance/own_answer_steps.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/protocol.h"

#include <cstring>

namespace {

const UINT kAskAgainFlags = 0x21; // OK and Cancel, question icon
const UINT kInfoFlags = 0x40;     // information icon
// The error text of a status query that reached no server in time starts with this.
const char kTimeoutPrefix[] = "(-10060)";
// The most automatic retries of the fund status query, whatever the budget says.
const LONG kMaxStatusRetries = 5;

// The account list could not be fetched: tell the investor why and, on OK, ask again with the same
// tag (whose answer comes back here).
void AskAgain(const OwnAnswer& answer, UINT nTextId, int nFunc, int nTag) {
    const char* pszError = answer.pJob->GetErrorText();
    CString strText;
    strText.Format(GetString(nullptr, nTextId), pszError ? pszError : "");
    if (OwnBox(answer, strText, kAskAgainFlags) == IDOK)
        SendOwnRequest(answer.host, nFunc, nTag, {});
}

} // namespace

void OnFundAccountsError(const OwnAnswer& answer) {
    AskAgain(answer, IDS_OWN_FUND_ACCOUNTS_FAILED, FUNC_FUND_ACCOUNTS_QUERY, OWN_TAG_FUND_ACCOUNTS);
}

void OnWealthAccountsError(const OwnAnswer& answer) {
    AskAgain(answer, IDS_OWN_WEALTH_ACCOUNTS_FAILED, FUNC_WEALTH_ACCOUNTS_QUERY, OWN_TAG_WEALTH_ACCOUNTS);
}

// A budget of N gives min(N, 5) retries; after the last one the investor is told to log in again,
// and the host is handed the current user. The budget is not restored: every later time-out shows
// the message again. Other errors, or retries switched off, are dropped without a message.
void OnFundRiskStatusError(const OwnAnswer& answer) {
    const char* pszError = answer.pJob->GetErrorText();
    if (g_SBCFCSEnabled != 1 || !pszError ||
        std::strncmp(pszError, kTimeoutPrefix, sizeof(kTimeoutPrefix) - 1) != 0)
        return;
    if (g_SBCFCS > kMaxStatusRetries)
        g_SBCFCS = kMaxStatusRetries;
    if (g_SBCFCS > 0) {
        // The budget counts requests that went out.
        if (SendOwnRequest(answer.host, FUNC_RISK_STATUS_QUERY, OWN_TAG_FUND_STATUS, {}))
            --g_SBCFCS;
        return;
    }
    // The box has no owner window.
    OwnBoxOwned(answer.host, GetString(nullptr, IDS_OWN_RISK_FLAG_FAILED), kInfoFlags, nullptr);
    IKxUser* pUser = answer.host.pPort->GetCurrentUser();
    if (!pUser) {
        DebugTrace("own answer: no current user to hand to the host after the failed status queries\n");
        return;
    }
    answer.host.pPort->Op162(pUser);
    pUser->Release();
}
