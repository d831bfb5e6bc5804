// The exact sums of the holdings screen's cash lines: half away from zero at any number of
// places, malformed amounts as 0, and sums past the 128-bit short form.
#include "orvanta/queries/decimal_sum.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The amounts are added in the order given; fixed is the exact text expected for the sum with that
// many places.
struct SumCase {
    const char* name;
    std::vector<std::string> amounts;
    int places;
    const char* fixed;
};

class DecimalSum : public ::testing::TestWithParam<SumCase> {};

// Rounding belongs to Fixed(), after the last Add(). In MixedScales 234.0004 and -0.0004 must
// cancel exactly before the sum is cut to 1234.250.
TEST_P(DecimalSum, SumsAndRoundsExactly) {
    CDecimalSum sum;
    for (const std::string& a : GetParam().amounts) {
        sum.Add(a.c_str());
    }
    // Wrapping the result in std::string compares the characters, not the pointers, and copies
    // them while the temporary still exists.
    EXPECT_EQ(std::string(sum.Fixed(GetParam().places).GetString()), GetParam().fixed);
}

// NotNumbers puts eight malformed amounts into one sum, so a single one that counted would spoil
// the 0.000. NegativeZeroIsZero expects no minus sign once the digits have rounded away.
// PastThe128BitForm adds ten amounts of 24 nines and one unit at the twelfth place; the result has
// 37 digits, and losing the last one would show.
INSTANTIATE_TEST_SUITE_P(
    Amounts, DecimalSum,
    ::testing::Values(
        SumCase{"HalfUpAtTwo", {"800.255"}, 2, "800.26"}, SumCase{"HalfAwayNegative", {"-1.125"}, 2, "-1.13"},
        SumCase{"BelowHalf", {"0.0049"}, 2, "0.00"}, SumCase{"SmallAtThree", {"0.0005"}, 3, "0.001"},
        SumCase{"CarryIntoIntegers", {"9.9995"}, 3, "10.000"}, SumCase{"PadsPlaces", {"12.5"}, 3, "12.500"},
        SumCase{"Cancels", {"12.5", "-12.50"}, 3, "0.000"},
        SumCase{"NegativeZeroIsZero", {"-0.0001"}, 3, "0.000"},
        SumCase{"MixedScales", {"1000.25", "234.0004", "-0.0004"}, 3, "1234.250"},
        SumCase{"SignAndBlanks", {"+3", " 2.5 "}, 2, "5.50"},
        SumCase{"NotNumbers", {"inf", "nan", "1e309", "abc", ".", "", "1.2.3", "--1"}, 3, "0.000"},
        SumCase{"NoPlaces", {"2.5"}, 0, "3"},
        SumCase{"LongerThanTheShortForm",
                {"1234567890123456789012345678.5"},
                1,
                "1234567890123456789012345678.5"},
        SumCase{"PastThe128BitForm",
                {"999999999999999999999999", "999999999999999999999999", "999999999999999999999999",
                 "999999999999999999999999", "999999999999999999999999", "999999999999999999999999",
                 "999999999999999999999999", "999999999999999999999999", "999999999999999999999999",
                 "999999999999999999999999", "0.000000000001"},
                12,
                "9999999999999999999999990.000000000001"},
        SumCase{"TooManyDigitsIsNoNumber", {std::string(63, '9')}, 3, "0.000"}),
    [](const ::testing::TestParamInfo<SumCase>& info) { return std::string(info.param.name); });

} // namespace
