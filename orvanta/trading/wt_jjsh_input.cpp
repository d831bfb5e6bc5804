// The redemption screen's inputs: the typed code, the shares (checked, stepped, in capital
// numerals, "全部"), the holdings row chosen in the list, and the keyboard's way through the form.
#include "orvanta/trading/wt_jjsh.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/order_form_keys.h"
#include "orvanta/trading/row_report.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "win/window.h"

namespace {

constexpr int kCodeLength = 6;
constexpr int kFieldBytes = 31; // the screen reads row fields into 32-byte buffers

} // namespace

void CWT_JJSH::OnCodeChange() {
    // The screen's own writes of the code (a list row, a passed holding, a cleared form) are no
    // typing: the fund is asked for by the one who wrote it.
    if (m_bWritingCode || m_bShowingData)
        return;
    CheckEditInput(this, GetDlgItem(IDC_JJSH_CODE), INPUT_ALNUM, -1);
    if (m_strFundCode.GetLength() != kCodeLength) {
        UpdateData(FALSE);
        return;
    }
    const CString strCode = m_strFundCode;
    m_strFundName.Empty();
    m_strNav.Empty();
    m_strAvailable.Empty();
    m_strRedeemable.Empty();
    m_strShares.Empty();
    Repaint({IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_AVAILABLE, IDC_JJSH_REDEEMABLE});

    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    if (!client) {
        UpdateData(FALSE);
        Box(IDS_JJSH_NO_CLIENT, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        return;
    }
    const REDEEM_KIND_INFO& kind = Kind();
    pPort->LinkCode(0, kind.nLinkKind, strCode);
    CKxJobPtr holdings(pPort->GetCachedAnswer(client.Get(), kind.pszHoldingsName, 0));
    if (!holdings) {
        UpdateData(FALSE);
        Box(IDS_JJSH_NO_HOLDINGS, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        return;
    }
    BOOL bFound = FALSE;
    if (MoveToFirstRow(holdings)) {
        do {
            if (FieldReadsAsGbk(holdings.Get(), kind.nCodeField, kFieldBytes, strCode)) {
                m_strRedeemable = ReadFieldGbk(holdings.Get(), FIELD_410, kFieldBytes);
                bFound = TRUE;
                break;
            }
        } while (holdings->NextRow());
    }
    if (g_CheckList && !bFound) {
        CString strText;
        strText.Format(GetString(nullptr, kind.bWealth ? IDS_JJSH_NOT_HELD_PRODUCT : IDS_JJSH_NOT_HELD_FUND),
                       static_cast<LPCSTR>(strCode));
        m_strNav.Empty();
        m_strFundName.Empty();
        m_strAvailable.Empty();
        m_strShares.Empty();
        m_strRedeemable.Empty();
        WriteCode(CString());
        BoxText(strText, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        SetSharesWords("");
        return;
    }
    UpdateData(FALSE);
    m_strQueriedCode = strCode;
    SendFundInfo(strCode, nullptr);
}

void CWT_JJSH::OnSharesChange() {
    if (!m_bShowingData)
        CheckEditInput(this, GetDlgItem(IDC_JJSH_SHARES), INPUT_DECIMAL, 2);
    // The words come from the same exact decimal the order sends.
    SetSharesWords(CMoneyText::FromTyped(m_strShares).SharesWords(TRUE));
}

void CWT_JJSH::OnSharesSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    OnAmountSpin(this, m_strShares, pNMHDR, pResult);
}

void CWT_JJSH::OnAll() {
    // Every redeemable share, as the holdings give the number.
    m_strShares = m_strRedeemable;
    UpdateData(FALSE);
}

LRESULT CWT_JJSH::OnListRowActivate(WPARAM, LPARAM lParam) {
    const char* pszRow = reinterpret_cast<const char*>(lParam);
    // The list reports "r," (or "r"); "-1" and anything that is no row number take nothing over.
    CString strReport(pszRow ? pszRow : "");
    if (strReport.Find(',') < 0)
        strReport += ",";
    const std::vector<int> rows = ParseRowReport(strReport);
    if (rows.empty())
        return -1;
    const int nRow = rows.front();

    m_strNav.Empty();
    m_strFundName.Empty();
    m_strAvailable.Empty();
    m_strRedeemable.Empty();
    m_strShares.Empty();
    WriteCode(CString());
    SetSharesWords("");
    Repaint({IDC_JJSH_NAME, IDC_JJSH_NAV, IDC_JJSH_AVAILABLE, IDC_JJSH_REDEEMABLE});

    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    const REDEEM_KIND_INFO& kind = Kind();
    CKxJobPtr holdings(client ? pPort->GetCachedAnswer(client.Get(), kind.pszHoldingsName, 0) : nullptr);
    if (!holdings) {
        Box(IDS_JJSH_JOB_BROKEN, IDS_JJSH_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    // The row at that position of the answer the host keeps now (a newer one may have replaced
    // the one the list was given); a position past its end fills nothing.
    CString strCode;
    CString strCompany;
    if (SeekAnswerRow(holdings.Get(), nRow)) {
        strCode = ReadFieldGbk(holdings.Get(), kind.nCodeField, kFieldBytes);
        m_strRedeemable = ReadFieldGbk(holdings.Get(), FIELD_410, kFieldBytes);
        strCompany = ReadFieldGbk(holdings.Get(), FIELD_COMPANY_CODE, kFieldBytes);
    }
    WriteCode(strCode);
    if (strCode.IsEmpty())
        return 0;
    m_strQueriedCode = strCode;
    pPort->LinkCode(0, kind.nLinkKind, strCode);
    SendFundInfo(strCode, strCompany);
    return 0;
}

BOOL CWT_JJSH::PreTranslateMessage(MSG* pMsg) {
    // After the shares: the large-redemption choice, the date and the charge type, each when shown
    // (the charge type after the large choice only when it can be chosen).
    const ORDER_FORM_KEYS keys{
        IDC_JJSH_ORDER,
        IDC_JJSH_SHARES,
        {{IDC_JJSH_SHARES, {{IDC_JJSH_LARGE, FALSE}, {IDC_JJSH_DATE, FALSE}, {IDC_JJSH_CHARGE, FALSE}}},
         {IDC_JJSH_LARGE, {{IDC_JJSH_DATE, FALSE}, {IDC_JJSH_CHARGE, TRUE}}},
         {IDC_JJSH_DATE, {{IDC_JJSH_CHARGE, FALSE}}},
         {IDC_JJSH_CHARGE, {}}},
        {},
        {IDC_JJSH_CODE},
        [this](HWND) { return m_strFundCode; }};
    switch (HandleOrderFormKey(*this, *pMsg, keys)) {
    case FORM_KEY::kOrder:
        OnOrder();
        return TRUE;
    case FORM_KEY::kTaken:
        return TRUE;
    case FORM_KEY::kPassed:
        break;
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
