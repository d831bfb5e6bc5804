// The bank order screen on the host: lists at opening and account change, choosing a product by
// row or typed code, the spin and "全部", and an order end to end with its checks and its guard
// against a second order.
#include "bank_order_fixture.h"

#include "host/messages.h"
#include "win/commctrl.h"

#include <gtest/gtest.h>

namespace banktest {
namespace {

using hostsim::Int;
using hostsim::Text;
using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameFields;

// Drives the order screen against a simulated host and checks what can be observed from outside:
// requests counted by function number, control texts, and message boxes. A typical test calls
// Load, opens a feature by its ID, picks a row or types a code, and then orders. Expected boxes
// are queued before the action that raises them, since one click runs the exchange through to its
// last box unless HoldAnswers keeps the replies back. A test that needs another reply installs it
// with Server().On before the screen is opened.
TEST_F(BankOrderTest, OpeningAsksListsThenCachedListsAreShownWithoutRequest) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    ASSERT_EQ(CountOf(2256), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2256), {Int(113, 1)}));
    EXPECT_EQ(CountOf(2262), 1u);
    EXPECT_EQ(TextOf(kAmountLabel), "申购金额:");
    hostsim::ListControl* list = List(kList);
    ASSERT_NE(list, nullptr);
    // Purchase shows the products of status "1" only.
    ASSERT_EQ(list->ShownRows().size(), 1u);
    EXPECT_EQ(list->Color(), 255u);

    // Another entry of the same list opens from the host's cache, with its own filter.
    Close(Active());
    ASSERT_NE(Open("banklc.WT_JJRG"), nullptr);
    ASSERT_NE(List(kList), nullptr);
    EXPECT_EQ(List(kList)->ShownRows().size(), 1u);
    // Still the counts of the first opening; a 2 here would mean that the stored lists were passed
    // over.
    EXPECT_EQ(CountOf(2256), 1u);
    EXPECT_EQ(CountOf(2262), 1u);

    // An account change always asks again.
    Host().SendAccountChanged();
    Pump();
    EXPECT_EQ(CountOf(2256), 2u);
    EXPECT_TRUE(SameFields(LastRequest(2256), {Int(113, 0)}));
}

// Redemption works from what the investor holds: the list comes from function 2258, sent without
// fields, and the product list 2256 is not asked at all. The product request after a row choice
// then carries 400 = 2, where a purchase sends 1.
TEST_F(BankOrderTest, RedemptionAsksHoldingsAndShowsItsRows) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSH"), nullptr);
    ASSERT_EQ(CountOf(2258), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2258), {}));
    EXPECT_EQ(CountOf(2256), 0u);
    EXPECT_EQ(TextOf(kUnit), "份");
    EXPECT_EQ(TextOf(kAmountLabel), "赎回份额:");
    EXPECT_TRUE(IsShown(kRedeemable) && IsShown(kAll));

    PickRow(0, kList);
    EXPECT_EQ(TextOf(kRedeemable), "1500.50");
    EXPECT_TRUE(
        SameFields(LastRequest(2110), {Text(402, "BK0001"), Text(426, "C01"), Int(400, 2), Int(397, 3)}));
    // The button copies the redeemable quantity with its decimals, 1500.50, and does not cut it to
    // whole units.
    Click(kAll);
    EXPECT_EQ(TextOf(kAmount), "1500.50");
}

// The row supplies both the code and the company code for request 2110. The reply fills name and
// net value; the available cash takes a further request, which
// CashComesFromTheFirstCurrencyZeroRow checks by itself.
TEST_F(BankOrderTest, RowChoiceFillsValuesAndAccount) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    ASSERT_EQ(CountOf(2110), 1u);
    EXPECT_TRUE(
        SameFields(LastRequest(2110), {Text(402, "BK0001"), Text(426, "C01"), Int(400, 1), Int(397, 3)}));
    EXPECT_EQ(TextOf(kCode), "BK0001");
    EXPECT_EQ(TextOf(kName), "稳健一号");
    EXPECT_EQ(TextOf(kNav), "1.0230");
    EXPECT_EQ(TextOf(kAvailable), "50000.00");
}

