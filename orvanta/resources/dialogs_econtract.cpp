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

// The customer-information confirmation: seven rows of read-only edits in three columns of
// label, edit and marker. As the template has them, rows 1, 2, 4, 5 and 6 are a personal
// customer's; the institution's items (row 3, the third column, the fax and the registered
// address) start hidden. The institution layout moves rows 2 and 3 into the columns of row 1;
// the personal layout closes the gap of row 3 and moves the tip and the buttons up.
constexpr DWORD kModalStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT;
constexpr DWORD kReadOnly = ES_READONLY | ES_AUTOHSCROLL;
constexpr short kColLabel[] = {6, 146, 290};
constexpr short kColEdit[] = {50, 190, 334};
constexpr short kColMark[] = {136, 276, 420};
constexpr short kLabelW = 42;
constexpr short kEditW = 84;
constexpr short kWideW = 368;
constexpr short kEditRowH = 12;

constexpr short RowY(int n) {
    return static_cast<short>(6 + 15 * (n - 1));
}
constexpr DLGITEMDEF Label(UINT id, LPCSTR text, int col, int row, DWORD remove = 0) {
    return LText(id, text, kColLabel[col], static_cast<short>(RowY(row) + 2), kLabelW, 8, 0, remove);
}
constexpr DLGITEMDEF Field(UINT id, int col, int row, short cx = kEditW, DWORD remove = 0) {
    return EditText(id, kColEdit[col], RowY(row), cx, kEditRowH, kReadOnly, remove);
}
constexpr DLGITEMDEF Marker(UINT id, int col, int row, DWORD remove = 0) {
    return LText(id, "*", kColMark[col], static_cast<short>(RowY(row) + 2), 6, 8, 0, remove);
}

constexpr DLGITEMDEF kCustInfoItems[] = {
    // Row 1: name, gender, the institution's document number.
    Label(IDC_CIC_NAME_LABEL, "客户姓名:", 0, 1),
    Field(IDC_CIC_NAME, 0, 1),
    Marker(IDC_CIC_MARK_NAME, 0, 1),
    Label(IDC_CIC_GENDER_LABEL, "性别:", 1, 1),
    Field(IDC_CIC_GENDER, 1, 1),
    Marker(IDC_CIC_MARK_GENDER, 1, 1),
    Label(IDC_CIC_ORG_NO_LABEL, "证件号码:", 2, 1, kHidden),
    Field(IDC_CIC_ORG_NO, 2, 1, kEditW, kHidden),
    Marker(IDC_CIC_MARK_ORG_NO, 2, 1, kHidden),
    // Row 2: document type and number, the legal representative.
    Label(IDC_CIC_DOC_TYPE_LABEL, "证件类型:", 0, 2),
    Field(IDC_CIC_DOC_TYPE, 0, 2),
    Marker(IDC_CIC_MARK_DOC_TYPE, 0, 2),
    Label(IDC_CIC_DOC_NO_LABEL, "证件号码:", 1, 2),
    Field(IDC_CIC_DOC_NO, 1, 2),
    Marker(IDC_CIC_MARK_DOC_NO, 1, 2),
    Label(IDC_CIC_LEGAL_LABEL, "法定代表人:", 2, 2, kHidden),
    Field(IDC_CIC_LEGAL, 2, 2, kEditW, kHidden),
    Marker(IDC_CIC_MARK_LEGAL, 2, 2, kHidden),
    // Row 3: the agent's document type and number and name.
    Label(IDC_CIC_AGENT_TYPE_LABEL, "证件类型:", 0, 3, kHidden),
    Field(IDC_CIC_AGENT_TYPE, 0, 3, kEditW, kHidden),
    Marker(IDC_CIC_MARK_ROW3_A, 0, 3, kHidden),
    Label(IDC_CIC_AGENT_NO_LABEL, "证件号码:", 1, 3, kHidden),
    Field(IDC_CIC_AGENT_NO, 1, 3, kEditW, kHidden),
    Marker(IDC_CIC_MARK_ROW3_B, 1, 3, kHidden),
    Label(IDC_CIC_AGENT_LABEL, "经办人姓名:", 2, 3, kHidden),
    Field(IDC_CIC_AGENT, 2, 3, kEditW, kHidden),
    Marker(IDC_CIC_MARK_ROW3_C, 2, 3, kHidden),
    // Row 4: telephone, postal code, fax.
    Label(IDC_CIC_PHONE_LABEL, "联系电话:", 0, 4),
    Field(IDC_CIC_PHONE, 0, 4),
    Label(IDC_CIC_POSTCODE_LABEL, "邮政编码:", 1, 4),
    Field(IDC_CIC_POSTCODE, 1, 4),
    Label(IDC_CIC_FAX_LABEL, "传真号码:", 2, 4, kHidden),
    Field(IDC_CIC_FAX, 2, 4, kEditW, kHidden),
    Marker(IDC_CIC_MARK_FAX, 2, 4, kHidden),
    // Rows 5 to 7: e-mail, contact address, registered address.
    Label(IDC_CIC_EMAIL_LABEL, "电子邮件:", 0, 5),
    Field(IDC_CIC_EMAIL, 0, 5, static_cast<short>(kColEdit[1] + kEditW - kColEdit[0])),
    Label(IDC_CIC_ADDRESS_LABEL, "联系地址:", 0, 6),
    Field(IDC_CIC_ADDRESS, 0, 6, kWideW),
    Label(IDC_CIC_REG_ADDRESS_LABEL, "注册地址:", 0, 7, kHidden),
    Field(IDC_CIC_REG_ADDRESS, 0, 7, kWideW, kHidden),
    Marker(IDC_CIC_MARK_REG_ADDRESS, 2, 7, kHidden),
    // The tip and the buttons.
    LText(IDC_CIC_TIP, "", 6, RowY(8), 424, 16),
    DefPushButton(IDOK, "确定", 300, 131, 50, 14),
    PushButton(IDCANCEL, "取消", 360, 131, 50, 14),
};

