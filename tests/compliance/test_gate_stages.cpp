// The gate's late stages (4, 9 to 14) and its shared steps AcceptDefaultRiskLevel and
// QueryRiskStatus, on the simulated host.
#include "compliance/gate_fixture.h"

#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/sdx_check.h"
#include "orvanta/support/string_table.h"

#include "com/web_browser.h"
#include "win/shell.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace gatetest;
using orvtest::Cancel;
using orvtest::Ok;

namespace {

// Fixture for the late stages. It adds shorthands for texts and requests and prepares no state, so
// a test has to set the flags, files and settings its stage depends on.
class GateStages : public GateFixture {
protected:
    std::string S(UINT id) { return GetString(nullptr, id); }
    std::vector<hostsim::Request> Sent(int func) { return Requests(func); }
};

} // namespace

// ---- Stage 4 ------------------------------------------------------------------------------------

TEST_F(GateStages, FixedInvestAssessmentCheck) {
    // The box needs three things: the check switched on, an assessment on offer and a stored
    // status that is neither assessed nor completed. Either jjcp or buse counts as an offer, as
    // the "cancel" row shows with jjcp 0 and buse 1. With nothing stored there is no status to
    // object to, and the entry opens.
    struct Case {
        const char* what;
        int dtfxjc, jjcp, buse;
        int have, state, completed;
        hostsim::BoxAnswer answer;
        bool box, opens;
        std::vector<std::string> redirected;
    } cases[] = {
        {"not assessed, OK", 1, 1, 0, 1, 0, 0, Ok(), true, false, {"fund.JJCP/1"}},
        {"not assessed, cancel", 1, 0, 1, 1, 0, 0, Cancel(), true, false, {}},
        {"assessed", 1, 1, 0, 1, 2, 0, Ok(), false, true, {}},
        {"completed here", 1, 1, 0, 1, 0, 1, Ok(), false, true, {}},
        {"nothing stored", 1, 1, 0, 0, 0, 0, Ok(), false, true, {}},
        {"no assessment offered", 1, 0, 0, 1, 0, 0, Ok(), false, true, {}},
        {"check off", 0, 1, 0, 1, 0, 0, Ok(), false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records().opened.clear();
        g_DTFXJC = c.dtfxjc;
        g_JJCP = c.jjcp;
        g_buse = c.buse;
        SetFundFlags(c.have, c.state, c.completed);
        if (c.box)
            ExpectBoxId(IDS_GATE_DT_ASSESS_FIRST, c.answer);
        // A screen left by an earlier row is closed first, so that Opens reports what this row's
        // call did and not what was already there.
        IFeature* before = Host().ScreenOf("fund.CX_JJZNDT");
        if (before)
            Close(before);
        EXPECT_EQ(c.opens, Opens("fund.CX_JJZNDT"));
        std::vector<std::string> opened;
        for (const std::string& f : OpenedFeatures())
            opened.push_back(f);
        // The list holds what the gate sent the investor to, not the entry under test: rows in
        // which the entry opens expect it to be empty. Cancel leaves both empty, as the investor
        // stays where he is.
        EXPECT_EQ(c.redirected, opened);
    }
    // The first record belongs to the first row. 0x41 is the information icon with OK and Cancel,
    // and Cancel matters here: it refuses the entry without opening the questionnaire.
    const hostsim::BoxRecord& box = Boxes().front();
    EXPECT_EQ(0x41u, box.flags);
    EXPECT_EQ(S(IDS_CAPTION_TIP), box.caption);
    // The other fixed-investment query does not need the assessment.
    EXPECT_TRUE(Opens("fund.CX_JJZNDTSH"));
}

TEST_F(GateStages, FixedInvestAssessmentWithoutClientRefuses) {
    g_DTFXJC = 1;
    // With the check on, the stored status has to be read through the client service. When that is
    // gone the entry is refused, unlike the "nothing stored" row above, where the status could be
    // read and was simply absent.
    Host().SetNoClient(true);
    EXPECT_FALSE(Opens("fund.CX_JJZNDT"));
}

// ---- Stage 9 ------------------------------------------------------------------------------------

TEST_F(GateStages, PlanPageIsShownForTheExactIdOnly) {
    std::strcpy(g_PLDTURL, "https://demo.example.com/fund/plan-notice.html");
    std::string address;
    // The script inspects the dialog while it is open and copies the browser's address to a local,
    // because the dialog is gone once Opens returns. The first run ends with Cancel, which must
    // keep the entry shut.
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND hDlg) {
            char title[64] = {};
            ::GetWindowTextA(hDlg, title, sizeof title);
            EXPECT_STREQ("提示信息", title);
            // The address form: the browser navigates to the configured page.
            CReadConfirmDlg* dlg = dynamic_cast<CReadConfirmDlg*>(CWnd::FromHandle(hDlg));
            ASSERT_NE(nullptr, dlg);
            // The dialog can show either a text handed to it or a page. False here means it took
            // the setting as an address, so the browser must hold that same address.
            EXPECT_FALSE(dlg->IsDocumentText());
            ASSERT_NE(nullptr, dlg->m_pBrowser);
            CWebBrowserStandIn* browser = GetWebBrowserStandIn(dlg->m_pBrowser->m_pWebBrowser);
            ASSERT_NE(nullptr, browser);
            address = browser->LocationText();
        })
        .Click(IDC_READ_CANCEL);
    EXPECT_FALSE(Opens("fund.WT_JJZNDTZX"));
    EXPECT_EQ("https://demo.example.com/fund/plan-notice.html", address);
    // Confirming works at once, without the waiting time and the tick that the rights notice of
    // variant 40 gets in its script.
    Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CONFIRM);
    EXPECT_TRUE(Opens("fund.WT_JJZNDTZX"));
    // Another case of letters: no dialog (the one compare of the gate that minds the case).
    EXPECT_EQ(1, Gate("fund.wt_jjzndtzx"));
    EXPECT_EQ(1, Gate("FUND.WT_JJZNDTZX"));
    // Not set: no dialog.
    Close(Active());
    // An empty address switches the stage off, so the entry opens with no dialog scripted for it.
    // The screen was closed just before, which makes this a fresh opening.
    g_PLDTURL[0] = '\0';
    EXPECT_TRUE(Opens("fund.WT_JJZNDTZX"));
}

