// BSTR: a UTF-16 string whose length in bytes is stored in the 4 bytes just
// before its first character, and which is also NUL-terminated. A null BSTR
// counts as the empty string everywhere.
#pragma once

#include "win/types.h"

#include <cstddef>

typedef WCHAR OLECHAR;
typedef OLECHAR* LPOLESTR;
typedef const OLECHAR* LPCOLESTR;
typedef OLECHAR* BSTR;
typedef BSTR* LPBSTR;

// Copies a NUL-terminated string; null gives null.
BSTR SysAllocString(const OLECHAR* psz);
// Allocates len characters and a terminator; copies len characters from str,
// or leaves them zero when str is null. Null when the size overflows.
BSTR SysAllocStringLen(const OLECHAR* str, UINT len);
// Allocates len bytes (plus a zero character); copies them from psz when set.
BSTR SysAllocStringByteLen(LPCSTR psz, UINT len);
// Frees a BSTR; null does nothing.
void SysFreeString(BSTR bstrString);
// Length in characters (the stored byte length / 2), 0 for null.
UINT SysStringLen(BSTR pbstr);
// Length in bytes as stored, 0 for null.
UINT SysStringByteLen(BSTR bstr);

namespace comprobe {
// BSTRs allocated and not yet freed (for leak checks in tests).
size_t LiveStrings();
} // namespace comprobe
