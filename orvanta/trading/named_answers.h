// The answers of the standard lists that the host keeps under names: the names the screens use,
// storing an answer only when the server accepted it, and finding a row again by its position.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

class IAddinPort;
class IKxJob;

// "qvlv6stdgpcx_" followed by the function number ("%ld"): the name of a bank wealth-product list.
CString MakeBankOrdersCacheName(long nFuncNo);

// The modes of the order-cancellation screen.
enum CancelListMode {
    CANCEL_MODE_FUND = 1,     // "fund.WT_WTCD"
    CANCEL_MODE_WEALTH = 2,   // "financ.LCCD"
    CANCEL_MODE_CONTRACT = 3, // "DZHTJY"
    CANCEL_MODE_ZZJH = 4,     // "ZZJHJY"
    CANCEL_MODE_BANK = 11,    // "banklc.WT_WTCD"
};
// The name the cancellation screen keeps its list answer under: by mode, the bank mode by the
// answer's function number. "" for a mode that has none.
CString CancelListCacheName(int nMode, long nFuncNo);
// The name a plan list's answer is kept under, by the function that answered (2160, 2174, 2212);
// "" for any other.
CString PlanListCacheName(long nFuncNo);

// Keeps an answer under the name only when the server accepted it (IKxJob::HasError is 0): a
// refused answer never replaces the one other screens read. TRUE when it was stored.
BOOL StoreAcceptedAnswer(IAddinPort* pPort, LPCSTR pszName, IKxJob* pJob);

// The answer kept under the name for the port's current client: a reference the caller releases,
// or null (no port, no client, nothing kept). The client is released again.
IKxJob* OpenNamedAnswer(IAddinPort* pPort, LPCSTR pszName);

// Puts the answer's cursor on a row by its position in the whole answer. FALSE for a position the
// answer does not have (negative, or at or past its row count).
BOOL SeekAnswerRow(IKxJob* pJob, int nRow);
