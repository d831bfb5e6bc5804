// The notice dialog; see notice_dlg.h.
#include "orvanta/compliance/notice_dlg.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/notice_styles.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/frame/orvanta_app.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/plain_text_html.h"
#include "orvanta/support/string_table.h"

#include "win/cursor.h"
#include "win/gdi.h"
#include "win/richedit.h"

namespace {

// The host port of the module's add-in, through which addresses leave; null before it is attached.
IAddinPort* ModulePort() {
    // Asked anew at each click, so a port that comes or goes while the dialog is open is seen. The
    // add-in is tested first because the port is reached through it.
    COrvantaAddin* pAddin = TheApp().m_pAddin;
    return pAddin ? pAddin->GetPort() : nullptr;
}

// Window sizes worked out by subtraction can fall below zero: an area 3 wide less the 4 of the
// margins gives -1, which becomes 0.
int Clamped(int n) {
    return n < 0 ? 0 : n;
}

} // namespace

// The two accepting buttons share one handler, so both end with IDOK. IDCANCEL goes to
// OnCloseButton and not to OnCancel, because in some styles that button accepts.
BEGIN_MESSAGE_MAP(CNoticeDlg, CDialog)
ON_BN_CLICKED(IDC_NOTICE_ACCEPT, &CNoticeDlg::OnAccept)
ON_BN_CLICKED(IDC_NOTICE_READ, &CNoticeDlg::OnAccept)
ON_BN_CLICKED(IDCANCEL, &CNoticeDlg::OnCloseButton)
ON_BN_CLICKED(IDC_NOTICE_TICK, &CNoticeDlg::OnCheckClicked)
ON_BN_CLICKED(IDC_NOTICE_FULLTEXT, &CNoticeDlg::OnFullText)
ON_NOTIFY(EN_LINK, IDC_NOTICE_TEXT, &CNoticeDlg::OnLink)
ON_WM_LBUTTONDOWN()
ON_WM_CTLCOLOR()
ON_WM_CLOSE()
END_MESSAGE_MAP()

CNoticeDlg::CNoticeDlg(CWnd* pParent)
    : CDialog(IDD_NOTICE, pParent), m_bTicked(FALSE),
      m_hIcon(::LoadIcon(GetModuleResourceInstance(), MAKEINTRESOURCE(IDI_NOTICE))), m_nStyle(3),
      m_wVersion(0), m_strCaption(GetString(nullptr, IDS_NOTICE_CAPTION)), m_rcScreen(0, 0, 0, 0),
      m_pParent(pParent) {}

// The icon came from LoadIcon, which hands out a shared icon, so it must not be destroyed here.
CNoticeDlg::~CNoticeDlg() = default;

CString CNoticeDlg::LinkAddress(LPCSTR pszLink) {
    CString address = CutAtCharBoundary(pszLink, NOTICE_LINK_MAX);
    // The rich edit makes "www." addresses links without a scheme; they are web addresses.
    if (address.GetLength() >= 4 && address.Left(4).CompareNoCase("www.") == 0)
        address = "http://" + address;
    return address;
}

// The first exchange, made inside CDialog::OnInitDialog, attaches m_richText to its control; the
// member cannot be used before that. Reading back overwrites m_strText and m_strStatus as well as
// the tick.
void CNoticeDlg::DoDataExchange(CDataExchange* pDX) {
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NOTICE_TEXT, m_richText);
    DDX_Text(pDX, IDC_NOTICE_TEXT, m_strText);
    DDX_Text(pDX, IDC_NOTICE_STATUS, m_strStatus);
    DDX_Check(pDX, IDC_NOTICE_TICK, m_bTicked);
}

