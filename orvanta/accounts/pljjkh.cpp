// The batch fund-account opening screen: construction, data exchange, opening, activation,
// refresh and the company list. Answers: pljjkh_answers.cpp; submission: pljjkh_submit.cpp;
// lists, keys and edits: pljjkh_lists.cpp.
#include "orvanta/accounts/pljjkh.h"

#include "host/ifeature.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

namespace {

// A COLORREF keeps red in its lowest byte, so 255 is full red with no green or blue.
constexpr COLORREF kRed = 255;
const char kAllValues[] = "-1";
const char kReadingMode[] = "0";
const char kFundKind[] = "0";
const char kAssessmentFeature[] = "fund.JJCP";
// The tag of the reading sent on activation.
constexpr int kTagReading = 0;
// The company list's place, in client pixels.
const CRect kListPlace(315, 28, 315 + 265, 28 + 172);

} // namespace

// The address and the phone share one change handler, while the postcode has its own because its
// input is checked. All job answers arrive at OnJobAnswer, which sorts them by function number and
// tag.
BEGIN_MESSAGE_MAP(CPLJJKH, CFeatureDlg)
ON_BN_CLICKED(IDC_PL_CONFIRM, &CPLJJKH::OnConfirm)
ON_BN_CLICKED(IDC_PL_ALL, &CPLJJKH::OnSelectAll)
ON_BN_CLICKED(IDC_PL_NONE, &CPLJJKH::OnSelectNone)
ON_CBN_SELCHANGE(IDC_PL_TYPE, &CPLJJKH::OnAccountTypeChange)
ON_EN_CHANGE(IDC_PL_ADDRESS, &CPLJJKH::OnEditChange)
ON_EN_CHANGE(IDC_PL_PHONE, &CPLJJKH::OnEditChange)
ON_EN_CHANGE(IDC_PL_POSTCODE, &CPLJJKH::OnPostcodeChange)
ON_EN_SETFOCUS(IDC_PL_PHONE, &CPLJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_PL_POSTCODE, &CPLJJKH::OnEditSetFocus)
ON_MESSAGE(WM_MOUSEMOVE, &CPLJJKH::OnDefaultPassThrough)
ON_MESSAGE(WM_JOB_ANSWER, &CPLJJKH::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CPLJJKH::OnFeatureActivate)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CPLJJKH::OnCompaniesChosen)
ON_MESSAGE(WM_FEATURE_REFRESH, &CPLJJKH::OnFeatureRefresh)
END_MESSAGE_MAP()

CPLJJKH::CPLJJKH()
    : m_list(HOST_CLASS_LIST), m_nMode(PL_MODE_READING), m_nMailingIndex(-1), m_nDividendIndex(-1),
      m_nTypeIndex(-1), m_nCertIndex(-1), m_nAnswers(0), m_nSubmitted(0), m_nBatchTag(0), m_nBatchExpected(0),
      m_nOut(0), m_bListCreated(FALSE), m_bAccountsOut(FALSE), m_bCompaniesOut(FALSE), m_bAskingRows(FALSE),
      m_bShowing(FALSE), m_pAlive(std::make_shared<bool>(true)) {}

// The flag is shared, so a copy of the pointer taken before a modal dialog outlives the screen and
// can still be read as false afterwards.
CPLJJKH::~CPLJJKH() {
    *m_pAlive = false;
}

void CPLJJKH::EnableControls(BOOL bEnable) {
    if (CWnd* pConfirm = GetDlgItem(IDC_PL_CONFIRM)) {
        pConfirm->EnableWindow(bEnable);
    }
}

