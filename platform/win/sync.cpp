#include "win/sync.h"

#include <atomic>
#include <mutex>
#include <unistd.h>

namespace {

std::recursive_mutex* LockOf(LPCRITICAL_SECTION cs) {
    return static_cast<std::recursive_mutex*>(cs->Impl);
}

std::atomic<DWORD> g_nextThreadId{0x1000};

} // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    if (lpCriticalSection == nullptr) {
        return;
    }
    lpCriticalSection->Impl = new std::recursive_mutex();
    lpCriticalSection->LockCount = -1;
    lpCriticalSection->RecursionCount = 0;
    lpCriticalSection->OwningThread = 0;
    lpCriticalSection->SpinCount = 0;
}

BOOL InitializeCriticalSectionAndSpinCount(LPCRITICAL_SECTION lpCriticalSection, DWORD dwSpinCount) {
    InitializeCriticalSection(lpCriticalSection);
    if (lpCriticalSection != nullptr) {
        lpCriticalSection->SpinCount = dwSpinCount;
    }
    return lpCriticalSection != nullptr ? TRUE : FALSE;
}

void EnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    if (lpCriticalSection == nullptr) {
        return;
    }
    if (lpCriticalSection->Impl == nullptr) {
        InitializeCriticalSection(lpCriticalSection);
    }
    LockOf(lpCriticalSection)->lock();
    lpCriticalSection->OwningThread = GetCurrentThreadId();
    ++lpCriticalSection->RecursionCount;
    ++lpCriticalSection->LockCount;
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    if (lpCriticalSection == nullptr) {
        return FALSE;
    }
    if (lpCriticalSection->Impl == nullptr) {
        InitializeCriticalSection(lpCriticalSection);
    }
    if (!LockOf(lpCriticalSection)->try_lock()) {
        return FALSE;
    }
    lpCriticalSection->OwningThread = GetCurrentThreadId();
    ++lpCriticalSection->RecursionCount;
    ++lpCriticalSection->LockCount;
    return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    // Leaving a section this thread does not hold is ignored: unlocking a
    // mutex one does not own is undefined behaviour.
    if (lpCriticalSection == nullptr || lpCriticalSection->Impl == nullptr ||
        lpCriticalSection->RecursionCount <= 0 || lpCriticalSection->OwningThread != GetCurrentThreadId()) {
        return;
    }
    --lpCriticalSection->LockCount;
    if (--lpCriticalSection->RecursionCount == 0) {
        lpCriticalSection->OwningThread = 0;
    }
    LockOf(lpCriticalSection)->unlock();
}

void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    if (lpCriticalSection == nullptr || lpCriticalSection->Impl == nullptr) {
        return;
    }
    std::recursive_mutex* lock = LockOf(lpCriticalSection);
    // A section deleted while this thread still holds it is released first.
    if (lpCriticalSection->OwningThread == GetCurrentThreadId()) {
        while (lpCriticalSection->RecursionCount > 0) {
            --lpCriticalSection->RecursionCount;
            lock->unlock();
        }
    }
    delete lock;
    lpCriticalSection->Impl = nullptr;
    lpCriticalSection->LockCount = -1;
    lpCriticalSection->RecursionCount = 0;
    lpCriticalSection->OwningThread = 0;
}

LONG InterlockedIncrement(LONG volatile* Addend) {
    return __atomic_add_fetch(Addend, 1, __ATOMIC_SEQ_CST);
}

LONG InterlockedDecrement(LONG volatile* Addend) {
    return __atomic_sub_fetch(Addend, 1, __ATOMIC_SEQ_CST);
}

LONG InterlockedExchange(LONG volatile* Target, LONG Value) {
    return __atomic_exchange_n(Target, Value, __ATOMIC_SEQ_CST);
}

LONG InterlockedExchangeAdd(LONG volatile* Addend, LONG Value) {
    return __atomic_fetch_add(Addend, Value, __ATOMIC_SEQ_CST);
}

LONG InterlockedCompareExchange(LONG volatile* Destination, LONG Exchange, LONG Comparand) {
    LONG expected = Comparand;
    __atomic_compare_exchange_n(Destination, &expected, Exchange, false, __ATOMIC_SEQ_CST, __ATOMIC_SEQ_CST);
    return expected;
}

// Initial-exec: the id is read on every lock, and the general TLS model would
// cost a call each time.
thread_local DWORD t_threadId __attribute__((tls_model("initial-exec"))) = 0;

DWORD GetCurrentThreadId() {
    if (t_threadId == 0) {
        t_threadId = g_nextThreadId.fetch_add(4);
    }
    return t_threadId;
}

DWORD GetCurrentProcessId() {
    return static_cast<DWORD>(getpid());
}
