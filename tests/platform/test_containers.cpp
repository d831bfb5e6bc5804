// The MFC collections: CArray's growth rule and editing, the typed arrays, the maps.
#include "mfc/afx.h"

#include "fixture/printers.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace {

// One row is two SetSize calls on a fresh array: initialSize with growBy, then newSize.
// expectedAlloc is the capacity afterwards, not the element count.
struct GrowthCase {
    INT_PTR initialSize;
    INT_PTR growBy; // -1: none set
    INT_PTR newSize;
    INT_PTR expectedAlloc;
};

// The default step is an eighth of the size before growth, held between 4 and 1024. From 100 it is
// 12, giving 112; from 10000 it would be 1250, so the cap gives 11024; from 8192 it is exactly
// 1024.
TEST(CArrayGrowth, AnEighthAtLeastFourAtMost1024UnlessAStepIsSet) {
    const GrowthCase cases[] = {
        {100, -1, 101, 112},                        // an eighth of 100
        {20, -1, 21, 24},                           // an eighth of 20 is 2: at least 4
        {10000, -1, 10001, 11024},                  // at most 1024
        {8192, -1, 8193, 9216},    {10, 3, 11, 13}, // the step set with SetSize
        {10, 0, 11, 14},                            // a step of 0 means the default rule
        {10, -1, 50, 50},                           // beyond one step: exactly what is asked
        {100, -1, 100, 100},                        // no growth needed
    };
    for (const auto& c : cases) {
        CArray<int, int> a;
        a.SetSize(c.initialSize, c.growBy);
        // A first allocation is exact when the step is smaller than the size: 10 with a step of 3
        // allocates 10, not 13.
        EXPECT_EQ(a.GetAllocSize(), c.initialSize);
        // growBy is omitted here, so the step given in the first call has to persist: 10 + 3 = 13.
        a.SetSize(c.newSize);
        EXPECT_EQ(a.GetSize(), c.newSize);
        EXPECT_EQ(a.GetAllocSize(), c.expectedAlloc)
            << c.initialSize << " grow " << c.growBy << " to " << c.newSize;
    }
}

TEST(CArrayGrowth, AddingOneByOneAndTheFirstAllocation) {
    CArray<int, int> a;
    // The first Add allocates exactly one slot. After that an eighth of 1, 5 or 9 is below the
    // minimum, so each full array gains 4: 1, 5, 9, 13.
    const INT_PTR expected[] = {1, 5, 5, 5, 5, 9, 9, 9, 9, 13};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(a.Add(i * 10), i);
        EXPECT_EQ(a.GetAllocSize(), expected[i]) << "after " << i + 1 << " elements";
    }
    // The storage moves only when the allocation is full.
    const int* data = a.GetData();
    // Ten elements sit in 13 slots, so these three Adds fill the allocation without moving it.
    a.Add(100);
    a.Add(101);
    a.Add(102);
    EXPECT_EQ(a.GetData(), data);
    a.Add(103);
    // The fourteenth element forces a reallocation, but the allocator may hand back the same
    // address. The test therefore checks the values, old and new, rather than a changed pointer.
    EXPECT_NE(a.GetData(), nullptr);
    EXPECT_EQ(a[13], 103);
    EXPECT_EQ(a[9], 90);

    CArray<int, int> stepped;
    // The first allocation is the larger of size and step, so 5 elements with a step of 10 get 10
    // slots.
    stepped.SetSize(5, 10);
    EXPECT_EQ(stepped.GetAllocSize(), 10);
    stepped.RemoveAll();
    EXPECT_EQ(stepped.GetAllocSize(), 0);
    stepped.Add(1);
    EXPECT_EQ(stepped.GetAllocSize(), 10); // the step survives RemoveAll
    stepped.FreeExtra();
    EXPECT_EQ(stepped.GetAllocSize(), 1);
    EXPECT_EQ(stepped[0], 1);
}

TEST(CArrayEdit, InsertRemoveAndNewElementsAreZero) {
    CArray<int, int> a;
    a.SetSize(3);
    EXPECT_EQ(a[0], 0);
    EXPECT_EQ(a[2], 0);
    a.SetAt(0, 1);
    a.SetAt(1, 2);
    a.SetAt(2, 3);
    a.InsertAt(1, 9, 2); // 1 9 9 2 3
    ASSERT_EQ(a.GetSize(), 5);
    EXPECT_EQ(a[1], 9);
    EXPECT_EQ(a[2], 9);
    EXPECT_EQ(a[3], 2);
    a.RemoveAt(0, 3); // 2 3
    ASSERT_EQ(a.GetSize(), 2);
    EXPECT_EQ(a[0], 2);
    EXPECT_EQ(a.GetUpperBound(), 1);
    // The range 1 to 5 runs past the two elements, and the whole call is refused rather than cut
    // down to removing index 1.
    a.RemoveAt(1, 5); // out of range: nothing changes
    EXPECT_EQ(a.GetSize(), 2);
    // Inserting at 6 into two elements makes the size 7, with indexes 2 to 5 filled with zero.
    a.InsertAt(6, 7); // past the end: grows, the gap is zero
    ASSERT_EQ(a.GetSize(), 7);
    EXPECT_EQ(a[4], 0);
    EXPECT_EQ(a[6], 7);
    a.SetAtGrow(9, 5);
    EXPECT_EQ(a.GetSize(), 10);
    EXPECT_EQ(a.GetAt(9), 5);
    a.ElementAt(9) = 6;
    EXPECT_EQ(a[9], 6);
    EXPECT_THROW(a.GetAt(10), std::out_of_range);
    EXPECT_THROW(a[-1], std::out_of_range);

    CArray<int, int> b;
    b.Add(100);
    // Append returns the index of the first element it added, which is the old size, 1.
    EXPECT_EQ(b.Append(a), 1);
    EXPECT_EQ(b.GetSize(), 11);
    EXPECT_EQ(b[1], 2);
    b.Copy(a);
    EXPECT_EQ(b.GetSize(), 10);
    // This overload inserts a whole array: the ten elements of a go in front, so the former b[0]
    // is now b[10].
    b.InsertAt(0, &a);
    EXPECT_EQ(b.GetSize(), 20);
    EXPECT_EQ(b[10], 2);
}

