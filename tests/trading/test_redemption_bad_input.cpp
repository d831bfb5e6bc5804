// The redemption screen with broken or unexpected input: server fields that are no numbers,
// passed holdings without the holdings they refer to, keys that would press the order twice, and
// the layouts of the firm variants with their own rows.
#include "redemption_fixture.h"

#include "host/messages.h"

#include <gtest/gtest.h>

namespace redeemtest {
namespace {

using hostsim::Text;
using orvtest::Ok;

TEST_F(RedemptionTest, AChargeTypeThatIsNoNumberSelectsNothingAndTheClassCListStaysWhole) {
    Key("WTFUNC", "JJSFFS", "1");
    Key("WTCONTROL", "HAVEC", "1");
    FundInfo("110001", {{429, "x"}});
    Start();
    Choose(1);
    EXPECT_EQ(Txt(kName), "Fund 110001");
    // The unreadable charge type neither shortens the list nor disables it: all three entries stay
    // and the first remains selected.
    EXPECT_EQ(::SendMessageA(Item(kCharge), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(::SendMessageA(Item(kCharge), CB_GETCURSEL, 0, 0), 0);
    EXPECT_TRUE(IsEnabled(kCharge));
    Type(kShares, "1");
    // The expected boxes are queued before the click, in the order they appear, because they come
    // up while the click is being handled.
    ExpectBoxContaining("收费方式: 前端收费\r\n", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    // The entry at index 0 goes out as charge type "1", so the sent value is not the list index.
    EXPECT_EQ(LastRequest(2100).Get(429), "1");
}

TEST_F(RedemptionTest, APassedTradingHoldingWithoutKeptHoldingsHasNoRedeemableShares) {
    // With the holdings query refused, the screen has no row to look the passed code up in.
    Server().On(2106, hostsim::ErrorReply(1, -1, "refused"));
    Start();
    // The parameters have to be in place before the activate message, which makes the screen take
    // up the passed code.
    Params().Begin("OstraJy", "");
    Params().SetValue(140, "110001");
    ::SendMessageA(Active()->GetHwnd(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_EQ(Txt(kCode), "110001");
    EXPECT_EQ(Txt(kRedeemable), "0");
    // Exactly one fund information request may result from taking over the code.
    EXPECT_EQ(Requests(2110).size(), 1u);
    // Any shares are more than none: the warning line, and the order can still go out.
    Type(kShares, "1");
    ExpectBoxContaining("赎回份额大于已有份额,交易可能不会成功", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    EXPECT_EQ(Requests(2100).size(), 1u);
}

TEST_F(RedemptionTest, RedeemableSharesThatAreNoNumberCountAsNone) {
    Server().On(2106, hostsim::RowsReply({hostsim::Row{{402, "110001"}, {410, "abc"}, {426, "000001"}}}));
    FundInfo("110001");
    Start();
    // This reply has a single holding, so 110001 sits at index 0; with the fixture's default
    // holdings it is at index 1.
    Choose(0);
    // The text "abc" counts as zero, so even 0.01 is more than the holding and brings the warning.
    Type(kShares, "0.01");
    ExpectBoxContaining("赎回份额大于已有份额", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
}

TEST_F(RedemptionTest, SharesAreComparedAsExactDecimals) {
    // 0.1 + 0.2 style rounding never makes equal shares look larger.
    Server().On(2106, hostsim::RowsReply({hostsim::Row{{402, "110001"}, {410, "0.30"}, {426, "000001"}}}));
    FundInfo("110001");
    Start();
    Choose(0);
    // "0.3" and "0.30" differ as text but are equal as numbers, so no warning is due.
    Type(kShares, "0.3");
    hostsim::BoxExpectation box;
    box.text = "赎回份数: 0.3\r\n基金账户: A0001\r\n\r\n";
    box.contains = true;
    box.answer = Ok();
    Expect(box);
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    // The match above only asks that the text be contained, so the absence of the warning is
    // checked separately on the first box, the confirmation.
    EXPECT_EQ(Boxes().front().text.find("赎回份额大于已有份额"), std::string::npos);
}

TEST_F(RedemptionTest, EnterOnTheOrderButtonOrTheLastInputRunsTheOrderOnce) {
    FundInfo("110001");
    Start();
    Choose(1);
    Type(kShares, "10");
    ExpectBoxContaining("操作类别", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Key(kOrder, VK_RETURN);
    EXPECT_EQ(Requests(2100).size(), 1u);
    Choose(1);
    Type(kShares, "10");
    ExpectBoxContaining("操作类别", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Key(kShares, VK_RETURN);
    // The count includes the order from the first round, so two means the second Enter sent just
    // one more.
    EXPECT_EQ(Requests(2100).size(), 2u);
}

TEST_F(RedemptionTest, EnterInTheSharesMovesToTheNextShownRowFirst) {
    Key("WTFUNC", "JJSFFS", "1");
    FundInfo("110001");
    Start();
    Choose(1);
    Type(kShares, "10");
    // With JJSFFS on, the charge row follows the shares, so the shares edit is no longer the last
    // input. This Enter only moves the focus, and the boxes are therefore expected after it.
    Key(kShares, VK_RETURN);
    EXPECT_TRUE(HasFocus(kCharge));
    EXPECT_TRUE(Requests(2100).empty());
    ExpectBoxContaining("操作类别", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Key(kCharge, VK_RETURN);
    EXPECT_EQ(Requests(2100).size(), 1u);
}

TEST_F(RedemptionTest, Variant77ShowsTheFundAccountRowInPlaceOfTheCodeRow) {
    Variant(77);
    Key("WTFUNC", "JJSFFS", "1");
    FundInfo("110001");
    Start();
    EXPECT_TRUE(IsShown(6092));
    EXPECT_FALSE(IsEnabled(6092));
    RECT account{};
    RECT code{};
    ::GetWindowRect(Item(6092), &account);
    ::GetWindowRect(Item(kCode), &code);
    // Equivalent to account.bottom <= code.top: the account row lies above the code row, and the
    // two may touch.
    EXPECT_LT(account.bottom, code.top + 1);
    Choose(1);
    // Class C charges are on in firm variant 77: the account of the fund's company is shown.
    EXPECT_EQ(Txt(6092), "A0001");
}

TEST_F(RedemptionTest, Variant33TakesTheCodeOnlyFromTheList) {
    Variant(33);
    FundInfo("110001");
    Start();
    // The edit is closed to typing, yet choosing from the list still fills it.
    EXPECT_FALSE(IsEnabled(kCode));
    Choose(1);
    EXPECT_EQ(Txt(kCode), "110001");
}

TEST_F(RedemptionTest, Variant2StartsWithoutALargeRedemptionChoiceAndClearsItAfterTheOrder) {
    Variant(2);
    Key("WTCONTROL", "JJSHFS", "1");
    FundInfo("110001");
    Start();
    // CB_GETCURSEL gives -1 (CB_ERR) when no entry is selected, so the user has to pick one.
    EXPECT_EQ(::SendMessageA(Item(kLarge), CB_GETCURSEL, 0, 0), -1);
    Choose(1);
    Type(kShares, "10");
    Select(kLarge, 0);
    ExpectBoxContaining("赎回方式: 赎回取消\r\n", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    // Here the list index and the sent value agree: index 0, shown as 赎回取消, goes out as "0".
    EXPECT_EQ(LastRequest(2100).Get(468), "0");
    EXPECT_EQ(::SendMessageA(Item(kLarge), CB_GETCURSEL, 0, 0), -1);
}

} // namespace
} // namespace redeemtest

namespace redeemtest {
namespace {

TEST_F(RedemptionTest, AllCopiesALongRedeemableNumberWholeAndTheOrderSendsIt) {
    // Longer than the nine characters the shares edit takes from the keyboard.
    Server().On(2106,
                hostsim::RowsReply({hostsim::Row{{402, "110001"}, {410, "1234567890.12"}, {426, "000001"}}}));
    FundInfo("110001");
    Start();
    Choose(0);
    // The button copies the text as a whole, all 13 characters, and the confirmation and field 404
    // must then carry the same digits unrounded.
    Click(kAll);
    EXPECT_EQ(Txt(kShares), "1234567890.12");
    ExpectBoxContaining("赎回份数: 1234567890.12\r\n", orvtest::Ok());
    ExpectBoxContaining("委托编号", orvtest::Ok());
    Click(kOrder);
    EXPECT_EQ(LastRequest(2100).Get(404), "1234567890.12");
}

TEST_F(RedemptionTest, FundInformationAnswersInReverseOrderFillTheFormWithTheLastCodeOnly) {
    FundInfo("110001");
    FundInfo("220002");
    Start();
    // Holding starts after Start(), so the screen loads normally and only the answers to the
    // choices below wait.
    HoldAnswers();
    Choose(1);
    Choose(2);
    const std::vector<hostsim::Request> infos = Requests(2110);
    ASSERT_EQ(infos.size(), 2u);
    // The requests are in sending order, so infos[1] belongs to 220002, the fund chosen last. Its
    // answer arrives first and fills the form.
    Host().Answers().Release(infos[1].seq);
    Pump();
    EXPECT_EQ(Txt(kName), "Fund 220002");
    // The late answer for 110001 no longer matches the chosen code and must leave the name as it
    // is.
    Host().Answers().Release(infos[0].seq);
    Pump();
    EXPECT_EQ(Txt(kName), "Fund 220002");
    EXPECT_EQ(Txt(kNav), "1.2345");
    // Holding is switched off first, then anything still waiting is let out and pumped, so no
    // answer is left pending at the end of the test.
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
}

} // namespace
} // namespace redeemtest
