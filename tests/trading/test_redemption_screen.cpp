// The redemption screen's three kinds, its form and its holdings list: what each entry asks for,
// how it labels the form, how a holdings row, a typed code or a passed holding fills the form, and
// what the answers of the holdings, the fund information and the cash do.
#include "redemption_fixture.h"

#include "host/messages.h"
#include "orvanta/trading/wt_jjsh_kinds.h"
#include "win/commctrl.h"

#include <gtest/gtest.h>

namespace redeemtest {
namespace {

using hostsim::Text;
using orvtest::SameFields;

// ---- The kind table -----------------------------------------------------------------------------

struct KindCase {
    // The feature id the screen is opened with; null is a valid input for the lookup.
    const char* id;
    // Also the value of field 130 in the fund-information query, where the wealth exit sends 8
    // although its business type is 2.
    int kind;
    const char* bizType;
    const char* holdings;
    int holdingsFunc;
    // The field of a holdings row that holds the code: 391 for the wealth exit, 402 for the
    // others.
    int codeField;
    const char* accounts;
    int accountsFunc;
    // The kind recorded together with a code that is passed on to the linked views.
    int linkKind;
};

// Names the cases by position, because the ids contain points and one of them is null. The array
// has to keep the order of the value list below, and a new case needs a new name here, or the
// index runs past the end.
std::string KindName(const ::testing::TestParamInfo<KindCase>& info) {
    static const char* const names[] = {"FundRedemption", "ReservationIgnoringCase", "WealthExit",
                                        "OtherEntry", "NoEntry"};
    return names[info.index];
}

struct EntryCase {
    const char* id;
    int accounts;
    int holdings;
    // In the order of the ids array in the test, which takes the last one from kHint.
    const char* labels[6]; // 6255, 6256, 6194, 6033, 6029, 6016
};

// Goes by position like KindName, so the same rule about order and length applies.
std::string EntryName(const ::testing::TestParamInfo<EntryCase>& info) {
    static const char* const names[] = {"FundRedemption", "Reservation", "WealthExit"};
    return names[info.index];
}

// Needs no screen or host, since it tests the lookup alone.
class RedemptionKinds : public ::testing::TestWithParam<KindCase> {};

// Looks the entry up by feature id and compares every column of the case.
TEST_P(RedemptionKinds, FeatureIdChoosesEverythingThatDiffers) {
    const KindCase& c = GetParam();
    const REDEEM_KIND_INFO& k = FindRedeemKind(c.id);
    EXPECT_EQ(k.nKind, c.kind);
    EXPECT_STREQ(k.pszBizType, c.bizType);
    EXPECT_STREQ(k.pszHoldingsName, c.holdings);
    EXPECT_EQ(k.nHoldingsFunc, c.holdingsFunc);
    EXPECT_EQ(k.nCodeField, c.codeField);
    EXPECT_STREQ(k.pszAccountsName, c.accounts);
    EXPECT_EQ(k.nAccountsFunc, c.accountsFunc);
    EXPECT_EQ(k.nLinkKind, c.linkKind);
    // Compares addresses: looking up by id and by kind has to lead to the same table entry, not to
    // two entries with equal contents.
    EXPECT_EQ(&RedeemKindInfo(k.nKind), &k);
}

// The second id differs from the real one in letter case and is still found. An id that is no
// redemption and a null id both give kind 0, which keeps the fund queries but has business type
// "0".
INSTANTIATE_TEST_SUITE_P(
    Entries, RedemptionKinds,
    ::testing::Values(KindCase{"fund.WT_JJSH", 2, "2", "JJFECX", 2106, 402, "JJZHCX", 2126, 33},
                      KindCase{"FUND.wt_yysh", 4, "4", "JJFECX", 2106, 402, "JJZHCX", 2126, 33},
                      KindCase{"financ.TCLC", 8, "2", "LCFECX", 2200, 391, "LCZHCX", 2210, 35},
                      KindCase{"fund.WT_JJRG", 0, "0", "JJFECX", 2106, 402, "JJZHCX", 2126, 33},
                      KindCase{nullptr, 0, "0", "JJFECX", 2106, 402, "JJZHCX", 2126, 33}),
    KindName);

// ---- Opening ----------------------------------------------------------------------------------------

class RedemptionEntries : public RedemptionTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(RedemptionEntries, EachEntryAsksForItsAccountsAndHoldingsAndLabelsTheForm) {
    const EntryCase& c = GetParam();
    // Requests made before the screen opened are skipped by starting from this count.
    const size_t before = AllRequests().size();
    IFeature* screen = Start(c.id);
    ASSERT_NE(screen, nullptr);
    std::vector<int> funcs;
    for (size_t i = before; i < AllRequests().size(); ++i) {
        // Keeps the requests of the screen's own window, so that others made in the meantime do
        // not disturb the comparison.
        if (AllRequests()[i].hwnd == screen->GetHwnd())
            funcs.push_back(AllRequests()[i].funcNo);
    }
    // The order counts too: the accounts are asked for first, then the holdings.
    EXPECT_EQ(funcs, (std::vector<int>{c.accounts, c.holdings}));
    EXPECT_TRUE(SameFields(LastRequest(c.holdings), {Text(132, "-1"), Text(113, "-1")}));
    // The tag repeats the function number, which tells answers arriving at the same window apart.
    EXPECT_EQ(LastRequest(c.holdings).tag, c.holdings);
    const int ids[] = {6255, 6256, 6194, 6033, 6029, kHint};
    // Prints the control's id on failure, since the six comparisons share one line.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Txt(ids[i]), c.labels[i]) << ids[i];
    EXPECT_TRUE(HasFocus(kCode));
    // The accounts are asked for only while the host keeps none; the holdings every time.
    ::SendMessageA(screen->GetHwnd(), WM_ACCOUNT_CHANGED, 0, 0);
    Pump();
    // After the account change the accounts still stand at one request, while the holdings have
    // gone from one to two.
    EXPECT_EQ(Requests(c.accounts).size(), 1u);
    EXPECT_EQ(Requests(c.holdings).size(), 2u);
    // The list learned its columns from an unsent job of the holdings function first.
    const auto& commands = List(kListId)->Commands();
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().message, static_cast<UINT>(TLM_SETOPTION));
}

// The fund redemption and the reservation share their queries and labels. The wealth exit has its
// own functions and speaks of products and exits.
INSTANTIATE_TEST_SUITE_P(Kinds, RedemptionEntries,
                         ::testing::Values(EntryCase{"fund.WT_JJSH",
                                                     2126,
                                                     2106,
                                                     {"基金代码:", "基金名称:", "基金净值:", "可赎份额:",
                                                      "赎回份额:", "可双击下面列表行来选择基金代码"}},
                                           EntryCase{"fund.WT_YYSH",
                                                     2126,
                                                     2106,
                                                     {"基金代码:", "基金名称:", "基金净值:", "可赎份额:",
                                                      "赎回份额:", "可双击下面列表行来选择基金代码"}},
                                           EntryCase{"financ.TCLC",
                                                     2210,
                                                     2200,
                                                     {"产品代码:", "产品名称:", "产品净值:", "可退份额:",
                                                      "退出份额:", "可双击下面列表行来选择产品代码"}}),
                         EntryName);

// Walks through the messages the list received and compares positions. A filter set after the
// holdings would leave the excluded company's rows to be shown first.
TEST_F(RedemptionTest, TheExclusionFilterIsSetBeforeTheListGetsTheHoldings) {
    Start();
    hostsim::ListControl* list = List(kListId);
    ASSERT_NE(list, nullptr);
    // Row numbers start at 0, so the filter has hidden the first row and the others keep their
    // numbers. That is why the tests choose 1 and 2 in the fund redemption.
    EXPECT_EQ(list->ShownRows(), (std::vector<int>{1, 2}));
    EXPECT_EQ(list->Color(), 0xFF0000u);
    // -1 means not found.
    int filterAt = -1;
    int lastJobAt = -1;
    const auto& commands = list->Commands();
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].message == TLM_SETCOLUMN && commands[i].wParam == 426) {
            filterAt = static_cast<int>(i);
            EXPECT_EQ(commands[i].lText, "-000088,");
        }
        // A job of 0 takes the list's contents away and is not counted as holdings.
        if (commands[i].message == TLM_SETJOB && commands[i].wParam != 0)
            lastJobAt = static_cast<int>(i);
    }
    ASSERT_GE(filterAt, 0);
    // Fails as well when no holdings job was seen, because lastJobAt is then still -1.
    EXPECT_LT(filterAt, lastJobAt);
}

