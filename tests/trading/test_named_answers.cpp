// Named answers: the names by mode, storing only accepted answers, rows found again by position.
#include "trading_fixture.h"

#include "orvanta/frame/host_services.h"
#include "orvanta/trading/named_answers.h"

#include "host/protocol.h"

namespace orvtest {
namespace {

// Checks how server answers are kept under a name and read again. The name comes from the list's
// mode or function number, an accepted answer is stored under it, and a later reader opens it by
// that name and seeks a row before reading fields. A refused answer must leave the kept one
// untouched.
TEST(NamedAnswerNames, ByModeAndByFunction) {
    EXPECT_EQ(std::string(MakeBankOrdersCacheName(2260)), "qvlv6stdgpcx_2260");
    EXPECT_EQ(std::string(MakeBankOrdersCacheName(-7)), "qvlv6stdgpcx_-7");
    // The bank name carries the function number in decimal, so 0x12260 cut to its low 16 bits,
    // 0x2260, ends in 8800. The unknown mode 5 gives an empty name, under which nothing can be
    // stored.
    const std::tuple<int, long, const char*> modes[] = {
        {CANCEL_MODE_FUND, 2108, "JJCDCX"},
        {CANCEL_MODE_WEALTH, 2202, "LCCDCX"},
        {CANCEL_MODE_CONTRACT, 158, "DZHTCDCX"},
        {CANCEL_MODE_ZZJH, 2216, "ZZJHJYCX"},
        {CANCEL_MODE_BANK, 2260, "qvlv6stdgpcx_2260"},
        {CANCEL_MODE_BANK, 0x12260 & 0xFFFF, "qvlv6stdgpcx_8800"},
        {5, 2108, ""},
    };
    for (const auto& m : modes)
        EXPECT_EQ(std::string(CancelListCacheName(std::get<0>(m), std::get<1>(m))), std::get<2>(m));
    EXPECT_EQ(std::string(PlanListCacheName(FUNC_FIXED_INVEST_PLANS_QUERY)), "DTSZCX");
    EXPECT_EQ(std::string(PlanListCacheName(FUNC_FIXED_REDEEM_PLANS_QUERY)), "SHSZCX");
    EXPECT_EQ(std::string(PlanListCacheName(FUNC_WEALTH_FIXED_INVEST_PLANS_QUERY)), "LCCPSZCX");
    EXPECT_EQ(std::string(PlanListCacheName(2100)), "");
}

class NamedAnswers : public TradingFixture {};

TEST_F(NamedAnswers, ARefusedAnswerNeverReplacesTheKeptOne) {
    PutNamed("JJZHCX", 2126, {hostsim::Row{{417, "A1"}}});
    // The last argument makes this answer a refused one.
    IKxJob* refused = MakeAnswer(2126, {}, 2);
    EXPECT_FALSE(StoreAcceptedAnswer(&Host(), "JJZHCX", refused));
    refused->Release();
    CKxJobPtr kept(OpenNamedAnswer(&Host(), "JJZHCX"));
    ASSERT_TRUE(kept.IsValid());
    ASSERT_EQ(kept->GetRowCount(), 1);
    ASSERT_TRUE(SeekAnswerRow(kept, 0));
    char buf[32];
    kept->GetField(417, buf, sizeof(buf), 0);
    EXPECT_STREQ(buf, "A1");

    IKxJob* accepted = MakeAnswer(2126, {hostsim::Row{{417, "B1"}}, hostsim::Row{{417, "B2"}}});
    EXPECT_TRUE(StoreAcceptedAnswer(&Host(), "JJZHCX", accepted));
    // The test gives up its own reference first, so the reads below show that the stored answer
    // lives without it.
    accepted->Release();
    CKxJobPtr now(OpenNamedAnswer(&Host(), "JJZHCX"));
    ASSERT_TRUE(now.IsValid());
    EXPECT_EQ(now->GetRowCount(), 2);
    // Nothing is stored without a name or a job.
    EXPECT_FALSE(StoreAcceptedAnswer(&Host(), "", now));
    EXPECT_FALSE(StoreAcceptedAnswer(&Host(), "X", nullptr));
    EXPECT_FALSE(StoreAcceptedAnswer(nullptr, "X", now));
}

TEST_F(NamedAnswers, RowsByPositionInTheWholeAnswer) {
    PutNamed("JJCDCX", 2108, Rows(5, [](int k) { return hostsim::Row{{146, "N" + std::to_string(k)}}; }));
    CKxJobPtr job(OpenNamedAnswer(&Host(), "JJCDCX"));
    ASSERT_TRUE(job.IsValid());
    char buf[32];
    // The order 4, 0, 2 moves backwards as well as forwards, so a seek that counted from the
    // current row would fail.
    for (int row : {4, 0, 2}) {
        ASSERT_TRUE(SeekAnswerRow(job, row));
        job->GetField(146, buf, sizeof(buf), 0);
        EXPECT_EQ(std::string(buf), "N" + std::to_string(row));
    }
    // Rows run from 0 to 4, so 5 is the first position past the end.
    EXPECT_FALSE(SeekAnswerRow(job, 5));
    EXPECT_FALSE(SeekAnswerRow(job, -1));
    EXPECT_FALSE(SeekAnswerRow(nullptr, 0));
    EXPECT_EQ(OpenNamedAnswer(&Host(), "LCCDCX"), nullptr);
    // The same name opened a moment ago; without a client even a kept answer cannot be reached.
    // This comes last because it affects every later lookup.
    Host().SetNoClient(true);
    EXPECT_EQ(OpenNamedAnswer(&Host(), "JJCDCX"), nullptr);
}

} // namespace
} // namespace orvtest
