// The group-open hook and the two group entries: the account queries of a first opening, the
// configured fund page, and the risk-status request or reminder by the login state.
#include "compliance/hooks_fixture.h"

#include "orvanta/compliance/group_entries.h"
#include "orvanta/frame/feature_entry.h"
#include "orvanta/resources/strings_compliance.h"

namespace hooktest {
namespace {

class GroupEntries : public HooksFixture {
protected:
    void SetUp() override {
        HooksFixture::SetUp();
        // The answers stay on their way: only what is sent is looked at here.
        HoldAnswers();
    }
    int OpenGroup(const char* id) {
        int result = -1;
        EXPECT_EQ(Host().OpenEntry(id, &result), nullptr);
        Pump();
        return result;
    }
    std::vector<std::string> SentOf(int func) {
        std::vector<std::string> out;
        for (const hostsim::Request& r : Requests(func))
            out.push_back(std::to_string(r.funcNo) + "/" + std::to_string(r.tag) +
                          (r.Has(FIELD_KIND) ? " 234=" + r.Get(FIELD_KIND) : ""));
        return out;
    }
};

TEST_F(GroupEntries, FundAccountsAreQueriedOncePerUser) {
    g_JJCXZH = 1;
    EXPECT_EQ(OpenGroup(GROUP_FUND_ID), 1);
    EXPECT_EQ(OpenGroup(GROUP_FUND_ID), 1);
    EXPECT_EQ(SentOf(FUNC_FUND_ACCOUNTS_QUERY), (std::vector<std::string>{"2126/2126"}));
    EXPECT_EQ(Stored("JJCXJJZH", "HaveCXZH"), "1");
    // The mark lives in the user profile: a new login of the same user (as after a restart) asks
    // nothing, another user asks once.
    Login(kUser);
    OpenGroup(GROUP_FUND_ID);
    EXPECT_EQ(Requests(FUNC_FUND_ACCOUNTS_QUERY).size(), 1u);
    Login("87654321");
    OpenGroup(GROUP_FUND_ID);
    OpenGroup(GROUP_FUND_ID);
    EXPECT_EQ(Requests(FUNC_FUND_ACCOUNTS_QUERY).size(), 2u);
    EXPECT_EQ(Stored("JJCXJJZH", "HaveCXZH", "87654321"), "1");
}

TEST_F(GroupEntries, MarkIsStoredOnlyWhenTheQueryWentOut) {
    g_JJCXZH = 1;
    Host().CurrentClient()->RefuseJobs(true);
    OpenGroup(GROUP_FUND_ID);
    EXPECT_TRUE(Requests(FUNC_FUND_ACCOUNTS_QUERY).empty());
    EXPECT_EQ(Stored("JJCXJJZH", "HaveCXZH"), "<none>");
    Host().CurrentClient()->RefuseJobs(false);
    OpenGroup(GROUP_FUND_ID);
    EXPECT_EQ(Requests(FUNC_FUND_ACCOUNTS_QUERY).size(), 1u);
}

TEST_F(GroupEntries, WhichGroupAsksWhat) {
    struct Case {
        LONG variant;
        LONG jjcxzh;
        LONG lccxzh;
        size_t fund;   // 2126 after "group.fund"
        size_t wealth; // 2210 after "group.financ"
    };
    const Case cases[] = {
        {0, 0, 0, 0, 0},  {0, 1, 0, 1, 0},
        {0, 0, 1, 0, 1},  {40, 0, 0, 1, 0}, // variant 40 asks for the fund accounts only
        {40, 0, 1, 1, 1},
    };
    int user = 10000000;
    for (const Case& c : cases) {
        Login(std::to_string(++user));
        g_FirmVariant = c.variant;
        g_JJCXZH = c.jjcxzh;
        g_LCCXZH = c.lccxzh;
        const size_t fund = Requests(FUNC_FUND_ACCOUNTS_QUERY).size();
        const size_t wealth = Requests(FUNC_WEALTH_ACCOUNTS_QUERY).size();
        OpenGroup(GROUP_FUND_ID);
        OpenGroup(GROUP_FINANC_ID);
        OpenGroup(GROUP_FINANC_ID);
        EXPECT_EQ(Requests(FUNC_FUND_ACCOUNTS_QUERY).size() - fund, c.fund)
            << c.variant << c.jjcxzh << c.lccxzh;
        EXPECT_EQ(Requests(FUNC_WEALTH_ACCOUNTS_QUERY).size() - wealth, c.wealth)
            << c.variant << c.jjcxzh << c.lccxzh;
    }
}

TEST_F(GroupEntries, HookIgnoresOtherEntriesAndNullArguments) {
    g_JJCXZH = 1;
    g_LCCXZH = 1;
    IKxClient* client = Host().GetClient();
    Addin().OnGroupOpen(client, nullptr);
    Addin().OnGroupOpen(nullptr, Host().FindEntry(GROUP_FUND_ID));
    Addin().OnGroupOpen(client, Host().FindEntry("group.banklc"));
    EXPECT_TRUE(AllRequests().empty());
    // The feature ID is compared ignoring case.
    CFeatureEntry upper(&Addin(), ENTRY_TYPE_HANDLER, ENTRY_LEVEL_GROUP, "GROUP.FUND", 0, nullptr, 0, nullptr,
                        0);
    Addin().OnGroupOpen(client, &upper);
    EXPECT_EQ(SentOf(FUNC_FUND_ACCOUNTS_QUERY), (std::vector<std::string>{"2126/2126"}));
    client->Release();
}

TEST_F(GroupEntries, LoginStateOneAsksForTheStatusWhenNoneIsStored) {
    Settings().loginState = 1;
    EXPECT_EQ(OpenGroup(GROUP_FUND_ID), 1);
    EXPECT_EQ(SentOf(FUNC_RISK_STATUS_QUERY), (std::vector<std::string>{"140/1"}));
    const auto calls = Records().Calls("GetLoginState");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back().args, (std::vector<std::string>{"1", "0", "10"}));
    EXPECT_TRUE(Boxes().empty());
    // With a stored status nothing is asked.
    ASSERT_TRUE(WriteFreshFundStatus(&Host(), 1, 0));
    OpenGroup(GROUP_FUND_ID);
    EXPECT_EQ(Requests(FUNC_RISK_STATUS_QUERY).size(), 1u);
    // The wealth group: 140 {234 "3"} tag 3, once a wealth assessment is configured.
    OpenGroup(GROUP_FINANC_ID);
    EXPECT_EQ(Requests(FUNC_RISK_STATUS_QUERY).size(), 1u) << "no fxcsurl: nothing";
    OWN_SET_TEXT(g_fxcsurl, "https://demo.example.com/risk");
    OpenGroup(GROUP_FINANC_ID);
    EXPECT_EQ(SentOf(FUNC_RISK_STATUS_QUERY), (std::vector<std::string>{"140/1", "140/3 234=3"}));
}

TEST_F(GroupEntries, LoginStateOneWithNothingInUseAsksNothing) {
    Settings().loginState = 1;
    g_JJCP = 0;
    EXPECT_EQ(OpenGroup(GROUP_FUND_ID), 1);
    EXPECT_TRUE(AllRequests().empty());
    g_GDJJFX = 1; // the risk status is handled all the same
    OpenGroup(GROUP_FUND_ID);
    EXPECT_EQ(Requests(FUNC_RISK_STATUS_QUERY).size(), 1u);
}

TEST_F(GroupEntries, Variant39AtLoginStateOnePromptsTheUnassessed) {
    Settings().loginState = 1;
    g_FirmVariant = 39;
    ASSERT_TRUE(WriteFreshFundStatus(&Host(), 0, 0));
    ExpectString(IDS_OWN_NOT_ASSESSED_VARIANT39, orvtest::Ok());
    EXPECT_EQ(OpenGroup(GROUP_FUND_ID), 1);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"fund.JJCP/0"}));
}

