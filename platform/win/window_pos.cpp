// Window geometry, Z order, visibility, enabling, focus, activation, capture,
// invalidation and the fixed system metrics.
#include "win/errors.h"
#include "win/messages.h"
#include "win/unsupported.h"
#include "win/window.h"
#include "win/window_table.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace wm::detail {
namespace {

struct FocusState {
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND foreground = nullptr;
    HWND capture = nullptr;
};

FocusState& F() {
    static FocusState* f = new FocusState; // lives as long as the process
    return *f;
}

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 1024;
constexpr int kTaskbarHeight = 40;
constexpr int kCaption = 18;
constexpr int kSmallCaption = 15;
constexpr int kBorder = 1;
constexpr int kFixedFrame = 3;
constexpr int kSizingFrame = 4;
constexpr int kEdge = 2;
constexpr int kScrollBar = 16;
constexpr int kMenu = 19;

bool IsTopLevel(const Window& w) {
    return IsDesktop(w.parent);
}

int Width(const RECT& r) {
    return r.right - r.left;
}
int Height(const RECT& r) {
    return r.bottom - r.top;
}

POINT ClientOriginInParent(const Window& w) {
    return {w.rect.left + w.insets.left, w.rect.top + w.insets.top};
}

bool InSubtree(HWND root, HWND h) {
    return h && (h == root || IsAncestor(root, h));
}

} // namespace

RECT NonClientInsets(DWORD style, DWORD exStyle, bool withScrollBars) {
    int frame = 0;
    if (style & WS_THICKFRAME) {
        frame = kSizingFrame;
    } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        frame = kFixedFrame;
    } else if (style & WS_BORDER) {
        frame = kBorder;
    }
    RECT r{frame, frame, frame, frame};
    if ((style & WS_CAPTION) == WS_CAPTION) {
        r.top += (exStyle & WS_EX_TOOLWINDOW) ? kSmallCaption : kCaption;
    }
    int edge = 0;
    if (exStyle & WS_EX_CLIENTEDGE) {
        edge += kEdge;
    }
    if (exStyle & WS_EX_STATICEDGE) {
        edge += kBorder;
    }
    r.left += edge;
    r.top += edge;
    r.right += edge;
    r.bottom += edge;
    if (withScrollBars) {
        if (style & WS_VSCROLL) {
            r.right += kScrollBar;
        }
        if (style & WS_HSCROLL) {
            r.bottom += kScrollBar;
        }
    }
    return r;
}

POINT ClientOriginOnScreen(const Window& w) {
    if (IsDesktop(w.hwnd)) {
        return {0, 0};
    }
    POINT p = ClientOriginInParent(w);
    const Window* parent = FindAny(w.parent);
    if (parent && !IsDesktop(parent->hwnd)) {
        const POINT po = ClientOriginOnScreen(*parent);
        p.x += po.x;
        p.y += po.y;
    }
    return p;
}

RECT ScreenRect(const Window& w) {
    if (IsDesktop(w.hwnd) || IsTopLevel(w)) {
        return w.rect;
    }
    const Window* parent = FindAny(w.parent);
    POINT po{0, 0};
    if (parent) {
        po = ClientOriginOnScreen(*parent);
    }
    return {w.rect.left + po.x, w.rect.top + po.y, w.rect.right + po.x, w.rect.bottom + po.y};
}

SIZE ClientSize(const Window& w) {
    const int cx = Width(w.rect) - w.insets.left - w.insets.right;
    const int cy = Height(w.rect) - w.insets.top - w.insets.bottom;
    return {cx < 0 ? 0 : cx, cy < 0 ? 0 : cy};
}

WPARAM SizeType(const Window& w) {
    if (w.style & WS_MINIMIZE) {
        return SIZE_MINIMIZED;
    }
    if (w.style & WS_MAXIMIZE) {
        return SIZE_MAXIMIZED;
    }
    return SIZE_RESTORED;
}

void Unlink(Window& w) {
    Window* p = FindAny(w.parent);
    if (!p) {
        return;
    }
    auto& v = p->children;
    v.erase(std::remove(v.begin(), v.end(), w.hwnd), v.end());
}

