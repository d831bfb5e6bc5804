// The small item and message-box helpers the screens share.
#include "orvanta/frame/feature_dlg.h"

#include "orvanta/frame/host_control.h"
#include "orvanta/support/string_table.h"

// Resolves both texts through the string table; the answer is that of HostMessageBox, so 0 can
// also mean that no box was shown.
int CFeatureDlg::Box(UINT nTextId, UINT nCaptionId, UINT nFlags) {
    return HostMessageBox(GetString(nullptr, nTextId), GetString(nullptr, nCaptionId), nFlags);
}

int CFeatureDlg::BoxText(LPCSTR pszText, UINT nCaptionId, UINT nFlags) {
    return HostMessageBox(pszText, GetString(nullptr, nCaptionId), nFlags);
}

void CFeatureDlg::Repaint(std::initializer_list<UINT> ids) {
    for (UINT nID : ids) {
        // Invalidate only marks the item; the painting follows with a later WM_PAINT.
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
            pItem->Invalidate();
    }
}

void CFeatureDlg::FocusItem(UINT nID) {
    if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
        pItem->SetFocus();
}

void CFeatureDlg::ShowItem(UINT nID, BOOL bShow) {
    if (CWnd* pItem = GetDlgItem(static_cast<int>(nID)))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

BOOL CFeatureDlg::IsShown(UINT nID) {
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    // IsWindowVisible also looks at the parents, so an item switched on with ShowItem still counts
    // as not shown while the screen is hidden.
    return pItem && pItem->IsWindowVisible();
}

BOOL CFeatureDlg::ItemRect(UINT nID, CRect& rc) {
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    if (!pItem)
        return FALSE;
    // The rectangle arrives in screen coordinates. With the client area's corner at (100, 50), an
    // item at (130, 70) ends up at (30, 20). A missing item leaves rc unchanged.
    pItem->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return TRUE;
}

void CFeatureDlg::ReplaceHostItems(std::initializer_list<HostItem> items) {
    for (const HostItem& item : items) {
        // A control that already has a window is skipped, so repeated calls do not replace it
        // twice.
        if (item.pControl && !item.pControl->GetSafeHwnd()) {
            item.pControl->ReplaceDlgItem(GetPort(), m_hWnd, item.nID);
        }
    }
}

CString CFeatureDlg::EntryName() {
    IFeatureEntry* pEntry = GetEntry();
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    return CString(pszName ? pszName : "");
}
