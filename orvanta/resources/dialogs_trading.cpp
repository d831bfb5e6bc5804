// Dialog templates of the trading subsystem.
#include "orvanta/resources/dialogs_trading.h"

#include "orvanta/resources/dialogs_compliance.h"

#include "win/commctrl.h"
#include "win/resources.h"

#include <initializer_list>

namespace {

constexpr DWORD kHidden = WS_VISIBLE;

// ---- The redemption screen (CWT_JJSH) --------------------------------------------------------------
// The order form on the left, the hint 6016 at the top of the right part; the screen puts the host
// list below the hint. The optional rows (large redemption, reservation date, charge method, fund
// account) start hidden; the screen places the ones it uses under the shares row.
constexpr DWORD kRedeemStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;
constexpr DLGITEMDEF kRedeemItems[] = {
    LText(IDC_JJSH_CODE_LABEL, "基金代码:", 4, 8, 40, 8),
    EditText(IDC_JJSH_CODE, 46, 6, 70, 12, ES_AUTOHSCROLL),
    LText(IDC_JJSH_NAME_LABEL, "基金名称:", 4, 23, 40, 8),
    LText(IDC_JJSH_NAME, "", 46, 21, 96, 12, SS_SUNKEN),
    LText(IDC_JJSH_NAV_DATE_LABEL, "净值日期:", 4, 38, 40, 8),
    LText(IDC_JJSH_NAV_DATE, "", 46, 36, 70, 12, SS_SUNKEN),
    LText(IDC_JJSH_NAV_LABEL, "基金净值:", 4, 53, 40, 8),
    LText(IDC_JJSH_NAV, "", 46, 51, 70, 12, SS_SUNKEN),
    LText(IDC_JJSH_AVAILABLE_LABEL, "可用资金:", 4, 68, 40, 8),
    LText(IDC_JJSH_AVAILABLE, "", 46, 66, 70, 12, SS_SUNKEN),
    LText(IDC_JJSH_REDEEMABLE_LABEL, "可赎份额:", 4, 83, 40, 8),
    LText(IDC_JJSH_REDEEMABLE, "", 46, 81, 60, 12, SS_SUNKEN),
    LText(static_cast<UINT>(-1), "份", 108, 83, 10, 8),
    PushButton(IDC_JJSH_ALL, "全部", 120, 81, 24, 12),
    LText(IDC_JJSH_SHARES_LABEL, "赎回份额:", 4, 98, 40, 8),
    EditText(IDC_JJSH_SHARES, 46, 96, 52, 12, ES_AUTOHSCROLL),
    DlgControl(IDC_JJSH_SPIN, UPDOWN_CLASS, "Spin1", 98, 96, 8, 12,
               WS_VISIBLE | UDS_ARROWKEYS | UDS_ALIGNRIGHT),
    LText(static_cast<UINT>(-1), "份", 108, 98, 10, 8),
    LText(IDC_JJSH_LARGE_LABEL, "巨额方式:", 4, 113, 40, 8, 0, kHidden),
    ComboBox(IDC_JJSH_LARGE, 46, 111, 70, 60, CBS_DROPDOWNLIST, WS_VISIBLE),
    LText(IDC_JJSH_DATE_LABEL, "预约日期:", 4, 128, 40, 8, 0, kHidden),
    DlgControl(IDC_JJSH_DATE, DATETIMEPICK_CLASSA, "", 46, 126, 70, 12, WS_TABSTOP),
    LText(IDC_JJSH_CHARGE_LABEL, "收费方式:", 4, 143, 40, 8, 0, kHidden),
    ComboBox(IDC_JJSH_CHARGE, 46, 141, 70, 60, CBS_DROPDOWNLIST, WS_VISIBLE, "前端收费\n后端收费"),
    LText(IDC_JJSH_ACCOUNT_LABEL, "基金账号:", 4, 158, 40, 8, 0, kHidden),
    EditText(IDC_JJSH_ACCOUNT, 46, 156, 70, 12, WS_DISABLED | ES_READONLY, WS_VISIBLE),
    PushButton(IDC_JJSH_ORDER, "下单", 46, 172, 50, 14),
    LText(IDC_JJSH_LIST_HINT, "可双击下面列表行来选择基金代码", 150, 8, 200, 8),
    LText(IDC_JJSH_TIPS, "", 4, 190, 140, 110, 0, kHidden),
    LText(IDC_JJSH_SHARES_WORDS, "", 4, 190, 140, 10, 0, kHidden),
};

} // namespace

const DLGTEMPLATEDEF g_RedeemTemplate = {
    IDD_REDEEM,
    kRedeemStyle,
    0,
    0,
    0,
    364,
    308,
    "",
    nullptr,
    9,
    kRedeemItems,
    static_cast<UINT>(sizeof(kRedeemItems) / sizeof(kRedeemItems[0])),
};

