// The plan list's revoke: the confirmation of one plan per mode and configuration, the cancel
// request, a batch of marked plans summed up after its last answer, the result texts of the firm
// variants, and the answers and reports that must change nothing.
#include "plan_list_fixture.h"

#include <gtest/gtest.h>

namespace plantest {
namespace {

using hostsim::Int;
using hostsim::Text;

// ---- The confirmation of one plan ---------------------------------------------------------------

struct ConfirmCase {
    const char* name;
    const char* feature;
    // Function number of the list query, which goes with the kind of plan: 2160 fund, 2174
    // redemption, 2212 wealth.
    int listFunc;
    // Sets JJZNDTEX. In the fund and redemption lists this changes the text; the two wealth cases
    // expect the same text with and without it.
    bool extended;
    int variant;
    // Field 1227 of a fund plan is a record split by semicolons, and without the extended key its
    // values go before the row's own. In "1;15;300.00;20261231;..." the first three parts are
    // cycle 1, day 15 and amount 300.00, so the box shows 300.00 although field 405 says 500.00.
    // In a redemption that ends by count it is the plain count, such as "12".
    hostsim::Row row;
    const char* confirm;
};

class RevokeConfirmations : public PlanListTest, public ::testing::WithParamInterface<ConfirmCase> {};

// The box is answered with Cancel, so the text can be compared without sending anything. Variant
// and key have to be set before Load, and Load comes before the list opens.
TEST_P(RevokeConfirmations, OneMarkedPlanIsConfirmedWithItsValues) {
    const ConfirmCase& c = GetParam();
    Variant(c.variant);
    if (c.extended)
        Key("WTFUNC", "JJZNDTEX", "1");
    Load();
    ASSERT_NE(OpenWith(c.feature, c.listFunc, {c.row}), nullptr);
    Tick(0);
    ExpectBox(c.confirm, Cancel());
    Click(kRevoke);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "提示");
    EXPECT_EQ(Boxes()[0].flags, 0x47u);
    // Both cancel functions are summed because the cases cover all three lists: 2132 cancels fund
    // and wealth plans, 2172 redemptions.
    EXPECT_EQ(CountOf(2132) + CountOf(2172), 0u) << "declined: nothing is sent";
    EXPECT_TRUE(IsEnabled(kRevoke));
    EXPECT_FALSE(Host().IsBusy());
}

// A full fund row which a case completes or overrides: a number in extra that is already present
// replaces the value, as with 126 in RedemptionDatesNotEightLong.
hostsim::Row Fund(std::initializer_list<std::pair<int, std::string>> extra) {
    hostsim::Row row{{426, "000088"}, {417, "A80012345678"}, {402, "880001"},   {403, "远帆债券"},
                     {146, "DT01"},   {405, "500.00"},       {126, "20251201"}, {127, "20261231"}};
    for (const auto& f : extra)
        row.Set(f.first, f.second);
    return row;
}

const char kRange[] = "开始日期: 2025年12月01日\r\n结束日期: 2026年12月31日\r\n";

// The cycle code in 1228 is read by kind of list: 3 is weekly and 1 quarterly for an extended fund
// plan, while 1 is weekly for a redemption. A missing code reads as monthly, as in the wealth
// cases. An unknown code or a weekday such as 9 leaves its line empty rather than refusing the
// box. A start date that isn't eight characters long drops both date lines, and a missing 468
// reads as cancelled, not postponed. Variant 71 changes the labels of the two date lines.
INSTANTIATE_TEST_SUITE_P(
    Modes, RevokeConfirmations,
    ::testing::Values(
        ConfirmCase{"FundRecordByTotal", "fund.CX_JJZNDT", 2160, false, 0,
                    Fund({{1228, "0"}, {449, "15"}, {234, "0"}, {1227, "0;15;500.00;;1;1;6000;0;;;;"}}),
                    "操作类别: 撤销定额定投\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
                    "定投周期: 0\r\n定投日期: 15\r\n定投金额: 500.00元\r\n期满条件: 总额到期"},
        ConfirmCase{"FundRecordByDate", "fund.CX_JJZNDT", 2160, false, 0,
                    Fund({{1228, "0"}, {449, "15"}, {234, "0"}, {1227, "1;15;300.00;20261231;1;2;0;0;;;;"}}),
                    "操作类别: 撤销定额定投\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
                    "定投周期: 1\r\n定投日期: 15\r\n定投金额: 300.00元\r\n期满条件: 日期到期"},
        ConfirmCase{"FundRecordShortGivesTheEndLine", "fund.CX_JJZNDT", 2160, false, 0,
                    Fund({{1228, "0"}, {449, "15"}, {234, "0"}, {1227, "1;15"}}),
                    "操作类别: 撤销定额定投\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
                    "定投周期: 1\r\n定投日期: 15\r\n定投金额: 元\r\n期满条件: 开始日期: 2025年12月01日\r\n"
                    "结束日期: 2026年12月31日\r\n"},
        ConfirmCase{
            "ExtendedMonthly", "fund.CX_JJZNDT", 2160, true, 0, Fund({{1228, "0"}, {449, "15"}, {234, "0"}}),
            "操作类别: 新版定时定额撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n扣款周期: 每月\r\n周期发送日: 15号\r\n"},
        ConfirmCase{
            "ExtendedWeeklyTuesday", "fund.CX_JJZNDT", 2160, true, 0,
            Fund({{1228, "3"}, {449, "2"}, {234, "0"}}),
            "操作类别: 新版定时定额撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n扣款周期: 每周\r\n周期发送日: 星期二\r\n"},
        ConfirmCase{
            "ExtendedWeeklyDayNineIsNoWeekday", "fund.CX_JJZNDT", 2160, true, 0,
            Fund({{1228, "3"}, {449, "9"}, {234, "0"}}),
            "操作类别: 新版定时定额撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n扣款周期: 每周\r\n周期发送日: \r\n"},
        ConfirmCase{
            "ExtendedCycleSevenAndXAreNoCycle", "fund.CX_JJZNDT", 2160, true, 0,
            Fund({{1228, "x"}, {449, "15"}, {234, "0"}}),
            "操作类别: 新版定时定额撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n扣款周期: \r\n周期发送日: \r\n"},
        ConfirmCase{
            "ExtendedQuarterly", "fund.CX_JJZNDT", 2160, true, 0,
            Fund({{1228, "1"}, {449, "15"}, {234, "0"}}),
            "操作类别: 新版定时定额撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n扣款周期: 每季\r\n周期发送日: \r\n"},
        ConfirmCase{
            "RedemptionPostponed", "fund.CX_JJZNDTSH", 2174, false, 0,
            Fund({{1228, "0"}, {449, "20"}, {234, "0"}, {404, "1000.00"}, {468, "1"}}),
            "操作类别: 新版定时定额赎回撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n赎回周期: 每月\r\n每期赎回日: 20号\r\n每期赎回份额: 1000.00份\r\n"
            "期满条件: 日期区间\r\n开始日期: 2025年12月01日\r\n结束日期: 2026年12月31日\r\n巨额标志: 顺延"},
        ConfirmCase{
            "RedemptionWeeklyByCountCancelled", "fund.CX_JJZNDTSH", 2174, false, 0,
            Fund({{1228, "1"}, {449, "5"}, {234, "1"}, {404, "10"}, {468, "0"}, {1227, "12"}}),
            "操作类别: 新版定时定额赎回撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n赎回周期: 每周\r\n每期赎回日: 星期五\r\n每期赎回份额: 10份\r\n"
            "期满条件: 申请金额\r\n到期次数; 12次\r\n巨额标志: 取消"},
        ConfirmCase{
            "RedemptionDatesNotEightLong", "fund.CX_JJZNDTSH", 2174, false, 0,
            Fund({{1228, "0"}, {449, "20"}, {234, "0"}, {404, "10"}, {126, "2025121"}}),
            "操作类别: 新版定时定额赎回撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n赎回周期: 每月\r\n每期赎回日: 20号\r\n每期赎回份额: 10份\r\n"
            "期满条件: 日期区间\r\n巨额标志: 取消"},
        ConfirmCase{
            "RedemptionExtended", "fund.CX_JJZNDTSH", 2174, true, 0,
            Fund({{1228, "1"}, {449, "1"}, {234, "0"}}),
            "操作类别: 新版定时定额撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n扣款周期: 每周\r\n周期发送日: 星期一\r\n"},
        ConfirmCase{"WealthWithoutExtended", "financ.DQDECXEX", 2212, false, 0,
                    hostsim::Row{{393, "000099"},
                                 {390, "L9901"},
                                 {391, "990001"},
                                 {392, "青松理财"},
                                 {146, "LD01"},
                                 {449, "10"},
                                 {234, "0"}},
                    "操作类别: 理财定额取消\t\t\r\n合同号: LD01\r\n产品代码: 990001\r\n产品名称: 青松理财\r\n"
                    "理财账号: L9901\r\n扣款周期: 每月\r\n周期发送日: 10号\r\n"},
        ConfirmCase{"WealthExtended", "financ.DQDECXEX", 2212, true, 0,
                    hostsim::Row{{393, "000099"},
                                 {390, "L9901"},
                                 {391, "990001"},
                                 {392, "青松理财"},
                                 {146, "LD01"},
                                 {449, "10"},
                                 {234, "0"}},
                    "操作类别: 理财定额取消\t\t\r\n合同号: LD01\r\n产品代码: 990001\r\n产品名称: 青松理财\r\n"
                    "理财账号: L9901\r\n扣款周期: 每月\r\n周期发送日: 10号\r\n"},
        ConfirmCase{
            "Variant71NextDebitDay", "fund.CX_JJZNDTSH", 2174, false, 71,
            Fund({{1228, "0"}, {449, "20"}, {234, "0"}, {404, "10"}}),
            "操作类别: 新版定时定额赎回撤销\t\t\r\n合同号: DT01\r\n基金代码: 880001\r\n基金名称: 远帆债券\r\n"
            "基金账号: A80012345678\r\n赎回周期: 每月\r\n每期赎回日: 20号\r\n每期赎回份额: 10份\r\n"
            "期满条件: 日期区间\r\n下一扣款日: 2025年12月01日\r\n协议期限: 2026年12月31日\r\n巨额标志: "
            "取消"}),
    [](const ::testing::TestParamInfo<ConfirmCase>& info) { return std::string(info.param.name); });

// ---- The cancel request ----------------------------------------------------------------------------

TEST_F(PlanListTest, TheFundCancelCarriesTheRecordsDayAndAmountAndASecondParamForEndKindTwo) {
    Load();
    hostsim::Row row = FundRow(0);
    row.Set(234, "2");
    // The record names day 16, while the row's field 449 says 15. The request has to keep them
    // apart: 449 carries the row's 15 and 142 the record's 16.
    row.Set(1227, "1;16;700.00;;1;1;9000;0;;;;");
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, {row}), nullptr);
    Server().On(2132, hostsim::RowsReply({hostsim::Row{{146, "CX1"}}}));
    ExpectAnyBox(Ok());
    ExpectBox("撤销定额定投已提交，委托编号为:CX1", Ok());
    // A report lists row numbers from 0, each followed by a comma, and starts the revoke without a
    // tick or a click.
    Report("0,");
    ASSERT_EQ(CountOf(2132), 1u);
    const hostsim::Request r = LastRequest(2132);
    // The field calls are compared in their order, repeats included. 1227 is set twice, first with
    // the record and then, for end kind 2, with the text of the end condition; a lookup by field
    // number could not show both. The amount 700.00 comes from the third part of the record.
    EXPECT_EQ(r.calls, (std::vector<hostsim::FieldValue>{
                           Text(426, "000080"), Text(417, "A80010"), Text(402, "880000"), Text(146, "DT0"),
                           Int(234, 2), Text(449, "15"), Text(126, ""), Text(127, ""),
                           Text(1227, "1;16;700.00;;1;1;9000;0;;;;"), Text(405, "700.00"), Text(169, "S0"),
                           Text(1227, "总额到期"), Text(1228, "0"), Text(142, "16")}));
    // The tag holds the number of cancels in the batch; the two-plan batch below sends 2 with both
    // requests.
    EXPECT_EQ(r.tag, 1);
    EXPECT_EQ(Boxes().back().caption, "返回信息");
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONINFORMATION));
}

