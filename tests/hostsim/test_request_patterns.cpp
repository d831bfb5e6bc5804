// The ways a request travels through the simulated host: to a window, to a
// sink, synchronously with an answer or a time-out; held, reordered and
// unanswered requests; answers for windows that are gone.
#include "sim_helpers.h"

#include "win/clock.h"
#include "win/dialog.h"
#include "win/message_queue.h"
#include "win/msgbox.h"
#include "win/window.h"

namespace orvtest {
namespace {

using hostsim::ErrorReply;
using hostsim::NoAnswerReply;
using hostsim::Reply;
using hostsim::RowsReply;

// Makes one row for each id, with the id in field 417 and a fixed second field. The tests read
// column 417 back to tell by the id whose answer they got.
Reply Accounts(std::vector<std::string> ids) {
    std::vector<hostsim::Row> rows;
    for (const std::string& id : ids) {
        rows.push_back(hostsim::Row{{417, id}, {426, "000088"}});
    }
    return RowsReply(rows);
}

class RequestPatterns : public SimScreenTest {};

TEST_F(RequestPatterns, WindowAnswerCarriesKeyAndTagAndItsJob) {
    Server().On(2126, Accounts({"A001", "A002"}));
    // The last argument is the tag, which comes back in lParam. No key is given, so wParam is
    // expected to be 0.
    SendRequest(Host(), ScreenWnd(), 2126, {Text(132, "-1"), Text(113, "-1")}, 2126);
    // Nothing arrives while the module is still in its own call.
    EXPECT_TRUE(answers.empty());
    Pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].wParam, 0u);
    EXPECT_EQ(answers[0].lParam, 2126);
    EXPECT_TRUE(answers[0].gotJob);
    // The upper bits of an answered function number may be set by the server, so the comparison
    // uses the lower 16.
    EXPECT_EQ(answers[0].funcNo & 0xFFFF, 2126);
    EXPECT_EQ(answers[0].values, (std::vector<std::string>{"A001", "A002"}));
    EXPECT_TRUE(SameFields(LastRequest(2126), {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_EQ(LastRequest(2126).mode, hostsim::SendMode::Window);
    EXPECT_EQ(LastRequest(2126).userId, "12345678");
}

// The key is 2000 and the tag 7, two different values, so a mix-up of wParam and lParam would
// show.
TEST_F(RequestPatterns, KeyComesBackInWParamAndMatchesGetAnswerJob) {
    Server().On(2130, Accounts({"X"}));
    SendRequest(Host(), ScreenWnd(), 2130, {}, 7, 2000);
    std::vector<bool> wrongKey;
    // Runs inside the delivery, the one time when a job can be had at all. Asking with key 2001
    // must still give nothing, so the key is really compared.
    onAnswer = [&](WPARAM w, LPARAM) {
        IKxJob* other = Host().GetAnswerJob(w + 1);
        wrongKey.push_back(other != nullptr);
    };
    Pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].wParam, 2000u);
    EXPECT_EQ(answers[0].lParam, 7);
    EXPECT_TRUE(answers[0].gotJob);
    EXPECT_EQ(wrongKey, std::vector<bool>{false});
    // Outside a delivery there is no answer job at all.
    EXPECT_EQ(Host().GetAnswerJob(2000), nullptr);
}

TEST_F(RequestPatterns, ErrorAnswerKeepsKindCodeAndText) {
    Server().On(2100, ErrorReply(2, -10060, "(-10060)通讯超时"));
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(2100);
    job->Send(nullptr, 0, 0, 0);
    // An error is an answer like any other: Wait returns 0 and not the time-out value, and the
    // caller has to ask HasError to learn of it.
    EXPECT_EQ(job->Wait(10000, 1), 0);
    EXPECT_EQ(job->HasError(), 2);
    EXPECT_EQ(job->GetErrorCode(), -10060);
    EXPECT_STREQ(job->GetErrorText(), "(-10060)通讯超时");
    EXPECT_EQ(job->GetRowCount(), 0);
    job->Release();
    client->Release();
}

// One way a synchronous request can go. Latency, wait and expected time are milliseconds on the
// virtual clock, so ten seconds of waiting cost the test no real time.
struct WaitCase {
    const char* name;
    bool answer;
    int latency;
    int wait;
    int expectResult;
    int64_t expectElapsed;
};

// GoogleTest finds this by its name and uses it to print the parameter, which would otherwise
// appear as raw bytes.
void PrintTo(const WaitCase& c, std::ostream* os) {
    *os << c.name;
}

class SynchronousWait : public HostFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(SynchronousWait, AnswersOrTimesOutOnVirtualTime) {
    const WaitCase& c = GetParam();
    // Without an answer the latency does not matter; Wait then has to use up its whole time.
    Reply reply = c.answer ? Accounts({"S1"}) : NoAnswerReply();
    reply.latencyMs = c.latency;
    Server().On(198, reply);
    int64_t before = vclock::Now();
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(198);
    job->SetField(1217, "SDX.CHECK_RISK_PRODUCTCODE,", 0);
    job->Send(nullptr, 0, 0, 0);
    EXPECT_EQ(job->Wait(c.wait, 1), c.expectResult);
    // The clock moves by the shorter of latency and wait. With 3000 and 5000 the answer is there
    // after 3000; with 6000 and 5000 the wait gives up at 5000 and the job has no rows.
    EXPECT_EQ(vclock::Now() - before, c.expectElapsed);
    if (c.expectResult == 0) {
        EXPECT_EQ(Column(job, 417), std::vector<std::string>{"S1"});
    } else {
        EXPECT_EQ(job->GetRowCount(), 0);
    }
    EXPECT_EQ(LastRequest(198).mode, hostsim::SendMode::NoNotice);
    job->Release();
    client->Release();
}

INSTANTIATE_TEST_SUITE_P(Cases, SynchronousWait,
                         ::testing::Values(WaitCase{"AtOnce", true, 0, 10000, 0, 0},
                                           WaitCase{"WithinTime", true, 3000, 5000, 0, 3000},
                                           WaitCase{"TooLate", true, 6000, 5000, JOB_WAIT_TIMEOUT, 5000},
                                           WaitCase{"NoAnswer", false, 0, 10000, JOB_WAIT_TIMEOUT, 10000}),
                         [](const ::testing::TestParamInfo<WaitCase>& i) {
                             // Turns the case's name into the test's name, so these have to be
                             // unique and made of letters, digits or underscores.
                             return std::string(i.param.name);
                         });

// A function number without a rule behaves like NoAnswerReply: the request is taken, and the wait
// runs out.
TEST_F(RequestPatterns, UnscriptedSynchronousRequestTimesOut) {
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(322);
    job->Send(nullptr, 0, 0, 0);
    EXPECT_EQ(job->Wait(10000, 1), JOB_WAIT_TIMEOUT);
    job->Release();
    client->Release();
}

class RecordingSink : public IJobSink {
public:
    // Copies all it needs during the call. The job belongs to the host, and the sink takes no
    // reference, so it must not keep the pointer.
    void OnJobAnswer(LPARAM unused, int tag, IKxJob* job) override {
        tags.push_back(tag);
        unusedArgs.push_back(unused);
        funcs.push_back(job->GetFuncNo() & 0xFFFF);
        values.push_back(Column(job, 1223));
    }
    std::vector<int> tags;
    std::vector<LPARAM> unusedArgs;
    std::vector<int> funcs;
    std::vector<std::vector<std::string>> values;
};

TEST_F(RequestPatterns, SinkAnswerComesOncePerRequestOnAPump) {
    Server().On(140, RowsReply({hostsim::Row{{1223, "3"}}}));
    RecordingSink sink;
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(140);
    job->SetField(234, "3", 0);
    // The sink is a local of the test and has to live until the answer has come, since the host
    // calls it from the Pump below.
    job->SendAsync(&sink, 2, 0);
    job->Release(); // the host keeps its own reference until it answers
    client->Release();
    EXPECT_TRUE(sink.tags.empty());
    Pump();
    EXPECT_EQ(sink.tags, std::vector<int>{2});
    EXPECT_EQ(sink.unusedArgs, std::vector<LPARAM>{0});
    EXPECT_EQ(sink.funcs, std::vector<int>{140});
    EXPECT_EQ(sink.values, (std::vector<std::vector<std::string>>{{"3"}}));
    // A second pump must bring nothing new: one request gives one call.
    Pump();
    EXPECT_EQ(sink.tags.size(), 1u);
    EXPECT_EQ(LastRequest(140).mode, hostsim::SendMode::Async);
}

TEST_F(RequestPatterns, HeldAnswersWaitAndCanBeReordered) {
    Server().On(2126, Accounts({"first"}));
    Server().On(2124, Accounts({"second"}));
    HoldAnswers();
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    SendRequest(Host(), ScreenWnd(), 2124, {}, 2124);
    // While answers are held, pumping must not let one through; both stay in the list and are
    // counted there.
    Pump();
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(AnswersWaiting(), 2);
    // The second request's answer overtakes the first.
    ASSERT_TRUE(Host().Answers().MoveToFront(1));
    // The list counts from 0, so moving entry 1 put the request for 2124 in front, and the release
    // now hands it out before 2126.
    ReleaseAnswers();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].lParam, 2124);
    EXPECT_EQ(answers[1].lParam, 2126);
}

