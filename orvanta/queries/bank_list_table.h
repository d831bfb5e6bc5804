// The bank-wealth, OTC and cash-product list query screen's table of feature
// IDs: the server function each entry name queries (and a firm variant's own
// number), whether the query runs over a date range, and the extra fields the
// query sends besides the common ones, in the order they are set.
#pragma once

#include "win/types.h"

class IKxJob;

// A field one kind's query adds. nVariantA/nVariantB name the firm variants it
// is sent in (both 0: every variant; nVariantB 0: nVariantA only).
struct BANK_LIST_EXTRA {
    int nVariantA;
    int nVariantB;
    UINT nField;
    LPCSTR pszText; // the text sent, or null: the integer nValue (IKxJob::SetFieldInt)
    int nValue;
};

enum BankListDated {
    BANK_LIST_PLAIN = 0,      // the plain list query, sent at opening
    BANK_LIST_DATED,          // the dated query over the pickers' range
    BANK_LIST_DATED_IN_38_52, // dated in firm variants 38 and 52 only
};

constexpr int kBankListMaxExtras = 3;

struct BANK_LIST_KIND {
    LPCSTR pszFeatureId; // compared without regard to case
    WORD nFuncNo;        // 0: the kind queries nothing
    int nAltVariant;     // the firm variant with its own number, or 0
    WORD nAltFuncNo;
    BankListDated dated;
    BOOL bEntry; // one of the add-in's own entries
    BANK_LIST_EXTRA extras[kBankListMaxExtras];
};

// The table in its order (41 rows); *pCount gets the number of rows.
const BANK_LIST_KIND* GetBankListTable(int* pCount);
// The first row whose ID equals the name without regard to case, or null.
const BANK_LIST_KIND* FindBankListKind(LPCSTR pszFeatureId);
// The function a kind queries in the firm variant (0 without a kind).
WORD BankListFuncNo(const BANK_LIST_KIND* pKind, int nFirmVariant);
// A kind of the date range: the functions 2202 and 2204, and the kinds the table marks.
BOOL IsBankListDated(const BANK_LIST_KIND* pKind, int nFuncNo, int nFirmVariant);
// Sets the kind's extra fields of the firm variant on the job, in the table's order.
void AddBankListExtras(IKxJob* pJob, const BANK_LIST_KIND* pKind, int nFirmVariant);
