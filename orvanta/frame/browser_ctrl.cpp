/*
 * Hosts the WebBrowser control in a child window and carries calls, events and UI callbacks
 * between it and the add-in. Create builds the window and the control, connects the event sink
 * and, when asked, installs its own client site; ReleaseControl undoes this. Events reach
 * XEventSink, are converted to ANSI and go on to the On... handlers, and BeforeNavigate2 consults
 * the address policy before its handler. The site and the UI handler forward to the defaults saved
 * in Create. All three nested COM objects share the reference count of the outer object.
 */
#include "orvanta/frame/browser_ctrl.h"

#include "orvanta/support/address_policy.h"
#include "orvanta/support/verify.h"

#include <cstring>

namespace {

// UTF-16 of an ANSI (GBK) text; null gives an empty string.
BSTR AnsiToBstr(LPCSTR text) {
    if (!text || !*text) {
        return SysAllocStringLen(nullptr, 0);
    }
    const int n = MultiByteToWideChar(936, 0, text, -1, nullptr, 0);
    if (n <= 0) {
        return SysAllocStringLen(nullptr, 0);
    }
    // The count n includes the terminating zero, while SysAllocStringLen adds room for one itself.
    // For "ab" n is 3: two characters are requested, and the three units written below fit.
    BSTR b = SysAllocStringLen(nullptr, static_cast<UINT>(n - 1));
    if (b) {
        MultiByteToWideChar(936, 0, text, -1, b, n);
    }
    return b;
}

// The BSTR in the ANSI code page. With pExact, *pExact tells whether the text
// converted without loss: no character replaced, no zero inside.
CString BstrToAnsi(BSTR b, BOOL* pExact = NULL) {
    if (pExact) {
        *pExact = TRUE;
    }
    const UINT len = SysStringLen(b);
    // A null BSTR has length 0 as well; both give an empty text that counts as exact.
    if (!len) {
        return CString();
    }
    for (UINT i = 0; i < len; ++i) {
        // The conversion goes by length and would carry an inner zero along, but whoever reads the
        // result as a C string stops there and sees a shorter text.
        if (b[i] == 0 && pExact) {
            *pExact = FALSE;
        }
    }
    // Without this flag Windows may replace a character by a similar-looking one and not report it
    // through usedDefault, so the loss would go unnoticed.
    const DWORD flags = pExact ? WC_NO_BEST_FIT_CHARS : 0;
    // As the length is passed explicitly, n counts the text bytes alone, with no terminating zero.
    const int n = WideCharToMultiByte(CP_ACP, flags, b, static_cast<int>(len), nullptr, 0, nullptr, nullptr);
    if (n <= 0) {
        if (pExact) {
            *pExact = FALSE;
        }
        return CString();
    }
    CString text;
    char* buffer = text.GetBuffer(n);
    BOOL usedDefault = FALSE;
    // The flags must match those of the measuring call, or n might not be the size needed here.
    WideCharToMultiByte(CP_ACP, flags, b, static_cast<int>(len), buffer, n, nullptr,
                        pExact ? &usedDefault : nullptr);
    // The converted bytes carry no terminator of their own, so the length has to be given rather
    // than searched for.
    text.ReleaseBuffer(n);
    if (pExact && usedDefault) {
        *pExact = FALSE;
    }
    return text;
}

// The text of an event argument (a BSTR, possibly behind a by-reference variant).
CString VariantToAnsi(const VARIANT* v, BOOL* pExact = NULL) {
    // Unwraps at most four levels, so a variant that refers to itself cannot loop for ever.
    // Whatever is still wrapped after that matches no case below and counts as no text.
    for (int depth = 0; v && v->vt == (VT_BYREF | VT_VARIANT) && depth < 4; ++depth) {
        v = v->pvarVal;
    }
    if (v && v->vt == VT_BSTR) {
        return BstrToAnsi(v->bstrVal, pExact);
    }
    if (v && v->vt == (VT_BYREF | VT_BSTR) && v->pbstrVal) {
        return BstrToAnsi(*v->pbstrVal, pExact);
    }
    if (pExact) {
        *pExact = FALSE; // not a text at all
    }
    return CString();
}

// Reads an integer event argument in the variant types listed; a null pointer or any other type
// gives 0, that is, no flags.
DWORD VariantToFlags(const VARIANT* v) {
    for (int depth = 0; v && v->vt == (VT_BYREF | VT_VARIANT) && depth < 4; ++depth) {
        v = v->pvarVal;
    }
    if (!v) {
        return 0;
    }
    switch (v->vt) {
    case VT_I4:
        return static_cast<DWORD>(v->lVal);
    case VT_UI4:
        return v->ulVal;
    // A negative short is sign-extended: -1 becomes 0xFFFFFFFF, not 0x0000FFFF.
    case VT_I2:
        return static_cast<DWORD>(v->iVal);
    case VT_INT:
        return static_cast<DWORD>(v->intVal);
    default:
        return 0;
    }
}

void VariantToBytes(const VARIANT* v, CByteArray& bytes) {
    // Emptied first, so each early return below leaves an empty array and not the caller's old
    // bytes.
    bytes.RemoveAll();
    for (int depth = 0; v && v->vt == (VT_BYREF | VT_VARIANT) && depth < 4; ++depth) {
        v = v->pvarVal;
    }
    if (!v || !(v->vt & VT_ARRAY) || !v->parray) {
        return;
    }
    SAFEARRAY* sa = v->parray;
    // Only a one-dimensional array of one-byte elements passes; that is what lets the element
    // count below serve as the byte count.
    if (SafeArrayGetDim(sa) != 1 || SafeArrayGetElemsize(sa) != 1) {
        return;
    }
    void* data = nullptr;
    if (FAILED(SafeArrayAccessData(sa, &data))) {
        return;
    }
    const ULONG count = sa->rgsabound[0].cElements;
    bytes.SetSize(static_cast<INT_PTR>(count));
    if (count) {
        std::memcpy(bytes.GetData(), data, count);
    }
    // The data pointer is valid only between the access call and this one, which is why the bytes
    // are copied out first.
    SafeArrayUnaccessData(sa);
}

// The navigation arguments as the control takes them. Frees them at the end.
struct NavigateArgs {
    VARIANT flags, target, post, headers;

