// The fixed-investment application screen on the simulated host: the lists of an activation, the
// company filter sent as its code text, a row or a code filling the form, the end date counted in
// periods, the expiry rows moved once each way, the checks of the application in their order, the
// statement and the confirmation, the request compared whole, the answers and one order at most.
#include "trading_fixture.h"

#include "host/messages.h"
#include "hostsim/list_control.h"
#include "orvanta/resources/dialogs_compliance.h"

#include <gtest/gtest.h>

namespace {

using hostsim::Text;
using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameFields;

constexpr int kCode = 6002;
constexpr int kName = 6004;
constexpr int kCharge = 6153;
constexpr int kDay = 6164;
constexpr int kAmount = 6154;
constexpr int kApply = 6161;
constexpr int kExpiry = 6166;
constexpr int kPeriods = 7356;
constexpr int kStart = 6160;
constexpr int kEnd = 6168;
constexpr int kUpper = 6163;
constexpr int kCompany = 6110;
constexpr int kList = 100;

class PlanApplication : public orvtest::TradingFixture {
protected:
    using orvtest::HostFixture::Key;
    using orvtest::TradingFixture::Key;

    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A0088"}, {426, "000088"}},
                                              hostsim::Row{{417, "A0099"}, {426, "000099"}}}));
        Server().On(2124, hostsim::RowsReply({hostsim::Row{{426, "000088"}, {401, "远帆基金"}},
                                              hostsim::Row{{426, "000099"}, {401, "青岚基金"}}}));
        Server().On(2134,
                    hostsim::RowsReply({hostsim::Row{{402, "880001"},
                                                     {403, "远帆债券"},
                                                     {406, "1.08"},
                                                     {426, "000088"},
                                                     {429, "1"},
                                                     {448, "1"},
                                                     {251, "100"},
                                                     {252, "9000"}},
                                        hostsim::Row{{402, "990002"},
                                                     {403, "青岚成长"},
                                                     {406, "2.01"},
                                                     {426, "000099"},
                                                     {429, "2"},
                                                     {448, "0"},
                                                     {251, "200"},
                                                     {252, "5000"}},
                                        hostsim::Row{{402, "770003"}, {403, "无上下限"}, {426, "000077"}}}));
        Server().On(2130, hostsim::RowsReply({hostsim::Row{{146, "HT0001"}}}));
    }

    void Start() {
        LoadSettings();
        ASSERT_NE(Open("fund.WT_JJZNDTZX"), nullptr);
        Pump();
    }
    void PressApply() {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kApply, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(kApply)));
        Pump();
    }
    // Picks 990002 with day 20, 3 periods and an amount.
    void FillForm(const std::string& amount = "500") {
        Type(kCode, "990002");
        Select(kExpiry, 1);
        Select(kDay, 19);
        Type(kPeriods, "3");
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kPeriods, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(Item(kPeriods)));
        Type(kAmount, amount);
    }
    // The end date of the picker, yyyymmdd.
    std::string EndDate() {
        SYSTEMTIME st = {};
        ::SendMessageA(Item(kEnd), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
        char buf[16];
        snprintf(buf, sizeof(buf), "%04d%02d%02d", st.wYear, st.wMonth, st.wDay);
        return buf;
    }
    int FocusId() {
        HWND h = ::GetFocus();
        return h ? ::GetDlgCtrlID(h) : 0;
    }
};

