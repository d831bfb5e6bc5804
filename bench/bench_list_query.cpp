// The list query screen with a large answer: a 20,000-row fund-code list sent,
// answered, handed to the host list, counted, stored and shown; and the export
// of those 20,000 rows as a CSV file.
#include "bench/module_bench.h"
#include "host/messages.h"
#include "hostsim/sim_host.h"
#include "hostsim/list_control.h"
#include "orvanta/queries/cx_wtcx.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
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

// The module linked into the program, attached to a simulated host with the fund-code list open.
class ListQueryBench : public orvbench::ModuleBench {
public:
    ListQueryBench()
        : ModuleBench(&RegisterListQueryScreen,
                      [](hostsim::SimHost& host) { host.Settings().exportDir = ExportDir(); }) {
        m_host->Server().DefineColumns(2116, {402, 403, 406, 401, 182});
        m_host->Server().On(2116, hostsim::RowsReply(FundCodeRows(kRows)));
        Open("fund.CX_JJDMCX");
    }
    ~ListQueryBench() {
        std::error_code ec;
        std::filesystem::remove_all(ExportDir(), ec);
    }

    static const std::string& ExportDir() {
        static const std::string dir = MakeExportDir();
        return dir;
    }
    // The refresh button: the query goes out, the answer comes and the list shows it.
    void Refresh() { Click(kRefresh); }
    // TLM_EXPORT to the list; the file written (removed again by the caller).
    std::string Export() {
        SendMessageA(GetDlgItem(Screen(), kListId), TLM_EXPORT, 0, 0);
        return LastExport();
    }
};

ListQueryBench& Bench() {
    static ListQueryBench bench;
    return bench;
}

void BM_ListQueryAnswerShown(benchmark::State& state) {
    ListQueryBench& b = Bench();
    b.MeasureShownAfter(
        state, [&b] { b.Refresh(); }, kRows, kRows, "the list does not show the answer's rows", kListId);
}
BENCHMARK(BM_ListQueryAnswerShown)->Unit(benchmark::kMillisecond);

void BM_ListQueryExport(benchmark::State& state) {
    ListQueryBench& b = Bench();
    for (auto _ : state) {
        std::string file = b.Export();
        if (file.empty()) {
            state.SkipWithError("the export failed");
            break;
        }
        state.PauseTiming();
        std::error_code ec;
        std::filesystem::remove(file, ec);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ListQueryExport)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
