// The e-contract signing screen: a 20,000-row answer of the products that can be signed handed to
// list 1 (kept as "HYLB" and shown), then its last row chosen, which re-reads the row from the kept
// answer and asks for its documents.
#include "host/messages.h"
#include "hostsim/list_control.h"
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

constexpr int kRows = 20000;

std::vector<hostsim::Row> ProductRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string code = "SA" + std::to_string(100000 + i);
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
        m_host->Server().On(160, hostsim::RowsReply(ProductRows(kRows)));
        m_host->Server().On(162, hostsim::RowsReply({hostsim::Row{{149, "合同条款"}, {1227, "HT"}}}));
        Open("DZHT");
    }

    hostsim::ListControl* List() {
        IFeature* f = m_host->GetActiveFeature();
        return f ? m_host->ListOf(::GetDlgItem(f->GetHwnd(), LIST_ID_PRODUCTS)) : nullptr;
    }
    // A refresh: 160 again, its answer handed to list 1.
    int Refresh() {
        m_host->SendFeatureRefresh();
        m_host->Pump();
        hostsim::ListControl* list = List();
        return list ? list->RowCount() : -1;
    }
    // The last row chosen: read from the kept answer, 162 asked for it.
    bool ChooseLast() {
        hostsim::ListControl* list = List();
        if (!list || !list->Activate(kRows - 1)) {
            return false;
        }
        m_host->Pump();
        const auto& requests = m_host->Requests();
        for (auto it = requests.rbegin(); it != requests.rend(); ++it) {
            if (it->funcNo == 162) {
                for (const auto& f : it->fields) {
                    if (f.id == 140) {
                        return f.text == "SA" + std::to_string(100000 + kRows - 1);
                    }
                }
            }
        }
        return false;
    }
};

EContractBench& Bench() {
    static EContractBench bench;
    return bench;
}

void BM_EContractProductsToList(benchmark::State& state) {
    EContractBench& b = Bench();
    for (auto _ : state) {
        if (b.Refresh() != kRows) {
            state.SkipWithError("list 1 did not get the whole answer");
            break;
        }
    }
}
BENCHMARK(BM_EContractProductsToList)->Unit(benchmark::kMillisecond);

void BM_EContractChooseLastRow(benchmark::State& state) {
    EContractBench& b = Bench();
    b.Refresh();
    for (auto _ : state) {
        if (!b.ChooseLast()) {
            state.SkipWithError("the last row was not chosen");
            break;
        }
    }
}
BENCHMARK(BM_EContractChooseLastRow)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
