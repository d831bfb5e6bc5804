// The fixed-investment plan dialog run from the plan list: the lookups with their answer codes, the
// submission with its checks, the confirmation, the agreement and the statement, the order compared
// whole, the risk question's second send, the answers and the list's query again on IDOK; a
// change loaded from the list's parameter set; the day numbers and the agreement text.
#include "plan_dialog_fixture.h"

#include "orvanta/trading/plan_terms.h"

#include <gtest/gtest.h>

namespace plantest {
namespace {

// The dialog runs inside Click(kApply) or Click(kModify), so the scripted steps and expected boxes
// must be queued before that press, and what was read or sent is checked after it. Closing with
// IDOK shows as a second query from the list, closing with 0 as none. Requests of 2130 tell their
// purpose by field 113: 2 looks the product up, 3 checks the amount, 0 orders a new plan and 1
// changes one.
TEST_F(PlanDialog, ANewPlanIsLookedUpConfirmedAgreedAndOrderedAndTheListAsksAgain) {
    HomeFile("jjzndtfx3.txt", "客户声明正文");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    TypeAndApply("000001", "500");
    AcceptAgreement();
    Dialogs().On(IDD_NOTICE).Click(IDC_NOTICE_ACCEPT);
    // The box formats the amount, 500 becoming 500.00, while the order checked below carries the
    // text as typed.
    ExpectBox(
        "操作类别: 新版定时定额申请\r\n基金代码: 000001\r\n基金名称: 平安定投\r\n基金账号: A900\r\n扣款周期: "
        "每月\r\n扣款日: 1号\r\n每期投资金额: 500.00元\r\n期满条件: 日期区间(起点100元)\r\n\r\n",
        Ok());
    ExpectBox("新版定时定额申请请求已提交,合同号是：HT001", Ok());
    Click(kApply);

    // The product lookup at the sixth character, the amount check on leaving the amount.
    ASSERT_EQ(Orders("2").size(), 1u);
    // The request keys keep the three uses of 2130 apart: 1000 for the product lookup, 2000 for
    // the amount check and 0 for the order. Field 426 is still empty in the lookup and filled by
    // the time the amount is checked.
    EXPECT_EQ(Orders("2")[0].key, 1000);
    EXPECT_TRUE(SameCalls(Orders("2")[0], {Text(113, "2"), Text(426, ""), Text(402, "000001")}));
    // Only the last amount check is compared; how many went out before it is left open.
    ASSERT_FALSE(Orders("3").empty());
    EXPECT_EQ(Orders("3").back().key, 2000);
    EXPECT_TRUE(SameCalls(Orders("3").back(),
                          {Text(113, "3"), Text(426, "80001"), Text(402, "000001"), Text(405, "500")}));
    // The agreement shown as text (nothing opened), then the statement; the order whole.
    EXPECT_TRUE(Records().opened.empty());
    ASSERT_EQ(Orders("0").size(), 1u);
    EXPECT_EQ(Orders("0")[0].key, 0);
    // Parts two to four of 1227 repeat the day from 449, the amount from 405 and the end date from
    // 127: here 1, 500 and 20991231. A change to one of these fields must therefore reach the
    // record too. Field 1284 is put in twice, and the expected list names it twice.
    EXPECT_TRUE(
        SameCalls(Orders("0")[0],
                  {Text(426, "80001"),     Text(417, "A900"),     Text(402, "000001"),
                   Text(1284, ""),         Text(405, "500"),      Text(126, ""),
                   Text(449, "1"),         Text(127, "20991231"), Text(113, "0"),
                   Text(429, "1"),         Text(234, "0"),        Text(1227, "1;1;500;20991231;1;2;;0;;;;"),
                   Text(1229, "幸福养老"), Text(142, ""),         Text(146, ""),
                   Text(169, ""),          Text(1228, "0"),       Text(1217, ",SDX.ORDER,"),
                   Text(448, "X448"),      Text(1284, ""),        Text(1223, "0")}));
    EXPECT_EQ(Requests(2126).size(), 1u);
    // Closed with IDOK: the list asked for its plans again.
    EXPECT_EQ(CountOf(2160), 2u);
    // The busy state must be gone once the dialog has ended. The runs with a refused change, a
    // refused lookup and a close by the host check this too.
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(PlanDialog, TheChecksRefuseInTheirOrderAndKeepTheDialogOpen) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    struct Step {
        const char* code;
        const char* amount;
        const char* message;
    };
    // The first step leaves both boxes empty and only the code is reported, which shows that the
    // code is checked before the amount. From the fourth step on the code is complete, so the
    // amount is looked at, and 0 counts as no amount.
    const Step steps[] = {
        {"", "", "请输入基金代码!"},
        {"12345", "", "请输入完整的基金代码!"},
        {"1234567", "", "输入的基金代码无效!"},
        {"000001", "", "请输入每期投资金额!"},
        {"000001", "0", "请输入每期投资金额!"},
    };
    ui::Script& script = Dialogs().On(kDialog);
    for (const Step& step : steps) {
        // The step is copied into its action because the action runs inside Click(kApply), after
        // this loop has ended. Both boxes are overwritten, so nothing is left over from the step
        // before.
        script.Do([step](HWND hDlg) {
            ::SetWindowTextA(::GetDlgItem(hDlg, kCode), step.code);
            ::SetWindowTextA(::GetDlgItem(hDlg, kAmount), step.amount);
        });
        script.Click(kApplyButton);
        ExpectBox(step.message, Ok());
    }
    // The refusals leave the dialog open, so it takes a cancel to end the run.
    script.Click(kCancelButton);
    Click(kApply);
    EXPECT_TRUE(Orders("0").empty());
    for (const hostsim::BoxRecord& box : Boxes()) {
        EXPECT_EQ(box.caption, "提示");
        EXPECT_EQ(box.flags, 0x40u);
    }
    EXPECT_EQ(CountOf(2160), 1u) << "closed with 0: no new query";
}

TEST_F(PlanDialog, TheRiskQuestionSendsTheSameOrderOnceMoreWithoutTheQuestion) {
    Variant(1);
    // With these two switches under variant 1 the order goes out with 1223 at 1; the order of the
    // first test, without them, carries 0.
    Key("WTCONTROL", "JYFXJS", "1");
    Key("WTCONTROL", "DTFXCHEK", "1");
    Load();
    // The rule matches only an order with 1223 at 1. The second send carries 0 and so falls
    // through to the ordinary answer with contract HT001.
    Server().Once(2130, {{113, "0"}, {1223, "1"}},
                  hostsim::RowsReply(
                      {hostsim::Row{{146, ""}, {1223, "1"}, {149, "产品风险高于您的承受能力,是否继续?"}}}));
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    TypeAndApply("000001", "500");
    AcceptAgreement();
    // One agreement and one confirmation are queued for two sends: after the risk question the
    // order goes out again without asking for either a second time.
    ExpectBoxContaining("操作类别: 新版定时定额申请", Ok());
    ExpectBox("产品风险高于您的承受能力,是否继续?", Yes());
    ExpectBox("新版定时定额申请请求已提交,合同号是：HT001", Ok());
    Click(kApply);
    const std::vector<hostsim::Request> orders = Orders("0");
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].Get(1223), "1");
    EXPECT_EQ(orders[1].Get(1223), "0");
    // Field for field the same, but the question and the token.
    std::vector<hostsim::FieldValue> first = orders[0].calls;
    for (hostsim::FieldValue& f : first)
        if (f.id == 1223)
            f.text = "0";
    EXPECT_TRUE(SameCalls(orders[1], first));
    // Box 0 is the confirmation, so the risk question is box 1. Its flags include MB_DEFBUTTON2
    // (0x100), which puts the default on the second button, and MB_ICONINFORMATION (0x40).
    EXPECT_EQ(Boxes()[1].flags, 0x149u);
    EXPECT_EQ(Boxes()[1].owner, nullptr);
    EXPECT_EQ(CountOf(2160), 2u);
}

