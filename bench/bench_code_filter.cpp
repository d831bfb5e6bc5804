// The fund-code list's filters with large answers: the company filter applied to a stored code
// list of up to 20,000 rows (the host list shows the matching rows), and the company items filled
// from a stored company list of up to 20,000 rows. Each is measured against a plain loop doing the
// same work on the same rows in the same run.
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "bench/bench_host.h"
#include "bench/module_bench.h"
#include "hostsim/sim_host.h"
#include "orvanta/queries/cx_wtcx.h"

#include "bench/bench_pair.h"

#include "win/controls.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kFilterMode = 7285;
constexpr int kFilterValue = 7286;
constexpr int kFilterApply = 7287;
constexpr int kListId = 100;
constexpr int kModeCompany = 2;
// Every code row belongs to one of this many companies.
constexpr int kCompanies = 50;

std::string CompanyCode(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "%06d", 100 + i);
    return code;
}

std::vector<hostsim::Row> CodeRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        rows.push_back(hostsim::Row{{402, std::to_string(1000000 + i).substr(1)},
                                    {403, "演示基金" + std::to_string(i)},
                                    {426, CompanyCode(i % kCompanies)},
                                    {181, std::to_string(i % 6)}});
    }
    return rows;
}

std::vector<hostsim::Row> CompanyRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        rows.push_back(
            hostsim::Row{{426, CompanyCode(i)}, {401, "演示基金管理有限公司" + std::to_string(i)}});
    }
    return rows;
}

// The module linked into the program, on a simulated host with the code filters switched on; the
// fund-code screen opened over stored answers of the size asked for.
class CodeFilterBench : public orvbench::ModuleBench {
public:
    CodeFilterBench()
        : ModuleBench(&RegisterListQueryScreen, [](hostsim::SimHost& host) {
              host.Profiles()
                  .Get(hostsim::ProfileKind::kClient)
                  .SetValue("Configs/WTCONTROL/JJDMCXGL", "Val", "1");
          }) {}

    // The screen over n stored code rows and n stored companies.
    void Prepare(int n) {
        if (n == m_size) {
            return;
        }
        if (IFeature* open = m_host->GetActiveFeature()) {
            m_host->CloseScreen(open);
            m_host->Pump();
        }
        Put("JJDMCX", 2116, CodeRows(n));
        Put("JJGSCX", 2124, CompanyRows(n));
        Open("fund.CX_JJDMCX");
        m_size = n;
    }
    void Choose(int id, int index) {
        HWND combo = GetDlgItem(Screen(), id);
        SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
        SendMessageA(Screen(), WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(combo));
        m_host->Pump();
    }
    void Apply() { Click(kFilterApply); }
    int ValueItems() {
        return static_cast<int>(SendMessageA(GetDlgItem(Screen(), kFilterValue), CB_GETCOUNT, 0, 0));
    }

private:
    void Put(const char* name, int func, const std::vector<hostsim::Row>& rows) {
        orvbench::StoreAnswer(*m_host, name, func, rows);
    }

    int m_size = -1;
};

// Made on first use and ended by main, while the platform's window tables still exist.
std::unique_ptr<CodeFilterBench> g_bench;

CodeFilterBench& Bench() {
    if (!g_bench) {
        g_bench = std::make_unique<CodeFilterBench>();
    }
    return *g_bench;
}

// The company filter: the second company's rows of the stored code list.
void CompanyFilterOrv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CodeFilterBench& b = Bench();
    b.Prepare(n);
    b.Choose(kFilterMode, kModeCompany);
    b.Choose(kFilterValue, 1);
    const size_t expected = static_cast<size_t>(n / kCompanies + (n % kCompanies > 1 ? 1 : 0));
    b.MeasureShownAfter(
        state, [&b] { b.Apply(); }, expected, n, "the list does not show the company's rows", kListId);
}

void CompanyFilterRef(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<hostsim::Row> rows = CodeRows(n);
    const long wanted = std::strtol(CompanyCode(1).c_str(), nullptr, 10);
    for (auto _ : state) {
        std::vector<int> shown;
        for (int r = 0; r < n; ++r) {
            for (const auto& field : rows[static_cast<size_t>(r)].Fields()) {
                if (field.first == 426 && std::strtol(field.second.c_str(), nullptr, 10) == wanted) {
                    shown.push_back(r);
                }
            }
        }
        benchmark::DoNotOptimize(shown.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The company items: the filter mode chosen again fills one item per stored company.
void CompanyItemsOrv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    CodeFilterBench& b = Bench();
    b.Prepare(n);
    int items = 0;
    for (auto _ : state) {
        b.Choose(kFilterMode, 0);
        b.Choose(kFilterMode, kModeCompany);
        items = b.ValueItems();
        benchmark::DoNotOptimize(items);
    }
    if (items != n) {
        state.SkipWithError("the filter does not offer every company");
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void CompanyItemsRef(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const std::vector<hostsim::Row> rows = CompanyRows(n);
    for (auto _ : state) {
        std::vector<std::pair<std::string, long>> items;
        for (const hostsim::Row& row : rows) {
            std::string code;
            std::string name;
            for (const auto& field : row.Fields()) {
                if (field.first == 426) {
                    code = field.second;
                } else if (field.first == 401) {
                    name = field.second;
                }
            }
            items.emplace_back(code + " " + name, std::strtol(code.c_str(), nullptr, 10));
        }
        benchmark::DoNotOptimize(items.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered = [] {
    orvbench::Pair("CodeFilterCompany", CompanyFilterOrv, CompanyFilterRef, {2000, 20000});
    orvbench::Pair("CodeFilterCompanyItems", CompanyItemsOrv, CompanyItemsRef, {2000, 20000});
    return true;
}();

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    g_bench.reset();
    benchmark::Shutdown();
    return 0;
}
