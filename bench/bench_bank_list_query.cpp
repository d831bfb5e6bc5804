// The bank wealth-product orders list with a large answer: an n-row answer of 2260 asked by the
// refresh button, answered, handed to the host list, counted and shown by the screen; and the export
// of those rows by its export button. Each is measured against the host list alone given the same
// answer (TLM_SETJOB, TLM_EXPORT with no screen), so that the screen's own share shows.
#include "bench_pair.h"

#include "bench/module_bench.h"
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/queries/cx_wtcxsnd.h"

#include "win/window.h"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRefresh = 6061;
constexpr int kExport = 6051;
constexpr int kListId = 100;
constexpr int kFunc = 2260;

std::vector<hostsim::Row> OrderRows(long n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        rows.push_back(hostsim::Row{{146, std::to_string(20260105000000LL + i)},
                                    {409, "20260105"},
                                    {400, "认购"},
                                    {391, "B20601"},
                                    {392, "银行稳盈90天"},
                                    {405, "50000.00"}});
    }
    return rows;
}

std::string MakeExportDir() {
    char pattern[] = "/tmp/orvbench-banklist-XXXXXX";
    return mkdtemp(pattern) ? std::string(pattern) : std::string();
}

// The module attached to a host whose server answers n order rows, with "CX_YHLCWTCX" open.
class BankListBench : public orvbench::ModuleBench {
public:
    explicit BankListBench(long n)
        : ModuleBench(&RegisterBankListQueryScreen,
                      [](hostsim::SimHost& host) { host.Settings().exportDir = ExportDir(); }) {
        m_host->Server().DefineColumns(kFunc, {146, 409, 400, 391, 392, 405});
        m_host->Server().On(kFunc, hostsim::RowsReply(OrderRows(n)));
        Open("CX_YHLCWTCX");
    }

    static const std::string& ExportDir() {
        static const std::string dir = MakeExportDir();
        return dir;
    }
};

BankListBench& Bench(long n) {
    static std::map<long, std::unique_ptr<BankListBench>> benches;
    std::unique_ptr<BankListBench>& b = benches[n];
    if (!b) {
        b = std::make_unique<BankListBench>(n);
    }
    return *b;
}

// The host list alone: the same answer, no screen.
class BareList {
public:
    explicit BareList(long n) {
        m_host.Settings().exportDir = BankListBench::ExportDir();
        m_host.Server().DefineColumns(kFunc, {146, 409, 400, 391, 392, 405});
        m_host.Server().On(kFunc, hostsim::RowsReply(OrderRows(n)));
        m_parent =
            CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 800, 600, nullptr, nullptr, nullptr, nullptr);
        RECT rc{0, 0, 800, 600};
        m_control = m_host.CreateControl("AddinTList", m_parent, &rc, kListId, WS_CHILD | WS_VISIBLE, "");
        IKxClient* client = m_host.GetClient();
        m_job = client->CreateJob(0, 0);
        m_job->Reset(0);
        m_job->SetFuncNo(kFunc);
        m_job->Send(nullptr, 0, 0, 0);
        m_job->Wait(10000, 1);
        client->Release();
    }
    ~BareList() {
        m_job->Release();
        m_host.Shutdown();
    }
    HWND List() { return m_control->GetHwnd(); }
    IKxJob* Job() { return m_job; }
    hostsim::SimHost& Host() { return m_host; }

private:
    hostsim::SimHost m_host;
    HWND m_parent = nullptr;
    IControl* m_control = nullptr;
    IKxJob* m_job = nullptr;
};

void AnswerShownOrv(benchmark::State& state) {
    const long n = state.range(0);
    BankListBench& b = Bench(n);
    for (auto _ : state) {
        b.Click(kRefresh);
        benchmark::DoNotOptimize(b.Shown(kListId));
    }
    if (b.Shown(kListId) != static_cast<size_t>(n)) {
        state.SkipWithError("the list does not show the answer's rows");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void AnswerShownRef(benchmark::State& state) {
    const long n = state.range(0);
    BareList bare(n);
    hostsim::ListControl* list = bare.Host().ListOf(bare.List());
    for (auto _ : state) {
        SendMessageA(bare.List(), TLM_SETJOB, reinterpret_cast<WPARAM>(bare.Job()), 0);
        benchmark::DoNotOptimize(list->ShownRows().size());
    }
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
    BankListBench& b = Bench(n);
    b.Click(kRefresh);
    for (auto _ : state) {
        b.Click(kExport);
        const std::string file = b.LastExport();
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
    BareList bare(n);
    SendMessageA(bare.List(), TLM_SETJOB, reinterpret_cast<WPARAM>(bare.Job()), 0);
    for (auto _ : state) {
        SendMessageA(bare.List(), TLM_EXPORT, 0, 0);
        const auto& exports = bare.Host().Records().exports;
        if (exports.empty() || !exports.back().ok) {
            state.SkipWithError("the export failed");
            break;
        }
        RemoveFile(state, exports.back().file);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("BankListAnswerShown", AnswerShownOrv, AnswerShownRef, {2000, 20000}),
     orvbench::Pair("BankListExport", ExportOrv, ExportRef, {2000, 20000}), true);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(BankListBench::ExportDir(), ec);
    return 0;
}
