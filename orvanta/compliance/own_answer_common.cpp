// What the handlers of the add-in's own answers share: boxes, feature openings, follow-up requests
// and the reading of answer fields.
#include "orvanta/compliance/own_answer_steps.h"

#include "orvanta/compliance/sdx_text.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/ikxjob.h"

// Wraps the host's interfaces so that an answer handler can show a box, open a feature or send a
// request in one call. A missing interface ends the step quietly: a box returns 0, which is not
// IDOK, so a handler waiting for OK does not go on. Requests are sent asynchronously with a tag,
// and their answers go to the host's sink. The field readers turn an answer row's text into
// numbers or texts of limited size.
IKxUser* OwnAnswer::User() const {
    return pJob ? pJob->GetUser() : nullptr;
}

int OwnBoxOwned(const OwnAnswerHost& host, LPCSTR pszText, UINT nFlags, HWND hOwner) {
    if (!host.pGui)
        return 0;
    return host.pGui->MessageBox(pszText ? pszText : "", GetString(nullptr, IDS_CAPTION_TIP), nFlags, hOwner,
                                 nullptr);
}

int OwnBox(const OwnAnswer& answer, LPCSTR pszText, UINT nFlags) {
    return OwnBoxOwned(answer.host, pszText, nFlags, answer.hOwner);
}

int OwnBoxEx(const OwnAnswer& answer, LPCSTR pszText, UINT nFlags, LPCSTR pszButtons) {
    if (!answer.host.pGui)
        return 0;
    return answer.host.pGui->MessageBoxEx(pszText ? pszText : "", GetString(nullptr, IDS_CAPTION_TIP), nFlags,
                                          answer.hOwner, 1, pszButtons);
}

void OwnOpenFeature(const OwnAnswerHost& host, LPCSTR pszFeatureId) {
    if (host.pPort)
        host.pPort->OpenFeature(pszFeatureId, 0);
}

// TRUE means that the request went out, not that it succeeded; OnFundRiskStatusError lowers its
// retry budget only then.
BOOL SendOwnRequest(const OwnAnswerHost& host, int nFunc, int nTag, std::initializer_list<OwnField> fields) {
    if (!host.pPort || !host.pSink)
        return FALSE;
    CKxClientPtr client(host.pPort->GetClient());
    if (!client.IsValid()) {
        DebugTrace("own answer: no client service for request %d (tag %d)\n", nFunc, nTag);
        return FALSE;
    }
    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job.IsValid()) {
        DebugTrace("own answer: no job for request %d (tag %d)\n", nFunc, nTag);
        return FALSE;
    }
    job->Reset(0);
    job->SetFuncNo(nFunc);
    for (const OwnField& field : fields) {
        LPCSTR pszText = field.pszText;
        // Compares pointers, not text: OWN_CAPITAL_ACCOUNT is a marker, replaced by the client's
        // account at sending time.
        if (pszText == OWN_CAPITAL_ACCOUNT) {
            pszText = client->GetCapitalAccount();
        }
        job->SetField(field.nField, pszText ? pszText : "", 0);
    }
    return job->SendAsync(host.pSink, nTag, 0) != FALSE;
}

LONG OwnNumber(CAnswerRows& rows, int nField) {
    return AtolOrZero(rows.Field(nField).GetString());
}

// One byte of nSize is kept for the terminator: a size of 1024 leaves at most 1023 bytes of text.
CString OwnText(CAnswerRows& rows, int nField, int nSize) {
    return SdxCutText(rows.Field(nField), nSize - 1);
}
