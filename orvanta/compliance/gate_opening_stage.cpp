// The gate's account-opening stage (1): "fund.JJKH", "fund.JJKH_OTHER" and "financ.LCKH". It may
// send the investor to another opening screen or to the assessment, tell institutions to go to
// the branch, show and record the investor-rights notice, and shows the opening disclosure.
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/gate_opening_texts.h"
#include "orvanta/compliance/gate_stages.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxguiutility.h"
#include "host/protocol.h"
#include "mfc/afxwin.h"
#include "win/clock.h"

#include <cstring>

namespace {

// The first three are the entries this stage handles; the next two are only redirect targets, and
// "JJZHCX" names a cached answer instead of a screen.
const char kOpening[] = "fund.JJKH";
const char kOpeningOther[] = "fund.JJKH_OTHER";
const char kWealthOpening[] = "financ.LCKH";
const char kBatchOpening[] = "fund.PLJJKH";
const char kFundAssessment[] = "fund.JJCP";
const char kFundAccounts[] = "JJZHCX";
const char kRightsNoticeFile[] = "JJTZXZ.html";
const char kFundDisclosure[] = "jjfx.txt";
const char kWealthDisclosure[] = "lcfx.txt";

constexpr LONG kInstitution = 1;
// State 0 means nothing is recorded. States 3 and 4 are records, so they do not count as "not
// assessed" in the general rule, but the variant prompts still react to them.
constexpr LONG kStateNone = 0;
constexpr LONG kStateExpired = 3;
constexpr LONG kStateDefault = 4;

constexpr int kRightsNoticeMode = 5;
constexpr int kServerNoticeStyle = 14;
// The notice text of the server is read into this many bytes (whole characters).
constexpr int kServerNoticeSize = 30720;
constexpr int kWaitMs = 10000;
// Request 170's modes: the notice text, its acceptance, the acceptance of "JJTZXZ.html".
const char kNoticeQuery[] = "0";
const char kNoticeAccepted[] = "4";
const char kFileNoticeAccepted[] = "3";

// The firm variants this stage knows.
constexpr LONG kVariantInstitutionNote = 67;
// Stage behaviour hangs on these numbers, and variants 12, 25, 35 and 43 are also compared as
// plain numbers in the stage function below; look there too when a variant is added.
constexpr LONG kVariantAlwaysAssess = 24;
constexpr LONG kVariantRightsFile = 40;
constexpr LONG kVariantServerNotice = 14;
constexpr LONG kVariantAgreement = 18;
constexpr LONG kVariantNoticeCaption = 35;
constexpr LONG kVariantNamedParties = 16;
constexpr LONG kVariantCustomerName = 49;

constexpr int kDisclosureStyle = 2;
constexpr int kAgreementStyle = 6;

int TextBox(GateContext& ctx, const CString& strText, UINT nFlags, LPCSTR pszButtons = nullptr) {
    // Without a GUI module every prompt reads as declined. The callers redirect only on IDOK, so
    // they then go on to the notice.
    if (!ctx.pGui) {
        DebugTrace("feature gate(%s): no GUI module for a box\n", ctx.strFeatureId.GetString());
        return IDCANCEL;
    }
    return ctx.pGui->MessageBox(strText, GetString(nullptr, IDS_CAPTION_TIP), nFlags, ctx.hParent,
                                pszButtons);
}

CString TwoLines(UINT nFirst, UINT nSecond, LPCSTR pszJoin) {
    // The first text is wrapped in a CString because the operator needs an object on its left; two
    // plain character pointers cannot be added.
    return CString(GetString(nullptr, nFirst)) + pszJoin + GetString(nullptr, nSecond);
}

// The box of a configured prompt (JJCPYJGQ, JJCPJJGQ): the text is the setting's, never a format.
int SettingBox(GateContext& ctx, LPCSTR pszText, UINT nFlags, LPCSTR pszButtons = nullptr) {
    return TextBox(ctx, CString(pszText), nFlags, pszButtons);
}

BOOL HasClient(IAddinPort* pPort) {
    CKxClientPtr client(pPort->GetClient());
    return client.IsValid();
}

// Firm variant 40 before the notice: the assessment prompts. GATE_NEXT goes on with the notice.
int AssessmentPromptsOfVariant40(GateContext& ctx, const RiskFlags& flags) {
    // An expired assessment prompts here and does not block: any answer but IDOK goes on with the
    // rights notice. The redirect to "fund.JJCP" is turned into "CYBCP" by stage 5 in this
    // variant.
    if (flags.nState == kStateExpired && flags.nCompleted == 0) {
        if (TextBox(ctx, TwoLines(IDS_GATE_OPEN_EXPIRED, IDS_GATE_OPEN_ASSESS_NOW, "\n"),
                    MB_OKCANCEL | MB_ICONINFORMATION) == IDOK)
            return GateRedirect(ctx, kFundAssessment);
    } else if (g_JJCP && flags.nCompleted == 0 && flags.nState == kStateNone) {
        // In practice this is met by "financ.LCKH" only, since the general rule has already
        // redirected the two fund entries under the same condition. The box has no cancel button.
        if (TextBox(ctx, TwoLines(IDS_GATE_OPEN_ASSESS_FIRST_FULL, IDS_GATE_OPEN_ASSESS_NOW, "\r\n"),
                    MB_ICONINFORMATION) == IDOK)
            return GateRedirect(ctx, kFundAssessment);
    }
    return GATE_NEXT;
}

// Firm variant 40: the investor-rights notice "JJTZXZ.html" for an investor without fund accounts,
// and its acceptance recorded. GATE_NEXT goes on with the batch redirect and the disclosure.
int RightsNoticeOfVariant40(GateContext& ctx) {
    {
        CKxClientPtr client(ctx.pPort->GetClient());
        if (!client.IsValid())
            return GATE_REFUSE;
        // Only a cached answer with at least one row spares the investor the notice. A missing
        // answer is treated like having no fund accounts, so the notice is shown.
        CKxJobPtr accounts(ctx.pPort->GetCachedAnswer(client.Get(), kFundAccounts, 0));
        if (accounts.IsValid() && accounts->GetRowCount() > 0)
            return GATE_NEXT;
    }
    HWND hMain = ctx.pPort->GetMainWnd();
    CWnd* pMain = hMain ? CWnd::FromHandle(hMain) : nullptr;
    if (!pMain)
        return GATE_REFUSE;
    CReadConfirmDlg dlg(ctx.pAddin, pMain);
    // The dialog is sized to the full client area of the primary screen, not to the view rectangle
    // that the other notices use.
    dlg.m_rcWindow = CRect(0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
    dlg.m_strDocument = ctx.strHomeDir + kRightsNoticeFile;
    dlg.m_strCaption = compliance_text::kGateRightsNoticeTitle;
    dlg.m_nMode = kRightsNoticeMode;
    dlg.m_nSeconds = 0;
    if (dlg.DoModal() != IDOK)
        return GATE_REFUSE;
    // FALSE means that there was no client or no job to record with. The screen then opens at
    // once, and the batch redirect and the disclosure are passed over.
    if (!RecordRightsNoticeAcceptance(ctx.pPort))
        return GATE_OPEN;
    // The host is asked only after the acceptance was recorded, so its refusal does not undo the
    // record.
    if (ctx.pPort->Op64())
        return GATE_REFUSE;
    return GATE_NEXT;
}

// Firm variant 14: the prompts, then the server's investor-rights notice and its acceptance. It
// always ends the gate.
int ServerNoticeOfVariant14(GateContext& ctx, const RiskFlags& flags) {
    // A completed assessment skips all prompts. Otherwise states 0 and 3 get the first box, state
    // 4 the one with its own button texts, and state 1 none; declining either box continues with
    // the notice.
    if (flags.nCompleted == 0) {
        if (flags.nState == kStateExpired || flags.nState == kStateNone) {
            if (SettingBox(ctx, g_JJCPYJGQ, MB_ICONINFORMATION) == IDOK)
                return GateRedirect(ctx, kFundAssessment);
        } else if (flags.nState == kStateDefault) {
            if (SettingBox(ctx, g_JJCPJJGQ, MB_OKCANCEL | MB_ICONINFORMATION,
                           compliance_text::kGateAssessNowOrLater) == IDOK)
                return GateRedirect(ctx, kFundAssessment);
        }
    }

    CString strNotice;
    {
        // The scope ends the use of the query's client and job before the dialog opens, which may
        // stay up for a long time.
        CKxClientPtr client(ctx.pPort->GetClient());
        if (!client.IsValid())
            return GATE_REFUSE;
        CKxJobPtr job(client->CreateJob(0, 0));
        if (!job.IsValid())
            return GATE_REFUSE;
        job->Reset(0);
        job->SetFuncNo(FUNC_CONSENT_RECORD);
        // Mode "0" asks for the notice text; the same request with "4" records its acceptance
        // further down.
        job->SetField(FIELD_OP_MODE, kNoticeQuery, 0);
        // Wait is reached only when the request was sent. A failed send and a failed wait both
        // open the screen, while an answer that carries an error refuses.
        if (!job->Send(0, 0, 0, 0) || job->Wait(kWaitMs, 1) != 0) {
            DebugTrace("feature gate(%s): the rights notice did not come in time; the screen opens\n",
                       ctx.strFeatureId.GetString());
            return GATE_OPEN;
        }
        if (job->HasError())
            return GATE_REFUSE;
        CJobAnswerRows rows(job.Get());
        // Only the first row is read. Without a row strNotice stays empty, which the next test
        // treats as having nothing to accept.
        if (rows.FirstRow())
            strNotice = WholeCharsOnly(rows.Field(FIELD_TEXT), kServerNoticeSize - 1);
    }
    // The gate ends here with an open screen, so the later stages, the suitability check among
    // them, do not run.
    if (strNotice.IsEmpty())
        return GATE_OPEN;

    HWND hMain = ctx.pPort->GetMainWnd();
    CWnd* pMain = hMain ? CWnd::FromHandle(hMain) : nullptr;
    if (!pMain)
        return GATE_REFUSE;
    CNoticeDlg dlg(pMain);
    dlg.m_rcScreen = GateViewOnScreen(ctx.pPort, hMain);
    dlg.m_nStyle = kServerNoticeStyle;
    dlg.m_strCaption = GetString(nullptr, IDS_RIGHTS_NOTICE_TITLE);
    dlg.m_strText = strNotice;
    if (dlg.DoModal() != IDOK)
        return GATE_REFUSE;

    // The client is fetched anew, because the one used for the query was given up before the modal
    // dialog.
    CKxClientPtr client(ctx.pPort->GetClient());
    CKxJobPtr job(client.IsValid() ? client->CreateJob(0, 0) : nullptr);
    // The investor has accepted by now, so a record that cannot be made does not hold the screen
    // back.
    if (!job.IsValid())
        return GATE_OPEN;
    job->Reset(0);
    job->SetFuncNo(FUNC_CONSENT_RECORD);
    job->SetField(FIELD_OP_MODE, kNoticeAccepted, 0);
    // The answer is not waited for, and a failed send leaves only a trace line.
    if (!job->Send(0, 0, 0, 0))
        DebugTrace("feature gate(%s): the notice acceptance was not sent\n", ctx.strFeatureId.GetString());
    return GATE_OPEN;
}

// The disclosure's placeholders: the branch and the customer's name (firm variant 16 names the
// contract's parties), and in firm variant 49 the profile's user name.
BOOL FillDisclosure(IAddinPort* pPort, CString& strText) {
    CKxClientPtr client(pPort->GetClient());
    if (!client.IsValid())
        return FALSE;
    IKxUser* pClientUser = client->GetUser();
    CKxUserPtr user(pClientUser ? pClientUser->GetRef() : nullptr);
    LPCSTR pszBranch = user.IsValid() ? user->GetBranchName() : nullptr;
    LPCSTR pszCustomer = user.IsValid() ? user->GetCustomerName() : nullptr;
    // The names are turned into CStrings here, with null as empty text, so both branches below can
    // use them without further tests.
    const CString strBranch = pszBranch ? pszBranch : "";
    const CString strCustomer = pszCustomer ? pszCustomer : "";
    // Variant 16 replaces the general names of the parties with formatted texts; all other
    // variants fill the branch and customer placeholders directly.
    if (g_FirmVariant == kVariantNamedParties) {
        CString strPartyB;
        strPartyB.Format(GetString(nullptr, IDS_GATE_PARTY_B_BRANCH), strBranch.GetString());
        CString strPartyA;
        strPartyA.Format(GetString(nullptr, IDS_GATE_PARTY_A_NAME), strCustomer.GetString());
        strText.Replace(GetString(nullptr, IDS_GATE_PARTY_B_PLAIN), strPartyB);
        strText.Replace(GetString(nullptr, IDS_GATE_PARTY_A_PLAIN), strPartyA);
    } else {
        strText.Replace(GetString(nullptr, IDS_NOTICE_BRANCH_PLACEHOLDER), strBranch);
        strText.Replace(GetString(nullptr, IDS_NOTICE_CUSTOMER_PLACEHOLDER), strCustomer);
    }
    // This comes on top of the general placeholders, since variant 49 has taken the else branch
    // above. The name is read from the profile and not from the user object.
    if (g_FirmVariant == kVariantCustomerName)
        strText.Replace(GATE_USER_NAME_PLACEHOLDER, ReadLoginUserText(client.Get(), GATE_LOGIN_USER_NAME));
    return TRUE;
}

// The opening disclosure. GATE_NEXT when it was accepted or is not there.
int ShowDisclosure(GateContext& ctx, BOOL bWealth) {
    // The variants differ in one point each: 18 takes style 6, 35 takes the other caption, and the
    // rest keep style 2 with the agreement caption.
    int nStyle = kDisclosureStyle;
    UINT nCaption = IDS_GATE_OPEN_AGREEMENT_CAPTION;
    if (g_FirmVariant == kVariantAgreement)
        nStyle = kAgreementStyle;
    else if (g_FirmVariant == kVariantNoticeCaption)
        nCaption = IDS_GATE_OPEN_NOTICE_CAPTION;
    GateNoticeRules rules;
    IAddinPort* pPort = ctx.pPort;
    rules.placeholders = [pPort](CString& strText) { return FillDisclosure(pPort, strText); };
    rules.nDateLineFormat = IDS_GATE_DATE_LINE;
    const INT_PTR nResult =
        ShowFileNotice(ctx, bWealth ? kWealthDisclosure : kFundDisclosure, nStyle, nCaption, rules);
    // The missing file leaves before Op64 is called, so the host is asked only about a disclosure
    // that was really accepted.
    if (nResult == GATE_NOTICE_MISSING)
        return GATE_NEXT;
    if (nResult != IDOK || ctx.pPort->Op64())
        return GATE_REFUSE;
    return GATE_NEXT;
}

} // namespace

// Cuts text to at most nMaxBytes without splitting a two-byte character. Null text and a limit of
// zero or less give an empty string.
CString WholeCharsOnly(LPCSTR pszText, int nMaxBytes) {
    if (!pszText)
        return CString();
    // strnlen stops at the limit, so the text is not read beyond nMaxBytes even if its terminator
    // lies further on.
    const int nLength =
        static_cast<int>(strnlen(pszText, static_cast<size_t>(nMaxBytes > 0 ? nMaxBytes : 0)));
    int i = 0;
    while (i < nLength) {
        const unsigned char c = static_cast<unsigned char>(pszText[i]);
        // A byte from 0x81 to 0xFE starts a two-byte character. For the bytes 41 B0 A1 C4, i moves
        // 0, 1, 3; C4 would need a fifth byte, so the loop stops and three bytes are kept.
        const int nChar = (c >= 0x81 && c <= 0xFE) ? 2 : 1;
        if (i + nChar > nLength)
            break;
        i += nChar;
    }
    return CString(pszText, i);
}

// Reads one attribute of the login element in the client's profile. A missing client, profile or
// element gives an empty string, so callers cannot tell these apart from an empty value.
CString ReadLoginUserText(IKxClient* pClient, LPCSTR pszAttribute) {
    if (!pClient || !pClient->GetProfile())
        return CString();
    CHostProfileDoc doc(pClient->GetProfile());
    CXmlPropExchange px(&doc, TRUE);
    CXmlPXSection uid = px.GetRootSection().OpenSection(GATE_LOGIN_ELEMENT, XML_ADD_DEFAULT);
    if (!uid.IsValid())
        return CString();
    // The extra zeroed byte keeps the buffer terminated even if the read fills the whole size.
    char szValue[GATE_LOGIN_TEXT_SIZE + 1] = {};
    uid.ReadString(pszAttribute, szValue, GATE_LOGIN_TEXT_SIZE, "");
    // The read keeps at most 31 bytes; a character it cut in two at the end is left out.
    return WholeCharsOnly(szValue, GATE_LOGIN_TEXT_SIZE - 1);
}

CString FormatRightsAcceptance(const SYSTEMTIME& st, LPCSTR pszUserId) {
    CString strText;
    // The fields are padded to fixed widths: month 3 becomes "03" and millisecond 7 becomes "007".
    // The user ID is an argument of the format, so a percent sign in it is harmless.
    strText.Format("%04d-%02d-%02d|%02d:%02d:%02d:%03d|%s|%s", st.wYear, st.wMonth, st.wDay, st.wHour,
                   st.wMinute, st.wSecond, st.wMilliseconds, pszUserId ? pszUserId : "",
                   compliance_text::kGateAccepted);
    return strText;
}

BOOL RecordRightsNoticeAcceptance(IAddinPort* pPort) {
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    if (!client.IsValid())
        return FALSE;
    // A missing user ID does not stop the record; its field between the bars is then empty.
    const CString strUserId = ReadLoginUserText(client.Get(), GATE_LOGIN_USER_ID);
    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job.IsValid())
        return FALSE;
    SYSTEMTIME st = {};
    ::GetLocalTime(&st);
    // The time is the terminal's local time at the moment of recording, which follows directly
    // after the dialog was confirmed.
    const CString strText = FormatRightsAcceptance(st, strUserId);
    job->Reset(0);
    job->SetFuncNo(FUNC_CONSENT_RECORD);
    job->SetField(FIELD_OP_MODE, kFileNoticeAccepted, 0);
    job->SetField(FIELD_FLOW_TOKEN, compliance_text::kGateRightsFlowToken, 0);
    job->SetField(FIELD_CONSENT_TEXT, strText, 0);
    if (!job->Send(0, 0, 0, 0))
        DebugTrace("feature gate: the rights notice acceptance was not sent\n");
    // TRUE means that the request could be built, not that it arrived: a failed send is only
    // traced, and the caller goes on as after a success.
    return TRUE;
}

