// The account-opening screen: construction, data exchange, opening and its lists. Requests and
// answers: jjkh_requests.cpp; typed input and the keyboard: jjkh_input.cpp; the layout by firm
// variant: jjkh_layout.cpp over the tables of jjkh_layout_table.cpp, with the field-driven contact
// rows (jjkh_field_rows.cpp) and firm variant 71's customer kinds (jjkh_customer_kind.cpp).
#include "orvanta/accounts/jjkh.h"

#include "host/messages.h"
#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/jjkh_lists.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/dialogs_accounts.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/string_table.h"

#include "host/ifeature.h"

namespace {

// The number of bytes each edit accepts from typing.
struct EditLimit {
    UINT nID;
    int nChars;
};
// Applied once in OnInitDialog. An edit added to the template needs an entry here to get a limit
// of its own.
constexpr EditLimit kEditLimits[] = {
    {IDC_KH_NAME, 20},       {IDC_KH_CERT_NO, 20},    {IDC_KH_ACCOUNT, 24}, {IDC_KH_EMAIL, 64},
    {IDC_KH_ADDRESS, 120},   {IDC_KH_MOBILE, 32},     {IDC_KH_POSTCODE, 6}, {IDC_KH_PHONE, 32},
    {IDC_KH_WORK_PHONE, 32}, {IDC_KH_HOME_PHONE, 32}, {IDC_KH_FAX, 20},     {IDC_KH_INCOME, 9},
};

// A COLORREF holds red in its lowest byte, so 255 is pure red.
constexpr COLORREF kRed = 255;

// Firm variants with their own opening steps.
constexpr int kVariantNotices = 26;
constexpr int kVariantRedNotice = 69;
constexpr int kVariantFundsAccount = 24;
constexpr int kVariantOpenFlagShown = 45;
constexpr int kVariantMarketHolder = 4;

// The array is taken by reference and its length deduced, so a variant can be added to a list
// without a count to keep in step.
template <size_t N> BOOL IsOneOf(const int (&variants)[N], int nVariant) {
    for (int v : variants) {
        if (v == nVariant) {
            return TRUE;
        }
    }
    return FALSE;
}

} // namespace

// The EN_CHANGE entries written as ranges cover a single control each. The range form is used
// because it passes the control's ID to the handler, which ON_EN_CHANGE does not, so one handler
// can serve many edits. ON_MESSAGE likewise hands WM_SIZE and WM_MOUSEMOVE over with their raw
// parameters. Messages without an entry go on to CFeatureDlg.
BEGIN_MESSAGE_MAP(CJJKH, CFeatureDlg)
ON_BN_CLICKED(IDC_KH_OPEN, &CJJKH::OnOpenButton)
ON_CBN_SELCHANGE(IDC_KH_OPEN_FLAG, &CJJKH::OnOpenFlagChange)
ON_CBN_SELCHANGE(IDC_KH_COMPANY, &CJJKH::OnCompanyChange)
ON_BN_CLICKED(IDC_KH_SELF_INPUT, &CJJKH::OnSelfInputCheck)
ON_CBN_SELCHANGE(IDC_KH_CERT_TYPE, &CJJKH::OnCertTypeChange)
ON_EN_CHANGE(IDC_KH_POSTCODE, &CJJKH::OnPostcodeChange)
ON_EN_CHANGE(IDC_KH_MOBILE, &CJJKH::OnMobileChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_ADDRESS, IDC_KH_ADDRESS, &CJJKH::OnLockedContactChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_EMAIL, IDC_KH_EMAIL, &CJJKH::OnLockedContactChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_CERT_SHOWN, IDC_KH_CERT_SHOWN, &CJJKH::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_NAME, IDC_KH_NAME, &CJJKH::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_CERT_NO, IDC_KH_CERT_NO, &CJJKH::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_PHONE, IDC_KH_PHONE, &CJJKH::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_WORK_PHONE, IDC_KH_WORK_PHONE, &CJJKH::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_HOME_PHONE, IDC_KH_HOME_PHONE, &CJJKH::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_FAX, IDC_KH_FAX, &CJJKH::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_INCOME, IDC_KH_INCOME, &CJJKH::OnGuardedEditChange)
ON_CONTROL_RANGE(EN_CHANGE, IDC_KH_ACCOUNT, IDC_KH_ACCOUNT, &CJJKH::OnGuardedEditChange)
ON_EN_SETFOCUS(IDC_KH_CERT_NO, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_EMAIL, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_MOBILE, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_POSTCODE, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_PHONE, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_WORK_PHONE, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_HOME_PHONE, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_FAX, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_INCOME, &CJJKH::OnEditSetFocus)
ON_EN_SETFOCUS(IDC_KH_ACCOUNT, &CJJKH::OnEditSetFocus)
ON_MESSAGE(WM_JOB_ANSWER, &CJJKH::OnJobAnswer)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CJJKH::OnFeatureActivate)
ON_MESSAGE(WM_FEATURE_REFRESH, &CJJKH::OnFeatureRefresh)
ON_MESSAGE(WM_SIZE, &CJJKH::OnDefaultPassThrough)
ON_MESSAGE(WM_MOUSEMOVE, &CJJKH::OnDefaultPassThrough)
END_MESSAGE_MAP()

