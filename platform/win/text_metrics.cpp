// The fixed font model: text extents, text metrics and DrawText's layout.
#include "win/gdi.h"

#include "win/codepage.h"
#include "win/gdi_internal.h"

#include <cstring>
#include <string>
#include <vector>

namespace wm {

// The sign of lfHeight is dropped and a height of 0 becomes 12. Without an explicit width a
// single-byte cell is half the height: lfHeight -15 and lfWidth 0 give {7, 14, 15}.
FontMetrics MetricsOf(const LOGFONTA& lf) {
    int h = lf.lfHeight < 0 ? -lf.lfHeight : lf.lfHeight;
    if (h == 0) {
        h = 12;
    }
    int w = lf.lfWidth > 0 ? lf.lfWidth : h / 2;
    // A height of 1 halves to 0. The width must stay positive because MeasureLine divides by a tab
    // stop derived from it.
    if (w < 1) {
        w = 1;
    }
    return {w, 2 * w, h};
}

namespace {

// Length in bytes of the character at s[i]: 2 for a complete GBK pair, else 1.
size_t CharLen(const char* s, size_t i, size_t len) {
    return GbkCharSize(s, len, i);
}

} // namespace

// Adds up fixed cells, so tabs and line breaks count like any other single byte. With lfHeight 12
// and lfWidth 0, one letter and one GBK pair give 6 + 12 = 18.
int TextWidth(const LOGFONTA& lf, const char* text, size_t len) {
    const FontMetrics m = MetricsOf(lf);
    int width = 0;
    for (size_t i = 0; i < len;) {
        const size_t n = CharLen(text, i, len);
        width += n == 2 ? m.doubleWidth : m.asciiWidth;
        i += n;
    }
    return width;
}

} // namespace wm

using wm::gdi::FindDc;
using wm::gdi::FontOf;

// The count c is in bytes and a negative one fails; there is no "up to the terminator" value. A
// null string is accepted with c = 0 and measures 0 wide and one line high.
BOOL GetTextExtentPoint32A(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    if (!FindDc(hdc) || !psizl || c < 0 || (c > 0 && !lpString)) {
        return FALSE;
    }
    const LOGFONTA lf = FontOf(hdc);
    psizl->cx = wm::TextWidth(lf, lpString, static_cast<size_t>(c));
    psizl->cy = wm::MetricsOf(lf).lineHeight;
    return TRUE;
}

BOOL GetTextExtentPointA(HDC hdc, LPCSTR lpString, int c, LPSIZE psizl) {
    return GetTextExtentPoint32A(hdc, lpString, c, psizl);
}

BOOL GetTextMetricsA(HDC hdc, LPTEXTMETRICA lptm) {
    if (!FindDc(hdc) || !lptm) {
        return FALSE;
    }
    const LOGFONTA lf = FontOf(hdc);
    const wm::FontMetrics m = wm::MetricsOf(lf);
    std::memset(lptm, 0, sizeof *lptm);
    lptm->tmHeight = m.lineHeight;
    // The descent is a sixth rounded down and the ascent takes the rest, so the two always add up
    // to tmHeight: 16 splits into 14 and 2.
    lptm->tmAscent = m.lineHeight - m.lineHeight / 6;
    lptm->tmDescent = m.lineHeight / 6;
    lptm->tmAveCharWidth = m.asciiWidth;
    lptm->tmMaxCharWidth = m.doubleWidth;
    // A weight of 0 means "don't care" in a LOGFONT, so the normal weight is reported instead.
    lptm->tmWeight = lf.lfWeight ? lf.lfWeight : 400;
    lptm->tmDigitizedAspectX = 96;
    lptm->tmDigitizedAspectY = 96;
    lptm->tmFirstChar = 0x20;
    lptm->tmLastChar = 0xFF;
    lptm->tmDefaultChar = 0x1F;
    lptm->tmBreakChar = 0x20;
    lptm->tmItalic = lf.lfItalic;
    lptm->tmUnderlined = lf.lfUnderline;
    lptm->tmStruckOut = lf.lfStrikeOut;
    lptm->tmPitchAndFamily = lf.lfPitchAndFamily;
    lptm->tmCharSet = lf.lfCharSet;
    return TRUE;
}

