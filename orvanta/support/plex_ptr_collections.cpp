#include "orvanta/support/plex_ptr_collections.h"

#include "orvanta/support/plex_block.h"
#include "orvanta/support/verify.h"

#include <new>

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
    m_pHashTable = new (std::nothrow) void*[kBuckets]();
    if (m_pHashTable == nullptr) {
        ReportVerifyFailure("", 0, "m_pHashTable!=NULL");
        return false;
    }
    m_nSlots = kBuckets;
    m_nShift = 10; // log2(kBuckets)
    return true;
}

size_t CPlexPtrSet::Probe(const void* p) const {
    const size_t mask = m_nSlots - 1;
    size_t i = SlotOf(p);
    while (m_pHashTable[i] != nullptr && m_pHashTable[i] != p) {
        i = (i + 1) & mask;
    }
    return i;
}

bool CPlexPtrSet::Contains(const void* p) const {
    if (m_pHashTable == nullptr || p == nullptr) {
        return false;
    }
    return m_pHashTable[Probe(p)] == p;
}

bool CPlexPtrSet::Grow() {
    const size_t slots = m_nSlots * 2;
    void** table = new (std::nothrow) void*[slots]();
    if (table == nullptr) {
        return false;
    }
    void** old = m_pHashTable;
    const size_t oldSlots = m_nSlots;
    m_pHashTable = table;
    m_nSlots = slots;
    ++m_nShift;
    for (size_t i = 0; i < oldSlots; ++i) {
        if (old[i] != nullptr) {
            m_pHashTable[Probe(old[i])] = old[i];
        }
    }
    delete[] old;
    return true;
}

bool CPlexPtrSet::Insert(void* p) {
    if (!InitBuckets() || p == nullptr) {
        return false;
    }
    size_t i = Probe(p);
    if (m_pHashTable[i] == p) {
        return true;
    }
    if (static_cast<size_t>(m_nCount + 1) * 2 > m_nSlots) {
        if (!Grow()) {
            if (m_nCount == 0) {
                RemoveAll();
            }
            return false;
        }
        i = Probe(p);
    }
    m_pHashTable[i] = p;
    ++m_nCount;
    return true;
}

bool CPlexPtrSet::Remove(const void* p) {
    if (m_pHashTable == nullptr || p == nullptr) {
        return false;
    }
    const size_t mask = m_nSlots - 1;
    size_t hole = Probe(p);
    if (m_pHashTable[hole] != p) {
        return false;
    }
    // Backward-shift deletion: move up every later entry of the run whose home
    // slot does not lie between the hole and itself, so that probes stay unbroken.
    for (size_t j = (hole + 1) & mask; m_pHashTable[j] != nullptr; j = (j + 1) & mask) {
        const size_t home = SlotOf(m_pHashTable[j]);
        const bool between = hole <= j ? (hole < home && home <= j) : (hole < home || home <= j);
        if (!between) {
            m_pHashTable[hole] = m_pHashTable[j];
            hole = j;
        }
    }
    m_pHashTable[hole] = nullptr;
    --m_nCount;
    return true;
}

void CPlexPtrSet::RemoveAll() {
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
    m_nSlots = 0;
    m_nShift = 0;
    m_nCount = 0;
}

size_t CPlexPtrSet::NextUsed(size_t slot) const {
    while (slot < m_nSlots && m_pHashTable[slot] == nullptr) {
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
    const size_t next = NextUsed(slot + 1);
    pos = next < m_nSlots ? reinterpret_cast<POSITION>(static_cast<uintptr_t>(next + 1)) : nullptr;
    return m_pHashTable[slot];
}