// ---- The conversion screen (CJJWT_JJZH) -------------------------------------------------------------
// The order form on the left; the title 6020 marks where the reference list begins when it is shown,
// the hint 6016 sits over the holdings list. The screen creates both host lists and places them.
namespace {

constexpr DLGITEMDEF kConvertItems[] = {
    LText(static_cast<UINT>(-1), "转出代码:", 4, 8, 40, 8),
    EditText(IDC_JJZH_SOURCE, 46, 6, 70, 12, ES_AUTOHSCROLL),
    LText(static_cast<UINT>(-1), "转入代码:", 4, 23, 40, 8),
    EditText(IDC_JJZH_TARGET, 46, 21, 70, 12, ES_AUTOHSCROLL),
    LText(IDC_JJZH_MAX_LABEL, "最大可转:", 4, 38, 40, 8),
    LText(IDC_JJZH_MAX, "", 46, 36, 70, 12, SS_SUNKEN),
    LText(IDC_JJZH_RISK_LABEL, "基金风险:", 4, 38, 40, 8, 0, kHidden),
    LText(IDC_JJZH_RISK, "", 46, 36, 70, 12, SS_SUNKEN, kHidden),
    LText(IDC_JJZH_SHARES_LABEL, "转换份额:", 4, 53, 40, 8),
    EditText(IDC_JJZH_SHARES, 46, 51, 62, 12, ES_AUTOHSCROLL),
    DlgControl(IDC_JJZH_SPIN, UPDOWN_CLASS, "Spin1", 108, 51, 8, 12,
               WS_VISIBLE | UDS_ARROWKEYS | UDS_ALIGNRIGHT),
    LText(IDC_JJZH_LARGE_LABEL, "巨额方式:", 4, 68, 40, 8, 0, kHidden),
    ComboBox(IDC_JJZH_LARGE, 46, 66, 70, 60, CBS_DROPDOWNLIST, WS_VISIBLE),
    LText(IDC_JJZH_CHARGE_LABEL, "收费方式:", 4, 83, 40, 8, 0, kHidden),
    ComboBox(IDC_JJZH_CHARGE, 46, 81, 70, 60, CBS_DROPDOWNLIST, WS_VISIBLE),
    PushButton(IDC_JJZH_OK, "确 定", 46, 98, 50, 14),
    LText(IDC_JJZH_SHARES_WORDS, "", 4, 116, 140, 10, 0, kHidden),
    LText(IDC_JJZH_TIPS, "", 24, 160, 120, 110, 0, kHidden),
    LText(IDC_JJZH_LIST_HINT, "可双击下面列表行来选择基金代码", 250, 8, 150, 8),
    LText(IDC_JJZH_REF_TITLE, "可转换基金参考————", 150, 8, 96, 8, 0, kHidden),
};

} // namespace

const DLGTEMPLATEDEF g_ConvertTemplate = {
    IDD_CONVERT,
    WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT,
    0,
    0,
    0,
    404,
    348,
    "",
    nullptr,
    9,
    kConvertItems,
    static_cast<UINT>(sizeof(kConvertItems) / sizeof(kConvertItems[0])),
};

// ---- The dividend-method screen (CJJFHSZ) ------------------------------------------------------------
// The form on the left: code, name, net value, the current method, the new method, the hidden charge
// row and the button; the hint 6016 over the right part, where the screen puts the host list.
namespace {

constexpr DLGITEMDEF kDividendItems[] = {
    LText(IDC_FH_CODE_LABEL, "基金代码:", 4, 8, 40, 8),
    EditText(IDC_FH_CODE, 46, 6, 70, 12, ES_AUTOHSCROLL),
    LText(IDC_FH_NAME_LABEL, "基金名称:", 4, 23, 40, 8),
    LText(IDC_FH_NAME, "", 46, 21, 96, 12, SS_SUNKEN),
    LText(IDC_FH_NAV_LABEL, "基金净值:", 4, 38, 40, 8),
    LText(IDC_FH_NAV, "", 46, 36, 70, 12, SS_SUNKEN),
    LText(IDC_FH_CURRENT_LABEL, "当前设置:", 4, 53, 40, 8),
    LText(IDC_FH_CURRENT, "", 46, 51, 96, 12, SS_SUNKEN),
    LText(IDC_FH_METHOD_LABEL, "分红方式:", 4, 68, 40, 8),
    ComboBox(IDC_FH_METHOD, 46, 66, 96, 80, CBS_DROPDOWNLIST),
    LText(IDC_FH_CHARGE_LABEL, "收费方式:", 4, 83, 40, 8, 0, kHidden),
    ComboBox(IDC_FH_CHARGE, 46, 81, 96, 60, CBS_DROPDOWNLIST, WS_VISIBLE),
    PushButton(IDC_FH_OK, "确 定", 46, 98, 50, 14),
    LText(IDC_FH_HINT, "可双击下面列表行来选择基金代码", 150, 8, 200, 8),
    LText(IDC_FH_NOTICE, "如果你已有该只基金份额，其原有份额的分红方式亦将会相应调整", 4, 118, 140, 30, 0,
          kHidden),
};

} // namespace

const DLGTEMPLATEDEF g_DividendTemplate = {
    IDD_DIVIDEND,
    WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT,
    0,
    0,
    0,
    364,
    192,
    "",
    nullptr,
    9,
    kDividendItems,
    static_cast<UINT>(sizeof(kDividendItems) / sizeof(kDividendItems[0])),
};

