// The e-contract signing screen's signing: the password check where the edit is shown, the browser
// step of variants 36 and 70, request 156 and its answer with the server's risk question, disagree,
// and Enter or Down before agree.
#include "orvanta/accounts/dzht.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/frame/browser_ctrl.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/secure_wipe.h"
#include "orvanta/support/string_table.h"

namespace {

// The bytes of the password read from the edit, and the zeroed buffer they go into.
constexpr int kPasswordBytes = 28;
// ReadSecret is given 28 + 1 = 29, one less than this size, so the last zeroed byte lies beyond
// the count it receives.
constexpr int kPasswordBuffer = 30;

// True where OnSign asks the server for a risk check first. It then sends "1" as the confirm value
// and keeps product and parameter for a second request.
BOOL RiskQuestionVariant() {
    return (g_FirmVariant == 24 || g_FirmVariant == 71) && g_JYFXJS;
}

} // namespace

// Gate in front of OnSign's sending. Variant 16 asks in every mode, other variants only in forced
// mode once OnForcedCheckAnswer has shown the edit; otherwise the result is TRUE at once. An empty
// or wrong password shows a box, puts the focus back in the edit and returns FALSE.
BOOL CDZHT::VerifyShownPassword() {
    const BOOL bAsk = g_FirmVariant == 16 || (m_nMode == DZHT_MODE_FORCED && m_bPasswordShown);
    if (!bAsk) {
        return TRUE;
    }
    CSecretBuffer<kPasswordBuffer> secret;
    // Zeroed before reading, so the first-byte test below sees an empty password even if nothing
    // is written to the buffer.
    SecureWipe(secret.Data(), kPasswordBuffer);
    m_editPassword.ReadSecret(secret.Data(), kPasswordBytes + 1);
    if (secret.Data()[0] == '\0') {
        HostMessageBox(GetString(nullptr, IDS_DZHT_PASSWORD_EMPTY), GetString(nullptr, IDS_DZHT_CAPTION_TIP),
                       MB_ICONINFORMATION);
        if (CWnd* pPassword = GetDlgItem(IDC_DZHT_PASSWORD)) {
            pPassword->SetFocus();
        }
        return FALSE;
    }
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    IKxUser* pBorrowed = client ? client->GetUser() : nullptr;
    CKxUserPtr user(pBorrowed ? pBorrowed->GetRef() : nullptr);
    // A missing port, client or user also makes this FALSE and ends in the same box as a wrong
    // password.
    const BOOL bRight = user && user->VerifyPassword(secret.Data());
    // The copy is gone before anything else happens.
    secret.Wipe();
    if (!bRight) {
        HostMessageBox(GetString(nullptr, IDS_DZHT_PASSWORD_WRONG), GetString(nullptr, IDS_DZHT_CAPTION_TIP),
                       MB_ICONINFORMATION);
        if (CWnd* pPassword = GetDlgItem(IDC_DZHT_PASSWORD)) {
            pPassword->SetFocus();
        }
        return FALSE;
    }
    return TRUE;
}

// A null mode leaves the operation mode out of the request instead of sending it empty. m_bSignOut
// takes the result of the send: on success agree stays disabled until the answer arrives, on
// failure the wait state begun by the caller ends here, because no answer will come to end it.
void CDZHT::SendSign(LPCSTR pszMode, LPCSTR pszParam, LPCSTR pszConfirm, LPCSTR pszProduct) {
    if (pszMode) {
        m_bSignOut = SendRequest(FUNC_ECONTRACT_SIGN, {{FIELD_OP_MODE, pszMode},
                                                       {FIELD_PARAM_TEXT, pszParam},
                                                       {FIELD_RESULT_CODE, pszConfirm},
                                                       {FIELD_PRODUCT_CODE, pszProduct}});
    } else {
        m_bSignOut = SendRequest(FUNC_ECONTRACT_SIGN, {{FIELD_PARAM_TEXT, pszParam},
                                                       {FIELD_RESULT_CODE, pszConfirm},
                                                       {FIELD_PRODUCT_CODE, pszProduct}});
    }
    EnableItem(IDC_DZHT_AGREE, !m_bSignOut);
    if (!m_bSignOut) {
        EndWaitAndEnable();
    }
}

