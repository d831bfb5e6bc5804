/*
 * Handles the tree entries that act at once: after checking the host port they show a notice, open
 * an address or a feature, or wait for an answer of the server. Plain notices need PlaceNotice to
 * succeed before RunNotice can use the place it fills. Queries go through SendAndWait, which
 * blocks the caller and hands over the job that CJobAnswerRows then reads. No state is kept
 * between calls. The early returns carry different results, so moving a check changes what the
 * caller gets.
 */
#include "orvanta/compliance/handler_entries.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/frame/home_file.h"

#include "host/ifeature.h"
#include "host/protocol.h"

#include <initializer_list>
#include <utility>

namespace {

constexpr int kSyncWaitMs = 10000;
constexpr int kCollectiveAssetStyle = 11;
constexpr int kRiskNoticeStyle = 11;
constexpr int kRepoAgreementStyle = 6;
constexpr int kInvestorRightsMode = 5;
constexpr UINT kInfoFlags = 0x40;

const char kFundAssessment[] = "fund.JJCP";
const char kWealthCodeQuery[] = "financ.LCDMCX";
const char kInvestorRightsId[] = "TCKHXZ";

// Where a notice dialog goes: the host's view in screen coordinates, over the main window.
struct NoticePlace {
    CWnd* pParent = nullptr;
    CRect rcScreen;
};

BOOL PlaceNotice(IAddinPort* pPort, NoticePlace* pPlace) {
    HWND hMain = pPort->GetMainWnd();
    CWnd* pMain = hMain ? CWnd::FromHandle(hMain) : nullptr;
    if (!pMain)
        return FALSE;
    RECT rcView{};
    pPort->GetViewRect(&rcView);
    // The view rectangle is taken as client coordinates of the main window, and each corner is
    // converted separately. With that client area starting at screen 100,50, a view of 0,40 to
    // 800,640 becomes 100,90 to 900,690.
    POINT topLeft{rcView.left, rcView.top};
    POINT bottomRight{rcView.right, rcView.bottom};
    ::ClientToScreen(hMain, &topLeft);
    ::ClientToScreen(hMain, &bottomRight);
    pPlace->pParent = pMain;
    pPlace->rcScreen = CRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
    return TRUE;
}

INT_PTR RunNotice(const NoticePlace& place, int nStyle, LPCSTR pszCaption, const CString& strText) {
    CNoticeDlg dlg(place.pParent);
    dlg.m_nStyle = nStyle;
    dlg.m_strCaption = pszCaption;
    dlg.m_strText = strText;
    dlg.m_rcScreen = place.rcScreen;
    return dlg.DoModal();
}

// A synchronous request; the job when the answer came in time without a server error. *pbRefused
// tells a server refusal from a time-out or a missing job.
IKxJob* SendAndWait(IKxClient* pClient, int nFunc, std::initializer_list<std::pair<int, LPCSTR>> fields,
                    BOOL* pbRefused) {
    *pbRefused = FALSE;
    CKxJobPtr job(pClient->CreateJob(0, 0));
    if (!job.IsValid())
        return nullptr;
    job->Reset(0);
    job->SetFuncNo(nFunc);
    for (const auto& field : fields)
        job->SetField(field.first, field.second, 0);
    // Blocks the calling thread until the answer or the time limit. HasError is asked only once
    // Wait gave 0, so a time-out is never reported as a refusal.
    if (!job->Send(0, 0, 0, 0) || job->Wait(kSyncWaitMs, 1) != 0)
        return nullptr;
    if (job->HasError()) {
        *pbRefused = TRUE;
        return nullptr;
    }
    // Gives up the smart pointer's hold, or the job would be released on return; the caller must
    // take it over, as both callers do with a CKxJobPtr.
    return job.Detach();
}

CString RiskLevelText(CAnswerRows& rows) {
    const CString strCode = rows.Field(FIELD_RISK_LEVEL_CODE);
    const CString strName = rows.Field(FIELD_RISK_LEVEL_NAME);
    CString strText;
    // Variant 39 shows the name with the answer's text, 33, 35 and 61 the name alone, 58 and the
    // rest the code and then the name. The arguments must keep the order of the placeholders in
    // each format string, and GetString() passes the plain character pointer that a printf-style
    // format needs.
    switch (g_FirmVariant) {
    case 39:
        strText.Format(GetString(nullptr, IDS_RISK_LEVEL_TEXT_VARIANT39), strName.GetString(),
                       rows.Field(FIELD_TEXT).GetString());
        break;
    case 33:
    case 35:
    case 61:
        strText.Format(GetString(nullptr, IDS_RISK_LEVEL_NAME_FMT), strName.GetString());
        break;
    case 58:
        strText.Format(GetString(nullptr, IDS_RISK_LEVEL_VARIANT58), strCode.GetString(),
                       strName.GetString());
        break;
    default:
        strText.Format(GetString(nullptr, IDS_RISK_LEVEL_FMT), strCode.GetString(), strName.GetString());
        break;
    }
    return strText;
}

} // namespace

