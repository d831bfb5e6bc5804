// Code pages: MultiByteToWideChar / WideCharToMultiByte for 936, 950 and UTF-8.
#include "win/codepage.h"
#include "win/errors.h"

#include "fixture/printers.h"
#include "fixture/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Calls the function twice: first without a buffer to learn the size, then to convert, and both
// must give the same number. The length is passed explicitly, so zeros inside the text are kept
// and no terminator is counted. Empty or refused input gives an empty string.
std::u16string ToWide(UINT cp, const std::string& bytes, DWORD flags = 0) {
    int n = MultiByteToWideChar(cp, flags, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    std::u16string out(static_cast<size_t>(n), u'\0');
    if (n > 0) {
        EXPECT_EQ(MultiByteToWideChar(cp, flags, bytes.data(), static_cast<int>(bytes.size()), out.data(), n),
                  n);
    }
    return out;
}

// The same two steps in the other direction. The default-character arguments go to both calls, so
// *usedDefault holds what the real conversion reported. They must stay null for CP_UTF8, which
// refuses them.
std::string ToBytes(UINT cp, const std::u16string& wide, BOOL* usedDefault = nullptr,
                    LPCSTR defaultChar = nullptr) {
    int n = WideCharToMultiByte(cp, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, defaultChar,
                                usedDefault);
    std::string out(static_cast<size_t>(n), '\0');
    if (n > 0) {
        EXPECT_EQ(WideCharToMultiByte(cp, 0, wide.data(), static_cast<int>(wide.size()), out.data(), n,
                                      defaultChar, usedDefault),
                  n);
    }
    return out;
}

// The conversion to std::string stops at the first zero, so the text cannot contain one.
std::u16string FromUtf8(const char* utf8) {
    return ToWide(CP_UTF8, utf8);
}

// A null big5 sends the case down the other branch of the test, where the conversion has to report
// that it used the default character.
struct RoundTripCase {
    const char* utf8;
    const char* gbk;  // bytes in 936
    const char* big5; // bytes in 950, null when 950 cannot hold the text
};

TEST(CodePageRoundTrip, Gbk_Utf16_Big5) {
    // Two rows have a special purpose. The trail byte of 誠 in 936 is 0x5C, the same as a
    // backslash, and must not be split off. The euro sign is the single byte 0x80 in 936 but a
    // pair in 950.
    const RoundTripCase cases[] = {
        {u8"提示", "\xCC\xE1\xCA\xBE", "\xB4\xA3\xA5\xDC"},
        {u8"簡體中文測試", "\xBA\x86\xF3\x77\xD6\xD0\xCE\xC4\x9C\x79\xD4\x87",
         "\xC2\xB2\xC5\xE9\xA4\xA4\xA4\xE5\xB4\xFA\xB8\xD5"},
        {u8"abc 123", "abc 123", "abc 123"},
        {u8"誠\\", "\xD5\x5C\x5C", "\xB8\xDB\x5C"},
        {u8"€", "\x80", "\xA3\xE1"},
        {u8"简体", "\xBC\xF2\xCC\xE5", nullptr},
    };
    for (const auto& c : cases) {
        const std::u16string wide = FromUtf8(c.utf8);
        EXPECT_EQ(ToBytes(936, wide), c.gbk) << c.utf8;
        EXPECT_EQ(ToWide(936, c.gbk), wide) << c.utf8;
        // CP_ACP stands for the system's code page, which is 936 here, so the bytes must be the
        // same as above.
        EXPECT_EQ(ToBytes(CP_ACP, wide), c.gbk) << c.utf8;
        if (c.big5 != nullptr) {
            // Starts as TRUE, so the check below proves that the call cleared it.
            BOOL used = TRUE;
            EXPECT_EQ(ToBytes(950, wide, &used), c.big5) << c.utf8;
            EXPECT_FALSE(used);
            EXPECT_EQ(ToWide(950, c.big5), wide) << c.utf8;
            // 936 -> UTF-16 -> 950 -> UTF-16 -> 936 gives the GBK bytes back.
            EXPECT_EQ(ToBytes(936, ToWide(950, ToBytes(950, ToWide(936, c.gbk)))), c.gbk) << c.utf8;
        } else {
            // Starts as FALSE for the opposite reason: the call has to set it.
            BOOL used = FALSE;
            ToBytes(950, wide, &used);
            EXPECT_TRUE(used) << c.utf8;
        }
    }
}

TEST(CodePageRoundTrip, Utf8GrowsAndSizeQueriesSayHowMuch) {
    const std::string gbk = "\xCC\xE1\xCA\xBE";                             // 提示: 4 bytes, 2 characters
    // A length of -1 means "up to and including the zero": two characters and the terminator make
    // 3. An explicit length of 4 bytes gives just the 2 characters.
    EXPECT_EQ(MultiByteToWideChar(936, 0, gbk.c_str(), -1, nullptr, 0), 3); // with the terminator
    EXPECT_EQ(MultiByteToWideChar(936, 0, gbk.c_str(), 4, nullptr, 0), 2);
    const std::u16string wide = ToWide(936, gbk);
    // Each of the two characters takes three bytes in UTF-8 and two in 936, so with the terminator
    // the sizes are 2 * 3 + 1 = 7 and 2 * 2 + 1 = 5.
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr), 7);
    EXPECT_EQ(WideCharToMultiByte(936, 0, wide.c_str(), -1, nullptr, 0, nullptr, nullptr), 5);
    char out[8] = {};
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), -1, out, 8, nullptr, nullptr), 7);
    EXPECT_EQ(std::string(out), u8"提示");
    // The byte 0x80 becomes the euro sign, which takes three bytes in UTF-8: three bytes in, five
    // out.
    EXPECT_EQ(ToBytes(CP_UTF8, ToWide(936, "a\x80z")), u8"a€z");
}

