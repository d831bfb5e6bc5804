// CWnd: handle maps, attaching and subclassing, creation and destruction, and
// the class library's window procedure and message dispatch.
#include "mfc/cwnd.h"

#include "mfc/cdc.h"
#include "mfc/window_maps.h"
#include "mfc/winapp.h"
#include "win/dialog.h"
#include "win/msgbox.h"

#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace afx_detail {
// The idle sweep and the destroy observer walk this whole list, since a window may be mapped in a
// module state other than the current one.
std::vector<AFX_MODULE_STATE*> AllModuleStates();
}

namespace {

// Bookkeeping shared by the window procedure, the creation hook and the handle maps. TS() makes
// the one instance.
struct ThreadState {
    // The message being dispatched. AfxCallWndProc sets and restores it; Default() and the
    // reflection code read it.
    MSG lastSent{};
    // The object waiting for its window: set by AfxHookWindowCreate, cleared by the hook when it
    // takes the object or by AfxUnhookWindowCreate when no window came.
    CWnd* pWndInit = nullptr;
    // Null until the first creation; the hook then stays installed and does nothing while pWndInit
    // is null.
    HHOOK hook = nullptr;
    int idleCookie = 0;
    int destroyCookie = 0;
};

bool SweepTemporaries(void*);
void OnWindowDestroyed(HWND hWnd, void*);

// The initialiser runs on the first call and registers the idle sweep and the destroy observer.
// FromHandle and Attach therefore call TS() just for this effect, before they put anything into a
// map. The state is not freed, so it stays usable while static objects are being destroyed.
ThreadState& TS() {
    static ThreadState* t = [] {
        auto* s = new ThreadState;
        s->idleCookie = wm::AddIdleHook(SweepTemporaries, nullptr);
        s->destroyCookie = wm::AddDestroyObserver(OnWindowDestroyed, nullptr);
        return s;
    }();
    return *t;
}

bool SweepTemporaries(void*) {
    for (AFX_MODULE_STATE* s : afx_detail::AllModuleStates()) {
        // With false, wrappers of windows that still exist survive the sweep; those of dead
        // windows are deleted.
        afx_detail::DeleteTemporaries(s->Maps(), false);
    }
    return false;
}

// A window object that was mapped but never saw the window's messages (Attach
// without subclassing) forgets a window that went away.
void OnWindowDestroyed(HWND hWnd, void*) {
    for (AFX_MODULE_STATE* s : afx_detail::AllModuleStates()) {
        auto& perm = s->Maps().permanent;
        auto it = perm.find(hWnd);
        if (it == perm.end()) {
            // Each state has its own map, so a miss here says nothing about the states that
            // follow.
            continue;
        }
        CWnd* p = it->second;
        perm.erase(it);
        // The object may have moved on to another window, and that handle must stay.
        if (p->m_hWnd == hWnd) {
            p->m_hWnd = nullptr;
        }
    }
}

// Uses find rather than operator[], which would add a null entry for an unknown handle.
CWnd* LookupPermanent(AFX_MODULE_STATE* s, HWND h) {
    auto& perm = s->Maps().permanent;
    auto it = perm.find(h);
    return it == perm.end() ? nullptr : it->second;
}

// The window's parent for a child, else its owner (how the class library walks
// up to the top-level window).
HWND ParentOrOwner(HWND h) {
    if (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD) {
        return ::GetParent(h);
    }
    // In Win32, GetParent reports an owner for WS_POPUP windows alone, so the owner of a top-level
    // window is asked for directly.
    return ::GetWindow(h, GW_OWNER);
}

// Moves the two corners separately, which keeps the size. With the client origin at screen (100,
// 50), {110, 60, 130, 90} becomes {10, 10, 30, 40}. The rectangle must not be null; callers check
// that first.
void ScreenToClientRect(HWND h, LPRECT r) {
    POINT a{r->left, r->top};
    POINT b{r->right, r->bottom};
    ::ScreenToClient(h, &a);
    ::ScreenToClient(h, &b);
    *r = {a.x, a.y, b.x, b.y};
}

// The reverse of ScreenToClientRect, with the same need for a rectangle that is not null.
void ClientToScreenRect(HWND h, LPRECT r) {
    POINT a{r->left, r->top};
    POINT b{r->right, r->bottom};
    ::ClientToScreen(h, &a);
    ::ClientToScreen(h, &b);
    *r = {a.x, a.y, b.x, b.y};
}

} // namespace

// What the free functions of this file may touch inside CWnd.
struct AfxWndAccess {
    // Returns a reference, so callers can clear or set the saved procedure as well as read it.
    static WNDPROC& Super(CWnd* p) { return p->m_pfnSuper; }
    static bool IsTemporary(const CWnd* p) { return p->m_bTemporary; }
    // Sets the handle without Attach, so the object stays out of the permanent map. The flag makes
    // Attach refuse the object and makes the destructor leave the window alone.
    static void MakeTemporary(CWnd* p, HWND h) {
        p->m_bTemporary = true;
        p->m_hWnd = h;
    }
    static void PreSubclass(CWnd* p) { p->PreSubclassWindow(); }
    static void PostNcDestroy(CWnd* p) { p->PostNcDestroy(); }
};

namespace afx_detail {

// Deletes the wrappers that FromHandle made: with all set every one, otherwise those whose window
// is gone. Pointers to a deleted wrapper are invalid afterwards, which is why a FromHandle result
// should not be stored.
void DeleteTemporaries(WindowMaps& maps, bool all) {
    auto& t = maps.temporary;
    for (auto it = t.begin(); it != t.end();) {
        if (all || !::IsWindow(it->first)) {
            CWnd* p = it->second;
            // Erasing first takes the object out of the map before its destructor runs, and gives
            // the iterator to go on with.
            it = t.erase(it);
            p->m_hWnd = nullptr;
            delete p;
        } else {
            ++it;
        }
    }
}

// Cuts the objects of one module state loose from their windows while the windows live on. It does
// the work of Detach by hand, because Detach erases from the very map this loop is walking; the
// map is cleared once, at the end.
void ForgetPermanents(WindowMaps& maps) {
    for (auto& kv : maps.permanent) {
        HWND h = kv.first;
        CWnd* p = kv.second;
        // A window that was attached but not subclassed has no window object, and another object
        // may have subclassed it; neither link is this object's to undo.
        if (::IsWindow(h) && wm::GetWindowObject(h) == p) {
            wm::SetWindowObject(h, nullptr);
            WNDPROC super = AfxWndAccess::Super(p);
            // The old procedure goes back only while AfxWndProc is the current one. If other code
            // has subclassed on top, replacing the procedure would cut that code out.
            if (super && reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(h, GWLP_WNDPROC)) == AfxWndProc) {
                ::SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(super));
            }
        }
        // The object outlives its state: it keeps neither the window nor the state.
        AfxWndAccess::Super(p) = nullptr;
        p->m_hWnd = nullptr;
        p->m_pModuleState = nullptr;
    }
    maps.permanent.clear();
}

} // namespace afx_detail