void LinkAt(Window& w, HWND after) {
    Window* p = FindAny(w.parent);
    if (!p) {
        return;
    }
    auto& v = p->children;
    const bool top = IsTopLevel(w);
    auto topmostEnd = [&] {
        // Index of the first window below the topmost band.
        size_t i = 0;
        while (i < v.size()) {
            const Window* s = Find(v[i]);
            if (!s || !(s->exStyle & WS_EX_TOPMOST)) {
                break;
            }
            ++i;
        }
        return i;
    };
    if (top && after == HWND_TOPMOST) {
        w.exStyle |= WS_EX_TOPMOST;
        v.insert(v.begin(), w.hwnd);
        return;
    }
    if (top && after == HWND_NOTOPMOST) {
        w.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        v.insert(v.begin() + static_cast<long>(topmostEnd()), w.hwnd);
        return;
    }
    if (after == HWND_TOP || after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
        if (top && !(w.exStyle & WS_EX_TOPMOST)) {
            v.insert(v.begin() + static_cast<long>(topmostEnd()), w.hwnd);
        } else {
            v.insert(v.begin(), w.hwnd);
        }
        return;
    }
    if (after == HWND_BOTTOM) {
        if (top) {
            w.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        }
        v.push_back(w.hwnd);
        return;
    }
    auto it = std::find(v.begin(), v.end(), after);
    if (it == v.end()) {
        v.insert(v.begin(), w.hwnd);
        return;
    }
    v.insert(it + 1, w.hwnd);
}

void MoveFocusAwayFrom(HWND hwnd) {
    FocusState& f = F();
    if (!InSubtree(hwnd, f.focus)) {
        return;
    }
    Window* w = Find(hwnd);
    HWND target = nullptr;
    if (w && (w->style & WS_CHILD) && !IsDesktop(w->parent)) {
        target = w->parent;
    } else if (w && w->owner) {
        Window* o = Find(w->owner);
        if (o && !o->destroying) {
            target = w->owner;
        }
    }
    SetFocus(target);
    if (InSubtree(hwnd, f.focus)) {
        // A handler put the focus back; it cannot stay on a window that goes away.
        f.focus = nullptr;
    }
}

void ForgetWindowState(HWND hwnd) {
    FocusState& f = F();
    if (InSubtree(hwnd, f.active)) {
        Window* w = Find(f.active);
        HWND owner = w ? w->owner : nullptr;
        Window* o = Find(owner);
        if (o && !o->destroying && !InSubtree(hwnd, owner)) {
            SetActiveWindow(owner);
        }
        if (InSubtree(hwnd, f.active)) {
            f.active = nullptr;
        }
    }
    if (InSubtree(hwnd, f.foreground)) {
        f.foreground = f.active;
    }
    if (InSubtree(hwnd, f.capture)) {
        f.capture = nullptr;
    }
}

void PaintNow(HWND hwnd, bool children) {
    Window* w = Find(hwnd);
    if (!w) {
        return;
    }
    if (w->paint.invalid && IsWindowVisible(hwnd)) {
        ++w->paint.paints;
        Send(hwnd, WM_PAINT, 0, 0);
    }
    if (!children) {
        return;
    }
    if (!(w = Find(hwnd))) {
        return;
    }
    const std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        PaintNow(c, true);
    }
}

} // namespace wm::detail

using namespace wm::detail;

