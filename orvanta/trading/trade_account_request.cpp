// The trade-account request 2156.
#include "orvanta/trading/trade_account_request.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxjob.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/host_services.h"

#include "mfc/cstring.h"

// Builds one trade-account request from the caller's borrowed texts and sends it to a window,
// which gets the answer under nTag. Client and job are obtained in turn, each only if the step
// before succeeded, and a missing one ends the call before any field is set.
BOOL SendTradeAccountJob(IAddinPort* pPort, HWND hWnd, int nTag, const TRADE_ACCOUNT_FIELDS& fields) {
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (!job)
        return FALSE;
    // Turns a null text into "", so that every field is set even when the caller left it out.
    auto text = [](LPCSTR psz) { return psz ? psz : ""; };
    CString strOpMode;
    // The operation mode is the one number among the fields and goes out as text, 1 as "1".
    strOpMode.Format("%d", fields.nOpMode);
    job->Reset(0);
    job->SetFuncNo(FUNC_TRADE_ACCOUNT_OPEN);
    job->SetField(FIELD_COMPANY_CODE, text(fields.pszCompanyCode), 0);
    job->SetField(FIELD_FUND_ACCOUNT, text(fields.pszAccount), 0);
    job->SetField(FIELD_FUND_CODE, text(fields.pszCode), 0);
    job->SetField(FIELD_OP_MODE, strOpMode, 0);
    job->SetField(FIELD_CUST_NAME, text(fields.pszName), 0);
    job->SetField(FIELD_PHONE, text(fields.pszPhone), 0);
    job->SetField(FIELD_MOBILE, text(fields.pszMobile), 0);
    job->SetField(FIELD_EMAIL, text(fields.pszEmail), 0);
    job->SetField(FIELD_ADDRESS, text(fields.pszAddress), 0);
    job->SetField(FIELD_POSTCODE, text(fields.pszPostcode), 0);
    job->Send(hWnd, WM_JOB_ANSWER, nTag, 0);
    return TRUE;
}
