// The redemption screen's layout: the optional rows by kind, firm variant and configuration, the
// large-redemption and charge items, the tips text and the list beside the form.
#include "orvanta/trading/wt_jjsh.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/trading/trading_date.h"
#include "orvanta/trading/trading_literals.h"

#include "mfc/ctime.h"

namespace {

constexpr int kVariantLargeRedeemNoDefault = 2;
// OnOrder tests the same variant numbers 2 and 16 through constants of its own, so a change here
// has to be made there too.
constexpr int kVariantLargeRedeemItems = 16;
constexpr int kVariantCodeFromListOnly = 33;
constexpr int kVariantSharesInWords = 61;
constexpr int kVariantFundAccountRow = 77;
// A COLORREF keeps red in its lowest byte, so 255 is full red with no green or blue.
constexpr COLORREF kRed = 255;
constexpr int kListTop = 35;

} // namespace

// Stacks one label and input pair at m_nNextRowTop and moves that mark below it; left edges and
// sizes stay as they are. With the mark at 100 and an input 20 high, the input goes to 100, the
// label to 106 and the mark to 122. If either rectangle is missing, nothing is shown or moved and
// the mark stays, so no gap appears.
void CWT_JJSH::PlaceRow(UINT nLabelId, UINT nInputId) {
    CRect rcLabel;
    CRect rcInput;
    if (!ItemRect(nLabelId, rcLabel) || !ItemRect(nInputId, rcInput))
        return;
    ShowItem(nLabelId, TRUE);
    ShowItem(nInputId, TRUE);
    GetDlgItem(static_cast<int>(nInputId))
        ->MoveWindow(rcInput.left, m_nNextRowTop, rcInput.Width(), rcInput.Height());
    GetDlgItem(static_cast<int>(nLabelId))
        ->MoveWindow(rcLabel.left, m_nNextRowTop + 6, rcLabel.Width(), rcLabel.Height());
    m_nNextRowTop += rcInput.Height() + 2;
}

void CWT_JJSH::FillChargeItems(BOOL bWithC) {
    if (!m_cboCharge.GetSafeHwnd())
        return;
    // Emptying the box first keeps a second call from doubling the items.
    m_cboCharge.ResetContent();
    // Each item carries its charge index as data (0 front-end, 1 back-end, 2 class C).
    const UINT ids[] = {IDS_JJSH_CHARGE_FRONT, IDS_JJSH_CHARGE_BACK, IDS_JJSH_CHARGE_C};
    for (int i = 0; i < (bWithC ? 3 : 2); ++i) {
        // The data goes to the index AddString returned, which in a sorted box need not be i. With
        // g_HAVEC set, OnOrder takes the charge code from this data and not from the position.
        const int n = m_cboCharge.AddString(GetString(nullptr, ids[i]));
        m_cboCharge.SetItemData(n, static_cast<DWORD_PTR>(i));
    }
    m_cboCharge.SetCurSel(0);
}

