// The handler entries: every handler's result, the notices of the terminal's directory, the
// configured pages, the synchronous queries and the redirects.
#include "compliance/hooks_fixture.h"

#include "orvanta/compliance/handler_entries.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"

#include "win/uidriver.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace hooktest {
namespace {

namespace fs = std::filesystem;

// Runs the handler entries by ID through the simulated host and checks what they return, show,
// open and send. A test first puts the notice files, settings, server replies and scripted dialogs
// in place, because Run carries a handler through to its result in one call. It then compares that
// result with what the host recorded: opened features, web addresses, message boxes and requests.
// The records keep growing while a test runs, so tests with several cases compare counts or look
// at the newest entry.
class HandlerEntries : public HooksFixture {
protected:
    // The process ID in the name keeps test processes running side by side out of each other's
    // directory, and remove_all clears what an earlier process with the same ID may have left.
    // homeDir is given with a trailing slash.
    void SetUp() override {
        HooksFixture::SetUp();
        m_home = fs::temp_directory_path() / ("orv_handlers_" + std::to_string(getpid()));
        fs::remove_all(m_home);
        fs::create_directories(m_home);
        Settings().homeDir = m_home.string() + "/";
    }
    // The base fixture is taken down while the directory still exists. The error_code overload
    // does not throw, so a directory that cannot be deleted does not fail the test.
    void TearDown() override {
        HooksFixture::TearDown();
        std::error_code ec;
        fs::remove_all(m_home, ec);
    }
    // A document of the terminal's directory (GBK bytes).
    void HomeFile(const std::string& name, const std::string& gbk) {
        // Binary mode keeps the bytes and line ends as given. The temporary stream closes at the
        // end of the statement, so the file is complete before a handler reads it.
        std::ofstream(m_home / name, std::ios::binary) << gbk;
    }
    // The result starts at -1, which no test expects, so a handler that leaves it unset cannot
    // pass for one that answered 0 or 1. It is read only after Pump().
    int Run(const char* id) {
        int result = -1;
        EXPECT_EQ(Host().OpenEntry(id, &result), nullptr) << id;
        Pump();
        return result;
    }
    // The text of the notice dialog while it is open.
    static std::string NoticeText(HWND hDlg) {
        // At most 4095 bytes and the terminating null fit, so a longer notice would be compared
        // cut. The zeroed buffer gives an empty string if nothing is copied.
        char text[4096] = {};
        ::GetWindowTextA(::GetDlgItem(hDlg, IDC_NOTICE_TEXT), text, sizeof(text));
        return text;
    }
    static std::string Caption(HWND hDlg) {
        char text[256] = {};
        ::GetWindowTextA(hDlg, text, sizeof(text));
        return text;
    }
    fs::path m_home;
};

// ---- Results of every handler ----------------------------------------------------------------------

TEST_F(HandlerEntries, EveryHandlersResult) {
    struct Case {
        const char* id;
        int result;
        const char* opened; // the feature it sends the investor to, "" none
    };
    // M33 and M34 lead to the same features, as do M35 and M36; FN2 or FN3 picks which of the two.
    // With its file missing, BVJHZCXZ answers 0 but the other two notices answer 1.
    const Case cases[] = {
        {"group.banklc", 1, ""},
        {"financ.OnLCCX", 1, ""},
        {"OstraJy.M33_FN2", 1, "fund.WT_JJSG/1"},
        {"OstraJy.M34_FN2", 1, "fund.WT_JJSG/1"},
        {"OstraJy.M33_FN3", 1, "fund.WT_JJSH/1"},
        {"OstraJy.M34_FN3", 1, "fund.WT_JJSH/1"},
        {"OstraJy.M35_FN2", 1, "financ.CYLC/1"},
        {"OstraJy.M36_FN2", 1, "financ.CYLC/1"},
        {"OstraJy.M35_FN3", 1, "financ.TCLC/1"},
        {"OstraJy.M36_FN3", 1, "financ.TCLC/1"},
        // The notices whose files are missing.
        {"BVJHZCXZ", 0, ""},
        {"CPFXTS", 1, ""},
        {"QSGZHGXY", 1, ""},
    };
    for (const Case& c : cases) {
        // Counted before the run, so that a feature opened by an earlier case is not taken for
        // this one's. If the count grows, the newest record is written as ID, slash and flag, as
        // in "fund.WT_JJSG/1"; otherwise the text stays empty.
        const size_t opened = Records().opened.size();
        EXPECT_EQ(Run(c.id), c.result) << c.id;
        const std::string got =
            Records().opened.size() > opened
                ? Records().opened.back().id + "/" + std::to_string(Records().opened.back().flag)
                : "";
        EXPECT_EQ(got, c.opened) << c.id;
    }
    // A missing notice file is passed over without a message.
    EXPECT_TRUE(Boxes().empty());
}

// ---- The fund risk level ---------------------------------------------------------------------------

TEST_F(HandlerEntries, RiskLevelTextByVariant) {
    struct Case {
        LONG variant;
        const char* text;
    };
    // One answer, four layouts: variant 0 shows code and name, 58 the same with a longer lead-in,
    // 39 the name and the server's text on a second line, and 33, 35 and 61 the name alone.
    const Case cases[] = {
        {0, "风险等级:C3级,稳健型"}, {39, "风险等级:稳健型 \r\n适合中风险产品"},
        {33, "风险等级:稳健型"},     {35, "风险等级:稳健型"},
        {61, "风险等级:稳健型"},     {58, "您的风险等级:C3级,稳健型"},
    };
    // This reply is set once and serves all the variants below, unlike Once, which the failure
    // tests queue for each case.
    Server().On(FUNC_RISK_STATUS_QUERY, hostsim::RowsReply({hostsim::Row{{FIELD_RISK_LEVEL_CODE, "C3"},
                                                                         {FIELD_RISK_LEVEL_NAME, "稳健型"},
                                                                         {FIELD_TEXT, "适合中风险产品"}}}));
    for (const Case& c : cases) {
        g_FirmVariant = c.variant;
        ExpectBox(c.text, orvtest::Ok());
        EXPECT_EQ(Run("fund.JJFXJBCX"), 1) << c.variant;
        EXPECT_EQ(Boxes().back().flags, 0u);
        EXPECT_EQ(Boxes().back().owner, Host().MainWindow());
    }
    const auto sent = Requests(FUNC_RISK_STATUS_QUERY);
    // Stops the test here if nothing was sent, since sent[0] is read next.
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(sent[0].fields.empty());
    EXPECT_EQ(sent[0].mode, hostsim::SendMode::NoNotice);
    EXPECT_EQ(Records().modules.back(), "KxGUIUtility");
}

TEST_F(HandlerEntries, RiskLevelWithoutAnAnswerOrAModule) {
    struct Case {
        const char* name;
        std::function<void()> set;
        int result;
    };
    // Only a missing client service gives 0. The other failures give 1 and, like it, show no box,
    // so the result alone does not tell the caller that a level was shown.
    const Case cases[] = {
        {"timed out", [this] { Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::NoAnswerReply()); }, 1},
        {"refused", [this] { Server().Once(FUNC_RISK_STATUS_QUERY, hostsim::ErrorReply(-1, -3, "拒绝")); },
         1},
        {"no job", [this] { Host().CurrentClient()->RefuseJobs(true); }, 1},
        {"no GUI module",
         [this] {
             // The server does answer in this case, so the absent box comes from the missing
             // module and not from a missing level.
             Settings().missingModules.insert("KxGUIUtility");
             Server().Once(FUNC_RISK_STATUS_QUERY,
                           hostsim::RowsReply({hostsim::Row{{FIELD_RISK_LEVEL_CODE, "C3"}}}));
         },
         1},
        {"no client", [this] { Host().SetNoClient(true); }, 0},
    };
    for (const Case& c : cases) {
        c.set();
        EXPECT_EQ(Run("fund.JJFXJBCX"), c.result) << c.name;
        // Each condition is lifted again, or the next case would fail for the reason of the one
        // before.
        Host().CurrentClient()->RefuseJobs(false);
        Host().SetNoClient(false);
        Settings().missingModules.clear();
    }
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HandlerEntries, RiskLevelVariant1SendsTheUnassessedToTheQuestionnaire) {
    g_FirmVariant = 1;
    OWN_SET_TEXT(g_MRQVTipInfo, "请先完成基金风险测评");
    // With this status written beforehand the handler asks the server nothing, as the empty
    // request list at the end confirms. It shows the configured tip, opens the questionnaire and
    // answers 0 instead of 1.
    ASSERT_TRUE(WriteFreshFundStatus(&Host(), 0, 0));
    ExpectBox("请先完成基金风险测评", orvtest::Ok());
    EXPECT_EQ(Run("fund.JJFXJBCX"), 0);
    EXPECT_EQ(Boxes().back().flags, 0x40u);
    EXPECT_EQ(Opened(), (std::vector<std::string>{"fund.JJCP/1"}));
    EXPECT_TRUE(Requests(FUNC_RISK_STATUS_QUERY).empty());
}

