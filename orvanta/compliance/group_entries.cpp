/*
 * Reacts to two events of the host's tree: the opening of a group, which may send an account
 * query, and the run of a group's handler, which may ask for a risk status or remind the investor.
 * Requests go out asynchronously through SendGroupRequest and nothing here waits for them, so
 * decisions rest on user flags stored earlier. Those flags are the shared state: they are read
 * before a decision and written after a sent account query or a declined wealth reminder. The fund
 * and wealth paths look alike but differ in their gates and in the state that counts as due.
 */
#include "orvanta/compliance/group_entries.h"

#include "orvanta/compliance/own_answers.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/ifeature.h"
#include "host/protocol.h"

namespace {

constexpr UINT kAskFlags = 0x21; // OK and Cancel, question icon
const char kFundAssessment[] = "fund.JJCP";
const char kWealthAssessment[] = "financ.LCCP";

// An asynchronous request of the add-in without fields but the optional kind. 1 when it went out.
BOOL SendGroupRequest(const ComplianceHookHost& host, IKxClient* pClient, int nFunc, int nTag,
                      LPCSTR pszKind = nullptr) {
    // The sink is where the answer arrives, so without one nothing is sent; FALSE here also keeps
    // QueryAccountsOnce from storing its mark.
    if (!pClient || !host.pSink)
        return FALSE;
    CKxJobPtr job(pClient->CreateJob(0, 0));
    if (!job.IsValid()) {
        DebugTrace("group entries: no job for request %d\n", nFunc);
        return FALSE;
    }
    job->Reset(0);
    job->SetFuncNo(nFunc);
    if (pszKind)
        job->SetField(FIELD_KIND, pszKind, 0);
    return job->SendAsync(host.pSink, nTag, 0) != FALSE;
}

// The account query of a first opening; the mark is stored only once the request went out, so a
// failed attempt is made again at the next opening.
void QueryAccountsOnce(const ComplianceHookHost& host, IKxClient* pClient, const UserFlagKey& mark, int nFunc,
                       int nTag) {
    IKxUser* pUser = pClient->GetUser();
    if (!pUser)
        return;
    LONG nSent = 0;
    // A failed read counts like a mark already set: no query goes out. Only a successful read of 0
    // lets the request through, so an unreadable mark does not cause a query at every opening.
    if (!ReadUserFlag(host.pPort, mark, &nSent, pUser) || nSent != 0)
        return;
    if (SendGroupRequest(host, pClient, nFunc, nTag))
        WriteUserFlag(host.pPort, mark, 1, pUser);
}

void OpenFeature(const ComplianceHookHost& host, LPCSTR pszFeatureId) {
    host.pPort->OpenFeature(pszFeatureId, 0);
}

int LoginState(const ComplianceHookHost& host) {
    return host.pPort->GetLoginState(1, 0, 10);
}

// The fund reminder outside login state 1.
int RemindFund(const ComplianceHookHost& host) {
    if (g_FirmVariant == 7)
        return 1;
    RiskFlags flags{};
    ReadFundRiskFlags(host.pPort, &flags);
    if (g_JJCP == 0 && g_buse == 0)
        return 1;
    const BOOL bVariant16 = g_FirmVariant == 16;
    // Variant 16 counts a state above 0 as due, the others exactly 0. State 2 thus reminds under
    // variant 16 and stays silent under variant 40, while state 0 does the reverse.
    const BOOL bFlagDue = bVariant16 ? flags.nState > 0 : flags.nState == 0;
    if (!bFlagDue || flags.nCompleted != 0 || g_JJCPTS == 0)
        return 1;
    CString strText;
    if (bVariant16) {
        strText = GetString(nullptr, IDS_OWN_NOT_ASSESSED);
    } else if (g_FirmVariant == 40) {
        strText.Format("%s\r\n\r\n%s", GetString(nullptr, IDS_OWN_NOT_ASSESSED_VARIANT40),
                       GetString(nullptr, IDS_OWN_ASSESS_NOW_VARIANT40));
    } else {
        strText = GetString(nullptr, IDS_ASSESS_NOW_PROMPT);
    }
    // Without a GUI utility HookBox gives 0, which is neither IDOK nor IDCANCEL, so both questions
    // fall through and no feature opens.
    if (HookBox(host, strText, kAskFlags) == IDOK) {
        OpenFeature(host, kFundAssessment);
        return 1;
    }
    if (bVariant16)
        return 1;
    // Cancel on the second question: the investor does not want to skip the assessment.
    if (HookBox(host, GetString(nullptr, IDS_GROUP_FUND_SKIP_CONFIRM), kAskFlags) == IDCANCEL)
        OpenFeature(host, kFundAssessment);
    return 1;
}

} // namespace

