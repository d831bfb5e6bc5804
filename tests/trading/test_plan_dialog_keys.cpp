// The fixed-investment plan dialog's keyboard: Enter and the arrows move the focus through the
// form by its rules, Enter on "申请" or on the end date of a change submits, Esc closes; and the
// suitability check inside the submission: the results that stop it end it without a word and the
// dialog can submit again, the others go on to the confirmation and the order carries the check's
// token.
#include "plan_dialog_fixture.h"

#include "host/protocol.h"
#include "win/msgbox.h"

#include <gtest/gtest.h>

namespace plantest {
namespace {

constexpr int kOtherPurpose = 6160;
constexpr int kEndMode = 6166;
constexpr int kPriority = 6182;
constexpr int kPostpone = 6181;
constexpr int kEndDate = 6168;

// The control ID of the focus window; the edit of a combo box counts as its combo box.
int FocusedId(HWND hDlg) {
    HWND h = ::GetFocus();
    if (h && ::GetParent(h) != hDlg && ::GetParent(h))
        h = ::GetParent(h);
    return h ? ::GetDlgCtrlID(h) : 0;
}

// ---- Moving the focus ----------------------------------------------------------------------------

struct KeyCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> keys; // "SECTION/KEY", value
    int from;
    UINT key;
    int to;
};

class PlanDialogKeys : public PlanDialog, public ::testing::WithParamInterface<KeyCase> {};

// A filled form: the key only moves the focus, nothing is submitted and the dialog stays open.
TEST_P(PlanDialogKeys, MoveTheFocusAndSubmitNothing) {
    const KeyCase& c = GetParam();
    Keys(c.keys);
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    int focused = 0;
    BOOL bOpen = FALSE;
    Dialogs()
        .On(kDialog)
        .Type(kCode, "000001")
        .Type(kAmount, "500")
        .Do([&](HWND hDlg) { ::SetFocus(::GetDlgItem(hDlg, c.from)); })
        .Key(0, c.key)
        .Do([&](HWND hDlg) {
            focused = FocusedId(hDlg);
            bOpen = ::IsWindowVisible(hDlg);
        })
        .Click(kCancelButton);
    Click(kApply);
    EXPECT_EQ(focused, c.to);
    EXPECT_TRUE(bOpen);
    EXPECT_TRUE(Orders("0").empty());
    EXPECT_EQ(CountOf(2160), 1u) << "closed with 0";
}

INSTANTIATE_TEST_SUITE_P(
    Focus, PlanDialogKeys,
    ::testing::Values(KeyCase{"EnterInTheCodeGoesToTheCycle", {}, kCode, VK_RETURN, kCycle},
                      KeyCase{"DownInTheCodeGoesToTheCycle", {}, kCode, VK_DOWN, kCycle},
                      KeyCase{"UpInTheCycleGoesBackToTheCode", {}, kCycle, VK_UP, kCode},
                      KeyCase{"DownInTheCycleGoesToTheDay", {}, kCycle, VK_DOWN, kDay},
                      KeyCase{"EnterInTheDayGoesToTheAmount", {}, kDay, VK_RETURN, kAmount},
                      KeyCase{"UpInTheAmountGoesBackToTheDay", {}, kAmount, VK_UP, kDay},
                      KeyCase{"EnterInTheAmountGoesToTheEndCondition", {}, kAmount, VK_RETURN, kEndMode},
                      KeyCase{"EnterInTheAmountGoesToTheShownOtherPurpose",
                              {{"CLIENTCFG/TZYT", ""}},
                              kAmount,
                              VK_RETURN,
                              kOtherPurpose},
                      KeyCase{"DownInThePriorityGoesToTheEndCondition", {}, kPriority, VK_DOWN, kEndMode},
                      KeyCase{"DownInTheEndConditionSkipsTheHiddenDates", {}, kEndMode, VK_DOWN, kPostpone},
                      KeyCase{"UpInTheEndConditionGoesBackToThePriority", {}, kEndMode, VK_UP, kPriority}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

// ---- Submitting and closing ----------------------------------------------------------------------

TEST_F(PlanDialog, EnterOnTheApplyButtonSubmitsTheNewPlan) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    Dialogs()
        .On(kDialog)
        .Type(kCode, "000001")
        .Type(kAmount, "500")
        .Do(LeaveAmount)
        .Do([](HWND hDlg) { ::SetFocus(::GetDlgItem(hDlg, kApplyButton)); })
        .Key(0, VK_RETURN);
    ExpectBoxContaining("操作类别: 新版定时定额申请", Ok());
    AcceptAgreement();
    ExpectBox("新版定时定额申请请求已提交,合同号是：HT001", Ok());
    Click(kApply);
    ASSERT_EQ(Orders("0").size(), 1u);
    EXPECT_EQ(Orders("0")[0].Get(405), "500");
    EXPECT_EQ(CountOf(2160), 2u) << "closed with IDOK";
}

TEST_F(PlanDialog, EnterOnTheEndDateOfAChangeSubmitsIt) {
    Key("WTCONTROL", "JJZNDTXG", "1");
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(3)), nullptr);
    Tick(2);
    BOOL bEndShown = FALSE;
    Dialogs()
        .On(kDialog)
        .Type(kAmount, "300")
        .Do(LeaveAmount)
        .Do([&](HWND hDlg) {
            bEndShown = ::IsWindowVisible(::GetDlgItem(hDlg, kEndDate));
            ::SetFocus(::GetDlgItem(hDlg, kEndDate));
        })
        .Key(0, VK_RETURN);
    ExpectBoxContaining("每期投资金额: 300.00元", Ok());
    ExpectBox("新版定时定额修改请求已提交,委托编号是：DT2", Ok());
    Click(kModify);
    EXPECT_TRUE(bEndShown);
    ASSERT_EQ(Orders("1").size(), 1u);
    EXPECT_EQ(Orders("1")[0].Get(146), "DT2");
}