// ---- The window procedure ------------------------------------------------------------

namespace {

// Ends an object's tie to its window on WM_NCDESTROY. CWnd::OnNcDestroy calls it with defaultDone
// true after running the default itself; AfxCallWndProc calls it with false when the handler left
// the object linked. The steps depend on their order: thread pointers, default processing, Detach,
// PostNcDestroy.
void FinishNcDestroy(CWnd* pWnd, HWND hWnd, bool defaultDone) {
    CWinThread* t = AfxGetThread();
    // Cleared first, so the thread does not keep a pointer to an object that PostNcDestroy may
    // delete.
    if (t && t->m_pMainWnd == pWnd) {
        t->m_pMainWnd = nullptr;
    }
    if (t && t->m_pActiveWnd == pWnd) {
        t->m_pActiveWnd = nullptr;
    }
    if (!defaultDone) {
        // Must come before Detach, which clears both the handle and the saved procedure that
        // DefWindowProc uses.
        pWnd->DefWindowProc(WM_NCDESTROY, 0, 0);
    }
    // Default processing may already have cleared the handle, in which case there is nothing left
    // to detach.
    if (pWnd->m_hWnd == hWnd) {
        pWnd->Detach();
    }
    // Has to be the last use of the object, as an override may delete it.
    AfxWndAccess::PostNcDestroy(pWnd);
}

} // namespace

// Runs one message through the object, with lastSent describing it for the duration. Calls nest
// when a handler sends further messages, so the previous record is kept in a local and put back
// afterwards.
LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    ThreadState& ts = TS();
    const MSG old = ts.lastSent;
    ts.lastSent = MSG{hWnd, nMsg, wParam, lParam, 0, {0, 0}};
    LRESULT r = 0;
    // The seven WM_CTLCOLOR messages have consecutive numbers, so the distance from the first is
    // the control type: WM_CTLCOLORSTATIC 0x0138 minus WM_CTLCOLORMSGBOX 0x0132 gives 6,
    // CTLCOLOR_STATIC.
    if (nMsg >= WM_CTLCOLORMSGBOX && nMsg <= WM_CTLCOLORSTATIC) {
        // The class library's combined control-colour message.
        AFX_CTLCOLOR ctl{reinterpret_cast<HWND>(lParam), reinterpret_cast<HDC>(wParam),
                         nMsg - WM_CTLCOLORMSGBOX};
        // Default() and reflection must see the combined message too, so the record is rewritten.
        // It points at the local ctl and is valid only until WindowProc returns.
        ts.lastSent = MSG{hWnd, WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl), 0, {0, 0}};
        r = pWnd->WindowProc(WM_CTLCOLOR, 0, reinterpret_cast<LPARAM>(&ctl));
    } else {
        r = pWnd->WindowProc(nMsg, wParam, lParam);
    }
    // The handler may have deleted the object, so pWnd is merely compared here, not followed.
    // After CWnd::OnNcDestroy the window has no object any more and the test fails, which prevents
    // a second PostNcDestroy.
    if (nMsg == WM_NCDESTROY && wm::GetWindowObject(hWnd) == pWnd) {
        // The handler did not run CWnd::OnNcDestroy: finish the object's end here.
        FinishNcDestroy(pWnd, hWnd, false);
    }
    ts.lastSent = old;
    return r;
}

// The procedure installed on subclassed windows. It finds the object through the window itself,
// not through a handle map, so the lookup does not depend on the current module state.
LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT nMsg, WPARAM wParam, LPARAM lParam) {
    CWnd* pWnd = static_cast<CWnd*>(wm::GetWindowObject(hWnd));
    // No object is linked before SetWindowObject has run or after Detach; such messages get the
    // system's default handling.
    if (!pWnd || pWnd->m_hWnd != hWnd) {
        return ::DefWindowProcA(hWnd, nMsg, wParam, lParam);
    }
    // Makes the state in which the object was attached current until return, so that FromHandle
    // and FromHandlePermanent in the handlers search the right maps.
    AFX_MANAGE_STATE(pWnd->m_pModuleState);
    return AfxCallWndProc(pWnd, hWnd, nMsg, wParam, lParam);
}

// Points at the live record, which the next dispatch overwrites; copy whatever must last longer.
const MSG* AfxGetCurrentMessage() {
    return &TS().lastSent;
}

// ---- The creation hook ------------------------------------------------------------------

