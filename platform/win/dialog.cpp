/*
 * Builds dialog windows from templates, gives them default behaviour and keyboard navigation, and
 * runs modal ones in a nested message loop. Creation leaves the dialog procedure and template in
 * one pending slot, which the new window picks up in WM_NCCREATE; from then on messages go to that
 * procedure first and to the defaults when it declines. Per-dialog state is kept in a map keyed by
 * window handle, shared by focus handling, EndDialog and the modal loop, and erased by a destroy
 * observer. Handlers can destroy the dialog at many points, so code that sends messages checks the
 * window again before going on.
 */
#include "win/dialog.h"

#include "win/controls.h"
#include "win/debug_output.h"
#include "win/gdi.h"
#include "win/message_queue.h"
#include "win/messages.h"
#include "win/uidriver.h"
#include "win/window.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace {

struct DialogState {
    const DLGTEMPLATEDEF* tmpl = nullptr;
    UINT defId = 0; // 0: the first BS_DEFPUSHBUTTON counts
    // Set by EndDialog, which does not destroy the window; the modal loop polls this flag and
    // stops.
    bool ended = false;
    INT_PTR result = 0;
    // The control that gets the focus back when the dialog is activated again. It may have been
    // destroyed, hidden or disabled since, so it is checked before use.
    HWND savedFocus = nullptr;
    HFONT font = nullptr;
};

// Kept to the end of the process: windows may still be destroyed by other objects' destructors
// while the program exits, after a plain static would have gone.
std::map<HWND, DialogState>& States() {
    static auto* states = new std::map<HWND, DialogState>;
    return *states;
}

// Null for a window that is not a dialog or is already destroyed. The pointer dies with the map
// entry, so don't hold it across a call that may destroy the dialog.
DialogState* StateOf(HWND h) {
    auto it = States().find(h);
    return it == States().end() ? nullptr : &it->second;
}

// What a dialog being created gets in its WM_NCCREATE.
struct Pending {
    DLGPROC proc = nullptr;
    const DLGTEMPLATEDEF* tmpl = nullptr;
    bool active = false;
};
// One slot is enough because the first WM_NCCREATE to reach DefDlgProcA empties it before the
// dialog procedure runs; a dialog created from inside that procedure can then fill it again.
Pending g_pending;

HFONT FontFor(const char* face, int pointSize) {
    if (pointSize == 9 && std::string(face) == "宋体") {
        return wm::DefaultDialogFont();
    }
    // Fonts are shared by all dialogs with the same face and size, so a dialog must not delete the
    // font it was given.
    static std::map<std::pair<std::string, int>, HFONT> cache;
    const auto key = std::make_pair(std::string(face), pointSize);
    auto it = cache.find(key);
    if (it != cache.end()) {
        return it->second;
    }
    LOGFONTA lf{};
    // A negative height asks for character height without internal leading. At 96 dpi, 9 points
    // give -(9 * 96 / 72) = -12 pixels.
    lf.lfHeight = -MulDiv(pointSize, 96, 72);
    lf.lfWeight = 400;
    lf.lfCharSet = 134; // GB2312_CHARSET
    std::snprintf(lf.lfFaceName, sizeof lf.lfFaceName, "%s", face);
    HFONT f = CreateFontIndirectA(&lf);
    cache[key] = f;
    return f;
}

DWORD StyleOf(HWND h) {
    return static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
}
// With a message the control answers for that very key; with null it reports only its general
// nature, such as push button or edit.
LRESULT DlgCode(HWND h, const MSG* m) {
    return SendMessageA(h, WM_GETDLGCODE, m ? m->wParam : 0, reinterpret_cast<LPARAM>(m));
}

