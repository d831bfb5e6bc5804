// The e-contract signing screen with ordered documents: the document panel by the product's kind,
// the readings (server texts with a minimum time, or the firm's local files in their order) and
// the agree boxes.
#include "orvanta/accounts/dzhtex.h"

#include "orvanta/accounts/accounts_literals.h"
#include "orvanta/accounts/econtract_helpers.h"
#include "orvanta/compliance/gate_steps.h"
#include "orvanta/compliance/notice_dlg.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/home_file.h"
#include "orvanta/resources/dialogs_econtract.h"
#include "orvanta/resources/strings_accounts.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/text_utils.h"
#include "orvanta/support/verify.h"

namespace {

// The document indexes of the settings' comma-separated lists.
constexpr int kIndexFunds = 1;
// An index doubles as the field number in the settings' lists: document 3 takes name 3, title 3
// and time 3.
constexpr int kIndexRisk = 2;
constexpr int kIndexBusiness = 3;
constexpr int kIndexContract = 4;
// The agreement kind with a business agreement that can be ended.
constexpr int kKindEndable = 1;
constexpr int kVariantNoLocalFiles = 13;
// The reading mode of the server documents, with a minimum time.
constexpr int kTimedMode = 6;
// The notice style of a local document: "接受" and "不接受".
constexpr int kLocalNoticeStyle = 2;
// The bytes of one field of the settings' lists.
constexpr int kSettingField = 64;

// Field n (from 1) of a comma-separated setting.
CString SettingField(const char* pszSetting, int n) {
    // The buffer lives on the stack; returning it as a CString copies the characters before it
    // goes away.
    char szField[kSettingField];
    GetField(pszSetting, szField, sizeof(szField), n, ',');
    return szField;
}

// A local document's name may only name a file of the terminal's directory itself.
BOOL IsPlainFileName(const CString& strName) {
    // An empty name fails as well, and so does "a\b", "C:a" or "..a". ShowLocalDocument tests the
    // bare name before it adds ".txt".
    return !strName.IsEmpty() && strName.Find('\\') < 0 && strName.Find('/') < 0 && strName.Find(':') < 0 &&
           strName.Find("..") < 0;
}

} // namespace

// The customer flag has no index here, so callers must check for null before writing through the
// result.
int* CDZHTEX::FlagOfIndex(int nIndex) {
    switch (nIndex) {
    case kIndexFunds:
        return &m_bFunds;
    case kIndexRisk:
        return &m_bRisk;
    case kIndexBusiness:
        return &m_bBusiness;
    case kIndexContract:
        return &m_bContract;
    default:
        return nullptr;
    }
}

// A document the panel does not ask for must have its flag preset to 1, or this never becomes
// true; ArrangeDocuments does that.
BOOL CDZHTEX::AllAgreed() const {
    return m_bRisk && m_bContract && m_bCustomer && m_bBusiness && m_bFunds;
}

void CDZHTEX::EnableSign(BOOL bEnable) {
    if (CWnd* pSign = GetDlgItem(IDC_DZHTEX_SIGN)) {
        pSign->EnableWindow(bEnable);
    }
}

// Keeps the left edge and the size. ItemRect's result guards the GetDlgItem call below, which is
// used without a check of its own.
void CDZHTEX::MoveItemTop(UINT nID, int nTop) {
    CRect rc;
    if (ItemRect(nID, rc)) {
        GetDlgItem(static_cast<int>(nID))->MoveWindow(rc.left, nTop, rc.Width(), rc.Height(), TRUE);
    }
}

