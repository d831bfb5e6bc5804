// The account-opening form's keyboard table.
#include "orvanta/accounts/jjkh_keyboard.h"

#include "orvanta/resources/dialogs_accounts.h"

#include "win/messages.h"

namespace {

// Which keys a row answers.
enum KeySet { kForward, kEnterOnly, kDownOnly, kBack };
// What else a row asks for.
enum Condition { kAlways, kAccountEnabled, kButtonEnabled };

// One rule of the keyboard table: the first four members are tested together against the focused
// item, the key and the form's state, and the last two are the answer handed back when all of them
// hold.
struct KeyRow {
    UINT nFrom;
    // Down and Enter can be told apart here, so one item may answer them with two different rows.
    KeySet keys;
    int nVariant; // 0: any firm variant
    // Tested last; a row whose condition fails is passed over and the search goes on to the item's
    // later rows.
    Condition condition;
    KH_KEY_ACTION action;
    // Read only for KH_KEY_FOCUS; the submit and stay rows carry 0.
    UINT nTarget;
};

// Under this variant the statement leads straight to the open flag, passing over the sex list.
constexpr int kVariantNoSex = 16;
// Here the existing account ends the path: Enter submits, Down is consumed without moving, and Up
// goes to the company.
constexpr int kVariantAccountOnly = 15;

// The first row that matches wins: a firm variant's or a condition's row comes before the
// row that serves all others.
constexpr KeyRow kRows[] = {
    // Down and Enter move forward.
    {IDC_KH_NAME, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_CERT_NO},
    {IDC_KH_CERT_NO, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_COMPANY},
    {IDC_KH_CERT_SHOWN, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_COMPANY},
    {IDC_KH_COMPANY, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_STATEMENT},
    {IDC_KH_STATEMENT, kForward, kVariantNoSex, kAlways, KH_KEY_FOCUS, IDC_KH_OPEN_FLAG},
    {IDC_KH_STATEMENT, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_SEX},
    {IDC_KH_SEX, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_OPEN_FLAG},
    {IDC_KH_OPEN_FLAG, kForward, 0, kAccountEnabled, KH_KEY_FOCUS, IDC_KH_ACCOUNT},
    {IDC_KH_OPEN_FLAG, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_EMAIL},
    {IDC_KH_ACCOUNT, kEnterOnly, kVariantAccountOnly, kAlways, KH_KEY_SUBMIT, 0},
    {IDC_KH_ACCOUNT, kDownOnly, kVariantAccountOnly, kAlways, KH_KEY_STAY, 0},
    {IDC_KH_ACCOUNT, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_EMAIL},
    {IDC_KH_EMAIL, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_ADDRESS},
    {IDC_KH_ADDRESS, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_MOBILE},
    {IDC_KH_MOBILE, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_POSTCODE},
    {IDC_KH_POSTCODE, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_PHONE},
    {IDC_KH_PHONE, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_WORK_PHONE},
    {IDC_KH_WORK_PHONE, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_HOME_PHONE},
    {IDC_KH_HOME_PHONE, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_FAX},
    {IDC_KH_FAX, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_JOB},
    {IDC_KH_JOB, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_EDUCATION},
    {IDC_KH_EDUCATION, kForward, 0, kAlways, KH_KEY_FOCUS, IDC_KH_INCOME},
    {IDC_KH_INCOME, kForward, 0, kButtonEnabled, KH_KEY_FOCUS, IDC_KH_OPEN},
    {IDC_KH_INCOME, kForward, 0, kAlways, KH_KEY_STAY, 0},
    {IDC_KH_OPEN, kForward, 0, kAlways, KH_KEY_SUBMIT, 0},
    // Up moves back.
    {IDC_KH_ACCOUNT, kBack, kVariantAccountOnly, kAlways, KH_KEY_FOCUS, IDC_KH_COMPANY},
    {IDC_KH_ACCOUNT, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_OPEN_FLAG},
    {IDC_KH_COMPANY, kBack, 0, kAlways, KH_KEY_STAY, 0},
    {IDC_KH_STATEMENT, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_COMPANY},
    {IDC_KH_NAME_SHOWN, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_CERT_SHOWN},
    {IDC_KH_SEX, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_NAME_SHOWN},
    {IDC_KH_POSTCODE, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_SEX},
    {IDC_KH_ADDRESS, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_POSTCODE},
    {IDC_KH_EMAIL, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_ADDRESS},
    {IDC_KH_PHONE, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_EMAIL},
    {IDC_KH_MOBILE, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_PHONE},
    {IDC_KH_HOME_PHONE, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_MOBILE},
    {IDC_KH_FAX, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_HOME_PHONE},
    {IDC_KH_JOB, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_FAX},
    {IDC_KH_EDUCATION, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_JOB},
    {IDC_KH_INCOME, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_EDUCATION},
    {IDC_KH_OPEN, kBack, 0, kAlways, KH_KEY_FOCUS, IDC_KH_INCOME},
};

// Maps a row's key set to virtual keys. The sets cover the same three keys as IsFormKey, which
// PreTranslateMessage asks first, so a key added here alone would never reach the table.
BOOL KeyMatches(KeySet keys, UINT vk) {
    switch (keys) {
    case kForward:
        return vk == VK_DOWN || vk == VK_RETURN;
    case kEnterOnly:
        return vk == VK_RETURN;
    case kDownOnly:
        return vk == VK_DOWN;
    case kBack:
        return vk == VK_UP;
    }
    return FALSE;
}

// The state is sampled by HandleFormKey at each key press, so an input enabled or disabled
// meanwhile changes the path at once.
BOOL ConditionHolds(Condition condition, const KH_KEY_STATE& state) {
    switch (condition) {
    case kAccountEnabled:
        return state.bAccountEnabled;
    case kButtonEnabled:
        return state.bButtonEnabled;
    // kAlways ends here, and so would a new condition without a case of its own: its row would
    // match unconditionally.
    default:
        return TRUE;
    }
}

} // namespace

BOOL IsFormKey(UINT vk) {
    return vk == VK_DOWN || vk == VK_RETURN || vk == VK_UP ? TRUE : FALSE;
}

// Scans the table from the top. With the open flag focused and Down pressed, an enabled account
// input gives IDC_KH_ACCOUNT; a disabled one fails that row's condition, and the next row gives
// IDC_KH_EMAIL.
KH_KEY_RESULT ResolveFormKey(UINT nFrom, UINT vk, const KH_KEY_STATE& state) {
    for (const KeyRow& row : kRows) {
        if (row.nFrom == nFrom && KeyMatches(row.keys, vk) &&
            (row.nVariant == 0 || row.nVariant == state.nVariant) && ConditionHolds(row.condition, state)) {
            return KH_KEY_RESULT{row.action, row.nTarget};
        }
    }
    // Items without a row for the key fall back to the tab order: Up on IDC_KH_CERT_NO, which has
    // only a forward row, asks for the previous item.
    if (vk == VK_UP) {
        return KH_KEY_RESULT{KH_KEY_PREVIOUS_ITEM, 0};
    }
    // KH_KEY_STAY is for keys outside the form's three, which PreTranslateMessage already filters
    // out.
    return IsFormKey(vk) ? KH_KEY_RESULT{KH_KEY_NEXT_EDIT, 0} : KH_KEY_RESULT{KH_KEY_STAY, 0};
}