TEST_F(RequestPatterns, AnswerArrivesWhileAnotherOneIsHandledInANestedLoop) {
    Server().On(2126, Accounts({"outer"}));
    Server().On(2124, Accounts({"inner"}));
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    SendRequest(Host(), ScreenWnd(), 2124, {}, 2124);
    std::vector<std::string> stillMine;
    size_t seenInside = 0;
    // Called for both answers, but just the one for 2126 pumps, so the answer for 2124 arrives
    // inside it.
    onAnswer = [&](WPARAM w, LPARAM l) {
        if (l == 2126) {
            // A modal box of the handler pumps: the next answer comes meanwhile.
            wm::PumpUntilIdle();
            // Expected to be 2: the outer answer is recorded before its handler runs, and the
            // inner one joins it during the pump.
            seenInside = answers.size();
            // Neither request was given a key, so w is 0 for both and cannot tell them apart. The
            // right job comes back only if the end of the inner delivery restores the outer one.
            IKxJob* again = Host().GetAnswerJob(w);
            stillMine.push_back(again ? Column(again, 417).at(0) : "none");
            if (again) {
                again->Release();
            }
        }
    };
    Pump();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].values, std::vector<std::string>{"outer"});
    EXPECT_EQ(answers[1].values, std::vector<std::string>{"inner"});
    // The inner answer came while the outer one was being handled, and the
    // outer handler's answer job stayed its own.
    EXPECT_EQ(seenInside, 2u);
    EXPECT_EQ(stillMine, std::vector<std::string>{"outer"});
}