TEST_F(PlanListTest, TheRedemptionCancelSendsSharesAndTheWealthCancelNoCycleOrParam) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDTSH", 2174, {RedeemRow(3)}), nullptr);
    Server().On(2172, hostsim::RowsReply({}));
    ExpectAnyBox(Ok());
    ExpectBox("撤销定期赎回已提交", Ok());
    Report("0,");
    const hostsim::Request r = LastRequest(2172);
    // Redemptions count in shares, so 404 is sent and 405 is missing altogether. Field 142 carries
    // the start date here, not a day of the month as for the fund plan.
    EXPECT_EQ(r.Get(404), "3000.00");
    EXPECT_FALSE(r.Has(405));
    EXPECT_EQ(r.Get(126), "20251210");
    EXPECT_EQ(r.Get(142), "20251210");
    EXPECT_EQ(CountOf(2174), 2u) << "the redemption plans asked again";

    ASSERT_NE(OpenWith("financ.DQDECXEX", 2212, {WealthRow(1)}), nullptr);
    Server().On(2132, hostsim::RowsReply({}));
    ExpectAnyBox(Ok());
    ExpectBox("撤销智能定投已提交", Ok());
    Report("0,");
    // The wealth row's own numbers 393, 390 and 391 have become 426, 417 and 402, and the cancel
    // shares function 2132 with the fund plans.
    const hostsim::Request w = LastRequest(2132);
    EXPECT_EQ(w.Get(426), "000091");
    EXPECT_EQ(w.Get(417), "L90011");
    EXPECT_EQ(w.Get(402), "990001");
    EXPECT_EQ(w.Get(1227), "");
    EXPECT_EQ(w.Get(1228), "");
    EXPECT_EQ(w.Get(405), "1000.00");
    EXPECT_EQ(CountOf(2212), 2u) << "the wealth plans asked again";
}

