// Firm variant 75: the first final answer of a bank order keeps the order number and shows
// nothing; after BanklcDelayGetResultTime (on the virtual clock) the result is asked with that
// number (1290 "1", 146) and the second answer's text is shown. An account change before the
// timer abandons the fetch; an overlong number is never fetched; a failed fetch still names the
// order placed.
#include "bank_steps_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace banktest {
namespace {

using hostsim::Int;
using hostsim::Text;
using orvtest::Ok;
using orvtest::SameFields;

class BankDelayed : public BankStepsTest {
protected:
    void SetUp() override {
        BankStepsTest::SetUp();
        Variant(75);
        Switches(0, 0);
        AnswerStep("", Number("N75"));
    }
    // The fetch's answer.
    void AnswerFetch(hostsim::Reply reply) { Server().On(2100, {{1290, "1"}}, std::move(reply)); }
    void Start(const char* feature = "banklc.WT_JJSG") {
        Load();
        ASSERT_NE(Open(feature), nullptr);
        ReadyToOrder();
        Click(kOrder);
    }
};

TEST_F(BankDelayed, FirstFinalAnswerShowsNothingAndTheDelayedFetchShowsTheServersText) {
    struct Case {
        const char* text;
        const char* shown;
    };
    const Case cases[] = {{"  已确认成交  ", "已确认成交"}, {"", "您的请求已提交"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        AnswerFetch(hostsim::RowsReply({hostsim::Row{{146, "N75"}, {149, c.text}}}));
        const size_t orders = CountOf(2100);
        const size_t boxes = Boxes().size();
        Load();
        if (!Active()) {
            ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
        }
        ReadyToOrder();
        Click(kOrder);
        ASSERT_EQ(CountOf(2100), orders + 1);
        EXPECT_FALSE(LastRequest(2100).Has(1290));
        // Nothing but the confirmation was shown; the screen waits.
        EXPECT_EQ(Boxes().size(), boxes + 1);
        EXPECT_TRUE(Host().IsBusy());
        EXPECT_FALSE(IsEnabled(kOrder));
        Wait(1999);
        EXPECT_EQ(CountOf(2100), orders + 1);
        ExpectBox(c.shown, Ok());
        Wait(1);
        ASSERT_EQ(CountOf(2100), orders + 2);
        EXPECT_TRUE(
            SameFields(LastRequest(2100),
                       {Text(402, "BK0001"), Text(426, "C01"), Text(417, "ACC-C01"), Int(400, 1), Int(397, 3),
                        Text(405, "1000"), Text(1223, "0"), Text(1290, "1"), Text(146, "N75")}));
        EXPECT_EQ(Boxes().back().flags, 0x40u);
        EXPECT_FALSE(Host().IsBusy());
        EXPECT_TRUE(IsEnabled(kOrder));
        EXPECT_EQ(TextOf(kAmount), "");
        // The timer fired once: no third request.
        Wait(10000);
        EXPECT_EQ(CountOf(2100), orders + 2);
    }
}

TEST_F(BankDelayed, TheFetchCarriesTheStepSentLast) {
    Switches(1, 1);
    AnswerStep("2", hostsim::Row{{1223, "0"}});
    AnswerStep("1", Number("N76"));
    AnswerFetch(hostsim::RowsReply({hostsim::Row{{149, "成交"}}}));
    Start();
    EXPECT_EQ(CountOf(2100), 2u);
    ExpectBox("成交", Ok());
    Wait(2000);
    ASSERT_EQ(CountOf(2100), 3u);
    EXPECT_EQ(LastRequest(2100).Get(1223), "1");
    EXPECT_EQ(LastRequest(2100).Get(146), "N76");
}

TEST_F(BankDelayed, RedemptionSendsTheHoldingsNumberFirstThenFetchesWithTheNewOne) {
    Server().On(2258,
                hostsim::RowsReply({hostsim::Row{
                    {1136, "BK0001"}, {403, "稳健一号"}, {393, "C01"}, {410, "1500.50"}, {146, "H01"}}}));
    AnswerFetch(hostsim::RowsReply({hostsim::Row{{149, "赎回成功"}}}));
    Start("banklc.WT_JJSH");
    EXPECT_EQ(LastRequest(2100).Get(146), "H01");
    EXPECT_FALSE(LastRequest(2100).Has(1290));
    ExpectBox("赎回成功", Ok());
    Wait(2000);
    ASSERT_EQ(CountOf(2100), 2u);
    EXPECT_EQ(LastRequest(2100).Get(146), "N75");
    EXPECT_EQ(LastRequest(2100).Get(1290), "1");
}

TEST_F(BankDelayed, AccountChangeBeforeTheTimerSendsNothing) {
    Start();
    ASSERT_EQ(CountOf(2100), 1u);
    EXPECT_TRUE(Host().IsBusy());
    Host().SendAccountChanged();
    Pump();
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kOrder));
    Wait(5000);
    EXPECT_EQ(CountOf(2100), 1u);
    // A timer message that still reaches the screen sends nothing either.
    ::SendMessageA(Window(), WM_TIMER, 1, 0);
    Pump();
    EXPECT_EQ(CountOf(2100), 1u);
}

TEST_F(BankDelayed, DelaySettingIsClampedToAMinute) {
    struct Case {
        const char* setting;
        int before; // no fetch yet after this many ms
        int after;  // the fetch by this many ms
    };
    const Case cases[] = {{"100000", 59999, 60000}, {"-5", 0, 10}, {"500", 499, 500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        Key("WTCONTROL", "BanklcDelayGetResultTime", c.setting);
        AnswerFetch(hostsim::RowsReply({hostsim::Row{{149, "好"}}}));
        const size_t orders = CountOf(2100);
        Load();
        if (!Active()) {
            ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
        }
        ReadyToOrder();
        Click(kOrder);
        Wait(c.before);
        EXPECT_EQ(CountOf(2100), orders + 1);
        ExpectBox("好", Ok());
        Wait(c.after - c.before);
        EXPECT_EQ(CountOf(2100), orders + 2);
    }
}

TEST_F(BankDelayed, OverlongNumberIsShownAsItCameAndNotFetched) {
    const std::string number(64, '7');
    AnswerStep("", Number(number));
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    ReadyToOrder();
    ExpectBox("您的请求已提交，委托编号:" + number, Ok());
    Click(kOrder);
    Wait(5000);
    EXPECT_EQ(CountOf(2100), 1u);
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(BankDelayed, FailedFetchNamesTheOrderPlacedThenTheServersText) {
    AnswerFetch(hostsim::ErrorReply(1, -3, "查询超时"));
    Start();
    ExpectBox("您的请求已提交，委托编号:N75\r\n查询超时", Ok());
    Wait(2000);
    EXPECT_EQ(CountOf(2100), 2u);
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kOrder));
}

} // namespace
} // namespace banktest
