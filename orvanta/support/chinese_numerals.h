// Amounts and share counts written out in Chinese capital numerals, as order confirmations show them.
//
// The numerals, place units and the whole/tenths/hundredths marks are the string-table texts 10394,
// 10395 and 10396 of the resource module in use, read as two-byte characters; the decimal point of a
// share count ("点") is put into that module's code page too, so a Big5 language module gives a
// text wholly in Big5.
//
// Both helpers take values from 0 to 999 999 999 999.99, rounded to hundredths. Any other value (a
// negative one, 10^12 or more after rounding, NaN or an infinity) has no capital-numeral text: the
// result is the empty text, as with enabled 0.
#pragma once

#include "mfc/cstring.h"

// The amount in capital numerals with "元" and "角"/"分", or "整" for a whole amount; "" when
// enabled is 0. 12345.67 gives 壹万贰仟叁佰肆拾伍元陆角柒分.
CString AmountToChinese(double dAmount, BOOL bEnabled);

// The share count in capital numerals, then "点" and the decimal digits, or "整" for a whole count; ""
// when enabled is 0. 100.05 gives 壹佰点零伍.
CString SharesToChinese(double dCount, BOOL bEnabled);
