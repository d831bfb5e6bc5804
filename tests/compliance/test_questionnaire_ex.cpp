// The extended questionnaire: the answer kinds (one choice, several, a free text, none), its
// entries and their types, and the points in which its answer handling differs from the
// questionnaire's.
#include "questionnaire_fixture.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/resources/strings_compliance.h"

using namespace cptest;
using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameFields;

namespace {

class QuestionnaireEx : public QuestionnaireFixture {
protected:
    // The last box, as the investor saw it.
    void ExpectLastBox(const std::string& caption, UINT flags) {
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(LastBox().caption, caption);
        EXPECT_EQ(LastBox().flags, flags);
    }
};

// ---- The answer kinds ----------------------------------------------------------------------------

// One investor action on the question shown: a radio, a check box, typing into the edit, or the
// next button (expecting a box with that text, which keeps the question, when given).
struct Step {
    char op; // 'r' radio k, 'b' check box k, 't' type text, 'n' next
    int k;
    std::string text;
};
Step RadioStep(int k) {
    return {'r', k, ""};
}
Step BoxStep(int k) {
    return {'b', k, ""};
}
Step TypeStep(const std::string& text) {
    return {'t', 0, text};
}
Step NextStep(const std::string& refusal = "") {
    return {'n', 0, refusal};
}

struct KindCase {
    const char* name;
    std::vector<hostsim::Row> content;
    std::vector<Step> steps;
    const char* answers; // field 149 of the submission
};

class QuestionnaireExKinds : public QuestionnaireEx, public ::testing::WithParamInterface<KindCase> {};

TEST_P(QuestionnaireExKinds, AnswerStringFollowsTheKinds) {
    const KindCase& c = GetParam();
    ServeContent(0, c.content);
    ServeResult(0, "");
    ASSERT_NE(Open("JJCPEX"), nullptr);
    for (const Step& s : c.steps) {
        switch (s.op) {
        case 'r':
            Check(Radio(s.k));
            break;
        case 'b':
            Check(Box(s.k));
            break;
        case 't':
            Type(kAnswerText, s.text);
            break;
        default: {
            const std::string question = TextOf(kQuestion);
            if (!s.text.empty())
                ExpectBox(s.text, Ok());
            Click(kNext);
            if (!s.text.empty()) {
                ExpectLastBox("信息提示", 0x40);
                // The question stays.
                EXPECT_EQ(TextOf(kQuestion), question);
                EXPECT_TRUE(Requests(136).empty());
            }
        }
        }
    }
    ASSERT_EQ(Requests(136).size(), 1u);
    EXPECT_TRUE(SameFields(LastRequest(136), {Text(234, "0"), Text(149, c.answers), Text(113, "0")}));
}

const std::vector<std::string> kFour = {"甲", "乙", "丙", "丁"};

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionnaireExKinds,
    ::testing::Values(
        KindCase{
            "TicksOneAndThree", {KindRow("多选", "1", kFour)}, {BoxStep(1), BoxStep(3), NextStep()}, "13;"},
        KindCase{"TicksInAscendingOrderWhateverTheClicks",
                 {KindRow("多选", "1", kFour), KindRow("单选", "0", kFour)},
                 {BoxStep(3), BoxStep(0), BoxStep(2), NextStep(), RadioStep(1), NextStep()},
                 "023;1;"},
        KindCase{"NoTickGives10402",
                 {KindRow("多选", "1", kFour)},
                 {NextStep("请选择本题的答案!"), BoxStep(2), NextStep()},
                 "2;"},
        KindCase{"TextThenOption2",
                 {KindRow("文字", "3"), KindRow("单选", "0", kFour)},
                 {TypeStep("abc"), NextStep(), RadioStep(2), NextStep()},
                 "#abc2;"},
        KindCase{"EmptyTextGives1818",
                 {KindRow("文字", "3")},
                 {NextStep("请填写答案"), TypeStep("稳健"), NextStep()},
                 "#稳健"},
        KindCase{"SemicolonIsRefused",
                 {KindRow("文字", "3")},
                 {TypeStep("a;b"), NextStep("答案中不能包含“;”或“#”"), TypeStep("ab"), NextStep()},
                 "#ab"},
        KindCase{"HashIsRefused",
                 {KindRow("文字", "3"), KindRow("单选", "0", kFour)},
                 {TypeStep("#1"), NextStep("答案中不能包含“;”或“#”"), TypeStep("一"), NextStep(), NextStep()},
                 "#一0;"},
        KindCase{"UnknownKindAddsNothing",
                 {KindRow("说明", "2", kFour), KindRow("单选", "0", kFour)},
                 {NextStep(), RadioStep(1), NextStep()},
                 "1;"},
        KindCase{"MissingKindAddsNothing",
                 {KindRow("说明", nullptr, kFour), KindRow("单选", "0", kFour)},
                 {NextStep(), RadioStep(3), NextStep()},
                 "3;"},
        KindCase{"NegativeKindAddsNothing", {KindRow("说明", "-1", kFour)}, {NextStep()}, ""},
        KindCase{"KindThatIsNoNumberAddsNothing",
                 {KindRow("说明", "多"), KindRow("文字", "3")},
                 {NextStep(), TypeStep("x"), NextStep()},
                 "#x"}),
    [](const ::testing::TestParamInfo<KindCase>& i) { return std::string(i.param.name); });

