// The batch fund-account opening screen's four choice lists, its keyboard chain and its edits.
#include "orvanta/accounts/pljjkh.h"

#include "orvanta/accounts/window_class.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/input_validation.h"
#include "orvanta/support/string_table.h"

#include "win/messages.h"

namespace {

constexpr int kItemHeight = 14;

// The code is kept as the entry's item data, apart from its position in the list.
struct Entry {
    UINT nText;
    DWORD_PTR nCode;
};

// The codes start at 1 and the positions at 0: the third entry, quarterly, is at position 2 with
// code 3. Code and selection must not be mixed up.
constexpr Entry kMailing[] = {{IDS_PL_MAIL_NONE, 1},
                              {IDS_PL_MAIL_MONTHLY, 2},
                              {IDS_PL_MAIL_QUARTERLY, 3},
                              {IDS_PL_MAIL_HALF_YEAR, 4},
                              {IDS_PL_MAIL_YEARLY, 5}};
// The order matters: FillAccountTypeList selects position 1 for a person, and FillIdTypeList takes
// position 0 for an institution.
constexpr Entry kAccountTypes[] = {{IDS_PL_INSTITUTION, 0}, {IDS_PL_PERSON, 1}};
// These have no codes of their own: FillIdTypeList stores the position as the code. An entry put
// in the middle would shift the codes after it, and "other" is 7 here but 8 for institutions.
constexpr UINT kPersonDocs[] = {IDS_PL_CERT_ID_CARD, IDS_PL_CERT_PASSPORT,    IDS_PL_CERT_OFFICER,
                                IDS_PL_CERT_SOLDIER, IDS_PL_CERT_HOME_RETURN, IDS_PL_CERT_HOUSEHOLD,
                                IDS_PL_CERT_FOREIGN, IDS_PL_CERT_OTHER};
constexpr UINT kInstitutionDocs[] = {IDS_PL_ORG_SUPERVISION, IDS_PL_ORG_LICENCE,    IDS_PL_ORG_AUTHORITY,
                                     IDS_PL_ORG_SOCIETY,     IDS_PL_ORG_ARMY,       IDS_PL_ORG_ARMED_POLICE,
                                     IDS_PL_ORG_SUBSIDIARY,  IDS_PL_ORG_FOUNDATION, IDS_PL_CERT_OTHER};
constexpr Entry kDividends[] = {{IDS_PL_DIVIDEND_REINVEST, 0}, {IDS_PL_DIVIDEND_CASH, 1}};

// The keyboard chain of the form: Enter and Down go forward, Up goes back.
constexpr UINT kChain[] = {IDC_PL_TYPE,  IDC_PL_CERT,    IDC_PL_ADDRESS, IDC_PL_POSTCODE,
                           IDC_PL_PHONE, IDC_PL_MAILING, IDC_PL_DIVIDEND};
constexpr int kChainLength = static_cast<int>(sizeof(kChain) / sizeof(kChain[0]));

// Clears the list first, so filling again adds no duplicates. The code is set at the position
// AddString returns, which keeps it with its text wherever the list places the entry.
template <size_t N> void Fill(CComboBox& list, const Entry (&entries)[N]) {
    list.ResetContent();
    for (const Entry& e : entries) {
        const int n = list.AddString(GetString(nullptr, e.nText));
        list.SetItemData(n, e.nCode);
    }
}

} // namespace

void CPLJJKH::FillLists() {
    for (CComboBox* pList : {&m_cbMailing, &m_cbCert, &m_cbType, &m_cbDividend}) {
        if (pList->GetSafeHwnd()) {
            // Item 0 stands for the rows of the drop-down part, -1 for the closed box's own field;
            // each height has to be set separately.
            pList->SetItemHeight(0, kItemHeight);
            pList->SetItemHeight(-1, kItemHeight);
        }
    }
    FillMailingList();
    // Has to run before FillIdTypeList, which chooses its documents by the type selected here.
    FillAccountTypeList();
    FillIdTypeList();
    FillDividendList();
}

void CPLJJKH::FillMailingList() {
    Fill(m_cbMailing, kMailing);
    m_cbMailing.SetCurSel(0);
}

void CPLJJKH::FillAccountTypeList() {
    // Only persons open accounts here: the type shows "个人" and cannot be changed.
    Fill(m_cbType, kAccountTypes);
    m_cbType.SetCurSel(1);
    m_cbType.EnableWindow(FALSE);
}

