// The dividend-method and custody-transfer screens with large lists: a holdings answer of up to
// 20,000 rows arriving on each screen (kept, handed to the host list, shown), against the host's own
// round trip of the same answer handed to the list; and a FIELD_251 list of up to 4,000 exchange
// accounts parsed into the custody screen's shareholder combo, against a plain split of the same
// text.
#include "bench_pair.h"
#include "module_bench.h"

#include "host/ikxclient.h"
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/trading/dlg_ztg.h"
#include "orvanta/trading/jjfhsz.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kListId = 100;

// Only the fund code, the name and the amounts change with i; the account, the 426 value and the
// last two fields are the same in each row.
std::vector<hostsim::Row> HoldingRows(long n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    // Adding 1000000 and dropping the first digit pads the code to six digits: i = 42 gives
    // 1000042 and then "000042", with amounts "42.50" and "84.00". Codes stay distinct up to i =
    // 999999.
    for (long i = 0; i < n; ++i)
        rows.push_back(hostsim::Row{{417, "A99087654321"},
                                    {402, std::to_string(1000000 + i).substr(1)},
                                    {403, "演示基金" + std::to_string(i)},
                                    {410, std::to_string(i) + ".50"},
                                    {413, std::to_string(i) + ".50"},
                                    {205, std::to_string(i * 2) + ".00"},
                                    {426, "000099"},
                                    {429, "1"},
                                    {475, "红利转投"}});
    return rows;
}

// Each account ends with a comma, the last one too, and its seat follows the '@': i = 142 gives
// "A100000142@42,". Seats repeat after 100 accounts, but the accounts themselves differ.
std::string AccountList(long n) {
    std::string list;
    for (long i = 0; i < n; ++i)
        list += "A" + std::to_string(100000000 + i) + "@" + std::to_string(i % 100) + ",";
    return list;
}

// Serves both screens from one simulated host, with a holdings answer whose size each benchmark
// sets before it measures.
class ScreensBench : public orvbench::ModuleBench {
public:
    ScreensBench() : ModuleBench(&RegisterDividendScreen) {
        RegisterCustodyScreen();
        m_host->Server().DefineColumns(2106, {417, 402, 403, 410});
        // The single row carries the same account and 426 value as the holdings rows.
        m_host->Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A99087654321"}, {426, "000099"}}}));
    }

    void Holdings(long n) {
        // The benchmark library may call a benchmark function several times to settle the
        // iteration count, so the rows are rebuilt only when n changes.
        if (n != m_rows) {
            m_host->Server().On(2106, hostsim::RowsReply(HoldingRows(n)));
            m_rows = n;
        }
    }
    // Gives null when the active screen is not the custody screen, so callers have to check the
    // result.
    CDlg_Ztg* Custody() {
        return dynamic_cast<CDlg_Ztg*>(CFeatureDlg::FromFeature(m_host->GetActiveFeature()));
    }

private:
    // No real row count equals -1, so the first call to Holdings installs an answer even for n =
    // 0.
    long m_rows = -1;
};

// Built on first use and then shared by all benchmarks of the process, so the answer size and the
// open screen carry over from one to the next.
ScreensBench& Bench() {
    static ScreensBench bench;
    return bench;
}

// The answer must be in place before MeasureShown runs. The pairs differ only in direct: false for
// the screen's own path, true for the reference.
void HoldingsOn(benchmark::State& state, const char* featureId, bool direct) {
    ScreensBench& b = Bench();
    b.Holdings(state.range(0));
    b.MeasureShown(state, featureId, 2106, direct, "the list does not show every holding");
}

void BM_DividendHoldings(benchmark::State& state) {
    HoldingsOn(state, "fund.WT_JJFHSZ", false);
}
void BM_DividendHoldingsRef(benchmark::State& state) {
    HoldingsOn(state, "fund.WT_JJFHSZ", true);
}
void BM_CustodyHoldings(benchmark::State& state) {
    HoldingsOn(state, "fund.ZTG", false);
}
void BM_CustodyHoldingsRef(benchmark::State& state) {
    HoldingsOn(state, "fund.ZTG", true);
}

void BM_ShareholderCombo(benchmark::State& state) {
    ScreensBench& b = Bench();
    // The screen has to be shown first, because Custody looks at the host's active feature.
    b.Show("fund.ZTG");
    CDlg_Ztg* screen = b.Custody();
    const std::string list = AccountList(state.range(0));
    // Stays 0 if the screen is missing or no fill succeeds, which the check after the loop then
    // reports.
    size_t items = 0;
    for (auto _ : state) {
        if (screen && screen->FillShareholders(list.c_str()))
            items = screen->m_seats.size();
        benchmark::DoNotOptimize(items);
    }
    // The list is filled again in each pass, so this also catches a fill that adds to the earlier
    // seats instead of replacing them.
    if (items != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the combo does not hold every account");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ShareholderComboRef(benchmark::State& state) {
    const std::string list = AccountList(state.range(0));
    size_t items = 0;
    for (auto _ : state) {
        std::vector<std::pair<std::string, std::string>> accounts;
        size_t start = 0;
        while (start < list.size()) {
            // For "A100000000@0,A100000001@1," the first pass finds the comma at 12 and the '@' at
            // 10, giving "A100000000" with seat "0", and the next starts at 13.
            size_t comma = list.find(',', start);
            if (comma == std::string::npos)
                comma = list.size();
            // An empty item ends the split; it is not skipped, so anything after two commas in a
            // row is ignored.
            if (comma == start)
                break;
            const size_t at = list.find('@', start);
            // The search for '@' is not bounded by the comma and may hit a later item or return
            // npos, the largest value; both fail this test, and the account then gets an empty
            // seat.
            if (at < comma)
                accounts.emplace_back(list.substr(start, at - start), list.substr(at + 1, comma - at - 1));
            else
                accounts.emplace_back(list.substr(start, comma - start), std::string());
            start = comma + 1;
        }
        // What the screen's combo and seat list then hold: each account's text with the index of
        // its seat as the item's data, and the seats.
        std::vector<std::pair<std::string, size_t>> combo;
        std::vector<std::string> seats;
        for (auto& [account, seat] : accounts) {
            // The size is read before the seat is added, so it is the index that seat is about to
            // take.
            combo.emplace_back(account, seats.size());
            seats.push_back(std::move(seat));
        }
        items = seats.size();
        benchmark::DoNotOptimize(combo.data());
    }
    if (items != static_cast<size_t>(state.range(0)))
        state.SkipWithError("the split does not give every account");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Initialising this constant runs the registration before main; the lists in braces are the row or
// account counts to run.
const bool g_registered = [] {
    orvbench::Pair("DividendHoldings", &BM_DividendHoldings, &BM_DividendHoldingsRef, {5000, 20000});
    orvbench::Pair("CustodyHoldings", &BM_CustodyHoldings, &BM_CustodyHoldingsRef, {5000, 20000});
    orvbench::Pair("ShareholderCombo", &BM_ShareholderCombo, &BM_ShareholderComboRef, {250, 1000, 4000});
    return true;
}();

} // namespace

BENCHMARK_MAIN();
