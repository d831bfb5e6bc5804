// The bank order's text helpers on GBK text: the preparation of a question text, the split of a
// document field, the answer code and the clamped delay. A byte of '\\' or '@' that is the second
// half of a Chinese character is never taken for the marker it looks like.
#include "orvanta/queries/bank_lc_steps.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(BankOrderTexts, PreparationReplacesTheMarkersByCharacters) {
    struct Case {
        const char* text;
        const char* prepared;
    };
    // "乗" is 0x81 0x5C: its second byte is a backslash.
    const Case cases[] = {
        {"a\\r\\nb", "a\r\nb"}, {"a\\tb", "a\tb"}, {"a<br/>b<br />c", "a\r\n    b\r\n    c"},
        {"乗r\\n", "乗r\\n"},   {"乗t", "乗t"},    {"\\r\\n乗\\r\\n", "\r\n乗\r\n"},
        {"<BR/>", "<BR/>"},     {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::string(BankLcPrepareText(c.text, 0)), c.prepared);
    }
}

TEST(BankOrderTexts, DocumentSplitsAtTheFirstSeparatorCharacter) {
    struct Case {
        const char* field;
        char separator;
        const char* title;
        const char* body;
    };
    // "丂" is 0x81 0x40: its second byte is '@'.
    const Case cases[] = {
        {"标题@正文", '@', "标题", "正文"},
        {"标题@正文@附件", '@', "标题", "正文@附件"},
        {"标题全文", '@', "标题全文", ""},
        {"丂题@正文", '@', "丂题", "正文"},
        {"丂丂", '@', "丂丂", ""},
        {"风险\t正文<br/>下一行", '\t', "风险", "正文\r\n    下一行"},
        // Invalid GBK: a lead byte without a valid second byte stays a byte of its own.
        {"\x81!@x", '@', "\x81!", "x"},
        {"x@\x81", '@', "x", "\x81"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const BANKLC_DOCUMENT doc = BankLcSplitDocument(c.field, c.separator);
        EXPECT_EQ(std::string(doc.strTitle), c.title);
        EXPECT_EQ(std::string(doc.strBody), c.body);
    }
}

TEST(BankOrderTexts, AnswerCodeAndDelay) {
    EXPECT_EQ(BankLcAnswerCode(nullptr), 0);
    EXPECT_EQ(BankLcAnswerCode(""), 0);
    EXPECT_EQ(BankLcAnswerCode(" 3 "), 3);
    EXPECT_EQ(BankLcAnswerCode("x"), 0);
    EXPECT_EQ(BankLcAnswerCode("1"), 1);
    EXPECT_EQ(BankLcResultDelay(-1), 0u);
    EXPECT_EQ(BankLcResultDelay(2000), 2000u);
    EXPECT_EQ(BankLcResultDelay(60000), 60000u);
    EXPECT_EQ(BankLcResultDelay(60001), 60000u);
}

} // namespace
