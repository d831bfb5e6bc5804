// Module states: what makes "this module's" resources, application object and
// window map the current ones.
//
// Every shared library that uses the class library has its own
// AFX_MODULE_STATE (AfxGetStaticModuleState, compiled into the library that
// calls it, with hidden visibility, so liborvanta.so and a test that links the
// module statically each get the module's own state); the program that hosts
// them has the application module state (AfxGetAppModuleState). A state holds
// the module's instance handle, its current resource handle, its application
// object and its map of permanent and temporary window objects.
//
// One state is current at a time: AFX_MANAGE_STATE(p) makes p current for the
// rest of the scope and restores the previous one when the scope ends (a stack:
// scopes nest). With no scope open, the application state is current. The class
// library's window procedure makes the window object's own state current while
// it handles a message.
#pragma once

#include "win/types.h"

#include <cstddef>

class CWinApp;
class CWinThread;
class CWnd;

namespace afx_detail {
struct WindowMaps;
}

class AFX_MODULE_STATE {
public:
    // bDLL: the state of a shared library (not the hosting program). The name
    // only helps reading traces.
    AFX_MODULE_STATE(BOOL bDLL, LPCSTR pszName);
    ~AFX_MODULE_STATE();
    AFX_MODULE_STATE(const AFX_MODULE_STATE&) = delete;
    AFX_MODULE_STATE& operator=(const AFX_MODULE_STATE&) = delete;

    CWinApp* m_pCurrentWinApp = nullptr;
    HINSTANCE m_hCurrentInstanceHandle = nullptr;
    HINSTANCE m_hCurrentResourceHandle = nullptr;
    LPCSTR m_lpszCurrentAppName = nullptr;
    BOOL m_bDLL = FALSE;
    // Set by AfxModuleStartup after InitInstance succeeded; cleared by AfxModuleShutdown.
    BOOL m_bInitInstanceDone = FALSE;

    LPCSTR GetName() const;
    afx_detail::WindowMaps& Maps();

private:
    char m_szName[64] = {};
    afx_detail::WindowMaps* m_pMaps = nullptr;
};

// The current module state.
AFX_MODULE_STATE* AfxGetModuleState();
// The hosting program's module state (current when no scope selected another).
AFX_MODULE_STATE* AfxGetAppModuleState();
// Makes a state current and returns the one that was (null restores the
// application state).
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* pNewState);
// How many AFX_MANAGE_STATE scopes are open right now.
size_t AfxGetModuleStateDepth();

// The calling library's own module state: hidden visibility keeps one state per
// shared library (and one per program for code linked into it).
__attribute__((visibility("hidden"))) inline AFX_MODULE_STATE* AfxGetStaticModuleState() {
    static AFX_MODULE_STATE state(TRUE, "module");
    return &state;
}

struct AFX_MAINTAIN_STATE2 {
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pNewState);
    ~AFX_MAINTAIN_STATE2();
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_pPrevModuleState;
};
typedef AFX_MAINTAIN_STATE2 AFX_MAINTAIN_STATE;

#define AFX_MANAGE_STATE(p) AFX_MAINTAIN_STATE2 _ctlState(p);

// The current state's resource handle (where resources are loaded from) and
// instance handle; AfxSetResourceHandle changes the current state's.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstResource);
HINSTANCE AfxGetInstanceHandle();

// The current state's application object, its thread and main window.
CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
LPCSTR AfxGetAppName();

// Hosting of ActiveX controls: nothing to set up headless.
inline void AfxEnableControlContainer() {}
