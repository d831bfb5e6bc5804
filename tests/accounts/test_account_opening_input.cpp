// Typed input of the account-opening screen: the guard against the four words, the form lock of
// the contact inputs, the post code's digits, variant 40's mobile length and the edits' limits.
#include "account_opening_fixture.h"

#include "orvanta/accounts/sql_keyword_guard.h"

#include "fixture/text.h"
#include "win/debug_output.h"
#include "win/window.h"

namespace accounttest {
namespace {

// ---- The guard's word search on its own ----
struct WordCase {
    const char* text;
    bool refused;
};

void PrintTo(const WordCase& c, std::ostream* os) {
    *os << (c.refused ? "refused" : "kept");
}

class SqlKeywordSearch : public ::testing::TestWithParam<WordCase> {};

TEST_P(SqlKeywordSearch, FindsTheWordsAnywhereInAnyCase) {
    EXPECT_EQ(ContainsSqlKeyword(GetParam().text) != FALSE, GetParam().refused) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, SqlKeywordSearch,
    ::testing::Values(WordCase{"Selection", true}, WordCase{"DELETE", true}, WordCase{"upDate me", true},
                      WordCase{"reinserting", true}, WordCase{"中select", true}, WordCase{"sel ect", false},
                      WordCase{"上海路1号", false}, WordCase{"", false},
                      // The second byte of a double-byte character is no letter: 0x81 's' is one
                      // character, so "elect" is all that follows it.
                      WordCase{"\x81select", false},
                      // Broken GBK: a lone lead byte at the end, bytes no code page uses.
                      WordCase{"abc\x81", false}, WordCase{"\xFF\xFFselect", true},
                      WordCase{"\x80update", true}),
    [](const ::testing::TestParamInfo<WordCase>& info) {
        // "Case3_reinserting": the text's letters and digits, the rest left out.
        std::string name = "Case" + std::to_string(info.index) + "_";
        for (const char* p = info.param.text; *p; ++p)
            if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9'))
                name += *p;
        return name + (info.param.refused ? "_refused" : "_kept");
    });

class AccountOpeningInput : public AccountOpeningTest {
protected:
    void SetUp() override {
        AccountOpeningTest::SetUp();
        AnswerCompanies();
        AnswerRegisteredData();
    }
};

TEST_F(AccountOpeningInput, APastedWordPutsThePreviousTextBack) {
    ASSERT_NE(OpenScreen(), nullptr);
    struct Case {
        int id;
        const char* word;
    };
    // Every edit the guard watches, each with another word.
    const Case cases[] = {{kAddress, "Selection"}, {kName, "DELETE"},        {kCertNo, "update"},
                          {kPhone, "INSERT"},      {kWorkPhone, "xSelectx"}, {kHomePhone, "deleted"},
                          {kFax, "upDATE"},        {kIncome, "insert"},      {kEmail, "a@select.cn"},
                          {kMobile, "delete"}};
    for (const Case& c : cases) {
        Type(c.id, "12");
        Paste(c.id, c.word);
        EXPECT_THAT(TextOf(c.id), orvtest::TextIs("12")) << c.id << " " << c.word;
    }
}

TEST_F(AccountOpeningInput, TypingAWordLetterByLetterRefusesTheLetterThatCompletesIt) {
    ASSERT_NE(OpenScreen(), nullptr);
    Type(kAddress, "SELECT");
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("SELEC"));
    // Typing goes on at the end of the text put back.
    Type(kAddress, "Selection");
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("Selecion"));
    EXPECT_EQ(Caret(kAddress), 8);
}

TEST_F(AccountOpeningInput, ChineseTextAndItsBytesPass) {
    ASSERT_NE(OpenScreen(), nullptr);
    Paste(kAddress, "上海路1号");
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("上海路1号"));
    Paste(kAddress, "\x81select");
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("\x81select"));
}

TEST_F(AccountOpeningInput, InvalidGbkTypedNeitherCrashesNorLosesTheText) {
    ASSERT_NE(OpenScreen(), nullptr);
    Type(kName, "\xFF\x80\x81");
    const std::string typed = TextOf(kName);
    Paste(kAddress, "abc\x81");
    Type(kPhone, "\x81");
    EXPECT_THAT(TextOf(kName), orvtest::TextIs(typed));
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningInput, AHugePasteIsCutAtTheLimitBetweenCharacters) {
    ASSERT_NE(OpenScreen(), nullptr);
    std::string paste = "a";
    while (paste.size() < 10000) {
        paste += "中";
    }
    Paste(kName, paste);
    // 20 bytes: "a" and nine characters, never half of the tenth.
    std::string expected = "a";
    for (int i = 0; i < 9; ++i) {
        expected += "中";
    }
    EXPECT_THAT(TextOf(kName), orvtest::TextIs(expected));
    Paste(kAddress, std::string(10000, '7'));
    EXPECT_EQ(TextOf(kAddress).size(), 120u);
}

