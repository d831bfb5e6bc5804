// The conversion screen: the charge types of a holding, the refusals of the submission with their
// texts and focus, the conversion request compared whole, the lists, the risk-match question by
// firm variant, the guard, and bad answers.
#include "conversion_fixture.h"

#include "host/messages.h"
#include "orvanta/compliance/user_flags.h"

#include <gtest/gtest.h>

namespace converttest {
namespace {

using hostsim::Text;
using orvtest::Cancel;
using orvtest::No;
using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Yes;

// Drives the conversion screen against a simulated host and server. A test first sets settings
// keys, a firm variant or canned answers, then calls Start, fills the controls and presses the
// button. Boxes are announced with their replies before the step that raises them, so the order of
// those calls is the order the boxes must come in. The checks then read the controls, the focus
// and the recorded requests: 2104 carries the conversion, 2106 the holdings and 2110 the fund
// lookup. Tests about timing hold the answers back and release them later.
std::vector<std::string> ComboTexts(HWND combo) {
    std::vector<std::string> out;
    const int n = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        // CB_GETLBTEXT copies without a length limit, so this buffer must have room for the
        // longest item and its terminating null. The charge texts are only a few characters long;
        // longer items would need CB_GETLBTEXTLEN first.
        char text[64] = {};
        ::SendMessageA(combo, CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
        out.emplace_back(text);
    }
    return out;
}

// ---- Charge types ---------------------------------------------------------------------------------

struct ChargeCase {
    const char* name;
    const char* type;
    // Sets WTCONTROL/HAVEC, which brings the class C entry into the combo.
    bool haveC;
    // Expected items in combo order; an index into this list is what CB_GETCURSEL returns.
    std::vector<std::string> items;
    // -1 is CB_ERR, the answer of CB_GETCURSEL when no item is selected.
    int selected;
    bool enabled;
};

class ConversionCharge : public ConversionTest, public ::testing::WithParamInterface<ChargeCase> {};

// The holding's type arrives in field 429 of the 2106 answer, and picking its row rebuilds the
// combo. Items, selection and enabled state are checked together because a type can change any of
// the three.
TEST_P(ConversionCharge, AHoldingsChargeTypeFillsTheCombo) {
    const ChargeCase& c = GetParam();
    Key("WTFUNC", "JJSFFS", "1");
    if (c.haveC)
        Key("WTCONTROL", "HAVEC", "1");
    // One holding is enough: only its field 429 changes from case to case, and it is the row 0
    // picked below.
    Server().On(2106, hostsim::RowsReply(
                          {hostsim::Row{{402, "110001"}, {410, "5"}, {426, "000001"}, {429, c.type}}}));
    Start();
    PickRow(0, kHoldList);
    Pump();
    HWND combo = Item(kCharge);
    EXPECT_EQ(ComboTexts(combo), c.items);
    EXPECT_EQ(static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0)), c.selected);
    EXPECT_EQ(IsEnabled(kCharge), c.enabled);
}

const std::vector<std::string> kTwo = {"前端收费", "后端收费"};
// The leading space of the third item belongs to the text, and the comparison is exact.
const std::vector<std::string> kThree = {"前端收费", "后端收费", " C类收费"};

// Without HAVEC both items stay open, and only types 1 and 2 select one (0 and 1); the other types
// leave -1. With HAVEC, types 1, 2 and 4 lock the combo on index 0, 1 or 2 of three items. Types
// 3, 5 and 6 narrow the list to two items, with the first selected and the choice open. Type 9
// keeps all three open at index 0.
INSTANTIATE_TEST_SUITE_P(
    Types, ConversionCharge,
    ::testing::Values(
        ChargeCase{"Type1", "1", false, kTwo, 0, true}, ChargeCase{"Type2", "2", false, kTwo, 1, true},
        ChargeCase{"Type4", "4", false, kTwo, -1, true}, ChargeCase{"Type3", "3", false, kTwo, -1, true},
        ChargeCase{"Type5", "5", false, kTwo, -1, true}, ChargeCase{"Type6", "6", false, kTwo, -1, true},
        ChargeCase{"TypeEmpty", "", false, kTwo, -1, true},
        ChargeCase{"Type1WithC", "1", true, kThree, 0, false},
        ChargeCase{"Type2WithC", "2", true, kThree, 1, false},
        ChargeCase{"Type4WithC", "4", true, kThree, 2, false},
        ChargeCase{"Type3WithC", "3", true, {"前端收费", "后端收费"}, 0, true},
        ChargeCase{"Type5WithC", "5", true, {"前端收费", " C类收费"}, 0, true},
        ChargeCase{"Type6WithC", "6", true, {"后端收费", " C类收费"}, 0, true},
        ChargeCase{"OtherWithC", "9", true, kThree, 0, true}),
    [](const ::testing::TestParamInfo<ChargeCase>& info) { return std::string(info.param.name); });

