// The firm variants of the subscription and purchase order, and the confirmation body by mode.
#include "orvanta/trading/purchase_order_rules.h"

#include "orvanta/resources/strings_trading.h"

namespace {

// nFirmVariant, early, late, risk lines, account, trade account, join text, risk text, after hours,
// wealth risk check, no more asking.
const PURCHASE_ORDER_RULES kRules[] = {
    {6, PUR_EARLY_NONE, PUR_LATE_DEFAULT_LEVEL, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 0, 0},
    {14, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 0, 1, 0, 0, 0},
    {18, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 1, 0, 0, 0, 0, 0, 0},
    {24, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 1, 0, 0},
    {25, PUR_EARLY_RIGHTS_NOTICE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 0, 0},
    {27, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 1, 0, 0, 0, 0, 0},
    {28, PUR_EARLY_NONE, PUR_LATE_CHECK_RISK_FLAG, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 0, 0},
    {30, PUR_EARLY_ASSESSMENT_OPEN, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 0, 1},
    {32, PUR_EARLY_NONE, PUR_LATE_USER_BOX, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 0, 0},
    {33, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 1, 0, 0, 1, 0},
    {36, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 1, 0},
    {40, PUR_EARLY_ASSESSMENT_BOX, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 0, 0},
    {48, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 1, 0},
    {61, PUR_EARLY_NONE, PUR_LATE_PRODUCT_EXEMPT, PUR_RISK_LINES_PRODUCT_CUSTOMER, 0, 0, 0, 0, 0, 0, 0},
    {102, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_FUND, 0, 0, 0, 0, 0, 0, 0},
    {-1, PUR_EARLY_NONE, PUR_LATE_NONE, PUR_RISK_LINES_NONE, 0, 0, 0, 0, 0, 0, 0},
};

} // namespace

// The count takes in the closing -1 line: 16 lines, the last one the default and not a firm. A
// null pCount is allowed.
const PURCHASE_ORDER_RULES* GetPurchaseOrderRules(size_t* pCount) {
    if (pCount)
        *pCount = sizeof(kRules) / sizeof(kRules[0]);
    return kRules;
}

// The search stops at the first line with the variant, so a second line for the same variant would
// never be reached. The reference points into the static table and stays valid.
const PURCHASE_ORDER_RULES& PurchaseOrderRulesOf(LONG nFirmVariant) {
    for (const PURCHASE_ORDER_RULES& r : kRules)
        if (r.nFirmVariant == nFirmVariant)
            return r;
    // Reached by a variant without a line, such as 7. It takes the last entry by position, not by
    // its -1, so new lines must go above that one.
    return kRules[sizeof(kRules) / sizeof(kRules[0]) - 1];
}

// Picks the format string and its argument kind as one pair; changing one without the other would
// give the format arguments it does not expect.
PURCHASE_BODY PurchaseBodyOf(WORD nMode, LONG nFirmVariant, bool bDividendShown) {
    // Variant 16 has no line in kRules and gets the default rules; its difference lies here alone.
    const bool b16 = nFirmVariant == 16;
    switch (nMode) {
    case 0:
        // The referrer is tested first: variant 16 with bDividendShown set still gets the referrer
        // body, without a dividend method.
        return b16              ? PURCHASE_BODY{IDS_PUR_BODY_SUB_REFERRER, PUR_BODY_REFERRER}
               : bDividendShown ? PURCHASE_BODY{IDS_PUR_BODY_SUB_DIVIDEND, PUR_BODY_DIVIDEND}
                                : PURCHASE_BODY{IDS_PUR_BODY_SUB, PUR_BODY_PLAIN};
    case 9:
        // bDividendShown has no effect in this mode.
        return b16 ? PURCHASE_BODY{IDS_PUR_BODY_JOIN_REFERRER, PUR_BODY_REFERRER}
                   : PURCHASE_BODY{IDS_PUR_BODY_JOIN, PUR_BODY_PLAIN};
    case 10:
        return {IDS_PUR_BODY_WEALTH_SUB, PUR_BODY_PLAIN};
    case 3:
        return {IDS_PUR_BODY_RESERVE_BUY, PUR_BODY_DATE};
    case 6:
        return {IDS_PUR_BODY_RESERVE_SUB, PUR_BODY_DATE};
    // Takes every mode not named above, so a new mode reads as a purchase until it has its own
    // case.
    default: // 1
        return b16              ? PURCHASE_BODY{IDS_PUR_BODY_BUY_REFERRER, PUR_BODY_REFERRER}
               : bDividendShown ? PURCHASE_BODY{IDS_PUR_BODY_BUY_DIVIDEND, PUR_BODY_DIVIDEND}
                                : PURCHASE_BODY{IDS_PUR_BODY_BUY, PUR_BODY_PLAIN};
    }
}
