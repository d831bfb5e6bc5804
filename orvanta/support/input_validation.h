// The rules that the screens' edit fields apply to what the user types: a change
// that breaks its field's rule is undone at once.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

// Input kinds. Any other kind (0, negative, above 10) lets every text pass.
enum {
    INPUT_DIGITS = 1,        // digits 0-9
    INPUT_LETTERS = 2,       // letters A-Z, a-z
    INPUT_ALNUM = 3,         // digits and letters
    INPUT_DECIMAL = 4,       // digits and at most one '.', with at most `decimals` places after it
                             // (0: no '.', negative: any number of places)
    INPUT_NUMBER = 5,        // as INPUT_DIGITS
    INPUT_EMAIL = 6,         // digits, letters, '@' and '.'
    INPUT_IPADDR = 7,        // digits and at most three '.'
    INPUT_STARS = 8,         // '*' only
    INPUT_SIGNED = 9,        // digits, at most one '.' and at most one '-' (anywhere)
    INPUT_TENTHOUSANDS = 10, // a first digit 1-9, then digits; a '.' as the second character ends
                             // the check with success
};

// 1 when the text passes the kind's rule; the empty text always passes. Bytes are
// compared as signed characters, so any byte of 0x80 or above (every Chinese
// character) fails kinds 1 to 10.
BOOL IsValidInput(CString text, int kind, int decimals);
