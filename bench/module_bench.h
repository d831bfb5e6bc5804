// A benchmark's own simulated host with the module attached (AttachModule), shut down and detached
// when the benchmark ends. A benchmark's host derives from it and adds its answers and its screen.
#pragma once

#include "bench/bench_host.h"
#include "hostsim/sim_host.h"

#include <functional>
#include <memory>

namespace orvbench {

class ModuleBench {
public:
    // prepare runs on the host before the module is attached (profile values its settings read).
    explicit ModuleBench(void (*registerScreen)(), const std::function<void(hostsim::SimHost&)>& prepare = {})
        : m_host(std::make_unique<hostsim::SimHost>()) {
        if (prepare) {
            prepare(*m_host);
        }
        m_addin = AttachModule(*m_host, registerScreen);
    }
    ~ModuleBench() {
        m_host->Shutdown();
        m_addin->Detach();
    }
    ModuleBench(const ModuleBench&) = delete;
    ModuleBench& operator=(const ModuleBench&) = delete;

protected:
    std::unique_ptr<hostsim::SimHost> m_host;
    IAddin* m_addin = nullptr;
};

} // namespace orvbench
