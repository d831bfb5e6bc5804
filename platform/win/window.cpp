// The window table: creation and destruction, window data, text, properties,
// relations and the inspection calls. Window classes are in window_class.cpp,
// hooks in window_hooks.cpp.
#include "win/window.h"

#include "win/codepage.h"
#include "win/errors.h"
#include "win/messages.h"
#include "win/window_table.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace wm::detail {
namespace {

// RemoveDestroyObserver looks at the cookie alone, so the same function and context may be
// registered twice and removed one at a time.
struct DestroyWatcher {
    int cookie;
    DestroyObserver fn;
    void* context;
};

// Owns the windows by handle value. The desktop is held apart from the map, so WindowCount leaves
// it out and FindInTable does not find it.
struct Tables {
    std::unordered_map<uintptr_t, std::unique_ptr<Window>> windows;
    std::vector<DestroyWatcher> destroyWatchers;
    uintptr_t nextHandle = 0x00010010;
    int nextWatcherCookie = 1;
    std::unique_ptr<Window> desktop;
};

Tables& T() {
    static Tables* t = new Tables; // lives as long as the process
    return *t;
}

// Handles only count up, which keeps a destroyed window's handle from naming a later one. With the
// step of 4, neighbouring handles use neighbouring slots of g_recentWindows: 0x00010010 goes to
// slot 4, 0x00010014 to slot 5.
HWND NewHandle() {
    const uintptr_t v = T().nextHandle;
    T().nextHandle += 4;
    return reinterpret_cast<HWND>(v);
}

// max must be at least 1, because max - 1 is cast to size_t. The cut is found by walking from the
// start, since a GBK trail byte can look like a lead byte when read backwards. Three double-byte
// characters with max 4: n starts as 3, i reaches 2, the next character would end at 4, so 2 bytes
// and the terminator are written.
void CopyOut(const std::string& s, LPSTR buf, int max, int* copied) {
    // At most max - 1 bytes, never the first half of a double-byte character.
    size_t n = s.size();
    if (n > static_cast<size_t>(max - 1)) {
        n = static_cast<size_t>(max - 1);
        size_t i = 0;
        while (i < n) {
            const size_t size = GbkCharSize(s.data(), s.size(), i);
            if (i + size > n) {
                break;
            }
            i += size;
        }
        n = i;
    }
    std::memcpy(buf, s.data(), n);
    buf[n] = '\0';
    *copied = static_cast<int>(n);
}

void FreeTree(HWND hwnd);

// Sends no messages, so it can also withdraw a window that the creation hook refused. The Window
// object is freed by the last line; a pointer a caller still holds is dead afterwards.
void EraseWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    Unlink(*w);
    if (w->cls) {
        // Balances the increment in CreateWindowExA.
        --w->cls->windows;
    }
    const uintptr_t key = reinterpret_cast<uintptr_t>(hwnd);
    // The slots hold raw pointers into the table; one left for this handle would point at freed
    // memory after the erase.
    for (RecentWindow& r : g_recentWindows) {
        if (r.handle == key) {
            r = RecentWindow();
        }
    }
    T().windows.erase(key);
}

void NotifyDestroyed(HWND hwnd) {
    // Works on a copy so that an observer may add or remove observers while it runs. One removed
    // during the round is still called in that round, so its context has to last until then.
    const std::vector<DestroyWatcher> watchers = T().destroyWatchers;
    for (const auto& d : watchers) {
        d.fn(hwnd, d.context);
    }
}

// Second half of destruction, run after SendDestroyMessages. The recursion comes before the
// window's own WM_NCDESTROY, which gives the bottom-up order. Handlers may destroy windows
// themselves, hence the copied child list and the new Find after the message.
void FreeTree(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    const std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        FreeTree(c);
    }
    KillTimersOf(hwnd);
    if (Find(hwnd)) {
        Send(hwnd, WM_NCDESTROY, 0, 0);
    }
    // Timers are killed a second time because the WM_NCDESTROY handler may have started new ones.
    // Observers run before EraseWindow, so they can still look the window up by its handle.
    if (Find(hwnd)) {
        NotifyDestroyed(hwnd);
        DropQueuedMessagesFor(hwnd);
        KillTimersOf(hwnd);
        EraseWindow(hwnd);
    }
}

