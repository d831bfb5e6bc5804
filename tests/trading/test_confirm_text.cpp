// The confirmation text of an order.
#include "trading_fixture.h"

#include "orvanta/trading/confirm_text.h"
#include "orvanta/trading/money_text.h"

namespace orvtest {
namespace {

// Frame-section texts the tests borrow as formats: 10001 "提示" (no "%s"), and the order screens'
// own formats arrive with their screens; the builder only needs IDs the table holds.
class ConfirmText : public TradingFixture {};

TEST_F(ConfirmText, LinesAreEmptyWhenTheyHaveNothingToSay) {
    // 10374 has no "%s": an account line of it is the text alone, an empty account gives none.
    EXPECT_EQ(std::string(CConfirmText::AccountLine(10374, "")), "");
    EXPECT_EQ(std::string(CConfirmText::AccountLine(10374, nullptr)), "");
    EXPECT_EQ(Utf8(CConfirmText::AccountLine(10310, "F01")), u8"F01交易已取消!");
    const UINT charge[3] = {10308, 10309, 10310};
    EXPECT_EQ(Utf8(CConfirmText::ChargeLine(charge, 1)), u8"风险提示");
    EXPECT_EQ(std::string(CConfirmText::ChargeLine(charge, 3)), "");
    EXPECT_EQ(std::string(CConfirmText::ChargeLine(charge, -1)), "");
}

TEST_F(ConfirmText, CashWarningComparesExactAmounts) {
    CMoneyText amount = CMoneyText::FromTyped("1000.01");
    // 1000.009999999 is less than 1000.01: warned; a binary float might hold both the same.
    EXPECT_EQ(Utf8(CConfirmText::CashWarning(CMoneyText::FromServer("1000.009999999"), true, amount, 10309,
                                             10310, false)),
              u8"风险提示%s交易已取消!");
    EXPECT_EQ(std::string(CConfirmText::CashWarning(CMoneyText::FromServer("1000.01"), true, amount, 10309,
                                                    10310, false)),
              "");
    // Dropped by the firm variant, or the cash unknown: no warning.
    EXPECT_EQ(std::string(CConfirmText::CashWarning(CMoneyText(), true, amount, 10309, 10310, true)), "");
    EXPECT_EQ(std::string(CConfirmText::CashWarning(CMoneyText(), false, amount, 10309, 10310, false)), "");
}

TEST_F(ConfirmText, BodyReplacementsAndAppendedLines) {
    CConfirmText c;
    c.SetBody(Gbk(u8"操作类别: 理财参与\r\n金额: 1.13壹元壹角叁分\r\n理财参与"));
    c.Replace(Gbk(u8"理财参与"), Gbk(u8"理财申购"));
    c.AppendLine("");
    c.AppendLine(Gbk(u8"风险揭示"));
    // 10310 "%s交易已取消!" stands in for an introduction format.
    EXPECT_EQ(Utf8(c.Compose(10310)),
              u8"操作类别: 理财申购\r\n金额: 1.13壹元壹角叁分\r\n理财申购交易已取消!\r\n风险揭示");
    // A body holding "%" is a text, never a format.
    CConfirmText p;
    p.SetBody("100%s%d");
    EXPECT_EQ(Utf8(p.Compose(10310)), u8"100%s%d交易已取消!");
}

} // namespace
} // namespace orvtest