TEST_F(PlanDialog, TheRiskQuestionAnsweredNoCancelsAndStillClosesWithOk) {
    Variant(1);
    Key("WTCONTROL", "JYFXJS", "1");
    Key("WTCONTROL", "DTFXCHEK", "1");
    Load();
    // Unlike the rule in the test before, this one stays in force and does not look at 1223, so a
    // second order would meet the question again. The count of one order below shows that none is
    // sent.
    Server().On(2130, {{113, "0"}}, hostsim::RowsReply({hostsim::Row{{1223, "1"}, {149, "风险不匹配"}}}));
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    TypeAndApply("000001", "500");
    AcceptAgreement();
    ExpectBoxContaining("操作类别: 新版定时定额申请", Ok());
    ExpectBox("风险不匹配", No());
    ExpectBox("委托已取消!", Ok());
    Click(kApply);
    EXPECT_EQ(Orders("0").size(), 1u);
    // Answering no still ends the dialog with IDOK, so the list queries again although the order
    // was cancelled.
    EXPECT_EQ(CountOf(2160), 2u);
}

TEST_F(PlanDialog, AServerErrorKeepsTheDialogOpenAndItCanSubmitAgain) {
    Load();
    // Only the first order fails. The next one gets the ordinary answer, so the second press can
    // run to the end in the same dialog.
    Server().Once(2130, {{113, "0"}}, hostsim::ErrorReply(-1, 77, "额度不足"));
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    BOOL bEnabled = FALSE;
    TypeAndApply("000001", "500");
    AcceptAgreement();
    // These steps continue the dialog's script after the refused order: the apply button must be
    // enabled again before it is pressed a second time.
    Dialogs()
        .On(kDialog)
        .Do([&](HWND hDlg) { bEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, kApplyButton)); })
        .Click(kApplyButton);
    // The second press goes through the agreement and the confirmation again; what was accepted
    // for the failed order does not carry over.
    AcceptAgreement();
    ExpectBoxContaining("操作类别: 新版定时定额申请", Ok());
    ExpectBox("错误种类:-1 错误代码:77 错误信息:额度不足", Ok());
    ExpectBoxContaining("操作类别: 新版定时定额申请", Ok());
    ExpectBox("新版定时定额申请请求已提交,合同号是：HT001", Ok());
    Click(kApply);
    EXPECT_TRUE(bEnabled);
    EXPECT_EQ(Orders("0").size(), 2u);
    EXPECT_EQ(CountOf(2160), 2u);
}