// With a null buffer the result is the size needed including the terminator; otherwise it is the
// number of bytes copied without it.
int GetTextFaceA(HDC hdc, int c, LPSTR lpName) {
    if (!FindDc(hdc)) {
        return 0;
    }
    const LOGFONTA lf = FontOf(hdc);
    const int len = static_cast<int>(std::strlen(lf.lfFaceName));
    if (!lpName) {
        return len + 1;
    }
    if (c <= 0) {
        return 0;
    }
    // Keeps one byte for the terminator: a 6-byte name with c = 4 copies 3 bytes and returns 3.
    const int n = len < c - 1 ? len : c - 1;
    std::memcpy(lpName, lf.lfFaceName, static_cast<size_t>(n));
    lpName[n] = '\0';
    return n;
}

namespace {

// DrawTextA uses only the number of lines and the widest one; the broken lines themselves are not
// recorded.
struct Layout {
    std::vector<std::string> lines;
    int maxWidth = 0;
};

// Removes the prefix marks: "&&" shows one '&', a single '&' shows nothing.
std::string StripPrefixes(const char* s, size_t len) {
    std::string out;
    for (size_t i = 0; i < len; ++i) {
        // Looking at single bytes is enough here, because the second byte of a GBK pair is 0x40 or
        // above and can't be '&' (0x26). "&File" gives "File" and "A&&B" gives "A&B".
        if (s[i] == '&') {
            if (i + 1 < len && s[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += s[i];
    }
    return out;
}

size_t CharLen(const std::string& s, size_t i) {
    return GbkCharSize(s.data(), s.size(), i);
}

// Follows the same cell rule as TextWidth, but keeps a running position because a tab's width
// depends on where it starts.
int MeasureLine(const LOGFONTA& lf, const std::string& line, bool expandTabs) {
    const wm::FontMetrics m = wm::MetricsOf(lf);
    int x = 0;
    for (size_t i = 0; i < line.size();) {
        if (line[i] == '\t' && expandTabs) {
            const int stop = 8 * m.asciiWidth;
            // Moves to the next stop strictly after x. With 6-pixel cells the stops are 48 apart,
            // so x = 0 goes to 48, and both 48 and 50 go to 96.
            x = (x / stop + 1) * stop;
            ++i;
            continue;
        }
        const size_t n = CharLen(line, i);
        x += n == 2 ? m.doubleWidth : m.asciiWidth;
        i += n;
    }
    return x;
}

// Breaks one paragraph into lines no wider than `width` where it can.
void WrapParagraph(const LOGFONTA& lf, const std::string& para, int width, bool expandTabs, Layout& out) {
    // Units: a run of blanks, a run of single-byte non-blanks (a word), or one
    // double-byte character (which may break on either side).
    std::vector<std::string> units;
    for (size_t i = 0; i < para.size();) {
        const size_t n = CharLen(para, i);
        if (n == 2) {
            units.push_back(para.substr(i, 2));
            i += 2;
            continue;
        }
        const bool blank = para[i] == ' ';
        size_t j = i;
        // A double-byte character ends the run, and so does a change between blank and non-blank.
        // Only ' ' is a blank, so a tab stays inside a word. "ab  cd" gives "ab", two blanks and
        // "cd".
        while (j < para.size() && CharLen(para, j) == 1 && (para[j] == ' ') == blank) {
            ++j;
        }
        units.push_back(para.substr(i, j - i));
        i = j;
    }
    std::string line;
    std::string pendingBlanks;
    bool lineStarted = false;
    // Blanks still pending at a break are thrown away, so they count towards neither the line that
    // ends nor the one that follows.
    auto emit = [&] {
        out.lines.push_back(line);
        const int w = MeasureLine(lf, line, expandTabs);
        if (w > out.maxWidth) {
            out.maxWidth = w;
        }
        line.clear();
        pendingBlanks.clear();
        lineStarted = false;
    };
    bool firstLine = true;
    for (const std::string& u : units) {
        if (u[0] == ' ') {
            if (!lineStarted && !firstLine) {
                continue; // blanks at the start of a wrapped line are dropped
            }
            // Blanks are held back until the next word is known to fit. Those at the start of the
            // paragraph's first line are kept as its indent.
            pendingBlanks += u;
            continue;
        }
        const std::string candidate = line + pendingBlanks + u;
        // The lineStarted test lets a unit wider than the limit stand alone on its line instead of
        // leaving an empty line before it. With 6-pixel cells and width 30, "abc def" would need
        // 42, so "abc" is emitted and "def" starts the next line.
        if (lineStarted && MeasureLine(lf, candidate, expandTabs) > width) {
            emit();
            firstLine = false;
            line = u;
            lineStarted = true;
            continue;
        }
        line = candidate;
        pendingBlanks.clear();
        lineStarted = true;
    }
    // An empty or all-blank paragraph still yields one line, because firstLine is then still true.
    // Trailing blanks join the last line and count in its width.
    if (lineStarted || firstLine) {
        line += pendingBlanks;
        emit();
    }
}

Layout LayOut(const LOGFONTA& lf, const std::string& text, const RECT& rc, UINT format) {
    Layout out;
    const bool expandTabs = (format & DT_EXPANDTABS) != 0;
    std::vector<std::string> paras;
    if (format & DT_SINGLELINE) {
        paras.push_back(text);
    } else {
        std::string cur;
        for (size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            // "\r\n", a lone '\r' and a lone '\n' each make one break, so "a\r\n\r\nb" gives "a",
            // "" and "b".
            if (c == '\r' || c == '\n') {
                paras.push_back(cur);
                cur.clear();
                if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                    ++i;
                }
                continue;
            }
            cur += c;
        }
        // A break at the very end opens no further line: "a\n" is one paragraph.
        if (!cur.empty() || paras.empty()) {
            paras.push_back(cur);
        }
    }
    // DT_SINGLELINE wins over DT_WORDBREAK; line break characters then stay in the text and are
    // measured as ordinary cells.
    const bool wrap = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    const int width = rc.right - rc.left;
    for (const std::string& p : paras) {
        if (wrap) {
            WrapParagraph(lf, p, width, expandTabs, out);
        } else {
            out.lines.push_back(p);
            const int w = MeasureLine(lf, p, expandTabs);
            if (w > out.maxWidth) {
                out.maxWidth = w;
            }
        }
    }
    // The steps above produce one empty line for empty text; dropping it makes DrawTextA return a
    // height of 0.
    if (text.empty()) {
        out.lines.clear();
    }
    return out;
}

} // namespace

int DrawTextA(HDC hdc, LPCSTR lpchText, int cchText, LPRECT lprc, UINT format) {
    if (!FindDc(hdc) || !lprc || (!lpchText && cchText != 0)) {
        return 0;
    }
    // A null text gets this far only with cchText 0, so strlen is never given a null pointer.
    const size_t len = cchText < 0 ? std::strlen(lpchText) : static_cast<size_t>(cchText);
    const std::string text =
        (format & DT_NOPREFIX) ? std::string(lpchText ? lpchText : "", len) : StripPrefixes(lpchText, len);
    const LOGFONTA lf = FontOf(hdc);
    const Layout layout = LayOut(lf, text, *lprc, format);
    const int height = static_cast<int>(layout.lines.size()) * wm::MetricsOf(lf).lineHeight;
    // Measuring only: the left and top edges stay, nothing is recorded, and the new right edge can
    // lie beyond the old one when a single word is wider than the rectangle.
    if (format & DT_CALCRECT) {
        lprc->right = lprc->left + layout.maxWidth;
        lprc->bottom = lprc->top + height;
        return height;
    }
    wm::DrawRecord r;
    r.kind = wm::DrawRecord::Text;
    // The record holds the whole text after prefix removal with the caller's rectangle, not the
    // laid-out lines.
    r.text = text;
    r.rect = *lprc;
    wm::gdi::Record(hdc, r);
    return height;
}

BOOL TextOutA(HDC hdc, int x, int y, LPCSTR lpString, int c) {
    if (!FindDc(hdc) || c < 0 || (c > 0 && !lpString)) {
        return FALSE;
    }
    const LOGFONTA lf = FontOf(hdc);
    wm::DrawRecord r;
    r.kind = wm::DrawRecord::Text;
    // Taken with an explicit length, so zero bytes inside the text are kept, and '&' has no
    // special meaning here.
    r.text.assign(lpString ? lpString : "", static_cast<size_t>(c));
    r.rect = {x, y, x + wm::TextWidth(lf, r.text.data(), r.text.size()), y + wm::MetricsOf(lf).lineHeight};
    wm::gdi::Record(hdc, r);
    return TRUE;
}

BOOL ExtTextOutA(HDC hdc, int x, int y, UINT options, const RECT* lprect, LPCSTR lpString, UINT c,
                 const INT*) {
    if (!FindDc(hdc) || (c > 0 && !lpString)) {
        return FALSE;
    }
    if ((options & ETO_OPAQUE) && lprect && c == 0) {
        // The usual way to fill a rectangle with the background colour.
        wm::DrawRecord r;
        r.kind = wm::DrawRecord::FillRect;
        r.rect = *lprect;
        wm::gdi::Record(hdc, r);
        return TRUE;
    }
    // With text the call is recorded just as TextOutA does it; the options, the rectangle and the
    // spacing array have no influence.
    return TextOutA(hdc, x, y, lpString, static_cast<int>(c));
}