// The fund reminder outside login state 1: variant 16 reminds of an expired or other state above 0,
// every other variant of state 0.
TEST_F(GroupEntries, FundReminderByVariantAndState) {
    struct Case {
        LONG variant;
        LONG state;
        UINT text; // 0: no reminder
    };
    const Case cases[] = {
        {0, 0, IDS_ASSESS_NOW_PROMPT},
        {0, 3, 0},
        {16, 3, IDS_OWN_NOT_ASSESSED},
        {16, 0, 0},
        {7, 0, 0}, // variant 7 never reminds
    };
    for (const Case& c : cases) {
        g_FirmVariant = c.variant;
        ASSERT_TRUE(WriteFreshFundStatus(&Host(), c.state, 0));
        const size_t boxes = Boxes().size();
        if (c.text)
            ExpectString(c.text, orvtest::Ok());
        EXPECT_EQ(OpenGroup(GROUP_FUND_ID), 1);
        EXPECT_EQ(Boxes().size() - boxes, c.text ? 1u : 0u) << c.variant << "/" << c.state;
    }
    EXPECT_EQ(Opened(), (std::vector<std::string>{"fund.JJCP/0", "fund.JJCP/0"}));
}

TEST_F(GroupEntries, FundReminderDeclinedAsksAgain) {
    ASSERT_TRUE(WriteFreshFundStatus(&Host(), 0, 0));
    // Cancel, then OK: the investor skips the assessment.
    ExpectString(IDS_ASSESS_NOW_PROMPT, orvtest::Cancel());
    ExpectString(IDS_GROUP_FUND_SKIP_CONFIRM, orvtest::Ok());
    OpenGroup(GROUP_FUND_ID);
    EXPECT_TRUE(Records().opened.empty());
    // Cancel twice: the investor does not want to skip it.
    ExpectString(IDS_ASSESS_NOW_PROMPT, orvtest::Cancel());
    ExpectString(IDS_GROUP_FUND_SKIP_CONFIRM, orvtest::Cancel());
    OpenGroup(GROUP_FUND_ID);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"fund.JJCP/0"}));
    // Variant 40's two-part text; variant 16 asks nothing after Cancel.
    g_FirmVariant = 40;
    CString strText;
    strText.Format("%s\r\n\r\n%s", GetString(nullptr, IDS_OWN_NOT_ASSESSED_VARIANT40),
                   GetString(nullptr, IDS_OWN_ASSESS_NOW_VARIANT40));
    ExpectBox(strText.GetString(), orvtest::Ok());
    // The questionnaire it opens meets the gate, which sends variant 40 to its own assessment.
    ExpectString(IDS_GATE_CYB_INTRO, orvtest::Ok());
    OpenGroup(GROUP_FUND_ID);
    ASSERT_TRUE(WriteFreshFundStatus(&Host(), 3, 0));
    g_FirmVariant = 16;
    ExpectString(IDS_OWN_NOT_ASSESSED, orvtest::Cancel());
    OpenGroup(GROUP_FUND_ID);
}

