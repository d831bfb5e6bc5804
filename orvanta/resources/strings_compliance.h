// Named IDs of the compliance section of the string table (strings_compliance.cpp): the gate,
// the suitability check, the questionnaires and the notice, reading and consent dialogs.
#pragma once

#include "win/types.h"

// The notice and reading-confirmation dialogs.
constexpr UINT IDS_NOTICE_CAPTION = 10905;       // "系统公告"
constexpr UINT IDS_INVESTOR_UNDERTAKING = 10311; // "投资者承诺函"

// The risk-assessment questionnaire.
constexpr UINT IDS_QUERY_ONLY_NO_TRADE = 10374;  // "查询模式下不能进行交易!"
constexpr UINT IDS_CP_CHOOSE_ANSWER = 10402;     // "请选择本题的答案!"
constexpr UINT IDS_CP_CAPTION_INFO = 10403;      // "信息提示"
constexpr UINT IDS_CP_SUBMIT = 10406;            // "提 交"
constexpr UINT IDS_CP_NEXT = 10407;              // "下一题"
constexpr UINT IDS_CP_NO_JOB = 10408;            // "未能获得可用的工作句柄"
constexpr UINT IDS_CP_ERROR_FORMAT = 10409;      // "错误种类:%d 错误代码:%d 错误信息:%s"
constexpr UINT IDS_NOTICE_UPGRADE_TITLE = 10906; // "自动升级信息"
constexpr UINT IDS_NOTICE_VERSION_FMT = 10907;   // "最新版本:V %d.%d"
constexpr UINT IDS_NOTICE_CANCEL = 10908;        // "取消"
constexpr UINT IDS_NOTICE_ACCEPT = 10909;        // "接受"
constexpr UINT IDS_NOTICE_DECLINE = 10910;       // "不接受"
constexpr UINT IDS_NOTICE_OK = 10911;            // "确定"
constexpr UINT IDS_NOTICE_AGREE = 10912;         // "同意"
constexpr UINT IDS_NOTICE_DISAGREE = 10913;      // "不同意"
constexpr UINT IDS_NOTICE_READ = 10914;          // "已阅读"
constexpr UINT IDS_NOTICE_CANCEL_SPACED = 10915; // "取 消"
constexpr UINT IDS_NOTICE_CONFIRM = 10916;       // "确认"
constexpr UINT IDS_NOTICE_GIVE_UP = 10917;       // "放弃"
constexpr UINT IDS_NOTICE_FILL_NOW = 10919;      // "立即填写"
constexpr UINT IDS_NOTICE_FILL_LATER = 10920;    // "以后填写"
constexpr UINT IDS_NOTICE_OK_SPACED = 10921;     // "确 定"
constexpr UINT IDS_READ_CONFIRM_AGREE = 10922;   // "阅读并同意"
constexpr UINT IDS_READ_CONFIRM_CLOSE = 10923;   // "关闭"
constexpr UINT IDS_READ_CONFIRM_OK = 10924;      // "确定"
constexpr UINT IDS_READ_COUNTDOWN_FMT = 12017;   // "还需要%d秒"

// The assessment prompt that the risk-information query shows as well.
constexpr UINT IDS_ASSESS_NOW_PROMPT = 10104; // "您尚未进行风险承受能力评估，是否马上进行评估？"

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

// The extended questionnaire and the assessment results.
constexpr UINT IDS_CP_FILL_IN_ANSWER = 1818;      // "请填写答案"
constexpr UINT IDS_CP_RETAKE_HINT = 10410;        // "若您对本次测评结果不满意,请重新答题."
constexpr UINT IDS_CP_DISCLOSURE_CAPTION = 10411; // "溪桐风险揭示书"
constexpr UINT IDS_CP_DISCLOSURE_DATE = 10416;    // "%Y年%m月%d日"
constexpr UINT IDS_CP_LETTER_BODY =
    12069; // "    感谢您的参与！您的最新问卷测评结果为：%s \r\n\r\n测评日期：%s"

