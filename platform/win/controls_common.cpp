/*
 * Holds what the controls share: class registration, notifications to the parent, the messages
 * edit controls answer alike, typed bytes turned into editing actions, and GBK text helpers. Text
 * is kept as bytes, so each cut or caret step goes through AlignToChar, NextChar or PrevChar to
 * keep double-byte characters whole. Typing arrives one byte at a time, and the caller keeps the
 * pending lead byte between calls, with -1 for none.
 */
#include "win/controls_internal.h"

#include <cstring>

namespace ctl::detail {

void RegisterControlClass(const char* name, WNDPROC proc, UINT classStyle) {
    WNDCLASSA wc{};
    // CS_GLOBALCLASS lets other modules create the control without naming the registering one;
    // without CS_DBLCLKS the window would get no double-click messages.
    wc.style = classStyle | CS_GLOBALCLASS | CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.cbWndExtra = static_cast<int>(sizeof(void*));
    wc.lpszClassName = name;
    RegisterClassA(&wc);
}

// SendMessageA returns only after the parent has handled the notification, so the parent's code
// may already have changed the control when this returns.
void NotifyParent(HWND hwnd, UINT code) {
    HWND parent = GetParent(hwnd);
    if (parent) {
        SendMessageA(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(hwnd), code),
                     reinterpret_cast<LPARAM>(hwnd));
    }
}

void SetStyleBits(HWND hwnd, DWORD bits, bool on) {
    const DWORD style = StyleOf(hwnd);
    SetWindowLongA(hwnd, GWL_STYLE, static_cast<LONG>(on ? (style | bits) : (style & ~bits)));
}

LRESULT EditDlgCode(HWND hwnd, const MSG* msg) {
    LRESULT code = DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    const DWORD style = StyleOf(hwnd);
    if (style & ES_MULTILINE) {
        code |= DLGC_WANTALLKEYS;
        if (msg && (msg->message == WM_KEYDOWN || msg->message == WM_CHAR)) {
            const WPARAM k = msg->wParam;
            // Enter without ES_WANTRETURN, Escape and Tab are left to the dialog, for its default
            // button, cancelling and moving the focus. A query without a message keeps
            // DLGC_WANTALLKEYS.
            if ((k == VK_RETURN && !(style & ES_WANTRETURN)) || k == VK_ESCAPE || k == VK_TAB) {
                code &= ~static_cast<LRESULT>(DLGC_WANTALLKEYS);
            }
        }
    }
    return code;
}

// Fallback for messages an edit control does not treat itself. The state is changed through a
// const reference, so pendingLead and modified must stay writable there.
LRESULT EditCommonProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l, const EditCommon& e) {
    switch (msg) {
    case WM_GETTEXT:
        return CopyOut(e.text, reinterpret_cast<char*>(l), w);
    case WM_GETTEXTLENGTH:
        return static_cast<LRESULT>(e.text.size());
    case WM_LBUTTONDOWN:
        SetFocus(hwnd);
        return 0;
    case WM_SETFOCUS:
        NotifyParent(hwnd, EN_SETFOCUS);
        return 0;
    case WM_KILLFOCUS:
        // Cleared before the parent is told, so a half-typed character cannot join a byte typed
        // after the focus returns.
        e.pendingLead = -1;
        NotifyParent(hwnd, EN_KILLFOCUS);
        return 0;
    case WM_GETDLGCODE:
        return EditDlgCode(hwnd, reinterpret_cast<const MSG*>(l));
    case EM_SETREADONLY:
        SetStyleBits(hwnd, ES_READONLY, w != 0);
        return TRUE;
    case EM_GETMODIFY:
        return e.modified ? TRUE : FALSE;
    case EM_SETMODIFY:
        e.modified = w != 0;
        return 0;
    case EM_LINESCROLL:
    case EM_SCROLL:
        return TRUE;
    default:
        return DefWindowProcA(hwnd, msg, w, l);
    }
}

