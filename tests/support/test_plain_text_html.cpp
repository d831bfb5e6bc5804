// A plain text as a page for the embedded browser: the characters HTML gives a
// meaning are escaped, double-byte characters stay whole, bytes that are no
// character become U+FFFD; and the cut of a text at a character boundary.
#include "orvanta/support/plain_text_html.h"

#include "fixture/printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(PlainTextHtml, EscapesMarkupAndKeepsCharactersWhole) {
    struct Case {
        const char* text;
        const char* html;
    };
    const Case cases[] = {
        {"", ""},
        {"风险提示", "风险提示"},
        {"<b>&\"'</b>", "&lt;b&gt;&amp;&quot;&#39;&lt;/b&gt;"},
        {"第一行\r\n\t第二行", "第一行\r\n\t第二行"},
        // A double-byte character whose second byte is '\\', '|' or '`' stays one character.
        {"\x95\x5C\x88\x7C\x88\x60", "\x95\x5C\x88\x7C\x88\x60"},
        // A lead byte without a second byte, before ASCII, and at the end.
        {"\x81<", "&#xFFFD;&lt;"},
        {"abc\xB7", "abc&#xFFFD;"},
        {"\xFF", "&#xFFFD;"},
        {"\x80", "\x80"}, // the euro sign of the code page
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.html), EscapeHtmlText(c.text)) << c.html;
    EXPECT_EQ(CString(""), EscapeHtmlText(nullptr));
}

TEST(PlainTextHtml, ThePageHoldsTheTextInAPreformattedBlock) {
    const CString page = PlainTextToHtml("<script>x</script>");
    EXPECT_EQ(0, page.Find("<html>"));
    EXPECT_GE(page.Find("charset=gbk"), 0);
    EXPECT_GE(page.Find("<pre style=\"white-space:pre-wrap\">&lt;script&gt;x&lt;/script&gt;</pre>"), 0);
    EXPECT_LT(page.Find("<script>"), 0);
}

TEST(PlainTextHtml, CutsAtACharacterBoundary) {
    struct Case {
        const char* text;
        int max;
        const char* cut;
    };
    const Case cases[] = {
        {"abcdef", 4, "abcd"}, {"abcdef", 10, "abcdef"}, {"ab基金", 3, "ab"}, {"ab基金", 4, "ab基"},
        {"ab基金", 5, "ab基"}, {"abc", 0, ""},           {"abc", -5, ""},     {"a\xB7", 2, "a\xB7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CString(c.cut), CutAtCharBoundary(c.text, c.max)) << c.text << " " << c.max;
    EXPECT_EQ(CString(""), CutAtCharBoundary(nullptr, 5));
}

// A lead byte before a byte that is no trail byte: with any pairing the two make a character and
// the lead goes when only it would fit; with trail pairing the lead stands alone and stays.
TEST(PlainTextHtml, CutPairsALeadByteAsAsked) {
    struct Case {
        const char* text;
        int max;
        GBK_PAIRING pairing;
        const char* cut;
        bool bCut;
    };
    const Case cases[] = {
        {"a\x81"
         "0b",
         2, GBK_PAIR_ANY_BYTE, "a", true},
        {"a\x81"
         "0b",
         2, GBK_PAIR_TRAIL_BYTE, "a\x81", true},
        {"a\x81"
         "0b",
         3, GBK_PAIR_ANY_BYTE,
         "a\x81"
         "0",
         true},
        {"a\x81"
         "0b",
         3, GBK_PAIR_TRAIL_BYTE,
         "a\x81"
         "0",
         true},
        {"ab基金", 5, GBK_PAIR_TRAIL_BYTE, "ab基", true},
        {"ab基金", 6, GBK_PAIR_TRAIL_BYTE, "ab基金", false},
    };
    for (const Case& c : cases) {
        bool bCut = !c.bCut;
        EXPECT_EQ(CString(c.cut), CutAtCharBoundary(c.text, c.max, c.pairing, &bCut))
            << c.text << " " << c.max;
        EXPECT_EQ(c.bCut, bCut) << c.text << " " << c.max;
    }
}

} // namespace
