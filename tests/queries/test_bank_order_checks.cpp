// The bank order's checks around the confirmation: query-only mode, the e-signature check of firm
// variant 51, the capital numerals, server values longer than the record, answers that come while
// the confirmation is open, and the columns reset after a refresh.
#include "bank_order_fixture.h"

#include "host/messages.h"

#include <gtest/gtest.h>

namespace banktest {
namespace {

using hostsim::Int;
using hostsim::Text;
using orvtest::Ok;
using orvtest::SameFields;

class BankOrderChecks : public BankOrderTest {
protected:
    // The purchase screen with row 0 chosen and an amount typed.
    void ReadyToOrder(const char* amount = "1000") {
        ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
        PickRow(0, kList);
        Type(kAmount, amount);
    }
};

TEST_F(BankOrderChecks, QueryOnlyModeRefusesTheOrder) {
    Host().Gui().SetQueryOnlyMode(1);
    Load();
    ReadyToOrder();
    ExpectBox("查询模式下不能进行交易!", Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 0u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

struct EsignCase {
    const char* name;
    hostsim::Reply reply;
    bool sent;
    const char* box; // after the confirmation; "" none
    bool opensAgreement;
};

TEST_F(BankOrderChecks, Variant51EsignCheckLetsTimeOutGoOnAndStopsOnRefusalOrUnsigned) {
    Variant(51);
    Load();
    const EsignCase cases[] = {
        {"time-out goes on", hostsim::NoAnswerReply(), true, "", false},
        {"signed goes on", hostsim::RowsReply({hostsim::Row{{1223, "1"}}}), true, "", false},
        {"refusal stops", hostsim::ErrorReply(1, -9, "查询失败"), false, "查询失败", false},
        {"unsigned opens the agreement", hostsim::RowsReply({hostsim::Row{{1223, "0"}}}), false,
         "尊敬的客户您还未签署电子签名约定书协议，请点击确定按钮至电子签名约定书界面签署此协议", true},
    };
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    for (const EsignCase& c : cases) {
        SCOPED_TRACE(c.name);
        Server().Once(2602, c.reply);
        const size_t orders = CountOf(2100);
        const size_t opened = Records().opened.size();
        PickRow(0, kList);
        Type(kAmount, "1000");
        ExpectBoxContaining("操作类别: 银行产品申购", Ok());
        if (*c.box) {
            ExpectBox(c.box, Ok());
        }
        if (c.sent) {
            ExpectBoxContaining("委托编号", Ok());
        }
        Click(kOrder);
        ASSERT_EQ(CountOf(2602), Requests(2602).size());
        EXPECT_TRUE(SameFields(LastRequest(2602), {Text(1217, "EQX")}));
        EXPECT_EQ(CountOf(2100), orders + (c.sent ? 1 : 0));
        EXPECT_EQ(Records().opened.size(), opened + (c.opensAgreement ? 1 : 0));
        if (c.opensAgreement) {
            EXPECT_EQ(Records().opened.back().id, "OTC.EQXTRD");
            EXPECT_EQ(Records().opened.back().flag, 1);
        }
        EXPECT_TRUE(IsEnabled(kOrder));
    }
}

TEST_F(BankOrderChecks, CapitalNumeralsWithHaninfoFollowTheAmountSent) {
    Key("WTCONTROL", "HANINFO", "1");
    Load();
    ReadyToOrder("12345.67");
    ExpectBoxContaining("申购金额: 12345.67壹万贰仟叁佰肆拾伍元陆角柒分\r\n", Ok());
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    EXPECT_EQ(LastRequest(2100).fields.size(), 7u);
}

TEST_F(BankOrderChecks, ServerValueLongerThanTheRecordStopsBeforeTheConfirmation) {
    Server().On(2262, hostsim::RowsReply({hostsim::Row{{393, "C01"}, {417, std::string(40, '9')}}}));
    Load();
    ReadyToOrder();
    ExpectBox("Job已损坏，请刷新", Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 0u);
    EXPECT_TRUE(IsEnabled(kOrder));
}

TEST_F(BankOrderChecks, CodeOverThirtyTwoBytesIsRefusedNotCut) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    // Pasted whole: no six-character lookup on the way.
    ::SetWindowTextA(Item(kCode), std::string(33, 'A').c_str());
    Pump();
    Type(kAmount, "100");
    ExpectBox("银行产品代码在列表中没有找到，请输入正确的银行产品代码", Ok());
    Click(kOrder);
    EXPECT_EQ(CountOf(2100), 0u);
}

TEST_F(BankOrderChecks, ProductAnswerDuringTheConfirmationChangesNothing) {
    Load();
    ReadyToOrder();
    // A late product answer arrives while the investor reads the confirmation.
    Server().On(2110, hostsim::RowsReply({hostsim::Row{{403, "别的产品"}, {426, "C09"}, {406, "9.9"}}}));
    Expect(hostsim::BoxExpectation{"", true, std::nullopt, {}, Ok(), [this]() {
                                       ::SetWindowTextA(Item(kCode), "BK0002");
                                       Pump();
                                   }});
    ExpectBoxContaining("委托编号", Ok());
    Click(kOrder);
    ASSERT_EQ(CountOf(2100), 1u);
    EXPECT_TRUE(
        SameFields(LastRequest(2100), {Text(402, "BK0001"), Text(426, "C01"), Text(417, "ACC-C01"),
                                       Int(400, 1), Int(397, 3), Text(405, "1000"), Text(1223, "1")}));
}

TEST_F(BankOrderChecks, RefreshResetsTheColumnsAtTheNextAccountChange) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    hostsim::ListControl* list = List(kList);
    ASSERT_NE(list, nullptr);
    ::SendMessageA(Window(), WM_FEATURE_REFRESH, 0, 0);
    Pump();
    EXPECT_EQ(list->ShownRows().size(), 1u) << "a refresh alone changes nothing";
    EXPECT_EQ(CountOf(2256), 1u);
    HoldAnswers();
    Host().SendAccountChanged();
    Pump();
    EXPECT_EQ(list->ShownRows().size(), 0u) << "the columns only, until the list comes";
    EXPECT_EQ(CountOf(2256), 2u);
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(list->ShownRows().size(), 1u);
}

} // namespace
} // namespace banktest

