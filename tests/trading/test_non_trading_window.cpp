// The non-trading-time windows: the configured HHMM window and the fixed one, on the host's clock
// corrected by IKxUser::Op39.
#include "trading_fixture.h"

#include "orvanta/trading/non_trading_window.h"

#include <cstdio>
#include <string>

namespace orvtest {
namespace {

// A bound is split into hours and minutes by 100, and a minute part of 60 or more moves it to the
// next full hour before the hour is taken mod 24. So 2359 gives 23 * 3600 + 59 * 60 = 86340, while
// a negative setting gives -1, which stays distinct from 0, a valid midnight.
TEST(NonTradingWindow, HhmmBoundsFollowTheMinuteAndHourRules) {
    const std::pair<LONG, LONG> cases[] = {
        {1500, 54000}, {2000, 72000}, {1570, 57600}, // 70 minutes: the next full hour
        {2460, 3600},                                // hour 25 taken mod 24
        {9999, 14400},                               // 99 minutes: hour 100, mod 24 = 4
        {0, 0},        {2359, 86340}, {-1, -1},      {-1500, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(HhmmBoundSeconds(c.first), c.second) << c.first;
}

// The clock values are those before the correction; the two flags are the answers expected for the
// corrected time.
struct WindowCase {
    int hour, minute, second;
    int op39;
    bool configured; // defaults 1500 to 2000
    bool fixed;      // 15:30:00 to 20:00:00
};

class NonTradingClock : public TradingFixture, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(NonTradingClock, BothEndsBelongToTheWindow) {
    const WindowCase& c = GetParam();
    Clock(2026, 1, 5, c.hour, c.minute, c.second);
    Op39(c.op39);
    LONG t = CorrectedTimeOfDay(&Host());
    EXPECT_EQ(t, c.hour * 3600 + c.minute * 60 + c.second + c.op39);
    EXPECT_EQ(InConfiguredWindow(t, 1500, 2000) != FALSE, c.configured);
    EXPECT_EQ(InFixedWindow(t) != FALSE, c.fixed);
    // At least one call shows that the correction was asked of the current user's port.
    EXPECT_GE(Host().CurrentUser()->Op39Calls(), 1);
}

// The cases sit on each end and one second beyond it. With a correction of -30, 20:00:30 becomes
// 72000, still inside both windows; with +1, 20:00:00 becomes 72001 and leaves both.
INSTANTIATE_TEST_SUITE_P(
    Table, NonTradingClock,
    ::testing::Values(WindowCase{15, 0, 0, 0, true, false}, WindowCase{20, 0, 0, 0, true, true},
                      WindowCase{14, 59, 59, 0, false, false}, WindowCase{20, 0, 1, 0, false, false},
                      WindowCase{15, 30, 0, 0, true, true}, WindowCase{15, 29, 59, 0, true, false},
                      // The correction moves the time of day either way.
                      WindowCase{14, 59, 0, 60, true, false}, WindowCase{20, 0, 30, -30, true, true},
                      WindowCase{20, 0, 0, 1, false, false}, WindowCase{15, 30, 0, -1, true, false}),
    [](const ::testing::TestParamInfo<WindowCase>& info) {
        // "At150000" or "At200030Minus30": the clock and its correction.
        char name[48];
        const WindowCase& c = info.param;
        // A test name may not hold a minus sign, so the sign is spelled out and the amount printed
        // without it.
        snprintf(name, sizeof name, "At%02d%02d%02d%s%d", c.hour, c.minute, c.second,
                 c.op39 < 0 ? "Minus" : "Plus", c.op39 < 0 ? -c.op39 : c.op39);
        return std::string(name);
    });

TEST(NonTradingWindow, StartAfterEndOrNoTimeNeverAsks) {
    // 70000 lies between 15:00 and 20:00, so this fails if reversed bounds are swapped; time 0
    // below fails if they are read as a window over midnight.
    EXPECT_FALSE(InConfiguredWindow(70000, 2000, 1500));
    EXPECT_FALSE(InConfiguredWindow(0, 2000, 1500));
    EXPECT_TRUE(InConfiguredWindow(57600, 1570, 1600)); // 1570 is 16:00
    EXPECT_FALSE(InConfiguredWindow(57599, 1570, 1600));
    // The bound -5 becomes -1, and time 0 would pass a bare "not before the start" comparison.
    EXPECT_FALSE(InConfiguredWindow(0, -5, 2000));
    EXPECT_FALSE(InConfiguredWindow(3600, 0, -1));
    // Equal bounds leave a window of one second, as both ends count.
    EXPECT_TRUE(InConfiguredWindow(3600, 2460, 2460)); // both 01:00
}

class NonTradingNoUser : public TradingFixture {};

TEST_F(NonTradingNoUser, NoPortMeansNoCorrection) {
    Clock(2026, 1, 5, 16, 0, 0);
    // A correction is set, yet without a host there is no user to ask, so the plain clock of 57600
    // comes back.
    Op39(100000);
    EXPECT_EQ(CorrectedTimeOfDay(nullptr), 57600);
    EXPECT_EQ(CorrectedTimeOfDay(&Host()), 157600); // not wrapped
}

} // namespace
} // namespace orvtest