// ---- Geometry -------------------------------------------------------------------

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect) {
    Window* w = FindAny(hWnd);
    if (!w || !lpRect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    *lpRect = ScreenRect(*w);
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect) {
    Window* w = FindAny(hWnd);
    if (!w || !lpRect) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const SIZE s = IsDesktop(hWnd) ? SIZE{Width(w->rect), Height(w->rect)} : ClientSize(*w);
    *lpRect = {0, 0, s.cx, s.cy};
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    Window* w = FindAny(hWnd);
    if (!w || !lpPoint) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const POINT o = ClientOriginOnScreen(*w);
    lpPoint->x -= o.x;
    lpPoint->y -= o.y;
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    Window* w = FindAny(hWnd);
    if (!w || !lpPoint) {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const POINT o = ClientOriginOnScreen(*w);
    lpPoint->x += o.x;
    lpPoint->y += o.y;
    return TRUE;
}

int MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
    POINT from{0, 0};
    POINT to{0, 0};
    if (hWndFrom) {
        Window* w = FindAnyOrFail(hWndFrom);
        if (!w) {
            return 0;
        }
        from = ClientOriginOnScreen(*w);
    }
    if (hWndTo) {
        Window* w = FindAnyOrFail(hWndTo);
        if (!w) {
            return 0;
        }
        to = ClientOriginOnScreen(*w);
    }
    const int dx = from.x - to.x;
    const int dy = from.y - to.y;
    for (UINT i = 0; lpPoints && i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    SetLastError(0);
    return MAKELONG(dx, dy);
}

BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return FALSE;
    }
    cx = cx < 0 ? 0 : cx;
    cy = cy < 0 ? 0 : cy;
    WINDOWPOS wp{hWnd,
                 hWndInsertAfter,
                 X,
                 Y,
                 cx,
                 cy,
                 uFlags & ~static_cast<UINT>(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE)};
    if (wp.flags & SWP_NOMOVE) {
        wp.x = w->rect.left;
        wp.y = w->rect.top;
    }
    if (wp.flags & SWP_NOSIZE) {
        wp.cx = Width(w->rect);
        wp.cy = Height(w->rect);
    }
    if (!(wp.flags & SWP_NOSENDCHANGING)) {
        Send(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!(w = Find(hWnd))) {
            return FALSE;
        }
    }
    const UINT flags = wp.flags;
    const POINT oldOrigin = ClientOriginInParent(*w);
    const SIZE oldClient = ClientSize(*w);

    if (!(flags & SWP_NOMOVE)) {
        const int width = Width(w->rect);
        const int height = Height(w->rect);
        w->rect = {wp.x, wp.y, wp.x + width, wp.y + height};
    }
    if (!(flags & SWP_NOSIZE)) {
        w->rect.right = w->rect.left + (wp.cx < 0 ? 0 : wp.cx);
        w->rect.bottom = w->rect.top + (wp.cy < 0 ? 0 : wp.cy);
    }
    if (flags & SWP_FRAMECHANGED) {
        w->insets = NonClientInsets(w->style, w->exStyle);
    }
    if (!(flags & SWP_NOZORDER) && wp.hwndInsertAfter != hWnd) {
        HWND after = wp.hwndInsertAfter;
        bool ok =
            after == HWND_TOP || after == HWND_BOTTOM || after == HWND_TOPMOST || after == HWND_NOTOPMOST;
        if (!ok) {
            const Window* a = Find(after);
            ok = a && a->parent == w->parent;
        }
        if (ok) {
            Unlink(*w);
            LinkAt(*w, after);
        }
    }
    bool hidden = false;
    if ((flags & SWP_SHOWWINDOW) && !(w->style & WS_VISIBLE)) {
        w->style |= WS_VISIBLE;
    } else if ((flags & SWP_HIDEWINDOW) && (w->style & WS_VISIBLE)) {
        w->style &= ~static_cast<DWORD>(WS_VISIBLE);
        hidden = true;
    }

    const POINT newOrigin = ClientOriginInParent(*w);
    const SIZE newClient = ClientSize(*w);
    UINT outFlags = flags;
    if (newClient.cx == oldClient.cx && newClient.cy == oldClient.cy) {
        outFlags |= SWP_NOCLIENTSIZE;
    }
    if (newOrigin.x == oldOrigin.x && newOrigin.y == oldOrigin.y) {
        outFlags |= SWP_NOCLIENTMOVE;
    }
    if (hidden) {
        MoveFocusAwayFrom(hWnd);
        if (!(w = Find(hWnd))) {
            return TRUE;
        }
    }
    WINDOWPOS done{hWnd,           wp.hwndInsertAfter, w->rect.left, w->rect.top,
                   Width(w->rect), Height(w->rect),    outFlags};
    Send(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
    return TRUE;
}

BOOL BringWindowToTop(HWND hWnd) {
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

BOOL AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
    if (!lpRect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RECT in = NonClientInsets(dwStyle, dwExStyle, false);
    lpRect->left -= in.left;
    lpRect->top -= in.top + (bMenu ? kMenu : 0);
    lpRect->right += in.right;
    lpRect->bottom += in.bottom;
    return TRUE;
}

BOOL AdjustWindowRect(LPRECT lpRect, DWORD dwStyle, BOOL bMenu) {
    return AdjustWindowRectEx(lpRect, dwStyle, bMenu, 0);
}

namespace {
bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// A remembered window that has been destroyed since is forgotten before it is handed out.
HWND Live(HWND& slot) {
    if (slot && !Find(slot)) {
        slot = nullptr;
    }
    return slot;
}

HWND DeepestAt(HWND h, POINT screen) {
    Window* w = Find(h);
    if (!w) {
        return nullptr;
    }
    for (HWND c : w->children) {
        Window* cw = Find(c);
        if (cw && (cw->style & WS_VISIBLE) && !(cw->style & WS_DISABLED) &&
            Contains(ScreenRect(*cw), screen)) {
            return DeepestAt(c, screen);
        }
    }
    return h;
}
} // namespace

HWND WindowFromPoint(POINT Point) {
    for (HWND t : Desktop().children) {
        Window* w = Find(t);
        if (w && (w->style & WS_VISIBLE) && !(w->style & WS_DISABLED) && Contains(ScreenRect(*w), Point)) {
            return DeepestAt(t, Point);
        }
    }
    return nullptr;
}

HWND ChildWindowFromPoint(HWND hWndParent, POINT Point) {
    Window* p = FindAny(hWndParent);
    if (!p) {
        return nullptr;
    }
    RECT client{};
    GetClientRect(hWndParent, &client);
    if (!Contains(client, Point)) {
        return nullptr;
    }
    for (HWND c : p->children) {
        Window* cw = Find(c);
        if (cw && Contains(cw->rect, Point)) {
            return c;
        }
    }
    return hWndParent;
}

int GetSystemMetrics(int nIndex) {
    switch (nIndex) {
    case SM_CXSCREEN:
    case SM_CXVIRTUALSCREEN:
    case SM_CXFULLSCREEN:
        return kScreenWidth;
    case SM_CYSCREEN:
    case SM_CYVIRTUALSCREEN:
        return kScreenHeight;
    case SM_CYFULLSCREEN:
        return kScreenHeight - kTaskbarHeight - kCaption;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
    case SM_CYVSCROLL:
    case SM_CXHSCROLL:
    case SM_CYVTHUMB:
    case SM_CXHTHUMB:
        return kScrollBar;
    case SM_CYCAPTION:
    case SM_CXSIZE:
    case SM_CYSIZE:
        return kCaption;
    case SM_CYSMCAPTION:
        return kSmallCaption;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return kBorder;
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return kFixedFrame;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return kSizingFrame;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return kEdge;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CYMENU:
        return kMenu;
    case SM_MOUSEPRESENT:
    case SM_DBCSENABLED:
    case SM_CMONITORS:
        return 1;
    case SM_CMOUSEBUTTONS:
        return 3;
    case SM_CXMIN:
    case SM_CXMINTRACK:
        return 112;
    case SM_CYMIN:
    case SM_CYMINTRACK:
        return 27;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    case SM_CXICONSPACING:
    case SM_CYICONSPACING:
        return 75;
    case SM_CXMAXIMIZED:
        return kScreenWidth + 2 * kSizingFrame;
    case SM_CYMAXIMIZED:
        return kScreenHeight - kTaskbarHeight + 2 * kSizingFrame;
    default:
        unsupported::Record("GetSystemMetrics", "index " + std::to_string(nIndex));
        return 0;
    }
}

BOOL SystemParametersInfoA(UINT uiAction, UINT, PVOID pvParam, UINT) {
    if (uiAction == SPI_GETWORKAREA && pvParam) {
        *static_cast<RECT*>(pvParam) = {0, 0, kScreenWidth, kScreenHeight - kTaskbarHeight};
        return TRUE;
    }
    char action[32];
    std::snprintf(action, sizeof action, "action 0x%04X", uiAction);
    unsupported::Record("SystemParametersInfoA",
                        pvParam ? action : std::string(action) + " without a buffer");
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
}

// ---- State ----------------------------------------------------------------------

BOOL ShowWindow(HWND hWnd, int nCmdShow) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return FALSE;
    }
    const BOOL was = (w->style & WS_VISIBLE) ? TRUE : FALSE;
    const bool show = nCmdShow != SW_HIDE;
    switch (nCmdShow) {
    case SW_SHOWMAXIMIZED:
        w->style = (w->style | WS_MAXIMIZE) & ~static_cast<DWORD>(WS_MINIMIZE);
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        w->style = (w->style | WS_MINIMIZE) & ~static_cast<DWORD>(WS_MAXIMIZE);
        break;
    case SW_SHOWNORMAL:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        w->style &= ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE);
        break;
    default:
        break;
    }
    if (show == static_cast<bool>(was)) {
        return was;
    }
    Send(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
    if (!(w = Find(hWnd))) {
        return was;
    }
    SetWindowPos(hWnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE |
                     (show ? SWP_SHOWWINDOW : SWP_HIDEWINDOW));
    if (!(w = Find(hWnd))) {
        return was;
    }
    const bool activates = nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE &&
                           nCmdShow != SW_SHOWMINNOACTIVE && nCmdShow != SW_MINIMIZE;
    if (show && IsTopLevel(*w) && activates && !(w->exStyle & WS_EX_NOACTIVATE)) {
        SetActiveWindow(hWnd);
    } else if (!show && F().active == hWnd) {
        ForgetWindowState(hWnd);
    }
    return was;
}

