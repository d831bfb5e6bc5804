// The trading lookups on lists of 20,000 rows: the account of a company and the row of a code,
// on in-memory rows and on the host's answer job, and a 20,000-row report of ticked rows.
#include "orvanta/support/answer_rows.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/row_report.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/protocol.h"
#include "hostsim/sim_host.h"
#include "hostsim/request.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

constexpr int kRows = 20000;

std::string Code(int k) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%06d", k);
    return buf;
}

// Accounts: every company has one row; the wanted company is the last row.
CTableAnswerRows AccountTable() {
    std::vector<CTableAnswerRows::Row> rows;
    rows.reserve(kRows);
    for (int k = 0; k < kRows; ++k)
        rows.push_back({{FIELD_COMPANY_CODE, Code(k)}, {FIELD_FUND_ACCOUNT, "F" + Code(k)}});
    return CTableAnswerRows(std::move(rows));
}

CTableAnswerRows CodeTable() {
    std::vector<CTableAnswerRows::Row> rows;
    rows.reserve(kRows);
    for (int k = 0; k < kRows; ++k)
        rows.push_back(
            {{FIELD_FUND_CODE, Code(k)}, {FIELD_425, k % 2 ? "1" : "0"}, {FIELD_FUND_NAME, "Fund"}});
    return CTableAnswerRows(std::move(rows));
}

void BM_AccountLookupTable(benchmark::State& state) {
    CTableAnswerRows rows = AccountTable();
    const std::string last = Code(kRows - 1);
    for (auto _ : state) {
        ACCOUNT_MATCH m = FindCompanyAccount(rows, ACCOUNT_FUND, last.c_str());
        benchmark::DoNotOptimize(m);
    }
}
BENCHMARK(BM_AccountLookupTable);

void BM_CodeLookupTable(benchmark::State& state) {
    CTableAnswerRows rows = CodeTable();
    const std::string last = Code(kRows - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindCodeRow(rows, FIELD_FUND_CODE, last.c_str(), FIELD_425, "1"));
}
BENCHMARK(BM_CodeLookupTable);

// The same lookups on an answer job of the simulated host, as a screen reads a kept answer.
void BM_LookupsOnAnswerJob(benchmark::State& state) {
    hostsim::SimHost host;
    std::vector<hostsim::Row> rows;
    rows.reserve(kRows);
    for (int k = 0; k < kRows; ++k)
        rows.push_back(hostsim::Row{{FIELD_COMPANY_CODE, Code(k)},
                                    {FIELD_FUND_ACCOUNT, "F" + Code(k)},
                                    {FIELD_FUND_CODE, Code(k)},
                                    {FIELD_425, "1"}});
    host.Server().On(FUNC_FUND_ACCOUNTS_QUERY, hostsim::RowsReply(rows));
    IKxClient* client = host.GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(FUNC_FUND_ACCOUNTS_QUERY);
    job->Send(nullptr, 0, 0, 0);
    job->Wait(10000, 1);
    const std::string last = Code(kRows - 1);
    for (auto _ : state) {
        CJobAnswerRows answer(job);
        ACCOUNT_MATCH m = FindCompanyAccount(answer, ACCOUNT_FUND, last.c_str());
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(FindCodeRow(answer, FIELD_FUND_CODE, last.c_str(), FIELD_425, "1"));
    }
    job->Release();
    client->Release();
}
BENCHMARK(BM_LookupsOnAnswerJob)->Unit(benchmark::kMillisecond);

void BM_RowReport20000(benchmark::State& state) {
    std::string report;
    for (int k = 0; k < kRows; ++k)
        report += std::to_string(k) + ",";
    for (auto _ : state) {
        std::vector<int> rows = ParseRowReport(report.c_str(), kRows);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_RowReport20000);

} // namespace

BENCHMARK_MAIN();
