// Named answers of the standard lists.
#include "orvanta/trading/named_answers.h"

#include "orvanta/frame/host_services.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/trading_literals.h"

#include "host/iaddinport.h"
#include "host/ikxjob.h"
#include "host/protocol.h"

// Maps screen modes and function numbers to the names under which the host keeps answers, and
// stores and reopens answers under them. StoreAcceptedAnswer puts an accepted answer under its
// name, and OpenNamedAnswer fetches it later for the port's current client. SeekAnswerRow then has
// to succeed before a row's fields are read. A mode or function without a list gives an empty
// name, which StoreAcceptedAnswer refuses.
CString MakeBankOrdersCacheName(long nFuncNo) {
    CString name;
    name.Format("%s%ld", trading_text::kBankOrdersCachePrefix, nFuncNo);
    return name;
}

CString CancelListCacheName(int nMode, long nFuncNo) {
    switch (nMode) {
    case CANCEL_MODE_FUND:
        return trading_text::kFundCancelOrders;
    case CANCEL_MODE_WEALTH:
        return trading_text::kWealthCancelOrders;
    case CANCEL_MODE_CONTRACT:
        return trading_text::kContractCancelList;
    case CANCEL_MODE_ZZJH:
        return trading_text::kZzjhContractList;
    case CANCEL_MODE_BANK:
        return MakeBankOrdersCacheName(nFuncNo);
    default:
        return CString();
    }
}

CString PlanListCacheName(long nFuncNo) {
    switch (nFuncNo) {
    case FUNC_FIXED_INVEST_PLANS_QUERY:
        return trading_text::kFixedInvestPlans;
    case FUNC_FIXED_REDEEM_PLANS_QUERY:
        return trading_text::kFixedRedeemPlans;
    case FUNC_WEALTH_FIXED_INVEST_PLANS_QUERY:
        return trading_text::kWealthFixedPlans;
    default:
        return CString();
    }
}

BOOL StoreAcceptedAnswer(IAddinPort* pPort, LPCSTR pszName, IKxJob* pJob) {
    if (!pPort || !pJob || !pszName || !*pszName)
        return FALSE;
    if (pJob->HasError() != 0) {
        DebugTrace("named answer %s: the server refused the request; the kept answer stays\n", pszName);
        return FALSE;
    }
    pPort->PutCachedAnswer(pszName, pJob, 0);
    return TRUE;
}

IKxJob* OpenNamedAnswer(IAddinPort* pPort, LPCSTR pszName) {
    if (!pPort || !pszName)
        return nullptr;
    // Holds the client until GetCachedAnswer has returned; only the job passes to the caller.
    CKxClientPtr client(pPort->GetClient());
    if (!client.IsValid())
        return nullptr;
    return pPort->GetCachedAnswer(client, pszName, 0);
}

BOOL SeekAnswerRow(IKxJob* pJob, int nRow) {
    // With no rows even position 0 is refused, so callers can use it to detect an empty answer.
    if (!pJob || nRow < 0 || nRow >= pJob->GetRowCount())
        return FALSE;
    return pJob->SeekRow(nRow);
}