// Reads the whole form into the members first, so a member set but not yet shown would be lost.
// Callers must set such values afterwards, as OnInitDialog does.
void CPLJJKH::FillIdTypeList() {
    UpdateData(TRUE);
    m_cbCert.ResetContent();
    // With nothing selected GetCurSel gives -1, which counts as a person.
    const BOOL bInstitution = m_cbType.GetCurSel() == 0;
    const UINT* pDocs = bInstitution ? kInstitutionDocs : kPersonDocs;
    const int nDocs = bInstitution ? static_cast<int>(sizeof(kInstitutionDocs) / sizeof(kInstitutionDocs[0]))
                                   : static_cast<int>(sizeof(kPersonDocs) / sizeof(kPersonDocs[0]));
    for (int i = 0; i < nDocs; ++i) {
        const int n = m_cbCert.AddString(GetString(nullptr, pDocs[i]));
        m_cbCert.SetItemData(n, static_cast<DWORD_PTR>(i));
    }
    m_cbCert.SetCurSel(0);
}

void CPLJJKH::FillDividendList() {
    Fill(m_cbDividend, kDividends);
    m_cbDividend.SetCurSel(1);
}

void CPLJJKH::OnAccountTypeChange() {
    UpdateData(TRUE);
    FillIdTypeList();
}

void CPLJJKH::OnEditChange() {
    // The texts always hold what is typed; the screen's own filling changes nothing.
    if (!m_bShowing) {
        UpdateData(TRUE);
    }
}

void CPLJJKH::OnPostcodeChange() {
    // ShowForm's own writing of the postcode also raises this notification; the flag keeps it from
    // being checked as typing.
    if (!m_bShowing) {
        CheckEditInput(this, GetDlgItem(IDC_PL_POSTCODE), INPUT_DIGITS, -1);
    }
}

// TRUE means the control belongs to the chain, not that the focus moved. Down on the document list
// (1) goes to the address (2); Up on the type (0) gives -1 and stays, still TRUE, so the caller
// does not try the tab order.
BOOL CPLJJKH::MoveAlongChain(UINT nFocusID, BOOL bForward) {
    for (int i = 0; i < kChainLength; ++i) {
        if (kChain[i] != nFocusID) {
            continue;
        }
        const int nNext = bForward ? i + 1 : i - 1;
        if (nNext >= 0 && nNext < kChainLength) {
            FocusItem(kChain[nNext]);
        }
        return TRUE;
    }
    return FALSE;
}

// Enter, Up and Down are taken here and not passed on, so Enter cannot press a default button and
// the arrows do not change a list's selection.
BOOL CPLJJKH::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message != WM_KEYDOWN ||
        (pMsg->wParam != VK_RETURN && pMsg->wParam != VK_DOWN && pMsg->wParam != VK_UP)) {
        return CDialog::PreTranslateMessage(pMsg);
    }
    // The key's window has the focus; a drop-down list's own parts count as the list.
    HWND hItem = pMsg->hwnd;
    // Climbs until the window is a direct child of the dialog. A window outside it ends in null,
    // which gives the ID 0, and the key then moves nothing.
    while (hItem && ::GetParent(hItem) != m_hWnd) {
        hItem = ::GetParent(hItem);
    }
    const UINT nFocusID = hItem ? static_cast<UINT>(::GetDlgCtrlID(hItem)) : 0;
    const BOOL bForward = pMsg->wParam != VK_UP;
    // The end of the chain comes first because Enter here submits, while Down is only swallowed.
    // Up goes on to the chain as usual.
    if (nFocusID == IDC_PL_DIVIDEND && bForward) {
        if (pMsg->wParam == VK_RETURN) {
            OnConfirm();
        }
        return TRUE;
    }
    if (!MoveAlongChain(nFocusID, bForward) && hItem) {
        // Elsewhere: the neighbour in the tab order, when it is an edit (or, going back, a list).
        CWnd* pNext = GetNextDlgTabItem(CWnd::FromHandle(hItem), bForward ? FALSE : TRUE);
        // Null when the tab order offers no neighbour; the focus then stays where it is.
        HWND hNext = pNext ? pNext->GetSafeHwnd() : nullptr;
        if (hNext &&
            (IsWindowOfClass(hNext, WC_EDITA) || (!bForward && IsWindowOfClass(hNext, WC_COMBOBOXA)))) {
            ::SetFocus(hNext);
        }
    }
    return TRUE;
}