// Both opening queries are refused, the accounts and the holdings. The list shows the failure
// itself, so an extra box would tell the investor nothing new.
TEST_F(RedemptionTest, ARefusedHoldingsAnswerGoesToTheListWithNoBox) {
    Server().On(2106, hostsim::ErrorReply(2, -5, "busy"));
    Server().On(2126, hostsim::ErrorReply(2, -5, "busy"));
    Start();
    hostsim::ListControl* list = List(kListId);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->ShowsFailure());
    EXPECT_TRUE(list->Options() & 1);
    EXPECT_TRUE(Boxes().empty());
    // Nothing refused is kept for the form: a typed code finds no holdings.
    ExpectBox("找不到基金份额相关信息");
    // The sixth character starts the lookup in the holdings. It fails there, so no fund
    // information is asked for.
    Type(kCode, "110001");
    EXPECT_TRUE(Requests(2110).empty());
}

// ---- Taking a fund ----------------------------------------------------------------------------------

TEST_F(RedemptionTest, AListRowFillsTheFormAndAsksForTheFundOnce) {
    // Needed before the row is chosen, which sends the query at once.
    FundInfo("110001");
    Start();
    Choose(1);
    // The row also writes into the code field, and a code of six characters starts a query when it
    // is typed. One request shows that the two paths do not both ask.
    ASSERT_EQ(Requests(2110).size(), 1u);
    // A row knows its company and sends it in field 426. A typed code leaves the field out.
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "110001"), Text(426, "000001"), Text(130, "2")}));
    EXPECT_EQ(Txt(kCode), "110001");
    // Comes from the holdings row, while the name, net value, date and cash below come from the
    // fund information.
    EXPECT_EQ(Txt(kRedeemable), "1234.56");
    EXPECT_EQ(Txt(kName), "Fund 110001");
    EXPECT_EQ(Txt(kNav), "1.2345");
    EXPECT_EQ(Txt(kNavDate), "20260102");
    EXPECT_EQ(Txt(kAvailable), "800.00");
    EXPECT_TRUE(HasFocus(kShares));
    ASSERT_FALSE(Records().linkedCodes.empty());
    EXPECT_EQ(Records().linkedCodes.back().kind, 33);
    EXPECT_EQ(Records().linkedCodes.back().code, "110001");
    // The fund information's answer has no cash: none is asked for.
    EXPECT_TRUE(Requests(104).empty());
    // "全部" takes the redeemable text as it is.
    Click(kAll);
    EXPECT_EQ(Txt(kShares), "1234.56");
}

