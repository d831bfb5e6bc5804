// The subscription and purchase screen with a large code list: an n-row "JJDMCX" kept by the host
// handed to the list with the mode's status filter (the account change reloads it), and a keystroke
// that completes a code with that list cached: the walk of every row that fills the drop-down of
// the code's three companies and asks for the fund's information; and an n-row 2116 answer
// arriving at the screen: stored under its name, filtered and handed to the list. The references
// do the same by the host and the standard library alone: the kept list handed to the list with
// the same filter; the kept list walked for the code's companies (read into strings) and the fund
// asked for; the same answer asked, kept and handed to the list with the filter.
#include "bench_pair.h"
#include "bench_reference.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "bench/bench_host.h"
#include "bench/module_bench.h"
#include "hostsim/sim_host.h"
#include "orvanta/trading/dlg_jjrg.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kListId = 100;
constexpr int kCodeEdit = 6002;
constexpr int kCodeChoice = 6079;
// The code the keystroke completes: offered for subscription by the last three rows.
const char kCode[] = "999995";

std::vector<hostsim::Row> FundCodeRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n - 3; ++i) {
        std::string code = std::to_string(1000000 + i).substr(1);
        rows.push_back(hostsim::Row{{402, code},
                                    {403, "演示基金" + std::to_string(i)},
                                    {426, "000088"},
                                    {425, i % 2 ? "1" : "0"},
                                    {397, "0"},
                                    {255, "0"}});
    }
    for (const char* company : {"000088", "000099", "000019"})
        rows.push_back(hostsim::Row{
            {402, kCode}, {403, "新能源主题"}, {426, company}, {425, "1"}, {397, "1"}, {255, "0"}});
    return rows;
}

// The module linked into the program, attached to a simulated host with the subscription screen
// open over a cached n-row code list.
class PurchaseBench : public orvbench::ModuleBench {
public:
    explicit PurchaseBench(long n)
        : ModuleBench(&RegisterPurchaseScreen), m_codeRows(FundCodeRows(static_cast<int>(n))) {
        m_host->Server().On(2110, hostsim::RowsReply({hostsim::Row{{402, kCode}, {403, "新能源主题"}}}));
        Put("JJZHCX", 2126, {hostsim::Row{{417, "A80012345678"}, {426, "000088"}}});
        Put("JJDMCX", 2116, m_codeRows);
        Open("fund.WT_JJRG");
    }

    // Five characters typed, then the sixth completes the code; the items of the drop-down.
    int CompleteCode() {
        HWND edit = Item(kCodeEdit);
        ShowWindow(edit, SW_SHOW);
        SetWindowTextA(edit, "99999");
        SendMessageA(edit, EM_SETSEL, 5, 5);
        SendMessageA(edit, WM_CHAR, '5', 1);
        m_host->Pump();
        return static_cast<int>(SendMessageA(Item(kCodeChoice), CB_GETCOUNT, 0, 0));
    }

    const std::vector<hostsim::Row>& CodeRowsKept() const { return m_codeRows; }

    // A 2116 answer of n rows arrives at the screen as the answer of its code-list query (tag 0,
    // the subscription mode); the rows the list shows then.
    size_t CodeListArrives() {
        m_host->Server().Once(2116, hostsim::RowsReply(m_codeRows));
        IKxClient* client = m_host->GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->Reset(0);
        job->SetFuncNo(2116);
        job->Send(Screen(), WM_JOB_ANSWER, 0, 0);
        job->Release();
        client->Release();
        m_host->Pump();
        return Shown(kListId);
    }

private:
    std::vector<hostsim::Row> m_codeRows;
    void Put(const char* name, int func, const std::vector<hostsim::Row>& rows) {
        orvbench::StoreAnswer(*m_host, name, func, rows);
    }
};

PurchaseBench& Bench(long n) {
    return orvbench::PerSize<PurchaseBench>(n);
}

// The subscription filter (status 1) shows every other row and the code's three.
size_t SubscriptionRows(long n) {
    return static_cast<size_t>((n - 3) / 2 + 3);
}

void CodeListShownOrv(benchmark::State& state) {
    const long n = state.range(0);
    PurchaseBench& b = Bench(n);
    b.MeasureShownAfter(
        state, [&b] { b.AccountChanged(); }, SubscriptionRows(n), n,
        "the list does not show the subscription rows", kListId);
}

// The kept list taken from the host and handed to the list with the status filter.
void CodeListShownRef(benchmark::State& state) {
    const long n = state.range(0);
    PurchaseBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        IKxClient* client = b.Host().GetClient();
        IKxJob* job = b.Host().GetCachedAnswer(client, "JJDMCX", 0);
        shown = orvbench::HandOver(b.Host(), b.Item(kListId), job, {{425, "1"}});
        job->Release();
        client->Release();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != SubscriptionRows(n))
        state.SkipWithError("the list does not show the subscription rows");
    state.SetItemsProcessed(state.iterations() * n);
}

void CodeCompletedOrv(benchmark::State& state) {
    const long n = state.range(0);
    PurchaseBench& b = Bench(n);
    int items = 0;
    for (auto _ : state) {
        items = b.CompleteCode();
        benchmark::DoNotOptimize(items);
    }
    if (items != 3)
        state.SkipWithError("the drop-down does not offer the code's three companies");
    state.SetItemsProcessed(state.iterations() * n);
}

// Every row of the kept list walked for the code, its companies collected, and the fund asked for.
void CodeCompletedRef(benchmark::State& state) {
    const long n = state.range(0);
    PurchaseBench& b = Bench(n);
    size_t items = 0;
    for (auto _ : state) {
        IKxClient* client = b.Host().GetClient();
        IKxJob* job = b.Host().GetCachedAnswer(client, "JJDMCX", 0);
        std::vector<std::string> companies;
        for (BOOL bRow = job->FirstRow() && job->NextRow(); bRow; bRow = job->NextRow()) {
            if (orvbench::FieldOf(job, 402) == kCode)
                companies.push_back(orvbench::FieldOf(job, 426));
        }
        job->Release();
        client->Release();
        IKxJob* fund = orvbench::Ask(b.Host(), 2110);
        benchmark::DoNotOptimize(fund->GetRowCount());
        fund->Release();
        items = companies.size();
    }
    if (items != 3)
        state.SkipWithError("the walk does not find the code's three companies");
    state.SetItemsProcessed(state.iterations() * n);
}

void CodeListArrivesOrv(benchmark::State& state) {
    const long n = state.range(0);
    PurchaseBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = b.CodeListArrives();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != SubscriptionRows(n) || b.KeptRows("JJDMCX") != n)
        state.SkipWithError("the arrived code list is not stored and shown with the subscription filter");
    state.SetItemsProcessed(state.iterations() * n);
}

void CodeListArrivesRef(benchmark::State& state) {
    const long n = state.range(0);
    PurchaseBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        b.Host().Server().Once(2116, hostsim::RowsReply(b.CodeRowsKept()));
        shown = orvbench::AskKeepAndShow(b.Host(), b.Item(kListId), 2116, "BENCH_2116", {{425, "1"}});
        benchmark::DoNotOptimize(shown);
    }
    if (shown != SubscriptionRows(n))
        state.SkipWithError("the arrived code list is not shown with the subscription filter");
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("PurchaseCodeListShown", CodeListShownOrv, CodeListShownRef, {2000, 20000}),
     orvbench::Pair("PurchaseCodeCompleted", CodeCompletedOrv, CodeCompletedRef, {2000, 20000}),
     orvbench::Pair("PurchaseCodeListArrives", CodeListArrivesOrv, CodeListArrivesRef, {2000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