TEST_F(PlanListTest, ARowWhoseEndKindIsNoNumberSendsNothing) {
    Key("WTFUNC", "JJZNDTEX", "1");
    Load();
    hostsim::Row row = FundRow(0);
    // The end kind is sent as a number, so this text can't be turned into a request. The
    // confirmation has been accepted by then. The revoke must still end with the button on and the
    // host no longer busy, because no answer will come to do it.
    row.Set(234, "abc");
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, {row}), nullptr);
    ExpectAnyBox(Ok());
    Report("0,");
    EXPECT_EQ(CountOf(2132), 0u);
    EXPECT_TRUE(IsEnabled(kRevoke));
    EXPECT_FALSE(Host().IsBusy());
}

// ---- Batches ---------------------------------------------------------------------------------------

TEST_F(PlanListTest, TwoMarkedPlansOneRefusedGiveTheTotalsAfterTheSecondAnswerThenANewQuery) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(3)), nullptr);
    Server().On(2132, hostsim::RowsReply({}));
    // The plain answer accepts any cancel; this one, matched on order number DT2, refuses that
    // plan alone.
    Server().On(2132, {{146, "DT2"}}, hostsim::ErrorReply(1, -7, "已确认"));
    Tick(0);
    Tick(2);
    ExpectBox("共有2笔委托需要撤单,请确认", Ok());
    ExpectBox("错误种类:1 错误代码:-7 错误信息:已确认", Ok());
    ExpectBox("撤单请求发送完成，总撤单次数2,成功次数1,失败次数1", Ok());
    // Held answers let the test look at the state between the two answers and release them one at
    // a time.
    HoldAnswers();
    Click(kRevoke);
    const std::vector<hostsim::Request> sent = Requests(2132);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Get(146), "DT0");
    EXPECT_EQ(sent[1].Get(146), "DT2");
    EXPECT_EQ(sent[0].tag, 2);
    EXPECT_EQ(sent[1].tag, 2);
    EXPECT_EQ(Boxes()[0].flags, 0x27u);
    EXPECT_FALSE(IsEnabled(kRevoke));
    // The first answer: the buttons stay off until the last.
    const std::deque<hostsim::PendingAnswer>& waiting = Host().Answers().Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    // Copied now because waiting refers to the live queue: after the first release the second
    // answer is no longer at index 1.
    const int secondSeq = waiting[1].request.seq;
    ASSERT_TRUE(Host().Answers().Release(waiting[0].request.seq));
    Pump();
    EXPECT_FALSE(IsEnabled(kRevoke));
    EXPECT_FALSE(IsEnabled(kApply));
    EXPECT_TRUE(Host().IsBusy());
    // Lifted before the last release, so that the new list query which follows the batch is
    // answered at once.
    HoldAnswers(false);
    ASSERT_TRUE(Host().Answers().Release(secondSeq));
    Pump();
    EXPECT_TRUE(IsEnabled(kRevoke));
    EXPECT_FALSE(Host().IsBusy());
    // The question, the error of DT2 and the totals. An accepted cancel in a batch has no box of
    // its own and shows up just in the count.
    ASSERT_EQ(Boxes().size(), 3u);
    EXPECT_EQ(Boxes()[1].caption, "信息提示");
    EXPECT_EQ(Boxes()[1].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(Boxes()[2].caption, "信息提示");
    // One query from the opening and one after the batch, not one per answer.
    EXPECT_EQ(CountOf(2160), 2u);
}

