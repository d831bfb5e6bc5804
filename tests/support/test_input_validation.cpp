// The typing rules of the screens' edit fields.
#include "orvanta/support/input_validation.h"

#include <gtest/gtest.h>

namespace {

// A table pairs each text with an input kind, a limit of decimals and the expected verdict, and
// one loop runs it through IsValidInput. A second test puts Chinese characters through the kinds 1
// to 10, which have a rule, and through 0 and 11, which accept anything.
struct Case {
    int kind;
    int decimals;
    const char* text;
    BOOL valid;
};

TEST(IsValidInput, RulesOfEveryKind) {
    // Unfinished input passes, as the user may still be typing: "12." is valid with two decimals
    // but not with none, and "1.." is a valid start of an address. A limit of -1 allows any number
    // of decimals. For ten-thousands the second character decides: after "5." even "x" passes,
    // while "55." fails.
    const Case cases[] = {
        // digits
        {INPUT_DIGITS, 0, "0123456789", 1},
        {INPUT_DIGITS, 0, "12a", 0},
        {INPUT_DIGITS, 0, "1.5", 0},
        {INPUT_DIGITS, 0, "-1", 0},
        {INPUT_NUMBER, 0, "42", 1},
        {INPUT_NUMBER, 0, "4 2", 0},
        // letters and both
        {INPUT_LETTERS, 0, "AbcZz", 1},
        {INPUT_LETTERS, 0, "ab1", 0},
        {INPUT_ALNUM, -1, "Ab12", 1},
        {INPUT_ALNUM, 0, "Ab_1", 0},
        // decimal amounts
        {INPUT_DECIMAL, 2, "12.34", 1},
        {INPUT_DECIMAL, 2, "12.345", 0},
        {INPUT_DECIMAL, 2, "1.2.3", 0},
        {INPUT_DECIMAL, 2, ".5", 1},
        {INPUT_DECIMAL, 2, "12.", 1},
        {INPUT_DECIMAL, -1, "0.123456", 1},
        {INPUT_DECIMAL, 0, "12", 1},
        {INPUT_DECIMAL, 0, "12.", 0},
        {INPUT_DECIMAL, 1, "1.23", 0},
        {INPUT_DECIMAL, 2, "1e5", 0},
        {INPUT_DECIMAL, 2, "-1", 0},
        // e-mail, address, stars
        {INPUT_EMAIL, 0, "a.b@c.cn", 1},
        {INPUT_EMAIL, 0, "a b@c", 0},
        {INPUT_IPADDR, 0, "192.168.0.1", 1},
        {INPUT_IPADDR, 0, "1.2.3.4.5", 0},
        {INPUT_IPADDR, 0, "1..", 1},
        {INPUT_IPADDR, 0, "1:2", 0},
        {INPUT_STARS, 0, "***", 1},
        {INPUT_STARS, 0, "**a", 0},
        // signed numbers
        {INPUT_SIGNED, 0, "-12.5", 1},
        {INPUT_SIGNED, 0, "12-5", 1},
        {INPUT_SIGNED, 0, "--1", 0},
        {INPUT_SIGNED, 0, "1.2.3", 0},
        {INPUT_SIGNED, 0, "+1", 0},
        // ten-thousands
        {INPUT_TENTHOUSANDS, 0, "5", 1},
        {INPUT_TENTHOUSANDS, 0, "05", 0},
        {INPUT_TENTHOUSANDS, 0, "5.", 1},
        {INPUT_TENTHOUSANDS, 0, "5.x", 1},
        {INPUT_TENTHOUSANDS, 0, "5..", 1},
        {INPUT_TENTHOUSANDS, 0, "55.", 0},
        {INPUT_TENTHOUSANDS, 0, "123", 1},
        {INPUT_TENTHOUSANDS, 0, ".5", 0},
        {INPUT_TENTHOUSANDS, 0, "5a", 0},
        // kinds without a rule, and the empty text
        {0, 0, "anything!", 1},
        {11, 0, "x", 1},
        {-1, 0, "x", 1},
        {INPUT_DIGITS, 0, "", 1},
        {INPUT_STARS, 0, "", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsValidInput(c.text, c.kind, c.decimals), c.valid)
            << "kind " << c.kind << " decimals " << c.decimals << " text [" << c.text << "]";
    }
}

TEST(IsValidInput, ChineseCharactersFailEveryKindWithARule) {
    const CString chinese = "基金";
    // The limit -1 rules out the number of decimals as a cause of refusal.
    for (int kind = 1; kind <= 10; ++kind) {
        EXPECT_EQ(IsValidInput(chinese, kind, -1), FALSE) << kind;
        // The leading 1 is valid for the digit kinds, so there the check must look past the first
        // character.
        EXPECT_EQ(IsValidInput(CString("1") + chinese, kind, -1), FALSE) << kind;
    }
    EXPECT_EQ(IsValidInput(chinese, 0, 0), TRUE);
    EXPECT_EQ(IsValidInput(chinese, 11, 0), TRUE);
}

} // namespace
