// The plan dialog's runner.
#include "orvanta/trading/plan_dialog_seam.h"

#include "orvanta/support/verify.h"

namespace {

// Keeps one runner pointer, null until SetPlanDialogRunner installs one; RunPlanDialog hands
// arguments and result straight through, or answers IDCANCEL, on which the list sends no new
// query.
PFN_RUN_PLAN_DIALOG g_pfnRunPlanDialog = nullptr;

} // namespace

void SetPlanDialogRunner(PFN_RUN_PLAN_DIALOG pfn) {
    g_pfnRunPlanDialog = pfn;
}

INT_PTR RunPlanDialog(const PLAN_DIALOG_ARGS& args) {
    if (!g_pfnRunPlanDialog) {
        DebugTrace("plan list: no plan dialog for function %ld (modify %d, redemption %d)\n", args.nFuncNo,
                   static_cast<int>(args.bModify), static_cast<int>(args.bRedeem));
        return IDCANCEL;
    }
    return g_pfnRunPlanDialog(args);
}
