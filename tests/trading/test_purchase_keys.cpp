// The keyboard and the amount of the subscription and purchase screen: Enter moves through the
// order form's optional fields and submits from the last one, Down only moves, the order button
// submits once; the amount edit takes what the firm variant allows, shows its capital numerals
// and steps by 100 with the spin.
#include "purchase_fixture.h"

#include "win/commctrl.h"

#include <gtest/gtest.h>

namespace purchasetest {
namespace {

using orvtest::Ok;

// The submission's first step refuses in query-only mode: its box tells that it ran.
const char kQueryOnly[] = "查询模式下不能进行交易!";

class PurchaseKeys : public PurchaseScreenTest {
protected:
    void QueryOnly() { Host().Gui().SetQueryOnlyMode(1); }
    HWND Focus() { return ::GetFocus(); }
};

TEST_F(PurchaseKeys, OrderButtonWaitsForTheStartUpLists) {
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    EXPECT_FALSE(IsEnabled(kOrder));
    EXPECT_TRUE(Host().IsBusy());
}

TEST_F(PurchaseKeys, EnterInTheAmountWithoutOptionalRowsSubmits) {
    QueryOnly();
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    ExpectBox(kQueryOnly, Ok());
    Key(kAmount, VK_RETURN);
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().back().caption, "提示");
}

TEST_F(PurchaseKeys, DownInTheAmountDoesNotSubmit) {
    QueryOnly();
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Key(kAmount, VK_DOWN);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PurchaseKeys, EnterWalksTheOptionalFieldsThenSubmits) {
    QueryOnly();
    Variant(16);
    Key("WTFUNC", "JJSFFS", "1");
    ASSERT_NE(OpenScreen("fund.WT_YYSG"), nullptr);
    Key(kAmount, VK_RETURN);
    EXPECT_EQ(Focus(), Item(kDate));
    Key(kDate, VK_DOWN);
    EXPECT_EQ(Focus(), Item(kCharge));
    Key(kCharge, VK_RETURN);
    EXPECT_EQ(Focus(), Item(kReferrer));
    EXPECT_TRUE(Boxes().empty());
    ExpectBox(kQueryOnly, Ok());
    Key(kReferrer, VK_RETURN);
    EXPECT_EQ(Boxes().size(), 1u);
    // Down in the last field only stays there.
    Key(kReferrer, VK_DOWN);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(PurchaseKeys, EnterOnTheOrderButtonSubmitsOnce) {
    QueryOnly();
    // With the lists in the host the screen waits for nothing and the button is enabled.
    PutNamed("JJZHCX", 2126, {hostsim::Row{{417, "A001"}, {426, "000088"}}});
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0")});
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    EXPECT_TRUE(IsEnabled(kOrder));
    ::SetFocus(Item(kOrder));
    ExpectBox(kQueryOnly, Ok());
    Key(kOrder, VK_RETURN);
    EXPECT_EQ(Boxes().size(), 1u);
    // A click is the same submission.
    ExpectBox(kQueryOnly, Ok());
    Click(kOrder);
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(PurchaseKeys, EnterInTheCodeGoesToTheNextInput) {
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Key(kCode, VK_RETURN);
    EXPECT_EQ(Focus(), Item(kAmount));
    Key(kAmount, VK_UP);
    EXPECT_EQ(Focus(), Item(kCode));
    EXPECT_TRUE(Boxes().empty());
}

struct AmountCase {
    int variant;
    const char* typed;
    const char* shown;
};

TEST_F(PurchaseKeys, AmountTakesOnlyWhatTheVariantAllows) {
    // clang-format off
    const AmountCase cases[] = {
        {0,  "1a2.5-", "12.5"},     // letters and signs never enter
        {0,  "12.3456", "12.3456"}, // any number of decimals
        {0,  "1.2.3", "1.23"},      // one point only
        {0,  "\xB0\xA1" "5", "5"},  // GBK bytes are dropped
        {61, "12.345", "12.34"},    // two decimals
        {102, "0.125", "0.12"},
        {53, "12.5", "125"},        // digits only
        {0,  "1234567890", "123456789"}, // nine characters
    };
    // clang-format on
    for (const AmountCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.variant) + " " + c.typed);
        Variant(c.variant);
        IFeature* screen = OpenScreen("fund.WT_JJSG");
        ASSERT_NE(screen, nullptr);
        Type(kAmount, c.typed);
        EXPECT_EQ(TextOf(kAmount), c.shown);
        Close(screen);
        Pump();
    }
}

TEST_F(PurchaseKeys, Variant61ShowsTheAmountInCapitalNumerals) {
    Variant(61);
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    ASSERT_TRUE(IsShown(kAmountWords));
    EXPECT_EQ(HostCtl(kAmountWords)->TextColor(), 255u);
    Type(kAmount, "1234.5");
    EXPECT_EQ(LabelText(kAmountWords), "壹仟贰佰叁拾肆元伍角");
    Type(kAmount, "100000000.01");
    EXPECT_EQ(TextOf(kAmount), "100000000"); // nine characters
    EXPECT_EQ(LabelText(kAmountWords), "壹亿元整");
    Type(kAmount, "\b"); // everything selected is erased
    EXPECT_EQ(TextOf(kAmount), "");
    EXPECT_EQ(LabelText(kAmountWords), "");
}

class PurchaseSpin : public PurchaseKeys {
protected:
    void Spin(int delta) {
        NMUPDOWN nm{};
        nm.hdr.hwndFrom = Item(kSpin);
        nm.hdr.idFrom = kSpin;
        nm.hdr.code = UDN_DELTAPOS;
        nm.iDelta = delta;
        ::SendMessageA(Window(), WM_NOTIFY, kSpin, reinterpret_cast<LPARAM>(&nm));
        Pump();
    }
};

TEST_F(PurchaseSpin, StepsTheWholePartByAHundred) {
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Type(kAmount, "50.75");
    Spin(-1);
    EXPECT_EQ(TextOf(kAmount), "150.00");
    Spin(1);
    Spin(1);
    EXPECT_EQ(TextOf(kAmount), "0.00");
}

TEST_F(PurchaseSpin, Variant53StepsWholeAmounts) {
    Variant(53);
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Type(kAmount, "50");
    Spin(-2);
    EXPECT_EQ(TextOf(kAmount), "250");
    Spin(5);
    EXPECT_EQ(TextOf(kAmount), "0");
}

// A step whose text the amount edit cannot hold (nine characters) keeps the amount, without a box:
// written, the edit's own check refused it on every change, one box after another without end.
TEST_F(PurchaseSpin, StepPastTheEditsLengthKeepsTheAmount) {
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Type(kAmount, "999999999");
    Spin(-1);
    EXPECT_EQ(TextOf(kAmount), "999999999");
    Type(kAmount, "999999");
    Spin(-1);
    EXPECT_EQ(TextOf(kAmount), "999999");
    Type(kAmount, "99999");
    Spin(-1);
    EXPECT_EQ(TextOf(kAmount), "100099.00");
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace purchasetest