void OnGroupOpenHook(const ComplianceHookHost& host, IKxClient* pClient, IFeatureEntry* pEntry) {
    if (!host.pPort || !pClient || !pEntry)
        return;
    LPCSTR pszId = pEntry->GetName();
    if (!pszId)
        return;
    CKxClientPtr client(pClient->GetRef());
    if (!client.IsValid())
        return;
    // Variant 40 queries even with JJCXZH at 0. The comparison ignores case, so "GROUP.FUND"
    // matches as well.
    if ((g_JJCXZH != 0 || g_FirmVariant == 40) && CString(pszId).CompareNoCase(GROUP_FUND_ID) == 0)
        QueryAccountsOnce(host, client, UF_FUND_ACCOUNTS_QUERIED, FUNC_FUND_ACCOUNTS_QUERY,
                          OWN_TAG_FUND_ACCOUNTS);
    if (g_LCCXZH != 0 && CString(pszId).CompareNoCase(GROUP_FINANC_ID) == 0)
        QueryAccountsOnce(host, client, UF_WEALTH_ACCOUNTS_QUERIED, FUNC_WEALTH_ACCOUNTS_QUERY,
                          OWN_TAG_WEALTH_ACCOUNTS);
}

int FundGroupEntry(const ComplianceHookHost& host) {
    if (!host.pPort)
        return 0;
    // The configured page opens at every opening of the group, whatever follows.
    if (g_Fund_URL[0] != '\0')
        OpenAddress(host.pPort, g_Fund_URL);
    const int nState = LoginState(host);
    CKxClientPtr client(host.pPort->GetClient());
    if (!client.IsValid())
        return 0;
    if (nState != 1)
        return RemindFund(host);
    if (g_JJCP == 0 && g_buse == 0 && g_GDJJFX == 0)
        return 1;
    RiskFlags flags{};
    ReadFundRiskFlags(host.pPort, &flags);
    // The answer comes later through the sink and flags is a local copy, so the check below still
    // works on the values read above.
    if (flags.nHaveStatus == 0)
        SendGroupRequest(host, client, FUNC_RISK_STATUS_QUERY, OWN_TAG_FUND_STATUS);
    if (g_FirmVariant == 39 && (g_JJCP != 0 || g_buse != 0) && flags.nState == 0 && flags.nCompleted == 0) {
        if (HookBox(host, GetString(nullptr, IDS_OWN_NOT_ASSESSED_VARIANT39), kAskFlags) == IDOK)
            OpenFeature(host, kFundAssessment);
    }
    return 1;
}

int FinancGroupEntry(const ComplianceHookHost& host) {
    if (!host.pPort)
        return 1;
    const int nState = LoginState(host);
    CKxClientPtr client(host.pPort->GetClient());
    if (!client.IsValid())
        return 1;
    // An empty fxcsurl switches the wealth assessment off except for variant 48: empty with
    // variant 16 gives TRUE, empty with variant 48 gives FALSE, and a filled address gives FALSE
    // whatever the variant.
    const BOOL bNoAssessment = g_fxcsurl[0] == '\0' && g_FirmVariant != 48;
    RiskFlags flags{};
    if (nState == 1) {
        if (bNoAssessment)
            return 1;
        ReadWealthRiskFlags(host.pPort, &flags);
        if (flags.nHaveStatus == 0)
            SendGroupRequest(host, client, FUNC_RISK_STATUS_QUERY, OWN_TAG_WEALTH_STATUS, "3");
        return 1;
    }
    ReadWealthRiskFlags(host.pPort, &flags);
    if (bNoAssessment)
        return 1;
    // Here a state above 0 is due for every variant, unlike the fund reminder, where only variant
    // 16 counts that way.
    if (flags.nState <= 0 || flags.nCompleted != 0 || g_JJCPTS == 0)
        return 1;
    const UINT nText = g_FirmVariant == 16 ? IDS_GROUP_WEALTH_NOT_ASSESSED : IDS_ASSESS_NOW_PROMPT;
    if (HookBox(host, GetString(nullptr, nText), kAskFlags) == IDOK) {
        OpenFeature(host, kWealthAssessment);
        return 1;
    }
    // Declined: the reminder keeps quiet from now on, whatever the second answer.
    WriteUserFlag(host.pPort, UF_WEALTH_COMPLETED, 1);
    if (g_FirmVariant == 16)
        return 1;
    // The question is about skipping, so Cancel is the answer that opens the assessment and OK
    // leaves it closed.
    if (HookBox(host, GetString(nullptr, IDS_GROUP_WEALTH_SKIP_CONFIRM), kAskFlags) == IDCANCEL)
        OpenFeature(host, kWealthAssessment);
    return 1;
}