// ---- The custody-transfer screen (CDlg_Ztg) ----------------------------------------------------------
// The order form on the left in its tab order, the note under the button; the hidden rows of the
// charge text, the fund account and the company sit under the note. The screen puts the host list
// right of the form.
namespace {

constexpr DLGITEMDEF kCustodyItems[] = {
    LText(IDC_ZTG_CODE_LABEL, "基金代码:", 4, 8, 40, 8),
    EditText(IDC_ZTG_CODE, 46, 6, 70, 12, ES_AUTOHSCROLL | WS_DISABLED),
    LText(IDC_ZTG_NAME_LABEL, "基金名称:", 4, 23, 40, 8),
    LText(IDC_ZTG_NAME, "", 46, 21, 96, 12, SS_SUNKEN),
    LText(IDC_ZTG_NAV_LABEL, "基金净值:", 4, 38, 40, 8),
    EditText(IDC_ZTG_NAV, 46, 36, 70, 12, ES_AUTOHSCROLL | WS_DISABLED),
    LText(IDC_ZTG_SHAREHOLDER_LABEL, "股东账号:", 4, 53, 40, 8),
    ComboBox(IDC_ZTG_SHAREHOLDER, 46, 51, 96, 80, CBS_DROPDOWNLIST),
    EditText(IDC_ZTG_SHAREHOLDER_TEXT, 46, 51, 96, 12, ES_AUTOHSCROLL | WS_DISABLED, WS_VISIBLE),
    LText(IDC_ZTG_SEAT_LABEL, "对方席位:", 4, 68, 40, 8),
    EditText(IDC_ZTG_SEAT, 46, 66, 70, 12, ES_AUTOHSCROLL),
    LText(IDC_ZTG_HELD_LABEL, "持有份额:", 4, 83, 40, 8),
    LText(IDC_ZTG_HELD, "", 46, 81, 70, 12, SS_SUNKEN),
    LText(IDC_ZTG_VALUE_LABEL, "最新市值:", 4, 98, 40, 8),
    LText(IDC_ZTG_VALUE, "", 46, 96, 70, 12, SS_SUNKEN),
    LText(IDC_ZTG_LIMIT_LABEL, "委托上限:", 4, 113, 40, 8),
    LText(IDC_ZTG_LIMIT, "", 46, 111, 60, 12, SS_SUNKEN),
    LText(IDC_ZTG_LIMIT_UNIT, "份", 108, 113, 10, 8),
    PushButton(IDC_ZTG_ALL, "全部", 120, 111, 24, 12),
    LText(IDC_ZTG_QUANTITY_LABEL, "委托数量:", 4, 128, 40, 8),
    EditText(IDC_ZTG_QUANTITY, 46, 126, 52, 12, ES_AUTOHSCROLL),
    DlgControl(IDC_ZTG_SPIN, UPDOWN_CLASS, "Spin1", 98, 126, 8, 12,
               WS_VISIBLE | UDS_ARROWKEYS | UDS_ALIGNRIGHT),
    LText(IDC_ZTG_QUANTITY_UNIT, "份", 108, 128, 10, 8),
    PushButton(IDC_ZTG_ORDER, "下 单", 46, 144, 50, 14),
    LText(IDC_ZTG_NOTES,
          "注意：\r\n1、请仔细核对股东账号和对方席位号，以免转托管失败。\r\n2、股东账号和对方席位号请向转入"
          "营业部咨询，或拨打本公司客服电话%s。",
          4, 164, 140, 60),
    LText(IDC_ZTG_CHARGE_LABEL, "收费方式:", 4, 230, 40, 8, 0, kHidden),
    EditText(IDC_ZTG_CHARGE, 46, 228, 70, 12, ES_AUTOHSCROLL | WS_DISABLED, WS_VISIBLE),
    LText(IDC_ZTG_ACCOUNT_LABEL, "基金帐号:", 4, 245, 40, 8, 0, kHidden),
    EditText(IDC_ZTG_ACCOUNT, 46, 243, 70, 12, ES_AUTOHSCROLL | WS_DISABLED, WS_VISIBLE),
    LText(IDC_ZTG_COMPANY_LABEL, "基金公司:", 4, 260, 40, 8, 0, kHidden),
    ComboBox(IDC_ZTG_COMPANY, 46, 258, 96, 60, CBS_DROPDOWNLIST, WS_VISIBLE),
    LText(IDC_ZTG_HOLDINGS_CAPTION, "基金持仓", 150, 8, 60, 8, 0, kHidden),
};

} // namespace

const DLGTEMPLATEDEF g_CustodyTemplate = {
    IDD_CUSTODY,
    WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT,
    0,
    0,
    0,
    286,
    333,
    "",
    nullptr,
    9,
    kCustodyItems,
    static_cast<UINT>(sizeof(kCustodyItems) / sizeof(kCustodyItems[0])),
};

