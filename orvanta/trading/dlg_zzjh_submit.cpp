// The value-added plan screen's submit, its quota edit and the answers it reads.
#include "orvanta/trading/dlg_zzjh.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/input_validation.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/plan_row.h"
#include "orvanta/trading/query_only_guard.h"
#include "orvanta/trading/trading_literals.h"

#include "host/messages.h"
#include "host/protocol.h"

#include "mfc/ctime.h"

namespace {

// Carries a setting from the form to the server and its answer back into the form. OnSubmit reads
// the controls into the members, has CheckForm judge them, asks for a confirmation and sends one
// job, which stays in m_outstanding until OnJobAnswer takes it. Answers are then told apart by
// function number: a settings answer fills the form, while a successful set answer clears it and
// runs the mode's query again. m_bQuotaByProgram is shared between the quota edit's handler and
// the code that writes that edit, and must be raised around writes that the typing rule could
// refuse.
constexpr UINT kLow16 = 0xFFFF;
constexpr int kFieldBytes = 511;
constexpr int kQuotaDecimals = 2;
// The quota's bounds, both allowed.
constexpr char kQuotaLow[] = "0.001";
constexpr char kQuotaHigh[] = "1000000000";

// Gives the picker's date as eight digits, so 5 March 2024 becomes "20240305", the form ParseDay
// reads back. Without a picker window the result is today's date.
CString DateText(CDateTimeCtrl& picker) {
    CTime t = CTime::GetCurrentTime();
    if (picker.GetSafeHwnd())
        picker.GetTime(t);
    CString text;
    text.Format("%04d%02d%02d", t.GetYear(), t.GetMonth(), t.GetDay());
    return text;
}

// A date of eight digits that names a real day; FALSE for anything else.
BOOL ParseDay(const CString& strText, int& year, int& month, int& day) {
    // The length is tested as well as the number, because the split below relies on exactly four,
    // two and two digits.
    if (strText.GetLength() != 8 || PlanCode(strText) < 0)
        return FALSE;
    const int d = PlanCode(strText);
    // For 20240229 this gives year 2024, then 202402 % 100 = 2 for the month and 29 for the day.
    year = d / 10000;
    month = (d / 100) % 100;
    day = d % 100;
    // February stands at 29 here as an upper bound; the leap-year test below settles whether the
    // 29th exists.
    static const int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month is checked before it indexes the table, so a month of 0 or 13 ends the test
    // without a read outside the array.
    if (year < 1971 || year > 3000 || month < 1 || month > 12 || day < 1 || day > kDays[month - 1])
        return FALSE;
    // By this rule 2000 and 2024 are leap years and 2100 is not, so 21000229 is refused.
    const bool bLeap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month != 2 || day <= (bLeap ? 29 : 28);
}

} // namespace

void CDlgzzjh::OnQuotaChange() {
    CWnd* pEdit = GetDlgItem(IDC_ZZJH_QUOTA);
    if (!pEdit)
        return;
    CString strText;
    pEdit->GetWindowText(strText);
    // The rule is the investor's: a text the screen puts there itself (the server's quota, the text
    // put back below) is taken as it is.
    if (!m_bQuotaByProgram && !IsValidInput(strText, INPUT_DECIMAL, kQuotaDecimals)) {
        // The last accepted text comes back, the caret at its end.
        m_bQuotaByProgram = TRUE;
        // Writing the edit raises its change notice again. With the flag up, that nested call
        // accepts the text, stores it and redraws the words, so this outer call has nothing left
        // to do but place the caret.
        pEdit->SetWindowText(m_strLastQuota);
        m_bQuotaByProgram = FALSE;
        if (m_editQuota.GetSafeHwnd()) {
            const int nEnd = m_strLastQuota.GetLength();
            m_editQuota.SetSel(nEnd, nEnd);
        }
        return;
    }
    // Only the quota is read back: a whole exchange here would read the statics the settings answer
    // is still filling (its own exchange sets the quota first) and empty them.
    m_strQuota = strText;
    // Each accepted text becomes the one to fall back on, so a refused keystroke undoes just
    // itself and not the typing before it.
    m_strLastQuota = strText;
    const CMoneyText amount = CMoneyText::FromTyped(m_strQuota);
    // An empty quota clears the words instead of showing the words of a zero amount.
    if (CWnd* pWords = GetDlgItem(IDC_ZZJH_WORDS))
        pWords->SetWindowText(m_strQuota.IsEmpty() ? CString() : amount.AmountWords(TRUE));
    Repaint({IDC_ZZJH_WORDS});
}

