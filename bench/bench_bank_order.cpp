// The bank wealth-product order screen with a large product list: an n-row 2256 answer asked at
// an account change, cached, filtered and handed to the host list; and a typed six-character code
// looked up in the list's rows (the last row, the longest walk), which then sends the
// product-information request. The references do the same by the host and the standard library
// alone: the query asked, kept and handed to the list with the same filter; the kept answer walked
// for the code and the product-information request asked.
#include "bench_pair.h"
#include "bench_reference.h"

#include "bench/module_bench.h"
#include "hostsim/sim_host.h"
#include "orvanta/queries/dlg_bank_lc.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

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
    explicit BankOrderBench(long n) : ModuleBench(&RegisterBankLcScreen) {
        m_host->Server().DefineColumns(2256, {1136, 403, 393, 406, 425});
        m_host->Server().On(2256, hostsim::RowsReply(ProductRows(static_cast<int>(n))));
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
        HWND edit = Item(kCodeEdit);
        SetWindowTextA(edit, "");
        SetWindowTextA(edit, code.c_str());
        m_host->Pump();
        return m_host->Requests().size() - before;
    }
};

BankOrderBench& Bench(long n) {
    return orvbench::PerSize<BankOrderBench>(n);
}

void ListShownOrv(benchmark::State& state) {
    const long n = state.range(0);
    BankOrderBench& b = Bench(n);
    b.MeasureShownAfter(
        state, [&b] { b.AccountChange(); }, n, n, "the list does not show the answer's rows", kListId);
}

// The same query asked, kept under a name and handed to the screen's list with the screen's filter.
void ListShownRef(benchmark::State& state) {
    const long n = state.range(0);
    BankOrderBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = orvbench::AskKeepAndShow(b.Host(), b.Item(kListId), 2256, "BENCH_2256", {{425, "1"}});
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the answer's rows");
    state.SetItemsProcessed(state.iterations() * n);
}

void CodeLookupOrv(benchmark::State& state) {
    const long n = state.range(0);
    BankOrderBench& b = Bench(n);
    b.AccountChange();
    const std::string last = CodeOf(static_cast<int>(n) - 1);
    for (auto _ : state) {
        if (b.TypeCode(last) == 0) {
            state.SkipWithError("the typed code was not found");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The kept answer walked for the code (read into strings) and the product-information request
// asked.
void CodeLookupRef(benchmark::State& state) {
    const long n = state.range(0);
    BankOrderBench& b = Bench(n);
    IKxJob* kept = orvbench::Ask(b.Host(), 2256);
    const std::string last = CodeOf(static_cast<int>(n) - 1);
    for (auto _ : state) {
        if (orvbench::FindRow(kept, 1136, last) < 0) {
            state.SkipWithError("the code was not found");
            break;
        }
        IKxJob* info = orvbench::Ask(b.Host(), 2110);
        benchmark::DoNotOptimize(info->GetRowCount());
        info->Release();
    }
    kept->Release();
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("BankProductListShown", ListShownOrv, ListShownRef, {2000, 20000}),
     orvbench::Pair("BankCodeLookup", CodeLookupOrv, CodeLookupRef, {2000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
