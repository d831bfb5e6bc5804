// The list query screen's answers: stored answers at opening, refusals,
// empty answers, the export button, and what a re-used screen asks again.
#include "query_fixture.h"

#include "host/messages.h"

#include <gtest/gtest.h>

#include <string>

namespace querytest {
namespace {

using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Text;

// These tests run on the fixture's configuration as it stands, so SetUp can load it for them. A
// test that needs other configuration keys would have to set them before Load.
class ListQueryAnswers : public QueryScreenTest {
protected:
    void SetUp() override {
        QueryScreenTest::SetUp();
        Load();
    }
    // Whether the host was asked for the named answer and had it.
    int CacheHits(const std::string& name) {
        int hits = 0;
        for (const hostsim::CacheCall& c : Records().cache) {
            // The bool is added as 0 or 1. Only reads that found something count, so neither a put
            // nor a miss raises the result.
            hits += !c.put && c.hit && c.name == name;
        }
        return hits;
    }
};

TEST_F(ListQueryAnswers, StoredAccountsAreShownAtOpeningAndRefreshAsksAgain) {
    // Once serves the first opening only. The second opening must get its three rows from the
    // host's store, not from the server.
    Server().Once(2126, hostsim::RowsReply(FundRows(3)));
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    ASSERT_EQ(CountOf(2126), 1u);
    // The screen is closed first because opening an entry that is still open would re-use its
    // screen and its list. Only a new screen has to look in the store.
    Close(Active());
    Pump();

    // A new screen shows what the host keeps under "JJZHCX", in blue, with its count.
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    EXPECT_EQ(CountOf(2126), 1u) << "nothing is sent for a stored answer";
    EXPECT_EQ(CacheHits("JJZHCX"), 1);
    hostsim::ListControl* list = List(kListId);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->ShownRows().size(), 3u);
    EXPECT_EQ(list->Color(), kBlue);
    EXPECT_EQ(TextOf(kCount), "共3条");
    EXPECT_EQ(Records().BusyOn(), 1) << "only the first screen waited";

    // Refresh asks the server again, the new answer replaces the list and the stored one.
    Server().On(2126, hostsim::RowsReply(FundRows(5)));
    Click(kRefresh);
    ASSERT_EQ(CountOf(2126), 2u);
    // The refresh sends field 234 as "0" beside the usual 132 and 113.
    EXPECT_TRUE(SameFields(LastRequest(2126), {Text(132, "-1"), Text(113, "-1"), Text(234, "0")}));
    EXPECT_EQ(list->ShownRows().size(), 5u);
    EXPECT_EQ(TextOf(kCount), "共5条");
    // Opening once more shows that the refresh replaced the stored answer too: five rows appear
    // while the 2126 count stays at 2.
    Close(Active());
    Pump();
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    EXPECT_EQ(CountOf(2126), 2u);
    EXPECT_EQ(List(kListId)->ShownRows().size(), 5u);
}

TEST_F(ListQueryAnswers, AnotherAccountHasNoStoredAnswers) {
    Server().On(2124, hostsim::RowsReply(FundRows(2)));
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    Close(Active());
    Pump();
    // The switch is made while the screen is closed, so the second 2124 comes from the new
    // opening. Stored answers belong to one client, and the new one has none for this screen.
    Host().SwitchClient("87654321");
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    EXPECT_EQ(CountOf(2124), 2u);
    EXPECT_EQ(LastRequest(2124).userId, "87654321");
}

TEST_F(ListQueryAnswers, ARefusalShowsNoBoxKeepsNothingAndTheNextActivationAsksAgain) {
    // A refusal is not the same as an accepted answer without rows. It leaves the export button on
    // and stores nothing, while an empty answer turns the export off.
    Server().On(2116, hostsim::ErrorReply(1, -5, "系统忙"));
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_TRUE(IsEnabled(kExport)) << "the controls are on again after every answer";
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(List(kListId)->ShownRows().empty());

    Server().On(2116, hostsim::RowsReply(FundRows(2)));
    // The entry is picked while its screen is still open. The list holds no accepted answer at
    // that point, so the code list, which is otherwise kept, is queried again.
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    ASSERT_EQ(CountOf(2116), 2u);
    EXPECT_EQ(List(kListId)->ShownRows().size(), 2u);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"JJDMCX"}));
    // Shown now: the code list is kept when the entry is picked again.
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    EXPECT_EQ(CountOf(2116), 2u);
}

