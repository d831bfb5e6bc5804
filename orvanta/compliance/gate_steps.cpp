// The steps the gate's stages share.
#include "orvanta/compliance/gate_steps.h"

#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/ikxguiutility.h"
#include "host/protocol.h"
#include "mfc/afxwin.h"
#include "mfc/ctime.h"
#include "win/files.h"

namespace {

// How long a synchronous request of the gate waits.
constexpr int kWaitMs = 10000;

// Request fields of the default risk level.
const char kDefaultKind[] = "0";
// Only the accepting path uses this constant; NewDefaultLevelJob takes the mode as a parameter, so
// another caller can send a different one with the same kind.
const char kDefaultLevelMode[] = "1";

} // namespace

CString ReadNoticeFile(IAddinPort* pPort, LPCSTR pszPath, BOOL* pbExists) {
    // A notice is a GBK file: a UTF-8 mark is no more than its first bytes; a folder of its name is
    // there, shown empty.
    HOME_FILE_RULES rules;
    rules.nMaxBytes = GATE_NOTICE_MAX_BYTES;
    rules.bUtf8Mark = false;
    rules.bFolderPresent = true;
    rules.pszTraceName = "notice file";
    CString strText;
    // The read result is kept apart from the text because an empty text alone cannot tell a
    // missing file from one that is empty, unreadable or too long.
    const HomeFileResult read = ReadHomeFileAt(pPort, pszPath, strText, rules);
    if (pbExists)
        *pbExists = read != HOME_FILE_MISSING;
    return strText;
}

CString GateDateLine(UINT nFormat) {
    // Answering zero with an empty string lets ShowFileNotice append the result unconditionally,
    // and no string with ID 0 is looked up.
    if (!nFormat)
        return CString();
    return CTime::GetCurrentTime().Format(GetString(nullptr, nFormat));
}

CRect GateViewOnScreen(IAddinPort* pPort, HWND hMain) {
    CRect rcView(0, 0, 0, 0);
    if (!pPort || !hMain)
        return rcView;
    pPort->GetViewRect(&rcView);
    // The view rectangle is relative to the main window's client area, so each corner is converted
    // by itself. With the client origin at screen (100, 200), a view of (0, 50)-(800, 600) becomes
    // (100, 250)-(900, 800).
    POINT corners[2] = {{rcView.left, rcView.top}, {rcView.right, rcView.bottom}};
    ::ClientToScreen(hMain, &corners[0]);
    ::ClientToScreen(hMain, &corners[1]);
    return CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
}

INT_PTR ShowFileNotice(GateContext& ctx, LPCSTR pszFile, int nStyle, UINT nCaption,
                       const GateNoticeRules& rules) {
    // Plain concatenation, so strHomeDir has to end with its separator. An empty directory would
    // leave a relative path that resolves against the current directory, which is why the test
    // below rejects it before looking at the disk.
    const CString strPath = ctx.strHomeDir + (pszFile ? pszFile : "");
    // Without a terminal's directory no document is there.
    if (ctx.strHomeDir.IsEmpty() || !pszFile || !*pszFile ||
        ::GetFileAttributesA(strPath) == INVALID_FILE_ATTRIBUTES)
        return GATE_NOTICE_MISSING;

    HWND hMain = ctx.pPort ? ctx.pPort->GetMainWnd() : nullptr;
    CWnd* pMain = hMain ? CWnd::FromHandle(hMain) : nullptr;
    // One test covers both a missing window handle and a handle without a window object. It comes
    // after the file test, so a missing file is reported as GATE_NOTICE_MISSING even when there is
    // no main window.
    if (!pMain) {
        DebugTrace("feature gate(%s): no main window for the notice %s\n", ctx.strFeatureId.GetString(),
                   pszFile);
        return GATE_NOTICE_NOT_SHOWN;
    }

    CNoticeDlg dlg(pMain);
    dlg.m_rcScreen = GateViewOnScreen(ctx.pPort, hMain);
    dlg.m_nStyle = nStyle;
    dlg.m_strCaption = GetString(nullptr, nCaption);

    BOOL bExists = FALSE;
    CString strText = ReadNoticeFile(ctx.pPort, strPath, &bExists);
    // The rule runs before the date line is added, so it sees and changes only the file's own
    // text, and its refusal comes before any dialog appears.
    if (rules.placeholders && !rules.placeholders(strText))
        return GATE_NOTICE_NOT_SHOWN;
    // The date line is appended to the text; the text itself is never a format.
    strText += GateDateLine(rules.nDateLineFormat);
    dlg.m_strText = strText;
    return dlg.DoModal();
}

BOOL OpenAssessmentPage(IAddinPort* pPort, LPCSTR pszAddress) {
    const OpenAddressResult result = OpenAddress(pPort, pszAddress);
    return result == OPENADDR_BY_HOST || result == OPENADDR_BY_SHELL;
}