// Navigation looks at the control's own state: a dialog being set up is still
// hidden, and its controls count as visible when they carry WS_VISIBLE.
bool Reachable(HWND h) {
    const DWORD style = static_cast<DWORD>(GetWindowLongA(h, GWL_STYLE));
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

// The dialog's controls in Z order (the tab order).
std::vector<HWND> Controls(HWND hDlg) {
    return wm::ChildWindows(hDlg);
}

HWND FindDefButton(HWND hDlg) {
    for (HWND c : Controls(hDlg)) {
        // Asks each control for its present state, so a default button moved by BM_SETSTYLE is
        // found, whatever the template said.
        if (DlgCode(c, nullptr) & DLGC_DEFPUSHBUTTON) {
            return c;
        }
    }
    return nullptr;
}

// Gives the focus to a control as the dialog manager does: an edit gets all its
// text selected.
void FocusControl(HWND hDlg, HWND ctl) {
    if (!ctl) {
        return;
    }
    if (DlgCode(ctl, nullptr) & DLGC_HASSETSEL) {
        SendMessageA(ctl, EM_SETSEL, 0, -1);
    }
    SetFocus(ctl);
    // Looked up only after SetFocus, because focus handlers may destroy the dialog and its state.
    if (DialogState* s = StateOf(hDlg)) {
        s->savedFocus = ctl;
    }
}

// The control of the dialog that holds hWnd (hWnd itself or an ancestor).
HWND ControlOf(HWND hDlg, HWND hWnd) {
    // Climbs from an inner window, such as the edit inside a combo box, to the direct child of the
    // dialog. The result is null when hWnd is the dialog itself or lies outside it, and tab
    // navigation then starts from the beginning or the end.
    while (hWnd && GetParent(hWnd) != hDlg) {
        hWnd = GetParent(hWnd);
    }
    return hWnd;
}

void SetDefId(HWND hDlg, UINT id) {
    DialogState* s = StateOf(hDlg);
    if (!s) {
        return;
    }
    // The old default button becomes a plain push button, the new one the default.
    if (HWND old = FindDefButton(hDlg)) {
        if (static_cast<UINT>(GetDlgCtrlID(old)) != id) {
            // The low four bits are the button type; the mask keeps the other low-word style bits.
            // For example 0x8001, a flat default button, becomes 0x8000, a flat plain one.
            SendMessageA(old, BM_SETSTYLE, (StyleOf(old) & 0xFFF0) | BS_PUSHBUTTON, TRUE);
        }
    }
    HWND now = GetDlgItem(hDlg, static_cast<int>(id));
    // Only a control that reports itself as a plain push button is promoted, so an edit or check
    // box with this ID keeps its style. The ID is recorded below in either case.
    if (now && (DlgCode(now, nullptr) & DLGC_UNDEFPUSHBUTTON)) {
        SendMessageA(now, BM_SETSTYLE, (StyleOf(now) & 0xFFF0) | BS_DEFPUSHBUTTON, TRUE);
    }
    s->defId = id;
}

LRESULT DefDlgDefault(HWND h, UINT msg, WPARAM w, LPARAM l) {
    DialogState* s = StateOf(h);
    switch (msg) {
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(h, IDCANCEL);
        if (cancel && !IsWindowEnabled(cancel)) {
            return 0;
        }
        // Posted, not sent, so the command is handled after WM_CLOSE has returned. Nothing is
        // destroyed here: the dialog procedure decides what cancelling means. A disabled Cancel
        // button blocks closing altogether, while a missing one only makes lParam null.
        PostMessageA(h, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), reinterpret_cast<LPARAM>(cancel));
        return 0;
    }
    case DM_GETDEFID: {
        if (s && s->defId) {
            // The ID goes in the low word and the marker in the high word; the Enter handling in
            // IsDialogMessageA tests the marker before it trusts the ID.
            return MAKELONG(s->defId, DC_HASDEFID);
        }
        if (HWND def = FindDefButton(h)) {
            return MAKELONG(GetDlgCtrlID(def), DC_HASDEFID);
        }
        return 0;
    }
    case DM_SETDEFID:
        SetDefId(h, static_cast<UINT>(w));
        return TRUE;
    case WM_NEXTDLGCTL: {
        HWND target = nullptr;
        // A nonzero low word of lParam means wParam is the handle of the control to focus;
        // otherwise wParam is a direction, nonzero for the previous tab stop.
        if (LOWORD(l)) {
            target = reinterpret_cast<HWND>(w);
        } else {
            target = GetNextDlgTabItem(h, ControlOf(h, GetFocus()), w != 0);
        }
        FocusControl(h, target);
        return 0;
    }
    case WM_ACTIVATE:
        if (LOWORD(w) == WA_INACTIVE) {
            HWND f = GetFocus();
            // Remembers where the user was before the dialog loses activation, including focus
            // changes that did not pass through FocusControl, such as a mouse click.
            if (s && f && IsChild(h, f)) {
                s->savedFocus = f;
            }
            return 0;
        }
        [[fallthrough]];
    case WM_SETFOCUS: {
        HWND f = GetFocus();
        // The focus is already inside, so it is left alone; moving it would undo a choice made by
        // the dialog or the user.
        if (f && IsChild(h, f)) {
            return 0;
        }
        HWND target = (s && IsWindow(s->savedFocus) && IsChild(h, s->savedFocus) && Reachable(s->savedFocus))
                          ? s->savedFocus
                          : GetNextDlgTabItem(h, nullptr, FALSE);
        if (target) {
            FocusControl(h, target);
        } else if (msg == WM_ACTIVATE && f != h) {
            // Nothing in the dialog can take the focus: the activated dialog keeps it.
            SetFocus(h);
        }
        return 0;
    }
    case WM_INITDIALOG:
    case WM_COMMAND:
    case WM_NOTIFY:
        // A dialog procedure that answers FALSE to WM_INITDIALOG ends up here, and the 0 tells
        // CreateDialogIndirectParamA to leave the focus alone.
        return 0;
    default:
        return DefWindowProcA(h, msg, w, l);
    }
}