LRESULT ReportSelection(WPARAM pStart, LPARAM pEnd, size_t start, size_t end) {
    if (pStart) {
        *reinterpret_cast<DWORD*>(pStart) = static_cast<DWORD>(start);
    }
    if (pEnd) {
        *reinterpret_cast<DWORD*>(pEnd) = static_cast<DWORD>(end);
    }
    // The result packs both offsets into 16 bits each, so a position above 65535 gives -1; the two
    // pointers still receive the full values.
    return (start > 0xFFFF || end > 0xFFFF) ? -1 : MAKELRESULT(start, end);
}

// hdr may be the head of a larger record, which must live until the call returns. The parent's
// answer is passed back; without a parent it is 0, which for UDN_DELTAPOS means the change is not
// cancelled.
LRESULT NotifyParentNm(HWND hwnd, NMHDR* hdr, UINT code) {
    HWND parent = GetParent(hwnd);
    if (!parent) {
        return 0;
    }
    hdr->hwndFrom = hwnd;
    hdr->idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(hwnd));
    hdr->code = code;
    return SendMessageA(parent, WM_NOTIFY, hdr->idFrom, reinterpret_cast<LPARAM>(hdr));
}

// Turns one typed byte into at most one action. In GBK, 0xB0 only sets pendingLead and a following
// 0xA1 inserts both bytes together; if '5' (0x35, no trail byte) follows instead, 0xB0 is dropped
// and "5" is inserted.
Typed TypeByte(int& pendingLead, unsigned char c, const TypingOptions& o) {
    Typed t;
    if (o.readOnly) {
        pendingLead = -1;
        return t;
    }
    if (o.dropList) {
        // A drop-down list has no text: a character picks the next item that starts with it.
        pendingLead = -1;
        if (c >= 0x20 && !IsGbkLeadByte(c)) {
            t.kind = Typed::PickItem;
            t.text = std::string(1, static_cast<char>(c));
        }
        return t;
    }
    if (pendingLead >= 0) {
        const int lead = pendingLead;
        pendingLead = -1;
        // Tested before the control and letter cases below, since a trail byte can have the value
        // of an ASCII letter and must not be changed in case.
        if (IsGbkTrailByte(c)) {
            if (o.digitsOnly) {
                return t; // a number edit takes digits only
            }
            t.kind = Typed::Insert;
            t.text = {static_cast<char>(lead), static_cast<char>(c)};
            return t;
        }
        // No trail byte: the half-typed character is dropped, and c counts on its own.
    }
    if (IsGbkLeadByte(c)) {
        pendingLead = c;
        return t;
    }
    if (c == '\b') {
        t.kind = Typed::DeleteBack;
        return t;
    }
    if (c == '\r') {
        if (o.enterTyped) {
            t.kind = Typed::Insert;
            t.text = "\r\n";
        }
        return t;
    }
    if (c == '\t' ? !o.tabTyped : c < 0x20) {
        return t; // other control characters are no text
    }
    char ch = static_cast<char>(c);
    if (o.upperCase && ch >= 'a' && ch <= 'z') {
        ch = static_cast<char>(ch - 32);
    } else if (o.lowerCase && ch >= 'A' && ch <= 'Z') {
        ch = static_cast<char>(ch + 32);
    }
    // Comes after backspace and Enter, so a number edit can still delete.
    if (o.digitsOnly && !(ch >= '0' && ch <= '9')) {
        return t; // a number edit takes digits only
    }
    t.kind = Typed::Insert;
    t.text = std::string(1, ch);
    return t;
}

// Returns the start of the character that covers pos. The walk begins at 0 because a byte such as
// 0xB0 may be lead or trail, which only the bytes before it decide. For 41 B0 A1 and pos 2, the
// steps are 0, 1, 3, and the result is 1.
size_t AlignToChar(const std::string& s, size_t pos) {
    if (pos >= s.size()) {
        return s.size();
    }
    size_t i = 0;
    while (i < pos) {
        const size_t next = NextChar(s, i);
        if (next > pos) {
            return i;
        }
        i = next;
    }
    return i;
}

