// Key names of the `key` command: ENTER, ESC, TAB, UP, DOWN ... with optional
// SHIFT+ and CTRL+ prefixes; a single letter or digit is that key.
#pragma once

#include "win/types.h"

#include <string>
#include <vector>

namespace orvhost {

struct KeyPress {
    UINT vk = 0;
    bool shift = false;
    bool control = false;
};

// Case does not matter. False for a name the host does not know.
bool ParseKey(const std::string& name, KeyPress* pKey);
// The names, for completion and help.
std::vector<std::string> KeyNames();

} // namespace orvhost
