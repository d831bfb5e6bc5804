// The risk-assessment questionnaire's main paths: a full pass, the content cache per type, the
// button texts and the preselection, query-only mode, refusal and resubmission, the submission
// mode by firm variant, the cancel button, and the stock assessment's progress flag.
#include "questionnaire_fixture.h"

#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"

using namespace cptest;
using orvtest::Ok;
using orvtest::SameFields;

namespace {

// Gives the plain tests a suite name and adds nothing to the fixture. The parameterised suites
// further down derive from the same fixture on their own, since each needs its own parameter type.
class Questionnaire : public QuestionnaireFixture {};

} // namespace

// Walks one whole pass: content request, three questions, submission, result box, cleared screen.
// Answers are sent as zero-based option numbers, each followed by a semicolon, so leaving the
// first option, then choosing 2, then 1, gives "0;2;1;".
TEST_F(Questionnaire, FullPassAsksTheContentShowsItSubmitsAndRecordsTheResult) {
    ServeContent(0, {QuestionRow("您的年龄？", {"18至30岁", "31至50岁", "51岁以上"}),
                     QuestionRow("您的投资经验？", {"没有", "1至3年", "3年以上"}),
                     QuestionRow("您的投资目的？", {"保值", "增值", "高收益"})});
    ServeResult(0, "您的风险承受能力等级为：稳健型");

    ASSERT_NE(Open("fund.JJCP"), nullptr);
    ASSERT_EQ(Requests(138).size(), 1u);
    // Field 234 carries the questionnaire's type, 0 for this entry; the submission below repeats
    // it.
    EXPECT_TRUE(SameFields(LastRequest(138), {Text(132, "-1"), Text(113, "-1"), Text(234, "0")}));
    EXPECT_EQ(LastRequest(138).tag, 138);
    // The content is put in the cache as soon as its answer is handled, before any question is
    // answered.
    EXPECT_EQ(CachePuts(), std::vector<std::string>{"JJWJNR"});
    EXPECT_EQ(Stored("JJCPAns", "JJCPIndex"), "0");

    // Question 0 with its three options, the first preselected and red.
    EXPECT_TRUE(IsShown(kQuestion));
    EXPECT_EQ(TextOf(kQuestion), "您的年龄？");
    EXPECT_EQ(RowsShown(), 3);
    EXPECT_EQ(TextOf(Label(2)), "51岁以上");
    EXPECT_TRUE(Checked(Radio(0)));
    // A COLORREF keeps red in its low byte, so 255 is pure red and 0 is black.
    EXPECT_EQ(LabelColor(0), 255u);
    EXPECT_EQ(TextOf(kNext), "下一题");
    EXPECT_TRUE(IsEnabled(kNext));

    Answer(-1); // option 0 as preselected
    EXPECT_EQ(TextOf(kQuestion), "您的投资经验？");
    Check(Radio(2));
    // The click moves the red mark to the chosen option.
    EXPECT_EQ(LabelColor(2), 255u);
    EXPECT_EQ(LabelColor(0), 0u);
    Click(kNext);
    // Two answers given leaves question index 2, the last of three, so the button now offers to
    // submit. Until that press nothing has gone out as function 136.
    EXPECT_EQ(TextOf(kNext), "提 交");
    EXPECT_TRUE(Requests(136).empty());

    // The expectation has to stand before the press: the result box opens and closes before Answer
    // returns.
    ExpectBox("您的风险承受能力等级为：稳健型", Ok());
    Answer(1);
    ASSERT_EQ(Requests(136).size(), 1u);
    EXPECT_TRUE(SameFields(LastRequest(136), {Text(234, "0"), Text(149, "0;2;1;"), Text(113, "0")}));
    EXPECT_EQ(LastRequest(136).tag, 136);
    EXPECT_EQ(LastBox().caption, "提示");
    // 0x40 is MB_ICONINFORMATION with the plain OK button, whose own value is 0.
    EXPECT_EQ(LastBox().flags, 0x40u);
    EXPECT_EQ(LastBox().owner, Window());

    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "1");
    EXPECT_FALSE(IsShown(kQuestion));
    EXPECT_FALSE(IsShown(kNext));
    EXPECT_FALSE(IsShown(kCancel));
    EXPECT_EQ(RowsShown(), 0);
    // Runs over all option rows, not just the three this questionnaire used, so a row left enabled
    // beyond them would show as well.
    for (int k = 0; k < CP_OPTION_ROWS; ++k) {
        EXPECT_FALSE(IsEnabled(Radio(k))) << k;
        EXPECT_FALSE(IsEnabled(Label(k))) << k;
    }
    EXPECT_FALSE(Host().IsBusy());
}

