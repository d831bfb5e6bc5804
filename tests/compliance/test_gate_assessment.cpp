// The gate's assessment entries on the simulated host: the investor's own address (2), the fund
// assessment entry (5), the wealth-product page (6), the second-board assessment (7) and the
// stock assessment notice (8).
#include "compliance/gate_fixture.h"

#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/support/string_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace gatetest;
using orvtest::Cancel;
using orvtest::Ok;

namespace {

// Each test sets the firm variant and the module settings, asks the host for an entry, and then
// reads back what the gate left: recorded page addresses, message boxes, server requests, opened
// entries and stored flags. A refused entry is not always a failure: opening a web page in place
// of the questionnaire refuses the screen as well, so the tests check the other records too.
class GateAssessment : public GateFixture {
protected:
    void SetUp() override {
        GateFixture::SetUp();
        // The questionnaires stand in here: the gate is under test.
        for (const char* cls : {"CJJCP", "CJJCPEX"})
            StandInFor(cls);
        // These values come back in the expected addresses: 12 for {JJCP_YYB}, 880012 for
        // {JJCP_ZJZH} and U01 for @@@@@@@@. Changing one here means changing those strings too.
        Host().CurrentUser()->SetBranch(12, "西湖营业部");
        Host().CurrentClient()->SetCapitalAccount("880012");
        Profile(hostsim::ProfileKind::kClient).SetValue("Summary", "UID", "U01");
    }
    // A std::string, so that the checks compare the text and not a pointer.
    std::string S(UINT id) { return GetString(nullptr, id); }
    // Returned by reference: clear() on it empties the host's own record, which the loops rely on.
    std::vector<std::string>& Urls() { return Records().urls; }
    // Opens an entry and closes the screen again; true when the gate let it open.
    bool OpensOnce(const std::string& id) {
        // The screen is looked up whatever the gate answered, and null means there is nothing to
        // close. Tests ask for the same ID several times in a row, so a screen left open would
        // carry over into the next check.
        const bool opened = Opens(id);
        if (IFeature* screen = Host().ScreenOf(id))
            Close(screen);
        return opened;
    }
    // The path starts at the source directory, so the working directory does not matter. Binary
    // mode keeps the bytes and line ends as stored. A file that cannot be opened gives an empty
    // string.
    std::string DataFile(const std::string& name) {
        std::ifstream in(std::filesystem::path(ORV_SOURCE_DIR) / "tests/compliance/data" / name,
                         std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

} // namespace

// ---- The web-page assessment ---------------------------------------------------------------------

TEST_F(GateAssessment, AddressPlaceholdersAreFilledAndEncoded) {
    // With 1 the fund entry goes to the address in g_url instead of the questionnaire.
    g_buse = 1;
    struct Case {
        const char* what;
        const char* url;
        const char* account;
        const char* summaryUid; // null: no "Summary" element
        // The whole address after replacement. Identifiers are percent-encoded: "a&b#1%" becomes
        // "a%26b%231%25", so its '&' starts no new parameter and its '#' cuts nothing off, and the
        // space of "x y" becomes %20.
        const char* opened;
    } cases[] = {
        {"all four", "https://demo.example.com/cp?khh={JJCP_KHH}&yyb={JJCP_YYB}&zjzh={JJCP_ZJZH}&u=@@@@@@@@",
         "880012", "U01", "https://demo.example.com/cp?khh=12345678&yyb=12&zjzh=880012&u=U01"},
        {"none", "https://demo.example.com/cp", "880012", "U01", "https://demo.example.com/cp"},
        {"identifiers that would change the address", "https://demo.example.com/cp?z={JJCP_ZJZH}&u=@@@@@@@@",
         "a&b#1%", "x y", "https://demo.example.com/cp?z=a%26b%231%25&u=x%20y"},
        {"several times and at the end", "https://demo.example.com/{JJCP_YYB}/cp?b={JJCP_YYB}&k={JJCP_KHH}",
         "880012", "U01", "https://demo.example.com/12/cp?b=12&k=12345678"},
        {"no Summary", "https://demo.example.com/cp?u=@@@@@@@@&k={JJCP_KHH}", "880012", nullptr,
         "https://demo.example.com/cp?u=&k=12345678"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Record and flags start afresh for each case, so the single address and the stored "1"
        // checked below belong to this open.
        Urls().clear();
        SetFundFlags(1, 0, 0);
        std::strcpy(g_url, c.url);
        Host().CurrentClient()->SetCapitalAccount(c.account);
        hostsim::ProfileStore& client = Profile(hostsim::ProfileKind::kClient);
        // A null takes the whole element away, which is not the same as storing an empty UID. The
        // placeholder must still go: "u=@@@@@@@@&k=" turns into "u=&k=".
        if (c.summaryUid) {
            client.SetValue("Summary", "UID", c.summaryUid);
        } else if (XMLNODE* node = client.FindPath("//Summary")) {
            client.RemoveNode(node);
        }
        // False although all went well: the page takes the place of the screen.
        EXPECT_FALSE(OpensOnce("fund.JJCP"));
        // ASSERT, because the next line reads element 0.
        ASSERT_EQ(1u, Urls().size());
        EXPECT_EQ(c.opened, Urls()[0]);
        // Opening the page counts as taking the assessment; the setting keeps its placeholders.
        EXPECT_EQ("1", Stored("JJCPCheckRiskFlag", "HaveJJCP"));
        // The address has to be filled in a copy. Written back to g_url, it would send the next
        // investor to a page carrying this one's identifiers.
        EXPECT_STREQ(c.url, g_url);
    }
}

TEST_F(GateAssessment, EmptyAddressIsReported) {
    g_buse = 1;
    // g_url is not set in this test; it is still empty from the set-up.
    ExpectBoxId(IDS_GATE_ASSESS_LINK_EMPTY, Ok());
    EXPECT_FALSE(OpensOnce("fund.JJCP"));
    const hostsim::BoxRecord& box = Boxes().back();
    EXPECT_EQ(S(IDS_GATE_ASSESS_LINK_CAPTION), box.caption);
    // 0 is MB_OK without an icon, unlike the 0x40 and 0x41 of the gate's other boxes.
    EXPECT_EQ(0u, box.flags);
    EXPECT_TRUE(Urls().empty());
    EXPECT_EQ("<none>", Stored("JJCPCheckRiskFlag", "HaveJJCP"));
    // A page address the module may not open is refused all the same, and not counted.
    std::strcpy(g_url, "file:///etc/passwd");
    EXPECT_FALSE(OpensOnce("fund.JJCP"));
    EXPECT_TRUE(Urls().empty());
    EXPECT_EQ("<none>", Stored("JJCPCheckRiskFlag", "HaveJJCP"));
    // The wealth entry has an address and a flag of its own, and the same rule holds for them.
    std::strcpy(g_fxcsurl, "javascript:alert(1)");
    // Gate() gives the gate's own answer: 0 refuses, 1 lets the entry go on.
    EXPECT_EQ(0, Gate("financ.LCCP"));
    EXPECT_TRUE(Urls().empty());
    EXPECT_EQ("<none>", Stored("LCCPCheckRiskFlag", "HaveLCCP"));
}

TEST_F(GateAssessment, WithoutClientServiceRefuses) {
    Host().SetNoClient(true);
    g_buse = 1;
    // Each entry gets a usable address first, so that an empty one cannot be the reason for the
    // refusal.
    std::strcpy(g_url, "https://demo.example.com/cp");
    EXPECT_EQ(0, Gate("fund.JJCP"));
    std::strcpy(g_fxcsurl, "https://demo.example.com/lc");
    EXPECT_EQ(0, Gate("financ.LCCP"));
    std::strcpy(g_CYBCPURL, "https://demo.example.com/cyb");
    EXPECT_EQ(0, Gate("CYBCP"));
    // These variants have steps of their own for the fund entry (institutions, recent assessments,
    // the investor's own address). Each must refuse without a client as well.
    for (int variant : {33, 67, 51}) {
        g_FirmVariant = variant;
        EXPECT_EQ(0, Gate("fund.JJCP")) << variant;
    }
    EXPECT_TRUE(Urls().empty());
}

// ---- Firm variant 51: the investor's own address ---------------------------------------------------

TEST_F(GateAssessment, Variant51OwnAddressServesThatInvestorOnly) {
    g_FirmVariant = 51;
    // The status has to be there: the own address is read only together with it, as the later
    // steps show.
    SetFundFlags(1, 1, 0);
    // The section name starts with the client number, so one user profile holds the addresses of
    // several investors side by side.
    Profile(hostsim::ProfileKind::kUser)
        .SetValue("12345678_JJCPCheckRiskFlag", "JJCPurl", "https://demo.example.com/own?k={JJCP_KHH}");
    EXPECT_FALSE(OpensOnce("fund.JJCP"));
    ASSERT_EQ(1u, Urls().size());
    // The own address gets its placeholders filled just like g_url.
    EXPECT_EQ("https://demo.example.com/own?k=12345678", Urls()[0]);
    // The module-wide settings are not changed.
    EXPECT_EQ(0, g_buse);
    EXPECT_STREQ("", g_url);

    // The next investor has no address of their own: the questionnaire opens.
    Host().LogIn("20000002");
    // A status but no address. The record is not cleared from here on, so a count that stays at 1
    // shows that no further page opened.
    Profile(hostsim::ProfileKind::kUser).SetValue("20000002_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
    EXPECT_TRUE(OpensOnce("fund.JJCP"));
    EXPECT_EQ(1u, Urls().size());

    // A stored address without a stored status is not read.
    Profile(hostsim::ProfileKind::kUser).SetValue("20000002_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "0");
    Profile(hostsim::ProfileKind::kUser)
        .SetValue("20000002_JJCPCheckRiskFlag", "JJCPurl", "https://demo.example.com/other");
    EXPECT_TRUE(OpensOnce("fund.JJCP"));
    EXPECT_EQ(1u, Urls().size());
    // Another variant never reads it.
    Profile(hostsim::ProfileKind::kUser).SetValue("20000002_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
    // The status is back at 1 and the address is still stored, so the variant alone keeps it from
    // being read.
    g_FirmVariant = 0;
    EXPECT_TRUE(OpensOnce("fund.JJCP"));
    EXPECT_EQ(1u, Urls().size());
}

// ---- Firm variant 102: the page for the assessed, the default level for the others ----------------

TEST_F(GateAssessment, Variant102WebAssessment) {
    g_FirmVariant = 102;
    g_buse = 1;
    std::strcpy(g_url, "https://demo.example.com/cp?k={JJCP_KHH}");
    const std::string page = "https://demo.example.com/cp?k=12345678";
    struct Case {
        const char* what;
        const char* state; // the server's state
        // The boxes in the order they must appear, each with the button that answers it.
        std::vector<std::pair<UINT, hostsim::BoxAnswer>> boxes;
        bool defaultLevel; // request 136 expected
        bool pageOpened;
        int result;
        std::vector<std::string> opened;
    } cases[] = {
        {"assessed", "1", {}, false, true, 0, {}},
        {"expired counts as assessed", "3", {}, false, true, 0, {}},
        {"not assessed, to the page", "0", {{IDS_GATE_PAGE_ASSESS_FIRST, Ok()}}, false, true, 0, {}},
        {"not assessed, default level",
         "0",
         {{IDS_GATE_PAGE_ASSESS_FIRST, Cancel()}, {IDS_GATE_PAGE_DEFAULT_ASK, Ok()}},
         true,
         false,
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Urls().clear();
        // Good for one query, so each case brings its own server state.
        Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::RowsReply({Row{{FIELD_RESULT_CODE, c.state}}}));
        if (c.defaultLevel)
            Server().Once(FUNC_RISK_ASSESS_SUBMIT, hostsim::RowsReply({Row{{FIELD_TEXT, ""}}}));
        for (const auto& box : c.boxes)
            ExpectBoxId(static_cast<int>(box.first), box.second);
        // Requests pile up over the loop, so the count is taken before the gate runs. Only the
        // last case may add one: its page is declined and the default level accepted.
        const size_t submits = Requests(FUNC_RISK_ASSESS_SUBMIT).size();
        // 0 in every case: the entry ends with the page or with the default level, and the
        // questionnaire does not open.
        EXPECT_EQ(c.result, Gate("fund.JJCP"));
        EXPECT_EQ(c.pageOpened ? std::vector<std::string>{page} : std::vector<std::string>{}, Urls());
        EXPECT_EQ(submits + (c.defaultLevel ? 1 : 0), Requests(FUNC_RISK_ASSESS_SUBMIT).size());
        // The page itself never counts as the assessment here.
        if (!c.defaultLevel) {
            // With the same g_buse and no firm variant, opening the page stores "1".
            EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "HaveJJCP"));
        }
    }
    for (const hostsim::BoxRecord& box : Boxes()) {
        // 0x41 is MB_OKCANCEL with the information icon. Both questions need the Cancel button,
        // since declining the page leads on to the default level.
        EXPECT_EQ(0x41u, box.flags);
        EXPECT_EQ(S(IDS_CAPTION_TIP), box.caption);
    }
}

TEST_F(GateAssessment, Variant102DeclinedDefaultSendsToTheQuestionnaireAgain) {
    g_FirmVariant = 102;
    g_buse = 1;
    std::strcpy(g_url, "https://demo.example.com/cp");
    // The first of two status replies. Each run of the gate asks the server anew and uses up one
    // of them.
    Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "0"}}}));
    ExpectBoxId(IDS_GATE_PAGE_ASSESS_FIRST, Cancel());
    ExpectBoxId(IDS_GATE_PAGE_DEFAULT_ASK, Cancel());
    ExpectBoxId(IDS_GATE_PAGE_DEFAULT_DECLINED, Ok());
    // "fund.JJCP" is opened through the host again: its gate asks once more (here: to the page).
    Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "0"}}}));
    ExpectBoxId(IDS_GATE_PAGE_ASSESS_FIRST, Ok());
    EXPECT_EQ(0, Gate("fund.JJCP"));
    // The entry's ID and the number it was opened with. The one record is the gate asking for the
    // questionnaire again.
    EXPECT_EQ(std::vector<std::string>{"fund.JJCP/1"}, OpenedFeatures());
    // One page only, opened by the second run.
    EXPECT_EQ(std::vector<std::string>{"https://demo.example.com/cp"}, Urls());
    // Three boxes from the first run and one from the second. Index 2 is the notice after both
    // questions were declined; it has nothing to choose, so its flags are 0x40 (OK only) and not
    // 0x41.
    ASSERT_EQ(4u, Boxes().size());
    EXPECT_EQ(0x40u, Boxes()[2].flags);
    EXPECT_TRUE(Requests(FUNC_RISK_ASSESS_SUBMIT).empty());
}