TEST_F(ListQueryAnswers, AnEmptyAnswerTurnsTheExportOffAndRowsTurnItOn) {
    // The empty reply is given once, so the On below decides what the refresh gets. The export
    // button follows the number of rows in the latest accepted answer, here 0 and then 1.
    Server().Once(2150, hostsim::RowsReply({}));
    ASSERT_NE(Open("fund.CX_DRCJCX"), nullptr);
    EXPECT_FALSE(IsEnabled(kExport));
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_EQ(TextOf(kCount), "共0条");

    Server().On(2150, hostsim::RowsReply(FundRows(1)));
    Click(kRefresh);
    EXPECT_TRUE(IsEnabled(kExport));
    EXPECT_EQ(TextOf(kCount), "共1条");
}

TEST_F(ListQueryAnswers, NoAnswerJobShowsItsMessage) {
    Server().On(2124, hostsim::RowsReply(FundRows(1)));
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    // The test posts the answer message itself, after the real answer has filled the list. The
    // screen has to report it and leave its one row alone.
    ExpectBox("未能获得可用的工作句柄", Ok());
    ::PostMessageA(Window(), WM_JOB_ANSWER, 77, 2124);
    Pump();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "信息提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_EQ(List(kListId)->ShownRows().size(), 1u) << "the list keeps what it showed";
}