// Which entry takes which questionnaire, where its content is kept, whether a second activation
// asks the server again, and where the result is recorded.
struct TypeCase {
    const char* entry;
    // Expected both in field 234 of the requests and from the screen's GetType.
    int type;
    const char* cacheName;
    // True when a second activation must send a new content request although the content was put
    // in the cache the first time.
    bool asksAgain;
    // Profile node and key that must hold "1" after the result has arrived.
    const char* node;
    const char* key;
};

class QuestionnaireTypes : public QuestionnaireFixture, public ::testing::WithParamInterface<TypeCase> {};

// Runs one entry through content, a single two-option question and the result, then opens it
// again. Choosing the second option gives the answer string "1;".
TEST_P(QuestionnaireTypes, CacheAndResultRecordFollowTheType) {
    const TypeCase& c = GetParam();
    ServeContent(c.type, Questions({2}));
    ServeResult(c.type, "结果");

    ASSERT_NE(Open(c.entry), nullptr);
    ASSERT_EQ(Requests(138).size(), 1u);
    EXPECT_EQ(LastRequest(138).Get(234), std::to_string(c.type));
    EXPECT_EQ(CachePuts(), std::vector<std::string>{c.cacheName});
    EXPECT_EQ(Screen()->GetType(), c.type);

    ExpectBox("结果", Ok());
    Answer(1);
    EXPECT_TRUE(
        SameFields(LastRequest(136), {Text(234, std::to_string(c.type)), Text(149, "1;"), Text(113, "0")}));
    EXPECT_EQ(Stored(c.node, c.key), "1");
    // Only the type's own mark is written.
    if (c.type == 6) {
        EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "<none>");
    } else {
        EXPECT_EQ(Stored("GPCPCheckRiskFlag", "HaveGPCP"), "<none>");
    }

    // Picked again: the screen starts over, from the cache or from a new request.
    ASSERT_NE(Open(c.entry), nullptr);
    // Counts both activations: 1 means the second was served from the cache, 2 means it asked the
    // server again.
    EXPECT_EQ(Requests(138).size(), c.asksAgain ? 2u : 1u);
    EXPECT_TRUE(IsShown(kQuestion));
    EXPECT_EQ(TextOf(kQuestion), "问题0");
    EXPECT_EQ(RowsShown(), 2);
    // Nothing is ever kept under an empty name.
    for (const std::string& name : CachePuts())
        EXPECT_FALSE(name.empty());
}

// Type 6 is the one case that asks again and the one with a node of its own; the others read their
// cached content and record under "JJCPCheckRiskFlag".
INSTANTIATE_TEST_SUITE_P(
    Entries, QuestionnaireTypes,
    ::testing::Values(TypeCase{"fund.JJCP", 0, "JJWJNR", false, "JJCPCheckRiskFlag", "HaveJJCP"},
                      TypeCase{"FXXXCP", 0, "JJWJNR", false, "JJCPCheckRiskFlag", "HaveJJCP"},
                      TypeCase{"fund.JGBJJCP", 1, "JGBWJNR", false, "JJCPCheckRiskFlag", "HaveJJCP"},
                      TypeCase{"CYBCP", 4, "CYBWJNR", false, "JJCPCheckRiskFlag", "HaveJJCP"},
                      TypeCase{"CP_TZFXCP", 6, "GPFXWJNR", true, "GPCPCheckRiskFlag", "HaveGPCP"}),
    [](const ::testing::TestParamInfo<TypeCase>& i) {
        // GoogleTest takes only letters, digits and underscores in a parameter's name, so
        // "fund.JJCP" has to become "fund_JJCP".
        std::string name = i.param.entry;
        for (char& ch : name)
            if (ch == '.')
                ch = '_';
        return name;
    });