// What each kind shows: the radios, the check boxes (cleared), the edit, or the text alone.
TEST_F(QuestionnaireEx, EachKindShowsItsOwnControls) {
    ServeContent(0, {KindRow("单选", "0", {"a", "b", "c"}), KindRow("多选", "1", kFour),
                     KindRow("文字", "3", {"x"}), KindRow("说明", "5", {"p", "q"})});
    ASSERT_NE(Open("JJCPEX"), nullptr);
    EXPECT_EQ(RowsShown(), 3);
    EXPECT_EQ(BoxesShown(), 0);
    EXPECT_FALSE(IsShown(kAnswerText));
    // The first option preselected and red.
    EXPECT_TRUE(Checked(Radio(0)));
    EXPECT_EQ(LabelColor(0), 255u);
    Click(kNext);

    EXPECT_EQ(TextOf(kQuestion), "多选");
    EXPECT_EQ(RowsShown(), 0);
    EXPECT_EQ(BoxesShown(), 4);
    EXPECT_EQ(TextOf(Label(3)), "丁");
    // The preselection colours label 0 and ticks nothing.
    EXPECT_EQ(LabelColor(0), 255u);
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(Checked(Box(k))) << k;
    EXPECT_FALSE(IsShown(Box(4)));
    EXPECT_FALSE(IsShown(kAnswerText));
    Check(Box(0));
    Click(kNext);

    EXPECT_EQ(TextOf(kQuestion), "文字");
    EXPECT_TRUE(IsShown(kAnswerText));
    EXPECT_TRUE(IsEnabled(kAnswerText));
    EXPECT_EQ(RowsShown(), 0);
    EXPECT_EQ(BoxesShown(), 0);
    for (int k = 0; k < CP_OPTION_ROWS; ++k)
        EXPECT_FALSE(IsShown(Label(k))) << k;
    Type(kAnswerText, "t");
    Click(kNext);

    // The question's text only: nothing of the earlier question stays.
    EXPECT_EQ(TextOf(kQuestion), "说明");
    EXPECT_TRUE(IsShown(kQuestion));
    EXPECT_FALSE(IsShown(kAnswerText));
    EXPECT_EQ(RowsShown(), 0);
    EXPECT_EQ(BoxesShown(), 0);
    for (int k = 0; k < CP_OPTION_ROWS; ++k)
        EXPECT_FALSE(IsShown(Label(k))) << k;
    EXPECT_STREQ(Screen()->GetAnswers(), "0;0;#t");
}

