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
    // The subscription and purchase screen.
    {IDS_PUR_AMOUNT_PURCHASE, "申购金额:"},
    {IDS_PUR_PRODUCT_CODE, "产品代码:"},
    {IDS_PUR_PRODUCT_NAME, "产品名称:"},
    {IDS_PUR_PRODUCT_NAV, "产品净值:"},
    {IDS_PUR_AMOUNT_JOIN, "参与金额:"},
    {IDS_PUR_PRODUCT_HINT, "可双击下面列表行来选择产品代码"},
    {IDS_PUR_AMOUNT_WEALTH_SUB, "认购金额:"},
    {IDS_PUR_LIST_TITLE, "基金代码"},
    {IDS_PUR_CODE_LIST_LOST, "JobHandler已损坏"},
    {IDS_PUR_CAPTION_INFO, "信息提示"},
    {IDS_PUR_CUSTOMER_RISK,
     "\r\n   您的风险承受能力评级为:%s，%s。\r\n   请注意核对自己的风险承受能力和产品的风险匹配情况！"},
    {IDS_PUR_DIVIDEND_REINVEST, "红利转投"},
    {IDS_PUR_DIVIDEND_CASH, "现金分红"},
    {IDS_PUR_CHARGE_FRONT, "前端收费"},
    {IDS_PUR_CHARGE_BACK, "后端收费"},
    {IDS_PUR_CHARGE_CLASS_C, "C类收费"},
    {IDS_PUR_RISK_LEVEL_NONE, "无风险等级"},
    {IDS_PUR_RISK_LEVEL_LOW, "低风险等级"},
    {IDS_PUR_RISK_LEVEL_LOWER, "较低风险等级"},
    {IDS_PUR_RISK_LEVEL_MIDDLE, "中等风险等级"},
    {IDS_PUR_RISK_LEVEL_HIGHER, "较高风险等级"},
    {IDS_PUR_RISK_LEVEL_HIGH, "高风险等级"},
    {IDS_PUR_NO_CODE_LIST, "找不到基金代码相关信息"},
    {IDS_PUR_PRODUCT_NOT_LISTED, "没有产品代码为%s的相关信息，请检查基金代码输入"},
    {IDS_PUR_FUND_NOT_LISTED, "没有基金代码为%s的相关信息，请检查基金代码输入"},
};
const size_t g_TradingStringCount = sizeof(g_TradingStrings) / sizeof(g_TradingStrings[0]);