LRESULT CALLBACK DialogClassProc(HWND h, UINT msg, WPARAM w, LPARAM l) {
    return DefDlgProcA(h, msg, w, l);
}

void RegisterDialogClass() {
    WNDCLASSA probe{};
    // Makes repeated calls harmless. The function runs during static initialization and again
    // before each dialog is created, since another static initializer may create a dialog first.
    if (GetClassInfoA(nullptr, WC_DIALOG, &probe)) {
        return;
    }
    WNDCLASSA wc{};
    wc.style = CS_GLOBALCLASS | CS_DBLCLKS | CS_SAVEBITS;
    wc.lpfnWndProc = &DialogClassProc;
    // Reserves the window bytes where DefDlgProcA keeps the dialog procedure and the message
    // result.
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hbrBackground = GetSysColorBrush(COLOR_3DFACE);
    wc.lpszClassName = WC_DIALOG;
    RegisterClassA(&wc);
}

const bool g_dialogClass = (RegisterDialogClass(), true);

void ForgetDialog(HWND h, void*) {
    // Without this, a later window that was given the same handle value would inherit the ended
    // flag and saved focus of the old dialog.
    States().erase(h);
}

const int g_destroyCookie = wm::AddDestroyObserver(&ForgetDialog, nullptr);

// Splits at newlines: "a\nb" gives "a" and "b", and "a\n" gives "a" and an empty item, because the
// last piece is added even when empty. Null gives no items.
std::vector<std::string> SplitItems(const char* items) {
    std::vector<std::string> out;
    if (!items) {
        return out;
    }
    std::string cur;
    for (const char* p = items; *p; ++p) {
        if (*p == '\n') {
            out.push_back(cur);
            cur.clear();
        } else {
            cur += *p;
        }
    }
    out.push_back(cur);
    return out;
}

} // namespace

LRESULT DefDlgProcA(HWND h, UINT msg, WPARAM w, LPARAM l) {
    if (msg == WM_NCCREATE && g_pending.active) {
        g_pending.active = false;
        // Stored before the procedure is read below, so the dialog procedure already sees its own
        // WM_NCCREATE, and TemplateOf works from that message on.
        SetWindowLongPtrA(h, DWLP_DLGPROC, reinterpret_cast<LONG_PTR>(g_pending.proc));
        States()[h].tmpl = g_pending.tmpl;
    }
    DLGPROC proc = reinterpret_cast<DLGPROC>(GetWindowLongPtrA(h, DWLP_DLGPROC));
    if (proc) {
        // Cleared first, so a procedure that returns TRUE without setting a result yields 0 and
        // not the value left by an earlier message.
        SetWindowLongPtrA(h, DWLP_MSGRESULT, 0);
        const INT_PTR r = proc(h, msg, w, l);
        // The procedure may have destroyed the window; its window bytes and the default handling
        // are then out of reach.
        if (!IsWindow(h)) {
            return r;
        }
        if (r) {
            // For these messages the procedure's return value is itself the answer, such as a
            // brush or an item index. For the others TRUE only means "handled", and the answer is
            // in DWLP_MSGRESULT.
            switch (msg) {
            case WM_CTLCOLORMSGBOX:
            case WM_CTLCOLOREDIT:
            case WM_CTLCOLORLISTBOX:
            case WM_CTLCOLORBTN:
            case WM_CTLCOLORDLG:
            case WM_CTLCOLORSCROLLBAR:
            case WM_CTLCOLORSTATIC:
            case WM_COMPAREITEM:
            case WM_VKEYTOITEM:
            case WM_CHARTOITEM:
            case WM_QUERYDRAGICON:
            case WM_INITDIALOG:
                return r;
            default:
                return GetWindowLongPtrA(h, DWLP_MSGRESULT);
            }
        }
    }
    return DefDlgDefault(h, msg, w, l);
}

