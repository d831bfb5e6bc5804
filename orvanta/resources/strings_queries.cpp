// String table of the query screens: the list query screen's count line, button captions and
// messages.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_queries.h"

// Supplies the user-visible Chinese texts of the list query screen and of the bank wealth-product
// order screen, each row pairing a numeric ID with one narrow string. Callers know a text only by
// its ID, so rewording a row needs no code change as long as its printf-style placeholders keep
// their number, order and type. The bank confirmation bodies differ in this: the redemption body
// takes six strings, the _52 subscription body five and the two combined bodies four, with the
// amount using two adjacent %s. Adjacent literals without a comma between them join into one text,
// so a stray comma there would change the row's fields.
const STRINGRESOURCE g_QueriesStrings[] = {
    // The list query screen.
    {IDS_QUERY_ROW_COUNT, "共%d条"},
    {IDS_QUERY_BUTTON_QUERY, "查 询"},
    {IDS_QUERY_BUTTON_PRINT, "打印"},
    {IDS_QUERY_NO_JOB, "未能获得可用的工作句柄"},
    {IDS_QUERY_CAPTION, "信息提示"},
    {IDS_QUERY_BAD_DATES, "日期输入不合法"},
    {IDS_QUERY_SPAN_365, "查询间隔不能超过365天,请重新设置查询日期! "},
    {IDS_QUERY_SPAN_DAYS, "查询间隔不能超过%d天,请重新设置查询日期! "},
    {IDS_QUERY_ASSESS_PROMPT, "您尚未进行风险承受能力测评，请您点击确定，进行测评。"},

    // The bank wealth-product order screen.
    {IDS_BANKLC_JOB_BROKEN, "Job已损坏，请刷新"},
    {IDS_BANKLC_CHOOSE_KIND, "请选择委托列表"},
    {IDS_BANKLC_ENTER_CODE, "请输入产品代码！"},
    {IDS_BANKLC_ENTER_SUBSCRIBE, "请输入认购金额！"},
    {IDS_BANKLC_ENTER_PURCHASE, "请输入申购金额！"},
    {IDS_BANKLC_ENTER_SHARES, "请输入赎回份额！"},
    {IDS_BANKLC_KIND_UNKNOWN, "委托类别未知，请重新选择产品代码"},
    {IDS_BANKLC_ESIGN_MISSING,
     "尊敬的客户您还未签署电子签名约定书协议，请点击确定按钮至电子签名约定书界面签署此协议"},
    {IDS_BANKLC_CODE_NOT_FOUND, "银行产品代码在列表中没有找到，请输入正确的银行产品代码"},
    {IDS_BANKLC_ORDER_FAILED, "您的请求申请失败，原因是: %s"},
    {IDS_BANKLC_ORDER_NUMBER, "您的请求已提交，委托编号:%s"},
    {IDS_BANKLC_CAPTION_SUBSCRIBE, "认购确认"},
    {IDS_BANKLC_CAPTION_PURCHASE, "申购购确认"},
    {IDS_BANKLC_CAPTION_REDEEM, "赎回确认"},
    {IDS_BANKLC_CONFIRM_REDEEM, "操作类别: 银行产品赎回\r\n产品代码: %s\r\n产品名称: %s\r\n赎回金额: "
                                "%s%s\r\n产品公司代码: %s\r\n产品帐号: %s\r\n"},
    {IDS_BANKLC_CONFIRM_PURCHASE, "操作类别: 银行产品申购\r\n产品代码: %s\r\n产品名称: %s\r\n申购金额: "
                                  "%s%s\r\n产品公司代码: %s\r\n产品帐号: %s\r\n"},
    {IDS_BANKLC_CONFIRM_SUBSCRIBE_52,
     "操作类别: 银行产品认购\r\n产品代码: %s\r\n产品名称: %s\r\n认购金额: %s%s\r\n产品编号: %s\r\n"},
    {IDS_BANKLC_CONFIRM_SUBSCRIBE, "操作类别: 银行产品认购\r\n产品代码: %s\r\n产品名称: %s\r\n认购金额: "
                                   "%s%s\r\n产品公司代码: %s\r\n产品帐号: %s\r\n"},
    {IDS_BANKLC_CONFIRM_COMBINED_0,
     "操作类别: 银行产品认购\r\n产品代码: %s\r\n产品名称: %s\r\n认购金额: %s%s\r\n"},
    {IDS_BANKLC_CONFIRM_COMBINED_1,
     "操作类别: 银行产品申购\r\n产品代码: %s\r\n产品名称: %s\r\n认购金额: %s%s\r\n"},
    {IDS_BANKLC_NO_ACCOUNT_CACHE, "缓存信息不存在，请“刷新”重新操作"},
    {IDS_BANKLC_SUBMITTED, "您的请求已提交"},
    {IDS_BANKLC_SUBMITTED_52, "您的请求已提交成功，稍后请到当日委托里查询委托结果"},
    {IDS_BANKLC_SHARES_UNIT, "份"},
    {IDS_BANKLC_REDEEM_LABEL, "赎回份额:"},

    // The bank order's compliance steps and the investor-status flags.
    {IDS_BANKLC_CANCELLED, "您的请求已取消"},
    {IDS_BANKLC_RISK_DEFAULT, "该产品有风险，是否继续？"},
    {IDS_BANKLC_RISK_STATE_FAILED, "查询“普通基金测评”状态失败，原因是：\r\n%s"},
    {IDS_BANKLC_ESIGN_TIMEOUT, "查询“电子签名约定书”签约状态失败，原因是：通讯超时"},
    {IDS_BANKLC_ESIGN_FAILED, "查询“电子签名约定书”签约状态失败，原因是：\r\n%s"},
    {IDS_BANKLC_RISK_UNKNOWN,
     "尊敬的客户，由于您未能提供信息或提供的信息不完整，我公司无法确定您的风险承受能力等级，由此产生的"
     "后果需由您自行承担，请您知悉。重新进行问卷测评，点击【是】"},
    {IDS_BANKLC_YES_NO, "是,否,"},
    {IDS_BANKLC_AGREEMENT_TITLE, "理财产品电子协议"},
    {IDS_BANKLC_RISK_BUTTONS, "确认委托,取消委托"},
};
// Divides the size of the whole array by the size of one row, so the count follows when rows are
// added or removed; the 43 rows above give 43. The division must stay where the full array
// definition is visible, because sizeof cannot measure an array declared with unknown bound.
const size_t g_QueriesStringCount = sizeof(g_QueriesStrings) / sizeof(g_QueriesStrings[0]);
