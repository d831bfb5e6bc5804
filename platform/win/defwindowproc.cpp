// The default window procedure.
//
// It keeps the window text (WM_NCCREATE takes it from CREATESTRUCT, WM_SETTEXT
// replaces it), and also the font of WM_SETFONT, so that every window answers
// WM_GETFONT (on Windows only controls do; the stand-in's default procedure
// remembers it for all). WM_WINDOWPOSCHANGED sends WM_MOVE and WM_SIZE when the
// client area moved or changed size; WM_CLOSE destroys the window; WM_PAINT
// validates; WM_ERASEBKGND fills with the class brush; the control-colour
// messages answer the system colours; WM_SETCURSOR asks the parent first and
// then sets the class cursor; WM_MOUSEACTIVATE, WM_CONTEXTMENU and WM_MOUSEWHEEL
// go up to the parent; WM_ACTIVATE gives the focus to the activated window
// unless the focus is inside it already.
#include "win/cursor.h"
#include "win/gdi.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/window.h"
#include "win/window_table.h"

#include <cstring>

using namespace wm::detail;

namespace {

void SetStoredText(HWND hWnd, LPCSTR text) {
    Window* w = Find(hWnd);
    if (!w) {
        return;
    }
    // A null title or a resource number is no string to read, so the window is left with an empty
    // text.
    if (!text || IS_INTRESOURCE(text)) {
        w->text.clear();
        return;
    }
    w->text.assign(text);
}

LRESULT HitTest(HWND hWnd, LPARAM lParam) {
    Window* w = Find(hWnd);
    if (!w) {
        return HTNOWHERE;
    }
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    const RECT r = ScreenRect(*w);
    // The right and bottom edges lie outside: a window from 100 to 200 is hit at 199 but not at
    // 200.
    if (p.x < r.left || p.x >= r.right || p.y < r.top || p.y >= r.bottom) {
        return HTNOWHERE;
    }
    const POINT o = ClientOriginOnScreen(*w);
    const SIZE c = ClientSize(*w);
    if (p.x >= o.x && p.x < o.x + c.cx && p.y >= o.y && p.y < o.y + c.cy) {
        return HTCLIENT;
    }
    // WS_CAPTION is made of two style bits, so both must be set; a window with just WS_BORDER has
    // no caption to hit.
    if ((w->style & WS_CAPTION) == WS_CAPTION && p.y < o.y) {
        // The insets without the caption give the thickness of the frame alone. If the window
        // starts at y = 100, that frame is 4 thick and the client area starts at 122, then 100 to
        // 103 is border and 104 to 121 is caption.
        const RECT frame = NonClientInsets(w->style & ~static_cast<DWORD>(WS_CAPTION), w->exStyle, false);
        if (p.y >= r.top + frame.top) {
            return HTCAPTION;
        }
    }
    return HTBORDER;
}

// Gives null for a window without WS_CHILD, so messages that climb to the parent don't go from a
// popup to its owner, and they stop below the desktop.
HWND ParentOf(HWND hWnd) {
    Window* w = Find(hWnd);
    if (!w || !(w->style & WS_CHILD) || IsDesktop(w->parent)) {
        return nullptr;
    }
    return w->parent;
}

} // namespace

