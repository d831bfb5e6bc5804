// Fuzzes the account screens' input guard with texts of any bytes: no read outside the text, and
// the same answer as a plain matcher that walks the text character by character (a double-byte
// character is skipped whole, a word must start on a character and be made of ASCII letters).
#include "orvanta/accounts/sql_keyword_guard.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

void Check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

bool WordAt(const std::string& text, size_t at, const char* word) {
    const size_t n = std::strlen(word);
    if (at + n > text.size()) {
        return false;
    }
    for (size_t k = 0; k < n; ++k) {
        unsigned char c = static_cast<unsigned char>(text[at + k]);
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<unsigned char>(c - 'A' + 'a');
        }
        if (c != static_cast<unsigned char>(word[k])) {
            return false;
        }
    }
    return true;
}

bool PlainMatch(const std::string& text) {
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < text.size()) {
            i += 2;
            continue;
        }
        for (const char* word : {"select", "update", "delete", "insert"}) {
            if (WordAt(text, i, word)) {
                return true;
            }
        }
        ++i;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The text ends at its first zero byte, as an edit's text does.
    std::string text(reinterpret_cast<const char*>(data), size);
    text = text.substr(0, text.find('\0'));
    char* exact = static_cast<char*>(malloc(text.size() + 1));
    memcpy(exact, text.c_str(), text.size() + 1);
    Check((ContainsSqlKeyword(exact) != FALSE) == PlainMatch(text));
    free(exact);
    return 0;
}
