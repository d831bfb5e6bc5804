// RecordPool: the records of one kind that a profile store holds (its nodes or its
// attributes), made in chunks the pool owns instead of one allocation each, and a
// handle checked in constant time: the chunk that holds an address is found by a
// binary search over the chunks, and every slot that was ever handed out says
// whether it is live. Never-used slots are handed out first, then released ones
// first-in first-out, so that a handle to a record that went stays stale as long
// as possible. Chunks stay below the allocator's threshold for mappings of their
// own, so that a store made and dropped again and again reuses its memory.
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
        Slot* s;
        if (m_next < m_end) {
            s = m_next++;
        } else if (!m_free.empty()) {
            s = m_free.front();
            m_free.pop_front();
        } else {
            Grow();
            s = m_next++;
        }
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
        // The slots of the newest chunk not handed out yet hold nothing.
        if (at >= reinterpret_cast<uintptr_t>(m_next) && at < reinterpret_cast<uintptr_t>(m_end))
            return false;
        return reinterpret_cast<const Slot*>(at)->live;
    }

    size_t Count() const { return m_count; }

    void Swap(RecordPool& other) {
        std::swap(m_chunks, other.m_chunks);
        std::swap(m_storage, other.m_storage);
        std::swap(m_free, other.m_free);
        std::swap(m_count, other.m_count);
        std::swap(m_next, other.m_next);
        std::swap(m_end, other.m_end);
        std::swap(m_newest, other.m_newest);
    }

    // Destroys every live record and gives the chunks back.
    void Clear() {
        for (const Chunk& c : m_chunks) {
            const uintptr_t used = c.begin == m_newest ? reinterpret_cast<uintptr_t>(m_next) : c.end;
            for (uintptr_t at = c.begin; at < used; at += sizeof(Slot)) {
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
        m_count = 0;
        m_next = m_end = nullptr;
        m_newest = 0;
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

    // Slots per chunk: about 48 KB of them.
    static constexpr size_t kChunkSlots = sizeof(Slot) >= 48 * 1024 ? 1 : 48 * 1024 / sizeof(Slot);

    void Grow() {
        std::unique_ptr<Slot[]> block(new Slot[kChunkSlots]);
        const auto begin = reinterpret_cast<uintptr_t>(block.get());
        Chunk c{begin, begin + kChunkSlots * sizeof(Slot)};
        m_chunks.insert(std::upper_bound(m_chunks.begin(), m_chunks.end(), c,
                                         [](const Chunk& a, const Chunk& b) { return a.begin < b.begin; }),
                        c);
        m_newest = begin;
        m_next = block.get();
        m_end = block.get() + kChunkSlots;
        m_storage.push_back(std::move(block));
    }

    std::vector<Chunk> m_chunks; // by address
    std::vector<std::unique_ptr<Slot[]>> m_storage;
    std::deque<Slot*> m_free;
    size_t m_count = 0;
    Slot* m_next = nullptr; // the newest chunk's slots not handed out yet
    Slot* m_end = nullptr;
    uintptr_t m_newest = 0; // the chunk they belong to
};

} // namespace hostsim