// A second multiple-choice question starts with every box cleared.
TEST_F(QuestionnaireEx, CheckBoxesAreClearedForTheNextQuestion) {
    ServeContent(0, {KindRow("一", "1", kFour), KindRow("二", "1", kFour)});
    ServeResult(0, "");
    ASSERT_NE(Open("JJCPEX"), nullptr);
    Check(Box(1));
    Check(Box(2));
    Click(kNext);
    EXPECT_EQ(TextOf(kQuestion), "二");
    for (int k = 0; k < 4; ++k)
        EXPECT_FALSE(Checked(Box(k))) << k;
    Check(Box(3));
    Click(kNext);
    EXPECT_EQ(LastRequest(136).Get(149), "12;3;");
}

// The edit is not emptied between free-text questions.
TEST_F(QuestionnaireEx, EditKeepsItsTextForTheNextFreeTextQuestion) {
    ServeContent(0, {KindRow("一", "3"), KindRow("二", "0", {"a", "b"}), KindRow("三", "3")});
    ServeResult(0, "");
    ASSERT_NE(Open("JJCPEX"), nullptr);
    Type(kAnswerText, "长期持有");
    Click(kNext);
    Click(kNext);
    EXPECT_EQ(TextOf(kQuestion), "三");
    EXPECT_EQ(TextOf(kAnswerText), "长期持有");
    Click(kNext);
    EXPECT_EQ(LastRequest(136).Get(149), "#长期持有0;#长期持有");
}

// ---- Entries and types ---------------------------------------------------------------------------

TEST_F(QuestionnaireEx, DzhfAsksForItsContentAtEveryActivationAndRecordsHaveDzhf) {
    ServeContent(7, {KindRow("单选", "0", {"a", "b"})});
    ServeResult(7, "已提交");
    ASSERT_NE(Open("DZHF"), nullptr);
    EXPECT_EQ(ExScreen()->GetType(), 7);
    ASSERT_EQ(Requests(138).size(), 1u);
    EXPECT_TRUE(SameFields(LastRequest(138), {Text(132, "-1"), Text(113, "-1"), Text(234, "7")}));
    EXPECT_EQ(CachePuts(), std::vector<std::string>{"DZHFWJNR"});
    ExpectBox("已提交", Ok());
    Answer(1);
    EXPECT_TRUE(SameFields(LastRequest(136), {Text(234, "7"), Text(149, "1;"), Text(113, "0")}));
    EXPECT_EQ(Stored("DZHFCheckRiskFlag", "HaveDZHF"), "1");
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "<none>");

    ASSERT_NE(Open("DZHF"), nullptr);
    EXPECT_EQ(Requests(138).size(), 2u);
    EXPECT_EQ(LastRequest(138).Get(234), "7");
    EXPECT_EQ(TextOf(kQuestion), "单选");
    Host().SendFeatureRefresh();
    Pump();
    EXPECT_EQ(Requests(138).size(), 3u);
}

// "JJCPEX" is the fund questionnaire: it shares the content cached by "fund.JJCP".
TEST_F(QuestionnaireEx, JjcpexSharesTheFundContentAndRecord) {
    ServeContent(0, {KindRow("一", "1", kFour)});
    ServeResult(0, "");
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    // The questionnaire ignores the kind: a multiple-choice question shows as radios there.
    EXPECT_EQ(RowsShown(), 4);
    ASSERT_NE(Open("JJCPEX"), nullptr);
    EXPECT_EQ(Requests(138).size(), 1u);
    EXPECT_EQ(ExScreen()->GetType(), 0);
    EXPECT_EQ(BoxesShown(), 4);
    Check(Box(0));
    Click(kNext);
    EXPECT_TRUE(SameFields(LastRequest(136), {Text(234, "0"), Text(149, "0;"), Text(113, "0")}));
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "1");
}

// ---- The differences of the answer handling --------------------------------------------------------

struct RefusalCase {
    LONG variant;
    bool nextHidden;
};

