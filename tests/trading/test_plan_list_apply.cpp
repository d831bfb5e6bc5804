// The plan list's apply and modify: the firm variants' own ways, the risk gate, the disclosure and
// agreement notices before the plan dialog, the parameter sets of a modify and of the extended
// re-entry, and the refusals for a wrong number of marked plans.
#include "plan_list_fixture.h"

#include "win/debug_output.h"

#include <gtest/gtest.h>

namespace plantest {
namespace {

// The titles of the plan dialog (template 6041) by mode: the list reached it with these flags.
const char kFundDialog[] = "新版定时定额申请";
const char kRedeemDialog[] = "新版定时定额赎回申请";
const char kModifyRedeemDialog[] = "新版定时定额修改";

// Each test loads the settings, opens the list, then clicks apply or modify. Dialogs have to be
// scripted before the click, because they run inside it; the titles collected here tell which mode
// of the plan dialog was reached.
class PlanApply : public PlanListTest {
protected:
    void SetUp() override {
        PlanListTest::SetUp();
        debugsink::Clear();
        Server().On(2126, hostsim::RowsReply({}));
        Server().On(2176, hostsim::RowsReply({}));
        Server().On(2110, hostsim::RowsReply({}));
    }
    // The next plan dialog is closed with "取消" (it ends with 0: the list asks nothing again); its
    // title tells the mode the list opened it in.
    void AnswerPlanDialog() {
        // The title is read before the click ends the dialog, while its window still exists.
        Dialogs().On(6041).Do([this](HWND hDlg) { m_titles.push_back(Caption(hDlg)); }).Click(6162);
    }
    bool ReachedDialog(const char* title) {
        for (const std::string& t : m_titles)
            if (t == title)
                return true;
        return false;
    }
    bool ReachedAnyDialog() const { return !m_titles.empty(); }
    // Titles pile up over a test, so a later check that no dialog came needs an empty list first.
    void ForgetDialogs() {
        debugsink::Clear();
        m_titles.clear();
    }
    std::vector<std::string> m_titles;
    static std::string NoticeText(HWND hDlg) {
        char text[4096] = {};
        ::GetWindowTextA(::GetDlgItem(hDlg, IDC_NOTICE_TEXT), text, sizeof(text));
        return text;
    }
    static std::string Caption(HWND hDlg) {
        char text[256] = {};
        ::GetWindowTextA(hDlg, text, sizeof(text));
        return text;
    }
    // State 0 makes variant 1 ask for the assessment and 2 lets the apply through. The tests
    // change it after Load and with the list open, so the apply has to read the profile anew at
    // each click.
    void FundFlags(int state) {
        hostsim::ProfileStore& store = Profile(hostsim::ProfileKind::kUser);
        const std::string element = "12345678_JJCPCheckRiskFlag";
        store.SetValue(element, "HaveJJCPCheckRiskFlag", "1");
        store.SetValue(element, "JJCPCheckRiskFlag", std::to_string(state).c_str());
        store.SetValue(element, "HaveJJCP", "0");
    }
    // A set in the history is preferred to the current one, and the first with the name wins. No
    // such set gives an empty list, which then fails the comparison in the calling test.
    std::vector<std::pair<int, std::string>> SetValues(const std::string& name) {
        for (const hostsim::ParamSet& set : Params().History()) {
            if (set.name == name)
                return {set.values.begin(), set.values.end()};
        }
        if (Params().Current().name == name)
            return {Params().Current().values.begin(), Params().Current().values.end()};
        return {};
    }
};

TEST_F(PlanApply, TheStandardApplyGoesStraightToThePlanDialogWithoutANewQuery) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    AnswerPlanDialog();
    Click(kApply);
    EXPECT_TRUE(ReachedDialog(kFundDialog));
    EXPECT_EQ(CountOf(2160), 1u) << "no IDOK from the dialog: no new query";
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(PlanApply, Variant32OpensItsOwnPlanScreen) {
    Variant(32);
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    Click(kApply);
    // Each entry joins the feature id and the open flag, so this is fund.WT_JJZNDTZX opened with
    // flag 0.
    EXPECT_EQ(OpenedIds(), (std::vector<std::string>{"fund.WT_JJZNDTZX/0"}));
    EXPECT_FALSE(ReachedAnyDialog());
}

TEST_F(PlanApply, Variant1WithoutAnAssessmentAsksForItAndNeverReachesTheDialog) {
    Variant(1);
    Key("WTFUNC", "JJCP", "1");
    Load();
    FundFlags(0);
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    ExpectBox("您尚未做投资人风险承受能力评估，请先进行风险测评!", Cancel());
    Click(kApply);
    // 0x41 is OK and Cancel with the information icon, so the user has a real choice. Cancel ends
    // the apply without opening the assessment.
    EXPECT_EQ(Boxes().back().flags, 0x41u);
    EXPECT_TRUE(Records().opened.empty());
    EXPECT_FALSE(ReachedAnyDialog());
    // Assessed: the dialog's turn.
    FundFlags(2);
    AnswerPlanDialog();
    Click(kApply);
    EXPECT_TRUE(ReachedDialog(kFundDialog));
    // Not assessed again, and OK: the assessment opens instead of the dialog.
    FundFlags(0);
    // The accepted apply above left a title behind that would spoil the last check.
    ForgetDialogs();
    ExpectBox("您尚未做投资人风险承受能力评估，请先进行风险测评!", Ok());
    Click(kApply);
    EXPECT_EQ(OpenedIds(), (std::vector<std::string>{"fund.JJCP/0"}));
    EXPECT_FALSE(ReachedAnyDialog());
}

// State 0 with the same key would stop a fund apply. In the redemption list the gate is not asked,
// so no box is expected and the dialog comes at once.
TEST_F(PlanApply, Variant1AsksNothingInTheRedemptionList) {
    Variant(1);
    Key("WTFUNC", "JJCP", "1");
    Load();
    FundFlags(0);
    ASSERT_NE(OpenWith("fund.CX_JJZNDTSH", 2174, {RedeemRow(0)}), nullptr);
    AnswerPlanDialog();
    Click(kApply);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(ReachedDialog(kRedeemDialog));
}

TEST_F(PlanApply, TheDisclosureEndsWithTodaysDateAndDeclinedEndsTheApply) {
    Key("WTCONTROL", "DTFXJSS", "1");
    HomeFile("jjdtfxjss.txt", "定投风险揭示正文");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    // The notice text is the file's content with today's date of the simulated host put directly
    // behind it. This first notice is declined, and no plan dialog is scripted since none may
    // come.
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) {
            EXPECT_EQ(NoticeText(hDlg), "定投风险揭示正文2026年01月05日");
            EXPECT_EQ(Caption(hDlg), "风险揭示书");
        })
        .Click(IDCANCEL);
    Click(kApply);
    EXPECT_FALSE(ReachedAnyDialog());
    Dialogs().On(IDD_NOTICE).Click(IDC_NOTICE_ACCEPT);
    AnswerPlanDialog();
    Click(kApply);
    EXPECT_TRUE(ReachedDialog(kFundDialog));
    EXPECT_EQ(CountOf(2156), 0u) << "only firm variant 33 records it";
}