namespace {

constexpr DWORD kScreenStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;

template <size_t N> constexpr UINT CountOf(const DLGITEMDEF (&)[N]) {
    return static_cast<UINT>(N);
}

// ---- The subscription and purchase screen ----
// Two columns: the order form on the left (labels at 5, inputs at 62, a row every 18 units), the
// host list right of the "元" label, under a hint and the code-query bar at the top right. The
// optional rows are stacked under the amount row by the screen, so their places here only keep
// the tab order: code, name, net value, cash, amount, date, dividend, charge, referrer, order.
constexpr DLGITEMDEF kPurchaseItems[] = {
    RText(IDC_PUR_CODE_LABEL, "基金代码:", 5, 9, 55, 8),
    EditText(IDC_PUR_CODE, 62, 6, 80, 14, ES_AUTOHSCROLL),
    ComboBox(IDC_PUR_CODE_CHOICE, 62, 6, 130, 80, CBS_DROPDOWNLIST, kHidden),
    RText(IDC_PUR_NAME_LABEL, "基金名称:", 5, 27, 55, 8),
    LText(IDC_PUR_NAME, "", 62, 24, 130, 14, SS_SUNKEN),
    RText(IDC_PUR_NAV_LABEL, "基金净值:", 5, 45, 55, 8),
    LText(IDC_PUR_NAV, "", 62, 42, 80, 14, SS_SUNKEN),
    RText(IDC_PUR_RISK_LABEL, "基金风险:", 5, 63, 55, 8, 0, kHidden),
    LText(IDC_PUR_RISK, "", 62, 60, 80, 14, SS_SUNKEN, kHidden),
    RText(IDC_PUR_CASH_LABEL, "可用资金:", 5, 63, 55, 8),
    LText(IDC_PUR_CASH, "", 62, 60, 80, 14, SS_SUNKEN),
    RText(IDC_PUR_AMOUNT_LABEL, "认购金额:", 5, 81, 55, 8),
    EditText(IDC_PUR_AMOUNT, 62, 78, 70, 14, ES_AUTOHSCROLL),
    DlgControl(IDC_PUR_SPIN, UPDOWN_CLASSA, "Spin1", 132, 78, 10, 14, WS_VISIBLE | UDS_ARROWKEYS),
    LText(IDC_PUR_UNIT, "元", 146, 81, 10, 8),
    RText(IDC_PUR_DATE_LABEL, "预约日期:", 5, 99, 55, 8, 0, kHidden),
    DlgControl(IDC_PUR_DATE, DATETIMEPICK_CLASSA, "", 62, 96, 80, 14, WS_TABSTOP),
    RText(IDC_PUR_DIVIDEND_LABEL, "分红方式:", 5, 99, 55, 8, 0, kHidden),
    ComboBox(IDC_PUR_DIVIDEND, 62, 96, 80, 80, CBS_DROPDOWNLIST, kHidden),
    ComboBox(IDC_PUR_DIVIDEND_FIXED, 62, 96, 80, 80, CBS_DROPDOWNLIST | WS_DISABLED, kHidden),
    RText(IDC_PUR_CHARGE_LABEL, "收费方式:", 5, 99, 55, 8, 0, kHidden),
    ComboBox(IDC_PUR_CHARGE, 62, 96, 80, 80, CBS_DROPDOWNLIST, kHidden, "前端收费\n后端收费"),
    RText(IDC_PUR_REFERRER_LABEL, "推荐人(可不填):", 0, 99, 60, 8, 0, kHidden),
    EditText(IDC_PUR_REFERRER, 62, 96, 80, 14, ES_AUTOHSCROLL, kHidden),
    RText(IDC_PUR_ACCOUNT_LABEL, "基金账号:", 5, 99, 55, 8, 0, kHidden),
    EditText(IDC_PUR_ACCOUNT, 62, 96, 80, 14, ES_READONLY, kHidden),
    PushButton(IDC_PUR_ORDER, "下单", 62, 100, 50, 16),
    LText(IDC_PUR_AMOUNT_WORDS, "", 5, 120, 150, 10, 0, kHidden),
    LText(IDC_PUR_TIPS, "如果你已有该只基金份额，其原有份额的分红方式亦将会相应调整", 5, 140, 150, 60, 0,
          kHidden),
    LText(IDC_PUR_NOTICE, "提示:如果你已有该只基金份额，其原有份额的分红方式亦将会相应调整", 5, 200, 150, 24,
          0, kHidden),
    LText(IDC_PUR_RISK_LEVEL, "", 5, 226, 150, 30, 0, kHidden),
    LText(IDC_PUR_HINT, "可双击下面列表行来选择基金代码", 162, 9, 130, 8),
    LText(IDC_PUR_FILTER_LABEL, "查询方式:", 300, 9, 36, 8, 0, kHidden),
    ComboBox(IDC_PUR_FILTER_KIND, 338, 5, 80, 60, CBS_DROPDOWNLIST | WS_DISABLED, kHidden,
             "不过滤\n按照风险等级过滤\n按照基金公司过滤"),
    ComboBox(IDC_PUR_FILTER_VALUE, 420, 5, 80, 90, CBS_DROPDOWNLIST | WS_DISABLED, kHidden),
    PushButton(IDC_PUR_FILTER_APPLY, "查询", 504, 5, 36, 14, WS_DISABLED, kHidden),
};

// ---- The order-cancellation screen ----
// Five host buttons and the count line along the top, laid from the right edge leftwards; the host
// list below them is created by the screen.
constexpr DWORD kCancelScreenStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;
constexpr DLGITEMDEF kOrderCancelItems[] = {
    PushButton(IDC_CANCEL_ORDERS, "撤 单", 228, 3, 36, 14),
    PushButton(IDC_CANCEL_SELECT_ALL, "全选中", 266, 3, 36, 14),
    PushButton(IDC_CANCEL_SELECT_NONE, "全不选", 304, 3, 36, 14),
    PushButton(IDC_CANCEL_REFRESH, "刷 新", 342, 3, 36, 14),
    PushButton(IDC_CANCEL_EXPORT, "输 出", 380, 3, 36, 14),
    CText(IDC_CANCEL_COUNT, "", 178, 4, 48, 12, SS_SUNKEN),
};

// ---- The fixed-investment plan list (CCX_JJZNDT) ----
// The count and the buttons along the top (the screen lays them from the right edge leftwards), the
// optional date range at the left; the host list below them is created by the screen.
constexpr DLGITEMDEF kPlanListItems[] = {
    PushButton(IDC_PLAN_APPLY, "申请", 190, 3, 36, 14),
    PushButton(IDC_PLAN_REVOKE, "撤消", 228, 3, 36, 14),
    PushButton(IDC_PLAN_SELECT_ALL, "全选", 266, 3, 36, 14),
    PushButton(IDC_PLAN_SELECT_NONE, "全不选", 304, 3, 36, 14),
    PushButton(IDC_PLAN_REFRESH, "刷新", 342, 3, 36, 14),
    PushButton(IDC_PLAN_EXPORT, "输出", 380, 3, 36, 14),
    CText(IDC_PLAN_COUNT, "", 140, 4, 48, 12, SS_SUNKEN),
    DlgControl(IDC_PLAN_BEGIN, DATETIMEPICK_CLASSA, "", 38, 4, 50, 12, WS_TABSTOP),
    DlgControl(IDC_PLAN_END, DATETIMEPICK_CLASSA, "", 124, 4, 50, 12, WS_TABSTOP),
    LText(IDC_PLAN_BEGIN_LABEL, "起始日期:", 2, 6, 36, 8, 0, kHidden),
    LText(IDC_PLAN_END_LABEL, "终止日期:", 90, 6, 34, 8, 0, kHidden),
    PushButton(IDC_PLAN_MODIFY, "修改", 152, 3, 36, 14, 0, kHidden),
};

// ---- The value-added plan screen (CDlgzzjh) ----
// The form on the left (the list takes the client area from 240 pixels right); the status, currency,
// current amount, setting time, words and tip rows start hidden and are shown by the mode.
constexpr DLGITEMDEF kZzjhItems[] = {
    LText(IDC_ZZJH_CODE_LABEL, "产品代码:", 4, 8, 40, 8),
    LText(IDC_ZZJH_CODE, "", 46, 6, 100, 12, SS_SUNKEN),
    LText(IDC_ZZJH_NAME_LABEL, "产品名称:", 4, 23, 40, 8),
    LText(IDC_ZZJH_NAME, "", 46, 21, 100, 12, SS_SUNKEN),
    LText(IDC_ZZJH_QUOTA_LABEL, "保留额度:", 4, 38, 40, 8),
    EditText(IDC_ZZJH_QUOTA, 46, 36, 100, 12, ES_AUTOHSCROLL),
    LText(IDC_ZZJH_DATE_LABEL, "保留日期:", 4, 53, 40, 8),
    DlgControl(IDC_ZZJH_DATE, DATETIMEPICK_CLASSA, "", 46, 51, 100, 12, WS_VISIBLE | WS_TABSTOP),
    PushButton(IDC_ZZJH_SUBMIT, "申请", 46, 86, 40, 14),
    PushButton(IDC_ZZJH_REFILL, "取消", 92, 86, 40, 14, 0, kHidden),
    LText(IDC_ZZJH_STATUS_LABEL, "协议状态:", 4, 68, 40, 8, 0, kHidden),
    ComboBox(IDC_ZZJH_STATUS, 46, 66, 100, 60, CBS_DROPDOWNLIST, WS_VISIBLE),
    LText(IDC_ZZJH_CURRENCY_LABEL, "币种:", 4, 104, 40, 8, 0, kHidden),
    ComboBox(IDC_ZZJH_CURRENCY, 46, 102, 100, 60, CBS_DROPDOWN, WS_VISIBLE),
    LText(IDC_ZZJH_CURRENT_LABEL, "当前保留金额:", 4, 119, 40, 8, 0, kHidden),
    LText(IDC_ZZJH_CURRENT, "", 46, 117, 100, 12, 0, kHidden),
    LText(IDC_ZZJH_SET_TIME_LABEL, "设置时间:", 4, 134, 40, 8, 0, kHidden),
    LText(IDC_ZZJH_SET_TIME, "", 46, 132, 100, 12, 0, kHidden),
    LText(IDC_ZZJH_WORDS, "", 46, 147, 150, 8, 0, kHidden),
    LText(IDC_ZZJH_TIP, "", 4, 160, 200, 10, 0, kHidden),
};

// Every template of the subsystem, in ID order; each screen's file adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    &g_PurchaseTemplate,
    &g_OrderCancelTemplate,
    &g_RedeemTemplate,
    &g_ConvertTemplate,
    &g_ContactInfoTemplate,
    &g_IdNumberTemplate,
    // The dividend-method and custody-transfer screens.
    &g_DividendTemplate,
    &g_CustodyTemplate,
    // The fixed-investment plan list and the value-added plan screen.
    &g_PlanListTemplate,
    &g_ZzjhTemplate,
    // The fixed-investment plan dialog.
    &g_PlanDialogTemplate,
    // The fixed-investment application screen.
    &g_PlanApplyTemplate,
    // The extended fixed-investment order screen.
    &g_PlanExtendedTemplate,
};

} // namespace

