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

// ---- The subscription and purchase screen ----
#define IDD_PURCHASE 6001
// The order form (left), in its tab order.
#define IDC_PUR_CODE_LABEL 6255     // "基金代码:"
#define IDC_PUR_CODE 6002           // the code, at most 6 characters
#define IDC_PUR_CODE_CHOICE 6079    // drop-down over the code edit: one item per company of the code
#define IDC_PUR_NAME_LABEL 6256     // "基金名称:"
#define IDC_PUR_NAME 6004           // the name (sunken static)
#define IDC_PUR_NAV_LABEL 6194      // "基金净值:"
#define IDC_PUR_NAV 6005            // the net value (sunken static)
#define IDC_PUR_RISK_LABEL 6196     // "基金风险:" (hidden)
#define IDC_PUR_RISK 6013           // the fund's risk (hidden)
#define IDC_PUR_CASH_LABEL 6031     // "可用资金:"
#define IDC_PUR_CASH 6006           // the available cash (sunken static)
#define IDC_PUR_AMOUNT_LABEL 6029   // "认购金额:"
#define IDC_PUR_AMOUNT 6009         // the amount, at most 9 characters
#define IDC_PUR_SPIN 6021           // steps the amount
#define IDC_PUR_UNIT 6278           // "元"; the list starts right of it
#define IDC_PUR_DATE_LABEL 6034     // "预约日期:" (hidden)
#define IDC_PUR_DATE 6066           // the reservation date (hidden)
#define IDC_PUR_DIVIDEND_LABEL 6188 // "分红方式:" (hidden)
#define IDC_PUR_DIVIDEND 6077       // the dividend method (hidden)
#define IDC_PUR_DIVIDEND_FIXED 7368 // empty, disabled: stands in for 6077 when the method is fixed
#define IDC_PUR_CHARGE_LABEL 6192   // "收费方式:" (hidden)
#define IDC_PUR_CHARGE 6193         // the charge method (hidden)
#define IDC_PUR_REFERRER_LABEL 6190 // "推荐人(可不填):" (hidden)
#define IDC_PUR_REFERRER 6189       // the referrer (hidden)
#define IDC_PUR_ACCOUNT_LABEL 7282  // "基金账号:" (hidden)
#define IDC_PUR_ACCOUNT 6092        // the fund account (hidden)
#define IDC_PUR_ORDER 6027          // "下单", a host button (the order button of the shared handlers)
#define IDC_PUR_AMOUNT_WORDS 7312   // the amount in capital numerals (host label, hidden)
#define IDC_PUR_TIPS 6254           // the tips text (host label, hidden)
#define IDC_PUR_NOTICE 7280         // "提示:" and the dividend notice (host label, hidden)
#define IDC_PUR_RISK_LEVEL 7281     // the customer's risk level (host label, hidden)
// Above the list (right).
#define IDC_PUR_HINT 6016         // "可双击下面列表行来选择基金代码"
#define IDC_PUR_FILTER_LABEL 7288 // "查询方式:" (hidden)
#define IDC_PUR_FILTER_KIND 7285 // "不过滤", "按照风险等级过滤", "按照基金公司过滤" (hidden)
#define IDC_PUR_FILTER_VALUE 7286 // the risk level or company (hidden)
#define IDC_PUR_FILTER_APPLY 7287 // "查询", a host button (hidden)
// The host list the screen creates.
#define IDC_PUR_LIST 100

extern const DLGTEMPLATEDEF g_PurchaseTemplate;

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

// ---- The conversion screen (CJJWT_JJZH, template 6026) ----------------------------------------------
#define IDD_CONVERT 6026
#define IDC_JJZH_SOURCE 6072
#define IDC_JJZH_TARGET 6073
#define IDC_JJZH_MAX_LABEL 7382
#define IDC_JJZH_MAX 6074
#define IDC_JJZH_RISK_LABEL 6196
#define IDC_JJZH_RISK 6013
#define IDC_JJZH_SHARES_LABEL 6031
#define IDC_JJZH_SHARES 6075
#define IDC_JJZH_SPIN 6021
#define IDC_JJZH_LARGE_LABEL 6069
#define IDC_JJZH_LARGE 6053
#define IDC_JJZH_CHARGE_LABEL 6192
#define IDC_JJZH_CHARGE 6193
#define IDC_JJZH_OK 6027
#define IDC_JJZH_SHARES_WORDS 7405
#define IDC_JJZH_TIPS 6254
#define IDC_JJZH_LIST_HINT 6016
#define IDC_JJZH_REF_TITLE 6020
#define IDC_JJZH_HOLD_LIST 100
#define IDC_JJZH_REF_LIST 101
extern const DLGTEMPLATEDEF g_ConvertTemplate;

