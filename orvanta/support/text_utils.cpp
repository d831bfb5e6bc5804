/*
 * Matches wildcards, trims blanks, converts numbers and flags, counts substrings and cuts fields
 * out of separated lists. GetField and GetFieldStr share CopyField, the first after handling a NUL
 * separator itself. FormatBool leaves the size limit to FormatBounded. No state is kept between
 * calls: results go to the caller's buffer or the return value, and TrimSpaces edits its argument
 * in place.
 */
#include "orvanta/support/text_utils.h"

#include "orvanta/support/screen_utils.h"

#include <climits>
#include <cstdlib>
#include <cstring>

// Scans forward with a single retry point. Only the last star is ever retried, because an earlier
// star's shortest match already leaves the most text for the rest. For "aab" against "*ab", the
// try at index 0 fails on the second 'a', the star swallows one byte, and "ab" then matches from
// index 1.
BOOL WildcardMatch(const char* text, const char* pattern) {
    if (pattern == nullptr) {
        return TRUE;
    }
    const char* s = text != nullptr ? text : "";
    const char* p = pattern;
    // Where the pattern continues after the last star, and the text position that
    // star is currently tried from.
    const char* afterStar = nullptr;
    const char* starText = nullptr;
    while (*s != '\0') {
        // Tested before the literal comparison; otherwise a '*' byte in the text would use up the
        // star as an ordinary character.
        if (*p == '*') {
            while (*p == '*') {
                ++p;
            }
            if (*p == '\0') {
                return TRUE;
            }
            afterStar = p;
            starText = s;
        } else if (*p != '\0' && (*p == '?' || *p == *s)) {
            ++p;
            ++s;
        } else if (afterStar != nullptr) {
            // The rest failed: let the star swallow one more byte and retry.
            p = afterStar;
            s = ++starText;
        } else {
            return FALSE;
        }
    }
    // The text is used up: stars left over match nothing, while any other pattern byte would still
    // need a byte of text.
    while (*p == '*') {
        ++p;
    }
    return *p == '\0' ? TRUE : FALSE;
}

char* TrimSpaces(char* text) {
    if (text == nullptr) {
        return nullptr;
    }
    size_t lead = 0;
    while (text[lead] == ' ') {
        ++lead;
    }
    if (lead > 0) {
        // The ranges overlap, hence memmove; the extra byte carries the terminator along.
        memmove(text, text + lead, strlen(text + lead) + 1);
    }
    size_t len = strlen(text);
    // Stopping at length 1 loses nothing: after the shift the first byte is not a blank, and a
    // text of blanks only is already empty.
    while (len > 1 && text[len - 1] == ' ') {
        text[--len] = '\0';
    }
    return text;
}

LONG AtolOrZero(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    // strtol saturates on overflow; the result is then clamped to the 32-bit LONG.
    long long v = strtoll(text, nullptr, 10);
    if (v > INT32_MAX) {
        return INT32_MAX;
    }
    if (v < INT32_MIN) {
        return INT32_MIN;
    }
    return static_cast<LONG>(v);
}

static bool EqualsNoCaseAscii(const char* a, const char* b) {
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        char ca = *a, cb = *b;
        if (ca >= 'a' && ca <= 'z') {
            ca = static_cast<char>(ca - 'a' + 'A');
        }
        if (cb >= 'a' && cb <= 'z') {
            cb = static_cast<char>(cb - 'a' + 'A');
        }
        if (ca != cb) {
            return false;
        }
    }
    // At least one text has ended here, so the bytes are equal only when both have; "YES" and
    // "YESS" differ.
    return *a == *b;
}

BOOL ParseBool(const char* text) {
    if (text == nullptr) {
        return FALSE;
    }
    if (EqualsNoCaseAscii(text, "YES") || EqualsNoCaseAscii(text, "TRUE") || strcmp(text, "1") == 0) {
        return TRUE;
    }
    return FALSE;
}

char* FormatBool(BOOL value, char* buffer, int bufferSize) {
    if (buffer == nullptr) {
        return nullptr;
    }
    FormatBounded(buffer, bufferSize, "%s", value != 0 ? "YES" : "NO");
    return buffer;
}

int CountSubstrings(const char* text, const char* part) {
    if (text == nullptr || part == nullptr || *part == '\0') {
        return 0;
    }
    const size_t k = strlen(part);
    int count = 0;
    // Resuming k bytes on steps over the whole match, so "aa" is counted once in "aaa". An empty
    // part, rejected above, would never advance.
    for (const char* p = strstr(text, part); p != nullptr; p = strstr(p + k, part)) {
        ++count;
    }
    return count;
}

// Shared body of the two field splitters: `sepLen` bytes at `sep` form one separator.
static char* CopyField(const char* source, char* dest, int destSize, int field, const char* sep,
                       size_t sepLen) {
    if (dest == nullptr || destSize < 1) {
        return dest;
    }
    dest[0] = '\0';
    if (source == nullptr || sep == nullptr || sepLen == 0) {
        return dest;
    }
    auto atSeparator = [&](const char* p) { return strncmp(p, sep, sepLen) == 0; };

    const char* p = source;
    int toSkip = field > 1 ? field - 1 : 0;
    // Each separator passed ends one field. For field 3 of "a,,c" two are skipped, the empty field
    // between them counts, and p stops at "c".
    while (toSkip > 0 && *p != '\0') {
        if (atSeparator(p)) {
            --toSkip;
            p += sepLen;
        } else {
            ++p;
        }
    }
    // Too few separators, the end of the text or a separator right here all mean an empty field,
    // and dest already holds "".
    if (toSkip > 0 || *p == '\0' || atSeparator(p)) {
        return dest;
    }
    int n = 0;
    while (*p != '\0' && n < destSize - 1 && !atSeparator(p)) {
        dest[n++] = *p++;
    }
    dest[n] = '\0';
    return dest;
}

char* GetField(const char* source, char* dest, int destSize, int field, char separator) {
    if (separator == '\0') {
        // A NUL separator never occurs inside the text: the whole text is field 1.
        if (dest != nullptr && destSize >= 1) {
            dest[0] = '\0';
            if (source != nullptr && field <= 1) {
                // strnlen reads no further than dest can hold, so a longer source is cut to
                // destSize - 1 bytes.
                const size_t n = strnlen(source, static_cast<size_t>(destSize - 1));
                memcpy(dest, source, n);
                dest[n] = '\0';
            }
        }
        return dest;
    }
    const char sep[2] = {separator, '\0'};
    return CopyField(source, dest, destSize, field, sep, 1);
}

char* GetFieldStr(const char* source, char* dest, int destSize, int field, const char* separator) {
    // A null separator must not reach strlen; length 0 makes CopyField return the empty text.
    return CopyField(source, dest, destSize, field, separator, separator != nullptr ? strlen(separator) : 0);
}
