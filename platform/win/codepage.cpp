/*
 * Converts text between code pages and UTF-16 through ICU and builds the Win32 conversion calls on
 * that. MultiByteToWideChar goes through DecodeInPlace and WideCharToMultiByte through Encode;
 * both resolve the code page, take the thread's converter, install a callback for bad input and
 * let ConvertGrowing run the conversion. Converters and short buffers are kept per thread, so a
 * new conversion can overwrite the text an earlier DecodeInPlace returned. The lead-byte tests and
 * CharNextA and CharPrevA work on byte ranges and need no converter.
 */
#include "win/codepage.h"

#include "win/codepage_text.h"
#include "win/errors.h"

#include <unicode/ucnv.h>
#include <unicode/ucnv_cb.h>
#include <unicode/ucnv_err.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// What the ANSI, OEM and thread defaults all stand for; CharNextA and CharPrevA step by its rules
// too.
const UINT kAnsiCodePage = 936;

// CP_MACCP is not mapped: it passes through and ConverterFor has no converter for it.
UINT Resolve(UINT cp) {
    switch (cp) {
    case CP_ACP:
    case CP_OEMCP:
    case CP_THREAD_ACP:
        return kAnsiCodePage;
    default:
        return cp;
    }
}

bool IsDoubleByteCodePage(UINT cp) {
    return cp == 936 || cp == 950;
}

// Page 950 has a gap from 0x7F to 0xA0, where 936 leaves out only 0x7F. Other pages would get the
// ranges of 936, so check IsDoubleByteCodePage first.
bool IsTrailByte(UINT cp, unsigned char b) {
    if (cp == 950) {
        return (b >= 0x40 && b <= 0x7E) || (b >= 0xA1 && b <= 0xFE);
    }
    return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE);
}

// Lets the per-thread cache close its converters when the thread ends.
struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
typedef std::unique_ptr<UConverter, ConverterCloser> ConverterPtr;

UConverter* OpenByName(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* c = ucnv_open(name, &status);
    // ICU warnings do not count as failures, so a converter opened with a warning is kept.
    if (U_FAILURE(status)) {
        return nullptr;
    }
    return c;
}

// The converter of a code page, opened once per thread; null when unknown. The last
// one asked for is at hand without a look-up (most calls are for 936).
UConverter* ConverterFor(UINT cp) {
    // Initial-exec, as the thread ID in sync.cpp: the library is loaded with the
    // program, and each call reads these.
    thread_local UINT lastCp __attribute__((tls_model("initial-exec"))) = 0;
    // Borrowed from the cache below, which owns the converter. Entries are never erased, so the
    // pointer stays good as long as the thread runs.
    thread_local UConverter* last __attribute__((tls_model("initial-exec"))) = nullptr;
    if (last != nullptr && lastCp == cp) {
        return last;
    }
    thread_local std::map<UINT, ConverterPtr> cache;
    auto it = cache.find(cp);
    // The entry found may hold null for an unknown code page. The shortcut above skips null, so
    // such a page is looked up in the map each time.
    if (it != cache.end()) {
        lastCp = cp;
        last = it->second.get();
        return last;
    }
    UConverter* c = nullptr;
    if (cp == CP_UTF8) {
        c = OpenByName("UTF-8");
    } else if (cp == CP_UTF7) {
        c = OpenByName("UTF-7");
    } else if (cp != CP_MACCP) {
        char name[32];
        // Windows names come first: 850 is tried as windows-850 and, if ICU does not know that
        // name, as ibm-850.
        std::snprintf(name, sizeof name, "windows-%u", cp);
        c = OpenByName(name);
        if (c == nullptr) {
            std::snprintf(name, sizeof name, "ibm-%u", cp);
            c = OpenByName(name);
        }
    }
    // Failures are stored as well, so the names of an unknown page are tried only once per thread.
    cache.emplace(cp, ConverterPtr(c));
    return c;
}

