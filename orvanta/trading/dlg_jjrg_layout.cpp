// The subscription and purchase screen: the mode's labels, the optional rows of the configuration
// and firm variant, and the list and query bar when the screen is sized.
#include "orvanta/trading/dlg_jjrg.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/xml_prop_exchange.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/trading/purchase_layout_rules.h"
#include "orvanta/trading/purchase_modes.h"
#include "orvanta/trading/trading_date.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ixmlprofile.h"
#include "win/clock.h"

namespace {

constexpr COLORREF kRed = 255;
// The profile text that replaces the tips with the fund-risk row: attribute "F250" of "UID",
// at most 255 bytes.
const char kProfileTipSection[] = "UID";
constexpr int kProfileTipField = 250;
constexpr int kProfileTipBytes = 255;

// The item's rectangle in the dialog's client coordinates; an empty one without the item.
CRect ItemRect(CWnd* pDialog, UINT nID) {
    CRect rc(0, 0, 0, 0);
    if (CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID))) {
        pItem->GetWindowRect(&rc);
        pDialog->ScreenToClient(&rc);
    }
    return rc;
}

// Moves the item's top to nTop, keeping its left edge and size.
void MoveTop(CWnd* pDialog, UINT nID, int nTop) {
    if (CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID))) {
        const CRect rc = ItemRect(pDialog, nID);
        pItem->MoveWindow(rc.left, nTop, rc.Width(), rc.Height());
    }
}

// Moves the item onto another's rectangle.
void MoveOnto(CWnd* pDialog, UINT nID, UINT nRefID) {
    if (CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID))) {
        const CRect rc = ItemRect(pDialog, nRefID);
        pItem->MoveWindow(rc.left, rc.top, rc.Width(), rc.Height());
    }
}

void Show(CWnd* pDialog, UINT nID, BOOL bShow = TRUE) {
    if (CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID)))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

} // namespace

void CDLG_JJRG::InitMode() {
    const PURCHASE_MODE* pMode = FindPurchaseMode(FeatureId());
    m_nMode = pMode ? pMode->nMode : static_cast<WORD>(PUR_MODE_SUBSCRIBE);
    if (!pMode)
        return;
    SetWindowText(GetString(nullptr, pMode->nCaptionId));
    if (pMode->nAmountLabelId != 0)
        SetDlgItemText(IDC_PUR_AMOUNT_LABEL, GetString(nullptr, pMode->nAmountLabelId));
    if (pMode->bProductLabels) {
        SetDlgItemText(IDC_PUR_CODE_LABEL, GetString(nullptr, IDS_PUR_PRODUCT_CODE));
        SetDlgItemText(IDC_PUR_NAME_LABEL, GetString(nullptr, IDS_PUR_PRODUCT_NAME));
        SetDlgItemText(IDC_PUR_NAV_LABEL, GetString(nullptr, IDS_PUR_PRODUCT_NAV));
        SetDlgItemText(IDC_PUR_HINT, GetString(nullptr, IDS_PUR_PRODUCT_HINT));
    }
}

void CDLG_JJRG::PlaceRow(UINT nLabelId, UINT nInputId) {
    Show(this, nLabelId);
    Show(this, nInputId);
    const CRect rcInput = ::ItemRect(this, nInputId);
    MoveTop(this, nInputId, m_nNextRowTop);
    MoveTop(this, nLabelId, m_nNextRowTop + 6);
    m_nNextRowTop += rcInput.Height() + 2;
}

void CDLG_JJRG::PlaceFromRight(UINT nID, int nBottom) {
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    if (!pItem)
        return;
    CRect rc;
    pItem->GetWindowRect(&rc);
    const int nWidth = rc.Width();
    const int nHeight = rc.Height();
    CRect rcNew(m_nRightEdge - 4 - nWidth, nBottom - nHeight, m_nRightEdge - 4, nBottom);
    ScreenToClient(&rcNew);
    pItem->MoveWindow(rcNew.left, rcNew.top, nWidth, nHeight);
    m_nRightEdge -= nWidth + 2;
}