CJJKH::CJJKH()
    : m_nCertType(0), m_nSex(0), m_nOpenFlag(0), m_nDividend(-1), m_nNature(-1), m_nSelfInput(0),
      m_nMode(JJKH_MODE_FUND), m_nPhase(0), m_bButtonRuledOff(FALSE), m_nRowTop(0), m_bInstitution(FALSE),
      m_nKindLaidOut(-1), m_nRegisteredCertIndex(0), m_bCompaniesOut(FALSE), m_bReadingOut(FALSE),
      m_bAccountsOut(FALSE), m_bOpeningOut(FALSE), m_bShowingForm(FALSE), m_bSubmitting(FALSE) {
    // Sets the number of hash buckets, not a limit on entries. It has to happen while the map is
    // still empty, hence in the constructor.
    m_mapFieldRows.InitHashTable(10);
}

CJJKH::~CJJKH() = default;

// Runs for both directions of UpdateData. UpdateData(TRUE) overwrites all the value members below
// with what the controls hold, so a member changed in code must be shown with UpdateData(FALSE)
// before the next read, or the change is lost.
void CJJKH::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KH_CERT_TYPE, m_cbCertType);
    DDX_Control(pDX, IDC_KH_COMPANY, m_cbCompany);
    DDX_Control(pDX, IDC_KH_HOLDER, m_cbHolder);
    DDX_Control(pDX, IDC_KH_STATEMENT, m_cbStatement);
    DDX_Control(pDX, IDC_KH_SEX, m_cbSex);
    DDX_Control(pDX, IDC_KH_OPEN_FLAG, m_cbOpenFlag);
    DDX_Control(pDX, IDC_KH_JOB, m_cbOccupation);
    DDX_Control(pDX, IDC_KH_EDUCATION, m_cbEducation);
    DDX_Control(pDX, IDC_KH_DIVIDEND, m_cbDividend);
    DDX_Control(pDX, IDC_KH_NATURE, m_cbNature);
    // The edits' lengths are limits of typing (set once at opening), not checks of the exchange:
    // a longer text the server or the screen put there is kept and sent whole.
    DDX_Text(pDX, IDC_KH_NAME, m_strName);
    DDX_Text(pDX, IDC_KH_NAME_SHOWN, m_strNameShown);
    DDX_Text(pDX, IDC_KH_CUSTOMER, m_strCustomerNo);
    // The combo box members hold positions, not codes, and -1 stands for no selection. A position
    // has a meaning only together with the list that the firm variant filled in.
    DDX_CBIndex(pDX, IDC_KH_CERT_TYPE, m_nCertType);
    DDX_Text(pDX, IDC_KH_CERT_NO, m_strCertNo);
    DDX_Text(pDX, IDC_KH_CERT_SHOWN, m_strCertShown);
    DDX_CBIndex(pDX, IDC_KH_SEX, m_nSex);
    DDX_CBIndex(pDX, IDC_KH_OPEN_FLAG, m_nOpenFlag);
    DDX_Text(pDX, IDC_KH_ACCOUNT, m_strAccount);
    DDX_Text(pDX, IDC_KH_EMAIL, m_strEmail);
    DDX_Text(pDX, IDC_KH_ADDRESS, m_strAddress);
    DDX_Text(pDX, IDC_KH_MOBILE, m_strMobile);
    DDX_Text(pDX, IDC_KH_POSTCODE, m_strPostcode);
    DDX_Text(pDX, IDC_KH_PHONE, m_strPhone);
    DDX_Text(pDX, IDC_KH_WORK_PHONE, m_strWorkPhone);
    DDX_Text(pDX, IDC_KH_HOME_PHONE, m_strHomePhone);
    DDX_Text(pDX, IDC_KH_FAX, m_strFax);
    DDX_Text(pDX, IDC_KH_INCOME, m_strIncome);
    DDX_CBIndex(pDX, IDC_KH_DIVIDEND, m_nDividend);
    DDX_CBIndex(pDX, IDC_KH_NATURE, m_nNature);
    DDX_Check(pDX, IDC_KH_SELF_INPUT, m_nSelfInput);
    DDX_Text(pDX, IDC_KH_TIPS, m_strTips);
    DDX_Text(pDX, IDC_KH_EMAIL_SHOWN, m_strEmailShown);
    DDX_Text(pDX, IDC_KH_ADDRESS_SHOWN, m_strAddressShown);
    DDX_Text(pDX, IDC_KH_MOBILE_SHOWN, m_strMobileShown);
    DDX_Text(pDX, IDC_KH_POSTCODE_SHOWN, m_strPostcodeShown);
    // Called at each exchange, but the controls are replaced in the first one that succeeds; the
    // check inside skips them afterwards.
    ReplaceHostControls();
}

