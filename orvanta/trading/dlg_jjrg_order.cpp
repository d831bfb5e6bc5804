// The subscription and purchase screen's submission: button 6027, Enter on it or in the form's
// last field. The query-only guard comes first and leaves everything as it is; a submission then
// runs once at a time (the guard ignores a second press while one runs).
#include "orvanta/trading/dlg_jjrg.h"

#include "orvanta/trading/query_only_guard.h"

void CDLG_JJRG::OnOrder() {
    // 1. Query-only mode refuses before anything else.
    if (RefuseInQueryOnlyMode(GetGuiUtility(), m_hWnd))
        return;
    // 2. One submission at a time.
    m_strFundAccount.Empty();
    m_strWarning.Empty();
    if (!m_orderGuard.Begin())
        return;
    UpdateData(TRUE);
    // The checks, the confirmation and the order request follow here with the order submission;
    // until then nothing is sent and the submission ends at once.
    m_orderGuard.Stop();
}
