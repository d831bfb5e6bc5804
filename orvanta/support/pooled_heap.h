// Named heaps of fixed-size elements. A pooled heap hands out elements from blocks
// allocated in advance, reuses freed elements first-in first-out before it grows by
// another whole block, and gives its memory back only when it is destroyed. Each heap
// guards its operations with its own critical section.
#pragma once

#include "mfc/position.h"
#include "orvanta/support/auto_lock.h"
#include "orvanta/support/plex_ptr_collections.h"
#include "orvanta/support/pool_live_map.h"
#include "win/sync.h"
#include "win/types.h"

#include <cstdint>
#include <vector>

class INamedHeap {
public:
    virtual const char* GetName() = 0;
    virtual DWORD GetId() = 0;
    // An element of the element size (uninitialised), or null at the maximum or when
    // no block can be allocated.
    virtual void* Alloc() = 0;
    // Gives an element back; null does nothing. A pointer this heap did not hand out,
    // or one already given back, is reported ("IsLive(pElement)") and ignored.
    virtual void Free(void* pElement) = 0;
    virtual int GetBlockCount() = 0;
    virtual UINT GetElementSize() = 0;
    // Blocks times elements per block.
    virtual int GetCapacity() = 0;
    // Elements handed out and not yet given back.
    virtual int GetUsedCount() = 0;
    // Elements waiting in the free list.
    virtual int GetFreeCount() = 0;
    // The maximum, rounded up to whole blocks; 0 or less: no limit.
    virtual int GetMaxCount() = 0;
    // BEFORE_START_POSITION when elements are handed out, else null.
    virtual POSITION HasAllocations() = 0;
    // Returns the live element at `pos` and moves `pos` on (null after the last one).
    // Start with the result of HasAllocations.
    virtual void* GetNextAllocation(POSITION& pos) = 0;
    // Gives back `count` elements in their order under one taking of the lock, each as
    // Free does (null skipped, a foreign or freed pointer reported and ignored).
    virtual void FreeMany(void* const* elements, int count) = 0;
    // Gives back `count` elements as FreeMany does, but queues them for reuse in the
    // heap's element order (its blocks in the order they were made, each in address
    // order) instead of theirs, so that what is allocated next lies together. For
    // releasing many elements at once.
    virtual void FreeManyInElementOrder(void* const* elements, int count) = 0;

protected:
    ~INamedHeap() = default;
};

class CPoolHeap : public INamedHeap {
public:
    // `lockOwner`, when given, is a heap whose lock this one takes instead of its own, so
    // that one taking of it covers work on both (it must outlive this heap).
    CPoolHeap(const char* name, DWORD id, int initialBlocks, UINT elementsPerBlock, UINT elementSize,
              int maximum, BOOL pooled, CPoolHeap* lockOwner = nullptr);
    virtual ~CPoolHeap();

    CPoolHeap(const CPoolHeap&) = delete;
    CPoolHeap& operator=(const CPoolHeap&) = delete;

    const char* GetName() override;
    DWORD GetId() override;
    void* Alloc() override;
    void Free(void* pElement) override;
    int GetBlockCount() override;
    UINT GetElementSize() override;
    int GetCapacity() override;
    int GetUsedCount() override;
    int GetFreeCount() override;
    int GetMaxCount() override;
    POSITION HasAllocations() override;
    void* GetNextAllocation(POSITION& pos) override;
    void FreeMany(void* const* elements, int count) override;
    void FreeManyInElementOrder(void* const* elements, int count) override;

    // The section that guards this heap (its own, or its lock owner's). Held by a caller,
    // the heap's operations enter it again without waiting.
    CRITICAL_SECTION* GetLock() { return m_pLock; }

private:
    // Free without taking the lock: the caller holds it.
    void FreeLocked(void* pElement);
    // A pooled element's index, taken out of the live set and counted (not yet queued);
    // -1 with the report for a pointer this heap did not hand out or that is free.
    long long TakeBackLocked(void* pElement);
    void* NewBlock();
    bool AddBlockElements(void* block);

    CRITICAL_SECTION m_lock;
    CRITICAL_SECTION* m_pLock; // m_lock, or the lock owner's
    char m_szName[64];
    DWORD m_nId;
    UINT m_nElementsPerBlock;
    UINT m_nElementSize;
    int m_nMaximum;
    BOOL m_bPooled;
    LONG m_nLive;
    CPlexPtrList m_blocks;
    CFifoRing<long long> m_freeList; // indices of the free elements (CPoolLiveMap)
    CPoolLiveMap m_blockMap;         // pooled: the blocks and the live bit of each element
    CPlexPtrSet m_liveSet;           // unpooled: the elements handed out
    // FreeManyInElementOrder: a bit per element given back and not yet queued.
    std::vector<uint64_t> m_releasing;
};

// Makes a heap; null when the heap object can't be allocated. The quota object is not
// used. Elements per block and the element size are taken as at least 1.
INamedHeap* CreateNamedHeap(const char* name, DWORD id, int initialBlocks, UINT elementsPerBlock,
                            UINT elementSize, int maximum, BOOL pooled, void* quota);
// A heap as CreateNamedHeap makes it that is guarded by the lock of `lockOwner` (a heap
// made by CreateNamedHeap, destroyed after this one), so that a caller working on
// several heaps of one kind of record takes one lock for all of them; null when
// lockOwner is not such a heap or the object can't be allocated.
INamedHeap* CreateNamedHeapSharingLock(const char* name, DWORD id, int initialBlocks, UINT elementsPerBlock,
                                       UINT elementSize, int maximum, BOOL pooled, INamedHeap* lockOwner);
// The section that guards a heap made by CreateNamedHeap or CreateNamedHeapSharingLock,
// else null.
CRITICAL_SECTION* GetNamedHeapLock(INamedHeap* heap);
// Destroys a heap made by CreateNamedHeap, with its blocks; null does nothing.
void DestroyNamedHeap(INamedHeap* heap);
