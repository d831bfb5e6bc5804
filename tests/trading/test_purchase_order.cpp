// The subscription and purchase order on the simulated host: the stops of the submission with
// their texts and focus, the order's fields compared whole, the risk-match question with its one
// resend, the order guard against a second press, and the answers that follow the order.
#include "purchase_fixture.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/protocol.h"

#include <gtest/gtest.h>

namespace purchasetest {
namespace {

using orvtest::Cancel;
using orvtest::No;
using orvtest::Ok;
using orvtest::SameFields;
using orvtest::Text;
using orvtest::Yes;

class PurchaseOrder : public PurchaseScreenTest {
protected:
    // A fund of company 000088 with its account; its information carries the cash.
    void PutFund(const std::string& code = "880001") {
        PutFundCodes({FundRow(code, "稳健债券", "000088", "0"), FundRow(code, "稳健债券", "000088", "1")});
        PutNamed("JJZHCX", 2126, {hostsim::Row{{417, "A8001"}, {426, "000088"}}});
        Server().On(
            2110, hostsim::RowsReply({hostsim::Row{
                      {402, code}, {403, "稳健债券"}, {406, "1.0862"}, {426, "000088"}, {301, "5000.00"}}}));
    }
    // Opens the entry, types the code and the amount.
    void Fill(const std::string& feature, const std::string& code, const std::string& amount) {
        ASSERT_NE(OpenScreen(feature), nullptr);
        Type(kCode, code);
        Pump();
        Type(kAmount, amount);
    }
    std::vector<std::string> BoxTexts() {
        std::vector<std::string> out;
        for (const hostsim::BoxRecord& b : Boxes())
            out.push_back(b.text);
        return out;
    }
};

// Each stop shows its text, sends nothing, leaves the focus on the field at fault and lets the
// next press run again.
TEST_F(PurchaseOrder, EachStopShowsItsTextAndSendsNothing) {
    struct Case {
        const char* feature;
        const char* code;
        const char* amount;
        const char* text;
        int focus;
    };
    const Case cases[] = {
        {"fund.WT_JJSG", "", "100", "请输入基金代码", kCode},
        {"fund.WT_JJSG", "88000", "100", "请输入完整的基金代码", kCode},
        {"fund.WT_JJSG", "880001", "", "请输入申购金额", kAmount},
        {"fund.WT_JJSG", "880001", "0", "输入的申购金额无效！", kAmount},
        {"fund.WT_JJSG", "880001", ".", "输入的申购金额无效！", kAmount},
        {"fund.WT_JJRG", "880001", "0.0000000001", "输入的认购金额无效！", kAmount},
        {"fund.WT_JJRG", "880001", "", "请输入认购金额", kAmount},
        {"fund.WT_YYSG", "880001", "0", "输入的申购金额无效！", kAmount},
        {"fund.WT_YYRG", "880001", "", "请输入认购金额", kAmount},
        {"financ.CYLC", "880001", "", "请输入参与金额", kAmount},
    };
    PutFund();
    PutNamed("LCDMCX", 2208, {hostsim::Row{{391, "880001"}, {392, "稳健理财"}, {393, "000088"}, {395, "0"}}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.feature) + " " + c.code + " / " + c.amount);
        Fill(c.feature, c.code, c.amount);
        for (int press = 0; press < 2; ++press) {
            ExpectBox(c.text, Ok());
            Click(kOrder);
        }
        EXPECT_EQ(CountOf(2100), 0u);
        EXPECT_EQ(::GetFocus(), Item(c.focus));
        EXPECT_TRUE(IsEnabled(kOrder));
    }
}

TEST_F(PurchaseOrder, QueryOnlyRefusesBeforeAnything) {
    PutFund();
    Host().Gui().SetQueryOnlyMode(1);
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectBox("查询模式下不能进行交易!", Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 0u);
}

// The order's fields, whole and in their order; the amount goes as typed, the words come from the
// same decimal; 409 only in the reservation modes; mode 9 sends business type "1" with tag 9.
TEST_F(PurchaseOrder, OrderFieldsByMode) {
    struct Case {
        const char* feature;
        const char* biz;
        int tag;
        bool date;
    };
    const Case cases[] = {{"fund.WT_JJSG", "1", 1, false},
                          {"fund.WT_JJRG", "0", 0, false},
                          {"fund.WT_YYSG", "3", 3, true},
                          {"fund.WT_YYRG", "6", 6, true}};
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N1"}}}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.feature);
        Fill(c.feature, "880001", "1000.50");
        ExpectBoxContaining("1000.50", Ok());
        ExpectAnyBox(Ok()); // the result
        Click(kOrder);
        const hostsim::Request order = LastRequest(2100);
        std::vector<orvtest::FieldValue> fields = {
            Text(400, c.biz),        Text(426, "000088"), Text(417, "A8001"), Text(402, "880001"),
            Text(405, "1000.50"),    Text(951, ""),       Text(485, ""),      Text(1284, ""),
            Text(1217, "SDX.ORDER"), Text(429, "-1")};
        if (c.date)
            fields.push_back(Text(409, order.Get(409)));
        fields.push_back(Text(1223, "0"));
        EXPECT_TRUE(SameFields(order, fields));
        EXPECT_EQ(order.tag, c.tag);
        EXPECT_EQ(order.Has(409), c.date);
    }
}

