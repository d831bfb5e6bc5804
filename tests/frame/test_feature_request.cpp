// A screen's request to the trading server and the reading of its answer.
#include "frame/frame_fixture.h"

#include "orvanta/frame/config/config_settings.h"

#include "hostsim/client.h"
#include "hostsim/user.h"

#include "host/messages.h"
#include "win/debug_output.h"

namespace frametest {
namespace {

// Sends requests from an open screen and checks how the answers are read. Sending marks the host
// busy and turns the screen's input off. The answer returns to the screen's window as
// WM_JOB_ANSWER, where ReadFeatureAnswer sorts it into accepted, refused or without a job, and the
// wait ends. A test sets the server's reply before it sends, then pumps messages so that the
// answer is delivered. The last test covers the holders that own references to host objects.
class FeatureRequest : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        m_feature = Open("fund.WT_JJSG");
        ASSERT_NE(m_feature, nullptr);
        m_screen = Screen(m_feature);
        ASSERT_NE(m_screen, nullptr);
        // Opening the screen may already have switched its input, so the list is emptied to hold
        // only what a request causes.
        m_screen->enableCalls.clear();
    }
    // The function number also serves as the tag. A test that must tell the two apart calls
    // SendFeatureRequest itself.
    int Send(int func) { return SendFeatureRequest(m_feature, &Host(), m_feature->GetHwnd(), func, func); }

    IFeature* m_feature = nullptr;
    CTestScreen* m_screen = nullptr;
};

TEST_F(FeatureRequest, AnswerComesBackThroughTheScreensWindow) {
    Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A001"}}, hostsim::Row{{417, "A002"}}}));
    // Holding the answer back keeps the request pending, so the busy state and the disabled button
    // can be observed before anything is delivered.
    HoldAnswers();
    EXPECT_EQ(Send(2126), 1);
    hostsim::Request request = LastRequest(2126);
    EXPECT_TRUE(orvtest::SameFields(request, {orvtest::Text(132, "-1"), orvtest::Text(113, "-1")}));
    EXPECT_EQ(request.hwnd, m_feature->GetHwnd());
    EXPECT_EQ(request.message, static_cast<UINT>(WM_JOB_ANSWER));
    EXPECT_EQ(request.tag, 2126);
    EXPECT_EQ(request.key, 0);
    // Waiting: the host is busy and the screen's input is off.
    EXPECT_TRUE(Host().IsBusy());
    EXPECT_FALSE(IsEnabled(kTradeButtonId));

    ReleaseAnswers();
    Pump();
    EXPECT_EQ(m_screen->lastAnswer, ANSWER_ACCEPTED);
    EXPECT_EQ(m_screen->lastFuncNo, 2126);
    EXPECT_EQ(m_screen->lastTag, 2126);
    EXPECT_EQ(m_screen->rows, (std::vector<CString>{"A001", "A002"}));
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kTradeButtonId));
    EXPECT_EQ(m_screen->enableCalls, (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_EQ(Records().busy, (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(FeatureRequest, AnswerFunctionIsItsLowSixteenBits) {
    // With these bits the answer's function arrives as 0x30000 + 2106 = 198714, and the screen
    // must still see 2106.
    Server().SetAnswerFuncHighBits(0x30000);
    Server().On(2106, hostsim::RowsReply({hostsim::Row{{417, "X"}}}));
    EXPECT_EQ(Send(2106), 1);
    Pump();
    EXPECT_EQ(m_screen->lastAnswer, ANSWER_ACCEPTED);
    EXPECT_EQ(m_screen->lastFuncNo, 2106);
}

struct RefusalCase {
    const char* name;
    BOOL weakTip;
    AnswerErrorStyle style;
    const char* box;
    UINT flags; // the screen's box flags
};

// GoogleTest finds this by argument lookup and prints the case's name; without it a failure would
// show the raw bytes of the struct.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// FeatureRequest already derives from the test base class, so only the parameter interface is
// added. TestWithParam would bring in that base a second time.
class Refusals : public FeatureRequest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusals, ShowTheErrorBoxAndEndTheWait) {
    const RefusalCase& c = GetParam();
    // This is a global, so it is set back below before the first fatal assertion, which could
    // otherwise leave it on for later tests.
    g_WEAKTIP = c.weakTip;
    m_screen->answerTexts.errorStyle = c.style;
    m_screen->answerTexts.nBoxFlags = c.flags;
    // Kind 3, code -12 and the text all appear in the long form. The weak tip reduces that form to
    // the text alone. The other style adds the function number, giving the text followed by
    // (2126), and does not look at the weak tip.
    Server().On(2126, hostsim::ErrorReply(3, -12, "资金不足"));
    hostsim::BoxExpectation box;
    box.text = c.box;
    box.caption = std::string("信息提示");
    box.answer = orvtest::Ok();
    Expect(box);
    EXPECT_EQ(Send(2126), 1);
    Pump();
    g_WEAKTIP = FALSE;
    EXPECT_EQ(m_screen->lastAnswer, ANSWER_REFUSED);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].flags, c.flags);
    EXPECT_EQ(Boxes()[0].owner, m_feature->GetHwnd());
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kTradeButtonId));
}

