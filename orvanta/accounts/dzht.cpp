// The e-contract signing screen: construction, data exchange, opening and small item helpers.
// Requests and answers: dzht_queries.cpp; product choice: dzht_choice.cpp; signing: dzht_sign.cpp;
// layout: dzht_layout.cpp.
#include "orvanta/accounts/dzht.h"

#include "host/messages.h"
#include "host/protocol.h"
#include "orvanta/compliance/user_flags.h"
#include "orvanta/frame/browser_ctrl.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/feature_classes.h"
#include "orvanta/frame/host_services.h"
#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/verify.h"

#include "host/ifeature.h"

namespace {

constexpr COLORREF kRed = 255;

// The per-user key of the e-signature agreement (variants 24 and 71).
inline constexpr UserFlagKey kAgreementFlag{"DZHTBZCheckRiskFlag", "DZHTCheckRiskFlag", 0};

} // namespace

// Two range entries share OnDocumentCheck. The first routes every identifier from
// IDC_DZHT_CHECK_RISK to IDC_DZHT_CHECK_CONTRACT, so a new button numbered between them would
// reach it as well; the second adds IDC_DZHT_CHECK_DESC alone. The range macro passes the clicked
// identifier to the handler.
BEGIN_MESSAGE_MAP(CDZHT, CFeatureDlg)
ON_MESSAGE(WM_SIZE, &CDZHT::OnSizeMessage)
ON_MESSAGE(WM_FEATURE_ACTIVATE, &CDZHT::OnFeatureActivate)
ON_MESSAGE(WM_JOB_ANSWER, &CDZHT::OnJobAnswer)
ON_MESSAGE(WM_LIST_ROW_ACTIVATE, &CDZHT::OnListRowActivate)
ON_BN_CLICKED(IDC_DZHT_AGREE, &CDZHT::OnSign)
ON_BN_CLICKED(IDC_DZHT_DISAGREE, &CDZHT::OnDisagree)
ON_MESSAGE(WM_LIST_CELL_LINK, &CDZHT::OnListCellLink)
ON_MESSAGE(WM_FEATURE_REFRESH, &CDZHT::OnFeatureRefresh)
ON_BN_CLICKED(IDC_DZHT_READ, &CDZHT::OnReadCheck)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DZHT_CHECK_RISK, IDC_DZHT_CHECK_CONTRACT, &CDZHT::OnDocumentCheck)
ON_CONTROL_RANGE(BN_CLICKED, IDC_DZHT_CHECK_DESC, IDC_DZHT_CHECK_DESC, &CDZHT::OnDocumentCheck)
ON_BN_CLICKED(IDC_DZHT_SIGN_BUTTON, &CDZHT::OnSignButton)
ON_BN_CLICKED(IDC_DZHT_VIEW_BUTTON, &CDZHT::OnViewButton)
ON_BN_CLICKED(IDC_DZHT_VIEW_SIGNED, &CDZHT::OnViewSignedContract)
ON_BN_CLICKED(IDC_DZHT_SIGN_STATUS, &CDZHT::OnSignStatus)
ON_BN_CLICKED(IDC_DZHT_LINK_RISK, &CDZHT::OnReadRiskDisclosure)
ON_BN_CLICKED(IDC_DZHT_LINK_DECL, &CDZHT::OnConfirmCustomerInfo)
ON_BN_CLICKED(IDC_DZHT_LINK_DESC, &CDZHT::OnReadProductDescription)
ON_BN_CLICKED(IDC_DZHT_LINK_CONTRACT, &CDZHT::OnReadContractText)
ON_MESSAGE(WM_ACCOUNT_CHANGED, &CDZHT::OnAccountChanged)
END_MESSAGE_MAP()

