// The button control ("Button"): push and default push buttons, check boxes
// (plain, automatic, three-state), radio buttons (plain and automatic, in
// groups that start at a WS_GROUP control) and group boxes.
#include "win/controls.h"
#include "win/controls_internal.h"

namespace ctl::detail {

// Turns mouse clicks, the space key and BM_CLICK into one path, Click, which updates the check
// state and then tells the parent with BN_CLICKED. The button type is not kept in the record but
// read from the window style on each use, so a BM_SETSTYLE takes effect with the next message.
// BM_SETCHECK shares SetCheck with the click path but sends no notification. Radio groups are not
// stored either: UncheckGroup finds the members by walking the siblings and talks to them by
// messages, which come back through ButtonProc for buttons of this class.
struct ButtonState {
    UINT check = BST_UNCHECKED;
    bool pushed = false;
    bool captured = false;
    // Held for the program, not owned: the handle is handed back but not freed when the record
    // goes.
    HANDLE image = nullptr;
};

namespace {

// The mask drops the other style flags, such as BS_NOTIFY, so that the result can be compared with
// a BS_ type directly.
DWORD TypeOf(HWND h) {
    return static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE)) & BS_TYPEMASK;
}

bool IsCheckType(DWORD t) {
    return t == BS_CHECKBOX || t == BS_AUTOCHECKBOX || t == BS_3STATE || t == BS_AUTO3STATE;
}
bool IsRadioType(DWORD t) {
    return t == BS_RADIOBUTTON || t == BS_AUTORADIOBUTTON;
}

// Brings the state into the range the type allows before storing it. On a two-state check box both
// BST_INDETERMINATE (2) and an out-of-range 7 become BST_CHECKED (1); on the other types of button
// the call does nothing.
void SetCheck(HWND h, ButtonState* s, UINT state) {
    const DWORD t = TypeOf(h);
    if (!IsCheckType(t) && !IsRadioType(t)) {
        return;
    }
    if (state == BST_INDETERMINATE && t != BS_3STATE && t != BS_AUTO3STATE) {
        state = BST_CHECKED;
    }
    s->check = state > BST_INDETERMINATE ? BST_CHECKED : state;
    if (IsRadioType(t)) {
        // A checked radio button is the group's tab stop.
        DWORD style = static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
        // Clearing the bit matters as much as setting it: UncheckGroup sends BM_SETCHECK to the
        // old button, which ends up here, so a click moves the tab stop from the old button to the
        // new one.
        style = s->check ? (style | WS_TABSTOP) : (style & ~static_cast<DWORD>(WS_TABSTOP));
        SetWindowLongA(h, GWL_STYLE, static_cast<LONG>(style));
    }
}

// Unchecks the other radio buttons of this one's group.
void UncheckGroup(HWND h) {
    HWND parent = GetParent(h);
    if (!parent) {
        return;
    }
    HWND start = h;
    // Back to the group's first control (the one with WS_GROUP).
    while (!(GetWindowLongA(start, GWL_STYLE) & WS_GROUP)) {
        HWND prev = GetWindow(start, GW_HWNDPREV);
        // With no sibling left before it, the first control starts the group even without
        // WS_GROUP.
        if (!prev) {
            break;
        }
        start = prev;
    }
    for (HWND c = start; c; c = GetWindow(c, GW_HWNDNEXT)) {
        // The first control normally carries WS_GROUP itself, so it is exempt; the next one that
        // has the bit belongs to the following group.
        if (c != start && (GetWindowLongA(c, GWL_STYLE) & WS_GROUP)) {
            break;
        }
        // Siblings may be of other classes with another state record, so they are asked by message
        // whether they are radio buttons. The clicked button is left to Click.
        if (c != h && SendMessageA(c, WM_GETDLGCODE, 0, 0) & DLGC_RADIOBUTTON) {
            SendMessageA(c, BM_SETCHECK, BST_UNCHECKED, 0);
        }
    }
}

