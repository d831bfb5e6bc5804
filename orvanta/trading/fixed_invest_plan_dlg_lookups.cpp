// The fixed-investment plan dialog's lookups: products, amount check, product lists, accounts and
// companies, the routing of every answer by function and answer code, the error path all answers
// share, and the filling of the dialog from the plan the list left in "JJZNDTXG".
#include "orvanta/trading/fixed_invest_plan_dlg.h"

#include "host/iaddinport.h"
#include "host/ifeatureparams.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/input_validation.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/plan_terms.h"
#include "orvanta/trading/trading_literals.h"

#include <cstdlib>

namespace {

constexpr int kCodeLength = 6;
// Default byte limit that Field passes on for one answer field; callers with a longer text give
// their own limit.
constexpr int kFieldBytes = 1023;
constexpr int kCompanyNameBytes = 127;
constexpr int kCompanyCodeBytes = 10;
// The value of g_FirmVariant for which a product may be chosen from the list although no fund
// account was found for its company.
constexpr LONG kVariantNoAccountCheck = 51;
// Limit for each text taken out of the plan record in LoadPlanForModify.
constexpr int kRecordFieldBytes = 63;

// Puts the job on its first row so that Field can read it. Both calls must succeed; a null job or
// an answer without rows gives FALSE, and the callers then leave the dialog's values as they are.
BOOL FirstRow(IKxJob* pJob) {
    return pJob && pJob->FirstRow() && pJob->NextRow() ? TRUE : FALSE;
}

CString Field(IKxJob* pJob, int nFieldId, int nMaxBytes = kFieldBytes) {
    return ReadFieldGbk(pJob, nFieldId, nMaxBytes);
}

// Field n (from 1) of a ';'-separated text, blanks trimmed; "" when it has fewer fields.
CString Part(const CString& strText, int n) {
    // Skips n - 1 separators, then cuts up to the next one. For "1;15;x" and n = 2 the loop runs
    // once, nStart becomes 2, nEnd is 4 and the result is "15".
    int nStart = 0;
    for (int i = 1; i < n; ++i) {
        const int nSep = strText.Find(';', nStart);
        if (nSep < 0)
            return "";
        nStart = nSep + 1;
    }
    const int nEnd = strText.Find(';', nStart);
    // The last part has no ';' behind it and runs to the end of the text.
    CString s = nEnd < 0 ? strText.Mid(nStart) : strText.Mid(nStart, nEnd - nStart);
    s.Trim();
    return s;
}

} // namespace

// Only the code "2" gives the back-end text; every other code, an empty one included, gives the
// front-end text.
CString CFixedInvestPlanDlg::ChargeTypeText(const CString& strCode) const {
    return GetString(nullptr, strCode == "2" ? IDS_FIP_CHARGE_BACK : IDS_FIP_CHARGE_FRONT);
}

// The format comes from the string table and is filled with three integers in the order year,
// month, day, so a changed resource text must keep that order and those types.
CString CFixedInvestPlanDlg::Today() const {
    const COleDateTime now = COleDateTime::GetCurrentTime();
    CString s;
    s.Format(GetString(nullptr, IDS_FIP_DATE_FMT), now.GetYear(), now.GetMonth(), now.GetDay());
    return s;
}

// Sends one request with this dialog as the answer target. nKey comes back as the wParam of
// OnJobAnswer, where it tells a product or amount check from a real plan order, since these share
// one function number. FALSE means that nothing was sent.
BOOL CFixedInvestPlanDlg::SendLookup(int nFuncNo, int nKey,
                                     const std::vector<std::pair<int, CString>>& fields) {
    CKxJobPtr job(NewPortJob(m_pPort, nFuncNo));
    if (!job) {
        DebugTrace("plan dialog: no job for function %d; nothing sent\n", nFuncNo);
        return FALSE;
    }
    for (const auto& f : fields)
        job->SetField(f.first, f.second, 0);
    return job->Send(m_hWnd, WM_JOB_ANSWER, nFuncNo, nKey);
}

