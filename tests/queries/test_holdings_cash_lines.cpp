// The cash balance lines of the holdings screen: the template of each firm variant and currency,
// the decimals, the common width, the order of the lines, the labels shown and the list's place,
// the display switches, the summing mode, the computed or the server's total, the risk level of
// firm variant 102, refused answers and malformed cash rows.
#include "holdings_fixture.h"

#include "hostsim/sim_host.h"

#include <map>

namespace holdingstest {
namespace {

using orvtest::SameFields;
using orvtest::Text;

// One cash row per currency: RMB carries op mode 3 with a market value (read in variants 43 and 1).
hostsim::Row RmbRow() {
    // Field 132 is the currency: 0 for this row, 2 and 1 for the Hong Kong and US-dollar rows
    // below. 300 is the balance and 301 the available amount; 302 shows up only in variant 40's
    // lines, 310 only when the server's total is switched on. 800.255 and 700.125 end in a half at
    // two places and must come out as 800.26 and 700.13.
    return hostsim::Row{{132, "0"},    {300, "1000.5"}, {301, "800.255"}, {161, "10"}, {280, "20.5"},
                        {310, "9999"}, {204, "1"},      {302, "700.125"}, {113, "3"},  {205, "50"}};
}
hostsim::Row HkdRow() {
    // The server's total of 350 differs from the computed 200.00, so a line that took the wrong
    // one would be noticed.
    return hostsim::Row{{132, "2"}, {300, "300"}, {301, "200"}, {161, "0"},
                        {280, "0"}, {310, "350"}, {302, "150"}};
}
hostsim::Row UsdRow() {
    // These amounts have more than three places, which separates the formats: 12.3456 reads 12.346
    // with three places and 12.35 in variant 40, 10.0005 reads 10.001 or 10.00.
    return hostsim::Row{{132, "1"}, {300, "12.3456"}, {301, "10.0005"}, {161, "0"},
                        {280, "1"}, {310, "40"},      {302, "9"}};
}
// Holdings: RMB market values 1000.25 + 234.0004, profits 12.5 - 2.25; USD 20.5 and 0.5.
std::vector<hostsim::Row> CashHoldings() {
    // The sixth argument is the currency, with the same codes as field 132. The RMB market values
    // add up to 1234.2504, shown as 1234.25. No holding is in Hong Kong dollars, so that line's
    // market value must be 0.00.
    return {Holding("880001", "1", "000088", "A1", "1", "0", "1000.25", "12.5"),
            Holding("880002", "1", "000088", "A1", "1", "0", "234.0004", "-2.25"),
            Holding("990001", "1", "000099", "A2", "1", "1", "20.5", "0.5")};
}

// Every field is 16 wide: the longest amount of all currencies ("1234.250") plus 8.
std::string P(const std::string& amount) {
    // The amount may have at most 16 characters: with more, the unsigned subtraction wraps round
    // and the string constructor throws.
    return amount + std::string(16 - amount.size(), ' ');
}
// The total is the available amount plus market value plus fields 161 and 280, and leaves the
// balance out: 800.255 + 1234.2504 + 10 + 20.5 = 2065.0054, shown as 2065.01.
const std::string kRmb = "人民币: 余额: " + P("1000.50") + "可用: " + P("800.26") +
                         "基金市值: " + P("1234.25") + "资产: " + P("2065.01");
const std::string kHkd = "港  元: 余额: " + P("300.00") + "可用: " + P("200.00") + "基金市值: " + P("0.00") +
                         "资产: " + P("200.00");
// Three places for US dollars: 10.0005 + 20.5 + 0 + 1 = 31.5005, shown as 31.501.
const std::string kUsd = "美  元: 余额: " + P("12.346") + "可用: " + P("10.001") +
                         "基金市值: " + P("20.500") + "资产: " + P("31.501");

struct LinesCase {
    const char* name;
    int variant;
    const char* currencies; // R, H, U: the cash rows of the answer
    // The expected texts of the three line controls from top to bottom; "" stands for a control
    // that gets no line.
    std::vector<std::string> lines;
    // The last text expected from StyleTexts(): the lines joined with kSep, without the risk level
    // that variant 102 adds to the control's text.
    std::string combined;
    // The list's top in client pixels, 21 for each line shown. 0 goes with an answer that has no
    // cash rows.
    int listTop;
};

// The separator follows the RMB and the Hong Kong line even when nothing comes after them, and
// does not follow the US-dollar line. So "RH" ends with a separator and "UR" does not.
const std::string kSep = "\r\n\r\n";

std::vector<LinesCase> LineCases() {
    const std::string r34 =
        "人民币: 余额: " + P("1000.50") + "可用: " + P("800.26") + "基金市值: " + P("1234.25");
    const std::string h34 =
        "港  元: 余额: " + P("300.00") + "可用: " + P("200.00") + "基金市值: " + P("0.00");
    // Variant 43 adds the RMB row's market value of op mode 3 into the total.
    const std::string r43 = "人民币: 余额: " + P("1000.50") + "可用: " + P("800.26") +
                            "基金市值: " + P("1234.25") + "总资产: " + P("2115.01");
    // Only the RMB row has fields 113 and 205, so here and in the US-dollar line the label changes
    // but the total does not. For RMB the 50 of field 205 turns 2065.0054 into 2115.0054.
    const std::string h43 = "港  元: 余额: " + P("300.00") + "可用: " + P("200.00") +
                            "基金市值: " + P("0.00") + "总资产: " + P("200.00");
    const std::string u43 = "美  元: 余额: " + P("12.346") + "可用: " + P("10.001") +
                            "基金市值: " + P("20.500") + "总资产: " + P("31.501");
    const std::string h18 = "港  币: 余额: " + P("300.00") + "可用: " + P("200.00") +
                            "基金市值: " + P("0.00") + "资产: " + P("200.00");
    // Variant 40: five amounts, two places in every currency.
    const std::string r40 = "人民币: 余额: " + P("1000.50") + " 可用: " + P("800.26") +
                            " 可取: " + P("700.13") + " 开放式基金市值: " + P("1234.25") +
                            " 参考总资产: " + P("2065.01");
    const std::string h40 = "港  币: 余额: " + P("300.00") + " 可用: " + P("200.00") +
                            " 可取: " + P("150.00") + " 开放式基金市值: " + P("0.00") +
                            " 参考总资产: " + P("200.00");
    // With two places the same total of 31.5005 is shown as 31.50.
    const std::string u40 = "美  元: 余额: " + P("12.35") + " 可用: " + P("10.00") + " 可取: " + P("9.00") +
                            " 开放式基金市值: " + P("20.50") + " 参考总资产: " + P("31.50");
    // Variant 27 appends the summed profit, 12.5 - 2.25 = 10.25, with three places even in RMB and
    // without padding.
    const std::string r27 = kRmb + "基金参考盈亏: 10.250";
    const std::string u27 = kUsd + "基金参考盈亏: 0.500";
    // The order of the letters is the order of the answer's rows, while the lines stay RMB, Hong
    // Kong, US dollar: "UHR" checks the sorting. "UR" checks that a missing currency leaves no
    // gap, as the US-dollar line moves up to the second control.
    return {
        {"Standard", 0, "RHU", {kRmb, kHkd, kUsd}, kRmb + kSep + kHkd + kSep + kUsd, 63},
        {"Variant34", 34, "RH", {r34, h34, ""}, r34 + kSep + h34 + kSep, 42},
        {"Variant43", 43, "RHU", {r43, h43, u43}, r43 + kSep + h43 + kSep + u43, 63},
        {"Variant18", 18, "R", {kRmb, "", ""}, kRmb + kSep, 21},
        {"Variant40", 40, "UHR", {r40, h40, u40}, r40 + kSep + h40 + kSep + u40, 63},
        {"Variant27", 27, "UR", {r27, u27, ""}, r27 + kSep + u27, 42},
        {"Variant102", 102, "R", {kRmb + "    客户风险级别:稳健型", "", ""}, kRmb + kSep, 21},
        {"NoCash", 0, "", {"", "", ""}, "", 0},
    };
}

class HoldingsCashLines : public HoldingsTest, public ::testing::WithParamInterface<LinesCase> {};

TEST_P(HoldingsCashLines, TemplatesDecimalsWidthOrderLabelsAndListTop) {
    const LinesCase& c = GetParam();
    Variant(c.variant);
    std::vector<hostsim::Row> cash;
    // Builds the answer in the order of the letters; a letter other than R or H gives the
    // US-dollar row.
    for (const char* p = c.currencies; *p; ++p) {
        cash.push_back(*p == 'R' ? RmbRow() : (*p == 'H' ? HkdRow() : UsdRow()));
    }
    Server().On(2106, hostsim::RowsReply(CashHoldings()));
    Server().On(104, hostsim::RowsReply(cash));
    Server().On(140, {{234, "0"}}, hostsim::RowsReply({hostsim::Row{{182, "稳健型"}}}));
    OpenHoldings();

    EXPECT_EQ(TextOf(kLine1), c.lines[0]);
    EXPECT_EQ(TextOf(kLine2), c.lines[1]);
    EXPECT_EQ(TextOf(kLine3), c.lines[2]);
    // 42 / 21 = 2 means that the third control is hidden. 0 is the special case: without cash rows
    // all three controls stay shown, though empty, and the list starts at the top.
    const int nLines = static_cast<int>(c.listTop / 21);
    EXPECT_TRUE(IsShown(kLine1));
    EXPECT_EQ(IsShown(kLine2), nLines == 0 || nLines >= 2);
    EXPECT_EQ(IsShown(kLine3), nLines == 0 || nLines >= 3);
    EXPECT_EQ(ListTop(), c.listTop);
    // The count label moves down with the list, 6 pixels from the right edge; the list ends 8
    // pixels before it.
    RECT client{};
    ::GetClientRect(Window(), &client);
    // GetWindowRect gives screen coordinates, so both corners are mapped into the client area
    // before they are compared.
    RECT count{};
    ::GetWindowRect(Item(kCount), &count);
    ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&count), 2);
    EXPECT_EQ(count.top, c.listTop);
    EXPECT_EQ(count.right, client.right - 6);
    RECT list{};
    ::GetWindowRect(Item(kListId), &list);
    ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&list), 2);
    EXPECT_EQ(list.left, 3);
    // As the label ends 6 pixels from the client's edge, the 8 here leave 2 pixels between the
    // list and the label.
    EXPECT_EQ(list.right, client.right - (count.right - count.left) - 8);
    EXPECT_EQ(list.bottom, client.bottom);
    // back() on an empty vector is undefined, so this has to stop the test first.
    ASSERT_FALSE(StyleTexts().empty());
    EXPECT_EQ(StyleTexts().back(), c.combined);

    ASSERT_EQ(CountOf(104), 1u);
    // The query names no single currency, -1, and only variant 43 asks for op mode 3.
    EXPECT_TRUE(SameFields(LastRequest(104), {Text(132, "-1"), Text(113, c.variant == 43 ? "3" : "-1")}));
    if (c.variant == 102) {
        ASSERT_EQ(Requests(140).size(), CountOf(140));
        EXPECT_TRUE(SameFields(LastRequest(140), {Text(234, "0")}));
        EXPECT_EQ(LastRequest(140).tag, 140);
    }
    EXPECT_FALSE(Host().IsBusy());
}