    // Builds the four optional arguments as variants that live as long as this object, so a local
    // instance keeps them valid throughout the Navigate call.
    NavigateArgs(DWORD dwFlags, LPCTSTR lpszTarget, LPCTSTR lpszHeaders, LPCVOID lpvPostData,
                 DWORD dwPostLen) {
        VariantInit(&flags);
        flags.vt = VT_I4;
        flags.lVal = static_cast<LONG>(dwFlags);
        VariantInit(&target);
        target.vt = VT_BSTR;
        target.bstrVal = AnsiToBstr(lpszTarget);
        VariantInit(&headers);
        headers.vt = VT_BSTR;
        headers.bstrVal = AnsiToBstr(lpszHeaders);
        VariantInit(&post);
        // Without post data the variant stays empty, and the control then sends an ordinary GET
        // request.
        if (lpvPostData) {
            // A length of 0 means zero-terminated text: "a=1" is sent as 3 bytes, without the
            // zero. Binary data that may contain zeros needs its length passed in.
            if (dwPostLen == 0) {
                dwPostLen = static_cast<DWORD>(std::strlen(static_cast<const char*>(lpvPostData)));
            }
            SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, dwPostLen);
            if (sa) {
                void* data = nullptr;
                if (SUCCEEDED(SafeArrayAccessData(sa, &data))) {
                    if (dwPostLen) {
                        std::memcpy(data, lpvPostData, dwPostLen);
                    }
                    SafeArrayUnaccessData(sa);
                }
                // The type is set only once an array exists. If the allocation failed the variant
                // remains empty, and the destructor has nothing to free for it.
                post.vt = VT_ARRAY | VT_UI1;
                post.parray = sa;
            }
        }
    }
    // VariantClear frees the strings and the byte array according to each variant's type.
    ~NavigateArgs() {
        VariantClear(&flags);
        VariantClear(&target);
        VariantClear(&post);
        VariantClear(&headers);
    }
    // A copy would hold the same strings and array and free them a second time.
    NavigateArgs(const NavigateArgs&) = delete;
    NavigateArgs& operator=(const NavigateArgs&) = delete;
};

} // namespace

BEGIN_MESSAGE_MAP(CBrowserCtrl, CWnd)
ON_WM_SIZE()
ON_WM_PAINT()
ON_WM_DESTROY()
ON_WM_MOUSEACTIVATE()
ON_COMMAND(BROWSER_PRINT_COMMAND, &CBrowserCtrl::OnFilePrint)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

CBrowserCtrl::CBrowserCtrl(BOOL bOwnSite)
    : m_xOleClientSite(this), m_xDocHostUIHandler(this), m_nRef(1), m_pWebBrowser(NULL), m_bOwnSite(bOwnSite),
      m_pDefaultSite(NULL), m_pDefaultUIHandler(NULL), m_nContextMenuMode(1), m_xEventSink(this),
      m_dwEventCookie(0), m_bSiteInstalled(FALSE) {}

