// The contact-information dialog of firm variant 27.
#include "orvanta/trading/contact_info_dlg.h"

#include "host/iaddinport.h"
#include "host/ikxclient.h"
#include "host/ikxguiutility.h"
#include "host/messages.h"
#include "orvanta/frame/edit_input_check.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_trading.h"
#include "orvanta/resources/strings_trading.h"
#include "orvanta/support/secure_wipe.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"
#include "orvanta/trading/trade_account_request.h"

namespace {

constexpr UINT kInfo = 0x40;
// The dialog's request goes out with this tag (its answer is not read).
constexpr int kRequestTag = 1;
constexpr int kContactOpMode = 1;

// A plain range test also holds for bytes above 127, which may be negative as char and are not
// valid input for the C library's isdigit.
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

BEGIN_MESSAGE_MAP(CContactInfoDlg, CSharedHandlers<CDialog>)
ON_EN_CHANGE(IDC_CONTACT_PHONE, &CContactInfoDlg::OnPhoneChange)
ON_EN_CHANGE(IDC_CONTACT_MOBILE, &CContactInfoDlg::OnMobileChange)
ON_EN_CHANGE(IDC_CONTACT_POSTCODE, &CContactInfoDlg::OnPostCodeChange)
ON_EN_CHANGE(IDC_CONTACT_EMAIL, &CContactInfoDlg::OnTextChange)
ON_EN_CHANGE(IDC_CONTACT_ADDRESS, &CContactInfoDlg::OnTextChange)
ON_MESSAGE(WM_JOB_ANSWER, &CContactInfoDlg::OnJobAnswer)
END_MESSAGE_MAP()

CContactInfoDlg::CContactInfoDlg(IAddinPort* pPort, IKxGUIUtility* pGui, CWnd* pParent)
    : CSharedHandlers<CDialog>(IDD_CONTACT_INFO, pParent), m_pPort(pPort), m_pGUI(pGui) {}

// The wipe waits for the destructor, so the typed texts are still there while OnOK builds the
// request. The codes set by the caller and the customer name are not wiped.
CContactInfoDlg::~CContactInfoDlg() {
    WipeText(m_strPhone);
    WipeText(m_strMobile);
    WipeText(m_strEmail);
    WipeText(m_strAddress);
    WipeText(m_strPostCode);
}

// Length is judged first, then the first three characters only. The mobile "13812345678" passes,
// as 1, 3, 8 are neither equal nor a run, although a run follows later; "98712345678" is refused
// for its leading 987.
int CContactInfoDlg::IsBadNumber(const CString& strText, int nKind) {
    const int n = strText.GetLength();
    if (nKind == NUMBER_PHONE && (n < 7 || n > 12))
        return 1;
    if (nKind == NUMBER_MOBILE && n != 11)
        return 1;
    // Telephone and mobile texts this short were refused above, so this guards the other kinds
    // before p[2] is read.
    if (n < 3)
        return 0;
    const char* p = strText.GetString();
    // A text that does not start with three digits is accepted here; the digits-only rule belongs
    // to the edit handlers.
    if (!IsDigit(p[0]) || !IsDigit(p[1]) || !IsDigit(p[2]))
        return 0;
    const int c0 = p[0], c1 = p[1], c2 = p[2];
    if (c0 == c1 && c1 == c2)
        return 1;
    if (c0 - c1 == 1 && c1 - c2 == 1)
        return 1; // a run down, such as "987"
    if (c1 - c0 == 1 && c2 - c1 == 1)
        return 1; // a run up, such as "123"
    return 0;
}

// Runs in both directions: UpdateData(TRUE) copies the edits into the strings. The three controls
// bound here are those the digit checks work on; e-mail and address need only their text.
void CContactInfoDlg::DoDataExchange(CDataExchange* pDX) {
    CSharedHandlers<CDialog>::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONTACT_POSTCODE, m_editPostCode);
    DDX_Control(pDX, IDC_CONTACT_MOBILE, m_editMobile);
    DDX_Control(pDX, IDC_CONTACT_PHONE, m_editPhone);
    DDX_Text(pDX, IDC_CONTACT_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_CONTACT_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_CONTACT_EMAIL, m_strEmail);
    DDX_Text(pDX, IDC_CONTACT_MOBILE, m_strMobile);
    DDX_Text(pDX, IDC_CONTACT_POSTCODE, m_strPostCode);
}

// Any missing link, from port to client to user to name, leaves the customer name empty and the
// dialog still opens. Returning TRUE lets Windows set the initial focus.
BOOL CContactInfoDlg::OnInitDialog() {
    CSharedHandlers<CDialog>::OnInitDialog();
    CKxClientPtr client(m_pPort ? m_pPort->GetClient() : nullptr);
    IKxUser* pUser = client ? client->GetUser() : nullptr;
    LPCSTR pszName = pUser ? pUser->GetCustomerName() : nullptr;
    m_strCustomerName = pszName ? pszName : "";
    return TRUE;
}