void CDLG_JJRG::SetReserveDateToTomorrow() {
    SYSTEMTIME now{};
    ::GetLocalTime(&now);
    const TRADING_DATE tomorrow = NextDay(TRADING_DATE{now.wYear, now.wMonth, now.wDay});
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(tomorrow.nYear);
    st.wMonth = static_cast<WORD>(tomorrow.nMonth);
    st.wDay = static_cast<WORD>(tomorrow.nDay);
    if (m_dtpReserveDate.GetSafeHwnd())
        m_dtpReserveDate.SetTime(&st);
}

void CDLG_JJRG::InitFundRiskRow(BOOL& bTipShown) {
    // The row goes under the net value; the rows below it move down by its height.
    const CRect rcNavLabel = ::ItemRect(this, IDC_PUR_NAV_LABEL);
    const CRect rcNav = ::ItemRect(this, IDC_PUR_NAV);
    MoveTop(this, IDC_PUR_RISK_LABEL, rcNavLabel.bottom + 9);
    MoveTop(this, IDC_PUR_RISK, rcNav.bottom + 1);
    Show(this, IDC_PUR_RISK_LABEL);
    Show(this, IDC_PUR_RISK);
    const UINT lower[] = {IDC_PUR_CASH_LABEL,     IDC_PUR_CASH,     IDC_PUR_AMOUNT_LABEL, IDC_PUR_AMOUNT,
                          IDC_PUR_SPIN,           IDC_PUR_UNIT,     IDC_PUR_DATE_LABEL,   IDC_PUR_DATE,
                          IDC_PUR_DIVIDEND_LABEL, IDC_PUR_DIVIDEND, IDC_PUR_CHARGE_LABEL, IDC_PUR_CHARGE,
                          IDC_PUR_REFERRER_LABEL, IDC_PUR_REFERRER};
    for (UINT nID : lower)
        MoveTop(this, nID, ::ItemRect(this, nID).top + rcNav.Height() + 1);
    m_nNextRowTop += rcNav.Height() + 2;

    // The tips label shows the investor's text of the client profile instead of the file's.
    CString strTip;
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    if (IXMLProfile* pProfile = client ? client->GetProfile() : nullptr) {
        CHostProfileDoc doc(pProfile);
        CXmlPropExchange px(&doc, TRUE);
        char szText[1024] = "";
        px.GetRootSection()
            .OpenSection(kProfileTipSection, XML_ADD_DEFAULT)
            .ReadStringF(kProfileTipField, szText, sizeof(szText), "");
        strTip = CutGbk(szText, kProfileTipBytes);
    }
    if (IControlSettings* pTip = LabelSettings(m_lblTip))
        pTip->SetText(strTip);
    if (m_lblTip.GetSafeHwnd())
        m_lblTip.ShowWindow(SW_SHOW);
    bTipShown = TRUE;
}