// Mode "2" of the order function only asks about the product; PLAN_KEY_PRODUCT leads its answer to
// OnProductAnswer. The company and fund code are read from the members, so both must be set before
// the call.
void CFixedInvestPlanDlg::SendProductLookup() {
    SendLookup(
        FUNC_FIXED_INVEST_ORDER, PLAN_KEY_PRODUCT,
        {{FIELD_OP_MODE, "2"}, {FIELD_COMPANY_CODE, m_strCompanyCode}, {FIELD_FUND_CODE, m_strFundCode}});
}

void CFixedInvestPlanDlg::OnCodeChange() {
    if (m_bFilling)
        return;
    CString strText;
    m_editCode.GetWindowText(strText);
    // The text is checked before UpdateData(TRUE) takes it over. On a bad character m_strFundCode
    // therefore still holds the code from before, which is written back with the caret set behind
    // its last character.
    if (!IsValidInput(strText, INPUT_ALNUM, 0)) {
        UpdateData(FALSE);
        m_editCode.SetSel(m_strFundCode.GetLength(), m_strFundCode.GetLength());
        return;
    }
    UpdateData(TRUE);
    // A shorter code asks nothing, so typing six characters sends one lookup, at the sixth.
    if (m_strFundCode.GetLength() == kCodeLength)
        SendProductLookup();
    // An accepted change of the code drops the amount, so that an amount entered for one fund is
    // not carried over to another.
    m_strAmount.Empty();
    UpdateData(FALSE);
}

// Asks the host to check the amount with mode "3" of the order function. The answer comes back
// under PLAN_KEY_AMOUNT and ends up in m_strAmountNote. Blanks are trimmed from a copy; the member
// keeps the text as typed.
void CFixedInvestPlanDlg::OnAmountKillFocus() {
    UpdateData(TRUE);
    CString strAmount = m_strAmount;
    strAmount.Trim();
    SendLookup(FUNC_FIXED_INVEST_ORDER, PLAN_KEY_AMOUNT,
               {{FIELD_OP_MODE, "3"},
                {FIELD_COMPANY_CODE, m_strCompanyCode},
                {FIELD_FUND_CODE, m_strFundCode},
                {FIELD_AMOUNT, strAmount}});
}

void CFixedInvestPlanDlg::OnCompanyChange() {
    UpdateData(TRUE);
    // Item 0 stands for all companies and has no code, so item n belongs to m_companyCodes[n - 1]:
    // item 3 reads element 2. The bounds keep item 0 and "no selection" (-1) away from the vector.
    if (m_nCompany >= 1 && static_cast<size_t>(m_nCompany) <= m_companyCodes.size())
        m_strCompanyCode = m_companyCodes[static_cast<size_t>(m_nCompany - 1)];
    // The answer is stored by OnJobAnswer and then shown through ShowProducts.
    SendLookup(FUNC_FIXED_INVEST_PRODUCTS_QUERY, 0,
               {{FIELD_CURRENCY, "-1"}, {FIELD_OP_MODE, "-1"}, {FIELD_COMPANY_CODE, m_strCompanyCode}});
}

// Rebuilds the company box from the stored companies answer. Without such an answer the box still
// gets its "all companies" item.
void CFixedInvestPlanDlg::LoadCompanies() {
    CKxJobPtr companies(OpenNamedAnswer(m_pPort, trading_text::kFundCompanies));
    m_cboCompany.ResetContent();
    // Box and code list are emptied together, because OnCompanyChange finds a code by the position
    // of its item.
    m_companyCodes.clear();
    m_cboCompany.SetItemData(m_cboCompany.AddString(GetString(nullptr, IDS_FIP_ALL_COMPANIES)), 0);
    if (companies) {
        // The table grows with the answer; the codes stay text.
        CJobAnswerRows rows(companies.Get());
        for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
            const CString strCode = CutGbk(rows.Field(FIELD_COMPANY_CODE), kCompanyCodeBytes);
            const int nItem =
                m_cboCompany.AddString(CutGbk(rows.Field(FIELD_COMPANY_NAME), kCompanyNameBytes));
            // The number kept with the item loses leading zeros ("007" becomes 7), which is why
            // the text of the code is kept separately in m_companyCodes.
            m_cboCompany.SetItemData(nItem, static_cast<DWORD_PTR>(strtoul(strCode, nullptr, 10)));
            // One code is added per item, in the same order. This holds only while AddString
            // appends; a sorting combo box would break the link between item and code.
            m_companyCodes.push_back(strCode);
        }
    }
    m_cboCompany.SetCurSel(0);
    // SetCurSel sends no change message, so the handler is called directly. Loading the companies
    // thus also starts a product query.
    OnCompanyChange();
}

