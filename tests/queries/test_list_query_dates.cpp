// The date screens: the range at opening, the query button, and the firms'
// limits on the range.
#include "query_fixture.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace querytest {
namespace {

using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Text;

// These tests use the pickers as the opening sets them, so the expected dates depend on the
// fixture's clock, 2026-01-05 09:30. Settings and server replies are put in place before Open,
// because opening an entry may already send its query.
class ListQueryDates : public QueryScreenTest {};

TEST_F(ListQueryDates, WithoutQueryAtOnceTheScreenShowsTheColumnsAndWaitsForTheQueryButton) {
    Key("WTCONTROL", "QUERYATONCE", "0");
    Load();
    // The columns are given apart from the rows, so the list can show its headings while no answer
    // has come. The rows set on the next line are not used until the button is clicked.
    Server().DefineColumns(2108, {146, 402, 403});
    Server().On(2108, hostsim::RowsReply(FundRows(2)));

    ASSERT_NE(Open("fund.CX_WTCX"), nullptr);
    EXPECT_EQ(CountOf(2108), 0u);
    EXPECT_EQ(Records().BusyOn(), 0) << "nothing is awaited";
    hostsim::ListControl* list = List(kListId);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->ColumnsOnly());
    EXPECT_EQ(list->Columns(), (std::vector<int>{146, 402, 403}));
    // Option 16 goes with this waiting state. The same entry opened with its answer, in
    // test_list_query_entries.cpp, is expected to have exactly 2 | 4 | 8.
    EXPECT_TRUE(list->Options() & 16);
    EXPECT_TRUE(list->ShownRows().empty());

    // Eight days back and yesterday, at the time of day of the opening.
    const SYSTEMTIME start = PickerTime(kStartDate);
    const SYSTEMTIME end = PickerTime(kEndDate);
    // Year, month and day are folded into one number so that one comparison covers all three: 2025
    // * 10000 + 12 * 100 + 28 = 20251228. Eight days back from 5 January also crosses the year's
    // end.
    EXPECT_EQ(start.wYear * 10000 + start.wMonth * 100 + start.wDay, 20251228);
    EXPECT_EQ(end.wYear * 10000 + end.wMonth * 100 + end.wDay, 20260104);
    EXPECT_EQ(start.wHour * 100 + start.wMinute, 930);
    EXPECT_EQ(end.wHour * 100 + end.wMinute, 930);
    EXPECT_EQ(TextOf(kRefresh), "查 询");

    // Picking the entry again asks nothing either while QUERYATONCE is 0.
    ASSERT_NE(Open("fund.CX_WTCX"), nullptr);
    EXPECT_EQ(CountOf(2108), 0u);

    // The list pointer was taken before the entry was picked a second time, so the checks after
    // this click also rely on that second Open keeping the same control.
    Click(kRefresh);
    ASSERT_EQ(CountOf(2108), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2108),
                           {Text(126, "20251228"), Text(127, "20260104"), Text(362, "PC.fund.CX_WTCX")}));
    EXPECT_FALSE(list->ColumnsOnly());
    EXPECT_EQ(list->ShownRows().size(), 2u);
    EXPECT_EQ(TextOf(kCount), "共2条");
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(ListQueryDates, ThePickedRangeIsSentAndTheButtonsWaitForTheAnswer) {
    // QUERYATONCE is not set here, so opening sends a query of its own. That is why the count
    // after the click is 2, not 1.
    Load();
    Server().On(2128, hostsim::RowsReply(FundRows(1)));
    ASSERT_NE(Open("fund.CX_LSWTCX"), nullptr);
    SetPicker(kStartDate, 2025, 11, 3);
    SetPicker(kEndDate, 2025, 12, 1);
    // Held from here on, after the opening's query has had its answer, so that the click's request
    // is the one left waiting.
    HoldAnswers();
    Click(kRefresh);
    ASSERT_EQ(CountOf(2128), 2u);
    EXPECT_TRUE(SameFields(LastRequest(2128),
                           {Text(126, "20251103"), Text(127, "20251201"), Text(362, "PC.fund.CX_LSWTCX")}));
    // While the answer is due the refresh and export buttons are off and the host is busy.
    EXPECT_FALSE(IsEnabled(kRefresh));
    EXPECT_FALSE(IsEnabled(kExport));
    EXPECT_TRUE(Host().IsBusy());
    ReleaseAnswers();
    // Lets the released answer be handled before the button states are read.
    Pump();
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_TRUE(IsEnabled(kExport));
    EXPECT_FALSE(Host().IsBusy());
}

struct Moment {
    int y, m, d, h, mi, s;
};

