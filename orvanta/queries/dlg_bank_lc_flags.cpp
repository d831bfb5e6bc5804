// The bank order screen's investor-status flags (firm variant 71): at each activation and account
// change the e-signature status ("BankLcDzydsQyFlag") and the fund risk status
// ("JJCPCheckRiskFlag") of the logged-in investor are brought into the user profile; a status not
// stored yet is asked from the server with a synchronous request 140. Nothing is shown: the stored
// values only decide whether to ask again, and a time-out or a refusal stores nothing.
//
// Only firm variant 71 reads or writes these nodes, and only for a user with a user ID and a user
// profile.
#include "orvanta/queries/dlg_bank_lc.h"

#include "host/protocol.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_queries.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"

namespace {

constexpr int kVariantProfile = 71;
constexpr int kStatusWaitMs = 10000;
const char kESignQueryValue[] = "9";
constexpr int kRiskNotAssessed = 0;
constexpr int kRiskExpired = 3;

} // namespace

BOOL CDlg_BankLC::HasFlagUser() {
    IAddinPort* pPort = GetPort();
    if (!pPort || !pPort->GetUserProfile()) {
        return FALSE;
    }
    CKxClientPtr client(pPort->GetClient());
    IKxUser* pClientUser = client ? client->GetUser() : nullptr;
    CKxUserPtr user(pClientUser ? pClientUser->GetRef() : nullptr);
    LPCSTR pszUserId = user ? user->GetUserId() : nullptr;
    return pszUserId && *pszUserId ? TRUE : FALSE;
}

void CDlg_BankLC::BringStatusFlags() {
    if (g_FirmVariant != kVariantProfile || !HasFlagUser()) {
        return;
    }
    CString message;
    if (CheckESignFlag() == -1) {
        QueryESignFlag(message);
    }
    if (CheckRiskFlag() == -1) {
        QueryRiskFlag(message);
    }
}

int CDlg_BankLC::CheckRiskFlag() {
    RiskFlags flags{};
    ReadFundRiskFlags(GetPort(), &flags);
    if (flags.nHaveStatus == 0) {
        return -1;
    }
    if ((g_JJCP != 0 || g_buse != 0) && flags.nCompleted == 0) {
        if (flags.nState == kRiskNotAssessed || flags.nState == kRiskExpired) {
            return static_cast<int>(flags.nState);
        }
    }
    return 1;
}

BOOL CDlg_BankLC::QueryStatus(BOOL bESign, int& nStatus, CString& strMessage) {
    const UINT nTimeout = bESign ? IDS_BANKLC_ESIGN_TIMEOUT : IDS_ASSESSMENT_STATE_TIMEOUT;
    const UINT nFailed = bESign ? IDS_BANKLC_ESIGN_FAILED : IDS_BANKLC_RISK_STATE_FAILED;
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    nStatus = -1;
    if (!job) {
        strMessage = GetString(nullptr, nTimeout);
        return FALSE;
    }
    job->Reset(0);
    job->SetFuncNo(FUNC_RISK_STATUS_QUERY);
    if (bESign) {
        job->SetField(FIELD_OP_MODE, kESignQueryValue, 0);
        job->SetField(FIELD_KIND, kESignQueryValue, 0);
    }
    if (!job->Send(0, 0, 0, 0) || job->Wait(kStatusWaitMs, 1) != 0) {
        strMessage = GetString(nullptr, nTimeout);
        return FALSE;
    }
    CJobAnswerRows rows(job.Get());
    if (job->HasError() != 0 || !rows.FirstRow()) {
        // A refusal, or an answer without a row: nothing to store.
        strMessage.Format(GetString(nullptr, nFailed), job->GetErrorText() ? job->GetErrorText() : "");
        return FALSE;
    }
    strMessage.Empty();
    nStatus = BankLcAnswerCode(rows.Field(FIELD_RESULT_CODE));
    return TRUE;
}

int CDlg_BankLC::QueryRiskFlag(CString& strMessage) {
    int nStatus = -1;
    if (QueryStatus(FALSE, nStatus, strMessage)) {
        StoreRiskFlag(1, nStatus);
    }
    return nStatus;
}

void CDlg_BankLC::StoreRiskFlag(int nHave, int nStatus) {
    // Exactly these two keys: the investor's other marks (HaveJJCP, KHTYPE) stay as they are.
    CUserFlagRecord record(GetPort(), UF_KIND_FUND, FALSE);
    record.WriteInt(UF_FUND_HAVE_STATUS.pszKey, nHave);
    record.WriteInt(UF_FUND_STATE.pszKey, nStatus);
}

int CDlg_BankLC::CheckESignFlag() {
    CUserFlagRecord record(GetPort(), UF_KIND_BANKLC_ESIGN, TRUE);
    if (record.ReadInt(UF_BANKLC_ESIGN_QUERIED.pszKey, UF_BANKLC_ESIGN_QUERIED.nDefault) == 0) {
        return -1;
    }
    return static_cast<int>(record.ReadInt(UF_BANKLC_ESIGN_STATE.pszKey, UF_BANKLC_ESIGN_STATE.nDefault));
}

int CDlg_BankLC::QueryESignFlag(CString& strMessage) {
    int nStatus = -1;
    if (QueryStatus(TRUE, nStatus, strMessage)) {
        StoreESignFlag(1, nStatus);
    }
    return nStatus;
}

void CDlg_BankLC::StoreESignFlag(int nHave, int nStatus) {
    CUserFlagRecord record(GetPort(), UF_KIND_BANKLC_ESIGN, FALSE);
    record.WriteInt(UF_BANKLC_ESIGN_QUERIED.pszKey, nHave);
    if (nHave != 0) {
        record.WriteInt(UF_BANKLC_ESIGN_STATE.pszKey, nStatus);
    }
}