// First half of destruction: marks and notifies from the top down and frees nothing itself, so a
// WM_DESTROY handler can still reach its children. Once a child is marked, DestroyWindow on it
// answers FALSE and FindWindowExA passes over it.
void SendDestroyMessages(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    w->destroying = true;
    Send(hwnd, WM_DESTROY, 0, 0);
    w = Find(hwnd);
    if (!w) {
        return;
    }
    const std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        SendDestroyMessages(c);
    }
}

} // namespace

// Filled by FindInTable, one slot per handle, chosen by bits 2 to 5. Handles 64 apart share a
// slot, as 0x00010010 and 0x00010050 do, and the later lookup replaces the earlier one.
RecentWindow g_recentWindows[16];
// Null until Desktop() has run for the first time.
HWND g_desktopHandle = nullptr;

// A hit is stored in g_recentWindows, a miss is not. The pointer stays good until the window is
// erased: each Window is its own heap object, so growth of the map does not move it.
Window* FindInTable(HWND hwnd) {
    if (!hwnd) {
        return nullptr;
    }
    Tables& t = T();
    const uintptr_t key = reinterpret_cast<uintptr_t>(hwnd);
    auto it = t.windows.find(key);
    if (it == t.windows.end()) {
        return nullptr;
    }
    RecentWindow& r = g_recentWindows[(key >> 2) & 15];
    r.handle = key;
    r.window = it->second.get();
    return r.window;
}