HWND CreateDialogIndirectParamA(HINSTANCE hInstance, const DLGTEMPLATEDEF* t, HWND hWndParent, DLGPROC proc,
                                LPARAM dwInitParam) {
    RegisterDialogClass();
    RegisterStandardControls();
    if (!t) {
        return nullptr;
    }
    DWORD style = t->style;
    DWORD exStyle = t->exStyle;
    if (style & DS_MODALFRAME) {
        exStyle |= WS_EX_DLGMODALFRAME;
    }
    // A control dialog is a page inside another window: it loses its own caption and system menu,
    // and WS_EX_CONTROLPARENT marks it as a container whose children take part in tab navigation.
    if (style & DS_CONTROL) {
        style &= ~static_cast<DWORD>(WS_CAPTION | WS_SYSMENU);
        exStyle |= WS_EX_CONTROLPARENT;
    }
    const bool visible = (style & WS_VISIBLE) != 0;

    RECT r{0, 0, DialogUnitsToPixelsX(t->cx), DialogUnitsToPixelsY(t->cy)};
    // Grows the client rectangle by the frame, which makes left and top zero or negative. Adding
    // them to the template position puts the client area, not the frame, at that position: with a
    // 3 pixel border, x = 30 gives a window at 27.
    AdjustWindowRectEx(&r, style, FALSE, exStyle);
    const int width = r.right - r.left, height = r.bottom - r.top;
    POINT pos{r.left + DialogUnitsToPixelsX(t->x), r.top + DialogUnitsToPixelsY(t->y)};
    // A child is placed in its parent's client coordinates, so it must not get the screen offset
    // added below for owned dialogs.
    HWND owner = (style & WS_CHILD) ? nullptr : hWndParent;
    if (style & DS_CENTER) {
        RECT area{0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)};
        if (style & WS_CHILD) {
            GetClientRect(hWndParent, &area);
        } else if (owner) {
            GetWindowRect(owner, &area);
        }
        // Centres over the parent's client area, the owner's window or the screen, as chosen
        // above. On a 1024 pixel wide screen a 300 pixel wide dialog starts at (1024 - 300) / 2 =
        // 362.
        pos.x = area.left + (area.right - area.left - width) / 2;
        pos.y = area.top + (area.bottom - area.top - height) / 2;
    } else if (owner && !(style & DS_ABSALIGN)) {
        POINT origin{0, 0};
        ClientToScreen(owner, &origin);
        pos.x += origin.x;
        pos.y += origin.y;
    }

    g_pending.proc = proc;
    g_pending.tmpl = t;
    g_pending.active = true;
    HWND h = CreateWindowExA(exStyle, WC_DIALOG, t->caption ? t->caption : "",
                             style & ~static_cast<DWORD>(WS_VISIBLE), pos.x, pos.y, width, height, hWndParent,
                             nullptr, hInstance, nullptr);
    // When creation fails before WM_NCCREATE the slot is still full; clearing it keeps the next
    // window of this class from taking over this procedure and template.
    g_pending.active = false;
    if (!h) {
        return nullptr;
    }
    // The reference stays valid while other dialogs come and go, since std::map does not move its
    // nodes. It ends with this dialog, which is why the window is checked after calls that can run
    // handlers.
    DialogState& s = States()[h];
    s.tmpl = t;
    s.font = (t->fontFace && *t->fontFace) ? FontFor(t->fontFace, t->pointSize ? t->pointSize : 9)
                                           : dlg::DefaultFont();
    SendMessageA(h, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), FALSE);
    if (!IsWindow(h)) {
        return nullptr;
    }

    for (UINT i = 0; i < t->itemCount; ++i) {
        const DLGITEMDEF& it = t->items[i];
        // Converts both corners and takes the size from their difference, so controls that share
        // an edge in dialog units still share it after rounding.
        RECT cr{it.x, it.y, it.x + it.cx, it.y + it.cy};
        DialogUnitsToPixels(&cr);
        // WS_EX_NOPARENTNOTIFY keeps the dialog from getting WM_PARENTNOTIFY for its controls. For
        // a child window the menu argument carries the control ID.
        HWND c = CreateWindowExA(it.exStyle | WS_EX_NOPARENTNOTIFY, it.className ? it.className : WC_STATICA,
                                 it.text ? it.text : "", it.style | WS_CHILD, cr.left, cr.top,
                                 cr.right - cr.left, cr.bottom - cr.top, h,
                                 reinterpret_cast<HMENU>(static_cast<UINT_PTR>(it.id)), hInstance, nullptr);
        if (!IsWindow(h)) {
            return nullptr;
        }
        if (!c) {
            char line[160];
            std::snprintf(line, sizeof line, "dialog %u: control %u of class \"%s\" could not be created\n",
                          t->id, it.id, it.className ? it.className : "");
            OutputDebugStringA(line);
            // Destroying the dialog also destroys the controls made so far. With DS_NOFAILCREATE
            // the failed control is only logged and skipped.
            if (!(t->style & DS_NOFAILCREATE)) {
                DestroyWindow(h);
                return nullptr;
            }
            continue;
        }
        SendMessageA(c, WM_SETFONT, reinterpret_cast<WPARAM>(s.font), FALSE);
        const std::string kind = ctl::KindOf(c);
        // Picks the message that adds a string for this kind of control; 0 means the kind takes no
        // initial items, and the template's list is ignored.
        const UINT add = (kind == "combo" || kind == "droplist") ? CB_ADDSTRING
                         : kind == "listbox"                     ? LB_ADDSTRING
                                                                 : 0;
        if (add) {
            for (const std::string& item : SplitItems(it.items)) {
                SendMessageA(c, add, 0, reinterpret_cast<LPARAM>(item.c_str()));
            }
        }
    }

    HWND first = GetNextDlgTabItem(h, nullptr, FALSE);
    const LRESULT focus = SendMessageA(h, WM_INITDIALOG, reinterpret_cast<WPARAM>(first), dwInitParam);
    if (!IsWindow(h)) {
        return nullptr;
    }
    // A control page that is not yet visible must not pull the focus away from its surroundings.
    // The first tab stop is looked up again because WM_INITDIALOG may have hidden or disabled the
    // one passed to it.
    if (focus && (!(style & DS_CONTROL) || visible)) {
        FocusControl(h, GetNextDlgTabItem(h, nullptr, FALSE));
    }
    // A dialog that called EndDialog during WM_INITDIALOG stays hidden, so it does not flash up
    // before it goes away.
    if (visible && IsWindow(h) && !dlg::IsEnded(h)) {
        ShowWindow(h, SW_SHOWNORMAL);
    }
    return IsWindow(h) ? h : nullptr;
}

