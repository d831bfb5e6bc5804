/*
 * Keeps the waiting answers in one deque whose order decides which of the due ones goes first. A
 * scan from the front skips an answer that is held, has no reply, is marked noAnswer or is not yet
 * due, so a later one can overtake it. Changes to a single entry look it up by its request's seq
 * and return false when it is not there.
 */
#include "hostsim/answer_queue.h"

#include <algorithm>

namespace hostsim {

void AnswerQueue::Add(PendingAnswer answer) {
    // The switch acts on arrival: turning it off later leaves answers already held as they are.
    if (m_holdNew) {
        answer.held = true;
    }
    m_waiting.push_back(std::move(answer));
}

void AnswerQueue::ReleaseAll() {
    for (PendingAnswer& p : m_waiting) {
        p.held = false;
    }
}

std::deque<PendingAnswer>::iterator AnswerQueue::Find(int seq) {
    return std::find_if(m_waiting.begin(), m_waiting.end(),
                        [seq](const PendingAnswer& p) { return p.request.seq == seq; });
}

bool AnswerQueue::Release(int seq) {
    auto it = Find(seq);
    if (it == m_waiting.end()) {
        return false;
    }
    // The answer must still have a reply and reach readyAt before it can be taken.
    it->held = false;
    return true;
}

bool AnswerQueue::MoveToFront(int seq) {
    auto it = Find(seq);
    if (it == m_waiting.end()) {
        return false;
    }
    // Moved out first, because erase destroys the entry. A held answer stays held at the front.
    PendingAnswer p = std::move(*it);
    m_waiting.erase(it);
    m_waiting.push_front(std::move(p));
    return true;
}

void AnswerQueue::Reverse() {
    std::reverse(m_waiting.begin(), m_waiting.end());
}

bool AnswerQueue::Answer(int seq, Reply reply) {
    auto it = Find(seq);
    if (it == m_waiting.end()) {
        return false;
    }
    // held and readyAt stay as they were, so the latencyMs of a reply given here adds no delay.
    it->reply = std::move(reply);
    return true;
}

bool AnswerQueue::Drop(int seq) {
    auto it = Find(seq);
    if (it == m_waiting.end()) {
        return false;
    }
    // The entry's job is a plain pointer: erasing it does not give back the reference taken with
    // HostHold when the request was sent.
    m_waiting.erase(it);
    return true;
}

const PendingAnswer* AnswerQueue::NextReady(int64_t now) const {
    for (const PendingAnswer& p : m_waiting) {
        if (Deliverable(p) && p.readyAt <= now) {
            return &p;
        }
    }
    return nullptr;
}

// Applies the same test as NextReady, so with the same now and an unchanged queue it takes the
// entry NextReady showed. With nothing ready, the result has a null job.
PendingAnswer AnswerQueue::TakeNextReady(int64_t now) {
    for (auto it = m_waiting.begin(); it != m_waiting.end(); ++it) {
        if (Deliverable(*it) && it->readyAt <= now) {
            PendingAnswer p = std::move(*it);
            m_waiting.erase(it);
            return p;
        }
    }
    return PendingAnswer();
}

int64_t AnswerQueue::NextDueTime() const {
    int64_t due = -1;
    for (const PendingAnswer& p : m_waiting) {
        // A negative due means none found yet; entries at 500 and 300 give 300.
        if (Deliverable(p) && (due < 0 || p.readyAt < due)) {
            due = p.readyAt;
        }
    }
    return due;
}

int AnswerQueue::HeldCount() const {
    return static_cast<int>(
        std::count_if(m_waiting.begin(), m_waiting.end(), [](const PendingAnswer& p) { return p.held; }));
}

std::deque<PendingAnswer> AnswerQueue::TakeUnanswered(const std::function<bool(const PendingAnswer&)>& pred) {
    std::deque<PendingAnswer> taken;
    std::deque<PendingAnswer> kept;
    // Both lists keep the queue's order. Until the swap, m_waiting holds moved-from entries, so
    // pred must not look into the queue.
    for (PendingAnswer& p : m_waiting) {
        if ((!p.reply || p.reply->noAnswer) && pred(p)) {
            taken.push_back(std::move(p));
        } else {
            kept.push_back(std::move(p));
        }
    }
    m_waiting.swap(kept);
    return taken;
}

std::deque<PendingAnswer> AnswerQueue::TakeAll() {
    std::deque<PendingAnswer> all;
    all.swap(m_waiting);
    return all;
}

} // namespace hostsim
