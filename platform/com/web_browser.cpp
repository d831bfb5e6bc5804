/*
 * Stands in for a web browser control whose navigations run to their end inside the call and are
 * recorded. Navigate, Navigate2 and SimulatePageNavigate lead to DoNavigate, which reads the
 * variants into a BrowserNavigation, asks the sinks through BeforeNavigate2, replaces the document
 * and fires the completion events. Sinks arrive through EventsPoint, which shares the list m_sinks
 * with Fire. The client site set by SetClientSite supplies the UI handler that is asked about host
 * info, context menus and URL translation. Once m_closed is set, navigating and refreshing fail.
 */
#include "com/web_browser.h"

#include "com/web_document.h"
#include "win/codepage.h"

#include <algorithm>
#include <utility>

namespace {

bool g_browserAvailable = true;
size_t g_liveBrowsers = 0;

// Converts to code page 936 in two calls, the first to learn the size and the second to fill the
// string. The length is passed explicitly, so no terminator is counted; a failed size query gives
// an empty string.
std::string ToAnsi(const std::u16string& text) {
    if (text.empty()) {
        return std::string();
    }
    const int n =
        WideCharToMultiByte(936, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    if (n <= 0) {
        return std::string();
    }
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(936, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

std::u16string FromAnsi(const char* text) {
    if (!text || !*text) {
        return std::u16string();
    }
    // The length -1 makes the count include the terminator, which is cut off again below: "AB"
    // gives 3 and leaves 2 characters. A count of 1 is the terminator alone.
    const int n = MultiByteToWideChar(936, 0, text, -1, nullptr, 0);
    if (n <= 1) {
        return std::u16string();
    }
    std::u16string out(static_cast<size_t>(n), u'\0');
    MultiByteToWideChar(936, 0, text, -1, out.data(), n);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

std::u16string FromBstr(BSTR b) {
    return b ? std::u16string(b, SysStringLen(b)) : std::u16string();
}

// A by-reference variant of a variant stands for the variant it points at.
const VARIANT* Deref(const VARIANT* v) {
    // Stops after four hops so that a variant pointing at itself cannot loop for ever. What is
    // left may then still be a reference, which the readers below refuse; a null pointer on the
    // way counts as an absent value.
    for (int depth = 0; v && v->vt == (VT_BYREF | VT_VARIANT) && depth < 4; ++depth) {
        v = v->pvarVal;
    }
    return v;
}

bool IsAbsent(const VARIANT* v) {
    return !v || v->vt == VT_EMPTY || v->vt == VT_NULL;
}

// Reads an optional integer argument: an absent one gives 0 and true, so false means a value that
// was given but cannot be read. Text and floating point are not converted. A VT_UI4 of 0xFFFFFFFF
// comes out as -1.
bool ReadLong(const VARIANT* in, LONG* out) {
    const VARIANT* v = Deref(in);
    *out = 0;
    if (IsAbsent(v)) {
        return true;
    }
    switch (v->vt) {
    case VT_I4:
        *out = v->lVal;
        return true;
    case VT_UI4:
        *out = static_cast<LONG>(v->ulVal);
        return true;
    case VT_INT:
        *out = v->intVal;
        return true;
    case VT_I2:
        *out = v->iVal;
        return true;
    case VT_BYREF | VT_I4:
        if (!v->plVal) {
            return false;
        }
        *out = *v->plVal;
        return true;
    default:
        return false;
    }
}

bool ReadString(const VARIANT* in, std::u16string* out) {
    const VARIANT* v = Deref(in);
    out->clear();
    if (IsAbsent(v)) {
        return true;
    }
    if (v->vt == VT_BSTR) {
        *out = FromBstr(v->bstrVal);
        return true;
    }
    if (v->vt == (VT_BYREF | VT_BSTR) && v->pbstrVal) {
        *out = FromBstr(*v->pbstrVal);
        return true;
    }
    return false;
}

// Copies post data out of a byte array. has tells an empty array (true, no bytes) from an absent
// argument (false); the return value is false for a value of the wrong kind or an array that
// cannot be accessed.
bool ReadBytes(const VARIANT* in, bool* has, std::vector<BYTE>* out) {
    const VARIANT* v = Deref(in);
    *has = false;
    out->clear();
    if (IsAbsent(v)) {
        return true;
    }
    if (v->vt != (VT_ARRAY | VT_UI1) && v->vt != (VT_ARRAY | VT_I1)) {
        return false;
    }
    SAFEARRAY* sa = v->parray;
    if (!sa || SafeArrayGetDim(sa) != 1 || SafeArrayGetElemsize(sa) != 1) {
        return false;
    }
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(sa, &data))) {
        return false;
    }
    // The element size was checked to be 1, so cElements is also the byte count. The lock must be
    // given back after the copy, or the owner could not destroy the array.
    const BYTE* bytes = static_cast<const BYTE*>(data);
    out->assign(bytes, bytes + sa->rgsabound[0].cElements);
    SafeArrayUnaccessData(sa);
    *has = true;
    return true;
}

BSTR MakeBstr(const std::u16string& s) {
    return SysAllocStringLen(s.data(), static_cast<UINT>(s.size()));
}

// The variants handed to the events of one navigation; freed at the end.
struct EventArgs {
    VARIANT url, flags, target, post, headers;
    EventArgs(const BrowserNavigation& nav) {
        VariantInit(&url);
        url.vt = VT_BSTR;
        url.bstrVal = MakeBstr(nav.url);
        VariantInit(&flags);
        flags.vt = VT_I4;
        flags.lVal = nav.flags;
        VariantInit(&target);
        target.vt = VT_BSTR;
        target.bstrVal = MakeBstr(nav.targetFrame);
        VariantInit(&headers);
        headers.vt = VT_BSTR;
        headers.bstrVal = MakeBstr(nav.headers);
        VariantInit(&post);
        // post stays VT_EMPTY without post data, or when the array cannot be allocated. Post data
        // of zero bytes still gets an array.
        if (nav.hasPostData) {
            SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, static_cast<ULONG>(nav.postData.size()));
            if (sa) {
                if (!nav.postData.empty()) {
                    std::copy(nav.postData.begin(), nav.postData.end(), static_cast<BYTE*>(sa->pvData));
                }
                post.vt = VT_ARRAY | VT_UI1;
                post.parray = sa;
            }
        }
    }
    ~EventArgs() {
        VariantClear(&url);
        VariantClear(&flags);
        VariantClear(&target);
        VariantClear(&post);
        VariantClear(&headers);
    }
    // A copy would free the same strings and array a second time.
    EventArgs(const EventArgs&) = delete;
    EventArgs& operator=(const EventArgs&) = delete;
};

} // namespace

// The browser's one connection point, for DIID_DWebBrowserEvents2. It lives
// as long as the browser and counts its references on it.
class CWebBrowserStandIn::EventsPoint final : public IConnectionPoint {
public:
    explicit EventsPoint(CWebBrowserStandIn* owner) : m_owner(owner) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        IConnectionPoint* point = this;
        return QueryInterfaceFrom(point, riid, ppv, {{IID_IUnknown, point}, {IID_IConnectionPoint, point}});
    }
    STDMETHODIMP_(ULONG) AddRef() override { return m_owner->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return m_owner->Release(); }

