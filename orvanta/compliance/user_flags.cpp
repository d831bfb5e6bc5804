// The per-user compliance flags in the host's user profile.
#include "orvanta/compliance/user_flags.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"

#include <cstring>

IKxUser* CurrentAnswerUser(IAddinPort* pPort, IKxJob* pJob) {
    if (!pPort || !pJob)
        return nullptr;
    IKxUser* pJobUser = pJob->GetUser();
    IKxClient* pClient = pPort->GetClient();
    if (!pClient)
        return pJobUser; // no current investor to tell it from
    IKxUser* pCurrent = pClient->GetUser();
    // pCurrent is only compared by address from here on, never called, so it needs no reference
    // that outlives the client's.
    pClient->Release();
    if (!pCurrent)
        return pJobUser;
    return pJobUser == pCurrent ? pJobUser : nullptr;
}

// Each early return leaves m_bOpen at FALSE, which makes the readers give defaults and the writers
// answer FALSE. References taken before such a return are still released by the destructor.
CUserFlagRecord::CUserFlagRecord(IAddinPort* pPort, LPCSTR pszKind, BOOL bLoading, IKxUser* pUser)
    : m_bLoading(bLoading) {
    if (!pPort || !pszKind)
        return;
    // The user: the one given (the user an answered job ran under), else the client's user.
    if (pUser) {
        m_pUser = pUser->GetRef();
    } else {
        m_pClient = pPort->GetClient();
        if (!m_pClient)
            return;
        IKxUser* pClientUser = m_pClient->GetUser();
        if (!pClientUser)
            return;
        // GetRef supplies the record's own reference, in this branch as in the one above, so the
        // destructor can release m_pUser without asking where it came from.
        m_pUser = pClientUser->GetRef();
    }
    if (!m_pUser)
        return;
    LPCSTR pszUserId = m_pUser->GetUserId();
    IXMLProfile* pProfile = pPort->GetUserProfile();
    if (!pszUserId || !pProfile)
        return;
    // User "1001" with kind "JJCPCheckRiskFlag" gives the element "1001_JJCPCheckRiskFlag", which
    // keeps investors on one profile apart.
    m_strElement.Format("%s_%s", pszUserId, pszKind);
    m_pDoc = std::make_unique<CHostProfileDoc>(pProfile);
    m_pPX = std::make_unique<CXmlPropExchange>(m_pDoc.get(), bLoading);
    m_section = m_pPX->GetRootSection().OpenSection(m_strElement, XML_ADD_DEFAULT);
    // Set last, so an open record has its document, exchange and section in place.
    m_bOpen = TRUE;
}

// The teardown is spelled out because members are destroyed only after this body ends, which would
// be after the user and client references had been given back.
CUserFlagRecord::~CUserFlagRecord() {
    // The section, the exchange and the document go in the reverse order of their making, then the
    // references.
    m_section = CXmlPXSection();
    m_pPX.reset();
    m_pDoc.reset();
    if (m_pUser)
        m_pUser->Release();
    if (m_pClient)
        m_pClient->Release();
}

LONG CUserFlagRecord::ReadInt(LPCSTR pszKey, LONG nDefault) {
    // Preset so that a closed or a storing record answers the default without touching the
    // section.
    LONG nValue = nDefault;
    if (m_bOpen && m_bLoading)
        PX_Int(m_section, pszKey, &nValue, nDefault);
    return nValue;
}

BOOL CUserFlagRecord::ReadText(LPCSTR pszKey, LPSTR pszBuffer, int nSize, LPCSTR pszDefault) {
    if (!pszBuffer || nSize < 1)
        return FALSE;
    if (!m_bOpen || !m_bLoading) {
        // strncat on an emptied buffer ends the text with a zero even when it cuts it: with nSize
        // 512 at most 511 bytes of the default are copied.
        pszBuffer[0] = '\0';
        if (pszDefault)
            strncat(pszBuffer, pszDefault, static_cast<size_t>(nSize - 1));
        return FALSE;
    }
    return PX_String(m_section, pszKey, pszBuffer, nSize, pszDefault);
}

BOOL CUserFlagRecord::WriteInt(LPCSTR pszKey, LONG nValue) {
    if (!m_bOpen || m_bLoading)
        return FALSE;
    // PX_Int follows the direction of the exchange, so the call that loads in ReadInt stores here;
    // the local parameter serves as its variable.
    return PX_Int(m_section, pszKey, &nValue, nValue);
}

BOOL CUserFlagRecord::WriteText(LPCSTR pszKey, LPCSTR pszText) {
    if (!m_bOpen || m_bLoading)
        return FALSE;
    return m_section.WriteString(pszKey, pszText ? pszText : "");
}

BOOL ReadUserFlag(IAddinPort* pPort, const UserFlagKey& key, LONG* pnValue, IKxUser* pUser) {
    CUserFlagRecord record(pPort, key.pszKind, TRUE, pUser);
    LONG nValue = record.ReadInt(key.pszKey, key.nDefault);
    if (pnValue)
        *pnValue = nValue;
    // The answer tells only whether there was a user and a profile. A missing attribute still
    // answers TRUE, with the default in *pnValue.
    return record.IsOpen();
}

