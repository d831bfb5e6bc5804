// The conversion screen with large lists: an n-row holdings answer arriving (kept for the form and
// handed to the host list), and a source code completed while n holdings and an n-row fund-code
// list are kept (the holdings walked, the reference list filled with the funds of the source's
// company). The references: the same query asked, kept and handed to the list by the host alone;
// the kept holdings walked for the code (read into strings) and the kept code list handed to the
// reference list with the company's filter.
#include "bench_pair.h"
#include "bench_reference.h"

#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/trading/jjwt_jjzh.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kSource = 6072;
constexpr int kHoldList = 100;
constexpr int kRefList = 101;

std::string CodeOf(int i) {
    return std::to_string(1000000 + i).substr(1);
}

// Holdings of two companies, alternating.
std::vector<hostsim::Row> HoldingRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back(hostsim::Row{{417, "A99087654321"},
                                    {402, CodeOf(i)},
                                    {403, "演示基金" + std::to_string(i)},
                                    {410, std::to_string(i) + ".50"},
                                    {426, i % 2 == 0 ? "000099" : "000019"},
                                    {429, "1"}});
    return rows;
}

// Fund codes of the same two companies: half of them of 000099.
std::vector<hostsim::Row> CodeRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        rows.push_back(hostsim::Row{{402, CodeOf(500000 + i)},
                                    {403, "参考基金" + std::to_string(i)},
                                    {426, i % 2 == 0 ? "000099" : "000019"},
                                    {182, "中风险"}});
    return rows;
}

class ConversionBench {
public:
    explicit ConversionBench(int n) {
        m_host = std::make_unique<hostsim::SimHost>();
        OrvantaModuleLoad();
        RegisterConversionScreen();
        m_addin = TheApp().m_pAddin;
        m_host->SetAddin(m_addin);
        m_host->Profiles()
            .Get(hostsim::ProfileKind::kClient)
            .SetValue("Configs/WTCONTROL/JJZHDM", "Val", "1");
        m_addin->Attach(m_host.get(), 0, 0);
        m_host->Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
        m_host->Pump();
        m_addin->LoadSettings(0);
        m_host->Pump();
        m_host->Server().DefineColumns(2106, {417, 402, 403, 410});
        m_host->Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A99087654321"}, {426, "000099"}}}));
        m_host->Server().On(2106, hostsim::RowsReply(HoldingRows(n)));
        m_host->Server().On(2116, hostsim::RowsReply(CodeRows(n)));
        m_host->OpenEntry("fund.WT_JJZH");
        m_host->Pump();
    }
    ~ConversionBench() {
        m_host->Shutdown();
        m_addin->Detach();
    }

    hostsim::SimHost& Host() { return *m_host; }
    HWND Screen() { return m_host->GetActiveFeature() ? m_host->GetActiveFeature()->GetHwnd() : nullptr; }
    hostsim::ListControl* List(int id) { return m_host->ListOf(GetDlgItem(Screen(), id)); }

    // The account changes: the holdings are asked for, answer and are shown.
    void AccountChanged() {
        SendMessageA(Screen(), WM_ACCOUNT_CHANGED, 0, 0);
        m_host->Pump();
    }
    void CompleteCode(const char* pszFive, const char* pszSix) {
        HWND edit = GetDlgItem(Screen(), kSource);
        SetWindowTextA(edit, pszFive);
        m_host->Pump();
        SetWindowTextA(edit, pszSix);
        m_host->Pump();
    }

private:
    std::unique_ptr<hostsim::SimHost> m_host;
    IAddin* m_addin = nullptr;
};

ConversionBench& Bench(long n) {
    static std::map<long, std::unique_ptr<ConversionBench>> benches;
    std::unique_ptr<ConversionBench>& b = benches[n];
    if (!b)
        b = std::make_unique<ConversionBench>(static_cast<int>(n));
    return *b;
}

size_t ShownRows(hostsim::ListControl* list) {
    return list ? list->ShownRows().size() : 0;
}

void HoldingsShownOrv(benchmark::State& state) {
    const long n = state.range(0);
    ConversionBench& b = Bench(n);
    for (auto _ : state) {
        b.AccountChanged();
        benchmark::DoNotOptimize(ShownRows(b.List(kHoldList)));
    }
    if (ShownRows(b.List(kHoldList)) != static_cast<size_t>(n))
        state.SkipWithError("the list does not show every holding");
    state.SetItemsProcessed(state.iterations() * n);
}

void HoldingsShownRef(benchmark::State& state) {
    const long n = state.range(0);
    ConversionBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = orvbench::AskKeepAndShow(b.Host(), GetDlgItem(b.Screen(), kHoldList), 2106, "BENCH_2106");
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show every holding");
    state.SetItemsProcessed(state.iterations() * n);
}

// The last holding of company 000099: the whole holdings list is walked.
std::string LastOf99(long n) {
    return CodeOf(static_cast<int>(n) - 2);
}

void SourceCompletedOrv(benchmark::State& state) {
    const long n = state.range(0);
    ConversionBench& b = Bench(n);
    b.AccountChanged();
    const std::string last = LastOf99(n);
    const std::string five = last.substr(0, 5);
    for (auto _ : state) {
        b.CompleteCode(five.c_str(), last.c_str());
        benchmark::DoNotOptimize(ShownRows(b.List(kRefList)));
    }
    if (ShownRows(b.List(kRefList)) != static_cast<size_t>(n / 2))
        state.SkipWithError("the reference list does not show the funds of the source's company");
    state.SetItemsProcessed(state.iterations() * n);
}

void SourceCompletedRef(benchmark::State& state) {
    const long n = state.range(0);
    ConversionBench& b = Bench(n);
    IKxJob* holdings = orvbench::Ask(b.Host(), 2106);
    IKxJob* kept = orvbench::Ask(b.Host(), 2116);
    b.Host().PutCachedAnswer("BENCH_2116", kept, 0);
    kept->Release();
    const std::string last = LastOf99(n);
    size_t shown = 0;
    for (auto _ : state) {
        if (orvbench::FindRow(holdings, 402, last) < 0) {
            state.SkipWithError("the code was not found");
            break;
        }
        const std::string company = orvbench::FieldText(holdings, 426);
        IKxClient* client = b.Host().GetClient();
        IKxJob* codes = b.Host().GetCachedAnswer(client, "BENCH_2116", 0);
        shown =
            orvbench::HandOver(b.Host(), GetDlgItem(b.Screen(), kRefList), codes, {{426, company.c_str()}});
        codes->Release();
        client->Release();
        benchmark::DoNotOptimize(shown);
    }
    holdings->Release();
    if (shown != static_cast<size_t>(n / 2))
        state.SkipWithError("the reference list does not show the funds of the source's company");
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("ConversionHoldingsShown", HoldingsShownOrv, HoldingsShownRef, {2000, 20000}),
     orvbench::Pair("ConversionSourceCompleted", SourceCompletedOrv, SourceCompletedRef, {2000, 20000}),
     true);

} // namespace

BENCHMARK_MAIN();