TEST_F(GateStages, PlanPageWithoutMainWindowRefuses) {
    std::strcpy(g_PLDTURL, "https://demo.example.com/p.html");
    // The page is configured but there is no main window to show it over. The entry is refused
    // rather than opened with the page unread.
    Settings().noMainWindow = true;
    EXPECT_FALSE(Opens("fund.WT_JJZNDTZX"));
}

// ---- Stages 10 and 11 ---------------------------------------------------------------------------

TEST_F(GateStages, NoticesAndAgreementsDecideByTheirButton) {
    // The contents are single letters because the test looks at the buttons only. The files must
    // exist, though: without a document there would be no notice to answer.
    WriteHomeFile("jjzndtfx1.txt", "n");
    WriteHomeFile("jjzndtexfx.txt", "a");
    WriteHomeFile("lczndtexfx.txt", "b");
    struct Case {
        const char* id;
        int button;
        bool opens;
    } cases[] = {
        {"fund.CX_JJZNDT", IDC_NOTICE_ACCEPT, true},   {"fund.CX_JJZNDT", IDCANCEL, false},
        {"FUND.cx_jjzndtsh", IDC_NOTICE_ACCEPT, true}, {"fund.WT_JJZNDTEX", IDCANCEL, false},
        {"fund.WT_JJZNDTEX", IDC_NOTICE_ACCEPT, true}, {"financ.DQDEKTEX", IDCANCEL, false},
    };
    // Accept opens and Cancel refuses, for the notices and the agreements alike. The row with
    // mixed letter case must still meet its notice, otherwise the scripted answer would find
    // nothing to click.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.button));
        AnswerNotice(c.button);
        // Every other stage compares without regard to case.
        EXPECT_EQ(c.opens ? 1 : 0, Gate(c.id));
    }
}

