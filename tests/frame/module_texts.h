// The module's string table as the tests read it: the text of a named ID
// (orvanta/resources/strings_*.h), straight from the sections' tables, so that
// a test compares with what the module shows without copying the text.
#pragma once

#include "orvanta/resources/string_resources.h"

#include <string>

namespace frametest {

// The text of a string-table ID (GBK), "" when no section has it.
inline std::string ModuleText(UINT id) {
    size_t count = 0;
    const STRING_SECTION* sections = GetStringSections(&count);
    for (size_t i = 0; i < count; ++i) {
        for (size_t k = 0; k < sections[i].nCount; ++k) {
            if (sections[i].pEntries[k].uID == id) {
                return sections[i].pEntries[k].pszText;
            }
        }
    }
    return std::string();
}

} // namespace frametest
