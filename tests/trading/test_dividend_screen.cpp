// The dividend-method screen: the method list and its codes by firm variant and configured count,
// the stops of the submission, the change request compared whole, the current-method follow-up
// only with KFSJJFHXX, answers for a code no longer in the form, the guard, and bad answers.
#include "dividend_fixture.h"

#include "host/messages.h"

#include <gtest/gtest.h>

namespace dividendtest {
namespace {

using hostsim::Text;
using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameFields;

// ---- The methods ------------------------------------------------------------------------------------

struct MethodCase {
    const char* name;
    int variant;
    // The text is what the configuration would hold, so values out of range such as "9" and "-3"
    // can be given as well.
    const char* count; // FHFSNUM, or nullptr for none
    std::vector<std::string> items;
    int pick;
    // The confirmation can name a method differently from the list: row 0 reads 红利转投 in the list
    // but 红利转股 in the box when no variant is set.
    const char* confirmName;
    // Expected value of field 408 in the 2114 request.
    const char* code;
};

// WithParamInterface adds just the parameter, because DividendTest already brings the gtest base
// class; TestWithParam would bring a second one.
class DividendMethods : public DividendTest, public ::testing::WithParamInterface<MethodCase> {};

// The variant and the count are set before Start, because the list is compared as soon as the form
// is open. The boxes are queued with their answers before PressOk, which runs through the
// confirmation and the submitted message in one go.
TEST_P(DividendMethods, TheListTheConfirmedNameAndTheCodeSent) {
    const MethodCase& c = GetParam();
    Variant(c.variant);
    if (c.count)
        Key("CLIENTCFG", "FHFSNUM", c.count);
    Start();
    EXPECT_EQ(ComboItems(Item(kMethod)), c.items);
    PickRow(0, kList);
    Select(kMethod, c.pick);
    // The line break after the name makes the match end there. Without it the shortened 增值现金利得再
    // would also match a box showing the full 增值现金利得再投资.
    ExpectBoxContaining(std::string("分红方式: ") + c.confirmName + "\r\n", Ok());
    ExpectBoxContaining("已提交", Ok());
    PressOk();
    EXPECT_EQ(LastRequest(2114).Get(408), c.code);
}

const std::vector<std::string> kTwo = {"红利转投", "现金分红"};
const std::vector<std::string> kFour = {"红利转投", "现金分红", "利得现金增值再投资", "增值现金利得再投资"};
// The fifth row has no text: a count of five lengthens the list although there are names for four
// methods.
const std::vector<std::string> kFive = {"红利转投", "现金分红", "利得现金增值再投资", "增值现金利得再投资",
                                        ""};

// In these cases the code equals the picked row, except under variant 61, where row 0 sends "1"
// and row 1 sends "0". The count is brought into range first: "9" gives five rows and "-3" gives
// the usual two.
INSTANTIATE_TEST_SUITE_P(
    ByVariant, DividendMethods,
    ::testing::Values(MethodCase{"DefaultFirstIsToShares", 0, nullptr, kTwo, 0, "红利转股", "0"},
                      MethodCase{"DefaultCash", 0, nullptr, kTwo, 1, "现金分红", "1"},
                      MethodCase{"Variant18NamesItReinvest", 18, nullptr, kTwo, 0, "红利转投", "0"},
                      MethodCase{"Variant61SwapsTheCodes", 61, nullptr, kTwo, 0, "红利转投", "1"},
                      MethodCase{"Variant61CashGoesAs0", 61, nullptr, kTwo, 1, "现金分红", "0"},
                      MethodCase{"FourMethodsFourthIs3", 0, "4", kFour, 3, "增值现金利得再", "3"},
                      MethodCase{"CountOver5IsCutTo5", 0, "9", kFive, 2, "利得现金增值再投资", "2"},
                      MethodCase{"NegativeCountGivesTwo", 0, "-3", kTwo, 1, "现金分红", "1"}),
    [](const ::testing::TestParamInfo<MethodCase>& info) { return std::string(info.param.name); });

// ---- The request -----------------------------------------------------------------------------------------

TEST_F(DividendTest, TheChangeGoesOutWholeAndTheFormIsClearedAndTheHoldingsAskedAgain) {
    Start();
    // One 2126 at opening is the baseline for the last check, which shows that a submission does
    // not ask for the accounts again.
    EXPECT_EQ(Requests(2126).size(), 1u);
    PickRow(1, kList);
    // SameFields compares the request whole, so an extra field fails the test just as a missing
    // one does.
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "110002")}));
    EXPECT_EQ(Txt(kName), "乙基金");
    EXPECT_EQ(Txt(kNav), "2.0000");
    EXPECT_TRUE(HasFocus(kMethod));
    // The box is compared in full, so the order of its lines and the blank line after the warning
    // count too. The charge line 后端收费 belongs to the "2" that goes out in field 429.
    ExpectBox(
        "确认以下数据前,请仔细核对基金账号与基金代码是否匹配!\r\n\r\n操作类别: 基金分红设置\r\n基金代码: "
        "110002\r\n基金名称: 乙基金\r\n分红方式: 红利转股\r\n收费方式: 后端收费\r\n基金账户: A0002",
        Ok());
    ExpectBox("开放式基金分红设置已提交,合同编号:C0001", Ok());
    PressOk();
    EXPECT_TRUE(SameFields(LastRequest(2114), {Text(402, "110002"), Text(426, "000002"), Text(417, "A0002"),
                                               Text(429, "2"), Text(408, "0")}));
    EXPECT_EQ(LastRequest(2114).tag, 2114);
    // An accepted change empties the form; the refused one further down keeps the code for another
    // try.
    EXPECT_EQ(Txt(kCode), "");
    EXPECT_EQ(Txt(kName), "");
    // The first 2106 came from opening the form, the second follows the accepted change.
    EXPECT_EQ(Requests(2106).size(), 2u);
    // The accounts are kept: they are not asked for again.
    EXPECT_EQ(Requests(2126).size(), 1u);
}

