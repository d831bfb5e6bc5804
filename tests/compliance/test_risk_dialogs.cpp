// The dialogs of the assessment result: the customer's opinion (firm variant 35, dialog 7055) and
// the risk type of the investor's own choosing (firm variant 81, dialog 7063), opened by the
// questionnaire as the investor meets them.
#include "questionnaire_fixture.h"

#include "orvanta/resources/strings_compliance.h"

using namespace cptest;
using orvtest::Ok;
using orvtest::SameFields;

namespace {

// The level text served in field 149 of a result. No test here expects it in a box: with the
// opinion dialog the text of the second result is shown, and with the risk type dialog the result
// stays silent.
constexpr char kResult[] = "您的风险承受能力等级为：稳健型";

class RiskDialogs : public QuestionnaireFixture {
protected:
    void SetUp() override {
        QuestionnaireFixture::SetUp();
        // The questions must be on the server before a test opens the questionnaire. A single
        // Answer(1) completes them and leaves the answer string "1;".
        ServeContent(0, Questions({2}));
    }
    // Scripts, expected boxes and server replies must be in place before this call, because the
    // dialogs come up as a result of the answer. A failed ASSERT_NE leaves just this helper; the
    // calling test still runs on to its own checks.
    void AnswerTheQuestionnaire() {
        ASSERT_NE(Open("fund.JJCP"), nullptr);
        Answer(1);
    }
    // Static, so that the script lambdas that capture nothing can call it.
    static bool Ticked(HWND dlg, int id) {
        return ::SendMessageA(::GetDlgItem(dlg, id), BM_GETCHECK, 0, 0) == BST_CHECKED;
    }
    // The requests the risk-type dialog sent (mode 6).
    std::vector<hostsim::Request> TypeRequests() {
        std::vector<hostsim::Request> out;
        // The questionnaire's own result goes out under function 136 too, so field 113 has to tell
        // the two apart; the opinion's resend, for example, carries "0" there.
        for (const hostsim::Request& r : Requests(136))
            if (r.Get(113) == "6")
                out.push_back(r);
        return out;
    }
};

// ---- The customer's opinion ------------------------------------------------------------------------

class OpinionDialog : public RiskDialogs {
protected:
    // The first result asks for the opinion with that risk level code; the second is shown.
    void ServeResults(const char* code) {
        // The variant has to be set before the questionnaire is opened, so this helper comes first
        // in its tests.
        g_FirmVariant = 35;
        // Field 181 decides the form of the dialog: "1" offers the first choice alone, "4" offers
        // both with the second preselected. Once() is used up by the first submission, so the
        // resend with the opinion gets the standing reply below.
        Server().Once(136, hostsim::RowsReply({hostsim::Row{{149, kResult}, {181, code}}}));
        ServeResult(0, "已记录");
    }
};

TEST_F(OpinionDialog, Mode1OffersTheFirstChoiceOnlyAndWaitsForIt) {
    ServeResults("1");
    ExpectBox("已记录", Ok());
    Dialogs()
        .On(IDD_RISK_OPINION)
        .Do([](HWND dlg) {
            EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dlg, IDC_OPINION_AGREE)));
            EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dlg, IDC_OPINION_BEYOND)));
            // Disabling OK stops the mouse and the keyboard, but a posted WM_COMMAND still reaches
            // the dialog. The script therefore tries that way as well.
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dlg, IDOK)));
            EXPECT_FALSE(Ticked(dlg, IDC_OPINION_AGREE));
        })
        // A press of OK that reaches the dialog before a choice gives no opinion: it stays.
        .Do([](HWND dlg) { ::PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); })
        .Do([](HWND dlg) { EXPECT_TRUE(::IsWindow(dlg)); })
        .Click(IDC_OPINION_AGREE)
        .Do([](HWND dlg) { EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dlg, IDOK))); })
        .Click(IDOK);
    AnswerTheQuestionnaire();
    const std::vector<hostsim::Request> sent = Requests(136);
    ASSERT_EQ(sent.size(), 2u);
    // The opinion is appended to the answers already given: "1;" from the question plus "0;" for
    // the first choice makes "1;0;". The second choice would append "1;" instead.
    EXPECT_TRUE(SameFields(sent[1], {Text(234, "0"), Text(149, "1;0;"), Text(113, "0")}));
    EXPECT_EQ(Screen()->m_bOpinionPending, FALSE);
    EXPECT_TRUE(Dialogs().Done());
}

// One way through the dialog with both choices. The name becomes the test's suffix, and answers is
// the whole field 149 expected in the resend, not just the opinion part.
struct Mode2Case {
    const char* name;
    bool clickFirst;
    const char* answers;
};