TEST_F(GateAssessment, Variant102DefaultLevelUnavailableOpensTheScreen) {
    g_FirmVariant = 102;
    g_buse = 1;
    std::strcpy(g_url, "https://demo.example.com/cp");
    ExpectBoxId(IDS_GATE_PAGE_ASSESS_FIRST, Cancel());
    ExpectBoxId(IDS_GATE_PAGE_DEFAULT_ASK, Ok());
    // The status query took the only job: the default level has none.
    int jobs = 0;
    // Jobs are refused from inside the reply: the status query still gets its answer, and the
    // request for the default level is the first to find no job.
    Server().Handle(FUNC_RISK_STATUS_QUERY, [&](const hostsim::Request&) -> std::optional<hostsim::Reply> {
        Host().CurrentClient()->RefuseJobs(true);
        ++jobs;
        return hostsim::RowsReply({Row{{FIELD_RESULT_CODE, "0"}}});
    });
    // The investor accepted the default level but it could not be requested, so the entry goes on
    // to the questionnaire instead of being refused.
    EXPECT_EQ(1, Gate("fund.JJCP"));
    Host().CurrentClient()->RefuseJobs(false);
    EXPECT_EQ(1, jobs);
    EXPECT_TRUE(Urls().empty());
}

// ---- Firm variant 61: the page in the reading dialog -----------------------------------------------