INSTANTIATE_TEST_SUITE_P(FirmVariants, HoldingsCashLines, ::testing::ValuesIn(LineCases()),
                         [](const ::testing::TestParamInfo<LinesCase>& info) {
                             return std::string(info.param.name);
                         });

class HoldingsCashRules : public HoldingsTest {
protected:
    // Sets both answers the screen needs. A test that wants other holdings must set 2106 after
    // this call, because the later answer replaces the earlier one.
    void Answer(std::vector<hostsim::Row> cash) {
        Server().On(2106, hostsim::RowsReply(CashHoldings()));
        Server().On(104, hostsim::RowsReply(std::move(cash)));
    }
};

TEST_F(HoldingsCashRules, AHiddenCurrencyIsLeftOutAndTheListMovesUp) {
    // Set before the screen opens. The server still sends the US-dollar row, so its absence comes
    // from the switch alone.
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kSys).SetValue("SysSet/BZSHOWSET", "showmy", "0"));
    Answer({RmbRow(), HkdRow(), UsdRow()});
    OpenHoldings();
    EXPECT_EQ(TextOf(kLine1), kRmb);
    EXPECT_EQ(TextOf(kLine2), kHkd);
    EXPECT_EQ(TextOf(kLine3), "");
    EXPECT_FALSE(IsShown(kLine3));
    EXPECT_EQ(ListTop(), 42);
}

