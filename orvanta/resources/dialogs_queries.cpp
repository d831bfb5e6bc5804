// Dialog templates of the query screens.
#include "orvanta/resources/dialogs_queries.h"

namespace {

constexpr DWORD kScreenStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;
constexpr DWORD kHidden = WS_VISIBLE;

// The list query screen: one row of controls above the host list, which the screen creates itself.
// Only the count line, the refresh and the export buttons show at first; the date, filter, document
// and yield controls show on the screens that use them. The buttons stand in for host buttons.
constexpr DLGITEMDEF kListQueryItems[] = {
    LText(IDC_QUERY_START_LABEL, "起始日期:", 3, 6, 40, 8, 0, kHidden),
    DlgControl(IDC_QUERY_START_DATE, DATETIMEPICK_CLASSA, "", 43, 3, 63, 15, WS_TABSTOP),
    LText(IDC_QUERY_END_LABEL, "终止日期:", 116, 7, 40, 8, 0, kHidden),
    DlgControl(IDC_QUERY_END_DATE, DATETIMEPICK_CLASSA, "", 156, 2, 63, 15, WS_TABSTOP),
    CText(IDC_QUERY_COUNT, "", 240, 4, 40, 16, SS_SUNKEN),
    PushButton(IDC_QUERY_REFRESH, "刷 新", 289, 3, 36, 14),
    PushButton(IDC_QUERY_EXPORT, "输 出", 349, 3, 36, 14),
    LText(IDC_QUERY_CODE_HINT, "单击列表可以查询单个基金的详细信息", 103, 9, 137, 8, 0, kHidden),
    LText(IDC_QUERY_FILTER_LABEL, "查询方式:", 6, 6, 37, 8, 0, kHidden),
    ComboBox(IDC_QUERY_FILTER_MODE, 44, 3, 63, 90, CBS_DROPDOWNLIST | WS_DISABLED, kHidden,
             "不过滤\n按风险等级过滤\n按基金公司过滤"),
    ComboBox(IDC_QUERY_FILTER_VALUE, 109, 3, 63, 85, CBS_DROPDOWNLIST | WS_DISABLED, kHidden),
    PushButton(IDC_QUERY_FILTER_APPLY, "查询", 176, 3, 36, 14, WS_DISABLED, kHidden),
    PushButton(IDC_QUERY_CONTRACT, "合同文本", 188, 3, 42, 14, 0, kHidden),
    PushButton(IDC_QUERY_RISK_DOC, "风险揭示书", 239, 3, 50, 14, 0, kHidden),
    PushButton(IDC_QUERY_AGREEMENT, "业务约定书", 293, 3, 50, 14, 0, kHidden),
    LText(IDC_QUERY_YIELD_LINE_A, "", 3, 20, 416, 8, 0, kHidden),
    LText(IDC_QUERY_YIELD_LINE_B, "", 3, 30, 416, 8, 0, kHidden),
    PushButton(IDC_QUERY_1_MONTH, "近1月", 3, 40, 36, 14, 0, kHidden),
    PushButton(IDC_QUERY_3_MONTHS, "近3月", 42, 40, 36, 14, 0, kHidden),
    PushButton(IDC_QUERY_6_MONTHS, "近6月", 81, 40, 36, 14, 0, kHidden),
};

// ---- The bank wealth-product order screen ----
// The inputs on the left, the hint at the top right; the screen puts the host list below the hint.
// The kind row shows in the combined mode, the redeemable-shares row in redemption.
constexpr DLGITEMDEF kBankLcItems[] = {
    RText(IDC_BANKLC_CODE_LABEL, "产品代码:", 12, 11, 37, 8),
    EditText(IDC_BANKLC_CODE, 54, 9, 76, 13, ES_AUTOHSCROLL),
    RText(IDC_BANKLC_KIND_LABEL, "委托类别:", 12, 11, 37, 8, 0, kHidden),
    ComboBox(IDC_BANKLC_KIND, 54, 9, 76, 84, CBS_DROPDOWNLIST | WS_TABSTOP, kHidden),
    RText(IDC_BANKLC_NAME_LABEL, "产品名称:", 12, 27, 37, 8),
    LText(IDC_BANKLC_NAME, "", 54, 24, 75, 13, SS_SUNKEN),
    RText(IDC_BANKLC_NAV_LABEL, "产品净值:", 12, 42, 37, 8),
    LText(IDC_BANKLC_NAV, "", 54, 39, 75, 13, SS_SUNKEN),
    RText(IDC_BANKLC_AVAILABLE_LABEL, "可用资金:", 12, 58, 37, 8),
    LText(IDC_BANKLC_AVAILABLE, "", 54, 55, 75, 13, SS_SUNKEN),
    RText(IDC_BANKLC_AMOUNT_LABEL, "认购金额:", 12, 74, 37, 8),
    EditText(IDC_BANKLC_AMOUNT, 54, 71, 66, 13, ES_AUTOHSCROLL),
    DlgControl(IDC_BANKLC_SPIN, UPDOWN_CLASSA, "Spin1", 120, 71, 10, 14, WS_VISIBLE | UDS_ARROWKEYS),
    LText(IDC_BANKLC_UNIT, "元", 133, 74, 8, 8),
    PushButton(IDC_BANKLC_ORDER, "下单", 80, 89, 50, 14),
    LText(IDC_BANKLC_HINT, "可双击下面列表行来选择基金代码", 146, 11, 121, 8),
    RText(IDC_BANKLC_REDEEMABLE_LABEL, "可赎份额:", 12, 122, 37, 8, 0, kHidden),
    LText(IDC_BANKLC_REDEEMABLE, "", 54, 120, 55, 13, SS_SUNKEN, kHidden),
    PushButton(IDC_BANKLC_ALL, "全部", 110, 120, 20, 13, 0, kHidden),
    LText(IDC_BANKLC_SHARES_UNIT, "份", 133, 122, 8, 8, 0, kHidden),
};

// ---- The holdings query screen ----
// Three cash balance lines over the host list, the count and four buttons on the right; the
// cost-price editor lies hidden until the list asks for it over a cell.
constexpr DLGITEMDEF kHoldingsItems[] = {
    LText(IDC_HOLD_LINE1, "欢迎！", 3, 3, 594, 9),
    LText(IDC_HOLD_LINE2, "欢迎！", 4, 15, 594, 9),
    LText(IDC_HOLD_LINE3, "欢迎！", 4, 27, 594, 9),
    CText(IDC_HOLD_COUNT, "", 561, 49, 38, 12, SS_SUNKEN),
    PushButton(IDC_HOLD_REFRESH, "刷新", 561, 71, 38, 13),
    PushButton(IDC_HOLD_EXPORT, "输出", 562, 93, 38, 13),
    PushButton(IDC_HOLD_INFO, "相关资讯", 562, 115, 38, 13, WS_DISABLED, kHidden),
    PushButton(IDC_HOLD_COST, "修改成本", 562, 137, 38, 13, 0, kHidden),
    EditText(IDC_HOLD_COST_EDIT, 377, 132, 40, 14, ES_RIGHT | ES_AUTOHSCROLL | WS_DISABLED, kHidden),
};
// ---- The bank-wealth, OTC and cash-product list query screen ----
// The list query screen's top row without the agreement and yield controls; the date, hint, filter
// and document controls stay hidden until the screen shows the ones its kind uses.
constexpr DLGITEMDEF kBankListItems[] = {
    LText(IDC_QUERY_START_LABEL, "起始日期:", 3, 6, 40, 8, 0, kHidden),
    DlgControl(IDC_QUERY_START_DATE, DATETIMEPICK_CLASSA, "", 43, 3, 63, 15, WS_TABSTOP),
    LText(IDC_QUERY_END_LABEL, "终止日期:", 116, 7, 40, 8, 0, kHidden),
    DlgControl(IDC_QUERY_END_DATE, DATETIMEPICK_CLASSA, "", 156, 2, 63, 15, WS_TABSTOP),
    CText(IDC_QUERY_COUNT, "", 240, 4, 40, 16, SS_SUNKEN),
    PushButton(IDC_QUERY_REFRESH, "刷 新", 289, 3, 36, 14),
    PushButton(IDC_QUERY_EXPORT, "输 出", 349, 3, 36, 14),
    LText(IDC_QUERY_CODE_HINT, "单击列表可以查询单个基金的详细信息", 103, 9, 137, 8, 0, kHidden),
    LText(IDC_QUERY_FILTER_LABEL, "查询方式:", 6, 6, 37, 8, 0, kHidden),
    ComboBox(IDC_QUERY_FILTER_MODE, 44, 3, 63, 90, CBS_DROPDOWNLIST | WS_DISABLED, kHidden),
    ComboBox(IDC_QUERY_FILTER_VALUE, 109, 3, 63, 85, CBS_DROPDOWNLIST | WS_DISABLED, kHidden),
    PushButton(IDC_QUERY_FILTER_APPLY, "查询", 176, 3, 36, 14, WS_DISABLED, kHidden),
    PushButton(IDC_QUERY_CONTRACT, "合同文本", 188, 3, 42, 14, 0, kHidden),
    PushButton(IDC_QUERY_RISK_DOC, "风险揭示书", 239, 3, 50, 14, 0, kHidden),
};

template <size_t N> constexpr UINT CountOf(const DLGITEMDEF (&)[N]) {
    return static_cast<UINT>(N);
}

// Every template of the subsystem, in ID order; each screen's template adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    &g_BankListTemplate,
    &g_BankLcTemplate,
    &g_HoldingsQueryTemplate,
    &g_ListQueryTemplate,
};

} // namespace

const DLGTEMPLATEDEF g_ListQueryTemplate = {
    IDD_LIST_QUERY,           kScreenStyle, 0, 0, 0, 422, 254, "", nullptr, 9, kListQueryItems,
    CountOf(kListQueryItems),
};

const DLGTEMPLATEDEF g_BankListTemplate = {
    IDD_BANK_LIST_QUERY,     kScreenStyle, 0, 0, 0, 422, 254, "", nullptr, 9, kBankListItems,
    CountOf(kBankListItems),
};

const DLGTEMPLATEDEF g_BankLcTemplate = {
    IDD_BANK_LC, kScreenStyle, 0, 0, 0, 452, 176, "", nullptr, 9, kBankLcItems, CountOf(kBankLcItems),
};

const DLGTEMPLATEDEF g_HoldingsQueryTemplate = {
    IDD_HOLDINGS_QUERY,      kScreenStyle, 0, 0, 0, 607, 254, "", nullptr, 9, kHoldingsItems,
    CountOf(kHoldingsItems),
};

BOOL RegisterQueryDialogs(HINSTANCE hModule) {
    return RegisterDialogTemplates(hModule, kTemplates, sizeof(kTemplates) / sizeof(kTemplates[0]));
}