// ---- The configured pages --------------------------------------------------------------------------

TEST_F(HandlerEntries, RiskPagesOpenThroughTheAddressHelper) {
    // The ID has 19 digits, of which 15 reach the address. The eight-character marker does not
    // limit the length, and the first address holds it twice to show that both places are filled.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("Summary", "UID", "1234567890123456789"));
    OWN_SET_TEXT(g_fxcsurl, "https://demo.example.com/t?a=@@@@@@@@&b=@@@@@@@@");
    OWN_SET_TEXT(g_fxcxdyurl, "https://demo.example.com/p?u=@@@@@@@@");
    EXPECT_EQ(Run("financ.FXCSNLCP"), 1);
    EXPECT_EQ(Run("financ.FXCPCXDY"), 1);
    // Both places get the user ID, cut to 15 bytes.
    EXPECT_EQ(Records().urls,
              (std::vector<std::string>{"https://demo.example.com/t?a=123456789012345&b=123456789012345",
                                        "https://demo.example.com/p?u=123456789012345"}));
    // A configured address of another kind is refused and nothing leaves.
    OWN_SET_TEXT(g_fxcsurl, "javascript:alert(1)");
    EXPECT_EQ(Run("financ.FXCSNLCP"), 1);
    // The count stays at the two addresses opened above, although the handler still answers 1.
    EXPECT_EQ(Records().urls.size(), 2u);
    Host().SetNoClient(true);
    EXPECT_EQ(Run("financ.FXCPCXDY"), 0);
}

