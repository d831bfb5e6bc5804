// The fund-company code of an answer row.
#include "orvanta/accounts/company_code.h"

#include "host/protocol.h"
#include "orvanta/support/answer_rows.h"

CString CompanyCodeOf(CAnswerRows& rows) {
    CString strCode = rows.Field(FIELD_COMPANY_CODE);
    strCode.Trim(' ');
    return strCode;
}

BOOL IsUsableCompanyCode(const CString& strCode) {
    // Find gives -1 when there is no blank, so "12 34" (blank at 2) is refused and "1234" passes.
    return !strCode.IsEmpty() && strCode.Find(' ') < 0;
}
