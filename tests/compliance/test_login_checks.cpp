// The login-time checks: the requests of the login in their order, the hook that acts, and the
// fund assessment prompt from the login data.
#include "compliance/hooks_fixture.h"

#include "orvanta/compliance/login_checks.h"
#include "orvanta/resources/strings_compliance.h"

namespace hooktest {
namespace {

// Runs the checks that follow a login and verifies which requests go out, in which order, and when
// the investor is asked to take the fund assessment. The checks read global switches, the firm
// variant and the login data in the client profile, so a test sets these first, then calls a login
// hook of the add-in and pumps. Expected boxes and server replies must be queued before the hook
// is called. Tests that go through several cases clear the profile or compare counts, because
// state and records carry over from one case to the next.
class LoginChecks : public HooksFixture {
protected:
    // g_LANDCheck is not among these: it governs the prompt from the login data, and tests that
    // need the prompt set it themselves.
    void AllSwitchesOn() {
        g_DZHTFXCHECK = 1;
        g_LOGINSDX = TRUE;
        g_LANDCHECKGP = 1;
        g_LANDCHECKJJCP = 1;
        g_LANDCHECKDZHF = 1;
    }
};

TEST_F(LoginChecks, EverySwitchOnSendsTheFiveRequestsInOrder) {
    AllSwitchesOn();
    HoldAnswers();
    Addin().OnLogin(0);
    Pump();
    // Each entry is the function number, a slash and the tag, so 322/9 is function 322 with tag 9.
    // Function 140 goes out four times and is told apart by its tag and kind.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"140/7", "322/9", "140/6", "140/1", "140/8"}));
    const auto& r = AllRequests();
    // Guards the indexed reads below, which reach r[4].
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].Get(FIELD_KIND), "5");
    EXPECT_EQ(r[1].Get(FIELD_PAGE_ID), "PC.Page.Login");
    // The check list is compared whole: two commas between the items, one at the end.
    EXPECT_EQ(
        r[1].Get(FIELD_CHECK_LIST),
        "SDX.CHECK_RISK_ACCOUNT,,SDX.CHECK_EFT_CERT,,SDX.CHECK_RISK_PRODUCTCODE,,SDX.CHECK_AUTO_EVALUATION,");
    EXPECT_EQ(r[2].Get(FIELD_KIND), "6");
    // The request with tag 1 is the only one of function 140 here that carries no kind at all.
    EXPECT_FALSE(r[3].Has(FIELD_KIND));
    EXPECT_EQ(r[4].Get(FIELD_KIND), "7");
    for (const hostsim::Request& request : r)
        EXPECT_EQ(request.sink, Addin().GetJobSink());
}

TEST_F(LoginChecks, OneHookActsByTheTradingAddin) {
    struct Case {
        BOOL bTradingAddin;
        bool viaEvent;
        int code;
        size_t requests;
    };
    // Each hook acts in just one of the two states: OnLogin without the sibling, OnLoginEvent with
    // it and only for code 5. A host that calls both therefore never starts the checks twice.
    const Case cases[] = {
        {FALSE, false, 0, 1}, // OnLogin without the sibling
        {FALSE, true, 5, 0},  // OnLoginEvent without the sibling
        {TRUE, false, 0, 0},  // OnLogin with the sibling
        {TRUE, true, 5, 1},   // OnLoginEvent(5) with the sibling
        {TRUE, true, 4, 0},   // any other event code
    };
    // One switch alone makes the checks send a single request, so the expected counts are 0 or 1.
    g_LANDCHECKJJCP = 1;
    HoldAnswers();
    size_t before = 0;
    for (const Case& c : cases) {
        g_TradingAddinPresent = c.bTradingAddin;
        if (c.viaEvent)
            Addin().OnLoginEvent(c.code);
        else
            Addin().OnLogin(0);
        Pump();
        EXPECT_EQ(AllRequests().size() - before, c.requests)
            << c.bTradingAddin << " " << c.viaEvent << c.code;
        // Moved on after each case, because the request list keeps growing.
        before = AllRequests().size();
    }
}

TEST_F(LoginChecks, HostCallingBothHooksRunsTheChecksOnce) {
    g_LANDCHECKJJCP = 1;
    HoldAnswers();
    for (BOOL bPresent : {FALSE, TRUE}) {
        g_TradingAddinPresent = bPresent;
        const size_t before = AllRequests().size();
        Login(kUser); // the host calls OnLoginEvent(5) and OnLogin(0)
        // Whichever hook stands back, the other one sends, so the difference is 1 for both values
        // of the flag.
        EXPECT_EQ(AllRequests().size() - before, 1u);
    }
}