// Neither address is set in this test. Each page has its own message, and the result is 1 as it is
// for a page that opens.
TEST_F(HandlerEntries, EmptyRiskPagesSaySo) {
    ExpectString(IDS_RISK_TEST_URL_EMPTY);
    EXPECT_EQ(Run("financ.FXCSNLCP"), 1);
    ExpectString(IDS_RISK_RESULT_URL_EMPTY);
    EXPECT_EQ(Run("financ.FXCPCXDY"), 1);
    EXPECT_EQ(Boxes().back().flags, 0u);
    EXPECT_EQ(Boxes().back().owner, Host().MainWindow());
    EXPECT_TRUE(Records().urls.empty());
}

// ---- The notices -----------------------------------------------------------------------------------

TEST_F(HandlerEntries, CollectiveAssetNoticeThenTheCodeQueryWhateverThePress) {
    HomeFile("jhzc.txt", "集合资产管理业务须知正文");
    // 0 stands for leaving with Escape instead of a button. Both ways give 0 and open the same
    // feature.
    for (int button : {IDCANCEL, 0}) {
        ui::Script& s = Dialogs().On(IDD_NOTICE).Do([&](HWND hDlg) {
            EXPECT_EQ(NoticeText(hDlg), "集合资产管理业务须知正文");
            EXPECT_EQ(Caption(hDlg), "集合资产管理业务网上交易须知");
        });
        if (button)
            s.Click(button);
        else
            s.Key(0, VK_ESCAPE);
        EXPECT_EQ(Run("BVJHZCXZ"), 0);
    }
    EXPECT_EQ(Opened(), (std::vector<std::string>{"financ.LCDMCX/0", "financ.LCDMCX/0"}));
    // The host busy afterwards: nothing opens.
    Settings().op64 = TRUE;
    Dialogs().On(IDD_NOTICE).Click(IDCANCEL);
    EXPECT_EQ(Run("BVJHZCXZ"), 0);
    // Still the two from the loop, so the busy host stopped the third.
    EXPECT_EQ(Records().opened.size(), 2u);
}

