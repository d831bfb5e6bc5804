// The screens' reaction to a change of a filtered edit field: a change that
// breaks the field's input rule (IsValidInput) is undone at once, silently.
#pragma once

#include "orvanta/support/input_validation.h"

#include "mfc/afxwin.h"

// Called from the EN_CHANGE handler of the edit. pDialog is the dialog whose
// data exchange binds the edit to a member; pEdit is the edit's window object.
//  - A text the rule refuses: the dialog's members go back into its controls
//    (UpdateData(FALSE)), which restores the last accepted text, and the caret
//    goes to the end of it.
//  - Kind INPUT_TENTHOUSANDS and a text of a digit and a '.' ("5."): the text
//    becomes that digit followed by "0000" ("50000"), caret at its end.
//  - In every case the controls' values are then stored into the members
//    (UpdateData(TRUE)), so that they hold the last accepted text.
// Nothing happens without a dialog or an edit window.
void CheckEditInput(CWnd* pDialog, CWnd* pEdit, int kind, int decimals);
