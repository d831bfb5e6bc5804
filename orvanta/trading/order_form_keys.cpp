// The order forms' keyboard: the chain of last items, the tab step, Up, and the characters the
// amount and code edits never take.
#include "orvanta/trading/order_form_keys.h"

#include "orvanta/frame/feature_dlg.h"

#include "win/window.h"

#include <algorithm>
#include <strings.h>

namespace {

constexpr char kFiveZeros[] = "00000";

bool Contains(const std::vector<UINT>& ids, UINT nId) {
    return std::find(ids.begin(), ids.end(), nId) != ids.end();
}

// Enter or Down: along the chain of last items, else to the next item in tab order.
FORM_KEY OnForward(CFeatureDlg& dlg, const ORDER_FORM_KEYS& keys, BOOL bReturn) {
    CWnd* pFocus = CWnd::GetFocus();
    const UINT nFocusId = pFocus ? static_cast<UINT>(pFocus->GetDlgCtrlID()) : 0;
    if (nFocusId == keys.nOrderButton && pFocus && pFocus->GetParent() == &dlg) {
        // Enter on the order button runs the order once; the key is taken here so the button does
        // not press itself a second time.
        return bReturn ? FORM_KEY::kOrder : FORM_KEY::kTaken;
    }
    for (const FORM_KEY_STEP& step : keys.steps) {
        if (nFocusId != step.nFrom)
            continue;
        if (CWnd* pNext = FirstUsableItem(dlg, step.next))
            dlg.FocusItem(static_cast<UINT>(pNext->GetDlgCtrlID()));
        else if (bReturn)
            return FORM_KEY::kOrder;
        return FORM_KEY::kTaken;
    }
    if (pFocus) {
        CWnd* pNext = dlg.GetNextDlgTabItem(pFocus, FALSE);
        const bool bMove = keys.tabTargets.empty()
                               ? pNext && IsEditOrCombo(pNext->GetSafeHwnd())
                               : pNext && Contains(keys.tabTargets, static_cast<UINT>(pNext->GetDlgCtrlID()));
        if (bMove) {
            pNext->SetFocus();
            return FORM_KEY::kTaken;
        }
    }
    return FORM_KEY::kPassed;
}

// Up: back to the previous edit or combo box; the key is taken either way.
FORM_KEY OnBack(CFeatureDlg& dlg) {
    if (CWnd* pFocus = CWnd::GetFocus()) {
        CWnd* pPrev = dlg.GetNextDlgTabItem(pFocus, TRUE);
        if (pPrev && IsEditOrCombo(pPrev->GetSafeHwnd()))
            pPrev->SetFocus();
    }
    return FORM_KEY::kTaken;
}

FORM_KEY OnChar(CFeatureDlg& dlg, const MSG& msg, const ORDER_FORM_KEYS& keys) {
    if (!msg.hwnd || ::GetParent(msg.hwnd) != dlg.m_hWnd)
        return FORM_KEY::kPassed;
    const UINT nId = static_cast<UINT>(::GetDlgCtrlID(msg.hwnd));
    const UINT ch = static_cast<UINT>(msg.wParam);
    if (nId == keys.nAmountEdit) {
        if (!(ch >= '0' && ch <= '9') && ch != 8 && ch != '.')
            return FORM_KEY::kTaken;
    } else if (Contains(keys.codeEdits, nId) && ch == '0') {
        CString strCode;
        if (keys.codeOf)
            strCode = keys.codeOf(msg.hwnd);
        else
            CWnd::FromHandle(msg.hwnd)->GetWindowText(strCode);
        if (strCode == kFiveZeros)
            return FORM_KEY::kTaken;
    }
    return FORM_KEY::kPassed;
}

} // namespace

FORM_KEY HandleOrderFormKey(CFeatureDlg& dlg, const MSG& msg, const ORDER_FORM_KEYS& keys) {
    if (msg.message == WM_KEYDOWN && (msg.wParam == VK_DOWN || msg.wParam == VK_RETURN))
        return OnForward(dlg, keys, msg.wParam == VK_RETURN);
    if (msg.message == WM_KEYDOWN && msg.wParam == VK_UP)
        return OnBack(dlg);
    if (msg.message == WM_CHAR)
        return OnChar(dlg, msg, keys);
    return FORM_KEY::kPassed;
}

CWnd* FirstUsableItem(CFeatureDlg& dlg, const std::vector<FORM_NEXT_ITEM>& items) {
    for (const FORM_NEXT_ITEM& item : items) {
        CWnd* pItem = dlg.GetDlgItem(static_cast<int>(item.nId));
        if (!pItem || !pItem->IsWindowVisible())
            continue;
        if (item.bNeedsEnabled && !pItem->IsWindowEnabled())
            continue;
        return pItem;
    }
    return nullptr;
}

bool IsEditOrCombo(HWND hWnd, bool bComboToo) {
    char cls[32] = {};
    if (!hWnd || !::GetClassNameA(hWnd, cls, sizeof(cls)))
        return false;
    return strcasecmp(cls, "Edit") == 0 || (bComboToo && strcasecmp(cls, "ComboBox") == 0);
}
