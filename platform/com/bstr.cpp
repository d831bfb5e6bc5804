#include "com/bstr.h"

#include <cstdlib>
#include <cstring>

namespace {

size_t g_liveStrings = 0;

// Layout of one block: [DWORD byte length][characters][two zero bytes]. The
// characters start 4 bytes into a malloc block, which keeps them 2-aligned.
BSTR AllocBytes(const void* data, UINT byteLen) {
    const size_t prefix = sizeof(DWORD);
    if (byteLen > 0xFFFFFFFFu - prefix - 2 * sizeof(OLECHAR)) {
        return nullptr;
    }
    // One extra zero byte keeps an odd byte length terminated by a full character.
    const size_t total = prefix + size_t(byteLen) + 2 * sizeof(OLECHAR);
    auto* block = static_cast<BYTE*>(std::calloc(1, total));
    if (!block) {
        return nullptr;
    }
    const DWORD len = byteLen;
    std::memcpy(block, &len, prefix);
    if (data && byteLen) {
        std::memcpy(block + prefix, data, byteLen);
    }
    ++g_liveStrings;
    return reinterpret_cast<BSTR>(block + prefix);
}

BYTE* BlockOf(BSTR bstr) {
    return reinterpret_cast<BYTE*>(bstr) - sizeof(DWORD);
}

} // namespace

BSTR SysAllocString(const OLECHAR* psz) {
    if (!psz) {
        return nullptr;
    }
    size_t n = 0;
    while (psz[n]) {
        ++n;
    }
    if (n > 0x7FFFFFF0u) {
        return nullptr;
    }
    return SysAllocStringLen(psz, static_cast<UINT>(n));
}

BSTR SysAllocStringLen(const OLECHAR* str, UINT len) {
    if (len > 0x7FFFFFF0u) {
        return nullptr;
    }
    return AllocBytes(str, len * static_cast<UINT>(sizeof(OLECHAR)));
}

BSTR SysAllocStringByteLen(LPCSTR psz, UINT len) {
    return AllocBytes(psz, len);
}

void SysFreeString(BSTR bstrString) {
    if (!bstrString) {
        return;
    }
    --g_liveStrings;
    std::free(BlockOf(bstrString));
}

UINT SysStringByteLen(BSTR bstr) {
    if (!bstr) {
        return 0;
    }
    DWORD len = 0;
    std::memcpy(&len, BlockOf(bstr), sizeof(len));
    return len;
}

UINT SysStringLen(BSTR pbstr) {
    return SysStringByteLen(pbstr) / sizeof(OLECHAR);
}

size_t comprobe::LiveStrings() {
    return g_liveStrings;
}