TEST_F(HoldingsCashRules, TheServersTotalIsShownOnlyWithGtzzc) {
    // The total now comes from field 310, 9999, instead of the computed 2065.01; the other amounts
    // and the width stay as they were.
    Key("WTCONTROL", "GTZZC", "1");
    Answer({RmbRow()});
    OpenHoldings();
    EXPECT_EQ(TextOf(kLine1), "人民币: 余额: " + P("1000.50") + "可用: " + P("800.26") +
                                  "基金市值: " + P("1234.25") + "资产: " + P("9999.00"));
}

TEST_F(HoldingsCashRules, TheSummingModeAddsUpEveryRowOfACurrencyOtherwiseTheLastRowCounts) {
    const hostsim::Row first{{132, "0"}, {300, "100.1"}, {301, "50"}};
    const hostsim::Row second{{132, "0"}, {300, "0.0005"}, {301, "25"}};
    Answer({first, second});
    // Must come after Answer(), which would otherwise put the holdings back and give a market
    // value of 1234.25.
    Server().On(2106, hostsim::RowsReply({}));
    OpenHoldings();
    // The last row's figures; the total 25 (no holdings: market value 0).
    const size_t w = std::string("0.0005").size() + 8;
    // The width counts the unrounded "0.0005", 6 + 8 = 14, although only "0.00" is shown.
    auto pad = [w](const std::string& s) { return s + std::string(w - s.size(), ' '); };
    EXPECT_EQ(TextOf(kLine1), "人民币: 余额: " + pad("0.00") + "可用: " + pad("25.00") +
                                  "基金市值: " + pad("0.00") + "资产: " + pad("25.00"));
}

