// The customer-data change screen: construction, data exchange, opening and its layout (the
// default one, and firm variant 33's narrower form with the statement mailing).
#include "orvanta/accounts/jjxxxg.h"

#include "host/ifeature.h"
#include "host/messages.h"
#include "orvanta/accounts/jjkh_lists.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/layout_helpers.h"
#include "orvanta/resources/dialogs_customer_data.h"
#include "orvanta/resources/strings_accounts.h"

namespace {

// Compared with g_FirmVariant in OnInitDialog and ArrangeLayout. It decides three things in this
// file: the narrower layout, whether the companies are asked for at opening, and whether name and
// ID number are locked.
constexpr int kVariantStatement = 33;
constexpr int kSexEntryHeight = 14;
constexpr int kButtonGap = 5;

// The number of bytes each edit accepts from typing. A longer registered text is shown and sent
// back whole: the limit stops typing only.
struct EditLimit {
    UINT nID;
    int nChars;
};
// OnInitDialog applies each row with EM_LIMITTEXT. An edit added to the form without a row here
// keeps the control's own limit.
constexpr EditLimit kEditLimits[] = {
    {IDC_ZL_NAME, 20},       {IDC_ZL_ID, 20},         {IDC_ZL_ACCOUNT, 24}, {IDC_ZL_ADDRESS, 41},
    {IDC_ZL_POSTCODE, 6},    {IDC_ZL_EMAIL, 30},      {IDC_ZL_MOBILE, 20},  {IDC_ZL_PHONE, 20},
    {IDC_ZL_WORK_PHONE, 20}, {IDC_ZL_HOME_PHONE, 20}, {IDC_ZL_FAX, 20},
};

// The order matters: m_nSex is a list position, and SelectSex reaches it by taking g_XBINDEX off
// the server's code. With g_XBINDEX 1, code "1" gives position 0 and code "2" gives position 1.
constexpr KH_LIST_ENTRY kSexEntries[] = {{IDS_ZL_SEX_MALE, 0}, {IDS_ZL_SEX_FEMALE, 1}};
// The values must run from 1 without gaps in list order, because SelectStatement selects the entry
// at value minus 1: a registered "3" selects position 2, the quarterly mailing.
constexpr KH_LIST_ENTRY kStatementEntries[] = {
    {IDS_ZL_MAIL_NONE, 1},      {IDS_ZL_MAIL_MONTH, 2}, {IDS_ZL_MAIL_QUARTER, 3},
    {IDS_ZL_MAIL_HALF_YEAR, 4}, {IDS_ZL_MAIL_YEAR, 5},
};

// Firm variant 33 hides the e-mail, mobile, work and home telephone rows; their values are still
// read and sent back.
const UINT kHiddenIn33[] = {IDC_ZL_EMAIL_LABEL,      IDC_ZL_MOBILE_LABEL, IDC_ZL_WORK_PHONE_LABEL,
                            IDC_ZL_HOME_PHONE_LABEL, IDC_ZL_EMAIL,        IDC_ZL_MOBILE,
                            IDC_ZL_WORK_PHONE,       IDC_ZL_HOME_PHONE};

} // namespace

