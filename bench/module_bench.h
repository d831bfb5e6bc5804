// A benchmark's own simulated host with the module attached (AttachModule), shut down and detached
// when the benchmark ends, and the few things a benchmark does to a screen (open it, press a
// button, type a code, read its list). A benchmark's host derives from it (or holds one) and adds
// its answers and its screen.
#pragma once

#include "bench/bench_host.h"
#include "host/messages.h"
#include "hostsim/list_control.h"
#include "hostsim/sim_host.h"
#include "win/window.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>
#include <map>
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

    hostsim::SimHost& Host() { return *m_host; }
    // The requests sent so far.
    size_t Requests() const { return m_host->Requests().size(); }

    // The active screen and a host list of it (100 by default), with the rows it shows.
    HWND Screen() {
        IFeature* active = m_host->GetActiveFeature();
        return active ? active->GetHwnd() : nullptr;
    }
    // An item of the active screen.
    HWND Item(int nId) { return ::GetDlgItem(Screen(), nId); }
    hostsim::ListControl* List(int nListId = 100) { return m_host->ListOf(Item(nListId)); }
    size_t Shown(int nListId = 100) {
        hostsim::ListControl* list = List(nListId);
        return list ? list->ShownRows().size() : 0;
    }
    // Picks the entry and lets its first requests be answered; the screen it opened, or null.
    IFeature* Open(const char* pszFeatureId) {
        IFeature* screen = m_host->OpenEntry(pszFeatureId);
        m_host->Pump();
        return screen;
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
    // A button of the active screen pressed, and what follows carried out.
    void Click(int nId) {
        HWND button = ::GetDlgItem(Screen(), nId);
        ::SendMessageA(Screen(), WM_COMMAND, MAKEWPARAM(nId, BN_CLICKED), reinterpret_cast<LPARAM>(button));
        m_host->Pump();
    }
    // The account changes (the host tells the active screen), and what follows carried out.
    void AccountChanged() {
        ::SendMessageA(Screen(), WM_ACCOUNT_CHANGED, 0, 0);
        m_host->Pump();
    }
    // The code edit holds five characters and the sixth is typed: the code completed.
    void CompleteCode(int nEditId, const char* pszFive, const char* pszSix) {
        HWND edit = ::GetDlgItem(Screen(), nEditId);
        ::SetWindowTextA(edit, pszFive);
        m_host->Pump();
        ::SetWindowTextA(edit, pszSix);
        m_host->Pump();
    }
    // The rows of the answer the host keeps under the name (0 when none is kept).
    int KeptRows(const char* pszName) {
        IKxClient* client = m_host->GetClient();
        IKxJob* job = m_host->GetCachedAnswer(client, pszName, 0);
        const int n = job ? job->GetRowCount() : 0;
        if (job) {
            job->Release();
        }
        client->Release();
        return n;
    }
    // The file of the last export, or "" when it failed.
    std::string LastExport() const {
        const auto& exports = m_host->Records().exports;
        return exports.empty() || !exports.back().ok ? std::string() : exports.back().file;
    }
    // The reference round trip: the same query answered and handed to the screen's list by the
    // host alone; the rows shown.
    size_t DirectList(int nFuncNo, int nListId = 100) {
        IKxJob* job = Ask(*m_host, nFuncNo);
        ::SendMessageA(Item(nListId), TLM_SETJOB, reinterpret_cast<WPARAM>(job), 0);
        const size_t shown = Shown(nListId);
        job->Release();
        return shown;
    }
    // A case of a step of the active screen that ends in its list (nListId): each iteration the step
    // runs and the rows the list shows are read; nItems rows count as processed an iteration. The
    // case fails with pszFault unless nExpected rows show.
    void MeasureShownAfter(benchmark::State& state, const std::function<void()>& step, size_t nExpected,
                           long nItems, const char* pszFault, int nListId = 100) {
        size_t shown = 0;
        for (auto _ : state) {
            step();
            shown = Shown(nListId);
            benchmark::DoNotOptimize(shown);
        }
        if (shown != nExpected) {
            state.SkipWithError(pszFault);
        }
        state.SetItemsProcessed(state.iterations() * nItems);
    }
    // A case of the list of the entry's screen against its reference, over the answer of nFuncNo
    // with state.range(0) rows: the screen shown, then each iteration activated (it asks the server
    // and shows the answer) or, for the reference, the same answer handed to its list by the host
    // alone. The case fails with pszFault unless every row shows.
    void MeasureShown(benchmark::State& state, const char* pszFeatureId, int nFuncNo, bool bReference,
                      const char* pszFault) {
        const long n = state.range(0);
        Show(pszFeatureId);
        size_t shown = 0;
        for (auto _ : state) {
            shown = bReference ? DirectList(nFuncNo) : Activate();
            benchmark::DoNotOptimize(shown);
        }
        if (shown != static_cast<size_t>(n)) {
            state.SkipWithError(pszFault);
        }
        state.SetItemsProcessed(state.iterations() * n);
    }

protected:
    std::unique_ptr<hostsim::SimHost> m_host;
    IAddin* m_addin = nullptr;
};

// The benchmark's host B made for a size (B(n)) on first use and kept for the program's run, so
// that every case and its reference at that size share it.
// A file a case wrote, removed outside the timing.
inline void RemoveUntimed(benchmark::State& state, const std::string& file) {
    state.PauseTiming();
    std::error_code ec;
    std::filesystem::remove(file, ec);
    state.ResumeTiming();
}

template <class B> B& PerSize(long n) {
    static std::map<long, std::unique_ptr<B>> benches;
    std::unique_ptr<B>& b = benches[n];
    if (!b) {
        b = std::make_unique<B>(n);
    }
    return *b;
}

} // namespace orvbench
