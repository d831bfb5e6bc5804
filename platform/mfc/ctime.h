// CTime and CTimeSpan: a moment as seconds since 1970-01-01 00:00 UTC and a
// span of seconds, on the virtual clock, with the class library's range rules.
//
// Range: a CTime made from calendar fields needs a year from 1900 on, a month
// 1..12, a day 1..31, an hour 0..23 and minutes and seconds 0..59; within these
// the fields are carried over as mktime does (30 February -> 2 March). A moment
// before 1970-01-01 00:00 UTC or after 3000-12-31 23:59:59 UTC cannot be held:
// such a CTime gets the time value -1, its fields read 0 and Format gives "".
// A SYSTEMTIME with a year before 1900 gives the time value 0.
#pragma once

#include "mfc/cstring.h"
#include "mfc/time_format.h"
#include "win/types.h"

struct tm;

class CTimeSpan {
public:
    CTimeSpan() noexcept : m_timeSpan(0) {}
    CTimeSpan(__time64_t seconds) noexcept : m_timeSpan(seconds) {}
    CTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept
        : m_timeSpan(((static_cast<__time64_t>(lDays) * 24 + nHours) * 60 + nMins) * 60 + nSecs) {}

    LONGLONG GetDays() const noexcept { return m_timeSpan / (24 * 3600); }
    LONGLONG GetTotalHours() const noexcept { return m_timeSpan / 3600; }
    LONG GetHours() const noexcept { return static_cast<LONG>(GetTotalHours() - GetDays() * 24); }
    LONGLONG GetTotalMinutes() const noexcept { return m_timeSpan / 60; }
    LONG GetMinutes() const noexcept { return static_cast<LONG>(GetTotalMinutes() - GetTotalHours() * 60); }
    LONGLONG GetTotalSeconds() const noexcept { return m_timeSpan; }
    LONG GetSeconds() const noexcept { return static_cast<LONG>(GetTotalSeconds() - GetTotalMinutes() * 60); }
    __time64_t GetTimeSpan() const noexcept { return m_timeSpan; }

    CTimeSpan operator+(CTimeSpan s) const noexcept { return CTimeSpan(m_timeSpan + s.m_timeSpan); }
    CTimeSpan operator-(CTimeSpan s) const noexcept { return CTimeSpan(m_timeSpan - s.m_timeSpan); }
    CTimeSpan& operator+=(CTimeSpan s) noexcept {
        m_timeSpan += s.m_timeSpan;
        return *this;
    }
    CTimeSpan& operator-=(CTimeSpan s) noexcept {
        m_timeSpan -= s.m_timeSpan;
        return *this;
    }
    bool operator==(CTimeSpan s) const noexcept { return m_timeSpan == s.m_timeSpan; }
    bool operator!=(CTimeSpan s) const noexcept { return m_timeSpan != s.m_timeSpan; }
    bool operator<(CTimeSpan s) const noexcept { return m_timeSpan < s.m_timeSpan; }
    bool operator>(CTimeSpan s) const noexcept { return m_timeSpan > s.m_timeSpan; }
    bool operator<=(CTimeSpan s) const noexcept { return m_timeSpan <= s.m_timeSpan; }
    bool operator>=(CTimeSpan s) const noexcept { return m_timeSpan >= s.m_timeSpan; }

    // %D days, %H hours, %M minutes, %S seconds, %% a percent sign.
    CString Format(LPCTSTR pFormat) const {
        return CString(
            timefmt::FormatSpan(pFormat, GetDays(), GetHours(), GetMinutes(), GetSeconds()).c_str());
    }

private:
    __time64_t m_timeSpan;
};

class CTime {
public:
    // The current local time of the virtual clock, to the second.
    static CTime GetCurrentTime() noexcept;
    // Whether a time value lies in the range a CTime can hold.
    static bool IsValidTimeValue(__time64_t t) noexcept;

    CTime() noexcept : m_time(0) {}
    CTime(__time64_t time) noexcept : m_time(time) {}
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1) noexcept;
    CTime(WORD wDosDate, WORD wDosTime, int nDST = -1) noexcept;
    CTime(const SYSTEMTIME& st, int nDST = -1) noexcept;
    CTime(const FILETIME& ft, int nDST = -1) noexcept;

    __time64_t GetTime() const noexcept { return m_time; }

    // Local calendar fields; all 0 for a time that cannot be held.
    int GetYear() const noexcept { return Valid() ? Fields().year : 0; }
    int GetMonth() const noexcept { return Valid() ? Fields().month : 0; }
    int GetDay() const noexcept { return Valid() ? Fields().day : 0; }
    int GetHour() const noexcept { return Valid() ? Fields().hour : 0; }
    int GetMinute() const noexcept { return Valid() ? Fields().minute : 0; }
    int GetSecond() const noexcept { return Valid() ? Fields().second : 0; }
    // 1 = Sunday .. 7 = Saturday.
    int GetDayOfWeek() const noexcept { return Valid() ? Fields().dayOfWeek + 1 : 0; }

    // struct tm of the local or UTC time; null for a time that cannot be held.
    struct tm* GetLocalTm(struct tm* ptm) const noexcept;
    struct tm* GetGmtTm(struct tm* ptm) const noexcept;
    bool GetAsSystemTime(SYSTEMTIME& st) const noexcept;

    // strftime codes (see mfc/time_format.h); "" for a time that cannot be held.
    CString Format(LPCTSTR pFormat) const {
        return Valid() ? CString(timefmt::FormatDate(pFormat, Fields()).c_str()) : CString();
    }
    CString FormatGmt(LPCTSTR pFormat) const {
        return Valid() ? CString(timefmt::FormatDate(pFormat, GmtFields()).c_str()) : CString();
    }

    CTime operator+(CTimeSpan s) const noexcept { return CTime(m_time + s.GetTimeSpan()); }
    CTime operator-(CTimeSpan s) const noexcept { return CTime(m_time - s.GetTimeSpan()); }
    CTimeSpan operator-(CTime t) const noexcept { return CTimeSpan(m_time - t.m_time); }
    CTime& operator+=(CTimeSpan s) noexcept {
        m_time += s.GetTimeSpan();
        return *this;
    }
    CTime& operator-=(CTimeSpan s) noexcept {
        m_time -= s.GetTimeSpan();
        return *this;
    }
    bool operator==(CTime t) const noexcept { return m_time == t.m_time; }
    bool operator!=(CTime t) const noexcept { return m_time != t.m_time; }
    bool operator<(CTime t) const noexcept { return m_time < t.m_time; }
    bool operator>(CTime t) const noexcept { return m_time > t.m_time; }
    bool operator<=(CTime t) const noexcept { return m_time <= t.m_time; }
    bool operator>=(CTime t) const noexcept { return m_time >= t.m_time; }

private:
    bool Valid() const noexcept { return IsValidTimeValue(m_time); }
    timefmt::Fields Fields() const noexcept { return timefmt::LocalFields(m_time); }
    timefmt::Fields GmtFields() const noexcept {
        return timefmt::LocalFields(m_time - timefmt::kLocalOffsetSeconds);
    }

    __time64_t m_time;
};
