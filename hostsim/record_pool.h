// RecordPool: the records of one kind that a profile store holds (its nodes or its
// attributes), made in chunks the pool owns instead of one allocation each, and a
// handle checked in constant time: the chunk that holds an address is found by a
// binary search over the few chunks (they grow geometrically), and every slot says
// whether it is live. Released slots are reused first-in first-out, so that a
// handle to a record that went stays stale as long as possible.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace hostsim {

template <class T> class RecordPool {
public:
    RecordPool() = default;
    ~RecordPool() { Clear(); }
    RecordPool(const RecordPool&) = delete;
    RecordPool& operator=(const RecordPool&) = delete;

    // A new record, value-initialised.
    T* Make() {
        if (m_free.empty())
            Grow(m_reserve > m_capacity ? m_reserve - m_capacity : std::max<size_t>(64, m_capacity));
        Slot* s = m_free.front();
        m_free.pop_front();
        T* p = new (s->storage) T();
        s->live = true;
        ++m_count;
        return p;
    }

    void Release(T* p) {
        Slot* s = reinterpret_cast<Slot*>(p);
        p->~T();
        s->live = false;
        m_free.push_back(s);
        --m_count;
    }

    // Whether p is a live record of this pool.
    bool IsLive(const void* p) const {
        const auto at = reinterpret_cast<uintptr_t>(p);
        auto it = std::upper_bound(m_chunks.begin(), m_chunks.end(), at,
                                   [](uintptr_t a, const Chunk& c) { return a < c.begin; });
        if (it == m_chunks.begin())
            return false;
        --it;
        if (at >= it->end || (at - it->begin) % sizeof(Slot) != 0)
            return false;
        return reinterpret_cast<const Slot*>(at)->live;
    }

    size_t Count() const { return m_count; }

    // Makes room for n records in all, in one chunk, when the pool has less.
    void Reserve(size_t n) { m_reserve = std::max(m_reserve, n); }

    void Swap(RecordPool& other) {
        std::swap(m_chunks, other.m_chunks);
        std::swap(m_storage, other.m_storage);
        std::swap(m_free, other.m_free);
        std::swap(m_count, other.m_count);
        std::swap(m_capacity, other.m_capacity);
        std::swap(m_reserve, other.m_reserve);
    }

    // Destroys every live record and gives the chunks back.
    void Clear() {
        for (const Chunk& c : m_chunks) {
            for (uintptr_t at = c.begin; at < c.end; at += sizeof(Slot)) {
                Slot* s = reinterpret_cast<Slot*>(at);
                if (s->live) {
                    reinterpret_cast<T*>(s->storage)->~T();
                    s->live = false;
                }
            }
        }
        m_chunks.clear();
        m_storage.clear();
        m_free.clear();
        m_count = m_capacity = m_reserve = 0;
    }

private:
    struct Slot {
        alignas(T) unsigned char storage[sizeof(T)];
        bool live;
    };
    struct Chunk {
        uintptr_t begin;
        uintptr_t end;
    };

    void Grow(size_t n) {
        std::unique_ptr<Slot[]> block(new Slot[n]);
        const auto begin = reinterpret_cast<uintptr_t>(block.get());
        Chunk c{begin, begin + n * sizeof(Slot)};
        m_chunks.insert(std::upper_bound(m_chunks.begin(), m_chunks.end(), c,
                                         [](const Chunk& a, const Chunk& b) { return a.begin < b.begin; }),
                        c);
        for (size_t i = 0; i < n; ++i) {
            block[i].live = false;
            m_free.push_back(&block[i]);
        }
        m_storage.push_back(std::move(block));
        m_capacity += n;
    }

    std::vector<Chunk> m_chunks; // by address
    std::vector<std::unique_ptr<Slot[]>> m_storage;
    std::deque<Slot*> m_free;
    size_t m_count = 0;
    size_t m_capacity = 0;
    size_t m_reserve = 0;
};

} // namespace hostsim