namespace banktest {
namespace {

using hostsim::Int;
using hostsim::Text;
using orvtest::Ok;
using orvtest::SameFields;

TEST_F(BankOrderTest, Variant52SubscriptionNamesTheProductNumberSendsTheAltFieldsAndItsOwnFinalText) {
    Variant(52);
    Load();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, ""}, {149, "  "}}}));
    ASSERT_NE(Open("banklc.WT_JJRG"), nullptr);
    PickRow(1, kList); // the subscription list shows the products of status "0"
    Type(kAmount, "300");
    ExpectBox("操作类别: 银行产品认购\r\n产品代码: BK0002\r\n产品名称: 稳健一号\r\n认购金额: "
              "300\r\n产品编号: C01\r\n",
              Ok());
    ExpectBox("您的请求已提交成功，稍后请到当日委托里查询委托结果", Ok());
    Click(kOrder);
    EXPECT_TRUE(SameFields(LastRequest(2100), {Text(402, "BK0002"), Text(426, "C01"), Text(417, "ACC-C01"),
                                               Text(123, "X01"), Text(1299, "P250"), Int(400, 0), Int(397, 3),
                                               Text(405, "300"), Text(1223, "1")}));
}

TEST_F(BankOrderTest, FinalAnswerWithoutNumberShowsTheServersTrimmedText) {
    Load();
    Server().On(2100, hostsim::RowsReply({hostsim::Row{{149, "  已受理 "}}}));
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    Type(kAmount, "300");
    ExpectBoxContaining("申购金额: 300", Ok());
    ExpectBox("已受理", Ok());
    Click(kOrder);
}

} // namespace
} // namespace banktest

namespace banktest {
namespace {

using orvtest::Ok;

TEST_F(BankOrderTest, AccountChangeDuringAnOrderEndsItsWaitAndItsLateAnswerShowsNothing) {
    Load();
    ASSERT_NE(Open("banklc.WT_JJSG"), nullptr);
    PickRow(0, kList);
    Type(kAmount, "100");
    HoldAnswers();
    ExpectBoxContaining("申购金额: 100", Ok());
    Click(kOrder);
    ASSERT_EQ(CountOf(2100), 1u);
    EXPECT_TRUE(Host().IsBusy());
    Host().SendAccountChanged();
    Pump();
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_FALSE(Host().IsBusy());
    EXPECT_TRUE(IsEnabled(kOrder));
    for (const hostsim::BoxRecord& box : Boxes()) {
        EXPECT_EQ(box.text.find("委托编号"), std::string::npos);
    }
}

} // namespace
} // namespace banktest
