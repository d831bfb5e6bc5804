// The value-added plan screen: the reserved quota and the status of a plan contract chosen in the
// list, the account's reserved funds with its tip; the checks, the confirmations, the requests and
// their answers, and the answers that must not reach the form.
#include "trading_fixture.h"

#include "host/messages.h"
#include "hostsim/host_controls.h"
#include "hostsim/list_control.h"

#include <gtest/gtest.h>

namespace {

using hostsim::Int;
using hostsim::Text;
using orvtest::Cancel;
using orvtest::Ok;

// Drives the plan screen against a simulated host and server in its three modes. For quota
// (ZZJHBLDSZ) and status (ZZJHZTWH), opening sends 2216 for the contracts, and choosing a row
// sends 2218, whose answer fills the form. Submitting then passes the checks and a confirmation
// before 2220 or 2222 goes out. The reserved-funds mode (ZZJHYLZJSZ) has no list and sends 2218 on
// opening. Replies must be set before the request they answer, and box answers queued before the
// click that raises the box.
constexpr int kCode = 6005;
constexpr int kName = 6004;
constexpr int kQuota = 7372;
constexpr int kQuotaLabel = 6277;
constexpr int kDate = 6167;
constexpr int kSubmit = 6161;
constexpr int kRefill = 6162;
constexpr int kStatus = 7375;
constexpr int kStatusLabel = 7374;
constexpr int kCurrency = 7389;
constexpr int kCurrent = 6006;
constexpr int kSetTime = 6007;
constexpr int kWords = 7405;
constexpr int kTip = 7390;
constexpr int kListId = 100;

class ValueAddedTest : public orvtest::TradingFixture {
protected:
    void SetUp() override {
        TradingFixture::SetUp();
        ASSERT_NE(LoadModule(), nullptr);
        // These replies stand for the whole test; a test that needs another one calls On again for
        // the same number, which replaces it.
        Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "1"}}}));
        Server().On(2216, hostsim::RowsReply({Contract(0), Contract(1)}));
        Server().On(2218, hostsim::RowsReply({Settings("50000.00", "20261231", "1")}));
        Server().On(2220, hostsim::RowsReply({hostsim::Row{{149, "额度已设置"}}}));
        Server().On(2222, hostsim::RowsReply({hostsim::Row{{149, ""}}}));
        LoadSettings();
    }
    // The code is padded with spaces on purpose: " 880001 " has to reach the form and the requests
    // as "880001". Field 393 of the row goes out again as field 426.
    static hostsim::Row Contract(int i) {
        const std::string n = std::to_string(i);
        return hostsim::Row{
            {391, " 88000" + n + " "}, {392, "货币" + n}, {393, "00008" + n}, {1227, "HT" + n}};
    }
    // Both date fields get the same value, so these tests cannot tell which of them the screen
    // reads. The name also hides the Settings() other fixtures call, which needs qualifying inside
    // this class.
    static hostsim::Row Settings(const std::string& amount, const std::string& date,
                                 const std::string& status) {
        return hostsim::Row{{405, amount}, {1176, date}, {127, date}, {1227, "P-1"}, {114, status}};
    }
    std::string PickerDate() {
        SYSTEMTIME st{};
        ::SendMessageA(Item(kDate), DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&st));
        // Large enough for whatever the three 16-bit values hold: at most five digits each, 15 in
        // all, plus the terminating null.
        char text[16];
        std::snprintf(text, sizeof(text), "%04d%02d%02d", st.wYear, st.wMonth, st.wDay);
        return text;
    }
    // Opens a contract mode and chooses contract 1.
    void ChooseContract(const std::string& feature) {
        // A fatal assertion returns from this helper alone, so the calling test carries on after a
        // failed Open.
        ASSERT_NE(Open(feature), nullptr);
        PickRow(1);
    }
};

