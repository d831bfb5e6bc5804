// The order-cancellation screen with a large list: an n-row fund order list arriving (kept under its
// name, the row conditions set, handed to the host list and counted), and a report of the n/20 ticked
// rows of it parsed and checked against the kept answer (the batch's confirmation is declined, so no
// request goes out). The references: the same query asked, kept and handed to the list by the host
// alone; the list's ticked rows taken as its report, parsed with strtol into distinct rows within
// the kept answer, the confirmation built with snprintf and shown by the host's box.
#include "bench_pair.h"
#include "bench_reference.h"

#include "bench/module_bench.h"
#include "host/ikxguiutility.h"
#include "hostsim/gui_utility.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/trading/jjwt_wtcd.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

// Every twentieth row is ticked.
constexpr int kTickStep = 20;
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
        Open("fund.WT_WTCD");
    }

    // The server answers n rows from now on, and the list is refreshed with them.
    void Rows(int n) {
        if (n != m_rows) {
            m_host->Server().On(2108, hostsim::RowsReply(OrderRows(n)));
            m_rows = n;
        }
        Click(kRefresh);
    }
    // Ticks every twentieth row.
    bool TickRows() {
        hostsim::ListControl* list = List(kListId);
        if (!list)
            return false;
        bool ok = true;
        for (int r = 0; r < m_rows; r += kTickStep)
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

private:
    int m_rows = -1;
};

// One host for every size: the module attaches to one host at a time.
CancellationBench& Bench(long n) {
    static CancellationBench bench;
    bench.Rows(static_cast<int>(n));
    return bench;
}

void ListArrivesOrv(benchmark::State& state) {
    const long n = state.range(0);
    CancellationBench& b = Bench(n);
    b.MeasureShownAfter(
        state, [&b] { b.Click(kRefresh); }, n, n, "the list does not show the answer's rows", kListId);
}

void ListArrivesRef(benchmark::State& state) {
    const long n = state.range(0);
    CancellationBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = orvbench::AskKeepAndShow(b.Host(), b.Item(kListId), 2108, "BENCH_2108");
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the answer's rows");
    state.SetItemsProcessed(state.iterations() * n);
}

std::string Expected(long n) {
    return "共有" + std::to_string((n + kTickStep - 1) / kTickStep) + "笔委托需要撤单,请确认";
}

void TickedRowsCheckedOrv(benchmark::State& state) {
    const long n = state.range(0);
    CancellationBench& b = Bench(n);
    if (!b.TickRows()) {
        state.SkipWithError("the rows could not be ticked");
        return;
    }
    const std::string expected = Expected(n);
    for (auto _ : state) {
        const std::string text = b.ReportTicked();
        if (text != expected) {
            state.SkipWithError("the batch was not checked whole");
            break;
        }
    }
    if (b.CancelsSent() != 0)
        state.SkipWithError("a declined batch sent requests");
    state.SetItemsProcessed(state.iterations() * n / kTickStep);
}

void TickedRowsCheckedRef(benchmark::State& state) {
    const long n = state.range(0);
    CancellationBench& b = Bench(n);
    if (!b.TickRows()) {
        state.SkipWithError("the rows could not be ticked");
        return;
    }
    hostsim::ListControl* list = b.List(kListId);
    IKxJob* kept = orvbench::Ask(b.Host(), 2108);
    b.Host().PutCachedAnswer("BENCH_2108", kept, 0);
    kept->Release();
    const std::string expected = Expected(n);
    IKxGUIUtility* gui = &b.Host().Gui();
    for (auto _ : state) {
        // The list's report of its ticked rows.
        std::string report;
        for (int r : list->TickedRows())
            report += std::to_string(r) + ",";
        // The kept answer and the distinct rows it has.
        IKxClient* client = b.Host().GetClient();
        IKxJob* stored = b.Host().GetCachedAnswer(client, "BENCH_2108", 0);
        const int limit = stored ? stored->GetRowCount() : 0;
        std::vector<int> rows;
        std::unordered_set<int> seen;
        for (const char* p = report.c_str(); *p;) {
            char* end = nullptr;
            const long r = std::strtol(p, &end, 10);
            if (end != p && r < limit && seen.insert(static_cast<int>(r)).second)
                rows.push_back(static_cast<int>(r));
            p = *end == ',' ? end + 1 : end;
        }
        if (stored)
            stored->Release();
        client->Release();
        char text[128];
        std::snprintf(text, sizeof(text), "共有%d笔委托需要撤单,请确认", static_cast<int>(rows.size()));
        hostsim::BoxExpectation e;
        e.answer = hostsim::BoxAnswer::Named("cancel");
        b.Host().Gui().Expect(std::move(e));
        gui->MessageBox(text, "提示", MB_OKCANCEL | MB_ICONQUESTION, b.Screen(), nullptr);
        if (expected != text) {
            state.SkipWithError("the rows were not counted whole");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n / kTickStep);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("CancellationListArrives", ListArrivesOrv, ListArrivesRef, {2000, 20000}),
     orvbench::Pair("CancellationTickedRowsChecked", TickedRowsCheckedOrv, TickedRowsCheckedRef,
                    {2000, 20000}),
     true);

} // namespace

BENCHMARK_MAIN();
