// Named IDs of the query screens' section of the string table (strings_queries.cpp).
#pragma once

#include "win/types.h"

// The list query screen.
constexpr UINT IDS_QUERY_ROW_COUNT = 10200;    // "共%d条"
constexpr UINT IDS_QUERY_BUTTON_QUERY = 10201; // "查 询"
constexpr UINT IDS_QUERY_BUTTON_PRINT = 10202; // "打印"
constexpr UINT IDS_QUERY_NO_JOB = 10203;       // "未能获得可用的工作句柄"
constexpr UINT IDS_QUERY_CAPTION = 10204;      // "信息提示"
constexpr UINT IDS_QUERY_BAD_DATES = 10213;    // "日期输入不合法"
constexpr UINT IDS_QUERY_SPAN_365 = 10214;  // "查询间隔不能超过365天,请重新设置查询日期! "
constexpr UINT IDS_QUERY_SPAN_DAYS = 10215; // "查询间隔不能超过%d天,请重新设置查询日期! "
constexpr UINT IDS_QUERY_ASSESS_PROMPT = 38773; // "您尚未进行风险承受能力测评，请您点击确定，进行测评。"