// The three type-0 entries share one content on purpose.
TEST_F(Questionnaire, FundEntriesShareTheirContent) {
    ServeContent(0, Questions({3}));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    ASSERT_NE(Open("FXXXCP"), nullptr);
    // Both entries are of type 0, so the second finds the content the first one cached and the
    // count stays at 1.
    EXPECT_EQ(Requests(138).size(), 1u);
    EXPECT_EQ(RowsShown(), 3);
}

// The wealth-product entry shares the screen's class, but the gate sends it to its page (or
// tells that none is configured): its questionnaire never opens from the entry.
TEST_F(Questionnaire, WealthEntryGoesToItsPageNotTheQuestionnaire) {
    // Content is on offer, so the missing request below comes from the gate and not from a server
    // with nothing to give.
    ServeContent(0, Questions({3}));
    ExpectBox(GetString(nullptr, IDS_GATE_ASSESS_LINK_EMPTY), Ok());
    EXPECT_EQ(Open("financ.LCCP"), nullptr);
    EXPECT_TRUE(Requests(138).empty());
}

// Firm variant 40 also marks "HaveJJCP" in the type's own node, and records nothing more for type 4.
TEST_F(Questionnaire, FirmVariant40RecordsInTheTypesNode) {
    // Set before the first Open, because both the gate and the recording of the result depend on
    // the variant.
    g_FirmVariant = 40;
    ServeContent(6, Questions({2}));
    // An empty result text brings no box, so no expectation is set before the answers below; the
    // marks are written all the same.
    ServeResult(6, "");
    ServeContent(4, Questions({2}));
    ServeResult(4, "");
    ASSERT_NE(Open("CP_TZFXCP"), nullptr);
    Answer(0);
    EXPECT_EQ(Stored("GPCPCheckRiskFlag", "HaveJJCP"), "1");
    EXPECT_EQ(Stored("GPCPCheckRiskFlag", "HaveGPCP"), "1");
    // Has to be checked before the type 4 pass, which writes this very key.
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "<none>");

    // The gate of firm variant 40 tells what the second-board assessment is for first.
    ExpectBox(GetString(nullptr, IDS_GATE_CYB_INTRO), Ok());
    ASSERT_NE(Open("CYBCP"), nullptr);
    Answer(0);
    // The node of type 4 is the fund node, so the variant's extra mark and the ordinary one fall
    // on the same key.
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "1");
}

// ---- Button texts ------------------------------------------------------------------------------

struct ButtonCase {
    const char* name;
    LONG variant;
    // Number of questions; each is served with two options.
    int questions;
    bool fromCache; // the content is cached before the screen opens
    int answered;   // questions answered before looking
    const char* text;
};

class QuestionnaireButton : public QuestionnaireFixture, public ::testing::WithParamInterface<ButtonCase> {};

// The caption depends on three things: the question's position, the firm variant, and whether the
// content came from the server or from the cache.
TEST_P(QuestionnaireButton, ReadsAsThePositionAndVariantSay) {
    const ButtonCase& c = GetParam();
    g_FirmVariant = c.variant;
    // Parentheses matter here: they build a list of that many elements, each 2. Three questions
    // give {2, 2, 2}, where braces would give the two numbers {3, 2}.
    ServeContent(0, Questions(std::vector<int>(static_cast<size_t>(c.questions), 2)));
    if (c.fromCache) {
        // Fills the cache through the other type 0 entry and closes it, so that "fund.JJCP" opens
        // as a new screen with its content already there.
        ASSERT_NE(Open("FXXXCP"), nullptr);
        Close(Active());
    }
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    // One request in either case: the entry that filled the cache sent it, or else the screen
    // under test did.
    EXPECT_EQ(Requests(138).size(), 1u);
    for (int i = 0; i < c.answered; ++i)
        Answer(0);
    EXPECT_EQ(TextOf(kNext), c.text);
}

