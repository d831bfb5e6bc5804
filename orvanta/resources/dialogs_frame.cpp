// Dialog templates of the add-in frame's screens: the default screen (an
// empty host list) and the blank page with its notice and jump button. Both
// are child dialogs that the host's view holds.
#include "orvanta/resources/dialogs_frame.h"

namespace {

constexpr DWORD kScreenStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;

constexpr DLGITEMDEF kDefaultScreenItems[] = {
    DefPushButton(IDOK, "OK", 263, 7, 50, 14),
    PushButton(IDCANCEL, "Cancel", 263, 24, 50, 14),
    LText(IDC_STATIC, "厚积薄发", 7, 7, 100, 8),
};

constexpr DLGITEMDEF kBlankViewItems[] = {
    // Stands in for the host label of the notice, shown only on the fund page.
    LText(IDC_BLANKVIEW_NOTICE, "空白页面", 20, 20, 300, 20, 0, WS_VISIBLE),
    // Stands in for the host button that opens the jump page.
    PushButton(IDC_BLANKVIEW_JUMP, "点此跳转", 20, 50, 60, 16),
};

} // namespace

const DLGTEMPLATEDEF g_DefaultScreenTemplate = {
    .id = IDD_DEFAULT_SCREEN,
    .style = kScreenStyle,
    .cx = 320,
    .cy = 200,
    .caption = "",
    .pointSize = 9,
    .items = kDefaultScreenItems,
    .itemCount = DlgItemCount(kDefaultScreenItems),
};

const DLGTEMPLATEDEF g_BlankViewTemplate = {
    .id = IDD_BLANK_VIEW,
    .style = kScreenStyle,
    .cx = 400,
    .cy = 300,
    .caption = "",
    .pointSize = 9,
    .items = kBlankViewItems,
    .itemCount = DlgItemCount(kBlankViewItems),
};

BOOL RegisterFrameDialogs(HINSTANCE hModule) {
    static const DLGTEMPLATEDEF* const kTemplates[] = {&g_DefaultScreenTemplate, &g_BlankViewTemplate};
    return RegisterDialogTemplates(hModule, kTemplates, sizeof(kTemplates) / sizeof(kTemplates[0]));
}
