// The plan list's apply and modify: the firm variants' own ways, the risk gate, the disclosure and
// agreement notices, and the hand-over to the plan dialog (plan_dialog_seam.h).
#include "orvanta/trading/cx_jjzndt.h"

#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/screen_utils.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/trading/plan_dialog_seam.h"
#include "orvanta/trading/trading_literals.h"

#include "host/messages.h"
#include "host/protocol.h"

#include "mfc/ctime.h"

namespace {

// Decides how an apply or modify goes on. Variant 32 opens another feature; the extended mode and
// modify set m_nPendingAction and have the list report its marked rows, and the rest happens when
// that report comes back. A plain apply passes a chain of checks, each returning TRUE to go on,
// also when it does not concern this variant or mode. The first FALSE skips the later checks and
// the plan dialog. An accepted dialog leads to a new plan query.
constexpr LONG kVariantPlanScreen32 = 32;
constexpr LONG kVariantRiskGate1 = 1;
constexpr LONG kVariantDisclosureState33 = 33;
constexpr LONG kVariantAgreements39 = 39;
constexpr LONG kVariantAgreements54 = 54;
constexpr LONG kVariantTips27 = 27;
// Notice styles: the disclosure, the agreements, the tips.
constexpr int kDisclosureStyle = 2;
constexpr int kAgreementStyle = 8;
constexpr int kTipsStyle = 13;
constexpr int kAgreementCount = 3;
// The command that has the list report its marked rows.
constexpr WPARAM kReportMarked = 0;

} // namespace

void CCX_JJZNDT::OnApply() {
    // 1. Firm variant 32 applies in its own screen.
    if (g_FirmVariant == kVariantPlanScreen32) {
        if (IAddinPort* pPort = GetPort())
            pPort->OpenFeature(trading_text::kPlanScreenVariant32, 0);
        return;
    }
    // 2. The extended mode re-enters the marked plan in the extended order screen.
    if (g_JJZNDTEX != 0) {
        // Set before the command goes out, because the report it brings is handled according to
        // this value and m_bModifyRequest.
        m_nPendingAction = Mode().nKind == PLAN_LIST_WEALTH ? PLAN_ACTION_WEALTH : PLAN_ACTION_FUND;
        m_bModifyRequest = FALSE;
        ListCommand(WM_LIST_ROW_ACTIVATE, kReportMarked, 0);
        return;
    }
    // 3 - 6. The gate and the notices; any of them declined ends the apply without the dialog.
    const BOOL bGo = PassesRiskGate() && ShowDisclosure() &&
                     (g_FirmVariant != kVariantAgreements39 && g_FirmVariant != kVariantAgreements54
                          ? TRUE
                          : ShowAgreementNotices()) &&
                     (g_FirmVariant != kVariantTips27 ? TRUE : ShowTipsNotice());
    // 7. The plan dialog.
    if (bGo)
        RunPlanDialogAndRequery(FALSE);
    // 8.
    FocusItem(IDC_PLAN_APPLY);
}

void CCX_JJZNDT::OnModify() {
    m_nPendingAction = PLAN_ACTION_FUND;
    // Modify and the extended re-entry share PLAN_ACTION_FUND; this flag is what separates them
    // when the report arrives.
    m_bModifyRequest = TRUE;
    ListCommand(WM_LIST_ROW_ACTIVATE, kReportMarked, 0);
}

void CCX_JJZNDT::RunPlanDialogAndRequery(BOOL bModify) {
    PLAN_DIALOG_ARGS args;
    args.pPort = GetPort();
    args.pGui = GetGuiUtility();
    args.pOwner = GetOwnerAddin();
    args.bModify = bModify;
    args.bRedeem = m_bRedeemMode;
    // One number serves the dialog and the query after it, so the list is refreshed with the kind
    // of plan just entered.
    args.nFuncNo = m_bRedeemMode ? FUNC_FIXED_REDEEM_PLANS_QUERY : FUNC_FIXED_INVEST_PLANS_QUERY;
    if (RunPlanDialog(args) == IDOK)
        QueryPlans(args.nFuncNo, static_cast<int>(args.nFuncNo));
}

BOOL CCX_JJZNDT::PassesRiskGate() {
    // The gate concerns variant 1 alone, and there only purchase plans.
    if (g_FirmVariant != kVariantRiskGate1 || m_bRedeemMode)
        return TRUE;
    IAddinPort* pPort = GetPort();
    {
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        // The client is only tested for presence. The inner block drops the reference before the
        // flags are read and a box may open.
        if (!client)
            return FALSE;
    }
    // Zeroed first: a member the read does not fill counts as 0, which the test below takes as not
    // assessed.
    RiskFlags flags{};
    ReadFundRiskFlags(pPort, &flags);
    // Either switch turns the check on, and both flags must be 0 to stop the apply; an nState of 1
    // with nCompleted at 0 passes.
    if ((g_JJCP != 0 || g_buse != 0) && flags.nState == 0 && flags.nCompleted == 0) {
        if (Box(IDS_OWN_NOT_ASSESSED_VARIANT39, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONINFORMATION) == IDOK)
            pPort->OpenFeature(trading_text::kAssessmentFeature, 0);
        // The apply ends whichever button was pressed. OK only opens the assessment, after which
        // the investor has to apply again.
        return FALSE;
    }
    return TRUE;
}