TEST_F(ValueAddedTest, AQuotaForAContractFromTheListGoesOutAndTheFormEmptiesAfterTheAnswer) {
    ChooseContract("ZZJHBLDSZ");
    // Opening asks once.
    ASSERT_EQ(Requests(2216).size(), 1u);
    EXPECT_TRUE(Requests(2216)[0].fields.empty());
    // Field 1227 is still empty here. The contract's own "HT1" is not sent; the value used when
    // submitting is "P-1", from the answer to this query.
    const hostsim::Request query = LastRequest(2218);
    EXPECT_EQ(query.fields,
              (std::vector<hostsim::FieldValue>{Text(402, "880001"), Text(426, "000081"), Text(1227, "")}));
    EXPECT_EQ(TextOf(kCode), "880001");
    EXPECT_EQ(TextOf(kName), "货币1");
    EXPECT_EQ(TextOf(kQuota), "50000.00");
    EXPECT_EQ(PickerDate(), "20261231");
    Type(kQuota, "800.5");
    ExpectBox("操作类别: 增值计划额度设置\r\n产品代码: 880001\r\n产品名称: 货币1\r\n保留额度: "
              "800.5\r\n保留期限: 20261231",
              Ok());
    ExpectBox("额度已设置", Ok());
    Click(kSubmit);
    // Field 113 goes along although this mode shows no status control; its 1 agrees with the
    // status in the settings answer.
    EXPECT_EQ(LastRequest(2220).calls,
              (std::vector<hostsim::FieldValue>{Text(402, "880001"), Text(426, "000081"), Text(405, "800.5"),
                                                Text(127, "20261231"), Text(1227, "P-1"), Int(113, 1)}));
    EXPECT_EQ(Boxes()[0].flags, static_cast<UINT>(MB_OKCANCEL | MB_ICONQUESTION));
    EXPECT_EQ(Boxes()[1].caption, "信息提示");
    EXPECT_EQ(TextOf(kCode), "");
    EXPECT_EQ(TextOf(kQuota), "");
    // One query from opening and one after the successful setting.
    EXPECT_EQ(Requests(2216).size(), 2u) << "the contracts asked again";
    EXPECT_FALSE(Host().IsBusy());
}

// The answered quota fills the edit first and a typed one then replaces it, so the two together
// decide which amount is checked.
struct QuotaCase {
    const char* name;
    const char* typed; // "" leaves the settings answer's quota
    const char* answered;
    const char* box; // "" when the confirmation comes
};

class QuotaChecks : public ValueAddedTest, public ::testing::WithParamInterface<QuotaCase> {};

TEST_P(QuotaChecks, TheBoundsAreExactDecimalsBothAllowed) {
    const QuotaCase& c = GetParam();
    // Has to come before the contract is chosen, because choosing it is what fetches the settings.
    Server().On(2218, hostsim::RowsReply({Settings(c.answered, "20261231", "0")}));
    ChooseContract("ZZJHBLDSZ");
    if (*c.typed)
        Type(kQuota, c.typed);
    if (*c.box) {
        ExpectBox(c.box, Ok());
        Click(kSubmit);
        EXPECT_EQ(Requests(2220).size(), 0u);
        EXPECT_EQ(Boxes().back().caption, "提示");
    } else {
        // Reaching the confirmation shows that the amount passed the check; answering Cancel then
        // ends the case without a request.
        ExpectBoxContaining("增值计划额度设置", Cancel());
        Click(kSubmit);
        EXPECT_EQ(Requests(2220).size(), 0u) << "declined";
    }
}

// Amounts below one cent come from the server's answer because the edit refuses a third decimal.
// 0.001 passes and 0.0009 does not; at the top 1000000000 passes and 1000000001 does not.
INSTANTIATE_TEST_SUITE_P(
    Bounds, QuotaChecks,
    ::testing::Values(QuotaCase{"Empty", "", "", "请输入保留额度"},
                      QuotaCase{"Zero", "0", "1", "请输入保留额度"},
                      QuotaCase{"ZeroPointZeroZero", "0.00", "1", "请输入保留额度"},
                      QuotaCase{"LowBoundFromTheServer", "", "0.001", ""},
                      QuotaCase{"BelowTheLowBoundFromTheServer", "", "0.0009", "请输入保留额度"},
                      QuotaCase{"OneCent", "0.01", "1", ""}, QuotaCase{"HighBound", "1000000000", "1", ""},
                      QuotaCase{"OverTheHighBound", "1000000001", "1",
                                "保留额度超过上限(上限十亿),请重新输入"}),
    [](const ::testing::TestParamInfo<QuotaCase>& info) { return std::string(info.param.name); });

