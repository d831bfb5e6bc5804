// The holdings query screen: opening with the columns only, the holdings query on activation,
// refresh and account change, its answer in the list, the count and "JJFECX", the cash query
// after it, the buttons the configuration offers, and the host's refresh.
#include "holdings_fixture.h"

#include "hostsim/sim_host.h"

namespace holdingstest {
namespace {

using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Text;

TEST_F(HoldingsTest, OpeningShowsTheColumnsThenActivationQueriesAndTheAnswerFillsTheList) {
    // Activation sends 2106 at once, so the answer has to be held before the screen opens.
    // Otherwise the waiting state checked below would already be over.
    HoldAnswers();
    OpenHoldings();
    hostsim::ListControl* list = HoldingsList();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->ColumnsOnly()) << "an unsent 2106 job before the answer";
    // The mask leaves other option bits free to be anything. These four must all be set, so the
    // masked value is 30.
    EXPECT_EQ(list->Options() & (2 | 4 | 8 | 16), 2 | 4 | 8 | 16);
    EXPECT_EQ(TextOf(kCount), "共0条");
    // This is asserted rather than expected because LastRequest below needs a request to read.
    ASSERT_EQ(CountOf(2106), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2106), {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_EQ(LastRequest(2106).tag, 2106);
    EXPECT_TRUE(Host().IsBusy());
    EXPECT_FALSE(IsEnabled(kRefresh));
    EXPECT_EQ(CountOf(104), 0u) << "the cash query waits for the holdings";

    ReleaseAnswers();
    EXPECT_EQ(list->ShownRows().size(), 3u);
    EXPECT_EQ(TextOf(kCount), "共3条");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"JJFECX"}));
    ASSERT_EQ(CountOf(104), 1u);
    EXPECT_TRUE(SameFields(LastRequest(104), {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_EQ(LastRequest(104).tag, 104);
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_TRUE(IsEnabled(kExport));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HoldingsTest, RefreshQueriesAgainAndTheNewAnswerReplacesListAndStore) {
    OpenHoldings();
    // The opening has already used the fixture's three-row reply, so this one-row reply can reach
    // only the refresh. Count and list must then fall from 3 to 1.
    Server().On(2106, hostsim::RowsReply({Holding("770001", "1.00", "000077", "A770", "1")}));
    Click(kRefresh);
    EXPECT_EQ(CountOf(2106), 2u);
    EXPECT_EQ(CountOf(104), 2u);
    EXPECT_EQ(HoldingsList()->ShownRows().size(), 1u);
    EXPECT_EQ(TextOf(kCount), "共1条");
    // StoredNames holds one entry per accepted answer, so storing twice under one name gives the
    // name twice. A refused answer adds none.
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"JJFECX", "JJFECX"}));
    Click(kExport);
    EXPECT_EQ(HoldingsList()->Exports(), 1);
}

TEST_F(HoldingsTest, ARefusedHoldingsAnswerGoesToTheListWithoutABoxAndKeepsCountAndStore) {
    OpenHoldings();
    // The refused job still goes to the list, which therefore has a job but no rows. The label and
    // the store change only with an accepted answer, so they stay at three rows and one entry.
    Server().On(2106, hostsim::ErrorReply(1, -3, "系统忙"));
    Click(kRefresh);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(TextOf(kCount), "共3条") << "the count label keeps the last accepted answer's rows";
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"JJFECX"}));
    EXPECT_NE(HoldingsList()->Job(), nullptr) << "the list shows the refusal itself";
    EXPECT_TRUE(HoldingsList()->ShownRows().empty());
    EXPECT_EQ(CountOf(104), 2u) << "the balances are asked again all the same";
    EXPECT_TRUE(IsEnabled(kRefresh));
}

