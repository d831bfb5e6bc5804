// The fixed-investment plan list and the value-added plan screen with large lists: a plan answer of
// n rows arriving (kept under its name, counted, handed to the host list), a contract list of n rows
// arriving, and a report of n marked plans parsed and checked against the kept answer (the batch's
// confirmation is declined, so no request goes out). Each against a reference in the same run: one
// plain pass over the same rows reading every field, or a plain split of the same report, so the
// ratio shows the screens grow linearly with the rows.
#include "bench_pair.h"

#include "host/messages.h"
#include "hostsim/gui_utility.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "bench/module_bench.h"
#include "orvanta/trading/cx_jjzndt.h"
#include "orvanta/trading/dlg_zzjh.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kRefresh = 6049;
constexpr int kListId = 100;
// The marked plans are every twentieth row of an answer twenty times their number.
constexpr int kRowsPerMark = 20;

std::vector<hostsim::Row> PlanRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string no = "DT" + std::to_string(20251201000000LL + i);
        rows.push_back(hostsim::Row{{426, "000088"},
                                    {417, "A80012345678"},
                                    {402, "880001"},
                                    {403, "远帆稳健增利债券"},
                                    {146, no},
                                    {405, "500.00"},
                                    {1228, "0"},
                                    {449, "15"},
                                    {234, "0"},
                                    {126, "20251201"},
                                    {127, "20261231"},
                                    {169, "1"},
                                    {142, "20251201"},
                                    {1227, "1;15;500.00;20261231;1;2;0;0;;;;"},
                                    {1217, "0;15;"}});
    }
    return rows;
}

std::vector<hostsim::Row> ContractRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back(hostsim::Row{{393, "000088"},
                                    {391, std::to_string(880000 + i % 1000)},
                                    {392, "远帆货币A"},
                                    {1227, "ZZJH" + std::to_string(20251201000LL + i)},
                                    {409, "20251201"},
                                    {400, "生效"}});
    return rows;
}

std::string MarkedReport(int marks) {
    std::string report;
    for (int r = 0; r < marks * kRowsPerMark; r += kRowsPerMark)
        report += std::to_string(r) + ",";
    return report;
}

// The module linked into the program, attached to a simulated host with the fund plan list and the
// reserved-quota screen open.
class PlanBench : public orvbench::ModuleBench {
public:
    PlanBench() : ModuleBench(&RegisterScreens) {
        m_host->Server().DefineColumns(2160, {146, 402, 403, 405, 1228, 449, 126, 127});
        m_host->Server().DefineColumns(2216, {391, 392, 1227, 409, 400});
        m_host->Server().On(2160, hostsim::RowsReply({}));
        m_host->Server().On(2216, hostsim::RowsReply({}));
        Open("fund.CX_JJZNDT");
        m_plans = Screen();
        Open("ZZJHBLDSZ");
        m_contracts = Screen();
    }

    void Answer(int func, int rows) {
        if (func == 2160)
            m_host->Server().On(func, hostsim::RowsReply(PlanRows(rows)));
        else
            m_host->Server().On(func, hostsim::RowsReply(ContractRows(rows)));
    }
    // The plan list asked again: its answer kept, counted and shown. The rows the list shows.
    size_t RefreshPlans() {
        SendMessageA(m_plans, WM_COMMAND, MAKEWPARAM(kRefresh, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(m_plans, kRefresh)));
        m_host->Pump();
        return ShownOn(m_plans);
    }
    // The contracts asked again at an activation.
    size_t RefreshContracts() {
        SendMessageA(m_contracts, WM_FEATURE_ACTIVATE, 0, 0);
        m_host->Pump();
        return ShownOn(m_contracts);
    }
    // A report of marked plans, the batch declined; the text of the last box.
    std::string Report(const std::string& report) {
        hostsim::BoxExpectation e;
        e.answer = hostsim::BoxAnswer::Named("cancel");
        m_host->Gui().Expect(std::move(e));
        SendMessageA(m_plans, WM_LIST_ROW_ACTIVATE, 0, reinterpret_cast<LPARAM>(report.c_str()));
        m_host->Pump();
        const auto& boxes = m_host->Gui().Boxes();
        return boxes.empty() ? std::string() : boxes.back().text;
    }
    size_t CancelsSent() {
        size_t n = 0;
        for (const hostsim::Request& r : m_host->Requests())
            n += (r.funcNo & 0xFFFF) == 2132;
        return n;
    }

private:
    static void RegisterScreens() {
        RegisterPlanListScreen();
        RegisterValueAddedScreen();
    }
    size_t ShownOn(HWND screen) {
        hostsim::ListControl* list = m_host->ListOf(GetDlgItem(screen, kListId));
        return list ? list->ShownRows().size() : 0;
    }

    HWND m_plans = nullptr;
    HWND m_contracts = nullptr;
};

PlanBench& Bench() {
    static PlanBench bench;
    return bench;
}

// The reference of an answer arriving: one pass over the same rows reading every field.
void ReadRowsOnce(benchmark::State& state, const std::vector<hostsim::Row>& rows) {
    for (auto _ : state) {
        size_t bytes = 0;
        for (const hostsim::Row& row : rows) {
            for (const auto& field : row.Fields()) {
                std::string copy = field.second;
                bytes += copy.size();
            }
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<long>(rows.size()));
}

void BM_PlanAnswerArrives(benchmark::State& state) {
    PlanBench& b = Bench();
    const int n = static_cast<int>(state.range(0));
    b.Answer(2160, n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = b.RefreshPlans();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the answer's rows");
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_PlanAnswerRead(benchmark::State& state) {
    ReadRowsOnce(state, PlanRows(static_cast<int>(state.range(0))));
}

void BM_ContractListArrives(benchmark::State& state) {
    PlanBench& b = Bench();
    const int n = static_cast<int>(state.range(0));
    b.Answer(2216, n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = b.RefreshContracts();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the contracts");
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ContractListRead(benchmark::State& state) {
    ReadRowsOnce(state, ContractRows(static_cast<int>(state.range(0))));
}

void BM_PlanReportChecked(benchmark::State& state) {
    PlanBench& b = Bench();
    const int marks = static_cast<int>(state.range(0));
    b.Answer(2160, marks * kRowsPerMark);
    b.RefreshPlans();
    const std::string report = MarkedReport(marks);
    const std::string expected = "共有" + std::to_string(marks) + "笔委托需要撤单,请确认";
    for (auto _ : state) {
        if (b.Report(report) != expected) {
            state.SkipWithError("the report was not checked whole");
            break;
        }
    }
    if (b.CancelsSent() != 0)
        state.SkipWithError("a declined batch sent requests");
    state.SetItemsProcessed(state.iterations() * marks);
}

// The reference of a report: the same text split at its commas into numbers.
void BM_PlanReportSplit(benchmark::State& state) {
    const std::string report = MarkedReport(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        std::vector<int> rows;
        std::stringstream in(report);
        std::string piece;
        while (std::getline(in, piece, ','))
            rows.push_back(std::stoi(piece));
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("PlanAnswerArrives", &BM_PlanAnswerArrives, &BM_PlanAnswerRead, {1000, 5000, 20000}),
     orvbench::Pair("ContractListArrives", &BM_ContractListArrives, &BM_ContractListRead,
                    {1000, 5000, 20000}),
     orvbench::Pair("PlanReportChecked", &BM_PlanReportChecked, &BM_PlanReportSplit, {250, 1000}), true);

} // namespace

BENCHMARK_MAIN();