namespace {

// Joins a waiting object to the window being created. HCBT_CREATEWND comes before the window's
// first message, so the object already receives WM_NCCREATE and WM_CREATE.
LRESULT CALLBACK CbtFilterHook(int code, WPARAM wParam, LPARAM lParam) {
    ThreadState& ts = TS();
    if (code == HCBT_CREATEWND && ts.pWndInit) {
        CWnd* pWnd = ts.pWndInit;
        // Cleared before anything else runs: a window created from PreSubclassWindow or WM_CREATE
        // must not be taken for this object's. The null also tells AfxUnhookWindowCreate that the
        // object was taken.
        ts.pWndInit = nullptr;
        HWND hWnd = reinterpret_cast<HWND>(wParam);
        if (pWnd->Attach(hWnd)) {
            // An override sees a valid m_hWnd here while the window still has its own procedure.
            AfxWndAccess::PreSubclass(pWnd);
            WNDPROC old = reinterpret_cast<WNDPROC>(
                ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
            // Saving AfxWndProc as the previous procedure would make default processing call back
            // into itself without end.
            if (old != AfxWndProc) {
                AfxWndAccess::Super(pWnd) = old;
            }
            // From here on AfxWndProc finds the object and messages reach its handlers.
            wm::SetWindowObject(hWnd, pWnd);
        }
    }
    // Other CBT hooks get the call whether or not an object was waiting.
    return ::CallNextHookEx(ts.hook, code, wParam, lParam);
}

} // namespace

// Arms the hook for the next window created. Call it directly before CreateWindowEx and follow
// with AfxUnhookWindowCreate, or an unrelated window would be joined to pWnd.
void AfxHookWindowCreate(CWnd* pWnd) {
    ThreadState& ts = TS();
    if (!ts.hook) {
        ts.hook = ::SetWindowsHookExA(WH_CBT, CbtFilterHook, nullptr, 0);
    }
    ts.pWndInit = pWnd;
}

// FALSE means that the hook did not take the object, so no WM_NCDESTROY will come for it. TRUE
// means that it was taken, not that creation succeeded.
BOOL AfxUnhookWindowCreate() {
    ThreadState& ts = TS();
    if (ts.pWndInit) {
        // Disarms the hook, so a later window is not joined to this object.
        ts.pWndInit = nullptr;
        return FALSE;
    }
    return TRUE;
}

// Builds the class name from the instance and the parameters, so equal requests share one class
// and different ones get different names.
LPCSTR AfxRegisterWndClass(UINT nClassStyle, HCURSOR hCursor, HBRUSH hbrBackground, HICON hIcon) {
    // Callers keep the returned pointer. Set elements do not move when others are added, and the
    // set is not freed, so the text stays valid.
    static std::set<std::string>* names = new std::set<std::string>;
    char buf[128];
    std::snprintf(buf, sizeof buf, "Afx:%p:%x:%p:%p:%p", static_cast<void*>(AfxGetInstanceHandle()),
                  nClassStyle, static_cast<void*>(hCursor), static_cast<void*>(hbrBackground),
                  static_cast<void*>(hIcon));
    // For a name already present, insert yields the existing element, and with it the same pointer
    // as before.
    const std::string& name = *names->insert(buf).first;
    WNDCLASSA wc{};
    // Registers the class just once; later calls with the same parameters find it here.
    if (!::GetClassInfoA(AfxGetInstanceHandle(), name.c_str(), &wc)) {
        wc.style = nClassStyle;
        // The class has plain default behaviour; the creation hook puts AfxWndProc on individual
        // windows.
        wc.lpfnWndProc = ::DefWindowProcA;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = hCursor;
        wc.hbrBackground = hbrBackground;
        wc.hIcon = hIcon;
        wc.lpszClassName = name.c_str();
        ::RegisterClassA(&wc);
    }
    return name.c_str();
}

// ---- CWnd: objects and handles ------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWnd, CCmdTarget)
IMPLEMENT_DYNAMIC(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
ON_WM_NCDESTROY()
END_MESSAGE_MAP()

CWnd::CWnd() = default;

// Stores a handle without mapping it, for the z-order constants below. The int serves just to pick
// this constructor.
CWnd::CWnd(HWND hSpecial, int) : m_hWnd(hSpecial) {}

// These stand for the special insert-after values and are meant for SetWindowPos, which reads
// their m_hWnd. They are not real windows and have no entry in a handle map.
const CWnd CWnd::wndTop(HWND_TOP, 0);
const CWnd CWnd::wndBottom(HWND_BOTTOM, 0);
const CWnd CWnd::wndTopMost(HWND_TOPMOST, 0);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST, 0);

CWnd::~CWnd() {
    // A temporary wrapper does not own its window, so it lets go of the handle and the window
    // lives on.
    if (m_bTemporary) {
        m_hWnd = nullptr;
        return;
    }
    HWND h = m_hWnd;
    if (!h || !::IsWindow(h)) {
        // The window is already gone, but the map may still name this object; Detach removes that
        // entry.
        Detach();
        m_hWnd = nullptr;
        return;
    }
    // The window must never call into an object that is gone: unhook it, then
    // destroy it through its own procedure.
    Detach();
    ::DestroyWindow(h);
}

// Returns the mapped object if there is one, else a temporary wrapper, made on first use. Null or
// dead handles give null. A wrapper may be deleted by the idle sweep or DeleteTempMap, so use the
// pointer at once and do not keep it.
CWnd* CWnd::FromHandle(HWND hWnd) {
    if (!hWnd || !::IsWindow(hWnd)) {
        return nullptr;
    }
    AFX_MODULE_STATE* s = AfxGetModuleState();
    // The permanent map goes first, so that callers get the real object with its own class and
    // members.
    if (CWnd* p = LookupPermanent(s, hWnd)) {
        return p;
    }
    // Registers the idle sweep before the first wrapper exists.
    TS();
    auto& temp = s->Maps().temporary;
    auto it = temp.find(hWnd);
    if (it != temp.end()) {
        return it->second;
    }
    CWnd* p = new CWnd;
    AfxWndAccess::MakeTemporary(p, hWnd);
    temp.emplace(hWnd, p);
    return p;
}

// Creates nothing: null means that the current module state has no attached object for the window.
// Code that goes on to call the object's own handlers uses this rather than FromHandle.
CWnd* CWnd::FromHandlePermanent(HWND hWnd) {
    if (!hWnd) {
        return nullptr;
    }
    return LookupPermanent(AfxGetModuleState(), hWnd);
}

void CWnd::DeleteTempMap() {
    // True also deletes wrappers of live windows, so FromHandle pointers into this map are invalid
    // after the call.
    afx_detail::DeleteTemporaries(AfxGetModuleState()->Maps(), true);
}

// Enters the object in the current state's permanent map, without touching the window's procedure.
// Messages reach the object only after SubclassWindow or the creation hook has linked it as well.
// Refused, with no change, if the object already has a window or is a temporary, or if the window
// is dead.
BOOL CWnd::Attach(HWND hWndNew) {
    if (!hWndNew || m_hWnd || m_bTemporary || !::IsWindow(hWndNew)) {
        return FALSE;
    }
    AFX_MODULE_STATE* s = AfxGetModuleState();
    // One module state holds at most one permanent object per window; overwriting the entry would
    // strand the earlier object.
    if (LookupPermanent(s, hWndNew)) {
        return FALSE;
    }
    // Makes sure the destroy observer is registered, which clears this mapping if the window goes
    // away unnoticed by the object.
    TS();
    // Remembered so that Detach erases from this state's map even when another state is current.
    m_pModuleState = s;
    s->Maps().permanent[hWndNew] = this;
    m_hWnd = hWndNew;
    return TRUE;
}

// Undoes Attach and, where it was done, subclassing. The window is not destroyed; its handle goes
// back to the caller. With no window it returns null and changes nothing.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (!h) {
        return nullptr;
    }
    if (m_pModuleState) {
        auto& perm = m_pModuleState->Maps().permanent;
        auto it = perm.find(h);
        // The entry may by now belong to a different object and is then left alone.
        if (it != perm.end() && it->second == this) {
            perm.erase(it);
        }
    }
    // Holds only for a subclassed window; after a mere Attach there is no procedure to restore.
    if (::IsWindow(h) && wm::GetWindowObject(h) == this) {
        // Detaching also gives the window its own procedure back.
        wm::SetWindowObject(h, nullptr);
        if (m_pfnSuper && reinterpret_cast<WNDPROC>(::GetWindowLongPtrA(h, GWLP_WNDPROC)) == AfxWndProc) {
            ::SetWindowLongPtrA(h, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
        }
    }
    m_pfnSuper = nullptr;
    m_hWnd = nullptr;
    return h;
}

