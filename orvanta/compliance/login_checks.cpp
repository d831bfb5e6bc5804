#include "orvanta/compliance/login_checks.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/login_data.h"
#include "orvanta/compliance/own_answers.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/protocol.h"

#include <initializer_list>
#include <utility>

namespace {

// The fund assessment states that the login offers the questionnaire for.
constexpr LONG kNotAssessed = 0;
constexpr LONG kExpired = 3;
// The customer type of an institution.
constexpr LONG kInstitution = 1;

constexpr UINT kAskFlags = 0x21;      // OK and Cancel, question icon
constexpr UINT kDefaultFlags = 0x14B; // the default-level question of firm variant 39
constexpr int kSyncWaitMs = 10000;

const char kFundAssessment[] = "fund.JJCP";

typedef std::pair<int, LPCSTR> Field;

// One request to the add-in's sink through the client the checks hold. FALSE when no job could be
// had (the sequence then ends).
BOOL SendLoginRequest(const ComplianceHookHost& host, IKxClient* pClient, int nFunc, int nTag,
                      std::initializer_list<Field> fields) {
    CKxJobPtr job(pClient->CreateJob(0, 0));
    if (!job.IsValid()) {
        DebugTrace("RunLoginChecks: no job for request %d (tag %d); the remaining checks are skipped\n",
                   nFunc, nTag);
        return FALSE;
    }
    job->Reset(0);
    job->SetFuncNo(nFunc);
    for (const Field& field : fields)
        job->SetField(field.first, field.second, 0);
    job->SendAsync(host.pSink, nTag, 0);
    return TRUE;
}

void OpenFundAssessment(const ComplianceHookHost& host) {
    host.pPort->OpenFeature(kFundAssessment, 1);
}

// Firm variant 39: the default level offered when the investor declines the questionnaire. FALSE
// when no job could be had.
BOOL OfferDefaultLevel(const ComplianceHookHost& host, IKxClient* pClient) {
    if (HookBox(host, GetString(nullptr, IDS_LOGIN_NOT_ASSESSED_VARIANT39), kAskFlags) == IDOK) {
        OpenFundAssessment(host);
        return TRUE;
    }
    if (HookBox(host, GetString(nullptr, IDS_LOGIN_DEFAULT_LEVEL_VARIANT39), kDefaultFlags) != IDOK) {
        OpenFundAssessment(host);
        return TRUE;
    }
    CKxJobPtr job(pClient->CreateJob(0, 0));
    if (!job.IsValid()) {
        DebugTrace("RunLoginChecks: no job for the default level\n");
        return FALSE;
    }
    job->Reset(0);
    job->SetFuncNo(FUNC_RISK_ASSESS_SUBMIT);
    job->SetField(FIELD_KIND, "0", 0);
    job->SetField(FIELD_OP_MODE, "1", 0);
    if (!job->Send(0, 0, 0, 0))
        return TRUE;
    // A time-out or a server error leaves the completion mark as it is, without a message.
    if (job->Wait(kSyncWaitMs, 1) == 0 && job->HasError() == 0)
        WriteUserFlag(host.pPort, UF_FUND_COMPLETED, 1);
    return TRUE;
}

// The LANDCheck step.
void CheckLoginAssessment(const ComplianceHookHost& host, IKxClient* pClient) {
    if (g_FirmVariant == 24) {
        SendLoginRequest(host, pClient, FUNC_RISK_STATUS_QUERY, OWN_TAG_ESIGN_STATUS, {{FIELD_KIND, "5"}});
        return;
    }
    // Without the login data ("UID" missing) both values count as 0.
    LONG nState = 0;
    LONG nCustomerType = 0;
    if (!ReadLoginDataNumber(pClient, FIELD_RESULT_CODE, &nState))
        nState = 0;
    if (!ReadLoginDataNumber(pClient, FIELD_450, &nCustomerType))
        nCustomerType = 0;
    const BOOL bDue = (nState == kNotAssessed || nState == kExpired) && (g_JJCP != 0 || g_buse != 0);
    if (g_FirmVariant == 39) {
        if (bDue)
            OfferDefaultLevel(host, pClient);
        return;
    }
    if (nCustomerType == kInstitution || !bDue)
        return;
    if (HookBox(host, GetString(nullptr, IDS_ASSESS_NOW_PROMPT), kAskFlags) == IDOK)
        OpenFundAssessment(host);
}

} // namespace

CString LoginCheckList() {
    CString strList;
    strList.Format("%s,%s,%s,%s", compliance_text::kLoginCheckItemAccount,
                   compliance_text::kLoginCheckItemCert, compliance_text::kLoginCheckItemProduct,
                   compliance_text::kLoginCheckItemEvaluation);
    return strList;
}

void RunLoginChecks(const ComplianceHookHost& host) {
    if (!host.pPort)
        return;
    CKxClientPtr client(host.pPort->GetClient());
    if (!client.IsValid())
        return;
    IKxClient* pClient = client.Get();
    if (g_DZHTFXCHECK != 0 &&
        !SendLoginRequest(host, pClient, FUNC_RISK_STATUS_QUERY, OWN_TAG_ESIGN_STATUS, {{FIELD_KIND, "5"}}))
        return;
    if (g_LOGINSDX) {
        const CString strList = LoginCheckList();
        if (!SendLoginRequest(
                host, pClient, FUNC_SDX_LOGIN_CHECK, OWN_TAG_LOGIN_SDX,
                {{FIELD_PAGE_ID, compliance_text::kLoginCheckPage}, {FIELD_CHECK_LIST, strList}}))
            return;
    }
    if (g_LANDCHECKGP != 0 &&
        !SendLoginRequest(host, pClient, FUNC_RISK_STATUS_QUERY, OWN_TAG_STOCK_STATUS, {{FIELD_KIND, "6"}}))
        return;
    if (g_LANDCHECKJJCP != 0 &&
        !SendLoginRequest(host, pClient, FUNC_RISK_STATUS_QUERY, OWN_TAG_FUND_STATUS, {}))
        return;
    if (g_LANDCHECKDZHF != 0 &&
        !SendLoginRequest(host, pClient, FUNC_RISK_STATUS_QUERY, OWN_TAG_DZHF_STATUS, {{FIELD_KIND, "7"}}))
        return;
    if (g_LANDCheck != 0)
        CheckLoginAssessment(host, pClient);
}
