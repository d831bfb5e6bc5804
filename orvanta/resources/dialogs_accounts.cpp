// Dialog templates of the account screens.
#include "orvanta/resources/dialogs_accounts.h"

#include "win/richedit.h"

namespace {

constexpr DWORD kScreenStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;
constexpr DWORD kHidden = WS_VISIBLE;

// The account-opening screen: two columns of label/input rows. The rows follow the screen's
// keyboard path (name, document number, company, statement, sex, open flag, existing account,
// e-mail, address, mobile, post code, telephones, fax, occupation, education, income), left
// column before right, so the tab order runs the same way. E-mail and address are wide rows; the
// read-only items share the place of the input whose registered value they show and start hidden,
// as do the notice items, the self-input check box and its hint. The labels of the address,
// contact telephone and post code, the hint, the notice and the action button are placeholders
// the screen replaces by host controls.
constexpr short kLabelL = 6;
constexpr short kInputL = 52;
constexpr short kLabelR = 166;
constexpr short kInputR = 212;
constexpr short kLabelW = 44;
constexpr short kInputW = 100;
constexpr short kWideW = kInputR + kInputW - kInputL;
constexpr short kStarL = kInputL + kInputW + 2;
constexpr short kEditH = 12;
constexpr short kDropH = 120;

constexpr short Row(int n) {
    return static_cast<short>(8 + 17 * n);
}
constexpr short LabelY(int n) {
    return static_cast<short>(Row(n) + 2);
}

constexpr DWORD kList = CBS_DROPDOWNLIST;

constexpr DLGITEMDEF kAccountOpeningItems[] = {
    // Row 0: the name, the customer number.
    LText(IDC_KH_NAME_LABEL, "姓    名:", kLabelL, LabelY(0), kLabelW, 8),
    EditText(IDC_KH_NAME, kInputL, Row(0), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_NAME_SHOWN, "", kInputL, LabelY(0), kInputW, 8, 0, kHidden),
    LText(IDC_KH_STAR_NAME, "*", kStarL, LabelY(0), 6, 8),
    LText(IDC_KH_CUSTOMER_LABEL, "客 户 号:", kLabelR, LabelY(0), kLabelW, 8),
    LText(IDC_KH_CUSTOMER, "", kInputR, LabelY(0), kInputW, 8),
    // Row 1: the document number, the document type.
    LText(IDC_KH_CERT_LABEL, "身 份 证:", kLabelL, LabelY(1), kLabelW, 8),
    EditText(IDC_KH_CERT_NO, kInputL, Row(1), kInputW, kEditH, ES_AUTOHSCROLL),
    EditText(IDC_KH_CERT_SHOWN, kInputL, Row(1), kInputW, kEditH, ES_AUTOHSCROLL | ES_READONLY,
             kHidden | WS_TABSTOP),
    LText(IDC_KH_STAR_CERT, "*", kStarL, LabelY(1), 6, 8),
    LText(IDC_KH_CERT_TYPE_LABEL, "证件类型:", kLabelR, LabelY(1), kLabelW, 8),
    ComboBox(IDC_KH_CERT_TYPE, kInputR, Row(1), kInputW, kDropH, kList),
    // Row 2: the company, the shareholder code.
    LText(IDC_KH_COMPANY_LABEL, "基金公司:", kLabelL, LabelY(2), kLabelW, 8),
    ComboBox(IDC_KH_COMPANY, kInputL, Row(2), kInputW, kDropH, kList),
    LText(IDC_KH_HOLDER_LABEL, "股东代码:", kLabelR, LabelY(2), kLabelW, 8),
    ComboBox(IDC_KH_HOLDER, kInputR, Row(2), kInputW, kDropH, kList),
    // Row 3: the statement mailing, the sex.
    LText(IDC_KH_STATEMENT_LABEL, "账单方式:", kLabelL, LabelY(3), kLabelW, 8),
    ComboBox(IDC_KH_STATEMENT, kInputL, Row(3), kInputW, kDropH, kList),
    LText(IDC_KH_SEX_LABEL, "性    别:", kLabelR, LabelY(3), kLabelW, 8),
    ComboBox(IDC_KH_SEX, kInputR, Row(3), kInputW, kDropH, kList),
    // Row 4: the open flag, the existing account.
    LText(IDC_KH_OPEN_FLAG_LABEL, "开户标志:", kLabelL, LabelY(4), kLabelW, 8),
    ComboBox(IDC_KH_OPEN_FLAG, kInputL, Row(4), kInputW, kDropH, kList),
    LText(IDC_KH_ACCOUNT_LABEL, "基金账号:", kLabelR, LabelY(4), kLabelW, 8),
    EditText(IDC_KH_ACCOUNT, kInputR, Row(4), kInputW, kEditH, ES_AUTOHSCROLL),
    // Row 5: the e-mail, a wide row.
    LText(IDC_KH_EMAIL_LABEL, "电子邮箱:", kLabelL, LabelY(5), kLabelW, 8),
    EditText(IDC_KH_EMAIL, kInputL, Row(5), kWideW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_EMAIL_SHOWN, "", kInputL, LabelY(5), kWideW, 8, 0, kHidden),
    LText(IDC_KH_STAR_EMAIL, "*", kInputL + kWideW + 2, LabelY(5), 6, 8, 0, kHidden),
    // Row 6: the address, a wide row.
    LText(IDC_KH_ADDRESS_LABEL, "详细地址:", kLabelL, LabelY(6), kLabelW, 8),
    EditText(IDC_KH_ADDRESS, kInputL, Row(6), kWideW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_ADDRESS_SHOWN, "", kInputL, LabelY(6), kWideW, 8, 0, kHidden),
    // Row 7: the mobile, the post code.
    LText(IDC_KH_MOBILE_LABEL, "手机号码:", kLabelL, LabelY(7), kLabelW, 8),
    EditText(IDC_KH_MOBILE, kInputL, Row(7), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_MOBILE_SHOWN, "", kInputL, LabelY(7), kInputW, 8, 0, kHidden),
    LText(IDC_KH_POSTCODE_LABEL, "邮政编码:", kLabelR, LabelY(7), kLabelW, 8),
    EditText(IDC_KH_POSTCODE, kInputR, Row(7), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_POSTCODE_SHOWN, "", kInputR, LabelY(7), kInputW, 8, 0, kHidden),
    // Row 8: the contact and the work telephone.
    LText(IDC_KH_PHONE_LABEL, "联系电话:", kLabelL, LabelY(8), kLabelW, 8),
    EditText(IDC_KH_PHONE, kInputL, Row(8), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_STAR_PHONE, "*", kStarL, LabelY(8), 6, 8, 0, kHidden),
    LText(IDC_KH_WORK_PHONE_LABEL, "单位电话:", kLabelR, LabelY(8), kLabelW, 8),
    EditText(IDC_KH_WORK_PHONE, kInputR, Row(8), kInputW, kEditH, ES_AUTOHSCROLL),
    // Row 9: the home telephone, the fax.
    LText(IDC_KH_HOME_PHONE_LABEL, "住宅电话:", kLabelL, LabelY(9), kLabelW, 8),
    EditText(IDC_KH_HOME_PHONE, kInputL, Row(9), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_FAX_LABEL, "传    真:", kLabelR, LabelY(9), kLabelW, 8),
    EditText(IDC_KH_FAX, kInputR, Row(9), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_STAR_FAX, "*", kInputR + kInputW + 2, LabelY(9), 6, 8, 0, kHidden),
    // Row 10: the occupation, the education.
    LText(IDC_KH_JOB_LABEL, "职    业:", kLabelL, LabelY(10), kLabelW, 8),
    ComboBox(IDC_KH_JOB, kInputL, Row(10), kInputW, kDropH, kList),
    LText(IDC_KH_EDUCATION_LABEL, "教育程度:", kLabelR, LabelY(10), kLabelW, 8),
    ComboBox(IDC_KH_EDUCATION, kInputR, Row(10), kInputW, kDropH, kList),
    LText(IDC_KH_STAR_EDUCATION, "*", kInputR + kInputW + 2, LabelY(10), 6, 8, 0, kHidden),
    // Row 11: the income, the account nature.
    LText(IDC_KH_INCOME_LABEL, "年薪收入:", kLabelL, LabelY(11), kLabelW, 8),
    EditText(IDC_KH_INCOME, kInputL, Row(11), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_STAR_INCOME, "*", kStarL, LabelY(11), 6, 8, 0, kHidden),
    LText(IDC_KH_NATURE_LABEL, "账号性质:", kLabelR, LabelY(11), kLabelW, 8),
    ComboBox(IDC_KH_NATURE, kInputR, Row(11), kInputW, kDropH, kList),
    // Row 12: the dividend method, the self-input check box and its hint.
    LText(IDC_KH_DIVIDEND_LABEL, "分红方式:", kLabelL, LabelY(12), kLabelW, 8),
    ComboBox(IDC_KH_DIVIDEND, kInputL, Row(12), kInputW, kDropH, kList),
    AutoCheckBox(IDC_KH_SELF_INPUT, "选择自己输入", kLabelR, Row(12), 60, 10, 0, kHidden),
    LText(IDC_KH_HINT, "", kLabelR + 62, LabelY(12), kInputR + kInputW - kLabelR - 62, 8, 0, kHidden),
    // The action button, the tips and the notices.
    PushButton(IDC_KH_OPEN, "开户", 138, Row(13), 50, 14),
    DlgControl(IDC_KH_TIPS, RICHEDIT_CLASSA, "", kLabelL, Row(14), kInputR + kInputW - kLabelL, 48,
               WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL),
    GroupBox(IDC_KH_NOTICE_GROUP, "", kLabelL, Row(14) + 52, kInputR + kInputW - kLabelL, 40, 0, kHidden),
    LText(IDC_KH_NOTICE, "", kLabelL + 4, Row(14) + 60, kInputR + kInputW - kLabelL - 8, 16, 0, kHidden),
    LText(IDC_KH_NOTICE_SECOND, "", kLabelL + 4, Row(14) + 78, kInputR + kInputW - kLabelL - 8, 10, 0,
          kHidden),
    LText(IDC_KH_CHECK_NOTE, "", kLabelL, Row(14) + 96, kInputR + kInputW - kLabelL, 10, 0, kHidden),
};

// The simple fund-account opening screen: the company and the contact data in two columns, the
// existing account in its group, the button, and the explanation some firms show below.
constexpr DWORD kEdit = ES_AUTOHSCROLL;

constexpr DLGITEMDEF kSimpleOpeningItems[] = {
    LText(IDC_KHO_COMPANY_LABEL, "基金公司:", 12, 11, 37, 8),
    ComboBox(IDC_KHO_COMPANY, 54, 9, 108, 113, CBS_DROPDOWNLIST | CBS_SORT),
    LText(IDC_KHO_NAME_LABEL, "用户姓名:", 12, 29, 37, 8),
    EditText(IDC_KHO_NAME, 54, 24, 108, 14, kEdit),
    LText(IDC_KHO_NAME_HINT, "填开户时的姓名", 165, 27, 57, 8),
    LText(IDC_KHO_ID_LABEL, "证件号码:", 12, 45, 37, 8),
    EditText(IDC_KHO_ID, 54, 40, 108, 14, kEdit),
    LText(IDC_KHO_ID_HINT, "填开户时的证件号码", 165, 44, 73, 8),
    LText(IDC_KHO_PHONE_LABEL, "联系电话:", 12, 63, 37, 8),
    EditText(IDC_KHO_PHONE, 54, 58, 108, 14, kEdit),
    LText(IDC_KHO_MOBILE_LABEL, "手机号码:", 243, 11, 37, 8),
    EditText(IDC_KHO_MOBILE, 285, 7, 108, 14, kEdit),
    LText(IDC_KHO_MOBILE_HINT, "如有多个,请空格隔开", 399, 11, 77, 8),
    LText(IDC_KHO_EMAIL_LABEL, "电子邮箱:", 243, 29, 37, 8),
    EditText(IDC_KHO_EMAIL, 285, 24, 108, 14, kEdit),
    LText(IDC_KHO_ADDRESS_LABEL, "详细地址:", 243, 45, 37, 8),
    EditText(IDC_KHO_ADDRESS, 285, 41, 108, 14, kEdit),
    LText(IDC_KHO_POSTCODE_LABEL, "邮政编码:", 243, 63, 37, 8),
    EditText(IDC_KHO_POSTCODE, 285, 58, 108, 14, kEdit),
    GroupBox(IDC_KHO_DATA_GROUP, "", 1, 75, 392, 30),
    LText(IDC_KHO_ACCOUNT_LABEL, "原基金账号:", 3, 88, 45, 8),
    EditText(IDC_KHO_ACCOUNT, 55, 85, 108, 14, kEdit),
    LText(IDC_KHO_ACCOUNT_HINT,
          "如您已在别的金融机构开通了该基金公司的帐号,请输入您的原有帐号,新开基金帐号不需要输入此项数据", 171,
          84, 209, 16),
    PushButton(IDC_KHO_OPEN, "开户", 161, 112, 50, 14),
    GroupBox(IDC_KHO_NOTE_GROUP, "", 9, 131, 382, 78, 0, kHidden),
    // The explanation's text comes from the string table when a firm shows it.
    LText(IDC_KHO_NOTE, "", 18, 143, 361, 62, 0, kHidden),
};

// Every template of the subsystem, in ID order; each screen's template adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    &g_AccountOpeningTemplate,
    &g_SimpleOpeningTemplate,
};

} // namespace

const DLGTEMPLATEDEF g_AccountOpeningTemplate = {
    IDD_ACCOUNT_OPENING,
    kScreenStyle,
    0,
    0,
    0,
    330,
    360,
    "",
    nullptr,
    9,
    kAccountOpeningItems,
    DlgItemCount(kAccountOpeningItems),
};

const DLGTEMPLATEDEF g_SimpleOpeningTemplate = {
    IDD_SIMPLE_OPENING,
    kScreenStyle,
    0,
    0,
    0,
    490,
    248,
    "",
    nullptr,
    9,
    kSimpleOpeningItems,
    DlgItemCount(kSimpleOpeningItems),
};

BOOL RegisterAccountDialogs(HINSTANCE hModule) {
    return RegisterDialogTemplates(hModule, kTemplates, sizeof(kTemplates) / sizeof(kTemplates[0]));
}
