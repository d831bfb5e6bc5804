// String table of the compliance subsystem: the gate before a screen opens, the login-time and
// timed checks, the suitability check, the questionnaires and the notice, reading and consent
// dialogs that the other subsystems open.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_compliance.h"

// Maps the string IDs of the notices, questionnaires and gate prompts to their texts.
// GetStringSections lists the table as its "compliance" section, and RegisterModuleResources hands
// it to AddResourceStrings with code page 936, so the literals must reach it as GBK bytes. Rows
// are grouped by use, not sorted by ID, and an ID may appear in no other section. Adjacent
// literals without a comma form one text, so a stray comma between them breaks the row.
// Placeholders are a contract with the formatting code: IDS_OWN_LETTER_EXPIRY_LAST takes the
// result first, then the date, both as %s.
const STRINGRESOURCE g_ComplianceStrings[] = {
    // The notice and reading-confirmation dialogs.
    {IDS_NOTICE_CAPTION, "系统公告"},
    {IDS_INVESTOR_UNDERTAKING, "投资者承诺函"},
    // The risk-assessment questionnaire.
    {IDS_QUERY_ONLY_NO_TRADE, "查询模式下不能进行交易!"},
    {IDS_CP_CHOOSE_ANSWER, "请选择本题的答案!"},
    {IDS_CP_CAPTION_INFO, "信息提示"},
    {IDS_CP_SUBMIT, "提 交"},
    {IDS_CP_NEXT, "下一题"},
    {IDS_CP_NO_JOB, "未能获得可用的工作句柄"},
    {IDS_CP_ERROR_FORMAT, "错误种类:%d 错误代码:%d 错误信息:%s"},
    {IDS_NOTICE_UPGRADE_TITLE, "自动升级信息"},
    {IDS_NOTICE_VERSION_FMT, "最新版本:V %d.%d"},
    {IDS_NOTICE_CANCEL, "取消"},
    {IDS_NOTICE_ACCEPT, "接受"},
    {IDS_NOTICE_DECLINE, "不接受"},
    {IDS_NOTICE_OK, "确定"},
    {IDS_NOTICE_AGREE, "同意"},
    {IDS_NOTICE_DISAGREE, "不同意"},
    {IDS_NOTICE_READ, "已阅读"},
    {IDS_NOTICE_CANCEL_SPACED, "取 消"},
    {IDS_NOTICE_CONFIRM, "确认"},
    {IDS_NOTICE_GIVE_UP, "放弃"},
    {IDS_NOTICE_FILL_NOW, "立即填写"},
    {IDS_NOTICE_FILL_LATER, "以后填写"},
    {IDS_NOTICE_OK_SPACED, "确 定"},
    {IDS_READ_CONFIRM_AGREE, "阅读并同意"},
    {IDS_READ_CONFIRM_CLOSE, "关闭"},
    {IDS_READ_CONFIRM_OK, "确定"},
    {IDS_READ_COUNTDOWN_FMT, "还需要%d秒"},
    // The assessment prompt that the risk-information query shows as well.
    {IDS_ASSESS_NOW_PROMPT, "您尚未进行风险承受能力评估，是否马上进行评估？"},
    // The answers of the add-in's own requests: account lists, risk statuses and their prompts.
    // (10114 is used by the gate's assessment stages too, and 12062 by the extended
    // questionnaire's letters.)
    {IDS_OWN_NOT_ASSESSED_VARIANT39, "您尚未做投资人风险承受能力评估，请先进行风险测评!"},
    {IDS_OWN_NOT_ASSESSED,
     "您尚未进行风险承受能力评估，风险承受能力评估是您选择基金的重要参考，\r\n\r\n是否马上进行评估？"},
    {IDS_OWN_NOT_ASSESSED_VARIANT40, "尊敬的投资者，您尚未进行风险承受能力等级测评，为了更好地保护您的\r\n投"
                                     "资权益，请您完成投资者适当性评估，谢谢！"},
    {IDS_OWN_ASSESS_NOW_VARIANT40, "您是否要立即进行投资人风险测评？"},
    {IDS_OWN_FUND_ACCOUNTS_FAILED,
     "系统没有提取到基金帐户信息,可能导致您的基金交易不能成交!\r\n错误原因:%s\r\n\r\n是否需要重新查询?"},
    {IDS_OWN_WEALTH_ACCOUNTS_FAILED,
     "系统没有提取到理财帐户信息,可能导致您的理财交易不能成交!\r\n错误原因:%s\r\n\r\n是否需要重新查询?"},
    {IDS_OWN_LEVEL_EXPIRED, "您的风险等级已过期，请重新进行投资人风险承受能力测评。"},
    {IDS_OWN_CONFIRM_OR_RENEW,
     "您的风险承受能力测评已有一段时间，您可确认您上次测评或重新进行风险承受能力测评。"},
    {IDS_OWN_NOT_ASSESSED_VARIANT67, "由于您未进行过风险测评，为了保障您的权益，是否进行测评？"},
    {IDS_OWN_WEALTH_PAPER_UNSIGNED, "您还没有签署纸质测评，请去营业部办理。"},
    {IDS_OWN_WEALTH_NOT_ASSESSED, "您没有进行电子风险测评，是否马上进行评估？"},
    {IDS_OWN_STOCK_NOT_ASSESSED, "尊敬的客户您好，为了能够根据您自身的风险承受能力给您提供合适的产品和服务，"
                                 "请您及时填写风险测评问卷。你确定要立即测评?"},
    {IDS_OWN_RISK_FLAG_FAILED, "获取账号风险标志失败,您需要重新登录客户端!"},
    {IDS_OWN_STOCK_EXPIRED, "尊敬的客户您好，您的风险测评已过期,请重新进行测评。你确定要立即测评?"},
    {IDS_OWN_NOT_ASSESSED_VARIANT47, "您尚未进行风险承受能力测评，请尽早进行测评！"},
    {IDS_OWN_EXPIRED_VARIANT47, "您的风险承受能力测评结果已经过期，请重新评估！"},
    {IDS_OWN_RENEW_BUTTON, "重新测评"},
    {IDS_OWN_LETTER_SYSTEM_INTRO, "    根据监管要求，为了便于您选择与您风险承受能力相匹配的产品和服务，"
                                  "我公司统一对客户进行了风险承受能力系统评估"},
    {IDS_OWN_LETTER_EXPIRY_CLOSE,
     "如您认可我公司的系统评估结果，请点击确认。若否，请您重新参与风险承受能力问卷测评。"},
    {IDS_OWN_LETTER_SYSTEM_RESULT, "结合您近两年的交易行为，您的系统测评结果为：%s。"},
    {IDS_OWN_LETTER_GREETING, "尊敬的%s先生/(女士):\r\n\r\n"},
    {IDS_OWN_LETTER_UNASSESSED,
     "    根据监管要求，为了便于您选择与您风险承受能力相匹配的产品和服务，"
     "请您参与风险承受能力问卷测评。\r\n\r\n您目前的最新问卷测评结果为：暂未测评。"},
    {IDS_OWN_LETTER_EXPIRY_INTRO, "    根据监管要求，为了便于您选择与您风险承受能力相匹配的产品和服务，"
                                  "我公司统一对参与风险承受能力问卷测评已超2年时效的客户进行了系统评估\r\n"},
    {IDS_OWN_LETTER_EXPIRY_RESULT, "对您的评估结果为：%s\r\n"},
    {IDS_OWN_LETTER_EXPIRY_LAST, "您上一次的问卷测评结果为：%s，测评日期%s。"},
    {IDS_OWN_LETTER_SYSTEM_CLOSE, "如您认可，请点击确认。若否，请您参与风险承受能力问卷测评。"},
    {IDS_OWN_ASSESS_NOW_BUTTONS, "现在开始测评,以后再说"},
    {IDS_OWN_LETTER_EXPIRY_BUTTONS, ",,重新问卷测评"},
    {IDS_OWN_STOCK_LATER_VARIANT45, "请您尽快完成测评，以便我们更好的为您服务"},
    {IDS_OWN_EXPIRED_VARIANT40, "    尊敬的投资者，您最近一次进行的风险承受能力等级测评结果已过期，"
                                "\r\n为了更好地保护您的投资权益，请您尽快完成投资者适当性评估，谢谢！"},
    // The extended questionnaire and the assessment results.
    {IDS_CP_FILL_IN_ANSWER, "请填写答案"},
    {IDS_CP_RETAKE_HINT, "若您对本次测评结果不满意,请重新答题."},
    {IDS_CP_DISCLOSURE_CAPTION, "溪桐风险揭示书"},
    {IDS_CP_DISCLOSURE_DATE, "%Y年%m月%d日"},
    {IDS_CP_LETTER_BODY, "    感谢您的参与！您的最新问卷测评结果为：%s \r\n\r\n测评日期：%s"},
    // ---- The feature-open gate ----
    {IDS_GATE_PARTY_B_BRANCH, "乙方：棠溪证券股份有限公司%s"},
    {IDS_GATE_PARTY_B_PLAIN, "乙方：投资者开户所在棠溪证券股份有限公司证券营业部"},
    {IDS_GATE_PARTY_A_NAME, "甲方：%s"},
    {IDS_GATE_PARTY_A_PLAIN, "甲方：投资者"},
    {IDS_GATE_DATE_LINE, "%Y年%m月%d日"},
    {IDS_GATE_RESULT_CAPTION, "评测结果提示"},
    {IDS_GATE_DATE_LINE_TAB, "\n\t%Y年%m月%d日"},
    {IDS_GATE_DT_NOTICE_CAPTION, "特别提示+投资须知"},
    {IDS_GATE_FUND_DT_AGREEMENT, "棠溪证券定期定额基金投资计划协议书"},
    {IDS_GATE_EXPLAIN_CAPTION, "风险能力承受评估调查说明"},
    {IDS_GATE_DEFAULT_LEVEL_ASK, "如果您不及时填写风险测评,您的风险级别将默认为'积极性',确定吗?"},
    {IDS_GATE_ESIGN_MISSING, "您尚未签署电子签名约定书,请临柜签署!"},
    {IDS_GATE_DT_ASSESS_FIRST,
     "尊敬的投资者：您没有进行《风险承受能力测评》了解自己风险承受水平，请按“确认”现在参加测试。"},
    {IDS_GATE_WEALTH_DT_AGREEMENT, "棠溪证券定期定额理财投资计划协议书"},
    {IDS_GATE_INSTITUTION_COUNTER, "该客户号属于机构客户号，请到柜台签署合约!"},
    // ---- end of the feature-open gate ----
    // The login-time checks, the group entries, the handler entries and the timed risk reminder.
    {IDS_GROUP_FUND_SKIP_CONFIRM, "风险承受能力评估是您选择基金的重要参考，您确定不进行风险承受能力评估吗？"},
    {IDS_GROUP_WEALTH_NOT_ASSESSED,
     "您尚未进行风险承受能力评估，风险承受能力评估是您选择理财产品的重要参考，\r\n\r\n是否马上进行评估？"},
    {IDS_GROUP_WEALTH_SKIP_CONFIRM,
     "风险承受能力评估是您选择理财产品的重要参考，您确定不进行风险承受能力评估吗？"},
    {IDS_RISK_LEVEL_NAME_FMT, "风险等级:%s"},
    {IDS_RISK_LEVEL_FMT, "风险等级:%s级,%s"},
    {IDS_RISK_TEST_URL_EMPTY, "配置的风险承受能力测评的链接为空,请检查配置"},
    {IDS_RISK_RESULT_URL_EMPTY, "配置的风险测评查询打印的链接为空,请检查配置"},
    {IDS_LOGIN_NOT_ASSESSED_VARIANT39,
     "您尚未做投资人风险承受能力评估，或该评估已过期，请先进行风险测评！是否现在测评？"},
    {IDS_LOGIN_DEFAULT_LEVEL_VARIANT39,
     "为了有利于您充分了解证券服务和产品的风险，我们将您的风险承受能力评估为“保守型”，\r\n"
     "即您为“最低风险承受能力投资者，不适宜投资创业板和权证，建议投资的基金为货币型或偏债型基金”。\r\n"
     "如您不接受我公司的评估结果，则请您填写风险承受能力测评表自行测评。"},
    {IDS_RISK_LEVEL_TEXT_VARIANT39, "风险等级:%s \r\n%s"},
    {IDS_RISK_LEVEL_VARIANT58, "您的风险等级:%s级,%s"},
    {IDS_EXIT_CONFIRM_CAPTION, "退出确认"},
    {IDS_NOTICE_BRANCH_PLACEHOLDER, "{_营业部名称_}"},
    {IDS_NOTICE_CUSTOMER_PLACEHOLDER, "{_客户名称_}"},
    // The investor-rights notice: the gate's notice caption and the order screens' reading title.
    {IDS_RIGHTS_NOTICE_TITLE, "投资人权益须知"},
    // ---- Gate stages: account opening, trade screens and assessment entries ----
    {IDS_GATE_JJ_EXPIRED_ASK,
     "    您的风险评测结果已到期，请尽快进行风险评测及时\r\n了解您当前真实的风险承受能力水平"},
    {IDS_GATE_JJ_DEFAULT_AGGRESSIVE, "    "
                                     "您当前的风险等级为默认进取型，请注意投资风险，\r\n并尽快进行风险评测及"
                                     "时了解您当前真实的风险承受能力水平"},
    {IDS_GATE_PAGE_ASSESS_FIRST, "您尚未进行风险评测，请您先完成风险评测再进行交易"},
    {IDS_GATE_PAGE_DEFAULT_ASK, "您未进行风险评测，是否同意默认您的风险等级为最高级'进取型'"},
    {IDS_GATE_PAGE_DEFAULT_DECLINED, "您未同意默认的风险等级，请先完成风险评测后再进行交易"},
    {IDS_GATE_OPEN_ASSESS_FIRST, "您尚未做投资人风险承受能力评估，请先进行测评然后才能正常开户!"},
    {IDS_GATE_OPEN_INSTITUTION, "您是机构客户，请到营业部现场办理基金交易开通手续"},
    {IDS_GATE_OPEN_EXPIRED, "尊敬的投资者，您最近一次进行的风险承受能力等级测评结果已过期，为了更好\r\n地保护"
                            "您的投资权益，请您尽快完成投资者适当性评估，谢谢！"},
    {IDS_GATE_OPEN_ASSESS_NOW, "您是否要立即进行投资人风险承受能力测评？"},
    {IDS_GATE_OPEN_ASSESS_FIRST_FULL, "您尚未做投资人风险承受能力评估，请先进行测评然后才能正常开户！"},
    {IDS_GATE_OPEN_NOTICE_CAPTION, "开户须知"},
    {IDS_GATE_OPEN_AGREEMENT_CAPTION, "开户协议"},
    {IDS_GATE_TRADE_SURVEY_ASK, "您尚未填写基金风险测评问卷，为了保证您的投资利益，请接受我们的调查."},
    {IDS_GATE_TRADE_CONTINUE_ASK, "您还没有进行风险测评，是否继续？"},
    {IDS_GATE_TRADE_DEFAULT_SAFE,
     "您尚未完成基金风险测评问卷，我们默认您为“安全型”投资者，您将只能投资五星级的基金产品。"},
    {IDS_GATE_TRADE_NOT_DONE, "您尚未完成基金风险测评问卷"},
    {IDS_GATE_TRADE_DEFAULT_ZERO, "您尚未完成基金风险测评问卷，我们默认您的风险等级为0级。"},
    {IDS_GATE_TRADE_ASSESS_NOW,
     "尊敬的投资者：您还没有进行《风险承受能力测评》了解自己风险承受水平，请按“确认”现在参加测试."},
    {IDS_GATE_TRADE_ASSESS_OR_GO_ON, "尊敬的投资者：您还没有进行《风险承受能力测评》了解自己风险承受水平，请"
                                     "按“确认”现在参加测试，或按“取消”继续操作."},
    {IDS_GATE_TRADE_ASSESS_ASK, "您还未进行基金风险等级测评，是否现在进行测评？"},
    {IDS_GATE_ASSESS_INSTITUTION, "  "
                                  "尊敬的机构投资者，通过网上交易客户端进行测评仅限于个人投资者，\r\n请您携带"
                                  "相关证件到开户营业部柜台进行测评，感谢您的理解与配合。"},
    {IDS_GATE_ASSESS_RECENT,
     "  尊敬的客户，您在最近三个月内已完成风险承受能力测评！无需再次进行测评，感谢您的参与！"},
    {IDS_GATE_ASSESS_LINK_EMPTY, "配置的测评连接为空,请检查设置"},
    {IDS_GATE_ASSESS_LINK_CAPTION, "基金测评连接提示"},
    {IDS_GATE_CYB_INSTITUTION, "    "
                               "尊敬的机构投资者，通过网上交易客户端进行风险承受能力测评仅限个人\r\n投资者，"
                               "请您携带相关证件到开户营业部柜台完成投资者适当性评估，谢谢！"},
    {IDS_GATE_CYB_INTRO,
     "    "
     "根据人民银行《金融机构客户身份识别和客户身份资料及交易记录\r\n保存管理办法》和交易所《会员客户证券交易"
     "行为管理实施细则》等文\r\n件的相关要求，证券公司应当了解客户的资产状况、交易习惯、证券投\r\n资经验、风"
     "险承受能力以及风险偏好等信息，敬请您如实填写，我公司\r\n承诺对您的个人资料保密。谢谢您的配合！"},
    // ---- end of the gate stages ----
};
// The row count follows the table by itself: total bytes divided by the bytes of one row, so three
// rows of 16 bytes would give 48 / 16 = 3. It has to be computed here, below the finished table,
// because string_resources.h declares the array without a bound and sizeof cannot be applied to it
// elsewhere. The extern declarations in that header also give both const objects external linkage;
// without the include they would be private to this source file and the link would fail. The
// quotient is a compile-time constant, so GetStringSections reads the right value even during
// static initialisation.
const size_t g_ComplianceStringCount = sizeof(g_ComplianceStrings) / sizeof(g_ComplianceStrings[0]);