// Built on first use and stored before its fields are filled, so a nested call gets the same
// object instead of building another. Its handle comes from the common counter, but the object is
// not in the table; code that accepts the desktop must use FindAny or IsDesktop.
Window& Desktop() {
    Tables& t = T();
    if (!t.desktop) {
        t.desktop = std::make_unique<Window>();
        Window& d = *t.desktop;
        d.hwnd = NewHandle();
        g_desktopHandle = d.hwnd;
        d.text = "";
        d.style = WS_POPUP | WS_VISIBLE | WS_CLIPCHILDREN | WS_CLIPSIBLINGS;
        d.rect = {0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        d.proc = DefWindowProcA;
    }
    return *t.desktop;
}

// For calls that need a real window; the desktop handle fails here.
Window* FindOrFail(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return w;
}

// Accepts the desktop too, for calls that read data or walk children.
Window* FindAnyOrFail(HWND hwnd) {
    Window* w = FindAny(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return w;
}

} // namespace wm::detail

using namespace wm::detail;

// ---- Creation and destruction -----------------------------------------------------

HWND CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                     int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                     LPVOID lpParam) {
    // The window enters the table before the hook and the first message, so both can already use
    // its handle. From then on a callback may destroy it, so each is followed by a new Find, and a
    // window that has gone makes the result null.
    WindowClass* cls = FindClass(lpClassName);
    if (!cls) {
        SetLastError(ERROR_CANNOT_FIND_WND_CLASS);
        return nullptr;
    }
    HWND parent = Desktop().hwnd;
    HWND owner = nullptr;
    if (dwStyle & WS_CHILD) {
        Window* p = FindAny(hWndParent);
        if (!p) {
            SetLastError(hWndParent ? ERROR_INVALID_WINDOW_HANDLE : ERROR_TLW_WITH_WSCHILD);
            return nullptr;
        }
        parent = p->hwnd;
    } else if (hWndParent && !IsDesktop(hWndParent)) {
        if (!FindOrFail(hWndParent)) {
            return nullptr;
        }
        // The owner is raised to the top-level window above the one given: passing a button as
        // parent of a popup makes the button's dialog the owner.
        owner = GetAncestor(hWndParent, GA_ROOT);
    }

    // Overlapped means neither child nor popup; there is no bit of its own to test. When X is
    // CW_USEDEFAULT the Y argument is ignored, and likewise the height when the width is.
    const bool overlapped = !(dwStyle & (WS_CHILD | WS_POPUP));
    if (X == CW_USEDEFAULT) {
        X = overlapped ? 100 : 0;
        Y = overlapped ? 100 : 0;
    }
    if (nWidth == CW_USEDEFAULT) {
        nWidth = overlapped ? 640 : 0;
        nHeight = overlapped ? 480 : 0;
    }
    // The caption is added before the insets are worked out, so an overlapped window has room for
    // its title bar even if the caller passed style 0.
    if (overlapped) {
        dwStyle |= WS_CAPTION | WS_CLIPSIBLINGS;
    } else if (dwStyle & WS_POPUP) {
        dwStyle |= WS_CLIPSIBLINGS;
    }
    nWidth = nWidth < 0 ? 0 : nWidth;
    nHeight = nHeight < 0 ? 0 : nHeight;

    auto win = std::make_unique<Window>();
    Window& w = *win;
    w.hwnd = NewHandle();
    w.cls = cls;
    // WS_VISIBLE is held back until the ShowWindow call near the end. With the bit already set,
    // ShowWindow would see no change and send no messages.
    w.style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    w.exStyle = dwExStyle;
    // For a child the menu argument carries the control ID.
    w.id = (dwStyle & WS_CHILD) ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(hMenu)) : 0;
    w.rect = {X, Y, X + nWidth, Y + nHeight};
    w.insets = NonClientInsets(dwStyle, dwExStyle);
    w.parent = parent;
    w.owner = owner;
    w.proc = cls->proc;
    w.instance = hInstance;
    w.extra.assign(static_cast<size_t>(cls->wndExtra), 0);
    const HWND hwnd = w.hwnd;
    // Only the owning pointer moves, not the Window, so the reference w stays valid below.
    T().windows.emplace(reinterpret_cast<uintptr_t>(hwnd), std::move(win));
    ++cls->windows;
    LinkAt(w, (dwStyle & WS_CHILD) ? HWND_BOTTOM : HWND_TOP);

    // One structure serves the hook, WM_NCCREATE and WM_CREATE, so the handlers see what the hook
    // changed.
    CREATESTRUCTA cs{};
    cs.lpCreateParams = lpParam;
    cs.hInstance = hInstance;
    cs.hMenu = hMenu;
    cs.hwndParent = (dwStyle & WS_CHILD) ? parent : owner;
    cs.cy = nHeight;
    cs.cx = nWidth;
    cs.y = Y;
    cs.x = X;
    cs.style = static_cast<LONG>(dwStyle);
    cs.lpszName = lpWindowName;
    cs.lpszClass = lpClassName;
    cs.dwExStyle = dwExStyle;

    CBT_CREATEWNDA cbt{&cs, HWND_TOP};
    // A nonzero answer refuses the window. It has not been sent WM_NCCREATE yet, so it is erased
    // without any destruction messages.
    if (CallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)) != 0) {
        EraseWindow(hwnd);
        return nullptr;
    }
    if (Window* p = Find(hwnd)) {
        // The hook may have changed the place or the styles.
        p->rect = {cs.x, cs.y, cs.x + (cs.cx < 0 ? 0 : cs.cx), cs.y + (cs.cy < 0 ? 0 : cs.cy)};
        // Keeps the hook's choice of WS_VISIBLE for the ShowWindow step, since the stored style
        // goes without that bit.
        dwStyle = static_cast<DWORD>(cs.style);
        p->style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
        p->exStyle = cs.dwExStyle;
        p->insets = NonClientInsets(p->style, p->exStyle);
    } else {
        return nullptr;
    }

    // Zero refuses the window. The error is set after DestroyWindow because handlers run by the
    // destruction may change the last error.
    if (!Send(hwnd, WM_NCCREATE, 0, reinterpret_cast<LPARAM>(&cs))) {
        DestroyWindow(hwnd);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    if (!Find(hwnd)) {
        return nullptr;
    }
    const LRESULT created = Send(hwnd, WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    Window* p = Find(hwnd);
    if (!p) {
        return nullptr;
    }
    // Only -1 refuses here; 0, which refuses in WM_NCCREATE, lets the creation go on.
    if (created == -1) {
        DestroyWindow(hwnd);
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    p->created = true;
    const SIZE client = ClientSize(*p);
    Send(hwnd, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.cx, client.cy));
    if (!(p = Find(hwnd))) {
        return nullptr;
    }
    // Reports the corner of the client area, not of the window: at 100, 100 with insets of 3 on
    // the left and 21 on top it sends 103, 121.
    Send(hwnd, WM_MOVE, 0, MAKELPARAM(p->rect.left + p->insets.left, p->rect.top + p->insets.top));
    if (!Find(hwnd)) {
        return nullptr;
    }
    if (dwStyle & WS_VISIBLE) {
        ShowWindow(hwnd, SW_SHOW);
        if (!Find(hwnd)) {
            return nullptr;
        }
    }
    if ((dwStyle & WS_CHILD) && !(dwExStyle & WS_EX_NOPARENTNOTIFY) && !IsDesktop(parent)) {
        // Read from the table again, since a handler may have changed the ID through GWL_ID.
        const UINT id = Find(hwnd)->id;
        Send(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, id), reinterpret_cast<LPARAM>(hwnd));
        if (!Find(hwnd)) {
            return nullptr;
        }
    }
    return hwnd;
}

