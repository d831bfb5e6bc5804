// The questionnaire's result (the answer of request 136): the record in the investor's profile,
// the server's text, and the steps some firm variants add (assessment_steps.h): the letter (34),
// the risk type of the investor's own choosing (81), the confirmation (32; 27 on the extended
// questionnaire), the customer's opinion (35), the hint to retake it (23), the frozen layout (13,
// 27), the cached risk level dropped (32) and the risk disclosure (67).
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/questionnaire.h"
#include "orvanta/compliance/risk_disclosure_notice.h"
#include "orvanta/compliance/risk_opinion_dlg.h"
#include "orvanta/compliance/risk_type_dlg.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/screen_utils.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/protocol.h"

#include <cstdio>
#include <cstring>

namespace {

// The completion mark written into the type's node in firm variant 40, before the usual one.
constexpr UserFlagKey kStockNodeHaveJJCP{UF_KIND_STOCK, "HaveJJCP", 1};

// The letter's fields are read into 126-byte buffers.
constexpr int kLetterFieldMax = 125;
// The extended box of the letter and what its buttons answer.
constexpr UINT kLetterBoxFlags = 0x2F;
constexpr int kLetterBoxOption = 1;
// These are answers of the box, whereas kLetterBoxOption, also 1, is an argument to it. An answer
// of 3 or 0 has no case in RunLetterStep and lets the normal handling go on.
constexpr int kLetterResend = 1;
constexpr int kLetterHide = 2;
constexpr int kLetterRetake = 4;
// The questionnaire the letter's "重新问卷测评" opens.
constexpr char kRetakeFeature[] = "fund.JJCP";
// The cached risk level that firm variant 32 drops after a result.
constexpr char kRiskLevelCache[] = "JJFXJB";

// The letter of firm variant 34: the greeting with the customer's name, then the body with the
// result and the assessment date.
CString BuildLetter(const CString& strResult, const CString& strDate) {
    char szName[RISK_CUSTOMER_NAME_SIZE];
    std::memcpy(szName, g_RiskCustomerName, sizeof(szName));
    // The copy takes the whole fixed-size buffer, so the terminator is forced here in case the
    // name fills it.
    szName[sizeof(szName) - 1] = '\0';
    CString body;
    body.Format(GetString(nullptr, IDS_CP_LETTER_BODY), strResult.GetString(), strDate.GetString());
    CString format(GetString(nullptr, IDS_OWN_LETTER_GREETING));
    // The greeting text must hold one %s, for the name; the one added here takes the body. As an
    // argument, the body may contain a percent sign without being read as a format.
    format += "%s\r\n";
    CString letter;
    letter.Format(format, szName, body.GetString());
    return letter;
}

} // namespace

