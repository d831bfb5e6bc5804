/*
 * Turns calendar fields, time stamps and text into a day number with a fraction, and back, and
 * does arithmetic on it. Fields, clock values and parsed text reach the store through SetDateTime,
 * which checks them first; a raw DATE is only range-checked. Reading runs the other way through
 * GetParts, shared by the getters and both Format overloads. Arithmetic and comparisons of moments
 * work on the output of Linear, because negative DATEs do not run evenly. Null outranks invalid
 * when two values are combined.
 */
#include "mfc/oledatetime.h"

#include "mfc/time_format.h"
#include "win/clock.h"

#include <cctype>
#include <cmath>
#include <cstdio>

namespace {

// Days from 1899-12-30 (DATE 0) to 1970-01-01.
constexpr int64_t kUnixEpochDays = 25569;
// 0100-01-01 00:00:00 and 9999-12-31 23:59:59 as DATE values.
constexpr double kMinDate = -657434.0;
// The last second of a day is the fraction 0.9999884, so this bound lies just above 23:59:59. Its
// fraction times 86400 is 86399.136, which GetParts rounds to 86399 and not into the next day.
constexpr double kMaxDate = 2958465.99999;
constexpr int64_t kUnixEpochMs = 11644473600000LL;

// A DATE before 1899-12-30 keeps the time of day as a positive fraction behind
// a negative day number (-1.25 is 29 December 06:00); this turns it into a
// continuous day count and back.
double Linear(DATE dt) {
    if (dt >= 0) {
        return dt;
    }
    // -1.25 splits into -1 and 0.25 and gives -0.75, a quarter of the way through day -1.
    const double whole = std::trunc(dt);
    return whole + std::fabs(dt - whole);
}

DATE FromLinear(double lin) {
    // floor finds the day below: -0.75 lies in day -1 with 0.25 of it gone, so it is stored as
    // -1.25.
    const double day = std::floor(lin);
    const double frac = lin - day;
    return day >= 0 ? lin : day - frac;
}

bool InRange(DATE dt) {
    return dt >= kMinDate && dt <= kMaxDate;
}

bool ValidFields(int y, int mo, int d, int h, int mi, int s) {
    return y >= 100 && y <= 9999 && mo >= 1 && mo <= 12 && d >= 1 && d <= timefmt::DaysInMonth(y, mo) &&
           h >= 0 && h <= 23 && mi >= 0 && mi <= 59 && s >= 0 && s <= 59;
}

DATE DateFromFields(int y, int mo, int d, int h, int mi, int s) {
    const double days = static_cast<double>(timefmt::DaysFromCivil(y, mo, d) + kUnixEpochDays);
    return FromLinear(days + (h * 3600 + mi * 60 + s) / 86400.0);
}

const char* SkipSpace(const char* p) {
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    return p;
}

// Reads up to maxDigits digits; false when there is none.
bool ReadNum(const char*& p, int maxDigits, int& v, int* digits = nullptr) {
    // p stops at the first character not taken: with maxDigits 2, "1234" gives 12 and leaves "34".
    // The callers ask for at most 8 digits, which keeps v within an int.
    int n = 0;
    v = 0;
    while (n < maxDigits && *p >= '0' && *p <= '9') {
        v = v * 10 + (*p++ - '0');
        ++n;
    }
    if (digits) {
        *digits = n;
    }
    return n > 0;
}

bool ParseTime(const char*& p, int& h, int& mi, int& s) {
    // Seconds are optional, but a second colon needs digits after it. Ranges are not checked here:
    // "25:70" passes and is refused later by SetDateTime.
    s = 0;
    if (!ReadNum(p, 2, h) || *p != ':') {
        return false;
    }
    ++p;
    if (!ReadNum(p, 2, mi)) {
        return false;
    }
    if (*p == ':') {
        ++p;
        if (!ReadNum(p, 2, s)) {
            return false;
        }
    }
    return true;
}

bool ParseDate(const char*& p, int& y, int& mo, int& d) {
    // A failure leaves p at the start, so the caller can try the same text as a time: "9:30" reads
    // 9, meets the colon and is rewound.
    const char* start = p;
    int digits = 0;
    if (!ReadNum(p, 8, y, &digits)) {
        return false;
    }
    if (digits == 8 && *p != '-' && *p != '/') {
        // Day and month are taken before y is cut down: 20260105 gives 5, then 202601 % 100 = 1,
        // then 2026.
        d = y % 100;
        mo = y / 100 % 100;
        y /= 10000;
        return true;
    }
    if (digits > 4 || (*p != '-' && *p != '/')) {
        p = start;
        return false;
    }
    const char sep = *p++;
    if (!ReadNum(p, 2, mo) || *p != sep) {
        p = start;
        return false;
    }
    ++p;
    if (!ReadNum(p, 2, d)) {
        p = start;
        return false;
    }
    return true;
}

} // namespace

