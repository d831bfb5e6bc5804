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

// ---- The bank wealth-product order screen ----
#define IDD_BANK_LC 1032
#define IDC_BANKLC_CODE_LABEL 6255       // "产品代码:"
#define IDC_BANKLC_CODE 6002             // product code edit
#define IDC_BANKLC_KIND_LABEL 7394       // "委托类别:" (combined mode)
#define IDC_BANKLC_KIND 7393             // kind combo (combined mode)
#define IDC_BANKLC_NAME_LABEL 6256       // "产品名称:"
#define IDC_BANKLC_NAME 6004             // product name
#define IDC_BANKLC_NAV_LABEL 6194        // "产品净值:"
#define IDC_BANKLC_NAV 6005              // net value
#define IDC_BANKLC_AVAILABLE_LABEL 6031  // "可用资金:"
#define IDC_BANKLC_AVAILABLE 6006        // available cash
#define IDC_BANKLC_AMOUNT_LABEL 6029     // "认购金额:" / "申购金额:" / "赎回份额:"
#define IDC_BANKLC_AMOUNT 6009           // amount or shares edit
#define IDC_BANKLC_SPIN 6021             // amount spin
#define IDC_BANKLC_UNIT 6278             // "元" / "份"
#define IDC_BANKLC_ORDER 7391            // "下单"
#define IDC_BANKLC_HINT 6016             // the hint over the list
#define IDC_BANKLC_REDEEMABLE_LABEL 6033 // "可赎份额:"
#define IDC_BANKLC_REDEEMABLE 6012       // redeemable shares
#define IDC_BANKLC_ALL 7385              // "全部"
#define IDC_BANKLC_SHARES_UNIT 7392      // "份"

extern const DLGTEMPLATEDEF g_BankLcTemplate;

// ---- The holdings query screen ----
#define IDD_HOLDINGS_QUERY 6011
#define IDC_HOLD_LINE1 6046     // first cash balance line
#define IDC_HOLD_LINE2 6048     // second cash balance line
#define IDC_HOLD_LINE3 6054     // third cash balance line
#define IDC_HOLD_COUNT 6191     // the row-count line
#define IDC_HOLD_REFRESH 6049   // "刷新"
#define IDC_HOLD_EXPORT 6051    // "输出"
#define IDC_HOLD_INFO 6280      // "相关资讯"
#define IDC_HOLD_COST 6282      // "修改成本"
#define IDC_HOLD_COST_EDIT 6295 // the cost-price editor over a cell of the list

extern const DLGTEMPLATEDEF g_HoldingsQueryTemplate;
// ---- The bank-wealth, OTC and cash-product list query screen (the list query screen's controls) ----
#define IDD_BANK_LIST_QUERY 1031

extern const DLGTEMPLATEDEF g_BankListTemplate;

// Files the query screens' templates with the resource module; FALSE when one was refused.
BOOL RegisterQueryDialogs(HINSTANCE hModule);