void CJJKH::ReplaceHostControls() {
    struct Slot {
        CHostControlEx* pControl;
        UINT nID;
    };
    const Slot slots[] = {
        {&m_btnOpen, IDC_KH_OPEN},
        {&m_lblHint, IDC_KH_HINT},
        {&m_lblAddress, IDC_KH_ADDRESS_LABEL},
        {&m_lblPhone, IDC_KH_PHONE_LABEL},
        {&m_lblPostcode, IDC_KH_POSTCODE_LABEL},
        {&m_lblNotice, IDC_KH_NOTICE},
    };
    for (const Slot& slot : slots) {
        // A control that already has a window is left alone; otherwise each UpdateData would
        // replace it again. One whose replacement gave no window is tried again at the next
        // exchange.
        if (!slot.pControl->GetSafeHwnd()) {
            slot.pControl->ReplaceDlgItem(GetPort(), m_hWnd, slot.nID);
        }
    }
}

// An item the dialog does not have is passed over, and a null text clears the item, so callers
// need no checks of their own.
void CJJKH::SetItemText(UINT nID, LPCSTR pszText) {
    if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
        pItem->SetWindowText(pszText ? pszText : "");
    }
}

void CJJKH::EnableItem(UINT nID, BOOL bEnable) {
    if (CWnd* pItem = GetDlgItem(static_cast<int>(nID))) {
        pItem->EnableWindow(bEnable);
    }
}

// Despite the plural, only the open button is switched. With m_bButtonRuledOff set, even
// EnableControls(TRUE) leaves it disabled.
void CJJKH::EnableControls(BOOL bEnable) {
    // A button a layout rule switched off stays off.
    EnableItem(IDC_KH_OPEN, bEnable && !m_bButtonRuledOff);
}

// ---- Opening ---------------------------------------------------------------------------------------