TEST_F(PlanDialog, EscClosesTheDialogWithNothingSentAndTheListNotAskedAgain) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    Dialogs().On(kDialog).Type(kCode, "000001").Type(kAmount, "500").Key(0, VK_ESCAPE);
    Click(kApply);
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_TRUE(Orders("0").empty());
    EXPECT_EQ(CountOf(2160), 1u);
}

// The dialog's own system box (a row chosen while the product list has no answer) takes Enter
// itself: the dialog's keyboard rules never take the key away from it or move the focus out of it.
TEST_F(PlanDialog, EnterAnswersTheDialogsOwnSystemBox) {
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    int focused = 0;
    Dialogs()
        .On(kDialog)
        .Do([](HWND hDlg) {
            ::SetFocus(::GetDlgItem(hDlg, kAmount));
            ::SendMessageA(hDlg, WM_LIST_ROW_ACTIVATE, 100, reinterpret_cast<LPARAM>("0"));
        })
        .OnMessageBox("JobHandler已损坏")
        .Key(0, VK_RETURN)
        .On(kDialog)
        .Do([&](HWND hDlg) { focused = FocusedId(hDlg); })
        .Click(kCancelButton);
    Click(kApply);
    EXPECT_TRUE(Dialogs().Done());
    ASSERT_FALSE(msgbox::Boxes().IsEmpty());
    EXPECT_EQ(msgbox::Boxes().Last().answer, IDOK);
    EXPECT_EQ(msgbox::Boxes().Last().source, msgbox::Box::Driver);
    EXPECT_EQ(focused, kAmount) << "the focus is back where it was";
    EXPECT_TRUE(Orders("2").empty());
}

// ---- The suitability check inside the submission -------------------------------------------------
// The plan list's feature under suitability control for orders; the server's answer to request 198
// decides the check's result.

struct SdxCase {
    const char* name;
    hostsim::Reply answer;
    bool stops;
    const char* box;   // a box of the check itself ("" none)
    const char* token; // the token the order carries
};

class PlanDialogSdx : public PlanDialog, public ::testing::WithParamInterface<SdxCase> {
protected:
    void SetUp() override {
        PlanDialog::SetUp();
        Key("TOTAL_SDX", "SDX_GN", "1");
        Key("TOTAL_SDX", "SDX_FID_01", "fund.CX_JJZNDT;2");
        Server().On(FUNC_SDX_CHECK, GetParam().answer);
    }
    // The check's own box: the password prompt refused, the server's message confirmed.
    void ExpectCheckBox() {
        if (*GetParam().box)
            ExpectBox(GetParam().box, GetParam().stops ? Cancel() : Ok());
    }
};

