// What the suitability check answers when it cannot finish an exchange: the one place that
// decides it (see SdxFailOpenResult).
#pragma once

// The ways an exchange can fail to reach a decision.
enum SdxFailure {
    SDX_FAIL_NO_REQUEST,       // no client service or no job: request 198 could not be sent
    SDX_FAIL_TIMEOUT,          // no answer within SDX_WAIT_MS
    SDX_FAIL_SERVER_ERROR,     // the server answered with an error (its text is shown first)
    SDX_FAIL_NO_OWNER,         // no owner window for the dialog the answer asks for
    SDX_FAIL_NO_WINDOW_OBJECT, // the owner window's handle yields no window object
};

// The check's result for a failure.
int SdxFailOpenResult(SdxFailure failure);
