/*
 * Helpers for dialogs that arrange their items at run time, and for a spin button that steps an
 * amount. The layout functions look items up by ID, work on their window rectangles, and do
 * nothing when the dialog has no window or the item is absent. The amount functions compute on
 * decimal strings instead of machine numbers: the text is parsed to a sign and digits, the step is
 * added, and the result is written back with two zero decimals.
 */
#include "orvanta/frame/layout_helpers.h"

#include <string>

// ---- Text height ---------------------------------------------------------------------------------

namespace {

const char kLineBreak[] = "\r\n";

// Rows a line of the given width takes in a control of width nControlWidth.
int RowsOf(int nTextWidth, int nControlWidth) {
    // An unusable width counts as one row, which also keeps the division below from dividing by
    // zero.
    if (nControlWidth <= 0 || nTextWidth <= 0) {
        return 1;
    }
    return (nTextWidth + nControlWidth - 1) / nControlWidth;
}

} // namespace

int CalcTextHeight(CWnd* pDialog, LPCTSTR pszText, UINT nID) {
    if (!pDialog || !pDialog->GetSafeHwnd() || !pszText || !*pszText) {
        return 0;
    }
    CWnd* pControl = pDialog->GetDlgItem(static_cast<int>(nID));
    if (!pControl) {
        return 0;
    }

    // The text has to be measured in the control's own font; without one the device context keeps
    // its default font.
    HGDIOBJ hFont = reinterpret_cast<HGDIOBJ>(pControl->SendMessage(WM_GETFONT));
    CClientDC dc(pDialog);
    HGDIOBJ hOldFont = hFont ? dc.SelectObject(hFont) : nullptr;

    CRect rcControl;
    pControl->GetWindowRect(&rcControl);
    const int nWidth = rcControl.Width();

    CString text(pszText);
    // GetTextExtent does not break lines, so this is the height of a single row even for a text of
    // several lines.
    const int nLineHeight = dc.GetTextExtent(text).cy;

    // The closing break lets the loop find the last line like the others; a text that already ends
    // in one gets no extra row.
    if (text.GetLength() < 2 || text.Right(2) != kLineBreak) {
        text += kLineBreak;
    }
    // Every line ends with a line break now; each one is measured whole, however
    // long it is.
    int nRows = 0;
    int nStart = 0;
    for (;;) {
        const int nBreak = text.Find(kLineBreak, nStart);
        if (nBreak < 0) {
            break;
        }
        const int nLength = nBreak - nStart;
        if (nLength == 0) {
            nRows += 1;
        } else {
            nRows += RowsOf(dc.GetTextExtent(text.GetString() + nStart, nLength).cx, nWidth);
        }
        nStart = nBreak + 2;
    }

    // The control's font must be out of the device context again before the context is released.
    if (hOldFont) {
        dc.SelectObject(hOldFont);
    }
    // Four pixels are added once to the whole, not per row: 3 rows of 12 give 40.
    return nLineHeight * nRows + 4;
}

// ---- Item moves -----------------------------------------------------------------------------------

namespace {

// The item's rectangle in the dialog's client coordinates.
void ItemClientRect(CWnd* pDialog, CWnd* pItem, CRect* pRect) {
    pItem->GetWindowRect(pRect);
    pDialog->ScreenToClient(pRect);
}

} // namespace

void StackControl(CWnd* pDialog, UINT nID, BOOL bExtraGap, int* pY, BOOL bAdvance, int nGap) {
    if (!pDialog || !pDialog->GetSafeHwnd() || !pY) {
        return;
    }
    CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID));
    if (!pItem) {
        return;
    }
    pItem->ShowWindow(SW_SHOW);
    CRect rc;
    ItemClientRect(pDialog, pItem, &rc);
    // The extra 3 pixels shift this item only and are not carried into *pY. With *pY = 100, a gap
    // of 5, the extra gap and a height of 20, the item's top is 108 and *pY becomes 125.
    const int nTop = *pY + nGap + (bExtraGap ? 3 : 0);
    pItem->MoveWindow(rc.left, nTop, rc.Width(), rc.Height());
    if (bAdvance) {
        *pY += rc.Height() + nGap;
    }
}