// The settings and outcome of one decoding, on the caller's stack. The callback sets failed only
// in strict mode.
struct ToUContext {
    bool strict;
    bool failed;
    UChar substitute;
};

void ToUCallback(const void* context, UConverterToUnicodeArgs* args, const char*, int32_t,
                 UConverterCallbackReason reason, UErrorCode* err) {
    // Higher reasons are reset, close and clone notices, not bad input. Return before touching
    // context: when a cached converter is closed, the context of its last conversion is already
    // gone.
    if (reason > UCNV_IRREGULAR) {
        return;
    }
    auto* ctx = static_cast<ToUContext*>(const_cast<void*>(context));
    if (ctx->strict) {
        ctx->failed = true;
        return; // *err stays a failure and stops the conversion
    }
    *err = U_ZERO_ERROR;
    // Writes the substitute in place of the bad bytes. The error has to be cleared first, or ICU
    // would stop here.
    ucnv_cbToUWriteUChars(args, &ctx->substitute, 1, 0, err);
}

// The substitute is a string because it can be one byte, a double-byte character or the three
// bytes used for UTF-8.
struct FromUContext {
    bool strict;
    bool failed;
    bool usedDefault;
    std::string substitute;
};

void FromUCallback(const void* context, UConverterFromUnicodeArgs* args, const UChar*, int32_t, UChar32,
                   UConverterCallbackReason reason, UErrorCode* err) {
    if (reason > UCNV_IRREGULAR) {
        return;
    }
    auto* ctx = static_cast<FromUContext*>(const_cast<void*>(context));
    // Strict mode leaves the error set, which ends the conversion; the flag tells ConvertGrowing
    // why.
    if (ctx->strict) {
        ctx->failed = true;
        return;
    }
    *err = U_ZERO_ERROR;
    // Ends up as the caller's lpUsedDefaultChar.
    ctx->usedDefault = true;
    ucnv_cbFromUWriteBytes(args, ctx->substitute.data(), static_cast<int32_t>(ctx->substitute.size()), 0,
                           err);
}

// The first character of a caller's default character, in code page cp.
std::string DefaultCharFor(UINT cp, LPCSTR lpDefaultChar) {
    if (lpDefaultChar == nullptr || *lpDefaultChar == '\0') {
        return "?";
    }
    const auto* u = reinterpret_cast<const unsigned char*>(lpDefaultChar);
    // Two bytes are taken only when they form a double-byte character. A lead byte followed by the
    // terminator fails the trail test and is taken alone.
    if (IsDoubleByteCodePage(cp) && IsDBCSLeadByteEx(cp, u[0]) && IsTrailByte(cp, u[1])) {
        return std::string(lpDefaultChar, 2);
    }
    return std::string(lpDefaultChar, 1);
}

// Runs one whole conversion into `buf` (`run` (buf, status) returns the length written), growing the
// buffer when the converter says it is too small. `failed` is the callback's flag for input that may
// not be substituted. False with a Win32 error code on failure; n is the length on success.
// A conversion buffer of at least `size` units: for short texts one kept per thread
// (no allocation per call), for long ones `local`, which goes with the call.
constexpr size_t kKeptBuffer = 4096;

// Each buffer type has its own kept buffer, so decoding and encoding do not share one. It can be
// larger than asked for and still hold old text, so only the length the conversion reports is
// valid.
template <class BUF> BUF& ScratchBuffer(size_t size, BUF& local) {
    thread_local BUF kept __attribute__((tls_model("initial-exec")));
    BUF& buf = size <= kKeptBuffer ? kept : local;
    if (buf.size() < size) {
        buf.resize(size);
    }
    return buf;
}

