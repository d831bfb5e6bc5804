// The reading step of an order.
#include "orvanta/trading/trading_read_step.h"

#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "mfc/cwnd.h"
#include "win/window.h"

namespace {

PFN_TRADING_READ_CONFIRM g_pfnReadConfirm = nullptr;

} // namespace

void SetTradingReadHook(PFN_TRADING_READ_CONFIRM pfn) {
    g_pfnReadConfirm = pfn;
}

BOOL RunTradingReadStep(IAddin* pOwner, IAddinPort* pPort, LPCSTR pszText, LPCSTR pszTitle, int nMode) {
    if (!pPort)
        return FALSE;
    RECT rc = {};
    pPort->GetViewRect(&rc);
    HWND hMain = pPort->GetMainWnd();
    if (!hMain || !IsWindow(hMain)) {
        DebugTrace("reading step: no owner window; declined\n");
        return FALSE;
    }
    CWnd* pParent = CWnd::FromHandle(hMain);
    if (!pParent) {
        DebugTrace("reading step: the owner window has no window object; declined\n");
        return FALSE;
    }
    if (!g_pfnReadConfirm) {
        DebugTrace("reading step: the reading-confirmation dialog is not available; declined\n");
        return FALSE;
    }
    POINT topLeft = {rc.left, rc.top};
    POINT bottomRight = {rc.right, rc.bottom};
    ClientToScreen(hMain, &topLeft);
    ClientToScreen(hMain, &bottomRight);
    RECT screen = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    return g_pfnReadConfirm(pOwner, pParent, screen, pszText ? pszText : "", pszTitle ? pszTitle : "",
                            nMode) == IDOK;
}