// Runs in stages: product chosen, password right, document opened in the browser variants, then
// the request. A failed password check returns early, so the chosen product and the titles stay
// for another try.
void CDZHT::OnSign() {
    // One signing at a time: a second press while 156 is out sends nothing.
    if (m_bSignOut) {
        return;
    }
    UpdateData(TRUE);
    const int nVariant = static_cast<int>(g_FirmVariant);
    if (m_strProductCode.IsEmpty()) {
        HostMessageBox(GetString(nullptr, IDS_DZHT_NO_PRODUCT), GetString(nullptr, IDS_DZHT_CAPTION_TIP),
                       MB_ICONINFORMATION);
    } else {
        if (!VerifyShownPassword()) {
            return;
        }
        // Variant 70 takes this branch at each press that passes the password check. Variant 36
        // takes it while the browser has not been shown, so its next press goes on to send.
        if (nVariant == 70 || (nVariant == 36 && !m_bBrowserShown)) {
            m_bBrowserShown = TRUE;
            if (m_pBrowser) {
                m_pBrowser->Stop();
                m_pBrowser->Navigate(m_strContractDoc);
                m_pBrowser->SetAddressBar(TRUE);
                m_pBrowser->SetActiveWindow();
                m_bReadConfirmed = 0;
                // Opening the document withdraws an earlier reading confirmation and disables
                // agree.
                EnableItem(IDC_DZHT_AGREE, FALSE);
                UpdateData(FALSE);
            }
            return;
        }
        BeginWaitAndDisable();
        if (RiskQuestionVariant()) {
            // Copied now because the old layout empties m_strProductCode a few lines below, long
            // before the server's risk question can come back. OnSignAnswer re-sends from these
            // copies.
            m_strResendProduct = m_strProductCode;
            m_strResendParam = m_strParam;
            m_strRiskConfirm = "1";
        } else {
            m_strRiskConfirm = "0";
        }
        // Forced signing is "2" here, while the list query uses "1" for the same mode, so the two
        // values are not interchangeable.
        LPCSTR pszMode = m_nMode == DZHT_MODE_SIGN ? "0" : (m_nMode == DZHT_MODE_FORCED ? "2" : nullptr);
        SendSign(pszMode, m_strParam, m_strRiskConfirm, m_strProductCode);
    }
    // The old layout clears the form as soon as the request has been handed over, or when no
    // product was chosen. This has to follow SendSign, which reads m_strProductCode. The new
    // layout keeps the form until OnSignAnswer.
    if (!g_DZHTNEW) {
        m_strTitle1.Empty();
        m_strTitle2.Empty();
        m_strProductCode.Empty();
        m_editPassword.ClearSecret();
        m_bPasswordShown = FALSE;
        SetRichText("");
        ShowDocumentArea(FALSE);
        ShowItem(IDC_DZHT_READ, FALSE);
        ShowItem(IDC_DZHT_BROWSER, FALSE);
        for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_TITLE2, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE}) {
            RedrawItem(nID);
        }
    }
    UpdateData(FALSE);
}

