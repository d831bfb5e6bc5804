// Pooled heaps: growth by whole blocks, first-in first-out reuse, the live set,
// the maximum, and what happens to pointers the heap did not hand out.
#include "orvanta/support/pooled_heap.h"
#include "orvanta/support/support_init.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// Owns a heap for the length of a test.
struct Heap {
    Heap(const char* name, int initialBlocks, UINT perBlock, UINT size, int maximum = 0, BOOL pooled = TRUE)
        : h(CreateNamedHeap(name, 0, initialBlocks, perBlock, size, maximum, pooled, nullptr)) {}
    ~Heap() { DestroyNamedHeap(h); }
    INamedHeap* operator->() const { return h; }
    INamedHeap* h;
};

std::set<void*> LiveSet(INamedHeap* heap) {
    std::set<void*> live;
    POSITION pos = heap->HasAllocations();
    while (pos != nullptr) {
        void* p = heap->GetNextAllocation(pos);
        EXPECT_TRUE(live.insert(p).second) << "element listed twice";
    }
    return live;
}

TEST(PooledHeap, GrowsByAWholeBlockOnlyWhenNothingIsFree) {
    Heap heap("XMLNODE", 1, 128, 28);
    ASSERT_NE(heap.h, nullptr);
    EXPECT_EQ(heap->GetBlockCount(), 1);
    EXPECT_EQ(heap->GetCapacity(), 128);
    EXPECT_EQ(heap->GetFreeCount(), 128);

    std::vector<char*> elements;
    for (int i = 0; i < 128; ++i) {
        elements.push_back(static_cast<char*>(heap->Alloc()));
        ASSERT_NE(elements.back(), nullptr);
    }
    EXPECT_EQ(heap->GetBlockCount(), 1);
    // One block: element i lies at block + i * element size, handed out in address order.
    for (int i = 1; i < 128; ++i) {
        EXPECT_EQ(elements[i] - elements[0], i * 28);
    }
    EXPECT_EQ(heap->GetFreeCount(), 0);

    void* extra = heap->Alloc();
    ASSERT_NE(extra, nullptr);
    EXPECT_EQ(heap->GetBlockCount(), 2);
    EXPECT_EQ(heap->GetCapacity(), 256);
    EXPECT_EQ(heap->GetUsedCount(), 129);
    EXPECT_EQ(heap->GetFreeCount(), 127);

    // Freed elements never shrink the heap.
    for (char* p : elements) {
        heap->Free(p);
    }
    heap->Free(extra);
    EXPECT_EQ(heap->GetBlockCount(), 2);
    EXPECT_EQ(heap->GetUsedCount(), 0);
    EXPECT_EQ(heap->GetFreeCount(), 256);
}

TEST(PooledHeap, ReusesFreedElementsFirstInFirstOut) {
    Heap heap("fifo", 1, 4, 16);
    void* e0 = heap->Alloc();
    void* e1 = heap->Alloc();
    heap->Free(e0); // A
    heap->Free(e1); // B
    void* n2 = heap->Alloc();
    void* n3 = heap->Alloc();
    // The never-used elements of the block come first, then A, then B.
    EXPECT_EQ(static_cast<char*>(n2) - static_cast<char*>(e0), 2 * 16);
    EXPECT_EQ(static_cast<char*>(n3) - static_cast<char*>(e0), 3 * 16);
    EXPECT_EQ(heap->Alloc(), e0);
    EXPECT_EQ(heap->Alloc(), e1);
    EXPECT_EQ(heap->GetBlockCount(), 1);

    // Freed in the order B, A: handed out again as B, A.
    heap->Free(e1);
    heap->Free(e0);
    EXPECT_EQ(heap->Alloc(), e1);
    EXPECT_EQ(heap->Alloc(), e0);
}

TEST(PooledHeap, ReusedElementKeepsWhatItsLastUserLeft) {
    Heap heap("content", 1, 2, 8);
    char* p = static_cast<char*>(heap->Alloc());
    memcpy(p, "leftover", 8);
    heap->Free(p);
    heap->Alloc(); // the never-used one
    char* again = static_cast<char*>(heap->Alloc());
    ASSERT_EQ(again, p);
    EXPECT_EQ(memcmp(again, "leftover", 8), 0);
}

TEST(PooledHeap, LiveSetHoldsExactlyTheHandedOutElements) {
    Heap heap("live", 1, 8, 16);
    EXPECT_EQ(heap->HasAllocations(), nullptr);
    std::set<void*> expected;
    std::vector<void*> all;
    for (int i = 0; i < 20; ++i) { // crosses into a third block
        all.push_back(heap->Alloc());
        expected.insert(all.back());
    }
    EXPECT_EQ(heap->HasAllocations(), BEFORE_START_POSITION);
    EXPECT_EQ(LiveSet(heap.h), expected);
    for (size_t i = 0; i < all.size(); i += 2) {
        heap->Free(all[i]);
        expected.erase(all[i]);
    }
    EXPECT_EQ(LiveSet(heap.h), expected);
    EXPECT_EQ(heap->GetUsedCount(), 10);
    for (void* p : expected) {
        heap->Free(p);
    }
    EXPECT_EQ(heap->HasAllocations(), nullptr);
    // The set gave its buckets back when it emptied; it makes them again.
    void* p = heap->Alloc();
    EXPECT_EQ(LiveSet(heap.h), std::set<void*>{p});
}

