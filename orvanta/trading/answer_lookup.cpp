// Lookups in list answers.
#include "orvanta/trading/answer_lookup.h"

#include "orvanta/frame/config/config_settings.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/trading/trading_literals.h"

#include "host/protocol.h"

#include <cstring>

namespace {

CString Trimmed(CString text) {
    text.Trim(' ');
    return text;
}

} // namespace

// When all rows of the company have blank accounts, bCompanyFound is TRUE and strAccount is empty,
// so callers can tell this from an unknown company.
ACCOUNT_MATCH FindCompanyAccount(CAnswerRows& rows, AccountKind kind, const char* pszCompanyCode) {
    ACCOUNT_MATCH match{FALSE, CString()};
    if (!pszCompanyCode || !*pszCompanyCode)
        return match;
    const int companyField = kind == ACCOUNT_WEALTH ? FIELD_393 : FIELD_COMPANY_CODE;
    const int accountField = kind == ACCOUNT_WEALTH ? FIELD_390 : FIELD_FUND_ACCOUNT;
    for (BOOL on = rows.FirstRow(); on; on = rows.NextRow()) {
        if (!rows.FieldIs(companyField, pszCompanyCode))
            continue;
        match.bCompanyFound = TRUE;
        CString account = Trimmed(rows.Field(accountField));
        // A blank account does not end the walk, because a later row of the same company may hold
        // one.
        if (!account.IsEmpty()) {
            match.strAccount = account;
            break;
        }
    }
    return match;
}

// On success the row cursor is left on the row found, so the caller can read its other fields
// directly.
int FindCodeRow(CAnswerRows& rows, int nCodeField, const char* pszCode, int nStatusField,
                const char* pszStatus) {
    if (!pszCode || !*pszCode)
        return -1;
    int row = 0;
    // The position is counted in the loop header so that rows skipped by continue are counted too.
    for (BOOL on = rows.FirstRow(); on; on = rows.NextRow(), ++row) {
        if (!rows.FieldIs(nCodeField, pszCode))
            continue;
        if (nStatusField != 0 && !rows.FieldIs(nStatusField, pszStatus))
            continue;
        return row;
    }
    return -1;
}

// The codes "12", "" and "34" give "-12,-34,". The caller keeps nCount within the array; zero or
// less gives an empty text.
CString BuildExclusionText(const char (*codes)[16], int nCount) {
    CString text;
    if (!codes)
        return text;
    for (int k = 0; k < nCount; ++k) {
        // Entries are at most 15 bytes and terminated; read them bounded all the same.
        CString code(codes[k], static_cast<int>(strnlen(codes[k], 16)));
        if (code.IsEmpty())
            continue;
        CString entry;
        entry.Format(trading_text::kExclusionEntryFormat, static_cast<LPCSTR>(code));
        text += entry;
    }
    return text;
}

CString ConfiguredExclusionText() {
    LONG count = g_EXCEPTLCGSDMCount;
    if (count < 0)
        count = 0;
    // The configured count may differ from the table's size, so it is held to the entries that
    // exist.
    if (count > LCGSDM_MAX)
        count = LCGSDM_MAX;
    return BuildExclusionText(g_EXCEPTLCGSDM, static_cast<int>(count));
}

BOOL IsExcludedCompany(const char* pszCompanyCode) {
    if (!pszCompanyCode || !*pszCompanyCode)
        return FALSE;
    LONG count = g_EXCEPTLCGSDMCount;
    if (count > LCGSDM_MAX)
        count = LCGSDM_MAX;
    // A negative count simply runs no pass. The comparison includes the NUL, so "12" does not
    // match "123", and the length test refuses a code that fills a whole entry or more.
    for (LONG k = 0; k < count; ++k)
        if (std::strncmp(g_EXCEPTLCGSDM[k], pszCompanyCode, LCGSDM_ENTRY_SIZE) == 0 &&
            std::strlen(pszCompanyCode) < LCGSDM_ENTRY_SIZE)
            return TRUE;
    return FALSE;
}
