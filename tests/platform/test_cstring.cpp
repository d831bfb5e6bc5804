// CString: the behaviours where MFC's multibyte string differs from std::string.
#include "mfc/cstring.h"

#include "fixture/printers.h"
#include "fixture/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

// GBK characters whose trail byte is an ASCII character: 誠 = D5 5C ('\\'),
// 腶 = C4 61 ('a'), 腁 = C4 41 ('A'), 乗 = 81 5C.
const char kCheng[] = "\xD5\x5C";
// These two share a lead byte, and their trail bytes differ just as 'a' and 'A' do, so folding
// case byte by byte would turn one character into the other.
const char kLowerTrail[] = "\xC4\x61";
const char kUpperTrail[] = "\xC4\x41";

// The other tests rely on narrow literals being GBK: two characters must give four bytes, where
// UTF-8 would give six. A stray lead byte has no Unicode form, so Utf8 shows it as the visible
// text \x81.
TEST(CStringText, LiteralsAreGbkAndTheFixtureAgrees) {
    CString s("提示");
    EXPECT_EQ(s.GetLength(), 4);
    EXPECT_EQ(std::string(s.GetString()), "\xCC\xE1\xCA\xBE");
    EXPECT_EQ(Gbk(u8"提示"), s);
    EXPECT_EQ(Gbk(u8"誠"), CString(kCheng));
    EXPECT_EQ(Gbk(u8"腶"), CString(kLowerTrail));
    EXPECT_EQ(Utf8(CString("还需要%d秒")), u8"还需要%d秒");
    EXPECT_EQ(Utf8(CString("a\x81")), "a\\x81");
}

TEST(CStringConstruct, NullAndCountsAreSafe) {
    EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr)).IsEmpty());
    // With a null pointer the count of 5 must be ignored, since there is nothing to read.
    EXPECT_TRUE(CString(static_cast<LPCSTR>(nullptr), 5).IsEmpty());
    EXPECT_TRUE(CString("abc", -1).IsEmpty());
    EXPECT_EQ(CString("abcdef", 3), "abc");
    EXPECT_EQ(CString('x', 3), "xxx");
    EXPECT_TRUE(CString('x', 0).IsEmpty());
    // The UTF-16 constructor has to convert to GBK for the two to hold equal bytes.
    EXPECT_EQ(CString(u"提示"), CString("提示"));

    CString s("abc");
    s += static_cast<LPCSTR>(nullptr);
    EXPECT_EQ(s, "abc");
    s = static_cast<LPCSTR>(nullptr);
    EXPECT_TRUE(s.IsEmpty());
    EXPECT_STREQ(s, "");
    EXPECT_EQ(s.Compare(nullptr), 0);
    // A null search text is not found, unlike an empty one, which matches at the start position.
    EXPECT_EQ(s.Find(static_cast<LPCSTR>(nullptr)), -1);
}

// One call and its expected text; first matters to Mid alone, as Left and Right take just a count.
struct ExtractCase {
    const char* what;
    int first;
    int count;
    const char* expected;
};

TEST(CStringExtract, LeftMidRightClampLikeMfc) {
    const CString s("abcdef");
    const ExtractCase lefts[] = {{"Left", 0, 0, ""},
                                 {"Left", 0, 3, "abc"},
                                 {"Left", 0, 6, "abcdef"},
                                 {"Left", 0, 99, "abcdef"},
                                 {"Left", 0, -2, ""}};
    for (const auto& c : lefts) {
        EXPECT_EQ(s.Left(c.count), c.expected) << c.count;
    }
    const ExtractCase rights[] = {{"Right", 0, 2, "ef"},
                                  {"Right", 0, 6, "abcdef"},
                                  {"Right", 0, 40, "abcdef"},
                                  {"Right", 0, -1, ""},
                                  {"Right", 0, 0, ""}};
    for (const auto& c : rights) {
        EXPECT_EQ(s.Right(c.count), c.expected) << c.count;
    }
    // A negative start becomes 0 without shortening the count: Mid(-3, 2) is "ab", not empty. A
    // count past the end is cut to what remains, and a start at or beyond the length gives an
    // empty string.
    const ExtractCase mids[] = {
        {"Mid", 2, 2, "cd"}, {"Mid", 2, 99, "cdef"}, {"Mid", -3, 2, "ab"},    {"Mid", 6, 1, ""},
        {"Mid", 99, 1, ""},  {"Mid", 1, -1, ""},     {"Mid", 0, 6, "abcdef"},
    };
    for (const auto& c : mids) {
        EXPECT_EQ(s.Mid(c.first, c.count), c.expected) << c.first << "," << c.count;
    }
    EXPECT_EQ(s.Mid(4), "ef");
    EXPECT_EQ(s.Mid(-1), "abcdef");
    EXPECT_EQ(s.Mid(7), "");
    // Byte counts: half a GBK character is what MFC hands out too.
    EXPECT_EQ(CString("提示").Left(2), "提");
    // The two bytes are E1 CA, the trail of the first character and the lead of the second; Mid
    // does not round to character boundaries.
    EXPECT_EQ(CString("提示").Mid(1, 2).GetLength(), 2);
}

