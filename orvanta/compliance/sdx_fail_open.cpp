#include "orvanta/compliance/sdx_fail_open.h"

#include "orvanta/compliance/sdx_check.h"

// COMPLIANCE CONTROL. This function is the suitability check's fail-open policy: when an
// exchange cannot reach the server's decision, the caller is let go on (every result here is one
// that SdxStops does not stop on). A time-out and a missing request go on silently, a server error
// after its text was shown, a missing owner window with a result of its own so that callers and
// traces can tell the cases apart. Changing any of these changes whether an investor may trade a
// product the server has not matched; it is the firm's compliance decision, taken here and
// nowhere else.
int SdxFailOpenResult(SdxFailure failure) {
    switch (failure) {
    case SDX_FAIL_NO_REQUEST:
    case SDX_FAIL_TIMEOUT:
        return SDX_RC_CONTINUE;
    case SDX_FAIL_SERVER_ERROR:
        return SDX_RC_FAILED;
    case SDX_FAIL_NO_OWNER:
        return SDX_RC_NO_PARENT;
    case SDX_FAIL_NO_WINDOW_OBJECT:
        return SDX_RC_NO_CWND;
    }
    return SDX_RC_CONTINUE;
}
