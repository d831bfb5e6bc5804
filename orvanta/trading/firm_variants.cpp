// The firm variants' rules of the shared order steps.
#include "orvanta/trading/firm_variants.h"

namespace {

// A fixed table is searched by variant number for rule bits, and a variant without a row has no
// rules. The first matching row decides, so a variant's rules must be combined in one row, as for
// 23.
const TRADING_VARIANT kVariants[] = {
    {4, TVR_NO_CASH_WARNING},
    {16, TVR_PLAIN_FAILURE_TEXT},
    {18, TVR_AMOUNT_TWO_DECIMALS},
    {22, TVR_RISK_CONSENT_RECORD},
    {23, TVR_NO_FIXED_WINDOW_QUESTION | TVR_WINDOW_TEXT_FROM_FILE},
    {24, TVR_RISK_CONSENT_RECORD | TVR_RISK_REFUSAL_RECORD},
    {37, TVR_RISK_QUESTION_TWICE},
};

} // namespace

const TRADING_VARIANT* GetTradingVariants(size_t* pCount) {
    if (pCount)
        *pCount = sizeof(kVariants) / sizeof(kVariants[0]);
    return kVariants;
}

bool VariantHasRule(LONG nFirmVariant, TradingVariantRule rule) {
    for (const TRADING_VARIANT& v : kVariants)
        if (v.nFirmVariant == nFirmVariant)
            return (v.nRules & rule) != 0;
    return false;
}
