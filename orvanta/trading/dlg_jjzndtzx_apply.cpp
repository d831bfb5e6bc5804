// The fixed-investment application screen's end date, application and answers: the end date counted
// in periods, the checks in their fixed order, the company and account of the product, the customer
// statement, the nine-line confirmation and one FUNC_FIXED_INVEST_ORDER (2130); its answer clears
// the form. The guard keeps a second press from sending another application while one is out.
#include "orvanta/trading/plan_terms.h"
#include "orvanta/trading/dlg_jjzndtzx.h"

#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/plan_end_date.h"
#include "orvanta/trading/order_submit.h"
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/trading_literals.h"

#include <cstdlib>

namespace {

// Takes a filled form through to a sent application and handles the answers to the screen's
// requests. OnApply passes one PLAN_APPLICATION through the checks, the account lookup, the
// statement and the confirmation before SendApplication copies it into a job. The guard is taken
// first, and each way out before a successful send must stop it; after that it is held until
// OnJobAnswer sees the end of the application. OnJobAnswer also stores the account, company and
// product answers that the rest of the screen reads.
constexpr int kOrderNoField = 31;
constexpr int kTextField = 511;
constexpr int kStatementStyle = 8;
constexpr UINT kConfirmFlags = 0x100021;
constexpr UINT kInfoFlags = 0x40;

// The periods typed: digits only (the edit lets nothing else in); a longer count is cut.
int PeriodsOf(const CString& strPeriods) {
    // An empty text gives 0 and more than six characters give PLAN_MAX_PERIODS, so atoi never
    // meets a number too large for an int. "12" gives 12, and "1234567" gives the maximum.
    if (strPeriods.IsEmpty() || strPeriods.GetLength() > 6)
        return strPeriods.IsEmpty() ? 0 : PLAN_MAX_PERIODS;
    return atoi(strPeriods);
}

} // namespace

// ---- The end date --------------------------------------------------------------------------------------

void CDlg_JJZNDTZX::CalcEndDate() {
    // The typed periods are still only in the edit, so they are read into m_strPeriods before the
    // calculation.
    UpdateData(TRUE);
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    // Counts from today's date on the local clock, not from the start date shown on the form.
    const PLAN_DATE end =
        CalcPlanEndDate(now.wYear, now.wMonth, now.wDay, DebitDay(), PeriodsOf(m_strPeriods));
    m_dtEnd.SetDate(end.nYear, end.nMonth, end.nDay);
    if (m_dtpEndDate.GetSafeHwnd())
        m_dtpEndDate.SetTime(m_dtEnd);
    // Writes m_dtEnd to the picker along with the other members, so the new date must already be
    // in the member by now.
    UpdateData(FALSE);
}

void CDlg_JJZNDTZX::OnDebitDayChange() {
    // Only position 1, the number of periods, derives the end date from the debit day; a date the
    // user picked is left alone.
    if (m_cboExpiry.GetSafeHwnd() && m_cboExpiry.GetCurSel() == 1)
        CalcEndDate();
}

// ---- The application -----------------------------------------------------------------------------------

void CDlg_JJZNDTZX::OnApply() {
    // A refused start leaves without stopping the guard, so an application already out keeps it.
    if (!BeginOrderSubmit(*this, m_guard))
        return;
    m_strFundCode.Trim();
    PLAN_APPLICATION app;
    // From here on the guard is held, and each early return has to stop it or the next press would
    // be refused.
    if (!CheckApplication(app)) {
        m_guard.Stop();
        return;
    }
    FindCompanyAndAccount(app);
    if (!ConfirmStatement()) {
        m_guard.Stop();
        return;
    }
    // Any reply other than OK, including closing the box, ends the attempt with nothing sent.
    if (HostMessageBox(ConfirmationText(app), GetString(nullptr, IDS_FIP_CONFIRM_CAPTION), kConfirmFlags) !=
        IDOK) {
        m_guard.Stop();
        return;
    }
    SendApplication(app);
}

