// The modes of the subscription and purchase screen.
#include "orvanta/trading/purchase_modes.h"

#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/trading/trading_literals.h"

#include <strings.h>

namespace {

// clang-format off
const PURCHASE_MODE kModes[] = {
    {"fund.WT_JJRG", PUR_MODE_SUBSCRIBE,         IDS_ENTRY_FUND_SUBSCRIBE,    "0", 0,                         FALSE},
    {"fund.WT_JJSG", PUR_MODE_PURCHASE,          IDS_ENTRY_FUND_PURCHASE,     "1", IDS_PUR_AMOUNT_PURCHASE,   FALSE},
    {"fund.WT_YYSG", PUR_MODE_RESERVE_PURCHASE,  IDS_ENTRY_RESERVE_PURCHASE,  "3", IDS_PUR_AMOUNT_PURCHASE,   FALSE},
    {"fund.WT_YYRG", PUR_MODE_RESERVE_SUBSCRIBE, IDS_ENTRY_RESERVE_SUBSCRIBE, "6", 0,                         FALSE},
    {"financ.CYLC",  PUR_MODE_WEALTH_JOIN,       IDS_ENTRY_FINANC_JOIN,       "1", IDS_PUR_AMOUNT_JOIN,       TRUE},
    {"financ.LCRG",  PUR_MODE_WEALTH_SUBSCRIBE,  IDS_ENTRY_FINANC_SUBSCRIBE,  "0", IDS_PUR_AMOUNT_WEALTH_SUB, TRUE},
};

// The initialisers follow the member order of PURCHASE_LISTS: answer name, function, code field
// and link kind for the codes, then answer name and function for the accounts. The two functions
// are plain integers, so exchanging them would compile unnoticed.
const PURCHASE_LISTS kFundLists = {trading_text::kFundCodes, FUNC_FUND_CODES_QUERY, FIELD_FUND_CODE, 33,
                                   trading_text::kFundAccounts, FUNC_FUND_ACCOUNTS_QUERY};
const PURCHASE_LISTS kWealthLists = {trading_text::kWealthCodes, FUNC_WEALTH_CODES_QUERY, FIELD_ITEM_CODE, 35,
                                     trading_text::kWealthAccounts, FUNC_WEALTH_ACCOUNTS_QUERY};
// clang-format on

// Firm variant 16 filters the wealth join list by the purchase status.
constexpr LONG kVariantJoinByStatus = 16;

} // namespace

// The count may be left out by passing null. The rows are static, so pointers to them stay valid
// and must not be freed.
const PURCHASE_MODE* GetPurchaseModes(size_t* pCount) {
    if (pCount)
        *pCount = sizeof(kModes) / sizeof(kModes[0]);
    return kModes;
}

// A null ID gives null before any comparison, as strcasecmp can't take one. The result points into
// the static table.
const PURCHASE_MODE* FindPurchaseMode(LPCSTR pszFeatureId) {
    if (!pszFeatureId)
        return nullptr;
    for (const PURCHASE_MODE& mode : kModes)
        if (strcasecmp(mode.pszFeatureId, pszFeatureId) == 0)
            return &mode;
    return nullptr;
}

// Mode 0 is returned both for "fund.WT_JJRG" and for an unknown ID. A caller that must tell them
// apart needs FindPurchaseMode, which returns null for the unknown one.
WORD PurchaseModeOf(LPCSTR pszFeatureId) {
    const PURCHASE_MODE* pMode = FindPurchaseMode(pszFeatureId);
    return pMode ? pMode->nMode : static_cast<WORD>(PUR_MODE_SUBSCRIBE);
}

// Any mode other than 9 and 10 gets the fund lists, even a number missing from the table, so there
// is always a valid reference to return.
const PURCHASE_LISTS& PurchaseListsOf(WORD nMode) {
    return IsWealthMode(nMode) ? kWealthLists : kFundLists;
}

// The configured status texts are read on each call, so the filter follows the settings as they
// are at that moment.
PURCHASE_STATUS_FILTER PurchaseStatusFilter(WORD nMode, LONG nFirmVariant) {
    switch (nMode) {
    case PUR_MODE_SUBSCRIBE:
    case PUR_MODE_RESERVE_SUBSCRIBE:
        return {FIELD_425, CString(g_JJRGGLJJZT)};
    case PUR_MODE_WEALTH_JOIN:
        // Variant 16 changes the field together with the text: in mode 9 it filters field 425 by
        // the configured purchase status, where other variants filter field 395 by "0".
        if (nFirmVariant == kVariantJoinByStatus)
            return {FIELD_425, CString(g_JJSGGLJJZT)};
        return {FIELD_395, CString("0")};
    case PUR_MODE_WEALTH_SUBSCRIBE:
        return {FIELD_395, CString("1")};
    // Modes 1 and 3 arrive here, along with any number that has no case of its own.
    default:
        return {FIELD_425, CString(g_JJSGGLJJZT)};
    }
}
