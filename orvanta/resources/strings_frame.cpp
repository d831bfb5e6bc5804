// String table of the add-in frame and the support library: message-box captions, the captions
// of the function entries, configuration defaults, the texts of reading an answer and the numeral
// tables of the Chinese amount texts.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_frame.h"

const STRINGRESOURCE g_FrameStrings[] = {
    // Message-box captions.
    {IDS_CAPTION_TIP, "提示"},
    {IDS_CAPTION_INFO, "信息提示"},
    {IDS_CAPTION_INFO_TIP, "信息提示"},
    // The add-in's description.
    {IDS_ADDIN_DESCRIPTION, "基金模块"},
    // Captions of the function entries and of the fund group.
    {IDS_ENTRY_FUND_GROUP, "基金标签"},
    {IDS_ENTRY_FINANC_GROUP, "理财标签"},
    {IDS_ENTRY_FINANC_QUERY, "理财查询"},
    {IDS_ENTRY_FUND_RISK_LEVEL_QUERY, "基金风险级别查询"},
    {IDS_ENTRY_RISK_TEST, "风险承受能力测试"},
    {IDS_ENTRY_RISK_RESULT_QUERY, "风险测评查询和打印"},
    {IDS_ENTRY_FUND_SUBSCRIBE, "基金认购"},
    {IDS_ENTRY_FUND_PURCHASE, "基金申购"},
    {IDS_ENTRY_FUND_REDEEM, "基金赎回"},
    {IDS_ENTRY_RESERVE_SUBSCRIBE, "预约认购"},
    {IDS_ENTRY_RESERVE_PURCHASE, "预约申购"},
    {IDS_ENTRY_RESERVE_REDEEM, "预约赎回"},
    {IDS_ENTRY_ORDER_CANCEL, "委托撤单"},
    {IDS_ENTRY_FUND_CONVERT, "基金转换"},
    {IDS_ENTRY_FUND_DIVIDEND_SETTING, "基金分红设置"},
    {IDS_ENTRY_SMART_FIXED_INVEST, "基金智能定投"},
    {IDS_ENTRY_SMART_FIXED_REDEEM, "基金智能定期赎回"},
    {IDS_ENTRY_FIXED_INVEST, "基金定投"},
    {IDS_ENTRY_FUND_SHARES_QUERY, "基金份额查询"},
    {IDS_ENTRY_ORDER_QUERY, "委托查询"},
    {IDS_ENTRY_DEAL_QUERY, "成交查询"},
    {IDS_ENTRY_TODAY_ORDER_QUERY, "当日委托查询"},
    {IDS_ENTRY_HISTORY_ORDER_QUERY, "历史委托查询"},
    {IDS_ENTRY_TODAY_DEAL_QUERY, "当日成交查询"},
    {IDS_ENTRY_HISTORY_DEAL_QUERY, "历史成交查询"},
    {IDS_ENTRY_NONTRADE_TODAY_ORDER, "非交易当日委托"},
    {IDS_ENTRY_NONTRADE_ORDER_QUERY, "非交易委托查询"},
    {IDS_ENTRY_FUND_CODE_QUERY, "基金代码查询"},
    {IDS_ENTRY_FUND_COMPANY_QUERY, "基金公司查询"},
    {IDS_ENTRY_FUND_ACCOUNT_QUERY, "基金账号查询"},
    {IDS_ENTRY_RISK_INFO_QUERY, "风险信息查询"},
    {IDS_ENTRY_RISK_MATCH_CODE_QUERY, "风险匹配基金代码查询"},
    {IDS_ENTRY_DIVIDEND_DETAIL_QUERY, "基金分红明细查询"},
    {IDS_ENTRY_FUND_SELLER_QUERY, "基金销售人查询"},
    {IDS_ENTRY_FUND_STATEMENT_QUERY, "基金对账单查询"},
    {IDS_ENTRY_FUND_DELIVERY_QUERY, "基金交割单查询"},
    {IDS_ENTRY_FUND_ACCOUNT_OPEN, "基金开户"},
    {IDS_ENTRY_FUND_DATA_CHANGE, "基金修改资料"},
    {IDS_ENTRY_FUND_ASSESSMENT, "基金测评"},
    {IDS_ENTRY_INSTITUTION_ASSESSMENT, "机构版测评"},
    {IDS_ENTRY_BATCH_ACCOUNT_OPEN, "批量基金开户"},
    {IDS_ENTRY_DEFAULT, "默认"},
    {IDS_ENTRY_FINANC_SUBSCRIBE, "理财认购"},
    {IDS_ENTRY_FINANC_JOIN, "参与理财"},
    {IDS_ENTRY_FINANC_EXIT, "退出理财"},
    {IDS_ENTRY_FINANC_CANCEL, "理财撤单"},
    {IDS_ENTRY_FINANC_DIVIDEND_SETTING, "理财分红设置"},
    {IDS_ENTRY_FINANC_SHARES_QUERY, "理财份额查询"},
    {IDS_ENTRY_FINANC_TODAY_ORDER, "理财当日委托"},
    {IDS_ENTRY_FINANC_HISTORY_ORDER, "理财历史委托"},
    {IDS_ENTRY_FINANC_DEAL_QUERY, "理财成交查询"},
    {IDS_ENTRY_FINANC_CODE_QUERY, "理财代码查询"},
    {IDS_ENTRY_FINANC_ACCOUNT_QUERY, "理财账号查询"},
    {IDS_ENTRY_FINANC_ACCOUNT_OPEN, "理财开户"},
    {IDS_ENTRY_FINANC_ASSESSMENT, "理财测评"},
    {IDS_ENTRY_GEM_ASSESSMENT, "创业板测评"},
    {IDS_ENTRY_GEM_RISK_INFO_QUERY, "创业版风险信息查询"},
    {IDS_ENTRY_ECONTRACT_SIGN, "电子合约签署"},
    {IDS_ENTRY_ECONTRACT_FORCED_SIGN, "强制电子合约签署"},
    {IDS_ENTRY_ECONTRACT_CANCEL, "电子合约解约"},
    {IDS_ENTRY_ECONTRACT_HISTORY_QUERY, "电子合约流水查询"},
    {IDS_ENTRY_ECONTRACT_STATE_QUERY, "电子合约状态查询"},
    {IDS_ENTRY_COLLECTIVE_ASSET_NOTICE, "集合资产管理业务网上交易须知"},
    {IDS_ENTRY_STOCK_ASSESSMENT, "股票测评"},
    {IDS_FUND_GROUP_CAPTION, "开放式基金"},
    // Title word that the feature gate shows beside the account-opening and assessment
    // entries in the firm variant that configures one by default.
    {IDS_TITLE_WORD_DEFAULT, "温馨提示"},
    // Defaults of configuration lists: investment purposes, dividend methods.
    {IDS_INVEST_PURPOSES_DEFAULT, "幸福养老,子女教育,购房,购车"},
    {IDS_DIVIDEND_METHODS_DEFAULT, "红利转投,现金分红,利得现金增值再投资,增值现金利得再投资"},
    // Reading a request's answer: no job handle, server error.
    {IDS_ANSWER_NO_JOB, "未能获得可用的工作句柄"},
    {IDS_ANSWER_ERROR_FORMAT, "错误种类:%d 错误代码:%d 错误信息:%s"},
    // Texts of order and query screens that the frame's services rely on.
    {IDS_RISK_LEVEL_DEFAULT_CONFIRM, "如果您不及时填写风险测评,您的风险级别将默认为'积极性',确定吗?"},
    {IDS_ASSESSMENT_STATE_TIMEOUT, "查询“普通基金测评”状态失败，原因是：通讯超时"},
    // Numeral tables of the Chinese amount and share texts: units by place, digits, and
    // whole/tenths/hundredths.
    {IDS_NUMERAL_PLACE_UNITS, "元拾佰仟万拾佰仟亿拾佰仟"},
    {IDS_NUMERAL_DIGITS, "零壹贰叁肆伍陆柒捌玖"},
    {IDS_NUMERAL_MARKS, "整角分"},
    // The notice of the fund page's placeholder screen ("FundBlankView").
    {IDS_BLANKVIEW_NOTICE, "尊敬的客户您好！\r\n"
                           "开放式基金功能请在行情交易模式下进入【快捷交易】--【场外基金】模块！"},
};

const size_t g_FrameStringCount = sizeof(g_FrameStrings) / sizeof(g_FrameStrings[0]);
