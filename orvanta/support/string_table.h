// The module's string table: texts of the string-table resource by ID, loaded on first use from the
// resource module that is current and kept for as long as the module runs.
//
// A lookup hands out a pointer into the table's own text buffers; the text stays valid and unchanged
// until the table is reset (a switch of resource module), initialised again or destroyed. Entries
// are keyed by the low 16 bits of the ID; an ID without an entry is cached as "" too, so the resources
// are read once per ID and reset.
//
// By default the cache holds the whole table: when the buffer of the requested capacity is used up,
// further texts go into added buffers, so a lookup never turns empty because the cache filled up. A
// table set up with STRCACHE_BOUNDED keeps to its capacity instead: once fewer than 2 bytes are free,
// every ID not cached yet reads "" (and is not cached) until the next reset, and a text longer than
// the free room is cut to it.
#pragma once

#include "win/types.h"

// How a table behaves when its capacity is used up.
enum StringCacheMode {
    STRCACHE_WHOLE_TABLE = 0, // more buffers are added: every text of the table can be cached
    STRCACHE_BOUNDED = 1,     // the capacity is a hard limit
};

// The capacity the application asks for at start.
#define STRING_TABLE_CAPACITY 10240

class CIdTextMap;

class CStringTable {
public:
    CStringTable();
    virtual ~CStringTable();

    CStringTable(const CStringTable&) = delete;
    CStringTable& operator=(const CStringTable&) = delete;

    // Discards the cache and sets the table up afresh: both modules become hModule, the name is kept
    // (its first 259 characters), a buffer of max(nCapacity, 2048) zeroed bytes is allocated of which
    // nCapacity bytes are used.
    void Init(HINSTANCE hModule, LPCSTR pszName, int nCapacity, StringCacheMode mode = STRCACHE_WHOLE_TABLE);
    // Empties the cache and the buffer; texts are loaded from hModule from now on, or from the default
    // module when hModule is null.
    void Reset(HINSTANCE hModule);
    // The text of string nID (low 16 bits); never null.
    LPCSTR Lookup(UINT nID);

    HINSTANCE GetDefaultModule() const { return m_hDefaultModule; }
    HINSTANCE GetLoadModule() const { return m_hLoadModule; }
    LPCSTR GetName() const { return m_szName; }
    int GetCapacity() const { return m_nCapacity; }
    int GetUsed() const { return m_nUsed; }
    // Bytes allocated for the first buffer (at least 2048).
    int GetBufferSize() const { return m_nBufferSize; }
    StringCacheMode GetMode() const { return m_mode; }
    // Number of IDs cached, and bytes in the buffers added beyond the capacity.
    int GetCachedCount() const;
    int GetOverflowUsed() const;

private:
    struct OverflowBlock;

    bool Commit(UINT nKey, char* pText);
    LPCSTR LoadIntoOverflow(UINT nKey);
    void FreeOverflow();

    HINSTANCE m_hDefaultModule = nullptr;
    char m_szName[260];
    HINSTANCE m_hLoadModule = nullptr;
    CIdTextMap* m_pMap = nullptr;
    char* m_pBuffer = nullptr;
    int m_nCapacity = 0;
    int m_nUsed = 0;
    // Beyond the bounded form: the size of m_pBuffer, the mode and the added buffers (newest first).
    int m_nBufferSize = 0;
    StringCacheMode m_mode = STRCACHE_WHOLE_TABLE;
    OverflowBlock* m_pOverflow = nullptr;
};

// The current table, or null before start-up and after exit.
extern CStringTable* g_pCurStringTable;

// Makes pTable current. A null or empty name becomes "noname". A table that is current already is
// first reset to its default module; a non-null pTable is then initialised (Init) with the module,
// name, capacity and mode.
void SetCurrentStringTable(CStringTable* pTable, HINSTANCE hModule, LPCSTR pszName, int nCapacity,
                           StringCacheMode mode = STRCACHE_WHOLE_TABLE);

// Resets pTable (null: the current table) to load from hModule (null: its default module); nothing
// happens with no table.
void SwitchResourceModule(CStringTable* pTable, HINSTANCE hModule);

// The module texts of pTable (null: the current table) are loaded from; null with no table.
HINSTANCE GetResourceInstance(CStringTable* pTable);

// The text of string nID from pTable (null: the current table); "" with no table. Never null.
LPCSTR GetString(CStringTable* pTable, UINT nID);
