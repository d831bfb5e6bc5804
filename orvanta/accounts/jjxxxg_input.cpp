// The customer-data change screen's typed input: the postal code takes digits only, every other
// edit puts its previous text back when the new one holds one of the guarded words.
#include "orvanta/accounts/jjxxxg.h"

#include "orvanta/accounts/sql_keyword_guard.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/resources/dialogs_customer_data.h"

CString* CJJXXXG::KeptTextOf(UINT nID) {
    switch (nID) {
    case IDC_ZL_ADDRESS:
        return &m_strAddress;
    case IDC_ZL_NAME:
        return &m_strName;
    case IDC_ZL_ID:
        return &m_strIdNumber;
    case IDC_ZL_EMAIL:
        return &m_strEmail;
    case IDC_ZL_FAX:
        return &m_strFax;
    case IDC_ZL_HOME_PHONE:
        return &m_strHomePhone;
    case IDC_ZL_MOBILE:
        return &m_strMobile;
    case IDC_ZL_PHONE:
        return &m_strPhone;
    case IDC_ZL_WORK_PHONE:
        return &m_strWorkPhone;
    case IDC_ZL_ACCOUNT:
        return &m_strFundAccount;
    default:
        return nullptr;
    }
}

void CJJXXXG::OnGuardedEditChange(UINT nID) {
    if (m_bShowing) {
        return;
    }
    if (CString* pKept = KeptTextOf(nID)) {
        RevertSqlKeywordEdit(this, *pKept, nID);
    }
}

void CJJXXXG::OnPostcodeChange() {
    if (m_bShowing) {
        return;
    }
    CheckEditInput(this, GetDlgItem(IDC_ZL_POSTCODE), INPUT_DIGITS, -1);
}
