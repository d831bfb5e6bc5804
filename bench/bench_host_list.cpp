// The host list "AddinTList" against a std::vector scan: an answer job of n rows
// handed over (TLM_SETJOB) with a filter in place, and the shown rows read; the
// reference scans the same rows with the filter parsed once.
#include "bench_pair.h"

#include "host/messages.h"
#include "hostsim/host_controls.h"
#include "hostsim/sim_host.h"
#include "hostsim/list_control.h"
#include "hostsim/number_text.h"

#include "win/message_queue.h"
#include "win/window.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace {

// The values mix short and zero-padded forms, while the rows carry six-digit codes, so matching
// has to go by number: 88 must select "000088".
const char kFilter[] = "88,99,000123";

// Field 426, the filtered one, cycles through 000000 to 000199, so each full block of 200 rows
// holds exactly three that match kFilter.
std::vector<hostsim::Row> Rows(size_t n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        char code[32], name[32];
        snprintf(code, sizeof code, "%06zu", i % 200);
        snprintf(name, sizeof name, "F%zu", i);
        rows.push_back(hostsim::Row{{402, name}, {426, code}, {181, "1"}});
    }
    return rows;
}

void ListOrv(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    hostsim::SimHost host;
    host.Server().On(2116, hostsim::RowsReply(Rows(n)));
    HWND parent =
        CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 400, 300, nullptr, nullptr, nullptr, nullptr);
    RECT rc{0, 0, 400, 300};
    IControl* control = host.CreateControl("AddinTList", parent, &rc, 100, WS_CHILD | WS_VISIBLE, "");
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(2116);
    job->Send(nullptr, 0, 0, 0);
    // The answer is waited for before the timed loop; each pass hands over this same finished job,
    // so the query itself is not measured.
    job->Wait(10000, 1);
    client->Release();
    hostsim::ListControl* list = host.ListOf(control->GetHwnd());
    // Counted from the row numbers alone, independently of the list: 1000 rows make five cycles of
    // 200 and so 15 expected rows.
    size_t expected = 0;
    for (size_t i = 0; i < n; ++i) {
        expected += i % 200 == 88 || i % 200 == 99 || i % 200 == 123;
    }
    for (auto _ : state) {
        // The filter goes in before the job, so the list already has it when the rows arrive; both
        // messages are part of the timed work.
        SendMessageA(control->GetHwnd(), TLM_SETCOLUMN, 426, reinterpret_cast<LPARAM>(kFilter));
        SendMessageA(control->GetHwnd(), TLM_SETJOB, reinterpret_cast<WPARAM>(job), 0);
        std::vector<int> shown = list->ShownRows();
        benchmark::DoNotOptimize(shown.data());
        if (shown.size() != expected) {
            state.SkipWithError("wrong rows shown");
        }
    }
    // The control goes first, while its parent window and the job it was handed still exist.
    host.DestroyControl(control);
    job->Release();
    DestroyWindow(parent);
}

// The rows are built outside the timing, but the filter is parsed again in each pass, as the list
// is also given its filter each time.
void ListRef(benchmark::State& state) {
    const size_t n = static_cast<size_t>(state.range(0));
    const std::vector<hostsim::Row> rows = Rows(n);
    for (auto _ : state) {
        // The filter parsed once: its values as numbers.
        std::set<long long> values;
        std::string f = kFilter;
        // Pieces start at 0, 3 and 6 for kFilter. At the last one comma is npos, and substr cuts
        // the oversized length to the end of the text.
        for (size_t start = 0; start <= f.size();) {
            size_t comma = f.find(',', start);
            long long v = 0;
            if (hostsim::IsIntegerText(f.substr(start, comma - start), &v)) {
                values.insert(v);
            }
            if (comma == std::string::npos) {
                break;
            }
            start = comma + 1;
        }
        std::vector<int> shown;
        for (size_t r = 0; r < rows.size(); ++r) {
            const std::string* v = rows[r].Find(426);
            long long x = 0;
            // A row lacking field 426 counts as shown; one whose value is not an integer is left
            // out.
            if (!v || (hostsim::IsIntegerText(*v, &x) && values.count(x))) {
                shown.push_back(static_cast<int>(r));
            }
        }
        benchmark::DoNotOptimize(shown.data());
    }
}

const int kRegistered = [] {
    orvbench::Pair("AddinTList.hand_over_filter_rows", ListOrv, ListRef, {1000, 10000, 20000, 100000});
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