// The row keeps its code in field 391, but the query sends it as 402. Field 426 goes out empty
// because the row has no company.
TEST_F(RedemptionTest, ARowOfTheWealthExitUsesItsCodeFieldAndLinkKind) {
    FundInfo("A30001");
    Start("financ.TCLC");
    Choose(0);
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "A30001"), Text(426, ""), Text(130, "8")}));
    EXPECT_EQ(Txt(kRedeemable), "500.00");
    EXPECT_EQ(Records().linkedCodes.back().kind, 35);
}

// The list passes a row number and the screen reads that row from the answer the host keeps now.
// Numbers from an older, longer answer therefore have to be checked against the current length.
TEST_F(RedemptionTest, ARowReadsTheCurrentAnswerAndAPositionPastItsEndFillsNothing) {
    FundInfo("110001");
    Start();
    // The rows are activated by messages to this window, which allows positions the list itself
    // would not offer.
    HWND hScreen = Active()->GetHwnd();
    // The host now keeps a shorter answer than the list was given.
    PutNamed("JJFECX", 2106, {hostsim::Row{{402, "330003"}, {410, "7.00"}, {426, "000003"}}});
    // For the fund that now stands in row 0.
    FundInfo("330003");
    ::SendMessageA(hScreen, WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("0"));
    Pump();
    EXPECT_EQ(Txt(kCode), "330003");
    EXPECT_EQ(Txt(kRedeemable), "7.00");
    ASSERT_EQ(Requests(2110).size(), 1u);
    ::SendMessageA(hScreen, WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("2"));
    Pump();
    // The kept answer has one row, so position 2 is past its end: the form is emptied and no query
    // follows.
    EXPECT_EQ(Txt(kCode), "");
    EXPECT_EQ(Txt(kRedeemable), "");
    EXPECT_EQ(Requests(2110).size(), 1u);
    // "-1" and text that is no row number take nothing over.
    EXPECT_EQ(::SendMessageA(hScreen, WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("-1")), -1);
    // The -1 tells the sender that the row was not taken.
    EXPECT_EQ(::SendMessageA(hScreen, WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("x")), -1);
    EXPECT_EQ(Requests(2110).size(), 1u);
}