// Variant 33 changes only the first question's text: after one answer the button reads as for
// other firms, and at the last question the submit text wins.
INSTANTIATE_TEST_SUITE_P(Cases, QuestionnaireButton,
                         ::testing::Values(
                             // One question: the content's answer shows "提 交"; from the cache the
                             // activation then writes its own text over it.
                             ButtonCase{"OneQuestionFromTheServer", 0, 1, false, 0, "提 交"},
                             ButtonCase{"OneQuestionFromTheCache", 0, 1, true, 0, "下一题"},
                             ButtonCase{"OneQuestionFromTheCacheVariant33", 33, 1, true, 0, "确定"},
                             ButtonCase{"FirstOfThree", 0, 3, false, 0, "下一题"},
                             ButtonCase{"FirstOfThreeVariant33", 33, 3, false, 0, "确定"},
                             ButtonCase{"FirstOfThreeFromTheCacheVariant33", 33, 3, true, 0, "确定"},
                             ButtonCase{"SecondOfThreeVariant33", 33, 3, false, 1, "下一题"},
                             ButtonCase{"LastOfThree", 0, 3, false, 2, "提 交"},
                             ButtonCase{"LastOfThreeVariant33", 33, 3, false, 2, "提 交"}),
                         [](const ::testing::TestParamInfo<ButtonCase>& i) {
                             return std::string(i.param.name);
                         });

// The one-question questionnaire submits from either text.
TEST_F(Questionnaire, OneQuestionFromTheCacheSubmitsAtTheFirstPress) {
    ServeContent(0, Questions({2}));
    ServeResult(0, "");
    ASSERT_NE(Open("FXXXCP"), nullptr);
    Close(Active());
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_EQ(TextOf(kNext), "下一题");
    // The press submits because question 0 is the last one; the caption, which still reads as
    // "next", does not decide it.
    Answer(1);
    ASSERT_EQ(Requests(136).size(), 1u);
    EXPECT_EQ(LastRequest(136).Get(149), "1;");
}

// ---- Preselection ---------------------------------------------------------------------------------

struct PreselectCase {
    const char* name;
    // Value for g_JJCPSelectFirst; 1 checks the first option and paints it red when a question
    // opens, provided it has options.
    LONG selectFirst;
    // 0 stands for a question without options, which must not trap the investor.
    int options;
    bool firstChecked;     // radio 0 checked when the question opens
    bool firstRed;         // label 0 red when the question opens
    bool refusedUntouched; // pressing without a choice shows 10402
};

class QuestionnairePreselect : public QuestionnaireFixture,
                               public ::testing::WithParamInterface<PreselectCase> {};

