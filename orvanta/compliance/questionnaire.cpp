/*
 * Runs a questionnaire screen that shows one question at a time and sends the collected choices to
 * the server as one string. Activation starts a pass, which takes the content from the host's
 * cache or requests it; an arriving content answer is cached first and then shown from there. Each
 * press of the next button adds a choice and moves on, and the press after the last question
 * submits. The question index and the answer string describe the same progress, so they have to be
 * reset and advanced together. While a request is on its way, presses of both buttons are ignored.
 */
#include "orvanta/compliance/questionnaire.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/iaddinport.h"
#include "host/messages.h"
#include "host/protocol.h"

#include <cstdio>
#include <cstring>

namespace {

// Label colours: the chosen option red, the others normal.
constexpr COLORREF kChosenColor = 255;
constexpr COLORREF kNormalColor = 0;
// Pixels between the question and the first row, and between rows.
constexpr int kRowGap = 6;

// The entries that choose a type, compared ignoring case in this order; any other is type 0.
struct TYPE_BY_ENTRY {
    LPCSTR pszFeatureId;
    int nType;
};
const TYPE_BY_ENTRY kTypeByEntry[] = {
    {"fund.JJCP", CPTYPE_JJ},
    {"CYBCP", CPTYPE_CYB},
    {"fund.JGBJJCP", CPTYPE_JGB},
    {CP_TZFXCP_FEATURE, CPTYPE_GPFX},
};

// Rows are found by arithmetic, so the label IDs must be consecutive in the dialog resource: row 3
// is IDC_CP_LABEL_FIRST + 3. The same holds for the option buttons in RadioId.
UINT LabelId(int k) {
    return IDC_CP_LABEL_FIRST + k;
}

UINT RadioId(int k) {
    return IDC_CP_OPTION_FIRST + k;
}

// Only reports what parsing already mended; the question is shown either way. The conditions are
// independent, so one question can give several lines.
void TraceQuestionMends(int nIndex, const QUESTIONNAIRE_QUESTION& q) {
    if (q.bOptionsCut)
        DebugTrace("questionnaire: question %d has %d options; the first %d are shown\n", nIndex,
                   q.nOptionCountGiven, CP_MAX_OPTIONS);
    if (q.bCountNegative)
        DebugTrace("questionnaire: question %d has a negative option count (%d), taken as 0\n", nIndex,
                   q.nOptionCountGiven);
    if (q.bCountInvalid)
        DebugTrace("questionnaire: question %d has an option count that is not a number, taken as 0\n",
                   nIndex);
    if (q.bTextsCut)
        DebugTrace("questionnaire: question %d has texts longer than %d bytes, cut\n", nIndex, CP_TEXT_MAX);
}

} // namespace

// One range entry serves all option rows, which again needs CP_OPTION_ROWS consecutive IDs. A row
// added outside that range would never reach OnOptionClicked.
BEGIN_MESSAGE_MAP(CJJCP, CFeatureDlg)
ON_BN_CLICKED(IDC_CP_NEXT, &CJJCP::OnNext)
ON_BN_CLICKED(IDC_CP_CANCEL, &CJJCP::OnCancelButton)
ON_CONTROL_RANGE(BN_CLICKED, IDC_CP_OPTION_FIRST, IDC_CP_OPTION_FIRST + CP_OPTION_ROWS - 1,
                 &CJJCP::OnOptionClicked)
ON_MESSAGE(WM_JOB_ANSWER, &CJJCP::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CJJCP::OnFeatureActivate)
ON_MESSAGE(WM_FEATURE_REFRESH, &CJJCP::OnFeatureRefresh)
ON_WM_SIZE()
ON_MESSAGE(WM_MOUSEMOVE, &CJJCP::OnDefaultPassThrough)
END_MESSAGE_MAP()

CJJCP::CJJCP()
    : m_nChoice(-1), m_nQuestionCount(0), m_nQuestionIndex(0), m_szAnswers{}, m_nType(CPTYPE_JJ),
      m_nOptionCount(0), m_bConfirmPending(FALSE), m_bOpinionPending(TRUE), m_bLayoutFrozen(FALSE),
      m_bFirstSize(TRUE), m_bContentPending(FALSE) {}

