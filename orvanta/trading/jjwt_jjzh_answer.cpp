// The conversion screen's answers: the conversion (its contract number or the risk-match question
// and its single resend), the holdings and code lists handed to their lists, the kept answers, the
// risk levels, and the failures by firm variant.
#include "orvanta/trading/jjwt_jjzh.h"
#include "orvanta/trading/jjwt_jjzh_shared.h"

#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/answer_lookup.h"
#include "orvanta/trading/conversion_charge.h"
#include "orvanta/trading/firm_variants.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/money_text.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/screen_job.h"
#include "orvanta/trading/non_trading_window.h"
#include "orvanta/trading/query_only_guard.h"
#include "orvanta/trading/risk_match_question.h"
#include "orvanta/trading/trading_literals.h"
#include "orvanta/trading/trading_sdx_step.h"

using namespace jjzh_screen;

// Takes the answers to the screen's queries and conversions and brings the form, the lists and the
// guard up to date. OnJobAnswer finds the job, settles the guard for a conversion, ends the wait,
// and then sends failures to a list or a message box and good answers to the branch for their
// function number. Query answers are mostly kept under a name for later use, and the bound fields
// are then rewritten. Conversion answers go to OnConvertAnswer, which either asks the risk
// question and resends the held order once, or reports the result and clears the form. On each
// path that ends a conversion, the guard is stopped before the button is enabled, as
// EnableControls refuses otherwise.
LRESULT CJJWT_JJZH::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    // Without a job the function number is unknown, so the failure is treated as ending a pending
    // conversion too; otherwise the button would stay off.
    if (!job) {
        m_bResendOut = FALSE;
        m_guard.Stop();
        EndWaitAndEnable();
        Box(IDS_ZH_NO_JOB, IDS_ZH_CAPTION_INFO, MB_ICONERROR);
        return -1;
    }
    // Only the low 16 bits name the function: 0x10838 becomes 0x838, which is 2104, the
    // conversion.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    if (nFuncNo == FUNC_FUND_CONVERT) {
        // Only the outstanding conversion's answer counts; a duplicate or a stray one changes nothing.
        if (!m_guard.TakeAnswer(static_cast<int>(lParam))) {
            if (m_guard.IsSubmitting())
                return -1;
        }
    }
    EndWaitAndEnable();

    if (job->HasError() != 0) {
        if (nFuncNo == FUNC_FUND_CONVERT) {
            m_bResendOut = FALSE;
            m_guard.Stop();
            EnableControls(!IsWaiting());
        }
        // A failed accounts query is dropped without a message.
        if (nFuncNo == FUNC_FUND_ACCOUNTS_QUERY)
            return -1;
        // The failed job itself is handed to the holdings list instead of a message box. The codes
        // query below does the same with its own list.
        if (nFuncNo == m_nFuncNo) {
            HoldCommand(TLM_SETOPTION, kOptionShowAnswer, 1);
            HoldCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 1);
            return -1;
        }
        if (nFuncNo == FUNC_FUND_CODES_QUERY) {
            CodeCommand(TLM_SETOPTION, kOptionShowAnswer, 1);
            CodeCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 1);
            return -1;
        }
        ShowAnswerError(job.Get(), nFuncNo);
        return -1;
    }

    switch (nFuncNo) {
    // Returns past the common UpdateData below, since OnConvertAnswer refreshes the form itself
    // where needed.
    case FUNC_FUND_CONVERT:
        OnConvertAnswer(job.Get());
        return 0;
    // Kept under the name OnFeatureActivate looks for, so the next activation need not ask again.
    case FUNC_RISK_STATUS_QUERY:
        pPort->PutCachedAnswer(trading_text::kFundRiskLevels, job.Get(), 0);
        if (FirstRow(job.Get()))
            m_strCustomerRisk = ReadFieldGbk(job.Get(), FIELD_RISK_LEVEL_NAME, kFieldBytes);
        break;
    // The check for an empty asked target matters after the form is cleared: two empty strings
    // would compare equal, and a late answer would put a risk level into an empty form.
    case FUNC_FUND_INFO_QUERY:
        // Only the answer for the target still in the form sets its risk.
        if (!m_strAskedTarget.IsEmpty() && m_strAskedTarget == m_strTargetCode && FirstRow(job.Get()))
            m_strFundRisk = ReadFieldGbk(job.Get(), FIELD_RISK_LEVEL_NAME, 19);
        break;
    case FUNC_FUND_HOLDINGS_QUERY:
    case FUNC_WEALTH_HOLDINGS_QUERY: {
        // An answer for the other mode's holdings is neither kept nor shown.
        if (nFuncNo != m_nFuncNo)
            break;
        pPort->PutCachedAnswer(HoldingsName(), job.Get(), 0);
        // The column settings are sent before the job, so they are in place when the list receives
        // the rows. strFilter is local, which is enough because the command is handled before
        // HoldCommand returns.
        const CString strFilter = ConfiguredExclusionText();
        HoldCommand(TLM_SETCOLUMN, FIELD_COMPANY_CODE,
                    reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strFilter)));
        HoldCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kListColour));
        HoldCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
        break;
    }
    case FUNC_FUND_ACCOUNTS_QUERY:
        pPort->PutCachedAnswer(trading_text::kFundAccounts, job.Get(), 0);
        break;
    case FUNC_FUND_CODES_QUERY:
        pPort->PutCachedAnswer(trading_text::kFundCodes, job.Get(), 0);
        m_strColumns = kColumns;
        CodeCommand(TLM_SETCOLUMN, TLM_COLUMN_LIST,
                    reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_strColumns)));
        CodeCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, 0);
        // Passes the current company code for the company column, so the list gets it together
        // with the new codes.
        CodeCommand(TLM_SETCOLUMN, FIELD_COMPANY_CODE,
                    reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_strCompanyCode)));
        CodeCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
        break;
    default:
        break;
    }
    // Set around the exchange so that change notifications raised by refilling the edits can be
    // told from typing.
    m_bShowingData = TRUE;
    UpdateData(FALSE);
    m_bShowingData = FALSE;
    return 0;
}

