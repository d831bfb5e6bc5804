// The list query screen with a large answer: an n-row fund-code list sent, answered, handed to the
// host list, counted, stored and shown; and the export of those n rows as a CSV file. The
// references: the same query asked, kept and handed to the list by the host alone; the same answer
// exported by a host list of no screen.
#include "bench_pair.h"
#include "bench_reference.h"

#include "bench/bench_host.h"
#include "host/messages.h"
#include "hostsim/sim_host.h"
#include "hostsim/list_control.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/queries/cx_wtcx.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRefresh = 6061;
constexpr int kListId = 100;

std::vector<hostsim::Row> FundCodeRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::string code = std::to_string(1000000 + i).substr(1);
        rows.push_back(hostsim::Row{{402, code},
                                    {403, "演示基金" + std::to_string(i)},
                                    {406, "1.0862"},
                                    {426, "000088"},
                                    {401, "远帆基金管理有限公司"},
                                    {182, "中低风险"}});
    }
    return rows;
}

// The module linked into the program, attached to a simulated host with the fund-code list open.
class ListQueryBench {
public:
    explicit ListQueryBench(long n) {
        char pattern[] = "/tmp/orvbench-export-XXXXXX";
        if (mkdtemp(pattern)) {
            m_exportDir = pattern;
        }
        m_host = std::make_unique<hostsim::SimHost>();
        m_host->Settings().exportDir = m_exportDir;
        m_addin = orvbench::AttachModule(*m_host, &RegisterListQueryScreen);
        m_host->Server().DefineColumns(2116, {402, 403, 406, 401, 182});
        m_host->Server().On(2116, hostsim::RowsReply(FundCodeRows(static_cast<int>(n))));
        m_host->OpenEntry("fund.CX_JJDMCX");
        m_host->Pump();
    }
    ~ListQueryBench() {
        if (m_bare)
            m_host->DestroyControl(m_bare);
        if (m_bareParent)
            DestroyWindow(m_bareParent);
        m_host->Shutdown();
        m_addin->Detach();
        std::error_code ec;
        std::filesystem::remove_all(m_exportDir, ec);
    }

    HWND Screen() { return m_host->GetActiveFeature() ? m_host->GetActiveFeature()->GetHwnd() : nullptr; }
    hostsim::ListControl* List() { return m_host->ListOf(GetDlgItem(Screen(), kListId)); }

    // The refresh button: the query goes out, the answer comes and the list shows it.
    void Refresh() {
        HWND button = GetDlgItem(Screen(), kRefresh);
        SendMessageA(Screen(), WM_COMMAND, MAKEWPARAM(kRefresh, BN_CLICKED),
                     reinterpret_cast<LPARAM>(button));
        m_host->Pump();
    }
    // TLM_EXPORT to the list; the file written (removed again by the caller).
    std::string Export() {
        SendMessageA(GetDlgItem(Screen(), kListId), TLM_EXPORT, 0, 0);
        const auto& exports = m_host->Records().exports;
        return exports.empty() || !exports.back().ok ? std::string() : exports.back().file;
    }
    hostsim::SimHost& Host() { return *m_host; }
    // A host list of no screen, given the same answer; its export (removed again by the caller).
    std::string BareExport() {
        if (!m_bare) {
            m_bareParent = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr,
                                           nullptr, nullptr);
            RECT rc{0, 0, 800, 600};
            m_bare =
                m_host->CreateControl("AddinTList", m_bareParent, &rc, kListId, WS_CHILD | WS_VISIBLE, "");
            IKxJob* job = orvbench::Ask(*m_host, 2116);
            orvbench::HandOver(*m_host, m_bare->GetHwnd(), job);
            job->Release();
        }
        SendMessageA(m_bare->GetHwnd(), TLM_EXPORT, 0, 0);
        const auto& exports = m_host->Records().exports;
        return exports.empty() || !exports.back().ok ? std::string() : exports.back().file;
    }

private:
    HWND m_bareParent = nullptr;
    IControl* m_bare = nullptr;
    std::unique_ptr<hostsim::SimHost> m_host;
    IAddin* m_addin = nullptr;
    std::string m_exportDir;
};

ListQueryBench& Bench(long n) {
    static std::map<long, std::unique_ptr<ListQueryBench>> benches;
    std::unique_ptr<ListQueryBench>& b = benches[n];
    if (!b)
        b = std::make_unique<ListQueryBench>(n);
    return *b;
}

void AnswerShownOrv(benchmark::State& state) {
    const long n = state.range(0);
    ListQueryBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        b.Refresh();
        hostsim::ListControl* list = b.List();
        shown = list ? list->ShownRows().size() : 0;
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the answer's rows");
    state.SetItemsProcessed(state.iterations() * n);
}

void AnswerShownRef(benchmark::State& state) {
    const long n = state.range(0);
    ListQueryBench& b = Bench(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = orvbench::AskKeepAndShow(b.Host(), GetDlgItem(b.Screen(), kListId), 2116, "BENCH_2116");
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n))
        state.SkipWithError("the list does not show the answer's rows");
    state.SetItemsProcessed(state.iterations() * n);
}

void RemoveFile(benchmark::State& state, const std::string& file) {
    state.PauseTiming();
    std::error_code ec;
    std::filesystem::remove(file, ec);
    state.ResumeTiming();
}

void ExportOrv(benchmark::State& state) {
    const long n = state.range(0);
    ListQueryBench& b = Bench(n);
    b.Refresh();
    for (auto _ : state) {
        const std::string file = b.Export();
        if (file.empty()) {
            state.SkipWithError("the export failed");
            break;
        }
        RemoveFile(state, file);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void ExportRef(benchmark::State& state) {
    const long n = state.range(0);
    ListQueryBench& b = Bench(n);
    for (auto _ : state) {
        const std::string file = b.BareExport();
        if (file.empty()) {
            state.SkipWithError("the export failed");
            break;
        }
        RemoveFile(state, file);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("ListQueryAnswerShown", AnswerShownOrv, AnswerShownRef, {2000, 20000}),
     orvbench::Pair("ListQueryExport", ExportOrv, ExportRef, {2000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
