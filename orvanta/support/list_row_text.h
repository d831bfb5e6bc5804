// The row number a host list report starts with: WM_LIST_ROW_ACTIVATE carries "r," (or "r"), a
// link cell "r,v1,v2,...". The number is read as a plain decimal from the first character.
#pragma once

#include "win/types.h"

// The row, or -1 when the text names none: null, "", "-1", a text that does not start with a
// digit (a sign, a blank, a letter), a number past the largest int, or a number followed by
// anything but the end or a separator (',', '|', ';').
int ListRowFromText(LPCSTR pszText);
