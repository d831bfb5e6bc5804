/*
 * Creates dialog windows from templates, either modeless or inside a nested modal loop. Both ways
 * hook the C++ object to the window about to be made, so that AfxDlgProc can find it when
 * WM_INITDIALOG arrives and let it fill its controls. A modal run also disables its parent, waits
 * for EndDialog and then undoes its steps in a fixed order; m_nModalResult carries the answer out.
 * While messages are pumped, PreTranslateMessage sees keys before the dialog manager's own
 * keyboard handling does. The message box helpers at the end pick an owner and a caption for the
 * system's box.
 */
#include "mfc/cdialog.h"

#include "mfc/module_state.h"
#include "win/message_queue.h"
#include "win/msgbox.h"
#include "win/resources.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
ON_COMMAND(IDOK, &CDialog::OnOK)
ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

INT_PTR CALLBACK AfxDlgProc(HWND hWnd, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        // The lookup needs the window attached to its object already, which the creation hook
        // does. A window with no CDialog behind it answers TRUE, so the dialog manager sets the
        // default focus.
        CDialog* dlg = DYNAMIC_DOWNCAST(CDialog, CWnd::FromHandlePermanent(hWnd));
        return dlg ? dlg->OnInitDialog() : TRUE;
    }
    return FALSE;
}

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_nIDHelp(nIDTemplate), m_pParentWnd(pParentWnd) {}

CDialog::CDialog(LPCTSTR lpszTemplateName, CWnd* pParentWnd)
    : m_lpszTemplateName(lpszTemplateName), m_pParentWnd(pParentWnd) {
    // MAKEINTRESOURCE packs an ID into the pointer value: for an ID of 130 the "name" is the
    // number 130, not text, and it becomes the help ID. A real string leaves m_nIDHelp at 0.
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
    }
}

CDialog::~CDialog() {
    // Derived parts of the object are already gone here, so virtual calls made while the window is
    // destroyed reach no override below CDialog.
    if (m_hWnd) {
        DestroyWindow();
    }
}

const DLGTEMPLATEDEF* CDialog::FindTemplate() const {
    // A template given to InitModalIndirect wins over the name.
    if (m_lpDialogTemplate) {
        return m_lpDialogTemplate;
    }
    if (!m_lpszTemplateName) {
        return nullptr;
    }
    if (const DLGTEMPLATEDEF* t = FindDialogTemplate(AfxGetResourceHandle(), m_lpszTemplateName)) {
        return t;
    }
    // As the class library does, the module's own resources are looked at too.
    return FindDialogTemplate(AfxGetInstanceHandle(), m_lpszTemplateName);
}

BOOL CDialog::Create(LPCTSTR lpszTemplateName, CWnd* pParentWnd) {
    m_lpszTemplateName = lpszTemplateName;
    // An ID set by the constructor is kept; the template's ID is taken as the help ID when none is
    // known yet.
    if (IS_INTRESOURCE(lpszTemplateName) && m_nIDHelp == 0) {
        m_nIDHelp = static_cast<UINT>(reinterpret_cast<ULONG_PTR>(lpszTemplateName));
    }
    const DLGTEMPLATEDEF* t = FindDialogTemplate(AfxGetResourceHandle(), lpszTemplateName);
    if (!t) {
        t = FindDialogTemplate(AfxGetInstanceHandle(), lpszTemplateName);
    }
    return t ? CreateIndirect(t, pParentWnd) : FALSE;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd) {
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATEDEF* pTemplate, CWnd* pParentWnd) {
    // An object holds one window at a time, so a second creation is refused while the first window
    // is attached.
    if (!pTemplate || m_hWnd) {
        return FALSE;
    }
    m_pParentWnd = pParentWnd;
    HWND hParent = pParentWnd ? pParentWnd->GetSafeHwnd() : nullptr;
    // Must come right before the creation call: WM_INITDIALOG is sent before that call returns,
    // and AfxDlgProc needs the object attached by then.
    AfxHookWindowCreate(this);
    HWND h = CreateDialogIndirectParamA(AfxGetResourceHandle(), pTemplate, hParent, &AfxDlgProc, 0);
    if (!AfxUnhookWindowCreate()) {
        // The window was made and attached; nothing else to undo.
    }
    if (!h) {
        // A handle left from a window that is already gone would make the check at the top refuse
        // every later attempt.
        if (m_hWnd && !::IsWindow(m_hWnd)) {
            m_hWnd = nullptr;
        }
        return FALSE;
    }
    return m_hWnd == h;
}

