// Broken and unexpected answers on the questionnaire screen: empty contents, option counts out of
// range, overlong texts, answers that come late, twice, for another function or without a job,
// results without text, and questionnaires longer than the answer string.
#include "questionnaire_fixture.h"

#include "orvanta/resources/strings_compliance.h"

using namespace cptest;
using orvtest::Ok;
using orvtest::SameFields;

namespace {

class QuestionnaireBadInput : public QuestionnaireFixture {
protected:
    // Sends a request of the given function to the screen's window, as if the screen had sent it.
    void SendStrayRequest(int func) {
        // The reply carries text in field 149, where a result's text also comes, so a screen that
        // took this answer for its own would have something to show in a box.
        Server().On(func, hostsim::RowsReply({hostsim::Row{{149, "其他"}}}));
        IKxClient* client = Host().GetClient();
        ASSERT_NE(client, nullptr);
        IKxJob* job = client->CreateJob(0, 0);
        job->Reset(0);
        job->SetFuncNo(func);
        // The answer comes to the screen's window under the same message as its own answers, so
        // the function number is what sets it apart.
        job->Send(Window(), WM_JOB_ANSWER, func, 0);
        job->Release();
        client->Release();
    }
};

} // namespace

TEST_F(QuestionnaireBadInput, ContentWithoutRowsShowsNothingAndIsAskedForAgain) {
    // The first request uses up this empty reply; the content set on the next line then serves the
    // second one.
    Server().Once(138, hostsim::RowsReply({}));
    ServeContent(0, Questions({2}));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_FALSE(IsShown(kQuestion));
    EXPECT_EQ(RowsShown(), 0);
    // Empty content must not be cached, or the second activation below would find it and not ask
    // again.
    EXPECT_TRUE(CachePuts().empty());
    EXPECT_EQ(Stored("JJCPAns", "JJCPIndex"), "<none>");
    EXPECT_TRUE(IsEnabled(kNext));

    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_EQ(Requests(138).size(), 2u);
    EXPECT_EQ(TextOf(kQuestion), "问题0");
    // With nothing to answer, the button sent nothing meanwhile.
    EXPECT_TRUE(Requests(136).empty());
}

TEST_F(QuestionnaireBadInput, PressesBeforeAnyContentSendNothing) {
    Server().On(138, hostsim::RowsReply({}));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Host().ResizeView(800, 600);
    Pump();
    // Clicks on a hidden button would prove nothing, so the button has to be visible first.
    ASSERT_TRUE(IsShown(kNext));
    Click(kNext);
    Click(kNext);
    EXPECT_TRUE(Requests(136).empty());
    // The presses must not leave answers behind either, such as "0;0;".
    EXPECT_STREQ(Screen()->GetAnswers(), "");
}

// The field count holds the option count as sent, rows is what the screen should show for it, and
// traced tells whether the trace should mention question 0. An empty count gives 0 rows and no
// trace; "11" gives 10 rows and a trace.
struct BadCountCase {
    const char* name;
    const char* count;
    int rows;
    bool traced;
};

class QuestionnaireBadCount : public QuestionnaireFixture,
                              public ::testing::WithParamInterface<BadCountCase> {};

