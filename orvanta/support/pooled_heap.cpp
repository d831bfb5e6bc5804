/*
 * Hands out fixed-size elements and takes them back, cut from larger blocks when pooled, or by one
 * malloc each when not. A pooled element is known by its index: m_freeList queues the free ones,
 * while m_blockMap turns indices into addresses and keeps the live bits. Alloc takes the head of
 * the queue and adds a block only when the queue is empty; giving back clears the live bit in
 * TakeBackLocked, then queues the index. Unpooled, m_liveSet alone records what is out.
 */
#include "orvanta/support/pooled_heap.h"

#include "orvanta/support/verify.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

// An initial block that can't be allocated is reported and skipped, so the heap may start smaller.
// A lock owner that itself borrows its lock passes on that same section, so a chain of heaps
// shares one lock.
CPoolHeap::CPoolHeap(const char* name, DWORD id, int initialBlocks, UINT elementsPerBlock, UINT elementSize,
                     int maximum, BOOL pooled, CPoolHeap* lockOwner)
    : m_pLock(lockOwner != nullptr ? lockOwner->m_pLock : &m_lock), m_nId(id),
      m_nElementsPerBlock(elementsPerBlock < 1 ? 1 : elementsPerBlock),
      m_nElementSize(elementSize < 1 ? 1 : elementSize), m_nMaximum(maximum), m_bPooled(pooled), m_nLive(0),
      m_blocks(m_nElementsPerBlock), m_blockMap(m_nElementsPerBlock, m_nElementSize) {
    InitializeCriticalSection(&m_lock);
    m_szName[0] = '\0';
    if (name != nullptr) {
        strncpy(m_szName, name, sizeof(m_szName) - 1);
        m_szName[sizeof(m_szName) - 1] = '\0';
    }
    if (m_bPooled) {
        for (int i = 0; i < initialBlocks; ++i) {
            void* block = NewBlock();
            if (block == nullptr) {
                ReportVerifyFailure("", 0, "pBlock!=NULL");
                continue;
            }
            // The block goes into m_blocks first: AddBlockElements sizes the free ring from the
            // block count, and the destructor frees what this list holds.
            if (!m_blocks.AddTail(block)) {
                free(block);
                continue;
            }
            AddBlockElements(block);
        }
        if (m_nMaximum > 0) {
            const long long per = m_nElementsPerBlock;
            // Rounds up to whole blocks: a maximum of 100 with 64 per block gives 163 / 64 * 64 =
            // 128. Beyond INT_MAX, the most whole blocks that fit are taken. An unpooled heap
            // keeps its maximum as given.
            const long long rounded = (static_cast<long long>(m_nMaximum) + per - 1) / per * per;
            m_nMaximum =
                rounded > INT_MAX ? static_cast<int>(INT_MAX / per * per) : static_cast<int>(rounded);
        }
    }
    if (!m_bPooled) {
        // Without its table the set refuses every pointer, and Alloc then returns null.
        m_liveSet.InitBuckets();
    }
}

// Takes no lock, so no other thread may still be using the heap, and elements still handed out
// become invalid. Only the heap's own section is deleted, never a borrowed one.
CPoolHeap::~CPoolHeap() {
    m_freeList.RemoveAll();
    if (m_bPooled) {
        while (!m_blocks.IsEmpty()) {
            free(m_blocks.RemoveHead());
        }
    } else {
        // Unpooled elements are separate allocations: release those still handed out.
        POSITION pos = m_liveSet.GetStartPosition();
        while (pos != nullptr) {
            free(m_liveSet.GetNext(pos));
        }
    }
    DeleteCriticalSection(&m_lock);
    m_blockMap.RemoveAll();
    m_liveSet.RemoveAll();
    m_blocks.RemoveAll();
}

void* CPoolHeap::NewBlock() {
    // Keeps the product below from wrapping round to a block that is too small; the constructor
    // makes the divisor at least 1.
    if (m_nElementSize > SIZE_MAX / m_nElementsPerBlock) {
        return nullptr;
    }
    return malloc(static_cast<size_t>(m_nElementsPerBlock) * m_nElementSize);
}

bool CPoolHeap::AddBlockElements(void* block) {
    // Room for every element of every block, so that a Free never needs to grow the ring.
    const size_t all = static_cast<size_t>(m_blocks.GetCount()) * m_nElementsPerBlock;
    if (!m_freeList.Reserve(all)) {
        return false;
    }
    const long long first = m_blockMap.AddBlock(static_cast<char*>(block));
    if (first < 0) {
        return false;
    }
    for (UINT i = 0; i < m_nElementsPerBlock; ++i) {
        if (!m_freeList.AddTail(first + i)) {
            return false;
        }
    }
    return true;
}

