// Layout helpers that several screens share: the height a text needs in a
// control, a few moves of dialog items, and the amount spin button of the
// order screens.
#pragma once

#include "mfc/afxwin.h"
#include "win/commctrl.h"

// The height in pixels that the text needs in the dialog's control nID, with
// the control's font and width: one line height per row plus 4. Lines are
// separated by "\r\n"; an empty line takes one row, any other line as many
// rows as its width needs in the control's width. A control of width 0 or
// less counts one row per line. 0 without a dialog, without the control or
// for an empty text.
int CalcTextHeight(CWnd* pDialog, LPCTSTR pszText, UINT nID);

// Places the item nID under the previous one: shows it, keeps its left, width
// and height, and moves its top to *pY + nGap (+ 3 more with bExtraGap). With
// bAdvance, *pY grows by the item's height + nGap (the extra 3 is not added).
void StackControl(CWnd* pDialog, UINT nID, BOOL bExtraGap, int* pY, BOOL bAdvance, int nGap);

// Moves the item nID up by nDistance pixels keeping its size. Its window
// rectangle (screen coordinates) is moved and, with bToClient, converted into
// the dialog's client coordinates before the item is moved there. Shows the
// item (bShow) or hides it.
void ShiftControlUp(CWnd* pDialog, UINT nID, int nDistance, BOOL bShow, BOOL bToClient);

// Gives the item nID the left and right edges of the item nRefID, keeps its
// own top and bottom, then shows and enables it. Both IDs are taken as 16-bit
// values.
void AlignControlTo(CWnd* pDialog, UINT nRefID, UINT nID);

// The UDN_DELTAPOS handling of an order screen's amount spin button, over the
// screen's amount text (the member its data exchange binds to the amount
// edit): the controls are stored into the members, the amount becomes its
// whole-number part minus 100 times the spin's step, never below 0, written
// with two decimals ("%.2f"), and is shown again. *pResult is 0 (the spin
// control may change its own position). Amounts of any length are computed
// exactly.
void OnAmountSpin(CWnd* pDialog, CString& strAmount, NMHDR* pNMHDR, LRESULT* pResult);

// The amount text that the spin gives for an amount text and a step (the
// arithmetic of OnAmountSpin, without the dialog).
CString SpinAmountText(LPCTSTR pszAmount, int nDelta);