BOOL CNoticeDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    SetIcon(m_hIcon, TRUE);
    SetIcon(m_hIcon, FALSE);

    // Web addresses in the text become links that report their clicks.
    m_richText.SetEventMask(m_richText.GetEventMask() | ENM_LINK);
    // Detection works on text that arrives after it is switched on. The base class has already
    // filled the box by now, so the text is set once more below.
    m_richText.SendMessage(EM_AUTOURLDETECT, TRUE, 0);
    m_richText.SetWindowText(m_strText);

    // The lookup falls back to a default row and never gives null, so an unknown style number can
    // be dereferenced too.
    const NOTICE_STYLE& style = *FindNoticeStyle(m_nStyle);
    ApplyStyle(style);
    if (NoticeCoversScreen(style))
        LayOutOverScreen(style);

    // ApplyStyle may have written the version into m_strStatus; this second exchange is what
    // brings it to the control.
    UpdateData(FALSE);

    // Centring comes after the layout because it uses the window's size at that moment. Without a
    // parent the dialog stays where it is.
    const BOOL bCentred =
        style.placement == NOTICE_TEMPLATE_CENTRED || style.placement == NOTICE_COVERS_THEN_CENTRED;
    if (bCentred && m_pParent)
        CenterWindow(m_pParent);

    // Only the stacking order changes: the two flags make the zero position and size count for
    // nothing.
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return TRUE;
}

void CNoticeDlg::ApplyStyle(const NOTICE_STYLE& style) {
    switch (style.title) {
    case NOTICE_TITLE_UPGRADE:
        SetWindowText(GetString(nullptr, IDS_NOTICE_UPGRADE_TITLE));
        break;
    case NOTICE_TITLE_CAPTION:
        SetWindowText(m_strCaption);
        break;
    case NOTICE_TITLE_TEMPLATE:
        break;
    }

    // The high byte is printed first: 0x020A gives the numbers 2 and 10.
    if (style.dwExtras & NOTICE_X_VERSION_STATUS)
        m_strStatus.Format(GetString(nullptr, IDS_NOTICE_VERSION_FMT), HIBYTE(m_wVersion),
                           LOBYTE(m_wVersion));

    struct {
        int nID;
        NoticeButtonState state;
        UINT nText;
    } const buttons[] = {
        {IDC_NOTICE_ACCEPT, style.accept, style.nAcceptText},
        {IDCANCEL, style.close, style.nCloseText},
    };
    // Visibility and enabling are set apart. NOTICE_BUTTON_UNTIL_TICK is shown but starts
    // disabled, and OnCheckClicked enables it; NOTICE_BUTTON_HIDDEN is the reverse, invisible yet
    // enabled.
    for (const auto& b : buttons) {
        if (b.nText)
            SetItemText(b.nID, GetString(nullptr, b.nText));
        ShowItem(b.nID, b.state == NOTICE_BUTTON_SHOWN || b.state == NOTICE_BUTTON_UNTIL_TICK);
        EnableItem(b.nID, b.state == NOTICE_BUTTON_SHOWN || b.state == NOTICE_BUTTON_HIDDEN);
    }

    if (style.dwExtras & NOTICE_X_DAILY_TICK)
        ShowItem(IDC_NOTICE_TICK, TRUE);
    if (style.dwExtras & NOTICE_X_AGREEMENT_TICK) {
        SetItemText(IDC_NOTICE_TICK, compliance_text::kNoticeAgreementTick);
        ShowItem(IDC_NOTICE_TICK, TRUE);
    }
    // Stands after the two tick flags, so in a row that has both, hiding the check box wins.
    if (style.dwExtras & NOTICE_X_HIDE_NAVIGATION) {
        for (int nID : {IDC_NOTICE_PREV, IDC_NOTICE_NEXT, IDC_NOTICE_TICK}) {
            ShowItem(nID, FALSE);
            EnableItem(nID, FALSE);
        }
    }
    if (style.dwExtras & NOTICE_X_NO_SYSTEM_MENU)
        ModifyStyle(WS_SYSMENU, 0, SWP_FRAMECHANGED);
    if (style.dwExtras & NOTICE_X_RIGHTS_BUTTONS) {
        ShowItem(IDC_NOTICE_READ, TRUE);
        ShowItem(IDC_NOTICE_FULLTEXT, TRUE);
    }
    // The status line belongs to the small, template-sized notices.
    ShowItem(IDC_NOTICE_STATUS, !NoticeCoversScreen(style));
}