// The check runs before UpdateData, so the members receive the text as the check left it. The
// mobile and post code handlers keep the same order.
void CContactInfoDlg::OnPhoneChange() {
    CheckEditInput(this, &m_editPhone, INPUT_DIGITS, -1);
    UpdateData(TRUE);
}

void CContactInfoDlg::OnMobileChange() {
    CheckEditInput(this, &m_editMobile, INPUT_DIGITS, -1);
    UpdateData(TRUE);
}

void CContactInfoDlg::OnPostCodeChange() {
    CheckEditInput(this, &m_editPostCode, INPUT_DIGITS, -1);
    UpdateData(TRUE);
}

// Each change copies all five edits into the members, not only the one that changed.
void CContactInfoDlg::OnTextChange() {
    UpdateData(TRUE);
}

// Handled so that an answer arriving while the window still exists is taken without touching the
// dialog's data.
LRESULT CContactInfoDlg::OnJobAnswer(WPARAM, LPARAM) {
    return 1;
}

// The focus moves after the box has closed. Without a GUI utility no message appears, but the
// focus still goes to the field.
void CContactInfoDlg::Refuse(UINT nTextId, UINT nFocusId) {
    if (m_pGUI)
        m_pGUI->MessageBox(GetString(nullptr, nTextId), GetString(nullptr, IDS_CONTACT_CAPTION), kInfo,
                           m_hWnd, nullptr);
    if (CWnd* pField = GetDlgItem(static_cast<int>(nFocusId)))
        pField->SetFocus();
}

void CContactInfoDlg::OnOK() {
    // The members are refreshed once more before they are judged; if the exchange fails the dialog
    // stays open.
    if (!UpdateData(TRUE))
        return;
    // The checks in their order; the first that fails keeps the dialog open.
    struct Check {
        BOOL bFails;
        UINT nTextId;
        UINT nFocusId;
    };
    // All conditions are evaluated while the array is built, so each one must cope with empty
    // text; the order decides only which message appears. An empty telephone also fails
    // IsBadNumber, but its "empty" entry comes first. The e-mail needs no more than an '@'
    // somewhere, and the post code only has to be non-empty.
    const Check checks[] = {
        {m_strPhone.IsEmpty(), IDS_CONTACT_PHONE_EMPTY, IDC_CONTACT_PHONE},
        {IsBadNumber(m_strPhone, NUMBER_PHONE), IDS_CONTACT_PHONE_BAD, IDC_CONTACT_PHONE},
        {m_strMobile.IsEmpty(), IDS_CONTACT_MOBILE_EMPTY, IDC_CONTACT_MOBILE},
        {IsBadNumber(m_strMobile, NUMBER_MOBILE), IDS_CONTACT_MOBILE_BAD, IDC_CONTACT_MOBILE},
        {m_strEmail.IsEmpty(), IDS_CONTACT_EMAIL_EMPTY, IDC_CONTACT_EMAIL},
        {m_strEmail.Find('@') < 0 ? TRUE : FALSE, IDS_CONTACT_EMAIL_BAD, IDC_CONTACT_EMAIL},
        {m_strAddress.IsEmpty(), IDS_CONTACT_ADDRESS_EMPTY, IDC_CONTACT_ADDRESS},
        {m_strPostCode.IsEmpty(), IDS_CONTACT_POSTCODE_EMPTY, IDC_CONTACT_POSTCODE},
    };
    for (const Check& check : checks)
        if (check.bFails) {
            Refuse(check.nTextId, check.nFocusId);
            // Leaving before the base class OnOK is what keeps the dialog open.
            return;
        }

    // Company, account and fund code are the caller's values and are not checked here, so they
    // must be set before DoModal.
    TRADE_ACCOUNT_FIELDS fields;
    fields.nOpMode = kContactOpMode;
    fields.pszCompanyCode = m_strCompanyCode;
    fields.pszAccount = m_strFundAccount;
    fields.pszCode = m_strFundCode;
    fields.pszName = m_strCustomerName;
    fields.pszPhone = m_strPhone;
    fields.pszMobile = m_strMobile;
    fields.pszEmail = m_strEmail;
    fields.pszAddress = m_strAddress;
    fields.pszPostcode = m_strPostCode;
    // A request that cannot go out changes nothing for the caller, which goes on with the order (the
    // answer would not have been read either).
    if (!SendTradeAccountJob(m_pPort, m_hWnd, kRequestTag, fields))
        DebugTrace("CContactInfoDlg: no job for the contact data; nothing sent\n");
    // Comes after the send because the request needs the dialog's window handle. It is reached
    // whether or not the send succeeded, so IDOK tells the caller that the input passed the
    // checks, not that the data went out.
    CSharedHandlers<CDialog>::OnOK();
}