TEST(CArrayEdit, AddingAnElementOfTheArrayItself) {
    CStringArray a;
    a.Add("first");
    for (int i = 0; i < 20; ++i) {
        a.Add(a[0]); // the argument lives in the storage that grows
    }
    EXPECT_EQ(a.GetSize(), 21);
    EXPECT_EQ(a[20], "first");
    // The argument lies in the part that shifts up by one, so its value must be taken before the
    // move.
    a.InsertAt(0, a[20]);
    EXPECT_EQ(a[0], "first");
}

TEST(TypedArrays, HoldTheirElementTypes) {
    CStringArray strings;
    strings.Add("提示");
    strings.Add(CString("b"));
    strings.SetAtGrow(3, "d");
    EXPECT_EQ(strings.GetCount(), 4);
    EXPECT_TRUE(strings[2].IsEmpty());
    EXPECT_EQ(strings[0], "提示");
    strings.RemoveAt(0);
    EXPECT_EQ(strings[0], "b");

    CUIntArray ids;
    ids.Add(6131u);
    ids.Add(6140u);
    EXPECT_EQ(ids[1], 6140u);
    CPtrArray ptrs;
    int x = 0;
    ptrs.Add(&x);
    ptrs.Add(nullptr);
    EXPECT_EQ(ptrs[0], &x);
    CDWordArray dwords;
    dwords.SetSize(2);
    EXPECT_EQ(dwords[1], 0u);
    CByteArray bytes;
    bytes.Add(0xFF);
    EXPECT_EQ(bytes[0], 0xFF);
    CWordArray words;
    words.Add(7);
    EXPECT_EQ(words.GetUpperBound(), 0);
}

TEST(CMapStringToString, LookupSetRemoveAndIterate) {
    CMapStringToString m;
    EXPECT_TRUE(m.IsEmpty());
    m.SetAt("b", "2");
    m.SetAt("a", "1");
    m["提示"] = "x";
    m.SetAt("b", "two"); // replaces
    EXPECT_EQ(m.GetCount(), 3);

    CString v;
    EXPECT_TRUE(m.Lookup("b", v));
    EXPECT_EQ(v, "two");
    EXPECT_FALSE(m.Lookup("B", v)); // keys are case-sensitive
    EXPECT_EQ(v, "two");
    EXPECT_TRUE(m.Lookup("提示", v));
    EXPECT_EQ(v, "x");
    EXPECT_TRUE(m["new"].IsEmpty()); // operator[] adds an empty value
    // The count is 4, not 5: the failed Lookup of "B" added nothing, while operator[] did add
    // "new".
    EXPECT_EQ(m.GetCount(), 4);

    // The map promises no iteration order, so a set checks that no key is visited twice.
    std::set<std::string> seen;
    POSITION pos = m.GetStartPosition();
    while (pos != nullptr) {
        CString key, value;
        // GetNextAssoc moves pos past the entry it returns, so removing that entry below does not
        // disturb the next step.
        m.GetNextAssoc(pos, key, value);
        EXPECT_TRUE(seen.insert(key.GetString()).second);
        if (key == "a") {
            EXPECT_TRUE(m.RemoveKey(key)); // removing the current entry keeps pos valid
        }
    }
    EXPECT_EQ(seen.size(), 4u);
    EXPECT_EQ(m.GetCount(), 3);
    EXPECT_FALSE(m.RemoveKey("a"));
    m.RemoveAll();
    EXPECT_EQ(m.GetCount(), 0);
    EXPECT_EQ(m.GetStartPosition(), nullptr);
}

TEST(CMapStringToPtr, StoresPointers) {
    CMapStringToPtr m;
    int a = 1, b = 2;
    m.SetAt("a", &a);
    m["b"] = &b;
    void* p = nullptr;
    EXPECT_TRUE(m.Lookup("a", p));
    EXPECT_EQ(p, &a);
    EXPECT_FALSE(m.Lookup("c", p));
    EXPECT_TRUE(m.RemoveKey("a"));
    POSITION pos = m.GetStartPosition();
    CString key;
    m.GetNextAssoc(pos, key, p);
    EXPECT_EQ(key, "b");
    EXPECT_EQ(p, &b);
    EXPECT_EQ(pos, nullptr);
}

TEST(CMapWordToPtr, StoresPointersByWord) {
    CMapWordToPtr m;
    int a = 1;
    m.SetAt(6262, &a);
    // A null value is still an entry, so callers must test the result of Lookup and not the
    // pointer it delivers.
    m[7] = nullptr;
    void* p = nullptr;
    EXPECT_TRUE(m.Lookup(6262, p));
    EXPECT_EQ(p, &a);
    EXPECT_TRUE(m.Lookup(7, p));
    EXPECT_EQ(p, nullptr);
    EXPECT_FALSE(m.Lookup(8, p));
    int visited = 0;
    for (POSITION pos = m.GetStartPosition(); pos != nullptr;) {
        WORD key = 0;
        m.GetNextAssoc(pos, key, p);
        EXPECT_TRUE(key == 6262 || key == 7);
        ++visited;
    }
    EXPECT_EQ(visited, 2);
}

} // namespace
