// The suitability step of an order.
#include "orvanta/trading/trading_sdx_step.h"

#include "orvanta/compliance/sdx_check.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/trading_literals.h"

#include "host/protocol.h"

namespace {

// RunSdxCheck with the hook's argument types.
int RunRealCheck(IKxGUIUtility* pGui, IAddin* pOwner, IAddinPort* pPort, HWND hWnd, LPCSTR pszProductCode,
                 LPCSTR psz393, LPCSTR pszScreenMode, LPCSTR psz125, LPCSTR pszCheckList, LPCSTR pszPageId,
                 LONG nFirmVariant, CString& strFlowToken, LPCSTR psz1227) {
    // The reference to the token is passed as a pointer to the same string, so a token written by
    // RunSdxCheck reaches the caller's variable directly.
    return RunSdxCheck(pGui, pOwner, pPort, hWnd, pszProductCode, psz393, pszScreenMode, psz125, pszCheckList,
                       pszPageId, static_cast<int>(nFirmVariant), &strFlowToken, psz1227);
}

// The initialisers are positional: their order must stay that of the members of TRADING_SDX_HOOK.
const TRADING_SDX_HOOK kRealCheck = {&GetSdxControlMode, &RunRealCheck, &SdxStops, FIELD_125_ALL};

TRADING_SDX_HOOK g_hook = kRealCheck;

// Tests all four parts before the step uses one of them, so that no null function pointer is
// called and no null field text is handed to the check.
bool HookComplete() {
    return g_hook.pfnGetControlMode && g_hook.pfnRunCheck && g_hook.pfnStops && g_hook.pszField125;
}

} // namespace

void SetTradingSdxHook(const TRADING_SDX_HOOK* pHook) {
    g_hook = pHook ? *pHook : kRealCheck;
}
SdxStepResult RunTradingSdxStep(const SDX_ORDER_CHECK& check, CString& strFlowToken) {
    // Emptied before the first return, so a token left in the caller's string by an earlier order
    // cannot go out with this one.
    strFlowToken.Empty();
    if (!HookComplete()) {
        DebugTrace("suitability step: the check is incomplete; the order of %s is refused\n",
                   static_cast<LPCSTR>(check.strFeatureId));
        return SDX_STEP_STOP;
    }
    int mode = g_hook.pfnGetControlMode(check.pPort, check.strFeatureId);
    // Just these two values skip the check; any other mode, a negative one included, runs it.
    if (mode == 0 || mode == 1)
        return SDX_STEP_GO_ON;
    CString pageId;
    // The page feature replaces the feature only in the page ID; the control mode above was still
    // looked up with strFeatureId. With strFeatureId "A" the page is "PC.A", and with
    // strPageFeatureId "B" as well it is "PC.B". The casts are needed because Format takes plain
    // string pointers as variable arguments.
    pageId.Format(
        trading_text::kSdxPageIdFormat,
        static_cast<LPCSTR>(check.strPageFeatureId.IsEmpty() ? check.strFeatureId : check.strPageFeatureId));
    // The check works on a local token that is copied out only when the order goes on, so a
    // stopped order leaves the caller with an empty token even if the check wrote one.
    CString token;
    int result =
        g_hook.pfnRunCheck(check.pGui, check.pOwner, check.pPort, check.hWnd, check.strProductCode,
                           check.str393, check.strScreenMode, g_hook.pszField125,
                           trading_text::kProductCheckList, pageId, check.nFirmVariant, token, check.str1227);
    if (g_hook.pfnStops(result)) {
        DebugTrace("suitability step: result %d stops the order of %s\n", result,
                   static_cast<LPCSTR>(check.strFeatureId));
        return SDX_STEP_STOP;
    }
    strFlowToken = token;
    return SDX_STEP_GO_ON;
}
