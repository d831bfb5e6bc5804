// Which optional parts the subscription and purchase screen shows, by mode, configuration switch
// and firm variant, as a table of rules: a part is on when one of its rules holds. The screen's
// layout asks PurchaseShows and never compares variants for these parts itself.
#pragma once

#include "win/types.h"

enum PurchasePart {
    PUR_PART_RESERVE_DATE,   // the reservation-date row (the day after today)
    PUR_PART_TIPS_FILE,      // label 6254 with the text of "jjwttip.txt"
    PUR_PART_FUND_RISK,      // the fund-risk row under the net value, 6254 with the profile text
    PUR_PART_DIVIDEND,       // the dividend-method row
    PUR_PART_CHARGE,         // the charge-method row
    PUR_PART_CHARGE_CLASS_C, // the charge combo offers "C类收费"
    PUR_PART_ACCOUNT_ROW,    // the fund-account row takes the code row's place; rows placed again
    PUR_PART_CHARGE_AGAIN,   // the charge row is placed once more
    PUR_PART_SPIN_TO_AMOUNT, // the spin takes the amount edit's top and bottom
    PUR_PART_REFERRER,       // the referrer row
    PUR_PART_AMOUNT_WORDS,   // label 7312: the amount in capital numerals
    PUR_PART_NOTICE,         // labels 7280 (dividend notice) and 7281 (customer risk level)
    PUR_PART_STATUS_COLUMN,  // the list is restricted on field 395 at start-up
    PUR_PART_QUERY_BAR,      // the code-query bar above the list
    PUR_PART_COMPANY_LIST,   // the company list is loaded at start-up
    PUR_PART_RISK_STATUS,    // the customer's risk status is read on activation
    PUR_PART_PASS_OVER,      // a fund passed by another screen is taken over
    PUR_PART_COUNT
};

// The configuration switch a rule needs.
enum PurchaseSwitch {
    PUR_SW_NONE,
    PUR_SW_JJWTHFX,    // g_JJWTHFX
    PUR_SW_JJSGRGFHFS, // g_JJSGRGFHFS
    PUR_SW_JJSFFS,     // g_JJSFFS
    PUR_SW_HAVEC,      // g_HAVEC
    PUR_SW_JJDMCXGL,   // g_JJDMCXGL
};

#define PUR_ANY_VARIANT (-1)

struct PURCHASE_RULE {
    PurchasePart part;
    unsigned nModes;     // bit n for mode n
    LONG nVariant;       // PUR_ANY_VARIANT or the firm variant the rule holds in
    LONG nExceptVariant; // a firm variant it never holds in (PUR_ANY_VARIANT: none)
    PurchaseSwitch sw;
    PurchaseSwitch sw2; // a second switch that must be set as well (PUR_SW_NONE: none)
};

// The switches' values, as the configuration has them (tests give their own).
struct PURCHASE_SWITCHES {
    BOOL bJJWTHFX, bJJSGRGFHFS, bJJSFFS, bHAVEC, bJJDMCXGL;
};
PURCHASE_SWITCHES ConfiguredPurchaseSwitches();

const PURCHASE_RULE* GetPurchaseRules(size_t* pCount);
bool PurchaseShows(PurchasePart part, WORD nMode, LONG nFirmVariant, const PURCHASE_SWITCHES& sw);
inline bool PurchaseShows(PurchasePart part, WORD nMode, LONG nFirmVariant) {
    return PurchaseShows(part, nMode, nFirmVariant, ConfiguredPurchaseSwitches());
}

// How the amount edit takes what is typed: the input kind and decimals of IsValidInput (firm
// variant 53 digits only; 61 and 102 two decimals; any other any number of decimals), and whether
// the spin writes a whole number (53).
struct PURCHASE_AMOUNT_RULE {
    int nKind;
    int nDecimals;
    BOOL bWholeSpin;
};
PURCHASE_AMOUNT_RULE PurchaseAmountRule(LONG nFirmVariant);