template <class BUF, class RUN>
bool ConvertGrowing(BUF& buf, bool& failed, RUN run, int32_t& n, DWORD& error) {
    // The first run may only find out the length needed and the second then has room; the third is
    // a reserve.
    for (int attempt = 0; attempt < 3; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        // Cleared for each run, so a flag from a run that is repeated does not count.
        failed = false;
        n = run(buf, &status);
        // A result that exactly fills the buffer is a success with a warning in ICU, but leaves no
        // room for the terminator. With 8 units in a buffer of 8, it grows to 9 and runs again.
        if (status == U_BUFFER_OVERFLOW_ERROR ||
            (U_SUCCESS(status) && n >= static_cast<int32_t>(buf.size()))) {
            buf.assign(static_cast<size_t>(n) + 1, typename BUF::value_type());
            continue;
        }
        if (failed || U_FAILURE(status)) {
            // The callback's flag goes first, so bad input in strict mode is told apart from other
            // ICU failures.
            error = failed ? ERROR_NO_UNICODE_TRANSLATION : ERROR_INVALID_PARAMETER;
            return false;
        }
        return true;
    }
    error = ERROR_INVALID_PARAMETER;
    return false;
}

} // namespace

// ---- conversions into std strings, shared with the locale mapping ----------

const char16_t* orv_codepage::DecodeInPlace(UINT codePage, const char* src, int srcLen, bool strict,
                                            std::u16string& local, int& n, DWORD& error) {
    // Returns a pointer into the thread's kept buffer or into local. Use it before the next
    // conversion on this thread, and while local still exists.
    UINT cp = Resolve(codePage);
    UConverter* conv = ConverterFor(cp);
    n = 0;
    if (conv == nullptr) {
        error = ERROR_INVALID_PARAMETER;
        return nullptr;
    }
    if (srcLen == 0) {
        // Not null, because null means failure to the callers; n is already 0.
        return u"";
    }
    // Bad input becomes U+FFFD for the two Unicode encodings and a question mark for other pages.
    ToUContext ctx{strict, false, static_cast<UChar>(cp == CP_UTF8 || cp == CP_UTF7 ? 0xFFFD : 0x003F)};
    UErrorCode status = U_ZERO_ERROR;
    // Must be set for every conversion: the shared converter still points to the context of the
    // previous call, which no longer exists.
    ucnv_setToUCallBack(conv, ToUCallback, &ctx, nullptr, nullptr, &status);
    // A two-byte character of 936 becomes one unit, so one unit per byte and a terminator is
    // enough for such text; ConvertGrowing handles the rest.
    std::u16string& buf = ScratchBuffer(static_cast<size_t>(srcLen) + 1, local);
    int32_t count = 0;
    auto run = [&](std::u16string& b, UErrorCode* st) {
        return ucnv_toUChars(conv, reinterpret_cast<UChar*>(b.data()), static_cast<int32_t>(b.size()), src,
                             srcLen, st);
    };
    if (!ConvertGrowing(buf, ctx.failed, run, count, error)) {
        return nullptr;
    }
    n = count;
    return buf.data();
}

// Copies the text out, so that it outlives the scratch buffer. On failure, out is left as it was.
bool orv_codepage::Decode(UINT codePage, const char* src, int srcLen, bool strict, std::u16string& out,
                          DWORD& error) {
    std::u16string local;
    int n = 0;
    const char16_t* data = DecodeInPlace(codePage, src, srcLen, strict, local, n, error);
    if (data == nullptr) {
        return false;
    }
    out.assign(data, static_cast<size_t>(n));
    return true;
}