TEST_P(QuestionnaireBadCount, QuestionIsShownWithTheRowsItCanHave) {
    const BadCountCase& c = GetParam();
    std::vector<std::string> options;
    // Twelve options are supplied in every case, so the rows shown follow from the count and the
    // limit of ten, not from a lack of texts.
    for (int k = 0; k < 12; ++k)
        options.push_back("选项" + std::to_string(k));
    ServeContent(0, {QuestionRow("问题0", options, c.count), QuestionRow("问题1", {"甲", "乙"})});
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_TRUE(IsShown(kQuestion));
    EXPECT_EQ(TextOf(kQuestion), "问题0");
    EXPECT_EQ(RowsShown(), c.rows);
    if (c.rows > 0) {
        EXPECT_EQ(TextOf(Label(c.rows - 1)), "选项" + std::to_string(c.rows - 1));
    }
    EXPECT_EQ(Trace().find("questionnaire: question 0") != std::string::npos, c.traced) << Trace();
    // Laid out: the button stands under the last row shown.
    RECT button{}, last{};
    ::GetWindowRect(Item(kNext), &button);
    ::GetWindowRect(Item(c.rows > 0 ? Label(c.rows - 1) : kQuestion), &last);
    // The gap is 6 pixels below label 9 for "11", and below the question itself when there are no
    // rows.
    EXPECT_EQ(button.top, last.bottom + 6);

    // The question is answered like any other (the last row included) and the next one follows.
    Answer(c.rows > 0 ? c.rows - 1 : -1);
    EXPECT_EQ(TextOf(kQuestion), "问题1");
    // A question without rows still adds "0;", so the string keeps an entry for it. For "11" the
    // last row has index 9 and gives "9;".
    EXPECT_STREQ(Screen()->GetAnswers(), c.rows > 0 ? (std::to_string(c.rows - 1) + ";").c_str() : "0;");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, QuestionnaireBadCount,
    ::testing::Values(BadCountCase{"Missing", "", 0, false}, BadCountCase{"Negative", "-3", 0, true},
                      BadCountCase{"Eleven", "11", 10, true}, BadCountCase{"NotANumber", "三", 0, true}),
    [](const ::testing::TestParamInfo<BadCountCase>& i) { return std::string(i.param.name); });

TEST_F(QuestionnaireBadInput, LongTextsAreCutAtACharacterBoundary) {
    std::string question;
    while (question.size() < 2000)
        question += "测";
    // Each Chinese character here takes two bytes, so within 1023 bytes the question keeps 511
    // characters, which is 1022 bytes. The leading "a" shifts the option by one byte, and 1 + 511
    // * 2 fills 1023 exactly.
    const std::string option = "a" + question;
    std::string result;
    while (result.size() < 1500)
        result += "稳健";
    ServeContent(0, {QuestionRow(question, {option})});
    ServeResult(0, result);
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_EQ(TextOf(kQuestion), question.substr(0, 1022));
    EXPECT_EQ(TextOf(Label(0)), option.substr(0, 1023));

    // The box is announced before the answer, because the submission that follows from Answer
    // brings it up.
    ExpectBox(result.substr(0, 1022), Ok());
    Answer(0);
}

