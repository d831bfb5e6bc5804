/*
 * Runs a modal confirmation whose text, captions, title and window style come from public fields
 * that the caller fills before DoModal. DoDataExchange swaps the template's items for host
 * controls, and OnInitDialog then writes the caller's texts into those items by ID.
 * PreTranslateMessage turns Enter on a focused button into that button's EndDialog code, so the
 * caller only compares DoModal's result with IDOK.
 */
#include "orvanta/compliance/suitability_confirm_dlg.h"

#include "host/iaddinport.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/support/char_fields.h"

namespace {

// Each caption of m_strButtons is read into this many bytes.
const int kCaptionBytes = 512 - 1;

} // namespace

BEGIN_MESSAGE_MAP(CSuitabilityConfirmDlg, CHostModalDlg)
END_MESSAGE_MAP()

CSuitabilityConfirmDlg::CSuitabilityConfirmDlg(IAddin* pOwner, CWnd* pParent)
    : CHostModalDlg(IDD_SUITABILITY_CONFIRM, pParent), m_bAgree2(FALSE), m_bAgree1(FALSE), m_nMode(0),
      m_dwStyleAdd(0), m_dwStyleRemove(0), m_bCenter(FALSE), m_bInitialized(FALSE) {
    InitContextFromAddin(pOwner);
    m_bSkinBackground = TRUE;
}

CSuitabilityConfirmDlg::~CSuitabilityConfirmDlg() = default;

void CSuitabilityConfirmDlg::DoDataExchange(CDataExchange* pDX) {
    CHostModalDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_SUITCONF_AGREE2, m_bAgree2);
    DDX_Check(pDX, IDC_SUITCONF_AGREE1, m_bAgree1);
    struct Slot {
        CHostControlEx* pControl;
        UINT nID;
    };
    const Slot slots[] = {
        {&m_lblHeading, IDC_SUITCONF_HEADING},
        {&m_lblRead1, IDC_SUITCONF_READ1},
        {&m_lblAgreeText1, IDC_SUITCONF_AGREE_TEXT1},
        {&m_lblRead2, IDC_SUITCONF_READ2},
        {&m_lblAgreeText2, IDC_SUITCONF_AGREE_TEXT2},
        {&m_lblDoc1, IDC_SUITCONF_DOC1},
        {&m_lblDoc2, IDC_SUITCONF_DOC2},
        {&m_chkAgree1, IDC_SUITCONF_AGREE1},
        {&m_chkAgree2, IDC_SUITCONF_AGREE2},
        {&m_btnFirst, IDOK},
        {&m_btnSecond, IDCANCEL},
        {&m_lblPanel, IDC_SUITCONF_PANEL},
    };
    // The exchange runs for every UpdateData, in either direction, so a control that already has a
    // window is skipped and its item is not replaced a second time.
    for (const Slot& slot : slots)
        if (!slot.pControl->GetSafeHwnd())
            slot.pControl->ReplaceDlgItem(GetPort(), m_hWnd, slot.nID);
}

BOOL CSuitabilityConfirmDlg::OnInitDialog() {
    CHostModalDlg::OnInitDialog();
    // A bit present in both masks ends up set, because ModifyStyle clears the removed bits before
    // it adds the new ones.
    if (m_dwStyleAdd != 0 || m_dwStyleRemove != 0)
        ModifyStyle(m_dwStyleRemove, m_dwStyleAdd);
    // In any other mode the text, the captions and the title stay as the template has them.
    if (m_nMode == SUITCONF_MODE_TEXT) {
        if (CWnd* pText = GetDlgItem(IDC_SUITCONF_TEXT)) {
            pText->ShowWindow(SW_SHOW);
            pText->SetWindowText(m_strText);
        }
        // A caption the list lacks keeps the template's ("下一步", "取消").
        const CString first = CutWholeChars(GetCharField(m_strButtons, 1, ","), kCaptionBytes);
        // Fields count from 1: "确认委托,取消委托" gives field 1 to IDOK and field 2 to IDCANCEL.
        const CString second = CutWholeChars(GetCharField(m_strButtons, 2, ","), kCaptionBytes);
        if (!first.IsEmpty())
            SetDlgItemText(IDOK, first);
        if (!second.IsEmpty())
            SetDlgItemText(IDCANCEL, second);
        if (!m_strTitle.IsEmpty())
            SetWindowText(m_strTitle);
    }
    if (m_bCenter)
        CenterWindow();
    m_bInitialized = TRUE;
    return TRUE;
}

BOOL CSuitabilityConfirmDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // The host's buttons do not act on Enter themselves.
        HWND hFocus = ::GetFocus();
        CWnd* pFirst = GetDlgItem(IDOK);
        CWnd* pSecond = GetDlgItem(IDCANCEL);
        if (hFocus && pFirst && hFocus == pFirst->GetSafeHwnd()) {
            EndDialog(IDOK);
            return TRUE;
        }
        // Without this branch Enter on the second button would reach the base class, where the
        // default button, IDOK, could answer for it.
        if (hFocus && pSecond && hFocus == pSecond->GetSafeHwnd()) {
            EndDialog(IDCANCEL);
            return TRUE;
        }
    }
    return CHostModalDlg::PreTranslateMessage(pMsg);
}
