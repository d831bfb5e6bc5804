// The suitability check's one way to the dialogs it opens: the consent-documents dialog and the SMS
// verification dialog (their owner window comes from FindDialogOwner, dialog_owner.h). The check
// asks only these functions; what a pressed button means is the check's own business
// (sdx_consent_kinds.h).
#pragma once

#include "orvanta/frame/host_services.h"

#include "mfc/cstring.h"
#include "win/types.h"

class CWnd;
class IAddin;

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

// Runs the consent-documents dialog (CConsentDocsDlg) over the answer and fills the choice:
// nResult and, when a button closed the dialog, the pressed button as the dialog read it from the
// answer (ParseConsentAnswer). Answers nResult.
INT_PTR SdxRunConsentDialog(const SdxDialogRequest& request, SdxConsentChoice* pChoice);

// Runs the SMS verification dialog (CSmsVerifyDlg) over the answer; IDOK once a code was verified.
INT_PTR SdxRunSmsDialog(const SdxDialogRequest& request);