TEST_F(QuestionnaireBadInput, ContentArrivingAfterTheScreenClosedIsDropped) {
    ServeContent(0, Questions({2}));
    HoldAnswers();
    IFeature* screen = Open("fund.JJCP");
    ASSERT_NE(screen, nullptr);
    // The answer must still be on its way when the screen closes; otherwise the late arrival would
    // not be covered.
    ASSERT_EQ(AnswersWaiting(), 1);
    Close(screen);
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(CachePuts().empty());
    EXPECT_FALSE(Host().IsBusy());
    // The job and everything else was released (checked again when the host shuts down).
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

TEST_F(QuestionnaireBadInput, AnswerForAnotherFunctionIsReleasedAndChangesNothing) {
    ServeContent(0, Questions({2}));
    Server().On(136, hostsim::NoAnswerReply());
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Answer(1);
    ASSERT_FALSE(IsEnabled(kNext));
    ASSERT_TRUE(Host().IsBusy());

    SendStrayRequest(2126);
    Pump();
    // No box, the submission still pending: the button stays off.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsEnabled(kNext));
    EXPECT_TRUE(Host().IsBusy());
    EXPECT_EQ(Requests(136).size(), 1u);
}

TEST_F(QuestionnaireBadInput, AnswerWithoutAJobReportsAndEnablesTheButtons) {
    ServeContent(0, Questions({2}));
    // The server leaves the submission unanswered, so the message posted below is what has to
    // bring up the box and switch the button back on.
    Server().On(136, hostsim::NoAnswerReply());
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Answer(1);
    ASSERT_FALSE(IsEnabled(kNext));

    ExpectBox(Str(IDS_CP_NO_JOB), Ok());
    ::PostMessageA(Window(), WM_JOB_ANSWER, 4711, 136);
    Pump();
    EXPECT_EQ(LastBox().caption, "信息提示");
    EXPECT_EQ(LastBox().flags, 0x10u);
    EXPECT_TRUE(IsEnabled(kNext));
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(QuestionnaireBadInput, TwoActivationsWhileTheContentIsOnItsWayShowQuestion0Once) {
    ServeContent(0, Questions({3, 2}));
    HoldAnswers();
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_EQ(Requests(138).size(), 1u);
    ReleaseAnswers();
    Pump();
    // Content handled twice would put the name in this list twice.
    EXPECT_EQ(CachePuts(), std::vector<std::string>{"JJWJNR"});
    EXPECT_EQ(TextOf(kQuestion), "问题0");
    EXPECT_EQ(RowsShown(), 3);
    EXPECT_TRUE(IsEnabled(kNext));
    EXPECT_FALSE(Host().IsBusy());
    Answer(0);
    Answer(1);
    EXPECT_EQ(LastRequest(136).Get(149), "0;1;");
}

TEST_F(QuestionnaireBadInput, ResultWithoutTextShowsNoBoxAndHidesTheQuestionnaire) {
    ServeContent(0, Questions({2}));
    ServeResult(0, "");
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Answer(0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsShown(kQuestion));
    EXPECT_FALSE(IsShown(kNext));
    EXPECT_EQ(RowsShown(), 0);
    // An empty result text is still a result: completion is recorded although there is nothing to
    // show.
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "1");
}

TEST_F(QuestionnaireBadInput, ResultWithoutRowsCountsAsEmpty) {
    ServeContent(0, Questions({2}));
    Server().On(136, hostsim::RowsReply({}));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    Answer(0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsShown(kQuestion));
}

TEST_F(QuestionnaireBadInput, MoreThan255QuestionsUseTheFirst255) {
    ServeContent(0, Questions(std::vector<int>(300, 2)));
    ServeResult(0, "");
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    EXPECT_NE(Trace().find("has 300 questions; the first 255 are used"), std::string::npos) << Trace();
    // This answers questions 0 to 253 and leaves the screen on index 254, the last one used, where
    // the button's text changes to the submitting one.
    for (int i = 0; i < 254; ++i)
        Answer(i % 2);
    EXPECT_EQ(TextOf(kQuestion), "问题254");
    EXPECT_EQ(TextOf(kNext), "提 交");
    Answer(1);
    ASSERT_EQ(Requests(136).size(), 1u);
    std::string expected;
    for (int i = 0; i < 254; ++i)
        expected += std::to_string(i % 2) + ";";
    expected += "1;";
    // 255 answers of two characters each make 510.
    EXPECT_EQ(expected.size(), 510u);
    EXPECT_TRUE(SameFields(LastRequest(136), {Text(234, "0"), Text(149, expected), Text(113, "0")}));
}

TEST_F(QuestionnaireBadInput, NoClientServiceReportsInsteadOfWaitingForever) {
    ServeContent(0, Questions({2}));
    ASSERT_NE(Open("fund.JJCP"), nullptr);
    // The service goes away after the content has come, so that the submission alone meets its
    // absence.
    Host().SetNoClient(true);
    ExpectBox(Str(IDS_CP_NO_JOB), Ok());
    Answer(1);
    EXPECT_TRUE(Requests(136).empty());
    EXPECT_TRUE(IsEnabled(kNext));
    EXPECT_FALSE(Host().IsBusy());
    // With the service back, the next press sends the answers given.
    Host().SetNoClient(false);
    ServeResult(0, "");
    Click(kNext);
    ASSERT_EQ(Requests(136).size(), 1u);
    // The result is "1;" and not "1;1;": the answer is kept from the failed press, and the new
    // press must not append it again.
    EXPECT_EQ(LastRequest(136).Get(149), "1;");
}
