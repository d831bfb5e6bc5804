// The dialog templates of the trading subsystem: the order screens, the fixed-investment plan
// dialog and the small dialogs they own.
#pragma once

#include "win/dlgtemplate.h"

// ---- The order-cancellation screen ----
#define IDD_ORDER_CANCEL 6024
#define IDC_CANCEL_ORDERS 6063      // "撤 单" ("解 约" for the value-added plan contracts)
#define IDC_CANCEL_SELECT_ALL 6065  // "全选中"
#define IDC_CANCEL_SELECT_NONE 6067 // "全不选"
#define IDC_CANCEL_REFRESH 6049     // "刷 新"
#define IDC_CANCEL_EXPORT 6051      // "输 出"
#define IDC_CANCEL_COUNT 6060       // the row count "共%d条"
extern const DLGTEMPLATEDEF g_OrderCancelTemplate;

// Files the trading templates with the resource module; FALSE when one was refused.
BOOL RegisterTradingDialogs(HINSTANCE hModule);