// The combo index is not the charge code. For this holding index 1 is class C and must go out as
// 4, while in the plain two-item list index 1 is the back-end charge. The code therefore has to
// follow the item chosen, not its position.
TEST_F(ConversionTest, ClassCOfAType5HoldingGoesOutAs4AndFrontEndAs1) {
    Key("WTFUNC", "JJSFFS", "1");
    Key("WTCONTROL", "HAVEC", "1");
    Start();
    // An accepted conversion clears the form, so each round picks the row and types the values
    // again.
    for (int pick : {1, 0}) {
        PickRow(1, kHoldList);
        Pump();
        Type(kTarget, "110003");
        Type(kShares, "10");
        Select(kCharge, pick);
        // The combo item for class C starts with a space, yet the confirmation shows exactly one
        // space after the colon, as it does for the front-end charge.
        ExpectBoxContaining(pick == 1 ? "收费方式: C类收费\r\n" : "收费方式: 前端收费\r\n", Ok());
        ExpectBoxContaining("合同号", Ok());
        PressOk();
        EXPECT_EQ(LastRequest(2104).Get(429), pick == 1 ? "4" : "1");
    }
}

// ---- Refusals -------------------------------------------------------------------------------------

struct StopCase {
    const char* name;
    // Left untyped when empty, and not used at all when pick is true.
    const char* source;
    const char* target;
    const char* shares;
    bool pick; // take holding 0 (maximum 500.00) instead of typing the source
    const char* text;
    // The control that must hold the focus once the box is closed, so the investor lands on the
    // field to correct.
    int focus;
};

class ConversionStops : public ConversionTest, public ::testing::WithParamInterface<StopCase> {};

// Each case fills the form with one thing wrong, and expects one box, no 2104 request and the
// focus on the offending field. The button must be enabled again, or the investor could not retry
// after correcting the input.
TEST_P(ConversionStops, StopWithItsMessageAndFocusAndSendNothing) {
    const StopCase& c = GetParam();
    Key("WTCONTROL", "ZGHSONLYSZ", "1");
    // Both holdings have a maximum of 500.00. The A30001 row makes that code a real holding, so
    // its refusal does not come from a missing maximum.
    Server().On(2106, hostsim::RowsReply({hostsim::Row{{402, "110001"}, {410, "500.00"}, {426, "000001"}},
                                          hostsim::Row{{402, "A30001"}, {410, "500.00"}, {426, "000001"}}}));
    Start();
    if (c.pick) {
        PickRow(0, kHoldList);
        Pump();
    } else if (*c.source) {
        Type(kSource, c.source);
    }
    if (*c.target)
        Type(kTarget, c.target);
    if (*c.shares)
        Type(kShares, c.shares);
    ExpectBox(c.text, Ok());
    PressOk();
    EXPECT_TRUE(Requests(2104).empty());
    EXPECT_TRUE(HasFocus(c.focus));
    EXPECT_TRUE(IsEnabled(kOk));
}

