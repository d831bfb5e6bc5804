// UTF-8 <-> GBK through MultiByteToWideChar/WideCharToMultiByte. Each step is
// checked by converting back, so that nothing the platform replaces by a default
// character passes unnoticed.
#include "hostsim/utf8_gbk.h"

#include "win/codepage.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <vector>

namespace hostsim {
namespace {

const UINT kGbk = 936;

// Multibyte -> UTF-16; false when the text does not convert back to the same bytes.
bool ToWide(UINT cp, std::string_view text, std::u16string* pWide) {
    pWide->clear();
    if (text.empty())
        return true;
    if (text.size() > static_cast<size_t>(INT_MAX / 2))
        return false;
    int n = static_cast<int>(text.size());
    int nWide = MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, text.data(), n, nullptr, 0);
    if (nWide <= 0)
        return false;
    std::vector<WCHAR> wide(static_cast<size_t>(nWide));
    if (MultiByteToWideChar(cp, MB_ERR_INVALID_CHARS, text.data(), n, wide.data(), nWide) != nWide)
        return false;
    pWide->assign(wide.begin(), wide.end());
    return true;
}

// UTF-16 -> multibyte; false when a character has no exact form in the code page.
bool FromWide(UINT cp, const std::u16string& wide, std::string* pText) {
    pText->clear();
    if (wide.empty())
        return true;
    if (wide.size() > static_cast<size_t>(INT_MAX / 4))
        return false;
    int n = static_cast<int>(wide.size());
    BOOL bUsedDefault = FALSE;
    LPBOOL pUsedDefault = cp == CP_UTF8 ? nullptr : &bUsedDefault;
    DWORD dwFlags = cp == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
    int nBytes = WideCharToMultiByte(cp, dwFlags, wide.data(), n, nullptr, 0, nullptr, pUsedDefault);
    if (nBytes <= 0 || bUsedDefault)
        return false;
    std::vector<char> bytes(static_cast<size_t>(nBytes));
    if (WideCharToMultiByte(cp, dwFlags, wide.data(), n, bytes.data(), nBytes, nullptr, pUsedDefault) !=
            nBytes ||
        bUsedDefault)
        return false;
    pText->assign(bytes.begin(), bytes.end());
    return true;
}

// Converts from one code page to another and back; true only when the way back
// gives the original bytes.
bool Convert(UINT cpFrom, UINT cpTo, std::string_view text, std::string* pOut) {
    std::u16string wide;
    std::string out;
    if (!ToWide(cpFrom, text, &wide) || !FromWide(cpTo, wide, &out))
        return false;
    std::u16string wideBack;
    std::string back;
    if (!ToWide(cpTo, out, &wideBack) || wideBack != wide || !FromWide(cpFrom, wideBack, &back) ||
        back != text)
        return false;
    *pOut = std::move(out);
    return true;
}

// Length of the character that starts at text[i]: a UTF-8 sequence or a GBK pair.
size_t CharLen(UINT cp, std::string_view text, size_t i) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    size_t n = 1;
    if (cp == CP_UTF8)
        n = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    else if (b >= 0x81 && b <= 0xFE)
        n = 2;
    return i + n <= text.size() ? n : text.size() - i;
}

// The offset of the first character that does not convert on its own.
size_t FirstBadOffset(UINT cpFrom, UINT cpTo, std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
        size_t n = CharLen(cpFrom, text, i);
        if (!Convert(cpFrom, cpTo, text.substr(i, n), &out))
            return i;
        i += n;
    }
    return text.size();
}

bool ConvertReporting(UINT cpFrom, UINT cpTo, std::string_view text, std::string* pOut, size_t* pBadOffset) {
    std::string out;
    if (Convert(cpFrom, cpTo, text, &out)) {
        *pOut = std::move(out);
        return true;
    }
    if (pBadOffset)
        *pBadOffset = FirstBadOffset(cpFrom, cpTo, text);
    return false;
}