TEST_F(RequestPatterns, WindowAnswersArePostedThroughTheQueueOneAtATime) {
    Server().On(2126, Accounts({"first"}));
    Server().On(2124, Accounts({"second"}));
    // The keys 5 and 6 differ here, so each message in the queue can be matched to its own job.
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126, 5);
    SendRequest(Host(), ScreenWnd(), 2124, {}, 2124, 6);
    struct Seen {
        HWND hwnd;
        WPARAM wParam;
        LPARAM lParam;
        bool job;
    };
    std::vector<Seen> preTranslated;
    addin.SetPreTranslate([&](HWND hwnd, MSG* msg) -> BOOL {
        // Counts a message just when the hook is called for the window it is meant for, so two
        // answers can be expected to give exactly two entries.
        if (msg->message == WM_JOB_ANSWER && hwnd == msg->hwnd) {
            // The message has left the queue: its answer job is there already.
            IKxJob* job = Host().GetAnswerJob(msg->wParam);
            preTranslated.push_back(Seen{msg->hwnd, msg->wParam, msg->lParam, job != nullptr});
            if (job) {
                job->Release();
            }
        }
        // FALSE lets the message go on to its window; the answers are still expected to arrive
        // there after the hook has seen them.
        return FALSE;
    });

    // Moves the first answer from the host's list into the message queue and stops there, without
    // pumping.
    ASSERT_TRUE(Host().DeliverOne());
    // Posted, not handled: the message waits in the queue.
    EXPECT_TRUE(answers.empty());
    EXPECT_TRUE(Host().AnswerInQueue());
    MSG queued{};
    // PM_NOREMOVE looks at the message and leaves it in the queue, so the Pump further down still
    // delivers it.
    ASSERT_TRUE(PeekMessageA(&queued, ScreenWnd(), WM_JOB_ANSWER, WM_JOB_ANSWER, PM_NOREMOVE));
    EXPECT_EQ(queued.hwnd, ScreenWnd());
    EXPECT_EQ(queued.wParam, 5u);
    EXPECT_EQ(queued.lParam, 2126);
    // The key is right, but the message has not been taken yet, so there is no job to be had.
    EXPECT_EQ(Host().GetAnswerJob(5), nullptr);
    // The next answer waits until that message has been taken.
    EXPECT_FALSE(Host().DeliverOne());
    // The posted answer no longer counts as waiting; the one for 2124 does.
    EXPECT_EQ(AnswersWaiting(), 1);

    Pump();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].values, std::vector<std::string>{"first"});
    EXPECT_EQ(answers[1].values, std::vector<std::string>{"second"});
    ASSERT_EQ(preTranslated.size(), 2u);
    EXPECT_EQ(preTranslated[0].hwnd, ScreenWnd());
    EXPECT_EQ(preTranslated[0].wParam, 5u);
    EXPECT_EQ(preTranslated[0].lParam, 2126);
    EXPECT_TRUE(preTranslated[0].job);
    EXPECT_EQ(preTranslated[1].wParam, 6u);
    EXPECT_EQ(preTranslated[1].lParam, 2124);
    EXPECT_TRUE(preTranslated[1].job);
    EXPECT_FALSE(Host().AnswerInQueue());
    EXPECT_EQ(Host().GetAnswerJob(5), nullptr);
    EXPECT_EQ(Host().GetAnswerJob(6), nullptr);
}

