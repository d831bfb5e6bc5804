// The subscription and purchase screen's inputs and lookups: the typed code and its drop-down, the
// account and code lists, the code-query bar, the account change and the refresh.
#include "orvanta/trading/dlg_jjrg.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/input_validation.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/purchase_code_lookup.h"
#include "orvanta/trading/purchase_modes.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ifeature.h"

namespace {

constexpr UINT kErrorBox = 0x10;
constexpr int kCodeLength = 6;
// Company texts of the query bar: the code in 32 bytes, the name in 128.
constexpr int kCompanyCodeBytes = 31;
constexpr int kCompanyNameBytes = 127;

// The kinds of the query bar.
enum FilterKind { FILTER_NONE = 0, FILTER_RISK = 1, FILTER_COMPANY = 2 };

const UINT kRiskLevels[] = {IDS_PUR_RISK_LEVEL_NONE,   IDS_PUR_RISK_LEVEL_LOW,    IDS_PUR_RISK_LEVEL_LOWER,
                            IDS_PUR_RISK_LEVEL_MIDDLE, IDS_PUR_RISK_LEVEL_HIGHER, IDS_PUR_RISK_LEVEL_HIGH};

const UINT kFundTexts[] = {IDC_PUR_NAME, IDC_PUR_NAV, IDC_PUR_CASH, IDC_PUR_RISK};

} // namespace

// ---- The typed code ------------------------------------------------------------------------

void CDLG_JJRG::OnCodeChange() {
    // The screen's own writes of the edit (a passed code, an emptied form) are no input.
    if (m_bCodeChanging)
        return;
    m_bCodeChanging = TRUE;
    // 1. Letters and digits only: anything else puts the last accepted code back, and a code that
    //    did not change is not looked up again.
    CString strTyped;
    m_editCode.GetWindowText(strTyped);
    const BOOL bRefused = !IsValidInput(strTyped, INPUT_ALNUM, -1);
    CheckEditInput(this, &m_editCode, INPUT_ALNUM, -1);
    m_bCodeChanging = FALSE;
    if (bRefused)
        return;

    // 2. Nothing happens before the sixth character.
    if (m_strFundCode.GetLength() != kCodeLength) {
        m_bCodeChanging = TRUE;
        UpdateData(FALSE);
        m_bCodeChanging = FALSE;
        return;
    }

    // 3. The form is emptied.
    ClearFundTexts(TRUE);
    if (m_cboCode.GetSafeHwnd())
        m_cboCode.ResetContent();
    Repaint(kFundTexts, sizeof(kFundTexts) / sizeof(kFundTexts[0]));

    // 4. The host is told the code.
    IAddinPort* pPort = GetPort();
    const PURCHASE_LISTS& lists = PurchaseListsOf(m_nMode);
    if (pPort)
        pPort->LinkCode(0, lists.nLinkKind, m_strFundCode);

    // 5. The code list of the mode.
    CKxJobPtr codes(CachedCodeList());
    if (!codes) {
        HostMessageBox(GetString(nullptr, IDS_PUR_NO_CODE_LIST), GetString(nullptr, IDS_PUR_CAPTION_INFO),
                       kErrorBox);
        m_bCodeChanging = TRUE;
        UpdateData(FALSE);
        m_bCodeChanging = FALSE;
        return;
    }

    // 6. The rows of the code; a drop-down when several companies offer it.
    CJobAnswerRows rows(codes.Get());
    const PURCHASE_CODE_LOOKUP lookup = LookUpPurchaseCode(rows, m_nMode, m_strFundCode);
    m_bListRowFlag397 = lookup.bFlag397;
    m_bListRowFlag255 = lookup.bFlag255;
    for (const PURCHASE_CODE_CHOICE& choice : lookup.choices) {
        const int nItem = m_cboCode.AddString(choice.strText);
        if (nItem >= 0)
            m_cboCode.SetItemData(nItem, static_cast<DWORD_PTR>(choice.nRow));
    }

    // 7. The drop-down takes the code edit's place.
    if (m_cboCode.GetCount() > 1) {
        m_cboCode.SetCurSel(0);
        ShowCodeChoice(TRUE);
    }

    if (g_CheckList && !lookup.bFound) {
        // 8. A code the list does not offer is refused.
        CString strText;
        strText.Format(
            GetString(nullptr, IsWealthMode(m_nMode) ? IDS_PUR_PRODUCT_NOT_LISTED : IDS_PUR_FUND_NOT_LISTED),
            m_strFundCode.GetString());
        HostMessageBox(strText, GetString(nullptr, IDS_PUR_CAPTION_INFO), kErrorBox);
        m_strFundCode.Empty();
        m_editCode.SetFocus();
    } else {
        // 9. The fund's information.
        m_strQueriedCode = m_strFundCode;
        SendFundInfoQuery(m_strFundCode, nullptr);
        if (CWnd* pAmount = GetDlgItem(IDC_PUR_AMOUNT))
            pAmount->SetFocus();
    }

    // 10.
    m_bCodeChanging = TRUE;
    UpdateData(FALSE);
    m_bCodeChanging = FALSE;
}

