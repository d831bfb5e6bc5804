// The reading-confirmation dialog; see read_confirm_dlg.h.
#include "orvanta/compliance/read_confirm_dlg.h"

#include "orvanta/compliance/read_confirm_modes.h"
#include "orvanta/frame/config/config_settings.h"
#include "orvanta/frame/open_address.h"
#include "orvanta/resources/dialogs_compliance.h"
#include "orvanta/resources/strings_compliance.h"
#include "orvanta/support/address_policy.h"
#include "orvanta/support/plain_text_html.h"
#include "orvanta/support/string_table.h"

#include "host/iaddinport.h"
#include "host/icontrol.h"

BOOL g_ReadConfirmCloseOnly = FALSE;

namespace {

// The colour value the host controls get in firm variant 40.
const COLORREF kRedText = 255;

// Keeps window sizes from going negative: with a client area 20 high and a 24-high button, LayOut
// asks for a browser height of 20 - 24 - 10 = -14, which becomes 0.
int Clamped(int n) {
    return n < 0 ? 0 : n;
}

} // namespace

BEGIN_MESSAGE_MAP(CReadConfirmDlg, CHostModalDlg)
ON_BN_CLICKED(IDC_READ_CONFIRM, &CReadConfirmDlg::OnConfirm)
ON_BN_CLICKED(IDC_READ_CANCEL, &CReadConfirmDlg::OnCancelButton)
ON_BN_CLICKED(IDC_READ_AGREE, &CReadConfirmDlg::OnAgreeClicked)
ON_WM_TIMER()
END_MESSAGE_MAP()

CReadConfirmDlg::CReadConfirmDlg(IAddin* pOwner, CWnd* pParent)
    : CHostModalDlg(IDD_READ_CONFIRM, pParent), m_pBrowser(nullptr), m_bAgree(FALSE), m_rcWindow(0, 0, 0, 0),
      m_nMode(0), m_nSeconds(0), m_bDocumentIsText(FALSE) {
    InitContextFromAddin(pOwner);
}

// The dialog owns the browser object; deleting null is harmless, so a dialog that was never opened
// can be destroyed too.
CReadConfirmDlg::~CReadConfirmDlg() {
    delete m_pBrowser;
    m_pBrowser = nullptr;
}

// Each setter empties the other form and sets the flag, so the last call decides what ShowDocument
// loads.
void CReadConfirmDlg::SetDocumentAddress(LPCSTR pszAddress) {
    m_strDocument = pszAddress ? pszAddress : "";
    m_strDocumentText.Empty();
    m_bDocumentIsText = FALSE;
}

void CReadConfirmDlg::SetDocumentText(LPCSTR pszText) {
    m_strDocumentText = pszText ? pszText : "";
    m_strDocument.Empty();
    m_bDocumentIsText = TRUE;
}

// Runs again on later exchanges, such as the UpdateData in OnAgreeClicked; the GetSafeHwnd checks
// keep a host control that already has its window from being put in place a second time.
void CReadConfirmDlg::DoDataExchange(CDataExchange* pDX) {
    CHostModalDlg::DoDataExchange(pDX);
    DDX_Check(pDX, IDC_READ_AGREE, m_bAgree);
    // The host draws the buttons and the countdown; the template's items stay where it cannot.
    if (!m_btnConfirm.GetSafeHwnd())
        m_btnConfirm.ReplaceDlgItem(GetPort(), m_hWnd, IDC_READ_CONFIRM);
    if (!m_btnCancel.GetSafeHwnd())
        m_btnCancel.ReplaceDlgItem(GetPort(), m_hWnd, IDC_READ_CANCEL);
    if (!m_lblCountdown.GetSafeHwnd())
        m_lblCountdown.ReplaceDlgItem(GetPort(), m_hWnd, IDC_READ_COUNTDOWN);
}