LRESULT DefWindowProcA(HWND hWnd, UINT Msg, WPARAM wParam, LPARAM lParam) {
    switch (Msg) {
    case WM_NCCREATE: {
        const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(lParam);
        SetStoredText(hWnd, cs ? cs->lpszName : nullptr);
        // A window procedure that answers FALSE here makes the creation of the window fail.
        return TRUE;
    }
    case WM_SETTEXT:
        SetStoredText(hWnd, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_GETTEXT: {
        Window* w = FindAny(hWnd);
        if (!w) {
            return 0;
        }
        return CopyWindowText(w->text, reinterpret_cast<LPSTR>(lParam), static_cast<int>(wParam));
    }
    case WM_GETTEXTLENGTH: {
        Window* w = FindAny(hWnd);
        return w ? static_cast<LRESULT>(w->text.size()) : 0;
    }
    case WM_SETFONT: {
        Window* w = Find(hWnd);
        if (w) {
            w->font = reinterpret_cast<HFONT>(wParam);
            // The low word of lParam says whether to redraw; without it the new font shows at the
            // next paint.
            if (LOWORD(lParam)) {
                InvalidateRect(hWnd, nullptr, TRUE);
            }
        }
        return 0;
    }
    case WM_GETFONT: {
        Window* w = Find(hWnd);
        return w ? reinterpret_cast<LRESULT>(w->font) : 0;
    }
    case WM_SETICON: {
        Window* w = Find(hWnd);
        if (!w) {
            return 0;
        }
        // Any wParam other than ICON_BIG means the small icon. The slot is a reference, so the old
        // handle must be saved before the write.
        HICON& slot = wParam == ICON_BIG ? w->iconBig : w->iconSmall;
        HICON old = slot;
        slot = reinterpret_cast<HICON>(lParam);
        return reinterpret_cast<LRESULT>(old);
    }
    case WM_GETICON: {
        Window* w = Find(hWnd);
        if (!w) {
            return 0;
        }
        return reinterpret_cast<LRESULT>(wParam == ICON_BIG ? w->iconBig : w->iconSmall);
    }
    case WM_CLOSE:
        DestroyWindow(hWnd);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits of a system command are for the system's own use and are masked off:
        // 0xF063 still counts as SC_CLOSE (0xF060). WM_CLOSE is sent instead of destroying the
        // window here, so the window's own procedure can refuse.
        if ((wParam & 0xFFF0) == SC_CLOSE) {
            SendMessageA(hWnd, WM_CLOSE, 0, 0);
        }
        return 0;
    case WM_WINDOWPOSCHANGED: {
        const WINDOWPOS* wp = reinterpret_cast<const WINDOWPOS*>(lParam);
        Window* w = Find(hWnd);
        if (!wp || !w) {
            return 0;
        }
        if (!(wp->flags & SWP_NOCLIENTMOVE)) {
            SendMessageA(hWnd, WM_MOVE, 0,
                         MAKELPARAM(w->rect.left + w->insets.left, w->rect.top + w->insets.top));
        }
        // The WM_MOVE handler may have destroyed the window, so it is looked up again before its
        // size is read.
        if (!(wp->flags & SWP_NOCLIENTSIZE) && (w = Find(hWnd))) {
            const SIZE c = ClientSize(*w);
            SendMessageA(hWnd, WM_SIZE, SizeType(*w), MAKELPARAM(c.cx, c.cy));
        }
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // The pair clears the update region; without it the window would stay due for painting and
        // WM_PAINT would come again.
        if (BeginPaint(hWnd, &ps)) {
            EndPaint(hWnd, &ps);
        }
        return 0;
    }
    case WM_ERASEBKGND: {
        Window* w = Find(hWnd);
        // Returning 0 says that the background was not erased, which leaves it to the painting
        // code.
        if (!w || !w->cls || !w->cls->background) {
            return 0;
        }
        RECT rc;
        GetClientRect(hWnd, &rc);
        FillRect(reinterpret_cast<HDC>(wParam), &rc, w->cls->background);
        return 1;
    }
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        HDC hdc = reinterpret_cast<HDC>(wParam);
        // Edit and list boxes get the window colour, the other kinds the 3D face colour. The text
        // background and the brush must use the same one, or the text would stand on patches of
        // another colour.
        const bool window = Msg == WM_CTLCOLOREDIT || Msg == WM_CTLCOLORLISTBOX;
        SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
        SetBkColor(hdc, GetSysColor(window ? COLOR_WINDOW : COLOR_3DFACE));
        return reinterpret_cast<LRESULT>(GetSysColorBrush(window ? COLOR_WINDOW : COLOR_3DFACE));
    }
    case WM_SETCURSOR: {
        // A parent that uses this procedure asks its own parent in turn, so the outermost one
        // decides first and a nonzero answer ends the search.
        if (HWND parent = ParentOf(hWnd)) {
            if (SendMessageA(parent, WM_SETCURSOR, wParam, lParam)) {
                return TRUE;
            }
        }
        // The low word is the hit-test code; over the frame or caption the cursor is left as it
        // is.
        if (LOWORD(lParam) == HTCLIENT) {
            Window* w = Find(hWnd);
            if (w && w->cls && w->cls->cursor) {
                SetCursor(w->cls->cursor);
                return TRUE;
            }
        }
        return FALSE;
    }
    case WM_MOUSEACTIVATE: {
        if (HWND parent = ParentOf(hWnd)) {
            const LRESULT r = SendMessageA(parent, WM_MOUSEACTIVATE, wParam, lParam);
            if (r) {
                return r;
            }
        }
        return MA_ACTIVATE;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
        if (HWND parent = ParentOf(hWnd)) {
            return SendMessageA(parent, Msg, wParam, lParam);
        }
        return 0;
    case WM_ACTIVATE:
        // A nonzero high word means that the window is minimized, and then it gets no focus. A
        // focus already on a child stays there.
        if (LOWORD(wParam) != WA_INACTIVE && !HIWORD(wParam)) {
            HWND focus = GetFocus();
            if (focus != hWnd && !IsChild(hWnd, focus)) {
                SetFocus(hWnd);
            }
        }
        return 0;
    case WM_NCHITTEST:
        return HitTest(hWnd, lParam);
    case WM_NCACTIVATE:
    case WM_QUERYENDSESSION:
    case WM_QUERYOPEN:
        return TRUE;
    case WM_NOTIFYFORMAT:
        return 1; // NFR_ANSI
    default:
        return 0;
    }
}