TEST_F(HandlerEntries, RiskNoticeFillsInTheNamesAndAnswersOneOnceConfirmed) {
    // The customer name stands twice in the text, to show that every occurrence is replaced and
    // not just the first.
    HomeFile("jjfxts.txt", "尊敬的{_客户名称_}：{_营业部名称_}提示您，{_客户名称_}请注意风险。");
    Host().CurrentUser()->SetBranch(8, "东湖营业部");
    Host().CurrentUser()->SetCustomerName("张明远");
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) {
            EXPECT_EQ(NoticeText(hDlg), "尊敬的张明远：东湖营业部提示您，张明远请注意风险。");
            EXPECT_EQ(Caption(hDlg), "风险提示");
        })
        .Click(IDCANCEL); // its one button, "确定"
    // The button carries the ID IDCANCEL, yet pressing it counts as confirming; only Escape,
    // below, counts as leaving.
    EXPECT_EQ(Run("CPFXTS"), 1);
    // Left with Escape: 0; confirmed while the host is busy: 0.
    Dialogs().On(IDD_NOTICE).Key(0, VK_ESCAPE);
    EXPECT_EQ(Run("CPFXTS"), 0);
    Settings().op64 = TRUE;
    Dialogs().On(IDD_NOTICE).Click(IDCANCEL);
    EXPECT_EQ(Run("CPFXTS"), 0);
    // Without a client service nothing is shown.
    Settings().op64 = FALSE;
    Host().SetNoClient(true);
    // The busy flag was taken back first, so this 0 is due to the missing client alone.
    EXPECT_EQ(Run("CPFXTS"), 0);
}

// An empty file differs from a missing one: the dialog still opens and its button decides.
// QSGZHGXY gives 1 without its file, but 0 here after Escape.
TEST_F(HandlerEntries, EmptyNoticeFilesShowAnEmptyText) {
    HomeFile("jjfxts.txt", "");
    Dialogs().On(IDD_NOTICE).Do([&](HWND hDlg) { EXPECT_EQ(NoticeText(hDlg), ""); }).Click(IDCANCEL);
    EXPECT_EQ(Run("CPFXTS"), 1);
    HomeFile("gzhgxy.txt", "");
    Dialogs().On(IDD_NOTICE).Do([&](HWND hDlg) { EXPECT_EQ(NoticeText(hDlg), ""); }).Key(0, VK_ESCAPE);
    EXPECT_EQ(Run("QSGZHGXY"), 0);
}

TEST_F(HandlerEntries, InvestorRightsNoticeInTheReadingDialog) {
    HomeFile("JJTZXZ.html", "<html><body>权益须知</body></html>");
    // The steps depend on their order: the box can be ticked only once the 15000 ms have passed,
    // and the tick comes before the confirming press.
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Do([&](HWND hDlg) {
            EXPECT_EQ(Caption(hDlg), "苍梧证券公司证券投资基金投资人权益须知");
            EXPECT_FALSE(IsEnabled(IDC_READ_AGREE)); // mode 5: 15 seconds of reading first
        })
        .Advance(15000)
        .Tick(IDC_READ_AGREE)
        .Click(IDC_READ_CONFIRM);
    EXPECT_EQ(Run("TCKHXZ"), 1);
    Dialogs().On(IDD_READ_CONFIRM).Key(0, VK_ESCAPE);
    EXPECT_EQ(Run("TCKHXZ"), 0);
    // It never looks for the risk notice file.
    Settings().noMainWindow = true;
    EXPECT_EQ(Run("TCKHXZ"), 0);
}

