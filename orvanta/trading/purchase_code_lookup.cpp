// Finding a code in the code list of the subscription and purchase screen.
#include "orvanta/trading/purchase_code_lookup.h"

#include "host/protocol.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/trading/gbk_field.h"
#include "orvanta/trading/purchase_modes.h"

#include <cstdlib>

namespace {

// The screen keeps the row fields it compares in 32-byte texts.
constexpr int kFieldBytes = 31;
constexpr int kCodeRowBytes = 1023;

// A whole number of at most nine digits with optional blanks around it; FALSE for anything else.
BOOL ReadWholeNumber(const CString& strValue, int& nValue) {
    CString s = strValue;
    s.Trim(" ");
    if (s.IsEmpty() || s.GetLength() > 9)
        return FALSE;
    for (int k = 0; k < s.GetLength(); ++k)
        if (s[k] < '0' || s[k] > '9')
            return FALSE;
    nValue = std::atoi(s);
    return TRUE;
}

} // namespace

BOOL FieldIsOne(const CString& strValue) {
    int n = 0;
    return ReadWholeNumber(strValue, n) && n == 1;
}

PURCHASE_CODE_LOOKUP LookUpPurchaseCode(CAnswerRows& rows, WORD nMode, LPCSTR pszCode) {
    PURCHASE_CODE_LOOKUP result;
    const CString strCode(pszCode ? pszCode : "");
    if (strCode.IsEmpty())
        return result;
    const PURCHASE_LISTS& lists = PurchaseListsOf(nMode);
    const int nWanted = WantedFundStatus(nMode);
    // A code shorter than any cut field is compared with each row's field as it is.
    const BOOL bWholeOnly = CutCanMatchOnlyWhole(kFieldBytes, strCode);
    int nRow = 0;
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow(), ++nRow) {
        if (bWholeOnly ? !rows.FieldIs(lists.nCodeField, strCode)
                       : CutGbk(rows.Field(lists.nCodeField), kFieldBytes) != strCode)
            continue;
        if (IsWealthMode(nMode)) {
            result.bFound = TRUE;
            break;
        }
        if (FieldIsOne(rows.Field(FIELD_397))) {
            result.bFlag397 = TRUE;
            if (FieldIsOne(rows.Field(FIELD_255)))
                result.bFlag255 = TRUE;
        }
        int nStatus = 0;
        if (ReadWholeNumber(rows.Field(FIELD_425), nStatus) && nStatus == nWanted) {
            PURCHASE_CODE_CHOICE choice;
            choice.nRow = nRow;
            choice.strText.Format("%s %s", strCode.GetString(),
                                  CutGbk(rows.Field(FIELD_FUND_NAME), kFieldBytes).GetString());
            result.choices.push_back(choice);
            result.bFound = TRUE;
        }
    }
    return result;
}

PURCHASE_CODE_ROW ReadPurchaseCodeRow(CAnswerRows& rows, WORD nMode, int nRow) {
    PURCHASE_CODE_ROW result;
    if (nRow < 0)
        return result;
    BOOL bRow = rows.FirstRow();
    for (int k = 0; bRow && k < nRow; ++k)
        bRow = rows.NextRow();
    if (!bRow)
        return result;
    result.bExists = TRUE;
    result.strCode = CutGbk(rows.Field(PurchaseListsOf(nMode).nCodeField), kCodeRowBytes);
    result.strCompanyCode = CutGbk(rows.Field(FIELD_COMPANY_CODE), kFieldBytes);
    result.bFlag397 = FieldIsOne(rows.Field(FIELD_397));
    result.bFlag255 = result.bFlag397 && FieldIsOne(rows.Field(FIELD_255));
    return result;
}
