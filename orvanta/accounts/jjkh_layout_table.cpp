// The account-opening layout by firm variant, as tables of steps.
#include "orvanta/accounts/jjkh_layout_table.h"

#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"

namespace {

// Indexed directly by KhRow, so the entries must stand in the enum's order: KH_ROW_CERT_NO is 3
// and the fourth entry holds the document number's items. A new enum row needs its entry at the
// same position. If one is left out at the end, the array still compiles and the missing entry is
// filled with zeros; one left out in the middle also shifts the rows after it.
constexpr KH_ROW_ITEMS kRows[KH_ROW_COUNT] = {
    {IDC_KH_CUSTOMER_LABEL, IDC_KH_CUSTOMER, 0, 0},
    {IDC_KH_NAME_LABEL, IDC_KH_NAME, IDC_KH_NAME_SHOWN, IDC_KH_STAR_NAME},
    {IDC_KH_CERT_TYPE_LABEL, IDC_KH_CERT_TYPE, 0, 0},
    {IDC_KH_CERT_LABEL, IDC_KH_CERT_NO, IDC_KH_CERT_SHOWN, IDC_KH_STAR_CERT},
    {IDC_KH_COMPANY_LABEL, IDC_KH_COMPANY, 0, 0},
    {IDC_KH_HOLDER_LABEL, IDC_KH_HOLDER, 0, 0},
    {IDC_KH_STATEMENT_LABEL, IDC_KH_STATEMENT, 0, 0},
    {IDC_KH_SEX_LABEL, IDC_KH_SEX, 0, 0},
    {IDC_KH_OPEN_FLAG_LABEL, IDC_KH_OPEN_FLAG, 0, 0},
    {IDC_KH_ACCOUNT_LABEL, IDC_KH_ACCOUNT, 0, 0},
    {IDC_KH_EMAIL_LABEL, IDC_KH_EMAIL, IDC_KH_EMAIL_SHOWN, IDC_KH_STAR_EMAIL},
    {IDC_KH_ADDRESS_LABEL, IDC_KH_ADDRESS, IDC_KH_ADDRESS_SHOWN, 0},
    {IDC_KH_MOBILE_LABEL, IDC_KH_MOBILE, IDC_KH_MOBILE_SHOWN, 0},
    {IDC_KH_POSTCODE_LABEL, IDC_KH_POSTCODE, IDC_KH_POSTCODE_SHOWN, 0},
    {IDC_KH_PHONE_LABEL, IDC_KH_PHONE, 0, IDC_KH_STAR_PHONE},
    {IDC_KH_WORK_PHONE_LABEL, IDC_KH_WORK_PHONE, 0, 0},
    {IDC_KH_HOME_PHONE_LABEL, IDC_KH_HOME_PHONE, 0, 0},
    {IDC_KH_FAX_LABEL, IDC_KH_FAX, 0, IDC_KH_STAR_FAX},
    {IDC_KH_JOB_LABEL, IDC_KH_JOB, 0, 0},
    {IDC_KH_EDUCATION_LABEL, IDC_KH_EDUCATION, 0, IDC_KH_STAR_EDUCATION},
    {IDC_KH_INCOME_LABEL, IDC_KH_INCOME, 0, IDC_KH_STAR_INCOME},
    {IDC_KH_NATURE_LABEL, IDC_KH_NATURE, 0, 0},
    {IDC_KH_DIVIDEND_LABEL, IDC_KH_DIVIDEND, 0, 0},
};

// Holds the 59 nonzero IDs of kRows, followed by five items that belong to no row, from
// IDC_KH_SELF_INPUT to IDC_KH_CHECK_NOTE, 64 in all. Nothing ties the two tables together at
// compile time, so an ID added to kRows must be added here as well, or the snapshot of places will
// not cover it.
constexpr UINT kLayoutItems[] = {
    IDC_KH_CUSTOMER_LABEL,
    IDC_KH_CUSTOMER,
    IDC_KH_NAME_LABEL,
    IDC_KH_NAME,
    IDC_KH_NAME_SHOWN,
    IDC_KH_STAR_NAME,
    IDC_KH_CERT_TYPE_LABEL,
    IDC_KH_CERT_TYPE,
    IDC_KH_CERT_LABEL,
    IDC_KH_CERT_NO,
    IDC_KH_CERT_SHOWN,
    IDC_KH_STAR_CERT,
    IDC_KH_COMPANY_LABEL,
    IDC_KH_COMPANY,
    IDC_KH_HOLDER_LABEL,
    IDC_KH_HOLDER,
    IDC_KH_STATEMENT_LABEL,
    IDC_KH_STATEMENT,
    IDC_KH_SEX_LABEL,
    IDC_KH_SEX,
    IDC_KH_OPEN_FLAG_LABEL,
    IDC_KH_OPEN_FLAG,
    IDC_KH_ACCOUNT_LABEL,
    IDC_KH_ACCOUNT,
    IDC_KH_EMAIL_LABEL,
    IDC_KH_EMAIL,
    IDC_KH_EMAIL_SHOWN,
    IDC_KH_STAR_EMAIL,
    IDC_KH_ADDRESS_LABEL,
    IDC_KH_ADDRESS,
    IDC_KH_ADDRESS_SHOWN,
    IDC_KH_MOBILE_LABEL,
    IDC_KH_MOBILE,
    IDC_KH_MOBILE_SHOWN,
    IDC_KH_POSTCODE_LABEL,
    IDC_KH_POSTCODE,
    IDC_KH_POSTCODE_SHOWN,
    IDC_KH_PHONE_LABEL,
    IDC_KH_PHONE,
    IDC_KH_STAR_PHONE,
    IDC_KH_WORK_PHONE_LABEL,
    IDC_KH_WORK_PHONE,
    IDC_KH_HOME_PHONE_LABEL,
    IDC_KH_HOME_PHONE,
    IDC_KH_FAX_LABEL,
    IDC_KH_FAX,
    IDC_KH_STAR_FAX,
    IDC_KH_JOB_LABEL,
    IDC_KH_JOB,
    IDC_KH_EDUCATION_LABEL,
    IDC_KH_EDUCATION,
    IDC_KH_STAR_EDUCATION,
    IDC_KH_INCOME_LABEL,
    IDC_KH_INCOME,
    IDC_KH_STAR_INCOME,
    IDC_KH_NATURE_LABEL,
    IDC_KH_NATURE,
    IDC_KH_DIVIDEND_LABEL,
    IDC_KH_DIVIDEND,
    IDC_KH_SELF_INPUT,
    IDC_KH_HINT,
    IDC_KH_OPEN,
    IDC_KH_TIPS,
    IDC_KH_CHECK_NOTE,
};

// ---- Step makers ----
constexpr KH_LAYOUT_STEP HideRow(KhRow row) {
    // The row travels as its plain number in nItem, so KH_ROW_SEX becomes 7. Only the step's kind
    // tells whether nItem is a row or a control ID.
    return {KH_STEP_HIDE_ROW, static_cast<UINT>(row), 0, 0};
}
// By KhStepKind this is not the full reverse of HideRow, since it brings back only the label and
// the input. That is enough for the open-flag and account rows of kFormLock40, which have neither
// a read-only text nor an asterisk.
constexpr KH_LAYOUT_STEP ShowRow(KhRow row) {
    return {KH_STEP_SHOW_ROW, static_cast<UINT>(row), 0, 0};
}
// Takes one control out and leaves the rest of its row alone. In k28, for example, only the typed
// document number goes, while its label stays to be given another text.
constexpr KH_LAYOUT_STEP Hide(UINT nID) {
    return {KH_STEP_HIDE, nID, 0, 0};
}
// Read-only here means disabled but shown, so by KhStepKind this step also makes a hidden item
// visible. Its place after a Hide or HideRow of the same item therefore matters.
constexpr KH_LAYOUT_STEP ReadOnly(UINT nID) {
    return {KH_STEP_READ_ONLY, nID, 0, 0};
}
// Shows and enables the item, so use ReadOnly instead for one that must be visible but not
// editable.
constexpr KH_LAYOUT_STEP Show(UINT nID) {
    return {KH_STEP_SHOW, nID, 0, 0};
}
// Changes only the enabled state and does not bring back a hidden item. In k15 the account row is
// never hidden, so this is all its input needs.
constexpr KH_LAYOUT_STEP Enable(UINT nID) {
    return {KH_STEP_ENABLE, nID, 0, 0};
}
// The second argument is a string resource ID, the first a control ID. Both are UINT, so the
// compiler accepts them swapped.
constexpr KH_LAYOUT_STEP Label(UINT nID, UINT nString) {
    return {KH_STEP_LABEL, nID, nString, 0};
}
// The row that moves comes first, the row whose place it takes second: RowInto(KH_ROW_STATEMENT,
// KH_ROW_HOME_PHONE) gives nItem 6 and nArg 16. The row that owned the place is not hidden by this
// step, so a list has to hide or move it separately.
constexpr KH_LAYOUT_STEP RowInto(KhRow row, KhRow place) {
    return {KH_STEP_ROW_INTO, static_cast<UINT>(row), static_cast<UINT>(place), 0};
}
// Moves a single control by ID, where RowInto moves a label and input pair. The form lock uses it
// to put a label and its read-only text into another row's two places while the typed input stays
// hidden.
constexpr KH_LAYOUT_STEP ItemInto(UINT nID, UINT nPlace) {
    return {KH_STEP_ITEM_INTO, nID, nPlace, 0};
}
// Concerns left and right edges only, so it can be paired with a step that sets the height on the
// form. In k28 the name row goes into the customer row's place and then takes the document number
// row's columns.
constexpr KH_LAYOUT_STEP RowColumns(KhRow row, KhRow columns) {
    return {KH_STEP_ROW_COLUMNS, static_cast<UINT>(row), static_cast<UINT>(columns), 0};
}
// The item comes first here and in the makers below, while the CJJKH routines named in KhStepKind
// take the reference first. Both are UINT, so a swapped pair compiles and moves the wrong control.
constexpr KH_LAYOUT_STEP AlignTo(UINT nID, UINT nRef) {
    return {KH_STEP_ALIGN_TO, nID, nRef, 0};
}
constexpr KH_LAYOUT_STEP AlignRight(UINT nID, UINT nRef) {
    return {KH_STEP_ALIGN_RIGHT, nID, nRef, 0};
}
constexpr KH_LAYOUT_STEP AlignLeft(UINT nID, UINT nRef) {
    return {KH_STEP_ALIGN_LEFT, nID, nRef, 0};
}
// Works on one control, so moving a whole row takes two steps, as in k71: label against label,
// then input against input.
constexpr KH_LAYOUT_STEP ShiftToRow(UINT nID, UINT nRef) {
    return {KH_STEP_SHIFT_TO_ROW, nID, nRef, 0};
}
// The distance is the gap between the places of from and to, not a target for the row itself. In
// k16 all seven moved rows pass KH_ROW_CERT_NO and KH_ROW_CERT_TYPE, nArg 3 and nArg2 2, so each
// rises by the same one-row gap and their spacing is kept.
constexpr KH_LAYOUT_STEP RowUp(KhRow row, KhRow from, KhRow to) {
    return {KH_STEP_ROW_UP, static_cast<UINT>(row), static_cast<UINT>(from), static_cast<UINT>(to)};
}
// Keeps the item's left edge, which is why k32 follows it with AlignLeft to bring the tips under
// the occupation label.
constexpr KH_LAYOUT_STEP Below(UINT nID, UINT nRef) {
    return {KH_STEP_BELOW, nID, nRef, 0};
}

// Deduces the step count from the array, so a list can grow without a number to update: k47 gives
// a count of 1. The result holds only a pointer and a count, so the array must outlive it; the
// namespace-scope tables here last as long as the program.
template <size_t N> constexpr KH_LAYOUT Layout(const KH_LAYOUT_STEP (&steps)[N]) {
    return KH_LAYOUT{steps, N};
}
// Stands for no steps, since C++ has no zero-length arrays to pass to Layout. pSteps is null, so a
// reader must go by nCount and not look at the first step.
constexpr KH_LAYOUT kNoSteps = {nullptr, 0};

// Expands to four separate initializers, so k16 has 14 steps, not 11. The last one has no trailing
// comma, so the user adds it. Do not wrap the list in parentheses: the commas would become comma
// operators and only the post code step would remain. The read-only name and document number texts
// are not included; lists that need them hidden say so themselves.
#define KH_HIDE_SHOWN_CONTACTS                                                                               \
    Hide(IDC_KH_EMAIL_SHOWN), Hide(IDC_KH_ADDRESS_SHOWN), Hide(IDC_KH_MOBILE_SHOWN),                         \
        Hide(IDC_KH_POSTCODE_SHOWN)

// ---- The branches ----
// 16: no document type; the rows from the document number down to the existing account close up.
constexpr KH_LAYOUT_STEP k16[] = {
    HideRow(KH_ROW_CERT_TYPE),
    Hide(IDC_KH_TIPS),
    KH_HIDE_SHOWN_CONTACTS,
    RowUp(KH_ROW_CERT_NO, KH_ROW_CERT_NO, KH_ROW_CERT_TYPE),
    RowUp(KH_ROW_COMPANY, KH_ROW_CERT_NO, KH_ROW_CERT_TYPE),
    RowUp(KH_ROW_HOLDER, KH_ROW_CERT_NO, KH_ROW_CERT_TYPE),
    RowUp(KH_ROW_STATEMENT, KH_ROW_CERT_NO, KH_ROW_CERT_TYPE),
    RowUp(KH_ROW_SEX, KH_ROW_CERT_NO, KH_ROW_CERT_TYPE),
    RowUp(KH_ROW_OPEN_FLAG, KH_ROW_CERT_NO, KH_ROW_CERT_TYPE),
    RowUp(KH_ROW_ACCOUNT, KH_ROW_CERT_NO, KH_ROW_CERT_TYPE),
    Label(IDC_KH_CERT_LABEL, IDS_KH_LABEL_CERT_NO),
};

// 32: name and document number typed; the contact data shown read-only; the statement, the button
// and the registration instructions in the space the hidden contact rows leave.
constexpr KH_LAYOUT_STEP k32[] = {
    KH_HIDE_SHOWN_CONTACTS,
    HideRow(KH_ROW_SEX),
    HideRow(KH_ROW_WORK_PHONE),
    HideRow(KH_ROW_HOME_PHONE),
    HideRow(KH_ROW_FAX),
    HideRow(KH_ROW_JOB),
    HideRow(KH_ROW_EDUCATION),
    HideRow(KH_ROW_INCOME),
    Hide(IDC_KH_CERT_SHOWN),
    Hide(IDC_KH_NAME_SHOWN),
    AlignRight(IDC_KH_PHONE, IDC_KH_POSTCODE),
    ReadOnly(IDC_KH_CERT_TYPE),
    ReadOnly(IDC_KH_EMAIL),
    ReadOnly(IDC_KH_ADDRESS),
    ReadOnly(IDC_KH_MOBILE),
    ReadOnly(IDC_KH_POSTCODE),
    ReadOnly(IDC_KH_PHONE),
    Show(IDC_KH_NAME),
    Show(IDC_KH_CERT_NO),
    RowInto(KH_ROW_STATEMENT, KH_ROW_HOME_PHONE),
    ItemInto(IDC_KH_OPEN, IDC_KH_JOB),
    Below(IDC_KH_TIPS, IDC_KH_OPEN),
    AlignLeft(IDC_KH_TIPS, IDC_KH_JOB_LABEL),
};

// 28: few rows: name first, the registered name where the document number stands, the dividend in
// the shareholder row, the telephone in the e-mail row, the post code in the mobile row.
constexpr KH_LAYOUT_STEP k28[] = {
    Hide(IDC_KH_STAR_NAME),
    Hide(IDC_KH_STAR_CERT),
    HideRow(KH_ROW_WORK_PHONE),
    HideRow(KH_ROW_HOME_PHONE),
    HideRow(KH_ROW_FAX),
    HideRow(KH_ROW_JOB),
    HideRow(KH_ROW_EDUCATION),
    HideRow(KH_ROW_INCOME),
    Hide(IDC_KH_CERT_NO),
    HideRow(KH_ROW_SEX),
    HideRow(KH_ROW_HOLDER),
    HideRow(KH_ROW_ACCOUNT),
    HideRow(KH_ROW_EMAIL),
    HideRow(KH_ROW_MOBILE),
    KH_HIDE_SHOWN_CONTACTS,
    HideRow(KH_ROW_CUSTOMER),
    ReadOnly(IDC_KH_CERT_TYPE),
    ReadOnly(IDC_KH_DIVIDEND),
    RowInto(KH_ROW_NAME, KH_ROW_CUSTOMER),
    RowColumns(KH_ROW_NAME, KH_ROW_CERT_NO),
    RowInto(KH_ROW_DIVIDEND, KH_ROW_HOLDER),
    RowInto(KH_ROW_PHONE, KH_ROW_EMAIL),
    RowInto(KH_ROW_POSTCODE, KH_ROW_MOBILE),
    Label(IDC_KH_OPEN_FLAG_LABEL, IDS_KH_LABEL_ACCOUNT_KIND),
    Label(IDC_KH_NAME_LABEL, IDS_KH_LABEL_NAME_28),
    Label(IDC_KH_CERT_LABEL, IDS_KH_LABEL_CERT_NO),
    Label(IDC_KH_CERT_TYPE_LABEL, IDS_KH_LABEL_CERT_KIND),
    Label(IDC_KH_PHONE_LABEL, IDS_KH_LABEL_TELEPHONE),
    Label(IDC_KH_ADDRESS_LABEL, IDS_KH_LABEL_MAIL_ADDRESS),
};

// The rows every one-row branch hides: all but the company and the existing account.
#define KH_HIDE_ALL_BUT_COMPANY_AND_ACCOUNT                                                                  \
    HideRow(KH_ROW_CUSTOMER), HideRow(KH_ROW_NAME), HideRow(KH_ROW_CERT_TYPE), HideRow(KH_ROW_CERT_NO),      \
        HideRow(KH_ROW_HOLDER), HideRow(KH_ROW_STATEMENT), HideRow(KH_ROW_SEX), HideRow(KH_ROW_OPEN_FLAG),   \
        HideRow(KH_ROW_EMAIL), HideRow(KH_ROW_ADDRESS), HideRow(KH_ROW_MOBILE), HideRow(KH_ROW_POSTCODE),    \
        HideRow(KH_ROW_PHONE), HideRow(KH_ROW_WORK_PHONE), HideRow(KH_ROW_HOME_PHONE), HideRow(KH_ROW_FAX),  \
        HideRow(KH_ROW_JOB), HideRow(KH_ROW_EDUCATION), HideRow(KH_ROW_INCOME), HideRow(KH_ROW_NATURE),      \
        HideRow(KH_ROW_DIVIDEND)

// 15: the company and the existing account only, in the first two rows.
constexpr KH_LAYOUT_STEP k15[] = {
    KH_HIDE_ALL_BUT_COMPANY_AND_ACCOUNT,      Enable(IDC_KH_ACCOUNT),
    RowInto(KH_ROW_COMPANY, KH_ROW_CUSTOMER), RowInto(KH_ROW_ACCOUNT, KH_ROW_NAME),
    Below(IDC_KH_OPEN, IDC_KH_ACCOUNT),       Below(IDC_KH_TIPS, IDC_KH_OPEN),
};

// 36: the registered identity, the company, the statement, the open flag and the contact rows.
constexpr KH_LAYOUT_STEP k36[] = {
    HideRow(KH_ROW_INCOME),
    HideRow(KH_ROW_EDUCATION),
    HideRow(KH_ROW_JOB),
    HideRow(KH_ROW_FAX),
    HideRow(KH_ROW_HOME_PHONE),
    HideRow(KH_ROW_WORK_PHONE),
    KH_HIDE_SHOWN_CONTACTS,
    Hide(IDC_KH_NAME),
    Hide(IDC_KH_CERT_NO),
    Hide(IDC_KH_TIPS),
    HideRow(KH_ROW_SEX),
    ReadOnly(IDC_KH_CERT_TYPE),
    RowInto(KH_ROW_STATEMENT, KH_ROW_WORK_PHONE),
    Below(IDC_KH_OPEN, IDC_KH_ACCOUNT),
};

// 14: the company alone, in the first row, the button below it.
constexpr KH_LAYOUT_STEP k14[] = {
    KH_HIDE_ALL_BUT_COMPANY_AND_ACCOUNT,
    HideRow(KH_ROW_ACCOUNT),
    RowInto(KH_ROW_COMPANY, KH_ROW_CUSTOMER),
    Below(IDC_KH_OPEN, IDC_KH_COMPANY),
};

// Values are positional, in the field order of KH_BRANCH: variant, steps, sex list flag, button
// text, tips text, tips height. In the entry for 15 the tips have their own text and a height of
// 120 pixels; 28 also has a text, but its 0 leaves the height as it is. Each variant may appear
// once, because the search stops at the first match.
constexpr KH_BRANCH kBranches[] = {
    {16, Layout(k16), FALSE, 0, 0, 0},
    {32, Layout(k32), FALSE, IDS_KH_BUTTON_APPLY, IDS_KH_TIPS_32, 0},
    {28, Layout(k28), FALSE, 0, IDS_KH_TIPS_28, 0},
    {15, Layout(k15), FALSE, 0, IDS_KH_TIPS_15, 120},
    {36, Layout(k36), TRUE, 0, 0, 0},
    {14, Layout(k14), FALSE, 0, 0, 0},
};

// ---- The default rules ----
// The form lock: the registered contact data as read-only texts in the places of the company,
// shareholder-code, statement and open-flag rows; the company in the existing account's row.
constexpr KH_LAYOUT_STEP kFormLock[] = {
    Hide(IDC_KH_STAR_NAME),
    Hide(IDC_KH_STAR_CERT),
    HideRow(KH_ROW_PHONE),
    HideRow(KH_ROW_WORK_PHONE),
    HideRow(KH_ROW_HOME_PHONE),
    HideRow(KH_ROW_FAX),
    HideRow(KH_ROW_JOB),
    HideRow(KH_ROW_EDUCATION),
    HideRow(KH_ROW_INCOME),
    Hide(IDC_KH_CERT_NO),
    HideRow(KH_ROW_STATEMENT),
    HideRow(KH_ROW_SEX),
    HideRow(KH_ROW_HOLDER),
    HideRow(KH_ROW_OPEN_FLAG),
    HideRow(KH_ROW_ACCOUNT),
    Hide(IDC_KH_EMAIL),
    Hide(IDC_KH_ADDRESS),
    Hide(IDC_KH_MOBILE),
    Hide(IDC_KH_POSTCODE),
    ReadOnly(IDC_KH_CERT_TYPE),
    ItemInto(IDC_KH_EMAIL_LABEL, IDC_KH_COMPANY_LABEL),
    ItemInto(IDC_KH_EMAIL_SHOWN, IDC_KH_COMPANY),
    ItemInto(IDC_KH_ADDRESS_LABEL, IDC_KH_HOLDER_LABEL),
    ItemInto(IDC_KH_ADDRESS_SHOWN, IDC_KH_HOLDER),
    ItemInto(IDC_KH_MOBILE_LABEL, IDC_KH_STATEMENT_LABEL),
    ItemInto(IDC_KH_MOBILE_SHOWN, IDC_KH_STATEMENT),
    ItemInto(IDC_KH_POSTCODE_LABEL, IDC_KH_OPEN_FLAG_LABEL),
    ItemInto(IDC_KH_POSTCODE_SHOWN, IDC_KH_OPEN_FLAG),
    Show(IDC_KH_EMAIL_SHOWN),
    Show(IDC_KH_ADDRESS_SHOWN),
    Show(IDC_KH_MOBILE_SHOWN),
    Show(IDC_KH_POSTCODE_SHOWN),
    RowInto(KH_ROW_COMPANY, KH_ROW_ACCOUNT),
};

// Firm variant 40 under the lock: the open flag and the existing account again, in the e-mail and
// address rows.
constexpr KH_LAYOUT_STEP kFormLock40[] = {
    ShowRow(KH_ROW_OPEN_FLAG),
    ShowRow(KH_ROW_ACCOUNT),
    RowInto(KH_ROW_OPEN_FLAG, KH_ROW_EMAIL),
    RowInto(KH_ROW_ACCOUNT, KH_ROW_ADDRESS),
};

// The fallback of UnlockedLayout, for a variant with no entry in kUnlockedByVariant. It has four
// steps, which hide the read-only contact texts that share places with the typed inputs.
constexpr KH_LAYOUT_STEP kUnlocked[] = {KH_HIDE_SHOWN_CONTACTS};
// Hides the typed name and document number but not the read-only texts in the same places. The
// contact rows go the other way: their texts are hidden and their inputs stay.
constexpr KH_LAYOUT_STEP kUnlocked33[] = {
    KH_HIDE_SHOWN_CONTACTS,
    Hide(IDC_KH_NAME),
    Hide(IDC_KH_CERT_NO),
    ReadOnly(IDC_KH_CERT_TYPE),
};
// Starts with the shared macro because a variant's own list replaces kUnlocked and is not added to
// it. Thirteen inputs become read-only; the name, the document number, the company, the statement
// and the open flag are not touched here.
constexpr KH_LAYOUT_STEP kUnlocked24[] = {
    KH_HIDE_SHOWN_CONTACTS,      ReadOnly(IDC_KH_CERT_TYPE), ReadOnly(IDC_KH_SEX),
    ReadOnly(IDC_KH_EMAIL),      ReadOnly(IDC_KH_ADDRESS),   ReadOnly(IDC_KH_MOBILE),
    ReadOnly(IDC_KH_POSTCODE),   ReadOnly(IDC_KH_PHONE),     ReadOnly(IDC_KH_WORK_PHONE),
    ReadOnly(IDC_KH_HOME_PHONE), ReadOnly(IDC_KH_FAX),       ReadOnly(IDC_KH_JOB),
    ReadOnly(IDC_KH_EDUCATION),  ReadOnly(IDC_KH_INCOME),
};
// 45: the income and the account nature change columns with education and occupation.
constexpr KH_LAYOUT_STEP kUnlocked45[] = {
    KH_HIDE_SHOWN_CONTACTS,
    ReadOnly(IDC_KH_CERT_TYPE),
    Label(IDC_KH_NATURE_LABEL, IDS_KH_LABEL_ACCOUNT_KIND),
    RowColumns(KH_ROW_INCOME, KH_ROW_EDUCATION),
    RowColumns(KH_ROW_NATURE, KH_ROW_JOB),
    ReadOnly(IDC_KH_NATURE),
    ReadOnly(IDC_KH_CERT_NO),
    ReadOnly(IDC_KH_SEX),
};
// Locks five inputs only. The e-mail and the post code are not among them, unlike in kUnlocked24.
constexpr KH_LAYOUT_STEP kUnlocked46[] = {
    KH_HIDE_SHOWN_CONTACTS,     ReadOnly(IDC_KH_ADDRESS), ReadOnly(IDC_KH_PHONE),
    ReadOnly(IDC_KH_CERT_TYPE), ReadOnly(IDC_KH_MOBILE),  ReadOnly(IDC_KH_HOME_PHONE),
};

// Holds only what 26 adds. The variant has no entry in kUnlockedByVariant, so UnlockedLayout gives
// it the general kUnlocked list and this step is kept apart from it.
constexpr KH_LAYOUT_STEP k26[] = {ReadOnly(IDC_KH_STATEMENT)};
// 61 before its open-flag row is placed (CJJKH::ArrangeOpenFlagRow).
constexpr KH_LAYOUT_STEP k61[] = {
    HideRow(KH_ROW_SEX),       HideRow(KH_ROW_WORK_PHONE), HideRow(KH_ROW_HOME_PHONE), HideRow(KH_ROW_JOB),
    HideRow(KH_ROW_EDUCATION), HideRow(KH_ROW_INCOME),     ReadOnly(IDC_KH_CERT_TYPE), ReadOnly(IDC_KH_EMAIL),
    ReadOnly(IDC_KH_MOBILE),   ReadOnly(IDC_KH_FAX),
};

// ---- The rules after the branch ----
constexpr KH_LAYOUT_STEP k51[] = {ReadOnly(IDC_KH_SEX), ReadOnly(IDC_KH_CERT_TYPE)};
// 71: the account nature in the existing account's row, in the income row's columns.
constexpr KH_LAYOUT_STEP k71[] = {
    ShiftToRow(IDC_KH_NATURE_LABEL, IDC_KH_ACCOUNT_LABEL),
    ShiftToRow(IDC_KH_NATURE, IDC_KH_ACCOUNT),
    AlignTo(IDC_KH_NATURE_LABEL, IDC_KH_INCOME_LABEL),
    AlignTo(IDC_KH_NATURE, IDC_KH_INCOME),
    ReadOnly(IDC_KH_NATURE),
    Below(IDC_KH_OPEN, IDC_KH_NATURE),
    ReadOnly(IDC_KH_CERT_TYPE),
    ReadOnly(IDC_KH_SEX),
    Label(IDC_KH_CERT_LABEL, IDS_KH_LABEL_CERT_NO),
};
// Needs no contact steps of its own, because the lists of this stage are applied on top of the
// earlier ones.
constexpr KH_LAYOUT_STEP k70[] = {ReadOnly(IDC_KH_CERT_TYPE), ReadOnly(IDC_KH_OPEN_FLAG)};
// The same thirteen inputs as kUnlocked24 plus the statement. It does not repeat the hiding of the
// contact texts, which UnlockedLayout already returns for 35 through its fallback.
constexpr KH_LAYOUT_STEP k35[] = {
    ReadOnly(IDC_KH_CERT_TYPE), ReadOnly(IDC_KH_STATEMENT),  ReadOnly(IDC_KH_SEX),
    ReadOnly(IDC_KH_EMAIL),     ReadOnly(IDC_KH_ADDRESS),    ReadOnly(IDC_KH_MOBILE),
    ReadOnly(IDC_KH_PHONE),     ReadOnly(IDC_KH_HOME_PHONE), ReadOnly(IDC_KH_JOB),
    ReadOnly(IDC_KH_POSTCODE),  ReadOnly(IDC_KH_WORK_PHONE), ReadOnly(IDC_KH_FAX),
    ReadOnly(IDC_KH_EDUCATION), ReadOnly(IDC_KH_INCOME),
};
constexpr KH_LAYOUT_STEP k47[] = {ReadOnly(IDC_KH_OPEN_FLAG)};
constexpr KH_LAYOUT_STEP k20[] = {ReadOnly(IDC_KH_CERT_TYPE)};

// Shares no item with kReadOnly67, and should stay so: an item in both would end up in whichever
// state was applied last. IDC_KH_OPEN is listed too, so the action button changes state together
// with the five inputs.
constexpr UINT kCustomerType67[] = {IDC_KH_OPEN_FLAG, IDC_KH_COMPANY, IDC_KH_EMAIL,
                                    IDC_KH_MOBILE,    IDC_KH_PHONE,   IDC_KH_OPEN};
// Plain control IDs rather than steps, so this list cannot be passed where a KH_LAYOUT is
// expected. The other items of 67 that depend on KHTYPE are in kCustomerType67.
constexpr UINT kReadOnly67[] = {IDC_KH_CERT_TYPE,  IDC_KH_STATEMENT, IDC_KH_SEX,      IDC_KH_ADDRESS,
                                IDC_KH_HOME_PHONE, IDC_KH_JOB,       IDC_KH_POSTCODE, IDC_KH_WORK_PHONE,
                                IDC_KH_FAX,        IDC_KH_EDUCATION, IDC_KH_INCOME};

// The rules by firm variant, stage by stage.
struct KH_VARIANT_LAYOUT {
    // The search key. It must be unique within one table, since a second entry with the same
    // number would never be reached.
    int nVariant;
    // A pointer and a count into one of the step arrays above, so copying an entry does not copy
    // its steps.
    KH_LAYOUT layout;
};
// None of these variants is in kBranches. A variant with a branch is laid out by that alone, so an
// entry for it here would contradict the split that FindLayoutBranch makes.
constexpr KH_VARIANT_LAYOUT kUnlockedByVariant[] = {
    {33, Layout(kUnlocked33)},
    {24, Layout(kUnlocked24)},
    {45, Layout(kUnlocked45)},
    {46, Layout(kUnlocked46)},
};
// Kept apart from kUnlockedByVariant so that these variants still receive the general kUnlocked
// list from that stage.
constexpr KH_VARIANT_LAYOUT kLateByVariant[] = {{26, Layout(k26)}, {61, Layout(k61)}};
// Looked up separately from the earlier stages, so a variant listed here still gets its branch or
// default steps. For 47 outside the lock that means four steps from kUnlocked, none from the late
// stage and one from k47.
constexpr KH_VARIANT_LAYOUT kFinalByVariant[] = {
    {51, Layout(k51)}, {71, Layout(k71)}, {70, Layout(k70)},
    {35, Layout(k35)}, {47, Layout(k47)}, {20, Layout(k20)},
};

// Returns exactly one list, the variant's own or the fallback, and never joins the two. An entry
// that needs the fallback's steps must repeat them.
template <size_t N>
KH_LAYOUT LayoutOf(const KH_VARIANT_LAYOUT (&table)[N], int nVariant, const KH_LAYOUT& fallback) {
    for (const KH_VARIANT_LAYOUT& entry : table) {
        if (entry.nVariant == nVariant) {
            return entry.layout;
        }
    }
    return fallback;
}

} // namespace

