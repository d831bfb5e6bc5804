// Number texts as the host stores integer fields, and the checks the host
// makes on them. (UTF-8/GBK conversion: hostsim/utf8_gbk.h.)
#pragma once

#include <string>

namespace hostsim {

// True when text is an optional sign followed by decimal digits only, in range.
bool IsIntegerText(const std::string& text, long long* value = nullptr);

} // namespace hostsim
