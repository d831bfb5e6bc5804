// The dialog templates of the account screens.
#pragma once

#include "win/dlgtemplate.h"

// The account-opening screen ("fund.JJKH", "fund.XGJJZL", "financ.LCKH").
#define IDD_ACCOUNT_OPENING 6032

// Its items. Rows are a label and its input; the read-only items share the place of the input
// whose registered value they show.
#define IDC_KH_NAME 6090             // edit: the customer's name
#define IDC_KH_NAME_LABEL 6204       // "姓    名:"
#define IDC_KH_NAME_SHOWN 6230       // static: the registered name
#define IDC_KH_CUSTOMER_LABEL 6203   // "客 户 号:"
#define IDC_KH_CUSTOMER 6233         // static: the customer number
#define IDC_KH_CERT_TYPE_LABEL 6205  // "证件类型:"
#define IDC_KH_CERT_TYPE 6106        // drop-down list: the identity-document type
#define IDC_KH_CERT_LABEL 6087       // "身 份 证:" (follows the document type)
#define IDC_KH_CERT_NO 6206          // edit: the document number
#define IDC_KH_CERT_SHOWN 6229       // read-only edit: the registered document number
#define IDC_KH_COMPANY_LABEL 6208    // "基金公司:"
#define IDC_KH_COMPANY 6209          // drop-down list: the company
#define IDC_KH_HOLDER_LABEL 6210     // "股东代码:"
#define IDC_KH_HOLDER 6112           // drop-down list: the shareholder code
#define IDC_KH_STATEMENT_LABEL 6211  // "账单方式:"
#define IDC_KH_STATEMENT 6114        // drop-down list: the statement mailing
#define IDC_KH_SEX_LABEL 6202        // "性    别:"
#define IDC_KH_SEX 6116              // drop-down list: the sex
#define IDC_KH_OPEN_FLAG_LABEL 6212  // "开户标志:"
#define IDC_KH_OPEN_FLAG 6118        // drop-down list: first account or an existing one
#define IDC_KH_ACCOUNT_LABEL 6195    // "基金账号:"
#define IDC_KH_ACCOUNT 6092          // edit: the account already held at the company
#define IDC_KH_EMAIL_LABEL 6213      // "电子邮箱:"
#define IDC_KH_EMAIL 6093            // edit
#define IDC_KH_EMAIL_SHOWN 6198      // static: the registered e-mail
#define IDC_KH_ADDRESS_LABEL 6214    // host label "详细地址:"
#define IDC_KH_ADDRESS 6215          // edit
#define IDC_KH_ADDRESS_SHOWN 6199    // static: the registered address
#define IDC_KH_MOBILE_LABEL 6216     // "手机号码:"
#define IDC_KH_MOBILE 6096           // edit
#define IDC_KH_MOBILE_SHOWN 6200     // static: the registered mobile
#define IDC_KH_POSTCODE_LABEL 6217   // host label "邮政编码:"
#define IDC_KH_POSTCODE 6218         // edit
#define IDC_KH_POSTCODE_SHOWN 6201   // static: the registered post code
#define IDC_KH_PHONE_LABEL 6219      // host label "联系电话:"
#define IDC_KH_PHONE 6220            // edit
#define IDC_KH_WORK_PHONE_LABEL 6221 // "单位电话:"
#define IDC_KH_WORK_PHONE 6100       // edit
#define IDC_KH_HOME_PHONE_LABEL 6222 // "住宅电话:"
#define IDC_KH_HOME_PHONE 6102       // edit
#define IDC_KH_FAX_LABEL 6223        // "传    真:"
#define IDC_KH_FAX 6104              // edit
#define IDC_KH_JOB_LABEL 6224        // "职    业:"
#define IDC_KH_JOB 6120              // drop-down list: the occupation
#define IDC_KH_EDUCATION_LABEL 6225  // "教育程度:"
#define IDC_KH_EDUCATION 6122        // drop-down list: the education
#define IDC_KH_INCOME_LABEL 6226     // "年薪收入:"
#define IDC_KH_INCOME 6108           // edit: the annual income
#define IDC_KH_NATURE_LABEL 6227     // "账号性质:"
#define IDC_KH_NATURE 6126           // drop-down list: 个人 / 机构
#define IDC_KH_DIVIDEND_LABEL 6228   // "分红方式:"
#define IDC_KH_DIVIDEND 6077         // drop-down list: the dividend method
#define IDC_KH_SELF_INPUT 6259       // check box "选择自己输入"
#define IDC_KH_HINT 6261             // host label: the hint line
#define IDC_KH_OPEN 6124             // host button: "开户"
#define IDC_KH_TIPS 6197             // rich edit: the tips text
#define IDC_KH_NOTICE_GROUP 6246     // group box of the notice texts
#define IDC_KH_NOTICE 6245           // host label: the notice text
#define IDC_KH_NOTICE_SECOND 6279    // static: the second notice text
#define IDC_KH_CHECK_NOTE 7325       // static: the note asking to check the data
// The asterisks of required inputs.
#define IDC_KH_STAR_NAME 6231
#define IDC_KH_STAR_CERT 6232
#define IDC_KH_STAR_EMAIL 6236
#define IDC_KH_STAR_PHONE 6239
#define IDC_KH_STAR_FAX 6241
#define IDC_KH_STAR_INCOME 6243
#define IDC_KH_STAR_EDUCATION 7279