// A press without a choice is refused only when there are options and none is checked. A question
// without options lets the press through, whatever the setting.
TEST_P(QuestionnairePreselect, PressWithoutTouchingTheRadios) {
    const PreselectCase& c = GetParam();
    g_JJCPSelectFirst = c.selectFirst;
    ServeContent(0, Questions({c.options, 2}));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_EQ(RowsShown(), c.options);
    // Without options no row is shown, so there is no first radio or label worth looking at.
    if (c.options > 0) {
        EXPECT_EQ(Checked(Radio(0)), c.firstChecked);
        EXPECT_EQ(LabelColor(0) == 255u, c.firstRed);
    }

    if (c.refusedUntouched)
        ExpectBox(Str(IDS_CP_CHOOSE_ANSWER), Ok());
    // Click rather than Answer, so that the radios stay exactly as the question opened them.
    Click(kNext);
    if (c.refusedUntouched) {
        EXPECT_EQ(LastBox().caption, "信息提示");
        EXPECT_EQ(LastBox().flags, 0x40u);
        // The question stays.
        EXPECT_EQ(TextOf(kQuestion), "问题0");
        EXPECT_EQ(Screen()->m_nQuestionIndex, 0);
        // A choice lets the investor go on.
        Answer(1);
        EXPECT_STREQ(Screen()->GetAnswers(), "1;");
    } else {
        EXPECT_EQ(TextOf(kQuestion), "问题1");
        // "0;" is recorded both for the preselected first option and for a question without
        // options; the string alone does not tell the two apart.
        EXPECT_STREQ(Screen()->GetAnswers(), "0;");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QuestionnairePreselect,
                         ::testing::Values(PreselectCase{"OnWithOptions", 1, 3, true, true, false},
                                           PreselectCase{"OffWithOptions", 0, 3, false, false, true},
                                           PreselectCase{"OffWithoutOptions", 0, 0, false, false, false},
                                           PreselectCase{"OnWithoutOptions", 1, 0, false, false, false}),
                         [](const ::testing::TestParamInfo<PreselectCase>& i) {
                             return std::string(i.param.name);
                         });

// ---- Query-only mode ----------------------------------------------------------------------------

TEST_F(Questionnaire, QueryOnlyModeStopsEveryPress) {
    g_QueryOnlyMode = TRUE;
    ServeContent(0, Questions({2, 2}));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    // The second press shows that the first left nothing behind: the check comes before the answer
    // is stored, so the string stays empty and the question does not move.
    for (int press = 0; press < 2; ++press) {
        ExpectBox(Str(IDS_QUERY_ONLY_NO_TRADE), Ok());
        Answer(1);
        EXPECT_EQ(LastBox().caption, "提示");
        EXPECT_EQ(LastBox().flags, 0x40u);
        EXPECT_EQ(TextOf(kQuestion), "问题0");
        EXPECT_STREQ(Screen()->GetAnswers(), "");
    }

    // At the last question it sends nothing either.
    g_QueryOnlyMode = FALSE;
    // With the mode off for one press the pass reaches its last question, where a press would
    // otherwise submit.
    Answer(0);
    g_QueryOnlyMode = TRUE;
    ExpectBox(Str(IDS_QUERY_ONLY_NO_TRADE), Ok());
    Answer(0);
    EXPECT_TRUE(Requests(136).empty());
    // Only the answer given while the mode was off is kept; the blocked press added nothing.
    EXPECT_STREQ(Screen()->GetAnswers(), "0;");
}

// ---- Refusal and resubmission -------------------------------------------------------------------

TEST_F(Questionnaire, RefusedSubmissionKeepsTheQuestionnaireAndSendsTheSameAnswersAgain) {
    ServeContent(0, Questions({3, 3}));
    // The single refusal is used up by the first submission; the second then gets the standing
    // result set on the next line.
    Server().Once(136, hostsim::ErrorReply(1, -5, "系统繁忙"));
    ServeResult(0, "您的风险承受能力等级为：稳健型");
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Answer(2);

    // The box puts together the error's kind, its code and the server's text, here 1, -5 and the
    // message.
    ExpectBox("错误种类:1 错误代码:-5 错误信息:系统繁忙", Ok());
    Answer(1);
    EXPECT_EQ(LastBox().caption, "信息提示");
    EXPECT_EQ(LastBox().flags, 0x40u);
    // Still on screen, the buttons usable again, nothing recorded.
    EXPECT_TRUE(IsShown(kQuestion));
    EXPECT_TRUE(IsShown(kNext));
    EXPECT_TRUE(IsEnabled(kNext));
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "<none>");

    // The next press sends the same answers, whatever the radios show now.
    Check(Radio(0));
    ExpectBox("您的风险承受能力等级为：稳健型", Ok());
    Click(kNext);
    const std::vector<hostsim::Request> sent = Requests(136);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].Get(149), "2;1;");
    EXPECT_TRUE(SameFields(sent[1], {Text(234, "0"), Text(149, "2;1;"), Text(113, "0")}));
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "1");
    EXPECT_FALSE(IsShown(kQuestion));
}

