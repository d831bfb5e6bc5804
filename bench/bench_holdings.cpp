// The holdings query screen with a large answer: an n-row holdings answer stored under "JJFECX" and
// shown, with the cash answer after it whose balance lines sum the market values and profits of all
// n stored rows, beside the same two queries asked by the host alone, the holdings kept and handed
// to the list and their two fields summed with strtod; and the cash lines alone over N holdings
// rows, beside a reference that sums the same two fields with strtod.
#include "bench_pair.h"
#include "bench_reference.h"
#include "bench/module_bench.h"

#include "orvanta/queries/cx_jjfe.h"
#include "orvanta/queries/holdings_cash_lines.h"
#include "orvanta/support/answer_rows.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRefresh = 6049;
constexpr int kLine1 = 6046;
constexpr int kListId = 100;

std::string Amount(int i) {
    std::string s = std::to_string(i % 5000);
    s += '.';
    s += std::to_string(10 + i % 90);
    return s;
}

std::string Loss(int i) {
    std::string s = "-";
    s += Amount(i);
    return s;
}

std::vector<hostsim::Row> HoldingRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::string code = std::to_string(1000000 + i).substr(1);
        rows.push_back(hostsim::Row{{417, "A80012345678"},
                                    {402, code},
                                    {403, "演示基金" + std::to_string(i)},
                                    {410, std::to_string(i) + ".50"},
                                    {426, "000088"},
                                    {202, "1.0500"},
                                    {132, i % 7 == 0 ? "1" : "0"},
                                    {205, Amount(i)},
                                    {204, Loss(i / 3)}});
    }
    return rows;
}

// The same rows as the cash lines read them.
std::vector<CTableAnswerRows::Row> TableRows(int n) {
    std::vector<CTableAnswerRows::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        rows.push_back({{132, i % 7 == 0 ? "1" : "0"}, {205, Amount(i)}, {204, Loss(i / 3)}});
    }
    return rows;
}

class HoldingsBench {
public:
    explicit HoldingsBench(long n) : m_screen(&RegisterHoldingsQueryScreen) {
        hostsim::TradingServer& server = m_screen.Host().Server();
        server.DefineColumns(2106, {417, 402, 403, 410, 202, 205, 204});
        server.On(2106, hostsim::RowsReply(HoldingRows(static_cast<int>(n))));
        server.On(104, hostsim::RowsReply({hostsim::Row{{132, "0"}, {300, "186520.35"}, {301, "150000.00"}},
                                           hostsim::Row{{132, "1"}, {300, "5200.125"}, {301, "4800"}}}));
        m_screen.Open("fund.CX_JJFECX");
    }

    size_t ShownRows() { return m_screen.Shown(kListId); }
    // The refresh button: the holdings go out and come back, the list shows them, the cash query
    // follows and its answer builds the lines from the stored holdings.
    void Refresh() { m_screen.Click(kRefresh); }
    int LineLength() { return GetWindowTextLengthA(m_screen.Item(kLine1)); }
    hostsim::SimHost& Host() { return m_screen.Host(); }
    HWND List() { return m_screen.Item(kListId); }

private:
    orvbench::ModuleBench m_screen;
};

HoldingsBench& Bench(long n = 2000) {
    return orvbench::PerSize<HoldingsBench>(n);
}

void ShownAndSummedOrv(benchmark::State& state) {
    const long n = state.range(0);
    HoldingsBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        b.Refresh();
        benchmark::DoNotOptimize(shown = b.ShownRows());
    }
    if (shown != static_cast<size_t>(n) || b.LineLength() == 0) {
        state.SkipWithError("the list or the balance lines are missing");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void ShownAndSummedRef(benchmark::State& state) {
    const long n = state.range(0);
    HoldingsBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        IKxJob* holdings = orvbench::Ask(b.Host(), 2106);
        b.Host().PutCachedAnswer("BENCH_2106", holdings, 0);
        shown = orvbench::HandOver(b.Host(), b.List(), holdings);
        IKxJob* cash = orvbench::Ask(b.Host(), 104);
        double market[3] = {0, 0, 0};
        double profit[3] = {0, 0, 0};
        for (BOOL bRow = holdings->FirstRow() && holdings->NextRow(); bRow; bRow = holdings->NextRow()) {
            const std::string code = orvbench::FieldOf(holdings, 132);
            const int k = code == "1" ? 1 : (code == "2" ? 2 : 0);
            market[k] += std::strtod(orvbench::FieldOf(holdings, 205).c_str(), nullptr);
            profit[k] += std::strtod(orvbench::FieldOf(holdings, 204).c_str(), nullptr);
        }
        benchmark::DoNotOptimize(market);
        benchmark::DoNotOptimize(profit);
        cash->Release();
        holdings->Release();
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the holdings");
    state.SetItemsProcessed(state.iterations() * n);
}

// The balance lines over N stored holdings (exact decimal sums of fields 205 and 204).
void BM_HoldingsCashLines(benchmark::State& state) {
    Bench();
    CTableAnswerRows holdings(TableRows(static_cast<int>(state.range(0))));
    CTableAnswerRows cash(
        {{{132, "0"}, {300, "186520.35"}, {301, "150000.00"}}, {{132, "1"}, {300, "5200.125"}}});
    const HOLDINGS_CASH_SETTINGS settings;
    for (auto _ : state) {
        HOLDINGS_CASH_LINES lines = BuildHoldingsCashLines(cash, &holdings, settings);
        benchmark::DoNotOptimize(lines.combined.GetLength());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference: the same two fields of N rows read and summed with strtod into doubles.
void BM_HoldingsCashLinesStrtod(benchmark::State& state) {
    CTableAnswerRows holdings(TableRows(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        double market[3] = {0, 0, 0};
        double profit[3] = {0, 0, 0};
        for (BOOL bRow = holdings.FirstRow(); bRow; bRow = holdings.NextRow()) {
            const CString code = holdings.Field(132);
            const int k = code == "1" ? 1 : (code == "2" ? 2 : 0);
            market[k] += std::strtod(holdings.Field(205), nullptr);
            profit[k] += std::strtod(holdings.Field(204), nullptr);
        }
        benchmark::DoNotOptimize(market);
        benchmark::DoNotOptimize(profit);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("HoldingsAnswerShownAndSummed", ShownAndSummedOrv, ShownAndSummedRef, {2000, 20000}),
     orvbench::Pair("HoldingsCashLines", &BM_HoldingsCashLines, &BM_HoldingsCashLinesStrtod,
                    {2000, 20000, 200000}),
     true);

} // namespace

BENCHMARK_MAIN();