TEST_F(BankOrderTest, TypedCodeIsLookedUpAtSixCharacters) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    // Five characters ask nothing, and neither do seven. The seven are set in one stroke with
    // SetWindowTextA, because typing them one by one would pass through the six characters BK0001
    // and start a lookup.
    Type(kCode, "BK000");
    EXPECT_EQ(CountOf(2110), 0u);
    ::SetWindowTextA(Item(kCode), "BK00011");
    Pump();
    EXPECT_EQ(CountOf(2110), 0u);
    Type(kCode, "BK0002");
    ASSERT_EQ(CountOf(2110), 1u) << "one request, though the screen writes the code back";
    EXPECT_TRUE(
        SameFields(LastRequest(2110), {Text(402, "BK0002"), Text(426, "C02"), Int(400, 1), Int(397, 3)}));

    // ZZ9999 has the right length, so it is looked up, but in the list already loaded: the miss
    // gives a box and no 2110, and the count stays at the 1 left by BK0002.
    ExpectBox("银行产品代码在列表中没有找到，请输入正确的银行产品代码", Ok());
    Type(kCode, "ZZ9999");
    EXPECT_EQ(CountOf(2110), 1u);
    EXPECT_TRUE(Boxes().size() >= 1u);

    // Blanks and punctuation are refused character by character: the previous text comes back.
    Type(kCode, "ZZ 99");
    // With the blank refused, four characters remain, too few to start a lookup.
    EXPECT_EQ(TextOf(kCode), "ZZ99");
}

TEST_F(BankOrderTest, SpinCountsWholeHundredsAndNeverGoesBelowZero) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    struct Case {
        const char* typed;
        int delta;
        const char* shown;
    };
    // A delta of 1 lowers the amount by 100 and -1 raises it. 50 less 100 would be negative and
    // stops at 0.00; 120.75 loses its fraction and gives 220.00, not 220.75; abc counts as 0 and
    // gives 100.00.
    const Case cases[] = {{"50", 1, "0.00"}, {"120.75", -1, "220.00"}, {"abc", -1, "100.00"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Type(kAmount, c.typed);
        // The notification is built by hand and sent to the screen as an up-down control would
        // send it to its parent; 6021 is the control's ID, needed both in the header and as
        // wParam.
        NMUPDOWN nm{};
        nm.hdr.hwndFrom = Item(6021);
        nm.hdr.idFrom = 6021;
        nm.hdr.code = UDN_DELTAPOS;
        nm.iDelta = c.delta;
        ::SendMessageA(Window(), WM_NOTIFY, 6021, reinterpret_cast<LPARAM>(&nm));
        Pump();
        EXPECT_EQ(TextOf(kAmount), c.shown);
    }
}

TEST_F(BankOrderTest, PurchaseOrderEndToEnd) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    // The amount travels as typed: the confirmation and field 405 both show 10000, with no
    // decimals added.
    Type(kAmount, "10000");
    ExpectBoxContaining(
        "操作类别: 银行产品申购\r\n产品代码: BK0001\r\n产品名称: 稳健一号\r\n申购金额: 10000\r\n"
        "产品公司代码: C01\r\n产品帐号: ACC-C01\r\n",
        Ok());
    // Queued second because it opens second: the confirmation comes before the request, the order
    // number only with the reply.
    ExpectBox("您的请求已提交，委托编号:W0001", Ok());
    Click(kOrder);
    ASSERT_EQ(CountOf(2100), 1u);
    EXPECT_TRUE(
        SameFields(LastRequest(2100), {Text(402, "BK0001"), Text(426, "C01"), Text(417, "ACC-C01"),
                                       Int(400, 1), Int(397, 3), Text(405, "10000"), Text(1223, "1")}));
    // The low 16 bits of the tag carry the function number; the mask leaves the upper bits out of
    // the comparison.
    EXPECT_EQ(LastRequest(2100).tag & 0xFFFF, 2100);
    // The inputs are cleared and the list is asked again.
    EXPECT_EQ(TextOf(kCode), "");
    EXPECT_EQ(TextOf(kAmount), "");
    // One request from the opening and one after the order, so the stored list is not reused once
    // an order has gone through.
    EXPECT_EQ(CountOf(2256), 2u);
    EXPECT_TRUE(IsEnabled(kOrder));
    EXPECT_FALSE(Host().IsBusy());
}

