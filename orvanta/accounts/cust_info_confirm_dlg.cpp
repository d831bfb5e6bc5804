// The customer-information confirmation: construction, opening, the read request and its answer,
// colours. The layouts: cust_info_confirm_layout.cpp.
#include "orvanta/accounts/cust_info_confirm_dlg.h"

#include "host/iaddinport.h"
#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/login_data.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_request.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_frame.h"
#include "orvanta/support/answer_rows.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

namespace {

// The login-data field that holds the customer kind.
constexpr int kFieldCustomerKind = 450;
const char kReadingMode[] = "0";
constexpr COLORREF kRed = RGB(255, 0, 0);

// The same eleven items as kAllMarkers in cust_info_confirm_layout.cpp. A marker added there must
// be added here too, or it would show in the default text colour.
const UINT kMarkers[] = {IDC_CIC_MARK_ORG_NO, IDC_CIC_MARK_NAME,       IDC_CIC_MARK_DOC_TYPE,
                         IDC_CIC_MARK_LEGAL,  IDC_CIC_MARK_GENDER,     IDC_CIC_MARK_DOC_NO,
                         IDC_CIC_MARK_ROW3_A, IDC_CIC_MARK_ROW3_B,     IDC_CIC_MARK_ROW3_C,
                         IDC_CIC_MARK_FAX,    IDC_CIC_MARK_REG_ADDRESS};

BOOL IsMarker(int nID) {
    for (UINT id : kMarkers) {
        if (static_cast<int>(id) == nID) {
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

BEGIN_MESSAGE_MAP(CCustInfoConfirmDlg, CDialog)
ON_MESSAGE(WM_JOB_ANSWER, &CCustInfoConfirmDlg::OnJobAnswer)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CCustInfoConfirmDlg::CCustInfoConfirmDlg(IAddinPort* pPort, IKxGUIUtility* pGui, CWnd* pParent)
    : CDialog(IDD_CUST_INFO_CONFIRM, pParent), m_pPort(pPort), m_pGui(pGui), m_pParentWnd(pParent), m_nTop(0),
      m_nCustomerKind(0) {}

// UpdateData(FALSE) copies the members into the edits and UpdateData(TRUE) reads them back, so the
// answer handler only fills members and then makes one UpdateData call.
void CCustInfoConfirmDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CIC_TIP, m_lblTip);
    DDX_Text(pDX, IDC_CIC_NAME, m_strName);
    DDX_Text(pDX, IDC_CIC_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_CIC_POSTCODE, m_strPostcode);
    DDX_Text(pDX, IDC_CIC_GENDER, m_strGender);
    DDX_Text(pDX, IDC_CIC_DOC_TYPE, m_strDocType);
    DDX_Text(pDX, IDC_CIC_DOC_NO, m_strDocNo);
    DDX_Text(pDX, IDC_CIC_EMAIL, m_strEmail);
    DDX_Text(pDX, IDC_CIC_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_CIC_LEGAL, m_strLegal);
    DDX_Text(pDX, IDC_CIC_AGENT, m_strAgent);
    DDX_Text(pDX, IDC_CIC_FAX, m_strFax);
    DDX_Text(pDX, IDC_CIC_REG_ADDRESS, m_strRegAddress);
    DDX_Text(pDX, IDC_CIC_AGENT_TYPE, m_strAgentDocType);
    DDX_Text(pDX, IDC_CIC_AGENT_NO, m_strAgentDocNo);
    DDX_Text(pDX, IDC_CIC_ORG_NO, m_strOrgDocNo);
}

// The customer kind comes first because both ArrangeFields and, later, ReadAnswer branch on it.
// The answer to the request arrives as a message to this window, so the dialog opens with empty
// fields.
BOOL CCustInfoConfirmDlg::OnInitDialog() {
    // The base call runs the first data exchange, which attaches m_lblTip; before that the label
    // has no window to take the tip text.
    CDialog::OnInitDialog();
    ReadCustomerKind();
    ArrangeFields();
    // A configured tip replaces the standard one whole.
    m_lblTip.SetWindowText(g_DXTS[0] ? g_DXTS : GetString(nullptr, IDS_CIC_TIP));
    SendReadRequest();
    CenterWindow(m_pParentWnd);
    return TRUE;
}

void CCustInfoConfirmDlg::ReadCustomerKind() {
    // Without the login data's element the customer is taken as a person.
    m_nCustomerKind = 0;
    CKxClientPtr client(m_pPort ? m_pPort->GetClient() : nullptr);
    LONG nKind = 0;
    if (client && ReadLoginDataNumber(client.Get(), kFieldCustomerKind, &nKind)) {
        // Any number other than CIC_KIND_INSTITUTION is kept as read and returned by
        // GetCustomerKind, but the layout and the answer treat it as a person.
        m_nCustomerKind = static_cast<int>(nKind);
    }
}

void CCustInfoConfirmDlg::SendReadRequest() {
    CKxJobPtr job(NewPortJob(m_pPort, FUNC_ACCOUNT_OPEN));
    // Without a job no answer will come: the dialog stays open with empty fields and only the
    // trace line tells of it.
    if (!job) {
        DebugTrace("CCustInfoConfirmDlg: no job for request %d\n", FUNC_ACCOUNT_OPEN);
        return;
    }
    job->SetField(FIELD_OP_MODE, kReadingMode, 0);
    job->Send(m_hWnd, WM_JOB_ANSWER, 0, 0);
}

// The port turns wParam into the answer's job. Both failure paths return before UpdateData, so the
// edits keep what they show.
LRESULT CCustInfoConfirmDlg::OnJobAnswer(WPARAM wParam, LPARAM) {
    CKxJobPtr job(m_pPort ? m_pPort->GetAnswerJob(wParam) : nullptr);
    if (!job) {
        ShowBox(GetString(nullptr, IDS_KH_NO_JOB), GetString(nullptr, IDS_KH_CAPTION), MB_ICONERROR);
        return 0;
    }
    if (job->HasError()) {
        // The fields stay as they are; the dialog still confirms and cancels.
        ShowBox(job->GetErrorText() ? job->GetErrorText() : "", GetString(nullptr, IDS_CAPTION_TIP),
                MB_ICONINFORMATION);
        return 0;
    }
    // Only the low 16 bits are compared, so a number with higher bits set, such as 0x10000 +
    // FUNC_ACCOUNT_OPEN, still matches.
    if ((job->GetFuncNo() & 0xFFFF) == FUNC_ACCOUNT_OPEN) {
        ReadAnswer(job.Get());
    }
    UpdateData(FALSE);
    return 0;
}

// The same answer field lands in different edits by kind: FIELD_ID_NUMBER is the organisation's
// number for an institution but the document number for a person. The two branches must stay in
// step with the labels and columns that ArrangeFields sets up.
void CCustInfoConfirmDlg::ReadAnswer(IKxJob* pJob) {
    // The first row holds the registered data; without one the fields stay empty.
    CJobAnswerRows rows(pJob);
    if (!rows.FirstRow()) {
        return;
    }
    if (m_nCustomerKind == CIC_KIND_INSTITUTION) {
        m_strLegal = rows.Field(FIELD_OPEN_490);
        m_strDocNo = rows.Field(FIELD_492);
        m_strDocType = rows.Field(FIELD_251);
        m_strAgent = rows.Field(FIELD_185);
        m_strAgentDocNo = rows.Field(FIELD_OPEN_494);
        m_strAgentDocType = rows.Field(FIELD_252);
        m_strRegAddress = rows.Field(FIELD_489);
        // ArrangeFields has relabelled the gender item as a document type for an institution, so
        // this member holds no gender here.
        m_strGender = rows.Field(FIELD_250);
        m_strOrgDocNo = rows.Field(FIELD_ID_NUMBER);
    } else {
        m_strDocNo = rows.Field(FIELD_ID_NUMBER);
        m_strDocType = rows.Field(FIELD_250);
        // The gender code: 0 (or nothing) a man, 1 a woman; any other code shows nothing.
        const CString strCode = rows.Field(FIELD_OPEN_952);
        // An empty field becomes 0 and takes the same branch as "0". For a code such as 2 neither
        // branch runs and m_strGender keeps its earlier value, empty on the first answer.
        const LONG nCode = AtolOrZero(strCode);
        if (nCode == 0) {
            m_strGender = GetString(nullptr, IDS_KH_SEX_MALE);
        } else if (nCode == 1) {
            m_strGender = GetString(nullptr, IDS_KH_SEX_FEMALE);
        }
    }
    m_strFax = rows.Field(FIELD_OPEN_457);
    m_strName = rows.Field(FIELD_CUST_NAME);
    m_strAddress = rows.Field(FIELD_ADDRESS);
    m_strEmail = rows.Field(FIELD_EMAIL);
    m_strPhone = rows.Field(FIELD_PHONE);
    m_strPostcode = rows.Field(FIELD_POSTCODE);
}

// The base handler runs first and supplies the brush; the red is set after it so that colours the
// base call puts into the device context cannot override it.
HBRUSH CCustInfoConfirmDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (pDC && pWnd) {
        const int nID = pWnd->GetDlgCtrlID();
        if (nID == IDC_CIC_TIP || IsMarker(nID)) {
            pDC->SetTextColor(kRed);
        }
    }
    return hBrush;
}

// Without a GUI utility nothing is shown and 0 comes back; both callers ignore the result.
int CCustInfoConfirmDlg::ShowBox(LPCSTR pszText, LPCSTR pszCaption, UINT nFlags) {
    return m_pGui ? m_pGui->MessageBox(pszText, pszCaption, nFlags, m_hWnd, nullptr) : 0;
}
