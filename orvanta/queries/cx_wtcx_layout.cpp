// The list query screen's layout: the list under the top row, the top row
// aligned to the right edge, and buttons sized to their captions.
#include "orvanta/queries/cx_wtcx.h"

#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/queries/query_list_layout.h"
#include "orvanta/resources/dialogs_queries.h"

namespace {

// The list's place: under the top row, to the client's right and bottom edges.
constexpr int kListLeft = 3;
constexpr int kListTop = 30;
// The top row: 3 pixels from the right edge and between controls, 4 below the top.
// The opening's placement on the screens without dates.
// A fitted button is this much wider than its caption.
constexpr int kButtonPadding = 10;

constexpr int kVariantCodeHint = 61;
constexpr int kVariantDocButtonsA = 24;
constexpr int kVariantDocButtonsB = 61;

} // namespace

void CCX_WTCX::MoveItem(UINT nID, int x, int y) {
    CRect rc;
    if (ItemRect(nID, rc)) {
        GetDlgItem(static_cast<int>(nID))->MoveWindow(x, y, rc.Width(), rc.Height());
    }
}

void CCX_WTCX::PlaceTopRowLeft() {
    PlaceQueryTopRowLeft(this);
}

void CCX_WTCX::LayoutSingleList() {
    PlaceQueryLists(this, m_list, m_listDetail, FALSE);
    m_bSplit = FALSE;
}

void CCX_WTCX::OnSize(UINT nType, int cx, int cy) {
    CListQueryDlg::OnSize(nType, cx, cy);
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
    AlignQueryTopRowRight(this, order, nCount);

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