// The type test matters: closing a questionnaire of another type must leave a running stock
// assessment marked as in progress.
CJJCP::~CJJCP() {
    // The stock assessment is over once its screen goes, whether or not the host said so.
    if (m_nType == CPTYPE_GPFX)
        g_TZFXCPInProgress = 0;
}

// ---- IFeature -----------------------------------------------------------------------------------

void CJJCP::OnHostNotify(IFeatureEntry* pEntry, LPARAM) {
    // The host calls in from outside the module, so the module's own MFC state has to be made
    // current before other code here runs.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    if (pszName && std::strcmp(pszName, CP_TZFXCP_FEATURE) == 0)
        g_TZFXCPInProgress = 0;
}

// Switches just the two buttons; the option rows keep their state. A button that the dialog does
// not have is skipped.
void CJJCP::EnableControls(BOOL bEnable) {
    if (CWnd* pNext = GetDlgItem(IDC_CP_NEXT))
        pNext->EnableWindow(bEnable);
    if (CWnd* pCancel = GetDlgItem(IDC_CP_CANCEL))
        pCancel->EnableWindow(bEnable);
}

// ---- Dialog -------------------------------------------------------------------------------------

void CJJCP::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    // Data exchange runs at each UpdateData, so the window handle is tested first: a control that
    // has already been replaced must not be replaced a second time.
    if (!m_btnNext.GetSafeHwnd())
        m_btnNext.ReplaceDlgItem(GetPort(), m_hWnd, IDC_CP_NEXT);
    if (!m_btnCancel.GetSafeHwnd())
        m_btnCancel.ReplaceDlgItem(GetPort(), m_hWnd, IDC_CP_CANCEL);
    for (int k = 0; k < CP_OPTION_ROWS; ++k) {
        if (!m_lblOptions[k].GetSafeHwnd())
            m_lblOptions[k].ReplaceDlgItem(GetPort(), m_hWnd, LabelId(k));
    }
    DDX_Text(pDX, IDC_CP_QUESTION, m_strQuestion);
    // Holds the zero-based position of the checked button in its group, or -1 when none is
    // checked. AppendAnswer writes this number into the answer string as it is.
    DDX_Radio(pDX, IDC_CP_OPTION_FIRST, m_nChoice);
}

BOOL CJJCP::OnInitDialog() {
    CFeatureDlg::OnInitDialog();

    // The type decides the cache name, the request's kind field and the submission, so it has to
    // be known before the first pass starts.
    m_nType = TypeForEntry(EntryName());
    m_bLayoutFrozen = FALSE;
    HideRows(0);
    if (ShowsCancelButton())
        ShowItem(IDC_CP_CANCEL, TRUE);
    return TRUE;
}

// ---- Activation ---------------------------------------------------------------------------------

LRESULT CJJCP::OnFeatureActivate(WPARAM, LPARAM) {
    // Activation always begins a new pass, so choices made before the screen was left are
    // discarded.
    StartPass();
    SetDlgItemText(IDC_CP_NEXT, GetString(nullptr, g_FirmVariant == 33 ? IDS_READ_CONFIRM_OK : IDS_CP_NEXT));
    if (CWnd* pNext = GetDlgItem(IDC_CP_NEXT))
        pNext->SetFocus();
    UpdateData(FALSE);
    for (int k = 0; k < CP_OPTION_ROWS; ++k)
        RepaintLabel(k);
    return 0;
}

LRESULT CJJCP::OnFeatureRefresh(WPARAM, LPARAM) {
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    // A refresh restarts the questionnaire and loses the choices made so far, so only the screen
    // that is active at the moment obeys it; others keep their position.
    if (!pActive || pActive->GetHwnd() != m_hWnd)
        return 0;
    StartPass();
    return 0;
}

int CJJCP::TypeForEntry(const CString& strFeatureId) const {
    for (const TYPE_BY_ENTRY& row : kTypeByEntry) {
        // Case does not matter here: an entry named "cybcp" matches "CYBCP" and gives CPTYPE_CYB.
        if (strFeatureId.CompareNoCase(row.pszFeatureId) == 0)
            return row.nType;
    }
    return CPTYPE_JJ;
}

const CP_ANSWER_RULES& CJJCP::AnswerRules() const {
    return GetQuestionnaireAnswerRules(FALSE);
}

