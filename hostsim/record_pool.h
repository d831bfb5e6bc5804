// RecordPool: the records of one kind that a profile store holds (its nodes or its
// attributes), numbered from 1 and kept in chunks of 256 that the pool owns, so
// that the records link to each other by 32-bit numbers (0: none) and a record
// costs no allocation of its own. A record's address is the handle the add-in
// holds; it is checked in constant time: the chunk that holds the address is
// found by a binary search over the chunks, and a live bit per slot says whether
// the record is there. Never-used slots are handed out first, then released ones
// first-in first-out, so that a handle to a record that went stays stale as long
// as possible. Records are plain data: the owner frees what they point to.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <deque>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

namespace hostsim {

template <class T> class RecordPool {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "records are plain data");

public:
    using Index = uint32_t;
    static constexpr Index kNone = 0;

    RecordPool() = default;
    ~RecordPool() { Clear(); }
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // A new record, all zero (every link none).
    Index Make() {
        Index i;
        if (m_fresh < Capacity()) {
            i = m_fresh++;
        } else if (!m_free.empty()) {
            i = m_free.front();
            m_free.pop_front();
        } else {
            Grow();
            i = m_fresh++;
        }
        Chunk* c = m_chunks[i / kSlots];
        const size_t s = i % kSlots;
        c->slots[s] = T{};
        c->live[s / 64] |= uint64_t{1} << (s % 64);
        ++m_count;
        return i;
    }

    void Release(Index i) {
        Chunk* c = m_chunks[i / kSlots];
        const size_t s = i % kSlots;
        c->live[s / 64] &= ~(uint64_t{1} << (s % 64));
        m_free.push_back(i);
        --m_count;
    }

    T& operator[](Index i) { return m_chunks[i / kSlots]->slots[i % kSlots]; }
    const T& operator[](Index i) const { return m_chunks[i / kSlots]->slots[i % kSlots]; }

    bool IsLive(Index i) const {
        if (i == kNone || i / kSlots >= m_chunks.size())
            return false;
        const size_t s = i % kSlots;
        return (m_chunks[i / kSlots]->live[s / 64] >> (s % 64)) & 1;
    }

    // The number of the live record at address p; kNone when p is no live record
    // of this pool.
    Index Find(const void* p) const {
        const auto at = reinterpret_cast<uintptr_t>(p);
        auto it = std::upper_bound(m_byAddress.begin(), m_byAddress.end(), at,
                                   [](uintptr_t a, const Place& c) { return a < c.begin; });
        if (it == m_byAddress.begin())
            return kNone;
        --it;
        const uintptr_t offset = at - it->begin;
        if (offset >= sizeof(T) * kSlots || offset % sizeof(T) != 0)
            return kNone;
        const Index i = static_cast<Index>(it->chunk * kSlots + offset / sizeof(T));
        return IsLive(i) ? i : kNone;
    }

    size_t Count() const { return m_count; }

    // Calls f(index, record) for every live record.
    template <class F> void ForEachLive(F&& f) {
        for (size_t k = 0; k < m_chunks.size(); ++k) {
            Chunk* c = m_chunks[k];
            for (size_t w = 0; w < kSlots / 64; ++w) {
                for (uint64_t bits = c->live[w]; bits; bits &= bits - 1) {
                    const size_t s = w * 64 + static_cast<size_t>(__builtin_ctzll(bits));
                    f(static_cast<Index>(k * kSlots + s), c->slots[s]);
                }
            }
        }
    }

    void Swap(RecordPool& other) {
        std::swap(m_chunks, other.m_chunks);
        std::swap(m_byAddress, other.m_byAddress);
        std::swap(m_free, other.m_free);
        std::swap(m_count, other.m_count);
        std::swap(m_fresh, other.m_fresh);
    }

    // Gives every chunk back (the records are plain data: nothing to destroy).
    void Clear() {
        for (Chunk* c : m_chunks)
            delete c;
        m_chunks.clear();
        m_byAddress.clear();
        m_free.clear();
        m_count = 0;
        m_fresh = 1;
    }

private:
    static constexpr size_t kSlots = 256;
    struct Chunk {
        T slots[kSlots];
        uint64_t live[kSlots / 64];
    };
    struct Place {
        uintptr_t begin;
        size_t chunk;
    };

    size_t Capacity() const { return m_chunks.size() * kSlots; }

    void Grow() {
        if (Capacity() + kSlots > UINT32_MAX)
            throw std::length_error("profile records");
        Chunk* c = new Chunk;
        std::memset(c->live, 0, sizeof c->live);
        const auto begin = reinterpret_cast<uintptr_t>(c->slots);
        Place p{begin, m_chunks.size()};
        m_byAddress.insert(std::upper_bound(m_byAddress.begin(), m_byAddress.end(), p,
                                            [](const Place& a, const Place& b) { return a.begin < b.begin; }),
                           p);
        m_chunks.push_back(c);
    }

    std::vector<Chunk*> m_chunks; // by number
    std::vector<Place> m_byAddress;
    std::deque<Index> m_free;
    size_t m_count = 0;
    Index m_fresh = 1; // slots from here to the end of the last chunk were never handed out; 0 is none
};

} // namespace hostsim