TEST_F(PlanApply, Variant33RecordsTheDisclosureOnceAndLaterAppliesSkipIt) {
    Variant(33);
    Key("WTCONTROL", "DTFXJSS", "1");
    HomeFile("jjdtfxjss.txt", "定投风险揭示正文");
    // Answer field 474 decides: "1" counts as accepted, other text such as "abc" does not. The
    // same function 2156 is used to ask with 113 "0" when the list opens and to record the
    // acceptance with 113 "1".
    Server().On(2156, hostsim::RowsReply({hostsim::Row{{474, "abc"}}}));
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    ASSERT_EQ(CountOf(2156), 1u);
    EXPECT_EQ(LastRequest(2156).Get(113), "0");
    EXPECT_EQ(LastRequest(2156).tag, 2156);
    // "abc" is not 1: the notice shows, then the dialog.
    Dialogs().On(IDD_NOTICE).Click(IDC_NOTICE_ACCEPT);
    AnswerPlanDialog();
    Click(kApply);
    ASSERT_EQ(CountOf(2156), 2u);
    EXPECT_EQ(LastRequest(2156).Get(113), "1");
    // Recorded: the answer keeps it accepted, so the next apply goes on without the notice.
    ForgetDialogs();
    // No notice is scripted for this apply. The recording was answered with "abc" too, so the
    // acceptance must rest on the recording having succeeded, not on the value of 474.
    AnswerPlanDialog();
    Click(kApply);
    EXPECT_TRUE(ReachedDialog(kFundDialog));
    EXPECT_EQ(CountOf(2156), 2u);
}