TEST_F(Questionnaire, RefusalUnderWeakTipShowsTheServersTextAlone) {
    // With this flag on, the kind 2 and the code -7 are left out of the box and only the message
    // remains.
    g_WEAKTIP = TRUE;
    ServeContent(0, Questions({2}));
    Server().On(136, hostsim::ErrorReply(2, -7, "测评已过期"));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    ExpectBox("测评已过期", Ok());
    Answer(0);
    EXPECT_EQ(LastBox().flags, 0x40u);
}

TEST_F(Questionnaire, RefusedContentIsReportedAndAskedForAgainAtTheNextActivation) {
    Server().Once(138, hostsim::ErrorReply(1, -10060, "通讯超时"));
    ServeContent(0, Questions({2}));
    ExpectBox("错误种类:1 错误代码:-10060 错误信息:通讯超时", Ok());
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    // Refused content is not cached, which is why the next activation has to ask again.
    EXPECT_TRUE(CachePuts().empty());
    EXPECT_FALSE(IsShown(kQuestion));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_EQ(Requests(138).size(), 2u);
    EXPECT_EQ(TextOf(kQuestion), "问题0");
}

// Firm variants 25, 40 and 45 hide the next button after a refusal.
class QuestionnaireRefusalVariant : public QuestionnaireFixture,
                                    public ::testing::WithParamInterface<LONG> {};

TEST_P(QuestionnaireRefusalVariant, NextButtonAfterARefusal) {
    const LONG variant = GetParam();
    g_FirmVariant = variant;
    ServeContent(0, Questions({2}));
    Server().On(136, hostsim::ErrorReply(1, -1, "拒绝"));
    // Firm variant 40's gate sends "fund.JJCP" on to "CYBCP"; the other fund entry of the same
    // questionnaire opens it there.
    ASSERT_NE(Open(variant == 40 ? "FXXXCP" : "fund.JJCP"), nullptr);
    ExpectBoxContaining("拒绝", Ok());
    Answer(0);
    // Variants 0 and 33 are the counter-cases: their button stays, so the investor can press
    // again.
    const bool hidden = variant == 25 || variant == 40 || variant == 45;
    EXPECT_EQ(IsShown(kNext), !hidden);
    EXPECT_TRUE(IsShown(kQuestion));
}

INSTANTIATE_TEST_SUITE_P(Variants, QuestionnaireRefusalVariant, ::testing::Values(0, 25, 40, 45, 33),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Variant" + std::to_string(info.param);
                         });

// ---- Submission mode ----------------------------------------------------------------------------

struct ModeCase {
    LONG variant;
    // Expected in field 113 of the submission.
    const char* mode;
    // Whether the screen notes, when sending, that a confirmation is still to come; true for the
    // two variants that send mode "2".
    bool confirmPending;
    bool cancelShown;
};

class QuestionnaireMode : public QuestionnaireFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(QuestionnaireMode, SubmissionCarriesTheVariantsMode) {
    const ModeCase& c = GetParam();
    g_FirmVariant = c.variant;
    ServeContent(0, Questions({2}));
    // No answer arrives, so the flags and buttons can be looked at as the submission left them.
    Server().On(136, hostsim::NoAnswerReply());
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_EQ(IsShown(kCancel), c.cancelShown);
    // Cleared first, so that TRUE further down can only have been set by the submission, which
    // happens in variant 35.
    Screen()->m_bOpinionPending = FALSE;
    Answer(1);
    ASSERT_EQ(Requests(136).size(), 1u);
    EXPECT_TRUE(SameFields(LastRequest(136), {Text(234, "0"), Text(149, "1;"), Text(113, c.mode)}));
    EXPECT_EQ(Screen()->m_bConfirmPending, c.confirmPending ? TRUE : FALSE);
    EXPECT_EQ(Screen()->m_bOpinionPending, c.variant == 35 ? TRUE : FALSE);
    // Waiting for the answer: the buttons are off.
    EXPECT_FALSE(IsEnabled(kNext));
    EXPECT_TRUE(Host().IsBusy());
}

