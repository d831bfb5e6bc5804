// The keyboard of an order form whose last items follow its shares or amount edit (the conversion
// and the redemption screens): Enter and Down move from one of those items to the first item after
// it that can take the focus, and Enter on the last one, or on the order button, runs the order;
// from elsewhere they move to the next item in tab order when the form lets them; Up goes back to
// the previous edit or combo box. The amount edit takes only digits, backspace and '.', and a code
// edit that holds "00000" takes no further '0'.
#pragma once

#include "mfc/cstring.h"
#include "win/types.h"

#include <functional>
#include <vector>

class CFeatureDlg;
class CWnd;

// An item that may follow another: it takes the focus when it is visible and, where asked,
// enabled.
struct FORM_NEXT_ITEM {
    UINT nId = 0;
    BOOL bNeedsEnabled = FALSE;
};

// The items that may follow one item, in their order; none: Enter there runs the order.
struct FORM_KEY_STEP {
    UINT nFrom = 0;
    std::vector<FORM_NEXT_ITEM> next;
};

struct ORDER_FORM_KEYS {
    UINT nOrderButton = 0;
    UINT nAmountEdit = 0;
    std::vector<FORM_KEY_STEP> steps;
    // The items Enter and Down move to from any other item; empty: any edit or combo box.
    std::vector<UINT> tabTargets;
    std::vector<UINT> codeEdits;
    // The code a code edit holds as the screen keeps it; unset: the edit's text.
    std::function<CString(HWND)> codeOf;
};

// What the form does with a message.
enum class FORM_KEY {
    kPassed, // not the form's: the dialog's own handling goes on
    kTaken,  // the form took it
    kOrder,  // the form took it and the order runs
};

FORM_KEY HandleOrderFormKey(CFeatureDlg& dlg, const MSG& msg, const ORDER_FORM_KEYS& keys);

// The first of the items that can take the focus (visible and, where asked, enabled); null when
// none can.
CWnd* FirstUsableItem(CFeatureDlg& dlg, const std::vector<FORM_NEXT_ITEM>& items);

// Whether the window is an edit or (with bComboToo) a combo box: the only items the order forms'
// keys move the focus onto.
bool IsEditOrCombo(HWND hWnd, bool bComboToo = true);