BOOL CJJKH::OnInitDialog() {
    // 1. The dialog's own initialisation (the first data exchange makes the host controls).
    CFeatureDlg::OnInitDialog();
    // The edits exist only once the base class has initialised the dialog, so the limits cannot be
    // set earlier.
    for (const EditLimit& limit : kEditLimits) {
        SendDlgItemMessage(static_cast<int>(limit.nID), EM_LIMITTEXT, static_cast<WPARAM>(limit.nChars), 0);
    }
    // 2. The notice items.
    ShowNoticeItems();
    // 3. The mode, from the entry.
    ChooseMode();
    // 4., 5. The home directory; the shareholder-code list starts with no company chosen.
    if (IAddinPort* pPort = GetPort()) {
        LPCSTR pszHome = pPort->GetHomeDir();
        // CString is given "" for a null pointer, so m_strHomeDir is empty when the host has no
        // directory to tell.
        m_strHomeDir = pszHome ? pszHome : "";
    }
    // This reads all the controls into the members, so the constructor's values give way to what
    // the fresh controls hold; a combo box without a selection gives -1. The lists below are
    // filled after it, so that their starting positions are not overwritten here.
    SetUpHolderListWithoutRule();
    ReadCompanyRules();
    // 6. The document-type and the dividend lists.
    FillCertTypeList();
    FillDividendList();
    // 7. Firm variant 24 shows the registered name in place of the name edit.
    if (g_FirmVariant == kVariantFundsAccount) {
        // The customer number's label changes as well, and the two name controls swap places: one
        // is hidden as the other is shown.
        SetItemText(IDC_KH_CUSTOMER_LABEL, GetString(nullptr, IDS_KH_LABEL_FUNDS_ACCOUNT));
        ShowItem(IDC_KH_NAME, FALSE);
        ShowItem(IDC_KH_NAME_SHOWN, TRUE);
    }
    // 8. The lists of the firm variant, then the open flag's effect once.
    FillVariantLists();
    // Called by hand because selecting an entry from code sends no CBN_SELCHANGE. It needs the
    // open-flag list that FillVariantLists has just filled, since it reads the selection from the
    // control.
    OnOpenFlagChange();
    // 9. The wealth mode's labels.
    if (m_nMode == JJKH_MODE_WEALTH) {
        // Relies on ChooseMode having set m_nMode in step 3.
        SetItemText(IDC_KH_COMPANY_LABEL, GetString(nullptr, IDS_KH_LABEL_PRODUCT_COMPANY));
        SetItemText(IDC_KH_ACCOUNT_LABEL, GetString(nullptr, IDS_KH_LABEL_WEALTH_ACCOUNT));
    }
    // 10. The values into the controls, and the layout.
    ShowForm();
    ArrangeLayout();
    // TRUE leaves it to Windows to put the focus on the first control that can take it.
    return TRUE;
}

// Needs the host controls, as the colour is set through m_lblNotice, so it runs after the first
// data exchange.
void CJJKH::ShowNoticeItems() {
    const BOOL bNotices = g_FirmVariant == kVariantNotices ? TRUE : FALSE;
    ShowItem(IDC_KH_NOTICE_GROUP, bNotices);
    ShowItem(IDC_KH_NOTICE, bNotices);
    ShowItem(IDC_KH_NOTICE_SECOND, bNotices);
    // Comes after the general hiding on purpose: variant 69 has just had all three items hidden,
    // and this brings back the one notice, without the group and the second line.
    if (g_FirmVariant == kVariantRedNotice) {
        ShowItem(IDC_KH_NOTICE, TRUE);
        SetItemText(IDC_KH_NOTICE, GetString(nullptr, IDS_KH_NOTICE_69));
        // Without a settings object the notice still appears, in its normal colour.
        if (IControlSettings* pSettings = m_lblNotice.GetSettings()) {
            pSettings->SetTextColor(kRed);
        }
    }
}

