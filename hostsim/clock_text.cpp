/*
 * Reads dates and times by length: the length picks the form, then digits and separators are
 * checked, then the ranges. SetClockText parses both texts before it touches the clock, so a bad
 * time cannot leave a new date behind.
 */
#include "hostsim/clock_text.h"

#include "win/clock.h"

#include <cstdio>

namespace hostsim {

namespace {

// Reads exactly n digits, without sign or blanks, and writes the value only on success. "2026"
// builds up as 2, 20, 202, 2026.
bool Digits(const std::string& s, size_t from, size_t n, int* pValue) {
    if (from + n > s.size()) {
        return false;
    }
    int v = 0;
    for (size_t i = from; i < from + n; ++i) {
        if (s[i] < '0' || s[i] > '9') {
            return false;
        }
        v = v * 10 + (s[i] - '0');
    }
    *pValue = v;
    return true;
}

// 2024 and 2000 are leap years, 1900 is not.
bool LeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// m must be 1 to 12, as it indexes the table.
int DaysIn(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && LeapYear(y) ? 29 : days[m - 1];
}

} // namespace

bool ParseClockDate(const std::string& s, int* y, int* m, int* d) {
    bool ok = s.size() == 10 ? Digits(s, 0, 4, y) && s[4] == '-' && Digits(s, 5, 2, m) && s[7] == '-' &&
                                   Digits(s, 8, 2, d)
              : s.size() == 8 ? Digits(s, 0, 4, y) && Digits(s, 4, 2, m) && Digits(s, 6, 2, d)
                              : false;
    // The month's range is tested before DaysIn uses it. On refusal the outputs may already hold
    // parsed parts, such as 2 and 30 for 30 February.
    return ok && *y >= 1601 && *y <= 9999 && *m >= 1 && *m <= 12 && *d >= 1 && *d <= DaysIn(*y, *m);
}

// The outputs are zeroed first, which makes an empty text midnight and leaves the seconds 0 for
// "09:30". "24:00" is refused.
bool ParseClockTime(const std::string& s, int* h, int* mi, int* sec) {
    *h = *mi = *sec = 0;
    if (s.empty()) {
        return true;
    }
    bool ok = s.size() == 5   ? Digits(s, 0, 2, h) && s[2] == ':' && Digits(s, 3, 2, mi)
              : s.size() == 8 ? Digits(s, 0, 2, h) && s[2] == ':' && Digits(s, 3, 2, mi) && s[5] == ':' &&
                                    Digits(s, 6, 2, sec)
              : s.size() == 6 ? Digits(s, 0, 2, h) && Digits(s, 2, 2, mi) && Digits(s, 4, 2, sec)
                              : false;
    return ok && *h <= 23 && *mi <= 59 && *sec <= 59;
}

bool SetClockText(const std::string& date, const std::string& time) {
    int y = 0, m = 0, d = 0, h = 0, mi = 0, s = 0;
    if (!ParseClockDate(date, &y, &m, &d) || !ParseClockTime(time, &h, &mi, &s)) {
        return false;
    }
    vclock::Set(y, m, d, h, mi, s, 0);
    return true;
}

bool CanPassTime(int64_t ms) {
    // Comparing with the time left avoids the sum Now() + ms, which could overflow for a huge ms.
    return ms >= 0 && ms <= vclock::Latest() - vclock::Now();
}

std::string ClockText() {
    // Starts with Sunday because wDayOfWeek counts from 0 for Sunday.
    static const char* const days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    SYSTEMTIME st{};
    GetLocalTime(&st);
    char buf[80];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d %s", st.wYear, st.wMonth, st.wDay, st.wHour,
                  st.wMinute, st.wSecond, days[st.wDayOfWeek % 7]);
    return buf;
}

} // namespace hostsim
