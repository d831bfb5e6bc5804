// Number texts as the host stores integer fields, and the checks the host
// makes on them. (UTF-8/GBK conversion: hostsim/utf8_gbk.h.)
#pragma once

#include <string_view>

namespace hostsim {

// True when text is an optional sign followed by decimal digits only, in range.
bool IsIntegerText(std::string_view text, long long* value = nullptr);

} // namespace hostsim
