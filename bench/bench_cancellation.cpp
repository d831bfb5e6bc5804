// The order-cancellation screen with a large list: a 20,000-row fund order list arriving (kept under
// its name, the row conditions set, handed to the host list and counted), and a report of 1,000 ticked
// rows of it parsed and checked against the kept answer (the batch's confirmation is declined, so no
// request goes out).
#include "host/messages.h"
#include "hostsim/gui_utility.h"
#include "hostsim/list_control.h"
#include "bench/module_bench.h"
#include "hostsim/sim_host.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/trading/jjwt_wtcd.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
constexpr int kTicked = 1000;
constexpr int kRefresh = 6049;
constexpr int kCancel = 6063;
constexpr int kListId = 100;

std::vector<hostsim::Row> OrderRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string no = std::to_string(20260105000000LL + i);
        rows.push_back(hostsim::Row{{146, no},
                                    {409, "20260105"},
                                    {400, "申购"},
                                    {402, "880002"},
                                    {403, "远帆成长精选混合"},
                                    {405, "5000.00"},
                                    {404, "0.00"},
                                    {417, "A80012345678"},
                                    {426, "000088"},
                                    {142, "20260105"},
                                    {414, "0.00"},
                                    {429, "1"},
                                    {306, "申购"}});
    }
    return rows;
}

// The module linked into the program, attached to a simulated host with the fund cancellation open.
class CancellationBench : public orvbench::ModuleBench {
public:
    CancellationBench() : ModuleBench(&RegisterOrderCancelScreen) {
        m_host->Server().DefineColumns(2108, {146, 409, 400, 402, 403, 405, 404});
        m_host->Server().On(2108, hostsim::RowsReply(OrderRows(kRows)));
        Open("fund.WT_WTCD");
    }

    // Ticks every twentieth row: 1,000 of the 20,000.
    bool TickRows() {
        hostsim::ListControl* list = List(kListId);
        if (!list)
            return false;
        bool ok = true;
        for (int r = 0; r < kRows; r += kRows / kTicked)
            ok = list->Tick(r) && ok;
        return ok;
    }
    // The cancel button: the list reports its ticked rows, the screen checks them against the kept
    // answer and asks to confirm the batch, which is declined. The text of the last box.
    std::string ReportTicked() {
        hostsim::BoxExpectation e;
        e.answer = hostsim::BoxAnswer::Named("cancel");
        m_host->Gui().Expect(std::move(e));
        Click(kCancel);
        const auto& boxes = m_host->Gui().Boxes();
        return boxes.empty() ? std::string() : boxes.back().text;
    }
    size_t CancelsSent() {
        size_t n = 0;
        for (const hostsim::Request& r : m_host->Requests())
            n += (r.funcNo & 0xFFFF) == 2102;
        return n;
    }
};

CancellationBench& Bench() {
    static CancellationBench bench;
    return bench;
}

void BM_CancellationListArrives(benchmark::State& state) {
    CancellationBench& b = Bench();
    b.MeasureShownAfter(
        state, [&b] { b.Click(kRefresh); }, kRows, kRows, "the list does not show the answer's rows",
        kListId);
}
BENCHMARK(BM_CancellationListArrives)->Unit(benchmark::kMillisecond);

void BM_CancellationTickedRowsChecked(benchmark::State& state) {
    CancellationBench& b = Bench();
    b.Click(kRefresh);
    if (!b.TickRows()) {
        state.SkipWithError("the rows could not be ticked");
        return;
    }
    const std::string expected = "共有" + std::to_string(kTicked) + "笔委托需要撤单,请确认";
    for (auto _ : state) {
        const std::string text = b.ReportTicked();
        if (text != expected) {
            state.SkipWithError("the batch was not checked whole");
            break;
        }
    }
    if (b.CancelsSent() != 0)
        state.SkipWithError("a declined batch sent requests");
    state.SetItemsProcessed(state.iterations() * kTicked);
}
BENCHMARK(BM_CancellationTickedRowsChecked)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
