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
            EXPECT_EQ(sections[k].nCount, g_TradingStringCount);
        }
    EXPECT_TRUE(found);
}

} // namespace
} // namespace orvtest
