// The suitability check: request 198, the answer's request, and the next exchanges.
#include "orvanta/compliance/sdx_check.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/sdx_button_actions.h"
#include "orvanta/compliance/dialog_owner.h"
#include "orvanta/compliance/sdx_consent_kinds.h"
#include "orvanta/compliance/sdx_dialog_bridge.h"
#include "orvanta/compliance/sdx_fail_open.h"
#include "orvanta/compliance/sdx_text.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ifeatureparams.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/protocol.h"
#include "mfc/afxwin.h"
#include "mfc/module_state.h"

namespace {

const UINT kBoxFlags = 0x40; // MB_ICONINFORMATION
// Sizes the holdings page's message keeps: its text and its caption.
const int kHoldingsTextMax = 255;
const int kHoldingsCaptionMax = 49;
// The name of the parameter set left for a feature a consent button opens.
const char kForwardSetName[] = "FORWENBUSE";

// What every exchange of one check carries unchanged.
struct SdxCall {
    IKxGUIUtility* pGui;
    IAddin* pOwner;
    IAddinPort* pPort;
    CString strItemCode;
    CString str393;
    CString strParamText;
    CString strPageId;
    CString* pToken;
};

// What one exchange sends besides the call's values.
struct SdxExchange {
    HWND hWnd;
    CString strScreenMode;
    CString str125;
    CString strCheckList;
    int nNumber; // 1 for the first exchange of the check
};

void ShowBox(IKxGUIUtility* pGui, LPCSTR pszText, LPCSTR pszCaption, HWND hOwner) {
    if (pGui)
        pGui->MessageBox(pszText, pszCaption, kBoxFlags, hOwner, nullptr);
}

LPCSTR InfoCaption() {
    return GetString(nullptr, IDS_CAPTION_INFO_TIP);
}

int RunExchange(const SdxCall& call, const SdxExchange& exchange);

// The next exchange: the returned check list, "" as screen mode, the field-125 value every
// caller passes; the token already holds the new one.
int NextExchange(const SdxCall& call, HWND hWnd, const CString& strCheckList, int nNumber) {
    return RunExchange(call, SdxExchange{hWnd, CString(), CString(FIELD_125_ALL), strCheckList, nNumber + 1});
}

// Kind 2: one request with the button's token and list, its answer's text shown; the result is
// SDX_RC_CONTINUE whatever happens.
void SendFollowUp(const SdxCall& call, const SdxConsentChoice& choice, HWND hOwner) {
    SdxSendFollowUp(call.pGui, call.pPort, choice.strToken, choice.strCheckList, call.strPageId, hOwner);
}

// Leaves the parameter set for the feature a consent button opens: the button's check list and
// token, the page, the caller's fields 393 and 391, and an empty last value.
void LeaveForwardParams(const SdxCall& call, const SdxConsentChoice& choice) {
    IFeatureParams* pParams = call.pPort->GetFeatureParams();
    if (!pParams)
        return;
    pParams->Begin(kForwardSetName, kForwardSetName);
    const CString strValue = choice.strCheckList + "|" + choice.strToken + "|" + call.strPageId + "|" +
                             call.str393 + "|" + call.strItemCode + "|";
    pParams->SetValue(FIELD_PARAM_TEXT, strValue);
}

// A feature ID from the server goes to the host's OpenFeature only.
void OpenTargetFeature(const SdxCall& call, const SdxConsentChoice& choice) {
    LeaveForwardParams(call, choice);
    call.pPort->OpenFeature(choice.strTarget, 1);
    call.pPort->Op90(0);
}

// Kind 3: an '@address@' target is a web address, opened through the address helper; anything
// else there (a local file, a network path, another scheme) is refused. Any other target is a
// feature ID.
void OpenTarget(const SdxCall& call, const SdxConsentChoice& choice) {
    if (SdxTargetIsAddress(choice.strTarget)) {
        SdxOpenTargetAddress(call.pPort, choice.strTarget);
        return;
    }
    OpenTargetFeature(call, choice);
}

// What the pressed consent button asks for (sdx_consent_kinds.cpp), with the dialog's owner.
int ActOnButton(const SdxCall& call, const SdxExchange& exchange, const SdxConsentChoice& choice,
                HWND hOwner) {
    const SdxButtonKind& kind = SdxButtonKindOf(choice.nKind);
    if (kind.token == SDX_TOKEN_FROM_BUTTON)
        *call.pToken = choice.strToken;
    switch (kind.action) {
    case SDX_ACTION_NONE:
        break;
    case SDX_ACTION_FOLLOW_UP:
        SendFollowUp(call, choice, hOwner);
        break;
    case SDX_ACTION_OPEN_TARGET:
        OpenTarget(call, choice);
        break;
    case SDX_ACTION_OPEN_FEATURE:
        OpenTargetFeature(call, choice);
        break;
    case SDX_ACTION_NEXT_EXCHANGE:
        return NextExchange(call, hOwner, choice.strCheckList, exchange.nNumber);
    }
    return kind.nResult;
}

// Steps 10 and 11: a dialog over the answer, owned by the page or main window.
int RunDialog(const SdxCall& call, const SdxExchange& exchange, CKxJobPtr& job, int nCode) {
    SdxConsentChoice choice;
    HWND hOwner = nullptr;
    {
        // The dialogs are built from the module's own resources and window map.
        AFX_MANAGE_STATE(AfxGetStaticModuleState());
        hOwner = FindDialogOwner(call.pPort);
        if (!hOwner)
            return SdxFailOpenResult(SDX_FAIL_NO_OWNER);
        CWnd* pParent = CWnd::FromHandle(hOwner);
        if (!pParent)
            return SdxFailOpenResult(SDX_FAIL_NO_WINDOW_OBJECT);

        SdxDialogRequest request;
        request.pOwner = call.pOwner;
        request.pParent = pParent;
        request.pAnswer = &job;
        request.strItemCode = call.strItemCode;
        request.strPageId = call.strPageId;
        if (nCode == SDX_ANS_SMS)
            return SdxRunSmsDialog(request) == IDOK ? SDX_RC_CONTINUE : SDX_RC_BLOCKED;
        if (SdxRunConsentDialog(request, &choice) != IDOK)
            return SDX_RC_CONTINUE;
    }
    if (choice.nPressed < 0) {
        DebugTrace("RunSdxCheck: the consent dialog ended without a pressed button\n");
        return SDX_RC_CONTINUE;
    }
    return ActOnButton(call, exchange, choice, hOwner);
}

int RunExchange(const SdxCall& call, const SdxExchange& exchange) {
    // A server that keeps asking for more exchanges is not followed for ever.
    if (exchange.nNumber > SDX_MAX_EXCHANGES) {
        ShowBox(call.pGui, compliance_text::kSdxTooManyExchanges, InfoCaption(), exchange.hWnd);
        return SDX_RC_BLOCKED;
    }

    // 1. Request 198 with the caller's values, waited for.
    CKxRefHolder<IKxClient> client(call.pPort->GetClient());
    if (!client.IsValid()) {
        DebugTrace("RunSdxCheck: no client service\n");
        return SdxFailOpenResult(SDX_FAIL_NO_REQUEST);
    }
    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job.IsValid()) {
        DebugTrace("RunSdxCheck: no job\n");
        return SdxFailOpenResult(SDX_FAIL_NO_REQUEST);
    }
    job->Reset(0);
    job->SetFuncNo(FUNC_SDX_CHECK);
    job->SetField(FIELD_ITEM_CODE, call.strItemCode, 0);
    job->SetField(FIELD_393, call.str393, 0);
    job->SetField(FIELD_125, exchange.str125, 0);
    job->SetField(FIELD_PAGE_ID, call.strPageId, 0);
    job->SetField(FIELD_CHECK_LIST, exchange.strCheckList, 0);
    job->SetField(FIELD_SCREEN_MODE, exchange.strScreenMode, 0);
    job->SetField(FIELD_PARAM_TEXT, call.strParamText, 0);
    job->SetField(FIELD_FLOW_TOKEN, *call.pToken, 0);
    if (!job->Send(0, 0, 0, 0)) {
        DebugTrace("RunSdxCheck: request 198 was not sent\n");
        return SdxFailOpenResult(SDX_FAIL_NO_REQUEST);
    }

