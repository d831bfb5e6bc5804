/*
 * Maps a questionnaire type to its cache name and a firm variant to a submission mode, and sends
 * the answers as one job. The two lookups keep no state and are not called by the sender, which
 * takes type and mode from its caller. The sender switches the feature's input off first, and its
 * failure exits switch it on again.
 */
#include "orvanta/compliance/assessment_submit.h"

#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/messages.h"
#include "host/protocol.h"

#include <cstdio>

LPCSTR GetQuestionnaireCacheName(int nType, BOOL bExtended) {
    switch (nType) {
    case CPTYPE_JJ:
        return "JJWJNR";
    case CPTYPE_CYB:
        return "CYBWJNR";
    case CPTYPE_JGB:
        return "JGBWJNR";
    case CPTYPE_GPFX:
        return "GPFXWJNR";
    case CPTYPE_DZHF:
        return bExtended ? "DZHFWJNR" : "";
    default:
        return "";
    }
}

int GetSubmitModeForVariant(LONG nFirmVariant) {
    switch (nFirmVariant) {
    case 27:
    case 32:
        return CPMODE_CONFIRM;
    case 35:
        return CPMODE_CANCEL;
    case 34:
        return CPMODE_LETTER;
    default:
        return CPMODE_PLAIN;
    }
}

int SendAssessment(IFeature* pFeature, IAddinPort* pPort, HWND hWnd, int nType, LPCSTR pszAnswers, int nMode,
                   int nTag) {
    if (pFeature)
        EnableFeatureInput(pFeature, 0);
    // Shared by the failure exits, so none of them can leave the input switched off.
    auto giveUp = [pFeature](const char* why) {
        DebugTrace("SendAssessment: %s\n", why);
        if (pFeature)
            EnableFeatureInput(pFeature, 1);
        return 0;
    };
    if (!pPort)
        return giveUp("no host port");
    CKxClientPtr client(pPort->GetClient());
    if (!client.IsValid())
        return giveUp("no client service");
    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job.IsValid())
        return giveUp("no job");

    // Room for the longest int, "-2147483648", which takes 12 bytes with its terminator.
    char szNumber[16];
    job->Reset(0);
    job->SetFuncNo(FUNC_RISK_ASSESS_SUBMIT);
    std::snprintf(szNumber, sizeof(szNumber), "%d", nType);
    job->SetField(FIELD_KIND, szNumber, 0);
    job->SetField(FIELD_TEXT, pszAnswers ? pszAnswers : "", 0);
    std::snprintf(szNumber, sizeof(szNumber), "%d", nMode);
    job->SetField(FIELD_OP_MODE, szNumber, 0);
    // After a successful send the input stays off; the 1 returned says nothing about the server's
    // result.
    if (!job->Send(hWnd, WM_JOB_ANSWER, nTag, 0))
        return giveUp("the host did not send it");
    return 1;
}