CBrowserCtrl::~CBrowserCtrl() {
    // Take the window down while this object is still whole, so that the
    // control's last calls into the site and the sink find them alive.
    if (m_hWnd && ::IsWindow(m_hWnd)) {
        // Destroying the window runs OnDestroy, which calls ReleaseControl. In the CWnd destructor
        // the messages would no longer reach this class's handlers.
        DestroyWindow();
    }
    // Covers an object whose window is already gone or was never made. After a release through
    // OnDestroy it finds null pointers and does nothing.
    ReleaseControl();
}

// --- creation ---

BOOL CBrowserCtrl::PreCreateWindow(CREATESTRUCT& cs) {
    // Keeps this window from painting over sibling windows that overlap it.
    cs.style |= WS_CLIPSIBLINGS;
    return CWnd::PreCreateWindow(cs);
}

// Places the browser in pParent, taking over the position of the dialog item nID if there is one.
// A second call after success answers TRUE and changes nothing, because m_pWebBrowser marks a
// control that is in place.
BOOL CBrowserCtrl::Create(CWnd* pParent, UINT nID, const RECT* pRect) {
    if (m_pWebBrowser) {
        return TRUE;
    }
    CRect rect(0, 0, 0, 0);
    if (pRect) {
        rect = *pRect;
    }
    // An ID of -1 is shared by static items and so names no particular one; no placeholder is
    // looked up for it.
    if (pParent && nID != static_cast<UINT>(-1)) {
        CWnd* pItem = pParent->GetDlgItem(static_cast<int>(nID));
        if (pItem) {
            // A rectangle from the caller wins over the placeholder's. Otherwise the placeholder's
            // screen position is converted to the parent's client coordinates, which a child
            // window is created with.
            if (!pRect) {
                pItem->GetWindowRect(&rect);
                pParent->ScreenToClient(&rect);
            }
            // The placeholder goes so that the new window is the only one with this ID and
            // GetDlgItem finds it.
            pItem->DestroyWindow();
        }
    }

    LPCTSTR lpszClass = AfxRegisterWndClass(0, NULL, NULL, NULL);
    if (!CWnd::Create(lpszClass, "BrowserCtrl", WS_CHILD | WS_VISIBLE, rect, pParent, nID)) {
        return FALSE;
    }

    CRect client;
    GetClientRect(&client);
    HWND hControl = CreateControlWindow(CLSID_WebBrowser, NULL, WS_CHILD | WS_VISIBLE, client, m_hWnd,
                                        BROWSER_CONTROL_ID);
    // When subclassing fails m_wndControl is not attached to the handle, so the control window is
    // destroyed through the handle itself.
    if (!hControl || !m_wndControl.SubclassWindow(hControl)) {
        if (hControl) {
            ::DestroyWindow(hControl);
        }
        return FALSE;
    }

    IUnknown* pUnk = GetControlUnknown(m_wndControl.m_hWnd);
    if (!pUnk || FAILED(pUnk->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&m_pWebBrowser)))) {
        // The other methods take a non-null m_pWebBrowser as the sign of a live control, so a
        // failed query must leave it null.
        m_pWebBrowser = NULL;
        m_wndControl.DestroyWindow();
        return FALSE;
    }

    // The events come to this object, as the container's event map would route them.
    IConnectionPointContainer* pContainer = NULL;
    if (SUCCEEDED(m_pWebBrowser->QueryInterface(IID_IConnectionPointContainer,
                                                reinterpret_cast<void**>(&pContainer)))) {
        IConnectionPoint* pPoint = NULL;
        if (SUCCEEDED(pContainer->FindConnectionPoint(DIID_DWebBrowserEvents2, &pPoint))) {
            // Advise makes the control hold a reference on the sink, which counts in the shared
            // m_nRef until Unadvise. A cookie of 0 stands for no connection, and ReleaseControl
            // then skips the Unadvise.
            if (FAILED(pPoint->Advise(&m_xEventSink, &m_dwEventCookie))) {
                m_dwEventCookie = 0;
            }
            pPoint->Release();
        }
        pContainer->Release();
    }

    // Only an object constructed with bOwnSite replaces the site. Otherwise the container's site
    // stays, and the site and UI handler classes below are not installed.
    if (m_bOwnSite) {
        IOleObject* pObject = NULL;
        if (SUCCEEDED(m_pWebBrowser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pObject)))) {
            IOleClientSite* pSite = NULL;
            // The current site must be fetched before SetClientSite below; afterwards the control
            // would hand back ours.
            if (SUCCEEDED(pObject->GetClientSite(&pSite)) && pSite) {
                m_pDefaultSite = pSite;
                // This reference belongs to the member and lasts until ReleaseControl; the one
                // from GetClientSite is given back a few lines below.
                m_pDefaultSite->AddRef();
                if (FAILED(pSite->QueryInterface(IID_IDocHostUIHandler,
                                                 reinterpret_cast<void**>(&m_pDefaultUIHandler)))) {
                    // The default site need not offer a UI handler. With null here the methods of
                    // XDocHostUIHandler fall back to their fixed answers.
                    m_pDefaultUIHandler = NULL;
                }
                pSite->Release();
            }
            if (SUCCEEDED(pObject->SetClientSite(&m_xOleClientSite))) {
                // Records that the control now refers to our site, so ReleaseControl knows it has
                // one to take back.
                m_bSiteInstalled = TRUE;
            }
            pObject->Release();
        }
    }
    return TRUE;
}