const DLGTEMPLATEDEF g_PurchaseTemplate = {
    IDD_PURCHASE, kScreenStyle, 0, 0, 0, 550, 343, "", nullptr, 9, kPurchaseItems, CountOf(kPurchaseItems),
};

// ---- The order-cancellation screen ----
const DLGTEMPLATEDEF g_OrderCancelTemplate = {
    IDD_ORDER_CANCEL,
    kCancelScreenStyle,
    0,
    0,
    0,
    418,
    254,
    "",
    nullptr,
    9,
    kOrderCancelItems,
    static_cast<UINT>(sizeof(kOrderCancelItems) / sizeof(kOrderCancelItems[0])),
};

// ---- The fixed-investment plan list and the value-added plan screen ----
const DLGTEMPLATEDEF g_PlanListTemplate = {
    IDD_PLAN_LIST, kScreenStyle, 0, 0, 0, 418, 254, "", nullptr, 9, kPlanListItems, CountOf(kPlanListItems),
};
const DLGTEMPLATEDEF g_ZzjhTemplate = {
    IDD_ZZJH, kScreenStyle, 0, 0, 0, 358, 187, "", nullptr, 9, kZzjhItems, CountOf(kZzjhItems),
};

// The plan dialog's icons (defined with its template below).
extern const ICONDEF g_PlanDialogIcon;
extern const ICONDEF g_PlanDialogIconV18;

BOOL RegisterTradingDialogs(HINSTANCE hModule) {
    size_t n = 0;
    const DLGTEMPLATEDEF* list[sizeof(kTemplates) / sizeof(kTemplates[0])];
    for (const DLGTEMPLATEDEF* t : kTemplates)
        if (t)
            list[n++] = t;
    BOOL ok = n == 0 || RegisterDialogTemplates(hModule, list, n);
    // The plan dialog's icons.
    for (const ICONDEF* icon : {&g_PlanDialogIcon, &g_PlanDialogIconV18})
        if (!SetModuleResource(hModule, RT_GROUP_ICON, icon->id, icon))
            ok = FALSE;
    return ok;
}