TEST_P(PlanDialogSdx, StopsSilentlyOnBlockedAndRedirectedAndOrdersWithTheTokenOtherwise) {
    const SdxCase& c = GetParam();
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDT", 2160, FundRows(1)), nullptr);
    ui::Script& script = TypeAndApply("000001", "500");
    ExpectCheckBox();
    if (c.stops) {
        // The submission is over without a word of the dialog: "申请" runs the check again.
        script.Click(kApplyButton).Click(kCancelButton);
        ExpectCheckBox();
    } else {
        ExpectBoxContaining("操作类别: 新版定时定额申请", Ok());
        AcceptAgreement();
        ExpectBox("新版定时定额申请请求已提交,合同号是：HT001", Ok());
    }
    Click(kApply);
    const std::vector<hostsim::Request> checks = Requests(FUNC_SDX_CHECK);
    ASSERT_EQ(checks.size(), c.stops ? 2u : 1u);
    EXPECT_TRUE(SameCalls(checks[0],
                          {Text(FIELD_ITEM_CODE, "000001"), Text(FIELD_393, "80001"), Text(FIELD_125, "\xFF"),
                           Text(FIELD_PAGE_ID, "PC.fund.CX_JJZNDT"),
                           Text(FIELD_CHECK_LIST, "SDX.CHECK_RISK_PRODUCTCODE,"), Text(FIELD_SCREEN_MODE, ""),
                           Text(FIELD_PARAM_TEXT, "500"), Text(FIELD_FLOW_TOKEN, "")}));
    EXPECT_FALSE(Host().IsBusy());
    if (c.stops) {
        for (const hostsim::BoxRecord& box : Boxes())
            EXPECT_EQ(box.text, c.box) << "only the check's own box";
        EXPECT_TRUE(Orders("0").empty());
        EXPECT_EQ(CountOf(2160), 1u) << "closed with 0";
        return;
    }
    ASSERT_EQ(Orders("0").size(), 1u);
    const hostsim::Request order = Orders("0")[0];
    int tokens = 0;
    for (const hostsim::FieldValue& f : order.calls)
        if (f.id == FIELD_FLOW_TOKEN) {
            EXPECT_EQ(f.text, c.token);
            ++tokens;
        }
    EXPECT_EQ(tokens, 2) << "the token in both of its places";
    EXPECT_EQ(CountOf(2160), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PlanDialogSdx,
    ::testing::Values(
        SdxCase{"Done", hostsim::RowsReply({hostsim::Row{{1223, "0"}, {1284, "T-SDX"}}}), false, "", "T-SDX"},
        SdxCase{"ServerErrorGoesOn", hostsim::ErrorReply(-1, 5, "适当性服务忙"), false, "适当性服务忙", ""},
        SdxCase{"Refused", hostsim::RowsReply({hostsim::Row{{1223, "4"}, {1284, "T-NO"}}}), true, "", ""},
        SdxCase{"PasswordRefused", hostsim::RowsReply({hostsim::Row{{1223, "10"}, {1284, "T-PW"}}}), true,
                "请输入密码", ""}),
    [](const ::testing::TestParamInfo<SdxCase>& info) { return std::string(info.param.name); });

// The periodic-redemption plan is checked under the plan list's page too, with its shares.
TEST_F(PlanDialog, APeriodicRedemptionIsCheckedUnderThePlanListsPage) {
    Key("TOTAL_SDX", "SDX_GN", "1");
    Key("TOTAL_SDX", "SDX_FID_01", "fund.CX_JJZNDT;2");
    Server().On(FUNC_SDX_CHECK, hostsim::RowsReply({hostsim::Row{{1223, "4"}}}));
    Server().On(2176, hostsim::RowsReply({hostsim::Row{{402, "000001"}, {403, "平安定投"}, {426, "80001"}}}));
    Load();
    ASSERT_NE(OpenWith("fund.CX_JJZNDTSH", 2174, {RedeemRow(0)}), nullptr);
    Dialogs()
        .On(kDialog)
        .Do([](HWND hDlg) { ::SendMessageA(hDlg, WM_LIST_ROW_ACTIVATE, 100, reinterpret_cast<LPARAM>("0")); })
        .Type(kAmount, "1000")
        .Do(LeaveAmount)
        .Click(kApplyButton)
        .Click(kCancelButton);
    Click(kApply);
    ASSERT_EQ(Requests(FUNC_SDX_CHECK).size(), 1u);
    EXPECT_EQ(LastRequest(FUNC_SDX_CHECK).Get(FIELD_PAGE_ID), "PC.fund.CX_JJZNDT");
    EXPECT_EQ(LastRequest(FUNC_SDX_CHECK).Get(FIELD_PARAM_TEXT), "1000");
    EXPECT_TRUE(Requests(2170).empty());
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace plantest
