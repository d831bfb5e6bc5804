// The references of the screen benchmarks: the work a screen does for a list, done by the host and
// the standard library alone (the query asked through the host's client, the answer handed to a
// host list, its rows walked and read into std::string).
#pragma once

#include "bench/bench_host.h"
#include "bench/job_rows.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"

#include "win/message_queue.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace orvbench {

// A list filter as TLM_SETCOLUMN takes it: the field and its text.
struct ListFilter {
    int nField;
    const char* pszText;
};

// The answer handed to a host list with the filters set first; the rows the list shows.
inline size_t HandOver(hostsim::SimHost& host, HWND list, IKxJob* job,
                       std::initializer_list<ListFilter> filters = {}) {
    for (const ListFilter& f : filters)
        SendMessageA(list, TLM_SETCOLUMN, static_cast<WPARAM>(f.nField), reinterpret_cast<LPARAM>(f.pszText));
    SendMessageA(list, TLM_SETJOB, reinterpret_cast<WPARAM>(job), 0);
    hostsim::ListControl* control = host.ListOf(list);
    return control ? control->ShownRows().size() : 0;
}

// The query asked, its answer kept by the host under the name and handed to the list with the
// filters: what a screen does when its list arrives, without the screen; the rows shown.
inline size_t AskKeepAndShow(hostsim::SimHost& host, HWND list, int nFuncNo, const char* pszName,
                             std::initializer_list<ListFilter> filters = {}) {
    IKxJob* job = Ask(host, nFuncNo);
    host.PutCachedAnswer(pszName, job, 0);
    const size_t shown = HandOver(host, list, job, filters);
    job->Release();
    return shown;
}

// The first row whose field is the text, walked from the first row; -1 when none.
inline int FindRow(IKxJob* job, int nField, const std::string& text) {
    int row = 0;
    for (BOOL b = job->FirstRow() && job->NextRow(); b; b = job->NextRow(), ++row) {
        if (FieldOf(job, nField) == text)
            return row;
    }
    return -1;
}

// The reference of a link cell: the kept answer's job walked to row `row`, the row's fields read,
// and 162 asked for the product of its first field through the host, once per iteration.
inline void AskProductOfKeptRow(benchmark::State& state, hostsim::SimHost& host, const char* pszName,
                                long row, std::initializer_list<int> fields) {
    for (auto _ : state) {
        const std::vector<std::string> values = KeptRowAt(host, pszName, row, fields);
        if (values.empty()) {
            state.SkipWithError("the kept answer is gone");
            break;
        }
        IKxJob* job = Ask(host, 162, {{140, values[0].c_str()}});
        benchmark::DoNotOptimize(job);
        if (job) {
            job->Release();
        }
    }
    state.SetItemsProcessed(state.iterations() * row);
}

} // namespace orvbench