    STDMETHODIMP GetConnectionInterface(IID* pIID) override {
        if (!pIID) {
            return E_POINTER;
        }
        *pIID = DIID_DWebBrowserEvents2;
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** ppCPC) override {
        if (!ppCPC) {
            return E_POINTER;
        }
        *ppCPC = m_owner;
        m_owner->AddRef();
        return S_OK;
    }
    STDMETHODIMP Advise(IUnknown* pUnkSink, DWORD* pdwCookie) override {
        if (!pUnkSink || !pdwCookie) {
            return E_POINTER;
        }
        *pdwCookie = 0;
        // The query both checks that the sink speaks this event interface and yields the reference
        // that m_sinks keeps until Unadvise or the browser's destructor releases it.
        DWebBrowserEvents2* sink = nullptr;
        if (FAILED(pUnkSink->QueryInterface(DIID_DWebBrowserEvents2, reinterpret_cast<void**>(&sink))) ||
            !sink) {
            return CONNECT_E_CANNOTCONNECT;
        }
        const DWORD cookie = m_owner->m_nextCookie++;
        m_owner->m_sinks.emplace_back(cookie, sink);
        *pdwCookie = cookie;
        return S_OK;
    }
    STDMETHODIMP Unadvise(DWORD dwCookie) override {
        auto& sinks = m_owner->m_sinks;
        auto it =
            std::find_if(sinks.begin(), sinks.end(), [&](const auto& s) { return s.first == dwCookie; });
        if (it == sinks.end()) {
            return CONNECT_E_NOCONNECTION;
        }
        // The entry leaves the list before the sink is released, since Release may run sink code
        // that calls Advise or Unadvise and would invalidate the iterator.
        DWebBrowserEvents2* sink = it->second;
        sinks.erase(it);
        sink->Release();
        return S_OK;
    }
    STDMETHODIMP EnumConnections(IEnumConnections** ppEnum) override {
        if (ppEnum) {
            *ppEnum = nullptr;
        }
        return E_NOTIMPL;
    }

private:
    CWebBrowserStandIn* m_owner;
};