TEST_F(RequestPatterns, HandlerThatOpensAModalBoxStillGetsTheNextAnswer) {
    Server().On(2126, Accounts({"outer"}));
    Server().On(2124, Accounts({"inner"}));
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    SendRequest(Host(), ScreenWnd(), 2124, {}, 2124);
    int boxResult = 0;
    size_t seenInside = 0;
    std::string stillMine;
    onAnswer = [&](WPARAM w, LPARAM l) {
        // The inner answer must leave at once. It would otherwise open a second box, for which no
        // user answer was queued.
        if (l != 2126) {
            return;
        }
        // The box's own loop takes the next answer before the user answers.
        msgbox::QueueAnswer(IDOK);
        // Returns when the box closes, so the user's answer had to be queued beforehand. The count
        // taken next shows that the second answer came in while the box was open.
        boxResult = MessageBoxA(ScreenWnd(), "wait", "box", MB_OK);
        seenInside = answers.size();
        IKxJob* again = Host().GetAnswerJob(w);
        stillMine = again ? Column(again, 417).at(0) : "none";
        if (again) {
            again->Release();
        }
    };
    Pump();
    EXPECT_EQ(boxResult, IDOK);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].lParam, 2124);
    EXPECT_TRUE(answers[1].gotJob);
    EXPECT_EQ(answers[1].values, std::vector<std::string>{"inner"});
    EXPECT_EQ(seenInside, 2u);
    EXPECT_EQ(stillMine, "outer");
    EXPECT_EQ(Host().GetAnswerJob(0), nullptr);
}

TEST_F(RequestPatterns, AnswerJobStaysTheHandlersOwnWhenTheNextAnswerEndsItsModalBox) {
    Server().On(2126, Accounts({"outer"}));
    Server().On(2124, Accounts({"inner"}));
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    SendRequest(Host(), ScreenWnd(), 2124, {}, 2124);
    std::string outerAfterBox;
    // Both sides of the test in one handler: the outer answer opens a box and waits, the inner one
    // closes that box from within its loop. No user answer is queued, so the box depends on the
    // second answer to end.
    onAnswer = [&](WPARAM w, LPARAM l) {
        if (l == 2126) {
            // The box's loop ends as soon as the next answer's handler closes it,
            // with no idle step in between.
            MessageBoxA(ScreenWnd(), "wait", "box", MB_OK);
            // Asked right after the box returns. If the host put the outer job back only on an
            // idle step, this would find the inner job or none.
            IKxJob* again = Host().GetAnswerJob(w);
            outerAfterBox = again ? Column(again, 417).at(0) : "none";
            if (again) {
                again->Release();
            }
        } else {
            EndDialog(ui::TopModal().dialog, IDOK);
        }
    };
    Pump();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1].values, std::vector<std::string>{"inner"});
    EXPECT_EQ(outerAfterBox, "outer");
    EXPECT_EQ(Host().GetAnswerJob(0), nullptr);
}