// Stops at the first failed check and fills app along the way, so app is complete only after TRUE,
// and even then lacks the company and account that FindCompanyAndAccount adds.
BOOL CDlg_JJZNDTZX::CheckApplication(PLAN_APPLICATION& app) {
    if (!CheckPlanFundCode(this, m_strFundCode, m_editCode,
                           {IDS_FIP_ENTER_CODE, IDS_FIP_CODE_SHORT, IDS_FIP_CODE_BAD})) {
        return FALSE;
    }
    // An amount that is not above 0 is refused, as the extended screen refuses it.
    CString strAmount;
    if (!CheckPlanAmount(this, m_strAmount, IDC_ZX_AMOUNT, IDS_FIP_ENTER_AMOUNT, &strAmount)) {
        return FALSE;
    }
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    app.strCode = m_strFundCode;
    app.strAmount = strAmount;
    app.strBegin.Format("%d%02d%02d", now.wYear, now.wMonth, now.wDay);
    app.strDebitDay.Format("%d", DebitDay());
    // Reads the picker into the member itself, because ConfirmationText prints m_dtEnd and must
    // show the same date that goes into strEnd.
    if (m_dtpEndDate.GetSafeHwnd())
        m_dtpEndDate.GetTime(m_dtEnd);
    if (m_dtEnd.GetStatus() != COleDateTime::valid) {
        Box(IDS_ZX_END_DATE_WRONG, IDS_CAPTION_TIP, kInfoFlags);
        return FALSE;
    }
    app.strEnd.Format("%04d%02d%02d", m_dtEnd.GetYear(), m_dtEnd.GetMonth(), m_dtEnd.GetDay());
    // As yyyymmdd numbers the dates compare in calendar order: 20250201 is above 20250131. An end
    // date equal to today is refused as well.
    if (atol(app.strEnd) <= atol(app.strBegin)) {
        Box(IDS_ZX_END_DATE_WRONG, IDS_CAPTION_TIP, kInfoFlags);
        return FALSE;
    }
    // Turns the displayed charge text back into its code; any text other than the back-end one,
    // even an empty one, gives "1".
    app.strCharge = m_strChargeType == GetString(nullptr, IDS_FIP_CHARGE_BACK) ? "2" : "1";
    app.strField448 = m_strField448;
    app.strLower = m_strLowerLimit;
    app.strUpper = m_strUpperLimit;
    return TRUE;
}

// Looks the code up in the kept products for its company, then looks for the fund account held
// with that company. Whatever cannot be found stays empty in app; this step does not stop the
// application.
void CDlg_JJZNDTZX::FindCompanyAndAccount(PLAN_APPLICATION& app) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr products(OpenNamedAnswer(pPort, trading_text::kFixedInvestProducts));
    if (!products)
        return;
    CJobAnswerRows rows(products.Get());
    const int nRow = FindCodeRow(rows, FIELD_FUND_CODE, app.strCode);
    if (nRow < 0 || !SeekAnswerRow(products.Get(), nRow))
        return;
    // The company comes from the product's own row, not from the filter combo, which may stand at
    // all companies.
    app.strCompanyCode = ReadFieldGbk(products.Get(), FIELD_COMPANY_CODE, 63);
    if (app.strCompanyCode.IsEmpty())
        return;
    CKxJobPtr accounts(OpenNamedAnswer(pPort, trading_text::kFundAccounts));
    if (!accounts)
        return;
    CJobAnswerRows accountRows(accounts.Get());
    app.strAccount = FindCompanyAccount(accountRows, ACCOUNT_FUND, app.strCompanyCode).strAccount;
}

