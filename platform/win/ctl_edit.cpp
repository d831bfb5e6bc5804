// The edit control ("Edit"): single- or multi-line text in bytes (GBK), a
// selection, a text limit for typing, read-only, password and number styles,
// and EN_CHANGE after every change of the text, SetWindowText included.
#include "win/controls.h"
#include "win/controls_internal.h"

#include <algorithm>
#include <cstring>

namespace ctl::detail {

// Turns window messages into changes of one byte string per control and reports them to the
// parent. Typing, deleting and EM_REPLACESEL end in ReplaceSel, which cuts the insertion to the
// limit, edits the text, collapses the selection and lets Changed store the text and notify;
// WM_SETTEXT replaces the text directly and then calls Changed as well. Positions are byte
// offsets, and selStart may lie behind selEnd, so readers take the smaller and the larger of the
// two. Line messages compute the line starts anew from the text, so no line table has to be kept
// in step.
struct EditState {
    std::string text;
    size_t selStart = 0;
    // The caret's end of the selection: EM_SETSEL with a start of -1 collapses to it.
    size_t selEnd = 0;
    // Counts bytes, not characters. ReplaceSel checks it just when asked to, so WM_SETTEXT can
    // store a longer text.
    size_t limit = 30000;
    bool modified = false;
    char passwordChar = 0;
    int scrollCaret = 0;
    int pendingLead = -1; // the lead byte of a double-byte character being typed
    WORD leftMargin = 0, rightMargin = 0;
};

namespace {

// The text is stored before the parent hears of it, and callers finish their own updates of s
// first, so a handler that queries the control sees the new state.
void Changed(HWND h, EditState* s) {
    StoreText(h, s->text);
    NotifyParent(h, EN_UPDATE);
    NotifyParent(h, EN_CHANGE);
}

// Replaces the selection by text, cut so that the whole stays within the limit
// when `limited`; the caret ends after the insertion. Returns false when
// nothing could be inserted although something was asked.
bool ReplaceSel(HWND h, EditState* s, std::string ins, bool limited) {
    const size_t a = std::min(s->selStart, s->selEnd), b = std::max(s->selStart, s->selEnd);
    const size_t keep = s->text.size() - (b - a);
    if (limited && keep + ins.size() > s->limit) {
        // With a limit of 10, 9 bytes of text and 2 of them selected, keep is 7 and 3 bytes may go
        // in. The comparison guards the unsigned subtraction: a text set by WM_SETTEXT may already
        // exceed the limit.
        ins = CutBytes(ins, s->limit > keep ? s->limit - keep : 0);
        if (ins.empty()) {
            NotifyParent(h, EN_MAXTEXT);
            return false;
        }
    }
    // Delete at the end of the text arrives here: no change, so no modified flag and no EN_CHANGE.
    if (a == b && ins.empty()) {
        return true;
    }
    s->text.replace(a, b - a, ins);
    s->selStart = s->selEnd = a + ins.size();
    s->modified = true;
    Changed(h, s);
    return true;
}

void TypeChar(HWND h, EditState* s, unsigned char c) {
    const DWORD style = StyleOf(h);
    if (style & ES_READONLY) {
        s->pendingLead = -1;
        return;
    }
    if (c == '\b') {
        s->pendingLead = -1;
        if (s->selStart == s->selEnd) {
            if (s->selStart == 0) {
                return;
            }
            // Selects the character before the caret, so that the deletion below takes both bytes
            // of a double-byte one.
            s->selStart = PrevChar(s->text, s->selStart);
        }
        ReplaceSel(h, s, std::string(), false);
        return;
    }
    std::string ins;
    if (TakeDoubleByte(s->pendingLead, c, ins)) {
        // The byte was kept as a lead; the character follows with its second byte.
        if (ins.empty()) {
            return;
        }
    } else if (c == '\r') {
        if (!(style & ES_MULTILINE)) {
            return;
        }
        // Enter is stored as the two bytes LineStarts looks for, and uses up two of the limit.
        ins.append("\r\n", 2);
    } else if (c < 0x20 && c != '\t') {
        return; // other control characters are no text
    } else if (c == '\t' && !(style & ES_MULTILINE)) {
        return;
    } else {
        char ch = static_cast<char>(c);
        if ((style & ES_UPPERCASE) && ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 32);
        } else if ((style & ES_LOWERCASE) && ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch + 32);
        }
        ins = ch;
    }
    // The size test also turns away double-byte characters. Text from EM_REPLACESEL and WM_SETTEXT
    // does not pass through here.
    if ((style & ES_NUMBER) && !(ins.size() == 1 && ins[0] >= '0' && ins[0] <= '9')) {
        return; // a number edit takes digits only
    }
    ReplaceSel(h, s, ins, true);
}

