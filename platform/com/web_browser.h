// The web browser control: IWebBrowser2, the events it fires, and the
// headless stand-in behind CLSID_WebBrowser.
//
// The stand-in renders nothing. It keeps the current address, the document of
// the last completed navigation (with the HTML text loaded into it through
// IPersistStreamInit), every navigation with its flags, target, headers and
// post data, the print commands, and the events it fired. Tests act as the
// page or the user through its Simulate... calls.
//
// Events: the sink is a plain C++ interface, DWebBrowserEvents2 below, with
// one method per event, registered through IConnectionPointContainer::
// FindConnectionPoint(DIID_DWebBrowserEvents2) and IConnectionPoint::Advise.
// The variants carry the values directly: URL, target frame and headers as
// VT_BSTR, flags as VT_I4, post data as VT_ARRAY | VT_UI1 (VT_EMPTY when
// there is none). They belong to the browser; a sink that wants to keep one
// copies it.
//
// Navigation runs to its end inside the call: BeforeNavigate2 (a sink may
// cancel; then nothing else happens), DownloadBegin, NavigateComplete2,
// DownloadComplete, DocumentComplete. The client site's IDocHostUIHandler is
// asked GetHostInfo for every new document, TranslateUrl for a navigation that
// the page starts, and ShowContextMenu on a right click; without a handler, or
// when it answers anything but S_OK, the browser shows its standard menu.
#pragma once

#include "com/connection_point.h"
#include "com/dispatch.h"
#include "com/live_objects.h"
#include "com/ole.h"

#include <memory>
#include <string>
#include <vector>

// Navigation flags
enum BrowserNavConstants {
    navOpenInNewWindow = 0x1,
    navNoHistory = 0x2,
    navNoReadFromCache = 0x4,
    navNoWriteToCache = 0x8,
    navAllowAutosearch = 0x10,
    navBrowserBar = 0x20,
    navHyperlink = 0x40,
};

// Refresh levels
#define REFRESH_NORMAL 0
#define REFRESH_IFEXPIRED 1
#define REFRESH_COMPLETELY 3

// Dispatch IDs of the events
#define DISPID_STATUSTEXTCHANGE 102
#define DISPID_DOWNLOADCOMPLETE 104
#define DISPID_COMMANDSTATECHANGE 105
#define DISPID_DOWNLOADBEGIN 106
#define DISPID_PROGRESSCHANGE 108
#define DISPID_PROPERTYCHANGE 112
#define DISPID_TITLECHANGE 113
#define DISPID_BEFORENAVIGATE2 250
#define DISPID_NEWWINDOW2 251
#define DISPID_NAVIGATECOMPLETE2 252
#define DISPID_ONQUIT 253
#define DISPID_ONVISIBLE 254
#define DISPID_ONTOOLBAR 255
#define DISPID_ONMENUBAR 256
#define DISPID_ONSTATUSBAR 257
#define DISPID_ONFULLSCREEN 258
#define DISPID_DOCUMENTCOMPLETE 259
#define DISPID_ONTHEATERMODE 260
#define DISPID_WINDOWCLOSING 263

// The browser's automation interface, as far as this platform provides it.
struct IWebBrowser2 : IDispatch {
    STDMETHOD(Navigate)
    (BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers) PURE;
    STDMETHOD(Navigate2)
    (VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers) PURE;
    STDMETHOD(Refresh)() PURE;
    STDMETHOD(Refresh2)(VARIANT* Level) PURE;
    STDMETHOD(Stop)() PURE;
    STDMETHOD(get_Document)(IDispatch** ppDisp) PURE;
    STDMETHOD(get_LocationURL)(BSTR* LocationURL) PURE;
    STDMETHOD(get_Busy)(VARIANT_BOOL* pBool) PURE;
    STDMETHOD(get_AddressBar)(VARIANT_BOOL* Value) PURE;
    STDMETHOD(put_AddressBar)(VARIANT_BOOL Value) PURE;
};

