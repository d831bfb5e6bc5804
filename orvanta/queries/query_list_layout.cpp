/*
 * Places a query screen's lists and top-row items by moving their windows, keeping no state
 * between calls. Positions come from the client area and the items' current sizes, so the lists
 * and the right-aligned row must be placed again after a resize.
 */
#include "orvanta/queries/query_list_layout.h"

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/resources/dialogs_queries.h"

namespace {

constexpr int kListLeft = 3;
constexpr int kListTop = 30;
constexpr int kSplitGap = 2;
constexpr int kRowMargin = 3;
constexpr int kRowTop = 4;
constexpr int kCountLeft = 3;
constexpr int kRowGap = 20;

// The item must exist, as the lookup is not checked; callers get rc from a successful ItemRect
// first.
void MoveItem(CFeatureDlg* pScreen, UINT nID, int x, int y, const CRect& rc) {
    pScreen->GetDlgItem(static_cast<int>(nID))->MoveWindow(x, y, rc.Width(), rc.Height());
}

} // namespace

void PlaceQueryLists(CFeatureDlg* pScreen, CHostControl& mainList, CHostControl& secondList, BOOL bSplit) {
    CRect rc;
    pScreen->GetClientRect(&rc);
    const int nLeft = rc.left + kListLeft;
    const int nTop = rc.top + kListTop;
    const int nHeight = rc.bottom - nTop;
    if (!bSplit) {
        if (mainList.GetSafeHwnd()) {
            mainList.MoveWindow(nLeft, nTop, rc.right - nLeft, nHeight);
        }
        if (secondList.GetSafeHwnd()) {
            secondList.MoveWindow(0, 0, 0, 0);
        }
        return;
    }
    // At a client width of 900 the line is at 600: the main list spans 3 to 598, the second 602 to
    // 900.
    const int nSplit = 2 * rc.Width() / 3;
    if (mainList.GetSafeHwnd()) {
        mainList.MoveWindow(nLeft, nTop, nSplit - kSplitGap - nLeft, nHeight);
    }
    if (secondList.GetSafeHwnd()) {
        secondList.MoveWindow(nSplit + kSplitGap, nTop, rc.right - nSplit - kSplitGap, nHeight);
    }
}

void PlaceQueryTopRowLeft(CFeatureDlg* pScreen) {
    CRect rcCount;
    CRect rcRefresh;
    CRect rcExport;
    // All three rectangles are read before the first move, so a missing item leaves the whole row
    // untouched.
    if (!pScreen->ItemRect(IDC_QUERY_COUNT, rcCount) || !pScreen->ItemRect(IDC_QUERY_REFRESH, rcRefresh) ||
        !pScreen->ItemRect(IDC_QUERY_EXPORT, rcExport)) {
        return;
    }
    const int nRefreshLeft = kCountLeft + rcCount.Width() + kRowGap;
    const int nExportLeft = nRefreshLeft + rcRefresh.Width() + kRowGap;
    MoveItem(pScreen, IDC_QUERY_COUNT, kCountLeft, rcCount.top, rcCount);
    MoveItem(pScreen, IDC_QUERY_REFRESH, nRefreshLeft, rcRefresh.top, rcRefresh);
    MoveItem(pScreen, IDC_QUERY_EXPORT, nExportLeft, rcExport.top, rcExport);
}

void AlignQueryTopRowRight(CFeatureDlg* pScreen, const UINT* pIds, int nCount) {
    CRect rcClient;
    pScreen->GetClientRect(&rcClient);
    int nRight = rcClient.right - kRowMargin;
    for (int i = 0; i < nCount; ++i) {
        CRect rc;
        if (!pScreen->ItemRect(pIds[i], rc)) {
            continue;
        }
        MoveItem(pScreen, pIds[i], nRight - rc.Width(), rcClient.top + kRowTop, rc);
        // At a client width of 400, a first item 50 wide starts at 347 and the next ends at 344.
        nRight -= rc.Width() + kRowMargin;
    }
}