// ---- The feature-open gate ----
constexpr UINT IDS_GATE_PARTY_B_BRANCH = 10075; // "乙方：棠溪证券股份有限公司%s"
constexpr UINT IDS_GATE_PARTY_B_PLAIN = 10076; // "乙方：投资者开户所在棠溪证券股份有限公司证券营业部"
constexpr UINT IDS_GATE_PARTY_A_NAME = 10077;      // "甲方：%s"
constexpr UINT IDS_GATE_PARTY_A_PLAIN = 10078;     // "甲方：投资者"
constexpr UINT IDS_GATE_DATE_LINE = 10079;         // "%Y年%m月%d日"
constexpr UINT IDS_GATE_RESULT_CAPTION = 10085;    // "评测结果提示"
constexpr UINT IDS_GATE_DATE_LINE_TAB = 10094;     // "\n\t%Y年%m月%d日"
constexpr UINT IDS_GATE_DT_NOTICE_CAPTION = 10096; // "特别提示+投资须知"
constexpr UINT IDS_GATE_FUND_DT_AGREEMENT = 10097; // "棠溪证券定期定额基金投资计划协议书"
constexpr UINT IDS_GATE_EXPLAIN_CAPTION = 10098;   // "风险能力承受评估调查说明"
constexpr UINT IDS_GATE_DEFAULT_LEVEL_ASK =
    10099; // "如果您不及时填写风险测评,您的风险级别将默认为'积极性',确定吗?"
constexpr UINT IDS_GATE_ESIGN_MISSING = 12023; // "您尚未签署电子签名约定书,请临柜签署!"
constexpr UINT IDS_GATE_DT_ASSESS_FIRST = 12025; // "尊敬的投资者：您没有进行《风险承受能力测评》..."
constexpr UINT IDS_GATE_WEALTH_DT_AGREEMENT = 12026; // "棠溪证券定期定额理财投资计划协议书"
constexpr UINT IDS_GATE_INSTITUTION_COUNTER = 12084; // "该客户号属于机构客户号，请到柜台签署合约!"
// ---- end of the feature-open gate ----

// The login-time checks, the group entries, the handler entries and the timed risk reminder.
constexpr UINT IDS_GROUP_FUND_SKIP_CONFIRM = 10105; // "风险承受能力评估是您选择基金的重要..."
constexpr UINT IDS_GROUP_WEALTH_NOT_ASSESSED = 10106; // "您尚未进行风险承受能力评估，风险承..."
constexpr UINT IDS_GROUP_WEALTH_SKIP_CONFIRM = 10107; // "风险承受能力评估是您选择理财产品的..."
constexpr UINT IDS_RISK_LEVEL_NAME_FMT = 10108;       // "风险等级:%s"
constexpr UINT IDS_RISK_LEVEL_FMT = 10109;            // "风险等级:%s级,%s"
constexpr UINT IDS_RISK_TEST_URL_EMPTY = 10110;   // "配置的风险承受能力测评的链接为空,..."
constexpr UINT IDS_RISK_RESULT_URL_EMPTY = 10111; // "配置的风险测评查询打印的链接为空,..."
constexpr UINT IDS_LOGIN_NOT_ASSESSED_VARIANT39 = 12006; // "您尚未做投资人风险承受能力评估，或..."
constexpr UINT IDS_LOGIN_DEFAULT_LEVEL_VARIANT39 = 12007; // "为了有利于您充分了解证券服务和产品..."
constexpr UINT IDS_RISK_LEVEL_TEXT_VARIANT39 = 12009;   // "风险等级:%s \r\n%s"
constexpr UINT IDS_RISK_LEVEL_VARIANT58 = 12011;        // "您的风险等级:%s级,%s"
constexpr UINT IDS_EXIT_CONFIRM_CAPTION = 12036;        // "退出确认"
constexpr UINT IDS_NOTICE_BRANCH_PLACEHOLDER = 38775;   // "{_营业部名称_}"
constexpr UINT IDS_NOTICE_CUSTOMER_PLACEHOLDER = 38776; // "{_客户名称_}"

// The investor-rights notice: the gate's notice caption and the order screens' reading title.
constexpr UINT IDS_RIGHTS_NOTICE_TITLE = 10903; // "投资人权益须知"

