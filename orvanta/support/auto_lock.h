// A critical section held for the lifetime of a scope.
#pragma once

#include "win/sync.h"

class CAutoLock {
public:
    // Enters the section; null takes no lock. An address below 0x10000 can't be a
    // section: it is reported ("HIWORD(m_pLock)!=0") and no lock is taken.
    explicit CAutoLock(CRITICAL_SECTION* pLock);
    // Leaves the section if one was entered.
    virtual ~CAutoLock();

    CAutoLock(const CAutoLock&) = delete;
    CAutoLock& operator=(const CAutoLock&) = delete;

private:
    CRITICAL_SECTION* m_pLock;
};