HWND CreateDialogParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                        LPARAM dwInitParam) {
    const DLGTEMPLATEDEF* t = FindDialogTemplate(hInstance, lpTemplateName);
    if (!t) {
        return nullptr;
    }
    return CreateDialogIndirectParamA(hInstance, t, hWndParent, lpDialogFunc, dwInitParam);
}

INT_PTR DialogBoxIndirectParamA(HINSTANCE hInstance, const DLGTEMPLATEDEF* t, HWND hWndParent, DLGPROC proc,
                                LPARAM dwInitParam) {
    if (!t) {
        return -1;
    }
    // The top-level window is disabled even when the caller passes a control or a child window, as
    // otherwise the rest of that window would still take input.
    HWND owner = hWndParent ? GetAncestor(hWndParent, GA_ROOT) : nullptr;
    const HWND focusBefore = GetFocus();
    // Only an owner that was enabled is enabled again afterwards. With nested modal dialogs, an
    // owner disabled by an outer one stays disabled.
    const bool ownerEnabled = owner && IsWindowEnabled(owner);
    if (ownerEnabled) {
        EnableWindow(owner, FALSE);
    }
    HWND h = CreateDialogIndirectParamA(hInstance, t, owner, proc, dwInitParam);
    INT_PTR result = -1;
    if (h) {
        // A modal dialog is shown even if its template lacks WS_VISIBLE, unless it has already
        // ended; then the loop returns the stored result at once.
        if (!dlg::IsEnded(h) && !IsWindowVisible(h)) {
            ShowWindow(h, SW_SHOWNORMAL);
        }
        result = dlg::RunModalLoop(h, &dlg::DialogPump, h);
    }
    // The owner is enabled before the dialog is destroyed, so that it can take activation; while
    // it is disabled, activation would pass to some other window.
    if (ownerEnabled && IsWindow(owner)) {
        EnableWindow(owner, TRUE);
    }
    if (h && IsWindow(h)) {
        DestroyWindow(h);
    }
    if (focusBefore && IsWindow(focusBefore) && IsWindowVisible(focusBefore)) {
        SetFocus(focusBefore);
    }
    return result;
}

INT_PTR DialogBoxParamA(HINSTANCE hInstance, LPCSTR lpTemplateName, HWND hWndParent, DLGPROC lpDialogFunc,
                        LPARAM dwInitParam) {
    const DLGTEMPLATEDEF* t = FindDialogTemplate(hInstance, lpTemplateName);
    return t ? DialogBoxIndirectParamA(hInstance, t, hWndParent, lpDialogFunc, dwInitParam) : -1;
}

BOOL EndDialog(HWND hDlg, INT_PTR nResult) {
    DialogState* s = StateOf(hDlg);
    if (!s || !IsWindow(hDlg)) {
        return FALSE;
    }
    // Only marks and hides the dialog, so it can be called from inside its own message handlers.
    // The window stays alive until DialogBoxIndirectParamA destroys it; a modeless dialog must be
    // destroyed by its owner.
    s->ended = true;
    s->result = nResult;
    ShowWindow(hDlg, SW_HIDE);
    return TRUE;
}

