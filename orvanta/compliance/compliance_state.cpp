#include "orvanta/compliance/compliance_state.h"

int g_TZFXCPInProgress = 0;
