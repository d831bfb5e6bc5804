// What the host frees in a long session: jobs, clients and users that every holder has
// released, and host controls destroyed through the port whose window is gone. They are retired
// first and kept a while (of each kind, PortSettings::keptReleased jobs and controls and
// PortSettings::keptAccounts clients and users), so that a late call on one is still recorded as
// a fault; older ones are freed. A client or user is freed only once no job kept still belongs to
// it, and a user only once no client kept has it.
#include "hostsim/sim_host.h"

#include "hostsim/host_controls.h"

#include "win/message_queue.h"
#include "win/uidriver.h"

#include <unordered_set>

namespace hostsim {

void SimHost::FreeReleased() {
    // Only from the host's own loop: no call of the module (nor a handler of the host's) may still
    // hold a pointer to something about to go.
    if (m_shutDown || wm::SendDepth() > 0 || ui::ModalDepth() > 0 || m_createDepth > 0 ||
        !m_delivering.empty()) {
        return;
    }
    // A client of an account no longer logged in that the module has released can be asked for
    // nothing any more: its named answers go (their jobs with them, unless held elsewhere).
    for (const auto& c : m_clients.All()) {
        if (!c->Alive() && c.get() != m_client) {
            c->DropCache();
            m_clients.Retire(c.get());
        }
    }
    for (const auto& j : m_jobs.All()) {
        if (!j->Alive() && m_jobs.Retire(j.get())) {
            j->Shed();
        }
    }
    for (const auto& u : m_users.All()) {
        if (!u->Alive() && (!m_client || u.get() != m_client->User())) {
            m_users.Retire(u.get());
        }
    }
    for (const auto& c : m_controls.All()) {
        if (c->DestroyedByPort() && c->WindowGone()) {
            m_controls.Retire(c.get());
        }
    }
    const size_t keep = m_settings.keptReleased;
    m_jobs.Trim(keep, [](const SimJob&) { return true; });
    m_controls.Trim(keep, [](const HostControl&) { return true; });
    std::unordered_set<const void*> owners; // clients and users a job kept belongs to
    for (const auto& j : m_jobs.All()) {
        owners.insert(j->Client());
        owners.insert(j->User());
    }
    const size_t keepAccounts = m_settings.keptAccounts;
    m_clients.Trim(keepAccounts, [&](const SimClient& c) { return owners.count(&c) == 0; });
    for (const auto& c : m_clients.All()) {
        owners.insert(c->User());
    }
    m_users.Trim(keepAccounts, [&](const SimUser& u) { return owners.count(&u) == 0; });
}

} // namespace hostsim