CWebBrowserStandIn::CWebBrowserStandIn()
    : m_point(new EventsPoint(this)), m_log(std::make_shared<BrowserLog>()) {
    ++g_liveBrowsers;
}

// Drops the references still held on sinks, site and document. The connection point is deleted
// outright because it has no count of its own.
CWebBrowserStandIn::~CWebBrowserStandIn() {
    for (auto& sink : m_sinks) {
        sink.second->Release();
    }
    m_sinks.clear();
    SafeRelease(m_site);
    SafeRelease(m_document);
    delete m_point;
    --g_liveBrowsers;
}

std::string CWebBrowserStandIn::LocationText() const {
    return ToAnsi(m_location);
}

std::string CWebBrowserStandIn::DocumentHtml() const {
    return m_document ? m_document->Html() : std::string();
}

int CWebBrowserStandIn::DocumentLoads() const {
    return m_document ? m_document->Loads() : 0;
}

const std::vector<BrowserCommand>& CWebBrowserStandIn::Commands() const {
    return m_log->commands;
}

// --- IUnknown ---

STDMETHODIMP CWebBrowserStandIn::QueryInterface(REFIID riid, void** ppv) {
    // IUnknown and IDispatch are both answered with the IWebBrowser2 pointer, so the object shows
    // one identity. The last two entries need their casts because the table stores void pointers,
    // and each base interface has its own address within the object.
    IWebBrowser2* browser = this;
    return QueryInterfaceFrom(
        browser, riid, ppv,
        {{IID_IUnknown, browser},
         {IID_IDispatch, browser},
         {IID_IWebBrowser2, browser},
         {IID_IOleObject, static_cast<IOleObject*>(this)},
         {IID_IConnectionPointContainer, static_cast<IConnectionPointContainer*>(this)}});
}

STDMETHODIMP_(ULONG) CWebBrowserStandIn::AddRef() {
    return ++m_ref;
}

STDMETHODIMP_(ULONG) CWebBrowserStandIn::Release() {
    const ULONG ref = --m_ref;
    if (ref == 0) {
        delete this;
    }
    return ref;
}

// --- IDispatch ---

STDMETHODIMP CWebBrowserStandIn::GetTypeInfoCount(UINT* pctinfo) {
    return NoTypeInfoCount(pctinfo);
}

STDMETHODIMP CWebBrowserStandIn::GetTypeInfo(UINT, LCID, ITypeInfo** ppTInfo) {
    return NoTypeInfo(ppTInfo);
}

STDMETHODIMP CWebBrowserStandIn::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) {
    return E_NOTIMPL;
}

STDMETHODIMP CWebBrowserStandIn::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                        UINT*) {
    return E_NOTIMPL;
}

// --- events ---

template <class F> void CWebBrowserStandIn::Fire(DISPID id, F&& call) {
    m_fired.push_back(id);
    // A sink may unadvise or release the browser from inside its handler.
    AddRef();
    // Works on a copy of the list, with a reference on each sink, because handlers may change
    // m_sinks. A sink removed during the event is still called this once; one added during it
    // waits for the next event.
    std::vector<DWebBrowserEvents2*> sinks;
    for (auto& s : m_sinks) {
        s.second->AddRef();
        sinks.push_back(s.second);
    }
    for (DWebBrowserEvents2* sink : sinks) {
        call(sink);
        sink->Release();
    }
    Release();
}

IDocHostUIHandler* CWebBrowserStandIn::UIHandler() const {
    if (!m_site) {
        return nullptr;
    }
    // The reference from QueryInterface passes to the caller, who must release the handler. Null
    // means no site or a site without this interface.
    IDocHostUIHandler* handler = nullptr;
    if (FAILED(m_site->QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(&handler)))) {
        return nullptr;
    }
    return handler;
}

// --- navigation ---

