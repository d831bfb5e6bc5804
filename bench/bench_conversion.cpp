// The conversion screen with large lists: a 20,000-row holdings answer arriving (kept for the form
// and handed to the host list), and a source code completed while 20,000 holdings and a
// 20,000-row fund-code list are kept (the holdings walked, the reference list filled with the
// funds of the source's company).
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/trading/jjwt_jjzh.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;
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
    ConversionBench() {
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
        m_host->Server().On(2106, hostsim::RowsReply(HoldingRows(kRows)));
        m_host->Server().On(2116, hostsim::RowsReply(CodeRows(kRows)));
        m_host->OpenEntry("fund.WT_JJZH");
        m_host->Pump();
    }
    ~ConversionBench() {
        m_host->Shutdown();
        m_addin->Detach();
    }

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

ConversionBench& Bench() {
    static ConversionBench bench;
    return bench;
}

void BM_ConversionHoldingsShown(benchmark::State& state) {
    ConversionBench& b = Bench();
    size_t shown = 0;
    for (auto _ : state) {
        b.AccountChanged();
        hostsim::ListControl* list = b.List(kHoldList);
        shown = list ? list->ShownRows().size() : 0;
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(kRows))
        state.SkipWithError("the list does not show every holding");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ConversionHoldingsShown)->Unit(benchmark::kMillisecond);

void BM_ConversionSourceCompleted(benchmark::State& state) {
    ConversionBench& b = Bench();
    // The last holding of company 000099: the whole holdings list is walked.
    const std::string last = CodeOf(kRows - 2);
    const std::string five = last.substr(0, 5);
    size_t shown = 0;
    for (auto _ : state) {
        b.CompleteCode(five.c_str(), last.c_str());
        hostsim::ListControl* ref = b.List(kRefList);
        shown = ref ? ref->ShownRows().size() : 0;
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(kRows / 2))
        state.SkipWithError("the reference list does not show the funds of the source's company");
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ConversionSourceCompleted)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
