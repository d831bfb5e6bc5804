// Amounts and share counts in Chinese capital numerals, read from the string table in use.
#include "fixture/text.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/support/chinese_numerals.h"
#include "orvanta/support/string_table.h"
#include "win/codepage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// These tests turn doubles into capital numerals through the amount and the share converter, and
// compare both texts for the same value. The numerals are read from the string table in use, so
// the fixture makes its own table the current one before each test and clears it afterwards. Tests
// that need other numerals switch the resource module in their body, after that setup, and the
// next conversion must already follow the switch.
class ChineseNumeralsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetCurrentStringTable(&table, GetModuleResourceInstance(), "noname", STRING_TABLE_CAPACITY);
    }
    // Runs while the member table still exists, so the current-table pointer is cleared before the
    // table is destroyed.
    void TearDown() override { SetCurrentStringTable(nullptr, nullptr, "noname", STRING_TABLE_CAPACITY); }
    CStringTable table;
};

struct NumeralCase {
    double value;
    const char* amount; // AmountToChinese
    const char* shares; // SharesToChinese
};

TEST_F(ChineseNumeralsTest, AmountsAndShareCountsInCapitalNumerals) {
    // A whole part of zero writes no digit, so 0.5 is 元伍角 and 点伍. A run of zeros inside the number
    // shrinks to one 零, and a group of four zeros loses its 万: 100000001 is 壹亿零壹. 整 appears just
    // where no hundredths remain.
    const NumeralCase cases[] = {
        {0, u8"元整", u8"整"},
        {0.05, u8"元零伍分", u8"点零伍"},
        {0.5, u8"元伍角", u8"点伍"},
        {1.05, u8"壹元零伍分", u8"壹点零伍"},
        {10, u8"壹拾元整", u8"壹拾整"},
        {10.5, u8"壹拾元伍角", u8"壹拾点伍"},
        {100.05, u8"壹佰元零伍分", u8"壹佰点零伍"},
        {100.5, u8"壹佰元伍角", u8"壹佰点伍"},
        {101, u8"壹佰零壹元整", u8"壹佰零壹整"},
        {1000, u8"壹仟元整", u8"壹仟整"},
        {1234.5, u8"壹仟贰佰叁拾肆元伍角", u8"壹仟贰佰叁拾肆点伍"},
        {10001, u8"壹万零壹元整", u8"壹万零壹整"},
        {12345.67, u8"壹万贰仟叁佰肆拾伍元陆角柒分", u8"壹万贰仟叁佰肆拾伍点陆柒"},
        {20000, u8"贰万元整", u8"贰万整"},
        {100000, u8"壹拾万元整", u8"壹拾万整"},
        {1000000.01, u8"壹佰万元零壹分", u8"壹佰万点零壹"},
        {1010000, u8"壹佰零壹万元整", u8"壹佰零壹万整"},
        {100000000, u8"壹亿元整", u8"壹亿整"},
        {100000001, u8"壹亿零壹元整", u8"壹亿零壹整"},
        {110000000, u8"壹亿壹仟万元整", u8"壹亿壹仟万整"},
        {100010000, u8"壹亿零壹万元整", u8"壹亿零壹万整"},
        {999999999999.99, u8"玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖元玖角玖分",
         u8"玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖点玖玖"},
        {0.004, u8"元整", u8"整"},  // rounded to hundredths
        {-0.001, u8"元整", u8"整"}, // rounds to zero
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Utf8(AmountToChinese(c.value, TRUE)), c.amount) << "amount " << c.value;
        EXPECT_EQ(Utf8(SharesToChinese(c.value, TRUE)), c.shares) << "shares " << c.value;
    }
}

// Values outside 0 .. 999 999 999 999.99 have no capital-numeral text: the result is empty.
TEST_F(ChineseNumeralsTest, OutOfRangeValuesAndDisabledGiveTheEmptyText) {
    // The range is judged after rounding to hundredths: -0.01 is refused here, while -0.001 in the
    // table above rounds to zero and gives 元整.
    const double values[] = {
        -0.01,
        -1,
        -12345.67,
        1e12,
        999999999999.996, // rounds to 10^12
        1234567890123456.0,
        1e300,
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
    };
    for (double v : values) {
        EXPECT_TRUE(AmountToChinese(v, TRUE).IsEmpty()) << v;
        EXPECT_TRUE(SharesToChinese(v, TRUE).IsEmpty()) << v;
    }
    // Both values have a text in the table above, so the empty result comes from the FALSE flag
    // alone.
    EXPECT_TRUE(AmountToChinese(1234.5, FALSE).IsEmpty());
    EXPECT_TRUE(SharesToChinese(20000, FALSE).IsEmpty());
}

TEST_F(ChineseNumeralsTest, NumeralsComeFromTheResourceModuleInUse) {
    SwitchResourceModule(nullptr, GetBig5ResourceInstance());
    EXPECT_EQ(std::string(AmountToChinese(10001, TRUE).GetString()), Encoded(u8"壹萬零壹元整", 950));
    EXPECT_EQ(std::string(AmountToChinese(3.3, TRUE).GetString()), Encoded(u8"參元參角", 950));
    // The decimal point follows the numerals into Big5, so that the whole text is in one code page.
    EXPECT_EQ(std::string(SharesToChinese(100.5, TRUE).GetString()), Encoded(u8"壹佰點伍", 950));
    // Repeats two of the values after switching back, so numerals kept from the Big5 module would
    // show.
    SwitchResourceModule(nullptr, nullptr);
    EXPECT_EQ(Utf8(AmountToChinese(10001, TRUE)), u8"壹万零壹元整");
    EXPECT_EQ(Utf8(SharesToChinese(100.5, TRUE)), u8"壹佰点伍");
}

TEST_F(ChineseNumeralsTest, ShortOrMissingTablesNeverReadBeyondTheirText) {
    HINSTANCE h = RegisterResourceModule("test_short_numerals", 936);
    // Units only up to 拾, digits only up to 贰, no marks at all.
    static const STRINGRESOURCE entries[] = {{10394, "元拾"}, {10395, "零壹贰"}};
    AddResourceStrings(h, entries, 2, 936);
    SwitchResourceModule(nullptr, h);
    // The tens give 壹拾 and the ones 贰元; the .5 vanishes because neither 伍 nor 角 is in the table.
    EXPECT_EQ(Utf8(AmountToChinese(12.5, TRUE)), u8"壹拾贰元");
    EXPECT_EQ(Utf8(AmountToChinese(98765.43, TRUE)), u8"拾元"); // only 拾 and 元 exist
    EXPECT_EQ(Utf8(SharesToChinese(21, TRUE)), u8"贰拾壹");
    HINSTANCE empty = RegisterResourceModule("test_no_numerals", 936);
    SwitchResourceModule(nullptr, empty);
    EXPECT_TRUE(AmountToChinese(12345.67, TRUE).IsEmpty());
    // With no entries at all, 点 is what remains of 12.34: the point does not depend on the numeral
    // strings, and nothing is borrowed from the module used before.
    EXPECT_EQ(Utf8(SharesToChinese(12.34, TRUE)), u8"点");
}

} // namespace
