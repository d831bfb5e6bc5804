#include "orvanta/support/pooled_heap.h"

#include "orvanta/support/verify.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

CPoolHeap::CPoolHeap(const char* name, DWORD id, int initialBlocks, UINT elementsPerBlock, UINT elementSize,
                     int maximum, BOOL pooled)
    : m_nId(id), m_nElementsPerBlock(elementsPerBlock < 1 ? 1 : elementsPerBlock),
      m_nElementSize(elementSize < 1 ? 1 : elementSize), m_nMaximum(maximum), m_bPooled(pooled), m_nLive(0),
      m_blocks(m_nElementsPerBlock), m_freeList(m_nElementsPerBlock) {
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
            if (!m_blocks.AddTail(block)) {
                free(block);
                continue;
            }
            AddBlockElements(block);
        }
        if (m_nMaximum > 0) {
            const long long per = m_nElementsPerBlock;
            const long long rounded = (static_cast<long long>(m_nMaximum) + per - 1) / per * per;
            m_nMaximum =
                rounded > INT_MAX ? static_cast<int>(INT_MAX / per * per) : static_cast<int>(rounded);
        }
    }
    m_liveSet.InitBuckets();
}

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
    m_liveSet.RemoveAll();
    m_blocks.RemoveAll();
}

void* CPoolHeap::NewBlock() {
    if (m_nElementSize > SIZE_MAX / m_nElementsPerBlock) {
        return nullptr;
    }
    return malloc(static_cast<size_t>(m_nElementsPerBlock) * m_nElementSize);
}

bool CPoolHeap::AddBlockElements(void* block) {
    char* base = static_cast<char*>(block);
    for (UINT i = 0; i < m_nElementsPerBlock; ++i) {
        if (!m_freeList.AddTail(base + static_cast<size_t>(i) * m_nElementSize)) {
            return false;
        }
    }
    return true;
}

void* CPoolHeap::Alloc() {
    CAutoLock lock(&m_lock);
    if (!m_bPooled) {
        if (m_nMaximum > 0 && m_nLive >= m_nMaximum) {
            return nullptr;
        }
        void* element = malloc(m_nElementSize);
        if (element == nullptr) {
            return nullptr;
        }
        if (!m_liveSet.Insert(element)) {
            free(element);
            return nullptr;
        }
        ++m_nLive;
        return element;
    }
    if (m_freeList.IsEmpty()) {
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
    void* element = m_freeList.RemoveHead();
    if (!m_liveSet.Insert(element)) {
        // Not recorded as live, so it must not leave the heap: it stays first in line.
        m_freeList.AddHead(element);
        return nullptr;
    }
    ++m_nLive;
    return element;
}

void CPoolHeap::Free(void* pElement) {
    if (pElement == nullptr) {
        return;
    }
    CAutoLock lock(&m_lock);
    if (!m_liveSet.Contains(pElement)) {
        // Not handed out by this heap, or already given back: taking it in would hand
        // the same memory out twice.
        ReportVerifyFailure("", 0, "IsLive(pElement)");
        return;
    }
    if (m_bPooled) {
        if (!m_freeList.AddTail(pElement)) {
            return; // no node for the free list: the element stays live rather than get lost twice
        }
        m_liveSet.Remove(pElement);
        InterlockedDecrement(&m_nLive);
    } else {
        m_liveSet.Remove(pElement);
        InterlockedDecrement(&m_nLive);
        free(pElement);
    }
}

const char* CPoolHeap::GetName() {
    return m_szName;
}
DWORD CPoolHeap::GetId() {
    return m_nId;
}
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
    CAutoLock lock(&m_lock);
    return m_liveSet.GetStartPosition();
}

void* CPoolHeap::GetNextAllocation(POSITION& pos) {
    CAutoLock lock(&m_lock);
    return m_liveSet.GetNext(pos);
}

INamedHeap* CreateNamedHeap(const char* name, DWORD id, int initialBlocks, UINT elementsPerBlock,
                            UINT elementSize, int maximum, BOOL pooled, void* quota) {
    (void)quota;
    return new (std::nothrow)
        CPoolHeap(name, id, initialBlocks, elementsPerBlock, elementSize, maximum, pooled);
}

void DestroyNamedHeap(INamedHeap* heap) {
    if (heap == nullptr) {
        return;
    }
    CPoolHeap* pool = dynamic_cast<CPoolHeap*>(heap);
    if (pool == nullptr) {
        ReportVerifyFailure("", 0, "heap made by CreateNamedHeap");
        return;
    }
    delete pool;
}
