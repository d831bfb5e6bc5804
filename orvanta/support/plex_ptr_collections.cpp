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
    m_pHashTable = new (std::nothrow) Node*[kBuckets]();
    if (m_pHashTable == nullptr) {
        ReportVerifyFailure("", 0, "m_pHashTable!=NULL");
        return false;
    }
    return true;
}

bool CPlexPtrSet::Contains(const void* p) const {
    if (m_pHashTable == nullptr) {
        return false;
    }
    for (const Node* n = m_pHashTable[BucketOf(p)]; n != nullptr; n = n->pNext) {
        if (n->data == p) {
            return true;
        }
    }
    return false;
}

bool CPlexPtrSet::Insert(void* p) {
    if (!InitBuckets()) {
        return false;
    }
    if (Contains(p)) {
        return true;
    }
    if (m_pFreeNodes == nullptr) {
        void* block = AllocPlexBlock(&m_pBlocks, kNodesPerBlock, sizeof(Node));
        if (block == nullptr) {
            if (m_nCount == 0) {
                RemoveAll();
            }
            return false;
        }
        Node* nodes = static_cast<Node*>(PlexBlockData(block));
        for (int i = kNodesPerBlock; i-- > 0;) {
            nodes[i].pNext = m_pFreeNodes;
            m_pFreeNodes = &nodes[i];
        }
    }
    Node* node = m_pFreeNodes;
    m_pFreeNodes = node->pNext;
    node->data = p;
    Node*& bucket = m_pHashTable[BucketOf(p)];
    node->pNext = bucket;
    bucket = node;
    ++m_nCount;
    return true;
}

bool CPlexPtrSet::Remove(const void* p) {
    if (m_pHashTable == nullptr) {
        return false;
    }
    for (Node** link = &m_pHashTable[BucketOf(p)]; *link != nullptr; link = &(*link)->pNext) {
        Node* n = *link;
        if (n->data == p) {
            *link = n->pNext;
            n->pNext = m_pFreeNodes;
            m_pFreeNodes = n;
            if (--m_nCount == 0) {
                RemoveAll();
            }
            return true;
        }
    }
    return false;
}

void CPlexPtrSet::RemoveAll() {
    delete[] m_pHashTable;
    m_pHashTable = nullptr;
    FreePlexChain(m_pBlocks);
    m_pBlocks = nullptr;
    m_pFreeNodes = nullptr;
    m_nCount = 0;
}

const CPlexPtrSet::Node* CPlexPtrSet::FirstFrom(UINT bucket) const {
    if (m_pHashTable == nullptr) {
        return nullptr;
    }
    for (UINT b = bucket; b < kBuckets; ++b) {
        if (m_pHashTable[b] != nullptr) {
            return m_pHashTable[b];
        }
    }
    return nullptr;
}

void* CPlexPtrSet::GetNext(POSITION& pos) const {
    if (pos == nullptr) {
        return nullptr;
    }
    const Node* node = pos == BEFORE_START_POSITION ? FirstFrom(0) : reinterpret_cast<const Node*>(pos);
    if (node == nullptr) {
        pos = nullptr;
        return nullptr;
    }
    const Node* next = node->pNext != nullptr ? node->pNext : FirstFrom(BucketOf(node->data) + 1);
    pos = reinterpret_cast<POSITION>(const_cast<Node*>(next));
    return node->data;
}
