// The edit input guard of the account screens: a typed or pasted text that holds one of the words
// "select", "update", "delete" or "insert" (in any case, also inside a longer word) is put back to
// what the edit held before.
//
// This is an input filter that keeps such words out of the customer data the screens send, not a
// protection: the server checks what it stores.
#pragma once

#include "mfc/afxwin.h"

// TRUE when the GBK text holds one of the four words, compared without regard to case. The
// bytes of a double-byte character are never read as letters: the second byte of a Chinese
// character never completes a word. A lead byte at the very end counts as no letter.
BOOL ContainsSqlKeyword(LPCSTR pszText);

// The guard behind an edit's EN_CHANGE: strKept is the dialog's member that its data exchange
// binds to edit nID. The dialog's data is taken (strKept becomes what the edit holds); when the
// text holds one of the words, strKept gets its previous value back and the values are put into
// the controls again, the caret at the end of the text put back. The item is repainted in any
// case.
void RevertSqlKeywordEdit(CWnd* pDialog, CString& strKept, UINT nID);
