// What the benchmarks on the simulated host share: an answer the host keeps under a name, as a
// screen would have stored it, without a screen asking for it.
#pragma once

#include "hostsim/sim_host.h"

#include <vector>

namespace orvbench {

// The server answers func once with the rows; the answer is kept under the name.
inline void StoreAnswer(hostsim::SimHost& host, const char* name, int func,
                        const std::vector<hostsim::Row>& rows) {
    host.Server().Once(func, hostsim::RowsReply(rows));
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->Reset(0);
    job->SetFuncNo(func);
    job->Send(nullptr, 0, 0, 0);
    job->Wait(10000, 1);
    host.PutCachedAnswer(name, job, 0);
    job->Release();
    client->Release();
}

} // namespace orvbench