// Hands the list the stored answer, not the one just received, so OnJobAnswer must store an answer
// before it calls this.
void CFixedInvestPlanDlg::ShowProducts() {
    CKxJobPtr products(OpenNamedAnswer(m_pPort, m_bRedeemMode ? trading_text::kFixedRedeemProducts
                                                              : trading_text::kFixedInvestProducts));
    // SendMessage returns only after the list has handled the message, so the job pointer is valid
    // throughout; a posted message would arrive after the smart pointer has let go of the job.
    if (products && m_bListCreated && m_wndList.GetSafeHwnd())
        m_wndList.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(products.Get()), 0);
}

// Takes over the product of the activated list row. lParam points to the row number as text; null
// or "-1" means no row and changes nothing.
LRESULT CFixedInvestPlanDlg::OnListRowActivate(WPARAM, LPARAM lParam) {
    const char* pszRow = reinterpret_cast<const char*>(lParam);
    if (!pszRow || strcmp(pszRow, "-1") == 0)
        return 0;
    CKxJobPtr products(OpenNamedAnswer(m_pPort, m_bRedeemMode ? trading_text::kFixedRedeemProducts
                                                              : trading_text::kFixedInvestProducts));
    if (!products) {
        MessageBox(GetString(nullptr, IDS_FIP_JOB_BROKEN), GetString(nullptr, IDS_FIP_CAPTION_INFO),
                   MB_ICONSTOP);
        return static_cast<LRESULT>(-1);
    }
    const int nRow = atoi(pszRow);
    // The row is looked up in the stored answer that also filled the list. If it is not there, the
    // dialog keeps its present values.
    if (!SeekAnswerRow(products.Get(), nRow))
        return 0;
    m_strFundCode = Field(products.Get(), FIELD_FUND_CODE);
    m_strFundName = Field(products.Get(), FIELD_FUND_NAME);
    m_strNav = Field(products.Get(), FIELD_NAV);
    m_strMinAmount = Field(products.Get(), FIELD_252);
    m_strField448 = Field(products.Get(), FIELD_448);
    m_strChargeType = ChargeTypeText(Field(products.Get(), FIELD_CHARGE_TYPE));
    m_strCompanyCode = Field(products.Get(), FIELD_COMPANY_CODE);
    // A product without a company code skips the account test, as there is nothing to search by.
    if (!m_strCompanyCode.IsEmpty()) {
        CKxJobPtr accounts(OpenNamedAnswer(m_pPort, trading_text::kFundAccounts));
        CString strAccount;
        if (accounts) {
            CJobAnswerRows rows(accounts.Get());
            strAccount = FindCompanyAccount(rows, ACCOUNT_FUND, m_strCompanyCode).strAccount;
        }
        // Without a fund account at this company the chosen product is still shown, but the
        // handler stops after the message: no product lookup goes out and the trade date is not
        // set.
        if (strAccount.IsEmpty() && g_FirmVariant != kVariantNoAccountCheck) {
            m_bFilling = TRUE;
            UpdateData(FALSE);
            m_bFilling = FALSE;
            Box(IDS_FIP_NO_ACCOUNT, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            return 0;
        }
    }
    // Has to come after the fund and company code were taken from the row, as the request is built
    // from these members.
    SendProductLookup();
    m_strTradeDate = Today();
    // Writing the code into its edit box raises the same change message as typing. The flag makes
    // OnCodeChange return at once; otherwise it would clear the amount and send a second lookup.
    m_bFilling = TRUE;
    UpdateData(FALSE);
    m_bFilling = FALSE;
    return 0;
}

void CFixedInvestPlanDlg::ShowAnswerError(IKxJob* pJob, BOOL bOrder) {
    // A refused lookup never ends a submission still in its boxes: that would let a second order out.
    const BOOL bEndsSubmission = bOrder || !m_bPending;
    // Decided and cleared before the box opens. With an order pending, a refused amount check
    // shows its message and returns, leaving m_bPending set and the buttons off. A refused order,
    // or a refusal with nothing pending, goes on to release the host and the buttons.
    if (bEndsSubmission)
        m_bPending = FALSE;
    LPCSTR pszError = pJob->GetErrorText();
    CString strText;
    // With g_WEAKTIP the user sees the bare error text; otherwise the format takes the error flag,
    // the error code and the text, in that order. A null text is shown as empty.
    if (g_WEAKTIP)
        strText = pszError ? pszError : "";
    else
        strText.Format(GetString(nullptr, IDS_FIP_ERROR_FMT), pJob->HasError(), pJob->GetErrorCode(),
                       pszError ? pszError : "");
    BoxText(strText, IDS_FIP_CAPTION_INFO, MB_ICONHAND);
    if (!bEndsSubmission)
        return;
    if (m_pPort)
        m_pPort->SetBusy(FALSE);
    EnableButtons(TRUE);
}

// Receives the answers to this window's requests, sorts them by function number and, where
// functions are shared, by key, then refreshes the controls from the members the handlers have
// set.
LRESULT CFixedInvestPlanDlg::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    CKxJobPtr job(m_pPort ? m_pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        MessageBox(GetString(nullptr, IDS_FIP_NO_JOB), GetString(nullptr, IDS_FIP_CAPTION_INFO), MB_ICONSTOP);
        return static_cast<LRESULT>(-1);
    }
    // Only the low 16 bits are compared with the function constants.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    const int nKey = static_cast<int>(wParam);
    // The order function also carries the product and amount lookups, so it counts as an order
    // only when the key is neither of these two.
    const BOOL bOrder =
        nFuncNo == FUNC_FIXED_REDEEM_ORDER ||
        (nFuncNo == FUNC_FIXED_INVEST_ORDER && nKey != PLAN_KEY_PRODUCT && nKey != PLAN_KEY_AMOUNT);
    // An order answer counts only while that order is out: a duplicated or late one changes nothing.
    if (bOrder && (!m_bPending || m_bClosedByHost || static_cast<int>(lParam) != nFuncNo))
        return static_cast<LRESULT>(-1);
    // Tested before the switch, so an answer with an error never replaces a stored one.
    if (job->HasError() != 0) {
        ShowAnswerError(job.Get(), bOrder);
        return static_cast<LRESULT>(-1);
    }
    switch (nFuncNo) {
    case FUNC_FUND_ACCOUNTS_QUERY:
        StoreAcceptedAnswer(m_pPort, trading_text::kFundAccounts, job.Get());
        break;
    case FUNC_FUND_COMPANIES_QUERY:
        StoreAcceptedAnswer(m_pPort, trading_text::kFundCompanies, job.Get());
        // Stored first, since LoadCompanies reads the stored answer. It ends in a product query,
        // whose answer arrives here as a later message.
        LoadCompanies();
        break;
    case FUNC_FIXED_INVEST_PRODUCTS_QUERY:
        StoreAcceptedAnswer(m_pPort, trading_text::kFixedInvestProducts, job.Get());
        ShowProducts();
        break;
    case FUNC_FIXED_REDEEM_PRODUCTS_QUERY:
        StoreAcceptedAnswer(m_pPort, trading_text::kFixedRedeemProducts, job.Get());
        ShowProducts();
        break;
    case FUNC_FUND_INFO_QUERY:
        OnFundInfoAnswer(job.Get());
        break;
    case FUNC_FIXED_INVEST_ORDER:
        if (nKey == PLAN_KEY_PRODUCT)
            OnProductAnswer(job.Get());
        else if (nKey == PLAN_KEY_AMOUNT)
            m_strAmountNote = FirstRow(job.Get()) ? Field(job.Get(), FIELD_253) : CString();
        else
            OnOrderAnswer(job.Get(), nFuncNo);
        break;
    case FUNC_FIXED_REDEEM_ORDER:
        OnOrderAnswer(job.Get(), nFuncNo);
        break;
    default:
        return 0;
    }
    // What the answers set is shown; a code set here is not typed and asks nothing again.
    if (m_hWnd) {
        // The handle is tested first because UpdateData needs a live window, and the handlers
        // above may have run message boxes or ended an order.
        m_bFilling = TRUE;
        UpdateData(FALSE);
        m_bFilling = FALSE;
    }
    return 0;
}

