// The dividend-method table.
#include "orvanta/trading/dividend_methods.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/string_table.h"

namespace {

constexpr int kDefaultCount = 2;
constexpr LONG kVariantReinvestName = 18;
constexpr LONG kVariantSwapped = 61;

} // namespace

// Zero or a negative setting gives 2, 3 gives 3, and a value above FHFS_MAX gives FHFS_MAX, so the
// count never runs past g_FHFS.
int DividendMethodCount(LONG nConfigured) {
    if (nConfigured <= 0)
        return kDefaultCount;
    return nConfigured > FHFS_MAX ? FHFS_MAX : static_cast<int>(nConfigured);
}

DIVIDEND_METHOD DividendMethodAt(LONG nFirmVariant, int nIndex, LPCSTR pszItem) {
    // Index 0 is named in its own branch below, so its zero here is not looked up. The zero at
    // index 4 leaves that method's confirmation name empty.
    static const UINT kNames[] = {0, IDS_FH_CASH, IDS_FH_GAIN_CASH, IDS_FH_GROWTH_CASH, 0};
    DIVIDEND_METHOD m;
    m.strItem = pszItem ? pszItem : "";
    m.nCode = nIndex;
    if (nIndex == 0)
        m.strConfirm =
            GetString(nullptr, nFirmVariant == kVariantReinvestName ? IDS_FH_REINVEST : IDS_FH_TO_SHARES);
    else if (nIndex > 0 && nIndex < static_cast<int>(sizeof(kNames) / sizeof(kNames[0])) &&
             kNames[nIndex] != 0)
        m.strConfirm = GetString(nullptr, kNames[nIndex]);
    // Comes last because it overrides the code and name set above. Three methods get the codes 1,
    // 0, 2 under this variant.
    if (nFirmVariant == kVariantSwapped) {
        // Reinvestment and cash change their codes, and the box names the item as it is listed.
        if (nIndex == 0 || nIndex == 1)
            m.nCode = 1 - nIndex;
        m.strConfirm = m.strItem;
    }
    return m;
}

std::vector<DIVIDEND_METHOD> DividendMethods(LONG nFirmVariant, LONG nConfigured, const char* const* names,
                                             int nNames) {
    std::vector<DIVIDEND_METHOD> list;
    const int n = DividendMethodCount(nConfigured);
    // When the count is larger than nNames, the remaining methods are still listed, with an empty
    // item.
    for (int k = 0; k < n; ++k)
        list.push_back(DividendMethodAt(nFirmVariant, k, names && k < nNames ? names[k] : ""));
    return list;
}

std::vector<DIVIDEND_METHOD> ConfiguredDividendMethods() {
    // These pointers are needed only during the call; each CString keeps its own copy.
    const char* names[FHFS_MAX];
    for (int k = 0; k < FHFS_MAX; ++k)
        names[k] = g_FHFS[k];
    return DividendMethods(g_FirmVariant, g_FHFSNUM, names, FHFS_MAX);
}