// Negative ends mean the end of the text and larger ones are cut to it: in a text of 5 bytes, (0,
// -1) selects 0 to 5 and (2, 100) selects 2 to 5.
void SetSel(EditState* s, LONG_PTR start, LONG_PTR end) {
    const size_t len = s->text.size();
    if (start == -1) {
        // Removes the selection, the caret stays.
        s->selStart = s->selEnd;
        return;
    }
    size_t a = start < 0 ? len : std::min(static_cast<size_t>(start), len);
    size_t b = end < 0 ? len : std::min(static_cast<size_t>(end), len);
    // Neither end may fall between the two bytes of a character, or a replacement would leave half
    // of it behind.
    s->selStart = AlignToChar(s->text, a);
    s->selEnd = AlignToChar(s->text, b);
}

// Line starts of a multi-line text (lines end with "\r\n").
std::vector<size_t> LineStarts(const std::string& t) {
    std::vector<size_t> starts{0};
    // Written as i + 1 because size() - 1 would wrap around for an empty text, which has one line.
    // "ab\r\ncd" gives 0 and 4.
    for (size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i] == '\r' && t[i + 1] == '\n') {
            starts.push_back(i + 2);
        }
    }
    return starts;
}

// The line that holds byte position pos.
size_t LineOf(const std::vector<size_t>& starts, size_t pos) {
    size_t line = 0;
    while (line + 1 < starts.size() && starts[line + 1] <= pos) {
        ++line;
    }
    return line;
}

// The position a line message asks about: wParam, or the selection's start for -1.
size_t PositionArg(const EditState* s, WPARAM w) {
    // The cast to int lets -1 be recognized also when it arrives as 0xFFFFFFFF in a 64-bit WPARAM.
    return static_cast<int>(w) < 0 ? std::min(s->selStart, s->selEnd) : static_cast<size_t>(w);
}

size_t LineEnd(const std::string& t, size_t start) {
    const size_t e = t.find("\r\n", start);
    return e == std::string::npos ? t.size() : e;
}