// ---- Stage 12 -----------------------------------------------------------------------------------

TEST_F(GateStages, EContractChecks) {
    // The checks build on each other. A missing signature stops the entry with a box; a present
    // one lets it go on to the web page, if that is switched on. The page takes the place of the
    // screen, so "signed, web page" expects opens false and pageOpened true. The institution box
    // depends on customer type 1 together with variant 26 or 57.
    struct Case {
        const char* what;
        int check, web;
        const char* link;
        int variant;
        int signedFlag, customerType;
        UINT box;
        bool opens;
        bool pageOpened;
    } cases[] = {
        {"nothing set", 0, 0, "", 0, 0, 0, 0, true, false},
        {"not signed", 1, 0, "", 0, 0, 0, IDS_GATE_ESIGN_MISSING, false, false},
        {"signed", 1, 0, "", 0, 1, 0, 0, true, false},
        {"signed, web page", 1, 1, "https://demo.example.com/dzht?u=@@@@@@@@", 0, 1, 0, 0, false, true},
        {"web page without address", 0, 1, "", 0, 0, 0, 0, false, false},
        {"institution, variant 26", 0, 0, "", 26, 0, 1, IDS_GATE_INSTITUTION_COUNTER, false, false},
        {"institution, variant 57", 0, 0, "", 57, 0, 1, IDS_GATE_INSTITUTION_COUNTER, false, false},
        {"person, variant 57", 0, 0, "", 57, 0, 0, 0, true, false},
        {"institution, other variant", 0, 0, "", 0, 0, 1, 0, true, false},
    };
    // The ID contains "&", which would start a new parameter in an address. The placeholder of
    // eight "@" must therefore become "a%26b", not the raw ID.
    Profile(hostsim::ProfileKind::kClient).SetValue("Summary", "UID", "a&b");
    for (const Case& c : cases) {
        // Both entries go through every row, so a rule applied to one and forgotten for the other
        // shows up with the row's name and the entry in the trace.
        for (const char* id : {"DZHT", "DZHTEX"}) {
            SCOPED_TRACE(std::string(c.what) + " " + id);
            Records().urls.clear();
            g_DZHTFXCHECK = c.check;
            g_DZHTWEB = c.web;
            std::strcpy(g_DZHTLINK, c.link);
            g_FirmVariant = c.variant;
            // The signature flag is kept as text in the user profile, "0" or "1". It is written in
            // all rows, also where the check is off, so that no row inherits a signature from the
            // one before.
            Profile(hostsim::ProfileKind::kUser)
                .SetValue("12345678_DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag",
                          std::to_string(c.signedFlag).c_str());
            SetFundFlags(0, -1, 0, c.customerType);
            if (c.box)
                ExpectBoxId(static_cast<int>(c.box), Ok());
            if (IFeature* open = Host().ScreenOf(id))
                Close(open);
            EXPECT_EQ(c.opens, Opens(id));
            if (c.pageOpened) {
                // The size is asserted first because the next check indexes the list. It also
                // excludes a page that was opened twice for one entry.
                ASSERT_EQ(1u, Records().urls.size());
                // The user ID is URL-encoded into the address.
                EXPECT_EQ("https://demo.example.com/dzht?u=a%26b", Records().urls[0]);
            } else {
                EXPECT_TRUE(Records().urls.empty());
            }
        }
    }
    // The boxes of all rows are checked together here, since they share one form: OK alone, and
    // the information caption instead of the tip caption of stage 4.
    for (const hostsim::BoxRecord& box : Boxes()) {
        EXPECT_EQ(0x40u, box.flags);
        EXPECT_EQ(S(IDS_CAPTION_INFO), box.caption);
    }
}

