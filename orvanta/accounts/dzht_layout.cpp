// The e-contract signing screen's layout: on every size change the document area, the lists and the
// buttons are placed over the host's view, by group of firm variants.
#include "orvanta/accounts/dzht.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_econtract.h"

#include "mfc/cdc.h"

namespace {

// Compares the current firm variant with a short list of numbers, so a layout branch can name its
// variants in place. An empty list gives FALSE.
BOOL IsVariant(std::initializer_list<int> variants) {
    for (int v : variants) {
        if (g_FirmVariant == v) {
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

// Turns the control's screen rectangle into the dialog's client coordinates, the system MoveItem
// works in, so a rectangle read here can be shifted and passed straight back. A control that does
// not exist gives 0, 0, 0, 0, and MoveItem then skips it as well.
CRect CDZHT::ItemRect(UINT nID) {
    CRect rc(0, 0, 0, 0);
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->GetWindowRect(&rc);
        ScreenToClient(&rc);
    }
    return rc;
}

void CDZHT::MoveItem(UINT nID, const CRect& rc) {
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->MoveWindow(&rc, TRUE);
    }
}

// Keeps the item's size, lines its top up with the reference and leaves a gap of 3. With the
// reference ending at 100 and the item starting at 40, the shift is 100 + 3 - 40 = 63, so the item
// starts at 103. The reference must already be in its final place. Unlike PlaceLeftOf and
// PlaceBelow, this also shows the item.
void CDZHT::PlaceRightOf(UINT nRefID, UINT nID) {
    const CRect rcRef = ItemRect(nRefID);
    CRect rc = ItemRect(nID);
    rc.OffsetRect(rcRef.right + 3 - rc.left, rcRef.top - rc.top);
    MoveItem(nID, rc);
    ShowItem(nID, TRUE);
}

// Mirror of PlaceRightOf without the showing. With the reference starting at 200 and the item at
// 10 to 60, the shift is 200 - 3 - 60 = 137, which puts the item at 147 to 197.
void CDZHT::PlaceLeftOf(UINT nRefID, UINT nID) {
    const CRect rcRef = ItemRect(nRefID);
    CRect rc = ItemRect(nID);
    rc.OffsetRect(rcRef.left - 3 - rc.right, rcRef.top - rc.top);
    MoveItem(nID, rc);
}

// Puts the item 5 below the reference. bAlignRight chooses whether the right edges or the left
// edges line up, which matters when the two widths differ.
void CDZHT::PlaceBelow(UINT nRefID, UINT nID, BOOL bAlignRight) {
    const CRect rcRef = ItemRect(nRefID);
    CRect rc = ItemRect(nID);
    const int dx = bAlignRight ? rcRef.right - rc.right : rcRef.left - rc.left;
    rc.OffsetRect(dx, rcRef.bottom + 5 - rc.top);
    MoveItem(nID, rc);
}

// Sizes the control to its text plus 10 pixels, keeping the left edge, top and height. A null or
// empty text leaves both the old text and the old width.
void CDZHT::SetTextFitWidth(UINT nID, LPCSTR pszText) {
    if (!pszText || !*pszText) {
        return;
    }
    CWnd* pItem = GetDlgItem(nID);
    if (!pItem) {
        return;
    }
    CClientDC dc(pItem);
    // A new device context does not carry the control's font, so that font is selected before
    // measuring; otherwise the width would belong to another typeface. The previous font goes back
    // in before the context is released.
    HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(pItem->SendMessage(WM_GETFONT));
    HGDIOBJ hOld = hFont ? dc.SelectObject(hFont) : nullptr;
    const int nWidth = dc.GetTextExtent(CString(pszText)).cx + 10;
    if (hOld) {
        dc.SelectObject(hOld);
    }
    CRect rc = ItemRect(nID);
    rc.right = rc.left + nWidth;
    MoveItem(nID, rc);
    SetItemText(nID, pszText);
}

// Stacks the right-hand column around the text box, keeping the present heights: the two titles go
// upwards from its top, the agree and disagree buttons under its bottom corners. For a client area
// 0 to 900 wide the box ends at 890 and starts at 900 - 300 - 10 = 590, or at 570 in variants 12,
// 26 and 93.
void CDZHT::ArrangeTextArea(const CRect& r) {
    CRect rcText = ItemRect(IDC_DZHT_TEXT);
    const int nHeight = rcText.Height();
    rcText.right = r.right - 10;
    rcText.left = r.right - r.Width() / 3 - (IsVariant({12, 26, 93}) ? 30 : 10);
    rcText.top = r.top + 50;
    rcText.bottom = rcText.top + nHeight;
    MoveItem(IDC_DZHT_TEXT, rcText);
    CRect rc2 = ItemRect(IDC_DZHT_TITLE2);
    const int h2 = rc2.Height();
    rc2 = CRect(rcText.left, rcText.top - 3 - h2, rcText.right, rcText.top - 3);
    MoveItem(IDC_DZHT_TITLE2, rc2);
    CRect rc1 = ItemRect(IDC_DZHT_TITLE1);
    const int h1 = rc1.Height();
    MoveItem(IDC_DZHT_TITLE1, CRect(rcText.left, rc2.top - 3 - h1, rcText.right, rc2.top - 3));
    CRect rcAgree = ItemRect(IDC_DZHT_AGREE);
    rcAgree.OffsetRect(rcText.left - rcAgree.left, rcText.bottom + 2 - rcAgree.top);
    MoveItem(IDC_DZHT_AGREE, rcAgree);
    CRect rcNo = ItemRect(IDC_DZHT_DISAGREE);
    rcNo.OffsetRect(rcText.right - rcNo.right, rcText.bottom + 2 - rcNo.top);
    MoveItem(IDC_DZHT_DISAGREE, rcNo);
}

// Places from general to particular: text column, list 1, list buttons, then the blocks of single
// variant groups. Later blocks move some of the same controls again, such as agree and disagree,
// so the order decides where they end up.
LRESULT CDZHT::OnSizeMessage(WPARAM wParam, LPARAM lParam) {
    Default();
    (void)wParam;
    (void)lParam;
    // WM_SIZE comes before the dialog's opening: nothing is placed until list 1 exists.
    if (!m_bList1Created || !m_list1.GetSafeHwnd()) {
        return 0;
    }
    CRect r;
    GetClientRect(&r);
    if (g_DZHTNEW) {
        ArrangeTextArea(r);
    }
    const BOOL bSignedList = IsVariant({24, 71});
    int nOffset = 30;
    if (bSignedList) {
        // With the agreement signed, its line and the hint take the top of the screen and list 1
        // starts below them at h + 25, so a line height of 20 gives 45 instead of the usual 30.
        // Without it the hint and list 1 are hidden, though the list still gets its rectangle
        // further down.
        if (m_bAgreementSigned) {
            CRect rcLine = ItemRect(IDC_DZHT_AGREEMENT);
            const int w = rcLine.Width(), h = rcLine.Height();
            MoveItem(IDC_DZHT_AGREEMENT, CRect(r.left, r.top + 3, r.left + w, r.top + 3 + h));
            MoveItem(IDC_DZHT_HINT, CRect(r.left, r.top + h + 7, r.left + 2 * w, r.top + h + 7 + h));
            nOffset = h + 25;
        } else {
            ShowItem(IDC_DZHT_HINT, FALSE);
            m_list1.ShowWindow(SW_HIDE);
        }
    }
    // List 1.
    CRect rcList(r.left, r.top + nOffset, 0, bSignedList ? r.top + r.Height() / 2 + 3 : r.bottom);
    // For a client area 0 to 900 wide the right edge becomes 900 in this group, 250 in the old
    // layout, 900 - 300 - 115 = 485 in variants 12, 26 and 93, and 585 otherwise. The last two
    // stay left of the text column that ArrangeTextArea starts at 570 and 590.
    if (IsVariant({3, 24, 42, 71})) {
        rcList.right = r.right;
    } else if (!g_DZHTNEW) {
        rcList.right = r.left + 250;
    } else if (IsVariant({12, 26, 93})) {
        rcList.right = r.right - r.Width() / 3 - 115;
    } else {
        rcList.right = r.right - r.Width() / 3 - 15;
    }
    m_list1.MoveWindow(&rcList, TRUE);
    // The list buttons.
    if (IsVariant({3, 24, 42, 71})) {
        CRect rcView = ItemRect(IDC_DZHT_VIEW_BUTTON);
        CString strText;
        if (CWnd* pView = GetDlgItem(IDC_DZHT_VIEW_BUTTON)) {
            pView->GetWindowText(strText);
        }
        // Starts from the present width, so the button grows for a longer caption but does not
        // shrink for a shorter one.
        int nWidth = rcView.Width();
        if (CWnd* pView = GetDlgItem(IDC_DZHT_VIEW_BUTTON)) {
            CClientDC dc(pView);
            const int nText = dc.GetTextExtent(strText).cx + 10;
            if (nText > nWidth) {
                nWidth = nText;
            }
        }
        const int nTop = r.top + (bSignedList ? 15 : 5);
        const int h = rcView.Height();
        rcView = CRect(r.right - 3 - nWidth, nTop, r.right - 3, nTop + h);
        MoveItem(IDC_DZHT_VIEW_BUTTON, rcView);
        CRect rcSign = ItemRect(IDC_DZHT_SIGN_BUTTON);
        // In variants 24 and 71 the sign button takes the view button's corner, and the block
        // below moves the view button down to the second list. In variants 3 and 42 the two stay
        // side by side.
        if (bSignedList) {
            rcSign.OffsetRect(rcView.right - rcSign.right, rcView.top - rcSign.top);
        } else {
            rcSign.OffsetRect(rcView.left - 3 - rcSign.right, rcView.top - rcSign.top);
        }
        MoveItem(IDC_DZHT_SIGN_BUTTON, rcSign);
        if (bSignedList && m_bList2Created && m_bAgreementSigned) {
            // The same height at which list 1 ends in these variants. Count, view button and list
            // 2 then build downwards, each from the bottom of the one before. For a height of 600
            // the middle is 303; a count 20 high ends at 323 and the view button starts at 325.
            const int nMiddle = r.top + r.Height() / 2 + 3;
            CRect rcCount = ItemRect(IDC_DZHT_SIGNED_COUNT);
            rcCount.OffsetRect(r.left - rcCount.left, nMiddle - rcCount.top);
            MoveItem(IDC_DZHT_SIGNED_COUNT, rcCount);
            CRect rcV = ItemRect(IDC_DZHT_VIEW_BUTTON);
            rcV.OffsetRect(r.left - rcV.left, rcCount.bottom + 2 - rcV.top);
            MoveItem(IDC_DZHT_VIEW_BUTTON, rcV);
            CRect rcList2(r.left, rcV.bottom + 3, r.right, r.bottom);
            m_list2.MoveWindow(&rcList2, TRUE);
            ShowItem(IDC_DZHT_SIGNED_COUNT, TRUE);
            // Variant 24 puts the signed-view button before the status, variant 71 after it. The
            // second call reads the position the first one has just set, so the calls cannot be
            // swapped.
            if (g_FirmVariant == 24) {
                PlaceRightOf(IDC_DZHT_VIEW_BUTTON, IDC_DZHT_VIEW_SIGNED);
                PlaceRightOf(IDC_DZHT_VIEW_SIGNED, IDC_DZHT_SIGN_STATUS);
            } else {
                PlaceRightOf(IDC_DZHT_VIEW_BUTTON, IDC_DZHT_SIGN_STATUS);
                PlaceRightOf(IDC_DZHT_SIGN_STATUS, IDC_DZHT_VIEW_SIGNED);
            }
        }
    }
    // The area starts at 255, just past a list of width 250, and leaves 50 at the bottom for the
    // buttons. Agree and disagree sit 3 to each side of the middle: at a width of 900 agree ends
    // at 447 and disagree starts at 453.
    if (IsVariant({36, 70})) {
        const CRect rcArea(r.left + 255, r.top + 30, r.right, r.bottom - 50);
        MoveItem(IDC_DZHT_BROWSER, rcArea);
        const int nMiddle = r.left + r.Width() / 2;
        CRect rcAgree = ItemRect(IDC_DZHT_AGREE);
        rcAgree.OffsetRect(nMiddle - 3 - rcAgree.right, rcArea.bottom + 5 - rcAgree.top);
        MoveItem(IDC_DZHT_AGREE, rcAgree);
        CRect rcNo = ItemRect(IDC_DZHT_DISAGREE);
        rcNo.OffsetRect(nMiddle + 3 - rcNo.left, rcArea.bottom + 5 - rcNo.top);
        MoveItem(IDC_DZHT_DISAGREE, rcNo);
        CRect rcRead = ItemRect(IDC_DZHT_READ);
        rcRead.OffsetRect(rcAgree.left - 3 - rcRead.right, rcArea.bottom + 8 - rcRead.top);
        MoveItem(IDC_DZHT_READ, rcRead);
    }
    if (IsVariant({12, 26, 93})) {
        // The first confirm button anchors the whole grid; the other rows and columns are measured
        // from it.
        CRect rcFirst = ItemRect(IDC_DZHT_CONFIRM1);
        rcFirst.OffsetRect(r.right - 25 - rcFirst.right, r.top + nOffset + 30 - rcFirst.top);
        MoveItem(IDC_DZHT_CONFIRM1, rcFirst);
        // Each row runs from right to left on the screen: confirm button, check box, link, name.
        const UINT rows[4][4] = {
            {IDC_DZHT_CONFIRM1, IDC_DZHT_CHECK_RISK, IDC_DZHT_LINK_RISK, IDC_DZHT_NAME_RISK},
            {IDC_DZHT_CONFIRM2, IDC_DZHT_CHECK_DECL, IDC_DZHT_LINK_DECL, IDC_DZHT_NAME_DECL},
            {IDC_DZHT_CONFIRM3, IDC_DZHT_CHECK_DESC, IDC_DZHT_LINK_DESC, IDC_DZHT_NAME_DESC},
            {IDC_DZHT_CONFIRM4, IDC_DZHT_CHECK_CONTRACT, IDC_DZHT_LINK_CONTRACT, IDC_DZHT_NAME_CONTRACT},
        };
        for (int i = 0; i < 4; ++i) {
            // A row's confirm button hangs under the one above and must be placed before its
            // neighbours, because the check box, link and name are chained leftwards from it.
            if (i > 0) {
                PlaceBelow(rows[i - 1][0], rows[i][0], TRUE);
            }
            PlaceLeftOf(rows[i][0], rows[i][1]);
            PlaceLeftOf(rows[i][1], rows[i][2]);
            PlaceLeftOf(rows[i][2], rows[i][3]);
        }
        // Agree goes under the left end of the last row and disagree under its right end,
        // replacing the places ArrangeTextArea may have given them.
        PlaceBelow(IDC_DZHT_NAME_CONTRACT, IDC_DZHT_AGREE, FALSE);
        PlaceBelow(IDC_DZHT_CONFIRM4, IDC_DZHT_DISAGREE, TRUE);
    }
    return 0;
}
