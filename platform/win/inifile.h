// The private-profile calls over INI files, with Windows' rules: section and
// key names compare without regard to ASCII case (a double-byte GBK character
// compares exactly), values are trimmed of blanks and of one pair of matching
// quotes, bytes are kept as they are (GBK stays GBK), the first of duplicate
// sections or keys counts, and lines starting with ';' are comments.
// Paths are Windows-style and go through the file layer's path mapping.
#pragma once

#include "win/types.h"

// Copies the value of [lpAppName] lpKeyName, or lpDefault (blanks at its end
// removed) when there is none, cut to nSize - 1 bytes and terminated; returns
// the bytes copied. A null key lists the section's keys, a null section the
// section names, each terminated, with one more terminator at the end (when
// cut, nSize - 2 is returned).
DWORD GetPrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault, LPSTR lpReturnedString,
                               DWORD nSize, LPCSTR lpFileName);
// The value read as a decimal number (blanks, a sign, then digits up to the
// first other character; 0 when there are none), or nDefault when missing.
UINT GetPrivateProfileIntA(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName);
// Sets a key, creating the section and the file as needed; a null value
// removes the key, a null key the whole section. FALSE when the file cannot be
// written (its folder missing) or the section is null.
BOOL WritePrivateProfileStringA(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString, LPCSTR lpFileName);
// The section names, as GetPrivateProfileStringA with a null section.
DWORD GetPrivateProfileSectionNamesA(LPSTR lpszReturnBuffer, DWORD nSize, LPCSTR lpFileName);

inline DWORD GetPrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpDefault,
                                     LPSTR lpReturnedString, DWORD nSize, LPCSTR lpFileName) {
    return GetPrivateProfileStringA(lpAppName, lpKeyName, lpDefault, lpReturnedString, nSize, lpFileName);
}
inline UINT GetPrivateProfileInt(LPCSTR lpAppName, LPCSTR lpKeyName, INT nDefault, LPCSTR lpFileName) {
    return GetPrivateProfileIntA(lpAppName, lpKeyName, nDefault, lpFileName);
}
inline BOOL WritePrivateProfileString(LPCSTR lpAppName, LPCSTR lpKeyName, LPCSTR lpString,
                                      LPCSTR lpFileName) {
    return WritePrivateProfileStringA(lpAppName, lpKeyName, lpString, lpFileName);
}