TEST_F(PlanListTest, RowsPastTheKeptAnswerAndGarbageCountNothing) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(2)), nullptr);
    Server().On(2132, hostsim::RowsReply({}));
    // Rows 1 and 7 (past the answer), a sign and a letter: a batch of one.
    ExpectBoxContaining("合同号: DT1", Ok());
    ExpectBox("撤销智能定投已提交", Ok());
    // Row 1 is valid but named twice, 7 lies past the two rows, and -1 and x are no row numbers.
    // One plan remains, so its own confirmation appears instead of the batch question.
    Report("1,7,-1,x,1,");
    EXPECT_EQ(CountOf(2132), 1u);
    EXPECT_EQ(LastRequest(2132).tag, 1);
    // Only rows past the answer: the request to choose.
    ExpectBox("请选择你要撤销的定额定投合约!\r\n", Ok());
    Report("9,");
    EXPECT_EQ(CountOf(2132), 1u);
}

TEST_F(PlanListTest, ADuplicatedAnswerChangesNoCounterAndASecondBatchWaitsForTheFirst) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(3)), nullptr);
    Server().On(2132, hostsim::RowsReply({}));
    ExpectBox("共有2笔委托需要撤单,请确认", Ok());
    HoldAnswers();
    Report("0,1,");
    ASSERT_EQ(AnswersWaiting(), 2);
    // A second report while the batch waits: nothing more goes out.
    Report("2,");
    // The second report is ignored without a box while answers are outstanding, since it would mix
    // another batch into the running counters.
    EXPECT_EQ(CountOf(2132), 2u);
    // A cancel answer of no request of the batch counts nothing.
    SendTo(Window(), 2132, 2);
    const int firstSeq = Host().Answers().Waiting()[0].request.seq;
    // Had the foreign answer been counted, this release would complete the batch of two and end
    // the busy state too early.
    ASSERT_TRUE(Host().Answers().Release(firstSeq));
    Pump();
    EXPECT_TRUE(Host().IsBusy()) << "a foreign answer is not the second answer";
    ExpectBox("撤单请求发送完成，总撤单次数2,成功次数2,失败次数0", Ok());
    HoldAnswers(false);
    ReleaseAnswers();
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_EQ(CountOf(2160), 2u);
}

