#include "orvanta/queries/decimal_sum.h"

#include "orvanta/trading/money_text.h"

#include <algorithm>

namespace {

// Magnitudes as digit strings of the same scale.
int CompareMagnitudes(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

std::string AddMagnitudes(const std::string& a, const std::string& b) {
    std::string out;
    out.reserve(std::max(a.size(), b.size()) + 1);
    int carry = 0;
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
        borrow = d < 0 ? 1 : 0;
        out.push_back(static_cast<char>('0' + (d + 10) % 10));
    }
    std::reverse(out.begin(), out.end());
    return out;
}

void StripLeadingZeros(std::string& digits) {
    size_t n = digits.find_first_not_of('0');
    digits.erase(0, n == std::string::npos ? digits.size() : n);
}

} // namespace

void CDecimalSum::Add(const char* pszText) {
    bool bOk = false;
    const CMoneyText value = CMoneyText::FromServer(pszText ? pszText : "", &bOk);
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
    if (!other.IsZero()) {
        AddSigned(other.m_negative, other.m_digits, other.m_scale);
    }
}

void CDecimalSum::AddSigned(bool bNegative, std::string digits, int nScale) {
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
    nPlaces = std::max(nPlaces, 0);
    std::string digits = m_digits.empty() ? "0" : m_digits;
    int nScale = m_digits.empty() ? 0 : m_scale;
    // Round half away from zero to nPlaces (the magnitude rounds, the sign stays).
    if (digits.size() < static_cast<size_t>(nScale) + 1) {
        digits.insert(0, static_cast<size_t>(nScale) + 1 - digits.size(), '0');
    }
    if (nScale > nPlaces) {
        const size_t keep = digits.size() - static_cast<size_t>(nScale - nPlaces);
        std::string kept = digits.substr(0, keep);
        if (digits[keep] >= '5') {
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
    std::string out = digits.substr(0, digits.size() - static_cast<size_t>(nPlaces));
    if (nPlaces > 0) {
        out += '.';
        out += digits.substr(digits.size() - static_cast<size_t>(nPlaces));
    }
    StripLeadingZeros(out);
    if (out.empty() || out[0] == '.') {
        out.insert(0, "0");
    }
    const bool bAllZero = out.find_first_not_of("0.") == std::string::npos;
    if (m_negative && !bAllZero) {
        out.insert(0, "-");
    }
    return CString(out.c_str());
}
