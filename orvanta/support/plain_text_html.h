// Plain GBK text as an HTML page, for showing a text in the embedded browser
// (CBrowserCtrl::LoadHtml) without letting it act as markup: the characters
// that HTML gives a meaning (& < > " ') become character references, so a text
// from the server can neither add elements or script nor load anything. Line
// breaks and spacing are kept (the text stands in a wrapping <pre> block).
//
// The text is walked character by character in code page 936: a double-byte
// character is copied whole; a lead byte without a valid second byte (invalid
// GBK, or a text ending in a lead byte) becomes U+FFFD, so that no byte of the
// page's own markup can be taken as the second half of a character.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

// The page for the text (null: an empty page).
CString PlainTextToHtml(LPCSTR pszText);

// The text with the HTML characters escaped as described above, without the page around it.
CString EscapeHtmlText(LPCSTR pszText);

// The first bytes of a GBK text, at most nMaxBytes of them, never ending inside a double-byte
// character (a trailing lead byte of the kept part is left out).
CString CutAtCharBoundary(LPCSTR pszText, int nMaxBytes);