// A null sub selects the one-character overload of Find with ch; otherwise ch is ignored.
struct FindCase {
    const char* text;
    const char* sub; // null: search for ch
    char ch;
    int start;
    int expected;
};

// A negative start is refused, not clamped to 0 as Mid does. An empty search text matches at the
// start itself, up to and including the length: from 6 in "abcabc" it gives 6.
TEST(CStringFind, MissingIsMinusOneAndStartIsChecked) {
    const FindCase cases[] = {
        {"abcabc", nullptr, 'b', 0, 1},   {"abcabc", nullptr, 'b', 2, 4},
        {"abcabc", nullptr, 'z', 0, -1},  {"abcabc", nullptr, 'a', 6, -1},
        {"abcabc", nullptr, 'a', -1, -1}, {"", nullptr, 'a', 0, -1},
        {"abcabc", "ca", 0, 0, 2},        {"abcabc", "bc", 0, 2, 4},
        {"abcabc", "bcd", 0, 0, -1},      {"abcabc", "", 0, 3, 3},
        {"abcabc", "", 0, 6, 6},          {"abcabc", "a", 0, 7, -1},
        {"abcabc", "a", 0, -1, -1},       {"", "", 0, 0, 0},
        {"abc", "abcd", 0, 0, -1},
    };
    for (const auto& c : cases) {
        CString s(c.text);
        int got = c.sub ? s.Find(c.sub, c.start) : s.Find(c.ch, c.start);
        EXPECT_EQ(got, c.expected) << '"' << c.text << "\" find " << (c.sub ? c.sub : std::string(1, c.ch))
                                   << " from " << c.start;
    }
    EXPECT_EQ(CString("a.b.c").ReverseFind('.'), 3);
    EXPECT_EQ(CString("abc").ReverseFind('.'), -1);
    EXPECT_EQ(CString("a,b;c").FindOneOf(";,"), 1);
    EXPECT_EQ(CString("abc").FindOneOf(";,"), -1);
}

// Find takes byte-search short cuts; it must agree with the plain walk by characters
// from the start (a match begins where the walk arrives and ends on a character's
// end) on texts full of lead-range bytes, ASCII trail bytes and stray lead bytes.
int WalkFind(const std::string& t, const std::string& sub, int start) {
    // The trail range leaves out 0x7F and 0xFF and begins at 0x40, so digits and ',' cannot be
    // trail bytes while letters and the backslash can.
    auto lead = [](unsigned char b) { return b >= 0x81 && b <= 0xFE; };
    auto trail = [](unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); };
    // A byte pair counts as one character only when both halves are valid. D5 5C has size 2; D5 30
    // is two characters of size 1, and so is a lead byte at the end of the text.
    auto size = [&](size_t i) {
        return i + 1 < t.size() && lead(static_cast<unsigned char>(t[i])) &&
                       trail(static_cast<unsigned char>(t[i + 1]))
                   ? 2u
                   : 1u;
    };
    // The walk takes start as a character boundary even when it falls inside a pair, so from
    // offset 1 of D5 5C the 5C counts as a character of its own.
    for (size_t i = static_cast<size_t>(start); i + sub.size() <= t.size(); i += size(i)) {
        if (t.compare(i, sub.size(), sub) == 0) {
            // Equal bytes are not enough: the match must also end on a boundary. Searching D5 5C
            // for D5 alone matches the first byte, but j steps to 2 instead of 1, so it is
            // rejected.
            size_t j = i;
            while (j < i + sub.size()) {
                j += size(j);
            }
            if (j == i + sub.size()) {
                return static_cast<int>(i);
            }
        }
        if (i == t.size()) {
            break;
        }
    }
    return -1;
}

