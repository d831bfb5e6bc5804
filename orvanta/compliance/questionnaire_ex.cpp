/*
 * Runs a questionnaire in which each question brings its own answer kind, on top of the CJJCP
 * screen. ShowQuestionInputs stores the kind in m_nAnswerKind and shows the matching inputs;
 * RowControl, RowsTop and AppendAnswer branch on that member, so it must have run for the question
 * before they do. Answers go into the inherited m_szAnswers through AppendToAnswers, and a refused
 * answer leaves that string unchanged. The class registers its factory when the module loads.
 */
#include "orvanta/compliance/questionnaire_ex.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "win/messages.h"

#include <cstring>

namespace {

// The entries that choose a type, compared ignoring case in this order; any other is type 0.
// "fund.JGBCJJCPEX" is no entry of this screen: no entry registers it.
struct TYPE_BY_ENTRY {
    LPCSTR pszFeatureId;
    int nType;
};
const TYPE_BY_ENTRY kTypeByEntry[] = {
    {"JJCPEX", CPTYPE_JJ},           {"CYBCP", CPTYPE_CYB},
    {"fund.JGBCJJCPEX", CPTYPE_JGB}, {CP_TZFXCP_FEATURE, CPTYPE_GPFX},
    {"DZHF", CPTYPE_DZHF},
};

UINT RadioId(int k) {
    return IDC_CP_OPTION_FIRST + k;
}

UINT LabelId(int k) {
    return IDC_CP_LABEL_FIRST + k;
}

UINT CheckId(int k) {
    return IDC_CP_CHECK_FIRST + k;
}

// The separators of the answer string, which a free text may not hold.
BOOL HoldsSeparator(const CString& text) {
    // Both separators lie below 0x40, the lowest GBK trail byte, so half of a double-byte
    // character is not mistaken for one.
    return text.Find(';') >= 0 || text.Find('#') >= 0;
}

} // namespace

BEGIN_MESSAGE_MAP(CJJCPEX, CJJCP)
END_MESSAGE_MAP()

CJJCPEX::CJJCPEX() : m_nAnswerKind(ANSWER_SINGLE) {}

void CJJCPEX::DoDataExchange(CDataExchange* pDX) {
    CJJCP::DoDataExchange(pDX);
    // Works both ways: AppendTextAnswer reads the member, so UpdateData(TRUE) must come first,
    // while UpdateData(FALSE) overwrites what is typed in the edit.
    DDX_Text(pDX, IDC_CP_ANSWER_TEXT, m_strAnswerText);
}

const CP_ANSWER_RULES& CJJCPEX::AnswerRules() const {
    return GetQuestionnaireAnswerRules(TRUE);
}

int CJJCPEX::TypeForEntry(const CString& strFeatureId) const {
    for (const TYPE_BY_ENTRY& row : kTypeByEntry) {
        if (strFeatureId.CompareNoCase(row.pszFeatureId) == 0)
            return row.nType;
    }
    return CPTYPE_JJ;
}

void CJJCPEX::HideRows(int nFrom) {
    CJJCP::HideRows(nFrom);
    // The base call does not know the check boxes. A negative nFrom is raised to 0 so that CheckId
    // stays within its ten IDs.
    for (int k = nFrom < 0 ? 0 : nFrom; k < CP_OPTION_ROWS; ++k)
        ShowAndEnable(CheckId(k), FALSE);
}

void CJJCPEX::HideAnswerInputs() {
    ShowItem(IDC_CP_ANSWER_TEXT, FALSE);
}

void CJJCPEX::ShowQuestionInputs(const QUESTIONNAIRE_QUESTION& q) {
    // A missing kind is no kind: the question shows its text only.
    m_nAnswerKind = q.bKindMissing ? ANSWER_KIND_INVALID : q.nAnswerKind;
    // A number that is no known kind, such as 2, is kept as it is and takes the default branch,
    // just like ANSWER_KIND_INVALID.
    switch (m_nAnswerKind) {
    case ANSWER_TEXT: {
        for (int k = 0; k < CP_OPTION_ROWS; ++k) {
            ShowAndEnable(RadioId(k), FALSE);
            ShowAndEnable(CheckId(k), FALSE);
            ShowItem(LabelId(k), FALSE);
        }
        // The text may take the room the answer string has left; the edit keeps an earlier text.
        const int nRoom = TextRoom();
        // EM_LIMITTEXT with 0 would lift the limit to the control's maximum, so 1 is sent when no
        // room is left; AppendToAnswers then refuses the text. The message restricts typing only
        // and does not shorten text already there.
        if (CWnd* pEdit = GetDlgItem(IDC_CP_ANSWER_TEXT))
            pEdit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(nRoom > 0 ? nRoom : 1), 0);
        ShowAndEnable(IDC_CP_ANSWER_TEXT, TRUE);
        break;
    }
    case ANSWER_MULTIPLE:
        for (int k = 0; k < CP_OPTION_ROWS; ++k) {
            ShowAndEnable(RadioId(k), FALSE);
            // Ticks left from an earlier question would otherwise be collected as answers to this
            // one.
            CheckDlgButton(CheckId(k), BST_UNCHECKED);
        }
        for (int k = 0; k < q.nOptionCount && k < CP_OPTION_ROWS; ++k) {
            SetDlgItemText(LabelId(k), q.strOptions[k]);
            ShowAndEnable(CheckId(k), TRUE);
            ShowAndEnable(LabelId(k), TRUE);
        }
        ShowItem(IDC_CP_ANSWER_TEXT, FALSE);
        break;
    case ANSWER_SINGLE:
        for (int k = 0; k < CP_OPTION_ROWS; ++k)
            ShowAndEnable(CheckId(k), FALSE);
        CJJCP::ShowQuestionInputs(q);
        ShowItem(IDC_CP_ANSWER_TEXT, FALSE);
        break;
    default:
        // The question's text only: rows and edit of an earlier question go.
        HideRows(0);
        HideAnswerInputs();
        break;
    }
}

