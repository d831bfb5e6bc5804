// The kind table of the redemption screen.
#include "orvanta/trading/wt_jjsh_kinds.h"

#include "host/protocol.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/trading/trading_literals.h"

#include <cstring>
#include <strings.h>

namespace {

// The two values reach the host only through nLinkKind, which the screen passes to LinkCode
// together with a code.
constexpr int kLinkFund = 33;
constexpr int kLinkWealth = 35;

// The entry count in the wealth row is computed from this array, so a label can be added here
// without touching kKinds.
const REDEEM_LABEL kWealthLabels[] = {
    {IDC_JJSH_CODE_LABEL, IDS_JJSH_LABEL_PRODUCT_CODE},  {IDC_JJSH_NAME_LABEL, IDS_JJSH_LABEL_PRODUCT_NAME},
    {IDC_JJSH_NAV_LABEL, IDS_JJSH_LABEL_PRODUCT_NAV},    {IDC_JJSH_REDEEMABLE_LABEL, IDS_JJSH_LABEL_EXITABLE},
    {IDC_JJSH_SHARES_LABEL, IDS_JJSH_LABEL_EXIT_SHARES}, {IDC_JJSH_LIST_HINT, IDS_JJSH_LIST_HINT_PRODUCT},
};

// The rows are filled by position, so their values must follow the field order of
// REDEEM_KIND_INFO. The fund and reservation rows differ in ID, caption, kind number and business
// type alone; they share the holdings, the accounts and the link kind.
const REDEEM_KIND_INFO kKinds[] = {
    {"fund.WT_JJSH", IDS_ENTRY_FUND_REDEEM, REDEEM_KIND_FUND, "2", trading_text::kFundHoldings,
     FUNC_FUND_HOLDINGS_QUERY, FIELD_FUND_CODE, trading_text::kFundAccounts, FUNC_FUND_ACCOUNTS_QUERY,
     kLinkFund, FALSE, nullptr, 0},
    {"fund.WT_YYSH", IDS_ENTRY_RESERVE_REDEEM, REDEEM_KIND_RESERVE, "4", trading_text::kFundHoldings,
     FUNC_FUND_HOLDINGS_QUERY, FIELD_FUND_CODE, trading_text::kFundAccounts, FUNC_FUND_ACCOUNTS_QUERY,
     kLinkFund, FALSE, nullptr, 0},
    {"financ.TCLC", IDS_ENTRY_FINANC_EXIT, REDEEM_KIND_WEALTH, "2", trading_text::kWealthHoldings,
     FUNC_WEALTH_HOLDINGS_QUERY, FIELD_ITEM_CODE, trading_text::kWealthAccounts, FUNC_WEALTH_ACCOUNTS_QUERY,
     kLinkWealth, TRUE, kWealthLabels, static_cast<int>(sizeof(kWealthLabels) / sizeof(kWealthLabels[0]))},
};

// Any other entry takes the fund branches and sends the business type "0".
const REDEEM_KIND_INFO kUnknown = {nullptr,
                                   0,
                                   REDEEM_KIND_NONE,
                                   "0",
                                   trading_text::kFundHoldings,
                                   FUNC_FUND_HOLDINGS_QUERY,
                                   FIELD_FUND_CODE,
                                   trading_text::kFundAccounts,
                                   FUNC_FUND_ACCOUNTS_QUERY,
                                   kLinkFund,
                                   FALSE,
                                   nullptr,
                                   0};

} // namespace

// Scans the table without regard to case, so "FUND.wt_jjsh" finds the first row. A null ID skips
// the loop, because strcasecmp must not be given null; for the same reason each row of kKinds
// needs an ID.
const REDEEM_KIND_INFO& FindRedeemKind(LPCSTR pszFeatureId) {
    if (pszFeatureId) {
        for (const REDEEM_KIND_INFO& k : kKinds) {
            if (strcasecmp(k.pszFeatureId, pszFeatureId) == 0)
                return k;
        }
    }
    return kUnknown;
}

// Matches the whole number and not single bits: 4 finds the reservation row, while 6 matches none
// and gets kUnknown.
const REDEEM_KIND_INFO& RedeemKindInfo(WORD nKind) {
    for (const REDEEM_KIND_INFO& k : kKinds) {
        if (k.nKind == nKind)
            return k;
    }
    return kUnknown;
}

// The pointer leads to static data that stays valid for the program's life. kUnknown is not part
// of the array, so a caller walking it meets real entries only.
const REDEEM_KIND_INFO* GetRedeemKinds(size_t* pCount) {
    if (pCount)
        *pCount = sizeof(kKinds) / sizeof(kKinds[0]);
    return kKinds;
}