void CPLJJKH::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PL_TYPE, m_cbType);
    DDX_Control(pDX, IDC_PL_DIVIDEND, m_cbDividend);
    DDX_Control(pDX, IDC_PL_CERT, m_cbCert);
    DDX_Control(pDX, IDC_PL_MAILING, m_cbMailing);
    // The edits' lengths are limits of typing (set at opening), not checks of the exchange: a
    // longer text the server put there is kept and sent whole.
    DDX_Text(pDX, IDC_PL_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_PL_CUSTOMER, m_strCustomer);
    DDX_Text(pDX, IDC_PL_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_PL_POSTCODE, m_strPostcode);
    DDX_Text(pDX, IDC_PL_NAME, m_strName);
    DDX_Text(pDX, IDC_PL_CERT_NO, m_strCertNo);
    ReplaceHostItems({{&m_btnConfirm, IDC_PL_CONFIRM},
                      {&m_btnAll, IDC_PL_ALL},
                      {&m_btnNone, IDC_PL_NONE},
                      {&m_lblNote, IDC_PL_NOTE}});
}

BOOL CPLJJKH::OnInitDialog() {
    // The base call runs the first data exchange, which attaches the combo boxes and the host
    // items. Nothing below may use them before it.
    CFeatureDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();
    // Stays FALSE without a port or when creation fails; the messages to the list are sent only
    // when it is TRUE.
    m_bListCreated =
        pPort && m_list.Create(pPort, m_hWnd, CRect(0, 0, 100, 100), IDC_PL_LIST, WS_CHILD | WS_VISIBLE, "");
    // The rectangle given at creation is provisional. kListPlace is given by its corners: 315 +
    // 265 = 580 on the right and 28 + 172 = 200 at the bottom.
    if (m_bListCreated) {
        m_list.MoveWindow(kListPlace, TRUE);
    }
    if (IControlSettings* pSettings = m_lblNote.GetSettings()) {
        pSettings->SetTextColor(kRed);
    }
    for (const auto& limit :
         {std::pair<UINT, int>{IDC_PL_ADDRESS, 100}, {IDC_PL_PHONE, 20}, {IDC_PL_POSTCODE, 6}}) {
        if (CWnd* pEdit = GetDlgItem(static_cast<int>(limit.first))) {
            pEdit->SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(limit.second), 0);
        }
    }
    m_nMode = PL_MODE_READING;
    FillLists();
    // Hiding the list does not clear it: the selection FillDividendList made, position 1 with code
    // 1, remains.
    if (g_FirmVariant == 77) {
        // This firm does not ask for the dividend method; cash dividends are sent.
        ShowItem(IDC_PL_DIVIDEND_LABEL, FALSE);
        ShowItem(IDC_PL_DIVIDEND, FALSE);
    }
    // Must follow FillLists: FillIdTypeList reads the whole form into the members, and the still
    // empty controls would wipe the customer and the name taken here. ShowForm then puts them on
    // the screen.
    TakeUser();
    ShowOpenableCompanies();
    ShowForm();
    return TRUE;
}

// A missing port, client, user or text gives an empty string, so an earlier investor's values
// never remain. The texts are copied into the members and do not depend on the borrowed user
// later.
void CPLJJKH::TakeUser() {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    // The client's user is borrowed for these reads.
    IKxUser* pUser = client ? client->GetUser() : nullptr;
    m_strCustomer = pUser && pUser->GetUserId() ? pUser->GetUserId() : "";
    m_strName = pUser && pUser->GetCustomerName() ? pUser->GetCustomerName() : "";
}

// Writing an edit raises its change notification at once. Without the flag OnEditChange would read
// the form back in the middle of the exchange, and controls not yet written would overwrite their
// members with old text.
void CPLJJKH::ShowForm() {
    m_bShowing = TRUE;
    UpdateData(FALSE);
    m_bShowing = FALSE;
}

// Null without a client or a cached answer. The caller must put the result in a CKxJobPtr, as
// ShowOpenableCompanies does.
IKxJob* CPLJJKH::CachedAnswer(LPCSTR pszName) {
    IAddinPort* pPort = GetPort();
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    return client ? pPort->GetCachedAnswer(client.Get(), pszName, 0) : nullptr;
}

