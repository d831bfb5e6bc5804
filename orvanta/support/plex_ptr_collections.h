// A first-in first-out list and a hash set of pointers whose nodes come from block
// chains (AllocPlexBlock). A collection that becomes empty gives all its node
// blocks back. Neither takes a lock: their owner does.
#pragma once

#include "mfc/position.h"
#include "win/types.h"

#include <cstdint>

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

class CPlexPtrSet {
public:
    enum { kBuckets = 1024, kNodesPerBlock = 10 };

    CPlexPtrSet() = default;
    ~CPlexPtrSet() { RemoveAll(); }
    CPlexPtrSet(const CPlexPtrSet&) = delete;
    CPlexPtrSet& operator=(const CPlexPtrSet&) = delete;

    // Makes the buckets if there are none; false (reported as "m_pHashTable!=NULL")
    // when they can't be allocated.
    bool InitBuckets();
    // False when the pointer can't be stored (no buckets or no node); a pointer already
    // in the set stays in once.
    bool Insert(void* p);
    bool Contains(const void* p) const;
    bool Remove(const void* p);
    // Empties the set and gives back its nodes and its buckets.
    void RemoveAll();
    int GetCount() const { return m_nCount; }
    bool HasBuckets() const { return m_pHashTable != nullptr; }

    // BEFORE_START_POSITION when the set holds something, else null.
    POSITION GetStartPosition() const { return m_nCount > 0 ? BEFORE_START_POSITION : nullptr; }
    // The element at pos (in bucket order), moving pos on; null at the end.
    void* GetNext(POSITION& pos) const;

    static UINT BucketOf(const void* p) {
        return static_cast<UINT>((reinterpret_cast<uintptr_t>(p) >> 4) % kBuckets);
    }

private:
    struct Node {
        Node* pNext;
        void* data;
    };
    const Node* FirstFrom(UINT bucket) const;

    Node** m_pHashTable = nullptr;
    Node* m_pFreeNodes = nullptr;
    void* m_pBlocks = nullptr;
    int m_nCount = 0;
};
