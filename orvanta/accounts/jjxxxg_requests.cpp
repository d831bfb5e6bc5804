// The customer-data change screen's requests (the companies 2124, the reading and the change
// 2122), "查 询", "修 改" and the answers.
//
// Answers are told apart by their tag: 2124 the companies, 0 a reading, 2122 a change. Each kind
// counts the requests out; an answer whose kind has none out (a duplicated or late one) changes
// nothing, and the buttons stay off until every request out has been answered.
#include "orvanta/accounts/jjxxxg.h"

#include "host/ikxguiutility.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_customer_data.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "win/msgbox.h"

namespace {

// The g_FirmVariant value under which the company list is filled from two answers, the companies
// and the registered data, instead of from the companies alone.
constexpr int kVariantStatement = 33;
constexpr int kTagCompanies = FUNC_FUND_COMPANIES_QUERY;
// A reading and a change go out under the same function number, so the tag alone tells their
// answers apart. The reading's tag must stay different from both function numbers.
constexpr int kTagReading = 0;
constexpr int kTagChange = FUNC_CUSTOMER_DATA_MODIFY;
const char kReadMode[] = "0";
const char kAllCompanies[] = "0";
// The market number the change carries: a text the server reads.
const char kAnyMarket[] = "-1";

// The texts are the same for each report; the callers choose only the icon: MB_ICONERROR when
// there is no job, MB_ICONWARNING when an answer arrived carrying an error.
ANSWER_TEXTS AnswerTexts(UINT nFlags) {
    ANSWER_TEXTS texts;
    texts.nNoJobText = IDS_ZL_NO_JOB;
    texts.nCaption = IDS_ZL_CAPTION;
    texts.nErrorFormat = IDS_ZL_ERROR_DETAIL;
    texts.errorStyle = ANSWER_ERROR_KIND_CODE_TEXT;
    texts.nBoxFlags = nFlags;
    return texts;
}

// A tag that is not the companies' gives the change function, an unknown one too, so OnJobAnswer
// tests OutCounter for null before it relies on this.
int FuncOfTag(int nTag) {
    return nTag == kTagCompanies ? FUNC_FUND_COMPANIES_QUERY : FUNC_CUSTOMER_DATA_MODIFY;
}

} // namespace

// ---- Requests ---------------------------------------------------------------------------------

int* CJJXXXG::OutCounter(int nTag) {
    // Returns the counter's address so that Answered can lower it in place. An unknown tag has no
    // counter and gives null, which callers must test.
    switch (nTag) {
    case kTagCompanies:
        return &m_nCompaniesOut;
    case kTagReading:
        return &m_nReadingsOut;
    case kTagChange:
        return &m_nChangesOut;
    default:
        return nullptr;
    }
}

int CJJXXXG::RequestsOut() const {
    return m_nCompaniesOut + m_nReadingsOut + m_nChangesOut;
}

// Closes one request of the tag's kind, whether an answer came or the request never went out. The
// wait ends on the total of the three counters: with a reading and a company query out, the first
// answer leaves 1 and the wait goes on.
void CJJXXXG::Answered(int nTag) {
    int* pOut = OutCounter(nTag);
    // Stops at 0, so a missing job with nothing of its kind out cannot push the counter below zero
    // and upset the sum in RequestsOut.
    if (pOut && *pOut > 0) {
        --*pOut;
    }
    if (RequestsOut() == 0) {
        EndWait();
    }
    EnableControls(TRUE);
}

// The common end of the three senders. They raise their counter first, so a request that did not
// go out is taken back here through Answered before the error is shown; otherwise the screen would
// wait for an answer that never comes.
BOOL CJJXXXG::Sent(BOOL bSent, int nTag) {
    if (bSent) {
        DebugTrace("CJJXXXG: request %d tag %d\n", FuncOfTag(nTag), nTag);
        return TRUE;
    }
    Answered(nTag);
    ReportNoJobHandle(this, AnswerTexts(MB_ICONERROR));
    return FALSE;
}

BOOL CJJXXXG::SendCompanyQuery() {
    CKxJobPtr job(NewPortJob(GetPort(), FUNC_FUND_COMPANIES_QUERY));
    // Counted before the job is tested, because each failing path goes through Sent, which
    // subtracts one again. Counting later would make a failure take away another request's count.
    ++m_nCompaniesOut;
    if (!job) {
        return Sent(FALSE, kTagCompanies);
    }
    job->SetField(FIELD_OP_MODE, kAllCompanies, 0);
    BeginWaitAndDisable();
    return Sent(job->Send(m_hWnd, WM_JOB_ANSWER, kTagCompanies, 0), kTagCompanies);
}

BOOL CJJXXXG::SendReading() {
    CKxJobPtr job(NewPortJob(GetPort(), FUNC_CUSTOMER_DATA_MODIFY));
    ++m_nReadingsOut;
    // A reading puts the modification flag back to 0; OnModify sets it to 1 again before the next
    // change.
    m_nModifyFlag = 0;
    if (!job) {
        return Sent(FALSE, kTagReading);
    }
    job->SetField(FIELD_OP_MODE, kReadMode, 0);
    BeginWaitAndDisable();
    return Sent(job->Send(m_hWnd, WM_JOB_ANSWER, kTagReading, 0), kTagReading);
}