TEST_F(PlanDialog, AChangeLoadsThePlanFromTheListsSetAndSendsItsContract) {
    // The tests that change a plan set this switch before loading; those that open a new plan
    // leave it out.
    Key("WTCONTROL", "JJZNDTXG", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(3)), nullptr);
    // Ticks the third row, as rows count from zero. The index 2 shows up in the values expected
    // below, such as 880002, 000082, DT2 and S2.
    Tick(2);
    std::string code, amount, day, name, title;
    BOOL bCodeEnabled = TRUE;
    Dialogs()
        .On(kDialog)
        .Do([&](HWND hDlg) {
            code = ItemText(hDlg, kCode);
            amount = ItemText(hDlg, kAmount);
            day = ItemText(hDlg, kDay);
            name = ItemText(hDlg, 6004);
            char text[128] = {};
            ::GetWindowTextA(hDlg, text, sizeof(text));
            title = text;
            bCodeEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, kCode));
        })
        .Type(kAmount, "300")
        .Do(LeaveAmount)
        .Click(kApplyButton);
    // A change is expected to go from this confirmation to the sending with no agreement scripted,
    // unlike a new plan.
    ExpectBoxContaining("每期投资金额: 300.00元", Ok());
    ExpectBox("新版定时定额修改请求已提交,委托编号是：DT2", Ok());
    Click(kModify);
    EXPECT_EQ(title, "新版定时定额修改");
    EXPECT_EQ(code, "880002");
    EXPECT_EQ(amount, "200.00");
    EXPECT_EQ(day, "15");
    EXPECT_EQ(name, "基金2新名") << "the 2110 answer";
    // A change keeps the fund of its contract, so the code box is locked.
    EXPECT_FALSE(bCodeEnabled);
    ASSERT_EQ(Requests(2110).size(), 1u);
    EXPECT_TRUE(SameCalls(Requests(2110)[0], {Text(402, "880002"), Text(426, "000082")}));
    ASSERT_EQ(Orders("1").size(), 1u);
    const hostsim::Request order = Orders("1")[0];
    EXPECT_EQ(order.Get(146), "DT2");
    EXPECT_EQ(order.Get(417), "A80012");
    EXPECT_EQ(order.Get(449), "15");
    EXPECT_EQ(order.Get(127), "20261231");
    // Day 15 and end date 20261231 come from the loaded plan, while the third part holds the new
    // amount as typed, 300, in place of the 200.00 shown at first.
    EXPECT_EQ(order.Get(1227), "1;15;300;20261231;1;2;0;0;;;;");
    EXPECT_EQ(order.Get(169), "S2");
    EXPECT_EQ(order.Get(429), "2") << "back-end from the 2110 answer";
    EXPECT_EQ(CountOf(2160), 2u);
}

