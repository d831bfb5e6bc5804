// Dialog templates of the trading subsystem.
#include "orvanta/resources/dialogs_trading.h"

namespace {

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

// Every template of the subsystem, in ID order; each screen's file adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    nullptr,
    &g_OrderCancelTemplate,
};

} // namespace

// ---- The order-cancellation screen ----
const DLGTEMPLATEDEF g_OrderCancelTemplate = {
    IDD_ORDER_CANCEL, kCancelScreenStyle, 0, 0, 0, 418, 254, "", nullptr, 9, kOrderCancelItems,
    static_cast<UINT>(sizeof(kOrderCancelItems) / sizeof(kOrderCancelItems[0])),
};

BOOL RegisterTradingDialogs(HINSTANCE hModule) {
    size_t n = 0;
    const DLGTEMPLATEDEF* list[sizeof(kTemplates) / sizeof(kTemplates[0])];
    for (const DLGTEMPLATEDEF* t : kTemplates)
        if (t)
            list[n++] = t;
    return n == 0 || RegisterDialogTemplates(hModule, list, n);
}