// Sends the members as they stand. OnModify must have read the controls and trimmed the required
// texts before this call.
BOOL CJJXXXG::SendChange(const CString& strCompany) {
    CKxJobPtr job(NewPortJob(GetPort(), FUNC_CUSTOMER_DATA_MODIFY));
    ++m_nChangesOut;
    if (!job) {
        return Sent(FALSE, kTagChange);
    }
    // No sex entry (a registered code outside the list) sends an empty code.
    CString strSex;
    // The code is the list position moved by g_XBINDEX: position 1 gives "1" when the setting is 0
    // and "2" when it is 1.
    if (m_nSex >= 0) {
        strSex.Format("%d", m_nSex + static_cast<int>(g_XBINDEX));
    }
    // The flag itself is sent as the operation mode: OnModify has set it to 1, so a change carries
    // "1" where a reading carries "0".
    CString strMode;
    strMode.Format("%d", m_nModifyFlag);
    // The table holds pointers into the strings, not copies, so strSex has to be formatted before
    // it is built and none of the strings may change until the loop below is done. The name goes
    // out under two fields.
    const std::pair<int, LPCSTR> fields[] = {
        {FIELD_CUST_NAME, m_strName},
        {FIELD_COMPANY_CODE, strCompany},
        {FIELD_ADDRESS, m_strAddress},
        {FIELD_PHONE, m_strPhone},
        {FIELD_EMAIL, m_strEmail},
        {FIELD_FUND_ACCOUNT, m_strFundAccount},
        {FIELD_MOBILE, m_strMobile},
        {FIELD_OPEN_456, m_strHomePhone},
        {FIELD_OPEN_463, m_strWorkPhone},
        {FIELD_OPEN_457, m_strFax},
        {FIELD_FUND_CODE, ""},
        {FIELD_POSTCODE, m_strPostcode},
        {FIELD_125, kAnyMarket},
        {FIELD_123, ""},
        {FIELD_ID_NUMBER, m_strIdNumber},
        {FIELD_OPEN_452, ""},
        {FIELD_OPEN_464, m_strName},
        {FIELD_OPEN_952, strSex},
    };
    for (const auto& field : fields) {
        job->SetField(field.first, field.second, 0);
    }
    job->SetFieldInt(FIELD_PARAM_TEXT, StatementValue());
    job->SetField(FIELD_OP_MODE, strMode, 0);
    BeginWaitAndDisable();
    return Sent(job->Send(m_hWnd, WM_JOB_ANSWER, kTagChange, 0), kTagChange);
}

// Gives the data stored with the chosen entry, not its position. Without the control's window, or
// with nothing selected, the result is -1.
int CJJXXXG::StatementValue() {
    const int nIndex = m_cbStatement.GetSafeHwnd() ? m_cbStatement.GetCurSel() : CB_ERR;
    return nIndex >= 0 ? static_cast<int>(m_cbStatement.GetItemData(nIndex)) : -1;
}

// The cached answer is used when there is one. With bAsk FALSE a missing list is left as it is and
// no request goes out.
void CJJXXXG::RefillCompanies(BOOL bAsk) {
    IAddinPort* pPort = GetPort();
    if (!pPort) {
        return;
    }
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr cached(pPort->GetCachedAnswer(client.Get(), accounts_text::kSimpleCompaniesAnswer, 0));
    if (cached) {
        FillCompanies(cached.Get());
    } else if (bAsk && m_nCompaniesOut == 0) {
        // A company query already out brings the list: it is not asked for twice.
        SendCompanyQuery();
    }
}

// ---- The buttons and the account change --------------------------------------------------------

void CJJXXXG::OnQuery() {
    if (RequestsOut() > 0) {
        return;
    }
    // Posted, so the handler returns first and OnAccountChanged runs later from the message loop,
    // on the same path as a real account change.
    PostMessage(WM_ACCOUNT_CHANGED, 0, 0);
}

// Does not look at RequestsOut, so an account change can send a reading while another is out, and
// m_nReadingsOut may pass 1.
LRESULT CJJXXXG::OnAccountChanged(WPARAM, LPARAM) {
    RefillCompanies(TRUE);
    SendReading();
    return 0;
}

// Trims the members in place, so the trimmed text is what SendChange sends. It stops at the first
// empty one: a name of two spaces becomes "", is reported and gets the focus, and the texts after
// it are not yet trimmed.
BOOL CJJXXXG::TrimRequired() {
    struct Required {
        UINT nID;
        CString* pText;
        UINT nMessage;
    };
    const Required required[] = {
        {IDC_ZL_NAME, &m_strName, IDS_ZL_NAME_REQUIRED},
        {IDC_ZL_ID, &m_strIdNumber, IDS_ZL_ID_REQUIRED},
        {IDC_ZL_ADDRESS, &m_strAddress, IDS_ZL_ADDRESS_REQUIRED},
        {IDC_ZL_POSTCODE, &m_strPostcode, IDS_ZL_POSTCODE_REQUIRED},
        {IDC_ZL_PHONE, &m_strPhone, IDS_ZL_PHONE_REQUIRED},
    };
    for (const Required& r : required) {
        r.pText->Trim(' ');
        if (!r.pText->IsEmpty()) {
            continue;
        }
        // The host's box without an owner, as the screen asks for its inputs.
        if (IKxGUIUtility* pGui = GetGuiUtility()) {
            pGui->MessageBox(GetString(nullptr, r.nMessage), GetString(nullptr, IDS_CAPTION_TIP),
                             MB_ICONINFORMATION, nullptr, nullptr);
        }
        // Outside the test for the host's box: without that interface the focus still moves and
        // the change is still refused.
        FocusItem(r.nID);
        return FALSE;
    }
    return TRUE;
}