TEST_F(ValueAddedTest, NoContractChosenAsksForOne) {
    ASSERT_NE(Open("ZZJHBLDSZ"), nullptr);
    ExpectBox("请双击右侧列表选择合约", Ok());
    Click(kSubmit);
    EXPECT_EQ(Requests(2220).size(), 0u);
}

TEST_F(ValueAddedTest, TheQuotaEditRefusesAThirdDecimalAndLetters) {
    ChooseContract("ZZJHBLDSZ");
    Type(kQuota, "12.34");
    // The last key is refused while the earlier ones stay, which leaves 12.34 and not an empty
    // edit.
    Type(kQuota, "12.345");
    EXPECT_EQ(TextOf(kQuota), "12.34");
    // Each key is checked: the letter is taken back.
    Type(kQuota, "12a");
    EXPECT_EQ(TextOf(kQuota), "12");
}

TEST_F(ValueAddedTest, TheStatusModeSendsTheChosenIndexAndNamesIt) {
    ChooseContract("ZZJHZTWH");
    EXPECT_TRUE(IsShown(kStatus));
    EXPECT_TRUE(IsShown(kStatusLabel));
    EXPECT_FALSE(IsShown(kQuota));
    EXPECT_FALSE(IsShown(kQuotaLabel));
    EXPECT_EQ(TextOf(kStatus), "暂停") << "the settings answer's status 1";
    // Moves away from the answered status 1, so that the 0 sent later can come only from this
    // choice.
    Select(kStatus, 0);
    ExpectBox("操作类别: 增值计划状态设置\r\n产品代码: 880001\r\n产品名称: 货币1\r\n暂停期限: "
              "20261231\r\n协议状态: 正常",
              Ok());
    // The reply to 2222 carries an empty text, so the screen shows its own wording; the quota
    // test's reply had a text, which was shown instead.
    ExpectBox("您的请求已提交成功", Ok());
    Click(kSubmit);
    const hostsim::Request r = LastRequest(2222);
    EXPECT_EQ(r.Get(113), "0");
    EXPECT_EQ(r.calls.back(), Int(113, 0));
    EXPECT_EQ(r.Get(127), "20261231");
}

TEST_F(ValueAddedTest, SettingsDatesAreSetUnchangedAndADateOfNoDayKeepsThePicker) {
    Server().On(2218, hostsim::RowsReply({Settings("1", "20991231", "0")}));
    ChooseContract("ZZJHBLDSZ");
    // Gives the picker a date unlike the other tests' 20261231, so that the loop below can
    // recognise it as kept.
    EXPECT_EQ(PickerDate(), "20991231");
    for (const char* bad : {"20240230", "x", "2026123"}) {
        Server().On(2218, hostsim::RowsReply({Settings("1", bad, "0")}));
        PickRow(0);
        EXPECT_EQ(PickerDate(), "20991231") << bad;
        // The new row was taken even though its date was not: a bad date does not hold up the rest
        // of the form.
        EXPECT_EQ(TextOf(kCode), "880000");
    }
}

struct OpeningCase {
    const char* name;
    const char* feature;
    int query; // the query each opening sends
};

class OpeningQueries : public ValueAddedTest, public ::testing::WithParamInterface<OpeningCase> {};

// The screen's making asks, and its first activation (posted right after) not once more; the host
// bringing the open screen back asks again.
TEST_P(OpeningQueries, OpeningAsksOnceAndBringingTheScreenBackAsksAgain) {
    const OpeningCase& c = GetParam();
    ASSERT_NE(Open(c.feature), nullptr);
    EXPECT_EQ(Requests(c.query).size(), 1u) << "opening";
    ASSERT_NE(Open(c.feature), nullptr);
    EXPECT_EQ(Requests(c.query).size(), 2u) << "brought back";
    // The second Open brought the existing screen back instead of making another.
    EXPECT_EQ(Host().Screens().size(), 1u);
}

