// The order-cancellation screen's bad input and guards: row reports that name no row, rows past the
// kept answer, a kept answer replaced before the cancel, declined confirmations, query-only mode, the
// non-trading-time question, firm variant 71's termination question and 20,000 ticked rows.
#include "order_cancel_fixture.h"

#include <gtest/gtest.h>

namespace canceltest {
namespace {

// The fund and the wealth modes share this text.
const char kChooseFund[] = "请选择你要撤消的开放式基金交易单!\r\n您可以在此页面双击记录进行撤单,"
                           "也可以在基金委托查询界面双击记录进行撤单!";

struct ReportCase {
    const char* name;
    const char* report;
};

class CancelBadReport : public OrderCancelTest, public ::testing::WithParamInterface<ReportCase> {};

// Each report leaves no usable row, so the result must be the same as with nothing ticked: one
// request to choose, no confirmation, no wait and the button still on.
TEST_P(CancelBadReport, AReportNamingNoRowOfTheAnswerAsksToChooseAndSendsNothing) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(4)), nullptr);
    ExpectBox(kChooseFund, Ok());
    Report(GetParam().report);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(CountOf(2102), 0u);
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kCancelButton));
}

// With four rows, 0 to 3 are valid. "3" names an existing row but lacks its closing comma, so it
// is not counted; "4," is the first row past the end. "99999999999," exceeds a 32-bit int and must
// not wrap round to some other number.
INSTANTIATE_TEST_SUITE_P(
    Reports, CancelBadReport,
    ::testing::Values(ReportCase{"Empty", ""}, ReportCase{"None", "-1"}, ReportCase{"NoComma", "3"},
                      ReportCase{"OnlyCommas", ",,"}, ReportCase{"Letters", "a,"},
                      ReportCase{"Negative", "-5,"}, ReportCase{"Overlong", "99999999999,"},
                      ReportCase{"PastTheAnswer", "4,"}, ReportCase{"FarPast", "123456,"}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

struct ChooseCase {
    const char* name;
    const char* feature;
    int listFunc;
    const char* text;
};

class CancelChooseText : public OrderCancelTest, public ::testing::WithParamInterface<ChooseCase> {};

TEST_P(CancelChooseText, EachModeAsksToChooseInItsOwnWords) {
    Load();
    ASSERT_NE(OpenWith(GetParam().feature, GetParam().listFunc, FundRows(2)), nullptr);
    ExpectBox(GetParam().text, Ok());
    Click(kCancelButton);
    // The cancel function depends on the mode, so all three are checked.
    EXPECT_TRUE(Requests(2102).empty() && Requests(156).empty() && Requests(2224).empty());
}

// The two contract modes share one text, and the bank text has its own line end; the boxes are
// compared exactly.
INSTANTIATE_TEST_SUITE_P(
    Modes, CancelChooseText,
    ::testing::Values(ChooseCase{"Fund", "fund.WT_WTCD", 2108, kChooseFund},
                      ChooseCase{"Wealth", "financ.LCCD", 2202, kChooseFund},
                      ChooseCase{"Contracts", "DZHTJY", 158, "请选择你要撤消的合约单!"},
                      ChooseCase{"Plans", "ZZJHJY", 2216, "请选择你要撤消的合约单!"},
                      ChooseCase{"Bank", "banklc.WT_WTCD", 2260, "请选择您要撤消的交易单!\r\n"}),
    [](const ::testing::TestParamInfo<ChooseCase>& info) { return std::string(info.param.name); });

TEST_F(OrderCancelTest, RowsReportedTwiceOrPastTheAnswerAreCancelledOnceOrSkipped) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(3)), nullptr);
    Server().On(2102, hostsim::RowsReply({}));
    // "2,2,9," is one row: the single-row confirmation, one request tagged 1.
    ExpectBoxContaining("委托编号: ORD2", Ok());
    ExpectBox("您的申请已提交", Ok());
    Report("2,2,9,");
    ASSERT_EQ(CountOf(2102), 1u);
    EXPECT_EQ(LastRequest(2102).tag, 1);
    // "0,x,1,0," is two rows.
    ExpectBox("共有2笔委托需要撤单,请确认", Ok());
    ExpectBox("您的申请已提交", Ok());
    Report("0,x,1,0,");
    const std::vector<hostsim::Request> sent = Requests(2102);
    // Requests are recorded across both batches: index 0 is the earlier ORD2, so the new ones are
    // at 1 and 2.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[1].Get(146), "ORD0");
    EXPECT_EQ(sent[2].Get(146), "ORD1");
    EXPECT_EQ(sent[2].tag, 2);
}