class OpinionMode2 : public OpinionDialog, public ::testing::WithParamInterface<Mode2Case> {};

TEST_P(OpinionMode2, BothChoicesWithTheSecondPreselected) {
    const Mode2Case& c = GetParam();
    ServeResults("4");
    ExpectBox("已记录", Ok());
    // The reference lets the script be extended step by step, so the extra click can be left out
    // for one case.
    ui::Script& s = Dialogs().On(IDD_RISK_OPINION).Do([](HWND dlg) {
        EXPECT_TRUE(::IsWindowVisible(::GetDlgItem(dlg, IDC_OPINION_BEYOND)));
        EXPECT_TRUE(Ticked(dlg, IDC_OPINION_BEYOND));
        EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dlg, IDOK)));
    });
    // The two choices exclude each other: clicking the first takes the tick from the preselected
    // second, and the last digit sent changes from 1 to 0.
    if (c.clickFirst)
        s.Click(IDC_OPINION_AGREE);
    s.Click(IDOK);
    AnswerTheQuestionnaire();
    EXPECT_EQ(LastRequest(136).Get(149), c.answers);
    EXPECT_EQ(LastRequest(136).Get(113), "0");
}

INSTANTIATE_TEST_SUITE_P(Cases, OpinionMode2,
                         ::testing::Values(Mode2Case{"OkAtOnceGivesTheSecond", false, "1;1;"},
                                           Mode2Case{"FirstClickedGivesTheFirst", true, "1;0;"}),
                         [](const ::testing::TestParamInfo<Mode2Case>& i) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return std::string(i.param.name);
                         });

TEST_F(OpinionDialog, CancelSendsNothingAndShowsNoText) {
    ServeResults("1");
    Dialogs().On(IDD_RISK_OPINION).Click(IDCANCEL);
    AnswerTheQuestionnaire();
    // The one request is the original submission. Without an opinion there is no resend, so the
    // second result and its text are never fetched.
    EXPECT_EQ(Requests(136).size(), 1u);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsShown(kQuestion));
    // The answers stay: this path does not empty them.
    EXPECT_STREQ(Screen()->GetAnswers(), "1;");
}

// Centred over the view, 20 pixels below its top, 10 pixels taller than its template.
TEST_F(OpinionDialog, PlacedOverTheView) {
    ServeResults("1");
    // The view rectangle is relative to the main window, while GetWindowRect gives screen
    // coordinates. Mapping it as two points moves both corners before anything is compared.
    RECT view{};
    Host().GetViewRect(&view);
    ::MapWindowPoints(Host().MainWindow(), nullptr, reinterpret_cast<LPPOINT>(&view), 2);
    Dialogs().On(IDD_RISK_OPINION).Do([view](HWND dlg) {
        RECT rc{}, client{};
        ::GetWindowRect(dlg, &rc);
        ::GetClientRect(dlg, &client);
        const int w = rc.right - rc.left;
        // Halving drops the same remainder on both edges, so the width survives an odd sum. With
        // left + right = 1001 and w = 455 the edges are 273 and 728, again 455 apart.
        EXPECT_EQ(rc.left, (view.left + view.right - w) / 2);
        EXPECT_EQ(rc.right, (view.left + view.right + w) / 2);
        EXPECT_EQ(rc.top, view.top + 20);
        // The template's 300 x 80 dialog units are 450 x 120 pixels; 10 more in height.
        EXPECT_EQ(client.right - client.left, 450);
        // The client area is measured because the caption and borders are not part of the
        // template's size.
        EXPECT_EQ(client.bottom - client.top, 130);
    });
    Dialogs().On(IDD_RISK_OPINION).Click(IDCANCEL);
    AnswerTheQuestionnaire();
}

// ---- The risk type -----------------------------------------------------------------------------------

class RiskTypeDialog : public RiskDialogs {
protected:
    void SetUp() override {
        RiskDialogs::SetUp();
        g_FirmVariant = 81;
        // The standing reply for the questionnaire's own submission. Replies to the type request
        // are added by each test that needs one.
        ServeResult(0, kResult);
    }
    // Matches on field 113 as well as the function, so this reply does not answer the
    // questionnaire's submission, which uses function 136 too.
    void ServeTypeAnswer(hostsim::Reply reply) { Server().On(136, {{113, "6"}}, std::move(reply)); }
};

// Pairs a box's offset from the first check box with the code sent for it. The codes skip 4: boxes
// 0 to 2 send offset + 1, but box 3 sends "5" and box 4 sends "6", so a code cannot be computed
// from the offset.
struct CodeCase {
    int box; // 0 to 4
    const char* code;
};