TEST_F(PlanDialog, ANewPlanDoesNotTakeOverASetLeftInTheHost) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    // Leaves a filled change set in the host before the dialog opens. A new plan must ignore it
    // and start with an empty code, or fund 999999 would turn up in the box and a 2110 request
    // would go out for it.
    Host().GetFeatureParams()->Begin("JJZNDTXG", "x");
    Host().GetFeatureParams()->SetValue(402, "999999");
    Host().GetFeatureParams()->SetValue(146, "OLD");
    std::string code;
    LRESULT icon = 0;
    Dialogs()
        .On(kDialog)
        .Do([&](HWND hDlg) {
            code = ItemText(hDlg, kCode);
            icon = ::SendMessageA(hDlg, WM_GETICON, ICON_SMALL, 0);
        })
        .Click(kCancelButton);
    Click(kApply);
    EXPECT_EQ(code, "");
    EXPECT_NE(icon, 0) << "icon 6050";
    EXPECT_TRUE(Requests(2110).empty());
}

TEST_F(PlanDialog, EscAndTheCloseBoxDoNotEndTheDialogWhileAnOrderIsOut) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    BOOL bOpenAfterEsc = FALSE;
    // The amount is left before the answers are held, so its check goes out ahead of the hold and
    // the order is what stays unanswered.
    Dialogs()
        .On(kDialog)
        .Type(kCode, "000001")
        .Type(kAmount, "500")
        .Do(LeaveAmount)
        .Do([this](HWND) { HoldAnswers(true); })
        .Click(kApplyButton);
    AcceptAgreement();
    // With the order out, the close box, Esc and a second press of the apply button must all do
    // nothing. The last step notes that the dialog is still visible and then lets the answer
    // through, which is what finally closes it.
    Dialogs().On(kDialog).Close().Key(0, VK_ESCAPE).Click(kApplyButton).Do([&](HWND hDlg) {
        bOpenAfterEsc = ::IsWindowVisible(hDlg);
        HoldAnswers(false);
        ReleaseAnswers();
    });
    ExpectBoxContaining("操作类别: 新版定时定额申请", Ok());
    ExpectBox("新版定时定额申请请求已提交,合同号是：HT001", Ok());
    Click(kApply);
    EXPECT_TRUE(bOpenAfterEsc);
    EXPECT_EQ(Orders("0").size(), 1u);
}

TEST_F(PlanDialog, APeriodicRedemptionIsChosenFromTheListAndOrderedWithItsDates) {
    // This row gives SH448 for field 448, while the order checked below sends X448: the row
    // chooses the fund, but the value in the order is not the row's.
    Server().On(
        2176,
        hostsim::RowsReply({hostsim::Row{
            {402, "000001"}, {403, "平安定投"}, {426, "80001"}, {448, "SH448"}, {252, "10"}, {429, "1"}}}));
    Server().On(2170, hostsim::RowsReply({hostsim::Row{{146, "SH009"}}}));
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDTSH", 2174, {RedeemRow(0)}), nullptr);
    std::string title, endLabel, amountLabel;
    std::vector<std::string> ends;
    // The labels are read first, then row 0 of list 100 is activated by message, with the row
    // number passed as text. The fund code is therefore not typed; it comes from the chosen row.
    Dialogs()
        .On(kDialog)
        .Do([&](HWND hDlg) {
            char text[128] = {};
            ::GetWindowTextA(hDlg, text, sizeof(text));
            title = text;
            endLabel = ItemText(hDlg, 6283);
            amountLabel = ItemText(hDlg, 6277);
            ends = ComboItems(::GetDlgItem(hDlg, 6166));
            ::SendMessageA(hDlg, WM_LIST_ROW_ACTIVATE, 100, reinterpret_cast<LPARAM>("0"));
        })
        .Type(kAmount, "1000")
        .Do(LeaveAmount)
        .Click(kApplyButton);
    AcceptAgreement();
    ExpectBoxContaining("操作类别: 新版定时定额赎回申请\r\n基金代码: 000001", Ok());
    ExpectBox("新版定时定额赎回申请请求已提交,合同号是：SH009", Ok());
    Click(kApply);
    EXPECT_EQ(title, "新版定时定额赎回申请");
    // Control 6166 lists the end conditions for a plan and the two choices of this flag for a
    // redemption, so its label has to change along with its items.
    EXPECT_EQ(endLabel, "巨额标志:");
    EXPECT_EQ(amountLabel, "每期赎回份额:");
    EXPECT_EQ(ends, (std::vector<std::string>{"0  取消", "1  顺延"}));
    EXPECT_EQ(Requests(2176).size(), 1u);
    EXPECT_EQ(Orders("2")[0].Get(402), "000001") << "the chosen row is looked up";
    ASSERT_EQ(Requests(2170).size(), 1u);
    // Compared with a new plan, the share count goes in 404 instead of 405, 468 stands in the
    // place of 234, and the dates are filled: today, 20260105, and one year later, 20270105, where
    // the plan sends an empty start and 20991231. Parts two to four of 1227 follow 449, 404 and
    // 127 here.
    EXPECT_TRUE(
        SameCalls(Requests(2170)[0],
                  {Text(426, "80001"),     Text(417, "A900"),     Text(402, "000001"),
                   Text(1284, ""),         Text(404, "1000"),     Text(126, "20260105"),
                   Text(449, "1"),         Text(127, "20270105"), Text(113, "0"),
                   Text(429, "1"),         Text(468, "0"),        Text(1227, "1;1;1000;20270105;1;2;;0;;;;"),
                   Text(1229, "幸福养老"), Text(142, ""),         Text(146, ""),
                   Text(169, ""),          Text(1228, "0"),       Text(1217, ",SDX.ORDER,"),
                   Text(448, "X448"),      Text(1284, ""),        Text(1223, "0")}));
    // The redemption was opened from its own list, so the query repeated after IDOK is 2174 and
    // not 2160.
    EXPECT_EQ(CountOf(2174), 2u);
}

