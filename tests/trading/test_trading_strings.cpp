// The trading section of the string table: registered with the module's resources, its shared
// texts found by their names.
#include "trading_fixture.h"

#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"

#include <cstring>

namespace orvtest {
namespace {

// Looks up trading texts by id through GetString and compares them, converted to UTF-8, with the
// expected wording. A further test walks the registered sections to find the one named "trading"
// and compares its size with the table's own count. The fixture adds nothing of its own.
class TradingStrings : public TradingFixture {};

TEST_F(TradingStrings, SharedTextsByName) {
    const std::pair<UINT, const char*> texts[] = {
        {IDS_QUERY_ONLY_NO_TRADE, u8"查询模式下不能进行交易!"},
        {IDS_RISK_QUESTION, u8"该基金有风险，是否继续%s?"},
        {IDS_RISK_CAPTION, u8"风险提示"},
        {IDS_RISK_DECLINED, u8"%s交易已取消!"},
        {IDS_RISK_BUTTONS_REASSESS, u8"继续交易,,重新测评"},
        {IDS_RISK_CAPTION_CONFIRM, u8"投资者风险承受能力确认书"},
        {IDS_RISK_CAPTION_DISCLOSE, u8"风险提示书"},
        {IDS_CAPTION_TIP, u8"提示"},
    };
    // The id is printed on failure because the two texts alone do not tell which table entry is
    // wrong.
    for (const auto& t : texts)
        EXPECT_EQ(Utf8(CString(GetString(nullptr, t.first))), t.second) << t.first;
}

TEST_F(TradingStrings, SectionIsRegistered) {
    size_t count = 0;
    const STRING_SECTION* sections = GetStringSections(&count);
    bool found = false;
    for (size_t k = 0; k < count; ++k)
        if (std::strcmp(sections[k].pszName, "trading") == 0) {
            found = true;
            // A count that differs from the table's own would mean the section was registered with
            // the wrong number of entries.
            EXPECT_EQ(sections[k].nCount, g_TradingStringCount);
        }
    // Without this flag a missing section would pass unnoticed, as the comparison inside the loop
    // would not run.
    EXPECT_TRUE(found);
}

} // namespace
} // namespace orvtest

namespace orvtest {
namespace {

TEST_F(TradingStrings, PurchaseScreenTextsByName) {
    // Texts with %s are expected with the placeholder still in them: the lookup returns the stored
    // template, and filling it in is left to the caller.
    const std::pair<UINT, const char*> texts[] = {
        {IDS_PUR_NO_CODE_LIST, u8"找不到基金代码相关信息"},
        {IDS_PUR_CAPTION_INFO, u8"信息提示"},
        {IDS_PUR_FUND_NOT_LISTED, u8"没有基金代码为%s的相关信息，请检查基金代码输入"},
        {IDS_PUR_PRODUCT_NOT_LISTED, u8"没有产品代码为%s的相关信息，请检查基金代码输入"},
        {IDS_PUR_CODE_LIST_LOST, u8"JobHandler已损坏"},
        {IDS_PUR_LIST_TITLE, u8"基金代码"},
        {IDS_PUR_CUSTOMER_RISK,
         u8"\r\n   您的风险承受能力评级为:%s，%s。\r\n   请注意核对自己的风险承受能力和产品的风险匹配情况！"},
        {IDS_PUR_AMOUNT_PURCHASE, u8"申购金额:"},
        {IDS_PUR_AMOUNT_JOIN, u8"参与金额:"},
        {IDS_PUR_AMOUNT_WEALTH_SUB, u8"认购金额:"},
        {IDS_PUR_PRODUCT_HINT, u8"可双击下面列表行来选择产品代码"},
        {IDS_PUR_CHARGE_CLASS_C, u8"C类收费"},
        {IDS_PUR_RISK_LEVEL_NONE, u8"无风险等级"},
        {IDS_PUR_RISK_LEVEL_HIGH, u8"高风险等级"},
    };
    for (const auto& t : texts)
        EXPECT_EQ(Utf8(CString(GetString(nullptr, t.first))), t.second) << t.first;
}

} // namespace
} // namespace orvtest