int RiskLevelQueryEntry(const ComplianceHookHost& host, HWND hParent) {
    if (!host.pPort)
        return 0;
    CKxClientPtr client(host.pPort->GetClient());
    if (!client.IsValid())
        return 0;
    RiskFlags flags{};
    ReadFundRiskFlags(host.pPort, &flags);
    // Under variant 1 an investor without an assessment gets a message and the questionnaire
    // instead of the query. The feature opens even when pGui is null; only the message is dropped.
    if (g_FirmVariant == 1 && g_JJCP != 0 && flags.nCompleted == 0 && flags.nState == 0) {
        if (host.pGui)
            host.pGui->MessageBox(g_MRQVTipInfo, GetString(nullptr, IDS_CAPTION_TIP), kInfoFlags, hParent,
                                  nullptr);
        host.pPort->OpenFeature(kFundAssessment, 1);
        return 0;
    }
    BOOL bRefused = FALSE;
    CKxJobPtr job(SendAndWait(client, FUNC_RISK_STATUS_QUERY, {}, &bRefused));
    if (!job.IsValid())
        return 1;
    CJobAnswerRows rows(job);
    rows.FirstRow();
    const CString strText = RiskLevelText(rows);
    // The box comes from the GUI module fetched by name; without it nothing is shown.
    IKxGUIUtility* pGui = static_cast<IKxGUIUtility*>(host.pPort->GetModule("KxGUIUtility"));
    if (pGui)
        pGui->MessageBox(strText, GetString(nullptr, IDS_CAPTION_TIP), 0, host.pPort->GetMainWnd(), nullptr);
    return 1;
}

int RiskPageEntry(const ComplianceHookHost& host, RiskPageKind kind) {
    if (!host.pPort)
        return 0;
    LPCSTR pszAddress = kind == RISK_PAGE_TEST ? g_fxcsurl : g_fxcxdyurl;
    // Checked before the client service, so the message about an empty address appears even
    // without a client, and the result is then 1, not 0.
    if (pszAddress[0] == '\0') {
        HookBox(
            host,
            GetString(nullptr, kind == RISK_PAGE_TEST ? IDS_RISK_TEST_URL_EMPTY : IDS_RISK_RESULT_URL_EMPTY),
            0);
        return 1;
    }
    CKxClientPtr client(host.pPort->GetClient());
    if (!client.IsValid())
        return 0;
    OpenAddress(host.pPort, pszAddress);
    return 1;
}

int CollectiveAssetNoticeEntry(const ComplianceHookHost& host) {
    if (!host.pPort)
        return 0;
    CString strText;
    // Only a missing file stops the entry; any other result goes on with the text as read.
    if (ReadHomeFile(host.pPort, compliance_text::kCollectiveAssetFile, strText) == HOME_FILE_MISSING)
        return 0;
    NoticePlace place;
    if (!PlaceNotice(host.pPort, &place))
        return 0;
    RunNotice(place, kCollectiveAssetStyle, GetString(nullptr, IDS_ENTRY_COLLECTIVE_ASSET_NOTICE), strText);
    // The dialog's result is not used, so closing it in any way leads on to the feature unless
    // Op64 is nonzero.
    if (host.pPort->Op64())
        return 0;
    host.pPort->OpenFeature(kWealthCodeQuery, 0);
    return 0;
}

