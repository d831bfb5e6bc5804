// The conversion screen with large lists: an n-row holdings answer arriving (kept for the form and
// handed to the host list), and a source code completed while n holdings and an n-row fund-code
// list are kept (the holdings walked, the reference list filled with the funds of the source's
// company). The references: the same query asked, kept and handed to the list by the host alone;
// the kept holdings walked for the code (read into strings) and the kept code list handed to the
// reference list with the company's filter.
#include "bench_pair.h"
#include "bench_reference.h"

#include "bench/module_bench.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/trading/jjwt_jjzh.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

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
    explicit ConversionBench(long n)
        : ModuleBench(&RegisterConversionScreen, [](hostsim::SimHost& host) {
              host.Profiles()
                  .Get(hostsim::ProfileKind::kClient)
                  .SetValue("Configs/WTCONTROL/JJZHDM", "Val", "1");
          }) {
        m_host->Server().DefineColumns(2106, {417, 402, 403, 410});
        m_host->Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A99087654321"}, {426, "000099"}}}));
        m_host->Server().On(2106, hostsim::RowsReply(HoldingRows(static_cast<int>(n))));
        m_host->Server().On(2116, hostsim::RowsReply(CodeRows(static_cast<int>(n))));
        Open("fund.WT_JJZH");
    }
};

ConversionBench& Bench(long n) {
    return orvbench::PerSize<ConversionBench>(n);
}

void HoldingsShownOrv(benchmark::State& state) {
    const long n = state.range(0);
    ConversionBench& b = Bench(n);
    b.MeasureShownAfter(
        state, [&b] { b.AccountChanged(); }, n, n, "the list does not show every holding", kHoldList);
}

void HoldingsShownRef(benchmark::State& state) {
    const long n = state.range(0);
    ConversionBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = orvbench::AskKeepAndShow(b.Host(), b.Item(kHoldList), 2106, "BENCH_2106");
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show every holding");
    state.SetItemsProcessed(state.iterations() * n);
}

// The last holding of company 000099: the whole holdings list is walked.
std::string LastOf99(long n) {
    return CodeOf(static_cast<int>(n) - 2);
}

void SourceCompletedOrv(benchmark::State& state) {
    const long n = state.range(0);
    ConversionBench& b = Bench(n);
    b.AccountChanged();
    const std::string last = LastOf99(n);
    const std::string five = last.substr(0, 5);
    b.MeasureShownAfter(
        state, [&] { b.CompleteCode(kSource, five.c_str(), last.c_str()); }, n / 2, n,
        "the reference list does not show the funds of the source's company", kRefList);
}

void SourceCompletedRef(benchmark::State& state) {
    const long n = state.range(0);
    ConversionBench& b = Bench(n);
    IKxJob* holdings = orvbench::Ask(b.Host(), 2106);
    IKxJob* kept = orvbench::Ask(b.Host(), 2116);
    b.Host().PutCachedAnswer("BENCH_2116", kept, 0);
    kept->Release();
    const std::string last = LastOf99(n);
    size_t shown = 0;
    for (auto _ : state) {
        if (orvbench::FindRow(holdings, 402, last) < 0) {
            state.SkipWithError("the code was not found");
            break;
        }
        const std::string company = orvbench::FieldOf(holdings, 426);
        IKxClient* client = b.Host().GetClient();
        IKxJob* codes = b.Host().GetCachedAnswer(client, "BENCH_2116", 0);
        shown = orvbench::HandOver(b.Host(), b.Item(kRefList), codes, {{426, company.c_str()}});
        codes->Release();
        client->Release();
        benchmark::DoNotOptimize(shown);
    }
    holdings->Release();
    if (shown != static_cast<size_t>(n / 2))
        state.SkipWithError("the reference list does not show the funds of the source's company");
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("ConversionHoldingsShown", HoldingsShownOrv, HoldingsShownRef, {2000, 20000}),
     orvbench::Pair("ConversionSourceCompleted", SourceCompletedOrv, SourceCompletedRef, {2000, 20000}),
     true);

} // namespace

BENCHMARK_MAIN();
