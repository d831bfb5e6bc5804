// Eight-digit dates of the trading server.
#include "orvanta/trading/trading_date.h"

// Checks, reads, steps and writes calendar dates. The functions build on each other: the leap-year
// rule sets the length of February, the month length decides validity, and both reading and
// stepping rely on that validity. A month outside 1 to 12 has 0 days, so no day in it is valid.
bool IsLeapYear(int nYear) {
    return (nYear % 4 == 0 && nYear % 100 != 0) || nYear % 400 == 0;
}

int DaysInMonth(int nYear, int nMonth) {
    static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (nMonth < 1 || nMonth > 12)
        return 0;
    return nMonth == 2 && IsLeapYear(nYear) ? 29 : kDays[nMonth - 1];
}

bool IsValidDate(const TRADING_DATE& date) {
    return date.nYear >= 1 && date.nYear <= 9999 && date.nDay >= 1 &&
           date.nDay <= DaysInMonth(date.nYear, date.nMonth);
}

bool ParseDate8(const char* pszText, TRADING_DATE& date) {
    if (!pszText)
        return false;
    int value[8];
    for (int k = 0; k < 8; ++k) {
        // A shorter text fails here at its terminator, so nothing past its end is read.
        if (pszText[k] < '0' || pszText[k] > '9')
            return false;
        value[k] = pszText[k] - '0';
    }
    if (pszText[8] != '\0')
        return false;
    TRADING_DATE d;
    d.nYear = value[0] * 1000 + value[1] * 100 + value[2] * 10 + value[3];
    d.nMonth = value[4] * 10 + value[5];
    d.nDay = value[6] * 10 + value[7];
    if (!IsValidDate(d))
        return false;
    // Assigned only after all checks, which leaves the caller's date untouched on failure.
    date = d;
    return true;
}

TRADING_DATE NextDay(const TRADING_DATE& date) {
    if (!IsValidDate(date))
        return date;
    TRADING_DATE next = date;
    // 20231231 becomes day 32, then month 13, and ends as 20240101.
    if (++next.nDay > DaysInMonth(next.nYear, next.nMonth)) {
        next.nDay = 1;
        if (++next.nMonth > 12) {
            next.nMonth = 1;
            ++next.nYear;
        }
    }
    return next;
}

CString FormatDate8(const TRADING_DATE& date) {
    CString text;
    text.Format("%04d%02d%02d", date.nYear, date.nMonth, date.nDay);
    return text;
}
