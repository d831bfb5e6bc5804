// Window geometry, Z order, visibility and enabling, and the fixed system
// metrics. Focus, activation and capture are in window_focus.cpp, invalidation
// and painting in window_paint.cpp.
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

// Computes window geometry, stacking order and visible, enabled and minimized state, against a
// fixed 1280 by 1024 screen. A window's rect is relative to its parent's client area, and its
// insets give the frame between rect and client area; screen positions come from walking up the
// parents. Position, size, order and visibility changes meet in SetWindowPos, which MoveWindow,
// BringWindowToTop and ShowWindow call. It sends messages whose handlers may destroy the window,
// so pointers are looked up again before further use.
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

// With rect.left 10 and a left inset of 4, the client area starts at x 14 in the parent's client
// coordinates.
POINT ClientOriginInParent(const Window& w) {
    return {w.rect.left + w.insets.left, w.rect.top + w.insets.top};
}

} // namespace

// Gives the thickness of the frame on each side. For a caption with a sizing frame, the sides are
// 4 and the top is 4 + 18 = 22. A client edge adds 2 all round, making 6 and 24, and a vertical
// scroll bar then makes the right side 22.
RECT NonClientInsets(DWORD style, DWORD exStyle, bool withScrollBars) {
    int frame = 0;
    // Only the first matching frame counts, thickest first; the widths do not add up.
    if (style & WS_THICKFRAME) {
        frame = kSizingFrame;
    } else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME)) {
        frame = kFixedFrame;
    } else if (style & WS_BORDER) {
        frame = kBorder;
    }
    RECT r{frame, frame, frame, frame};
    // WS_CAPTION is made of the WS_BORDER and WS_DLGFRAME bits, so both must be present. A plain
    // nonzero test would give a title bar to a window that merely has a border.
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

// Adds up client origins through the parents until the desktop, which is 0,0. A top-level window
// at 100,50 with insets 4 and 22 has its client origin at 104,72; a frameless child at 10,10
// inside it lands on 114,82.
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
    // A top-level rect is already in screen coordinates. A child's rect has to be shifted by its
    // parent's client origin.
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

// Negative results become 0: a window 5 wide with insets of 4 on both sides would otherwise have a
// client width of -3.
SIZE ClientSize(const Window& w) {
    const int cx = Width(w.rect) - w.insets.left - w.insets.right;
    const int cy = Height(w.rect) - w.insets.top - w.insets.bottom;
    return {cx < 0 ? 0 : cx, cy < 0 ? 0 : cy};
}

// Minimized is tested first, so it wins should both style bits be set.
WPARAM SizeType(const Window& w) {
    if (w.style & WS_MINIMIZE) {
        return SIZE_MINIMIZED;
    }
    if (w.style & WS_MAXIMIZE) {
        return SIZE_MAXIMIZED;
    }
    return SIZE_RESTORED;
}

// Finds the list through w.parent, so it must run before the parent is changed. A window that is
// not in the list is left alone.
void Unlink(Window& w) {
    Window* p = FindAny(w.parent);
    if (!p) {
        return;
    }
    auto& v = p->children;
    v.erase(std::remove(v.begin(), v.end(), w.hwnd), v.end());
}

// Inserts w into its parent's child list, where the front is the top of the Z order. It does not
// look for an existing entry, so call Unlink first or the window will be listed twice. Among
// top-level windows, those with WS_EX_TOPMOST are kept in a band at the front.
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
        // The style bit goes first, then the window lands just below the band. With two topmost
        // windows followed by A, it is inserted at index 2, above A.
        w.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        v.insert(v.begin() + static_cast<long>(topmostEnd()), w.hwnd);
        return;
    }
    // The two topmost values get here only for child windows, which have no band and simply go to
    // the front. A top-level window without the topmost bit may rise only as far as the end of the
    // band.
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
            // Going to the bottom means leaving the topmost band, so the bit must go as well.
            w.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        }
        v.push_back(w.hwnd);
        return;
    }
    auto it = std::find(v.begin(), v.end(), after);
    // If the reference window is not in this list, the window goes to the front rather than
    // getting lost.
    if (it == v.end()) {
        v.insert(v.begin(), w.hwnd);
        return;
    }
    v.insert(it + 1, w.hwnd);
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
    // For the desktop the full rect is used, without taking off insets. The result starts at 0,0
    // in either case.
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