// The tokens of t between one-byte characters d, by the plain walk by characters.
std::vector<std::string> WalkTokens(const std::string& t, char d) {
    auto lead = [](unsigned char b) { return b >= 0x81 && b <= 0xFE; };
    auto trail = [](unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFE); };
    std::vector<std::string> tokens;
    std::string token;
    for (size_t i = 0; i < t.size();) {
        const size_t n = i + 1 < t.size() && lead(static_cast<unsigned char>(t[i])) &&
                                 trail(static_cast<unsigned char>(t[i + 1]))
                             ? 2
                             : 1;
        // Only a one-byte character can split the text. In 81 2C the comma is no valid trail byte
        // and still delimits, while in D5 5C the backslash belongs to the character and goes into
        // the token.
        if (n == 1 && t[i] == d) {
            if (!token.empty()) {
                tokens.push_back(token);
            }
            token.clear();
        } else {
            token.append(t, i, n);
        }
        i += n;
    }
    // The last token has no delimiter after it to trigger the push in the loop.
    if (!token.empty()) {
        tokens.push_back(token);
    }
    return tokens;
}

TEST(CStringFind, AgreesWithTheCharacterWalkOnMixedBytes) {
    // The mix covers lead bytes, the trail limits 0x40 and 0x7E, the values 0x7F and 0xFF that
    // cannot be trails, a comma that is never a trail, and 'a' and '|', which can be either.
    const unsigned char alphabet[] = {0x81, 0xB0, 0xD5, 0xFE, 0x5C, 0x40, 0x7E, 0x7F, 0xFF, ',', 'a', '|'};
    // The fixed seed makes a failing round repeat exactly.
    unsigned long long seed = 12345;
    auto next = [&seed] {
        // Unsigned arithmetic wraps by definition. The high bits are returned because the low bits
        // of such a generator repeat quickly; the lowest merely alternates.
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(seed >> 33);
    };
    const unsigned char leads[] = {0x81, 0xB0, 0xD5, 0xFE};
    int matches = 0;
    for (int round = 0; round < 6000; ++round) {
        std::string text, sub;
        const unsigned n = next() % 24, m = 1 + next() % 3;
        for (unsigned i = 0; i < n; ++i) {
            text += static_cast<char>(alphabet[next() % sizeof alphabet]);
            // Every other round has long runs of lead bytes, whose parity a search
            // counts more than a byte at a time.
            if (round % 2 == 1 && next() % 6 == 0) {
                // Each of these lead bytes is also a valid trail byte, so whether a byte in the
                // run starts a character depends on its distance from the start of the run.
                for (unsigned r = next() % 40; r > 0; --r) {
                    text += static_cast<char>(leads[next() % sizeof leads]);
                }
            }
        }
        for (unsigned i = 0; i < m; ++i) {
            sub += static_cast<char>(alphabet[next() % sizeof alphabet]);
        }
        const int size = static_cast<int>(text.size());
        // The start may be anywhere from 0 to the length itself, including the middle of a
        // character.
        const int start = size ? static_cast<int>(next() % (size + 1)) : 0;
        const int expected = WalkFind(text, sub, start);
        matches += expected >= 0;
        // The alphabet has no zero byte, so passing c_str() loses nothing.
        const CString s(text.c_str());
        ASSERT_EQ(s.Find(sub.c_str(), start), expected) << "round " << round << " from " << start;
        // sub[0] may itself be a lead byte; then it matches just where it stands alone, not as
        // half of a pair.
        ASSERT_EQ(s.Find(sub[0], start), WalkFind(text, sub.substr(0, 1), start))
            << "round " << round << " from " << start;
        std::vector<std::string> tokens;
        const char delimiter[2] = {sub[0], '\0'};
        int pos = 0;
        // Tokenize signals the end through a negative pos, tested before the body, so its final
        // empty result is not collected.
        for (CString t = s.Tokenize(delimiter, pos); pos >= 0; t = s.Tokenize(delimiter, pos)) {
            tokens.emplace_back(t.GetString(), static_cast<size_t>(t.GetLength()));
        }
        ASSERT_EQ(tokens, WalkTokens(text, sub[0])) << "round " << round;
    }
    EXPECT_GT(matches, 400); // the table is not all misses
}