// 500.01 against a maximum of 500.00 shows that the limit is compared to the hundredth. 220009 is
// not among the holdings, so its maximum stays empty and 100 shares count as too many; with no
// shares typed, the same source gets the request for an amount instead. SameCode types the code of
// the picked row 0 as the target.
INSTANTIATE_TEST_SUITE_P(
    Checks, ConversionStops,
    ::testing::Values(
        StopCase{"NoSource", "", "110003", "1", false, "请输入转出代码", kSource},
        StopCase{"ShortSource", "11000", "110003", "1", false, "转出代码长度不对!", kSource},
        StopCase{"NoTarget", "", "", "1", true, "请输入转入代码", kTarget},
        StopCase{"ShortTarget", "", "11000", "1", true, "转入代码长度不对!", kTarget},
        StopCase{"A3Source", "A30001", "110003", "1", false, "请到营业部办理相关业务!", kSource},
        StopCase{"A3Target", "", "A30002", "1", true, "请到营业部办理相关业务!", kTarget},
        StopCase{"OverMaximum", "", "110003", "500.01", true,
                 "转换份额超过最大可转换份额，请重新输入转换份额!", kShares},
        StopCase{"OverEmptyMaximum", "220009", "110003", "100", false,
                 "转换份额超过最大可转换份额，请重新输入转换份额!", kShares},
        StopCase{"EmptyShares", "220009", "110003", "", false, "请输入转换份额!", kShares},
        StopCase{"ZeroShares", "", "110003", "0", true, "输入的转换份额无效!", kShares},
        StopCase{"SameCode", "", "110001", "1", true, "转入代码和转出代码相同,请重新输入!", kTarget}),
    [](const ::testing::TestParamInfo<StopCase>& info) { return std::string(info.param.name); });

// Both ends of the window belong to it: 15:30:00 and 20:00:00 ask, while one second earlier or
// later goes straight to the confirmation. No variant is set, and the question comes even though
// NoTimeTip is 1.
TEST_F(ConversionTest, TheFixedWindowAsksFrom1530To2000OutsideVariant23) {
    Key("WTCONTROL", "NoTimeTip", "1");
    Start();
    struct Case {
        int h, m, s;
        bool asks;
    };
    for (const Case& c :
         {Case{15, 30, 0, true}, Case{20, 0, 0, true}, Case{15, 29, 59, false}, Case{20, 0, 1, false}}) {
        // The date stays the same, so only the time of day decides between the cases.
        Clock(2026, 1, 5, c.h, c.m, c.s);
        FillForm();
        // Cancel is the reply in both branches, so no case sends a conversion. What differs is
        // which box comes first.
        if (c.asks)
            ExpectBoxContaining("现为非交易时段", Cancel());
        else
            ExpectBoxContaining("基金转换", Cancel());
        PressOk();
        EXPECT_TRUE(Requests(2104).empty()) << c.h << ":" << c.m << ":" << c.s;
    }
}

// ---- The request ----------------------------------------------------------------------------------

TEST_F(ConversionTest, TheConversionGoesOutWholeAndTheFormIsClearedAfterItsAnswer) {
    Start();
    FillForm("100.5");
    // Compared whole, so an added or missing line fails the test. The customer's risk is unknown
    // here, and its line stays with nothing after the label.
    ExpectBox("确认以下数据前,请仔细核对基金账号与基金代码是否匹配!\r\n\r\n操作类别: 基金转换\r\n转换基金: "
              "110001\r\n目标基金: 110003\r\n转换份额: 100.5\r\n转换基金账户: A0001\r\n"
              "产品风险: 中风险\r\n客户风险: \r\n",
              Ok());
    ExpectBox("开放式基金转换已提交,合同号是C0001", Ok());
    // Counted before the press, because opening the screen has already asked for the holdings. The
    // check below then sees only the refresh that follows the conversion.
    const size_t before = Requests(2106).size();
    PressOk();
    ASSERT_EQ(Requests(2104).size(), 1u);
    const hostsim::Request order = LastRequest(2104);
    // The whole field set is compared. Fields 468, 1284 and 1223 must be present with these values
    // even when no setting asks for a redemption choice or a risk check.
    EXPECT_TRUE(SameFields(order, {Text(402, "110001"), Text(407, "110003"), Text(405, "100.5"),
                                   Text(417, "A0001"), Text(468, "0"), Text(429, "1"), Text(426, "000001"),
                                   Text(1284, ""), Text(1217, "SDX.ORDER"), Text(1223, "0")}));
    EXPECT_EQ(order.tag, 2104);
    EXPECT_EQ(Txt(kSource), "");
    EXPECT_EQ(Txt(kTarget), "");
    EXPECT_EQ(Txt(kMax), "");
    EXPECT_EQ(Requests(2106).size(), before + 1);
    EXPECT_TRUE(IsEnabled(kOk));
}

