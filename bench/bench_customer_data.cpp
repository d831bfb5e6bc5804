// The customer-data change screen's company lists, with 2,000 to 20,000 rows:
//  - firm variant 33's list of registered companies: a freshly opened screen reads the registered
//    data (n rows, one per company), asks for the companies (n rows) and lists the registered ones
//    by name; the reference asks the host for both answers, indexes the names in a
//    std::unordered_map and formats the entries.
//  - the company switch: choosing a company looks its row up among n kept registered rows; the
//    reference scans the rows of the same answer's job for the code.
#include "host/iaddinport.h"
#include "hostsim/sim_host.h"
#include "orvanta/accounts/jjxxxg.h"

#include "bench/bench_pair.h"
#include "bench/job_rows.h"
#include "bench/module_bench.h"
#include "win/messages.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

constexpr int kCompanyList = 6209;
constexpr int kFundAccount = 6092;

std::string Code(long i) {
    return std::to_string(1000000 + i).substr(1);
}

std::vector<hostsim::Row> CompanyRows(long n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        rows.push_back(hostsim::Row{{426, Code(i)}, {401, "演示基金管理有限公司" + std::to_string(i)}});
    }
    return rows;
}

// The registered rows in the reverse order of the companies.
std::vector<hostsim::Row> RegisteredRows(long n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (long i = n - 1; i >= 0; --i) {
        rows.push_back(hostsim::Row{{426, Code(i)},
                                    {417, "F" + Code(i)},
                                    {122, "张明远"},
                                    {454, "310101199001011234"},
                                    {950, "上海市示例路" + std::to_string(i) + "号"},
                                    {953, "200120"},
                                    {128, "021-55550101"},
                                    {952, "0"},
                                    {1227, "2"}});
    }
    return rows;
}

// The module on a simulated host, in firm variant 0 or 33.
class CustomerDataBench : public orvbench::ModuleBench {
public:
    CustomerDataBench() : ModuleBench(&RegisterCustomerDataScreen) {}
    hostsim::SimHost& Host() { return *m_host; }

    // The firm variant the settings are loaded for.
    void UseVariant(int firmVariant) {
        if (firmVariant == m_nVariant) {
            return;
        }
        m_nVariant = firmVariant;
        m_host->Profiles()
            .Get(hostsim::ProfileKind::kClient)
            .SetValue("LoginInfo", "QSID", std::to_string(firmVariant).c_str());
        m_addin->LoadSettings(0);
        m_host->Pump();
    }

    void Answer(long n) {
        if (n == m_nRows) {
            return;
        }
        m_nRows = n;
        m_host->Server().On(2124, hostsim::RowsReply(CompanyRows(n)));
        m_host->Server().On(2122, hostsim::RowsReply(RegisteredRows(n)));
    }

    IFeature* Open() { return ModuleBench::Open("fund.JJXGZL"); }

    // Closes the screen and drops the kept answers, so that the next opening reads both again.
    void Close(IFeature* screen) {
        if (screen) {
            m_host->CloseScreen(screen);
        }
        IKxClient* client = m_host->GetClient();
        for (const char* name : {"JJGSDM", "JJGSXGZL"}) {
            if (IKxJob* kept = m_host->GetCachedAnswer(client, name, 1)) {
                kept->Release();
            }
        }
        client->Release();
        m_host->Pump();
    }

private:
    long m_nRows = -1;
    int m_nVariant = 0;
};

CustomerDataBench& Bench(int firmVariant) {
    static CustomerDataBench bench;
    bench.UseVariant(firmVariant);
    return bench;
}

long Count(IFeature* screen) {
    HWND list = screen ? ::GetDlgItem(screen->GetHwnd(), kCompanyList) : nullptr;
    return list ? static_cast<long>(::SendMessageA(list, CB_GETCOUNT, 0, 0)) : 0;
}

void BM_RegisteredCompanies(benchmark::State& state) {
    CustomerDataBench& b = Bench(33);
    b.Answer(state.range(0));
    long listed = 0;
    for (auto _ : state) {
        IFeature* screen = b.Open();
        listed = Count(screen);
        b.Close(screen);
    }
    if (listed != state.range(0)) {
        state.SkipWithError("the list does not hold every registered company");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_IndexedNames(benchmark::State& state) {
    CustomerDataBench& b = Bench(33);
    b.Answer(state.range(0));
    for (auto _ : state) {
        // Both answers asked for through the host and read off their jobs, as the screen must.
        const std::vector<std::vector<std::string>> companies = orvbench::AskRows(b.Host(), 2124, {426, 401});
        const std::vector<std::vector<std::string>> registered = orvbench::AskRows(b.Host(), 2122, {426});
        std::unordered_map<std::string, std::string> names;
        for (const std::vector<std::string>& row : companies) {
            names.emplace(row[0], row[1]);
        }
        std::vector<std::string> entries;
        entries.reserve(registered.size());
        for (const std::vector<std::string>& row : registered) {
            const auto name = names.find(row[0]);
            if (name != names.end()) {
                entries.push_back(name->first + " " + name->second);
            }
        }
        benchmark::DoNotOptimize(entries.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CompanySwitch(benchmark::State& state) {
    CustomerDataBench& b = Bench(0);
    b.Answer(state.range(0));
    IFeature* screen = b.Open();
    HWND hScreen = screen ? screen->GetHwnd() : nullptr;
    HWND list = hScreen ? ::GetDlgItem(hScreen, kCompanyList) : nullptr;
    if (!list || Count(screen) != state.range(0)) {
        state.SkipWithError("the screen did not list the companies");
        b.Close(screen);
        return;
    }
    // Alternately the first and the last company: the last one's row comes first in the answer.
    WPARAM index = 0;
    for (auto _ : state) {
        index = index == 0 ? static_cast<WPARAM>(state.range(0) - 1) : 0;
        ::SendMessageA(list, CB_SETCURSEL, index, 0);
        ::SendMessageA(hScreen, WM_COMMAND, MAKEWPARAM(kCompanyList, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(list));
    }
    char account[64] = {};
    ::GetDlgItemTextA(hScreen, kFundAccount, account, sizeof(account));
    if (std::string(account) != "F" + Code(static_cast<long>(index))) {
        state.SkipWithError("the switch did not show the chosen company's row");
    }
    b.Close(screen);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_CodeScan(benchmark::State& state) {
    CustomerDataBench& b = Bench(0);
    b.Answer(state.range(0));
    // The registered answer as the host keeps it: a job whose rows are read through its interface.
    IKxJob* registered = orvbench::Ask(b.Host(), 2122);
    long index = 0;
    for (auto _ : state) {
        index = index == 0 ? state.range(0) - 1 : 0;
        const std::string code = Code(index);
        int found = -1;
        int row = 0;
        for (bool more = registered->FirstRow() && registered->NextRow(); more;
             more = registered->NextRow()) {
            if (orvbench::FieldOf(registered, 426) == code) {
                found = row;
            }
            ++row;
        }
        benchmark::DoNotOptimize(found);
    }
    registered->Release();
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("CustomerDataRegisteredCompanies", &BM_RegisteredCompanies, &BM_IndexedNames,
                    {2000, 20000}),
     orvbench::Pair("CustomerDataCompanySwitch", &BM_CompanySwitch, &BM_CodeScan, {2000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
