// Lookups in the rows of a list answer that every order screen repeats: the investor's account at a
// company, the row of a product code, and the filters that leave companies out of a list. They read
// through CAnswerRows, so they run on the host's answer jobs and on plain tables alike.
#pragma once

#include "mfc/cstring.h"

class CAnswerRows;

// Which kind of account list is read.
enum AccountKind {
    ACCOUNT_FUND,   // "JJZHCX": company in FIELD_COMPANY_CODE (426), account in FIELD_FUND_ACCOUNT (417)
    ACCOUNT_WEALTH, // "LCZHCX": company in FIELD_393, account in FIELD_390
};

// The result of an account lookup.
struct ACCOUNT_MATCH {
    BOOL bCompanyFound; // some row is of the company
    CString strAccount; // the first non-empty account of the company's rows, blanks trimmed; "" when none
};

// Walks the rows in order; the first row of the company with a non-empty account (after trimming
// blanks) gives the account. A company code that is empty matches no row.
ACCOUNT_MATCH FindCompanyAccount(CAnswerRows& rows, AccountKind kind, const char* pszCompanyCode);

// The position (from 0) of the first row whose code field holds the code and, when nStatusField is
// not 0, whose status field holds pszStatus (compared as texts); -1 when there is none. Codes are
// compared whole (no trimming): a code list holds them as the server writes them.
int FindCodeRow(CAnswerRows& rows, int nCodeField, const char* pszCode, int nStatusField = 0,
                const char* pszStatus = nullptr);

// The host list's exclusion filter of the configured companies (g_EXCEPTLCGSDM): "-%s," for each
// of the first nCount codes (empty codes skipped). "" when there is none.
CString BuildExclusionText(const char (*codes)[16], int nCount);
// The same for the configured companies of the module settings.
CString ConfiguredExclusionText();
// True when the company code is one of the configured ones left out of the wealth lists.
BOOL IsExcludedCompany(const char* pszCompanyCode);