// Reads members and not controls, so UpdateData(TRUE) must have run before it. The funds mode has
// no contract to choose and asks just for a text; the status mode needs a contract but no check of
// the quota; the quota mode needs both.
BOOL CDlgzzjh::CheckForm() {
    if (m_nMode == ZZJH_MODE_FUNDS) {
        if (m_strQuota.IsEmpty()) {
            BoxText(trading_text::kZzjhEnterFunds, IDS_CAPTION_TIP, MB_ICONINFORMATION);
            return FALSE;
        }
        return TRUE;
    }
    if (m_strCode.IsEmpty()) {
        Box(IDS_ZZJH_CHOOSE_CONTRACT, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return FALSE;
    }
    if (m_nMode != ZZJH_MODE_QUOTA)
        return TRUE;
    bool bOk = false;
    // The settings answer may hold more decimals than the edit takes: any number is compared.
    const CMoneyText quota = CMoneyText::FromTyped(m_strQuota, -1, &bOk);
    // The bound itself passes: 0.001 is accepted, while 0 or a text that is no number is refused
    // with the same message.
    if (!bOk || quota < CMoneyText::FromTyped(kQuotaLow)) {
        Box(IDS_ZZJH_ENTER_QUOTA, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        FocusItem(IDC_ZZJH_QUOTA);
        return FALSE;
    }
    // 1000000000 still goes through, anything above it does not.
    if (quota > CMoneyText::FromTyped(kQuotaHigh)) {
        Box(IDS_ZZJH_QUOTA_TOO_HIGH, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        if (m_editQuota.GetSafeHwnd()) {
            // The whole text is selected, so the next digit typed replaces the refused amount.
            m_editQuota.SetSel(0, -1);
            m_editQuota.SetFocus();
        }
        return FALSE;
    }
    return TRUE;
}

void CDlgzzjh::OnSubmit() {
    if (RefuseInQueryOnlyMode(GetGuiUtility(), m_hWnd))
        return;
    // A request still out: the button is disabled, and a click that still comes sends nothing.
    if (m_outstanding)
        return;
    UpdateData(TRUE);
    if (!CheckForm())
        return;
    // The quota and the funds modes share one function number; the fields set further down tell
    // their requests apart.
    const int nFunc = m_nMode == ZZJH_MODE_STATUS ? FUNC_ZZJH_STATUS_SET : FUNC_ZZJH_AMOUNT_SET;
    const int nStatusIndex = m_cboStatus.GetSafeHwnd() ? m_cboStatus.GetCurSel() : -1;
    // In the status mode the combo's index is the status sent, 0 for normal and 1 for paused. In
    // the quota mode the status of the last settings answer goes back unchanged.
    const int nStatus = m_nMode == ZZJH_MODE_STATUS ? nStatusIndex : m_nStatus;
    // The date and the status are taken before the question is asked, so the request carries the
    // same ones the confirmation was built from.
    const CString strDate = DateText(m_dtpDate);

    CString strConfirm;
    if (m_nMode == ZZJH_MODE_QUOTA) {
        strConfirm.Format(GetString(nullptr, IDS_ZZJH_CONFIRM_QUOTA), (LPCSTR)m_strCode, (LPCSTR)m_strName,
                          (LPCSTR)m_strQuota, (LPCSTR)strDate);
    } else if (m_nMode == ZZJH_MODE_STATUS) {
        const CString strStatus = nStatusIndex == 0
                                      ? GetString(nullptr, IDS_ZZJH_STATUS_NORMAL)
                                      : (nStatusIndex == 1 ? GetString(nullptr, IDS_ZZJH_STATUS_PAUSED) : "");
        strConfirm.Format(GetString(nullptr, IDS_ZZJH_CONFIRM_STATUS), (LPCSTR)m_strCode, (LPCSTR)m_strName,
                          (LPCSTR)strDate, (LPCSTR)strStatus);
    } else {
        strConfirm.Format(trading_text::kZzjhConfirmFunds, (LPCSTR)m_strQuota);
    }
    if (BoxText(strConfirm, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONQUESTION) != IDOK)
        return;

    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, nFunc));
    if (!job) {
        DebugTrace("value-added plan: no job for the setting %d\n", nFunc);
        return;
    }
    // The funds request names no contract, date or status. In both branches m_strParam returns to
    // the server the text its settings answer supplied.
    if (m_nMode == ZZJH_MODE_FUNDS) {
        job->SetField(FIELD_AMOUNT, m_strQuota, 0);
        job->SetField(FIELD_PARAM_TEXT, m_strParam, 0);
    } else {
        job->SetField(FIELD_FUND_CODE, m_strCode, 0);
        job->SetField(FIELD_COMPANY_CODE, m_strCompany, 0);
        job->SetField(FIELD_AMOUNT, m_strQuota, 0);
        job->SetField(FIELD_END_DATE, strDate, 0);
        job->SetField(FIELD_PARAM_TEXT, m_strParam, 0);
        job->SetFieldInt(FIELD_OP_MODE, nStatus);
    }
    // From here until the answer is taken, m_outstanding makes a further OnSubmit return early.
    SendOutstanding(job, nFunc);
}

LRESULT CDlgzzjh::OnJobAnswer(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        // Without a job there is nothing to match against the outstanding request. It is dropped
        // here, since OnSubmit would otherwise keep returning early.
        m_outstanding.Reset();
        EndRequest();
        Box(IDS_CANCEL_NO_JOB, IDS_CANCEL_CAPTION, MB_ICONERROR);
        return -1;
    }
    // The low 16 bits alone are compared: a value of 0x108A8 is read as 0x8A8, which is 2216, the
    // contract query.
    const int nFunc = static_cast<int>(static_cast<UINT>(job->GetFuncNo()) & kLow16);
    // This comes before any EndRequest, so a late answer cannot end the wait for a newer request.
    if (!TakeOutstanding(job)) {
        DebugTrace("value-added plan: an answer of function %d that is not the one outstanding; dropped\n",
                   nFunc);
        return 0;
    }
    switch (nFunc) {
    case FUNC_ZZJH_CONTRACTS_QUERY:
        EndRequest();
        // An answer without an error is also stored under the contract list's name; the list
        // itself receives the job in either case.
        if (job->HasError() != 0) {
            ListCommand(TLM_SETOPTION, 1, 1);
        } else {
            StoreAcceptedAnswer(pPort, trading_text::kZzjhContractList, job);
        }
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(static_cast<IKxJob*>(job)), 0);
        break;
    case FUNC_ZZJH_TRADES_QUERY:
        EndRequest();
        OnSettingsAnswer(job);
        break;
    case FUNC_ZZJH_AMOUNT_SET:
    case FUNC_ZZJH_STATUS_SET:
        OnSetAnswer(job);
        break;
    default:
        EndRequest();
        break;
    }
    return 0;
}