// Works in stages: owned windows, notice to the parent, hiding and loss of focus, WM_DESTROY
// downwards, then freeing upwards. A window that vanishes during one of the earlier messages
// counts as destroyed and gives TRUE; a hook's refusal or a destruction already under way gives
// FALSE.
BOOL DestroyWindow(HWND hWnd) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return FALSE;
    }
    if (w->destroying) {
        return FALSE;
    }
    if (CallCbtHooks(HCBT_DESTROYWND, reinterpret_cast<WPARAM>(hWnd), 0) != 0) {
        return FALSE;
    }
    // Set before the first message, so a handler that calls DestroyWindow on the same window is
    // turned away instead of starting a second round.
    w->destroying = true;

    // Owned top-level windows go first.
    if (!(w->style & WS_CHILD)) {
        // The list is a copy and each handle is looked up again, because one nested call may
        // remove several entries. The recursion also takes the windows owned by owned windows.
        for (HWND t : wm::TopLevelWindows()) {
            Window* o = Find(t);
            if (o && o->owner == hWnd && !o->destroying) {
                DestroyWindow(t);
            }
        }
    }
    if (!(w = Find(hWnd))) {
        return TRUE;
    }
    if ((w->style & WS_CHILD) && !(w->exStyle & WS_EX_NOPARENTNOTIFY) && !IsDesktop(w->parent)) {
        Send(w->parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, w->id), reinterpret_cast<LPARAM>(hWnd));
        if (!(w = Find(hWnd))) {
            return TRUE;
        }
    }
    // The bit is cleared directly rather than through ShowWindow, so this step sends no
    // WM_SHOWWINDOW.
    w->style &= ~static_cast<DWORD>(WS_VISIBLE);
    MoveFocusAwayFrom(hWnd);
    ForgetWindowState(hWnd);

    SendDestroyMessages(hWnd);
    FreeTree(hWnd);
    return TRUE;
}

BOOL IsWindow(HWND hWnd) {
    return Find(hWnd) != nullptr || IsDesktop(hWnd);
}

// Calls the given procedure without consulting the window's current one, which is how a
// subclassing procedure reaches the procedure it replaced.
LRESULT CallWindowProcA(WNDPROC lpPrevWndFunc, HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    if (!lpPrevWndFunc) {
        return 0;
    }
    return lpPrevWndFunc(hWnd, Msg, wParam, lParam);
}

// ---- Window data ------------------------------------------------------------------

