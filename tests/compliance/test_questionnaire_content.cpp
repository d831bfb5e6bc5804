// The parser of the questionnaire content: option counts, texts cut at a character boundary,
// the answer kind, the question limit; and the decimal and cutting helpers it rests on.
#include "orvanta/compliance/questionnaire_content.h"
#include "orvanta/support/answer_rows.h"

#include "fixture/printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Field 149 holds the text, 197 the option count, and 340 onwards the options. The count and the
// number of option fields are set separately, so they can disagree. "<missing>" leaves field 197
// out, whereas "" sends it empty.
CTableAnswerRows::Row QuestionRow(const std::string& text, const std::string& count, int optionFields) {
    CTableAnswerRows::Row row{{149, text}};
    if (count != "<missing>")
        row.push_back({197, count});
    for (int k = 0; k < optionFields; ++k)
        row.push_back({340 + k, "选项" + std::to_string(k)});
    return row;
}

// The field given is the raw text of the count and count the clamped result. The flags tell the
// faults apart: "abc" is invalid, "-2" is negative, "11" is cut to ten. No case sets more than
// one.
struct CountCase {
    const char* name;
    const char* given;
    int count;
    bool invalid;
    bool negative;
    bool cut;
};

class ContentOptionCount : public ::testing::TestWithParam<CountCase> {};

TEST_P(ContentOptionCount, IsClampedAndReported) {
    const CountCase& c = GetParam();
    // Twelve option texts outnumber every accepted count, so how many are read depends on the
    // count alone.
    CTableAnswerRows rows({QuestionRow("问题", c.given, 12)});
    QUESTIONNAIRE content;
    ASSERT_EQ(ParseQuestionnaire(rows, &content), 1);
    const QUESTIONNAIRE_QUESTION& q = content.questions[0];
    EXPECT_EQ(q.nOptionCount, c.count);
    EXPECT_EQ(q.bCountInvalid, c.invalid);
    EXPECT_EQ(q.bCountNegative, c.negative);
    EXPECT_EQ(q.bOptionsCut, c.cut);
    for (int k = 0; k < q.nOptionCount; ++k)
        EXPECT_EQ(q.strOptions[k], CString(("选项" + std::to_string(k)).c_str())) << k;
    // Options past the count are not read.
    for (int k = q.nOptionCount; k < CP_MAX_OPTIONS; ++k)
        EXPECT_TRUE(q.strOptions[k].IsEmpty()) << k;
}

// A count too big for an int is still a number: "99999999999999" ends as 10 and cut, just like
// "11". "3x" and "2.5" are invalid as a whole and give 0, not the 3 or 2 they begin with. A
// missing or empty field gives 0 with no flag set.
INSTANTIATE_TEST_SUITE_P(
    Cases, ContentOptionCount,
    ::testing::Values(
        CountCase{"Three", "3", 3, false, false, false}, CountCase{"Ten", "10", 10, false, false, false},
        CountCase{"Zero", "0", 0, false, false, false},
        CountCase{"Missing", "<missing>", 0, false, false, false},
        CountCase{"Empty", "", 0, false, false, false}, CountCase{"Negative", "-2", 0, false, true, false},
        CountCase{"Eleven", "11", 10, false, false, true},
        CountCase{"Huge", "99999999999999", 10, false, false, true},
        CountCase{"HugeNegative", "-99999999999999", 0, false, true, false},
        CountCase{"Blanks", " 4 ", 4, false, false, false}, CountCase{"Plus", "+2", 2, false, false, false},
        CountCase{"Letters", "abc", 0, true, false, false},
        CountCase{"TrailingLetters", "3x", 0, true, false, false},
        CountCase{"SignOnly", "-", 0, true, false, false},
        CountCase{"Fraction", "2.5", 0, true, false, false}),
    [](const ::testing::TestParamInfo<CountCase>& i) { return std::string(i.param.name); });

TEST(ContentText, LongTextsAreCutAtACharacterBoundary) {
    struct Case {
        const char* name;
        std::string text;
        size_t kept;
    };
    std::string gbk;
    // The text grows by two two-byte characters at a time up to 1100 bytes, so a cut at 1023 would
    // fall inside a character.
    while (gbk.size() < 1100)
        gbk += "风险";
    const Case cases[] = {
        {"AsciiFits", std::string(1023, 'a'), 1023},
        {"AsciiOneOver", std::string(1024, 'a'), 1023},
        // Two-byte characters from the start: 511 whole characters fit.
        {"GbkOver", gbk, 1022},
        // One ASCII byte first: the characters end exactly at 1023.
        {"GbkShifted", "a" + gbk, 1023},
        // A lead byte without a trail byte counts alone.
        {"LoneLeadByte", std::string(1022, 'a') + "\xB0" + std::string(10, '\x01'), 1023},
    };
    for (const Case& c : cases) {
        // The same text serves as question and as option 0, so both must be cut alike.
        CTableAnswerRows::Row row{{149, c.text}, {197, "1"}, {340, c.text}};
        CTableAnswerRows rows({row});
        QUESTIONNAIRE content;
        ASSERT_EQ(ParseQuestionnaire(rows, &content), 1) << c.name;
        const QUESTIONNAIRE_QUESTION& q = content.questions[0];
        EXPECT_EQ(static_cast<size_t>(q.strText.GetLength()), c.kept) << c.name;
        EXPECT_EQ(std::string(q.strText.GetString()), c.text.substr(0, c.kept)) << c.name;
        EXPECT_EQ(q.strOptions[0], q.strText) << c.name;
        EXPECT_EQ(q.bTextsCut, c.text.size() > CP_TEXT_MAX) << c.name;
    }
}