TEST_F(HoldingsCashRules, TheSummingModeOfVariant7ShowsTheSumsWithThreePlacesBeforeFormatting) {
    // The same two rows as above, but here both count: 50 + 25 = 75 instead of the last row's 25.
    Variant(7);
    Answer({hostsim::Row{{132, "0"}, {300, "100.1"}, {301, "50"}},
            hostsim::Row{{132, "0"}, {300, "0.0005"}, {301, "25"}}});
    Server().On(2106, hostsim::RowsReply({}));
    OpenHoldings();
    // 100.1005 is summed, written "100.101" and then shown with two places.
    const size_t w = std::string("100.101").size() + 8;
    // The width comes from the three-place text, 7 + 8 = 15, not from the shown "100.10".
    auto pad = [w](const std::string& s) { return s + std::string(w - s.size(), ' '); };
    EXPECT_EQ(TextOf(kLine1), "人民币: 余额: " + pad("100.10") + "可用: " + pad("75.00") +
                                  "基金市值: " + pad("0.00") + "资产: " + pad("75.00"));
}

TEST_F(HoldingsCashRules, MalformedCashRowsGiveClearLinesAndNothingWiderThanTheirFields) {
    Variant(1);
    const std::string longAmount(80, '9');
    // "abc" matters most among the currencies: read leniently it would become 0, the code of RMB,
    // and produce a line of its own.
    Answer({hostsim::Row{{132, "3"}, {300, "5"}}, hostsim::Row{{132, "-1"}, {300, "5"}},
            hostsim::Row{{132, "abc"}, {300, "5"}},
            hostsim::Row{{132, "1"}, {300, longAmount}, {301, "nan"}, {280, "1e309"}, {161, "inf"}}});
    Server().On(2106, hostsim::RowsReply({}));
    OpenHoldings();
    // Only the US-dollar row is taken; every amount that is no plain number counts as 0. The
    // 80 nines are cut to the field's 63 bytes, too many digits to be a number: 0 as well.
    const size_t w = 63 + 2;
    // The width is 65 here, not the 71 that the usual 8 extra characters would give.
    auto pad = [w](const std::string& s) { return s + std::string(w - s.size(), ' '); };
    EXPECT_EQ(TextOf(kLine1), "美  元: 余额: " + pad("0.000") + "可用: " + pad("0.000") +
                                  "基金市值: " + pad("0.000") + "资产: " + pad("0.000"));
    EXPECT_EQ(TextOf(kLine2), "");
    EXPECT_EQ(ListTop(), 21);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(HoldingsCashRules, ARefusedCashAnswerShowsItsErrorAndKeepsTheLines) {
    Answer({RmbRow()});
    OpenHoldings();
    // Proves that there was a line to lose, so that the empty text after the refresh means
    // something.
    ASSERT_EQ(TextOf(kLine1), kRmb);
    Server().On(104, hostsim::ErrorReply(2, -7, "资金查询失败"));
    Server().On(2106, hostsim::RowsReply(CashHoldings()));
    ExpectBox("错误种类:2 错误代码:-7 错误信息:资金查询失败", orvtest::Ok());
    Click(kRefresh);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].caption, "查询提示");
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(TextOf(kLine1), "") << "the holdings answer cleared the lines before asking";
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kRefresh));
}