// One settings case: the keys to write and what the dialog must then offer. A key is given as
// section and name in one string, parted by a slash.
struct ComboCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> keys;
    std::vector<std::string> cycles;
    std::vector<std::string> ends;
    std::vector<std::string> purposes;
    std::string day;
    bool dayEnabled;
};

class PlanDialogCombos : public PlanDialog, public ::testing::WithParamInterface<ComboCase> {};

TEST_P(PlanDialogCombos, TheListsFollowTheSettings) {
    const ComboCase& c = GetParam();
    Keys(c.keys);
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    std::vector<std::string> cycles, ends, purposes;
    std::string day;
    BOOL bDayEnabled = FALSE;
    // The lists are copied out while the dialog exists, because its controls are gone by the time
    // Click returns.
    Dialogs()
        .On(kDialog)
        .Do([&](HWND hDlg) {
            cycles = ComboItems(::GetDlgItem(hDlg, kCycle));
            ends = ComboItems(::GetDlgItem(hDlg, 6166));
            purposes = ComboItems(::GetDlgItem(hDlg, 6165));
            day = ItemText(hDlg, kDay);
            bDayEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, kDay));
        })
        .Click(kCancelButton);
    Click(kApply);
    EXPECT_EQ(cycles, c.cycles);
    EXPECT_EQ(ends, c.ends);
    EXPECT_EQ(purposes, c.purposes);
    EXPECT_EQ(day, c.day);
    EXPECT_EQ(bDayEnabled != FALSE, c.dayEnabled);
}

