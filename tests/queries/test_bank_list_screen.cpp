// The bank-wealth, OTC and cash-product list screen: its answers and count, the date range and its
// limits, activation, refresh and account change, and the twins' differences with the list query
// screen over the same answers and dates.
#include "bank_list_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace banklisttest {
namespace {

using orvtest::SameFields;
using orvtest::Text;
using querytest::kCount;
using querytest::kEndDate;
using querytest::kExport;
using querytest::kListId;
using querytest::kRefresh;
using querytest::kStartDate;

class BankListScreen : public BankListTest {};

// Takes one screen from an empty answer to a filled one, so the export button is seen going off
// and coming back on with the next answer.
TEST_F(BankListScreen, AnEmptyAnswerCountsNoneAndTurnsTheExportOff) {
    Load();
    Server().On(2258, hostsim::RowsReply({}));
    ASSERT_NE(Open("CX_YHLCFECX"), nullptr);
    EXPECT_TRUE(TextOf(kCount) == "共0条");
    EXPECT_FALSE(IsEnabled(kExport));
    EXPECT_TRUE(IsEnabled(kRefresh));
    // An empty answer ends the wait just as a filled one does.
    EXPECT_FALSE(Host().IsBusy());

    // Replaces the scripted answer for the next query; the rows appear only after the refresh.
    Server().On(2258, hostsim::RowsReply(FundRows(3)));
    Click(kRefresh);
    EXPECT_TRUE(TextOf(kCount) == "共3条");
    EXPECT_TRUE(IsEnabled(kExport));
    Click(kExport);
    ASSERT_FALSE(Records().exports.empty());
    EXPECT_TRUE(Records().exports.back().ok);
}

// The box joins the server's text and the function number in brackets, so an empty text leaves
// just "(2260)".
struct RefusalCase {
    const char* name;
    std::string text;
    std::string box;
};

class BankListRefusal : public BankListTest, public ::testing::WithParamInterface<RefusalCase> {};

// A refusal must not look like an empty answer: the count stays blank instead of showing "共0条",
// while the button and the wait recover as they do after success.
TEST_P(BankListRefusal, ShowsTheServersTextAndTheFunctionAndLeavesTheCountEmpty) {
    const RefusalCase& c = GetParam();
    Load();
    Server().On(2260, hostsim::ErrorReply(1, -5, c.text));
    // This is a plain kind that queries on opening, so the box has to be expected before Open.
    ExpectBox(c.box);
    ASSERT_NE(Open("CX_YHLCWTCX"), nullptr);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(Boxes()[0].caption == "信息提示");
    EXPECT_TRUE(TextOf(kCount) == "");
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_FALSE(Host().IsBusy());
    // The refused answer is handed to the list all the same.
    EXPECT_NE(List(kListId)->Job(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Texts, BankListRefusal,
                         ::testing::Values(RefusalCase{"WithText", "系统忙", "系统忙(2260)"},
                                           RefusalCase{"Empty", "", "(2260)"}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// With QUERYATONCE at 0, neither opening nor activating a dated kind sends anything; the list
// shows its columns alone until the button is clicked.
TEST_F(BankListScreen, ADateKindWithoutQueryAtOnceShowsTheColumnsAndWaitsForItsButton) {
    Key("WTCONTROL", "QUERYATONCE", "0");
    Load();
    // Defined before the opening, since the columns are checked while no answer has arrived.
    Server().DefineColumns(2260, {146, 1136, 403});
    ASSERT_NE(Open("CX_YHLCLSWTCX"), nullptr);
    EXPECT_EQ(CountOf(2260), 0u);
    hostsim::ListControl* list = List(kListId);
    EXPECT_TRUE(list->ColumnsOnly());
    EXPECT_TRUE(list->Options() & 16);
    EXPECT_EQ(list->Columns(), (std::vector<int>{146, 1136, 403}));
    EXPECT_TRUE(TextOf(kRefresh) == "查 询");
    EXPECT_TRUE(IsShown(kStartDate));
    EXPECT_TRUE(IsShown(kEndDate));

    ASSERT_NE(Open("CX_YHLCLSWTCX"), nullptr);
    EXPECT_EQ(CountOf(2260), 0u) << "an activation asks nothing either";

    // The first request of the test, sent with the range the pickers had from the start:
    // 2025-12-28 to 2026-01-04.
    Click(kRefresh);
    ASSERT_EQ(CountOf(2260), 1u);
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2260),
                                   {Text(126, "20251228"), Text(127, "20260104"), hostsim::Int(113, 1)}));
    EXPECT_EQ(list->ShownRows().size(), 2u);
}

// A range and what the firm variant makes of it.
struct RangeCase {
    const char* name;
    int variant;
    // Written to MAXLSCXDAY. Variants 32 and 33 apply it, with 0 meaning no limit; variant 25
    // refuses more than 365 days even with 0 here, and variant 0 ignores a value of 30.
    int maxDays;
    int startDay; // days after 2025-01-01 for the start; the end is 2026-01-01 less endBack days
    // Days from start to end; a negative number puts the start after the end.
    int spanDays;
    bool sent;
    // Null when the range is sent without a message.
    const char* box;
};

class BankListRanges : public BankListTest, public ::testing::WithParamInterface<RangeCase> {};

// The limit itself is still allowed: 365 days pass in variant 25 and 366 do not, 30 pass in
// variant 33 and 31 do not. A start after the end is refused as an invalid date, whatever the
// limit.
TEST_P(BankListRanges, AreSentOrRefusedWithTheFirmsMessage) {
    const RangeCase& c = GetParam();
    Variant(c.variant);
    Key("WTCONTROL", "MAXLSCXDAY", std::to_string(c.maxDays));
    // Keeps the opening silent, so the count of 2260 below is that of the click alone.
    Key("WTCONTROL", "QUERYATONCE", "0");
    Load();
    ASSERT_NE(Open("OTC.LSJYWTCX"), nullptr);
    // The end on 2026-01-04, the start spanDays before it (negative: after it).
    SetPicker(kEndDate, 2026, 1, 4);
    CTime end(2026, 1, 4, 9, 30, 0);
    // A span of 31 gives 2025-12-04 and a span of -1 gives 2026-01-05. The 9:30 matches the
    // default time of SetPicker, so the two pickers lie whole days apart.
    CTime start = end - CTimeSpan(c.spanDays, 0, 0, 0);
    SetPicker(kStartDate, start.GetYear(), start.GetMonth(), start.GetDay());
    if (c.box) {
        ExpectBox(c.box);
    }
    Click(kRefresh);
    EXPECT_EQ(CountOf(2260), c.sent ? 1u : 0u);
    // Holds for both outcomes: a refused range must leave neither a wait nor a disabled button
    // behind.
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kRefresh));
    if (c.box) {
        ASSERT_EQ(Boxes().size(), 1u);
        // A range message carries the information icon, unlike a refusal by the server, which
        // carries the error icon.
        EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BankListRanges, ::testing::Values(
    RangeCase{"SameDay", 0, 0, 0, 0, true, nullptr},
    RangeCase{"EndADayBeforeStart", 0, 0, 0, -1, false, "日期输入不合法"},
    RangeCase{"Variant25Days365", 25, 0, 0, 365, true, nullptr},
    RangeCase{"Variant25Days366", 25, 0, 0, 366, false, "查询间隔不能超过365天,请重新设置查询日期! "},
    RangeCase{"Variant32Days31Limit30", 32, 30, 0, 31, false, "查询间隔不能超过30天,请重新设置查询日期! "},
    RangeCase{"Variant33Days31Limit30", 33, 30, 0, 31, false, "查询间隔不能超过30天,请重新设置查询日期! "},
    RangeCase{"Variant33Days30Limit30", 33, 30, 0, 30, true, nullptr},
    RangeCase{"Variant33NoLimit", 33, 0, 0, 400, true, nullptr},
    RangeCase{"OtherVariantNoLimit", 0, 30, 0, 800, true, nullptr}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return info.param.name; });
// clang-format on

TEST_F(BankListScreen, AReusedScreenQueriesOnActivationAndARefreshWaitsForTheNext) {
    Load();
    ASSERT_NE(Open("CX_YHLCDMCX"), nullptr);
    ASSERT_EQ(CountOf(2256), 1u);
    ASSERT_NE(Open("CX_YHLCDMCX"), nullptr);
    EXPECT_EQ(CountOf(2256), 2u) << "a screen shown again asks again";

    // The list loses its answer at once, but the new query is put off to the next activation,
    // where it must not add to the query that the activation makes anyway.
    Host().SendFeatureRefresh();
    Pump();
    EXPECT_EQ(List(kListId)->Job(), nullptr);
    EXPECT_EQ(CountOf(2256), 2u) << "nothing until the next activation";
    ASSERT_NE(Open("CX_YHLCDMCX"), nullptr);
    EXPECT_EQ(CountOf(2256), 3u) << "once, not twice";
    EXPECT_EQ(List(kListId)->ShownRows().size(), 2u);
}

// Two screens are open and the one opened last is active. The change repeats 2264 for that screen
// and leaves 2258 at its single request.
TEST_F(BankListScreen, AnAccountChangeQueriesOnlyTheActiveScreen) {
    Load();
    ASSERT_NE(Open("CX_YHLCFECX"), nullptr);
    ASSERT_NE(Open("CX_YHLCCJCX"), nullptr);
    ASSERT_EQ(CountOf(2258), 1u);
    ASSERT_EQ(CountOf(2264), 1u);
    Host().SendAccountChanged();
    Pump();
    EXPECT_EQ(CountOf(2258), 1u) << "the holdings screen is not the active one";
    EXPECT_EQ(CountOf(2264), 2u);
}

TEST_F(BankListScreen, NoQueryGoesOutTwiceWhileTheAnswerIsDue) {
    Load();
    // Comes after Load, so that only the answers to the screen's own queries are held back.
    HoldAnswers();
    ASSERT_NE(Open("CX_YHLCFECX"), nullptr);
    ASSERT_EQ(CountOf(2258), 1u);
    // The disabled button rules out a second query by click; the account change and the activation
    // that follow are the other two ways to ask again.
    EXPECT_FALSE(IsEnabled(kRefresh));
    Host().SendAccountChanged();
    ASSERT_NE(Open("CX_YHLCFECX"), nullptr);
    EXPECT_EQ(CountOf(2258), 1u);
    ReleaseAnswers();
    EXPECT_TRUE(TextOf(kCount) == "共2条");
    EXPECT_FALSE(Host().IsBusy());
}

// The buttons and the count are chained from the right edge, each 3 pixels from its neighbour, so
// a change in one width moves everything to its left. The list keeps a margin on the left only.
TEST_F(BankListScreen, TheTopRowIsRightAlignedAndTheListFillsTheArea) {
    Load();
    ASSERT_NE(Open("CX_YHLCFECX"), nullptr);
    RECT client{};
    ::GetClientRect(Window(), &client);
    const RECT list = ClientRectOf(kListId);
    EXPECT_EQ(list.left, 3);
    EXPECT_EQ(list.top, 30);
    EXPECT_EQ(list.right, client.right);
    EXPECT_EQ(list.bottom, client.bottom);
    const RECT exportButton = ClientRectOf(kExport);
    const RECT refresh = ClientRectOf(kRefresh);
    const RECT count = ClientRectOf(kCount);
    EXPECT_EQ(exportButton.right, client.right - 3);
    EXPECT_EQ(refresh.right, exportButton.left - 3);
    EXPECT_EQ(count.right, refresh.left - 3);
    EXPECT_EQ(exportButton.top, 4);
}

// ---- The twins: the same answers and dates on this screen and on the list query screen ----

struct TwinCase {
    const char* name;
    int variant;
    int maxDays;
    // The two screens' entries of one function.
    const char* here;
    const char* there;
    // Both entries query this function, so one scripted answer serves the two screens and their
    // requests are counted under one number.
    int func;
    bool refuse;  // the server refuses the answer
    int spanDays; // a dated query over this many days (0: plain)
    // What each screen adds during its own run: boxes shown, then requests sent under func.
    size_t boxesHere;
    size_t boxesThere;
    size_t sentHere;
    size_t sentThere;
};

class BankListTwins : public BankListTest, public ::testing::WithParamInterface<TwinCase> {
protected:
    // Opens one of the two screens and reports what it added. Both share the host's boxes and
    // request log, so the results are differences against the state before the opening.
    void Run(const TwinCase& c, const char* id, size_t& boxes, size_t& sent, hostsim::Request* last) {
        const size_t boxesBefore = Boxes().size();
        const size_t sentBefore = CountOf(c.func);
        ASSERT_NE(Open(id), nullptr);
        // The pickers belong to the opened screen, so the dates can be set only now. The opening
        // sent nothing because dated cases load with QUERYATONCE at 0.
        if (c.spanDays > 0) {
            SetPicker(kEndDate, 2026, 1, 4);
            // Seven days before 2026-01-04 is 2025-12-28, the start date the test expects in field
            // 126.
            CTime start = CTime(2026, 1, 4, 9, 30, 0) - CTimeSpan(c.spanDays, 0, 0, 0);
            SetPicker(kStartDate, start.GetYear(), start.GetMonth(), start.GetDay());
            Click(kRefresh);
        }
        boxes = Boxes().size() - boxesBefore;
        sent = CountOf(c.func) - sentBefore;
        // Without this check, a screen that sent nothing would be given the other screen's request
        // as its own.
        if (sent && last) {
            *last = LastRequest(c.func);
        }
    }
};

TEST_P(BankListTwins, GiveTheStatedDifferences) {
    const TwinCase& c = GetParam();
    Variant(c.variant);
    Key("WTCONTROL", "MAXLSCXDAY", std::to_string(c.maxDays));
    // Dated cases must wait for the click that follows the dates, while plain cases query on
    // opening.
    Key("WTCONTROL", "QUERYATONCE", c.spanDays > 0 ? "0" : "1");
    Load();
    Server().On(c.func, c.refuse ? hostsim::ErrorReply(1, -5, "拒绝") : hostsim::RowsReply(FundRows(2)));
    // The boxes of these cases are not announced with ExpectBox; their number is compared after
    // both runs.
    SetStrict(false);
    // The zeros matter: a failed ASSERT inside Run returns from Run alone and leaves these as they
    // are.
    size_t boxesHere = 0, sentHere = 0, boxesThere = 0, sentThere = 0;
    hostsim::Request here;
    hostsim::Request there;
    Run(c, c.here, boxesHere, sentHere, &here);
    Run(c, c.there, boxesThere, sentThere, &there);
    EXPECT_EQ(boxesHere, c.boxesHere);
    EXPECT_EQ(boxesThere, c.boxesThere);
    EXPECT_EQ(sentHere, c.sentHere);
    EXPECT_EQ(sentThere, c.sentThere);
    // Needs a request from both screens, which among the dated cases only DatedFieldsDiffer gives.
    // The dates below are fixed for its 7 days, so a new case sent by both screens with another
    // span would fail here.
    if (c.spanDays > 0 && sentHere && sentThere) {
        // The dated query: field 362 only on the list query screen.
        EXPECT_TRUE(SameFields(here, {Text(126, "20251228"), Text(127, "20260104")}));
        // The last field is "PC." and the entry's own id, here "PC.financ.LCCJCX".
        EXPECT_TRUE(SameFields(
            there, {Text(126, "20251228"), Text(127, "20260104"), Text(362, std::string("PC.") + c.there)}));
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, BankListTwins, ::testing::Values(
    // A refusal is shown here, silent there.
    TwinCase{"RefusalShownHereSilentThere", 0, 0, "OTC.LCZHCX", "financ.LCZHCX", 2210, true, 0, 1, 0, 1, 1},
    // 31 days with the limit 30: refused in variant 32 on both, in 33 only here.
    TwinCase{"Limit30InVariant32OnBoth", 32, 30, "OTC.LSCJCX", "financ.LCCJCX", 2204, false, 31, 1, 1, 0, 0},
    TwinCase{"Limit30InVariant33HereOnly", 33, 30, "OTC.LSCJCX", "financ.LCCJCX", 2204, false, 31, 1, 0, 0, 1},
    // Field 362 only there.
    TwinCase{"DatedFieldsDiffer", 0, 0, "OTC.LSCJCX", "financ.LCCJCX", 2204, false, 7, 0, 0, 1, 1}),
    [](const ::testing::TestParamInfo<TwinCase>& info) { return info.param.name; });
// clang-format on

class BankListTwinExtras : public BankListTest {};

// Variant 56 is one of the two that add field 397 to this kind, so the same function goes out with
// four fields here and three from the list query screen.
TEST_F(BankListTwinExtras, OnlyThisScreenSendsThePlainExtrasAndOnlyThereTheAnswerIsKept) {
    Variant(56);
    Load();
    ASSERT_NE(Open("OTC.LCZHCX"), nullptr);
    EXPECT_TRUE(SameFields(LastRequest(2210),
                           {Text(132, "-1"), Text(113, "-1"), Text(234, "0"), hostsim::Int(397, 4)}));
    // Has to be checked before the other screen opens, because its answer is stored in the same
    // log.
    EXPECT_TRUE(StoredNames().empty()) << "this screen keeps only answers of 2136";
    ASSERT_NE(Open("financ.LCZHCX"), nullptr);
    EXPECT_TRUE(SameFields(LastRequest(2210), {Text(132, "-1"), Text(113, "-1"), Text(234, "0")}));
    // Stored without the "financ." prefix of the entry.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"LCZHCX"}));
}

} // namespace
} // namespace banklisttest
