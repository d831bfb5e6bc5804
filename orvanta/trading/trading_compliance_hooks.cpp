// Connects the order screens' compliance steps to the compliance subsystem when the module loads:
// the suitability check (control mode and check; results 1 and 3 stop the order) and the
// reading-confirmation dialog of the reading step. Tests that want a fake set their own hooks.
#include "host/protocol.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/sdx_check.h"
#include "orvanta/trading/trading_read_step.h"
#include "orvanta/trading/trading_sdx_step.h"

namespace {

int RunCheck(IKxGUIUtility* pGui, IAddin* pOwner, IAddinPort* pPort, HWND hWnd, LPCSTR pszProductCode,
             LPCSTR psz393, LPCSTR pszScreenMode, LPCSTR psz125, LPCSTR pszCheckList, LPCSTR pszPageId,
             LONG nFirmVariant, CString& strFlowToken, LPCSTR psz1227) {
    return RunSdxCheck(pGui, pOwner, pPort, hWnd, pszProductCode, psz393, pszScreenMode, psz125, pszCheckList,
                       pszPageId, static_cast<int>(nFirmVariant), &strFlowToken, psz1227);
}

BOOL Stops(int nResult) {
    return nResult == 1 || nResult == 3;
}

// The document is an address (the screens pass configured addresses only).
INT_PTR ReadConfirm(IAddin* pOwner, CWnd* pParent, const RECT& rcScreen, LPCSTR pszText, LPCSTR pszTitle,
                    int nMode) {
    CReadConfirmDlg dlg(pOwner, pParent);
    dlg.m_rcWindow = CRect(rcScreen);
    dlg.SetDocumentAddress(pszText);
    dlg.m_strCaption = pszTitle ? pszTitle : "";
    dlg.m_nMode = nMode;
    return dlg.DoModal();
}

bool InstallHooks() {
    static const TRADING_SDX_HOOK hook = {&GetSdxControlMode, &RunCheck, &Stops, FIELD_125_ALL};
    SetTradingSdxHook(&hook);
    SetTradingReadHook(&ReadConfirm);
    return true;
}

[[maybe_unused]] const bool g_bHooksInstalled = InstallHooks();

} // namespace
