#include "orvanta/support/pool_live_map.h"

#include <algorithm>
#include <new>

bool CPoolLiveMap::AddBlock(char* base) {
    try {
        const size_t words = static_cast<size_t>((Count() + m_nPerBlock + 63) / 64);
        m_bases.reserve(m_bases.size() + 1);
        m_byAddr.reserve(m_byAddr.size() + 1);
        m_live.resize(words, 0);
    } catch (const std::bad_alloc&) {
        return false;
    }
    const auto at =
        std::upper_bound(m_byAddr.begin(), m_byAddr.end(), base,
                         [](const char* b, const std::pair<char*, size_t>& e) { return b < e.first; });
    m_byAddr.insert(at, {base, m_bases.size()});
    m_bases.push_back(base);
    return true;
}

long long CPoolLiveMap::Find(const void* p) const {
    const char* c = static_cast<const char*>(p);
    auto at = std::upper_bound(m_byAddr.begin(), m_byAddr.end(), c,
                               [](const char* b, const std::pair<char*, size_t>& e) { return b < e.first; });
    if (at == m_byAddr.begin()) {
        return -1;
    }
    --at;
    // Compare as integers: p may lie in no block at all.
    const uintptr_t offset = reinterpret_cast<uintptr_t>(c) - reinterpret_cast<uintptr_t>(at->first);
    if (offset >= static_cast<uintptr_t>(m_nPerBlock) * m_nElementSize || offset % m_nElementSize != 0) {
        return -1;
    }
    return static_cast<long long>(at->second) * m_nPerBlock + static_cast<long long>(offset / m_nElementSize);
}

long long CPoolLiveMap::NextLive(long long index) const {
    const long long count = Count();
    while (index < count) {
        const uint64_t word = m_live[Word(index)] >> Bit(index);
        if (word != 0) {
            const long long found = index + __builtin_ctzll(word);
            return found < count ? found : -1;
        }
        index = (index | 63) + 1;
    }
    return -1;
}

void* CPoolLiveMap::ElementAt(long long index) const {
    return m_bases[static_cast<size_t>(index / m_nPerBlock)] +
           static_cast<size_t>(index % m_nPerBlock) * m_nElementSize;
}

void CPoolLiveMap::RemoveAll() {
    m_bases.clear();
    m_byAddr.clear();
    m_live.clear();
}
