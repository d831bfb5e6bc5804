// The dividend-method screen's answers: the accounts and holdings kept and shown, the fund and
// dividend information of the code still in the form (an answer for another code is dropped), the
// change with its contract number, and the refusals by firm variant.
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/jjfhsz.h"

#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/trading_literals.h"

#include <cstdlib>

namespace {

// Takes the server's answers for the dividend form through one entry, OnJobAnswer, which sorts
// them by function number. Accounts and holdings are stored under the names that the code lookup,
// the list activation and FindAccount later open. Fund information fills the form and, when
// g_KFSJJFHXX is set, starts the dividend-information query. An accepted change is reported, then
// the form is cleared and the holdings are asked for again.
constexpr int kFieldBytes = 199;
constexpr int kOrderNoBytes = 511;
constexpr LONG kVariantOwnText16 = 16;
constexpr LONG kVariantOwnText40 = 40;
constexpr LONG kVariantFixedMethod = 32;
constexpr COLORREF kListColour = 0xFF0000;
constexpr WPARAM kOptionShowAnswer = 1;
constexpr char kFixedMethodValue[] = "99";

// Puts the job on its first row, which takes both calls in this order. A null job or an answer
// without rows gives FALSE, and no field should then be read.
BOOL FirstRow(IKxJob* pJob) {
    return pJob && pJob->FirstRow() && pJob->NextRow() ? TRUE : FALSE;
}

// The format text must take exactly one string; a null value goes in as "".
CString Fmt(UINT nFormatId, LPCSTR pszValue) {
    CString s;
    s.Format(GetString(nullptr, nFormatId), pszValue ? pszValue : "");
    return s;
}

} // namespace

LRESULT CJJFHSZ::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        // Without a job the function number cannot be read, so the guard is stopped whichever
        // query this was; a change with a lost answer would otherwise keep the button off.
        m_guard.Stop();
        EndWaitAndEnable();
        Box(IDS_FH_NO_JOB, IDS_FH_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    // Only the low 16 bits count: 0x10842 is read as 0x842, which is 2114, the change.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    // Only the outstanding change's answer counts; a duplicate or a stray one changes nothing.
    if (nFuncNo == FUNC_DIVIDEND_SET && !m_guard.TakeAnswer(static_cast<int>(lParam)))
        return -1;
    // The guard stops before the wait ends, because EnableControls keeps the button off as long as
    // a change is being submitted.
    if (nFuncNo == FUNC_DIVIDEND_SET)
        m_guard.Stop();
    EndWaitAndEnable();

    if (job->HasError() != 0) {
        // A refused wealth-accounts query is passed over in silence; with no kept answer,
        // FindAccount then leaves the account empty.
        if (nFuncNo == FUNC_WEALTH_ACCOUNTS_QUERY)
            return -1;
        if (nFuncNo == FUNC_FUND_HOLDINGS_QUERY) {
            // Refused fund holdings go to the list together with their job instead of a message
            // box; a refused wealth-holdings query does get the box.
            ListCommand(TLM_SETOPTION, kOptionShowAnswer, 1);
            ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
            return -1;
        }
        ShowAnswerError(job.Get(), nFuncNo);
        return -1;
    }

    switch (nFuncNo) {
    case FUNC_FUND_ACCOUNTS_QUERY:
    case FUNC_WEALTH_ACCOUNTS_QUERY:
        // The name follows the function number of the answer rather than the screen's mode, so it
        // fits the query that was answered.
        StoreAcceptedAnswer(pPort,
                            nFuncNo == FUNC_FUND_ACCOUNTS_QUERY ? trading_text::kFundAccounts
                                                                : trading_text::kWealthAccounts,
                            job.Get());
        break;
    case FUNC_FUND_HOLDINGS_QUERY: {
        StoreAcceptedAnswer(pPort, trading_text::kFundHoldings, job.Get());
        const CString strFilter = ConfiguredExclusionText();
        ListCommand(TLM_SETCOLUMN, FIELD_COMPANY_CODE,
                    reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strFilter)));
        ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kListColour));
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
        break;
    }
    case FUNC_WEALTH_HOLDINGS_QUERY:
        StoreAcceptedAnswer(pPort, trading_text::kWealthHoldings, job.Get());
        ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kListColour));
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
        break;
    case FUNC_FUND_INFO_QUERY:
        OnFundInfo(job.Get());
        break;
    case FUNC_DIVIDEND_INFO_QUERY:
        OnDividendInfo(job.Get());
        break;
    case FUNC_DIVIDEND_SET:
        OnChangeAnswer(job.Get());
        break;
    default:
        return 0;
    }
    UpdateData(FALSE);
    return 0;
}

