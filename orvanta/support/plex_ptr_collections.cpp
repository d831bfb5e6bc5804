/*
 * Implements a doubly linked list and a hash set of untyped pointers. The list takes its nodes
 * from blocks and keeps unused ones on a free list; the blocks go back together when the last
 * element leaves. The set allocates its table at the first Insert and resolves collisions by
 * stepping to the next slot. Null marks a slot that was never used and Removed() one that was
 * emptied, so neither value can be stored. Lookup, insertion and rebuilding share Probe, which
 * relies on Insert to keep null slots in the table.
 */
#include "orvanta/support/plex_ptr_collections.h"

#include "orvanta/support/plex_block.h"
#include "orvanta/support/verify.h"

#include <new>

// Doesn't count the node and leaves its old contents in place: the caller must set data and both
// links and raise m_nCount.
CPlexPtrList::Node* CPlexPtrList::NewNode() {
    if (m_pFreeNodes == nullptr) {
        void* block = AllocPlexBlock(&m_pBlocks, m_nNodesPerBlock, sizeof(Node));
        if (block == nullptr) {
            return nullptr;
        }
        Node* nodes = static_cast<Node*>(PlexBlockData(block));
        // Chain the new nodes so that they are used in address order.
        for (UINT i = m_nNodesPerBlock; i-- > 0;) {
            nodes[i].pNext = m_pFreeNodes;
            m_pFreeNodes = &nodes[i];
        }
    }
    Node* node = m_pFreeNodes;
    m_pFreeNodes = node->pNext;
    return node;
}

// The node must be unlinked already. When the count reaches 0, RemoveAll frees the block that
// holds it, so the caller can't touch the node afterwards.
void CPlexPtrList::FreeNode(Node* node) {
    node->pNext = m_pFreeNodes;
    m_pFreeNodes = node;
    if (--m_nCount == 0) {
        RemoveAll();
    }
}

bool CPlexPtrList::AddTail(void* p) {
    Node* node = NewNode();
    if (node == nullptr) {
        return false;
    }
    node->data = p;
    node->pNext = nullptr;
    node->pPrev = m_pTail;
    if (m_pTail != nullptr) {
        m_pTail->pNext = node;
    } else {
        m_pHead = node;
    }
    m_pTail = node;
    ++m_nCount;
    return true;
}

bool CPlexPtrList::AddHead(void* p) {
    Node* node = NewNode();
    if (node == nullptr) {
        return false;
    }
    node->data = p;
    node->pPrev = nullptr;
    node->pNext = m_pHead;
    if (m_pHead != nullptr) {
        m_pHead->pPrev = node;
    } else {
        m_pTail = node;
    }
    m_pHead = node;
    ++m_nCount;
    return true;
}

void* CPlexPtrList::RemoveHead() {
    Node* node = m_pHead;
    if (node == nullptr) {
        return nullptr;
    }
    // Copied out first, because FreeNode reuses or frees the node.
    void* data = node->data;
    m_pHead = node->pNext;
    if (m_pHead != nullptr) {
        m_pHead->pPrev = nullptr;
    } else {
        m_pTail = nullptr;
    }
    FreeNode(node);
    return data;
}

// Frees the nodes only; what the stored pointers point to is left alone.
void CPlexPtrList::RemoveAll() {
    FreePlexChain(m_pBlocks);
    m_pBlocks = nullptr;
    m_pFreeNodes = nullptr;
    m_pHead = m_pTail = nullptr;
    m_nCount = 0;
}

bool CPlexPtrSet::InitBuckets() {
    if (m_pHashTable != nullptr) {
        return true;
    }
    // The trailing () zeroes the slots, which makes each of them count as never used.
    m_pHashTable = new (std::nothrow) void*[kBuckets]();
    if (m_pHashTable == nullptr) {
        ReportVerifyFailure("", 0, "m_pHashTable!=NULL");
        return false;
    }
    m_nSlots = kBuckets;
    m_nShift = 10; // log2(kBuckets)
    return true;
}

// Returns the slot of p, or -1 with the first reusable slot in *pFree. The mask needs a power of
// two as slot count, and only a null slot ends a search that finds nothing.
long long CPlexPtrSet::Probe(const void* p, size_t* pFree) const {
    const size_t mask = m_nSlots - 1;
    bool haveFree = false;
    for (size_t i = SlotOf(p);; i = (i + 1) & mask) {
        void* v = m_pHashTable[i];
        if (v == p) {
            return static_cast<long long>(i);
        }
        if (v == Removed() || v == nullptr) {
            // An emptied slot is noted but the search goes on, since p may have been stored beyond
            // it. If slot 5 is emptied and slot 6 null, *pFree is 5.
            if (!haveFree && pFree != nullptr) {
                *pFree = i;
                haveFree = true;
            }
            if (v == nullptr) {
                return -1;
            }
        }
    }
}

