// CFeatureDlg: the base of every screen a function entry opens. It makes a
// dialog a host feature: it implements IFeature, carries the feature context,
// creates the dialog inside the host's view, tells the host while the screen
// waits for an answer, lets the host and its skin see every message first and
// keeps Enter and Escape from closing the screen.
//
// A screen class derives from CFeatureDlg, overrides EnableControls when it
// has input to switch off while a request is pending, and has a factory for
// its FEATURE_CLASS record:
//
//     SetFeatureFactory("CDLG_JJRG", &CreateFeatureObject<CDLG_JJRG>, sizeof(CDLG_JJRG));
//
// The context is filled by the entry before the window is created: a screen's
// constructor may not use the host; OnInitDialog and later handlers may.
#pragma once

#include <initializer_list>

#include "host/ifeature.h"
#include "orvanta/frame/feature_context.h"
#include "orvanta/frame/shared_handlers.h"

#include "mfc/afxwin.h"

#include <new>

class CHostControl;

class CFeatureDlg : public CSharedHandlers<CDialog>, public IFeature {
    DECLARE_DYNAMIC(CFeatureDlg)
public:
    CFeatureDlg();

    // ---- IFeature -------------------------------------------------------------------------
    IFeature* GetSelf() override;
    IFeatureEntry* GetEntry() override;
    IFeatureEntry* SetEntry(IFeatureEntry* pEntry) override;
    // Destroys the dialog window, then deletes the screen. Nothing may touch the
    // screen afterwards.
    void Destroy() override;
    HWND GetHwnd() override;
    // Nothing in the base.
    void OnHostNotify(IFeatureEntry* pEntry, LPARAM lValue) override;

    ~CFeatureDlg() override;

    // ---- The feature base's own operations -------------------------------------------------
    // Creates the dialog as a modeless child of the parent from the template
    // whose ID is the low 16 bits of nDialogId.
    virtual BOOL CreateView(HWND hParent, UINT nDialogId);
    // The screen starts waiting for an answer: the host is told it is busy
    // (once, however often it is called).
    virtual void BeginWait();
    // The screen stops waiting: the host is told it is not busy (once).
    virtual void EndWait();
    // Switches the screen's input on or off while a request is pending;
    // nothing in the base.
    virtual void EnableControls(BOOL bEnable);
    // The wait begins and the input is switched off (BeginWait, EnableControls(FALSE)).
    void BeginWaitAndDisable();
    // The wait ends and the input is switched on again (EndWait, EnableControls(TRUE)).
    void EndWaitAndEnable();
    // Takes the host's client service as the current one (only to compare
    // with: no reference is kept). 1 when it differs from the one taken before
    // (or there is no host port), else 0.
    virtual BOOL RefreshClient();

    // ---- Dialog -------------------------------------------------------------------------------
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // ---- For the screens ----------------------------------------------------------------------
    FEATURE_CONTEXT& GetContext() { return m_context; }
    const FEATURE_CONTEXT& GetContext() const { return m_context; }
    IAddinPort* GetPort() const { return m_context.services.pPort; }
    IKxGUIUtility* GetGuiUtility() const { return m_context.services.pGui; }
    IKxSkinUtility* GetSkinUtility() const { return m_context.services.pSkin; }
    IAddin* GetOwnerAddin() const { return m_context.pOwner; }
    BOOL IsWaiting() const { return m_bWaiting; }
    // The client service taken last (never called, not a reference).
    IKxClient* GetCurrentClient() const { return m_pCurClient; }
    // The host's message box, owned by the screen's window; 0 without a GUI utility.
    int HostMessageBox(LPCSTR pszText, LPCSTR pszCaption, UINT nFlags, LPCSTR pszButtons = nullptr);
    // The host's message box with a text and a caption from the string table (or a text as it is).
    int Box(UINT nTextId, UINT nCaptionId, UINT nFlags);
    int BoxText(LPCSTR pszText, UINT nCaptionId, UINT nFlags);

    // Items of the screen by their IDs; a missing item is left alone (FALSE / nothing).
    void Repaint(std::initializer_list<UINT> ids);
    void FocusItem(UINT nID);
    void ShowItem(UINT nID, BOOL bShow);
    BOOL IsShown(UINT nID);
    // The item's rectangle in the screen's client coordinates.
    BOOL ItemRect(UINT nID, CRect& rc);

    // A host control in place of each dialog item that has none yet (a screen's first data
    // exchange); an item the host cannot replace keeps its placeholder.
    struct HostItem {
        CHostControl* pControl;
        UINT nID;
    };
    void ReplaceHostItems(std::initializer_list<HostItem> items);
    // The name of the entry the screen was opened under, "" without one.
    CString EntryName();

    // The screen behind an IFeature this module made, or null for any other.
    static CFeatureDlg* FromFeature(IFeature* pFeature);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    IKxGUIUtility* GetHandlerGuiUtility() override { return GetGuiUtility(); }

    FEATURE_CONTEXT m_context;
    BOOL m_bWaiting;
    IKxClient* m_pCurClient;
    // Control IDs handed to the host's message pre-translation (always empty).
    CUIntArray m_arrHostCtrlIds;

    DECLARE_MESSAGE_MAP()
};

// A factory for a screen class: one new screen object, or null without memory.
template <class TScreen> IFeature* CreateFeatureObject() {
    TScreen* pScreen = new (std::nothrow) TScreen;
    return pScreen ? static_cast<IFeature*>(pScreen) : nullptr;
}

// flag 0: the screen begins waiting, then its input is switched off; any other
// flag: it stops waiting, then its input is switched on again. Answers 1.
int EnableFeatureInput(IFeature* pFeature, int nFlag);
