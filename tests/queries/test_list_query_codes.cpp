// The list query screen's fund-code lists: the filters by risk level and fund company, the
// hand-over of a chosen fund to the purchase screen, the wealth holding's code link, and the
// detail list beside the code list.
#include "query_fixture.h"

#include "host/messages.h"
#include "win/clock.h"

#include <gtest/gtest.h>

#include <string>

namespace querytest {
namespace {

using orvtest::SameFields;
using orvtest::Text;

constexpr int kFilterLabel = 7288;
constexpr int kFilterMode = 7285;
constexpr int kFilterValue = 7286;
constexpr int kFilterApply = 7287;
constexpr int kDetailListId = 101;

// Five funds of three companies; their risk levels 181 are 2, 4, 3, 3, 5.
std::vector<hostsim::Row> CodeRows() {
    // The place of a row in this list is its row number in the tests: 0 for 880001 up to 4 for
    // A00001. Rows 2 and 3 share risk level 3 but belong to different companies.
    auto row = [](const char* code, const char* company, const char* risk) {
        return hostsim::Row{{402, code}, {403, std::string("基金") + code}, {426, company}, {181, risk}};
    };
    return {row("880001", "000088", "2"), row("880002", "000088", "4"), row("990001", "000099", "3"),
            row("190008", "000019", "3"), row("A00001", "ABC", "5")};
}

std::vector<hostsim::Row> CompanyRows() {
    // Three codes are numbers with leading zeros and one is letters, which covers both ways a
    // company code becomes a filter text.
    return {hostsim::Row{{426, "000088"}, {401, "远帆基金"}},
            hostsim::Row{{426, "000099"}, {401, "青岚基金"}},
            hostsim::Row{{426, "000019"}, {401, "松石基金"}}, hostsim::Row{{426, "ABC"}, {401, "字母基金"}}};
}

class CodeLists : public QueryScreenTest {
protected:
    // Load is left to each test, since the filter switch, the exclusions and the firm variant have
    // to be set before it.
    void SetUp() override {
        QueryScreenTest::SetUp();
        Server().On(2116, hostsim::RowsReply(CodeRows()));
        Server().On(2166, hostsim::RowsReply(CodeRows()));
        Server().On(2124, hostsim::RowsReply(CompanyRows()));
    }
    void Filters(bool on) { Key("WTCONTROL", "JJDMCXGL", on ? "1" : "0"); }
    // The texts come in the order of the combo box, so a position in the result is the index to
    // pass to Select.
    std::vector<std::string> ValueItems() {
        std::vector<std::string> items;
        const int n = static_cast<int>(::SendMessageA(Item(kFilterValue), CB_GETCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char text[256] = {};
            ::SendMessageA(Item(kFilterValue), CB_GETLBTEXT, i, reinterpret_cast<LPARAM>(text));
            items.push_back(text);
        }
        return items;
    }
    // The query button, also while it is disabled.
    void PressQuery() {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kFilterApply, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(kFilterApply)));
        // Sending the command straight to the window works in the disabled state as well, when a
        // real click would give no command.
        Pump();
    }
    // The shown rows' fund codes.
    std::vector<std::string> ShownCodes() {
        std::vector<std::string> codes;
        hostsim::ListControl* list = List(kListId);
        // A row number here is the row's place in the whole answer, not in the filtered view. The
        // method needs the list control to exist, so it is of no use when the host refuses its
        // controls.
        for (int r : list->ShownRows()) {
            codes.push_back(list->Field(r, 402));
        }
        return codes;
    }
};

TEST_F(CodeLists, OpeningShowsTheFiltersAndKeepsTheCompanyListForThem) {
    Filters(true);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    // Opening with the filters on sends a second query, 2124, beside the one for the codes, so
    // that the companies are at hand before mode 2 is chosen.
    ASSERT_EQ(CountOf(2124), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2124), {Text(132, "-1"), Text(113, "-1")}));
    for (int id : {kFilterLabel, kFilterMode, kFilterValue, kFilterApply}) {
        EXPECT_TRUE(IsShown(id)) << id;
    }
    EXPECT_TRUE(IsEnabled(kFilterMode));
    // No filter mode is active at opening, so there is no value to choose and nothing to apply
    // yet.
    EXPECT_FALSE(IsEnabled(kFilterValue));
    EXPECT_FALSE(IsEnabled(kFilterApply));
    // The company answer is stored, and the list still shows the codes.
    EXPECT_EQ(ShownCodes().size(), 5u);
    EXPECT_EQ(TextOf(kCount), "共5条");
    EXPECT_FALSE(Host().IsBusy());
    Close(Active());
    Pump();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    EXPECT_EQ(CountOf(2124), 1u) << "the stored company list is used";
}