// Takes over a window that already exists, such as a dialog control: map it, call
// PreSubclassWindow, swap the procedure, then link the object. FALSE leaves the window's procedure
// as it was.
BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!hWnd || wm::GetWindowObject(hWnd)) {
        return FALSE; // a window has one class-library object at most
    }
    if (!Attach(hWnd)) {
        return FALSE;
    }
    PreSubclassWindow();
    WNDPROC old = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AfxWndProc)));
    // Kept so that DefWindowProc can pass messages on to the control's own behaviour.
    if (old != AfxWndProc) {
        m_pfnSuper = old;
    }
    // Linked last: AfxWndProc treats the window as having no object until this is set.
    wm::SetWindowObject(hWnd, this);
    return TRUE;
}

// Looks the control up by ID in the parent and subclasses it. FALSE if the parent is null, the ID
// is not found or SubclassWindow refuses.
BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent) {
    if (!pParent) {
        return FALSE;
    }
    HWND h = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return h ? SubclassWindow(h) : FALSE;
}

HWND CWnd::UnsubclassWindow() {
    // Gives up the handle as well as the procedure, so m_hWnd is null afterwards.
    return Detach();
}

// ---- Creation and destruction ---------------------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs) {
    // A class name given by the caller is kept. The default class has CS_DBLCLKS, without which
    // the window would get no double-click messages.
    if (!cs.lpszClass) {
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorA(nullptr, IDC_ARROW));
    }
    return TRUE;
}

void CWnd::PreSubclassWindow() {}
// Called last in an object's life with a window, and also when creation fails before a window
// exists. An object made with new can delete itself in an override; nothing here does it.
void CWnd::PostNcDestroy() {}

// Creates the window and joins this object to it through the CBT hook. After a failure the object
// may have deleted itself in PostNcDestroy, so callers should not touch an object of such a class
// when this returns FALSE.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, int x,
                    int y, int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam) {
    if (m_hWnd) {
        // An object that already has a window is refused without PostNcDestroy, since it is still
        // in use.
        return FALSE;
    }
    // PreCreateWindow may change any of these fields; the creation call below therefore reads them
    // from cs, not from the parameters.
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = static_cast<LONG>(dwStyle);
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        // No WM_NCDESTROY will come, so the final call is made here.
        PostNcDestroy();
        return FALSE;
    }
    // Armed only after PreCreateWindow, so a window made inside that call is not joined to this
    // object.
    AfxHookWindowCreate(this);
    HWND hWnd =
        ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, static_cast<DWORD>(cs.style), cs.x, cs.y,
                          cs.cx, cs.cy, cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // If the hook took the object and creation failed later, for example because WM_CREATE
    // returned -1, WM_NCDESTROY has already led to PostNcDestroy. Testing hWnd instead would call
    // it twice.
    if (!AfxUnhookWindowCreate()) {
        // No window was ever made for the object.
        PostNcDestroy();
    }
    // Uses the local handle, as the object itself may be gone by now.
    return hWnd ? TRUE : FALSE;
}

// Turns the rectangle into position and size: {10, 20, 110, 70} is 100 wide and 50 high. The ID
// travels in the menu parameter, where Win32 expects a child window's ID.
BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle,
                    const RECT& rect, CWnd* pParentWnd, UINT nID, LPVOID lpParam) {
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top,
                    rect.right - rect.left, rect.bottom - rect.top, pParentWnd ? pParentWnd->m_hWnd : nullptr,
                    reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)), lpParam);
}

// Adds WS_CHILD whatever the style given; pContext arrives as lpCreateParams in the creation
// structure.
BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                  CWnd* pParentWnd, UINT nID, CCreateContext* pContext) {
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

// Destroys the window of a subclassed or a merely attached object; only the first kind hears about
// it through its own messages.
BOOL CWnd::DestroyWindow() {
    HWND h = m_hWnd;
    if (!h) {
        return FALSE;
    }
    const bool subclassed = wm::GetWindowObject(h) == this;
    if (subclassed) {
        // WM_NCDESTROY detaches the object; it may delete itself then.
        return ::DestroyWindow(h);
    }
    const BOOL r = ::DestroyWindow(h);
    // An attached object sees no WM_NCDESTROY. The destroy observer may have cleared the handle
    // already; if not, it is dropped here, provided the window is really gone.
    if (m_hWnd == h && !::IsWindow(h)) {
        Detach();
    }
    return r;
}

// ---- Message processing ------------------------------------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages that no handler takes fall through to DefWindowProc, whose result is then returned.
    LRESULT lResult = 0;
    if (!OnWndMsg(message, wParam, lParam, &lResult)) {
        lResult = DefWindowProc(message, wParam, lParam);
    }
    return lResult;
}

// Routes a message to its handler: WM_COMMAND and WM_NOTIFY go through their own methods, the rest
// through the message map. FALSE means not handled, and WindowProc then runs the default.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    LRESULT lResult = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam)) {
            return FALSE;
        }
        // A handled command gives 1 as its message result.
        lResult = 1;
    } else if (message == WM_NOTIFY) {
        const NMHDR* hdr = reinterpret_cast<const NMHDR*>(lParam);
        // OnNotify reads the header without a test, so a missing header or sender is turned away
        // here.
        if (!hdr || !hdr->hwndFrom || !OnNotify(wParam, lParam, &lResult)) {
            return FALSE;
        }
    } else if (!DispatchWindowMessage(message, wParam, lParam, &lResult)) {
        return FALSE;
    }
    if (pResult) {
        *pResult = lResult;
    }
    return TRUE;
}

// Passes a message to whatever handled the window before this object, and turns the combined
// WM_CTLCOLOR back into the system message it came from.
LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CTLCOLOR && lParam) {
        // Back to the window system's own control-colour message.
        const AFX_CTLCOLOR* ctl = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
        // Type 6 gives WM_CTLCOLORMSGBOX + 6, which is WM_CTLCOLORSTATIC, the reverse of the step
        // in AfxCallWndProc.
        message = WM_CTLCOLORMSGBOX + ctl->nCtlType;
        wParam = reinterpret_cast<WPARAM>(ctl->hDC);
        lParam = reinterpret_cast<LPARAM>(ctl->hWnd);
    }
    // Set for subclassed windows: a subclassed button, for instance, still draws and clicks
    // through its own procedure.
    if (m_pfnSuper) {
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    }
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

// Repeats the default processing with the parameters of the message as it arrived. Values that a
// handler changed in its own arguments have no effect.
LRESULT CWnd::Default() {
    const MSG& m = TS().lastSent;
    return DefWindowProc(m.message, m.wParam, m.lParam);
}

