// The account-opening screen's typed input: the input guard on every edit, the form lock of the
// contact inputs, the post code's digits, firm variant 40's mobile length, and the keyboard path
// through the form.
#include "orvanta/accounts/jjkh.h"

#include "orvanta/accounts/jjkh_keyboard.h"
#include "orvanta/accounts/sql_keyword_guard.h"
#include "orvanta/accounts/window_class.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/resources/dialogs_accounts.h"

#include "win/dialog.h"
#include "win/window.h"

namespace {

constexpr int kVariantShortMobile = 40;
constexpr int kShortMobileChars = 24;

void RepaintItem(CWnd* pDialog, UINT nID) {
    if (CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID))) {
        pItem->Invalidate();
    }
}

} // namespace

CString* CJJKH::KeptTextOf(UINT nID) {
    switch (nID) {
    case IDC_KH_CERT_SHOWN:
        return &m_strCertShown;
    case IDC_KH_NAME:
        return &m_strName;
    case IDC_KH_CERT_NO:
        return &m_strCertNo;
    case IDC_KH_PHONE:
        return &m_strPhone;
    case IDC_KH_WORK_PHONE:
        return &m_strWorkPhone;
    case IDC_KH_HOME_PHONE:
        return &m_strHomePhone;
    case IDC_KH_FAX:
        return &m_strFax;
    case IDC_KH_INCOME:
        return &m_strIncome;
    case IDC_KH_ACCOUNT:
        return &m_strAccount;
    case IDC_KH_EMAIL:
        return &m_strEmail;
    case IDC_KH_ADDRESS:
        return &m_strAddress;
    case IDC_KH_MOBILE:
        return &m_strMobile;
    case IDC_KH_POSTCODE:
        return &m_strPostcode;
    default:
        return nullptr;
    }
}

void CJJKH::ShowForm() {
    const BOOL bWasShowing = m_bShowingForm;
    m_bShowingForm = TRUE;
    UpdateData(FALSE);
    m_bShowingForm = bWasShowing;
}

void CJJKH::OnGuardedEditChange(UINT nID) {
    // The screen writes the form itself: what an edit shows now is the screen's, not typed.
    if (m_bShowingForm) {
        return;
    }
    if (CString* pKept = KeptTextOf(nID)) {
        RevertSqlKeywordEdit(this, *pKept, nID);
    }
}

void CJJKH::OnLockedContactChange(UINT nID) {
    if (m_bShowingForm) {
        return;
    }
    if (g_JJKH_HSGT) {
        // The form lock: the input keeps what the server answered.
        ShowForm();
        RepaintItem(this, nID);
        return;
    }
    OnGuardedEditChange(nID);
}

void CJJKH::OnPostcodeChange() {
    if (m_bShowingForm) {
        return;
    }
    if (g_JJKH_HSGT) {
        ShowForm();
        RepaintItem(this, IDC_KH_POSTCODE);
        return;
    }
    CheckEditInput(this, GetDlgItem(IDC_KH_POSTCODE), INPUT_DIGITS, -1);
}

void CJJKH::OnMobileChange() {
    if (m_bShowingForm) {
        return;
    }
    if (g_FirmVariant == kVariantShortMobile && !g_JJKH_HSGT) {
        // At most 24 characters there: a change that makes the text longer than that (typed or
        // pasted) is put back, the caret at the end. A longer number the server gave can still
        // be shortened.
        CString strNow;
        if (CWnd* pMobile = GetDlgItem(IDC_KH_MOBILE)) {
            pMobile->GetWindowText(strNow);
            if (strNow.GetLength() > kShortMobileChars && strNow.GetLength() > m_strMobile.GetLength()) {
                ShowForm();
                pMobile->SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), -1);
                const int nEnd = pMobile->GetWindowTextLength();
                pMobile->SendMessage(EM_SETSEL, static_cast<WPARAM>(nEnd), nEnd);
                UpdateData(TRUE);
                RepaintItem(this, IDC_KH_MOBILE);
                return;
            }
        }
    }
    OnLockedContactChange(IDC_KH_MOBILE);
}

// ---- The keyboard ----------------------------------------------------------------------------------

BOOL CJJKH::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_KEYDOWN && IsFormKey(static_cast<UINT>(pMsg->wParam))) {
        // The key's window is the focused one (an item, or a window inside it).
        if (pMsg->hwnd && m_hWnd && ::IsChild(m_hWnd, pMsg->hwnd) &&
            HandleFormKey(pMsg->hwnd, static_cast<UINT>(pMsg->wParam))) {
            return TRUE;
        }
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}

BOOL CJJKH::FocusIfUsable(HWND hItem) {
    // The focus never goes to an item the customer cannot see or use: the key is consumed and
    // the focus stays where it was.
    if (hItem && ::IsWindowVisible(hItem) && ::IsWindowEnabled(hItem)) {
        ::SetFocus(hItem);
        return TRUE;
    }
    return FALSE;
}

BOOL CJJKH::HandleFormKey(HWND hKeyWnd, UINT vk) {
    // The item of the form: the child of the screen that holds the key's window.
    HWND hItem = hKeyWnd;
    while (hItem && ::GetParent(hItem) != m_hWnd) {
        hItem = ::GetParent(hItem);
    }
    if (!hItem) {
        return FALSE;
    }
    const UINT nFrom = static_cast<UINT>(::GetDlgCtrlID(hItem));
    CWnd* pAccount = GetDlgItem(IDC_KH_ACCOUNT);
    CWnd* pButton = GetDlgItem(IDC_KH_OPEN);
    const KH_KEY_STATE state = {static_cast<int>(g_FirmVariant),
                                pAccount && pAccount->IsWindowEnabled() ? TRUE : FALSE,
                                pButton && pButton->IsWindowEnabled() ? TRUE : FALSE};
    const KH_KEY_RESULT result = ResolveFormKey(nFrom, vk, state);
    switch (result.action) {
    case KH_KEY_FOCUS: {
        CWnd* pTarget = GetDlgItem(static_cast<int>(result.nTarget));
        FocusIfUsable(pTarget ? pTarget->GetSafeHwnd() : nullptr);
        break;
    }
    case KH_KEY_SUBMIT:
        OnOpenButton();
        break;
    case KH_KEY_NEXT_EDIT: {
        HWND hNext = ::GetNextDlgTabItem(m_hWnd, hItem, FALSE);
        if (hNext && IsWindowOfClass(hNext, "Edit")) {
            FocusIfUsable(hNext);
        }
        break;
    }
    case KH_KEY_PREVIOUS_ITEM: {
        HWND hPrevious = ::GetNextDlgTabItem(m_hWnd, hItem, TRUE);
        if (hPrevious && (IsWindowOfClass(hPrevious, "Edit") || IsWindowOfClass(hPrevious, "ComboBox"))) {
            FocusIfUsable(hPrevious);
        }
        break;
    }
    case KH_KEY_STAY:
        break;
    }
    return TRUE;
}