// The amount must be a plain decimal number as a whole. A lenient parser such as atof would read
// 1.2.3 as 1.2, 100abc as 100 and 1e5 as 100000; here each is refused. 0.009 is well formed but
// less than 0.01, and the last value is all digits but 25 of them.
TEST_F(BankOrderTest, BadAmountsGetTheModesMessageAndSendNothing) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    for (const char* amount :
         {"", ".", "1.2.3", "1e5", "100abc", "0.009", "-5", "1234567890123456789012345"}) {
        SCOPED_TRACE(amount);
        Type(kAmount, amount);
        ExpectBox("请输入申购金额！", Ok());
        Click(kOrder);
        // Requests add up over the loop, so one amount let through would also fail the passes
        // after it.
        EXPECT_EQ(CountOf(2100), 0u);
        EXPECT_TRUE(IsEnabled(kOrder));
    }
}

// Both stops come before any 2100 is sent: the missing code is reported although an amount is
// there, and Cancel in the confirmation leaves the typed amount for another try.
TEST_F(BankOrderTest, EmptyCodeAndDeclinedConfirmationSendNothing) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJRG"), nullptr);
    Type(kAmount, "100");
    ExpectBox("请输入产品代码！", Ok());
    Click(kOrder);
    PickRow(1, kList);
    Type(kAmount, "100");
    ExpectBoxContaining("操作类别: 银行产品认购", Cancel());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 0u);
    EXPECT_EQ(TextOf(kAmount), "100");
}

TEST_F(BankOrderTest, SecondPressAndDuplicatedAnswerMakeOneOrder) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    Type(kAmount, "200.5");
    // Keeps the 2100 reply back, so the order stays pending while the further presses are tried.
    HoldAnswers();
    ExpectBoxContaining("申购金额: 200.5", Ok());
    Click(kOrder);
    EXPECT_FALSE(IsEnabled(kOrder));
    // A press that reaches the screen all the same, and Enter in the amount, do nothing.
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kOrder, BN_CLICKED),
                   reinterpret_cast<LPARAM>(Item(kOrder)));
    ::SendMessageA(Item(kAmount), WM_KEYDOWN, VK_RETURN, 0);
    Pump();
    ASSERT_EQ(CountOf(2100), 1u);
    // Queued only now, since this box opens when the held reply arrives.
    ExpectBox("您的请求已提交，委托编号:W0001", Ok());
    // Holding ends before the release, so that requests set off by the reply, such as the renewed
    // list, are not held in turn.
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kOrder));
    EXPECT_EQ(CountOf(2100), 1u);
}

// An error reply ends the order without a result: the server's text is put behind a fixed prefix,
// and the amount survives, where a successful order clears it.
TEST_F(BankOrderTest, RefusedOrderShowsTheServersTextAndKeepsInputs) {
    Load();
    Server().On(2100, hostsim::ErrorReply(1, -1, "额度不足"));
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    Type(kAmount, "100");
    ExpectBoxContaining("申购金额: 100", Ok());
    ExpectBox("您的请求申请失败，原因是: 额度不足", Ok());
    Click(kOrder);
    EXPECT_EQ(TextOf(kAmount), "100");
    EXPECT_TRUE(IsEnabled(kOrder));
}

} // namespace
} // namespace banktest

