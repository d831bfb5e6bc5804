/*
 * Converts between UTC second counts and local calendar fields, and renders fields or spans as
 * text. LocalFields shifts by the fixed local offset, splits the count into whole days and a rest,
 * and takes the date from CivilFromDays; UtcFromLocal goes the opposite way through DaysFromCivil.
 * FormatDate and FormatSpan scan a format byte by byte and write their numbers through Num. The
 * code keeps no state between calls, so they may come in any order.
 */
#include "mfc/time_format.h"

#include "win/codepage.h"

#include <cstdio>

namespace timefmt {

// SYSTEMTIME has no day of the year, so dayOfYear is dropped. The casts keep 16 bits, so a year of
// -1 would come out as 65535.
SYSTEMTIME ToSystemTime(const Fields& f) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(f.year);
    st.wMonth = static_cast<WORD>(f.month);
    st.wDay = static_cast<WORD>(f.day);
    st.wDayOfWeek = static_cast<WORD>(f.dayOfWeek);
    st.wHour = static_cast<WORD>(f.hour);
    st.wMinute = static_cast<WORD>(f.minute);
    st.wSecond = static_cast<WORD>(f.second);
    return st;
}
namespace {

// Indexed by dayOfWeek, so Sunday must stay first; the month tables are indexed by month - 1.
const char* const kDayShort[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kDayLong[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
const char* const kMonShort[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kMonLong[] = {"January", "February", "March",     "April",   "May",      "June",
                                "July",    "August",   "September", "October", "November", "December"};

// Appends v, padded with zeros to width unless noPad is set. A minus sign counts towards the
// width: -5 at width 3 gives "-05".
void Num(std::string& out, int64_t v, int width, bool noPad) {
    char buf[32];
    if (noPad) {
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%0*lld", width, static_cast<long long>(v));
    }
    out += buf;
}

// Needs a table of twelve names, so the day tables go through PickDay. A default Fields has month
// 0, which arrives as -1 and gives "?".
const char* Pick(const char* const* names, int i) {
    return (i >= 0 && i < 12) ? names[i] : "?";
}
const char* PickDay(const char* const* names, int i) {
    return (i >= 0 && i < 7) ? names[i] : "?";
}

} // namespace

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// A month outside 1..12 gives 0 and never reaches the table. February 2024 has 29 days, February
// 2100 has 28.
int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) {
        return 0;
    }
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Counts years from March, so that the leap day is the last day of the year and month lengths
// follow one formula. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080; 4 *
// 146097 + 135080 - 719468 is 0.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    // Integer division truncates towards zero, so negative years are shifted first to round down:
    // y = -1 gives era -1 and yoe 399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil. Day 0 gives era 4, doe 135080, yoe 369, doy 306 and mp 10, which
// is day 1 of month 1; the year is raised by one for January and February, giving 1970.
void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365; without this the last days of a period would
    // land in the next year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2));
}

Fields LocalFields(int64_t utcSeconds) {
    const int64_t local = utcSeconds + kLocalOffsetSeconds;
    int64_t days = local / 86400;
    int64_t rest = local % 86400;
    // The remainder has the sign of the dividend, so times before the epoch borrow a day: local =
    // -1 becomes day -1 with rest 86399, which is 1969-12-31 23:59:59.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    Fields f;
    CivilFromDays(days, f.year, f.month, f.day);
    f.hour = static_cast<int>(rest / 3600);
    f.minute = static_cast<int>(rest / 60 % 60);
    f.second = static_cast<int>(rest % 60);
    f.dayOfWeek = static_cast<int>(((days % 7) + 7 + 4) % 7); // 1970-01-01 was a Thursday
    // Zero-based, and needs f.year, so it must come after CivilFromDays.
    f.dayOfYear = static_cast<int>(days - DaysFromCivil(f.year, 1, 1));
    return f;
}

int64_t UtcFromLocal(int64_t year, int64_t month, int64_t day, int64_t hour, int64_t minute, int64_t second) {
    // Carry the month into the year first, then let the day count absorb the rest.
    int64_t m0 = month - 1;
    // Rounds down for months below 1: month 0 gives m0 = -1, so the year drops by one and m0 wraps
    // to 11, December. Month 14 gives the next year's February.
    year += m0 >= 0 ? m0 / 12 : -((11 - m0) / 12);
    m0 = ((m0 % 12) + 12) % 12;
    // The day is added to the first of the month and not passed to DaysFromCivil, so day 0 is the
    // last day of the month before.
    const int64_t days = DaysFromCivil(year, static_cast<int>(m0 + 1), 1) + (day - 1);
    return days * 86400 + hour * 3600 + minute * 60 + second - kLocalOffsetSeconds;
}

std::string FormatDate(const char* format, const Fields& f) {
    std::string out;
    if (!format) {
        return out;
    }
    // Hours 0 and 12 both show as 12; 13 shows as 1.
    const int hour12 = f.hour % 12 == 0 ? 12 : f.hour % 12;
    // Week numbers count from the year's first Sunday or first Monday; days before it are in week
    // 0. Sunday 2026-01-04 has dayOfYear 3, so weekSun is 10 / 7 = 1 and weekMon is 4 / 7 = 0.
    const int weekSun = (f.dayOfYear + 7 - f.dayOfWeek) / 7;
    const int weekMon = (f.dayOfYear + 7 - (f.dayOfWeek + 6) % 7) / 7;
    for (const char* p = format; *p;) {
        const unsigned char c = static_cast<unsigned char>(*p);
        // The test of p[1] keeps a lead byte at the very end from taking the terminator with it;
        // such a byte is copied alone below.
        if (IsGbkLeadByte(c) && p[1]) {
            // A double-byte character is copied whole; its trail byte is never a code.
            out += p[0];
            out += p[1];
            p += 2;
            continue;
        }
        if (c != '%') {
            out += *p++;
            continue;
        }
        // Remembers the percent sign, so an unfinished or unknown code can be copied with its
        // flag.
        const char* start = p++;
        bool alt = false;
        if (*p == '#') {
            alt = true;
            ++p;
        }
        if (!*p) {
            out.append(start, static_cast<size_t>(p - start));
            break;
        }
        switch (*p) {
        case 'a':
            out += PickDay(kDayShort, f.dayOfWeek);
            break;
        case 'A':
            out += PickDay(kDayLong, f.dayOfWeek);
            break;
        case 'b':
            out += Pick(kMonShort, f.month - 1);
            break;
        case 'B':
            out += Pick(kMonLong, f.month - 1);
            break;
        case 'c':
            // The inner formats contain no %c, %x or %X, so the recursion ends after one level.
            out += alt ? FormatDate("%A, %B %d, %Y %H:%M:%S", f) : FormatDate("%m/%d/%y %H:%M:%S", f);
            break;
        case 'd':
            Num(out, f.day, 2, alt);
            break;
        case 'H':
            Num(out, f.hour, 2, alt);
            break;
        case 'I':
            Num(out, hour12, 2, alt);
            break;
        case 'j':
            Num(out, f.dayOfYear + 1, 3, alt);
            break;
        case 'm':
            Num(out, f.month, 2, alt);
            break;
        case 'M':
            Num(out, f.minute, 2, alt);
            break;
        case 'p':
            out += f.hour < 12 ? "AM" : "PM";
            break;
        case 'S':
            Num(out, f.second, 2, alt);
            break;
        case 'U':
            Num(out, weekSun, 2, alt);
            break;
        case 'w':
            Num(out, f.dayOfWeek, 1, alt);
            break;
        case 'W':
            Num(out, weekMon, 2, alt);
            break;
        case 'x':
            out += alt ? FormatDate("%A, %B %d, %Y", f) : FormatDate("%m/%d/%y", f);
            break;
        case 'X':
            out += FormatDate("%H:%M:%S", f);
            break;
        case 'y':
            // The double remainder keeps negative years within 0..99: -1 gives 99.
            Num(out, ((f.year % 100) + 100) % 100, 2, alt);
            break;
        case 'Y':
            Num(out, f.year, 4, alt);
            break;
        case 'z':
            // Fixed text that has to agree with kLocalOffsetSeconds; change the two together.
            out += "+0800";
            break;
        case 'Z':
            out += "CST";
            break;
        case '%':
            out += '%';
            break;
        default:
            out.append(start, p + 1);
            break;
        }
        ++p;
    }
    return out;
}

std::string FormatSpan(const char* format, int64_t days, int hours, int minutes, int seconds) {
    std::string out;
    if (!format) {
        return out;
    }
    for (const char* p = format; *p; ++p) {
        // A percent sign at the very end is plain text. Lead bytes need no check here, because GBK
        // trail bytes start at 0x40, above the percent sign.
        if (*p != '%' || !p[1]) {
            out += *p;
            continue;
        }
        switch (*++p) {
        case 'D':
            // The day count is unpadded and can have any number of digits, while the other parts
            // take at least two.
            Num(out, days, 1, true);
            break;
        case 'H':
            Num(out, hours, 2, false);
            break;
        case 'M':
            Num(out, minutes, 2, false);
            break;
        case 'S':
            Num(out, seconds, 2, false);
            break;
        case '%':
            out += '%';
            break;
        default:
            out += '%';
            out += *p;
            break;
        }
    }
    return out;
}

} // namespace timefmt
