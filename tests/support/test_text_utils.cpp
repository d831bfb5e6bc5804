// The byte-text helpers: wildcard match, trimming, number and yes/no texts,
// counting and the field splitters.
#include "orvanta/support/text_utils.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Pins down the byte-text helpers with small tables of inputs and expected outputs, followed by
// single checks for null pointers, tiny sizes and unusual separators. Helpers that take a buffer
// size must terminate whatever they cut as soon as the size is at least one, and marker bytes show
// whether they wrote further. The two field splitters share one case type and both count fields
// from 1, but one splits at a single byte and the other at a whole separator text.
TEST(WildcardMatch, StarsQuestionMarksAndCase) {
    struct Case {
        const char* text;
        const char* pattern;
        BOOL expected;
    };
    // A star has to be able to give up an early match: in "abcbcd" against "a*bcd" the first "bc"
    // is followed by "b", so the star must take "bc" before the rest fits. A question mark needs
    // exactly one byte, which is why "Value?" does not match "Value".
    const Case cases[] = {
        {"Value", "Value", 1},  {"Value", "Val*", 1},   {"Value", "V?lue", 1}, {"Value", "value", 0},
        {"Value", "*", 1},      {"", "*", 1},           {"", "?", 0},          {"", "", 1},
        {"Value", "", 0},       {"Value", "*ue", 1},    {"Value", "*lu*", 1},  {"Value", "V*e", 1},
        {"Value", "V*x", 0},    {"Value", "Value?", 0}, {"Value", "Valu", 0},  {"abcbcd", "a*bcd", 1},
        {"abcbce", "a*bcd", 0}, {"a*b", "a*b", 1},      {"ab", "a**b", 1},     {"Section1", "Section?", 1},
        {"x", "**", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WildcardMatch(c.text, c.pattern), c.expected) << c.text << " ~ " << c.pattern;
    }
    // A null pattern accepts any text, while a null text behaves like an empty one: the star
    // matches it and a letter does not.
    EXPECT_EQ(WildcardMatch("anything", nullptr), 1);
    EXPECT_EQ(WildcardMatch(nullptr, "*"), 1);
    EXPECT_EQ(WildcardMatch(nullptr, "a"), 0);
}

TEST(TrimSpaces, RemovesBlanksOnlyAtBothEnds) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Only the space character counts as a blank, so tabs and line ends stay and also shield
    // spaces behind them.
    const Case cases[] = {
        {"  ab c  ", "ab c"}, {"   ", ""}, {"\tab ", "\tab"}, {"ab\r\n", "ab\r\n"}, {"", ""},
        {" a", "a"},          {"a ", "a"}, {"a", "a"},
    };
    for (const auto& c : cases) {
        char buf[32];
        strcpy(buf, c.in);
        // The returned pointer is the start of the buffer, so leading spaces go by moving the text
        // forward, not by returning a later address.
        EXPECT_EQ(TrimSpaces(buf), buf);
        EXPECT_STREQ(buf, c.out) << "[" << c.in << "]";
    }
    EXPECT_EQ(TrimSpaces(nullptr), nullptr);
}

TEST(AtolOrZero, ReadsAsAtolAndClampsTo32Bits) {
    struct Case {
        const char* in;
        LONG out;
    };
    // Reading stops at the first byte that is not part of the number, and values outside 32 bits
    // end at the nearest limit instead of wrapping.
    const Case cases[] = {
        {"42", 42},
        {"  -17x", -17},
        {"+8", 8},
        {"abc", 0},
        {"", 0},
        {"\t\n 5", 5},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AtolOrZero(c.in), c.out) << c.in;
    }
    EXPECT_EQ(AtolOrZero(nullptr), 0);
}