BOOL IsWindowVisible(HWND hWnd) {
    const Window* w = FindAny(hWnd);
    if (!w) {
        return FALSE;
    }
    while (w) {
        if (!(w->style & WS_VISIBLE)) {
            return FALSE;
        }
        if (IsDesktop(w->hwnd) || IsDesktop(w->parent)) {
            return TRUE;
        }
        w = FindAny(w->parent);
    }
    return FALSE;
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return FALSE;
    }
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    const bool enable = bEnable != FALSE;
    if (enable == !wasDisabled) {
        return wasDisabled;
    }
    if (!enable) {
        Send(hWnd, WM_CANCELMODE, 0, 0);
        if (!(w = Find(hWnd))) {
            return wasDisabled;
        }
        w->style |= WS_DISABLED;
        if (F().capture && InSubtree(hWnd, F().capture)) {
            F().capture = nullptr;
        }
    } else {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
    }
    Send(hWnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND hWnd) {
    const Window* w = FindAny(hWnd);
    return (w && !(w->style & WS_DISABLED)) ? TRUE : FALSE;
}

BOOL IsIconic(HWND hWnd) {
    const Window* w = Find(hWnd);
    return (w && (w->style & WS_MINIMIZE)) ? TRUE : FALSE;
}

BOOL IsZoomed(HWND hWnd) {
    const Window* w = Find(hWnd);
    return (w && (w->style & WS_MAXIMIZE)) ? TRUE : FALSE;
}

