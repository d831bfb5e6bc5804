// LCMapString: simplified <-> traditional Chinese, width and case mappings.
#include "win/codepage.h"
#include "win/errors.h"
#include "win/lcmap.h"

#include "fixture/printers.h"
#include "fixture/text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

const LCID kPrc = 0x0804;        // Chinese (PRC): code page 936
const LCID kPrcStroke = 0x20804; // the same with the stroke sort order
const LCID kTaiwan = 0x0404;     // Chinese (Taiwan): code page 950

std::u16string MapW(DWORD flags, const std::u16string& src) {
    int n = LCMapStringW(kPrc, flags, src.data(), static_cast<int>(src.size()), nullptr, 0);
    std::u16string out(static_cast<size_t>(n), u'\0');
    if (n > 0) {
        EXPECT_EQ(LCMapStringW(kPrc, flags, src.data(), static_cast<int>(src.size()), out.data(), n), n);
    }
    return out;
}

std::string MapA(LCID lcid, DWORD flags, const std::string& src) {
    int n = LCMapStringA(lcid, flags, src.data(), static_cast<int>(src.size()), nullptr, 0);
    std::string out(static_cast<size_t>(n), '\0');
    if (n > 0) {
        EXPECT_EQ(LCMapStringA(lcid, flags, src.data(), static_cast<int>(src.size()), out.data(), n), n);
    }
    return out;
}

struct ChineseCase {
    std::u16string simplified;
    std::u16string traditional;
};

TEST(LCMapChinese, SimplifiedAndTraditionalBothWaysOnUtf16) {
    const ChineseCase cases[] = {
        {u"简体中文测试", u"簡體中文測試"},
        {u"基金账户开户", u"基金賬戶開戶"},
        {u"风险测评问卷", u"風險測評問卷"},
        {u"abc 123 简体", u"abc 123 簡體"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapW(LCMAP_TRADITIONAL_CHINESE, c.simplified), c.traditional);
        EXPECT_EQ(MapW(LCMAP_SIMPLIFIED_CHINESE, c.traditional), c.simplified);
        // Text already in the target form stays as it is.
        EXPECT_EQ(MapW(LCMAP_SIMPLIFIED_CHINESE, c.simplified), c.simplified);
    }
}

// Phrases and characters whose form depends on their neighbours map as words, the
// same text the second time as the first; a blank between the words breaks them.
TEST(LCMapChinese, PhrasesAndContextsMapAsWords) {
    const ChineseCase cases[] = {
        {u"茶余饭后", u"茶餘飯後"},
        {u"余", u"余"},
        {u"基金余额 100 元，昆仑山", u"基金餘額 100 元，崑崙山"},
        {u"三只猫和一只狗", u"三隻貓和一隻狗"},
        {u"三只三只只", u"三隻三隻只"},
        {u"只有", u"只有"},
        {u"一 只", u"一 只"},
        {u"单于和生姜", u"單于和生薑"},
        {u"周一", u"週一"},
    };
    for (int pass = 0; pass < 2; ++pass) {
        for (const auto& c : cases) {
            EXPECT_EQ(MapW(LCMAP_TRADITIONAL_CHINESE, c.simplified), c.traditional);
        }
    }
    EXPECT_EQ(MapW(LCMAP_SIMPLIFIED_CHINESE, u"於飛，茶餘飯後"), u"于飞，茶余饭后");
}

TEST(LCMapChinese, AnsiFormConvertsThroughTheLocalesCodePage) {
    const std::string simplifiedGbk = "\xBC\xF2\xCC\xE5";   // 简体 in 936
    const std::string traditionalGbk = "\xBA\x86\xF3\x77";  // 簡體 in 936
    const std::string traditionalBig5 = "\xC2\xB2\xC5\xE9"; // 簡體 in 950
    EXPECT_EQ(MapA(kPrcStroke, LCMAP_TRADITIONAL_CHINESE, simplifiedGbk), traditionalGbk);
    EXPECT_EQ(MapA(kPrc, LCMAP_SIMPLIFIED_CHINESE, traditionalGbk), simplifiedGbk);
    EXPECT_EQ(MapA(kPrc, LCMAP_TRADITIONAL_CHINESE, traditionalGbk), traditionalGbk);
    // Taiwan's locale reads and writes 950: the traditional text maps to itself.
    EXPECT_EQ(MapA(kTaiwan, LCMAP_TRADITIONAL_CHINESE, traditionalBig5), traditionalBig5);
    // 简 has no Big5 code: it comes out as "?".
    const std::string simplifiedInBig5 = MapA(kTaiwan, LCMAP_SIMPLIFIED_CHINESE, traditionalBig5);
    EXPECT_EQ(simplifiedInBig5.substr(0, 1), "?");
    // A stray lead byte in the source becomes "?"; the rest is mapped.
    EXPECT_EQ(MapA(kPrc, LCMAP_TRADITIONAL_CHINESE, simplifiedGbk + "\xCC"), traditionalGbk + "?");
    EXPECT_EQ(CodePageOfLocale(kPrcStroke), 936u);
    EXPECT_EQ(CodePageOfLocale(kTaiwan), 950u);
    EXPECT_EQ(CodePageOfLocale(0x0C04), 950u); // Hong Kong
    EXPECT_EQ(CodePageOfLocale(LOCALE_SYSTEM_DEFAULT), 936u);
    EXPECT_EQ(CodePageOfLocale(LOCALE_USER_DEFAULT), 936u);
}