// The reserved-funds mode has no contracts to list, so its opening query is the settings request
// itself.
INSTANTIATE_TEST_SUITE_P(Modes, OpeningQueries,
                         ::testing::Values(OpeningCase{"Quota", "ZZJHBLDSZ", 2216},
                                           OpeningCase{"Status", "ZZJHZTWH", 2216},
                                           OpeningCase{"ReservedFunds", "ZZJHYLZJSZ", 2218}),
                         [](const ::testing::TestParamInfo<OpeningCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(ValueAddedTest, WhileARequestIsOutNothingElseGoesAndAnOlderAnswerIsDropped) {
    ASSERT_NE(Open("ZZJHBLDSZ"), nullptr);
    // Held only after opening, so the contract list has already arrived and the settings query is
    // the one left waiting.
    HoldAnswers();
    PickRow(1);
    ASSERT_EQ(Requests(2218).size(), 1u);
    EXPECT_FALSE(IsEnabled(kSubmit));
    EXPECT_FALSE(IsEnabled(kListId));
    // A second double click and a submit send nothing while the settings wait.
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("0"));
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kSubmit, BN_CLICKED), 0);
    // The two messages went straight to the window, past the disabled controls, so it is the
    // screen's own handling that must ignore them.
    Pump();
    EXPECT_EQ(Requests(2218).size(), 1u);
    // An answer of a settings query that is not the outstanding one changes nothing.
    SendTo(Window(), 2218, 2218);
    const std::deque<hostsim::PendingAnswer>& waiting = Host().Answers().Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    // Both numbers are copied before anything is released, because waiting refers to the host's
    // live queue. The screen's own query stands first and the foreign one second.
    const int foreign = waiting[1].request.seq;
    const int own = waiting[0].request.seq;
    Server().On(2218, hostsim::RowsReply({Settings("7.00", "20260301", "0")}));
    ASSERT_TRUE(Host().Answers().Release(foreign));
    Pump();
    EXPECT_EQ(TextOf(kQuota), "");
    // The foreign answer must not end the wait either; the button comes back only with the
    // screen's own answer.
    EXPECT_FALSE(IsEnabled(kSubmit));
    ASSERT_TRUE(Host().Answers().Release(own));
    Pump();
    EXPECT_TRUE(IsEnabled(kSubmit));
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(ValueAddedTest, ARefusedSettingShowsTheServersTextAndKeepsTheForm) {
    Server().On(2220, hostsim::ErrorReply(1, -3, "额度不足"));
    ChooseContract("ZZJHBLDSZ");
    ExpectBoxContaining("增值计划额度设置", Ok());
    ExpectBox("额度不足", Ok());
    Click(kSubmit);
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_EQ(TextOf(kCode), "880001");
    // Still just the opening query: the contracts are asked again after a success, not after a
    // refusal.
    EXPECT_EQ(Requests(2216).size(), 1u);
    EXPECT_TRUE(IsEnabled(kSubmit));
}

TEST_F(ValueAddedTest, ARowWithoutAKeptListOrWithoutACodeSendsNothing) {
    // With the contract query refused, the screen has no list in which to look up the activated
    // row.
    Server().On(2216, hostsim::ErrorReply(1, -1, "无合约"));
    ASSERT_NE(Open("ZZJHBLDSZ"), nullptr);
    ExpectBox("JobHandler已损坏", Ok());
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("0,"));
    Pump();
    EXPECT_EQ(Boxes().back().caption, "信息提示");
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONERROR));
    // Now there is a list, but the row's code is blank once trimmed, so no settings query may
    // follow.
    PutNamed("ZZJHJYCX", 2216, {hostsim::Row{{391, "  "}, {392, "空"}}});
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, kListId, reinterpret_cast<LPARAM>("0,"));
    Pump();
    EXPECT_EQ(Requests(2218).size(), 0u);
    EXPECT_TRUE(IsEnabled(kSubmit));
}

