// The holdings screen's cost-price change: the editor over the list's cell, what may be typed,
// what leaving it does (unchanged, too long, the question), the request with the account at the
// holding's company, its answers, and cell links and answers that must change nothing.
#include "holdings_fixture.h"

#include "hostsim/sim_host.h"

namespace holdingstest {
namespace {

using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Text;

class HoldingsCost : public HoldingsTest {
protected:
    void SetUp() override {
        HoldingsTest::SetUp();
        Key("WTFUNC", "JJXGCBJ", "1");
        Server().On(1128, hostsim::RowsReply({hostsim::Row{{146, "C1"}}}));
    }
    // The host keeps the fund accounts: the one at company 000088 is not the holdings row's.
    void StoreAccounts() {
        Server().On(2126, hostsim::RowsReply({hostsim::Row{{426, "000099"}, {417, "F099"}},
                                              hostsim::Row{{426, "000088"}, {417, ""}},
                                              hostsim::Row{{426, "000088"}, {417, "F088"}}}));
        ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    }
    // Types a new price over the editor's selection and leaves it with Enter.
    void TypeAndEnter(const std::string& text) {
        Type(kCostEdit, text);
        HostFixture::Key(kCostEdit, VK_RETURN);
    }
    HWND Focus() { return ::GetFocus(); }
};

TEST_F(HoldingsCost, AKindOneCellLinkLaysTheEditorOverTheCellWithTheCostPriceSelected) {
    OpenHoldings();
    EditCell(1);
    ASSERT_TRUE(IsShown(kCostEdit));
    EXPECT_TRUE(IsEnabled(kCostEdit));
    EXPECT_EQ(TextOf(kCostEdit), "1.0000");
    EXPECT_EQ(Focus(), Item(kCostEdit));
    DWORD start = 0;
    DWORD end = 0;
    ::SendMessageA(Item(kCostEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                   reinterpret_cast<LPARAM>(&end));
    EXPECT_EQ(start, 0u);
    EXPECT_EQ(end, 6u);
    // The list's cell (20 pixels high under the header, the row's whole width) in client coordinates.
    RECT list{};
    ::GetWindowRect(Item(kListId), &list);
    RECT edit{};
    ::GetWindowRect(Item(kCostEdit), &edit);
    EXPECT_EQ(edit.left, list.left);
    EXPECT_EQ(edit.top, list.top + 40);
    EXPECT_EQ(edit.bottom, list.top + 60);
    EXPECT_EQ(edit.right - edit.left, list.right - list.left);
}

TEST_F(HoldingsCost, TheButtonEditsTheSelectedRowOrAsksForOne) {
    OpenHoldings();
    ExpectBox("请选择要修改成本价的行,\r\n或者单击要修改成本价的单元格!", Ok());
    Click(kCost);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_FALSE(IsShown(kCostEdit));

    ASSERT_TRUE(HoldingsList()->Select(2));
    Click(kCost);
    EXPECT_TRUE(IsShown(kCostEdit));
    EXPECT_EQ(TextOf(kCostEdit), "1.4520");
}

TEST_F(HoldingsCost, OnlyDigitsAndOnePointReachTheValue) {
    OpenHoldings();
    EditCell(0);
    Type(kCostEdit, "1a2.3.4-5");
    EXPECT_EQ(TextOf(kCostEdit), "12.345");
}

struct LeaveCase {
    const char* name;
    const char* typed;
    const char* box; // "" : none
    bool question;
};

class HoldingsCostLeave : public HoldingsCost, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(HoldingsCostLeave, LeavingTheEditor) {
    const LeaveCase& c = GetParam();
    OpenHoldings();
    EditCell(0); // the cost price is "12.50"
    if (*c.box) {
        ExpectBoxContaining(c.box, c.question ? Cancel() : Ok());
    }
    TypeAndEnter(c.typed);
    EXPECT_EQ(Boxes().size(), *c.box ? 1u : 0u);
    if (c.question) {
        EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
    } else if (*c.box) {
        EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONQUESTION));
        EXPECT_EQ(Boxes()[0].caption, "提示");
    }
    EXPECT_FALSE(IsShown(kCostEdit)) << "the editor closes";
    EXPECT_EQ(CountOf(1128), 0u);
    EXPECT_EQ(Focus(), Item(kListId));
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_FALSE(Host().IsBusy());
}

INSTANTIATE_TEST_SUITE_P(
    Values, HoldingsCostLeave,
    ::testing::Values(LeaveCase{"SameNumberOtherZeros", "12.5", "", false},
                      LeaveCase{"SameNumberMoreZeros", "012.5000", "", false},
                      LeaveCase{"Empty", "", "", false}, LeaveCase{"PointOnly", ".", "", false},
                      LeaveCase{"NineCharacters", "123456.78",
                                "确定要把 基金880001 880001 的成本价从 12.5000 修改为 123456.7800 吗?", true},
                      LeaveCase{"TenCharacters", "1234567.89", "请不要输入超过9个字符!", false}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST_F(HoldingsCost, OkSendsTheChangeWithTheAccountAtTheCompanyThenQueriesAgainWithoutWaiting) {
    StoreAccounts();
    OpenHoldings();
    EditCell(0);
    HoldAnswers();
    ExpectBox("确定要把 基金880001 880001 的成本价从 12.5000 修改为 12.0050 吗?", Ok());
    TypeAndEnter("12.005");
    ASSERT_EQ(CountOf(1128), 1u);
    EXPECT_TRUE(SameFields(LastRequest(1128), {Text(140, "880001"), Text(125, "15"), Text(123, "F088"),
                                               Text(173, "000088"), Text(202, "12.005")}));
    EXPECT_EQ(LastRequest(1128).tag, 1128);
    EXPECT_FALSE(IsShown(kCostEdit));
    EXPECT_TRUE(Host().IsBusy());
    EXPECT_FALSE(IsEnabled(kRefresh)) << "the buttons wait for the answer";
    EXPECT_FALSE(IsEnabled(kCost));

    const size_t busyBefore = Records().busy.size();
    ExpectBox("修改成本价请求已提交!", Ok());
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].caption, "提示");
    EXPECT_EQ(Boxes()[1].flags, 0u);
    ASSERT_EQ(CountOf(2106), 2u);
    EXPECT_TRUE(SameFields(LastRequest(2106), {}));
    EXPECT_EQ(LastRequest(2106).tag, 2106);
    // The wait ended with the answer; the new holdings query did not begin another one (the cash
    // query after its answer does, and ends it).
    ASSERT_GT(Records().busy.size(), busyBefore);
    EXPECT_FALSE(Records().busy[busyBefore]);
    EXPECT_TRUE(IsEnabled(kRefresh));

    // The same answer once more: no box, no query.
    SendStray(1128, 1128);
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(CountOf(2106), 2u);
}

TEST_F(HoldingsCost, WithoutStoredAccountsTheHoldingsAccountIsSent) {
    OpenHoldings();
    EditCell(2);
    ExpectAnyBox(Ok());
    ExpectAnyBox(Ok());
    TypeAndEnter("2");
    EXPECT_TRUE(SameFields(LastRequest(1128), {Text(140, "990001"), Text(125, "15"), Text(123, "A990"),
                                               Text(173, "000099"), Text(202, "2")}));
}

TEST_F(HoldingsCost, ARefusedChangeShowsTheServersTextAndQueriesNothing) {
    Server().On(1128, hostsim::ErrorReply(1, -9, "成本价不合法"));
    OpenHoldings();
    EditCell(0);
    ExpectAnyBox(Ok());
    ExpectBox("修改成本价失败!成本价不合法", Ok());
    TypeAndEnter("13");
    EXPECT_EQ(CountOf(2106), 1u);
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(HoldingsCost, AHoldingsAnswerWhileTheQuestionIsOpenLeavesTheButtonsOffAndSendsOneChange) {
    OpenHoldings();
    EditCell(0);
    bool refreshOnWhileOpen = true;
    hostsim::BoxExpectation question;
    question.text = "确定要把";
    question.contains = true;
    question.answer = Ok();
    question.whileOpen = [&] {
        SendStray(2106, 2106);
        refreshOnWhileOpen = IsEnabled(kRefresh);
        // Another cell asked for while the question is open changes the holding asked about in nothing.
        SendCellLink("20,40,0,100", "1,2");
        // Leaving the editor again (the box took the focus) sends nothing.
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kCostEdit, EN_KILLFOCUS),
                       reinterpret_cast<LPARAM>(Item(kCostEdit)));
    };
    Expect(question);
    ExpectAnyBox(Ok());
    TypeAndEnter("13");
    EXPECT_FALSE(refreshOnWhileOpen);
    ASSERT_EQ(CountOf(1128), 1u);
    EXPECT_EQ(LastRequest(1128).Get(140), "880001");
    EXPECT_EQ(Boxes().size(), 2u);
    EXPECT_TRUE(IsEnabled(kRefresh));
}

