// The list query screen's layout: the list under the top row, the top row
// aligned to the right edge, and buttons sized to their captions.
#include "orvanta/queries/cx_wtcx.h"

#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_queries.h"

namespace {

// The list's place: under the top row, to the client's right and bottom edges.
constexpr int kListLeft = 3;
constexpr int kListTop = 30;
// The top row: 3 pixels from the right edge and between controls, 4 below the top.
constexpr int kRowMargin = 3;
constexpr int kRowTop = 4;
// The opening's placement on the screens without dates.
constexpr int kCountLeft = 3;
constexpr int kRefreshGap = 23;
constexpr int kExportGap = 43;
// A fitted button is this much wider than its caption.
constexpr int kButtonPadding = 10;

constexpr int kVariantCodeHint = 61;
constexpr int kVariantDocButtonsA = 24;
constexpr int kVariantDocButtonsB = 61;

} // namespace

BOOL CCX_WTCX::ItemRect(UINT nID, CRect& rc) {
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    if (!pItem) {
        return FALSE;
    }
    pItem->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return TRUE;
}

void CCX_WTCX::MoveItem(UINT nID, int x, int y) {
    CRect rc;
    if (ItemRect(nID, rc)) {
        GetDlgItem(static_cast<int>(nID))->MoveWindow(x, y, rc.Width(), rc.Height());
    }
}

void CCX_WTCX::PlaceTopRowLeft() {
    CRect rcCount;
    CRect rcRefresh;
    CRect rcExport;
    if (!ItemRect(IDC_QUERY_COUNT, rcCount) || !ItemRect(IDC_QUERY_REFRESH, rcRefresh) ||
        !ItemRect(IDC_QUERY_EXPORT, rcExport)) {
        return;
    }
    MoveItem(IDC_QUERY_COUNT, kCountLeft, rcCount.top);
    MoveItem(IDC_QUERY_REFRESH, rcCount.Width() + kRefreshGap, rcRefresh.top);
    MoveItem(IDC_QUERY_EXPORT, rcCount.Width() + rcRefresh.Width() + kExportGap, rcExport.top);
}

void CCX_WTCX::LayoutSingleList() {
    CRect rcClient;
    GetClientRect(&rcClient);
    if (m_list.GetSafeHwnd()) {
        m_list.MoveWindow(kListLeft, kListTop, rcClient.right - kListLeft, rcClient.bottom - kListTop);
    }
    if (m_listDetail.GetSafeHwnd()) {
        m_listDetail.MoveWindow(0, 0, 0, 0);
    }
    m_bSplit = FALSE;
}

void CCX_WTCX::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated) {
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);

    // 1. The list.
    m_list.MoveWindow(kListLeft, kListTop, rcClient.right - kListLeft, rcClient.bottom - kListTop);

    // 2. Firm variant 61 explains the fund-code list.
    if (g_FirmVariant == kVariantCodeHint && m_nFuncNo == FUNC_FUND_CODES_QUERY) {
        if (CWnd* pHint = GetDlgItem(IDC_QUERY_CODE_HINT)) {
            pHint->ShowWindow(SW_SHOW);
        }
    }

    // 3. The two lists side by side.
    if (m_bSplit) {
        LayoutSplitLists();
    }

    // 4. The top row from the right edge leftwards.
    const BOOL bDocButtons = (g_FirmVariant == kVariantDocButtonsA || g_FirmVariant == kVariantDocButtonsB) &&
                             m_nFuncNo == FUNC_SIGNED_CONTRACTS_QUERY;
    UINT order[6];
    int nCount = 0;
    order[nCount++] = IDC_QUERY_EXPORT;
    order[nCount++] = IDC_QUERY_REFRESH;
    if (bDocButtons) {
        order[nCount++] = IDC_QUERY_AGREEMENT;
        order[nCount++] = IDC_QUERY_RISK_DOC;
    }
    order[nCount++] = IDC_QUERY_CONTRACT;
    order[nCount++] = IDC_QUERY_COUNT;
    int nRight = rcClient.right - kRowMargin;
    for (int i = 0; i < nCount; ++i) {
        CRect rc;
        if (!ItemRect(order[i], rc)) {
            continue;
        }
        GetDlgItem(static_cast<int>(order[i]))
            ->MoveWindow(nRight - rc.Width(), kRowTop, rc.Width(), rc.Height());
        nRight -= rc.Width() + kRowMargin;
    }

    // 5. The yield screens' list under their date row.
    PlaceYieldList();
}

void CCX_WTCX::SetButtonTextFit(UINT nID, LPCSTR pszText) {
    if (!pszText || !*pszText) {
        return;
    }
    CWnd* pButton = GetDlgItem(static_cast<int>(nID));
    CRect rc;
    if (!pButton || !ItemRect(nID, rc)) {
        return;
    }
    // The caption measured in the button's own font.
    CClientDC dc(pButton);
    HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(pButton->SendMessage(WM_GETFONT));
    HGDIOBJ hOldFont = hFont ? dc.SelectObject(hFont) : nullptr;
    const int nTextWidth = dc.GetTextExtent(CString(pszText)).cx;
    if (hOldFont) {
        dc.SelectObject(hOldFont);
    }
    pButton->MoveWindow(rc.left, rc.top, nTextWidth + kButtonPadding, rc.Height());
    pButton->SetWindowText(pszText);
}