TEST_F(AccountOpeningInput, ALongerTextThanTheLimitPutThereIsKeptWhole) {
    ASSERT_NE(OpenScreen(), nullptr);
    // A name longer than the 20 bytes typing allows, as the server or the screen may set it.
    const std::string longName = "欧阳长名字的客户名称超过二十字节";
    ::SetWindowTextA(Item(kName), longName.c_str());
    Pump();
    // The next exchange of the form's data neither fails with a box nor cuts the text.
    Type(kPhone, "021");
    EXPECT_THAT(TextOf(kName), orvtest::TextIs(longName));
    EXPECT_THAT(TextOf(kPhone), orvtest::TextIs("021"));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(AccountOpeningInput, CustomerDataNeverReachesATraceLine) {
    // No registered number: the customer types the name and the number.
    Answer(2118, {{{122, "张明远"}, {454, ""}, {455, "13800006688"}, {950, "示例路1号"}}});
    debugsink::Clear();
    ASSERT_NE(OpenScreen(), nullptr);
    Type(kName, "李四");
    Type(kCertNo, "110101198001010011");
    Type(kMobile, "13911112222");
    Type(kAddress, "测试街2号");
    const std::string traces = debugsink::Text();
    for (const char* secret : {"张明远", "310101199001011234", "13800006688", "示例路1号", "李四",
                               "110101198001010011", "13911112222", "测试街2号"}) {
        EXPECT_EQ(traces.find(secret), std::string::npos) << Utf8(CString(secret));
    }
    // The requests are traced by function and tag.
    EXPECT_NE(traces.find("CJJKH: request 2118 tag 0"), std::string::npos);
}

TEST_F(AccountOpeningInput, ALetterInThePostCodeIsRefusedWithTheCaretAtTheEnd) {
    ASSERT_NE(OpenScreen(), nullptr);
    Type(kPostcode, "20a0");
    EXPECT_THAT(TextOf(kPostcode), orvtest::TextIs("200"));
    Type(kPostcode, "2001x");
    EXPECT_THAT(TextOf(kPostcode), orvtest::TextIs("2001"));
    EXPECT_EQ(Caret(kPostcode), 4);
    // Six digits at most.
    Type(kPostcode, "20012099");
    EXPECT_THAT(TextOf(kPostcode), orvtest::TextIs("200120"));
}

TEST_F(AccountOpeningInput, TheFormLockKeepsTheContactInputs) {
    ConfigKey("WTCONTROL", "JJKH_HSGT", "1");
    ASSERT_NE(OpenScreen(), nullptr);
    // The lock hides these inputs (their registered values stand as read-only texts); a change
    // that reaches them all the same is put back to what the server answered.
    const std::pair<int, std::string> locked[] = {
        {kEmail, ""}, {kAddress, "示例路1号"}, {kMobile, "13800006688"}, {kPostcode, ""}};
    for (const auto& [id, registered] : locked) {
        EXPECT_FALSE(IsShown(id)) << id;
        ::SetWindowTextA(Item(id), "123");
        Pump();
        EXPECT_THAT(TextOf(id), orvtest::TextIs(registered)) << id;
    }
    // With the lock the name and the number stand as registered, never typed.
    EXPECT_FALSE(IsShown(kName));
    EXPECT_FALSE(IsShown(kCertNo));
    EXPECT_TRUE(IsShown(kNameShown));
}

TEST_F(AccountOpeningInput, Variant40sMobileStopsAt24Characters) {
    ASSERT_NE(OpenScreen(40), nullptr);
    Type(kMobile, std::string(30, '1'));
    EXPECT_THAT(TextOf(kMobile), orvtest::TextIs(std::string(24, '1')));
    // A paste that would make it longer is put back whole.
    Type(kMobile, "139");
    Paste(kMobile, std::string(25, '2'));
    EXPECT_THAT(TextOf(kMobile), orvtest::TextIs("139"));
    EXPECT_EQ(Caret(kMobile), 3);
}

TEST_F(AccountOpeningInput, OtherVariantsTakeTheWholeMobileLimit) {
    ASSERT_NE(OpenScreen(0), nullptr);
    Type(kMobile, std::string(40, '1'));
    EXPECT_THAT(TextOf(kMobile), orvtest::TextIs(std::string(32, '1')));
}

} // namespace
} // namespace accounttest
