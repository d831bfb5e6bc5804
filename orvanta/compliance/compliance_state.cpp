#include "orvanta/compliance/compliance_state.h"

int g_TZFXCPInProgress = 0;
char g_RiskCustomerName[RISK_CUSTOMER_NAME_SIZE] = {};
