// The conversion screen with large lists: a 20,000-row holdings answer arriving (kept for the form
// and handed to the host list), and a source code completed while 20,000 holdings and a
// 20,000-row fund-code list are kept (the holdings walked, the reference list filled with the
// funds of the source's company).
#include "bench/module_bench.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/trading/jjwt_jjzh.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
constexpr int kSource = 6072;
constexpr int kHoldList = 100;
constexpr int kRefList = 101;

std::string CodeOf(int i) {
    return std::to_string(1000000 + i).substr(1);
}

// Holdings of two companies, alternating.
std::vector<hostsim::Row> HoldingRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back(hostsim::Row{{417, "A99087654321"},
                                    {402, CodeOf(i)},
                                    {403, "演示基金" + std::to_string(i)},
                                    {410, std::to_string(i) + ".50"},
                                    {426, i % 2 == 0 ? "000099" : "000019"},
                                    {429, "1"}});
    return rows;
}

// Fund codes of the same two companies: half of them of 000099.
std::vector<hostsim::Row> CodeRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back(hostsim::Row{{402, CodeOf(500000 + i)},
                                    {403, "参考基金" + std::to_string(i)},
                                    {426, i % 2 == 0 ? "000099" : "000019"},
                                    {182, "中风险"}});
    return rows;
}

class ConversionBench : public orvbench::ModuleBench {
public:
    ConversionBench()
        : ModuleBench(&RegisterConversionScreen, [](hostsim::SimHost& host) {
              host.Profiles()
                  .Get(hostsim::ProfileKind::kClient)
                  .SetValue("Configs/WTCONTROL/JJZHDM", "Val", "1");
          }) {
        m_host->Server().DefineColumns(2106, {417, 402, 403, 410});
        m_host->Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A99087654321"}, {426, "000099"}}}));
        m_host->Server().On(2106, hostsim::RowsReply(HoldingRows(kRows)));
        m_host->Server().On(2116, hostsim::RowsReply(CodeRows(kRows)));
        Open("fund.WT_JJZH");
    }
};

ConversionBench& Bench() {
    static ConversionBench bench;
    return bench;
}

void BM_ConversionHoldingsShown(benchmark::State& state) {
    ConversionBench& b = Bench();
    b.MeasureShownAfter(
        state, [&b] { b.AccountChanged(); }, kRows, kRows, "the list does not show every holding", kHoldList);
}
BENCHMARK(BM_ConversionHoldingsShown)->Unit(benchmark::kMillisecond);

void BM_ConversionSourceCompleted(benchmark::State& state) {
    ConversionBench& b = Bench();
    // The last holding of company 000099: the whole holdings list is walked.
    const std::string last = CodeOf(kRows - 2);
    const std::string five = last.substr(0, 5);
    b.MeasureShownAfter(
        state, [&] { b.CompleteCode(kSource, five.c_str(), last.c_str()); }, kRows / 2, kRows,
        "the reference list does not show the funds of the source's company", kRefList);
}
BENCHMARK(BM_ConversionSourceCompleted)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