// ---- The contact-information dialog (CContactInfoDlg, template 6055) --------------------------------
// Each edit has its label, a static without ID, to its left; the introduction on top, "接受" last.
#define IDD_CONTACT_INFO 6055
#define IDC_CONTACT_PHONE 6257    // "固定电话:", digits only
#define IDC_CONTACT_MOBILE 6258   // "手机:", digits only
#define IDC_CONTACT_EMAIL 6093    // "EMAIL:"
#define IDC_CONTACT_ADDRESS 6260  // "通讯地址:"
#define IDC_CONTACT_POSTCODE 6097 // "邮政编码:", digits only
extern const DLGTEMPLATEDEF g_ContactInfoTemplate;

// ---- The ID-number dialog (CIdNumberDlg, template 6263) ---------------------------------------------
#define IDD_ID_NUMBER 6263
#define IDC_ID_NUMBER_LABEL 6264 // "请输入身份证号码:"
#define IDC_ID_NUMBER 6229       // the ID-card number, at most 20 characters
extern const DLGTEMPLATEDEF g_IdNumberTemplate;

// ---- The dividend-method screen (CJJFHSZ, template 6028) ----------------------------------------------
#define IDD_DIVIDEND 6028
#define IDC_FH_CODE_LABEL 6255    // "基金代码:" ("产品代码" in the wealth mode)
#define IDC_FH_NAME_LABEL 6256    // "基金名称:"
#define IDC_FH_NAV_LABEL 6194     // "基金净值:" ("前日净值:" when the information carries 396)
#define IDC_FH_CURRENT_LABEL 6187 // "当前设置:"
#define IDC_FH_METHOD_LABEL 6188  // "分红方式:"
#define IDC_FH_CODE 6002          // the code, at most 6 characters
#define IDC_FH_NAME 6004          // the name (sunken static)
#define IDC_FH_NAV 6005           // the net value (sunken static)
#define IDC_FH_CURRENT 6076       // the current method (sunken static)
#define IDC_FH_METHOD 6077        // the new method (drop-down list)
#define IDC_FH_CHARGE_LABEL 6192  // "收费方式:" (hidden)
#define IDC_FH_CHARGE 6193        // the charge method (hidden)
#define IDC_FH_OK 6027            // "确 定", a host button
#define IDC_FH_HINT 6016          // "可双击下面列表行来选择基金代码"
#define IDC_FH_NOTICE 6254        // the notice of a fixed method (hidden, red)
#define IDC_FH_LIST 100           // the host list the screen creates
extern const DLGTEMPLATEDEF g_DividendTemplate;

// ---- The custody-transfer screen (CDlg_Ztg, template 7067) --------------------------------------------
#define IDD_CUSTODY 7067
#define IDC_ZTG_CODE_LABEL 6255         // "基金代码:"
#define IDC_ZTG_NAME_LABEL 6256         // "基金名称:"
#define IDC_ZTG_NAV_LABEL 7326          // "基金净值:"
#define IDC_ZTG_SHAREHOLDER_LABEL 38853 // "股东账号:"
#define IDC_ZTG_SEAT_LABEL 38851        // "对方席位:"
#define IDC_ZTG_HELD_LABEL 7398         // "持有份额:"
#define IDC_ZTG_VALUE_LABEL 7400        // "最新市值:"
#define IDC_ZTG_LIMIT_LABEL 38844       // "委托上限:"
#define IDC_ZTG_QUANTITY_LABEL 38847    // "委托数量:"
#define IDC_ZTG_CODE 6002               // the fund code (disabled edit, filled from the list)
#define IDC_ZTG_NAME 6004               // the fund name (sunken static)
#define IDC_ZTG_NAV 6194                // the net value (disabled edit)
#define IDC_ZTG_SHAREHOLDER 7402        // the shareholder account (drop-down list)
#define IDC_ZTG_SHAREHOLDER_TEXT 38855  // the shareholder account text (hidden, disabled)
#define IDC_ZTG_SEAT 38852              // the counterpart seat
#define IDC_ZTG_HELD 7399               // held shares (sunken static)
#define IDC_ZTG_VALUE 7401              // latest market value (sunken static)
#define IDC_ZTG_LIMIT 38845             // the order limit (sunken static)
#define IDC_ZTG_ALL 7385                // "全部", a host button
#define IDC_ZTG_QUANTITY 38848          // the quantity
#define IDC_ZTG_SPIN 38849              // steps the quantity
#define IDC_ZTG_LIMIT_UNIT 38846        // "份"
#define IDC_ZTG_QUANTITY_UNIT 38850     // "份"
#define IDC_ZTG_ORDER 6161              // "下 单", a host button
#define IDC_ZTG_NOTES 7297              // the note (host label, red); "%s" is the service telephone
#define IDC_ZTG_CHARGE_LABEL 6192       // "收费方式:" (hidden)
#define IDC_ZTG_CHARGE 38868            // the charge text (hidden)
#define IDC_ZTG_ACCOUNT_LABEL 7282      // "基金帐号:" (hidden)
#define IDC_ZTG_ACCOUNT 6269            // the fund account (hidden)
#define IDC_ZTG_COMPANY_LABEL 38858     // "基金公司:" (hidden)
#define IDC_ZTG_COMPANY 38859           // the company list (hidden, not filled)
#define IDC_ZTG_HOLDINGS_CAPTION 38864  // "基金持仓" (hidden)
#define IDC_ZTG_LIST 100                // the host list the screen creates
extern const DLGTEMPLATEDEF g_CustodyTemplate;

