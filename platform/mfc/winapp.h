// CWinThread and CWinApp: the application object of a module, its main
// window and the message pre-translation of the pump.
//
// A CWinApp registers itself with a module state when it is constructed: by
// default the state of the library whose code constructs it
// (AfxGetStaticModuleState, evaluated in the caller), so the module's
// application object belongs to the module's state. A hosting program that
// has an application object of its own passes AfxGetAppModuleState().
//
// The pump (wm::PumpOnce and the modal loops) offers each message to the
// current module state's application object (CWinThread::PreTranslateMessage);
// without one it walks the permanent window objects from the message's window
// up its parents.
#pragma once

#include "mfc/ccmdtarget.h"
#include "mfc/module_state.h"
#include "win/cursor.h"
#include "win/window_styles.h"

class CWnd;

class CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();

    CWnd* m_pMainWnd = nullptr;
    CWnd* m_pActiveWnd = nullptr;
    BOOL m_bAutoDelete = FALSE;
    HANDLE m_hThread = nullptr;
    DWORD m_nThreadID = 0;
    MSG m_msgCur{};

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    // Thread messages (hwnd null): then the permanent window objects from the
    // message's window up to the main window; then the main window itself when
    // the message's top-level window is another one.
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    // One message through the pump; FALSE when there was none.
    virtual BOOL PumpMessage();
    virtual BOOL OnIdle(LONG lCount);
    virtual CWnd* GetMainWnd();
    // Runs the ON_THREAD_MESSAGE entry for a thread message; TRUE when there was one.
    BOOL DispatchThreadMessageEx(MSG* msg);
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr,
                     AFX_MODULE_STATE* pModuleState = AfxGetStaticModuleState());
    virtual ~CWinApp();

    LPCTSTR m_pszAppName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPTSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Cursors and icons: from the application's resource handle, or the
    // system's standard ones.
    HCURSOR LoadCursor(UINT nIDResource) const;
    HCURSOR LoadCursor(LPCTSTR lpszResourceName) const;
    HCURSOR LoadStandardCursor(LPCTSTR lpszCursorName) const;
    HICON LoadIcon(UINT nIDResource) const;
    HICON LoadIcon(LPCTSTR lpszResourceName) const;
    HICON LoadStandardIcon(LPCTSTR lpszIconName) const;
    // nCode 1: wait cursor; -1: arrow; 0: the wait cursor again.
    void DoWaitCursor(int nCode);

    // The module state this application object belongs to.
    AFX_MODULE_STATE* GetModuleState() const { return m_pAppModuleState; }

private:
    AFX_MODULE_STATE* m_pAppModuleState;
    char m_szAppName[64] = {};
};

// The pump's pre-translation: the current state's application, or the window
// walk when it has none. Installed as the window manager's message filter.
BOOL AfxPreTranslateMessage(MSG* pMsg);
BOOL AfxInternalPreTranslateMessage(MSG* pMsg);
// One message of the pump with the class library's pre-translation.
BOOL AfxPumpMessage();