class QuestionnaireExRefusal : public QuestionnaireEx, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(QuestionnaireExRefusal, RefusalIsAStopBoxAndHidesTheButtonIn25And40) {
    g_FirmVariant = GetParam().variant;
    ServeContent(0, {KindRow("一", "0", {"a"})});
    Server().On(136, hostsim::ErrorReply(1, -3, "拒绝"));
    ASSERT_NE(Open("JJCPEX"), nullptr);
    ExpectBox("错误种类:1 错误代码:-3 错误信息:拒绝", Ok());
    Click(kNext);
    ExpectLastBox("信息提示", 0x10);
    EXPECT_EQ(IsShown(kNext), !GetParam().nextHidden);
    EXPECT_TRUE(IsShown(kQuestion));
}

INSTANTIATE_TEST_SUITE_P(Variants, QuestionnaireExRefusal,
                         ::testing::Values(RefusalCase{0, false}, RefusalCase{25, true},
                                           RefusalCase{40, true}, RefusalCase{45, false}),
                         [](const ::testing::TestParamInfo<RefusalCase>& i) {
                             return "Variant" + std::to_string(i.param.variant);
                         });

// The confirmation follows the pending flag alone: in variant 27 as in 32.
class QuestionnaireExConfirm : public QuestionnaireEx, public ::testing::WithParamInterface<LONG> {};

TEST_P(QuestionnaireExConfirm, ConfirmationInVariants27And32) {
    g_FirmVariant = GetParam();
    ServeContent(0, {KindRow("一", "3")});
    Server().Once(136, hostsim::RowsReply({hostsim::Row{{149, "请确认：稳健型"}}}));
    ServeResult(0, "已确认");
    ASSERT_NE(Open("JJCPEX"), nullptr);
    Type(kAnswerText, "保本");
    ExpectBox("请确认：稳健型", Cancel());
    ExpectBox("已确认", Ok());
    Click(kNext);
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[0].caption, "提示");
    EXPECT_EQ(Boxes()[0].flags, 0x21u);
    EXPECT_EQ(Boxes()[1].flags, 0x40u);
    // Cancel sends the same answers with mode 1; the second result ends it.
    const std::vector<hostsim::Request> sent = Requests(136);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_TRUE(SameFields(sent[0], {Text(234, "0"), Text(149, "#保本"), Text(113, "2")}));
    EXPECT_TRUE(SameFields(sent[1], {Text(234, "0"), Text(149, "#保本"), Text(113, "1")}));
}

INSTANTIATE_TEST_SUITE_P(Variants, QuestionnaireExConfirm, ::testing::Values(27, 32),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Variant" + std::to_string(info.param);
                         });

TEST_F(QuestionnaireEx, ConfirmedWithOkSendsMode0AndTheSecondResultHidesEverything) {
    g_FirmVariant = 27;
    ServeContent(0, {KindRow("一", "1", kFour)});
    Server().Once(136, hostsim::RowsReply({hostsim::Row{{149, "请确认"}}}));
    ServeResult(0, "完成");
    ASSERT_NE(Open("JJCPEX"), nullptr);
    Check(Box(2));
    ExpectBox("请确认", Ok());
    ExpectBox("完成", Ok());
    Click(kNext);
    ASSERT_EQ(Requests(136).size(), 2u);
    EXPECT_EQ(Requests(136)[1].Get(113), "0");
    EXPECT_EQ(Requests(136)[1].Get(149), "2;");
    EXPECT_EQ(ExScreen()->m_bConfirmPending, FALSE);
    // Hidden: the question, the buttons, the rows, the check boxes and the edit.
    EXPECT_FALSE(IsShown(kQuestion));
    EXPECT_FALSE(IsShown(kNext));
    EXPECT_FALSE(IsShown(kCancel));
    EXPECT_FALSE(IsShown(kAnswerText));
    for (int k = 0; k < CP_OPTION_ROWS; ++k) {
        EXPECT_FALSE(IsShown(Box(k))) << k;
        EXPECT_FALSE(IsEnabled(Box(k))) << k;
    }
}