TEST(PooledHeap, MaximumIsRoundedUpToWholeBlocks) {
    Heap heap("max", 1, 128, 16, 130);
    EXPECT_EQ(heap->GetMaxCount(), 256);
    std::vector<void*> all;
    for (int i = 0; i < 256; ++i) {
        all.push_back(heap->Alloc());
        ASSERT_NE(all.back(), nullptr) << i;
    }
    EXPECT_EQ(heap->Alloc(), nullptr);
    EXPECT_EQ(heap->GetBlockCount(), 2);
    EXPECT_EQ(heap->GetUsedCount(), 256);
    heap->Free(all[7]);
    EXPECT_EQ(heap->Alloc(), all[7]);

    Heap unlimited("nolimit", 1, 4, 16, 0);
    EXPECT_EQ(unlimited->GetMaxCount(), 0);
    Heap negative("negative", 1, 4, 16, -5);
    EXPECT_EQ(negative->GetMaxCount(), -5);
    for (int i = 0; i < 9; ++i) {
        EXPECT_NE(negative->Alloc(), nullptr);
    }
}

TEST(PooledHeap, NameIdAndSizes) {
    const std::string seventy(70, 'n');
    Heap longName(seventy.c_str(), 1, 128, 20);
    EXPECT_EQ(std::string(longName->GetName()), std::string(63, 'n'));
    Heap noName(nullptr, 1, 4, 4);
    EXPECT_STREQ(noName->GetName(), "");
    Heap empty("", 1, 4, 4);
    EXPECT_STREQ(empty->GetName(), "");

    INamedHeap* withId = CreateNamedHeap("XMLATTRIB", 7, 2, 16, 40, 0, TRUE, nullptr);
    EXPECT_EQ(withId->GetId(), 7u);
    EXPECT_EQ(withId->GetElementSize(), 40u);
    EXPECT_EQ(withId->GetBlockCount(), 2);
    EXPECT_EQ(withId->GetCapacity(), 32);
    DestroyNamedHeap(withId);

    // Blocks are made lazily when none were asked for, and a zero block size counts as one element.
    Heap lazy("lazy", 0, 0, 8);
    EXPECT_EQ(lazy->GetBlockCount(), 0);
    EXPECT_NE(lazy->Alloc(), nullptr);
    EXPECT_EQ(lazy->GetCapacity(), 1);
}

TEST(PooledHeap, NullsDoNothing) {
    Heap heap("null", 1, 4, 8);
    heap->Free(nullptr);
    EXPECT_EQ(heap->GetUsedCount(), 0);
    EXPECT_EQ(heap->GetFreeCount(), 4);
    DestroyNamedHeap(nullptr);
}

TEST(PooledHeap, DoubleFreeAndForeignPointersAreIgnored) {
    Heap heap("guard", 1, 4, 16);
    Heap other("other", 1, 4, 16);
    void* a = heap->Alloc();
    void* b = heap->Alloc();
    heap->Free(a);
    heap->Free(a); // again: must not enter the free list twice
    char local[16];
    heap->Free(local);                     // not from any heap
    heap->Free(other->Alloc());            // from another heap
    heap->Free(static_cast<char*>(b) + 1); // inside an element, not its start
    EXPECT_EQ(heap->GetUsedCount(), 1);
    EXPECT_EQ(heap->GetFreeCount(), 3);

    // Everything handed out from now on is distinct: a appears once.
    std::set<void*> seen{b};
    for (int i = 0; i < 12; ++i) {
        void* p = heap->Alloc();
        EXPECT_TRUE(seen.insert(p).second) << "handed out twice: " << p;
    }
    EXPECT_EQ(seen.count(a), 1u);
    EXPECT_EQ(seen.count(local), 0u);
}

TEST(PooledHeap, UnpooledHeapAllocatesEachElement) {
    Heap heap("single", 0, 128, 24, 2, FALSE);
    EXPECT_EQ(heap->GetMaxCount(), 2); // no rounding without blocks
    void* a = heap->Alloc();
    void* b = heap->Alloc();
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(heap->Alloc(), nullptr);
    EXPECT_EQ(heap->GetBlockCount(), 0);
    EXPECT_EQ(LiveSet(heap.h), (std::set<void*>{a, b}));
    heap->Free(a);
    heap->Free(a); // reported, ignored
    EXPECT_EQ(heap->GetUsedCount(), 1);
    void* c = heap->Alloc();
    ASSERT_NE(c, nullptr);
    memset(c, 0, 24);
    // b and c are still live at destruction: the heap releases them (the leak check would tell).
}

