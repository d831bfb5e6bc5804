// The window table: classes, creation and destruction, window data, text,
// properties, relations, hooks and the inspection calls.
#include "win/window.h"

#include "win/errors.h"
#include "win/messages.h"
#include "win/window_table.h"

#include <cstdio>
#include <cstring>
#include <unordered_map>

namespace wm::detail {
namespace {

struct Hook {
    HHOOK handle;
    int type;
    HOOKPROC proc;
};

struct DestroyWatcher {
    int cookie;
    DestroyObserver fn;
    void* context;
};

struct Tables {
    std::unordered_map<uintptr_t, std::unique_ptr<Window>> windows;
    std::vector<std::unique_ptr<WindowClass>> classes;
    std::vector<Hook> hooks; // newest first
    std::vector<DestroyWatcher> destroyWatchers;
    uintptr_t nextHandle = 0x00010010;
    uintptr_t nextHook = 0x00A00000;
    ATOM nextAtom = 0xC000;
    int nextWatcherCookie = 1;
    std::unique_ptr<Window> desktop;
    // The windows found last, by the low bits of their handles: every message looks
    // its window up (post, dispatch, send), mostly the same few windows. Only found
    // windows enter; a window leaves when it is erased.
    struct Recent {
        uintptr_t handle = 0;
        Window* window = nullptr;
    };
    Recent recent[16];
};

HWND g_desktopHandle = nullptr; // set once the desktop exists; read on every look-up

Tables& T() {
    static Tables* t = new Tables; // lives as long as the process
    return *t;
}

bool EqualNoCase(const std::string& a, const char* b) {
    const size_t n = std::strlen(b);
    if (a.size() != n) {
        return false;
    }
    for (size_t i = 0; i < n; ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x >= 'A' && x <= 'Z') {
            x = static_cast<unsigned char>(x + 32);
        }
        if (y >= 'A' && y <= 'Z') {
            y = static_cast<unsigned char>(y + 32);
        }
        if (x != y) {
            return false;
        }
    }
    return true;
}

// "#NNNNN" names carry their atom; MAKEINTATOM(n) names the class "#n".
std::string ClassKey(LPCSTR name) {
    if (IS_INTRESOURCE(name)) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "#%u", static_cast<unsigned>(reinterpret_cast<ULONG_PTR>(name)));
        return buf;
    }
    return name;
}

WindowClass* FindClass(LPCSTR name) {
    if (!name) {
        return nullptr;
    }
    const std::string key = ClassKey(name);
    for (auto& c : T().classes) {
        if (EqualNoCase(c->name, key.c_str())) {
            return c.get();
        }
    }
    return nullptr;
}

ATOM AtomForName(const std::string& key) {
    if (key.size() > 1 && key[0] == '#') {
        unsigned long v = 0;
        bool digits = true;
        for (size_t i = 1; i < key.size(); ++i) {
            if (key[i] < '0' || key[i] > '9') {
                digits = false;
                break;
            }
            v = v * 10 + static_cast<unsigned long>(key[i] - '0');
            if (v > 0xFFFF) {
                digits = false;
                break;
            }
        }
        if (digits && v != 0) {
            return static_cast<ATOM>(v);
        }
    }
    return T().nextAtom++;
}

HWND NewHandle() {
    const uintptr_t v = T().nextHandle;
    T().nextHandle += 4;
    return reinterpret_cast<HWND>(v);
}

void CopyOut(const std::string& s, LPSTR buf, int max, int* copied) {
    // At most max - 1 bytes, never the first half of a double-byte character.
    size_t n = s.size();
    if (n > static_cast<size_t>(max - 1)) {
        n = static_cast<size_t>(max - 1);
        size_t i = 0;
        while (i < n) {
            const unsigned char c = static_cast<unsigned char>(s[i]);
            if (c >= 0x81 && c <= 0xFE && i + 1 < s.size()) {
                const unsigned char t = static_cast<unsigned char>(s[i + 1]);
                if (t >= 0x40 && t <= 0xFE && t != 0x7F) {
                    if (i + 2 > n) {
                        break;
                    }
                    i += 2;
                    continue;
                }
            }
            ++i;
        }
        n = i;
    }
    std::memcpy(buf, s.data(), n);
    buf[n] = '\0';
    *copied = static_cast<int>(n);
}