LRESULT EditProc(HWND h, UINT msg, WPARAM w, LPARAM l, EditState* s) {
    switch (msg) {
    case WM_NCCREATE: {
        const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(l);
        // lpszName can carry a resource number instead of a pointer, which must not be read as a
        // string.
        if (cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
            s->text = cs->lpszName;
        }
        if (cs->style & ES_PASSWORD) {
            s->passwordChar = '*';
        }
        DefWindowProcA(h, msg, w, l);
        // Stored directly rather than through Changed: creation sends no EN_CHANGE.
        StoreText(h, s->text);
        return TRUE;
    }
    case WM_SETTEXT:
        s->text = l ? reinterpret_cast<const char*>(l) : "";
        s->selStart = s->selEnd = 0;
        s->modified = false;
        s->pendingLead = -1;
        Changed(h, s);
        return TRUE;
    case WM_CHAR:
        TypeChar(h, s, static_cast<unsigned char>(w));
        return 0;
    case WM_KEYDOWN:
        switch (w) {
        case VK_DELETE:
            if (!(StyleOf(h) & ES_READONLY)) {
                if (s->selStart == s->selEnd) {
                    s->selEnd = NextChar(s->text, s->selEnd);
                }
                ReplaceSel(h, s, std::string(), false);
            }
            return 0;
        case VK_LEFT:
            s->selStart = s->selEnd = PrevChar(s->text, std::min(s->selStart, s->selEnd));
            return 0;
        case VK_RIGHT:
            s->selStart = s->selEnd = NextChar(s->text, std::max(s->selStart, s->selEnd));
            return 0;
        case VK_HOME:
            s->selStart = s->selEnd = 0;
            return 0;
        case VK_END:
            s->selStart = s->selEnd = s->text.size();
            return 0;
        default:
            return 0;
        }
    case WM_CLEAR:
        if (!(StyleOf(h) & ES_READONLY)) {
            ReplaceSel(h, s, std::string(), false);
        }
        return 0;
    case EM_GETSEL:
        return ReportSelection(w, l, std::min(s->selStart, s->selEnd), std::max(s->selStart, s->selEnd));
    case EM_SETSEL:
        SetSel(s, static_cast<LONG_PTR>(static_cast<int>(w)), static_cast<LONG_PTR>(static_cast<int>(l)));
        return 0;
    case EM_REPLACESEL:
        ReplaceSel(h, s, l ? reinterpret_cast<const char*>(l) : "", true);
        return 0;
    case EM_SCROLLCARET:
        ++s->scrollCaret;
        return TRUE;
    case EM_LIMITTEXT:
        // Zero lifts the limit to the largest value.
        s->limit = w == 0 ? 0x7FFFFFFE : static_cast<size_t>(w);
        return 0;
    case EM_GETLIMITTEXT:
        return static_cast<LRESULT>(s->limit);
    case EM_SETPASSWORDCHAR: {
        s->passwordChar = static_cast<char>(w);
        SetStyleBits(h, ES_PASSWORD, w != 0);
        return 0;
    }
    case EM_GETPASSWORDCHAR:
        // Through unsigned char, so that a character from 0x80 up does not come back negative.
        return static_cast<unsigned char>(s->passwordChar);
    case EM_CANUNDO:
    case EM_UNDO:
        return FALSE;
    case EM_EMPTYUNDOBUFFER:
        return 0;
    case EM_SETMARGINS:
        if (w & 1) {
            s->leftMargin = LOWORD(l);
        }
        if (w & 2) {
            s->rightMargin = HIWORD(l);
        }
        return 0;
    case EM_GETMARGINS:
        return MAKELRESULT(s->leftMargin, s->rightMargin);
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(LineStarts(s->text).size());
    case EM_LINEINDEX: {
        const auto starts = LineStarts(s->text);
        // -1: the line of the caret.
        const size_t line = static_cast<int>(w) < 0 ? LineOf(starts, s->selEnd) : static_cast<size_t>(w);
        return line < starts.size() ? static_cast<LRESULT>(starts[line]) : -1;
    }
    case EM_LINEFROMCHAR:
        return static_cast<LRESULT>(LineOf(LineStarts(s->text), PositionArg(s, w)));
    case EM_LINELENGTH: {
        const auto starts = LineStarts(s->text);
        const size_t line = LineOf(starts, PositionArg(s, w));
        return static_cast<LRESULT>(LineEnd(s->text, starts[line]) - starts[line]);
    }
    case EM_GETLINE: {
        const auto starts = LineStarts(s->text);
        char* buf = reinterpret_cast<char*>(l);
        if (!buf || w >= starts.size()) {
            return 0;
        }
        WORD size;
        // The caller puts the buffer's size into its first two bytes; memcpy reads it whatever the
        // buffer's alignment, before the line overwrites it.
        std::memcpy(&size, buf, sizeof size);
        const std::string line = s->text.substr(starts[w], LineEnd(s->text, starts[w]) - starts[w]);
        const size_t n = std::min<size_t>(line.size(), size);
        std::memcpy(buf, line.data(), n); // not terminated, as on Windows
        return static_cast<LRESULT>(n);
    }
    default:
        return EditCommonProc(h, msg, w, l, EditCommon{s->text, s->pendingLead, s->modified});
    }
}

} // namespace

int EditScrollCaretCount(HWND h) {
    EditState* s = StateOf<EditState>(h);
    return s ? s->scrollCaret : 0;
}

void RegisterEditClass() {
    RegisterControlClass("Edit", StatefulProc<EditState, EditProc>);
}

} // namespace ctl::detail
