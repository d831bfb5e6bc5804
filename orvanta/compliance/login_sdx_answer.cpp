// Tag 9: the answer of the login-time suitability check (request 322 on "PC.Page.Login"). It
// either continues the exchange through the suitability check, or puts the server's documents
// before the investor in the consent-documents dialog and acts on the pressed button. Nothing is
// refused or allowed here: the results of the exchanges are not looked at.
#include "orvanta/compliance/dialog_owner.h"
#include "orvanta/compliance/own_answer_steps.h"

#include "orvanta/compliance/sdx_button_actions.h"
#include "orvanta/compliance/sdx_check.h"
#include "orvanta/compliance/sdx_consent_kinds.h"
#include "orvanta/compliance/sdx_dialog_bridge.h"
#include "orvanta/compliance/sdx_text.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ifeatureparams.h"
#include "host/ikxjob.h"
#include "host/protocol.h"
#include "mfc/afxwin.h"
#include "mfc/module_state.h"

namespace {

// The answer's text is read into this many bytes (the code is a number, read whole).
const int kTextSize = 4096;
// The consent dialog's own requests name this page (its default).
const char kDialogPageId[] = SDX_PAGE_PREFIX;
// The parameter set left for a feature a button opens.
const char kForwardSetName[] = "FORWENBUSE";

// The suitability check on the login page: the window, the check list and the flow token given;
// every other value empty, the market the one-byte 0xFF. Its result is not looked at.
void ContinueCheck(const OwnAnswerHost& host, HWND hWnd, const CString& strCheckList,
                   const CString& strToken) {
    CString strFlowToken = strToken;
    RunSdxCheck(host.pGui, host.pAddin, host.pPort, hWnd, CString(), CString(), CString(),
                CString(FIELD_125_ALL), strCheckList, SDX_PAGE_LOGIN, static_cast<int>(g_FirmVariant),
                &strFlowToken, CString());
}

// The button's check list and token for the feature it opens, followed by four empty values; no
// page, and the host is not told anything after the opening.
void OpenButtonFeature(const OwnAnswerHost& host, const SdxConsentChoice& choice) {
    if (IFeatureParams* pParams = host.pPort->GetFeatureParams()) {
        pParams->Begin(kForwardSetName, kForwardSetName);
        CString strValue;
        strValue.Format("%s|%s|%s|%s|%s|%s", choice.strCheckList.GetString(), choice.strToken.GetString(), "",
                        "", "", "");
        pParams->SetValue(FIELD_PARAM_TEXT, strValue);
    }
    // A feature ID from the server goes to the host's OpenFeature only.
    host.pPort->OpenFeature(choice.strTarget, 1);
}

void ActOnButton(const OwnAnswerHost& host, const SdxConsentChoice& choice, HWND hOwner) {
    switch (SdxButtonKindOf(choice.nKind).action) {
    case SDX_ACTION_NONE:
        break;
    case SDX_ACTION_FOLLOW_UP:
        SdxSendFollowUp(host.pGui, host.pPort, choice.strToken, choice.strCheckList, SDX_PAGE_LOGIN, hOwner);
        break;
    case SDX_ACTION_OPEN_TARGET:
        if (SdxTargetIsAddress(choice.strTarget))
            SdxOpenTargetAddress(host.pPort, choice.strTarget);
        else
            OpenButtonFeature(host, choice);
        break;
    case SDX_ACTION_OPEN_FEATURE:
        OpenButtonFeature(host, choice);
        break;
    case SDX_ACTION_NEXT_EXCHANGE:
        ContinueCheck(host, hOwner, choice.strCheckList, choice.strToken);
        break;
    }
}

// The server's documents in the consent dialog, owned by the page or main window.
void ShowConsentDocuments(const OwnAnswer& answer) {
    SdxConsentChoice choice;
    HWND hOwner = nullptr;
    {
        // The dialog is built from the module's own resources and window map.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        hOwner = FindDialogOwner(answer.host.pPort);
        if (!hOwner) {
            DebugTrace("login suitability: no owner window for the consent dialog; the answer is dropped\n");
            return;
        }
        CWnd* pParent = CWnd::FromHandle(hOwner);
        if (!pParent) {
            DebugTrace("login suitability: no window object for the consent dialog's owner; dropped\n");
            return;
        }
        CKxJobPtr job(answer.pJob->GetRef());
        SdxDialogRequest request;
        request.pOwner = answer.host.pAddin;
        request.pParent = pParent;
        request.pAnswer = &job;
        request.strPageId = kDialogPageId;
        if (SdxRunConsentDialog(request, &choice) != IDOK || choice.nPressed < 0)
            return;
    }
    ActOnButton(answer.host, choice, hOwner);
}

} // namespace

void OnLoginSdxAnswer(const OwnAnswer& answer) {
    CJobAnswerRows rows(answer.pJob);
    rows.FirstRow();
    const LONG nCode = OwnNumber(rows, FIELD_RESULT_CODE);
    const CString strText = OwnText(rows, FIELD_TEXT, kTextSize);
    if (!strText.IsEmpty()) {
        ShowConsentDocuments(answer);
        return;
    }
    if (nCode != SDX_ANS_NEXT)
        return;
    // The check list and the token are read whole: they are never cut.
    ContinueCheck(answer.host, answer.hOwner, rows.Field(FIELD_CHECK_LIST), rows.Field(FIELD_FLOW_TOKEN));
}