// ---- COleDateTimeSpan ----

void COleDateTimeSpan::SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
    // The parts are summed as fractions of a day, so they may be negative or exceed their usual
    // range: 36 hours make 1.5.
    m_span = lDays + nHours / 24.0 + nMins / 1440.0 + nSecs / 86400.0;
    m_status = valid;
}

int64_t COleDateTimeSpan::RoundedSeconds() const noexcept {
    // Many fractions of a day have no exact double. Rounding before the split keeps 20 minutes at
    // 1200 seconds, where truncation could give 1199 and show 19:59.
    return std::llround(m_span * 86400.0);
}

double COleDateTimeSpan::GetTotalHours() const noexcept {
    return RoundedSeconds() / 3600.0;
}
double COleDateTimeSpan::GetTotalMinutes() const noexcept {
    return RoundedSeconds() / 60.0;
}
double COleDateTimeSpan::GetTotalSeconds() const noexcept {
    return static_cast<double>(RoundedSeconds());
}
LONG COleDateTimeSpan::GetDays() const noexcept {
    // Division truncates toward zero: -1.5 days is -129600 seconds and gives -1 here and -12 from
    // GetHours.
    return static_cast<LONG>(RoundedSeconds() / 86400);
}
LONG COleDateTimeSpan::GetHours() const noexcept {
    return static_cast<LONG>(RoundedSeconds() / 3600 % 24);
}
LONG COleDateTimeSpan::GetMinutes() const noexcept {
    return static_cast<LONG>(RoundedSeconds() / 60 % 60);
}
LONG COleDateTimeSpan::GetSeconds() const noexcept {
    return static_cast<LONG>(RoundedSeconds() % 60);
}

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& s) const noexcept {
    COleDateTimeSpan r(m_span + s.m_span);
    // Null is tested first, so null with invalid gives null. The error status counts as invalid.
    if (m_status == null || s.m_status == null) {
        r.m_status = null;
    } else if (m_status != valid || s.m_status != valid) {
        r.m_status = invalid;
    }
    return r;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& s) const noexcept {
    return *this + (-s);
}

COleDateTimeSpan COleDateTimeSpan::operator-() const noexcept {
    COleDateTimeSpan r(-m_span);
    // The constructor sets valid, so the status has to be carried over; binary minus relies on
    // this.
    r.m_status = m_status;
    return r;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& s) const noexcept {
    return m_status == s.m_status && RoundedSeconds() == s.RoundedSeconds();
}

bool COleDateTimeSpan::operator<(const COleDateTimeSpan& s) const noexcept {
    return RoundedSeconds() < s.RoundedSeconds();
}

CString COleDateTimeSpan::Format(LPCTSTR pFormat) const {
    if (m_status != valid) {
        return CString();
    }
    return CString(timefmt::FormatSpan(pFormat, GetDays(), GetHours(), GetMinutes(), GetSeconds()).c_str());
}

// ---- COleDateTime ----

COleDateTime COleDateTime::GetCurrentTime() noexcept {
    const SYSTEMTIME st = vclock::FromMillis(vclock::Now());
    return COleDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
}

COleDateTime::COleDateTime(DATE dtSrc) noexcept {
    *this = dtSrc;
}
COleDateTime::COleDateTime(__time64_t timeSrc) noexcept {
    *this = timeSrc;
}
COleDateTime::COleDateTime(const SYSTEMTIME& st) noexcept {
    *this = st;
}