TEST_F(PurchaseOrder, ChargeCodeFollowsTheConfiguration) {
    Key("WTFUNC", "JJSFFS", "1");
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N1"}}}));
    Fill("fund.WT_JJSG", "880001", "100");
    Select(kCharge, 1);
    ExpectBoxContaining("收费方式: 后端收费", Ok());
    ExpectAnyBox(Ok());
    Click(kOrder);
    EXPECT_EQ(LastRequest(2100).Get(429), "2");
}

TEST_F(PurchaseOrder, CashWarningFromExactDecimals) {
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N1"}}}));
    Fill("fund.WT_JJSG", "880001", "5000.01");
    ExpectBoxContaining("申购金额大于可用资金,交易可能不会成功!", Ok());
    ExpectAnyBox(Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 1u);
}

TEST_F(PurchaseOrder, ResultShowsTheContractNumberAndResetsTheForm) {
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "20260105000200"}}}));
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectBox("基金申购已提交,合同号是20260105000200", Ok());
    Click(kOrder);
    EXPECT_EQ(TextOf(kCode), "");
    EXPECT_EQ(TextOf(kAmount), "");
    EXPECT_TRUE(IsEnabled(kOrder));
}

TEST_F(PurchaseOrder, DividendFollowUpShowsBothNumbers) {
    Key("WTCONTROL", "JJSGRGFHFS", "1");
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N100"}}}));
    Server().On(2114, hostsim::RowsReply({hostsim::Row{{146, "D200"}}}));
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectBoxContaining("分红方式: 红利转投", Ok());
    ExpectBox("基金申购已提交,合同号是N100\r\n开放式基金分红设置已提交,合同号是D200", Ok());
    Click(kOrder);
    EXPECT_TRUE(SameFields(LastRequest(2114), {Text(402, "880001"), Text(426, "000088"), Text(408, "0")}));
}

TEST_F(PurchaseOrder, RefusedDividendStillShowsTheContractNumber) {
    Key("WTCONTROL", "JJSGRGFHFS", "1");
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N100"}}}));
    Server().On(2114, hostsim::ErrorReply(1, 7, "busy"));
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectBox("基金申购已提交,合同号是N100\r\n开放式基金分红设置已提交,证券系统返回的原因:\r\nbusy", Ok());
    Click(kOrder);
}

TEST_F(PurchaseOrder, RefusedOrderEmptiesTheAmountAndShowsTheReason) {
    PutFund();
    Server().On(2100, hostsim::ErrorReply(1, 42, "额度不足"));
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectBox("错误种类:1 错误代码:42 错误信息:额度不足", Ok());
    Click(kOrder);
    EXPECT_EQ(TextOf(kAmount), "");
    EXPECT_EQ(TextOf(kCode), "880001");
    EXPECT_TRUE(IsEnabled(kOrder));
}

// ---- Risk-match question ----

