// Module-wide state that the compliance checks share between calls.
#pragma once

// 1 while the stock assessment "CP_TZFXCP" is being opened: the feature-open gate sets it at every
// check of a dialog entry (1 for "CP_TZFXCP", 0 for any other); the questionnaire clears it when the
// host notifies it for that entry or when its screen for that entry closes; the timed risk reminder
// stays quiet while it is set. 0 when the module is loaded.
extern int g_TZFXCPInProgress;

// ---- The answers of the add-in's own requests (own_answers.h) ---------------------------------------
// The assessment-explanation pair: set to 1 by the fund status answers of firm variant 6 when the
// investor has not been assessed, so that the feature-open gate shows the assessment explanation at
// the next feature opening. 0 when the module is loaded.
extern int g_RiskExplainPending;
extern int g_RiskExplainShow;

// The customer's name from the latest fund risk-status answer (field 122), at most
// RISK_CUSTOMER_NAME_SIZE - 1 bytes, cut on a whole character; empty until the first answer. The
// letters of firm variant 34 greet the investor with it.
#define RISK_CUSTOMER_NAME_SIZE 64
extern char g_RiskCustomerName[RISK_CUSTOMER_NAME_SIZE];