void CJJFHSZ::ShowAnswerError(IKxJob* pJob, int nFuncNo) {
    LPCSTR pszError = pJob->GetErrorText();
    const CString strError(pszError ? pszError : "");
    CString strText;
    // The two variants' own wordings come first and apply to the change alone; for other queries
    // g_WEAKTIP decides between the bare server text and the format with both error codes.
    if (nFuncNo == FUNC_DIVIDEND_SET && g_FirmVariant == kVariantOwnText16)
        strText = Fmt(IDS_FH_FAILED16, strError);
    else if (nFuncNo == FUNC_DIVIDEND_SET && g_FirmVariant == kVariantOwnText40)
        strText = Fmt(IDS_FH_FAILED40, strError);
    else if (g_WEAKTIP)
        strText = strError;
    else
        strText.Format(GetString(nullptr, IDS_FH_ERROR_FMT), pJob->HasError(), pJob->GetErrorCode(),
                       static_cast<LPCSTR>(strError));
    BoxText(strText, IDS_FH_CAPTION_INFO, MB_ICONERROR);
}

void CJJFHSZ::OnFundInfo(IKxJob* pJob) {
    // The answer of a code no longer in the form: another fund's company must never reach 2114.
    if (!TakeAsked(m_infoAsked))
        return;
    // Emptied and shown before the row is read, so an answer without rows leaves no earlier name
    // or net value on the form.
    m_strNav.Empty();
    m_strFundName.Empty();
    UpdateData(FALSE);
    Repaint({IDC_FH_NAME, IDC_FH_NAV, IDC_FH_CODE});
    if (!FirstRow(pJob))
        return;
    // FIELD_396 wins over FIELD_NAV when it holds anything, and the label changes to match the
    // value shown.
    const CString str396 = ReadFieldGbk(pJob, FIELD_396, kFieldBytes);
    if (!str396.IsEmpty()) {
        if (CWnd* p = GetDlgItem(IDC_FH_NAV_LABEL))
            p->SetWindowText(GetString(nullptr, IDS_FH_PREVIOUS_NAV));
        m_strNav = str396;
    } else {
        m_strNav = ReadFieldGbk(pJob, FIELD_NAV, kFieldBytes);
    }
    m_strFundName = ReadFieldGbk(pJob, FIELD_FUND_NAME, kFieldBytes);
    const CString strCurrent = ReadFieldGbk(pJob, FIELD_475, kFieldBytes);
    // An empty field keeps the current method that the holdings row has already supplied.
    if (!strCurrent.IsEmpty())
        m_strCurrent = strCurrent;
    // OnSubmit refuses every change while m_bFixedMethod is set, besides the combo being disabled
    // here.
    if (g_FirmVariant == kVariantFixedMethod) {
        // Only the exact "99" fixes the method; anything else (a broken "x" too) leaves it free.
        m_bFixedMethod = ReadFieldGbk(pJob, FIELD_466, kFieldBytes) == kFixedMethodValue;
        if (m_cboMethod.GetSafeHwnd())
            m_cboMethod.EnableWindow(!m_bFixedMethod);
    }
    m_strCompanyCode = ReadFieldGbk(pJob, FIELD_COMPANY_CODE, kFieldBytes);
    // The charge type read as a whole number: 0 leaves the choice open, n fixes item n - 1. A text
    // that is no number ("x") is no charge type and leaves the choice open too.
    const CString strCharge = ReadFieldGbk(pJob, FIELD_CHARGE_TYPE, kFieldBytes);
    char* pEnd = nullptr;
    const long nCharge = strCharge.IsEmpty() ? 0 : std::strtol(strCharge, &pEnd, 10);
    // The whole text must be used up: "2x" stops at the x, so it counts as no number.
    const bool bNumber = !strCharge.IsEmpty() && pEnd && *pEnd == '\0';
    if (m_cboCharge.GetSafeHwnd()) {
        if (!bNumber || nCharge == 0) {
            m_cboCharge.EnableWindow(TRUE);
        } else {
            m_cboCharge.EnableWindow(FALSE);
            // With the two items front and back, "2" selects item 1; "3" would ask for item 2,
            // which does not exist, so -1 clears the selection.
            m_cboCharge.SetCurSel(nCharge - 1 >= 0 && nCharge - 1 < m_cboCharge.GetCount()
                                      ? static_cast<int>(nCharge - 1)
                                      : -1);
        }
    }
    UpdateData(FALSE);
    Repaint({IDC_FH_NAV_LABEL, IDC_FH_CURRENT, IDC_FH_CHARGE});
    if (g_KFSJJFHXX == 0)
        return;
    // The order matters: FindAccount searches by the company code just read, and the query below
    // sends the account it finds.
    FindAccount();
    CKxJobPtr job(NewScreenJob(this, FUNC_DIVIDEND_INFO_QUERY));
    if (!job)
        return;
    job->SetField(FIELD_FUND_CODE, m_strFundCode, 0);
    job->SetField(FIELD_COMPANY_CODE, m_strCompanyCode, 0);
    job->SetField(FIELD_FUND_ACCOUNT, m_strAccount, 0);
    // Queued only after a successful send, so that TakeAsked meets no code whose query never went
    // out.
    if (SendScreenJob(this, job.Get(), FUNC_DIVIDEND_INFO_QUERY))
        m_dividendAsked.push_back(m_strFundCode);
}