// The searching and editing functions treat a GBK character as one unit: a trail
// byte that equals an ASCII character never matches.
TEST(CStringGbk, TrailBytesNeverMatchAsciiCharacters) {
    const CString path = CString(kCheng) + "\\x" + kCheng; // 誠\x誠 = D5 5C 5C 78 D5 5C
    // A plain byte search would stop at offset 1, the trail byte of the first character.
    EXPECT_EQ(path.Find('\\'), 2);
    EXPECT_EQ(path.Find("\\"), 2);
    // From offset 3 the one 5C left is the trail byte at 5, which does not count.
    EXPECT_EQ(path.Find('\\', 3), -1);
    EXPECT_EQ(path.ReverseFind('\\'), 2);
    EXPECT_EQ(path.FindOneOf("\\"), 2);
    EXPECT_EQ(CString(kCheng).Find('\\'), -1);
    // Starting inside the first character, the search passes over the rest of it and finds the
    // second one at 4.
    EXPECT_EQ(path.Find(kCheng, 1), 4);
    EXPECT_EQ(path.SpanExcluding("\\"), kCheng);
    // The set is a set of characters: the lone backslash at offset 2 is not in it, although its
    // byte occurs in kCheng.
    EXPECT_EQ(path.SpanIncluding(kCheng), kCheng);

    CString replaced(path);
    // Of the three 5C bytes, at offsets 1, 2 and 5, just the middle one is a character and gets
    // replaced.
    EXPECT_EQ(replaced.Replace('\\', '/'), 1);
    EXPECT_EQ(replaced, CString(kCheng) + "/x" + kCheng);
    replaced = path;
    EXPECT_EQ(replaced.Replace("\\", "/"), 1);
    EXPECT_EQ(replaced, CString(kCheng) + "/x" + kCheng);

    CString removed(path);
    EXPECT_EQ(removed.Remove('\\'), 1);
    EXPECT_EQ(removed, CString(kCheng) + "x" + kCheng);

    CString trimmed(path);
    // The text ends with the byte 5C, but as half of a character, so nothing is trimmed.
    trimmed.TrimRight('\\');
    EXPECT_EQ(trimmed, path);
    trimmed = CString(kCheng) + "\\\\";
    trimmed.TrimRight('\\');
    EXPECT_EQ(trimmed, kCheng);
    trimmed = CString("\\") + kCheng;
    trimmed.TrimLeft("\\");
    EXPECT_EQ(trimmed, kCheng);

    int pos = 0;
    EXPECT_EQ(path.Tokenize("\\", pos), kCheng);
    EXPECT_EQ(path.Tokenize("\\", pos), CString("x") + kCheng);
    EXPECT_EQ(path.Tokenize("\\", pos), "");
    EXPECT_EQ(pos, -1);

    // Characters change places while the bytes of a pair keep their order: 61 D5 5C 62 becomes 62
    // D5 5C 61.
    CString reversed = CString("a") + kCheng + "b";
    reversed.MakeReverse();
    EXPECT_EQ(reversed, CString("b") + kCheng + "a");
}

TEST(CStringGbk, CaseFoldingTouchesAsciiLettersOnly) {
    CString s = CString("ab") + kLowerTrail + "z";
    // Folding the trail byte would turn C4 61 into C4 41, a different character.
    s.MakeUpper();
    EXPECT_EQ(s, CString("AB") + kLowerTrail + "Z");
    s = CString("AB") + kUpperTrail + "Z";
    s.MakeLower();
    EXPECT_EQ(s, CString("ab") + kUpperTrail + "z");
    s = "提示Ab";
    s.MakeUpper();
    EXPECT_EQ(s, "提示AB");

    // 腶 and 腁 differ only in the case of their trail byte, and are different characters.
    EXPECT_NE(CString(kLowerTrail).CompareNoCase(kUpperTrail), 0);
    EXPECT_EQ(CString("FundBlankView").CompareNoCase("fundblankview"), 0);
    EXPECT_EQ((CString("提示") + "ABC").CompareNoCase(CString("提示") + "abc"), 0);
}