CDZHT::CDZHT()
    : m_bReadConfirmed(0), m_bCheckRisk(0), m_bCheckContract(0), m_bCheckDecl(0), m_bCheckDesc(0),
      m_list1(HOST_CLASS_LIST), m_list2(HOST_CLASS_LIST), m_bList1Created(FALSE), m_bList2Created(FALSE),
      m_nMode(DZHT_MODE_NONE), m_strRiskConfirm("0"), m_pBrowser(nullptr), m_bBrowserShown(FALSE),
      m_bAgreementSigned(FALSE), m_nList1Action(1), m_nList2Action(0), m_bPasswordShown(FALSE),
      m_bSignOut(FALSE) {}

// The screen owns the browser that OnInitDialog makes for variants 36 and 70; when none was made
// the pointer is null and delete does nothing.
CDZHT::~CDZHT() {
    delete m_pBrowser;
    m_pBrowser = nullptr;
}

// Puts a host control in place of each listed template item. DoDataExchange calls this on every
// pass, so the GetSafeHwnd test is what keeps an item from being replaced twice; an item still
// without a window is tried again on the next exchange.
void CDZHT::ReplaceHostControls() {
    IAddinPort* pPort = GetPort();
    struct Wrapped {
        CHostControlEx* pControl;
        UINT nID;
    };
    const Wrapped items[] = {
        {&m_lblTitle1, IDC_DZHT_TITLE1},
        {&m_lblTitle2, IDC_DZHT_TITLE2},
        {&m_lblLinkRisk, IDC_DZHT_LINK_RISK},
        {&m_lblLinkDecl, IDC_DZHT_LINK_DECL},
        {&m_lblLinkContract, IDC_DZHT_LINK_CONTRACT},
        {&m_lblLinkDesc, IDC_DZHT_LINK_DESC},
        {&m_lblAgreement, IDC_DZHT_AGREEMENT},
        {&m_editPassword, IDC_DZHT_PASSWORD},
        {&m_btnAgree, IDC_DZHT_AGREE},
        {&m_btnDisagree, IDC_DZHT_DISAGREE},
        {&m_btnSign, IDC_DZHT_SIGN_BUTTON},
        {&m_btnView, IDC_DZHT_VIEW_BUTTON},
        {&m_btnViewSigned, IDC_DZHT_VIEW_SIGNED},
        {&m_btnSignStatus, IDC_DZHT_SIGN_STATUS},
    };
    for (const Wrapped& item : items) {
        if (!item.pControl->GetSafeHwnd()) {
            item.pControl->ReplaceDlgItem(pPort, m_hWnd, item.nID);
        }
    }
}

void CDZHT::DoDataExchange(CDataExchange* pDX) {
    CFeatureDlg::DoDataExchange(pDX);
    // The host controls must be in place before the DDX calls look the items up by identifier, so
    // that the titles are exchanged with the new windows.
    ReplaceHostControls();
    DDX_Text(pDX, IDC_DZHT_TITLE1, m_strTitle1);
    DDX_Text(pDX, IDC_DZHT_TITLE2, m_strTitle2);
    DDX_Check(pDX, IDC_DZHT_READ, m_bReadConfirmed);
    DDX_Check(pDX, IDC_DZHT_CHECK_RISK, m_bCheckRisk);
    DDX_Check(pDX, IDC_DZHT_CHECK_CONTRACT, m_bCheckContract);
    DDX_Check(pDX, IDC_DZHT_CHECK_DECL, m_bCheckDecl);
    DDX_Check(pDX, IDC_DZHT_CHECK_DESC, m_bCheckDesc);
}

