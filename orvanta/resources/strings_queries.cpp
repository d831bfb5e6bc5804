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
};
const size_t g_QueriesStringCount = sizeof(g_QueriesStrings) / sizeof(g_QueriesStrings[0]);
