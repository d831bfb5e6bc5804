// The order-cancellation screen's modes: the list query and the name its answer is kept under per
// entry, the request each mode sends for a row (compared whole, repeats included) with its
// confirmation text, and the row conditions the list is given per switch.
#include "order_cancel_fixture.h"

#include <gtest/gtest.h>

namespace canceltest {
namespace {

using hostsim::FieldValue;
using hostsim::Int;
using hostsim::Text;
using orvtest::SameCalls;
using orvtest::SameFields;

// One entry to the screen with the list query, the storage name and the button text expected for
// it.
struct ModeCase {
    const char* name;
    const char* feature;
    bool todayOrders; // g_JJDRWTCX
    int listFunc;
    const char* cacheName;
    const char* cancelText;
    bool opMode2; // the bank orders' 113 = 2
};

class CancelModeTable : public OrderCancelTest, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(CancelModeTable, EntryAsksItsListOverSevenDaysAndKeepsTheAnswerUnderItsName) {
    const ModeCase& c = GetParam();
    Key("WTCONTROL", "JJDRWTCX", c.todayOrders ? "1" : "0");
    Load();
    ASSERT_NE(OpenWith(c.feature, c.listFunc, FundRows(2)), nullptr);
    ASSERT_EQ(CountOf(c.listFunc), 1u);
    const hostsim::Request q = LastRequest(c.listFunc);
    // The dates come first and the bank orders' 113 last. The comparison takes in the whole
    // request, so an extra or repeated field fails as well.
    std::vector<FieldValue> expected{Text(126, kWeekAgo), Text(127, kToday)};
    if (c.opMode2)
        expected.push_back(Int(113, 2));
    EXPECT_TRUE(SameCalls(q, expected));
    // A list query is tagged with its own function number, while a cancel carries the batch size.
    EXPECT_EQ(q.tag, c.listFunc);
    EXPECT_EQ(q.key, 0);
    // Exactly one name: the answer must not be kept under a second one as well, since the cancel
    // later reads its rows from there.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{c.cacheName}));
    EXPECT_EQ(TextOf(kCancelButton), c.cancelText);
    EXPECT_EQ(TextOf(kCount), "共2条");
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kCancelButton));
    EXPECT_TRUE(IsEnabled(kExport));
    // The list was set up for check marks and shows the answer.
    std::vector<WPARAM> options;
    for (const hostsim::ListCommand& cmd : ListCommands(TLM_SETOPTION))
        options.push_back(cmd.wParam);
    EXPECT_EQ(options, (std::vector<WPARAM>{2, 4, 8}));
    EXPECT_EQ(List(kListId)->ShownRows().size(), 2u);
}

