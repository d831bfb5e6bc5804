// Splitting and cutting the texts of suitability answers character by character (GBK): a
// separator byte that is the second byte of a two-byte character does not split, and a cut never
// leaves half a character.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

// Part n (from 1) of the text, parts separated by pszSeparator (one or more bytes); "" when the
// text has fewer parts, for a null text or an empty separator.
CString SdxTextPart(LPCSTR pszText, int nPart, LPCSTR pszSeparator);

// The text cut to at most nMaxBytes bytes, ending on a whole character.
CString SdxCutText(LPCSTR pszText, int nMaxBytes);