void FreeTree(HWND hwnd);

// The extra bytes of a class or a window, read or written as one value at a
// byte offset. False (nothing read or written) when the value does not fit.
template <class T> bool ReadExtraBytes(const std::vector<uint8_t>& bytes, int index, T* value) {
    if (index < 0 || static_cast<size_t>(index) + sizeof(T) > bytes.size()) {
        return false;
    }
    std::memcpy(value, bytes.data() + index, sizeof(T));
    return true;
}

// Stores the value and gives the one it replaces in *old.
template <class T> bool ExchangeExtraBytes(std::vector<uint8_t>& bytes, int index, T value, T* old) {
    if (!ReadExtraBytes(bytes, index, old)) {
        return false;
    }
    std::memcpy(bytes.data() + index, &value, sizeof(T));
    return true;
}

void EraseWindow(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    Unlink(*w);
    if (w->cls) {
        --w->cls->windows;
    }
    Tables& t = T();
    const uintptr_t key = reinterpret_cast<uintptr_t>(hwnd);
    for (Tables::Recent& r : t.recent) {
        if (r.handle == key) {
            r = Tables::Recent();
        }
    }
    t.windows.erase(key);
}

void NotifyDestroyed(HWND hwnd) {
    const std::vector<DestroyWatcher> watchers = T().destroyWatchers;
    for (const auto& d : watchers) {
        d.fn(hwnd, d.context);
    }
}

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
    if (Find(hwnd)) {
        NotifyDestroyed(hwnd);
        DropQueuedMessagesFor(hwnd);
        KillTimersOf(hwnd);
        EraseWindow(hwnd);
    }
}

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

Window* Find(HWND hwnd) {
    if (!hwnd) {
        return nullptr;
    }
    Tables& t = T();
    const uintptr_t key = reinterpret_cast<uintptr_t>(hwnd);
    Tables::Recent& r = t.recent[(key >> 2) & 15];
    if (r.handle == key) {
        return r.window;
    }
    auto it = t.windows.find(key);
    if (it == t.windows.end()) {
        return nullptr;
    }
    r.handle = key;
    r.window = it->second.get();
    return r.window;
}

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

bool IsDesktop(HWND hwnd) {
    // No handle can be the desktop's before the desktop exists.
    return hwnd && hwnd == g_desktopHandle;
}

Window* FindAny(HWND hwnd) {
    if (IsDesktop(hwnd)) {
        return &Desktop();
    }
    return Find(hwnd);
}

Window* FindOrFail(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return w;
}

Window* FindAnyOrFail(HWND hwnd) {
    Window* w = FindAny(hwnd);
    if (!w) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    }
    return w;
}

bool IsAncestor(HWND ancestor, HWND hwnd) {
    const Window* w = Find(hwnd);
    while (w) {
        if (w->parent == ancestor) {
            return true;
        }
        if (IsDesktop(w->parent)) {
            return false;
        }
        w = Find(w->parent);
    }
    return false;
}

LRESULT CallCbtHooks(int code, WPARAM wParam, LPARAM lParam) {
    for (const Hook& h : T().hooks) {
        if (h.type == WH_CBT) {
            return h.proc(code, wParam, lParam);
        }
    }
    return 0;
}

} // namespace wm::detail

using namespace wm::detail;

// ---- Classes --------------------------------------------------------------------