TEST_F(CodeLists, WithoutTheSwitchNoFilterIsShown) {
    Filters(false);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    EXPECT_FALSE(IsShown(kFilterMode));
    // Without the filters the company list has no use, so it is not asked for either.
    EXPECT_EQ(CountOf(2124), 0u);
}

TEST_F(CodeLists, RiskAndCompanyFiltersShowTheirRowsAndNeverCombine) {
    Filters(true);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);

    // Mode 1: the six risk levels.
    Select(kFilterMode, 1);
    EXPECT_EQ(ValueItems(), (std::vector<std::string>{"无风险等级", "低风险等级", "较低风险等级",
                                                      "中等风险等级", "较高风险等级", "高风险等级"}));
    EXPECT_TRUE(IsEnabled(kFilterApply));
    // The position in the risk list is the level itself, so item 3 filters field 181 on "3". That
    // leaves rows 2 and 3.
    Select(kFilterValue, 3);
    Click(kFilterApply);
    EXPECT_EQ(List(kListId)->Filters().at(181), "3");
    EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"990001", "190008"}));

    // Mode 2: the companies less the excluded 000088; "88" would be its filter text.
    Select(kFilterMode, 2);
    EXPECT_EQ(ValueItems(), (std::vector<std::string>{"000099 青岚基金", "000019 松石基金", "ABC 字母基金"}));
    // With 000088 left out, item 1 is 000019. Its filter text loses the leading zeros and becomes
    // "19", yet it still matches the row whose field 426 reads 000019.
    Select(kFilterValue, 1);
    Click(kFilterApply);
    EXPECT_EQ(List(kListId)->Filters().at(426), "19");
    EXPECT_EQ(List(kListId)->Filters().count(181), 0u) << "the risk filter went";
    EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"190008"}));
    // A company code that is no number filters as it is written.
    Select(kFilterValue, 2);
    Click(kFilterApply);
    EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"A00001"}));

    // Mode 0: no filter value, and the list shows every row again.
    Select(kFilterMode, 0);
    EXPECT_TRUE(ValueItems().empty());
    EXPECT_FALSE(IsEnabled(kFilterValue));
    // Pressing the button in mode 0 is what clears the filter. PressQuery is used so that the step
    // does not depend on the button being enabled.
    PressQuery();
    EXPECT_TRUE(List(kListId)->Filters().empty());
    EXPECT_EQ(ShownCodes().size(), 5u);
    EXPECT_EQ(CountOf(2116), 1u) << "the stored answer is filtered, nothing is asked";
}

TEST_F(CodeLists, TheExcludedCompanyIsMatchedAsANumberWhenFilteredOn) {
    // This setting takes the place of the default exclusion, so 000088 is offered again and comes
    // first.
    Key("CLIENTCFG", "EXCEPTLCGSDM", "000019");
    Filters(true);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    Select(kFilterMode, 2);
    ASSERT_EQ(ValueItems().front(), "000088 远帆基金");
    Select(kFilterValue, 0);
    Click(kFilterApply);
    // The code 000088 is reduced to the number 88 for the filter, and both of its funds are found
    // although their rows keep the zeros.
    EXPECT_EQ(List(kListId)->Filters().at(426), "88");
    EXPECT_EQ(ShownCodes(), (std::vector<std::string>{"880001", "880002"}));
}

TEST_F(CodeLists, OnlyTheFirstTwentyExclusionsCount) {
    // 20 codes that match no company, then 000019 (the 21st) and 000099 (the 22nd).
    std::string codes;
    // The loop gives 19 codes, 900010 to 900028, so 000088 takes the 20th place and is still
    // excluded. The two codes behind it are past the limit, and both companies stay in the list.
    for (int i = 0; i < 19; ++i) {
        codes += "9000" + std::to_string(10 + i) + ",";
    }
    codes += "000088,000019,000099";
    Key("CLIENTCFG", "EXCEPTLCGSDM", codes);
    Filters(true);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    Select(kFilterMode, 2);
    EXPECT_EQ(ValueItems(), (std::vector<std::string>{"000099 青岚基金", "000019 松石基金", "ABC 字母基金"}));
}

TEST_F(CodeLists, AnEmptyCompanyListGivesNoItemsAndTheButtonDoesNothing) {
    // The answer is accepted but has no rows, so mode 2 finds a company list and has nothing to
    // offer. With no company chosen, the button must set no filter and leave all five rows shown.
    Server().On(2124, hostsim::RowsReply({}));
    Filters(true);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    Select(kFilterMode, 2);
    EXPECT_TRUE(ValueItems().empty());
    PressQuery();
    EXPECT_TRUE(List(kListId)->Filters().empty());
    EXPECT_EQ(ShownCodes().size(), 5u);
}

