// Invalidation and painting: what a window has to repaint, and WM_PAINT sent
// when it is updated or redrawn.
#include "win/errors.h"
#include "win/messages.h"
#include "win/window.h"
#include "win/window_table.h"

#include <vector>

namespace wm::detail {

// Tracks per window whether it needs repainting and sends WM_PAINT on demand. MarkInvalid records
// a request, ValidateRect withdraws it, and UpdateWindow and RedrawWindow turn it into messages
// through PaintNow. PaintNow handles a window before its children and skips the message if the
// window is valid or not visible, but still descends. It does not clear the invalid flag itself.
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
    // The WM_PAINT handler may have destroyed the window, so the earlier pointer cannot be reused.
    if (!(w = Find(hwnd))) {
        return;
    }
    // A copy, because painting a child can create or destroy siblings and change the list during
    // the loop.
    const std::vector<HWND> kids = w->children;
    for (HWND c : kids) {
        PaintNow(c, true);
    }
}

} // namespace wm::detail

using namespace wm::detail;

namespace {
void MarkInvalid(Window& w, const RECT* r, bool erase) {
    ++w.paint.invalidations;
    if (erase) {
        ++w.paint.erasingInvalidations;
    }
    w.paint.invalid = true;
    // Once asked for, erasing stays pending until validation, even if later requests do not want
    // it.
    w.paint.erase = w.paint.erase || erase;
    if (r) {
        // The newest rectangle replaces the previous one; the two are not merged.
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
            // Children get no rectangle, since r is in the parent's client coordinates. Each is
            // marked over its whole client area.
            MarkTree(c, nullptr, erase, true);
        }
    }
}
} // namespace

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    if (!hWnd || IsDesktop(hWnd)) {
        // Null or the desktop marks every top-level window entirely, without going down to their
        // children.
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
        // Copied because painting below can change the desktop's list.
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
        // The order matters: invalidating comes before painting, so one call can do both. MarkTree
        // sends no messages, so w is still good afterwards.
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