    // 2. No answer in time.
    if (job->Wait(SDX_WAIT_MS, 1) != 0)
        return SdxFailOpenResult(SDX_FAIL_TIMEOUT);

    // 3. A server error: its text.
    if (job->HasError()) {
        ShowBox(call.pGui, job->GetErrorText(), InfoCaption(), exchange.hWnd);
        return SdxFailOpenResult(SDX_FAIL_SERVER_ERROR);
    }

    // 4. The first row's code and text (no rows: code 0 and an empty text).
    CJobAnswerRows rows(job);
    rows.FirstRow();
    const int nCode = static_cast<int>(AtolOrZero(rows.Field(FIELD_RESULT_CODE).GetString()));
    const CString strText = rows.Field(FIELD_TEXT);

    if (strText.IsEmpty()) {
        // 5. Refused.
        if (nCode == SDX_ANS_REFUSED)
            return SDX_RC_BLOCKED;
        // 7. The password, then the next exchange.
        if (nCode == SDX_ANS_PASSWORD) {
            const int nPrompt =
                call.pGui ? call.pGui->PasswordPrompt(0, compliance_text::kSdxPasswordPrompt,
                                                      compliance_text::kSdxPasswordTitle, exchange.hWnd)
                          : 0;
            if (nPrompt != 1)
                return SDX_RC_REDIRECTED;
            *call.pToken = rows.Field(FIELD_FLOW_TOKEN);
            return NextExchange(call, exchange.hWnd, rows.Field(FIELD_CHECK_LIST), exchange.nNumber);
        }
        // 8. The next exchange.
        if (nCode == SDX_ANS_NEXT) {
            *call.pToken = rows.Field(FIELD_FLOW_TOKEN);
            return NextExchange(call, exchange.hWnd, rows.Field(FIELD_CHECK_LIST), exchange.nNumber);
        }
        // 9. Done: the answer's token (empty when it has none).
        *call.pToken = rows.Field(FIELD_FLOW_TOKEN);
        return SDX_RC_CONTINUE;
    }

