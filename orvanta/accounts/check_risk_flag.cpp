// The e-contract screens' risk-assessment status check over the per-user fund flags.
#include "orvanta/accounts/check_risk_flag.h"

#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"

int CheckRiskFlag(IAddinPort* pPort) {
    RiskFlags flags = {0, -1, 0};
    if (!pPort || !ReadFundRiskFlags(pPort, &flags)) {
        return RISK_FLAG_NOTHING_TO_DO;
    }
    if (flags.nHaveStatus == 0) {
        // Without a stored status the state does not count, whatever the element holds.
        return RISK_FLAG_NOTHING_TO_DO;
    }
    if ((g_JJCP != 0 || g_buse != 0) && flags.nCompleted == 0) {
        if (flags.nState == 0) {
            return RISK_FLAG_NOT_ASSESSED;
        }
        if (flags.nState == 3) {
            return RISK_FLAG_EXPIRED;
        }
    }
    return RISK_FLAG_NOTHING_TO_DO;
}
