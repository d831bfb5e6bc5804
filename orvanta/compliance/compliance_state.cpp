#include "orvanta/compliance/compliance_state.h"

int g_TZFXCPInProgress = 0;

// The answers of the add-in's own requests.
int g_RiskExplainPending = 0;
int g_RiskExplainShow = 0;
char g_RiskCustomerName[RISK_CUSTOMER_NAME_SIZE] = "";
