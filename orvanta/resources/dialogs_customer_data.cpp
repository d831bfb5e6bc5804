// The dialog template of the customer-data change screen: two columns of labelled rows (the
// company and the registered identity on the left, the telephones and e-mail on the right), the
// two buttons below them and, under those, the statement mailing that one firm shows in the
// right column's fourth row. The tab order runs down the left column, then down the right one.
#include "orvanta/resources/dialogs_customer_data.h"

namespace {

constexpr DWORD kScreenStyle = WS_CHILD | WS_CLIPCHILDREN | DS_CONTROL | DS_3DLOOK | DS_SETFONT;
constexpr DWORD kHidden = WS_VISIBLE;
constexpr DWORD kEdit = ES_AUTOHSCROLL;

constexpr short kLabelL = 10;
constexpr short kInputL = 54;
constexpr short kLabelR = 262;
constexpr short kInputR = 306;
constexpr short kLabelW = 40;
constexpr short kInputW = 170;
constexpr short kEditH = 12;
constexpr short kDropH = 120;
// The postal code's own width; the screen widens it to the address's when it opens.
constexpr short kPostcodeW = 60;
constexpr short kSexLabelL = kInputL + kPostcodeW + 6;
constexpr short kSexL = kSexLabelL + 26;

constexpr short Row(int n) {
    return static_cast<short>(8 + 18 * n);
}
constexpr short LabelY(int n) {
    return static_cast<short>(Row(n) + 2);
}

constexpr DLGITEMDEF kCustomerDataItems[] = {
    // Left column.
    LText(IDC_ZL_COMPANY_LABEL, "基金公司:", kLabelL, LabelY(0), kLabelW, 8),
    ComboBox(IDC_ZL_COMPANY, kInputL, Row(0), kInputW, kDropH),
    LText(IDC_ZL_NAME_LABEL, "姓    名:", kLabelL, LabelY(1), kLabelW, 8),
    EditText(IDC_ZL_NAME, kInputL, Row(1), kInputW, kEditH, kEdit),
    LText(IDC_ZL_ID_LABEL, "证件号码:", kLabelL, LabelY(2), kLabelW, 8),
    EditText(IDC_ZL_ID, kInputL, Row(2), kInputW, kEditH, kEdit),
    LText(IDC_ZL_ACCOUNT_LABEL, "基金帐号:", kLabelL, LabelY(3), kLabelW, 8),
    EditText(IDC_ZL_ACCOUNT, kInputL, Row(3), kInputW, kEditH, kEdit),
    LText(IDC_ZL_ADDRESS_LABEL, "详细地址:", kLabelL, LabelY(4), kLabelW, 8),
    EditText(IDC_ZL_ADDRESS, kInputL, Row(4), kInputW, kEditH, kEdit),
    LText(IDC_ZL_POSTCODE_LABEL, "邮政编码:", kLabelL, LabelY(5), kLabelW, 8),
    EditText(IDC_ZL_POSTCODE, kInputL, Row(5), kPostcodeW, kEditH, kEdit),
    LText(IDC_ZL_SEX_LABEL, "性别:", kSexLabelL, LabelY(5), 24, 8),
    ComboBox(IDC_ZL_SEX, kSexL, Row(5), kInputL + kInputW - kSexL, kDropH),
    // Right column.
    LText(IDC_ZL_EMAIL_LABEL, "电子邮箱:", kLabelR, LabelY(0), kLabelW, 8),
    EditText(IDC_ZL_EMAIL, kInputR, Row(0), kInputW, kEditH, kEdit),
    LText(IDC_ZL_MOBILE_LABEL, "手机号码:", kLabelR, LabelY(1), kLabelW, 8),
    EditText(IDC_ZL_MOBILE, kInputR, Row(1), kInputW, kEditH, kEdit),
    LText(IDC_ZL_PHONE_LABEL, "联系电话:", kLabelR, LabelY(2), kLabelW, 8),
    EditText(IDC_ZL_PHONE, kInputR, Row(2), kInputW, kEditH, kEdit),
    LText(IDC_ZL_WORK_PHONE_LABEL, "单位电话:", kLabelR, LabelY(3), kLabelW, 8),
    EditText(IDC_ZL_WORK_PHONE, kInputR, Row(3), kInputW, kEditH, kEdit),
    LText(IDC_ZL_HOME_PHONE_LABEL, "住宅电话:", kLabelR, LabelY(4), kLabelW, 8),
    EditText(IDC_ZL_HOME_PHONE, kInputR, Row(4), kInputW, kEditH, kEdit),
    LText(IDC_ZL_FAX_LABEL, "传    真:", kLabelR, LabelY(5), kLabelW, 8),
    EditText(IDC_ZL_FAX, kInputR, Row(5), kInputW, kEditH, kEdit),
    // The buttons, one under each column.
    PushButton(IDC_ZL_QUERY, "查 询", kInputL + 60, Row(6), 50, 14),
    PushButton(IDC_ZL_MODIFY, "修 改", kInputR + 60, Row(6), 50, 14),
    // The statement mailing, shown by one firm only.
    LText(IDC_ZL_STATEMENT_LABEL, "邮寄账单:", kLabelR, LabelY(7), kLabelW, 8, 0, kHidden),
    ComboBox(IDC_ZL_STATEMENT, kInputR, Row(7), kInputW, kDropH, CBS_DROPDOWNLIST, kHidden),
};

const DLGTEMPLATEDEF* const kTemplates[] = {
    &g_CustomerDataTemplate,
};

} // namespace

const DLGTEMPLATEDEF g_CustomerDataTemplate = {
    IDD_CUSTOMER_DATA,
    kScreenStyle,
    0,
    0,
    0,
    503,
    169,
    "",
    nullptr,
    9,
    kCustomerDataItems,
    DlgItemCount(kCustomerDataItems),
};

BOOL RegisterCustomerDataDialogs(HINSTANCE hModule) {
    return RegisterDialogTemplates(hModule, kTemplates, sizeof(kTemplates) / sizeof(kTemplates[0]));
}