// The switch for today's orders changes the query of the fund mode from 2108 to 2136 and of the
// wealth mode from 2202 to 2206, but not the name the answer is kept under. The contracts and the
// bank orders run with the switch on and keep their usual query, so it must not reach those modes.
INSTANTIATE_TEST_SUITE_P(
    Entries, CancelModeTable,
    ::testing::Values(ModeCase{"Fund", "fund.WT_WTCD", false, 2108, "JJCDCX", "撤 单", false},
                      ModeCase{"FundToday", "fund.WT_WTCD", true, 2136, "JJCDCX", "撤 单", false},
                      ModeCase{"Wealth", "financ.LCCD", false, 2202, "LCCDCX", "撤 单", false},
                      ModeCase{"WealthToday", "financ.LCCD", true, 2206, "LCCDCX", "撤 单", false},
                      ModeCase{"Contracts", "DZHTJY", true, 158, "DZHTCDCX", "撤 单", false},
                      ModeCase{"ValueAddedPlans", "ZZJHJY", false, 2216, "ZZJHJYCX", "解 约", false},
                      ModeCase{"BankOrders", "banklc.WT_WTCD", true, 2260, "qvlv6stdgpcx_2260", "撤 单",
                               true}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// One row as the list answer holds it, the text the user must confirm, and the fields that must go
// out for it in order.
struct RequestCase {
    const char* name;
    const char* feature;
    int variant;
    int listFunc;
    hostsim::Row row;
    const char* confirmation;
    int cancelFunc;
    // The entries include type and repeats: a number sent as text, or a field sent once instead of
    // twice, is a mismatch.
    std::vector<FieldValue> calls;
};

class CancelRequestTable : public OrderCancelTest, public ::testing::WithParamInterface<RequestCase> {};

// The same kept row feeds both the confirmation and the request, so the case checks that the user
// agrees to exactly the order that is then sent.
TEST_P(CancelRequestTable, ADoubleClickedRowIsConfirmedWithItsFieldsAndSentWhole) {
    const RequestCase& c = GetParam();
    Variant(c.variant);
    Load();
    ASSERT_NE(OpenWith(c.feature, c.listFunc, {c.row}), nullptr);
    Server().On(c.cancelFunc, hostsim::RowsReply({}));
    ExpectBox(c.confirmation, Ok());
    ExpectBox("您的申请已提交", Ok());
    // The list reports a double-clicked row as "0,".
    PickRow(0);
    ASSERT_EQ(CountOf(c.cancelFunc), 1u);
    const hostsim::Request r = LastRequest(c.cancelFunc);
    // Reading the whole request also catches a field left over from another mode.
    EXPECT_TRUE(SameCalls(r, c.calls));
    EXPECT_EQ(r.tag, 1);
    EXPECT_EQ(r.key, 0);
    EXPECT_EQ(CountOf(c.listFunc), 2u) << "the list is asked again after the batch";
    EXPECT_FALSE(Host().IsBusy());
}

const char kFundConfirm[] = "操作类别: 基金撤单\t\t\r\n买卖方向: 申购\r\n基金代码: 880002\r\n基金名称: "
                            "远帆成长\r\n委托编号: ORD1\r\n";
// The row holds both 306 and 131 with different texts. The confirmation must show the one from
// 306; 131 is used only when 306 is absent.
const hostsim::Row kFundRow{{426, "000088"}, {417, "A800"},     {402, "880002"}, {142, "20260105"},
                            {414, "0.00"},   {405, "5000.00"},  {146, "ORD1"},   {429, "1"},
                            {306, "申购"},   {403, "远帆成长"}, {131, "认购"}};
// The request renames one field: the row's 414 goes out as 404. The others keep their numbers, and
// the texts 306, 403 and 131 are for display only and are not sent.
const std::vector<FieldValue> kFundCalls{Text(426, "000088"),   Text(417, "A800"), Text(402, "880002"),
                                         Text(142, "20260105"), Text(404, "0.00"), Text(405, "5000.00"),
                                         Text(146, "ORD1"),     Text(429, "1")};

// Each mode maps the row's fields to its own request numbers. Wealth sends 393 as 426, 390 as 417
// and 391 as 402; a contract sends 391 as 140 and its serial number as 1227, with a fixed text "1"
// in 113; a plan sends just three fields. A field the row lacks still goes out as empty text, so
// the request keeps its shape. Where a variant changes a source, the row holds both candidates
// with different values, so that picking the wrong one shows.
INSTANTIATE_TEST_SUITE_P(
    Modes, CancelRequestTable,
    ::testing::Values(
        RequestCase{"Fund", "fund.WT_WTCD", 0, 2108, kFundRow, kFundConfirm, 2102, kFundCalls},
        // A row without 146 and 306: the business text is 131, the order number goes out empty.
        RequestCase{"FundRowWithoutOrderNumber",
                    "fund.WT_WTCD",
                    0,
                    2108,
                    hostsim::Row{{426, "000088"}, {402, "880002"}, {403, "远帆成长"}, {131, "赎回"}},
                    "操作类别: 基金撤单\t\t\r\n买卖方向: 赎回\r\n基金代码: 880002\r\n基金名称: "
                    "远帆成长\r\n委托编号: \r\n",
                    2102,
                    {Text(426, "000088"), Text(417, ""), Text(402, "880002"), Text(142, ""), Text(404, ""),
                     Text(405, ""), Text(146, ""), Text(429, "")}},
        RequestCase{"Wealth",
                    "financ.LCCD",
                    0,
                    2202,
                    hostsim::Row{{393, "000088"},
                                 {390, "L001"},
                                 {391, "L88101"},
                                 {392, "安享"},
                                 {142, "20260105"},
                                 {414, "100.00"},
                                 {405, "100.00"},
                                 {146, "ORD2"},
                                 {429, "1"},
                                 {147, "认购"},
                                 {131, "X"}},
                    "操作类别: 理财撤单\t\t\r\n买卖方向: 认购\r\n产品代码: L88101\r\n产品名称: "
                    "安享\r\n委托编号: ORD2\r\n",
                    2102,
                    {Text(426, "000088"), Text(417, "L001"), Text(402, "L88101"), Text(142, "20260105"),
                     Text(404, "100.00"), Text(405, "100.00"), Text(146, "ORD2"), Text(429, "1")}},
        // Firm variant 13 takes the wealth order's business from 131.
        RequestCase{
            "WealthVariant13",
            "financ.LCCD",
            13,
            2202,
            hostsim::Row{
                {393, "000088"}, {391, "L88101"}, {392, "安享"}, {146, "ORD2"}, {147, "认购"}, {131, "X"}},
            "操作类别: 理财撤单\t\t\r\n买卖方向: X\r\n产品代码: L88101\r\n产品名称: 安享\r\n委托编号: "
            "ORD2\r\n",
            2102,
            {Text(426, "000088"), Text(417, ""), Text(402, "L88101"), Text(142, ""), Text(404, ""),
             Text(405, ""), Text(146, "ORD2"), Text(429, "")}},
        RequestCase{"Contract",
                    "DZHTJY",
                    0,
                    158,
                    hostsim::Row{{391, "880002"}, {234, "1"}, {392, "远帆"}, {169, "HT1"}, {146, "ORD3"}},
                    "操作类别: 合约解约\t\t\r\n产品代码: 880002\r\n产品名称: 远帆\r\n流水号: HT1\r\n",
                    156,
                    {Text(234, "1"), Text(113, "1"), Text(140, "880002"), Text(1227, "HT1")}},
        // Firm variant 26 takes the serial number from 146.
        RequestCase{"ContractVariant26",
                    "DZHTJY",
                    26,
                    158,
                    hostsim::Row{{391, "880002"}, {234, "1"}, {392, "远帆"}, {169, "HT1"}, {146, "ORD3"}},
                    "操作类别: 合约解约\t\t\r\n产品代码: 880002\r\n产品名称: 远帆\r\n流水号: ORD3\r\n",
                    156,
                    {Text(234, "1"), Text(113, "1"), Text(140, "880002"), Text(1227, "ORD3")}},
        RequestCase{"ValueAddedPlan",
                    "ZZJHJY",
                    0,
                    2216,
                    hostsim::Row{{393, "000088"}, {391, "880003"}, {392, "货币A"}, {1227, "ZZJH1"}},
                    "操作类别: 合约解约\t\t\r\n产品代码: 880003\r\n产品名称: 货币A\r\n",
                    2224,
                    {Text(426, "000088"), Text(402, "880003"), Text(1227, "ZZJH1")}},
        // The bank orders: the company code twice, an empty product code and the integer 397.
        RequestCase{"BankOrder",
                    "banklc.WT_WTCD",
                    0,
                    2260,
                    hostsim::Row{{426, "B001"},
                                 {417, "BK1"},
                                 {391, "B20601"},
                                 {392, "银行稳盈"},
                                 {142, "20260105"},
                                 {414, "0.00"},
                                 {405, "50000.00"},
                                 {146, "ORD5"},
                                 {429, "0"},
                                 {306, "认购"}},
                    "操作类别: 银行撤单\t\t\r\n买卖方向: 认购\r\n产品代码: B20601\r\n产品名称: "
                    "银行稳盈\r\n委托编号: ORD5\r\n",
                    2102,
                    {Text(426, "B001"), Text(417, "BK1"), Text(402, "B20601"), Text(142, "20260105"),
                     Text(404, "0.00"), Text(405, "50000.00"), Text(146, "ORD5"), Text(429, "0"),
                     Text(391, ""), Text(426, "B001"), Int(397, 3)}}),
    [](const ::testing::TestParamInfo<RequestCase>& info) { return std::string(info.param.name); });

// The switch settings and the row conditions they must produce, in the order the list receives
// them.
struct ConditionCase {
    const char* name;
    const char* feature;
    int listFunc;
    int variant;
    const char* filter;    // JJCDFILTER
    const char* showToday; // JJCDSHOWTODAY ("" keeps the default 1)
    const char* drcjnocd;  // SysSet/OTHER/@DRCJNOCD (null: missing)
    std::vector<std::string> conditions;
};

class CancelConditionTable : public OrderCancelTest, public ::testing::WithParamInterface<ConditionCase> {};

TEST_P(CancelConditionTable, TheListAnswerIsShownWithTheConditionsOfTheSwitches) {
    const ConditionCase& c = GetParam();
    Variant(c.variant);
    Key("WTCONTROL", "JJCDFILTER", c.filter);
    // An empty text is not written at all, so the case tests the built-in default and not an empty
    // setting.
    if (*c.showToday)
        Key("WTCONTROL", "JJCDSHOWTODAY", c.showToday);
    // Null and "0" are different cases: null leaves the value out of the profile, and the result
    // then depends on the variant.
    if (c.drcjnocd) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kSys).SetValue("SysSet/OTHER", "DRCJNOCD", c.drcjnocd));
    }
    Load();
    ASSERT_NE(OpenWith(c.feature, c.listFunc, FundRows(1)), nullptr);
    // The whole list is compared, so the order and any surplus condition count too.
    EXPECT_EQ(Conditions(), c.conditions);
}