LONG GetUserFlag(IAddinPort* pPort, const UserFlagKey& key, IKxUser* pUser) {
    LONG nValue = key.nDefault;
    ReadUserFlag(pPort, key, &nValue, pUser);
    return nValue;
}

BOOL WriteUserFlag(IAddinPort* pPort, const UserFlagKey& key, LONG nValue, IKxUser* pUser) {
    CUserFlagRecord record(pPort, key.pszKind, FALSE, pUser);
    // No separate check is needed when the record did not open, since WriteInt then answers FALSE.
    return record.WriteInt(key.pszKey, nValue);
}

CString ReadFundAssessmentUrl(IAddinPort* pPort, IKxUser* pUser) {
    CUserFlagRecord record(pPort, UF_KIND_FUND, TRUE, pUser);
    char szUrl[UF_URL_SIZE];
    record.ReadText(UF_FUND_URL_READ_KEY, szUrl, sizeof(szUrl), "");
    return CString(szUrl);
}

namespace {

// One state element with a have-key: what the have rule reads and a fresh status writes.
struct RiskFlagSet {
    // The element is opened with the kind of the have-key alone, so all three keys of a set must
    // share one kind.
    const UserFlagKey& have;
    const UserFlagKey& state;
    const UserFlagKey& completed;
};

// The order is have, state, completed. The members have the same type, so swapped keys would still
// compile.
const RiskFlagSet kFundFlags{UF_FUND_HAVE_STATUS, UF_FUND_STATE, UF_FUND_COMPLETED};
const RiskFlagSet kWealthFlags{UF_WEALTH_HAVE_STATUS, UF_WEALTH_STATE, UF_WEALTH_COMPLETED};
const RiskFlagSet kStockFlags{UF_STOCK_HAVE_STATUS, UF_STOCK_STATE, UF_STOCK_COMPLETED};

// For example, a fund element holding have-key 0, state 3 and completion 1 is reported as 0, -1,
// 0: the later two reads are skipped and their defaults stand.
BOOL ReadWithHaveRule(IAddinPort* pPort, const RiskFlagSet& set, RiskFlags* pFlags, IKxUser* pUser) {
    RiskFlags flags{set.have.nDefault, set.state.nDefault, set.completed.nDefault};
    CUserFlagRecord record(pPort, set.have.pszKind, TRUE, pUser);
    flags.nHaveStatus = record.ReadInt(set.have.pszKey, set.have.nDefault);
    if (flags.nHaveStatus != 0) {
        flags.nState = record.ReadInt(set.state.pszKey, set.state.nDefault);
        flags.nCompleted = record.ReadInt(set.completed.pszKey, set.completed.nDefault);
    }
    if (pFlags)
        *pFlags = flags;
    return record.IsOpen();
}

// A fresh server status of one element: the state, the have-key = 1, an extra value of the answer
// (the fund's customer type; null: none) and, with bClearCompletion, the completion mark = 0, in
// this order, through one exchange.
BOOL WriteFreshStatus(IAddinPort* pPort, const RiskFlagSet& set, LONG nState, const UserFlagKey* pExtra,
                      LONG nExtra, BOOL bClearCompletion, IKxUser* pUser) {
    CUserFlagRecord record(pPort, set.have.pszKind, FALSE, pUser);
    if (!record.IsOpen())
        return FALSE;
    BOOL bOk = record.WriteInt(set.state.pszKey, nState);
    // The write stands before "&& bOk" so that it is tried even after an earlier failure; with the
    // operands swapped, one failed write would skip the rest. The result is TRUE only when each
    // attempted write succeeded.
    bOk = record.WriteInt(set.have.pszKey, 1) && bOk;
    if (pExtra)
        bOk = record.WriteInt(pExtra->pszKey, nExtra) && bOk;
    if (bClearCompletion)
        bOk = record.WriteInt(set.completed.pszKey, 0) && bOk;
    return bOk;
}

} // namespace

BOOL ReadFundRiskFlags(IAddinPort* pPort, RiskFlags* pFlags, IKxUser* pUser) {
    return ReadWithHaveRule(pPort, kFundFlags, pFlags, pUser);
}

BOOL ReadWealthRiskFlags(IAddinPort* pPort, RiskFlags* pFlags, IKxUser* pUser) {
    return ReadWithHaveRule(pPort, kWealthFlags, pFlags, pUser);
}

BOOL ReadStockRiskFlags(IAddinPort* pPort, RiskFlags* pFlags, IKxUser* pUser) {
    return ReadWithHaveRule(pPort, kStockFlags, pFlags, pUser);
}

BOOL WriteFreshFundStatus(IAddinPort* pPort, LONG nState, LONG nCustomerType, IKxUser* pUser) {
    return WriteFreshStatus(pPort, kFundFlags, nState, &UF_FUND_CUSTOMER_TYPE, nCustomerType, TRUE, pUser);
}

BOOL WriteFreshWealthStatus(IAddinPort* pPort, LONG nState, BOOL bClearCompletion, IKxUser* pUser) {
    return WriteFreshStatus(pPort, kWealthFlags, nState, nullptr, 0, bClearCompletion, pUser);
}

BOOL WriteFreshStockStatus(IAddinPort* pPort, LONG nState, IKxUser* pUser) {
    return WriteFreshStatus(pPort, kStockFlags, nState, nullptr, 0, TRUE, pUser);
}