TEST_F(PlanApplication, ActivationAsksForTheListsAndTheCompanyFilterGoesAsItsCodeText) {
    Start();
    EXPECT_TRUE(SameFields(LastRequest(2134), {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_EQ(Requests(2126).size(), 1u);
    EXPECT_EQ(Requests(2124).size(), 1u);
    EXPECT_EQ(ComboItems(Item(kCompany)), (std::vector<std::string>{"所有基金公司", "远帆基金", "青岚基金"}));
    Select(kCompany, 1);
    hostsim::ListControl* list = List(kList);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{0}));
    EXPECT_EQ(list->Filters().at(426), "000088");
}

TEST_F(PlanApplication, ARowFillsTheDetailsAndDatesOfToday) {
    Start();
    PickRow(1, kList);
    EXPECT_EQ(TextOf(kCode), "990002");
    EXPECT_EQ(TextOf(kName), "青岚成长");
    EXPECT_EQ(TextOf(kCharge), "后端收费");
    EXPECT_EQ(TextOf(kUpper), "5000");
    EXPECT_EQ(TextOf(kStart), "2026-01-05");
}

TEST_F(PlanApplication, ACodeNotListedIsReportedAndEmptiesTheCode) {
    Start();
    ExpectBox("没有基金代码为123456的相关信息，请检查基金代码输入", Cancel());
    Type(kCode, "123456");
    EXPECT_EQ(TextOf(kCode), "");
}

TEST_F(PlanApplication, TheExpiryRowsMoveOnceEachWay) {
    Start();
    RECT rc0 = {};
    ::GetWindowRect(Item(kStart), &rc0);
    EXPECT_FALSE(IsShown(kPeriods));
    Select(kExpiry, 1);
    RECT rc1 = {};
    ::GetWindowRect(Item(kStart), &rc1);
    Select(kExpiry, 1);
    RECT rc2 = {};
    ::GetWindowRect(Item(kStart), &rc2);
    EXPECT_TRUE(IsShown(kPeriods));
    EXPECT_GT(rc1.top, rc0.top);
    EXPECT_EQ(rc2.top, rc1.top);
    Select(kExpiry, 0);
    Select(kExpiry, 0);
    RECT rc3 = {};
    ::GetWindowRect(Item(kStart), &rc3);
    EXPECT_EQ(rc3.top, rc0.top);
    EXPECT_FALSE(IsShown(kPeriods));
}

TEST_F(PlanApplication, TheRequestComparedWhole) {
    Start();
    FillForm(" 500.50 ");
    ExpectBoxContaining("结束时间:2026年03月31日\r\n", Ok());
    ExpectBox("定额定投申请请求已提交,合同号是：HT0001", Ok());
    PressApply();
    ASSERT_EQ(Requests(2130).size(), 1u);
    EXPECT_TRUE(
        SameFields(LastRequest(2130),
                   {Text(426, "000099"), Text(417, "A0099"), Text(402, "990002"), Text(405, "500.50"),
                    Text(126, "20260105"), Text(449, "20"), Text(127, "20260331"), Text(113, "0"),
                    Text(429, "2"), Text(1228, "0"), Text(448, "0"), Text(419, "200"), Text(432, "5000")}));
    EXPECT_EQ(TextOf(kCode), "");
    EXPECT_EQ(TextOf(kAmount), "");
}

TEST_F(PlanApplication, TheStatementComesFirstAndItsRefusalSendsNothing) {
    HomeFile("jjzndtfx3.txt", "客户声明正文");
    Start();
    FillForm();
    Dialogs().On(IDD_NOTICE).Click(IDCANCEL);
    PressApply();
    EXPECT_TRUE(Requests(2130).empty());
    EXPECT_TRUE(IsEnabled(kApply));
}

struct CheckCase {
    const char* name;
    const char* code;
    const char* amount;
    int expiry;      // 0: the end date stays at today
    const char* box; // the refusal
};

class PlanApplicationChecks : public PlanApplication, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(PlanApplicationChecks, RefuseBeforeAnythingIsSent) {
    const CheckCase& c = GetParam();
    Start();
    PickRow(1, kList);
    if (c.expiry) {
        Select(kExpiry, 1);
        Select(kDay, 19);
        Type(kPeriods, "3");
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kPeriods, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(Item(kPeriods)));
    }
    if (*c.code)
        Type(kCode, c.code);
    else
        ::SetWindowTextA(Item(kCode), "");
    if (*c.amount)
        Type(kAmount, c.amount);
    else
        ::SetWindowTextA(Item(kAmount), "");
    Pump();
    ExpectBox(c.box, Ok());
    PressApply();
    EXPECT_TRUE(Requests(2130).empty());
    EXPECT_TRUE(IsEnabled(kApply));
}

INSTANTIATE_TEST_SUITE_P(
    InOrder, PlanApplicationChecks,
    ::testing::Values(CheckCase{"EmptyCode", "", "500", 1, "请输入基金代码!"},
                      CheckCase{"ShortCode", "99000", "500", 1, "请输入完整的基金代码!"},
                      CheckCase{"LongCode", "9900021", "500", 1, "输入的基金代码无效!"},
                      CheckCase{"EmptyAmount", "990002", "", 1, "请输入每期投资金额!"},
                      CheckCase{"ZeroAmount", "990002", "0.00", 1, "请输入每期投资金额!"},
                      CheckCase{"EndDateToday", "990002", "500", 0, "结束日期设置错误，请重新设置！"}),
    [](const ::testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(PlanApplication, ASecondPressWhileOutIsIgnoredAndTheAnswerClearsTheGuard) {
    Start();
    FillForm();
    HoldAnswers();
    ExpectBoxContaining("操作类别:基金定时定额申请\r\n", Ok());
    PressApply();
    EXPECT_FALSE(IsEnabled(kApply));
    PressApply();
    EXPECT_EQ(Requests(2130).size(), 1u);
    ExpectBox("定额定投申请请求已提交,合同号是：HT0001", Ok());
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kApply));
}