// The ordered documents: the two hidden rows (customer information, funds source) above the
// three the screen shows (risk disclosure, business agreement, e-contract), the buttons below.
constexpr short kDocL = 262;
constexpr short DocRowY(int n) {
    return static_cast<short>(18 + 14 * n);
}
constexpr DLGITEMDEF DocName(UINT id, LPCSTR text, int row, DWORD remove = 0) {
    return LText(id, text, kDocL, static_cast<short>(DocRowY(row) + 1), 100, 8, 0, remove);
}
constexpr DLGITEMDEF DocLink(UINT id, int row, DWORD remove = 0) {
    return LText(id, "(阅读)", kDocL + 102, static_cast<short>(DocRowY(row) + 1), 22, 8, 0, remove);
}
constexpr DLGITEMDEF DocCheck(UINT id, int row, DWORD remove = 0) {
    return AutoCheckBox(id, "", kDocL + 126, DocRowY(row), 10, 10, 0, remove);
}
constexpr DLGITEMDEF DocAgreed(UINT id, int row, DWORD remove = 0) {
    return LText(id, "已阅读并同意上述内容！", kDocL + 138, static_cast<short>(DocRowY(row) + 1), 80, 8, 0,
                 remove);
}

constexpr DLGITEMDEF kOrderedItems[] = {
    LText(IDC_DZHTEX_HINT, "请按照顺序阅读!", kDocL, 4, 120, 8, 0, kHidden),
    DocName(IDC_DZHTEX_NAME_CUSTOMER, "(1)客户信息确认", 0, kHidden),
    DocLink(IDC_DZHTEX_LINK_CUSTOMER, 0, kHidden),
    DocCheck(IDC_DZHTEX_CHECK_CUSTOMER, 0, kHidden),
    DocAgreed(IDC_DZHTEX_AGREED_CUSTOMER, 0, kHidden),
    DocName(IDC_DZHTEX_NAME_FUNDS, "(2)资金来源承诺书", 1, kHidden),
    DocLink(IDC_DZHTEX_LINK_FUNDS, 1, kHidden),
    DocCheck(IDC_DZHTEX_CHECK_FUNDS, 1, kHidden),
    DocAgreed(IDC_DZHTEX_AGREED_FUNDS, 1, kHidden),
    DocName(IDC_DZHTEX_NAME_RISK, "风险揭示书", 2, kHidden),
    DocLink(IDC_DZHTEX_LINK_RISK, 2, kHidden),
    DocCheck(IDC_DZHTEX_CHECK_RISK, 2, kHidden),
    DocAgreed(IDC_DZHTEX_AGREED_RISK, 2, kHidden),
    DocName(IDC_DZHTEX_NAME_BUSINESS, "业务约定书", 3, kHidden),
    DocLink(IDC_DZHTEX_LINK_BUSINESS, 3, kHidden),
    DocCheck(IDC_DZHTEX_CHECK_BUSINESS, 3, kHidden),
    DocAgreed(IDC_DZHTEX_AGREED_BUSINESS, 3, kHidden),
    DocName(IDC_DZHTEX_NAME_CONTRACT, "电子合同书", 4, kHidden),
    DocLink(IDC_DZHTEX_LINK_CONTRACT, 4, kHidden),
    DocCheck(IDC_DZHTEX_CHECK_CONTRACT, 4, kHidden),
    DocAgreed(IDC_DZHTEX_AGREED_CONTRACT, 4, kHidden),
    PushButton(IDC_DZHTEX_SIGN, "签约", kDocL, DocRowY(6), 50, 14, 0, kHidden),
    PushButton(IDC_DZHTEX_END, "解约", kDocL + 56, DocRowY(6), 50, 14, 0, kHidden),
    PushButton(IDC_DZHTEX_CANCEL, "取消", kDocL + 112, DocRowY(6), 50, 14, 0, kHidden),
};