TEST_F(GateStages, EContractAddressesGoThroughTheAddressHelper) {
    g_DZHTWEB = 1;
    // An address with the file scheme is not opened. Both exits are checked, the host's list of
    // opened pages and the calls to the shell, so a refused address cannot slip out by the second
    // when the first stays empty.
    std::strcpy(g_DZHTLINK, "file:///etc/passwd");
    EXPECT_FALSE(Opens("DZHT"));
    EXPECT_TRUE(Records().urls.empty());
    EXPECT_TRUE(shellsink::Calls().Records().empty());
}

TEST_F(GateStages, EContractWithoutClientRefuses) {
    Host().SetNoClient(true);
    // The two refusals are set up apart. First the signature check needs the client; then that
    // check is switched off, so the second refusal can come only from the customer type that
    // variant 26 asks for.
    g_DZHTFXCHECK = 1;
    EXPECT_FALSE(Opens("DZHT"));
    g_DZHTFXCHECK = 0;
    g_FirmVariant = 26;
    EXPECT_FALSE(Opens("DZHTEX"));
}

// ---- Stage 13 -----------------------------------------------------------------------------------

TEST_F(GateStages, AssessmentExplanation) {
    WriteHomeFile("rvmwfxts.txt", "说明");
    g_FirmVariant = 6;
    struct Case {
        const char* what;
        int button;                 // the notice's
        hostsim::BoxAnswer* answer; // the default-level question's, null: none
        bool opens;
        std::vector<std::string> redirected;
        bool recorded;
    };
    // The table keeps pointers to these answers so that null can mean "no question". They need
    // names of their own, as a pointer to the temporary returned by Ok() would not outlive its
    // statement.
    hostsim::BoxAnswer ok = Ok(), cancel = Cancel();
    Case cases[] = {
        {"fill in now", IDC_NOTICE_ACCEPT, nullptr, false, {"fund.JJCP/1"}, false},
        {"later, default declined", IDCANCEL, &cancel, false, {}, false},
        {"later, default accepted", IDCANCEL, &ok, false, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records().opened.clear();
        SetFundFlags(1, 0, 0);
        // Both flags are set in each row because the stage clears them when it runs. Setting them
        // once before the loop would leave the later rows without an explanation.
        g_RiskExplainPending = g_RiskExplainShow = 1;
        AnswerNotice(c.button);
        if (c.answer)
            ExpectBoxId(IDS_GATE_DEFAULT_LEVEL_ASK, *c.answer);
        const size_t before = Requests(136).size();
        EXPECT_EQ(c.opens, Opens("fund.DEFAULT"));
        // The pair is cleared whatever the investor answers, even when the entry is refused. This
        // is why the second Opens below succeeds without another notice.
        EXPECT_EQ(0, g_RiskExplainPending);
        EXPECT_EQ(0, g_RiskExplainShow);
        EXPECT_EQ(c.redirected, OpenedFeatures());
        EXPECT_EQ(S(IDS_GATE_EXPLAIN_CAPTION), m_noticeTitle);
        // Accepting the default level sends field 113 as "2" and changes the stored flag from "0"
        // to "4". The entry stays shut this time all the same. In the other two cases no request
        // goes out and the flag keeps its "0".
        if (c.recorded) {
            ASSERT_EQ(before + 1, Requests(136).size());
            EXPECT_TRUE(orvtest::SameFields(LastRequest(136), {Text(234, "0"), Text(113, "2")}));
            EXPECT_EQ("4", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
        } else {
            EXPECT_EQ(before, Requests(136).size());
            EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
        }
        // The next entry does not see the explanation again.
        EXPECT_TRUE(Opens("fund.DEFAULT"));
        // The questionnaire the redirect opened is closed again for the next case.
        if (IFeature* questionnaire = Host().ScreenOf("fund.JJCP"))
            Close(questionnaire);
    }
    // The question is asked over the main window.
    EXPECT_EQ(Host().MainWindow(), Boxes().back().owner);
}

// A missing document must not leave the pair set, or the explanation would appear at some later
// entry once the file exists. With variant 0 the pair is not touched at all, so the pending flag
// is still 1 at the end.
TEST_F(GateStages, ExplanationPairIsClearedWhenTheDocumentIsMissing) {
    g_FirmVariant = 6;
    g_RiskExplainPending = g_RiskExplainShow = 1;
    EXPECT_TRUE(Opens("fund.DEFAULT"));
    EXPECT_EQ(0, g_RiskExplainPending + g_RiskExplainShow);
    // Only both flags together, and only variant 6.
    WriteHomeFile("rvmwfxts.txt", "说明");
    // One flag without the other shows nothing, although the document now exists. No notice is
    // scripted, so the entry has to pass without one.
    g_RiskExplainPending = 1;
    EXPECT_TRUE(Opens("fund.DEFAULT"));
    g_FirmVariant = 0;
    g_RiskExplainPending = g_RiskExplainShow = 1;
    EXPECT_TRUE(Opens("fund.DEFAULT"));
    EXPECT_EQ(1, g_RiskExplainPending);
}

TEST_F(GateStages, ExplanationWithoutClientOrJobOpensAndRecordsNothing) {
    WriteHomeFile("rvmwfxts.txt", "说明");
    g_FirmVariant = 6;
    SetFundFlags(1, 0, 0);
    // Two ways of failing to send, one per pass: first the client is there but gives no job, then
    // there is no client. The investor accepts the default level in both. Since it cannot be
    // recorded the entry opens, whereas a recorded acceptance keeps it shut.
    for (bool noClient : {false, true}) {
        SCOPED_TRACE(noClient ? "no client service" : "no job");
        g_RiskExplainPending = g_RiskExplainShow = 1;
        AnswerNotice(IDCANCEL);
        ExpectBoxId(IDS_GATE_DEFAULT_LEVEL_ASK, Ok());
        Host().CurrentClient()->RefuseJobs(!noClient);
        Host().SetNoClient(noClient);
        EXPECT_TRUE(Opens("fund.DEFAULT"));
        EXPECT_TRUE(Requests(136).empty());
        Host().SetNoClient(false);
        // The stored flag must not run ahead of the server: no request went out, so it still reads
        // "0" and not "4".
        EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "JJCPCheckRiskFlag"));
    }
    Host().CurrentClient()->RefuseJobs(false);
}

