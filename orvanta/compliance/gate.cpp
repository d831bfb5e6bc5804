// The frame of the feature-open gate and its table of stages.
#include "orvanta/compliance/gate.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/gate_stages.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ifeature.h"

namespace {

// The order of the stages. The stages 1-3 and 5-8 are filled in place by their own files.
const GATE_STAGE kStages[] = {
    {1, &GateStageAccountOpening, "account opening"},
    {2, &GateStageInvestorPageAddress, "investor's assessment address"},
    {3, &GateStageTradeScreenCheck, "trade-screen assessment check"},
    {4, &GateStageFixedInvestAssessment, "fixed-investment assessment check"},
    {5, &GateStageFundAssessment, "fund assessment entry"},
    {6, &GateStageWealthAssessment, "wealth-product assessment page"},
    {7, &GateStageSecondBoardAssessment, "second-board assessment"},
    {8, &GateStageStockAssessment, "stock assessment notice"},
    {9, &GateStageFixedInvestPage, "fixed-investment page"},
    {10, &GateStageFixedInvestNotice, "fixed-investment risk notice"},
    {11, &GateStageFixedInvestAgreement, "fixed-investment agreements"},
    {12, &GateStageEContract, "e-contract checks"},
    {13, &GateStageAssessmentExplanation, "assessment explanation"},
    {14, &GateStageSuitability, "suitability check"},
};

// The title text handed to the host: at most this many bytes, whole characters.
constexpr int kTitleWordMax = 79;

// 1 while a gate pass runs: the host carries out queued opens after the gate returns, so a pass
// that starts inside another one is a fault of the caller; it is refused with a trace line.
int g_nGateDepth = 0;

struct GateDepth {
    GateDepth() { ++g_nGateDepth; }
    ~GateDepth() { --g_nGateDepth; }
};

// The title as the host gets it: at most kTitleWordMax bytes of whole characters; a lead byte
// without its second byte at the end is left out.
CString TitleText(LPCSTR pszTitle) {
    CString strTitle = CutWholeChars(pszTitle, kTitleWordMax);
    const int nLength = strTitle.GetLength();
    int i = 0;
    while (i < nLength) {
        const unsigned char c = static_cast<unsigned char>(strTitle[i]);
        const int nChar = (c >= 0x81 && c <= 0xFE) ? 2 : 1;
        if (i + nChar > nLength)
            return strTitle.Left(i);
        i += nChar;
    }
    return strTitle;
}

} // namespace

BOOL GateContext::IsFeature(LPCSTR pszId) const {
    return pszId && strFeatureId.CompareNoCase(pszId) == 0;
}

const GATE_STAGE* GetGateStages(int* pCount) {
    if (pCount)
        *pCount = static_cast<int>(sizeof(kStages) / sizeof(kStages[0]));
    return kStages;
}

int RunFeatureGate(IAddin* pAddin, IAddinPort* pPort, IKxGUIUtility* pGui, IFeatureEntry* pEntry,
                   HWND hParent) {
    if (!pEntry) {
        DebugTrace("feature gate: no entry to check\n");
        return 1;
    }
    // Handler entries pass without any check.
    if (pEntry->GetType() != GATE_CHECKED_ENTRY_TYPE)
        return 1;

    GateContext ctx;
    ctx.pAddin = pAddin;
    ctx.pPort = pPort;
    ctx.pGui = pGui;
    ctx.hParent = hParent;
    LPCSTR pszName = pEntry->GetName();
    ctx.strFeatureId = pszName ? pszName : "";

    g_TZFXCPInProgress = ctx.IsFeature(GATE_STOCK_ASSESSMENT_ID) ? 1 : 0;

    if (!pPort) {
        DebugTrace("feature gate(%s): no host port; nothing to check against\n",
                   ctx.strFeatureId.GetString());
        return 1;
    }
    if (g_nGateDepth > 0) {
        DebugTrace("feature gate(%s): asked while another check runs; refused\n",
                   ctx.strFeatureId.GetString());
        return 0;
    }
    GateDepth depth;

    const CString strTitle = TitleText(g_TitleWord);
    if (!strTitle.IsEmpty())
        pPort->Op116(strTitle, 1);

    LPCSTR pszHome = pPort->GetHomeDir();
    ctx.strHomeDir = pszHome ? pszHome : "";

    for (const GATE_STAGE& stage : kStages) {
        const int nResult = stage.pfnStage(ctx);
        if (nResult == GATE_NEXT)
            continue;
        if (nResult == GATE_REFUSE)
            DebugTrace("feature gate(%s): refused at stage %d (%s)\n", ctx.strFeatureId.GetString(),
                       stage.nOrder, stage.pszName);
        return nResult == GATE_REFUSE ? 0 : 1;
    }
    return 1;
}