// Shifts points from one client area to another, with null standing for the screen. From an origin
// of 114,82 to one of 104,72, each point moves by 10,10.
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
    // A null array skips the loop, yet the shift is still returned.
    for (UINT i = 0; lpPoints && i < cPoints; ++i) {
        lpPoints[i].x += dx;
        lpPoints[i].y += dy;
    }
    // A return of 0 can also mean that both origins coincide. Clearing the last error lets the
    // caller tell that from a failure.
    SetLastError(0);
    return MAKELONG(dx, dy);
}

BOOL MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    return SetWindowPos(hWnd, nullptr, X, Y, nWidth, nHeight,
                        SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

// Applies a move, resize, reorder, frame change and show or hide in one go, between
// WM_WINDOWPOSCHANGING and WM_WINDOWPOSCHANGED. Negative sizes count as 0.
BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy, UINT uFlags) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return FALSE;
    }
    cx = cx < 0 ? 0 : cx;
    cy = cy < 0 ? 0 : cy;
    // The two client flags are results worked out further down, so whatever the caller passed for
    // them is removed here.
    WINDOWPOS wp{hWnd,
                 hWndInsertAfter,
                 X,
                 Y,
                 cx,
                 cy,
                 uFlags & ~static_cast<UINT>(SWP_NOCLIENTSIZE | SWP_NOCLIENTMOVE)};
    // Values the caller asked to ignore are filled in from the window, so the handler sees real
    // coordinates instead of leftovers.
    if (wp.flags & SWP_NOMOVE) {
        wp.x = w->rect.left;
        wp.y = w->rect.top;
    }
    if (wp.flags & SWP_NOSIZE) {
        wp.cx = Width(w->rect);
        wp.cy = Height(w->rect);
    }
    if (!(wp.flags & SWP_NOSENDCHANGING)) {
        // The handler may rewrite wp. Everything below therefore reads wp and its flags, not the
        // original arguments.
        Send(hWnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        if (!(w = Find(hWnd))) {
            return FALSE;
        }
    }
    const UINT flags = wp.flags;
    // Taken after the handler has run and before any change, so the comparison below covers just
    // this call's effect.
    const POINT oldOrigin = ClientOriginInParent(*w);
    const SIZE oldClient = ClientSize(*w);

    if (!(flags & SWP_NOMOVE)) {
        const int width = Width(w->rect);
        const int height = Height(w->rect);
        w->rect = {wp.x, wp.y, wp.x + width, wp.y + height};
    }
    if (!(flags & SWP_NOSIZE)) {
        // Measured from rect.left, which the move above may have changed, so the move has to come
        // first. The size is clamped again because the handler could have made it negative.
        w->rect.right = w->rect.left + (wp.cx < 0 ? 0 : wp.cx);
        w->rect.bottom = w->rect.top + (wp.cy < 0 ? 0 : wp.cy);
    }
    if (flags & SWP_FRAMECHANGED) {
        // Insets are stored, not derived on each use. After a style change they stay as they were
        // until a call with SWP_FRAMECHANGED.
        w->insets = NonClientInsets(w->style, w->exStyle);
    }
    // A window cannot be placed after itself: once unlinked it would not be found, and LinkAt
    // would send it to the front.
    if (!(flags & SWP_NOZORDER) && wp.hwndInsertAfter != hWnd) {
        HWND after = wp.hwndInsertAfter;
        bool ok =
            after == HWND_TOP || after == HWND_BOTTOM || after == HWND_TOPMOST || after == HWND_NOTOPMOST;
        if (!ok) {
            const Window* a = Find(after);
            // Any other reference window must be a sibling; if it is not, the Z order stays as it
            // is and the rest of the call still applies.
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
    // Tells the WM_WINDOWPOSCHANGED handler which parts of the client area did not change. A new
    // frame alone can alter both, even with SWP_NOMOVE and SWP_NOSIZE.
    if (newClient.cx == oldClient.cx && newClient.cy == oldClient.cy) {
        outFlags |= SWP_NOCLIENTSIZE;
    }
    if (newOrigin.x == oldOrigin.x && newOrigin.y == oldOrigin.y) {
        outFlags |= SWP_NOCLIENTMOVE;
    }
    if (hidden) {
        // Runs after the visible bit is cleared. The focus messages may destroy the window, but
        // the change has been made by then, so the result is still TRUE.
        MoveFocusAwayFrom(hWnd);
        if (!(w = Find(hWnd))) {
            return TRUE;
        }
    }
    // Reports the final rect rather than the requested one.
    WINDOWPOS done{hWnd,           wp.hwndInsertAfter, w->rect.left, w->rect.top,
                   Width(w->rect), Height(w->rect),    outFlags};
    Send(hWnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&done));
    return TRUE;
}

BOOL BringWindowToTop(HWND hWnd) {
    return SetWindowPos(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// Grows a wanted client rectangle to the window rectangle around it. For 0,0,200,100 with a
// caption, sizing frame and menu, the top moves up by 22 + 19 and the result is -4,-41,204,104.
// Scroll bars are left out even if the style has them.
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
// Right and bottom are exclusive, so adjoining rectangles never both claim a point: 0 to 10
// contains 9 but not 10.
bool Contains(const RECT& r, POINT p) {
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// Follows the first visible, enabled child under the point, front to back, and ends at the window
// with no such child. It assumes the caller has already tested h itself.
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

// Looks at direct children only, hidden and disabled ones included, unlike WindowFromPoint. Point
// is in the parent's client coordinates, the same ones the children's rects use, so nothing is
// converted.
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
        // Leaves room for the taskbar and a caption: 1024 - 40 - 18 = 966.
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
        // A maximized window's sizing frame hangs over the screen on both sides: 1280 + 2 * 4 =
        // 1288. The height below also leaves out the taskbar: 984 + 8 = 992.
        return kScreenWidth + 2 * kSizingFrame;
    case SM_CYMAXIMIZED:
        return kScreenHeight - kTaskbarHeight + 2 * kSizingFrame;
    default:
        // An index without a case is recorded and answered with 0.
        unsupported::Record("GetSystemMetrics", "index " + std::to_string(nIndex));
        return 0;
    }
}

BOOL SystemParametersInfoA(UINT uiAction, UINT, PVOID pvParam, UINT) {
    // The work area is the screen without the taskbar, 0,0,1280,984. Any other action, or a
    // missing buffer, is recorded and fails.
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
    // The return value is the earlier visibility, not success. Each later exit returns this saved
    // value, even if a handler destroyed the window.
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
    // Showing a visible window or hiding a hidden one ends here without messages. The minimize and
    // maximize bits were settled above and keep their new values.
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
    // These commands show or minimize without taking activation. Below, child windows and those
    // with WS_EX_NOACTIVATE are left out as well.
    const bool activates = nCmdShow != SW_SHOWNA && nCmdShow != SW_SHOWNOACTIVATE &&
                           nCmdShow != SW_SHOWMINNOACTIVE && nCmdShow != SW_MINIMIZE;
    if (show && IsTopLevel(*w) && activates && !(w->exStyle & WS_EX_NOACTIVATE)) {
        SetActiveWindow(hWnd);
    } else if (!show && GetActiveWindow() == hWnd) {
        // SetWindowPos has already moved the focus away. This passes activation on to the owner,
        // if there is a usable one, and clears the foreground and capture where they pointed into
        // the hidden window.
        ForgetWindowState(hWnd);
    }
    return was;
}

// The window and each ancestor below the desktop must have the visible bit, so a child with the
// bit set is still not visible inside a hidden parent. A break in the parent chain gives FALSE.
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

// Returns whether the window was disabled before the call, not whether the call worked.
BOOL EnableWindow(HWND hWnd, BOOL bEnable) {
    Window* w = FindOrFail(hWnd);
    if (!w) {
        return FALSE;
    }
    const BOOL wasDisabled = (w->style & WS_DISABLED) ? TRUE : FALSE;
    const bool enable = bEnable != FALSE;
    // Already in the wanted state, so no messages are sent: enabling a window that was not
    // disabled compares true with !0.
    if (enable == !wasDisabled) {
        return wasDisabled;
    }
    if (!enable) {
        // Sent while the window is still enabled, so its handler can end a drag or similar mode.
        // Any capture left in the subtree afterwards is dropped below.
        Send(hWnd, WM_CANCELMODE, 0, 0);
        if (!(w = Find(hWnd))) {
            return wasDisabled;
        }
        w->style |= WS_DISABLED;
        DropCaptureWithin(hWnd);
    } else {
        w->style &= ~static_cast<DWORD>(WS_DISABLED);
    }
    Send(hWnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
    return wasDisabled;
}

// Looks only at the window's own bit; a disabled parent does not count.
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
