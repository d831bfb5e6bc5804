// The code input of the subscription and purchase screen: the sixth character looks the code up in
// the code list the host keeps, a code offered by several companies gets a drop-down whose items
// name their rows, a listed code asks for the fund's information, a code the list does not hold is
// refused when the configuration says so; list rows and a fund passed by another screen end the
// same way.
#include "purchase_fixture.h"

#include "hostsim/feature_params.h"

#include <gtest/gtest.h>

#include <cctype>

namespace purchasetest {
namespace {

using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Text;

class PurchaseCodeInput : public PurchaseScreenTest {
protected:
    // Three companies offer 990005 for subscription; 880001 is open for purchase only.
    void PutThreeCompanies() {
        PutFundCodes({
            FundRow("880001", "稳健债券", "000088", "0"),
            FundRow("990005", "新能源A", "000099", "1", "1", "1"),
            FundRow("990005", "新能源A", "000019", "1"),
            FundRow("990005", "新能源A", "000033", "1"),
            FundRow("990005", "新能源A", "000044", "0"),
        });
    }
};

TEST_F(PurchaseCodeInput, SixthCharacterAsksTheFundInformation) {
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0")});
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Type(kCode, "88000");
    EXPECT_EQ(CountOf(2110), 0u);
    EXPECT_TRUE(Records().linkedCodes.empty());
    Type(kCode, "880001");
    ASSERT_EQ(CountOf(2110), 1u);
    const hostsim::Request info = LastRequest(2110);
    EXPECT_TRUE(SameFields(info, {Text(402, "880001"), Text(130, "1")}));
    EXPECT_EQ(info.tag, 2110);
    ASSERT_FALSE(Records().linkedCodes.empty());
    EXPECT_EQ(Records().linkedCodes.back().kind, 33);
    EXPECT_EQ(Records().linkedCodes.back().code, "880001");
    EXPECT_FALSE(IsShown(kCodeChoice));
    EXPECT_TRUE(Host().IsBusy()); // waiting for the answer
}

TEST_F(PurchaseCodeInput, ThreeCompaniesGiveADropDownAndTheThirdSendsItsCompany) {
    PutThreeCompanies();
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    Type(kCode, "990005");
    ASSERT_TRUE(IsShown(kCodeChoice));
    EXPECT_FALSE(IsShown(kCode));
    ASSERT_EQ(::SendMessageA(Item(kCodeChoice), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(TextOf(kCodeChoice), "990005 新能源A");
    // The item data are the rows' positions in the whole list.
    EXPECT_EQ(::SendMessageA(Item(kCodeChoice), CB_GETITEMDATA, 2, 0), 3);
    // The typed code asks without a company first.
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "990005"), Text(130, "0")}));

    Select(kCodeChoice, 2);
    ASSERT_EQ(CountOf(2110), 2u);
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "990005"), Text(426, "000033"), Text(130, "0")}));
    EXPECT_EQ(LastRequest(2110).tag, 2110);
}

TEST_F(PurchaseCodeInput, ModeDecidesWhichStatusIsOffered) {
    PutFundCodes({FundRow("990005", "新能源A", "000099", "1"), FundRow("990005", "新能源A", "000019", "0"),
                  FundRow("190008", "纯债", "000019", "1")});
    Key("WTCONTROL", "CheckList", "YES");
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    // Listed once for each status: found through the purchase row, no drop-down.
    Type(kCode, "990005");
    EXPECT_FALSE(IsShown(kCodeChoice));
    EXPECT_EQ(CountOf(2110), 1u);
    // Listed only for subscription: refused in purchase mode.
    ExpectBox("没有基金代码为190008的相关信息，请检查基金代码输入", Ok());
    Type(kCode, "190008");
    EXPECT_EQ(CountOf(2110), 1u);
    EXPECT_EQ(TextOf(kCode), "");
    EXPECT_EQ(Boxes().back().flags, 0x10u);
    EXPECT_EQ(Boxes().back().caption, "信息提示");
}

TEST_F(PurchaseCodeInput, WithoutCheckListAnUnlistedCodeIsStillAsked) {
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0")});
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Type(kCode, "123456");
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "123456"), Text(130, "1")}));
}