CWnd* CJJCPEX::RowControl(int k) {
    switch (m_nAnswerKind) {
    case ANSWER_SINGLE:
        return GetDlgItem(RadioId(k));
    case ANSWER_MULTIPLE:
        return GetDlgItem(CheckId(k));
    default:
        return nullptr;
    }
}

int CJJCPEX::RowsTop(const CRect& rcQuestion) {
    CWnd* pEdit = GetDlgItem(IDC_CP_ANSWER_TEXT);
    // With the question ending at 200 and the edit at 260 the rows start at 260. Both are screen
    // coordinates, as GetWindowRect gives them.
    if (m_nAnswerKind != ANSWER_TEXT || !pEdit || !pEdit->IsWindowVisible())
        return rcQuestion.bottom;
    CRect rcEdit;
    pEdit->GetWindowRect(&rcEdit);
    return rcEdit.bottom > rcQuestion.bottom ? rcEdit.bottom : rcQuestion.bottom;
}

void CJJCPEX::CollectTickedOptions(CString& strText) {
    for (int i = 0; i < m_nOptionCount && i < CP_OPTION_ROWS; ++i) {
        if (CWnd* pBox = GetDlgItem(CheckId(i))) {
            if (pBox->SendMessage(BM_GETCHECK, 0, 0) == BST_CHECKED) {
                CString index;
                index.Format("%d", i);
                // Indices need no separator because they run from 0 to 9, one digit each: boxes 0,
                // 1 and 3 give "013", stored as "013;".
                strText += index;
            }
        }
    }
}

BOOL CJJCPEX::AppendAnswer() {
    switch (m_nAnswerKind) {
    case ANSWER_SINGLE:
        return CJJCP::AppendAnswer();
    case ANSWER_MULTIPLE: {
        CString ticked;
        CollectTickedOptions(ticked);
        if (ticked.IsEmpty()) {
            HostMessageBox(GetString(nullptr, IDS_CP_CHOOSE_ANSWER), GetString(nullptr, IDS_CP_CAPTION_INFO),
                           MB_ICONINFORMATION);
            return FALSE;
        }
        ticked += ";";
        // Ten ticked boxes take 11 characters, so the limit on questions, reckoned at two
        // characters per answer, does not guarantee room here.
        if (!AppendToAnswers(ticked)) {
            HostMessageBox(compliance_text::kCpAnswerTooLong, GetString(nullptr, IDS_CP_CAPTION_INFO),
                           MB_ICONINFORMATION);
            return FALSE;
        }
        return TRUE;
    }
    case ANSWER_TEXT:
        return AppendTextAnswer();
    default:
        // Nothing to answer: the question counts as answered.
        return TRUE;
    }
}

BOOL CJJCPEX::AppendTextAnswer() {
    if (m_strAnswerText.IsEmpty()) {
        HostMessageBox(GetString(nullptr, IDS_CP_FILL_IN_ANSWER), GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONINFORMATION);
        return FALSE;
    }
    if (HoldsSeparator(m_strAnswerText)) {
        HostMessageBox(compliance_text::kCpTextSeparatorRefused, GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONINFORMATION);
        return FALSE;
    }
    CString answer("#");
    answer += m_strAnswerText;
    if (!AppendToAnswers(answer)) {
        // A text kept from an earlier question, longer than the room left now.
        HostMessageBox(compliance_text::kCpAnswerTooLong, GetString(nullptr, IDS_CP_CAPTION_INFO),
                       MB_ICONINFORMATION);
        return FALSE;
    }
    return TRUE;
}

int CJJCPEX::TextRoom() const {
    // 511 characters at most, the '#' included.
    return static_cast<int>(sizeof(m_szAnswers)) - 1 - static_cast<int>(std::strlen(m_szAnswers)) - 1;
}

void RegisterQuestionnaireExScreen() {
    SetFeatureFactory("CJJCPEX", &CreateFeatureObject<CJJCPEX>, sizeof(CJJCPEX));
}

namespace {

// Nothing reads this constant; its initialiser makes the registration call, so removing it would
// remove the registration at load.
[[maybe_unused]] const bool g_bQuestionnaireExRegistered = (RegisterQuestionnaireExScreen(), true);

} // namespace