TEST_F(DividendTest, TheWealthModeReadsProductsAndTheirAccounts) {
    Start("financ.LCFHSZ");
    EXPECT_EQ(Txt(6255), "产品代码");
    EXPECT_EQ(Requests(2210).size(), 1u);
    PickRow(0, kList);
    // The account line follows the method line directly, so this text also proves that the wealth
    // box has no charge line. Field 429 then goes out empty instead of "2".
    ExpectBoxContaining("操作类别: 理财分红设置\r\n产品代码: A30001\r\n产品名称: 集合理财\r\n分红方式: "
                        "红利转股\r\n理财账户: L0001",
                        Ok());
    ExpectBoxContaining("已提交", Ok());
    PressOk();
    EXPECT_TRUE(SameFields(LastRequest(2114), {Text(402, "A30001"), Text(426, "000003"), Text(417, "L0001"),
                                               Text(429, ""), Text(408, "0")}));
}

TEST_F(DividendTest, ATypedCodeTakesTheHoldingAndAFiveCharacterCodeSendsNothing) {
    Start();
    // Five characters are one short of a full code, so no 2110 may go out yet. The sixth character
    // triggers the lookup, and the name then appears without a row being picked.
    Type(kCode, "11000");
    EXPECT_TRUE(Requests(2110).empty());
    Type(kCode, "110001");
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "110001")}));
    EXPECT_EQ(Txt(kName), "甲基金");
}

// ---- The stops
// ------------------------------------------------------------------------------------------------

TEST_F(DividendTest, EachStopSendsNothingAndFocusesItsField) {
    // With this key set, the fund menu turns away the collective product A30001, and the wealth
    // menu turns away the fund 110001 in the next test.
    Key("WTCONTROL", "ZGHSONLYSZ", "1");
    Start();
    // The stops are met one after another on the same form: empty code, short code, refused
    // product, cancelled confirmation. Each press must leave the form usable for the next.
    ExpectBox("请输入基金代码!", Ok());
    PressOk();
    EXPECT_TRUE(HasFocus(kCode));
    Type(kCode, "11000");
    ExpectBox("基金代码长度不对!", Ok());
    PressOk();
    Type(kCode, "A30001");
    ExpectBox("请到营业部办理相关业务!", Ok());
    PressOk();
    EXPECT_TRUE(HasFocus(kCode));
    // The investor cancels the confirmation.
    PickRow(0, kList);
    // Cancelling puts the focus on the method instead of the code, since the code has already
    // passed its checks by then.
    ExpectBoxContaining("基金代码: 110001", Cancel());
    PressOk();
    EXPECT_TRUE(HasFocus(kMethod));
    EXPECT_TRUE(Requests(2114).empty());
    // The button must be enabled again after a cancel, or the investor could not submit without
    // reopening the form.
    EXPECT_TRUE(IsEnabled(kOk));
}