// Needs both cached answers and asks for the first one missing. OnJobAnswer caches each list
// answer and calls this again, so with an empty cache the accounts come first, then the companies,
// and the third pass fills the list.
void CPLJJKH::ShowOpenableCompanies() {
    CKxJobPtr accounts(CachedAnswer(accounts_text::kFundAccountsAnswer));
    if (!accounts) {
        QueryList(FUNC_FUND_ACCOUNTS_QUERY);
        return;
    }
    CKxJobPtr companies(CachedAnswer(accounts_text::kCompaniesAnswer));
    if (!companies) {
        QueryList(FUNC_FUND_COMPANIES_QUERY);
        return;
    }
    // The companies where an account is held already, "-code," each, for the list to leave out.
    CString strExcluded;
    // Accounts held at codes 01 and 05 give "-01,-05,".
    CJobAnswerRows rows(accounts.Get());
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
        strExcluded += "-";
        strExcluded += rows.Field(FIELD_COMPANY_CODE);
        strExcluded += ",";
    }
    // With no account held the text becomes "-0", so the list never gets an empty one.
    if (strExcluded.IsEmpty()) {
        strExcluded.Format("-%d", 0);
    }
    // The codes to leave out go before the companies, so that they are in place when the rows
    // arrive. SendMessage returns only when the list has handled it, so the local string is still
    // valid while it is read.
    if (m_bListCreated) {
        m_list.SendMessage(TLM_SETCOLUMN, FIELD_COMPANY_CODE,
                           reinterpret_cast<LPARAM>(static_cast<LPCSTR>(strExcluded)));
        m_list.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(companies.Get()), 1);
    }
}

// Sends without starting the wait or raising m_nOut. The risk status goes this way, and
// OnJobAnswer leaves its answer out of the count; a request that waits must go through
// SendWaiting.
BOOL CPLJJKH::SendRequest(int nFuncNo, int nTag, std::initializer_list<std::pair<int, LPCSTR>> fields) {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, nFuncNo));
    if (!job) {
        return FALSE;
    }
    for (const auto& field : fields) {
        job->SetField(field.first, field.second, 0);
    }
    DebugTrace("CPLJJKH: request %d tag %d\n", nFuncNo, nTag);
    return job->Send(m_hWnd, WM_JOB_ANSWER, nTag, 0) ? TRUE : FALSE;
}

// The wait starts before sending, but only a request that went out is counted. If the second of
// three fails, m_nOut is 1 at that point and the wait goes on for the others.
BOOL CPLJJKH::SendWaiting(int nFuncNo, int nTag, std::initializer_list<std::pair<int, LPCSTR>> fields) {
    BeginWaitAndDisable();
    if (SendRequest(nFuncNo, nTag, fields)) {
        ++m_nOut;
        return TRUE;
    }
    // With other requests out, their answers end the wait through RequestAnswered; with none,
    // nothing else would.
    if (m_nOut == 0) {
        EndWaitAndEnable();
    }
    Box(IDS_PL_NO_JOB, IDS_PL_CAPTION, MB_ICONERROR);
    return FALSE;
}

// Called once for each answer that waits. The count stops at 0, so an answer too many cannot make
// a later request look answered.
void CPLJJKH::RequestAnswered() {
    if (m_nOut > 0) {
        --m_nOut;
    }
    if (m_nOut == 0) {
        EndWaitAndEnable();
    }
}

void CPLJJKH::QueryList(int nFuncNo) {
    // A query already out is not sent again: its answer serves this call too.
    BOOL& bOut = nFuncNo == FUNC_FUND_ACCOUNTS_QUERY ? m_bAccountsOut : m_bCompaniesOut;
    if (!bOut) {
        // The function number serves as the tag too. A failed send leaves the flag FALSE, so the
        // next call tries again; OnJobAnswer clears it when the answer comes, even one with an
        // error.
        bOut = SendWaiting(nFuncNo, nFuncNo, {{FIELD_CURRENCY, kAllValues}, {FIELD_OP_MODE, kAllValues}});
    }
}

