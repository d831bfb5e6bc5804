// The dialog template of the e-contract signing screen ("DZHT", "QZDZHT").
#pragma once

#include "win/dlgtemplate.h"

#define IDD_ECONTRACT_SIGN 6275

#define IDC_DZHT_TEXT 6285           // rich edit: the chosen document's text
#define IDC_DZHT_AGREE 6286          // host button "我同意签署"
#define IDC_DZHT_DISAGREE 6287       // host button "我不同意签署"
#define IDC_DZHT_TITLE1 6288         // host label: first title line
#define IDC_DZHT_TITLE2 6289         // host label: second title line
#define IDC_DZHT_PASSWORD 6290       // host secure edit: the trading password
#define IDC_DZHT_PASSWORD_LABEL 6291 // "交易密码:"
#define IDC_DZHT_BROWSER 7292        // placeholder of the embedded browser
#define IDC_DZHT_READ 7293           // check box "我已阅读"
#define IDC_DZHT_CONFIRM4 7295       // row 4 confirmation
#define IDC_DZHT_HINT 7297           // hint / count line of the products
#define IDC_DZHT_AGREEMENT 7298      // host label: the e-signature agreement line
#define IDC_DZHT_CHECK_RISK 7299     // row 1 check box (risk disclosure)
#define IDC_DZHT_CHECK_DECL 7300     // row 2 check box (declaration / customer information)
#define IDC_DZHT_CHECK_CONTRACT 7301 // row 4 check box (contract text)
#define IDC_DZHT_LINK_RISK 7302      // host label "(阅读)" row 1
#define IDC_DZHT_LINK_DECL 7303      // host label "(阅读)" row 2
#define IDC_DZHT_LINK_CONTRACT 7304  // host label "(阅读)" row 4
#define IDC_DZHT_NAME_RISK 7305      // row 1 name
#define IDC_DZHT_NAME_DECL 7306      // row 2 name
#define IDC_DZHT_NAME_CONTRACT 7307  // row 4 name
#define IDC_DZHT_LINK_DESC 7308      // host label "(阅读)" row 3
#define IDC_DZHT_SIGN_BUTTON 7309    // host button "签署"
#define IDC_DZHT_VIEW_BUTTON 7310    // host button "查看"
#define IDC_DZHT_CHECK_DESC 7311     // row 3 check box (product description)
#define IDC_DZHT_NAME_DESC 7313      // row 3 name
#define IDC_DZHT_CONFIRM1 7314       // row 1 confirmation
#define IDC_DZHT_CONFIRM2 7315       // row 2 confirmation
#define IDC_DZHT_CONFIRM3 7316       // row 3 confirmation
#define IDC_DZHT_VIEW_SIGNED 7318    // host button "查看电子签名合同"
#define IDC_DZHT_SIGNED_COUNT 7319   // count line of the signed list
#define IDC_DZHT_SIGN_STATUS 7320    // host button "签署打印情况"

extern const DLGTEMPLATEDEF g_EContractSignTemplate;

// Files the e-contract screens' templates with the resource module; FALSE when one was refused.
BOOL RegisterEContractDialogs(HINSTANCE hModule);