void* CPoolHeap::Alloc() {
    CAutoLock lock(m_pLock);
    if (!m_bPooled) {
        if (m_nMaximum > 0 && m_nLive >= m_nMaximum) {
            return nullptr;
        }
        void* element = malloc(m_nElementSize);
        if (element == nullptr) {
            return nullptr;
        }
        // The set is the only record of an unpooled element, so one it can't hold is freed instead
        // of handed out.
        if (!m_liveSet.Insert(element)) {
            free(element);
            return nullptr;
        }
        ++m_nLive;
        return element;
    }
    if (m_freeList.IsEmpty()) {
        // With the ring empty, the live elements fill whole blocks, and the maximum is whole
        // blocks too, so one more block stays within it.
        if (m_nMaximum > 0 && m_nLive >= m_nMaximum) {
            return nullptr;
        }
        void* block = NewBlock();
        if (block == nullptr) {
            return nullptr;
        }
        if (!m_blocks.AddTail(block)) {
            free(block);
            return nullptr;
        }
        AddBlockElements(block);
        if (m_freeList.IsEmpty()) {
            return nullptr;
        }
    }
    const long long index = m_freeList.RemoveHead();
    m_blockMap.SetLive(index, true);
    ++m_nLive;
    return m_blockMap.ElementAt(index);
}

void CPoolHeap::Free(void* pElement) {
    if (pElement == nullptr) {
        return;
    }
    CAutoLock lock(m_pLock);
    FreeLocked(pElement);
}

void CPoolHeap::FreeMany(void* const* elements, int count) {
    if (elements == nullptr || count <= 0) {
        return;
    }
    CAutoLock lock(m_pLock);
    for (int i = 0; i < count; ++i) {
        if (elements[i] != nullptr) {
            FreeLocked(elements[i]);
        }
    }
}

void CPoolHeap::FreeManyInElementOrder(void* const* elements, int count) {
    if (elements == nullptr || count <= 0) {
        return;
    }
    CAutoLock lock(m_pLock);
    if (m_bPooled) {
        try {
            // One bit per element: 3 blocks of 128 need 6 words. Words are cleared after use, so
            // those kept from an earlier call start at zero. When memory is short the vector is
            // emptied, and the elements are queued in the caller's order.
            m_releasing.resize((static_cast<size_t>(m_blocks.GetCount()) * m_nElementsPerBlock + 63) / 64, 0);
        } catch (const std::bad_alloc&) {
            m_releasing.clear();
        }
    }
    if (!m_bPooled || m_releasing.empty()) {
        for (int i = 0; i < count; ++i) {
            if (elements[i] != nullptr) {
                FreeLocked(elements[i]);
            }
        }
        return;
    }
    // Each element is checked and taken out of the live set at its turn (a second
    // give-back of it in the same call is reported), and marked; the marks are then
    // queued in element order.
    size_t low = SIZE_MAX, high = 0;
    for (int i = 0; i < count; ++i) {
        if (elements[i] == nullptr) {
            continue;
        }
        const long long index = TakeBackLocked(elements[i]);
        if (index < 0) {
            continue;
        }
        const size_t word = static_cast<size_t>(index) >> 6;
        m_releasing[word] |= uint64_t(1) << (index & 63);
        low = word < low ? word : low;
        high = word > high ? word : high;
    }
    // Only the words between the lowest and highest touched are scanned, lowest bit first: giving
    // back 130, 5 and 128 queues 5, 128, 130.
    for (size_t word = low; word <= high && low != SIZE_MAX; ++word) {
        for (uint64_t bits = m_releasing[word]; bits != 0; bits &= bits - 1) {
            // The ring has room for every element of the heap (AddBlockElements).
            m_freeList.AddTail(static_cast<long long>(word << 6) + __builtin_ctzll(bits));
        }
        m_releasing[word] = 0;
    }
}

// For pooled heaps only. The caller must queue the index it gets, or the element is never reused.
long long CPoolHeap::TakeBackLocked(void* pElement) {
    // A pointer not handed out by this heap, or already given back, is reported and
    // ignored: taking it in would hand the same memory out twice.
    const long long index = m_blockMap.Find(pElement);
    if (index < 0 || !m_blockMap.IsLive(index)) {
        ReportVerifyFailure("", 0, "IsLive(pElement)");
        return -1;
    }
    m_blockMap.SetLive(index, false);
    --m_nLive; // under the heap's lock
    return index;
}

