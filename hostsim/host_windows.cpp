// The host's own windows (main window, view, page window, host dialogs) and
// its part in the message loop.
#include "hostsim/sim_host.h"

#include "win/message_queue.h"
#include "win/messages.h"
#include "win/timers.h"
#include "win/uidriver.h"
#include "win/window.h"

namespace hostsim {

namespace {

const char kMainClass[] = "OrvantaHostMain";
const char kViewClass[] = "OrvantaHostView";
const char kPageClass[] = "OrvantaHostPage";

// The view's place in the main window's client area.
const RECT kViewRect = {160, 60, 1000, 660};

// The host's tick of the add-in's reminder, once a second.
const UINT_PTR kTickTimer = 1;

} // namespace

LRESULT CALLBACK SimHost::MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    SimHost* host = reinterpret_cast<SimHost*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    // The tick is consumed even when no add-in is loaded or reminders are off. The count goes up
    // before the call, so the add-in's handler already sees this tick recorded.
    if (host && message == WM_TIMER && wParam == kTickTimer) {
        if (host->m_addin && host->m_settings.reminderTicks) {
            ++host->m_records.reminderTicks;
            host->m_addin->OnRiskReminderTick(0);
        }
        return 0;
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

static void RegisterHostClasses(WNDPROC mainProc) {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    for (const char* name : {kMainClass, kViewClass, kPageClass}) {
        WNDCLASSA wc{};
        // Compares addresses, not characters, which works because the loop runs over the same
        // arrays.
        wc.lpfnWndProc = name == kMainClass ? mainProc : &DefWindowProcA;
        wc.lpszClassName = name;
        RegisterClassA(&wc);
    }
}

void SimHost::CreateWindows() {
    RegisterHostClasses(&SimHost::MainWndProc);
    m_mainWnd = CreateWindowExA(0, kMainClass, "Orvanta", WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_CLIPCHILDREN,
                                0, 0, 1024, 768, nullptr, nullptr, nullptr, nullptr);
    if (!m_mainWnd) {
        m_faults.Add("the host could not create its main window");
        return;
    }
    // Set before the timer starts, so the first tick already finds its host.
    SetWindowLongPtrA(m_mainWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetTimer(m_mainWnd, kTickTimer, 1000, nullptr);
    m_viewWnd = CreateWindowExA(0, kViewClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, kViewRect.left,
                                kViewRect.top, kViewRect.right - kViewRect.left,
                                kViewRect.bottom - kViewRect.top, m_mainWnd, nullptr, nullptr, nullptr);
    // Takes the same place as the view, 840 by 600 at (160, 60), but starts hidden as it lacks
    // WS_VISIBLE.
    m_pageWnd = CreateWindowExA(0, kPageClass, "", WS_CHILD | WS_CLIPCHILDREN, kViewRect.left, kViewRect.top,
                                kViewRect.right - kViewRect.left, kViewRect.bottom - kViewRect.top, m_mainWnd,
                                nullptr, nullptr, nullptr);
}

void SimHost::DestroyWindows() {
    if (m_mainWnd && IsWindow(m_mainWnd)) {
        // Cleared first, so messages sent during destruction no longer reach the host. The view
        // and page windows go with their parent.
        SetWindowLongPtrA(m_mainWnd, GWLP_USERDATA, 0);
        DestroyWindow(m_mainWnd);
    }
    m_mainWnd = m_viewWnd = m_pageWnd = nullptr;
}

// The corner stays put; only the size changes. Just the active screen is fitted here, as Activate
// fits the others when they are shown.
void SimHost::ResizeView(int width, int height) {
    if (!m_viewWnd) {
        return;
    }
    MoveWindow(m_viewWnd, kViewRect.left, kViewRect.top, width, height, TRUE);
    MoveWindow(m_pageWnd, kViewRect.left, kViewRect.top, width, height, TRUE);
    if (m_active) {
        HWND hwnd = m_active->GetHwnd();
        if (IsWindow(hwnd)) {
            MoveWindow(hwnd, 0, 0, width, height, TRUE);
        }
    }
}

HWND SimHost::ShowHostDialog(const std::string& caption) {
    return CreateWindowExA(0, "#32770", caption.c_str(), WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 300,
                           200, m_mainWnd, nullptr, nullptr, nullptr);
}

namespace {
SimHost* g_filterHost = nullptr;
} // namespace

void SimHost::InstallFilter() {
    // Hosts form a stack through m_prevHost, and the newest one gets the messages.
    m_prevHost = g_filterHost;
    g_filterHost = this;
    m_prevFilter = wm::SetMessageFilter(&SimHost::HostFilter);
    if (m_prevFilter == &SimHost::HostFilter) {
        // Another host is running: its filter already chains to the class library.
        m_prevFilter = m_prevHost ? m_prevHost->m_prevFilter : nullptr;
    }
}

// Expects hosts to leave in reverse order of arrival. The old filter returns only with the last
// host, and only if HostFilter is still the one installed.
void SimHost::RemoveFilter() {
    g_filterHost = m_prevHost;
    if (!m_prevHost && wm::GetMessageFilter() == &SimHost::HostFilter) {
        wm::SetMessageFilter(m_prevFilter);
    }
}

BOOL SimHost::HostFilter(MSG* msg) {
    SimHost* host = g_filterHost;
    BOOL (*previous)(MSG*) = host ? host->m_prevFilter : nullptr;
    if (host && msg) {
        // The message has just been taken from the queue.
        if (host->IsPostedAnswer(*msg)) {
            return host->DeliverTakenAnswer(msg, previous);
        }
        host->SettleDeliveries();
    }
    if (previous && previous(msg)) {
        return TRUE;
    }
    return host ? host->OfferToAddin(msg) : FALSE;
}

BOOL SimHost::OfferToAddin(MSG* msg) {
    if (!m_addin || !msg || !msg->hwnd || ui::ModalDepth() > 0) {
        return FALSE;
    }
    // Offers the message for the target and then each parent, stopping below the view. For an edit
    // field in a screen, the add-in is asked with the field, then with the screen. The first TRUE
    // ends the walk.
    for (HWND w = msg->hwnd; w && w != m_viewWnd && w != m_mainWnd; w = GetParent(w)) {
        if (m_addin->PreTranslateMessage(w, msg)) {
            return TRUE;
        }
    }
    return FALSE;
}

bool SimHost::IdleStep() {
    // Queued opens go first; a delivery is tried only in a step where no open ran.
    if (RunQueuedOpens() > 0) {
        return true;
    }
    return DeliverOne();
}

bool SimHost::IdleHook(void* context) {
    return static_cast<SimHost*>(context)->IdleStep();
}

bool SimHost::Pump() {
    wm::PumpUntilIdle();
    if (wm::RunawayDetected()) {
        m_faults.Add("the message loop ran away (a message keeps posting itself)");
        wm::ClearRunaway();
        return false;
    }
    // Reached only once the loop has come to rest. After a runaway it is skipped, and the cleared
    // mark lets the next Pump be judged afresh.
    FreeReleased();
    return true;
}

} // namespace hostsim