// ---- Stage 14 -----------------------------------------------------------------------------------

TEST_F(GateStages, SuitabilityCheckByModeAndResult) {
    // The value 4 matches the four numbered entries below. An entry is a feature ID, a semicolon
    // and its mode. "fund.wt_jjsh" is written in small letters on purpose, since the test opens
    // "fund.WT_JJSH" and must still find mode 1.
    Profile(hostsim::ProfileKind::kClient).SetValue("Configs/TOTAL_SDX/SDX_GN", "Val", "4");
    Profile(hostsim::ProfileKind::kClient).SetValue("Configs/TOTAL_SDX/SDX_FID_01", "Val", "fund.DEFAULT;0");
    Profile(hostsim::ProfileKind::kClient).SetValue("Configs/TOTAL_SDX/SDX_FID_02", "Val", "DZHT;2");
    Profile(hostsim::ProfileKind::kClient).SetValue("Configs/TOTAL_SDX/SDX_FID_03", "Val", "fund.wt_jjsh;1");
    Profile(hostsim::ProfileKind::kClient).SetValue("Configs/TOTAL_SDX/SDX_FID_04", "Val", "DZHTEX;3");
    // The result code decides: 0 opens, 4 refuses, and 10 leads to a password prompt whose refusal
    // keeps the entry shut. No answer and an error reply both let the entry open; they differ in
    // that the error brings a box and the timeout does not.
    struct Case {
        const char* what;
        hostsim::Reply reply;
        int box; // the check shows a box: 0 none, 1 answered OK, 2 answered cancel
        bool opens;
    } cases[] = {
        {"no objection", hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "0"}, {FIELD_TEXT, ""}}}), 0, true},
        {"refused", hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "4"}, {FIELD_TEXT, ""}}}), 0, false},
        {"timed out", hostsim::NoAnswerReply(), 0, true},
        // Fail-open: the server's error is shown by the check and the feature opens.
        {"server error", hostsim::ErrorReply(1, -3, "系统忙"), 1, true},
        // The password prompt refused: the investor is sent elsewhere and the feature stays shut.
        {"password refused", hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "10"}, {FIELD_TEXT, ""}}}), 2,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Server().Once(FUNC_SDX_CHECK, c.reply);
        // Any text is accepted, because the test is about what the answer does to the entry and
        // not about the wording of the box.
        if (c.box)
            ExpectAnyBox(c.box == 1 ? Ok() : Cancel());
        if (IFeature* open = Host().ScreenOf("fund.WT_JJSH"))
            Close(open);
        EXPECT_EQ(c.opens, Opens("fund.WT_JJSH"));
    }
    const hostsim::Request request = LastRequest(FUNC_SDX_CHECK);
    EXPECT_EQ(std::string(FIELD_125_ALL), request.Get(125));
    EXPECT_EQ("SDX.CHECK_RISK_ACCOUNT,", request.Get(FIELD_CHECK_LIST));
    // The page ID is "PC." and the feature ID in the spelling of the call, not in the small
    // letters of the configuration.
    EXPECT_EQ("PC.fund.WT_JJSH", request.Get(FIELD_PAGE_ID));

    // Modes 0 and 2 are not checked here; mode 3 is.
    const size_t sent = Requests(FUNC_SDX_CHECK).size();
    EXPECT_TRUE(Opens("fund.DEFAULT"));
    EXPECT_TRUE(Opens("DZHT"));
    EXPECT_EQ(sent, Requests(FUNC_SDX_CHECK).size());
    // The reply is queued here because mode 3 does send the check. The count rising by exactly one
    // shows that the two entries before it added none and that the check is not repeated.
    Server().Once(FUNC_SDX_CHECK, hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "0"}, {FIELD_TEXT, ""}}}));
    EXPECT_TRUE(Opens("DZHTEX"));
    EXPECT_EQ(sent + 1, Requests(FUNC_SDX_CHECK).size());
}

