// The timer table over the virtual clock.
#include "win/timers.h"

#include "win/clock.h"
#include "win/errors.h"
#include "win/messages.h"
#include "win/window_table.h"

#include <vector>

namespace wm::detail {
namespace {

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    int64_t elapse;
    TIMERPROC proc;
    int64_t nextDue; // tick count
    bool pending;
    // Due time of the earliest expiry not yet taken; meaningful only while pending is set.
    int64_t pendingDue;
    uint64_t seq; // order of setting, for equal due times
};

struct TimerTable {
    std::vector<Timer> timers;
    uint64_t nextSeq = 1;
    UINT_PTR nextThreadId = 0x7FF0;
    int observer = 0;
};

void OnClockAdvanced(void*);

TimerTable& TT() {
    // The first use of the table also registers the clock observer, so no timer can exist without
    // OnClockAdvanced being hooked up.
    static TimerTable* t = [] {
        auto* table = new TimerTable; // lives as long as the process
        table->observer = vclock::AddObserver(OnClockAdvanced, nullptr);
        return table;
    }();
    return *t;
}

int64_t Now() {
    return static_cast<int64_t>(vclock::Ticks());
}

// Expiries missed in one jump merge into a single pending one that keeps the earliest due time.
// With elapse 100, nextDue 100 and the clock at 350, pendingDue is 100, periods is 250 / 100 + 1 =
// 3 and nextDue becomes 400.
void OnClockAdvanced(void*) {
    const int64_t now = Now();
    for (Timer& t : TT().timers) {
        if (t.nextDue <= now) {
            if (!t.pending) {
                t.pending = true;
                t.pendingDue = t.nextDue;
            }
            // The first due time after now.
            const int64_t periods = (now - t.nextDue) / t.elapse + 1;
            t.nextDue += periods * t.elapse;
        }
    }
}

// The pointer leads into the vector, so it must not be used after a timer is added or erased.
Timer* FindTimer(HWND hwnd, UINT_PTR id) {
    for (Timer& t : TT().timers) {
        if (t.hwnd == hwnd && t.id == id) {
            return &t;
        }
    }
    return nullptr;
}

} // namespace

bool TakePendingTimer(HWND filter, bool remove, MSG* out) {
    Timer* best = nullptr;
    for (Timer& t : TT().timers) {
        if (!t.pending || !MatchesFilter(filter, t.hwnd)) {
            continue;
        }
        // The earliest expiry goes first; on a tie, the timer that was set or re-armed first.
        if (!best || t.pendingDue < best->pendingDue ||
            (t.pendingDue == best->pendingDue && t.seq < best->seq)) {
            best = &t;
        }
    }
    if (!best) {
        return false;
    }
    out->hwnd = best->hwnd;
    out->message = WM_TIMER;
    out->wParam = best->id;
    out->lParam = reinterpret_cast<LPARAM>(best->proc);
    // Without remove the timer stays pending, and a later call can return it again.
    if (remove) {
        best->pending = false;
    }
    return true;
}

// False once the timer is gone or was re-armed with another callback, so an lParam from an old
// WM_TIMER can be checked before it is called.
bool IsTimerProc(HWND hwnd, UINT_PTR id, LPARAM proc) {
    const Timer* t = FindTimer(hwnd, id);
    return t && reinterpret_cast<LPARAM>(t->proc) == proc;
}

// The pending state lives in the entry, so expiries not yet taken disappear with it.
void KillTimersOf(HWND hwnd) {
    std::erase_if(TT().timers, [hwnd](const Timer& t) { return t.hwnd == hwnd; });
}

} // namespace wm::detail

using namespace wm::detail;

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc) {
    if (hWnd && !FindOrFail(hWnd)) {
        return 0;
    }
    int64_t elapse = uElapse;
    // The lower limit also keeps elapse above 0, which OnClockAdvanced needs as it divides by it.
    if (elapse < USER_TIMER_MINIMUM) {
        elapse = USER_TIMER_MINIMUM;
    }
    if (elapse > USER_TIMER_MAXIMUM) {
        elapse = USER_TIMER_MAXIMUM;
    }
    TimerTable& tt = TT();
    UINT_PTR id = nIDEvent;
    if (!hWnd && (id == 0 || !FindTimer(nullptr, id))) {
        // A thread timer gets an ID of its own unless it re-arms an existing one.
        do {
            id = tt.nextThreadId++;
        } while (FindTimer(nullptr, id));
    }
    const int64_t now = static_cast<int64_t>(vclock::Ticks());
    // Re-arming starts a full new interval, drops an expiry not yet taken and moves the timer
    // behind the others for equal due times.
    if (Timer* t = FindTimer(hWnd, id)) {
        t->elapse = elapse;
        t->proc = lpTimerFunc;
        t->nextDue = now + elapse;
        t->pending = false;
        t->seq = tt.nextSeq++;
        return hWnd ? nIDEvent : id;
    }
    tt.timers.push_back({hWnd, id, elapse, lpTimerFunc, now + elapse, false, 0, tt.nextSeq++});
    return hWnd ? (nIDEvent ? nIDEvent : 1) : id;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent) {
    auto& v = TT().timers;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->hwnd == hWnd && it->id == uIDEvent) {
            v.erase(it);
            return TRUE;
        }
    }
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

namespace wm {

size_t TimerCount() {
    return TT().timers.size();
}

bool HasTimer(HWND hWnd, UINT_PTR id) {
    return FindTimer(hWnd, id) != nullptr;
}

// Gives -1 when there are no timers. An expiry already pending doesn't count, since nextDue has
// moved past it.
int64_t NextTimerDue() {
    int64_t best = -1;
    for (const auto& t : TT().timers) {
        if (best < 0 || t.nextDue < best) {
            best = t.nextDue;
        }
    }
    return best;
}

} // namespace wm