extern const DLGTEMPLATEDEF g_AccountOpeningTemplate;

// The simple fund-account opening screen ("fund.JJKH_OTHER").
#define IDD_SIMPLE_OPENING 6036
#define IDC_KHO_COMPANY_LABEL 6208  // "基金公司:"
#define IDC_KHO_COMPANY 6127        // sorted drop-down list: "code name" of each company
#define IDC_KHO_NAME_LABEL 6204     // "用户姓名:"
#define IDC_KHO_NAME 6125           // edit: the name
#define IDC_KHO_NAME_HINT 6234      // host label: "填开户时的姓名"
#define IDC_KHO_ID_LABEL 6248       // "证件号码:"
#define IDC_KHO_ID 6091             // edit: the identity-document number
#define IDC_KHO_ID_HINT 6237        // host label: "填开户时的证件号码"
#define IDC_KHO_PHONE_LABEL 6219    // "联系电话:"
#define IDC_KHO_PHONE 6098          // edit: the telephone
#define IDC_KHO_MOBILE_LABEL 6216   // "手机号码:"
#define IDC_KHO_MOBILE 6128         // edit: the mobile phone
#define IDC_KHO_MOBILE_HINT 6240    // host label: "如有多个,请空格隔开"
#define IDC_KHO_EMAIL_LABEL 6213    // "电子邮箱:"
#define IDC_KHO_EMAIL 6093          // edit: the e-mail
#define IDC_KHO_ADDRESS_LABEL 6214  // "详细地址:"
#define IDC_KHO_ADDRESS 6094        // edit: the address
#define IDC_KHO_POSTCODE_LABEL 6247 // "邮政编码:"
#define IDC_KHO_POSTCODE 6097       // edit: the post code
#define IDC_KHO_DATA_GROUP 6244     // group box of the existing account
#define IDC_KHO_ACCOUNT_LABEL 6195  // "原基金账号:"
#define IDC_KHO_ACCOUNT 6092        // edit: an existing fund account
#define IDC_KHO_ACCOUNT_HINT 6242   // host label: when to give an existing account
#define IDC_KHO_OPEN 6129           // host button: "开户"
#define IDC_KHO_NOTE_GROUP 6246     // group box of the explanation (hidden)
#define IDC_KHO_NOTE 6245           // host label: the explanation (hidden)

extern const DLGTEMPLATEDEF g_SimpleOpeningTemplate;

// The batch fund-account opening screen ("fund.PLJJKH"): the form in two columns on the left, the
// company list (made by the screen) on the right, the buttons and the note below.
#define IDD_BATCH_OPENING 6045
#define IDC_PL_CUSTOMER_LABEL 6203 // "客 户 号:"
#define IDC_PL_CUSTOMER 6233       // static: the customer number
#define IDC_PL_NAME_LABEL 6204     // "客户姓名:"
#define IDC_PL_NAME 6235           // static: the customer name
#define IDC_PL_TYPE_LABEL 6207     // "账户类型:"
#define IDC_PL_TYPE 6109           // drop-down list: the account type
#define IDC_PL_CERT_LABEL 6205     // "证件类型:"
#define IDC_PL_CERT 6106           // drop-down list: the identity-document type
#define IDC_PL_CERT_NO_LABEL 6087  // "证件编号:"
#define IDC_PL_CERT_NO 6238        // static: the identity-document number
#define IDC_PL_ADDRESS_LABEL 6214  // "详细地址:"
#define IDC_PL_ADDRESS 6215        // edit: the address
#define IDC_PL_POSTCODE_LABEL 6217 // "邮政编码:"
#define IDC_PL_POSTCODE 6218       // edit: the postal code (digits)
#define IDC_PL_PHONE_LABEL 6219    // "电话号码:"
#define IDC_PL_PHONE 6220          // edit: the telephone
#define IDC_PL_MAILING_LABEL 6211  // "邮寄方式:"
#define IDC_PL_MAILING 6114        // drop-down list: the statement mailing
#define IDC_PL_DIVIDEND_LABEL 6251 // "分红方式:"
#define IDC_PL_DIVIDEND 6077       // drop-down list: the dividend method
#define IDC_PL_COMPANY_LABEL 6252  // "请选择基金公司:"
#define IDC_PL_CONFIRM 6161        // host button "确认"
#define IDC_PL_ALL 6249            // host button "全选中"
#define IDC_PL_NONE 6250           // host button "全不选"
#define IDC_PL_NOTE 6253           // host label: the note
#define IDC_PL_LIST 100            // the company list

extern const DLGTEMPLATEDEF g_BatchOpeningTemplate;

// Files the account screens' templates with the resource module; FALSE when one was refused.
BOOL RegisterAccountDialogs(HINSTANCE hModule);