TEST_F(ListQueryAnswers, NoQueryGoesOutTwiceWhileTheAnswerIsDue) {
    Server().On(2116, hostsim::RowsReply(FundRows(4)));
    // With the answer held, the screen stays in its waiting state through the second pick and the
    // account change. Each of these could otherwise send a query of its own.
    HoldAnswers();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    ASSERT_EQ(CountOf(2116), 1u);
    // Picked again, an account change: the answer is still on its way, nothing more is sent.
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    Host().SendAccountChanged();
    Pump();
    EXPECT_EQ(CountOf(2116), 1u);
    // The disabled button closes the third way to a second query, a click on refresh.
    EXPECT_FALSE(IsEnabled(kRefresh));
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(List(kListId)->ShownRows().size(), 4u);
    EXPECT_EQ(TextOf(kCount), "共4条");
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(ListQueryAnswers, AnAnswerForAClosedScreenIsDropped) {
    Server().On(2136, hostsim::RowsReply(FundRows(1)));
    HoldAnswers();
    ASSERT_NE(Open("fund.CX_DRWTCX"), nullptr);
    // The screen is closed while its answer is still held, so the release finds no receiver. The
    // host records one dropped answer and nothing is stored, and the wait the screen began must be
    // over as well.
    Close(Active());
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(Records().droppedAnswers.size(), 1u);
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(ListQueryAnswers, AnAccountChangeRefreshesOnlyTheActiveScreen) {
    Server().On(2126, hostsim::RowsReply(FundRows(3)));
    Server().On(2108, hostsim::RowsReply(FundRows(2)));
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    // The screen opened last is the active one. Both have sent one query so far, so only the count
    // of 2108 may rise on the account change.
    ASSERT_NE(Open("fund.CX_WTCX"), nullptr);
    ASSERT_EQ(CountOf(2126), 1u);
    ASSERT_EQ(CountOf(2108), 1u);

    Host().SendAccountChanged();
    Pump();
    EXPECT_EQ(CountOf(2126), 1u) << "the accounts screen is not the active one";
    ASSERT_EQ(CountOf(2108), 2u);
    // No date was picked, so the repeated query covers the screen's own default range, 28 December
    // to 4 January, eight days with both ends included.
    EXPECT_TRUE(SameFields(LastRequest(2108),
                           {Text(126, "20251228"), Text(127, "20260104"), Text(362, "PC.fund.CX_WTCX")}));
}

TEST_F(ListQueryAnswers, AHostRefreshEmptiesTheListAndTheNextActivationAsksAgain) {
    Server().On(2126, hostsim::RowsReply(FundRows(3)));
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    Host().SendFeatureRefresh();
    Pump();
    // The pointer is used again after the entry is picked, because the re-used screen keeps the
    // same list control.
    hostsim::ListControl* list = List(kListId);
    EXPECT_EQ(list->Job(), nullptr);
    EXPECT_TRUE(list->ShownRows().empty());
    EXPECT_EQ(CountOf(2126), 1u) << "nothing is asked until the screen is activated";

    // The accepted answer from the opening does not stand in for a query here: once the host's
    // refresh has emptied the list, picking the entry goes to the server.
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    EXPECT_EQ(CountOf(2126), 2u) << "even a list that is kept on activation is asked again";
    EXPECT_EQ(list->ShownRows().size(), 3u);
}

// What a re-used screen asks when its entry is picked again with its list shown.
struct ReuseCase {
    const char* id;
    int func;
    bool asksAgain;
};

// GoogleTest finds this overload through the namespace of ReuseCase and prints the id in a failure
// instead of the raw bytes of the struct.
void PrintTo(const ReuseCase& c, std::ostream* os) {
    *os << c.id;
}

class ListQueryReuse : public ListQueryAnswers, public ::testing::WithParamInterface<ReuseCase> {};

TEST_P(ListQueryReuse, ThePickedScreenAsksAgainOrKeepsItsList) {
    const ReuseCase& c = GetParam();
    Server().On(c.func, hostsim::RowsReply(FundRows(2)));
    ASSERT_NE(Open(c.id), nullptr);
    // The first opening sends exactly one query for every entry. The second pick then gives 2 if
    // the screen asks again and 1 if it keeps its list, with two rows shown either way.
    ASSERT_EQ(CountOf(c.func), 1u);
    ASSERT_NE(Open(c.id), nullptr);
    EXPECT_EQ(CountOf(c.func), c.asksAgain ? 2u : 1u);
    EXPECT_EQ(List(kListId)->ShownRows().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ListQueryReuse,
    ::testing::Values(ReuseCase{"fund.CX_DRWTCX", 2136, true}, ReuseCase{"fund.CX_WTCX", 2108, true},
                      ReuseCase{"fund.CX_LSWTCX", 2128, false}, ReuseCase{"fund.CX_LSCJCX", 2152, false},
                      ReuseCase{"fund.CX_JJGSCX", 2124, false}, ReuseCase{"fund.CX_JJZHCX", 2126, false},
                      ReuseCase{"financ.LCDMCX", 2208, false}, ReuseCase{"financ.LCZHCX", 2210, true},
                      ReuseCase{"financ.LCLSWT", 2202, true}, ReuseCase{"fund.CX_JJJGDCX", 2184, false},
                      ReuseCase{"CX_TLHSYL", 2240, false}, ReuseCase{"CX_DZHTLS", 158, true}),
    [](const ::testing::TestParamInfo<ReuseCase>& info) {
        // GoogleTest does not accept a dot in a parameter name, and underscores are discouraged,
        // so both become x: "fund.CX_WTCX" gives "fundxCXxWTCX".
        std::string name;
        for (const char* p = info.param.id; *p; ++p) {
            name += (*p == '.' || *p == '_') ? 'x' : *p;
        }
        return name;
    });

TEST_F(ListQueryAnswers, WithoutTheHostsControlsTheScreenStillQueriesAndCounts) {
    // The refusal must be set before Open, when the screen asks the host for its controls. The
    // count label is then filled from the answer itself, since there is no list to report its
    // rows.
    Settings().refuseControls = true;
    Server().On(2124, hostsim::RowsReply(FundRows(2)));
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    EXPECT_EQ(CountOf(2124), 1u);
    EXPECT_EQ(List(kListId), nullptr);
    // The plain buttons of the template stand in for the host's.
    EXPECT_TRUE(IsEnabled(kRefresh));
    EXPECT_TRUE(IsEnabled(kExport));
    EXPECT_EQ(TextOf(kCount), "共2条");
    // The click is accepted, but without a host list nothing is exported.
    Click(kExport);
    EXPECT_TRUE(Records().exports.empty());
}

TEST_F(ListQueryAnswers, TheAccountsScreenAsksAgainWhenTheHostNoLongerKeepsThem) {
    Server().On(2126, hostsim::RowsReply(FundRows(2)));
    // The screen stays open through the switch. With the same client a second pick would keep this
    // list, as the CX_JJZHCX entry of the re-use table shows, so the second query is due to the
    // switch.
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    ASSERT_EQ(CountOf(2126), 1u);
    // Another account: the host keeps no accounts for it.
    Host().SwitchClient("87654321");
    ASSERT_NE(Open("fund.CX_JJZHCX"), nullptr);
    EXPECT_EQ(CountOf(2126), 2u);
}

} // namespace
} // namespace querytest