BOOL CDlg_JJZNDTZX::ConfirmStatement() {
    CString strText;
    const HomeFileResult read = ReadHomeFile(GetPort(), trading_text::kPlanStatementFile, strText);
    // Only a missing statement file lets the application go on without the dialog; any other read
    // result shows it.
    if (read == HOME_FILE_MISSING)
        return TRUE;
    CNoticeDlg dlg(this);
    CRect rc;
    GetClientRect(&rc);
    // The notice takes its rectangle in screen coordinates, so the client area is converted first.
    ClientToScreen(&rc);
    dlg.m_rcScreen = rc;
    dlg.m_strCaption = GetString(nullptr, IDS_FIP_STATEMENT_CAPTION);
    dlg.m_nStyle = kStatementStyle;
    dlg.m_strText = strText;
    return dlg.DoModal() == IDOK;
}

// Takes the fund name and end date from the form's members and the start date from the clock; the
// other variable lines come from app, so they show what is sent.
CString CDlg_JJZNDTZX::ConfirmationText(const PLAN_APPLICATION& app) const {
    SYSTEMTIME now = {};
    ::GetLocalTime(&now);
    CString s, line;
    line.Format("操作类别:%s\r\n", "基金定时定额申请");
    s += line;
    line.Format("基金代码:%s\r\n", static_cast<LPCSTR>(app.strCode));
    s += line;
    line.Format("基金名称:%s\r\n", static_cast<LPCSTR>(m_strFundName));
    s += line;
    line.Format("基金帐号:%s\r\n", static_cast<LPCSTR>(app.strAccount));
    s += line;
    line.Format("扣款周期:%s\r\n", "每月");
    s += line;
    line.Format("扣 款 日:%s日\r\n", static_cast<LPCSTR>(app.strDebitDay));
    s += line;
    line.Format("每期投资金额:%s元\r\n", static_cast<LPCSTR>(app.strAmount));
    s += line;
    line.Format("开始时间:%d年%02d月%02d日\r\n", now.wYear, now.wMonth, now.wDay);
    s += line;
    line.Format("结束时间:%d年%02d月%02d日\r\n", m_dtEnd.GetYear(), m_dtEnd.GetMonth(), m_dtEnd.GetDay());
    s += line;
    return s;
}

// Ends in one of two states: the job is out with the guard marked and the button off, or nothing
// was sent and the guard is stopped.
void CDlg_JJZNDTZX::SendApplication(const PLAN_APPLICATION& app) {
    CKxJobPtr job(NewScreenJob(this, FUNC_FIXED_INVEST_ORDER));
    if (!job) {
        m_guard.Stop();
        return;
    }
    job->SetField(FIELD_COMPANY_CODE, app.strCompanyCode, 0);
    job->SetField(FIELD_FUND_ACCOUNT, app.strAccount, 0);
    job->SetField(FIELD_FUND_CODE, app.strCode, 0);
    job->SetField(FIELD_AMOUNT, app.strAmount, 0);
    job->SetField(FIELD_BEGIN_DATE, app.strBegin, 0);
    job->SetField(FIELD_449, app.strDebitDay, 0);
    job->SetField(FIELD_END_DATE, app.strEnd, 0);
    job->SetField(FIELD_OP_MODE, "0", 0);
    job->SetField(FIELD_CHARGE_TYPE, app.strCharge, 0);
    job->SetField(FIELD_1228, "0", 0);
    job->SetField(FIELD_448, app.strField448, 0);
    job->SetField(FIELD_419, app.strLower, 0);
    job->SetField(FIELD_432, app.strUpper, 0);
    // When sending fails no answer will come to release the guard, so it is released here.
    if (!job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_FIXED_INVEST_ORDER, 0)) {
        m_guard.Stop();
        return;
    }
    // Records which function is out; TakeAnswer later decides by it whether an order answer is the
    // awaited one.
    m_guard.Sent(FUNC_FIXED_INVEST_ORDER);
    EnableControls(FALSE);
}

// ---- The answers ---------------------------------------------------------------------------------------