COleDateTime::COleDateTime(const FILETIME& ft) noexcept {
    // The two halves form a count of 100 ns steps since 1601. Dividing gives whole seconds, and
    // taking off 11644473600 moves the origin to 1970; the assignment then makes local fields of
    // it.
    const uint64_t v = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    *this = static_cast<__time64_t>(v / 10000000ULL) - kUnixEpochMs / 1000;
}

COleDateTime::COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept {
    SetDateTime(nYear, nMonth, nDay, nHour, nMin, nSec);
}

COleDateTime& COleDateTime::operator=(DATE dtSrc) noexcept {
    // An out-of-range number is kept and marked invalid, whereas SetDateTime stores 0. NaN fails
    // both comparisons and is invalid too.
    m_dt = dtSrc;
    m_status = InRange(dtSrc) ? valid : invalid;
    return *this;
}

COleDateTime& COleDateTime::operator=(__time64_t timeSrc) noexcept {
    const timefmt::Fields f = timefmt::LocalFields(timeSrc);
    SetDateTime(f.year, f.month, f.day, f.hour, f.minute, f.second);
    return *this;
}

COleDateTime& COleDateTime::operator=(const SYSTEMTIME& st) noexcept {
    SetDateTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond);
    return *this;
}

int COleDateTime::SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept {
    if (ValidFields(nYear, nMonth, nDay, nHour, nMin, nSec)) {
        m_dt = DateFromFields(nYear, nMonth, nDay, nHour, nMin, nSec);
        m_status = valid;
    } else {
        m_dt = 0;
        m_status = invalid;
    }
    return m_status;
}

bool COleDateTime::GetParts(Parts& p) const noexcept {
    // SetStatus can mark any number valid, and m_dt is public, so the range is tested again before
    // converting.
    if (m_status != valid || !InRange(m_dt)) {
        return false;
    }
    // Rounding before the split lets a carry run through all fields: a hair short of 10:00:00
    // reads as 10:00:00.
    const int64_t secs = std::llround(Linear(m_dt) * 86400.0);
    int64_t days = secs / 86400;
    int64_t rest = secs % 86400;
    // For DATE -1.25 secs is -64800, which divides into day 0 and rest -64800; the correction
    // makes it day -1 and 21600 seconds, 06:00.
    if (rest < 0) {
        rest += 86400;
        --days;
    }
    timefmt::CivilFromDays(days - kUnixEpochDays, p.year, p.month, p.day);
    p.hour = static_cast<int>(rest / 3600);
    p.minute = static_cast<int>(rest / 60 % 60);
    p.second = static_cast<int>(rest % 60);
    // days % 7 can be as low as -6, and the added 7 keeps the sum positive: day -1 gives 12 % 7 =
    // 5, a Friday.
    p.dayOfWeek = static_cast<int>(((days % 7) + 7 + 6) % 7); // 1899-12-30 was a Saturday
    p.dayOfYear = static_cast<int>(days - kUnixEpochDays - timefmt::DaysFromCivil(p.year, 1, 1));
    return true;
}

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& st) const noexcept {
    Parts p;
    if (!GetParts(p)) {
        return false;
    }
    st = timefmt::ToSystemTime(p);
    return true;
}

#define ORV_OLE_GETTER(name, expr)                                                                           \
    int COleDateTime::name() const noexcept {                                                                \
        Parts p;                                                                                             \
        return GetParts(p) ? (expr) : AFX_OLE_DATETIME_ERROR;                                                \
    }
ORV_OLE_GETTER(GetYear, p.year)
ORV_OLE_GETTER(GetMonth, p.month)
ORV_OLE_GETTER(GetDay, p.day)
ORV_OLE_GETTER(GetHour, p.hour)
ORV_OLE_GETTER(GetMinute, p.minute)
ORV_OLE_GETTER(GetSecond, p.second)
ORV_OLE_GETTER(GetDayOfWeek, p.dayOfWeek + 1)
ORV_OLE_GETTER(GetDayOfYear, p.dayOfYear + 1)
#undef ORV_OLE_GETTER