TEST(ContentText, CutHelperNeverSplitsACharacter) {
    bool cut = false;
    // The limit counts bytes. The four characters take 8, and a limit of 5 keeps 4, because the
    // fifth byte is half of the third character.
    EXPECT_EQ(CutTextAtCharBoundary("风险提示", 5, &cut), CString("风险"));
    EXPECT_TRUE(cut);
    EXPECT_EQ(CutTextAtCharBoundary("风险提示", 8, &cut), CString("风险提示"));
    // The flag is still set from the first call, so the helper has to clear it when nothing is
    // cut.
    EXPECT_FALSE(cut);
    EXPECT_EQ(CutTextAtCharBoundary("风", 1, &cut), CString(""));
    EXPECT_TRUE(cut);
    EXPECT_EQ(CutTextAtCharBoundary("abc", 0), CString(""));
    // A limit of zero or below gives an empty text, and the flag argument may be left out.
    EXPECT_EQ(CutTextAtCharBoundary("abc", -3), CString(""));
}

TEST(ContentKind, AnswerKindOfTheExtendedQuestionnaire) {
    struct Case {
        const char* given;
        int kind;
    };
    // A number without a named kind is kept as it is, so "2" stays 2, while text that is no number
    // becomes ANSWER_KIND_INVALID.
    const Case cases[] = {{"0", ANSWER_SINGLE}, {"1", ANSWER_MULTIPLE},     {"3", ANSWER_TEXT}, {"2", 2},
                          {"", ANSWER_SINGLE},  {"x1", ANSWER_KIND_INVALID}};
    for (const Case& c : cases) {
        CTableAnswerRows::Row row = QuestionRow("问题", "2", 2);
        // An empty given leaves field 1228 out of the row. That yields ANSWER_SINGLE with
        // bKindMissing set; an explicit "0" yields the same kind without the flag.
        if (*c.given)
            row.push_back({1228, c.given});
        CTableAnswerRows rows({row});
        QUESTIONNAIRE content;
        ASSERT_EQ(ParseQuestionnaire(rows, &content), 1);
        EXPECT_EQ(content.questions[0].nAnswerKind, c.kind) << c.given;
        // A missing kind reads as the first, and is told apart for the extended questionnaire.
        EXPECT_EQ(content.questions[0].bKindMissing, !*c.given) << c.given;
    }
}

TEST(ContentRows, AtMost255QuestionsAreUsed) {
    // 255 and 256 are the two sides of the limit: 256 rows give 255 questions and 1 dropped, 300
    // give 45 dropped, while nRows keeps the full number.
    for (int n : {0, 1, 255, 256, 300}) {
        CTableAnswerRows rows;
        for (int i = 0; i < n; ++i)
            rows.AddRow(QuestionRow("问题" + std::to_string(i), "2", 2));
        QUESTIONNAIRE content;
        const int expected = n < CP_MAX_QUESTIONS ? n : CP_MAX_QUESTIONS;
        EXPECT_EQ(ParseQuestionnaire(rows, &content), expected) << n;
        EXPECT_EQ(static_cast<int>(content.questions.size()), expected) << n;
        EXPECT_EQ(content.nRows, n) << n;
        EXPECT_EQ(content.RowsDropped(), n - expected) << n;
        // With n = 0 the list is empty, and calling back() on an empty vector is undefined.
        if (expected > 0) {
            EXPECT_EQ(content.questions.back().strText,
                      CString(("问题" + std::to_string(expected - 1)).c_str()));
        }
    }
}

TEST(ContentRows, ARowWithoutFieldsIsAQuestionWithoutTextOrOptions) {
    CTableAnswerRows rows({CTableAnswerRows::Row{}, QuestionRow("问题", "1", 1)});
    QUESTIONNAIRE content;
    // The empty row still counts, so the real question stays at index 1; skipping it would shift
    // every later question.
    ASSERT_EQ(ParseQuestionnaire(rows, &content), 2);
    EXPECT_TRUE(content.questions[0].strText.IsEmpty());
    EXPECT_EQ(content.questions[0].nOptionCount, 0);
    EXPECT_EQ(content.questions[1].nOptionCount, 1);
}

TEST(ContentNumbers, DecimalFieldsAreWholeNumbersOrNothing) {
    struct Case {
        const char* text;
        BOOL ok;
        int value;
    };
    // Numbers outside the int range end at the nearest limit and still return TRUE, so 2147483648
    // becomes 2147483647. Rejected text returns FALSE and sets the value to 0.
    const Case cases[] = {{"0", TRUE, 0},
                          {"42", TRUE, 42},
                          {"-7", TRUE, -7},
                          {"\t 8 \t", TRUE, 8},
                          {"2147483647", TRUE, 2147483647},
                          {"2147483648", TRUE, 2147483647},
                          {"-2147483649", TRUE, -2147483647 - 1},
                          {"", FALSE, 0},
                          {" ", FALSE, 0},
                          {"1 2", FALSE, 0},
                          {"0x10", FALSE, 0},
                          {"--1", FALSE, 0}};
    for (const Case& c : cases) {
        // No case expects -99, so a value the helper left unwritten would fail the comparison.
        int value = -99;
        EXPECT_EQ(ParseDecimalField(c.text, &value), c.ok) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
    int value = -99;
    EXPECT_FALSE(ParseDecimalField(nullptr, &value));
    EXPECT_EQ(value, 0);
}

} // namespace