// ---- The contact-information dialog (CContactInfoDlg) and the ID-number dialog (CIdNumberDlg) -----
// Two small modal popups with a system menu. The contact dialog has no caption text: the
// introduction on top, then a row per contact field with its label right-aligned left of the edit
// (tab order as listed), and "接受" centred at the bottom; it has no Cancel button (its system menu
// closes it). The ID dialog asks for the number under its label, its two buttons (replaced by host
// buttons) under the edit.
namespace {

constexpr DWORD kSmallModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr UINT kNoId = static_cast<UINT>(-1);

constexpr DLGITEMDEF kContactInfoItems[] = {
    LText(kNoId,
          "为了不影响您的交易，请您详细填写如下栏目，以便我公司及时与您取得联系，指导您尽快完成相关业务的办理"
          "手续，"
          "谢谢您的配合。",
          14, 10, 304, 30),
    RText(kNoId, "固定电话:", 14, 51, 60, 8),
    EditText(IDC_CONTACT_PHONE, 78, 48, 160, 14, ES_AUTOHSCROLL),
    RText(kNoId, "手机:", 14, 71, 60, 8),
    EditText(IDC_CONTACT_MOBILE, 78, 68, 160, 14, ES_AUTOHSCROLL),
    RText(kNoId, "EMAIL:", 14, 91, 60, 8),
    EditText(IDC_CONTACT_EMAIL, 78, 88, 160, 14, ES_AUTOHSCROLL),
    RText(kNoId, "通讯地址:", 14, 111, 60, 8),
    EditText(IDC_CONTACT_ADDRESS, 78, 108, 240, 14, ES_AUTOHSCROLL),
    RText(kNoId, "邮政编码:", 14, 131, 60, 8),
    EditText(IDC_CONTACT_POSTCODE, 78, 128, 80, 14, ES_AUTOHSCROLL),
    DefPushButton(IDOK, "接受", 141, 162, 50, 16),
};

constexpr DLGITEMDEF kIdNumberItems[] = {
    LText(IDC_ID_NUMBER_LABEL, "请输入身份证号码:", 12, 12, 163, 8),
    EditText(IDC_ID_NUMBER, 12, 26, 163, 14, ES_AUTOHSCROLL),
    DefPushButton(IDOK, "确 定", 34, 52, 50, 16),
    PushButton(IDCANCEL, "取 消", 103, 52, 50, 16),
};

} // namespace

const DLGTEMPLATEDEF g_ContactInfoTemplate = {
    IDD_CONTACT_INFO,  kSmallModalStyle,           0, 0, 0, 332, 190, "", nullptr, 9,
    kContactInfoItems, CountOf(kContactInfoItems),
};

const DLGTEMPLATEDEF g_IdNumberTemplate = {
    IDD_ID_NUMBER,  kSmallModalStyle,        0, 0, 0, 187, 79, "开放基金开户", nullptr, 9,
    kIdNumberItems, CountOf(kIdNumberItems),
};

// ---- The fixed-investment plan dialog (CFixedInvestPlanDlg) ----
// A modal popup with caption and system menu (the dialog sets its title): the form on the left, the
// end condition and dates in the middle, the company filter on the right (the dialog creates the
// product list below it), the risk notice and the buttons at the bottom.
namespace {

constexpr DWORD kPlanDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;

constexpr DLGITEMDEF kPlanDialogItems[] = {
    LText(IDC_FIP_CODE_LABEL, "基金代码:", 2, 6, 52, 8),
    EditText(IDC_FIP_CODE, 56, 3, 76, 14, ES_AUTOHSCROLL),
    LText(IDC_FIP_NAME_LABEL, "基金名称:", 2, 20, 52, 8),
    LText(IDC_FIP_NAME, "", 56, 18, 76, 14, SS_SUNKEN),
    LText(IDC_FIP_NAV_LABEL, "基金净值:", 2, 35, 52, 8),
    LText(IDC_FIP_NAV, "", 56, 33, 76, 14, SS_SUNKEN),
    LText(IDC_FIP_CHARGE_LABEL, "收费方式:", 2, 50, 52, 8),
    LText(IDC_FIP_CHARGE_TEXT, "", 56, 48, 76, 14, SS_SUNKEN),
    ComboBox(IDC_FIP_CHARGE, 56, 50, 76, 60, CBS_DROPDOWNLIST, WS_VISIBLE, "前端收费\n后端收费"),
    LText(IDC_FIP_CYCLE_LABEL, "定投周期:", 1, 65, 52, 8),
    ComboBox(IDC_FIP_CYCLE, 56, 63, 76, 48, CBS_DROPDOWNLIST),
    LText(IDC_FIP_DAY_LABEL, "定投日期:", 1, 79, 52, 8),
    ComboBox(IDC_FIP_DAY, 56, 77, 76, 158, CBS_DROPDOWNLIST | WS_VSCROLL),
    EditText(IDC_FIP_DAY_TEXT, 55, 77, 76, 14, ES_AUTOHSCROLL, WS_VISIBLE),
    LText(IDC_FIP_DAY_UNIT, "号", 133, 80, 9, 8),
    LText(IDC_FIP_MIN_LABEL, "最低限额:", 16, 95, 37, 8),
    LText(IDC_FIP_MIN, "", 55, 92, 76, 14, SS_SUNKEN),
    LText(IDC_FIP_MIN_UNIT, "元", 133, 94, 9, 8),
    LText(IDC_FIP_AMOUNT_LABEL, "定投金额:", 1, 110, 52, 8),
    EditText(IDC_FIP_AMOUNT, 55, 107, 76, 14, ES_AUTOHSCROLL),
    LText(IDC_FIP_AMOUNT_UNIT, "元", 133, 110, 9, 8),
    LText(IDC_FIP_PRIORITY_LABEL, "定投优先级:", 9, 125, 46, 8),
    ComboBox(IDC_FIP_PRIORITY, 56, 123, 76, 93, CBS_DROPDOWNLIST | WS_VSCROLL),
    EditText(IDC_FIP_OTHER_PURPOSE, 134, 121, 149, 13, ES_AUTOHSCROLL, WS_VISIBLE),
    LText(IDC_FIP_TRADE_DATE_LABEL, "交易日期:", 153, 6, 52, 8, 0, kHidden),
    LText(IDC_FIP_TRADE_DATE, "", 207, 3, 76, 14, SS_SUNKEN, kHidden),
    LText(IDC_FIP_END_MODE_LABEL, "结束方式:", 153, 20, 52, 8),
    ComboBox(IDC_FIP_END_MODE, 207, 18, 76, 86, CBS_DROPDOWN | WS_VSCROLL),
    LText(IDC_FIP_START_LABEL, "开始日期:", 153, 36, 52, 8),
    DlgControl(IDC_FIP_START, DATETIMEPICK_CLASSA, "", 207, 32, 76, 15, WS_TABSTOP),
    EditText(IDC_FIP_TOTAL, 207, 33, 76, 14, ES_AUTOHSCROLL, WS_VISIBLE),
    LText(IDC_FIP_TOTAL_UNIT, "次", 283, 35, 9, 8),
    LText(IDC_FIP_END_LABEL, "结束日期:", 153, 51, 52, 8),
    DlgControl(IDC_FIP_END, DATETIMEPICK_CLASSA, "", 207, 47, 76, 15, WS_TABSTOP),
    LText(IDC_FIP_POSTPONE_LABEL, "是否顺延:", 169, 109, 36, 8),
    ComboBox(IDC_FIP_POSTPONE, 207, 107, 76, 45, CBS_DROPDOWNLIST),
    LText(IDC_FIP_PURPOSE_LABEL, "投资用途:", 313, 151, 52, 8, 0, kHidden),
    ComboBox(IDC_FIP_PURPOSE, 369, 149, 76, 89, CBS_DROPDOWNLIST, WS_VISIBLE),
    LText(IDC_FIP_COMPANY_LABEL, "基金公司:", 289, 6, 48, 8),
    ComboBox(IDC_FIP_COMPANY, 343, 3, 113, 106, CBS_DROPDOWNLIST | WS_VSCROLL),
    PushButton(IDC_FIP_PRODUCT_PAGE, "查询可定投基金", 390, 19, 63, 14, 0, kHidden),
    LText(IDC_FIP_TIP, "", 297, 57, 145, 71, 0, kHidden),
    DlgControl(IDC_FIP_RISK_NOTICE, RICHEDIT_CLASSA, "", 1, 162, 282, 46,
               WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY),
    PushButton(IDC_FIP_APPLY, "申请", 68, 142, 61, 14),
    PushButton(IDC_FIP_CANCEL, "取消", 151, 143, 61, 14),
};

} // namespace