TEST_F(PlanListTest, AManyRowBatchDeclinedSendsNothingAndNoRowMarkedAsksToChoose) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDTSH", 2174, {RedeemRow(0), RedeemRow(1)}), nullptr);
    // From two plans on, the question gives their number alone, without the values of the plans.
    ExpectBox("共有2笔委托需要撤单,请确认", Cancel());
    Report("0,1,");
    EXPECT_EQ(CountOf(2172), 0u);
    ExpectBox("请选择你要撤消的新版定时定额赎回!\r\n", Ok());
    Click(kRevoke);
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(Boxes().back().caption, "提示");
}

TEST_F(PlanListTest, QueryOnlyModeRefusesTheRevoke) {
    Host().Gui().SetQueryOnlyMode(1);
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    Tick(0);
    // The refusal comes first: no confirmation is expected for the marked plan.
    ExpectBox("查询模式下不能进行交易!", Ok());
    Click(kRevoke);
    EXPECT_EQ(CountOf(2132), 0u);
}

struct ResultCase {
    const char* name;
    const char* feature;
    int listFunc;
    int cancelFunc;
    int variant;
    const char* order; // the answer's 146
    const char* text;
    const char* caption;
};

class RevokeResults : public PlanListTest, public ::testing::WithParamInterface<ResultCase> {};

TEST_P(RevokeResults, AnAcceptedSingleCancelShowsTheVariantsText) {
    const ResultCase& c = GetParam();
    Variant(c.variant);
    Load();
    const std::vector<hostsim::Row> rows =
        c.listFunc == 2174 ? std::vector<hostsim::Row>{RedeemRow(0)} : FundRows(1);
    ASSERT_NE(OpenWith(c.feature, c.listFunc, rows), nullptr);
    Server().On(c.cancelFunc, hostsim::RowsReply({hostsim::Row{{146, c.order}}}));
    ExpectAnyBox(Ok());
    // Variant 32 asks a second time before it sends, so its box has to be queued between the
    // confirmation and the result.
    if (c.variant == 32)
        ExpectBox("您是否要撤销该协议！", Ok());
    ExpectBox(c.text, Ok());
    Report("0,");
    EXPECT_EQ(CountOf(c.cancelFunc), 1u);
    EXPECT_EQ(Boxes().back().caption, c.caption);
}

