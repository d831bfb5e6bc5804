// The agreement text of a fixed-investment product lookup (FIELD_TEXT of the 2130 answer with key
// 1000): a flag and the agreement joined by "@" ("1@协议正文"). Flag 1 shows the agreement as a notice.
#pragma once

#include "mfc/cstring.h"

struct AGREEMENT_TEXT {
    bool bAsNotice;       // the flag part (at most 9 characters) is the number 1
    CString strAgreement; // everything after the first "@"; "" without one
};

AGREEMENT_TEXT ParseAgreementText(const char* pszText);