// The new state is stored before BN_CLICKED goes out, so a handler that sends BM_GETCHECK reads
// the result of the click. Callers reset pushed and captured first, because the handler may
// destroy the window and its record with it; nothing may use s after the notification.
void Click(HWND h, ButtonState* s) {
    const DWORD t = TypeOf(h);
    switch (t) {
    case BS_AUTOCHECKBOX:
        SetCheck(h, s, s->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
        break;
    case BS_AUTO3STATE:
        SetCheck(h, s,
                 s->check == BST_UNCHECKED ? BST_CHECKED
                 : s->check == BST_CHECKED ? BST_INDETERMINATE
                                           : BST_UNCHECKED);
        break;
    case BS_AUTORADIOBUTTON:
        UncheckGroup(h);
        SetCheck(h, s, BST_CHECKED);
        break;
    case BS_GROUPBOX:
        return;
    // The types that are not automatic come here too: their check state stays as it is, and the
    // parent changes it with BM_SETCHECK if it wants to.
    default:
        break;
    }
    NotifyParent(h, BN_CLICKED);
}

LRESULT ButtonProc(HWND h, UINT msg, WPARAM w, LPARAM l, ButtonState* s) {
    switch (msg) {
    case BM_GETCHECK: {
        const DWORD t = TypeOf(h);
        // A check state left from before a BM_SETSTYLE is not reported once the type has none.
        return (IsCheckType(t) || IsRadioType(t)) ? s->check : BST_UNCHECKED;
    }
    case BM_SETCHECK:
        SetCheck(h, s, static_cast<UINT>(w));
        return 0;
    case BM_GETSTATE:
        return s->check | (s->pushed ? BST_PUSHED : 0) | (GetFocus() == h ? BST_FOCUS : 0);
    case BM_SETSTATE:
        s->pushed = w != 0;
        return 0;
    case BM_SETSTYLE: {
        DWORD style = static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
        // The whole low word is replaced, not just the type, while the WS_ bits in the high word
        // stay. Style 0x50014003 with w = 9 becomes 0x50010009, so BS_NOTIFY (0x4000) is lost
        // unless w repeats it.
        style = (style & ~static_cast<DWORD>(0xFFFF)) | (static_cast<DWORD>(w) & 0xFFFF);
        SetWindowLongA(h, GWL_STYLE, static_cast<LONG>(style));
        return 0;
    }
    case BM_CLICK:
        if (IsWindowEnabled(h) && TypeOf(h) != BS_GROUPBOX) {
            Click(h, s);
        }
        return 0;
    case BM_SETIMAGE: {
        HANDLE old = s->image;
        s->image = reinterpret_cast<HANDLE>(l);
        return reinterpret_cast<LRESULT>(old);
    }
    case BM_GETIMAGE:
        return reinterpret_cast<LRESULT>(s->image);
    case WM_LBUTTONDOWN:
        if (TypeOf(h) == BS_GROUPBOX) {
            return 0;
        }
        SetFocus(h);
        s->pushed = true;
        s->captured = true;
        return 0;
    case WM_LBUTTONUP:
        // A release counts as a click when the press came to this button as well.
        if (s->captured) {
            s->captured = false;
            s->pushed = false;
            Click(h, s);
        }
        return 0;
    case WM_KEYDOWN:
        if (w == VK_SPACE && TypeOf(h) != BS_GROUPBOX) {
            s->pushed = true;
        }
        return 0;
    case WM_KEYUP:
        if (w == VK_SPACE && s->pushed) {
            s->pushed = false;
            Click(h, s);
        }
        return 0;
    case WM_SETFOCUS:
        if (GetWindowLongA(h, GWL_STYLE) & BS_NOTIFY) {
            NotifyParent(h, BN_SETFOCUS);
        }
        return 0;
    case WM_KILLFOCUS:
        // Cancels a space press in progress: the WM_KEYUP that follows finds pushed false and does
        // not click.
        s->pushed = false;
        if (GetWindowLongA(h, GWL_STYLE) & BS_NOTIFY) {
            NotifyParent(h, BN_KILLFOCUS);
        }
        return 0;
    case WM_GETDLGCODE:
        // The dialog manager uses these codes to move the default button and to handle groups;
        // UncheckGroup depends on DLGC_RADIOBUTTON as well.
        switch (TypeOf(h)) {
        case BS_PUSHBUTTON:
        case BS_PUSHBOX:
        case BS_OWNERDRAW:
        case BS_USERBUTTON:
            return DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;
        case BS_DEFPUSHBUTTON:
            return DLGC_BUTTON | DLGC_DEFPUSHBUTTON;
        case BS_RADIOBUTTON:
        case BS_AUTORADIOBUTTON:
            return DLGC_BUTTON | DLGC_RADIOBUTTON;
        case BS_GROUPBOX:
            return DLGC_STATIC;
        default:
            return DLGC_BUTTON;
        }
    default:
        return DefWindowProcA(h, msg, w, l);
    }
}

} // namespace

void RegisterButtonClass() {
    RegisterControlClass("Button", StatefulProc<ButtonState, ButtonProc>);
}

} // namespace ctl::detail
