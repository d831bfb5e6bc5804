// Module start, each step timed on its own: dlopen of the module (with its
// Addin_GetObject), Attach to the simulated host, LoadSettings on the demo
// profiles, and GetEntries. Every run loads a fresh copy of liborvanta.so, as a
// module is loaded once per process. There is no reference to compare with.
#include "bench_pair.h"

#include "host/iaddin.h"
#include "hostsim/addin_loader.h"
#include "hostsim/sim_host.h"
#include "hostsim/profile_stores.h"

#include "win/message_queue.h"

#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

enum Step { kDlopen, kAttach, kLoadSettings, kGetEntries };

// <chrono> does not compile with the GBK execution character set: clock_gettime.
double Now() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

double Seconds(double since) {
    return Now() - since;
}

template <Step kStep> void Start(benchmark::State& state) {
    static int copies = 0;
    for (auto _ : state) {
        const std::string copy =
            "/tmp/orvbench-" + std::to_string(getpid()) + "-" + std::to_string(copies++) + ".so";
        std::filesystem::copy_file(ORV_MODULE_DIR "/liborvanta.so", copy,
                                   std::filesystem::copy_options::overwrite_existing);
        double t = Now();
        void* handle = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
        ADDIN_GETOBJECT_PROC getObject = hostsim::FindAddinEntry(handle);
        IAddin* addin = getObject ? getObject() : nullptr;
        const double loaded = Seconds(t);
        std::filesystem::remove(copy);
        if (!addin) {
            state.SkipWithError("the module did not load");
            break;
        }
        // Hosts and modules stay for the life of the process, as the terminal keeps them.
        auto* host = new hostsim::SimHost;
        host->Profiles().LoadDir(ORV_SOURCE_DIR "/examples/demo");
        host->SetAddin(addin);
        t = Now();
        addin->Attach(host, 0, 0);
        wm::PumpUntilIdle();
        const double attached = Seconds(t);
        t = Now();
        addin->LoadSettings(0);
        wm::PumpUntilIdle();
        const double settings = Seconds(t);
        t = Now();
        std::vector<IFeatureEntry*> entries(512);
        benchmark::DoNotOptimize(addin->GetEntries(entries.data(), static_cast<int>(entries.size())));
        const double listed = Seconds(t);
        const double times[] = {loaded, attached, settings, listed};
        state.SetIterationTime(times[kStep]);
    }
}

const int kRegistered = [] {
    const char* names[] = {"module.dlopen", "module.Attach", "module.LoadSettings", "module.GetEntries"};
    void (*fns[])(benchmark::State&) = {Start<kDlopen>, Start<kAttach>, Start<kLoadSettings>,
                                        Start<kGetEntries>};
    for (int i = 0; i < 4; ++i) {
        benchmark::RegisterBenchmark((std::string(names[i]) + "/orv").c_str(), fns[i])
            ->Arg(1)
            ->UseManualTime()
            ->Iterations(3)
            ->Unit(benchmark::kMicrosecond);
    }
    return 0;
}();

} // namespace

BENCHMARK_MAIN();