// ShowQuestion reads under this name and OnContentAnswer stores under it, so both must keep using
// it or stored content would not be found.
LPCSTR CJJCP::CacheName() const {
    return GetQuestionnaireCacheName(m_nType, AnswerRules().bExtended);
}

// Everything of the previous pass is hidden and reset before the source of the content is chosen,
// so no old question can be answered while a request is still out.
void CJJCP::StartPass() {
    HideRows(0);
    HideAnswerInputs();
    ShowAndEnable(IDC_CP_QUESTION, FALSE);
    m_nQuestionIndex = 0;
    // Ending the string at its first byte is enough, because AppendToAnswers finds the end by
    // measuring the string and overwrites what follows.
    m_szAnswers[0] = '\0';

    // Types 0, 1 and 4 look in the cache; any other type looks under "", where nothing is kept, and
    // so asks the server at every activation.
    LPCSTR pszName = "";
    if (m_nType == CPTYPE_JJ || m_nType == CPTYPE_CYB || m_nType == CPTYPE_JGB)
        pszName = GetQuestionnaireCacheName(m_nType);
    BOOL bCached = FALSE;
    if (IAddinPort* pPort = GetPort()) {
        CKxClientPtr client(pPort->GetClient());
        CKxJobPtr cached(pPort->GetCachedAnswer(client.Get(), pszName, 0));
        // A cached answer without rows counts as no answer, so the server is asked again.
        bCached = cached.IsValid() && cached->GetRowCount() > 0;
    }
    if (bCached)
        ShowQuestion(0);
    else
        RequestQuestionnaire(m_nType);
}

void CJJCP::RequestQuestionnaire(int nType) {
    if (m_bContentPending) {
        // The content asked for before is still on its way; its answer starts the questionnaire.
        return;
    }
    // The wait starts before sending. A failed send must end it below, or the buttons would stay
    // blocked; after a successful one OnJobAnswer ends it.
    BeginWaitAndDisable();
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client.IsValid() ? client->CreateJob(0, 0) : nullptr);
    BOOL bSent = FALSE;
    if (job.IsValid()) {
        char szType[16];
        std::snprintf(szType, sizeof(szType), "%d", nType);
        job->Reset(0);
        job->SetFuncNo(FUNC_QUESTIONNAIRE_QUERY);
        job->SetField(FIELD_CURRENCY, "-1", 0);
        job->SetField(FIELD_OP_MODE, "-1", 0);
        job->SetField(FIELD_KIND, szType, 0);
        // OnJobAnswer compares its lParam with this same function number to know that the content
        // request is over.
        bSent = job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_QUESTIONNAIRE_QUERY, 0);
    }
    if (!bSent) {
        DebugTrace("questionnaire: request 138 could not be sent\n");
        EndWaitAndEnable();
        HostMessageBox(GetString(nullptr, IDS_CP_NO_JOB), GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONHAND);
        return;
    }
    // Set only once the request is out, so that a failed send leaves the next activation free to
    // ask again.
    m_bContentPending = TRUE;
}

// ---- Questions ----------------------------------------------------------------------------------

