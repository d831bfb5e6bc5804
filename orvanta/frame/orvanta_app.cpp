#include "orvanta/frame/orvanta_app.h"

#include "orvanta/resources/string_resources.h"
#include "orvanta/support/support_init.h"

#include "mfc/cwnd.h"
#include "mfc/module_entry.h"
#include "win/cursor.h"
#include "win/messages.h"
#include "win/window.h"

namespace {

// Whether the application object exists: at the end of the process the static
// objects may go before the library's unload entry runs.
bool g_bAppAlive = false;

// The window at the top of the window's chain of parents (of child windows)
// and owners (of the others).
HWND TopLevelParentOf(HWND hWnd) {
    for (;;) {
        const bool child = (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) != 0;
        HWND hUp = child ? ::GetParent(hWnd) : ::GetWindow(hWnd, GW_OWNER);
        if (!hUp) {
            return hWnd;
        }
        hWnd = hUp;
    }
}

} // namespace

BEGIN_MESSAGE_MAP(COrvantaApp, CWinApp)
END_MESSAGE_MAP()

COrvantaApp::COrvantaApp() : CWinApp(nullptr, AfxGetStaticModuleState()), m_pAddin(&m_addin) {
    g_bAppAlive = true;
}

COrvantaApp::~COrvantaApp() {
    // ExitInstance has run unless the module was never started or the process
    // ends without unloading it; then it runs now, while the object is whole.
    AfxModuleShutdown(GetModuleState());
    g_bAppAlive = false;
}

BOOL COrvantaApp::InitInstance() {
    AfxEnableControlContainer();
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    SetCurrentStringTable(&m_stringTable, m_hInstance, "noname", STRING_TABLE_CAPACITY);
    return CWinApp::InitInstance();
}

int COrvantaApp::ExitInstance() {
    SetCurrentStringTable(nullptr, nullptr, "noname", STRING_TABLE_CAPACITY);
    return CWinApp::ExitInstance();
}

BOOL COrvantaApp::PreTranslateMessage(MSG* pMsg) {
    if (!pMsg) {
        return FALSE;
    }
    if (!pMsg->hwnd && DispatchThreadMessageEx(pMsg)) {
        return TRUE;
    }

    IAddinPort* pPort = m_pAddin ? m_pAddin->GetPort() : nullptr;
    if (pPort) {
        const UINT message = pMsg->message;
        if (message == WM_LBUTTONDOWN || message == WM_KEYDOWN) {
            pPort->NotifyUserInput();
        }
        if (message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) {
            if (pPort->IsBusy()) {
                ::SetCursor(::LoadCursorA(nullptr, IDC_WAIT));
            }
        } else if (message >= WM_MOUSEFIRST && message <= 0x0209) {
            // A click while the host is busy is eaten.
            if (pPort->IsBusy()) {
                ::SetCursor(::LoadCursorA(nullptr, IDC_ARROW));
                return TRUE;
            }
        }
    }

    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWnd* pMainWnd = AfxGetMainWnd();
    HWND hMainWnd = pMainWnd ? pMainWnd->GetSafeHwnd() : nullptr;

    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* pWnd = CWnd::FromHandlePermanent(hWnd);
        if (pWnd) {
            if (pWnd->PreTranslateMessage(pMsg)) {
                return TRUE;
            }
        } else if (pPort && pPort->PreTranslateHostMsg(hWnd, pMsg)) {
            return TRUE;
        }
        if (hWnd == hMainWnd) {
            break;
        }
    }

    if (pMainWnd && hMainWnd) {
        HWND hTop = ::IsWindow(pMsg->hwnd) ? TopLevelParentOf(pMsg->hwnd) : nullptr;
        if (hTop != hMainWnd) {
            return pMainWnd->PreTranslateMessage(pMsg);
        }
    }
    return FALSE;
}

COrvantaApp& TheApp() {
    static COrvantaApp app;
    return app;
}

BOOL OrvantaModuleLoad() {
    TheApp();
    SupportLibraryInit();
    return AfxModuleStartup(AfxGetStaticModuleState(), GetModuleResourceInstance());
}

void OrvantaModuleUnload() {
    if (g_bAppAlive) {
        AfxModuleShutdown(AfxGetStaticModuleState());
    }
    SupportLibraryShutdown();
}