// One row gives both the settings and the outcome. Variant 25 has a fixed limit of 365 days,
// variant 32 takes its limit from maxDays, and variant 0 ignores that key. The order of the two
// ends is judged by date alone, so 15:00 to 09:00 on one day is sent, while the limit counts
// seconds: 5 December 09:30:00 to 4 January 09:30:00 is exactly 30 days and passes, and one second
// more is refused.
struct RangeCase {
    const char* name;
    int variant;
    const char* maxDays; // WTCONTROL/MAXLSCXDAY, null: not set
    Moment start;
    Moment end;
    const char* box; // the message, null: the range is sent
};

// clang-format off
const RangeCase kRanges[] = {
    {"EndBeforeStart",            0, nullptr, {2026, 1, 4, 9, 30, 0},  {2026, 1, 3, 9, 30, 0},  "日期输入不合法"},
    {"EndBeforeStartVariant25",  25, nullptr, {2026, 1, 4, 9, 30, 0},  {2026, 1, 3, 23, 0, 0},  "日期输入不合法"},
    {"EqualDatesEarlierTime",     0, nullptr, {2026, 1, 4, 15, 0, 0},  {2026, 1, 4, 9, 0, 0},   nullptr},
    {"AnySpanByDefault",          0, nullptr, {2020, 1, 1, 9, 30, 0},  {2026, 1, 4, 9, 30, 0},  nullptr},
    {"Exactly365Days",           25, nullptr, {2025, 1, 4, 9, 30, 0},  {2026, 1, 4, 9, 30, 0},  nullptr},
    {"365DaysAndOneSecond",      25, nullptr, {2025, 1, 4, 9, 30, 0},  {2026, 1, 4, 9, 30, 1},
     "查询间隔不能超过365天,请重新设置查询日期! "},
    {"Exactly30Days",            32, "30",    {2025, 12, 5, 9, 30, 0}, {2026, 1, 4, 9, 30, 0},  nullptr},
    {"30DaysAndOneSecond",       32, "30",    {2025, 12, 5, 9, 30, 0}, {2026, 1, 4, 9, 30, 1},
     "查询间隔不能超过30天,请重新设置查询日期! "},
    {"NoLimitWithMaxDays0",      32, "0",     {2023, 1, 1, 9, 30, 0},  {2026, 1, 4, 9, 30, 0},  nullptr},
    {"MaxDaysOnlyInVariant32",    0, "30",    {2025, 1, 1, 9, 30, 0},  {2026, 1, 4, 9, 30, 0},  nullptr},
};
// clang-format on

void PrintTo(const RangeCase& c, std::ostream* os) {
    *os << c.name;
}

class ListQueryRanges : public QueryScreenTest, public ::testing::WithParamInterface<RangeCase> {};

std::string DateText(const Moment& t) {
    // Eight digits and the terminator fit; the padding turns 2026, 1, 4 into "20260104". The time
    // of day is left out, as in the request.
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d%02d", t.y, t.m, t.d);
    return text;
}

TEST_P(ListQueryRanges, TheRangeIsSentOrRefusedWithItsMessage) {
    const RangeCase& c = GetParam();
    Variant(c.variant);
    // With no query at opening, the count of 2108 reflects the click alone: 0 for a refused range,
    // 1 for a sent one.
    Key("WTCONTROL", "QUERYATONCE", "0");
    // Null leaves the key unset, which is a different case from "0", the value that lifts variant
    // 32's limit.
    if (c.maxDays) {
        Key("WTCONTROL", "MAXLSCXDAY", c.maxDays);
    }
    Load();
    Server().On(2108, hostsim::RowsReply(FundRows(1)));
    ASSERT_NE(Open("fund.CX_WTCX"), nullptr);
    SetPicker(kStartDate, c.start.y, c.start.m, c.start.d, c.start.h, c.start.mi, c.start.s);
    SetPicker(kEndDate, c.end.y, c.end.m, c.end.d, c.end.h, c.end.mi, c.end.s);

    // The message must be expected, with its answer, before the click that brings it up.
    if (c.box) {
        ExpectBox(c.box, Ok());
    }
    Click(kRefresh);
    if (c.box) {
        EXPECT_EQ(CountOf(2108), 0u);
        // Stops the test here if there is no box, since the next lines read the first one.
        ASSERT_EQ(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0].caption, "信息提示");
        EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
        // Ready for another range.
        EXPECT_TRUE(IsEnabled(kRefresh));
        EXPECT_FALSE(Host().IsBusy());
    } else {
        ASSERT_EQ(CountOf(2108), 1u);
        EXPECT_TRUE(SameFields(LastRequest(2108), {Text(126, DateText(c.start)), Text(127, DateText(c.end)),
                                                   Text(362, "PC.fund.CX_WTCX")}));
        EXPECT_TRUE(Boxes().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Firms, ListQueryRanges, ::testing::ValuesIn(kRanges),
                         [](const ::testing::TestParamInfo<RangeCase>& info) {
                             // Becomes the last part of the test's name, so each row needs a
                             // unique name of letters, digits or underscores.
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace querytest