// The guarded edits use ON_CONTROL_RANGE with equal ends because that form passes the control's
// ID, which the shared handler needs to find the kept text. An edit added here also needs its case
// in KeptTextOf, or the handler does nothing for it. The postal code has its own handler, which
// checks for digits instead.
BEGIN_MESSAGE_MAP(CJJXXXG, CFeatureDlg)
ON_BN_CLICKED(IDC_ZL_QUERY, &CJJXXXG::OnQuery)
ON_BN_CLICKED(IDC_ZL_MODIFY, &CJJXXXG::OnModify)
ON_CBN_SELCHANGE(IDC_ZL_COMPANY, &CJJXXXG::OnCompanyChange)
ON_MESSAGE(WM_JOB_ANSWER, &CJJXXXG::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CJJXXXG::OnFeatureActivate)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CJJXXXG::OnAccountChanged)
ON_EN_CHANGE(IDC_ZL_POSTCODE, &CJJXXXG::OnPostcodeChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_ADDRESS, IDC_ZL_ADDRESS, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_NAME, IDC_ZL_NAME, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_ID, IDC_ZL_ID, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_EMAIL, IDC_ZL_EMAIL, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_FAX, IDC_ZL_FAX, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_HOME_PHONE, IDC_ZL_HOME_PHONE, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_MOBILE, IDC_ZL_MOBILE, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_PHONE, IDC_ZL_PHONE, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_WORK_PHONE, IDC_ZL_WORK_PHONE, &CJJXXXG::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_ZL_ACCOUNT, IDC_ZL_ACCOUNT, &CJJXXXG::OnGuardedEditChange)
ON_EN_SETFOCUS(IDC_ZL_EMAIL, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_FAX, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_HOME_PHONE, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_MOBILE, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_PHONE, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_WORK_PHONE, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_POSTCODE, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_ACCOUNT, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_ID, &CJJXXXG::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_ZL_ADDRESS, &CJJXXXG::OnNothing)
ON_MESSAGE(WM_SIZE, &CJJXXXG::OnDefaultPassThrough)
ON_MESSAGE(WM_MOUSEMOVE, &CJJXXXG::OnDefaultPassThrough)
END_MESSAGE_MAP()

CJJXXXG::CJJXXXG()
    : m_nSex(-1), m_nModifyFlag(0), m_nCompaniesOut(0), m_nReadingsOut(0), m_nChangesOut(0),
      m_bShowing(FALSE) {}

CJJXXXG::~CJJXXXG() = default;

// A TRUE that arrives while a request is out is dropped, not remembered, so the buttons need
// another call once the last answer is in.
void CJJXXXG::EnableControls(BOOL bEnable) {
    // While a request is out the buttons stay off, whatever asks for them: nothing is sent twice.
    const BOOL bOn = bEnable && RequestsOut() == 0;
    for (UINT nID : {IDC_ZL_MODIFY, IDC_ZL_QUERY}) {
        if (CWnd* pButton = GetDlgItem(static_cast<int>(nID))) {
            pButton->EnableWindow(bOn);
        }
    }
}

void CJJXXXG::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ZL_STATEMENT, m_cbStatement);
    DDX_Control(pDX, IDC_ZL_SEX, m_cbSex);
    DDX_Control(pDX, IDC_ZL_ID, m_edIdNumber);
    DDX_Control(pDX, IDC_ZL_NAME, m_edName);
    DDX_Control(pDX, IDC_ZL_WORK_PHONE, m_edWorkPhone);
    DDX_Control(pDX, IDC_ZL_MOBILE, m_edMobile);
    DDX_Control(pDX, IDC_ZL_ACCOUNT, m_edFundAccount);
    DDX_Control(pDX, IDC_ZL_HOME_PHONE, m_edHomePhone);
    DDX_Control(pDX, IDC_ZL_FAX, m_edFax);
    DDX_Control(pDX, IDC_ZL_EMAIL, m_edEmail);
    DDX_Control(pDX, IDC_ZL_COMPANY, m_cbCompany);
    // The texts carry no length check: a registered text longer than its edit's limit is kept.
    DDX_Text(pDX, IDC_ZL_ID, m_strIdNumber);
    DDX_Text(pDX, IDC_ZL_NAME, m_strName);
    DDX_Text(pDX, IDC_ZL_WORK_PHONE, m_strWorkPhone);
    DDX_Text(pDX, IDC_ZL_MOBILE, m_strMobile);
    DDX_Text(pDX, IDC_ZL_ACCOUNT, m_strFundAccount);
    DDX_Text(pDX, IDC_ZL_HOME_PHONE, m_strHomePhone);
    DDX_Text(pDX, IDC_ZL_FAX, m_strFax);
    DDX_Text(pDX, IDC_ZL_EMAIL, m_strEmail);
    DDX_Text(pDX, IDC_ZL_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_ZL_POSTCODE, m_strPostcode);
    DDX_Text(pDX, IDC_ZL_PHONE, m_strPhone);
    DDX_Control(pDX, IDC_ZL_ADDRESS, m_edAddress);
    DDX_Control(pDX, IDC_ZL_POSTCODE, m_edPostcode);
    DDX_Control(pDX, IDC_ZL_PHONE, m_edPhone);
    // The exchange is by list position; -1 stands for no selection in both directions.
    DDX_CBIndex(pDX, IDC_ZL_SEX, m_nSex);
    // The exchange runs again with each UpdateData, so a button is replaced only while its member
    // has no window yet.
    if (!m_btnQuery.GetSafeHwnd()) {
        m_btnQuery.ReplaceDlgItem(GetPort(), m_hWnd, IDC_ZL_QUERY);
    }
    if (!m_btnModify.GetSafeHwnd()) {
        m_btnModify.ReplaceDlgItem(GetPort(), m_hWnd, IDC_ZL_MODIFY);
    }
}

