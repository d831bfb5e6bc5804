#include "orvanta/compliance/compliance_state.h"

int g_TZFXCPInProgress = 0;

// ---- The feature-open gate ----
int g_RiskExplainPending = 0;
int g_RiskExplainShow = 0;
// ---- end of the feature-open gate ----