BOOL IsDialogMessageA(HWND hDlg, LPMSG m) {
    // FALSE means the message is not for this dialog and the caller must dispatch it. TRUE means
    // it is finished, including the case where it was dispatched at the end of this function.
    if (!m || !IsWindow(hDlg) || !(m->hwnd == hDlg || IsChild(hDlg, m->hwnd))) {
        return FALSE;
    }
    if (m->message == WM_KEYDOWN || m->message == WM_SYSKEYDOWN) {
        const LRESULT code = DlgCode(m->hwnd, m);
        if (!(code & DLGC_WANTMESSAGE)) {
            switch (m->wParam) {
            case VK_TAB:
                // Only a plain Tab navigates; with Alt held it arrives as WM_SYSKEYDOWN and is
                // dispatched normally. Tab counts as handled even if no tab stop is found.
                if (!(code & DLGC_WANTTAB) && m->message == WM_KEYDOWN) {
                    const bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
                    HWND next = GetNextDlgTabItem(hDlg, ControlOf(hDlg, GetFocus()), back);
                    if (next) {
                        FocusControl(hDlg, next);
                    }
                    return TRUE;
                }
                break;
            case VK_LEFT:
            case VK_UP:
            case VK_RIGHT:
            case VK_DOWN:
                if (!(code & DLGC_WANTARROWS)) {
                    const bool back = m->wParam == VK_LEFT || m->wParam == VK_UP;
                    HWND cur = ControlOf(hDlg, GetFocus());
                    HWND next = GetNextDlgGroupItem(hDlg, cur, back);
                    // In a group with a single reachable control the search comes back to that
                    // control, and nothing is focused or clicked again.
                    if (next && next != cur) {
                        FocusControl(hDlg, next);
                        const DWORD type = StyleOf(next) & BS_TYPEMASK;
                        // The click makes the arrow keys select the radio button and notify the
                        // dialog as a mouse click would. Other controls only get the focus.
                        if ((DlgCode(next, nullptr) & DLGC_RADIOBUTTON) && type == BS_AUTORADIOBUTTON) {
                            SendMessageA(next, BM_CLICK, 0, 0);
                        }
                    }
                    return TRUE;
                }
                break;
            case VK_RETURN: {
                HWND focus = GetFocus();
                UINT id = IDOK;
                HWND button = nullptr;
                // A focused push button wins over the default button. Anything else falls back to
                // DM_GETDEFID, and to IDOK when no default is reported.
                if (focus && IsChild(hDlg, focus) &&
                    (DlgCode(focus, nullptr) & (DLGC_DEFPUSHBUTTON | DLGC_UNDEFPUSHBUTTON))) {
                    button = focus;
                    id = static_cast<UINT>(GetDlgCtrlID(focus));
                } else {
                    const LRESULT def = SendMessageA(hDlg, DM_GETDEFID, 0, 0);
                    if (HIWORD(def) == DC_HASDEFID) {
                        id = LOWORD(def);
                    }
                    button = GetDlgItem(hDlg, static_cast<int>(id));
                }
                // Enter is swallowed when the chosen button is disabled. When no control has the
                // ID, the command is still sent with a null handle, so a dialog without an OK
                // button can react to Enter.
                if (button && !IsWindowEnabled(button)) {
                    return TRUE;
                }
                SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(button));
                return TRUE;
            }
            case VK_ESCAPE: {
                HWND cancel = GetDlgItem(hDlg, IDCANCEL);
                if (cancel && !IsWindowEnabled(cancel)) {
                    return TRUE;
                }
                SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                             reinterpret_cast<LPARAM>(cancel));
                return TRUE;
            }
            default:
                break;
            }
        }
    } else if (m->message == WM_CHAR) {
        const LRESULT code = DlgCode(m->hwnd, m);
        // Swallows the characters of Tab, Enter and Escape, which a control would otherwise insert
        // or beep at, unless it asked for characters or for this message.
        if (!(code & (DLGC_WANTCHARS | DLGC_WANTMESSAGE)) &&
            (m->wParam == '\t' || m->wParam == '\r' || m->wParam == 0x1B)) {
            return TRUE; // the key did its work already
        }
    }
    TranslateMessage(m);
    DispatchMessageA(m);
    return TRUE;
}

HWND GetNextDlgTabItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    const std::vector<HWND> all = Controls(hDlg);
    const int n = static_cast<int>(all.size());
    if (n == 0) {
        return nullptr;
    }
    int start = -1;
    for (int i = 0; i < n; ++i) {
        if (all[static_cast<size_t>(i)] == hCtl) {
            start = i;
        }
    }
    const int step = bPrevious ? -1 : 1;
    // Starts one step outside the list when hCtl is null or not a direct child: with five
    // controls, forward goes from 4 to 0 and backward from 0 to 4.
    int i = start < 0 ? (bPrevious ? 0 : n - 1) : start;
    // The last of the n steps lands on the starting control, so it is returned when it is the only
    // tab stop. Adding n keeps the index from going negative.
    for (int k = 0; k < n; ++k) {
        i = (i + step + n) % n;
        HWND c = all[static_cast<size_t>(i)];
        if ((StyleOf(c) & WS_TABSTOP) && Reachable(c)) {
            return c;
        }
    }
    return hCtl && IsChild(hDlg, hCtl) ? hCtl : nullptr;
}