void CDLG_JJRG::InitVariant77Rows() {
    if (PurchaseShows(PUR_PART_ACCOUNT_ROW, m_nMode, g_FirmVariant)) {
        // The fund account takes the code row's place; the rows follow it again.
        MoveOnto(this, IDC_PUR_ACCOUNT_LABEL, IDC_PUR_CODE_LABEL);
        MoveOnto(this, IDC_PUR_ACCOUNT, IDC_PUR_CODE);
        Show(this, IDC_PUR_ACCOUNT_LABEL);
        Show(this, IDC_PUR_ACCOUNT);
        if (CWnd* pAccount = GetDlgItem(IDC_PUR_ACCOUNT))
            pAccount->EnableWindow(FALSE);
        m_nNextRowTop = ::ItemRect(this, IDC_PUR_ACCOUNT).bottom + 2;
        const BOOL bChoiceShown = m_cboCode.GetSafeHwnd() && m_cboCode.IsWindowVisible();
        PlaceRow(IDC_PUR_CODE_LABEL, IDC_PUR_CODE);
        // The drop-down lies over the code edit wherever it goes.
        if (m_cboCode.GetSafeHwnd()) {
            MoveTop(this, IDC_PUR_CODE_CHOICE, ::ItemRect(this, IDC_PUR_CODE).top);
            m_cboCode.ShowWindow(bChoiceShown ? SW_SHOW : SW_HIDE);
        }
        PlaceRow(IDC_PUR_NAME_LABEL, IDC_PUR_NAME);
        PlaceRow(IDC_PUR_NAV_LABEL, IDC_PUR_NAV);
        PlaceRow(IDC_PUR_CASH_LABEL, IDC_PUR_CASH);
        PlaceRow(IDC_PUR_AMOUNT_LABEL, IDC_PUR_AMOUNT);
        if (g_JJSGRGFHFS)
            PlaceRow(IDC_PUR_DIVIDEND_LABEL, IDC_PUR_DIVIDEND);
        if (g_JJSFFS)
            PlaceRow(IDC_PUR_CHARGE_LABEL, IDC_PUR_CHARGE);
    } else if (PurchaseShows(PUR_PART_CHARGE_AGAIN, m_nMode, g_FirmVariant)) {
        PlaceRow(IDC_PUR_CHARGE_LABEL, IDC_PUR_CHARGE);
    }
    if (PurchaseShows(PUR_PART_SPIN_TO_AMOUNT, m_nMode, g_FirmVariant)) {
        if (CWnd* pSpin = GetDlgItem(IDC_PUR_SPIN)) {
            const CRect rcSpin = ::ItemRect(this, IDC_PUR_SPIN);
            const CRect rcAmount = ::ItemRect(this, IDC_PUR_AMOUNT);
            pSpin->MoveWindow(rcSpin.left, rcAmount.top, rcSpin.Width(), rcAmount.Height());
        }
    }
}

