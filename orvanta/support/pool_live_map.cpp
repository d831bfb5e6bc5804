/*
 * Maps addresses to element indices and back, and scans live bits, for blocks of memory that the
 * caller supplies. AddBlock gives each block the next run of indices and enters its pages in a
 * hash table; Find tries the last block found, then probes the table through FindInTable. Calls
 * must be serialised by the caller, as even a look-up writes the remembered block. Blocks leave
 * only together, through RemoveAll, so an index keeps its meaning until then.
 */
#include "orvanta/support/pool_live_map.h"

#include <new>

CPoolLiveMap::CPoolLiveMap(UINT elementsPerBlock, UINT elementSize)
    : m_nPerBlock(elementsPerBlock), m_nElementSize(elementSize),
      m_nBlockBytes(static_cast<uintptr_t>(elementsPerBlock) * elementSize), m_nPageBits(0),
      m_nReciprocal(UINT64_MAX / (elementSize < 1 ? 1 : elementSize) + 1) {
    // The smallest page that holds a block, so a block touches at most two pages: 128 elements of
    // 48 bytes make 6144 bytes, hence 13 bits (8192).
    while (m_nPageBits < 63 && (uintptr_t(1) << m_nPageBits) < m_nBlockBytes) {
        ++m_nPageBits;
    }
    // Blocks of a power of two of elements (128 for the XML heaps) need no division.
    if ((elementsPerBlock & (elementsPerBlock - 1)) == 0) {
        m_nPerBlockShift = 0;
        while ((1u << m_nPerBlockShift) < elementsPerBlock) {
            ++m_nPerBlockShift;
        }
    }
}

void CPoolLiveMap::Enter(uintptr_t page, size_t block) {
    const size_t mask = m_pages.size() - 1;
    size_t i = SlotOf(page);
    // A page has one entry for each block touching it, so taken slots are passed over without
    // comparing pages.
    while (m_pages[i].block != 0) {
        i = (i + 1) & mask;
    }
    m_pages[i] = PageEntry{page, block + 1};
    ++m_nEntries;
}

bool CPoolLiveMap::Rehash(size_t slots) {
    std::vector<PageEntry> old;
    try {
        old.swap(m_pages);
        m_pages.assign(slots, PageEntry{0, 0});
    } catch (const std::bad_alloc&) {
        // The old entries come back and m_nShift still fits them, so look-ups go on working after
        // a failed growth.
        m_pages.swap(old);
        return false;
    }
    m_nShift = 0;
    while ((size_t(1) << m_nShift) < slots) {
        ++m_nShift;
    }
    m_nEntries = 0;
    for (const PageEntry& e : old) {
        if (e.block != 0) {
            Enter(e.page, e.block - 1);
        }
    }
    return true;
}

long long CPoolLiveMap::AddBlock(char* base) {
    const uintptr_t first = reinterpret_cast<uintptr_t>(base) >> m_nPageBits;
    const uintptr_t last = (reinterpret_cast<uintptr_t>(base) + m_nBlockBytes - 1) >> m_nPageBits;
    try {
        const size_t words = static_cast<size_t>((Count() + m_nPerBlock + 63) / 64);
        // Room is taken before the block is entered, so the push_back below can't throw and leave
        // it half registered.
        m_bases.reserve(m_bases.size() + 1);
        m_live.resize(words, 0);
    } catch (const std::bad_alloc&) {
        return -1;
    }
    // Keep the table at most a quarter full: probes stay short.
    const size_t needed = m_nEntries + static_cast<size_t>(last - first + 1);
    if (needed * 4 > m_pages.size()) {
        size_t slots = m_pages.empty() ? 64 : m_pages.size();
        while (needed * 4 > slots) {
            slots *= 2;
        }
        if (!Rehash(slots)) {
            return -1;
        }
    }
    const size_t block = m_bases.size();
    m_bases.push_back(base);
    for (uintptr_t page = first; page <= last; ++page) {
        Enter(page, block);
    }
    return static_cast<long long>(block) * m_nPerBlock;
}

long long CPoolLiveMap::FindInTable(const void* p) const {
    if (m_pages.empty()) {
        return -1;
    }
    // Compare as integers: p may lie in no block at all.
    const uintptr_t address = reinterpret_cast<uintptr_t>(p);
    const uintptr_t page = address >> m_nPageBits;
    const size_t mask = m_pages.size() - 1;
    for (size_t i = SlotOf(page); m_pages[i].block != 0; i = (i + 1) & mask) {
        if (m_pages[i].page != page) {
            continue;
        }
        const size_t block = m_pages[i].block - 1;
        const uintptr_t base = reinterpret_cast<uintptr_t>(m_bases[block]);
        // Blocks that share a page are told apart by their address range; on a mismatch the probe
        // goes on.
        if (address < base || address - base >= m_nBlockBytes) {
            continue;
        }
        m_lastBlock = block + 1;
        m_lastBase = base;
        return ElementIndex(block, address - base);
    }
    return -1;
}

long long CPoolLiveMap::NextLive(long long index) const {
    const long long count = Count();
    while (index < count) {
        const uint64_t word = m_live[Word(index)] >> Bit(index);
        if (word != 0) {
            const long long found = index + __builtin_ctzll(word);
            return found < count ? found : -1;
        }
        // On to the first bit of the next word: from 70, 70 | 63 is 127, so 128.
        index = (index | 63) + 1;
    }
    return -1;
}

void* CPoolLiveMap::ElementAt(long long index) const {
    const uint64_t i = static_cast<uint64_t>(index);
    if (m_nPerBlockShift >= 0) {
        // With 128 elements per block, index 300 is element 44 of block 2.
        return m_bases[static_cast<size_t>(i >> m_nPerBlockShift)] +
               static_cast<size_t>(i & (m_nPerBlock - 1)) * m_nElementSize;
    }
    return m_bases[static_cast<size_t>(i / m_nPerBlock)] +
           static_cast<size_t>(i % m_nPerBlock) * m_nElementSize;
}

void CPoolLiveMap::RemoveAll() {
    // Without this, Find's shortcut would still answer for memory of the dropped block.
    m_lastBlock = 0;
    m_lastBase = 0;
    m_bases.clear();
    m_pages.clear();
    m_nEntries = 0;
    m_nShift = 0;
    m_live.clear();
}