// The first matching case wins. The three variant texts apply only to a failed conversion; other
// failures get the bare error text when g_WEAKTIP is set, or else a text with both error codes. A
// null error text becomes an empty string.
void CJJWT_JJZH::ShowAnswerError(IKxJob* pJob, int nFuncNo) {
    LPCSTR pszError = pJob->GetErrorText();
    const CString strError(pszError ? pszError : "");
    CString strText;
    if (nFuncNo == FUNC_FUND_CONVERT && g_FirmVariant == kVariantAcceptedText)
        strText = Fmt(IDS_ZH_FAILED18, strError);
    else if (nFuncNo == FUNC_FUND_CONVERT && g_FirmVariant == kVariantLargeRowHidden)
        strText = Fmt(IDS_ZH_FAILED16, strError);
    else if (nFuncNo == FUNC_FUND_CONVERT && g_FirmVariant == kVariantOwnFailureText)
        strText = Fmt(IDS_ZH_FAILED40, strError);
    else if (g_WEAKTIP)
        strText = strError;
    else
        strText.Format(GetString(nullptr, IDS_ZH_ERROR_FMT), pJob->HasError(), pJob->GetErrorCode(),
                       static_cast<LPCSTR>(strError));
    BoxText(strText, IDS_ZH_CAPTION_INFO, MB_ICONERROR);
}

