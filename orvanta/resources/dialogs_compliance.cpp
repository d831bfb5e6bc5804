// Dialog templates of the compliance subsystem.
#include "orvanta/resources/dialogs_compliance.h"

namespace {

// Every template of the subsystem, in ID order; each dialog's file adds its own line.
const DLGTEMPLATEDEF* const kTemplates[] = {
    nullptr,
    // Consent documents, SMS verification and suitability confirmation (dialogs_consent.cpp).
    &g_SuitabilityConfirmTemplate, // 1030
    &g_ConsentDocsTemplate,        // 7065
    &g_SmsVerifyTemplate,          // 7066
    // End of consent documents, SMS verification and suitability confirmation.
};

} // namespace

BOOL RegisterComplianceDialogs(HINSTANCE hModule) {
    size_t n = 0;
    const DLGTEMPLATEDEF* list[sizeof(kTemplates) / sizeof(kTemplates[0])];
    for (const DLGTEMPLATEDEF* t : kTemplates)
        if (t)
            list[n++] = t;
    return n == 0 || RegisterDialogTemplates(hModule, list, n);
}