TEST_F(PurchaseCodeInput, WealthCodeIsFoundInItsProductField) {
    PutNamed("LCDMCX", 2208, {hostsim::Row{{391, "L88101"}, {392, "安享"}, {393, "000088"}, {395, "0"}}});
    Key("WTCONTROL", "CheckList", "1");
    ASSERT_NE(OpenScreen("financ.CYLC"), nullptr);
    Type(kCode, "L88101");
    EXPECT_FALSE(IsShown(kCodeChoice));
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "L88101"), Text(130, "9")}));
    EXPECT_EQ(Records().linkedCodes.back().kind, 35);
    ExpectBox("没有产品代码为L99999的相关信息，请检查基金代码输入", Ok());
    Type(kCode, "L99999");
    EXPECT_EQ(CountOf(2110), 1u);
}

TEST_F(PurchaseCodeInput, WithoutCodeListTheBoxAndNoRequest) {
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    ExpectBox("找不到基金代码相关信息", Ok());
    Type(kCode, "880001");
    EXPECT_EQ(CountOf(2110), 0u);
    EXPECT_EQ(Boxes().back().caption, "信息提示");
    EXPECT_EQ(Boxes().back().flags, 0x10u);
}

TEST_F(PurchaseCodeInput, RefusedCharactersNeverEnterTheCode) {
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0")});
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    struct Case {
        const char* typed;
        const char* shown;
    };
    // clang-format off
    const Case cases[] = {
        {"12-4", "124"},         // a sign is dropped, the digits after it stay
        {"8800\xB0\xA1", "8800"}, // a GBK character, byte by byte
        {"88 0", "880"},         // a blank
        {"AB12cd", "AB12cd"},    // letters and digits pass
        {"1234567", "123456"},   // a seventh character does not fit
    };
    // clang-format on
    for (const Case& c : cases) {
        Type(kCode, c.typed);
        EXPECT_EQ(TextOf(kCode), c.shown) << c.typed;
    }
    // Only the six-character codes asked, never one with a refused character.
    for (const hostsim::Request& r : Requests(2110)) {
        const std::string code = r.Get(402);
        EXPECT_EQ(code.size(), 6u) << code;
        for (char ch : code)
            EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch))) << code;
    }
}

TEST_F(PurchaseCodeInput, SixthZeroAfterFiveZerosIsDropped) {
    PutFundCodes({FundRow("000001", "货币", "000088", "0")});
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Type(kCode, "00000");
    TypeMore(kCode, "0");
    EXPECT_EQ(TextOf(kCode), "00000");
    EXPECT_EQ(CountOf(2110), 0u);
    TypeMore(kCode, "1");
    EXPECT_EQ(TextOf(kCode), "000001");
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "000001"), Text(130, "1")}));
}

TEST_F(PurchaseCodeInput, RowsWithoutStatusOrCodeOfferNothing) {
    // Rows that lack the status (425) or the code (402) never enter the drop-down.
    PutFundCodes({hostsim::Row{{402, "880001"}, {403, "无状态"}, {426, "000088"}},
                  hostsim::Row{{403, "无代码"}, {426, "000099"}, {425, "0"}},
                  hostsim::Row{{402, "880001"}, {403, "坏状态"}, {426, "000019"}, {425, "x"}}});
    Key("WTCONTROL", "CheckList", "YES");
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    ExpectBox("没有基金代码为880001的相关信息，请检查基金代码输入", Ok());
    Type(kCode, "880001");
    EXPECT_EQ(CountOf(2110), 0u);
}

TEST_F(PurchaseCodeInput, DropDownItemWhoseRowIsGoneAsksNothing) {
    PutThreeCompanies();
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    Type(kCode, "990005");
    ASSERT_TRUE(IsShown(kCodeChoice));
    // The list is replaced by a shorter one before the investor chooses.
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0")});
    Select(kCodeChoice, 2);
    EXPECT_EQ(CountOf(2110), 1u); // only the typed code's query
    EXPECT_FALSE(IsShown(kCodeChoice));
    EXPECT_TRUE(IsShown(kCode));
    EXPECT_EQ(TextOf(kCode), "");
}