// JJZNDTOnlyMonth drops the weekly cycle but keeps the daily one. JJZNDTOnlyRQQJ leaves the date
// range as the sole end condition. JJZNDTKKRKZ at 0 puts the day at 15 and locks its box, and
// DTKKXX at 3 makes the day start at 3. Own purposes are split at the comma, with TZYTNUM giving
// their number, and 其它 still comes after them.
INSTANTIATE_TEST_SUITE_P(
    Settings, PlanDialogCombos,
    ::testing::Values(ComboCase{"Defaults",
                                {},
                                {"每月", "每天", "每周"},
                                {"日期区间", "申请金额"},
                                {"幸福养老", "子女教育", "购房", "购车", "其它"},
                                "1",
                                true},
                      ComboCase{"OnlyMonthKeepsDaily",
                                {{"WTCONTROL/JJZNDTOnlyMonth", "1"}},
                                {"每月", "每天"},
                                {"日期区间", "申请金额"},
                                {"幸福养老", "子女教育", "购房", "购车", "其它"},
                                "1",
                                true},
                      ComboCase{"OnlyDateRange",
                                {{"WTCONTROL/JJZNDTOnlyRQQJ", "1"}},
                                {"每月", "每天", "每周"},
                                {"日期区间"},
                                {"幸福养老", "子女教育", "购房", "购车", "其它"},
                                "1",
                                true},
                      ComboCase{"FixedDebitDay",
                                {{"WTCONTROL/JJZNDTKKRKZ", "0"}},
                                {"每月", "每天", "每周"},
                                {"日期区间", "申请金额"},
                                {"幸福养老", "子女教育", "购房", "购车", "其它"},
                                "15",
                                false},
                      ComboCase{"LowestDebitDayThree",
                                {{"WTCONTROL/DTKKXX", "3"}},
                                {"每月", "每天", "每周"},
                                {"日期区间", "申请金额"},
                                {"幸福养老", "子女教育", "购房", "购车", "其它"},
                                "3",
                                true},
                      ComboCase{"OwnPurposes",
                                {{"CLIENTCFG/TZYT", "养老,教育"}, {"CLIENTCFG/TZYTNUM", "2"}},
                                {"每月", "每天", "每周"},
                                {"日期区间", "申请金额"},
                                {"养老", "教育", "其它"},
                                "1",
                                true}),
    [](const ::testing::TestParamInfo<ComboCase>& info) { return std::string(info.param.name); });

TEST_F(PlanDialog, TheHostClosingTheDialogInsideTheAgreementSendsNoOrder) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    TypeAndApply("000001", "500");
    ExpectBoxContaining("操作类别: 新版定时定额申请", Ok());
    // Setting op64 while the agreement is open makes the host close the plan dialog as the clock
    // advances. The script still presses the confirm button afterwards, so the submission must
    // notice that its dialog has ended and send nothing.
    Dialogs()
        .On(kReadDialog)
        .Do([this](HWND) { Host().Settings().op64 = TRUE; })
        .Advance(1000)
        .Click(kReadConfirm);
    Click(kApply);
    EXPECT_TRUE(Orders("0").empty());
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_EQ(CountOf(2160), 1u) << "closed with 0";
}

// A change of a plan row whose set the test gives: what the dialog shows and what it refuses.
struct ChangeCase {
    const char* name;
    const char* record;         // FIELD_PARAM_TEXT of the plan
    const char* cycleText;      // FIELD_CHECK_LIST
    const char* amount;         // typed before "修 改" (nullptr: none)
    const char* message;        // the refusal
    // Zero means that no variant is set, so a case that needs none can end its list before this
    // member.
    int variant = 0;            // the firm variant
    bool debitDayCheck = false; // WTCONTROL/DTXGKKR
};

class PlanDialogChange : public PlanDialog, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(PlanDialogChange, RefusesWhatCannotBeSent) {
    const ChangeCase& c = GetParam();
    Key("WTCONTROL", "JJZNDTXG", "1");
    if (c.variant)
        Variant(c.variant);
    if (c.debitDayCheck)
        Key("WTCONTROL", "DTXGKKR", "1");
    Load();
    hostsim::Row row = FundRow(2);
    // The case's record and cycle text replace those of the row, so the dialog loads its plan from
    // exactly these two. The other fields stay as the fixture fills them, which matters where the
    // record is too short to hold an amount.
    row.Set(1227, c.record);
    row.Set(1217, c.cycleText);
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, {row}), nullptr);
    Tick(0);
    ui::Script& script = Dialogs().On(kDialog);
    if (c.amount)
        script.Type(kAmount, c.amount);
    // The press is refused with the dialog still open, so a cancel must follow to end it.
    script.Click(kApplyButton).Click(kCancelButton);
    ExpectBox(c.message, Ok());
    Click(kModify);
    EXPECT_TRUE(Orders("1").empty());
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(PlanDialog, Variant39ChangesWithoutTheChangeChecks) {
    Variant(39);
    Key("WTCONTROL", "JJZNDTXG", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(3)), nullptr);
    Tick(2);
    // Nothing is changed before the press. The case UnchangedAmount is refused for this; under
    // variant 39 the change is confirmed and sent.
    Dialogs().On(kDialog).Click(kApplyButton);
    ExpectBoxContaining("每期投资金额: 200.00元", Ok());
    ExpectBox("新版定时定额修改请求已提交,委托编号是：DT2", Ok());
    Click(kModify);
    ASSERT_EQ(Orders("1").size(), 1u);
    // An amount that was loaded and not typed over goes out with its decimals, 200.00.
    EXPECT_EQ(Orders("1")[0].Get(405), "200.00");
}