HWND SetFocus(HWND hWnd) {
    FocusState& f = F();
    const HWND before = f.focus;
    if (hWnd == f.focus) {
        return before;
    }
    if (hWnd) {
        Window* w = FindOrFail(hWnd);
        if (!w) {
            return nullptr;
        }
        if (CallCbtHooks(HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(f.focus)) !=
            0) {
            return nullptr;
        }
        const HWND top = GetAncestor(hWnd, GA_ROOT);
        if (top && top != f.active) {
            SetActiveWindow(top);
            if (!Find(hWnd)) {
                return before;
            }
            if (f.focus == hWnd) {
                return before;
            }
        }
    } else if (CallCbtHooks(HCBT_SETFOCUS, 0, reinterpret_cast<LPARAM>(f.focus)) != 0) {
        return nullptr;
    }
    const HWND old = f.focus;
    f.focus = hWnd;
    if (old && Find(old)) {
        Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    }
    if (hWnd && f.focus == hWnd && Find(hWnd)) {
        Send(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    return before;
}

HWND GetFocus() {
    return Live(F().focus);
}

HWND SetActiveWindow(HWND hWnd) {
    FocusState& f = F();
    HWND top = nullptr;
    if (hWnd) {
        if (!FindOrFail(hWnd)) {
            return nullptr;
        }
        top = GetAncestor(hWnd, GA_ROOT);
    }
    const HWND old = f.active;
    if (top == old) {
        return old;
    }
    f.active = top;
    f.foreground = top;
    if (old && Find(old)) {
        Send(old, WM_ACTIVATE, MAKEWPARAM(WA_INACTIVE, 0), reinterpret_cast<LPARAM>(top));
    }
    if (top && f.active == top && Find(top)) {
        Send(top, WM_ACTIVATE, MAKEWPARAM(WA_ACTIVE, IsIconic(top) ? 1 : 0), reinterpret_cast<LPARAM>(old));
    }
    return old;
}

HWND GetActiveWindow() {
    return Live(F().active);
}

BOOL SetForegroundWindow(HWND hWnd) {
    if (!Find(hWnd)) {
        return FALSE;
    }
    SetActiveWindow(hWnd);
    F().foreground = GetAncestor(hWnd, GA_ROOT);
    return TRUE;
}

HWND GetForegroundWindow() {
    return Live(F().foreground);
}

HWND SetCapture(HWND hWnd) {
    FocusState& f = F();
    const HWND old = f.capture;
    if (!Find(hWnd)) {
        return old;
    }
    f.capture = hWnd;
    if (old && old != hWnd && Find(old)) {
        Send(old, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(hWnd));
    }
    return old;
}

HWND GetCapture() {
    return Live(F().capture);
}

BOOL ReleaseCapture() {
    FocusState& f = F();
    const HWND old = f.capture;
    f.capture = nullptr;
    if (old && Find(old)) {
        Send(old, WM_CAPTURECHANGED, 0, 0);
    }
    return TRUE;
}

// ---- Invalidation -----------------------------------------------------------------

namespace {
void MarkInvalid(Window& w, const RECT* r, bool erase) {
    ++w.paint.invalidations;
    if (erase) {
        ++w.paint.erasingInvalidations;
    }
    w.paint.invalid = true;
    w.paint.erase = w.paint.erase || erase;
    if (r) {
        w.paint.lastInvalid = *r;
    } else {
        const SIZE s = ClientSize(w);
        w.paint.lastInvalid = {0, 0, s.cx, s.cy};
    }
}

void MarkTree(HWND h, const RECT* r, bool erase, bool children) {
    Window* w = Find(h);
    if (!w) {
        return;
    }
    MarkInvalid(*w, r, erase);
    if (children) {
        for (HWND c : w->children) {
            MarkTree(c, nullptr, erase, true);
        }
    }
}
} // namespace

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    if (!hWnd || IsDesktop(hWnd)) {
        for (HWND t : Desktop().children) {
            if (Window* w = Find(t)) {
                MarkInvalid(*w, nullptr, bErase != FALSE);
            }
        }
        return TRUE;
    }
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return FALSE;
    }
    MarkInvalid(*w, lpRect, bErase != FALSE);
    return TRUE;
}