// Answer to the query sent at the end of LoadPlanForModify. It refreshes name, net value and
// charge type; code and company stay those of the plan, and an answer without a row keeps the
// loaded values.
void CFixedInvestPlanDlg::OnFundInfoAnswer(IKxJob* pJob) {
    if (!FirstRow(pJob))
        return;
    m_strFundName = Field(pJob, FIELD_FUND_NAME);
    m_strNav = Field(pJob, FIELD_NAV);
    m_strChargeType = ChargeTypeText(Field(pJob, FIELD_CHARGE_TYPE));
}

void CFixedInvestPlanDlg::OnProductAnswer(IKxJob* pJob) {
    if (!FirstRow(pJob))
        return;
    // The agreement comes whole (an owned text, never cut).
    const PLAN_AGREEMENT agreement = ParsePlanAgreement(ReadFieldGbk(pJob, FIELD_TEXT, 1 << 20));
    if (agreement.bAsNotice)
        m_bAgreementAsNotice = TRUE;
    m_strAgreement = agreement.strText;
    // Checked before the product fields are copied, so a product refused here leaves code, name,
    // net value and charge type empty.
    if (Field(pJob, FIELD_RESULT_CODE) == "1") {
        // The submission state is left alone: a lookup never starts one, and ending one still in its
        // boxes would let a second order out.
        BoxText(GetString(nullptr, IDS_FIP_ECONTRACT_INVALID), IDS_CAPTION_TIP, MB_ICONEXCLAMATION);
        m_strFundCode.Empty();
        m_strFundName.Empty();
        m_strNav.Empty();
        m_strChargeType.Empty();
        return;
    }
    // Code and company are taken from the answer, so later requests, such as the amount check, use
    // the company the host named for this fund and not the one chosen in the box.
    m_strFundCode = Field(pJob, FIELD_FUND_CODE);
    m_strFundName = Field(pJob, FIELD_FUND_NAME);
    m_strNav = Field(pJob, FIELD_NAV);
    m_strField448 = Field(pJob, FIELD_448);
    m_strMinAmount = Field(pJob, FIELD_252);
    m_strChargeType = ChargeTypeText(Field(pJob, FIELD_CHARGE_TYPE));
    m_strCompanyCode = Field(pJob, FIELD_COMPANY_CODE);
    m_strTradeDate = Today();
}

