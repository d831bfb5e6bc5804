// The start of an order screen's submission.
#include "orvanta/trading/order_submit.h"

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/trading/order_guard.h"
#include "orvanta/trading/query_only_guard.h"

// The query-only check comes before Begin, so a refusal leaves the guard unset; UpdateData runs
// last, so a refused second press leaves the screen's members alone.
BOOL BeginOrderSubmit(CFeatureDlg& screen, COrderGuard& guard) {
    if (RefuseInQueryOnlyMode(screen.GetGuiUtility(), screen.GetSafeHwnd()))
        return FALSE;
    if (!guard.Begin())
        return FALSE;
    screen.UpdateData(TRUE);
    return TRUE;
}