// Works in client coordinates once the window has been moved. Horizontal places come from the area
// V, vertical ones from the client rectangle R, which leaves out the title bar and frame. The flag
// blocks at the end move buttons already placed, so their order matters.
void CNoticeDlg::LayOutOverScreen(const NOTICE_STYLE& style) {
    // The sizes the template gave the buttons, before anything moves.
    const CRect rcAccept = ItemRect(IDC_NOTICE_ACCEPT);
    const CRect rcRead = ItemRect(IDC_NOTICE_READ);
    const int okW = rcAccept.Width(), okH = rcAccept.Height();
    const int rdW = rcRead.Width(), rdH = rcRead.Height();
    const int chkW = ItemRect(IDC_NOTICE_TICK).Width();

    // The window must move first: ScreenToClient below depends on where its client area then lies.
    MoveWindow(m_rcScreen.left, m_rcScreen.top, Clamped(m_rcScreen.Width()), Clamped(m_rcScreen.Height()));
    CRect V = m_rcScreen;
    ScreenToClient(&V);
    CRect R;
    GetClientRect(&R);

    // With a client height of 600 and buttons 24 high the text ends at 566 and the buttons run
    // from 571 to 595, which leaves 5 above and below them.
    MoveItem(IDC_NOTICE_TEXT, V.left + 2, 0, V.Width() - 4, R.Height() - okH - 10);
    const int top = R.bottom - okH - 5;
    // For V.right 1000 and buttons 80 wide, close spans 910 to 990 and accept 820 to 900: a gap of
    // 10 and a margin of 10.
    MoveItem(IDCANCEL, V.right - okW - 10, top, okW, okH);
    MoveItem(IDC_NOTICE_ACCEPT, V.right - 2 * okW - 20, top, okW, okH);
    MoveItem(IDC_NOTICE_READ, V.right - 2 * rdW - 20, R.bottom - rdH - 5, rdW, rdH);
    MoveItem(IDC_NOTICE_FULLTEXT, V.left + 10, top, rdW, rdH);

    if (style.dwExtras & NOTICE_X_SPLIT_BUTTONS) {
        // With V.right 1000 and width 80, h is 500: accept spans 320 to 400 and close 590 to 670.
        const int h = V.right / 2;
        MoveItem(IDC_NOTICE_ACCEPT, h - 2 * okW - 20, top, okW, okH);
        MoveItem(IDCANCEL, h + okW + 10, top, okW, okH);
    }
    if (style.dwExtras & NOTICE_X_AGREEMENT_TICK) {
        // Read back after the moves above, so the check box follows the accept button in the split
        // layout too. It gets one and a half times its template width and ends 5 to the left of
        // the button.
        const CRect K = ItemRect(IDC_NOTICE_ACCEPT);
        const int w = (3 * chkW) / 2;
        MoveItem(IDC_NOTICE_TICK, K.left - 5 - w, K.top + 2, w, K.Height() - 2);
    }
    if (style.dwExtras & NOTICE_X_ACCEPT_AT_CLOSE)
        MoveItem(IDC_NOTICE_ACCEPT, V.right - okW - 10, top, okW, okH);
}

// The base class is named on purpose: the dialog's own OnOK calls this method, and an unqualified
// call would recurse. CDialog::OnOK reads the controls back, the tick included, before it ends
// with IDOK.
void CNoticeDlg::OnAccept() {
    CDialog::OnOK();
}

void CNoticeDlg::OnOK() {
    // Enter with no push button focused: only an accept button the investor could press now.
    if (IsItemUsable(IDC_NOTICE_ACCEPT) || IsItemUsable(IDC_NOTICE_READ))
        OnAccept();
}

// The read-back keeps m_bTicked current for the caller even when the notice is not accepted.
void CNoticeDlg::OnCancel() {
    UpdateData(TRUE);
    EndDialog(IDCANCEL);
}

void CNoticeDlg::OnCloseButton() {
    // Escape and the close box do not come here (PreTranslateMessage, OnClose): this is the
    // button 2 itself, or Enter while it has the focus.
    if (FindNoticeStyle(m_nStyle)->dwExtras & NOTICE_X_CLOSE_IS_OK)
        OnAccept();
    else
        OnCancel();
}

// The default handling of WM_CLOSE would arrive as the IDCANCEL button, which ends with IDOK in a
// style with NOTICE_X_CLOSE_IS_OK.
void CNoticeDlg::OnClose() {
    OnCancel();
}

