// The subscription and purchase screen with a large code list: a 20,000-row "JJDMCX" kept by the
// host handed to the list with the mode's status filter (the account change reloads it), and a
// keystroke that completes a code with that list cached: the walk of every row that fills the
// drop-down of the code's three companies and asks for the fund's information; and a 20,000-row
// 2116 answer arriving at the screen: stored under its name, filtered and handed to the list.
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

constexpr int kRows = 20000;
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
// open over a cached 20,000-row code list.
class PurchaseBench : public orvbench::ModuleBench {
public:
    PurchaseBench() : ModuleBench(&RegisterPurchaseScreen) {
        m_host->Server().On(2110, hostsim::RowsReply({hostsim::Row{{402, kCode}, {403, "新能源主题"}}}));
        Put("JJZHCX", 2126, {hostsim::Row{{417, "A80012345678"}, {426, "000088"}}});
        Put("JJDMCX", 2116, FundCodeRows(kRows));
        Open("fund.WT_JJRG");
    }

    // Five characters typed, then the sixth completes the code; the items of the drop-down.
    int CompleteCode() {
        HWND edit = GetDlgItem(Screen(), kCodeEdit);
        ShowWindow(edit, SW_SHOW);
        SetWindowTextA(edit, "99999");
        SendMessageA(edit, EM_SETSEL, 5, 5);
        SendMessageA(edit, WM_CHAR, '5', 1);
        m_host->Pump();
        return static_cast<int>(SendMessageA(GetDlgItem(Screen(), kCodeChoice), CB_GETCOUNT, 0, 0));
    }

    // A 2116 answer of kRows rows arrives at the screen as the answer of its code-list query (tag 0,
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
    // Rows of the named answer the host keeps under the name.
    int StoredRows(const char* name) {
        IKxClient* client = m_host->GetClient();
        IKxJob* job = m_host->GetCachedAnswer(client, name, 0);
        const int n = job ? job->GetRowCount() : 0;
        if (job)
            job->Release();
        client->Release();
        return n;
    }

private:
    std::vector<hostsim::Row> m_codeRows = FundCodeRows(kRows);
    void Put(const char* name, int func, const std::vector<hostsim::Row>& rows) {
        orvbench::StoreAnswer(*m_host, name, func, rows);
    }
};

PurchaseBench& Bench() {
    static PurchaseBench bench;
    return bench;
}

void BM_PurchaseCodeListShown(benchmark::State& state) {
    PurchaseBench& b = Bench();
    // The subscription filter (status 1) shows every other row and the code's three.
    b.MeasureShownAfter(
        state, [&b] { b.AccountChanged(); }, (kRows - 3) / 2 + 3, kRows,
        "the list does not show the subscription rows", kListId);
}
BENCHMARK(BM_PurchaseCodeListShown)->Unit(benchmark::kMillisecond);

void BM_PurchaseCodeCompleted(benchmark::State& state) {
    PurchaseBench& b = Bench();
    int items = 0;
    for (auto _ : state) {
        items = b.CompleteCode();
        benchmark::DoNotOptimize(items);
    }
    if (items != 3)
        state.SkipWithError("the drop-down does not offer the code's three companies");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PurchaseCodeCompleted)->Unit(benchmark::kMillisecond);

void BM_PurchaseCodeListArrives(benchmark::State& state) {
    PurchaseBench& b = Bench();
    size_t shown = 0;
    for (auto _ : state) {
        shown = b.CodeListArrives();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>((kRows - 3) / 2 + 3) || b.StoredRows("JJDMCX") != kRows)
        state.SkipWithError("the arrived code list is not stored and shown with the subscription filter");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_PurchaseCodeListArrives)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
