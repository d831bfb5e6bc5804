// Amounts and share counts in Chinese capital numerals.
#include "orvanta/support/chinese_numerals.h"

#include "orvanta/support/chinese_convert.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"
#include "win/resources.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// String-table IDs of the numeral tables.
constexpr UINT kPlaceUnits = IDS_NUMERAL_PLACE_UNITS; // unit of the integer digit at place k: character k
constexpr UINT kDigits = IDS_NUMERAL_DIGITS;          // numeral of the digit d: character d
constexpr UINT kMarks = IDS_NUMERAL_MARKS;            // whole, tenths, hundredths: characters 0, 1, 2

// The integer part has at most 12 places, one per character of the place-unit table.
constexpr size_t kMaxIntegerPlaces = 12;

// Character k of a table (two bytes each); "" when the table has no character k.
CString TableChar(LPCSTR table, size_t k) {
    size_t len = std::strlen(table);
    if (2 * k + 2 > len)
        return CString();
    return CString(table + 2 * k, 2);
}

// The value rounded to hundredths as its integer digits and its two decimal digits; false when the
// value has no capital-numeral text (not finite, negative, or more than 12 integer places).
bool SplitHundredths(double value, std::string& integer, char& d1, char& d2) {
    if (!std::isfinite(value) || std::fabs(value) >= 1e13)
        return false;
    char buf[32];
    int n = std::snprintf(buf, sizeof(buf), "%.2f", value);
    if (n <= 0 || n >= static_cast<int>(sizeof(buf)))
        return false;
    const char* s = buf;
    if (*s == '-') {
        // A negative value that rounds to zero is zero; any other negative value has no text.
        if (std::strspn(s + 1, "0.") != std::strlen(s + 1))
            return false;
        ++s;
    }
    const char* dot = std::strchr(s, '.');
    if (!dot || dot == s || !dot[1] || !dot[2])
        return false;
    integer.assign(s, static_cast<size_t>(dot - s));
    if (integer.size() > kMaxIntegerPlaces)
        return false;
    d1 = dot[1];
    d2 = dot[2];
    return true;
}

// The integer digits in numerals with their place units, from the ones digit leftwards: a run of
// zeros inside a group of four reads as one "零", and "万"/"亿" closes a group that holds a digit.
CString IntegerNumerals(const std::string& integer, LPCSTR units, LPCSTR digits) {
    CString result;
    bool zeroPending = false;
    bool groupPending = false;
    size_t len = integer.size();
    for (size_t k = 0; k < len; ++k) {
        char c = integer[len - 1 - k];
        if (k % 4 == 0 && k > 0)
            groupPending = true;
        if (c == '0') {
            if (k % 4 != 0)
                zeroPending = true;
            continue;
        }
        CString lower = result;
        result = TableChar(digits, static_cast<size_t>(c - '0'));
        if (k > 0)
            result += TableChar(units, k);
        if (k % 4 != 0 && groupPending)
            result += TableChar(units, 4 * (k / 4));
        if (k > 0)
            groupPending = false;
        if (zeroPending) {
            if (!lower.IsEmpty())
                result += TableChar(digits, 0);
            zeroPending = false;
        }
        result += lower;
    }
    return result;
}

// The numeral tables of the resource module in use, and a value's integer part in numerals with its
// two decimal digits: what both helpers begin with.
struct NumeralText {
    CString units;
    CString digits;
    CString marks;
    CString text; // the integer part
    char d1 = '0';
    char d2 = '0';
};

// False when the value has no capital-numeral text or the helper is disabled.
bool BeginNumeralText(double value, BOOL bEnabled, NumeralText& out) {
    std::string integer;
    if (!bEnabled || !SplitHundredths(value, integer, out.d1, out.d2))
        return false;
    out.units = GetString(nullptr, kPlaceUnits);
    out.digits = GetString(nullptr, kDigits);
    out.marks = GetString(nullptr, kMarks);
    out.text = IntegerNumerals(integer, out.units, out.digits);
    return true;
}

// The decimal point "点" in the code page of the resource module in use, so that it matches the
// numerals around it (a Big5 language module gives Big5 numerals: the point becomes 點 in Big5).
CString PointMark() {
    char point[8] = "点";
    ConvertChineseText(point, sizeof(point), 936, GetResourceModuleCodePage(GetResourceInstance(nullptr)),
                       TRUE);
    return CString(point);
}

} // namespace

CString AmountToChinese(double dAmount, BOOL bEnabled) {
    NumeralText n;
    if (!BeginNumeralText(dAmount, bEnabled, n))
        return CString();
    CString text = n.text;
    text += TableChar(n.units, 0); // "元", also for an amount below one
    if (n.d1 == '0' && n.d2 == '0') {
        text += TableChar(n.marks, 0);
        return text;
    }
    text += TableChar(n.digits, static_cast<size_t>(n.d1 - '0'));
    if (n.d1 != '0')
        text += TableChar(n.marks, 1);
    if (n.d2 != '0') {
        text += TableChar(n.digits, static_cast<size_t>(n.d2 - '0'));
        text += TableChar(n.marks, 2);
    }
    return text;
}

CString SharesToChinese(double dCount, BOOL bEnabled) {
    NumeralText n;
    if (!BeginNumeralText(dCount, bEnabled, n))
        return CString();
    CString text = n.text;
    if (n.d1 == '0' && n.d2 == '0') {
        text += TableChar(n.marks, 0);
        return text;
    }
    text += PointMark();
    text += TableChar(n.digits, static_cast<size_t>(n.d1 - '0'));
    if (n.d2 != '0')
        text += TableChar(n.digits, static_cast<size_t>(n.d2 - '0'));
    return text;
}