// A row that holds nothing but a code is still usable. Missing shares leave the field empty, and
// the missing company goes out as an empty field 426.
TEST_F(RedemptionTest, HoldingsRowsWithoutSharesOrCompanyFillWhatTheyHave) {
    // Replaces the holdings before Start, since opening the screen asks for them.
    Server().On(2106, hostsim::RowsReply({hostsim::Row{{402, "110001"}}}));
    FundInfo("110001");
    Start();
    Choose(0);
    EXPECT_EQ(Txt(kCode), "110001");
    EXPECT_EQ(Txt(kRedeemable), "");
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "110001"), Text(426, ""), Text(130, "2")}));
    // "全部" with no redeemable shares empties the shares.
    Type(kShares, "5");
    // The 5 typed before makes the emptying visible, as the field would otherwise be empty
    // already.
    Click(kAll);
    EXPECT_EQ(Txt(kShares), "");
}

TEST_F(RedemptionTest, ATypedCodeAsksOnceAtItsSixthCharacter) {
    FundInfo("220002");
    Start();
    // Five characters, one short of a full code, so nothing is asked for yet.
    Type(kCode, "22000");
    EXPECT_TRUE(Requests(2110).empty());
    Type(kCode, "220002");
    ASSERT_EQ(Requests(2110).size(), 1u);
    // Without field 426: the query carries the code and the kind alone.
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "220002"), Text(130, "2")}));
    // Taken from the holdings already received, where this fund has 0.01 shares.
    EXPECT_EQ(Txt(kRedeemable), "0.01");
    EXPECT_TRUE(HasFocus(kShares));
    // Characters other than letters and digits are refused; nothing more is asked for.
    Type(kCode, "22-00");
    // The hyphen is dropped and four characters remain, too few for a query.
    EXPECT_EQ(Txt(kCode), "2200");
    EXPECT_EQ(Requests(2110).size(), 1u);
}

// With the key on, a code missing from the holdings stops before the query, and the code field is
// emptied after the box.
TEST_F(RedemptionTest, WithCheckListACodeNotHeldIsRefusedAndNothingIsSent) {
    Key("WTCONTROL", "CheckList", "YES");
    Start();
    // Set before typing, because the sixth character opens the box at once.
    ExpectBox("没有基金代码为990009的相关信息，请检查基金代码输入");
    Type(kCode, "990009");
    EXPECT_TRUE(Requests(2110).empty());
    EXPECT_EQ(Txt(kCode), "");
}