// Undoes Create from the inside out: events are disconnected, the default site is restored, the
// saved defaults are released, and the browser pointer goes last because the first two steps need
// it. Each member is cleared as it is dealt with, so the destructor may call this again after
// OnDestroy.
void CBrowserCtrl::ReleaseControl() {
    if (m_pWebBrowser) {
        if (m_dwEventCookie) {
            IConnectionPointContainer* pContainer = NULL;
            if (SUCCEEDED(m_pWebBrowser->QueryInterface(IID_IConnectionPointContainer,
                                                        reinterpret_cast<void**>(&pContainer)))) {
                IConnectionPoint* pPoint = NULL;
                if (SUCCEEDED(pContainer->FindConnectionPoint(DIID_DWebBrowserEvents2, &pPoint))) {
                    // Ends the control's hold on the sink, and with it that share of m_nRef.
                    pPoint->Unadvise(m_dwEventCookie);
                    pPoint->Release();
                }
                pContainer->Release();
            }
            m_dwEventCookie = 0;
        }
        if (m_bSiteInstalled) {
            // The container's own site goes back, so the control holds nothing of ours.
            IOleObject* pObject = NULL;
            if (SUCCEEDED(
                    m_pWebBrowser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&pObject)))) {
                // Must come before m_pDefaultSite is released below, while the pointer is still
                // good. The control takes its own reference on that site and drops the one it held
                // on ours. If there was no default site, null is passed and the control is left
                // without one.
                pObject->SetClientSite(m_pDefaultSite);
                pObject->Release();
            }
            m_bSiteInstalled = FALSE;
        }
    }
    if (m_pDefaultSite) {
        m_pDefaultSite->Release();
        m_pDefaultSite = NULL;
    }
    if (m_pDefaultUIHandler) {
        m_pDefaultUIHandler->Release();
        m_pDefaultUIHandler = NULL;
    }
    if (m_pWebBrowser) {
        m_pWebBrowser->Release();
        m_pWebBrowser = NULL;
    }
}

// --- navigation ---

void CBrowserCtrl::Navigate(LPCTSTR lpszURL, DWORD dwFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
                            LPCVOID lpvPostData, DWORD dwPostDataLen) {
    // Before Create has succeeded, and after ReleaseControl, a navigation request is dropped
    // without notice.
    if (!m_pWebBrowser) {
        return;
    }
    BSTR url = AnsiToBstr(lpszURL);
    NavigateArgs args(dwFlags, lpszTargetFrameName, lpszHeaders, lpvPostData, dwPostDataLen);
    m_pWebBrowser->Navigate(url, &args.flags, &args.target, &args.post, &args.headers);
    // The caller keeps ownership of a BSTR passed as input, so it is freed here after the call;
    // args frees its own at the end of the function.
    SysFreeString(url);
}

void CBrowserCtrl::Navigate2(LPCTSTR lpszURL, DWORD dwFlags, LPCTSTR lpszTargetFrameName, LPCTSTR lpszHeaders,
                             LPCVOID lpvPostData, DWORD dwPostDataLen) {
    if (!m_pWebBrowser) {
        return;
    }
    // Navigate2 takes the address as a variant where Navigate takes a plain BSTR; the other
    // arguments are built the same way.
    VARIANT url;
    VariantInit(&url);
    url.vt = VT_BSTR;
    url.bstrVal = AnsiToBstr(lpszURL);
    NavigateArgs args(dwFlags, lpszTargetFrameName, lpszHeaders, lpvPostData, dwPostDataLen);
    m_pWebBrowser->Navigate2(&url, &args.flags, &args.target, &args.post, &args.headers);
    VariantClear(&url);
}

