// The suitability check's way to its dialogs.
//
// TEMPORARY BODIES: the consent-documents dialog (CConsentDocsDlg with its SdxConsentRecord), the
// SMS verification dialog (CSmsVerifyDlg) and the owner helper FindDialogOwner are built on
// another branch. Until they are wired in here, SdxRunConsentDialog and SdxRunSmsDialog show no
// window: they trace a line and end as a dialog closed without a button (IDCANCEL), and
// SdxFindDialogOwner finds the owner itself. The hooks answer in their place in the tests.
#include "orvanta/compliance/sdx_dialog_bridge.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/sdx_text.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/protocol.h"

#include <cstring>
#include <utility>

namespace {

// The consent dialog reads at most this many buttons.
const int kMaxButtons = 4;

SdxDialogHooks& Hooks() {
    static SdxDialogHooks hooks;
    return hooks;
}

} // namespace

void SetSdxDialogHooks(SdxDialogHooks hooks) {
    Hooks() = std::move(hooks);
}

HWND SdxFindDialogOwner(IAddinPort* pPort) {
    if (!pPort)
        return nullptr;
    if (pPort->HasWebView())
        return pPort->GetMainWnd();
    unsigned char block[HOST_PAGE_BLOCK_SIZE] = {};
    pPort->OpenHostPage("", 0, 122, block, 1, 0, 0, 0, 0);
    HWND hPage = nullptr;
    std::memcpy(&hPage, block + HOST_PAGE_BLOCK_HWND_OFFSET, sizeof(hPage));
    return hPage ? hPage : pPort->GetMainWnd();
}

void SdxReadConsentButton(CAnswerRows& rows, int nPressed, SdxConsentChoice* pChoice) {
    if (!pChoice)
        return;
    pChoice->nPressed = nPressed;
    pChoice->nKind = 0;
    pChoice->strCaption.Empty();
    pChoice->strToken.Empty();
    pChoice->strCheckList.Empty();
    pChoice->strTarget.Empty();
    if (!rows.FirstRow())
        return;

    const CString strText = rows.Field(FIELD_TEXT);
    int nButtons = static_cast<int>(AtolOrZero(SdxTextPart(strText, 5, "{T}").GetString()));
    CString strCaption;
    if (nButtons < 1) {
        nButtons = 1;
        strCaption = compliance_text::kSdxFallbackButton;
    } else {
        if (nButtons > kMaxButtons)
            nButtons = kMaxButtons;
        strCaption = SdxTextPart(SdxTextPart(strText, 6, "{T}"), nPressed + 1, ",");
        strCaption.Trim(' ');
    }
    if (nPressed < 0 || nPressed >= nButtons)
        return;
    pChoice->strCaption = strCaption;

    // Row i describes button i.
    for (int i = 0; i < nPressed; ++i)
        if (!rows.NextRow())
            return;
    pChoice->nKind = static_cast<int>(AtolOrZero(rows.Field(FIELD_RESULT_CODE).GetString()));
    pChoice->strToken = rows.Field(FIELD_FLOW_TOKEN);
    pChoice->strCheckList = rows.Field(FIELD_CHECK_LIST);
    pChoice->strTarget = rows.Field(FIELD_PAGE_ID);
}

INT_PTR SdxRunConsentDialog(const SdxDialogRequest& request, SdxConsentChoice* pChoice) {
    SdxConsentChoice choice;
    if (Hooks().consent) {
        int nPressed = -1;
        choice.nResult = Hooks().consent(request, &nPressed);
        if (choice.nResult == IDOK && request.pAnswer) {
            CJobAnswerRows rows(request.pAnswer->Get());
            SdxReadConsentButton(rows, nPressed, &choice);
        }
    } else {
        // TEMPORARY: the consent-documents dialog is wired in here.
        DebugTrace("RunSdxCheck: the consent-documents dialog is not built in; closed without a button\n");
        choice.nResult = IDCANCEL;
    }
    if (pChoice)
        *pChoice = choice;
    return choice.nResult;
}

INT_PTR SdxRunSmsDialog(const SdxDialogRequest& request) {
    if (Hooks().sms)
        return Hooks().sms(request);
    // TEMPORARY: the SMS verification dialog is wired in here.
    DebugTrace("RunSdxCheck: the SMS verification dialog is not built in; cancelled\n");
    return IDCANCEL;
}
