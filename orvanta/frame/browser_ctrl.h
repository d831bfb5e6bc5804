// CBrowserCtrl: the window through which the dialogs show web pages, local
// documents of the terminal's directory and HTML texts. It takes the place of
// a placeholder item of a dialog and hosts the web browser control as its only
// child, sized to fill it.
//
// It puts its own client site in place of the container's, so that the
// right-click menu can be suppressed (m_nContextMenuMode), and it listens to
// the control's events: the status text goes to the message line of the
// enclosing frame window, a page cannot close the control or open windows of
// its own, and every navigation passes the module's address policy
// (orvanta/support/address_policy.h) before it may go ahead: only http, https,
// about:blank and files inside the terminal's directory; anything else is
// cancelled with a trace line. Pages never run script here.
#pragma once

#include "com/com.h"
#include "mfc/afxwin.h"

// The control's window inside the browser window.
#define BROWSER_CONTROL_ID 59648
// The command that prints the current document.
#define BROWSER_PRINT_COMMAND 57607

class CBrowserCtrl : public CWnd {
public:
    explicit CBrowserCtrl(BOOL bOwnSite = TRUE);
    virtual ~CBrowserCtrl();

    // Creates the window and the control in place of the parent's item nID
    // (whose rectangle is taken when pRect is null; the item is destroyed).
    // TRUE at once when the control exists already.
    BOOL Create(CWnd* pParent, UINT nID, const RECT* pRect);

    // Navigation. A null text gives an empty one; post data of length 0 is
    // taken as a zero-terminated text of that length without its zero.
    // Nothing happens without a control.
    void Navigate(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = NULL,
                  LPCTSTR lpszHeaders = NULL, LPCVOID lpvPostData = NULL, DWORD dwPostDataLen = 0);
    void Navigate2(LPCTSTR lpszURL, DWORD dwFlags = 0, LPCTSTR lpszTargetFrameName = NULL,
                   LPCTSTR lpszHeaders = NULL, LPCVOID lpvPostData = NULL, DWORD dwPostDataLen = 0);
    // Shows an HTML text held in memory (bytes as they are, GBK here) on a
    // blank page; failures leave the blank page.
    void LoadHtml(LPCTSTR lpszHtml);
    // The current document with a reference for the caller, or null.
    IDispatch* GetDocument();
    void SetAddressBar(BOOL bShow);
    void Refresh();
    void Stop();

    // Hooks for derived classes; they do nothing here.
    virtual void OnBeforeNavigate(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName,
                                  CByteArray& baPostedData, LPCTSTR lpszHeaders, BOOL* pbCancel);
    virtual void OnNavigateComplete(LPCTSTR lpszURL);
    virtual void OnDocumentComplete(LPCTSTR lpszURL);

protected:
    class XOleClientSite : public IOleClientSite {
    public:
        explicit XOleClientSite(CBrowserCtrl* pThis) : m_pThis(pThis) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;
        STDMETHODIMP SaveObject() override;
        STDMETHODIMP GetMoniker(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) override;
        STDMETHODIMP GetContainer(IOleContainer** ppContainer) override;
        STDMETHODIMP ShowObject() override;
        STDMETHODIMP OnShowWindow(BOOL fShow) override;
        STDMETHODIMP RequestNewObjectLayout() override;

    private:
        CBrowserCtrl* m_pThis;
    };