TEST(CStringGbk, StrayLeadByteIsACharacterOfItsOwn) {
    // 0xD5 followed by '0' is no character: the '0' stays visible to searches.
    CString s("\xD5"
              "0\xD5");
    EXPECT_EQ(s.Find('0'), 1);
    EXPECT_EQ(s.Replace("0", "1"), 1);
    // The literal is split because a hex escape swallows the hex digits after it; "\xD51" would be
    // a single escape.
    EXPECT_EQ(s, "\xD5"
                 "1\xD5");
    // Three one-byte characters read the same both ways. Had D5 31 been taken as a pair, the
    // result would be D5 D5 31.
    s.MakeReverse();
    EXPECT_EQ(s, "\xD5"
                 "1\xD5");
    // 0xD5 followed by 'a' is a character (誥); followed by '0' it is not.
    CString upper("\xD5"
                  "a\xD5"
                  "0a");
    // The first 'a' is a trail byte and stays; the last follows '0', so it is a letter and becomes
    // 'A'.
    upper.MakeUpper();
    EXPECT_EQ(upper, CString("\xD5"
                             "a\xD5"
                             "0A"));
}

struct CompareCase {
    const char* a;
    const char* b;
    int sign;       // Compare
    int signNoCase; // CompareNoCase
};

// Reduces a comparison result to -1, 0 or 1, since the tests fix its sign and not its size.
int Sign(int v) {
    return (v > 0) - (v < 0);
}

TEST(CStringCompare, SignsAndUnsignedBytes) {
    // With signed bytes 0xB0 would be negative and sort before 'a'; the GBK row requires unsigned
    // comparison. For "_" against "A", 5F is above 41, but the folded 'a' is 61, so the two signs
    // differ.
    const CompareCase cases[] = {
        {"abc", "abc", 0, 0},
        {"abc", "abd", -1, -1},
        {"abc", "ab", 1, 1},
        {"", "a", -1, -1},
        {"ABC", "abc", -1, 0},
        {"abc", "ABD", 1, -1},
        {"a", "\xB0\xA1", -1, -1},
        {"_", "a", -1, -1}, // folding goes to lower case: '_' (0x5F) sorts before
                            // 'a'
        {"_", "A", 1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sign(CString(c.a).Compare(c.b)), c.sign) << c.a << " vs " << c.b;
        EXPECT_EQ(Sign(CString(c.a).CompareNoCase(c.b)), c.signNoCase) << c.a << " vs " << c.b;
    }
    const CString a("abc");
    EXPECT_TRUE(a == "abc");
    EXPECT_TRUE("abc" == a);
    EXPECT_TRUE(a != "abd");
    EXPECT_TRUE(a < "abd");
    EXPECT_TRUE("abb" < a);
    EXPECT_TRUE(a <= CString("abc"));
    EXPECT_TRUE(a >= "abc");
    EXPECT_TRUE(CString("b") > a);
    EXPECT_TRUE(CString("x") == 'x');
    EXPECT_TRUE(CString("提示") > "z"); // GBK bytes are above ASCII
}

