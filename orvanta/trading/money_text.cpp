// Exact decimal amounts and share counts.
#include "orvanta/trading/money_text.h"

#include "orvanta/support/chinese_numerals.h"

#include <cstdlib>

// Holds amounts as a sign and two digit strings and parses, compares, rounds and prints them digit
// by digit; a double appears only on the way to the numeral words. Typed and server texts share
// Parse, which ends in Normalise, and the other methods rely on that form: no outer zeros and no
// negative zero. Rounded normalises its result again, and Format2 and the words build on it. A
// failed parse leaves zero, so only the result code or pOk tells it from a typed 0.
MoneyParseResult CMoneyText::Parse(const char* pszText, int nMaxDecimals, bool bServer) {
    *this = CMoneyText();
    if (!pszText)
        return MONEY_EMPTY;
    const char* p = pszText;
    const char* end = p;
    while (*end)
        ++end;
    if (bServer) {
        while (*p == ' ' || *p == '\t')
            ++p;
        while (end > p && (end[-1] == ' ' || end[-1] == '\t'))
            --end;
    } else {
        // A typed text of blanks only counts as nothing typed; blanks around digits are malformed.
        const char* q = p;
        while (*q == ' ')
            ++q;
        if (!*q)
            return MONEY_EMPTY;
    }
    if (p == end)
        return MONEY_EMPTY;
    bool negative = false;
    // One sign at most, and only from the server: a typed "-5" is malformed, and so is a server's
    // "+ 5" because of the inner blank.
    if (bServer && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    std::string integer;
    std::string fraction;
    bool point = false;
    size_t digits = 0;
    // Measured after the server's outer blanks and sign are taken off.
    if (end - p > MONEY_MAX_TEXT)
        return MONEY_TOO_LONG;
    for (; p < end; ++p) {
        char c = *p;
        if (c >= '0' && c <= '9') {
            ++digits;
            (point ? fraction : integer) += c;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            return MONEY_MALFORMED;
        }
    }
    if (digits == 0)
        return MONEY_MALFORMED;
    // Counts the digits as written, so "1.500" is refused at two decimals although its value is
    // 1.5.
    if (nMaxDecimals >= 0 && fraction.size() > static_cast<size_t>(nMaxDecimals))
        return MONEY_TOO_MANY_DECIMALS;
    // Leading zeros of the integer and trailing zeros of the fraction carry no digit of the value.
    size_t lead = integer.find_first_not_of('0');
    size_t trail = fraction.find_last_not_of('0');
    // For "00120.500" the integer counts 5 - 2 = 3 digits and the fraction 1, together 4. Zeros
    // between the point and a later digit do count: "0.001" has 3.
    size_t significant = (lead == std::string::npos ? 0 : integer.size() - lead) +
                         (trail == std::string::npos ? 0 : trail + 1);
    if (significant > MONEY_MAX_DIGITS)
        return MONEY_TOO_LONG;
    // The members are set only after the last check, so a failure above leaves the zero set at the
    // start.
    m_negative = negative;
    m_int = integer;
    m_frac = fraction;
    Normalise();
    return MONEY_OK;
}

// Zero becomes two empty strings, which is what IsZero tests. It also loses its sign, so "-0.00"
// equals "0".
void CMoneyText::Normalise() {
    size_t lead = m_int.find_first_not_of('0');
    m_int = lead == std::string::npos ? std::string() : m_int.substr(lead);
    size_t trail = m_frac.find_last_not_of('0');
    m_frac = trail == std::string::npos ? std::string() : m_frac.substr(0, trail + 1);
    if (IsZero())
        m_negative = false;
}

MoneyParseResult CMoneyText::ParseTyped(const char* pszText, int nMaxDecimals) {
    return Parse(pszText, nMaxDecimals, false);
}

MoneyParseResult CMoneyText::ParseServer(const char* pszText) {
    return Parse(pszText, -1, true);
}

CMoneyText CMoneyText::FromTyped(const char* pszText, int nMaxDecimals, bool* pOk) {
    CMoneyText value;
    bool ok = value.ParseTyped(pszText, nMaxDecimals) == MONEY_OK;
    if (pOk)
        *pOk = ok;
    return value;
}

CMoneyText CMoneyText::FromServer(const char* pszText, bool* pOk) {
    CMoneyText value;
    bool ok = value.ParseServer(pszText) == MONEY_OK;
    if (pOk)
        *pOk = ok;
    return value;
}

namespace {

// Compares two non-negative values given as normalised digit strings.
int CompareMagnitude(const std::string& ai, const std::string& af, const std::string& bi,
                     const std::string& bf) {
    // Without leading zeros the longer integer is the greater, 100 against 99; at equal length,
    // text order is number order.
    if (ai.size() != bi.size())
        return ai.size() < bi.size() ? -1 : 1;
    int c = ai.compare(bi);
    if (c != 0)
        return c < 0 ? -1 : 1;
    // Digits missing from the shorter fraction count as 0, so 0.5 is compared with 0.45 as 0.50.
    size_t n = af.size() > bf.size() ? af.size() : bf.size();
    for (size_t k = 0; k < n; ++k) {
        char x = k < af.size() ? af[k] : '0';
        char y = k < bf.size() ? bf[k] : '0';
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

} // namespace

int CMoneyText::Compare(const CMoneyText& other) const {
    // Zero is never negative, so differing signs settle the order.
    if (m_negative != other.m_negative)
        return m_negative ? -1 : 1;
    int c = CompareMagnitude(m_int, m_frac, other.m_int, other.m_frac);
    // Of two negative values the one with the greater magnitude is the smaller: -5 is below -3.
    return m_negative ? -c : c;
}

CMoneyText CMoneyText::Rounded(int nDecimals) const {
    if (nDecimals < 0)
        nDecimals = 0;
    CMoneyText r = *this;
    if (m_frac.size() <= static_cast<size_t>(nDecimals))
        return r;
    // Only the first dropped digit decides, and the sign plays no part, which rounds halves away
    // from zero.
    bool up = m_frac[static_cast<size_t>(nDecimals)] >= '5';
    // Integer and kept fraction digits as one digit string, incremented as a whole.
    std::string digits = m_int + m_frac.substr(0, static_cast<size_t>(nDecimals));
    // Here up serves as the carry. 9.996 to two places gives "999", which turns into "000" with
    // the carry left over, so a 1 goes in front: "1000", split below into "10" and "00". For 0.6
    // to no places the string is empty and becomes "1".
    if (up) {
        size_t k = digits.size();
        while (k > 0) {
            --k;
            if (digits[k] == '9') {
                digits[k] = '0';
            } else {
                ++digits[k];
                up = false;
                break;
            }
        }
        if (up)
            digits.insert(digits.begin(), '1');
    }
    size_t intLen = digits.size() - static_cast<size_t>(nDecimals);
    r.m_int = digits.substr(0, intLen);
    r.m_frac = digits.substr(intLen);
    r.Normalise();
    return r;
}

// Rounding comes first, so -0.004 turns into zero and prints "0.00" without a sign. Normalised
// fractions have lost their trailing zeros, and the resize puts them back: 5.10 is held as "1" and
// written as "10".
CString CMoneyText::Format2() const {
    CMoneyText r = Rounded(2);
    std::string s = r.m_negative ? "-" : "";
    s += r.m_int.empty() ? "0" : r.m_int;
    s += '.';
    std::string frac = r.m_frac;
    frac.resize(2, '0');
    s += frac;
    return CString(s.c_str());
}

CString CMoneyText::Text() const {
    std::string s = m_negative ? "-" : "";
    s += m_int.empty() ? "0" : m_int;
    if (!m_frac.empty()) {
        s += '.';
        s += m_frac;
    }
    return CString(s.c_str());
}

// The sign is dropped along with the fraction: -12.7 gives "12".
CString CMoneyText::IntegerText() const {
    return CString(m_int.empty() ? "0" : m_int.c_str());
}

namespace {

// The numeral helpers take a double: a value of at most twelve integer places and two decimals
// comes back exact through their own "%.2f", so the words are those of the two-place text.
bool NumeralValue(const CMoneyText& value, double& out) {
    if (value.IsNegative())
        return false;
    // The length is taken after rounding, so 999999999999.995 becomes 1000000000000.00, 16
    // characters, and is refused.
    CString text = value.Format2();
    if (text.GetLength() > 15) // twelve integer places, the point and two decimals
        return false;
    out = std::strtod(text, nullptr);
    return true;
}

} // namespace

CString CMoneyText::AmountWords(BOOL bEnabled) const {
    double v = 0;
    if (!bEnabled || !NumeralValue(*this, v))
        return CString();
    return AmountToChinese(v, TRUE);
}

CString CMoneyText::SharesWords(BOOL bEnabled) const {
    double v = 0;
    if (!bEnabled || !NumeralValue(*this, v))
        return CString();
    return SharesToChinese(v, TRUE);
}
