// The non-trading-time question of the order screens: whether the time of day, corrected by the
// host's IKxUser::Op39, lies in the window in which an order becomes one of the next session.
//
// Two windows exist: the configured one (g_TIMESTART to g_TIMEEND, HHMM numbers) of the
// subscription and redemption screens, and the fixed one, 15:30:00 to 20:00:00, of the conversion,
// cancellation and dividend-method screens. Both ends belong to the window.
#pragma once

#include "win/types.h"

class IAddinPort;

// The fixed window in seconds after midnight.
#define NON_TRADING_FIXED_START 55800
#define NON_TRADING_FIXED_END 72000

// An HHMM bound in seconds after midnight: minutes m = v mod 100 and hours h = v div 100; 60 or
// more minutes add one hour and count as 0; the hours are taken mod 24. 1570 is 16:00, 2460 is
// 01:00, 9999 is 04:00. A negative value is no time at all: -1.
LONG HhmmBoundSeconds(LONG nHhmm);

// The time of day of the local clock in seconds after midnight plus the correction the current
// user's IKxUser::Op39 gives (the user is released again). No port or no user: no correction. The
// sum is not wrapped: a correction may carry it past midnight either way.
LONG CorrectedTimeOfDay(IAddinPort* pPort);

// True when t lies in the configured window from nStartHhmm to nEndHhmm. A start later than the
// end, or a negative bound, never asks.
BOOL InConfiguredWindow(LONG t, LONG nStartHhmm, LONG nEndHhmm);
// True when t lies in the fixed window.
BOOL InFixedWindow(LONG t);
