// The bank wealth-product orders list with a large answer: an n-row answer of 2260 asked by the
// refresh button, answered, handed to the host list, counted and shown by the screen; and the export
// of those rows by its export button. Each is measured against the host alone with no screen: the
// same query answered and handed to a host list, and that list's export (TLM_EXPORT), so that the
// screen's own share shows.
#include "bench_pair.h"

#include "bench/bare_list.h"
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

// The host alone with a list of the same answer, no screen.
std::unique_ptr<orvbench::BareList> MakeBareList(long n) {
    auto bare = std::make_unique<orvbench::BareList>(kFunc, OrderRows(n),
                                                     std::vector<int>{146, 409, 400, 391, 392, 405});
    bare->Host().Settings().exportDir = BankListBench::ExportDir();
    return bare;
}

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

// The host's own round trip: the same query answered and handed to a list, no screen.
void AnswerShownRef(benchmark::State& state) {
    const long n = state.range(0);
    std::unique_ptr<orvbench::BareList> bare = MakeBareList(n);
    size_t shown = 0;
    for (auto _ : state) {
        shown = bare->RoundTrip();
        benchmark::DoNotOptimize(shown);
    }
    if (shown != static_cast<size_t>(n)) {
        state.SkipWithError("the bare list does not show the answer's rows");
    }
    state.SetItemsProcessed(state.iterations() * n);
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
        orvbench::RemoveUntimed(state, file);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void ExportRef(benchmark::State& state) {
    const long n = state.range(0);
    std::unique_ptr<orvbench::BareList> bare = MakeBareList(n);
    bare->RoundTrip();
    for (auto _ : state) {
        SendMessageA(bare->List(), TLM_EXPORT, 0, 0);
        const auto& exports = bare->Host().Records().exports;
        if (exports.empty() || !exports.back().ok) {
            state.SkipWithError("the export failed");
            break;
        }
        orvbench::RemoveUntimed(state, exports.back().file);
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