class PurchaseRisk : public PurchaseOrder {
protected:
    void SetUp() override {
        PurchaseOrder::SetUp();
        Key("WTCONTROL", "JYFXJS", "1");
        PutFund();
        Mismatch({hostsim::Row{{1223, "1"}, {149, "风险不匹配"}}});
    }
    // Orders asking the check get these rows; the others their contract number.
    void Mismatch(std::vector<hostsim::Row> rows) {
        Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N9"}}}));
        Server().On(2100, {{1223, "1"}}, hostsim::RowsReply(std::move(rows)));
    }
};

TEST_F(PurchaseRisk, YesResendsOnceWithoutTheCheck) {
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectBox("风险不匹配", Yes());
    ExpectBox("基金申购已提交,合同号是N9", Ok());
    Click(kOrder);
    const std::vector<hostsim::Request> orders = Requests(2100);
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].Get(1223), "1");
    EXPECT_EQ(orders[1].Get(1223), "0");
    EXPECT_EQ(orders[1].Get(951), "");
    EXPECT_EQ(orders[1].Get(1284), "");
    EXPECT_EQ(orders[1].Get(405), "100");
    EXPECT_EQ(orders[1].Get(417), "A8001");
    EXPECT_TRUE(IsEnabled(kOrder));
}

TEST_F(PurchaseRisk, NoCancelsAndSendsNothingMore) {
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectBox("风险不匹配", No());
    ExpectBox("申购交易已取消!", Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 1u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

TEST_F(PurchaseRisk, EmptyServerTextAsksTheModeQuestion) {
    Mismatch({hostsim::Row{{1223, "1"}}});
    Fill("fund.WT_JJRG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectBox("该基金有风险，是否继续认购?", No());
    ExpectAnyBox(Ok());
    Click(kOrder);
}

TEST_F(PurchaseRisk, Variant30ThirdButtonStopsTheQuestion) {
    Variant(30);
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectAnyBox(hostsim::BoxAnswer::Result(4));
    ExpectAnyBox(Ok());
    Click(kOrder);
    ASSERT_EQ(CountOf(2100), 2u);
    EXPECT_EQ(Profile(hostsim::ProfileKind::kUser).GetValue("12345678_JJCPCheckRiskFlag", "WTTSJJ"),
              std::string("0"));
    // The "4" record went out without an answer window.
    bool bRecord = false;
    for (const hostsim::Request& r : Requests(2110))
        bRecord = bRecord || (r.Get(1223) == "4" && !r.hwnd);
    EXPECT_TRUE(bRecord);
    // The next order asks nothing.
    Type(kCode, "880001");
    Pump();
    Type(kAmount, "200");
    ExpectAnyBox(Ok());
    ExpectAnyBox(Ok());
    Click(kOrder);
    EXPECT_EQ(LastRequest(2100).Get(1223), "0");
    EXPECT_EQ(CountOf(2100), 3u);
}

TEST_F(PurchaseRisk, OverlongServerTextIsCutOnACharacter) {
    const std::string longText(20000, 'x');
    Mismatch({hostsim::Row{{1223, "1"}, {149, longText}}});
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectBox(std::string(511, 'x'), No());
    ExpectAnyBox(Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 1u);
}

// ---- The order guard ----

TEST_F(PurchaseOrder, SecondPressAndEnterWhileTheOrderIsOutSendNothing) {
    PutFund();
    Server().On(2100, hostsim::Reply{hostsim::RowsReply({hostsim::Row{{146, "N1"}}}).answer, false, 500});
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 1u);
    EXPECT_FALSE(IsEnabled(kOrder));
    // A press that reaches the screen all the same, and Enter in the amount.
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kOrder, BN_CLICKED),
                   reinterpret_cast<LPARAM>(Item(kOrder)));
    Key(kAmount, VK_RETURN);
    EXPECT_EQ(CountOf(2100), 1u);
    ExpectBox("基金申购已提交,合同号是N1", Ok());
    Wait(600);
    EXPECT_EQ(CountOf(2100), 1u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

// ---- Answers ----

TEST_F(PurchaseOrder, CodeListStoredOnlyWhenAccepted) {
    Server().On(2116, hostsim::ErrorReply(1, 1, "down"));
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Pump();
    EXPECT_TRUE(Boxes().empty());
    Server().On(2116, hostsim::RowsReply({FundRow("880001", "稳健债券", "000088", "0")}));
    ASSERT_NE(OpenScreen("fund.WT_JJRG"), nullptr);
    Pump();
    Server().On(2110, hostsim::RowsReply({hostsim::Row{{402, "880001"}, {403, "稳健债券"}, {301, "1"}}}));
    Type(kCode, "880001");
    EXPECT_EQ(CountOf(2110), 1u);
}

TEST_F(PurchaseOrder, FundInformationBadFieldsAndCashWithoutCurrencyZero) {
    PutFundCodes({FundRow("880001", "稳健债券", "000088", "0")});
    Key("WTCONTROL", "JJSGRGFHFS", "1");
    Server().On(2110, hostsim::RowsReply(
                          {hostsim::Row{{402, "880001"}, {403, "稳健债券"}, {429, "abc"}, {466, "99x"}}}));
    Server().On(104, hostsim::RowsReply({hostsim::Row{{132, "1"}, {301, "77"}}}));
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Type(kCode, "880001");
    Pump();
    EXPECT_EQ(TextOf(6004), "稳健债券");
    EXPECT_EQ(TextOf(6006), "");
    EXPECT_TRUE(IsShown(kDividend)); // 466 "99x" is no fixed method
}

TEST_F(PurchaseOrder, AnswerForACodeThatLeftTheFormIsDropped) {
    PutFundCodes(
        {FundRow("880001", "稳健债券", "000088", "0"), FundRow("880002", "成长混合", "000088", "0")});
    HoldAnswers();
    Server().Handle(2110, [](const hostsim::Request& r) -> std::optional<hostsim::Reply> {
        return hostsim::RowsReply(
            {hostsim::Row{{402, r.Get(402)}, {403, r.Get(402) == "880001" ? "A" : "B"}, {301, "1"}}});
    });
    ASSERT_NE(OpenScreen("fund.WT_JJSG"), nullptr);
    Type(kCode, "880001");
    Type(kCode, "880002");
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(TextOf(6004), "B");
}

} // namespace
} // namespace purchasetest