int InvestorRightsNoticeEntry(const ComplianceHookHost& host, IFeatureEntry* pEntry) {
    if (!host.pPort)
        return 0;
    // A null entry or name becomes an empty ID and so takes the risk-notice path.
    const CString strId = pEntry && pEntry->GetName() ? pEntry->GetName() : "";
    NoticePlace place;
    if (!PlaceNotice(host.pPort, &place))
        return 0;
    if (strId.CompareNoCase(kInvestorRightsId) == 0) {
        CReadConfirmDlg dlg(host.pAddin, place.pParent);
        dlg.m_rcWindow = CRect(0, 0, GetSystemMetrics(SM_CXFULLSCREEN), GetSystemMetrics(SM_CYFULLSCREEN));
        dlg.SetDocumentAddress(CString(host.pPort->GetHomeDir()) + compliance_text::kInvestorRightsFile);
        dlg.m_strCaption = compliance_text::kInvestorRightsCaption;
        dlg.m_nMode = kInvestorRightsMode;
        dlg.m_nSeconds = 0;
        // Op64 is asked only after IDOK, once the dialog has closed; a nonzero value turns an
        // accepted notice into 0.
        return dlg.DoModal() == IDOK && !host.pPort->Op64() ? 1 : 0;
    }
    CString strText;
    // Stands before the client check, so a missing file gives 1 even without a client.
    if (ReadHomeFile(host.pPort, compliance_text::kRiskNoticeFile, strText) == HOME_FILE_MISSING)
        return 1;
    CKxClientPtr client(host.pPort->GetClient());
    if (!client.IsValid())
        return 0;
    if (IKxUser* pUser = client->GetUser()) {
        LPCSTR pszBranch = pUser->GetBranchName();
        LPCSTR pszCustomer = pUser->GetCustomerName();
        // The placeholders come from the string table and must match the wording of the notice
        // file, or they stay in the text. A null name removes its placeholder; without a user both
        // remain.
        strText.Replace(GetString(nullptr, IDS_NOTICE_BRANCH_PLACEHOLDER), pszBranch ? pszBranch : "");
        strText.Replace(GetString(nullptr, IDS_NOTICE_CUSTOMER_PLACEHOLDER), pszCustomer ? pszCustomer : "");
    }
    // Its one button "确定" ends the notice with IDOK.
    const INT_PTR nResult = RunNotice(place, kRiskNoticeStyle, GetString(nullptr, IDS_RISK_CAPTION), strText);
    return nResult == IDOK && !host.pPort->Op64() ? 1 : 0;
}

int RepoAgreementNoticeEntry(const ComplianceHookHost& host, HWND hParent) {
    if (!host.pPort)
        return 0;
    CString strText;
    if (ReadHomeFile(host.pPort, compliance_text::kRepoAgreementFile, strText) == HOME_FILE_MISSING)
        return 1;
    NoticePlace place;
    if (!PlaceNotice(host.pPort, &place))
        return 0;
    if (RunNotice(place, kRepoAgreementStyle, compliance_text::kRepoAgreementCaption, strText) != IDOK)
        return 0;
    CKxClientPtr client(host.pPort->GetClient());
    if (!client.IsValid())
        return 1;
    BOOL bRefused = FALSE;
    CKxJobPtr job(
        SendAndWait(client, FUNC_REPO_AGREEMENT_SIGN, {{FIELD_KIND, "1"}, {FIELD_OP_MODE, "1"}}, &bRefused));
    // The investor has agreed by now: a server refusal gives 0, while a time-out or a job that
    // could not be made gives 1, as does a missing client above.
    if (!job.IsValid())
        return bRefused ? 0 : 1;
    CJobAnswerRows rows(job);
    rows.FirstRow();
    const CString strAnswer = rows.Field(FIELD_TEXT);
    if (host.pGui)
        host.pGui->MessageBox(strAnswer, GetString(nullptr, IDS_CAPTION_TIP), kInfoFlags, hParent, nullptr);
    return 1;
}

// Gives 1 even without a port, when nothing opens.
int RedirectEntry(const ComplianceHookHost& host, LPCSTR pszFeatureId) {
    if (host.pPort)
        host.pPort->OpenFeature(pszFeatureId, 1);
    return 1;
}
