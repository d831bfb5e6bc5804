// The gate's trade-screen assessment check (3): before an order screen of the firm variant opens,
// the investor needs a valid fund risk assessment, a default level the server records, or has to
// pass the configured prompts. The screen lists and the prompts are data tables.
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/gate_stages.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/screen_utils.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxguiutility.h"

namespace {

const char kFundAssessment[] = "fund.JJCP";
const char kFundAssessmentEx[] = "JJCPEX";

// A firm variant that no row names.
constexpr LONG kAnyVariant = -1;
// Firm variant 14 checks every feature ID except the questionnaire itself.
constexpr LONG kVariantEveryScreen = 14;
constexpr LONG kVariantStatusQuery = 102;
constexpr LONG kVariantExpiredPrompt = 51;
constexpr LONG kVariantAssessAsk = 15;

constexpr LONG kStateNone = 0;
constexpr LONG kStateExpired = 3;
constexpr LONG kStateDefault = 4;

// The trade screens of each firm variant; kAnyVariant rows serve the variants without rows.
const struct {
    LONG nVariant;
    LPCSTR pszFeatureId;
} kTradeScreens[] = {
    {25, "fund.WT_JJRG"},          {25, "fund.WT_JJSG"},
    {25, "fund.WT_JJZH"},          {25, "fund.WT_JJSH"},
    {33, "fund.WT_JJRG"},          {33, "fund.WT_JJSG"},
    {33, "fund.WT_JJZH"},          {33, "fund.CX_JJZNDT"},
    {33, "financ.LCRG"},           {33, "financ.CYLC"},
    {51, "fund.WT_JJRG"},          {51, "fund.WT_JJSG"},
    {51, "fund.WT_JJZH"},          {51, "CX_FXXXCX"},
    {71, "fund.WT_JJRG"},          {71, "fund.WT_JJSG"},
    {71, "fund.WT_JJZH"},          {71, "fund.CX_JJZNDT"},
    {102, "fund.WT_JJRG"},         {102, "fund.WT_JJSG"},
    {102, "fund.WT_JJZH"},         {kAnyVariant, "fund.WT_JJRG"},
    {kAnyVariant, "fund.WT_JJSG"},
};

// The double ask of a not-assessed investor: the prompt (0: the configured text unchanged) and
// the second box; its OK accepts the default level.
const struct {
    LONG nVariant;
    UINT nPrompt;
    UINT nSecond;
} kDefaultLevelAsks[] = {
    {23, IDS_GATE_TRADE_SURVEY_ASK, IDS_GATE_TRADE_DEFAULT_SAFE},
    {71, 0, IDS_GATE_TRADE_NOT_DONE},
    {45, IDS_GATE_TRADE_CONTINUE_ASK, IDS_GATE_TRADE_DEFAULT_ZERO},
};

// What an answer to a prompt does.
enum PromptAction {
    PROMPT_ASSESS,    // redirect to "fund.JJCP"
    PROMPT_ASSESS_EX, // redirect to "JJCPEX"
    PROMPT_NEXT_RULE, // the rows after this one decide
    PROMPT_GO_ON,     // the rules of this step end; the check goes on
};

// The configured assessment prompt (RGSGCPTIP), rows in the order they are tried.
struct TradePrompt {
    LONG nVariant;       // kAnyVariant: every variant that reaches the row
    UINT nPrompt;        // set as the prompt
    BOOL bOnlyWhenEmpty; // set only when the prompt is empty
    UINT nFlags;
    LPCSTR pszExButton; // the extended box with this one button (variant 7); null: a plain box
    PromptAction onOk;
    PromptAction onOther;
};
const TradePrompt kTradePrompts[] = {
    {51, IDS_GATE_TRADE_ASSESS_NOW, FALSE, MB_ICONINFORMATION, nullptr, PROMPT_ASSESS, PROMPT_NEXT_RULE},
    {33, IDS_GATE_TRADE_ASSESS_NOW, FALSE, MB_ICONINFORMATION, nullptr, PROMPT_ASSESS, PROMPT_NEXT_RULE},
    {24, IDS_GATE_TRADE_ASSESS_NOW, FALSE, MB_ICONINFORMATION, nullptr, PROMPT_ASSESS, PROMPT_NEXT_RULE},
    {7, IDS_GATE_TRADE_ASSESS_OR_GO_ON, TRUE, MB_ICONINFORMATION, compliance_text::kGateStartAssessment,
     PROMPT_ASSESS_EX, PROMPT_ASSESS_EX},
    {39, IDS_GATE_TRADE_ASSESS_OR_GO_ON, TRUE, MB_OKCANCEL | MB_ICONINFORMATION, nullptr, PROMPT_ASSESS,
     PROMPT_GO_ON},
    {22, IDS_GATE_TRADE_ASSESS_OR_GO_ON, TRUE, MB_OKCANCEL | MB_ICONINFORMATION, nullptr, PROMPT_ASSESS,
     PROMPT_GO_ON},
    {kAnyVariant, IDS_GATE_TRADE_ASSESS_OR_GO_ON, FALSE, MB_OKCANCEL | MB_ICONINFORMATION, nullptr,
     PROMPT_ASSESS, PROMPT_GO_ON},
};
// Firm variant 15's own ask after the configured prompt.
const TradePrompt kAssessAsk = {kVariantAssessAsk,
                                IDS_GATE_TRADE_ASSESS_ASK,
                                FALSE,
                                MB_OKCANCEL | MB_ICONINFORMATION,
                                nullptr,
                                PROMPT_ASSESS,
                                PROMPT_GO_ON};

BOOL IsTradeScreen(const GateContext& ctx, LONG nVariant) {
    if (nVariant == kVariantEveryScreen)
        return !ctx.IsFeature(kFundAssessment);
    BOOL bHasRows = FALSE;
    for (const auto& row : kTradeScreens)
        bHasRows = bHasRows || row.nVariant == nVariant;
    const LONG nList = bHasRows ? nVariant : kAnyVariant;
    for (const auto& row : kTradeScreens)
        if (row.nVariant == nList && ctx.IsFeature(row.pszFeatureId))
            return TRUE;
    return FALSE;
}

void SetPrompt(UINT nPrompt) {
    FormatBounded(g_JJCPTipInfo, sizeof(g_JJCPTipInfo), "%s", GetString(nullptr, nPrompt));
}

int PromptBox(GateContext& ctx, LPCSTR pszText, UINT nFlags, LPCSTR pszButtons = nullptr) {
    if (!ctx.pGui) {
        DebugTrace("feature gate(%s): no GUI module for a prompt\n", ctx.strFeatureId.GetString());
        return IDCANCEL;
    }
    return ctx.pGui->MessageBox(pszText, GetString(nullptr, IDS_CAPTION_TIP), nFlags, ctx.hParent,
                                pszButtons);
}

// One prompt row: GATE_NEXT with *pAction telling how the rules go on, or the gate's end.
int RunPrompt(GateContext& ctx, const TradePrompt& row, PromptAction* pAction) {
    if (!row.bOnlyWhenEmpty || !g_JJCPTipInfo[0])
        SetPrompt(row.nPrompt);
    int nAnswer = IDCANCEL;
    if (row.pszExButton) {
        if (ctx.pGui)
            nAnswer = ctx.pGui->MessageBoxEx(g_JJCPTipInfo, GetString(nullptr, IDS_CAPTION_TIP), row.nFlags,
                                             ctx.hParent, 1, row.pszExButton);
    } else {
        nAnswer = PromptBox(ctx, g_JJCPTipInfo, row.nFlags);
    }
    const PromptAction action = nAnswer == IDOK ? row.onOk : row.onOther;
    *pAction = action;
    if (action == PROMPT_ASSESS)
        return GateRedirect(ctx, kFundAssessment);
    if (action == PROMPT_ASSESS_EX)
        return GateRedirect(ctx, kFundAssessmentEx);
    return GATE_NEXT;
}

// Step 5: the investor has no assessment.
int NotAssessed(GateContext& ctx, LONG nVariant) {
    for (const auto& ask : kDefaultLevelAsks) {
        if (ask.nVariant != nVariant)
            continue;
        if (ask.nPrompt)
            SetPrompt(ask.nPrompt);
        if (PromptBox(ctx, g_JJCPTipInfo, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK)
            return GateRedirect(ctx, kFundAssessment);
        if (GateBox(ctx.pGui, ask.nSecond, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONINFORMATION, ctx.hParent) !=
            IDOK)
            return GATE_REFUSE;
        const DefaultLevelResult result = AcceptDefaultRiskLevel(ctx.pPort, ctx.pGui, ctx.hParent);
        if (result == DEFAULT_LEVEL_UNAVAILABLE)
            return GATE_OPEN;
        if (result == DEFAULT_LEVEL_REFUSED)
            return GATE_REFUSE;
        break;
    }
    if (g_RGSGCPTIP) {
        for (const TradePrompt& row : kTradePrompts) {
            if (row.nVariant != nVariant && row.nVariant != kAnyVariant)
                continue;
            PromptAction action = PROMPT_GO_ON;
            const int nResult = RunPrompt(ctx, row, &action);
            if (nResult != GATE_NEXT)
                return nResult;
            if (action == PROMPT_GO_ON)
                break;
        }
    }
    if (nVariant == kVariantAssessAsk) {
        PromptAction action = PROMPT_GO_ON;
        return RunPrompt(ctx, kAssessAsk, &action);
    }
    return GATE_NEXT;
}

// Step 7: firm variant 14's configured prompts.
int PromptsOfVariant14(GateContext& ctx, const RiskFlags& flags) {
    if (flags.nCompleted != 0)
        return GATE_NEXT;
    if (flags.nState == kStateExpired || flags.nState == kStateNone) {
        if (PromptBox(ctx, g_JJCPYJGQ, MB_ICONINFORMATION) == IDOK)
            return GateRedirect(ctx, kFundAssessment);
    } else if (flags.nState == kStateDefault) {
        if (PromptBox(ctx, g_JJCPJJGQ, MB_OKCANCEL | MB_ICONINFORMATION,
                      compliance_text::kGateAssessNowOrLater) == IDOK)
            return GateRedirect(ctx, kFundAssessment);
    }
    return GATE_NEXT;
}

} // namespace

int GateStageTradeScreenCheck(GateContext& ctx) {
    const LONG nVariant = g_FirmVariant;
    if (!IsTradeScreen(ctx, nVariant))
        return GATE_NEXT;
    if (nVariant == kVariantStatusQuery && !QueryRiskStatus(ctx.pPort))
        return GATE_REFUSE;
    {
        CKxClientPtr client(ctx.pPort->GetClient());
        if (!client.IsValid())
            return GATE_REFUSE;
    }
    RiskFlags flags = {};
    ReadFundRiskFlags(ctx.pPort, &flags);

    if (g_JJCP || g_buse) {
        if (nVariant == kVariantStatusQuery) {
            if (flags.nCompleted == 0 && flags.nState == kStateNone)
                return GateRedirect(ctx, kFundAssessment);
            if (flags.nState == kStateExpired || flags.nState == kStateDefault) {
                GateBox(ctx.pGui,
                        flags.nState == kStateExpired ? IDS_GATE_JJ_EXPIRED_ASK
                                                      : IDS_GATE_JJ_DEFAULT_AGGRESSIVE,
                        IDS_CAPTION_TIP, MB_ICONINFORMATION, ctx.hParent);
                return GATE_OPEN;
            }
        }
        if (flags.nCompleted == 0 && flags.nState == kStateNone) {
            const int nResult = NotAssessed(ctx, nVariant);
            if (nResult != GATE_NEXT)
                return nResult;
        }
        if (nVariant == kVariantExpiredPrompt && flags.nCompleted == 0 && flags.nState == kStateExpired &&
            GateBox(ctx.pGui, IDS_OWN_LEVEL_EXPIRED, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONINFORMATION,
                    ctx.hParent) == IDOK) {
            ctx.pPort->OpenFeature(kFundAssessment, 0);
            return GATE_REFUSE;
        }
    }
    if (nVariant == kVariantEveryScreen)
        return PromptsOfVariant14(ctx, flags);
    return GATE_NEXT;
}
