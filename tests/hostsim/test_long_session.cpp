// A long session on the host: what nobody holds any more is freed (after the most recently
// released ones, kept so that a late call is still recorded), never while the module is in a
// call, and the records a session has checked can be forgotten without losing what is still
// under way.
#include "sim_helpers.h"

#include "host/ikxguiutility.h"
#include "hostsim/host_controls.h"

#include "win/window.h"

#include <algorithm>

namespace orvtest {
namespace {

using hostsim::RowsReply;

class LongSession : public SimScreenTest {
protected:
    void SetUp() override {
        caller = &addin.AddView("t.caller");
        addin.AddView("t.other");
        SimScreenTest::SetUp();
    }
    bool Kept(IKxJob* job) { return Host().FindJob(job) != nullptr; }
    bool Kept(const hostsim::SimClient* client) {
        const auto& all = Host().Clients();
        return std::any_of(all.begin(), all.end(), [&](const auto& c) { return c.get() == client; });
    }
    bool Kept(const hostsim::SimUser* user) {
        const auto& all = Host().Users();
        return std::any_of(all.begin(), all.end(), [&](const auto& u) { return u.get() == user; });
    }
    bool Kept(const IControl* control) {
        const auto& all = Host().Controls();
        return std::any_of(all.begin(), all.end(),
                           [&](const auto& c) { return static_cast<const IControl*>(c.get()) == control; });
    }
    // A job answered at once (Send(0, 0, 0, 0) and Wait), still held by the caller.
    IKxJob* Answered(IKxClient* client, int func) {
        Server().Once(func, RowsReply({hostsim::Row{{417, "A001"}}}));
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFuncNo(func);
        job->Send(nullptr, 0, 0, 0);
        EXPECT_EQ(job->Wait(1000, 1), 0);
        return job;
    }
    IControl* MakeControl(int id) {
        RECT rc{10, 10, 110, 40};
        return Host().CreateControl("ButtonEx", ScreenWnd(), &rc, id, WS_CHILD | WS_VISIBLE, "");
    }

    TestEntry* caller = nullptr;
};

TEST_F(LongSession, ReleasedJobsBeyondTheKeptNumberAreFreedAtTheEndOfAPump) {
    Settings().keptReleased = 2;
    IKxClient* client = Host().GetClient();
    std::vector<IKxJob*> jobs;
    for (int i = 0; i < 5; ++i) {
        jobs.push_back(Answered(client, 2126));
        jobs.back()->Release();
    }
    // Nothing goes outside the host's loop.
    for (IKxJob* job : jobs) {
        EXPECT_TRUE(Kept(job));
    }
    Pump();
    EXPECT_FALSE(Kept(jobs[0]));
    EXPECT_FALSE(Kept(jobs[1]));
    EXPECT_FALSE(Kept(jobs[2]));
    EXPECT_TRUE(Kept(jobs[3]));
    EXPECT_TRUE(Kept(jobs[4]));
    // A late call on one kept is still found.
    EXPECT_EQ(jobs[4]->GetRowCount(), 0);
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_THAT(Faults()[0], HasText("IKxJob::GetRowCount on job #"));
    EXPECT_THAT(Faults()[0], HasText("after its last Release"));
    Host().Faults().Clear();
    client->Release();
}

TEST_F(LongSession, JobsSomeoneStillHoldsAreNeverFreed) {
    Settings().keptReleased = 0;
    IKxClient* client = Host().GetClient();
    IKxJob* mine = Answered(client, 2126);  // the module's
    IKxJob* named = Answered(client, 2116); // a named answer's
    Host().PutCachedAnswer("JJDMCX", named, 0);
    named->Release();
    IKxJob* reader = Host().GetCachedAnswer(client, "JJDMCX", 0); // a reader of it
    HoldAnswers();
    Server().On(2124, RowsReply({hostsim::Row{{417, "B001"}}}));
    IKxJob* onItsWay = client->CreateJob(0, 0); // an answer on its way to the screen
    onItsWay->SetFuncNo(2124);
    onItsWay->Send(ScreenWnd(), WM_JOB_ANSWER, 7, 0);
    onItsWay->Release();
    Pump();
    for (IKxJob* job : {mine, named, reader, onItsWay}) {
        EXPECT_TRUE(Kept(job));
    }
    EXPECT_EQ(mine->GetRowCount(), 1);
    EXPECT_EQ(Column(reader, 417), std::vector<std::string>{"A001"});

    // Delivered and read, the answer's job has no holder left and goes with the next pump.
    ReleaseAnswers();
    Pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].values, std::vector<std::string>{"B001"});
    EXPECT_FALSE(Kept(onItsWay));
    reader->Release();
    mine->Release();
    Pump();
    EXPECT_FALSE(Kept(reader));
    EXPECT_FALSE(Kept(mine));
    EXPECT_TRUE(Kept(named));
    client->Release();
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

TEST_F(LongSession, NothingIsFreedWhileTheModuleIsInACall) {
    Settings().keptReleased = 0;
    IKxClient* client = Host().GetClient();
    IKxJob* released = nullptr;
    bool keptInTheCall = false;
    caller->SetScreenHandler([&](TestFeature&, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg != WM_USER + 5) {
            return std::nullopt;
        }
        released = Answered(client, 2126);
        released->Release();
        Host().Pump(); // a loop inside the call
        keptInTheCall = Kept(released);
        return 0;
    });
    IFeature* screenOfCaller = Open("t.caller");
    ASSERT_NE(screenOfCaller, nullptr);
    SendMessage(screenOfCaller->GetHwnd(), WM_USER + 5, 0, 0);
    EXPECT_TRUE(keptInTheCall);
    EXPECT_TRUE(Kept(released));
    Pump();
    EXPECT_FALSE(Kept(released));
    client->Release();
}

