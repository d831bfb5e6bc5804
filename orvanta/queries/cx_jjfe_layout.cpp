// The holdings screen's layout: the balance lines at the top, the list under them, the count and
// the buttons on the right, all moved down by one line height per balance line.
#include "orvanta/queries/cx_jjfe.h"

#include "orvanta/resources/dialogs_queries.h"

namespace {

// One balance line takes this many pixels.
constexpr int kLineHeight = 21;
constexpr int kRightMargin = 6;
constexpr int kListLeft = 3;
constexpr int kListGap = 8;
// The label heights for one, two and three lines.
constexpr int kLabelHeights[] = {20, 40, 60};
constexpr UINT kLabels[] = {IDC_HOLD_LINE1, IDC_HOLD_LINE2, IDC_HOLD_LINE3};
constexpr UINT kButtons[] = {IDC_HOLD_REFRESH, IDC_HOLD_EXPORT, IDC_HOLD_INFO, IDC_HOLD_COST};

} // namespace

void CCX_JJFE::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated || !m_list.GetSafeHwnd()) {
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nTop = rcClient.top + kLineHeight * m_nLineCount;

    // Every rectangle is taken before anything moves.
    CRect rcCount;
    if (!ItemRect(IDC_HOLD_COUNT, rcCount)) {
        return;
    }
    CRect rcButtons[4];
    BOOL bButtons[4];
    for (int i = 0; i < 4; ++i) {
        bButtons[i] = ItemRect(kButtons[i], rcButtons[i]);
    }
    CRect rcLabels[3];
    BOOL bLabels[3];
    for (int i = 0; i < 3; ++i) {
        bLabels[i] = ItemRect(kLabels[i], rcLabels[i]);
    }

    GetDlgItem(IDC_HOLD_COUNT)
        ->MoveWindow(rcClient.right - kRightMargin - rcCount.Width(), nTop, rcCount.Width(),
                     rcCount.Height());
    for (int i = 0; i < 4; ++i) {
        if (bButtons[i]) {
            const int nDistance = rcButtons[i].top - rcCount.top;
            GetDlgItem(static_cast<int>(kButtons[i]))
                ->MoveWindow(rcClient.right - kRightMargin - rcButtons[i].Width(), nTop + nDistance,
                             rcButtons[i].Width(), rcButtons[i].Height());
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (bLabels[i]) {
            GetDlgItem(static_cast<int>(kLabels[i]))
                ->MoveWindow(rcLabels[i].left, rcLabels[i].top, rcLabels[i].Width(), kLabelHeights[i]);
        }
    }
    m_list.MoveWindow(rcClient.left + kListLeft, nTop,
                      rcClient.right - rcCount.Width() - kListGap - kListLeft, rcClient.bottom - nTop);
    Repaint({IDC_HOLD_COUNT, IDC_HOLD_REFRESH, IDC_HOLD_EXPORT, IDC_HOLD_INFO, IDC_HOLD_COST, IDC_HOLD_LINE1,
             IDC_HOLD_LINE2, IDC_HOLD_LINE3});
}