void CPLJJKH::SendQueries(int nReadingTag) {
    // Every reading fills the form again; the next batch counts from 0.
    m_nMode = PL_MODE_READING;
    QueryList(FUNC_FUND_ACCOUNTS_QUERY);
    QueryList(FUNC_FUND_COMPANIES_QUERY);
    // The reading shares its function number with the openings. OnJobAnswer takes any tag but 0
    // and FUNC_ACCOUNT_OPEN for an opening, so a reading must carry one of these two.
    SendWaiting(FUNC_ACCOUNT_OPEN, nReadingTag, {{FIELD_OP_MODE, kReadingMode}});
}

LRESULT CPLJJKH::OnFeatureActivate(WPARAM, LPARAM) {
    FocusItem(IDC_PL_TYPE);
    // The reading has no flag of its own, so each activation sends a new one, while a list query
    // still out is not repeated.
    SendQueries(kTagReading);
    return 0;
}

// Both the refresh and the risk-status answer end here when the investor is refused. No query is
// sent; the assessment feature opens after the box is closed.
void CPLJJKH::RefuseUnassessed() {
    Box(IDS_PL_NOT_ASSESSED, IDS_CAPTION_TIP, MB_ICONINFORMATION);
    if (IAddinPort* pPort = GetPort()) {
        pPort->OpenFeature(kAssessmentFeature, 1);
    }
}

LRESULT CPLJJKH::OnFeatureRefresh(WPARAM, LPARAM) {
    // Another client or user: the form and the list start again.
    TakeUser();
    m_strCertNo.Empty();
    m_strAddress.Empty();
    m_strPhone.Empty();
    m_strPostcode.Empty();
    if (m_bListCreated) {
        // No job: the former investor's companies go even when the screen is not the active one
        // and asks for nothing below.
        m_list.SendMessage(TLM_SETJOB, 0, 0);
    }
    Repaint({IDC_PL_CERT_NO, IDC_PL_CUSTOMER, IDC_PL_NAME});
    ShowForm();
    IAddinPort* pPort = GetPort();
    IFeature* pActive = pPort ? pPort->GetActiveFeature() : nullptr;
    // Only the active screen sends requests. An inactive one stays cleared until its activation
    // calls SendQueries.
    if (!pActive || pActive->GetHwnd() != m_hWnd) {
        return 0;
    }
    const LONG nType = GetUserFlag(pPort, UF_FUND_CUSTOMER_TYPE);
    // The status is not known yet, so the flags below would say nothing. The queries wait for
    // OnRiskStatusAnswer, which sends them or refuses the investor.
    if (GetUserFlag(pPort, UF_FUND_HAVE_STATUS) == 0) {
        SendRequest(FUNC_RISK_STATUS_QUERY, FUNC_RISK_STATUS_QUERY, {{FIELD_KIND, kFundKind}});
        return 0;
    }
    const LONG nState = GetUserFlag(pPort, UF_FUND_STATE);
    const LONG nCompleted = GetUserFlag(pPort, UF_FUND_COMPLETED);
    // Refuses only when the setting is on and all three flags are 0; a customer type of 1, for
    // example, is enough to go on to the queries.
    if (g_JJCP && nCompleted == 0 && nState == 0 && nType == 0) {
        RefuseUnassessed();
        return 0;
    }
    SendQueries(kTagReading);
    return 0;
}

void RegisterBatchOpeningScreen() {
    SetFeatureFactory("CPLJJKH", &CreateFeatureObject<CPLJJKH>, sizeof(CPLJJKH));
}

namespace {

// Initialising this constant runs the registration when the module loads. The comma expression is
// there because the function returns nothing and the constant needs a value.
[[maybe_unused]] const bool g_bBatchOpeningRegistered = (RegisterBatchOpeningScreen(), true);

} // namespace
