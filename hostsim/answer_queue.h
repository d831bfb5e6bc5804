// Answers on their way to the module: every request sent to a window or a
// sink waits here until the host delivers its answer, one at a time. A test
// can hold answers (to see the waiting state), release them in any order, or
// answer a request the server had no rule for.
#pragma once

#include "hostsim/request.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

namespace hostsim {

class SimJob;

struct PendingAnswer {
    SimJob* job = nullptr;
    Request request;
    // None: the server had no answer for it (yet); see AnswerQueue::Answer.
    std::optional<Reply> reply;
    bool held = false;
    int64_t readyAt = 0; // virtual time (vclock::Now) at which it arrives
};

class AnswerQueue {
public:
    void Add(PendingAnswer answer);
    // Answers that come from now on are held until released.
    void HoldNew(bool hold) { m_holdNew = hold; }
    bool HoldingNew() const { return m_holdNew; }
    // Releases every held answer, keeping their order.
    void ReleaseAll();
    // Releases the answer of request seq; false when it is not waiting.
    bool Release(int seq);
    // Moves the answer of request seq to the front, so it is delivered next.
    bool MoveToFront(int seq);
    // Reverses the order of the waiting answers.
    void Reverse();
    // Gives a request the server did not answer its reply.
    bool Answer(int seq, Reply reply);
    // Removes the answer of request seq without delivering it.
    bool Drop(int seq);

    // The next answer to deliver at time now, or null.
    const PendingAnswer* NextReady(int64_t now) const;
    // Takes it out of the queue.
    PendingAnswer TakeNextReady(int64_t now);
    // The earliest time a waiting, released answer becomes due; -1 when none.
    int64_t NextDueTime() const;

    const std::deque<PendingAnswer>& Waiting() const { return m_waiting; }
    int Count() const { return static_cast<int>(m_waiting.size()); }
    int HeldCount() const;
    // Takes everything out (the host drops the jobs at shutdown).
    std::deque<PendingAnswer> TakeAll();
    // Takes out the answers no reply has come for yet (the server had no rule, or never answers)
    // that the pred says can never be delivered.
    std::deque<PendingAnswer> TakeUnanswered(const std::function<bool(const PendingAnswer&)>& pred);

private:
    static bool Deliverable(const PendingAnswer& p) { return !p.held && p.reply && !p.reply->noAnswer; }
    std::deque<PendingAnswer>::iterator Find(int seq);

    std::deque<PendingAnswer> m_waiting;
    bool m_holdNew = false;
};

} // namespace hostsim
