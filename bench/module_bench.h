// The module linked into a benchmark program, attached to a simulated host the way the terminal
// attaches it: the screen's factory registered, the risk status answered, the settings loaded.
// A benchmark's own host derives from it and adds its answers and its screen.
#pragma once

#include "hostsim/sim_host.h"
#include "orvanta/frame/orvanta_app.h"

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
        OrvantaModuleLoad();
        if (registerScreen) {
            registerScreen();
        }
        m_addin = TheApp().m_pAddin;
        m_host->SetAddin(m_addin);
        m_addin->Attach(m_host.get(), 0, 0);
        m_host->Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
        m_host->Pump();
        m_addin->LoadSettings(0);
        m_host->Pump();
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
