// The account-opening screen's document-type codes: the server's codes of the document types by
// firm variant, in both directions.
#include "orvanta/accounts/jjkh.h"

#include <cstdlib>

namespace {

// Firm variant 40's letters of the types 4 to 20.
constexpr char kLetters40[] = "CDEFGHJKLMNPQRSTX";
// The letters of the types 10 to 18 ("I" is never used).
constexpr char kLetters10[] = "ABCDEFGHJ";

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

} // namespace

void CJJKH::MapCertCode(int& nIndex, CString& strCode, int nDirection, BOOL bInstitution) {
    if (nDirection == 0) {
        if (!bInstitution) {
            if (nIndex >= 0 && nIndex <= 9) {
                strCode.Format("%d", nIndex);
            } else if (nIndex >= 10 && nIndex <= 18) {
                strCode = CString(kLetters10[nIndex - 10], 1);
            }
        } else if (nIndex >= 0 && nIndex <= 6) {
            strCode.Format("%d", nIndex);
        } else if (nIndex == 7) {
            strCode = "9";
        } else if (nIndex >= 8 && nIndex <= 16) {
            strCode = CString(kLetters10[nIndex - 8], 1);
        }
        return;
    }
    if (strCode.IsEmpty()) {
        return;
    }
    const char c = Upper(strCode[0]);
    if (c >= '0' && c <= '9') {
        nIndex = std::atoi(strCode);
        return;
    }
    for (int i = 0; kLetters10[i] != '\0'; ++i) {
        if (kLetters10[i] == c) {
            nIndex = 10 + i;
            return;
        }
    }
}

void CJJKH::CertCodeOfIndex(int nIndex, CString& strCode) {
    if (nIndex >= 0 && nIndex <= 3) {
        strCode.Format("%d", nIndex);
    } else if (nIndex >= 4 && nIndex <= 20) {
        strCode = CString(kLetters40[nIndex - 4], 1);
    }
}

int CJJKH::CertIndexOfCode40(const CString& strCode) {
    if (!strCode.IsEmpty()) {
        const char c = Upper(strCode[0]);
        for (int i = 0; kLetters40[i] != '\0'; ++i) {
            if (kLetters40[i] == c) {
                return 4 + i;
            }
        }
    }
    return std::atoi(strCode);
}
