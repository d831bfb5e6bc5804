// The custody-transfer modes.
#include "orvanta/trading/custody_modes.h"

#include "host/protocol.h"
#include "orvanta/resources/strings_trading.h"

#include <strings.h>

namespace {

// Turns a feature ID into a row of fixed mode settings and a firm variant into an order function;
// the charge-field test asks the function choice, so the two agree on the variants.
constexpr LONG kVariantOwnOrder77 = 77;
constexpr LONG kVariantOwnOrder61 = 61;

const CUSTODY_MODE_INFO kModes[] = {
    {CUSTODY_TO_EXCHANGE, "fund.ZTG", IDS_ZTG_CONFIRM_OUT, true, false, true, true, true},
    {CUSTODY_TO_COUNTER, "fund.ZTG_TCW", IDS_ZTG_CONFIRM_IN, true, true, false, false, false},
    {CUSTODY_TO_EXCHANGE_EXTRA, "fund.ZTG_HZ", IDS_ZTG_CONFIRM_OUT, false, false, true, true, false},
};

} // namespace

const CUSTODY_MODE_INFO& CustodyModeOf(const char* pszFeatureId) {
    for (const CUSTODY_MODE_INFO& m : kModes)
        if (pszFeatureId && strcasecmp(pszFeatureId, m.pszFeatureId) == 0)
            return m;
    // A null or unlisted ID ends here, so the "fund.ZTG" row must stay first.
    return kModes[0];
}

int CustodyOrderFunc(LONG nFirmVariant) {
    return nFirmVariant == kVariantOwnOrder77 || nFirmVariant == kVariantOwnOrder61
               ? FUNC_CUSTODY_TRANSFER_ORDER
               : FUNC_FUND_ORDER;
}

bool CustodyOrderHasChargeFields(LONG nFirmVariant, CustodyMode mode) {
    // Variant 77 passes in each mode; variant 5 only in CUSTODY_TO_EXCHANGE_EXTRA.
    return CustodyOrderFunc(nFirmVariant) == FUNC_CUSTODY_TRANSFER_ORDER || mode == CUSTODY_TO_EXCHANGE_EXTRA;
}
