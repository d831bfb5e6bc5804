// Reference counting: a forgotten Release, a Release too many and a call after
// the last Release are each found and fail the test that made them.
#include "sim_helpers.h"

#include <gtest/gtest-spi.h>

namespace orvtest {
namespace {

class References : public HostFixture {};

TEST_F(References, ForgottenJobReleaseFailsTheTest) {
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(2126);
    client->Release();
    // Passes when FinishHost causes exactly one non-fatal failure with this text in it. The client
    // was released before, so the job is the one thing left to complain about.
    EXPECT_NONFATAL_FAILURE(FinishHost(), "job #");
}

TEST_F(References, ForgottenClientAndUserReleasesAreNamed) {
    IKxClient* client = Host().GetClient();
    // GetRef adds a reference that is not given back, so the user is reported beside the client.
    IKxUser* user = client->GetUser()->GetRef();
    (void)user;
    Host().Shutdown();
    // Copied before the host's list is cleared, because the expectations still need the texts.
    std::vector<std::string> faults = Faults();
    Host().Faults().Clear();
    ASSERT_EQ(faults.size(), 2u);
    EXPECT_THAT(faults[0], orvtest::HasText("client #"));
    EXPECT_THAT(faults[1], orvtest::HasText("user #"));
}

TEST_F(References, ForgottenReaderOfANamedAnswerFails) {
    Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A"}}}));
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(2126);
    job->Send(nullptr, 0, 0, 0);
    job->Wait(10000, 1);
    Host().PutCachedAnswer("JJZHCX", job, 0);
    // Gives back the test's own reference, so that what remains is the reader fetched below.
    // GetCachedAnswer hands out a reference of its own, and the fault names it by the name of the
    // answer.
    job->Release();
    IKxJob* reader = Host().GetCachedAnswer(client, "JJZHCX", 0);
    ASSERT_NE(reader, nullptr);
    client->Release();
    EXPECT_NONFATAL_FAILURE(FinishHost(), "reader of \"JJZHCX\"");
}

TEST_F(References, BalancedUseLeavesNoFault) {
    IKxClient* client = Host().GetClient();
    IKxUser* user = Host().GetCurrentUser();
    IKxJob* job = client->CreateJob(0, 0);
    // GetRef returns the same object with one more reference, so two Release calls have to follow.
    IKxJob* again = job->GetRef();
    EXPECT_EQ(again, job);
    again->Release();
    job->Release();
    user->Release();
    client->Release();
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

TEST_F(References, ReleaseTooManyIsRecorded) {
    IKxClient* client = Host().GetClient();
    client->Release();
    client->Release();
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_THAT(Faults()[0], orvtest::HasText("released once too often"));
    Host().Faults().Clear();
}

TEST_F(References, CallAfterTheLastReleaseIsRecorded) {
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->Release();
    // Nobody holds the job any more: the host notices instead of failing silently.
    EXPECT_EQ(job->GetRowCount(), 0);
    client->Release();
    ASSERT_EQ(Faults().size(), 1u);
    EXPECT_THAT(Faults()[0], orvtest::HasText("IKxJob::GetRowCount on job #"));
    EXPECT_THAT(Faults()[0], orvtest::HasText("after its last Release"));
    Host().Faults().Clear();
}

TEST_F(References, JobUnderWayIsHeldByTheHost) {
    HoldAnswers();
    Server().On(140, hostsim::RowsReply({}));
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(140);
    class NullSink : public IJobSink {
    public:
        void OnJobAnswer(LPARAM, int, IKxJob* job) override { rows = job->GetRowCount(); }
        // Starts at -1 so that the 0 expected at the end proves the sink was called with an empty
        // answer.
        int rows = -1;
    } sink;
    job->SendAsync(&sink, 0, 0);
    // The answer is still held back here, so after this the host's own reference alone keeps the
    // job alive. Without it, the sink would be given a job that is gone.
    job->Release();
    client->Release();
    ReleaseAnswers();
    EXPECT_EQ(sink.rows, 0);
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

} // namespace
} // namespace orvtest