namespace purchasetest {
namespace {

// A second answer of function 2100 at the screen, as a duplicated delivery: a request the test
// sends to the screen's window with the mode's tag (fields chosen to pick the server's reply).
class PurchaseDuplicate : public PurchaseRisk {
protected:
    void SendDuplicate(const std::string& riskFlag, int tag) {
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->Reset(0);
        job->SetFuncNo(2100);
        job->SetField(1223, riskFlag.c_str(), 0);
        job->Send(Window(), WM_JOB_ANSWER, tag, 0);
        job->Release();
        client->Release();
    }
};

TEST_F(PurchaseDuplicate, DuplicatedRiskAnswerResendsOnce) {
    Server().On(2100, {{1223, "0"}},
                hostsim::Reply{hostsim::RowsReply({hostsim::Row{{146, "N9"}}}).answer, false, 500});
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectBox("风险不匹配", Yes());
    Click(kOrder);
    ASSERT_EQ(Requests(2100).size(), 2u);
    // The first order's mismatch answer once more while the resend is out: nothing is asked.
    SendDuplicate("1", 1);
    Pump();
    EXPECT_EQ(Requests(2100).size(), 3u); // the test's own request only
    ExpectBox("基金申购已提交,合同号是N9", Ok());
    Wait(600);
    EXPECT_EQ(Boxes().size(), 3u);
    // An answer after the form was reset finds no order: it shows nothing.
    SendDuplicate("0", 1);
    Wait(600);
    EXPECT_EQ(Boxes().size(), 3u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

// The suitability check of a configured feature: request 198 carries the product, its company, the
// business type, the page of the feature and the amount; the order then carries "SDX.ORDER".
TEST_F(PurchaseOrder, SuitabilityCheckArguments) {
    Key("TOTAL_SDX", "SDX_GN", "1");
    Key("TOTAL_SDX", "SDX_FID_01", "fund.WT_JJSG;2");
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N1"}}}));
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectAnyBox(Ok());
    Click(kOrder);
    ASSERT_EQ(Requests(198).size(), 1u);
    const hostsim::Request check = LastRequest(198);
    EXPECT_EQ(check.Get(391), "880001");
    EXPECT_EQ(check.Get(393), "000088");
    EXPECT_EQ(check.Get(130), "1");
    EXPECT_EQ(check.Get(362), "PC.fund.WT_JJSG");
    EXPECT_EQ(check.Get(1217), "SDX.CHECK_RISK_PRODUCTCODE,");
    EXPECT_EQ(check.Get(1227), "100");
    EXPECT_EQ(check.Get(125), "\xFF");
    EXPECT_EQ(CountOf(2100), 1u);
}

} // namespace
} // namespace purchasetest

namespace purchasetest {
namespace {

// The assessment steps of the firm variants: a missing (state 0) or expired (3) assessment stops
// the order with the variant's box and may open the questionnaire; variant 6 may take the default
// level instead, which is recorded (136) and lets the order go on.
class PurchaseAssessment : public PurchaseOrder {
protected:
    void FundFlags(int state) {
        hostsim::ProfileStore& store = Profile(hostsim::ProfileKind::kUser);
        const std::string element = "12345678_JJCPCheckRiskFlag";
        store.SetValue(element, "HaveJJCPCheckRiskFlag", "1");
        store.SetValue(element, "JJCPCheckRiskFlag", std::to_string(state).c_str());
        store.SetValue(element, "HaveJJCP", "0");
    }
    bool OpenedAssessment() {
        for (const hostsim::OpenedFeature& f : Records().opened)
            if (f.id == "fund.JJCP")
                return true;
        return false;
    }
};

TEST_F(PurchaseAssessment, VariantStops) {
    struct Case {
        int variant;
        int state;
        const char* part; // of the box's text
        UINT flags;
        bool opens; // the box is answered OK and the questionnaire opens
    };
    const Case cases[] = {
        {40, 0, "您尚未进行风险承受能力等级测评", 0x40, false},
        {40, 3, "测评结果已过期", 0x40, false},
        {30, 3, "您尚未进行风险承受能力等级测评", 0x41, true},
        {32, 0, "该客户[12345678]还没有进行基金投资抗风险级别评定", 0x40, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant * 10 + c.state);
        Variant(c.variant);
        Key("WTFUNC", "JJCP", "1");
        FundFlags(c.state);
        PutFund();
        Fill("fund.WT_JJSG", "880001", "100");
        Records().opened.clear();
        const size_t nBoxes = Boxes().size();
        ExpectBoxContaining(c.part, Ok());
        Click(kOrder);
        ASSERT_EQ(Boxes().size(), nBoxes + 1);
        EXPECT_EQ(Boxes().back().flags, c.flags);
        EXPECT_EQ(OpenedAssessment(), c.opens);
        EXPECT_EQ(CountOf(2100), 0u);
        if (!c.opens) { // else the questionnaire is the active screen now
            EXPECT_TRUE(IsEnabled(kOrder));
        }
    }
}

TEST_F(PurchaseAssessment, Variant6DefaultLevelIsRecordedAndTheOrderGoesOn) {
    Variant(6);
    Key("WTFUNC", "JJCP", "1");
    Key("WTCONTROL", "JYFXJS", "1");
    FundFlags(0);
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N6"}}}));
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Cancel());                                                           // the configured text
    ExpectBox("如果您不及时填写风险测评,您的风险级别将默认为'积极性',确定吗?", Ok()); // the default level
    ExpectAnyBox(Ok());                                                               // the confirmation
    ExpectAnyBox(Ok());                                                               // the result
    Click(kOrder);
    EXPECT_TRUE(SameFields(LastRequest(136), {Text(113, "2")}));
    EXPECT_EQ(LastRequest(136).tag, 136);
    EXPECT_EQ(
        Profile(hostsim::ProfileKind::kUser).GetValue("12345678_JJCPCheckRiskFlag", "JJCPCheckRiskFlag"),
        std::string("4"));
    // The default level asks no risk-match check.
    EXPECT_EQ(LastRequest(2100).Get(1223), "0");
}

TEST_F(PurchaseOrder, NonTradingTimeQuestionCancelStops) {
    Key("WTCONTROL", "NoTimeTip", "1");
    Clock(2026, 1, 5, 16, 0, 0);
    PutFund();
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectBoxContaining("现为非交易时段", Cancel());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 0u);
}

TEST_F(PurchaseOrder, Variant18SendsTwoDecimalsAndNeedsAnAccount) {
    Variant(18);
    PutFund();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "N18"}}}));
    Fill("fund.WT_JJSG", "880001", "12.345");
    ExpectBoxContaining("申购金额: 12.35", Ok());
    ExpectBox("本次委托已受理，请两个工作日后（QD基金三个工作日）查询基金公司确认情况!", Ok());
    Click(kOrder);
    EXPECT_EQ(LastRequest(2100).Get(405), "12.35");
    // Without an account of the company a purchase is refused.
    PutNamed("JJZHCX", 2126, {hostsim::Row{{417, "B1"}, {426, "000099"}}});
    Type(kCode, "880001");
    Pump();
    Type(kAmount, "10");
    ExpectBox("您没有开立该基金的基金账户，请开立稳健债券账户!", Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 1u);
}

} // namespace
} // namespace purchasetest