TEST_F(HandlerEntries, RepoAgreementSignsOnceAgreed) {
    HomeFile("gzhgxy.txt", "国债回购协议正文");
    // The text of this row is what the message box shows after signing.
    Server().On(FUNC_REPO_AGREEMENT_SIGN,
                hostsim::RowsReply({hostsim::Row{{FIELD_TEXT, "国债回购协议签署成功"}}}));
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) {
            EXPECT_EQ(Caption(hDlg), "国债回购协议");
            EXPECT_EQ(NoticeText(hDlg), "国债回购协议正文");
        })
        .Click(IDC_NOTICE_ACCEPT);
    ExpectBox("国债回购协议签署成功", orvtest::Ok());
    EXPECT_EQ(Run("QSGZHGXY"), 1);
    EXPECT_EQ(Boxes().back().flags, 0x40u);
    const auto sent = Requests(FUNC_REPO_AGREEMENT_SIGN);
    // Accepting sends exactly one signing request; the check also guards the reads of sent[0].
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].Get(FIELD_KIND), "1");
    EXPECT_EQ(sent[0].Get(FIELD_OP_MODE), "1");
    EXPECT_EQ(sent[0].mode, hostsim::SendMode::NoNotice);
}

TEST_F(HandlerEntries, RepoAgreementResults) {
    struct Case {
        const char* name;
        int press;
        std::function<void()> set;
        int result;
        size_t sent;
    };
    // The result does not say whether a request went out: a timeout and a refused job both give 1,
    // with one request and none, while declining and a server refusal both give 0, again with none
    // and one.
    const Case cases[] = {
        {"declined", IDCANCEL, [] {}, 0, 0},
        {"timed out", IDC_NOTICE_ACCEPT,
         [this] { Server().Once(FUNC_REPO_AGREEMENT_SIGN, hostsim::NoAnswerReply()); }, 1, 1},
        {"refused", IDC_NOTICE_ACCEPT,
         [this] { Server().Once(FUNC_REPO_AGREEMENT_SIGN, hostsim::ErrorReply(-1, -2, "未开通")); }, 0, 1},
        {"no job", IDC_NOTICE_ACCEPT, [this] { Host().CurrentClient()->RefuseJobs(true); }, 1, 0},
    };
    HomeFile("gzhgxy.txt", "协议");
    for (const Case& c : cases) {
        c.set();
        // Requests add up over the cases, so each case is judged by the difference.
        const size_t before = Requests(FUNC_REPO_AGREEMENT_SIGN).size();
        Dialogs().On(IDD_NOTICE).Click(c.press);
        EXPECT_EQ(Run("QSGZHGXY"), c.result) << c.name;
        EXPECT_EQ(Requests(FUNC_REPO_AGREEMENT_SIGN).size() - before, c.sent) << c.name;
        Host().CurrentClient()->RefuseJobs(false);
    }
    // Even the server's refusal text is not shown.
    EXPECT_TRUE(Boxes().empty());
}

// The files are present on purpose: without them CPFXTS and QSGZHGXY would answer 1, so the 0 here
// comes from the missing window.
TEST_F(HandlerEntries, NoticesNeedTheMainWindow) {
    HomeFile("jhzc.txt", "x");
    HomeFile("jjfxts.txt", "x");
    HomeFile("gzhgxy.txt", "x");
    Settings().noMainWindow = true;
    EXPECT_EQ(Run("BVJHZCXZ"), 0);
    EXPECT_EQ(Run("CPFXTS"), 0);
    EXPECT_EQ(Run("QSGZHGXY"), 0);
    EXPECT_TRUE(Records().opened.empty());
}

} // namespace
} // namespace hooktest