TEST_F(LoginChecks, Variant24SendsTheAgreementStateAgainAndReadsNoLoginData) {
    g_FirmVariant = 24;
    g_DZHTFXCHECK = 1;
    g_LANDCheck = 1;
    LoginData("0"); // would prompt in any other variant
    HoldAnswers();
    Addin().OnLogin(0);
    Pump();
    // The same function and tag go out twice, while the state "0" in the login data leads to no
    // box.
    EXPECT_EQ(Sent(), (std::vector<std::string>{"140/7", "140/7"}));
    EXPECT_EQ(AllRequests()[1].Get(FIELD_KIND), "5");
    EXPECT_TRUE(Boxes().empty());
}

// The LANDCheck prompt of the standard variants from the login data.
TEST_F(LoginChecks, LoginDataDecidesThePrompt) {
    struct Case {
        const char* state;    // null: no "UID" element
        const char* customer; // null: no "F450"
        LONG jjcp;
        bool prompt;
    };
    // The state "3" alone asks, but with customer "1" it does not. "abc" counts as state 0 and "x"
    // is not the mark of an institution, so that pair asks. With jjcp 0 even state "0" stays
    // quiet.
    const Case cases[] = {
        {nullptr, nullptr, 1, true}, // no login data: state 0
        {"0", nullptr, 1, true},     {"3", nullptr, 1, true},
        {"1", nullptr, 1, false},    {"3", "1", 1, false}, // an institution
        {"abc", "x", 1, true},                             // not a number: 0
        {"0", nullptr, 0, false},                          // the fund assessment is not in use
    };
    g_LANDCheck = 1;
    for (const Case& c : cases) {
        // Removes the previous case's data; otherwise the cases with a null state or customer
        // would find old values.
        Profile(hostsim::ProfileKind::kClient).Clear("ROOT");
        if (c.state)
            LoginData(c.state, c.customer);
        g_JJCP = c.jjcp;
        const size_t boxes = Boxes().size();
        const size_t opened = Records().opened.size();
        // The box is announced only where one is due, and its OK answer is what leads to the
        // opened feature below.
        if (c.prompt)
            ExpectString(IDS_ASSESS_NOW_PROMPT, orvtest::Ok());
        Addin().OnLogin(0);
        Pump();
        EXPECT_EQ(Boxes().size() - boxes, c.prompt ? 1u : 0u) << (c.state ? c.state : "none");
        if (c.prompt) {
            // 0x21 is an OK and Cancel box (0x01) with the question icon (0x20).
            EXPECT_EQ(Boxes().back().flags, 0x21u);
            ASSERT_EQ(Records().opened.size(), opened + 1);
            EXPECT_EQ(Records().opened.back().id, "fund.JJCP");
            EXPECT_EQ(Records().opened.back().flag, 1);
        }
    }
}

// The same data, state "3" and customer "1", raises no prompt in the standard variants. OK leads
// to the assessment, and no default level is submitted.
TEST_F(LoginChecks, Variant39LooksAtTheStateAlone) {
    g_FirmVariant = 39;
    g_LANDCheck = 1;
    LoginData("3", "1"); // an institution: variant 39 asks all the same
    ExpectString(IDS_LOGIN_NOT_ASSESSED_VARIANT39, orvtest::Ok());
    Addin().OnLogin(0);
    Pump();
    EXPECT_EQ(Opened(), (std::vector<std::string>{"fund.JJCP/1"}));
    EXPECT_TRUE(Requests(FUNC_RISK_ASSESS_SUBMIT).empty());
}