TEST_F(HoldingsTest, AnAccountChangeEmptiesTheListAndQueriesOnlyWhileTheScreenIsShown) {
    // The 2106 count follows the steps: 1 at opening, 2 after the change while active, still 2
    // while another screen is active, 3 when shown again.
    IFeature* holdings = OpenHoldings();
    Host().SendAccountChanged();
    Pump();
    EXPECT_EQ(CountOf(2106), 2u) << "the active screen asks again";

    ASSERT_NE(Open("fund.DEFAULT"), nullptr);
    Host().SendAccountChanged();
    Pump();
    EXPECT_EQ(CountOf(2106), 2u) << "nothing while another screen is shown";
    // The hidden screen sends nothing but still drops its job, so rows of the former account are
    // not left behind in it.
    EXPECT_EQ(HoldingsList()->Job(), nullptr);

    // Activating the screen and then opening its entry adds one query in total, from 2 to 3, not
    // one for each step.
    Host().Activate(holdings);
    ASSERT_NE(Open("fund.CX_JJFECX"), nullptr);
    EXPECT_EQ(CountOf(2106), 3u) << "showing it again queries again";
    EXPECT_EQ(HoldingsList()->ShownRows().size(), 3u);
}

TEST_F(HoldingsTest, TheHostsRefreshEmptiesTheListAndSendsNothing) {
    OpenHoldings();
    Host().SendFeatureRefresh();
    Pump();
    // A refusal leaves a job in the list and the old count in the label. The host's refresh
    // removes the job and sets the count to 0.
    EXPECT_EQ(HoldingsList()->Job(), nullptr);
    EXPECT_EQ(CountOf(2106), 1u);
    EXPECT_EQ(TextOf(kCount), "共0条") << "the list reports its empty state";
}

TEST_F(HoldingsTest, NoAnswerJobShowsTheFramesMessageAndEndsTheWait) {
    OpenHoldings();
    // The expectation is registered before the message is posted, because the box opens while Pump
    // handles it.
    ExpectBox("未能获得可用的工作句柄", Ok());
    ::PostMessageA(Window(), WM_JOB_ANSWER, 77, 2106);
    Pump();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "信息提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kRefresh));
}

// The information button needs an address and a host without a web view. The cost button follows
// its switch alone, whatever the other two settings are.
struct ButtonCase {
    const char* name;
    const char* url;
    BOOL hasWebView;
    const char* costSwitch;
    bool infoShown;
    bool costShown;
};

class HoldingsButtons : public HoldingsTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(HoldingsButtons, TheInformationAndCostButtonsFollowTheConfiguration) {
    const ButtonCase& c = GetParam();
    // All three settings are in place before the screen opens. The refresh later in the test must
    // not change what they decided.
    Key("RelativeInfo", "URLJJ", c.url);
    Key("WTFUNC", "JJXGCBJ", c.costSwitch);
    Settings().hasWebView = c.hasWebView;
    OpenHoldings();
    EXPECT_EQ(IsShown(kInfo), c.infoShown);
    if (c.infoShown) {
        EXPECT_TRUE(IsEnabled(kInfo));
    }
    EXPECT_EQ(IsShown(kCost), c.costShown);
    // The cost edit stays hidden in all four cases, including those where the cost button is
    // shown.
    EXPECT_FALSE(IsShown(kCostEdit));
    // The screen's own enabling never shows a hidden button.
    Click(kRefresh);
    EXPECT_EQ(IsShown(kInfo), c.infoShown);
    EXPECT_EQ(IsShown(kCost), c.costShown);
}

// The HostPageView case has an address, so its hidden information button is due to the web view
// alone. The case name becomes part of the test name, so it must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Configurations, HoldingsButtons,
    ::testing::Values(ButtonCase{"AddressAndCost", "https://x.example/f?c=xxxxxx", FALSE, "1", true, true},
                      ButtonCase{"NoAddress", "", FALSE, "1", false, true},
                      ButtonCase{"HostPageView", "https://x.example/f?c=xxxxxx", TRUE, "0", false, false},
                      ButtonCase{"NoCostChange", "https://x.example/f", FALSE, "0", true, false}),
    [](const ::testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace holdingstest
