#include "orvanta/frame/edit_input_check.h"

namespace {

// Puts the caret after the last character and scrolls it into view.
void CaretToEnd(CWnd* pEdit) {
    const int length = pEdit->GetWindowTextLength();
    pEdit->SendMessage(EM_SETSEL, static_cast<WPARAM>(length), static_cast<LPARAM>(-1));
    pEdit->SendMessage(EM_SCROLLCARET);
}

} // namespace

void CheckEditInput(CWnd* pDialog, CWnd* pEdit, int kind, int decimals) {
    if (!pDialog || !pEdit || !pDialog->GetSafeHwnd() || !pEdit->GetSafeHwnd()) {
        return;
    }

    CString text;
    pEdit->GetWindowText(text);

    if (!IsValidInput(text, kind, decimals)) {
        // The members still hold the last accepted text: showing them undoes
        // the change.
        pDialog->UpdateData(FALSE);
        CaretToEnd(pEdit);
    } else if (kind == INPUT_TENTHOUSANDS && text.GetLength() == 2 && text[1] == '.') {
        // A digit and a point enter that many ten-thousands.
        CString expanded;
        expanded.Format("%s0000", text.Left(1).GetString());
        pEdit->SetWindowText(expanded);
        CaretToEnd(pEdit);
    }

    pDialog->UpdateData(TRUE);
}