void CFixedInvestPlanDlg::LoadPlanForModify() {
    // 1.
    if (m_bModifyRequested)
        m_bModifyMode = TRUE;
    // 2. Only a change takes over the set the list left; a new plan never carries another plan's values.
    IFeatureParams* pParams = m_pPort ? m_pPort->GetFeatureParams() : nullptr;
    LPCSTR pszSource = pParams ? pParams->GetSourceName() : nullptr;
    // The parameter set is shared by name, so it is used only if it is filled and its source name
    // is that of the plan list's set; otherwise the dialog is only laid out.
    const BOOL bHasPlan = m_bModifyRequested && pParams && !pParams->IsEmpty() && pszSource &&
                          strcmp(pszSource, trading_text::kPlanModifySet) == 0;
    if (bHasPlan) {
        // Stays set through the whole loading, as several steps below write the code box; it is
        // cleared just before the end.
        m_bFilling = TRUE;
        // 3.
        m_strFundCode.Empty();
        m_strAmount.Empty();
        UpdateData(FALSE);
        // 4.
        auto value = [pParams](int nField) {
            LPCSTR p = pParams->GetValue(nField);
            return CString(p ? p : "");
        };
        m_strFundCode = value(FIELD_FUND_CODE);
        m_strCompanyCode = value(FIELD_COMPANY_CODE);
        m_strContractNo = value(FIELD_ORDER_NO);
        m_strPlanField448 = value(FIELD_448);
        m_strPlanAccount = value(FIELD_FUND_ACCOUNT);
        m_strPlanField169 = value(FIELD_169);
        // atoi keeps the whole part only: "500.00" becomes "500".
        m_strAmount.Format("%d", atoi(value(FIELD_AMOUNT)));
        m_strFundName = value(FIELD_FUND_NAME);
        m_strNav = value(FIELD_NAV);
        m_strPlanRecord = value(FIELD_PARAM_TEXT);
        m_strPlanCycleText = value(FIELD_CHECK_LIST);
        // Taken before the record in step 6 can replace m_strAmount, so it holds the amount from
        // the parameter set.
        m_strOldAmount = m_strAmount;
        UpdateData(FALSE);
        // 5. The cycle; a code not offered leaves none chosen.
        const int nCycleCode = PlanNumberText(Part(m_strPlanCycleText, 1));
        int nCycleItem = -1;
        for (int i = 0; i < m_cboCycle.GetCount(); ++i)
            if (nCycleCode >= 0 && static_cast<int>(m_cboCycle.GetItemData(i)) == nCycleCode)
                nCycleItem = i;
        m_cboCycle.SetCurSel(nCycleItem);
        // SetCurSel does not notify the dialog, so the handler is called by hand, before the day
        // index is worked out and checked against the day box.
        OnCycleChange();
        const int nDayNumber = PlanNumberText(Part(m_strPlanCycleText, 2));
        if (nCycleCode == PLAN_CYCLE_MONTHLY && nDayNumber >= 1) {
            // The monthly list starts at the lowest debit day.
            const int nLowest = g_DTKKXX >= 1 && g_DTKKXX <= 28 ? static_cast<int>(g_DTKKXX) : 1;
            // Turns a day of the month into a list index. With a lowest debit day of 5, day 10
            // becomes index 5; with a value outside 1 to 28 the list counts from 1 and day 10
            // becomes index 9.
            m_nDay = nDayNumber - nLowest;
        } else {
            // In the other cycles day 1 is item 0; a missing day leaves none chosen.
            m_nDay = nDayNumber >= 1 ? nDayNumber - 1 : -1;
        }
        // A day beyond the end of the list counts as not chosen. The old day is saved after this
        // check, so both start out equal.
        if (m_nDay >= m_cboDay.GetCount())
            m_nDay = -1;
        m_nOldDay = m_nDay;
        // 6. The record: fields of at most 63 bytes, numbers checked.
        PLAN_RECORD record;
        const PlanRecordResult parsed = ParsePlanRecord(m_strPlanRecord, record);
        if (parsed != PLAN_RECORD_OK)
            DebugTrace("plan dialog: the plan's record is not complete (%d); its readable fields are used\n",
                       static_cast<int>(parsed));
        // The amount in the record wins over the one from the parameter set, unless it is empty.
        const CString strRecordAmount = CutGbk(record.strAmount, kRecordFieldBytes);
        if (!strRecordAmount.IsEmpty())
            m_strAmount = strRecordAmount;
        CString strEnd = CutGbk(record.strEndDate, kRecordFieldBytes);
        strEnd.Trim();
        const COleDateTime now = COleDateTime::GetCurrentTime();
        COleDateTime end;
        // The length is tested first, so the date is built only from eight characters: "20251231"
        // gives 2025, 12, 31. A day that does not exist, such as "20250231", gets an invalid
        // status and takes the other branch.
        if (strEnd.GetLength() == 8 && (end = COleDateTime(atoi(strEnd.Left(4)), atoi(strEnd.Mid(4, 2)),
                                                           atoi(strEnd.Mid(6, 2)), 0, 0, 0))
                                               .GetStatus() == COleDateTime::valid) {
            m_dtEnd = end;
            m_strOldEndDate.Format("%04d%02d%02d", end.GetYear(), end.GetMonth(), end.GetDay());
        } else {
            m_dtEnd = now;
            // Without a usable end date the picker starts today and allows a hundred years. The
            // day is capped at 28 because that day exists in every month of every year.
            const COleDateTime last(now.GetYear() + 100, now.GetMonth(),
                                    now.GetDay() > 28 ? 28 : now.GetDay(), 0, 0, 0);
            m_dtpEnd.SetRange(&now, &last);
        }
        // The record counts priorities from 1 to 10, the box from 0 to 9; a number outside that
        // range keeps the present choice.
        if (record.nPriority >= 1 && record.nPriority <= 10)
            m_nPriority = record.nPriority - 1;
        // Record values and box items run in opposite order: condition 1 is item 1, condition 2 is
        // item 0.
        if (record.nEndCondition == 1) {
            m_cboEndMode.SetCurSel(1);
            OnEndModeChange();
        } else if (record.nEndCondition == 2) {
            m_cboEndMode.SetCurSel(0);
            // This branch sets the member and the layout itself. The later UpdateData(FALSE)
            // writes m_nEndMode to the box, so the member must agree with the selection.
            m_nEndMode = 0;
            SetItemText(IDC_FIP_START_LABEL, IDS_FIP_END_DATE_LABEL);
            ShowItem(IDC_FIP_START, FALSE);
            ShowItem(IDC_FIP_END_LABEL, FALSE);
            // The end date picker takes the place of the hidden start picker. A hidden window
            // still has its rectangle, and it is converted to client coordinates because
            // MoveWindow expects them for a child window.
            const CRect rcStart = [this] {
                CRect rc;
                m_dtpStart.GetWindowRect(&rc);
                ScreenToClient(&rc);
                return rc;
            }();
            m_dtpEnd.MoveWindow(&rcStart);
            ShowItem(IDC_FIP_END, TRUE);
            EnableItem(IDC_FIP_END, TRUE);
            ShowItem(IDC_FIP_TOTAL, FALSE);
            ShowItem(IDC_FIP_TOTAL_UNIT, FALSE);
        }
        m_strTotal = CutGbk(record.strTotal, kRecordFieldBytes);
        // Only 0 and 1 are taken, and they are used directly as the item index.
        if (record.nPostpone == 0 || record.nPostpone == 1) {
            m_nPostpone = record.nPostpone;
            m_cboPostpone.SetCurSel(m_nPostpone);
        }
        for (int i = 0; i < 3; ++i)
            m_strRecordExtra[i] = CutGbk(record.strExtra[i], kRecordFieldBytes);
        // 7.
        ShowItem(IDC_FIP_DAY_TEXT, FALSE);
        UpdateData(FALSE);
        // Sent once the code and company of the plan are in the members; OnFundInfoAnswer takes
        // the answer.
        SendLookup(FUNC_FUND_INFO_QUERY, 0,
                   {{FIELD_FUND_CODE, m_strFundCode}, {FIELD_COMPANY_CODE, m_strCompanyCode}});
        // 8.
        EnableItem(IDC_FIP_CODE, FALSE);
        for (UINT nId : {IDC_FIP_CYCLE, IDC_FIP_DAY, IDC_FIP_END_MODE})
            EnableItem(nId, TRUE);
        for (UINT nId : {IDC_FIP_PURPOSE_LABEL, IDC_FIP_PURPOSE, IDC_FIP_COMPANY_LABEL, IDC_FIP_COMPANY})
            ShowItem(nId, FALSE);
        EnableItem(IDC_FIP_START, FALSE);
        EnableItem(IDC_FIP_END, TRUE);
    }
    // Runs for a new plan too, so both uses of the dialog get the same row layout.
    PlaceTradeDateRow();
    UpdateData(FALSE);
    m_bFilling = FALSE;
    if (bHasPlan)
        pParams->Op0();
}

