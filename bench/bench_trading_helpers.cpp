// The trading lookups on lists of n rows: the account of a company and the row of a code, on
// in-memory rows and on the host's answer job, and an n-row report of ticked rows. The references
// walk the same rows held in std::vector (or the same job read into std::string) and parse the
// report with strtol.
#include "bench_pair.h"
#include "bench_reference.h"

#include "orvanta/support/answer_rows.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/row_report.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/protocol.h"
#include "hostsim/sim_host.h"
#include "hostsim/request.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using TableRow = CTableAnswerRows::Row;

// Times account lookups, code lookups and the parsing of a row report at two sizes, setting each
// module function beside a plain standard library loop over equal input. The builders make n rows
// whose codes are numbers padded with zeros to six digits, and the searches ask for the code of
// the last row, so no earlier row can match. The lookups run on in-memory rows and again on a host
// answer job that JobOfRows owns. Input is built before the timed loops, and the cases are
// registered during static initialisation, ahead of main.
std::string Code(long k) {
    char buf[16];
    std::snprintf(buf, sizeof(buf), "%06ld", k);
    return buf;
}

// Accounts: every company has one row; the wanted company is the last row.
std::vector<TableRow> AccountRows(long n) {
    std::vector<TableRow> rows;
    rows.reserve(static_cast<size_t>(n));
    // With n = 2000 the last row holds company 001999 and account F001999.
    for (long k = 0; k < n; ++k)
        rows.push_back({{FIELD_COMPANY_CODE, Code(k)}, {FIELD_FUND_ACCOUNT, "F" + Code(k)}});
    return rows;
}

// FIELD_425 alternates with k and is "1" on odd k. An even n therefore ends on a row holding "1",
// as 2000 does with k = 1999; an odd n would end on "0", and the search for the last code together
// with "1" would match nothing.
std::vector<TableRow> CodeRows(long n) {
    std::vector<TableRow> rows;
    rows.reserve(static_cast<size_t>(n));
    for (long k = 0; k < n; ++k)
        rows.push_back(
            {{FIELD_FUND_CODE, Code(k)}, {FIELD_425, k % 2 ? "1" : "0"}, {FIELD_FUND_NAME, "Fund"}});
    return rows;
}

// A field of a row held in a std::vector (nullptr when missing).
const std::string* FieldOf(const TableRow& row, int field) {
    // The first entry with the id wins. The pointer refers into the row, so it is good only while
    // the row is neither changed nor destroyed.
    for (const auto& f : row)
        if (f.first == field)
            return &f.second;
    return nullptr;
}

