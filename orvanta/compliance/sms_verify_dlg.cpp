/*
 * Runs a two-step code exchange over an answered job, which the caller sets before DoModal.
 * Start-up copies the phone number, the waiting time and both rows' tokens and check lists into
 * members. Row 0 then feeds the request for a code, which is sent without waiting, and row 1 feeds
 * the verification, which waits for its answer. The timer serves only the waiting time of the code
 * button. A verification answered without an error ends the dialog with IDOK; after any other
 * outcome the investor can try again.
 */
#include "orvanta/compliance/sms_verify_dlg.h"

#include "host/iaddinport.h"
#include "host/protocol.h"
#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/support/secure_wipe.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/char_fields.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

namespace {

// How much of the first row's texts the dialog looks at.
const int kTextBytes = 150 - 1;
const int kPhoneBytes = 50 - 1;
const int kParamBytes = 150 - 1;
const int kAnswerTextBytes = 1024 - 1;
// The part of the first row's text that holds the phone number.
const int kPhonePart = 7;
// Half of SDX_WAIT_MS, the time the check itself waits for an answer of request 198.
const int kVerifyWaitMs = 5000;
const UINT kSecondMs = 1000;
const UINT kInfoIcon = 0x40;

} // namespace

BEGIN_MESSAGE_MAP(CSmsVerifyDlg, CHostModalDlg)
ON_BN_CLICKED(IDC_SMS_GET_CODE, &CSmsVerifyDlg::OnGetCode)
ON_BN_CLICKED(IDC_SMS_CANCEL, &CSmsVerifyDlg::OnCloseButton)
ON_BN_CLICKED(IDC_SMS_OK, &CSmsVerifyDlg::OnVerify)
ON_WM_TIMER()
END_MESSAGE_MAP()

CSmsVerifyDlg::CSmsVerifyDlg(IAddin* pOwner, CWnd* pParent)
    : CHostModalDlg(IDD_SMS_VERIFY, pParent), m_pAnswer(nullptr), m_nSecondsLeft(SMS_DEFAULT_RESEND_SECONDS),
      m_nResendSeconds(SMS_DEFAULT_RESEND_SECONDS) {
    InitContextFromAddin(pOwner);
}

CSmsVerifyDlg::~CSmsVerifyDlg() {
    // The typed code is wiped here because the member's own destructor, which runs next, releases
    // the buffer.
    WipeText(m_strCode);
}

void CSmsVerifyDlg::DoDataExchange(CDataExchange* pDX) {
    CHostModalDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_SMS_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_SMS_CODE, m_strCode);
    IAddinPort* pPort = GetPort();
    // This method runs on each UpdateData call, in both directions. The handle tests make sure
    // that a button already attached is not replaced a second time.
    if (!m_btnGetCode.GetSafeHwnd())
        m_btnGetCode.ReplaceDlgItem(pPort, m_hWnd, IDC_SMS_GET_CODE);
    if (!m_btnCancel.GetSafeHwnd())
        m_btnCancel.ReplaceDlgItem(pPort, m_hWnd, IDC_SMS_CANCEL);
    if (!m_btnOk.GetSafeHwnd())
        m_btnOk.ReplaceDlgItem(pPort, m_hWnd, IDC_SMS_OK);
}