TEST_F(DividendTest, TheWealthModeRequiresCollectiveProducts) {
    Key("WTCONTROL", "ZGHSONLYSZ", "1");
    Start("financ.LCFHSZ");
    Type(kCode, "110001");
    ExpectBox("理财菜单仅支持集合理财产品!", Ok());
    PressOk();
    EXPECT_TRUE(Requests(2114).empty());
}

TEST_F(DividendTest, QueryOnlyModeRefuses) {
    Host().Gui().SetQueryOnlyMode(1);
    Start();
    // A picked row fills the form, so the query-only mode is what stops the press and not a
    // missing code.
    PickRow(0, kList);
    ExpectBox("查询模式下不能进行交易!", Ok());
    PressOk();
    EXPECT_TRUE(Requests(2114).empty());
}

TEST_F(DividendTest, TheNonTradingQuestionCancelledStops) {
    Key("WTCONTROL", "NoTimeTip", "1");
    // At 16:00 the form asks whether to go on outside trading hours. Cancelling that question ends
    // the press, so no confirmation is queued here.
    SetClock("2026-01-05", "16:00");
    Start();
    PickRow(0, kList);
    ExpectBoxContaining("现为非交易时段", Cancel());
    PressOk();
    EXPECT_TRUE(Requests(2114).empty());
}

TEST_F(DividendTest, Variant32AFixedMethodCannotBeChangedAndTheNextFundFreesIt) {
    Variant(32);
    // The replies are keyed by field 402, so the same function answers differently for each fund:
    // 466 is "99" for the first and unreadable for the second.
    Server().On(2110, {{402, "110001"}},
                hostsim::RowsReply({hostsim::Row{{403, "货币"}, {426, "000001"}, {466, "99"}}}));
    Server().On(2110, {{402, "110002"}},
                hostsim::RowsReply({hostsim::Row{{403, "乙基金"}, {426, "000002"}, {466, "x"}}}));
    Start();
    PickRow(0, kList);
    // The fixed method shows twice: the combo is disabled as soon as the row is picked, and a
    // press still ends in the refusal box.
    EXPECT_FALSE(IsEnabled(kMethod));
    ExpectBox("该货币基金不允许修改分红方式", Ok());
    PressOk();
    EXPECT_TRUE(Requests(2114).empty());
    // A broken 466 is no fixed method.
    PickRow(1, kList);
    // The disabled state belongs to the fund and not to the form, so picking another fund has to
    // lift it.
    EXPECT_TRUE(IsEnabled(kMethod));
    ExpectBoxContaining("基金代码: 110002", Ok());
    ExpectBoxContaining("已提交", Ok());
    PressOk();
    EXPECT_EQ(Requests(2114).size(), 1u);
}

TEST_F(DividendTest, Variant12TheChargeRowGivesTheChargeAndABrokenChargeTypeLeavesItOpen) {
    Variant(12);
    // A readable 429 fixes the charge type and locks its combo. The "x" of the second fund cannot
    // be read, so the choice stays with the investor.
    Server().On(2110, {{402, "110001"}},
                hostsim::RowsReply({hostsim::Row{{403, "甲基金"}, {426, "000001"}, {429, "2"}}}));
    Server().On(2110, {{402, "110002"}},
                hostsim::RowsReply({hostsim::Row{{403, "乙基金"}, {426, "000002"}, {429, "x"}}}));
    Start();
    ASSERT_TRUE(IsShown(kCharge));
    PickRow(0, kList);
    EXPECT_FALSE(IsEnabled(kCharge));
    ExpectBoxContaining("收费方式: 后端收费\r\n", Ok());
    ExpectBoxContaining("已提交", Ok());
    PressOk();
    EXPECT_EQ(std::string(LastRequest(2114).Get(429)), "2");
    // The first fund left the combo disabled, so this pick also shows that the lock is lifted for
    // the next one.
    PickRow(1, kList);
    EXPECT_TRUE(IsEnabled(kCharge));
}

TEST_F(DividendTest, Variant12WealthModeSendsMinusOneWithoutAChargeLine) {
    Variant(12);
    Start("financ.LCFHSZ");
    EXPECT_FALSE(IsShown(kCharge));
    PickRow(0, kList);
    ExpectBoxContaining("分红方式: 红利转股\r\n理财账户: L0001", Ok());
    ExpectBoxContaining("已提交", Ok());
    PressOk();
    // Under variant 12 the wealth request carries "-1" in field 429, where the form without a
    // variant sends it empty.
    EXPECT_EQ(std::string(LastRequest(2114).Get(429)), "-1");
    // The first box is the confirmation; the submitted message comes after it.
    EXPECT_EQ(Boxes().front().text.find("收费方式"), std::string::npos);
}

