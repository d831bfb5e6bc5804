// The fixed-investment plan dialog with a large product list: a "DTSGPZ" answer of n rows arriving
// (kept under its name and handed to the host list), and a row near its end chosen (the row found
// in the kept answer, the account looked up, the product lookup sent and answered). Each against a
// reference in the same run: the host alone answering the same rows to a host list, or a plain walk
// to the chosen row, so the ratio shows the dialog's own share and that it grows linearly.
#include "bare_list.h"
#include "bench_pair.h"
#include "module_bench.h"

#include "host/messages.h"
#include "hostsim/list_control.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/trading/cx_jjzndt.h"
#include "orvanta/trading/fixed_invest_plan_dlg.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::string CodeOf(int i) {
    return std::to_string(100000 + i);
}

std::vector<hostsim::Row> ProductRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back(hostsim::Row{{402, CodeOf(i)},
                                    {403, "远帆稳健增利债券"},
                                    {406, "1.0862"},
                                    {448, "DTPZ" + CodeOf(i)},
                                    {426, "000088"},
                                    {429, "1"},
                                    {251, "1"},
                                    {252, "100.00"}});
    return rows;
}

// The module attached to a simulated host, the fund accounts kept, the plan dialog created over it
// (modeless, so the benchmark drives it between its own steps).
class PlanDialogBench : public orvbench::ModuleBench {
public:
    PlanDialogBench() : ModuleBench(&RegisterPlanListScreen) {
        orvbench::StoreAnswer(*m_host, "JJZHCX", 2126,
                              {hostsim::Row{{426, "000088"}, {417, "A80012345678"}}});
        m_host->Server().DefineColumns(2134, {402, 403, 406, 252});
        m_host->Server().Handle(2130, [](const hostsim::Request& r) -> std::optional<hostsim::Reply> {
            return hostsim::RowsReply({hostsim::Row{{402, r.Get(402)},
                                                    {403, "远帆稳健增利债券"},
                                                    {426, "000088"},
                                                    {149, "0@约定书"},
                                                    {1223, "0"}}});
        });
        m_dlg = std::make_unique<CFixedInvestPlanDlg>(m_host.get(), &m_host->Gui(), m_addin);
        m_dlg->CreateIndirect(&g_PlanDialogTemplate, nullptr);
        m_host->Pump();
    }
    ~PlanDialogBench() {
        if (m_dlg && m_dlg->GetSafeHwnd())
            m_dlg->DestroyWindow();
    }

    void Answer(int rows) { m_host->Server().On(2134, hostsim::RowsReply(ProductRows(rows))); }
    // A company chosen: the product answer kept and shown. The rows the list shows.
    size_t Arrive() {
        HWND hDlg = m_dlg->GetSafeHwnd();
        SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDC_FIP_COMPANY, CBN_SELCHANGE),
                     reinterpret_cast<LPARAM>(GetDlgItem(hDlg, IDC_FIP_COMPANY)));
        m_host->Pump();
        hostsim::ListControl* list = m_host->ListOf(GetDlgItem(hDlg, IDC_FIP_LIST));
        return list ? list->ShownRows().size() : 0;
    }
    // A row chosen in the list: the fund the dialog took.
    std::string Choose(int row) {
        const std::string text = std::to_string(row);
        SendMessageA(m_dlg->GetSafeHwnd(), WM_LIST_ROW_ACTIVATE, IDC_FIP_LIST,
                     reinterpret_cast<LPARAM>(text.c_str()));
        m_host->Pump();
        return static_cast<const char*>(m_dlg->m_strFundCode);
    }

private:
    std::unique_ptr<CFixedInvestPlanDlg> m_dlg;
};

PlanDialogBench& Bench() {
    static PlanDialogBench bench;
    return bench;
}

void BM_ProductsArrive(benchmark::State& state) {
    PlanDialogBench& b = Bench();
    const int n = static_cast<int>(state.range(0));
    b.Answer(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = b.Arrive();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the products");
    state.SetItemsProcessed(state.iterations() * n);
}

// The reference of an answer arriving: the host alone, with no dialog, asked the same function,
// answering the same rows and handing them to a host list.
void BM_ProductsRead(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    orvbench::BareList bare(2134, ProductRows(n), {402, 403, 406, 252});
    size_t shown = 0;
    for (auto _ : state) {
        shown = bare.RoundTrip();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the bare list does not show the products");
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_RowNearTheEndChosen(benchmark::State& state) {
    PlanDialogBench& b = Bench();
    const int n = static_cast<int>(state.range(0));
    b.Answer(n);
    b.Arrive();
    const int row = n - 2;
    for (auto _ : state) {
        if (b.Choose(row) != CodeOf(row)) {
            state.SkipWithError("the chosen row's fund was not taken");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The reference of a choice: a walk over the same rows to the chosen one, reading its code.
void BM_RowWalk(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<hostsim::Row> rows = ProductRows(n);
    for (auto _ : state) {
        std::string code;
        for (int i = 0; i <= n - 2; ++i)
            if (const std::string* p = rows[static_cast<size_t>(i)].Find(402))
                code = *p;
        benchmark::DoNotOptimize(code.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("PlanProductsArrive", &BM_ProductsArrive, &BM_ProductsRead, {1000, 5000, 20000}),
     orvbench::Pair("PlanProductChosen", &BM_RowNearTheEndChosen, &BM_RowWalk, {1000, 5000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
