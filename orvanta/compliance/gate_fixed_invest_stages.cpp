// The gate's fixed-investment stages: the assessment check (4), the plan page (9), the risk
// notice (10) and the plan agreements (11).
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/gate_stages.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "mfc/afxwin.h"

#include <cstring>

namespace {

// The first two IDs get the risk notice of stage 10, but only the first is held to the assessment
// check of stage 4.
const char kFixedInvestQuery[] = "fund.CX_JJZNDT";
const char kFixedInvestRedeem[] = "fund.CX_JJZNDTSH";
const char kFixedInvestPlan[] = "fund.WT_JJZNDTZX";
const char kFundPlanAgreement[] = "fund.WT_JJZNDTEX";
const char kWealthPlanAgreement[] = "financ.DQDEKTEX";
const char kFundAssessment[] = "fund.JJCP";

// The files are passed by bare name to ShowFileNotice; one that is not there does not block its
// feature.
const char kRiskNoticeFile[] = "jjzndtfx1.txt";
const char kFundAgreementFile[] = "jjzndtexfx.txt";
const char kWealthAgreementFile[] = "lczndtexfx.txt";

// The firm variant whose notice names the investor's branch and name.
constexpr LONG kNamedPartiesVariant = 16;

constexpr int kRiskNoticeStyle = 7;
constexpr int kAgreementStyle = 5;

// The parties of firm variant 16: the general texts become the branch and the customer's name.
BOOL NameTheParties(IAddinPort* pPort, CString& strText) {
    // This runs as the placeholders callback of the notice. FALSE reports that the client service
    // is missing, and strText is then left unchanged.
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    if (!client.IsValid())
        return FALSE;
    IKxUser* pClientUser = client->GetUser();
    CKxUserPtr user(pClientUser ? pClientUser->GetRef() : nullptr);
    // A missing user or a null name is not a failure: the party text is built with an empty name
    // and the function still returns TRUE.
    LPCSTR pszBranch = user.IsValid() ? user->GetBranchName() : nullptr;
    LPCSTR pszCustomer = user.IsValid() ? user->GetCustomerName() : nullptr;
    // Only the two string-table texts are formats; the names are their arguments.
    CString strBranch;
    strBranch.Format(GetString(nullptr, IDS_GATE_PARTY_B_BRANCH), pszBranch ? pszBranch : "");
    CString strCustomer;
    strCustomer.Format(GetString(nullptr, IDS_GATE_PARTY_A_NAME), pszCustomer ? pszCustomer : "");
    // The formatted texts are complete before the first replacement, so strText is changed only
    // once both are at hand.
    strText.Replace(GetString(nullptr, IDS_GATE_PARTY_B_PLAIN), strBranch);
    strText.Replace(GetString(nullptr, IDS_GATE_PARTY_A_PLAIN), strCustomer);
    return TRUE;
}

} // namespace

int GateStageFixedInvestAssessment(GateContext& ctx) {
    // Both conditions must hold: the check is switched on by g_DTFXJC and concerns the query entry
    // alone.
    if (!g_DTFXJC || !ctx.IsFeature(kFixedInvestQuery))
        return GATE_NEXT;
    {
        // The inner scope gives the client pointer up again before the flags are read; it is
        // needed here only to prove that a client is there.
        CKxClientPtr client(ctx.pPort->GetClient());
        if (!client.IsValid())
            return GATE_REFUSE;
    }
    RiskFlags flags{};
    ReadFundRiskFlags(ctx.pPort, &flags);
    // An investor is held back only when nothing at all is recorded. Completed 0 with state 3 or 4
    // passes here, as does everyone when neither g_JJCP nor g_buse is set.
    if ((g_JJCP || g_buse) && flags.nCompleted == 0 && flags.nState == 0) {
        if (GateBox(ctx.pGui, IDS_GATE_DT_ASSESS_FIRST, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONINFORMATION,
                    ctx.hParent) == IDOK)
            return GateRedirect(ctx, kFundAssessment);
        // Declining does not let the investor continue without the assessment: OK leads to it,
        // anything else ends the gate.
        return GATE_REFUSE;
    }
    return GATE_NEXT;
}

