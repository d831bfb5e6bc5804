// Fuzzes the byte-text helpers and the Chinese code-page conversion with texts
// of any bytes, buffer sizes from 0 up and every field number, and checks what
// each routine promises: no access outside the text or the buffer (the sanitizers
// watch the exact-size heap copies), a terminated result inside the buffer, and for
// the wildcard match the same answer as a plain table-driven matcher.
#include "orvanta/support/screen_utils.h"
#include "orvanta/support/chinese_convert.h"
#include "orvanta/support/text_utils.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

// A heap copy of exactly the text and its terminator, so any read past it is caught.
struct ExactText {
    explicit ExactText(const std::string& s) : p(static_cast<char*>(malloc(s.size() + 1))) {
        memcpy(p, s.c_str(), s.size() + 1);
    }
    ~ExactText() { free(p); }
    char* p;
};

// A heap buffer of exactly `size` bytes (at least one byte is allocated).
struct ExactBuffer {
    explicit ExactBuffer(int size) : size(size), p(static_cast<char*>(malloc(size > 0 ? size : 1))) {
        memset(p, '#', size > 0 ? size : 1);
    }
    ~ExactBuffer() { free(p); }
    int size;
    char* p;
};

bool ReferenceMatch(const std::string& text, const std::string& pattern) {
    // match[i][j]: text from i matches pattern from j.
    const size_t n = text.size(), m = pattern.size();
    std::vector<std::vector<char>> match(n + 1, std::vector<char>(m + 1, 0));
    match[n][m] = 1;
    for (size_t j = m; j-- > 0;) {
        match[n][j] = pattern[j] == '*' && match[n][j + 1];
    }
    for (size_t i = n; i-- > 0;) {
        for (size_t j = m; j-- > 0;) {
            if (pattern[j] == '*') {
                match[i][j] = match[i][j + 1] || match[i + 1][j];
            } else {
                match[i][j] = (pattern[j] == '?' || pattern[j] == text[i]) && match[i + 1][j + 1];
            }
        }
    }
    return match[0][0] != 0;
}

void CheckField(const std::string& source, const char* result, int destSize, const std::string& separator) {
    const size_t len = strlen(result);
    Check(static_cast<int>(len) <= destSize - 1);
    Check(source.find(result) != std::string::npos);
    if (!separator.empty() && len > 0) {
        Check(std::string(result).find(separator) == std::string::npos);
    }
}

void FuzzFields(const std::string& source, const std::string& separator, int field, int destSize) {
    ExactText src(source);
    {
        ExactBuffer dest(destSize);
        const char sep = separator.empty() ? ',' : separator[0];
        GetField(src.p, dest.p, destSize, field, sep);
        if (destSize >= 1) {
            CheckField(source, dest.p, destSize, std::string(1, sep));
        } else {
            Check(dest.p[0] == '#');
        }
    }
    {
        ExactText sep(separator);
        ExactBuffer dest(destSize);
        GetFieldStr(src.p, dest.p, destSize, field, sep.p);
        if (destSize >= 1) {
            CheckField(source, dest.p, destSize, separator);
            if (separator.empty()) {
                Check(dest.p[0] == '\0');
            }
        } else {
            Check(dest.p[0] == '#');
        }
    }
}

void FuzzConversion(const std::string& text, int size, bool toBig5) {
    {
        ExactText src(text);
        ExactBuffer dest(size);
        const int n = toBig5 ? GbkToBig5(src.p, -1, dest.p, size) : Big5ToGbk(src.p, -1, dest.p, size);
        Check(n >= -1);
        if (size >= 1) {
            Check(n < size);
            Check(dest.p[n < 0 ? 0 : n] == '\0');
        } else {
            Check(n == 0 && dest.p[0] == '#');
        }
    }
    {
        // In place, in a buffer of exactly `size` bytes holding as much of the text as fits.
        ExactBuffer buf(size);
        bool terminated = false;
        if (size >= 1) {
            const size_t keep =
                text.size() < static_cast<size_t>(size) ? text.size() : static_cast<size_t>(size);
            memcpy(buf.p, text.data(), keep); // may leave the buffer without a terminator
            if (keep < static_cast<size_t>(size)) {
                buf.p[keep] = '\0';
                terminated = true;
            }
        }
        ConvertChineseText(buf.p, size, toBig5 ? 936 : 950, toBig5 ? 950 : 936, 1);
        if (terminated) {
            Check(memchr(buf.p, '\0', static_cast<size_t>(size)) != nullptr);
        } else if (size < 1) {
            Check(buf.p[0] == '#');
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) {
        return 0;
    }
    const uint8_t mode = data[0];
    const int param = static_cast<int8_t>(data[1]);
    const int bufSize = data[2] % 80;
    const std::string rest(reinterpret_cast<const char*>(data + 3), size - 3);
    // Two texts: before and after the first zero byte.
    const size_t cut = rest.find('\0');
    const std::string a = rest.substr(0, cut);
    const std::string b = cut == std::string::npos ? std::string() : rest.substr(cut + 1);
    const std::string bText = b.substr(0, b.find('\0'));

    switch (mode % 4) {
    case 0:
        FuzzFields(a, bText.substr(0, 4), param, bufSize);
        break;
    case 1:
        if (a.size() <= 300 && bText.size() <= 300) {
            ExactText text(a), pattern(bText);
            Check((WildcardMatch(text.p, pattern.p) != 0) == ReferenceMatch(a, bText));
        }
        break;
    case 2:
        FuzzConversion(a, (mode & 0x80) ? bufSize * 97 : bufSize, (mode & 0x40) != 0);
        break;
    case 3: {
        ExactText trimmed(a);
        TrimSpaces(trimmed.p);
        const size_t len = strlen(trimmed.p);
        Check(len == 0 || (trimmed.p[0] != ' ' && trimmed.p[len - 1] != ' '));
        ExactText part(bText);
        Check(CountSubstrings(a.c_str(), part.p) >= 0);
        ExactText hhmm(a.substr(0, 6));
        HhmmToSeconds(hhmm.p);
        ExactBuffer out(bufSize);
        FormatBool(param, out.p, bufSize);
        FormatBounded(out.p, bufSize, "%s", a.c_str());
        if (bufSize >= 1) {
            Check(strlen(out.p) < static_cast<size_t>(bufSize));
        }
        break;
    }
    }
    return 0;
}
