// CWinThread, CWinApp, the pump's pre-translation and module start-up.
#include "mfc/winapp.h"

#include "mfc/cwnd.h"
#include "mfc/module_entry.h"
#include "win/message_queue.h"

#include <cstdio>

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

BOOL PumpFilter(MSG* pMsg) {
    return AfxPreTranslateMessage(pMsg);
}

// The window manager's pump runs the class library's pre-translation.
struct InstallFilter {
    // Runs while this file's namespace-scope objects are initialised, and leaves a filter that is
    // already set in place.
    InstallFilter() {
        if (!wm::GetMessageFilter()) {
            wm::SetMessageFilter(PumpFilter);
        }
    }
} g_installFilter;

} // namespace

// ---- CWinThread -------------------------------------------------------------------

CWinThread::CWinThread() = default;

// A plain thread object declines to start; CWinApp overrides this with TRUE.
BOOL CWinThread::InitInstance() {
    return FALSE;
}

int CWinThread::ExitInstance() {
    return 0;
}

CWnd* CWinThread::GetMainWnd() {
    return m_pMainWnd;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* msg) {
    if (!msg) {
        return FALSE;
    }
    return DispatchThreadMessage(msg->message, msg->wParam, msg->lParam);
}

// The first stage that returns TRUE ends the handling. GetMainWnd is virtual, so an override
// changes both where the walk ends and which window gets the last offer.
BOOL CWinThread::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg) {
        return FALSE;
    }
    // A message without a window is a thread message. One with no matching entry goes on to the
    // stages below.
    if (!pMsg->hwnd && DispatchThreadMessageEx(pMsg)) {
        return TRUE;
    }
    CWnd* pMainWnd = GetMainWnd();
    HWND hMain = pMainWnd ? pMainWnd->m_hWnd : nullptr;
    if (CWnd::WalkPreTranslateTree(hMain, pMsg)) {
        return TRUE;
    }
    if (pMainWnd && pMsg->hwnd && ::IsWindow(pMsg->hwnd)) {
        // The top-level parent as the class library finds it: parents, then owners.
        HWND top = pMsg->hwnd;
        for (;;) {
            // A child window's way up is its parent; any other window's is its owner. A dialog
            // owned by the main window therefore resolves to the main window.
            HWND up =
                (::GetWindowLongA(top, GWL_STYLE) & WS_CHILD) ? ::GetParent(top) : ::GetWindow(top, GW_OWNER);
            if (!up) {
                break;
            }
            top = up;
        }
        // Offers the message to the main window only when it belongs to another top-level window;
        // the walk above is the main window's own turn.
        if (top != hMain) {
            return pMainWnd->PreTranslateMessage(pMsg);
        }
    }
    return FALSE;
}

BOOL CWinThread::PumpMessage() {
    return wm::PumpOnce() ? TRUE : FALSE;
}

BOOL CWinThread::OnIdle(LONG) {
    return FALSE;
}

// ---- CWinApp ------------------------------------------------------------------------

CWinApp::CWinApp(LPCTSTR lpszAppName, AFX_MODULE_STATE* pModuleState)
    : m_pAppModuleState(pModuleState ? pModuleState : AfxGetAppModuleState()) {
    // The name is copied, cut to 63 characters and a terminator, so the caller's string need not
    // outlive the object. A null name leaves m_pszAppName null.
    if (lpszAppName) {
        std::snprintf(m_szAppName, sizeof m_szAppName, "%s", lpszAppName);
        m_pszAppName = m_szAppName;
    }
    m_pModuleState = m_pAppModuleState;
    // Replaces any application object registered earlier with the same state.
    m_pAppModuleState->m_pCurrentWinApp = this;
    m_pAppModuleState->m_lpszCurrentAppName = m_pszAppName;
    m_hInstance = m_pAppModuleState->m_hCurrentInstanceHandle;
}