void CJJFHSZ::OnDividendInfo(IKxJob* pJob) {
    if (!TakeAsked(m_dividendAsked))
        return;
    if (FirstRow(pJob)) {
        // Unlike FIELD_475 in OnFundInfo, an empty value here does replace the current method
        // shown.
        CString strCurrent = ReadFieldGbk(pJob, FIELD_445, kFieldBytes);
        strCurrent.Trim();
        m_strCurrent = strCurrent;
    }
    // Written to the controls before reading back; the other way round, the old text on the screen
    // would overwrite the new m_strCurrent.
    UpdateData(FALSE);
    UpdateData(TRUE);
    Repaint({IDC_FH_CURRENT});
}

void CJJFHSZ::OnChangeAnswer(IKxJob* pJob) {
    // An answer without a row or number still counts as accepted: it gets the plain text, except
    // under variant 16, whose own wording is used even with an empty number.
    const CString strOrderNo = FirstRow(pJob) ? ReadFieldGbk(pJob, FIELD_ORDER_NO, kOrderNoBytes) : CString();
    CString strText;
    if (g_FirmVariant == kVariantOwnText16)
        strText = Fmt(IDS_FH_SENT16, strOrderNo);
    else if (strOrderNo.IsEmpty())
        strText = GetString(nullptr, IDS_FH_SENT_PLAIN);
    else
        strText = Fmt(IDS_FH_SENT, strOrderNo);
    BoxText(strText, IDS_FH_CAPTION_SENT, MB_ICONINFORMATION);
    ClearFund();
    QueryAccountsAndHoldings();
}