IKxJob* NewDefaultLevelJob(IAddinPort* pPort, LPCSTR pszMode) {
    IKxJob* pJob = NewPortJob(pPort, FUNC_RISK_ASSESS_SUBMIT);
    if (pJob) {
        pJob->SetField(FIELD_KIND, kDefaultKind, 0);
        pJob->SetField(FIELD_OP_MODE, pszMode, 0);
    }
    return pJob;
}

DefaultLevelResult AcceptDefaultRiskLevel(IAddinPort* pPort, IKxGUIUtility* pGui, HWND hParent) {
    if (!pPort)
        return DEFAULT_LEVEL_UNAVAILABLE;
    {
        // The job lives only inside this block, so it is gone before the flag is written. The row
        // reader is declared after it and is therefore destroyed first.
        CKxJobPtr job(NewDefaultLevelJob(pPort, kDefaultLevelMode));
        if (!job.IsValid())
            return DEFAULT_LEVEL_UNAVAILABLE;
        // A failed send and an expired wait give the same result, so DEFAULT_LEVEL_TIMED_OUT does
        // not prove that the request went out. NotAssessed then carries on with its prompts, as it
        // does after success.
        if (!job->Send(0, 0, 0, 0) || job->Wait(kWaitMs, 1) != 0)
            return DEFAULT_LEVEL_TIMED_OUT;
        if (job->HasError())
            return DEFAULT_LEVEL_REFUSED;
        CJobAnswerRows rows(job);
        if (rows.FirstRow()) {
            const CString strText = CutWholeChars(rows.Field(FIELD_TEXT), 1023);
            // The box is only informative: without a text or a GUI module the level is still
            // recorded below.
            if (!strText.IsEmpty() && pGui)
                pGui->MessageBox(strText, GetString(nullptr, IDS_GATE_RESULT_CAPTION), MB_ICONINFORMATION,
                                 hParent, nullptr);
        }
    }
    // The client service is asked again: it may have gone while the box was up.
    if (!WriteUserFlag(pPort, UF_FUND_COMPLETED, 1))
        return DEFAULT_LEVEL_REFUSED;
    return DEFAULT_LEVEL_DONE;
}

// TRUE means that the stage may go on, not that fresh data arrived. GateStageTradeScreenCheck
// calls this before ReadFundRiskFlags, so that a stored answer is what it then reads.
BOOL QueryRiskStatus(IAddinPort* pPort) {
    if (!pPort)
        return FALSE;
    CKxClientPtr client(pPort->GetClient());
    if (!client.IsValid())
        return FALSE;
    CKxJobPtr job(client->CreateJob(0, 0));
    if (!job.IsValid())
        return FALSE;
    job->Reset(0);
    job->SetFuncNo(FUNC_RISK_STATUS_QUERY);
    if (!job->Send(0, 0, 0, 0) || job->Wait(kWaitMs, 1) != 0) {
        // No answer in time: the stage goes on with what is stored.
        DebugTrace("QueryRiskStatus: no answer in time\n");
        return TRUE;
    }
    if (job->HasError())
        return FALSE;
    CJobAnswerRows rows(job);
    // These zeros are also what gets stored when the answer has no row; the trade check treats
    // state 0, together with a zero completed flag, as not assessed.
    LONG nState = 0;
    LONG nCustomerType = 0;
    if (rows.FirstRow()) {
        nState = AtolOrZero(CutWholeChars(rows.Field(FIELD_RESULT_CODE), 127));
        nCustomerType = AtolOrZero(CutWholeChars(rows.Field(FIELD_450), 127));
    }
    IKxUser* pJobUser = job->GetUser();
    CKxUserPtr user(pJobUser ? pJobUser->GetRef() : nullptr);
    WriteFreshFundStatus(pPort, nState, nCustomerType, user.Get());
    return TRUE;
}

int GateBox(IKxGUIUtility* pGui, UINT nText, UINT nCaption, UINT nFlags, HWND hOwner) {
    // Callers compare the answer with IDOK, so a missing GUI module counts as declining:
    // NotAssessed, for example, refuses at its second box instead of accepting the default level.
    if (!pGui) {
        DebugTrace("feature gate: no GUI module for the box %u\n", nText);
        return IDCANCEL;
    }
    return pGui->MessageBox(GetString(nullptr, nText), GetString(nullptr, nCaption), nFlags, hOwner, nullptr);
}

// Callers return this value directly. Refusing keeps the feature first asked for from opening
// beside the redirect target, and the answer is the same without a port, when nothing is opened.
int GateRedirect(GateContext& ctx, LPCSTR pszFeatureId) {
    if (ctx.pPort)
        ctx.pPort->OpenFeature(pszFeatureId, 1);
    return GATE_REFUSE;
}