void CJJCP::ShowQuestion(int nIndex) {
    // The content is parsed from the cached answer anew for each question instead of being kept in
    // the object. If the cache no longer has it, the screen is left as it is.
    IAddinPort* pPort = GetPort();
    if (!pPort)
        return;
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr job(pPort->GetCachedAnswer(client.Get(), CacheName(), 0));
    if (!job.IsValid())
        return;
    CJobAnswerRows rows(job.Get());
    QUESTIONNAIRE content;
    m_nQuestionCount = ParseQuestionnaire(rows, &content);
    // The job is given up as soon as it has been parsed; below this point only content may be
    // read, since rows was built on that job.
    job.Reset();
    // With a count of 0, OnNext takes its branch for finished questions and, having no answers,
    // sends nothing.
    if (m_nQuestionCount <= 0)
        return;

    m_nOptionCount = 0;
    if (nIndex >= 0 && nIndex < m_nQuestionCount) {
        const QUESTIONNAIRE_QUESTION& q = content.questions[static_cast<size_t>(nIndex)];
        TraceQuestionMends(nIndex, q);
        SetDlgItemText(IDC_CP_QUESTION, q.strText);
        ShowAndEnable(IDC_CP_QUESTION, TRUE);
        m_nOptionCount = q.nOptionCount;
        ShowQuestionInputs(q);
        // Brings the new question text from the control into m_strQuestion. Without it the
        // UpdateData(FALSE) below would write the previous question's text back over the new one.
        UpdateData(TRUE);
    }

    // A question past the last row (none to show) counts as one without options.
    UINT nButtonText = IDS_CP_NEXT;
    // The button text goes by m_nQuestionIndex and not by nIndex, so callers set the member first.
    // With 5 questions, index 4 gives the submit text.
    if (m_nQuestionIndex == m_nQuestionCount - 1)
        nButtonText = IDS_CP_SUBMIT;
    else if (g_FirmVariant == 33 && m_nQuestionIndex == 0)
        nButtonText = IDS_READ_CONFIRM_OK;
    SetDlgItemText(IDC_CP_NEXT, GetString(nullptr, nButtonText));

    if (g_JJCPSelectFirst) {
        m_nChoice = 0;
        SetLabelColor(0, kChosenColor);
    } else {
        // A question without options gets choice 0, so that pressing next records "0;" instead of
        // asking for a choice. Otherwise -1 forces the investor to choose.
        m_nChoice = m_nOptionCount == 0 ? 0 : -1;
    }
    // Closes rows left over from the previous question: going from 5 options to 3 hides rows 3 and
    // 4.
    HideRows(m_nOptionCount);

    UpdateData(FALSE);
    LayoutOptions();
}

void CJJCP::ShowQuestionInputs(const QUESTIONNAIRE_QUESTION& q) {
    // Bounded by the rows of the dialog as well as by the question's count, because both control
    // IDs and option texts are indexed by k.
    for (int k = 0; k < q.nOptionCount && k < CP_OPTION_ROWS; ++k) {
        SetDlgItemText(LabelId(k), q.strOptions[k]);
        ShowAndEnable(RadioId(k), TRUE);
        ShowAndEnable(LabelId(k), TRUE);
    }
}

// The control that LayoutOptions moves together with the label of row k. Null is allowed there,
// and such a row adds no height.
CWnd* CJJCP::RowControl(int k) {
    return GetDlgItem(RadioId(k));
}

// Works in screen coordinates, since the question's rectangle comes from GetWindowRect.
int CJJCP::RowsTop(const CRect& rcQuestion) {
    return rcQuestion.bottom;
}

void CJJCP::LayoutOptions() {
    CWnd* pQuestion = GetDlgItem(IDC_CP_QUESTION);
    if (!pQuestion)
        return;
    CRect rcClient;
    GetClientRect(&rcClient);
    const int nWidth = rcClient.Width();
    int nFontHeight = 0;
    if (CFont* pFont = pQuestion->GetFont()) {
        LOGFONT lf{};
        // A negative lfHeight is the character height in pixels, so the sign is turned. A positive
        // one gives a negative value here, which the lower limit of one line below catches.
        if (pFont->GetLogFont(&lf))
            nFontHeight = -lf.lfHeight;
    }
    CRect rcQuestion;
    pQuestion->GetWindowRect(&rcQuestion);
    // A third of the question's height serves as the height of one text line: a question 60 pixels
    // high gives 21.
    const int nUnit = rcQuestion.Height() / 3 + 1;
    // From here y is a screen coordinate that runs down the rows and finally places the buttons.
    // Each rectangle is converted to client coordinates just before its control is moved.
    int y = RowsTop(rcQuestion) + kRowGap;

    for (int k = 0; k < m_nOptionCount && k < CP_OPTION_ROWS; ++k) {
        CWnd* pLabel = GetDlgItem(LabelId(k));
        if (!pLabel)
            continue;
        CWnd* pPartner = RowControl(k);
        // Lines the text needs: a GBK character is two bytes wide, a line W pixels. A view without
        // width (or a font without height) gives one line.
        int nLines = 1;
        // For example, 80 bytes of text, font height 12 and width 400 give 41 * 12 / 400 + 1 = 2
        // lines, so with a unit of 21 the row is 42 pixels high. The added 1 covers the part that
        // integer division drops.
        if (nWidth > 0)
            nLines = (pLabel->GetWindowTextLength() / 2 + 1) * nFontHeight / nWidth + 1;
        if (nLines < 1)
            nLines = 1;
        const int nBottom = y + nUnit * nLines;
        for (CWnd* pItem : {pLabel, pPartner}) {
            if (!pItem)
                continue;
            CRect rc;
            pItem->GetWindowRect(&rc);
            rc.top = y;
            rc.bottom = nBottom;
            ScreenToClient(&rc);
            pItem->MoveWindow(&rc);
        }
        // A row without its control (a question of no choice) takes no room.
        if (pPartner)
            y = nBottom + kRowGap;
    }

    // Both buttons go directly below the last row and keep their height. Without options, y is
    // still one gap below the question, so they move up to it.
    for (UINT nID : {static_cast<UINT>(IDC_CP_NEXT), static_cast<UINT>(IDC_CP_CANCEL)}) {
        CWnd* pButton = GetDlgItem(nID);
        if (!pButton)
            continue;
        CRect rc;
        pButton->GetWindowRect(&rc);
        const int nHeight = rc.Height();
        rc.top = y;
        rc.bottom = y + nHeight;
        ScreenToClient(&rc);
        pButton->MoveWindow(&rc);
    }
    ShowItem(IDC_CP_NEXT, TRUE);
    if (ShowsCancelButton())
        ShowItem(IDC_CP_CANCEL, TRUE);
}

