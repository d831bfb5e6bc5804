// The fund-company code of an answer row (2124, 2122, 2126 ...), as the account screens list
// and match it.
#pragma once

#include "mfc/afxwin.h"

class CAnswerRows;

// The row's FIELD_COMPANY_CODE without the blanks around it: a list entry's code is its text up
// to the first blank, so a padded code would otherwise choose nothing.
CString CompanyCodeOf(CAnswerRows& rows);

// TRUE when the code can stand for a company in a list: not empty, no blank inside.
BOOL IsUsableCompanyCode(const CString& strCode);
