// The redemption screen with a large holdings list: an n-row holdings answer arriving (kept for the
// form, filtered by the wealth companies and handed to the host list), and a keystroke that
// completes a code while n holdings are kept (the holdings walked, the fund asked for). The
// references: the same query asked, kept and handed to the list with the same exclusion filter by
// the host alone; the kept holdings walked for the code (read into strings) and the fund asked for.
#include "bench_pair.h"
#include "bench_reference.h"

#include "bench/module_bench.h"
#include "hostsim/sim_host.h"
#include "orvanta/trading/wt_jjsh.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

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
    explicit RedemptionBench(long n) : ModuleBench(&RegisterRedemptionScreen) {
        m_host->Server().DefineColumns(2106, {417, 402, 403, 404, 410, 406});
        m_host->Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A99087654321"}, {426, "000099"}}}));
        m_host->Server().On(2106, hostsim::RowsReply(HoldingRows(static_cast<int>(n))));
        m_host->Server().On(2110,
                            hostsim::RowsReply({hostsim::Row{
                                {403, "演示基金"}, {426, "000099"}, {406, "1.0862"}, {301, "150000.00"}}}));
        Open("fund.WT_JJSH");
    }
};

RedemptionBench& Bench(long n) {
    return orvbench::PerSize<RedemptionBench>(n);
}

void HoldingsShownOrv(benchmark::State& state) {
    const long n = state.range(0);
    RedemptionBench& b = Bench(n);
    b.MeasureShownAfter(
        state, [&b] { b.AccountChanged(); }, n - n / 10, n,
        "the list does not show the holdings outside the wealth company", kListId);
}

void HoldingsShownRef(benchmark::State& state) {
    const long n = state.range(0);
    RedemptionBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = orvbench::AskKeepAndShow(b.Host(), b.Item(kListId), 2106, "BENCH_2106", {{426, "-000088,"}});
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n - n / 10))
        state.SkipWithError("the list does not show the holdings outside the wealth company");
    state.SetItemsProcessed(state.iterations() * n);
}

// The last holding: the whole list is walked.
std::string LastCode(long n) {
    return std::to_string(1000000 + n - 1).substr(1);
}

void CodeKeystrokeOrv(benchmark::State& state) {
    const long n = state.range(0);
    RedemptionBench& b = Bench(n);
    b.AccountChanged();
    const std::string last = LastCode(n);
    const std::string five = last.substr(0, 5);
    const size_t before = b.Requests();
    for (auto _ : state) {
        b.CompleteCode(kCode, five.c_str(), last.c_str());
    }
    if (b.Requests() - before != static_cast<size_t>(state.iterations())) {
        state.SkipWithError("each completed code must ask for the fund once");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void CodeKeystrokeRef(benchmark::State& state) {
    const long n = state.range(0);
    RedemptionBench& b = Bench(n);
    IKxJob* kept = orvbench::Ask(b.Host(), 2106);
    const std::string last = LastCode(n);
    for (auto _ : state) {
        if (orvbench::FindRow(kept, 402, last) < 0) {
            state.SkipWithError("the code was not found");
            break;
        }
        IKxJob* fund = orvbench::Ask(b.Host(), 2110);
        benchmark::DoNotOptimize(fund->GetRowCount());
        fund->Release();
    }
    kept->Release();
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("RedemptionHoldingsShown", HoldingsShownOrv, HoldingsShownRef, {2000, 20000}),
     orvbench::Pair("RedemptionCodeKeystroke", CodeKeystrokeOrv, CodeKeystrokeRef, {2000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
