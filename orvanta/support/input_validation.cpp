/*
 * Checks a text against the rule of one input kind in a single pass from left to right, and the
 * first character that breaks the rule ends it. No kind has a condition on the end of the text, so
 * every beginning of a passing text passes too. A field can therefore be checked after each key,
 * but a pass doesn't mean that the entry is complete: "1." passes as a decimal and "10.0" as an
 * address.
 */
#include "orvanta/support/input_validation.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

} // namespace

BOOL IsValidInput(CString text, int kind, int decimals) {
    // This test also keeps unknown kinds out of the switch, which has no default case.
    if (kind < INPUT_DIGITS || kind > INPUT_TENTHOUSANDS || text.IsEmpty()) {
        return TRUE;
    }
    const char* s = text.GetString();
    const int len = text.GetLength();
    int dots = 0;
    int lastDot = -1;
    int dashes = 0;
    for (int i = 0; i < len; ++i) {
        const char c = s[i];
        switch (kind) {
        case INPUT_DIGITS:
        case INPUT_NUMBER:
            if (!IsDigit(c)) {
                return FALSE;
            }
            break;
        case INPUT_LETTERS:
            if (!IsLetter(c)) {
                return FALSE;
            }
            break;
        case INPUT_ALNUM:
            if (!IsDigit(c) && !IsLetter(c)) {
                return FALSE;
            }
            break;
        case INPUT_DECIMAL:
            if (c == '.') {
                if (decimals == 0 || dots > 0) {
                    return FALSE;
                }
                ++dots;
                lastDot = i;
            } else if (!IsDigit(c)) {
                // The distance from the dot is the number of the decimal place. With decimals 2,
                // "1.234" has its dot at index 1, and the "4" at index 4 gives 3 > 2, so it fails.
                return FALSE;
            } else if (dots > 0 && decimals >= 1 && i - lastDot > decimals) {
                return FALSE;
            }
            break;
        case INPUT_EMAIL:
            if (!IsDigit(c) && !IsLetter(c) && c != '@' && c != '.') {
                return FALSE;
            }
            break;
        case INPUT_IPADDR:
            if (c == '.') {
                // Only dots are counted; the numbers between them aren't checked, so "999..1"
                // passes.
                if (++dots > 3) {
                    return FALSE;
                }
            } else if (!IsDigit(c)) {
                return FALSE;
            }
            break;
        case INPUT_STARS:
            if (c != '*') {
                return FALSE;
            }
            break;
        case INPUT_SIGNED:
            if (c == '.') {
                if (++dots > 1) {
                    return FALSE;
                }
            } else if (c == '-') {
                if (++dashes > 1) {
                    return FALSE;
                }
            } else if (!IsDigit(c)) {
                return FALSE;
            }
            break;
        case INPUT_TENTHOUSANDS:
            if (i == 0) {
                if (c < '1' || c > '9') {
                    return FALSE;
                }
            } else if (c == '.') {
                // The dot may stand only at index 1: "5." passes, "12." fails.
                if (i != 1) {
                    return FALSE;
                }
                return TRUE; // "5." means five ten-thousands, whatever follows
            } else if (!IsDigit(c)) {
                return FALSE;
            }
            break;
        }
    }
    return TRUE;
}
