// A benchmark's own simulated host with the module attached (AttachModule), shut down and detached
// when the benchmark ends. A benchmark's host derives from it and adds its answers and its screen.
#pragma once

#include "bench/bench_host.h"
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "win/window.h"

#include <functional>
#include <memory>
#include <string>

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

    // The active screen and a host list of it (100 by default), with the rows it shows.
    HWND Screen() {
        IFeature* active = m_host->GetActiveFeature();
        return active ? active->GetHwnd() : nullptr;
    }
    hostsim::ListControl* List(int nListId = 100) { return m_host->ListOf(::GetDlgItem(Screen(), nListId)); }
    size_t Shown(int nListId = 100) {
        hostsim::ListControl* list = List(nListId);
        return list ? list->ShownRows().size() : 0;
    }
    // The entry's screen made the active one (opened when another screen is active).
    void Show(const char* pszFeatureId) {
        IFeature* active = m_host->GetActiveFeature();
        const char* name = active && active->GetEntry() ? active->GetEntry()->GetName() : nullptr;
        if (!name || std::string(name) != pszFeatureId) {
            m_host->OpenEntry(pszFeatureId);
            m_host->Pump();
        }
    }
    // The screen activated again: it asks the server and shows the answer; the rows shown.
    size_t Activate(int nListId = 100) {
        ::SendMessageA(Screen(), WM_FEATURE_ACTIVATE, 0, 0);
        m_host->Pump();
        return Shown(nListId);
    }
    // The reference round trip: the same query answered and handed to the screen's list by the
    // host alone; the rows shown.
    size_t DirectList(int nFuncNo, int nListId = 100) {
        IKxClient* client = m_host->GetClient();
        IKxJob* job = client ? client->CreateJob(0, 0) : nullptr;
        size_t shown = 0;
        if (job) {
            job->Reset(0);
            job->SetFuncNo(nFuncNo);
            job->Send(nullptr, 0, 0, 0);
            job->Wait(1000, 0);
            ::SendMessageA(::GetDlgItem(Screen(), nListId), TLM_SETJOB, reinterpret_cast<WPARAM>(job), 0);
            shown = Shown(nListId);
            job->Release();
        }
        if (client) {
            client->Release();
        }
        return shown;
    }

protected:
    std::unique_ptr<hostsim::SimHost> m_host;
    IAddin* m_addin = nullptr;
};

} // namespace orvbench
