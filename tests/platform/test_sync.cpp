// Locks, atomic counters and thread identity.
#include "win/sync.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Whether another thread can enter the section right now.
bool OtherThreadCanEnter(CRITICAL_SECTION* cs) {
    bool entered = false;
    // It takes a real second thread: the section is recursive, so a try from the owning thread
    // would succeed. A successful try is undone in the same thread, because ownership belongs to
    // the thread that entered.
    std::thread t([&] {
        entered = TryEnterCriticalSection(cs) != FALSE;
        if (entered) {
            LeaveCriticalSection(cs);
        }
    });
    // The join comes before the read, so the plain bool needs no lock of its own.
    t.join();
    return entered;
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    EXPECT_TRUE(OtherThreadCanEnter(&cs));

    EnterCriticalSection(&cs);
    EnterCriticalSection(&cs); // the owner enters again without blocking
    EXPECT_TRUE(TryEnterCriticalSection(&cs));
    // Two Enter calls and the successful try each count once, so three Leave calls are needed
    // before another thread gets in.
    EXPECT_EQ(cs.RecursionCount, 3);
    EXPECT_EQ(cs.OwningThread, GetCurrentThreadId());
    EXPECT_FALSE(OtherThreadCanEnter(&cs));

    LeaveCriticalSection(&cs);
    LeaveCriticalSection(&cs);
    EXPECT_FALSE(OtherThreadCanEnter(&cs)); // still held once
    LeaveCriticalSection(&cs);
    EXPECT_EQ(cs.RecursionCount, 0);
    EXPECT_EQ(cs.OwningThread, 0u);
    EXPECT_TRUE(OtherThreadCanEnter(&cs));

    LeaveCriticalSection(&cs); // one Leave too many is ignored
    // The surplus Leave must not push the count below zero or leave the section unusable.
    EXPECT_TRUE(OtherThreadCanEnter(&cs));
    DeleteCriticalSection(&cs);
    EXPECT_EQ(cs.Impl, nullptr);
}

TEST(CriticalSection, DeleteWhileHeldAndEnterBeforeInitialize) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    EnterCriticalSection(&cs);
    EnterCriticalSection(&cs);
    DeleteCriticalSection(&cs); // releases the lock instead of destroying a held mutex
    EXPECT_EQ(cs.Impl, nullptr);

    // The braces zero the structure. Enter then finds a null Impl and sets the section up on first
    // use.
    CRITICAL_SECTION lazy{};
    EnterCriticalSection(&lazy);
    EXPECT_NE(lazy.Impl, nullptr);
    EXPECT_EQ(lazy.RecursionCount, 1);
    LeaveCriticalSection(&lazy);
    DeleteCriticalSection(&lazy);
    DeleteCriticalSection(&lazy); // twice is harmless
}

// Threads that enter the section (twice, recursively) around an unguarded counter:
// no update is lost, so the lock excludes under contention and wakes the waiters.
TEST(CriticalSection, ExcludesUnderContention) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    // Neither atomic nor volatile, so only the section protects it.
    long counter = 0;
    const int kThreads = 4, kRounds = 20000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                EnterCriticalSection(&cs);
                EnterCriticalSection(&cs);
                // Reading, yielding and writing back widens the gap in which a faulty lock would
                // show. If two threads both read 7, both would write 8 and one round would be
                // lost.
                const long seen = counter;
                std::this_thread::yield();
                counter = seen + 1;
                // The inner Leave only lowers the recursion count; the section stays held until
                // the second one.
                LeaveCriticalSection(&cs);
                LeaveCriticalSection(&cs);
            }
        });
    }
    for (std::thread& t : threads) {
        t.join();
    }
    // 4 threads times 20000 rounds make 80000. The joins above come first, since the threads use
    // these locals by reference.
    EXPECT_EQ(counter, static_cast<long>(kThreads) * kRounds);
    EXPECT_EQ(cs.RecursionCount, 0);
    EXPECT_EQ(cs.OwningThread, 0u);
    DeleteCriticalSection(&cs);
}

TEST(Interlocked, ReturnNewOrOldValuesAsWin32Does) {
    volatile LONG n = 0;
    EXPECT_EQ(InterlockedIncrement(&n), 1);
    EXPECT_EQ(InterlockedIncrement(&n), 2);
    EXPECT_EQ(InterlockedDecrement(&n), 1);
    EXPECT_EQ(InterlockedDecrement(&n), 0);
    EXPECT_EQ(InterlockedDecrement(&n), -1);
    EXPECT_EQ(InterlockedExchange(&n, 7), -1); // the old value
    EXPECT_EQ(n, 7);
    EXPECT_EQ(InterlockedExchangeAdd(&n, 3), 7);
    EXPECT_EQ(n, 10);
    // The second argument is the new value and the third the one compared with. 10 is not 9, so 5
    // is not stored, and the result is the old value either way.
    EXPECT_EQ(InterlockedCompareExchange(&n, 5, 9), 10); // no match: unchanged
    EXPECT_EQ(n, 10);
    EXPECT_EQ(InterlockedCompareExchange(&n, 5, 10), 10);
    EXPECT_EQ(n, 5);

    // Both threads add 10000. An increment that was not atomic could lose some of them and end
    // below 20000.
    volatile LONG shared = 0;
    std::thread a([&] {
        for (int i = 0; i < 10000; ++i) {
            InterlockedIncrement(&shared);
        }
    });
    for (int i = 0; i < 10000; ++i) {
        InterlockedIncrement(&shared);
    }
    a.join();
    EXPECT_EQ(shared, 20000);
}

TEST(ThreadIdentity, StablePerThreadAndDistinct) {
    const DWORD mine = GetCurrentThreadId();
    EXPECT_EQ(GetCurrentThreadId(), mine);
    EXPECT_EQ(mine % 4, 0u);
    EXPECT_GE(mine, 0x1000u);
    DWORD other = 0;
    // The ID must be taken inside the new thread, as the call reports its caller.
    std::thread t([&] { other = GetCurrentThreadId(); });
    t.join();
    EXPECT_NE(other, mine);
    EXPECT_EQ(other % 4, 0u);
    EXPECT_NE(GetCurrentProcessId(), 0u);
}

} // namespace