void CJJCP::OnSize(UINT nType, int cx, int cy) {
    CFeatureDlg::OnSize(nType, cx, cy);
    // The first size message goes to the base class alone; rows are adjusted from the second on.
    if (m_bFirstSize) {
        m_bFirstSize = FALSE;
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    for (int k = 0; k < CP_OPTION_ROWS; ++k) {
        CWnd* pLabel = GetDlgItem(LabelId(k));
        if (!pLabel)
            continue;
        CRect rc;
        pLabel->GetWindowRect(&rc);
        ScreenToClient(&rc);
        // LayoutOptions changes only top and bottom edges, so the label's width has to follow the
        // window here.
        rc.right = rcClient.right;
        pLabel->MoveWindow(&rc);
    }
    if (!m_bLayoutFrozen)
        LayoutOptions();
}

// ---- The investor's input -----------------------------------------------------------------------

void CJJCP::OnOptionClicked(UINT) {
    // The control ID is not needed: HighlightChoice reads the checked button from the dialog
    // itself.
    HighlightChoice();
}

void CJJCP::HighlightChoice() {
    UpdateData(TRUE);
    for (int k = 0; k < CP_OPTION_ROWS; ++k)
        SetLabelColor(k, kNormalColor);
    // With no choice (-1) all labels simply stay in the normal colour.
    if (m_nChoice >= 0 && m_nChoice < CP_OPTION_ROWS) {
        SetLabelColor(m_nChoice, kChosenColor);
        RepaintLabel(m_nChoice);
    }
}

void CJJCP::OnNext() {
    // A press that arrives while the answers (or the content) are on their way sends nothing.
    if (IsWaiting())
        return;
    if (g_QueryOnlyMode) {
        HostMessageBox(GetString(nullptr, IDS_QUERY_ONLY_NO_TRADE), GetString(nullptr, IDS_CAPTION_TIP),
                       MB_ICONINFORMATION);
        return;
    }
    if (m_nQuestionIndex >= m_nQuestionCount) {
        // Every question is answered: the submission was refused or could not go out. The same
        // answers go again; with none (after a result) there is nothing to send.
        if (m_szAnswers[0] != '\0')
            SubmitAnswers();
        return;
    }
    // AppendAnswer looks only at m_nChoice, so the checked button has to be fetched first.
    UpdateData(TRUE);
    // On failure the index stays too, which keeps the number of stored answers equal to the index.
    if (!AppendAnswer())
        return;
    ++m_nQuestionIndex;
    for (int k = 0; k < CP_OPTION_ROWS; ++k)
        SetLabelColor(k, kNormalColor);
    // With 3 questions the third press raises the index from 2 to 3 and submits. The index then
    // stays at 3, which is how a later press is recognised as a repeat.
    if (m_nQuestionIndex == m_nQuestionCount) {
        SubmitAnswers();
        return;
    }
    ShowItem(IDC_CP_QUESTION, FALSE);
    ShowQuestion(m_nQuestionIndex);
}

BOOL CJJCP::AppendAnswer() {
    if (m_nChoice == -1) {
        HostMessageBox(GetString(nullptr, IDS_CP_CHOOSE_ANSWER), GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONINFORMATION);
        return FALSE;
    }
    char szAnswer[16];
    // Each choice is followed by a semicolon: choices 2, 0 and 1 add up to "2;0;1;".
    std::snprintf(szAnswer, sizeof(szAnswer), "%d;", m_nChoice);
    if (!AppendToAnswers(szAnswer)) {
        // Cannot happen with at most 255 questions of at most 10 options; never send a cut string.
        DebugTrace("questionnaire: the answer string is full\n");
        return FALSE;
    }
    return TRUE;
}

BOOL CJJCP::AppendToAnswers(LPCSTR pszText) {
    const size_t nUsed = std::strlen(m_szAnswers);
    const size_t nText = std::strlen(pszText);
    // The sum must stay below the buffer size because the terminating zero needs a byte as well.
    // On refusal the stored string is unchanged.
    if (nUsed + nText >= sizeof(m_szAnswers))
        return FALSE;
    std::memcpy(m_szAnswers + nUsed, pszText, nText + 1);
    return TRUE;
}

void CJJCP::SubmitAnswers() {
    const int nMode = GetSubmitModeForVariant(g_FirmVariant);
    // These marks are set before sending, so they are already in place when the answer arrives.
    if (g_FirmVariant == 27 || g_FirmVariant == 32)
        m_bConfirmPending = TRUE;
    if (g_FirmVariant == 35)
        m_bOpinionPending = TRUE;
    // A failed send keeps both the answers and the index, so the next press of the button sends
    // the same string again.
    if (!SendAssessment(this, GetPort(), m_hWnd, m_nType, m_szAnswers, nMode, FUNC_RISK_ASSESS_SUBMIT))
        HostMessageBox(GetString(nullptr, IDS_CP_NO_JOB), GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONHAND);
}

void CJJCP::OnCancelButton() {
    if (IsWaiting())
        return;
    if (g_FirmVariant == 27 || g_FirmVariant == 32) {
        // The answers given so far go to the server as cancelled.
        if (!SendAssessment(this, GetPort(), m_hWnd, m_nType, m_szAnswers, CPMODE_CANCEL,
                            FUNC_RISK_ASSESS_SUBMIT))
            HostMessageBox(GetString(nullptr, IDS_CP_NO_JOB), GetString(nullptr, IDS_CP_CAPTION_INFO),
                           MB_ICONHAND);
        return;
    }
    // The questionnaire starts again.
    m_nQuestionIndex = 0;
    m_szAnswers[0] = '\0';
    ShowItem(IDC_CP_QUESTION, FALSE);
    ShowQuestion(0);
}

// ---- Answers ------------------------------------------------------------------------------------

LRESULT CJJCP::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    // Cleared by lParam before the job is even fetched. If this waited until after the early
    // returns below, a failed fetch would leave the mark set and RequestQuestionnaire would never
    // ask again.
    if (lParam == FUNC_QUESTIONNAIRE_QUERY)
        m_bContentPending = FALSE;
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job.IsValid()) {
        EndWaitAndEnable();
        HostMessageBox(GetString(nullptr, IDS_CP_NO_JOB), GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONHAND);
        return -1;
    }
    // Only the low 16 bits are compared: 0x1008A would become 0x8A, which is 138.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    if (nFuncNo != FUNC_QUESTIONNAIRE_QUERY && nFuncNo != FUNC_RISK_ASSESS_SUBMIT) {
        // Not an answer of this screen's requests: it leaves the screen's state (and a request
        // still on its way) alone.
        return 0;
    }
    if (const int nKind = job->HasError()) {
        EndWaitAndEnable();
        if (HidesNextOnRefusal(AnswerRules(), g_FirmVariant))
            ShowItem(IDC_CP_NEXT, FALSE);
        LPCSTR pszError = job->GetErrorText();
        if (!pszError)
            pszError = "";
        CString text;
        // With g_WEAKTIP the investor sees the server's text alone; otherwise the error kind and
        // code are put into the message with it.
        if (g_WEAKTIP)
            text = pszError;
        else
            text.Format(GetString(nullptr, IDS_CP_ERROR_FORMAT), nKind, job->GetErrorCode(), pszError);
        HostMessageBox(text, GetString(nullptr, IDS_CP_CAPTION_INFO), AnswerRules().nRefusalFlags);
        return -1;
    }
    // The wait ends before the answer is handled, since OnNext and OnCancelButton do nothing while
    // it lasts.
    EndWaitAndEnable();
    return nFuncNo == FUNC_QUESTIONNAIRE_QUERY ? OnContentAnswer(job.Get()) : OnResultAnswer(job.Get());
}