namespace banktest {
namespace {

using orvtest::Ok;

TEST_F(BankOrderTest, HostNotifyDropsTheNamedListSoTheNextOpeningAsksAgain) {
    Load();
    IFeature* screen = Open("banklc.WT_JJSG");
    ASSERT_NE(screen, nullptr);
    const std::vector<std::string> stored = StoredNames();
    ASSERT_GE(stored.size(), 2u);
    // The account list is stored ahead of the product list, each under a name ending in its
    // function number.
    EXPECT_EQ(stored[0], "banklc_2262");
    EXPECT_EQ(stored[1], "banklc_2256");
    screen->OnHostNotify(nullptr, 0);
    Pump();
    Close(screen);
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    // The two requests belong to the two openings.
    EXPECT_EQ(CountOf(2256), 2u);
    EXPECT_EQ(CountOf(2262), 1u) << "the account list is still kept";
}

TEST_F(BankOrderTest, RefusedListsKeepNothingAndTheHoldingsListShowsItsFailure) {
    Server().On(2256, hostsim::ErrorReply(1, -1, "暂停销售"));
    Server().On(2258, hostsim::ErrorReply(1, -1, "查询失败"));
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(StoredNames().size() == 1u && StoredNames()[0] == "banklc_2262");
    // No list to choose from: a row choice tells so.
    ExpectBox("Job已损坏，请刷新", Ok());
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, 0, reinterpret_cast<LPARAM>("0"));
    Pump();
    EXPECT_EQ(CountOf(2110), 0u);

    Close(Active());
    ASSERT_NE(Open("banklc.WT_JJSH"), nullptr);
    ASSERT_NE(List(kList), nullptr);
    // The holdings failure is read from the lowest bit of the list control's options, whereas the
    // refused purchase list above raised no box.
    EXPECT_TRUE((List(kList)->Options() & 1) != 0);
    EXPECT_EQ(StoredNames().size(), 1u);
}

TEST_F(BankOrderTest, RefusedProductInformationShowsTheServersTextAndLeavesValuesEmpty) {
    Server().On(2110, hostsim::ErrorReply(1, -1, "产品不存在"));
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    ExpectBox("产品不存在", Ok());
    PickRow(0, kList);
    EXPECT_EQ(TextOf(kName), "");
    EXPECT_EQ(TextOf(kNav), "");
    // A refused reply must end the busy state just as a good one does.
    EXPECT_FALSE(Host().IsBusy());
}

// RowsReply({}) is a successful reply with no rows, not an error, so no server text is expected;
// the chain simply stops before the cash request 104.
TEST_F(BankOrderTest, AnEmptyProductAnswerAsksNoCashAndFindsNoAccount) {
    Server().On(2110, hostsim::RowsReply({}));
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    EXPECT_EQ(CountOf(104), 0u);
    EXPECT_EQ(TextOf(kName), "");
}

// Field 132 is the currency and 301 the cash. The first row is passed over for its currency 1, the
// second gives 777.70, and the third, also currency 0, is neither added nor allowed to replace it.
TEST_F(BankOrderTest, CashComesFromTheFirstCurrencyZeroRow) {
    Server().On(2110, hostsim::RowsReply({hostsim::Row{{403, "稳健一号"}, {426, "C01"}, {406, "1.0"}}}));
    Server().On(104, hostsim::RowsReply({hostsim::Row{{132, "1"}, {301, "9.00"}},
                                         hostsim::Row{{132, "0"}, {301, "777.70"}},
                                         hostsim::Row{{132, "0"}, {301, "1.00"}}}));
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    ASSERT_EQ(CountOf(104), 1u);
    EXPECT_EQ(TextOf(kAvailable), "777.70");
}

} // namespace
} // namespace banktest

namespace banktest {
namespace {

using orvtest::Ok;

TEST_F(BankOrderTest, EnterAndDownMoveToTheAmountUpGoesBackAndEnterInTheAmountOrders) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    Press(kCode, VK_RETURN);
    EXPECT_EQ(::GetFocus(), Item(kAmount));
    Press(kAmount, VK_UP);
    EXPECT_EQ(::GetFocus(), Item(kCode));
    Press(kCode, VK_DOWN);
    EXPECT_EQ(::GetFocus(), Item(kAmount));
    Press(kAmount, VK_DOWN);
    EXPECT_EQ(::GetFocus(), Item(kAmount)) << "Down in the amount is swallowed";
    // Enter in the code field only moved the focus; no order has gone out so far.
    EXPECT_EQ(CountOf(2100), 0u);
    Type(kAmount, "100");
    ExpectBoxContaining("申购金额: 100", Ok());
    ExpectBoxContaining("委托编号", Ok());
    // Enter in the amount does what the order button does, so the same two boxes are queued for
    // it.
    Press(kAmount, VK_RETURN);
    EXPECT_EQ(CountOf(2100), 1u);
}

} // namespace
} // namespace banktest