// The event sink (see the head of this file).
struct DWebBrowserEvents2 : IUnknown {
    STDMETHOD_(void, StatusTextChange)(BSTR Text) PURE;
    STDMETHOD_(void, ProgressChange)(LONG Progress, LONG ProgressMax) PURE;
    STDMETHOD_(void, CommandStateChange)(LONG Command, VARIANT_BOOL Enable) PURE;
    STDMETHOD_(void, DownloadBegin)() PURE;
    STDMETHOD_(void, DownloadComplete)() PURE;
    STDMETHOD_(void, TitleChange)(BSTR Text) PURE;
    STDMETHOD_(void, NavigateComplete2)(IDispatch* pDisp, VARIANT* URL) PURE;
    STDMETHOD_(void, BeforeNavigate2)
    (IDispatch* pDisp, VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
     VARIANT* Headers, VARIANT_BOOL* Cancel) PURE;
    STDMETHOD_(void, PropertyChange)(BSTR szProperty) PURE;
    STDMETHOD_(void, NewWindow2)(IDispatch** ppDisp, VARIANT_BOOL* Cancel) PURE;
    STDMETHOD_(void, DocumentComplete)(IDispatch* pDisp, VARIANT* URL) PURE;
    STDMETHOD_(void, OnQuit)() PURE;
    STDMETHOD_(void, OnVisible)(VARIANT_BOOL Visible) PURE;
    STDMETHOD_(void, OnToolBar)(VARIANT_BOOL ToolBar) PURE;
    STDMETHOD_(void, OnMenuBar)(VARIANT_BOOL MenuBar) PURE;
    STDMETHOD_(void, OnStatusBar)(VARIANT_BOOL StatusBar) PURE;
    STDMETHOD_(void, OnFullScreen)(VARIANT_BOOL FullScreen) PURE;
    STDMETHOD_(void, OnTheaterMode)(VARIANT_BOOL TheaterMode) PURE;
    STDMETHOD_(void, WindowClosing)(VARIANT_BOOL IsChildWindow, VARIANT_BOOL* Cancel) PURE;
};

// One navigation asked of the browser, whether it completed or was cancelled.
struct BrowserNavigation {
    std::u16string url;
    std::string urlText; // the address in the ANSI code page (GBK)
    LONG flags = 0;      // 0 when no flags were given
    std::u16string targetFrame;
    std::u16string headers;
    bool hasPostData = false;
    std::vector<BYTE> postData;
    bool viaNavigate2 = false;
    bool fromPage = false;  // started by the page (SimulatePageNavigate), not by a call
    bool cancelled = false; // a BeforeNavigate2 sink cancelled it
};

// One Exec of a command on a document of this browser.
struct BrowserCommand {
    bool hasGroup = false;
    DWORD cmdId = 0;
    DWORD execOpt = 0;
    bool hasIn = false;
};

struct BrowserLog;
class CHtmlDocumentStandIn;

// The object behind CLSID_WebBrowser.
class CWebBrowserStandIn final : public IWebBrowser2, public IOleObject, public IConnectionPointContainer {
public:
    CWebBrowserStandIn();
    CWebBrowserStandIn(const CWebBrowserStandIn&) = delete;
    CWebBrowserStandIn& operator=(const CWebBrowserStandIn&) = delete;

    // --- what a test reads ---
    const std::vector<BrowserNavigation>& History() const { return m_history; }
    // The address of the current document ("" before the first completed navigation).
    const std::u16string& Location() const { return m_location; }
    std::string LocationText() const;
    bool HasDocument() const { return m_document != nullptr; }
    // The bytes loaded into the current document through IPersistStreamInit.
    std::string DocumentHtml() const;
    // How many times the current document was loaded from a stream.
    int DocumentLoads() const;
    VARIANT_BOOL AddressBar() const { return m_addressBar; }
    int Refreshes() const { return m_refreshes; }
    int Stops() const { return m_stops; }
    const std::vector<BrowserCommand>& Commands() const;
    // The events fired so far, by dispatch ID, oldest first.
    const std::vector<DISPID>& FiredEvents() const { return m_fired; }
    void ClearFiredEvents() { m_fired.clear(); }
    IOleClientSite* ClientSite() const { return m_site; }
    size_t SinkCount() const { return m_sinks.size(); }
    int HostInfoQueries() const { return m_hostInfoQueries; }
    DWORD LastHostInfoFlags() const { return m_lastHostInfoFlags; }
    int StandardMenusShown() const { return m_standardMenus; }
    int NewWindowsOpened() const { return m_newWindows; }
    // Closed by its page (a close that no sink cancelled) or by its container.
    bool IsClosed() const { return m_closed; }

