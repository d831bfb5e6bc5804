// String table of the query screens: the list query screen's count line, button captions and
// messages.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_queries.h"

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

    // The list query screen's row actions: order cancel, code-list filters, e-contract documents.
    {IDS_QUERY_RISK_NONE, "无风险等级"},
    {IDS_QUERY_RISK_LOW, "低风险等级"},
    {IDS_QUERY_RISK_LOWER, "较低风险等级"},
    {IDS_QUERY_RISK_MEDIUM, "中等风险等级"},
    {IDS_QUERY_RISK_HIGHER, "较高风险等级"},
    {IDS_QUERY_RISK_HIGH, "高风险等级"},
    {IDS_QUERY_CANCEL_FAILED_16, "您的申请处理失败,原因是:\r\n%s"},
    {IDS_QUERY_CANCEL_FAILED_40, "基金撤单请求处理失败,证券系统返回的原因是:\r\n%s"},
    {IDS_QUERY_CANCEL_WEAK, "撤单已提交!\r\n\r\n证券系统返回的原因:\r\n%s"},
    {IDS_QUERY_ANSWER_ERROR, "错误种类:%d 错误代码:%d 错误信息:%s"},
    {IDS_QUERY_CANCEL_SENT, "撤单已提交!"},
    {IDS_QUERY_CONTRACT_FAILED, "合约信息查询失败!\r\n\r\n证券系统返回的原因:\r\n%s"},
    {IDS_QUERY_RISK_DOC_TITLE_24, "泓岚证券%s电子合同风险揭示书"},
    {IDS_QUERY_CONTRACT_TITLE_24, "泓岚证券%s电子合同合约内容"},
    {IDS_QUERY_JOB_BROKEN, "JobHandler已损坏"},
    {IDS_QUERY_NON_TRADING, "现为非交易时段，您的委托将被系统作为下一交易时段的正式委托，非交易时段进行委托存"
                            "在一定风险，请确认是否继续?"},
    {IDS_QUERY_CANCEL_CONFIRM,
     "操作类别: %s\t\t\r\n买卖方向: %s\r\n基金代码: %s\r\n基金名称: %s\r\n委托编号: %s\r\n"},
    {IDS_QUERY_CANCEL_CATEGORY, "基金撤单"},
    {IDS_QUERY_CANCEL_DECLINED, "撤单操作已取消"},
    {IDS_QUERY_CONTRACT_TITLE_61, "汀兰证券%s电子合同内容"},
    {IDS_QUERY_RISK_DOC_TITLE_61, "汀兰证券%s电子合同风险揭示书"},
    {IDS_QUERY_RISK_DOC_BUTTON_61, "查看风险揭示"},
    {IDS_QUERY_CONTRACT_BUTTON_61, "查看电子合同"},
    {IDS_QUERY_AGREEMENT_BUTTON_61, "查看业务约定"},
    {IDS_QUERY_AGREEMENT_TITLE_61, "汀兰证券%s电子合同业务约定书"},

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
};
const size_t g_QueriesStringCount = sizeof(g_QueriesStrings) / sizeof(g_QueriesStrings[0]);