// ---- AcceptDefaultRiskLevel and QueryRiskStatus --------------------------------------------------

TEST_F(GateStages, AcceptDefaultRiskLevelOutcomes) {
    // Tells four outcomes apart, and the completed flag follows the outcome: "1" after a reply
    // with a row, "0" after an error or a timeout. An empty result text still counts as done; it
    // merely has no box to show.
    struct Case {
        const char* what;
        hostsim::Reply reply;
        bool box;
        DefaultLevelResult result;
        const char* completed;
    } cases[] = {
        {"done", hostsim::RowsReply({Row{{FIELD_TEXT, "您的风险等级为积极型"}}}), true, DEFAULT_LEVEL_DONE,
         "1"},
        {"done, no text", hostsim::RowsReply({Row{{FIELD_TEXT, ""}}}), false, DEFAULT_LEVEL_DONE, "1"},
        {"refused", hostsim::ErrorReply(1, -5, "拒绝"), false, DEFAULT_LEVEL_REFUSED, "0"},
        {"timed out", hostsim::NoAnswerReply(), false, DEFAULT_LEVEL_TIMED_OUT, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetFundFlags(1, 0, 0);
        Server().Once(FUNC_RISK_ASSESS_SUBMIT, c.reply);
        if (c.box)
            ExpectBox("您的风险等级为积极型", Ok());
        EXPECT_EQ(c.result, AcceptDefaultRiskLevel(&Host(), &Host().Gui(), Host().MainWindow()));
        // Field 113 is "1" in this request, while the explanation of stage 13 sends "2". The two
        // ways to a default level can be told apart by it.
        EXPECT_TRUE(
            orvtest::SameFields(LastRequest(FUNC_RISK_ASSESS_SUBMIT), {Text(234, "0"), Text(113, "1")}));
        EXPECT_EQ(c.completed, Stored("JJCPCheckRiskFlag", "HaveJJCP"));
    }
    const hostsim::BoxRecord& box = Boxes().front();
    EXPECT_EQ(0x40u, box.flags);
    EXPECT_EQ(S(IDS_GATE_RESULT_CAPTION), box.caption);

    // The client service goes while the result is shown: nothing is recorded.
    SetFundFlags(1, 0, 0);
    Server().Once(FUNC_RISK_ASSESS_SUBMIT, hostsim::RowsReply({Row{{FIELD_TEXT, "您的风险等级为积极型"}}}));
    ExpectBox("您的风险等级为积极型", Ok());
    // The observer runs when the result box comes up, so the client vanishes between the server's
    // consent and the recording. The step has to look for the client again after the box; it then
    // reports a refusal and leaves the flag at "0".
    Host().Gui().SetObserver([this](const hostsim::BoxRecord&) { Host().SetNoClient(true); });
    EXPECT_EQ(DEFAULT_LEVEL_REFUSED, AcceptDefaultRiskLevel(&Host(), &Host().Gui(), Host().MainWindow()));
    // Removed before the next calls, since it would take the client away again at the next box.
    Host().Gui().SetObserver(nullptr);
    Host().SetNoClient(false);
    EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "HaveJJCP"));

    Host().CurrentClient()->RefuseJobs(true);
    // Without a job or a client nothing was asked, which is reported as unavailable and not as
    // refused. The owner window can be null here because no box is reached.
    EXPECT_EQ(DEFAULT_LEVEL_UNAVAILABLE, AcceptDefaultRiskLevel(&Host(), &Host().Gui(), nullptr));
    Host().CurrentClient()->RefuseJobs(false);
    Host().SetNoClient(true);
    EXPECT_EQ(DEFAULT_LEVEL_UNAVAILABLE, AcceptDefaultRiskLevel(&Host(), &Host().Gui(), nullptr));
}

