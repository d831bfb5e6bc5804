// The combo box ("ComboBox"): a drop-down list (CBS_DROPDOWNLIST) or an edit
// with a list (CBS_DROPDOWN, CBS_SIMPLE), sorted with CBS_SORT, with item data.
// Program calls never notify; the user's choices give CBN_SELCHANGE, typing in
// the edit gives CBN_EDITUPDATE and CBN_EDITCHANGE (and leaves no item chosen).
//
// The window is as high as the closed box (the selection field plus 6
// pixels); the height a template or MoveWindow gives is that of the dropped
// list.
#include "win/controls.h"
#include "win/ctl_list.h"

#include <algorithm>
#include <cstring>

namespace ctl::detail {

// Keeps an item list, an edit text with its selection, and the open or closed state of the list in
// one record. Select changes the choice silently for program messages; UserSelect wraps it for
// keys, typed characters and ORVM_USERSELECT, and adds the notifications and the closing of the
// list. TypeChar edits the text or, in a drop-down list, searches for an item. Code that changes
// the visible text calls Sync, so that the default procedure's copy stays equal to TextOf. Every
// opening and closing goes through SetDropped, which keeps the flag and its two notifications
// together.
struct ComboState {
    ListModel list;
    std::string edit; // the edit's text (CBS_DROPDOWN / CBS_SIMPLE)
    // Byte offsets into edit, within its length. CB_SETEDITSEL can leave the start behind the end,
    // so readers take the smaller and the larger of the two.
    size_t selStart = 0, selEnd = 0;
    // In bytes, and checked for typing; text set by the program or by choosing an item is not cut
    // to it.
    size_t limit = 0x7FFFFFFE;
    int fieldHeight = 14;
    int itemHeight = 14;
    // The height last asked for, taken in WM_WINDOWPOSCHANGING before the window is cut to the
    // closed height.
    int dropHeight = 0;
    // -1 until CB_SETDROPPEDWIDTH; CB_GETDROPPEDWIDTH then answers the window's width.
    int droppedWidth = -1;
    int topIndex = 0;
    bool dropped = false;
    bool extendedUI = false;
    int pendingLead = -1;
};

namespace {

bool IsDropList(HWND h) {
    // The three styles share two bits (simple 1, drop-down 2, drop-down list 3), so the whole
    // field is compared; testing a single bit would match the other styles too.
    return (StyleOf(h) & 3) == CBS_DROPDOWNLIST;
}
bool Sorted(HWND h) {
    return (StyleOf(h) & CBS_SORT) != 0;
}

// A drop-down list has no text of its own: it shows the chosen item, or nothing when cur is -1.
// The other styles show edit, which may differ from all the items.
std::string TextOf(HWND h, ComboState* s) {
    if (IsDropList(h)) {
        return s->list.Valid(static_cast<WPARAM>(s->list.cur))
                   ? s->list.items[static_cast<size_t>(s->list.cur)].text
                   : std::string();
    }
    return s->edit;
}

void Sync(HWND h, ComboState* s) {
    StoreText(h, TextOf(h, s));
}

// Selecting an item puts its text into the edit.
void Select(HWND h, ComboState* s, int index) {
    // An index outside the list, such as -1, clears the choice and, with an edit, its text as
    // well. After a valid one the whole new text is selected, so the next typed character replaces
    // it.
    s->list.cur = s->list.Valid(static_cast<WPARAM>(index)) ? index : -1;
    if (!IsDropList(h)) {
        s->edit = s->list.cur >= 0 ? s->list.items[static_cast<size_t>(s->list.cur)].text : std::string();
        s->selStart = 0;
        s->selEnd = s->edit.size();
    }
    Sync(h, s);
}

// Asks for the dropped height on purpose: SetWindowPos sends WM_WINDOWPOSCHANGING, which records
// that height and cuts the window down. With dropHeight 120 and fieldHeight 14 the window becomes
// 20 high and dropHeight stays 120. Passing the closed height here would overwrite dropHeight with
// it.
void ResizeClosed(HWND h, ComboState* s) {
    RECT r;
    GetWindowRect(h, &r);
    SetWindowPos(h, nullptr, 0, 0, r.right - r.left, s->dropHeight,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// CBN_DROPDOWN goes out before the flag is set, so the parent can still fill the list before it
// counts as open; CBN_CLOSEUP goes out when the list already counts as closed. Asking for the
// present state sends nothing, so the two notifications stay paired.
void SetDropped(HWND h, ComboState* s, bool drop) {
    if (drop == s->dropped) {
        return;
    }
    if (drop) {
        NotifyParent(h, CBN_DROPDOWN);
        s->dropped = true;
    } else {
        s->dropped = false;
        NotifyParent(h, CBN_CLOSEUP);
    }
}

void UserSelect(HWND h, ComboState* s, int index) {
    if (!s->list.Valid(static_cast<WPARAM>(index))) {
        return;
    }
    // Must be worked out before Select overwrites cur. Picking the current item again in an open
    // list sends no CBN_SELCHANGE, but still CBN_SELENDOK and then CBN_CLOSEUP.
    const bool changed = index != s->list.cur;
    Select(h, s, index);
    if (changed) {
        NotifyParent(h, CBN_SELCHANGE);
    }
    if (s->dropped) {
        NotifyParent(h, CBN_SELENDOK);
        SetDropped(h, s, false);
    }
}

void TypeChar(HWND h, ComboState* s, unsigned char c) {
    TypingOptions o;
    o.dropList = IsDropList(h);
    const Typed t = TypeByte(s->pendingLead, c, o);
    if (t.kind == Typed::PickItem) {
        // The current item is the starting point, since PickItem asks for the next match and not
        // the first.
        const int i = s->list.Find(s->list.cur, t.text, false);
        if (i >= 0) {
            UserSelect(h, s, i);
        }
        return;
    }
    if (t.kind == Typed::Nothing) {
        return;
    }
    // Backspace without a selection first selects the character before the caret, so that the
    // replacement below serves both cases. With the caret at 4 behind two double-byte characters,
    // the start moves to 2 and both bytes go.
    if (t.kind == Typed::DeleteBack && s->selStart == s->selEnd) {
        if (s->selStart == 0) {
            return;
        }
        s->selStart = PrevChar(s->edit, s->selStart);
    }
    const std::string ins = t.kind == Typed::Insert ? t.text : std::string();
    const size_t a = std::min(s->selStart, s->selEnd), b = std::max(s->selStart, s->selEnd);
    // The selection is counted out first, as it is about to be replaced. With a limit of 10 and 10
    // bytes of text, a two-byte character fits over two selected bytes (10 - 2 + 2) but is refused
    // whole at a bare caret (12).
    if (s->edit.size() - (b - a) + ins.size() > s->limit) {
        return;
    }
    s->edit.replace(a, b - a, ins);
    s->selStart = s->selEnd = a + ins.size();
    s->list.cur = -1;
    // The text is in step before the notifications, so a handler that reads it gets the new one.
    Sync(h, s);
    NotifyParent(h, CBN_EDITUPDATE);
    NotifyParent(h, CBN_EDITCHANGE);
}

LRESULT ComboProc(HWND h, UINT msg, WPARAM w, LPARAM l, ComboState* s) {
    switch (msg) {
    case WM_NCCREATE: {
        const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(l);
        s->dropHeight = cs->cy;
        DefWindowProcA(h, msg, w, l);
        // A name that is a resource ordinal is not a pointer to text and must not be read as one.
        if (!IsDropList(h) && cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
            s->edit = cs->lpszName;
        }
        // Comes after DefWindowProcA, which stores the window name by itself. For a drop-down list
        // this replaces the name with the empty text of a list without a choice.
        Sync(h, s);
        return TRUE;
    }
    case WM_CREATE:
        // The window was created at the full dropped height; this brings it down to the closed
        // box.
        ResizeClosed(h, s);
        return 0;
    case WM_WINDOWPOSCHANGING: {
        WINDOWPOS* wp = reinterpret_cast<WINDOWPOS*>(l);
        // A plain move carries no meaningful height and must not touch dropHeight. A MoveWindow to
        // height 200 stores 200 and leaves a window fieldHeight + 6 high.
        if (!(wp->flags & SWP_NOSIZE)) {
            s->dropHeight = wp->cy;
            wp->cy = s->fieldHeight + 6;
        }
        return DefWindowProcA(h, msg, w, l);
    }
    case WM_SETTEXT: {
        const std::string t = l ? reinterpret_cast<const char*>(l) : "";
        if (IsDropList(h)) {
            // Text cannot be set freely here: it chooses the item that matches it exactly, and
            // fails without one.
            const int i = s->list.Find(-1, t, true);
            if (i < 0) {
                return CB_ERR;
            }
            Select(h, s, i);
            return TRUE;
        }
        s->edit = t;
        s->selStart = s->selEnd = 0;
        Sync(h, s);
        return TRUE;
    }
    case WM_GETTEXT:
        return CopyOut(TextOf(h, s), reinterpret_cast<char*>(l), w);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(TextOf(h, s).size());
    case WM_CHAR:
        if (s->dropped && (w == VK_RETURN || w == VK_ESCAPE)) {
            return 0;
        }
        TypeChar(h, s, static_cast<unsigned char>(w));
        return 0;
    case WM_KEYDOWN: {
        int to = s->list.cur;
        if (s->list.MoveByKey(w, to)) {
            // A navigation key that leaves the choice where it was, or meets an empty list, is
            // used up without a notification.
            if (s->list.Count() > 0 && to != s->list.cur) {
                UserSelect(h, s, to);
            }
            return 0;
        }
        switch (w) {
        case VK_F4:
            SetDropped(h, s, !s->dropped);
            return 0;
        case VK_RETURN:
        case VK_ESCAPE:
            // Both keys leave the choice alone; they differ in the notification sent before
            // CBN_CLOSEUP.
            if (s->dropped) {
                if (w == VK_RETURN) {
                    NotifyParent(h, CBN_SELENDOK);
                } else {
                    NotifyParent(h, CBN_SELENDCANCEL);
                }
                SetDropped(h, s, false);
            }
            return 0;
        default:
            return 0;
        }
    }
    case WM_LBUTTONDOWN:
        SetFocus(h);
        SetDropped(h, s, !s->dropped);
        return 0;
    case WM_SETFOCUS:
        s->selStart = 0;
        s->selEnd = s->edit.size();
        NotifyParent(h, CBN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Without this, the first byte typed after the focus returns would be paired with the old
        // lead byte.
        s->pendingLead = -1;
        // Losing the focus counts as cancelling an open list, and this is reported before
        // CBN_KILLFOCUS.
        if (s->dropped) {
            NotifyParent(h, CBN_SELENDCANCEL);
            SetDropped(h, s, false);
        }
        NotifyParent(h, CBN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE: {
        LRESULT code = DLGC_WANTARROWS | DLGC_WANTCHARS;
        if (!IsDropList(h)) {
            code |= DLGC_HASSETSEL;
        }
        const MSG* m = reinterpret_cast<const MSG*>(l);
        // While the list is open the control claims Enter and Escape, so that they close the list
        // instead of reaching the dialog's default or cancel button. l is null when the codes are
        // asked for without a message.
        if (s->dropped && m && m->message == WM_KEYDOWN &&
            (m->wParam == VK_RETURN || m->wParam == VK_ESCAPE)) {
            code |= DLGC_WANTMESSAGE;
        }
        return code;
    }
    case ORVM_USERSELECT:
        if (!s->list.Valid(w)) {
            return -1;
        }
        UserSelect(h, s, static_cast<int>(w));
        return static_cast<LRESULT>(w);
    case ORVM_USERDROPDOWN:
        SetDropped(h, s, w != 0);
        return 0;
    case CB_ADDSTRING:
        return s->list.Add(l ? reinterpret_cast<const char*>(l) : "", Sorted(h));
    case CB_INSERTSTRING: {
        // The sort style is not passed on, so the item goes where the caller says even with
        // CBS_SORT.
        const int i = s->list.Insert(static_cast<int>(w), l ? reinterpret_cast<const char*>(l) : "");
        return i < 0 ? CB_ERR : i;
    }
    case CB_DELETESTRING: {
        const int wasCur = s->list.cur;
        const int left = s->list.Delete(static_cast<int>(w));
        if (left < 0) {
            return CB_ERR;
        }
        // Deleting can move or clear cur, and a drop-down list takes its text from there. An edit
        // keeps its text even when the item it came from is deleted.
        if (wasCur != s->list.cur) {
            Sync(h, s);
        }
        return left;
    }
    case CB_RESETCONTENT:
        s->list.Reset();
        s->edit.clear();
        s->selStart = s->selEnd = 0;
        Sync(h, s);
        return CB_OKAY;
    case CB_GETCOUNT:
        return s->list.Count();
    case CB_GETCURSEL:
        return s->list.cur;
    case CB_SETCURSEL:
        Select(h, s, static_cast<int>(w));
        // Clearing the choice with -1 also answers CB_ERR, although it did what was asked.
        return s->list.cur >= 0 ? s->list.cur : CB_ERR;
    case CB_GETLBTEXT:
        if (!s->list.Valid(w)) {
            return CB_ERR;
        }
        if (l) {
            const std::string& t = s->list.items[w].text;
            // The message carries no buffer size: the caller must provide CB_GETLBTEXTLEN + 1
            // bytes, as the terminator is copied but not counted in the result.
            std::memcpy(reinterpret_cast<char*>(l), t.c_str(), t.size() + 1);
        }
        return static_cast<LRESULT>(s->list.items[w].text.size());
    case CB_GETLBTEXTLEN:
        return s->list.Valid(w) ? static_cast<LRESULT>(s->list.items[w].text.size()) : CB_ERR;
    case CB_GETITEMDATA:
        return s->list.Valid(w) ? s->list.items[w].data : CB_ERR;
    case CB_SETITEMDATA:
        if (!s->list.Valid(w)) {
            return CB_ERR;
        }
        s->list.items[w].data = l;
        return TRUE;
    case CB_FINDSTRING:
    case CB_FINDSTRINGEXACT: {
        const int i = s->list.Find(static_cast<int>(w), l ? reinterpret_cast<const char*>(l) : "",
                                   msg == CB_FINDSTRINGEXACT);
        return i < 0 ? CB_ERR : i;
    }
    case CB_SELECTSTRING: {
        const int i = s->list.Find(static_cast<int>(w), l ? reinterpret_cast<const char*>(l) : "", false);
        if (i < 0) {
            return CB_ERR;
        }
        // The search matches the beginning of an item, and the choice is made without
        // CBN_SELCHANGE.
        Select(h, s, i);
        return i;
    }
    case CB_SETITEMHEIGHT: {
        const int height = static_cast<int>(l);
        if (height <= 0 || height > 255) {
            return CB_ERR;
        }
        // Narrowing to int makes -1 match whether the caller passed it as 32 or 64 bits. It means
        // the selection field, whose height changes the window: 20 gives a closed box of 26.
        if (static_cast<int>(w) == -1) {
            s->fieldHeight = height;
            ResizeClosed(h, s);
        } else {
            s->itemHeight = height;
        }
        return 0;
    }
    case CB_GETITEMHEIGHT:
        return static_cast<int>(w) == -1 ? s->fieldHeight : s->itemHeight;
    case CB_SETDROPPEDWIDTH:
        if (static_cast<int>(w) < 0) {
            return CB_ERR;
        }
        s->droppedWidth = static_cast<int>(w);
        return s->droppedWidth;
    case CB_GETDROPPEDWIDTH: {
        RECT r;
        GetWindowRect(h, &r);
        // The list is never narrower than the box: in a window 120 wide, settings of -1 and 80
        // both give 120, while 200 gives 200.
        return std::max<LRESULT>(s->droppedWidth, r.right - r.left);
    }
    case CB_GETDROPPEDCONTROLRECT: {
        RECT* r = reinterpret_cast<RECT*>(l);
        if (r) {
            GetWindowRect(h, r);
            r->bottom = r->top + s->dropHeight;
        }
        return TRUE;
    }
    case CB_SHOWDROPDOWN:
        SetDropped(h, s, w != 0);
        return TRUE;
    case CB_GETDROPPEDSTATE:
        return s->dropped ? TRUE : FALSE;
    case CB_LIMITTEXT:
        s->limit = w == 0 ? 0x7FFFFFFE : static_cast<size_t>(w);
        return TRUE;
    case CB_GETEDITSEL:
        if (IsDropList(h)) {
            return CB_ERR;
        }
        if (w) {
            *reinterpret_cast<DWORD*>(w) = static_cast<DWORD>(std::min(s->selStart, s->selEnd));
        }
        if (l) {
            *reinterpret_cast<DWORD*>(l) = static_cast<DWORD>(std::max(s->selStart, s->selEnd));
        }
        // The result has 16 bits for each position; longer texts need the two pointers, which
        // receive 32 bits.
        return MAKELRESULT(std::min(s->selStart, s->selEnd), std::max(s->selStart, s->selEnd));
    case CB_SETEDITSEL: {
        if (IsDropList(h)) {
            return CB_ERR;
        }
        // Read as signed words, so 0xFFFF is -1 and stands for the end of the text: the pair (0,
        // -1) selects everything. Larger positions are cut to the length, which TypeChar relies on
        // when it replaces the selection.
        const int a = static_cast<short>(LOWORD(l)), b = static_cast<short>(HIWORD(l));
        s->selStart = a < 0 ? s->edit.size() : std::min(static_cast<size_t>(a), s->edit.size());
        s->selEnd = b < 0 ? s->edit.size() : std::min(static_cast<size_t>(b), s->edit.size());
        return TRUE;
    }
    case CB_SETEXTENDEDUI:
        s->extendedUI = w != 0;
        return CB_OKAY;
    case CB_GETEXTENDEDUI:
        return s->extendedUI ? TRUE : FALSE;
    case CB_GETTOPINDEX:
        return s->topIndex;
    case CB_SETTOPINDEX:
        if (!s->list.Valid(w)) {
            return CB_ERR;
        }
        s->topIndex = static_cast<int>(w);
        return 0;
    case CB_INITSTORAGE:
        return static_cast<LRESULT>(w);
    default:
        return DefWindowProcA(h, msg, w, l);
    }
}

} // namespace

void RegisterComboBoxClass() {
    RegisterControlClass("ComboBox", StatefulProc<ComboState, ComboProc>);
}

} // namespace ctl::detail