BOOL CDialog::InitModalIndirect(const DLGTEMPLATEDEF* pTemplate, CWnd* pParentWnd) {
    // Stores the pointer without copying the template, so the template must stay alive until
    // DoModal has used it. A null parent keeps the one given to the constructor.
    m_lpDialogTemplate = pTemplate;
    if (pParentWnd) {
        m_pParentWnd = pParentWnd;
    }
    return pTemplate != nullptr;
}

HWND CDialog::PreModal() {
    HWND top = nullptr;
    CWnd* owner = CWnd::GetSafeOwner(m_pParentWnd, &top);
    // Remembered so that PostModal can enable this window again; each PreModal therefore needs its
    // PostModal.
    m_hWndTop = top;
    return owner ? owner->GetSafeHwnd() : nullptr;
}

void CDialog::PostModal() {
    if (m_hWndTop && ::IsWindow(m_hWndTop)) {
        ::EnableWindow(m_hWndTop, TRUE);
    }
    m_hWndTop = nullptr;
}

namespace {

// The modal loop's pump: the installed filter runs the application's
// PreTranslateMessage (which reaches CDialog::PreTranslateMessage); without
// one, the dialog manager's keyboard handling.
bool ModalPump(void* hDlg) {
    if (wm::GetMessageFilter()) {
        return wm::PumpOnce();
    }
    return dlg::DialogPump(hDlg);
}

} // namespace

INT_PTR CDialog::DoModal() {
    const DLGTEMPLATEDEF* t = FindTemplate();
    if (!t || m_hWnd) {
        return -1;
    }
    HWND hParent = PreModal();
    // Taken before the parent is disabled and the dialog made, since both can move the focus.
    const HWND focusBefore = ::GetFocus();
    bool enableParent = false;
    // A parent that is already disabled, for example by an outer modal dialog, is left out here
    // and so stays disabled afterwards.
    if (hParent && hParent != ::GetDesktopWindow() && ::IsWindowEnabled(hParent)) {
        ::EnableWindow(hParent, FALSE);
        enableParent = true;
    }
    // Reset so that a failed creation answers -1 and not the result of an earlier run.
    m_nModalResult = -1;
    m_bModal = true;
    AfxHookWindowCreate(this);
    HWND h = CreateDialogIndirectParamA(AfxGetResourceHandle(), t, hParent, &AfxDlgProc, 0);
    AfxUnhookWindowCreate();
    if (h && ::IsWindow(h)) {
        INT_PTR ended = 0;
        // OnInitDialog may have called EndDialog during creation. The loop is then skipped and
        // that result is used.
        if (dlg::IsEnded(h, &ended)) {
            m_nModalResult = ended;
        } else {
            if (!::IsWindowVisible(h)) {
                ::ShowWindow(h, SW_SHOWNORMAL);
            }
            m_nModalResult = dlg::RunModalLoop(h, &ModalPump, h);
        }
        if (::IsWindow(h)) {
            ::SetWindowPos(h, nullptr, 0, 0, 0, 0,
                           SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
        }
    }
    // Enabled before the dialog is destroyed: with the parent still disabled, the system would
    // have to activate some other window.
    if (enableParent && ::IsWindow(hParent)) {
        ::EnableWindow(hParent, TRUE);
    }
    if (hParent && ::GetActiveWindow() == m_hWnd) {
        ::SetActiveWindow(hParent);
    }
    if (m_hWnd) {
        DestroyWindow();
    }
    m_bModal = false;
    PostModal();
    if (focusBefore && ::IsWindow(focusBefore) && ::IsWindowVisible(focusBefore)) {
        ::SetFocus(focusBefore);
    }
    return m_nModalResult;
}

void CDialog::EndDialog(int nResult) {
    if (m_hWnd) {
        m_nModalResult = nResult;
        ::EndDialog(m_hWnd, nResult);
    }
}

BOOL CDialog::OnInitDialog() {
    // The first exchange fills the controls from the members.
    if (!UpdateData(FALSE)) {
        // DoModal finds this result through dlg::IsEnded, so a modal dialog whose first exchange
        // fails returns -1 without entering its loop.
        EndDialog(-1);
        return FALSE;
    }
    return TRUE;
}

void CDialog::OnOK() {
    if (!UpdateData(TRUE)) {
        return; // the exchange told the user what is wrong; the dialog stays
    }
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnSetFont(CFont*) {}

// With an lParam of 0 the wParam is a direction, 0 for next and 1 for previous; GotoDlgCtrl sends
// an lParam of 1, which makes the wParam a window handle.
void CDialog::NextDlgCtrl() const {
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const {
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl) {
    if (pWndCtrl && pWndCtrl->GetSafeHwnd()) {
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->GetSafeHwnd()), 1);
    }
}

void CDialog::SetDefID(UINT nID) {
    ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const {
    // The ID is in the low word; the high word holds DC_HASDEFID when there is a default button.
    return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0));
}

