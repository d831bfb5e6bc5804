/*
 * Builds time values from calendar fields, DOS dates, SYSTEMTIME, FILETIME and the virtual clock,
 * and turns them back into struct tm and SYSTEMTIME. The calendar constructors go through
 * FromFields, which checks the ranges, reads the fields as local time and yields -1 for a moment
 * that cannot be held. The getters test Valid() before they fill anything.
 */
#include "mfc/ctime.h"

#include "win/clock.h"

#include <ctime>

namespace {

// 3000-12-31 23:59:59 UTC, the last second a CTime holds.
constexpr __time64_t kMaxTime = 32535215999LL;
// Milliseconds from 1601-01-01 (the clock's epoch) to 1970-01-01.
constexpr int64_t kUnixEpochMs = 11644473600000LL;

__time64_t FromFields(int y, int mo, int d, int h, int mi, int s) {
    if (y < 1900 || mo < 1 || mo > 12 || d < 1 || d > 31 || h < 0 || h > 23 || mi < 0 || mi > 59 || s < 0 ||
        s > 59) {
        return -1;
    }
    const __time64_t t = timefmt::UtcFromLocal(y, mo, d, h, mi, s);
    return CTime::IsValidTimeValue(t) ? t : -1;
}

struct tm* FillTm(const timefmt::Fields& f, struct tm* ptm) {
    if (!ptm) {
        return nullptr;
    }
    *ptm = tm{};
    // struct tm counts years from 1900 and months from 0: March 2024 becomes year 124, month 2.
    ptm->tm_year = f.year - 1900;
    ptm->tm_mon = f.month - 1;
    ptm->tm_mday = f.day;
    ptm->tm_hour = f.hour;
    ptm->tm_min = f.minute;
    ptm->tm_sec = f.second;
    ptm->tm_wday = f.dayOfWeek;
    ptm->tm_yday = f.dayOfYear;
    ptm->tm_isdst = 0;
    return ptm;
}

} // namespace

bool CTime::IsValidTimeValue(__time64_t t) noexcept {
    return t >= 0 && t <= kMaxTime;
}

CTime CTime::GetCurrentTime() noexcept {
    int64_t ms = vclock::Now() - kUnixEpochMs;
    int64_t sec = ms / 1000;
    // Division truncates toward zero, so a negative remainder needs one second less: -1 ms gives
    // 0, corrected to -1.
    if (ms % 1000 < 0) {
        --sec;
    }
    // The clock reads as local time; taking the offset off gives UTC.
    return CTime(sec - timefmt::kLocalOffsetSeconds);
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int) noexcept
    : m_time(FromFields(nYear, nMonth, nDay, nHour, nMin, nSec)) {}

// DOS seconds are stored halved: 29 means 58, while 31 gives 62 and so the time value -1.
CTime::CTime(WORD wDosDate, WORD wDosTime, int) noexcept
    : m_time(FromFields(((wDosDate >> 9) & 0x7F) + 1980, (wDosDate >> 5) & 0x0F, wDosDate & 0x1F,
                        (wDosTime >> 11) & 0x1F, (wDosTime >> 5) & 0x3F, (wDosTime & 0x1F) * 2)) {}

CTime::CTime(const SYSTEMTIME& st, int) noexcept
    : m_time(st.wYear < 1900 ? 0
                             : FromFields(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond)) {}

CTime::CTime(const FILETIME& ft, int) noexcept : m_time(-1) {
    // A FILETIME counts 100 ns steps since 1601-01-01 UTC.
    const uint64_t v = (static_cast<uint64_t>(ft.dwHighDateTime) << 32) | ft.dwLowDateTime;
    const int64_t t = static_cast<int64_t>(v / 10000000ULL) - kUnixEpochMs / 1000;
    // Outside the range m_time keeps its -1.
    if (IsValidTimeValue(t)) {
        m_time = t;
    }
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const noexcept {
    return Valid() ? FillTm(Fields(), ptm) : nullptr;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const noexcept {
    return Valid() ? FillTm(GmtFields(), ptm) : nullptr;
}

bool CTime::GetAsSystemTime(SYSTEMTIME& st) const noexcept {
    if (!Valid()) {
        return false;
    }
    st = timefmt::ToSystemTime(Fields());
    return true;
}