// Firm variant 81 shows no risk-type dialog here: the result is an ordinary box.
TEST_F(QuestionnaireEx, NoRiskTypeDialogInVariant81) {
    g_FirmVariant = 81;
    ServeContent(7, {KindRow("一", "0", {"a"})});
    ServeResult(7, "稳健型");
    ASSERT_NE(Open("DZHF"), nullptr);
    ExpectBox("稳健型", Ok());
    Click(kNext);
    ExpectLastBox("提示", 0x40);
    EXPECT_FALSE(IsShown(kQuestion));
}

// Firm variant 40 writes no extra mark: type 7 records "HaveDZHF" alone.
TEST_F(QuestionnaireEx, Variant40RecordsOnlyTheTypesMark) {
    g_FirmVariant = 40;
    ServeContent(7, {KindRow("一", "0", {"a"})});
    ServeResult(7, "");
    ASSERT_NE(Open("DZHF"), nullptr);
    Click(kNext);
    EXPECT_EQ(Stored("DZHFCheckRiskFlag", "HaveDZHF"), "1");
    EXPECT_EQ(Stored("DZHFCheckRiskFlag", "HaveJJCP"), "<none>");
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "<none>");
}

// The letter's third button opens the questionnaire "fund.JJCP" here too.
TEST_F(QuestionnaireEx, LetterRetakeOpensTheFundQuestionnaire) {
    g_FirmVariant = 34;
    ServeContent(7, {KindRow("一", "0", {"a"})});
    Server().On(136, hostsim::RowsReply({hostsim::Row{{149, "稳健型"}, {142, "20260105"}, {474, "1"}}}));
    ExpectBoxContaining("稳健型", orvtest::Button(3));
    ASSERT_NE(Open("DZHF"), nullptr);
    Click(kNext);
    ASSERT_FALSE(Records().opened.empty());
    EXPECT_EQ(Records().opened.back().id, "fund.JJCP");
    EXPECT_EQ(Records().opened.back().flag, 1);
    EXPECT_EQ(Stored("DZHFCheckRiskFlag", "HaveDZHF"), "<none>");
}

// ---- Layout ------------------------------------------------------------------------------------------

TEST_F(QuestionnaireEx, CheckBoxesAreLaidOutWithTheirRows) {
    ServeContent(0, {KindRow("一", "1", {"短", std::string(300, 'y')}), KindRow("二", "0", {"a", "b"})});
    ASSERT_NE(Open("JJCPEX"), nullptr);
    RECT box0{}, label0{}, box1{}, label1{}, next{};
    ::GetWindowRect(Item(Box(0)), &box0);
    ::GetWindowRect(Item(Label(0)), &label0);
    ::GetWindowRect(Item(Box(1)), &box1);
    ::GetWindowRect(Item(Label(1)), &label1);
    ::GetWindowRect(Item(kNext), &next);
    EXPECT_EQ(box0.top, label0.top);
    EXPECT_EQ(box0.bottom, label0.bottom);
    EXPECT_EQ(box1.top, label0.bottom + 6);
    EXPECT_EQ(box1.bottom, label1.bottom);
    EXPECT_GT(label1.bottom - label1.top, label0.bottom - label0.top);
    EXPECT_EQ(next.top, label1.bottom + 6);
    Check(Box(0));
    Click(kNext);
    RECT radio1{};
    ::GetWindowRect(Item(Radio(1)), &radio1);
    ::GetWindowRect(Item(Label(1)), &label1);
    EXPECT_EQ(radio1.top, label1.top);
    EXPECT_EQ(radio1.bottom, label1.bottom);
}

// The free-text edit keeps its place under the question; the buttons go under it, never over it.
TEST_F(QuestionnaireEx, ButtonsOfAFreeTextQuestionStandUnderTheEdit) {
    ServeContent(0, {KindRow("一", "3", {"选项"}), KindRow("二", "0", {})});
    ASSERT_NE(Open("JJCPEX"), nullptr);
    RECT question{}, edit{}, next{};
    ::GetWindowRect(Item(kQuestion), &question);
    ::GetWindowRect(Item(kAnswerText), &edit);
    ::GetWindowRect(Item(kNext), &next);
    EXPECT_GT(edit.top, question.top);
    EXPECT_EQ(next.top, edit.bottom + 6);
    Type(kAnswerText, "x");
    Click(kNext);
    // Without the edit the buttons are right under the question again.
    ::GetWindowRect(Item(kNext), &next);
    EXPECT_EQ(next.top, question.bottom + 6);
}

