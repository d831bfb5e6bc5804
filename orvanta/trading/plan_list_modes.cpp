// The plan list's modes.
#include "orvanta/trading/plan_list_modes.h"

#include "orvanta/resources/strings_trading.h"
#include "orvanta/trading/trading_literals.h"

#include "host/protocol.h"

#include <strings.h>

namespace {

// Maps a feature ID or a plan query function to its row in a constant table; both lookups scan the
// rows in order and hand out static data, which callers must not free.
const PLAN_LIST_MODE kModes[] = {
    {PLAN_LIST_FUND, "fund.CX_JJZNDT", FUNC_FIXED_INVEST_PLANS_QUERY, trading_text::kFixedInvestPlans,
     IDS_ZNDT_TITLE_PURCHASE, FUNC_FIXED_INVEST_CANCEL},
    {PLAN_LIST_REDEEM, "fund.CX_JJZNDTSH", FUNC_FIXED_REDEEM_PLANS_QUERY, trading_text::kFixedRedeemPlans,
     IDS_ZNDT_TITLE_REDEEM, FUNC_FIXED_REDEEM_CANCEL},
    {PLAN_LIST_WEALTH, "financ.DQDECXEX", FUNC_WEALTH_FIXED_INVEST_PLANS_QUERY,
     trading_text::kWealthFixedPlans, IDS_ZNDT_TITLE_PURCHASE, FUNC_FIXED_INVEST_CANCEL},
};
// Stands outside kModes, so the lookup by query function cannot return it.
const PLAN_LIST_MODE kNoMode = {PLAN_LIST_NONE, "", 0, "", 0, 0};

} // namespace

const PLAN_LIST_MODE& FindPlanListMode(const char* pszFeature) {
    if (pszFeature) {
        for (const PLAN_LIST_MODE& mode : kModes) {
            if (strcasecmp(mode.pszFeature, pszFeature) == 0)
                return mode;
        }
    }
    return kNoMode;
}

// Unlike FindPlanListMode, this one has a null result, which the caller must test before reading
// the mode.
const PLAN_LIST_MODE* FindPlanListModeByQuery(long nFunc) {
    for (const PLAN_LIST_MODE& mode : kModes) {
        if (mode.nQueryFunc == nFunc)
            return &mode;
    }
    return nullptr;
}