// Thousands of live elements, pooled and unpooled: the walk lists each once, and
// giving each back as the walk reaches it (a clean-up loop) misses none; foreign and
// double frees stay refused at that size.
TEST(PooledHeap, ManyElementsCanBeGivenBackDuringTheWalk) {
    for (BOOL pooled : {TRUE, FALSE}) {
        Heap heap("many", 1, 128, 32, 0, pooled);
        std::vector<void*> all;
        for (int i = 0; i < 5000; ++i) {
            all.push_back(heap->Alloc());
            ASSERT_NE(all.back(), nullptr);
        }
        heap->Free(all[17]);
        heap->Free(all[17]);                          // again: refused
        heap->Free(static_cast<char*>(all[18]) + 16); // inside an element: refused
        EXPECT_EQ(heap->GetUsedCount(), 4999);
        std::set<void*> seen;
        POSITION pos = heap->HasAllocations();
        while (pos != nullptr) {
            void* p = heap->GetNextAllocation(pos);
            ASSERT_NE(p, nullptr);
            EXPECT_TRUE(seen.insert(p).second) << "listed twice";
            heap->Free(p);
        }
        EXPECT_EQ(seen.size(), 4999u) << (pooled ? "pooled" : "unpooled");
        EXPECT_EQ(seen.count(all[17]), 0u);
        EXPECT_EQ(heap->GetUsedCount(), 0);
        EXPECT_EQ(heap->HasAllocations(), nullptr);
    }
}

// Heaps that share a lock: a thread that holds it (around work on several of them)
// keeps every other thread out of all of them, and uses them itself without waiting.
TEST(PooledHeap, HeapsSharingALockAreGuardedByIt) {
    Heap owner("owner", 1, 4, 16);
    INamedHeap* sharer = CreateNamedHeapSharingLock("sharer", 0, 1, 4, 8, 0, TRUE, owner.h);
    ASSERT_NE(sharer, nullptr);
    CRITICAL_SECTION* lock = GetNamedHeapLock(owner.h);
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(GetNamedHeapLock(sharer), lock);
    EXPECT_EQ(CreateNamedHeapSharingLock("none", 0, 1, 4, 8, 0, TRUE, nullptr), nullptr);
    EXPECT_EQ(GetNamedHeapLock(nullptr), nullptr);

    std::atomic<bool> allocated{false};
    void* fromThread = nullptr;
    std::thread other;
    {
        CAutoLock held(lock);
        void* mine = sharer->Alloc(); // the holder enters again
        ASSERT_NE(mine, nullptr);
        sharer->Free(mine);
        other = std::thread([&] {
            fromThread = sharer->Alloc();
            allocated = true;
        });
        usleep(50 * 1000);
        EXPECT_FALSE(allocated) << "the other thread got into the heap while the shared lock was held";
    }
    other.join();
    EXPECT_TRUE(allocated);
    EXPECT_NE(fromThread, nullptr);
    EXPECT_EQ(sharer->GetUsedCount(), 1);
    sharer->Free(fromThread);
    DestroyNamedHeap(sharer); // before its lock owner
}

TEST(SupportLibrary, MakesTheModuleWideXmlHeapsOnce) {
    EXPECT_FALSE(IsSupportLibraryInitialized());
    EXPECT_EQ(GetModuleXmlNodeHeap(), nullptr);
    SupportLibraryInit();
    SupportLibraryInit();
    ASSERT_TRUE(IsSupportLibraryInitialized());
    INamedHeap* nodes = GetModuleXmlNodeHeap();
    ASSERT_NE(nodes, nullptr);
    EXPECT_STREQ(nodes->GetName(), "XMLNODE");
    EXPECT_STREQ(GetModuleXmlAttribHeap()->GetName(), "XMLATTRIB");
    EXPECT_STREQ(GetModuleXmlSmallStrHeap()->GetName(), "XMLSMALLSTR");
    EXPECT_EQ(GetModuleXmlSmallStrHeap()->GetElementSize(), 16u);
    EXPECT_EQ(nodes->GetCapacity(), 128);
    EXPECT_EQ(nodes->GetMaxCount(), 0);
    EXPECT_EQ(nodes->GetId(), 0u);
    // One lock guards the three, so that a document takes it once for a node and its texts.
    EXPECT_EQ(GetNamedHeapLock(GetModuleXmlAttribHeap()), GetNamedHeapLock(nodes));
    EXPECT_EQ(GetNamedHeapLock(GetModuleXmlSmallStrHeap()), GetNamedHeapLock(nodes));
    {
        CAutoLock lock(&g_csStringTable);
        EXPECT_EQ(g_csStringTable.RecursionCount, 1);
    }
    SupportLibraryShutdown();
    SupportLibraryShutdown();
    EXPECT_EQ(GetModuleXmlNodeHeap(), nullptr);
    EXPECT_EQ(GetModuleXmlAttribHeap(), nullptr);
    EXPECT_EQ(GetModuleXmlSmallStrHeap(), nullptr);
    EXPECT_FALSE(IsSupportLibraryInitialized());
}

} // namespace