// ---- Gate stages: account opening, trade screens and assessment entries ----
constexpr UINT IDS_GATE_JJ_EXPIRED_ASK = 1800; // "    您的风险评测结果已到期，请尽快进行风险评测及时\r\..."
constexpr UINT IDS_GATE_JJ_DEFAULT_AGGRESSIVE =
    1801; // "    您当前的风险等级为默认进取型，请注意投资风险，\r\..."
constexpr UINT IDS_GATE_PAGE_ASSESS_FIRST = 1802; // "您尚未进行风险评测，请您先完成风险评测再进行交易"
constexpr UINT IDS_GATE_PAGE_DEFAULT_ASK =
    1803; // "您未进行风险评测，是否同意默认您的风险等级为最高级'进取型'"
constexpr UINT IDS_GATE_PAGE_DEFAULT_DECLINED =
    1804; // "您未同意默认的风险等级，请先完成风险评测后再进行交易"
constexpr UINT IDS_GATE_OPEN_ASSESS_FIRST =
    10068; // "您尚未做投资人风险承受能力评估，请先进行测评然后才能正常开户!"
constexpr UINT IDS_GATE_OPEN_INSTITUTION = 10069; // "您是机构客户，请到营业部现场办理基金交易开通手续"
constexpr UINT IDS_GATE_OPEN_EXPIRED =
    10070; // "尊敬的投资者，您最近一次进行的风险承受能力等级测评结果已过期..."
constexpr UINT IDS_GATE_OPEN_ASSESS_NOW = 10071; // "您是否要立即进行投资人风险承受能力测评？"
constexpr UINT IDS_GATE_OPEN_ASSESS_FIRST_FULL =
    10072; // "您尚未做投资人风险承受能力评估，请先进行测评然后才能正常开户！"
constexpr UINT IDS_GATE_OPEN_NOTICE_CAPTION = 10073;    // "开户须知"
constexpr UINT IDS_GATE_OPEN_AGREEMENT_CAPTION = 10074; // "开户协议"
constexpr UINT IDS_GATE_TRADE_SURVEY_ASK =
    10080; // "您尚未填写基金风险测评问卷，为了保证您的投资利益，请接受我们的调查."
constexpr UINT IDS_GATE_TRADE_CONTINUE_ASK = 10081; // "您还没有进行风险测评，是否继续？"
constexpr UINT IDS_GATE_TRADE_DEFAULT_SAFE =
    10082; // "您尚未完成基金风险测评问卷，我们默认您为“安全型”投资者，您..."
constexpr UINT IDS_GATE_TRADE_NOT_DONE = 10083; // "您尚未完成基金风险测评问卷"
constexpr UINT IDS_GATE_TRADE_DEFAULT_ZERO =
    10084; // "您尚未完成基金风险测评问卷，我们默认您的风险等级为0级。"
constexpr UINT IDS_GATE_TRADE_ASSESS_NOW =
    10086; // "尊敬的投资者：您还没有进行《风险承受能力测评》了解自己风险承..."
constexpr UINT IDS_GATE_TRADE_ASSESS_OR_GO_ON =
    10087; // "尊敬的投资者：您还没有进行《风险承受能力测评》了解自己风险承..."
constexpr UINT IDS_GATE_TRADE_ASSESS_ASK = 10088; // "您还未进行基金风险等级测评，是否现在进行测评？"
constexpr UINT IDS_GATE_ASSESS_INSTITUTION =
    10089; // "  尊敬的机构投资者，通过网上交易客户端进行测评仅限于个人投..."
constexpr UINT IDS_GATE_ASSESS_RECENT =
    10091; // "  尊敬的客户，您在最近三个月内已完成风险承受能力测评！无需..."
constexpr UINT IDS_GATE_ASSESS_LINK_EMPTY = 10092;   // "配置的测评连接为空,请检查设置"
constexpr UINT IDS_GATE_ASSESS_LINK_CAPTION = 10093; // "基金测评连接提示"
constexpr UINT IDS_GATE_CYB_INSTITUTION = 38811; // " 尊敬的机构投资者，通过网上交易客户端进行风险承受能力..."
constexpr UINT IDS_GATE_CYB_INTRO = 38813; // "    根据人民银行《金融机构客户身份识别和客户身份资料及交..."
// ---- end of the gate stages ----