// The order matters: the browser must exist before ShowDocument and LayOut use it, and ApplyMode
// must follow LayOut because it shifts items from the places LayOut gave them. Both table lookups
// fall back to a default row, so their results can be dereferenced without a null check.
BOOL CReadConfirmDlg::OnInitDialog() {
    CHostModalDlg::OnInitDialog();
    const READ_CONFIRM_VARIANT& variant = *FindReadConfirmVariant(g_FirmVariant);

    if (!m_pBrowser) {
        m_pBrowser = new CBrowserCtrl(TRUE);
        m_pBrowser->Create(this, IDC_READ_BROWSER, nullptr);
        if (variant.nContextMenuMode >= 0)
            m_pBrowser->m_nContextMenuMode = variant.nContextMenuMode;
        ShowDocument();
        // The window takes its size before LayOut runs, as LayOut reads the client area and maps
        // m_rcWindow relative to the dialog's current position.
        MoveWindow(m_rcWindow.left, m_rcWindow.top, Clamped(m_rcWindow.Width()),
                   Clamped(m_rcWindow.Height()));
        LayOut();
    }

    if (!m_strCaption.IsEmpty())
        SetWindowText(m_strCaption);

    ApplyMode(*FindReadConfirmMode(m_nMode), variant);

    if (variant.bRedControls) {
        for (CHostControlEx* pControl :
             {static_cast<CHostControlEx*>(&m_btnConfirm), static_cast<CHostControlEx*>(&m_btnCancel),
              static_cast<CHostControlEx*>(&m_lblCountdown)}) {
            if (IControlSettings* pSettings = pControl->GetSettings())
                pSettings->SetTextColor(kRedText);
        }
    }

    // Moves the dialog as a whole; the items were placed in client coordinates and keep their
    // layout.
    CenterWindow();
    return TRUE;
}

// Picks one of three sources: the text when the flag is set, a blank page when the address is
// empty, otherwise the address. The flag is tested first, so after SetDocumentText an address
// written straight into m_strDocument is not opened.
void CReadConfirmDlg::ShowDocument() {
    // Local documents may come only from the terminal's directory as the host names it now.
    IAddinPort* pPort = GetPort();
    if (pPort)
        SetAllowedFileRoot(pPort->GetHomeDir());

    if (m_bDocumentIsText) {
        // A text is shown as a text: its characters cannot become markup, and nothing is opened.
        m_pBrowser->LoadHtml(PlainTextToHtml(m_strDocumentText));
        return;
    }
    if (m_strDocument.IsEmpty()) {
        m_pBrowser->Navigate("about:blank");
        return;
    }
    CString address = m_strDocument;
    if (address.Find(ADDRESS_USER_ID_PLACEHOLDER) >= 0)
        address = FillAddressUserId(address, GetAddressUserId(pPort));
    m_pBrowser->Navigate(address, 0, nullptr, nullptr, nullptr, 0);
}

// Places the items along the bottom edge, measured from the right, with the browser filling the
// space above them. The sizes of the buttons, the box and the countdown come from their current
// rectangles; only positions change.
void CReadConfirmDlg::LayOut() {
    CRect V = m_rcWindow;
    ScreenToClient(&V);
    CRect R;
    GetClientRect(&R);
    const CRect rcConfirm = ItemRect(IDC_READ_CONFIRM);
    const CRect rcCancel = ItemRect(IDC_READ_CANCEL);
    const CRect rcAgree = ItemRect(IDC_READ_AGREE);
    const CRect rcCountdown = ItemRect(IDC_READ_COUNTDOWN);
    const int okW = rcConfirm.Width(), okH = rcConfirm.Height();

    MoveItem(IDC_READ_BROWSER, V.left + 2, 0, V.Width() - 4, R.Height() - okH - 10);
    MoveItem(IDC_READ_CANCEL, V.right - okW - 10, R.bottom - okH - 5, rcCancel.Width(), rcCancel.Height());
    // With V.right = 800 and okW = 80, cancel starts at 710 and confirm at 620, ending at 700,
    // which leaves a gap of 10. The agree box then ends at 618, 2 pixels before confirm.
    MoveItem(IDC_READ_CONFIRM, V.right - 2 * okW - 20, R.bottom - okH - 5, okW, okH);
    MoveItem(IDC_READ_AGREE, V.right - 2 * okW - 22 - rcAgree.Width(), R.bottom - okH - 1, rcAgree.Width(),
             rcAgree.Height());
    MoveItem(IDC_READ_COUNTDOWN, V.left + 5, R.bottom - okH - 1, rcCountdown.Width(), rcCountdown.Height());
}

