// Resource modules: what a module's instance handle stands for when resources are read.
//
// A resource module is data registered at run time under a name: a string table (ID -> text in the
// module's code page) and, for the other resource kinds (dialog templates ...), data pointers filed
// by resource type and ID. Its instance handle (HINSTANCE) is what LoadString and the other readers
// take. The module's own resources form one resource module; a language module of the host is
// another one, registered the same way.
#pragma once

#include "win/types.h"

#ifndef MAKEINTRESOURCEA
#define MAKEINTRESOURCEA(i) ((LPSTR)((ULONG_PTR)((WORD)(i))))
#endif
#ifndef MAKEINTRESOURCE
#define MAKEINTRESOURCE MAKEINTRESOURCEA
#endif
#ifndef IS_INTRESOURCE
#define IS_INTRESOURCE(p) ((((ULONG_PTR)(p)) >> 16) == 0)
#endif
#ifndef RT_DIALOG
#define RT_DIALOG MAKEINTRESOURCEA(5)
#endif
#ifndef RT_STRING
#define RT_STRING MAKEINTRESOURCEA(6)
#endif

// One string-table entry as a module's sources list it. The ID is a 16-bit resource ID; only its low
// 16 bits count.
struct STRINGRESOURCE {
    UINT uID;
    LPCSTR pszText;
};

// Registers a resource module under a name and returns its instance handle. The name is compared
// ignoring ASCII case; registering a name that exists already returns the existing handle (its code
// page stays what it was). nCodePage is the code page in which LoadString hands the module's texts out
// (936 for GBK, 950 for Big5). Returns null for a null or empty name.
HINSTANCE RegisterResourceModule(LPCSTR pszName, UINT nCodePage);

// The handle of the resource module registered under that name (ASCII case ignored), or null.
HINSTANCE FindResourceModule(LPCSTR pszName);

// Whether the handle is one of a registered resource module.
BOOL IsResourceModule(HINSTANCE hModule);

// The name and code page of a registered module; null and 0 for an unknown handle.
LPCSTR GetResourceModuleName(HINSTANCE hModule);
UINT GetResourceModuleCodePage(HINSTANCE hModule);

// Adds string-table entries to a module. The texts are given in nSourceCodePage (CP_UTF8 for u8""
// tables, 936 for narrow literals of this build) and stored converted to the module's code page.
// An entry whose ID (low 16 bits) the module has already, a null text and a text that can't be
// converted exactly are refused; the other entries are added. Returns TRUE when every entry was
// added, FALSE when at least one was refused or the module is unknown.
BOOL AddResourceStrings(HINSTANCE hModule, const STRINGRESOURCE* pEntries, size_t nCount,
                        UINT nSourceCodePage);

// The number of string-table entries of a module (0 for an unknown handle).
size_t GetResourceStringCount(HINSTANCE hModule);

// Further resource kinds: a data pointer filed under a resource type (an integer resource such as
// RT_DIALOG) and an ID. The data is not copied; it must outlive the module. Filing a type and ID a
// second time replaces the pointer. FALSE for an unknown module, a named (non-integer) type or null data.
BOOL SetModuleResource(HINSTANCE hModule, LPCSTR lpType, UINT nID, const void* pData);
// The data filed under that type and ID (ID compared by its low 16 bits), or null.
const void* FindModuleResource(HINSTANCE hModule, LPCSTR lpType, UINT nID);

// Copies the text of string-table entry uID (low 16 bits) of the module into the buffer, in the
// module's code page: at most cchBufferMax - 1 bytes, never half of a double-byte character, always
// terminated. Returns the number of bytes copied without the terminating zero.
// A missing entry or an unknown module gives 0 and an empty buffer (last error
// ERROR_RESOURCE_NAME_NOT_FOUND or ERROR_INVALID_HANDLE); a null buffer or cchBufferMax <= 0 gives 0
// and leaves the buffer untouched (last error ERROR_INVALID_PARAMETER).
int LoadStringA(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax);

// The module is built for the ANSI character set: LoadString is LoadStringA.
inline int LoadString(HINSTANCE hInstance, UINT uID, LPSTR lpBuffer, int cchBufferMax) {
    return LoadStringA(hInstance, uID, lpBuffer, cchBufferMax);
}
