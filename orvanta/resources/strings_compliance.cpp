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
    {IDS_CP_CONFIRM, "确定"},
    // The extended questionnaire and the assessment results.
    {IDS_CP_FILL_IN_ANSWER, "请填写答案"},
    {IDS_CP_RETAKE_HINT, "若您对本次测评结果不满意,请重新答题."},
    {IDS_CP_DISCLOSURE_CAPTION, "溪桐风险揭示书"},
    {IDS_CP_DISCLOSURE_DATE, "%Y年%m月%d日"},
    {IDS_CP_LETTER_GREETING, "尊敬的%s先生/(女士):\r\n\r\n"},
    {IDS_CP_LETTER_BODY, "    感谢您的参与！您的最新问卷测评结果为：%s \r\n\r\n测评日期：%s"},
};
const size_t g_ComplianceStringCount = sizeof(g_ComplianceStrings) / sizeof(g_ComplianceStrings[0]);
