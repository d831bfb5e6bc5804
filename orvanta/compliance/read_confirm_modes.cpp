// The modes of the reading-confirmation dialog and its firm variants as data.
#include "orvanta/compliance/read_confirm_modes.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/resources/strings_compliance.h"

namespace {

// Rows are filled by position, so their order must match the fields of READ_CONFIRM_MODE. Modes 5
// and 6 hold equal values but need separate rows, because ApplyMode tests the row's number to
// apply the variant's texts and the mode 6 layout.
const READ_CONFIRM_MODE kModes[] = {
    // mode, confirm, its text, on cancel's place, cancel shown, its text, agree box, countdown, timing,
    // fixed seconds, seconds for 0
    {1, READ_CONFIRM_ENABLED, IDS_READ_CONFIRM_AGREE, FALSE, TRUE, 0, READ_AGREE_HIDDEN,
     READ_COUNTDOWN_HIDDEN, READ_TIMING_NONE, 0, 0},
    {2, READ_CONFIRM_HIDDEN, 0, FALSE, TRUE, IDS_READ_CONFIRM_OK, READ_AGREE_HIDDEN, READ_COUNTDOWN_HIDDEN,
     READ_TIMING_NONE, 0, 0},
    {3, READ_CONFIRM_UNTIL_TICK, 0, FALSE, TRUE, 0, READ_AGREE_ENABLED, READ_COUNTDOWN_HIDDEN,
     READ_TIMING_NONE, 0, 0},
    {4, READ_CONFIRM_UNTIL_TIMER, 0, TRUE, FALSE, 0, READ_AGREE_HIDDEN, READ_COUNTDOWN_SHOWN,
     READ_TIMING_FIXED, 10, 0},
    {5, READ_CONFIRM_UNTIL_TICK, 0, FALSE, TRUE, 0, READ_AGREE_UNTIL_TIMER, READ_COUNTDOWN_SHOWN,
     READ_TIMING_AGREE, 0, 15},
    {6, READ_CONFIRM_UNTIL_TICK, 0, FALSE, TRUE, 0, READ_AGREE_UNTIL_TIMER, READ_COUNTDOWN_SHOWN,
     READ_TIMING_AGREE, 0, 15},
    {23, READ_CONFIRM_AFTER_SECONDS, 0, TRUE, FALSE, 0, READ_AGREE_HIDDEN, READ_COUNTDOWN_WITH_SECONDS,
     READ_TIMING_CONFIRM, 0, 0},
};

// Any other mode: "确认" and "取消", both usable at once.
const READ_CONFIRM_MODE kFallback = {
    -1,
    READ_CONFIRM_ENABLED,
    0,
    FALSE,
    TRUE,
    0,
    READ_AGREE_HIDDEN,
    READ_COUNTDOWN_HIDDEN,
    READ_TIMING_NONE,
    0,
    0,
};

using namespace compliance_text;

// A mode 6 confirm text takes effect only together with a mode 6 agree text, since
// ApplyVariantToMode6 reads it inside that branch; row 33 sets both. A variant that needs no
// change needs no row.
const READ_CONFIRM_VARIANT kVariants[] = {
    // variant, menu mode, mode-5 agree text, mode-6 agree text, mode-6 confirm text, red, close-only flag
    {13, -1, nullptr, kReadAgreeUnderstood, nullptr, FALSE, FALSE},
    {15, -1, nullptr, kReadAgreeUnderstood, nullptr, FALSE, FALSE},
    {19, -1, nullptr, kReadAgreeUnderstood, nullptr, FALSE, FALSE},
    {24, 0, nullptr, nullptr, nullptr, FALSE, FALSE},
    {26, -1, nullptr, kReadAgreeUnderstood, nullptr, FALSE, FALSE},
    {30, -1, nullptr, kReadAgreeUnderstood, nullptr, FALSE, FALSE},
    {33, -1, nullptr, kReadAgreeWholeText, kReadConfirmSign, FALSE, FALSE},
    {40, -1, kReadAgreeShort, kReadAgreeUnderstood, nullptr, TRUE, FALSE},
    {48, -1, nullptr, kReadAgreeUnderstood, nullptr, FALSE, FALSE},
    {57, -1, nullptr, kReadAgreeUnderstood, nullptr, FALSE, FALSE},
    {61, -1, nullptr, nullptr, nullptr, FALSE, TRUE},
    {96, -1, nullptr, kReadAgreeUnderstood, nullptr, FALSE, FALSE},
};

// Returned for any number without a row, so its nVariant of 0 does not tell the caller which
// variant was asked for.
const READ_CONFIRM_VARIANT kPlainVariant = {0, -1, nullptr, nullptr, nullptr, FALSE, FALSE};

} // namespace

// Returns a pointer into static data, valid for the whole run and not to be freed. The first match
// wins, so a second row with the same number would never be reached.
const READ_CONFIRM_MODE* FindReadConfirmMode(int nMode) {
    for (const READ_CONFIRM_MODE& mode : kModes) {
        if (mode.nMode == nMode)
            return &mode;
    }
    return &kFallback;
}

const READ_CONFIRM_MODE* GetReadConfirmModes(int* pCount) {
    if (pCount)
        *pCount = static_cast<int>(sizeof(kModes) / sizeof(kModes[0]));
    return kModes;
}

// Searches like FindReadConfirmMode and ends at the row without changes, which lets OnInitDialog
// dereference the result directly.
const READ_CONFIRM_VARIANT* FindReadConfirmVariant(LONG nVariant) {
    for (const READ_CONFIRM_VARIANT& variant : kVariants) {
        if (variant.nVariant == nVariant)
            return &variant;
    }
    return &kPlainVariant;
}

// The count is optional; the rows do not include kPlainVariant.
const READ_CONFIRM_VARIANT* GetReadConfirmVariants(int* pCount) {
    if (pCount)
        *pCount = static_cast<int>(sizeof(kVariants) / sizeof(kVariants[0]));
    return kVariants;
}

// Mode 4 gives 10 whatever the caller set. Mode 5 turns 0 into 15, -3 into 0 and 5000 into 3600.
// Mode 23 keeps 0, which means no waiting.
int ReadConfirmSeconds(const READ_CONFIRM_MODE& mode, int nSeconds) {
    switch (mode.timing) {
    case READ_TIMING_NONE:
        return nSeconds;
    case READ_TIMING_FIXED:
        return mode.nFixedSeconds;
    case READ_TIMING_AGREE:
        // Tested before the negative check, so a negative time ends as 0 and does not pick up the
        // mode's default.
        if (nSeconds == 0)
            nSeconds = mode.nZeroSeconds;
        break;
    case READ_TIMING_CONFIRM:
        break;
    }
    if (nSeconds < 0)
        return 0;
    return nSeconds > READ_SECONDS_MAX ? READ_SECONDS_MAX : nSeconds;
}
