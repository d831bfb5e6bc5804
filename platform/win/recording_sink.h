// A recording sink for side effects that would leave the process (debug
// output, verification boxes, documents opened, sounds ...): every record is
// kept in order for tests to read, and an optional observer sees each one as
// it arrives (a test can react to it, a tool can print it).
//
// The sink keeps at most Limit() records; older ones are dropped and counted,
// so a long interactive session cannot grow without bound.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

template <class RECORD> class RecordingSink {
public:
    typedef std::function<void(const RECORD&)> Observer;

    void Record(RECORD record) {
        if (m_observer) {
            m_observer(record);
        }
        m_records.push_back(std::move(record));
        while (m_records.size() > m_limit) {
            m_records.pop_front();
            ++m_dropped;
        }
    }

    const std::deque<RECORD>& Records() const { return m_records; }
    size_t Count() const { return m_records.size(); }
    bool IsEmpty() const { return m_records.empty(); }
    // The newest record; only valid when the sink is not empty.
    const RECORD& Last() const { return m_records.back(); }
    // Hands out the records and empties the sink.
    std::deque<RECORD> Take() {
        std::deque<RECORD> out;
        out.swap(m_records);
        return out;
    }
    void Clear() {
        m_records.clear();
        m_dropped = 0;
    }

    // Installs an observer (empty to remove); returns the previous one.
    Observer SetObserver(Observer observer) {
        Observer previous = std::move(m_observer);
        m_observer = std::move(observer);
        return previous;
    }

    size_t Limit() const { return m_limit; }
    void SetLimit(size_t limit) { m_limit = limit > 0 ? limit : 1; }
    size_t Dropped() const { return m_dropped; }

private:
    std::deque<RECORD> m_records;
    Observer m_observer;
    size_t m_limit = 100000;
    size_t m_dropped = 0;
};