// A sink that asks for an answer job while it handles its own answer.
class ProbingSink : public RecordingSink {
public:
    explicit ProbingSink(IAddinPort& port) : m_port(port) {}
    // Looks for an answer job first and then records the answer as its base class does, so tags
    // and values can be checked as for a plain RecordingSink.
    void OnJobAnswer(LPARAM unused, int tag, IKxJob* job) override {
        // Key 0 is also the key of the window answer whose handler is running, so if the host left
        // that job visible, this call would return it.
        IKxJob* j = m_port.GetAnswerJob(0);
        answerJobSeen.push_back(j != nullptr);
        if (j) {
            j->Release();
        }
        RecordingSink::OnJobAnswer(unused, tag, job);
    }
    std::vector<bool> answerJobSeen;

private:
    IAddinPort& m_port;
};

TEST_F(RequestPatterns, SinkAnswerInsideAWindowHandlerSeesNoAnswerJob) {
    Server().On(2126, Accounts({"window"}));
    Server().On(140, RowsReply({hostsim::Row{{1223, "3"}}}));
    ProbingSink sink(Host());
    std::string windowJobAfter;
    // Sends a request to the sink from within the window's handler and pumps, so that the sink's
    // delivery is nested in the window's.
    onAnswer = [&](WPARAM w, LPARAM) {
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFuncNo(140);
        job->SendAsync(&sink, 2, 0);
        job->Release();
        client->Release();
        wm::PumpUntilIdle(); // the sink's answer comes while this handler runs
        // Once the sink is done, the handler must have its own job back, just as after a nested
        // window answer.
        IKxJob* mine = Host().GetAnswerJob(w);
        windowJobAfter = mine ? Column(mine, 417).at(0) : "none";
        if (mine) {
            mine->Release();
        }
    };
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    Pump();
    EXPECT_EQ(sink.tags, std::vector<int>{2});
    EXPECT_EQ(sink.answerJobSeen, std::vector<bool>{false});
    EXPECT_EQ(windowJobAfter, "window");
}

TEST_F(RequestPatterns, AnswerPostedToAWindowClosedBeforeItIsTakenIsDropped) {
    Server().On(2126, Accounts({"A"}));
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    // Puts the answer into the queue while the window is still open; the window goes away after
    // that, before anything is taken.
    ASSERT_TRUE(Host().DeliverOne());
    ASSERT_TRUE(Host().AnswerInQueue());
    Close(screen);
    screen = nullptr;
    Pump();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(Host().AnswerInQueue());
    // The drop is noted once, and AnswerInQueue must be false again, or the host would hold back
    // later answers for a message that is gone.
    EXPECT_EQ(Records().droppedAnswers, std::vector<int>{0});
    // TearDown checks that the job's references all went.
}

TEST_F(RequestPatterns, UnansweredRequestWaitsUntilTheTestAnswersIt) {
    SendRequest(Host(), ScreenWnd(), 2216, {Text(113, "1")}, 2216);
    // Unlike a synchronous wait, a window request without a rule does not time out; it stays in
    // the list however often the test pumps.
    Pump();
    EXPECT_TRUE(answers.empty());
    ASSERT_EQ(AnswersWaiting(), 1);
    // The sequence number from the record picks this very request, which a function number could
    // not do if two were sent.
    int seq = LastRequest(2216).seq;
    ASSERT_TRUE(Host().Answers().Answer(seq, Accounts({"late"})));
    Pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].values, std::vector<std::string>{"late"});
}