// The steps depend on each other: the lists exist before they get their jobs, and the agreement
// flag is read before the button steps that test m_bAgreementSigned. UpdateData(FALSE) comes last
// to show the member values.
BOOL CDZHT::OnInitDialog() {
    CFeatureDlg::OnInitDialog();
    IAddinPort* pPort = GetPort();
    const int nVariant = static_cast<int>(g_FirmVariant);
    const BOOL bSignedList = nVariant == 24 || nVariant == 71;

    // 2. The lists.
    m_bList1Created = pPort && m_list1.Create(pPort, m_hWnd, CRect(0, 25, 250, 500), LIST_ID_PRODUCTS,
                                              WS_CHILD | WS_VISIBLE, "");
    if (bSignedList) {
        m_bList2Created = pPort && m_list2.Create(pPort, m_hWnd, CRect(0, 0, 0, 0), LIST_ID_SIGNED,
                                                  WS_CHILD | WS_VISIBLE, "");
    }
    // 3.-4. List 1 learns the products' job; it is sent on activation.
    CKxClientPtr client(pPort ? pPort->GetClient() : nullptr);
    CKxJobPtr job(client ? client->CreateJob(0, 0) : nullptr);
    if (job) {
        job->Reset(0);
        job->SetFuncNo(FUNC_SIGNABLE_CONTRACTS_QUERY);
    }
    if (m_bList1Created) {
        m_list1.SendMessage(TLM_SETOPTION, 16, 1);
        SetProductsJob(job.Get(), 0);
    }
    // 5. List 2 learns the signed contracts' job; the activation that follows the making asks for
    // both lists (asking here as well sent the signed list's query twice).
    if (m_bList2Created && client) {
        m_list2.SendMessage(TLM_SETOPTION, 16, 1);
        m_list2.SendMessage(TLM_SETSTYLEVALUE,
                            reinterpret_cast<WPARAM>(GetString(nullptr, IDS_DZHT_SIGNED_LIST)), 0);
        m_list2.SendMessage(TLM_MSG8028, 1, 0);
        CKxJobPtr signedJob(client->CreateJob(0, 0));
        if (signedJob) {
            signedJob->Reset(0);
            signedJob->SetFuncNo(FUNC_SIGNED_CONTRACTS_QUERY);
            // The list gets a raw pointer packed in WPARAM. SendMessage returns only after the
            // list has handled it, so signedJob holds the job for the whole call.
            m_list2.SendMessage(TLM_SETJOB, reinterpret_cast<WPARAM>(signedJob.Get()), 0);
        }
    }
    // 6. Red labels.
    for (CHostControlEx* pLabel :
         {static_cast<CHostControlEx*>(&m_lblTitle1), static_cast<CHostControlEx*>(&m_lblTitle2),
          static_cast<CHostControlEx*>(&m_lblLinkRisk), static_cast<CHostControlEx*>(&m_lblLinkDecl),
          static_cast<CHostControlEx*>(&m_lblLinkContract), static_cast<CHostControlEx*>(&m_lblLinkDesc)}) {
        if (IControlSettings* pSettings = pLabel->GetSettings()) {
            pSettings->SetTextColor(kRed);
        }
    }
    // 7. The mode by entry name.
    IFeatureEntry* pEntry = GetEntry();
    // A missing entry or a null name becomes an empty text, which matches neither comparison and
    // leaves the constructor's DZHT_MODE_NONE. Case is ignored, so "dzht" also selects the signing
    // mode.
    const CString strName = pEntry && pEntry->GetName() ? pEntry->GetName() : "";
    if (strName.CompareNoCase("DZHT") == 0) {
        m_nMode = DZHT_MODE_SIGN;
    } else if (strName.CompareNoCase("QZDZHT") == 0) {
        m_nMode = DZHT_MODE_FORCED;
    }
    if (m_nMode == DZHT_MODE_FORCED) {
        CRect rc = ItemRect(IDC_DZHT_TEXT);
        // Moves the text box up 40 pixels without changing its size: a top of 200 becomes 160 and
        // the bottom shifts equally.
        rc.OffsetRect(0, -40);
        MoveItem(IDC_DZHT_TEXT, rc);
    }
    // 8. The browser of variants 36 and 70 in place of its placeholder.
    if ((nVariant == 36 || nVariant == 70) && !m_pBrowser) {
        // Freed in the destructor. The null test above keeps a second browser from overwriting the
        // pointer and leaking the first.
        m_pBrowser = new CBrowserCtrl(TRUE);
        m_pBrowser->Create(this, IDC_DZHT_BROWSER, nullptr);
        if (nVariant == 36) {
            // The start page is a setting (WTCONTROL/DZHTSTARTPAGE, "about:blank" unless configured).
            m_pBrowser->Navigate(g_DZHTSTARTPAGE);
        }
    }
    // 9. The e-signature agreement line.
    if (nVariant == 24 || nVariant == 71) {
        // Only variants 24 and 71 stop here; the others go on without a client. Leaving now also
        // skips the button texts and the final UpdateData(FALSE). FALSE from OnInitDialog does not
        // close a dialog, it only tells the system not to set the default focus.
        if (!client) {
            // The screen exists as the platform's dialog does; the remaining steps are skipped.
            DebugTrace("CDZHT: no client at opening, agreement line skipped\n");
            return FALSE;
        }
        ReadAgreementFlag();
    }
    // 10.-11. Variant texts and the list buttons.
    if (nVariant == 42) {
        SetItemText(IDC_DZHT_VIEW_BUTTON, GetString(nullptr, IDS_DZHT_RISK_DISCLOSURE));
        if (IControlSettings* pSettings = m_btnView.GetSettings()) {
            pSettings->SetTextColor(kRed);
        }
    }
    if (bSignedList && m_bAgreementSigned) {
        SetTextFitWidth(IDC_DZHT_SIGN_BUTTON, GetString(nullptr, IDS_DZHT_SIGN_SIGNATURE));
        SetTextFitWidth(IDC_DZHT_VIEW_BUTTON, GetString(nullptr, IDS_DZHT_VIEW_RISK));
    }
    // Variants 3 and 42 show the two buttons whatever the agreement flag says; 24 and 71 show them
    // here only once it is signed.
    if (nVariant == 3 || nVariant == 42 || (bSignedList && m_bAgreementSigned)) {
        ShowItem(IDC_DZHT_SIGN_BUTTON, TRUE);
        ShowItem(IDC_DZHT_VIEW_BUTTON, TRUE);
    }
    if (nVariant == 26) {
        SetItemText(IDC_DZHT_NAME_DECL, GetString(nullptr, IDS_DZHT_VIEW_CUSTOMER));
        SetItemText(IDC_DZHT_CONFIRM2, GetString(nullptr, IDS_DZHT_CUSTOMER_CONFIRMED));
    }
    if (nVariant == 71) {
        SetItemText(IDC_DZHT_SIGN_STATUS, GetString(nullptr, IDS_DZHT_VIEW_DESCRIPTION));
    }
    UpdateData(FALSE);
    return TRUE;
}