LRESULT CJJCP::OnContentAnswer(IKxJob* pJob) {
    CJobAnswerRows rows(pJob);
    QUESTIONNAIRE content;
    ParseQuestionnaire(rows, &content);
    if (content.questions.empty()) {
        // Nothing to answer: nothing is kept, so the next activation asks again.
        DebugTrace("questionnaire: the content of type %d has no questions\n", m_nType);
        return 0;
    }
    if (content.RowsDropped() > 0)
        DebugTrace("questionnaire: the content of type %d has %d questions; the first %d are used\n", m_nType,
                   content.nRows, CP_MAX_QUESTIONS);
    // Storing must come before ShowQuestion, which takes the question from the cache and not from
    // this job.
    LPCSTR pszName = CacheName();
    if (*pszName)
        GetPort()->PutCachedAnswer(pszName, pJob, 0);
    ShowQuestion(0);
    WriteUserFlag(GetPort(), UF_QUESTIONNAIRE_INDEX, 0);
    return 0;
}

// ---- Helpers ------------------------------------------------------------------------------------

void CJJCP::HideRows(int nFrom) {
    // A negative start counts as 0, and a start at or beyond CP_OPTION_ROWS hides nothing.
    for (int k = nFrom < 0 ? 0 : nFrom; k < CP_OPTION_ROWS; ++k) {
        ShowAndEnable(RadioId(k), FALSE);
        ShowAndEnable(LabelId(k), FALSE);
    }
}