TEST(CodePageErrors, BuffersAndParameters) {
    WCHAR wbuf[4];
    char buf[4];
    // The last error is reset before each failing call, so that a code left by an earlier one
    // cannot satisfy the check.
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(936, 0, "\xCC\xE1\xCA\xBE", -1, wbuf, 2), 0); // needs 3
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // A buffer of exactly the needed size is enough, and the terminator lands in its last place.
    EXPECT_EQ(MultiByteToWideChar(936, 0, "\xCC\xE1\xCA\xBE", -1, wbuf, 3), 3);
    EXPECT_EQ(wbuf[2], u'\0');
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(936, 0, u"提示", -1, buf, 4, nullptr, nullptr), 0); // needs 5
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));

    // Each row breaks one rule: no source, a length of zero, a negative length other than -1, a
    // buffer size without a buffer, and a negative buffer size.
    struct Bad {
        const char* src;
        int cb;
        LPWSTR dst;
        int cch;
    };
    const Bad bad[] = {
        {nullptr, -1, wbuf, 4}, {"a", 0, wbuf, 4},  {"a", -2, wbuf, 4},
        {"a", 1, nullptr, 4},   {"a", 1, wbuf, -1},
    };
    for (const auto& b : bad) {
        SetLastError(0);
        EXPECT_EQ(MultiByteToWideChar(936, 0, b.src, b.cb, b.dst, b.cch), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(936, 0, u"a", 0, buf, 4, nullptr, nullptr), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    EXPECT_EQ(MultiByteToWideChar(12345, 0, "a", 1, wbuf, 4), 0); // no such code page
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    BOOL used = FALSE;
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, 0, u"a", 1, buf, 4, nullptr, &used),
              0); // UTF-8 has no default char
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    SetLastError(0);
    // MB_PRECOMPOSED does not apply to UTF-8. The error is about flags, not about parameters, and
    // callers can tell the two apart.
    EXPECT_EQ(MultiByteToWideChar(CP_UTF8, MB_PRECOMPOSED, "a", 1, wbuf, 4), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS));
}

struct InvalidCase {
    const char* what;
    UINT cp;
    // Some rows are split into adjacent literals because a hex escape takes in every hex digit
    // after it: "\x81" followed by "0" in one literal would be read as the single escape \x810.
    std::string bytes;
    std::u16string expected;
};

// A stray lead byte becomes "?" and the byte after it is decoded on its own;
// with MB_ERR_INVALID_CHARS the conversion fails instead.
TEST(CodePageInvalidInput, InvalidAndTruncatedGbkAndBig5) {
    // The Big5 pair A3 C0 is the exception among the rows: its second byte could be a trail byte,
    // so the pair as a whole becomes one "?". After a stray lead byte the next byte survives, as
    // in 81 30, which gives "?0".
    const InvalidCase cases[] = {
        {"lone lead at the end", 936, "ab\xCC", u"ab?"},
        {"only a lead byte", 936, "\x81", u"?"},
        {"lead before a space", 936,
         "\xCC"
         " "
         "\xCA\xBE",
         u"? 示"},
        {"lead before a digit", 936,
         "\x81"
         "0",
         u"?0"},
        {"lead before a control", 936, "\xCC\n", u"?\n"},
        {"truncated text", 936, std::string("\xCC\xE1\xCA", 3), u"提?"},
        {"big5 lone lead", 950, "x\xA4", u"x?"},
        {"big5 lead before ASCII", 950,
         "\xA4"
         "0",
         u"?0"},
        {"big5 pair without a character", 950,
         "\xA3\xC0"
         "a",
         u"?a"},
        {"utf-8 invalid byte", CP_UTF8,
         "a\xFF"
         "b",
         u"a\xFFFD"
         "b"},
        {"utf-8 truncated", CP_UTF8, "a\xE6\x8F", u"a\xFFFD"},
    };
    for (const auto& c : cases) {
        // Without the strict flag bad input is replaced and the conversion succeeds.
        EXPECT_EQ(ToWide(c.cp, c.bytes), c.expected) << c.what;
        SetLastError(0);
        WCHAR buf[16];
        // The buffer of 16 is larger than any expected result, so the failure can come just from
        // the bad bytes and not from a lack of room.
        EXPECT_EQ(MultiByteToWideChar(c.cp, MB_ERR_INVALID_CHARS, c.bytes.data(),
                                      static_cast<int>(c.bytes.size()), buf, 16),
                  0)
            << c.what;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION)) << c.what;
    }
    // Valid text passes the strict mode; 0xCC 0x41 is a character (GBK trail bytes
    // include the ASCII letters), and 0xFF has a private-use mapping in Windows' table.
    EXPECT_EQ(ToWide(936, "\xCC\xE1\xCA\xBE", MB_ERR_INVALID_CHARS), u"提示");
    EXPECT_EQ(ToWide(936,
                     "\xCC"
                     "A",
                     MB_ERR_INVALID_CHARS),
              u"\x85FA");
    EXPECT_EQ(ToWide(936, "\xFF", MB_ERR_INVALID_CHARS), u"\xF8F5");
}