// The server's document lists: twelve rows of name, link, check box and agreed text.
#define DZHTNEW_ROW(r)                                                                                       \
    LText(kDzhtnewNameIds[r], "", kDocL, static_cast<short>(DocRowY(r) + 1), 120, 8, 0, kHidden),            \
        LText(kDzhtnewLinkIds[r], "(阅读)", kDocL + 122, static_cast<short>(DocRowY(r) + 1), 22, 8, 0,       \
              kHidden),                                                                                      \
        AutoCheckBox(kDzhtnewCheckIds[r], "", kDocL + 146, DocRowY(r), 10, 10, WS_DISABLED, kHidden),        \
        LText(kDzhtnewAgreedIds[r], "已阅读并同意上述内容！", kDocL + 158,                                   \
              static_cast<short>(DocRowY(r) + 1), 80, 8, 0, kHidden)

constexpr DLGITEMDEF kDocumentsItems[] = {
    LText(IDC_DZHTNEW_HINT, "请按照顺序阅读!", kDocL, 4, 120, 8, 0, kHidden),
    DZHTNEW_ROW(0),
    DZHTNEW_ROW(1),
    DZHTNEW_ROW(2),
    DZHTNEW_ROW(3),
    DZHTNEW_ROW(4),
    DZHTNEW_ROW(5),
    DZHTNEW_ROW(6),
    DZHTNEW_ROW(7),
    DZHTNEW_ROW(8),
    DZHTNEW_ROW(9),
    DZHTNEW_ROW(10),
    DZHTNEW_ROW(11),
    PushButton(IDC_DZHTNEW_SIGN, "签约", kDocL, DocRowY(13), 50, 14, 0, kHidden),
    PushButton(IDC_DZHTNEW_CANCEL, "取消", kDocL + 56, DocRowY(13), 50, 14, 0, kHidden),
};

const DLGTEMPLATEDEF* const kTemplates[] = {
    &g_EContractDocumentsTemplate,
    &g_EContractSignTemplate,
    &g_CustInfoConfirmTemplate,
    &g_EContractOrderedTemplate,
};

} // namespace

const DLGTEMPLATEDEF g_EContractSignTemplate = {
    IDD_ECONTRACT_SIGN, kScreenStyle, 0, 0, 0, 481, 245, "", nullptr, 9, kSignItems, DlgItemCount(kSignItems),
};

const DLGTEMPLATEDEF g_CustInfoConfirmTemplate = {
    IDD_CUST_INFO_CONFIRM,        kModalStyle, 0, 0, 0, 436, 149, "客户信息确认", nullptr, 9, kCustInfoItems,
    DlgItemCount(kCustInfoItems),
};

const DLGTEMPLATEDEF g_EContractOrderedTemplate = {
    IDD_ECONTRACT_ORDERED,       kScreenStyle, 0, 0, 0, 481, 245, "", nullptr, 9, kOrderedItems,
    DlgItemCount(kOrderedItems),
};

const DLGTEMPLATEDEF g_EContractDocumentsTemplate = {
    IDD_ECONTRACT_DOCUMENTS,       kScreenStyle, 0, 0, 0, 501, 245, "", nullptr, 9, kDocumentsItems,
    DlgItemCount(kDocumentsItems),
};

BOOL RegisterEContractDialogs(HINSTANCE hModule) {
    return RegisterDialogTemplates(hModule, kTemplates, sizeof(kTemplates) / sizeof(kTemplates[0]));
}
