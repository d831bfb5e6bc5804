/*
 * Enters a critical section on construction and leaves it on destruction, with a null m_pLock
 * meaning that none is held.
 */
#include "orvanta/support/auto_lock.h"

#include "orvanta/support/verify.h"

#include <cstdint>

CAutoLock::CAutoLock(CRITICAL_SECTION* pLock) : m_pLock(pLock) {
    if (m_pLock == nullptr) {
        return;
    }
    if (reinterpret_cast<uintptr_t>(m_pLock) < 0x10000u) {
        ReportVerifyFailure("", 0, "HIWORD(m_pLock)!=0");
        // Keeps the destructor from leaving a section that was never entered.
        m_pLock = nullptr;
        return;
    }
    EnterCriticalSection(m_pLock);
}

CAutoLock::~CAutoLock() {
    if (m_pLock != nullptr) {
        LeaveCriticalSection(m_pLock);
        m_pLock = nullptr;
    }
}