// In the cycle text the first part is the cycle and the second the day: 0;15; is monthly on the
// 15th. Cycle 1 is quarterly, which the list does not offer, so the cycle is refused; 99 and x
// match no day, so the day is. The record 1;15; stops before the amount, and the refusal as
// unchanged shows that the dialog kept the one it had. The last case, with variant 38 and the
// debit-day check, reports unchanged settings instead of an unchanged amount.
INSTANTIATE_TEST_SUITE_P(
    Plans, PlanDialogChange,
    ::testing::Values(
        ChangeCase{"UnchangedAmount", "1;15;200.00;20261231;1;2;0;0;;;;", "0;15;", nullptr,
                   "每期投资金额无修改"},
        ChangeCase{"QuarterlyNotOffered", "1;15;200.00;20261231;1;2;0;0;;;;", "1;15;", "300",
                   "请选择扣款周期!"},
        ChangeCase{"DayOutOfTheList", "1;15;200.00;20261231;1;2;0;0;;;;", "0;99;", "300",
                   "请选择每月扣款日期!"},
        ChangeCase{"NonNumericDay", "1;15;200.00;20261231;1;2;0;0;;;;", "0;x;", "300", "请选择每月扣款日期!"},
        ChangeCase{"ShortRecordKeepsTheAmount", "1;15;", "0;15;", nullptr, "每期投资金额无修改"},
        ChangeCase{"DebitDayCheckNothingChanged", "1;15;200.00;20261231;1;2;0;0;;;;", "0;15;", nullptr,
                   "定投设置无修改", 38, true}),
    [](const ::testing::TestParamInfo<ChangeCase>& info) { return std::string(info.param.name); });

TEST_F(PlanDialog, AFundWithoutAValidEContractIsClearedAndARefusedLookupLeavesTheDialogOpen) {
    // The lookup of 000002 answers 1223 with 1 and a text that is empty after its @. The dialog
    // reports the invalid e-contract and empties the code and the name.
    Server().On(2130, {{113, "2"}, {402, "000002"}},
                hostsim::RowsReply({hostsim::Row{{1223, "1"}, {149, "0@"}}}));
    // The amount check is answered with an error even though the fund has been cleared by then.
    // That error must leave the dialog open and the apply button enabled.
    Server().On(2130, {{113, "3"}}, hostsim::ErrorReply(-1, 12, "金额校验失败"));
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    // Starting from question marks proves that the empty values were read from the dialog and are
    // not left over from here.
    std::string code = "?", name = "?";
    BOOL bApplyEnabled = FALSE;
    Dialogs()
        .On(kDialog)
        .Type(kCode, "000002")
        .Do([&](HWND hDlg) {
            code = ItemText(hDlg, kCode);
            name = ItemText(hDlg, 6004);
        })
        .Type(kAmount, "500")
        .Do(LeaveAmount)
        .Do([&](HWND hDlg) { bApplyEnabled = ::IsWindowEnabled(::GetDlgItem(hDlg, kApplyButton)); })
        .Click(kCancelButton);
    ExpectBox("当前产品需要签署电子合同，您的电子合同状态无效，请重新签署电子合同", Ok());
    ExpectBox("错误种类:-1 错误代码:12 错误信息:金额校验失败", Ok());
    Click(kApply);
    EXPECT_EQ(code, "");
    EXPECT_EQ(name, "");
    EXPECT_TRUE(bApplyEnabled);
    // 0x30 is the warning icon, used for the contract; 0x10 is the error icon, used for the
    // server's refusal, which also has a caption of its own.
    EXPECT_EQ(Boxes()[0].flags, 0x30u);
    EXPECT_EQ(Boxes()[1].caption, "信息提示");
    EXPECT_EQ(Boxes()[1].flags, 0x10u);
    EXPECT_TRUE(Orders("0").empty());
    EXPECT_FALSE(Host().IsBusy());
}

// The index is a position in the day list counted from zero, with -1 for no selection, and lowest
// is the first day of a monthly list. The number and text are compared only where ok is TRUE.
struct DayCase {
    const char* name;
    int cycle;
    int index;
    int lowest;
    BOOL ok;
    int number;
    const char* text;
};

class PlanDays : public orvtest::TradingFixture, public ::testing::WithParamInterface<DayCase> {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
    }
};

