// COleDateTime and COleDateTimeSpan on the virtual clock.
#include "mfc/oledatetime.h"
#include "win/clock.h"

#include <gtest/gtest.h>

namespace {

// Sets the virtual clock where the current time matters and checks how date values are formatted,
// validated, shifted, converted and parsed. A COleDateTime is a day number with a fraction for the
// time, together with a status; bad input shows in the status, which arithmetic carries along. The
// clock is shared, so the fixture resets it before each test. Several tests walk through a table
// and name the failing case in the message.
class OleDateTimeTest : public ::testing::Test {
protected:
    void SetUp() override { vclock::Reset(); }
};

TEST_F(OleDateTimeTest, CurrentTimeAndOneYearLater) {
    // The 999 milliseconds must be dropped, not rounded up: the text below still reads 08:00:01.
    vclock::Set(2026, 2, 3, 8, 0, 1, 999);
    const COleDateTime now = COleDateTime::GetCurrentTime();
    ASSERT_EQ(now.GetStatus(), COleDateTime::valid);
    EXPECT_STREQ(now.Format("%Y年%m月%d日 %H:%M:%S"), "2026年02月03日 08:00:01");
    EXPECT_EQ(now.GetDayOfWeek(), 3); // Tuesday
    EXPECT_EQ(now.GetDayOfYear(), 34);
    const COleDateTime later(now.GetYear() + 1, now.GetMonth(), now.GetDay(), 0, 0, 0);
    EXPECT_GT(later, now);
    // From 08:00:01 to midnight a year later is 365 days less 8 hours and 1 second, so 364 whole
    // days.
    EXPECT_EQ((later - now).GetDays(), 364);
    EXPECT_STREQ(now.Format(), "2026/2/3 8:00:01");
    // The default format leaves the time out when it is exactly midnight.
    EXPECT_STREQ(later.Format(), "2027/2/3");
}

TEST_F(OleDateTimeTest, FieldsAreCheckedNotCarriedOver) {
    COleDateTime d;
    // 2024 is a leap year; the same day in 2026 is among the bad dates below.
    EXPECT_EQ(d.SetDate(2024, 2, 29), 0);
    EXPECT_EQ(d.GetDay(), 29);
    const struct {
        int y, m, d, h, mi, s;
    } bad[] = {
        {2026, 2, 29, 0, 0, 0}, {2026, 2, 30, 0, 0, 0}, {2026, 4, 31, 0, 0, 0}, {2026, 13, 1, 0, 0, 0},
        {2026, 1, 1, 24, 0, 0}, {99, 1, 1, 0, 0, 0},    {10000, 1, 1, 0, 0, 0}, {2026, 1, 1, 0, 0, 60},
    };
    for (const auto& c : bad) {
        COleDateTime t;
        // 0 means success and 1 failure, the reverse of a BOOL. Years 99 and 10000 lie just
        // outside the accepted 100 to 9999.
        EXPECT_EQ(t.SetDateTime(c.y, c.m, c.d, c.h, c.mi, c.s), 1) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_EQ(t.GetStatus(), COleDateTime::invalid);
        EXPECT_EQ(t.GetYear(), AFX_OLE_DATETIME_ERROR);
        EXPECT_EQ(t.GetDayOfWeek(), AFX_OLE_DATETIME_ERROR);
        EXPECT_STREQ(t.Format("%Y"), "Invalid DateTime");
        // Arithmetic with an invalid value stays invalid.
        EXPECT_EQ((t + COleDateTimeSpan(1, 0, 0, 0)).GetStatus(), COleDateTime::invalid);
    }
    COleDateTime n;
    // Null is a status apart from invalid: it formats as empty text, not as an error message.
    n.SetStatus(COleDateTime::null);
    EXPECT_STREQ(n.Format("%Y"), "");
}

TEST_F(OleDateTimeTest, ArithmeticAcrossMonthAndYearEnds) {
    const struct {
        int y, m, d, h;
        double days;
        const char* expected;
    } cases[] = {
        {2026, 1, 31, 0, 1, "2026-02-01 00"},   {2025, 12, 31, 23, 2.0 / 24, "2026-01-01 01"},
        {2024, 2, 28, 12, 1, "2024-02-29 12"},  {2026, 3, 1, 0, -1, "2026-02-28 00"},
        {2026, 1, 1, 6, -0.5, "2025-12-31 18"}, {2026, 1, 5, 0, -7, "2025-12-29 00"},
        {1900, 1, 1, 0, -3, "1899-12-29 00"},   {1899, 12, 29, 6, 1.75, "1899-12-31 00"},
    };
    for (const auto& c : cases) {
        const COleDateTime t(c.y, c.m, c.d, c.h, 0, 0);
        // Adding to the raw number would fail before the base day. 29 December 1899, 06:00 is
        // stored as -1.25, and -1.25 + 1.75 = 0.5 would be noon on the 30th. On a straight time
        // line the value is -0.75, and -0.75 + 1.75 = 1 is midnight on the 31st.
        const COleDateTime r = t + COleDateTimeSpan(c.days);
        EXPECT_STREQ(r.Format("%Y-%m-%d %H"), c.expected) << c.y << "-" << c.m << "-" << c.d;
        EXPECT_NEAR((r - t).GetTotalDays(), c.days, 1e-9);
    }
}

TEST_F(OleDateTimeTest, DatesBeforeTheBaseDayKeepTheirTimeAndOrder) {
    // 29 December 1899, 06:00 is -1.25 as a DATE: day -1, then a quarter day.
    const COleDateTime t(1899, 12, 29, 6, 0, 0);
    EXPECT_DOUBLE_EQ(t.m_dt, -1.25);
    EXPECT_EQ(t.GetHour(), 6);
    const COleDateTime later(1899, 12, 29, 18, 0, 0);
    EXPECT_DOUBLE_EQ(later.m_dt, -1.75);
    EXPECT_LT(t, later); // although -1.25 > -1.75 as numbers
    // Subtracting the raw numbers would give -0.5 days; the true distance is 12 hours forward.
    EXPECT_NEAR((later - t).GetTotalHours(), 12, 1e-9);
    EXPECT_EQ(COleDateTime(DATE(-1.75)), later);
}

TEST_F(OleDateTimeTest, ConversionsWithSystemTimeAndTimeValues) {
    const COleDateTime t(2026, 1, 5, 9, 30, 15);
    SYSTEMTIME st{};
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(st.wYear, 2026);
    // SYSTEMTIME counts weekdays from Sunday as 0, so this Monday is 1, whereas GetDayOfWeek
    // starts with Sunday as 1.
    EXPECT_EQ(st.wDayOfWeek, 1);
    EXPECT_EQ(st.wSecond, 15);
    EXPECT_EQ(COleDateTime(st), t);
    // 1970-01-01 00:00 UTC is 08:00 local.
    EXPECT_STREQ(COleDateTime(__time64_t(0)).Format("%Y-%m-%d %H:%M"), "1970-01-01 08:00");
    // A billion days reaches far past the year 9999, the end of the DATE range.
    EXPECT_EQ(COleDateTime(DATE(1e9)).GetStatus(), COleDateTime::invalid);
}

TEST_F(OleDateTimeTest, ParseDateTime) {
    // A time without a date falls on the base day, 30 December 1899. Spaces around the text are
    // ignored, but a date without its day is refused.
    const struct {
        const char* text;
        bool ok;
        const char* expected;
    } cases[] = {
        {"2026-01-05", true, "2026-01-05 00:00:00"},
        {"2026/1/5 9:30", true, "2026-01-05 09:30:00"},
        {" 20260105 ", true, "2026-01-05 00:00:00"},
        {"2026-01-05 23:59:59", true, "2026-01-05 23:59:59"},
        {"10:15:00", true, "1899-12-30 10:15:00"},
        {"2026-02-30", false, nullptr},
        {"2026-01", false, nullptr},
        {"abc", false, nullptr},
        {"", false, nullptr},
        {"2026-01-05 25:00", false, nullptr},
    };
    for (const auto& c : cases) {
        COleDateTime t;
        EXPECT_EQ(t.ParseDateTime(c.text) != FALSE, c.ok) << c.text;
        if (c.ok) {
            EXPECT_STREQ(t.Format("%Y-%m-%d %H:%M:%S"), c.expected) << c.text;
        } else {
            EXPECT_EQ(t.GetStatus(), COleDateTime::invalid) << c.text;
        }
    }
}

TEST_F(OleDateTimeTest, SpanComponents) {
    const COleDateTimeSpan s(2, 3, 4, 5);
    EXPECT_EQ(s.GetDays(), 2);
    EXPECT_EQ(s.GetHours(), 3);
    EXPECT_EQ(s.GetMinutes(), 4);
    EXPECT_EQ(s.GetSeconds(), 5);
    // 2 days and 3 hours are 51 hours; with 4 minutes and 5 seconds that makes 183845 seconds.
    EXPECT_DOUBLE_EQ(s.GetTotalSeconds(), ((2 * 24 + 3) * 60 + 4) * 60 + 5);
    EXPECT_STREQ(s.Format("%D %H:%M:%S"), "2 03:04:05");
    // A span computed from two DATEs reads whole seconds despite rounding.
    const COleDateTimeSpan d = COleDateTime(2026, 1, 6, 0, 0, 0) - COleDateTime(2026, 1, 5, 23, 59, 59);
    EXPECT_DOUBLE_EQ(d.GetTotalSeconds(), 1);
    // The sign applies to each component, so minus 2 days 3 hours reads as -2 and -3, not as -3
    // days and 21 hours.
    EXPECT_EQ((-s).GetDays(), -2);
    EXPECT_EQ((-s).GetHours(), -3);
    EXPECT_TRUE(COleDateTimeSpan(1.0) == COleDateTimeSpan(1, 0, 0, 0));
}

} // namespace
