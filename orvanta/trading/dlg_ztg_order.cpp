// The custody-transfer screen's inputs and order: a holding taken from the list, the fund
// information asked for its code, the quantity (digits only; "全部" copies the order limit as it is
// shown), the shareholder account and its seat, and the transfer itself: the query-only guard, the
// checks in their fixed order, the suitability check of the product, the confirmation and one
// order. The guard keeps a second press, Enter or Tab from sending another transfer while one is
// checked or out.
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/dlg_ztg.h"

#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/exchange_accounts.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/query_only_guard.h"
#include "orvanta/trading/row_report.h"
#include "orvanta/trading/trading_literals.h"
#include "orvanta/trading/trading_sdx_step.h"

#include <utility>

namespace {

constexpr int kCodeLength = 6;
constexpr int kRowField = 99;
constexpr LONG kVariantFirmSeat = 77;
constexpr UINT kConfirmFlags = 0x100021;
constexpr char kOrderOpMode[] = "1";
constexpr char kOrderOpModeToCounter[] = "2";

} // namespace

// ---- The holding ----------------------------------------------------------------------------------

LRESULT CDlg_Ztg::OnListRowActivate(WPARAM, LPARAM lParam) {
    CString strReport(reinterpret_cast<const char*>(lParam) ? reinterpret_cast<const char*>(lParam) : "");
    if (strReport.Find(',') < 0)
        strReport += ",";
    const std::vector<int> rows = ParseRowReport(strReport);
    if (rows.empty())
        return 0;
    CString strName;
    strName.Format("%d", m_nFuncNo);
    CKxJobPtr holdings(OpenNamedAnswer(GetPort(), strName));
    // No holdings kept, or a row the answer does not have: nothing changes.
    if (!holdings || !SeekAnswerRow(holdings.Get(), rows.front()))
        return 0;
    IKxJob* pRow = holdings.Get();
    CString strCode = ReadFieldGbk(pRow, FIELD_FUND_CODE, kRowField);
    strCode.Trim(" ");
    m_strFundAccount = ReadFieldGbk(pRow, FIELD_FUND_ACCOUNT, kRowField);
    m_strMaxQuantity = ReadFieldGbk(pRow, FIELD_410, kRowField);
    m_strHeldShares = ReadFieldGbk(pRow, FIELD_413, kRowField);
    m_strMarketValue = ReadFieldGbk(pRow, FIELD_CASH_205, kRowField);
    m_strCompanyCode = ReadFieldGbk(pRow, FIELD_COMPANY_CODE, kRowField);
    if (g_FirmVariant == kVariantFirmSeat)
        m_strSeat = trading_text::kVariant77Seat;
    if (Mode() == CUSTODY_TO_COUNTER) {
        // An exchange holding: its own code, name and limit.
        m_strHoldingField100 = ReadFieldGbk(pRow, FIELD_100, kRowField);
        m_strShareholderAccount = ReadFieldGbk(pRow, FIELD_123, kRowField);
        strCode = ReadFieldGbk(pRow, FIELD_PRODUCT_CODE, kRowField);
        m_strFundName = ReadFieldGbk(pRow, FIELD_141, kRowField);
        m_strMaxQuantity = ReadFieldGbk(pRow, FIELD_201, kRowField);
    }
    WriteCode(strCode);
    if (m_pMode && m_pMode->bFundInfo && m_strFundCode.GetLength() == kCodeLength)
        QueryFundInfo();
    Repaint({IDC_ZTG_CODE, IDC_ZTG_NAME, IDC_ZTG_SEAT, IDC_ZTG_HELD, IDC_ZTG_VALUE, IDC_ZTG_LIMIT});
    FocusItem(IDC_ZTG_QUANTITY);
    return 0;
}

void CDlg_Ztg::OnCodeChange() {
    if (m_bWritingCode || m_bShowingData)
        return;
    CheckEditInput(this, &m_editCode, INPUT_ALNUM, -1);
    if (m_pMode && m_pMode->bFundInfo && m_strFundCode.GetLength() == kCodeLength)
        QueryFundInfo();
}

