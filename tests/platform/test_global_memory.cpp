// Conformance of the global memory blocks behind the memory streams.
#include "win/errors.h"
#include "win/global_memory.h"

#include <gtest/gtest.h>

#include <cstring>

// Checks allocation, locking, resizing and freeing of global blocks, fixed ones whose handle is
// the data address and moveable ones whose handle is separate. The live block count is shared by
// the tests, so each block must be freed or the exact counts here and in later tests fail.
TEST(GlobalMemory, FixedBlockIsItsOwnAddressAndZeroInitialised) {
    HGLOBAL h = GlobalAlloc(GPTR, 8);
    ASSERT_NE(nullptr, h);
    EXPECT_EQ(h, GlobalLock(h));
    EXPECT_EQ(8u, GlobalSize(h));
    const BYTE zeros[8] = {};
    EXPECT_EQ(0, std::memcmp(h, zeros, 8));
    EXPECT_EQ(h, GlobalHandle(h));
    EXPECT_EQ(1u, globalmem::LiveBlocks());
    EXPECT_EQ(nullptr, GlobalFree(h));
    EXPECT_EQ(0u, globalmem::LiveBlocks());
}

TEST(GlobalMemory, MoveableBlockCountsLocksAndKeepsItsHandleWhenResized) {
    HGLOBAL h = GlobalAlloc(GHND, 2);
    auto* p = static_cast<char*>(GlobalLock(h));
    ASSERT_NE(nullptr, p);
    EXPECT_NE(static_cast<void*>(p), h);
    p[0] = 'a';
    p[1] = 'b';
    GlobalLock(h);
    EXPECT_TRUE(GlobalUnlock(h)); // one lock left
    // The count reaches zero, which also returns FALSE; ERROR_SUCCESS as the last error tells this
    // apart from a failed call.
    EXPECT_FALSE(GlobalUnlock(h));
    EXPECT_EQ(static_cast<DWORD>(ERROR_SUCCESS), GetLastError());
    EXPECT_EQ(h, GlobalReAlloc(h, 4, GMEM_ZEROINIT));
    // Locked again because resizing may move the data while the handle stays the same. The two
    // added bytes must be zero.
    p = static_cast<char*>(GlobalLock(h));
    EXPECT_EQ(0, std::memcmp(p, "ab\0\0", 4));
    GlobalUnlock(h);
    EXPECT_EQ(nullptr, GlobalFree(h));
}

TEST(GlobalMemory, FixedBlockGrowsOnlyWhenAllowedToMove) {
    HGLOBAL h = GlobalAlloc(GMEM_FIXED, 2);
    EXPECT_EQ(nullptr, GlobalReAlloc(h, 10, 0));
    EXPECT_EQ(h, GlobalReAlloc(h, 1, 0)); // shrinking stays in place
    EXPECT_EQ(1u, GlobalSize(h));
    // GMEM_MOVEABLE lets the block change its address, so from here on only the returned handle
    // may be used.
    HGLOBAL moved = GlobalReAlloc(h, 10, GMEM_MOVEABLE);
    ASSERT_NE(nullptr, moved);
    EXPECT_EQ(10u, GlobalSize(moved));
    EXPECT_EQ(nullptr, GlobalFree(moved));
    EXPECT_EQ(0u, globalmem::LiveBlocks());
}

TEST(GlobalMemory, UnknownHandlesFail) {
    int local = 0;
    EXPECT_EQ(0u, GlobalSize(&local));
    EXPECT_EQ(static_cast<DWORD>(ERROR_INVALID_HANDLE), GetLastError());
    EXPECT_EQ(nullptr, GlobalLock(&local));
    // GlobalFree hands the handle back on failure and returns null on success, so freeing null
    // counts as success.
    EXPECT_EQ(static_cast<HGLOBAL>(&local), GlobalFree(&local));
    EXPECT_EQ(nullptr, GlobalFree(nullptr));
}
