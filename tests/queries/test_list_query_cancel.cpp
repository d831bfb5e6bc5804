// The order cancel of the list query screen: which screen cancels, the non-trading-time question,
// the confirmation, request 2102 whole, the answer's text by firm variant, the order list asked
// again, and rows that are not there or chosen twice.
#include "query_fixture.h"

#include "host/messages.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace querytest {
namespace {

using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Text;

// Two orders; the second has no field 306, so 131 is its direction. 404 differs from 414, which is
// what the cancel sends as 404.
std::vector<hostsim::Row> OrderRows(const std::string& firstOrderNo = "N100") {
    // The order number of the first row can be chosen so that a test can tell two lists apart.
    // SetUp gives 2108 the number D200 and leaves N100 to 2136.
    return {hostsim::Row{{146, firstOrderNo},
                         {402, "880002"},
                         {403, "远帆成长精选混合"},
                         {405, "5000.00"},
                         {404, "9.99"},
                         {417, "A800"},
                         {426, "000088"},
                         {142, "20260105"},
                         {414, "0.00"},
                         {429, "1"},
                         {306, "申购"},
                         {397, "7"}},
            hostsim::Row{{146, "N101"},
                         {402, "990001"},
                         {403, "青岚沪深300指数"},
                         {405, "0.00"},
                         {404, "1.00"},
                         {417, "A990"},
                         {426, "000099"},
                         {142, "20260105"},
                         {414, "2000.00"},
                         {429, "2"},
                         {131, "赎回"}}};
}

class ListCancel : public QueryScreenTest {
protected:
    // SetUp only prepares the replies and does not load the configuration. TodayOrdersCancel does
    // that, since its switch has to be written first.
    void SetUp() override {
        QueryScreenTest::SetUp();
        Server().On(2136, hostsim::RowsReply(OrderRows()));
        Server().On(2108, hostsim::RowsReply(OrderRows("D200")));
        Server().On(2102, hostsim::RowsReply({hostsim::Row{{146, "N100"}}}));
    }
    // Call this once, before Open and after any other Key or Variant call, because Load ends the
    // setting up. "1" gives the cancel to today's orders, "0" to the orders screen.
    void TodayOrdersCancel(bool bToday) {
        Key("WTCONTROL", "JJDRWTCX", bToday ? "1" : "0");
        Load();
    }
    // A row choice as the list reports it, with any text.
    void ChooseRow(const char* pszText, WPARAM listId = kListId) {
        ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, listId, reinterpret_cast<LPARAM>(pszText));
        // The message is handled before SendMessage returns, so the text need only live for that
        // call. Pump then lets through what the choice has queued, such as a request and its
        // answer.
        Pump();
    }
    // A 2102 answer at the screen that no cancel of it asked for.
    void SendStrayCancelAnswer() {
        // The job goes through the simulated server to the screen's window with the tag 2102, so
        // its answer arrives just as a real cancel's would. It is also counted by CountOf(2102),
        // which callers must allow for.
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->Reset(0);
        job->SetFuncNo(2102);
        job->Send(Window(), WM_JOB_ANSWER, 2102, 0);
        // The job and the client are both references held by this method, so both are given back
        // here.
        job->Release();
        client->Release();
    }
    // Matching a part of the text is enough for most tests. The whole confirmation text is checked
    // once, in the test of the request.
    void ExpectConfirmation(hostsim::BoxAnswer answer) { ExpectBoxContaining("基金撤单", std::move(answer)); }
};

// ---- Which screen cancels ---------------------------------------------------------------------

struct ScreenCase {
    const char* name;
    bool today; // g_JJDRWTCX
    const char* feature;
    bool cancels;
};

class ListCancelScreens : public ListCancel, public ::testing::WithParamInterface<ScreenCase> {};

// The switch decides which of the two screens cancels: at "1" today's orders, at "0" the orders
// screen. On the other screen a chosen row opens no box at all.
TEST_P(ListCancelScreens, OnlyTheTodayOrdersScreenCancels) {
    const ScreenCase& c = GetParam();
    TodayOrdersCancel(c.today);
    ASSERT_NE(Open(c.feature), nullptr);
    // Declining gives two boxes, the confirmation and the notice that the cancel was given up. No
    // 2102 is sent in any of the four cases.
    if (c.cancels) {
        ExpectConfirmation(Cancel());
        ExpectBox("撤单操作已取消");
    }
    PickRow(0, kListId);
    EXPECT_EQ(Boxes().size(), c.cancels ? 2u : 0u);
    EXPECT_EQ(CountOf(2102), 0u);
}

