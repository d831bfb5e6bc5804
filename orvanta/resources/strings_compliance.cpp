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
};
const size_t g_ComplianceStringCount = sizeof(g_ComplianceStrings) / sizeof(g_ComplianceStrings[0]);
