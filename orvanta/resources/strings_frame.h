// Named IDs of the frame's section of the string table (strings_frame.cpp): the
// add-in frame and the support library. The table, the code and the tests use
// these names; a frame ID stays in this section.
#pragma once

#include "win/types.h"

// Message-box captions.
constexpr UINT IDS_CAPTION_TIP = 10001;      // "提示"
constexpr UINT IDS_CAPTION_INFO = 10090;     // "信息提示"
constexpr UINT IDS_CAPTION_INFO_TIP = 10123; // "信息提示"

// The add-in's description.
constexpr UINT IDS_ADDIN_DESCRIPTION = 10119; // "基金模块"

// Captions of the function entries and of the fund group.
constexpr UINT IDS_ENTRY_FUND_GROUP = 10002;              // "基金标签"
constexpr UINT IDS_ENTRY_FINANC_GROUP = 10003;            // "理财标签"
constexpr UINT IDS_ENTRY_FINANC_QUERY = 10004;            // "理财查询"
constexpr UINT IDS_ENTRY_FUND_RISK_LEVEL_QUERY = 10005;   // "基金风险级别查询"
constexpr UINT IDS_ENTRY_RISK_TEST = 10006;               // "风险承受能力测试"
constexpr UINT IDS_ENTRY_RISK_RESULT_QUERY = 10007;       // "风险测评查询和打印"
constexpr UINT IDS_ENTRY_FUND_SUBSCRIBE = 10008;          // "基金认购"
constexpr UINT IDS_ENTRY_FUND_PURCHASE = 10009;           // "基金申购"
constexpr UINT IDS_ENTRY_FUND_REDEEM = 10010;             // "基金赎回"
constexpr UINT IDS_ENTRY_RESERVE_SUBSCRIBE = 10011;       // "预约认购"
constexpr UINT IDS_ENTRY_RESERVE_PURCHASE = 10012;        // "预约申购"
constexpr UINT IDS_ENTRY_RESERVE_REDEEM = 10013;          // "预约赎回"
constexpr UINT IDS_ENTRY_ORDER_CANCEL = 10014;            // "委托撤单"
constexpr UINT IDS_ENTRY_FUND_CONVERT = 10015;            // "基金转换"
constexpr UINT IDS_ENTRY_FUND_DIVIDEND_SETTING = 10016;   // "基金分红设置"
constexpr UINT IDS_ENTRY_SMART_FIXED_INVEST = 10017;      // "基金智能定投"
constexpr UINT IDS_ENTRY_SMART_FIXED_REDEEM = 10018;      // "基金智能定期赎回"
constexpr UINT IDS_ENTRY_FIXED_INVEST = 10019;            // "基金定投"
constexpr UINT IDS_ENTRY_FUND_SHARES_QUERY = 10020;       // "基金份额查询"
constexpr UINT IDS_ENTRY_ORDER_QUERY = 10021;             // "委托查询"
constexpr UINT IDS_ENTRY_DEAL_QUERY = 10022;              // "成交查询"
constexpr UINT IDS_ENTRY_TODAY_ORDER_QUERY = 10023;       // "当日委托查询"
constexpr UINT IDS_ENTRY_HISTORY_ORDER_QUERY = 10024;     // "历史委托查询"
constexpr UINT IDS_ENTRY_TODAY_DEAL_QUERY = 10025;        // "当日成交查询"
constexpr UINT IDS_ENTRY_HISTORY_DEAL_QUERY = 10026;      // "历史成交查询"
constexpr UINT IDS_ENTRY_NONTRADE_TODAY_ORDER = 10027;    // "非交易当日委托"
constexpr UINT IDS_ENTRY_NONTRADE_ORDER_QUERY = 10028;    // "非交易委托查询"
constexpr UINT IDS_ENTRY_FUND_CODE_QUERY = 10029;         // "基金代码查询"
constexpr UINT IDS_ENTRY_FUND_COMPANY_QUERY = 10030;      // "基金公司查询"
constexpr UINT IDS_ENTRY_FUND_ACCOUNT_QUERY = 10031;      // "基金账号查询"
constexpr UINT IDS_ENTRY_RISK_INFO_QUERY = 10032;         // "风险信息查询"
constexpr UINT IDS_ENTRY_RISK_MATCH_CODE_QUERY = 10033;   // "风险匹配基金代码查询"
constexpr UINT IDS_ENTRY_DIVIDEND_DETAIL_QUERY = 10034;   // "基金分红明细查询"
constexpr UINT IDS_ENTRY_FUND_SELLER_QUERY = 10035;       // "基金销售人查询"
constexpr UINT IDS_ENTRY_FUND_STATEMENT_QUERY = 10036;    // "基金对账单查询"
constexpr UINT IDS_ENTRY_FUND_DELIVERY_QUERY = 10037;     // "基金交割单查询"
constexpr UINT IDS_ENTRY_FUND_ACCOUNT_OPEN = 10038;       // "基金开户"
constexpr UINT IDS_ENTRY_FUND_DATA_CHANGE = 10039;        // "基金修改资料"
constexpr UINT IDS_ENTRY_FUND_ASSESSMENT = 10040;         // "基金测评"
constexpr UINT IDS_ENTRY_INSTITUTION_ASSESSMENT = 10041;  // "机构版测评"
constexpr UINT IDS_ENTRY_BATCH_ACCOUNT_OPEN = 10042;      // "批量基金开户"
constexpr UINT IDS_ENTRY_DEFAULT = 10043;                 // "默认"
constexpr UINT IDS_ENTRY_FINANC_SUBSCRIBE = 10044;        // "理财认购"
constexpr UINT IDS_ENTRY_FINANC_JOIN = 10045;             // "参与理财"
constexpr UINT IDS_ENTRY_FINANC_EXIT = 10046;             // "退出理财"
constexpr UINT IDS_ENTRY_FINANC_CANCEL = 10047;           // "理财撤单"
constexpr UINT IDS_ENTRY_FINANC_DIVIDEND_SETTING = 10048; // "理财分红设置"
constexpr UINT IDS_ENTRY_FINANC_SHARES_QUERY = 10049;     // "理财份额查询"
constexpr UINT IDS_ENTRY_FINANC_TODAY_ORDER = 10050;      // "理财当日委托"
constexpr UINT IDS_ENTRY_FINANC_HISTORY_ORDER = 10051;    // "理财历史委托"
constexpr UINT IDS_ENTRY_FINANC_DEAL_QUERY = 10052;       // "理财成交查询"
constexpr UINT IDS_ENTRY_FINANC_CODE_QUERY = 10053;       // "理财代码查询"
constexpr UINT IDS_ENTRY_FINANC_ACCOUNT_QUERY = 10054;    // "理财账号查询"
constexpr UINT IDS_ENTRY_FINANC_ACCOUNT_OPEN = 10055;     // "理财开户"
constexpr UINT IDS_ENTRY_FINANC_ASSESSMENT = 10056;       // "理财测评"
constexpr UINT IDS_ENTRY_GEM_ASSESSMENT = 10057;          // "创业板测评"
constexpr UINT IDS_ENTRY_GEM_RISK_INFO_QUERY = 10058;     // "创业版风险信息查询"
constexpr UINT IDS_ENTRY_ECONTRACT_SIGN = 10059;          // "电子合约签署"
constexpr UINT IDS_ENTRY_ECONTRACT_FORCED_SIGN = 10060;   // "强制电子合约签署"
constexpr UINT IDS_ENTRY_ECONTRACT_CANCEL = 10061;        // "电子合约解约"
constexpr UINT IDS_ENTRY_ECONTRACT_HISTORY_QUERY = 10062; // "电子合约流水查询"
constexpr UINT IDS_ENTRY_ECONTRACT_STATE_QUERY = 10063;   // "电子合约状态查询"
constexpr UINT IDS_ENTRY_COLLECTIVE_ASSET_NOTICE = 12010; // "集合资产管理业务网上交易须知"
constexpr UINT IDS_ENTRY_STOCK_ASSESSMENT = 38774;        // "股票测评"
constexpr UINT IDS_FUND_GROUP_CAPTION = 10066;            // "开放式基金"