BOOL COleDateTime::ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags, LCID) noexcept {
    // Failure is set up first, so each early return leaves the value invalid with a DATE of 0.
    m_dt = 0;
    m_status = invalid;
    if (!lpszDate) {
        return FALSE;
    }
    const DWORD kTimeOnly = 0x4, kDateOnly = 0x8;
    const char* p = SkipSpace(lpszDate);
    int y = 1899, mo = 12, d = 30, h = 0, mi = 0, s = 0;
    // ParseDate may write a year before it fails, as the 9 of "9:30"; separate variables keep the
    // 1899-12-30 default intact.
    int py = 0, pmo = 0, pd = 0;
    const bool haveDate = ParseDate(p, py, pmo, pd);
    if (haveDate) {
        y = py, mo = pmo, d = pd;
    }
    bool haveTime = false;
    if (haveDate) {
        p = SkipSpace(p);
    }
    if (*p) {
        haveTime = ParseTime(p, h, mi, s);
        if (!haveTime) {
            return FALSE;
        }
        p = SkipSpace(p);
    }
    // Text left over, as the PM of "9:30 PM", is refused, and so is a blank string.
    if (*p || (!haveDate && !haveTime)) {
        return FALSE;
    }
    // The flags drop a half after parsing but before the range check, so the dropped half needs
    // the right shape only. Both together give 1899-12-30 00:00.
    if (dwFlags & kTimeOnly) {
        y = 1899, mo = 12, d = 30;
    }
    if (dwFlags & kDateOnly) {
        h = mi = s = 0;
    }
    return SetDateTime(y, mo, d, h, mi, s) == valid;
}

CString COleDateTime::Format(LPCTSTR pFormat) const {
    // GetParts fails for null and invalid alike, so null is sorted out first.
    if (m_status == null) {
        return CString();
    }
    Parts p;
    if (!GetParts(p)) {
        return CString("Invalid DateTime");
    }
    return CString(timefmt::FormatDate(pFormat, p).c_str());
}

CString COleDateTime::Format(DWORD, LCID) const {
    if (m_status == null) {
        return CString();
    }
    Parts p;
    if (!GetParts(p)) {
        return CString("Invalid DateTime");
    }
    char buf[64];
    const bool dateOnly = p.hour == 0 && p.minute == 0 && p.second == 0;
    const bool timeOnly = p.year == 1899 && p.month == 12 && p.day == 30;
    // Both flags hold for DATE 0; the !dateOnly test makes it print as 1899/12/30. A DATE of 0.5
    // prints as 12:00:00.
    if (timeOnly && !dateOnly) {
        std::snprintf(buf, sizeof buf, "%d:%02d:%02d", p.hour, p.minute, p.second);
    } else if (dateOnly) {
        std::snprintf(buf, sizeof buf, "%d/%d/%d", p.year, p.month, p.day);
    } else {
        std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d", p.year, p.month, p.day, p.hour, p.minute,
                      p.second);
    }
    return CString(buf);
}

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& s) const noexcept {
    COleDateTime r;
    if (m_status == null || s.m_status == COleDateTimeSpan::null) {
        r.m_status = null;
        return r;
    }
    if (m_status != valid || s.m_status != COleDateTimeSpan::valid) {
        r.m_status = invalid;
        return r;
    }
    // Half a day after -1.25 is -0.25 on the linear scale, stored as -1.75, the same day at 18:00.
    // Assigning a DATE checks the range, so a sum past the year 9999 comes out invalid.
    r = FromLinear(Linear(m_dt) + s.m_span);
    return r;
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& s) const noexcept {
    return *this + (-s);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& d) const noexcept {
    // 0.25 minus -1.25 is 0.25 + 0.75, one day; the raw doubles would give 1.5.
    COleDateTimeSpan r(Linear(m_dt) - Linear(d.m_dt));
    if (m_status == null || d.m_status == null) {
        r.m_status = COleDateTimeSpan::null;
    } else if (m_status != valid || d.m_status != valid) {
        r.m_status = COleDateTimeSpan::invalid;
    }
    return r;
}

bool COleDateTime::operator==(const COleDateTime& d) const noexcept {
    return m_status == d.m_status &&
           std::llround(Linear(m_dt) * 86400.0) == std::llround(Linear(d.m_dt) * 86400.0);
}

bool COleDateTime::operator<(const COleDateTime& d) const noexcept {
    // On the linear scale -1.75 becomes -0.25 and sorts after -1.25, which becomes -0.75.
    return Linear(m_dt) < Linear(d.m_dt);
}