HRESULT CWebBrowserStandIn::DoNavigate(const OLECHAR* url, UINT urlLen, VARIANT* Flags,
                                       VARIANT* TargetFrameName, VARIANT* PostData, VARIANT* Headers,
                                       bool viaNavigate2, bool fromPage) {
    if (m_closed) {
        return E_FAIL;
    }
    if (!url || urlLen == 0) {
        return E_INVALIDARG;
    }
    BrowserNavigation nav;
    nav.url.assign(url, urlLen);
    nav.urlText = ToAnsi(nav.url);
    nav.viaNavigate2 = viaNavigate2;
    nav.fromPage = fromPage;
    // The arguments are read before anything is recorded or fired, so a bad one leaves no trace in
    // m_history.
    if (!ReadLong(Flags, &nav.flags) || !ReadString(TargetFrameName, &nav.targetFrame) ||
        !ReadString(Headers, &nav.headers) || !ReadBytes(PostData, &nav.hasPostData, &nav.postData)) {
        return E_INVALIDARG;
    }
    // An index rather than a reference: a sink that navigates again from its handler grows
    // m_history, which may move its elements.
    const size_t index = m_history.size();
    m_history.push_back(nav);

    AddRef(); // the sinks may let go of the browser while it navigates
    // One set of arguments serves the whole navigation. If a sink changes the URL variant, later
    // events carry the change, while m_location still takes nav.url.
    EventArgs args(nav);
    IDispatch* self = static_cast<IWebBrowser2*>(this);
    VARIANT_BOOL cancel = VARIANT_FALSE;
    Fire(DISPID_BEFORENAVIGATE2, [&](DWebBrowserEvents2* s) {
        s->BeforeNavigate2(self, &args.url, &args.flags, &args.target, &args.post, &args.headers, &cancel);
    });
    // A cancelled navigation is still a successful call: it stays in the history, marked as
    // cancelled, and this call leaves document and location as they were.
    if (cancel != VARIANT_FALSE) {
        m_history[index].cancelled = true;
        Release();
        return S_OK;
    }

    Fire(DISPID_DOWNLOADBEGIN, [](DWebBrowserEvents2* s) { s->DownloadBegin(); });
    auto* document = new CHtmlDocumentStandIn(nav.url, m_log);
    if (IDocHostUIHandler* handler = UIHandler()) {
        // Zeroed so that string pointers the handler does not set stay null, which CoTaskMemFree
        // accepts. The strings are freed even when GetHostInfo fails.
        DOCHOSTUIINFO info{};
        info.cbSize = sizeof(info);
        ++m_hostInfoQueries;
        if (SUCCEEDED(handler->GetHostInfo(&info))) {
            m_lastHostInfoFlags = info.dwFlags;
        }
        // The strings belong to the browser once handed over.
        CoTaskMemFree(info.pchHostCss);
        CoTaskMemFree(info.pchHostNS);
        handler->Release();
    }
    // The swap comes before NavigateComplete2, so handlers of the completion events that ask for
    // the document or location get the new page. m_document takes over the pointer from new
    // without a further AddRef.
    SafeRelease(m_document);
    m_document = document;
    m_location = nav.url;
    Fire(DISPID_NAVIGATECOMPLETE2, [&](DWebBrowserEvents2* s) { s->NavigateComplete2(self, &args.url); });
    Fire(DISPID_DOWNLOADCOMPLETE, [](DWebBrowserEvents2* s) { s->DownloadComplete(); });
    Fire(DISPID_DOCUMENTCOMPLETE, [&](DWebBrowserEvents2* s) { s->DocumentComplete(self, &args.url); });
    // Pairs with the AddRef above and may delete the browser, so nothing after it may touch a
    // member.
    Release();
    return S_OK;
}

STDMETHODIMP CWebBrowserStandIn::Navigate(BSTR URL, VARIANT* Flags, VARIANT* TargetFrameName,
                                          VARIANT* PostData, VARIANT* Headers) {
    return DoNavigate(URL, SysStringLen(URL), Flags, TargetFrameName, PostData, Headers, false, false);
}

STDMETHODIMP CWebBrowserStandIn::Navigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                                           VARIANT* PostData, VARIANT* Headers) {
    std::u16string url;
    if (IsAbsent(Deref(URL)) || !ReadString(URL, &url)) {
        return E_INVALIDARG;
    }
    return DoNavigate(url.data(), static_cast<UINT>(url.size()), Flags, TargetFrameName, PostData, Headers,
                      true, false);
}