int GateStageAccountOpening(GateContext& ctx) {
    const BOOL bOther = ctx.IsFeature(kOpeningOther);
    const BOOL bWealth = ctx.IsFeature(kWealthOpening);
    if (!bOther && !bWealth && !ctx.IsFeature(kOpening))
        return GATE_NEXT;

    // Both other entries, the wealth one included, are sent to "fund.JJKH_OTHER". The test of
    // bOther is what ends this, since the redirected pass arrives with it set.
    if (g_NOQUERYJJKH && !bOther)
        return GateRedirect(ctx, kOpeningOther);

    if (!HasClient(ctx.pPort))
        return GATE_REFUSE;
    RiskFlags flags = {};
    ReadFundRiskFlags(ctx.pPort, &flags);
    const LONG nCustomerType = GetUserFlag(ctx.pPort, UF_FUND_CUSTOMER_TYPE);
    const LONG nVariant = g_FirmVariant;
    // All three parts are needed: with g_JJCP off nobody counts as not assessed, and neither does
    // an investor with state 3 or 4.
    const BOOL bNotAssessed = g_JJCP && flags.nCompleted == 0 && flags.nState == kStateNone;

    // The general rule: no opening before the assessment.
    const BOOL bGeneralRule = nVariant != 12 && nVariant != kVariantServerNotice &&
                              nVariant != kVariantAlwaysAssess && nVariant != 43;
    // Exempt are the wealth entry, variants 12, 14, 24 and 43, and institutions in variants 25 and
    // 35. An institution in variant 26 is still redirected.
    if (bGeneralRule && bNotAssessed && !bWealth &&
        !(nCustomerType == kInstitution && (nVariant == 25 || nVariant == 35))) {
        GateBox(ctx.pGui, IDS_GATE_OPEN_ASSESS_FIRST, IDS_CAPTION_TIP, MB_ICONINFORMATION, ctx.hParent);
        return GateRedirect(ctx, kFundAssessment);
    }
    // The box only informs; the institution continues with the batch redirect and the disclosure.
    if (nVariant == kVariantInstitutionNote && nCustomerType == kInstitution)
        GateBox(ctx.pGui, IDS_GATE_OPEN_INSTITUTION, IDS_CAPTION_TIP, MB_ICONINFORMATION, ctx.hParent);
    // Unlike the general rule, this one makes no exception for the wealth entry or for
    // institutions.
    if (nVariant == kVariantAlwaysAssess && bNotAssessed) {
        GateBox(ctx.pGui, IDS_GATE_OPEN_ASSESS_FIRST, IDS_CAPTION_TIP, MB_ICONINFORMATION, ctx.hParent);
        return GateRedirect(ctx, kFundAssessment);
    }
    if (nVariant == kVariantRightsFile) {
        // The notice is shown only when the prompts did not redirect. Its GATE_OPEN, given when
        // the acceptance could not be recorded, also leaves here.
        int nResult = AssessmentPromptsOfVariant40(ctx, flags);
        if (nResult == GATE_NEXT)
            nResult = RightsNoticeOfVariant40(ctx);
        if (nResult != GATE_NEXT)
            return nResult;
    } else if (nVariant == kVariantServerNotice) {
        // Variant 14 never reaches the batch redirect or the file disclosure; its server notice
        // takes their place.
        return ServerNoticeOfVariant14(ctx, flags);
    }

    // The batch screen replaces all three entries, so with g_PLJJKH set the disclosure below is
    // not shown in this pass.
    if (g_PLJJKH)
        return GateRedirect(ctx, kBatchOpening);

    const int nDisclosure = ShowDisclosure(ctx, bWealth);
    if (nDisclosure != GATE_NEXT)
        return nDisclosure;
    // "fund.JJKH_OTHER" opens at once and skips the remaining stages, the suitability check
    // included; the other two entries still have to pass them.
    return bOther ? GATE_OPEN : GATE_NEXT;
}