// Changes visibility only; use ShowAndEnable where a hidden control must not react to the keyboard
// either.
void CJJCP::ShowItem(UINT nID, BOOL bShow) {
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CJJCP::ShowAndEnable(UINT nID, BOOL bOn) {
    CWnd* pItem = GetDlgItem(nID);
    if (!pItem)
        return;
    pItem->ShowWindow(bOn ? SW_SHOW : SW_HIDE);
    pItem->EnableWindow(bOn);
}

void CJJCP::SetLabelColor(int k, COLORREF color) {
    if (k < 0 || k >= CP_OPTION_ROWS)
        return;
    // A label that has no settings object keeps its colour without any message.
    if (IControlSettings* pSettings = m_lblOptions[k].GetSettings())
        pSettings->SetTextColor(color);
}

void CJJCP::RepaintLabel(int k) {
    CWnd* pLabel = GetDlgItem(LabelId(k));
    if (!pLabel)
        return;
    CRect rc;
    pLabel->GetWindowRect(&rc);
    ScreenToClient(&rc);
    // The area is invalidated on the dialog and not on the label, which is why the label's screen
    // rectangle is converted to client coordinates first.
    InvalidateRect(&rc);
}

CString CJJCP::EntryName() {
    IFeatureEntry* pEntry = GetEntry();
    // A missing entry or name becomes an empty text, which TypeForEntry turns into CPTYPE_JJ.
    LPCSTR pszName = pEntry ? pEntry->GetName() : nullptr;
    return CString(pszName ? pszName : "");
}

// Variant 37 has the button too, but there OnCancelButton restarts the questionnaire, while 27 and
// 32 send the answers as cancelled.
BOOL CJJCP::ShowsCancelButton() {
    return g_FirmVariant == 27 || g_FirmVariant == 37 || g_FirmVariant == 32;
}

void RegisterQuestionnaireScreen() {
    // The host's size argument must belong to the same class as the creating function, so change
    // both together.
    SetFeatureFactory("CJJCP", &CreateFeatureObject<CJJCP>, sizeof(CJJCP));
}

namespace {

// Initialising this constant performs the registration when the module is loaded, so
// SetFeatureFactory has to work during static initialisation. The comma expression exists to give
// a value, which nobody reads.
[[maybe_unused]] const bool g_bQuestionnaireRegistered = (RegisterQuestionnaireScreen(), true);

} // namespace
