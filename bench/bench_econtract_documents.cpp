// The e-contract signing screens with ordered documents ("DZHTEX") and with the server's document
// lists ("DZHTNEW"): a product answer of 2,000 to 20,000 rows asked for again on an account change
// and handed to the list (kept under the screen's name), then the link cell of its last row, which
// walks the kept answer to that row and asks for its documents. The references hand the host's own
// round trip of the same query to the list, and walk the kept answer's job to its last row and send
// the same request through the host.
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/accounts/dzhtex.h"
#include "orvanta/accounts/dzhtnew.h"

#include "bench/bench_pair.h"
#include "bench/bench_reference.h"
#include "bench/job_rows.h"
#include "bench/module_bench.h"
#include "host/messages.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string Code(long i) {
    return "SA" + std::to_string(100000 + i);
}

std::vector<hostsim::Row> ProductRows(long n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        rows.push_back(hostsim::Row{{391, Code(i)},
                                    {392, "演示集合资产管理计划" + std::to_string(i)},
                                    {1227, "HT" + Code(i)},
                                    {397, "1"},
                                    {395, "0"}});
    }
    return rows;
}

// Both screens open on one simulated host; the product answer has the size of the case run.
class DocumentsBench : public orvbench::ModuleBench {
public:
    DocumentsBench()
        : ModuleBench(&RegisterOrderedEContractScreen, [](hostsim::SimHost& host) {
              host.Profiles()
                  .Get(hostsim::ProfileKind::kClient)
                  .SetValue("Configs/WTFUNC/DZHYEX", "Val", "1");
          }) {
        RegisterDocumentListEContractScreen();
        m_host->Server().On(162, hostsim::RowsReply({hostsim::Row{{149, "合同条款"}, {1227, "XY01"}}}));
        m_ordered = Open("DZHTEX");
        m_list = Open("DZHTNEW");
    }

    void Rows(long rows) {
        if (rows != m_rows) {
            m_host->Server().On(160, hostsim::RowsReply(ProductRows(rows)));
            m_rows = rows;
        }
    }
    HWND Screen(bool ordered) {
        IFeature* f = ordered ? m_ordered : m_list;
        return f ? f->GetHwnd() : nullptr;
    }
    hostsim::ListControl* List(bool ordered) {
        return m_host->ListOf(::GetDlgItem(Screen(ordered), LIST_ID_PRODUCTS));
    }
    // An account change: 160 again, its answer kept and handed to the list.
    int Requery(bool ordered) {
        ::SendMessageA(Screen(ordered), WM_ACCOUNT_CHANGED, 0, 0);
        m_host->Pump();
        hostsim::ListControl* list = List(ordered);
        return list ? list->RowCount() : -1;
    }
    // The host's round trip of the same query handed to the screen's list; the rows it holds.
    int DirectRequery(bool ordered) {
        IKxJob* job = orvbench::Ask(*m_host, 160);
        ::SendMessageA(::GetDlgItem(Screen(ordered), LIST_ID_PRODUCTS), TLM_SETJOB,
                       reinterpret_cast<WPARAM>(job), 0);
        if (job) {
            job->Release();
        }
        hostsim::ListControl* list = List(ordered);
        return list ? list->RowCount() : -1;
    }
    hostsim::SimHost& Host() { return *m_host; }
    // The last row's link cell: 162 asked for its product.
    bool LinkLast(bool ordered) {
        hostsim::ListControl* list = List(ordered);
        if (!list || !list->Link(static_cast<int>(m_rows - 1))) {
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
    IFeature* m_ordered = nullptr;
    IFeature* m_list = nullptr;
    long m_rows = 0;
};

DocumentsBench& Bench(long rows) {
    static DocumentsBench bench;
    bench.Rows(rows);
    return bench;
}

void RunRequery(benchmark::State& state, bool ordered) {
    DocumentsBench& b = Bench(state.range(0));
    for (auto _ : state) {
        if (b.Requery(ordered) != state.range(0)) {
            state.SkipWithError("the list did not get the whole answer");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RunLinkLast(benchmark::State& state, bool ordered) {
    DocumentsBench& b = Bench(state.range(0));
    b.Requery(ordered);
    for (auto _ : state) {
        if (!b.LinkLast(ordered)) {
            state.SkipWithError("the last row's documents were not asked for");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_OrderedRequery(benchmark::State& state) {
    RunRequery(state, true);
}
void BM_DocumentListRequery(benchmark::State& state) {
    RunRequery(state, false);
}
void BM_OrderedLinkLast(benchmark::State& state) {
    RunLinkLast(state, true);
}
void BM_DocumentListLinkLast(benchmark::State& state) {
    RunLinkLast(state, false);
}

// The references: the host's own round trip of the same query handed to the screen's list, with
// no screen in between; and the kept answer's job walked to its last row, the row's fields read and
// 162 asked for its product through the host.
void RunDirect(benchmark::State& state, bool ordered) {
    DocumentsBench& b = Bench(state.range(0));
    for (auto _ : state) {
        if (b.DirectRequery(ordered) != state.range(0)) {
            state.SkipWithError("the list did not get the whole answer");
            break;
        }
    }
    b.Requery(ordered);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void RunLastRowAsked(benchmark::State& state, bool ordered) {
    DocumentsBench& b = Bench(state.range(0));
    b.Requery(ordered);
    const char* name = ordered ? "HYLB" : "HYLBCache";
    orvbench::AskProductOfKeptRow(state, b.Host(), name, state.range(0), {391, 392, 1227, 397, 395});
}

void BM_OrderedDirect(benchmark::State& state) {
    RunDirect(state, true);
}
void BM_DocumentListDirect(benchmark::State& state) {
    RunDirect(state, false);
}
void BM_OrderedLastRowAsked(benchmark::State& state) {
    RunLastRowAsked(state, true);
}
void BM_DocumentListLastRowAsked(benchmark::State& state) {
    RunLastRowAsked(state, false);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("EContractOrderedRequery", &BM_OrderedRequery, &BM_OrderedDirect, {2000, 20000}),
     orvbench::Pair("EContractOrderedLinkLast", &BM_OrderedLinkLast, &BM_OrderedLastRowAsked, {2000, 20000}),
     orvbench::Pair("EContractDocumentListRequery", &BM_DocumentListRequery, &BM_DocumentListDirect,
                    {2000, 20000}),
     orvbench::Pair("EContractDocumentListLinkLast", &BM_DocumentListLinkLast, &BM_DocumentListLastRowAsked,
                    {2000, 20000}),
     true);

} // namespace

BENCHMARK_MAIN();