TEST(CStringOperators, ConcatenationInAllForms) {
    CString s("a");
    s += "b";
    s += 'c';
    s += CString("d");
    EXPECT_EQ(s, "abcd");
    EXPECT_EQ(s + "e", "abcde");
    EXPECT_EQ("z" + s, "zabcd");
    EXPECT_EQ(s + '!', "abcd!");
    EXPECT_EQ('<' + s, "<abcd");
    EXPECT_EQ(s + s, "abcdabcd");
    s += s;
    EXPECT_EQ(s, "abcdabcd");
    // The argument points into the buffer being extended. Its text, "cdabcd", must stay readable
    // until copied, even if the append reallocates: 8 + 6 = 14 characters.
    s += s.GetString() + 2; // appending part of itself
    EXPECT_EQ(s, "abcdabcdcdabcd");
    LPCSTR p = s;
    EXPECT_STREQ(p, "abcdabcdcdabcd");
    EXPECT_EQ(s[1], 'b');
    // Reading outside the text gives a zero byte, and SetAt out there changes nothing.
    EXPECT_EQ(s[100], '\0');
    EXPECT_EQ(s.GetAt(-1), '\0');
    s.SetAt(0, 'A');
    s.SetAt(99, 'Z');
    EXPECT_EQ(s, "Abcdabcdcdabcd");
}

TEST(CStringFormat, PrintfSemanticsAtAnyLength) {
    CString s;
    s.Format("%d", -42);
    EXPECT_EQ(s, "-42");
    s.Format("%.2f", 3.14159);
    EXPECT_EQ(s, "3.14");
    s.Format("%04d%02d%02d", 2026, 1, 5);
    EXPECT_EQ(s, "20260105");
    s.Format("WTGN_%02d|%s|%5s|%-3s|%X", 7, "提示", "ab", "c", 255);
    EXPECT_EQ(s, "WTGN_07|提示|   ab|c  |FF");
    s.Format("还需要%d秒", 5);
    EXPECT_EQ(Utf8(s), u8"还需要5秒");

    // The output is 5000 characters plus two brackets; checking the last two shows that nothing
    // was cut off.
    const std::string big(5000, 'x');
    s.Format("[%s]", big.c_str());
    EXPECT_EQ(s.GetLength(), 5002);
    EXPECT_EQ(s.Right(2), "x]");

    // The arguments may be the string itself.
    s = "abc";
    // Both arguments point at the current text of s, so the result has to be built before that
    // text is overwritten.
    s.Format("%s-%s", s.GetString(), static_cast<LPCSTR>(s));
    EXPECT_EQ(s, "abc-abc");
    s.AppendFormat("(%d)", 12);
    EXPECT_EQ(s, "abc-abc(12)");
    s.Format("%s", "");
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CStringBuffer, GetBufferKeepsLengthUntilReleased) {
    CString s("ab");
    char* p = s.GetBuffer(10);
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_GE(s.GetAllocLength(), 10);
    std::strcpy(p, "0123456789"); // fills the ten bytes and the terminator
    // Without an argument ReleaseBuffer takes the length from the first zero byte, so the caller
    // must have written one.
    s.ReleaseBuffer();
    EXPECT_EQ(s, "0123456789");
    p = s.GetBuffer(0);
    p[3] = '\0';
    s.ReleaseBuffer();
    EXPECT_EQ(s, "012");
    p = s.GetBuffer(8);
    // memcpy writes no terminator here, so the length has to be passed explicitly; 4 keeps "abcd"
    // of the six bytes.
    std::memcpy(p, "abcdef", 6);
    s.ReleaseBuffer(4);
    EXPECT_EQ(s, "abcd");
    s.ReleaseBuffer(100); // clamped to the allocation, never beyond it
    EXPECT_LE(s.GetLength(), s.GetAllocLength());

    CString t;
    // Unlike GetBuffer, this sets the length at once. The copy below adds no terminator, so the
    // later ReleaseBuffer() relies on the one after the third character.
    p = t.GetBufferSetLength(3);
    EXPECT_EQ(t.GetLength(), 3);
    std::memcpy(p, "xyz", 3);
    t.ReleaseBuffer();
    EXPECT_EQ(t, "xyz");
    CString empty;
    // Even an empty string must hand out a real, terminated buffer.
    p = empty.GetBuffer(0);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(*p, '\0');
    empty.ReleaseBuffer();
    EXPECT_TRUE(empty.IsEmpty());
}

