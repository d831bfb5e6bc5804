// The formatter behind CTime::Format, COleDateTime::Format and the span classes:
// strftime conversion codes over calendar fields, in the "C" locale, working on
// bytes so that GBK text around the codes ("%Y年%m月%d日") passes through whole.
#pragma once

#include "win/types.h"

#include <cstdint>
#include <string>

// The class library's 64-bit time value: seconds since 1970-01-01 00:00 UTC.
typedef int64_t __time64_t;

namespace timefmt {

struct Fields {
    int year = 0;      // full year, e.g. 2026
    int month = 0;     // 1..12
    int day = 0;       // 1..31
    int hour = 0;      // 0..23
    int minute = 0;    // 0..59
    int second = 0;    // 0..59
    int dayOfWeek = 0; // 0 = Sunday .. 6 = Saturday
    int dayOfYear = 0; // 0..365
};

// The fields as a SYSTEMTIME (no milliseconds).
SYSTEMTIME ToSystemTime(const Fields& f);

// Formats the fields with strftime's codes: %a %A %b %B %c %d %H %I %j %m %M %p
// %S %U %w %W %x %X %y %Y %z %Z %%, each optionally with the '#' flag (no leading
// zeros; long forms of %c and %x). An unknown code is copied as it stands.
std::string FormatDate(const char* format, const Fields& f);

// Formats a span: %D total days, %H hours (00-23), %M minutes (00-59), %S seconds
// (00-59), %% a percent sign; other text is copied.
std::string FormatSpan(const char* format, int64_t days, int hours, int minutes, int seconds);

// The calendar of the simulated terminal (fixed China Standard Time, UTC+8, no
// daylight saving, as GetSystemTime assumes).
constexpr int64_t kLocalOffsetSeconds = 8 * 3600;

// Local calendar fields of a count of seconds since 1970-01-01 00:00 UTC.
Fields LocalFields(int64_t utcSeconds);
// Seconds since 1970-01-01 00:00 UTC of local calendar fields; out-of-range
// months, days, hours ... are carried over as mktime does (30 February -> 2 March).
int64_t UtcFromLocal(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second);

// Days since 1970-01-01 of a proleptic Gregorian date (month 1..12).
int64_t DaysFromCivil(int64_t year, int month, int day);
// The calendar date of a day count since 1970-01-01.
void CivilFromDays(int64_t days, int& year, int& month, int& day);
int DaysInMonth(int year, int month);
bool IsLeapYear(int year);

} // namespace timefmt