TEST(LCMapChinese, RoundTripKeepsTheText) {
    const CString text = Gbk(u8"投资者风险承受能力评估：请仔细阅读以下条款。ABC-123");
    std::string s(text.GetString(), static_cast<size_t>(text.GetLength()));
    std::string t = MapA(kPrcStroke, LCMAP_TRADITIONAL_CHINESE, s);
    EXPECT_NE(t, s);
    EXPECT_EQ(t.size(), s.size());
    EXPECT_EQ(MapA(kPrc, LCMAP_SIMPLIFIED_CHINESE, t), s);
}

TEST(LCMapSizes, TerminatorQueriesGrowthAndSmallBuffers) {
    const char* gbk = "\xBC\xF2\xCC\xE5"; // 简体
    EXPECT_EQ(LCMapStringA(kPrc, LCMAP_TRADITIONAL_CHINESE, gbk, -1, nullptr, 0), 5);
    EXPECT_EQ(LCMapStringA(kPrc, LCMAP_TRADITIONAL_CHINESE, gbk, 4, nullptr, 0), 4);
    char out[8] = {'x', 'x', 'x', 'x', 'x', 'x', 'x', 'x'};
    EXPECT_EQ(LCMapStringA(kPrc, LCMAP_TRADITIONAL_CHINESE, gbk, -1, out, 8), 5);
    EXPECT_EQ(std::string(out), "\xBA\x86\xF3\x77");

    // Full width makes each ASCII byte a double-byte character: the text grows.
    EXPECT_EQ(LCMapStringA(kPrc, LCMAP_FULLWIDTH, "abc", 3, nullptr, 0), 6);
    EXPECT_EQ(MapA(kPrc, LCMAP_FULLWIDTH, "abc"), "\xA3\xE1\xA3\xE2\xA3\xE3");
    EXPECT_EQ(MapA(kPrc, LCMAP_HALFWIDTH, "\xA3\xE1\xA3\xE2\xA3\xE3"), "abc");
    SetLastError(0);
    EXPECT_EQ(LCMapStringA(kPrc, LCMAP_FULLWIDTH, "abc", 3, out, 3), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    WCHAR wout[4];
    SetLastError(0);
    EXPECT_EQ(LCMapStringW(kPrc, LCMAP_TRADITIONAL_CHINESE, u"简体", -1, wout, 2), 0); // needs 3
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    EXPECT_EQ(LCMapStringW(kPrc, LCMAP_TRADITIONAL_CHINESE, u"简体", -1, wout, 3), 3);
    EXPECT_EQ(std::u16string(wout), u"簡體");
}

TEST(LCMapFlags, CaseMappingAndInvalidRequests) {
    // Upper case leaves the GBK characters alone, trail bytes that are letters included (腶 = C4 61).
    EXPECT_EQ(MapA(kPrc, LCMAP_UPPERCASE, "ab\xC4\x61z"), "AB\xC4\x61Z");
    EXPECT_EQ(MapA(kPrc, LCMAP_LOWERCASE, "AB\xC4\x41Z"), "ab\xC4\x41z");
    EXPECT_EQ(MapW(LCMAP_UPPERCASE, u"abc简"), u"ABC简");

    struct BadFlags {
        DWORD flags;
    };
    const BadFlags bad[] = {{0},
                            {LCMAP_SIMPLIFIED_CHINESE | LCMAP_TRADITIONAL_CHINESE},
                            {LCMAP_HALFWIDTH | LCMAP_FULLWIDTH},
                            {LCMAP_SORTKEY},
                            {LCMAP_LINGUISTIC_CASING}};
    char out[8];
    for (const auto& b : bad) {
        SetLastError(0);
        EXPECT_EQ(LCMapStringA(kPrc, b.flags, "abc", 3, out, 8), 0) << std::hex << b.flags;
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_FLAGS)) << std::hex << b.flags;
    }
    struct BadArgs {
        const char* src;
        int cchSrc;
        char* dest;
        int cchDest;
    };
    const BadArgs args[] = {{nullptr, 3, out, 8},
                            {"abc", 0, out, 8},
                            {"abc", -2, out, 8},
                            {"abc", 3, nullptr, 8},
                            {"abc", 3, out, -1}};
    for (const auto& a : args) {
        SetLastError(0);
        EXPECT_EQ(LCMapStringA(kPrc, LCMAP_UPPERCASE, a.src, a.cchSrc, a.dest, a.cchDest), 0);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    }
}

} // namespace
