// Field splitting and bounded copies that keep GBK characters whole.
//
// The splitters of text_utils.h work byte by byte, so a separator byte that is
// the second byte of a Chinese character ('@', '{', '|', 'T' and ',' can all be
// one) splits the character. These walk the text character by character (as
// CString::Find does), so only a separator that stands as characters of its own
// splits a field, and a cut never leaves half a character.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

// Field number nField (counted from 1; 1 or less means the first) of a text whose
// fields are separated by pszSeparator (one or more bytes). A missing field gives
// "", as does an empty or null separator for any field but the first.
CString GetCharField(LPCSTR pszText, int nField, LPCSTR pszSeparator);

// The text cut to at most nMaxBytes bytes, without splitting a character.
CString CutWholeChars(LPCSTR pszText, int nMaxBytes);

// Copies the text into a buffer of nSize bytes, cut to whole characters so that it
// fits with its terminator. Nothing for a size below 1.
void CopyWholeChars(char* pszBuffer, int nSize, LPCSTR pszText);
