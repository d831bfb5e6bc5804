// The hand-over from the plan list to the plan dialog: the runner installed gets what the list
// passes and its result comes back; without one nothing is shown and the result is IDCANCEL.
#include "orvanta/trading/plan_dialog_seam.h"

#include <gtest/gtest.h>

namespace {

PLAN_DIALOG_ARGS g_seen;
int g_calls = 0;

INT_PTR FakeDialog(const PLAN_DIALOG_ARGS& args) {
    g_seen = args;
    ++g_calls;
    return IDOK;
}

TEST(PlanDialogSeam, TheInstalledRunnerGetsTheArgumentsAndGivesItsResult) {
    PLAN_DIALOG_ARGS args;
    args.bModify = TRUE;
    args.bRedeem = TRUE;
    args.nFuncNo = 2174;
    SetPlanDialogRunner(nullptr);
    EXPECT_EQ(RunPlanDialog(args), IDCANCEL) << "without a runner";
    SetPlanDialogRunner(&FakeDialog);
    EXPECT_EQ(RunPlanDialog(args), IDOK);
    EXPECT_EQ(g_calls, 1);
    EXPECT_TRUE(g_seen.bModify);
    EXPECT_TRUE(g_seen.bRedeem);
    EXPECT_EQ(g_seen.nFuncNo, 2174);
    SetPlanDialogRunner(nullptr);
    EXPECT_EQ(RunPlanDialog(args), IDCANCEL);
    EXPECT_EQ(g_calls, 1);
}

} // namespace
