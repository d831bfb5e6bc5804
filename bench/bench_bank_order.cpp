// The bank wealth-product order screen with a large product list: a 20,000-row 2256 answer
// asked at an account change, cached, filtered and handed to the host list; and a typed
// six-character code looked up in the list's rows (the last row, the longest walk), which then
// sends the product-information request.
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "bench/module_bench.h"
#include "hostsim/sim_host.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/queries/dlg_bank_lc.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
constexpr int kListId = 100;
constexpr int kCodeEdit = 6002;

std::string CodeOf(int i) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "B%05d", i);
    return buf;
}

std::vector<hostsim::Row> ProductRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        rows.push_back(hostsim::Row{{1136, CodeOf(i)},
                                    {403, "银行理财" + std::to_string(i)},
                                    {393, i % 2 ? "B001" : "B002"},
                                    {425, "1"},
                                    {397, "1"},
                                    {406, "1.0000"}});
    }
    return rows;
}

class BankOrderBench : public orvbench::ModuleBench {
public:
    BankOrderBench() : ModuleBench(&RegisterBankLcScreen) {
        m_host->Server().DefineColumns(2256, {1136, 403, 393, 406, 425});
        m_host->Server().On(2256, hostsim::RowsReply(ProductRows(kRows)));
        m_host->Server().On(2262, hostsim::RowsReply({hostsim::Row{{393, "B001"}, {417, "BK01"}}}));
        m_host->Server().On(
            2110, hostsim::RowsReply({hostsim::Row{{403, "银行理财"}, {426, "B001"}, {301, "1.00"}}}));
        Open("banklc.WT_JJSG");
    }

    // The account change asks the product list again; its answer is cached, filtered and shown.
    void AccountChange() {
        m_host->SendAccountChanged();
        m_host->Pump();
    }
    // The code typed whole: the list's rows are searched for it.
    size_t TypeCode(const std::string& code) {
        const size_t before = m_host->Requests().size();
        HWND edit = GetDlgItem(Screen(), kCodeEdit);
        SetWindowTextA(edit, "");
        SetWindowTextA(edit, code.c_str());
        m_host->Pump();
        return m_host->Requests().size() - before;
    }
};

BankOrderBench& Bench() {
    static BankOrderBench bench;
    return bench;
}

void BM_BankProductListShown(benchmark::State& state) {
    BankOrderBench& b = Bench();
    b.MeasureShownAfter(
        state, [&b] { b.AccountChange(); }, kRows, kRows, "the list does not show the answer's rows",
        kListId);
}
BENCHMARK(BM_BankProductListShown)->Unit(benchmark::kMillisecond);

void BM_BankCodeLookup(benchmark::State& state) {
    BankOrderBench& b = Bench();
    b.AccountChange();
    const std::string last = CodeOf(kRows - 1);
    for (auto _ : state) {
        if (b.TypeCode(last) == 0) {
            state.SkipWithError("the typed code was not found");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_BankCodeLookup)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
