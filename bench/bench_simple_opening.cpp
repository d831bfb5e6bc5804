// The simple fund-account opening screen: a company answer of 2,000 to 20,000 rows, in the
// server's order (by code) and shuffled, becomes the sorted company list of a freshly opened
// screen. The reference sorts the same "code name" entries once in a std::vector.
#include "host/iaddinport.h"
#include "hostsim/sim_host.h"
#include "orvanta/accounts/jjkh_other.h"
#include "orvanta/frame/orvanta_app.h"

#include "bench/bench_pair.h"
#include "bench/module_bench.h"
#include "win/messages.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kCompanyList = 6127;

std::string Code(int i) {
    return std::to_string(1000000 + i).substr(1);
}

std::vector<int> Order(long n, bool shuffled) {
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        order[static_cast<size_t>(i)] = i;
    }
    if (shuffled) {
        orvbench::Lcg lcg;
        for (size_t i = order.size(); i > 1; --i) {
            std::swap(order[i - 1], order[lcg.Next() % i]);
        }
    }
    return order;
}

std::vector<hostsim::Row> CompanyRows(const std::vector<int>& order) {
    std::vector<hostsim::Row> rows;
    rows.reserve(order.size());
    for (int i : order) {
        rows.push_back(
            hostsim::Row{{426, Code(i)}, {401, "演示基金管理有限公司" + std::to_string(i)}, {411, "0"}});
    }
    return rows;
}

// The module linked into the program on a simulated host; each opening asks for the companies.
class SimpleOpeningBench : public orvbench::ModuleBench {
public:
    SimpleOpeningBench() : ModuleBench(&RegisterSimpleOpeningScreen) {}

    void Answer(const std::vector<hostsim::Row>& rows) {
        m_host->Server().On(2124, hostsim::RowsReply(rows));
    }

    // Opens the screen on a fresh answer and answers the number of companies listed.
    long OpenOnce() {
        IFeature* screen = Open("fund.JJKH_OTHER");
        long count = 0;
        if (screen) {
            HWND list = ::GetDlgItem(screen->GetHwnd(), kCompanyList);
            count = list ? static_cast<long>(::SendMessageA(list, CB_GETCOUNT, 0, 0)) : 0;
            m_host->CloseScreen(screen);
        }
        // The kept answer is dropped, so that the next opening asks the server again.
        IKxClient* client = m_host->GetClient();
        if (IKxJob* kept = m_host->GetCachedAnswer(client, "JJGSDM", 1)) {
            kept->Release();
        }
        client->Release();
        m_host->Pump();
        return count;
    }
};

SimpleOpeningBench& Bench() {
    static SimpleOpeningBench bench;
    return bench;
}

void RunOpening(benchmark::State& state, bool shuffled) {
    SimpleOpeningBench& b = Bench();
    b.Answer(CompanyRows(Order(state.range(0), shuffled)));
    long listed = 0;
    for (auto _ : state) {
        listed = b.OpenOnce();
    }
    if (listed != state.range(0)) {
        state.SkipWithError("the company list does not hold every company");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SimpleOpeningCompanies(benchmark::State& state) {
    RunOpening(state, false);
}
void BM_SimpleOpeningCompaniesShuffled(benchmark::State& state) {
    RunOpening(state, true);
}

// The reference: the entries formatted from the rows' fields and sorted once.
void RunReference(benchmark::State& state, bool shuffled) {
    const std::vector<hostsim::Row> rows = CompanyRows(Order(state.range(0), shuffled));
    for (auto _ : state) {
        std::vector<std::string> entries;
        entries.reserve(rows.size());
        for (const hostsim::Row& row : rows) {
            entries.push_back(*row.Find(426) + " " + *row.Find(401));
        }
        std::stable_sort(entries.begin(), entries.end());
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_SortedEntries(benchmark::State& state) {
    RunReference(state, false);
}
void BM_SortedEntriesShuffled(benchmark::State& state) {
    RunReference(state, true);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("SimpleOpeningCompanies", &BM_SimpleOpeningCompanies, &BM_SortedEntries, {2000, 20000}),
     orvbench::Pair("SimpleOpeningCompaniesShuffled", &BM_SimpleOpeningCompaniesShuffled,
                    &BM_SortedEntriesShuffled, {2000, 20000}),
     true);

} // namespace

BENCHMARK_MAIN();
