// A batch of cancel (or termination) requests of the order-cancellation screen: the requests sent,
// the answers received, accepted and refused, the last error text, and the one summary the batch
// ends with.
//
// The batch knows the jobs it sent and takes each one's answer once: an answer of a job it did not
// send (a duplicate, an answer of an earlier batch) changes no counter. It is complete when every
// request sent has its answer, whatever tag the answers carry, so a batch never waits for a row that
// was not sent.
#pragma once

#include "mfc/cstring.h"

#include <vector>

class IKxJob;

// The error text of a refused answer: the firm-variant-40 text (cancels only), the server's text
// alone while g_WEAKTIP is set, else kind, code and text.
CString CancelErrorText(BOOL bTermination, LONG nFirmVariant, BOOL bWeakTip, int nErrorKind, int nErrorCode,
                        LPCSTR pszErrorText);

// The summary of a finished batch: for a batch of one the error text when it was refused, else the
// success text; for a larger one the error text when every answer was refused, the success text when
// every one was accepted, else the counts (10707, terminations 10708). Firm variant 18 words a cancel's
// success as 10704 and puts it before the error text (10705).
CString CancelSummaryText(BOOL bTermination, LONG nFirmVariant, int nAnswered, int nSucceeded, int nFailed,
                          const CString& strLastError);

class CCancelBatch {
public:
    CCancelBatch() = default;
    ~CCancelBatch() { Reset(); }
    CCancelBatch(const CCancelBatch&) = delete;
    CCancelBatch& operator=(const CCancelBatch&) = delete;

    // A new batch: nothing sent, counters at 0.
    void Begin(BOOL bTermination);
    // A request of the batch went out; the batch keeps a reference of its job until its answer.
    void Sent(IKxJob* pJob);
    // TRUE while requests are sent and not all answered.
    BOOL IsRunning() const { return m_nSent > 0 && m_nAnswered < m_nSent; }
    // TRUE for the answer job of a request of the running batch that has no answer yet.
    BOOL Owns(IKxJob* pAnswer) const;
    // Counts the answer (accepted when bFailed is FALSE; a refusal replaces the error text). FALSE,
    // and nothing changes, for an answer the batch does not own.
    BOOL TakeAnswer(IKxJob* pAnswer, BOOL bFailed, const CString& strError);
    // Every request sent has its answer.
    BOOL IsComplete() const { return m_nSent > 0 && m_nAnswered == m_nSent; }
    // The summary of the complete batch.
    CString Summary(LONG nFirmVariant) const;
    // Drops the batch: counters to 0, the references released.
    void Reset();

    BOOL IsTermination() const { return m_bTermination; }
    int Sent() const { return m_nSent; }
    int Answered() const { return m_nAnswered; }
    int Succeeded() const { return m_nSucceeded; }
    int Failed() const { return m_nFailed; }

private:
    BOOL m_bTermination = FALSE;
    int m_nSent = 0;
    int m_nAnswered = 0;
    int m_nSucceeded = 0;
    int m_nFailed = 0;
    CString m_strLastError;
    // The jobs sent and not answered yet, each a reference of the batch.
    std::vector<IKxJob*> m_pending;
};
