// The simple fund-account opening screen: construction, data exchange, opening (the firm's
// explanation, the short form, the company list) and activation. The opening request and the
// answers: jjkh_other_open.cpp.
#include "orvanta/accounts/jjkh_other.h"

#include "host/ifeature.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/company_code.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

#include <algorithm>
#include <vector>

namespace {

// Sets up a dialog for opening a fund account and fills its list of companies. Initialisation
// attaches the controls, applies the explanation or the short layout where configured, then takes
// the companies from the host's cached answer or sends a query. The query's answer returns later
// as WM_JOB_ANSWER, and until then m_bRequestOut holds back an opening. Both routes end in
// AddCompanies, whose "code name" entries are the format from which the opening cuts the company
// code. A load-time initialiser registers the class under its name.
constexpr COLORREF kRed = 255;
constexpr int kVariantExplained = 18;
// The tag of the company query's answer.
constexpr int kTagCompanies = FUNC_FUND_COMPANIES_QUERY;
const char kAllCompanies[] = "0";

// Each ID belongs to the m_lblHints element of the same index, and the loop in DoDataExchange
// counts to 5, so table, array and loop must change together. The note is the fifth element, which
// is why ColourHints colours it too.
const UINT kHintIDs[] = {IDC_KHO_NAME_HINT, IDC_KHO_ID_HINT, IDC_KHO_MOBILE_HINT, IDC_KHO_ACCOUNT_HINT,
                         IDC_KHO_NOTE};

// The personal-data part the short form removes, in the order it is hidden and disabled.
const UINT kShortFormHidden[] = {
    IDC_KHO_NAME_LABEL,  IDC_KHO_NAME,          IDC_KHO_NAME_HINT,      IDC_KHO_ID_LABEL,     IDC_KHO_ID,
    IDC_KHO_ID_HINT,     IDC_KHO_PHONE_LABEL,   IDC_KHO_PHONE,          IDC_KHO_MOBILE_LABEL, IDC_KHO_MOBILE,
    IDC_KHO_MOBILE_HINT, IDC_KHO_EMAIL_LABEL,   IDC_KHO_EMAIL,          IDC_KHO_DATA_GROUP,   IDC_KHO_ADDRESS,
    IDC_KHO_POSTCODE,    IDC_KHO_ADDRESS_LABEL, IDC_KHO_POSTCODE_LABEL,
};

} // namespace

// The answers of the company query and of the opening both arrive as WM_JOB_ANSWER; OnJobAnswer
// separates them by function number.
BEGIN_MESSAGE_MAP(CJJKH_OTHER, CFeatureDlg)
ON_BN_CLICKED(IDC_KHO_OPEN, &CJJKH_OTHER::OnOpen)
ON_MESSAGE(WM_JOB_ANSWER, &CJJKH_OTHER::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CJJKH_OTHER::OnFeatureActivate)
ON_MESSAGE(WM_MOUSEMOVE, &CJJKH_OTHER::OnDefaultPassThrough)
END_MESSAGE_MAP()

CJJKH_OTHER::CJJKH_OTHER() : m_bRequestOut(FALSE) {}

CJJKH_OTHER::~CJJKH_OTHER() = default;

void CJJKH_OTHER::EnableControls(BOOL bEnable) {
    if (CWnd* pButton = GetDlgItem(IDC_KHO_OPEN)) {
        pButton->EnableWindow(bEnable);
    }
}

// Runs on each UpdateData, in either direction, so whatever is done only once here needs its own
// guard.
void CJJKH_OTHER::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KHO_COMPANY, m_cbCompany);
    DDX_Text(pDX, IDC_KHO_EMAIL, m_strEmail);
    DDX_Text(pDX, IDC_KHO_ACCOUNT, m_strOldAccount);
    DDX_Text(pDX, IDC_KHO_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_KHO_MOBILE, m_strMobile);
    DDX_Text(pDX, IDC_KHO_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_KHO_NAME, m_strName);
    DDX_Text(pDX, IDC_KHO_POSTCODE, m_strPostcode);
    DDX_Text(pDX, IDC_KHO_ID, m_strIdNumber);
    // The handle is set once the dialog item has been replaced, so later exchanges leave the
    // button alone. The hint labels below follow the same rule.
    if (!m_btnOpen.GetSafeHwnd()) {
        m_btnOpen.ReplaceDlgItem(GetPort(), m_hWnd, IDC_KHO_OPEN);
    }
    for (int i = 0; i < 5; ++i) {
        if (!m_lblHints[i].GetSafeHwnd()) {
            m_lblHints[i].ReplaceDlgItem(GetPort(), m_hWnd, kHintIDs[i]);
        }
    }
}

// The steps after the base call work on the labels and the combo box that DoDataExchange attaches.
// FillCompanies comes last because it may leave the screen waiting for an answer.
BOOL CJJKH_OTHER::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    ShowExplanation();
    ColourHints();
    if (g_JDJJKH) {
        ArrangeShortForm();
    }
    FillCompanies();
    return TRUE;
}

void CJJKH_OTHER::ShowExplanation() {
    if (g_FirmVariant != kVariantExplained) {
        return;
    }
    ShowItem(IDC_KHO_NOTE_GROUP, TRUE);
    ShowItem(IDC_KHO_NOTE, TRUE);
    SetDlgItemText(IDC_KHO_NOTE, GetString(nullptr, IDS_KHO_EXPLANATION));
}