// The redemption control is not visible, but the setting alone adds its line to the confirmation,
// directly after the shares. A change that reads the control only when it is visible would lose
// that line.
TEST_F(ConversionTest, TheHiddenLargeRedemptionChoiceStillGivesItsLineAnd468Zero) {
    Key("WTCONTROL", "JJSHFS", "1");
    Start();
    EXPECT_FALSE(::IsWindowVisible(Item(kLarge)));
    FillForm();
    ExpectBoxContaining("转换份额: 100\r\n赎回方式: 赎回取消\r\n", Ok());
    ExpectBoxContaining("合同号", Ok());
    PressOk();
    EXPECT_EQ(LastRequest(2104).Get(468), "0");
}

// The account found for the first conversion must not leak into the second. The first company's
// account is A0001; company 000004 has none, so field 417 goes out empty instead of repeating
// A0001.
TEST_F(ConversionTest, ASecondConversionWithoutAnAccountRowCarriesAnEmptyAccount) {
    Server().On(2106, hostsim::RowsReply({hostsim::Row{{402, "110001"}, {410, "500"}, {426, "000001"}},
                                          hostsim::Row{{402, "440001"}, {410, "500"}, {426, "000004"}}}));
    Start();
    FillForm();
    ExpectBoxContaining("转换基金账户: A0001", Ok());
    ExpectBoxContaining("合同号", Ok());
    PressOk();
    PickRow(1, kHoldList);
    Pump();
    Type(kTarget, "110003");
    Type(kShares, "1");
    // Any text is accepted here, because the point is a line that must be absent; that is checked
    // on the recorded box at the end.
    ExpectAnyBox(Ok());
    ExpectBoxContaining("合同号", Ok());
    PressOk();
    ASSERT_EQ(Requests(2104).size(), 2u);
    EXPECT_EQ(LastRequest(2104).Get(417), "");
    // Index 2 is the second confirmation: 0 and 1 are the confirmation and result of the first
    // conversion. The account line is dropped altogether, not shown with an empty value.
    EXPECT_EQ(Boxes()[2].text.find("转换基金账户"), std::string::npos);
}

// Typing the complete target code is enough to send the lookup; no button is pressed. The company
// in field 426 comes from the holding picked before.
TEST_F(ConversionTest, TheTargetLookupCarriesCompanyAndBusinessType7) {
    Start();
    PickRow(0, kHoldList);
    Pump();
    Type(kTarget, "110003");
    const hostsim::Request info = LastRequest(2110);
    EXPECT_EQ(info.Get(402), "110003");
    EXPECT_EQ(info.Get(426), "000001");
    EXPECT_EQ(info.Get(400), "7");
}

TEST_F(ConversionTest, AHoldingWithoutCompanyAsksSynchronouslyAndATimeOutLeavesItEmpty) {
    Start();
    // Limited to requests for 330001, so the later lookup of the target still gets its normal
    // answer.
    Server().On(2110, {{402, "330001"}}, hostsim::NoAnswerReply());
    PickRow(2, kHoldList);
    Pump();
    EXPECT_EQ(Txt(kSource), "330001");
    ASSERT_FALSE(Requests(2110).empty());
    // No window handle means that the answer is awaited in the call and not posted to the screen.
    // This is read before the target is typed, since typing it sends a 2110 of its own.
    EXPECT_EQ(LastRequest(2110).hwnd, nullptr);
    Type(kTarget, "110003");
    Type(kShares, "10");
    ExpectBoxContaining("基金转换", Ok());
    ExpectBoxContaining("合同号", Ok());
    PressOk();
    // A lookup that timed out does not block the conversion; company and account simply go out
    // empty.
    EXPECT_EQ(LastRequest(2104).Get(426), "");
    EXPECT_EQ(LastRequest(2104).Get(417), "");
}

