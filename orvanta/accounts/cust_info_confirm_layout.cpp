// The two layouts of the customer-information confirmation. The template is laid out for a
// person with the institution's items hidden: an institution shows them and moves the legal
// representative's and the agent's rows into the columns of row 1; a person closes the gap of the
// hidden row 3 and moves the tip and the buttons under the address.
#include "orvanta/accounts/cust_info_confirm_dlg.h"

#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/string_table.h"

namespace {

const UINT kInstitutionItems[] = {
    IDC_CIC_ORG_NO_LABEL,      IDC_CIC_ORG_NO,      IDC_CIC_LEGAL_LABEL,    IDC_CIC_LEGAL,
    IDC_CIC_AGENT_TYPE_LABEL,  IDC_CIC_AGENT_TYPE,  IDC_CIC_AGENT_NO_LABEL, IDC_CIC_AGENT_NO,
    IDC_CIC_AGENT_LABEL,       IDC_CIC_AGENT,       IDC_CIC_FAX_LABEL,      IDC_CIC_FAX,
    IDC_CIC_REG_ADDRESS_LABEL, IDC_CIC_REG_ADDRESS,
};

const UINT kAllMarkers[] = {
    IDC_CIC_MARK_ORG_NO, IDC_CIC_MARK_NAME,   IDC_CIC_MARK_DOC_TYPE,    IDC_CIC_MARK_LEGAL,
    IDC_CIC_MARK_GENDER, IDC_CIC_MARK_DOC_NO, IDC_CIC_MARK_ROW3_A,      IDC_CIC_MARK_ROW3_B,
    IDC_CIC_MARK_ROW3_C, IDC_CIC_MARK_FAX,    IDC_CIC_MARK_REG_ADDRESS,
};

// What a person's data shows a marker beside: name, gender, document type and number.
const UINT kPersonMarkers[] = {IDC_CIC_MARK_NAME, IDC_CIC_MARK_GENDER, IDC_CIC_MARK_DOC_TYPE,
                               IDC_CIC_MARK_DOC_NO};

// An institution's rows 2 and 3 take the columns of row 1: (reference, item).
const UINT kInstitutionColumns[][2] = {
    {IDC_CIC_NAME_LABEL, IDC_CIC_LEGAL_LABEL},        {IDC_CIC_NAME, IDC_CIC_LEGAL},
    {IDC_CIC_GENDER_LABEL, IDC_CIC_DOC_TYPE_LABEL},   {IDC_CIC_GENDER, IDC_CIC_DOC_TYPE},
    {IDC_CIC_ORG_NO_LABEL, IDC_CIC_DOC_NO_LABEL},     {IDC_CIC_ORG_NO, IDC_CIC_DOC_NO},
    {IDC_CIC_NAME_LABEL, IDC_CIC_AGENT_LABEL},        {IDC_CIC_NAME, IDC_CIC_AGENT},
    {IDC_CIC_GENDER_LABEL, IDC_CIC_AGENT_TYPE_LABEL}, {IDC_CIC_GENDER, IDC_CIC_AGENT_TYPE},
    {IDC_CIC_ORG_NO_LABEL, IDC_CIC_AGENT_NO_LABEL},   {IDC_CIC_ORG_NO, IDC_CIC_AGENT_NO},
};

// The label sits this many pixels below the top of its edit.
constexpr int kLabelDrop = 6;
constexpr int kRowGap = 2;
constexpr int kBlockGap = 5;

template <size_t N> int CountOf(const UINT (&)[N]) {
    return static_cast<int>(N);
}

} // namespace

void CCustInfoConfirmDlg::ArrangeFields() {
    if (m_nCustomerKind == CIC_KIND_INSTITUTION) {
        ShowItems(kInstitutionItems, CountOf(kInstitutionItems), TRUE);
        ShowItems(kAllMarkers, CountOf(kAllMarkers), TRUE);
        SetDlgItemText(IDC_CIC_GENDER_LABEL, GetString(nullptr, IDS_CIC_DOC_TYPE));
        SetDlgItemText(IDC_CIC_NAME_LABEL, GetString(nullptr, IDS_CIC_COMPANY_NAME));
        for (const auto& pair : kInstitutionColumns) {
            AlignControlTo(pair[0], pair[1]);
        }
        return;
    }
    ShowItems(kAllMarkers, CountOf(kAllMarkers), FALSE);
    ShowItems(kPersonMarkers, CountOf(kPersonMarkers), TRUE);
    // Telephone and postal code share one line under row 2, then e-mail and address.
    m_nTop = ItemBottom(IDC_CIC_DOC_TYPE) + kRowGap;
    PlaceFieldRow(IDC_CIC_PHONE_LABEL, IDC_CIC_PHONE, FALSE);
    PlaceFieldRow(IDC_CIC_POSTCODE_LABEL, IDC_CIC_POSTCODE, TRUE);
    PlaceFieldRow(IDC_CIC_EMAIL_LABEL, IDC_CIC_EMAIL, TRUE);
    PlaceFieldRow(IDC_CIC_ADDRESS_LABEL, IDC_CIC_ADDRESS, TRUE);
    m_nTop = ItemBottom(IDC_CIC_ADDRESS) + kBlockGap;
    MoveItemTop(IDC_CIC_TIP, m_nTop);
    m_nTop = ItemBottom(IDC_CIC_TIP) + kBlockGap;
    MoveItemTop(IDOK, m_nTop);
    MoveItemTop(IDCANCEL, m_nTop);
}

void CCustInfoConfirmDlg::PlaceFieldRow(UINT nLabelID, UINT nEditID, BOOL bAdvance) {
    for (UINT nID : {nLabelID, nEditID}) {
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
            pItem->ShowWindow(SW_SHOW);
        }
    }
    MoveItemTop(nLabelID, m_nTop + kLabelDrop);
    MoveItemTop(nEditID, m_nTop);
    if (bAdvance) {
        if (CWnd* pEdit = GetDlgItem(static_cast<int>(nEditID))) {
            CRect rc;
            pEdit->GetWindowRect(&rc);
            m_nTop += rc.Height() + kRowGap;
        }
    }
}

void CCustInfoConfirmDlg::AlignControlTo(UINT nRefID, UINT nID) {
    // The item takes the reference's column (left and width) and keeps its own row and height.
    CWnd* pRef = GetDlgItem(static_cast<int>(nRefID));
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    if (!pRef || !pItem) {
        return;
    }
    CRect rcRef;
    CRect rc;
    pRef->GetWindowRect(&rcRef);
    ScreenToClient(&rcRef);
    pItem->GetWindowRect(&rc);
    ScreenToClient(&rc);
    pItem->MoveWindow(rcRef.left, rc.top, rcRef.Width(), rc.Height(), TRUE);
}

void CCustInfoConfirmDlg::MoveItemTop(UINT nID, int nTop) {
    if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
        CRect rc;
        pItem->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pItem->MoveWindow(rc.left, nTop, rc.Width(), rc.Height(), TRUE);
    }
}

int CCustInfoConfirmDlg::ItemBottom(UINT nID) {
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    if (!pItem) {
        return m_nTop;
    }
    CRect rc;
    pItem->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc.bottom;
}

void CCustInfoConfirmDlg::ShowItems(const UINT* pIDs, int nCount, BOOL bShow) {
    for (int i = 0; i < nCount; ++i) {
        if (CWnd* pItem = GetDlgItem(static_cast<int>(pIDs[i]))) {
            pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
        }
    }
}
