// The gate's e-contract checks (12), the assessment explanation of firm variant 6 (13) and the
// suitability check (14).
#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/gate_stages.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/sdx_check.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/protocol.h"
#include "mfc/afxwin.h"

namespace {

const char kEContract[] = "DZHT";
const char kEContractEx[] = "DZHTEX";
const char kFundAssessment[] = "fund.JJCP";
const char kExplanationFile[] = "rvmwfxts.txt";

// The firm variants that send institutions to the counter for their e-contracts.
constexpr LONG kInstitutionVariantA = 26;
constexpr LONG kInstitutionVariantB = 57;
// The customer type of an institution.
constexpr LONG kInstitution = 1;
// The firm variant with the assessment explanation.
constexpr LONG kExplanationVariant = 6;
constexpr int kExplanationStyle = 10;
// The state written when the investor accepts the default level.
constexpr LONG kDefaultLevelState = 4;
// Request 136 of the explanation: the default level, recorded without waiting.
const char kDefaultRecordMode[] = "2";

BOOL HasClient(IAddinPort* pPort) {
    CKxClientPtr client(pPort->GetClient());
    return client.IsValid();
}

// Sends request 136 {234 "0", 113 "2"} without waiting; FALSE without a client service or a job.
BOOL RecordDefaultLevel(IAddinPort* pPort) {
    CKxJobPtr job(NewDefaultLevelJob(pPort, kDefaultRecordMode));
    if (!job.IsValid())
        return FALSE;
    if (!job->Send(0, 0, 0, 0))
        DebugTrace("feature gate: the default-level record was not sent\n");
    return TRUE;
}

} // namespace

int GateStageEContract(GateContext& ctx) {
    if (!ctx.IsFeature(kEContract) && !ctx.IsFeature(kEContractEx))
        return GATE_NEXT;
    if (g_DZHTFXCHECK) {
        if (!HasClient(ctx.pPort))
            return GATE_REFUSE;
        if (GetUserFlag(ctx.pPort, UF_ESIGN_STATE) == 0) {
            GateBox(ctx.pGui, IDS_GATE_ESIGN_MISSING, IDS_CAPTION_INFO, MB_ICONINFORMATION, ctx.hParent);
            return GATE_REFUSE;
        }
    }
    if (g_DZHTWEB) {
        // The page goes through the one address helper; an empty address refuses silently.
        if (g_DZHTLINK[0]) {
            const CString strLink = g_DZHTLINK;
            OpenAddress(ctx.pPort, strLink);
        }
        return GATE_REFUSE;
    }
    if (g_FirmVariant == kInstitutionVariantA || g_FirmVariant == kInstitutionVariantB) {
        if (!HasClient(ctx.pPort))
            return GATE_REFUSE;
        if (GetUserFlag(ctx.pPort, UF_FUND_CUSTOMER_TYPE) == kInstitution) {
            GateBox(ctx.pGui, IDS_GATE_INSTITUTION_COUNTER, IDS_CAPTION_INFO, MB_ICONINFORMATION,
                    ctx.hParent);
            return GATE_REFUSE;
        }
    }
    return GATE_NEXT;
}

int GateStageAssessmentExplanation(GateContext& ctx) {
    if (g_FirmVariant != kExplanationVariant || !g_RiskExplainPending || !g_RiskExplainShow)
        return GATE_NEXT;
    // Cleared as soon as it is looked at, also when the document is missing.
    g_RiskExplainPending = 0;
    g_RiskExplainShow = 0;

    const INT_PTR nResult =
        ShowFileNotice(ctx, kExplanationFile, kExplanationStyle, IDS_GATE_EXPLAIN_CAPTION);
    if (nResult == GATE_NOTICE_MISSING)
        return GATE_NEXT;
    if (nResult == GATE_NOTICE_NOT_SHOWN)
        return GATE_REFUSE;
    // "立即填写": the questionnaire instead.
    if (nResult == IDOK)
        return GateRedirect(ctx, kFundAssessment);

    // "以后填写" or closed: the default level, asked over the main window.
    if (GateBox(ctx.pGui, IDS_GATE_DEFAULT_LEVEL_ASK, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONINFORMATION,
                ctx.pPort->GetMainWnd()) != IDOK)
        return GATE_REFUSE;
    if (!RecordDefaultLevel(ctx.pPort))
        return GATE_OPEN;
    // Written before the server confirms the record.
    WriteUserFlag(ctx.pPort, UF_FUND_STATE, kDefaultLevelState);
    return GATE_REFUSE;
}

int GateStageSuitability(GateContext& ctx) {
    const int nMode = GetSdxControlMode(ctx.pPort, ctx.strFeatureId);
    if (nMode == 0 || nMode == SDX_MODE_ORDER)
        return GATE_OPEN;
    CString strPageId;
    strPageId.Format(SDX_PAGE_PREFIX "%s", ctx.strFeatureId.GetString());
    CString strToken;
    const int nResult =
        RunSdxCheck(ctx.pGui, ctx.pAddin, ctx.pPort, ctx.pPort->GetMainWnd(), "", "", "", FIELD_125_ALL,
                    SDX_CHECK_ACCOUNT, strPageId, g_FirmVariant, &strToken, "");
    return SdxStops(nResult) ? GATE_REFUSE : GATE_OPEN;
}
