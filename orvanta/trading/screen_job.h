// The request jobs an order screen sends to its own window: a new job of the port's current client,
// and its sending with the screen's wait (the host is told the screen waits, its input is off until
// the answer; when the host refuses to send, both are undone at once).
#pragma once

#include "win/types.h"

class CFeatureDlg;
class IKxJob;

// A new job, reset, with the function number: a reference the caller releases, or null without a
// port, a client or a job.
IKxJob* NewScreenJob(CFeatureDlg* pScreen, int nFuncNo);
// BeginWait, EnableControls(FALSE), IKxJob::Send(window, WM_JOB_ANSWER, tag, 0). TRUE when it went
// out; otherwise EndWait and EnableControls(TRUE), FALSE.
BOOL SendScreenJob(CFeatureDlg* pScreen, IKxJob* pJob, int nTag);
// The plain query of nFuncNo (fields 132 and 113 "-1") sent to the screen's window with tag nFuncNo,
// without a wait; nothing without a job.
void SendPlainQuery(CFeatureDlg* pScreen, int nFuncNo);
