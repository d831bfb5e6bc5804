// The order-cancellation screen's list query and the answers it reads: the list answers (kept under
// the mode's name and shown with the row conditions) and the answers of a cancel batch.
#include "orvanta/trading/jjwt_wtcd.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/host_profile_doc.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/support/xml_prop_exchange.h"
#include "orvanta/trading/cancel_mode_table.h"
#include "orvanta/trading/named_answers.h"
#include "orvanta/trading/trading_literals.h"

#include "host/ixmlprofile.h"
#include "host/messages.h"
#include "host/protocol.h"

#include "mfc/ctime.h"

namespace {

// The list's row conditions and its colour.
constexpr WPARAM kFieldCancelFilter = 168;
constexpr WPARAM kFieldTradeState = 167;
constexpr WPARAM kFieldTradedShares = 152;
constexpr COLORREF kRed = 255;
// The list option that shows a refused answer.
constexpr WPARAM kOptionRefused = 1;
// Firm variant 4 keeps orders with trades of today unless the system profile says otherwise.
constexpr LONG kVariantKeepTradedOrders = 4;
// The range of the list query: seven days back to today.
constexpr int kListDays = 7;
constexpr UINT kLow16 = 0xFFFF;

CString DateText(const CTime& t) {
    CString text;
    text.Format("%4d%02d%02d", t.GetYear(), t.GetMonth(), t.GetDay());
    return text;
}

} // namespace

int CJJWT_WTCD::QueryOrders() {
    const CTime now = CTime::GetCurrentTime();
    const CString strEnd = DateText(now);
    const CString strBegin = DateText(now - CTimeSpan(kListDays, 0, 0, 0));

    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, m_nFuncNo));
    if (!job) {
        DebugTrace("order cancellation: no job for the list query %d\n", static_cast<int>(m_nFuncNo));
        return 1;
    }
    job->SetField(FIELD_BEGIN_DATE, strBegin, 0);
    job->SetField(FIELD_END_DATE, strEnd, 0);
    if (m_nMode == CANCEL_MODE_BANK)
        job->SetFieldInt(FIELD_OP_MODE, 2);
    BeginWaitAndDisable();
    job->Send(m_hWnd, WM_JOB_ANSWER, m_nFuncNo, 0);
    return 1;
}

void CJJWT_WTCD::EndWaitUnlessBatch() {
    if (m_batch.IsRunning())
        return;
    EndWaitAndEnable();
}

LRESULT CJJWT_WTCD::OnJobAnswer(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        // The answer is lost. A running batch can never complete now: it ends here with the wait, and
        // answers of it that still come are not counted.
        if (m_batch.IsRunning()) {
            DebugTrace("order cancellation: an answer without a job ends the batch of %d after %d answers\n",
                       m_batch.Sent(), m_batch.Answered());
            m_batch.Reset();
            m_nAnswered = m_nSucceeded = m_nFailed = 0;
        }
        EndWaitAndEnable();
        Box(IDS_CANCEL_NO_JOB, IDS_CANCEL_CAPTION, MB_ICONERROR);
        return -1;
    }
    const WORD nFunc = static_cast<WORD>(static_cast<UINT>(job->GetFuncNo()) & kLow16);
    switch (nFunc) {
    case FUNC_SIGNED_CONTRACTS_QUERY:
    case FUNC_FUND_ORDERS_QUERY:
    case FUNC_FUND_TODAY_ORDERS_QUERY:
    case FUNC_WEALTH_ORDERS_QUERY:
    case FUNC_WEALTH_TODAY_ORDERS_QUERY:
    case FUNC_ZZJH_CONTRACTS_QUERY:
    case FUNC_BANKLC_ORDERS_QUERY:
        OnListAnswer(job);
        break;
    case FUNC_ORDER_CANCEL:
    case FUNC_ECONTRACT_SIGN:
    case FUNC_ZZJH_TERMINATE:
        OnCancelAnswer(job);
        break;
    default:
        break;
    }
    UpdateData(FALSE);
    return 0;
}

