// Which block of a pooled heap holds an element, and whether the element is handed
// out, in constant time: memory is cut into pages of a power of two at least as large
// as a block, a hash table maps each page to the blocks that overlap it (at most a
// few), and every element has a live bit. Takes no lock: its heap does.
#pragma once

#include "win/types.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CPoolLiveMap {
public:
    CPoolLiveMap(UINT elementsPerBlock, UINT elementSize);

    // Registers a block of elementsPerBlock elements at `base`, none of them live.
    // Returns the index of its first element, or -1 when there is no memory for it.
    long long AddBlock(char* base);
    // The index of the element that starts at p (block order, then address order in
    // the block), or -1 when p is not the start of an element of any block.
    long long Find(const void* p) const {
        // Elements given back one after another mostly lie in the same block.
        const uintptr_t offset = reinterpret_cast<uintptr_t>(p) - m_lastBase;
        if (m_lastBlock != 0 && offset < m_nBlockBytes) {
            return ElementIndex(m_lastBlock - 1, offset);
        }
        return FindInTable(p);
    }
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
    size_t SlotOf(uintptr_t page) const {
        return static_cast<size_t>((static_cast<uint64_t>(page) * 0x9E3779B97F4A7C15ull) >> (64 - m_nShift));
    }
    // The index of the element at `offset` bytes into block `block`, or -1 when no
    // element starts there.
    long long ElementIndex(size_t block, uintptr_t offset) const {
        // The element's number in its block, and p must be that element's start. A
        // block of at most 4 GB divides by a multiplication with the element size's
        // reciprocal (exact for every 32-bit offset), a larger one by a division.
        const uintptr_t element =
            m_nElementSize == 1 ? offset
            : m_nBlockBytes <= UINT32_MAX
                ? static_cast<uintptr_t>((static_cast<unsigned __int128>(m_nReciprocal) * offset) >> 64)
                : offset / m_nElementSize;
        if (element * m_nElementSize != offset) {
            return -1;
        }
        return static_cast<long long>(block) * m_nPerBlock + static_cast<long long>(element);
    }
    // Find through the page table.
    long long FindInTable(const void* p) const;
    // Enters (page, block) into m_pages, which has room.
    void Enter(uintptr_t page, size_t block);
    bool Rehash(size_t slots);

    struct PageEntry {
        uintptr_t page;
        size_t block; // block number + 1; 0 marks an empty slot
    };

    UINT m_nPerBlock;
    UINT m_nElementSize;
    uintptr_t m_nBlockBytes;
    int m_nPageBits;                // log2 of the page size
    uint64_t m_nReciprocal;         // 2^64 / element size, rounded up (unused for a size of 1)
    int m_nPerBlockShift = -1;      // log2 of m_nPerBlock when it is a power of two
    std::vector<char*> m_bases;     // in the order the blocks were made
    std::vector<PageEntry> m_pages; // open addressing, a power of two of slots
    size_t m_nEntries = 0;
    int m_nShift = 0;             // log2 of the slot count
    std::vector<uint64_t> m_live; // one bit per element, by index
    // The block the last look-up found (number + 1; 0 none): elements given back one
    // after another mostly lie in the same block.
    mutable size_t m_lastBlock = 0;
    mutable uintptr_t m_lastBase = 0; // that block's first byte
};
