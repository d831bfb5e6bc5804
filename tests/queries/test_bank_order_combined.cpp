// The combined subscription-and-purchase mode of the bank order screen. It has no entry of its own
// in the add-in's tree: the test adds one for "banklc.WT_JJRGSG" to the module linked into the
// test, and drives it as the host does. The kind comes with the product (field 397); a product
// without a kind gives no product request and no order.
#include "bank_module_fixture.h"
#include "fixture/host_fixture.h"

#include "host/messages.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_entry.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/queries/dlg_bank_lc.h"

#include <gtest/gtest.h>

namespace {

using hostsim::Int;
using hostsim::Text;
using orvtest::Ok;
using orvtest::SameFields;

constexpr int kCode = 6002;
constexpr int kKind = 7393;
constexpr int kAmount = 6009;
constexpr int kOrder = 7391;
constexpr int kList = 100;
const char kCaption[] = "银行理财认申购";

class BankOrderCombined : public banktest::BankModuleTest {
protected:
    void SetUp() override {
        BankModuleTest::SetUp();
        // Once per process (the module object lives on between the cases of one run); the host
        // reads the tree when it is first asked for an entry, so the entry goes in before that.
        static bool bAdded = false;
        if (!bAdded) {
            bAdded = true;
            BuildFeatureEntry(TheApp().m_pAddin, ENTRY_TYPE_MAINVIEW, 2, "banklc.WT_JJRGSG",
                              reinterpret_cast<UINT_PTR>(kCaption), nullptr, 0,
                              FindFeatureClass("CDlg_BankLC"), 1032);
        }
        Server().On(2256, hostsim::RowsReply({
                              hostsim::Row{{1136, "BK0001"}, {393, "C01"}, {397, " 1 "}},
                              hostsim::Row{{1136, "BK0002"}, {393, "C02"}, {397, "0"}},
                              hostsim::Row{{1136, "BK0003"}, {393, "C03"}, {397, ""}},
                          }));
        Server().On(2262, hostsim::RowsReply({hostsim::Row{{393, "C01"}, {417, "ACC1"}}}));
        Server().On(2110, hostsim::RowsReply(
                              {hostsim::Row{{403, "产品"}, {426, "C01"}, {406, "1.0"}, {301, "10.00"}}}));
        Server().On(2100, hostsim::RowsReply({hostsim::Row{{146, "W9"}}}));
    }
};

TEST_F(BankOrderCombined, KindComesWithTheRowAndChoosesTextAndBusinessType) {
    ASSERT_NE(Open("banklc.WT_JJRGSG"), nullptr);
    EXPECT_TRUE(SameFields(LastRequest(2256), {})) << "no business type in the combined list request";
    EXPECT_TRUE(IsShown(kKind));
    EXPECT_FALSE(IsEnabled(kKind));

    struct Case {
        int row;
        const char* code;
        int kind;
        const char* confirm;
    };
    const Case cases[] = {
        {0, "BK0001", 1, "操作类别: 银行产品申购\r\n产品代码: BK0001\r\n产品名称: 产品\r\n认购金额: 5\r\n"},
        {1, "BK0002", 0, "操作类别: 银行产品认购\r\n产品代码: BK0002\r\n产品名称: 产品\r\n认购金额: 5\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        PickRow(c.row, kList);
        EXPECT_TRUE(
            SameFields(LastRequest(2110), {Text(402, c.code), Text(426, std::string("C0") + c.code[5]),
                                           Int(400, c.kind), Int(397, 3)}));
        Type(kAmount, "5");
        ExpectBox(c.confirm, Ok());
        ExpectBoxContaining("W9", Ok());
        Click(kOrder);
        const hostsim::Request order = LastRequest(2100);
        EXPECT_TRUE(SameFields(order, {Text(402, c.code), Text(426, "C01"), Text(417, "ACC1"),
                                       Int(400, c.kind), Int(397, 3), Text(405, "5"), Text(1223, "1")}));
    }
}

TEST_F(BankOrderCombined, RowWithoutAKindAsksToChooseAndSendsNothing) {
    ASSERT_NE(Open("banklc.WT_JJRGSG"), nullptr);
    ExpectBox("请选择委托列表", Ok());
    PickRow(2, kList);
    EXPECT_EQ(Requests(2110).size(), 0u);
    EXPECT_EQ(TextOf(kCode), "BK0003");
    Type(kAmount, "5");
    ExpectBox("委托类别未知，请重新选择产品代码", Ok());
    Click(kOrder);
    EXPECT_EQ(Requests(2100).size(), 0u);
}

// Firm variant 75 fetches no result in the combined mode: the first number is the result.
TEST_F(BankOrderCombined, Variant75ShowsTheNumberAtOnce) {
    g_FirmVariant = 75;
    ASSERT_NE(Open("banklc.WT_JJRGSG"), nullptr);
    PickRow(0, kList);
    Type(kAmount, "5");
    ExpectBoxContaining("操作类别: 银行产品申购", Ok());
    ExpectBox("您的请求已提交，委托编号:W9", Ok());
    Click(kOrder);
    Wait(5000);
    EXPECT_EQ(Requests(2100).size(), 1u);
}

} // namespace
