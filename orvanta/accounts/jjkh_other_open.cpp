// The simple fund-account opening screen: "开户" (the checks of the inputs and request 2118 in
// submitting mode) and the answers of the company query and the opening.
#include "orvanta/accounts/jjkh_other.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "win/msgbox.h"

namespace {

// Sends the fund-account opening and handles the answers that come back to the dialog. A press
// copies the controls into the members, checks them, takes the company code from the selected
// entry and sends the job. From then on m_bRequestOut blocks a second opening until OnJobAnswer
// clears it together with the wait state. The same handler receives the company query's answer, so
// it branches on the function number. An opening's answer is written back into the members,
// reported in a box and followed by calls on the host's cached answers.
const char kSubmitMode[] = "1";
const char kFlagSet[] = "1";
constexpr int kTagOpening = 1;
constexpr int kVariantFlag466 = 50;
constexpr int kVariantDropsCodes = 48;

// Firms whose e-mail is optional and unchecked.
BOOL EmailOptional() {
    // CheckInputs uses this twice, for the empty test and for the '@' test, so in these firms
    // whatever is typed as e-mail is sent on.
    return g_FirmVariant == 18 || g_FirmVariant == 37 || g_FirmVariant == 2;
}

// The label's text without its closing colon, as a required-field message names it.
CString LabelName(CWnd* pDlg, UINT nID) {
    CString strLabel;
    if (pDlg) {
        pDlg->GetDlgItemText(static_cast<int>(nID), strLabel);
    }
    // Removes every trailing colon of this character, so "Name::" gives "Name"; a colon inside the
    // text stays.
    strLabel.TrimRight(':');
    return strLabel;
}

} // namespace

// The dialog is needed only for moving the focus: with a null pDlg the box still appears and the
// result is still 0.
int CJJKH_OTHER::RequireField(CWnd* pDlg, UINT nID, const CString& strValue, LPCSTR pszLabel) {
    if (!strValue.IsEmpty()) {
        return 1;
    }
    CString strText;
    strText.Format(GetString(nullptr, IDS_KHO_PLEASE_ENTER), pszLabel ? pszLabel : "");
    ::MessageBoxA(nullptr, strText, GetString(nullptr, IDS_CAPTION_TIP), MB_ICONINFORMATION);
    if (pDlg) {
        if (CWnd* pItem = pDlg->GetDlgItem(static_cast<int>(nID))) {
            pItem->SetFocus();
        }
    }
    return 0;
}

// The tests run from the general to the particular, and the wait state begins only after the last
// of them, so the returns before it have nothing to undo.
void CJJKH_OTHER::OnOpen() {
    if (g_QueryOnlyMode) {
        Box(IDS_QUERY_ONLY_NO_TRADE, IDS_CAPTION_TIP, MB_ICONINFORMATION);
        return;
    }
    if (m_bRequestOut) {
        // The answer of the request out decides; a second press sends nothing.
        return;
    }
    // CheckInputs and SendOpening read the members, not the controls, so this copy has to come
    // before both.
    UpdateData(TRUE);
    // The short form has its personal inputs disabled, so requiring them would block each opening.
    // The existing account is sent along but is not required in either form.
    if (!g_JDJJKH && !CheckInputs()) {
        return;
    }
    CString strCompany;
    if (!SelectedCompanyCode(strCompany)) {
        return;
    }
    BeginWaitAndDisable();
    // If the send fails, no answer will arrive to end the wait state, so it is ended below.
    m_bRequestOut = SendOpening(strCompany);
    if (!m_bRequestOut) {
        EndWaitAndEnable();
        Box(IDS_KHO_NO_JOB, IDS_KHO_CAPTION, MB_ICONINFORMATION);
    }
}

