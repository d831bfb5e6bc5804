// Dates as the trading server writes them: eight digits "%04d%02d%02d". Read strictly (a text that
// is not a real calendar day is refused, never clamped or guessed), stepped to the next day across
// month and year ends and leap years, written back.
#pragma once

#include "mfc/cstring.h"

struct TRADING_DATE {
    int nYear;
    int nMonth;
    int nDay;
};

// True when the year is a leap year of the Gregorian calendar (2000 and 2024 are, 2100 is not).
bool IsLeapYear(int nYear);
// The number of days of that month (1 to 12); 0 for another month.
int DaysInMonth(int nYear, int nMonth);
// True when the date is a calendar day of the years 1 to 9999.
bool IsValidDate(const TRADING_DATE& date);
// Reads exactly eight digits YYYYMMDD of a calendar day; false (and the date untouched) otherwise.
// Dates of 2035 and later stay as they are.
bool ParseDate8(const char* pszText, TRADING_DATE& date);
// The day after (31 December goes to 1 January of the next year, 28 February to 29 February in a
// leap year). A date that is not valid comes back unchanged.
TRADING_DATE NextDay(const TRADING_DATE& date);
// "%04d%02d%02d".
CString FormatDate8(const TRADING_DATE& date);