TEST_F(GroupEntries, WealthReminderDeclinedStoresHaveLccpBeforeTheSecondQuestion) {
    OWN_SET_TEXT(g_fxcsurl, "https://demo.example.com/risk");
    ASSERT_TRUE(WriteFreshWealthStatus(&Host(), 2, TRUE));
    ExpectString(IDS_ASSESS_NOW_PROMPT, orvtest::Cancel());
    hostsim::BoxExpectation second;
    second.text = GetString(nullptr, IDS_GROUP_WEALTH_SKIP_CONFIRM);
    second.answer = orvtest::Cancel();
    std::string markWhileAsked;
    second.whileOpen = [&] { markWhileAsked = Stored("LCCPCheckRiskFlag", "HaveLCCP"); };
    Expect(second);
    EXPECT_EQ(OpenGroup(GROUP_FINANC_ID), 1);
    EXPECT_EQ(markWhileAsked, "1");
    EXPECT_EQ(Opened(), (std::vector<std::string>{"financ.LCCP/0"}));
    // From now on the reminder keeps quiet.
    OpenGroup(GROUP_FINANC_ID);
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(GroupEntries, WealthReminderTexts) {
    ASSERT_TRUE(WriteFreshWealthStatus(&Host(), 1, TRUE));
    // No wealth assessment configured: nothing, except in variant 48.
    EXPECT_EQ(OpenGroup(GROUP_FINANC_ID), 1);
    EXPECT_TRUE(Boxes().empty());
    g_FirmVariant = 48;
    ExpectString(IDS_ASSESS_NOW_PROMPT, orvtest::Ok());
    // The wealth assessment it opens meets the gate, which has no page configured for it.
    ExpectString(IDS_GATE_ASSESS_LINK_EMPTY, orvtest::Ok());
    OpenGroup(GROUP_FINANC_ID);
    g_FirmVariant = 16;
    OWN_SET_TEXT(g_fxcsurl, "https://demo.example.com/risk");
    ExpectString(IDS_GROUP_WEALTH_NOT_ASSESSED, orvtest::Cancel());
    OpenGroup(GROUP_FINANC_ID);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"financ.LCCP/0"}));
    EXPECT_EQ(Stored("LCCPCheckRiskFlag", "HaveLCCP"), "1");
}

TEST_F(GroupEntries, FundPageOpensAtEveryOpeningThroughTheAddressHelper) {
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("Summary", "UID", "a&b=c"));
    OWN_SET_TEXT(g_Fund_URL, "https://demo.example.com/fund?uid=@@@@@@@@");
    OpenGroup(GROUP_FUND_ID);
    OpenGroup(GROUP_FUND_ID);
    EXPECT_EQ(Records().urls, (std::vector<std::string>{"https://demo.example.com/fund?uid=a%26b%3Dc",
                                                        "https://demo.example.com/fund?uid=a%26b%3Dc"}));
    // Anything but a web address or a document of the terminal's directory stays inside.
    OWN_SET_TEXT(g_Fund_URL, "file:///etc/passwd");
    EXPECT_EQ(OpenGroup(GROUP_FUND_ID), 1);
    EXPECT_EQ(Records().urls.size(), 2u);
}

TEST_F(GroupEntries, WithoutAClientService) {
    Host().SetNoClient(true);
    g_JJCXZH = 1;
    EXPECT_EQ(OpenGroup(GROUP_FUND_ID), 0);
    EXPECT_EQ(OpenGroup(GROUP_FINANC_ID), 1);
    EXPECT_TRUE(AllRequests().empty());
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace hooktest
