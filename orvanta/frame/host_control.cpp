/*
 * Puts controls created by the host's port into dialogs and ties each one's lifetime to a C++
 * object. ReplaceDlgItem measures a placeholder, has Create ask the port for a control of the same
 * ID, and destroys the placeholder only after that succeeded. The port, the control and the window
 * handle are kept together, and DestroyControl gives the control back to the port that made it.
 * The derived class adds an initialisation step whose answer, the settings object, is what the
 * password edit reads and clears its text through.
 */
#include "orvanta/frame/host_control.h"

#include "orvanta/support/secure_wipe.h"
#include "orvanta/support/verify.h"

namespace {

// The longest placeholder text taken over, in characters.
constexpr int kMaxPlaceholderText = 259;

} // namespace

// ---- CHostControl -----------------------------------------------------------------------------------

CHostControl::CHostControl(LPCSTR pszClassName)
    : m_strClassName(pszClassName), m_pPort(nullptr), m_pControl(nullptr) {}

// Without this call the CWnd destructor would still find a handle and act on a window that the
// host owns.
CHostControl::~CHostControl() {
    DestroyControl();
    // The window handle is forgotten now: the window object's own destructor
    // leaves the host's window alone.
}

void CHostControl::DestroyControl() {
    if (!m_pControl) {
        return;
    }
    IControl* pControl = m_pControl;
    // Both members are cleared before the port is called, so the object already counts as empty
    // while the host tears the window down, and a second call does nothing.
    m_hWnd = nullptr;
    m_pControl = nullptr;
    if (m_pPort) {
        m_pPort->DestroyControl(pControl);
    }
}

BOOL CHostControl::Create(IAddinPort* pPort, HWND hParent, const RECT& rect, UINT nID, DWORD dwStyle,
                          LPCSTR pszText) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    // An earlier control goes first, through the port that made it (the new
    // port may be another one, or none).
    DestroyControl();
    // Stored before the checks below, so GetPort answers the new port even when no control could
    // be made.
    m_pPort = pPort;
    if (!pPort) {
        return FALSE;
    }

    IControl* pControl =
        pPort->CreateControl(m_strClassName, hParent, &rect, nID, dwStyle, pszText ? pszText : "");
    if (!pControl) {
        DebugTrace("CHostControl::Create: the host made no %s control %u\n", m_strClassName.GetString(), nID);
        return FALSE;
    }
    HWND hWnd = pControl->GetHwnd();
    if (!hWnd || !::IsWindow(hWnd)) {
        // A control without a window cannot stand in a dialog.
        DebugTrace("CHostControl::Create: the %s control %u has no window\n", m_strClassName.GetString(),
                   nID);
        pPort->DestroyControl(pControl);
        return FALSE;
    }
    // The control and its handle are set only here, after both checks, so a failed Create leaves
    // the object empty.
    m_pControl = pControl;
    m_hWnd = hWnd;
    return TRUE;
}

BOOL CHostControl::ReplaceDlgItem(IAddinPort* pPort, HWND hParent, UINT nID) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (!hParent || !::IsWindow(hParent)) {
        return FALSE;
    }
    HWND hPlaceholder = ::GetDlgItem(hParent, static_cast<int>(nID));
    if (!hPlaceholder) {
        return FALSE;
    }
    // A repeated call finds the object's own window under the ID; going on would destroy that
    // control and make it anew.
    if (m_hWnd && hPlaceholder == m_hWnd) {
        // The control stands in its place already.
        return TRUE;
    }

    RECT rc;
    ::GetWindowRect(hPlaceholder, &rc);
    ::MapWindowPoints(nullptr, hParent, reinterpret_cast<LPPOINT>(&rc), 2);
    // An empty rectangle is refused before Create runs, so a control the object already holds
    // survives this failure.
    if (::IsRectEmpty(&rc)) {
        return FALSE;
    }
    // The style word carries WS_VISIBLE and WS_DISABLED too, so the control is requested in the
    // placeholder's present state.
    const DWORD dwStyle = static_cast<DWORD>(::GetWindowLongA(hPlaceholder, GWL_STYLE));

    char szText[kMaxPlaceholderText + 1] = {};
    ::GetWindowTextA(hPlaceholder, szText, sizeof(szText));
    const BOOL bCreated = Create(pPort, hParent, rc, nID, dwStyle, szText);
    // The placeholder of a password edit might hold typed text: no copy stays.
    SecureWipe(szText, sizeof(szText));
    if (!bCreated) {
        return FALSE;
    }

    ::SetWindowPos(m_hWnd, hPlaceholder, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOREDRAW | SWP_NOACTIVATE);
    // A window object attached to the placeholder is detached first, so it does not keep the
    // handle of a destroyed window.
    if (CWnd* pOld = CWnd::FromHandlePermanent(hPlaceholder)) {
        pOld->Detach();
    }
    ::DestroyWindow(hPlaceholder);
    return TRUE;
}

// ---- CHostControlEx ---------------------------------------------------------------------------------

CHostControlEx::CHostControlEx(LPCSTR pszClassName)
    : CHostControl(pszClassName), m_nInitParam(0), m_nInitResult(nullptr) {}

// The settings pointer is fetched anew for each control; with no control it becomes null, in line
// with GetSettings.
void CHostControlEx::InitControl() {
    m_nInitResult = m_pControl ? m_pControl->Init(static_cast<LPARAM>(m_nInitParam)) : nullptr;
}

BOOL CHostControlEx::Create(IAddinPort* pPort, HWND hParent, const RECT& rect, UINT nID, DWORD dwStyle,
                            LPCSTR pszText) {
    // The settings object belongs to the control being replaced.
    m_nInitResult = nullptr;
    return CHostControl::Create(pPort, hParent, rect, nID, dwStyle, pszText);
}

BOOL CHostControlEx::ReplaceDlgItem(IAddinPort* pPort, HWND hParent, UINT nID) {
    if (!CHostControl::ReplaceDlgItem(pPort, hParent, nID)) {
        return FALSE;
    }
    // Only now does GetSettings answer an object: Create alone leaves it null, so a caller of
    // Create gets no settings.
    InitControl();
    return TRUE;
}

BOOL CHostControlEx::CreateVisible(IAddinPort* pPort, HWND hParent, const RECT& rect, UINT nID) {
    if (!Create(pPort, hParent, rect, nID, WS_CHILD | WS_VISIBLE, "")) {
        return FALSE;
    }
    InitControl();
    return TRUE;
}

// ---- CHostSafeEdit ----------------------------------------------------------------------------------

int CHostSafeEdit::ReadSecret(LPSTR pBuffer, int nSize) const {
    if (!pBuffer || nSize <= 0) {
        return 0;
    }
    // Terminated first, so the buffer holds an empty string when there are no settings to read
    // from.
    pBuffer[0] = '\0';
    IControlSettings* pSettings = GetSettings();
    if (!pSettings) {
        return 0;
    }
    int nLength = pSettings->GetText(pBuffer, nSize);
    if (nLength < 0) {
        nLength = 0;
    }
    // The answered length is not relied on as an index: with nSize 16 an answer of 20 becomes 15,
    // and the terminator lands on the last byte.
    if (nLength >= nSize) {
        nLength = nSize - 1;
    }
    pBuffer[nLength] = '\0';
    return nLength;
}

void CHostSafeEdit::ClearSecret() {
    if (IControlSettings* pSettings = GetSettings()) {
        pSettings->SetText("");
    }
}
