// CTime and CTimeSpan on the virtual clock.
#include "mfc/ctime.h"
#include "win/clock.h"

#include <gtest/gtest.h>

namespace {

class CTimeTest : public ::testing::Test {
protected:
    // A reset clock for each test keeps a time that one test sets or advances out of the next one.
    void SetUp() override { vclock::Reset(); }
};

TEST_F(CTimeTest, CurrentTimeFollowsTheClockAndFormatKeepsGbkText) {
    vclock::Set(2026, 3, 7, 14, 5, 9, 750);
    const CTime now = CTime::GetCurrentTime();
    EXPECT_EQ(now.GetYear(), 2026);
    EXPECT_EQ(now.GetMonth(), 3);
    EXPECT_EQ(now.GetDay(), 7);
    EXPECT_EQ(now.GetHour(), 14);
    EXPECT_EQ(now.GetMinute(), 5);
    EXPECT_EQ(now.GetSecond(), 9); // milliseconds are dropped
    EXPECT_STREQ(now.Format("%Y年%m月%d日"), "2026年03月07日");
    EXPECT_STREQ(now.Format("\n\t%Y年%m月%d日"), "\n\t2026年03月07日");
    EXPECT_STREQ(now.Format("%Y%m%d"), "20260307");

    // now is a stored value and does not follow the clock. Both readings drop the same 750 ms, so
    // the difference is exactly 60 seconds.
    vclock::Advance(60 * 1000);
    EXPECT_EQ((CTime::GetCurrentTime() - now).GetTotalSeconds(), 60);
}

TEST_F(CTimeTest, FormatCodes) {
    // One-digit month, day and hour make the padding visible: %#d gives 5 where %d would give 05.
    // An unknown code and a lone % at the end are expected back unchanged.
    const CTime t(2026, 1, 5, 9, 3, 7); // a Monday
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"%H:%M:%S", "09:03:07"},
        {"%#d/%#m %#H", "5/1 9"},
        {"%a %A %b %B", "Mon Monday Jan January"},
        {"%y %j %w", "26 005 1"},
        {"%I %p", "09 AM"},
        {"%c", "01/05/26 09:03:07"},
        {"%x|%X", "01/05/26|09:03:07"},
        {"100%%", "100%"},
        {"%Q stays", "%Q stays"},
        {"tail %", "tail %"},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_STREQ(t.Format(c.format), c.expected) << c.format;
    }
    EXPECT_STREQ(CTime(2026, 1, 5, 23, 0, 0).Format("%I %p"), "11 PM");
    // Local time is UTC+8, so 09:03 on the 5th is 01:03 UTC on the same day.
    EXPECT_STREQ(t.FormatGmt("%d %H"), "05 01");
}

TEST_F(CTimeTest, FieldsAreCarriedOverLikeMktime) {
    // A day up to 31 that the month lacks runs into the next month: February 2026 has 28 days, so
    // day 30 lands two days past its end, on 2 March. Day 32 is refused instead, see RangeRules.
    const struct {
        int y, m, d, h, mi, s;
        int ey, em, ed, eh;
    } cases[] = {
        {2026, 2, 30, 0, 0, 0, 2026, 3, 2, 0},   // 30 February
        {2024, 2, 30, 0, 0, 0, 2024, 3, 1, 0},   // leap year
        {2026, 4, 31, 12, 0, 0, 2026, 5, 1, 12}, // 31 April
        {2026, 12, 31, 23, 59, 59, 2026, 12, 31, 23},
    };
    for (const auto& c : cases) {
        const CTime t(c.y, c.m, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.GetYear(), c.ey) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.GetMonth(), c.em) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.GetDay(), c.ed) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.GetHour(), c.eh);
    }
}

TEST_F(CTimeTest, ArithmeticAcrossMonthAndYearEnds) {
    const CTimeSpan day(1, 0, 0, 0);
    const struct {
        int y, m, d;
        int days;
        const char* expected;
    } cases[] = {
        {2026, 1, 31, 1, "2026-02-01"},  {2026, 2, 28, 1, "2026-03-01"},  {2024, 2, 28, 1, "2024-02-29"},
        {2025, 12, 31, 1, "2026-01-01"}, {2026, 1, 1, -1, "2025-12-31"},  {2026, 3, 1, -1, "2026-02-28"},
        {2026, 1, 5, -7, "2025-12-29"},  {2026, 1, 5, -30, "2025-12-06"}, {2026, 1, 5, 365, "2027-01-05"},
    };
    for (const auto& c : cases) {
        CTime t(c.y, c.m, c.d, 0, 0, 0);
        t += CTimeSpan(c.days, 0, 0, 0);
        EXPECT_STREQ(t.Format("%Y-%m-%d"), c.expected);
    }
    // The week and month back from a date, as seconds.
    const CTime now(2026, 1, 5, 9, 30, 0);
    // 604800 is 7 x 86400 and 2592000 is 30 x 86400; whole days leave the 09:30 as it is.
    EXPECT_STREQ((now - CTimeSpan(604800)).Format("%Y%m%d"), "20251229");
    EXPECT_STREQ((now - CTimeSpan(2592000)).Format("%Y%m%d"), "20251206");
    EXPECT_EQ((CTime(2026, 3, 1, 0, 0, 0) - CTime(2026, 2, 1, 0, 0, 0)).GetDays(), 28);
    EXPECT_EQ((now + day) - now, day);
}