HWND GetNextDlgGroupItem(HWND hDlg, HWND hCtl, BOOL bPrevious) {
    const std::vector<HWND> all = Controls(hDlg);
    const int n = static_cast<int>(all.size());
    int at = -1;
    for (int i = 0; i < n; ++i) {
        if (all[static_cast<size_t>(i)] == hCtl) {
            at = i;
        }
    }
    if (at < 0) {
        return n ? all[0] : nullptr;
    }
    // The group: back to its WS_GROUP control, forward to the next one.
    int first = at;
    // With five controls and WS_GROUP on 0 and 3, starting at 1 gives first = 0 and last = 2. The
    // starting control may itself carry WS_GROUP, so the backward test includes it and the forward
    // test begins one further on.
    while (first > 0 && !(StyleOf(all[static_cast<size_t>(first)]) & WS_GROUP)) {
        --first;
    }
    int last = at;
    while (last + 1 < n && !(StyleOf(all[static_cast<size_t>(last + 1)]) & WS_GROUP)) {
        ++last;
    }
    const int size = last - first + 1;
    int i = at;
    for (int k = 0; k < size; ++k) {
        // Wraps within the group, relative to its first control: with first = 0 and size = 3,
        // going forward from 2 gives (2 + 1 + 3) % 3 = 0.
        i = first + ((i - first) + (bPrevious ? -1 : 1) + size) % size;
        if (Reachable(all[static_cast<size_t>(i)])) {
            return all[static_cast<size_t>(i)];
        }
    }
    return hCtl;
}

BOOL MapDialogRect(HWND hDlg, LPRECT lpRect) {
    if (!lpRect || !IsWindow(hDlg)) {
        return FALSE;
    }
    DialogUnitsToPixels(lpRect);
    return TRUE;
}

LONG GetDialogBaseUnits() {
    return MAKELONG(DLG_BASEUNIT_X, DLG_BASEUNIT_Y);
}

BOOL SetDlgItemTextA(HWND hDlg, int id, LPCSTR s) {
    HWND c = GetDlgItem(hDlg, id);
    return c ? SetWindowTextA(c, s) : FALSE;
}

UINT GetDlgItemTextA(HWND hDlg, int id, LPSTR s, int n) {
    HWND c = GetDlgItem(hDlg, id);
    if (!c) {
        // A missing control leaves an empty string, so the caller does not read an unset buffer.
        if (s && n > 0) {
            *s = '\0';
        }
        return 0;
    }
    return static_cast<UINT>(GetWindowTextA(c, s, n));
}