TEST_F(GateAssessment, Variant61ShowsTheConfiguredPageCloseOnly) {
    g_FirmVariant = 61;
    g_buse = 1;
    g_UrgentXML = 1;
    std::strcpy(g_url, "https://demo.example.com/cp?k={JJCP_KHH}");
    std::string caption, document;
    // Starts as true, so that the check below passes only if the dialog really ran and hid the
    // button.
    bool confirmShown = true;
    std::string closeText;
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND hDlg) {
            // FromHandle gives the object behind the window and the cast makes its members
            // readable. A failed ASSERT leaves only this lambda, not the test.
            CReadConfirmDlg* dlg = dynamic_cast<CReadConfirmDlg*>(CWnd::FromHandle(hDlg));
            ASSERT_NE(nullptr, dlg);
            // Copied while the dialog is up; the checks run after Gate() has returned.
            caption = dlg->m_strCaption.GetString();
            document = dlg->m_strDocument.GetString();
            confirmShown = IsShown(IDC_READ_CONFIRM);
            closeText = TextOf(IDC_READ_CANCEL).c_str();
        })
        .Click(IDC_READ_CANCEL);
    EXPECT_EQ(0, Gate("fund.JJCP"));
    EXPECT_EQ(S(IDS_ENTRY_FUND_ASSESSMENT), caption);
    // As configured: the placeholders are not replaced.
    EXPECT_EQ("https://demo.example.com/cp?k={JJCP_KHH}", document);
    EXPECT_FALSE(confirmShown);
    EXPECT_EQ("关闭", closeText);
    // The switch has to be off again afterwards, or the next reading dialog would come up without
    // its confirm button.
    EXPECT_FALSE(g_ReadConfirmCloseOnly);
    // Closed: not counted as taken, and no page outside.
    EXPECT_EQ("<none>", Stored("JJCPCheckRiskFlag", "HaveJJCP"));
    EXPECT_TRUE(Urls().empty());
    // Without UrgentXML the page opens outside as usual.
    g_UrgentXML = 0;
    // Here the placeholder is filled, as the page goes through the usual address path.
    EXPECT_EQ(0, Gate("fund.JJCP"));
    EXPECT_EQ(std::vector<std::string>{"https://demo.example.com/cp?k=12345678"}, Urls());
}

