// The non-trading-time windows.
#include "orvanta/trading/non_trading_window.h"

#include "orvanta/frame/host_services.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "win/clock.h"

// Turns HHMM bounds and the corrected local clock into seconds of the day and tests whether the
// time lies in a window, both ends included. A bound of 930 becomes 9 * 3600 + 30 * 60 = 34200,
// and a negative one gives -1.
LONG HhmmBoundSeconds(LONG nHhmm) {
    if (nHhmm < 0)
        return -1;
    LONG minutes = nHhmm % 100;
    LONG hours = nHhmm / 100;
    // Minutes of 60 or more move to the next full hour: 1275 counts as 13:00. The hour then wraps,
    // so 2400 is 0.
    if (minutes >= 60) {
        hours += 1;
        minutes = 0;
    }
    return (hours % 24) * 3600 + minutes * 60;
}

LONG CorrectedTimeOfDay(IAddinPort* pPort) {
    SYSTEMTIME st = {};
    GetLocalTime(&st);
    LONG t = st.wHour * 3600L + st.wMinute * 60L + st.wSecond;
    if (pPort) {
        CKxUserPtr user(pPort->GetCurrentUser());
        if (user.IsValid())
            t += user->Op39();
    }
    return t;
}

BOOL InConfiguredWindow(LONG t, LONG nStartHhmm, LONG nEndHhmm) {
    LONG start = HhmmBoundSeconds(nStartHhmm);
    LONG end = HhmmBoundSeconds(nEndHhmm);
    if (start < 0 || end < 0) {
        DebugTrace("non-trading window: bound %ld or %ld is no time; not asked\n",
                   static_cast<long>(nStartHhmm), static_cast<long>(nEndHhmm));
        return FALSE;
    }
    // A start after the end matches no time, so 2200 to 600 does not span midnight.
    return start <= end && start <= t && t <= end;
}

BOOL InFixedWindow(LONG t) {
    return NON_TRADING_FIXED_START <= t && t <= NON_TRADING_FIXED_END;
}
