// A first-in first-out list of pointers whose nodes come from block chains
// (AllocPlexBlock) and gives all its node blocks back when it becomes empty; a
// first-in first-out ring of pointers in one growing array; and a hash set of
// pointers. None takes a lock: their owner does.
#pragma once

#include "mfc/position.h"
#include "win/types.h"

#include <cstddef>
#include <cstdint>
#include <new>

class CPlexPtrList {
public:
    explicit CPlexPtrList(UINT nodesPerBlock) : m_nNodesPerBlock(nodesPerBlock < 1 ? 1 : nodesPerBlock) {}
    ~CPlexPtrList() { RemoveAll(); }
    CPlexPtrList(const CPlexPtrList&) = delete;
    CPlexPtrList& operator=(const CPlexPtrList&) = delete;

    // False when no node could be allocated (reported by the block allocator).
    bool AddTail(void* p);
    bool AddHead(void* p);
    // The oldest pointer, removed from the list; null when the list is empty.
    void* RemoveHead();
    void RemoveAll();
    int GetCount() const { return m_nCount; }
    bool IsEmpty() const { return m_nCount == 0; }

private:
    struct Node {
        Node* pNext;
        Node* pPrev;
        void* data;
    };
    Node* NewNode();
    void FreeNode(Node* node);

    UINT m_nNodesPerBlock;
    Node* m_pHead = nullptr;
    Node* m_pTail = nullptr;
    Node* m_pFreeNodes = nullptr;
    void* m_pBlocks = nullptr;
    int m_nCount = 0;
};

// A first-in first-out ring of values in one array that doubles when full and
// keeps its room until RemoveAll.
template <class T> class CFifoRing {
public:
    CFifoRing() = default;
    ~CFifoRing() { RemoveAll(); }
    CFifoRing(const CFifoRing&) = delete;
    CFifoRing& operator=(const CFifoRing&) = delete;

    // Makes room for `count` values in all; false when it can't be allocated.
    bool Reserve(size_t count) {
        if (count <= m_nSize) {
            return true;
        }
        size_t size = m_nSize < 16 ? 16 : m_nSize;
        while (size < count) {
            size *= 2;
        }
        T* slots = new (std::nothrow) T[size];
        if (slots == nullptr) {
            return false;
        }
        for (size_t i = 0; i < m_nCount; ++i) {
            slots[i] = m_pSlots[(m_nHead + i) & (m_nSize - 1)];
        }
        delete[] m_pSlots;
        m_pSlots = slots;
        m_nSize = size;
        m_nHead = 0;
        return true;
    }
    // False when the ring is full and can't grow.
    bool AddTail(T v) {
        if (m_nCount == m_nSize && !Reserve(m_nSize * 2)) {
            return false;
        }
        m_pSlots[(m_nHead + m_nCount) & (m_nSize - 1)] = v;
        ++m_nCount;
        return true;
    }
    bool AddHead(T v) {
        if (m_nCount == m_nSize && !Reserve(m_nSize * 2)) {
            return false;
        }
        m_nHead = (m_nHead + m_nSize - 1) & (m_nSize - 1);
        m_pSlots[m_nHead] = v;
        ++m_nCount;
        return true;
    }
    // The oldest value, removed from the ring (the ring must not be empty).
    T RemoveHead() {
        T v = m_pSlots[m_nHead];
        m_nHead = (m_nHead + 1) & (m_nSize - 1);
        --m_nCount;
        return v;
    }
    void RemoveAll() {
        delete[] m_pSlots;
        m_pSlots = nullptr;
        m_nSize = m_nHead = m_nCount = 0;
    }
    int GetCount() const { return static_cast<int>(m_nCount); }
    bool IsEmpty() const { return m_nCount == 0; }

private:
    T* m_pSlots = nullptr;
    size_t m_nSize = 0; // a power of two, or 0
    size_t m_nHead = 0;
    size_t m_nCount = 0;
};

// An open-addressing hash set of pointers: each look-up, insertion and removal
// takes constant time whatever the count, as the slot table is rebuilt (doubled when
// the pointers fill half of it) once pointers and removed marks fill half. The table starts at kBuckets
// slots; it keeps its size when the set empties (as the heaps that use it keep their blocks) and is given
// back by RemoveAll.
class CPlexPtrSet {
public:
    enum { kBuckets = 1024 };

    CPlexPtrSet() = default;
    ~CPlexPtrSet() { RemoveAll(); }
    CPlexPtrSet(const CPlexPtrSet&) = delete;
    CPlexPtrSet& operator=(const CPlexPtrSet&) = delete;

    // Makes the slot table if there is none; false (reported as "m_pHashTable!=NULL")
    // when it can't be allocated.
    bool InitBuckets();
    // False when the pointer can't be stored (no table, or no room to grow); a
    // pointer already in the set stays in once. Null is never stored.
    bool Insert(void* p);
    bool Contains(const void* p) const;
    bool Remove(const void* p);
    // Empties the set and gives back its table.
    void RemoveAll();
    int GetCount() const { return m_nCount; }
    bool HasBuckets() const { return m_pHashTable != nullptr; }

    // BEFORE_START_POSITION when the set holds something, else null.
    POSITION GetStartPosition() const { return m_nCount > 0 ? BEFORE_START_POSITION : nullptr; }
    // The element at pos (in slot order), moving pos on; null at the end.
    void* GetNext(POSITION& pos) const;

private:
    size_t SlotOf(const void* p) const {
        // Fibonacci hashing of the address without its alignment bits.
        const uint64_t h =
            (static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p)) >> 4) * 0x9E3779B97F4A7C15ull;
        return static_cast<size_t>(h >> (64 - m_nShift));
    }
    // A removed pointer leaves this mark in its slot, so that removing elements while
    // walking the set (GetNext) never moves the others.
    static void* Removed() { return reinterpret_cast<void*>(uintptr_t(1)); }
    // The slot that holds p, or -1 and in *pFree the first removed or empty slot of its run.
    long long Probe(const void* p, size_t* pFree) const;
    // Builds the table again at `slots` slots, without the removed marks.
    bool Rebuild(size_t slots);
    // The first occupied slot at or after `slot`, or m_nSlots.
    size_t NextUsed(size_t slot) const;

    void** m_pHashTable = nullptr;
    size_t m_nSlots = 0;
    int m_nShift = 0;
    int m_nCount = 0;
    size_t m_nRemoved = 0; // slots holding the removed mark
};