TEST_P(PlanDays, NumberAndTextByCycle) {
    const DayCase& c = GetParam();
    PLAN_DAY day;
    EXPECT_EQ(PlanDayOf(c.cycle, c.index, c.lowest, day), c.ok);
    // After a refusal the contents of day are left open, so a caller must look at the result
    // before using them.
    if (c.ok) {
        EXPECT_EQ(day.nNumber, c.number);
        EXPECT_EQ(std::string(day.strText), c.text);
    }
}

// A monthly day is the lowest day plus the position: 3 + 0 gives 3 and 3 + 25 gives 28. A weekly
// day counts from Monday as 1, so position 4 is Friday, number 5. Daily has no day to choose and
// accepts -1 with number 0. Cycle 1, quarterly, is refused even with a valid position, just like
// the unknown 99.
INSTANTIATE_TEST_SUITE_P(Cycles, PlanDays,
                         ::testing::Values(DayCase{"MonthlyFirst", 0, 0, 1, TRUE, 1, "1号"},
                                           DayCase{"MonthlyFifteenth", 0, 14, 1, TRUE, 15, "15号"},
                                           DayCase{"MonthlyFromThree", 0, 0, 3, TRUE, 3, "3号"},
                                           DayCase{"MonthlyFromThreeLast", 0, 25, 3, TRUE, 28, "28号"},
                                           DayCase{"MonthlyNone", 0, -1, 1, FALSE, 0, ""},
                                           DayCase{"Daily", 2, -1, 1, TRUE, 0, "每天"},
                                           DayCase{"Monday", 3, 0, 1, TRUE, 1, "星期一"},
                                           DayCase{"Friday", 3, 4, 1, TRUE, 5, "星期五"},
                                           DayCase{"WeeklyNone", 3, -1, 1, FALSE, 0, ""},
                                           DayCase{"QuarterlyNotOffered", 1, 0, 1, FALSE, 0, ""},
                                           DayCase{"Unknown", 99, 0, 1, FALSE, 0, ""}),
                         [](const ::testing::TestParamInfo<DayCase>& info) {
                             return std::string(info.param.name);
                         });

// A leading 1 marks a notice, while 0 and x do not. The text starts after the first @, so 1@a@b
// keeps a@b whole. Without an @ the text is empty, but the flag is still read, as the bare 1
// shows.
TEST(PlanAgreement, TheFlagAndTheWholeTextAfterTheFirstAt) {
    EXPECT_FALSE(ParsePlanAgreement("0@正文").bAsNotice);
    EXPECT_EQ(std::string(ParsePlanAgreement("0@正文").strText), "正文");
    EXPECT_TRUE(ParsePlanAgreement("1@正文").bAsNotice);
    EXPECT_EQ(std::string(ParsePlanAgreement("1@a@b").strText), "a@b");
    EXPECT_FALSE(ParsePlanAgreement("x@正文").bAsNotice);
    EXPECT_TRUE(ParsePlanAgreement("1").bAsNotice);
    EXPECT_EQ(std::string(ParsePlanAgreement("没有分隔").strText), "");
    // 20 * 1024 is 20480 characters, and all of them must come through, so the text cannot be cut
    // to a smaller fixed buffer on its way.
    const std::string big(20 * 1024, 'a');
    EXPECT_EQ(ParsePlanAgreement(("1@" + big).c_str()).strText.GetLength(), static_cast<int>(big.size()));
}

TEST(PlanEndDate, OneYearAfterTheTwentyNinthOfFebruaryIsTheTwentyEighth) {
    const COleDateTime leap(2028, 2, 29, 9, 30, 0);
    // 2029 has no 29th of February, so the day is pulled back to the 28th and does not run over
    // into March. An ordinary date keeps its day: the 5th of January 2026 leads to the 5th in
    // 2027, which matches the end date 20270105 of the redemption order.
    const COleDateTime next = PlanOneYearLater(leap);
    EXPECT_EQ(next.GetYear(), 2029);
    EXPECT_EQ(next.GetMonth(), 2);
    EXPECT_EQ(next.GetDay(), 28);
    const COleDateTime plain = PlanOneYearLater(COleDateTime(2026, 1, 5, 0, 0, 0));
    EXPECT_EQ(plain.GetYear(), 2027);
    EXPECT_EQ(plain.GetDay(), 5);
}

} // namespace
} // namespace plantest