// ---- The checks before the questionnaire -------------------------------------------------------------

TEST_F(GateAssessment, FundEntryChecksByVariant) {
    struct Case {
        const char* what;
        int variant;
        const char* id;
        // customerType is 1 for an institution and 0 for a person. In variant 67 state 5 counts as
        // recent and state 3 as due, while completed = 1 counts as recent even with state 0.
        int state, completed, customerType;
        // 0 when no box may come first.
        UINT box;
        // Whether the entry asked for opens. In variant 40 it does not: fund.JJCP is refused,
        // CYBCP is opened in its place, and the introduction box belongs to that entry's gate.
        bool opens;
        std::vector<std::string> opened;
    } cases[] = {
        {"variant 40 goes to the second board",
         40,
         "fund.JJCP",
         1,
         0,
         0,
         IDS_GATE_CYB_INTRO,
         false,
         {"CYBCP/1"}},
        {"variant 33, institution", 33, "fund.JJCP", 1, 0, 1, IDS_GATE_ASSESS_INSTITUTION, false, {}},
        {"variant 68, institution", 68, "fund.JJCP", 1, 0, 1, IDS_GATE_ASSESS_INSTITUTION, false, {}},
        {"variant 68, person", 68, "fund.JJCP", 1, 0, 0, 0, true, {}},
        {"variant 67, recent", 67, "fund.JJCP", 5, 0, 0, IDS_GATE_ASSESS_RECENT, false, {}},
        {"variant 67, taken here", 67, "fund.JJCP", 0, 1, 0, IDS_GATE_ASSESS_RECENT, false, {}},
        {"variant 67, due", 67, "fund.JJCP", 3, 0, 0, 0, true, {}},
        {"variant 7, the extended entry", 7, "JJCPEX", 1, 0, 0, 0, true, {}},
        {"other entries untouched", 33, "fund.JGBJJCP", 1, 0, 1, 0, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Records().opened.clear();
        g_FirmVariant = c.variant;
        SetFundFlags(1, c.state, c.completed, c.customerType);
        if (c.box)
            ExpectBoxId(static_cast<int>(c.box), Ok());
        // Boxes are not cleared between cases, so the first new one stands at this index.
        const size_t boxes = Boxes().size();
        EXPECT_EQ(c.opens, OpensOnce(c.id));
        EXPECT_EQ(c.opened, OpenedFeatures());
        if (c.box) {
            // Must hold before Boxes()[boxes] is read.
            ASSERT_LT(boxes, Boxes().size());
            EXPECT_EQ(0x40u, Boxes()[boxes].flags);
            EXPECT_EQ(S(IDS_CAPTION_INFO), Boxes()[boxes].caption);
        }
        // OpensOnce closes only the screen of the ID it was given. The second-board screen that
        // variant 40 opened instead has to be closed here, before the next case.
        if (IFeature* open = Host().ScreenOf("CYBCP"))
            Close(open);
    }
}

TEST_F(GateAssessment, NoticesBeforeTheFundQuestionnaire) {
    WriteHomeFile("sjjjcpts.txt", DataFile("sjjjcpts.txt"));
    WriteHomeFile("kfsjjfxjss.txt", DataFile("kfsjjfxjss.txt"));
    WriteHomeFile("gpcptip.txt", "特别提示");
    struct Case {
        int variant;
        // Variants 23 and 69 each have a document of their own; variant 14 uses the one that
        // CP_TZFXCP shows as well.
        const char* file;
        int style;
        UINT caption;
        UINT dateLine;
    } cases[] = {
        {23, "sjjjcpts.txt", 5, IDS_CAPTION_INFO, IDS_GATE_DATE_LINE_TAB},
        {69, "kfsjjfxjss.txt", 5, IDS_CAPTION_INFO, IDS_GATE_DATE_LINE_TAB},
        {14, "gpcptip.txt", 13, IDS_GATE_DT_NOTICE_CAPTION, IDS_GATE_DATE_LINE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        g_FirmVariant = c.variant;
        // Answers one dialog, so every open that shows the notice needs its own line.
        AnswerNotice(IDC_NOTICE_ACCEPT);
        EXPECT_TRUE(OpensOnce("fund.JJCP"));
        EXPECT_EQ(c.style, m_noticeStyle);
        EXPECT_EQ(S(c.caption), m_noticeTitle);
        std::string text;
        BOOL exists = FALSE;
        // Read by the module's own function, so the expected text goes through the same reading as
        // the text shown. The date line is then added without a separator.
        text = ReadNoticeFile(&Host(), (HomeDir() + c.file).c_str(), &exists).GetString();
        EXPECT_EQ(text + std::string(GateDateLine(c.dateLine)), m_noticeText);
        // Escape counts as declining, and the questionnaire stays closed.
        Dialogs().On(IDD_NOTICE).Key(IDC_NOTICE_TEXT, VK_ESCAPE);
        EXPECT_FALSE(OpensOnce("fund.JJCP"));
    }
    // The host objects after the notice of variant 23 (Op64): refused.
    g_FirmVariant = 23;
    Settings().op64 = TRUE;
    // The notice is accepted, so the refusal that follows comes from the host.
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_FALSE(OpensOnce("fund.JJCP"));
    Settings().op64 = FALSE;
    // A web assessment needs no notice in variants 23 and 69.
    g_buse = 1;
    std::strcpy(g_url, "https://demo.example.com/cp");
    EXPECT_FALSE(OpensOnce("fund.JJCP"));
    // The page opened with no answer prepared for a notice. The variant is still 23 here.
    EXPECT_EQ(1u, Urls().size());
    // Missing files skip their notices.
    g_buse = 0;
    for (int variant : {23, 69, 14}) {
        std::filesystem::remove(HomeDir() + (variant == 23   ? "sjjjcpts.txt"
                                             : variant == 69 ? "kfsjjfxjss.txt"
                                                             : "gpcptip.txt"));
        g_FirmVariant = variant;
        // No answer is prepared: without its document each variant goes straight to the
        // questionnaire.
        EXPECT_TRUE(OpensOnce("fund.JJCP")) << variant;
    }
}

// ---- Wealth products, the second board and stocks ----------------------------------------------------

TEST_F(GateAssessment, WealthAssessmentPage) {
    // g_buse is not set in this test: the wealth entry goes to its page without it.
    ExpectBoxId(IDS_GATE_ASSESS_LINK_EMPTY, Ok());
    EXPECT_EQ(0, Gate("financ.LCCP"));
    EXPECT_EQ(S(IDS_GATE_ASSESS_LINK_CAPTION), Boxes().back().caption);
    EXPECT_EQ("<none>", Stored("LCCPCheckRiskFlag", "HaveLCCP"));
    // Only the user-ID placeholder is known here.
    std::strcpy(g_fxcsurl, "https://demo.example.com/lc?u=@@@@@@@@&k={JJCP_KHH}");
    Profile(hostsim::ProfileKind::kClient).SetValue("Summary", "UID", "a#b");
    EXPECT_EQ(0, Gate("financ.LCCP"));
    // "a#b" is encoded to "a%23b", while {JJCP_KHH} stays as written, unlike in the fund entry's
    // address.
    EXPECT_EQ(std::vector<std::string>{"https://demo.example.com/lc?u=a%23b&k={JJCP_KHH}"}, Urls());
    EXPECT_EQ("1", Stored("LCCPCheckRiskFlag", "HaveLCCP"));
    EXPECT_STREQ("https://demo.example.com/lc?u=@@@@@@@@&k={JJCP_KHH}", g_fxcsurl);
}

TEST_F(GateAssessment, SecondBoardAssessment) {
    // Variant 40: what it is for, then institutions go to the counter.
    g_FirmVariant = 40;
    // The last argument makes the client an institution.
    SetFundFlags(1, 1, 0, 1);
    // The order matters: the introduction comes before the refusal for institutions.
    ExpectBoxId(IDS_GATE_CYB_INTRO, Ok());
    ExpectBoxId(IDS_GATE_CYB_INSTITUTION, Ok());
    EXPECT_FALSE(OpensOnce("CYBCP"));
    ASSERT_EQ(2u, Boxes().size());
    for (const hostsim::BoxRecord& box : Boxes()) {
        EXPECT_EQ(0x40u, box.flags);
        EXPECT_EQ(S(IDS_CAPTION_INFO), box.caption);
    }
    // A person gets the introduction only, and then the questionnaire.
    SetFundFlags(1, 1, 0, 0);
    ExpectBoxId(IDS_GATE_CYB_INTRO, Ok());
    EXPECT_TRUE(OpensOnce("CYBCP"));
    // Another variant: no boxes; a configured page opens instead of the questionnaire.
    g_FirmVariant = 0;
    EXPECT_TRUE(OpensOnce("CYBCP"));
    std::strcpy(g_CYBCPURL, "https://demo.example.com/cyb?u=@@@@@@@@");
    EXPECT_FALSE(OpensOnce("CYBCP"));
    EXPECT_EQ(std::vector<std::string>{"https://demo.example.com/cyb?u=U01"}, Urls());
    // Opening the second-board page does not count as the fund assessment.
    EXPECT_EQ("0", Stored("JJCPCheckRiskFlag", "HaveJJCP"));
    // Two boxes for the institution and one for the person; variant 0 added none.
    EXPECT_EQ(3u, Boxes().size());
}

TEST_F(GateAssessment, StockAssessmentNotice) {
    // No file: the questionnaire opens.
    EXPECT_TRUE(OpensOnce("CP_TZFXCP"));
    WriteHomeFile("gpcptip.txt", "股票特别提示");
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(OpensOnce("CP_TZFXCP"));
    EXPECT_EQ(13, m_noticeStyle);
    EXPECT_EQ(S(IDS_GATE_DT_NOTICE_CAPTION), m_noticeTitle);
    EXPECT_EQ("股票特别提示" + std::string(GateDateLine(IDS_GATE_DATE_LINE)), m_noticeText);
    Dialogs().On(IDD_NOTICE).Key(IDC_NOTICE_TEXT, VK_ESCAPE);
    EXPECT_FALSE(OpensOnce("CP_TZFXCP"));
    // The ID is compared ignoring case.
    Dialogs().On(IDD_NOTICE).Key(IDC_NOTICE_TEXT, VK_ESCAPE);
    // Declining the notice gives 0. If the lower-case ID were not recognised, no notice would show
    // and the gate would let the entry go on.
    EXPECT_EQ(0, Gate("cp_tzfxcp"));
}