void CBrowserCtrl::LoadHtml(LPCTSTR lpszHtml) {
    if (!m_pWebBrowser) {
        return;
    }
    // The blank page supplies a document object to load the text into. It raises BeforeNavigate2
    // like any other address, so the policy has to admit about:blank for this to work.
    Navigate2("about:blank", 0, NULL, NULL, NULL, 0);

    IDispatch* pDocument = GetDocument();
    IPersistStreamInit* pPersist = NULL;
    IStream* pStream = NULL;
    HGLOBAL hText = NULL;
    if (pDocument &&
        SUCCEEDED(pDocument->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&pPersist)))) {
        // A null text is loaded as an empty page.
        const char* text = lpszHtml ? lpszHtml : "";
        const size_t length = std::strlen(text);
        hText = GlobalAlloc(GPTR, length + 1);
        if (hText) {
            std::memcpy(hText, text, length + 1);
            if (SUCCEEDED(CreateStreamOnHGlobal(hText, TRUE, &pStream))) {
                hText = NULL; // the stream frees it
                if (SUCCEEDED(pPersist->InitNew())) {
                    pPersist->Load(pStream);
                }
            }
        }
    }
    // A failed load leaves the blank page; nothing is reported.
    if (hText) {
        // Non-null only when no stream was made; otherwise the stream owns the block and frees it
        // when released below.
        GlobalFree(hText);
    }
    if (pStream) {
        pStream->Release();
    }
    if (pPersist) {
        pPersist->Release();
    }
    if (pDocument) {
        pDocument->Release();
    }
}

// The caller owns the returned reference and must release it. The result is NULL without a
// control, on failure, and also when the control has no document yet, so callers test it before
// use.
IDispatch* CBrowserCtrl::GetDocument() {
    if (!m_pWebBrowser) {
        return NULL;
    }
    IDispatch* pDocument = NULL;
    if (FAILED(m_pWebBrowser->get_Document(&pDocument))) {
        return NULL;
    }
    return pDocument;
}

void CBrowserCtrl::SetAddressBar(BOOL bShow) {
    if (m_pWebBrowser) {
        // An automation boolean is -1 or 0, while a BOOL TRUE is 1, so the value is translated and
        // not passed through.
        m_pWebBrowser->put_AddressBar(bShow ? VARIANT_TRUE : VARIANT_FALSE);
    }
}

void CBrowserCtrl::Refresh() {
    if (m_pWebBrowser) {
        m_pWebBrowser->Refresh();
    }
}

void CBrowserCtrl::Stop() {
    if (m_pWebBrowser) {
        m_pWebBrowser->Stop();
    }
}

// Leaves the cancel flag as it came, so by default a navigation the policy admitted goes on.
void CBrowserCtrl::OnBeforeNavigate(LPCTSTR, DWORD, LPCTSTR, CByteArray&, LPCTSTR, BOOL*) {}

void CBrowserCtrl::OnNavigateComplete(LPCTSTR) {}

void CBrowserCtrl::OnDocumentComplete(LPCTSTR) {}

// --- window messages ---

