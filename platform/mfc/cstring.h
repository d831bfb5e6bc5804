// CString: MFC's multibyte string over code page 936 (GBK) bytes.
//
// Lengths and indexes count bytes, as in MFC's multibyte build. The searching
// and case functions walk the text character by character, so a double-byte
// character is kept whole: Find, ReverseFind, Replace, Remove, the Trim family,
// SpanIncluding/SpanExcluding, FindOneOf and Tokenize never match a trail byte
// (the second byte of a GBK character may be 0x40..0x7E: '@', '\\', letters),
// and MakeUpper/MakeLower change ASCII letters only. A double-byte character is
// a lead byte 0x81..0xFE followed by a valid trail byte; any other byte is a
// character of its own.
//
// A CString is not a plain pointer: pass GetString() or (LPCSTR) to variadic
// functions such as Format.
//
// LoadString and the resource-ID constructor read the string table through a
// loader that the resource layer registers with SetCStringLoader. With no
// loader, or for an unknown ID, LoadString returns FALSE and leaves the
// string as it was.
#pragma once

#include "win/types.h"

#include <cstdarg>

class CString;

// Fills the string with resource string nID; returns FALSE when there is none.
typedef BOOL (*CStringLoader)(CString& rString, UINT nID);
// Installs the string-table loader (null removes it); returns the previous one.
CStringLoader SetCStringLoader(CStringLoader loader);

class CString {
public:
    CString() noexcept = default;
    CString(const CString& other);
    CString(CString&& other) noexcept;
    // A null pointer gives an empty string; a MAKEINTRESOURCE value loads
    // that string resource.
    CString(LPCSTR psz);
    CString(LPCSTR pch, int nLength);
    CString(const unsigned char* psz);
    CString(char ch, int nRepeat = 1);
    // Converts UTF-16 text through the ANSI code page.
    CString(LPCWSTR pwsz);
    CString(LPCWSTR pwch, int nLength);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(LPCSTR psz);
    CString& operator=(const unsigned char* psz);
    CString& operator=(char ch);
    CString& operator=(LPCWSTR pwsz);

    CString& operator+=(const CString& other);
    CString& operator+=(LPCSTR psz);
    CString& operator+=(char ch);

    // Length and content
    int GetLength() const noexcept { return m_len; }
    BOOL IsEmpty() const noexcept { return m_len == 0; }
    void Empty();
    LPCSTR GetString() const noexcept { return m_buf ? m_buf : ""; }
    operator LPCSTR() const noexcept { return GetString(); }

    // Out-of-range indexes read as '\0' and are ignored by SetAt.
    char GetAt(int iChar) const;
    void SetAt(int iChar, char ch);
    char operator[](int iChar) const { return GetAt(iChar); }

    // Comparison: negative, zero or positive. Bytes compare unsigned;
    // CompareNoCase folds ASCII letters only.
    int Compare(LPCSTR psz) const;
    int CompareNoCase(LPCSTR psz) const;
    int Collate(LPCSTR psz) const { return Compare(psz); }
    int CollateNoCase(LPCSTR psz) const { return CompareNoCase(psz); }

    // Extraction with MFC's clamping: negative counts and starts count as 0,
    // counts beyond the end stop at the end, a start beyond the end gives "".
    CString Left(int nCount) const;
    CString Right(int nCount) const;
    CString Mid(int iFirst) const;
    CString Mid(int iFirst, int nCount) const;
    CString SpanIncluding(LPCSTR pszCharSet) const;
    CString SpanExcluding(LPCSTR pszCharSet) const;

    // Searching: byte index of the match, or -1. A start outside the text
    // gives -1 (Find of text accepts a start equal to the length).
    int Find(char ch, int iStart = 0) const;
    int Find(LPCSTR pszSub, int iStart = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCSTR pszCharSet) const;
    // Returns the next token after iStart, skipping leading delimiters, and
    // moves iStart past it; at the end returns "" and sets iStart to -1.
    CString Tokenize(LPCSTR pszTokens, int& iStart) const;

    // Editing. Replace and Remove return the number of replacements/removals,
    // Insert and Delete the new length.
    int Replace(char chOld, char chNew);
    int Replace(LPCSTR pszOld, LPCSTR pszNew);
    int Remove(char chRemove);
    int Insert(int iIndex, char ch);
    int Insert(int iIndex, LPCSTR psz);
    int Delete(int iIndex, int nCount = 1);

    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();

    // Trimming: white space (space, tab, CR, LF, VT, FF), one character, or
    // any character of a set.
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(LPCSTR pszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(LPCSTR pszTargets);
    CString& Trim();
    CString& Trim(char chTarget);
    CString& Trim(LPCSTR pszTargets);

    // printf formatting of any length. A format ID is loaded from the string
    // table first; an unknown ID leaves the string unchanged.
    void Format(LPCSTR pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void Format(UINT nFormatID, ...);
    void FormatV(LPCSTR pszFormat, va_list args);
    void AppendFormat(LPCSTR pszFormat, ...) __attribute__((format(printf, 2, 3)));
    void AppendFormatV(LPCSTR pszFormat, va_list args);

    // Direct buffer access. GetBuffer returns room for at least nMinBufLength
    // bytes plus the terminator and keeps the length until ReleaseBuffer;
    // ReleaseBuffer(-1) takes the length up to the first '\0'.
    LPSTR GetBuffer();
    LPSTR GetBuffer(int nMinBufLength);
    LPSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);
    void ReleaseBufferSetLength(int nNewLength) { ReleaseBuffer(nNewLength); }
    void Preallocate(int nLength);
    void FreeExtra();
    int GetAllocLength() const noexcept { return m_cap; }
    void Truncate(int nNewLength);

    BOOL LoadString(UINT nID);

private:
    void Assign(const char* p, int n);
    void Append(const char* p, int n);
    void Reserve(int nChars);

    char* m_buf = nullptr; // m_cap + 1 bytes, or null for the empty string
    int m_len = 0;
    int m_cap = 0;
};

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCSTR b);
CString operator+(LPCSTR a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCSTR b);
bool operator==(LPCSTR a, const CString& b);
bool operator==(const CString& a, char b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCSTR b);
bool operator!=(LPCSTR a, const CString& b);
bool operator!=(const CString& a, char b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, LPCSTR b);
bool operator<(LPCSTR a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, LPCSTR b);
bool operator>(LPCSTR a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, LPCSTR b);
bool operator<=(LPCSTR a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, LPCSTR b);
bool operator>=(LPCSTR a, const CString& b);
