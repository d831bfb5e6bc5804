// Dialog templates of the e-contract screens.
#include "orvanta/resources/dialogs_econtract.h"

#include "win/richedit.h"

namespace {

constexpr DWORD kScreenStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;
constexpr DWORD kHidden = WS_VISIBLE;

// The signing screen: the lists are created by the screen on the left, the document area on the
// right. Most positions are re-done on every size change; the template keeps the relations. The
// password edit is followed in the tab order by the agree button, so that Enter or Down in the
// edit signs.
constexpr short kRight = 260;
constexpr short kRowL = 262;

constexpr DLGITEMDEF kSignItems[] = {
    LText(IDC_DZHT_HINT, "请双击下方列表选择产品", 2, 2, 250, 8),
    LText(IDC_DZHT_AGREEMENT, "", 2, 2, 250, 10, 0, kHidden),
    LText(IDC_DZHT_TITLE1, "", kRight, 16, 210, 10, 0, kHidden),
    LText(IDC_DZHT_TITLE2, "", kRight, 28, 210, 10, 0, kHidden),
    DlgControl(IDC_DZHT_TEXT, RICHEDIT_CLASS, "", kRight, 40, 210, 150,
               WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_BORDER),
    LText(IDC_DZHT_PASSWORD_LABEL, "交易密码:", kRight, 194, 40, 8, 0, kHidden),
    EditText(IDC_DZHT_PASSWORD, kRight + 42, 192, 80, 12, ES_PASSWORD | ES_AUTOHSCROLL, kHidden),
    PushButton(IDC_DZHT_AGREE, "我同意签署", kRight, 208, 60, 14, 0, kHidden),
    PushButton(IDC_DZHT_DISAGREE, "我不同意签署", kRight + 150, 208, 60, 14, 0, kHidden),
    LText(IDC_DZHT_BROWSER, "", kRight, 16, 210, 180, 0, kHidden),
    AutoCheckBox(IDC_DZHT_READ, "我已阅读", kRight + 64, 210, 50, 10, 0, kHidden),
    // The document rows: name, link, check box, confirmation.
    LText(IDC_DZHT_NAME_RISK, "集合资产管理业务风险揭示书", kRowL, 50, 100, 8, 0, kHidden),
    LText(IDC_DZHT_LINK_RISK, "(阅读)", kRowL + 102, 50, 22, 8, 0, kHidden),
    AutoCheckBox(IDC_DZHT_CHECK_RISK, "", kRowL + 126, 50, 10, 10, 0, kHidden),
    LText(IDC_DZHT_CONFIRM1, "已阅读并同意上述内容！", kRowL + 138, 50, 80, 8, 0, kHidden),
    LText(IDC_DZHT_NAME_DECL, "投资者申明与承诺", kRowL, 64, 100, 8, 0, kHidden),
    LText(IDC_DZHT_LINK_DECL, "(阅读)", kRowL + 102, 64, 22, 8, 0, kHidden),
    AutoCheckBox(IDC_DZHT_CHECK_DECL, "", kRowL + 126, 64, 10, 10, 0, kHidden),
    LText(IDC_DZHT_CONFIRM2, "已阅读并同意上述内容！", kRowL + 138, 64, 80, 8, 0, kHidden),
    LText(IDC_DZHT_NAME_DESC, "产品说明书", kRowL, 78, 100, 8, 0, kHidden),
    LText(IDC_DZHT_LINK_DESC, "(阅读)", kRowL + 102, 78, 22, 8, 0, kHidden),
    AutoCheckBox(IDC_DZHT_CHECK_DESC, "", kRowL + 126, 78, 10, 10, 0, kHidden),
    LText(IDC_DZHT_CONFIRM3, "已阅读并同意上述内容！", kRowL + 138, 78, 80, 8, 0, kHidden),
    LText(IDC_DZHT_NAME_CONTRACT, "合同文本", kRowL, 92, 100, 8, 0, kHidden),
    LText(IDC_DZHT_LINK_CONTRACT, "(阅读)", kRowL + 102, 92, 22, 8, 0, kHidden),
    AutoCheckBox(IDC_DZHT_CHECK_CONTRACT, "", kRowL + 126, 92, 10, 10, 0, kHidden),
    LText(IDC_DZHT_CONFIRM4, "已阅读并同意上述内容！", kRowL + 138, 92, 80, 8, 0, kHidden),
    // The list actions.
    PushButton(IDC_DZHT_SIGN_BUTTON, "签署", 150, 2, 40, 12, 0, kHidden),
    PushButton(IDC_DZHT_VIEW_BUTTON, "查看", 194, 2, 40, 12, 0, kHidden),
    PushButton(IDC_DZHT_VIEW_SIGNED, "查看电子签名合同", 2, 130, 70, 12, 0, kHidden),
    PushButton(IDC_DZHT_SIGN_STATUS, "签署打印情况", 76, 130, 60, 12, 0, kHidden),
    LText(IDC_DZHT_SIGNED_COUNT, "", 2, 120, 250, 8, 0, kHidden),
};

const DLGTEMPLATEDEF* const kTemplates[] = {
    &g_EContractSignTemplate,
};

} // namespace

const DLGTEMPLATEDEF g_EContractSignTemplate = {
    IDD_ECONTRACT_SIGN, kScreenStyle, 0, 0, 0, 481, 245, "", nullptr, 9, kSignItems, DlgItemCount(kSignItems),
};

BOOL RegisterEContractDialogs(HINSTANCE hModule) {
    return RegisterDialogTemplates(hModule, kTemplates, sizeof(kTemplates) / sizeof(kTemplates[0]));
}
