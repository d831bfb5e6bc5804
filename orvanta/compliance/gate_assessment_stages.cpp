// The gate's assessment entries: the investor's own assessment address (2), the fund assessment
// entry (5), the wealth-product page (6), the second-board assessment (7) and the stock
// assessment notice (8). Where the firm runs its assessment on a web page, the page opens with
// the investor's identifiers filled in and the questionnaire screen does not.
#include "orvanta/compliance/gate_stages.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "mfc/afxwin.h"

namespace {

// Feature IDs are matched through ctx.IsFeature, which ignores the case of letters. Two of them
// are redirect targets as well as entries: stage 5 sends "fund.JJCP" to "CYBCP" in firm variant
// 40, and the 102 path asks for "fund.JJCP" itself.
const char kFundAssessment[] = "fund.JJCP";
const char kFundAssessmentEx[] = "JJCPEX";
const char kWealthAssessment[] = "financ.LCCP";
const char kSecondBoardAssessment[] = "CYBCP";
const char kStockNoticeFile[] = "gpcptip.txt";
const char kNoticeFileVariant23[] = "sjjjcpts.txt";
const char kNoticeFileVariant69[] = "kfsjjfxjss.txt";

// These markers are literal text inside the configured address. FillFundAddress swaps them one by
// one, and an address that lacks a marker simply stays as it is at that point.
const char kPlaceholderUserId[] = "{JJCP_KHH}";
const char kPlaceholderBranch[] = "{JJCP_YYB}";
const char kPlaceholderAccount[] = "{JJCP_ZJZH}";

constexpr LONG kInstitution = 1;
// Values of RiskFlags::nState that this file tests. The opening and explanation stages also work
// with 0 (none) and 4 (default level), so a state outside this short list is not an error.
constexpr LONG kStateAssessed = 1;
constexpr LONG kStateExpired = 3;
constexpr LONG kStateRecent = 5;

constexpr LONG kVariantOwnAddress = 51;
constexpr LONG kVariantExtended = 7;
constexpr LONG kVariantSecondBoard = 40;
constexpr LONG kVariantInstitutionsA = 33;
constexpr LONG kVariantInstitutionsB = 68;
constexpr LONG kVariantRecent = 67;
constexpr LONG kVariantStockNotice = 14;
constexpr LONG kVariantStatusQuery = 102;
constexpr LONG kVariantReadingDialog = 61;
constexpr LONG kVariantNotice23 = 23;
constexpr LONG kVariantNotice69 = 69;

// The styles are handed to ShowFileNotice unchanged. The stock notice uses 13 both in stage 5
// (firm variant 14) and in stage 8, so the two showings look alike.
constexpr int kStockNoticeStyle = 13;
constexpr int kAssessmentNoticeStyle = 5;
// The address settings keep at most this many bytes.
constexpr int kAddressMax = 255;

BOOL HasClient(IAddinPort* pPort) {
    // The pointer lives only for this test. Callers that need the client fetch it again, so a TRUE
    // here is a check for the moment and not a held reference.
    CKxClientPtr client(pPort->GetClient());
    return client.IsValid();
}

LONG CustomerType(IAddinPort* pPort) {
    return GetUserFlag(pPort, UF_FUND_CUSTOMER_TYPE);
}

// A notice document of the terminal's directory with a date line: GATE_NEXT when it was accepted
// or is not there.
int FileNotice(GateContext& ctx, LPCSTR pszFile, int nStyle, UINT nCaption, UINT nDateLine, BOOL bAskHost) {
    // bAskHost adds a last word for the host after the investor accepted; nDateLine selects the
    // string-table format of the date line.
    GateNoticeRules rules;
    rules.nDateLineFormat = nDateLine;
    const INT_PTR nResult = ShowFileNotice(ctx, pszFile, nStyle, nCaption, rules);
    // A missing document must be told apart before the IDOK test below, otherwise a terminal
    // without the file would refuse the feature.
    if (nResult == GATE_NOTICE_MISSING)
        return GATE_NEXT;
    // Op64 is asked only after IDOK, because the conditions are evaluated left to right; a
    // non-zero answer refuses although the notice was accepted.
    if (nResult != IDOK || (bAskHost && ctx.pPort->Op64()))
        return GATE_REFUSE;
    return GATE_NEXT;
}

// The fund assessment address with the investor's identifiers, each URL-encoded so that no
// identifier can change the address. FALSE without a client service.
BOOL FillFundAddress(IAddinPort* pPort, CString& strAddress) {
    // The client is the only hard requirement. With a client but no user object the address is
    // still filled, with an empty user ID and branch 0, and the function returns TRUE.
    CKxClientPtr client(pPort->GetClient());
    if (!client.IsValid())
        return FALSE;
    IKxUser* pClientUser = client->GetUser();
    CKxUserPtr user(pClientUser ? pClientUser->GetRef() : nullptr);
    LPCSTR pszUserId = user.IsValid() ? user->GetUserId() : nullptr;
    CString strBranch;
    strBranch.Format("%d", user.IsValid() ? user->GetBranchNo() : 0);
    LPCSTR pszAccount = client->GetCapitalAccount();
    // strAddress is changed in place, so the caller passes a working copy and keeps the configured
    // text with its markers. Null identifiers become empty text, which removes the marker instead
    // of leaving it in the address.
    strAddress.Replace(kPlaceholderUserId, UrlEncodeText(pszUserId ? pszUserId : ""));
    strAddress.Replace(kPlaceholderBranch, UrlEncodeText(strBranch));
    strAddress.Replace(kPlaceholderAccount, UrlEncodeText(pszAccount ? pszAccount : ""));
    return TRUE;
}

// Firm variant 102: the page for an assessed investor, otherwise the default level or the
// questionnaire. The page itself never counts as the assessment here.
int WebAssessmentOfVariant102(GateContext& ctx, const CString& strAddress) {
    // The status is queried first so that the flags read below reflect its result; a failed query
    // refuses rather than deciding on what is there.
    if (!QueryRiskStatus(ctx.pPort))
        return GATE_REFUSE;
    RiskFlags flags = {};
    ReadFundRiskFlags(ctx.pPort, &flags);
    // nHaveStatus is required in every case. With it set, completed 0 and state 3 count as
    // assessed, so an expired assessment still gets the page; completed 0 and state 4 do not, and
    // the investor is asked.
    const BOOL bAssessed =
        flags.nHaveStatus != 0 &&
        (flags.nCompleted != 0 || flags.nState == kStateAssessed || flags.nState == kStateExpired);
    if (bAssessed) {
        OpenAssessmentPage(ctx.pPort, strAddress);
        return GATE_REFUSE;
    }
    // Two questions in a row: OK here opens the page, any other answer leads to the offer of the
    // default level. No completion flag is written on either way to the page.
    if (GateBox(ctx.pGui, IDS_GATE_PAGE_ASSESS_FIRST, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONINFORMATION,
                ctx.hParent) == IDOK) {
        OpenAssessmentPage(ctx.pPort, strAddress);
        return GATE_REFUSE;
    }
    // Only DEFAULT_LEVEL_UNAVAILABLE opens the questionnaire screen. Every other result of
    // AcceptDefaultRiskLevel refuses, as the investor's choice has then been dealt with.
    if (GateBox(ctx.pGui, IDS_GATE_PAGE_DEFAULT_ASK, IDS_CAPTION_TIP, MB_OKCANCEL | MB_ICONINFORMATION,
                ctx.hParent) == IDOK)
        return AcceptDefaultRiskLevel(ctx.pPort, ctx.pGui, ctx.hParent) == DEFAULT_LEVEL_UNAVAILABLE
                   ? GATE_OPEN
                   : GATE_REFUSE;
    GateBox(ctx.pGui, IDS_GATE_PAGE_DEFAULT_DECLINED, IDS_CAPTION_TIP, MB_ICONINFORMATION, ctx.hParent);
    // In this firm variant the feature being opened is already "fund.JJCP", so the redirect asks
    // for a new pass of the same entry, in which the investor meets the questions again.
    return GateRedirect(ctx, kFundAssessment);
}

// Firm variant 61 with UrgentXML: the configured page in the reading dialog, close button only.
int ReadingDialogOfVariant61(GateContext& ctx) {
    // The dialog needs both the main window as its parent and the view for its position, so the
    // absence of either one refuses before anything is shown.
    HWND hMain = ctx.pPort->GetMainWnd();
    CWnd* pMain = hMain ? CWnd::FromHandle(hMain) : nullptr;
    if (!pMain)
        return GATE_REFUSE;
    HWND hView = ctx.pPort->GetViewWnd();
    if (!hView || !CWnd::FromHandle(hView))
        return GATE_REFUSE;
    CRect rcView(0, 0, 0, 0);
    ctx.pPort->GetViewRect(&rcView);
    // The view rectangle is taken in client coordinates of the main window. With left 200 and
    // right 1000 and a client origin at screen x 10, the dialog spans x 210 to 1010.
    POINT corners[2] = {{rcView.left, rcView.top}, {rcView.right, rcView.bottom}};
    ::ClientToScreen(hMain, &corners[0]);
    ::ClientToScreen(hMain, &corners[1]);
    POINT top = {rcView.left, rcView.top};
    ::ClientToScreen(hView, &top);

    CReadConfirmDlg dlg(ctx.pAddin, pMain);
    dlg.m_rcWindow = CRect(corners[0].x, top.y, corners[1].x, corners[1].y);
    // The address as configured: the dialog's address form and navigation policy decide.
    dlg.m_strDocument = g_url;
    dlg.m_strCaption = GetString(nullptr, IDS_ENTRY_FUND_ASSESSMENT);
    // This is a global and not a member of dlg, so it has to be set before DoModal runs.
    g_ReadConfirmCloseOnly = TRUE;
    // Only a confirmed dialog counts as the assessment. Both ways out refuse, because the dialog
    // has taken the place of the questionnaire screen.
    if (dlg.DoModal() != IDOK)
        return GATE_REFUSE;
    WriteUserFlag(ctx.pPort, UF_FUND_COMPLETED, 1);
    return GATE_REFUSE;
}

// The web-page assessment (buse set). It always ends the gate.
int WebAssessment(GateContext& ctx, const CString& strConfigured) {
    // An empty setting is reported to the investor, whereas the missing client below refuses
    // without a box.
    if (strConfigured.IsEmpty()) {
        GateBox(ctx.pGui, IDS_GATE_ASSESS_LINK_EMPTY, IDS_GATE_ASSESS_LINK_CAPTION, 0, ctx.hParent);
        return GATE_REFUSE;
    }
    CString strAddress = strConfigured;
    // Filling comes before the firm variants part, so a missing client refuses on all three paths,
    // even in variant 61, whose dialog does not use the filled copy.
    if (!FillFundAddress(ctx.pPort, strAddress))
        return GATE_REFUSE;
    // Variant 102 has to branch off before the general path, which would record the assessment as
    // soon as the page opened.
    if (g_FirmVariant == kVariantStatusQuery)
        return WebAssessmentOfVariant102(ctx, strAddress);
    if (g_FirmVariant == kVariantReadingDialog && g_UrgentXML)
        return ReadingDialogOfVariant61(ctx);
    // Opening the page counts as taking the assessment; a page that could not be opened does not.
    if (OpenAssessmentPage(ctx.pPort, strAddress))
        WriteUserFlag(ctx.pPort, UF_FUND_COMPLETED, 1);
    return GATE_REFUSE;
}

} // namespace