TEST_F(PlanApply, Variant33AcceptedOnTheServerSkipsTheNotice) {
    Variant(33);
    Key("WTCONTROL", "DTFXJSS", "1");
    HomeFile("jjdtfxjss.txt", "定投风险揭示正文");
    Server().On(2156, hostsim::RowsReply({hostsim::Row{{474, "1"}}}));
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    AnswerPlanDialog();
    // With 474 "1" from the opening query the apply skips the notice, and nothing is left to
    // record: 2156 stays at its one request.
    Click(kApply);
    EXPECT_TRUE(ReachedDialog(kFundDialog));
    EXPECT_EQ(CountOf(2156), 1u);
}

TEST_F(PlanApply, Variant39ShowsTheThreeAgreementsAndADeclinedOneEndsTheApply) {
    Variant(39);
    HomeFile("xcjjzndtfx1.txt", "协议一");
    // No xcjjzndtfx2.txt is written, so the second agreement is skipped and the third still comes:
    // two notices are shown, not three.
    HomeFile("xcjjzndtfx3.txt", "协议三");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    std::vector<std::string> shown;
    auto record = [&](HWND hDlg) {
        shown.push_back(NoticeText(hDlg));
        EXPECT_EQ(Caption(hDlg), "协议书");
    };
    Dialogs().On(IDD_NOTICE).Do(record).Click(IDC_NOTICE_ACCEPT);
    Dialogs().On(IDD_NOTICE).Do(record).Click(IDC_NOTICE_ACCEPT);
    AnswerPlanDialog();
    Click(kApply);
    EXPECT_EQ(shown, (std::vector<std::string>{"协议一", "协议三"}));
    EXPECT_TRUE(ReachedDialog(kFundDialog));
    ForgetDialogs();
    // One notice is scripted: declining the first agreement must end the apply before the other is
    // shown.
    Dialogs().On(IDD_NOTICE).Click(IDCANCEL);
    Click(kApply);
    EXPECT_FALSE(ReachedAnyDialog());
}

TEST_F(PlanApply, Variant27TipsDeclinedEndsTheApplyAndAnEmptyFileStillAsks) {
    Variant(27);
    // An existing but empty file differs from a missing one. Variant 39 skips a missing agreement,
    // while here the notice is shown with no text, and Escape declines it like the cancel button.
    HomeFile("jjzndt_tss.txt", "");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) { EXPECT_EQ(NoticeText(hDlg), ""); })
        .Key(IDC_NOTICE_TEXT, VK_ESCAPE);
    Click(kApply);
    EXPECT_FALSE(ReachedAnyDialog());
    Dialogs().On(IDD_NOTICE).Click(IDC_NOTICE_ACCEPT);
    AnswerPlanDialog();
    Click(kApply);
    EXPECT_TRUE(ReachedDialog(kFundDialog));
}

TEST_F(PlanApply, ModifyInTheRedemptionModeWritesTheSixteenValuesAndOpensTheModifyFeature) {
    Key("WTCONTROL", "JJZNDTXG", "1");
    Load();
    hostsim::Row row = RedeemRow(2);
    // With 405 empty the amount of the modify comes from field 303, which is why 405 holds "303值"
    // in the comparison below.
    row.Set(405, "");
    row.Set(303, "303值");
    row.Set(406, "1.0100");
    row.Set(429, "0");
    row.Set(419, "V419");
    row.Set(387, "V387");
    row.Set(1217, "0;15;");
    ASSERT_NE(OpenWith("fund.CX_JJZNDTSH", 2174, {RedeemRow(0), RedeemRow(1), row}), nullptr);
    // Rows count from 0, so this marks the third plan, the one built above.
    Tick(2);
    AnswerPlanDialog();
    Click(kModify);
    EXPECT_EQ(Params().Current().tag, "1234");
    // The pairs are compared in the order in which the set holds them, so values written in
    // another order fail here just like a missing one.
    EXPECT_EQ(SetValues("JJZNDTXG"), (std::vector<std::pair<int, std::string>>{{402, "880002"},
                                                                               {417, "A80012"},
                                                                               {403, "基金2"},
                                                                               {449, "20"},
                                                                               {405, "303值"},
                                                                               {126, "20251210"},
                                                                               {127, "20261210"},
                                                                               {426, "000082"},
                                                                               {146, "SH2"},
                                                                               {406, "1.0100"},
                                                                               {429, "0"},
                                                                               {419, "V419"},
                                                                               {387, "V387"},
                                                                               {169, "S2"},
                                                                               {1227, "1;20;;;1;1;0;0;;;;"},
                                                                               {1217, "0;15;"}}));
    EXPECT_EQ(OpenedIds(), (std::vector<std::string>{"fund.JJZNDT/1"}));
    EXPECT_TRUE(ReachedDialog(kModifyRedeemDialog));
    // Then a revoke is the next action again.
    ExpectBox("请选择你要撤消的新版定时定额赎回!\r\n", Ok());
    // An empty report marks no plan. The revoke text shows that the modify mode ended with the
    // dialog; otherwise the report would be taken as another modify.
    Report("");
}

