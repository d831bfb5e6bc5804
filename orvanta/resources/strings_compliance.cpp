// String table of the compliance subsystem: the gate before a screen opens, the login-time and
// timed checks, the suitability check, the questionnaires and the notice, reading and consent
// dialogs that the other subsystems open.
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_compliance.h"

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
};
const size_t g_ComplianceStringCount = sizeof(g_ComplianceStrings) / sizeof(g_ComplianceStrings[0]);