int GateStageInvestorPageAddress(GateContext& ctx) {
    // This stage never opens anything. It only leaves an address in the context for stage 5, which
    // is why it has to run earlier in the same pass.
    if (g_FirmVariant != kVariantOwnAddress || !ctx.IsFeature(kFundAssessment))
        return GATE_NEXT;
    if (!HasClient(ctx.pPort))
        return GATE_REFUSE;
    RiskFlags flags = {};
    ReadFundRiskFlags(ctx.pPort, &flags);
    // Without a status, or with an empty address, strOwnPageUrl stays empty and stage 5 falls back
    // on g_buse and the configured address.
    if (flags.nHaveStatus != 0) {
        const CString strUrl = ReadFundAssessmentUrl(ctx.pPort);
        // For this pass only: a later investor never gets this investor's address.
        if (!strUrl.IsEmpty())
            ctx.strOwnPageUrl = CutWholeChars(strUrl, kAddressMax);
    }
    return GATE_NEXT;
}

int GateStageFundAssessment(GateContext& ctx) {
    const LONG nVariant = g_FirmVariant;
    // "JJCPEX" is an assessment entry in firm variant 7 only; in the others it passes this stage
    // untouched.
    if (!ctx.IsFeature(kFundAssessment) &&
        !(nVariant == kVariantExtended && ctx.IsFeature(kFundAssessmentEx)))
        return GATE_NEXT;
    // This comes before all other checks, so in variant 40 no notice, page or customer check of
    // this stage is reached.
    if (nVariant == kVariantSecondBoard)
        return GateRedirect(ctx, kSecondBoardAssessment);
    // Only institutions end here. Other customers of these two variants go on to the page or the
    // questionnaire like everyone else.
    if (nVariant == kVariantInstitutionsA || nVariant == kVariantInstitutionsB) {
        if (!HasClient(ctx.pPort))
            return GATE_REFUSE;
        if (CustomerType(ctx.pPort) == kInstitution) {
            GateBox(ctx.pGui, IDS_GATE_ASSESS_INSTITUTION, IDS_CAPTION_INFO, MB_ICONINFORMATION, ctx.hParent);
            return GATE_REFUSE;
        }
    }
    if (nVariant == kVariantRecent) {
        if (!HasClient(ctx.pPort))
            return GATE_REFUSE;
        RiskFlags flags = {};
        ReadFundRiskFlags(ctx.pPort, &flags);
        // Either sign is enough: state 5 with completed 0 refuses, and so does completed 1 with
        // state 0.
        if (flags.nState == kStateRecent || flags.nCompleted != 0) {
            GateBox(ctx.pGui, IDS_GATE_ASSESS_RECENT, IDS_CAPTION_INFO, MB_ICONINFORMATION, ctx.hParent);
            return GATE_REFUSE;
        }
    }
    if (nVariant == kVariantStockNotice) {
        // The notice comes before the page. FileNotice answers only refuse or next, so a notice
        // that was accepted or is missing lets the web-page test below decide.
        const int nResult = FileNotice(ctx, kStockNoticeFile, kStockNoticeStyle, IDS_GATE_DT_NOTICE_CAPTION,
                                       IDS_GATE_DATE_LINE, FALSE);
        if (nResult != GATE_NEXT)
            return nResult;
    }
    // The investor's own address wins over the configured one and does not need g_buse. Stage 2
    // fills it in firm variant 51 only.
    if (!ctx.strOwnPageUrl.IsEmpty())
        return WebAssessment(ctx, ctx.strOwnPageUrl);
    // With g_buse set the gate ends here, so the file notices of variants 23 and 69 are shown only
    // when the firm runs no web page.
    if (g_buse)
        return WebAssessment(ctx, CString(g_url));
    if (nVariant == kVariantNotice23)
        return FileNotice(ctx, kNoticeFileVariant23, kAssessmentNoticeStyle, IDS_CAPTION_INFO,
                          IDS_GATE_DATE_LINE_TAB, TRUE);
    if (nVariant == kVariantNotice69)
        return FileNotice(ctx, kNoticeFileVariant69, kAssessmentNoticeStyle, IDS_CAPTION_INFO,
                          IDS_GATE_DATE_LINE_TAB, TRUE);
    return GATE_NEXT;
}