const std::string kTodayCond = "142=" + kToday;
// This condition closes the list in each case, whatever the switches say.
const std::string kRed = "colour=255";

// The conditions are built in a fixed order: 168=1 for the filter, today's date, the pair 167 and
// 152 that leaves traded orders out, then the colour. The pair comes and goes together: "1" adds
// it, "0" removes it, and an absent value counts as on, except in variant 4, where it counts as
// off. With filter "1", date on and switch "0", contracts get just 168=1 and the colour, because
// they and the plans never take the date; the bank orders do.
INSTANTIATE_TEST_SUITE_P(
    Switches, CancelConditionTable,
    ::testing::Values(
        ConditionCase{"Defaults",
                      "fund.WT_WTCD",
                      2108,
                      0,
                      "0",
                      "",
                      nullptr,
                      {kTodayCond, "167=-1", "152=[-INFINITE,0]", kRed}},
        ConditionCase{"FilterOn",
                      "fund.WT_WTCD",
                      2108,
                      0,
                      "1",
                      "",
                      nullptr,
                      {"168=1", kTodayCond, "167=-1", "152=[-INFINITE,0]", kRed}},
        ConditionCase{
            "TodayOff", "financ.LCCD", 2202, 0, "0", "0", "1", {"167=-1", "152=[-INFINITE,0]", kRed}},
        ConditionCase{"TradedOrdersKept", "fund.WT_WTCD", 2108, 0, "0", "", "0", {kTodayCond, kRed}},
        ConditionCase{"Variant4KeepsTradedOrdersByDefault",
                      "fund.WT_WTCD",
                      2108,
                      4,
                      "0",
                      "",
                      nullptr,
                      {kTodayCond, kRed}},
        ConditionCase{"Variant4WithTheSwitchOn",
                      "fund.WT_WTCD",
                      2108,
                      4,
                      "0",
                      "",
                      "1",
                      {kTodayCond, "167=-1", "152=[-INFINITE,0]", kRed}},
        ConditionCase{"ContractsHaveNoDate", "DZHTJY", 158, 0, "1", "1", "0", {"168=1", kRed}},
        ConditionCase{"PlansHaveNoDate", "ZZJHJY", 2216, 0, "0", "1", "0", {kRed}},
        ConditionCase{"BankOrdersHaveTheDate", "banklc.WT_WTCD", 2260, 0, "0", "1", "0", {kTodayCond, kRed}}),
    [](const ::testing::TestParamInfo<ConditionCase>& info) { return std::string(info.param.name); });

