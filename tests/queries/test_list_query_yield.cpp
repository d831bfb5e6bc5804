// The list query screen as the cash products' yield screens: the summary request 2226 on every
// activation and refresh, its two lines from the six parts of field 251, and the month buttons.
#include "query_fixture.h"

#include "host/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace querytest {
namespace {

using orvtest::SameFields;
using orvtest::Text;

// Opens the yield screens against two scripted answers: 2240 fills the list, and 2226 brings one
// comma-separated text that the screen turns into two lines of labelled values. LineA, LineB and
// Pad build the expected lines, so a test names only the parts. The fixture sets a usual summary;
// a test that wants another calls Summary or On again before it opens the screen, since opening
// sends the request. The month buttons are judged by the dates of the next 2240 request and by the
// date pickers.
constexpr int kLineA = 7395;
constexpr int kLineB = 7396;
constexpr int k1Month = 7397;
constexpr int k3Months = 7398;
constexpr int k6Months = 7399;

// A part as the lines pad it: at least 12 bytes.
std::string Pad(const std::string& part) {
    // Counts bytes, not characters: 1.68 gets eight spaces, an empty part becomes twelve, and a
    // part of 30 bytes is left as it is.
    return part.size() >= 12 ? part : part + std::string(12 - part.size(), ' ');
}
std::string LineA(const char* prefix, const std::string& a, const std::string& b, const std::string& c) {
    return std::string(prefix) + "资产: " + Pad(a) + " 昨日收益: " + Pad(b) + " 累计收益: " + Pad(c);
}
std::string LineB(const std::string& d, const std::string& e, const std::string& f) {
    return "7日年化收益率: " + Pad(d) + " 万份收益: " + Pad(e) + " 数据日期: " + Pad(f);
}

class YieldScreen : public QueryScreenTest {
protected:
    void SetUp() override {
        QueryScreenTest::SetUp();
        Server().On(2240, hostsim::RowsReply(FundRows(3)));
        Summary("10000.00,1.68,120.50,2.251%,0.6120,20260104");
        Load();
    }
    void Summary(const std::string& text) {
        Server().On(2226, hostsim::RowsReply({hostsim::Row{{251, text}}}));
    }
};

TEST_F(YieldScreen, TheSummaryIsAskedOnEveryActivationAndRefreshWithoutWaiting) {
    ASSERT_NE(Open("CX_TLHSYL"), nullptr);
    ASSERT_EQ(CountOf(2226), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2226), {Text(362, "PC.CX_TLHSYL")}));
    EXPECT_EQ(LastRequest(2226).tag, 2226);
    EXPECT_EQ(CountOf(2240), 1u);
    EXPECT_EQ(Records().BusyOn(), 1) << "only the list query waits";
    EXPECT_EQ(TextOf(kLineA), LineA("   汀兰汇", "10000.00", "1.68", "120.50"));
    EXPECT_EQ(TextOf(kLineB), LineB("2.251%", "0.6120", "20260104"));
    EXPECT_TRUE(IsEnabled(kExport));

    Click(kRefresh);
    EXPECT_EQ(CountOf(2240), 2u);
    EXPECT_EQ(CountOf(2226), 2u);
    // The entry picked again activates the open screen.
    ASSERT_NE(Open("CX_TLHSYL"), nullptr);
    EXPECT_EQ(CountOf(2226), 3u);
}

TEST_F(YieldScreen, TheWalletScreenHasItsOwnFirstLine) {
    ASSERT_NE(Open("CX_TLREDSYL"), nullptr);
    EXPECT_TRUE(SameFields(LastRequest(2226), {Text(362, "PC.CX_TLREDSYL")}));
    EXPECT_EQ(TextOf(kLineA), LineA(" 汀兰钱包", "10000.00", "1.68", "120.50"));
}

TEST_F(YieldScreen, TheLinesAndTheButtonsStandAboveTheList) {
    ASSERT_NE(Open("CX_TLHSYL"), nullptr);
    for (int id : {kLineA, kLineB, k1Month, k3Months, k6Months, kStartDate, kEndDate}) {
        EXPECT_TRUE(IsShown(id)) << id;
    }
    // Window rectangles come in screen coordinates; mapping both corners into the query screen
    // makes them comparable with its offsets.
    auto rectOf = [this](int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rc), 2);
        return rc;
    };
    const RECT a = rectOf(kLineA);
    const RECT b = rectOf(kLineB);
    EXPECT_EQ(a.left, 5);
    EXPECT_EQ(a.top, 5);
    EXPECT_EQ(b.left, 5);
    // The second line starts 5 pixels below the first: with a height of 20, the first runs from 5
    // to 25 and the second begins at 30.
    EXPECT_EQ(b.top, (a.bottom - a.top) + 10);
    const RECT end = rectOf(kEndDate);
    const RECT one = rectOf(k1Month);
    EXPECT_EQ(one.left, end.right + 10);
    EXPECT_EQ(one.top, end.top);
    const RECT list = rectOf(kListId);
    EXPECT_EQ(list.top, rectOf(kEndLabel).bottom + 5);
}