const DLGTEMPLATEDEF g_PlanDialogTemplate = {
    IDD_PLAN_DIALOG,  kPlanDialogStyle,          0, 0, 0, 464, 307, "", nullptr, 9,
    kPlanDialogItems, CountOf(kPlanDialogItems),
};

// A calendar page with a coin: the plan dialog's icon (6050), in firm variant 18 its own colours (6052).
namespace {

constexpr COLORREF kPlanIconPalette[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(192, 32, 32),
                                         RGB(232, 184, 32)};
constexpr COLORREF kPlanIconPaletteV18[] = {RGB(0, 0, 0), RGB(255, 255, 255), RGB(0, 96, 176),
                                            RGB(232, 184, 32)};
constexpr const char* kPlanIconRows[] = {
    "................", ".00000000000000.", ".02222222222220.", ".02222222222220.",
    ".00000000000000.", ".01111111111110.", ".01010101010110.", ".01111111111110.",
    ".01010101133110.", ".01111111333310.", ".01010103333330.", ".01111113333330.",
    ".01111111333310.", ".01111111133110.", ".00000000000000.", "................",
};

} // namespace

const ICONDEF g_PlanDialogIcon = {IDI_PLAN_DIALOG, 16, 16, kPlanIconPalette, kPlanIconRows};
const ICONDEF g_PlanDialogIconV18 = {IDI_PLAN_DIALOG_V18, 16, 16, kPlanIconPaletteV18, kPlanIconRows};
// ---- The fixed-investment application screen (CDlg_JJZNDTZX) --------------------------------------
// The form on the left in its tab order, the periods row between the expiry condition and the start
// date (the screen hides it and closes the gap); the company filter over the right part, where the
// screen puts the host list under its label.
namespace {

constexpr DLGITEMDEF kPlanApplyItems[] = {
    LText(IDC_ZX_CODE_LABEL, "基金代码:", 4, 8, 52, 8),
    EditText(IDC_ZX_CODE, 58, 6, 70, 12, ES_AUTOHSCROLL),
    LText(IDC_ZX_NAME_LABEL, "基金名称:", 4, 23, 52, 8),
    LText(IDC_ZX_NAME, "", 58, 21, 96, 12, SS_SUNKEN),
    LText(IDC_ZX_NAV_LABEL, "基金净值:", 4, 38, 52, 8),
    LText(IDC_ZX_NAV, "", 58, 36, 70, 12, SS_SUNKEN),
    LText(IDC_ZX_CHARGE_LABEL, "收费方式:", 4, 53, 52, 8),
    LText(IDC_ZX_CHARGE, "", 58, 51, 70, 12, SS_SUNKEN),
    LText(IDC_ZX_CYCLE_LABEL, "扣款周期:", 4, 68, 52, 8),
    LText(IDC_ZX_CYCLE, "每月", 58, 66, 70, 12, SS_SUNKEN),
    LText(IDC_ZX_DAY_LABEL, "扣款日:", 4, 83, 52, 8),
    ComboBox(IDC_ZX_DAY, 58, 81, 60, 120, CBS_DROPDOWNLIST | WS_VSCROLL),
    LText(IDC_ZX_DAY_UNIT, "日", 120, 83, 10, 8),
    LText(IDC_ZX_AMOUNT_LABEL, "每期投资金额:", 4, 98, 52, 8),
    EditText(IDC_ZX_AMOUNT, 58, 96, 70, 12, ES_AUTOHSCROLL),
    LText(IDC_ZX_AMOUNT_UNIT, "元", 130, 98, 10, 8),
    PushButton(IDC_ZX_APPLY, "申请", 58, 190, 50, 14),
    LText(IDC_ZX_APPLY_DATE_LABEL, "申请日期:", 4, 113, 52, 8),
    LText(IDC_ZX_APPLY_DATE, "", 58, 111, 96, 12, SS_SUNKEN),
    LText(IDC_ZX_EXPIRY_LABEL, "期满条件:", 4, 128, 52, 8),
    ComboBox(IDC_ZX_EXPIRY, 58, 126, 70, 60, CBS_DROPDOWNLIST),
    LText(IDC_ZX_PERIODS_LABEL, "定投期数:", 4, 143, 52, 8),
    EditText(IDC_ZX_PERIODS, 58, 141, 50, 12, ES_AUTOHSCROLL),
    LText(IDC_ZX_PERIODS_UNIT, "期", 110, 143, 10, 8),
    LText(IDC_ZX_START_LABEL, "开始日期:", 4, 143 + 15, 52, 8),
    LText(IDC_ZX_START, "", 58, 141 + 15, 70, 12, SS_SUNKEN),
    LText(IDC_ZX_END_LABEL, "结束日期:", 4, 158 + 15, 52, 8),
    DlgControl(IDC_ZX_END, DATETIMEPICK_CLASSA, "", 58, 156 + 15, 70, 12,
               WS_VISIBLE | WS_TABSTOP | DTS_SHORTDATEFORMAT | DTS_RIGHTALIGN),
    LText(IDC_ZX_LOWER_LABEL, "定投下限金额:", 160, 98, 52, 8),
    LText(IDC_ZX_LOWER, "", 214, 96, 60, 12, SS_SUNKEN),
    LText(IDC_ZX_UPPER_LABEL, "定投上限金额:", 160, 113, 52, 8),
    LText(IDC_ZX_UPPER, "", 214, 111, 60, 12, SS_SUNKEN),
    LText(IDC_ZX_COMPANY_LABEL, "基金公司:", 290, 8, 40, 8),
    ComboBox(IDC_ZX_COMPANY, 332, 6, 120, 120, CBS_DROPDOWNLIST | WS_VSCROLL),
};

} // namespace

