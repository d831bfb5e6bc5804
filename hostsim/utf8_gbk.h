// Conversions between UTF-8 (files that people write, terminal output) and GBK
// (code page 936, the module's texts), through the platform's code-page API.
// Both directions are exact or fail: a text that is not valid in its encoding,
// or holds a character the other one lacks, is refused rather than changed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hostsim {

// UTF-8 -> GBK into *pOut. False (and *pOut untouched) for invalid UTF-8 or a
// character GBK cannot hold; *pBadOffset then receives the byte offset in the
// input of the first character that failed, when it is given.
bool Utf8ToGbk(std::string_view utf8, std::string* pOut, size_t* pBadOffset = nullptr);

// GBK -> UTF-8 into *pOut. False (and *pOut untouched) for bytes that are not
// GBK; *pBadOffset as above.
bool GbkToUtf8(std::string_view gbk, std::string* pOut, size_t* pBadOffset = nullptr);

// True when the text is valid UTF-8; else *pBadOffset (when given) receives the
// byte offset of the first invalid sequence.
bool IsValidUtf8(std::string_view utf8, size_t* pBadOffset = nullptr);

// GBK shown as UTF-8 for messages and traces: exact where possible, and every
// byte that is not GBK shown as \xNN, as are the characters the code page maps
// into the private use area (the single byte 0xFF among them), which have no glyph.
std::string GbkForDisplay(std::string_view gbk);

// Control characters (line breaks, tabs ...) of a one-line display written
// as \n, \r, \t or \xNN, so that every item stays on its line.
std::string OneLineForDisplay(std::string_view utf8);

} // namespace hostsim