// Flag 0 shows the missing-agreement text in an enlarged line, flag 1 the signed text. Any other
// value sets an empty text and leaves m_bAgreementSigned as it was, which is FALSE after
// construction. The line is shown in every case.
void CDZHT::ReadAgreementFlag() {
    const LONG nFlag = GetUserFlag(GetPort(), kAgreementFlag);
    CString strText;
    if (nFlag == 0) {
        strText.Format("%s", GetString(nullptr, IDS_DZHT_AGREEMENT_MISSING));
        m_bAgreementSigned = FALSE;
        CRect rc = ItemRect(IDC_DZHT_AGREEMENT);
        // Doubles width and height with the top left corner fixed: a line at left 10, 100 wide and
        // 15 high, ends at right 210 and is 30 high.
        rc.right = rc.left + rc.Width() * 2;
        rc.bottom = rc.top + rc.Height() * 2;
        MoveItem(IDC_DZHT_AGREEMENT, rc);
        // The font is made once and kept in a member, because WM_SETFONT hands the control only a
        // handle: the control does not own the font, which must outlive its use.
        if (!m_fontAgreement.GetSafeHandle()) {
            m_fontAgreement.CreateFont(20, 0, 0, 0, 400, 0, 0, 0, 0, 0, 0, 0, 0x22,
                                       GetString(nullptr, IDS_DZHT_AGREEMENT_FONT));
        }
        if (CWnd* pLine = GetDlgItem(IDC_DZHT_AGREEMENT)) {
            pLine->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(static_cast<HFONT>(m_fontAgreement)),
                               TRUE);
        }
    } else if (nFlag == 1) {
        strText = GetString(nullptr, IDS_DZHT_AGREEMENT_SIGNED);
        m_bAgreementSigned = TRUE;
    }
    SetItemText(IDC_DZHT_AGREEMENT, strText);
    ShowItem(IDC_DZHT_AGREEMENT, TRUE);
    if (IControlSettings* pSettings = m_lblAgreement.GetSettings()) {
        pSettings->SetTextColor(kRed);
    }
}

