// COleDateTime and COleDateTimeSpan: a moment as a DATE (days since
// 1899-12-30 00:00, the fraction being the time of day) and a span in days,
// each with a status. On the virtual clock's local time.
//
// Range: years 100 to 9999. Calendar fields are checked, not carried over: a
// month outside 1..12, a day past the month's end (30 February), an hour past
// 23 or a minute or second past 59 makes the value invalid. An invalid value
// reads -1 from every field getter, formats as "Invalid DateTime", and makes
// the result of any arithmetic invalid too.
#pragma once

#include "mfc/cstring.h"
#include "mfc/time_format.h"
#include "win/types.h"

typedef double DATE;

#define AFX_OLE_DATETIME_ERROR (-1)

class COleDateTime;

class COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    COleDateTimeSpan() noexcept : m_span(0), m_status(valid) {}
    COleDateTimeSpan(double dblSpanSrc) noexcept : m_span(dblSpanSrc), m_status(valid) {}
    COleDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept {
        SetDateTimeSpan(lDays, nHours, nMins, nSecs);
    }

    void SetDateTimeSpan(LONG lDays, int nHours, int nMins, int nSecs) noexcept;
    void SetStatus(DateTimeSpanStatus status) noexcept { m_status = status; }
    DateTimeSpanStatus GetStatus() const noexcept { return m_status; }

    double GetTotalDays() const noexcept { return m_span; }
    double GetTotalHours() const noexcept;
    double GetTotalMinutes() const noexcept;
    double GetTotalSeconds() const noexcept;
    // Components of the span rounded to the second: whole days, then the
    // hours, minutes and seconds within the day (negative for a negative span).
    LONG GetDays() const noexcept;
    LONG GetHours() const noexcept;
    LONG GetMinutes() const noexcept;
    LONG GetSeconds() const noexcept;

    COleDateTimeSpan operator+(const COleDateTimeSpan& s) const noexcept;
    COleDateTimeSpan operator-(const COleDateTimeSpan& s) const noexcept;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& s) noexcept { return *this = *this + s; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& s) noexcept { return *this = *this - s; }
    COleDateTimeSpan operator-() const noexcept;
    bool operator==(const COleDateTimeSpan& s) const noexcept;
    bool operator!=(const COleDateTimeSpan& s) const noexcept { return !(*this == s); }
    bool operator<(const COleDateTimeSpan& s) const noexcept;
    bool operator>(const COleDateTimeSpan& s) const noexcept { return s < *this; }
    bool operator<=(const COleDateTimeSpan& s) const noexcept { return !(s < *this); }
    bool operator>=(const COleDateTimeSpan& s) const noexcept { return !(*this < s); }
    operator double() const noexcept { return m_span; }

    // %D days, %H hours, %M minutes, %S seconds, %% a percent sign.
    CString Format(LPCTSTR pFormat) const;

    double m_span;
    DateTimeSpanStatus m_status;

private:
    int64_t RoundedSeconds() const noexcept;
};

class COleDateTime {
public:
    enum DateTimeStatus { error = -1, valid = 0, invalid = 1, null = 2 };

    // The current local time of the virtual clock, to the second.
    static COleDateTime GetCurrentTime() noexcept;

    COleDateTime() noexcept : m_dt(0), m_status(valid) {}
    COleDateTime(DATE dtSrc) noexcept;
    COleDateTime(__time64_t timeSrc) noexcept;
    COleDateTime(const SYSTEMTIME& st) noexcept;
    COleDateTime(const FILETIME& ft) noexcept;
    COleDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept;

    COleDateTime& operator=(DATE dtSrc) noexcept;
    COleDateTime& operator=(__time64_t timeSrc) noexcept;
    COleDateTime& operator=(const SYSTEMTIME& st) noexcept;

    DateTimeStatus GetStatus() const noexcept { return m_status; }
    void SetStatus(DateTimeStatus status) noexcept { m_status = status; }

    // 0 when the value was set, 1 when the fields were out of range (the
    // value is then invalid).
    int SetDateTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec) noexcept;
    int SetDate(int nYear, int nMonth, int nDay) noexcept {
        return SetDateTime(nYear, nMonth, nDay, 0, 0, 0);
    }
    int SetTime(int nHour, int nMin, int nSec) noexcept {
        return SetDateTime(1899, 12, 30, nHour, nMin, nSec);
    }

    bool GetAsSystemTime(SYSTEMTIME& st) const noexcept;

    int GetYear() const noexcept;
    int GetMonth() const noexcept;
    int GetDay() const noexcept;
    int GetHour() const noexcept;
    int GetMinute() const noexcept;
    int GetSecond() const noexcept;
    // 1 = Sunday .. 7 = Saturday.
    int GetDayOfWeek() const noexcept;
    // 1 = 1 January.
    int GetDayOfYear() const noexcept;

    // Reads "2026-01-05", "2026/1/5", "20260105", either followed by a time
    // "9:30" or "09:30:15", or a time alone (on 1899-12-30). FALSE and an
    // invalid value when the text is not a date or time.
    BOOL ParseDateTime(LPCTSTR lpszDate, DWORD dwFlags = 0, LCID lcid = 0) noexcept;

    // strftime codes (see mfc/time_format.h). "" for a null value and
    // "Invalid DateTime" for an invalid one.
    CString Format(LPCTSTR pFormat) const;
    // The short form of the Chinese locale: "2026/1/5 9:30:00", or the date
    // alone when the time is midnight.
    CString Format(DWORD dwFlags = 0, LCID lcid = 0) const;

    COleDateTime operator+(const COleDateTimeSpan& s) const noexcept;
    COleDateTime operator-(const COleDateTimeSpan& s) const noexcept;
    COleDateTime& operator+=(const COleDateTimeSpan& s) noexcept { return *this = *this + s; }
    COleDateTime& operator-=(const COleDateTimeSpan& s) noexcept { return *this = *this - s; }
    COleDateTimeSpan operator-(const COleDateTime& d) const noexcept;

    // Compares the moments (a DATE before 1899-12-30 is not ordered as a double).
    bool operator==(const COleDateTime& d) const noexcept;
    bool operator!=(const COleDateTime& d) const noexcept { return !(*this == d); }
    bool operator<(const COleDateTime& d) const noexcept;
    bool operator>(const COleDateTime& d) const noexcept { return d < *this; }
    bool operator<=(const COleDateTime& d) const noexcept { return !(d < *this); }
    bool operator>=(const COleDateTime& d) const noexcept { return !(*this < d); }
    operator DATE() const noexcept { return m_dt; }

    DATE m_dt;
    DateTimeStatus m_status;

private:
    // The calendar fields (day of the week and of the year from 0).
    typedef timefmt::Fields Parts;
    bool GetParts(Parts& p) const noexcept;
};