BOOL ValidateRect(HWND hWnd, const RECT*) {
    Window* w = Find(hWnd);
    if (!w) {
        return FALSE;
    }
    w->paint.invalid = false;
    w->paint.erase = false;
    return TRUE;
}

BOOL UpdateWindow(HWND hWnd) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return FALSE;
    }
    ++w->paint.redraws;
    PaintNow(hWnd, true);
    return TRUE;
}

BOOL RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN, UINT flags) {
    std::vector<HWND> targets;
    if (!hWnd || IsDesktop(hWnd)) {
        targets = Desktop().children;
    } else if (Find(hWnd)) {
        targets.push_back(hWnd);
    } else {
        SetLastError(ERROR_INVALID_WINDOW_HANDLE);
        return FALSE;
    }
    const bool children = (flags & RDW_ALLCHILDREN) != 0;
    for (HWND h : targets) {
        Window* w = Find(h);
        if (!w) {
            continue;
        }
        ++w->paint.redraws;
        if (flags & RDW_INVALIDATE) {
            MarkTree(h, lprcUpdate, (flags & RDW_ERASE) != 0, children);
        }
        if (flags & RDW_VALIDATE) {
            w->paint.invalid = false;
            w->paint.erase = false;
        }
        if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
            PaintNow(h, children);
        }
    }
    return TRUE;
}

BOOL GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL) {
    Window* w = Find(hWnd);
    if (!w) {
        return FALSE;
    }
    if (lpRect) {
        *lpRect = w->paint.invalid ? w->paint.lastInvalid : RECT{0, 0, 0, 0};
    }
    return w->paint.invalid ? TRUE : FALSE;
}
