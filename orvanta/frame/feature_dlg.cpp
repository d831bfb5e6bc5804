/*
 * Runs the common life of a screen: it registers the object, creates and destroys its window,
 * tracks the wait state and passes messages to the host and skin before the screen's own handlers.
 * The constructor leaves the context empty; it has to be filled before CreateView, because the
 * message functions read the port and skin from it. A map of live screens, kept by constructor and
 * destructor, lets FromFeature turn an IFeature back into a screen.
 */
#include "orvanta/frame/feature_dlg.h"

#include "host/iaddinport.h"
#include "host/messages.h"

#include <unordered_map>

namespace {

// The screens alive in this module, by their IFeature.
std::unordered_map<IFeature*, CFeatureDlg*>& LiveScreens() {
    // A local static is built on first use, so the map exists even for a screen constructed during
    // static initialisation.
    static std::unordered_map<IFeature*, CFeatureDlg*> screens;
    return screens;
}

} // namespace

IMPLEMENT_DYNAMIC(CFeatureDlg, CDialog)

BEGIN_MESSAGE_MAP(CFeatureDlg, CSharedHandlers<CDialog>)
END_MESSAGE_MAP()

CFeatureDlg::CFeatureDlg() : m_bWaiting(FALSE), m_pCurClient(nullptr) {
    ClearFeatureContext(&m_context);
    // The key is the address of the IFeature part, which differs from that of the whole object
    // under multiple inheritance. Lookups must use that same pointer.
    LiveScreens()[static_cast<IFeature*>(this)] = this;
}

CFeatureDlg::~CFeatureDlg() {
    // A screen that goes while it waits leaves the host not busy.
    EndWait();
    LiveScreens().erase(static_cast<IFeature*>(this));
}

CFeatureDlg* CFeatureDlg::FromFeature(IFeature* pFeature) {
    if (!pFeature) {
        return nullptr;
    }
    auto& screens = LiveScreens();
    // The pointer is only compared, never followed, so an IFeature of another module simply is not
    // found.
    auto it = screens.find(pFeature);
    return it == screens.end() ? nullptr : it->second;
}

// ---- IFeature -----------------------------------------------------------------------------------

IFeature* CFeatureDlg::GetSelf() {
    return this;
}

IFeatureEntry* CFeatureDlg::GetEntry() {
    return m_context.pEntry;
}

IFeatureEntry* CFeatureDlg::SetEntry(IFeatureEntry* pEntry) {
    m_context.pEntry = pEntry;
    return pEntry;
}

// The window goes first, while the derived object is still whole and its handlers can run. The
// object deletes itself, so it must have been made with new.
void CFeatureDlg::Destroy() {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    DestroyWindow();
    delete this;
}

HWND CFeatureDlg::GetHwnd() {
    return m_hWnd;
}

void CFeatureDlg::OnHostNotify(IFeatureEntry*, LPARAM) {}

// ---- The feature base's own operations ----------------------------------------------------------

BOOL CFeatureDlg::CreateView(HWND hParent, UINT nDialogId) {
    // MFC must look in this module's resources, not the host's, to find the dialog template.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWnd* pParent = CWnd::FromHandle(hParent);
    return Create(static_cast<UINT>(nDialogId & 0xFFFF), pParent);
}

void CFeatureDlg::BeginWait() {
    if (m_bWaiting) {
        return;
    }
    // A flag, not a counter: after three BeginWait calls a single EndWait ends the wait. It is set
    // before the host is told, so a nested call returns at once.
    m_bWaiting = TRUE;
    if (IAddinPort* pPort = GetPort()) {
        pPort->SetBusy(TRUE);
    }
}

void CFeatureDlg::EndWait() {
    if (!m_bWaiting) {
        return;
    }
    m_bWaiting = FALSE;
    if (IAddinPort* pPort = GetPort()) {
        pPort->SetBusy(FALSE);
    }
}

