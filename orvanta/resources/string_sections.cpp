// The sections of the module's own string table, one line per subsystem.
#include "orvanta/resources/string_resources.h"

namespace {

const STRING_SECTION kSections[] = {
    {"frame", g_FrameStrings, g_FrameStringCount},
};

} // namespace

const STRING_SECTION* GetStringSections(size_t* pCount) {
    if (pCount)
        *pCount = sizeof(kSections) / sizeof(kSections[0]);
    return kSections;
}