// Takes the steps in a fixed order, and several of them end the handling early. The letter comes
// before the record, so when RunLetterStep returns TRUE nothing is recorded for this answer.
LRESULT CJJCP::OnResultAnswer(IKxJob* pJob) {
    const CP_VARIANT_STEPS& steps = GetAssessmentVariantSteps(g_FirmVariant);
    const CP_ANSWER_RULES& rules = AnswerRules();
    CJobAnswerRows rows(pJob);
    const BOOL bRow = rows.FirstRow();
    CString text = bRow ? CutTextAtCharBoundary(rows.Field(FIELD_TEXT), CP_TEXT_MAX) : CString();

    if (steps.bLetter && bRow && RunLetterStep(rows, text))
        return 0;

    RecordResult();

    if (steps.bRiskType && rules.bRiskTypeDialog) {
        // The investor sees the result in the dialog, and may name another type there.
        CRiskTypeDlg dlg(GetContext(), this);
        dlg.m_strText = text;
        dlg.m_nType = m_nType;
        dlg.DoModal();
        // Already shown in the dialog; emptied so that the information box further down does not
        // show it again.
        text.Empty();
    }

    // A pending confirmation is needed in either case; bConfirmWhenPending only overrides
    // bNoConfirmBox. Pending with both rules false still asks, while bNoConfirmBox alone
    // suppresses the box.
    const BOOL bConfirm = m_bConfirmPending && (rules.bConfirmWhenPending || !steps.bNoConfirmBox);
    if (bConfirm) {
        const int nAnswer =
            HostMessageBox(text, GetString(nullptr, IDS_CAPTION_TIP), MB_OKCANCEL | MB_ICONQUESTION);
        // Must come before the answers are cleared, because it sends m_szAnswers. Lowering the
        // flag afterwards keeps the next result from asking again.
        ResendAnswers(nAnswer == IDCANCEL ? CPMODE_CANCEL : CPMODE_PLAIN);
        m_szAnswers[0] = '\0';
        m_bConfirmPending = FALSE;
        return 0;
    }

    // The opinion is appended to m_szAnswers and the whole string sent again, so only the other
    // branch clears the answers.
    if (steps.bOpinion && m_bOpinionPending) {
        if (!RunOpinionStep(rows))
            return 0;
    } else {
        m_szAnswers[0] = '\0';
        if (!text.IsEmpty())
            HostMessageBox(text, GetString(nullptr, IDS_CAPTION_TIP), MB_ICONINFORMATION);
    }

    HideQuestionnaire();

    if (steps.bRetakeHint)
        HostMessageBox(GetString(nullptr, IDS_CP_RETAKE_HINT), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
    if (steps.bFreezeLayout)
        m_bLayoutFrozen = TRUE;
    if (steps.bDropRiskLevel) {
        if (IAddinPort* pPort = GetPort()) {
            CKxClientPtr client(pPort->GetClient());
            CKxJobPtr dropped(pPort->GetCachedAnswer(client.Get(), kRiskLevelCache, 1));
        }
    }
    if (steps.bDisclosure && !RunDisclosureStep())
        return 0;

    UpdateData(FALSE);
    return 0;
}

BOOL CJJCP::RunLetterStep(CAnswerRows& rows, const CString& strText) {
    int nAsk = 0;
    // Only a value of exactly 1 asks for the letter; an empty field, "2" or text that is no number
    // leaves the result to the normal handling.
    if (!ParseDecimalField(CutTextAtCharBoundary(rows.Field(FIELD_474), 31), &nAsk) || nAsk != 1)
        return FALSE;
    const CString result = CutTextAtCharBoundary(strText, kLetterFieldMax);
    const CString date = CutTextAtCharBoundary(rows.Field(FIELD_DATE), kLetterFieldMax);
    const CString letter = BuildLetter(result, date);

    IKxGUIUtility* pGui = GetGuiUtility();
    const int nAnswer = pGui
                            ? pGui->MessageBoxEx(letter, GetString(nullptr, IDS_CAPTION_TIP), kLetterBoxFlags,
                                                 m_hWnd, kLetterBoxOption, compliance_text::kCpLetterButtons)
                            : 0;
    switch (nAnswer) {
    case kLetterResend:
        // The answers stay in m_szAnswers here, unlike after the confirmation, and the
        // questionnaire is not hidden.
        ResendAnswers(CPMODE_PLAIN);
        return TRUE;
    case kLetterRetake:
        if (IAddinPort* pPort = GetPort())
            pPort->OpenFeature(kRetakeFeature, 1);
        return TRUE;
    case kLetterHide:
        HideQuestionnaire();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CJJCP::RunOpinionStep(CAnswerRows& rows) {
    int nCode = 0;
    const BOOL bCode =
        ParseDecimalField(CutTextAtCharBoundary(rows.Field(FIELD_RISK_LEVEL_CODE), CP_TEXT_MAX), &nCode);
    RECT rcView{};
    CWnd* pMain = ViewInDisplayCoordinates(&rcView);
    // Leaves m_bOpinionPending set and the answers untouched; the caller then stops before hiding
    // the questionnaire.
    if (!pMain)
        return FALSE;
    CRiskOpinionDlg dlg(pMain);
    dlg.m_rcView = rcView;
    dlg.m_nMode = bCode && nCode == 1 ? 1 : 2;
    // Lowered before DoModal, whose message loop goes on dispatching: a result arriving meanwhile
    // must not open a second opinion dialog.
    m_bOpinionPending = FALSE;
    if (dlg.DoModal() != IDOK)
        return TRUE;
    char szChoice[16];
    std::snprintf(szChoice, sizeof(szChoice), "%d;", dlg.m_nChoice);
    // Choice 2 after "0;2;1;" gives "0;2;1;2;". With 255 answers of two characters, 510 of the 511
    // are taken, so the opinion does not fit and nothing is sent again.
    if (!AppendToAnswers(szChoice)) {
        DebugTrace("questionnaire: no room for the customer's opinion in the answer string\n");
        HostMessageBox(compliance_text::kCpAnswerTooLong, GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONINFORMATION);
        return TRUE;
    }
    ResendAnswers(CPMODE_PLAIN);
    return TRUE;
}

BOOL CJJCP::RunDisclosureStep() {
    IAddinPort* pPort = GetPort();
    const CString path = GetRiskDisclosurePath(pPort);
    // No disclosure text to show counts as done, so the caller carries on to its last step.
    if (!FileExists(path))
        return TRUE;
    RiskDisclosureNotice notice;
    notice.pParent = ViewInDisplayCoordinates(&notice.rcScreen);
    // A parent is returned only when GetPort gave a port, which is why pPort is used below without
    // a check of its own.
    if (!notice.pParent)
        return FALSE;
    notice.nStyle = RISK_DISCLOSURE_STYLE;
    notice.strCaption = GetString(nullptr, IDS_CP_DISCLOSURE_CAPTION);
    notice.strText = ReadRiskDisclosureText(pPort, path);
    if (RunRiskDisclosureNotice(notice) != IDOK)
        return FALSE;
    // A nonzero answer ends the handling even after IDOK, and the caller then skips its final
    // UpdateData(FALSE).
    return pPort->Op64() ? FALSE : TRUE;
}

CWnd* CJJCP::ViewInDisplayCoordinates(RECT* pRect) {
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return nullptr;
    HWND hMain = pPort->GetMainWnd();
    // FromHandle may return a temporary object, so the pointer is for use within the current
    // handling and must not be stored.
    CWnd* pMain = hMain ? CWnd::FromHandle(hMain) : nullptr;
    if (!pMain) {
        DebugTrace("questionnaire: no main window for the result's dialog\n");
        return nullptr;
    }
    pPort->GetViewRect(pRect);
    // Shifts the rectangle by the client area's origin: with that at (100, 50), a corner at (10,
    // 20) becomes (110, 70).
    pMain->ClientToScreen(pRect);
    return pMain;
}

void CJJCP::ResendAnswers(int nMode) {
    // A failed send is told to the investor but not to the caller, which goes on the same way in
    // both cases.
    if (!SendAssessment(this, GetPort(), m_hWnd, m_nType, m_szAnswers, nMode, FUNC_RISK_ASSESS_SUBMIT))
        HostMessageBox(GetString(nullptr, IDS_CP_NO_JOB), GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONHAND);
}

void CJJCP::RecordResult() {
    IAddinPort* pPort = GetPort();
    const CP_ANSWER_RULES& rules = AnswerRules();
    // Firm variant 40 writes this mark ahead of the usual one. For CPTYPE_GPFX that makes two
    // stock marks, kStockNodeHaveJJCP and then UF_STOCK_COMPLETED. For CPTYPE_CYB the last
    // condition below skips the usual write, so the fund mark comes from here alone.
    if (rules.bVariant40Record && g_FirmVariant == 40) {
        if (m_nType == CPTYPE_GPFX)
            WriteUserFlag(pPort, kStockNodeHaveJJCP, 1);
        else
            WriteUserFlag(pPort, UF_FUND_COMPLETED, 1);
    }
    if (rules.bExtended && m_nType == CPTYPE_DZHF)
        WriteUserFlag(pPort, UF_DZHF_COMPLETED, 1);
    else if (m_nType == CPTYPE_GPFX)
        WriteUserFlag(pPort, UF_STOCK_COMPLETED, 1);
    else if (!(m_nType == CPTYPE_CYB && g_FirmVariant == 40))
        WriteUserFlag(pPort, UF_FUND_COMPLETED, 1);
}

// The virtual HideRows and HideAnswerInputs let the extended questionnaire take its check boxes
// and edit away too. ShowItem leaves the buttons' enabled state alone, so showing them again
// brings back the state they had.
void CJJCP::HideQuestionnaire() {
    ShowItem(IDC_CP_QUESTION, FALSE);
    ShowItem(IDC_CP_NEXT, FALSE);
    ShowItem(IDC_CP_CANCEL, FALSE);
    HideRows(0);
    HideAnswerInputs();
}
