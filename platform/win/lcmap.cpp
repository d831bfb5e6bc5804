/*
 * Maps text between simplified and traditional Chinese, half and full width, and upper and lower
 * case, with ICU doing the work on UTF-16. Both entry points check the request, copy the source
 * without its terminator, run the copy through one shared mapping step, put the terminator back
 * and hand the result to the delivery helper. The narrow form wraps that step in a decode and an
 * encode through the locale's code page. Transliterators are cached per thread, so the cache needs
 * no lock.
 */
#include "win/lcmap.h"

#include "win/codepage_text.h"
#include "win/errors.h"
#include "win/transliteration_table.h"

#include <unicode/translit.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

// LCMAP_LINGUISTIC_CASING is accepted but changes nothing, since MapWide never tests it.
const DWORD kSupportedFlags = LCMAP_LOWERCASE | LCMAP_UPPERCASE | LCMAP_HALFWIDTH | LCMAP_FULLWIDTH |
                              LCMAP_LINGUISTIC_CASING | LCMAP_SIMPLIFIED_CHINESE | LCMAP_TRADITIONAL_CHINESE;

// Flags from different groups may be combined, but not both of one pair: LCMAP_UPPERCASE |
// LCMAP_FULLWIDTH (0x00800200) passes, LCMAP_UPPERCASE | LCMAP_LOWERCASE does not.
// LCMAP_LINGUISTIC_CASING alone is refused because it leaves no mapping to do.
bool ValidFlags(DWORD flags) {
    if ((flags & ~kSupportedFlags) != 0) {
        return false;
    }
    DWORD mapping = flags & ~static_cast<DWORD>(LCMAP_LINGUISTIC_CASING);
    if (mapping == 0) {
        return false;
    }
    auto both = [flags](DWORD a, DWORD b) { return (flags & a) != 0 && (flags & b) != 0; };
    return !both(LCMAP_LOWERCASE, LCMAP_UPPERCASE) && !both(LCMAP_HALFWIDTH, LCMAP_FULLWIDTH) &&
           !both(LCMAP_SIMPLIFIED_CHINESE, LCMAP_TRADITIONAL_CHINESE);
}

// A transliterator by ICU ID, created once per thread, with the table in front of
// it for the Chinese mappings; a null transliterator when unavailable.
struct CachedTransliterator {
    std::unique_ptr<icu::Transliterator> transliterator;
    std::unique_ptr<CTransliterationTable> table; // null or usable
};

// The reference stays good for the life of the thread: entries are never erased, and std::map does
// not move its nodes when others are added.
const CachedTransliterator& TransliteratorFor(const char* id) {
    thread_local std::map<std::string, CachedTransliterator> cache;
    auto it = cache.find(id);
    if (it == cache.end()) {
        UErrorCode status = U_ZERO_ERROR;
        CachedTransliterator entry;
        entry.transliterator.reset(
            icu::Transliterator::createInstance(icu::UnicodeString::fromUTF8(id), UTRANS_FORWARD, status));
        if (U_FAILURE(status)) {
            entry.transliterator.reset();
        }
        const std::string name(id);
        if (entry.transliterator && (name == "Hans-Hant" || name == "Hant-Hans")) {
            entry.table = std::make_unique<CTransliterationTable>(*entry.transliterator);
            if (!entry.table->Usable()) {
                entry.table.reset();
            }
        }
        // A failed creation is stored too, so later calls on this thread fail at once instead of
        // asking ICU again.
        it = cache.emplace(id, std::move(entry)).first;
    }
    return it->second;
}

// Changes the text in place; when the transliterator is unavailable it returns false and leaves
// the text alone.
bool Transliterate(const char* id, icu::UnicodeString& text) {
    const CachedTransliterator& t = TransliteratorFor(id);
    if (!t.transliterator) {
        return false;
    }
    if (t.table) {
        t.table->Map(*t.transliterator, text);
    } else {
        t.transliterator->transliterate(text);
    }
    return true;
}

// Maps UTF-16 text; false (with ERROR_INVALID_PARAMETER) when a mapping is unavailable.
bool MapWide(DWORD flags, std::u16string& text) {
    icu::UnicodeString u(reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()));
    // Width goes first, then script, then case, so casing sees the widened letters: "a" with full
    // width and upper case becomes U+FF41, then U+FF21. After a failure the later transliterations
    // are skipped, and the caller's text is still unchanged because it is assigned only at the
    // end.
    bool ok = true;
    if (flags & LCMAP_HALFWIDTH) {
        ok = ok && Transliterate("Fullwidth-Halfwidth", u);
    }
    if (flags & LCMAP_FULLWIDTH) {
        ok = ok && Transliterate("Halfwidth-Fullwidth", u);
    }
    if (flags & LCMAP_SIMPLIFIED_CHINESE) {
        ok = ok && Transliterate("Hant-Hans", u);
    }
    if (flags & LCMAP_TRADITIONAL_CHINESE) {
        ok = ok && Transliterate("Hans-Hant", u);
    }
    if (!ok) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (flags & (LCMAP_UPPERCASE | LCMAP_LOWERCASE)) {
        // Simple case mapping, one code point at a time (the length stays).
        icu::UnicodeString cased;
        for (int32_t i = 0; i < u.length();) {
            UChar32 c = u.char32At(i);
            cased.append((flags & LCMAP_UPPERCASE) ? u_toupper(c) : u_tolower(c));
            // A surrogate pair is read as one code point, so the index must move by two units
            // there.
            i += U16_LENGTH(c);
        }
        u = cased;
    }
    text.assign(reinterpret_cast<const char16_t*>(u.getBuffer()), static_cast<size_t>(u.length()));
    return true;
}

