// The charge tables of the conversion screen.
#include "orvanta/trading/conversion_charge.h"

#include "orvanta/resources/strings_trading.h"

#include <cstdlib>

namespace {

// Two lookup tables, each searched row by row and closed by a -1 row for unlisted keys, and a
// parser that turns text into a charge type.
constexpr CONVERSION_CHARGE_ITEMS kItems[] = {
    {1, 3, {0, 1, 2}, 0, FALSE}, {2, 3, {0, 1, 2}, 1, FALSE}, {4, 3, {0, 1, 2}, 2, FALSE},
    {3, 2, {0, 1, 0}, 0, TRUE},  {5, 2, {0, 2, 0}, 0, TRUE},  {6, 2, {1, 2, 0}, 0, TRUE},
    {-1, 3, {0, 1, 2}, 0, TRUE},
};

constexpr CONVERSION_CHARGE_CODE kCodes[] = {
    {0, 1, IDS_ZH_CHARGE_FRONT},
    {1, 2, IDS_ZH_CHARGE_BACK},
    {2, 4, IDS_ZH_CHARGE_C_WORD},
    {-1, 0, IDS_ZH_CHARGE_BACK},
};

} // namespace

const CONVERSION_CHARGE_ITEMS& ConversionChargeItems(int nType) {
    for (const CONVERSION_CHARGE_ITEMS& line : kItems)
        if (line.nType == nType)
            return line;
    // Type 7 matches no row and gets the last one: three methods, the first selected. The -1 row
    // must therefore stay last.
    return kItems[sizeof(kItems) / sizeof(kItems[0]) - 1];
}

const CONVERSION_CHARGE_CODE& ConversionChargeCode(int nChosen) {
    for (const CONVERSION_CHARGE_CODE& line : kCodes)
        if (line.nChosen == nChosen)
            return line;
    // Position 5 ends here just as -1 does, with code 0.
    return kCodes[sizeof(kCodes) / sizeof(kCodes[0]) - 1];
}

int ParseChargeType(const char* pszText) {
    if (!pszText)
        return 0;
    char* end = nullptr;
    const long n = std::strtol(pszText, &end, 10);
    // Text without a leading number gives 0, and so does 1001; "2x" gives 2, as what follows the
    // digits is not checked.
    if (end == pszText || n < -1000 || n > 1000)
        return 0;
    return static_cast<int>(n);
}
