// The order guard.
#include "orvanta/trading/order_guard.h"

#include "orvanta/support/verify.h"

#include "win/window.h"

// Lets one submission run at a time: Begin or Sent sets the flag and disables the button,
// TakeAnswer accepts the outstanding tag once, and Stop clears the flag and enables the button
// again.
BOOL COrderGuard::Begin() {
    if (m_bSubmitting)
        return FALSE;
    m_bSubmitting = TRUE;
    EnableButton(FALSE);
    return TRUE;
}

void COrderGuard::Sent(int nTag) {
    m_bSubmitting = TRUE;
    m_bOutstanding = TRUE;
    m_nTag = nTag;
    EnableButton(FALSE);
}

BOOL COrderGuard::TakeAnswer(int nTag) {
    if (!m_bOutstanding || nTag != m_nTag) {
        DebugTrace("order guard: an answer with tag %d is not the outstanding order's; ignored\n", nTag);
        return FALSE;
    }
    // m_bSubmitting stays set, so Begin goes on refusing until the screen calls Stop.
    m_bOutstanding = FALSE;
    return TRUE;
}

void COrderGuard::Stop() {
    m_bSubmitting = FALSE;
    m_bOutstanding = FALSE;
    EnableButton(TRUE);
}

void COrderGuard::Hold(const RESEND_ORDER& order) {
    m_held = order;
    m_bHeld = TRUE;
}

void COrderGuard::DropHeld() {
    m_held = RESEND_ORDER();
    m_bHeld = FALSE;
}

void COrderGuard::EnableButton(BOOL bEnable) {
    if (m_hButton && IsWindow(m_hButton))
        EnableWindow(m_hButton, bEnable);
}
