/*
 * Carries out two things a consent button can ask for: a follow-up request whose answer text is
 * shown, and the opening of a web address. Neither action returns a result, so the calling check
 * cannot tell from here whether it succeeded. Failures to send and refused addresses leave only a
 * trace line, while a missing answer is shown to the user.
 */
#include "orvanta/compliance/sdx_button_actions.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/sdx_check.h"
#include "orvanta/compliance/sdx_text.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/address_policy.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"
#include "host/protocol.h"

namespace {

const UINT kBoxFlags = 0x40; // MB_ICONINFORMATION
// The follow-up answer's text is shown up to this many bytes.
const int kFollowUpTextMax = 1023;
// An '@address@' target keeps at most this many bytes of its address.
const int kTargetAddressMax = 4095;

void ShowBox(IKxGUIUtility* pGui, LPCSTR pszText, HWND hOwner) {
    if (pGui)
        pGui->MessageBox(pszText, GetString(nullptr, IDS_CAPTION_INFO_TIP), kBoxFlags, hOwner, nullptr);
}

} // namespace

void SdxSendFollowUp(IKxGUIUtility* pGui, IAddinPort* pPort, const CString& strToken,
                     const CString& strCheckList, LPCSTR pszPageId, HWND hOwner) {
    if (!pPort)
        return;
    CKxRefHolder<IKxClient> client(pPort->GetClient());
    if (!client.IsValid()) {
        DebugTrace("suitability: no client service for the follow-up request\n");
        return;
    }
    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job.IsValid()) {
        DebugTrace("suitability: no job for the follow-up request\n");
        return;
    }
    job->Reset(0);
    job->SetFuncNo(FUNC_SDX_CHECK);
    job->SetField(FIELD_FLOW_TOKEN, strToken, 0);
    job->SetField(FIELD_CHECK_LIST, strCheckList, 0);
    job->SetField(FIELD_PAGE_ID, pszPageId ? pszPageId : "", 0);
    // Sent without a window to notify, unlike the risk type request; the answer is collected by
    // the Wait below, which holds up the caller for up to SDX_WAIT_MS.
    if (!job->Send(0, 0, 0, 0)) {
        DebugTrace("suitability: the follow-up request was not sent\n");
        return;
    }
    if (job->Wait(SDX_WAIT_MS, 1) != 0) {
        ShowBox(pGui, compliance_text::kSdxNoAnswer, hOwner);
        return;
    }
    if (job->HasError())
        return;
    CJobAnswerRows rows(job);
    if (!rows.FirstRow())
        return;
    const CString strText = SdxCutText(rows.Field(FIELD_TEXT), kFollowUpTextMax);
    if (!strText.IsEmpty())
        ShowBox(pGui, strText, hOwner);
}

// The emptiness test comes first so that GetAt(0) is reached only when there is a character. A
// lone '@' also counts as an address, so it is never taken for a feature ID.
BOOL SdxTargetIsAddress(const CString& strTarget) {
    return !strTarget.IsEmpty() && strTarget.GetAt(0) == '@';
}

void SdxOpenTargetAddress(IAddinPort* pPort, const CString& strTarget) {
    // Parts count from 1 and the leading '@' leaves the first one empty, so '@abc@' gives 'abc'.
    const CString strAddress = SdxCutText(SdxTextPart(strTarget, 2, "@"), kTargetAddressMax);
    // The check runs on the shortened text, the same string that is then opened.
    if (ClassifyAddress(strAddress) != ADDRESS_WEB) {
        DebugTrace("suitability: the consent button's address is not a web address; not opened\n");
        return;
    }
    OpenAddress(pPort, strAddress);
}
