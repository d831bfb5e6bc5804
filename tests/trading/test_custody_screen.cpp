// The custody-transfer screen: the three modes (requests, confirmation, Enter and Tab), the order
// compared call by call, the shareholder accounts and their seats from FIELD_251 (bad lists
// included), the stops of the submission, the guard, the suitability check, the kept lists, and bad
// answers.
#include "custody_fixture.h"

#include "host/messages.h"
#include "orvanta/trading/trading_sdx_step.h"

#include <gtest/gtest.h>

namespace custodytest {
namespace {

using hostsim::Int;
using hostsim::Text;
using orvtest::Cancel;
using orvtest::Ok;
using orvtest::SameCalls;
using orvtest::SameFields;

// Exercises the custody-transfer screen in its three feature modes against a simulated host and
// server. A test opens a mode with Start, picks a holding, fills quantity and sometimes seat, and
// submits by button, Enter or Tab. Picking a holding in the counter-to-exchange modes asks 2110,
// whose account list fills the shareholder combo and the seat; the order then goes out as 2100, or
// as 2540 in two firm variants. Boxes are announced with their replies before the action that
// raises them. Held answers and a replaceable suitability hook let the tests look at the states in
// between.
const char kConfirmOut[] = "转托管类别: 场外转场内\r\n基金代码: 110001\r\n基金名称: 甲基金\r\n股东账号: "
                           "A123456789\r\n席位号码: 12\r\n委托数量: 100\r\n\r\n*注：请您确认转入席位号正确";
// This direction shows the upper limit where the other shows account and seat, and it closes with
// a different note.
const char kConfirmIn[] = "转托管类别: 场内转场外\r\n基金代码: 510001\r\n基金名称: 场内ETF\r\n委托上限: "
                          "300\r\n委托数量: 100\r\n\r\n场内基金持仓不一定都能转入场外，请详细查询业务规则。";

// ---- The modes -----------------------------------------------------------------------------------------

struct ModeCase {
    const char* name;
    // Also travels in field 362 of the requests, with "PC." in front.
    const char* featureId;
    // The complete field set of the holdings request; a field too many fails as well.
    std::vector<hostsim::FieldValue> holdings;
    // Whether picking a holding sends the 2110 lookup that supplies accounts and seat.
    bool fundInfo;
    const char* confirmation;
    bool enterSubmits;
    bool tabSubmits;
    // The calls in the order they are made, repeats included, because a field may be set twice.
    std::vector<hostsim::FieldValue> order;
};

class CustodyModes : public CustodyTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    void Fill() {
        PickRow(0, kList);
        // This mode sends no lookup that could supply a seat, so the seat is typed by hand.
        if (std::string(GetParam().featureId) == "fund.ZTG_TCW")
            Type(kSeat, "88");
        Type(kQuantity, "100");
    }
};

// Opens the mode, checks what it asks for at the start and after a pick, then tries Enter and Tab
// in the quantity field. A key that submits must raise the confirmation; a key that does not must
// leave the number of boxes unchanged.
TEST_P(CustodyModes, RequestsConfirmationAndKeys) {
    const ModeCase& c = GetParam();
    Start(c.featureId);
    EXPECT_TRUE(SameFields(LastRequest(2106), c.holdings));
    EXPECT_EQ(LastRequest(2106).tag, 2106);
    // The accounts request carries no fields in any of the modes.
    EXPECT_TRUE(SameFields(LastRequest(2126), {}));
    Fill();
    EXPECT_EQ(Requests(2110).size(), c.fundInfo ? 1u : 0u);
    if (c.fundInfo) {
        EXPECT_TRUE(
            SameFields(LastRequest(2110), {Text(362, std::string("PC.") + c.featureId), Text(402, "110001"),
                                           Text(417, "F0001"), Text(426, "000001"), Int(400, 40)}));
    }
    EXPECT_TRUE(HasFocus(kQuantity));

    // Later counts are relative to this one, so boxes from opening the screen would not disturb
    // them.
    const size_t before = Boxes().size();
    // Cancelled, so nothing is sent and the same form can serve for the Tab key below.
    if (c.enterSubmits)
        ExpectBox(c.confirmation, Cancel());
    Key(kQuantity, VK_RETURN);
    EXPECT_EQ(Boxes().size(), before + (c.enterSubmits ? 1u : 0u));
    ::SetFocus(Item(kQuantity));
    if (c.tabSubmits)
        ExpectBox(c.confirmation, Cancel());
    Key(kQuantity, VK_TAB);
    // Adds up both keys: 2 new boxes for fund.ZTG, 0 for fund.ZTG_TCW and 1 for fund.ZTG_HZ, where
    // only Enter submits.
    EXPECT_EQ(Boxes().size(), before + (c.enterSubmits ? 1u : 0u) + (c.tabSubmits ? 1u : 0u));
    EXPECT_TRUE(Requests(2100).empty());
}

TEST_P(CustodyModes, TheOrderCallByCallTheSecondValuesWinning) {
    const ModeCase& c = GetParam();
    Start(c.featureId);
    Fill();
    ExpectBox(c.confirmation, Ok());
    ExpectBox("基金转托管已委托成功!", Ok());
    PressOrder();
    ASSERT_EQ(Requests(2100).size(), 1u);
    // Compares the sequence of calls and not just the final values, so dropping or reordering a
    // repeated field is noticed.
    EXPECT_TRUE(SameCalls(LastRequest(2100), c.order));
    EXPECT_EQ(LastRequest(2100).tag, 2100);
    // An accepted order clears code and seat, ready for the next transfer.
    EXPECT_EQ(Txt(kCode), "");
    EXPECT_EQ(Txt(kSeat), "");
}

// Where a field is listed twice, the later value counts. The exchange-to-counter order first sets
// 113 to 1 and 123 to empty, then 113 to 2 and 123 to the account. The mode with extra fields sets
// 242 to 12 and afterwards to empty, so the calls must keep this order. Only the
// exchange-to-counter mode adds 113 to its holdings request.
INSTANTIATE_TEST_SUITE_P(
    ThreeModes, CustodyModes,
    ::testing::Values(ModeCase{"CounterToExchange",
                               "fund.ZTG",
                               {Text(362, "PC.fund.ZTG"), Int(397, 2)},
                               true,
                               kConfirmOut,
                               true,
                               true,
                               {Text(362, "PC.fund.ZTG"), Int(400, 40), Text(404, "100"), Text(402, "110001"),
                                Text(426, "000001"), Text(417, "F0001"), Text(123, "A123456789"),
                                Text(242, "12"), Text(113, "1")}},
                      ModeCase{"ExchangeToCounter",
                               "fund.ZTG_TCW",
                               {Text(362, "PC.fund.ZTG_TCW"), Int(397, 2), Int(113, 101)},
                               false,
                               kConfirmIn,
                               false,
                               false,
                               {Text(362, "PC.fund.ZTG_TCW"), Int(400, 40), Text(404, "100"),
                                Text(402, "510001"), Text(426, "000001"), Text(417, "F0001"), Text(123, ""),
                                Text(242, "88"), Text(113, "1"), Text(113, "2"), Text(123, "A123456789"),
                                Text(125, "1")}},
                      ModeCase{"WithExtraFields",
                               "fund.ZTG_HZ",
                               {Text(362, "PC.fund.ZTG_HZ")},
                               true,
                               kConfirmOut,
                               true,
                               false,
                               {Text(362, "PC.fund.ZTG_HZ"), Int(400, 40), Text(404, "100"), Text(144, "100"),
                                Text(429, "1"), Text(402, "110001"), Text(426, "000001"), Text(417, "F0001"),
                                Text(123, "A123456789"), Text(242, "12"), Text(113, "1"), Text(242, ""),
                                Text(244, ""), Text(245, "")}}),
    [](const ::testing::TestParamInfo<ModeCase>& info) { return std::string(info.param.name); });

// These two variants send function 2540 with the extra fields 144 and 429. Field 144 repeats the
// quantity of field 404, here 100.
TEST_F(CustodyTest, Variants77And61SendTheirOwnOrderWithChargeFields) {
    for (int variant : {77, 61}) {
        SCOPED_TRACE(variant);
        Variant(variant);
        Start();
        // Held before the pick, so the seat can be read while the fund information is still on its
        // way.
        HoldAnswers();
        PickRow(0, kList);
        // Firm variant 77 names the firm as the seat until the fund information arrives.
        EXPECT_EQ(Txt(kSeat), variant == 77 ? "澜屿证券" : "");
        ReleaseAnswers();
        HoldAnswers(false);
        Pump();
        // The answer replaces whatever stood there, and both variants end up with the seat of the
        // first account.
        EXPECT_EQ(Txt(kSeat), "12");
        Type(kQuantity, "100");
        ExpectBox(kConfirmOut, Ok());
        ExpectBox("基金转托管已委托成功!", Ok());
        PressOrder();
        EXPECT_TRUE(Requests(2100).empty());
        EXPECT_TRUE(SameCalls(LastRequest(2540),
                              {Text(362, "PC.fund.ZTG"), Int(400, 40), Text(404, "100"), Text(144, "100"),
                               Text(429, "1"), Text(402, "110001"), Text(426, "000001"), Text(417, "F0001"),
                               Text(123, "A123456789"), Text(242, "12"), Text(113, "1")}));
        // The tag stays 2100 although the function is 2540, so a handler that goes by the tag
        // treats both orders alike.
        EXPECT_EQ(LastRequest(2540).tag, 2100);
        // Each variant needs a screen opened under it, so this one is closed before the next
        // round.
        Close(Active());
        Pump();
    }
}

// ---- The shareholder accounts -------------------------------------------------------------------------

struct AccountsCase {
    const char* name;
    // The raw account list as the server sends it: account@seat pairs separated by commas.
    std::string list;
    std::vector<std::string> items; // empty: the registration text
    // The seat shown after the pick, which belongs to the first account accepted from the list.
    const char* seat;
};

class CustodyAccounts : public CustodyTest, public ::testing::WithParamInterface<AccountsCase> {};

TEST_P(CustodyAccounts, TheListGivesItsItemsAndTheFirstSeat) {
    const AccountsCase& c = GetParam();
    Server().On(2110, hostsim::RowsReply({Info(c.list)}));
    Start();
    // Announced before the pick, since it is the lookup's answer that raises the box.
    if (c.items.empty())
        ExpectBox("您还没有进行场内账户登记，请至“账户登\r\n记”菜单进行场内账户登记方可进行操作", Ok());
    PickRow(0, kList);
    EXPECT_EQ(ComboItems(Item(kShareholder)), c.items);
    EXPECT_EQ(Txt(kSeat), c.seat);
    if (c.items.empty()) {
        // Without an account the transfer cannot go on, so the picked holding is taken out of the
        // form again.
        EXPECT_EQ(Txt(kCode), "");
    }
}

// An item splits at its first @, so a@b@c gives account a and seat b@c. Seats stay text: 0012
// keeps its zeros. An empty item ends the list, so A1@1,,B2@2 yields A1 alone and ,A1@1 yields
// nothing. An overlong item is skipped without ending the list: after 40 letters, an @ and 30
// digits, B2 still becomes the first account with seat 2.
INSTANTIATE_TEST_SUITE_P(
    Lists, CustodyAccounts,
    ::testing::Values(
        AccountsCase{"TwoAccounts", "A123456789@12,B987654321@34", {"A123456789", "B987654321"}, "12"},
        AccountsCase{"LeadingZerosStay", "A1@0012", {"A1"}, "0012"},
        AccountsCase{"LettersStay", "A1@XY", {"A1"}, "XY"}, AccountsCase{"NoAtGivesNoSeat", "A1", {"A1"}, ""},
        AccountsCase{"SecondAtStaysInTheSeat", "a@b@c", {"a"}, "b@c"},
        AccountsCase{"EmptyItemEndsTheList", "A1@1,,B2@2", {"A1"}, "1"},
        AccountsCase{
            "OverlongItemLeftOut", std::string(40, 'A') + "@" + std::string(30, '1') + ",B2@2", {"B2"}, "2"},
        AccountsCase{"OnlyAtIsNoAccount", "@", {}, ""}, AccountsCase{"LeadingEmptyItem", ",A1@1", {}, ""},
        AccountsCase{"Empty", "", {}, ""}),
    [](const ::testing::TestParamInfo<AccountsCase>& info) { return std::string(info.param.name); });

// Account and seat must change together. After index 1 is selected, the confirmation and the order
// both carry B987654321 and 34, with nothing left from the first account.
TEST_F(CustodyTest, TheSecondOfTwoAccountsSetsItsSeat) {
    Start();
    PickRow(0, kList);
    Select(kShareholder, 1);
    EXPECT_EQ(Txt(kSeat), "34");
    Type(kQuantity, "5");
    ExpectBoxContaining("股东账号: B987654321\r\n席位号码: 34\r\n", Ok());
    ExpectBox("基金转托管已委托成功!", Ok());
    PressOrder();
    EXPECT_EQ(LastRequest(2100).Get(123), "B987654321");
    EXPECT_EQ(LastRequest(2100).Get(242), "34");
}

TEST_F(CustodyTest, AThousandAccountsAllReachTheCombo) {
    std::string list;
    // Items run from A100000@0 to A100999@999, about 11,890 characters in all, so a fixed small
    // buffer would cut the list. The comma after the last item leaves an empty one, which adds
    // nothing.
    for (int i = 0; i < 1000; ++i)
        list += "A" + std::to_string(100000 + i) + "@" + std::to_string(i) + ",";
    Server().On(2110, hostsim::RowsReply({Info(list)}));
    Start();
    PickRow(0, kList);
    EXPECT_EQ(::SendMessageA(Item(kShareholder), CB_GETCOUNT, 0, 0), 1000);
    Select(kShareholder, 999);
    EXPECT_EQ(Txt(kSeat), "999");
}

// Two holdings are picked while both lookups wait. When the answers come, only the one for the
// holding picked last may fill the form; the earlier one would show the accounts of the wrong
// fund.
TEST_F(CustodyTest, AnInformationAnswerForAnotherHoldingFillsNothing) {
    // Only 110002 gets C1@56, so the combo tells which of the two answers was used.
    Server().On(2110, {{402, "110002"}}, hostsim::RowsReply({Info("C1@56")}));
    Start();
    HoldAnswers();
    PickRow(0, kList);
    PickRow(1, kList);
    ReleaseAnswers();
    HoldAnswers(false);
    Pump();
    EXPECT_EQ(ComboItems(Item(kShareholder)), std::vector<std::string>{"C1"});
    EXPECT_EQ(Txt(kSeat), "56");
}

// ---- The stops
// ------------------------------------------------------------------------------------------------

TEST_F(CustodyTest, TheQuantityTakesDigitsAndZeroOrNothingIsRefused) {
    Start();
    PickRow(0, kList);
    // Nothing typed, then "0", then letters (which the edit refuses, so "0" stays).
    ExpectBox("请输入委托数量", Ok());
    PressOrder();
    for (const char* typed : {"0", "ab"}) {
        SCOPED_TRACE(typed);
        Type(kQuantity, typed);
        // The same box serves for nothing typed and for zero, and the focus goes back to the
        // quantity.
        ExpectBox("请输入委托数量", Ok());
        PressOrder();
        EXPECT_TRUE(HasFocus(kQuantity));
    }
    // The letters never reached the edit.
    EXPECT_EQ(Txt(kQuantity).find('a'), std::string::npos);
    EXPECT_TRUE(Requests(2100).empty());
    EXPECT_TRUE(IsEnabled(kOrder));
}

// Typing accepts digits only, but a limit such as 20.5 has a decimal part. Copying it with the
// button must keep that part through the confirmation and into field 404.
TEST_F(CustodyTest, AllCopiesTheLimitAsShown) {
    Start();
    PickRow(1, kList);
    EXPECT_EQ(Txt(kLimit), "20.5");
    EXPECT_EQ(Txt(kHeld), "20.5");
    EXPECT_EQ(Txt(kValue), "30.00");
    Click(kAll);
    EXPECT_EQ(Txt(kQuantity), "20.5");
    ExpectBoxContaining("委托数量: 20.5\r\n", Ok());
    ExpectBox("基金转托管已委托成功!", Ok());
    PressOrder();
    EXPECT_EQ(LastRequest(2100).Get(404), "20.5");
}

TEST_F(CustodyTest, NoCodeAndNoSeatAreRefused) {
    Start("fund.ZTG_TCW");
    // Nothing has been picked yet, so the missing code is reported before quantity or seat.
    ExpectBox("请输入正确的基金代码", Ok());
    PressOrder();
    PickRow(0, kList);
    Type(kQuantity, "1");
    // With code and quantity in place only the seat is missing; in this mode a pick does not fill
    // it.
    ExpectBox("对方席位号不能为空!", Ok());
    PressOrder();
    EXPECT_TRUE(HasFocus(kSeat));
    EXPECT_TRUE(Requests(2100).empty());
}

// The form is complete here, so the mode alone causes the refusal, and it comes before the
// confirmation.
TEST_F(CustodyTest, QueryOnlyModeRefusesTheTransfer) {
    Host().Gui().SetQueryOnlyMode(1);
    Start();
    PickRow(0, kList);
    Type(kQuantity, "1");
    ExpectBox("查询模式下不能进行交易!", Ok());
    PressOrder();
    EXPECT_TRUE(Requests(2100).empty());
}

TEST_F(CustodyTest, CancellingTheConfirmationSendsNothing) {
    Start();
    PickRow(0, kList);
    Type(kQuantity, "1");
    ExpectBoxContaining("转托管类别", Cancel());
    PressOrder();
    // A disabled control cannot take the focus, so a disabled code field is accepted as well.
    EXPECT_TRUE(HasFocus(kCode) || !IsEnabled(kCode));
    EXPECT_TRUE(Requests(2100).empty());
    EXPECT_TRUE(IsEnabled(kOrder));
}

// ---- The guard, the suitability check
// --------------------------------------------------------------------------

TEST_F(CustodyTest, ASecondPressEnterOrTabWhileTheTransferIsOutSendsNothing) {
    Start();
    PickRow(0, kList);
    Type(kQuantity, "100");
    HoldAnswers();
    ExpectBox(kConfirmOut, Ok());
    PressOrder();
    // The button is disabled for as long as the transfer waits for its answer.
    EXPECT_FALSE(IsEnabled(kOrder));
    PressOrder();
    ::SetFocus(Item(kQuantity));
    // Enter and Tab reach the submission without the button, so disabling the button is not
    // enough. No confirmation is announced for them, because none may appear.
    Key(kQuantity, VK_RETURN);
    ::SetFocus(Item(kQuantity));
    Key(kQuantity, VK_TAB);
    EXPECT_EQ(Requests(2100).size(), 1u);
    // Announced just before the release, which delivers the held answer and with it this box.
    ExpectBox("基金转托管已委托成功!", Ok());
    ReleaseAnswers();
    HoldAnswers(false);
    Pump();
    EXPECT_TRUE(IsEnabled(kOrder));
}

// The box shows the server's text alone. The code stays in the form and the button comes back, so
// the investor can correct and retry.
TEST_F(CustodyTest, ARefusedTransferShowsTheServerTextAndKeepsTheForm) {
    Server().On(2100, hostsim::ErrorReply(1, -3, "席位不存在"));
    Start();
    PickRow(0, kList);
    Type(kQuantity, "100");
    ExpectBox(kConfirmOut, Ok());
    ExpectBox("席位不存在", Ok());
    PressOrder();
    EXPECT_EQ(Txt(kCode), "110001");
    EXPECT_TRUE(IsEnabled(kOrder));
}

// Keeps what the suitability check was called with. The texts are copied into strings, so they can
// be compared after the call has returned.
struct SdxSeen {
    std::string product, c393, screenMode, pageId;
    int runs = 0;
};
// The hook takes plain functions, which cannot carry state of their own, so the record and the
// result to return are globals.
SdxSeen g_seen;
int g_sdxResult = 0;

int SdxMode(IAddinPort*, LPCSTR) {
    return 2;
}
// Stands in for the real check: it records the arguments, turning null texts into empty ones, sets
// a token and returns the result chosen by the test.
int SdxCheck(IKxGUIUtility*, IAddin*, IAddinPort*, HWND, LPCSTR product, LPCSTR c393, LPCSTR screenMode,
             LPCSTR, LPCSTR, LPCSTR pageId, LONG, CString& token, LPCSTR) {
    g_seen.product = product ? product : "";
    g_seen.c393 = c393 ? c393 : "";
    g_seen.screenMode = screenMode ? screenMode : "";
    g_seen.pageId = pageId ? pageId : "";
    ++g_seen.runs;
    // Set on every run, so the test can show that the token does not travel with the order.
    token = "TOKEN";
    return g_sdxResult;
}
// Results 1 and 3 end the submission; any other value, 0 included, lets it continue.
BOOL SdxStops(int result) {
    return result == 1 || result == 3;
}

TEST_F(CustodyTest, TheSuitabilityCheckSeesTheProductAndStopsOrLetsGoWithoutItsToken) {
    TRADING_SDX_HOOK hook{&SdxMode, &SdxCheck, &SdxStops, "\xFF"};
    SetTradingSdxHook(&hook);
    Start();
    PickRow(0, kList);
    Type(kQuantity, "100");
    // Result 1 stops the submission before the confirmation, so no box is announced for this
    // press.
    g_sdxResult = 1;
    PressOrder();
    EXPECT_EQ(g_seen.runs, 1);
    EXPECT_EQ(g_seen.product, "110001");
    EXPECT_EQ(g_seen.c393, "000001");
    // The same 40 that the order carries in field 400.
    EXPECT_EQ(g_seen.screenMode, "40");
    EXPECT_EQ(g_seen.pageId, "PC.fund.ZTG");
    EXPECT_TRUE(Requests(2100).empty());
    // The form was kept after the stop, so a second press with result 0 goes through without
    // typing anything again.
    g_sdxResult = 0;
    ExpectBox(kConfirmOut, Ok());
    ExpectBox("基金转托管已委托成功!", Ok());
    PressOrder();
    ASSERT_EQ(Requests(2100).size(), 1u);
    // The check did hand out a token, but this order has no field 1284 at all, not even an empty
    // one.
    EXPECT_FALSE(LastRequest(2100).Has(1284));
    // Takes the hook out again, so tests that follow do not run into this recorder.
    SetTradingSdxHook(nullptr);
}

// ---- Kept lists, bad answers
// -------------------------------------------------------------------------------------

TEST_F(CustodyTest, OnlyAnAcceptedAccountsAnswerIsKept) {
    // The first answer is an error and must leave nothing kept. The next activation therefore asks
    // 2126 again, and only that accepted answer is stored under its name.
    Server().On(2126, hostsim::ErrorReply(1, -1, "无"));
    Start();
    EXPECT_FALSE(HasNamed("JJZHCX"));
    Server().On(2126, hostsim::RowsReply({hostsim::Row{{417, "A0001"}, {426, "000001"}}}));
    ::SendMessageA(Window(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_EQ(Requests(2126).size(), 2u);
    EXPECT_TRUE(HasNamed("JJZHCX"));
}

TEST_F(CustodyTest, WithoutKeptHoldingsOrPastTheirEndARowDoesNothing) {
    Start();
    // Row 5 lies past the end of the holdings, so the code must stay empty.
    ActivateRow("5,");
    EXPECT_EQ(Txt(kCode), "");
    // From here on the holdings request fails. A new activation must not lead to a fund lookup or
    // fill the code.
    Server().On(2106, hostsim::ErrorReply(1, -1, "无"));
    ::SendMessageA(Window(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_TRUE(Requests(2110).empty());
    EXPECT_EQ(Txt(kCode), "");
}

TEST_F(CustodyTest, TheNoteNamesTheServiceTelephoneOfTheSettings) {
    Key("WTCONTROL", "ZTGKFDH", "95000");
    Start();
    hostsim::HostControl* notes = HostCtl(kNotes);
    ASSERT_NE(notes, nullptr);
    // The number from the settings is placed directly before the full stop, with no space around
    // it.
    EXPECT_NE(notes->Text().find("客服电话95000。"), std::string::npos);
}

} // namespace
} // namespace custodytest
