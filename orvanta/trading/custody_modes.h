// The three modes of the custody-transfer screen, by the feature ID of its entry (compared without
// regard to case): the direction, the confirmation, the extras of the holdings query, whether the
// fund information is asked for, and what Enter and Tab do in the quantity edit.
#pragma once

#include "win/types.h"

enum CustodyMode {
    CUSTODY_TO_EXCHANGE = 0,       // "fund.ZTG": over-the-counter to exchange
    CUSTODY_TO_COUNTER = 1,        // "fund.ZTG_TCW": exchange to over-the-counter
    CUSTODY_TO_EXCHANGE_EXTRA = 2, // "fund.ZTG_HZ": as "fund.ZTG", with three extra order fields
};

struct CUSTODY_MODE_INFO {
    CustodyMode mode;
    const char* pszFeatureId;
    UINT nConfirmId;    // the confirmation's format
    bool bField397;     // the holdings query carries FIELD_397 = 2
    bool bOpMode101;    // ... and FIELD_OP_MODE = 101
    bool bFundInfo;     // a chosen holding asks for the fund information
    bool bEnterSubmits; // Enter in the quantity edit submits
    bool bTabSubmits;   // Tab in the quantity edit submits (and still moves the focus)
};

// The mode of a feature ID; any other ID is "fund.ZTG"'s.
const CUSTODY_MODE_INFO& CustodyModeOf(const char* pszFeatureId);
// The order's function: FUNC_CUSTODY_TRANSFER_ORDER (2540) in firm variants 77 and 61, else
// FUNC_FUND_ORDER (2100).
int CustodyOrderFunc(LONG nFirmVariant);
// The order carries FIELD_144 and FIELD_CHARGE_TYPE: firm variants 77 and 61, and "fund.ZTG_HZ".
bool CustodyOrderHasChargeFields(LONG nFirmVariant, CustodyMode mode);
