// CHostModalDlg: the base of the add-in's modal dialogs. A dialog with a
// feature context whose window procedure offers every message to the host
// first.
#pragma once

#include "orvanta/frame/feature_context.h"
#include "orvanta/frame/shared_handlers.h"

#include "mfc/afxwin.h"

class IAddin;

class CHostModalDlg : public CSharedHandlers<CDialog> {
    DECLARE_DYNAMIC(CHostModalDlg)
public:
    // The context starts all null.
    explicit CHostModalDlg(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CHostModalDlg() override;

    // Fills the context from the add-in: its port, the host modules and the
    // add-in as the owner (a null add-in leaves everything null).
    void InitContextFromAddin(IAddin* pOwner);
    // Takes a copy of a screen's context.
    void CopyContext(const FEATURE_CONTEXT& context);

    FEATURE_CONTEXT& GetContext() { return m_context; }
    const FEATURE_CONTEXT& GetContext() const { return m_context; }
    IAddinPort* GetPort() const { return m_context.services.pPort; }
    IKxGUIUtility* GetGuiUtility() const { return m_context.services.pGui; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    IKxGUIUtility* GetHandlerGuiUtility() override { return GetGuiUtility(); }

    FEATURE_CONTEXT m_context;
    // Set by dialogs whose background the host's skin paints (WM_ERASEBKGND goes to the skin
    // utility first).
    BOOL m_bSkinBackground = FALSE;

    DECLARE_MESSAGE_MAP()
};
