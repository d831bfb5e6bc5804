// The requests the subscription and purchase screen builds for an order: the order itself (2100),
// the dividend method that follows it (2114), the trade-account request (2156) and the
// default-risk-level record (136); with the assessment check and the reading step they use. The
// trade-account request shares its builder with the contact-information dialog.
#include "orvanta/trading/dlg_jjrg.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"
#include "orvanta/trading/purchase_modes.h"
#include "orvanta/trading/trading_literals.h"
#include "orvanta/trading/trading_read_step.h"

namespace {

// A job of the port's current client (a reference the caller releases), reset and given the
// function; null without a port, a client or a job.
IKxJob* NewJob(IAddinPort* pPort, int nFuncNo) {
    if (!pPort)
        return nullptr;
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (job) {
        job->Reset(0);
        job->SetFuncNo(nFuncNo);
    }
    return job.Detach();
}

CString IntText(int n) {
    CString s;
    s.Format("%d", n);
    return s;
}

} // namespace

CString CDLG_JJRG::BizTypeText(int nMode) {
    if (nMode == 9)
        return "1";
    if (nMode == 10)
        return "0";
    return IntText(nMode);
}

CString CDLG_JJRG::ModeWord() const {
    return GetString(nullptr, m_nMode == 0 ? IDS_PUR_WORD_SUB : IDS_PUR_WORD_BUY);
}

int CDLG_JJRG::SendOrder(WORD nMode, LPCSTR pszCode, LPCSTR pszAmount, LPCSTR pszCompanyCode,
                         LPCSTR pszAccount, LPCSTR pszRiskCheckFlag, int nChargeCode, int nTag,
                         LPCSTR pszDate, LPCSTR psz951, LPCSTR pszReferrer, LPCSTR pszFlowToken) {
    EnableFeatureInput(this, 0);
    CKxJobPtr job(NewJob(GetPort(), FUNC_FUND_ORDER));
    if (!job) {
        // Nothing went out: the wait ends and the submission with it.
        EnableFeatureInput(this, 1);
        m_orderGuard.Stop();
        ReportNoJobHandle(this);
        return 0;
    }
    job->SetField(FIELD_BIZ_TYPE, BizTypeText(nMode), 0);
    job->SetField(FIELD_COMPANY_CODE, pszCompanyCode ? pszCompanyCode : "", 0);
    job->SetField(FIELD_FUND_ACCOUNT, pszAccount ? pszAccount : "", 0);
    job->SetField(FIELD_FUND_CODE, pszCode ? pszCode : "", 0);
    job->SetField(FIELD_AMOUNT, pszAmount ? pszAmount : "", 0);
    job->SetField(FIELD_951, psz951 ? psz951 : "", 0);
    job->SetField(FIELD_485, pszReferrer ? pszReferrer : "", 0);
    job->SetField(FIELD_FLOW_TOKEN, pszFlowToken ? pszFlowToken : "", 0);
    job->SetField(FIELD_CHECK_LIST, trading_text::kOrderCheckList, 0);
    job->SetField(FIELD_CHARGE_TYPE, IntText(nChargeCode), 0);
    if (nMode == 3 || nMode == 6)
        job->SetField(FIELD_ORDER_DATE, pszDate ? pszDate : "", 0);
    job->SetField(FIELD_RESULT_CODE, pszRiskCheckFlag ? pszRiskCheckFlag : "", 0);
    m_orderGuard.Sent(nTag);
    job->Send(m_hWnd, WM_JOB_ANSWER, nTag, 0);
    return 1;
}

int CDLG_JJRG::SendDividendMethod(LPCSTR pszAccount, LPCSTR pszCode, LPCSTR pszMethod,
                                  LPCSTR pszCompanyCode) {
    CKxJobPtr job(NewJob(GetPort(), FUNC_DIVIDEND_SET));
    if (!job)
        return 0;
    job->SetField(FIELD_FUND_CODE, pszCode ? pszCode : "", 0);
    job->SetField(FIELD_FUND_ACCOUNT, pszAccount ? pszAccount : "", 0);
    job->SetField(FIELD_COMPANY_CODE, pszCompanyCode ? pszCompanyCode : "", 0);
    job->SetField(FIELD_DIVIDEND_METHOD, pszMethod ? pszMethod : "", 0);
    job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_DIVIDEND_SET, 0);
    return 1;
}

int CDLG_JJRG::SendTradeAccountRequest(const TRADE_ACCOUNT_FIELDS& fields) {
    EnableFeatureInput(this, 0);
    if (!SendTradeAccountJob(GetPort(), m_hWnd, fields.nOpMode, fields)) {
        EnableFeatureInput(this, 1);
        return 0;
    }
    // Its answer is awaited: the held submission goes on with it (one answer, once).
    m_bTradeAccountPending = TRUE;
    return 1;
}

void CDLG_JJRG::SendDefaultRiskRecord() {
    CKxJobPtr job(NewJob(GetPort(), FUNC_RISK_ASSESS_SUBMIT));
    if (!job)
        return;
    job->SetField(FIELD_OP_MODE, "2", 0);
    job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_RISK_ASSESS_SUBMIT, 0);
}

BOOL CDLG_JJRG::CheckRiskFlag() {
    RiskFlags flags{};
    ReadFundRiskFlags(GetPort(), &flags);
    const BOOL bAssessmentAsked = g_FirmVariant == 28 ? (g_GDJJFX != 0) : (g_JJCP != 0 || g_buse != 0);
    if (flags.nState == 0 && flags.nCompleted == 0 && bAssessmentAsked)
        return 0;
    return 1;
}

BOOL CDLG_JJRG::ShowReadConfirm(LPCSTR pszText, LPCSTR pszTitle, int nMode) {
    // The screen's documents are configured addresses (g_TPWXURL, g_WSLCURL).
    return RunTradingReadStep(GetOwnerAddin(), GetPort(), TRADING_READ_ADDRESS, pszText, pszTitle, nMode);
}
