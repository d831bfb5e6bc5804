/*
 * Puts a feature context into its empty state, with services set up from no port.
 */
#include "orvanta/frame/feature_context.h"

void ClearFeatureContext(FEATURE_CONTEXT* pContext) {
    if (!pContext) {
        return;
    }
    InitHostServices(&pContext->services, nullptr);
    pContext->pOwner = nullptr;
    pContext->pReserved = nullptr;
    pContext->pEntry = nullptr;
}