// Variant 37 shows the cancel button yet submits with the ordinary mode "0", so neither of the two
// follows from the other.
INSTANTIATE_TEST_SUITE_P(Variants, QuestionnaireMode,
                         ::testing::Values(ModeCase{27, "2", true, true}, ModeCase{32, "2", true, true},
                                           ModeCase{35, "1", false, false}, ModeCase{34, "3", false, false},
                                           ModeCase{37, "0", false, true}, ModeCase{0, "0", false, false},
                                           ModeCase{33, "0", false, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& i) {
                             return "Variant" + std::to_string(i.param.variant);
                         });

// ---- The cancel button -----------------------------------------------------------------------------

TEST_F(Questionnaire, CancelInVariant27SendsTheAnswersSoFarWithMode1) {
    // Cancelling after one of three questions submits the partial string "1;". Mode "1" sets it
    // apart from a finished pass, which this variant sends with "2".
    g_FirmVariant = 27;
    ServeContent(0, Questions({2, 2, 2}));
    Server().On(136, hostsim::NoAnswerReply());
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Answer(1);
    Click(kCancel);
    ASSERT_EQ(Requests(136).size(), 1u);
    EXPECT_TRUE(SameFields(LastRequest(136), {Text(234, "0"), Text(149, "1;"), Text(113, "1")}));
    EXPECT_FALSE(IsEnabled(kCancel));
    EXPECT_FALSE(IsEnabled(kNext));
}

// Here cancelling sends nothing and drops the answers. If the first two were kept, the final
// submission would read "1;1;0;0;1;" instead of "0;0;1;".
TEST_F(Questionnaire, CancelInVariant37StartsAgain) {
    g_FirmVariant = 37;
    ServeContent(0, Questions({2, 2, 2}));
    ServeResult(0, "");
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Answer(1);
    Answer(1);
    EXPECT_EQ(TextOf(kQuestion), "问题2");
    Click(kCancel);
    EXPECT_TRUE(Requests(136).empty());
    EXPECT_EQ(TextOf(kQuestion), "问题0");
    EXPECT_STREQ(Screen()->GetAnswers(), "");
    Answer(0);
    Answer(0);
    Answer(1);
    EXPECT_EQ(LastRequest(136).Get(149), "0;0;1;");
}

// ---- Refresh --------------------------------------------------------------------------------------

TEST_F(Questionnaire, RefreshOfTheActiveScreenStartsThePassAgain) {
    // Type 6 asks the server at each activation, so a pass started again shows up as a second
    // content request.
    ServeContent(6, Questions({2, 2}));
    ASSERT_NE(Open("CP_TZFXCP"), nullptr);
    Answer(1);
    EXPECT_EQ(TextOf(kQuestion), "问题1");
    Host().SendFeatureRefresh();
    Pump();
    EXPECT_EQ(Requests(138).size(), 2u);
    EXPECT_EQ(TextOf(kQuestion), "问题0");
    EXPECT_STREQ(Screen()->GetAnswers(), "");
}

// ---- The stock assessment's progress flag ---------------------------------------------------------

namespace {

// An entry of another spelling, as another module's tree might hand it.
class NamedEntry : public IFeatureEntry {
public:
    // Keeps the pointer and makes no copy, so the name must outlive the entry; the string literals
    // used below do.
    explicit NamedEntry(const char* name) : m_name(name) {}
    int GetType() override { return 107; }
    int GetLevel() override { return 1; }
    LPCSTR GetName() override { return m_name; }
    LPCSTR GetCaption() override { return ""; }
    const FEATURE_CLASS* GetClass() override { return nullptr; }
    int Create(HWND, IFeature*, IFeature**) override { return 0; }

private:
    const char* m_name;
};

} // namespace

// The entry's name must match in full and in case before the flag is cleared.
TEST_F(Questionnaire, HostNotifyClearsTheProgressFlagOnlyForTheExactEntry) {
    ServeContent(6, Questions({2}));
    IFeature* screen = Open("CP_TZFXCP");
    ASSERT_NE(screen, nullptr);

    struct Case {
        const char* name;
        int after;
    };
    // In turn: other letter case, one character too many, a different entry, and the exact name,
    // which alone brings the flag to 0.
    const Case cases[] = {{"cp_tzfxcp", 1}, {"CP_TZFXCPX", 1}, {"fund.JJCP", 1}, {"CP_TZFXCP", 0}};
    for (const Case& c : cases) {
        // Raised again for each case, so that no case depends on what the one before it left.
        g_TZFXCPInProgress = 1;
        NamedEntry entry(c.name);
        screen->OnHostNotify(&entry, 0);
        EXPECT_EQ(g_TZFXCPInProgress, c.after) << c.name;
    }
    g_TZFXCPInProgress = 1;
    // A null entry must be tolerated and leaves the flag alone.
    screen->OnHostNotify(nullptr, 0);
    EXPECT_EQ(g_TZFXCPInProgress, 1);
    // As the host does it: with the screen's own entry.
    Host().NotifyScreen(screen, 7);
    EXPECT_EQ(g_TZFXCPInProgress, 0);
}

// Both questionnaires run on the same kind of screen, so closing must look at which one it is: the
// fund screen leaves the flag at 1, the stock screen clears it.
TEST_F(Questionnaire, ClosingTheStockAssessmentEndsItsProgress) {
    ServeContent(6, Questions({2}));
    ServeContent(0, Questions({2}));
    IFeature* fund = Open("fund.JJCP");
    ASSERT_NE(fund, nullptr);
    g_TZFXCPInProgress = 1;
    Close(fund);
    EXPECT_EQ(g_TZFXCPInProgress, 1);

    IFeature* stock = Open("CP_TZFXCP");
    ASSERT_NE(stock, nullptr);
    // Raised after Open, so the check rests on the closing alone, whatever opening did to the
    // flag.
    g_TZFXCPInProgress = 1;
    Close(stock);
    EXPECT_EQ(g_TZFXCPInProgress, 0);
}

// ---- No double send ----------------------------------------------------------------------------------

TEST_F(Questionnaire, ButtonsStayOffUntilTheAnswerAndASecondPressSendsNothing) {
    ServeContent(0, Questions({2}));
    ServeResult(0, "完成");
    // Holding the answers back keeps the screen between request and answer, the state in which a
    // second press could do harm.
    HoldAnswers();
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    // Waiting for the content.
    EXPECT_FALSE(IsEnabled(kNext));
    EXPECT_TRUE(Host().IsBusy());
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kNext));
    EXPECT_FALSE(Host().IsBusy());

    HoldAnswers();
    Answer(1);
    EXPECT_FALSE(IsEnabled(kNext));
    EXPECT_FALSE(IsEnabled(kCancel));
    // Both buttons are disabled by now and are pressed all the same; the count must stay at one
    // submission.
    PressAnyway(kNext);
    PressAnyway(kCancel);
    EXPECT_EQ(Requests(136).size(), 1u);

    // Set only now, because the box belongs to the held answer and opens once that is released.
    ExpectBox("完成", Ok());
    ReleaseAnswers();
    Pump();
    // Counted again after the answer, so the extra presses were not merely put off until the
    // buttons came back.
    EXPECT_EQ(Requests(136).size(), 1u);
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "1");
}
