// Timers on the virtual clock.
//
// SetTimer arms a timer that is due `uElapse` ms after now (at least 10 ms, at
// most 0x7FFFFFFF ms, as on Windows; a "negative" period given as UINT counts as
// the maximum). Setting the same window and ID again re-arms it. When the clock
// advances past due times, each timer that came due gets one pending WM_TIMER:
// Windows coalesces timer messages, so a timer that came due several times in
// one advance still fires once, and it is next due at its first due time after
// the new clock value. Pending timers are delivered after the posted messages,
// in the order they came due (equal times: in the order the timers were set).
// KillTimer (and destroying the window) also drops the pending WM_TIMER.
// wm::RunFor in win/message_queue.h steps the clock from due time to due time,
// so every firing is delivered.
//
// A timer with a TIMERPROC gets WM_TIMER with the procedure in lParam;
// DispatchMessage calls the procedure instead of the window procedure.
#pragma once

#include "win/types.h"

#include <cstdint>

typedef void(CALLBACK* TIMERPROC)(HWND, UINT, UINT_PTR, DWORD);

#define USER_TIMER_MINIMUM 0x0000000A
#define USER_TIMER_MAXIMUM 0x7FFFFFFF

// With a window: returns nIDEvent (0 for an invalid window). Without one: a new
// timer ID, or nIDEvent when that thread timer exists already.
UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc);
BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent);

namespace wm {

// The number of live timers, and whether one is set for a window and ID.
size_t TimerCount();
bool HasTimer(HWND hWnd, UINT_PTR id);
// The tick count at which the next timer is due, or -1 when there is none.
int64_t NextTimerDue();

} // namespace wm
