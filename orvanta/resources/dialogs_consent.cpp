// Templates of the consent-documents (7065), SMS verification (7066) and
// suitability confirmation (1030) dialogs.
#include "orvanta/resources/dialogs_compliance.h"

#include "win/richedit.h"

namespace {

// Lays out three modal dialogs as constant data and leaves showing, enabling and filling the
// controls to code at run time. Small constexpr builders turn an id and a row or position into an
// item, the item arrays collect these, and each template points at its array and takes the length
// from it, so an added item is counted without further edits. The arrays must outlive the
// templates that point at them, which their namespace scope ensures. RegisterComplianceDialogs
// reaches the templates through the extern declarations in the header, which also give these const
// objects external linkage.
template <size_t N> constexpr UINT CountOf(const DLGITEMDEF (&)[N]) {
    return static_cast<UINT>(N);
}

// Holds neither WS_VISIBLE nor WS_TABSTOP; each caller adds the one it wants.
constexpr DWORD kRichReadOnly = ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER;

// The rich edit library must be loaded before a dialog with such an item is created, as the
// library registers the window class.
constexpr DLGITEMDEF RichEdit(UINT id, short x, short y, short cx, short cy, DWORD style) {
    return DlgControl(id, RICHEDIT_CLASSA, "", x, y, cx, cy, style);
}
// A document link of the consent dialog: a notifying static, hidden and disabled.
constexpr DLGITEMDEF ConsentLink(UINT id, const char* digit, short k) {
    // Row k starts at 6 + 12k, so the sixth link (k = 5) is at 66 and ends at 75, just above the
    // body text at 79. A disabled static gets no mouse clicks, so a link has to be enabled as well
    // as shown before SS_NOTIFY has an effect.
    return LText(id, digit, 10, static_cast<short>(6 + 12 * k), 89, 9, SS_NOTIFY | WS_DISABLED, WS_VISIBLE);
}
// The box has no caption of its own: its wording is a separate static on the same row, so a click
// on the wording does not tick the box.
constexpr DLGITEMDEF ConsentAgreeBox(UINT id, short k) {
    return AutoCheckBox(id, "", 126, static_cast<short>(6 + 12 * k), 8, 8, 0, WS_VISIBLE);
}
constexpr DLGITEMDEF ConsentAgreeText(UINT id, short k) {
    return LText(id, "已阅读并同意上述内容！", 140, static_cast<short>(6 + 12 * k), 89, 8, 0, WS_VISIBLE);
}
// WS_DISABLED is added and WS_VISIBLE taken away, so showing a button is not enough to make it
// usable.
constexpr DLGITEMDEF ConsentButton(UINT id, short x) {
    return PushButton(id, "", x, 155, 56, 16, WS_DISABLED, WS_VISIBLE);
}

// Box and text ids alternate: row k uses 38830 + 2k and 38831 + 2k, so the last row takes 38840
// and 38841, right below the agree-all box at 38842. The link ids follow no such step and are
// named one by one. The browser static overlaps the body text, so the two serve as alternatives
// for one area.
constexpr DLGITEMDEF kConsentItems[] = {
    ConsentButton(IDC_CONSENT_BUTTON1, 25),
    ConsentButton(IDC_CONSENT_BUTTON2, 86),
    ConsentButton(IDC_CONSENT_BUTTON3, 147),
    ConsentButton(IDC_CONSENT_BUTTON4, 208),
    RichEdit(IDC_CONSENT_BODY, 2, 79, 291, 59, WS_VISIBLE | kRichReadOnly),
    ConsentLink(IDC_CONSENT_LINK1, "1", 0),
    ConsentLink(IDC_CONSENT_LINK2, "2", 1),
    ConsentLink(IDC_CONSENT_LINK3, "3", 2),
    ConsentLink(IDC_CONSENT_LINK4, "4", 3),
    ConsentLink(IDC_CONSENT_LINK5, "5", 4),
    ConsentLink(IDC_CONSENT_LINK6, "6", 5),
    LText(IDC_CONSENT_BROWSER, "html", 1, 84, 293, 51, 0, WS_VISIBLE),
    ConsentAgreeBox(IDC_CONSENT_AGREE1, 0),
    ConsentAgreeBox(IDC_CONSENT_AGREE1 + 2, 1),
    ConsentAgreeBox(IDC_CONSENT_AGREE1 + 4, 2),
    ConsentAgreeBox(IDC_CONSENT_AGREE1 + 6, 3),
    ConsentAgreeBox(IDC_CONSENT_AGREE1 + 8, 4),
    ConsentAgreeBox(IDC_CONSENT_AGREE1 + 10, 5),
    ConsentAgreeText(IDC_CONSENT_AGREE_TEXT1, 0),
    ConsentAgreeText(IDC_CONSENT_AGREE_TEXT1 + 2, 1),
    ConsentAgreeText(IDC_CONSENT_AGREE_TEXT1 + 4, 2),
    ConsentAgreeText(IDC_CONSENT_AGREE_TEXT1 + 6, 3),
    ConsentAgreeText(IDC_CONSENT_AGREE_TEXT1 + 8, 4),
    ConsentAgreeText(IDC_CONSENT_AGREE_TEXT1 + 10, 5),
    AutoCheckBox(IDC_CONSENT_AGREE_ALL, "我已阅读并同意上述内容", 4, 144, 170, 8, 0, WS_VISIBLE),
    RText(IDC_CONSENT_COUNTDOWN, "", 202, 144, 91, 8, 0, WS_VISIBLE),
};

// The buttons have their own ids, while Esc and the caption's close box reach the dialog as
// IDCANCEL, so cancelling can arrive under two ids.
constexpr DLGITEMDEF kSmsItems[] = {
    LText(IDC_SMS_PHONE_LABEL, "您的电话号码:", 7, 16, 53, 8),
    LText(IDC_SMS_PHONE, "", 62, 15, 59, 12, SS_SUNKEN),
    LText(IDC_SMS_CODE_LABEL, "请输入验证码:", 7, 38, 53, 8),
    EditText(IDC_SMS_CODE, 62, 36, 59, 14, ES_AUTOHSCROLL),
    PushButton(IDC_SMS_GET_CODE, "获取验证码", 123, 36, 64, 14),
    PushButton(IDC_SMS_CANCEL, "取消", 31, 63, 45, 14),
    PushButton(IDC_SMS_OK, "确定", 100, 63, 45, 14),
};

// The visible text and the hidden panel cover nearly the same area, and the hidden document rows
// lie inside it; a switch between the two views has to change all of these together.
constexpr DLGITEMDEF kSuitabilityItems[] = {
    DefPushButton(IDOK, "下一步", 104, 148, 50, 14),
    PushButton(IDCANCEL, "取消", 168, 148, 50, 14),
    RichEdit(IDC_SUITCONF_TEXT, 17, 12, 285, 126, kRichReadOnly | WS_TABSTOP),
    LText(IDC_SUITCONF_HEADING, "", 12, 3, 300, 8, 0, WS_VISIBLE),
    LText(IDC_SUITCONF_DOC1, "1.《金融产品或服务不适当警示及普通投资者投资确认书》", 31, 21, 267, 8, 0,
          WS_VISIBLE),
    LText(IDC_SUITCONF_READ1, "(点击阅读)", 50, 36, 41, 8, SS_NOTIFY, WS_VISIBLE),
    AutoCheckBox(IDC_SUITCONF_AGREE1, "", 97, 36, 8, 8, 0, WS_VISIBLE),
    LText(IDC_SUITCONF_AGREE_TEXT1, "已阅读并同意上述内容", 111, 36, 81, 8, 0, WS_VISIBLE),
    LText(IDC_SUITCONF_DOC2, "2.《金融产品销售风险揭示书》", 31, 63, 268, 8, 0, WS_VISIBLE),
    LText(IDC_SUITCONF_READ2, "(点击阅读)", 50, 79, 41, 8, SS_NOTIFY, WS_VISIBLE),
    AutoCheckBox(IDC_SUITCONF_AGREE2, "", 97, 79, 8, 8, 0, WS_VISIBLE),
    LText(IDC_SUITCONF_AGREE_TEXT2, "已阅读并同意上述内容", 111, 79, 81, 8, 0, WS_VISIBLE),
    LText(IDC_SUITCONF_PANEL, "", 19, 12, 283, 125, 0, WS_VISIBLE),
};

} // namespace

// An extended template with a caption and a modal frame but no system menu: only a button closes it.
const DLGTEMPLATEDEF g_ConsentDocsTemplate = {
    IDD_CONSENT_DOCS,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    294,
    173,
    "",
    "宋体",
    9,
    kConsentItems,
    CountOf(kConsentItems),
};

const DLGTEMPLATEDEF g_SmsVerifyTemplate = {
    IDD_SMS_VERIFY,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    194,
    95,
    "提示信息",
    "宋体",
    9,
    kSmsItems,
    CountOf(kSmsItems),
};

// The close box and the cancel button both arrive as IDCANCEL here.
const DLGTEMPLATEDEF g_SuitabilityConfirmTemplate = {
    IDD_SUITABILITY_CONFIRM,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
    0,
    0,
    0,
    322,
    169,
    "信息提示",
    "宋体",
    9,
    kSuitabilityItems,
    CountOf(kSuitabilityItems),
};
