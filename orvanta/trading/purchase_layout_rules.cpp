// The optional parts of the subscription and purchase screen.
#include "orvanta/trading/purchase_layout_rules.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/input_validation.h"

namespace {

// Turns a mode number into its bit, so one rule can name several modes: M(1) | M(9) is 2 + 512 =
// 514. The shift is defined only for n from 0 to 31.
constexpr unsigned M(int n) {
    return 1u << n;
}
constexpr unsigned kPlainFund = M(0) | M(1);
constexpr unsigned kReserve = M(3) | M(6);
// Lists each mode number in use. A new mode must be added here, or the rules written with kAll and
// kNotPlainFund will not reach it.
constexpr unsigned kAll = M(0) | M(1) | M(3) | M(6) | M(9) | M(10);
// Derived from the two masks above, leaving modes 3, 6, 9 and 10: 1611 without the bits of 3 is
// 1608.
constexpr unsigned kNotPlainFund = kAll & ~kPlainFund;
constexpr LONG ANY = PUR_ANY_VARIANT;

// clang-format off
const PURCHASE_RULE kRules[] = {
    {PUR_PART_RESERVE_DATE,   kReserve,      ANY, ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_TIPS_FILE,      kPlainFund,    ANY, ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_FUND_RISK,      kPlainFund,    ANY, ANY, PUR_SW_JJWTHFX,    PUR_SW_NONE},
    {PUR_PART_DIVIDEND,       kPlainFund,    ANY, ANY, PUR_SW_JJSGRGFHFS, PUR_SW_NONE},
    {PUR_PART_CHARGE,         kAll,          ANY, ANY, PUR_SW_JJSFFS,     PUR_SW_NONE},
    {PUR_PART_CHARGE_CLASS_C, kAll,          ANY, ANY, PUR_SW_JJSFFS,     PUR_SW_HAVEC},
    {PUR_PART_ACCOUNT_ROW,    kPlainFund,    77,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_CHARGE_AGAIN,   kNotPlainFund, 77,  ANY, PUR_SW_JJSFFS,     PUR_SW_NONE},
    {PUR_PART_SPIN_TO_AMOUNT, kAll,          77,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_REFERRER,       kAll,          16,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_AMOUNT_WORDS,   kAll,          61,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_NOTICE,         kAll,          32,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_STATUS_COLUMN,  kPlainFund,    32,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_QUERY_BAR,      M(1),          ANY, 71,  PUR_SW_JJDMCXGL,   PUR_SW_NONE},
    {PUR_PART_COMPANY_LIST,   M(1),          ANY, ANY, PUR_SW_JJDMCXGL,   PUR_SW_NONE},
    {PUR_PART_COMPANY_LIST,   kPlainFund,    71,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_RISK_STATUS,    kPlainFund,    32,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_RISK_STATUS,    kPlainFund,    61,  ANY, PUR_SW_NONE,       PUR_SW_NONE},
    {PUR_PART_PASS_OVER,      M(1) | M(9),   ANY, ANY, PUR_SW_NONE,       PUR_SW_NONE},
};
// clang-format on

bool SwitchOn(PurchaseSwitch sw, const PURCHASE_SWITCHES& s) {
    // PUR_SW_NONE counts as on, so a rule that needs one switch or none isn't held back by its
    // empty columns. A switch value without a case ends at the false below, which keeps its rule
    // from ever holding.
    switch (sw) {
    case PUR_SW_NONE:
        return true;
    case PUR_SW_JJWTHFX:
        return s.bJJWTHFX != 0;
    case PUR_SW_JJSGRGFHFS:
        return s.bJJSGRGFHFS != 0;
    case PUR_SW_JJSFFS:
        return s.bJJSFFS != 0;
    case PUR_SW_HAVEC:
        return s.bHAVEC != 0;
    case PUR_SW_JJDMCXGL:
        return s.bJJDMCXGL != 0;
    }
    return false;
}

} // namespace

PURCHASE_SWITCHES ConfiguredPurchaseSwitches() {
    // The values are matched to the struct's members by position. All have the same type, so a
    // changed order would still compile and switch the wrong parts.
    return {g_JJWTHFX != 0, g_JJSGRGFHFS != 0, g_JJSFFS != 0, g_HAVEC != 0, g_JJDMCXGL != 0};
}

// The count is optional: a null pCount just skips it. The returned table is static and stays owned
// here.
const PURCHASE_RULE* GetPurchaseRules(size_t* pCount) {
    if (pCount)
        *pCount = sizeof(kRules) / sizeof(kRules[0]);
    return kRules;
}

bool PurchaseShows(PurchasePart part, WORD nMode, LONG nFirmVariant, const PURCHASE_SWITCHES& sw) {
    // Shifting a 32-bit value by 32 or more is undefined, so such modes are turned away before M
    // is called.
    if (nMode >= 32)
        return false;
    // The columns of one rule must all hold, while several rules for a part are alternatives.
    // PUR_PART_COMPANY_LIST in mode 0 fails its first rule, which covers mode 1 only, but is still
    // shown for variant 71 by its second. A failed rule therefore continues the loop instead of
    // returning.
    for (const PURCHASE_RULE& rule : kRules) {
        if (rule.part != part || (rule.nModes & M(nMode)) == 0)
            continue;
        if (rule.nVariant != ANY && rule.nVariant != nFirmVariant)
            continue;
        // ANY has to be tested first here, because in this column it means that no variant is
        // excluded.
        if (rule.nExceptVariant != ANY && rule.nExceptVariant == nFirmVariant)
            continue;
        // Both switches must be on: PUR_PART_CHARGE_CLASS_C needs bHAVEC in addition to the
        // bJJSFFS that shows the charge row itself.
        if (SwitchOn(rule.sw, sw) && SwitchOn(rule.sw2, sw))
            return true;
    }
    return false;
}

PURCHASE_AMOUNT_RULE PurchaseAmountRule(LONG nFirmVariant) {
    switch (nFirmVariant) {
    case 53:
        // The whole-number spin goes with the digits-only edit, so both accept the same kind of
        // amount.
        return {INPUT_DIGITS, -1, TRUE};
    case 61:
    case 102:
        return {INPUT_DECIMAL, 2, FALSE};
    default:
        return {INPUT_DECIMAL, -1, FALSE};
    }
}
