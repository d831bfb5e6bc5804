// The dividend methods the dividend-method screen offers: the first n configured names (g_FHFS;
// n = g_FHFSNUM, at most the table's five, or 2 when it is 0 or less), each with the name its
// confirmation shows and the code FIELD_DIVIDEND_METHOD (408) carries, by firm variant.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

#include <vector>

struct DIVIDEND_METHOD {
    CString strItem;    // the combo item: the configured name
    CString strConfirm; // the name in the confirmation
    int nCode = 0;      // the code sent
};

// The number of methods offered for a configured count.
int DividendMethodCount(LONG nConfigured);
// The method at an index of the list (0 to 4) with the configured name; nIndex outside the list
// gives an empty name and the index as its code.
DIVIDEND_METHOD DividendMethodAt(LONG nFirmVariant, int nIndex, LPCSTR pszItem);
// The list from configured names (names[k] for k below the count).
std::vector<DIVIDEND_METHOD> DividendMethods(LONG nFirmVariant, LONG nConfigured, const char* const* names,
                                             int nNames);
// The list of the module's settings (g_FirmVariant, g_FHFSNUM, g_FHFS).
std::vector<DIVIDEND_METHOD> ConfiguredDividendMethods();