BOOL CJJKH_OTHER::CheckInputs() {
    struct Required {
        UINT nID;
        const CString* pValue;
        UINT nLabel;
        BOOL bOptional;
    };
    // The order of the rows decides which message appears: with name and phone both empty, only
    // the name is asked for. Each row points at a member, so it tests the value of the last
    // UpdateData(TRUE).
    const Required required[] = {
        {IDC_KHO_NAME, &m_strName, IDS_KHO_NAME, FALSE},
        {IDC_KHO_ID, &m_strIdNumber, IDS_KHO_ID_NUMBER, FALSE},
        {IDC_KHO_PHONE, &m_strPhone, IDS_KHO_PHONE, FALSE},
        {IDC_KHO_MOBILE, &m_strMobile, IDS_KHO_MOBILE, FALSE},
        {IDC_KHO_EMAIL, &m_strEmail, IDS_KHO_EMAIL, EmailOptional()},
        {IDC_KHO_ADDRESS, &m_strAddress, IDS_KHO_ADDRESS, FALSE},
        {IDC_KHO_POSTCODE, &m_strPostcode, IDS_KHO_POSTCODE, FALSE},
    };
    for (const Required& r : required) {
        if (!r.bOptional && !RequireField(this, r.nID, *r.pValue, GetString(nullptr, r.nLabel))) {
            return FALSE;
        }
    }
    // The '@' is looked for character by character: the trail byte of a Chinese character is
    // never taken for it.
    if (!EmailOptional() && m_strEmail.Find('@') < 0) {
        Box(IDS_KHO_EMAIL_INVALID, IDS_KHO_EMAIL_CAPTION, MB_ICONINFORMATION);
        FocusItem(IDC_KHO_EMAIL);
        return FALSE;
    }
    return TRUE;
}

// Writes strCode only when it returns TRUE. Without a selection it hands RequireField an empty
// value on purpose, to get the usual message and focus.
BOOL CJJKH_OTHER::SelectedCompanyCode(CString& strCode) {
    const int nIndex = m_cbCompany.GetSafeHwnd() ? m_cbCompany.GetCurSel() : CB_ERR;
    if (nIndex < 0) {
        // No company to open at: asked for like any other required input.
        RequireField(this, IDC_KHO_COMPANY, CString(), LabelName(this, IDC_KHO_COMPANY_LABEL));
        return FALSE;
    }
    CString strEntry;
    m_cbCompany.GetLBText(nIndex, strEntry);
    // Relies on the "code name" format from AddCompanies: "12 Alpha" gives "12", and an entry
    // without a blank is taken whole.
    const int nBlank = strEntry.Find(' ');
    strCode = nBlank >= 0 ? strEntry.Left(nBlank) : strEntry;
    return TRUE;
}

BOOL CJJKH_OTHER::SendOpening(const CString& strCompany) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_ACCOUNT_OPEN));
    if (!job) {
        return FALSE;
    }
    // The pairs hold pointers into the members and strCompany, not copies, so these strings must
    // stay unchanged until the loop has passed them on.
    const std::pair<int, LPCSTR> fields[] = {
        {FIELD_OP_MODE, kSubmitMode},     {FIELD_CUST_NAME, m_strName},
        {FIELD_ID_NUMBER, m_strIdNumber}, {FIELD_PHONE, m_strPhone},
        {FIELD_MOBILE, m_strMobile},      {FIELD_EMAIL, m_strEmail},
        {FIELD_ADDRESS, m_strAddress},    {FIELD_POSTCODE, m_strPostcode},
        {FIELD_COMPANY_CODE, strCompany}, {FIELD_FUND_ACCOUNT, m_strOldAccount},
    };
    for (const auto& field : fields) {
        job->SetField(field.first, field.second, 0);
    }
    // Only this variant sends the extra field; for the others it is left unset rather than sent
    // with another value.
    if (g_FirmVariant == kVariantFlag466) {
        job->SetField(FIELD_466, kFlagSet, 0);
    }
    DebugTrace("CJJKH_OTHER: request %d tag %d\n", FUNC_ACCOUNT_OPEN, kTagOpening);
    return job->Send(m_hWnd, WM_JOB_ANSWER, kTagOpening, 0) ? TRUE : FALSE;
}

// Clears the flag and the wait state together; clearing only one would leave either the button
// disabled or its presses ignored.
void CJJKH_OTHER::AnswerDone() {
    m_bRequestOut = FALSE;
    EndWaitAndEnable();
}

