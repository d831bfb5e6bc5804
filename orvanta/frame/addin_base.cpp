/*
 * Gives an add-in its default behaviour towards the host: it keeps the host services and two
 * lists, and answers the host's queries from them. Attach fills the services from the port and
 * RefreshModules fills them again from the stored one. Entries come in through AddEntry, are
 * copied out by GetEntries and are deleted with the object, so pointers the host received must not
 * be used after that.
 */
#include "orvanta/frame/addin_base.h"

#include "orvanta/frame/feature_entry.h"

#include "mfc/cwnd.h"
#include "mfc/module_state.h"

#include <algorithm>

namespace {

// The host's way of reading one of the add-in's lists: a null buffer or a
// maximum of 0 asks for the number of elements; otherwise the first
// min(maximum, count) elements are copied and their number answered (that
// number itself when it is 0 or less).
template <class TOut, class TElement, class TArg>
int CopyListOut(const CArray<TElement, TArg>& list, TOut* buffer, int maximum) {
    const int count = static_cast<int>(list.GetSize());
    if (!buffer || maximum == 0) {
        return count;
    }
    // With 3 elements, a maximum of 2 copies two and answers 2. A maximum of -1 makes n -1, so the
    // loop does not run and -1 is the answer.
    const int n = std::min(maximum, count);
    for (int i = 0; i < n; ++i) {
        // Copied one by one because the target type may differ: turning a CFeatureEntry pointer
        // into an IFeatureEntry pointer can change its value, which a block copy would miss.
        buffer[i] = list[i];
    }
    return n;
}

} // namespace

CAddinBase::CAddinBase() {
    InitHostServices(&m_hostServices, nullptr);
}

CAddinBase::~CAddinBase() {
    DeleteEntries();
}

int CAddinBase::GetInterfaces(INTERFACE_VERSION* buffer, int maximum) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CopyListOut(m_interfaces, buffer, maximum);
}

BOOL CAddinBase::Attach(IAddinPort* port, LPARAM, LPARAM) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    InitHostServices(&m_hostServices, port);
    return TRUE;
}

void CAddinBase::Detach() {}

IAddinPort* CAddinBase::GetPort() {
    return m_hostServices.pPort;
}

int CAddinBase::GetEntries(IFeatureEntry** buffer, int maximum) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CopyListOut(m_entries, buffer, maximum);
}

BOOL CAddinBase::PreTranslateMessage(HWND hwnd, MSG* msg) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (!msg) {
        return FALSE;
    }
    // MFC keeps its window map per module state, so the switch above must come first. The
    // permanent lookup makes no temporary object for foreign windows.
    CWnd* pWnd = CWnd::FromHandlePermanent(hwnd);
    if (!pWnd) {
        return FALSE;
    }
    return pWnd->PreTranslateMessage(msg);
}

BOOL CAddinBase::BeforeCreateFeature(IFeatureEntry*, HWND, IFeature*, IFeature**, int*) {
    return TRUE;
}

void CAddinBase::RefreshModules(LPARAM) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    InitHostServices(&m_hostServices, m_hostServices.pPort);
}

void CAddinBase::Reserved12(LPARAM) {}
void CAddinBase::Reserved13(LPARAM) {}
void CAddinBase::LoadSettings(LPARAM) {}
void CAddinBase::Reserved15(LPARAM) {}
void CAddinBase::Reserved16(LPARAM) {}
void CAddinBase::StopRiskReminder(LPARAM) {}
void CAddinBase::OnRiskReminderTick(LPARAM) {}
void CAddinBase::ReloadUserDefaults(LPARAM) {}
void CAddinBase::OnLoginEvent(int) {}
void CAddinBase::Reserved21(LPARAM) {}
void CAddinBase::Reserved22(LPARAM) {}
void CAddinBase::Reserved23(LPARAM) {}
void CAddinBase::OnLogin(LPARAM) {}
void CAddinBase::Reserved25(LPARAM) {}
void CAddinBase::OnGroupOpen(IKxClient*, IFeatureEntry*) {}

int CAddinBase::ExtendedCall(int, LPARAM, LPARAM, LPARAM, LPARAM) {
    return 0;
}

void CAddinBase::AddEntry(CFeatureEntry* pEntry) {
    if (pEntry) {
        m_entries.Add(pEntry);
    }
}

CFeatureEntry* CAddinBase::GetEntryAt(INT_PTR nIndex) const {
    if (nIndex < 0 || nIndex >= m_entries.GetSize()) {
        return nullptr;
    }
    return m_entries[nIndex];
}

void CAddinBase::DeleteEntries() {
    while (m_entries.GetSize() > 0) {
        CFeatureEntry* pEntry = m_entries[0];
        // Taken out before the delete, so the list never holds a pointer to a destroyed entry
        // while a destructor runs.
        m_entries.RemoveAt(0);
        delete pEntry;
    }
}