bool IsAscii(unsigned char b) {
    return b < 0x80;
}

// UTF-8 to another code page, a run of non-ASCII bytes at a time: ASCII is the same
// in UTF-8, GBK and UTF-8 again, and never part of a longer UTF-8 sequence, so the
// runs convert (and fail) exactly as the whole text would, without converting the
// ASCII and without holding the whole text in UTF-16 several times. pOut null: only
// check.
bool ConvertUtf8ByRuns(UINT cpTo, std::string_view text, std::string* pOut, size_t* pBadOffset) {
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return IsAscii(static_cast<unsigned char>(c)); })) {
        if (pOut)
            pOut->assign(text);
        return true;
    }
    std::string out;
    std::string piece;
    size_t i = 0;
    while (i < text.size()) {
        size_t ascii = i;
        while (ascii < text.size() && IsAscii(static_cast<unsigned char>(text[ascii])))
            ++ascii;
        if (pOut)
            out.append(text.substr(i, ascii - i));
        if (ascii == text.size())
            break;
        size_t end = ascii;
        while (end < text.size() && !IsAscii(static_cast<unsigned char>(text[end])))
            ++end;
        size_t bad = 0;
        if (!ConvertReporting(CP_UTF8, cpTo, text.substr(ascii, end - ascii), &piece, &bad)) {
            if (pBadOffset)
                *pBadOffset = ascii + bad;
            return false;
        }
        if (pOut)
            out += piece;
        i = end;
    }
    if (pOut)
        *pOut = std::move(out);
    return true;
}

} // namespace

bool Utf8ToGbk(std::string_view utf8, std::string* pOut, size_t* pBadOffset) {
    return ConvertUtf8ByRuns(kGbk, utf8, pOut, pBadOffset);
}

bool GbkToUtf8(std::string_view gbk, std::string* pOut, size_t* pBadOffset) {
    // In GBK an ASCII byte may be the second byte of a pair: only a text that is all
    // ASCII is known to stay as it is.
    if (std::all_of(gbk.begin(), gbk.end(), [](char c) { return IsAscii(static_cast<unsigned char>(c)); })) {
        pOut->assign(gbk);
        return true;
    }
    return ConvertReporting(kGbk, CP_UTF8, gbk, pOut, pBadOffset);
}

bool IsValidUtf8(std::string_view utf8, size_t* pBadOffset) {
    return ConvertUtf8ByRuns(CP_UTF8, utf8, nullptr, pBadOffset);
}

namespace {

// Whether UTF-8 text holds a character of the private use area U+E000 to U+F8FF (EE xx xx, and
// EF 80..A3 xx). The code page's table maps bytes that are no GBK character, such as the single
// byte 0xFF, and the user-defined ranges there; a terminal has no glyph for them.
bool HasPrivateUse(std::string_view utf8) {
    for (size_t i = 0; i + 1 < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const unsigned char d = static_cast<unsigned char>(utf8[i + 1]);
        if (c == 0xEE || (c == 0xEF && d >= 0x80 && d <= 0xA3))
            return true;
    }
    return false;
}

} // namespace

std::string GbkForDisplay(std::string_view gbk) {
    std::string out;
    if (GbkToUtf8(gbk, &out) && !HasPrivateUse(out))
        return out;
    out.clear();
    for (size_t i = 0; i < gbk.size();) {
        size_t n = CharLen(kGbk, gbk, i);
        std::string piece;
        if (Convert(kGbk, CP_UTF8, gbk.substr(i, n), &piece) && !HasPrivateUse(piece)) {
            out += piece;
        } else {
            char hex[8];
            for (size_t k = 0; k < n; ++k) {
                snprintf(hex, sizeof(hex), "\\x%02X", static_cast<unsigned char>(gbk[i + k]));
                out += hex;
            }
        }
        i += n;
    }
    return out;
}

std::string OneLineForDisplay(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (char c : utf8) {
        unsigned char u = static_cast<unsigned char>(c);
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7F) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace hostsim
