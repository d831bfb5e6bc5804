// The modes of the reading-confirmation dialog (CReadConfirmDlg) and the firm
// variants that change it, as data. CReadConfirmDlg::OnInitDialog applies the
// row of its m_nMode (the fallback row for a number without one) and then the
// row of the firm variant.
#pragma once

#include "win/types.h"

// The confirm button 6123.
enum ReadConfirmState {
    READ_CONFIRM_ENABLED = 0,       // shown and usable at once
    READ_CONFIRM_HIDDEN = 1,        // hidden and disabled
    READ_CONFIRM_UNTIL_TICK = 2,    // disabled until the agree box is ticked
    READ_CONFIRM_UNTIL_TIMER = 3,   // disabled until timer 1 (the reading time) is over
    READ_CONFIRM_AFTER_SECONDS = 4, // usable at once without a reading time, else after timer 1
};

// The agree box 7311.
enum ReadAgreeState {
    READ_AGREE_HIDDEN = 0,
    READ_AGREE_ENABLED = 1,     // shown and usable at once
    READ_AGREE_UNTIL_TIMER = 2, // shown, usable after timer 2 (the reading time)
};

// The countdown line 7317.
enum ReadCountdownState {
    READ_COUNTDOWN_HIDDEN = 0,
    READ_COUNTDOWN_SHOWN = 1,
    READ_COUNTDOWN_WITH_SECONDS = 2, // shown only when there is a reading time
};

// The reading time.
enum ReadTiming {
    READ_TIMING_NONE = 0,
    READ_TIMING_FIXED = 1,   // nFixedSeconds whatever m_nSeconds says; timer 1 at its end
    READ_TIMING_AGREE = 2,   // m_nSeconds (0 becomes nZeroSeconds); timer 2 at its end
    READ_TIMING_CONFIRM = 3, // m_nSeconds when above 0; timer 1 at its end
};

struct READ_CONFIRM_MODE {
    int nMode; // -1 for the fallback row
    ReadConfirmState confirm;
    UINT nConfirmText;     // string ID; 0 keeps the template's "确认"
    BOOL bConfirmOnCancel; // the confirm button takes the cancel button's place
    BOOL bCancelShown;
    UINT nCancelText; // string ID; 0 keeps the template's "取消"
    ReadAgreeState agree;
    ReadCountdownState countdown;
    ReadTiming timing;
    int nFixedSeconds; // READ_TIMING_FIXED
    int nZeroSeconds;  // READ_TIMING_AGREE: what a reading time of 0 becomes
};

// What a firm variant changes.
struct READ_CONFIRM_VARIANT {
    LONG nVariant;
    int nContextMenuMode;   // the browser's context-menu mode; -1 keeps the browser's own
    LPCSTR pszMode5Agree;   // mode 5: the agree box's text; null keeps the template's
    LPCSTR pszMode6Agree;   // mode 6: the agree box's text; null for the plain mode-6 layout
    LPCSTR pszMode6Confirm; // mode 6: the confirm button's text; null keeps it
    BOOL bRedControls;      // the confirm, cancel and countdown host controls drawn red
    BOOL bCloseOnlyFlag;    // modes outside the mode table obey g_ReadConfirmCloseOnly
};

// The longest reading time, in seconds: more counts as this (so that seconds * 1000 stays a valid
// timer period).
#define READ_SECONDS_MAX 3600

// The row of a mode; the fallback row (nMode -1) for a number without one. Never null.
const READ_CONFIRM_MODE* FindReadConfirmMode(int nMode);
// The rows, for tests (without the fallback row).
const READ_CONFIRM_MODE* GetReadConfirmModes(int* pCount);
// The row of a firm variant; a row that changes nothing for a variant without one. Never null.
const READ_CONFIRM_VARIANT* FindReadConfirmVariant(LONG nVariant);
const READ_CONFIRM_VARIANT* GetReadConfirmVariants(int* pCount);

// The reading time a mode runs with for the caller's m_nSeconds: the fixed time of a mode that
// has one; the caller's, unchanged, in a mode without a reading time; otherwise the caller's,
// where 0 becomes the mode's zero value, a negative time is over at once (0) and more than
// READ_SECONDS_MAX counts as READ_SECONDS_MAX.
int ReadConfirmSeconds(const READ_CONFIRM_MODE& mode, int nSeconds);