// ---- Lists ----------------------------------------------------------------------------------------

TEST_F(ConversionTest, WithJJZHDMTheReferenceListShowsTheSourceCompanysFunds) {
    // The list follows the length of the source code: it appears when the sixth character is typed
    // and disappears when the code is back to five. Activating one of its rows fills the target
    // and moves the focus on to the shares.
    Key("WTCONTROL", "JJZHDM", "1");
    Start();
    EXPECT_FALSE(::IsWindowVisible(Item(kRefTitle)));
    Type(kSource, "110001");
    EXPECT_TRUE(::IsWindowVisible(Item(kRefTitle)));
    hostsim::ListControl* ref = List(kRefList);
    ASSERT_NE(ref, nullptr);
    EXPECT_EQ(ref->ShownRows().size(), 2u);
    // A row of the reference list fills the target and its risk.
    PickRow(1, kRefList);
    Pump();
    EXPECT_EQ(Txt(kTarget), "110003");
    EXPECT_TRUE(HasFocus(kShares));
    // One character less hides it again.
    Type(kSource, "11000");
    EXPECT_FALSE(::IsWindowVisible(Item(kRefTitle)));
}

// The wealth screen reads code and maximum from other fields of the holdings row than the fund
// screen does. The company still has to reach the target lookup, here as 000002.
TEST_F(ConversionTest, TheWealthHoldingsRowTakesFields391And393) {
    Start("financ.LCZH");
    PickRow(0, kHoldList);
    Pump();
    EXPECT_EQ(Txt(kSource), "L00001");
    EXPECT_EQ(Txt(kMax), "300");
    Type(kTarget, "220001");
    EXPECT_EQ(LastRequest(2110).Get(426), "000002");
}

TEST_F(ConversionTest, ListsOtherThan100And101AndRowsPastTheEndTakeNothing) {
    Start();
    // The row number travels as text in lParam. SendMessage returns the handler's own result: an
    // unknown list gives 0, row -1 gives -1, and a row past the end gives 0.
    EXPECT_EQ(::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, 102, reinterpret_cast<LPARAM>("0")), 0);
    EXPECT_EQ(::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, 100, reinterpret_cast<LPARAM>("-1")), -1);
    EXPECT_EQ(::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, 100, reinterpret_cast<LPARAM>("99")), 0);
    EXPECT_EQ(::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, 101, reinterpret_cast<LPARAM>("99")), 0);
    // Lets posted messages run first, so that a late fill of the controls would be noticed below.
    Pump();
    EXPECT_EQ(Txt(kSource), "");
    EXPECT_EQ(Txt(kTarget), "");
}

TEST_F(ConversionTest, SixZerosCannotBeTyped) {
    Start();
    Type(kSource, "000000");
    // The first five zeros are accepted and the sixth is refused, so the field never holds a
    // complete code of zeros.
    EXPECT_EQ(Txt(kSource), "00000");
}

// ---- Risk-match question --------------------------------------------------------------------------

struct RiskCase {
    const char* name;
    // 0 means that no variant is set and the default behaviour applies.
    int variant;
    // Replies to the risk questions in the order they appear; two entries mean that the screen
    // asks twice.
    std::vector<hostsim::BoxAnswer> answers;
    bool resent;
};

class ConversionRisk : public ConversionTest, public ::testing::WithParamInterface<RiskCase> {};

