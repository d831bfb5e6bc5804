// The add-in's own answers: which tags are looked at, the server errors that are (the account
// lists offered again, the timed-out fund status retried within its budget), and the fund
// accounts kept for the screens.
#include "compliance/own_answers_fixture.h"

#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/string_table.h"

using namespace owntest;
using orvtest::Cancel;
using orvtest::Ok;

namespace {

class OwnAnswersFrame : public OwnAnswersFixture {};

const char kTimeout[] = "(-10060)连接服务器超时";

// A budget of N gives min(N, 5) further requests of tag 1; the next time-out then tells the
// investor to log in again (no owner window) and hands the host the current user; the budget is
// not restored, so a later time-out says it again.
TEST_F(OwnAnswersFrame, StatusRetriesWithinTheBudget) {
    struct Case {
        LONG budget;
        size_t retries;
    };
    for (const Case c : {Case{8, 5}, Case{2, 2}}) {
        SCOPED_TRACE(c.budget);
        g_SBCFCS = c.budget;
        g_SBCFCSEnabled = TRUE;
        Server().Clear();
        Server().On(FUNC_RISK_STATUS_QUERY, hostsim::ErrorReply(-1, -10060, kTimeout));
        const size_t before = Sent(FUNC_RISK_STATUS_QUERY).size();
        const size_t boxesBefore = Boxes().size();
        const size_t op162Before = Records().Calls("Op162").size();
        ExpectString(IDS_OWN_RISK_FLAG_FAILED, Ok());
        Send(FUNC_RISK_STATUS_QUERY, OWN_TAG_FUND_STATUS);
        const std::vector<hostsim::Request> retries = Sent(FUNC_RISK_STATUS_QUERY);
        ASSERT_EQ(before + c.retries, retries.size());
        for (size_t i = before; i < retries.size(); ++i) {
            EXPECT_EQ(OWN_TAG_FUND_STATUS, retries[i].tag);
            EXPECT_EQ(hostsim::SendMode::Async, retries[i].mode);
            EXPECT_TRUE(retries[i].fields.empty());
        }
        ASSERT_EQ(boxesBefore + 1, Boxes().size());
        EXPECT_EQ(nullptr, Boxes().back().owner);
        EXPECT_EQ(0x40u, Boxes().back().flags);
        ASSERT_EQ(op162Before + 1, Records().Calls("Op162").size());
        EXPECT_EQ(0, g_SBCFCS);
    }
    // Spent: the next time-out shows the message at once and sends nothing.
    const size_t sent = Sent(FUNC_RISK_STATUS_QUERY).size();
    ExpectString(IDS_OWN_RISK_FLAG_FAILED, Ok());
    Send(FUNC_RISK_STATUS_QUERY, OWN_TAG_FUND_STATUS);
    EXPECT_EQ(sent, Sent(FUNC_RISK_STATUS_QUERY).size());
    EXPECT_EQ(3u, Records().Calls("Op162").size());
}

// Retries off, another error text, or another tag: nothing is shown and nothing is sent.
TEST_F(OwnAnswersFrame, OtherStatusErrorsAreSilent) {
    struct Case {
        int tag;
        BOOL enabled;
        const char* text;
    };
    const Case cases[] = {
        {OWN_TAG_FUND_STATUS, FALSE, kTimeout},
        {OWN_TAG_FUND_STATUS, TRUE, "(-10061)拒绝"},
        {OWN_TAG_FUND_STATUS, TRUE, "连接超时(-10060)"},
        {OWN_TAG_FUND_STATUS, TRUE, "(-1006"},
        {OWN_TAG_FUND_STATUS_LOAD, TRUE, kTimeout},
        {OWN_TAG_STOCK_STATUS, TRUE, kTimeout},
        {OWN_TAG_LOGIN_SDX, TRUE, kTimeout},
        {OWN_TAG_FUND_CONFIRM, TRUE, kTimeout},
    };
    for (const Case& c : cases) {
        g_SBCFCS = 3;
        g_SBCFCSEnabled = c.enabled;
        FailOnce(c.tag == OWN_TAG_LOGIN_SDX ? FUNC_SDX_LOGIN_CHECK : FUNC_RISK_STATUS_QUERY, c.text);
        Send(c.tag == OWN_TAG_LOGIN_SDX ? FUNC_SDX_LOGIN_CHECK : FUNC_RISK_STATUS_QUERY, c.tag);
    }
    EXPECT_TRUE(Sent(FUNC_RISK_STATUS_QUERY).empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(3, g_SBCFCS);
    // The records keep their values: no status was stored from an error.
    EXPECT_EQ("<none>", Stored("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag"));
}

// A retry needs a client service: without one nothing goes out and the budget stays.
TEST_F(OwnAnswersFrame, NoClientForTheRetry) {
    g_SBCFCS = 2;
    g_SBCFCSEnabled = TRUE;
    FailOnce(FUNC_RISK_STATUS_QUERY, kTimeout);
    IKxClient* client = Host().GetClient();
    IKxJob* job = client->CreateJob(0, 0);
    job->SetFuncNo(FUNC_RISK_STATUS_QUERY);
    job->SendAsync(Addin().GetJobSink(), OWN_TAG_FUND_STATUS, 0);
    job->Release();
    client->Release();
    Host().SetNoClient(true);
    Pump();
    Host().SetNoClient(false);
    EXPECT_EQ(1u, Requests(FUNC_RISK_STATUS_QUERY).size());
    EXPECT_EQ(2, g_SBCFCS);
    EXPECT_TRUE(Boxes().empty());
}

// The account lists: the error's text in the question; Cancel sends nothing, OK sends the same
// query again with the same tag, whose answer comes back here.
TEST_F(OwnAnswersFrame, AccountListErrorsOfferTheQueryAgain) {
    struct Case {
        int func;
        UINT textId;
    };
    for (const Case c : {Case{FUNC_FUND_ACCOUNTS_QUERY, IDS_OWN_FUND_ACCOUNTS_FAILED},
                         Case{FUNC_WEALTH_ACCOUNTS_QUERY, IDS_OWN_WEALTH_ACCOUNTS_FAILED}}) {
        SCOPED_TRACE(c.func);
        CString text;
        text.Format(GetString(nullptr, c.textId), "通讯失败");
        FailOnce(c.func, "通讯失败");
        ExpectBox(text.GetString(), Cancel());
        Send(c.func, c.func);
        EXPECT_TRUE(Sent(c.func).empty());
        EXPECT_EQ(0x21u, Boxes().back().flags);
        EXPECT_EQ(Host().MainWindow(), Boxes().back().owner);

        // OK: asked again; that answer fails again and is offered again; then it succeeds.
        FailOnce(c.func, "通讯失败");
        FailOnce(c.func, "通讯失败");
        AnswerOnce(c.func, Row{{FIELD_FUND_ACCOUNT, "A001"}});
        ExpectBox(text.GetString(), Ok());
        ExpectBox(text.GetString(), Ok());
        Send(c.func, c.func);
        const std::vector<hostsim::Request> again = Sent(c.func);
        ASSERT_EQ(2u, again.size());
        for (const hostsim::Request& r : again) {
            EXPECT_EQ(c.func, r.tag);
            EXPECT_TRUE(r.fields.empty());
        }
    }
}

// A successful fund-account answer is found by a later read of "JJZHCX"; the wealth accounts and
// the confirmations whose answers nobody reads are dropped.
TEST_F(OwnAnswersFrame, FundAccountsAreKeptForTheScreens) {
    AnswerOnce(FUNC_FUND_ACCOUNTS_QUERY, Row{{FIELD_FUND_ACCOUNT, "A80012345678"}});
    Send(FUNC_FUND_ACCOUNTS_QUERY, OWN_TAG_FUND_ACCOUNTS);
    AnswerOnce(FUNC_WEALTH_ACCOUNTS_QUERY, Row{{FIELD_FUND_ACCOUNT, "L001"}});
    Send(FUNC_WEALTH_ACCOUNTS_QUERY, OWN_TAG_WEALTH_ACCOUNTS);
    for (int tag : {OWN_TAG_LETTER_CONFIRM, OWN_TAG_FUND_INFO, 77}) {
        AnswerOnce(FUNC_RISK_STATUS_QUERY, Row{{FIELD_RESULT_CODE, "0"}, {FIELD_TEXT, "不看"}});
        Send(FUNC_RISK_STATUS_QUERY, tag);
    }
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ("<none>", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));

    IKxClient* client = Host().GetClient();
    IKxJob* cached = Host().GetCachedAnswer(client, OWN_FUND_ACCOUNTS_CACHE, 0);
    ASSERT_NE(cached, nullptr);
    ASSERT_TRUE(cached->FirstRow() && cached->NextRow());
    char account[32] = "";
    cached->GetField(FIELD_FUND_ACCOUNT, account, sizeof account, 0);
    EXPECT_STREQ("A80012345678", account);
    cached->Release();
    EXPECT_EQ(nullptr, Host().GetCachedAnswer(client, "LCZHCX", 0));
    client->Release();
    const std::vector<hostsim::CacheCall>& calls = Records().cache;
    ASSERT_FALSE(calls.empty());
    EXPECT_TRUE(calls.front().put);
    EXPECT_EQ(OWN_FUND_ACCOUNTS_CACHE, calls.front().name);
    EXPECT_EQ(0, calls.front().flag);
}

// The answers of the loader's and the login's requests can come in any order, and one can come
// while another one's box is open: a stock reminder is up when the fund status arrives and shows
// its own box; both are handled, each on its own answer.
TEST_F(OwnAnswersFrame, AnAnswerWhileAnotherOnesBoxIsOpen) {
    g_GPCP = 1;
    AnswerOnce(FUNC_RISK_STATUS_QUERY, Row{{FIELD_RESULT_CODE, "0"}});
    hostsim::BoxExpectation stockBox;
    stockBox.text = GetString(nullptr, IDS_OWN_STOCK_NOT_ASSESSED);
    stockBox.answer = Cancel();
    stockBox.whileOpen = [this] {
        EXPECT_EQ(1u, Addin().m_dwReminderBox);
        // The fund status arrives meanwhile: state 3 of a firm without a rule of its own.
        AnswerOnce(FUNC_RISK_STATUS_QUERY, Row{{FIELD_RESULT_CODE, "3"}});
        ExpectString(IDS_OWN_CONFIRM_OR_RENEW, Cancel());
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFuncNo(FUNC_RISK_STATUS_QUERY);
        m_testRequests.push_back(static_cast<int>(AllRequests().size()));
        job->SendAsync(Addin().GetJobSink(), OWN_TAG_FUND_STATUS, 0);
        job->Release();
        client->Release();
        Pump();
        EXPECT_EQ("3", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
    };
    Expect(stockBox);
    Send(FUNC_RISK_STATUS_QUERY, OWN_TAG_STOCK_STATUS, {{FIELD_KIND, "6"}});
    EXPECT_EQ(0u, Addin().m_dwReminderBox);
    EXPECT_EQ("0", Stored("GPCPCheckRiskFlag", "GPCheckRiskFlag"));
    EXPECT_EQ("3", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
    // Cancel on 10115 opens the questionnaire; Cancel on the stock box opens nothing.
    EXPECT_EQ(std::vector<std::string>{"fund.JJCP/0"}, Opened());
}

} // namespace