size_t NextChar(const std::string& s, size_t pos) {
    if (pos >= s.size()) {
        return s.size();
    }
    return pos + GbkCharSize(s.data(), s.size(), pos);
}

size_t PrevChar(const std::string& s, size_t pos) {
    pos = AlignToChar(s, pos);
    if (pos == 0) {
        return 0;
    }
    // pos - 1 may fall on a trail byte, so it is aligned once more: in 41 B0 A1, 3 goes to 2 and
    // then to 1.
    return AlignToChar(s, pos - 1);
}

std::string CutBytes(const std::string& s, size_t max) {
    if (s.size() <= max) {
        return s;
    }
    return s.substr(0, AlignToChar(s, max) == max ? max : AlignToChar(s, max));
}

// max counts the terminator, the result does not. With 41 B0 A1 and max 3, two bytes are left for
// text, the double-byte character does not fit, and "A" is copied with result 1.
LRESULT CopyOut(const std::string& s, char* buf, WPARAM max) {
    if (!buf || max == 0) {
        return 0;
    }
    const std::string cut = CutBytes(s, static_cast<size_t>(max - 1));
    std::memcpy(buf, cut.data(), cut.size());
    buf[cut.size()] = '\0';
    return static_cast<LRESULT>(cut.size());
}

namespace {
unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}
} // namespace

// Orders by byte value with only ASCII letters folded. Trail bytes are compared unfolded, because
// 81 41 and 81 61 are different characters although 0x41 and 0x61 are "A" and "a". When one text
// begins the other, the shorter comes first.
int CompareNoCase(const std::string& a, const std::string& b) {
    size_t i = 0;
    for (; i < a.size() && i < b.size(); ++i) {
        const unsigned char x = static_cast<unsigned char>(a[i]);
        const unsigned char y = static_cast<unsigned char>(b[i]);
        if (IsLead(x) && IsLead(y) && x == y && i + 1 < a.size() && i + 1 < b.size()) {
            // Same lead byte: the trail bytes compare exactly.
            const unsigned char tx = static_cast<unsigned char>(a[i + 1]);
            const unsigned char ty = static_cast<unsigned char>(b[i + 1]);
            if (tx != ty) {
                return tx < ty ? -1 : 1;
            }
            ++i;
            continue;
        }
        const unsigned char fx = IsLead(x) ? x : Fold(x);
        const unsigned char fy = IsLead(y) ? y : Fold(y);
        if (fx != fy) {
            return fx < fy ? -1 : 1;
        }
    }
    if (a.size() == b.size()) {
        return 0;
    }
    return a.size() < b.size() ? -1 : 1;
}

bool EqualNoCase(const std::string& a, const std::string& b) {
    return CompareNoCase(a, b) == 0;
}

bool StartsWithNoCase(const std::string& s, const std::string& prefix) {
    if (prefix.size() > s.size()) {
        return false;
    }
    // Never match half of a double-byte character at the end of the prefix.
    if (AlignToChar(s, prefix.size()) != prefix.size()) {
        return false;
    }
    return EqualNoCase(s.substr(0, prefix.size()), prefix);
}

std::string WindowText(HWND hwnd) {
    const int n = GetWindowTextLengthA(hwnd);
    // One byte more than the length, for the terminator; the resize below then keeps just what was
    // copied.
    std::string s(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
    const int got = GetWindowTextA(hwnd, &s[0], n + 1);
    s.resize(static_cast<size_t>(got > 0 ? got : 0));
    return s;
}

void StoreText(HWND hwnd, const std::string& text) {
    // Goes straight to the default procedure, so the control's own WM_SETTEXT handling does not
    // run. The text ends at its first NUL.
    DefWindowProcA(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

} // namespace ctl::detail