int GateStageFixedInvestPage(GateContext& ctx) {
    // The one comparison of the gate that minds the case of letters.
    if (std::strcmp(ctx.strFeatureId, kFixedInvestPlan) != 0 || !g_PLDTURL[0])
        return GATE_NEXT;
    // The main window is both the dialog's parent and the reference for its screen position, so
    // without it the plan entry is refused and not opened unconfirmed.
    HWND hMain = ctx.pPort->GetMainWnd();
    CWnd* pMain = hMain ? CWnd::FromHandle(hMain) : nullptr;
    if (!pMain) {
        DebugTrace("feature gate(%s): no main window for the plan notice\n", ctx.strFeatureId.GetString());
        return GATE_REFUSE;
    }
    CReadConfirmDlg dlg(ctx.pAddin, pMain);
    dlg.m_rcWindow = GateViewOnScreen(ctx.pPort, hMain);
    // An address of the configuration: opened under the browser's navigation policy.
    dlg.SetDocumentAddress(g_PLDTURL);
    dlg.m_strCaption = compliance_text::kGatePlanNoticeTitle;
    dlg.m_nMode = 0;
    // Confirming only passes the stage, so the suitability check still follows. Any other way of
    // closing the dialog refuses.
    return dlg.DoModal() == IDOK ? GATE_NEXT : GATE_REFUSE;
}

int GateStageFixedInvestNotice(GateContext& ctx) {
    if (!ctx.IsFeature(kFixedInvestQuery) && !ctx.IsFeature(kFixedInvestRedeem))
        return GATE_NEXT;
    GateNoticeRules rules;
    if (g_FirmVariant == kNamedPartiesVariant) {
        IAddinPort* pPort = ctx.pPort;
        // The lambda copies the port pointer. ShowFileNotice uses it after this block has ended,
        // when a reference to the local pPort would no longer be valid.
        rules.placeholders = [pPort](CString& strText) { return NameTheParties(pPort, strText); };
    }
    const INT_PTR nResult =
        ShowFileNotice(ctx, kRiskNoticeFile, kRiskNoticeStyle, IDS_GATE_DT_NOTICE_CAPTION, rules);
    // The missing document is the one result besides IDOK that passes. A notice that exists but
    // was cancelled or could not be shown falls through to the refusal.
    if (nResult == GATE_NOTICE_MISSING || nResult == IDOK)
        return GATE_NEXT;
    return GATE_REFUSE;
}

int GateStageFixedInvestAgreement(GateContext& ctx) {
    LPCSTR pszFile = nullptr;
    UINT nCaption = 0;
    // File and caption are chosen together, and any other ID leaves through the last branch, so
    // pszFile is never null when the notice is shown.
    if (ctx.IsFeature(kFundPlanAgreement)) {
        pszFile = kFundAgreementFile;
        nCaption = IDS_GATE_FUND_DT_AGREEMENT;
    } else if (ctx.IsFeature(kWealthPlanAgreement)) {
        pszFile = kWealthAgreementFile;
        nCaption = IDS_GATE_WEALTH_DT_AGREEMENT;
    } else {
        return GATE_NEXT;
    }
    GateNoticeRules rules;
    // Both agreements carry the date line, unlike the risk notice of the stage before, which
    // leaves this rule at its default.
    rules.nDateLineFormat = IDS_GATE_DATE_LINE;
    const INT_PTR nResult = ShowFileNotice(ctx, pszFile, kAgreementStyle, nCaption, rules);
    if (nResult == GATE_NOTICE_MISSING || nResult == IDOK)
        return GATE_NEXT;
    return GATE_REFUSE;
}
