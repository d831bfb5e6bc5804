// Module states, the current-state stack and the per-state accessors.
#include "mfc/module_state.h"

#include "mfc/window_maps.h"
#include "mfc/winapp.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Tracks which module state is current and which states exist. Constructors add a state to the
// list and destructors take it out; scopes and AfxSetModuleState change only the current pointer,
// and the accessors below read through it. A null current pointer stands for the application
// state, which AfxGetModuleState substitutes.
struct StateRegistry {
    AFX_MODULE_STATE* current = nullptr;
    size_t depth = 0;
    std::vector<AFX_MODULE_STATE*> states;
    uintptr_t nextInstance = 0x10000000;
};

// The registry is allocated once and not deleted, so a state destroyed during static destruction
// can still unregister itself here.
StateRegistry& R() {
    static StateRegistry* r = new StateRegistry;
    return *r;
}

} // namespace

AFX_MODULE_STATE::AFX_MODULE_STATE(BOOL bDLL, LPCSTR pszName) : m_bDLL(bDLL) {
    std::snprintf(m_szName, sizeof m_szName, "%s", pszName ? pszName : "");
    StateRegistry& r = R();
    // Until the module's start-up gives it the real one, every state has an
    // instance handle of its own; the program's is the classic 0x00400000.
    HINSTANCE h = reinterpret_cast<HINSTANCE>(bDLL ? r.nextInstance : 0x00400000);
    // The first library state gets 0x10000000, the next 0x10010000; the application state does not
    // advance the counter.
    if (bDLL) {
        r.nextInstance += 0x00010000;
    }
    m_hCurrentInstanceHandle = h;
    m_hCurrentResourceHandle = h;
    r.states.push_back(this);
}

AFX_MODULE_STATE::~AFX_MODULE_STATE() {
    StateRegistry& r = R();
    // Falling back to null makes the application state current instead of leaving a dangling
    // pointer.
    if (r.current == this) {
        r.current = nullptr;
    }
    r.states.erase(std::remove(r.states.begin(), r.states.end(), this), r.states.end());
    // Maps() creates the maps on first use, so a state that was never asked for them has nothing
    // to release. Both helpers need the maps, so the delete comes last.
    if (m_pMaps) {
        afx_detail::DeleteTemporaries(*m_pMaps, true);
        afx_detail::ForgetPermanents(*m_pMaps);
        delete m_pMaps;
        m_pMaps = nullptr;
    }
}

LPCSTR AFX_MODULE_STATE::GetName() const {
    return m_szName;
}

afx_detail::WindowMaps& AFX_MODULE_STATE::Maps() {
    if (!m_pMaps) {
        m_pMaps = new afx_detail::WindowMaps;
    }
    return *m_pMaps;
}

namespace afx_detail {
// Every state that exists, for the idle sweep of temporary objects.
std::vector<AFX_MODULE_STATE*> AllModuleStates() {
    // Returns a copy, so a caller's loop stays valid if states are created or destroyed meanwhile.
    return R().states;
}
} // namespace afx_detail

AFX_MODULE_STATE* AfxGetAppModuleState() {
    static AFX_MODULE_STATE* state = new AFX_MODULE_STATE(FALSE, "application");
    return state;
}

AFX_MODULE_STATE* AfxGetModuleState() {
    StateRegistry& r = R();
    return r.current ? r.current : AfxGetAppModuleState();
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* pNewState) {
    StateRegistry& r = R();
    // Goes through AfxGetModuleState, so the result is the application state, not null, when none
    // was selected. The scope depth does not change.
    AFX_MODULE_STATE* old = AfxGetModuleState();
    r.current = pNewState;
    return old;
}

size_t AfxGetModuleStateDepth() {
    return R().depth;
}

AFX_MAINTAIN_STATE2::AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* pNewState) {
    StateRegistry& r = R();
    // Saves the raw pointer, so null is restored as null when the outermost scope ends.
    m_pPrevModuleState = r.current;
    r.current = pNewState;
    ++r.depth;
}

AFX_MAINTAIN_STATE2::~AFX_MAINTAIN_STATE2() {
    StateRegistry& r = R();
    // A state that went away meanwhile is not brought back.
    AFX_MODULE_STATE* prev = m_pPrevModuleState;
    // Only the address is compared; prev is not dereferenced, as it may already be destroyed.
    if (prev && std::find(r.states.begin(), r.states.end(), prev) == r.states.end()) {
        prev = nullptr;
    }
    r.current = prev;
    if (r.depth > 0) {
        --r.depth;
    }
}

HINSTANCE AfxGetResourceHandle() {
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE hInstResource) {
    AfxGetModuleState()->m_hCurrentResourceHandle = hInstResource;
}

HINSTANCE AfxGetInstanceHandle() {
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

CWinApp* AfxGetApp() {
    return AfxGetModuleState()->m_pCurrentWinApp;
}

CWinThread* AfxGetThread() {
    return AfxGetApp();
}

CWnd* AfxGetMainWnd() {
    CWinThread* t = AfxGetThread();
    return t ? t->GetMainWnd() : nullptr;
}

LPCSTR AfxGetAppName() {
    AFX_MODULE_STATE* s = AfxGetModuleState();
    // A name set on the state wins over the application object's; with neither, the result is an
    // empty string, not null.
    if (s->m_lpszCurrentAppName) {
        return s->m_lpszCurrentAppName;
    }
    CWinApp* app = s->m_pCurrentWinApp;
    return app && app->m_pszAppName ? app->m_pszAppName : "";
}