// ---- The fixed-investment plan list (CCX_JJZNDT, template 6043) -------------------------------
#define IDD_PLAN_LIST 6043
#define IDC_PLAN_APPLY 6068       // "申请" (replaced at start), a host button
#define IDC_PLAN_REVOKE 6063      // "撤消" (replaced by "解约"), a host button
#define IDC_PLAN_SELECT_ALL 6065  // "全选", a host button
#define IDC_PLAN_SELECT_NONE 6067 // "全不选", a host button
#define IDC_PLAN_REFRESH 6049     // "刷新", a host button
#define IDC_PLAN_EXPORT 6051      // "输出", a host button
#define IDC_PLAN_COUNT 6060       // the row count "共%d条"
#define IDC_PLAN_BEGIN 6059       // the query's begin date (hidden)
#define IDC_PLAN_END 6058         // the query's end date (hidden)
#define IDC_PLAN_BEGIN_LABEL 6070 // "起始日期:" (hidden)
#define IDC_PLAN_END_LABEL 6071   // "终止日期:" (hidden)
#define IDC_PLAN_MODIFY 6293      // "修改", a host button (hidden)
#define IDC_PLAN_LIST 100         // the host list the screen creates
extern const DLGTEMPLATEDEF g_PlanListTemplate;

// ---- The value-added plan screen (CDlgzzjh, template 7062) -------------------------------------
#define IDD_ZZJH 7062
#define IDC_ZZJH_CODE_LABEL 6255     // "产品代码:"
#define IDC_ZZJH_CODE 6005           // the contract's product code (sunken static)
#define IDC_ZZJH_NAME_LABEL 6256     // "产品名称:"
#define IDC_ZZJH_NAME 6004           // the product name (sunken static)
#define IDC_ZZJH_QUOTA_LABEL 6277    // "保留额度:"
#define IDC_ZZJH_QUOTA 7372          // the reserved quota or funds, at most 12 characters
#define IDC_ZZJH_DATE_LABEL 6178     // "保留日期:"
#define IDC_ZZJH_DATE 6167           // the reserve or pause deadline
#define IDC_ZZJH_SUBMIT 6161         // "申请" ("确定" in the reserved-funds mode), a host button
#define IDC_ZZJH_REFILL 6162         // "取消" ("重填" in the reserved-funds mode), a host button (hidden)
#define IDC_ZZJH_STATUS_LABEL 7374   // "协议状态:" (hidden)
#define IDC_ZZJH_STATUS 7375         // "正常", "暂停" (hidden)
#define IDC_ZZJH_CURRENCY_LABEL 7388 // "币种:" (hidden)
#define IDC_ZZJH_CURRENCY 7389       // "人民币", disabled (hidden)
#define IDC_ZZJH_CURRENT_LABEL 6257  // "当前保留金额:" (hidden)
#define IDC_ZZJH_CURRENT 6006        // the current reserved amount (hidden)
#define IDC_ZZJH_SET_TIME_LABEL 6258 // "设置时间:" (hidden)
#define IDC_ZZJH_SET_TIME 6007       // the time of the current setting (hidden)
#define IDC_ZZJH_WORDS 7405          // the amount in capital numerals (hidden)
#define IDC_ZZJH_TIP 7390            // the tip text, a host label (hidden)
#define IDC_ZZJH_LIST 100            // the host list of the contracts
extern const DLGTEMPLATEDEF g_ZzjhTemplate;