// Escape is taken before the dialog manager turns it into the IDCANCEL command, which could accept
// the notice. Keys for windows outside this dialog pass through.
BOOL CNoticeDlg::PreTranslateMessage(MSG* pMsg) {
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE &&
        (pMsg->hwnd == m_hWnd || ::IsChild(m_hWnd, pMsg->hwnd))) {
        OnCancel();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// Works in both directions: clearing the tick disables the accept button again. In other styles
// only m_bTicked is refreshed.
void CNoticeDlg::OnCheckClicked() {
    UpdateData(TRUE);
    if (FindNoticeStyle(m_nStyle)->accept == NOTICE_BUTTON_UNTIL_TICK)
        EnableItem(IDC_NOTICE_ACCEPT, m_bTicked != FALSE);
}

void CNoticeDlg::OnFullText() {
    // The investor-rights notice in full; the dialog stays open.
    if (g_TZRQYXZURL[0])
        OpenAddress(ModulePort(), g_TZRQYXZURL);
}

void CNoticeDlg::OnLink(NMHDR* pNMHDR, LRESULT* pResult) {
    const ENLINK* pLink = reinterpret_cast<const ENLINK*>(pNMHDR);
    // Acts on the release of the left button only; the other mouse messages a link reports are
    // passed over.
    if (pLink && pLink->msg == WM_LBUTTONUP) {
        CHARRANGE range = pLink->chrg;
        // GetSelText reads nothing but the selection, so the link's range is selected first.
        m_richText.SetSel(range);
        OpenAddress(ModulePort(), LinkAddress(m_richText.GetSelText()));
    }
    if (pResult)
        *pResult = 0;
}

void CNoticeDlg::OnLButtonDown(UINT nFlags, CPoint point) {
    // A press on the dialog's own surface drags it, as its title bar would.
    PostMessage(WM_NCLBUTTONDOWN, HTCAPTION, MAKELPARAM(point.x, point.y));
    CDialog::OnLButtonDown(nFlags, point);
}

HBRUSH CNoticeDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    HBRUSH hBrush = CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    if (!pDC)
        return hBrush;
    // Windows asks for the colours of read-only edits and check boxes as CTLCOLOR_STATIC too, so
    // the text box is told apart by its ID and not by the kind.
    const BOOL bText = pWnd && pWnd->GetDlgCtrlID() == IDC_NOTICE_TEXT;
    switch (nCtlColor) {
    case CTLCOLOR_EDIT:
    case CTLCOLOR_LISTBOX:
        pDC->SetBkMode(bText ? OPAQUE : TRANSPARENT);
        break;
    case CTLCOLOR_STATIC:
        if (bText) {
            pDC->SetBkMode(OPAQUE);
        } else {
            // The dialog's background shows through the other texts.
            pDC->SetBkMode(TRANSPARENT);
            // A stock brush belongs to the system and needs no deleting.
            hBrush = static_cast<HBRUSH>(::GetStockObject(NULL_BRUSH));
        }
        break;
    default:
        break;
    }
    return hBrush;
}

// ---- items ----

void CNoticeDlg::ShowItem(int nID, BOOL bShow) {
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CNoticeDlg::EnableItem(int nID, BOOL bEnable) {
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->EnableWindow(bEnable);
}

void CNoticeDlg::SetItemText(int nID, LPCSTR pszText) {
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->SetWindowText(pszText);
}

// A missing control counts as not usable. IsWindowVisible also looks at the parents, so nothing is
// usable while the dialog itself is hidden.
BOOL CNoticeDlg::IsItemUsable(int nID) {
    CWnd* pItem = GetDlgItem(nID);
    return pItem && pItem->IsWindowVisible() && pItem->IsWindowEnabled();
}

// Gives client coordinates, as MoveItem takes them; a missing control gives an empty rectangle at
// the origin.
CRect CNoticeDlg::ItemRect(int nID) {
    CRect rect(0, 0, 0, 0);
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CNoticeDlg::MoveItem(int nID, int x, int y, int cx, int cy) {
    // A view area too small for the layout gives empty controls, never negative sizes.
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->MoveWindow(x, y, Clamped(cx), Clamped(cy));
}
