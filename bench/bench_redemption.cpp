// The redemption screen with a large holdings list: a 20,000-row holdings answer arriving (kept
// for the form, filtered by the wealth companies and handed to the host list), and a keystroke
// that completes a code while 20,000 holdings are kept (the holdings walked, the fund asked for).
#include "bench/module_bench.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/trading/wt_jjsh.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
constexpr int kCode = 6002;
constexpr int kListId = 100;

// Every tenth holding is of the wealth company the configuration leaves out of the list.
std::vector<hostsim::Row> HoldingRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::string code = std::to_string(1000000 + i).substr(1);
        rows.push_back(hostsim::Row{{417, "A80012345678"},
                                    {402, code},
                                    {403, "演示基金" + std::to_string(i)},
                                    {404, "25000.00"},
                                    {410, std::to_string(i) + ".50"},
                                    {406, "1.0862"},
                                    {426, i % 10 == 0 ? "000088" : "000099"}});
    }
    return rows;
}

class RedemptionBench : public orvbench::ModuleBench {
public:
    RedemptionBench() : ModuleBench(&RegisterRedemptionScreen) {
        m_host->Server().DefineColumns(2106, {417, 402, 403, 404, 410, 406});
        m_host->Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A99087654321"}, {426, "000099"}}}));
        m_host->Server().On(2106, hostsim::RowsReply(HoldingRows(kRows)));
        m_host->Server().On(2110,
                            hostsim::RowsReply({hostsim::Row{
                                {403, "演示基金"}, {426, "000099"}, {406, "1.0862"}, {301, "150000.00"}}}));
        Open("fund.WT_JJSH");
    }
};

RedemptionBench& Bench() {
    static RedemptionBench bench;
    return bench;
}

void BM_RedemptionHoldingsShown(benchmark::State& state) {
    RedemptionBench& b = Bench();
    b.MeasureShownAfter(
        state, [&b] { b.AccountChanged(); }, kRows - kRows / 10, kRows,
        "the list does not show the holdings outside the wealth company", kListId);
}
BENCHMARK(BM_RedemptionHoldingsShown)->Unit(benchmark::kMillisecond);

void BM_RedemptionCodeKeystroke(benchmark::State& state) {
    RedemptionBench& b = Bench();
    // The last holding: the whole list is walked.
    const std::string last = std::to_string(1000000 + kRows - 1).substr(1);
    const std::string five = last.substr(0, 5);
    const size_t before = b.Requests();
    for (auto _ : state) {
        b.CompleteCode(kCode, five.c_str(), last.c_str());
    }
    if (b.Requests() - before != static_cast<size_t>(state.iterations())) {
        state.SkipWithError("each completed code must ask for the fund once");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_RedemptionCodeKeystroke)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