INSTANTIATE_TEST_SUITE_P(Table, ListCancelScreens,
                         ::testing::Values(ScreenCase{"TodayOnTodayScreen", true, "fund.CX_DRWTCX", true},
                                           ScreenCase{"TodayOnOrdersScreen", true, "fund.CX_WTCX", false},
                                           ScreenCase{"OrdersOnTodayScreen", false, "fund.CX_DRWTCX", false},
                                           ScreenCase{"OrdersOnOrdersScreen", false, "fund.CX_WTCX", true}),
                         [](const ::testing::TestParamInfo<ScreenCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(ListCancel, QueryOnlyModeTakesNoRowOnEitherScreen) {
    // The mode is written before TodayOrdersCancel, which loads the configuration. This screen
    // would cancel with the switch at "1", so the mode alone keeps the row from being taken.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kConfig).SetValue("Common/CXMode", "CXMode", "1"));
    TodayOrdersCancel(true);
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    PickRow(0, kListId);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(CountOf(2102), 0u);
}

// ---- The non-trading-time question ------------------------------------------------------------

struct TipCase {
    // The field op39 is a number of seconds added to the clock before the hours are compared. With
    // 60, 15:29:00 counts as 15:30:00 and the question is asked.
    const char* name;
    const char* time;
    int op39;
    int variant;
    bool asks;
};

class ListCancelTip : public ListCancel, public ::testing::WithParamInterface<TipCase> {};

TEST_P(ListCancelTip, AskedFrom1530To2000OnTheCorrectedClock) {
    const TipCase& c = GetParam();
    Key("WTCONTROL", "NoTimeTip", "YES");
    Variant(c.variant);
    TodayOrdersCancel(true);
    SetClock("2026-01-05", c.time);
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    // The correction is set after the screen has opened, so the result depends on it being read
    // when the row is chosen and not kept from the opening.
    Host().CurrentUser()->SetOp39(c.op39);
    if (c.asks) {
        // Cancel ends the choice: no confirmation follows.
        ExpectBoxContaining("现为非交易时段", Cancel());
    } else {
        ExpectConfirmation(Cancel());
        ExpectBox("撤单操作已取消");
    }
    PickRow(0, kListId);
    // One box means the question was asked and ended the choice. Two mean that the confirmation
    // came straight away and was declined.
    EXPECT_EQ(Boxes().size(), c.asks ? 1u : 2u);
    EXPECT_EQ(CountOf(2102), 0u);
}

// Both ends of the period belong to it: 20:00:00 asks and 20:00:01 does not. Corrected times keep
// to the same limits: 20:01:00 less 60 seconds asks, 19:59:01 plus 60 does not. Variant 23 is not
// asked even at 16:00.
INSTANTIATE_TEST_SUITE_P(Table, ListCancelTip,
                         ::testing::Values(TipCase{"At152959", "15:29:59", 0, 0, false},
                                           TipCase{"At153000", "15:30:00", 0, 0, true},
                                           TipCase{"At200000", "20:00:00", 0, 0, true},
                                           TipCase{"At200001", "20:00:01", 0, 0, false},
                                           TipCase{"At152900Plus60", "15:29:00", 60, 0, true},
                                           TipCase{"At153000Minus60", "15:30:00", -60, 0, false},
                                           TipCase{"At200100Minus60", "20:01:00", -60, 0, true},
                                           TipCase{"At195901Plus60", "19:59:01", 60, 0, false},
                                           TipCase{"Variant23At1600", "16:00:00", 0, 23, false}),
                         [](const ::testing::TestParamInfo<TipCase>& i) {
                             return std::string(i.param.name);
                         });

// ---- The confirmation, the request and the answer ----------------------------------------------

TEST_F(ListCancel, TheRequestCarriesTheRowWith414As404AndTheListIsAskedAgain) {
    TodayOrdersCancel(true);
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    ASSERT_EQ(CountOf(2136), 1u);
    // Row 1 has no field 306, so the direction in this text comes from its field 131.
    ExpectBox("操作类别: 基金撤单\t\t\r\n买卖方向: 赎回\r\n基金代码: 990001\r\n基金名称: 青岚沪深300指数\r\n"
              "委托编号: N101\r\n",
              Ok());
    ExpectBox("撤单已提交!");
    PickRow(1, kListId);
    ASSERT_EQ(CountOf(2102), 1u);
    const hostsim::Request cancel = LastRequest(2102);
    // The row holds 404 as 1.00 and 414 as 2000.00. The request must carry 2000.00 under 404,
    // while the other fields go over under their own numbers.
    EXPECT_TRUE(SameFields(cancel, {Text(426, "000099"), Text(417, "A990"), Text(402, "990001"),
                                    Text(142, "20260105"), Text(404, "2000.00"), Text(405, "0.00"),
                                    Text(146, "N101"), Text(429, "2")}));
    EXPECT_EQ(cancel.tag, 2102);
    EXPECT_FALSE(cancel.Has(397));
    // The plain today's orders again: no field 234.
    ASSERT_EQ(CountOf(2136), 2u);
    EXPECT_TRUE(SameFields(LastRequest(2136), {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(ListCancel, TheOrdersScreenAsksAgainOverThePickedDates) {
    TodayOrdersCancel(false);
    ASSERT_NE(Open("fund.CX_WTCX"), nullptr);
    // The dates are picked after the opening query has gone out, so only the query that follows
    // the cancel can carry them.
    SetPicker(kStartDate, 2025, 12, 1);
    SetPicker(kEndDate, 2025, 12, 31);
    ExpectConfirmation(Ok());
    ExpectBox("撤单已提交!");
    PickRow(0, kListId);
    // D200 is the first order in the 2108 reply, which shows that the cancel took its row from
    // this screen's list.
    EXPECT_EQ(LastRequest(2102).Get(146), "D200");
    ASSERT_EQ(CountOf(2108), 2u);
    EXPECT_TRUE(SameFields(LastRequest(2108),
                           {Text(126, "20251201"), Text(127, "20251231"), Text(362, "PC.fund.CX_WTCX")}));
}

// Variant 16 has its own text, whatever WEAKTIP says. Variant 40 has the text that WEAKTIP gives
// variant 0. Without either, the text lists kind, code and message, so ErrorReply(1, -2102, ...)
// reads 1 and -2102.
struct RefusalCase {
    const char* name;
    int variant;
    bool weakTip;
    const char* text;
};

class ListCancelRefusal : public ListCancel, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ListCancelRefusal, TheTextFollowsTheVariantAndTheListStays) {
    const RefusalCase& c = GetParam();
    Variant(c.variant);
    Key("WTCONTROL", "WEAKTIP", c.weakTip ? "YES" : "NO");
    // This replaces the accepting reply that SetUp registered for 2102.
    Server().On(2102, hostsim::ErrorReply(1, -2102, "已确认"));
    TodayOrdersCancel(true);
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    ExpectConfirmation(Ok());
    ExpectBox(c.text);
    PickRow(0, kListId);
    EXPECT_EQ(Boxes().back().caption, "信息提示");
    // Only an accepted cancel sends the list query again. Here the count stays at the one from the
    // opening, and both rows remain.
    EXPECT_EQ(CountOf(2136), 1u) << "a refusal asks nothing again";
    EXPECT_EQ(List(kListId)->ShownRows().size(), 2u);
    EXPECT_TRUE(IsEnabled(kRefresh));
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListCancelRefusal,
    ::testing::Values(RefusalCase{"Variant16", 16, false, "您的申请处理失败,原因是:\r\n已确认"},
                      RefusalCase{"Variant16WeakTip", 16, true, "您的申请处理失败,原因是:\r\n已确认"},
                      RefusalCase{"Variant40", 40, false,
                                  "基金撤单请求处理失败,证券系统返回的原因是:\r\n已确认"},
                      // A refusal never reads "撤单已提交!".
                      RefusalCase{"WeakTip", 0, true, "基金撤单请求处理失败,证券系统返回的原因是:\r\n已确认"},
                      RefusalCase{"Plain", 0, false, "错误种类:1 错误代码:-2102 错误信息:已确认"}),
    [](const ::testing::TestParamInfo<RefusalCase>& i) { return std::string(i.param.name); });

// ---- Rows that are not there, and rows chosen twice --------------------------------------------

struct RowTextCase {
    const char* name;
    const char* text;
    bool confirms; // names a row of the list
};

class ListCancelRowText : public ListCancel, public ::testing::WithParamInterface<RowTextCase> {};

// The text must start with a row number, and a comma may follow it. The list has rows 0 and 1, so
// "1," names the last one and "2," is already past the end.
TEST_P(ListCancelRowText, OnlyAPlainNumberOfAShownRowIsCancelled) {
    const RowTextCase& c = GetParam();
    TodayOrdersCancel(true);
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    if (c.confirms) {
        ExpectConfirmation(Cancel());
        ExpectBox("撤单操作已取消");
    }
    // The text is sent raw here because PickRow takes a row number and could not express these
    // cases.
    ChooseRow(c.text);
    EXPECT_EQ(Boxes().size(), c.confirms ? 2u : 0u);
    EXPECT_EQ(CountOf(2102), 0u);
}

// "99999999999" does not fit a 32-bit int, and it must not wrap round to the number of some row.
// The leading blank matters because the usual C conversions would skip it and read 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ListCancelRowText,
    ::testing::Values(RowTextCase{"Empty", "", false}, RowTextCase{"NoRow", "-1", false},
                      RowTextCase{"Letters", "abc", false}, RowTextCase{"LeadingBlank", " 1", false},
                      RowTextCase{"WithComma", "1,", true}, RowTextCase{"PastTheEnd", "2,", false},
                      RowTextCase{"Overflow", "99999999999", false}),
    [](const ::testing::TestParamInfo<RowTextCase>& i) { return std::string(i.param.name); });

TEST_F(ListCancel, TheRowIsReadFromTheScreensOwnListNotFromAnotherScreensAnswer) {
    TodayOrdersCancel(false);
    ASSERT_NE(Open("fund.CX_WTCX"), nullptr);
    IFeature* orders = Active();
    // Today's orders store their answer under the same name "JJWTCX".
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    // The two entries must be separate screens, each with its own list, or the check of the row
    // below would prove nothing.
    ASSERT_NE(Active(), orders);
    Host().Activate(orders);
    Pump();
    ASSERT_EQ(Active(), orders);
    // D200 comes from the 2108 reply and N100 from the 2136 reply, so the order number in the
    // confirmation tells which list the row was read from.
    ExpectBoxContaining("委托编号: D200", Cancel());
    ExpectBox("撤单操作已取消");
    PickRow(0, kListId);
}

TEST_F(ListCancel, AnEmptiedListIsABrokenJob) {
    TodayOrdersCancel(true);
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    ::SendMessageA(Window(), WM_FEATURE_REFRESH, 0, 0);
    ExpectBox("JobHandler已损坏");
    ChooseRow("0,");
    // The mask 0xF0 picks the icon bits out of the message box flags, and 0x10 is the error icon.
    EXPECT_EQ(Boxes().back().flags & 0xF0, 0x10u);
    EXPECT_EQ(CountOf(2102), 0u);
}

TEST_F(ListCancel, AnOrderIsNeverCancelledTwice) {
    TodayOrdersCancel(true);
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    // While the confirmation is open, a second choice and a stray answer change nothing.
    hostsim::BoxExpectation confirm;
    confirm.text = "基金撤单";
    confirm.contains = true;
    confirm.answer = Ok();
    // This runs inside PickRow, while the confirmation is open and before the cancel is sent. The
    // answers are held last, so the stray answer still arrives during the box and the cancel's own
    // answer is kept back.
    confirm.whileOpen = [this]() {
        ChooseRow("0,");
        SendStrayCancelAnswer();
        Pump();
        HoldAnswers();
    };
    Expect(std::move(confirm));
    PickRow(0, kListId);
    // The test's stray request is one of them; the cancel's is the other.
    ASSERT_EQ(CountOf(2102), 2u);
    // Only the confirmation was shown. The second choice opened no box, and the stray answer was
    // not taken for the cancel's.
    EXPECT_EQ(Boxes().size(), 1u);
    // While the cancel is out, a further choice asks nothing.
    ChooseRow("0,");
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(CountOf(2102), 2u);
    // Its answer gives one "撤单已提交!" and one new list query; the same answer again gives nothing.
    ExpectBox("撤单已提交!");
    // Holding is switched off before the release, so the list query that follows the accepted
    // cancel gets its answer too.
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    SendStrayCancelAnswer();
    Pump();
    // The two boxes are the confirmation and one notice. The 2136 count is the opening query plus
    // one after the cancel, so the second stray answer added nothing to either.
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(CountOf(2136), 2u);
}

} // namespace
} // namespace querytest
