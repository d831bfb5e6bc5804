// Plain GBK text as an HTML page; see plain_text_html.h.
#include "orvanta/support/plain_text_html.h"

#include <cstring>

namespace {

// 0x80 and 0xFF are not lead bytes. In EscapeHtmlText 0x80 is copied as it is and 0xFF is
// replaced.
bool IsLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

// This range takes in ASCII letters, but the five characters that EscapeHtmlText escapes all lie
// below 0x40, so none of them can be taken for a trail byte.
bool IsTrail(unsigned char c) {
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

} // namespace

CString EscapeHtmlText(LPCSTR pszText) {
    CString html;
    if (!pszText)
        return html;
    const size_t length = std::strlen(pszText);
    // Most texts need little more room than they take.
    html.Preallocate(static_cast<int>(length + length / 8 + 16));
    for (size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(pszText[i]);
        if (IsLead(c)) {
            if (i + 1 < length && IsTrail(static_cast<unsigned char>(pszText[i + 1]))) {
                html += pszText[i];
                html += pszText[i + 1];
                ++i;
            } else {
                // Only the lead byte is replaced. The byte after it gets its own turn, so 0x81
                // followed by "<" gives "&#xFFFD;&lt;" and the "<" is still escaped.
                html += "&#xFFFD;";
            }
            continue;
        }
        switch (c) {
        case '&':
            html += "&amp;";
            break;
        case '<':
            html += "&lt;";
            break;
        case '>':
            html += "&gt;";
            break;
        case '"':
            html += "&quot;";
            break;
        case '\'':
            html += "&#39;";
            break;
        case 0xFF:
            // Not a character of the code page.
            html += "&#xFFFD;";
            break;
        default:
            html += static_cast<char>(c);
            break;
        }
    }
    return html;
}

CString PlainTextToHtml(LPCSTR pszText) {
    CString page("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=gbk\">"
                 "</head><body><pre style=\"white-space:pre-wrap\">");
    page += EscapeHtmlText(pszText);
    page += "</pre></body></html>";
    return page;
}

CString CutAtCharBoundary(LPCSTR pszText, int nMaxBytes, GBK_PAIRING pairing, bool* pbCut) {
    const int nLength = pszText ? static_cast<int>(std::strlen(pszText)) : 0;
    if (nMaxBytes < 0)
        nMaxBytes = 0;
    // Set before the early return, so that the caller's flag is also written when nothing is cut.
    if (pbCut)
        *pbCut = nLength > nMaxBytes;
    if (nLength <= nMaxBytes)
        return CString(pszText ? pszText : "");
    const unsigned char* p = reinterpret_cast<const unsigned char*>(pszText);
    int end = 0;
    while (end < nMaxBytes) {
        // The second byte is looked for up to the end of the text, not up to the limit, so a pair
        // that straddles the limit is still seen as a pair. For "a" and one double-byte character
        // with limit 2, end is 1 and 1 + 2 > 2, so only "a" is kept.
        const bool bPair =
            IsLead(p[end]) && end + 1 < nLength && (pairing == GBK_PAIR_ANY_BYTE || IsTrail(p[end + 1]));
        const int width = bPair ? 2 : 1;
        if (end + width > nMaxBytes)
            break;
        end += width;
    }
    return CString(pszText, end);
}