TEST_F(CodeLists, ModeTwoWithoutAStoredCompanyListAsksForItOnce) {
    // The opening's company request is refused: nothing is stored.
    Server().On(2124, hostsim::ErrorReply(1, -1, "忙"));
    Filters(true);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    ASSERT_EQ(CountOf(2124), 1u);
    EXPECT_EQ(ShownCodes().size(), 5u) << "the refused company list does not reach the list";
    Server().On(2124, hostsim::RowsReply(CompanyRows()));
    // Choosing the mode finds no stored company list and sends 2124 again. The answer is stored
    // when it arrives but does not fill the combo box.
    Select(kFilterMode, 2);
    EXPECT_EQ(CountOf(2124), 2u);
    EXPECT_TRUE(ValueItems().empty()) << "the items come with the next choice of the mode";
    // Going through mode 0 makes mode 2 a new choice. It now finds the stored list, so three items
    // appear and no third request is sent.
    Select(kFilterMode, 0);
    Select(kFilterMode, 2);
    EXPECT_EQ(ValueItems().size(), 3u);
    EXPECT_EQ(CountOf(2124), 2u);
}

TEST_F(CodeLists, TheRiskMatchedListAsksForItselfWhenNothingIsStored) {
    Server().On(2166, hostsim::ErrorReply(1, -1, "忙"));
    Filters(true);
    Load();
    ASSERT_NE(Open("fund.CX_FXPPJJDMCX"), nullptr);
    ASSERT_EQ(CountOf(2166), 1u);
    Server().On(2166, hostsim::RowsReply(CodeRows()));
    // The opening was refused, so there is no stored answer to filter. The first click therefore
    // sends the query again instead of setting a filter.
    Select(kFilterMode, 1);
    Click(kFilterApply);
    ASSERT_EQ(CountOf(2166), 2u);
    EXPECT_TRUE(SameFields(LastRequest(2166), {Text(132, "-1"), Text(113, "-1"), Text(234, "0")}));
    EXPECT_TRUE(List(kListId)->Filters().empty()) << "the new answer is shown unfiltered";
    Click(kFilterApply);
    // No value was selected in this test, so the filter shows that mode 1 starts on its first
    // item, level 0.
    EXPECT_EQ(List(kListId)->Filters().at(181), "0");
    EXPECT_EQ(CountOf(2166), 2u);
}

// ---- The hand-over --------------------------------------------------------------------------------

TEST_F(CodeLists, AChosenRowUnderAFilterGoesToThePurchaseScreen) {
    Filters(true);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    Select(kFilterMode, 1);
    Select(kFilterValue, 3);
    Click(kFilterApply);
    // Row 3 is the second row shown; rows keep their places in the answer.
    PickRow(3, kListId);
    // The hand-over has two parts: the fund code is put in the shared parameters under field 402,
    // and then the purchase screen is opened.
    EXPECT_EQ(Params().Current().name, "JJDM");
    EXPECT_EQ(Params().Current().tag, "123");
    ASSERT_EQ(Params().Current().values.size(), 1u);
    EXPECT_EQ(Params().Current().values.front(), (std::pair<int, std::string>{402, "190008"}));
    ASSERT_FALSE(Records().opened.empty());
    EXPECT_EQ(Records().opened.back().id, "fund.WT_JJSG");
    EXPECT_EQ(Records().opened.back().flag, 1);
}

TEST_F(CodeLists, QueryOnlyModeHandsNothingOver) {
    // The mode is written before Load, as in the cancel tests. A chosen row must then leave the
    // parameters untouched as well as the purchase screen unopened.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kConfig).SetValue("Common/CXMode", "CXMode", "1"));
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    PickRow(0, kListId);
    // The emptiness is tested first because back() may not be called on an empty list.
    EXPECT_TRUE(Records().opened.empty() || Records().opened.back().id != "fund.WT_JJSG");
    EXPECT_TRUE(Params().History().empty());
}

TEST_F(CodeLists, WealthHoldingsLinkTheirCodeInVariant16) {
    Variant(16);
    Server().On(2200, hostsim::RowsReply({hostsim::Row{{391, "L88101"}}, hostsim::Row{{391, "L99201"}}}));
    Load();
    ASSERT_NE(Open("financ.LCFECX"), nullptr);
    // Row 1 is chosen rather than row 0 so that the linked code shows the row was really looked
    // up.
    PickRow(1, kListId);
    ASSERT_EQ(Records().linkedCodes.size(), 1u);
    EXPECT_EQ(Records().linkedCodes[0].reserved, 0);
    EXPECT_EQ(Records().linkedCodes[0].kind, 35);
    EXPECT_EQ(Records().linkedCodes[0].code, "L99201");
}

// ---- The detail list of firm variant 61 ---------------------------------------------------------