TEST_F(OrderCancelTest, ARowOfAListReplacedSinceItWasShownIsNotSent) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(4)), nullptr);
    // The kept answer now has two rows; a report of the old list's rows 1 and 3 cancels row 1 alone.
    Server().On(2108, hostsim::RowsReply(FundRows(2)));
    Click(kRefresh);
    Server().On(2102, hostsim::RowsReply({}));
    ExpectBoxContaining("委托编号: ORD1", Ok());
    ExpectBox("您的申请已提交", Ok());
    // Row 3 existed in the old list but is past the two rows now kept. The remaining row is
    // confirmed with its own fields, so the user sees what will be sent.
    Report("1,3,");
    ASSERT_EQ(CountOf(2102), 1u);
    EXPECT_EQ(LastRequest(2102).tag, 1) << "the tag counts the requests sent";
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(OrderCancelTest, DeclinedConfirmationsSendNothingAndLeaveNoWait) {
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(3)), nullptr);
    ExpectBox(
        std::string("操作类别: 基金撤单\t\t\r\n买卖方向: 申购\r\n基金代码: 880001\r\n基金名称: 基金1\r\n") +
            "委托编号: ORD1\r\n",
        Cancel());
    // Declining a single row is followed by this notice; declining the counted confirmation below
    // has no second box queued.
    ExpectBox("撤单操作已取消", Ok());
    PickRow(1);
    ExpectBox("共有3笔委托需要撤单,请确认", Cancel());
    Report("0,1,2,");
    EXPECT_EQ(CountOf(2102), 0u);
    EXPECT_FALSE(Host().IsBusy());
    // The wait must begin only after the confirmation, otherwise a declined one would show up as a
    // second start here.
    EXPECT_EQ(Records().BusyOn(), 1) << "only the list query waited";
    EXPECT_TRUE(IsEnabled(kCancelButton));
}

TEST_F(OrderCancelTest, QueryOnlyModeRefusesTheCancelButtonAndADoubleClickButLists) {
    Host().Gui().SetQueryOnlyMode(1);
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(2)), nullptr);
    ExpectBox("查询模式下不能进行交易!", Ok());
    Click(kCancelButton);
    ExpectBox("查询模式下不能进行交易!", Ok());
    PickRow(0);
    EXPECT_EQ(Boxes()[0].caption, "提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
    // The refusal comes before the list is asked for its ticked rows, so the mode blocks the
    // action at its start.
    EXPECT_TRUE(ListCommands(WM_LIST_ROW_ACTIVATE).empty()) << "the list is not even asked";
    EXPECT_EQ(CountOf(2102), 0u);
    // Reading stays allowed: the refresh sends the list query again.
    Click(kRefresh);
    EXPECT_EQ(CountOf(2108), 2u);
}

struct TimeCase {
    const char* name;
    int variant;
    const char* time;
    int op39;
    bool asks;
};

class CancelNonTradingTime : public OrderCancelTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(CancelNonTradingTime, TheQuestionIsAskedFromHalfPastThreeToEightCorrected) {
    const TimeCase& c = GetParam();
    Variant(c.variant);
    Key("WTCONTROL", "NoTimeTip", "1");
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(2)), nullptr);
    // The clock is set only after the list is open, so the question must depend on the time of the
    // cancel and not on that of the opening.
    SetClock("2026-01-05", c.time);
    Op39(c.op39);
    // Both ways end with Cancel, so no request goes out and only the box tells the cases apart.
    // Declining the time question ends the action without a row confirmation or a notice.
    if (c.asks) {
        ExpectBox(
            "现为非交易时段，您的委托将被系统作为下一交易时段的正式委托，非交易时段进行委托存在一定风险，"
            "请确认是否继续?",
            Cancel());
    } else {
        ExpectBoxContaining("委托编号: ORD0", Cancel());
        ExpectBox("撤单操作已取消", Ok());
    }
    PickRow(0);
    if (c.asks) {
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
    }
    EXPECT_EQ(CountOf(2102), 0u);
}

