// The list box ("ListBox"): single or multiple selection, sorted with
// LBS_SORT, with item data. LBN_SELCHANGE and LBN_DBLCLK (with LBS_NOTIFY)
// follow the user's choices only.
#include "win/controls.h"
#include "win/ctl_list.h"

#include <algorithm>
#include <cstring>

namespace ctl::detail {

// Answers the list box messages from a ListModel and keeps the selection in one of two forms,
// chosen by the window style through Multi. A single-selection box uses list.cur; a
// multiple-selection box uses the selected flag of the items, with caret as the current one.
// Choices by the user, from ORVM_USERSELECT or from a movement key in a single-selection box, run
// through UserSelect, which updates the state and then notifies the parent. Messages such as
// LB_SETCURSEL and LB_SETSEL change the same state without a notification.
struct ListBoxState {
    ListModel list;
    int itemHeight = 14;
    int topIndex = 0;
    int caret = 0;
};

namespace {

bool Multi(HWND h) {
    return (StyleOf(h) & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) != 0;
}
bool Notifies(HWND h) {
    return (StyleOf(h) & LBS_NOTIFY) != 0;
}

void UserSelect(HWND h, ListBoxState* s, int index, bool doubleClick) {
    if (!s->list.Valid(static_cast<WPARAM>(index))) {
        return;
    }
    s->caret = index;
    if (Multi(h)) {
        // Each choice toggles the item, so choosing it twice leaves it as it was.
        s->list.items[static_cast<size_t>(index)].selected =
            !s->list.items[static_cast<size_t>(index)].selected;
    } else if (s->list.cur == index && !doubleClick) {
        // Choosing the current item again is no change; a double click still goes on, since
        // LBN_DBLCLK has to be sent.
        return;
    } else {
        s->list.cur = index;
    }
    if (Notifies(h)) {
        // Sent after the state has changed, so that LB_GETCURSEL in the parent's handler gives the
        // new item.
        NotifyParent(h, LBN_SELCHANGE);
        if (doubleClick) {
            NotifyParent(h, LBN_DBLCLK);
        }
    }
}

LRESULT ListBoxProc(HWND h, UINT msg, WPARAM w, LPARAM l, ListBoxState* s) {
    ListModel& m = s->list;
    switch (msg) {
    case ORVM_USERSELECT:
        if (!m.Valid(w)) {
            return -1;
        }
        UserSelect(h, s, static_cast<int>(w), l != 0);
        return static_cast<LRESULT>(w);
    case WM_KEYDOWN: {
        int to = Multi(h) ? s->caret : m.cur;
        if (!m.MoveByKey(w, to)) {
            return 0;
        }
        if (!Multi(h) && m.Count() > 0) {
            UserSelect(h, s, to, false);
        } else {
            // In a multiple-selection box keys move just the caret. End in an empty list gives -1,
            // which becomes 0 here.
            s->caret = std::max(0, to);
        }
        return 0;
    }
    case WM_LBUTTONDOWN:
        // The point is not turned into an item; choices arrive as ORVM_USERSELECT.
        SetFocus(h);
        return 0;
    case WM_SETFOCUS:
        if (Notifies(h)) {
            NotifyParent(h, LBN_SETFOCUS);
        }
        return 0;
    case WM_KILLFOCUS:
        if (Notifies(h)) {
            NotifyParent(h, LBN_KILLFOCUS);
        }
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTARROWS | DLGC_WANTCHARS;
    case LB_ADDSTRING:
        return m.Add(l ? reinterpret_cast<const char*>(l) : "", (StyleOf(h) & LBS_SORT) != 0);
    case LB_INSERTSTRING: {
        // An index of -1 appends, and LBS_SORT is not looked at here.
        const int i = m.Insert(static_cast<int>(w), l ? reinterpret_cast<const char*>(l) : "");
        return i < 0 ? LB_ERR : i;
    }
    case LB_DELETESTRING: {
        const int left = m.Delete(static_cast<int>(w));
        return left < 0 ? LB_ERR : left;
    }
    case LB_RESETCONTENT:
        m.Reset();
        s->caret = 0;
        s->topIndex = 0;
        return 0;
    case LB_GETCOUNT:
        return m.Count();
    case LB_GETCURSEL:
        return Multi(h) ? (m.Valid(static_cast<WPARAM>(s->caret)) ? s->caret : LB_ERR) : m.cur;
    case LB_SETCURSEL:
        if (Multi(h)) {
            return LB_ERR;
        }
        // Any index outside the list, -1 included, clears the selection, and the answer is then
        // LB_ERR.
        m.cur = m.Valid(w) ? static_cast<int>(w) : -1;
        if (m.cur >= 0) {
            s->caret = m.cur;
        }
        return m.cur >= 0 ? m.cur : LB_ERR;
    case LB_SETSEL: {
        if (!Multi(h)) {
            return LB_ERR;
        }
        // Here wParam is the new state and lParam the item; -1 addresses all items.
        if (static_cast<int>(l) == -1) {
            for (auto& it : m.items) {
                it.selected = w != 0;
            }
            return 0;
        }
        if (!m.Valid(static_cast<WPARAM>(l))) {
            return LB_ERR;
        }
        m.items[static_cast<size_t>(l)].selected = w != 0;
        return 0;
    }
    case LB_GETSEL:
        if (!m.Valid(w)) {
            return LB_ERR;
        }
        return Multi(h) ? (m.items[w].selected ? 1 : 0) : (m.cur == static_cast<int>(w) ? 1 : 0);
    case LB_GETSELCOUNT: {
        if (!Multi(h)) {
            return LB_ERR;
        }
        return std::count_if(m.items.begin(), m.items.end(), [](const ListItem& i) { return i.selected; });
    }
    case LB_GETSELITEMS: {
        if (!Multi(h)) {
            return LB_ERR;
        }
        int* out = reinterpret_cast<int*>(l);
        int n = 0;
        // Writes at most w indexes in ascending order: with items 1, 3 and 4 selected and w of 2,
        // out gets 1 and 3.
        for (int i = 0; i < m.Count() && n < static_cast<int>(w); ++i) {
            if (m.items[static_cast<size_t>(i)].selected) {
                out[n++] = i;
            }
        }
        return n;
    }
    case LB_GETTEXT:
        if (!m.Valid(w)) {
            return LB_ERR;
        }
        if (l) {
            // Copies the terminating zero too, so the buffer needs one byte more than
            // LB_GETTEXTLEN reports.
            std::memcpy(reinterpret_cast<char*>(l), m.items[w].text.c_str(), m.items[w].text.size() + 1);
        }
        return static_cast<LRESULT>(m.items[w].text.size());
    case LB_GETTEXTLEN:
        return m.Valid(w) ? static_cast<LRESULT>(m.items[w].text.size()) : LB_ERR;
    case LB_GETITEMDATA:
        // LB_ERR is -1, so a stored value of -1 looks the same as a bad index.
        return m.Valid(w) ? m.items[w].data : LB_ERR;
    case LB_SETITEMDATA:
        if (!m.Valid(w)) {
            return LB_ERR;
        }
        m.items[w].data = l;
        return TRUE;
    case LB_FINDSTRING:
    case LB_FINDSTRINGEXACT: {
        // The search starts behind w and wraps: in a list of 3, w of 1 tries 2, 0 and then 1.
        const int i =
            m.Find(static_cast<int>(w), l ? reinterpret_cast<const char*>(l) : "", msg == LB_FINDSTRINGEXACT);
        return i < 0 ? LB_ERR : i;
    }
    case LB_SELECTSTRING: {
        if (Multi(h)) {
            return LB_ERR;
        }
        const int i = m.Find(static_cast<int>(w), l ? reinterpret_cast<const char*>(l) : "", false);
        if (i < 0) {
            return LB_ERR;
        }
        m.cur = i;
        return i;
    }
    case LB_GETTOPINDEX:
        return s->topIndex;
    case LB_SETTOPINDEX:
        if (!m.Valid(w)) {
            return LB_ERR;
        }
        s->topIndex = static_cast<int>(w);
        return 0;
    case LB_SETITEMHEIGHT:
        if (static_cast<int>(l) <= 0 || static_cast<int>(l) > 255) {
            return LB_ERR;
        }
        s->itemHeight = static_cast<int>(l);
        return 0;
    case LB_GETITEMHEIGHT:
        return s->itemHeight;
    case LB_GETITEMRECT: {
        RECT* r = reinterpret_cast<RECT*>(l);
        if (!r || !m.Valid(w)) {
            return LB_ERR;
        }
        RECT client;
        GetClientRect(h, &client);
        r->left = 0;
        r->right = client.right;
        // With topIndex 2 and a height of 14, item 5 spans 42 to 56; items above the top one get
        // negative coordinates.
        r->top = (static_cast<int>(w) - s->topIndex) * s->itemHeight;
        r->bottom = r->top + s->itemHeight;
        return 0;
    }
    case LB_GETCARETINDEX:
        return s->caret;
    case LB_SETCARETINDEX:
        if (!m.Valid(w)) {
            return LB_ERR;
        }
        s->caret = static_cast<int>(w);
        return 0;
    case LB_INITSTORAGE:
        // Nothing is reserved; the count asked for is returned as if it were.
        return static_cast<LRESULT>(w);
    default:
        return DefWindowProcA(h, msg, w, l);
    }
}

} // namespace

void RegisterListBoxClass() {
    RegisterControlClass("ListBox", StatefulProc<ListBoxState, ListBoxProc>);
}

} // namespace ctl::detail