// Names are compared without regard to case. A missing entry or an unknown name changes nothing,
// so the mode stays the constructor's JJKH_MODE_FUND.
void CJJKH::ChooseMode() {
    IFeatureEntry* pEntry = GetEntry();
    const CString strId = pEntry && pEntry->GetName() ? pEntry->GetName() : "";
    if (strId.CompareNoCase(accounts_text::kFundOpening) == 0) {
        m_nMode = JJKH_MODE_FUND;
    } else if (strId.CompareNoCase(accounts_text::kFundDataChange) == 0) {
        // Changing data runs in the same mode as opening; here only the button's text differs.
        m_nMode = JJKH_MODE_FUND;
        SetItemText(IDC_KH_OPEN, GetString(nullptr, IDS_KH_BUTTON_CHANGE));
    } else if (strId.CompareNoCase(accounts_text::kWealthOpening) == 0) {
        m_nMode = JJKH_MODE_WEALTH;
    }
}

// Puts the list into its state for "no company chosen": one invitation entry, selected, in a
// disabled box.
void CJJKH::SetUpHolderListWithoutRule() {
    UpdateData(TRUE);
    if (m_cbHolder.GetSafeHwnd()) {
        m_cbHolder.ResetContent();
        const UINT nInvite =
            g_FirmVariant == kVariantMarketHolder ? IDS_KH_PICK_MARKET_HOLDER : IDS_KH_PICK_HOLDER;
        const int nIndex = m_cbHolder.AddString(GetString(nullptr, nInvite));
        if (nIndex >= 0) {
            // The item data -1 keeps the invitation apart from entries with real data. GetItemData
            // also returns -1 (CB_ERR) on failure, so a reader of the value treats both cases
            // alike.
            m_cbHolder.SetItemData(nIndex, static_cast<DWORD_PTR>(-1));
        }
        m_cbHolder.SetCurSel(0);
    }
    EnableItem(IDC_KH_HOLDER, FALSE);
}

void CJJKH::FillDividendList() {
    const KH_CHOICE_LIST list = DividendList(static_cast<int>(g_FirmVariant));
    // A variant without dividend choices loses the label and the box. They are disabled as well as
    // hidden, as hiding a window does not disable it, and m_nDividend keeps the value it had.
    if (list.nCount == 0) {
        EnableItem(IDC_KH_DIVIDEND_LABEL, FALSE);
        ShowItem(IDC_KH_DIVIDEND_LABEL, FALSE);
        EnableItem(IDC_KH_DIVIDEND, FALSE);
        ShowItem(IDC_KH_DIVIDEND, FALSE);
        return;
    }
    // The result is kept in the member that the exchange ties to this box, so the next
    // UpdateData(FALSE) shows that position.
    m_nDividend = FillChoiceList(m_cbDividend.GetSafeHwnd(), list);
}

void CJJKH::FillCertTypeList() {
    m_nCertType = FillChoiceList(m_cbCertType.GetSafeHwnd(), CertTypeList(static_cast<int>(g_FirmVariant)));
}

