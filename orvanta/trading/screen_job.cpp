// The screens' request jobs.
#include "orvanta/trading/screen_job.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "orvanta/frame/feature_dlg.h"
#include "orvanta/frame/host_services.h"

IKxJob* NewScreenJob(CFeatureDlg* pScreen, int nFuncNo) {
    IAddinPort* pPort = pScreen ? pScreen->GetPort() : nullptr;
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    IKxJob* pJob = client ? client->CreateJob(0, 0) : nullptr;
    if (!pJob)
        return nullptr;
    pJob->Reset(0);
    pJob->SetFuncNo(nFuncNo);
    return pJob;
}

BOOL SendScreenJob(CFeatureDlg* pScreen, IKxJob* pJob, int nTag) {
    if (!pScreen || !pJob)
        return FALSE;
    pScreen->BeginWait();
    pScreen->EnableControls(FALSE);
    if (pJob->Send(pScreen->GetSafeHwnd(), WM_JOB_ANSWER, nTag, 0))
        return TRUE;
    pScreen->EndWait();
    pScreen->EnableControls(TRUE);
    return FALSE;
}
