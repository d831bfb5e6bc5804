/*
 * Gives a modal dialog a feature context and routes its messages: the host's port sees each one
 * first, then the skin may paint the background, and what is left goes to the shared handlers.
 * Until InitContextFromAddin or CopyContext has filled the context there is no port, and messages
 * go straight past the hook.
 */
#include "orvanta/frame/host_modal_dlg.h"

#include "host/iaddin.h"
#include "host/iaddinport.h"

IMPLEMENT_DYNAMIC(CHostModalDlg, CDialog)

BEGIN_MESSAGE_MAP(CHostModalDlg, CSharedHandlers<CDialog>)
END_MESSAGE_MAP()

CHostModalDlg::CHostModalDlg(UINT nIDTemplate, CWnd* pParentWnd)
    : CSharedHandlers<CDialog>(nIDTemplate, pParentWnd) {
    ClearFeatureContext(&m_context);
}

CHostModalDlg::~CHostModalDlg() = default;

void CHostModalDlg::InitContextFromAddin(IAddin* pOwner) {
    ClearFeatureContext(&m_context);
    if (!pOwner) {
        return;
    }
    InitHostServices(&m_context.services, pOwner->GetPort());
    m_context.pOwner = pOwner;
}

void CHostModalDlg::CopyContext(const FEATURE_CONTEXT& context) {
    m_context = context;
}

LRESULT CHostModalDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (IAddinPort* pPort = GetPort()) {
        LRESULT result = 0;
        // A non-zero answer ends the handling here, so the dialog's own handlers never see that
        // message.
        if (pPort->HookWindowProc(m_hWnd, message, wParam, lParam, &result)) {
            return result;
        }
    }
    if (message == WM_ERASEBKGND && m_bSkinBackground) {
        IKxSkinUtility* pSkin = m_context.services.pSkin;
        if (pSkin && pSkin->EraseBackground(m_hWnd, reinterpret_cast<HDC>(wParam))) {
            return 1;
        }
    }
    return CSharedHandlers<CDialog>::WindowProc(message, wParam, lParam);
}