// Takes any number without reading past the table: 22 gives the dividend row, while 23 and above
// give the customer row. The parameter is unsigned, so a negative value converted to it is also
// past the end. The cast keeps both arms of the conditional unsigned.
const KH_ROW_ITEMS& RowItems(UINT nRow) {
    return kRows[nRow < KH_ROW_COUNT ? nRow : static_cast<UINT>(KH_ROW_CUSTOMER)];
}

// Writes the number of elements, not bytes, through pCount without a check, so pCount must not be
// null. The returned array is static and must not be freed.
const UINT* LayoutItemIds(size_t* pCount) {
    *pCount = sizeof(kLayoutItems) / sizeof(kLayoutItems[0]);
    return kLayoutItems;
}

// Null is an ordinary answer here and the caller must test for it: 36 finds its branch, while 33
// gets null and goes on to the default rules.
const KH_BRANCH* FindLayoutBranch(int nVariant) {
    for (const KH_BRANCH& branch : kBranches) {
        if (branch.nVariant == nVariant) {
            // The loop variable is a reference, so this is the address of the table's own entry
            // and stays valid. Looping by value would return a pointer to a dead local.
            return &branch;
        }
    }
    return nullptr;
}

// The same 33 steps for every variant, so the lookup by number plays no part under the lock.
KH_LAYOUT FormLockLayout() {
    return Layout(kFormLock);
}