// ---- Bad input ---------------------------------------------------------------------------------------

// Ticks beyond the options (here: a question without options) are not read: 10402.
TEST_F(QuestionnaireEx, TicksWithoutOptionsAppendNothing) {
    ServeContent(0, {KindRow("一", "1", {}), KindRow("二", "0", {"a"})});
    ASSERT_NE(Open("JJCPEX"), nullptr);
    EXPECT_EQ(BoxesShown(), 0);
    for (int k = 0; k < 3; ++k)
        ::SendMessageA(Item(Box(k)), BM_SETCHECK, BST_CHECKED, 0);
    ExpectBox(Str(IDS_CP_CHOOSE_ANSWER), Ok());
    Click(kNext);
    EXPECT_STREQ(Screen()->GetAnswers(), "");
    EXPECT_EQ(TextOf(kQuestion), "一");
}

// The edit takes no more than the room the answer string has left.
TEST_F(QuestionnaireEx, FreeTextIsLimitedToTheRoomLeft) {
    ServeContent(0, {KindRow("一", "0", {"a", "b"}), KindRow("二", "3")});
    ServeResult(0, "");
    ASSERT_NE(Open("JJCPEX"), nullptr);
    Click(kNext);
    // 511 characters in all: "0;" and the '#' leave 508.
    EXPECT_EQ(::SendMessageA(Item(kAnswerText), EM_GETLIMITTEXT, 0, 0), 508);
    Type(kAnswerText, std::string(600, 'z'));
    EXPECT_EQ(TextOf(kAnswerText).size(), 508u);
    Click(kNext);
    const std::string sent = LastRequest(136).Get(149);
    EXPECT_EQ(sent.size(), 511u);
    EXPECT_EQ(sent, "0;#" + std::string(508, 'z'));
}

// A text kept from an earlier question that no longer fits is refused, never cut.
TEST_F(QuestionnaireEx, KeptTextThatNoLongerFitsIsRefused) {
    ServeContent(0, {KindRow("一", "3"), KindRow("二", "3")});
    ServeResult(0, "");
    ASSERT_NE(Open("JJCPEX"), nullptr);
    const std::string first(300, 'a');
    Type(kAnswerText, first);
    Click(kNext);
    // 301 characters used: the second text may have 209.
    EXPECT_EQ(::SendMessageA(Item(kAnswerText), EM_GETLIMITTEXT, 0, 0), 209);
    ExpectBox(compliance_text::kCpAnswerTooLong, Ok());
    Click(kNext);
    ExpectLastBox("信息提示", 0x40);
    EXPECT_TRUE(Requests(136).empty());
    EXPECT_EQ(TextOf(kQuestion), "二");
    Type(kAnswerText, "b");
    Click(kNext);
    EXPECT_EQ(LastRequest(136).Get(149), "#" + first + "#b");
}

// Several boxes after a free text that took the room: refused, nothing cut.
TEST_F(QuestionnaireEx, AnswerThatDoesNotFitAfterALongTextIsRefused) {
    ServeContent(0, {KindRow("一", "3"), KindRow("二", "1", kFour)});
    ASSERT_NE(Open("JJCPEX"), nullptr);
    Type(kAnswerText, std::string(509, 'q'));
    Click(kNext);
    Check(Box(0));
    Check(Box(1));
    ExpectBox(compliance_text::kCpAnswerTooLong, Ok());
    Click(kNext);
    EXPECT_EQ(std::string(Screen()->GetAnswers()), "#" + std::string(509, 'q'));
    EXPECT_TRUE(Requests(136).empty());
}

} // namespace