TEST_F(CodeLists, ALinkSplitsTheListsAndAsksForTheRowsDetails) {
    Variant(61);
    Server().On(2178, hostsim::RowsReply({hostsim::Row{{402, "190008"}, {400, "C3"}}}));
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    EXPECT_TRUE(IsShown(6292));
    // The length of the busy log is noted before the link, and an equal length afterwards means
    // the detail request neither began nor ended a wait.
    const int64_t before = Host().Records().busy.size();
    const DWORD ticks = ::GetTickCount();
    Link(3, kListId);
    EXPECT_GE(::GetTickCount() - ticks, 10u) << "the pause passes on the virtual clock";
    ASSERT_EQ(CountOf(2178), 1u);
    // Both fields come from row 3 of the code list, the fund code and the company it belongs to.
    EXPECT_TRUE(SameFields(LastRequest(2178), {Text(402, "190008"), Text(426, "000019")}));
    EXPECT_EQ(static_cast<int64_t>(Host().Records().busy.size()), before)
        << "the detail request sets no wait";
    // Two thirds for the code list.
    RECT client{};
    ::GetClientRect(Window(), &client);
    // The variable holds two thirds of the width, in whole pixels. At a width of 900 it is 600, so
    // the code list runs from 3 to 598 and the detail list from 602 to 900.
    const int third = 2 * client.right / 3;
    RECT rcList{}, rcDetail{};
    ::GetWindowRect(Item(kListId), &rcList);
    ::GetWindowRect(Item(kDetailListId), &rcDetail);
    ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rcList), 2);
    ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&rcDetail), 2);
    // The rectangles were mapped from the screen to the window, so these are offsets inside it and
    // do not depend on where the window stands.
    EXPECT_EQ(rcList.left, 3);
    EXPECT_EQ(rcList.top, 30);
    EXPECT_EQ(rcList.right, third - 2);
    EXPECT_EQ(rcDetail.left, third + 2);
    EXPECT_EQ(rcDetail.right, client.right);
    ASSERT_NE(List(kDetailListId), nullptr);
    EXPECT_EQ(List(kDetailListId)->RowCount(), 1);
    // The count stays with the code list from now on.
    const std::string count = std::string(TextOf(kCount));
    ::SendMessageA(Window(), WM_LIST_ROW_COUNT, 1, 0);
    // A row count of 1 would otherwise turn the label from five rows to one.
    EXPECT_EQ(std::string(TextOf(kCount)), count);

    // A row of the detail list returns to one list; no hand-over.
    PickRow(0, kDetailListId);
    ::GetWindowRect(Item(kDetailListId), &rcDetail);
    // A width of zero is how the detail list is put away. The rectangle is in screen coordinates
    // here, which makes no difference to a width.
    EXPECT_EQ(rcDetail.right - rcDetail.left, 0);
    EXPECT_TRUE(Params().History().empty());
}

TEST_F(CodeLists, ALinkWithoutARowOrFromTheDetailListAsksNothing) {
    // Variant 61 is set so that links work on this screen. The three texts name no row, and the
    // last message names row 0 but comes from the detail list.
    Variant(61);
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    for (const char* text : {"-1", "", "x,1"}) {
        ::SendMessageA(Window(), WM_LIST_CELL_LINK, kListId, reinterpret_cast<LPARAM>(text));
    }
    ::SendMessageA(Window(), WM_LIST_CELL_LINK, kDetailListId, reinterpret_cast<LPARAM>("0,"));
    // The queue is emptied before the count is read, so a request sent late would still be seen.
    Pump();
    EXPECT_EQ(CountOf(2178), 0u);
    RECT rcDetail{};
    ::GetWindowRect(Item(kDetailListId), &rcDetail);
    EXPECT_EQ(rcDetail.right - rcDetail.left, 0);
}

TEST_F(CodeLists, ADetailAnswerAfterTheReturnToOneListDoesNotSplitAgain) {
    Variant(61);
    Server().On(2178, hostsim::RowsReply({hostsim::Row{{402, "190008"}}}));
    Load();
    ASSERT_NE(Open("fund.CX_JJDMCX"), nullptr);
    HoldAnswers();
    // The link sends the request, and with its answer held the row choice on the detail list comes
    // in between. The answer then reaches a screen that has gone back to one list.
    Link(3, kListId);
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kDetailListId, reinterpret_cast<LPARAM>("0,"));
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    RECT rcDetail{};
    ::GetWindowRect(Item(kDetailListId), &rcDetail);
    EXPECT_EQ(rcDetail.right - rcDetail.left, 0);
    // One request did go out, so the closed detail list is due to the late answer being kept from
    // splitting the view, not to there being no request.
    EXPECT_EQ(CountOf(2178), 1u);
}

} // namespace
} // namespace querytest
