// Bounded field reads on GBK character boundaries.
#include "orvanta/trading/gbk_field.h"

#include "host/ikxjob.h"

#include "win/codepage.h"

#include <cstring>
#include <vector>

CString CutGbk(const char* pszText, int nMaxBytes) {
    if (!pszText || nMaxBytes <= 0)
        return CString();
    int len = static_cast<int>(std::strlen(pszText));
    if (len <= nMaxBytes)
        return CString(pszText);
    int k = 0;
    while (k < nMaxBytes) {
        int step = IsDBCSLeadByteEx(936, static_cast<BYTE>(pszText[k])) && pszText[k + 1] ? 2 : 1;
        if (k + step > nMaxBytes)
            break;
        k += step;
    }
    return CString(pszText, k);
}

CString ReadFieldGbk(IKxJob* pJob, int nFieldId, int nMaxBytes) {
    if (!pJob)
        return CString();
    // GetField cuts to its buffer: grow it until the field fits whole, then cut on a boundary. A
    // field that fits the buffer on the stack is read without one on the heap.
    const size_t first = static_cast<size_t>(nMaxBytes > 0 ? nMaxBytes + 2 : 2);
    char local[256];
    if (first <= sizeof(local)) {
        local[0] = '\0';
        const int copied = pJob->GetField(nFieldId, local, static_cast<int>(sizeof(local)), 0);
        if (copied < static_cast<int>(sizeof(local)) - 1)
            return CutGbk(local, nMaxBytes);
    }
    std::vector<char> buffer(first > sizeof(local) ? first : sizeof(local) * 2);
    for (;;) {
        const int size = static_cast<int>(buffer.size());
        const int copied = pJob->GetField(nFieldId, buffer.data(), size, 0);
        if (copied < size - 1 || size >= (64 << 20))
            return CutGbk(buffer.data(), nMaxBytes);
        buffer.assign(buffer.size() * 2, '\0');
    }
}

BOOL CutCanMatchOnlyWhole(int nMaxBytes, const char* pszText) {
    // A field longer than nMaxBytes is cut to nMaxBytes or nMaxBytes - 1 bytes (a two-byte
    // character left out): a text shorter than that can only be the whole field.
    return nMaxBytes > 0 && std::strlen(pszText ? pszText : "") + 1 < static_cast<size_t>(nMaxBytes);
}

BOOL FieldReadsAsGbk(IKxJob* pJob, int nFieldId, int nMaxBytes, const char* pszText) {
    const char* text = pszText ? pszText : "";
    const size_t length = std::strlen(text);
    char local[256];
    if (!pJob || !CutCanMatchOnlyWhole(nMaxBytes, text) || length + 2 > sizeof(local))
        return ReadFieldGbk(pJob, nFieldId, nMaxBytes) == text;
    // Room for one byte more than the text: a longer field shows as a longer copy.
    local[0] = '\0';
    pJob->GetField(nFieldId, local, static_cast<int>(length + 2), 0);
    return std::strcmp(local, text) == 0;
}