// ---- The layout by firm variant ------------------------------------------------------------------------

TEST_F(DividendTest, WithoutTheCurrentRowTheMethodTakesItsPlace) {
    Start();
    // Here name holds the rectangle of the net value field. Both rectangles are in screen
    // coordinates, so top minus bottom is the gap between the rows; under 12 pixels leaves no room
    // for a hidden row.
    RECT method = {}, name = {};
    ::GetWindowRect(Item(kMethod), &method);
    ::GetWindowRect(Item(kNav), &name);
    // The method row follows the net value at once.
    EXPECT_LT(method.top - name.bottom, 12);
    EXPECT_FALSE(IsShown(6254));
}

TEST_F(DividendTest, Variant17NamesTheButton) {
    Variant(17);
    Start();
    // The pointer is used on the next line, so a missing button has to end the test here.
    ASSERT_NE(HostCtl(kOk), nullptr);
    EXPECT_EQ(HostCtl(kOk)->Text(), "确认");
    EXPECT_TRUE(IsEnabled(kCode));
}

TEST_F(DividendTest, Variant33TakesCodesOnlyFromTheList) {
    Variant(33);
    Start();
    EXPECT_FALSE(IsEnabled(kCode));
    // The disabled code field blocks typing, but a picked row must still fill it.
    PickRow(0, kList);
    EXPECT_EQ(Txt(kCode), "110001");
}

TEST_F(DividendTest, Variant32ShowsTheNoticeWhenConfigured) {
    Variant(32);
    Key("WTCONTROL", "JJSGRGFHFS", "1");
    Start();
    // The notice needs configuration: the layout test above, with neither variant nor key, finds
    // the same control hidden.
    EXPECT_TRUE(IsShown(6254));
}

// ---- The current method
// ------------------------------------------------------------------------------------

TEST_F(DividendTest, WithoutKfsjjfhxxTheRowIsHiddenAndNo2138IsAsked) {
    Start();
    EXPECT_FALSE(IsShown(kCurrentLabel));
    EXPECT_FALSE(IsShown(kCurrent));
    PickRow(0, kList);
    // The row pick still asks for the fund information; it is the follow-up that must stay away
    // without the key.
    EXPECT_TRUE(Requests(2138).empty());
}

TEST_F(DividendTest, WithKfsjjfhxxEachFundInformationIsFollowedByOne2138) {
    Key("WTFUNC", "KFSJJFHXX", "1");
    Start();
    EXPECT_TRUE(IsShown(kCurrent));
    PickRow(0, kList);
    // The 2138 comes after the 2110 answer, and its fields are read next, so the test stops here
    // if it was not sent.
    ASSERT_EQ(Requests(2138).size(), 1u);
    EXPECT_TRUE(
        SameFields(LastRequest(2138), {Text(402, "110001"), Text(426, "000001"), Text(417, "A0001")}));
    EXPECT_EQ(Txt(kCurrent), "现金分红");
    PickRow(1, kList);
    EXPECT_EQ(Requests(2138).size(), 2u);
}

// ---- Answers out of turn, the guard
// -----------------------------------------------------------------------------

TEST_F(DividendTest, AFundInformationAnswerForACodeNoLongerInTheFormIsDropped) {
    // The key is set so that the number of 2138 requests shows how many fund answers were applied.
    Key("WTFUNC", "KFSJJFHXX", "1");
    Start();
    // With the answers held, both 2110 requests are open at once. When they are released, the
    // answer for 110001 meets a form that already holds 110002. Applying it would give a second
    // 2138 and could send company 000001.
    HoldAnswers();
    PickRow(0, kList);
    PickRow(1, kList);
    ReleaseAnswers();
    Pump();
    // Only the second fund's information applied: its company goes out, and its 2138 alone was asked.
    EXPECT_EQ(Txt(kName), "乙基金");
    EXPECT_EQ(Requests(2138).size(), 1u);
    ExpectBoxContaining("基金代码: 110002", Ok());
    ExpectBoxContaining("已提交", Ok());
    PressOk();
    EXPECT_EQ(std::string(LastRequest(2114).Get(426)), "000002");
}