LONG_PTR GetWindowLongPtrA(HWND hWnd, int nIndex) {
    Window* w = FindAnyOrFail(hWnd);
    if (!w) {
        return 0;
    }
    switch (nIndex) {
    case GWL_STYLE:
        // The cast through LONG extends the sign: a style with WS_POPUP (0x80000000) comes back
        // negative even where LONG_PTR has 64 bits.
        return static_cast<LONG_PTR>(static_cast<LONG>(w->style));
    case GWL_EXSTYLE:
        return static_cast<LONG_PTR>(static_cast<LONG>(w->exStyle));
    case GWL_ID:
        return static_cast<LONG_PTR>(static_cast<LONG>(w->id));
    case GWLP_USERDATA:
        return w->userData;
    case GWLP_WNDPROC:
        return reinterpret_cast<LONG_PTR>(w->proc);
    case GWLP_HINSTANCE:
        return reinterpret_cast<LONG_PTR>(w->instance);
    case GWLP_HWNDPARENT:
        return reinterpret_cast<LONG_PTR>((w->style & WS_CHILD) ? w->parent : w->owner);
    // The named indexes are negative; an offset into the extra bytes ends up here.
    default: {
        LONG_PTR v = 0;
        if (ReadExtraBytes(w->extra, nIndex, &v)) {
            return v;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    }
}

// Returns the previous value. A 0 may be a real old value or a failure; a bad handle or index also
// sets the last error, which success does not clear.
LONG_PTR SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR v) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return 0;
    }
    switch (nIndex) {
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        STYLESTRUCT ss{nIndex == GWL_STYLE ? w->style : w->exStyle, static_cast<DWORD>(v)};
        // Saved apart because the handler receives ss and may write to it. For the same reason the
        // new style is taken from ss.styleNew after the message, not from v.
        const DWORD old = ss.styleOld;
        Send(hWnd, WM_STYLECHANGING, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&ss));
        if (!(w = Find(hWnd))) {
            return 0;
        }
        (nIndex == GWL_STYLE ? w->style : w->exStyle) = ss.styleNew;
        Send(hWnd, WM_STYLECHANGED, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&ss));
        return static_cast<LONG_PTR>(static_cast<LONG>(old));
    }
    case GWL_ID: {
        const LONG_PTR old = static_cast<LONG_PTR>(static_cast<LONG>(w->id));
        w->id = static_cast<UINT>(v);
        return old;
    }
    case GWLP_USERDATA: {
        const LONG_PTR old = w->userData;
        w->userData = v;
        return old;
    }
    case GWLP_WNDPROC: {
        const LONG_PTR old = reinterpret_cast<LONG_PTR>(w->proc);
        w->proc = reinterpret_cast<WNDPROC>(v);
        return old;
    }
    case GWLP_HINSTANCE: {
        const LONG_PTR old = reinterpret_cast<LONG_PTR>(w->instance);
        w->instance = reinterpret_cast<HINSTANCE>(v);
        return old;
    }
    case GWLP_HWNDPARENT: {
        // For a child this index moves the window to another parent. For other windows it changes
        // only the owner, and a value that names no window in the table clears it.
        if (w->style & WS_CHILD) {
            return reinterpret_cast<LONG_PTR>(SetParent(hWnd, reinterpret_cast<HWND>(v)));
        }
        const LONG_PTR old = reinterpret_cast<LONG_PTR>(w->owner);
        HWND o = reinterpret_cast<HWND>(v);
        w->owner = (o && Find(o)) ? GetAncestor(o, GA_ROOT) : nullptr;
        return old;
    }
    default: {
        LONG_PTR old = 0;
        if (ExchangeExtraBytes(w->extra, nIndex, v, &old)) {
            return old;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    }
}

// Offsets from 0 are read into a LONG instead of going through the pointer-sized call, so that a
// 4-byte field is not read together with its neighbour. Negative indexes share the code of
// GetWindowLongPtrA.
LONG GetWindowLongA(HWND hWnd, int nIndex) {
    if (nIndex >= 0) {
        Window* w = FindAnyOrFail(hWnd);
        if (!w) {
            return 0;
        }
        LONG v = 0;
        if (!ReadExtraBytes(w->extra, nIndex, &v)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return v;
    }
    return static_cast<LONG>(GetWindowLongPtrA(hWnd, nIndex));
}

// Splits the indexes as GetWindowLongA does; at offsets from 0 the value and the old value are
// both LONG, so a field stored right after it is kept out of the exchange.
LONG SetWindowLongA(HWND hWnd, int nIndex, LONG dwNewLong) {
    if (nIndex >= 0) {
        Window* w = FindOrFail(hWnd);
        if (!w) {
            return 0;
        }
        LONG old = 0;
        if (!ExchangeExtraBytes(w->extra, nIndex, dwNewLong, &old)) {
            SetLastError(ERROR_INVALID_INDEX);
            return 0;
        }
        return old;
    }
    if (nIndex == GWL_STYLE || nIndex == GWL_EXSTYLE) {
        // Styles are 32-bit values; keep them unsigned through the pointer-sized path.
        return static_cast<LONG>(
            SetWindowLongPtrA(hWnd, nIndex, static_cast<LONG_PTR>(static_cast<DWORD>(dwNewLong))));
    }
    return static_cast<LONG>(SetWindowLongPtrA(hWnd, nIndex, dwNewLong));
}

BOOL SetWindowTextA(HWND hWnd, LPCSTR lpString) {
    if (!FindOrFail(hWnd)) {
        return FALSE;
    }
    return Send(hWnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpString)) ? TRUE : FALSE;
}