BOOL CJJXXXG::OnInitDialog() {
    // Has to come first: the first data exchange happens in here and binds the control members
    // used below.
    CFeatureDlg::OnInitDialog();
    for (const EditLimit& limit : kEditLimits) {
        SendDlgItemMessage(static_cast<int>(limit.nID), EM_LIMITTEXT, static_cast<WPARAM>(limit.nChars), 0);
    }
    if (m_edFundAccount.GetSafeHwnd()) {
        m_edFundAccount.EnableWindow(FALSE);
    }
    // The sex list: the registered sex is carried back, the investor cannot change it.
    if (m_cbSex.GetSafeHwnd()) {
        const KH_CHOICE_LIST sexes = {kSexEntries, 2, 0};
        // The position is kept in m_nSex because the next ShowForm writes that member back into
        // the list.
        m_nSex = FillChoiceList(m_cbSex.GetSafeHwnd(), sexes);
        // Index -1 sets the height of the closed selection field, index 0 that of the entries in
        // the dropped list.
        m_cbSex.SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), kSexEntryHeight);
        m_cbSex.SendMessage(CB_SETITEMHEIGHT, 0, kSexEntryHeight);
    }
    ArrangeLayout();
    // Hidden and disabled, the list still takes part in the data exchange, so it must stay in the
    // dialog template for m_nSex to make the round trip.
    ShowItem(IDC_ZL_SEX_LABEL, FALSE);
    ShowItem(IDC_ZL_SEX, FALSE);
    if (m_cbSex.GetSafeHwnd()) {
        m_cbSex.EnableWindow(FALSE);
    }
    // The postal code as wide and high as the address, where it stands now.
    CRect rcAddress, rcPostcode;
    if (ItemRect(IDC_ZL_ADDRESS, rcAddress) && ItemRect(IDC_ZL_POSTCODE, rcPostcode)) {
        m_edPostcode.MoveWindow(rcPostcode.left, rcPostcode.top, rcAddress.Width(), rcAddress.Height(), TRUE);
    }
    // Firm variant 33 asks for the companies once the registered data is in.
    RefillCompanies(g_FirmVariant != kVariantStatement);
    // Sent in every variant. In variant 33 FillRegisteredCompanies lists only companies found in
    // both kept answers, so its list stays empty until both have arrived.
    SendReading();
    if (g_FirmVariant == kVariantStatement) {
        // A disabled edit still receives the texts ShowForm puts in and is still read by the data
        // exchange; only typing is stopped.
        m_edName.EnableWindow(FALSE);
        m_edIdNumber.EnableWindow(FALSE);
    }
    return TRUE;
}

void CJJXXXG::ShowForm() {
    // The previous value is put back instead of FALSE, so a nested call does not end the
    // protection of the outer one. The flag must cover the whole of UpdateData, since setting an
    // edit's text sends EN_CHANGE before the call returns.
    const BOOL bWasShowing = m_bShowing;
    m_bShowing = TRUE;
    UpdateData(FALSE);
    m_bShowing = bWasShowing;
}

