// The module's string table.
#include "orvanta/support/string_table.h"

#include "orvanta/support/auto_lock.h"
#include "orvanta/support/plex_block.h"
#include "orvanta/support/support_init.h"
#include "orvanta/support/verify.h"
#include "win/resources.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

CStringTable* g_pCurStringTable = nullptr;

namespace {

// The text handed out when there is no table or nothing can be cached.
const char kEmptyText[] = "";

constexpr UINT kBucketCount = 256;
constexpr int kMinBufferSize = 2048;
// A string-table text has at most 65535 UTF-16 units, so twice that in bytes of a double-byte code
// page, plus room to see that nothing was cut.
constexpr int kMaxTextRoom = 1 << 18;

// A loaded text is surely complete when at least two bytes of its room were left over: the next
// character, had there been one, would have fit (characters are one or two bytes).
bool SurelyComplete(int nLoaded, int nRoom) {
    return nLoaded + 3 <= nRoom;
}

} // namespace

// The cache: string ID (16-bit key) to text pointer; 256 buckets, key mod 256. Entries come from
// blocks of two through a free list and go back all at once when the map is emptied. The texts
// belong to the table's buffers.
class CIdTextMap {
public:
    CIdTextMap() = default;
    ~CIdTextMap() { RemoveAll(); }
    CIdTextMap(const CIdTextMap&) = delete;
    CIdTextMap& operator=(const CIdTextMap&) = delete;

    // Allocates the zeroed buckets; false after reporting when they can't be allocated.
    bool InitHashTable() {
        if (m_pHashTable)
            return true;
        m_pHashTable = static_cast<CAssoc**>(std::calloc(kBucketCount, sizeof(CAssoc*)));
        if (!m_pHashTable) {
            ReportVerifyFailure("", 0, "m_pHashTable!=NULL");
            return false;
        }
        return true;
    }

    LPCSTR Lookup(WORD nKey) const {
        if (!m_pHashTable)
            return nullptr;
        for (CAssoc* p = m_pHashTable[nKey % kBucketCount]; p; p = p->pNext)
            if (p->nKey == nKey)
                return p->pText;
        return nullptr;
    }

    // Adds an entry at the head of its bucket; false when memory can't be had (already reported).
    bool Add(WORD nKey, LPCSTR pText) {
        if (!InitHashTable())
            return false;
        if (!m_pFreeList) {
            void* block = AllocPlexBlock(&m_pBlocks, 2, sizeof(CAssoc));
            if (!block)
                return false;
            CAssoc* p = static_cast<CAssoc*>(PlexBlockData(block));
            for (int i = 1; i >= 0; --i) {
                p[i].pNext = m_pFreeList;
                m_pFreeList = &p[i];
            }
        }
        CAssoc* e = m_pFreeList;
        m_pFreeList = e->pNext;
        e->nKey = nKey;
        e->pText = pText;
        CAssoc*& head = m_pHashTable[nKey % kBucketCount];
        e->pNext = head;
        head = e;
        ++m_nCount;
        return true;
    }

    // Removes every entry and frees the entry blocks and the buckets.
    void RemoveAll() {
        std::free(m_pHashTable);
        m_pHashTable = nullptr;
        FreePlexChain(m_pBlocks);
        m_pBlocks = nullptr;
        m_pFreeList = nullptr;
        m_nCount = 0;
    }

    int GetCount() const { return m_nCount; }

private:
    struct CAssoc {
        CAssoc* pNext;
        WORD nKey;
        LPCSTR pText;
    };

    CAssoc** m_pHashTable = nullptr;
    int m_nCount = 0;
    CAssoc* m_pFreeList = nullptr;
    void* m_pBlocks = nullptr;
};

// A buffer added when the first one is used up; its bytes follow the header.
struct CStringTable::OverflowBlock {
    OverflowBlock* pNext;
    int nSize;
    int nUsed;
    char* Data() { return reinterpret_cast<char*>(this + 1); }
};

CStringTable::CStringTable() {
    std::strcpy(m_szName, "noname");
}

CStringTable::~CStringTable() {
    delete m_pMap;
    FreeOverflow();
    std::free(m_pBuffer);
}

void CStringTable::Init(HINSTANCE hModule, LPCSTR pszName, int nCapacity, StringCacheMode mode) {
    delete m_pMap;
    m_pMap = nullptr;
    FreeOverflow();
    std::free(m_pBuffer);
    m_pBuffer = nullptr;

    m_hDefaultModule = hModule;
    m_hLoadModule = hModule;
    const char* name = pszName ? pszName : "";
    size_t n = std::min(std::strlen(name), sizeof(m_szName) - 1);
    std::memcpy(m_szName, name, n);
    m_szName[n] = '\0';
    m_mode = mode;

    m_pMap = new (std::nothrow) CIdTextMap;
    if (m_pMap)
        m_pMap->InitHashTable();

    int size = std::max(nCapacity, kMinBufferSize);
    m_pBuffer = static_cast<char*>(std::calloc(static_cast<size_t>(size), 1));
    // Without a buffer the table has no room: every lookup reads "".
    m_nBufferSize = m_pBuffer ? size : 0;
    m_nCapacity = m_pBuffer ? nCapacity : 0;
    m_nUsed = 0;
}