int GateStageWealthAssessment(GateContext& ctx) {
    if (!ctx.IsFeature(kWealthAssessment))
        return GATE_NEXT;
    // An empty setting is recognised by its first character. It is tested before the client, so
    // the missing link is reported even when no client service is there.
    if (!g_fxcsurl[0]) {
        GateBox(ctx.pGui, IDS_GATE_ASSESS_LINK_EMPTY, IDS_GATE_ASSESS_LINK_CAPTION, 0, ctx.hParent);
        return GATE_REFUSE;
    }
    if (!HasClient(ctx.pPort))
        return GATE_REFUSE;
    const CString strAddress = g_fxcsurl;
    // The wealth assessment has a completion flag of its own. The result is refused in either
    // case, since the page stands in for the screen.
    if (OpenAssessmentPage(ctx.pPort, strAddress))
        WriteUserFlag(ctx.pPort, UF_WEALTH_COMPLETED, 1);
    return GATE_REFUSE;
}

int GateStageSecondBoardAssessment(GateContext& ctx) {
    if (!ctx.IsFeature(kSecondBoardAssessment))
        return GATE_NEXT;
    // The introduction is shown before the client is looked for, so it appears even when the pass
    // is refused right after it. Customers other than institutions continue to the address test.
    if (g_FirmVariant == kVariantSecondBoard) {
        GateBox(ctx.pGui, IDS_GATE_CYB_INTRO, IDS_CAPTION_INFO, MB_ICONINFORMATION, ctx.hParent);
        if (!HasClient(ctx.pPort))
            return GATE_REFUSE;
        if (CustomerType(ctx.pPort) == kInstitution) {
            GateBox(ctx.pGui, IDS_GATE_CYB_INSTITUTION, IDS_CAPTION_INFO, MB_ICONINFORMATION, ctx.hParent);
            return GATE_REFUSE;
        }
    }
    // Without a configured address the entry passes on to the later stages and its own screen can
    // open. With one, the page replaces the screen, and unlike the fund and wealth pages it
    // records no completion.
    if (g_CYBCPURL[0]) {
        if (!HasClient(ctx.pPort))
            return GATE_REFUSE;
        const CString strAddress = g_CYBCPURL;
        OpenAssessmentPage(ctx.pPort, strAddress);
        return GATE_REFUSE;
    }
    return GATE_NEXT;
}

int GateStageStockAssessment(GateContext& ctx) {
    if (!ctx.IsFeature(GATE_STOCK_ASSESSMENT_ID))
        return GATE_NEXT;
    // An accepted or missing notice only passes the stage; the suitability check at the end still
    // decides whether the screen opens.
    return FileNotice(ctx, kStockNoticeFile, kStockNoticeStyle, IDS_GATE_DT_NOTICE_CAPTION,
                      IDS_GATE_DATE_LINE, FALSE);
}
