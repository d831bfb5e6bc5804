/*
 * Answers the module's calls on one client from values set beforehand. Calls on a client without
 * references are recorded as faults, and the getters still return their value afterwards.
 */
#include "hostsim/client.h"

#include "hostsim/job.h"
#include "hostsim/user.h"

namespace hostsim {

SimClient::SimClient(FaultLog& faults, ClientHost& host, int id, SimUser* user)
    : RefTracked(faults, "client", id), m_host(host), m_user(user) {}

IKxClient* SimClient::GetRef() {
    CheckAlive("IKxClient::GetRef");
    ModuleAddRef();
    return this;
}

void SimClient::Release() {
    ModuleRelease("IKxClient::Release");
}

IKxUser* SimClient::GetUser() {
    CheckAlive("IKxClient::GetUser");
    // No reference is added for the caller.
    return m_user;
}

IKxJob* SimClient::CreateJob(int, int) {
    // The check comes first, so a call on a released client is recorded even while jobs are
    // refused.
    if (!CheckAlive("IKxClient::CreateJob") || m_refuseJobs) {
        return nullptr;
    }
    return m_host.NewJob(*this);
}

int SimClient::Op8(int value) {
    CheckAlive("IKxClient::Op8");
    // A lookup with find adds no entry for an unset value.
    auto it = m_op8.find(value);
    return it == m_op8.end() ? 0 : it->second;
}

IXMLProfile* SimClient::GetProfile() {
    CheckAlive("IKxClient::GetProfile");
    return m_profile;
}

void SimClient::DropCache() {
    for (auto& entry : m_cache) {
        // Cache entries hold plain job pointers, so clearing the map alone would leave the host's
        // references counted.
        entry.second.job->HostDrop();
    }
    m_cache.clear();
}

LPCSTR SimClient::GetCapitalAccount() {
    CheckAlive("IKxClient::GetCapitalAccount");
    return m_capitalAccount.c_str();
}

} // namespace hostsim