// With JYFXJS on, the conversion first goes out with 1223 set to 1. The server answers with 1223
// as 1, which raises the question. Agreeing sends the same conversion again with 1223 set to 0;
// declining ends with a notice that it was cancelled.
TEST_P(ConversionRisk, TheQuestionResendsOnceFromTheRecordOrCancels) {
    const RiskCase& c = GetParam();
    if (c.variant)
        Variant(c.variant);
    Key("WTCONTROL", "JYFXJS", "1");
    // The two answers are told apart by field 1223 of the request, so the resend gets an order
    // number and not the question again.
    Server().On(2104, {{1223, "1"}}, hostsim::RowsReply({hostsim::Row{{1223, "1"}, {149, ""}}}));
    Server().On(2104, {{1223, "0"}}, hostsim::RowsReply({hostsim::Row{{146, "C0002"}}}));
    Start();
    FillForm();
    ExpectBoxContaining("基金转换", Ok());
    // Only cases with a single question outside variants 24 and 34 name the question's text, which
    // leaves the two default cases.
    for (const hostsim::BoxAnswer& a : c.answers)
        ExpectBoxContaining(
            c.variant == 24 || c.variant == 34 || c.answers.size() > 1 ? "" : "该基金有风险,是否继续转换?",
            a);
    if (c.resent)
        ExpectBoxContaining("C0002", Ok());
    else if (c.variant != 34)
        ExpectBox("开放式基金转换交易已取消!", Ok());
    PressOk();
    const auto sent = Requests(2104);
    // Stops here on a wrong count, since the lines below index the second request.
    ASSERT_EQ(sent.size(), c.resent ? 2u : 1u);
    EXPECT_EQ(sent[0].Get(1223), "1");
    if (c.resent) {
        EXPECT_EQ(sent[1].Get(1223), "0");
        EXPECT_EQ(sent[1].Get(1284), "");
        // Code and shares of the resend must equal those of the first request: 110001 and 100.
        EXPECT_EQ(sent[1].Get(402), "110001");
        EXPECT_EQ(sent[1].Get(405), "100");
    }
    EXPECT_TRUE(IsEnabled(kOk));
}

// Variant 37 needs both questions agreed to, so Yes followed by No cancels. Variant 24 is answered
// with OK or Cancel and variant 34 with a button of its own.
INSTANTIATE_TEST_SUITE_P(
    Variants, ConversionRisk,
    ::testing::Values(RiskCase{"DefaultYes", 0, {Yes()}, true}, RiskCase{"DefaultNo", 0, {No()}, false},
                      RiskCase{"V24Ok", 24, {Ok()}, true}, RiskCase{"V24Cancel", 24, {Cancel()}, false},
                      RiskCase{"V37YesYes", 37, {Yes(), Yes()}, true},
                      RiskCase{"V37YesNo", 37, {Yes(), No()}, false},
                      RiskCase{"V34Continue", 34, {orvtest::Button(1)}, true}),
    [](const ::testing::TestParamInfo<RiskCase>& info) { return std::string(info.param.name); });

// Result 4 in variant 34's question means neither continue nor plain cancel: the assessment screen
// opens and the conversion is not repeated.
TEST_F(ConversionTest, Variant34sReassessmentOpensTheAssessmentAndResendsNothing) {
    Variant(34);
    Key("WTCONTROL", "JYFXJS", "1");
    Server().On(2104, hostsim::RowsReply({hostsim::Row{{1223, "1"}, {149, "风险不匹配"}}}));
    Start();
    FillForm();
    ExpectBoxContaining("基金转换", Ok());
    ExpectBox("风险不匹配", orvtest::Result(4));
    PressOk();
    EXPECT_EQ(Requests(2104).size(), 1u);
    bool opened = false;
    for (const auto& o : Records().opened)
        opened = opened || o.id == "fund.JJCP";
    EXPECT_TRUE(opened);
    // The confirmation and the question, with no cancellation notice after them as in the other
    // variants.
    EXPECT_EQ(Boxes().size(), 2u);
}

// ---- Guard and bad answers ------------------------------------------------------------------------

TEST_F(ConversionTest, ASecondPressWhileTheConversionIsOutSendsNothing) {
    Start();
    FillForm();
    // Held only after the form is filled, because filling it relies on lookups being answered.
    // From here on the conversion stays unanswered.
    HoldAnswers();
    ExpectBoxContaining("基金转换", Ok());
    PressOk();
    // No box is announced for this press: it must not even reach a second confirmation.
    PressOk();
    EXPECT_EQ(Requests(2104).size(), 1u);
    ExpectBoxContaining("合同号", Ok());
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(Requests(2104).size(), 1u);
    EXPECT_TRUE(IsEnabled(kOk));
}