void CBrowserCtrl::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // WM_SIZE already arrives while the outer window is being created, before the control exists.
    if (m_wndControl.m_hWnd) {
        CRect rect;
        GetClientRect(&rect);
        // The control's sunken edge goes just outside the visible area.
        ::AdjustWindowRectEx(&rect, m_wndControl.GetStyle(), FALSE, WS_EX_CLIENTEDGE);
        // With a two-pixel edge and no other border, a client area of 400 by 300 gives the
        // rectangle (-2,-2) to (402,302). The control is made 404 by 304, and its edge is clipped
        // by this window.
        m_wndControl.SetWindowPos(NULL, rect.left, rect.top, rect.Width(), rect.Height(),
                                  SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CBrowserCtrl::OnPaint() {
    // Hands the message to the window procedure, which validates the area; nothing is drawn here
    // because the control shows the page.
    Default();
}

void CBrowserCtrl::OnDestroy() {
    // A parent receives WM_DESTROY before its children are destroyed, so the control's window
    // still exists while its connections are undone.
    ReleaseControl();
    CWnd::OnDestroy();
}

int CBrowserCtrl::OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message) {
    // Default reuses the parameters of the message being handled, which is why the arguments are
    // not passed on.
    return static_cast<int>(Default());
}

void CBrowserCtrl::OnFilePrint() {
    IDispatch* pDocument = GetDocument();
    if (!pDocument) {
        return;
    }
    IOleCommandTarget* pTarget = NULL;
    if (SUCCEEDED(pDocument->QueryInterface(IID_IOleCommandTarget, reinterpret_cast<void**>(&pTarget)))) {
        // The document prints itself through its own command. DODEFAULT leaves it to the document
        // whether to prompt the user first.
        pTarget->Exec(NULL, OLECMDID_PRINT, OLECMDEXECOPT_DODEFAULT, NULL, NULL);
        pTarget->Release();
    }
    pDocument->Release();
}

BOOL CBrowserCtrl::OnEraseBkgnd(CDC*) {
    // Nothing is erased: the control covers the client area, and a cleared background would only
    // show as flicker.
    return FALSE;
}

// --- events ---

void CBrowserCtrl::OnStatusTextChange(LPCTSTR lpszText) {
    // A browser with no frame window above it has no message line, and the text is dropped.
    CFrameWnd* pFrame = GetParentFrame();
    if (pFrame) {
        pFrame->SetMessageText(lpszText);
    }
}

void CBrowserCtrl::OnBeforeNavigate2(VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                                     VARIANT* PostData, VARIANT* Headers, VARIANT_BOOL* Cancel) {
    // The policy must judge exactly the address the control is about to load,
    // so an address that has no exact ANSI form is refused as well.
    BOOL bExact = FALSE;
    const CString url = VariantToAnsi(URL, &bExact);
    // The check comes before OnBeforeNavigate, so that handler is not called for a refused
    // address. It can cancel an admitted navigation but has no say in a refused one.
    if (!bExact || !IsBrowserAddressAllowed(url)) {
        *Cancel = VARIANT_TRUE;
        DebugTrace("CBrowserCtrl: navigation refused: %s\n", url.GetString());
        return;
    }
    // Target and headers are converted without the exactness test; they are only passed on to the
    // handler and take no part in the policy's decision.
    const CString target = VariantToAnsi(TargetFrameName);
    const CString headers = VariantToAnsi(Headers);
    CByteArray post;
    VariantToBytes(PostData, post);
    // Starts from the value the control sent, so a handler that leaves the flag alone does not
    // revoke a cancellation already made.
    BOOL bCancel = (*Cancel != VARIANT_FALSE);
    // The handler works on converted copies. Of what it changes, only the cancel flag travels back
    // to the control.
    OnBeforeNavigate(url, VariantToFlags(Flags), target, post, headers, &bCancel);
    *Cancel = bCancel ? VARIANT_TRUE : VARIANT_FALSE;
}

void CBrowserCtrl::OnNewWindow2(VARIANT_BOOL* Cancel) {
    // A window of its own would show addresses this object never sees.
    *Cancel = VARIANT_TRUE;
    DebugTrace("CBrowserCtrl: new window refused\n");
}

void CBrowserCtrl::OnWindowClosing(VARIANT_BOOL* Cancel) {
    // A page cannot close the control.
    *Cancel = VARIANT_TRUE;
}

// --- the shared reference count ---

ULONG CBrowserCtrl::ExternalAddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&m_nRef));
}

// The count starts at 1 for the creator, so the control's references can come and go without
// ending the object. The release that reaches 0 deletes it, which requires an object made with
// new.
ULONG CBrowserCtrl::ExternalRelease() {
    const LONG ref = InterlockedDecrement(&m_nRef);
    if (ref == 0) {
        delete this;
    }
    // Answers from the local copy, because the object, m_nRef included, may be gone by now.
    return static_cast<ULONG>(ref);
}

// Serves both the site and the UI handler. IUnknown gives the site's pointer whichever of the two
// is asked, since COM compares that pointer to tell whether two interfaces belong to one object.
HRESULT CBrowserCtrl::ExternalQueryInterface(REFIID riid, void** ppv) {
    if (!ppv) {
        return E_INVALIDARG;
    }
    *ppv = NULL;
    if (riid == IID_IUnknown || riid == IID_IOleClientSite) {
        *ppv = static_cast<IOleClientSite*>(&m_xOleClientSite);
    } else if (riid == IID_IDocHostUIHandler) {
        *ppv = static_cast<IDocHostUIHandler*>(&m_xDocHostUIHandler);
    } else {
        return E_NOINTERFACE;
    }
    ExternalAddRef();
    return S_OK;
}

// --- the client site ---

STDMETHODIMP CBrowserCtrl::XOleClientSite::QueryInterface(REFIID riid, void** ppv) {
    return m_pThis->ExternalQueryInterface(riid, ppv);
}
STDMETHODIMP_(ULONG) CBrowserCtrl::XOleClientSite::AddRef() {
    return m_pThis->ExternalAddRef();
}
STDMETHODIMP_(ULONG) CBrowserCtrl::XOleClientSite::Release() {
    return m_pThis->ExternalRelease();
}

STDMETHODIMP CBrowserCtrl::XOleClientSite::SaveObject() {
    // The site's methods follow one pattern: the saved default site answers when there is one,
    // otherwise a fixed result is returned. Here that result is a failure, as there is nothing to
    // save into.
    return m_pThis->m_pDefaultSite ? m_pThis->m_pDefaultSite->SaveObject() : E_FAIL;
}