void CJJXXXG::ArrangeLayout() {
    // Hidden in the default layout; in variant 33 MoveToRowOf shows the list again when it is
    // placed below.
    ShowItem(IDC_ZL_STATEMENT, FALSE);
    if (g_FirmVariant != kVariantStatement) {
        return;
    }
    // Hiding does not change a control's rectangle, so the hidden e-mail and mobile rows can still
    // serve as position references for the moves that follow.
    for (UINT nID : kHiddenIn33) {
        ShowItem(nID, FALSE);
    }
    // Contact telephone and fax up into rows 1 and 2 of the right column.
    MoveToRowOf(IDC_ZL_EMAIL_LABEL, IDC_ZL_PHONE_LABEL);
    MoveToRowOf(IDC_ZL_EMAIL, IDC_ZL_PHONE);
    MoveToRowOf(IDC_ZL_MOBILE_LABEL, IDC_ZL_FAX_LABEL);
    MoveToRowOf(IDC_ZL_MOBILE, IDC_ZL_FAX);
    // The postal code into the right column's row 3.
    AlignControlTo(this, IDC_ZL_EMAIL_LABEL, IDC_ZL_POSTCODE_LABEL);
    AlignControlTo(this, IDC_ZL_EMAIL, IDC_ZL_POSTCODE);
    // MoveToRowOf changes only the top edge, so the two aligning calls above must set the column
    // first; the ID number's row then gives the height on the form.
    MoveToRowOf(IDC_ZL_ID_LABEL, IDC_ZL_POSTCODE_LABEL);
    MoveToRowOf(IDC_ZL_ID, IDC_ZL_POSTCODE);
    // The statement mailing in row 4.
    MoveToRowOf(IDC_ZL_ACCOUNT_LABEL, IDC_ZL_STATEMENT_LABEL);
    MoveToRowOf(IDC_ZL_ACCOUNT, IDC_ZL_STATEMENT);
    if (m_cbStatement.GetSafeHwnd()) {
        const KH_CHOICE_LIST statements = {kStatementEntries, 5, 0};
        FillChoiceList(m_cbStatement.GetSafeHwnd(), statements);
    }
    // The buttons just below the address.
    MoveBelow(IDC_ZL_ADDRESS, IDC_ZL_QUERY, kButtonGap);
    MoveBelow(IDC_ZL_ADDRESS, IDC_ZL_MODIFY, kButtonGap);
}

// Takes the top edge from the reference and keeps the item's own left edge and size: an item at
// left 200, top 90 with a reference at top 40 ends at left 200, top 40. If either control is
// missing, nothing is changed.
void CJJXXXG::MoveToRowOf(UINT nRefID, UINT nID) {
    CRect rcRef, rc;
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    if (!pItem || !ItemRect(nRefID, rcRef) || !ItemRect(nID, rc)) {
        return;
    }
    pItem->MoveWindow(rc.left, rcRef.top, rc.Width(), rc.Height(), TRUE);
    pItem->ShowWindow(SW_SHOW);
    // The item is enabled whatever its state was, so a control that must stay locked has to be
    // disabled after this call.
    pItem->EnableWindow(TRUE);
}

// Puts the item's top nGap under the reference's bottom: a bottom of 180 and a gap of 5 give a top
// of 185. Unlike MoveToRowOf it leaves visibility and the enabled state alone; for the two buttons
// the latter belongs to EnableControls.
void CJJXXXG::MoveBelow(UINT nRefID, UINT nID, int nGap) {
    CRect rcRef, rc;
    CWnd* pItem = GetDlgItem(static_cast<int>(nID));
    if (!pItem || !ItemRect(nRefID, rcRef) || !ItemRect(nID, rc)) {
        return;
    }
    pItem->MoveWindow(rc.left, rcRef.bottom + nGap, rc.Width(), rc.Height(), TRUE);
}

LRESULT CJJXXXG::OnFeatureActivate(WPARAM, LPARAM) {
    FocusItem(IDC_ZL_COMPANY);
    return 0;
}

void RegisterCustomerDataScreen() {
    // The object's size goes along with the factory, so both must name the same class.
    SetFeatureFactory("CJJXXXG", &CreateFeatureObject<CJJXXXG>, sizeof(CJJXXXG));
}

namespace {

// The comma expression exists for its side effect: initialising this constant runs the
// registration at module load. The order of such initialisers across source files is not fixed, so
// the registration must not depend on another file's globals being constructed already.
[[maybe_unused]] const bool g_bCustomerDataRegistered = (RegisterCustomerDataScreen(), true);

} // namespace