BOOL CCX_JJZNDT::ShowFileNotice(const CString& strFile, UINT nCaptionId, int nStyle, BOOL bDateLine,
                                BOOL bOwnParent) {
    IAddinPort* pPort = GetPort();
    HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
    CWnd* pMain = hMain && ::IsWindow(hMain) ? CWnd::FromHandle(hMain) : nullptr;
    if (!pMain) {
        DebugTrace("plan list: no main window for the notice %s; declined\n", (LPCSTR)strFile);
        // A notice that cannot be shown counts as declined, so the apply does not go on without
        // it.
        return FALSE;
    }
    CString strText;
    if (ReadHomeFile(pPort, strFile, strText) == HOME_FILE_UNREADABLE)
        DebugTrace("plan list: the notice %s could not be read; shown empty\n", (LPCSTR)strFile);
    // The resource text is itself the time format; the filled-in line is added after the notice's
    // own text.
    if (bDateLine)
        strText += CTime::GetCurrentTime().Format(GetString(nullptr, IDS_GATE_DATE_LINE));
    // The disclosure is owned by this screen, the other notices by the main window. The rectangle
    // set next is worked out from the main window in both cases.
    CNoticeDlg dlg(bOwnParent ? static_cast<CWnd*>(this) : pMain);
    dlg.m_rcScreen = GateViewOnScreen(pPort, hMain);
    dlg.m_strCaption = GetString(nullptr, nCaptionId);
    dlg.m_nStyle = nStyle;
    dlg.m_strText = strText;
    return dlg.DoModal() == IDOK;
}

BOOL CCX_JJZNDT::ShowDisclosure() {
    // The disclosure is asked for only with the switch on, and not for redemption plans.
    if (g_DTFXJSS == 0 || m_bRedeemMode)
        return TRUE;
    if (g_FirmVariant == kVariantDisclosureState33 && m_bDisclosureAccepted)
        return TRUE;
    IAddinPort* pPort = GetPort();
    const CString strPath =
        CString(pPort && pPort->GetHomeDir() ? pPort->GetHomeDir() : "") + trading_text::kPlanDisclosureFile;
    // Without a home directory or the file there is nothing to accept, and the apply goes on.
    if (!pPort || !pPort->GetHomeDir() || !FileExists(strPath))
        return TRUE;
    if (!ShowFileNotice(trading_text::kPlanDisclosureFile, IDS_ZNDT_DISCLOSURE, kDisclosureStyle, TRUE, TRUE))
        return FALSE;
    if (g_FirmVariant == kVariantDisclosureState33 && !m_bDisclosureAccepted) {
        // Raised before sending so that OnDisclosureAnswer reads the answer as that of the record.
        // m_bDisclosureAccepted turns TRUE only when that answer succeeds; until then the next
        // apply shows the notice again.
        m_bDisclosureRecorded = TRUE;
        SendDisclosureState(TRUE);
    }
    return TRUE;
}

BOOL CCX_JJZNDT::ShowAgreementNotices() {
    IAddinPort* pPort = GetPort();
    const CString strHome = pPort && pPort->GetHomeDir() ? pPort->GetHomeDir() : "";
    for (int k = 1; k <= kAgreementCount; ++k) {
        CString strFile;
        strFile.Format(trading_text::kPlanAgreementFileFormat, k);
        // A missing file is passed over and does not end the loop: with only files 1 and 3
        // present, two notices appear.
        if (strHome.IsEmpty() || !FileExists(strHome + strFile))
            continue;
        if (!ShowFileNotice(strFile, IDS_ZNDT_AGREEMENT, kAgreementStyle, FALSE, FALSE))
            return FALSE;
    }
    return TRUE;
}

BOOL CCX_JJZNDT::ShowTipsNotice() {
    IAddinPort* pPort = GetPort();
    const CString strHome = pPort && pPort->GetHomeDir() ? pPort->GetHomeDir() : "";
    // As with the agreements, a missing tips file does not hold up the apply.
    if (strHome.IsEmpty() || !FileExists(strHome + trading_text::kPlanTipsFile))
        return TRUE;
    return ShowFileNotice(trading_text::kPlanTipsFile, IDS_ZNDT_AGREEMENT, kTipsStyle, FALSE, FALSE);
}
