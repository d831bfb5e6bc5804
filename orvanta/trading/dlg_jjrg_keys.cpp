// The subscription and purchase screen's keyboard: Enter and Down move through the order form
// and submit from its last field, Up goes back, and the amount and code edits drop characters
// they never take.
#include "orvanta/trading/dlg_jjrg.h"

#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/trading/order_form_keys.h"

#include <vector>

namespace {

constexpr char kFiveZeros[] = "00000";

} // namespace

BOOL CDLG_JJRG::IsScreenInput(CWnd* pWnd) const {
    if (!pWnd)
        return FALSE;
    const HWND hWnd = pWnd->GetSafeHwnd();
    const CWnd* inputs[] = {&m_cboFilterValue, &m_cboFilterKind, &m_cboCode,          &m_editAmount,
                            &m_cboCharge,      &m_cboDividend,   &m_cboDividendFixed, &m_editCode};
    for (const CWnd* pInput : inputs)
        if (pInput->GetSafeHwnd() && pInput->GetSafeHwnd() == hWnd)
            return TRUE;
    return FALSE;
}

BOOL CDLG_JJRG::PreTranslateMessage(MSG* pMsg) {
    // Keys come to the control that has the focus.
    CWnd* pFocus = pMsg->hwnd ? CWnd::FromHandle(pMsg->hwnd) : nullptr;
    const UINT nFocusId = pFocus ? static_cast<UINT>(pFocus->GetDlgCtrlID()) : 0;
    const BOOL bFocusHere = pFocus && ::IsChild(m_hWnd, pMsg->hwnd);

    if (pMsg->message == WM_KEYDOWN && bFocusHere && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_DOWN)) {
        const BOOL bEnter = pMsg->wParam == VK_RETURN;
        // The fields after the amount, in their order; which of them follows a field.
        static const std::vector<FORM_NEXT_ITEM> afterAmount{{IDC_PUR_DATE, FALSE},
                                                             {IDC_PUR_DIVIDEND, TRUE},
                                                             {IDC_PUR_CHARGE, TRUE},
                                                             {IDC_PUR_REFERRER, FALSE}};
        static const std::vector<FORM_NEXT_ITEM> afterDate{
            {IDC_PUR_DIVIDEND, FALSE}, {IDC_PUR_CHARGE, FALSE}, {IDC_PUR_REFERRER, FALSE}};
        static const std::vector<FORM_NEXT_ITEM> afterDividend{{IDC_PUR_CHARGE, TRUE},
                                                               {IDC_PUR_REFERRER, FALSE}};
        static const std::vector<FORM_NEXT_ITEM> afterCharge{{IDC_PUR_REFERRER, FALSE}};

        CWnd* pNext = nullptr;
        switch (nFocusId) {
        case IDC_PUR_ORDER: {
            // Enter submits once; the key then moves on as from any other control and never
            // reaches the button as a second press.
            if (bEnter)
                OnOrder();
            CWnd* pTab = GetNextDlgTabItem(pFocus, FALSE);
            if (pTab)
                pTab->SetFocus();
            if (bEnter || IsScreenInput(pTab))
                return TRUE;
            return CDialog::PreTranslateMessage(pMsg);
        }
        case IDC_PUR_AMOUNT:
            pNext = FirstUsableItem(*this, afterAmount);
            break;
        case IDC_PUR_DATE:
            pNext = FirstUsableItem(*this, afterDate);
            break;
        case IDC_PUR_DIVIDEND:
            pNext = FirstUsableItem(*this, afterDividend);
            break;
        case IDC_PUR_CHARGE:
            pNext = FirstUsableItem(*this, afterCharge);
            break;
        case IDC_PUR_REFERRER:
            break;
        default: {
            CWnd* pTab = GetNextDlgTabItem(pFocus, FALSE);
            if (pTab)
                pTab->SetFocus();
            if (IsScreenInput(pTab))
                return TRUE;
            return CDialog::PreTranslateMessage(pMsg);
        }
        }
        if (pNext)
            pNext->SetFocus();
        else if (bEnter)
            OnOrder();
        return TRUE;
    }

    if (pMsg->message == WM_KEYDOWN && bFocusHere && pMsg->wParam == VK_UP) {
        CWnd* pPrev = GetNextDlgTabItem(pFocus, TRUE);
        if (pPrev && IsScreenInput(pPrev))
            pPrev->SetFocus();
        return TRUE;
    }

    if (pMsg->message == WM_CHAR) {
        const unsigned char ch = static_cast<unsigned char>(pMsg->wParam);
        if (m_editAmount.GetSafeHwnd() && pMsg->hwnd == m_editAmount.GetSafeHwnd()) {
            if (!((ch >= '0' && ch <= '9') || ch == '\b' || ch == '.'))
                return TRUE;
        } else if (m_editCode.GetSafeHwnd() && pMsg->hwnd == m_editCode.GetSafeHwnd() && ch == '0') {
            CString strCode;
            m_editCode.GetWindowText(strCode);
            if (strCode == kFiveZeros)
                return TRUE;
        }
    }

    // The screen's keys never go to the host's pre-translation.
    return CDialog::PreTranslateMessage(pMsg);
}
