// An exact decimal sum of server amounts, for the cash lines of the holdings screen.
//
// A text that is not a plain decimal number (blanks around it and one sign allowed, no exponent,
// no "inf" or "nan") counts as 0, so a malformed amount never turns into a width or a format.
// Written with a fixed number of places, a half rounded away from zero, as "%.3f" shows a sum.
#pragma once

#include "mfc/cstring.h"

#include <string>

class CDecimalSum {
public:
    CDecimalSum() = default;
    explicit CDecimalSum(const char* pszText) { Add(pszText); }

    // Adds the value of a server text (0 when it is not a plain decimal number).
    void Add(const char* pszText);
    void Add(const CDecimalSum& other);
    bool IsZero() const { return m_bSmall ? m_small == 0 : m_digits.empty(); }

    // The value with exactly nPlaces digits after the point ("12.500", "-0.125", "0.000").
    CString Fixed(int nPlaces) const;

private:
    // A short plain number added as a 128-bit integer; false when it is not one or would overflow.
    bool AddShort(const char* pszText);
    void AddSigned(bool bNegative, std::string digits, int nScale);
    // The short sum moved into the digit form.
    void Spill();

    // Short sums: the value times 10^m_smallScale, while m_bSmall.
    bool m_bSmall = true;
    __int128 m_small = 0;
    int m_smallScale = 0;
    // Long sums: sign, the magnitude's digits without the point and without leading zeros, and
    // the digits of them after the point.
    bool m_negative = false;
    std::string m_digits;
    int m_scale = 0;
};
