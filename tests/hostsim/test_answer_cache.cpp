// The named answers a client keeps.
#include "sim_helpers.h"

namespace orvtest {
namespace {

using hostsim::RowsReply;

// Checks how the host keeps a finished answer under a name and hands it back later. Answer runs a
// request to its end and gives the test the finished job; the test stores that job with
// PutCachedAnswer and reads it back with GetCachedAnswer, which returns a job to be released or
// null on a miss. Puts and reads both leave an entry in Records().cache. The tests hold counted
// references, so every job and client they obtain is released once.
class AnswerCache : public HostFixture {
protected:
    // The caller owns the returned job and must release it; it stays usable after the client
    // reference is dropped here. Each id becomes one row holding field 417, so {"A001", "A002"}
    // gives a two-row answer.
    IKxJob* Answer(int func, std::vector<std::string> ids) {
        std::vector<hostsim::Row> rows;
        for (const std::string& id : ids) {
            rows.push_back(hostsim::Row{{417, id}});
        }
        // The reply has to be queued before Send, since the request takes its answer from the
        // server's script. With no window and message 0 nothing is posted, and Wait collects the
        // result.
        Server().Once(func, RowsReply(rows));
        IKxClient* c = Host().GetClient();
        IKxJob* job = c->CreateJob(0, 0);
        job->SetFuncNo(func);
        job->Send(nullptr, 0, 0, 0);
        EXPECT_EQ(job->Wait(10000, 1), 0);
        c->Release();
        return job;
    }
};

TEST_F(AnswerCache, MissThenHitWithTheSameRows) {
    IKxClient* client = Host().GetClient();
    EXPECT_EQ(Host().GetCachedAnswer(client, "JJZHCX", 0), nullptr);
    IKxJob* job = Answer(2126, {"A001", "A002"});
    Host().PutCachedAnswer("JJZHCX", job, 0);
    job->Release(); // the host keeps its own reference
    IKxJob* kept = Host().GetCachedAnswer(client, "JJZHCX", 0);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->GetFuncNo(), 2126);
    EXPECT_EQ(Column(kept, 417), (std::vector<std::string>{"A001", "A002"}));
    kept->Release();
    // The three entries are the first read, the put and the second read, so index 0 is the miss
    // and index 2 the hit.
    ASSERT_EQ(Records().cache.size(), 3u);
    EXPECT_FALSE(Records().cache[0].hit);
    EXPECT_TRUE(Records().cache[2].hit);
    client->Release();
}

TEST_F(AnswerCache, ReadersHaveTheirOwnCursors) {
    IKxClient* client = Host().GetClient();
    IKxJob* job = Answer(2116, {"r0", "r1", "r2"});
    Host().PutCachedAnswer("JJDMCX", job, 0);
    IKxJob* a = Host().GetCachedAnswer(client, "JJDMCX", 0);
    IKxJob* b = Host().GetCachedAnswer(client, "JJDMCX", 0);
    // FirstRow stops before the first row, so a's two NextRow calls reach r1 and b's single call
    // reaches r0.
    a->FirstRow();
    a->NextRow();
    a->NextRow();
    b->FirstRow();
    b->NextRow();
    EXPECT_EQ(FieldOf(a, 417), "r1");
    EXPECT_EQ(FieldOf(b, 417), "r0");
    // The job that was put keeps its own cursor too.
    job->SeekRow(2);
    EXPECT_EQ(FieldOf(a, 417), "r1");
    EXPECT_EQ(FieldOf(job, 417), "r2");
    a->Release();
    b->Release();
    job->Release();
    client->Release();
}

TEST_F(AnswerCache, PuttingAgainReplacesAndEmptyNamesKeepNothing) {
    IKxClient* client = Host().GetClient();
    IKxJob* first = Answer(2124, {"old"});
    Host().PutCachedAnswer("JJGSCX", first, 0);
    first->Release();
    IKxJob* second = Answer(2124, {"new"});
    Host().PutCachedAnswer("JJGSCX", second, 0);
    second->Release();
    IKxJob* kept = Host().GetCachedAnswer(client, "JJGSCX", 0);
    ASSERT_NE(kept, nullptr);
    // Exactly one row is expected: a second put under a name replaces the rows and does not append
    // to them.
    EXPECT_EQ(Column(kept, 417), std::vector<std::string>{"new"});
    kept->Release();
    IKxJob* any = Answer(2124, {"x"});
    Host().PutCachedAnswer("", any, 0);
    any->Release();
    EXPECT_EQ(Host().GetCachedAnswer(client, "", 0), nullptr);
    EXPECT_EQ(Host().GetCachedAnswer(client, nullptr, 0), nullptr);
    // "JJGSCX" is still kept at this point, so the null result comes from the missing client and
    // not from a missing entry.
    EXPECT_EQ(Host().GetCachedAnswer(nullptr, "JJGSCX", 0), nullptr);
    client->Release();
}

TEST_F(AnswerCache, FlagOneHandsBackWhatWasKeptAndDropsIt) {
    IKxClient* client = Host().GetClient();
    IKxJob* job = Answer(2258, {"h"});
    Host().PutCachedAnswer("banklc_2258", job, 0);
    job->Release();
    IKxJob* r = Host().GetCachedAnswer(client, "banklc_2258", 1);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Records().cache.back().flag, 1);
    EXPECT_EQ(Records().cache.back().name, "banklc_2258");
    EXPECT_TRUE(Records().cache.back().hit);
    // The reader handed back still reads the rows after the entry is gone.
    EXPECT_EQ(Column(r, 417), std::vector<std::string>{"h"});
    r->Release();
    // Dropped: the next read misses (and so does a second drop), and is recorded as a miss.
    EXPECT_EQ(Host().GetCachedAnswer(client, "banklc_2258", 0), nullptr);
    EXPECT_FALSE(Records().cache.back().hit);
    EXPECT_EQ(Host().GetCachedAnswer(client, "banklc_2258", 1), nullptr);
    EXPECT_EQ(Records().cache.back().flag, 1);
    // Another name is left alone.
    IKxJob* other = Answer(2126, {"a"});
    Host().PutCachedAnswer("JJZHCX", other, 0);
    other->Release();
    IKxJob* gone = Host().GetCachedAnswer(client, "JJFXJB", 1);
    EXPECT_EQ(gone, nullptr);
    IKxJob* kept = Host().GetCachedAnswer(client, "JJZHCX", 0);
    ASSERT_NE(kept, nullptr);
    kept->Release();
    client->Release();
}

TEST_F(AnswerCache, EachClientKeepsItsOwn) {
    IKxClient* first = Host().GetClient();
    IKxJob* job = Answer(2126, {"mine"});
    // No client is passed here; the answer ends up with the client that was current, which is why
    // second misses it below and first, still referenced, finds it.
    Host().PutCachedAnswer("JJZHCX", job, 0);
    job->Release();
    Host().SwitchClient("87654321");
    IKxClient* second = Host().GetClient();
    EXPECT_NE(first, second);
    EXPECT_EQ(Host().GetCachedAnswer(second, "JJZHCX", 0), nullptr);
    IKxJob* old = Host().GetCachedAnswer(first, "JJZHCX", 0);
    ASSERT_NE(old, nullptr);
    old->Release();
    first->Release();
    second->Release();
}

} // namespace
} // namespace orvtest
