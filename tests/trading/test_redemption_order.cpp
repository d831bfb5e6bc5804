// The redemption order: the checks with their messages and focus, the confirmation, the request
// of each kind compared whole, the charge codes, the guard against a second order, and the answers
// of the order.
#include "redemption_fixture.h"

#include "host/messages.h"
#include "hostsim/user.h"

#include <gtest/gtest.h>

#include <functional>

namespace redeemtest {
namespace {

using hostsim::Text;
using orvtest::Ok;
using orvtest::SameFields;

// Ids of the rights notice and its two buttons. The variant 25 test answers the dialog through
// them, so they have to stay equal to the ids of the dialog the screen opens.
constexpr int kReadConfirmDialog = 6057;
constexpr int kReadConfirm = 6123;
constexpr int kReadCancel = 6063;

// ---- Stops --------------------------------------------------------------------------------------

struct StopCase {
    // Becomes the end of the test's name through StopName, so it has to be unique in the table and
    // made of letters, digits or underscores, as GoogleTest requires.
    const char* name;
    const char* entry;
    // 0 leaves the fixture's firm variant as it is.
    int variant;
    // Written before the screen opens, so that it already finds them when it starts.
    std::vector<std::pair<std::string, std::string>> keys; // WTCONTROL keys
    const char* code;                                      // typed ("" none)
    // An empty string types nothing, which leaves the field as the screen opened it.
    const char* shares;
    bool pickToday; // the reservation date set to today
    const char* text;
    const char* caption;
    int focus; // 0: not checked
};

// Takes the parameter through WithParamInterface because RedemptionTest already brings in the
// GoogleTest base class. TestWithParam would bring it in a second time.
class RedemptionStops : public RedemptionTest, public ::testing::WithParamInterface<StopCase> {};

// Prepares the variant and keys, opens the entry, fills in what the case gives and presses the
// order button. The case passes when the one expected box appears, no request 2100 goes out and
// the button can be pressed again.
TEST_P(RedemptionStops, StopWithItsMessageAndFocusAndSendNothing) {
    const StopCase& c = GetParam();
    if (c.variant)
        Variant(c.variant);
    for (const auto& k : c.keys)
        Key("WTCONTROL", k.first, k.second);
    Start(c.entry);
    if (*c.code)
        Type(kCode, c.code);
    if (*c.shares)
        Type(kShares, c.shares);
    // The fixture's clock stands at 5 January 2026: immediate orders in this suite carry 20260105
    // and a reservation starts on 20260106. Picking the 5th therefore makes the reservation date
    // too early.
    if (c.pickToday)
        PickDate(2026, 1, 5);
    // Set before the click, because the box opens while the click is being handled. The false asks
    // for the whole text rather than a part of it, and the caption is compared as well.
    Expect(hostsim::BoxExpectation{c.text, false, std::string(c.caption), {}, Ok(), {}});
    Click(kOrder);
    EXPECT_TRUE(Requests(2100).empty());
    if (c.focus) {
        EXPECT_TRUE(HasFocus(c.focus));
    }
    // The stop ends the submission: the button works again.
    EXPECT_TRUE(IsEnabled(kOrder));
}

// GoogleTest calls this for each case, which gives names such as
// Checks/RedemptionStops.StopWithItsMessageAndFocusAndSendNothing/NoCode.
std::string StopName(const ::testing::TestParamInfo<StopCase>& info) {
    return info.param.name;
}

const std::vector<std::pair<std::string, std::string>> kNoKeys;
// With this key on, A30001 is refused in the fund redemption and B30001 is refused in the wealth
// exit, so the last two cases share it.
const std::vector<std::pair<std::string, std::string>> kA3Keys = {{"ZGHSONLYSZ", "1"}};

INSTANTIATE_TEST_SUITE_P(
    Checks, RedemptionStops,
    ::testing::Values(StopCase{"NoCode", "fund.WT_JJSH", 0, kNoKeys, "", "10", false, "请输入基金代码!",
                               "提示信息", kCode},
                      StopCase{"ShortCode", "fund.WT_JJSH", 0, kNoKeys, "11000", "10", false,
                               "基金代码长度不对!", "提示信息", kCode},
                      StopCase{"NoShares", "fund.WT_JJSH", 0, kNoKeys, "110001", "", false, "请输入赎回份额!",
                               "提示信息", kShares},
                      StopCase{"ZeroShares", "fund.WT_JJSH", 0, kNoKeys, "110001", "0.00", false,
                               "输入的赎回份额无效!", "提示信息", kShares},
                      StopCase{"PointOnly", "fund.WT_JJSH", 0, kNoKeys, "110001", ".", false,
                               "输入的赎回份额无效!", "提示信息", kShares},
                      StopCase{"Variant2WithoutLargeChoice",
                               "fund.WT_JJSH",
                               2,
                               {{"JJSHFS", "1"}},
                               "110001",
                               "10",
                               false,
                               "请您选择巨额方式!",
                               "提示信息",
                               kLarge},
                      StopCase{"ReservationDatedToday", "fund.WT_YYSH", 0, kNoKeys, "110001", "10", true,
                               "请输入有效的开始日期!", "提示", kDate},
                      StopCase{"A3FundInFundRedemption", "fund.WT_JJSH", 0, kA3Keys, "A30001", "10", false,
                               "请到营业部办理相关业务!", "提示", kCode},
                      StopCase{"NoA3InWealthExit", "financ.TCLC", 0, kA3Keys, "B30001", "10", false,
                               "理财菜单仅支持集合理财产品!", "提示", 0}),
    StopName);

// No code or shares are entered. An empty form would otherwise stop with the missing-code message,
// so the box seen here also proves that the mode is checked before the fields.
TEST_F(RedemptionTest, QueryOnlyModeRefusesTheOrder) {
    Host().Gui().SetQueryOnlyMode(1);
    Start();
    ExpectBox("查询模式下不能进行交易!");
    Click(kOrder);
    EXPECT_TRUE(Requests(2100).empty());
}

// ---- The request of each kind ---------------------------------------------------------------------

TEST_F(RedemptionTest, TheFundRedemptionSendsItsFieldsWithTheAccountOfTheFundsCompany) {
    // Sets the answer to the fund-information query for this code. It has to be in place before
    // Choose, which sends that query.
    FundInfo("110001");
    Start();
    // Row 1 of the fixture's holdings is fund 110001 with 1234.56 redeemable shares. The 100.5
    // typed next stays below that, so the confirmation ends without the warning about too many
    // shares.
    Choose(1);
    Type(kShares, "100.5");
    ExpectBox("确认以下数据前,请仔细核对基金账号与基金代码是否匹配!\r\n\r\n操作类别: 基金赎回\r\n基金代码: "
              "110001\r\n"
              "基金名称: Fund 110001\r\n赎回份数: 100.5\r\n基金账户: A0001\r\n\r\n",
              Ok());
    // The second box comes from the order's answer, after the first one has been accepted with OK.
    ExpectBox("此次基金赎回委托发送成功,委托编号:N0001", Ok());
    Click(kOrder);
    // An assertion that ends the test, since the checks below read the last request and mean
    // nothing without one.
    ASSERT_EQ(Requests(2100).size(), 1u);
    const hostsim::Request order = LastRequest(2100);
    // Compares the whole field set. 404 carries the shares as typed and 417 the account shown in
    // the confirmation. 468 is "0" and 429 is empty because neither the large-redemption choice
    // nor the charge choice is switched on here.
    EXPECT_TRUE(
        SameFields(order, {Text(400, "2"), Text(402, "110001"), Text(404, "100.5"), Text(417, "A0001"),
                           Text(468, "0"), Text(429, ""), Text(409, "20260105"), Text(426, "000001")}));
    EXPECT_EQ(order.tag, 2100);
    // The request belongs to the screen's own window, the one that has to receive the answer.
    EXPECT_EQ(order.hwnd, Active()->GetHwnd());
    // After the answer the form is empty and the holdings are asked for again.
    EXPECT_EQ(Txt(kCode), "");
    EXPECT_EQ(Txt(kShares), "");
    EXPECT_EQ(Txt(kNavDate), "");
    EXPECT_TRUE(HasFocus(kCode));
    // One query from opening the screen and one after the accepted order, whose shares change the
    // holdings.
    EXPECT_EQ(Requests(2106).size(), 2u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

// Uses the date the form starts with: the clock is at 5 January, so 20260106 goes out in field
// 409. The 2000 shares exceed the 1234.56 of row 1, which adds the warning line but does not stop
// the order.
TEST_F(RedemptionTest, TheReservationSendsItsDateAndBusinessType4) {
    FundInfo("110001");
    Start("fund.WT_YYSH");
    Choose(1);
    Type(kShares, "2000");
    // More than the holding: the warning is the confirmation's last line, and the order goes out.
    ExpectBox("确认以下数据前,请仔细核对基金账号与基金代码是否匹配!\r\n\r\n操作类别: 预约赎回\r\n基金代码: "
              "110001\r\n"
              "基金名称: Fund 110001\r\n赎回份数: 2000\r\n预约日期: 2026年01月06日\r\n基金账户: A0001\r\n\r\n"
              "赎回份额大于已有份额,交易可能不会成功",
              Ok());
    ExpectBox("此次基金赎回委托发送成功,委托编号:N0001", Ok());
    Click(kOrder);
    EXPECT_TRUE(SameFields(LastRequest(2100),
                           {Text(400, "4"), Text(402, "110001"), Text(404, "2000"), Text(417, "A0001"),
                            Text(468, "0"), Text(429, ""), Text(409, "20260106"), Text(426, "000001")}));
}

// The account comes from the wealth accounts (L0001), and the labels speak of products and exits.
// The company 000088 in field 426 does not come from the holdings row, which has none.
TEST_F(RedemptionTest, TheWealthExitSendsBusinessType2AndTheWealthAccount) {
    Variant(33);
    FundInfo("A30001");
    Start("financ.TCLC");
    Choose(0);
    Type(kShares, "500");
    ExpectBox("确认以下数据前,请仔细核对理财账号与理财产品代码是否匹配!\r\n\r\n操作类别: "
              "理财赎回\r\n产品代码: A30001\r\n"
              "产品名称: Fund A30001\r\n退出份数: 500\r\n理财账户: L0001\r\n\r\n",
              Ok());
    ExpectBox("此次基金赎回委托发送成功,委托编号:N0001", Ok());
    Click(kOrder);
    EXPECT_TRUE(SameFields(LastRequest(2100),
                           {Text(400, "2"), Text(402, "A30001"), Text(404, "500"), Text(417, "L0001"),
                            Text(468, "0"), Text(429, ""), Text(409, "20260105"), Text(426, "000088")}));
    // The first box is the confirmation; the result box came after it.
    EXPECT_EQ(Boxes().front().caption, "理财产品交易确认");
}

// Picks 7 January, which differs from the 6 January the form starts with. Field 409 and the
// confirmation line therefore prove that the picked date goes out and not the starting one.
TEST_F(RedemptionTest, AReservationDatedTomorrowIsAccepted) {
    FundInfo("110001");
    Start("fund.WT_YYSH");
    Choose(1);
    Type(kShares, "1");
    PickDate(2026, 1, 7);
    ExpectBoxContaining("预约日期: 2026年01月07日", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    EXPECT_EQ(LastRequest(2100).Get(409), "20260107");
}

// The same list position can mean different charges. Position 1 sends "2" (back-end) for a fund of
// charge type 1, but "4" (class C) for type 5, so the code must come from the entry and not from
// its position.
TEST_F(RedemptionTest, ChargeCodesFollowTheChoiceAndClassCGoesOutAs4) {
    struct Case {
        bool haveC;
        const char* chargeType; // of the fund information
        // Position in the charge list; -1 selects nothing and relies on what the screen has
        // already chosen. The type 4 case uses this and still sends class C.
        int choice;
        // The expected value of field 429.
        const char* sent;
        const char* line;
    };
    const Case cases[] = {
        {false, "1", 1, "2", "收费方式: 后端收费\r\n"},
        {true, "5", 1, "4", "收费方式: C类收费\r\n"},
        {true, "4", -1, "4", "收费方式: C类收费\r\n"},
        {true, "3", 0, "1", "收费方式: 前端收费\r\n"},
    };
    // Switches the charge choice on. The orders above are made without this key and send field 429
    // empty.
    Key("WTFUNC", "JJSFFS", "1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chargeType);
        // Written on each pass, also as "0", because the value of the previous pass would
        // otherwise remain.
        Key("WTCONTROL", "HAVEC", c.haveC ? "1" : "0");
        FundInfo("110001", {{429, c.chargeType}});
        // A new screen for each case, opened after the key and the fund information are set. It is
        // closed at the end of the pass so that the next one does not work on the old window.
        IFeature* screen = Start();
        Choose(1);
        if (c.choice >= 0)
            Select(kCharge, c.choice);
        Type(kShares, "10");
        ExpectBoxContaining(c.line, Ok());
        ExpectBoxContaining("委托编号", Ok());
        Click(kOrder);
        EXPECT_EQ(LastRequest(2100).Get(429), c.sent);
        Close(screen);
        Pump();
    }
}

// Position 1 of the list goes out as "1" in field 468 and adds its own line to the confirmation.
// Without the key the orders above send "0" and show no such line.
TEST_F(RedemptionTest, TheLargeRedemptionChoiceGoesOutAsAFlagAndALine) {
    Key("WTCONTROL", "JJSHFS", "1");
    FundInfo("110001");
    Start();
    EXPECT_TRUE(IsShown(kLarge));
    Choose(1);
    Type(kShares, "10");
    Select(kLarge, 1);
    ExpectBoxContaining("赎回方式: 赎回顺延\r\n", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    EXPECT_EQ(LastRequest(2100).Get(468), "1");
}

// ---- One order at most --------------------------------------------------------------------------------

TEST_F(RedemptionTest, ASecondPressOrEnterWhileTheOrderIsOutDoesNothing) {
    // The fund information arrives before the answers are held back, so the order's own answer is
    // what the form waits for.
    FundInfo("110001");
    Start();
    Choose(1);
    Type(kShares, "10");
    HoldAnswers();
    ExpectBoxContaining("操作类别: 基金赎回", Ok());
    Click(kOrder);
    // The confirmation has been accepted and the order is out, but its answer is held. This is the
    // state in which a second order has to be impossible.
    ASSERT_EQ(Requests(2100).size(), 1u);
    EXPECT_FALSE(IsEnabled(kOrder));
    PressOrder();
    ::SetFocus(Item(kShares));
    ::SendMessageA(Item(kShares), WM_KEYDOWN, VK_RETURN, 0);
    Pump();
    EXPECT_EQ(Requests(2100).size(), 1u);
    // Other answers end the wait, not the order: the button stays off.
    ::SendMessageA(Active()->GetHwnd(), WM_ACCOUNT_CHANGED, 0, 0);
    // The account change made the screen ask for its holdings again. Releasing just that answer by
    // its sequence number leaves the order's answer waiting, so the button must stay disabled.
    Host().Answers().Release(LastRequest(2106).seq);
    Pump();
    EXPECT_FALSE(IsEnabled(kOrder));
    // Expected before the release, because the result box opens while the held answers are being
    // delivered.
    ExpectBox("此次基金赎回委托发送成功,委托编号:N0001", Ok());
    // Turning the hold off lets later answers pass. ReleaseAnswers then delivers the ones already
    // waiting, among them the order's.
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kOrder));
    EXPECT_EQ(Requests(2100).size(), 1u);
}

// A failure message for function 2100 ends the wait without telling whether the order arrived. The
// screen may enable the button again, but it must not send the order by itself, as that could
// place it twice.
TEST_F(RedemptionTest, AnAnswerWithoutAJobClearsTheGuardAndResendsNothing) {
    FundInfo("110001");
    Start();
    Choose(1);
    Type(kShares, "10");
    // Held before the click, so the real answer is still waiting when the message without a job
    // comes in.
    HoldAnswers();
    ExpectBoxContaining("操作类别: 基金赎回", Ok());
    Click(kOrder);
    ExpectBox("未能获得可用的工作句柄");
    ::SendMessageA(Active()->GetHwnd(), WM_JOB_ANSWER, 77, 2100);
    Pump();
    EXPECT_TRUE(IsEnabled(kOrder));
    EXPECT_EQ(Requests(2100).size(), 1u);
    // The order's own answer, when it comes after all, is still shown.
    ExpectBox("此次基金赎回委托发送成功,委托编号:N0001", Ok());
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    // Still one request after both the failed and the real answer.
    EXPECT_EQ(Requests(2100).size(), 1u);
}

// The order has to be built from the values the investor confirmed. Reading the form's state again
// after the box closes could send data that arrived in the meantime.
TEST_F(RedemptionTest, WhatTheConfirmationShowsGoesOutWhateverArrivesWhileItIsOpen) {
    FundInfo("110001");
    Start();
    Choose(1);
    Type(kShares, "10");
    // While the box is open, a fund-information answer of the same code comes with another
    // company (a query sent again on a re-activation), and the holdings change.
    HoldAnswers();
    hostsim::BoxExpectation box;
    box.text = "基金账户: A0001";
    // Matches a part of the text, since the account line is the point of interest here.
    box.contains = true;
    box.answer = Ok();
    // Runs while the confirmation is open. The account change makes the screen ask for its
    // holdings again, and releasing and pumping here lets the waiting answers land before the box
    // closes. Holding again afterwards keeps the order's answer back until its own box is
    // expected.
    box.whileOpen = [this]() {
        ::SendMessageA(Active()->GetHwnd(), WM_ACCOUNT_CHANGED, 0, 0);
        HoldAnswers(false);
        ReleaseAnswers();
        Pump();
        HoldAnswers();
    };
    Expect(box);
    Click(kOrder);
    ASSERT_EQ(Requests(2100).size(), 1u);
    // Company and shares are those from before the box opened.
    EXPECT_EQ(LastRequest(2100).Get(426), "000001");
    EXPECT_EQ(LastRequest(2100).Get(404), "10");
    ExpectBoxContaining("委托编号", Ok());
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
}

// ---- Order answers ------------------------------------------------------------------------------------

TEST_F(RedemptionTest, ARefusedOrderShowsTheServersTextAndKeepsTheForm) {
    // The kind 1, the code -99 and the text reappear in this order in the error box expected
    // below.
    Server().On(2100, hostsim::ErrorReply(1, -99, "份额不足"));
    FundInfo("110001");
    Start();
    Choose(1);
    Type(kShares, "10");
    ExpectBoxContaining("操作类别", Ok());
    ExpectBox("错误种类:1 错误代码:-99 错误信息:份额不足");
    Click(kOrder);
    // Code and shares stay, so the investor can correct the order and press again.
    EXPECT_EQ(Txt(kCode), "110001");
    EXPECT_EQ(Txt(kShares), "10");
    EXPECT_TRUE(IsEnabled(kOrder));
    // Just the query from opening. A refused order does not ask for the holdings again, while an
    // accepted one brings the count to 2.
    EXPECT_EQ(Requests(2106).size(), 1u);
}

// An answer with no rows still counts as success: the result text ends after the colon and the
// form is emptied as after any accepted order.
TEST_F(RedemptionTest, AnOrderAnswerWithoutRowsShowsAnEmptyNumber) {
    Server().On(2100, hostsim::RowsReply({}));
    FundInfo("110001");
    Start();
    Choose(1);
    Type(kShares, "10");
    ExpectBoxContaining("操作类别", Ok());
    ExpectBox("此次基金赎回委托发送成功,委托编号:", Ok());
    Click(kOrder);
    EXPECT_EQ(Txt(kCode), "");
}

// Variant 16 puts the order number into its own wording, while variant 18 shows a fixed text
// without a number.
TEST_F(RedemptionTest, FirmVariantsWordTheResult) {
    struct Case {
        int variant;
        const char* text;
    };
    const Case cases[] = {
        {16, "您的申请已提交,合同号是N0001"},
        {18, "本次委托已受理，请两个工作日后（QD基金三个工作日）查询基金公司确认情况!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        // Set before Start, so the new screen opens under this variant.
        Variant(c.variant);
        FundInfo("110001");
        IFeature* screen = Start();
        Choose(1);
        Type(kShares, "10.5");
        ExpectBoxContaining("操作类别", Ok());
        ExpectBox(c.text, Ok());
        Click(kOrder);
        // Firm variant 18 sends the shares with two decimals.
        EXPECT_EQ(LastRequest(2100).Get(404), c.variant == 18 ? "10.50" : "10.5");
        Close(screen);
        Pump();
    }
}

// ---- The investor-rights notice of firm variant 25 -------------------------------------------------------

class RightsNotice : public RedemptionTest {
protected:
    // Returns null as long as the flag has not been written. The node name starts with the user's
    // id, so the flag is kept for each user separately.
    const char* NoticeFlag() {
        const std::string node = Host().CurrentUser()->UserId() + "_JJCPCheckRiskFlag";
        return Profile(hostsim::ProfileKind::kUser).GetValue(node, "TPQYXZ");
    }
};

// The order of events matters: the notice comes before the confirmation, and the flag is written
// once the notice is confirmed. Writing it earlier would let an investor who declined pass without
// a notice the next time.
TEST_F(RightsNotice, Variant25ShowsTheRightsNoticeOnceAndWritesTheFlagOnlyAfterConfirmation) {
    Variant(25);
    Key("JJKHLINK", "TPWXURL", "https://example.com/rights.html");
    FundInfo("110001");
    Start();
    Choose(1);
    Type(kShares, "10");
    // Declined: no order, no flag.
    Dialogs().On(kReadConfirmDialog).Click(kReadCancel);
    // No box is expected here, since declining the notice ends the submission before the
    // confirmation.
    Click(kOrder);
    EXPECT_TRUE(Requests(2100).empty());
    EXPECT_EQ(NoticeFlag(), nullptr);
    // Confirmed: the order goes on and the flag is written.
    Dialogs().On(kReadConfirmDialog).Click(kReadConfirm);
    ExpectBoxContaining("操作类别", Ok());
    ExpectBoxContaining("委托编号", Ok());
    // The form was not refilled: declining the notice left the code and shares in place.
    Click(kOrder);
    EXPECT_EQ(Requests(2100).size(), 1u);
    ASSERT_NE(NoticeFlag(), nullptr);
    EXPECT_STREQ(NoticeFlag(), "1");
    // The next order needs no notice.
    Choose(1);
    // The accepted order emptied the form, so the holding is chosen and the shares are typed
    // again.
    Type(kShares, "10");
    ExpectBoxContaining("操作类别", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    EXPECT_EQ(Requests(2100).size(), 2u);
}

} // namespace
} // namespace redeemtest

namespace redeemtest {
namespace {

// The check uses the time of the click and not that of opening: the same screen asks at 15:00:00
// and no longer asks at 20:00:01. 15:00:00 itself counts as inside the window.
TEST_F(RedemptionTest, InTheNonTradingWindowTheInvestorIsAskedAndCancelStopsTheOrder) {
    Key("WTCONTROL", "NoTimeTip", "YES");
    FundInfo("110001");
    SetClock("2026-01-05", "15:00:00");
    Start();
    Choose(1);
    Type(kShares, "10");
    ExpectBox("现为非交易时段，您的委托将被系统作为下一交易时段的正式委托，非交易时段进行委托存在一定风险，请"
              "确认是否继续?",
              orvtest::Cancel());
    Click(kOrder);
    EXPECT_TRUE(Requests(2100).empty());
    // Cancel ends the submission but keeps the form, so the second click below needs no new input.
    EXPECT_TRUE(IsEnabled(kOrder));
    // Just after the window the order goes straight to its confirmation.
    SetClock("2026-01-05", "20:00:01");
    ExpectBoxContaining("操作类别", orvtest::Ok());
    ExpectBoxContaining("委托编号", orvtest::Ok());
    Click(kOrder);
    EXPECT_EQ(Requests(2100).size(), 1u);
}

} // namespace
} // namespace redeemtest