void CJJWT_WTCD::OnListAnswer(IKxJob* pJob) {
    // During a batch the list is only replaced: the batch keeps the wait and the controls.
    EndWaitUnlessBatch();
    if (pJob->HasError() != 0) {
        ListCommand(TLM_SETOPTION, kOptionRefused, 1);
        ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 1);
        return;
    }
    m_strCount.Empty();
    RepaintCount();
    const long nFunc = static_cast<long>(static_cast<UINT>(pJob->GetFuncNo()) & kLow16);
    StoreAcceptedAnswer(GetPort(), CacheName(nFunc), pJob);
    SetRowConditions();
    ListCommand(TLM_SETCOLUMN, TLM_COLUMN_COLOR, static_cast<LPARAM>(kRed));
    ListCommand(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), 1);
}

void CJJWT_WTCD::SetRowConditions() {
    if (g_JJCDFILTER != 0)
        ListCommand(TLM_SETCOLUMN, kFieldCancelFilter,
                    reinterpret_cast<LPARAM>(trading_text::kCancelFilterOne));
    if (g_JJCDSHOWTODAY != 0 && m_nMode != CANCEL_MODE_CONTRACT && m_nMode != CANCEL_MODE_ZZJH) {
        const CString strToday = DateText(CTime::GetCurrentTime());
        ListCommand(TLM_SETCOLUMN, FIELD_DATE, reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strToday)));
    }
    if (NoCancelAfterTrade() != 0) {
        ListCommand(TLM_SETCOLUMN, kFieldTradeState,
                    reinterpret_cast<LPARAM>(trading_text::kCancelFilterNotMinusOne));
        ListCommand(TLM_SETCOLUMN, kFieldTradedShares,
                    reinterpret_cast<LPARAM>(trading_text::kCancelFilterUpToZero));
    }
}

LONG CJJWT_WTCD::NoCancelAfterTrade() {
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return 0;
    CHostProfileDoc doc(pPort->GetSysProfile());
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection root = px.GetRootSection();
    if (!root.IsValid())
        return 0;
    CXmlPXSection sysSet = root.OpenSection(trading_text::kSysSetSection, XML_ADD_DEFAULT);
    CXmlPXSection other = sysSet.OpenSection(trading_text::kSysOtherSection, XML_ADD_DEFAULT);
    LONG nValue = 0;
    PX_Int(other, trading_text::kNoCancelAfterTradeKey, &nValue,
           g_FirmVariant == kVariantKeepTradedOrders ? 0 : 1);
    return nValue;
}

void CJJWT_WTCD::OnCancelAnswer(IKxJob* pJob) {
    if (!m_batch.Owns(pJob)) {
        DebugTrace("order cancellation: an answer of function %d outside the running batch; ignored\n",
                   static_cast<int>(pJob->GetFuncNo() & kLow16));
        return;
    }
    const BOOL bTermination = (pJob->GetFuncNo() & kLow16) != FUNC_ORDER_CANCEL;
    const int nKind = pJob->HasError();
    CString strError;
    if (nKind != 0)
        strError = CancelErrorText(bTermination, g_FirmVariant, g_WEAKTIP, nKind, pJob->GetErrorCode(),
                                   pJob->GetErrorText());
    m_batch.TakeAnswer(pJob, nKind != 0, strError);
    m_nAnswered = m_batch.Answered();
    m_nSucceeded = m_batch.Succeeded();
    m_nFailed = m_batch.Failed();
    if (!m_batch.IsComplete())
        return;

    // The last answer of the batch: one summary, the counters back to 0, the list asked again.
    const CString strSummary = m_batch.Summary(g_FirmVariant);
    m_batch.Reset();
    m_nAnswered = m_nSucceeded = m_nFailed = 0;
    EndWaitAndEnable();
    BoxText(strSummary, IDS_CANCEL_CAPTION, MB_ICONINFORMATION);
    QueryOrders();
}
