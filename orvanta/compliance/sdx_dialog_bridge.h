// The suitability check's one way to the dialogs it opens: the owner window for them, the
// consent-documents dialog and the SMS verification dialog. The check asks only these functions;
// what a pressed button means is the check's own business (sdx_consent_kinds.h).
//
// Tests answer the dialogs through SetSdxDialogHooks; the check's code runs unchanged around them.
#pragma once

#include "orvanta/frame/host_services.h"

#include "mfc/cstring.h"
#include "win/types.h"

#include <functional>

class CAnswerRows;
class CWnd;
class IAddin;
class IAddinPort;

// What either dialog is given: the owner add-in (its host services come from the add-in's port),
// the parent window, the answered request 198 (borrowed: the check keeps the job), the check's
// field-391 value and the page ID.
struct SdxDialogRequest {
    IAddin* pOwner = nullptr;
    CWnd* pParent = nullptr;
    CKxJobPtr* pAnswer = nullptr;
    CString strItemCode;
    CString strPageId;
};

// How the consent dialog ended and which button the investor pressed. Texts are whole: a token,
// check list or target is never cut.
struct SdxConsentChoice {
    INT_PTR nResult = IDCANCEL; // DoModal's result; IDOK when a button closed the dialog
    int nPressed = -1;          // the pressed button, 0 to 3; -1 for none
    int nKind = 0;              // its kind: field 1223 of its answer row
    CString strCaption;         // its caption (part 6 of the answer text)
    CString strToken;           // field 1284 of its row
    CString strCheckList;       // field 1217 of its row
    CString strTarget;          // field 362 of its row: a feature ID, or an address between two '@'
};

// The owner window for the check's dialogs: the host's main window when IAddinPort::HasWebView
// is non-zero, else the page window IAddinPort::OpenHostPage leaves in its block, falling back to
// the main window. Null when there is none (or no port).
HWND SdxFindDialogOwner(IAddinPort* pPort);

// Runs the consent-documents dialog over the answer and fills the choice (nResult and, with IDOK,
// the pressed button). Answers nResult.
INT_PTR SdxRunConsentDialog(const SdxDialogRequest& request, SdxConsentChoice* pChoice);

// Runs the SMS verification dialog over the answer; IDOK once a code was verified.
INT_PTR SdxRunSmsDialog(const SdxDialogRequest& request);

// The pressed button's kind, caption, token, check list and target as the consent dialog reads
// them from the answer: row nPressed (from 0) describes the button, the first row's text (field
// 149, parts separated by "{T}") gives its caption (part 5 the count, at most 4; part 6 the
// captions, separated by ','); a count below 1 gives the one button "取消". A button beyond the
// count, or beyond the rows, reads kind 0 and empty texts. Leaves pChoice->nResult alone.
void SdxReadConsentButton(CAnswerRows& rows, int nPressed, SdxConsentChoice* pChoice);

// Test hooks: while one is set it answers in place of its dialog. consent answers DoModal's
// result and sets *pnPressed; the choice is then read from the answer (SdxReadConsentButton).
struct SdxDialogHooks {
    std::function<INT_PTR(const SdxDialogRequest& request, int* pnPressed)> consent;
    std::function<INT_PTR(const SdxDialogRequest& request)> sms;
};
void SetSdxDialogHooks(SdxDialogHooks hooks);