INSTANTIATE_TEST_SUITE_P(
    BothForms, Refusals,
    ::testing::Values(
        RefusalCase{"KindCodeText", FALSE, ANSWER_ERROR_KIND_CODE_TEXT,
                    "错误种类:3 错误代码:-12 错误信息:资金不足", 0x10},
        RefusalCase{"WeakTip", TRUE, ANSWER_ERROR_KIND_CODE_TEXT, "资金不足", 0x10},
        RefusalCase{"WeakTipInAWarningBox", TRUE, ANSWER_ERROR_KIND_CODE_TEXT, "资金不足", 0x30},
        RefusalCase{"TextAndFunction", FALSE, ANSWER_ERROR_TEXT_FUNC, "资金不足(2126)", 0x10},
        RefusalCase{"TextAndFunctionIgnoresWeakTip", TRUE, ANSWER_ERROR_TEXT_FUNC, "资金不足(2126)", 0x10}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

TEST_F(FeatureRequest, AnswerWithoutJobShowsTheNoHandleBox) {
    // No request was sent, so the wait is begun by hand to show that an answer without a job ends
    // it too.
    m_screen->BeginWait();
    ExpectBox("未能获得可用的工作句柄", orvtest::Ok());
    // No answer is being delivered: the host has no job for the message.
    EXPECT_EQ(SendMessageA(m_feature->GetHwnd(), WM_JOB_ANSWER, 0, 2126), -1);
    EXPECT_EQ(m_screen->lastAnswer, ANSWER_NO_JOB);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "信息提示");
    EXPECT_EQ(Boxes()[0].flags, 0x10u);
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(FeatureRequest, ScreenTextsChooseTheBoxTexts) {
    // A caption string serves as the body text here: both members take string IDs, and either can
    // be changed for one screen.
    m_screen->answerTexts.nNoJobText = IDS_CAPTION_TIP;
    m_screen->answerTexts.nCaption = IDS_CAPTION_INFO;
    hostsim::BoxExpectation box;
    box.text = "提示";
    box.caption = std::string("信息提示");
    Expect(box);
    SendMessageA(m_feature->GetHwnd(), WM_JOB_ANSWER, 0, 0);
    EXPECT_EQ(m_screen->lastAnswer, ANSWER_NO_JOB);
}

TEST_F(FeatureRequest, WithoutClientOrJobTheWaitEndsAtOnce) {
    Host().SetNoClient(true);
    EXPECT_EQ(Send(2126), 0);
    Host().SetNoClient(false);
    Host().CurrentClient()->RefuseJobs(true);
    EXPECT_EQ(Send(2126), 0);
    // Even with a null port the screen begins and ends its wait, because it tells the host through
    // its own context.
    EXPECT_EQ(SendFeatureRequest(m_feature, nullptr, m_feature->GetHwnd(), 2126, 2126), 0);
    EXPECT_TRUE(AllRequests().empty());
    EXPECT_FALSE(m_screen->IsWaiting());
    EXPECT_TRUE(IsEnabled(kTradeButtonId));
    // Each of the three failed sends leaves one TRUE and one FALSE. The wait therefore starts
    // before the client and job are asked for, and every failing path has to end it.
    EXPECT_EQ(Records().busy, (std::vector<BOOL>{TRUE, FALSE, TRUE, FALSE, TRUE, FALSE}));
    EXPECT_EQ(m_screen->enableCalls, (std::vector<BOOL>{FALSE, TRUE, FALSE, TRUE, FALSE, TRUE}));
}

TEST_F(FeatureRequest, WithoutScreenTheQueryTouchesNoScreen) {
    Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A001"}}}));
    EXPECT_EQ(SendFeatureRequest(nullptr, &Host(), m_feature->GetHwnd(), 2126, 5), 1);
    // Checked before the answer is delivered, so these lists show the effect of sending alone.
    EXPECT_TRUE(Records().busy.empty());
    EXPECT_TRUE(m_screen->enableCalls.empty());
    Pump();
    // The tag of 5 differs from the function number, which shows that the tag is carried through
    // separately.
    EXPECT_EQ(m_screen->lastTag, 5);
    EXPECT_EQ(m_screen->lastAnswer, ANSWER_ACCEPTED);
}

TEST_F(FeatureRequest, HandlerReadsRowsOfItsOwn) {
    Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A001"}, {418, "0123456789"}}}));
    CString wide;
    int count = -1;
    // The lambda writes to this test's local variables by reference, so the answer has to be
    // delivered before the test returns.
    m_screen->answerHandler = [&](CTestScreen& s, WPARAM w, LPARAM l) -> LRESULT {
        CFeatureAnswer answer;
        if (ReadFeatureAnswer(&s, w, l, answer) != ANSWER_ACCEPTED) {
            return answer.Result();
        }
        count = answer.RowCount();
        // The answer has a single row and the field is read after both calls, so FirstRow only
        // rewinds and NextRow steps onto the row.
        answer.Job()->FirstRow();
        answer.Job()->NextRow();
        // The size counts the terminating zero, so a buffer of 5 leaves room for "0123".
        wide = GetAnswerField(answer.Job(), 418, 5);
        return 0;
    };
    EXPECT_EQ(Send(2126), 1);
    Pump();
    EXPECT_EQ(count, 1);
    EXPECT_EQ(wide, CString("0123")) << "cut to the buffer";
    // A null job reads as an empty field and as no rows, so a caller without an answer gets
    // harmless values.
    EXPECT_EQ(GetAnswerField(nullptr, 418), CString(""));
    EXPECT_EQ(ForEachAnswerRow(nullptr, nullptr), 0);
}

TEST_F(FeatureRequest, AFieldCutInsideAChineseCharacterLosesTheHalf) {
    // "基金A" is 5 bytes: a 4-byte buffer (3 bytes of text) would cut the second character.
    Server().On(2126, hostsim::RowsReply({hostsim::Row{{403, "基金A"}, {404, "A基金"}}}));
    CString cutInside, cutAfter, whole;
    m_screen->answerHandler = [&](CTestScreen& s, WPARAM w, LPARAM l) -> LRESULT {
        CFeatureAnswer answer;
        if (ReadFeatureAnswer(&s, w, l, answer) != ANSWER_ACCEPTED) {
            return answer.Result();
        }
        answer.Job()->FirstRow();
        answer.Job()->NextRow();
        cutInside = GetAnswerField(answer.Job(), 403, 4);
        // The letter takes one byte and the next character two, which fills the 3 bytes exactly,
        // so nothing is dropped. In the field before, the same limit falls on the first half of
        // the second character.
        cutAfter = GetAnswerField(answer.Job(), 404, 4);
        whole = GetAnswerField(answer.Job(), 403, 6);
        return 0;
    };
    EXPECT_EQ(Send(2126), 1);
    Pump();
    EXPECT_EQ(cutInside, CString("基"));
    EXPECT_EQ(cutAfter, CString("A基"));
    EXPECT_EQ(whole, CString("基金A"));
}

TEST_F(FeatureRequest, HoldersReleaseTheReferenceTheyWereGivenAndNoOther) {
    hostsim::SimClient* client = Host().CurrentClient();
    hostsim::SimUser* user = Host().CurrentUser();
    ASSERT_NE(client, nullptr);
    ASSERT_NE(user, nullptr);
    // Other holders may already exist, so the test measures differences from these starting
    // counts.
    const int clientRefs = client->ModuleRefs();
    const int userRefs = user->ModuleRefs();
    {
        CKxClientPtr held(Host().GetClient());
        CKxUserPtr heldUser(Host().GetCurrentUser());
        CKxClientPtr empty;
        EXPECT_TRUE(held.IsValid());
        EXPECT_FALSE(empty.IsValid());
        // GetClient returns a reference that already belongs to the caller. A holder that added
        // its own would make this + 2 and leak one when it goes.
        EXPECT_EQ(client->ModuleRefs(), clientRefs + 1) << "taken over, not added to";
        EXPECT_EQ(user->ModuleRefs(), userRefs + 1);

        CKxJobPtr job(held->CreateJob(0, 0));
        ASSERT_TRUE(job.IsValid());
        // Detach hands the reference back without releasing it, so the raw pointer must be given
        // to a holder again or released by hand.
        IKxJob* raw = job.Detach();
        EXPECT_FALSE(job.IsValid());
        job.Reset(raw); // given back: released once, when the holder goes

        // Reset lets go of the old reference before it holds the new one.
        held.Reset(Host().GetClient());
        // The new reference raises the count to + 2 for a moment, and releasing the old one brings
        // it back to + 1.
        EXPECT_EQ(client->ModuleRefs(), clientRefs + 1);
    }
    EXPECT_EQ(client->ModuleRefs(), clientRefs);
    EXPECT_EQ(user->ModuleRefs(), userRefs);
}

} // namespace
} // namespace frametest
