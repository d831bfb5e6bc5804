// The extended fixed-investment order screen on the simulated host: the modes and their lists, the
// plan taken over from "JJDEDTSZCX" (dates unchanged, bad dates left at today, no order number),
// the change flag over take-over, cancel, another product and the order, the checks in their
// order, the requests compared whole, the account of a product by its company, and refused lists.
#include "trading_fixture.h"

#include "host/messages.h"
#include "hostsim/list_control.h"
#include "win/commctrl.h"

#include <gtest/gtest.h>

namespace {

using hostsim::Text;
using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameFields;

constexpr int kCode = 6267;
constexpr int kName = 6268;
constexpr int kAccount = 6269;
constexpr int kStart = 6265;
constexpr int kEnd = 6266;
constexpr int kDay = 6270;
constexpr int kAmount = 6271;
constexpr int kOrder = 6161;
constexpr int kList = 100;

// Opens the order screen on the simulated host with prepared server answers. A test sets variant,
// keys and plan first, then calls Start, then fills the fields and presses the order. A message
// box has to be expected before the step that raises it.
class PlanExtended : public orvtest::TradingFixture {
protected:
    using orvtest::HostFixture::Key;
    using orvtest::TradingFixture::Key;

    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        // Two accounts share company 000088, so a lookup by company has a choice to make: A0088B,
        // the later row, wins. Company 000055 of the third product below has no account here, and
        // ACompanyWithoutAccountSendsAnEmptyAccount depends on that gap.
        Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A0088"}, {426, "000088"}},
                                              hostsim::Row{{417, "A0088B"}, {426, "000088"}},
                                              hostsim::Row{{417, "A0099"}, {426, "000099"}}}));
        Server().On(2134,
                    hostsim::RowsReply({hostsim::Row{{402, "880001"}, {403, "远帆债券"}, {426, "000088"}},
                                        hostsim::Row{{402, "990002"}, {403, "青岚成长"}, {426, "000099"}},
                                        hostsim::Row{{402, "550005"}, {403, "无账户"}, {426, "000055"}}}));
        Server().On(2214,
                    hostsim::RowsReply({hostsim::Row{{391, "L20001"}, {392, "月享理财"}, {393, "000099"}}}));
        Server().On(2130, hostsim::RowsReply({hostsim::Row{{146, "W0001"}}}));
    }

    // Settings are loaded here, so Variant and Key must come before this call. A plan must be in
    // the parameters by then as well, because the screen takes it over while it opens.
    void Start(const std::string& id = "fund.WT_JJZNDTEX") {
        LoadSettings();
        ASSERT_NE(Open(id), nullptr);
        Pump();
    }
    void Plan(const char* order = "DT0001", const char* begin = "20251201", const char* end = "20991231") {
        Params().Begin("JJDEDTSZCX", "");
        Params().SetValue(402, "880001");
        Params().SetValue(403, "远帆债券");
        Params().SetValue(417, "A0088");
        Params().SetValue(449, "15");
        Params().SetValue(405, "500.00");
        Params().SetValue(126, begin);
        Params().SetValue(127, end);
        Params().SetValue(426, "000088");
        Params().SetValue(146, order);
    }
    // The click is sent straight to the window, so it arrives even when the button is disabled.
    // That lets OneOrderAtMostWhileItsAnswerIsHeld press again and test the screen's own guard.
    // Pump then delivers the server's answer, unless answers are held.
    void PressOrder() {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kOrder, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(kOrder)));
        Pump();
    }
    // Both boxes are queued before the press because they come up while it runs: first the
    // confirmation, then the result with the order number W0001 from the 2130 answer of SetUp.
    void OrderConfirmed(const char* result = "定期定投申购设置已提交,委托编号是W0001") {
        ExpectBoxContaining("操作类别: 定期定投申购\r\n", Ok());
        ExpectBox(result, Ok());
        PressOrder();
    }
    std::string Date(int id) {
        SYSTEMTIME st = {};
        ::SendMessageA(Item(id), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
        char buf[16];
        snprintf(buf, sizeof(buf), "%04d%02d%02d", st.wYear, st.wMonth, st.wDay);
        return buf;
    }
};

