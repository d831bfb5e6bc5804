// The extended fixed-investment order screen's product, order and answers: a row of the list or a
// typed code fills the product and its account (the last matching row of "JJZHCX"), the checks in
// their fixed order, the confirmation and one FUNC_FIXED_INVEST_ORDER (2130), a change of the plan
// taken over only for that plan. The guard keeps a second press from sending another order.
#include "orvanta/trading/plan_terms.h"
#include "orvanta/trading/jjzndtex.h"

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
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/order_submit.h"
#include "orvanta/trading/row_report.h"
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/trading_literals.h"

#include <cstdlib>

namespace {

// A row activation or a typed six-character code fills the same product members, and TakeAccount
// then finds the account through the company code. OnOrder goes through guard, CheckOrder,
// confirmation and SendOrder; CheckOrder copies the members into a PLAN_EXTENDED_ORDER, so the
// form can be emptied as soon as SendOrder returns. The guard taken in OnOrder has to be stopped
// on a path that sends nothing, and after a send the answer handling releases it. m_bFromPlanList
// and m_strPlanCode together decide whether the order changes a plan or makes a new one.
constexpr int kCodeLength = 6;
constexpr int kRowField = 255;
constexpr int kOrderNoField = 31;
constexpr int kTextField = 1023;
// Win32 message box flags: 0x40 is the information icon, 0x10 the stop icon, and 0x21 the question
// icon with OK and Cancel, which is why OnOrder tests for IDOK.
constexpr UINT kInfoFlags = 0x40;
constexpr UINT kStopFlags = 0x10;
constexpr UINT kConfirmFlags = 0x21;
constexpr LONG kVariantRiskCheck = 18;

// Gives the date as eight digits, 4 March 2024 as "20240304", so that CheckOrder can compare two
// dates as numbers. A picker without a window or without a chosen date gives today's local date.
CString PickerDate(CDateTimeCtrl& picker) {
    SYSTEMTIME st = {};
    if (!picker.GetSafeHwnd() || picker.GetTime(&st) != GDT_VALID)
        ::GetLocalTime(&st);
    CString s;
    s.Format("%04d%02d%02d", st.wYear, st.wMonth, st.wDay);
    return s;
}

} // namespace

// ---- The product ---------------------------------------------------------------------------------------

void CJJZNDTEX::TakeAccount() {
    // Without a company code there is nothing to match, and the account stays as the caller left
    // it.
    if (m_strCompanyCode.IsEmpty())
        return;
    CKxJobPtr accounts(OpenNamedAnswer(GetPort(), trading_text::kFundAccounts));
    if (!accounts)
        return;
    CJobAnswerRows rows(accounts.Get());
    if (!rows.FirstRow())
        return;
    // FirstRow already stands on a row, so the test comes before NextRow. When no row matches,
    // m_strFundAccount keeps what the caller put there: the row's own account or nothing.
    do {
        if (rows.Field(FIELD_COMPANY_CODE) == m_strCompanyCode)
            m_strFundAccount = rows.Field(FIELD_FUND_ACCOUNT);
    } while (rows.NextRow());
}

void CJJZNDTEX::ShowProducts() {
    CKxJobPtr products(OpenNamedAnswer(GetPort(), ListName()));
    if (products)
        ShowProducts(products.Get());
}

void CJJZNDTEX::ShowProducts(IKxJob* pAnswer) {
    // Takes the typed text into the members first, because OnJobAnswer later writes the members
    // back and would otherwise overwrite what the user is typing.
    UpdateData(TRUE);
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pAnswer), 0);
}