TEST_F(RequestPatterns, LatencyDelaysTheAnswerUntilTimePasses) {
    Reply slow = Accounts({"slow"});
    slow.latencyMs = 2000;
    Server().On(2126, slow);
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    // One millisecond short of the latency, so this and the next step pin the delivery to exactly
    // 2000.
    Wait(1999);
    EXPECT_TRUE(answers.empty());
    Wait(1);
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(RequestPatterns, AnswerForAWindowThatIsGoneIsDroppedAndItsJobReleased) {
    Server().On(2126, Accounts({"A"}));
    // Keeps the answer out of the queue until the window is closed, so the host finds the window
    // gone when it delivers. In the earlier test the message had been posted already.
    HoldAnswers();
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    Close(screen);
    screen = nullptr;
    ReleaseAnswers();
    EXPECT_EQ(Records().droppedAnswers, std::vector<int>{0});
    EXPECT_EQ(AnswersWaiting(), 0);
    // TearDown checks that nothing stays referenced.
}

TEST_F(RequestPatterns, HighBitsOfTheAnsweredFunctionNumberAreKeptApart) {
    // These bits lie above the lower 16, so the mask 0xFFFF removes them and gives 2126 again,
    // while a plain comparison fails.
    Server().SetAnswerFuncHighBits(0x30000);
    Server().On(2126, Accounts({"A"}));
    SendRequest(Host(), ScreenWnd(), 2126, {}, 2126);
    Pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_NE(answers[0].funcNo, 2126);
    EXPECT_EQ(answers[0].funcNo & 0xFFFF, 2126);
}

TEST_F(RequestPatterns, RulesMatchFieldsAndOneShotRepliesComeFirst) {
    // Makes the fixture collect column 403 instead of the account ids, since that is where these
    // replies carry their text.
    field = 403;
    Server().On(2110, RowsReply({hostsim::Row{{403, "any fund"}}}));
    Server().On(2110, {{402, "000001"}}, RowsReply({hostsim::Row{{403, "fund one"}}}));
    // Answers the first request and is then used up. The second one, with the same field, gets
    // "fund one", and the third, with 000002, fits just the rule without fields.
    Server().Once(2110, {{402, "000001"}}, RowsReply({hostsim::Row{{403, "first time"}}}));
    SendRequest(Host(), ScreenWnd(), 2110, {Text(402, "000001")}, 1);
    SendRequest(Host(), ScreenWnd(), 2110, {Text(402, "000001")}, 2);
    SendRequest(Host(), ScreenWnd(), 2110, {Text(402, "000002")}, 3);
    Pump();
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0].values, std::vector<std::string>{"first time"});
    EXPECT_EQ(answers[1].values, std::vector<std::string>{"fund one"});
    EXPECT_EQ(answers[2].values, std::vector<std::string>{"any fund"});
}

TEST_F(RequestPatterns, FieldsKeepOrderKindAndTheLastValue) {
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->Reset(0);
    job->SetFuncNo(2130);
    job->SetField(1227, "old", 0);
    job->SetFieldInt(397, 2);
    job->SetField(113, "-1", 0);
    // Setting a field again changes its value but not its place, so 1227 stays in front with
    // "new".
    job->SetField(1227, "new", 0);
    job->SetFieldInt(113, 0); // text first, then a number, on one field
    job->Send(nullptr, 0, 0, 0);
    job->Release();
    client->Release();
    hostsim::Request r = LastRequest(2130);
    EXPECT_TRUE(SameFields(r, {Text(1227, "new"), Int(397, 2), Int(113, 0)}));
    // The calls are kept apart from the resulting fields: all five are there in the order made,
    // overwritten values included.
    EXPECT_TRUE(
        SameCalls(r, {Text(1227, "old"), Int(397, 2), Text(113, "-1"), Text(1227, "new"), Int(113, 0)}));
    // Shows that SameFields minds the order, without which the first expectation would prove less.
    EXPECT_FALSE(SameFields(r, {Int(397, 2), Text(1227, "new"), Int(113, 0)}));
}

TEST_F(RequestPatterns, ResetClearsFunctionFieldsAndAnswer) {
    Server().On(2126, Accounts({"A"}));
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(2126);
    job->SetField(113, "1", 0);
    job->Send(nullptr, 0, 0, 0);
    ASSERT_EQ(job->Wait(1000, 1), 0);
    ASSERT_EQ(job->GetRowCount(), 1);
    // The same job is used for a second request, so nothing of the first may remain; field 113
    // would otherwise travel along with 2124.
    job->Reset(0);
    EXPECT_EQ(job->GetFuncNo(), 0);
    EXPECT_EQ(job->GetRowCount(), 0);
    job->SetFuncNo(2124);
    job->Send(nullptr, 0, 0, 0);
    EXPECT_TRUE(SameFields(LastRequest(2124), {}));
    job->Release();
    client->Release();
}

TEST_F(RequestPatterns, NoClientServiceMeansNoRequest) {
    Host().SetNoClient(true);
    EXPECT_EQ(Host().GetClient(), nullptr);
    EXPECT_EQ(Host().GetCurrentUser(), nullptr);
    Host().SetNoClient(false);
    IKxClient* client = Host().GetClient();
    ASSERT_NE(client, nullptr);
    // The client exists but hands out no job, a second way for a request to fail early. The
    // client's own reference still has to be released.
    Host().CurrentClient()->RefuseJobs(true);
    EXPECT_EQ(client->CreateJob(0, 0), nullptr);
    client->Release();
}

} // namespace
} // namespace orvtest