TEST_F(PlanExtended, TheModesAskForTheirListsAndTheAccounts) {
    Start();
    EXPECT_TRUE(SameFields(LastRequest(2134), {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_EQ(Requests(2126).size(), 1u);
    EXPECT_EQ(TextOf(6255), "基金代码:");
    Open("fund.WT_JJZNDTEX");
    Pump();
    EXPECT_EQ(Requests(2134).size(), 2u); // an activation of the open screen asks again
}

// The row's company 000099 leads to account A0099 through the same 2126 answer as in the fund
// mode. The order then carries the wealth code in field 402, not in 391 where the list delivered
// it.
TEST_F(PlanExtended, WealthModeTakesTheItemFieldsAndTheFundAccountByCompany) {
    Start("financ.DQDEKTEX");
    EXPECT_EQ(TextOf(6255), "产品代码:");
    PickRow(0, kList);
    EXPECT_EQ(TextOf(kCode), "L20001");
    EXPECT_EQ(TextOf(kAccount), "A0099");
    Type(kDay, "8");
    Type(kAmount, "1000");
    ExpectBoxContaining("理财账号: A0099\r\n申购金额: 1000.00元", Ok());
    ExpectAnyBox(Ok());
    PressOrder();
    EXPECT_EQ(LastRequest(2130).Get(402), "L20001");
}

TEST_F(PlanExtended, TheChangeOfAPlanTakenOverComparedWhole) {
    Plan();
    Start();
    EXPECT_EQ(TextOf(kCode), "880001");
    EXPECT_EQ(Date(kStart), "20251201");
    EXPECT_EQ(Date(kEnd), "20991231"); // taken over unchanged
    EXPECT_EQ(Params().Op0Calls(), 1);
    // The spaces have to be trimmed, but the number is sent as typed: "800.5", not "800.50".
    Type(kAmount, " 800.5 ");
    OrderConfirmed();
    // The account stays the plan's own A0088, although a lookup by company 000088 would give
    // A0088B. Fields 113 and 146 are what makes this order a change of plan DT0001.
    EXPECT_TRUE(SameFields(LastRequest(2130),
                           {Text(417, "A0088"), Text(402, "880001"), Text(449, "15"), Text(405, "800.5"),
                            Text(126, "20251201"), Text(127, "20991231"), Text(485, ""), Text(426, "000088"),
                            Text(113, "1"), Text(146, "DT0001"), Text(1223, "0")}));
    // The next order is a new plan.
    Type(kCode, "880001");
    Type(kDay, "05");
    Type(kAmount, "100");
    OrderConfirmed();
    // Typing the code looked the account up by company, hence A0088B now. Fields 113 and 146 are
    // gone, while both pickers still hold the dates of the old plan.
    EXPECT_TRUE(SameFields(LastRequest(2130), {Text(417, "A0088B"), Text(402, "880001"), Text(449, "05"),
                                               Text(405, "100"), Text(126, "20251201"), Text(127, "20991231"),
                                               Text(485, ""), Text(426, "000088"), Text(1223, "0")}));
}

struct FlagCase {
    const char* name;
    int step; // what happens between the take-over and the order
};

class PlanExtendedChange : public PlanExtended, public ::testing::WithParamInterface<FlagCase> {};

// Each step must drop the change flag and the kept order number together. If either stayed, the
// next order would still refer to the old plan instead of being a new one.
TEST_P(PlanExtendedChange, EndsAndTheNextOrderIsANewPlan) {
    Plan();
    Start();
    switch (GetParam().step) {
    case 0: // a cancelled confirmation
        ExpectBoxContaining("操作类别", Cancel());
        PressOrder();
        Type(kCode, "880001");
        break;
    case 1: // another product typed
        Type(kCode, "990002");
        break;
    case 2: // another product chosen
        PickRow(1, kList);
        break;
    case 3: // an activation without a plan
        // The old plan has to leave the parameters first, or the second opening would take it over
        // again.
        Params().Clear();
        Open("fund.WT_JJZNDTEX");
        Pump();
        Type(kCode, "880001");
        break;
    }
    Type(kDay, "15");
    Type(kAmount, "300");
    OrderConfirmed();
    ASSERT_EQ(Requests(2130).size(), 1u);
    EXPECT_EQ(LastRequest(2130).Get(113), "");
    EXPECT_EQ(LastRequest(2130).Get(146), "");
}

INSTANTIATE_TEST_SUITE_P(Steps, PlanExtendedChange,
                         ::testing::Values(FlagCase{"CancelledConfirmation", 0}, FlagCase{"TypedProduct", 1},
                                           FlagCase{"ChosenRow", 2}, FlagCase{"ActivationWithoutPlan", 3}),
                         [](const ::testing::TestParamInfo<FlagCase>& info) {
                             return std::string(info.param.name);
                         });

// The box comes up during the opening, so it is expected before Start. The whole plan is dropped,
// not just its order number: the code stays empty, and the order typed afterwards goes out without
// the change mark.
TEST_F(PlanExtended, APlanWithoutOrderNumberIsRefusedAndLeavesNoChange) {
    Plan("");
    ExpectBox("未能得到需修改记录的委托编号", Ok());
    Start();
    EXPECT_EQ(TextOf(kCode), "");
    Type(kCode, "880001");
    Type(kDay, "15");
    Type(kAmount, "300");
    OrderConfirmed();
    EXPECT_EQ(LastRequest(2130).Get(113), "");
}

struct DateCase {
    const char* name;
    const char* begin;
};

class PlanExtendedDates : public PlanExtended, public ::testing::WithParamInterface<DateCase> {};

// Today on the simulated host is 5 January 2026. The end date is valid and still taken over, so
// the two dates are judged separately.
TEST_P(PlanExtendedDates, ABadDateLeavesThePickerAtToday) {
    Plan("DT0001", GetParam().begin, "20261231");
    Start();
    EXPECT_EQ(Date(kStart), "20260105");
    EXPECT_EQ(Date(kEnd), "20261231");
}

// These fail in different ways: no digit, a month and day of zero, a day that even a leap February
// lacks, no text, and nine characters whose first eight would be a valid date.
INSTANTIATE_TEST_SUITE_P(Bad, PlanExtendedDates,
                         ::testing::Values(DateCase{"Letter", "x"}, DateCase{"Zeros", "00000000"},
                                           DateCase{"February30", "20240230"}, DateCase{"Empty", ""},
                                           DateCase{"TooLong", "202401011"}),
                         [](const ::testing::TestParamInfo<DateCase>& info) {
                             return std::string(info.param.name);
                         });

// No field is typed here: code, day and amount come from the plan and pass the checks. The 200
// characters would show up a fixed buffer that is too short for an order number.
TEST_F(PlanExtended, ALongOrderNumberGoesOutWhole) {
    const std::string order(200, '7');
    Plan(order.c_str());
    Start();
    OrderConfirmed();
    EXPECT_EQ(LastRequest(2130).Get(146), order);
}

// A code whose company has no account must clear the account of the previous code. The order isn't
// stopped by that; it goes out with 417 empty.
TEST_F(PlanExtended, ACompanyWithoutAccountSendsAnEmptyAccount) {
    Start();
    Type(kCode, "880001");
    EXPECT_EQ(TextOf(kAccount), "A0088B"); // the last matching row
    Type(kCode, "550005");
    EXPECT_EQ(TextOf(kAccount), "");
    Type(kDay, "1");
    Type(kAmount, "10");
    OrderConfirmed();
    EXPECT_EQ(LastRequest(2130).Get(417), "");
}

struct OrderCheck {
    const char* name;
    const char* code;
    const char* day;
    const char* amount;
    const char* box;
};

class PlanExtendedChecks : public PlanExtended, public ::testing::WithParamInterface<OrderCheck> {};

TEST_P(PlanExtendedChecks, RefuseBeforeAnythingIsSent) {
    const OrderCheck& c = GetParam();
    Start();
    auto put = [&](int id, const char* text) {
        if (*text)
            Type(id, text);
        else
            ::SetWindowTextA(Item(id), "");
        Pump();
    };
    put(kCode, c.code);
    put(kDay, c.day);
    put(kAmount, c.amount);
    ExpectBox(c.box, Ok());
    PressOrder();
    EXPECT_TRUE(Requests(2130).empty());
    EXPECT_TRUE(IsEnabled(kOrder));
}

// Each row spoils one field and leaves the others valid. A code needs six characters, so five and
// seven get different texts. The day accepts 1 to 31, and an amount of 0.00 counts as not entered.
INSTANTIATE_TEST_SUITE_P(
    InOrder, PlanExtendedChecks,
    ::testing::Values(OrderCheck{"EmptyCode", "", "5", "100", "请输入基金代码!"},
                      OrderCheck{"ShortCode", "88000", "5", "100", "请输入完整的基金代码!"},
                      OrderCheck{"LongCode", "8800011", "5", "100", "输入的基金代码无效!"},
                      OrderCheck{"EmptyDay", "880001", "", "100", "请输入定期日期!"},
                      OrderCheck{"DayZero", "880001", "0", "100", "定期日期在1—31之间!"},
                      OrderCheck{"Day32", "880001", "32", "100", "定期日期在1—31之间!"},
                      OrderCheck{"EmptyAmount", "880001", "5", "", "请输入申购金额!"},
                      OrderCheck{"ZeroAmount", "880001", "5", "0.00", "请输入申购金额!"}),
    [](const ::testing::TestParamInfo<OrderCheck>& info) { return std::string(info.param.name); });

TEST_F(PlanExtended, OneOrderAtMostWhileItsAnswerIsHeld) {
    Start();
    Type(kCode, "990002");
    Type(kDay, "3");
    Type(kAmount, "50");
    HoldAnswers();
    ExpectBoxContaining("操作类别", Ok());
    PressOrder();
    EXPECT_FALSE(IsEnabled(kOrder));
    Type(kCode, "990002");
    Type(kDay, "3");
    Type(kAmount, "50");
    // No box is queued for this press: the screen must ignore it before the confirmation, not
    // merely send nothing.
    PressOrder();
    EXPECT_EQ(Requests(2130).size(), 1u);
    ExpectBox("定期定投申购设置已提交,委托编号是W0001", Ok());
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kOrder));
}

TEST_F(PlanExtended, ARefusedOrderShowsTheServersText) {
    Server().On(2130, hostsim::ErrorReply(1, -3, "计划不存在"));
    Start();
    Type(kCode, "990002");
    Type(kDay, "3");
    Type(kAmount, "50");
    ExpectBoxContaining("操作类别", Ok());
    ExpectBox("您的申请处理失败，原因是:\r\n计划不存在", Ok());
    PressOrder();
    EXPECT_TRUE(IsEnabled(kOrder));
}

TEST_F(PlanExtended, ARefusedListIsShownButNotKept) {
    Server().On(2134, hostsim::ErrorReply(1, -1, "列表失败"));
    Start();
    // The box comes when the typed code is looked up. With no list kept, a code that the list of
    // SetUp would know is unknown, and the name stays empty.
    ExpectBox("找不到基金代码相关信息", Ok());
    Type(kCode, "880001");
    EXPECT_EQ(TextOf(kName), "");
}

} // namespace

