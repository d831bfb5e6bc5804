// Amounts and share counts in Chinese capital numerals.
#include "orvanta/support/chinese_numerals.h"

#include "orvanta/support/string_table.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// String-table IDs of the numeral tables.
constexpr UINT kPlaceUnits = 10394; // unit of the integer digit at place k: character k
constexpr UINT kDigits = 10395;     // numeral of the digit d: character d
constexpr UINT kMarks = 10396;      // whole, tenths, hundredths: characters 0, 1, 2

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

} // namespace

CString AmountToChinese(double dAmount, BOOL bEnabled) {
    std::string integer;
    char d1 = '0', d2 = '0';
    if (!bEnabled || !SplitHundredths(dAmount, integer, d1, d2))
        return CString();
    CString units = GetString(nullptr, kPlaceUnits);
    CString digits = GetString(nullptr, kDigits);
    CString marks = GetString(nullptr, kMarks);

    CString text = IntegerNumerals(integer, units, digits);
    text += TableChar(units, 0); // "元", also for an amount below one
    if (d1 == '0' && d2 == '0') {
        text += TableChar(marks, 0);
        return text;
    }
    text += TableChar(digits, static_cast<size_t>(d1 - '0'));
    if (d1 != '0')
        text += TableChar(marks, 1);
    if (d2 != '0') {
        text += TableChar(digits, static_cast<size_t>(d2 - '0'));
        text += TableChar(marks, 2);
    }
    return text;
}

CString SharesToChinese(double dCount, BOOL bEnabled) {
    std::string integer;
    char d1 = '0', d2 = '0';
    if (!bEnabled || !SplitHundredths(dCount, integer, d1, d2))
        return CString();
    CString units = GetString(nullptr, kPlaceUnits);
    CString digits = GetString(nullptr, kDigits);
    CString marks = GetString(nullptr, kMarks);

    CString text = IntegerNumerals(integer, units, digits);
    if (d1 == '0' && d2 == '0') {
        text += TableChar(marks, 0);
        return text;
    }
    text += "点";
    text += TableChar(digits, static_cast<size_t>(d1 - '0'));
    if (d2 != '0')
        text += TableChar(digits, static_cast<size_t>(d2 - '0'));
    return text;
}