void CDZHTEX::ArrangeDocuments(BOOL bShow) {
    // Must run before bEndable is worked out: -1 matches no kind, so hiding the panel also hides
    // the end button and the business row.
    if (!bShow) {
        m_strParam.Empty();
        m_nKind = -1;
        m_nSigned = -1;
    }
    UpdateData(TRUE);
    m_bRisk = m_bContract = m_bCustomer = m_bBusiness = m_bFunds = 0;
    // These two rows stay hidden even when the panel is shown; their flags are set to 1 at the end
    // instead.
    for (UINT nID : {IDC_DZHTEX_NAME_CUSTOMER, IDC_DZHTEX_LINK_CUSTOMER, IDC_DZHTEX_CHECK_CUSTOMER,
                     IDC_DZHTEX_AGREED_CUSTOMER, IDC_DZHTEX_NAME_FUNDS, IDC_DZHTEX_LINK_FUNDS,
                     IDC_DZHTEX_CHECK_FUNDS, IDC_DZHTEX_AGREED_FUNDS}) {
        ShowItem(nID, FALSE);
    }
    EnableSign(FALSE);
    // The e-contract row follows the business agreement's row, or takes its place.
    const UINT business[] = {IDC_DZHTEX_NAME_BUSINESS, IDC_DZHTEX_LINK_BUSINESS, IDC_DZHTEX_CHECK_BUSINESS,
                             IDC_DZHTEX_AGREED_BUSINESS};
    const UINT contract[] = {IDC_DZHTEX_NAME_CONTRACT, IDC_DZHTEX_LINK_CONTRACT, IDC_DZHTEX_CHECK_CONTRACT,
                             IDC_DZHTEX_AGREED_CONTRACT};
    CRect rcRisk, rcBusiness;
    ItemRect(IDC_DZHTEX_NAME_RISK, rcRisk);
    ItemRect(IDC_DZHTEX_NAME_BUSINESS, rcBusiness);
    const BOOL bEndable = m_nKind == kKindEndable;
    // The distance between two rows. With the risk name at 100 and the business name at 140 it is
    // 40, so the e-contract row lands at 180; without a business agreement it is 0 and the row
    // lands at 140.
    const int nSpacing = bEndable ? rcBusiness.top - rcRisk.top : 0;
    if (CWnd* pEnd = GetDlgItem(IDC_DZHTEX_END)) {
        pEnd->ShowWindow(bEndable && bShow ? SW_SHOW : SW_HIDE);
        pEnd->EnableWindow(bEndable && m_nSigned == 1);
    }
    // Without a business agreement its flag counts as given, so AllAgreed waits only for the risk
    // disclosure and the e-contract, and the local reading order skips it.
    if (!bEndable) {
        m_bBusiness = 1;
        for (UINT nID : business) {
            ShowItem(nID, FALSE);
        }
    }
    for (UINT nID :
         {IDC_DZHTEX_HINT, IDC_DZHTEX_NAME_RISK, IDC_DZHTEX_NAME_CONTRACT, IDC_DZHTEX_LINK_RISK,
          IDC_DZHTEX_LINK_CONTRACT, IDC_DZHTEX_CHECK_RISK, IDC_DZHTEX_CHECK_CONTRACT, IDC_DZHTEX_AGREED_RISK,
          IDC_DZHTEX_AGREED_CONTRACT, IDC_DZHTEX_SIGN, IDC_DZHTEX_CANCEL}) {
        ShowItem(nID, bShow);
    }
    if (bEndable) {
        for (UINT nID : business) {
            ShowItem(nID, bShow);
        }
    }
    // Items are paired by position, so both arrays must keep the same order: name, link, check
    // box, agreed mark.
    for (size_t i = 0; i < 4; ++i) {
        CRect rc;
        if (ItemRect(business[i], rc)) {
            MoveItemTop(contract[i], rc.top + nSpacing);
        }
    }
    // Set after the flags were cleared above and before UpdateData writes them to the boxes.
    // ShowLocalDocument also needs both before it opens the risk disclosure.
    m_bCustomer = 1;
    m_bFunds = 1;
    UpdateData(FALSE);
}

void CDZHTEX::OnReadRiskDisclosure() {
    ReadDocument(kIndexRisk);
}

void CDZHTEX::OnReadBusinessAgreement() {
    ReadDocument(kIndexBusiness);
}

void CDZHTEX::OnReadEContract() {
    ReadDocument(kIndexContract);
}

