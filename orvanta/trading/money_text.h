// Amounts and share counts as the investor types them and as the server sends them, held as exact
// decimals: digits before and after the point, never a binary floating-point number. The screens
// parse, compare, round and write them through this one type, so that the digits an order sends,
// the ones a check compares and the capital numerals a confirmation shows are the same number.
#pragma once

#include "mfc/cstring.h"

#include <string>

// What parsing a text gave.
enum MoneyParseResult {
    MONEY_OK = 0,
    MONEY_EMPTY,             // nothing typed (blanks only)
    MONEY_MALFORMED,         // a character other than the digits and one point, or no digit at all
    MONEY_TOO_MANY_DECIMALS, // more digits after the point than the screen allows
    MONEY_TOO_LONG, // more than MONEY_MAX_DIGITS digits of value, or a text of more than MONEY_MAX_TEXT bytes
};

// The most digits of value (before and after the point together, without leading zeros of the
// integer and trailing zeros of the fraction) a money text may hold, and the longest text read.
#define MONEY_MAX_DIGITS 40
#define MONEY_MAX_TEXT 256

class CMoneyText {
public:
    // Zero.
    CMoneyText() = default;

    // A typed amount: digits and at most one point, nothing else (no sign, no blanks inside, no
    // exponent). nMaxDecimals >= 0 limits the digits after the point; -1 allows any number.
    // "1." is 1 and ".5" is 0.5; "." has no digit and is malformed. On failure the value is zero.
    MoneyParseResult ParseTyped(const char* pszText, int nMaxDecimals = -1);
    // A value from the server or a profile: leading and trailing blanks are skipped and a leading
    // '+' or '-' is taken; otherwise as ParseTyped with any number of decimals.
    MoneyParseResult ParseServer(const char* pszText);

    // Convenience: the parsed value, or zero with *pOk = false.
    static CMoneyText FromTyped(const char* pszText, int nMaxDecimals = -1, bool* pOk = nullptr);
    static CMoneyText FromServer(const char* pszText, bool* pOk = nullptr);

    bool IsZero() const { return m_int.empty() && m_frac.empty(); }
    bool IsNegative() const { return m_negative; }
    // -1, 0 or 1 as this value is less than, equal to or greater than the other.
    int Compare(const CMoneyText& other) const;
    bool operator<(const CMoneyText& o) const { return Compare(o) < 0; }
    bool operator<=(const CMoneyText& o) const { return Compare(o) <= 0; }
    bool operator>(const CMoneyText& o) const { return Compare(o) > 0; }
    bool operator>=(const CMoneyText& o) const { return Compare(o) >= 0; }
    bool operator==(const CMoneyText& o) const { return Compare(o) == 0; }
    // True when the value lies within [low, high], both ends included.
    bool Within(const CMoneyText& low, const CMoneyText& high) const { return *this >= low && *this <= high; }

    // The value rounded to nDecimals places, a half rounded away from zero ("1.125" to 2 places is
    // 1.13, "-1.125" is -1.13).
    CMoneyText Rounded(int nDecimals) const;
    // The value rounded to two places and written as "%.2f" writes a number: "1.13", "0.00", "-5.10".
    CString Format2() const;
    // The value as its exact decimal text: "12.5", "0", "-0.001" (no trailing zeros after the point).
    CString Text() const;
    // The integer part's digits ("0" for a value below one); the fraction is dropped.
    CString IntegerText() const;

    // The value in capital numerals from the same two-place rounding Format2 writes, so the words
    // match the digits sent: amounts with 元/角/分/整, share counts with 点. "" when bEnabled is 0,
    // for a negative value or one of more than twelve integer places.
    CString AmountWords(BOOL bEnabled) const;
    CString SharesWords(BOOL bEnabled) const;

private:
    MoneyParseResult Parse(const char* pszText, int nMaxDecimals, bool bServer);
    void Normalise();

    bool m_negative = false;
    std::string m_int;  // integer digits without leading zeros ("" for zero)
    std::string m_frac; // fraction digits without trailing zeros
};
