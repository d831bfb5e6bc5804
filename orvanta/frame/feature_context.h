// The feature context every screen and every host modal dialog carries: its
// host services, the add-in that owns it and the function entry that created
// (or last re-used) it.
#pragma once

#include "orvanta/frame/host_services.h"

class IAddin;
class IFeatureEntry;

struct FEATURE_CONTEXT {
    HOST_SERVICES services;
    IAddin* pOwner;
    void* pReserved; // stays null
    IFeatureEntry* pEntry;
};

// Sets every word of the context to null.
void ClearFeatureContext(FEATURE_CONTEXT* pContext);
