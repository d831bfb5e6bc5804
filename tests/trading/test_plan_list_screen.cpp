// The fixed-investment plan list: its three modes, the buttons per firm variant and configuration,
// the date range, the kept answer shown at opening, the plan query and its answers.
#include "plan_list_fixture.h"

#include "win/debug_output.h"

#include <gtest/gtest.h>

namespace plantest {
namespace {

using hostsim::Text;

// One mode per case. func serves three times: as the function OpenWith answers, as the number the
// request is counted under, and as the tag the request must carry.
struct ModeCase {
    const char* name;
    const char* feature;
    int func;
    const char* cache;
    const char* title;
};

class PlanListModes : public PlanListTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(PlanListModes, ActivationQueriesTheModesPlansAndKeepsTheAcceptedAnswer) {
    const ModeCase& c = GetParam();
    Load();
    ASSERT_NE(OpenWith(c.feature, c.func, FundRows(3)), nullptr);
    // Opening alone must send exactly one query, since nothing is clicked before this point. It is
    // an ASSERT because the lines below read that request.
    ASSERT_EQ(CountOf(c.func), 1u);
    // Date row hidden: the creation day is both ends.
    EXPECT_EQ(LastRequest(c.func).fields,
              (std::vector<hostsim::FieldValue>{Text(132, "-1"), Text(113, "-1"), Text(126, kToday),
                                                Text(127, kToday)}));
    EXPECT_EQ(LastRequest(c.func).tag, c.func);
    EXPECT_EQ(TextOf(kCount), "共3条");
    // The list may get several style values while the screen opens, so only the last one has to be
    // the mode's title. The ASSERT keeps back() off an empty vector.
    const std::vector<hostsim::ListCommand> titles = ListCommands(TLM_SETSTYLEVALUE);
    ASSERT_FALSE(titles.empty());
    EXPECT_EQ(titles.back().wText, c.title);
    // The cache record holds reads as well as writes, so a call counts only when put is set and
    // the name is the mode's own. Its place among the other calls is not checked.
    bool stored = false;
    for (const hostsim::CacheCall& call : Records().cache)
        stored = stored || (call.put && call.name == c.cache);
    EXPECT_TRUE(stored);
    // The wealth mode hides the apply button unless JJZNDTEX is set, so a hidden button passes
    // here whatever its enabled state. Where it is shown, it must be usable again once the answer
    // is in.
    EXPECT_TRUE(IsEnabled(kApply) || !IsShown(kApply));
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_FALSE(Host().IsBusy());
}

// The lambda turns name into the test's suffix, so names must be unique and made of letters,
// digits or underscores. Fund and Wealth expect the same title and are told apart by function
// number and cache name.
INSTANTIATE_TEST_SUITE_P(
    Modes, PlanListModes,
    ::testing::Values(ModeCase{"Fund", "fund.CX_JJZNDT", 2160, "DTSZCX", "申购查询"},
                      ModeCase{"Redemption", "fund.CX_JJZNDTSH", 2174, "SHSZCX", "赎回查询"},
                      ModeCase{"Wealth", "financ.DQDECXEX", 2212, "LCCPSZCX", "申购查询"}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// In ex, qx and xg an empty string means the key is not written at all, which differs from writing
// "0": Standard leaves qx empty and keeps the revoke button, RevokeOff writes "0" and loses it.
struct ButtonCase {
    const char* name;
    int variant;
    const char* ex; // WTFUNC/JJZNDTEX
    const char* qx; // WTFUNC/JJZNDTQX
    const char* xg; // WTCONTROL/JJZNDTXG
    const char* feature;
    const char* apply;  // the apply button's text, "" when hidden
    const char* modify; // the modify button's text, "" when hidden
    bool revoke;        // the revoke button shows
    bool checks;        // check-all and clear-all show
    // The top row from the right: IDs in the order of their right edges, right to left.
    std::vector<int> row;
};

class PlanListButtons : public PlanListTest, public ::testing::WithParamInterface<ButtonCase> {
protected:
    // The edge is in screen coordinates. That is enough for comparing controls of one window with
    // each other, but not for measuring against the client area.
    int Right(int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        return rc.right;
    }
};

TEST_P(PlanListButtons, TextsVisibilityAndTheRowFromTheRight) {
    const ButtonCase& c = GetParam();
    // Variant and keys are set before Load and the opening, so the screen is built with the case's
    // configuration already in place.
    Variant(c.variant);
    if (*c.ex)
        Key("WTFUNC", "JJZNDTEX", c.ex);
    if (*c.qx)
        Key("WTFUNC", "JJZNDTQX", c.qx);
    if (*c.xg)
        Key("WTCONTROL", "JJZNDTXG", c.xg);
    Load();
    ASSERT_NE(OpenWith(c.feature, 2160, FundRows(1)), nullptr);
    EXPECT_EQ(IsShown(kApply), *c.apply != 0);
    // The text is compared only for a shown button, because "" in the case stands for hidden and
    // not for an empty caption.
    if (*c.apply) {
        EXPECT_EQ(TextOf(kApply), c.apply);
    }
    EXPECT_EQ(IsShown(kModify), *c.modify != 0);
    if (*c.modify) {
        EXPECT_EQ(TextOf(kModify), c.modify);
    }
    EXPECT_EQ(IsShown(kRevoke), c.revoke);
    // Checked in every case, so the text must be there even where the button is hidden, as in
    // RevokeOff and Variant39.
    EXPECT_EQ(TextOf(kRevoke), "解约");
    EXPECT_EQ(IsShown(kSelectAll), c.checks);
    EXPECT_EQ(IsShown(kSelectNone), c.checks);
    // Comparing neighbours is enough to order the whole row. The comparison is strict, so two
    // controls sharing a right edge fail. Hidden buttons are left out of row, so a gap in the set
    // must not upset the order of the rest.
    for (size_t k = 1; k < c.row.size(); ++k)
        EXPECT_GT(Right(c.row[k - 1]), Right(c.row[k])) << c.row[k - 1] << " right of " << c.row[k];
    RECT client{};
    ::GetClientRect(Window(), &client);
    RECT first{};
    ::GetWindowRect(Item(c.row[0]), &first);
    // The window rectangle is in screen coordinates and the margins are measured in the client
    // area, hence the conversion. With a client area 600 wide, the right edge of the first control
    // must land at 597.
    POINT pt{first.right, first.top};
    ::ScreenToClient(Window(), &pt);
    EXPECT_EQ(pt.x, client.right - 3);
    EXPECT_EQ(pt.y, 4);
}

// Some results come from the variant and not from a key: 32 gives the extended apply text with ex
// empty, and 36, 39 and 54 drop check-all and clear-all. 39 and 54 share their long texts but
// differ in the revoke button. In WealthWithoutExtended, JJZNDTXG "1" brings no modify button.
INSTANTIATE_TEST_SUITE_P(
    Variants, PlanListButtons,
    ::testing::Values(
        ButtonCase{"Standard",
                   0,
                   "",
                   "",
                   "",
                   "fund.CX_JJZNDT",
                   "签约",
                   "",
                   true,
                   true,
                   {kExport, kRefresh, kSelectNone, kSelectAll, kRevoke, kApply, kCount}},
        ButtonCase{"StandardWithModify",
                   0,
                   "",
                   "",
                   "1",
                   "fund.CX_JJZNDT",
                   "签约",
                   "修改",
                   true,
                   true,
                   {kExport, kRefresh, kSelectNone, kSelectAll, kRevoke, kModify, kApply, kCount}},
        ButtonCase{"RevokeOff",
                   0,
                   "",
                   "0",
                   "",
                   "fund.CX_JJZNDT",
                   "签约",
                   "",
                   false,
                   true,
                   {kExport, kRefresh, kSelectNone, kSelectAll, kApply, kCount}},
        ButtonCase{"Extended",
                   0,
                   "1",
                   "",
                   "",
                   "fund.CX_JJZNDT",
                   "修改",
                   "",
                   true,
                   true,
                   {kExport, kRefresh, kSelectNone, kSelectAll, kRevoke, kApply, kCount}},
        ButtonCase{"Variant1ChangeText",
                   1,
                   "",
                   "",
                   "1",
                   "fund.CX_JJZNDT",
                   "签约",
                   "变更",
                   true,
                   true,
                   {kExport, kRefresh, kSelectNone, kSelectAll, kRevoke, kModify, kApply, kCount}},
        ButtonCase{"Variant36",
                   36,
                   "",
                   "",
                   "",
                   "fund.CX_JJZNDT",
                   "签约",
                   "",
                   true,
                   false,
                   {kExport, kRefresh, kRevoke, kApply, kCount}},
        ButtonCase{"Variant39",
                   39,
                   "",
                   "",
                   "1",
                   "fund.CX_JJZNDT",
                   "定期定额业务申请",
                   "定期定额业务变更",
                   false,
                   false,
                   {kExport, kRefresh, kModify, kApply, kCount}},
        ButtonCase{"Variant54",
                   54,
                   "",
                   "",
                   "1",
                   "fund.CX_JJZNDT",
                   "定期定额业务申请",
                   "定期定额业务变更",
                   true,
                   false,
                   {kExport, kRefresh, kRevoke, kModify, kApply, kCount}},
        ButtonCase{"Variant32Extended",
                   32,
                   "",
                   "",
                   "",
                   "fund.CX_JJZNDT",
                   "修改",
                   "",
                   true,
                   true,
                   {kExport, kRefresh, kSelectNone, kSelectAll, kRevoke, kApply, kCount}},
        ButtonCase{"WealthWithoutExtended",
                   0,
                   "",
                   "",
                   "1",
                   "financ.DQDECXEX",
                   "",
                   "",
                   true,
                   true,
                   {kExport, kRefresh, kSelectNone, kSelectAll, kRevoke}},
        ButtonCase{"WealthExtended",
                   0,
                   "1",
                   "",
                   "",
                   "financ.DQDECXEX",
                   "修改",
                   "",
                   true,
                   true,
                   {kExport, kRefresh, kSelectNone, kSelectAll, kRevoke, kApply, kCount}}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

TEST_F(PlanListTest, Variant39ButtonsAreTwiceTheirTemplateWidth) {
    Variant(39);
    // Without this key the modify button would not be part of the row, and its width is measured
    // below.
    Key("WTCONTROL", "JJZNDTXG", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, {}), nullptr);
    RECT apply{};
    RECT refresh{};
    ::GetWindowRect(Item(kApply), &apply);
    ::GetWindowRect(Item(kRefresh), &refresh);
    // The refresh button serves as the measure of a single width, so this holds only while the
    // template gives apply, modify and refresh the same width.
    EXPECT_EQ(apply.right - apply.left, 2 * (refresh.right - refresh.left));
    RECT modify{};
    ::GetWindowRect(Item(kModify), &modify);
    EXPECT_EQ(modify.right - modify.left, apply.right - apply.left);
}

TEST_F(PlanListTest, TheDateRowStartsThirtyDaysBackAndVariant36AddsTheMarket) {
    Variant(36);
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    for (int id : {kBegin, kEnd, kBeginLabel, kEndLabel})
        EXPECT_TRUE(IsShown(id)) << id;
    // The begin is a literal while the end is kToday, so moving kToday means changing the literal
    // too: thirty days on from 20251206 is 20260105. The vectors are compared in order, so field
    // 125 must come last.
    EXPECT_EQ(LastRequest(2160).fields,
              (std::vector<hostsim::FieldValue>{Text(132, "-1"), Text(113, "-1"), Text(126, "20251206"),
                                                Text(127, kToday), Text(125, "0")}));
}

TEST_F(PlanListTest, AnEndBeforeTheBeginIsRefusedAndTheSameDayPasses) {
    // Shows the date row. With neither this key nor a variant set, the first test gets kToday at
    // both ends, and there would be no range to refuse.
    Key("WTCONTROL", "DTSHOWRQ", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    ASSERT_EQ(CountOf(2160), 1u);
    // The same value is used twice: first it puts the end before the begin the screen opened with,
    // later it moves the begin onto that day.
    SYSTEMTIME st{};
    st.wYear = 2025;
    st.wMonth = 11;
    st.wDay = 1;
    ::SendMessageA(Item(kEnd), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    // The reply is set up before the click, because the box comes up while the click is being
    // handled.
    ExpectBox("日期输入不合法", Ok());
    Click(kRefresh);
    EXPECT_EQ(CountOf(2160), 1u) << "nothing sent";
    EXPECT_EQ(Boxes().back().caption, "信息提示");
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONINFORMATION));
    // A refusal must leave the screen as usable as before, or the second click below could not
    // send anything.
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_FALSE(Host().IsBusy());
    // The begin on the end's day.
    ::SendMessageA(Item(kBegin), DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
    // Both ends are now 20251101, so only an end strictly earlier than the begin may be refused.
    Click(kRefresh);
    ASSERT_EQ(CountOf(2160), 2u);
    EXPECT_EQ(LastRequest(2160).Get(126), "20251101");
    EXPECT_EQ(LastRequest(2160).Get(127), "20251101");
}

TEST_F(PlanListTest, TheKeptAnswerShowsAtOpeningBeforeTheNewOne) {
    Load();
    // Four kept rows against two new ones, so each count below tells which answer is on the
    // screen.
    PutNamed("DTSZCX", 2160, FundRows(4));
    // Answers are held before the opening because the query goes out during it. Otherwise the two
    // new rows could replace the four before they are checked.
    HoldAnswers();
    Server().On(2160, hostsim::RowsReply(FundRows(2)));
    ASSERT_NE(Open("fund.CX_JJZNDT"), nullptr);
    EXPECT_EQ(TextOf(kCount), "共4条");
    EXPECT_EQ(List(kListId)->RowCount(), 4);
    EXPECT_FALSE(IsEnabled(kApply)) << "the query waits";
    ReleaseAnswers();
    EXPECT_EQ(TextOf(kCount), "共2条");
    EXPECT_EQ(List(kListId)->RowCount(), 2);
    EXPECT_TRUE(IsEnabled(kApply));
}

TEST_F(PlanListTest, ARefusedQueryShowsNoBoxAndKeepsTheOldAnswer) {
    Load();
    // One row is kept beforehand, so a count of zero proves that the refused answer took its place
    // on the screen.
    PutNamed("SHSZCX", 2174, {RedeemRow(0)});
    Server().On(2174, hostsim::ErrorReply(1, -5, "查询失败"));
    ASSERT_NE(Open("fund.CX_JJZNDTSH"), nullptr);
    // The list shows the refused answer and counts its rows.
    EXPECT_EQ(TextOf(kCount), "共0条");
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(IsEnabled(kRefresh));
    // PutNamed is recorded as a put as well, so a total of one means the refused answer was not
    // stored over the kept row.
    int puts = 0;
    for (const hostsim::CacheCall& call : Records().cache)
        puts += call.put ? 1 : 0;
    EXPECT_EQ(puts, 1) << "only the test's own";
}

TEST_F(PlanListTest, RefreshEmptiesTheListAndAccountChangeAsksOnlyWhileActive) {
    Load();
    IFeature* plans = OpenWith("fund.CX_JJZNDT", 2160, FundRows(2));
    ASSERT_NE(plans, nullptr);
    Click(kRefresh);
    EXPECT_EQ(CountOf(2160), 2u);
    // The emptying is recognised by a job command with wParam 0 and lParam 1. Other job commands
    // may be recorded around it, so one match is enough.
    const std::vector<hostsim::ListCommand> jobs = ListCommands(TLM_SETJOB);
    bool emptied = false;
    for (const hostsim::ListCommand& c : jobs)
        emptied = emptied || (c.wParam == 0 && c.lParam == 1);
    EXPECT_TRUE(emptied);
    // Kept in a variable so that the second message still goes to this screen after another one
    // has been opened.
    const HWND plansWindow = Window();
    ::SendMessageA(plansWindow, WM_ACCOUNT_CHANGED, 0, 0);
    Pump();
    // Three requests so far: the opening, the refresh and the account change.
    EXPECT_EQ(CountOf(2160), 3u);
    // Another screen active: no request.
    ASSERT_NE(OpenWith("fund.CX_JJZNDTSH", 2174, {}), nullptr);
    ::SendMessageA(plansWindow, WM_ACCOUNT_CHANGED, 0, 0);
    // The queue is run here too, so that a request sent late would still be counted.
    Pump();
    EXPECT_EQ(CountOf(2160), 3u);
}

TEST_F(PlanListTest, CheckAllClearAllAndExportGoToTheList) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(3)), nullptr);
    Click(kSelectAll);
    EXPECT_EQ(List(kListId)->TickedRows(), (std::vector<int>{0, 1, 2}));
    Click(kSelectNone);
    EXPECT_TRUE(List(kListId)->TickedRows().empty());
    // Exactly two commands are expected over the whole test, one per click, so the opening itself
    // must send none. The first has wParam 1 to tick, the second wParam 0 to clear.
    const std::vector<hostsim::ListCommand> flags = ListCommands(TLM_SETFLAGS2);
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0].wParam, 1u);
    EXPECT_EQ(flags[0].lParam, 1);
    EXPECT_EQ(flags[1].wParam, 0u);
    Click(kExport);
    EXPECT_EQ(List(kListId)->Exports(), 1);
}

} // namespace
} // namespace plantest
