// The batch fund-account opening screen: an activation over n accounts and n companies (the
// exclusion text of every account built and handed to the list with the companies), and a
// confirm with n ticked companies (the report read, one opening each, the batch counted up to its
// summary). The references ask the host for the same answers and build the same text in plain
// containers, and send the same openings through the host.
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/accounts/pljjkh.h"

#include "bench/bench_pair.h"
#include "bench/job_rows.h"
#include "bench/module_bench.h"
#include "host/messages.h"
#include "win/messages.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <string>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kCompanyList = 100;
constexpr int kConfirm = 6161;

std::string Code(long i) {
    return std::to_string(1000000 + i).substr(1);
}

std::vector<hostsim::Row> Companies(long n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        rows.push_back(hostsim::Row{{426, Code(i)}, {401, "演示基金管理有限公司" + std::to_string(i)}});
    }
    return rows;
}

// An account at every second company.
std::vector<hostsim::Row> Accounts(long n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i) {
        rows.push_back(hostsim::Row{{417, "A" + Code(i)}, {426, Code(2 * i)}});
    }
    return rows;
}

class BatchBench : public orvbench::ModuleBench {
public:
    BatchBench() : ModuleBench(&RegisterBatchOpeningScreen) {
        m_host->Gui().SetStrict(false);
        m_host->Server().On(2118, hostsim::RowsReply({hostsim::Row{{950, "示例路1号"}, {953, "200120"}}}));
        Size(1000);
        m_screen = Open("fund.PLJJKH");
    }
    void Size(long n) {
        if (n != m_n) {
            m_host->Server().On(2124, hostsim::RowsReply(Companies(n)));
            m_host->Server().On(2126, hostsim::RowsReply(Accounts(n)));
            m_n = n;
        }
    }
    hostsim::SimHost& Host() { return *m_host; }
    HWND Screen() { return m_screen ? m_screen->GetHwnd() : nullptr; }
    hostsim::ListControl* List() { return m_host->ListOf(::GetDlgItem(Screen(), kCompanyList)); }
    // The activation's three queries answered; the rows the list shows.
    size_t Activate() {
        ::SendMessageA(Screen(), WM_FEATURE_ACTIVATE, 0, 0);
        m_host->Pump();
        hostsim::ListControl* list = List();
        return list ? list->ShownRows().size() : 0;
    }
    // n shown companies ticked and confirmed; the openings sent.
    size_t Confirm(long n) {
        hostsim::ListControl* list = List();
        if (!list) {
            return 0;
        }
        ::SendMessageA(::GetDlgItem(Screen(), kCompanyList), TLM_SETFLAGS2, 0, 0);
        long ticked = 0;
        for (int row : list->ShownRows()) {
            if (ticked == n) {
                break;
            }
            list->Tick(row);
            ++ticked;
        }
        const size_t before = m_host->Requests().size();
        ::SendMessageA(Screen(), WM_COMMAND, MAKEWPARAM(kConfirm, BN_CLICKED), 0);
        m_host->Pump();
        size_t openings = 0;
        for (size_t i = before; i < m_host->Requests().size(); ++i) {
            openings += (m_host->Requests()[i].funcNo & 0xFFFF) == 2118 ? 1 : 0;
        }
        return openings;
    }

private:
    IFeature* m_screen = nullptr;
    long m_n = 0;
};

BatchBench& Bench(long n) {
    static BatchBench bench;
    bench.Size(n);
    return bench;
}

void BM_BatchExclusion(benchmark::State& state) {
    BatchBench& b = Bench(state.range(0));
    for (auto _ : state) {
        if (b.Activate() != static_cast<size_t>(state.range(0) / 2)) {
            state.SkipWithError("the list does not leave out the companies with an account");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_ExclusionReference(benchmark::State& state) {
    BatchBench& b = Bench(state.range(0));
    for (auto _ : state) {
        // The two answers asked for through the host and read off their jobs, as the screen must.
        const std::vector<std::vector<std::string>> accounts = orvbench::AskRows(b.Host(), 2126, {426});
        const std::vector<std::vector<std::string>> companies = orvbench::AskRows(b.Host(), 2124, {426});
        std::string text;
        std::unordered_set<std::string> held;
        for (const std::vector<std::string>& row : accounts) {
            text += "-" + row[0] + ",";
            held.insert(row[0]);
        }
        size_t shown = 0;
        for (const std::vector<std::string>& row : companies) {
            shown += held.count(row[0]) ? 0 : 1;
        }
        benchmark::DoNotOptimize(shown);
        benchmark::DoNotOptimize(text.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_BatchConfirm(benchmark::State& state) {
    BatchBench& b = Bench(2 * state.range(0));
    b.Activate();
    for (auto _ : state) {
        if (b.Confirm(state.range(0)) != static_cast<size_t>(state.range(0))) {
            state.SkipWithError("not one opening per ticked company");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The reference: the same report parsed, each company's code read off the kept answer's job and
// one opening of 27 fields sent through the host and answered, then the accounts asked for again.
void BM_ConfirmReference(benchmark::State& state) {
    const long n = state.range(0);
    BatchBench& b = Bench(2 * n);
    std::string report;
    for (long i = 0; i < n; ++i) {
        report += std::to_string(2 * i + 1) + ",";
    }
    IKxJob* companies = orvbench::Ask(b.Host(), 2124);
    size_t sent = 0;
    for (auto _ : state) {
        std::vector<std::string> codes;
        size_t start = 0;
        for (size_t comma = report.find(','); comma != std::string::npos; comma = report.find(',', start)) {
            const int row = std::stoi(report.substr(start, comma - start));
            start = comma + 1;
            if (companies->SeekRow(row)) {
                codes.push_back(orvbench::FieldOf(companies, 426));
            }
        }
        for (const std::string& code : codes) {
            IKxJob* job = orvbench::Ask(b.Host(), 2118,
                                        {{1, "张明远"},
                                         {426, code.c_str()},
                                         {950, "示例路1号"},
                                         {455, ""},
                                         {2, ""},
                                         {450, "1"},
                                         {417, ""},
                                         {452, "0"},
                                         {454, ""},
                                         {3, ""},
                                         {456, ""},
                                         {463, ""},
                                         {457, ""},
                                         {458, ""},
                                         {464, "张明远"},
                                         {459, ""},
                                         {465, ""},
                                         {466, "1"},
                                         {467, "1"},
                                         {4, ""},
                                         {469, ""},
                                         {402, ""},
                                         {952, ""},
                                         {953, "200120"},
                                         {125, "-1"},
                                         {123, ""},
                                         {5, "2"}});
            sent += job ? 1 : 0;
            if (job) {
                job->Release();
            }
        }
        // The batch's last answer asks for the accounts again, which leave the list.
        std::string text;
        for (const std::vector<std::string>& row : orvbench::AskRows(b.Host(), 2126, {426})) {
            text += "-" + row[0] + ",";
        }
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(sent);
    }
    companies->Release();
    state.SetItemsProcessed(state.iterations() * n);
}

[[maybe_unused]] const bool g_registered =
    (orvbench::Pair("BatchOpeningExclusion", &BM_BatchExclusion, &BM_ExclusionReference, {2000, 20000}),
     orvbench::Pair("BatchOpeningConfirm", &BM_BatchConfirm, &BM_ConfirmReference, {100, 1000}), true);

} // namespace

BENCHMARK_MAIN();