BOOL SetDlgItemInt(HWND hDlg, int id, UINT v, BOOL bSigned) {
    char buf[16];
    if (bSigned) {
        std::snprintf(buf, sizeof buf, "%d", static_cast<int>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%u", v);
    }
    return SetDlgItemTextA(hDlg, id, buf);
}

UINT GetDlgItemInt(HWND hDlg, int id, BOOL* ok, BOOL bSigned) {
    // Starts as failure, so each early return below reports it; only a fully parsed number in
    // range changes it.
    if (ok) {
        *ok = FALSE;
    }
    HWND c = GetDlgItem(hDlg, id);
    if (!c) {
        return 0;
    }
    char buf[64];
    GetWindowTextA(c, buf, sizeof buf);
    const char* p = buf;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    bool neg = false;
    // In unsigned mode the minus sign is not consumed, and the digit test below then rejects the
    // text.
    if (*p == '-' && bSigned) {
        neg = true;
        ++p;
    } else if (*p == '+') {
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return 0;
    }
    unsigned long long v = 0;
    while (*p >= '0' && *p <= '9') {
        v = v * 10 + static_cast<unsigned>(*p++ - '0');
        // Checked after each digit, so the 64-bit value stays far from overflow however many
        // digits follow.
        if (v > 0xFFFFFFFFull) {
            return 0;
        }
    }
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    if (*p) {
        return 0;
    }
    // The negative range reaches one further than the positive one: -2147483648 is accepted,
    // 2147483648 is not.
    if (bSigned && v > (neg ? 0x80000000ull : 0x7FFFFFFFull)) {
        return 0;
    }
    if (ok) {
        *ok = TRUE;
    }
    // Negates in unsigned arithmetic, which is defined even for the lowest value; -5 comes back as
    // 0xFFFFFFFB, which the caller casts to int.
    return neg ? static_cast<UINT>(0u - static_cast<UINT>(v)) : static_cast<UINT>(v);
}

BOOL CheckDlgButton(HWND hDlg, int id, UINT check) {
    HWND c = GetDlgItem(hDlg, id);
    if (!c) {
        return FALSE;
    }
    SendMessageA(c, BM_SETCHECK, check, 0);
    return TRUE;
}

UINT IsDlgButtonChecked(HWND hDlg, int id) {
    HWND c = GetDlgItem(hDlg, id);
    return c ? static_cast<UINT>(SendMessageA(c, BM_GETCHECK, 0, 0)) : 0;
}

BOOL CheckRadioButton(HWND hDlg, int first, int last, int check) {
    // IDs without a control are skipped. If the chosen ID lies outside the range, every button in
    // it is cleared.
    for (int id = first; id <= last; ++id) {
        if (HWND c = GetDlgItem(hDlg, id)) {
            SendMessageA(c, BM_SETCHECK, id == check ? BST_CHECKED : BST_UNCHECKED, 0);
        }
    }
    return TRUE;
}

LRESULT SendDlgItemMessageA(HWND hDlg, int id, UINT msg, WPARAM w, LPARAM l) {
    HWND c = GetDlgItem(hDlg, id);
    return c ? SendMessageA(c, msg, w, l) : 0;
}

namespace dlg {

HFONT DefaultFont() {
    return wm::DefaultDialogFont();
}

const DLGTEMPLATEDEF* TemplateOf(HWND hDlg) {
    DialogState* s = StateOf(hDlg);
    return s ? s->tmpl : nullptr;
}

bool IsEnded(HWND hDlg, INT_PTR* pResult) {
    DialogState* s = StateOf(hDlg);
    // Leaves *pResult untouched when the dialog has not ended or is gone; RunModalLoop relies on
    // this to keep its preset IDCANCEL.
    if (!s || !s->ended) {
        return false;
    }
    if (pResult) {
        *pResult = s->result;
    }
    return true;
}

bool IsDialog(HWND hWnd) {
    return StateOf(hWnd) != nullptr && IsWindow(hWnd);
}

bool DialogPump(void* context) {
    HWND hDlg = static_cast<HWND>(context);
    struct Ctx {
        HWND dlg;
    } ctx{hDlg};
    return wm::PumpOnce(
        [](MSG* m, void* c) -> bool {
            // The filter sees the message before any dialog key handling and can consume it by
            // returning true.
            if (wm::MessageFilter f = wm::GetMessageFilter()) {
                if (f(m)) {
                    return true;
                }
            }
            return IsDialogMessageA(static_cast<Ctx*>(c)->dlg, m) != FALSE;
        },
        &ctx);
}

// Showing a modal dialog activates it, and activation leaves the focus inside it: on the control
// the dialog manager (or the dialog) chose, and when none of its controls can take the focus (all
// hidden or disabled) on the dialog window itself, so that Enter and Escape still reach the
// dialog.
static void FocusDialogWithoutTarget(HWND hDlg) {
    if (!IsWindow(hDlg) || !IsWindowVisible(hDlg) || IsEnded(hDlg)) {
        return;
    }
    const HWND focus = GetFocus();
    if (focus != hDlg && !IsChild(hDlg, focus)) {
        SetFocus(hDlg);
    }
}

INT_PTR RunModalLoop(HWND hDlg, PumpFn pump, void* context) {
    FocusDialogWithoutTarget(hDlg);
    ui::ModalInfo info;
    info.dialog = hDlg;
    const DLGTEMPLATEDEF* t = TemplateOf(hDlg);
    info.templateId = t ? t->id : 0;
    char caption[256] = "";
    GetWindowTextA(hDlg, caption, sizeof caption);
    info.caption = caption;
    // A message box is recognised by this window property, and its text and flags are passed on so
    // the UI driver can tell it from an ordinary dialog.
    if (const char* box = static_cast<const char*>(GetPropA(hDlg, "orv.msgbox.text"))) {
        info.messageBox = true;
        info.text = box;
        info.flags = static_cast<UINT>(reinterpret_cast<UINT_PTR>(GetPropA(hDlg, "orv.msgbox.flags")));
    }
    // Pairs with PopModal at the end. The loop has no return inside, so nested dialogs stay in
    // stack order.
    ui::detail::PushModal(info);
    INT_PTR result = IDCANCEL;
    int idleAsks = 0;
    // Ends for either reason: the window was destroyed, which leaves IDCANCEL, or EndDialog was
    // called, which fills in its value.
    while (IsWindow(hDlg) && !IsEnded(hDlg, &result)) {
        if (pump(context)) {
            idleAsks = 0;
            continue;
        }
        // A requested quit also ends this loop with IDCANCEL, so each nested modal loop unwinds in
        // turn.
        if (wm::QuitRequested()) {
            EndDialog(hDlg, IDCANCEL);
            break;
        }
        if (wm::RunIdleHooks()) {
            continue;
        }
        // Counts requests made since a message was last pumped. The limit stops a driver that
        // keeps claiming to act without producing any message from holding the loop forever.
        if (++idleAsks <= 10000 && ui::detail::AskDriver()) {
            continue;
        }
        // Nobody is there to answer: the dialog is left as a user who walks away
        // leaves it.
        ui::detail::RecordUnattended(ui::TopModal());
        EndDialog(hDlg, IDCANCEL);
    }
    IsEnded(hDlg, &result);
    ui::detail::PopModal();
    return result;
}

} // namespace dlg