TEST_F(LongSession, HostControlsAreFreedOnceDestroyedThroughThePortAndTheirWindowIsGone) {
    Settings().keptReleased = 1;
    IControl* first = MakeControl(601);
    IControl* second = MakeControl(602);
    IControl* windowGone = MakeControl(603);
    IControl* live = MakeControl(604);
    ASSERT_TRUE(first && second && windowGone && live);
    Host().DestroyControl(first);
    Host().DestroyControl(second);
    DestroyWindow(windowGone->GetHwnd()); // the module still has to destroy it through the port
    Pump();
    EXPECT_FALSE(Kept(first));
    EXPECT_TRUE(Kept(second));
    EXPECT_TRUE(Kept(windowGone));
    EXPECT_TRUE(Kept(live));

    // Destroying again is found, for one kept and for one already freed.
    Host().DestroyControl(second);
    Host().DestroyControl(first);
    ASSERT_EQ(Faults().size(), 2u);
    EXPECT_THAT(Faults()[0], HasText("DestroyControl twice"));
    EXPECT_THAT(Faults()[1], HasText("a control the host did not make"));
    Host().Faults().Clear();

    // Only the most recently destroyed one stays.
    Host().DestroyControl(windowGone);
    Host().DestroyControl(live);
    Pump();
    EXPECT_FALSE(Kept(second));
    EXPECT_FALSE(Kept(windowGone));
    EXPECT_TRUE(Kept(live));
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

// An account that is no longer logged in lives on while the module holds its client or a job of
// it; once released, its named answers and then the client and user go.
TEST_F(LongSession, ClientsOfAnEarlierAccountGoWithTheirNamedAnswersOnceReleased) {
    Settings().keptReleased = 0;
    Settings().keptAccounts = 0;
    hostsim::SimClient* oldClient = Host().CurrentClient();
    hostsim::SimUser* oldUser = Host().CurrentUser();
    IKxClient* first = Host().GetClient();
    IKxJob* named = Answered(first, 2126);
    Host().PutCachedAnswer("JJZHCX", named, 0);
    named->Release();
    IKxJob* stillHeld = first->CreateJob(0, 0);
    Host().SwitchClient("87654321");
    Pump();
    // The module still holds the client: its named answer can still be read.
    IKxJob* old = Host().GetCachedAnswer(first, "JJZHCX", 0);
    ASSERT_NE(old, nullptr);
    old->Release();
    first->Release();
    Pump();
    EXPECT_FALSE(Kept(named));
    // A job of the account is still held: the client and user it points to stay.
    EXPECT_TRUE(Kept(oldClient));
    EXPECT_TRUE(Kept(oldUser));
    EXPECT_EQ(stillHeld->GetUser(), static_cast<IKxUser*>(oldUser));
    stillHeld->Release();
    Pump();
    EXPECT_FALSE(Kept(stillHeld));
    EXPECT_FALSE(Kept(oldClient));
    EXPECT_FALSE(Kept(oldUser));
    EXPECT_TRUE(Kept(Host().CurrentClient()));
    EXPECT_TRUE(Kept(Host().CurrentUser()));
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

TEST_F(LongSession, ForgettingTheHistoryEmptiesTheRecordsAndNumberingGoesOn) {
    Server().On(2126, RowsReply({}));
    SendRequest(Host(), nullptr, 2126, {hostsim::Text(402, "000001")}, 0);
    SendRequest(Host(), nullptr, 2126, {hostsim::Text(402, "000002")}, 0);
    ExpectBox("ok?", Ok());
    Host().Gui().MessageBox("ok?", "caption", MB_OK, ScreenWnd(), nullptr);
    Host().SetFeatureState("t.screen", 1, 0);
    Host().OpenUrl("https://example.com/");
    Host().SetBusy(TRUE);
    Params().Begin("set", "tag");
    hostsim::ProfileStore& user = Profile(hostsim::ProfileKind::kUser);
    user.SetAttribute(user.CreatePath("ROOT/A", XML_NODE_ELEMENT, 0), "v", "1");
    ASSERT_FALSE(user.Writes().empty());
    ASSERT_EQ(AllRequests().size(), 2u);

    Host().ForgetHistory();
    EXPECT_TRUE(AllRequests().empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(Records().states.empty());
    EXPECT_TRUE(Records().urls.empty());
    EXPECT_TRUE(Records().busy.empty());
    EXPECT_TRUE(Params().History().empty());
    EXPECT_TRUE(Profile(hostsim::ProfileKind::kUser).Writes().empty());
    // What the records were about stays.
    EXPECT_TRUE(Host().IsBusy());
    EXPECT_STREQ(user.GetAttribute(user.FindPath("ROOT/A"), "v"), "1");

    SendRequest(Host(), nullptr, 2126, {hostsim::Text(402, "000003")}, 0);
    ASSERT_EQ(AllRequests().size(), 1u);
    EXPECT_EQ(AllRequests()[0].seq, 2);
    EXPECT_EQ(AllRequests()[0].Get(402), "000003");
}

TEST_F(LongSession, ForgettingTheHistoryKeepsQueuedOpensAndAnswersThatCanStillCome) {
    addin.AddView("t.other");
    Host().OpenFeature("t.elsewhere", 0); // not the add-in's: recorded only
    Host().OpenFeature("t.other", 3);     // queued until the host's loop runs dry
    // No rule for 2999: the answers wait for one. One for the screen, one for a window now gone,
    // one held for the screen.
    SendRequest(Host(), ScreenWnd(), 2999, {}, 1);
    HWND gone = Host().ShowHostDialog("gone");
    SendRequest(Host(), gone, 2999, {}, 2);
    DestroyWindow(gone);
    Server().On(2998, RowsReply({hostsim::Row{{417, "C001"}}}));
    HoldAnswers();
    SendRequest(Host(), ScreenWnd(), 2998, {}, 3);
    HoldAnswers(false);
    ASSERT_EQ(AnswersWaiting(), 3);
    ASSERT_EQ(AllRequests().size(), 3u);
    const int forScreen = AllRequests()[0].seq;
    const int forGone = AllRequests()[1].seq;

    Host().ForgetHistory();
    ASSERT_EQ(Records().opened.size(), 1u);
    EXPECT_EQ(Records().opened[0].id, "t.other");
    EXPECT_EQ(AnswersWaiting(), 2);
    EXPECT_TRUE(Host().Answers().Answer(forScreen, RowsReply({hostsim::Row{{417, "D001"}}})));
    EXPECT_FALSE(Host().Answers().Answer(forGone, RowsReply({})));
    ReleaseAnswers();
    Pump();
    ASSERT_EQ(Records().opened.size(), 1u);
    EXPECT_TRUE(Records().opened[0].done);
    EXPECT_EQ(Records().opened[0].flag, 3);
    EXPECT_NE(Host().ScreenOf("t.other"), nullptr);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].values, std::vector<std::string>{"D001"});
    EXPECT_EQ(answers[1].values, std::vector<std::string>{"C001"});
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

} // namespace
} // namespace orvtest