// Lets SetItemText find the wrapper of an identifier. The cases match the table in
// ReplaceHostControls except for the password edit, which gives null like a plain item; a new host
// control whose text is set this way needs an entry in both places.
CHostControlEx* CDZHT::HostItem(UINT nID) {
    switch (nID) {
    case IDC_DZHT_TITLE1:
        return &m_lblTitle1;
    case IDC_DZHT_TITLE2:
        return &m_lblTitle2;
    case IDC_DZHT_LINK_RISK:
        return &m_lblLinkRisk;
    case IDC_DZHT_LINK_DECL:
        return &m_lblLinkDecl;
    case IDC_DZHT_LINK_CONTRACT:
        return &m_lblLinkContract;
    case IDC_DZHT_LINK_DESC:
        return &m_lblLinkDesc;
    case IDC_DZHT_AGREEMENT:
        return &m_lblAgreement;
    case IDC_DZHT_AGREE:
        return &m_btnAgree;
    case IDC_DZHT_DISAGREE:
        return &m_btnDisagree;
    case IDC_DZHT_SIGN_BUTTON:
        return &m_btnSign;
    case IDC_DZHT_VIEW_BUTTON:
        return &m_btnView;
    case IDC_DZHT_VIEW_SIGNED:
        return &m_btnViewSigned;
    case IDC_DZHT_SIGN_STATUS:
        return &m_btnSignStatus;
    default:
        return nullptr;
    }
}

// GetDlgItem returns null for an identifier the dialog lacks, so this and the next two helpers
// then do nothing.
void CDZHT::ShowItem(UINT nID, BOOL bShow) {
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
    }
}

void CDZHT::EnableItem(UINT nID, BOOL bEnable) {
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->EnableWindow(bEnable);
    }
}

void CDZHT::RedrawItem(UINT nID) {
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->Invalidate();
    }
}

// Text for a host control goes through its settings object; a plain item, or a host control
// without settings, gets SetWindowText instead. The return keeps the text from being set twice.
void CDZHT::SetItemText(UINT nID, LPCSTR pszText) {
    if (CHostControlEx* pHost = HostItem(nID)) {
        if (IControlSettings* pSettings = pHost->GetSettings()) {
            pSettings->SetText(pszText);
            return;
        }
    }
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->SetWindowText(pszText);
    }
}

void CDZHT::SetRichText(LPCSTR pszText) {
    if (CWnd* pText = GetDlgItem(IDC_DZHT_TEXT)) {
        pText->SetWindowText(pszText ? pszText : "");
    }
}

void RegisterEContractScreen() {
    SetFeatureFactory("CDZHT", &CreateFeatureObject<CDZHT>, sizeof(CDZHT));
}

namespace {

// The comma expression calls the registration and yields true, so the screen is registered while
// this file's globals are initialized. Nothing reads the variable; its initializer is what counts.
[[maybe_unused]] const bool g_bEContractRegistered = (RegisterEContractScreen(), true);

} // namespace