// Fills the lists that depend on the firm variant. An empty nature, education or occupation list
// leaves its box as it is, and m_nNature is then not changed.
void CJJKH::FillVariantLists() {
    const int nVariant = static_cast<int>(g_FirmVariant);
    m_nOpenFlag = FillChoiceList(m_cbOpenFlag.GetSafeHwnd(), OpenFlagList(nVariant));
    const KH_CHOICE_LIST nature = AccountNatureList(nVariant);
    if (nature.nCount > 0) {
        m_nNature = FillChoiceList(m_cbNature.GetSafeHwnd(), nature);
    }
    if (nVariant == kVariantOpenFlagShown) {
        EnableItem(IDC_KH_OPEN_FLAG, TRUE);
        // This only makes the account edit visible. Whether it accepts typing is settled by
        // OnOpenFlagChange, which OnInitDialog calls right after this method.
        ShowItem(IDC_KH_ACCOUNT_LABEL, TRUE);
        ShowItem(IDC_KH_ACCOUNT, TRUE);
    }
    // The result is dropped here and for education and occupation: the data exchange ties no
    // position member to these boxes.
    FillChoiceList(m_cbStatement.GetSafeHwnd(), StatementList(nVariant));
    // A locked list is filled first and then disabled, so the box has its entries but the user
    // cannot change the choice.
    if (StatementListLocked(nVariant)) {
        EnableItem(IDC_KH_STATEMENT, FALSE);
    }
    const KH_CHOICE_LIST education = EducationList(nVariant);
    const KH_CHOICE_LIST occupation = OccupationList(nVariant);
    if (education.nCount > 0) {
        FillChoiceList(m_cbEducation.GetSafeHwnd(), education);
    }
    if (occupation.nCount > 0) {
        FillChoiceList(m_cbOccupation.GetSafeHwnd(), occupation);
    }
    if (UsesTallEntries(nVariant)) {
        // The entries' height and the drop-down's width are dialog units of the template's font.
        const int nHeight = DialogUnitsToPixelsY(KH_TALL_ENTRY_HEIGHT);
        const int nWidth = DialogUnitsToPixelsX(KH_WIDE_DROP_WIDTH);
        for (CComboBox* pList : {&m_cbEducation, &m_cbOccupation}) {
            if (pList->GetSafeHwnd()) {
                // Index -1 sets the height of the closed box's selection field, index 0 that of
                // the entries in the drop-down. Both are needed for the two to match.
                pList->SendMessage(CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), nHeight);
                pList->SendMessage(CB_SETITEMHEIGHT, 0, nHeight);
                // This is a minimum width: the drop-down is never narrower than the box itself.
                pList->SendMessage(CB_SETDROPPEDWIDTH, static_cast<WPARAM>(nWidth), 0);
            }
        }
    }
}

void CJJKH::OnOpenFlagChange() {
    constexpr int kNoOpenFlagVariants[] = {14, 15};
    // For variants 14 and 15 the open flag has no influence, and the account edit keeps the state
    // it has.
    if (IsOneOf(kNoOpenFlagVariants, static_cast<int>(g_FirmVariant))) {
        return;
    }
    UpdateData(TRUE);
    // Position 0 and "no selection" (-1) disable the account edit; from position 1 on it can be
    // typed in. Position 2, for example, passes both tests and enables it.
    EnableItem(IDC_KH_ACCOUNT, m_nOpenFlag != 0 && m_nOpenFlag != -1);
    if (CWnd* pAccount = GetDlgItem(IDC_KH_ACCOUNT)) {
        pAccount->Invalidate();
    }
}

void CJJKH::OnCertTypeChange() {
    const int nVariant = static_cast<int>(g_FirmVariant);
    // These two variants leave before anything is read or repainted.
    if (nVariant == 28 || nVariant == 45) {
        return;
    }
    UpdateData(TRUE);
    CString strLabel;
    // The position is taken from the control rather than from m_nCertType, and is -1 when the box
    // has no window or no selection.
    const int nIndex = m_cbCertType.GetSafeHwnd() ? m_cbCertType.GetCurSel() : -1;
    if (nIndex >= 0) {
        m_cbCertType.GetLBText(nIndex, strLabel);
    }
    // The label becomes the chosen type's text followed by the colon; without a selection it is
    // the colon alone.
    strLabel += accounts_text::kLabelColon;
    // Variants 16 and 71 keep the label's own text, but it is still repainted below.
    if (nVariant != 16 && nVariant != 71) {
        SetItemText(IDC_KH_CERT_LABEL, strLabel);
    }
    if (CWnd* pLabel = GetDlgItem(IDC_KH_CERT_LABEL)) {
        pLabel->Invalidate();
    }
}

void RegisterAccountOpeningScreen() {
    // Links the name "CJJKH" to the function that creates the screen. The text must match the name
    // under which the feature is looked up, so renaming the class does not by itself permit
    // changing it.
    SetFeatureFactory("CJJKH", &CreateFeatureObject<CJJKH>, sizeof(CJJKH));
}

namespace {

// Registers the screen while the module's globals are initialised, before any of its functions is
// called by the host. The comma expression turns the void call into a value for the constant,
// which nothing reads. The language does not fix the order against globals of other source files,
// so the registration must not depend on them.
[[maybe_unused]] const bool g_bAccountOpeningRegistered = (RegisterAccountOpeningScreen(), true);

} // namespace
