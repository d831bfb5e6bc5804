// The virtual clock: the one source of local time, system time and the tick
// count. Time passes only when a test or script advances it; timers fire then.
#pragma once

#include "win/types.h"

#include <cstdint>

namespace vclock {

// Milliseconds since 1601-01-01 00:00 local time (the FILETIME epoch, in ms).
int64_t Now();
// Sets the local date and time; the tick count keeps running from where it was.
void Set(const SYSTEMTIME& local);
void Set(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int ms = 0);
// The dates the clock can read: 1601-01-01 00:00:00.000 to 9999-12-31
// 23:59:59.999, as SYSTEMTIME holds them. Setting a date or letting time pass
// beyond them is the caller's error to refuse (InRange tells).
int64_t Earliest();
int64_t Latest();
bool InRange(int64_t ms);
// Lets time pass. Observers (the timer table) are told after the clock moved.
void Advance(int64_t ms);
// Milliseconds since the clock was created (GetTickCount's source).
uint64_t Ticks();
// Restores the start state: 2026-01-05 09:30:00.000, a Monday, ticks at 0.
void Reset();

// Conversions between the ms count and calendar fields (proleptic Gregorian).
int64_t ToMillis(const SYSTEMTIME& st);
SYSTEMTIME FromMillis(int64_t ms);

// Called after every Advance, with the new tick count; the window manager
// registers one to post due timers. Returns a cookie for RemoveObserver.
typedef void (*AdvanceObserver)(void* context);
int AddObserver(AdvanceObserver fn, void* context);
void RemoveObserver(int cookie);

} // namespace vclock

// Win32 calls on the virtual clock.
void GetLocalTime(LPSYSTEMTIME st);
void GetSystemTime(LPSYSTEMTIME st);
DWORD GetTickCount();
ULONGLONG GetTickCount64();
// Lets the virtual clock pass the time (timers due meanwhile are posted); it never sleeps.
void Sleep(DWORD dwMilliseconds);
