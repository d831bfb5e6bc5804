// Google Benchmark cases of the compliance subsystem, each block on the simulated host.
#include "hostsim/host_port.h"
#include "orvanta/support/support_init.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

// ---- The suitability check: GetSdxControlMode ------------------------------------------------
#include "orvanta/compliance/sdx_check.h"

namespace {

// The control mode read from a TOTAL_SDX section of 99 entries whose last one names the feature:
// the whole section is walked on every call, as the gate and the order screens call it.
void BM_SdxControlModeLastOf99(benchmark::State& state) {
    SupportLibraryInit();
    {
        hostsim::SimHost host;
        hostsim::ProfileStore& client = host.Profiles().Get(hostsim::ProfileKind::kClient);
        const int entries = 99;
        client.SetValue("Configs/" SDX_CONFIG_SECTION "/" SDX_CONFIG_COUNT_KEY, "Val",
                        std::to_string(entries).c_str());
        for (int n = 1; n <= entries; ++n) {
            char key[32];
            snprintf(key, sizeof key, SDX_CONFIG_ENTRY_FORMAT, n);
            const std::string value =
                n == entries ? "fund.WT_JJSH;3" : "fund.WT_X" + std::to_string(n) + ";1";
            client.SetValue(std::string("Configs/" SDX_CONFIG_SECTION "/") + key, "Val", value.c_str());
        }
        if (GetSdxControlMode(&host, "FUND.wt_jjsh") != 3) {
            state.SkipWithError("the last entry did not match");
        }
        for (auto _ : state) {
            benchmark::DoNotOptimize(GetSdxControlMode(&host, "FUND.wt_jjsh"));
        }
    }
    SupportLibraryShutdown();
}
BENCHMARK(BM_SdxControlModeLastOf99);

} // namespace

// ---- main --------------------------------------------------------------------------------------
BENCHMARK_MAIN();
