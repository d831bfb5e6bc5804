// Fuzzes the plain-text page of the embedded browser with texts of any bytes:
// whatever the text holds (markup, invalid GBK, a lead byte at the end), the
// escaped form holds no character that HTML gives a meaning except in the
// character references it writes itself, and every double-byte character in it
// is whole, so nothing of the text can become markup. The cut at a character
// boundary keeps a prefix of at most the size asked, never half a character.
#include "fuzz_gbk.h"

#include "orvanta/support/plain_text_html.h"

#include <cstdint>
#include <cstring>
#include <string>

namespace {

using fuzzgbk::Check;
using fuzzgbk::IsLead;
using fuzzgbk::IsTrail;

void CheckEscaped(const std::string& html) {
    static const char* const kEntities[] = {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;", "&#xFFFD;"};
    for (size_t i = 0; i < html.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(html[i]);
        Check(c != '<' && c != '>' && c != '"' && c != '\'' && c != 0xFF);
        if (c == '&') {
            bool known = false;
            for (const char* e : kEntities) {
                if (html.compare(i, std::strlen(e), e) == 0) {
                    known = true;
                    i += std::strlen(e) - 1;
                    break;
                }
            }
            Check(known);
        } else if (IsLead(c)) {
            Check(i + 1 < html.size() && IsTrail(static_cast<unsigned char>(html[i + 1])));
            ++i;
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the cut; the rest is the text, up to its first zero.
    const int cut = data[0] * 3 - 10;
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text = text.c_str();

    const CString escaped = EscapeHtmlText(text.c_str());
    CheckEscaped(std::string(escaped.GetString(), static_cast<size_t>(escaped.GetLength())));

    const CString page = PlainTextToHtml(text.c_str());
    Check(std::string(page.GetString()).find(escaped.GetString()) != std::string::npos);

    const CString prefix = CutAtCharBoundary(text.c_str(), cut);
    const size_t n = static_cast<size_t>(prefix.GetLength());
    Check(cut <= 0 ? n == 0 : n <= static_cast<size_t>(cut));
    Check(text.compare(0, n, prefix.GetString()) == 0);
    // Walking the text by characters reaches the cut exactly.
    size_t at = 0;
    while (at < n) {
        at += IsLead(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    }
    Check(at == n);
    return 0;
}
