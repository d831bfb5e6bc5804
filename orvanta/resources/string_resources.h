// The module's string table and its resource modules.
//
// The texts are C++ tables, one per subsystem (strings_frame.cpp ...). Sources are UTF-8 and the
// build's execution character set is GBK, so every narrow literal of a table is already the GBK text
// that LoadString hands out. All sections together form the module's own resource module; a section
// may not repeat an ID of another one.
#pragma once

#include "win/resources.h"

#include <cstddef>

// A named run of string-table entries: the texts of one subsystem.
struct STRING_SECTION {
    LPCSTR pszName;
    const STRINGRESOURCE* pEntries;
    size_t nCount;
};

// The sections of the module's own string table.
extern const STRINGRESOURCE g_FrameStrings[];
extern const size_t g_FrameStringCount;
extern const STRINGRESOURCE g_ComplianceStrings[];
extern const size_t g_ComplianceStringCount;
// Trading.
extern const STRINGRESOURCE g_TradingStrings[];
extern const size_t g_TradingStringCount;
// Query screens.
extern const STRINGRESOURCE g_QueriesStrings[];
extern const size_t g_QueriesStringCount;
// Account screens.
extern const STRINGRESOURCE g_AccountsStrings[];
extern const size_t g_AccountsStringCount;

// The traditional-Chinese language module's texts, written as UTF-8 (u8"").
extern const STRINGRESOURCE g_Big5Strings[];
extern const size_t g_Big5StringCount;

// Every section of the module's own string table, in registration order; *pCount gets their number.
// Safe at any time, also while the library's static objects are being initialised: the tables
// are constant data and the list is built on the first call.
const STRING_SECTION* GetStringSections(size_t* pCount);

// Name of the module's own resource module.
#define ORVANTA_RESOURCE_MODULE "orvanta"
// Name of the traditional-Chinese language module (texts in Big5, code page 950).
#define ORVANTA_BIG5_RESOURCE_MODULE "orvanta_big5"

// The instance handle of the module's own resources. The first call registers the resource module
// with every section of the string table, and the traditional-Chinese language module beside it (so
// that the host finds that one by its name); later calls return the same handle.
HINSTANCE GetModuleResourceInstance();

// The instance handle of the traditional-Chinese language module, registered on the first call: a few
// texts of the module's string table, in Big5, under the same IDs.
HINSTANCE GetBig5ResourceInstance();
