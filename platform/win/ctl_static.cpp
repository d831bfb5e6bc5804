// The static control ("Static"): a text or picture; with SS_NOTIFY a click
// gives STN_CLICKED (the same code as BN_CLICKED) to the parent.
#include "win/controls.h"
#include "win/controls_internal.h"

namespace ctl::detail {

struct StaticState {
    HANDLE image = nullptr;
    HICON icon = nullptr;
};

namespace {

bool Notifies(HWND h) {
    return (GetWindowLongA(h, GWL_STYLE) & SS_NOTIFY) != 0;
}

LRESULT StaticProc(HWND h, UINT msg, WPARAM w, LPARAM l, StaticState* s) {
    switch (msg) {
    case WM_LBUTTONUP:
        if (Notifies(h)) {
            NotifyParent(h, STN_CLICKED);
        }
        return 0;
    case WM_LBUTTONDBLCLK:
        if (Notifies(h)) {
            NotifyParent(h, STN_DBLCLK);
        }
        return 0;
    case WM_NCHITTEST:
        // Without SS_NOTIFY a static lets the mouse through to its parent.
        return Notifies(h) ? HTCLIENT : HTTRANSPARENT;
    case WM_ENABLE:
        if (Notifies(h)) {
            NotifyParent(h, w ? STN_ENABLE : STN_DISABLE);
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case STM_SETIMAGE: {
        HANDLE old = s->image;
        s->image = reinterpret_cast<HANDLE>(l);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETIMAGE:
        return reinterpret_cast<LRESULT>(s->image);
    case STM_SETICON: {
        HICON old = s->icon;
        s->icon = reinterpret_cast<HICON>(w);
        return reinterpret_cast<LRESULT>(old);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(s->icon);
    default:
        return DefWindowProcA(h, msg, w, l);
    }
}

} // namespace

void RegisterStaticClass() {
    RegisterControlClass("Static", StatefulProc<StaticState, StaticProc>);
}

} // namespace ctl::detail