LRESULT CJJZNDTEX::OnListRowActivate(WPARAM, LPARAM lParam) {
    const char* pszReport = reinterpret_cast<const char*>(lParam);
    CString strReport(pszReport ? pszReport : "");
    // A lone number such as "3" is handed on as "3,"; a null report becomes just ",".
    if (strReport.Find(',') < 0)
        strReport += ",";
    const std::vector<int> rows = ParseRowReport(strReport);
    // Returns before anything is emptied, so a report that names no row leaves the form alone.
    if (rows.empty())
        return -1;
    CKxJobPtr products(OpenNamedAnswer(GetPort(), ListName()));
    // Another product: a change of the plan taken over is no longer pending.
    m_bFromPlanList = FALSE;
    // Emptied before the answer is looked at, so that a missing answer or a position outside it
    // leaves an empty product and not the former one with its account.
    m_strFundCode.Empty();
    m_strFundName.Empty();
    m_strAmount.Empty();
    m_strFundAccount.Empty();
    m_strReferrer.Empty();
    m_strCompanyCode.Empty();
    Repaint({IDC_EX_NAME, IDC_EX_ACCOUNT, IDC_EX_AMOUNT, IDC_EX_REFERRER});
    if (!products) {
        UpdateData(FALSE);
        Box(IDS_EX_JOB_BROKEN, IDS_EX_CAPTION_INFO, kStopFlags);
        return -1;
    }
    IKxJob* pRow = products.Get();
    // Only the first reported row counts. If the kept answer no longer has that position, the
    // fields stay empty.
    if (SeekAnswerRow(pRow, rows.front())) {
        m_strFundCode = ReadFieldGbk(pRow, CodeField(), kRowField);
        m_strFundName = ReadFieldGbk(pRow, NameField(), kRowField);
        m_strCompanyCode = ReadFieldGbk(pRow, CompanyField(), kRowField);
        // A fund row brings its own account, which TakeAccount replaces if the account list has
        // the company. A wealth row reads none, so its account can only come from TakeAccount; its
        // code is passed to the host instead.
        if (!IsWealth())
            m_strFundAccount = ReadFieldGbk(pRow, FIELD_FUND_ACCOUNT, kRowField);
        else if (IAddinPort* pPort = GetPort())
            pPort->LinkCode(0, 35, m_strFundCode);
        TakeAccount();
    }
    UpdateData(FALSE);
    return 0;
}

void CJJZNDTEX::OnCodeChange() {
    // Writing text into an edit raises its change notification too, so changes are ignored while
    // m_bShowingData is set.
    if (m_bShowingData)
        return;
    CheckEditInput(this, &m_editCode, INPUT_ALNUM, -1);
    // The code of the plan taken over keeps the change; any other code ends it.
    if (m_bFromPlanList && m_strFundCode == m_strPlanCode)
        return;
    m_bFromPlanList = FALSE;
    // The lookup waits for the sixth character: "00001" stops here, "000011" goes on.
    if (m_strFundCode.GetLength() != kCodeLength) {
        UpdateData(FALSE);
        return;
    }
    m_strFundName.Empty();
    m_strAmount.Empty();
    m_strCompanyCode.Empty();
    m_strFundAccount.Empty();
    Repaint({IDC_EX_NAME, IDC_EX_AMOUNT, IDC_EX_ACCOUNT, IDC_EX_REFERRER});
    CKxJobPtr products(OpenNamedAnswer(GetPort(), ListName()));
    if (!products) {
        Box(IDS_EX_NO_PRODUCTS, IDS_EX_CAPTION_INFO, kStopFlags);
        return;
    }
    CJobAnswerRows rows(products.Get());
    // FindCodeRow only gives a position; the answer's cursor has to be put on it before
    // ReadFieldGbk can read that row.
    const int nRow = FindCodeRow(rows, CodeField(), m_strFundCode);
    IKxJob* pRow = products.Get();
    if (nRow < 0 || !SeekAnswerRow(pRow, nRow)) {
        CString strText;
        // Formatted before the code is emptied, since the message names the code.
        strText.Format(GetString(nullptr, IDS_EX_NO_CODE), static_cast<LPCSTR>(m_strFundCode));
        m_strFundCode.Empty();
        m_strFundName.Empty();
        m_strCompanyCode.Empty();
        BoxText(strText, IDS_EX_CAPTION_INFO, kStopFlags | MB_OKCANCEL);
        UpdateData(FALSE);
        return;
    }
    // The row's own code replaces the typed one, so the order carries it as the list holds it.
    m_strFundCode = ReadFieldGbk(pRow, CodeField(), kRowField);
    m_strFundName = ReadFieldGbk(pRow, NameField(), kRowField);
    m_strCompanyCode = ReadFieldGbk(pRow, CompanyField(), kRowField);
    // Needs the company code read just above.
    TakeAccount();
    EndWait();
    EnableSubmitButton(TRUE);
    FocusItem(IDC_EX_START);
    UpdateData(FALSE);
}