// An answer is matched against the code now in the form. Otherwise the slow answer for 110001
// would put its name next to the code 220002.
TEST_F(RedemptionTest, ALateFundInformationForAChangedCodeLeavesTheFormAsItIs) {
    FundInfo("110001");
    FundInfo("220002");
    Start();
    // Held after Start, so the holdings are there and the two fund queries are what waits.
    HoldAnswers();
    Choose(1);
    Choose(2);
    // One answer waits for each chosen row.
    ASSERT_EQ(AnswersWaiting(), 2);
    ASSERT_EQ(Txt(kCode), "220002");
    // The answers come in the order asked: the first is for a code no longer in the form.
    Host().Answers().Release(Requests(2110)[0].seq);
    Pump();
    // The first answer was for 110001, so the name stays empty until the second arrives.
    EXPECT_EQ(Txt(kName), "");
    EXPECT_EQ(Txt(kCode), "220002");
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(Txt(kName), "Fund 220002");
    EXPECT_EQ(Txt(kRedeemable), "0.01");
}

TEST_F(RedemptionTest, CashIsAskedForWhenTheFundInformationHasNoneAndReadsTheRmbRow) {
    // This answer leaves out the cash and the net value's date, which leads to the extra cash
    // query and the other label below.
    Server().On(2110, hostsim::RowsReply({hostsim::Row{{402, "110001"}, {403, "A"}, {396, "1.1"}}}));
    Start();
    Choose(1);
    ASSERT_EQ(Requests(104).size(), 1u);
    EXPECT_TRUE(SameFields(LastRequest(104), {Text(132, "-1"), Text(113, "-1")}));
    // The cash query's renminbi row supplies the amount that the fund information lacked.
    EXPECT_EQ(Txt(kAvailable), "5000.00");
    // A previous day's net value relabels the row.
    EXPECT_EQ(Txt(kNav), "1.1");
    EXPECT_EQ(Txt(kNavLabel), "前日净值:");
    // A cash answer without a renminbi row leaves the cash empty.
    Server().On(104, hostsim::RowsReply({hostsim::Row{{132, "1"}, {301, "9.99"}}}));
    Choose(2);
    EXPECT_EQ(Txt(kAvailable), "");
}

