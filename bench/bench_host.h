// What the benchmarks on the simulated host share: the module linked into the program attached
// to the host with its settings loaded, a query asked through the host, and an answer the host
// keeps under a name, as a screen would have stored it, without a screen asking for it.
#pragma once

#include "hostsim/sim_host.h"
#include "orvanta/frame/orvanta_app.h"

#include <initializer_list>
#include <utility>
#include <vector>

namespace orvbench {

// Loads the module, registers the screen under test, attaches the add-in to the host and loads
// its settings (the risk status the settings ask for answered); the add-in.
inline IAddin* AttachModule(hostsim::SimHost& host, void (*registerScreen)()) {
    OrvantaModuleLoad();
    registerScreen();
    IAddin* addin = TheApp().m_pAddin;
    host.SetAddin(addin);
    addin->Attach(&host, 0, 0);
    host.Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
    host.Pump();
    addin->LoadSettings(0);
    host.Pump();
    return addin;
}

// The job of func sent through the host's client with the fields and its answer waited for; the
// job, released by the caller (null when the host has no client).
inline IKxJob* Ask(hostsim::SimHost& host, int func,
                   std::initializer_list<std::pair<int, const char*>> fields = {}) {
    IKxClient* client = host.GetClient();
    IKxJob* job = client ? client->CreateJob(0, 0) : nullptr;
    if (client) {
        client->Release();
    }
    if (!job) {
        return nullptr;
    }
    job->Reset(0);
    job->SetFuncNo(func);
    for (const auto& f : fields) {
        job->SetField(f.first, f.second, 0);
    }
    job->Send(nullptr, 0, 0, 0);
    job->Wait(10000, 0);
    return job;
}

// The server answers func once with the rows; the answer is kept under the name.
inline void StoreAnswer(hostsim::SimHost& host, const char* name, int func,
                        const std::vector<hostsim::Row>& rows) {
    host.Server().Once(func, hostsim::RowsReply(rows));
    IKxJob* job = Ask(host, func);
    host.PutCachedAnswer(name, job, 0);
    job->Release();
}

} // namespace orvbench