TEST_F(OrderCancelTest, ARefusedListIsShownAsRefusedAndNotKept) {
    Load();
    Server().On(2108, hostsim::ErrorReply(1, -5, "系统忙"));
    // Open is used directly because the reply set above is a refusal, not rows.
    ASSERT_NE(Open("fund.WT_WTCD"), nullptr);
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_TRUE(Conditions().empty());
    const std::vector<hostsim::ListCommand> options = ListCommands(TLM_SETOPTION);
    ASSERT_FALSE(options.empty());
    // The last option is 1 here, while an accepted answer leaves 8 as the last of 2, 4 and 8. This
    // is how the list is told to show a refusal.
    EXPECT_EQ(options.back().wParam, 1u);
    EXPECT_FALSE(Host().IsBusy());
    // Refresh must work after a refusal, as it is the way to try again.
    EXPECT_TRUE(IsEnabled(kRefresh));
    // Nothing is kept: a cancel has no answer to read its rows from.
    ExpectBox("JobHandler已损坏", Ok());
    Report("0,");
    EXPECT_EQ(CountOf(2102), 0u);
}

TEST_F(OrderCancelTest, BankOrdersWithHighBitsInTheFunctionAreKeptUnderTheListName) {
    Load();
    // With these bits the answer's function number is 196608 + 2260 = 198868. Neither the check
    // for the screen's own list nor the storage name may be taken from that raw value.
    Server().SetAnswerFuncHighBits(0x30000);
    ASSERT_NE(OpenWith("banklc.WT_WTCD", 2260, FundRows(2)), nullptr);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"qvlv6stdgpcx_2260"}));
    Server().On(2102, hostsim::RowsReply({}));
    ExpectBox("共有2笔委托需要撤单,请确认", Ok());
    ExpectBox("您的申请已提交", Ok());
    // The cancel reads its rows by the storage name, so two requests going out show that storing
    // and reading agree on it. The high bits are still set here, so the batch must also recognise
    // its own answers with them.
    Report("0,1,");
    EXPECT_EQ(CountOf(2102), 2u);
}

} // namespace
} // namespace canceltest
