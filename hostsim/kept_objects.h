// KeptObjects: the objects of one kind the host made and owns (jobs, clients, users, host
// controls), in the order they were made. An object every holder has let go of is retired: it
// stays a while, so that a late call on it is still recorded as a fault instead of reaching
// freed memory, and is freed once more than a given number of objects have retired after it
// (the newest retired ones are kept, like a quarantine).
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <memory>
#include <unordered_set>
#include <vector>

namespace hostsim {

template <class T> class KeptObjects {
public:
    T* Add(std::unique_ptr<T> object) {
        m_all.push_back(std::move(object));
        return m_all.back().get();
    }
    // Every object kept (live and retired), in the order made.
    const std::vector<std::unique_ptr<T>>& All() const { return m_all; }
    size_t RetiredCount() const { return m_retired.size(); }
    bool IsRetired(const T* object) const { return m_retiredSet.count(object) > 0; }

    // Retires an object (once; later calls do nothing). False when it already was.
    bool Retire(T* object) {
        if (!m_retiredSet.insert(object).second) {
            return false;
        }
        m_retired.push_back(object);
        return true;
    }

    // Frees the oldest retired objects until no more than keep are left, skipping those
    // mayFree(const T&) holds on to (they are looked at again next time). Returns how many went.
    template <class MayFree> size_t Trim(size_t keep, MayFree mayFree) {
        if (m_retired.size() <= keep) {
            return 0;
        }
        std::unordered_set<const T*> going;
        for (auto it = m_retired.begin(); it != m_retired.end() && m_retired.size() - going.size() > keep;
             ++it) {
            if (mayFree(static_cast<const T&>(**it))) {
                going.insert(*it);
            }
        }
        if (going.empty()) {
            return 0;
        }
        m_retired.erase(std::remove_if(m_retired.begin(), m_retired.end(),
                                       [&](const T* p) { return going.count(p) > 0; }),
                        m_retired.end());
        for (const T* p : going) {
            m_retiredSet.erase(p);
        }
        m_all.erase(std::remove_if(m_all.begin(), m_all.end(),
                                   [&](const std::unique_ptr<T>& p) { return going.count(p.get()) > 0; }),
                    m_all.end());
        return going.size();
    }

private:
    std::vector<std::unique_ptr<T>> m_all;
    std::deque<T*> m_retired; // oldest first
    std::unordered_set<const T*> m_retiredSet;
};

} // namespace hostsim