void CDlgzzjh::OnSettingsAnswer(IKxJob* pJob) {
    // On an error or an answer without a row the form keeps what it shows.
    if (pJob->HasError() != 0 || !SeekAnswerRow(pJob, 0))
        return;
    CString strAmount = ReadFieldGbk(pJob, FIELD_AMOUNT, kFieldBytes);
    strAmount.Trim();
    m_strQuota = strAmount;
    // A refused keystroke now falls back to the server's amount, not to what was typed for an
    // earlier contract.
    m_strLastQuota = strAmount;
    m_strCurrentAmount = strAmount;
    m_strSetTime = ReadFieldGbk(pJob, m_nMode == ZZJH_MODE_QUOTA ? FIELD_1176 : FIELD_END_DATE, kFieldBytes);
    CString strDate = m_strSetTime;
    strDate.Trim();
    int year = 0;
    int month = 0;
    int day = 0;
    // A date that names no day leaves the picker where it is.
    if (ParseDay(strDate, year, month, day) && m_dtpDate.GetSafeHwnd())
        m_dtpDate.SetTime(CTime(year, month, day, 0, 0, 0));
    else if (!strDate.IsEmpty())
        DebugTrace("value-added plan: the settings date of %d bytes is no day; the picker keeps its date\n",
                   strDate.GetLength());
    m_strParam = ReadFieldGbk(pJob, FIELD_PARAM_TEXT, kFieldBytes);
    CString strStatus = ReadFieldGbk(pJob, FIELD_114, kFieldBytes);
    strStatus.Trim();
    m_nStatus = PlanCode(strStatus);
    if (m_cboStatus.GetSafeHwnd())
        m_cboStatus.SetCurSel(m_nStatus);
    // The exchange writes the quota edit and so triggers OnQuotaChange. The flag lets an amount
    // such as 0.125 through, which the two-decimal typing rule would turn back.
    m_bQuotaByProgram = TRUE;
    UpdateData(FALSE);
    m_bQuotaByProgram = FALSE;
    Repaint({IDC_ZZJH_CURRENT, IDC_ZZJH_SET_TIME});
}

void CDlgzzjh::OnSetAnswer(IKxJob* pJob) {
    if (pJob->HasError() != 0) {
        CString text;
        text.Format("%s", pJob->GetErrorText() ? pJob->GetErrorText() : "");
        BoxText(text, IDS_CANCEL_CAPTION, MB_ICONINFORMATION);
        // The controls come back after the box is closed, and the form keeps its values so the
        // setting can be corrected and sent again.
        EndRequest();
        return;
    }
    CString text;
    if (SeekAnswerRow(pJob, 0))
        text = ReadFieldGbk(pJob, FIELD_TEXT, kFieldBytes);
    if (text.IsEmpty())
        text = trading_text::kZzjhSubmitted;
    BoxText(text, IDS_CANCEL_CAPTION, MB_ICONINFORMATION);
    EndRequest();
    m_strCode.Empty();
    m_strName.Empty();
    m_strQuota.Empty();
    m_strLastQuota.Empty();
    m_strCurrentAmount.Empty();
    m_strParam.Empty();
    UpdateData(FALSE);
    Repaint({IDC_ZZJH_CODE, IDC_ZZJH_NAME, IDC_ZZJH_CURRENT});
    // The query comes last, after the old request has ended and the form is empty, so what its
    // answer brings is not wiped by the clearing above.
    QueryPlan();
}