bool orv_codepage::Encode(UINT codePage, const char16_t* src, int srcLen, bool strict, bool bestFit,
                          LPCSTR defaultChar, std::string& out, bool& usedDefault, DWORD& error) {
    UINT cp = Resolve(codePage);
    UConverter* conv = ConverterFor(cp);
    usedDefault = false;
    if (conv == nullptr) {
        error = ERROR_INVALID_PARAMETER;
        return false;
    }
    out.clear();
    if (srcLen == 0) {
        return true;
    }
    // For UTF-8 the caller's default character is ignored and the three bytes of U+FFFD are used.
    FromUContext ctx{strict, false, false,
                     cp == CP_UTF8 ? std::string("\xEF\xBF\xBD") : DefaultCharFor(cp, defaultChar)};
    UErrorCode status = U_ZERO_ERROR;
    ucnv_setFromUCallBack(conv, FromUCallback, &ctx, nullptr, nullptr, &status);
    // The converter keeps this setting between calls, so it is set both ways and never just
    // switched on.
    ucnv_setFallback(conv, bestFit ? 1 : 0);
    std::string local;
    // A first guess of four bytes per unit and 8 spare: 3 units get 20 bytes.
    std::string& buf = ScratchBuffer(static_cast<size_t>(srcLen) * 4 + 8, local);
    int32_t n = 0;
    auto run = [&](std::string& b, UErrorCode* st) {
        // Cleared on each run, so a repeated run reports only its own substitutions.
        ctx.usedDefault = false;
        return ucnv_fromUChars(conv, b.data(), static_cast<int32_t>(b.size()),
                               reinterpret_cast<const UChar*>(src), srcLen, st);
    };
    if (!ConvertGrowing(buf, ctx.failed, run, n, error)) {
        return false;
    }
    out.assign(buf.data(), static_cast<size_t>(n));
    usedDefault = ctx.usedDefault;
    return true;
}

// ---- Win32 calls ----------------------------------------------------------