TEST_F(PlanApplication, ARefusalShowsTheTextAndCodeAndClearsTheForm) {
    Server().On(2130, hostsim::ErrorReply(1, -17, "额度不足"));
    Start();
    FillForm();
    ExpectBoxContaining("操作类别", Ok());
    ExpectBox("额度不足(-17)", Ok());
    PressApply();
    EXPECT_EQ(TextOf(kCode), "");
    EXPECT_TRUE(IsEnabled(kApply));
}

// ---- The keyboard ----

// Enter and Esc reach the screen as OK and Cancel, which never close it or apply: the form stays as
// typed, nothing is asked and nothing is sent.
TEST_F(PlanApplication, EnterAndEscInTheFormNeitherCloseTheScreenNorApply) {
    Start();
    FillForm();
    IFeature* screen = Active();
    for (int id : {kCode, kDay, kAmount, kExpiry, kPeriods, kCompany}) {
        ::SetFocus(Item(id));
        Key(id, VK_RETURN);
        Key(id, VK_ESCAPE);
        EXPECT_EQ(Active(), screen) << id;
        EXPECT_TRUE(::IsWindowVisible(Window())) << id;
    }
    EXPECT_TRUE(Requests(2130).empty());
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(TextOf(kCode), "990002");
    EXPECT_EQ(TextOf(kAmount), "500");
    EXPECT_EQ(EndDate(), "20260331");
}

// Enter on the focused "申请" presses it; while the application is out the button is off, and
// Enter elsewhere sends nothing either.
TEST_F(PlanApplication, EnterOnTheApplyButtonAppliesOnce) {
    Start();
    FillForm();
    ::SetFocus(Item(kApply));
    HoldAnswers();
    ExpectBoxContaining("操作类别:基金定时定额申请\r\n", Ok());
    Key(kApply, VK_RETURN);
    ASSERT_EQ(Requests(2130).size(), 1u);
    EXPECT_FALSE(IsEnabled(kApply));
    ::SetFocus(Item(kAmount));
    Key(kAmount, VK_RETURN);
    EXPECT_EQ(Requests(2130).size(), 1u);
    ExpectBox("定额定投申请请求已提交,合同号是：HT0001", Ok());
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kApply));
    EXPECT_EQ(TextOf(kCode), "");
}

// In "定投期数" the end date follows the keyboard: Tab out of the periods counts it, the arrows in
// the debit day count it again for the new day; in "日期区间" the arrows leave the date alone.
TEST_F(PlanApplication, TabOutOfThePeriodsAndArrowsInTheDayCountTheEndDate) {
    Start();
    PickRow(1, kList);
    Select(kExpiry, 1);
    Select(kDay, 4); // the 5th: today (the 5th of January) is not after it
    Type(kPeriods, "3");
    // Counted for no periods when the day was chosen; typing the periods counts nothing yet.
    EXPECT_EQ(EndDate(), "20251231");
    Key(kPeriods, VK_TAB);
    EXPECT_NE(FocusId(), kPeriods);
    EXPECT_EQ(EndDate(), "20260331");
    ::SetFocus(Item(kDay));
    Key(kDay, VK_UP); // the 4th: the first debit falls in February
    EXPECT_EQ(TextOf(kDay), "4");
    EXPECT_EQ(EndDate(), "20260430");
    Key(kDay, VK_DOWN);
    EXPECT_EQ(EndDate(), "20260331");
    Select(kExpiry, 0);
    Key(kDay, VK_UP);
    EXPECT_EQ(TextOf(kDay), "4");
    EXPECT_EQ(EndDate(), "20260331");
}

} // namespace

namespace {

TEST_F(PlanApplication, Variant27HasNoCompanyFilter) {
    Variant(27);
    Start();
    EXPECT_TRUE(Requests(2124).empty());
    EXPECT_TRUE(ComboItems(Item(kCompany)).empty());
    EXPECT_EQ(List(kList)->ShownRows().size(), 3u);
}

} // namespace