void CDLG_JJRG::OnCodeSelChange() {
    // 1. The form is emptied except the code.
    ClearFundTexts(TRUE);
    Repaint(kFundTexts, sizeof(kFundTexts) / sizeof(kFundTexts[0]));

    // 2. The row the item stands for.
    const int nItem = m_cboCode.GetCurSel();
    if (nItem < 0)
        return;
    const int nRow = static_cast<int>(m_cboCode.GetItemData(nItem));
    m_bListRowFlag255 = FALSE;
    CKxJobPtr codes(CachedCodeList());
    if (!codes)
        return;

    // 3. Its code and company.
    CJobAnswerRows rows(codes.Get());
    const PURCHASE_CODE_ROW row = ReadPurchaseCodeRow(rows, m_nMode, nRow);
    if (!row.bExists || row.strCode.IsEmpty() || row.strCode != m_strFundCode) {
        // The list was replaced since the code was typed: the item names no row of the form's
        // code any more. The form is emptied and the code can be typed again.
        m_strFundCode.Empty();
        m_strCompanyCode.Empty();
        m_cboCode.ResetContent();
        ShowCodeChoice(FALSE);
        m_bCodeChanging = TRUE;
        UpdateData(FALSE);
        m_bCodeChanging = FALSE;
        m_editCode.SetFocus();
        return;
    }
    m_bListRowFlag397 = row.bFlag397;
    m_bListRowFlag255 = row.bFlag255;

    // 4. The fund's information for that company.
    SendFundInfoQuery(row.strCode, row.strCompanyCode);
    m_strCompanyCode = row.strCompanyCode;
    if (CWnd* pAmount = GetDlgItem(IDC_PUR_AMOUNT))
        pAmount->SetFocus();
    m_bCodeChanging = TRUE;
    UpdateData(FALSE);
    m_bCodeChanging = FALSE;
}

// ---- Accounts and code list ------------------------------------------------------------------

void CDLG_JJRG::SendCodeListQuery() {
    m_bCodeListQueryPending = TRUE;
    SendFeatureRequest(this, GetPort(), m_hWnd, PurchaseListsOf(m_nMode).nCodeFunc, m_nMode);
}

void CDLG_JJRG::LoadAccountsAndCodes() {
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return;
    const PURCHASE_LISTS& lists = PurchaseListsOf(m_nMode);
    CKxClientPtr client(pPort->GetClient());

    // 1. The accounts.
    CKxJobPtr accounts(pPort->GetCachedAnswer(client.Get(), lists.pszAccountCache, 0));
    if (!accounts)
        SendFeatureRequest(this, pPort, m_hWnd, lists.nAccountFunc, lists.nAccountFunc);

    // 2. The codes, or 3. the list shows them with the mode's status filter.
    CKxJobPtr codes(pPort->GetCachedAnswer(client.Get(), lists.pszCodeCache, 0));
    if (!codes) {
        SendCodeListQuery();
        return;
    }
    const PURCHASE_STATUS_FILTER filter = PurchaseStatusFilter(m_nMode, g_FirmVariant);
    ListCommand(TLM_SETCOLUMN, static_cast<WPARAM>(filter.nField),
                reinterpret_cast<LPARAM>(filter.strText.GetString()));
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(codes.Get()), 0);
    m_bCodeListShown = TRUE;
}

LRESULT CDLG_JJRG::OnAccountChanged(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    if (!pActive)
        return -1;
    // Only the screen the investor looks at reloads its lists.
    if (pActive->GetHwnd() != m_hWnd)
        return 0;
    BeginWait();
    LoadAccountsAndCodes();
    m_bCodeListQueryPending = TRUE;
    SendFeatureRequest(this, pPort, m_hWnd, FUNC_RISK_STATUS_QUERY, FUNC_RISK_STATUS_QUERY);
    return 0;
}

LRESULT CDLG_JJRG::OnFeatureRefresh(WPARAM, LPARAM) {
    m_strFundCode.Empty();
    m_strNav.Empty();
    m_strFundName.Empty();
    m_strAvailable.Empty();
    m_strAmount.Empty();
    m_strReferrer.Empty();
    ListCommand(TLM_SETJOB, 0, 0);
    const UINT repaint[] = {IDC_PUR_NAME, IDC_PUR_NAV, IDC_PUR_CASH};
    Repaint(repaint, sizeof(repaint) / sizeof(repaint[0]));
    m_bNeedCodeListQuery = TRUE;
    m_bCodeChanging = TRUE;
    UpdateData(FALSE);
    m_bCodeChanging = FALSE;
    return 0;
}