TEST_F(LoginChecks, Variant39CancelThenOkAcceptsTheDefaultLevel) {
    struct Case {
        const char* name;
        std::function<void(hostsim::TradingServer&)> answer;
        const char* mark;
    };
    const Case cases[] = {
        {"answered",
         [](hostsim::TradingServer& s) {
             s.Once(FUNC_RISK_ASSESS_SUBMIT, hostsim::RowsReply({hostsim::Row{{FIELD_TEXT, "ok"}}}));
         },
         "1"},
        {"refused",
         [](hostsim::TradingServer& s) {
             s.Once(FUNC_RISK_ASSESS_SUBMIT, hostsim::ErrorReply(-1, -5, "no"));
         },
         "<none>"},
        {"timed out",
         [](hostsim::TradingServer& s) { s.Once(FUNC_RISK_ASSESS_SUBMIT, hostsim::NoAnswerReply()); },
         "<none>"},
    };
    g_FirmVariant = 39;
    g_LANDCheck = 1;
    for (const Case& c : cases) {
        // Without this the mark stored by the answered case would still be there for the refused
        // and the timed-out one.
        Profile(hostsim::ProfileKind::kUser).Clear("ROOT");
        c.answer(Server());
        const size_t before = Requests(FUNC_RISK_ASSESS_SUBMIT).size();
        // Two boxes follow each other: Cancel on the first brings up the second, which offers the
        // default level, and only OK there submits it.
        ExpectString(IDS_LOGIN_NOT_ASSESSED_VARIANT39, orvtest::Cancel());
        ExpectString(IDS_LOGIN_DEFAULT_LEVEL_VARIANT39, orvtest::Result(IDOK));
        Addin().OnLogin(0);
        Pump();
        const auto sent = Requests(FUNC_RISK_ASSESS_SUBMIT);
        ASSERT_EQ(sent.size(), before + 1) << c.name;
        EXPECT_EQ(sent.back().Get(FIELD_KIND), "0");
        EXPECT_EQ(sent.back().Get(FIELD_OP_MODE), "1");
        EXPECT_EQ(sent.back().mode, hostsim::SendMode::NoNotice);
        EXPECT_EQ(Boxes().back().flags, 0x14Bu);
        // The mark is kept only once the server has accepted. After a refusal or a timeout nothing
        // is stored, and in none of the three cases is the assessment opened.
        EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), c.mark) << c.name;
        EXPECT_TRUE(Records().opened.empty()) << c.name;
    }
}

TEST_F(LoginChecks, Variant39OnlyOkOfTheDefaultLevelCounts) {
    g_FirmVariant = 39;
    g_LANDCheck = 1;
    ExpectString(IDS_LOGIN_NOT_ASSESSED_VARIANT39, orvtest::Cancel());
    // IDYES is an affirmative answer but not IDOK, so it counts as declining: nothing is submitted
    // and the assessment opens instead.
    ExpectString(IDS_LOGIN_DEFAULT_LEVEL_VARIANT39, orvtest::Result(IDYES));
    Addin().OnLogin(0);
    Pump();
    EXPECT_TRUE(Requests(FUNC_RISK_ASSESS_SUBMIT).empty());
    EXPECT_EQ(Opened(), (std::vector<std::string>{"fund.JJCP/1"}));
}

// Both halves expect no request and no box, although all the switches and the prompt are on.
TEST_F(LoginChecks, NoClientOrNoJobEndsTheSequence) {
    AllSwitchesOn();
    g_LANDCheck = 1;
    HoldAnswers();
    Host().SetNoClient(true);
    Addin().OnLogin(0);
    Pump();
    EXPECT_TRUE(AllRequests().empty());
    EXPECT_TRUE(Boxes().empty());
    // The client is given back before the second half, so that only the refused job can stop the
    // sequence there.
    Host().SetNoClient(false);

    // No job: the first step ends the sequence, so the login data is not even looked at.
    LoginData("0");
    Host().CurrentClient()->RefuseJobs(true);
    Addin().OnLogin(0);
    Pump();
    EXPECT_TRUE(AllRequests().empty());
    EXPECT_TRUE(Boxes().empty());
    Host().CurrentClient()->RefuseJobs(false);
}

TEST_F(LoginChecks, ReloadUserDefaultsReadsTheCurrencySwitchesAgain) {
    // The second pass turns showrmb from 0 to 1 and showgb from 1 to 0, so values kept from the
    // first pass would fail. showmy is 0 in both.
    for (LPARAM argument : {0, 7}) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kSys)
                        .SetValue("SysSet/BZSHOWSET", "showrmb", argument ? "1" : "0"));
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kSys).SetValue("SysSet/BZSHOWSET", "showmy", "0"));
        ASSERT_TRUE(
            Profile(hostsim::ProfileKind::kSys).SetValue("SysSet/BZSHOWSET", "showgb", argument ? "0" : "1"));
        Addin().ReloadUserDefaults(argument);
        EXPECT_EQ(g_showrmb, argument ? 1 : 0);
        EXPECT_EQ(g_showmy, 0);
        EXPECT_EQ(g_showgb, argument ? 0 : 1);
    }
}

} // namespace
} // namespace hooktest
