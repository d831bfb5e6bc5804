// Named IDs of the compliance section of the string table (strings_compliance.cpp): the gate,
// the suitability check, the questionnaires and the notice, reading and consent dialogs.
#pragma once

#include "win/types.h"

// The notice and reading-confirmation dialogs.
constexpr UINT IDS_NOTICE_CAPTION = 10905;       // "系统公告"
constexpr UINT IDS_INVESTOR_UNDERTAKING = 10311; // "投资者承诺函"

// The risk-assessment questionnaire.
constexpr UINT IDS_QUERY_ONLY_NO_TRADE = 10374; // "查询模式下不能进行交易!"
constexpr UINT IDS_CP_CHOOSE_ANSWER = 10402;    // "请选择本题的答案!"
constexpr UINT IDS_CP_CAPTION_INFO = 10403;     // "信息提示"
constexpr UINT IDS_CP_SUBMIT = 10406;           // "提 交"
constexpr UINT IDS_CP_NEXT = 10407;             // "下一题"
constexpr UINT IDS_CP_NO_JOB = 10408;           // "未能获得可用的工作句柄"
constexpr UINT IDS_CP_ERROR_FORMAT = 10409;     // "错误种类:%d 错误代码:%d 错误信息:%s"
constexpr UINT IDS_CP_CONFIRM = 10924;          // "确定"

// The answers of the add-in's own requests: account lists, risk statuses and their prompts.
constexpr UINT IDS_OWN_NOT_ASSESSED_VARIANT39 = 10100; // "您尚未做投资人风险承受能力评估..."
constexpr UINT IDS_OWN_NOT_ASSESSED = 10101;           // "您尚未进行风险承受能力评估，风..."
constexpr UINT IDS_OWN_NOT_ASSESSED_VARIANT40 = 10102; // "尊敬的投资者，您尚未进行风险承..."
constexpr UINT IDS_OWN_ASSESS_NOW_VARIANT40 = 10103;   // "您是否要立即进行投资人风险测评？"
constexpr UINT IDS_OWN_FUND_ACCOUNTS_FAILED = 10112;   // "系统没有提取到基金帐户信息,...是..."
constexpr UINT IDS_OWN_WEALTH_ACCOUNTS_FAILED = 10113; // "系统没有提取到理财帐户信息,...是..."
constexpr UINT IDS_OWN_LEVEL_EXPIRED = 10114;          // "您的风险等级已过期，请重新进行..."
constexpr UINT IDS_OWN_CONFIRM_OR_RENEW = 10115;       // "您的风险承受能力测评已有一段时..."
constexpr UINT IDS_OWN_NOT_ASSESSED_VARIANT67 = 10116; // "由于您未进行过风险测评，为了保..."
constexpr UINT IDS_OWN_WEALTH_PAPER_UNSIGNED = 10117;  // "您还没有签署纸质测评，请去营业..."
constexpr UINT IDS_OWN_WEALTH_NOT_ASSESSED = 10118;    // "您没有进行电子风险测评，是否马..."
constexpr UINT IDS_OWN_STOCK_NOT_ASSESSED = 12020;     // "尊敬的客户您好，为了能够...你确..."
constexpr UINT IDS_OWN_RISK_FLAG_FAILED = 12021;       // "获取账号风险标志失败,您需要重新..."
constexpr UINT IDS_OWN_STOCK_EXPIRED = 12022;          // "尊敬的客户您好，您的风险测评已..."
constexpr UINT IDS_OWN_NOT_ASSESSED_VARIANT47 = 12056; // "您尚未进行风险承受能力测评，请..."
constexpr UINT IDS_OWN_EXPIRED_VARIANT47 = 12057;      // "您的风险承受能力测评结果已经过..."
constexpr UINT IDS_OWN_RENEW_BUTTON = 12058;           // "重新测评"
constexpr UINT IDS_OWN_LETTER_SYSTEM_INTRO = 12059;    // "    根据监管要求，...风险承受能力..."
constexpr UINT IDS_OWN_LETTER_EXPIRY_CLOSE = 12060;    // "如您认可我公司的系统评估结果，..."
constexpr UINT IDS_OWN_LETTER_SYSTEM_RESULT = 12061;   // "结合您近两年的交易行为，您的系..."
constexpr UINT IDS_OWN_LETTER_GREETING = 12062;        // "尊敬的%s先生/(女士):\r\n\r\n"
constexpr UINT IDS_OWN_LETTER_UNASSESSED = 12068;      // "    根据监管要求，...暂未测评。"
constexpr UINT IDS_OWN_LETTER_EXPIRY_INTRO = 12071;    // "    根据监管要求，...进行了系统评..."
constexpr UINT IDS_OWN_LETTER_EXPIRY_RESULT = 12072;   // "对您的评估结果为：%s\r\n"
constexpr UINT IDS_OWN_LETTER_EXPIRY_LAST = 12073;     // "您上一次的问卷测评结果为：%s，..."
constexpr UINT IDS_OWN_LETTER_SYSTEM_CLOSE = 12083;    // "如您认可，请点击确认。若否，..."
constexpr UINT IDS_OWN_ASSESS_NOW_BUTTONS = 38779;     // "现在开始测评,以后再说"
constexpr UINT IDS_OWN_LETTER_EXPIRY_BUTTONS = 38781;  // ",,重新问卷测评"
constexpr UINT IDS_OWN_STOCK_LATER_VARIANT45 = 38806;  // "请您尽快完成测评，以便我们更好..."
constexpr UINT IDS_OWN_EXPIRED_VARIANT40 = 38810;      // "    尊敬的投资者，您最近一次进行..."