class RiskTypeCodes : public RiskTypeDialog, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(RiskTypeCodes, TickedTypeIsSentWithItsCode) {
    const CodeCase& c = GetParam();
    ServeTypeAnswer(hostsim::RowsReply({hostsim::Row{{149, ""}}}));
    HWND dialog = nullptr;
    Dialogs()
        .On(IDD_RISK_TYPE)
        .Do([&dialog](HWND dlg) { dialog = dlg; })
        .Tick(IDC_RISK_TYPE_FIRST + c.box)
        .Click(IDOK);
    AnswerTheQuestionnaire();
    const std::vector<hostsim::Request> sent = TypeRequests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_TRUE(SameFields(sent[0], {Text(234, "0"), Text(113, "6"), Text(149, c.code)}));
    // The answer must come back to the dialog, not to the questionnaire's window. The dialog is
    // gone by now, so its saved handle is good for comparing only.
    EXPECT_EQ(sent[0].hwnd, dialog);
    EXPECT_NE(sent[0].hwnd, Window());
    EXPECT_EQ(sent[0].tag, 136);
    // An answer without text closes the dialog without a box.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Dialogs().Done());
}

INSTANTIATE_TEST_SUITE_P(Boxes, RiskTypeCodes,
                         ::testing::Values(CodeCase{0, "1"}, CodeCase{1, "2"}, CodeCase{2, "3"},
                                           CodeCase{3, "5"}, CodeCase{4, "6"}),
                         [](const ::testing::TestParamInfo<CodeCase>& i) {
                             return "Box" + std::to_string(i.param.box);
                         });

TEST_F(RiskTypeDialog, TextsAndOneTickAtATime) {
    ServeTypeAnswer(hostsim::RowsReply({hostsim::Row{{149, ""}}}));
    Dialogs()
        .On(IDD_RISK_TYPE)
        .Do([](HWND dlg) {
            char text[64] = {};
            ::GetWindowTextA(dlg, text, sizeof text);
            EXPECT_STREQ(text, "测评结果显示");
            ::GetDlgItemTextA(dlg, IDC_RISK_TYPE_FIRST + 4, text, sizeof text);
            // Compared exactly, with the trailing space of the label.
            EXPECT_STREQ(text, "激进型 ");
            ::GetDlgItemTextA(dlg, IDC_RISK_TYPE_FIRST + 1, text, sizeof text);
            EXPECT_STREQ(text, "稳健性");
        })
        .Tick(IDC_RISK_TYPE_FIRST + 0)
        .Tick(IDC_RISK_TYPE_FIRST + 2)
        .Do([](HWND dlg) {
            // These are check boxes that behave like one group: ticking offset 2 clears offset 0,
            // and the request then carries the code "3" of the remaining tick.
            EXPECT_FALSE(Ticked(dlg, IDC_RISK_TYPE_FIRST + 0));
            EXPECT_TRUE(Ticked(dlg, IDC_RISK_TYPE_FIRST + 2));
        })
        .Click(IDOK);
    AnswerTheQuestionnaire();
    ASSERT_EQ(TypeRequests().size(), 1u);
    EXPECT_EQ(TypeRequests()[0].Get(149), "3");
}

struct NoTickCase {
    const char* name;
    // Unlike a radio group, a tick can be taken back, so OK has to cope with no tick in both
    // situations.
    bool untick; // tick a box and untick it again first
};

class RiskTypeNoTick : public RiskTypeDialog, public ::testing::WithParamInterface<NoTickCase> {};

TEST_P(RiskTypeNoTick, OkWithoutATickClosesWithNoRequest) {
    ui::Script& s = Dialogs().On(IDD_RISK_TYPE);
    if (GetParam().untick)
        s.Tick(IDC_RISK_TYPE_FIRST + 3).Tick(IDC_RISK_TYPE_FIRST + 3, false);
    s.Click(IDOK);
    AnswerTheQuestionnaire();
    EXPECT_TRUE(TypeRequests().empty());
    EXPECT_TRUE(Dialogs().Done());
    // The result was recorded and the questionnaire hidden, with no box of its own.
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "1");
    EXPECT_FALSE(IsShown(kQuestion));
}

INSTANTIATE_TEST_SUITE_P(Cases, RiskTypeNoTick,
                         ::testing::Values(NoTickCase{"NeverTicked", false},
                                           NoTickCase{"TickedAndUnticked", true}),
                         [](const ::testing::TestParamInfo<NoTickCase>& i) {
                             return std::string(i.param.name);
                         });