STDMETHODIMP CWebBrowserStandIn::Refresh() {
    if (m_closed) {
        return E_FAIL;
    }
    ++m_refreshes;
    if (m_document) {
        // A refresh reloads the page without asking BeforeNavigate2, as browsers do.
        Fire(DISPID_DOWNLOADBEGIN, [](DWebBrowserEvents2* s) { s->DownloadBegin(); });
        Fire(DISPID_DOWNLOADCOMPLETE, [](DWebBrowserEvents2* s) { s->DownloadComplete(); });
    }
    return S_OK;
}

STDMETHODIMP CWebBrowserStandIn::Refresh2(VARIANT* Level) {
    LONG level = 0;
    // The level is checked for its type but its value is not used, so each readable level gives
    // the same refresh.
    if (!ReadLong(Level, &level)) {
        return E_INVALIDARG;
    }
    return Refresh();
}

STDMETHODIMP CWebBrowserStandIn::Stop() {
    ++m_stops;
    return S_OK;
}

STDMETHODIMP CWebBrowserStandIn::get_Document(IDispatch** ppDisp) {
    if (!ppDisp) {
        return E_POINTER;
    }
    *ppDisp = nullptr;
    // Without a document, as before the first navigation or after Close, the result is null with
    // S_FALSE, which SUCCEEDED accepts; callers must test the pointer.
    if (!m_document) {
        return S_FALSE;
    }
    m_document->AddRef();
    *ppDisp = static_cast<IDispatch*>(m_document);
    return S_OK;
}