const DLGTEMPLATEDEF g_PlanApplyTemplate = {
    IDD_PLAN_APPLY,
    WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT,
    0,
    0,
    0,
    464,
    207,
    "",
    nullptr,
    9,
    kPlanApplyItems,
    static_cast<UINT>(sizeof(kPlanApplyItems) / sizeof(kPlanApplyItems[0])),
};

// ---- The extended fixed-investment order screen (CJJZNDTEX) --------------------------------------
// The order form on the left in its tab order, the hint over the right part, where the screen puts
// the host list (x 240, y 35 pixels).
namespace {

constexpr DLGITEMDEF kPlanExtendedItems[] = {
    LText(IDC_EX_CODE_LABEL, "基金代码:", 4, 8, 60, 8),
    EditText(IDC_EX_CODE, 66, 6, 70, 12, ES_AUTOHSCROLL),
    LText(IDC_EX_NAME_LABEL, "基金名称:", 4, 23, 60, 8),
    LText(IDC_EX_NAME, "", 66, 21, 90, 12, SS_SUNKEN),
    LText(IDC_EX_ACCOUNT_LABEL, "基金账号:", 4, 38, 60, 8),
    LText(IDC_EX_ACCOUNT, "", 66, 36, 90, 12, SS_SUNKEN),
    LText(IDC_EX_START_LABEL, "开始日期:", 4, 53, 60, 8),
    DlgControl(IDC_EX_START, DATETIMEPICK_CLASSA, "", 66, 51, 70, 12, WS_VISIBLE | WS_TABSTOP),
    LText(IDC_EX_END_LABEL, "结束日期:", 4, 68, 60, 8),
    DlgControl(IDC_EX_END, DATETIMEPICK_CLASSA, "", 66, 66, 70, 12, WS_VISIBLE | WS_TABSTOP),
    LText(IDC_EX_DAY_LABEL, "定期日期:", 4, 83, 60, 8),
    EditText(IDC_EX_DAY, 66, 81, 40, 12, ES_AUTOHSCROLL | ES_NUMBER),
    LText(IDC_EX_AMOUNT_LABEL, "申购金额:", 4, 98, 60, 8),
    EditText(IDC_EX_AMOUNT, 66, 96, 60, 12, ES_AUTOHSCROLL),
    DlgControl(IDC_EX_SPIN, UPDOWN_CLASSA, "Spin1", 126, 96, 10, 12, WS_VISIBLE | UDS_ARROWKEYS),
    LText(static_cast<UINT>(-1), "元", 138, 98, 10, 8),
    LText(IDC_EX_REFERRER_LABEL, "推荐人(可不填):", 4, 113, 60, 8),
    EditText(IDC_EX_REFERRER, 66, 111, 70, 12, ES_AUTOHSCROLL),
    PushButton(IDC_EX_ORDER, "下单", 66, 130, 50, 14),
    LText(IDC_EX_HINT, "可双击下面列表选择基金代码", 160, 12, 200, 8),
};

} // namespace

const DLGTEMPLATEDEF g_PlanExtendedTemplate = {
    IDD_PLAN_EXTENDED,
    WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT,
    0,
    0,
    0,
    414,
    208,
    "",
    nullptr,
    9,
    kPlanExtendedItems,
    static_cast<UINT>(sizeof(kPlanExtendedItems) / sizeof(kPlanExtendedItems[0])),
};
