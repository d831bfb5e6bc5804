// Which block of a pooled heap holds an element, and whether the element is handed
// out: the blocks sorted by address (a look-up is a binary search over the blocks,
// not the elements) and one live bit per element. Takes no lock: its heap does.
#pragma once

#include "win/types.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class CPoolLiveMap {
public:
    CPoolLiveMap(UINT elementsPerBlock, UINT elementSize)
        : m_nPerBlock(elementsPerBlock), m_nElementSize(elementSize) {}

    // Registers a block of elementsPerBlock elements at `base`, none of them live;
    // false when there is no memory for it.
    bool AddBlock(char* base);
    // The index of the element that starts at p (block order, then address order in
    // the block), or -1 when p is not the start of an element of any block.
    long long Find(const void* p) const;
    bool IsLive(long long index) const { return (m_live[Word(index)] >> Bit(index)) & 1u; }
    void SetLive(long long index, bool live) {
        if (live) {
            m_live[Word(index)] |= uint64_t(1) << Bit(index);
        } else {
            m_live[Word(index)] &= ~(uint64_t(1) << Bit(index));
        }
    }
    // The first live element at or after `index`, or -1.
    long long NextLive(long long index) const;
    void* ElementAt(long long index) const;
    void RemoveAll();

private:
    static size_t Word(long long index) { return static_cast<size_t>(index) >> 6; }
    static unsigned Bit(long long index) { return static_cast<unsigned>(index) & 63u; }
    long long Count() const { return static_cast<long long>(m_bases.size()) * m_nPerBlock; }

    UINT m_nPerBlock;
    UINT m_nElementSize;
    std::vector<char*> m_bases;                     // in the order the blocks were made
    std::vector<std::pair<char*, size_t>> m_byAddr; // (base, block number), sorted by base
    std::vector<uint64_t> m_live;                   // one bit per element, by index
};
