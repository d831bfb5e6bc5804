// Answers on their way to the module: a request sent for a window or a sink
// waits in the answer queue until it is due; the host then delivers one at a
// time (WM_JOB_ANSWER posted, or the sink told from the idle step), and
// GetAnswerJob hands out the answer being delivered while its message is
// handled. The queue itself is answer_queue.*.
#include "hostsim/sim_host.h"

#include "win/clock.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"

#include <algorithm>

namespace hostsim {

void SimHost::OnJobSent(SimJob& job, Request request) {
    request.seq = m_nextSeq++;
    request.userId = job.User() ? job.User()->UserId() : std::string();
    request.answersGiven = m_answersGiven;
    request.sentAt = vclock::Now();
    m_requests.push_back(request);
    std::optional<Reply> reply = m_server.Answer(request);
    if (request.mode == SendMode::NoNotice) {
        job.SetSyncReply(std::move(reply), request.funcNo | m_server.AnswerFuncHighBits());
        return;
    }
    PendingAnswer p;
    p.job = &job;
    p.readyAt = vclock::Now() + (reply ? reply->latencyMs : 0);
    p.request = std::move(request);
    p.reply = std::move(reply);
    job.HostHold();
    m_answers.Add(std::move(p));
}

void SimHost::WaitPasses(int ms) {
    if (ms > 0) {
        vclock::Advance(ms);
    }
}

bool SimHost::PostedStillQueued() const {
    if (!m_posted) {
        return false;
    }
    if (wm::QueuedMessageCount() == 0 || !IsWindow(m_posted->msg.hwnd)) {
        return false;
    }
    // A peek shows the first message of that kind for the window (or a child).
    // When nothing of the kind is left, the answer's message has gone; when
    // something is, it may be the answer's, so it counts as still queued.
    MSG m{};
    UINT message = m_posted->msg.message;
    return PeekMessageA(&m, m_posted->msg.hwnd, message, message, PM_NOREMOVE) != FALSE;
}

bool SimHost::IsPostedAnswer(const MSG& msg) const {
    if (!m_posted) {
        return false;
    }
    const MSG& mine = m_posted->msg;
    return msg.hwnd == mine.hwnd && msg.message == mine.message && msg.wParam == mine.wParam &&
           msg.lParam == mine.lParam;
}

int SimHost::TakePosted(const MSG* msg) {
    PostedAnswer p = *m_posted;
    m_posted.reset();
    if (!msg && !IsWindow(p.msg.hwnd)) {
        // The window went away with the message still queued.
        m_records.droppedAnswers.push_back(p.seq);
        p.job->HostDrop();
        return 0;
    }
    int id = m_nextDelivery++;
    m_delivering.push_back(Delivery{id, p.job, p.msg.wParam, wm::SendDepth(), false});
    return id;
}

void SimHost::EndReturnedDeliveries() {
    int depth = wm::SendDepth();
    for (size_t i = m_delivering.size(); i-- > 0;) {
        Delivery& d = m_delivering[i];
        if (d.job && !d.exact && d.depth >= depth) {
            SimJob* job = d.job;
            m_delivering.erase(m_delivering.begin() + static_cast<std::ptrdiff_t>(i));
            job->HostDrop();
        }
    }
}

void SimHost::EndDelivery(int id) {
    auto it = std::find_if(m_delivering.begin(), m_delivering.end(),
                           [id](const Delivery& d) { return d.id == id; });
    for (auto d = it; d != m_delivering.end(); ++d) {
        if (d->job) {
            d->job->HostDrop();
        }
    }
    m_delivering.erase(it, m_delivering.end());
}

void SimHost::SettleDeliveries() {
    EndReturnedDeliveries();
    if (m_posted && !PostedStillQueued()) {
        TakePosted(nullptr);
    }
}

BOOL SimHost::DeliverTakenAnswer(MSG* msg, BOOL (*previous)(MSG*)) {
    EndReturnedDeliveries();
    int id = TakePosted(msg);
    m_delivering.back().exact = true;
    BOOL handled = (previous && previous(msg)) || OfferToAddin(msg);
    if (!handled) {
        TranslateMessage(msg);
        DispatchMessageA(msg);
    }
    EndDelivery(id);
    return TRUE;
}

bool SimHost::DeliverOne() {
    SettleDeliveries();
    if (m_posted) {
        // One answer at a time: the last one's message has not been taken yet.
        return false;
    }
    int64_t now = vclock::Now();
    if (!m_answers.NextReady(now)) {
        return false;
    }
    PendingAnswer p = m_answers.TakeNextReady(now);
    ++m_answersGiven;
    SimJob* job = p.job;
    auto data = std::make_shared<AnswerData>();
    data->funcNo = p.request.funcNo | m_server.AnswerFuncHighBits();
    data->answer = p.reply->answer;
    if (p.request.mode == SendMode::Window) {
        HWND hwnd = p.request.hwnd;
        WPARAM key = static_cast<WPARAM>(static_cast<UINT_PTR>(p.request.key));
        LPARAM tag = static_cast<LPARAM>(p.request.tag);
        if (!IsWindow(hwnd) || !PostMessageA(hwnd, p.request.message, key, tag)) {
            m_records.droppedAnswers.push_back(p.request.seq);
            job->HostDrop();
            return true;
        }
        job->ApplyAnswer(std::move(data));
        MSG msg{};
        msg.hwnd = hwnd;
        msg.message = p.request.message;
        msg.wParam = key;
        msg.lParam = tag;
        m_posted = PostedAnswer{job, p.request.seq, msg};
        // The host's reference is dropped once the handler has returned.
        return true;
    }
    job->ApplyAnswer(std::move(data));
    // No answer job while a sink handles its answer.
    int marker = m_nextDelivery++;
    m_delivering.push_back(Delivery{marker, nullptr, 0, 0, true});
    if (p.request.sink) {
        p.request.sink->OnJobAnswer(0, p.request.tag, job);
    }
    // Only the mark goes: deliveries that began during the call and are still
    // under way stay.
    m_delivering.erase(std::remove_if(m_delivering.begin(), m_delivering.end(),
                                      [marker](const Delivery& d) { return d.id == marker; }),
                       m_delivering.end());
    job->HostDrop();
    return true;
}

IKxJob* SimHost::GetAnswerJob(WPARAM wParam) {
    for (size_t i = m_delivering.size(); i-- > 0;) {
        const Delivery& d = m_delivering[i];
        if (!d.job) {
            return nullptr; // a sink's call: no window answer is being delivered to it
        }
        if (d.key == wParam) {
            d.job->ModuleAddRef();
            return d.job;
        }
    }
    return nullptr;
}

} // namespace hostsim
