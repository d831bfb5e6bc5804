/*
 * Shows an assessment result and lets the investor name another risk type, which is sent to the
 * server as a level code. A click keeps at most one box ticked and stores its code in m_nLevel;
 * OnOK sends that code without waiting, and OnJobAnswer receives the reply as a window message.
 * m_bRequestPending joins the two: it is set once the send succeeds and cleared when the reply is
 * handled, with OK disabled in between.
 */
#include "orvanta/compliance/risk_type_dlg.h"

#include "orvanta/compliance/questionnaire_content.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/messages.h"
#include "host/protocol.h"

#include <cstdio>

namespace {

// The submission mode of a risk type the investor names.
constexpr int kRiskTypeMode = 6;

// Indexed by box number minus one. The code equals the box number only up to 3: box 4 gives 5 and
// box 5 gives 6.
const int kLevelCodes[RISK_TYPE_COUNT] = {1, 2, 3, 5, 6};

} // namespace

BEGIN_MESSAGE_MAP(CRiskTypeDlg, CHostModalDlg)
ON_CONTROL_RANGE(BN_CLICKED, IDC_RISK_TYPE_FIRST, IDC_RISK_TYPE_FIRST + RISK_TYPE_COUNT - 1,
                 &CRiskTypeDlg::OnLevelClicked)
ON_MESSAGE(WM_JOB_ANSWER, &CRiskTypeDlg::OnJobAnswer)
END_MESSAGE_MAP()

CRiskTypeDlg::CRiskTypeDlg(const FEATURE_CONTEXT& context, CWnd* pParent)
    : CHostModalDlg(IDD_RISK_TYPE, pParent), m_bLevel{}, m_nType(0), m_nLevel(0), m_bRequestPending(FALSE) {
    CopyContext(context);
}

int CRiskTypeDlg::LevelCode(int n) {
    return n >= 1 && n <= RISK_TYPE_COUNT ? kLevelCodes[n - 1] : 0;
}

void CRiskTypeDlg::DoDataExchange(CDataExchange* pDX) {
    CHostModalDlg::DoDataExchange(pDX);
    // Every UpdateData call comes through here, so the handle test lets the OK button be replaced
    // only the first time.
    if (!m_btnOK.GetSafeHwnd())
        m_btnOK.ReplaceDlgItem(GetPort(), m_hWnd, IDOK);
    for (int i = 0; i < RISK_TYPE_COUNT; ++i)
        DDX_Check(pDX, IDC_RISK_TYPE_FIRST + i, m_bLevel[i]);
}

BOOL CRiskTypeDlg::OnInitDialog() {
    CHostModalDlg::OnInitDialog();
    SetDlgItemText(IDC_RISK_TYPE_TEXT, m_strText);
    CenterWindow(GetParent());
    return TRUE;
}

void CRiskTypeDlg::OnLevelClicked(UINT nID) {
    const int n = static_cast<int>(nID - IDC_RISK_TYPE_FIRST) + 1;
    UpdateData(TRUE);
    // Unticking a box leaves m_nLevel at its old code; OnOK decides by the ticks, so that code is
    // not sent while no box is ticked.
    if (n >= 1 && n <= RISK_TYPE_COUNT && m_bLevel[n - 1])
        SelectLevel(n);
}

// Only the other boxes are cleared: OnLevelClicked has already found box n ticked. The closing
// UpdateData puts the cleared values on screen.
void CRiskTypeDlg::SelectLevel(int n) {
    m_nLevel = LevelCode(n);
    for (int i = 0; i < RISK_TYPE_COUNT; ++i)
        if (i != n - 1)
            m_bLevel[i] = FALSE;
    UpdateData(FALSE);
}

void CRiskTypeDlg::OnOK() {
    if (m_bRequestPending) {
        // A press (or Enter) while the type named is on its way sends nothing more.
        return;
    }
    UpdateData(TRUE);
    BOOL bTicked = FALSE;
    for (BOOL b : m_bLevel)
        bTicked = bTicked || b;
    if (!bTicked) {
        EndDialog(IDOK);
        return;
    }

    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client.IsValid() ? client->CreateJob(0, 0) : nullptr);
    BOOL bSent = FALSE;
    if (job.IsValid()) {
        char szNumber[16];
        job->Reset(0);
        job->SetFuncNo(FUNC_RISK_ASSESS_SUBMIT);
        std::snprintf(szNumber, sizeof(szNumber), "%d", m_nType);
        job->SetField(FIELD_KIND, szNumber, 0);
        std::snprintf(szNumber, sizeof(szNumber), "%d", kRiskTypeMode);
        job->SetField(FIELD_OP_MODE, szNumber, 0);
        std::snprintf(szNumber, sizeof(szNumber), "%d", m_nLevel);
        job->SetField(FIELD_TEXT, szNumber, 0);
        // The reply is posted to this window as WM_JOB_ANSWER, so the dialog stays responsive and
        // OnJobAnswer finishes the work.
        bSent = job->Send(m_hWnd, WM_JOB_ANSWER, FUNC_RISK_ASSESS_SUBMIT, 0);
    }
    // A failed send leaves the pending flag and OK untouched, so the investor can press again.
    if (!bSent) {
        DebugTrace("risk type: request 136 could not be sent\n");
        ShowBox(GetString(nullptr, IDS_CP_NO_JOB), MB_ICONHAND);
        return;
    }
    m_bRequestPending = TRUE;
    EnableOk(FALSE);
}

LRESULT CRiskTypeDlg::OnJobAnswer(WPARAM wParam, LPARAM) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job.IsValid()) {
        m_bRequestPending = FALSE;
        EnableOk(TRUE);
        ShowBox(GetString(nullptr, IDS_CP_NO_JOB), MB_ICONHAND);
        return -1;
    }
    // An answer to some other function is ignored before the pending flag is touched, so it cannot
    // turn OK back on early.
    if ((job->GetFuncNo() & 0xFFFF) != FUNC_RISK_ASSESS_SUBMIT)
        return 0;
    m_bRequestPending = FALSE;
    // After a server error the dialog stays open with OK enabled, and the same or another type can
    // be sent.
    if (job->HasError()) {
        LPCSTR pszError = job->GetErrorText();
        EnableOk(TRUE);
        ShowBox(pszError ? pszError : "", MB_ICONHAND);
        return 0;
    }
    CJobAnswerRows rows(job.Get());
    // The text is taken into a string of its own before the job is released below; an answer
    // without rows gives an empty text and no box.
    const CString text =
        rows.FirstRow() ? CutTextAtCharBoundary(rows.Field(FIELD_TEXT), CP_TEXT_MAX) : CString();
    job.Reset();
    if (!text.IsEmpty())
        ShowBox(text, MB_ICONEXCLAMATION);
    EndDialog(IDOK);
    return 0;
}

void CRiskTypeDlg::EnableOk(BOOL bEnable) {
    if (CWnd* pOk = GetDlgItem(IDOK))
        pOk->EnableWindow(bEnable);
}

int CRiskTypeDlg::ShowBox(LPCSTR pszText, UINT nFlags) {
    IKxGUIUtility* pGui = GetGuiUtility();
    if (!pGui)
        return 0;
    return pGui->MessageBox(pszText, GetString(nullptr, IDS_CP_CAPTION_INFO), nFlags, m_hWnd, nullptr);
}
