// The sections of the module's own string table, one line per subsystem.
#include "orvanta/resources/string_resources.h"

const STRING_SECTION* GetStringSections(size_t* pCount) {
    // Built on the first call rather than by a static initialiser: the counts are
    // other files' constants, and the resource module may be registered while the
    // static objects of the library are still being initialised.
    static const STRING_SECTION kSections[] = {
        {"frame", g_FrameStrings, g_FrameStringCount},
        {"compliance", g_ComplianceStrings, g_ComplianceStringCount},
        // Trading.
        {"trading", g_TradingStrings, g_TradingStringCount},
        {"queries", g_QueriesStrings, g_QueriesStringCount},
        // Account screens.
        {"accounts", g_AccountsStrings, g_AccountsStringCount},
    };
    if (pCount)
        *pCount = sizeof(kSections) / sizeof(kSections[0]);
    return kSections;
}