CWinApp::~CWinApp() {
    // Clears the registration only if it is still this object's, so one constructed later stays in
    // place. The name goes too, as it points into this object's buffer.
    if (m_pAppModuleState->m_pCurrentWinApp == this) {
        m_pAppModuleState->m_pCurrentWinApp = nullptr;
        m_pAppModuleState->m_lpszCurrentAppName = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

HCURSOR CWinApp::LoadCursor(UINT nIDResource) const {
    return ::LoadCursorA(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}
HCURSOR CWinApp::LoadCursor(LPCTSTR lpszResourceName) const {
    return ::LoadCursorA(AfxGetResourceHandle(), lpszResourceName);
}
HCURSOR CWinApp::LoadStandardCursor(LPCTSTR lpszCursorName) const {
    // A null instance asks for the system's predefined cursors, where LoadCursor asks the current
    // resource handle.
    return ::LoadCursorA(nullptr, lpszCursorName);
}
HICON CWinApp::LoadIcon(UINT nIDResource) const {
    return ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCE(nIDResource));
}
HICON CWinApp::LoadIcon(LPCTSTR lpszResourceName) const {
    return ::LoadIconA(AfxGetResourceHandle(), lpszResourceName);
}
HICON CWinApp::LoadStandardIcon(LPCTSTR lpszIconName) const {
    return ::LoadIconA(nullptr, lpszIconName);
}

void CWinApp::DoWaitCursor(int nCode) {
    ::SetCursor(::LoadCursorA(nullptr, nCode < 0 ? IDC_ARROW : IDC_WAIT));
}

// ---- The pump's pre-translation ----------------------------------------------------------

BOOL AfxInternalPreTranslateMessage(MSG* pMsg) {
    if (!pMsg) {
        return FALSE;
    }
    // With no application there is no main window, so null is passed as the window at which to
    // stop.
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

BOOL AfxPreTranslateMessage(MSG* pMsg) {
    CWinThread* t = AfxGetThread();
    if (t) {
        // Stored before the pre-translation runs, so handlers can read the current message from
        // the thread object. A null pMsg clears it.
        t->m_msgCur = pMsg ? *pMsg : MSG{};
        return t->PreTranslateMessage(pMsg);
    }
    return AfxInternalPreTranslateMessage(pMsg);
}

BOOL AfxPumpMessage() {
    return wm::PumpOnce() ? TRUE : FALSE;
}

// ---- Module start-up ---------------------------------------------------------------------

BOOL AfxModuleStartup(AFX_MODULE_STATE* pModuleState, HINSTANCE hInstance) {
    if (!pModuleState) {
        return FALSE;
    }
    // A repeated start succeeds without running InitInstance again.
    if (pModuleState->m_bInitInstanceDone) {
        return TRUE;
    }
    // A null hInstance keeps the handles the state already has.
    if (hInstance) {
        pModuleState->m_hCurrentInstanceHandle = hInstance;
        pModuleState->m_hCurrentResourceHandle = hInstance;
    }
    // Makes this state the current one until the function returns, so InitInstance finds its own
    // module's handles and application.
    AFX_MANAGE_STATE(pModuleState);
    CWinApp* app = pModuleState->m_pCurrentWinApp;
    if (!app) {
        return FALSE;
    }
    app->m_hInstance = pModuleState->m_hCurrentInstanceHandle;
    // On failure ExitInstance still runs to clean up, and the done flag stays FALSE, so a later
    // call tries again and AfxModuleShutdown does nothing.
    if (!app->InitInstance()) {
        app->ExitInstance();
        return FALSE;
    }
    pModuleState->m_bInitInstanceDone = TRUE;
    return TRUE;
}

int AfxModuleShutdown(AFX_MODULE_STATE* pModuleState) {
    if (!pModuleState || !pModuleState->m_bInitInstanceDone) {
        return 0;
    }
    AFX_MANAGE_STATE(pModuleState);
    // Cleared before ExitInstance runs, so a nested or repeated shutdown returns 0 and does not
    // exit twice.
    pModuleState->m_bInitInstanceDone = FALSE;
    CWinApp* app = pModuleState->m_pCurrentWinApp;
    return app ? app->ExitInstance() : 0;
}
