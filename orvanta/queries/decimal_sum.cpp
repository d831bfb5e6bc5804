/*
 * Keeps an exact running total of decimal amounts given as text and writes it out rounded to a
 * fixed number of places. While m_bSmall is set, the total is a 128-bit integer with a decimal
 * scale; after that it is a sign, a digit string and a scale. A text is first tried on the integer
 * form, and what that refuses is read by CMoneyText and added digit by digit. Spill moves the
 * total to the digit form and nothing here moves it back.
 */
#include "orvanta/queries/decimal_sum.h"

#include "orvanta/trading/money_text.h"

#include <algorithm>

namespace {

// Magnitudes as digit strings of the same scale.
int CompareMagnitudes(const std::string& a, const std::string& b) {
    // Length decides only because AddSigned strips leading zeros first: "100" beats "99", though
    // plain text order says otherwise.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

std::string AddMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    out.reserve(std::max(a.size(), b.size()) + 1);
    int carry = 0;
    // The carry alone can keep the loop going: "95" + "7" writes 2, then 0, then the last carry 1,
    // which reversed gives "102".
    for (size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
        int d = carry;
        d += i < a.size() ? a[a.size() - 1 - i] - '0' : 0;
        d += i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        out.push_back(static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// a - b with a >= b.
std::string SubtractMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    out.reserve(a.size());
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = a[a.size() - 1 - i] - '0' - borrow;
        d -= i < b.size() ? b[b.size() - 1 - i] - '0' : 0;
        // A negative digit borrows from the next place: "102" - "7" gives 5, 9, 0, so "095". The
        // caller strips the zero in front.
        borrow = d < 0 ? 1 : 0;
        out.push_back(static_cast<char>('0' + (d + 10) % 10));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

// A string of zeros becomes empty, which is how the digit form stores zero.
void StripLeadingZeros(std::string& digits) {
    size_t n = digits.find_first_not_of('0');
    digits.erase(0, n == std::string::npos ? digits.size() : n);
}

// Short plain numbers: at most this many digits, and this many after the point.
constexpr int kShortDigits = 24;
// Together the two limits keep the arithmetic in range: under 10^24 before scaling, times at most
// 10^12, stays under 10^36, while __int128 reaches about 1.7 * 10^38.
constexpr int kShortScale = 12;

__int128 PowerOfTen(int n) {
    __int128 p = 1;
    while (n-- > 0) {
        p *= 10;
    }
    return p;
}

} // namespace

// On false the total's value must be unchanged, although its form may have changed, because Add
// then adds the same text by the slow path.
bool CDecimalSum::AddShort(const char* pszText) {
    if (!m_bSmall) {
        return false;
    }
    const char* p = pszText;
    const bool bNegative = *p == '-';
    if (*p == '-' || *p == '+') {
        ++p;
    }
    __int128 value = 0;
    int nDigits = 0;
    int nScale = -1;
    for (; *p; ++p) {
        // A second point falls through to the digit test and is refused there.
        if (*p == '.' && nScale < 0) {
            nScale = 0;
            continue;
        }
        if (*p < '0' || *p > '9' || ++nDigits > kShortDigits) {
            return false;
        }
        value = value * 10 + (*p - '0');
        if (nScale >= 0 && ++nScale > kShortScale) {
            return false;
        }
    }
    if (nDigits == 0) {
        return false;
    }
    nScale = nScale < 0 ? 0 : nScale;
    // Both to the larger scale; a sum that would leave 38 digits goes to the digit form.
    const __int128 kLimit = PowerOfTen(36);
    if (nScale < m_smallScale) {
        value *= PowerOfTen(m_smallScale - nScale);
    } else if (nScale > m_smallScale) {
        const __int128 factor = PowerOfTen(nScale - m_smallScale);
        // Dividing the limit tests the product before it can overflow. The value isn't added yet,
        // so false sends the text on to the digit form.
        if (m_small > kLimit / factor || m_small < -kLimit / factor) {
            Spill();
            return false;
        }
        m_small *= factor;
        m_smallScale = nScale;
    }
    m_small += bNegative ? -value : value;
    if (m_small > kLimit || m_small < -kLimit) {
        // The value is already in the total here, so the result stays true; false would count it
        // twice.
        Spill();
    }
    return true;
}

void CDecimalSum::Spill() {
    if (!m_bSmall) {
        return;
    }
    m_bSmall = false;
    m_negative = m_small < 0;
    unsigned __int128 magnitude =
        m_negative ? static_cast<unsigned __int128>(-m_small) : static_cast<unsigned __int128>(m_small);
    std::string digits;
    while (magnitude > 0) {
        digits.push_back(static_cast<char>('0' + static_cast<int>(magnitude % 10)));
        magnitude /= 10;
    }
    std::reverse(digits.begin(), digits.end());
    m_digits = digits;
    // Zero leaves no digits and gets scale 0 and no minus sign, the same form AddSigned gives it.
    m_scale = digits.empty() ? 0 : m_smallScale;
    m_negative = m_negative && !digits.empty();
    m_small = 0;
    m_smallScale = 0;
}

void CDecimalSum::Add(const char* pszText) {
    if (pszText && AddShort(pszText)) {
        return;
    }
    bool bOk = false;
    const CMoneyText value = CMoneyText::FromServer(pszText ? pszText : "", &bOk);
    // A text that can't be read adds nothing, and the caller gets no sign of it.
    if (!bOk || value.IsZero()) {
        return;
    }
    // The exact text: an optional '-', the integer digits, an optional point and fraction.
    std::string text = value.Text().GetString();
    const bool bNegative = !text.empty() && text[0] == '-';
    if (bNegative) {
        text.erase(0, 1);
    }
    const size_t point = text.find('.');
    int nScale = 0;
    if (point != std::string::npos) {
        nScale = static_cast<int>(text.size() - point - 1);
        text.erase(point, 1);
    }
    AddSigned(bNegative, text, nScale);
}

void CDecimalSum::Add(const CDecimalSum& other) {
    if (other.IsZero()) {
        return;
    }
    // Spilling a copy leaves the other total in its own form and also lets a total be added to
    // itself.
    CDecimalSum copy = other;
    copy.Spill();
    AddSigned(copy.m_negative, copy.m_digits, copy.m_scale);
}

void CDecimalSum::AddSigned(bool bNegative, std::string digits, int nScale) {
    Spill();
    // Both to the larger scale.
    std::string mine = m_digits;
    if (nScale < m_scale) {
        digits.append(static_cast<size_t>(m_scale - nScale), '0');
        nScale = m_scale;
    } else if (m_scale < nScale) {
        mine.append(static_cast<size_t>(nScale - m_scale), '0');
    }
    StripLeadingZeros(mine);
    StripLeadingZeros(digits);
    if (mine.empty()) {
        m_negative = bNegative;
        m_digits = digits;
    } else if (m_negative == bNegative) {
        m_digits = AddMagnitudes(mine, digits);
    } else if (CompareMagnitudes(mine, digits) >= 0) {
        m_digits = SubtractMagnitudes(mine, digits);
    } else {
        // The larger magnitude gives the sign: 1.50 plus -2.25 compares "150" with "225", leaving
        // "75" at scale 2, so -0.75.
        m_digits = SubtractMagnitudes(digits, mine);
        m_negative = bNegative;
    }
    m_scale = nScale;
    StripLeadingZeros(m_digits);
    if (m_digits.empty()) {
        m_negative = false;
        m_scale = 0;
    }
}

CString CDecimalSum::Fixed(int nPlaces) const {
    if (m_bSmall) {
        CDecimalSum copy = *this;
        copy.Spill();
        return copy.Fixed(nPlaces);
    }
    nPlaces = std::max(nPlaces, 0);
    std::string digits = m_digits.empty() ? "0" : m_digits;
    int nScale = m_digits.empty() ? 0 : m_scale;
    // Round half away from zero to nPlaces (the magnitude rounds, the sign stays).
    if (digits.size() < static_cast<size_t>(nScale) + 1) {
        // Padding ensures that a digit is kept before the cut. For 0.005 at two places, "5"
        // becomes "0005", "000" is kept, and the dropped 5 rounds it to "001", written 0.01.
        digits.insert(0, static_cast<size_t>(nScale) + 1 - digits.size(), '0');
    }
    if (nScale > nPlaces) {
        const size_t keep = digits.size() - static_cast<size_t>(nScale - nPlaces);
        std::string kept = digits.substr(0, keep);
        if (digits[keep] >= '5') {
            // Rounding up may add a digit: 9.99 at one place keeps "99", which becomes "100" and
            // is written 10.0.
            kept = AddMagnitudes(kept, "1");
        }
        digits = kept;
        nScale = nPlaces;
    }
    digits.append(static_cast<size_t>(nPlaces - nScale), '0');
    // At least one digit before the point.
    if (digits.size() <= static_cast<size_t>(nPlaces)) {
        digits.insert(0, static_cast<size_t>(nPlaces) + 1 - digits.size(), '0');
    }
    // The integer digits without leading zeros (at least one), then the places.
    const size_t nIntDigits = digits.size() - static_cast<size_t>(nPlaces);
    size_t nFirst = 0;
    while (nFirst + 1 < nIntDigits && digits[nFirst] == '0') {
        ++nFirst;
    }
    // Tested after rounding, so -0.004 at two places comes out as 0.00 without a minus sign.
    const bool bAllZero = digits.find_first_not_of('0') == std::string::npos;
    std::string out;
    out.reserve(digits.size() + 2);
    if (m_negative && !bAllZero) {
        out += '-';
    }
    out.append(digits, nFirst, nIntDigits - nFirst);
    if (nPlaces > 0) {
        out += '.';
        out.append(digits, nIntDigits, std::string::npos);
    }
    return CString(out.c_str());
}
