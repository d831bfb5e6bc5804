// Simplified Chinese in GBK <-> traditional Chinese in Big5, in place and between buffers.
#include "orvanta/support/chinese_convert.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Literals here are GBK bytes; Big5 texts are spelt out.
const std::string kBig5Traditional = "\xC2\xB2\xC5\xE9\xA4\xA4\xA4\xE5"; // 簡體中文 in Big5
const char kGbkSimplified[] = "简体中文";

std::string ToBig5(const std::string& gbk) {
    std::vector<char> out(gbk.size() * 2 + 8);
    const int n = GbkToBig5(gbk.c_str(), -1, out.data(), static_cast<int>(out.size()));
    return n < 0 ? std::string("<failed>") : std::string(out.data(), n);
}

std::string ToGbk(const std::string& big5) {
    std::vector<char> out(big5.size() * 2 + 8);
    const int n = Big5ToGbk(big5.c_str(), -1, out.data(), static_cast<int>(out.size()));
    return n < 0 ? std::string("<failed>") : std::string(out.data(), n);
}

TEST(ChineseConvert, SimplifiedGbkBecomesTraditionalBig5AndBack) {
    EXPECT_EQ(ToBig5(kGbkSimplified), kBig5Traditional);
    EXPECT_EQ(ToGbk(kBig5Traditional), kGbkSimplified);
    struct Case {
        const char* gbk;
    };
    const Case roundTrips[] = {{"基金申购"}, {"风险测评问卷"}, {"ABC 123,."}, {"您的风险等级为：积极型"}};
    for (const auto& c : roundTrips) {
        const std::string big5 = ToBig5(c.gbk);
        EXPECT_NE(big5, "<failed>") << c.gbk;
        EXPECT_EQ(ToGbk(big5), c.gbk);
    }
    // Plain ASCII is the same in both.
    EXPECT_EQ(ToBig5("Fund 2126"), "Fund 2126");
}

TEST(ChineseConvert, UnrepresentableAndInvalidBytesBecomeQuestionMarks) {
    struct Case {
        std::string gbk;
        std::string big5;
    };
    const Case cases[] = {
        {"\xF8\x4C"
         "a",
         "?a"},            // a GBK character that Big5 lacks
        {"ab\x81", "ab?"}, // a lone lead byte at the end
        {"\x81"
         " b",
         "? b"}, // a lead byte without its trail byte keeps what follows
        {"\x81\x7F"
         "b",
         "?\x7F"
         "b"}, // 0x7F is no trail byte: it stays a character of its own
        {"\x81"
         "a",
         "?"}, // a valid pair that Big5 lacks is one character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToBig5(c.gbk), c.big5);
    }
    EXPECT_EQ(ToGbk("\xA4"), "?"); // truncated Big5
}

TEST(ChineseConvert, ConvertersKeepInsideTheirDestination) {
    char dest[8];
    memset(dest, '#', sizeof dest);
    EXPECT_EQ(GbkToBig5(kGbkSimplified, -1, dest, 0), 0);
    EXPECT_EQ(dest[0], '#');
    EXPECT_EQ(GbkToBig5(kGbkSimplified, -1, nullptr, 8), 0);
    // Too small for the result with its terminator: nothing half-converted, an empty text.
    EXPECT_EQ(GbkToBig5(kGbkSimplified, -1, dest, 1), -1);
    EXPECT_EQ(dest[0], '\0');
    EXPECT_EQ(GbkToBig5(kGbkSimplified, -1, dest, 8), -1);
    EXPECT_STREQ(dest, "");
    EXPECT_EQ(dest[1], '#');
    char exact[9];
    EXPECT_EQ(GbkToBig5(kGbkSimplified, -1, exact, 9), 8);
    EXPECT_EQ(std::string(exact), kBig5Traditional);
    EXPECT_EQ(Big5ToGbk(kBig5Traditional.c_str(), -1, dest, 8), -1);
    // Null or empty source: 0 and an empty destination.
    EXPECT_EQ(GbkToBig5(nullptr, -1, dest, 8), 0);
    EXPECT_STREQ(dest, "");
    EXPECT_EQ(Big5ToGbk("", -1, dest, 8), 0);
    EXPECT_STREQ(dest, "");
    // A length reads no further than it says.
    EXPECT_EQ(GbkToBig5(kGbkSimplified, 2, exact, 9), 2);
    EXPECT_EQ(std::string(exact), kBig5Traditional.substr(0, 2));
}