// Places the form from top to bottom, with m_nNextRowTop carrying the position from step to step.
// The order of the steps therefore decides the order of the rows, and a new row must be placed
// before the order button in step 7.
void CWT_JJSH::InitLayout() {
    CRect rc;
    // 1. The code can only come from the list or another screen.
    if (g_FirmVariant == kVariantCodeFromListOnly) {
        if (CWnd* pCode = GetDlgItem(IDC_JJSH_CODE))
            pCode->EnableWindow(FALSE);
        if (CWnd* pCharge = GetDlgItem(IDC_JJSH_CHARGE))
            pCharge->EnableWindow(FALSE);
    }
    // 2. The first optional row goes under the large-redemption row or the shares.
    const BOOL bLargeRow = g_JJSHFS != 0 && g_FirmVariant != kVariantSharesInWords;
    // For the rows that follow, the mark starts 2 pixels below the chosen control: a bottom edge
    // at 180 gives 182.
    if (ItemRect(bLargeRow ? IDC_JJSH_LARGE : IDC_JJSH_SHARES, rc))
        m_nNextRowTop = rc.bottom + 2;

    // 3. The reservation date starts on the day after today; the other kinds keep today in the
    // hidden picker (it goes out with every order).
    const CTime now = CTime::GetCurrentTime();
    if (m_dtpReserveDate.GetSafeHwnd()) {
        if (m_nKind == REDEEM_KIND_RESERVE) {
            const TRADING_DATE next = NextDay(TRADING_DATE{now.GetYear(), now.GetMonth(), now.GetDay()});
            // The time is set to 00:00 of tomorrow, which is still later than the present moment,
            // so the untouched default passes the date check in OnOrder.
            m_dtpReserveDate.SetTime(CTime(next.nYear, next.nMonth, next.nDay, 0, 0, 0));
        } else {
            m_dtpReserveDate.SetTime(now);
        }
    }
    if (m_nKind == REDEEM_KIND_RESERVE)
        PlaceRow(IDC_JJSH_DATE_LABEL, IDC_JJSH_DATE);

    // 4. The large-redemption items: the first cancels what cannot be redeemed, the second
    // postpones it.
    if (m_cboLargeRedeem.GetSafeHwnd()) {
        if (g_FirmVariant == kVariantLargeRedeemItems) {
            // The order of the two items matters: OnOrder sends "0" for the item at position 0 and
            // "1" for the other, by position and not by text. The same holds for the pair in the
            // else branch.
            m_cboLargeRedeem.AddString(GetString(nullptr, IDS_JJSH_LARGE_AUTO_CANCEL));
            m_cboLargeRedeem.AddString(GetString(nullptr, IDS_JJSH_LARGE_AUTO_DELAY));
            if (CWnd* pLabel = GetDlgItem(IDC_JJSH_LARGE_LABEL))
                pLabel->SetWindowText(GetString(nullptr, IDS_JJSH_LABEL_LARGE16));
            CRect rcCombo;
            CRect rcLabel;
            if (ItemRect(IDC_JJSH_LARGE, rcCombo))
                m_cboLargeRedeem.MoveWindow(rcCombo.left, rcCombo.top, rcCombo.Width() + 20,
                                            rcCombo.Height());
            // The label grows to the left only, so its right edge stays beside the box: left 40
            // and width 60 become left 15 and width 85, both ending at 100.
            if (ItemRect(IDC_JJSH_LARGE_LABEL, rcLabel))
                GetDlgItem(IDC_JJSH_LARGE_LABEL)
                    ->MoveWindow(rcLabel.left - 25, rcLabel.top, rcLabel.Width() + 25, rcLabel.Height());
            if (ItemRect(IDC_JJSH_LARGE, rcCombo))
                m_nNextRowTop = rcCombo.bottom + 2;
        } else {
            m_cboLargeRedeem.AddString(GetString(nullptr, IDS_JJSH_LARGE_CANCEL));
            m_cboLargeRedeem.AddString(GetString(nullptr, IDS_JJSH_LARGE_POSTPONE));
        }
        // Variant 2 starts with no selection, so GetCurSel gives -1 and CheckFormInput holds the
        // order back until the investor has chosen.
        if (g_FirmVariant != kVariantLargeRedeemNoDefault)
            m_cboLargeRedeem.SetCurSel(0);
    }

    // 5. The charge method.
    if (g_JJSFFS != 0) {
        PlaceRow(IDC_JJSH_CHARGE_LABEL, IDC_JJSH_CHARGE);
        // Class C is offered only with g_HAVEC set; without it the box holds the front-end and
        // back-end items, and OnOrder can derive the code from the position.
        FillChargeItems(g_HAVEC != 0);
    }

    // 6. Firm variant 77: the fund account takes the code row's place and the rows follow it.
    if (g_FirmVariant == kVariantFundAccountRow) {
        CRect rcCodeLabel;
        CRect rcCode;
        // Both rectangles are read before anything moves, because the account controls take over
        // exactly this place and the code row is then placed anew below it.
        if (ItemRect(IDC_JJSH_CODE_LABEL, rcCodeLabel) && ItemRect(IDC_JJSH_CODE, rcCode)) {
            GetDlgItem(IDC_JJSH_ACCOUNT_LABEL)->MoveWindow(&rcCodeLabel);
            GetDlgItem(IDC_JJSH_ACCOUNT)->MoveWindow(&rcCode);
            ShowItem(IDC_JJSH_ACCOUNT_LABEL, TRUE);
            ShowItem(IDC_JJSH_ACCOUNT, TRUE);
            // The account field is for display here; the investor cannot type into it.
            GetDlgItem(IDC_JJSH_ACCOUNT)->EnableWindow(FALSE);
            // The mark is set back to just under the old code row, and each row is placed again
            // from there. Positions given to the date and charge rows by the earlier steps are
            // overwritten, so the visible order is the order of these calls.
            m_nNextRowTop = rcCode.bottom + 2;
            PlaceRow(IDC_JJSH_CODE_LABEL, IDC_JJSH_CODE);
            PlaceRow(IDC_JJSH_NAME_LABEL, IDC_JJSH_NAME);
            PlaceRow(IDC_JJSH_NAV_LABEL, IDC_JJSH_NAV);
            PlaceRow(IDC_JJSH_AVAILABLE_LABEL, IDC_JJSH_AVAILABLE);
            PlaceRow(IDC_JJSH_REDEEMABLE_LABEL, IDC_JJSH_REDEEMABLE);
            PlaceRow(IDC_JJSH_SHARES_LABEL, IDC_JJSH_SHARES);
            if (g_JJSHFS != 0)
                PlaceRow(IDC_JJSH_LARGE_LABEL, IDC_JJSH_LARGE);
            if (m_nKind == REDEEM_KIND_RESERVE)
                PlaceRow(IDC_JJSH_DATE_LABEL, IDC_JJSH_DATE);
            if (g_JJSFFS != 0) {
                PlaceRow(IDC_JJSH_CHARGE_LABEL, IDC_JJSH_CHARGE);
                if (m_cboCharge.GetSafeHwnd())
                    m_cboCharge.SetCurSel(0);
            }
            CRect rcShares;
            CRect rcSpin;
            // PlaceRow moves just the label and the input, so the spin button has to be brought
            // along by hand. It takes the new top and height of the shares field and keeps its own
            // left edge and width.
            if (ItemRect(IDC_JJSH_SHARES, rcShares) && ItemRect(IDC_JJSH_SPIN, rcSpin))
                GetDlgItem(IDC_JJSH_SPIN)
                    ->MoveWindow(rcSpin.left, rcShares.top, rcSpin.Width(), rcShares.Height());
        }
    }

    // 7. The order button under the last row.
    if (ItemRect(IDC_JJSH_ORDER, rc)) {
        // With the mark at 200 and a button 24 high, the button goes to 203 and the mark to 227,
        // ready for the line in capital numerals.
        MoveItemTo(IDC_JJSH_ORDER, rc.left, m_nNextRowTop + 3);
        m_nNextRowTop += 3 + rc.Height();
    }
    // 8. The large-redemption row.
    if (g_JJSHFS != 0) {
        ShowItem(IDC_JJSH_LARGE_LABEL, TRUE);
        ShowItem(IDC_JJSH_LARGE, TRUE);
        if (CWnd* pLarge = GetDlgItem(IDC_JJSH_LARGE))
            pLarge->EnableWindow(TRUE);
    }
    // 9. The shares in capital numerals.
    if (g_FirmVariant == kVariantSharesInWords && ItemRect(IDC_JJSH_SHARES_WORDS, rc)) {
        if (IControlSettings* pSettings = m_lblSharesInWords.GetSettings())
            pSettings->SetTextColor(kRed);
        // The words go under the order button, since step 7 has already moved the mark past it.
        MoveItemTo(IDC_JJSH_SHARES_WORDS, rc.left, m_nNextRowTop + 3);
        ShowItem(IDC_JJSH_SHARES_WORDS, TRUE);
        m_nNextRowTop += 3 + rc.Height();
    }
    // 10. "全部" beside the redeemable shares.
    CRect rcRedeemable;
    // This comes after step 6 because the redeemable row may have moved there; the rectangle read
    // now is its final one.
    if (ItemRect(IDC_JJSH_REDEEMABLE, rcRedeemable) && ItemRect(IDC_JJSH_ALL, rc))
        MoveItemTo(IDC_JJSH_ALL, rc.left, rcRedeemable.top);

    // 11. The tips of the fund redemption, from the terminal's directory.
    if (m_nKind == REDEEM_KIND_FUND) {
        CString strTips;
        const char* pszFile = g_FirmVariant == kVariantLargeRedeemNoDefault ? trading_text::kRedeemTipsFile
                                                                            : trading_text::kOrderTipsFile;
        // The tips stay as they are unless the file was read and the control exists. The text goes
        // through the control's settings where it has them, in red, and otherwise becomes plain
        // window text.
        if (ReadHomeFile(GetPort(), pszFile, strTips) == HOME_FILE_READ && ItemRect(IDC_JJSH_TIPS, rc)) {
            if (IControlSettings* pSettings = m_lblTip.GetSettings()) {
                pSettings->SetText(strTips);
                pSettings->SetTextColor(kRed);
            } else if (CWnd* pTips = GetDlgItem(IDC_JJSH_TIPS)) {
                pTips->SetWindowText(strTips);
            }
            ShowItem(IDC_JJSH_TIPS, TRUE);
            // The mark is not advanced, as nothing is placed below the tips.
            MoveItemTo(IDC_JJSH_TIPS, rc.left, m_nNextRowTop + 4);
        }
    }
}

void CWT_JJSH::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // A size message can arrive while the window is still being created, before there is a list to
    // move.
    if (!m_bListCreated || !m_wndList.GetSafeHwnd())
        return;
    CRect rcHint;
    CRect rcClient;
    if (!ItemRect(IDC_JJSH_LIST_HINT, rcHint))
        return;
    GetClientRect(&rcClient);
    // The list runs from the hint's left edge to the right and bottom edges of the client area. In
    // a client area of 800 by 500 with the hint at 260, it becomes 540 wide and 465 high.
    m_wndList.MoveWindow(rcHint.left, kListTop, rcClient.right - rcHint.left, rcClient.bottom - kListTop);
}