TEST(CodePageUnmappable, DefaultCharacterAndItsFlag) {
    BOOL used = FALSE;
    // The flag tells a caller that text was lost, which the "?" alone cannot do, since it may also
    // be in the source.
    EXPECT_EQ(ToBytes(936, u"a\u0E01b", &used), "a?b"); // Thai is not in GBK
    EXPECT_TRUE(used);
    // Set to TRUE again to show that a conversion without loss clears the flag and does not leave
    // it as it was.
    used = TRUE;
    EXPECT_EQ(ToBytes(936, u"ab", &used), "ab");
    EXPECT_FALSE(used);
    EXPECT_EQ(ToBytes(936, u"a\u0E01", &used, "*"), "a*");
    EXPECT_EQ(ToBytes(936, u"a\u0E01", &used, "\xA1\xEF"), "a\xA1\xEF"); // a double-byte default: ★
    EXPECT_EQ(ToBytes(936, std::u16string(u"x") + char16_t(0xD800) + u"y", &used), "x?y"); // lone surrogate
    EXPECT_TRUE(used);
    // UTF-8 replaces a lone surrogate with U+FFFD, or fails when asked to.
    const std::u16string lone = std::u16string(u"x") + char16_t(0xDC00);
    EXPECT_EQ(ToBytes(CP_UTF8, lone), "x\xEF\xBF\xBD");
    char buf[8];
    SetLastError(0);
    EXPECT_EQ(WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, lone.data(), 2, buf, 8, nullptr, nullptr),
              0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NO_UNICODE_TRANSLATION));
}

TEST(CodePageDoubleByte, LeadBytesAndCharacterSteps) {
    EXPECT_EQ(GetACP(), 936u);
    EXPECT_EQ(GetOEMCP(), 936u);
    EXPECT_TRUE(IsValidCodePage(936));
    EXPECT_TRUE(IsValidCodePage(950));
    EXPECT_TRUE(IsValidCodePage(CP_UTF8));
    EXPECT_FALSE(IsValidCodePage(12345));
    // 0x81 and 0xFE are the two ends of the lead byte range, and the checks below take the values
    // just outside it. 0x80 is the single-byte euro sign.
    EXPECT_TRUE(IsDBCSLeadByte(0x81));
    EXPECT_TRUE(IsDBCSLeadByte(0xFE));
    EXPECT_FALSE(IsDBCSLeadByte(0x80));
    EXPECT_FALSE(IsDBCSLeadByte(0xFF));
    EXPECT_FALSE(IsDBCSLeadByte('A'));
    // UTF-8 has no double-byte characters in this sense, so no byte counts as a lead byte there,
    // not even 0xCC.
    EXPECT_FALSE(IsDBCSLeadByteEx(CP_UTF8, 0xCC));
    EXPECT_TRUE(IsDBCSLeadByteEx(950, 0xA4));

    // Five bytes before the terminator: the pair at 0 and 1, "a" at 2, a stray lead byte at 3 and
    // "0" at 4. The steps below therefore stop at 2, 3, 4 and 5.
    const char* s = "\xD5\x5C"
                    "a\xCC"
                    "0";
    const char* p = CharNextA(s);
    EXPECT_EQ(p, s + 2); // 誠 is one character even though its trail byte is '\\'
    p = CharNextA(p);
    EXPECT_EQ(p, s + 3);
    p = CharNextA(p); // a stray lead byte steps alone
    EXPECT_EQ(p, s + 4);
    p = CharNextA(p);
    EXPECT_EQ(p, s + 5);
    EXPECT_EQ(CharNextA(p), p); // stays on the terminator
    // The byte before s + 2 looks like a backslash, so stepping back cannot just subtract one.
    // CharPrevA takes the start of the string for this reason and lands on 0, not on 1.
    EXPECT_EQ(CharPrevA(s, s + 2), s);
    EXPECT_EQ(CharPrevA(s, s + 3), s + 2);
    // At the start there is nothing to step back to, and the pointer stays where it is.
    EXPECT_EQ(CharPrevA(s, s), s);
}

} // namespace
