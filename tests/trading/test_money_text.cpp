// Typed and server amounts as exact decimals: parsing, comparing, the two-place rewrite and the
// capital numerals from the same digits.
#include "trading_fixture.h"

#include "orvanta/trading/money_text.h"

namespace orvtest {
namespace {

// Checks amounts kept as exact decimal digits from input to output. Typed text is parsed strictly,
// with a limit on the decimals, while server text may carry blanks and a sign. The parsed values
// are then compared, rounded to two places and written as capital numerals, and the cases are
// chosen where a binary float would give another answer.
struct TypedCase {
    const char* text;
    // A negative value lifts the limit on decimals.
    int maxDecimals;
    MoneyParseResult result;
    // A refused or empty text expects "0", so no part of it is left in the amount.
    const char* value; // the exact value when parsed
};

class MoneyTextTyped : public ::testing::TestWithParam<TypedCase> {};

TEST_P(MoneyTextTyped, ParsesOrRefusesPlainly) {
    const TypedCase& c = GetParam();
    CMoneyText m;
    EXPECT_EQ(m.ParseTyped(c.text, c.maxDecimals), c.result) << c.text;
    EXPECT_EQ(std::string(m.Text()), c.value) << c.text;
}

// The length limit counts digits that matter. Forty zeros before a 1 parse as 1, and forty digits
// followed by ".000" pass, but the same forty digits with ".1" are too long. A point may lack
// digits on one side, as in "1." or ".5", but not on both. Typed text takes no sign and no blank
// before the digits.
INSTANTIATE_TEST_SUITE_P(
    Table, MoneyTextTyped,
    ::testing::Values(TypedCase{"", 2, MONEY_EMPTY, "0"}, TypedCase{"   ", 2, MONEY_EMPTY, "0"},
                      TypedCase{".", 2, MONEY_MALFORMED, "0"}, TypedCase{"1.", 2, MONEY_OK, "1"},
                      TypedCase{".5", 2, MONEY_OK, "0.5"},
                      TypedCase{"0.0000000001", -1, MONEY_OK, "0.0000000001"},
                      TypedCase{"0.0000000001", 2, MONEY_TOO_MANY_DECIMALS, "0"},
                      TypedCase{"123456789", 2, MONEY_OK, "123456789"},
                      TypedCase{"999999999.99", 2, MONEY_OK, "999999999.99"},
                      TypedCase{"1.234", 2, MONEY_TOO_MANY_DECIMALS, "0"},
                      TypedCase{"1.234", 3, MONEY_OK, "1.234"}, TypedCase{"1e5", 2, MONEY_MALFORMED, "0"},
                      TypedCase{"-5", 2, MONEY_MALFORMED, "0"}, TypedCase{"1.2.3", -1, MONEY_MALFORMED, "0"},
                      TypedCase{" 12", 2, MONEY_MALFORMED, "0"}, TypedCase{"0x10", 2, MONEY_MALFORMED, "0"},
                      TypedCase{"007.50", 2, MONEY_OK, "7.5"},
                      TypedCase{"00000000000000000000000000000000000000001", -1, MONEY_OK, "1"},
                      TypedCase{"1234567890123456789012345678901234567890.1", -1, MONEY_TOO_LONG, "0"},
                      TypedCase{"1234567890123456789012345678901234567890.000", -1, MONEY_OK,
                                "1234567890123456789012345678901234567890"},
                      TypedCase{"\xB0\xA1", 2, MONEY_MALFORMED, "0"}),
    [](const ::testing::TestParamInfo<TypedCase>& info) {
        // The typed text in words: digits and letters kept, the rest named.
        std::string name = "Case" + std::to_string(info.index) + "_";
        // gtest accepts only letters, digits and underscores in these names, so other characters
        // are spelled out: "-5" becomes Case12_minus5_max2. The index keeps names apart when the
        // text is the same or is cut short.
        for (const char* p = info.param.text; *p && name.size() < 48; ++p) {
            const char ch = *p;
            if ((ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z'))
                name += ch;
            else if (ch == '.')
                name += "dot";
            else if (ch == ' ')
                name += "sp";
            else if (ch == '-')
                name += "minus";
            else
                name += "x";
        }
        // The minus of -1 would not be allowed in a test name, so a negative limit is written as a
        // word.
        return name + (info.param.maxDecimals < 0 ? "_anyDecimals"
                                                  : "_max" + std::to_string(info.param.maxDecimals));
    });

TEST(MoneyText, ServerValuesTakeBlanksAndASign) {
    bool ok = false;
    EXPECT_EQ(std::string(CMoneyText::FromServer("  -12.30 ", &ok).Text()), "-12.3");
    EXPECT_TRUE(ok);
    EXPECT_EQ(std::string(CMoneyText::FromServer("+7", &ok).Text()), "7");
    // Zero has no sign: "-0.00" reads as "0" and does not count as negative.
    EXPECT_EQ(std::string(CMoneyText::FromServer("-0.00", &ok).Text()), "0");
    EXPECT_FALSE(CMoneyText::FromServer("-0.00").IsNegative());
    CMoneyText::FromServer("abc", &ok);
    EXPECT_FALSE(ok);
    CMoneyText::FromServer("", &ok);
    EXPECT_FALSE(ok);
    CMoneyText::FromServer(nullptr, &ok);
    EXPECT_FALSE(ok);
    // An overlong text is refused before it is read, whatever it holds.
    CMoneyText m;
    // The value here is just zero, so the refusal comes from the length of the text alone.
    EXPECT_EQ(m.ParseServer(std::string(300, '0').c_str()), MONEY_TOO_LONG);
    EXPECT_EQ(m.ParseServer(("1" + std::string(255, '0')).c_str()), MONEY_TOO_LONG); // 256 digits of value
    // The two-place text of the largest value reads back.
    CMoneyText big = CMoneyText::FromServer("9999999999999999999999999999999999999999");
    // Format2 appends ".00", which makes the text longer than the digits it came from. Those zeros
    // must not count against the limit, or the largest value could not be read back.
    EXPECT_EQ(m.ParseServer(big.Format2()), MONEY_OK);
    EXPECT_TRUE(m == big);
}

struct CompareCase {
    const char* a;
    const char* b;
    int expected;
};

TEST(MoneyText, ComparesExactlyWhereBinaryFloatsWouldNot) {
    const CompareCase cases[] = {
        {"0.1", "0.10", 0},     {"10000.01", "10000.009", 1},
        {"9", "10", -1},        {"0.30000000000000001", "0.3", 1}, // a double reads both as the same number
        {"-1", "0", -1},        {"-2", "-1", -1},
        {"100", "100.0000", 0}, {"99999999999999999999.99", "99999999999999999999.98", 1},
    };
    // Both directions are checked, since the swapped comparison has to give the opposite sign and
    // equal values 0 both ways.
    for (const CompareCase& c : cases) {
        CMoneyText a = CMoneyText::FromServer(c.a);
        CMoneyText b = CMoneyText::FromServer(c.b);
        EXPECT_EQ(a.Compare(b), c.expected) << c.a << " vs " << c.b;
        EXPECT_EQ(b.Compare(a), -c.expected) << c.b << " vs " << c.a;
    }
    // Bounds: both ends belong to the range; the smallest typed amount is not below 1e-9.
    CMoneyText low = CMoneyText::FromServer("0.000000001");
    EXPECT_TRUE(CMoneyText::FromTyped("0.000000001").Within(low, CMoneyText::FromServer("100")));
    EXPECT_TRUE(CMoneyText::FromTyped("0.0000000001") < low);
    EXPECT_TRUE(CMoneyText::FromTyped("100").Within(low, CMoneyText::FromServer("100")));
    EXPECT_FALSE(CMoneyText::FromTyped("100.01").Within(low, CMoneyText::FromServer("100")));
}

TEST(MoneyText, TwoPlaceRewriteRoundsHalfAwayFromZero) {
    // Rounding looks at the decimal digits, so 2.675 gives 2.68, and a carry may lengthen the
    // integer part: 9.995 becomes 10.00. A negative amount that rounds to nothing loses its minus,
    // as -0.001 does.
    const std::pair<const char*, const char*> cases[] = {
        {"1.125", "1.13"},   {"1.124999", "1.12"}, {"2.675", "2.68"}, // "%.2f" of the double 2.675 gives 2.67
        {"0.005", "0.01"},   {"0.004", "0.00"},    {"9.995", "10.00"}, {"999.999", "1000.00"},
        {"-1.125", "-1.13"}, {"-0.001", "0.00"},   {"12", "12.00"},    {"1.", "1.00"},
        {"0", "0.00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(std::string(CMoneyText::FromServer(c.first).Format2()), c.second) << c.first;
    // The integer part is cut off and not rounded: 0.6789 gives 0, not 1.
    EXPECT_EQ(std::string(CMoneyText::FromServer("12345.6789").IntegerText()), "12345");
    EXPECT_EQ(std::string(CMoneyText::FromServer("0.6789").IntegerText()), "0");
}

class MoneyWords : public TradingFixture {};

TEST_F(MoneyWords, NumeralsMatchTheDigitsSent) {
    // The words follow the same half-away rounding as the two-place text the order carries.
    EXPECT_EQ(Utf8(CMoneyText::FromTyped("1.125").AmountWords(TRUE)), u8"壹元壹角叁分");
    EXPECT_EQ(Utf8(CMoneyText::FromTyped("2.675").AmountWords(TRUE)), u8"贰元陆角捌分");
    EXPECT_EQ(Utf8(CMoneyText::FromTyped("10000").AmountWords(TRUE)), u8"壹万元整");
    // Shares are read as a number with a point, 点零伍, and not in 角 and 分 as money is.
    EXPECT_EQ(Utf8(CMoneyText::FromTyped("100.05").SharesWords(TRUE)), u8"壹佰点零伍");
    EXPECT_EQ(Utf8(CMoneyText::FromTyped("999999999999.99").AmountWords(TRUE)).empty(), false);
    // Disabled, or too large for the numerals: no words rather than wrong ones.
    EXPECT_EQ(CMoneyText::FromTyped("1.125").AmountWords(FALSE), CString());
    EXPECT_EQ(CMoneyText::FromTyped("1000000000000").AmountWords(TRUE), CString());
    // The limit applies after rounding: this amount is below 1000000000000 as typed, but its
    // two-place text reaches it, so it gets no words.
    EXPECT_EQ(CMoneyText::FromTyped("999999999999.995").AmountWords(TRUE), CString());
    EXPECT_EQ(CMoneyText::FromServer("-3").AmountWords(TRUE), CString());
}

} // namespace
} // namespace orvtest