// ---- The fixed-investment plan dialog (CFixedInvestPlanDlg, template 6041) ----------------------------
#define IDD_PLAN_DIALOG 6041
#define IDI_PLAN_DIALOG 6050          // its icon (16 x 16)
#define IDI_PLAN_DIALOG_V18 6052      // its icon in firm variant 18
#define IDC_FIP_CODE_LABEL 6255       // "基金代码:"
#define IDC_FIP_CODE 6002             // the fund code
#define IDC_FIP_NAME_LABEL 6256       // "基金名称:"
#define IDC_FIP_NAME 6004             // the fund name (sunken)
#define IDC_FIP_NAV_LABEL 7326        // "基金净值:"
#define IDC_FIP_NAV 6005              // the net value (sunken)
#define IDC_FIP_CHARGE_LABEL 6192     // "收费方式:"
#define IDC_FIP_CHARGE_TEXT 6153      // the charge type (sunken)
#define IDC_FIP_CHARGE 6193           // the charge list (hidden, never shown)
#define IDC_FIP_CYCLE_LABEL 6281      // "定投周期:" ("赎回周期:")
#define IDC_FIP_CYCLE 6163            // the cycle
#define IDC_FIP_DAY_LABEL 6276        // "定投日期:" ("赎回日:")
#define IDC_FIP_DAY 6164              // the day
#define IDC_FIP_DAY_TEXT 6155         // the day edit of the daily cycle (hidden)
#define IDC_FIP_DAY_UNIT 6177         // "号"
#define IDC_FIP_MIN_LABEL 7389        // "最低限额:"
#define IDC_FIP_MIN 7390              // the minimum amount (sunken)
#define IDC_FIP_MIN_UNIT 6279         // "元"
#define IDC_FIP_AMOUNT_LABEL 6277     // "定投金额:" ("每期赎回份额:")
#define IDC_FIP_AMOUNT 6154           // the amount (shares) per period
#define IDC_FIP_AMOUNT_UNIT 6278      // "元" ("份")
#define IDC_FIP_PRIORITY_LABEL 7388   // "定投优先级:"
#define IDC_FIP_PRIORITY 6182         // the priority 1..10
#define IDC_FIP_OTHER_PURPOSE 6160    // the free purpose text (hidden)
#define IDC_FIP_TRADE_DATE_LABEL 6175 // "交易日期:" (hidden)
#define IDC_FIP_TRADE_DATE 6156       // today (hidden)
#define IDC_FIP_END_MODE_LABEL 6283   // "结束方式:" ("巨额标志:")
#define IDC_FIP_END_MODE 6166         // the end condition (the large-redemption flag)
#define IDC_FIP_START_LABEL 6178      // "开始日期:"
#define IDC_FIP_START 6167            // the start date (hidden)
#define IDC_FIP_TOTAL 6169            // the total amount (hidden)
#define IDC_FIP_TOTAL_UNIT 6176       // "次"
#define IDC_FIP_END_LABEL 6179        // "结束日期:"
#define IDC_FIP_END 6168              // the end date (hidden)
#define IDC_FIP_POSTPONE_LABEL 7387   // "是否顺延:"
#define IDC_FIP_POSTPONE 6181         // postponement
#define IDC_FIP_PURPOSE_LABEL 6173    // "投资用途:" (hidden)
#define IDC_FIP_PURPOSE 6165          // the purpose (hidden)
#define IDC_FIP_COMPANY_LABEL 6174    // "基金公司:"
#define IDC_FIP_COMPANY 6110          // the company filter
#define IDC_FIP_PRODUCT_PAGE 7294     // "查询可定投基金" (hidden)
#define IDC_FIP_TIP 6254              // the tip text (hidden, red)
#define IDC_FIP_RISK_NOTICE 6180      // the risk notice (rich edit)
#define IDC_FIP_APPLY 6161            // "申请" ("修 改")
#define IDC_FIP_CANCEL 6162           // "取消"
#define IDC_FIP_LIST 100              // the product list the dialog creates
extern const DLGTEMPLATEDEF g_PlanDialogTemplate;