void CDLG_JJRG::InitLayout() {
    m_nNextRowTop = ::ItemRect(this, IDC_PUR_AMOUNT).bottom + 2;
    BOOL bTipShown = FALSE;

    // 1. The reservation date: the day after today.
    if (PurchaseShows(PUR_PART_RESERVE_DATE, m_nMode, g_FirmVariant)) {
        SetReserveDateToTomorrow();
        PlaceRow(IDC_PUR_DATE_LABEL, IDC_PUR_DATE);
    }

    // 2. The tips file, or the fund-risk row with the profile's text.
    if (PurchaseShows(PUR_PART_TIPS_FILE, m_nMode, g_FirmVariant)) {
        CString strTips;
        if (ReadHomeFile(GetPort(), trading_text::kOrderTipsFile, strTips) == HOME_FILE_READ) {
            if (IControlSettings* pTip = LabelSettings(m_lblTip))
                pTip->SetText(strTips);
            if (m_lblTip.GetSafeHwnd())
                m_lblTip.ShowWindow(SW_SHOW);
            bTipShown = TRUE;
        }
    }
    if (PurchaseShows(PUR_PART_FUND_RISK, m_nMode, g_FirmVariant))
        InitFundRiskRow(bTipShown);

    // 3. The dividend method.
    if (PurchaseShows(PUR_PART_DIVIDEND, m_nMode, g_FirmVariant)) {
        PlaceRow(IDC_PUR_DIVIDEND_LABEL, IDC_PUR_DIVIDEND);
        m_cboDividend.ResetContent();
        if (g_FHFSNUM == 0) {
            m_cboDividend.AddString(GetString(nullptr, IDS_PUR_DIVIDEND_REINVEST));
            m_cboDividend.AddString(GetString(nullptr, IDS_PUR_DIVIDEND_CASH));
        } else {
            const LONG nCount = g_FHFSNUM > FHFS_MAX ? FHFS_MAX : g_FHFSNUM;
            for (LONG k = 0; k < nCount; ++k)
                m_cboDividend.AddString(g_FHFS[k]);
        }
        m_cboDividend.SetCurSel(0);
    }

    // 4. The charge method.
    if (PurchaseShows(PUR_PART_CHARGE, m_nMode, g_FirmVariant)) {
        PlaceRow(IDC_PUR_CHARGE_LABEL, IDC_PUR_CHARGE);
        m_cboCharge.ResetContent();
        m_cboCharge.AddString(GetString(nullptr, IDS_PUR_CHARGE_FRONT));
        m_cboCharge.AddString(GetString(nullptr, IDS_PUR_CHARGE_BACK));
        if (PurchaseShows(PUR_PART_CHARGE_CLASS_C, m_nMode, g_FirmVariant))
            m_cboCharge.AddString(GetString(nullptr, IDS_PUR_CHARGE_CLASS_C));
        m_cboCharge.SetCurSel(0);
    }

    // 5. Firm variant 77: the fund-account row.
    InitVariant77Rows();

    // 6. The referrer.
    if (PurchaseShows(PUR_PART_REFERRER, m_nMode, g_FirmVariant))
        PlaceRow(IDC_PUR_REFERRER_LABEL, IDC_PUR_REFERRER);

    // 7. The order button under the rows.
    MoveTop(this, IDC_PUR_ORDER, m_nNextRowTop + 3);
    m_nNextRowTop += 3 + ::ItemRect(this, IDC_PUR_ORDER).Height();

    // 8. The amount in capital numerals.
    if (PurchaseShows(PUR_PART_AMOUNT_WORDS, m_nMode, g_FirmVariant)) {
        if (IControlSettings* pWords = LabelSettings(m_lblAmountInWords))
            pWords->SetTextColor(kRed);
        MoveTop(this, IDC_PUR_AMOUNT_WORDS, m_nNextRowTop + 3);
        Show(this, IDC_PUR_AMOUNT_WORDS);
        m_nNextRowTop += 3 + ::ItemRect(this, IDC_PUR_AMOUNT_WORDS).Height();
    }

    // 9. The tips under it.
    if (bTipShown)
        MoveTop(this, IDC_PUR_TIPS, m_nNextRowTop + 4);

    // 10. Firm variant 32: the dividend notice and the customer's risk level.
    if (PurchaseShows(PUR_PART_NOTICE, m_nMode, g_FirmVariant)) {
        MoveTop(this, IDC_PUR_NOTICE, m_nNextRowTop + 4);
        Show(this, IDC_PUR_NOTICE);
        m_nNextRowTop += ::ItemRect(this, IDC_PUR_NOTICE).Height();
        MoveTop(this, IDC_PUR_RISK_LEVEL, m_nNextRowTop + 4);
    }

    // 11. The stand-in of a fixed dividend method lies over the dividend combo.
    MoveOnto(this, IDC_PUR_DIVIDEND_FIXED, IDC_PUR_DIVIDEND);
    Show(this, IDC_PUR_DIVIDEND_FIXED, FALSE);
    if (m_cboDividendFixed.GetSafeHwnd())
        m_cboDividendFixed.EnableWindow(FALSE);
}

void CDLG_JJRG::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    if (!m_bListCreated)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);

    // 1. The list right of the "元" label, under the query bar.
    const CRect rcUnit = ::ItemRect(this, IDC_PUR_UNIT);
    if (m_wndList.GetSafeHwnd())
        m_wndList.MoveWindow(rcUnit.right + 4, rcClient.top + 35, rcClient.right - (rcUnit.right + 4),
                             rcClient.bottom - (rcClient.top + 35));

    // 2. The query bar, right-aligned at the top (in screen pixels).
    CRect rcScreen = rcClient;
    ClientToScreen(&rcScreen);
    m_nRightEdge = rcScreen.right;
    PlaceFromRight(IDC_PUR_FILTER_APPLY, rcScreen.top + 30);
    PlaceFromRight(IDC_PUR_FILTER_VALUE, rcScreen.top + 30);
    PlaceFromRight(IDC_PUR_FILTER_KIND, rcScreen.top + 30);
    PlaceFromRight(IDC_PUR_FILTER_LABEL, rcScreen.top + 27);

    // 3. The hint gives way to the bar.
    const CRect rcHint = ::ItemRect(this, IDC_PUR_HINT);
    const CRect rcBar = ::ItemRect(this, IDC_PUR_FILTER_LABEL);
    Show(this, IDC_PUR_HINT, rcHint.right > rcBar.left ? FALSE : TRUE);
}