// The order number can change more than the ending. Variants 1 and 76 have their own text without
// a number, but fall back to the general one when a number such as C9 arrives. Variants 26 and 71
// keep their own words in both cases, and 18 and 48 show a fixed text that leaves the number out.
INSTANTIATE_TEST_SUITE_P(
    Variants, RevokeResults,
    ::testing::Values(
        ResultCase{"RedeemNoNumber", "fund.CX_JJZNDTSH", 2174, 2172, 0, "", "撤销定期赎回已提交", "返回信息"},
        ResultCase{"RedeemNumber", "fund.CX_JJZNDTSH", 2174, 2172, 0, "C9",
                   "撤销定期赎回已提交，委托编号为:C9", "返回信息"},
        ResultCase{"Variant26", "fund.CX_JJZNDT", 2160, 2132, 26, "", "撤销新版定时定额申请已提交",
                   "返回信息"},
        ResultCase{"Variant26Number", "fund.CX_JJZNDT", 2160, 2132, 26, "C9",
                   "撤销新版定时定额申请已提交，委托编号为:C9", "返回信息"},
        ResultCase{"Variant71", "fund.CX_JJZNDT", 2160, 2132, 71, "", "撤销基金定投已提交", "返回信息"},
        ResultCase{"Variant71Number", "fund.CX_JJZNDT", 2160, 2132, 71, "C9",
                   "撤销基金定投已提交，委托编号为:C9", "返回信息"},
        ResultCase{"Variant76", "fund.CX_JJZNDT", 2160, 2132, 76, "", "撤销定时定额已提交", "返回信息"},
        ResultCase{"Variant76Number", "fund.CX_JJZNDT", 2160, 2132, 76, "C9",
                   "撤销定额定投已提交，委托编号为:C9", "返回信息"},
        ResultCase{"Variant1", "fund.CX_JJZNDT", 2160, 2132, 1, "", "您的定投撤销请求已成功提交!",
                   "返回信息"},
        ResultCase{"Variant1Number", "fund.CX_JJZNDT", 2160, 2132, 1, "C9",
                   "撤销定额定投已提交，委托编号为:C9", "返回信息"},
        ResultCase{"Other", "fund.CX_JJZNDT", 2160, 2132, 0, "", "撤销智能定投已提交", "返回信息"},
        ResultCase{"Variant18", "fund.CX_JJZNDT", 2160, 2132, 18, "C9", "新版定时定额撤消请求已提交!",
                   "返回信息"},
        ResultCase{"Variant48Redeem", "fund.CX_JJZNDTSH", 2174, 2172, 48, "C9", "新版定时定额撤消请求已提交!",
                   "返回信息"},
        ResultCase{"Variant32AsksTwice", "fund.CX_JJZNDTSH", 2174, 2172, 32, "", "撤销定期赎回已提交",
                   "返回信息"}),
    [](const ::testing::TestParamInfo<ResultCase>& info) { return std::string(info.param.name); });

TEST_F(PlanListTest, Variant39RevokesNothingAndVariant32DeclinedTheSecondTimeSendsNothing) {
    Variant(39);
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    // Variant 39 ends the revoke before the first box, so none is expected, and it must not leave
    // the host marked busy.
    Report("0,");
    EXPECT_EQ(CountOf(2132), 0u);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(PlanListTest, Variant32DeclinedOnTheSecondBoxSendsNothing) {
    Variant(32);
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    ExpectAnyBox(Ok());
    ExpectBox("您是否要撤销该协议！", Cancel());
    // The first box is accepted and the second declined: the earlier OK alone must not send the
    // cancel.
    Report("0,");
    EXPECT_EQ(CountOf(2132), 0u);
    EXPECT_EQ(Boxes().back().flags, 0x47u);
}

TEST_F(PlanListTest, WeakTipShowsTheBareErrorOfARefusedSingleCancelAndNoResult) {
    Key("WTCONTROL", "WEAKTIP", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    Server().On(2132, hostsim::ErrorReply(2, -9, "协议不存在"));
    ExpectAnyBox(Ok());
    // With WEAKTIP the server's text stands alone, without the error kind and code that the batch
    // error above shows. The other box counted below is the confirmation.
    ExpectBox("协议不存在", Ok());
    Report("0,");
    EXPECT_EQ(Boxes().size(), 2u) << "the error box only";
    // A refused cancel also leads to a new list query.
    EXPECT_EQ(CountOf(2160), 2u);
}

} // namespace
} // namespace plantest
