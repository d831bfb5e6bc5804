// The holdings screen's row actions: a double-clicked holding opens the redemption screen with
// its fund and field 410, "相关资讯" opens the fund's page at the configured address, and what
// stops either (the cost editor, the query-only mode, no row, bad row reports and fund codes).
#include "holdings_fixture.h"

#include "hostsim/feature_params.h"
#include "hostsim/sim_host.h"

namespace holdingstest {
namespace {

using orvtest::Ok;

// Turns on both row actions for the tests below: an address makes the information button
// available, and JJXGCBJ allows the cost editor. A test that needs other values overwrites them
// before it opens the screen.
class HoldingsRows : public HoldingsTest {
protected:
    void SetUp() override {
        HoldingsTest::SetUp();
        Key("RelativeInfo", "URLJJ", "https://demo.example.com/fund/info?code=xxxxxx");
        Key("WTFUNC", "JJXGCBJ", "1");
    }
    // The features the module asked the host to open.
    std::vector<std::string> OpenedIds() {
        // Joins ID and flag, as in "fund.WT_JJSH/1", so that one comparison covers which features
        // were opened, how often and in what order.
        std::vector<std::string> ids;
        for (const hostsim::OpenedFeature& f : Records().opened) {
            ids.push_back(f.id + "/" + std::to_string(f.flag));
        }
        return ids;
    }
    // "相关资讯" with row r chosen in the list (-1: none).
    void RelatedInfoOn(int row) {
        // -1 does not clear a selection, it only makes none. A failed ASSERT leaves just this
        // helper; the calling test goes on.
        if (row >= 0) {
            ASSERT_TRUE(HoldingsList()->Select(row));
        }
        Click(kInfo);
    }
};

TEST_F(HoldingsRows, ADoubleClickHandsTheRowsFundAndField410ToTheRedemptionScreen) {
    OpenHoldings();
    PickRow(1, kListId);
    EXPECT_EQ(OpenedIds(), (std::vector<std::string>{"fund.WT_JJSH/1"}));
    // The parameters are taken from the newest set, which the double click stored for the
    // redemption screen.
    const hostsim::ParamSet& set = Params().History().back();
    EXPECT_EQ(set.name, "JJFE");
    EXPECT_EQ(set.tag, "123");
    // Guards the two index accesses that follow.
    ASSERT_EQ(set.values.size(), 2u);
    EXPECT_EQ(set.values[0], (std::pair<int, std::string>{402, "880003"}));
    EXPECT_EQ(set.values[1], (std::pair<int, std::string>{410, "800.00"}));
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HoldingsRows, TheRowComesFromTheShownListNotFromTheStoredHoldings) {
    OpenHoldings();
    // Another screen stores other holdings under the same name.
    Server().On(2106, hostsim::RowsReply({Holding("110001", "5.00", "000011", "A11", "1")}));
    ASSERT_NE(Open("fund.WT_JJSH"), nullptr);
    // Two entries of the same name prove that the second store really took place; without it the
    // test would pass for nothing.
    ASSERT_EQ(StoredNames(), (std::vector<std::string>{"JJFECX", "JJFECX"}));
    IFeature* holdings = Host().ScreenOf("fund.CX_JJFECX");
    ASSERT_NE(holdings, nullptr);
    Host().Activate(holdings);
    Records().opened.clear();
    ASSERT_TRUE(HoldingsList()->Activate(2));
    Pump();
    // Row 2 exists only in the shown list. The holdings stored last have the single row 110001, so
    // reading the row from them could not give 990001.
    const hostsim::ParamSet& set = Params().History().back();
    ASSERT_EQ(set.values.size(), 2u);
    EXPECT_EQ(set.values[0].second, "990001");
    EXPECT_EQ(set.values[1].second, "1000.00");
}

TEST_F(HoldingsRows, NothingOpensWhileTheCostEditorIsOpenOrInQueryOnlyMode) {
    OpenHoldings();
    // The editor has to be open when the report arrives; this depends on the JJXGCBJ switch from
    // SetUp().
    EditCell(0);
    ASSERT_TRUE(IsShown(kCostEdit));
    ExpectBox("有修改成本价功能，不能双击卖出!", Ok());
    SendRowReport(kListId, "1,");
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_TRUE(OpenedIds().empty());
}

TEST_F(HoldingsRows, QueryOnlyModeOpensNothingAndShowsNothing) {
    // Set before the screen opens. Neither action may explain itself with a box here, in contrast
    // to the open cost editor above.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kConfig).SetValue("Common/CXMode", "CXMode", "1"));
    OpenHoldings();
    PickRow(1, kListId);
    RelatedInfoOn(0);
    EXPECT_TRUE(OpenedIds().empty());
    EXPECT_TRUE(Records().urls.empty());
    EXPECT_TRUE(Boxes().empty());
}

struct ReportCase {
    const char* name;
    // A usable report is a row number followed by a comma, such as "1,".
    const char* text;
    bool infoBox; // 10139
};

class HoldingsBadReports : public HoldingsRows, public ::testing::WithParamInterface<ReportCase> {};

// The comma decides between two outcomes. Without one the report counts as "no row chosen" and
// asks for a row; with one, a row that is negative, past the end or no number is dropped silently.
TEST_P(HoldingsBadReports, AReportWithoutAUsableRowOpensNothing) {
    OpenHoldings();
    if (GetParam().infoBox) {
        ExpectBox("请选择要查询相关资讯的基金!", Ok());
    }
    SendRowReport(kListId, GetParam().text);
    EXPECT_EQ(Boxes().size(), GetParam().infoBox ? 1u : 0u);
    EXPECT_TRUE(OpenedIds().empty());
    EXPECT_TRUE(Records().urls.empty());
}

// The list has rows 0 to 2, so "3," is the first one past the end. 99999999999 does not fit into a
// 32-bit int and must not end up as a valid row.
INSTANTIATE_TEST_SUITE_P(Reports, HoldingsBadReports,
                         ::testing::Values(ReportCase{"NoComma", "1", true}, ReportCase{"NoRow", "-1", true},
                                           ReportCase{"Empty", "", true},
                                           ReportCase{"NegativeRow", "-1,", false},
                                           ReportCase{"PastTheEnd", "3,", false},
                                           ReportCase{"FarPastTheEnd", "99999999999,", false},
                                           ReportCase{"NotANumber", "abc,", false}),
                         [](const ::testing::TestParamInfo<ReportCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HoldingsRows, WithoutTheInformationButtonAReportWithoutARowIsSilent) {
    // An empty address takes the information button away, and with it the box that "-1" causes in
    // the cases above.
    Key("RelativeInfo", "URLJJ", "");
    OpenHoldings();
    SendRowReport(kListId, "-1");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HoldingsRows, RelatedInformationWithoutARowAsksForOneAndTheNextReportOpensThePage) {
    OpenHoldings();
    ExpectBox("请选择要查询相关资讯的基金!", Ok());
    RelatedInfoOn(-1);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONINFORMATION));
    // The request stays set: the next row the list reports opens its page, once.
    PickRow(0, kListId);
    // The pending request diverts the report: the page opens instead of the redemption screen. The
    // second pick of the same row then opens the redemption screen, which shows that the request
    // was used up.
    EXPECT_EQ(Records().urls, (std::vector<std::string>{"https://demo.example.com/fund/info?code=880001"}));
    EXPECT_TRUE(OpenedIds().empty());
    PickRow(0, kListId);
    EXPECT_EQ(OpenedIds(), (std::vector<std::string>{"fund.WT_JJSH/1"}));
}

TEST_F(HoldingsRows, ActivationClearsAPendingInformationRequest) {
    OpenHoldings();
    ExpectBox("请选择要查询相关资讯的基金!", Ok());
    RelatedInfoOn(-1);
    // Opening the screen again activates it, and that drops the request left by the click without
    // a row. The next pick is therefore an ordinary double click.
    ASSERT_NE(Open("fund.CX_JJFECX"), nullptr);
    PickRow(0, kListId);
    EXPECT_TRUE(Records().urls.empty());
    EXPECT_EQ(OpenedIds(), (std::vector<std::string>{"fund.WT_JJSH/1"}));
}

struct AddressCase {
    const char* name;
    const char* url;
    const char* code;
    // The whole address expected after the replacement, or "" when nothing may be opened.
    const char* opened; // "" : nothing
};

class HoldingsAddresses : public HoldingsRows, public ::testing::WithParamInterface<AddressCase> {};

// The code is checked only if the address has the placeholder: "88&x=1" is refused where it would
// be inserted, but does no harm to an address without one. A refusal opens nothing and shows no
// box.
TEST_P(HoldingsAddresses, TheFundCodeGoesIntoTheAddressOnlyWhenItIsLettersAndDigits) {
    const AddressCase& c = GetParam();
    Key("RelativeInfo", "URLJJ", c.url);
    // The one holding carries the code under test and must be in place before the screen queries.
    Server().On(2106, hostsim::RowsReply({Holding(c.code, "1.00", "000088", "A800", "1")}));
    OpenHoldings();
    RelatedInfoOn(0);
    if (*c.opened) {
        EXPECT_EQ(Records().urls, (std::vector<std::string>{c.opened}));
    } else {
        EXPECT_TRUE(Records().urls.empty());
    }
    EXPECT_TRUE(OpenedIds().empty());
    EXPECT_TRUE(Boxes().empty());
}

// TwoCodes checks that both placeholders are replaced, with a code shorter than the six characters
// it replaces. The last two cases have a good code and fail on the scheme alone.
INSTANTIATE_TEST_SUITE_P(
    Addresses, HoldingsAddresses,
    ::testing::Values(
        AddressCase{"OneCode", "https://x.example/f?c=xxxxxx", "880001", "https://x.example/f?c=880001"},
        AddressCase{"TwoCodes", "http://x.example/xxxxxx/i?c=xxxxxx", "A1b2",
                    "http://x.example/A1b2/i?c=A1b2"},
        AddressCase{"NoPlaceholder", "https://x.example/fund", "88&x=1", "https://x.example/fund"},
        AddressCase{"Ampersand", "https://x.example/f?c=xxxxxx", "88&x=1", ""},
        AddressCase{"Hash", "https://x.example/f?c=xxxxxx", "88#top", ""},
        AddressCase{"Blank", "https://x.example/f?c=xxxxxx", "88 01", ""},
        AddressCase{"Chinese", "https://x.example/f?c=xxxxxx", "基金", ""},
        AddressCase{"Empty", "https://x.example/f?c=xxxxxx", "", ""},
        AddressCase{"SeventeenCharacters", "https://x.example/f?c=xxxxxx", "12345678901234567", ""},
        AddressCase{"NotAWebAddress", "file:///etc/xxxxxx", "880001", ""},
        AddressCase{"OtherScheme", "javascript:alert('xxxxxx')", "880001", ""}),
    [](const ::testing::TestParamInfo<AddressCase>& info) { return std::string(info.param.name); });

TEST_F(HoldingsRows, AnAddressOfTheLongestConfiguredLengthIsOpenedWhole) {
    std::string url = "https://x.example/f?c=xxxxxx&p=";
    // The start has 31 characters, so 224 are added to reach 255.
    url += std::string(255 - url.size(), 'a');
    Key("RelativeInfo", "URLJJ", url);
    OpenHoldings();
    RelatedInfoOn(0);
    ASSERT_EQ(Records().urls.size(), 1u);
    // The sizes can be equal only because the code 880001 is as long as the placeholder. A cut at
    // the end would show here, and the first 28 characters below show that the code was inserted.
    EXPECT_EQ(Records().urls[0].size(), url.size());
    EXPECT_EQ(Records().urls[0].substr(0, 28), "https://x.example/f?c=880001");
}

} // namespace
} // namespace holdingstest