// Only an addition to FormLockLayout, to be applied after it: the lock hides the open-flag and
// account rows that these four steps show again. The e-mail and address places they take are free
// by then, as the lock has moved those labels and texts to the company and shareholder rows.
KH_LAYOUT FormLockLayout40() {
    return Layout(kFormLock40);
}

// Never empty: 45 gets its own list, and an unknown number gets the four steps of kUnlocked.
KH_LAYOUT UnlockedLayout(int nVariant) {
    return LayoutOf(kUnlockedByVariant, nVariant, Layout(kUnlocked));
}

// Empty for every variant but 26 and 61. The result then has a null pSteps and a count of 0, which
// a loop over the count handles without a special case.
KH_LAYOUT LateDefaultLayout(int nVariant) {
    return LayoutOf(kLateByVariant, nVariant, kNoSteps);
}

// Empty for a variant not in kFinalByVariant, 67 included, whose items come from the two ID lists
// below.
KH_LAYOUT FinalLayout(int nVariant) {
    return LayoutOf(kFinalByVariant, nVariant, kNoSteps);
}

// Gives six IDs and leaves it to the caller to read KHTYPE and choose the state. pCount must not
// be null.
const UINT* CustomerTypeItems67(size_t* pCount) {
    *pCount = sizeof(kCustomerType67) / sizeof(kCustomerType67[0]);
    return kCustomerType67;
}

// Gives eleven IDs whose state does not depend on KHTYPE. As above, the count is written unchecked
// and the array is static.
const UINT* ReadOnlyItems67(size_t* pCount) {
    *pCount = sizeof(kReadOnly67) / sizeof(kReadOnly67[0]);
    return kReadOnly67;
}