void CJJXXXG::OnModify() {
    if (RequestsOut() > 0) {
        // The answer of the request out decides; a second press sends nothing.
        return;
    }
    // The members must take the typed texts before TrimRequired looks at them.
    UpdateData(TRUE);
    if (!TrimRequired()) {
        return;
    }
    EnableControls(FALSE);
    m_nModifyFlag = 1;
    CString strCompany;
    // Taken into a local before ShowForm writes the members back to the controls, so the request
    // names the company chosen when the button was pressed.
    ChosenCompanyCode(strCompany);
    ShowForm();
    SendChange(strCompany);
}

// ---- Answers -----------------------------------------------------------------------------------

LRESULT CJJXXXG::OnJobAnswer(WPARAM wParam, LPARAM lParam) {
    // Read before the job is looked up: without a job the tag is all that tells which counter to
    // lower.
    const int nTag = static_cast<int>(lParam);
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(pPort ? pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        Answered(nTag);
        ReportNoJobHandle(this, AnswerTexts(MB_ICONERROR));
        return -1;
    }
    // Only the low 16 bits are compared: 0x1084A would give 0x84A, which is 2122.
    const int nFuncNo = job->GetFuncNo() & 0xFFFF;
    const int* pOut = OutCounter(nTag);
    if (!pOut || *pOut == 0 || nFuncNo != FuncOfTag(nTag)) {
        // Nothing of this kind is out: a duplicated or late answer changes nothing.
        return 0;
    }
    // Comes after the test above, which needs the counter not yet lowered, and before the reading
    // below, which looks at m_nCompaniesOut to decide whether to send a company query.
    Answered(nTag);
    if (job->HasError()) {
        // The form keeps its values, the modification flag its value.
        ReportAnswerError(this, job.Get(), AnswerTexts(MB_ICONWARNING));
        return -1;
    }
    if (nTag == kTagCompanies) {
        ReadCompaniesAnswer(job.Get());
    } else {
        ReadDataAnswer(job.Get(), nTag == kTagChange);
    }
    ShowForm();
    return 0;
}

// Needs a port, which OnJobAnswer has proved by getting the job from it. In the statement variant
// the list needs both answers: this one is cached, and if the registered data is not there yet,
// ReadDataAnswer fills the list when it arrives.
void CJJXXXG::ReadCompaniesAnswer(IKxJob* pJob) {
    IAddinPort* pPort = GetPort();
    pPort->PutCachedAnswer(accounts_text::kSimpleCompaniesAnswer, pJob, 0);
    if (g_FirmVariant != kVariantStatement) {
        FillCompanies(pJob);
        return;
    }
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr registered(pPort->GetCachedAnswer(client.Get(), accounts_text::kRegisteredDataAnswer, 0));
    if (registered) {
        FillRegisteredCompanies();
    }
}

void CJJXXXG::ReadDataAnswer(IKxJob* pJob, BOOL bChange) {
    IAddinPort* pPort = GetPort();
    // In this variant a change's answer is neither cached nor read here; it only leads to the box
    // at the end.
    if (g_FirmVariant == kVariantStatement) {
        if (!bChange) {
            pPort->PutCachedAnswer(accounts_text::kRegisteredDataAnswer, pJob, 0);
            CKxClientPtr client(pPort->GetClient());
            CKxJobPtr companies(
                pPort->GetCachedAnswer(client.Get(), accounts_text::kSimpleCompaniesAnswer, 0));
            // The mirror of ReadCompaniesAnswer: whichever answer comes second finds the other
            // cached and fills the list. With no companies cached and no query out, one is sent,
            // and its answer does the filling.
            if (companies) {
                FillRegisteredCompanies();
            } else if (m_nCompaniesOut == 0) {
                SendCompanyQuery();
            }
        }
    } else {
        // Every row into the form, a later one over an earlier one; then the chosen company's.
        CJobAnswerRows rows(pJob);
        for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
            ReadRegisteredRow(rows, FALSE);
        }
        ShowForm();
        pPort->PutCachedAnswer(accounts_text::kRegisteredDataAnswer, pJob, 0);
        OnCompanyChange();
    }
    if (bChange) {
        CString strText;
        strText.Format("%s", GetString(nullptr, IDS_ZL_SUBMITTED));
        BoxText(strText, IDS_ZL_CAPTION, MB_ICONINFORMATION);
    }
}