void CReadConfirmDlg::ApplyMode(const READ_CONFIRM_MODE& mode, const READ_CONFIRM_VARIANT& variant) {
    // Comes first because the enabling, the countdown and the timers below all read the adjusted
    // value: in mode 5 a caller's 0 is already 15 here.
    m_nSeconds = ReadConfirmSeconds(mode, m_nSeconds);

    // The confirm button.
    if (mode.nConfirmText)
        SetItemText(IDC_READ_CONFIRM, GetString(nullptr, mode.nConfirmText));
    ShowItem(IDC_READ_CONFIRM, mode.confirm != READ_CONFIRM_HIDDEN);
    // The remaining states start disabled and are unlocked later, by a tick in OnAgreeClicked or
    // by a timer in OnTimer. Mode 23 with 0 seconds is enabled here; with 20 it waits for its
    // timer.
    EnableItem(IDC_READ_CONFIRM, mode.confirm == READ_CONFIRM_ENABLED ||
                                     (mode.confirm == READ_CONFIRM_AFTER_SECONDS && m_nSeconds == 0));
    if (mode.bConfirmOnCancel) {
        // Reads the place LayOut gave the cancel button. The rows that ask for this, modes 4 and
        // 23, also hide cancel, so the two buttons do not overlap visibly.
        const CRect rc = ItemRect(IDC_READ_CANCEL);
        MoveItem(IDC_READ_CONFIRM, rc.left, rc.top, rc.Width(), rc.Height());
    }

    // The cancel button.
    if (mode.nCancelText)
        SetItemText(IDC_READ_CANCEL, GetString(nullptr, mode.nCancelText));
    ShowItem(IDC_READ_CANCEL, mode.bCancelShown);

    // The agree box.
    ShowItem(IDC_READ_AGREE, mode.agree != READ_AGREE_HIDDEN);
    EnableItem(IDC_READ_AGREE, mode.agree == READ_AGREE_ENABLED);

    // The countdown.
    if (mode.countdown == READ_COUNTDOWN_SHOWN ||
        (mode.countdown == READ_COUNTDOWN_WITH_SECONDS && m_nSeconds > 0)) {
        ShowItem(IDC_READ_COUNTDOWN, TRUE);
        // Writes the starting number now, since the first countdown tick arrives a second later.
        ShowCountdown();
    }

    // The reading time. A time that is over already (0 after the clamps) unlocks at once.
    switch (mode.timing) {
    case READ_TIMING_NONE:
        break;
    case READ_TIMING_FIXED:
    case READ_TIMING_CONFIRM:
        if (m_nSeconds > 0) {
            // Two separate timers: one fires when the whole time is over and unlocks the button,
            // the other only drives the display. Mode 4 with its 10 seconds gets a period of 10000
            // ms beside ticks of 1000 ms.
            SetTimer(READ_TIMER_CONFIRM, static_cast<UINT>(m_nSeconds) * 1000u, nullptr);
            SetTimer(READ_TIMER_COUNTDOWN, 1000, nullptr);
        } else {
            EnableItem(IDC_READ_CONFIRM, TRUE);
        }
        break;
    case READ_TIMING_AGREE:
        if (m_nSeconds > 0) {
            SetTimer(READ_TIMER_AGREE, static_cast<UINT>(m_nSeconds) * 1000u, nullptr);
            SetTimer(READ_TIMER_COUNTDOWN, 1000, nullptr);
        } else {
            // Unlocks the box alone; the confirm button still waits for the tick.
            EnableItem(IDC_READ_AGREE, TRUE);
        }
        break;
    }

    // What the firm variant changes.
    if (mode.nMode == 5 && variant.pszMode5Agree)
        SetItemText(IDC_READ_AGREE, variant.pszMode5Agree);
    if (mode.nMode == 6)
        ApplyVariantToMode6(variant);
    // Runs last so that it overrides the confirm state and cancel text set above. The fallback row
    // is the one with a negative number. The flag is cleared on use, so it affects one dialog.
    if (mode.nMode < 0 && variant.bCloseOnlyFlag && g_ReadConfirmCloseOnly) {
        ShowItem(IDC_READ_CONFIRM, FALSE);
        EnableItem(IDC_READ_CONFIRM, FALSE);
        SetItemText(IDC_READ_CANCEL, GetString(nullptr, IDS_READ_CONFIRM_CLOSE));
        g_ReadConfirmCloseOnly = FALSE;
    }
}

// Moves the countdown beside the agree box. Its rectangle is read before anything moves, and the
// box's after LayOut has placed it.
void CReadConfirmDlg::ApplyVariantToMode6(const READ_CONFIRM_VARIANT& variant) {
    const CRect rcCountdown = ItemRect(IDC_READ_COUNTDOWN);
    if (variant.pszMode6Agree) {
        SetItemText(IDC_READ_AGREE, variant.pszMode6Agree);
        if (variant.pszMode6Confirm)
            SetItemText(IDC_READ_CONFIRM, variant.pszMode6Confirm);
        // The box starts 100 pixels further right (its right edge stays); the countdown stands
        // just left of it.
        CRect rcAgree = ItemRect(IDC_READ_AGREE);
        // Moving only the left edge narrows the box by 100: one spanning 300 to 600 becomes 400 to
        // 600. The countdown then spans 337 to 397, 3 pixels short of it. A box narrower than 100
        // ends with width 0 through MoveItem.
        rcAgree.left += 100;
        MoveItem(IDC_READ_AGREE, rcAgree.left, rcAgree.top, rcAgree.Width(), rcAgree.Height());
        MoveItem(IDC_READ_COUNTDOWN, rcAgree.left - 63, rcCountdown.top + 2, 60, rcCountdown.Height());
    } else {
        const CRect rcAgree = ItemRect(IDC_READ_AGREE);
        // Keeps the countdown's own width and the same gap of 3: a box at 300 and a width of 120
        // put it at 177 to 297.
        MoveItem(IDC_READ_COUNTDOWN, rcAgree.left - rcCountdown.Width() - 3, rcCountdown.top,
                 rcCountdown.Width(), rcCountdown.Height());
    }
}

