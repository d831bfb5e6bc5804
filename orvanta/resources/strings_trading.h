// Named IDs of the trading section of the string table (strings_trading.cpp): the texts the
// order screens share. Each screen's own texts join this section with the screen.
#pragma once

#include "win/types.h"

// The query-only guard of every order screen.

// The risk-match question after an order answer.
constexpr UINT IDS_RISK_QUESTION = 10308;         // "该基金有风险，是否继续%s?"
constexpr UINT IDS_RISK_CAPTION = 10309;          // "风险提示"
constexpr UINT IDS_RISK_DECLINED = 10310;         // "%s交易已取消!"
constexpr UINT IDS_RISK_BUTTONS_REASSESS = 12070; // "继续交易,,重新测评"
constexpr UINT IDS_RISK_CAPTION_CONFIRM = 12013;  // "投资者风险承受能力确认书"
constexpr UINT IDS_RISK_CAPTION_DISCLOSE = 12014; // "风险提示书"

// ---- The subscription and purchase screen (dialog 6001) ----
// Relabelled rows of the modes.
constexpr UINT IDS_PUR_AMOUNT_PURCHASE = 10328;   // "申购金额:"
constexpr UINT IDS_PUR_PRODUCT_CODE = 10329;      // "产品代码:"
constexpr UINT IDS_PUR_PRODUCT_NAME = 10330;      // "产品名称:"
constexpr UINT IDS_PUR_PRODUCT_NAV = 10331;       // "产品净值:"
constexpr UINT IDS_PUR_AMOUNT_JOIN = 10332;       // "参与金额:"
constexpr UINT IDS_PUR_PRODUCT_HINT = 10333;      // "可双击下面列表行来选择产品代码"
constexpr UINT IDS_PUR_AMOUNT_WEALTH_SUB = 10334; // "认购金额:"
// The list's title, the lost code list, the customer's risk level.
constexpr UINT IDS_PUR_LIST_TITLE = 10326;     // "基金代码"
constexpr UINT IDS_PUR_CODE_LIST_LOST = 10325; // "JobHandler已损坏"
constexpr UINT IDS_PUR_CAPTION_INFO = 10287;   // "信息提示"
constexpr UINT IDS_PUR_CUSTOMER_RISK = 10327; // "\r\n   您的风险承受能力评级为:%s，%s。\r\n   ..."
// The dividend and charge choices.
constexpr UINT IDS_PUR_DIVIDEND_REINVEST = 10230; // "红利转投"
constexpr UINT IDS_PUR_DIVIDEND_CASH = 10231;     // "现金分红"
constexpr UINT IDS_PUR_CHARGE_FRONT = 10234;      // "前端收费"
constexpr UINT IDS_PUR_CHARGE_BACK = 10235;       // "后端收费"
constexpr UINT IDS_PUR_CHARGE_CLASS_C = 10236;    // "C类收费"
// The risk levels of the query bar (item data 0 to 5).
constexpr UINT IDS_PUR_RISK_LEVEL_NONE = 10237;   // "无风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_LOW = 10238;    // "低风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_LOWER = 10239;  // "较低风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_MIDDLE = 10240; // "中等风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_HIGHER = 10241; // "较高风险等级"
constexpr UINT IDS_PUR_RISK_LEVEL_HIGH = 10242;   // "高风险等级"
// The code input's refusals.
constexpr UINT IDS_PUR_NO_CODE_LIST = 10286; // "找不到基金代码相关信息"
constexpr UINT IDS_PUR_PRODUCT_NOT_LISTED = 10288; // "没有产品代码为%s的相关信息，请检查基金代码输入"
constexpr UINT IDS_PUR_FUND_NOT_LISTED = 10289; // "没有基金代码为%s的相关信息，请检查基金代码输入"

// ---- The order-cancellation screen ----
constexpr UINT IDS_CANCEL_CHOOSE_BANK = 1820;       // "请选择您要撤消的交易单!\r\n"
constexpr UINT IDS_CANCEL_NO_JOB = 10700;           // "未能获得可用的工作句柄"
constexpr UINT IDS_CANCEL_CAPTION = 10701;          // "信息提示"
constexpr UINT IDS_CANCEL_FAILED_VARIANT40 = 10702; // "基金撤单请求处理失败,证券系统返回的原因是:\r\n%s"
constexpr UINT IDS_CANCEL_ERROR = 10703;            // "错误种类:%d 错误代码:%d 错误信息:%s"
constexpr UINT IDS_CANCEL_SUBMITTED = 10704;        // "撤单已提交"
constexpr UINT IDS_CANCEL_SUBMITTED_REASON = 10705; // "%s\r\n\r\n证券系统返回的原因:\r\n%s"
constexpr UINT IDS_CANCEL_APPLIED = 10706;          // "您的申请已提交"
constexpr UINT IDS_CANCEL_SUMMARY = 10707;          // "撤单请求发送完成，总撤单次数%d,成功次数%d,失败次数%d"
constexpr UINT IDS_CANCEL_SUMMARY_TERMINATE = 10708; // "撤单请求发送完成，总解约次数%d,成功次数%d,失败次数%d"
constexpr UINT IDS_CANCEL_NO_STORED_LIST = 10709;   // "JobHandler已损坏"
constexpr UINT IDS_CANCEL_CATEGORY_CONTRACT = 10710; // "合约解约"
constexpr UINT IDS_CANCEL_CONFIRM_CONTRACT = 10711;  // "操作类别: %s\t\t\r\n产品代码: %s\r\n产品名称: %s\r\n流水号: %s\r\n"
constexpr UINT IDS_CANCEL_CATEGORY_FUND = 10712;     // "基金撤单"
constexpr UINT IDS_CANCEL_CONFIRM_FUND = 10713;      // "操作类别: %s\t\t\r\n买卖方向: %s\r\n基金代码: %s\r\n..."
constexpr UINT IDS_CANCEL_CATEGORY_WEALTH = 10714;   // "理财撤单"
constexpr UINT IDS_CANCEL_CONFIRM_WEALTH = 10715;    // "操作类别: %s\t\t\r\n买卖方向: %s\r\n产品代码: %s\r\n..."
constexpr UINT IDS_CANCEL_DECLINED = 10716;          // "撤单操作已取消"
constexpr UINT IDS_CANCEL_NON_TRADING = 10717;       // "现为非交易时段，您的委托将被系统作为下一交易时段的正式委托，..."
constexpr UINT IDS_CANCEL_CHOOSE_CONTRACT = 10718;   // "请选择你要撤消的合约单!"
constexpr UINT IDS_CANCEL_CHOOSE_FUND = 10719;       // "请选择你要撤消的开放式基金交易单!\r\n您可以在此页面双击记录..."
constexpr UINT IDS_CANCEL_CONFIRM_BATCH = 10720;     // "共有%d笔委托需要撤单,请确认"
constexpr UINT IDS_CANCEL_ROW_COUNT = 10721;         // "共%d条"
constexpr UINT IDS_CANCEL_CONFIRM_ZZJH = 38799;      // "操作类别: %s\t\t\r\n产品代码: %s\r\n产品名称: %s\r\n"
constexpr UINT IDS_CANCEL_BUTTON_TERMINATE = 38800;  // "解 约"