TEST_F(CTimeTest, DayOfWeekIsOneForSunday) {
    EXPECT_EQ(CTime(2026, 1, 4, 0, 0, 0).GetDayOfWeek(), 1);  // Sunday
    EXPECT_EQ(CTime(2026, 1, 5, 0, 0, 0).GetDayOfWeek(), 2);  // Monday
    EXPECT_EQ(CTime(2026, 1, 10, 0, 0, 0).GetDayOfWeek(), 7); // Saturday
    EXPECT_EQ(CTime(2000, 2, 29, 0, 0, 0).GetDayOfWeek(), 3); // Tuesday
}

TEST_F(CTimeTest, RangeRules) {
    // The first eight rows each put a field out of range. The last two have valid fields but fall
    // outside the supported span: 1970-01-01 00:00 local is 28800 seconds before the epoch.
    const struct {
        int y, m, d, h, mi, s;
    } bad[] = {
        {1899, 1, 1, 0, 0, 0},  {2026, 0, 1, 0, 0, 0},  {2026, 13, 1, 0, 0, 0}, {2026, 1, 0, 0, 0, 0},
        {2026, 1, 32, 0, 0, 0}, {2026, 1, 1, 24, 0, 0}, {2026, 1, 1, 0, 60, 0}, {2026, 1, 1, 0, 0, 60},
        {1970, 1, 1, 0, 0, 0}, // before the epoch in UTC (local time is UTC+8)
        {3001, 1, 1, 8, 0, 0}, // past 3000-12-31 23:59:59 UTC
    };
    for (const auto& c : bad) {
        const CTime t(c.y, c.m, c.d, c.h, c.mi, c.s);
        // A refused time is held as -1 rather than reported by an exception, and the accessors
        // below then answer 0, an empty string or FALSE.
        EXPECT_EQ(t.GetTime(), -1) << c.y << "-" << c.m << "-" << c.d << " " << c.h << ":" << c.mi << ":"
                                   << c.s;
        EXPECT_EQ(t.GetYear(), 0);
        EXPECT_EQ(t.GetDayOfWeek(), 0);
        EXPECT_STREQ(t.Format("%Y"), "");
        SYSTEMTIME st;
        EXPECT_FALSE(t.GetAsSystemTime(st));
    }
    EXPECT_EQ(CTime(1970, 1, 1, 8, 0, 0).GetTime(), 0);
    EXPECT_EQ(CTime(2038, 1, 19, 11, 14, 8).GetTime(), 2147483648LL); // past the 32-bit limit
    // This is 3000-12-31 23:59:59 UTC, the last accepted second; the year read back is the local
    // one.
    EXPECT_EQ(CTime(3001, 1, 1, 7, 59, 59).GetYear(), 3001);

    // A SYSTEMTIME from 1601 becomes time 0, whereas the constructor that takes single fields
    // answers a year such as 1899 with -1.
    SYSTEMTIME old{};
    old.wYear = 1601;
    old.wMonth = 1;
    old.wDay = 1;
    EXPECT_EQ(CTime(old).GetTime(), 0);
}

TEST_F(CTimeTest, SystemTimeRoundTrip) {
    vclock::Set(2026, 12, 31, 23, 59, 58);
    SYSTEMTIME st;
    GetLocalTime(&st);
    const CTime t(st);
    SYSTEMTIME back{};
    ASSERT_TRUE(t.GetAsSystemTime(back));
    EXPECT_EQ(back.wYear, 2026);
    EXPECT_EQ(back.wMonth, 12);
    EXPECT_EQ(back.wDay, 31);
    EXPECT_EQ(back.wDayOfWeek, 4); // Thursday
    EXPECT_EQ(back.wSecond, 58);
    vclock::Advance(2000);
    EXPECT_STREQ(CTime::GetCurrentTime().Format("%Y-%m-%d %H:%M:%S"), "2027-01-01 00:00:00");

    struct tm tmv;
    ASSERT_NE(t.GetLocalTm(&tmv), nullptr);
    // struct tm counts years from 1900 and months and days of the year from 0, so 2026 gives 126
    // and the 365th day gives 364. t still holds 31 December although the clock has moved on.
    EXPECT_EQ(tmv.tm_year, 126);
    EXPECT_EQ(tmv.tm_mon, 11);
    EXPECT_EQ(tmv.tm_yday, 364);
}

TEST_F(CTimeTest, SpanComponentsAndFormat) {
    const CTimeSpan s(3, 4, 5, 6);
    EXPECT_EQ(s.GetDays(), 3);
    EXPECT_EQ(s.GetHours(), 4);
    EXPECT_EQ(s.GetMinutes(), 5);
    EXPECT_EQ(s.GetSeconds(), 6);
    // The totals include the larger units, 3 x 24 + 4 = 76, while GetHours gives what is left
    // after whole days.
    EXPECT_EQ(s.GetTotalHours(), 76);
    EXPECT_EQ(s.GetTotalMinutes(), 76 * 60 + 5);
    EXPECT_EQ(s.GetTotalSeconds(), (76 * 60 + 5) * 60 + 6);
    EXPECT_STREQ(s.Format("%D天%H:%M:%S %%"), "3天04:05:06 %");
    // The span is -5400 seconds. Its parts are cut towards zero and each keeps the sign: -1 hour
    // and -30 minutes.
    const CTimeSpan neg = CTimeSpan(0) - CTimeSpan(0, 1, 30, 0);
    EXPECT_EQ(neg.GetTotalMinutes(), -90);
    EXPECT_EQ(neg.GetHours(), -1);
    EXPECT_EQ(neg.GetMinutes(), -30);
    EXPECT_LT(neg, CTimeSpan(0));
}

} // namespace