void CDlg_Ztg::QueryFundInfo() {
    CKxJobPtr job(NewScreenJob(this, FUNC_FUND_INFO_QUERY));
    if (!job)
        return;
    job->SetField(FIELD_PAGE_ID, PageId(), 0);
    job->SetField(FIELD_FUND_CODE, m_strFundCode, 0);
    job->SetField(FIELD_FUND_ACCOUNT, m_strFundAccount, 0);
    job->SetField(FIELD_COMPANY_CODE, m_strCompanyCode, 0);
    job->SetFieldInt(FIELD_BIZ_TYPE, trading_text::kCustodyBizType);
    if (SendScreenJob(this, job.Get(), FUNC_FUND_INFO_QUERY))
        m_infoAsked.push_back(m_strFundCode);
}

BOOL CDlg_Ztg::FillShareholders(const char* pszList) {
    if (m_cboShareholder.GetSafeHwnd())
        m_cboShareholder.ResetContent();
    m_seats.clear();
    int nSkipped = 0;
    for (EXCHANGE_ACCOUNT& a : ParseExchangeAccounts(pszList)) {
        // An item too long to be an account and a seat, or without an account, is no account.
        if (a.bOverlong || a.strAccount.IsEmpty()) {
            ++nSkipped;
            continue;
        }
        if (!m_cboShareholder.GetSafeHwnd())
            break;
        const int n = m_cboShareholder.AddString(a.strAccount);
        if (n < 0)
            break;
        m_cboShareholder.SetItemData(n, static_cast<DWORD_PTR>(m_seats.size()));
        m_seats.push_back(std::move(a.strSeat));
    }
    if (nSkipped > 0)
        DebugTrace("custody transfer: %d exchange account items left out\n", nSkipped);
    return m_seats.empty() ? FALSE : TRUE;
}

void CDlg_Ztg::OnShareholderChange() {
    const int nSel = m_cboShareholder.GetSafeHwnd() ? m_cboShareholder.GetCurSel() : -1;
    const DWORD_PTR nIndex = nSel >= 0 ? m_cboShareholder.GetItemData(nSel) : static_cast<DWORD_PTR>(-1);
    // The seat as the server wrote it: "0012" stays "0012".
    m_strSeat = nIndex < m_seats.size() ? m_seats[nIndex] : CString();
    UpdateData(FALSE);
    Repaint({IDC_ZTG_SEAT});
}

void CDlg_Ztg::OnCompanyChange() {
    // The company list is never filled; its selection is read and not used.
    if (m_cboCompany.GetSafeHwnd())
        (void)m_cboCompany.GetCurSel();
}

// ---- The quantity ------------------------------------------------------------------------------------

void CDlg_Ztg::OnQuantityChange() {
    if (m_bShowingData)
        return;
    CheckEditInput(this, &m_editQuantity, INPUT_DIGITS, -1);
}

void CDlg_Ztg::OnQuantitySpin(NMHDR* pNMHDR, LRESULT* pResult) {
    OnAmountSpin(this, m_strQuantity, pNMHDR, pResult);
}

void CDlg_Ztg::OnAll() {
    UpdateData(TRUE);
    m_strQuantity = m_strMaxQuantity;
    UpdateData(FALSE);
    Repaint({IDC_ZTG_QUANTITY});
}

// ---- The transfer ---------------------------------------------------------------------------------------