TEST_F(HoldingsCashRules, WithWeakTipsTheServersTextAloneAndVariant102AsksTheRiskLevelAllTheSame) {
    Key("WTCONTROL", "WEAKTIP", "1");
    Variant(102);
    // No cash line is ever built in this test, so the risk level, with its four leading blanks, is
    // the whole text of the first control.
    Server().On(104, hostsim::ErrorReply(2, -7, "资金查询失败"));
    Server().On(140, {{234, "0"}}, hostsim::RowsReply({hostsim::Row{{182, "积极型"}}}));
    ExpectBox("资金查询失败", orvtest::Ok());
    OpenHoldings();
    EXPECT_EQ(TextOf(kLine1), "    客户风险级别:积极型");
}

TEST_F(HoldingsCashRules, TheRiskLevelIsAddedOnceForARefusedOrDuplicatedAnswer) {
    Variant(102);
    Answer({RmbRow()});
    // Unlike a refused cash query, a refused risk level shows no box.
    Server().On(140, {{234, "0"}}, hostsim::ErrorReply(1, -1, "无"));
    OpenHoldings();
    EXPECT_EQ(TextOf(kLine1), kRmb) << "a refusal leaves the line";
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(Host().IsBusy());

    // The refresh rebuilds the line before the level is appended, so the text holds it once.
    Server().On(140, {{234, "0"}}, hostsim::RowsReply({hostsim::Row{{182, "稳健型"}}}));
    Click(kRefresh);
    EXPECT_EQ(TextOf(kLine1), kRmb + "    客户风险级别:稳健型");
    // The same answer once more.
    SendStray(140, 140, {{234, "0"}});
    EXPECT_EQ(TextOf(kLine1), kRmb + "    客户风险级别:稳健型");
}

} // namespace
} // namespace holdingstest
