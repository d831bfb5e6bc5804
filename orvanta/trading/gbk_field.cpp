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
    // GetField cuts to its buffer: grow it until the field fits whole, then cut on a boundary.
    std::vector<char> buffer(static_cast<size_t>(nMaxBytes > 0 ? nMaxBytes + 2 : 2));
    for (;;) {
        const int size = static_cast<int>(buffer.size());
        const int copied = pJob->GetField(nFieldId, buffer.data(), size, 0);
        if (copied < size - 1 || size >= (64 << 20))
            return CutGbk(buffer.data(), nMaxBytes);
        buffer.assign(buffer.size() * 2, '\0');
    }
}