int GetWindowTextA(HWND hWnd, LPSTR lpString, int nMaxCount) {
    if (!lpString || nMaxCount <= 0) {
        return 0;
    }
    // Terminated before the handle is checked, so a bad handle or a procedure that writes nothing
    // leaves an empty string.
    lpString[0] = '\0';
    if (!FindAnyOrFail(hWnd)) {
        return 0;
    }
    return static_cast<int>(
        Send(hWnd, WM_GETTEXT, static_cast<WPARAM>(nMaxCount), reinterpret_cast<LPARAM>(lpString)));
}

int GetWindowTextLengthA(HWND hWnd) {
    if (!FindAnyOrFail(hWnd)) {
        return 0;
    }
    return static_cast<int>(Send(hWnd, WM_GETTEXTLENGTH, 0, 0));
}

namespace wm::detail {
// Used by the default procedure for WM_GETTEXT.
int CopyWindowText(const std::string& text, LPSTR buf, int max) {
    // This test gives CopyOut the positive max it relies on.
    if (!buf || max <= 0) {
        return 0;
    }
    int n = 0;
    CopyOut(text, buf, max, &n);
    return n;
}
} // namespace wm::detail

// ---- Properties -------------------------------------------------------------------

BOOL SetPropA(HWND hWnd, LPCSTR lpString, HANDLE hData) {
    // Names are turned into keys and compared ignoring case, the same way FindWindowExA treats
    // class names. Setting a name that exists replaces its value, so a name occurs once in the
    // list.
    Window* w = Find(hWnd);
    if (!w || !lpString) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string key = ClassKey(lpString);
    for (auto& p : w->props) {
        if (EqualNoCase(p.first, key.c_str())) {
            p.second = hData;
            return TRUE;
        }
    }
    w->props.emplace_back(key, hData);
    return TRUE;
}

// Null means either no such property or a stored null; the last error is not set here.
HANDLE GetPropA(HWND hWnd, LPCSTR lpString) {
    Window* w = Find(hWnd);
    if (!w || !lpString) {
        return nullptr;
    }
    const std::string key = ClassKey(lpString);
    for (auto& p : w->props) {
        if (EqualNoCase(p.first, key.c_str())) {
            return p.second;
        }
    }
    return nullptr;
}

// Hands the value back and only forgets the entry; whatever the handle refers to is left to the
// caller.
HANDLE RemovePropA(HWND hWnd, LPCSTR lpString) {
    Window* w = Find(hWnd);
    if (!w || !lpString) {
        return nullptr;
    }
    const std::string key = ClassKey(lpString);
    for (auto it = w->props.begin(); it != w->props.end(); ++it) {
        if (EqualNoCase(it->first, key.c_str())) {
            HANDLE h = it->second;
            w->props.erase(it);
            return h;
        }
    }
    return nullptr;
}

// ---- Relations --------------------------------------------------------------------

HWND GetDesktopWindow() {
    return Desktop().hwnd;
}

// An overlapped window gives null even if it has an owner; GetWindow with GW_OWNER does return
// that owner.
HWND GetParent(HWND hWnd) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return nullptr;
    }
    if (w->style & WS_CHILD) {
        return IsDesktop(w->parent) ? nullptr : w->parent;
    }
    if (w->style & WS_POPUP) {
        return w->owner;
    }
    return nullptr;
}