namespace {

using orvtest::Ok;

TEST_F(PlanExtended, TheSpinStepsAHundredFromTheIntegerPart) {
    Start();
    Type(kAmount, "1234.56");
    // The notification is built by hand and sent to the parent window, as the spin control would
    // do. A negative delta raises the amount: 1234.56 loses its decimals to give 1234, and adding
    // 100 makes 1334.00.
    NMUPDOWN nm{};
    nm.hdr.hwndFrom = Item(6021);
    nm.hdr.idFrom = 6021;
    nm.hdr.code = UDN_DELTAPOS;
    nm.iDelta = -1;
    ::SendMessageA(Window(), WM_NOTIFY, 6021, reinterpret_cast<LPARAM>(&nm));
    Pump();
    EXPECT_EQ(TextOf(kAmount), "1334.00");
    Type(kAmount, "50");
    // Downwards, 50 less 100 would be -50; the amount stops at 0.00.
    nm.iDelta = 1;
    ::SendMessageA(Window(), WM_NOTIFY, 6021, reinterpret_cast<LPARAM>(&nm));
    Pump();
    EXPECT_EQ(TextOf(kAmount), "0.00");
}

TEST_F(PlanExtended, EnterOnTheLastFieldPlacesTheOrderAndArrowsMoveTheFocus) {
    Start();
    Type(kCode, "990002");
    Type(kDay, "3");
    Type(kAmount, "50");
    ::SetFocus(Item(kDay));
    Key(kDay, VK_DOWN);
    EXPECT_EQ(::GetFocus(), Item(kAmount));
    Key(kAmount, VK_UP);
    EXPECT_EQ(::GetFocus(), Item(kDay));
    ::SetFocus(Item(6272));
    ExpectBoxContaining("操作类别", Ok());
    ExpectAnyBox(Ok());
    Key(6272, VK_RETURN);
    EXPECT_EQ(Requests(2130).size(), 1u);
}

// Variant and key are set before Start loads the settings. Without them field 1223 is "0", as the
// whole comparisons above show.
TEST_F(PlanExtended, Variant18WithTheRiskCheckAsksForIt) {
    Variant(18);
    Key("WTCONTROL", "JYFXJS", "1");
    Start();
    Type(kCode, "990002");
    Type(kDay, "3");
    Type(kAmount, "50");
    OrderConfirmed();
    EXPECT_EQ(LastRequest(2130).Get(1223), "1");
}

} // namespace