TEST_F(PurchaseCodeInput, TwoQueriesInARowKeepTheLastCode) {
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0"), FundRow("880002", "成长", "000088", "0")});
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    HoldAnswers();
    Type(kCode, "880001");
    Type(kCode, "880002");
    ASSERT_EQ(CountOf(2110), 2u);
    EXPECT_EQ(Requests(2110)[0].Get(402), "880001");
    EXPECT_EQ(Requests(2110)[1].Get(402), "880002");
    EXPECT_EQ(TextOf(kCode), "880002");
    ReleaseAnswers();
}

// ---- A row of the list ----------------------------------------------------------------------

TEST_F(PurchaseCodeInput, ListRowAsksWithItsCompany) {
    PutThreeCompanies();
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    // The list shows the code list with the subscription status filter (g_JJRGGLJJZT "1").
    ASSERT_NE(List(kList), nullptr);
    EXPECT_EQ(List(kList)->Filters().at(425), "1");
    EXPECT_FALSE(List(kList)->IsShown(0));
    PickRow(2);
    ASSERT_EQ(CountOf(2110), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "990005"), Text(426, "000019"), Text(130, "0")}));
    EXPECT_EQ(Records().linkedCodes.back().code, "990005");
}

TEST_F(PurchaseCodeInput, ListRowsThatNameNoFundChangeNothing) {
    PutThreeCompanies();
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    HWND screen = Window();
    for (const char* report : {"-1", "", "5,", "99999,", "x,", "-3,"})
        EXPECT_EQ(::SendMessageA(screen, WM_LIST_ROW_ACTIVATE, kList, reinterpret_cast<LPARAM>(report)), -1)
            << report;
    Pump();
    EXPECT_EQ(CountOf(2110), 0u);
}

TEST_F(PurchaseCodeInput, ListRowWithoutCodeListGivesTheLostListBox) {
    PutThreeCompanies();
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    // Another investor logs in: the host keeps no code list for the new client.
    Login("87654321");
    ExpectBox("JobHandler已损坏", Ok());
    PickRow(1);
    EXPECT_EQ(CountOf(2110), 0u);
}

// ---- A fund passed by another screen ---------------------------------------------------------

TEST_F(PurchaseCodeInput, PassedFundIsTakenOverInPurchaseOnly) {
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0")});
    Params().Begin("JJDM", "");
    Params().SetValue(402, "880001");
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    ASSERT_EQ(CountOf(2110), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "880001"), Text(130, "1")}));
    EXPECT_EQ(Params().Op0Calls(), 1);
    EXPECT_EQ(TextOf(kCode), "880001");
    EXPECT_EQ(::GetFocus(), Item(kAmount));
}

TEST_F(PurchaseCodeInput, PassedFundIsIgnoredInSubscription) {
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0")});
    Params().Begin("JJDM", "");
    Params().SetValue(402, "880001");
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    EXPECT_EQ(CountOf(2110), 0u);
    EXPECT_EQ(Params().Op0Calls(), 0);
}

TEST_F(PurchaseCodeInput, PassOverSetsAreReadExactlyAsNamed) {
    struct Case {
        const char* source;
        int field;
        const char* code;
        bool taken;
    };
    // clang-format off
    const Case cases[] = {
        {"OstraJy", 140, "L88101", true},  // the trading screen's set: the product-code field
        {"OstraJy", 402, "L88101", false}, // ... not the fund-code field
        {"jjdm",    402, "880001", false}, // names compare exactly
        {"JJFE",    402, "880001", false}, // another screen's set
        {"JJDM",    402, "",       false}, // no code
        {"JJDM",    402, "8800012", false}, // longer than the code edit
        {"JJDM",    402, "88\xB0\xA1", false}, // not a plain code
    };
    // clang-format on
    LoadSettings();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.source) + " " + c.code);
        const size_t before = CountOf(2110);
        const int op0 = Params().Op0Calls();
        Params().Begin(c.source, "");
        Params().SetValue(c.field, c.code);
        IFeature* screen = Open("financ.CYLC");
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(CountOf(2110) - before, c.taken ? 1u : 0u);
        EXPECT_EQ(Params().Op0Calls() - op0, c.taken ? 1 : 0);
        if (c.taken) {
            EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, c.code), Text(130, "9")}));
        }
        Close(screen);
        Pump();
    }
}

} // namespace
} // namespace purchasetest