    // 6. The holdings page shows the answer as a message only.
    if (call.strPageId.CompareNoCase(SDX_PAGE_HOLDINGS) == 0) {
        const CString strMessage = SdxCutText(SdxTextPart(strText, 4, "{T}"), kHoldingsTextMax);
        const CString strCaption = SdxCutText(SdxTextPart(strText, 7, "{T}"), kHoldingsCaptionMax);
        ShowBox(call.pGui, strMessage, strCaption, exchange.hWnd);
        return SDX_RC_CONTINUE;
    }

    // 10, 11. The SMS or the consent dialog.
    return RunDialog(call, exchange, job, nCode);
}

} // namespace

int RunSdxCheck(IKxGUIUtility* pGui, IAddin* pOwner, IAddinPort* pPort, HWND hWnd, CString strItemCode,
                CString str393, CString strScreenMode, CString str125, CString strCheckList, LPCSTR pszPageId,
                int nFirmVariant, CString* pToken, CString strParamText) {
    (void)nFirmVariant; // passed on by the callers; the check does not consult it
    if (!pPort) {
        DebugTrace("RunSdxCheck: no host port\n");
        return SdxFailOpenResult(SDX_FAIL_NO_REQUEST);
    }
    CString strOwnToken;
    SdxCall call{pGui,
                 pOwner,
                 pPort,
                 strItemCode,
                 str393,
                 strParamText,
                 CString(pszPageId ? pszPageId : ""),
                 pToken ? pToken : &strOwnToken};
    return RunExchange(call, SdxExchange{hWnd, strScreenMode, str125, strCheckList, 1});
}
