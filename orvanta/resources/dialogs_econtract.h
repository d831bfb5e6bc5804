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

// The customer-information confirmation dialog (a modal dialog of the signing screen).
#define IDD_CUST_INFO_CONFIRM 7056
#define IDC_CIC_NAME 6230              // edit: the customer's name (institution: short name)
#define IDC_CIC_NAME_LABEL 7335        // "客户姓名:" (institution: "公司简称")
#define IDC_CIC_GENDER 7334            // edit: gender (institution: document type)
#define IDC_CIC_GENDER_LABEL 6299      // "性别:" (institution: "证件类型")
#define IDC_CIC_ORG_NO 7349            // edit: the institution's document number
#define IDC_CIC_ORG_NO_LABEL 7350      // "证件号码:"
#define IDC_CIC_DOC_TYPE 6231          // edit: document type (institution: representative's)
#define IDC_CIC_DOC_TYPE_LABEL 7351    // "证件类型:"
#define IDC_CIC_DOC_NO 6232            // edit: document number (institution: representative's)
#define IDC_CIC_DOC_NO_LABEL 7352      // "证件号码:"
#define IDC_CIC_LEGAL 7339             // edit: the legal representative
#define IDC_CIC_LEGAL_LABEL 7341       // "法定代表人:"
#define IDC_CIC_AGENT_TYPE 6233        // edit: the agent's document type
#define IDC_CIC_AGENT_TYPE_LABEL 7347  // "证件类型:"
#define IDC_CIC_AGENT_NO 6234          // edit: the agent's document number
#define IDC_CIC_AGENT_NO_LABEL 7348    // "证件号码:"
#define IDC_CIC_AGENT 7340             // edit: the agent's name
#define IDC_CIC_AGENT_LABEL 7342       // "经办人姓名:"
#define IDC_CIC_PHONE 6220             // edit: contact telephone
#define IDC_CIC_PHONE_LABEL 7344       // "联系电话:"
#define IDC_CIC_POSTCODE 6235          // edit: postal code
#define IDC_CIC_POSTCODE_LABEL 7343    // "邮政编码:"
#define IDC_CIC_FAX 6237               // edit: fax number
#define IDC_CIC_FAX_LABEL 7338         // "传真号码:"
#define IDC_CIC_EMAIL 6093             // edit: e-mail
#define IDC_CIC_EMAIL_LABEL 7345       // "电子邮件:"
#define IDC_CIC_ADDRESS 6236           // edit: contact address
#define IDC_CIC_ADDRESS_LABEL 7346     // "联系地址:"
#define IDC_CIC_REG_ADDRESS 7336       // edit: registered address
#define IDC_CIC_REG_ADDRESS_LABEL 7337 // "注册地址:"
#define IDC_CIC_TIP 7297               // the tip line under the rows
// The red "*" markers beside the items only the branch office can change: rows 1 to 3 in three
// columns, then the fax and the registered address.
#define IDC_CIC_MARK_NAME 7354
#define IDC_CIC_MARK_GENDER 7360
#define IDC_CIC_MARK_ORG_NO 7353
#define IDC_CIC_MARK_DOC_TYPE 7357
#define IDC_CIC_MARK_DOC_NO 7362
#define IDC_CIC_MARK_LEGAL 7359
#define IDC_CIC_MARK_ROW3_A 7363
#define IDC_CIC_MARK_ROW3_B 7364
#define IDC_CIC_MARK_ROW3_C 7365
#define IDC_CIC_MARK_FAX 7366
#define IDC_CIC_MARK_REG_ADDRESS 7367

// The signing screen with ordered documents ("DZHTEX"): the list on the left (made by the screen),
// the instruction line, one row per document (name, "(阅读)" link, check box, agreed text) and the
// buttons on the right.
#define IDD_ECONTRACT_ORDERED 7057
#define IDC_DZHTEX_HINT 7297            // host label "请按照顺序阅读!"
#define IDC_DZHTEX_NAME_CUSTOMER 7306   // "(1)客户信息确认" (hidden)
#define IDC_DZHTEX_LINK_CUSTOMER 7303   // host label (hidden)
#define IDC_DZHTEX_CHECK_CUSTOMER 7300  // check box (hidden)
#define IDC_DZHTEX_AGREED_CUSTOMER 7315 // agreed text (hidden); the panel's right edge
#define IDC_DZHTEX_NAME_FUNDS 7312      // "(2)资金来源承诺书" (hidden)
#define IDC_DZHTEX_LINK_FUNDS 7309      // host label (hidden)
#define IDC_DZHTEX_CHECK_FUNDS 7310     // check box (hidden)
#define IDC_DZHTEX_AGREED_FUNDS 7317    // agreed text (hidden)
#define IDC_DZHTEX_NAME_RISK 7305       // "风险揭示书"
#define IDC_DZHTEX_LINK_RISK 7302
#define IDC_DZHTEX_CHECK_RISK 7299
#define IDC_DZHTEX_AGREED_RISK 7314
#define IDC_DZHTEX_NAME_BUSINESS 7313 // "业务约定书"
#define IDC_DZHTEX_LINK_BUSINESS 7308
#define IDC_DZHTEX_CHECK_BUSINESS 7311
#define IDC_DZHTEX_AGREED_BUSINESS 7316
#define IDC_DZHTEX_NAME_CONTRACT 7307 // "电子合同书"
#define IDC_DZHTEX_LINK_CONTRACT 7304
#define IDC_DZHTEX_CHECK_CONTRACT 7301
#define IDC_DZHTEX_AGREED_CONTRACT 7295
#define IDC_DZHTEX_SIGN 6286   // "签约"
#define IDC_DZHTEX_CANCEL 6287 // "取消"
#define IDC_DZHTEX_END 6288    // "解约"

// The signing screen with the server's document lists ("DZHTNEW"): twelve document rows, all
// hidden until a list arrives.
#define IDD_ECONTRACT_DOCUMENTS 7000
#define IDC_DZHTNEW_HINT 7297   // host label "请按照顺序阅读!"
#define IDC_DZHTNEW_SIGN 7391   // host button "签约"
#define IDC_DZHTNEW_CANCEL 6162 // host button "取消"
#define DZHTNEW_ROWS 12
// Row r (0 to 11): name label, link, check box, agreed text.
inline constexpr UINT kDzhtnewNameIds[DZHTNEW_ROWS] = {7408, 7412, 7415, 7418, 7421, 7424,
                                                       7427, 7430, 7433, 7436, 7439, 7442};
inline constexpr UINT kDzhtnewLinkIds[DZHTNEW_ROWS] = {7409, 7411, 7414, 7417, 7420, 7423,
                                                       7426, 7429, 7432, 7435, 7438, 7441};
inline constexpr UINT kDzhtnewCheckIds[DZHTNEW_ROWS] = {38830, 38832, 38834, 38836, 38838, 38840,
                                                        38831, 38833, 38835, 38837, 38839, 38841};
inline constexpr UINT kDzhtnewAgreedIds[DZHTNEW_ROWS] = {7410, 7413, 7416, 7419, 7422, 7425,
                                                         7428, 7431, 7434, 7437, 7440, 7443};

extern const DLGTEMPLATEDEF g_EContractSignTemplate;
extern const DLGTEMPLATEDEF g_EContractOrderedTemplate;
extern const DLGTEMPLATEDEF g_EContractDocumentsTemplate;
extern const DLGTEMPLATEDEF g_CustInfoConfirmTemplate;

// Files the e-contract screens' templates with the resource module; FALSE when one was refused.
BOOL RegisterEContractDialogs(HINSTANCE hModule);