TEST_F(HoldingsCost, ClosingTheScreenWithTheEditorOpenAsksNothing) {
    OpenHoldings();
    EditCell(0);
    Type(kCostEdit, "13");
    Close(Active());
    Pump();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(CountOf(1128), 0u);
}

TEST_F(HoldingsCost, CellLinksThatAreNoEditRequestChangeNothing) {
    OpenHoldings();
    const struct {
        const char* rect;
        const char* what;
    } links[] = {
        {"20,40,0", "1,0"},          // three numbers
        {"20,40,a,100", "1,0"},      // not a number
        {"20,40,0,100", "1,-1"},     // a negative row
        {"20,40,0,100", "1,x"},      // no row number
        {"20,40,0,100", "100000,0"}, // a kind of six characters
        {"20,40,0,100", "2,0"},      // another kind
        {"20,40,0,100", "1,3"},      // past the end
        {"20,40,0,100,5", "1,0"},    // five numbers
    };
    for (const auto& link : links) {
        SendCellLink(link.rect, link.what);
        EXPECT_FALSE(IsShown(kCostEdit)) << link.rect << " / " << link.what;
    }
    // A link cell reports with the list's ID and the row's values.
    ASSERT_TRUE(HoldingsList()->Link(0));
    Pump();
    EXPECT_FALSE(IsShown(kCostEdit));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HoldingsCost, WithoutTheSwitchCellLinksAreIgnored) {
    Key("WTFUNC", "JJXGCBJ", "0");
    OpenHoldings();
    EditCell(0);
    EXPECT_FALSE(IsShown(kCostEdit));
    EXPECT_FALSE(IsShown(kCost));
}

TEST_F(HoldingsCost, AnEmptiedListGivesTheBrokenJobMessage) {
    OpenHoldings();
    ASSERT_TRUE(HoldingsList()->Select(0));
    Host().SendFeatureRefresh();
    Pump();
    ExpectBox("JobHandler已损坏", Ok());
    SendCellLink("20,40,0,100", "1,0");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "信息提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(IsShown(kCostEdit));
}

} // namespace
} // namespace holdingstest
