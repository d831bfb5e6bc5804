// The lists of the subscription and purchase screen: the code list handed to the host list with
// the mode's status filter, the code-query bar (risk levels, companies but the configured ones),
// the company list and the customer's risk status at start-up, the account change of the active
// screen only, the refresh; and the tips the screen shows from the terminal's directory or the
// client profile.
#include "purchase_fixture.h"

#include "fixture/gbk_text.h"

#include <gtest/gtest.h>

#include <string>

namespace purchasetest {
namespace {

using orvtest::SameFields;
using orvtest::Text;

class PurchaseLists : public PurchaseScreenTest {
protected:
    void PutCompanies() {
        PutNamed("JJGSCX", 2124,
                 {hostsim::Row{{426, "000088"}, {401, "远帆基金"}},
                  hostsim::Row{{426, "000099"}, {401, "青岚基金"}},
                  hostsim::Row{{426, "A0019"}, {401, "松石基金"}}});
    }
    void PutCodes() {
        PutFundCodes({FundRow("880001", "稳健债券", "000088", "0"), FundRow("990001", "指数", "000099", "0"),
                      FundRow("190001", "纯债", "A0019", "0"), FundRow("190002", "定开", "A0019", "1")});
    }
    std::string ItemText(int id, int index) {
        char buffer[256] = "";
        ::SendMessageA(Item(id), CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    int ItemCount(int id) { return static_cast<int>(::SendMessageA(Item(id), CB_GETCOUNT, 0, 0)); }
};

struct FilterCase {
    const char* id;
    int variant;
    int field;
    const char* text;
};

TEST_F(PurchaseLists, CachedCodeListGoesToTheListWithTheModesStatusFilter) {
    // clang-format off
    const FilterCase cases[] = {
        {"fund.WT_JJRG", 0,  425, "1"}, {"fund.WT_YYRG", 0, 425, "1"},
        {"fund.WT_JJSG", 0,  425, "0"}, {"fund.WT_YYSG", 0, 425, "0"},
        {"financ.CYLC",  0,  395, "0"}, {"financ.LCRG",  0, 395, "1"},
        {"financ.CYLC",  16, 425, "0"},
    };
    // clang-format on
    PutCodes();
    PutNamed("LCDMCX", 2208, {hostsim::Row{{391, "L1"}, {395, "0"}}, hostsim::Row{{391, "L2"}, {395, "1"}}});
    PutNamed("JJZHCX", 2126, {});
    PutNamed("LCZHCX", 2210, {});
    for (const FilterCase& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.variant));
        Variant(c.variant);
        IFeature* screen = OpenScreen(c.id);
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(List(kList), nullptr);
        EXPECT_FALSE(List(kList)->ColumnsOnly());
        EXPECT_EQ(List(kList)->Filters().at(c.field), c.text);
        // Nothing is asked: both lists are in the host.
        EXPECT_EQ(CountOf(2116) + CountOf(2208) + CountOf(2126) + CountOf(2210), 0u);
        Close(screen);
        Pump();
    }
}

TEST_F(PurchaseLists, QueryBarFiltersByRiskLevel) {
    Key("WTCONTROL", "JJDMCXGL", "1");
    PutCodes();
    PutCompanies();
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    EXPECT_EQ(TextOf(kFilterKind), "不过滤");
    EXPECT_FALSE(IsEnabled(kFilterValue));
    Select(kFilterKind, 1);
    ASSERT_EQ(ItemCount(kFilterValue), 6);
    EXPECT_EQ(ItemText(kFilterValue, 0), "无风险等级");
    EXPECT_EQ(ItemText(kFilterValue, 5), "高风险等级");
    Select(kFilterValue, 3);
    Click(kFilterApply);
    EXPECT_EQ(List(kList)->Filters().at(181), "3");
    EXPECT_EQ(CountOf(2116), 0u);

    // No filter clears them all.
    Select(kFilterKind, 0);
    EXPECT_EQ(ItemCount(kFilterValue), 0);
    Click(kFilterApply);
    EXPECT_TRUE(List(kList)->Filters().empty());
}

TEST_F(PurchaseLists, CompanyFilterSendsTheCodeAsText) {
    Key("WTCONTROL", "JJDMCXGL", "1");
    Key("CLIENTCFG", "EXCEPTLCGSDM", "000099");
    PutCodes();
    PutCompanies();
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Select(kFilterKind, 2);
    // The configured company is left out; "000088" is listed by its code.
    ASSERT_EQ(ItemCount(kFilterValue), 2);
    EXPECT_EQ(ItemText(kFilterValue, 0), "000088 远帆基金");
    EXPECT_EQ(ItemText(kFilterValue, 1), "A0019 松石基金");
    Click(kFilterApply);
    EXPECT_EQ(List(kList)->Filters().at(426), "000088");
    // A company code of letters filters on itself, not on 0.
    Select(kFilterValue, 1);
    Click(kFilterApply);
    EXPECT_EQ(List(kList)->Filters().at(426), "A0019");
    EXPECT_TRUE(List(kList)->IsShown(2));
    EXPECT_FALSE(List(kList)->IsShown(0));
}

TEST_F(PurchaseLists, DefaultExclusionLeavesOut000088AndAnEmptyOneNothing) {
    for (const char* exclusion : {static_cast<const char*>(nullptr), static_cast<const char*>("")}) {
        SCOPED_TRACE(exclusion ? "empty" : "default");
        Key("WTCONTROL", "JJDMCXGL", "1");
        if (exclusion)
            Key("CLIENTCFG", "EXCEPTLCGSDM", exclusion);
        PutCodes();
        PutCompanies();
        IFeature* screen = OpenScreen("fund.WT_JJSG");
        ASSERT_NE(screen, nullptr);
        Select(kFilterKind, 2);
        EXPECT_EQ(ItemCount(kFilterValue), exclusion ? 3 : 2);
        EXPECT_EQ(ItemText(kFilterValue, 0), exclusion ? "000088 远帆基金" : "000099 青岚基金");
        Close(screen);
        Pump();
    }
}

TEST_F(PurchaseLists, MissingCompanyListIsAskedAndFillsOnTheNextChoice) {
    Key("WTCONTROL", "JJDMCXGL", "1");
    PutCodes();
    PutNamed("JJZHCX", 2126, {});
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    // The start-up asks for the company list once.
    ASSERT_EQ(CountOf(2124), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2124), {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_EQ(LastRequest(2124).tag, 2124);
    Select(kFilterKind, 2);
    EXPECT_EQ(CountOf(2124), 2u);
    EXPECT_EQ(ItemCount(kFilterValue), 0);
    PutCompanies();
    Select(kFilterKind, 0);
    Select(kFilterKind, 2);
    EXPECT_EQ(ItemCount(kFilterValue), 2);
    EXPECT_EQ(CountOf(2124), 2u);
}

TEST_F(PurchaseLists, QueryWithoutCodeListAsksForIt) {
    Key("WTCONTROL", "JJDMCXGL", "1");
    PutCompanies();
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    EXPECT_EQ(CountOf(2116), 1u); // the start-up's, tag = the mode
    EXPECT_EQ(LastRequest(2116).tag, 1);
    Select(kFilterKind, 1);
    Click(kFilterApply);
    ASSERT_EQ(CountOf(2116), 2u);
    EXPECT_EQ(LastRequest(2116).tag, 2116);
}

TEST_F(PurchaseLists, Variant71LoadsCompaniesInSubscription) {
    Variant(71);
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    EXPECT_EQ(CountOf(2124), 1u);
    EXPECT_FALSE(IsShown(kFilterKind));
}

// ---- Account change and refresh ----------------------------------------------------------------

TEST_F(PurchaseLists, AccountChangeReloadsTheActiveScreenOnly) {
    IFeature* purchase = OpenScreen("fund.WT_JJSG");
    ASSERT_NE(purchase, nullptr);
    const size_t codes = CountOf(2116);
    const size_t accounts = CountOf(2126);
    ::SendMessageA(purchase->GetHwnd(), WM_ACCOUNT_CHANGED, 0, 0);
    Pump();
    EXPECT_EQ(CountOf(2116), codes + 1);
    EXPECT_EQ(CountOf(2126), accounts + 1);
    ASSERT_EQ(CountOf(140), 1u);
    EXPECT_TRUE(SameFields(LastRequest(140), {Text(132, "-1"), Text(113, "-1")}));
    EXPECT_EQ(LastRequest(140).tag, 140);

    // Another screen in front: the purchase screen does nothing.
    ASSERT_NE(Open("fund.WT_JJRG"), nullptr);
    const size_t before = AllRequests().size();
    EXPECT_EQ(::SendMessageA(purchase->GetHwnd(), WM_ACCOUNT_CHANGED, 0, 0), 0);
    Pump();
    EXPECT_EQ(AllRequests().size(), before);
}

TEST_F(PurchaseLists, RefreshEmptiesTheListAndTheNextActivationAsksAgain) {
    PutCodes();
    PutNamed("JJZHCX", 2126, {});
    IFeature* purchase = OpenScreen("fund.WT_JJSG");
    ASSERT_NE(purchase, nullptr);
    EXPECT_EQ(CountOf(2116), 0u);
    ::SendMessageA(purchase->GetHwnd(), WM_FEATURE_REFRESH, 0, 0);
    Pump();
    EXPECT_EQ(List(kList)->Job(), nullptr);
    EXPECT_EQ(CountOf(2116), 0u);
    // The investor opens the entry again: the screen is re-used and asks for the code list.
    ASSERT_EQ(Open("fund.WT_JJSG"), purchase);
    ASSERT_EQ(CountOf(2116), 1u);
    EXPECT_EQ(LastRequest(2116).tag, 1);
}

// ---- The customer's risk status (firm variants 32 and 61) -----------------------------------

TEST_F(PurchaseLists, Variant32ShowsTheCustomersRiskLevel) {
    Variant(32);
    PutNamed("JJFXJB", 140, {hostsim::Row{{181, "3"}, {182, "稳健型"}}});
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    EXPECT_EQ(CountOf(140), 0u);
    ASSERT_TRUE(IsShown(kRiskLevel));
    EXPECT_EQ(
        LabelText(kRiskLevel),
        "\r\n   您的风险承受能力评级为:3，稳健型。\r\n   请注意核对自己的风险承受能力和产品的风险匹配情况！");
    EXPECT_TRUE(IsShown(kNotice));
    EXPECT_EQ(HostCtl(kNotice)->TextColor(), 255u);
    // The list is restricted to the subscription products.
    ASSERT_FALSE(ListCommands(TLM_SETOPTION).empty());
    EXPECT_EQ(List(kList)->Filters().at(395), "1");
}

TEST_F(PurchaseLists, Variant61AsksTheRiskStatusWhenTheHostHasNone) {
    Variant(61);
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    ASSERT_EQ(CountOf(140), 1u);
    EXPECT_EQ(LastRequest(140).tag, 140);
    EXPECT_FALSE(IsShown(kRiskLevel));
}

// ---- Tips --------------------------------------------------------------------------------------

TEST_F(PurchaseLists, TipsFileShowsInPurchaseAndSubscriptionOnly) {
    HomeFile("jjwttip.txt", "基金有风险，投资需谨慎");
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    EXPECT_TRUE(IsShown(kTips));
    EXPECT_EQ(LabelText(kTips), "基金有风险，投资需谨慎");
    EXPECT_EQ(HostCtl(kTips)->TextColor(), 255u);
    IFeature* reserve = Open("fund.WT_YYSG");
    ASSERT_NE(reserve, nullptr);
    EXPECT_FALSE(IsShown(kTips));
}

TEST_F(PurchaseLists, OversizedTipsFileIsNotShown) {
    // Beyond what a document of the terminal's directory may hold: the screen shows no tips, as
    // for a missing file, and goes on.
    std::string tips;
    while (tips.size() < 6u * 1024 * 1024)
        tips += "基金有风险，投资需谨慎。";
    HomeFile("jjwttip.txt", tips);
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    EXPECT_FALSE(IsShown(kTips));
    EXPECT_TRUE(IsShown(kCode));
}

TEST_F(PurchaseLists, ProfileTextReplacesTheTipsAndIsCutOnACharacter) {
    Key("WTCONTROL", "JJWTHFX", "1");
    HomeFile("jjwttip.txt", "文件提示");
    // 128 ASCII bytes and then Chinese characters: byte 255 would be the first half of one.
    std::string text(128, 'a');
    for (int k = 0; k < 100; ++k)
        text += "风险";
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("UID", "F250", text.c_str()));
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    EXPECT_TRUE(IsShown(kTips));
    const std::string shown = LabelText(kTips);
    EXPECT_EQ(shown.size(), 254u);
    EXPECT_EQ(shown, text.substr(0, 254));
    // The fund-risk row sits under the net value; the cash row moved down.
    EXPECT_TRUE(IsShown(kRisk));
    EXPECT_GT(ItemRect(6031).top, ItemRect(kRisk).top);
}

TEST_F(PurchaseLists, ProfileTextMissingLeavesTheLabelEmpty) {
    Key("WTCONTROL", "JJWTHFX", "1");
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    EXPECT_TRUE(IsShown(kTips));
    EXPECT_EQ(LabelText(kTips), "");
}

TEST_F(PurchaseLists, Variant77PutsTheAccountRowInPlaceOfTheCode) {
    Variant(77);
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    const RECT account = ItemRect(kAccount);
    const RECT code = ItemRect(kCode);
    EXPECT_FALSE(IsEnabled(kAccount));
    EXPECT_EQ(code.top, account.bottom + 2);
    EXPECT_EQ(ItemRect(kCodeChoice).top, code.top);
    EXPECT_EQ(ItemRect(kSpin).top, ItemRect(kAmount).top);
    EXPECT_EQ(ItemRect(kSpin).bottom, ItemRect(kAmount).bottom);
}

} // namespace
} // namespace purchasetest

namespace purchasetest {
namespace {

TEST_F(PurchaseScreenTest, QueryBarSitsTopRightAndTheHintGivesWay) {
    Key("WTCONTROL", "JJDMCXGL", "1");
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    RECT screen{};
    ::GetWindowRect(Window(), &screen);
    const RECT apply = ItemRect(kFilterApply);
    EXPECT_EQ(apply.right, screen.right - 4);
    EXPECT_EQ(apply.bottom, screen.top + 30);
    EXPECT_EQ(ItemRect(kFilterValue).right, apply.left - 2);
    EXPECT_EQ(ItemRect(kFilterLabel).bottom, screen.top + 27);
    EXPECT_TRUE(IsShown(kHint));
    // A narrow view: the bar reaches over the hint, which hides.
    Host().ResizeView(420, 400);
    Pump();
    EXPECT_FALSE(IsShown(kHint));
    Host().ResizeView(1200, 600);
    Pump();
    EXPECT_TRUE(IsShown(kHint));
}

} // namespace
} // namespace purchasetest
