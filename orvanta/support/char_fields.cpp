/*
 * Splits and cuts text at character boundaries; CopyWholeChars gets its cut from CutWholeChars and
 * adds the terminator.
 */
#include "orvanta/support/char_fields.h"

#include "win/codepage.h"

#include <cstring>

CString GetCharField(LPCSTR pszText, int nField, LPCSTR pszSeparator) {
    const CString text(pszText ? pszText : "");
    const int nSepLength = pszSeparator ? static_cast<int>(strlen(pszSeparator)) : 0;
    if (nField < 1)
        nField = 1;
    if (nSepLength == 0)
        return nField == 1 ? text : CString();
    int nStart = 0;
    for (int n = 1; n < nField; ++n) {
        const int nFound = text.Find(pszSeparator, nStart);
        if (nFound < 0)
            return CString();
        // For field 3 of "a|b|c" nStart goes 0, 2, 4. Adjacent separators give an empty field.
        nStart = nFound + nSepLength;
    }
    const int nEnd = text.Find(pszSeparator, nStart);
    return nEnd < 0 ? text.Mid(nStart) : text.Mid(nStart, nEnd - nStart);
}

CString CutWholeChars(LPCSTR pszText, int nMaxBytes) {
    if (!pszText || nMaxBytes <= 0)
        return CString();
    const char* p = pszText;
    while (*p) {
        const char* next = CharNextA(p);
        // With two double-byte characters and a limit of 3, the first ends at 2 and fits; the
        // second would end at 4, so 2 bytes are kept.
        if (next - pszText > nMaxBytes)
            break;
        p = next;
    }
    return CString(pszText, static_cast<int>(p - pszText));
}

void CopyWholeChars(char* pszBuffer, int nSize, LPCSTR pszText) {
    if (!pszBuffer || nSize < 1)
        return;
    // One byte is reserved for the terminator, so a size of 1 gives "".
    const CString cut = CutWholeChars(pszText, nSize - 1);
    memcpy(pszBuffer, cut.GetString(), static_cast<size_t>(cut.GetLength()));
    pszBuffer[cut.GetLength()] = '\0';
}
