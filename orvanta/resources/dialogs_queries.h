// The dialog templates of the query screens.
#pragma once

#include "win/dlgtemplate.h"

// The list query screen.
#define IDD_LIST_QUERY 6017

// Its controls.
#define IDC_QUERY_END_DATE 6058     // date-time picker
#define IDC_QUERY_START_DATE 6059   // date-time picker
#define IDC_QUERY_COUNT 6060        // the row-count line
#define IDC_QUERY_REFRESH 6061      // "刷 新", on the date screens "查 询"
#define IDC_QUERY_EXPORT 6051       // "输 出"
#define IDC_QUERY_START_LABEL 6062  // "起始日期:"
#define IDC_QUERY_END_LABEL 6064    // "终止日期:"
#define IDC_QUERY_CODE_HINT 6292    // the hint over the fund-code list
#define IDC_QUERY_FILTER_MODE 7285  // combo: how the code list is filtered
#define IDC_QUERY_FILTER_VALUE 7286 // combo: the filter's value
#define IDC_QUERY_FILTER_APPLY 7287 // "查询"
#define IDC_QUERY_FILTER_LABEL 7288 // "查询方式:"
#define IDC_QUERY_CONTRACT 7295     // "合同文本"
#define IDC_QUERY_RISK_DOC 7296     // "风险揭示书"
#define IDC_QUERY_AGREEMENT 7387    // "业务约定书"
#define IDC_QUERY_YIELD_LINE_A 7395 // yield summary lines
#define IDC_QUERY_YIELD_LINE_B 7396
#define IDC_QUERY_1_MONTH 7397  // "近1月"
#define IDC_QUERY_3_MONTHS 7398 // "近3月"
#define IDC_QUERY_6_MONTHS 7399 // "近6月"

extern const DLGTEMPLATEDEF g_ListQueryTemplate;

// Files the query screens' templates with the resource module; FALSE when one was refused.
BOOL RegisterQueryDialogs(HINSTANCE hModule);
