// The host's client service: one logged-in account with its user, its client
// profile and its named answers.
#pragma once

#include "host/ikxclient.h"
#include "hostsim/faults.h"

#include <map>
#include <memory>
#include <string>

class IXMLProfile;

namespace hostsim {

class SimClient;
class SimJob;
class SimUser;
struct AnswerData;

// What a client needs of the host it belongs to.
class ClientHost {
public:
    virtual SimJob* NewJob(SimClient& client) = 0;

protected:
    ~ClientHost() = default;
};

// One answer kept under a name: the host's reference of the job and the
// answer as it was when it was put.
struct CachedAnswer {
    SimJob* job = nullptr;
    std::shared_ptr<const AnswerData> data;
};

class SimClient final : public IKxClient, public RefTracked {
public:
    SimClient(FaultLog& faults, ClientHost& host, int id, SimUser* user);

    // IKxClient
    IKxClient* GetRef() override;
    void Release() override;
    IKxUser* GetUser() override;
    IKxJob* CreateJob(int a, int b) override;
    int Op8(int value) override;
    IXMLProfile* GetProfile() override;
    LPCSTR GetCapitalAccount() override;

    // Test side.
    SimUser* User() const { return m_user; }
    void SetProfile(IXMLProfile* profile) { m_profile = profile; }
    void SetCapitalAccount(std::string account) { m_capitalAccount = std::move(account); }
    // What Op8(value) answers (0 when not set).
    void SetOp8(int value, int result) { m_op8[value] = result; }
    // CreateJob answers null from now on.
    void RefuseJobs(bool refuse) { m_refuseJobs = refuse; }
    // The named answers of this client.
    std::map<std::string, CachedAnswer>& Cache() { return m_cache; }
    // Lets go of every named answer (the host's references of their jobs).
    void DropCache();

private:
    ClientHost& m_host;
    SimUser* m_user;
    IXMLProfile* m_profile = nullptr;
    std::string m_capitalAccount;
    std::map<int, int> m_op8;
    bool m_refuseJobs = false;
    std::map<std::string, CachedAnswer> m_cache;
};

} // namespace hostsim
