/*
 * Gives the signing screens their common steps as free functions that keep no state between calls;
 * each works on the port, window or list it is handed. A screen builds its product list here, can
 * stop at the assessment check, and sends its requests, whose answers come back later as window
 * messages. For reading a document, the caller first gets the view's rectangle and passes it, as
 * it is or widened, to the modal reading dialog. Most results are a plain BOOL, so a caller learns
 * that a step failed but not why.
 */
#include "orvanta/accounts/econtract_helpers.h"

#include "host/iaddinport.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/check_risk_flag.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "win/msgbox.h"

namespace {

const char kAssessmentFeature[] = "fund.JJCP";
// The mode whose reading time the dialog is given.
constexpr int kTimedMode = 6;

} // namespace

// Walks from the first row each time, whatever the current position: nRow 2 means FirstRow and
// then NextRow twice. After FALSE the position may have moved, so the caller should not go on
// reading fields.
BOOL SeekRow(CAnswerRows& rows, int nRow) {
    if (nRow < 0 || !rows.FirstRow()) {
        return FALSE;
    }
    for (int i = 0; i < nRow; ++i) {
        if (!rows.NextRow()) {
            return FALSE;
        }
    }
    return TRUE;
}

BOOL RefuseWithoutAssessment(CWnd* pScreen, IAddinPort* pPort) {
    const int nFlag = CheckRiskFlag(pPort);
    // Only these two results stop the screen; each other value of the flag lets it go on.
    if (nFlag != RISK_FLAG_NOT_ASSESSED && nFlag != RISK_FLAG_EXPIRED) {
        return FALSE;
    }
    ::MessageBoxA(pScreen ? pScreen->GetSafeHwnd() : nullptr,
                  GetString(nullptr, nFlag == RISK_FLAG_NOT_ASSESSED ? IDS_DZHT_NOT_ASSESSED
                                                                     : IDS_DZHT_ASSESSMENT_EXPIRED),
                  GetString(nullptr, IDS_CAPTION_TIP), MB_ICONINFORMATION);
    // Reached only when the message box has been closed, so the assessment does not open behind
    // it.
    if (pPort) {
        pPort->OpenFeature(kAssessmentFeature, 1);
    }
    return TRUE;
}

// On FALSE rc is left untouched, so callers must test the result before using it.
BOOL ViewRectOnScreen(IAddinPort* pPort, CRect& rc) {
    HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
    if (!hMain) {
        return FALSE;
    }
    rc = GateViewOnScreen(pPort, hMain);
    return TRUE;
}

BOOL ShowEContractReading(IAddin* pOwner, IAddinPort* pPort, LPCSTR pszText, LPCSTR pszTitle, int nMode,
                          int nSeconds, const CRect& rc) {
    HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
    if (!hMain) {
        return FALSE;
    }
    CReadConfirmDlg dlg(pOwner, CWnd::FromHandle(hMain));
    // Server documents are shown as text, never opened as an address.
    dlg.SetDocumentText(pszText ? pszText : "");
    dlg.m_strCaption = pszTitle ? pszTitle : "";
    dlg.m_nMode = nMode;
    // In other modes nSeconds is ignored and the dialog keeps its own initial value; the document
    // lists pass mode 1 with 0 seconds.
    if (nMode == kTimedMode) {
        dlg.m_nSeconds = nSeconds;
    }
    dlg.m_rcWindow = rc;
    // Blocks until the dialog closes. Any way of closing other than IDOK counts as not confirmed.
    return dlg.DoModal() == IDOK;
}

BOOL SendEContractRequest(HWND hWnd, IAddinPort* pPort, int nFuncNo, int nTag,
                          std::initializer_list<EContractField> fields) {
    CKxJobPtr job(NewPortJob(pPort, nFuncNo));
    if (!job) {
        return FALSE;
    }
    for (const EContractField& field : fields) {
        // The flag decides, not the content: a field made by NumberField has a null text and goes
        // out as an integer, while a text field with a null pointer goes out as "".
        if (field.bNumber) {
            job->SetFieldInt(field.nId, field.nValue);
        } else {
            job->SetField(field.nId, field.pszText ? field.pszText : "", 0);
        }
    }
    DebugTrace("e-contract: request %d tag %d\n", nFuncNo, nTag);
    // TRUE says only that the request was sent. Success or refusal by the server is known when
    // WM_JOB_ANSWER reaches hWnd with this tag.
    return job->Send(hWnd, WM_JOB_ANSWER, nTag, 0) ? TRUE : FALSE;
}

BOOL CreateProductsList(CHostControl& list, IAddinPort* pPort, HWND hParent) {
    if (!pPort ||
        !list.Create(pPort, hParent, CRect(0, 25, 250, 500), LIST_ID_PRODUCTS, WS_CHILD | WS_VISIBLE, "")) {
        return FALSE;
    }
    CKxClientPtr client(pPort->GetClient());
    // The list has been created by now, so a missing client or job does not fail the function: the
    // list is then handed a null job and the result is still TRUE.
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (job) {
        job->Reset(0);
        job->SetFuncNo(FUNC_SIGNABLE_CONTRACTS_QUERY);
    }
    list.SendMessage(TLM_SETOPTION, 16, 1);
    list.SendMessage(TLM_SETCOLUMN, TLM_COLUMN_COLOR, 0);
    list.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(job.Get()), 0);
    return TRUE;
}