void CJJZNDTEX::OnAmountSpin(NMHDR* pNMHDR, LRESULT* pResult) {
    ::OnAmountSpin(this, m_strAmount, pNMHDR, pResult);
}

// ---- The order -----------------------------------------------------------------------------------------

void CJJZNDTEX::OnOrder() {
    // A refusal leaves nothing to undo. From here on, an exit that sends nothing must call
    // m_guard.Stop, or the guard would go on counting an order as under way.
    if (!BeginOrderSubmit(*this, m_guard))
        return;
    m_strFundCode.Trim();
    PLAN_EXTENDED_ORDER order;
    if (!CheckOrder(order)) {
        m_guard.Stop();
        return;
    }
    // FromTyped gives zero for a text it cannot read and no pOk is passed, so this relies on
    // CheckOrder having accepted the amount.
    const CMoneyText amount = CMoneyText::FromTyped(order.strAmount);
    CString strFormat = GetString(nullptr, IsWealth() ? IDS_EX_CONFIRM_WEALTH : IDS_EX_CONFIRM_FUND);
    if (m_nFuncNo == 0)
        strFormat.Empty();
    // The amount is shown from its exact decimal, rounded as "%.2f" would.
    strFormat.Replace("%.2f", "%s");
    CString strText;
    // The string resource must hold its placeholders in this order: category, code, name, account,
    // amount. Format cannot check them, and a "%.2f" left in place would read a string pointer as
    // a double.
    if (!strFormat.IsEmpty())
        strText.Format(strFormat, static_cast<LPCSTR>(GetString(nullptr, IDS_EX_CATEGORY)),
                       static_cast<LPCSTR>(order.strCode), static_cast<LPCSTR>(m_strFundName),
                       static_cast<LPCSTR>(order.strAccount), static_cast<LPCSTR>(amount.Format2()));
    // Without the host's message box the answer counts as Cancel, so an order is not sent
    // unconfirmed.
    IKxGUIUtility* pGui = GetGuiUtility();
    const int nAnswer = pGui ? pGui->MessageBoxEx(strText, GetString(nullptr, IDS_EX_CONFIRM_CAPTION),
                                                  kConfirmFlags, m_hWnd, 1, nullptr)
                             : IDCANCEL;
    if (nAnswer != IDOK) {
        // A cancelled confirmation empties the form and ends a pending change.
        m_guard.Stop();
        m_bFromPlanList = FALSE;
    } else {
        SendOrder(order);
    }
    // Reached after a send as well as after a cancel; SendOrder has already worked from its own
    // copy of the values.
    m_strReferrer.Empty();
    m_strAmount.Empty();
    m_strFundName.Empty();
    m_strFundAccount.Empty();
    m_strFundCode.Empty();
    m_strDebitDay.Empty();
    Repaint({IDC_EX_NAME, IDC_EX_ACCOUNT, IDC_EX_AMOUNT, IDC_EX_CODE, IDC_EX_DAY});
    UpdateData(FALSE);
}