// OK is off from the send until the answer: a second press (or Enter) sends nothing.
TEST_F(RiskTypeDialog, SecondPressWhileTheAnswerIsOnItsWaySendsNothing) {
    // The script holds answers from the moment the dialog opens, which keeps the type request
    // pending while OK is pressed again. The posted command gets past the disabled button and the
    // Enter key tries the default action; neither may add a request.
    ServeTypeAnswer(hostsim::RowsReply({hostsim::Row{{149, "已修改为进取型"}}}));
    ExpectBox("已修改为进取型", Ok());
    Dialogs()
        .On(IDD_RISK_TYPE)
        .Do([this](HWND) { Host().Answers().HoldNew(true); })
        .Tick(IDC_RISK_TYPE_FIRST + 3)
        .Click(IDOK)
        .Do([this](HWND dlg) {
            EXPECT_EQ(TypeRequests().size(), 1u);
            EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dlg, IDOK)));
            ::PostMessageA(dlg, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        })
        .Key(0, VK_RETURN)
        .Do([this](HWND) {
            EXPECT_EQ(TypeRequests().size(), 1u);
            // Holding is switched off and the pending answer let go while the dialog is still up,
            // since that answer is what ends it.
            Host().Answers().HoldNew(false);
            Host().Answers().ReleaseAll();
        });
    AnswerTheQuestionnaire();
    EXPECT_EQ(TypeRequests().size(), 1u);
    // The server's text, then the dialog ends.
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "信息提示");
    // MB_OK with the warning icon; a refusal or a missing job uses the error icon, 0x10.
    EXPECT_EQ(Boxes()[0].flags, 0x30u);
    EXPECT_TRUE(Dialogs().Done());
}

TEST_F(RiskTypeDialog, RefusalKeepsItOpenForAnotherTry) {
    // The first try meets this one-time refusal and the second the standing reply, whose empty
    // text closes the dialog without a box.
    Server().Once(136, {{113, "6"}}, hostsim::ErrorReply(1, -2, "修改失败"));
    ServeTypeAnswer(hostsim::RowsReply({hostsim::Row{{149, ""}}}));
    ExpectBox("修改失败", Ok());
    Dialogs()
        .On(IDD_RISK_TYPE)
        .Tick(IDC_RISK_TYPE_FIRST + 1)
        .Click(IDOK)
        .Do([](HWND dlg) { EXPECT_TRUE(::IsWindowEnabled(::GetDlgItem(dlg, IDOK))); })
        .Click(IDOK);
    AnswerTheQuestionnaire();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "信息提示");
    EXPECT_EQ(Boxes()[0].flags, 0x10u);
    // The box was ticked once but sent twice: the tick survives the refusal, and OK is enabled
    // again for the retry.
    EXPECT_EQ(TypeRequests().size(), 2u);
    EXPECT_TRUE(Dialogs().Done());
}

TEST_F(RiskTypeDialog, AnswerWithoutAJobReportsAndStaysOpen) {
    // The answer message is posted by hand and no type request ever goes out, so there is no job
    // it could belong to. The dialog reports that and stays until the script closes it.
    ExpectBox(Str(IDS_CP_NO_JOB), Ok());
    Dialogs()
        .On(IDD_RISK_TYPE)
        .Do([](HWND dlg) { ::PostMessageA(dlg, WM_JOB_ANSWER, 4711, 136); })
        .Do([](HWND dlg) { EXPECT_TRUE(::IsWindow(dlg)); })
        .Close();
    AnswerTheQuestionnaire();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].flags, 0x10u);
    EXPECT_TRUE(TypeRequests().empty());
}

// An answer that comes after the dialog was closed is dropped: no box.
TEST_F(RiskTypeDialog, AnswerAfterTheDialogClosedIsReleasedWithoutABox) {
    // The reply carries a text on purpose: with the dialog open it would bring up a box, so an
    // empty box list afterwards shows that it was dropped.
    ServeTypeAnswer(hostsim::RowsReply({hostsim::Row{{149, "已修改"}}}));
    Dialogs()
        .On(IDD_RISK_TYPE)
        .Do([this](HWND) { Host().Answers().HoldNew(true); })
        .Tick(IDC_RISK_TYPE_FIRST)
        .Click(IDOK)
        .Close();
    AnswerTheQuestionnaire();
    EXPECT_EQ(TypeRequests().size(), 1u);
    ReleaseAnswers();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(Records().droppedAnswers.empty());
    // The host is shut down before the faults are read, so that problems found during shutdown
    // count too.
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

} // namespace
