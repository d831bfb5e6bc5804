// What the fuzz targets share: the check that stops a run, and the GBK byte classes.
#pragma once

#include <cstddef>
#include <string>

namespace fuzzgbk {

inline void Check(bool ok) {
    if (!ok) {
        __builtin_trap();
    }
}

inline bool IsLead(unsigned char c) {
    return c >= 0x81 && c <= 0xFE;
}

inline bool IsTrail(unsigned char c) {
    return c >= 0x40 && c <= 0xFE && c != 0x7F;
}

// The offset of the character after the one at `at`: a lead byte with a valid second byte is one
// character, any other byte one of its own.
inline size_t NextChar(const std::string& text, size_t at) {
    const bool pair = IsLead(static_cast<unsigned char>(text[at])) && at + 1 < text.size() &&
                      IsTrail(static_cast<unsigned char>(text[at + 1]));
    return at + (pair ? 2 : 1);
}

} // namespace fuzzgbk