// ---- The code-query bar ----------------------------------------------------------------------

void CDLG_JJRG::OnFilterKindChange() {
    const int nKind = m_cboFilterKind.GetCurSel();
    if (nKind < 0)
        return;
    CWnd* pApply = GetDlgItem(IDC_PUR_FILTER_APPLY);
    switch (nKind) {
    case FILTER_NONE:
        m_cboFilterValue.ResetContent();
        m_cboFilterValue.SetCurSel(-1);
        m_cboFilterValue.EnableWindow(FALSE);
        m_filterCompanyCodes.clear();
        break;
    case FILTER_RISK:
        m_cboFilterValue.EnableWindow(TRUE);
        if (pApply)
            pApply->EnableWindow(TRUE);
        m_cboFilterValue.ResetContent();
        m_filterCompanyCodes.clear();
        for (size_t k = 0; k < sizeof(kRiskLevels) / sizeof(kRiskLevels[0]); ++k) {
            const int nItem = m_cboFilterValue.AddString(GetString(nullptr, kRiskLevels[k]));
            if (nItem >= 0)
                m_cboFilterValue.SetItemData(nItem, static_cast<DWORD_PTR>(k));
        }
        m_cboFilterValue.SetCurSel(0);
        break;
    case FILTER_COMPANY: {
        m_cboFilterValue.EnableWindow(TRUE);
        if (pApply)
            pApply->EnableWindow(TRUE);
        m_cboFilterValue.ResetContent();
        m_filterCompanyCodes.clear();
        IAddinPort* pPort = GetPort();
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        CKxJobPtr companies(pPort ? pPort->GetCachedAnswer(client.Get(), trading_text::kFundCompanies, 0)
                                  : nullptr);
        if (companies)
            FillCompanyFilter();
        else
            SendFeatureRequest(this, pPort, m_hWnd, FUNC_FUND_COMPANIES_QUERY, FUNC_FUND_COMPANIES_QUERY);
        break;
    }
    default:
        break;
    }
}

void CDLG_JJRG::FillCompanyFilter() {
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return;
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr companies(pPort->GetCachedAnswer(client.Get(), trading_text::kFundCompanies, 0));
    if (!companies)
        return;
    m_filterCompanyCodes.clear();
    CJobAnswerRows rows(companies.Get());
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
        const CString strCode = CutGbk(rows.Field(FIELD_COMPANY_CODE), kCompanyCodeBytes);
        if (IsExcludedCompany(strCode))
            continue;
        const CString strName = CutGbk(rows.Field(FIELD_COMPANY_NAME), kCompanyNameBytes);
        CString strItem;
        strItem.Format("%s %s", strCode.GetString(), strName.GetString());
        const int nItem = m_cboFilterValue.AddString(strItem);
        if (nItem < 0)
            continue;
        // The item keeps the company code as its text: "000088" stays "000088".
        m_cboFilterValue.SetItemData(nItem, static_cast<DWORD_PTR>(m_filterCompanyCodes.size()));
        m_filterCompanyCodes.push_back(strCode);
    }
    m_cboFilterValue.SetCurSel(0);
}

void CDLG_JJRG::OnCodeQuery() {
    const int nKind = m_cboFilterKind.GetCurSel();
    CString strValue;
    const int nItem = m_cboFilterValue.GetCurSel();
    if (nItem >= 0) {
        const size_t nData = static_cast<size_t>(m_cboFilterValue.GetItemData(nItem));
        if (nKind == FILTER_COMPANY) {
            if (nData < m_filterCompanyCodes.size())
                strValue = m_filterCompanyCodes[nData];
        } else {
            strValue.Format("%d", static_cast<int>(nData));
        }
    }
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return;
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr codes(pPort->GetCachedAnswer(client.Get(), trading_text::kFundCodes, 0));
    if (!codes) {
        SendFeatureRequest(this, pPort, m_hWnd, FUNC_FUND_CODES_QUERY, FUNC_FUND_CODES_QUERY);
        m_bCodeListQueryPending = TRUE;
        return;
    }
    switch (nKind) {
    case FILTER_RISK:
        ListCommand(TLM_SETCOLUMN, FIELD_RISK_LEVEL_CODE, reinterpret_cast<LPARAM>(strValue.GetString()));
        break;
    case FILTER_COMPANY:
        ListCommand(TLM_SETCOLUMN, FIELD_COMPANY_CODE, reinterpret_cast<LPARAM>(strValue.GetString()));
        break;
    case FILTER_NONE:
        ListCommand(TLM_SETCOLUMN, reinterpret_cast<WPARAM>(""), reinterpret_cast<LPARAM>(""));
        break;
    default:
        break;
    }
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(codes.Get()), 0);
}