TEST_F(DividendTest, ASecondPressOrEnterWhileTheChangeIsOutSendsNothing) {
    Start();
    PickRow(0, kList);
    // Holding starts after the pick, so the fund information has arrived and the change is the
    // request left waiting.
    HoldAnswers();
    ExpectBoxContaining("基金代码: 110001", Ok());
    PressOk();
    EXPECT_FALSE(IsEnabled(kOk));
    PressOk();
    ::SetFocus(Item(kMethod));
    // Enter in the method field is a second way to submit, so it needs the guard as much as the
    // disabled button does.
    Key(kMethod, VK_RETURN);
    EXPECT_EQ(Requests(2114).size(), 1u);
    // The submitted box is queued before the release, because it appears while the held answer is
    // being delivered.
    ExpectBoxContaining("已提交", Ok());
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kOk));
}

// ---- Bad answers
// ---------------------------------------------------------------------------------------------

TEST_F(DividendTest, AChangeAnswerWithoutRowsIsSubmittedWithoutANumber) {
    // An answer without rows is still an acceptance. It has no contract number to show, so the
    // message ends after 已提交.
    Server().On(2114, hostsim::RowsReply({}));
    Start();
    PickRow(0, kList);
    ExpectBoxContaining("基金代码: 110001", Ok());
    ExpectBox("开放式基金分红设置已提交!", Ok());
    PressOk();
}

TEST_F(DividendTest, ARefusedChangeShowsTheErrorAndKeepsTheForm) {
    // The three arguments come back in the box as error kind 2, code -7 and the server's text.
    Server().On(2114, hostsim::ErrorReply(2, -7, "不允许"));
    Start();
    PickRow(0, kList);
    ExpectBoxContaining("基金代码: 110001", Ok());
    ExpectBox("错误种类:2 错误代码:-7 错误信息:不允许", Ok());
    PressOk();
    EXPECT_EQ(Txt(kCode), "110001");
    EXPECT_TRUE(IsEnabled(kOk));
    // The investor tries again.
    ExpectBoxContaining("基金代码: 110001", Cancel());
    // Reaching the confirmation a second time shows that the refusal has released the guard.
    PressOk();
}

TEST_F(DividendTest, Variant16NamesTheRefusalAndTheContract) {
    Variant(16);
    // Once applies to the first 2114 alone; the second press gets the fixture's usual answer with
    // contract C0001.
    Server().Once(2114, hostsim::ErrorReply(1, -1, "原因"));
    Start();
    PickRow(0, kList);
    ExpectBoxContaining("基金代码: 110001", Ok());
    ExpectBox("您的申请处理失败，原因是:\r\n原因", Ok());
    PressOk();
    ExpectBoxContaining("基金代码: 110001", Ok());
    ExpectBox("您的申请已提交,合同号是:C0001", Ok());
    PressOk();
}

TEST_F(DividendTest, ARowPastTheEndOrWithoutHoldingsChangesNothing) {
    Start();
    // Both rows lie outside the holdings, one past the end and one below zero. Neither may ask for
    // a fund or touch the code.
    ActivateRow("7,");
    ActivateRow("-1");
    EXPECT_TRUE(Requests(2110).empty());
    EXPECT_EQ(Txt(kCode), "");
}

TEST_F(DividendTest, WithoutKeptHoldingsARowAndATypedCodeShowTheirBoxes) {
    // The refused 2106 leaves no holdings to look in, so picking a row and typing a full code each
    // end in a box of their own and no 2110 goes out.
    Server().On(2106, hostsim::ErrorReply(1, -1, "无"));
    Start();
    ExpectBox("JobHandler已损坏", Ok());
    ActivateRow("0,");
    ExpectBox("找不到基金代码相关信息", Ok());
    Type(kCode, "110001");
    EXPECT_TRUE(Requests(2110).empty());
}

// A display-only text: shown as the server wrote it, never sent.
TEST_F(DividendTest, ABrokenCurrentMethodIsShownAsGiven) {
    // The text in 475 ends in a byte that forms no character by itself. The 2138 answer has no
    // rows, so what is shown is the text from the holding, byte for byte.
    Server().On(2106, hostsim::RowsReply({hostsim::Row{{402, "110001"}, {426, "000001"}, {475, "红\xBA"}}}));
    Key("WTFUNC", "KFSJJFHXX", "1");
    Server().On(2138, hostsim::RowsReply({}));
    Start();
    Type(kCode, "110001");
    EXPECT_EQ(Txt(kCurrent), "红\xBA");
}

} // namespace
} // namespace dividendtest