// Parent links lead up to the window just below the desktop, owner links from there on. For a
// button in a dialog owned by a frame, GA_PARENT and GA_ROOT give the dialog and GA_ROOTOWNER the
// frame. GA_PARENT of a top-level window gives the desktop.
HWND GetAncestor(HWND hwnd, UINT gaFlags) {
    Window* w = Find(hwnd);
    if (!w) {
        return nullptr;
    }
    switch (gaFlags) {
    case GA_PARENT:
        return w->parent;
    case GA_ROOT:
    case GA_ROOTOWNER: {
        while (!IsDesktop(w->parent)) {
            Window* p = Find(w->parent);
            if (!p) {
                break;
            }
            w = p;
        }
        if (gaFlags == GA_ROOTOWNER) {
            while (w->owner) {
                Window* o = Find(w->owner);
                if (!o) {
                    break;
                }
                w = o;
            }
        }
        return w->hwnd;
    }
    default:
        return nullptr;
    }
}

HWND SetParent(HWND hWndChild, HWND hWndNewParent) {
    Window* w = Find(hWndChild);
    Window* np = hWndNewParent ? FindAny(hWndNewParent) : &Desktop();
    if (!w || !np) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    // Moving a window under itself or its own descendant would close a loop of parent links, and
    // the climb in GetAncestor would not end.
    if (np->hwnd == hWndChild || IsAncestor(hWndChild, np->hwnd)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const HWND old = w->parent;
    // Unlink has to run while w->parent still names the old parent, and LinkAt after it names the
    // new one. The style and rectangle are not adjusted here, so a caller that needs WS_CHILD
    // changed must do it.
    Unlink(*w);
    w->parent = np->hwnd;
    NoteWindowTreeChanged();
    if (IsDesktop(np->hwnd)) {
        w->owner = nullptr;
    }
    LinkAt(*w, HWND_TOP);
    return old;
}

HWND GetWindow(HWND hWnd, UINT uCmd) {
    Window* w = FindAnyOrFail(hWnd);
    if (!w) {
        return nullptr;
    }
    if (uCmd == GW_CHILD) {
        return w->children.empty() ? nullptr : w->children.front();
    }
    if (uCmd == GW_OWNER) {
        return w->owner;
    }
    if (uCmd == GW_ENABLEDPOPUP) {
        return nullptr;
    }
    Window* p = FindAny(w->parent);
    if (!p) {
        return nullptr;
    }
    const auto& sib = p->children;
    // If the window is not in the list, i ends at sib.size() and both neighbour cases give null.
    size_t i = 0;
    while (i < sib.size() && sib[i] != hWnd) {
        ++i;
    }
    switch (uCmd) {
    case GW_HWNDFIRST:
        return sib.empty() ? nullptr : sib.front();
    case GW_HWNDLAST:
        return sib.empty() ? nullptr : sib.back();
    case GW_HWNDNEXT:
        return i + 1 < sib.size() ? sib[i + 1] : nullptr;
    case GW_HWNDPREV:
        return (i > 0 && i < sib.size()) ? sib[i - 1] : nullptr;
    default:
        return nullptr;
    }
}

HWND GetTopWindow(HWND hWnd) {
    return GetWindow(hWnd ? hWnd : Desktop().hwnd, GW_CHILD);
}

// Climbs only through windows with WS_CHILD, so a popup is not a child of its owner. A window is
// not its own child, and the desktop as parent gives FALSE.
BOOL IsChild(HWND hWndParent, HWND hWnd) {
    if (!Find(hWndParent) || !Find(hWnd)) {
        return FALSE;
    }
    const Window* w = Find(hWnd);
    while (w && (w->style & WS_CHILD)) {
        if (w->parent == hWndParent) {
            return TRUE;
        }
        w = Find(w->parent);
    }
    return FALSE;
}

// Searches direct children only, not deeper ones. IDs compare as unsigned, so -1 finds a control
// created with -1.
HWND GetDlgItem(HWND hDlg, int nIDDlgItem) {
    Window* w = FindAnyOrFail(hDlg);
    if (!w) {
        return nullptr;
    }
    for (HWND c : w->children) {
        Window* cw = Find(c);
        if (cw && cw->id == static_cast<UINT>(nIDDlgItem)) {
            return c;
        }
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

int GetDlgCtrlID(HWND hWnd) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return 0;
    }
    return static_cast<int>(w->id);
}

// The search starts just after hWndChildAfter, so passing each result back in steps through all
// matches. If that window is not in the list the result is null, not a search from the top. Titles
// are compared with the stored text, without sending WM_GETTEXT.
HWND FindWindowExA(HWND hWndParent, HWND hWndChildAfter, LPCSTR lpszClass, LPCSTR lpszWindow) {
    Window* p = hWndParent ? FindAny(hWndParent) : &Desktop();
    if (!p) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return nullptr;
    }
    const std::vector<HWND> sib = p->children;
    size_t i = 0;
    if (hWndChildAfter) {
        while (i < sib.size() && sib[i] != hWndChildAfter) {
            ++i;
        }
        if (i == sib.size()) {
            return nullptr;
        }
        ++i;
    }
    std::string key;
    if (lpszClass) {
        key = ClassKey(lpszClass);
    }
    for (; i < sib.size(); ++i) {
        Window* w = Find(sib[i]);
        if (!w || w->destroying) {
            continue;
        }
        if (lpszClass && !(w->cls && EqualNoCase(w->cls->name, key.c_str()))) {
            continue;
        }
        if (lpszWindow && w->text != lpszWindow) {
            continue;
        }
        return w->hwnd;
    }
    return nullptr;
}

