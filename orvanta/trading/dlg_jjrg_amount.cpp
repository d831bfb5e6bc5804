// The subscription and purchase screen's amount: the edit takes what the firm variant's rule
// allows and shows the amount in capital numerals; the spin steps its whole part by 100.
#include "orvanta/trading/dlg_jjrg.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/purchase_layout_rules.h"

#include "win/commctrl.h"

void CDLG_JJRG::OnAmountChange() {
    const PURCHASE_AMOUNT_RULE rule = PurchaseAmountRule(g_FirmVariant);
    CheckEditInput(this, &m_editAmount, rule.nKind, rule.nDecimals);
    // The words are those of the exact decimal typed; a text that is no amount shows none.
    CMoneyText amount;
    const CString strWords =
        amount.ParseTyped(m_strAmount, rule.nDecimals) == MONEY_OK ? amount.AmountWords(TRUE) : CString();
    if (IControlSettings* pWords = LabelSettings(m_lblAmountInWords))
        pWords->SetText(strWords);
    if (m_lblAmountInWords.GetSafeHwnd())
        m_lblAmountInWords.Invalidate();
}

void CDLG_JJRG::OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    if (pResult)
        *pResult = 0;
    // An amount the screen's check refuses (it says so) is not stepped.
    if (!UpdateData(TRUE))
        return;
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    CString strAmount = SpinAmountText(m_strAmount, pUpDown ? pUpDown->iDelta : 0);
    if (PurchaseAmountRule(g_FirmVariant).bWholeSpin) {
        // Whole amounts only: the same step, written without decimals.
        const int nPoint = strAmount.Find('.');
        if (nPoint >= 0)
            strAmount = strAmount.Left(nPoint);
    }
    // A step the amount edit cannot hold keeps the amount: written, the edit's own check would
    // refuse it on every change, one box after another.
    if (strAmount.GetLength() > kPurchaseAmountMaxChars)
        return;
    m_strAmount = strAmount;
    UpdateData(FALSE);
}