void CReadConfirmDlg::ShowCountdown() {
    CString text;
    text.Format(GetString(nullptr, IDS_READ_COUNTDOWN_FMT), m_nSeconds);
    SetItemText(IDC_READ_COUNTDOWN, text);
}

void CReadConfirmDlg::OnConfirm() {
    // Calls the base class directly; going through this class's OnOK would lead back here.
    CHostModalDlg::OnOK();
}

void CReadConfirmDlg::OnCancelButton() {
    CHostModalDlg::OnCancel();
}

void CReadConfirmDlg::OnOK() {
    // Enter with no push button focused: only a confirm button the investor could press now.
    if (IsItemUsable(IDC_READ_CONFIRM))
        OnConfirm();
}

// In modes 3, 5 and 6 this is where the confirm button becomes usable. UpdateData must run first
// to bring the box's state into m_bAgree; clearing the tick disables the button again.
void CReadConfirmDlg::OnAgreeClicked() {
    UpdateData(TRUE);
    EnableItem(IDC_READ_CONFIRM, m_bAgree != FALSE);
}

void CReadConfirmDlg::OnTimer(UINT_PTR nIDEvent) {
    // The dialog has ended and waits to be taken down: nothing changes any more.
    if (m_nModalResult != -1) {
        KillTimer(nIDEvent);
        return;
    }
    switch (nIDEvent) {
    case READ_TIMER_CONFIRM:
        EnableItem(IDC_READ_CONFIRM, TRUE);
        // Windows timers repeat until killed, and the unlocking is needed once.
        KillTimer(READ_TIMER_CONFIRM);
        break;
    case READ_TIMER_AGREE:
        EnableItem(IDC_READ_AGREE, TRUE);
        KillTimer(READ_TIMER_AGREE);
        break;
    case READ_TIMER_COUNTDOWN: {
        // Changes the displayed number only; the unlocking hangs on the other timer. Starting from
        // 15, the ticks show 14, 13 and so on to 0, where this timer stops.
        --m_nSeconds;
        if (m_nSeconds <= 0) {
            m_nSeconds = 0;
            KillTimer(READ_TIMER_COUNTDOWN);
        }
        ShowCountdown();
        for (int nID : {IDC_READ_COUNTDOWN, IDC_READ_AGREE}) {
            CRect rc = ItemRect(nID);
            // Invalidates the dialog's own area at the two items, so that the background there is
            // painted again as well.
            InvalidateRect(&rc);
        }
        break;
    }
    default:
        break;
    }
    CHostModalDlg::OnTimer(nIDEvent);
}

// ---- items ----

void CReadConfirmDlg::ShowItem(int nID, BOOL bShow) {
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CReadConfirmDlg::EnableItem(int nID, BOOL bEnable) {
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->EnableWindow(bEnable);
}

void CReadConfirmDlg::SetItemText(int nID, LPCSTR pszText) {
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->SetWindowText(pszText);
}

// Both conditions count: a button can be hidden yet enabled, or visible but still locked by the
// reading time.
BOOL CReadConfirmDlg::IsItemUsable(int nID) {
    CWnd* pItem = GetDlgItem(nID);
    return pItem && pItem->IsWindowVisible() && pItem->IsWindowEnabled();
}

// Answers in the dialog's client coordinates, which is what MoveItem expects. A missing item gives
// an empty rectangle at 0, 0.
CRect CReadConfirmDlg::ItemRect(int nID) {
    CRect rect(0, 0, 0, 0);
    if (CWnd* pItem = GetDlgItem(nID)) {
        pItem->GetWindowRect(&rect);
        ScreenToClient(&rect);
    }
    return rect;
}

void CReadConfirmDlg::MoveItem(int nID, int x, int y, int cx, int cy) {
    if (CWnd* pItem = GetDlgItem(nID))
        pItem->MoveWindow(x, y, Clamped(cx), Clamped(cy));
}