// Hides the trade date row and moves the postpone label and box into its place. The rectangles of
// the hidden controls remain readable, so hiding them first does no harm.
void CFixedInvestPlanDlg::PlaceTradeDateRow() {
    ShowItem(IDC_FIP_TRADE_DATE_LABEL, FALSE);
    ShowItem(IDC_FIP_TRADE_DATE, FALSE);
    auto rectOf = [this](UINT nId) {
        CRect rc;
        if (CWnd* p = GetDlgItem(static_cast<int>(nId))) {
            p->GetWindowRect(&rc);
            ScreenToClient(&rc);
        }
        return rc;
    };
    const CRect rcDateLabel = rectOf(IDC_FIP_TRADE_DATE_LABEL);
    const CRect rcDate = rectOf(IDC_FIP_TRADE_DATE);
    const CRect rcLabel = rectOf(IDC_FIP_POSTPONE_LABEL);
    if (CWnd* p = GetDlgItem(IDC_FIP_POSTPONE_LABEL))
        p->MoveWindow(rcDateLabel.right - rcLabel.Width(), rcDateLabel.top, rcLabel.Width(),
                      rcLabel.Height());
    const CRect rcBox = rectOf(IDC_FIP_POSTPONE);
    if (CWnd* p = GetDlgItem(IDC_FIP_POSTPONE))
        p->MoveWindow(rcDate.left, rcDate.top, rcBox.Width(), rcBox.Height());
}
