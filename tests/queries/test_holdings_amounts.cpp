// The amounts of the holdings screen's cash lines: exact sums, half away from zero at any number
// of places, malformed amounts as 0, sums past the 128-bit short form; and the two-stage templates
// filled with them, where a template that does not match its amounts gives an empty line.
#include "orvanta/queries/decimal_sum.h"
#include "orvanta/queries/holdings_cash_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Checks decimal arithmetic done on text and the template filling that formats such amounts. The
// first table adds strings to a CDecimalSum and compares what Fixed returns; the second hands a
// template, a field width and amounts to FillAmountTemplate and compares both its result and its
// output. Comparing strings makes every digit, padding blank and sign count. Each row builds its
// own objects, so the rows do not depend on each other.
struct SumCase {
    const char* name;
    std::vector<std::string> amounts;
    int places;
    const char* fixed;
};

class DecimalSum : public ::testing::TestWithParam<SumCase> {};

TEST_P(DecimalSum, SumsAndRoundsExactly) {
    CDecimalSum sum;
    for (const std::string& a : GetParam().amounts) {
        sum.Add(a.c_str());
    }
    // Fixed gives exactly the places asked for: 12.5 at 3 is 12.500, and 2.5 at 0 is 3 without a
    // point.
    EXPECT_EQ(std::string(sum.Fixed(GetParam().places).GetString()), GetParam().fixed);
}

// 9.9995 at three places carries through every nine to 10.000, and -0.0001 rounds to zero and
// drops its minus sign. In the long sum of nines the final 0.000000000001 must survive, which a
// double with its 15 to 17 digits could not hold.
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

// The template is formatted twice. With width 6, A%%-%d.2lf first becomes A%-6.2lf, and 1.005 then
// gives A1.01 and two blanks. A double would print 1.00, because the nearest binary value lies
// just under 1.005.
struct TemplateCase {
    const char* name;
    const char* tmpl;
    int width;
    std::vector<std::string> amounts;
    bool filled;
    const char* out;
};

class AmountTemplate : public ::testing::TestWithParam<TemplateCase> {};

TEST_P(AmountTemplate, FillsOnlyTheNumberFieldsItsAmountsMatch) {
    const TemplateCase& c = GetParam();
    std::vector<CString> amounts;
    for (const std::string& a : c.amounts) {
        amounts.push_back(CString(a.c_str()));
    }
    // Filled beforehand so that a refused template is seen to empty the output, not merely leave
    // it untouched.
    CString out = "left over";
    EXPECT_EQ(FillAmountTemplate(CString(c.tmpl), c.width, amounts, out) != FALSE, c.filled);
    EXPECT_EQ(std::string(out.GetString()), c.out);
}

// The width is a minimum: 12345.50 is printed in full at width 2. Fields and amounts must agree in
// number, so one amount too few and one too many are both refused, as are a conversion other than
// the number field and a field broken off before its final letter.
INSTANTIATE_TEST_SUITE_P(
    Templates, AmountTemplate,
    ::testing::Values(
        TemplateCase{"TwoAndThreePlaces", "A%%-%d.2lfB%%-%d.3lf", 6, {"1.005", "2"}, true, "A1.01  B2.000 "},
        TemplateCase{"WiderValueIsNotCut", "%%-%d.2lf|", 2, {"12345.5"}, true, "12345.50|"},
        TemplateCase{"PercentLiteral", "100%% 满", 8, {}, true, "100% 满"},
        TemplateCase{"NotANumberIsZero", "%%-%d.2lf", 4, {"nan"}, true, "0.00"},
        TemplateCase{"OtherConversion", "%s%%-%d.2lf", 8, {"1"}, false, ""},
        TemplateCase{"BareWidth", "%d", 8, {}, false, ""},
        TemplateCase{"TooFewAmounts", "%%-%d.2lf%%-%d.2lf", 8, {"1"}, false, ""},
        TemplateCase{"TooManyAmounts", "%%-%d.2lf", 8, {"1", "2"}, false, ""},
        TemplateCase{"CutField", "%%-%d.2l", 8, {"1"}, false, ""},
        TemplateCase{"TrailingPercent", "5%", 8, {}, false, ""}),
    [](const ::testing::TestParamInfo<TemplateCase>& info) { return std::string(info.param.name); });

} // namespace