namespace {

using orvtest::Ok;

// Two conditions have to meet: timer id 1 and op64 set. The first two messages each miss one of
// them and the screen stays; the third has both.
TEST_F(PlanExtended, HostTimerOneEndsTheScreenOnlyWhenTheHostSaysSo) {
    Start();
    ::SendMessageA(Window(), WM_TIMER, 1, 0);
    Pump();
    EXPECT_TRUE(::IsWindowVisible(Window()));
    Settings().op64 = TRUE;
    ::SendMessageA(Window(), WM_TIMER, 2, 0);
    Pump();
    EXPECT_TRUE(::IsWindowVisible(Window()));
    ::SendMessageA(Window(), WM_TIMER, 1, 0);
    Pump();
    EXPECT_FALSE(::IsWindowVisible(Window()));
}

// The text of field 149 replaces the usual result text. Of its 20480 characters the first 1023 are
// shown, which is what a 1024 byte buffer holds beside its terminating zero.
TEST_F(PlanExtended, AHugeServerTextIsCutAndShownOnce) {
    Server().On(2130, hostsim::RowsReply({hostsim::Row{{146, "W1"}, {149, std::string(20 * 1024, 'x')}}}));
    Start();
    Type(kCode, "990002");
    Type(kDay, "3");
    Type(kAmount, "50");
    ExpectBoxContaining("操作类别", Ok());
    ExpectBox(std::string(1023, 'x'), Ok());
    PressOrder();
    EXPECT_EQ(Requests(2130).size(), 1u);
}

} // namespace
