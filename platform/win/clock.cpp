/*
 * Holds a simulated local time, in milliseconds since 1601, and a separate tick count, and answers
 * the Win32 time calls from them. Advance moves both counts and then tells the observers, and
 * Sleep goes through it; Set changes the date alone. ToMillis and FromMillis convert between the
 * count and calendar fields. The date and the observers live in one State reached through S(), the
 * ticks in wm::detail.
 */
#include "win/clock.h"

#include "win/message_stamp.h"

#include <vector>

namespace wm::detail {
uint64_t g_tickCount = 0;
} // namespace wm::detail

namespace vclock {
namespace {

struct Observer {
    int cookie;
    AdvanceObserver fn;
    void* context;
};

// The tick count is kept apart (wm::detail::g_tickCount), where the message
// queue reads it.
struct State {
    int64_t now = 0;
    int nextCookie = 1;
    std::vector<Observer> observers;
};

int64_t DaysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Days since 1970-01-01 (Howard Hinnant's algorithm).
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // The -3 and -9 adjustments here and in FromMillis rely on unsigned wrap-around: for March, 3
    // + (unsigned)-3 is 0, so March is month 0 of the shifted year.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

// Days between 1601-01-01 and 1970-01-01.
constexpr int64_t kEpochDays = 134774;
constexpr int64_t kDayMs = 86400000;

State& S() {
    // Built on first use, so code that runs during static initialisation can already read the
    // clock. The start date is day 20458 from 1970; adding 134774 gives 155232 days from 1601.
    static State s = [] {
        State st;
        st.now = (DaysFromCivil(2026, 1, 5) + kEpochDays) * kDayMs + (9 * 3600 + 30 * 60) * 1000LL;
        return st;
    }();
    return s;
}

} // namespace

// Ignores wDayOfWeek and expects a month of 1..12. The 60LL keeps the sum in 64 bits.
int64_t ToMillis(const SYSTEMTIME& st) {
    const int64_t days = DaysFromCivil(st.wYear, st.wMonth, st.wDay) + kEpochDays;
    return days * kDayMs + ((st.wHour * 60LL + st.wMinute) * 60 + st.wSecond) * 1000 + st.wMilliseconds;
}

SYSTEMTIME FromMillis(int64_t ms) {
    int64_t days = ms / kDayMs;
    int64_t rest = ms % kDayMs;
    // Rounds down for times before 1601: -1 becomes day -1 with rest 86399999, the last
    // millisecond of 1600-12-31.
    if (rest < 0) {
        rest += kDayMs;
        --days;
    }
    const int64_t z = days - kEpochDays + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp + (mp < 10 ? 3 : -9);
    const int64_t y = static_cast<int64_t>(yoe) + era * 400 + (m <= 2);
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(y);
    st.wMonth = static_cast<WORD>(m);
    st.wDay = static_cast<WORD>(d);
    // 1601-01-01 was a Monday.
    st.wDayOfWeek = static_cast<WORD>(((days % 7) + 7 + 1) % 7);
    st.wHour = static_cast<WORD>(rest / 3600000);
    st.wMinute = static_cast<WORD>(rest / 60000 % 60);
    st.wSecond = static_cast<WORD>(rest / 1000 % 60);
    st.wMilliseconds = static_cast<WORD>(rest % 1000);
    return st;
}

int64_t Earliest() {
    return 0;
}

int64_t Latest() {
    // One millisecond before the start of year 10000.
    return (DaysFromCivil(10000, 1, 1) + kEpochDays) * kDayMs - 1;
}

bool InRange(int64_t ms) {
    return ms >= Earliest() && ms <= Latest();
}

int64_t Now() {
    return S().now;
}

void Set(const SYSTEMTIME& local) {
    // No observer is told, so code that depends on elapsed time sees nothing pass.
    S().now = ToMillis(local);
}

void Set(int year, int month, int day, int hour, int minute, int second, int ms) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    st.wHour = static_cast<WORD>(hour);
    st.wMinute = static_cast<WORD>(minute);
    st.wSecond = static_cast<WORD>(second);
    st.wMilliseconds = static_cast<WORD>(ms);
    Set(st);
}

void Advance(int64_t ms) {
    // Zero and negative steps do nothing, so time cannot run backwards here and Sleep(0) calls no
    // observer.
    if (ms <= 0) {
        return;
    }
    State& s = S();
    // Both counts move before the observers run, so they read the new time.
    s.now += ms;
    wm::detail::g_tickCount += static_cast<uint64_t>(ms);
    // Copy: an observer may add or remove observers.
    const std::vector<Observer> obs = s.observers;
    // One added during this round is first called on the next Advance. One removed during it is
    // still called if its turn has not come, so its context must last until the round ends.
    for (const Observer& o : obs) {
        o.fn(o.context);
    }
}

uint64_t Ticks() {
    return wm::detail::g_tickCount;
}

void Reset() {
    State& s = S();
    // Registrations survive a reset; assigning a fresh State would drop them.
    std::vector<Observer> keep = std::move(s.observers);
    s = State();
    wm::detail::g_tickCount = 0;
    // Repeats the start time from S(), whose initialiser runs only once; keep the two equal.
    s.now = (DaysFromCivil(2026, 1, 5) + kEpochDays) * kDayMs + (9 * 3600 + 30 * 60) * 1000LL;
    s.observers = std::move(keep);
}

int AddObserver(AdvanceObserver fn, void* context) {
    State& s = S();
    const int cookie = s.nextCookie++;
    s.observers.push_back({cookie, fn, context});
    return cookie;
}

// A cookie that is not found changes nothing. The loop returns right after erasing, because erase
// invalidates the iterator.
void RemoveObserver(int cookie) {
    auto& v = S().observers;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->cookie == cookie) {
            v.erase(it);
            return;
        }
    }
}

} // namespace vclock

void GetLocalTime(LPSYSTEMTIME st) {
    if (st) {
        *st = vclock::FromMillis(vclock::Now());
    }
}

// The simulated terminal runs in China Standard Time (UTC+8), with no daylight saving.
void GetSystemTime(LPSYSTEMTIME st) {
    if (st) {
        *st = vclock::FromMillis(vclock::Now() - 8 * 3600 * 1000LL);
    }
}

DWORD GetTickCount() {
    // Keeps the low 32 bits, so it wraps to 0 after 2^32 ms, about 49.7 days; GetTickCount64 does
    // not.
    return static_cast<DWORD>(vclock::Ticks());
}
ULONGLONG GetTickCount64() {
    return vclock::Ticks();
}

void Sleep(DWORD dwMilliseconds) {
    vclock::Advance(static_cast<int64_t>(dwMilliseconds));
}