BOOL CSmsVerifyDlg::OnInitDialog() {
    CHostModalDlg::OnInitDialog();
    if (!m_pAnswer || !m_pAnswer->IsValid())
        return FALSE;
    CJobAnswerRows rows(m_pAnswer->Get());
    // A missing second row leaves its token and check list empty; its request still goes out.
    BOOL bRow = rows.FirstRow();
    for (int i = 0; i < 2; ++i) {
        if (bRow) {
            if (i == 0) {
                // The cut comes before the split, so the phone number is looked for in the first
                // 149 bytes of the text only.
                const CString text = CutWholeChars(rows.Field(FIELD_TEXT), kTextBytes);
                m_strPhone = CutWholeChars(GetCharField(text, kPhonePart, compliance_text::kPartSeparator),
                                           kPhoneBytes);
                const CString resend =
                    GetCharField(CutWholeChars(rows.Field(FIELD_PARAM_TEXT), kParamBytes), 3, ",");
                // The third value replaces the default: "a,b,60" gives 60 seconds. An empty one
                // keeps 20, and one that is not a number gives 0, which means no waiting time.
                if (!resend.IsEmpty())
                    m_nResendSeconds = static_cast<int>(AtolOrZero(resend));
            }
            m_strCheckList[i] = rows.Field(FIELD_CHECK_LIST);
            m_strToken[i] = rows.Field(FIELD_FLOW_TOKEN);
        }
        // Once a row is missing, NextRow is not called again.
        bRow = bRow && rows.NextRow();
    }
    UpdateData(FALSE);
    if (CWnd* pPhone = GetDlgItem(IDC_SMS_PHONE))
        pPhone->Invalidate();
    return TRUE;
}

// Without a GUI utility the text goes unshown and the caller carries on, so a successful
// verification still ends the dialog.
void CSmsVerifyDlg::ShowBox(LPCSTR pszText, UINT nCaptionId) {
    IKxGUIUtility* pGui = GetGuiUtility();
    if (!pGui) {
        DebugTrace("CSmsVerifyDlg: no GUI utility for a message box\n");
        return;
    }
    pGui->MessageBox(pszText, GetString(nullptr, nCaptionId), kInfoIcon, m_hWnd, nullptr);
}

void CSmsVerifyDlg::OnGetCode() {
    CWnd* pButton = GetDlgItem(IDC_SMS_GET_CODE);
    // A new code only once the waiting time is over.
    if (!pButton || !pButton->IsWindowEnabled())
        return;
    IAddinPort* pPort = GetPort();
    {
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        CKxJobPtr job(client.IsValid() ? client->CreateJob(0, 0) : nullptr);
        if (!job.IsValid()) {
            DebugTrace("CSmsVerifyDlg: no job to ask for a code\n");
            return;
        }
        job->Reset(0);
        job->SetFuncNo(FUNC_SDX_CHECK);
        job->SetField(FIELD_FLOW_TOKEN, m_strToken[0], 0);
        job->SetField(FIELD_CHECK_LIST, m_strCheckList[0], 0);
        job->Send(nullptr, 0, 0, 0);
    }
    // The focus leaves the button before it is disabled below, because a disabled window that
    // holds the focus would leave the keyboard without a target.
    if (CWnd* pCode = GetDlgItem(IDC_SMS_CODE))
        pCode->SetFocus();
    if (m_nResendSeconds <= 0)
        return; // no waiting time: a new code may be asked for at once
    pButton->EnableWindow(FALSE);
    // Each request starts again from the full waiting time. OnTimer counts this copy down, and
    // m_nResendSeconds stays as read.
    m_nSecondsLeft = m_nResendSeconds;
    SetTimer(SMS_TIMER_RESEND, kSecondMs, nullptr);
}

void CSmsVerifyDlg::OnTimer(UINT_PTR nIDEvent) {
    if (nIDEvent == SMS_TIMER_RESEND) {
        --m_nSecondsLeft;
        CWnd* pButton = GetDlgItem(IDC_SMS_GET_CODE);
        // With 20 seconds, ticks 1 to 19 show 19 down to 1 in the caption, and tick 20 stops the
        // timer, enables the button and restores its plain caption.
        if (m_nSecondsLeft <= 0) {
            KillTimer(SMS_TIMER_RESEND);
            if (pButton) {
                pButton->EnableWindow(TRUE);
                pButton->SetWindowText(compliance_text::kSmsGetCode);
            }
        } else if (pButton) {
            CString text;
            text.Format(compliance_text::kCaptionSecondsFormat, compliance_text::kSmsGetCode, m_nSecondsLeft);
            pButton->SetWindowText(text);
        }
        if (pButton)
            pButton->Invalidate();
    }
    CHostModalDlg::OnTimer(nIDEvent);
}