// Checks code, dates, debit day and amount and stops at the first failure, which shows its own
// message. On FALSE the order may be partly filled, with the dates for example, and must not be
// used.
BOOL CJJZNDTEX::CheckOrder(PLAN_EXTENDED_ORDER& order) {
    if (!CheckPlanFundCode(this, m_strFundCode, m_editCode,
                           {IDS_EX_ENTER_CODE, IDS_EX_CODE_SHORT, IDS_EX_CODE_INVALID})) {
        return FALSE;
    }
    order.strBegin = PickerDate(m_dtpStart);
    order.strEnd = PickerDate(m_dtpEnd);
    // As eight-digit numbers the dates sort like the calendar: 20240131 is below 20240201. Equal
    // dates pass.
    if (atol(order.strEnd) < atol(order.strBegin)) {
        Box(IDS_EX_DATES_WRONG, IDS_CAPTION_TIP, kInfoFlags);
        return FALSE;
    }
    CString strDay = m_strDebitDay;
    strDay.Trim();
    // At most two characters, digits only. "5" and "05" both give 5 and are sent as typed apart
    // from outer blanks; "1a", "+5" and "031" give 0 and so end in the range message, as "32"
    // does.
    const BOOL bDigits = !strDay.IsEmpty() && strDay.GetLength() <= 2 &&
                         strDay.SpanIncluding("0123456789").GetLength() == strDay.GetLength();
    const int nDay = bDigits ? atoi(strDay) : 0;
    if (strDay.IsEmpty() || nDay < 1 || nDay > 31) {
        Box(strDay.IsEmpty() ? IDS_EX_ENTER_DAY : IDS_EX_DAY_RANGE, IDS_CAPTION_TIP, kInfoFlags);
        FocusItem(IDC_EX_DAY);
        return FALSE;
    }
    CString strAmount;
    // The text CheckPlanAmount hands back, not the raw edit text, is what gets confirmed and sent.
    if (!CheckPlanAmount(this, m_strAmount, IDC_EX_AMOUNT, IDS_EX_ENTER_AMOUNT, &strAmount)) {
        return FALSE;
    }
    order.strAccount = m_strFundAccount;
    order.strCode = m_strFundCode;
    order.strDebitDay = strDay;
    order.strAmount = strAmount;
    order.strReferrer = m_strReferrer;
    order.strCompanyCode = m_strCompanyCode;
    // Only the plan taken over, still holding its own product, is changed.
    order.bChange = m_bFromPlanList && m_strFundCode == m_strPlanCode;
    // Copied for a new order too; SendOrder sends it only when bChange is set.
    order.strOrderNo = m_strOrderNo;
    order.bRiskCheck = g_JYFXJS != 0 && g_FirmVariant == kVariantRiskCheck;
    return TRUE;
}

void CJJZNDTEX::SendOrder(const PLAN_EXTENDED_ORDER& order) {
    EnableSubmitButton(FALSE);
    CKxJobPtr job(NewScreenJob(this, FUNC_FIXED_INVEST_ORDER));
    if (!job) {
        m_guard.Stop();
        return;
    }
    job->SetField(FIELD_FUND_ACCOUNT, order.strAccount, 0);
    job->SetField(FIELD_FUND_CODE, order.strCode, 0);
    job->SetField(FIELD_449, order.strDebitDay, 0);
    job->SetField(FIELD_AMOUNT, order.strAmount, 0);
    job->SetField(FIELD_BEGIN_DATE, order.strBegin, 0);
    job->SetField(FIELD_END_DATE, order.strEnd, 0);
    job->SetField(FIELD_485, order.strReferrer, 0);
    job->SetField(FIELD_COMPANY_CODE, order.strCompanyCode, 0);
    // These two fields make the request a change; without them it asks for a new plan.
    if (order.bChange) {
        job->SetField(FIELD_OP_MODE, "1", 0);
        job->SetField(FIELD_ORDER_NO, order.strOrderNo, 0);
    }
    // Cleared before Send, so the next order counts as new even if this one fails to go out. The
    // choice for this order is already held in order.bChange.
    m_bFromPlanList = FALSE;
    m_bRiskCheck = order.bRiskCheck;
    CString strRisk;
    strRisk.Format("%d", m_bRiskCheck ? 1 : 0);
    // In the request this field carries the risk check flag, "1" or "0", whatever its name
    // suggests.
    job->SetField(FIELD_RESULT_CODE, strRisk, 0);
    // The guard learns of the order only once Send has taken it; the answer arrives in OnJobAnswer
    // through WM_JOB_ANSWER.
    if (!job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FIXED_INVEST_ORDER, 0)) {
        m_guard.Stop();
        return;
    }
    m_guard.Sent(FUNC_FIXED_INVEST_ORDER);
}