namespace purchasetest {
namespace {

// Refusals of the order by variant and switch; the amount is emptied in each.
TEST_F(PurchaseOrder, RefusalTexts) {
    struct Case {
        int variant;
        bool weakTip;
        const char* text;
    };
    const Case cases[] = {
        {0, false, "错误种类:1 错误代码:9 错误信息:拒绝"},
        {0, true, "拒绝"},
        {16, true, "您的申请处理失败，原因是:\r\n拒绝"},
        {40, false, "基金申购请求处理失败，证券系统返回的原因:\r\n拒绝"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Variant(c.variant);
        Key("WTCONTROL", "WEAKTIP", c.weakTip ? "1" : "0");
        PutFund();
        Server().On(2100, hostsim::ErrorReply(1, 9, "拒绝"));
        Fill("fund.WT_JJSG", "880001", "100");
        ExpectAnyBox(Ok());
        ExpectBox(c.text, Ok());
        Click(kOrder);
        EXPECT_EQ(TextOf(kAmount), "");
        EXPECT_TRUE(IsEnabled(kOrder));
    }
}

// Broken order answers: no rows, a result code that is no number, a result in broken GBK; each
// shows one result, asks nothing and leaves the order button usable.
TEST_F(PurchaseRisk, BrokenOrderAnswers) {
    struct Case {
        std::vector<hostsim::Row> rows;
        const char* text;
    };
    const Case cases[] = {
        {{}, "基金申购已提交,合同号是"},
        {{hostsim::Row{{1223, "abc"}, {146, "N7"}}}, "基金申购已提交,合同号是N7"},
        {{hostsim::Row{{1223, "0"}, {146, "N8\x81"}}}, "基金申购已提交,合同号是N8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Server().On(2100, {{1223, "1"}}, hostsim::RowsReply(c.rows));
        Fill("fund.WT_JJSG", "880001", "100");
        const size_t before = Requests(2100).size();
        ExpectAnyBox(Ok());
        ExpectBox(c.text, Ok());
        Click(kOrder);
        EXPECT_EQ(Requests(2100).size(), before + 1);
        EXPECT_TRUE(IsEnabled(kOrder));
    }
}

} // namespace
} // namespace purchasetest

namespace purchasetest {
namespace {

// Firm variant 24 tells the server the investor's answer to the question: consent "2" before the
// resend, refusal "3" instead of it, both as fund-information records of the form's fund.
TEST_F(PurchaseRisk, Variant24RecordsTheAnswer) {
    Variant(24);
    Clock(2026, 1, 5, 10, 0, 0);
    Fill("fund.WT_JJSG", "880001", "100");
    ExpectAnyBox(Ok());
    ExpectAnyBox(Ok()); // the question (OK goes on)
    ExpectAnyBox(Ok()); // the result
    Click(kOrder);
    ASSERT_EQ(CountOf(2100), 2u);
    EXPECT_TRUE(SameFields(LastRequest(2110),
                           {Text(402, "880001"), Text(400, "1"), Text(426, "000088"), Text(1223, "2")}));

    Type(kCode, "880001");
    Pump();
    Type(kAmount, "100");
    ExpectAnyBox(Ok());
    ExpectAnyBox(Cancel());
    ExpectBox("申购交易已取消!", Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 3u);
    EXPECT_TRUE(SameFields(LastRequest(2110),
                           {Text(400, "1"), Text(402, "880001"), Text(426, "000088"), Text(1223, "3")}));
}

} // namespace
} // namespace purchasetest