void CSmsVerifyDlg::OnVerify() {
    CWnd* pOk = GetDlgItem(IDC_SMS_OK);
    // PreTranslateMessage calls this method directly for the Enter key, so the disabled button
    // alone would not keep out a second verification.
    if (!pOk || !pOk->IsWindowEnabled())
        return;
    // Brings the typed code into m_strCode; without it the test below would see the value of the
    // last exchange.
    UpdateData(TRUE);
    if (m_strCode.IsEmpty()) {
        ShowBox(compliance_text::kSmsEnterCode, IDS_CAPTION_TIP);
        if (CWnd* pCode = GetDlgItem(IDC_SMS_CODE))
            pCode->SetFocus();
        return;
    }

    // "确定" stays disabled while the verification is waited for.
    pOk->EnableWindow(FALSE);
    // Starts as "not sent", so a missing port, client or job needs no branch of its own.
    int nResult = 3; // 0 answered, 1 timed out, 2 server error, 3 not sent
    // Declared outside the block because the job is released at the block's end, before the switch
    // shows its text.
    CString text;
    {
        IAddinPort* pPort = GetPort();
        CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
        CKxJobPtr job(client.IsValid() ? client->CreateJob(0, 0) : nullptr);
        if (job.IsValid()) {
            job->Reset(0);
            job->SetFuncNo(FUNC_SDX_CHECK);
            // Index 1 is the second row's token. The answer to the request for a code is not read,
            // so it does not change this token.
            job->SetField(FIELD_FLOW_TOKEN, m_strToken[1], 0);
            job->SetField(FIELD_ITEM_CODE, m_strItemCode, 0);
            job->SetField(FIELD_CHECK_LIST, m_strCheckList[1], 0);
            job->SetField(FIELD_PARAM_TEXT, m_strCode, 0);
            job->SetField(FIELD_PAGE_ID, m_strPageId, 0);
            job->Send(nullptr, 0, 0, 0);
            // The order matters: a wait that did not succeed is sorted out first, and the job is
            // asked for an error or rows only after it.
            if (job->Wait(kVerifyWaitMs, 1) != 0) {
                nResult = 1;
            } else if (job->HasError()) {
                nResult = 2;
                text = job->GetErrorText();
            } else {
                nResult = 0;
                CJobAnswerRows rows(job.Get());
                if (rows.FirstRow())
                    text = CutWholeChars(rows.Field(FIELD_TEXT), kAnswerTextBytes);
            }
        }
    }
    switch (nResult) {
    case 0:
        // The server answered: the dialog ends whatever the answer's code, after its text.
        if (!text.IsEmpty())
            ShowBox(text, IDS_CAPTION_INFO_TIP);
        EndDialog(IDOK);
        return;
    case 1:
        ShowBox(compliance_text::kSdxNoAnswer, IDS_CAPTION_INFO_TIP);
        break;
    case 2:
        ShowBox(text, IDS_CAPTION_INFO_TIP);
        break;
    default:
        DebugTrace("CSmsVerifyDlg: no job for the verification\n");
        break;
    }
    // Reached after a time-out, a server error or a request not sent. The code and the tokens are
    // unchanged, so the same verification can be sent again.
    pOk->EnableWindow(TRUE);
}

BOOL CSmsVerifyDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // The focus is read before SetFocus moves it to the dialog; read afterwards, it would
        // never match the code field.
        HWND hFocus = ::GetFocus();
        SetFocus();
        CWnd* pCode = GetDlgItem(IDC_SMS_CODE);
        if (pCode && hFocus == pCode->GetSafeHwnd())
            OnVerify();
        // Enter is swallowed wherever the focus was, so it does not reach the default button
        // handling. It starts a verification only from the code field.
        return TRUE;
    }
    return CHostModalDlg::PreTranslateMessage(pMsg);
}