struct PartsCase {
    const char* name;
    std::string summary;
    std::string a, b, c, d, e, f;
};

class YieldParts : public YieldScreen, public ::testing::WithParamInterface<PartsCase> {};

TEST_P(YieldParts, SixPartsAtMostEachCutAt31Bytes) {
    const PartsCase& c = GetParam();
    Summary(c.summary);
    ASSERT_NE(Open("CX_TLHSYL"), nullptr);
    EXPECT_EQ(TextOf(kLineA), LineA("   汀兰汇", c.a, c.b, c.c));
    EXPECT_EQ(TextOf(kLineB), LineB(c.d, c.e, c.f));
}

// An empty part keeps its place, so 1,,3,,,6 still puts 6 last. Missing parts show as blanks and a
// seventh is ignored. In the cut case 30 + 2 bytes pass the limit of 31, and the whole character
// goes, not half of it.
INSTANTIATE_TEST_SUITE_P(
    Table, YieldParts,
    ::testing::Values(PartsCase{"None", "", "", "", "", "", "", ""},
                      PartsCase{"Five", "1,2,3,4,5", "1", "2", "3", "4", "5", ""},
                      PartsCase{"Seven", "1,2,3,4,5,6,7", "1", "2", "3", "4", "5", "6"},
                      PartsCase{"EmptyOnes", "1,,3,,,6", "1", "", "3", "", "", "6"},
                      // 30 bytes and a two-byte character: the character does not fit in 31.
                      PartsCase{"CutOnACharacter", std::string(30, '9') + "元,2,3,4,5,6",
                                std::string(30, '9'), "2", "3", "4", "5", "6"}),
    [](const ::testing::TestParamInfo<PartsCase>& i) { return std::string(i.param.name); });

TEST_F(YieldScreen, ARefusedSummaryShowsTheServersText) {
    Server().On(2226, hostsim::ErrorReply(1, -9, "汇总暂不可用"));
    // The box comes up while Open runs, so it has to be expected beforehand. Only 2226 is refused;
    // 2240 still answers with its three rows.
    ExpectBox("汇总暂不可用");
    ASSERT_NE(Open("CX_TLHSYL"), nullptr);
    EXPECT_EQ(Boxes().back().caption, "信息提示");
    EXPECT_EQ(List(kListId)->RowCount(), 3) << "the list stays";
}

struct MonthCase {
    const char* name;
    const char* today;
    int button;
    const char* begin;
    const char* end;
};

class YieldMonths : public YieldScreen, public ::testing::WithParamInterface<MonthCase> {};

// The end is yesterday, and the start takes the months off that day. A day the target month lacks
// runs over into the next one: from 2026-05-31, yesterday is 30 May, three months back is 30
// February, and with 28 days in that month the start is 2 March. In the leap year 2028 the same
// day gives 1 March.
TEST_P(YieldMonths, TheStartIsMidnightNMonthsBeforeYesterday) {
    const MonthCase& c = GetParam();
    SetClock(c.today, "10:15:30");
    ASSERT_NE(Open("CX_TLHSYL"), nullptr);
    Click(c.button);
    // One list query comes from opening and the second from the month button, without a refresh.
    ASSERT_EQ(CountOf(2240), 2u);
    EXPECT_TRUE(
        SameFields(LastRequest(2240), {Text(126, c.begin), Text(127, c.end), Text(362, "PC.CX_TLHSYL")}));
    const SYSTEMTIME start = PickerTime(kStartDate);
    EXPECT_EQ(start.wHour * 10000 + start.wMinute * 100 + start.wSecond, 0);
    const SYSTEMTIME end = PickerTime(kEndDate);
    // Packs the time as hhmmss: 10 * 10000 + 15 * 100 + 30 is 101530.
    EXPECT_EQ(end.wHour * 10000 + end.wMinute * 100 + end.wSecond, 101530);
}

INSTANTIATE_TEST_SUITE_P(
    Table, YieldMonths,
    ::testing::Values(MonthCase{"ThreeMonthsFrom31May", "2026-05-31", k3Months, "20260302", "20260530"},
                      MonthCase{"ThreeMonthsFrom31MayLeap", "2028-05-31", k3Months, "20280301", "20280530"},
                      MonthCase{"OneMonthInJanuary", "2026-01-15", k1Month, "20251214", "20260114"},
                      MonthCase{"OneMonthOn1January", "2026-01-01", k1Month, "20251201", "20251231"},
                      MonthCase{"SixMonthsFrom31August", "2026-08-31", k6Months, "20260302", "20260830"}),
    [](const ::testing::TestParamInfo<MonthCase>& i) { return std::string(i.param.name); });

} // namespace
} // namespace querytest
