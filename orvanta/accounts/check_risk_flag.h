// The fund risk-assessment status of the logged-in user, as the e-contract screens check it before
// a product's documents are fetched.
#pragma once

#include "win/types.h"

class IAddinPort;

// Results of CheckRiskFlag.
#define RISK_FLAG_NOT_ASSESSED 0
#define RISK_FLAG_NOTHING_TO_DO 1
#define RISK_FLAG_EXPIRED 3

// 0 not assessed, 3 expired, 1 nothing to do. Reads the per-user fund flags (the state counts only
// while its have-key is set) and only while g_JJCP or g_buse is set; writes nothing.
int CheckRiskFlag(IAddinPort* pPort);