// Activating the screen reads the parameters the opener left. The source's name decides which
// fields count: one gives code and shares, the other a product code whose shares are looked up,
// and an unknown one gives nothing.
TEST_F(RedemptionTest, AHoldingPassedByTheHoldingsQueryOrTheTradingModuleFillsTheForm) {
    FundInfo("110001");
    Start();
    IFeature* screen = Active();
    // The holdings query passes the code and the shares.
    Params().Begin("JJFE", "");
    Params().SetValue(402, "110001");
    Params().SetValue(410, "42.00");
    ::SendMessageA(screen->GetHwnd(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_EQ(Txt(kCode), "110001");
    // The passed 42.00 is shown as it is, although the holdings have 1234.56 for this fund.
    EXPECT_EQ(Txt(kRedeemable), "42.00");
    ASSERT_EQ(Requests(2110).size(), 1u);
    EXPECT_TRUE(SameFields(LastRequest(2110), {Text(402, "110001"), Text(130, "2")}));
    EXPECT_EQ(Params().Op0Calls(), 1);
    // The trading module passes a product code; its shares come from the fund holdings, "0"
    // for a code they do not hold.
    Params().Begin("OstraJy", "");
    Params().SetValue(140, "220002");
    // Set before the activation, which asks for the fund information of the passed code.
    FundInfo("220002");
    ::SendMessageA(screen->GetHwnd(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_EQ(Txt(kRedeemable), "0.01");
    Params().Begin("OstraJy", "");
    Params().SetValue(140, "990009");
    ::SendMessageA(screen->GetHwnd(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_EQ(Txt(kCode), "990009");
    // A passed code that is not held shows "0" rather than an empty field.
    EXPECT_EQ(Txt(kRedeemable), "0");
    // One request for each of the three passed holdings, including the one that is not held.
    EXPECT_EQ(Requests(2110).size(), 3u);
    // Another source passes nothing.
    Params().Begin("Other", "");
    Params().SetValue(402, "110001");
    ::SendMessageA(screen->GetHwnd(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    // Field 402 was filled, but the unknown source keeps it from being read, and the activation
    // clears what the form held.
    EXPECT_EQ(Txt(kCode), "");
    EXPECT_EQ(Requests(2110).size(), 3u);
}

TEST_F(RedemptionTest, TheSharesTakeTwoDecimalsDigitsOnlyAndNineCharacters) {
    // Under this variant the shares are also shown in words: 12.5 reads 壹拾贰点伍.
    Variant(61);
    Start();
    EXPECT_TRUE(IsShown(kWords));
    Type(kShares, "12.5");
    EXPECT_EQ(Txt(kShares), "12.5");
    EXPECT_EQ(Words()->Text(), "壹拾贰点伍");
    // A third decimal and letters are refused as they are typed.
    Type(kShares, "12.555");
    // The third decimal is dropped, not rounded: 12.555 stays at 12.55.
    EXPECT_EQ(Txt(kShares), "12.55");
    Type(kShares, "12a");
    EXPECT_EQ(Txt(kShares), "12");
    Type(kShares, "1234567890123");
    // Thirteen digits are typed and no more than nine may stay.
    EXPECT_LE(Txt(kShares).size(), 9u);
}

// Drops the decimals, steps by a hundred and writes the result with two decimals. 50.5 becomes 50
// and then 150.00. Stepping down from 50 would give -50 and stops at 0.00.
TEST_F(RedemptionTest, TheSpinStepsAHundredSharesFromTheIntegerPart) {
    Start();
    Type(kShares, "50.5");
    NMUPDOWN nm{};
    nm.hdr.hwndFrom = Item(6021);
    nm.hdr.idFrom = 6021;
    nm.hdr.code = UDN_DELTAPOS;
    // A negative delta raises the shares and a positive one lowers them.
    nm.iDelta = -1;
    ::SendMessageA(Window(), WM_NOTIFY, 6021, reinterpret_cast<LPARAM>(&nm));
    Pump();
    EXPECT_EQ(Txt(kShares), "150.00");
    Type(kShares, "50");
    nm.iDelta = 1;
    ::SendMessageA(Window(), WM_NOTIFY, 6021, reinterpret_cast<LPARAM>(&nm));
    Pump();
    EXPECT_EQ(Txt(kShares), "0.00");
}

// The day after 31 December 2026 has to carry over into the month and the year, giving 1 January
// 2027. The hour is 0 because the reservation counts whole days.
TEST_F(RedemptionTest, TheReservationStartsOnTheNextDayAcrossTheYearEnd) {
    SetClock("2026-12-31", "10:00");
    Start("fund.WT_YYSH");
    EXPECT_TRUE(IsShown(kDate));
    SYSTEMTIME st{};
    ::SendMessageA(Item(kDate), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
    EXPECT_EQ(st.wYear, 2027);
    EXPECT_EQ(st.wMonth, 1);
    EXPECT_EQ(st.wDay, 1);
    EXPECT_EQ(st.wHour, 0);
}

TEST_F(RedemptionTest, TheTipsOfTheFundRedemptionComeFromTheTerminalsDirectory) {
    // Written before the screen opens, so that the text is there when the tips are read.
    HomeFile("jjwttip.txt", "请注意");
    Start();
    EXPECT_TRUE(IsShown(kTips));
    EXPECT_EQ(HostCtl(kTips)->Text(), "请注意");
    EXPECT_EQ(HostCtl(kTips)->TextColor(), 255u);
}

// Refreshing clears what is shown without asking for it again. A row is chosen first, so that
// there is something to clear.
TEST_F(RedemptionTest, RefreshClearsTheFormAndTheListAndSendsNothing) {
    FundInfo("110001");
    Start();
    Choose(1);
    // Counts the requests of all functions, so any query sent by the refresh would show.
    const size_t before = AllRequests().size();
    ::SendMessageA(Active()->GetHwnd(), WM_FEATURE_REFRESH, 0, 0);
    Pump();
    EXPECT_EQ(Txt(kCode), "");
    EXPECT_EQ(Txt(kRedeemable), "");
    EXPECT_EQ(AllRequests().size(), before);
    // The list has lost its holdings job, so it no longer shows rows of the old answer.
    EXPECT_EQ(List(kListId)->Job(), nullptr);
}

} // namespace
} // namespace redeemtest
