// The timed risk reminder: while the terminal runs, the host calls IAddin::OnRiskReminderTick at
// least once a second, and an investor without a stock risk assessment is reminded to take it
// ("CP_TZFXCP"), every TSFXTIMEZQ minutes outside the daily quiet window TSFXTIMESW to TSFXTIMESE
// and all day on Saturday and Sunday. IAddin::StopRiskReminder switches it off for good.
//
// The next reminder is g_TSFXNextTime (seconds since midnight) on a day the reminder keeps with
// it: a reminder fires on the first tick at or after that time on that day (or on any later day),
// so a missed second never loses it, and a time scheduled past midnight belongs to the next day.
#pragma once

#include "orvanta/compliance/hook_host.h"

// The period in seconds: TSFXTIMEZQ minutes, at least 1 and at most a day.
long long RiskReminderPeriod();
// One tick of the reminder (the add-in's flags in the host).
void RiskReminderTick(const ComplianceHookHost& host);
