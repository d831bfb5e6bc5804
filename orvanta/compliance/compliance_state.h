// Module-wide state that the compliance checks share between calls.
#pragma once

// 1 while the stock assessment "CP_TZFXCP" is being opened: the feature-open gate sets it at every
// check of a dialog entry (1 for "CP_TZFXCP", 0 for any other); the questionnaire clears it when the
// host notifies it for that entry or when its screen for that entry closes; the timed risk reminder
// stays quiet while it is set. 0 when the module is loaded.
extern int g_TZFXCPInProgress;

// The customer name of the latest fund risk-status answer (field 122 of request 140), with which
// the assessment letter of firm variant 34 greets the investor. Empty (all zero) when the module is
// loaded and until the answers of the module's own requests fill it; at most 63 bytes of text.
#define RISK_CUSTOMER_NAME_SIZE 64
extern char g_RiskCustomerName[RISK_CUSTOMER_NAME_SIZE];
