// The rich edit control ("RichEdit20A", also "RICHEDIT") as a plain-text
// model. The text is kept as GBK bytes; positions (CHARRANGE, EM_SETSEL ...)
// count characters: a double-byte character is one, and so is "\r\n".
// EN_CHANGE and EN_UPDATE come only with ENM_CHANGE / ENM_UPDATE in the event
// mask. With EM_AUTOURLDETECT on, addresses in the text are links; a click on
// one (the UI driver's ORVM_USERCLICKLINK) sends EN_LINK with WM_LBUTTONDOWN
// and then WM_LBUTTONUP when the mask holds ENM_LINK.
#include "win/controls.h"
#include "win/controls_internal.h"
#include "win/richedit.h"

#include <algorithm>
#include <cstring>

namespace ctl::detail {

// Holds the text as bytes and the selection in characters; CharStarts is the bridge, built anew
// from the text when a message needs it, with ByteOf and CharOfByte converting either way. Typed
// bytes go through TypeChar, and like Delete and EM_REPLACESEL they end in ReplaceSel, which
// applies the limit, edits the bytes, places the caret and calls Changed. WM_SETTEXT replaces the
// text directly and calls Changed too. Links are not stored: FindLinks scans the text for a click
// and for RichEditLinksOf, so both number them alike.
struct RichEditState {
    std::string text;
    // SetSel sorts both and keeps them between 0 and the number of characters; unlike in the Edit
    // control, the direction of the selection is not kept.
    LONG selMin = 0, selMax = 0; // characters
    DWORD eventMask = 0;
    bool autoUrl = false;
    LONG limit = 32767; // characters, for typing and EM_REPLACESEL
    COLORREF background = 0xFFFFFF;
    int scrollCaret = 0;
    bool modified = false;
    int pendingLead = -1;
    DWORD options = 0;
};

namespace {

// Byte offsets of the characters' starts, with the text's length at the end.
std::vector<size_t> CharStarts(const std::string& t) {
    // For "a\r\nb" the result is 0, 1, 3, 4: three characters and the end.
    std::vector<size_t> starts;
    for (size_t i = 0; i < t.size();) {
        starts.push_back(i);
        if (t[i] == '\r' && i + 1 < t.size() && t[i + 1] == '\n') {
            i += 2;
        } else {
            i = NextChar(t, i);
        }
    }
    // The extra entry keeps the list non-empty even for an empty text, so back() in ByteOf is
    // valid, and it gives the last character an end.
    starts.push_back(t.size());
    return starts;
}

LONG CharCount(const std::string& t) {
    return static_cast<LONG>(CharStarts(t).size() - 1);
}

size_t ByteOf(const std::vector<size_t>& starts, LONG cp) {
    // Negative and too large positions mean the end of the text.
    if (cp < 0 || static_cast<size_t>(cp) >= starts.size()) {
        return starts.back();
    }
    return starts[static_cast<size_t>(cp)];
}

LONG CharOfByte(const std::vector<size_t>& starts, size_t byte) {
    // upper_bound finds the first start behind the byte, so the one before it is the character
    // that holds the byte: with starts 0, 1, 3, 4, byte 2 is in character 1, and byte 4 gives 3,
    // the end.
    const auto it = std::upper_bound(starts.begin(), starts.end(), byte);
    return static_cast<LONG>(it - starts.begin()) - 1;
}

void Changed(HWND h, RichEditState* s) {
    StoreText(h, s->text);
    if (s->eventMask & ENM_UPDATE) {
        NotifyParent(h, EN_UPDATE);
    }
    if (s->eventMask & ENM_CHANGE) {
        NotifyParent(h, EN_CHANGE);
    }
}

void SetSel(RichEditState* s, LONG a, LONG b) {
    const LONG n = CharCount(s->text);
    if (a == -1) {
        // A start of -1 sets a caret at b, with a negative b at the end of the text, where the
        // Edit control leaves its caret alone.
        s->selMin = s->selMax = b < 0 || b > n ? n : b;
        return;
    }
    if (a < 0) {
        a = n;
    }
    if (b < 0 || b > n) {
        b = n;
    }
    a = std::min(a, n);
    // Sorted, because ReplaceSel and SelText subtract the lower from the higher.
    s->selMin = std::min(a, b);
    s->selMax = std::max(a, b);
}

std::string SelText(const RichEditState* s) {
    const auto starts = CharStarts(s->text);
    const size_t a = ByteOf(starts, s->selMin), b = ByteOf(starts, s->selMax);
    return s->text.substr(a, b - a);
}

bool ReplaceSel(HWND h, RichEditState* s, std::string ins, bool limited) {
    const auto starts = CharStarts(s->text);
    const size_t a = ByteOf(starts, s->selMin), b = ByteOf(starts, s->selMax);
    if (limited) {
        const LONG keep = CharCount(s->text) - (s->selMax - s->selMin);
        // The text may already exceed the limit through WM_SETTEXT; room is then 0, not negative.
        const LONG room = s->limit > keep ? s->limit - keep : 0;
        const auto insStarts = CharStarts(ins);
        if (static_cast<LONG>(insStarts.size() - 1) > room) {
            // Cutting at a character's start splits neither a double-byte character nor "\r\n".
            // With a limit of 10 and keep at 8, "ab\r\ncd", 5 characters, becomes "ab".
            ins = ins.substr(0, ByteOf(insStarts, room));
            if (ins.empty()) {
                NotifyParent(h, EN_MAXTEXT);
                return false;
            }
        }
    }
    s->text.replace(a, b - a, ins);
    // Counted in the new text instead of added up, since joining can change the count: a "\n"
    // inserted behind a "\r" makes one character of the two.
    const LONG caret = CharOfByte(CharStarts(s->text), a + ins.size());
    s->selMin = s->selMax = caret;
    s->modified = true;
    Changed(h, s);
    return true;
}

bool IsUrlChar(unsigned char c) {
    return c > 0x20 && c < 0x7F && c != '<' && c != '>' && c != '"' && c != '{' && c != '}' && c != '|' &&
           c != '\\' && c != '^' && c != '`';
}

bool IsAlnum(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Addresses in the text: they start with a scheme (http://, https://, ftp://,
// file:, mailto:, news:) or "www." after a non-letter, and run to the first
// blank, quote, angle bracket or non-ASCII byte; trailing punctuation is not
// part of them.
std::vector<LinkRange> FindLinks(const std::string& t) {
    static const char* const kPrefixes[] = {
        "http://", "https://", "ftp://", "file:", "mailto:", "news:", "www."};
    std::vector<LinkRange> links;
    const auto starts = CharStarts(t);
    for (size_t ci = 0; ci + 1 < starts.size(); ++ci) {
        // Going by characters keeps the scan from starting on the second byte of a double-byte
        // character.
        const size_t i = starts[ci];
        if (i > 0 && IsAlnum(static_cast<unsigned char>(t[i - 1]))) {
            continue;
        }
        size_t plen = 0;
        for (const char* p : kPrefixes) {
            if (t.size() - i >= std::strlen(p) && StartsWithNoCase(t.substr(i, std::strlen(p)), p)) {
                plen = std::strlen(p);
                break;
            }
        }
        if (plen == 0) {
            continue;
        }
        size_t e = i;
        while (e < t.size() && IsUrlChar(static_cast<unsigned char>(t[e]))) {
            ++e;
        }
        // The loop above let no zero byte through, which strchr would match as its own terminator.
        while (e > i && std::strchr(".,;:!?)'", t[e - 1])) {
            --e;
        }
        if (e <= i + plen) {
            continue; // a scheme with no address behind it
        }
        LinkRange r;
        r.cpMin = CharOfByte(starts, i);
        r.cpMax = CharOfByte(starts, e);
        r.text = t.substr(i, e - i);
        links.push_back(r);
        // The loop adds 1, so the scan goes on at the link's end and finds no second link inside
        // this one.
        ci = static_cast<size_t>(r.cpMax) - 1;
    }
    return links;
}

void TypeChar(HWND h, RichEditState* s, unsigned char c) {
    TypingOptions o;
    o.readOnly = (StyleOf(h) & ES_READONLY) != 0;
    o.enterTyped = (StyleOf(h) & ES_MULTILINE) != 0;
    o.tabTyped = true;
    // pendingLead carries a lead byte from one WM_CHAR to the next; kinds other than DeleteBack
    // and Insert change no text here.
    const Typed t = TypeByte(s->pendingLead, c, o);
    if (t.kind == Typed::DeleteBack) {
        // The selection counts characters here.
        if (s->selMin == s->selMax) {
            if (s->selMin == 0) {
                return;
            }
            // One character back may be two bytes, a double-byte character or "\r\n"; ReplaceSel
            // finds the bytes.
            --s->selMin;
        }
        ReplaceSel(h, s, std::string(), false);
    } else if (t.kind == Typed::Insert) {
        ReplaceSel(h, s, t.text, true);
    }
}

// Line starts, in characters.
std::vector<LONG> LineStartChars(const std::string& t) {
    std::vector<LONG> lines{0};
    const auto starts = CharStarts(t);
    for (size_t ci = 0; ci + 1 < starts.size(); ++ci) {
        if (t.compare(starts[ci], 2, "\r\n") == 0) {
            // The break is one character, so the next line starts right behind it: "ab\r\ncd"
            // gives 0 and 3.
            lines.push_back(static_cast<LONG>(ci) + 1);
        }
    }
    return lines;
}

LONG LineOf(const std::vector<LONG>& lines, LONG cp) {
    LONG line = 0;
    while (static_cast<size_t>(line + 1) < lines.size() && lines[static_cast<size_t>(line + 1)] <= cp) {
        ++line;
    }
    return line;
}

LRESULT RichEditProc(HWND h, UINT msg, WPARAM w, LPARAM l, RichEditState* s) {
    switch (msg) {
    case WM_NCCREATE: {
        const CREATESTRUCTA* cs = reinterpret_cast<const CREATESTRUCTA*>(l);
        if (cs->lpszName && !IS_INTRESOURCE(cs->lpszName)) {
            s->text = cs->lpszName;
        }
        DefWindowProcA(h, msg, w, l);
        StoreText(h, s->text);
        return TRUE;
    }
    case WM_SETTEXT:
        s->text = l ? reinterpret_cast<const char*>(l) : "";
        s->selMin = s->selMax = 0;
        s->modified = false;
        Changed(h, s);
        return TRUE;
    case EM_GETTEXTLENGTHEX: {
        const GETTEXTLENGTHEX* g = reinterpret_cast<const GETTEXTLENGTHEX*>(w);
        // For "a\r\nb" this is 3, while the byte count below is 4.
        if (g && (g->flags & GTL_NUMCHARS)) {
            return CharCount(s->text);
        }
        return static_cast<LRESULT>(s->text.size());
    }
    case WM_CHAR:
        TypeChar(h, s, static_cast<unsigned char>(w));
        return 0;
    case WM_KEYDOWN:
        switch (w) {
        case VK_DELETE:
            if (!(StyleOf(h) & ES_READONLY)) {
                if (s->selMin == s->selMax) {
                    s->selMax = std::min(s->selMax + 1, CharCount(s->text));
                }
                ReplaceSel(h, s, std::string(), false);
            }
            return 0;
        case VK_HOME:
            s->selMin = s->selMax = 0;
            return 0;
        case VK_END:
            s->selMin = s->selMax = CharCount(s->text);
            return 0;
        default:
            return 0;
        }
    case EM_EXGETSEL: {
        CHARRANGE* r = reinterpret_cast<CHARRANGE*>(l);
        if (r) {
            r->cpMin = s->selMin;
            r->cpMax = s->selMax;
        }
        return 0;
    }
    case EM_EXSETSEL: {
        const CHARRANGE* r = reinterpret_cast<const CHARRANGE*>(l);
        if (r) {
            SetSel(s, r->cpMin, r->cpMax);
        }
        // The answer is the end actually set, after SetSel has cut it to the text.
        return s->selMax;
    }
    case EM_GETSEL:
        return ReportSelection(w, l, static_cast<size_t>(s->selMin), static_cast<size_t>(s->selMax));
    case EM_SETSEL:
        SetSel(s, static_cast<LONG>(static_cast<int>(w)), static_cast<LONG>(static_cast<int>(l)));
        return 0;
    case EM_GETSELTEXT: {
        const std::string t = SelText(s);
        char* buf = reinterpret_cast<char*>(l);
        if (buf) {
            // Copies the terminating zero as well; the caller has to provide the room, as no size
            // is passed. The answer counts bytes, not characters.
            std::memcpy(buf, t.c_str(), t.size() + 1);
        }
        return static_cast<LRESULT>(t.size());
    }
    case EM_GETTEXTRANGE: {
        TEXTRANGEA* r = reinterpret_cast<TEXTRANGEA*>(l);
        if (!r || !r->lpstrText) {
            return 0;
        }
        const auto starts = CharStarts(s->text);
        const LONG n = CharCount(s->text);
        const LONG a = std::clamp<LONG>(r->chrg.cpMin, 0, n);
        // The lower bound a keeps the range from running backwards: of 10 characters, (3, -1)
        // gives 3 to 10 and (8, 5) an empty text.
        const LONG b = r->chrg.cpMax < 0 ? n : std::clamp<LONG>(r->chrg.cpMax, a, n);
        const std::string t = s->text.substr(ByteOf(starts, a), ByteOf(starts, b) - ByteOf(starts, a));
        std::memcpy(r->lpstrText, t.c_str(), t.size() + 1);
        return static_cast<LRESULT>(t.size());
    }
    case EM_REPLACESEL:
        ReplaceSel(h, s, l ? reinterpret_cast<const char*>(l) : "", true);
        return 0;
    case EM_GETEVENTMASK:
        return static_cast<LRESULT>(s->eventMask);
    case EM_SETEVENTMASK: {
        const DWORD old = s->eventMask;
        s->eventMask = static_cast<DWORD>(l);
        return static_cast<LRESULT>(old);
    }
    case EM_AUTOURLDETECT:
        s->autoUrl = w != 0;
        return 0;
    case EM_GETAUTOURLDETECT:
        return s->autoUrl ? TRUE : FALSE;
    case EM_SETBKGNDCOLOR: {
        const COLORREF old = s->background;
        // A nonzero wParam asks for the system colour, which is white here.
        s->background = w ? 0xFFFFFF : static_cast<COLORREF>(l);
        return static_cast<LRESULT>(old);
    }
    case EM_SETCHARFORMAT:
    case EM_SETPARAFORMAT:
    case EM_SETTARGETDEVICE:
    case EM_HIDESELECTION:
    case EM_REQUESTRESIZE:
        // Accepted without effect: the model keeps plain text.
        return TRUE;
    case EM_SETOPTIONS: {
        const DWORD v = static_cast<DWORD>(l);
        switch (w) {
        case ECOOP_SET:
            s->options = v;
            break;
        case ECOOP_OR:
            s->options |= v;
            break;
        case ECOOP_AND:
            s->options &= v;
            break;
        case ECOOP_XOR:
            s->options ^= v;
            break;
        default:
            break;
        }
        // Typing and Delete look at the window style, not at options, so the read-only bit has to
        // be carried over.
        SendMessageA(h, EM_SETREADONLY, (s->options & ECO_READONLY) ? TRUE : FALSE, 0);
        return static_cast<LRESULT>(s->options);
    }
    case EM_GETOPTIONS:
        // Read-only comes from the style too, so a change made by EM_SETREADONLY alone shows up.
        return static_cast<LRESULT>(s->options | ((StyleOf(h) & ES_READONLY) ? ECO_READONLY : 0));
    case EM_EXLIMITTEXT:
        // Zero selects 65536 characters rather than no limit.
        s->limit = l == 0 ? 65536 : static_cast<LONG>(l);
        return 0;
    case EM_LIMITTEXT:
        s->limit = w == 0 ? 65536 : static_cast<LONG>(w);
        return 0;
    case EM_GETLIMITTEXT:
        return s->limit;
    case EM_SCROLLCARET:
        ++s->scrollCaret;
        return 0;
    case EM_CANPASTE:
    case EM_CANUNDO:
    case EM_UNDO:
        return FALSE;
    case EM_GETLINECOUNT:
        return static_cast<LRESULT>(LineStartChars(s->text).size());
    case EM_EXLINEFROMCHAR:
    case EM_LINEFROMCHAR: {
        const LONG cp =
            msg == EM_EXLINEFROMCHAR ? static_cast<LONG>(l) : static_cast<LONG>(static_cast<int>(w));
        return LineOf(LineStartChars(s->text), cp < 0 ? s->selMin : cp);
    }
    case EM_LINEINDEX: {
        const auto lines = LineStartChars(s->text);
        const LONG line = static_cast<int>(w) < 0 ? LineOf(lines, s->selMin) : static_cast<LONG>(w);
        return static_cast<size_t>(line) < lines.size() ? lines[static_cast<size_t>(line)] : -1;
    }
    case EM_LINELENGTH: {
        const auto lines = LineStartChars(s->text);
        const LONG line = LineOf(lines, static_cast<int>(w) < 0 ? s->selMin : static_cast<LONG>(w));
        const LONG end = static_cast<size_t>(line + 1) < lines.size()
                             ? lines[static_cast<size_t>(line + 1)] - 1
                             : CharCount(s->text);
        return end - lines[static_cast<size_t>(line)];
    }
    case EM_FINDTEXT:
    case EM_FINDTEXTEX: {
        const FINDTEXTA* f = reinterpret_cast<const FINDTEXTA*>(l);
        if (!f || !f->lpstrText) {
            return -1;
        }
        const auto starts = CharStarts(s->text);
        // The search runs over bytes and the position is turned back into characters below; the
        // case of letters matters, and the flags in wParam are not looked at.
        const size_t from = ByteOf(starts, std::max<LONG>(0, f->chrg.cpMin));
        const size_t pos = s->text.find(f->lpstrText, from);
        if (pos == std::string::npos) {
            return -1;
        }
        const LONG cp = CharOfByte(starts, pos);
        if (f->chrg.cpMax >= 0 && cp >= f->chrg.cpMax) {
            return -1;
        }
        return cp;
    }
    case ORVM_USERCLICKLINK: {
        if (!s->autoUrl) {
            return FALSE;
        }
        // A list of its own, so the ranges for the second message hold even if the parent changes
        // the text on the first.
        const auto links = FindLinks(s->text);
        if (w >= links.size()) {
            return FALSE;
        }
        if (!(s->eventMask & ENM_LINK)) {
            return TRUE; // a link, but nobody asked to hear of it
        }
        for (UINT m : {static_cast<UINT>(WM_LBUTTONDOWN), static_cast<UINT>(WM_LBUTTONUP)}) {
            ENLINK link{};
            link.msg = m;
            link.wParam = m == WM_LBUTTONDOWN ? MK_LBUTTON : 0;
            link.chrg.cpMin = links[w].cpMin;
            link.chrg.cpMax = links[w].cpMax;
            NotifyParentNm(h, &link.nmhdr, EN_LINK);
            // The parent may destroy the control while it handles the first message.
            if (!IsWindow(h)) {
                break;
            }
        }
        return TRUE;
    }
    default:
        return EditCommonProc(h, msg, w, l, EditCommon{s->text, s->pendingLead, s->modified});
    }
}

} // namespace

int RichEditScrollCaretCount(HWND h) {
    RichEditState* s = StateOf<RichEditState>(h);
    return s ? s->scrollCaret : 0;
}

std::vector<LinkRange> RichEditLinksOf(HWND h) {
    RichEditState* s = StateOf<RichEditState>(h);
    // Empty with detection off, as clicks on links are then refused.
    return s && s->autoUrl ? FindLinks(s->text) : std::vector<LinkRange>();
}

void RegisterRichEditClasses() {
    RegisterControlClass("RichEdit20A", StatefulProc<RichEditState, RichEditProc>);
    // Both names run the same procedure; the state belongs to the window, not to the class.
    RegisterControlClass("RICHEDIT", StatefulProc<RichEditState, RichEditProc>);
}

} // namespace ctl::detail
