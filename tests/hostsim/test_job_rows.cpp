// Reading an answer: the row cursor and GetField's buffer rules; the host's
// request-field definitions.
#include "sim_helpers.h"

#include <cstring>

namespace orvtest {
namespace {

using hostsim::RowsReply;

// Scripts a three-row answer to function 2116 and reads it as a module would: create a job, set
// its function, send, wait, then move the cursor and fetch fields. Answered passes the job to the
// test, which must release it, while the client stays in the fixture and is released in TearDown.
// Tests that need an unsent job take a client of their own and release both. The third row has no
// field 403, which the test on missing fields relies on.
class JobRows : public HostFixture {
protected:
    // A job answered synchronously with three rows.
    IKxJob* Answered() {
        Server().On(2116,
                    RowsReply({hostsim::Row{{402, "000001"}, {403, "Alpha"}},
                               hostsim::Row{{402, "000002"}, {403, "Beta"}}, hostsim::Row{{402, "000003"}}}));
        client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFuncNo(2116);
        // No window is named, so the answer is collected by Wait and not sent to a screen as a
        // message.
        job->Send(nullptr, 0, 0, 0);
        EXPECT_EQ(job->Wait(10000, 1), 0);
        return job;
    }
    void TearDown() override {
        // Tests that never call Answered leave the client null.
        if (client) {
            client->Release();
        }
        HostFixture::TearDown();
    }
    IKxClient* client = nullptr;
};

TEST_F(JobRows, FirstRowPutsTheCursorBeforeRowZero) {
    IKxJob* job = Answered();
    EXPECT_EQ(job->GetRowCount(), 3);
    // Before any NextRow there is no current row.
    EXPECT_EQ(FieldOf(job, 402), "");
    job->FirstRow();
    EXPECT_EQ(FieldOf(job, 402), "");
    ASSERT_TRUE(job->NextRow());
    EXPECT_EQ(FieldOf(job, 402), "000001");
    ASSERT_TRUE(job->NextRow());
    ASSERT_TRUE(job->NextRow());
    EXPECT_EQ(FieldOf(job, 402), "000003");
    EXPECT_FALSE(job->NextRow());
    // Past the end NextRow keeps failing, and the cursor does not stay on the last row: its fields
    // read empty.
    EXPECT_FALSE(job->NextRow());
    EXPECT_EQ(FieldOf(job, 402), "");
    // Row r is reached by FirstRow and r + 1 NextRow calls, every time.
    job->FirstRow();
    job->NextRow();
    job->NextRow();
    EXPECT_EQ(FieldOf(job, 403), "Beta");
    job->Release();
}

TEST_F(JobRows, SeekRowGoesToARowFromZero) {
    IKxJob* job = Answered();
    EXPECT_TRUE(job->SeekRow(2));
    EXPECT_EQ(FieldOf(job, 402), "000003");
    EXPECT_TRUE(job->SeekRow(0));
    EXPECT_EQ(FieldOf(job, 403), "Alpha");
    // With three rows the valid numbers are 0 to 2, so the row count itself is already out of
    // range.
    EXPECT_FALSE(job->SeekRow(3));
    EXPECT_FALSE(job->SeekRow(-1));
    // A failed seek leaves the cursor where it was.
    EXPECT_EQ(FieldOf(job, 403), "Alpha");
    // NextRow goes on from the row sought.
    EXPECT_TRUE(job->NextRow());
    EXPECT_EQ(FieldOf(job, 402), "000002");
    job->Release();
}

TEST_F(JobRows, MissingFieldReadsEmpty) {
    IKxJob* job = Answered();
    job->SeekRow(2);
    EXPECT_EQ(FieldOf(job, 403), "");
    // A field that no row has reads the same as one missing from this row only; the caller cannot
    // tell them apart.
    EXPECT_EQ(FieldOf(job, 9999), "");
    job->Release();
}

// `size` is the buffer length with the terminator, `returned` the characters copied without it: of
// "000001", size 4 gives "000" and 3.
struct CutCase {
    int size;
    const char* expect;
    int returned;
};

// googletest finds this overload by the argument's namespace and uses it to print the parameter in
// failure messages.
void PrintTo(const CutCase& c, std::ostream* os) {
    *os << "buffer " << c.size << " holds \"" << c.expect << "\"";
}

class GetFieldCut : public JobRows, public ::testing::WithParamInterface<CutCase> {};

TEST_P(GetFieldCut, CutsToTheBufferAndTerminates) {
    IKxJob* job = Answered();
    job->SeekRow(0);
    const CutCase& c = GetParam();
    char buffer[16];
    // The filler makes a byte written past the given size visible.
    std::memset(buffer, 'x', sizeof buffer);
    EXPECT_EQ(job->GetField(402, buffer, c.size, 0), c.returned);
    EXPECT_STREQ(buffer, c.expect);
    // Nothing is written past the size given.
    for (int i = c.size; i < static_cast<int>(sizeof buffer); ++i) {
        EXPECT_EQ(buffer[i], 'x') << "byte " << i;
    }
    job->Release();
}

// The sizes surround the limit for six characters: 6 cuts one off, 7 fits exactly with the
// terminator, 12 has room to spare.
INSTANTIATE_TEST_SUITE_P(Sizes, GetFieldCut,
                         ::testing::Values(CutCase{1, "", 0}, CutCase{2, "0", 1}, CutCase{4, "000", 3},
                                           CutCase{6, "00000", 5}, CutCase{7, "000001", 6},
                                           CutCase{12, "000001", 6}),
                         [](const ::testing::TestParamInfo<CutCase>& i) {
                             return "Buffer" + std::to_string(i.param.size);
                         });

TEST_F(JobRows, GetFieldWithoutRoomWritesNothing) {
    IKxJob* job = Answered();
    job->SeekRow(0);
    char buffer[4] = {'x', 'x', 'x', 'x'};
    // With size 0 there is no room even for the terminator, so the buffer stays untouched.
    EXPECT_EQ(job->GetField(402, buffer, 0, 0), 0);
    EXPECT_EQ(buffer[0], 'x');
    EXPECT_EQ(job->GetField(402, nullptr, 10, 0), 0);
    job->Release();
}

TEST_F(JobRows, AnUnsentJobHasItsFunctionAndNoRows) {
    IKxClient* c = Host().GetClient();
    IKxJob* job = c->CreateJob(0, 0);
    job->SetFuncNo(160);
    EXPECT_EQ(job->GetFuncNo(), 160);
    EXPECT_EQ(job->GetRowCount(), 0);
    EXPECT_FALSE(job->NextRow());
    EXPECT_EQ(job->HasError(), 0);
    EXPECT_STREQ(job->GetErrorText(), "");
    job->Release();
    c->Release();
}

TEST_F(JobRows, JobRunsUnderTheClientsUser) {
    IKxJob* job = Answered();
    IKxUser* user = job->GetUser();
    ASSERT_NE(user, nullptr);
    EXPECT_STREQ(user->GetUserId(), "12345678");
    // The job points to the very user object of its client, not to an equal copy.
    EXPECT_EQ(user, client->GetUser());
    job->Release();
}

TEST_F(JobRows, FieldDefinitionOfAFunction) {
    Server().DefineFields(2118, {{122, false}, {454, true}, {0x12345, false}});
    IKxClient* c = Host().GetClient();
    IKxJob* job = c->CreateJob(0, 0);
    // Definitions belong to a function number, so there are none until one is set.
    EXPECT_EQ(job->Op22(), 0);
    job->SetFuncNo(2118);
    ASSERT_EQ(job->Op22(), 3);
    DWORD id = 0;
    // Starting at 0xFF shows that the call really writes the flags, also when they are 0.
    BYTE flags = 0xFF;
    // The index counts from zero, so 1 is the second field defined. Outputs that are not wanted
    // may be null.
    ASSERT_TRUE(job->GetFieldDef(1, &id, nullptr, nullptr, nullptr, &flags, nullptr));
    EXPECT_EQ(id, 454u);
    EXPECT_EQ(flags, 1);
    ASSERT_TRUE(job->GetFieldDef(2, &id, nullptr, nullptr, nullptr, &flags, nullptr));
    EXPECT_EQ(id, 0x2345u); // the low 16 bits
    EXPECT_EQ(flags, 0);
    EXPECT_FALSE(job->GetFieldDef(3, &id, nullptr, nullptr, nullptr, &flags, nullptr));
    job->Release();
    c->Release();
}

} // namespace
} // namespace orvtest
