// Code pages: conversions between multibyte text and UTF-16, and the
// double-byte character rules of the ANSI code page.
//
// The ANSI and OEM code pages are 936 (GBK), as on a Chinese Windows. 936 and
// 950 use Windows' own tables. Any other code page the converter library knows
// as "windows-N" (1252, 932, 949 ...) converts too; unknown ones fail with
// ERROR_INVALID_PARAMETER.
//
// Decoding rules (936 and 950): a lead byte (0x81..0xFE) followed by a valid
// trail byte forms one character. A pair without a mapping, and a lead byte
// whose next byte is missing or is no trail byte, become the default character
// U+003F "?"; in the second case the next byte is decoded on its own, so the
// text after a stray lead byte is kept. MB_ERR_INVALID_CHARS makes both fail
// with ERROR_NO_UNICODE_TRANSLATION instead. Invalid UTF-8 becomes U+FFFD.
//
// Encoding: a character the code page cannot hold becomes the default
// character ("?" unless lpDefaultChar names another) and sets
// *lpUsedDefaultChar; best-fit mappings are used unless WC_NO_BEST_FIT_CHARS.
// A lone surrogate is unmappable too.
//
// Lengths: -1 means NUL-terminated, and then the count includes the
// terminator; a 0-sized output asks for the size needed. A too-small output
// fails with ERROR_INSUFFICIENT_BUFFER and returns 0.
#pragma once

#include "win/types.h"

#define CP_ACP 0
#define CP_OEMCP 1
#define CP_MACCP 2
#define CP_THREAD_ACP 3
#define CP_UTF7 65000
#define CP_UTF8 65001

#define MB_PRECOMPOSED 0x00000001
#define MB_COMPOSITE 0x00000002
#define MB_USEGLYPHCHARS 0x00000004
#define MB_ERR_INVALID_CHARS 0x00000008

#define WC_DISCARDNS 0x00000010
#define WC_SEPCHARS 0x00000020
#define WC_DEFAULTCHAR 0x00000040
#define WC_ERR_INVALID_CHARS 0x00000080
#define WC_COMPOSITECHECK 0x00000200
#define WC_NO_BEST_FIT_CHARS 0x00000400

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar);
int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar);

UINT GetACP();
UINT GetOEMCP();
BOOL IsValidCodePage(UINT CodePage);

// Lead bytes of the double-byte code pages 936 and 950 (0x81..0xFE); every
// other code page has none here.
BOOL IsDBCSLeadByte(BYTE TestChar);
BOOL IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar);

// The byte ranges of a double-byte character of code page 936, the module's
// own: every text routine of the platform steps over GBK with these, so that
// all of them agree on what one character is.
inline bool IsGbkLeadByte(unsigned char b) {
    return b >= 0x81 && b <= 0xFE;
}
inline bool IsGbkTrailByte(unsigned char b) {
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE);
}
// The bytes (1 or 2) of the character at s[i] of a GBK text of len bytes: 2
// only for a lead byte followed by a trail byte, so that a stray lead byte
// never swallows the character after it (as CharNextA).
inline size_t GbkCharSize(const char* s, size_t len, size_t i) {
    return i + 1 < len && IsGbkLeadByte(static_cast<unsigned char>(s[i])) &&
                   IsGbkTrailByte(static_cast<unsigned char>(s[i + 1]))
               ? 2
               : 1;
}

// Steps over one character of ANSI text. A lead byte counts as a double-byte
// character only when a valid trail byte follows it; otherwise it is a single
// byte, so a stray lead byte never swallows the character after it.
LPSTR CharNextA(LPCSTR lpsz);
LPSTR CharPrevA(LPCSTR lpszStart, LPCSTR lpszCurrent);