int MultiByteToWideChar(UINT CodePage, DWORD dwFlags, LPCSTR lpMultiByteStr, int cbMultiByte,
                        LPWSTR lpWideCharStr, int cchWideChar) {
    // A length of -1 means the text ends at its terminator; 0 and other negative lengths are
    // refused. A null output is accepted only with a size of 0.
    if (lpMultiByteStr == nullptr || cbMultiByte == 0 || cbMultiByte < -1 || cchWideChar < 0 ||
        (lpWideCharStr == nullptr && cchWideChar != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    UINT cp = Resolve(CodePage);
    // For UTF-8 and UTF-7 only MB_ERR_INVALID_CHARS is accepted. Other pages take any flags and
    // act on that one alone.
    if ((cp == CP_UTF8 || cp == CP_UTF7) && (dwFlags & ~static_cast<DWORD>(MB_ERR_INVALID_CHARS)) != 0) {
        SetLastError(ERROR_INVALID_FLAGS);
        return 0;
    }
    // With -1 the terminator is converted and counted: "abc" gives a source length of 4.
    int srcLen = cbMultiByte == -1 ? static_cast<int>(std::strlen(lpMultiByteStr)) + 1 : cbMultiByte;
    // Short texts convert in a buffer kept per thread: no allocation per call, and
    // the result is copied once, into the caller's buffer.
    std::u16string local;
    int n = 0;
    DWORD error = 0;
    const char16_t* wide = orv_codepage::DecodeInPlace(
        cp, lpMultiByteStr, srcLen, (dwFlags & MB_ERR_INVALID_CHARS) != 0, local, n, error);
    if (wide == nullptr) {
        SetLastError(error);
        return 0;
    }
    return orv_codepage::Deliver(wide, n, lpWideCharStr, cchWideChar);
}

int WideCharToMultiByte(UINT CodePage, DWORD dwFlags, LPCWSTR lpWideCharStr, int cchWideChar,
                        LPSTR lpMultiByteStr, int cbMultiByte, LPCSTR lpDefaultChar,
                        LPBOOL lpUsedDefaultChar) {
    if (lpWideCharStr == nullptr || cchWideChar == 0 || cchWideChar < -1 || cbMultiByte < 0 ||
        (lpMultiByteStr == nullptr && cbMultiByte != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    UINT cp = Resolve(CodePage);
    bool unicode = cp == CP_UTF8 || cp == CP_UTF7;
    if (unicode) {
        // The Unicode encodings take no default character, so even asking whether one was used is
        // refused.
        if (lpDefaultChar != nullptr || lpUsedDefaultChar != nullptr) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return 0;
        }
        if ((dwFlags & ~static_cast<DWORD>(WC_ERR_INVALID_CHARS)) != 0) {
            SetLastError(ERROR_INVALID_FLAGS);
            return 0;
        }
    }
    int srcLen = cchWideChar == -1 ? static_cast<int>(std::char_traits<WCHAR>::length(lpWideCharStr)) + 1
                                   : cchWideChar;
    // A different string from the one in ScratchBuffer, because Encode copies from that one into
    // this.
    thread_local std::string kept;
    std::string local;
    std::string& narrow = static_cast<size_t>(srcLen) <= kKeptBuffer ? kept : local;
    bool usedDefault = false;
    DWORD error = 0;
    // WC_ERR_INVALID_CHARS counts only for UTF-8 and UTF-7; on other pages, characters with no
    // mapping are replaced.
    bool strict = unicode && (dwFlags & WC_ERR_INVALID_CHARS) != 0;
    bool bestFit = (dwFlags & WC_NO_BEST_FIT_CHARS) == 0;
    if (!orv_codepage::Encode(cp, lpWideCharStr, srcLen, strict, bestFit, lpDefaultChar, narrow, usedDefault,
                              error)) {
        SetLastError(error);
        return 0;
    }
    // Written only after a successful conversion; the error returns above leave the caller's flag
    // alone.
    if (lpUsedDefaultChar != nullptr) {
        *lpUsedDefaultChar = usedDefault ? TRUE : FALSE;
    }
    return orv_codepage::Deliver(narrow, lpMultiByteStr, cbMultiByte);
}

UINT GetACP() {
    return kAnsiCodePage;
}
UINT GetOEMCP() {
    return kAnsiCodePage;
}

BOOL IsValidCodePage(UINT CodePage) {
    // These are placeholders, not real pages. CP_ACP must be refused here, since callers use it to
    // mean 936.
    if (CodePage == CP_ACP || CodePage == CP_OEMCP || CodePage == CP_THREAD_ACP || CodePage == CP_MACCP) {
        return FALSE;
    }
    return ConverterFor(CodePage) != nullptr ? TRUE : FALSE;
}

BOOL IsDBCSLeadByte(BYTE TestChar) {
    return IsDBCSLeadByteEx(CP_ACP, TestChar);
}

BOOL IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar) {
    // The same lead range serves 936 and 950; on any other page no byte is a lead byte.
    return IsDoubleByteCodePage(Resolve(CodePage)) && TestChar >= 0x81 && TestChar <= 0xFE ? TRUE : FALSE;
}

LPSTR CharNextA(LPCSTR lpsz) {
    if (lpsz == nullptr) {
        return nullptr;
    }
    // Stays on the terminator, so a loop over the text cannot run past its end.
    if (*lpsz == '\0') {
        return const_cast<LPSTR>(lpsz);
    }
    const auto* u = reinterpret_cast<const unsigned char*>(lpsz);
    // The trail test keeps a lone lead byte before the terminator from skipping it; that byte
    // counts as one character.
    if (IsDBCSLeadByte(u[0]) && IsTrailByte(kAnsiCodePage, u[1])) {
        return const_cast<LPSTR>(lpsz + 2);
    }
    return const_cast<LPSTR>(lpsz + 1);
}

LPSTR CharPrevA(LPCSTR lpszStart, LPCSTR lpszCurrent) {
    if (lpszStart == nullptr || lpszCurrent == nullptr || lpszCurrent <= lpszStart) {
        return const_cast<LPSTR>(lpszStart);
    }
    // Walks forward from the start, because a byte seen from behind could be a lead or a trail
    // byte. For C4 E3 41 with lpszCurrent at offset 3, p goes from 0 to 2, the next step reaches
    // 3, and offset 2 is returned.
    LPCSTR p = lpszStart;
    for (;;) {
        LPCSTR next = CharNextA(p);
        // next == p means the terminator was reached before lpszCurrent; without this test the
        // loop would not end.
        if (next >= lpszCurrent || next == p) {
            return const_cast<LPSTR>(p);
        }
        p = next;
    }
}
