// Firm variant 27: the orders of this firm need a trading account at the fund's company.
//
// The submission asks for it first (2156, operation mode 0) and is held until the answer. When the
// company has no contact data of the investor (398 reads 0 as a number), the contact-information
// dialog asks for them and sends them itself; on its IDOK the held submission runs again, which
// this time goes straight on to the order. Its system menu ends the submission instead; the next
// "下单" then goes straight to the order too. A refused trade-account request lets the submission
// go on as well.
//
// When the server refuses the order because the account is missing ("交易帐户不存在" in the
// reason), the investor may have it opened on the spot: box 10292, the ID-number dialog, the
// confirmation 10297, and the order that was just refused goes out once more, with the ID-card
// number in 951. Each refusal of it offers this again; a duplicated refusal finds no order
// outstanding and offers nothing.
//
// Both dialogs run modally inside the answer handler. While the contact dialog is up the
// submission stays held (the order guard set); while the opening asks, the refused order's
// submission has ended (the guard cleared), as after any refusal.
#include "orvanta/trading/dlg_jjrg.h"

#include "host/protocol.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/contact_info_dlg.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/id_number_dlg.h"

namespace {

constexpr UINT kQuestionYesNo = 0x24;
constexpr UINT kQuestionOkCancel = 0x21;
// 398 is read into 512 bytes.
constexpr int kLongField = 511;

LPCSTR Str(UINT nID) {
    return GetString(nullptr, nID);
}

} // namespace

BOOL CDLG_JJRG::OnTradeAccountAnswer(IKxJob* pJob) {
    if (!m_bTradeAccountPending) {
        DebugTrace("CDLG_JJRG: a trade-account answer no submission awaits; ignored\n");
        return FALSE;
    }
    m_bTradeAccountPending = FALSE;
    m_bAccountRequested = TRUE;
    CString str398;
    if (pJob) {
        CJobAnswerRows rows(pJob);
        if (rows.FirstRow())
            str398 = CutGbk(rows.Field(FIELD_398), kLongField);
    }
    if (pJob && AtolOrZero(str398) == 0) {
        // The company has no contact data: the investor gives them first.
        CContactInfoDlg contact(GetPort(), GetGuiUtility(), nullptr);
        contact.m_strCompanyCode = m_strCompanyCode;
        contact.m_strFundAccount = m_strFundAccount;
        contact.m_strFundCode = m_strFundCode;
        const INT_PTR nResult = contact.DoModal();
        m_orderGuard.Stop();
        if (nResult == IDOK)
            OnOrder();
        return TRUE;
    }
    m_orderGuard.Stop();
    OnOrder();
    return TRUE;
}

void CDLG_JJRG::OfferTradeAccountOpening(const CString& strError) {
    m_bOpeningTradeAccount = TRUE;
    const CString strWord = ModeWord();
    CString strText;
    strText.Format(Str(IDS_PUR_OPEN_TRADE_ACCOUNT), strWord.GetString(), Str(IDS_PUR_SERVER_REASON),
                   strError.GetString(), strWord.GetString());
    if (HostMessageBox(strText, Str(IDS_PUR_OPEN_CAPTION), kQuestionYesNo) == IDYES) {
        CIdNumberDlg idNumber(GetPort(), GetGuiUtility(), nullptr);
        if (idNumber.DoModal() == IDOK) {
            const RESEND_ORDER held = m_orderGuard.Held();
            CString strConfirm;
            strConfirm.Format(Str(IDS_PUR_OPEN_CONFIRM), strWord.GetString(), held.strCode.GetString(),
                              m_strFundName.GetString(), strWord.GetString(), held.strAmount.GetString());
            CString strCaption;
            strCaption.Format(Str(IDS_PUR_OPEN_CONFIRM_CAPTION), strWord.GetString());
            // The number goes only into the order (it is wiped with the dialog).
            if (HostMessageBox(strConfirm, strCaption, kQuestionOkCancel) == IDOK)
                SendOrder(static_cast<WORD>(held.nMode), held.strCode, held.strAmount, held.strCompanyCode,
                          held.strAccount, m_strRiskCheckFlag, held.nChargeCode, m_nMode, held.strDate,
                          idNumber.m_strIdNumber, held.strReferrer, "");
        }
    }
    m_bOpeningTradeAccount = FALSE;
}
