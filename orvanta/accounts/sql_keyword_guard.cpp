// The account screens' input guard.
#include "orvanta/accounts/sql_keyword_guard.h"

#include <cstring>
#include <string>

namespace {

// The words, in the order they are looked for.
const char* const kWords[] = {"select", "update", "delete", "insert"};

BOOL IsLeadByte(unsigned char c) {
    return c >= 0x81 && c <= 0xFE ? TRUE : FALSE;
}

// The text with ASCII letters lower-cased and every byte of a double-byte character replaced by
// a byte that is no letter, so a word can only be made of the text's own single-byte letters.
std::string FoldForSearch(LPCSTR pszText) {
    std::string folded;
    const size_t n = std::strlen(pszText);
    folded.reserve(n);
    for (size_t i = 0; i < n; ++i) {
        const unsigned char c = static_cast<unsigned char>(pszText[i]);
        if (IsLeadByte(c) && i + 1 < n) {
            folded.append(2, '\x01');
            ++i;
        } else if (c >= 0x80) {
            folded.push_back('\x01');
        } else if (c >= 'A' && c <= 'Z') {
            folded.push_back(static_cast<char>(c - 'A' + 'a'));
        } else {
            folded.push_back(static_cast<char>(c));
        }
    }
    return folded;
}

} // namespace

BOOL ContainsSqlKeyword(LPCSTR pszText) {
    if (!pszText || !*pszText) {
        return FALSE;
    }
    const std::string folded = FoldForSearch(pszText);
    for (const char* pszWord : kWords) {
        if (folded.find(pszWord) != std::string::npos) {
            return TRUE;
        }
    }
    return FALSE;
}

void RevertSqlKeywordEdit(CWnd* pDialog, CString& strKept, UINT nID) {
    if (!pDialog || !pDialog->GetSafeHwnd()) {
        return;
    }
    const CString strBefore = strKept;
    pDialog->UpdateData(TRUE);
    CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID));
    if (ContainsSqlKeyword(strKept)) {
        strKept = strBefore;
        pDialog->UpdateData(FALSE);
        // Typing goes on after the text put back, not in front of it.
        if (pItem) {
            const int nEnd = pItem->GetWindowTextLength();
            pItem->SendMessage(EM_SETSEL, static_cast<WPARAM>(nEnd), nEnd);
        }
    }
    if (pItem) {
        pItem->Invalidate();
    }
}