// ---- The fixed-investment application screen (CDlg_JJZNDTZX, template 7058) ---------------------
#define IDD_PLAN_APPLY 7058
#define IDC_ZX_CODE_LABEL 6255       // "基金代码:"
#define IDC_ZX_CODE 6002             // the fund code
#define IDC_ZX_NAME_LABEL 6256       // "基金名称:"
#define IDC_ZX_NAME 6004             // the fund name (sunken static)
#define IDC_ZX_NAV_LABEL 7326        // "基金净值:"
#define IDC_ZX_NAV 6005              // the net value (sunken static)
#define IDC_ZX_CHARGE_LABEL 6192     // "收费方式:"
#define IDC_ZX_CHARGE 6153           // the charge type text (sunken static)
#define IDC_ZX_CYCLE_LABEL 6281      // "扣款周期:"
#define IDC_ZX_CYCLE 6159            // "每月" (sunken static)
#define IDC_ZX_DAY_LABEL 6276        // "扣款日:"
#define IDC_ZX_DAY 6164              // the debit day 1 to 26
#define IDC_ZX_DAY_UNIT 6177         // "日"
#define IDC_ZX_AMOUNT_LABEL 6277     // "每期投资金额:"
#define IDC_ZX_AMOUNT 6154           // the amount per period
#define IDC_ZX_AMOUNT_UNIT 6278      // "元"
#define IDC_ZX_APPLY 6161            // "申请"
#define IDC_ZX_APPLY_DATE_LABEL 6175 // "申请日期:"
#define IDC_ZX_APPLY_DATE 6156       // the application date (sunken static)
#define IDC_ZX_EXPIRY_LABEL 6283     // "期满条件:"
#define IDC_ZX_EXPIRY 6166           // "日期区间" / "定投期数"
#define IDC_ZX_PERIODS_LABEL 6284    // "定投期数:"
#define IDC_ZX_PERIODS 7356          // the number of periods
#define IDC_ZX_PERIODS_UNIT 6176     // "期"
#define IDC_ZX_START_LABEL 6178      // "开始日期:"
#define IDC_ZX_START 6160            // the start date (sunken static)
#define IDC_ZX_END_LABEL 6179        // "结束日期:"
#define IDC_ZX_END 6168              // the end date picker
#define IDC_ZX_LOWER_LABEL 6170      // "定投下限金额:"
#define IDC_ZX_LOWER 6162            // the lower limit (sunken static)
#define IDC_ZX_UPPER_LABEL 6171      // "定投上限金额:"
#define IDC_ZX_UPPER 6163            // the upper limit (sunken static)
#define IDC_ZX_COMPANY_LABEL 6174    // "基金公司:"
#define IDC_ZX_COMPANY 6110          // the company filter
#define IDC_ZX_LIST 100              // the host list the screen creates
extern const DLGTEMPLATEDEF g_PlanApplyTemplate;

// ---- The extended fixed-investment order screen (CJJZNDTEX, template 6273) ----------------------
#define IDD_PLAN_EXTENDED 6273
#define IDC_EX_CODE_LABEL 6255     // "基金代码:" / "产品代码:"
#define IDC_EX_CODE 6267           // the code
#define IDC_EX_NAME_LABEL 6256     // "基金名称:" / "产品名称:"
#define IDC_EX_NAME 6268           // the name (sunken static)
#define IDC_EX_ACCOUNT_LABEL 7282  // "基金账号:" / "理财账号:"
#define IDC_EX_ACCOUNT 6269        // the account (sunken static)
#define IDC_EX_START_LABEL 7321    // "开始日期:"
#define IDC_EX_START 6265          // the start date picker
#define IDC_EX_END_LABEL 7322      // "结束日期:"
#define IDC_EX_END 6266            // the end date picker
#define IDC_EX_DAY_LABEL 7323      // "定期日期:"
#define IDC_EX_DAY 6270            // the day of the month, digits only
#define IDC_EX_AMOUNT_LABEL 7324   // "申购金额:"
#define IDC_EX_AMOUNT 6271         // the amount per subscription
#define IDC_EX_SPIN 6021           // the amount's up-down control
#define IDC_EX_REFERRER_LABEL 6190 // "推荐人(可不填):"
#define IDC_EX_REFERRER 6272       // the referrer
#define IDC_EX_ORDER 6161          // "下单", a host button
#define IDC_EX_HINT 7297           // the hint above the list
#define IDC_EX_LIST 100            // the host list the screen creates
extern const DLGTEMPLATEDEF g_PlanExtendedTemplate;
