// Module-wide state that the compliance checks share between calls.
#pragma once

// 1 while the stock assessment "CP_TZFXCP" is being opened: the feature-open gate sets it at every
// check of a dialog entry (1 for "CP_TZFXCP", 0 for any other); the questionnaire clears it when the
// host notifies it for that entry or when its screen for that entry closes; the timed risk reminder
// stays quiet while it is set. 0 when the module is loaded.
extern int g_TZFXCPInProgress;

// ---- The feature-open gate ----
// Firm variant 6: the answer handling sets both to 1 when the investor's fund assessment is
// missing; the gate clears both as soon as it looks at them (before it shows the assessment
// explanation), so that the explanation is offered at most once per setting. 0 when loaded.
extern int g_RiskExplainPending;
extern int g_RiskExplainShow;
// ---- end of the feature-open gate ----