void CJJWT_JJZH::OnConvertAnswer(IKxJob* pJob) {
    // Without a row the result stays empty, so no question is asked and the conversion is reported
    // with an empty order number.
    const BOOL bRow = FirstRow(pJob);
    const CString strResult = bRow ? ReadFieldGbk(pJob, FIELD_RESULT_CODE, kTextBytes) : CString();
    if (g_JYFXJS != 0 && m_bResendOut && strResult == "1") {
        // The question again while its resend is out: a duplicate of the answer already handled.
        // It is dropped; the resend stays outstanding and its own answer ends the conversion.
        m_guard.Sent(FUNC_FUND_CONVERT);
        // OnJobAnswer has already ended the wait for this message, so the wait has to begin again
        // for the answer still to come.
        BeginWaitAndDisable();
        return;
    }
    // From here on the answer is not a repeated question, so no resend is outstanding unless a new
    // one goes out below.
    m_bResendOut = FALSE;
    if (g_JYFXJS != 0 && m_strRiskCheckFlag == "1" && strResult == "1") {
        CString strQuestion = bRow ? ReadFieldGbk(pJob, FIELD_TEXT, kTextBytes) : CString();
        if (strQuestion.IsEmpty())
            strQuestion = GetString(nullptr, IDS_ZH_RISK_QUESTION);
        const RISK_QUESTION_RULE& rule = GetRiskQuestionRule(g_FirmVariant, FALSE);
        const RiskQuestionAnswer answer = AskRiskQuestion(
            GetGuiUtility(), m_hWnd, strQuestion,
            GetString(nullptr, RiskQuestionCaptionId(g_FirmVariant, FALSE)), rule, g_FirmVariant);
        // Cleared before the reply is looked at, so whatever the investor chooses, this flag
        // cannot bring up the question a second time.
        m_strRiskCheckFlag = "0";
        if (answer == RISK_REASSESS) {
            m_guard.Stop();
            EnableControls(!IsWaiting());
            if (IAddinPort* pPort = GetPort())
                pPort->OpenFeature("fund.JJCP", 0);
            return;
        }
        if ((answer == RISK_ACCEPTED || answer == RISK_ACCEPTED_NO_MORE_ASKING) && m_guard.HasHeld()) {
            // The order is copied before DropHeld, because the resend needs its data after the
            // guard has let go of it. It goes out with risk flag "0" and an empty flow token.
            const RESEND_ORDER held = m_guard.Held();
            m_guard.DropHeld();
            m_bResendOut = SendConvertOrder(held, "0", "");
            // If the resend did not go out, no answer will come to release the button, so that is
            // done here.
            if (!m_bResendOut) {
                m_guard.Stop();
                EnableControls(!IsWaiting());
            }
            return;
        }
        // Reached when the question was declined or no held order is left to send; the form keeps
        // its contents.
        m_guard.Stop();
        EnableControls(!IsWaiting());
        Box(IDS_ZH_CANCELLED, IDS_CAPTION_TIP, MB_ICONWARNING);
        return;
    }
    m_guard.Stop();
    m_guard.DropHeld();
    EnableControls(!IsWaiting());
    const CString strOrderNo = bRow ? ReadFieldGbk(pJob, FIELD_ORDER_NO, kTextBytes) : CString();
    CString strText;
    if (g_FirmVariant == kVariantAcceptedText) {
        strText = GetString(nullptr, IDS_ZH_SENT18);
    } else {
        strText = Fmt(IsWealth() ? IDS_ZH_SENT_WEALTH : IDS_ZH_SENT, strOrderNo);
        if (g_FirmVariant == kVariantAssessed)
            strText += GetString(nullptr, IDS_ZH_SENT32_TAIL);
    }
    BoxText(strText, IDS_CAPTION_TIP, MB_ICONINFORMATION);
    // The members are emptied before WriteSource, whose exchange shows them all. Emptying
    // m_strAskedTarget also makes OnJobAnswer ignore a fund information answer that arrives late.
    m_strMaxShares.Empty();
    m_strShares.Empty();
    m_strTargetCode.Empty();
    m_strFundRisk.Empty();
    m_strCustomerRisk.Empty();
    m_strAskedTarget.Empty();
    WriteSource(CString());
    SetSharesWords("");
    SendPlainQuery(this, m_nFuncNo);
    Repaint({IDC_JJZH_MAX, IDC_JJZH_RISK});
}
