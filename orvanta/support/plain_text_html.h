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

// Which byte after a lead byte (0x81-0xFE) makes a double-byte character with it.
enum GBK_PAIRING {
    GBK_PAIR_ANY_BYTE,   // any byte before the end of the text
    GBK_PAIR_TRAIL_BYTE, // only a trail byte (0x40-0xFE except 0x7F); a lead before another byte is one
};

// The first bytes of a GBK text, at most nMaxBytes of them (none for null or a limit below 1),
// never ending inside a double-byte character: a lead byte that would be kept without the byte it
// pairs with is left out. *pbCut (when given) tells whether anything was cut.
CString CutAtCharBoundary(LPCSTR pszText, int nMaxBytes, GBK_PAIRING pairing = GBK_PAIR_ANY_BYTE,
                          bool* pbCut = nullptr);