// Both ends ask: 15:30:00 itself, and 19:59:00 with 60 seconds added, which is 20:00:00. Variant
// 23 is tried in the middle of the window, with the switch on, and still doesn't ask.
INSTANTIATE_TEST_SUITE_P(Times, CancelNonTradingTime,
                         ::testing::Values(TimeCase{"Before", 0, "15:29:59", 0, false},
                                           TimeCase{"Start", 0, "15:30:00", 0, true},
                                           TimeCase{"EndCorrected", 0, "19:59:00", 60, true},
                                           TimeCase{"After", 0, "20:00:01", 0, false},
                                           TimeCase{"Variant23Never", 23, "16:00:00", 0, false}),
                         [](const ::testing::TestParamInfo<TimeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(OrderCancelTest, Variant71AsksItsConfiguredQuestionBeforeATermination) {
    Variant(71);
    // The bar in the setting stands for a line break and appears in the box as one.
    Key("WTCONTROL", "BVKRXJBJYTS", "解约后收益将停止|是否继续?");
    Load();
    ASSERT_NE(OpenWith("ZZJHJY", 2216, FundRows(2)), nullptr);
    Server().On(2224, hostsim::RowsReply({}));
    ExpectBox("解约后收益将停止\r\n是否继续?", Ok());
    ExpectBox("您的申请已提交", Ok());
    PickRow(1);
    ASSERT_EQ(Boxes().size(), 2u) << "no row confirmation after the configured question";
    // The second button is the default, so pressing Enter without reading declines the
    // termination.
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION | MB_DEFBUTTON2));
    EXPECT_EQ(CountOf(2224), 1u);
    // Declined, nothing goes out.
    ExpectBox("解约后收益将停止\r\n是否继续?", Cancel());
    PickRow(0);
    // Still the one request from before; this refusal shows no further notice.
    EXPECT_EQ(CountOf(2224), 1u);
}

TEST_F(OrderCancelTest, Variant71WithoutItsQuestionConfirmsTheRowLikeTheOthers) {
    // The variant is set but its text is not, so the question can't be asked. The ordinary row
    // confirmation must then take its place instead of being skipped.
    Variant(71);
    Load();
    ASSERT_NE(OpenWith("ZZJHJY", 2216, {hostsim::Row{{391, "880003"}, {392, "货币A"}, {393, "000088"}}}),
              nullptr);
    ExpectBox("操作类别: 合约解约\t\t\r\n产品代码: 880003\r\n产品名称: 货币A\r\n", Cancel());
    ExpectBox("撤单操作已取消", Ok());
    PickRow(0);
    EXPECT_EQ(CountOf(2224), 0u) << "a termination is never sent unconfirmed";
}

TEST_F(OrderCancelTest, TwentyThousandTickedRowsGoOutOnceEachAndEndInOneSummary) {
    Load();
    constexpr int kRows = 20000;
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(kRows)), nullptr);
    Server().On(2102, hostsim::RowsReply({}));
    Click(kSelectAll);
    // The full number must appear, without separators or a cap.
    ExpectBox("共有20000笔委托需要撤单,请确认", Ok());
    ExpectBox("您的申请已提交", Ok());
    Click(kCancelButton);
    const std::vector<hostsim::Request> sent = Requests(2102);
    ASSERT_EQ(sent.size(), static_cast<size_t>(kRows));
    // The tag carries the batch size, so it must hold 20000 without being cut.
    EXPECT_EQ(sent.front().tag, kRows);
    // Rows count from zero, so the last one sent is 19999, which shows that nothing was dropped
    // and the order was kept.
    EXPECT_EQ(sent.back().Get(146), "ORD19999");
    EXPECT_FALSE(Host().IsBusy());
    // One new list query for the whole batch, not one per answer.
    EXPECT_EQ(CountOf(2108), 2u);
}

TEST_F(OrderCancelTest, ASystemProfileWithoutSysSetCountsAsLeavingTradedOrdersOut) {
    // An unrelated value makes the profile exist without its SysSet part, a different state from
    // having no profile at all. Both must lead to the same default.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kSys).SetValue("Other", "x", "1"));
    Load();
    ASSERT_NE(OpenWith("fund.WT_WTCD", 2108, FundRows(1)), nullptr);
    // Only the two conditions that leave traded orders out are looked for; the others don't matter
    // here.
    const std::vector<std::string> c = Conditions();
    EXPECT_NE(std::find(c.begin(), c.end(), "167=-1"), c.end());
    EXPECT_NE(std::find(c.begin(), c.end(), "152=[-INFINITE,0]"), c.end());
}

} // namespace
} // namespace canceltest