void CDlg_Ztg::OnOrder() {
    // A transfer is an order: the host's query-only mode refuses it as every other.
    if (RefuseInQueryOnlyMode(GetGuiUtility(), m_hWnd))
        return;
    UpdateData(TRUE);
    if (!m_guard.Begin())
        return;
    auto stop = [this]() {
        m_guard.Stop();
        EnableControls(!IsWaiting());
    };
    if (m_strFundCode.GetLength() < kCodeLength) {
        Box(IDS_ZTG_BAD_CODE, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        FocusItem(IDC_ZTG_CODE);
        return stop();
    }
    // The quantity as an exact decimal ("全部" may have copied a limit with decimals): 0, less, or
    // no number at all is refused.
    bool bOk = false;
    const CMoneyText quantity = CMoneyText::FromTyped(m_strQuantity, -1, &bOk);
    if (!bOk || quantity.IsZero() || quantity.IsNegative()) {
        Box(IDS_ZTG_ENTER_QUANTITY, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        FocusItem(IDC_ZTG_QUANTITY);
        return stop();
    }
    if (m_strSeat.IsEmpty()) {
        BoxText(trading_text::kSeatMissing, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        FocusItem(IDC_ZTG_SEAT);
        return stop();
    }
    CString strShareholder;
    const int nSel = m_cboShareholder.GetSafeHwnd() ? m_cboShareholder.GetCurSel() : -1;
    if (nSel >= 0)
        m_cboShareholder.GetLBText(nSel, strShareholder);
    CString strText;
    if (Mode() == CUSTODY_TO_COUNTER)
        strText.Format(GetString(nullptr, IDS_ZTG_CONFIRM_IN), static_cast<LPCSTR>(m_strFundCode),
                       static_cast<LPCSTR>(m_strFundName), static_cast<LPCSTR>(m_strMaxQuantity),
                       static_cast<LPCSTR>(m_strQuantity));
    else
        strText.Format(GetString(nullptr, IDS_ZTG_CONFIRM_OUT), static_cast<LPCSTR>(m_strFundCode),
                       static_cast<LPCSTR>(m_strFundName), static_cast<LPCSTR>(strShareholder),
                       static_cast<LPCSTR>(m_strSeat), static_cast<LPCSTR>(m_strQuantity));

    // The suitability check of the product; its flow token does not go with the order.
    SDX_ORDER_CHECK check;
    check.pGui = GetGuiUtility();
    check.pOwner = GetOwnerAddin();
    check.pPort = GetPort();
    check.hWnd = m_hWnd;
    check.strFeatureId = m_strFeatureId;
    check.strProductCode = m_strFundCode;
    check.str393 = m_strCompanyCode;
    check.strScreenMode.Format("%d", trading_text::kCustodyBizType);
    check.nFirmVariant = g_FirmVariant;
    CString strFlowToken;
    if (RunTradingSdxStep(check, strFlowToken) == SDX_STEP_STOP)
        return stop();

    IKxGUIUtility* pGui = GetGuiUtility();
    const int nAnswer = pGui ? pGui->MessageBoxEx(strText, GetString(nullptr, IDS_ZTG_CAPTION_CONFIRM),
                                                  kConfirmFlags, m_hWnd, 1, nullptr)
                             : IDCANCEL;
    if (nAnswer != IDOK) {
        FocusItem(IDC_ZTG_CODE);
        return stop();
    }
    SendOrder(strShareholder);
}

void CDlg_Ztg::SendOrder(const CString& strShareholder) {
    CKxJobPtr job(NewScreenJob(this, CustodyOrderFunc(g_FirmVariant)));
    if (!job) {
        Box(IDS_ZTG_NO_JOB, IDS_CAPTION_INFO, MB_ICONERROR);
        m_guard.Stop();
        EnableControls(!IsWaiting());
        return;
    }
    m_guard.Sent(FUNC_FUND_ORDER);
    job->SetField(FIELD_PAGE_ID, PageId(), 0);
    job->SetFieldInt(FIELD_BIZ_TYPE, trading_text::kCustodyBizType);
    job->SetField(FIELD_SHARES, m_strQuantity, 0);
    if (CustodyOrderHasChargeFields(g_FirmVariant, Mode())) {
        job->SetField(FIELD_144, m_strQuantity, 0);
        job->SetField(FIELD_CHARGE_TYPE, m_strChargeType, 0);
    }
    job->SetField(FIELD_FUND_CODE, m_strFundCode, 0);
    job->SetField(FIELD_COMPANY_CODE, m_strCompanyCode, 0);
    job->SetField(FIELD_FUND_ACCOUNT, m_strFundAccount, 0);
    job->SetField(FIELD_123, strShareholder, 0);
    job->SetField(FIELD_242, m_strSeat, 0);
    job->SetField(FIELD_OP_MODE, kOrderOpMode, 0);
    if (Mode() == CUSTODY_TO_EXCHANGE_EXTRA) {
        job->SetField(FIELD_242, m_strExtra242, 0);
        job->SetField(FIELD_244, m_strExtra244, 0);
        job->SetField(FIELD_245, m_strExtra245, 0);
    } else if (Mode() == CUSTODY_TO_COUNTER) {
        job->SetField(FIELD_OP_MODE, kOrderOpModeToCounter, 0);
        job->SetField(FIELD_123, m_strShareholderAccount, 0);
        job->SetField(FIELD_125, m_strHoldingField100, 0);
    }
    if (!SendScreenJob(this, job.Get(), FUNC_FUND_ORDER)) {
        m_guard.Stop();
        EnableControls(!IsWaiting());
    }
}
