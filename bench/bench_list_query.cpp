// The list query screen with a large answer: an n-row fund-code list sent, answered, handed to the
// host list, counted, stored and shown; and the export of those n rows as a CSV file. The
// references: the same query asked, kept and handed to the list by the host alone; the same answer
// exported by a host list of no screen.
#include "bench_pair.h"
#include "bench_reference.h"

#include "bench/module_bench.h"
#include "host/messages.h"
#include "hostsim/sim_host.h"
#include "orvanta/queries/cx_wtcx.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int kRefresh = 6061;
constexpr int kListId = 100;

std::vector<hostsim::Row> FundCodeRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::string code = std::to_string(1000000 + i).substr(1);
        rows.push_back(hostsim::Row{{402, code},
                                    {403, "演示基金" + std::to_string(i)},
                                    {406, "1.0862"},
                                    {426, "000088"},
                                    {401, "远帆基金管理有限公司"},
                                    {182, "中低风险"}});
    }
    return rows;
}

std::string MakeExportDir() {
    char pattern[] = "/tmp/orvbench-export-XXXXXX";
    return mkdtemp(pattern) ? std::string(pattern) : std::string();
}

// The module linked into the program, attached to a simulated host with the fund-code list open;
// its exports go to a directory of its own, removed with it.
class ListQueryBench : public orvbench::ModuleBench {
public:
    explicit ListQueryBench(long n) : ListQueryBench(n, MakeExportDir()) {}
    ~ListQueryBench() {
        if (m_bare)
            m_host->DestroyControl(m_bare);
        if (m_bareParent)
            DestroyWindow(m_bareParent);
        std::error_code ec;
        std::filesystem::remove_all(m_exportDir, ec);
    }

    // The refresh button: the query goes out, the answer comes and the list shows it.
    void Refresh() { Click(kRefresh); }
    // TLM_EXPORT to the list; the file written (removed again by the caller).
    std::string Export() {
        SendMessageA(Item(kListId), TLM_EXPORT, 0, 0);
        return LastExport();
    }
    // A host list of no screen, given the same answer; its export (removed again by the caller).
    std::string BareExport() {
        if (!m_bare) {
            m_bareParent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                           nullptr, nullptr);
            RECT rc{0, 0, 800, 600};
            m_bare =
                m_host->CreateControl("AddinTList", m_bareParent, &rc, kListId, WS_CHILD | WS_VISIBLE, "");
            IKxJob* job = orvbench::Ask(*m_host, 2116);
            orvbench::HandOver(*m_host, m_bare->GetHwnd(), job);
            job->Release();
        }
        SendMessageA(m_bare->GetHwnd(), TLM_EXPORT, 0, 0);
        return LastExport();
    }

private:
    ListQueryBench(long n, const std::string& exportDir)
        : ModuleBench(&RegisterListQueryScreen,
                      [exportDir](hostsim::SimHost& host) { host.Settings().exportDir = exportDir; }),
          m_exportDir(exportDir) {
        m_host->Server().DefineColumns(2116, {402, 403, 406, 401, 182});
        m_host->Server().On(2116, hostsim::RowsReply(FundCodeRows(static_cast<int>(n))));
        Open("fund.CX_JJDMCX");
    }

    std::string m_exportDir;
    HWND m_bareParent = nullptr;
    IControl* m_bare = nullptr;
};

ListQueryBench& Bench(long n) {
    return orvbench::PerSize<ListQueryBench>(n);
}

void AnswerShownOrv(benchmark::State& state) {
    const long n = state.range(0);
    ListQueryBench& b = Bench(n);
    b.MeasureShownAfter(
        state, [&b] { b.Refresh(); }, n, n, "the list does not show the answer's rows", kListId);
}

void AnswerShownRef(benchmark::State& state) {
    const long n = state.range(0);
    ListQueryBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = orvbench::AskKeepAndShow(b.Host(), b.Item(kListId), 2116, "BENCH_2116");
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the answer's rows");
    state.SetItemsProcessed(state.iterations() * n);
}

void ExportOrv(benchmark::State& state) {
    const long n = state.range(0);
    ListQueryBench& b = Bench(n);
    b.Refresh();
    for (auto _ : state) {
        const std::string file = b.Export();
        if (file.empty()) {
            state.SkipWithError("the export failed");
            break;
        }
        orvbench::RemoveUntimed(state, file);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void ExportRef(benchmark::State& state) {
    const long n = state.range(0);
    ListQueryBench& b = Bench(n);
    for (auto _ : state) {
        const std::string file = b.BareExport();
        if (file.empty()) {
            state.SkipWithError("the export failed");
            break;
        }
        orvbench::RemoveUntimed(state, file);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("ListQueryAnswerShown", AnswerShownOrv, AnswerShownRef, {2000, 20000}),
     orvbench::Pair("ListQueryExport", ExportOrv, ExportRef, {2000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