void ShiftControlUp(CWnd* pDialog, UINT nID, int nDistance, BOOL bShow, BOOL bToClient) {
    if (!pDialog || !pDialog->GetSafeHwnd()) {
        return;
    }
    CWnd* pItem = pDialog->GetDlgItem(static_cast<int>(nID));
    if (!pItem) {
        return;
    }
    CRect rc;
    pItem->GetWindowRect(&rc);
    // A negative distance moves the item down.
    rc.OffsetRect(0, -nDistance);
    if (bToClient) {
        pDialog->ScreenToClient(&rc);
    }
    pItem->MoveWindow(&rc);
    pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void AlignControlTo(CWnd* pDialog, UINT nRefID, UINT nID) {
    if (!pDialog || !pDialog->GetSafeHwnd()) {
        return;
    }
    CWnd* pRef = pDialog->GetDlgItem(static_cast<WORD>(nRefID));
    CWnd* pItem = pDialog->GetDlgItem(static_cast<WORD>(nID));
    if (!pRef || !pItem) {
        return;
    }
    CRect rcRef;
    CRect rc;
    ItemClientRect(pDialog, pRef, &rcRef);
    ItemClientRect(pDialog, pItem, &rc);
    // Left edge and width come from the reference item; the item keeps its own top and height.
    pItem->MoveWindow(rcRef.left, rc.top, rcRef.Width(), rc.Height());
    pItem->ShowWindow(SW_SHOW);
    pItem->EnableWindow(TRUE);
}

// ---- Amount spin ----------------------------------------------------------------------------------

namespace {

// Whole numbers as a sign and the decimal digits of the magnitude (no leading
// zeros; "0" for zero), so that an amount of any length is computed exactly.
struct Whole {
    bool negative = false;
    std::string digits = "0";
};

int CompareMagnitude(const std::string& a, const std::string& b) {
    // Comparing lengths first is valid only because magnitudes carry no leading zeros; at equal
    // length the text order is the numeric order.
    if (a.size() != b.size()) {
        return a.size() < b.size() ? -1 : 1;
    }
    return a.compare(b) < 0 ? -1 : (a.compare(b) > 0 ? 1 : 0);
}

std::string AddMagnitude(const std::string& a, const std::string& b) {
    std::string sum;
    int carry = 0;
    // Digits are added from the right, and the loop runs on while a carry is left: "95" + "7"
    // gives 2 carry 1, then 0 carry 1, then 1, so "102".
    for (size_t i = 0; i < a.size() || i < b.size() || carry; ++i) {
        int d = carry;
        if (i < a.size()) {
            d += a[a.size() - 1 - i] - '0';
        }
        if (i < b.size()) {
            d += b[b.size() - 1 - i] - '0';
        }
        sum.insert(sum.begin(), static_cast<char>('0' + d % 10));
        carry = d / 10;
    }
    return sum;
}

// a - b for a >= b.
std::string SubtractMagnitude(const std::string& a, const std::string& b) {
    std::string diff;
    int borrow = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int d = (a[a.size() - 1 - i] - '0') - borrow;
        if (i < b.size()) {
            d -= b[b.size() - 1 - i] - '0';
        }
        borrow = d < 0 ? 1 : 0;
        // Adding 10 before the remainder turns a negative digit into the borrowed one: "102" - "7"
        // gives 5, 9, 0, so "095".
        diff.insert(diff.begin(), static_cast<char>('0' + (d + 10) % 10));
    }
    // Leading zeros are stripped to keep the form CompareMagnitude needs; a difference of nothing
    // but zeros becomes "0".
    const size_t first = diff.find_first_not_of('0');
    return first == std::string::npos ? std::string("0") : diff.substr(first);
}

// Equal signs add the magnitudes and keep the sign. Otherwise the smaller magnitude is taken from
// the larger, as SubtractMagnitude requires, and the larger one's sign wins: 50 and -100 give -50.
Whole Add(const Whole& a, const Whole& b) {
    Whole r;
    if (a.negative == b.negative) {
        r.negative = a.negative;
        r.digits = AddMagnitude(a.digits, b.digits);
    } else if (CompareMagnitude(a.digits, b.digits) >= 0) {
        r.negative = a.negative;
        r.digits = SubtractMagnitude(a.digits, b.digits);
    } else {
        r.negative = b.negative;
        r.digits = SubtractMagnitude(b.digits, a.digits);
    }
    // Zero is never negative, so a test of the sign alone tells whether a value is below zero.
    if (r.digits == "0") {
        r.negative = false;
    }
    return r;
}

// The whole-number part of a text as the C library reads an integer: leading
// blanks, an optional sign, then digits up to the first other character
// (nothing readable gives 0). Decimals are dropped.
Whole ParseWhole(LPCTSTR pszText) {
    Whole w;
    if (!pszText) {
        return w;
    }
    const char* p = pszText;
    while (*p == ' ' || (*p >= '\t' && *p <= '\r')) {
        ++p;
    }
    if (*p == '+' || *p == '-') {
        w.negative = *p == '-';
        ++p;
    }
    // Leading zeros are skipped, not stored: " -0012.75" becomes -12, while "000" leaves no digits
    // and stays at the default "0".
    while (*p == '0') {
        ++p;
    }
    std::string digits;
    while (*p >= '0' && *p <= '9') {
        digits += *p++;
    }
    if (digits.empty()) {
        w.negative = false;
    } else {
        w.digits = digits;
    }
    return w;
}

Whole FromInteger(long long value) {
    Whole w;
    w.negative = value < 0;
    // Negating in unsigned arithmetic is defined even for the smallest long long, whose magnitude
    // does not fit the signed type.
    unsigned long long magnitude =
        w.negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    w.digits = std::to_string(magnitude);
    return w;
}

} // namespace

CString SpinAmountText(LPCTSTR pszAmount, int nDelta) {
    // One step is 100 and runs against the delta's sign: "1234.56" with -1 gives "1334.00", its
    // decimals dropped. The long long factor keeps the product from overflowing an int.
    Whole value = Add(ParseWhole(pszAmount), FromInteger(-100LL * nDelta));
    // The amount stops at zero: "50" with a delta of 1 would be -50 and becomes "0.00".
    if (value.negative) {
        value = Whole();
    }
    CString text(value.digits.c_str());
    text += ".00";
    return text;
}

void OnAmountSpin(CWnd* pDialog, CString& strAmount, NMHDR* pNMHDR, LRESULT* pResult) {
    if (pResult) {
        *pResult = 0;
    }
    if (!pDialog || !pDialog->GetSafeHwnd() || !pNMHDR) {
        return;
    }
    const NMUPDOWN* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    // The typed text is fetched into the dialog's members first and shown again afterwards, so
    // strAmount has to be a member the dialog's data exchange covers; otherwise the step would
    // start from an old value and not appear.
    pDialog->UpdateData(TRUE);
    strAmount = SpinAmountText(strAmount, pUpDown->iDelta);
    pDialog->UpdateData(FALSE);
}
