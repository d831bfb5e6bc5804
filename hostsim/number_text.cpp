#include "hostsim/number_text.h"

#include <cerrno>
#include <cstdlib>

namespace hostsim {

bool IsIntegerText(const std::string& text, long long* value) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') {
            return false;
        }
    }
    // Up to 18 digits cannot overflow: summed in place (a filter checks every row's value);
    // longer ones are left to strtoll, which tells an overflow.
    if (text.size() - i <= 18) {
        long long v = 0;
        for (size_t k = i; k < text.size(); ++k) {
            v = v * 10 + (text[k] - '0');
        }
        if (value) {
            *value = text[0] == '-' ? -v : v;
        }
        return true;
    }
    errno = 0;
    long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (errno == ERANGE) {
        return false;
    }
    if (value) {
        *value = v;
    }
    return true;
}

} // namespace hostsim
