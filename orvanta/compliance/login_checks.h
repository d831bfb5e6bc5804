// The login-time checks: when the investor has logged in, the add-in asks the trading server for
// the investor's agreement and assessment states and for the suitability check of the login (the
// answers arrive later at the add-in's sink, own_answers.h), and, when configured, looks at the fund
// assessment state the login delivered and offers the questionnaire at once.
#pragma once

#include "orvanta/compliance/hook_host.h"

#include "mfc/cstring.h"

// The check list of the login-time suitability request: four items, each ending with its own
// comma, joined by a further comma (two commas between items, one at the end).
CString LoginCheckList();

// The whole sequence, in this order: 140 {234 "5"} tag 7 (DZHTFXCHECK), 322 tag 9 (LOGINSDX), 140
// {234 "6"} tag 6 (LANDCHECKGP), 140 tag 1 (LANDCHECKJJCP), 140 {234 "7"} tag 8 (LANDCHECKDZHF),
// then the LANDCheck step. Without a client service nothing happens; a job that cannot be had ends
// the sequence there.
void RunLoginChecks(const ComplianceHookHost& host);
