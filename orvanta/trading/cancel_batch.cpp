// A batch of cancel or termination requests.
#include "orvanta/trading/cancel_batch.h"

#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"

#include "host/ikxjob.h"

#include <algorithm>

namespace {

// The firm variants with their own texts.
constexpr LONG kVariantPlainFailure = 40;
// Replaces both the success and the error text in CancelSummaryText, though not for terminations.
constexpr LONG kVariantSubmittedReason = 18;

} // namespace

// The order of the tests matters: the plain-failure variant wins over bWeakTip, and bWeakTip drops
// the error kind and code. Terminations skip the variant test.
CString CancelErrorText(BOOL bTermination, LONG nFirmVariant, BOOL bWeakTip, int nErrorKind, int nErrorCode,
                        LPCSTR pszErrorText) {
    const LPCSTR pszText = pszErrorText ? pszErrorText : "";
    CString text;
    if (!bTermination && nFirmVariant == kVariantPlainFailure)
        text.Format(GetString(nullptr, IDS_CANCEL_FAILED_VARIANT40), pszText);
    else if (bWeakTip)
        text = pszText;
    else
        text.Format(GetString(nullptr, IDS_CANCEL_ERROR), nErrorKind, nErrorCode, pszText);
    return text;
}

// Up to one answer gives its own text, and a uniform result gives the shared one. Only a mixed
// result shows counts: 3 answered with 2 successes and 1 failure gives 3, 2, 1.
CString CancelSummaryText(BOOL bTermination, LONG nFirmVariant, int nAnswered, int nSucceeded, int nFailed,
                          const CString& strLastError) {
    CString success(GetString(nullptr, IDS_CANCEL_APPLIED));
    CString error(strLastError);
    if (!bTermination && nFirmVariant == kVariantSubmittedReason) {
        success = GetString(nullptr, IDS_CANCEL_SUBMITTED);
        // Uses the success text set just above, and reads strLastError because error is the target
        // being overwritten.
        error.Format(GetString(nullptr, IDS_CANCEL_SUBMITTED_REASON), (LPCSTR)success, (LPCSTR)strLastError);
    }
    if (nAnswered <= 1)
        return nFailed > 0 ? error : success;
    if (nFailed == nAnswered)
        return error;
    if (nSucceeded == nAnswered)
        return success;
    CString counts;
    counts.Format(GetString(nullptr, bTermination ? IDS_CANCEL_SUMMARY_TERMINATE : IDS_CANCEL_SUMMARY),
                  nAnswered, nSucceeded, nFailed);
    return counts;
}

void CCancelBatch::Begin(BOOL bTermination) {
    // Drops what is left of an earlier batch. Reset leaves m_bTermination alone, so it is set here
    // for Summary.
    Reset();
    m_bTermination = bTermination;
}

void CCancelBatch::Sent(IKxJob* pJob) {
    if (!pJob)
        return;
    // The reference keeps the job alive while it is pending, so its address stays a valid identity
    // for matching the answer. TakeAnswer or Reset gives it back.
    pJob->GetRef();
    m_pending.push_back(pJob);
    ++m_nSent;
}

BOOL CCancelBatch::Owns(IKxJob* pAnswer) const {
    return pAnswer && std::find(m_pending.begin(), m_pending.end(), pAnswer) != m_pending.end();
}

// Removing the job makes each sent request count once: a second answer with the same pointer
// returns FALSE and changes no counter. A later failure replaces the error text of an earlier one.
BOOL CCancelBatch::TakeAnswer(IKxJob* pAnswer, BOOL bFailed, const CString& strError) {
    auto it = pAnswer ? std::find(m_pending.begin(), m_pending.end(), pAnswer) : m_pending.end();
    if (it == m_pending.end())
        return FALSE;
    (*it)->Release();
    m_pending.erase(it);
    ++m_nAnswered;
    if (bFailed) {
        ++m_nFailed;
        m_strLastError = strError;
    } else {
        ++m_nSucceeded;
    }
    return TRUE;
}

CString CCancelBatch::Summary(LONG nFirmVariant) const {
    return CancelSummaryText(m_bTermination, nFirmVariant, m_nAnswered, m_nSucceeded, m_nFailed,
                             m_strLastError);
}

// Releases the jobs still unanswered; if their answers arrive later, Owns and TakeAnswer no longer
// recognise them.
void CCancelBatch::Reset() {
    for (IKxJob* pJob : m_pending)
        pJob->Release();
    m_pending.clear();
    m_nSent = m_nAnswered = m_nSucceeded = m_nFailed = 0;
    m_strLastError.Empty();
}