    // --- what a test does as the page or the user ---
    // The page asks to close its window (script's window.close()): fires
    // WindowClosing; returns true when no sink cancelled and the browser closed.
    bool SimulatePageClose();
    // A right click at pt: returns true when the standard menu was shown.
    bool SimulateRightClick(POINT pt, DWORD menuId = CONTEXT_MENU_DEFAULT);
    // The status text changes (UTF-16, or ANSI text converted from code page 936).
    void SimulateStatusText(const std::u16string& text);
    void SimulateStatusTextA(const char* text);
    // The page navigates by itself (a link or a script setting the location):
    // TranslateUrl first, then the same navigation as Navigate with navHyperlink.
    void SimulatePageNavigate(const std::u16string& url);
    void SimulatePageNavigateA(const char* url);
    // The page opens a new window: fires NewWindow2; returns true when no sink
    // cancelled (the window would open).
    bool SimulateNewWindow();

    // --- IUnknown ---
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // --- IDispatch (no type information) ---
    STDMETHODIMP GetTypeInfoCount(UINT* pctinfo) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override;

    // --- IWebBrowser2 ---
    STDMETHODIMP Navigate(BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                          VARIANT* Headers) override;
    STDMETHODIMP Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName, VARIANT* PostData,
                           VARIANT* Headers) override;
    STDMETHODIMP Refresh() override;
    STDMETHODIMP Refresh2(VARIANT* Level) override;
    STDMETHODIMP Stop() override;
    STDMETHODIMP get_Document(IDispatch** ppDisp) override;
    STDMETHODIMP get_LocationURL(BSTR* LocationURL) override;
    STDMETHODIMP get_Busy(VARIANT_BOOL* pBool) override;
    STDMETHODIMP get_AddressBar(VARIANT_BOOL* Value) override;
    STDMETHODIMP put_AddressBar(VARIANT_BOOL Value) override;

    // --- IOleObject ---
    STDMETHODIMP SetClientSite(IOleClientSite* pClientSite) override;
    STDMETHODIMP GetClientSite(IOleClientSite** ppClientSite) override;
    STDMETHODIMP Close(DWORD dwSaveOption) override;

    // --- IConnectionPointContainer ---
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** ppEnum) override;
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) override;

private:
    class EventsPoint;
    friend class EventsPoint;

    ~CWebBrowserStandIn();

    HRESULT DoNavigate(const OLECHAR* url, UINT urlLen, VARIANT* Flags, VARIANT* TargetFrameName,
                       VARIANT* PostData, VARIANT* Headers, bool viaNavigate2, bool fromPage);
    IDocHostUIHandler* UIHandler() const; // with a reference, or null
    template <class F> void Fire(DISPID id, F&& call);

    comprobe::LiveObject m_live;
    ULONG m_ref = 1;
    IOleClientSite* m_site = nullptr;
    std::vector<std::pair<DWORD, DWebBrowserEvents2*>> m_sinks;
    DWORD m_nextCookie = 1;
    EventsPoint* m_point = nullptr;
    CHtmlDocumentStandIn* m_document = nullptr;
    std::shared_ptr<BrowserLog> m_log;
    std::vector<BrowserNavigation> m_history;
    std::u16string m_location;
    VARIANT_BOOL m_addressBar = VARIANT_FALSE;
    int m_refreshes = 0;
    int m_stops = 0;
    std::vector<DISPID> m_fired;
    int m_hostInfoQueries = 0;
    DWORD m_lastHostInfoFlags = 0;
    int m_standardMenus = 0;
    int m_newWindows = 0;
    bool m_closed = false;
};

// The stand-in behind an interface pointer of a browser, or null when the
// pointer is of another object.
CWebBrowserStandIn* GetWebBrowserStandIn(IUnknown* p);

namespace comprobe {
// While false, CoCreateInstance of CLSID_WebBrowser fails with
// REGDB_E_CLASSNOTREG, as on a system without the control. True at start.
void SetWebBrowserAvailable(bool available);
// Browsers created and not yet deleted (for leak checks in tests).
size_t LiveBrowsers();
} // namespace comprobe