TEST_F(GateStages, QueryRiskStatusWritesTheFreshStatusInOrder) {
    SetFundFlags(1, 2, 1, 0);
    // Drains the writes that SetFundFlags has just made. Without this they would stand in front of
    // the ones the query makes and spoil the comparison of the order.
    Profile(hostsim::ProfileKind::kUser).TakeWrites();
    Server().Once(FUNC_RISK_STATUS_QUERY,
                  hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "3"}, {FIELD_450, "1"}}}));
    EXPECT_TRUE(QueryRiskStatus(&Host()));
    EXPECT_TRUE(orvtest::SameFields(LastRequest(FUNC_RISK_STATUS_QUERY), {}));
    // The stored values start as state 2, completed 1 and customer type 0. The answer turns them
    // into 3, 0 and 1: the result code becomes the status, field 450 the customer type, and the
    // completed flag is reset because a fresh status replaces it.
    std::vector<std::string> writes;
    for (const hostsim::ProfileWrite& w : Profile(hostsim::ProfileKind::kUser).TakeWrites())
        if (w.op == "SetAttribute")
            writes.push_back(w.name + "=" + w.value);
    // Comparing whole vectors pins the order as well as the values, so a reordering of the writes
    // fails even when the final profile would be the same.
    EXPECT_EQ((std::vector<std::string>{"JJCPCheckRiskFlag=3", "HaveJJCPCheckRiskFlag=1", "KHTYPE=1",
                                        "HaveJJCP=0"}),
              writes);

    // Refused: 0 and nothing written; no answer in time: 1 and nothing written.
    Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::ErrorReply(1, -1, "x"));
    EXPECT_FALSE(QueryRiskStatus(&Host()));
    Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::NoAnswerReply());
    // A timeout returns true like a success, so the return value does not tell a caller that the
    // status is fresh. The empty list of writes below shows that the old one was kept.
    EXPECT_TRUE(QueryRiskStatus(&Host()));
    EXPECT_TRUE(Profile(hostsim::ProfileKind::kUser).TakeWrites().empty());
    Host().SetNoClient(true);
    EXPECT_FALSE(QueryRiskStatus(&Host()));
}
