// A screen of the module on a simulated host, for the benchmarks: the module linked into the
// program, its screen class registered, attached and configured as the terminal does it, and the
// few things a benchmark does to a screen (open it, press a button, read its list).
#pragma once

#include "bench/bench_host.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"

#include "win/window.h"

#include <memory>

namespace orvbench {

class ScreenHost {
public:
    // The host alone: settings may be changed before Start.
    ScreenHost() : m_host(std::make_unique<hostsim::SimHost>()) {}
    ~ScreenHost() {
        if (m_addin) {
            m_host->Shutdown();
            m_addin->Detach();
        }
    }
    ScreenHost(const ScreenHost&) = delete;
    ScreenHost& operator=(const ScreenHost&) = delete;

    // The module with its screen class, attached and configured; the risk status that the
    // configuration asks for is answered.
    void Start(void (*registerScreen)()) { m_addin = AttachModule(*m_host, registerScreen); }
    // Picks the entry and lets its first requests be answered.
    void Open(const char* pszFeatureId) {
        m_host->OpenEntry(pszFeatureId);
        m_host->Pump();
    }

    hostsim::SimHost& Host() { return *m_host; }
    HWND Screen() { return m_host->GetActiveFeature() ? m_host->GetActiveFeature()->GetHwnd() : nullptr; }
    hostsim::ListControl* List(int nListId = 100) { return m_host->ListOf(GetDlgItem(Screen(), nListId)); }
    // The rows the list shows (0 without the list).
    size_t ShownRows(int nListId = 100) {
        hostsim::ListControl* list = List(nListId);
        return list ? list->ShownRows().size() : 0;
    }
    // A button of the active screen pressed, and what follows carried out.
    void Click(int nId) {
        HWND button = GetDlgItem(Screen(), nId);
        SendMessageA(Screen(), WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        m_host->Pump();
    }

private:
    std::unique_ptr<hostsim::SimHost> m_host;
    IAddin* m_addin = nullptr;
};

} // namespace orvbench