// Modify works on exactly one plan. Two marked plans and none get different texts, and neither
// case opens a feature or the plan dialog.
TEST_F(PlanApply, ModifyWithTwoMarkedPlansOrNoneIsRefused) {
    Key("WTCONTROL", "JJZNDTXG", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(3)), nullptr);
    Tick(0);
    Tick(1);
    ExpectBox("只允许选择一条需要修改的定投设置", Ok());
    Click(kModify);
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_TRUE(Records().opened.empty());
    Click(kSelectNone);
    ExpectBox("请选择你要修改的定额定投合约!\r\n", Ok());
    Click(kModify);
    EXPECT_TRUE(Records().opened.empty());
    EXPECT_FALSE(ReachedAnyDialog());
}

TEST_F(PlanApply, ModifyWithoutAKeptAnswerSaysTheAnswerIsGone) {
    Key("WTCONTROL", "JJZNDTXG", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(2)), nullptr);
    // The host drops the kept answer (another screen asked for it anew).
    IKxClient* client = Host().GetClient();
    // The list takes a plan's values from the kept answer, not from the visible row, so with the
    // answer gone a marked row can't be modified. The call hands out a reference which the test
    // has to release, as with the client above.
    if (IKxJob* dropped = Host().GetCachedAnswer(client, "DTSZCX", 1))
        dropped->Release();
    client->Release();
    Tick(1);
    ExpectBox("JobHandler已损坏", Ok());
    Click(kModify);
    EXPECT_EQ(Boxes().back().caption, "信息提示");
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(Records().opened.empty());
    EXPECT_FALSE(ReachedAnyDialog());
}

TEST_F(PlanApply, TheExtendedApplyReentersAFundPlanAndAWealthPlan) {
    Key("WTFUNC", "JJZNDTEX", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(2)), nullptr);
    Tick(1);
    Click(kApply);
    EXPECT_EQ(SetValues("JJDEDTSZCX"), (std::vector<std::pair<int, std::string>>{{402, "880001"},
                                                                                 {417, "A80011"},
                                                                                 {403, "基金1"},
                                                                                 {449, "15"},
                                                                                 {405, "100.00"},
                                                                                 {126, "20251201"},
                                                                                 {127, "20261231"},
                                                                                 {426, "000081"},
                                                                                 {146, "DT1"}}));
    EXPECT_EQ(OpenedIds(), (std::vector<std::string>{"fund.WT_JJZNDTEX/1"}));

    // Cleared so that the values checked next can't come from the fund plan.
    Params().Clear();
    ASSERT_NE(OpenWith("financ.DQDECXEX", 2212, {WealthRow(0), WealthRow(1)}), nullptr);
    Tick(1);
    Click(kApply);
    EXPECT_EQ(Params().Current().name, "JJDEDTSZCX");
    // The wealth plan is written under the same set name and the fund field numbers, which lets
    // the extended order screen take over both kinds of plan in one way.
    EXPECT_EQ(std::string(Params().GetValue(402)), "990001");
    EXPECT_EQ(std::string(Params().GetValue(426)), "000091");
    EXPECT_EQ(std::string(Params().GetValue(417)), "L90011");
    EXPECT_EQ(std::string(Params().GetValue(403)), "理财1");
    EXPECT_EQ(Records().opened.back().id, "financ.DQDEKTEX");
    EXPECT_EQ(Records().opened.back().flag, 1);
}

TEST_F(PlanApply, ModifyThenExtendedApplyReentersInsteadOfModifying) {
    Key("WTFUNC", "JJZNDTEX", "1");
    Key("WTCONTROL", "JJZNDTXG", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    // Modify with nothing marked, then the extended apply with a row.
    ExpectBox("请选择你要修改的定额定投合约!\r\n", Ok());
    // The refused modify must not leave the list in modify mode. If it did, the apply's report of
    // row 0 would go to the modify and the extended screen would not open.
    Click(kModify);
    Tick(0);
    Click(kApply);
    EXPECT_EQ(OpenedIds(), (std::vector<std::string>{"fund.WT_JJZNDTEX/1"}));
    EXPECT_FALSE(ReachedAnyDialog());
}

} // namespace
} // namespace plantest
