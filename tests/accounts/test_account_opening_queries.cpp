// The account-opening screen's queries: the companies and the registered data at each
// activation, the refresh, the wait over several answers, and answers that cannot be used.
#include "account_opening_fixture.h"

namespace accounttest {
namespace {

using orvtest::SameFields;
using orvtest::Text;

// Prepared server replies feed the screen while it opens, and the tests then read back the
// requests the host recorded, looked up by function number: 2124 for the companies, 2118 for the
// registered data. Replies, settings and expected boxes have to be in place before the screen
// opens, because opening it already sends the queries. Holding the answers freezes the screen
// between request and reply, so the open button can be watched while the wait runs. Releasing
// them, all at once or by sequence number, and pumping messages moves it on.
class AccountOpeningQueries : public AccountOpeningTest {};

TEST_F(AccountOpeningQueries, ActivationAsksForTheCompaniesThenTheRegisteredData) {
    AnswerCompanies();
    AnswerRegisteredData();
    ASSERT_NE(OpenScreen(), nullptr);
    // The fatal check on the count comes first, so indexing element 0 below cannot read past an
    // empty list.
    ASSERT_EQ(Requests(2124).size(), 1u);
    EXPECT_TRUE(SameFields(Requests(2124)[0], {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_EQ(Requests(2124)[0].tag, 2124);
    ASSERT_EQ(Requests(2118).size(), 1u);
    EXPECT_TRUE(SameFields(Requests(2118)[0], {Text(113, "0")}));
    EXPECT_EQ(Requests(2118)[0].tag, 0);
    // Requests are fetched per function number, which loses the order between the two lists; the
    // sequence number restores it.
    EXPECT_LT(Requests(2124)[0].seq, Requests(2118)[0].seq);
    EXPECT_EQ(FocusId(), kCompany);
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningQueries, KeptCompaniesAreNotAskedAgain) {
    AnswerRegisteredData();
    PutNamedAnswer("JJGSCX", 2124, {{{426, "000088"}, {401, "远帆基金"}}});
    // Counted after the kept answer is stored and compared as a difference, so requests made
    // before the opening do not matter.
    const size_t before = Requests(2124).size();
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(Requests(2124).size(), before);
    EXPECT_EQ(Requests(2118).size(), 1u);
}

TEST_F(AccountOpeningQueries, ReactivationReadsTheRegisteredDataEachTime) {
    AnswerCompanies();
    AnswerRegisteredData();
    ASSERT_NE(OpenScreen(), nullptr);
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    // The first answer of the companies is kept by the host: asked once.
    EXPECT_EQ(Requests(2124).size(), 1u);
    // One reading for the opening and one for each of the two further activations: 1 + 2 = 3.
    ASSERT_EQ(Requests(2118).size(), 3u);
    for (const hostsim::Request& r : Requests(2118)) {
        EXPECT_TRUE(SameFields(r, {Text(113, "0")}));
        EXPECT_EQ(r.tag, 0);
    }
}

TEST_F(AccountOpeningQueries, TheButtonStaysOffUntilEveryAnswerIsIn) {
    AnswerCompanies();
    AnswerRegisteredData();
    HoldAnswers();
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_FALSE(IsEnabled(kOpen));
    // The companies come first: the registered data is still out.
    ASSERT_TRUE(Host().Answers().Release(Requests(2124)[0].seq));
    Pump();
    // With 2124 answered and 2118 still out, a wait that ended at the first answer would already
    // enable the button here.
    EXPECT_FALSE(IsEnabled(kOpen));
    ASSERT_TRUE(Host().Answers().Release(Requests(2118)[0].seq));
    Pump();
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningQueries, ReactivationWhileTheAnswersAreHeldSendsNothingTwice) {
    AnswerCompanies();
    AnswerRegisteredData();
    HoldAnswers();
    ASSERT_NE(OpenScreen(), nullptr);
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    EXPECT_EQ(Requests(2124).size(), 1u);
    EXPECT_EQ(Requests(2118).size(), 1u);
    EXPECT_FALSE(IsEnabled(kOpen));
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kOpen));
    // Once they are in, the next activation reads again.
    HoldAnswers(false);
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    EXPECT_EQ(Requests(2118).size(), 2u);
}

TEST_F(AccountOpeningQueries, ARefreshOfTheActiveScreenAsksAgain) {
    AnswerCompanies();
    AnswerRegisteredData();
    ASSERT_NE(OpenScreen(), nullptr);
    Host().SendFeatureRefresh();
    Pump();
    EXPECT_EQ(Requests(2118).size(), 2u);
    EXPECT_EQ(Requests(2124).size(), 1u);
}

TEST_F(AccountOpeningQueries, ARefreshOfAnInactiveScreenSendsNothing) {
    AnswerCompanies();
    AnswerRegisteredData();
    Answer(2126, {{{417, "A001"}}});
    IFeature* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    // Taken after the second screen has opened, so that screen's own requests are not blamed on
    // the refresh.
    const size_t before = AllRequests().size();
    ::PostMessageA(screen->GetHwnd(), WM_FEATURE_REFRESH, 0, 0);
    Pump();
    EXPECT_EQ(AllRequests().size(), before);
}

TEST_F(AccountOpeningQueries, Variant20sRefreshOpensTheFundOpeningEntry) {
    AnswerCompanies();
    AnswerRegisteredData();
    ASSERT_NE(OpenScreen(20, "fund.XGJJZL"), nullptr);
    const size_t opened = Records().opened.size();
    Host().SendFeatureRefresh();
    Pump();
    ASSERT_GT(Records().opened.size(), opened);
    // The old count is the index of the first record added by the refresh; the check above
    // guarantees that it exists.
    EXPECT_EQ(Records().opened[opened].id, "fund.JJKH");
    EXPECT_EQ(Records().opened[opened].flag, 1);
}

TEST_F(AccountOpeningQueries, ARefusedQueryShowsTheServersReasonAndEndsTheWait) {
    AnswerCompanies();
    Server().On(2118, hostsim::ErrorReply(1, -7, "客户资料不存在"));
    ExpectBox("错误种类:1 错误代码:-7 错误信息:客户资料不存在", orvtest::Ok());
    ASSERT_NE(OpenScreen(), nullptr);
    // An error reply counts as an answer too: the button comes back although no data arrived.
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningQueries, WithWeakTipsTheServersTextAlone) {
    ConfigKey("WTCONTROL", "WEAKTIP", "1");
    AnswerCompanies();
    Server().On(2118, hostsim::ErrorReply(1, -7, "客户资料不存在"));
    ExpectBox("客户资料不存在", orvtest::Ok());
    ASSERT_NE(OpenScreen(), nullptr);
}

TEST_F(AccountOpeningQueries, Variant16WithWeakTipsFramesTheReason) {
    ConfigKey("WTCONTROL", "WEAKTIP", "1");
    AnswerCompanies();
    Server().On(2118, hostsim::ErrorReply(1, -7, "客户资料不存在"));
    ExpectBox("您的申请处理失败,原因是:\r\n客户资料不存在", orvtest::Ok());
    ASSERT_NE(OpenScreen(16), nullptr);
}

TEST_F(AccountOpeningQueries, AnswersForAClosedScreenAreDropped) {
    AnswerCompanies();
    AnswerRegisteredData();
    HoldAnswers();
    IFeature* screen = OpenScreen();
    ASSERT_NE(screen, nullptr);
    Close(screen);
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(Boxes().empty());
    // Still one reading: the late answers neither raise a box nor start a new query for the closed
    // window.
    EXPECT_EQ(Requests(2118).size(), 1u);
}

TEST_F(AccountOpeningQueries, NoJobToSendWithEndsTheWaitWithAMessage) {
    Load();
    // Set between loading and opening, so that the queries of the opening already meet the
    // refusal.
    Host().CurrentClient()->RefuseJobs(true);
    ExpectBox("未能获得可用的工作句柄", orvtest::Ok());
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    EXPECT_TRUE(IsEnabled(kOpen));
    EXPECT_TRUE(Requests(2118).empty());
}

} // namespace
} // namespace accounttest
