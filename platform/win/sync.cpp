#include "win/sync.h"

#include <atomic>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// The lock behind a section is a plain (non-recursive) futex lock: recursion is
// counted in the section itself. A thread that already owns the section sees its own
// ID in OwningThread and only counts; no other thread can write that ID there, so the
// check needs no ordering. Only the first entry and the last leave touch the lock:
// one atomic exchange each while nobody waits.
class CSectionLock {
public:
    void lock() {
        int expected = 0;
        if (m_state.compare_exchange_strong(expected, 1, std::memory_order_acquire)) {
            return;
        }
        // Contended: mark the lock as waited for and sleep until it is given back.
        while (m_state.exchange(2, std::memory_order_acquire) != 0) {
            syscall(SYS_futex, reinterpret_cast<int*>(&m_state), FUTEX_WAIT_PRIVATE, 2, nullptr, nullptr, 0);
        }
    }
    bool try_lock() {
        int expected = 0;
        return m_state.compare_exchange_strong(expected, 1, std::memory_order_acquire);
    }
    void unlock() {
        if (m_state.exchange(0, std::memory_order_release) == 2) {
            syscall(SYS_futex, reinterpret_cast<int*>(&m_state), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
        }
    }

private:
    std::atomic<int> m_state{0}; // 0 free, 1 held, 2 held with waiters
};
static_assert(sizeof(std::atomic<int>) == sizeof(int), "the futex word is a plain int");

CSectionLock* LockOf(LPCRITICAL_SECTION cs) {
    return static_cast<CSectionLock*>(cs->Impl);
}

DWORD OwnerOf(LPCRITICAL_SECTION cs) {
    return __atomic_load_n(&cs->OwningThread, __ATOMIC_RELAXED);
}

void SetOwner(LPCRITICAL_SECTION cs, DWORD id) {
    __atomic_store_n(&cs->OwningThread, id, __ATOMIC_RELAXED);
}

std::atomic<DWORD> g_nextThreadId{0x1000};

} // namespace

void InitializeCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    if (lpCriticalSection == nullptr) {
        return;
    }
    lpCriticalSection->Impl = new CSectionLock();
    lpCriticalSection->LockCount = -1;
    lpCriticalSection->RecursionCount = 0;
    SetOwner(lpCriticalSection, 0);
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
    const DWORD self = GetCurrentThreadId();
    if (OwnerOf(lpCriticalSection) == self) {
        ++lpCriticalSection->RecursionCount;
        ++lpCriticalSection->LockCount;
        return;
    }
    LockOf(lpCriticalSection)->lock();
    SetOwner(lpCriticalSection, self);
    lpCriticalSection->RecursionCount = 1;
    ++lpCriticalSection->LockCount;
}

BOOL TryEnterCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    if (lpCriticalSection == nullptr) {
        return FALSE;
    }
    if (lpCriticalSection->Impl == nullptr) {
        InitializeCriticalSection(lpCriticalSection);
    }
    const DWORD self = GetCurrentThreadId();
    if (OwnerOf(lpCriticalSection) == self) {
        ++lpCriticalSection->RecursionCount;
        ++lpCriticalSection->LockCount;
        return TRUE;
    }
    if (!LockOf(lpCriticalSection)->try_lock()) {
        return FALSE;
    }
    SetOwner(lpCriticalSection, self);
    lpCriticalSection->RecursionCount = 1;
    ++lpCriticalSection->LockCount;
    return TRUE;
}

void LeaveCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    // Leaving a section this thread does not hold is ignored: unlocking a
    // mutex one does not own is undefined behaviour.
    if (lpCriticalSection == nullptr || OwnerOf(lpCriticalSection) != GetCurrentThreadId() ||
        lpCriticalSection->Impl == nullptr || lpCriticalSection->RecursionCount <= 0) {
        return;
    }
    --lpCriticalSection->LockCount;
    if (--lpCriticalSection->RecursionCount == 0) {
        SetOwner(lpCriticalSection, 0);
        LockOf(lpCriticalSection)->unlock();
    }
}

void DeleteCriticalSection(LPCRITICAL_SECTION lpCriticalSection) {
    if (lpCriticalSection == nullptr || lpCriticalSection->Impl == nullptr) {
        return;
    }
    CSectionLock* lock = LockOf(lpCriticalSection);
    // A section deleted while this thread still holds it is released first.
    if (OwnerOf(lpCriticalSection) == GetCurrentThreadId() && lpCriticalSection->RecursionCount > 0) {
        lpCriticalSection->RecursionCount = 0;
        SetOwner(lpCriticalSection, 0);
        lock->unlock();
    }
    delete lock;
    lpCriticalSection->Impl = nullptr;
    lpCriticalSection->LockCount = -1;
    lpCriticalSection->RecursionCount = 0;
    SetOwner(lpCriticalSection, 0);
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