// wParam identifies the answer to fetch and lParam is the tag given to Send. A job that cannot be
// fetched also ends the waiting, since its function number cannot be read.
LRESULT CJJKH_OTHER::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        AnswerDone();
        Box(IDS_KHO_NO_JOB, IDS_KHO_CAPTION, MB_ICONINFORMATION);
        return -1;
    }
    // Only the low 16 bits are the number compared here: 0x1084C becomes 0x084C, which is 2124.
    // Another function's answer leaves the flag and the wait state as they are.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    if (nFuncNo != FUNC_FUND_COMPANIES_QUERY && nFuncNo != FUNC_ACCOUNT_OPEN) {
        return 0;
    }
    // Done before the error test, so that both the failed and the successful path release the
    // screen.
    AnswerDone();
    if (job->HasError()) {
        ShowServerError(job.Get());
        return 0;
    }
    if (nFuncNo == FUNC_FUND_COMPANIES_QUERY) {
        // A fresh answer leaves out the companies marked 1; the host keeps it whole.
        AddCompanies(job.Get(), TRUE);
        // A failed answer has returned above, so this handler stores only company lists that came
        // without an error.
        pPort->PutCachedAnswer(accounts_text::kSimpleCompaniesAnswer, job.Get(), 0);
    } else {
        ReadOpeningAnswer(job.Get(), static_cast<int>(lParam));
    }
    UpdateData(FALSE);
    return 0;
}

// A null error text becomes an empty string, so both forms of the message can be built. The longer
// form also gives the error value and code, in the order the format string expects.
void CJJKH_OTHER::ShowServerError(IKxJob* pJob) {
    const CString strServer = pJob->GetErrorText() ? pJob->GetErrorText() : "";
    CString strText;
    if (g_WEAKTIP) {
        strText = strServer;
    } else {
        strText.Format(GetString(nullptr, IDS_KHO_ERROR_DETAIL), pJob->HasError(), pJob->GetErrorCode(),
                       static_cast<LPCSTR>(strServer));
    }
    BoxText(strText, IDS_KHO_CAPTION, MB_ICONHAND);
}

// Fills only the members; the UpdateData(FALSE) in OnJobAnswer brings them to the controls after
// the box has closed. An answer without rows keeps the personal data and leaves strAccount empty.
void CJJKH_OTHER::ReadOpeningAnswer(IKxJob* pJob, int nTag) {
    // The registered data of the last row fills the form; the existing-account input empties.
    m_strOldAccount.Empty();
    CString strAccount;
    CJobAnswerRows rows(pJob);
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
        m_strName = rows.Field(FIELD_CUST_NAME);
        m_strIdNumber = rows.Field(FIELD_ID_NUMBER);
        m_strPhone = rows.Field(FIELD_PHONE);
        m_strMobile = rows.Field(FIELD_MOBILE);
        m_strEmail = rows.Field(FIELD_EMAIL);
        m_strAddress = rows.Field(FIELD_ADDRESS);
        m_strPostcode = rows.Field(FIELD_POSTCODE);
        strAccount = rows.Field(FIELD_FUND_ACCOUNT);
    }
    // Only an answer carrying the opening's own tag is reported and goes on to the host's cached
    // answers; with another tag the members are filled and nothing else happens.
    if (nTag != kTagOpening) {
        return;
    }
    // An account number in the last row means the opened message; without one the user is told
    // only that the request was submitted.
    if (strAccount.IsEmpty()) {
        Box(IDS_KHO_SUBMITTED, IDS_KHO_CAPTION, MB_ICONINFORMATION);
    } else {
        CString strText;
        strText.Format(GetString(nullptr, IDS_KHO_OPENED), static_cast<LPCSTR>(strAccount));
        BoxText(strText, IDS_KHO_CAPTION, MB_ICONINFORMATION);
    }
    // The accounts (and in one firm the fund codes) the host keeps are out of date now.
    IAddinPort* pPort = GetPort();
    // The answers fetched here are not read. The calls are made for their effect on the host, with
    // 1 as last argument where FillCompanies passes 0 to read the list.
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr accounts(pPort ? pPort->GetCachedAnswer(client.Get(), accounts_text::kFundAccountsAnswer, 1)
                             : nullptr);
    if (g_FirmVariant == kVariantDropsCodes && pPort) {
        CKxJobPtr codes(pPort->GetCachedAnswer(client.Get(), accounts_text::kFundCodesAnswer, 1));
    }
}