bool CPlexPtrSet::Contains(const void* p) const {
    if (m_pHashTable == nullptr || p == nullptr || p == Removed()) {
        return false;
    }
    return Probe(p, nullptr) >= 0;
}

// On failure the old table stays in use, unchanged.
bool CPlexPtrSet::Rebuild(size_t slots) {
    void** table = new (std::nothrow) void*[slots]();
    if (table == nullptr) {
        return false;
    }
    void** old = m_pHashTable;
    const size_t oldSlots = m_nSlots;
    m_pHashTable = table;
    m_nSlots = slots;
    m_nShift = 0;
    while ((size_t(1) << m_nShift) < slots) {
        ++m_nShift;
    }
    m_nRemoved = 0;
    for (size_t i = 0; i < oldSlots; ++i) {
        if (old[i] != nullptr && old[i] != Removed()) {
            size_t free = 0;
            // Searches the new table, which holds no emptied slots, so this finds the first null
            // slot for the pointer.
            Probe(old[i], &free);
            m_pHashTable[free] = old[i];
        }
    }
    delete[] old;
    return true;
}

// A pointer that is already present also gives true, and isn't counted twice.
bool CPlexPtrSet::Insert(void* p) {
    if (!InitBuckets() || p == nullptr || p == Removed()) {
        return false;
    }
    size_t free = 0;
    if (Probe(p, &free) >= 0) {
        return true;
    }
    // Keep at least half of the slots empty, so that every probe ends soon.
    if ((static_cast<size_t>(m_nCount) + m_nRemoved + 1) * 2 > m_nSlots) {
        // Doubles only when live entries need the room. With 1024 slots, 500 live and 12 emptied
        // give 2048 slots; 100 live and 412 emptied keep 1024, and the rebuild just clears the
        // emptied ones.
        const size_t slots = (static_cast<size_t>(m_nCount) + 1) * 4 > m_nSlots ? m_nSlots * 2 : m_nSlots;
        if (!Rebuild(slots)) {
            // With no live entry the table holds nothing worth keeping, so it is dropped and a
            // later Insert starts with a new one.
            if (m_nCount == 0) {
                RemoveAll();
            }
            return false;
        }
        // The slot found before belongs to the old table.
        Probe(p, &free);
    }
    if (m_pHashTable[free] == Removed()) {
        --m_nRemoved;
    }
    m_pHashTable[free] = p;
    ++m_nCount;
    return true;
}

bool CPlexPtrSet::Remove(const void* p) {
    if (m_pHashTable == nullptr || p == nullptr || p == Removed()) {
        return false;
    }
    const long long at = Probe(p, nullptr);
    if (at < 0) {
        return false;
    }
    // Null here would end Probe too early for pointers stored further along.
    m_pHashTable[at] = Removed();
    ++m_nRemoved;
    --m_nCount;
    return true;
}

void CPlexPtrSet::RemoveAll() {
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
    m_nSlots = 0;
    m_nShift = 0;
    m_nCount = 0;
    m_nRemoved = 0;
}

size_t CPlexPtrSet::NextUsed(size_t slot) const {
    while (slot < m_nSlots && (m_pHashTable[slot] == nullptr || m_pHashTable[slot] == Removed())) {
        ++slot;
    }
    return slot;
}

void* CPlexPtrSet::GetNext(POSITION& pos) const {
    if (pos == nullptr || m_pHashTable == nullptr) {
        pos = nullptr;
        return nullptr;
    }
    // A position is the index of the slot it names, plus one.
    const size_t slot = NextUsed(pos == BEFORE_START_POSITION ? 0 : reinterpret_cast<uintptr_t>(pos) - 1);
    if (slot >= m_nSlots) {
        pos = nullptr;
        return nullptr;
    }
    // The position moves on before the pointer is returned, so the caller may remove that pointer
    // and continue. An Insert that rebuilds the table makes the position meaningless.
    const size_t next = NextUsed(slot + 1);
    pos = next < m_nSlots ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(next + 1)) : nullptr;
    return m_pHashTable[slot];
}
