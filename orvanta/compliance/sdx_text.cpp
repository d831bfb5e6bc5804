/*
 * Both functions walk the text with CharNextA from its start, so they test and cut only at
 * character boundaries.
 */
#include "orvanta/compliance/sdx_text.h"

#include "win/codepage.h"

#include <cstring>

CString SdxTextPart(LPCSTR pszText, int nPart, LPCSTR pszSeparator) {
    if (!pszText || !pszSeparator || !*pszSeparator || nPart < 1)
        return CString();
    const size_t nSepLength = strlen(pszSeparator);
    const char* pStart = pszText;
    int nIndex = 1;
    const char* p = pszText;
    while (*p) {
        // With "|" as separator, "A||B" gives "A", an empty part 2 and "B".
        if (strncmp(p, pszSeparator, nSepLength) == 0) {
            if (nIndex == nPart)
                return CString(pStart, static_cast<int>(p - pStart));
            ++nIndex;
            p += nSepLength;
            pStart = p;
            continue;
        }
        p = CharNextA(p);
    }
    // The last part has no separator after it and runs to the end of the text.
    return nIndex == nPart ? CString(pStart) : CString();
}

CString SdxCutText(LPCSTR pszText, int nMaxBytes) {
    if (!pszText || nMaxBytes <= 0)
        return CString();
    const char* p = pszText;
    while (*p) {
        const char* pNext = CharNextA(p);
        // With a limit of 3, "AB" followed by a two-byte character gives "AB", since that
        // character would end at byte 4.
        if (pNext - pszText > nMaxBytes)
            break;
        p = pNext;
    }
    return CString(pszText, static_cast<int>(p - pszText));
}
