// The keyboard path through the account-opening form: where Down, Enter and Up move the focus
// from each item, as one table.
#pragma once

#include "win/types.h"

// What a key does.
enum KH_KEY_ACTION {
    KH_KEY_STAY,          // the key is consumed, the focus stays
    KH_KEY_FOCUS,         // the focus goes to nTarget
    KH_KEY_SUBMIT,        // the action button's work runs
    KH_KEY_NEXT_EDIT,     // the focus goes to the next tab item when that is an edit
    KH_KEY_PREVIOUS_ITEM, // the focus goes to the previous tab item when that is an edit or a list
};

struct KH_KEY_RESULT {
    KH_KEY_ACTION action;
    UINT nTarget;
};

// What decides a row besides the item and the key.
struct KH_KEY_STATE {
    int nVariant;
    BOOL bAccountEnabled; // the existing-account input 6092
    BOOL bButtonEnabled;  // the action button 6124
};

// TRUE for the keys the form handles: Down, Enter and Up.
BOOL IsFormKey(UINT vk);
// The row of the table for the focused item nFrom and a form key.
KH_KEY_RESULT ResolveFormKey(UINT nFrom, UINT vk, const KH_KEY_STATE& state);
