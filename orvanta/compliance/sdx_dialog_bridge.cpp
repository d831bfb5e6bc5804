// The suitability check's way to its dialogs: the consent-documents dialog over its record, and
// the SMS verification dialog.
#include "orvanta/compliance/sdx_dialog_bridge.h"

#include "orvanta/compliance/consent_docs_dlg.h"
#include "orvanta/compliance/sdx_consent_record.h"
#include "orvanta/compliance/sms_verify_dlg.h"
#include "orvanta/support/verify.h"

#include <memory>

INT_PTR SdxRunConsentDialog(const SdxDialogRequest& request, SdxConsentChoice* pChoice) {
    SdxConsentChoice choice;
    // The record holds 80 KB of display texts: on the heap, not on the stack of a nested check.
    std::unique_ptr<SdxConsentRecord> record = std::make_unique<SdxConsentRecord>();
    {
        CConsentDocsDlg dlg(request.pOwner, request.pParent);
        dlg.m_pAnswer = request.pAnswer;
        dlg.m_pRecord = record.get();
        dlg.m_strItemCode = request.strItemCode;
        dlg.m_strPageId = request.strPageId;
        choice.nResult = dlg.DoModal();
    }
    const SdxConsentRecord& r = *record;
    const int k = r.nPressed;
    if (choice.nResult == IDOK && k >= 0 && k < r.nButtons && k < SDX_MAX_BUTTONS) {
        choice.nPressed = k;
        choice.nKind = r.nKind[k];
        choice.strCaption = r.szCaption[k];
        choice.strToken = r.strToken[k];
        choice.strCheckList = r.strCheckList[k];
        choice.strTarget = r.strTarget[k];
    } else if (choice.nResult == IDOK) {
        DebugTrace("RunSdxCheck: the consent dialog ended without a button of its answer\n");
    }
    if (pChoice)
        *pChoice = choice;
    return choice.nResult;
}

INT_PTR SdxRunSmsDialog(const SdxDialogRequest& request) {
    CSmsVerifyDlg dlg(request.pOwner, request.pParent);
    dlg.m_pAnswer = request.pAnswer;
    dlg.m_strItemCode = request.strItemCode;
    dlg.m_strPageId = request.strPageId;
    return dlg.DoModal();
}
