// The host list of a query screen and the job it shows.
//
// The screen keeps its own reference of the job it last handed to the list, so that its row
// actions read the rows the investor sees, whatever named answer another screen has stored since;
// the reference goes when the list is given another job, emptied, or the screen goes. Commands to
// a list the host did not make answer 0.
#pragma once

#include "orvanta/frame/host_control.h"
#include "orvanta/frame/host_services.h"

class CShownList {
public:
    explicit CShownList(CHostControl& list) : m_list(list) {}
    ~CShownList() { m_job.Reset(); }
    CShownList(const CShownList&) = delete;
    CShownList& operator=(const CShownList&) = delete;

    // A command to the list; 0 while the host has not made it.
    LRESULT Command(UINT message, WPARAM wParam, LPARAM lParam);
    // Hands a job to the list (null empties it) and keeps the reference of it.
    void Show(IKxJob* pJob, LPARAM lFlag = 0);
    // The job the list shows, or null.
    IKxJob* Job() const { return m_job.Get(); }
    // Lets go of the reference without telling the list (the screen goes).
    void Forget() { m_job.Reset(); }

private:
    CHostControl& m_list;
    CKxJobPtr m_job;
};
