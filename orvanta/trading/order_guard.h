// The guard that keeps an order screen from sending an order twice: the submitting flag, the
// disabled submit button and the outstanding order with the record it may be sent again from, in
// one object.
//
// A submission begins (Begin: FALSE while one runs, so a second press or Enter is ignored) and
// either stops (Stop: the flag clears, the button comes back) or sends (Sent: the order's tag is
// outstanding). Its answer is taken once (TakeAnswer: TRUE only for the outstanding tag, so a
// duplicated, late or foreign answer changes nothing); the screen then stops, or sends again from
// the resend record (Sent once more: the flag stays set until that order's answer).
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

// What an order needs to be sent again after the risk-match question: owned texts, never cut.
struct RESEND_ORDER {
    int nMode = 0;
    CString strCode;
    CString strTargetCode; // conversion: the fund converted into
    CString strAmount;     // amount or shares as sent
    CString strCompanyCode;
    CString strAccount;
    CString strReferrer;
    CString strDate;  // "%04d%02d%02d"
    CString strExtra; // a screen's further choice (large-redemption method ...)
    int nChargeCode = -1;
};

class COrderGuard {
public:
    // The screen's submit button (by handle; null: none). It is disabled while an order runs.
    void SetButton(HWND hButton) { m_hButton = hButton; }

    // Begins a submission: FALSE (and nothing changes) while one runs.
    BOOL Begin();
    BOOL IsSubmitting() const { return m_bSubmitting; }
    // The order went out with this tag: it is outstanding until its answer.
    void Sent(int nTag);
    BOOL IsOutstanding() const { return m_bOutstanding; }
    int OutstandingTag() const { return m_nTag; }
    // An answer arrived with this tag: TRUE once for the outstanding order (it is then no longer
    // outstanding, the submission still runs); FALSE for any other answer, which must change nothing.
    BOOL TakeAnswer(int nTag);
    // Ends the submission: the flag clears, nothing is outstanding, the button is enabled again.
    void Stop();

    // The record to send again from.
    void Hold(const RESEND_ORDER& order);
    BOOL HasHeld() const { return m_bHeld; }
    const RESEND_ORDER& Held() const { return m_held; }
    void DropHeld();

private:
    void EnableButton(BOOL bEnable);

    HWND m_hButton = nullptr;
    BOOL m_bSubmitting = FALSE;
    BOOL m_bOutstanding = FALSE;
    int m_nTag = 0;
    BOOL m_bHeld = FALSE;
    RESEND_ORDER m_held;
};
