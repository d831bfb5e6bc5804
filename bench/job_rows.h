// What a reference reads of an answer the way a screen must: the query sent on a job of the
// simulated host and answered, and the fields of each row read with IKxJob::GetField into
// std::string, so that the reference and the module pay the same host round trip.
#pragma once

#include "bench/bench_host.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "hostsim/sim_host.h"

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace orvbench {

// A field of the job's current row.
inline std::string FieldOf(IKxJob* job, int id) {
    char buffer[256];
    const int n = job->GetField(id, buffer, static_cast<int>(sizeof(buffer)), 0);
    return std::string(buffer, static_cast<size_t>(n > 0 ? n : 0));
}

// The fields of every row of an answered job, in the order asked for.
inline std::vector<std::vector<std::string>> ReadRows(IKxJob* job, std::initializer_list<int> ids) {
    std::vector<std::vector<std::string>> rows;
    if (!job || !job->FirstRow()) {
        return rows;
    }
    rows.reserve(static_cast<size_t>(job->GetRowCount()));
    while (job->NextRow()) {
        std::vector<std::string> row;
        row.reserve(ids.size());
        for (int id : ids) {
            row.push_back(FieldOf(job, id));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The rows of func asked for and read, the job released.
inline std::vector<std::vector<std::string>> AskRows(hostsim::SimHost& host, int func,
                                                     std::initializer_list<int> ids) {
    IKxJob* job = Ask(host, func);
    std::vector<std::vector<std::string>> rows = ReadRows(job, ids);
    if (job) {
        job->Release();
    }
    return rows;
}

// The rows of the answer the host keeps under the name, read and left kept.
inline std::vector<std::vector<std::string>> KeptRows(hostsim::SimHost& host, const char* name,
                                                      std::initializer_list<int> ids) {
    IKxClient* client = host.GetClient();
    IKxJob* job = client ? host.GetCachedAnswer(client, name, 0) : nullptr;
    std::vector<std::vector<std::string>> rows = ReadRows(job, ids);
    if (job) {
        job->Release();
    }
    if (client) {
        client->Release();
    }
    return rows;
}

// The fields of the row after `index` rows of the answer the host keeps under the name (its
// last row when the answer is shorter), in the order asked for; empty when nothing is kept.
inline std::vector<std::string> KeptRowAt(hostsim::SimHost& host, const char* name, long index,
                                          std::initializer_list<int> ids) {
    IKxClient* client = host.GetClient();
    IKxJob* kept = client ? host.GetCachedAnswer(client, name, 0) : nullptr;
    if (client) {
        client->Release();
    }
    std::vector<std::string> row;
    if (kept && kept->FirstRow()) {
        for (long i = 0; i < index && kept->NextRow(); ++i) {
        }
        for (int id : ids) {
            row.push_back(FieldOf(kept, id));
        }
    }
    if (kept) {
        kept->Release();
    }
    return row;
}

} // namespace orvbench
