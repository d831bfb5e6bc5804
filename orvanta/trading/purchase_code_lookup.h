// Finding a typed code in the code list of the subscription and purchase screen: the rows that
// offer it in the mode (one drop-down item per fund company), whether it is listed at all, and the
// product flags 397 and 255 of its rows. Row numbers are positions in the whole answer.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

#include <vector>

class CAnswerRows;

struct PURCHASE_CODE_CHOICE {
    int nRow;        // the row's position in the code list (the drop-down item's data)
    CString strText; // "%s %s" of the code and the fund name
};

struct PURCHASE_CODE_LOOKUP {
    BOOL bFound = FALSE;                       // the code is listed (fund modes: with the status of the mode)
    BOOL bFlag397 = FALSE;                     // a row of the code has 397 = 1
    BOOL bFlag255 = FALSE;                     // ... and 255 = 1
    std::vector<PURCHASE_CODE_CHOICE> choices; // fund modes only
};

// Walks the rows. Wealth modes: the first row whose 391 equals the code finds it. Fund modes: every
// row whose 402 equals the code sets the flags from 397 and 255; a row whose 425 is the wanted
// status of the mode (a whole number; a missing or malformed status offers nothing) adds a choice
// and finds the code. Fields are read as the screen keeps them: 32 bytes, cut on a character.
PURCHASE_CODE_LOOKUP LookUpPurchaseCode(CAnswerRows& rows, WORD nMode, LPCSTR pszCode);

// The row of a code list at a position, as a list row or a drop-down item names it.
struct PURCHASE_CODE_ROW {
    BOOL bExists = FALSE;
    CString strCode;        // 402 (wealth modes: 391), at most 1024 bytes
    CString strCompanyCode; // 426
    BOOL bFlag397 = FALSE;
    BOOL bFlag255 = FALSE; // only when 397 is set
};
PURCHASE_CODE_ROW ReadPurchaseCodeRow(CAnswerRows& rows, WORD nMode, int nRow);

// A field read as the number 1 (leading and trailing blanks allowed).
BOOL FieldIsOne(const CString& strValue);
