// Dialog templates of the trading subsystem.
#include "orvanta/resources/dialogs_trading.h"

namespace {

// Every template of the subsystem, in ID order; each screen's file adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    nullptr,
};

} // namespace

BOOL RegisterTradingDialogs(HINSTANCE hModule) {
    size_t n = 0;
    const DLGTEMPLATEDEF* list[sizeof(kTemplates) / sizeof(kTemplates[0])];
    for (const DLGTEMPLATEDEF* t : kTemplates)
        if (t)
            list[n++] = t;
    return n == 0 || RegisterDialogTemplates(hModule, list, n);
}