TEST_F(ConversionTest, AnEmptyOrderNumberAndAHugeTextGiveAClearResult) {
    // An empty field 146 still counts as a submitted conversion and leaves nothing after the
    // label. The 20000 characters in field 149 must not show up in the result.
    Server().On(2104, hostsim::RowsReply({hostsim::Row{{146, ""}, {149, std::string(20000, 'x')}}}));
    Start();
    FillForm();
    ExpectBoxContaining("基金转换", Ok());
    ExpectBox("开放式基金转换已提交,合同号是", Ok());
    PressOk();
    EXPECT_EQ(Requests(2104).size(), 1u);
}

// A refusal leaves the source in place, so the investor can correct and send again; only a
// successful answer clears the form. The box joins the error's kind, code and text, here 1, -5 and
// the server's words.
TEST_F(ConversionTest, AFailedConversionShowsTheErrorAndKeepsTheForm) {
    Server().On(2104, hostsim::ErrorReply(1, -5, "余额不足"));
    Start();
    FillForm();
    ExpectBoxContaining("基金转换", Ok());
    ExpectBox("错误种类:1 错误代码:-5 错误信息:余额不足", Ok());
    PressOk();
    EXPECT_EQ(Txt(kSource), "110001");
    EXPECT_TRUE(IsEnabled(kOk));
}

