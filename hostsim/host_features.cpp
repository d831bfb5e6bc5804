// The add-in's screens as the host holds them: opening entries as the user
// does in the tree, OpenFeature queued until the current call returns, the
// active screen, and the host's messages to screens.
#include "hostsim/sim_host.h"

#include "hostsim/utf8_gbk.h"

#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"

#include <algorithm>

namespace hostsim {

IFeatureEntry* SimHost::FindEntry(const std::string& featureId) const {
    if (!m_addin) {
        return nullptr;
    }
    // The entry list is fetched once per add-in and kept until m_addin points to another one. The
    // first call asks for the count, the second fills the array.
    if (m_entriesOf != m_addin) {
        m_entries.clear();
        int count = m_addin->GetEntries(nullptr, 0);
        if (count > 0) {
            m_entries.assign(static_cast<size_t>(count), nullptr);
            int got = m_addin->GetEntries(m_entries.data(), count);
            // Clamps the second answer to the space provided: with a count of 5, a result of 3
            // keeps 3 entries, 7 keeps 5, and a negative one keeps none.
            m_entries.resize(static_cast<size_t>(std::max(0, std::min(got, count))));
        }
        m_entriesOf = m_addin;
    }
    for (IFeatureEntry* e : m_entries) {
        LPCSTR name = e ? e->GetName() : nullptr;
        if (name && featureId == name) {
            return e;
        }
    }
    return nullptr;
}

bool SimHost::IsOwnFeature(const std::string& featureId) const {
    return FindEntry(featureId) != nullptr;
}

IFeature* SimHost::ScreenOf(const std::string& featureId) const {
    for (const OpenScreen& s : m_screens) {
        if (s.entryId == featureId) {
            return s.feature;
        }
    }
    return nullptr;
}

IFeature* SimHost::OpenEntry(const std::string& featureId, int* result) {
    // Passes on the screen already open for this entry, or null, so that Create is told about it.
    return OpenEntry(featureId, ScreenOf(featureId), result);
}

IFeature* SimHost::OpenEntry(const std::string& featureId, IFeature* existing, int* result) {
    if (result) {
        *result = 0;
    }
    IFeatureEntry* entry = FindEntry(featureId);
    if (!entry) {
        m_faults.Add("the add-in has no entry \"" + GbkForDisplay(featureId) + "\"");
        return nullptr;
    }
    IFeature* out = nullptr;
    // While an entry's Create runs (the add-in's checks before it opens included), opens it
    // asks for wait: the terminal carries them out after the call has returned.
    ++m_createDepth;
    int r = entry->Create(m_viewWnd, existing, &out);
    --m_createDepth;
    if (result) {
        *result = r;
    }
    if (!out) {
        return nullptr;
    }
    // Create may hand back a screen that is already listed. Its record is then updated rather than
    // added again, so CloseScreen finds one record per screen and destroys it once.
    auto it = std::find_if(m_screens.begin(), m_screens.end(),
                           [&](const OpenScreen& s) { return s.feature == out; });
    if (it == m_screens.end()) {
        m_screens.push_back(OpenScreen{featureId, entry, out, out->GetHwnd()});
    } else {
        it->entryId = featureId;
        it->entry = entry;
        it->hwnd = out->GetHwnd();
    }
    Activate(out);
    return out;
}

// Hides the previous screen, then fits the new one to the view's client area, which also catches
// up on resizes made while it was hidden. Null leaves no screen active.
void SimHost::Activate(IFeature* feature) {
    if (m_active && m_active != feature) {
        HWND old = m_active->GetHwnd();
        if (IsWindow(old)) {
            ShowWindow(old, SW_HIDE);
        }
    }
    m_active = feature;
    if (!feature) {
        return;
    }
    HWND hwnd = feature->GetHwnd();
    if (IsWindow(hwnd) && m_viewWnd) {
        RECT rc{};
        GetClientRect(m_viewWnd, &rc);
        MoveWindow(hwnd, 0, 0, rc.right - rc.left, rc.bottom - rc.top, TRUE);
        ShowWindow(hwnd, SW_SHOW);
    }
}

void SimHost::CloseScreen(IFeature* feature) {
    auto it = std::find_if(m_screens.begin(), m_screens.end(),
                           [&](const OpenScreen& s) { return s.feature == feature; });
    if (it == m_screens.end()) {
        return;
    }
    // The record and the active pointer are dropped before Destroy, so host code reached during
    // Destroy no longer finds the dying screen.
    m_screens.erase(it);
    if (m_active == feature) {
        m_active = nullptr;
    }
    feature->Destroy();
}

void SimHost::CloseAllScreens() {
    // Closes the last record first. The list is checked afresh on each pass because CloseScreen
    // shrinks it.
    while (!m_screens.empty()) {
        CloseScreen(m_screens.back().feature);
    }
}

void SimHost::SendAccountChanged(WPARAM wParam, LPARAM lParam) {
    // Loops over a copy: SendMessage runs the handler at once, and a screen opened or closed there
    // would change m_screens and invalidate the iteration.
    std::vector<OpenScreen> screens = m_screens;
    for (const OpenScreen& s : screens) {
        HWND hwnd = s.feature->GetHwnd();
        if (IsWindow(hwnd)) {
            SendMessage(hwnd, WM_ACCOUNT_CHANGED, wParam, lParam);
        }
    }
}

void SimHost::SendFeatureRefresh(WPARAM wParam, LPARAM lParam) {
    if (!m_active) {
        return;
    }
    HWND hwnd = m_active->GetHwnd();
    if (IsWindow(hwnd)) {
        SendMessage(hwnd, WM_FEATURE_REFRESH, wParam, lParam);
    }
}

void SimHost::NotifyScreen(IFeature* feature, LPARAM value) {
    if (feature) {
        feature->OnHostNotify(feature->GetEntry(), value);
    }
}

void SimHost::ProvideForeignFeature(const std::string& featureId, std::function<void(int flag)> handler) {
    m_foreign[featureId] = std::move(handler);
}

void SimHost::OpenFeature(LPCSTR featureId, int flag) {
    OpenedFeature o;
    o.id = featureId ? featureId : "";
    o.flag = flag;
    o.own = IsOwnFeature(o.id);
    // Only the add-in's own entries and features with a foreign handler registered by now are
    // queued; any other id is just recorded.
    bool queued = o.own || m_foreign.count(o.id) > 0;
    m_records.opened.push_back(o);
    if (queued) {
        // Holds an index rather than a pointer, since a later push_back may move the records. The
        // opened list must therefore not be shortened while opens are queued.
        m_openQueue.push_back(m_records.opened.size() - 1);
    }
}

int SimHost::RunQueuedOpens() {
    int ran = 0;
    // Inside an entry's Create nothing runs. The depth is a counter, so nested Creates hold the
    // queue back until the outermost has returned.
    if (m_createDepth > 0) {
        return 0;
    }
    while (!m_openQueue.empty()) {
        size_t index = m_openQueue.front();
        m_openQueue.pop_front();
        // Copied out because the handler or Create may call OpenFeature, which can move the
        // records. Opens added that way are picked up by this same loop.
        std::string id = m_records.opened[index].id;
        int flag = m_records.opened[index].flag;
        int result = 0;
        auto foreign = m_foreign.find(id);
        // An own entry wins over a foreign handler with the same id. A foreign open is given the
        // result 1; an own one reports what Create returned.
        if (!m_records.opened[index].own && foreign != m_foreign.end()) {
            foreign->second(flag);
            result = 1;
        } else {
            OpenEntry(id, &result);
        }
        m_records.opened[index].done = true;
        m_records.opened[index].createResult = result;
        ++ran;
    }
    return ran;
}

} // namespace hostsim