TEST_F(ValueAddedTest, TheReservedFundsModeAsksAtOnceAndShowsTheTipInRed) {
    // The file holds a backslash and a letter where the tip needs a line break; the screen has to
    // turn each \r\n written out this way into a real one.
    HomeFile("KnbsTradeTips.cfg", "[Tips]\r\nZZJHYLZJSZ_TipInfo=第一行\\r\\n第二行\\r\\n第三行\r\n");
    ASSERT_NE(Open("ZZJHYLZJSZ"), nullptr);
    EXPECT_EQ(Requests(2216).size(), 0u);
    ASSERT_EQ(Requests(2218).size(), 1u);
    EXPECT_TRUE(Requests(2218)[0].fields.empty());
    EXPECT_EQ(List(kListId), nullptr) << "no list";
    EXPECT_EQ(TextOf(kSubmit), "确定");
    EXPECT_EQ(TextOf(kRefill), "重填");
    EXPECT_TRUE(IsShown(kRefill));
    EXPECT_EQ(TextOf(kCurrency), "人民币");
    EXPECT_FALSE(IsEnabled(kCurrency));
    EXPECT_FALSE(IsShown(kCode));
    EXPECT_FALSE(IsShown(kDate));
    EXPECT_EQ(TextOf(kCurrent), "50000.00");
    EXPECT_EQ(TextOf(kSetTime), "20261231");
    hostsim::HostControl* tip = HostCtl(kTip);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->Text(), "第一行\r\n第二行\r\n第三行");
    // A COLORREF keeps red in its lowest byte, so 255 is pure red.
    EXPECT_EQ(tip->TextColor(), static_cast<COLORREF>(255));
    // The rows stand under one another.
    RECT currency{};
    RECT quota{};
    RECT words{};
    ::GetWindowRect(Item(kCurrency), &currency);
    ::GetWindowRect(Item(kQuota), &quota);
    ::GetWindowRect(Item(kWords), &words);
    EXPECT_LT(currency.top, quota.top);
    EXPECT_LT(quota.top, words.top);
}

TEST_F(ValueAddedTest, TheReservedFundsAmountInWordsRefillAndZeroSent) {
    ASSERT_NE(Open("ZZJHYLZJSZ"), nullptr);
    Type(kQuota, "1234.5");
    EXPECT_EQ(TextOf(kWords), "壹仟贰佰叁拾肆元伍角");
    Click(kRefill);
    EXPECT_EQ(TextOf(kQuota), "");
    // An empty amount is refused here but 0 is accepted, unlike the quota mode, which refuses
    // both.
    ExpectBox("请输入要预留的资金(输入0表示全额不预留)", Ok());
    Click(kSubmit);
    EXPECT_EQ(Requests(2220).size(), 0u);
    Type(kQuota, "0");
    ExpectBox("操作类别: 预留资金设置\r\n修改预留资金: 0\r\n", Ok());
    ExpectBox("额度已设置", Ok());
    Click(kSubmit);
    // No code, date or status goes out in this mode, just the amount and the value from the
    // settings answer.
    EXPECT_EQ(LastRequest(2220).calls, (std::vector<hostsim::FieldValue>{Text(405, "0"), Text(1227, "P-1")}));
    EXPECT_EQ(Requests(2218).size(), 2u) << "the settings asked again";
}

TEST_F(ValueAddedTest, AMissingTipFileOrATipOfManyEscapesIsSafe) {
    ASSERT_NE(Open("ZZJHYLZJSZ"), nullptr);
    ASSERT_NE(HostCtl(kTip), nullptr);
    EXPECT_EQ(HostCtl(kTip)->Text(), "");
    // An open screen would merely be brought back by the next Open; closing it makes a new one
    // that reads the file written below.
    Close(Active());
    std::string many = "[Tips]\r\nZZJHYLZJSZ_TipInfo=";
    // 2000 escapes of four characters make 8000 bytes in the file, well past the 4096 checked
    // below, and 4000 once converted.
    for (int i = 0; i < 2000; ++i)
        many += "\\r\\n";
    many += "尾\r\n";
    HomeFile("KnbsTradeTips.cfg", many);
    ASSERT_NE(Open("ZZJHYLZJSZ"), nullptr);
    const std::string text = HostCtl(kTip)->Text();
    EXPECT_LE(text.size(), 4096u);
    EXPECT_EQ(text.substr(0, 4), "\r\n\r\n");
}

} // namespace