ATOM RegisterClassExA(const WNDCLASSEXA* wc) {
    if (!wc || !wc->lpszClassName || !wc->lpfnWndProc || wc->cbWndExtra < 0 || wc->cbClsExtra < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (FindClass(wc->lpszClassName)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    auto c = std::make_unique<WindowClass>();
    c->name = ClassKey(wc->lpszClassName);
    c->atom = AtomForName(c->name);
    c->style = wc->style;
    c->proc = wc->lpfnWndProc;
    c->clsExtra = wc->cbClsExtra;
    c->wndExtra = wc->cbWndExtra;
    c->instance = wc->hInstance;
    c->icon = wc->hIcon;
    c->iconSmall = wc->hIconSm;
    c->cursor = wc->hCursor;
    c->background = wc->hbrBackground;
    c->classExtra.assign(static_cast<size_t>(wc->cbClsExtra), 0);
    const ATOM atom = c->atom;
    T().classes.push_back(std::move(c));
    return atom;
}

ATOM RegisterClassA(const WNDCLASSA* wc) {
    if (!wc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    WNDCLASSEXA ex{};
    ex.cbSize = sizeof ex;
    ex.style = wc->style;
    ex.lpfnWndProc = wc->lpfnWndProc;
    ex.cbClsExtra = wc->cbClsExtra;
    ex.cbWndExtra = wc->cbWndExtra;
    ex.hInstance = wc->hInstance;
    ex.hIcon = wc->hIcon;
    ex.hCursor = wc->hCursor;
    ex.hbrBackground = wc->hbrBackground;
    ex.lpszMenuName = wc->lpszMenuName;
    ex.lpszClassName = wc->lpszClassName;
    return RegisterClassExA(&ex);
}

BOOL UnregisterClassA(LPCSTR lpClassName, HINSTANCE) {
    WindowClass* c = FindClass(lpClassName);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    if (c->windows > 0) {
        SetLastError(ERROR_CLASS_HAS_WINDOWS);
        return FALSE;
    }
    auto& v = T().classes;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->get() == c) {
            v.erase(it);
            break;
        }
    }
    return TRUE;
}

BOOL GetClassInfoExA(HINSTANCE, LPCSTR lpClassName, LPWNDCLASSEXA wc) {
    WindowClass* c = FindClass(lpClassName);
    if (!c || !wc) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    wc->cbSize = sizeof *wc;
    wc->style = c->style;
    wc->lpfnWndProc = c->proc;
    wc->cbClsExtra = c->clsExtra;
    wc->cbWndExtra = c->wndExtra;
    wc->hInstance = c->instance;
    wc->hIcon = c->icon;
    wc->hCursor = c->cursor;
    wc->hbrBackground = c->background;
    wc->lpszMenuName = nullptr;
    wc->lpszClassName = c->name.c_str();
    wc->hIconSm = c->iconSmall;
    return c->atom;
}

BOOL GetClassInfoA(HINSTANCE hInstance, LPCSTR lpClassName, LPWNDCLASSA wc) {
    WNDCLASSEXA ex{};
    const BOOL ok = GetClassInfoExA(hInstance, lpClassName, &ex);
    if (!ok || !wc) {
        return FALSE;
    }
    wc->style = ex.style;
    wc->lpfnWndProc = ex.lpfnWndProc;
    wc->cbClsExtra = ex.cbClsExtra;
    wc->cbWndExtra = ex.cbWndExtra;
    wc->hInstance = ex.hInstance;
    wc->hIcon = ex.hIcon;
    wc->hCursor = ex.hCursor;
    wc->hbrBackground = ex.hbrBackground;
    wc->lpszMenuName = nullptr;
    wc->lpszClassName = ex.lpszClassName;
    return ok;
}

int GetClassNameA(HWND hWnd, LPSTR lpClassName, int nMaxCount) {
    Window* w = FindAny(hWnd);
    if (!w || !lpClassName || nMaxCount <= 0) {
        SetLastError(w ? ERROR_INVALID_PARAMETER : ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    int n = 0;
    CopyOut(w->cls ? w->cls->name : std::string("#32769"), lpClassName, nMaxCount, &n);
    return n;
}

ULONG_PTR GetClassLongPtrA(HWND hWnd, int nIndex) {
    Window* w = Find(hWnd);
    if (!w || !w->cls) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    const WindowClass& c = *w->cls;
    switch (nIndex) {
    case GCLP_WNDPROC:
        return reinterpret_cast<ULONG_PTR>(c.proc);
    case GCLP_HBRBACKGROUND:
        return reinterpret_cast<ULONG_PTR>(c.background);
    case GCLP_HCURSOR:
        return reinterpret_cast<ULONG_PTR>(c.cursor);
    case GCLP_HICON:
        return reinterpret_cast<ULONG_PTR>(c.icon);
    case GCLP_HICONSM:
        return reinterpret_cast<ULONG_PTR>(c.iconSmall);
    case GCLP_HMODULE:
        return reinterpret_cast<ULONG_PTR>(c.instance);
    case GCL_STYLE:
        return c.style;
    case GCL_CBWNDEXTRA:
        return static_cast<ULONG_PTR>(c.wndExtra);
    case GCL_CBCLSEXTRA:
        return static_cast<ULONG_PTR>(c.clsExtra);
    case GCW_ATOM:
        return c.atom;
    default: {
        ULONG_PTR v = 0;
        if (ReadExtraBytes(c.classExtra, nIndex, &v)) {
            return v;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    }
}

ULONG_PTR SetClassLongPtrA(HWND hWnd, int nIndex, LONG_PTR v) {
    Window* w = Find(hWnd);
    if (!w || !w->cls) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return 0;
    }
    WindowClass& c = *w->cls;
    const ULONG_PTR old = GetClassLongPtrA(hWnd, nIndex);
    switch (nIndex) {
    case GCLP_WNDPROC:
        c.proc = reinterpret_cast<WNDPROC>(v);
        break;
    case GCLP_HBRBACKGROUND:
        c.background = reinterpret_cast<HBRUSH>(v);
        break;
    case GCLP_HCURSOR:
        c.cursor = reinterpret_cast<HCURSOR>(v);
        break;
    case GCLP_HICON:
        c.icon = reinterpret_cast<HICON>(v);
        break;
    case GCLP_HICONSM:
        c.iconSmall = reinterpret_cast<HICON>(v);
        break;
    case GCL_STYLE:
        c.style = static_cast<UINT>(v);
        break;
    default: {
        ULONG_PTR replaced = 0;
        if (ExchangeExtraBytes(c.classExtra, nIndex, static_cast<ULONG_PTR>(v), &replaced)) {
            break;
        }
        SetLastError(ERROR_INVALID_INDEX);
        return 0;
    }
    }
    return old;
}

// ---- Creation and destruction -----------------------------------------------------

HWND CreateWindowExA(DWORD dwExStyle, LPCSTR lpClassName, LPCSTR lpWindowName, DWORD dwStyle, int X, int Y,
                     int nWidth, int nHeight, HWND hWndParent, HMENU hMenu, HINSTANCE hInstance,
                     LPVOID lpParam) {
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
        owner = GetAncestor(hWndParent, GA_ROOT);
    }

    const bool overlapped = !(dwStyle & (WS_CHILD | WS_POPUP));
    if (X == CW_USEDEFAULT) {
        X = overlapped ? 100 : 0;
        Y = overlapped ? 100 : 0;
    }
    if (nWidth == CW_USEDEFAULT) {
        nWidth = overlapped ? 640 : 0;
        nHeight = overlapped ? 480 : 0;
    }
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
    w.style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
    w.exStyle = dwExStyle;
    w.id = (dwStyle & WS_CHILD) ? static_cast<UINT>(reinterpret_cast<UINT_PTR>(hMenu)) : 0;
    w.rect = {X, Y, X + nWidth, Y + nHeight};
    w.insets = NonClientInsets(dwStyle, dwExStyle);
    w.parent = parent;
    w.owner = owner;
    w.proc = cls->proc;
    w.instance = hInstance;
    w.extra.assign(static_cast<size_t>(cls->wndExtra), 0);
    const HWND hwnd = w.hwnd;
    T().windows.emplace(reinterpret_cast<uintptr_t>(hwnd), std::move(win));
    ++cls->windows;
    LinkAt(w, (dwStyle & WS_CHILD) ? HWND_BOTTOM : HWND_TOP);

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
    if (CallCbtHooks(HCBT_CREATEWND, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)) != 0) {
        EraseWindow(hwnd);
        return nullptr;
    }
    if (Window* p = Find(hwnd)) {
        // The hook may have changed the place or the styles.
        p->rect = {cs.x, cs.y, cs.x + (cs.cx < 0 ? 0 : cs.cx), cs.y + (cs.cy < 0 ? 0 : cs.cy)};
        dwStyle = static_cast<DWORD>(cs.style);
        p->style = dwStyle & ~static_cast<DWORD>(WS_VISIBLE);
        p->exStyle = cs.dwExStyle;
        p->insets = NonClientInsets(p->style, p->exStyle);
    } else {
        return nullptr;
    }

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
        const UINT id = Find(hwnd)->id;
        Send(parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, id), reinterpret_cast<LPARAM>(hwnd));
        if (!Find(hwnd)) {
            return nullptr;
        }
    }
    return hwnd;
}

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
    w->destroying = true;

    // Owned top-level windows go first.
    if (!(w->style & WS_CHILD)) {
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

LONG_PTR SetWindowLongPtrA(HWND hWnd, int nIndex, LONG_PTR v) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return 0;
    }
    switch (nIndex) {
    case GWL_STYLE:
    case GWL_EXSTYLE: {
        STYLESTRUCT ss{nIndex == GWL_STYLE ? w->style : w->exStyle, static_cast<DWORD>(v)};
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
    if (np->hwnd == hWndChild || IsAncestor(hWndChild, np->hwnd)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const HWND old = w->parent;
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
    for (HWND h : wm::TopLevelWindows()) {
        if (Find(h) && !lpEnumFunc(h, lParam)) {
            return FALSE;
        }
    }
    return TRUE;
}

namespace {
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

// ---- Hooks ------------------------------------------------------------------------

HHOOK SetWindowsHookExA(int idHook, HOOKPROC lpfn, HINSTANCE, DWORD) {
    if (!lpfn || idHook != WH_CBT) {
        SetLastError(ERROR_INVALID_HOOK_FILTER);
        return nullptr;
    }
    const HHOOK h = reinterpret_cast<HHOOK>(T().nextHook);
    T().nextHook += 4;
    T().hooks.insert(T().hooks.begin(), Hook{h, idHook, lpfn});
    return h;
}

BOOL UnhookWindowsHookEx(HHOOK hhk) {
    auto& v = T().hooks;
    for (auto it = v.begin(); it != v.end(); ++it) {
        if (it->handle == hhk) {
            v.erase(it);
            return TRUE;
        }
    }
    SetLastError(ERROR_INVALID_HOOK_HANDLE);
    return FALSE;
}

LRESULT CallNextHookEx(HHOOK hhk, int nCode, WPARAM wParam, LPARAM lParam) {
    const std::vector<Hook> hooks = T().hooks;
    size_t i = 0;
    while (i < hooks.size() && hooks[i].handle != hhk) {
        ++i;
    }
    if (i == hooks.size()) {
        return 0;
    }
    const int type = hooks[i].type;
    for (++i; i < hooks.size(); ++i) {
        if (hooks[i].type == type) {
            return hooks[i].proc(nCode, wParam, lParam);
        }
    }
    return 0;
}

// ---- Inspection -------------------------------------------------------------------

namespace wm {

PaintState GetPaintState(HWND hWnd) {
    Window* w = Find(hWnd);
    return w ? w->paint : PaintState{};
}

void SetWindowObject(HWND hWnd, void* pObject) {
    if (Window* w = Find(hWnd)) {
        w->object = pObject;
    }
}

void* GetWindowObject(HWND hWnd) {
    Window* w = Find(hWnd);
    return w ? w->object : nullptr;
}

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

int AddDestroyObserver(DestroyObserver fn, void* context) {
    const int cookie = T().nextWatcherCookie++;
    T().destroyWatchers.push_back({cookie, fn, context});
    return cookie;
}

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
