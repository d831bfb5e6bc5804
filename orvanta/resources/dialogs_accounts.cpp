// Dialog templates of the account screens.
#include "orvanta/resources/dialogs_accounts.h"

#include "win/richedit.h"

namespace {

constexpr DWORD kScreenStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;
constexpr DWORD kHidden = WS_VISIBLE;

// The account-opening screen, in three columns. Column A holds the customer's identity and the
// account rows (customer number, name, document type, document number, company, shareholder code,
// statement, sex, open flag, existing account); columns B and C hold the contact rows, from the
// name row's height down: the wide e-mail and address rows, then mobile | post code, contact |
// work telephone, home telephone | fax, occupation | education, income | account nature and the
// dividend row with the self-input check box and its hint. The action button stands below both,
// the tips text below it. The item order (and so the tab order) follows the keyboard path of the
// form. The read-only items share the place of the input whose registered value they show and
// start hidden, as do the notice items, the asterisks of the institution form, the self-input
// check box and its hint. The labels of the address, contact telephone and post code, the hint,
// the notice and the action button are placeholders the screen replaces by host controls.
constexpr short kLabelW = 42;
constexpr short kInputW = 100;
constexpr short kLabelA = 6;
constexpr short kInputA = 50;
constexpr short kLabelB = 160;
constexpr short kInputB = 204;
constexpr short kLabelC = 314;
constexpr short kInputC = 358;
constexpr short kWideW = kInputC + kInputW - kInputB;
constexpr short kStarA = kInputA + kInputW + 2;
constexpr short kStarB = kInputB + kInputW + 2;
constexpr short kStarC = kInputC + kInputW + 2;
constexpr short kStarWide = kInputB + kWideW + 2;
constexpr short kFullW = kInputC + kInputW - kLabelA;
constexpr short kEditH = 12;
constexpr short kDropH = 120;

constexpr short Row(int n) {
    return static_cast<short>(8 + 18 * n);
}
constexpr short LabelY(int n) {
    return static_cast<short>(Row(n) + 2);
}

constexpr DWORD kList = CBS_DROPDOWNLIST;

constexpr DLGITEMDEF kAccountOpeningItems[] = {
    // A1: the name; A0: the customer number (the items in the order of the keyboard path).
    LText(IDC_KH_NAME_LABEL, "姓    名:", kLabelA, LabelY(1), kLabelW, 8),
    EditText(IDC_KH_NAME, kInputA, Row(1), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_NAME_SHOWN, "", kInputA, LabelY(1), kInputW, 8, 0, kHidden),
    LText(IDC_KH_STAR_NAME, "*", kStarA, LabelY(1), 6, 8),
    LText(IDC_KH_CUSTOMER_LABEL, "客 户 号:", kLabelA, LabelY(0), kLabelW, 8),
    LText(IDC_KH_CUSTOMER, "", kInputA, LabelY(0), kInputW, 8),
    // A3: the document number; A2: the document type.
    LText(IDC_KH_CERT_LABEL, "身 份 证:", kLabelA, LabelY(3), kLabelW, 8),
    EditText(IDC_KH_CERT_NO, kInputA, Row(3), kInputW, kEditH, ES_AUTOHSCROLL),
    EditText(IDC_KH_CERT_SHOWN, kInputA, Row(3), kInputW, kEditH, ES_AUTOHSCROLL | ES_READONLY,
             kHidden | WS_TABSTOP),
    LText(IDC_KH_STAR_CERT, "*", kStarA, LabelY(3), 6, 8),
    LText(IDC_KH_CERT_TYPE_LABEL, "证件类型:", kLabelA, LabelY(2), kLabelW, 8),
    ComboBox(IDC_KH_CERT_TYPE, kInputA, Row(2), kInputW, kDropH, kList),
    // A4: the company; A5: the shareholder code.
    LText(IDC_KH_COMPANY_LABEL, "基金公司:", kLabelA, LabelY(4), kLabelW, 8),
    ComboBox(IDC_KH_COMPANY, kInputA, Row(4), kInputW, kDropH, kList),
    LText(IDC_KH_HOLDER_LABEL, "股东代码:", kLabelA, LabelY(5), kLabelW, 8),
    ComboBox(IDC_KH_HOLDER, kInputA, Row(5), kInputW, kDropH, kList),
    // A6: the statement mailing; A7: the sex.
    LText(IDC_KH_STATEMENT_LABEL, "账单方式:", kLabelA, LabelY(6), kLabelW, 8),
    ComboBox(IDC_KH_STATEMENT, kInputA, Row(6), kInputW, kDropH, kList),
    LText(IDC_KH_SEX_LABEL, "性    别:", kLabelA, LabelY(7), kLabelW, 8),
    ComboBox(IDC_KH_SEX, kInputA, Row(7), kInputW, kDropH, kList),
    // A8: the open flag; A9: the existing account.
    LText(IDC_KH_OPEN_FLAG_LABEL, "开户标志:", kLabelA, LabelY(8), kLabelW, 8),
    ComboBox(IDC_KH_OPEN_FLAG, kInputA, Row(8), kInputW, kDropH, kList),
    LText(IDC_KH_ACCOUNT_LABEL, "基金账号:", kLabelA, LabelY(9), kLabelW, 8),
    EditText(IDC_KH_ACCOUNT, kInputA, Row(9), kInputW, kEditH, ES_AUTOHSCROLL),
    // B1: the e-mail, a wide row.
    LText(IDC_KH_EMAIL_LABEL, "电子邮箱:", kLabelB, LabelY(1), kLabelW, 8),
    EditText(IDC_KH_EMAIL, kInputB, Row(1), kWideW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_EMAIL_SHOWN, "", kInputB, LabelY(1), kWideW, 8, 0, kHidden),
    LText(IDC_KH_STAR_EMAIL, "*", kStarWide, LabelY(1), 6, 8, 0, kHidden),
    // B2: the address, a wide row.
    LText(IDC_KH_ADDRESS_LABEL, "详细地址:", kLabelB, LabelY(2), kLabelW, 8),
    EditText(IDC_KH_ADDRESS, kInputB, Row(2), kWideW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_ADDRESS_SHOWN, "", kInputB, LabelY(2), kWideW, 8, 0, kHidden),
    // B3: the mobile, C3: the post code.
    LText(IDC_KH_MOBILE_LABEL, "手机号码:", kLabelB, LabelY(3), kLabelW, 8),
    EditText(IDC_KH_MOBILE, kInputB, Row(3), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_MOBILE_SHOWN, "", kInputB, LabelY(3), kInputW, 8, 0, kHidden),
    LText(IDC_KH_POSTCODE_LABEL, "邮政编码:", kLabelC, LabelY(3), kLabelW, 8),
    EditText(IDC_KH_POSTCODE, kInputC, Row(3), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_POSTCODE_SHOWN, "", kInputC, LabelY(3), kInputW, 8, 0, kHidden),
    // B4: the contact telephone, C4: the work telephone.
    LText(IDC_KH_PHONE_LABEL, "联系电话:", kLabelB, LabelY(4), kLabelW, 8),
    EditText(IDC_KH_PHONE, kInputB, Row(4), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_STAR_PHONE, "*", kStarB, LabelY(4), 6, 8, 0, kHidden),
    LText(IDC_KH_WORK_PHONE_LABEL, "单位电话:", kLabelC, LabelY(4), kLabelW, 8),
    EditText(IDC_KH_WORK_PHONE, kInputC, Row(4), kInputW, kEditH, ES_AUTOHSCROLL),
    // B5: the home telephone, C5: the fax.
    LText(IDC_KH_HOME_PHONE_LABEL, "住宅电话:", kLabelB, LabelY(5), kLabelW, 8),
    EditText(IDC_KH_HOME_PHONE, kInputB, Row(5), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_FAX_LABEL, "传    真:", kLabelC, LabelY(5), kLabelW, 8),
    EditText(IDC_KH_FAX, kInputC, Row(5), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_STAR_FAX, "*", kStarC, LabelY(5), 6, 8, 0, kHidden),
    // B6: the occupation, C6: the education.
    LText(IDC_KH_JOB_LABEL, "职    业:", kLabelB, LabelY(6), kLabelW, 8),
    ComboBox(IDC_KH_JOB, kInputB, Row(6), kInputW, kDropH, kList),
    LText(IDC_KH_EDUCATION_LABEL, "教育程度:", kLabelC, LabelY(6), kLabelW, 8),
    ComboBox(IDC_KH_EDUCATION, kInputC, Row(6), kInputW, kDropH, kList),
    LText(IDC_KH_STAR_EDUCATION, "*", kStarC, LabelY(6), 6, 8, 0, kHidden),
    // B7: the income, C7: the account nature.
    LText(IDC_KH_INCOME_LABEL, "年薪收入:", kLabelB, LabelY(7), kLabelW, 8),
    EditText(IDC_KH_INCOME, kInputB, Row(7), kInputW, kEditH, ES_AUTOHSCROLL),
    LText(IDC_KH_STAR_INCOME, "*", kStarB, LabelY(7), 6, 8, 0, kHidden),
    LText(IDC_KH_NATURE_LABEL, "账号性质:", kLabelC, LabelY(7), kLabelW, 8),
    ComboBox(IDC_KH_NATURE, kInputC, Row(7), kInputW, kDropH, kList),
    // B8: the dividend method; C8: the self-input check box and its hint.
    LText(IDC_KH_DIVIDEND_LABEL, "分红方式:", kLabelB, LabelY(8), kLabelW, 8),
    ComboBox(IDC_KH_DIVIDEND, kInputB, Row(8), kInputW, kDropH, kList),
    AutoCheckBox(IDC_KH_SELF_INPUT, "选择自己输入", kLabelC, Row(8), 60, 10, 0, kHidden),
    LText(IDC_KH_HINT, "", kLabelC + 62, LabelY(8), kInputC + kInputW - kLabelC - 62, 8, 0, kHidden),
    // The action button, the tips and the notices.
    PushButton(IDC_KH_OPEN, "开户", kInputB, Row(10), 50, 14),
    DlgControl(IDC_KH_TIPS, RICHEDIT_CLASSA, "", kLabelA, Row(11), kFullW, 48,
               WS_VISIBLE | WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL),
    GroupBox(IDC_KH_NOTICE_GROUP, "", kLabelA, Row(11) + 52, kFullW, 40, 0, kHidden),
    LText(IDC_KH_NOTICE, "", kLabelA + 4, Row(11) + 60, kFullW - 8, 16, 0, kHidden),
    LText(IDC_KH_NOTICE_SECOND, "", kLabelA + 4, Row(11) + 78, kFullW - 8, 10, 0, kHidden),
    LText(IDC_KH_CHECK_NOTE, "", kLabelA, Row(11) + 96, kFullW, 10, 0, kHidden),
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

// The batch opening: two columns of label and input left of the company list, in the order the
// keyboard goes (account type, document type, address, postal code, telephone, mailing, dividend).
constexpr short kPlLabelA = 4;
constexpr short kPlInputA = 46;
constexpr short kPlLabelB = 104;
constexpr short kPlInputB = 146;
constexpr short kPlLabelW = 40;
constexpr short kPlInputW = 56;
constexpr short PlRow(int n) {
    return static_cast<short>(20 + 18 * n);
}
constexpr short PlLabelY(int n) {
    return static_cast<short>(PlRow(n) + 2);
}

constexpr DLGITEMDEF kBatchOpeningItems[] = {
    LText(IDC_PL_CUSTOMER_LABEL, "客 户 号:", kPlLabelA, PlLabelY(0), kPlLabelW, 8),
    LText(IDC_PL_CUSTOMER, "", kPlInputA, PlLabelY(0), kPlInputW, 8),
    LText(IDC_PL_NAME_LABEL, "客户姓名:", kPlLabelB, PlLabelY(0), kPlLabelW, 8),
    LText(IDC_PL_NAME, "", kPlInputB, PlLabelY(0), kPlInputW, 8),
    LText(IDC_PL_TYPE_LABEL, "账户类型:", kPlLabelA, PlLabelY(1), kPlLabelW, 8),
    ComboBox(IDC_PL_TYPE, kPlInputA, PlRow(1), kPlInputW, 80),
    LText(IDC_PL_CERT_LABEL, "证件类型:", kPlLabelB, PlLabelY(1), kPlLabelW, 8),
    ComboBox(IDC_PL_CERT, kPlInputB, PlRow(1), kPlInputW, 120),
    LText(IDC_PL_CERT_NO_LABEL, "证件编号:", kPlLabelA, PlLabelY(2), kPlLabelW, 8),
    LText(IDC_PL_CERT_NO, "", kPlInputA, PlLabelY(2), kPlInputB + kPlInputW - kPlInputA, 8),
    LText(IDC_PL_ADDRESS_LABEL, "详细地址:", kPlLabelA, PlLabelY(3), kPlLabelW, 8),
    EditText(IDC_PL_ADDRESS, kPlInputA, PlRow(3), kPlInputB + kPlInputW - kPlInputA, 12, ES_AUTOHSCROLL),
    LText(IDC_PL_POSTCODE_LABEL, "邮政编码:", kPlLabelA, PlLabelY(4), kPlLabelW, 8),
    EditText(IDC_PL_POSTCODE, kPlInputA, PlRow(4), kPlInputW, 12, ES_AUTOHSCROLL),
    LText(IDC_PL_PHONE_LABEL, "电话号码:", kPlLabelB, PlLabelY(4), kPlLabelW, 8),
    EditText(IDC_PL_PHONE, kPlInputB, PlRow(4), kPlInputW, 12, ES_AUTOHSCROLL),
    LText(IDC_PL_MAILING_LABEL, "邮寄方式:", kPlLabelA, PlLabelY(5), kPlLabelW, 8),
    ComboBox(IDC_PL_MAILING, kPlInputA, PlRow(5), kPlInputW, 100),
    LText(IDC_PL_DIVIDEND_LABEL, "分红方式:", kPlLabelB, PlLabelY(5), kPlLabelW, 8),
    ComboBox(IDC_PL_DIVIDEND, kPlInputB, PlRow(5), kPlInputW, 80),
    LText(IDC_PL_COMPANY_LABEL, "请选择基金公司:", 210, 8, 100, 8),
    PushButton(IDC_PL_CONFIRM, "确认", 210, 146, 50, 14),
    PushButton(IDC_PL_ALL, "全选中", 266, 146, 50, 14),
    PushButton(IDC_PL_NONE, "全不选", 322, 146, 50, 14),
    LText(IDC_PL_NOTE, "请仔细核对证件编号与类型是否相符，再点击确认。如无相应类型请选择“其它”", 4, 168, 380,
          16),
};

// Every template of the subsystem, in ID order; each screen's template adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    &g_AccountOpeningTemplate,
    &g_SimpleOpeningTemplate,
    &g_BatchOpeningTemplate,
};

} // namespace

const DLGTEMPLATEDEF g_AccountOpeningTemplate = {
    IDD_ACCOUNT_OPENING,
    kScreenStyle,
    0,
    0,
    0,
    466,
    330,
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

const DLGTEMPLATEDEF g_BatchOpeningTemplate = {
    IDD_BATCH_OPENING,
    kScreenStyle,
    0,
    0,
    0,
    442,
    210,
    "",
    nullptr,
    9,
    kBatchOpeningItems,
    DlgItemCount(kBatchOpeningItems),
};

BOOL RegisterAccountDialogs(HINSTANCE hModule) {
    return RegisterDialogTemplates(hModule, kTemplates, sizeof(kTemplates) / sizeof(kTemplates[0]));
}
