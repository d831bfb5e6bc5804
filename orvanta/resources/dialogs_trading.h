// The dialog templates of the trading subsystem: the order screens, the fixed-investment plan
// dialog and the small dialogs they own.
#pragma once

#include "win/dlgtemplate.h"

// Files the trading templates with the resource module; FALSE when one was refused.
BOOL RegisterTradingDialogs(HINSTANCE hModule);

// ---- The redemption screen (CWT_JJSH, template 6015) ----------------------------------------------
#define IDD_REDEEM 6015
#define IDC_JJSH_CODE_LABEL 6255
#define IDC_JJSH_NAME_LABEL 6256
#define IDC_JJSH_NAV_DATE_LABEL 7403
#define IDC_JJSH_NAV_LABEL 6194
#define IDC_JJSH_AVAILABLE_LABEL 6031
#define IDC_JJSH_REDEEMABLE_LABEL 6033
#define IDC_JJSH_SHARES_LABEL 6029
#define IDC_JJSH_CODE 6002
#define IDC_JJSH_NAME 6004
#define IDC_JJSH_NAV_DATE 7404
#define IDC_JJSH_NAV 6005
#define IDC_JJSH_AVAILABLE 6006
#define IDC_JJSH_REDEEMABLE 6012
#define IDC_JJSH_ALL 7385
#define IDC_JJSH_SHARES 6056
#define IDC_JJSH_SPIN 6021
#define IDC_JJSH_LARGE_LABEL 6037
#define IDC_JJSH_LARGE 6053
#define IDC_JJSH_DATE_LABEL 6042
#define IDC_JJSH_DATE 6066
#define IDC_JJSH_CHARGE_LABEL 6040
#define IDC_JJSH_CHARGE 6193
#define IDC_JJSH_ACCOUNT_LABEL 7282
#define IDC_JJSH_ACCOUNT 6092
#define IDC_JJSH_ORDER 6027
#define IDC_JJSH_LIST_HINT 6016
#define IDC_JJSH_TIPS 6253
#define IDC_JJSH_SHARES_WORDS 7312
#define IDC_JJSH_LIST 100
extern const DLGTEMPLATEDEF g_RedeemTemplate;