BOOL CWnd::PreTranslateMessage(MSG*) {
    return FALSE;
}

// Offers a command to the control that sent it, then to this window's command routing. For wParam
// 0x000103E9 the ID is 1001 and the notification code 1.
BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT nID = LOWORD(wParam);
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    // Without a control the command comes from a menu or an accelerator. The high word tells those
    // two apart and is no notification code, so it is replaced by CN_COMMAND.
    if (!hWndCtrl) {
        if (nID == 0) {
            return FALSE;
        }
        nCode = CN_COMMAND;
    } else if (CWnd* pChild = FromHandlePermanent(hWndCtrl)) {
        // A control with a permanent object may handle its own notification; TRUE from it keeps
        // the parent's map from seeing the command.
        if (pChild != this && pChild->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr)) {
            return TRUE;
        }
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

// The WM_NOTIFY counterpart of OnCommand, again with the control's object asked before this
// window's map. OnWndMsg has already checked that the header and hwndFrom are not null.
BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) {
    NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
    HWND hWndCtrl = pNMHDR->hwndFrom;
    // The ID is read from the live window where possible; idFrom serves when the sender is no
    // window.
    UINT nID = ::IsWindow(hWndCtrl) ? static_cast<UINT>(::GetDlgCtrlID(hWndCtrl))
                                    : static_cast<UINT>(pNMHDR->idFrom);
    if (CWnd* pChild = FromHandlePermanent(hWndCtrl)) {
        if (pChild != this && pChild->OnChildNotify(WM_NOTIFY, 0, lParam, pResult)) {
            return TRUE;
        }
    }
    // Carries the result pointer to the handler, which answers through it.
    AFX_NOTIFY notify{pResult, pNMHDR};
    // The high word marks the code as a WM_NOTIFY one, so it cannot match a WM_COMMAND entry. For
    // NM_CLICK (-2) the value is 0x004EFFFE.
    return OnCmdMsg(nID, static_cast<int>(MAKELONG(pNMHDR->code, WM_NOTIFY)), &notify, nullptr);
}

// Called on the control's object by its parent. TRUE means that the control dealt with the message
// and the parent should not.
BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

// Looks for a handler in the control's own message map. Codes are shifted by WM_REFLECT_BASE, so a
// reflected message cannot be confused with one from the control's own children.
BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    switch (message) {
    case WM_COMMAND: {
        const int nCode = HIWORD(wParam);
        // The ID is 0 because the entry belongs to the control itself, whatever ID its parent gave
        // it.
        if (OnCmdMsg(0, static_cast<int>(MAKELONG(nCode, WM_REFLECT_BASE + WM_COMMAND)), nullptr, nullptr)) {
            if (pResult) {
                *pResult = 1;
            }
            return TRUE;
        }
        return FALSE;
    }
    case WM_NOTIFY: {
        NMHDR* pNMHDR = reinterpret_cast<NMHDR*>(lParam);
        AFX_NOTIFY notify{pResult, pNMHDR};
        return OnCmdMsg(0, static_cast<int>(MAKELONG(pNMHDR->code, WM_REFLECT_BASE + WM_NOTIFY)), &notify,
                        nullptr);
    }
    case WM_CTLCOLOR: {
        LRESULT r = 0;
        // A handler that returns no brush counts as not having answered, and the parent then
        // chooses the colours.
        if (DispatchWindowMessage(WM_REFLECT_BASE + WM_CTLCOLOR, wParam, lParam, &r) && r) {
            if (pResult) {
                *pResult = r;
            }
            return TRUE;
        }
        return FALSE;
    }
    // Other messages are not reflected, so the parent handles them as usual.
    default:
        return FALSE;
    }
}

// Offers the message now being dispatched to the given child. It works from lastSent, so it makes
// sense only inside a handler for that message.
BOOL PASCAL CWnd::ReflectLastMsg(HWND hWndChild, LRESULT* pResult) {
    CWnd* pChild = FromHandlePermanent(hWndChild);
    return pChild ? pChild->SendChildNotifyLastMsg(pResult) : FALSE;
}

BOOL CWnd::SendChildNotifyLastMsg(LRESULT* pResult) {
    // For control colours the record holds the combined WM_CTLCOLOR, which is the form
    // ReflectChildNotify has a case for.
    const MSG m = TS().lastSent;
    return OnChildNotify(m.message, m.wParam, m.lParam, pResult);
}