// ---- The answers ---------------------------------------------------------------------------------------

LRESULT CJJZNDTEX::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    // Without a job the function that answered cannot be told, so an outstanding order is given up
    // and the button is released.
    if (!job) {
        EndWait();
        if (m_guard.IsOutstanding())
            m_guard.Stop();
        EnableSubmitButton(TRUE);
        Box(IDS_EX_NO_JOB, IDS_EX_CAPTION_INFO, kStopFlags);
        return -1;
    }
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    if (nFuncNo == FUNC_FIXED_INVEST_ORDER) {
        // An answer the guard does not accept is dropped before it can show a message or empty the
        // form.
        if (!m_guard.TakeAnswer(static_cast<int>(lParam)))
            return 0;
        if (job->HasError()) {
            m_guard.Stop();
            const LPCSTR pszError = job->GetErrorText();
            CString strText;
            // The server's text goes in as an argument and not as the format, so a percent sign in
            // it is not read as a placeholder.
            strText.Format(GetString(nullptr, IDS_EX_REFUSED),
                           CutGbk(pszError ? pszError : "", kTextField).GetString());
            BoxText(strText, IDS_EX_CAPTION_INFO, kStopFlags);
            EnableSubmitButton(TRUE);
            return -1;
        }
        OnOrderAnswer(job.Get());
    } else if (nFuncNo == FUNC_FUND_ACCOUNTS_QUERY) {
        // Kept under the name TakeAccount opens. The account on screen is not looked up again
        // until the next row or code.
        StoreAcceptedAnswer(pPort, trading_text::kFundAccounts, job.Get());
    } else if (nFuncNo == FUNC_FIXED_INVEST_PRODUCTS_QUERY ||
               nFuncNo == FUNC_WEALTH_FIXED_INVEST_PRODUCTS_QUERY) {
        const LPCSTR pszName = nFuncNo == FUNC_FIXED_INVEST_PRODUCTS_QUERY
                                   ? trading_text::kFixedInvestProducts
                                   : trading_text::kWealthFixedProducts;
        // A refused list is shown but never stored where other screens read it.
        StoreAcceptedAnswer(pPort, pszName, job.Get());
        // An answer for the other kind of product is kept under its name but does not replace this
        // screen's list.
        if (nFuncNo == m_nFuncNo)
            ShowProducts(job.Get());
    }
    UpdateData(FALSE);
    return 0;
}

// The server's own text is preferred; if it is blank, our sentence with the order number is shown.
// An answer without rows leaves both empty, and the sentence then has no number.
void CJJZNDTEX::OnOrderAnswer(IKxJob* pJob) {
    CString strOrderNo, strServer;
    if (SeekAnswerRow(pJob, 0)) {
        strOrderNo = ReadFieldGbk(pJob, FIELD_ORDER_NO, kOrderNoField);
        strServer = ReadFieldGbk(pJob, FIELD_TEXT, kTextField);
        strServer.Trim();
    }
    CString strText = strServer;
    if (strText.IsEmpty())
        strText.Format(GetString(nullptr, IDS_EX_SENT), static_cast<LPCSTR>(strOrderNo));
    // Stopped before the box, so the order no longer counts as outstanding while the message is
    // open.
    m_guard.Stop();
    BoxText(strText, IDS_EX_CAPTION_INFO, kInfoFlags);
    EnableSubmitButton(TRUE);
    // Only the members are emptied here; the UpdateData(FALSE) at the end of OnJobAnswer brings
    // that to the screen.
    m_strFundCode.Empty();
    m_strFundName.Empty();
    m_strCompanyCode.Empty();
    m_strFundAccount.Empty();
    m_strDebitDay.Empty();
}
