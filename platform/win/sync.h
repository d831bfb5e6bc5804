// Locks, atomic counters and thread identity.
//
// A CRITICAL_SECTION is recursive, as on Windows: the owning thread may enter
// it again and must leave it as often. It holds only plain fields, so it can
// be a member of any class; InitializeCriticalSection creates the lock behind
// it and DeleteCriticalSection releases it. Entering a section that was never
// initialised initialises it first.
//
// Thread IDs are small and stable: the first thread that asks gets 0x1000,
// the next 0x1004 and so on (Windows' IDs are multiples of 4 too), so trace
// lines that show them are the same on every run.
#pragma once

#include "win/types.h"

typedef struct _RTL_CRITICAL_SECTION {
    void* Impl;          // the lock, created by InitializeCriticalSection
    LONG LockCount;      // entries not yet left, over all threads (-1 when free)
    LONG RecursionCount; // entries of the owning thread
    DWORD OwningThread;  // ID of the owning thread, 0 when free
    ULONG_PTR SpinCount;
} CRITICAL_SECTION, *LPCRITICAL_SECTION, RTL_CRITICAL_SECTION;

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD dwSpinCount);
void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection);
void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection);

LONG InterlockedIncrement(LONG volatile* Addend);
LONG InterlockedDecrement(LONG volatile* Addend);
LONG InterlockedExchange(LONG volatile* Target, LONG Value);
LONG InterlockedExchangeAdd(LONG volatile* Addend, LONG Value);
LONG InterlockedCompareExchange(LONG volatile* Destination, LONG Exchange, LONG Comparand);

DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();
