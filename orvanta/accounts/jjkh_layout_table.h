// The account-opening screen's layout by firm variant, as data: which rows (a label and its input,
// with the read-only text that shares the input's place and the row's asterisk) are hidden, which
// items are read-only, which labels read other texts and where rows and items move. One routine
// (CJJKH::ApplyLayoutSteps) carries out a list of steps; the few placements that are computed
// (the open-flag row of firm variant 61, the hint of 67, the customer kinds of 71, the
// field-driven contact rows) are the screen's own code.
//
// Hidden is hidden and disabled; read-only is disabled and shown. "The place of" a row or an item
// is where the template puts it, so a step reads the same reference however the steps before it
// moved that reference.
#pragma once

#include "win/types.h"

#include <cstddef>

// The rows of the form.
enum KhRow {
    KH_ROW_CUSTOMER,
    KH_ROW_NAME,
    KH_ROW_CERT_TYPE,
    KH_ROW_CERT_NO,
    KH_ROW_COMPANY,
    KH_ROW_HOLDER,
    KH_ROW_STATEMENT,
    KH_ROW_SEX,
    KH_ROW_OPEN_FLAG,
    KH_ROW_ACCOUNT,
    KH_ROW_EMAIL,
    KH_ROW_ADDRESS,
    KH_ROW_MOBILE,
    KH_ROW_POSTCODE,
    KH_ROW_PHONE,
    KH_ROW_WORK_PHONE,
    KH_ROW_HOME_PHONE,
    KH_ROW_FAX,
    KH_ROW_JOB,
    KH_ROW_EDUCATION,
    KH_ROW_INCOME,
    KH_ROW_NATURE,
    KH_ROW_DIVIDEND,
    KH_ROW_COUNT
};

// A row's items: label, input, the read-only text in the input's place and the asterisk (0: none).
struct KH_ROW_ITEMS {
    UINT nLabel;
    UINT nInput;
    UINT nShown;
    UINT nStar;
};
// The items of a row; a value past the rows (a step's item ID read as a row) gives the first row.
// A plain number, not a KhRow: such a value held in the enum would be out of its range.
const KH_ROW_ITEMS& RowItems(UINT nRow);
// Every item of every row, for the layout's snapshot of the template's places.
const UINT* LayoutItemIds(size_t* pCount);

enum KhStepKind {
    KH_STEP_HIDE_ROW,     // the row's items hidden and disabled
    KH_STEP_SHOW_ROW,     // the row's label and input shown and enabled
    KH_STEP_HIDE,         // an item hidden and disabled
    KH_STEP_READ_ONLY,    // an item disabled and shown
    KH_STEP_SHOW,         // an item shown and enabled
    KH_STEP_ENABLE,       // an item enabled
    KH_STEP_LABEL,        // an item's text: string nArg
    KH_STEP_ROW_INTO,     // the row into the place of row nArg (label to label, input to input)
    KH_STEP_ITEM_INTO,    // the item into the place of item nArg, keeping its size
    KH_STEP_ROW_COLUMNS,  // the row takes the left and right edges of row nArg's label and input
    KH_STEP_ALIGN_TO,     // CJJKH::AlignTo (reference nArg, item)
    KH_STEP_ALIGN_RIGHT,  // CJJKH::AlignRightTo (reference nArg, item)
    KH_STEP_ALIGN_LEFT,   // CJJKH::AlignLeftTo (reference nArg, item)
    KH_STEP_SHIFT_TO_ROW, // CJJKH::ShiftToRowOf (reference nArg, item)
    KH_STEP_ROW_UP,       // the row up by the distance from row nArg2's place to row nArg's place
    KH_STEP_BELOW,        // the item's top below item nArg's bottom (its left kept)
};

struct KH_LAYOUT_STEP {
    KhStepKind kind;
    UINT nItem; // an item ID, or a KhRow for the row steps
    UINT nArg;  // a reference item or row, or a string ID
    UINT nArg2;
};

struct KH_LAYOUT {
    const KH_LAYOUT_STEP* pSteps;
    size_t nCount;
};

// The branch of a firm variant that lays the screen out alone (16, 32, 28, 15, 36, 14).
struct KH_BRANCH {
    int nVariant;
    KH_LAYOUT layout;
    BOOL bFillSex;    // the sex list is filled (36; the others leave it as it is)
    UINT nButtonText; // the action button's text (0: as it is)
    UINT nTipsText;   // the rich edit's own text (0: none, the rich edit is hidden)
    int nTipsHeight;  // the rich edit's height in pixels (0: as it is)
};
// The branch of a firm variant, or null for the variants that take the default rules.
const KH_BRANCH* FindLayoutBranch(int nVariant);

// The default rules: the form lock (and variant 40's rows in it), the read-only and moved rows of
// the variants without the lock (33, 24, 45, 46), then 26 and 61.
KH_LAYOUT FormLockLayout();
KH_LAYOUT FormLockLayout40();
KH_LAYOUT UnlockedLayout(int nVariant);
KH_LAYOUT LateDefaultLayout(int nVariant);
// The rules every variant takes after its branch (51, 71, 70, 35, 47, 20; 67 is computed).
KH_LAYOUT FinalLayout(int nVariant);

// The rows a KHTYPE of 1 makes read-only in firm variant 67 (and that are enabled otherwise), and
// the items that variant always shows read-only.
const UINT* CustomerTypeItems67(size_t* pCount);
const UINT* ReadOnlyItems67(size_t* pCount);
