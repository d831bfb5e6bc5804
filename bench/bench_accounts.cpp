// The account-opening screen: the activation over a 20,000-row company answer the host keeps
// (looked up on every activation, with the registered data read again), and the input guard over
// pasted texts of 1,000 to 100,000 bytes of mixed GBK and ASCII.
#include "bench_screen_host.h"

#include "host/messages.h"
#include "orvanta/accounts/jjkh.h"
#include "orvanta/accounts/sql_keyword_guard.h"

#include "bench/bench_pair.h"
#include "win/message_queue.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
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
class AccountOpeningBench {
public:
    AccountOpeningBench() {
        m_screen.Start(&RegisterAccountOpeningScreen);
        m_screen.Host().Server().On(2124, hostsim::RowsReply(CompanyRows(kRows)));
        m_screen.Host().Server().On(
            2118, hostsim::RowsReply({hostsim::Row{{950, "示例路1号"}, {455, "13800006688"}}}));
        m_screen.Open("fund.JJKH");
    }
    // A refresh of the active screen: the kept companies are looked up, the data read again.
    size_t Refresh() {
        m_screen.Host().SendFeatureRefresh();
        m_screen.Host().Pump();
        return m_screen.Host().Requests().size();
    }
    size_t CompanyRequests() {
        size_t n = 0;
        for (const hostsim::Request& r : m_screen.Host().Requests()) {
            n += r.funcNo == 2124 ? 1 : 0;
        }
        return n;
    }

private:
    orvbench::ScreenHost m_screen;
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

BENCHMARK_MAIN();