void CFeatureDlg::BeginWaitAndDisable() {
    BeginWait();
    EnableControls(FALSE);
}

void CFeatureDlg::EndWaitAndEnable() {
    EndWait();
    EnableControls(TRUE);
}

void CFeatureDlg::EnableControls(BOOL) {}

BOOL CFeatureDlg::RefreshClient() {
    IAddinPort* pPort = GetPort();
    if (!pPort) {
        return TRUE;
    }
    IKxClient* pClient = pPort->GetClient();
    IKxClient* pPrevious = m_pCurClient;
    // The stored value starts as null, so the first call with a client answers TRUE, a second with
    // the same client FALSE. GetClient's reference is given back below.
    m_pCurClient = pClient;
    if (pClient) {
        pClient->Release();
    }
    return pClient != pPrevious ? TRUE : FALSE;
}

int CFeatureDlg::HostMessageBox(LPCSTR pszText, LPCSTR pszCaption, UINT nFlags, LPCSTR pszButtons) {
    IKxGUIUtility* pGui = GetGuiUtility();
    if (!pGui) {
        return 0;
    }
    return pGui->MessageBox(pszText ? pszText : "", pszCaption ? pszCaption : "", nFlags, m_hWnd, pszButtons);
}

// ---- Messages -----------------------------------------------------------------------------------

BOOL CFeatureDlg::PreTranslateMessage(MSG* pMsg) {
    IAddinPort* pPort = GetPort();
    if (pPort && pMsg) {
        LRESULT result = 0;
        // When the host takes the message, its result becomes the answer and the dialog's own
        // translation is skipped.
        if (pPort->PreTranslateFeatureMsg(m_hWnd, pMsg, m_arrHostCtrlIds.GetData(),
                                          static_cast<int>(m_arrHostCtrlIds.GetSize()), &result)) {
            return static_cast<BOOL>(result);
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CFeatureDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());

    // Enter and Escape never close a screen, whatever its own handlers would do.
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        return 0;
    }

    if (IAddinPort* pPort = GetPort()) {
        LRESULT result = 0;
        if (pPort->HookWindowProc(m_hWnd, message, wParam, lParam, &result)) {
            return result;
        }
    }

    IKxSkinUtility* pSkin = GetSkinUtility();
    switch (message) {
    case WM_ERASEBKGND:
        if (pSkin && pSkin->EraseBackground(m_hWnd, reinterpret_cast<HDC>(wParam))) {
            return 1;
        }
        break;
    case WM_CTLCOLOR: {
        // MFC's own form of the colour messages: lParam points to a structure with the control,
        // its device context and the colour type.
        const AFX_CTLCOLOR* pColor = reinterpret_cast<const AFX_CTLCOLOR*>(lParam);
        if (pSkin && pColor) {
            HBRUSH hBrush = nullptr;
            if (pSkin->CtlColor(pColor->hWnd, pColor->hDC, pColor->nCtlType, &hBrush)) {
                return reinterpret_cast<LRESULT>(hBrush);
            }
        }
        break;
    }
    case WM_FEATURE_REFRESH:
    case WM_ACCOUNT_CHANGED: {
        // The handlers run before the refresh, so GetCurrentClient still gives them the previous
        // client. Their result is returned, not the outcome of the comparison.
        LRESULT result = CSharedHandlers<CDialog>::WindowProc(message, wParam, lParam);
        RefreshClient();
        return result;
    }
    default:
        break;
    }
    return CSharedHandlers<CDialog>::WindowProc(message, wParam, lParam);
}

// A null feature or one of another module is ignored, and the answer is still 1.
int EnableFeatureInput(IFeature* pFeature, int nFlag) {
    CFeatureDlg* pScreen = CFeatureDlg::FromFeature(pFeature);
    if (!pScreen) {
        return 1;
    }
    if (nFlag == 0) {
        pScreen->BeginWaitAndDisable();
    } else {
        pScreen->EndWaitAndEnable();
    }
    return 1;
}