TEST_F(ConversionTest, AFailedCodeListGoesToTheReferenceListWithoutABox) {
    Server().On(2116, hostsim::ErrorReply(1, -1, "失败"));
    Start();
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace converttest

namespace converttest {
namespace {

// Two identical questions arrive for one conversion. The first is asked and answered, and the
// second must be ignored, or the conversion would be sent twice.
TEST_F(ConversionTest, ADuplicatedRiskAnswerResendsOnce) {
    Key("WTCONTROL", "JYFXJS", "1");
    Server().On(2104, hostsim::RowsReply({hostsim::Row{{1223, "1"}, {149, ""}}}));
    Server().On(2104, {{1223, "0"}}, hostsim::RowsReply({hostsim::Row{{146, "C0002"}}}));
    Start();
    FillForm();
    HoldAnswers();
    ExpectBoxContaining("基金转换", orvtest::Ok());
    PressOk();
    // A second copy of the question arrives with the same tag.
    SendTo(Window(), 2104, 2104);
    // Announced once only, although two answers carry the question.
    ExpectBox("该基金有风险,是否继续转换?", orvtest::Yes());
    ExpectBox("开放式基金转换已提交,合同号是C0002", orvtest::Ok());
    // Holding ends before the release, so that the resend caused by the first answer is not held
    // in turn.
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    ReleaseAnswers();
    Pump();
    const auto sent = Requests(2104);
    // The module's conversion, the stray copy, and one resend.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[2].Get(1223), "0");
    // Confirmation, one question and one result.
    EXPECT_EQ(Boxes().size(), 3u);
    EXPECT_TRUE(IsEnabled(kOk));
    EXPECT_EQ(Txt(kSource), "");
}

} // namespace
} // namespace converttest

namespace converttest {
namespace {

TEST_F(ConversionTest, TheFundConversionShowsTheTipsFileAndTheWealthOneDoesNot) {
    constexpr int kTips = 6254;
    // The file has to exist before Start, because the label is checked straight after the screen
    // opens.
    HomeFile("jjwttip.txt", "转换提示");
    Start();
    EXPECT_TRUE(::IsWindowVisible(Item(kTips)));
    EXPECT_EQ(Txt(kTips), "转换提示");
    // The file is still there, so it is the feature ID that keeps the label hidden.
    Start("financ.LCZH");
    EXPECT_FALSE(::IsWindowVisible(Item(kTips)));
}

TEST_F(ConversionTest, WithoutATipsFileTheLabelStaysHidden) {
    Start();
    EXPECT_FALSE(::IsWindowVisible(Item(6254)));
}

} // namespace
} // namespace converttest

namespace converttest {
namespace {

TEST_F(ConversionTest, Variant61AsksTheCustomersRiskOnceAndTheConfirmationShowsIt) {
    Variant(61);
    Server().On(140, {{132, "-1"}}, hostsim::RowsReply({hostsim::Row{{181, "3"}, {182, "稳健型"}}}));
    Start();
    // The number asked while opening is the baseline; the later comparison proves that a new
    // activation adds none.
    const size_t asked = Requests(140).size();
    ASSERT_GE(asked, 1u);
    EXPECT_EQ(LastRequest(140).Get(132), "-1");
    FillForm();
    // The text of field 182 fills the customer's risk line, which stays empty in the default
    // variant.
    ExpectBoxContaining("产品风险: 中风险\r\n客户风险: 稳健型\r\n", orvtest::Ok());
    ExpectBoxContaining("合同号", orvtest::Ok());
    PressOk();
    // The kept answer serves the next activation.
    ::SendMessageA(Window(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_EQ(Requests(140).size(), asked);
}

TEST_F(ConversionTest, Variant33TakesTheSourceFromTheListOnly) {
    Variant(33);
    Start();
    EXPECT_FALSE(IsEnabled(kSource));
    EXPECT_FALSE(IsEnabled(kCharge));
}

// 12.5 becomes 12.50 both in the confirmation and in field 405, so the investor confirms the same
// text that is sent. The failure box puts the server's text first and leaves out the kind and code
// of the default box.
TEST_F(ConversionTest, Variant18SendsTwoDecimalsAndNamesItsFailure) {
    Variant(18);
    Server().On(2104, hostsim::ErrorReply(1, -5, "余额不足"));
    Start();
    FillForm("12.5");
    ExpectBoxContaining("转换份额: 12.50\r\n", orvtest::Ok());
    ExpectBox("余额不足,开放式基金转换未提交", orvtest::Ok());
    PressOk();
    EXPECT_EQ(LastRequest(2104).Get(405), "12.50");
}

TEST_F(ConversionTest, Variant32SendsAnInvestorNeverAssessedToTheAssessment) {
    Variant(32);
    Key("WTFUNC", "JJCP", "1");
    Start();
    // Stored as never assessed.
    ASSERT_TRUE(WriteUserFlag(&Host(), UF_FUND_HAVE_STATUS, 1));
    ASSERT_TRUE(WriteUserFlag(&Host(), UF_FUND_STATE, 0));
    ASSERT_TRUE(WriteUserFlag(&Host(), UF_FUND_COMPLETED, 0));
    FillForm();
    ExpectBoxContaining("还没有进行基金投资抗风险级别评定", orvtest::Ok());
    PressOk();
    EXPECT_TRUE(Requests(2104).empty());
    bool opened = false;
    // The flag must be 1 as well; opening the assessment screen without it does not count.
    for (const auto& o : Records().opened)
        opened = opened || (o.id == "fund.JJCP" && o.flag == 1);
    EXPECT_TRUE(opened);
}

} // namespace
} // namespace converttest

namespace converttest {
namespace {

// The form is left empty on purpose: a complaint about the missing source would show that the mode
// was checked too late.
TEST_F(ConversionTest, QueryOnlyModeRefusesBeforeAnyCheck) {
    Host().Gui().SetQueryOnlyMode(1);
    Start();
    ExpectBox("查询模式下不能进行交易!", orvtest::Ok());
    PressOk();
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(Requests(2104).empty());
}

TEST_F(ConversionTest, ALateRiskAnswerForAnEarlierTargetIsDropped) {
    Start();
    PickRow(0, kHoldList);
    Pump();
    // Held after the holding is loaded, so the target lookup is the request left waiting.
    HoldAnswers();
    Type(kTarget, "110003");
    // The investor types another target before the lookup answers.
    Type(kTarget, "11000");
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    // The answer belongs to 110003, but the field now reads 11000, so its risk must not be shown.
    EXPECT_EQ(Txt(kRisk), "");
    // Typing the code again looks it up afresh, which shows that the dropped answer does not block
    // later ones.
    Type(kTarget, "110003");
    EXPECT_EQ(Txt(kRisk), "中风险");
}

} // namespace
} // namespace converttest