TEST(ConvertChineseText, OnlyThePair936And950Converts) {
    struct Case {
        UINT a, b;
        BOOL forward;
        bool toBig5; // expected direction
        bool converts;
    };
    const Case cases[] = {
        {936, 950, 1, true, true},  {950, 936, 0, true, true},   {936, 950, 0, false, true},
        {950, 936, 1, false, true}, {936, 1252, 1, true, false}, {936, 936, 1, true, false},
        {0, 950, 1, true, false},
    };
    for (const auto& c : cases) {
        const std::string input = c.toBig5 ? std::string(kGbkSimplified) : kBig5Traditional;
        const std::string output = c.toBig5 ? kBig5Traditional : std::string(kGbkSimplified);
        char buf[64];
        strcpy(buf, input.c_str());
        ConvertChineseText(buf, sizeof buf, c.a, c.b, c.forward);
        EXPECT_EQ(std::string(buf), c.converts ? output : input)
            << c.a << "/" << c.b << " forward " << c.forward;
    }
}

TEST(ConvertChineseText, TextThatWouldNotFitStaysAsItWas) {
    // GBK 0x80 (the euro sign) is two bytes in Big5: the text grows.
    char grows[3] = {'\x80', '\0', '#'};
    ConvertChineseText(grows, 2, 936, 950, 1);
    EXPECT_EQ(std::string(grows), "\x80");
    EXPECT_EQ(grows[2], '#');
    ConvertChineseText(grows, 3, 936, 950, 1);
    EXPECT_EQ(std::string(grows), "\xA3\xE1");

    // A buffer without a terminator inside its size is read only up to its size.
    char* raw = static_cast<char*>(malloc(4));
    memcpy(raw, "abcd", 4);
    ConvertChineseText(raw, 4, 936, 950, 1);
    EXPECT_EQ(memcmp(raw, "abcd", 4), 0);
    free(raw);

    ConvertChineseText(nullptr, 10, 936, 950, 1);
    char one[1] = {'\0'};
    ConvertChineseText(one, 1, 936, 950, 1);
    EXPECT_EQ(one[0], '\0');
    char empty[4] = "";
    ConvertChineseText(empty, 4, 936, 950, 1);
    EXPECT_STREQ(empty, "");
}

TEST(ConvertChineseText, LongTextsConvertWhole) {
    // 4095 bytes go through the fixed working buffers, 5000 through allocated ones.
    for (size_t length : {size_t(4094), size_t(4095), size_t(5000)}) {
        std::string gbk;
        while (gbk.size() + 8 <= length) {
            gbk += kGbkSimplified;
        }
        gbk.append(length - gbk.size(), 'x');
        ASSERT_EQ(gbk.size(), length);
        std::string expected;
        for (size_t i = 0; i + 8 <= length; i += 8) {
            expected += kBig5Traditional;
        }
        expected.append(length - expected.size(), 'x');

        std::vector<char> buf(gbk.begin(), gbk.end());
        buf.resize(length + 33, '\0');
        ConvertChineseText(buf.data(), static_cast<int>(length + 32), 936, 950, 1);
        EXPECT_EQ(std::string(buf.data()), expected) << length;
        ConvertChineseText(buf.data(), static_cast<int>(length + 32), 950, 936, 1);
        EXPECT_EQ(std::string(buf.data()), gbk) << length;
    }
}

} // namespace
