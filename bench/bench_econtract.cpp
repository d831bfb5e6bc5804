// The e-contract signing screen: an answer of 2,000 or 20,000 products that can be signed handed to
// list 1 (kept as "HYLB" and shown), against the host's own round trip of the same answer to the
// list; then its last row chosen, which re-reads the row from the kept answer and asks for its
// documents, against a walk of the kept answer's job and the same request sent through the host.
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "bench/bench_pair.h"
#include "bench/bench_reference.h"
#include "bench/job_rows.h"
#include "bench/module_bench.h"
#include "hostsim/sim_host.h"
#include "orvanta/accounts/dzht.h"
#include "orvanta/frame/orvanta_app.h"

#include "win/message_queue.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Code(int i) {
    return "SA" + std::to_string(100000 + i);
}

std::vector<hostsim::Row> ProductRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string code = Code(i);
        rows.push_back(hostsim::Row{{391, code},
                                    {392, "演示集合资产管理计划" + std::to_string(i)},
                                    {1227, "HT" + code},
                                    {1249, "风险揭示书"},
                                    {1256, "资产管理合同"},
                                    {251, "产品说明"}});
    }
    return rows;
}

class EContractBench : public orvbench::ModuleBench {
public:
    EContractBench() : ModuleBench(&RegisterEContractScreen) {
        m_host->Server().On(162, hostsim::RowsReply({hostsim::Row{{149, "合同条款"}, {1227, "HT"}}}));
    }
    void Rows(int n) {
        if (n == m_rows) {
            return;
        }
        m_host->Server().On(160, hostsim::RowsReply(ProductRows(n)));
        m_rows = n;
        if (!m_host->GetActiveFeature()) {
            Open("DZHT");
        }
        Refresh();
    }
    hostsim::ListControl* List() { return ModuleBench::List(LIST_ID_PRODUCTS); }
    // A refresh: 160 again, its answer handed to list 1.
    int Refresh() {
        m_host->SendFeatureRefresh();
        m_host->Pump();
        hostsim::ListControl* list = List();
        return list ? list->RowCount() : -1;
    }
    // The host's own round trip of the same query handed to list 1; the rows it holds.
    int DirectRefresh() {
        DirectList(160, LIST_ID_PRODUCTS);
        hostsim::ListControl* list = List();
        return list ? list->RowCount() : -1;
    }
    // The last row chosen: read from the kept answer, 162 asked for it.
    bool ChooseLast() {
        hostsim::ListControl* list = List();
        if (!list || !list->Activate(m_rows - 1)) {
            return false;
        }
        m_host->Pump();
        const auto& requests = m_host->Requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->funcNo == 162) {
                return it->Has(140) && it->Get(140) == Code(m_rows - 1);
            }
        }
        return false;
    }

private:
    int m_rows = -1;
};

EContractBench& Bench(int rows) {
    static EContractBench bench;
    bench.Rows(rows);
    return bench;
}

void BM_ProductsToList(benchmark::State& state) {
    EContractBench& b = Bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (b.Refresh() != state.range(0)) {
            state.SkipWithError("list 1 did not get the whole answer");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference: the host's round trip of the same query handed to the list, with no screen.
void BM_ProductsDirect(benchmark::State& state) {
    EContractBench& b = Bench(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        if (b.DirectRefresh() != state.range(0)) {
            state.SkipWithError("the list did not get the whole answer");
            break;
        }
    }
    b.Refresh();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ChooseLastRow(benchmark::State& state) {
    EContractBench& b = Bench(static_cast<int>(state.range(0)));
    b.Refresh();
    for (auto _ : state) {
        if (!b.ChooseLast()) {
            state.SkipWithError("the last row was not chosen");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference: the kept answer's job walked to its last row, the row's fields read, and 162
// asked for its product through the host.
void BM_LastRowAsked(benchmark::State& state) {
    EContractBench& b = Bench(static_cast<int>(state.range(0)));
    b.Refresh();
    orvbench::AskProductOfKeptRow(state, b.Host(), "HYLB", state.range(0), {391, 392, 1227, 1249, 1256, 251});
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("EContractProductsToList", &BM_ProductsToList, &BM_ProductsDirect, {2000, 20000}),
     orvbench::Pair("EContractChooseLastRow", &BM_ChooseLastRow, &BM_LastRowAsked, {2000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
