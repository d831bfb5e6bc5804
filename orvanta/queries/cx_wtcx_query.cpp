// The list query screen's two requests: the plain list query and the dated one.
#include "orvanta/queries/cx_wtcx.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/queries/list_query_shared.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/string_table.h"

namespace {

// The risk kinds of the risk-information queries.
const char kKindChiNext[] = "4";
const char kKindInvestor[] = "6";
const char kKindPlain[] = "0";
const char kAllValues[] = "-1";

} // namespace

// Sends the plain list query for any screen, not only this one: the port, window and tag come from
// the caller, while the risk kind comes from this object's flags. The wait starts before the job
// is made, so a missing client, a missing job and a failed send all end in the one branch that
// undoes it.
BOOL CCX_WTCX::SendListQuery(IFeature* pFeature, IAddinPort* pPort, HWND hWnd, int nFuncNo, int nTag) {
    CFeatureDlg* pScreen = CFeatureDlg::FromFeature(pFeature);
    if (pScreen) {
        pScreen->BeginWaitAndDisable();
    }
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    BOOL bSent = FALSE;
    if (job) {
        job->Reset(0);
        job->SetFuncNo(nFuncNo);
        job->SetField(FIELD_CURRENCY, kAllValues, 0);
        job->SetField(FIELD_OP_MODE, kAllValues, 0);
        // m_bCybRisk wins when both flags are set: the kind is then "4", not "6"; with neither it
        // is "0".
        job->SetField(FIELD_KIND, m_bCybRisk ? kKindChiNext : (m_bTzRisk ? kKindInvestor : kKindPlain), 0);
        bSent = job->Send(hWnd, WM_JOB_ANSWER, nTag, 0);
    }
    if (!bSent) {
        // Nothing is on its way: the screen does not wait for it.
        if (pScreen) {
            pScreen->EndWaitAndEnable();
        }
        HostMessageBox(GetString(nullptr, IDS_QUERY_NO_JOB), GetString(nullptr, IDS_QUERY_CAPTION),
                       MB_ICONERROR);
    }
    return bSent;
}

// Returns FALSE in every case, so a sender can end the wait, report and fail in one return
// statement. The wait ends before the box opens.
BOOL CCX_WTCX::EndWithMessage(UINT nText, UINT nFlags, int nNumber) {
    CString text;
    text.Format(GetString(nullptr, nText), nNumber);
    EndWaitAndEnable();
    HostMessageBox(text, GetString(nullptr, IDS_QUERY_CAPTION), nFlags);
    return FALSE;
}

BOOL CCX_WTCX::SendDatedQuery() {
    BeginWaitAndDisable();

    CTime start;
    CTime end;
    if (!ReadQueryRange(this, m_dtStart, m_dtEnd, QUERY_DAY_LIMIT_IN_32, start, end)) {
        return FALSE;
    }

    CKxJobPtr job(NewPortJob(GetPort(), m_nFuncNo));
    BOOL bSent = FALSE;
    if (job) {
        CString strPage;
        // A feature id of "abc" gives the page id "PC.abc".
        strPage.Format("PC.%s", FeatureId().GetString());
        job->SetField(FIELD_BEGIN_DATE, QueryDateText(start), 0);
        job->SetField(FIELD_END_DATE, QueryDateText(end), 0);
        job->SetField(FIELD_PAGE_ID, strPage, 0);
        bSent = job->Send(m_hWnd, WM_JOB_ANSWER, m_nFuncNo, 0);
    }
    if (!bSent) {
        return EndWithMessage(IDS_QUERY_NO_JOB, MB_ICONERROR);
    }
    return TRUE;
}

// Unlike SendListQuery it sets no FIELD_KIND, and the function number doubles as the answer's tag.
BOOL CCX_WTCX::SendAllValuesQuery(int nFuncNo) {
    BeginWaitAndDisable();
    CKxJobPtr job(NewPortJob(GetPort(), nFuncNo));
    BOOL bSent = FALSE;
    if (job) {
        job->SetField(FIELD_CURRENCY, kAllValues, 0);
        job->SetField(FIELD_OP_MODE, kAllValues, 0);
        bSent = job->Send(m_hWnd, WM_JOB_ANSWER, nFuncNo, 0);
    }
    if (!bSent) {
        return EndWithMessage(IDS_QUERY_NO_JOB, MB_ICONERROR);
    }
    return TRUE;
}

// Null without a port, which the code filters take as nothing stored, so they send a request. They
// put the result straight into a CKxJobPtr, with no GetRef, unlike the pointer from GetListJob.
IKxJob* CCX_WTCX::CachedAnswer(LPCSTR pszName) {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    return pPort ? pPort->GetCachedAnswer(client.Get(), pszName, 0) : nullptr;
}
