// The fixed-investment application and extended order screens with large product lists: a product
// answer of up to 20,000 rows arriving on each screen (kept, handed to the host list, shown),
// against the host's own round trip of the same answer handed to the list; and a code typed on the
// extended screen with 20,000 products kept (the row found, the account taken), against a plain walk
// of the kept answer to the same code.
#include "bench_pair.h"
#include "module_bench.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/trading/dlg_jjzndtzx.h"
#include "orvanta/trading/jjzndtex.h"

#include "win/window.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kListId = 100;
constexpr int kCodeId = 6267;

std::string CodeOf(long i) {
    return std::to_string(1000000 + i).substr(1);
}

std::vector<hostsim::Row> ProductRows(long n) {
    std::vector<hostsim::Row> rows;
    rows.reserve(static_cast<size_t>(n));
    for (long i = 0; i < n; ++i)
        rows.push_back(hostsim::Row{{402, CodeOf(i)},
                                    {403, "演示基金" + std::to_string(i)},
                                    {406, "1.0000"},
                                    {426, i % 2 ? "000099" : "000088"},
                                    {429, "1"},
                                    {448, "1"},
                                    {251, "100.00"},
                                    {252, "100000.00"}});
    return rows;
}

class PlanScreensBench : public orvbench::ModuleBench {
public:
    PlanScreensBench() : ModuleBench(&RegisterPlanApplicationScreen) {
        RegisterPlanExtendedScreen();
        m_host->Server().DefineColumns(2134, {402, 403, 406, 426});
        m_host->Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A88"}, {426, "000088"}},
                                                      hostsim::Row{{417, "A99"}, {426, "000099"}}}));
        m_host->Server().On(2124, hostsim::RowsReply({hostsim::Row{{426, "000088"}, {401, "远帆"}}}));
    }

    void Products(long n) {
        if (n != m_rows) {
            m_host->Server().On(2134, hostsim::RowsReply(ProductRows(n)));
            m_rows = n;
        }
    }
    // A code typed into the extended screen: the product row and its account.
    bool TypeCode(const std::string& code) {
        HWND edit = GetDlgItem(Screen(), kCodeId);
        SetWindowTextA(edit, "");
        SetWindowTextA(edit, code.c_str());
        m_host->Pump();
        char name[64] = {};
        GetWindowTextA(GetDlgItem(Screen(), 6268), name, sizeof(name));
        return name[0] != 0;
    }
    // The same lookup as a plain walk of the kept answer.
    bool WalkTo(const std::string& code) {
        IKxClient* client = m_host->GetClient();
        IKxJob* job = client ? m_host->GetCachedAnswer(client, "DTSGPZ", 0) : nullptr;
        bool found = false;
        if (job) {
            char buf[64];
            for (BOOL on = job->FirstRow(); on && !found; on = job->NextRow()) {
                job->GetField(402, buf, sizeof(buf), 0);
                found = code == buf;
            }
            job->Release();
        }
        if (client)
            client->Release();
        return found;
    }

private:
    long m_rows = -1;
};

PlanScreensBench& Bench() {
    static PlanScreensBench bench;
    return bench;
}

void ProductsOn(benchmark::State& state, const char* featureId, bool direct) {
    PlanScreensBench& b = Bench();
    b.Products(state.range(0));
    b.MeasureShown(state, featureId, 2134, direct, "the list does not show every product");
}

void BM_ApplicationProducts(benchmark::State& state) {
    ProductsOn(state, "fund.WT_JJZNDTZX", false);
}
void BM_ApplicationProductsRef(benchmark::State& state) {
    ProductsOn(state, "fund.WT_JJZNDTZX", true);
}
void BM_ExtendedProducts(benchmark::State& state) {
    ProductsOn(state, "fund.WT_JJZNDTEX", false);
}
void BM_ExtendedProductsRef(benchmark::State& state) {
    ProductsOn(state, "fund.WT_JJZNDTEX", true);
}

void CodeOn(benchmark::State& state, bool direct) {
    PlanScreensBench& b = Bench();
    const long n = state.range(0);
    b.Products(n);
    b.Show("fund.WT_JJZNDTEX");
    b.Activate();
    const std::string code = CodeOf(n - 1); // the last product: the whole list is walked
    bool found = false;
    for (auto _ : state) {
        found = direct ? b.WalkTo(code) : b.TypeCode(code);
        benchmark::DoNotOptimize(found);
    }
    if (!found)
        state.SkipWithError("the code was not found");
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_ExtendedCode(benchmark::State& state) {
    CodeOn(state, false);
}
void BM_ExtendedCodeRef(benchmark::State& state) {
    CodeOn(state, true);
}

const bool g_registered = [] {
    orvbench::Pair("ApplicationProducts", &BM_ApplicationProducts, &BM_ApplicationProductsRef, {5000, 20000});
    orvbench::Pair("ExtendedProducts", &BM_ExtendedProducts, &BM_ExtendedProductsRef, {5000, 20000});
    orvbench::Pair("ExtendedCode", &BM_ExtendedCode, &BM_ExtendedCodeRef, {5000, 20000});
    return true;
}();

} // namespace

BENCHMARK_MAIN();
