// The charge methods of the conversion screen as data: how a holding's charge type (field 429)
// fills and locks the charge combo, and which charge code and confirmation line a chosen method
// gives.
#pragma once

#include "win/types.h"

// Positions in the full list of three methods: 0 front-end, 1 back-end, 2 class C.
struct CONVERSION_CHARGE_ITEMS {
    int nType;     // the holding's charge type; -1: every other type
    int nCount;    // how many methods the combo offers
    int nItems[3]; // their positions in the full list
    int nSelect;   // the index selected
    BOOL bEnabled; // whether the investor may change it
};

// The line of a charge type with the full list available (g_HAVEC).
const CONVERSION_CHARGE_ITEMS& ConversionChargeItems(int nType);

// The chosen method (a position in the full list, -1 none) as it goes out and as it reads.
struct CONVERSION_CHARGE_CODE {
    int nChosen;
    int nCode;    // the charge code sent in field 429
    UINT nWordId; // the word of the confirmation line
};
const CONVERSION_CHARGE_CODE& ConversionChargeCode(int nChosen);

// A charge type as the server writes it: a number, else 0.
int ParseChargeType(const char* pszText);
