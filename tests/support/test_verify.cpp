// The verification reporter, the debug trace and the scoped lock.
#include "orvanta/support/auto_lock.h"
#include "orvanta/support/plex_block.h"
#include "orvanta/support/pooled_heap.h"
#include "orvanta/support/verify.h"
#include "win/debug_output.h"
#include "win/sync.h"

#include <gtest/gtest.h>

#include <vector>

#include <cstdio>
#include <string>

namespace {

class VerifyTest : public ::testing::Test {
protected:
    void SetUp() override { debugsink::Clear(); }
    void TearDown() override { debugsink::Clear(); }
    static std::string ThreadIdHex() {
        char id[16];
        snprintf(id, sizeof id, "%04X", static_cast<unsigned>(GetCurrentThreadId()));
        return id;
    }
};

TEST_F(VerifyTest, ReportShowsTheBoxAndWritesTheTraceLine) {
    ReportVerifyFailure("", 0, "pBlock!=NULL");
    ASSERT_EQ(debugsink::VerifyBoxes().Count(), 1u);
    const auto& box = debugsink::VerifyBoxes().Last();
    EXPECT_EQ(box.text, "FILE: LINE:0 EXCEPTION: pBlock!=NULL");
    EXPECT_EQ(box.caption, "CLIBVERIFY");
    EXPECT_EQ(box.type, (UINT)(MB_OK | MB_ICONEXCLAMATION));
    ASSERT_EQ(debugsink::Output().Count(), 1u);
    EXPECT_EQ(debugsink::Output().Last(),
              "THREADID[" + ThreadIdHex() + "]CLIBVERIFY: \tFILE: LINE:0 EXCEPTION: pBlock!=NULL\n");
}

TEST_F(VerifyTest, ReportLineFormats) {
    struct Case {
        const char* file;
        int line;
        const char* condition;
        const char* text;
    };
    const Case cases[] = {
        {"xml.cpp", 42, "pNode", "FILE:xml.cpp LINE:42 EXCEPTION: pNode"},
        {nullptr, -1, nullptr, "FILE: LINE:-1 EXCEPTION: "},
        {"", 0, "m_pHashTable!=NULL", "FILE: LINE:0 EXCEPTION: m_pHashTable!=NULL"},
    };
    for (const auto& c : cases) {
        debugsink::Clear();
        ReportVerifyFailure(c.file, c.line, c.condition);
        ASSERT_EQ(debugsink::VerifyBoxes().Count(), 1u);
        EXPECT_EQ(debugsink::VerifyBoxes().Last().text, c.text);
        EXPECT_EQ(debugsink::Output().Last(),
                  "THREADID[" + ThreadIdHex() + "]CLIBVERIFY: \t" + c.text + "\n");
    }
}

TEST_F(VerifyTest, ReportCutsAnOverlongConditionTo1023Bytes) {
    const std::string condition(3000, 'c');
    ReportVerifyFailure("", 0, condition.c_str());
    const std::string& text = debugsink::VerifyBoxes().Last().text;
    EXPECT_EQ(text.size(), 1023u);
    EXPECT_EQ(text.substr(0, 24), "FILE: LINE:0 EXCEPTION: ");
    // The trace line is itself bounded: 1023 bytes, so the line end is cut off too.
    EXPECT_EQ(debugsink::Output().Last().size(), 1023u);
}

TEST_F(VerifyTest, DebugTraceFormatsAndCutsTo1023Bytes) {
    DebugTrace("%s=%d\n", "count", 3);
    ASSERT_EQ(debugsink::Output().Count(), 1u);
    EXPECT_EQ(debugsink::Output().Last(), "count=3\n");

    const std::string longText(2000, 'x');
    DebugTrace("%s", longText.c_str());
    EXPECT_EQ(debugsink::Output().Last(), longText.substr(0, 1023));
    EXPECT_TRUE(debugsink::VerifyBoxes().IsEmpty()); // a trace line is no report
}

TEST_F(VerifyTest, AutoLockEntersAndLeavesItsSection) {
    CRITICAL_SECTION cs;
    InitializeCriticalSection(&cs);
    {
        CAutoLock outer(&cs);
        EXPECT_EQ(cs.OwningThread, GetCurrentThreadId());
        EXPECT_EQ(cs.RecursionCount, 1);
        {
            CAutoLock inner(&cs); // recursive, as on Windows
            EXPECT_EQ(cs.RecursionCount, 2);
        }
        EXPECT_EQ(cs.RecursionCount, 1);
    }
    EXPECT_EQ(cs.RecursionCount, 0);
    DeleteCriticalSection(&cs);
    EXPECT_TRUE(debugsink::VerifyBoxes().IsEmpty());
}

TEST_F(VerifyTest, AutoLockWithNullTakesNoLockAndALowAddressIsReported) {
    { CAutoLock none(nullptr); }
    EXPECT_TRUE(debugsink::VerifyBoxes().IsEmpty());
    {
        CAutoLock bogus(reinterpret_cast<CRITICAL_SECTION*>(static_cast<uintptr_t>(0x1234)));
    } // neither entered nor left: touching that address would crash
    ASSERT_EQ(debugsink::VerifyBoxes().Count(), 1u);
    EXPECT_EQ(debugsink::VerifyBoxes().Last().text, "FILE: LINE:0 EXCEPTION: HIWORD(m_pLock)!=0");
}

TEST_F(VerifyTest, HeapReportsADoubleFreeAndAForeignPointer) {
    INamedHeap* heap = CreateNamedHeap("XMLSMALLSTR", 0, 1, 4, 16, 0, TRUE, nullptr);
    void* p = heap->Alloc();
    heap->Free(p);
    EXPECT_TRUE(debugsink::VerifyBoxes().IsEmpty());
    heap->Free(p);
    int local = 0;
    heap->Free(&local);
    ASSERT_EQ(debugsink::VerifyBoxes().Count(), 2u);
    EXPECT_EQ(debugsink::VerifyBoxes().Records()[0].text, "FILE: LINE:0 EXCEPTION: IsLive(pElement)");
    EXPECT_EQ(debugsink::VerifyBoxes().Records()[1].caption, "CLIBVERIFY");
    EXPECT_EQ(heap->GetFreeCount(), 4);
    DestroyNamedHeap(heap);
}

// A batch given back at once: the same reports as one Free each, nulls skipped, and
// the elements reused in the batch's order.
TEST_F(VerifyTest, HeapBatchFreeReportsLikeSingleFreesAndKeepsTheOrder) {
    INamedHeap* heap = CreateNamedHeap("XMLSMALLSTR", 0, 1, 4, 16, 0, TRUE, nullptr);
    void* a = heap->Alloc();
    void* b = heap->Alloc();
    void* c = heap->Alloc();
    void* d = heap->Alloc();
    int local = 0;
    void* batch[] = {c, nullptr, a, c, &local, static_cast<char*>(d) + 1};
    heap->FreeMany(batch, 6);
    ASSERT_EQ(debugsink::VerifyBoxes().Count(), 3u); // c again, the local, inside d
    for (const auto& box : debugsink::VerifyBoxes().Records()) {
        EXPECT_EQ(box.text, "FILE: LINE:0 EXCEPTION: IsLive(pElement)");
    }
    EXPECT_EQ(heap->GetUsedCount(), 2);
    EXPECT_EQ(heap->GetFreeCount(), 2);
    EXPECT_EQ(heap->Alloc(), c);
    EXPECT_EQ(heap->Alloc(), a);
    heap->FreeMany(nullptr, 3);
    heap->FreeMany(batch, 0);
    EXPECT_EQ(debugsink::VerifyBoxes().Count(), 3u);
    void* rest[] = {a, b, c, d};
    heap->FreeMany(rest, 4);
    EXPECT_EQ(heap->GetUsedCount(), 0);
    DestroyNamedHeap(heap);
}

// A batch given back in element order: the same reports and counts as FreeMany, but
// the elements are reused in block order, by address within a block, whatever the
// batch's order; a pooled heap of several blocks and an unpooled one.
TEST_F(VerifyTest, HeapBatchFreeInElementOrderReportsLikeFreeManyAndReusesByAddress) {
    INamedHeap* heap = CreateNamedHeap("XMLNODE", 0, 1, 3, 24, 0, TRUE, nullptr);
    std::vector<void*> e;
    for (int i = 0; i < 6; ++i) {
        e.push_back(heap->Alloc()); // two blocks of three
    }
    ASSERT_EQ(heap->GetBlockCount(), 2);
    int local = 0;
    void* batch[] = {e[4], e[1], nullptr, e[5], e[1], &local, static_cast<char*>(e[0]) + 1, e[3]};
    heap->FreeManyInElementOrder(batch, 8);
    ASSERT_EQ(debugsink::VerifyBoxes().Count(), 3u); // e[1] again, the local, inside e[0]
    for (const auto& box : debugsink::VerifyBoxes().Records()) {
        EXPECT_EQ(box.text, "FILE: LINE:0 EXCEPTION: IsLive(pElement)");
    }
    EXPECT_EQ(heap->GetUsedCount(), 2);
    EXPECT_EQ(heap->GetFreeCount(), 4);
    // Freed before them all: nothing. Then the block made first, then the second.
    EXPECT_EQ(heap->Alloc(), e[1]);
    EXPECT_EQ(heap->Alloc(), e[3]);
    EXPECT_EQ(heap->Alloc(), e[4]);
    EXPECT_EQ(heap->Alloc(), e[5]);
    EXPECT_EQ(heap->GetBlockCount(), 2);
    // An element freed one by one earlier still comes first.
    heap->Free(e[2]);
    void* rest[] = {e[5], e[0]};
    heap->FreeManyInElementOrder(rest, 2);
    EXPECT_EQ(heap->Alloc(), e[2]);
    EXPECT_EQ(heap->Alloc(), e[0]);
    EXPECT_EQ(heap->Alloc(), e[5]);
    heap->FreeManyInElementOrder(nullptr, 3);
    heap->FreeManyInElementOrder(batch, 0);
    EXPECT_EQ(debugsink::VerifyBoxes().Count(), 3u);
    DestroyNamedHeap(heap);

    INamedHeap* unpooled = CreateNamedHeap("XMLATTRIB", 0, 0, 4, 16, 0, FALSE, nullptr);
    void* u[] = {unpooled->Alloc(), unpooled->Alloc()};
    void* twice[] = {u[1], u[0], u[1]};
    unpooled->FreeManyInElementOrder(twice, 3);
    EXPECT_EQ(debugsink::VerifyBoxes().Count(), 4u);
    EXPECT_EQ(unpooled->GetUsedCount(), 0);
    DestroyNamedHeap(unpooled);
}

TEST_F(VerifyTest, PlexBlocksChainAtTheHeadAndFreeAsAWhole) {
    void* head = nullptr;
    void* first = AllocPlexBlock(&head, 10, 6); // six-byte elements take eight bytes each
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(head, first);
    EXPECT_EQ(*static_cast<void**>(first), nullptr);
    void* second = AllocPlexBlock(&head, 2, 16);
    EXPECT_EQ(head, second);
    EXPECT_EQ(*static_cast<void**>(second), first);
    char* data = static_cast<char*>(PlexBlockData(first));
    for (int i = 0; i < 80; ++i) {
        data[i] = 'd'; // the whole rounded space is there (the sanitizer run checks)
    }
    FreePlexChain(head);
    FreePlexChain(nullptr);

#if !defined(__SANITIZE_ADDRESS__) // the sanitizer's allocator stops the program instead of failing
    // A block too large to exist is reported and leaves the chain as it was.
    void* chain = nullptr;
    EXPECT_EQ(AllocPlexBlock(&chain, 0xFFFFFFFFu, 0xFFFFFFF0u), nullptr);
    EXPECT_EQ(chain, nullptr);
    ASSERT_EQ(debugsink::VerifyBoxes().Count(), 1u);
    EXPECT_EQ(debugsink::VerifyBoxes().Last().text, "FILE: LINE:0 EXCEPTION: pBucket != NULL");
#endif
}

} // namespace
