// String table of the trading subsystem: the fund and wealth-product order screens and the
// fixed-investment plans. The texts all order screens share come first; each screen adds its
// own block.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_trading.h"

// Holds the risk-prompt texts and the order-cancellation texts as ID and string rows. The rows are
// grouped by screen and not sorted by ID: 12070 comes before 12013, and 1820 before 10700, so a
// search that assumes ascending IDs would miss rows. Placeholders bind each text to its arguments:
// the fund confirmation takes five strings starting with the operation category, the contract one
// four, and the batch summary three integers for total, succeeded and failed. The doubled comma in
// the reassess button list leaves an empty middle field, which holds its position.
const STRINGRESOURCE g_TradingStrings[] = {
    // Shared by the order screens.
    {IDS_RISK_QUESTION, "该基金有风险，是否继续%s?"},
    {IDS_RISK_CAPTION, "风险提示"},
    {IDS_RISK_DECLINED, "%s交易已取消!"},
    {IDS_RISK_BUTTONS_REASSESS, "继续交易,,重新测评"},
    {IDS_RISK_CAPTION_CONFIRM, "投资者风险承受能力确认书"},
    {IDS_RISK_CAPTION_DISCLOSE, "风险提示书"},

    // The order-cancellation screen.
    {IDS_CANCEL_CHOOSE_BANK, "请选择您要撤消的交易单!\r\n"},
    {IDS_CANCEL_NO_JOB, "未能获得可用的工作句柄"},
    {IDS_CANCEL_CAPTION, "信息提示"},
    {IDS_CANCEL_FAILED_VARIANT40, "基金撤单请求处理失败,证券系统返回的原因是:\r\n%s"},
    {IDS_CANCEL_ERROR, "错误种类:%d 错误代码:%d 错误信息:%s"},
    {IDS_CANCEL_SUBMITTED, "撤单已提交"},
    {IDS_CANCEL_SUBMITTED_REASON, "%s\r\n\r\n证券系统返回的原因:\r\n%s"},
    {IDS_CANCEL_APPLIED, "您的申请已提交"},
    {IDS_CANCEL_SUMMARY, "撤单请求发送完成，总撤单次数%d,成功次数%d,失败次数%d"},
    {IDS_CANCEL_SUMMARY_TERMINATE, "撤单请求发送完成，总解约次数%d,成功次数%d,失败次数%d"},
    {IDS_CANCEL_NO_STORED_LIST, "JobHandler已损坏"},
    {IDS_CANCEL_CATEGORY_CONTRACT, "合约解约"},
    {IDS_CANCEL_CONFIRM_CONTRACT, "操作类别: %s\t\t\r\n产品代码: %s\r\n产品名称: %s\r\n流水号: %s\r\n"},
    {IDS_CANCEL_CATEGORY_FUND, "基金撤单"},
    {IDS_CANCEL_CONFIRM_FUND,
     "操作类别: %s\t\t\r\n买卖方向: %s\r\n基金代码: %s\r\n基金名称: %s\r\n委托编号: %s\r\n"},
    {IDS_CANCEL_CATEGORY_WEALTH, "理财撤单"},
    {IDS_CANCEL_CONFIRM_WEALTH,
     "操作类别: %s\t\t\r\n买卖方向: %s\r\n产品代码: %s\r\n产品名称: %s\r\n委托编号: %s\r\n"},
    {IDS_CANCEL_DECLINED, "撤单操作已取消"},
    {IDS_CANCEL_NON_TRADING, "现为非交易时段，您的委托将被系统作为下一交易时段的正式委托，非交易时段进行委托存在一定风险，请确认是否继续?"},
    {IDS_CANCEL_CHOOSE_CONTRACT, "请选择你要撤消的合约单!"},
    {IDS_CANCEL_CHOOSE_FUND, "请选择你要撤消的开放式基金交易单!\r\n您可以在此页面双击记录进行撤单,也可以在基金委托查询界面双击记录进行撤单!"},
    {IDS_CANCEL_CONFIRM_BATCH, "共有%d笔委托需要撤单,请确认"},
    {IDS_CANCEL_ROW_COUNT, "共%d条"},
    {IDS_CANCEL_CONFIRM_ZZJH, "操作类别: %s\t\t\r\n产品代码: %s\r\n产品名称: %s\r\n"},
    {IDS_CANCEL_BUTTON_TERMINATE, "解 约"},
};
// Taken from the array itself, so it matches the 31 rows above and needs no edit when a screen
// adds its block.
const size_t g_TradingStringCount = sizeof(g_TradingStrings) / sizeof(g_TradingStrings[0]);