void CPoolHeap::FreeLocked(void* pElement) {
    if (m_bPooled) {
        const long long index = TakeBackLocked(pElement);
        if (index >= 0) {
            // The ring has room for every element of the heap (AddBlockElements).
            m_freeList.AddTail(index);
        }
        return;
    }
    // Removal comes first, so a pointer the set doesn't hold never reaches free.
    if (!m_liveSet.Remove(pElement)) {
        ReportVerifyFailure("", 0, "IsLive(pElement)");
        return;
    }
    --m_nLive;
    free(pElement);
}

const char* CPoolHeap::GetName() {
    return m_szName;
}
DWORD CPoolHeap::GetId() {
    return m_nId;
}
// An unpooled heap keeps no blocks, so its block count and capacity are 0.
int CPoolHeap::GetBlockCount() {
    return m_blocks.GetCount();
}
UINT CPoolHeap::GetElementSize() {
    return m_nElementSize;
}

int CPoolHeap::GetCapacity() {
    const long long capacity = static_cast<long long>(m_blocks.GetCount()) * m_nElementsPerBlock;
    return capacity > INT_MAX ? INT_MAX : static_cast<int>(capacity);
}

int CPoolHeap::GetUsedCount() {
    return m_nLive;
}
int CPoolHeap::GetFreeCount() {
    return m_freeList.GetCount();
}
int CPoolHeap::GetMaxCount() {
    return m_nMaximum;
}

POSITION CPoolHeap::HasAllocations() {
    CAutoLock lock(m_pLock);
    if (m_bPooled) {
        return m_nLive > 0 ? BEFORE_START_POSITION : nullptr;
    }
    return m_liveSet.GetStartPosition();
}

void* CPoolHeap::GetNextAllocation(POSITION& pos) {
    CAutoLock lock(m_pLock);
    if (!m_bPooled) {
        return m_liveSet.GetNext(pos);
    }
    if (pos == nullptr) {
        return nullptr;
    }
    // A position is the index of the element it names, plus one.
    const long long from =
        pos == BEFORE_START_POSITION ? 0 : static_cast<long long>(reinterpret_cast<uintptr_t>(pos)) - 1;
    // If the element at pos has been given back since, this moves on to the next live one.
    const long long index = m_blockMap.NextLive(from);
    if (index < 0) {
        pos = nullptr;
        return nullptr;
    }
    // Looking ahead makes pos null along with the last element, and lets the caller free the
    // returned one before going on. With 0 and 5 live, the first call returns element 0 and sets
    // pos to 6; the second returns element 5.
    const long long next = m_blockMap.NextLive(index + 1);
    pos = next >= 0 ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(next + 1)) : nullptr;
    return m_blockMap.ElementAt(index);
}

INamedHeap* CreateNamedHeap(const char* name, DWORD id, int initialBlocks, UINT elementsPerBlock,
                            UINT elementSize, int maximum, BOOL pooled, void* quota) {
    (void)quota;
    return new (std::nothrow)
        CPoolHeap(name, id, initialBlocks, elementsPerBlock, elementSize, maximum, pooled);
}

INamedHeap* CreateNamedHeapSharingLock(const char* name, DWORD id, int initialBlocks, UINT elementsPerBlock,
                                       UINT elementSize, int maximum, BOOL pooled, INamedHeap* lockOwner) {
    CPoolHeap* owner = lockOwner != nullptr ? dynamic_cast<CPoolHeap*>(lockOwner) : nullptr;
    if (owner == nullptr) {
        return nullptr;
    }
    return new (std::nothrow)
        CPoolHeap(name, id, initialBlocks, elementsPerBlock, elementSize, maximum, pooled, owner);
}

CRITICAL_SECTION* GetNamedHeapLock(INamedHeap* heap) {
    CPoolHeap* pool = heap != nullptr ? dynamic_cast<CPoolHeap*>(heap) : nullptr;
    return pool != nullptr ? pool->GetLock() : nullptr;
}

void DestroyNamedHeap(INamedHeap* heap) {
    if (heap == nullptr) {
        return;
    }
    // INamedHeap's destructor is protected and not virtual, so deletion has to go through
    // CPoolHeap. Heaps that borrow this one's lock must be destroyed before it.
    CPoolHeap* pool = dynamic_cast<CPoolHeap*>(heap);
    if (pool == nullptr) {
        ReportVerifyFailure("", 0, "heap made by CreateNamedHeap");
        return;
    }
    delete pool;
}
