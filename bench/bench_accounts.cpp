// The account-opening screen: the activation over a 20,000-row company answer the host keeps
// (looked up on every activation, with the registered data read again), the company list filled
// from n kept companies filtered by n kept fund accounts, and the input guard over pasted texts of
// 1,000 to 100,000 bytes of mixed GBK and ASCII.
#include "host/messages.h"
#include "hostsim/sim_host.h"
#include "orvanta/accounts/jjkh.h"
#include "orvanta/accounts/sql_keyword_guard.h"
#include "orvanta/frame/orvanta_app.h"

#include "bench/bench_pair.h"
#include "bench/module_bench.h"
#include "win/message_queue.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kRows = 20000;

std::vector<hostsim::Row> CompanyRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        std::string code = std::to_string(1000000 + i).substr(1);
        rows.push_back(
            hostsim::Row{{426, code}, {401, "演示基金管理有限公司" + std::to_string(i)}, {411, "1"}});
    }
    return rows;
}

// The module linked into the program, on a simulated host, with the account-opening screen open
// and the company answer stored by its first activation.
class AccountOpeningBench : public orvbench::ModuleBench {
public:
    AccountOpeningBench() : ModuleBench(&RegisterAccountOpeningScreen) {
        m_host->Server().On(2124, hostsim::RowsReply(CompanyRows(kRows)));
        m_host->Server().On(2118,
                            hostsim::RowsReply({hostsim::Row{{950, "示例路1号"}, {455, "13800006688"}}}));
        Open("fund.JJKH");
    }

    // A refresh of the active screen: the kept companies are looked up, the data read again.
    size_t Refresh() {
        m_host->SendFeatureRefresh();
        m_host->Pump();
        return m_host->Requests().size();
    }
    size_t CompanyRequests() {
        size_t n = 0;
        for (const hostsim::Request& r : m_host->Requests()) {
            n += r.funcNo == 2124 ? 1 : 0;
        }
        return n;
    }
};

AccountOpeningBench& Bench() {
    static AccountOpeningBench bench;
    return bench;
}

void BM_AccountOpeningRefreshOverKeptCompanies(benchmark::State& state) {
    AccountOpeningBench& b = Bench();
    for (auto _ : state) {
        benchmark::DoNotOptimize(b.Refresh());
    }
    if (b.CompanyRequests() != 1) {
        state.SkipWithError("the kept company answer was not used");
    }
}
BENCHMARK(BM_AccountOpeningRefreshOverKeptCompanies)->Unit(benchmark::kMicrosecond);

// ---- The company list filtered by the fund accounts held ----

// n fund accounts: every second listed company, and as many companies that are not listed.
std::vector<hostsim::Row> AccountRows(int n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const std::string listed = std::to_string(1000000 + i).substr(1);
        rows.push_back(
            hostsim::Row{{426, i % 2 == 0 ? listed : "X" + listed}, {417, "A" + std::to_string(i)}});
    }
    return rows;
}

// The screen with WTCONTROL/JJKHGLGS on, over n kept companies and n kept accounts.
class CompanyListBench : public orvbench::ModuleBench {
public:
    CompanyListBench()
        : ModuleBench(&RegisterAccountOpeningScreen, [](hostsim::SimHost& host) {
              host.Profiles()
                  .Get(hostsim::ProfileKind::kClient)
                  .SetValue("Configs/WTCONTROL/JJKHGLGS", "Val", "1");
          }) {
        m_host->Server().On(2118, hostsim::RowsReply({hostsim::Row{{950, "示例路1号"}}}));
    }
    void Prepare(int n) {
        if (n == m_size) {
            return;
        }
        orvbench::StoreAnswer(*m_host, "JJGSCX", 2124, CompanyRows(n));
        orvbench::StoreAnswer(*m_host, "JJZHCX", 2126, AccountRows(n));
        if (!m_host->GetActiveFeature()) {
            Open("fund.JJKH");
        }
        m_size = n;
    }
    // A refresh fills the list again from the kept answers.
    void Refill() {
        m_host->SendFeatureRefresh();
        m_host->Pump();
    }
    int Companies() {
        IFeature* screen = m_host->GetActiveFeature();
        HWND list = screen ? GetDlgItem(screen->GetHwnd(), 6209) : nullptr;
        return list ? static_cast<int>(SendMessageA(list, CB_GETCOUNT, 0, 0)) : -1;
    }

private:
    int m_size = -1;
};

std::unique_ptr<CompanyListBench> g_companyBench;

void CompanyListOrv(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    if (!g_companyBench) {
        g_companyBench = std::make_unique<CompanyListBench>();
    }
    g_companyBench->Prepare(n);
    for (auto _ : state) {
        g_companyBench->Refill();
    }
    // Every second company is held, so half of them are listed.
    if (g_companyBench->Companies() != n / 2) {
        state.SkipWithError(
            ("the company list is not the filtered one: " + std::to_string(g_companyBench->Companies()))
                .c_str());
    }
}

// The reference: the same rows as plain strings, the held codes in a hash set, the entries formed
// with "%s %s" into a vector.
void CompanyListRef(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::vector<std::pair<std::string, std::string>> companies;
    std::vector<std::string> held;
    for (const hostsim::Row& row : CompanyRows(n)) {
        companies.emplace_back(*row.Find(426), *row.Find(401));
    }
    for (const hostsim::Row& row : AccountRows(n)) {
        held.push_back(*row.Find(426));
    }
    for (auto _ : state) {
        std::unordered_set<std::string> set(held.begin(), held.end());
        std::vector<std::string> entries;
        char text[256];
        for (const auto& company : companies) {
            if (set.count(company.first) != 0) {
                continue;
            }
            std::snprintf(text, sizeof(text), "%s %s", company.first.c_str(), company.second.c_str());
            entries.emplace_back(text);
        }
        benchmark::DoNotOptimize(entries.data());
    }
}

[[maybe_unused]] const bool g_companyListRegistered =
    (orvbench::Pair("AccountOpeningCompanyList", &CompanyListOrv, &CompanyListRef, {2000, 20000}), true);

// A pasted text of n bytes: Chinese characters and ASCII digits, no word of the guard.
std::string PastedText(long n) {
    std::string text;
    orvbench::Lcg lcg;
    while (static_cast<long>(text.size()) + 2 <= n) {
        if (lcg.Next() % 3 == 0) {
            text += static_cast<char>('0' + lcg.Next() % 10);
        } else {
            text += "路";
        }
    }
    return text;
}

void BM_SqlKeywordGuard(benchmark::State& state) {
    const std::string text = PastedText(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(ContainsSqlKeyword(text.c_str()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}

// The reference: a lower-cased copy searched for the four words, reading every byte as a letter.
void BM_SqlKeywordGuardPlainSearch(benchmark::State& state) {
    const std::string text = PastedText(state.range(0));
    for (auto _ : state) {
        std::string lower = text;
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        bool found = false;
        for (const char* word : {"select", "update", "delete", "insert"}) {
            found = found || lower.find(word) != std::string::npos;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<long>(text.size()));
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("SqlKeywordGuard", &BM_SqlKeywordGuard, &BM_SqlKeywordGuardPlainSearch), true);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    // Ended while the platform's window tables still exist.
    g_companyBench.reset();
    benchmark::Shutdown();
    return 0;
}
