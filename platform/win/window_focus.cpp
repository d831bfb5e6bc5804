// The keyboard focus, the active and foreground windows and the mouse capture:
// which window holds each, the messages that tell it, and how they move when
// a window is hidden, disabled or destroyed.
#include "win/errors.h"
#include "win/messages.h"
#include "win/window.h"
#include "win/window_table.h"

#include <vector>

namespace wm::detail {
namespace {

// Holds four window handles for the process and moves them between windows, sending the matching
// messages. SetFocus activates the target's root window through SetActiveWindow, which also sets
// the foreground window. State is written before the messages go out, and because a handler may
// call back in or destroy windows, handles are looked up again after sending. The getters drop
// handles whose window has gone, while the wm::detail functions clear state for a whole subtree.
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

// The root counts as part of its own subtree, and a null h is never inside, so empty slots need no
// separate test.
bool InSubtree(HWND root, HWND h) {
    return h && (h == root || IsAncestor(root, h));
}

// A remembered window that has been destroyed since is forgotten before it is handed out.
HWND Live(HWND& slot) {
    if (slot && !Find(slot)) {
        slot = nullptr;
    }
    return slot;
}

} // namespace

// A child hands the focus to its parent unless that is the desktop. Otherwise the owner takes it
// if it is not being destroyed, and failing that nobody does. Nothing happens when the focus is
// outside the subtree.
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
    // This also catches a CBT hook that refused the change, since SetFocus then leaves f.focus as
    // it was.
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
        // The owner must survive the removal: one that is being destroyed or lies inside the
        // subtree cannot take over.
        if (o && !o->destroying && !InSubtree(hwnd, owner)) {
            SetActiveWindow(owner);
        }
        if (InSubtree(hwnd, f.active)) {
            f.active = nullptr;
        }
    }
    // Comes after the active window is settled, because the foreground falls back to whatever is
    // active now, possibly nothing.
    if (InSubtree(hwnd, f.foreground)) {
        f.foreground = f.active;
    }
    if (InSubtree(hwnd, f.capture)) {
        f.capture = nullptr;
    }
}

// Clears the capture silently, without the WM_CAPTURECHANGED that ReleaseCapture sends.
void DropCaptureWithin(HWND hwnd) {
    if (F().capture && InSubtree(hwnd, F().capture)) {
        F().capture = nullptr;
    }
}

} // namespace wm::detail

using namespace wm::detail;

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
        // A nonzero answer from the hook vetoes the change before any state is touched.
        if (CallCbtHooks(HCBT_SETFOCUS, reinterpret_cast<WPARAM>(hWnd), reinterpret_cast<LPARAM>(f.focus)) !=
            0) {
            return nullptr;
        }
        const HWND top = GetAncestor(hWnd, GA_ROOT);
        if (top && top != f.active) {
            SetActiveWindow(top);
            // Activation runs window procedures, which may have destroyed the target.
            if (!Find(hWnd)) {
                return before;
            }
            // A WM_ACTIVATE handler has already given this window the focus; going on would send
            // the focus messages twice.
            if (f.focus == hWnd) {
                return before;
            }
        }
    } else if (CallCbtHooks(HCBT_SETFOCUS, 0, reinterpret_cast<LPARAM>(f.focus)) != 0) {
        return nullptr;
    }
    // Read again rather than taken from before, as activation handlers may have moved the focus
    // meanwhile. WM_KILLFOCUS must reach the window that holds it now.
    const HWND old = f.focus;
    f.focus = hWnd;
    if (old && Find(old)) {
        Send(old, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hWnd), 0);
    }
    // The WM_KILLFOCUS handler may have moved the focus or destroyed the window, in which case
    // WM_SETFOCUS would be untrue.
    if (hWnd && f.focus == hWnd && Find(hWnd)) {
        Send(hWnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(old), 0);
    }
    return before;
}

HWND GetFocus() {
    return Live(F().focus);
}

// Activation applies to the root window, so passing a child activates its top-level ancestor. Null
// deactivates. The return value is the previously active window, even if it no longer exists.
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
    // Set explicitly because SetActiveWindow returns early, leaving the foreground alone, when the
    // root is already active.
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
    // Stored before the message goes out, so a handler that calls GetCapture already sees the new
    // holder. An unknown handle never gets this far and leaves the capture unchanged.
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