STDMETHODIMP CBrowserCtrl::XOleClientSite::GetMoniker(DWORD dwAssign, DWORD dwWhichMoniker, IMoniker** ppmk) {
    if (m_pThis->m_pDefaultSite) {
        return m_pThis->m_pDefaultSite->GetMoniker(dwAssign, dwWhichMoniker, ppmk);
    }
    // Output pointers are cleared on the failing paths, so a caller that reads them in spite of
    // the error finds null.
    if (ppmk) {
        *ppmk = NULL;
    }
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XOleClientSite::GetContainer(IOleContainer** ppContainer) {
    if (m_pThis->m_pDefaultSite) {
        return m_pThis->m_pDefaultSite->GetContainer(ppContainer);
    }
    if (ppContainer) {
        *ppContainer = NULL;
    }
    return E_NOINTERFACE;
}

STDMETHODIMP CBrowserCtrl::XOleClientSite::ShowObject() {
    return m_pThis->m_pDefaultSite ? m_pThis->m_pDefaultSite->ShowObject() : S_OK;
}

STDMETHODIMP CBrowserCtrl::XOleClientSite::OnShowWindow(BOOL fShow) {
    return m_pThis->m_pDefaultSite ? m_pThis->m_pDefaultSite->OnShowWindow(fShow) : S_OK;
}

STDMETHODIMP CBrowserCtrl::XOleClientSite::RequestNewObjectLayout() {
    return m_pThis->m_pDefaultSite ? m_pThis->m_pDefaultSite->RequestNewObjectLayout() : E_NOTIMPL;
}

// --- the UI handler ---

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::QueryInterface(REFIID riid, void** ppv) {
    return m_pThis->ExternalQueryInterface(riid, ppv);
}
STDMETHODIMP_(ULONG) CBrowserCtrl::XDocHostUIHandler::AddRef() {
    return m_pThis->ExternalAddRef();
}
STDMETHODIMP_(ULONG) CBrowserCtrl::XDocHostUIHandler::Release() {
    return m_pThis->ExternalRelease();
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdtReserved,
                                                              IDispatch* pdispReserved) {
    // The constructor sets mode 1, so the menu is off until the mode is changed to 0. S_OK tells
    // the control that the host dealt with the menu; S_FALSE lets it show its own.
    if (m_pThis->m_nContextMenuMode == 0) {
        IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
        return pDefault ? pDefault->ShowContextMenu(dwID, ppt, pcmdtReserved, pdispReserved) : S_FALSE;
    }
    // Mode 1 (and any other): the menu is suppressed.
    return S_OK;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::GetHostInfo(DOCHOSTUIINFO* pInfo) {
    // The remaining UI methods ask the default handler first, so installing this site alters
    // little beyond the context menu. The fixed answers apply only when the default site offered
    // no handler.
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    return pDefault ? pDefault->GetHostInfo(pInfo) : E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::ShowUI(DWORD dwID, IOleInPlaceActiveObject* pActiveObject,
                                                     IOleCommandTarget* pCommandTarget,
                                                     IOleInPlaceFrame* pFrame, IOleInPlaceUIWindow* pDoc) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    // S_FALSE says that the host put up no menus or toolbars of its own, which leaves the control
    // to show its own.
    return pDefault ? pDefault->ShowUI(dwID, pActiveObject, pCommandTarget, pFrame, pDoc) : S_FALSE;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::HideUI() {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    return pDefault ? pDefault->HideUI() : E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::UpdateUI() {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    return pDefault ? pDefault->UpdateUI() : E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::EnableModeless(BOOL fEnable) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    return pDefault ? pDefault->EnableModeless(fEnable) : E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::OnDocWindowActivate(BOOL fActivate) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    return pDefault ? pDefault->OnDocWindowActivate(fActivate) : E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::OnFrameWindowActivate(BOOL fActivate) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    return pDefault ? pDefault->OnFrameWindowActivate(fActivate) : E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::ResizeBorder(LPCRECT prcBorder, IOleInPlaceUIWindow* pUIWindow,
                                                           BOOL fRameWindow) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    return pDefault ? pDefault->ResizeBorder(prcBorder, pUIWindow, fRameWindow) : E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::TranslateAccelerator(LPMSG lpMsg, const GUID* pguidCmdGroup,
                                                                   DWORD nCmdID) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    return pDefault ? pDefault->TranslateAccelerator(lpMsg, pguidCmdGroup, nCmdID) : E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::GetOptionKeyPath(LPOLESTR* pchKey, DWORD dw) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    if (pDefault) {
        return pDefault->GetOptionKeyPath(pchKey, dw);
    }
    if (pchKey) {
        *pchKey = NULL;
    }
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::GetDropTarget(IDropTarget* pDropTarget,
                                                            IDropTarget** ppDropTarget) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    if (pDefault) {
        const HRESULT hr = pDefault->GetDropTarget(pDropTarget, ppDropTarget);
        // S_FALSE is a success code, so a caller testing with SUCCEEDED would believe it had been
        // given a drop target. E_FAIL makes the refusal plain.
        return hr == S_FALSE ? E_FAIL : hr;
    }
    if (ppDropTarget) {
        *ppDropTarget = NULL;
    }
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::GetExternal(IDispatch** ppDispatch) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    if (pDefault) {
        // This is the object that page scripts reach as window.external; without a default handler
        // they get none.
        return pDefault->GetExternal(ppDispatch);
    }
    if (ppDispatch) {
        *ppDispatch = NULL;
    }
    return E_NOTIMPL;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::TranslateUrl(DWORD dwTranslate, LPWSTR pchURLIn,
                                                           LPWSTR* ppchURLOut) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    if (pDefault) {
        return pDefault->TranslateUrl(dwTranslate, pchURLIn, ppchURLOut);
    }
    if (ppchURLOut) {
        *ppchURLOut = NULL;
    }
    // S_FALSE means the address was not translated, so the control goes on with the one it has.
    return S_FALSE;
}

STDMETHODIMP CBrowserCtrl::XDocHostUIHandler::FilterDataObject(IDataObject* pDO, IDataObject** ppDORet) {
    IDocHostUIHandler* pDefault = m_pThis->m_pDefaultUIHandler;
    if (pDefault) {
        return pDefault->FilterDataObject(pDO, ppDORet);
    }
    if (ppDORet) {
        *ppDORet = NULL;
    }
    // S_FALSE means the data object was not replaced, and the control uses its own.
    return S_FALSE;
}

// --- the event sink ---

STDMETHODIMP CBrowserCtrl::XEventSink::QueryInterface(REFIID riid, void** ppv) {
    if (!ppv) {
        return E_INVALIDARG;
    }
    *ppv = NULL;
    // The sink answers for itself and does not go through ExternalQueryInterface, so its IUnknown
    // differs from the site's. Only the reference count is shared, which keeps the whole object
    // alive while the control holds the sink.
    if (riid == IID_IUnknown || riid == DIID_DWebBrowserEvents2) {
        *ppv = static_cast<DWebBrowserEvents2*>(this);
        m_pThis->ExternalAddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}
STDMETHODIMP_(ULONG) CBrowserCtrl::XEventSink::AddRef() {
    return m_pThis->ExternalAddRef();
}
STDMETHODIMP_(ULONG) CBrowserCtrl::XEventSink::Release() {
    return m_pThis->ExternalRelease();
}

STDMETHODIMP_(void) CBrowserCtrl::XEventSink::StatusTextChange(BSTR Text) {
    // The conversion may lose characters here, which is acceptable for text that is only
    // displayed.
    m_pThis->OnStatusTextChange(BstrToAnsi(Text));
}
// Events with an empty body are received because the interface declares them, and are ignored.
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::ProgressChange(LONG, LONG) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::CommandStateChange(LONG, VARIANT_BOOL) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::DownloadBegin() {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::DownloadComplete() {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::TitleChange(BSTR) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::NavigateComplete2(IDispatch*, VARIANT* URL) {
    m_pThis->OnNavigateComplete(VariantToAnsi(URL));
}
STDMETHODIMP_(void)
CBrowserCtrl::XEventSink::BeforeNavigate2(IDispatch*, VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                                          VARIANT* PostData, VARIANT* Headers, VARIANT_BOOL* Cancel) {
    // Cancel is the only channel for an answer, so it is tested here and OnBeforeNavigate2 can
    // write through it without a test of its own.
    if (Cancel) {
        m_pThis->OnBeforeNavigate2(URL, Flags, TargetFrameName, PostData, Headers, Cancel);
    }
}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::PropertyChange(BSTR) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::NewWindow2(IDispatch**, VARIANT_BOOL* Cancel) {
    if (Cancel) {
        m_pThis->OnNewWindow2(Cancel);
    }
}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::DocumentComplete(IDispatch*, VARIANT* URL) {
    // A page with frames raises this for each frame as well as for the page itself. The first
    // argument, which would tell them apart, is not passed on, so the handler has only the address
    // to go by.
    m_pThis->OnDocumentComplete(VariantToAnsi(URL));
}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::OnQuit() {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::OnVisible(VARIANT_BOOL) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::OnToolBar(VARIANT_BOOL) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::OnMenuBar(VARIANT_BOOL) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::OnStatusBar(VARIANT_BOOL) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::OnFullScreen(VARIANT_BOOL) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::OnTheaterMode(VARIANT_BOOL) {}
STDMETHODIMP_(void) CBrowserCtrl::XEventSink::WindowClosing(VARIANT_BOOL, VARIANT_BOOL* Cancel) {
    if (Cancel) {
        // The flag that says whether the window is a child is not used: the answer is the same for
        // both.
        m_pThis->OnWindowClosing(Cancel);
    }
}
