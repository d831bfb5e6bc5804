// The reading step of an order.
#include "orvanta/trading/trading_read_step.h"

#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "mfc/afxwin.h"
#include "mfc/cwnd.h"
#include "mfc/module_state.h"
#include "win/window.h"

#include <memory>

namespace {

// The reading-confirmation dialog over the view, with the document in the form the caller named.
INT_PTR RunReadConfirmDialog(IAddin* pOwner, CWnd* pParent, const RECT& rcScreen, TradingReadForm form,
                             LPCSTR pszDocument, LPCSTR pszTitle, int nMode) {
    // The dialog is built from the module's own resources and window map.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    auto pDlg = std::make_unique<CReadConfirmDlg>(pOwner, pParent);
    // Only TRADING_READ_TEXT takes the text branch. Any other value of form falls to
    // SetDocumentAddress, so a new form needs its own branch here or its document will be opened
    // as an address.
    if (form == TRADING_READ_TEXT)
        pDlg->SetDocumentText(pszDocument);
    else
        pDlg->SetDocumentAddress(pszDocument);
    // The window rectangle, caption and mode have to be set before DoModal, which returns only
    // after the dialog has ended.
    pDlg->m_rcWindow = CRect(rcScreen);
    pDlg->m_strCaption = pszTitle;
    pDlg->m_nMode = nMode;
    return pDlg->DoModal();
}

// Null stands for the real dialog. RunTradingReadStep looks at this pointer on each call, so a
// hook set or removed counts from the next step on.
PFN_TRADING_READ_CONFIRM g_pfnReadConfirm = nullptr;

} // namespace

void SetTradingReadHook(PFN_TRADING_READ_CONFIRM pfn) {
    g_pfnReadConfirm = pfn;
}

BOOL RunTradingReadStep(IAddin* pOwner, IAddinPort* pPort, TradingReadForm form, LPCSTR pszDocument,
                        LPCSTR pszTitle, int nMode) {
    if (!pPort)
        return FALSE;
    RECT rc = {};
    pPort->GetViewRect(&rc);
    HWND hMain = pPort->GetMainWnd();
    // A handle that is not null may still belong to a window already destroyed, hence the IsWindow
    // test before the handle is used as owner.
    if (!hMain || !IsWindow(hMain)) {
        DebugTrace("reading step: no owner window; declined\n");
        return FALSE;
    }
    CWnd* pParent = CWnd::FromHandle(hMain);
    if (!pParent) {
        DebugTrace("reading step: the owner window has no window object; declined\n");
        return FALSE;
    }
    // ClientToScreen takes one point, so the two corners are converted separately. With the client
    // origin at (100, 50) on the screen, a view of {10, 20, 410, 320} becomes {110, 70, 510, 370}.
    POINT topLeft = {rc.left, rc.top};
    POINT bottomRight = {rc.right, rc.bottom};
    ClientToScreen(hMain, &topLeft);
    ClientToScreen(hMain, &bottomRight);
    RECT screen = {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    PFN_TRADING_READ_CONFIRM pfnRun = g_pfnReadConfirm ? g_pfnReadConfirm : &RunReadConfirmDialog;
    // Null texts become "" so that the hook and the dialog get a valid pointer in either case.
    // Comparing with IDOK turns every other result, including the -1 of a dialog that failed to
    // open, into FALSE.
    return pfnRun(pOwner, pParent, screen, form, pszDocument ? pszDocument : "", pszTitle ? pszTitle : "",
                  nMode) == IDOK;
}
