// What a long session lets go of once it has checked it: the records the host keeps of what the
// module did (requests, boxes, port calls, profile writes, parameter sets, list commands), and
// answers that can never be delivered any more.
#include "hostsim/sim_host.h"

#include "hostsim/host_controls.h"
#include "hostsim/list_control.h"

#include "win/window.h"

#include <algorithm>

namespace hostsim {

namespace {

template <class T> void Empty(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

} // namespace

void SimHost::ForgetHistory() {
    Empty(m_requests);
    m_gui.ForgetBoxes();
    m_params.ForgetHistory();
    for (ProfileKind kind :
         {ProfileKind::kClient, ProfileKind::kUser, ProfileKind::kConfig, ProfileKind::kSys}) {
        m_profiles.Get(kind).TakeWrites();
    }
    for (const auto& c : m_controls.All()) {
        if (c->List()) {
            c->List()->ForgetCommands();
        }
    }
    // The opens still queued keep their records (they are carried out through them).
    if (m_openQueue.empty()) {
        Empty(m_records.opened);
    } else {
        const size_t first = *std::min_element(m_openQueue.begin(), m_openQueue.end());
        m_records.opened.erase(m_records.opened.begin(),
                               m_records.opened.begin() + static_cast<std::ptrdiff_t>(first));
        for (size_t& index : m_openQueue) {
            index -= first;
        }
    }
    Empty(m_records.urls);
    Empty(m_records.documents);
    Empty(m_records.hostPages);
    Empty(m_records.states);
    Empty(m_records.linkedCodes);
    Empty(m_records.busy);
    Empty(m_records.cache);
    Empty(m_records.numbered);
    Empty(m_records.modules);
    Empty(m_records.droppedAnswers);
    Empty(m_records.exports);
    // A window's answer that has no reply yet can only ever be dropped once its window is gone.
    for (PendingAnswer& p : m_answers.TakeUnanswered([](const PendingAnswer& a) {
             return a.request.mode == SendMode::Window && !IsWindow(a.request.hwnd);
         })) {
        p.job->HostDrop();
    }
}

} // namespace hostsim