// Short buffers are kept for reuse by the thread that gives them back: strings made
// in one thread and dropped in another, of every short size and at the edges of the
// size classes, keep their texts, and a thread that ends with buffers kept loses none
// of anybody's text.
TEST(CStringBuffer, ShortBuffersMoveBetweenThreadsIntact) {
    // The letter depends on the length, so neighbouring sizes hold different text and a mixed-up
    // buffer shows in the comparison.
    auto make = [](int n) { return CString(static_cast<char>('a' + n % 26), n); };
    // The vector needs no lock: each join finishes before the next thread or the main thread
    // touches it.
    std::vector<CString> made;
    std::thread maker([&] {
        for (int n = 1; n <= 80; ++n) {
            made.push_back(make(n));
            CString dropped = make(n); // kept by this thread, which then ends
        }
    });
    maker.join();
    for (int n = 1; n <= 80; ++n) {
        ASSERT_EQ(made[n - 1], make(n)) << n;
    }
    // These buffers are released by a thread that did not create them.
    std::thread dropper([&] { made.clear(); });
    dropper.join();
    std::vector<CString> again;
    // New strings may now get recycled buffers, so appending checks that length and end are right
    // for each size.
    for (int n = 1; n <= 80; ++n) {
        again.push_back(make(n));
        again.back() += "|";
        EXPECT_EQ(again.back().GetLength(), n + 1);
        EXPECT_EQ(again.back().Right(1), "|");
    }
    CString s("0123456789abcde"); // 15 bytes and the terminator: one class
    s += 'f';                     // the next
    EXPECT_EQ(s, "0123456789abcdef");
    s.FreeExtra();
    // The allocated length does not count the terminator: 16 characters, 16 reported.
    EXPECT_EQ(s.GetAllocLength(), 16);
    EXPECT_EQ(s.Mid(3, 20), "3456789abcdef");
}

TEST(CStringEdit, ReplaceRemoveCountAllOccurrences) {
    // The doubled backslashes make this text with visible escapes, four characters each, which
    // become real line ends of two bytes.
    CString s("a\\r\\nb\\r\\n");
    EXPECT_EQ(s.Replace("\\r\\n", "\r\n"), 2);
    EXPECT_EQ(s, "a\r\nb\r\n");
    s = "aaaa";
    // The search goes on after each replacement and does not rescan it; rescanning would give
    // three replacements and leave "a".
    EXPECT_EQ(s.Replace("aa", "a"), 2); // non-overlapping, left to right
    EXPECT_EQ(s, "aa");
    s = "abc";
    EXPECT_EQ(s.Replace("", "x"), 0);
    EXPECT_EQ(s.Replace(static_cast<LPCSTR>(nullptr), "x"), 0);
    // A null replacement acts as an empty one, so the match is deleted.
    EXPECT_EQ(s.Replace("b", nullptr), 1);
    EXPECT_EQ(s, "ac");
    EXPECT_EQ(s.Replace("zz", "y"), 0);
    s = "%s0000";
    EXPECT_EQ(s.Replace("%s", "12"), 1);
    EXPECT_EQ(s, "120000");
    s = "a-b-c";
    EXPECT_EQ(s.Replace('-', '+'), 2);
    EXPECT_EQ(s, "a+b+c");
    EXPECT_EQ(s.Remove('+'), 2);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.Remove('z'), 0);
}

// Each row drives an Insert and a Delete at the same index, on separate copies of "abcd".
struct InsertDeleteCase {
    int index;
    int count; // Delete only
    const char* afterInsert;
    const char* afterDelete;
};

TEST(CStringEdit, InsertAndDeleteClampTheirIndexes) {
    // Index -3 acts as 0 and the count stays whole, so Delete(-3, 2) leaves "cd". Index 9 acts as
    // the end: Insert appends and Delete removes nothing. A count of 99 is cut to the tail, and -1
    // removes nothing.
    const InsertDeleteCase cases[] = {
        {0, 1, "XYabcd", "bcd"}, {2, 1, "abXYcd", "abd"}, {4, 1, "abcdXY", "abcd"},  {9, 1, "abcdXY", "abcd"},
        {-3, 2, "XYabcd", "cd"}, {1, 99, "aXYbcd", "a"},  {1, -1, "aXYbcd", "abcd"}, {1, 0, "aXYbcd", "abcd"},
    };
    for (const auto& c : cases) {
        CString ins("abcd");
        EXPECT_EQ(ins.Insert(c.index, "XY"), 6);
        EXPECT_EQ(ins, c.afterInsert) << c.index;
        CString del("abcd");
        EXPECT_EQ(del.Delete(c.index, c.count), static_cast<int>(std::strlen(c.afterDelete)));
        EXPECT_EQ(del, c.afterDelete) << c.index << "," << c.count;
    }
    CString s("ac");
    EXPECT_EQ(s.Insert(1, 'b'), 3);
    EXPECT_EQ(s, "abc");
}

