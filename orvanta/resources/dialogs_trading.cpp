// Dialog templates of the trading subsystem.
#include "orvanta/resources/dialogs_trading.h"

#include "win/commctrl.h"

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

namespace {

// Every template of the subsystem, in ID order; each screen's file adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    nullptr,
    &g_RedeemTemplate,
};

} // namespace

BOOL RegisterTradingDialogs(HINSTANCE hModule) {
    size_t n = 0;
    const DLGTEMPLATEDEF* list[sizeof(kTemplates) / sizeof(kTemplates[0])];
    for (const DLGTEMPLATEDEF* t : kTemplates)
        if (t)
            list[n++] = t;
    return n == 0 || RegisterDialogTemplates(hModule, list, n);
}
