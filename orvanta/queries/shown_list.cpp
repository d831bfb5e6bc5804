/*
 * Forwards commands to the host list and swaps the held job reference.
 */
#include "orvanta/queries/shown_list.h"

#include "host/messages.h"

LRESULT CShownList::Command(UINT message, WPARAM wParam, LPARAM lParam) {
    return m_list.GetSafeHwnd() ? m_list.SendMessage(message, wParam, lParam) : 0;
}

void CShownList::Show(IKxJob* pJob, LPARAM lFlag) {
    Command(TLM_SETJOB, reinterpret_cast<WPARAM>(pJob), lFlag);
    // Swapped last, so the old job stays referenced while the list switches.
    m_job.Reset(pJob ? pJob->GetRef() : nullptr);
}
