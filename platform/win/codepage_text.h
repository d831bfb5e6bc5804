// Whole-text conversions between a code page and UTF-16, behind
// MultiByteToWideChar/WideCharToMultiByte and the locale mapping. The rules
// for invalid input and unmappable characters are those of win/codepage.h.
#pragma once

#include "win/errors.h"
#include "win/types.h"

#include <cstring>
#include <string>

namespace orv_codepage {

// Decodes srcLen bytes. strict: fail on invalid or unmapped input instead of
// substituting. On failure returns false with a Win32 error code.
bool Decode(UINT codePage, const char* src, int srcLen, bool strict, std::u16string& out, DWORD& error);
// Decode without the copy into `out`: the result is the first n units of the returned
// buffer (the thread's scratch buffer, or `local` for a long text), valid until the
// thread's next conversion; null on failure.
const char16_t* DecodeInPlace(UINT codePage, const char* src, int srcLen, bool strict, std::u16string& local,
                              int& n, DWORD& error);

// Encodes srcLen UTF-16 units. strict: fail on unmappable input; bestFit: use
// the code page's best-fit mappings; defaultChar: null for "?".
bool Encode(UINT codePage, const char16_t* src, int srcLen, bool strict, bool bestFit, LPCSTR defaultChar,
            std::string& out, bool& usedDefault, DWORD& error);

// Hands a whole result out as the Win32 calls do: its length for a destination size of 0, else the
// result copied (the length returned), or 0 with ERROR_INSUFFICIENT_BUFFER when it does not fit.
template <class CHAR> int Deliver(const CHAR* result, int needed, CHAR* dest, int cchDest) {
    if (cchDest == 0) {
        return needed;
    }
    if (needed > cchDest) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(dest, result, static_cast<size_t>(needed) * sizeof(CHAR));
    return needed;
}
template <class CHAR> int Deliver(const std::basic_string<CHAR>& result, CHAR* dest, int cchDest) {
    return Deliver(result.data(), static_cast<int>(result.size()), dest, cchDest);
}

} // namespace orv_codepage
