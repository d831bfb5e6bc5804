// The three modes of the fixed-investment plan list, as data: the entry's feature ID chooses the
// plan query, the name its answer is kept under, the list's title and the cancel request of a plan.
#pragma once

#include "win/types.h"

enum PlanListKind {
    PLAN_LIST_NONE = 0, // any other feature ID: function 0, no cache, no title
    PLAN_LIST_FUND,     // "fund.CX_JJZNDT": fund purchase plans
    PLAN_LIST_REDEEM,   // "fund.CX_JJZNDTSH": periodic redemption plans
    PLAN_LIST_WEALTH,   // "financ.DQDECXEX": wealth-product purchase plans
};

struct PLAN_LIST_MODE {
    PlanListKind nKind;
    const char* pszFeature;
    long nQueryFunc;      // the plan query
    const char* pszCache; // the name its accepted answer is kept under
    UINT nTitleId;        // the list's title
    long nCancelFunc;     // the cancel request of one plan
};

// The mode of a feature ID (compared without regard to case); the empty mode for any other or null.
const PLAN_LIST_MODE& FindPlanListMode(const char* pszFeature);
// The mode that answers with this plan query function (2160, 2174, 2212); null for any other.
const PLAN_LIST_MODE* FindPlanListModeByQuery(long nFunc);