void CStringTable::Reset(HINSTANCE hModule) {
    m_hLoadModule = hModule ? hModule : m_hDefaultModule;
    if (m_pMap)
        m_pMap->RemoveAll();
    FreeOverflow();
    if (m_pBuffer && m_nCapacity > 0)
        std::memset(m_pBuffer, 0, static_cast<size_t>(std::min(m_nCapacity, m_nBufferSize)));
    m_nUsed = 0;
}

int CStringTable::GetCachedCount() const {
    return m_pMap ? m_pMap->GetCount() : 0;
}

int CStringTable::GetOverflowUsed() const {
    int used = 0;
    for (OverflowBlock* b = m_pOverflow; b; b = b->pNext)
        used += b->nUsed;
    return used;
}

void CStringTable::FreeOverflow() {
    while (m_pOverflow) {
        OverflowBlock* next = m_pOverflow->pNext;
        std::free(m_pOverflow);
        m_pOverflow = next;
    }
}

bool CStringTable::Commit(UINT nKey, char* pText) {
    return m_pMap && m_pMap->Add(static_cast<WORD>(nKey), pText);
}

LPCSTR CStringTable::Lookup(UINT nID) {
    CAutoLock lock(&g_csStringTable);
    WORD key = static_cast<WORD>(nID & 0xFFFF);
    if (!m_pMap || !m_pBuffer)
        return kEmptyText;
    if (LPCSTR cached = m_pMap->Lookup(key))
        return cached;

    int free = m_nCapacity - m_nUsed;
    char* dest = m_pBuffer + m_nUsed;
    if (m_mode == STRCACHE_BOUNDED) {
        if (free < 2)
            return kEmptyText;
        int n = LoadStringA(m_hLoadModule, key, dest, free);
        if (!Commit(key, dest)) {
            std::memset(dest, 0, static_cast<size_t>(n) + 1);
            return kEmptyText;
        }
        m_nUsed += n + 1;
        return dest;
    }

    // The whole table is cached: a text that doesn't surely fit the first buffer goes to an added one.
    if (free >= 3) {
        int n = LoadStringA(m_hLoadModule, key, dest, free);
        if (SurelyComplete(n, free)) {
            if (!Commit(key, dest)) {
                std::memset(dest, 0, static_cast<size_t>(n) + 1);
                return kEmptyText;
            }
            m_nUsed += n + 1;
            return dest;
        }
        std::memset(dest, 0, static_cast<size_t>(n) + 1);
    }
    return LoadIntoOverflow(key);
}

LPCSTR CStringTable::LoadIntoOverflow(UINT nKey) {
    if (OverflowBlock* b = m_pOverflow) {
        int free = b->nSize - b->nUsed;
        if (free >= 3) {
            char* dest = b->Data() + b->nUsed;
            int n = LoadStringA(m_hLoadModule, nKey, dest, free);
            if (SurelyComplete(n, free)) {
                if (!Commit(nKey, dest)) {
                    std::memset(dest, 0, static_cast<size_t>(n) + 1);
                    return kEmptyText;
                }
                b->nUsed += n + 1;
                return dest;
            }
            std::memset(dest, 0, static_cast<size_t>(n) + 1);
        }
    }
    // A new buffer, doubled until the text surely fits in it.
    for (int room = std::max(m_nBufferSize, kMinBufferSize);; room *= 2) {
        void* mem = std::calloc(sizeof(OverflowBlock) + static_cast<size_t>(room), 1);
        if (!mem) {
            ReportVerifyFailure("", 0, "pOverflow!=NULL");
            return kEmptyText;
        }
        OverflowBlock* b = static_cast<OverflowBlock*>(mem);
        b->nSize = room;
        char* dest = b->Data();
        int n = LoadStringA(m_hLoadModule, nKey, dest, room);
        if (!SurelyComplete(n, room) && room < kMaxTextRoom) {
            std::free(mem);
            continue;
        }
        b->pNext = m_pOverflow;
        m_pOverflow = b;
        if (!Commit(nKey, dest)) {
            std::memset(dest, 0, static_cast<size_t>(n) + 1);
            return kEmptyText;
        }
        b->nUsed = n + 1;
        return dest;
    }
}

void SetCurrentStringTable(CStringTable* pTable, HINSTANCE hModule, LPCSTR pszName, int nCapacity,
                           StringCacheMode mode) {
    if (!pszName || !*pszName)
        pszName = "noname";
    if (g_pCurStringTable)
        g_pCurStringTable->Reset(nullptr);
    if (pTable)
        pTable->Init(hModule, pszName, nCapacity, mode);
    g_pCurStringTable = pTable;
}

void SwitchResourceModule(CStringTable* pTable, HINSTANCE hModule) {
    CStringTable* table = pTable ? pTable : g_pCurStringTable;
    if (table)
        table->Reset(hModule);
}

HINSTANCE GetResourceInstance(CStringTable* pTable) {
    CStringTable* table = pTable ? pTable : g_pCurStringTable;
    return table ? table->GetLoadModule() : nullptr;
}

LPCSTR GetString(CStringTable* pTable, UINT nID) {
    CStringTable* table = pTable ? pTable : g_pCurStringTable;
    return table ? table->Lookup(nID) : kEmptyText;
}
