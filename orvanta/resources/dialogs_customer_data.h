// The dialog template of the customer-data change screen ("fund.JJXGZL").
#pragma once

#include "win/dlgtemplate.h"

#define IDD_CUSTOMER_DATA 6296

// Left column, by row.
#define IDC_ZL_COMPANY_LABEL 6208  // "基金公司:"
#define IDC_ZL_COMPANY 6209        // drop-down list: "code name" of each company, in answer order
#define IDC_ZL_NAME_LABEL 6297     // "姓    名:"
#define IDC_ZL_NAME 6230           // edit: the name
#define IDC_ZL_ID_LABEL 6298       // "证件号码:"
#define IDC_ZL_ID 1784             // edit: the identity-document number
#define IDC_ZL_ACCOUNT_LABEL 6195  // "基金帐号:"
#define IDC_ZL_ACCOUNT 6092        // edit: the fund account (always disabled)
#define IDC_ZL_ADDRESS_LABEL 6214  // "详细地址:"
#define IDC_ZL_ADDRESS 6215        // edit: the address
#define IDC_ZL_POSTCODE_LABEL 6217 // "邮政编码:"
#define IDC_ZL_POSTCODE 6218       // edit: the postal code
#define IDC_ZL_SEX_LABEL 6299      // "性别:" (hidden)
#define IDC_ZL_SEX 6115            // drop-down list: the sex (hidden, disabled)
// Right column, by row.
#define IDC_ZL_EMAIL_LABEL 6213      // "电子邮箱:"
#define IDC_ZL_EMAIL 6093            // edit: the e-mail
#define IDC_ZL_MOBILE_LABEL 6216     // "手机号码:"
#define IDC_ZL_MOBILE 6096           // edit: the mobile
#define IDC_ZL_PHONE_LABEL 6219      // "联系电话:"
#define IDC_ZL_PHONE 6220            // edit: the contact telephone
#define IDC_ZL_WORK_PHONE_LABEL 6221 // "单位电话:"
#define IDC_ZL_WORK_PHONE 6100       // edit: the work telephone
#define IDC_ZL_HOME_PHONE_LABEL 6222 // "住宅电话:"
#define IDC_ZL_HOME_PHONE 6102       // edit: the home telephone
#define IDC_ZL_FAX_LABEL 6223        // "传    真:"
#define IDC_ZL_FAX 6104              // edit: the fax
#define IDC_ZL_STATEMENT_LABEL 6224  // "邮寄账单:" (not visible)
#define IDC_ZL_STATEMENT 7327        // drop-down list: the statement mailing (not visible)
// The buttons, host buttons in place of these items.
#define IDC_ZL_QUERY 1765  // "查 询"
#define IDC_ZL_MODIFY 1172 // "修 改"

extern const DLGTEMPLATEDEF g_CustomerDataTemplate;

// Files the screen's template with the resource module; FALSE when it was refused.
BOOL RegisterCustomerDataDialogs(HINSTANCE hModule);
