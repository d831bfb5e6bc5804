#include "hostsim/number_text.h"

#include <limits>

namespace hostsim {

bool IsIntegerText(std::string_view text, long long* value) {
    size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
        ++i;
    }
    if (i == text.size()) {
        return false;
    }
    // The digits read as the magnitude, which may reach one past the largest positive value for
    // the smallest negative one; anything larger is out of range.
    const unsigned long long limit =
        static_cast<unsigned long long>(std::numeric_limits<long long>::max()) + (negative ? 1u : 0u);
    unsigned long long magnitude = 0;
    for (size_t k = i; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9') {
            return false;
        }
        const unsigned digit = static_cast<unsigned>(text[k] - '0');
        if (magnitude > (limit - digit) / 10) {
            return false; // out of range
        }
        magnitude = magnitude * 10 + digit;
    }
    if (value) {
        *value = negative ? static_cast<long long>(0ull - magnitude) : static_cast<long long>(magnitude);
    }
    return true;
}

} // namespace hostsim
