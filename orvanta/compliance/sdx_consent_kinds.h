// What the suitability check does with the button the investor pressed in the consent-documents
// dialog: for each kind 0 to 9, whether the caller's token becomes the button's, what the check
// does next and the result. Any other kind does nothing and gives SDX_RC_CONTINUE.
#pragma once

// What the token becomes.
enum SdxTokenUpdate {
    SDX_TOKEN_KEEP,        // the caller's token stays
    SDX_TOKEN_FROM_BUTTON, // the token becomes the button's
};

// What the check does after the dialog.
enum SdxButtonAction {
    SDX_ACTION_NONE,
    SDX_ACTION_FOLLOW_UP,     // one request 198 with the button's token and list, its text shown
    SDX_ACTION_OPEN_TARGET,   // '@address@': opened through the address helper; else the feature
    SDX_ACTION_OPEN_FEATURE,  // the target is a feature ID, opened (the at sign is not looked at)
    SDX_ACTION_NEXT_EXCHANGE, // the next exchange with the button's list; its result is the result
};

struct SdxButtonKind {
    int nKind;
    SdxTokenUpdate token;
    SdxButtonAction action;
    int nResult; // not used with SDX_ACTION_NEXT_EXCHANGE
};

// The row of a kind (the "any other" row for kinds outside 0 to 9).
const SdxButtonKind& SdxButtonKindOf(int nKind);