HWND FindWindowA(LPCSTR lpClassName, LPCSTR lpWindowName) {
    return FindWindowExA(nullptr, nullptr, lpClassName, lpWindowName);
}

BOOL EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (!lpEnumFunc) {
        return FALSE;
    }
    // Walks a snapshot: windows the callback creates are not visited, and those it destroys are
    // skipped.
    for (HWND h : wm::TopLevelWindows()) {
        if (Find(h) && !lpEnumFunc(h, lParam)) {
            return FALSE;
        }
    }
    return TRUE;
}

namespace {
// A false result means the callback asked to stop, and it is passed up through all levels to end
// the whole walk. A parent that is gone gives true, so a callback may destroy the window it is
// given and the walk goes on with the next sibling.
bool EnumChildren(HWND parent, WNDENUMPROC fn, LPARAM lParam) {
    Window* p = FindAny(parent);
    if (!p) {
        return true;
    }
    const std::vector<HWND> kids = p->children;
    for (HWND c : kids) {
        if (!Find(c)) {
            continue;
        }
        if (!fn(c, lParam)) {
            return false;
        }
        if (!EnumChildren(c, fn, lParam)) {
            return false;
        }
    }
    return true;
}
} // namespace

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (!lpEnumFunc) {
        return FALSE;
    }
    return EnumChildren(hWndParent ? hWndParent : Desktop().hwnd, lpEnumFunc, lParam) ? TRUE : FALSE;
}

// ---- Inspection -------------------------------------------------------------------

namespace wm {

PaintState GetPaintState(HWND hWnd) {
    Window* w = Find(hWnd);
    return w ? w->paint : PaintState{};
}

// The pointer is stored without ownership; freeing the window does not free the object.
void SetWindowObject(HWND hWnd, void* pObject) {
    if (Window* w = Find(hWnd)) {
        w->object = pObject;
    }
}

void* GetWindowObject(HWND hWnd) {
    Window* w = Find(hWnd);
    return w ? w->object : nullptr;
}

// Returned by value, so callers can create or destroy windows while they go through the list.
std::vector<HWND> TopLevelWindows() {
    return Desktop().children;
}

std::vector<HWND> ChildWindows(HWND hWnd) {
    Window* w = FindAny(hWnd);
    return w ? w->children : std::vector<HWND>{};
}

std::string ClassNameOf(HWND hWnd) {
    Window* w = Find(hWnd);
    return (w && w->cls) ? w->cls->name : std::string();
}

std::string StoredTextOf(HWND hWnd) {
    Window* w = Find(hWnd);
    return w ? w->text : std::string();
}

size_t WindowCount() {
    return T().windows.size();
}

// Cookies count up from 1, so 0 is not handed out and an old cookie does not match a later
// observer.
int AddDestroyObserver(DestroyObserver fn, void* context) {
    const int cookie = T().nextWatcherCookie++;
    T().destroyWatchers.push_back({cookie, fn, context});
    return cookie;
}

// An unknown or already removed cookie changes nothing.
void RemoveDestroyObserver(int cookie) {
    auto& v = T().destroyWatchers;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->cookie == cookie) {
            v.erase(it);
            return;
        }
    }
}

} // namespace wm
