// The account-opening screen's answers: the companies (2124, kept as "JJGSCX"), the fund
// accounts held (2126, kept as "JJZHCX"), the registered data (2118 with tag 0) and the result of
// an opening (2118 with tag 2118). Readings and openings are told apart by the tag, so a reading
// is never reported as an opening. Every path releases its job.
#include "orvanta/accounts/jjkh.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

namespace {

constexpr int kTagRegisteredData = 0;
constexpr int kErrorKindNoAccount = 6;
constexpr int kVariantOwnFailureText = 16;
constexpr int kVariantOpenAtBranch = 32;
constexpr int kVariantRightsNotice = 40;
constexpr int kRightsNoticeMode = 5;

} // namespace

void CJJKH::RuleOffOnlineOpening() {
    m_strName.Empty();
    m_strCertNo.Empty();
    m_strAccount.Empty();
    ShowForm();
    m_bButtonRuledOff = TRUE;
    for (UINT nID : {IDC_KH_OPEN, IDC_KH_NAME, IDC_KH_CERT_NO, IDC_KH_ACCOUNT, IDC_KH_COMPANY,
                     IDC_KH_STATEMENT, IDC_KH_OPEN_FLAG, IDC_KH_TIPS}) {
        EnableItem(nID, FALSE);
    }
}

void CJJKH::OnAnswerError(IKxJob* pJob, int nFuncNo, int nTag) {
    const int nKind = pJob->HasError();
    const int nCode = pJob->GetErrorCode();
    const CString strServer = pJob->GetErrorText() ? pJob->GetErrorText() : "";
    if (nFuncNo == FUNC_FUND_ACCOUNTS_QUERY && nKind == kErrorKindNoAccount) {
        if (g_FirmVariant == kVariantRightsNotice) {
            // The investor-rights notice, a file of the terminal's directory shown by address.
            CReadConfirmDlg dlg(GetOwnerAddin(), this);
            dlg.SetDocumentAddress(m_strHomeDir + compliance_text::kInvestorRightsFile);
            dlg.m_strCaption = compliance_text::kGateRightsNoticeTitle;
            dlg.m_nMode = kRightsNoticeMode;
            dlg.m_rcWindow =
                CRect(0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
            dlg.m_nSeconds = 0;
            if (dlg.DoModal() != IDOK) {
                return;
            }
            IAddinPort* pPort = GetPort();
            if (pPort && pPort->Op64()) {
                return;
            }
        } else if (g_FirmVariant == kVariantOpenAtBranch) {
            CString strText;
            if (g_WEAKTIP) {
                strText = GetString(nullptr, IDS_KH_OPEN_AT_BRANCH);
            } else {
                strText.Format(GetString(nullptr, IDS_KH_ERROR_DETAIL), nKind, nCode,
                               static_cast<LPCSTR>(strServer));
            }
            if (HostMessageBox(strText, GetString(nullptr, IDS_CAPTION_TIP), MB_ICONINFORMATION) == IDOK) {
                RuleOffOnlineOpening();
            }
            return;
        }
    }
    CString strText;
    if (g_WEAKTIP) {
        if (nFuncNo == FUNC_ACCOUNT_OPEN && g_FirmVariant == kVariantOwnFailureText) {
            strText.Format(GetString(nullptr, IDS_KH_REQUEST_FAILED), static_cast<LPCSTR>(strServer));
        } else {
            strText = strServer;
        }
    } else {
        strText.Format(GetString(nullptr, IDS_KH_ERROR_DETAIL), nKind, nCode, static_cast<LPCSTR>(strServer));
    }
    HostMessageBox(strText, GetString(nullptr, IDS_KH_CAPTION), MB_ICONWARNING);
}

LRESULT CJJKH::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    const int nTag = static_cast<int>(lParam);
    // 1. No answer to read: the request of that tag is over all the same.
    if (!job) {
        RequestDone(nTag);
        HostMessageBox(GetString(nullptr, IDS_KH_NO_JOB), GetString(nullptr, IDS_KH_CAPTION), MB_ICONERROR);
        return 0;
    }
    // 2. The function and the error state; the request of the tag is over.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    DebugTrace("CJJKH: answer %d tag %d\n", nFuncNo, nTag);
    RequestDone(nTag);
    // 3. A refused request.
    if (job->HasError() != 0) {
        OnAnswerError(job.Get(), nFuncNo, nTag);
        return 0;
    }
    // 4. By function.
    switch (nFuncNo) {
    case FUNC_FUND_COMPANIES_QUERY:
        pPort->PutCachedAnswer(accounts_text::kCompaniesAnswer, job.Get(), 0);
        FillCompanyList();
        break;
    case FUNC_FUND_ACCOUNTS_QUERY:
        for (UINT nID :
             {IDC_KH_CUSTOMER, IDC_KH_EMAIL, IDC_KH_ADDRESS, IDC_KH_MOBILE, IDC_KH_POSTCODE, IDC_KH_PHONE}) {
            if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
                pItem->Invalidate();
            }
        }
        if (!m_bButtonRuledOff) {
            // The button only when no request holds the wait.
            if (!m_bCompaniesOut && !m_bReadingOut && !m_bOpeningOut) {
                EnableControls(TRUE);
            }
            for (UINT nID : {IDC_KH_NAME, IDC_KH_CERT_NO, IDC_KH_COMPANY, IDC_KH_STATEMENT, IDC_KH_OPEN_FLAG,
                             IDC_KH_TIPS}) {
                EnableItem(nID, TRUE);
            }
        }
        pPort->PutCachedAnswer(accounts_text::kFundAccountsAnswer, job.Get(), 0);
        if (g_JJKHGLGS) {
            FillCompanyList();
        }
        if (g_FirmVariant == 47) {
            EnableItem(IDC_KH_OPEN_FLAG, FALSE);
        }
        break;
    case FUNC_ACCOUNT_OPEN:
        if (nTag == kTagRegisteredData && m_bSubmitting) {
            // A reading answered while an opening is being checked (its dialogs are open) would
            // write the form under the values being confirmed: the form keeps them, and the
            // next activation reads the data again.
            DebugTrace("CJJKH: reading answer during an opening's checks left out\n");
        } else if (nTag == kTagRegisteredData) {
            ShowRegisteredData(job.Get());
        } else if (nTag == FUNC_ACCOUNT_OPEN) {
            ShowOpeningResult(job.Get());
        }
        return 0;
    default:
        break;
    }
    ShowForm();
    return 0;
}
