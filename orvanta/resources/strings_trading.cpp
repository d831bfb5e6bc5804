// String table of the trading subsystem: the fund and wealth-product order screens and the
// fixed-investment plans. The texts all order screens share come first; each screen adds its
// own block.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_trading.h"

const STRINGRESOURCE g_TradingStrings[] = {
    // Shared by the order screens.
    {IDS_RISK_QUESTION, "该基金有风险，是否继续%s?"},
    {IDS_RISK_CAPTION, "风险提示"},
    {IDS_RISK_DECLINED, "%s交易已取消!"},
    {IDS_RISK_BUTTONS_REASSESS, "继续交易,,重新测评"},
    {IDS_RISK_CAPTION_CONFIRM, "投资者风险承受能力确认书"},
    {IDS_RISK_CAPTION_DISCLOSE, "风险提示书"},
};
const size_t g_TradingStringCount = sizeof(g_TradingStrings) / sizeof(g_TradingStrings[0]);