void CDialog::MapDialogRect(LPRECT lpRect) const {
    ::MapDialogRect(m_hWnd, lpRect);
}

BOOL CDialog::IsDialogMessage(LPMSG lpMsg) {
    return ::IsDialogMessageA(m_hWnd, lpMsg);
}

BOOL CDialog::PreTranslateInput(LPMSG lpMsg) {
    const bool key = lpMsg->message >= WM_KEYFIRST && lpMsg->message <= WM_KEYLAST;
    const bool mouse = lpMsg->message >= WM_MOUSEFIRST && lpMsg->message <= WM_MOUSELAST;
    if (!key && !mouse) {
        return FALSE;
    }
    // Input for windows outside this dialog is left alone, so its Tab and Enter handling does not
    // take their keys.
    if (lpMsg->hwnd != m_hWnd && !::IsChild(m_hWnd, lpMsg->hwnd)) {
        return FALSE;
    }
    return IsDialogMessage(lpMsg);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg) {
    if (!m_hWnd) {
        return FALSE;
    }
    if (CWnd::PreTranslateMessage(pMsg)) {
        return TRUE;
    }
    // Escape in a multi-line edit still cancels the dialog.
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_CANCEL) &&
        (::GetWindowLongA(pMsg->hwnd, GWL_STYLE) & ES_MULTILINE) && wm::ClassNameOf(pMsg->hwnd) == "Edit") {
        HWND cancel = ::GetDlgItem(m_hWnd, IDCANCEL);
        // A missing cancel button does not stop Escape, but a disabled one does; the key then goes
        // on to PreTranslateInput.
        if (!cancel || ::IsWindowEnabled(cancel)) {
            SendMessage(WM_COMMAND, IDCANCEL, 0);
            return TRUE;
        }
    }
    return PreTranslateInput(pMsg);
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT) {
    HWND owner = ::GetActiveWindow();
    if (!owner) {
        if (CWnd* main = AfxGetMainWnd()) {
            owner = main->GetSafeHwnd();
        }
    }
    const char* caption = AfxGetAppName();
    return ::MessageBoxA(owner, lpszText, caption && *caption ? caption : nullptr, nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp) {
    // Starts empty, so the box has a valid text even if nothing is loaded; the buffer holds at
    // most 4095 bytes and the terminator.
    char text[4096] = "";
    ::LoadStringA(AfxGetResourceHandle(), nIDPrompt, text, sizeof text);
    // A help ID of -1 stands for "same as the prompt": prompt 200 then gets help ID 200.
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
