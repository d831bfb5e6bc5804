// Eight-digit dates: strict reading, the next day across month and year ends and leap years.
#include "orvanta/trading/trading_date.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TradingDate, NextDayAcrossMonthYearAndLeapYears) {
    const std::pair<const char*, const char*> cases[] = {
        {"20261231", "20270101"}, {"20000228", "20000229"}, {"20000229", "20000301"},
        {"21000228", "21000301"}, {"20240228", "20240229"}, {"20230228", "20230301"},
        {"20260430", "20260501"}, {"20260115", "20260116"}, {"20351231", "20360101"},
        {"99991230", "99991231"},
    };
    for (const auto& c : cases) {
        TRADING_DATE d{};
        ASSERT_TRUE(ParseDate8(c.first, d)) << c.first;
        EXPECT_EQ(std::string(FormatDate8(NextDay(d))), c.second) << c.first;
    }
}

TEST(TradingDate, OnlyRealCalendarDaysAreRead) {
    const char* refused[] = {"",         "2026010",  "202601011", "2026-1-1", "20260230", "21000229",
                             "20261301", "20260000", "00000101",  "2026013a", "-2026011", " 20260101"};
    for (const char* text : refused) {
        TRADING_DATE d{1, 2, 3};
        EXPECT_FALSE(ParseDate8(text, d)) << text;
        EXPECT_EQ(d.nYear, 1);
    }
    TRADING_DATE d{};
    EXPECT_FALSE(ParseDate8(nullptr, d));
    // Dates of 2035 and later are kept as they are, not held to an earlier day.
    ASSERT_TRUE(ParseDate8("20991231", d));
    EXPECT_EQ(std::string(FormatDate8(d)), "20991231");
    // A date that is not one stays as it is.
    TRADING_DATE bad{2026, 2, 30};
    TRADING_DATE same = NextDay(bad);
    EXPECT_EQ(same.nDay, 30);
}

} // namespace