TEST(CStringTrim, WhiteSpaceOneCharacterAndSets) {
    CString s(" \t\r\n ab c \n");
    s.Trim();
    EXPECT_EQ(s, "ab c");
    s = "  x  ";
    s.TrimLeft();
    EXPECT_EQ(s, "x  ");
    s.TrimRight();
    EXPECT_EQ(s, "x");
    s = "xxaxx";
    s.Trim('x');
    EXPECT_EQ(s, "a");
    s = "-=a=-";
    s.Trim("=-");
    EXPECT_EQ(s, "a");
    s = "    ";
    s.Trim();
    EXPECT_TRUE(s.IsEmpty());
    s = "　提示　"; // the full-width space is a GBK character, not white space
    s.Trim();
    EXPECT_EQ(s, "　提示　");
    // The full-width space in the set is matched as a whole two-byte character.
    s.Trim("　");
    EXPECT_EQ(s, "提示");
}

TEST(CStringSpan, IncludingAndExcluding) {
    const CString s("123abc456");
    EXPECT_EQ(s.SpanIncluding("0123456789"), "123");
    EXPECT_EQ(s.SpanIncluding("abc"), "");
    EXPECT_EQ(s.SpanExcluding("abc"), "123");
    EXPECT_EQ(s.SpanExcluding("xyz"), "123abc456");
    EXPECT_EQ(s.SpanIncluding(nullptr), "");
    // The order of characters in the set does not matter.
    EXPECT_EQ(CString("提示abc").SpanIncluding("示提"), "提示");
}

TEST(CStringTokenize, SkipsRunsOfDelimiters) {
    // Leading, doubled and trailing delimiters yield no empty tokens, so an empty result together
    // with pos at -1 marks the end.
    const CString s(";;a;bb;;c;");
    int pos = 0;
    EXPECT_EQ(s.Tokenize(";", pos), "a");
    EXPECT_EQ(s.Tokenize(";", pos), "bb");
    EXPECT_EQ(s.Tokenize(";", pos), "c");
    EXPECT_EQ(s.Tokenize(";", pos), "");
    EXPECT_EQ(pos, -1);
    // pos is a plain byte offset, and 2 skips both leading delimiters. With an empty delimiter set
    // the whole rest comes back as one token.
    pos = 2;
    EXPECT_EQ(s.Tokenize("", pos), "a;bb;;c;");
}

// Knows two ids and returns FALSE for others without touching out, so a failed load can be checked
// to keep the old text.
BOOL TestLoader(CString& out, UINT id) {
    if (id == 10001) {
        out = "提示";
        return TRUE;
    }
    if (id == 20) {
        out = "F%d";
        return TRUE;
    }
    return FALSE;
}

TEST(CStringLoadString, GoesThroughTheRegisteredLoader) {
    CString s("keep");
    SetCStringLoader(nullptr);
    EXPECT_FALSE(s.LoadString(10001));
    EXPECT_EQ(s, "keep");

    SetCStringLoader(TestLoader);
    EXPECT_TRUE(s.LoadString(10001));
    EXPECT_EQ(s, "提示");
    EXPECT_FALSE(s.LoadString(4));
    EXPECT_EQ(s, "提示");
    // MAKEINTRESOURCE packs the id into a pointer value, so the constructor must treat it as an id
    // and not read from it.
    EXPECT_EQ(CString(MAKEINTRESOURCE(10001)), "提示");
    // The unsigned id selects the overload that loads its format string, here "F%d", through the
    // loader.
    s.Format(20u, 7);
    EXPECT_EQ(s, "F7");
    // The loader is set outside of any one string, so it is cleared to keep it from reaching later
    // tests.
    SetCStringLoader(nullptr);
}

} // namespace