// Separates three outcomes: a risk question from the server, success, which is an answer with an
// empty message, and a message to show as it is. The last two end with new list queries, so the
// lists reflect the signing.
void CDZHT::OnSignAnswer(IKxJob* pJob) {
    CJobAnswerRows rows(pJob);
    CString strMessage, strCode;
    if (rows.FirstRow()) {
        strMessage = rows.Field(FIELD_TEXT);
        strCode = rows.Field(FIELD_RESULT_CODE);
        strMessage.Trim();
        strCode.Trim();
    }
    // The question needs both sides: a first request sent with "1" and an answer of code "1".
    // After a confirmed re-send m_strRiskConfirm is "0", so a further code "1" is treated as a
    // normal answer and cannot loop.
    const BOOL bAsked = g_FirmVariant != 16 && g_FirmVariant != 36 && g_FirmVariant != 70 && g_JYFXJS &&
                        m_strRiskConfirm == "1" && strCode == "1";
    if (bAsked) {
        if (strMessage.IsEmpty()) {
            strMessage.Format(GetString(nullptr, IDS_DZHT_RISK_QUESTION),
                              GetString(nullptr, IDS_DZHT_SIGN_ACTION));
        }
        if (HostMessageBox(strMessage, GetString(nullptr, IDS_DZHT_CAPTION_RISK),
                           MB_OKCANCEL | MB_ICONINFORMATION) == IDOK) {
            BeginWaitAndDisable();
            // The confirmed re-send never asks again.
            SendSign("0", m_strResendParam, "0", m_strResendProduct);
            m_strRiskConfirm = "0";
        }
        // Leaves before the list queries: either the second request is now out and its answer will
        // trigger them, or the customer declined and nothing more is sent.
        return;
    }
    if (strMessage.IsEmpty()) {
        if (m_nMode == DZHT_MODE_FORCED) {
            strMessage = GetString(nullptr, IDS_DZHT_SIGNED_MODE2);
        } else {
            strMessage = GetString(nullptr, IDS_DZHT_SIGNED_MODE1);
        }
        HostMessageBox(strMessage, GetString(nullptr, IDS_DZHT_CAPTION_INFO), MB_ICONINFORMATION);
        // In forced mode the product, titles and password are kept after success; other modes
        // empty them.
        if (m_nMode != DZHT_MODE_FORCED) {
            m_strTitle1.Empty();
            m_strTitle2.Empty();
            m_strProductCode.Empty();
            m_editPassword.ClearSecret();
            SetRichText("");
            if (g_DZHTNEW) {
                ShowDocumentArea(FALSE);
            }
        }
    } else {
        HostMessageBox(strMessage, GetString(nullptr, IDS_DZHT_CAPTION_INFO), MB_ICONINFORMATION);
    }
    if (g_DZHTNEW) {
        ShowDocumentArea(FALSE);
    }
    SendListQueries();
}

// Closes the signing area without telling the server anything. In most variants the chosen product
// stays in its member. Variant 36 also forgets the product and its texts, stops the browser and
// resets both reading flags, so a later choice starts from the beginning.
void CDZHT::OnDisagree() {
    UpdateData(TRUE);
    ShowDocumentArea(FALSE);
    ShowItem(IDC_DZHT_READ, FALSE);
    ShowItem(IDC_DZHT_BROWSER, FALSE);
    for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_TITLE2, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE}) {
        RedrawItem(nID);
    }
    UpdateData(FALSE);
    if (g_FirmVariant == 36) {
        m_strProductCode.Empty();
        m_strContractDoc.Empty();
        m_strRiskText.Empty();
        m_strProductDesc.Empty();
        m_bReadConfirmed = 0;
        m_bBrowserShown = FALSE;
        ShowItem(IDC_DZHT_BROWSER, FALSE);
        if (m_pBrowser) {
            m_pBrowser->Stop();
        }
        for (UINT nID : {IDC_DZHT_AGREE, IDC_DZHT_DISAGREE, IDC_DZHT_TITLE1, IDC_DZHT_READ}) {
            ShowItem(nID, FALSE);
        }
        UpdateData(FALSE);
        for (UINT nID : {IDC_DZHT_TITLE1, IDC_DZHT_TITLE2, IDC_DZHT_AGREE, IDC_DZHT_DISAGREE}) {
            RedrawItem(nID);
        }
    }
}

// Enter or Down in the control just before agree signs directly, without first moving to the
// button. The next tab stop is looked up on the spot, and the search passes over disabled or
// hidden controls, so the shortcut rests while agree is disabled. Returning TRUE consumes the key;
// other keys take the base class's way.
BOOL CDZHT::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_DOWN || pMsg->wParam == VK_RETURN)) {
        CWnd* pFocus = GetFocus();
        if (pFocus && (pFocus == this || IsChild(pFocus))) {
            CWnd* pNext = GetNextDlgTabItem(pFocus, FALSE);
            if (pNext && pNext->GetDlgCtrlID() == IDC_DZHT_AGREE) {
                OnSign();
                return TRUE;
            }
        }
    }
    return CFeatureDlg::PreTranslateMessage(pMsg);
}