STDMETHODIMP CWebBrowserStandIn::get_LocationURL(BSTR* LocationURL) {
    if (!LocationURL) {
        return E_POINTER;
    }
    *LocationURL = MakeBstr(m_location);
    return *LocationURL ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CWebBrowserStandIn::get_Busy(VARIANT_BOOL* pBool) {
    if (!pBool) {
        return E_POINTER;
    }
    *pBool = VARIANT_FALSE; // navigations complete inside the call
    return S_OK;
}

STDMETHODIMP CWebBrowserStandIn::get_AddressBar(VARIANT_BOOL* Value) {
    if (!Value) {
        return E_POINTER;
    }
    *Value = m_addressBar;
    return S_OK;
}

STDMETHODIMP CWebBrowserStandIn::put_AddressBar(VARIANT_BOOL Value) {
    m_addressBar = Value ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

// --- IOleObject ---

STDMETHODIMP CWebBrowserStandIn::SetClientSite(IOleClientSite* pClientSite) {
    // The new site is referenced before the old one is released, so setting the same site again
    // cannot drop its last reference in between.
    if (pClientSite) {
        pClientSite->AddRef();
    }
    IOleClientSite* old = m_site;
    m_site = pClientSite;
    if (old) {
        old->Release();
    }
    return S_OK;
}

STDMETHODIMP CWebBrowserStandIn::GetClientSite(IOleClientSite** ppClientSite) {
    if (!ppClientSite) {
        return E_POINTER;
    }
    *ppClientSite = m_site;
    if (!m_site) {
        return E_FAIL;
    }
    m_site->AddRef();
    return S_OK;
}

STDMETHODIMP CWebBrowserStandIn::Close(DWORD) {
    // Closes without asking or telling the sinks, unlike SimulatePageClose. Sinks and site stay
    // referenced until they are removed or the browser is destroyed.
    m_closed = true;
    SafeRelease(m_document);
    return S_OK;
}

// --- IConnectionPointContainer ---

STDMETHODIMP CWebBrowserStandIn::EnumConnectionPoints(IEnumConnectionPoints** ppEnum) {
    if (ppEnum) {
        *ppEnum = nullptr;
    }
    return E_NOTIMPL;
}

STDMETHODIMP CWebBrowserStandIn::FindConnectionPoint(REFIID riid, IConnectionPoint** ppCP) {
    if (!ppCP) {
        return E_POINTER;
    }
    *ppCP = nullptr;
    if (riid != DIID_DWebBrowserEvents2) {
        return CONNECT_E_NOCONNECTION;
    }
    *ppCP = m_point;
    m_point->AddRef();
    return S_OK;
}

// --- the page and the user ---

bool CWebBrowserStandIn::SimulatePageClose() {
    if (m_closed) {
        return false;
    }
    // A sink can veto the close by setting cancel, and the browser then stays open. m_closed is
    // set before OnQuit fires, so a handler that tries to navigate from there gets E_FAIL.
    VARIANT_BOOL cancel = VARIANT_FALSE;
    Fire(DISPID_WINDOWCLOSING, [&](DWebBrowserEvents2* s) { s->WindowClosing(VARIANT_FALSE, &cancel); });
    if (cancel != VARIANT_FALSE) {
        return false;
    }
    m_closed = true;
    Fire(DISPID_ONQUIT, [](DWebBrowserEvents2* s) { s->OnQuit(); });
    return true;
}

bool CWebBrowserStandIn::SimulateRightClick(POINT pt, DWORD menuId) {
    // Starts as not handled, so the standard menu is counted when there is no handler. Of the
    // handler's answers only S_OK suppresses it; S_FALSE and errors alike lead to the standard
    // menu.
    HRESULT hr = S_FALSE;
    if (IDocHostUIHandler* handler = UIHandler()) {
        IOleCommandTarget* target = nullptr;
        IDispatch* element = nullptr;
        if (m_document) {
            m_document->QueryInterface(IID_IOleCommandTarget, reinterpret_cast<void**>(&target));
            element = static_cast<IDispatch*>(m_document);
            element->AddRef();
        }
        POINT where = pt;
        hr = handler->ShowContextMenu(menuId, &where, target, element);
        SafeRelease(target);
        SafeRelease(element);
        handler->Release();
    }
    if (hr == S_OK) {
        return false; // the host showed its own menu, or none
    }
    ++m_standardMenus;
    return true;
}

void CWebBrowserStandIn::SimulateStatusText(const std::u16string& text) {
    // One string serves all sinks and is freed after the event, so a sink that wants to keep the
    // text must copy it.
    BSTR b = MakeBstr(text);
    Fire(DISPID_STATUSTEXTCHANGE, [&](DWebBrowserEvents2* s) { s->StatusTextChange(b); });
    SysFreeString(b);
}

void CWebBrowserStandIn::SimulateStatusTextA(const char* text) {
    SimulateStatusText(FromAnsi(text));
}

void CWebBrowserStandIn::SimulatePageNavigate(const std::u16string& url) {
    std::u16string target = url;
    if (IDocHostUIHandler* handler = UIHandler()) {
        std::u16string in = url;
        in.push_back(u'\0');
        LPWSTR out = nullptr;
        // Only S_OK with a string replaces the target; other answers keep the page's URL. out is
        // freed in either case, after its text has been copied into target.
        if (handler->TranslateUrl(0, in.data(), &out) == S_OK && out) {
            target = out;
        }
        CoTaskMemFree(out);
        handler->Release();
    }
    VARIANT flags;
    VariantInit(&flags);
    flags.vt = VT_I4;
    flags.lVal = navHyperlink;
    DoNavigate(target.data(), static_cast<UINT>(target.size()), &flags, nullptr, nullptr, nullptr, false,
               true);
}

void CWebBrowserStandIn::SimulatePageNavigateA(const char* url) {
    SimulatePageNavigate(FromAnsi(url));
}

bool CWebBrowserStandIn::SimulateNewWindow() {
    VARIANT_BOOL cancel = VARIANT_FALSE;
    IDispatch* window = nullptr;
    Fire(DISPID_NEWWINDOW2, [&](DWebBrowserEvents2* s) { s->NewWindow2(&window, &cancel); });
    // A window offered by a sink is not used, and its reference is dropped here. The outcome
    // depends on cancel alone.
    SafeRelease(window);
    if (cancel != VARIANT_FALSE) {
        return false;
    }
    ++m_newWindows;
    return true;
}

// --- creation ---

CWebBrowserStandIn* GetWebBrowserStandIn(IUnknown* p) {
    // Gives null for an object of another class. No reference is added, so the result is valid
    // only while the caller's own reference lasts.
    return p ? dynamic_cast<CWebBrowserStandIn*>(p) : nullptr;
}

void comprobe::SetWebBrowserAvailable(bool available) {
    g_browserAvailable = available;
}

size_t comprobe::LiveBrowsers() {
    return g_liveBrowsers;
}

HRESULT CoCreateInstance(REFCLSID rclsid, LPUNKNOWN pUnkOuter, DWORD, REFIID riid, LPVOID* ppv) {
    if (!ppv) {
        return E_POINTER;
    }
    *ppv = nullptr;
    if (rclsid != CLSID_WebBrowser || !g_browserAvailable) {
        return REGDB_E_CLASSNOTREG;
    }
    if (pUnkOuter) {
        return CLASS_E_NOAGGREGATION;
    }
    auto* browser = new CWebBrowserStandIn();
    HRESULT hr = browser->QueryInterface(riid, ppv);
    // Gives up the creator's reference. After a successful query the caller's reference keeps the
    // browser alive; after a failed one the browser is deleted here.
    browser->Release();
    return hr;
}