LRESULT CDlg_JJZNDTZX::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    // Without a job there is no function number to tell which request has ended, so an application
    // that is out is treated as finished.
    if (!job) {
        // The application it answered is over: the button comes back.
        if (m_guard.IsOutstanding())
            m_guard.Stop();
        // Has to follow the Stop above, since EnableControls keeps the button off while the guard
        // is outstanding.
        EnableControls(TRUE);
        Box(IDS_FIP_NO_JOB, IDS_FIP_CAPTION_INFO, MB_ICONHAND);
        return 0;
    }
    // Only the low 16 bits select the case: 0x10852 is handled as 0x0852, which is 2130, the
    // application.
    switch (job->GetFuncNo() & 0xFFFF) {
    case FUNC_FUND_COMPANIES_QUERY:
        // Loading again only after the answer was stored matters: LoadAccountsAndCompanies sends a
        // new request when none is kept, so a refused answer would otherwise lead to request after
        // request.
        if (StoreAcceptedAnswer(pPort, trading_text::kFundCompanies, job.Get()))
            LoadAccountsAndCompanies();
        break;
    case FUNC_FUND_ACCOUNTS_QUERY:
        // Nothing on the form shows the accounts; they are read from the kept answer when an
        // application is made.
        StoreAcceptedAnswer(pPort, trading_text::kFundAccounts, job.Get());
        break;
    case FUNC_FIXED_INVEST_PRODUCTS_QUERY:
        // The wait ends before the answer is judged, so a refused one does not leave the screen
        // waiting.
        EndWaitAndEnable();
        if (StoreAcceptedAnswer(pPort, trading_text::kFixedInvestProducts, job.Get()))
            ShowProducts();
        break;
    case FUNC_FIXED_INVEST_ORDER:
        // An order answer that the guard does not take is dropped without a message, and the form
        // is kept.
        if (m_guard.TakeAnswer(static_cast<int>(lParam)))
            OnApplicationAnswer(job.Get());
        break;
    default:
        break;
    }
    return 0;
}

void CDlg_JJZNDTZX::OnApplicationAnswer(IKxJob* pJob) {
    CString strText;
    if (pJob->HasError()) {
        const LPCSTR pszError = pJob->GetErrorText();
        // A null error text is shown as empty, and the text is cut to kTextField before the error
        // code is added in brackets.
        strText.Format("%s(%d)", CutGbk(pszError ? pszError : "", kTextField).GetString(),
                       pJob->GetErrorCode());
    } else {
        CString strOrderNo, strServer;
        // An answer without a row leaves both texts empty, and the standard message then appears
        // with no order number.
        if (SeekAnswerRow(pJob, 0)) {
            strOrderNo = ReadFieldGbk(pJob, FIELD_ORDER_NO, kOrderNoField);
            strServer = ReadFieldGbk(pJob, FIELD_TEXT, kTextField);
            strServer.Trim();
        }
        // The server's own text, if anything is left after trimming, replaces the standard
        // message.
        if (!strServer.IsEmpty())
            strText = strServer;
        else
            strText.Format(GetString(nullptr, IDS_ZX_SENT), static_cast<LPCSTR>(strOrderNo));
    }
    BoxText(strText, IDS_CAPTION_TIP, kInfoFlags);
    // The guard is held while the message is open, and is stopped before EnableControls, which
    // checks it.
    m_guard.Stop();
    EnableControls(TRUE);
    // The form is cleared after a refusal as well as after a success, so a new attempt starts from
    // the fund code.
    ClearInputs();
}

// Empties the product details and the typed values. The start and end dates and the chosen
// positions of the combos stay as they are.
void CDlg_JJZNDTZX::ClearInputs() {
    m_strFundCode.Empty();
    m_strNav.Empty();
    m_strFundName.Empty();
    m_strApplyDate.Empty();
    m_strAmount.Empty();
    m_strChargeType.Empty();
    m_strUpperLimit.Empty();
    m_strLowerLimit.Empty();
    m_strPeriods.Empty();
    Repaint({IDC_ZX_NAME, IDC_ZX_NAV, IDC_ZX_CHARGE, IDC_ZX_APPLY_DATE, IDC_ZX_LOWER, IDC_ZX_UPPER});
    UpdateData(FALSE);
}