    class XDocHostUIHandler : public IDocHostUIHandler {
    public:
        explicit XDocHostUIHandler(CBrowserCtrl* pThis) : m_pThis(pThis) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;
        STDMETHODIMP ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved,
                                     IDispatch* pdispReserved) override;
        STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* pInfo) override;
        STDMETHODIMP ShowUI(DWORD dwID, IOleInPlaceActiveObject* pActiveObject,
                            IOleCommandTarget* pCommandTarget, IOleInPlaceFrame* pFrame,
                            IOleInPlaceUIWindow* pDoc) override;
        STDMETHODIMP HideUI() override;
        STDMETHODIMP UpdateUI() override;
        STDMETHODIMP EnableModeless(BOOL fEnable) override;
        STDMETHODIMP OnDocWindowActivate(BOOL fActivate) override;
        STDMETHODIMP OnFrameWindowActivate(BOOL fActivate) override;
        STDMETHODIMP ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                                  BOOL fRameWindow) override;
        STDMETHODIMP TranslateAccelerator(LPMSG lpMsg, const GUID* pguidCmdGroup, DWORD nCmdID) override;
        STDMETHODIMP GetOptionKeyPath(LPOLESTR* pchKey, DWORD dw) override;
        STDMETHODIMP GetDropTarget(IDropTarget* pDropTarget, IDropTarget** ppDropTarget) override;
        STDMETHODIMP GetExternal(IDispatch** ppDispatch) override;
        STDMETHODIMP TranslateUrl(DWORD dwTranslate, LPWSTR pchURLIn, LPWSTR* ppchURLOut) override;
        STDMETHODIMP FilterDataObject(IDataObject* pDO, IDataObject** ppDORet) override;

    private:
        CBrowserCtrl* m_pThis;
    };

    // Receives the control's events and hands them to the handlers below.
    class XEventSink : public DWebBrowserEvents2 {
    public:
        explicit XEventSink(CBrowserCtrl* pThis) : m_pThis(pThis) {}
        STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
        STDMETHODIMP_(ULONG) AddRef() override;
        STDMETHODIMP_(ULONG) Release() override;
        STDMETHODIMP_(void) StatusTextChange(BSTR Text) override;
        STDMETHODIMP_(void) ProgressChange(LONG Progress, LONG ProgressMax) override;
        STDMETHODIMP_(void) CommandStateChange(LONG Command, VARIANT_BOOL Enable) override;
        STDMETHODIMP_(void) DownloadBegin() override;
        STDMETHODIMP_(void) DownloadComplete() override;
        STDMETHODIMP_(void) TitleChange(BSTR Text) override;
        STDMETHODIMP_(void) NavigateComplete2(IDispatch* pDisp, VARIANT* URL) override;
        STDMETHODIMP_(void)
        BeforeNavigate2(IDispatch* pDisp, VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                        VARIANT* PostData, VARIANT* Headers, VARIANT_BOOL* Cancel) override;
        STDMETHODIMP_(void) PropertyChange(BSTR szProperty) override;
        STDMETHODIMP_(void) NewWindow2(IDispatch** ppDisp, VARIANT_BOOL* Cancel) override;
        STDMETHODIMP_(void) DocumentComplete(IDispatch* pDisp, VARIANT* URL) override;
        STDMETHODIMP_(void) OnQuit() override;
        STDMETHODIMP_(void) OnVisible(VARIANT_BOOL Visible) override;
        STDMETHODIMP_(void) OnToolBar(VARIANT_BOOL ToolBar) override;
        STDMETHODIMP_(void) OnMenuBar(VARIANT_BOOL MenuBar) override;
        STDMETHODIMP_(void) OnStatusBar(VARIANT_BOOL StatusBar) override;
        STDMETHODIMP_(void) OnFullScreen(VARIANT_BOOL FullScreen) override;
        STDMETHODIMP_(void) OnTheaterMode(VARIANT_BOOL TheaterMode) override;
        STDMETHODIMP_(void) WindowClosing(VARIANT_BOOL IsChildWindow, VARIANT_BOOL* Cancel) override;

    private:
        CBrowserCtrl* m_pThis;
    };

    friend class XOleClientSite;
    friend class XDocHostUIHandler;
    friend class XEventSink;

    ULONG ExternalAddRef();
    ULONG ExternalRelease();
    HRESULT ExternalQueryInterface(REFIID riid, void** ppv);

    // Event handlers.
    void OnStatusTextChange(LPCTSTR lpszText);
    void OnBeforeNavigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                           VARIANT* Headers, VARIANT_BOOL* Cancel);
    void OnNewWindow2(VARIANT_BOOL* Cancel);
    void OnWindowClosing(VARIANT_BOOL* Cancel);

    // Lets go of the control: the event sink and the own site are taken back
    // first, so that the control keeps no pointer into this object.
    void ReleaseControl();

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);

    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnDestroy();
    afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
    afx_msg void OnFilePrint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    DECLARE_MESSAGE_MAP()

public:
    XOleClientSite m_xOleClientSite;
    XDocHostUIHandler m_xDocHostUIHandler;
    LONG m_nRef;
    IWebBrowser2* m_pWebBrowser;
    CWnd m_wndControl;
    BOOL m_bOwnSite;
    IOleClientSite* m_pDefaultSite;
    IDocHostUIHandler* m_pDefaultUIHandler;
    // What a right click does: 1 (the default) shows no menu, 0 lets the
    // control show its standard one. May be set after Create.
    int m_nContextMenuMode;

protected:
    XEventSink m_xEventSink;
    DWORD m_dwEventCookie;
    BOOL m_bSiteInstalled;
};
