// The screens' request jobs.
#include "orvanta/trading/screen_job.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"

// Creates request jobs on the screen's port and sends them to the screen's own window, where
// answers arrive as WM_JOB_ANSWER with the caller's tag.
IKxJob* NewScreenJob(CFeatureDlg* pScreen, int nFuncNo) {
    return NewPortJob(pScreen ? pScreen->GetPort() : nullptr, nFuncNo);
}

BOOL SendScreenJob(CFeatureDlg* pScreen, IKxJob* pJob, int nTag) {
    if (!pScreen || !pJob)
        return FALSE;
    // The wait starts before sending, so a failed Send must end it below or the screen would stay
    // disabled.
    pScreen->BeginWaitAndDisable();
    if (pJob->Send(pScreen->GetSafeHwnd(), WM_JOB_ANSWER, nTag, 0))
        return TRUE;
    pScreen->EndWaitAndEnable();
    return FALSE;
}

void SendPlainQuery(CFeatureDlg* pScreen, int nFuncNo) {
    // A null screen yields no job, so the test below also covers the later use of pScreen.
    CKxJobPtr job(NewScreenJob(pScreen, nFuncNo));
    if (!job)
        return;
    job->SetField(FIELD_CURRENCY_ID, "-1", 0);
    job->SetField(FIELD_OP_MODE_ID, "-1", 0);
    job->Send(pScreen->GetSafeHwnd(), WM_JOB_ANSWER, nFuncNo, 0);
}