// Title word that the feature gate shows beside the account-opening and assessment entries.
constexpr UINT IDS_TITLE_WORD_DEFAULT = 10067; // "温馨提示"

// Defaults of configuration lists: investment purposes, dividend methods.
constexpr UINT IDS_INVEST_PURPOSES_DEFAULT = 10064; // "幸福养老,子女教育,购房,购车"
// "红利转投,现金分红,利得现金增值再投资,增值现金利得再投资"
constexpr UINT IDS_DIVIDEND_METHODS_DEFAULT = 10065;

// Reading a request's answer: no job handle, the server error's format.
constexpr UINT IDS_ANSWER_NO_JOB = 10122;       // "未能获得可用的工作句柄"
constexpr UINT IDS_ANSWER_ERROR_FORMAT = 10124; // "错误种类:%d 错误代码:%d 错误信息:%s"

// Texts of order and query screens that the frame's services rely on.
// "如果您不及时填写风险测评,您的风险级别将默认为'积极性',确定吗?"
constexpr UINT IDS_RISK_LEVEL_DEFAULT_CONFIRM = 10267;
constexpr UINT IDS_ASSESSMENT_STATE_TIMEOUT = 1834; // "查询“普通基金测评”状态失败，原因是：通讯超时"

// Numeral tables of the Chinese amount and share texts: units by place, digits, and whole/tenths/hundredths.
constexpr UINT IDS_NUMERAL_PLACE_UNITS = 10394; // "元拾佰仟万拾佰仟亿拾佰仟"
constexpr UINT IDS_NUMERAL_DIGITS = 10395;      // "零壹贰叁肆伍陆柒捌玖"
constexpr UINT IDS_NUMERAL_MARKS = 10396;       // "整角分"

// The notice of the fund page's placeholder screen: two lines joined by "\r\n" (the
// layout measures the first).
constexpr UINT IDS_BLANKVIEW_NOTICE = 19001; // "尊敬的客户您好！\r\n开放式基金功能请..."