// Splits off the terminator of a -1-length source so that it is not mapped.
template <class CHAR> struct Source {
    std::basic_string<CHAR> body;
    bool terminated;
};

// Needs a request that passed ValidRequest, as any other negative count would turn into a huge
// size. A counted source may hold NULs, which stay in the body.
template <class CHAR> Source<CHAR> TakeSource(const CHAR* src, int cchSrc) {
    if (cchSrc == -1) {
        return {std::basic_string<CHAR>(src), true};
    }
    return {std::basic_string<CHAR>(src, static_cast<size_t>(cchSrc)), false};
}

// Checks the arguments and flags of a request, setting the last error when they are wrong.
bool ValidRequest(const void* src, int cchSrc, const void* dest, int cchDest, DWORD flags) {
    // A null destination is allowed only with size 0, the query for the size needed.
    if (src == nullptr || cchSrc == 0 || cchSrc < -1 || cchDest < 0 || (dest == nullptr && cchDest != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    if (!ValidFlags(flags)) {
        SetLastError(ERROR_INVALID_FLAGS);
        return false;
    }
    return true;
}

} // namespace

// The sort ID is ignored. For example, 0x0404 has primary 0x04 and sublanguage 1, giving 950,
// while 0x0804 has sublanguage 2, giving 936. 0x7C04 is compared whole because its sublanguage,
// 31, matches none of the named ones.
UINT CodePageOfLocale(LCID Locale) {
    WORD lang = LANGIDFROMLCID(Locale);
    if (lang == LOCALE_INVARIANT) {
        return 1252;
    }
    WORD primary = PRIMARYLANGID(lang);
    WORD sub = SUBLANGID(lang);
    switch (primary) {
    case LANG_NEUTRAL:
        return 936; // the system and user defaults: a Chinese Windows
    case LANG_CHINESE:
        return (sub == SUBLANG_CHINESE_TRADITIONAL || sub == SUBLANG_CHINESE_HONGKONG ||
                sub == SUBLANG_CHINESE_MACAU || lang == 0x7C04)
                   ? 950
                   : 936;
    case 0x11:
        return 932; // Japanese
    case 0x12:
        return 949; // Korean
    default:
        return 1252;
    }
}

// Locale plays no part in the wide form.
int LCMapStringW(LCID Locale, DWORD dwMapFlags, LPCWSTR lpSrcStr, int cchSrc, LPWSTR lpDestStr, int cchDest) {
    if (!ValidRequest(lpSrcStr, cchSrc, lpDestStr, cchDest, dwMapFlags)) {
        return 0;
    }
    Source<char16_t> src = TakeSource(lpSrcStr, cchSrc);
    if (!MapWide(dwMapFlags, src.body)) {
        return 0;
    }
    // Added back so that the count includes it: "ab" passed with -1 delivers three units.
    if (src.terminated) {
        src.body.push_back(u'\0');
    }
    return orv_codepage::Deliver(src.body, lpDestStr, cchDest);
}

int LCMapStringA(LCID Locale, DWORD dwMapFlags, LPCSTR lpSrcStr, int cchSrc, LPSTR lpDestStr, int cchDest) {
    if (!ValidRequest(lpSrcStr, cchSrc, lpDestStr, cchDest, dwMapFlags)) {
        return 0;
    }
    UINT cp = CodePageOfLocale(Locale);
    Source<char> src = TakeSource(lpSrcStr, cchSrc);
    std::u16string wide;
    DWORD error = 0;
    if (!orv_codepage::Decode(cp, src.body.data(), static_cast<int>(src.body.size()), false, wide, error)) {
        SetLastError(error);
        return 0;
    }
    // MapWide has already set the last error, unlike Decode and Encode, which hand theirs back in
    // a variable.
    if (!MapWide(dwMapFlags, wide)) {
        return 0;
    }
    std::string out;
    bool usedDefault = false;
    if (!orv_codepage::Encode(cp, wide.data(), static_cast<int>(wide.size()), false, true, nullptr, out,
                              usedDefault, error)) {
        SetLastError(error);
        return 0;
    }
    // Added after encoding, so it counts as one byte: "A" passed with -1 and widened under 936
    // becomes two bytes plus this one, three in all.
    if (src.terminated) {
        out.push_back('\0');
    }
    return orv_codepage::Deliver(out, lpDestStr, cchDest);
}
