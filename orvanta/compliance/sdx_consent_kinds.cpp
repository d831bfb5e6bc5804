/*
 * Turns the kind number of a pressed button into a constant row, which tells the check how to
 * treat the token, what to do next and what to return.
 */
#include "orvanta/compliance/sdx_consent_kinds.h"

#include "orvanta/compliance/sdx_check.h"

namespace {

// Rows are matched by their first value, not by their position, so their order does not matter.
const SdxButtonKind kButtonKinds[] = {
    {0, SDX_TOKEN_FROM_BUTTON, SDX_ACTION_NONE, SDX_RC_CONTINUE},
    {1, SDX_TOKEN_FROM_BUTTON, SDX_ACTION_NONE, SDX_RC_CONTINUE},
    {2, SDX_TOKEN_FROM_BUTTON, SDX_ACTION_FOLLOW_UP, SDX_RC_CONTINUE},
    {3, SDX_TOKEN_KEEP, SDX_ACTION_OPEN_TARGET, SDX_RC_REDIRECTED},
    {4, SDX_TOKEN_FROM_BUTTON, SDX_ACTION_NONE, SDX_RC_BLOCKED},
    {5, SDX_TOKEN_KEEP, SDX_ACTION_OPEN_FEATURE, SDX_RC_BLOCKED},
    {6, SDX_TOKEN_FROM_BUTTON, SDX_ACTION_NONE, SDX_RC_KIND6},
    {7, SDX_TOKEN_FROM_BUTTON, SDX_ACTION_NEXT_EXCHANGE, SDX_RC_CONTINUE},
    {8, SDX_TOKEN_KEEP, SDX_ACTION_NONE, SDX_RC_CONTINUE},
    {9, SDX_TOKEN_KEEP, SDX_ACTION_NONE, SDX_RC_CONTINUE},
};

const SdxButtonKind kOtherKind = {-1, SDX_TOKEN_KEEP, SDX_ACTION_NONE, SDX_RC_CONTINUE};

} // namespace

// Kind 12, for example, matches no row and gets kOtherKind. The reference is to static data, so it
// stays valid after the call.
const SdxButtonKind& SdxButtonKindOf(int nKind) {
    for (const SdxButtonKind& k : kButtonKinds)
        if (k.nKind == nKind)
            return k;
    return kOtherKind;
}