// Lets the message's window and then its ancestors filter the message before dispatch; the first
// TRUE ends the walk. Windows without a permanent object are passed over, and a message without a
// window gives FALSE.
BOOL PASCAL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg) {
    if (!pMsg) {
        return FALSE;
    }
    for (HWND h = pMsg->hwnd; h; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        if (p && p->PreTranslateMessage(pMsg)) {
            return TRUE;
        }
        // Tested after the window has had its turn, so hWndStop itself is included.
        if (h == hWndStop) {
            break;
        }
    }
    return FALSE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

namespace {
void SendToDescendants(HWND h, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
    for (HWND c : wm::ChildWindows(h)) {
        // Handling the message may destroy windows further along in the list, so each is checked
        // again before use.
        if (!::IsWindow(c)) {
            continue;
        }
        if (!bOnlyPerm || CWnd::FromHandlePermanent(c)) {
            ::SendMessageA(c, message, wParam, lParam);
        }
        // The descent does not depend on the test above: permanent objects below a plain window
        // are still reached.
        if (bDeep) {
            SendToDescendants(c, message, wParam, lParam, bDeep, bOnlyPerm);
        }
    }
}
} // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm) {
    SendToDescendants(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

// ---- Styles -------------------------------------------------------------------------------------

DWORD CWnd::GetStyle() const {
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE));
}
DWORD CWnd::GetExStyle() const {
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

namespace {
// Removes bits first and adds second, so a bit named in both ends up set. Example: 0x50000000 with
// 0x10000000 removed and 0x00800000 added gives 0x40800000.
BOOL ModifyLong(HWND hWnd, int index, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    const DWORD style = static_cast<DWORD>(::GetWindowLongA(hWnd, index));
    const DWORD newStyle = (style & ~dwRemove) | dwAdd;
    if (style == newStyle) {
        // With nothing to change, SetWindowPos is skipped too, even if nFlags is given.
        return FALSE;
    }
    ::SetWindowLongA(hWnd, index, static_cast<LONG>(newStyle));
    // A frame change shows only after SetWindowPos with SWP_FRAMECHANGED, which the caller passes
    // in nFlags. The fixed flags make the zero position and size count for nothing.
    if (nFlags) {
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                       SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    }
    return TRUE;
}
} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyLong(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}
BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyLong(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}
BOOL PASCAL CWnd::ModifyStyle(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyLong(hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}
BOOL PASCAL CWnd::ModifyStyleEx(HWND hWnd, DWORD dwRemove, DWORD dwAdd, UINT nFlags) {
    return ModifyLong(hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// ---- Text and font ------------------------------------------------------------------------------

void CWnd::SetWindowText(LPCTSTR lpszString) {
    ::SetWindowTextA(m_hWnd, lpszString);
}

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const {
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const {
    const int n = ::GetWindowTextLengthA(m_hWnd);
    // Room for n characters and the terminator, hence n + 1 in the next call.
    LPSTR buf = rString.GetBufferSetLength(n);
    ::GetWindowTextA(m_hWnd, buf, n + 1);
    // Sets the length from the terminator, as the text may be shorter than the length reported
    // beforehand.
    rString.ReleaseBuffer();
}

int CWnd::GetWindowTextLength() const {
    return ::GetWindowTextLengthA(m_hWnd);
}

void CWnd::SetFont(CFont* pFont, BOOL bRedraw) {
    ::SendMessageA(m_hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const {
    return CFont::FromHandle(reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon) {
    return reinterpret_cast<HICON>(::SendMessageA(m_hWnd, WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                                  reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const {
    return reinterpret_cast<HICON>(::SendMessageA(m_hWnd, WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType) {
    // Without a caption the application name is shown.
    return ::MessageBoxA(m_hWnd, lpszText, lpszCaption ? lpszCaption : AfxGetAppName(), nType);
}

// ---- Dialog items ----------------------------------------------------------------------------------

CWnd* CWnd::GetDlgItem(int nID) const {
    // May be a temporary wrapper, so use it at once; null if there is no such control.
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

// Gives the bare handle, or null for an unknown ID, without creating a wrapper.
void CWnd::GetDlgItem(int nID, HWND* phWnd) const {
    if (phWnd) {
        *phWnd = ::GetDlgItem(m_hWnd, nID);
    }
}

int CWnd::GetDlgCtrlID() const {
    return ::GetDlgCtrlID(m_hWnd);
}

int CWnd::SetDlgCtrlID(int nID) {
    // Returns the previous ID.
    return static_cast<int>(::SetWindowLongA(m_hWnd, GWL_ID, nID));
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString) {
    ::SetDlgItemTextA(m_hWnd, nID, lpszString);
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const {
    return static_cast<int>(::GetDlgItemTextA(m_hWnd, nID, lpStr, nMaxCount));
}

int CWnd::GetDlgItemText(int nID, CString& rString) const {
    HWND h = ::GetDlgItem(m_hWnd, nID);
    if (!h) {
        // A missing control empties the string, so text from an earlier use cannot be mistaken for
        // its contents.
        rString.Empty();
        return 0;
    }
    const int n = ::GetWindowTextLengthA(h);
    LPSTR buf = rString.GetBufferSetLength(n);
    ::GetWindowTextA(h, buf, n + 1);
    rString.ReleaseBuffer();
    return rString.GetLength();
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned) {
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const {
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const {
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) {
    ::CheckDlgButton(m_hWnd, nIDButton, nCheck);
}

UINT CWnd::IsDlgButtonChecked(int nIDButton) const {
    return ::IsDlgButtonChecked(m_hWnd, nIDButton);
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton) {
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) {
    // Both ends are included, and the first checked button wins. The result 0 means that none is
    // checked, or that the range is empty.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED) {
            return id;
        }
    }
    return 0;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgTabItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const {
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, pWndCtl ? pWndCtl->m_hWnd : nullptr, bPrevious));
}

namespace {
// Checks all direct children before descending, so a direct child wins over a deeper window with
// the same ID. The subtrees are then searched in order, one at a time.
HWND FindDescendant(HWND h, int nID, BOOL bOnlyPerm) {
    const std::vector<HWND> kids = wm::ChildWindows(h);
    for (HWND c : kids) {
        if (::GetDlgCtrlID(c) == nID && (!bOnlyPerm || CWnd::FromHandlePermanent(c))) {
            return c;
        }
    }
    for (HWND c : kids) {
        if (HWND f = FindDescendant(c, nID, bOnlyPerm)) {
            return f;
        }
    }
    return nullptr;
}
} // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const {
    // A failed search gives a null handle, which FromHandle turns into null.
    return FromHandle(FindDescendant(m_hWnd, nID, bOnlyPerm));
}

// ---- State ----------------------------------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow) {
    return ::ShowWindow(m_hWnd, nCmdShow);
}
BOOL CWnd::IsWindowVisible() const {
    return ::IsWindowVisible(m_hWnd);
}
BOOL CWnd::EnableWindow(BOOL bEnable) {
    return ::EnableWindow(m_hWnd, bEnable);
}
BOOL CWnd::IsWindowEnabled() const {
    return ::IsWindowEnabled(m_hWnd);
}
BOOL CWnd::IsIconic() const {
    return ::IsIconic(m_hWnd);
}
BOOL CWnd::IsZoomed() const {
    return ::IsZoomed(m_hWnd);
}
CWnd* CWnd::SetFocus() {
    // The window that had the focus before, possibly as a temporary wrapper; null if there was
    // none.
    return FromHandle(::SetFocus(m_hWnd));
}
CWnd* PASCAL CWnd::GetFocus() {
    return FromHandle(::GetFocus());
}
CWnd* CWnd::SetActiveWindow() {
    return FromHandle(::SetActiveWindow(m_hWnd));
}
CWnd* PASCAL CWnd::GetActiveWindow() {
    return FromHandle(::GetActiveWindow());
}
BOOL CWnd::SetForegroundWindow() {
    return ::SetForegroundWindow(m_hWnd);
}
CWnd* PASCAL CWnd::GetForegroundWindow() {
    return FromHandle(::GetForegroundWindow());
}
CWnd* CWnd::SetCapture() {
    return FromHandle(::SetCapture(m_hWnd));
}
CWnd* PASCAL CWnd::GetCapture() {
    return FromHandle(::GetCapture());
}
// Turning drawing back on does not repaint by itself; invalidate the window afterwards.
void CWnd::SetRedraw(BOOL bRedraw) {
    ::SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw, 0);
}

// ---- Geometry ---------------------------------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint) {
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint) {
    if (lpRect) {
        ::MoveWindow(m_hWnd, lpRect->left, lpRect->top, lpRect->right - lpRect->left,
                     lpRect->bottom - lpRect->top, bRepaint);
    }
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags) {
    // A null pointer becomes a null handle, which equals HWND_TOP. Pass SWP_NOZORDER to leave the
    // order unchanged.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

void CWnd::BringWindowToTop() {
    ::BringWindowToTop(m_hWnd);
}
void CWnd::GetWindowRect(LPRECT lpRect) const {
    ::GetWindowRect(m_hWnd, lpRect);
}
void CWnd::GetClientRect(LPRECT lpRect) const {
    ::GetClientRect(m_hWnd, lpRect);
}
void CWnd::ScreenToClient(LPPOINT lpPoint) const {
    ::ScreenToClient(m_hWnd, lpPoint);
}
void CWnd::ScreenToClient(LPRECT lpRect) const {
    if (lpRect) {
        ScreenToClientRect(m_hWnd, lpRect);
    }
}
void CWnd::ClientToScreen(LPPOINT lpPoint) const {
    ::ClientToScreen(m_hWnd, lpPoint);
}
void CWnd::ClientToScreen(LPRECT lpRect) const {
    if (lpRect) {
        ClientToScreenRect(m_hWnd, lpRect);
    }
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const {
    if (!lpRect) {
        return;
    }
    // The corners go in one call as two points; a null pwndTo means screen coordinates.
    POINT pts[2] = {{lpRect->left, lpRect->top}, {lpRect->right, lpRect->bottom}};
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : nullptr, pts, 2);
    *lpRect = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const {
    ::MapWindowPoints(m_hWnd, pwndTo ? pwndTo->m_hWnd : nullptr, lpPoint, nCount);
}

// Centres the window on the alternate owner, else on its parent or owner, and then pushes it back
// inside the allowed area. For a child that area is the parent's client area, otherwise the
// screen's work area.
void CWnd::CenterWindow(CWnd* pAlternateOwner) {
    const DWORD style = GetStyle();
    HWND hCenter = pAlternateOwner ? pAlternateOwner->m_hWnd : nullptr;
    if (!hCenter) {
        hCenter = (style & WS_CHILD) ? ::GetParent(m_hWnd) : ::GetWindow(m_hWnd, GW_OWNER);
    }
    RECT rcDlg;
    ::GetWindowRect(m_hWnd, &rcDlg);
    RECT rcArea;
    RECT rcCenter;
    // A child's position is given in its parent's client coordinates, so all three rectangles are
    // brought into that system first.
    if (style & WS_CHILD) {
        HWND hParent = ::GetParent(m_hWnd);
        ::GetClientRect(hParent, &rcArea);
        // The alternate owner has its own client coordinates, which are mapped into those of the
        // parent.
        if (hCenter && hCenter != hParent) {
            ::GetClientRect(hCenter, &rcCenter);
            POINT pts[2] = {{rcCenter.left, rcCenter.top}, {rcCenter.right, rcCenter.bottom}};
            ::MapWindowPoints(hCenter, hParent, pts, 2);
            rcCenter = {pts[0].x, pts[0].y, pts[1].x, pts[1].y};
        } else {
            rcCenter = rcArea;
        }
        ScreenToClientRect(hParent, &rcDlg);
    } else {
        ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &rcArea, 0);
        // A hidden or minimised owner gives no useful position, so the work area is used as the
        // centre.
        if (hCenter && ::IsWindowVisible(hCenter) && !::IsIconic(hCenter)) {
            ::GetWindowRect(hCenter, &rcCenter);
        } else {
            rcCenter = rcArea;
        }
    }
    const int w = rcDlg.right - rcDlg.left;
    const int h = rcDlg.bottom - rcDlg.top;
    // With a centre area from 0 to 800 and a window 300 wide, x is 400 - 150 = 250.
    int x = (rcCenter.left + rcCenter.right) / 2 - w / 2;
    int y = (rcCenter.top + rcCenter.bottom) / 2 - h / 2;
    // Keep the window inside the area.
    if (x + w > rcArea.right) {
        x = rcArea.right - w;
    }
    // Checked after the right edge: a window wider than the area then starts at its left edge and
    // runs over on the right.
    if (x < rcArea.left) {
        x = rcArea.left;
    }
    if (y + h > rcArea.bottom) {
        y = rcArea.bottom - h;
    }
    // The same order as for x, so the top, with any title bar, stays in view when the window is
    // too tall.
    if (y < rcArea.top) {
        y = rcArea.top;
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, -1, -1, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const {
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}
CWnd* PASCAL CWnd::WindowFromPoint(POINT point) {
    return FromHandle(::WindowFromPoint(point));
}

// ---- Painting ---------------------------------------------------------------------------------------

void CWnd::Invalidate(BOOL bErase) {
    ::InvalidateRect(m_hWnd, nullptr, bErase);
}
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) {
    ::InvalidateRect(m_hWnd, lpRect, bErase);
}
void CWnd::ValidateRect(LPCRECT lpRect) {
    ::ValidateRect(m_hWnd, lpRect);
}
void CWnd::UpdateWindow() {
    ::UpdateWindow(m_hWnd);
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags) {
    return ::RedrawWindow(m_hWnd, lpRectUpdate,
                          prgnUpdate ? static_cast<HRGN>(prgnUpdate->m_hObject) : nullptr, flags);
}

CDC* CWnd::GetDC() {
    // Needs a matching ReleaseDC on this same window.
    return CDC::FromHandle(::GetDC(m_hWnd));
}
CDC* CWnd::GetWindowDC() {
    return CDC::FromHandle(::GetWindowDC(m_hWnd));
}
int CWnd::ReleaseDC(CDC* pDC) {
    return pDC ? ::ReleaseDC(m_hWnd, pDC->m_hDC) : 0;
}

// ---- Timers ------------------------------------------------------------------------------------------

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse,
                        void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD)) {
    // With a null lpfnTimer the timer arrives as WM_TIMER, and so at OnTimer.
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) {
    return ::KillTimer(m_hWnd, nIDEvent);
}

// ---- Relations ----------------------------------------------------------------------------------------

CWnd* CWnd::GetParent() const {
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent) {
    // A null parent makes the window a child of the desktop; the result is the previous parent.
    return FromHandle(::SetParent(m_hWnd, pWndNewParent ? pWndNewParent->m_hWnd : nullptr));
}

CWnd* CWnd::GetOwner() const {
    // For a child window this is its parent, not an owner.
    return FromHandle(ParentOrOwner(m_hWnd));
}

// Climbs through parents and owners until there is none, so a dialog owned by the main frame
// yields the frame. A window with neither yields itself.
CWnd* CWnd::GetTopLevelParent() const {
    if (!::IsWindow(m_hWnd)) {
        return nullptr;
    }
    HWND h = m_hWnd;
    for (HWND up = ParentOrOwner(h); up; up = ParentOrOwner(h)) {
        h = up;
    }
    return FromHandle(h);
}

// Finds the nearest window that is not a child, starting with this one. Unlike GetTopLevelParent
// it does not climb on to the owner, so a popup yields itself.
CWnd* CWnd::GetParentOwner() const {
    HWND h = m_hWnd;
    while (h && (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD)) {
        HWND p = ::GetParent(h);
        if (!p) {
            break;
        }
        h = p;
    }
    return FromHandle(h);
}

CFrameWnd* CWnd::GetParentFrame() const {
    // The search starts at the parent, so a frame window does not find itself.
    for (HWND h = ::GetParent(m_hWnd); h; h = ::GetParent(h)) {
        CWnd* p = FromHandlePermanent(h);
        // The type check is what makes the static_cast valid.
        if (p && p->IsKindOf(RUNTIME_CLASS(CFrameWnd))) {
            return static_cast<CFrameWnd*>(p);
        }
    }
    return nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const {
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}
CWnd* CWnd::GetTopWindow() const {
    return FromHandle(::GetTopWindow(m_hWnd));
}
CWnd* CWnd::GetNextWindow(UINT nFlag) const {
    return FromHandle(::GetWindow(m_hWnd, nFlag));
}
BOOL CWnd::IsChild(const CWnd* pWnd) const {
    return pWnd ? ::IsChild(m_hWnd, pWnd->m_hWnd) : FALSE;
}
CWnd* PASCAL CWnd::GetDesktopWindow() {
    return FromHandle(::GetDesktopWindow());
}

CWnd* PASCAL CWnd::FindWindow(LPCTSTR lpszClassName, LPCTSTR lpszWindowName) {
    return FromHandle(::FindWindowA(lpszClassName, lpszWindowName));
}

// Picks an owner for a popup: the given parent, else the main window, moved up past child windows.
// The result is null if neither has a window.
CWnd* PASCAL CWnd::GetSafeOwner(CWnd* pParent, HWND* pWndTop) {
    HWND h = pParent ? pParent->m_hWnd : nullptr;
    if (!h) {
        CWnd* pMain = AfxGetMainWnd();
        h = pMain ? pMain->m_hWnd : nullptr;
    }
    // A popup cannot be owned by a child window.
    while (h && (::GetWindowLongA(h, GWL_STYLE) & WS_CHILD)) {
        h = ::GetParent(h);
    }
    if (pWndTop) {
        // Goes on from the owner to the last window that GetParent reaches, which for popups
        // includes their owners.
        HWND top = h;
        for (HWND up = top ? ::GetParent(top) : nullptr; up; up = ::GetParent(top)) {
            top = up;
        }
        *pWndTop = top;
    }
    return FromHandle(h);
}

// ---- Default handlers ------------------------------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) {
    // Like most handlers in this section it hands the current message on through Default().
    // Returning the result matters here, as -1 from WM_CREATE stops the creation.
    return static_cast<int>(Default());
}
void CWnd::OnDestroy() {
    Default();
}

// An override must call this as its last step, since PostNcDestroy may delete the object inside
// it.
void CWnd::OnNcDestroy() {
    // Saved because the handle may be cleared while the default processing runs.
    HWND h = m_hWnd;
    Default();
    // Still linked means that the end has not been carried out yet; true tells FinishNcDestroy not
    // to run the default again.
    if (h && wm::GetWindowObject(h) == this) {
        FinishNcDestroy(this, h, true);
    }
}

void CWnd::OnSize(UINT, int, int) {
    Default();
}
void CWnd::OnMove(int, int) {
    Default();
}
void CWnd::OnTimer(UINT_PTR) {
    Default();
}
void CWnd::OnPaint() {
    Default();
}
void CWnd::OnNcPaint() {
    Default();
}
BOOL CWnd::OnEraseBkgnd(CDC*) {
    return static_cast<BOOL>(Default());
}

HBRUSH CWnd::OnCtlColor(CDC*, CWnd* pWnd, UINT) {
    // Lets the control's own object choose its colours first. The test against this keeps a window
    // from reflecting the message to itself.
    if (pWnd && pWnd->m_hWnd && pWnd != this) {
        LRESULT r = 0;
        if (ReflectLastMsg(pWnd->m_hWnd, &r)) {
            return reinterpret_cast<HBRUSH>(r);
        }
    }
    // Default() turns the combined message back into the system's own and returns the brush it
    // gives.
    return reinterpret_cast<HBRUSH>(Default());
}

void CWnd::OnClose() {
    Default();
}
void CWnd::OnShowWindow(BOOL, UINT) {
    Default();
}
void CWnd::OnEnable(BOOL) {
    Default();
}
void CWnd::OnSetFocus(CWnd*) {
    Default();
}
void CWnd::OnKillFocus(CWnd*) {
    Default();
}
void CWnd::OnActivate(UINT, CWnd*, BOOL) {
    Default();
}
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) {
    return static_cast<int>(Default());
}
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnMouseMove(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnLButtonDblClk(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnRButtonUp(UINT, CPoint) {
    Default();
}
void CWnd::OnNcLButtonDown(UINT, CPoint) {
    Default();
}
void CWnd::OnNcMouseMove(UINT, CPoint) {
    Default();
}
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) {
    return static_cast<BOOL>(Default());
}
void CWnd::OnChar(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnKeyUp(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysKeyDown(UINT, UINT, UINT) {
    Default();
}
void CWnd::OnSysCommand(UINT, LPARAM) {
    Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*) {
    Default();
}
void CWnd::OnWindowPosChanged(WINDOWPOS*) {
    Default();
}
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) {
    Default();
}
LRESULT CWnd::OnNcHitTest(CPoint) {
    return Default();
}
void CWnd::OnContextMenu(CWnd*, CPoint) {
    Default();
}
UINT CWnd::OnGetDlgCode() {
    // For a subclassed control the answer comes from its own procedure, so it keeps the keys it
    // asks for.
    return static_cast<UINT>(Default());
}
void CWnd::OnParentNotify(UINT, LPARAM) {
    Default();
}
void CWnd::OnCancelMode() {
    Default();
}
void CWnd::OnCaptureChanged(CWnd*) {
    Default();
}

// ---- CFrameWnd
// ----------------------------------------------------------------------------------------------

void CFrameWnd::SetMessageText(LPCTSTR lpszText) {
    // Null is stored as an empty string. The text is just kept in the member; nothing is drawn
    // here.
    m_strMessageText = lpszText ? lpszText : "";
}

// Loads the string and hands it to the overload above, so both forms end in the same member.
void CFrameWnd::SetMessageText(UINT nID) {
    CString s;
    s.LoadString(nID);
    SetMessageText(s.GetString());
}