void CDZHTEX::ReadDocument(int nIndex) {
    // A 1 also covers a click out of order, which must not go on to the server text.
    if (ShowLocalDocument(nIndex + 1)) {
        return;
    }
    const CString* pText = nIndex == kIndexRisk       ? &m_strRiskText
                           : nIndex == kIndexBusiness ? &m_strBusinessText
                                                      : &m_strContractText;
    // The configured names title the documents too; one the list does not name keeps its own.
    CString strTitle;
    if (g_DZHTTXT_NUM > 0 && g_DZHTTXT_Name[0]) {
        strTitle = SettingField(g_DZHTTXT_Name, nIndex);
    }
    if (strTitle.IsEmpty() && nIndex == kIndexRisk) {
        strTitle = GetString(nullptr, IDS_DZHT_RISK_DISCLOSURE);
    } else if (strTitle.IsEmpty()) {
        strTitle = nIndex == kIndexBusiness ? accounts_text::kBusinessAgreementTitle
                                            : accounts_text::kEContractTitle;
    }
    // The time list is read by the same index: "0,10,20,30" gives the business agreement, index 3,
    // a minimum of 20 seconds.
    const int nSeconds = static_cast<int>(AtolOrZero(SettingField(g_DZHT_Time, nIndex)));
    const CRect rcFull(0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
    if (!ShowEContractReading(GetOwnerAddin(), GetPort(), *pText, strTitle, kTimedMode, nSeconds, rcFull)) {
        return;
    }
    // Fetches the boxes' present state first; otherwise UpdateData(FALSE) below would overwrite
    // ticks the members do not know yet.
    UpdateData(TRUE);
    if (int* pFlag = FlagOfIndex(nIndex)) {
        *pFlag = 1;
    }
    // Kind 1 has one more condition: its agreement must not be signed yet, since a signed one is
    // there to be ended.
    EnableSign(AllAgreed() && (m_nKind != kKindEndable || m_nSigned == 0));
    UpdateData(FALSE);
}

int CDZHTEX::ShowLocalDocument(int k) {
    if (g_FirmVariant == kVariantNoLocalFiles) {
        return 0;
    }
    // Each document needs those before it. The risk disclosure (k = 3) needs the customer and
    // funds flags, the business agreement (k = 4) also the risk flag, and the e-contract (k = 5)
    // also the business flag.
    BOOL bInOrder = m_bCustomer;
    if (k >= 3) {
        bInOrder = bInOrder && m_bFunds;
    }
    if (k >= 4) {
        bInOrder = bInOrder && m_bRisk;
    }
    if (k >= 5) {
        bInOrder = bInOrder && m_bBusiness;
    }
    // Comes before the order test, so a document past the end of the list goes to the server
    // reading without the order message. With 2 names, index 3 returns here.
    if (k - 1 > g_DZHTTXT_NUM) {
        return 0;
    }
    if (!bInOrder) {
        // The message has dealt with the click; returning 0 would let ReadDocument open the server
        // text out of order.
        Box(IDS_DZHTEX_IN_ORDER, IDS_DZHT_CAPTION_TIP, MB_ICONINFORMATION);
        return 1;
    }
    const CString strCaption = SettingField(g_DZHT_Title, k - 1);
    const CString strName = SettingField(g_DZHTTXT_Name, k - 1);
    if (!IsPlainFileName(strName)) {
        if (!strName.IsEmpty()) {
            DebugTrace("CDZHTEX: local document %d refused: not a plain file name\n", k - 1);
        }
        return 0;
    }
    CRect rcView;
    if (!ViewRectOnScreen(GetPort(), rcView)) {
        return 0;
    }
    CString strText;
    // A file that cannot be read is no error for the investor: the 0 makes ReadDocument show the
    // server text.
    if (ReadHomeFile(GetPort(), strName + ".txt", strText) != HOME_FILE_READ) {
        return 0;
    }
    strText += GateDateLine(IDS_GATE_DATE_LINE);
    CNoticeDlg dlg(this);
    dlg.m_nStyle = kLocalNoticeStyle;
    dlg.m_rcScreen = rcView;
    dlg.m_strCaption = strCaption;
    dlg.m_strText = strText;
    if (dlg.DoModal() != IDOK) {
        return 0;
    }
    if (int* pFlag = FlagOfIndex(k - 1)) {
        *pFlag = 1;
    }
    EnableSign(k - 1 == g_DZHTTXT_NUM);
    UpdateData(FALSE);
    return 1;
}

// AllAgreed looks at the members, not the boxes, so they are fetched first. Clearing one tick is
// enough to disable signing.
void CDZHTEX::OnAgreeBox(UINT) {
    UpdateData(TRUE);
    EnableSign(AllAgreed());
}