// The rows are wrapped once, outside the loop; an iteration pays for the lookup and for making and
// destroying its ACCOUNT_MATCH.
void AccountLookupOrv(benchmark::State& state) {
    CTableAnswerRows rows(AccountRows(state.range(0)));
    const std::string last = Code(state.range(0) - 1);
    for (auto _ : state) {
        ACCOUNT_MATCH m = FindCompanyAccount(rows, ACCOUNT_FUND, last.c_str());
        benchmark::DoNotOptimize(m);
        if (m.strAccount.IsEmpty())
            state.SkipWithError("the account was not found");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void AccountLookupRef(benchmark::State& state) {
    const std::vector<TableRow> rows = AccountRows(state.range(0));
    const std::string last = Code(state.range(0) - 1);
    for (auto _ : state) {
        std::string account;
        for (const TableRow& row : rows) {
            const std::string* company = FieldOf(row, FIELD_COMPANY_CODE);
            const std::string* value = FieldOf(row, FIELD_FUND_ACCOUNT);
            // A row of the wanted company with an empty account is passed over and the walk goes
            // on. The pointers are tested first because FieldOf gives nullptr for a missing field.
            if (company && *company == last && value && !value->empty()) {
                account = *value;
                break;
            }
        }
        benchmark::DoNotOptimize(account);
        if (account.empty())
            state.SkipWithError("the account was not found");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CodeLookupOrv(benchmark::State& state) {
    CTableAnswerRows rows(CodeRows(state.range(0)));
    const std::string last = Code(state.range(0) - 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(FindCodeRow(rows, FIELD_FUND_CODE, last.c_str(), FIELD_425, "1"));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void CodeLookupRef(benchmark::State& state) {
    const std::vector<TableRow> rows = CodeRows(state.range(0));
    const std::string last = Code(state.range(0) - 1);
    for (auto _ : state) {
        // Both conditions must hold in the same row; the walk stops at the first such row, and
        // end() would mean there is none.
        auto it = std::find_if(rows.begin(), rows.end(), [&](const TableRow& row) {
            const std::string* code = FieldOf(row, FIELD_FUND_CODE);
            const std::string* status = FieldOf(row, FIELD_425);
            return code && *code == last && status && *status == "1";
        });
        benchmark::DoNotOptimize(it);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The same lookups on an answer job of the simulated host, as a screen reads a kept answer.
class JobOfRows {
public:
    // The reply is set on the server before the query is asked, since the query is answered from
    // it. FIELD_425 is "1" in every row here, so the code alone decides the match.
    explicit JobOfRows(long n) {
        std::vector<hostsim::Row> rows;
        rows.reserve(static_cast<size_t>(n));
        for (long k = 0; k < n; ++k)
            rows.push_back(hostsim::Row{{FIELD_COMPANY_CODE, Code(k)},
                                        {FIELD_FUND_ACCOUNT, "F" + Code(k)},
                                        {FIELD_FUND_CODE, Code(k)},
                                        {FIELD_425, "1"}});
        m_host.Server().On(FUNC_FUND_ACCOUNTS_QUERY, hostsim::RowsReply(rows));
        m_job = orvbench::Ask(m_host, FUNC_FUND_ACCOUNTS_QUERY);
    }
    // The destructor body runs before the members are destroyed, so the job is released while its
    // host still exists.
    ~JobOfRows() { m_job->Release(); }
    // The pointer is lent: the destructor does the release, so callers must not release it
    // themselves.
    IKxJob* Job() { return m_job; }

private:
    hostsim::SimHost m_host;
    IKxJob* m_job = nullptr;
};

void LookupsOnJobOrv(benchmark::State& state) {
    JobOfRows rows(state.range(0));
    const std::string last = Code(state.range(0) - 1);
    for (auto _ : state) {
        // A new adapter is put over the same job in each iteration and serves both lookups.
        CJobAnswerRows answer(rows.Job());
        ACCOUNT_MATCH m = FindCompanyAccount(answer, ACCOUNT_FUND, last.c_str());
        benchmark::DoNotOptimize(m);
        benchmark::DoNotOptimize(FindCodeRow(answer, FIELD_FUND_CODE, last.c_str(), FIELD_425, "1"));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Both walks of the job with its fields read into strings.
void LookupsOnJobRef(benchmark::State& state) {
    JobOfRows rows(state.range(0));
    IKxJob* job = rows.Job();
    const std::string last = Code(state.range(0) - 1);
    for (auto _ : state) {
        std::string account;
        // FirstRow only rewinds, and the NextRow after it steps onto row 0. The rewind is needed
        // because the walk before this one left the job at a later row.
        for (BOOL b = job->FirstRow() && job->NextRow(); b; b = job->NextRow()) {
            if (orvbench::FieldOf(job, FIELD_COMPANY_CODE) == last) {
                account = orvbench::FieldOf(job, FIELD_FUND_ACCOUNT);
                if (!account.empty())
                    break;
            }
        }
        benchmark::DoNotOptimize(account);
        int found = -1;
        int row = 0;
        // The step expression still runs once after a hit, so the index has to be kept in found:
        // with n = 2000, found is 1999 while row ends at 2000.
        for (BOOL b = job->FirstRow() && job->NextRow(); b && found < 0; b = job->NextRow(), ++row) {
            if (orvbench::FieldOf(job, FIELD_FUND_CODE) == last && orvbench::FieldOf(job, FIELD_425) == "1")
                found = row;
        }
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// For n = 3 this gives "0,1,2,", with a comma after the last number too.
std::string Report(long n) {
    std::string report;
    for (long k = 0; k < n; ++k)
        report += std::to_string(k) + ",";
    return report;
}

void RowReportOrv(benchmark::State& state) {
    const long n = state.range(0);
    const std::string report = Report(n);
    for (auto _ : state) {
        std::vector<int> rows = ParseRowReport(report.c_str(), static_cast<int>(n));
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The pieces read with strtol, each row once, rows past the limit left out.
void RowReportRef(benchmark::State& state) {
    const long n = state.range(0);
    const std::string report = Report(n);
    for (auto _ : state) {
        std::vector<int> rows;
        // One flag per row finds a duplicate without searching the rows already taken.
        std::vector<bool> seen(static_cast<size_t>(n));
        for (const char* p = report.c_str(); *p;) {
            char* end = nullptr;
            const long r = std::strtol(p, &end, 10);
            // end equals p when the piece holds no number. A number too large for long comes back
            // as LONG_MAX and fails the range test, so both the index into seen and the cast to
            // int get values from 0 to n - 1.
            if (end != p && r >= 0 && r < n && !seen[static_cast<size_t>(r)]) {
                seen[static_cast<size_t>(r)] = true;
                rows.push_back(static_cast<int>(r));
            }
            // After a comma the next piece begins; any other character is stepped over so that the
            // loop advances; at the terminator p stays put and the loop ends. In "7x,8" the walk
            // reads 7, steps over x, finds no number at the comma, steps over that and reads 8.
            p = *end == ',' ? end + 1 : end + (*end != 0);
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * n);
}

// The comma expression is evaluated for its Pair calls, and the closing true only gives the
// constant a value. Both sizes are even, which CodeRows needs for its last row to match.
[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("AccountLookupTable", AccountLookupOrv, AccountLookupRef, {2000, 20000}),
     orvbench::Pair("CodeLookupTable", CodeLookupOrv, CodeLookupRef, {2000, 20000}),
     orvbench::Pair("LookupsOnAnswerJob", LookupsOnJobOrv, LookupsOnJobRef, {2000, 20000}),
     orvbench::Pair("RowReport", RowReportOrv, RowReportRef, {2000, 20000}), true);

} // namespace

BENCHMARK_MAIN();