TEST(ParseBool, YesTrueOrOne) {
    struct Case {
        const char* in;
        BOOL out;
    };
    // The whole text must match, ignoring case: "yes " fails for its trailing blank and "01" is
    // not read as a number.
    const Case cases[] = {{"yes", 1}, {"True", 1}, {"YES", 1}, {"tRuE", 1}, {"1", 1}, {"Y", 0},
                          {"01", 0},  {"", 0},     {"no", 0},  {"yes ", 0}, {"2", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(ParseBool(c.in), c.out) << c.in;
    }
    EXPECT_EQ(ParseBool(nullptr), 0);
}

TEST(FormatBool, WritesYesOrNoWithinTheBuffer) {
    char buf[8];
    EXPECT_STREQ(FormatBool(5, buf, sizeof buf), "YES");
    EXPECT_STREQ(FormatBool(0, buf, sizeof buf), "NO");
    // With three bytes, two letters and the terminator fit; with one, only the terminator; with
    // zero, nothing may be written.
    char small[3] = {'x', 'x', 'x'};
    FormatBool(1, small, 3);
    EXPECT_STREQ(small, "YE");
    char one[2] = {'x', 'x'};
    FormatBool(1, one, 1);
    EXPECT_EQ(one[0], '\0');
    EXPECT_EQ(one[1], 'x');
    char none[1] = {'x'};
    FormatBool(1, none, 0);
    EXPECT_EQ(none[0], 'x');
}

TEST(CountSubstrings, CountsWithoutOverlap) {
    struct Case {
        const char* text;
        const char* part;
        int count;
    };
    // The search goes on behind each match: "aaaa" matches "aa" at 0 and at 2, while "aaa" has one
    // byte left after the first match. An empty part counts as 0.
    const Case cases[] = {{"a\r\nb\r\n", "\r\n", 2}, {"aaaa", "aa", 2}, {"aaa", "aa", 1}, {"abc", "", 0},
                          {"abc", "x", 0},           {"", "a", 0},      {"abab", "ab", 2}};
    for (const auto& c : cases) {
        EXPECT_EQ(CountSubstrings(c.text, c.part), c.count) << c.text;
    }
    EXPECT_EQ(CountSubstrings("abc", nullptr), 0);
    EXPECT_EQ(CountSubstrings(nullptr, "a"), 0);
}

struct FieldCase {
    const char* source;
    int field;
    const char* expected;
};

TEST(GetField, SplitsByOneSeparatorByte) {
    // An empty field and a missing one both give "", so the result alone cannot tell them apart.
    // Field numbers below 1 read the first field.
    const FieldCase cases[] = {
        {"000088,000099", 1, "000088"},
        {"000088,000099", 2, "000099"},
        {"000088,000099", 3, ""},
        {"a,,b", 2, ""},
        {"a,,b", 3, "b"},
        {"a,b,", 3, ""},
        {"a,b,", 2, "b"},
        {",a", 1, ""},
        {",a", 2, "a"},
        {"", 1, ""},
        {"x", 0, "x"},
        {"x", -3, "x"},
        {" a , b ", 2, " b "},
        {"abc", 2, ""},
    };
    for (const auto& c : cases) {
        char dest[32];
        // Without the filler, an empty expected text could pass on leftover zero bytes.
        memset(dest, 'z', sizeof dest);
        EXPECT_EQ(GetField(c.source, dest, sizeof dest, c.field, ','), dest);
        EXPECT_STREQ(dest, c.expected) << c.source << " #" << c.field;
    }
    char dest[32];
    EXPECT_STREQ(GetField("x;y;z", dest, sizeof dest, 0, ';'), "x");
    EXPECT_STREQ(GetField("x;y;z", dest, sizeof dest, 4, ';'), "");
    EXPECT_STREQ(GetField("a\tb", dest, sizeof dest, 2, '\t'), "b");
    EXPECT_STREQ(GetField("u@host", dest, sizeof dest, 2, '@'), "host");
    // A zero byte as separator never splits, so the whole text is field 1.
    EXPECT_STREQ(GetField("whole text", dest, sizeof dest, 1, '\0'), "whole text");
    EXPECT_STREQ(GetField("whole text", dest, sizeof dest, 2, '\0'), "");
    EXPECT_STREQ(GetField(nullptr, dest, sizeof dest, 1, ','), "");
}

TEST(GetField, TreatsEveryByteAsACharacter) {
    // The second byte of this GBK character is 0x40, the at sign: it splits there.
    const char text[] = {'a', '\x81', '\x40', 'b', '\0'};
    char dest[8];
    EXPECT_STREQ(GetField(text, dest, sizeof dest, 1, '@'), "a\x81");
    EXPECT_STREQ(GetField(text, dest, sizeof dest, 2, '@'), "b");
}

TEST(GetField, NeverWritesOutsideTheDestination) {
    // Sizes 0 and 1 included; a guard byte after the given size must stay.
    for (int size = 0; size <= 5; ++size) {
        char dest[8];
        memset(dest, '#', sizeof dest);
        GetField("abcdef,x", dest, size, 1, ',');
        // One byte of the size goes to the terminator: size 3 keeps "ab".
        const std::string expected = std::string("abcdef").substr(0, size > 0 ? size - 1 : 0);
        if (size >= 1) {
            EXPECT_EQ(std::string(dest), expected) << size;
        } else {
            EXPECT_EQ(dest[0], '#');
        }
        for (int i = size; i < 8; ++i) {
            EXPECT_EQ(dest[i], '#') << "size " << size << " byte " << i;
        }
    }
    char four[4];
    EXPECT_STREQ(GetField("123456", four, 4, 1, ','), "123");
    EXPECT_EQ(GetField("a", nullptr, 4, 1, ','), nullptr);
}

TEST(GetFieldStr, SplitsByASeparatorText) {
    // Only the complete separator splits. In "a{Tb{T}c" the first "{T" is followed by "b" and
    // stays in field 1, and the search still finds the real separator behind it.
    const FieldCase cases[] = {
        {"a{T}b{T}c", 2, "b"}, {"a{T}b{T}c", 3, "c"}, {"a{T}b{T}c", 4, ""}, {"a{T}{T}c", 2, ""},
        {"a{T}b{T}", 3, ""},   {"{T}x", 1, ""},       {"{T}x", 2, "x"},     {"a{Tb{T}c", 1, "a{Tb"},
        {"a{Tb{T}c", 2, "c"},  {"abc", 1, "abc"},     {"a{T", 2, ""},
    };
    for (const auto& c : cases) {
        char dest[32];
        EXPECT_STREQ(GetFieldStr(c.source, dest, sizeof dest, c.field, "{T}"), c.expected)
            << c.source << " #" << c.field;
    }
    char dest[32];
    EXPECT_STREQ(GetFieldStr("l1\r\nl2\r\n", dest, sizeof dest, 2, "\r\n"), "l2");
    EXPECT_STREQ(GetFieldStr("r1{#}r2", dest, sizeof dest, 2, "{#}"), "r2");
    EXPECT_STREQ(GetFieldStr("a,b", dest, sizeof dest, 2, ","), "b");
    // An empty or null separator text gives "" even for field 1, unlike the zero byte in GetField,
    // which yields the whole text.
    EXPECT_STREQ(GetFieldStr("a,b", dest, sizeof dest, 1, ""), "");
    EXPECT_STREQ(GetFieldStr("a,b", dest, sizeof dest, 1, nullptr), "");
    char small[3];
    memset(small, '#', sizeof small);
    EXPECT_STREQ(GetFieldStr("xyz{T}", small, 2, 1, "{T}"), "x");
    EXPECT_EQ(small[2], '#');
}

} // namespace