void CJJKH_OTHER::ColourHints() {
    for (CHostLabel& label : m_lblHints) {
        if (IControlSettings* pSettings = label.GetSettings()) {
            pSettings->SetTextColor(kRed);
        }
    }
}

// Hiding alone would leave the items enabled, so both are done. OnOpen skips CheckInputs under the
// same setting, as these inputs can no longer be filled in.
void CJJKH_OTHER::ArrangeShortForm() {
    for (UINT nID : kShortFormHidden) {
        if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
            pItem->ShowWindow(SW_HIDE);
            pItem->EnableWindow(FALSE);
        }
    }
    // The existing account and the button move up into the name's row.
    CRect rcName;
    // A hidden window keeps its rectangle, so the name field still serves as the anchor. If it
    // spans 40 to 60, the account input and its hint go to 40, the label to 45 and the button to
    // 65.
    if (!ItemRect(IDC_KHO_NAME, rcName)) {
        return;
    }
    MoveItemTop(IDC_KHO_ACCOUNT_LABEL, rcName.top + 5);
    MoveItemTop(IDC_KHO_ACCOUNT, rcName.top);
    MoveItemTop(IDC_KHO_ACCOUNT_HINT, rcName.top);
    MoveItemTop(IDC_KHO_OPEN, rcName.bottom + 5);
}

// Only the top changes; the left edge, width and height are kept. A missing item is passed over.
void CJJKH_OTHER::MoveItemTop(UINT nID, int nTop) {
    CRect rc;
    if (!ItemRect(nID, rc)) {
        return;
    }
    if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
        pItem->MoveWindow(rc.left, nTop, rc.Width(), rc.Height(), TRUE);
    }
}

void CJJKH_OTHER::FillCompanies() {
    IAddinPort* pPort = GetPort();
    if (!pPort) {
        return;
    }
    CKxClientPtr client(pPort->GetClient());
    CKxJobPtr cached(pPort->GetCachedAnswer(client.Get(), accounts_text::kSimpleCompaniesAnswer, 0));
    if (cached) {
        // What the host keeps is listed whole, as it was kept.
        AddCompanies(cached.Get(), FALSE);
        return;
    }
    BeginWaitAndDisable();
    // While this is TRUE, OnOpen sends nothing. If the send failed no answer will come to end the
    // wait state, so it is ended right here; otherwise OnJobAnswer does it.
    m_bRequestOut = SendCompanyQuery();
    if (!m_bRequestOut) {
        EndWaitAndEnable();
        Box(IDS_KHO_NO_JOB, IDS_KHO_CAPTION, MB_ICONINFORMATION);
    }
}

BOOL CJJKH_OTHER::SendCompanyQuery() {
    IAddinPort* pPort = GetPort();
    CKxJobPtr job(NewPortJob(pPort, FUNC_FUND_COMPANIES_QUERY));
    if (!job) {
        return FALSE;
    }
    job->SetField(FIELD_OP_MODE, kAllCompanies, 0);
    DebugTrace("CJJKH_OTHER: request %d tag %d\n", FUNC_FUND_COMPANIES_QUERY, kTagCompanies);
    return job->Send(m_hWnd, WM_JOB_ANSWER, kTagCompanies, 0) ? TRUE : FALSE;
}

// Appends to what the box already holds and does not empty it first.
void CJJKH_OTHER::AddCompanies(IKxJob* pJob, BOOL bSkipClosed) {
    if (!m_cbCompany.GetSafeHwnd()) {
        return;
    }
    // The list sorts what it is given; handing it the entries in its own order lets each one go
    // to the end, so that a long answer in any order fills it in n log n.
    std::vector<CString> entries;
    CJobAnswerRows rows(pJob);
    for (BOOL bRow = rows.FirstRow(); bRow; bRow = rows.NextRow()) {
        if (bSkipClosed && AtolOrZero(rows.Field(FIELD_411)) == 1) {
            continue;
        }
        const CString strCode = CompanyCodeOf(rows);
        if (!IsUsableCompanyCode(strCode)) {
            // A row without a usable code could never be opened: it is not offered.
            continue;
        }
        CString strEntry;
        // The first blank is the separator that SelectedCompanyCode searches for: from "12 Alpha"
        // it takes back "12".
        strEntry.Format("%s %s", static_cast<LPCSTR>(strCode),
                        static_cast<LPCSTR>(rows.Field(FIELD_COMPANY_NAME)));
        entries.push_back(strEntry);
    }
    // Entries that differ only in case compare as equal and keep the order of the answer.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    for (const CString& strEntry : entries) {
        m_cbCompany.AddString(strEntry);
    }
    // With no entries nothing gets selected, and a later opening then ends in the request to
    // choose a company.
    m_cbCompany.SetCurSel(0);
}

LRESULT CJJKH_OTHER::OnFeatureActivate(WPARAM, LPARAM) {
    FocusItem(IDC_KHO_COMPANY);
    return 0;
}

void RegisterSimpleOpeningScreen() {
    SetFeatureFactory("CJJKH_OTHER", &CreateFeatureObject<CJJKH_OTHER>, sizeof(CJJKH_OTHER));
}

namespace {

// The comma expression performs the registration while the module's static objects are initialised
// and then yields true; nothing reads the variable.
[[maybe_unused]] const bool g_bSimpleOpeningRegistered = (RegisterSimpleOpeningScreen(), true);

} // namespace
