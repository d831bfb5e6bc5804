// Conformance of the COM stand-in: reference counts, BSTR, VARIANT and
// SAFEARRAY, memory streams, and the web browser control's interfaces and
// the order of its events.
#include "com/com.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace {

// ---------- helpers ----------

// Counts its references; Release never deletes (it lives on the stack).
class CountedUnknown : public IUnknown {
public:
    // Answers for IUnknown alone. That makes it a useful wrong argument: it is a valid object, but
    // no event sink.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        *ppv = nullptr;
        if (riid == IID_IUnknown) {
            *ppv = this;
            AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    // Starts at 1 for the test that owns the object on the stack. A value of 1 at the end shows
    // that whoever took a reference gave it back.
    ULONG refs = 1;
};

// Records the events it receives by name, and the arguments of the navigation events.
class RecordingSink : public DWebBrowserEvents2 {
public:
    // A copy of what BeforeNavigate2 was given. The strings and bytes have to be copied, since the
    // variants belong to the caller and may be freed once the event returns.
    struct Before {
        std::u16string url, target, headers;
        VARTYPE flagsType = VT_EMPTY, postType = VT_EMPTY;
        LONG flags = 0;
        std::vector<BYTE> post;
        // Kept without a reference and meant for comparing addresses; it must not be used to call
        // the object.
        IDispatch* disp = nullptr;
    };

    std::vector<std::string> events;
    std::vector<Before> before;
    std::vector<std::u16string> completed; // URLs of DocumentComplete
    std::vector<std::u16string> statusTexts;
    // While this is empty, navigations go ahead.
    std::function<bool(const std::u16string&)> cancelNavigation; // true cancels
    bool cancelClose = false;
    bool cancelNewWindow = false;
    ULONG refs = 1;

    // Gives itself out as a sink for the browser's events, which the connection point needs before
    // it accepts a connection. Each successful answer adds a reference.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        *ppv = nullptr;
        if (riid == IID_IUnknown || riid == DIID_DWebBrowserEvents2) {
            *ppv = static_cast<DWebBrowserEvents2*>(this);
            AddRef();
            return S_OK;
        }
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }

    // This and the handlers below add their name to one list, so that a test can compare the order
    // of different events.
    STDMETHODIMP_(void) StatusTextChange(BSTR Text) override {
        events.push_back("StatusTextChange");
        // The length comes from the BSTR itself, so the copy does not stop at a zero inside the
        // text.
        statusTexts.emplace_back(Text, SysStringLen(Text));
    }
    STDMETHODIMP_(void) ProgressChange(LONG, LONG) override { events.push_back("ProgressChange"); }
    STDMETHODIMP_(void) CommandStateChange(LONG, VARIANT_BOOL) override {
        events.push_back("CommandStateChange");
    }
    STDMETHODIMP_(void) DownloadBegin() override { events.push_back("DownloadBegin"); }
    STDMETHODIMP_(void) DownloadComplete() override { events.push_back("DownloadComplete"); }
    STDMETHODIMP_(void) TitleChange(BSTR) override { events.push_back("TitleChange"); }
    STDMETHODIMP_(void) NavigateComplete2(IDispatch*, VARIANT*) override {
        events.push_back("NavigateComplete2");
    }
    STDMETHODIMP_(void)
    BeforeNavigate2(IDispatch* pDisp, VARIANT* URL, VARIANT* Flags, VARIANT* TargetFrameName,
                    VARIANT* PostData, VARIANT* Headers, VARIANT_BOOL* Cancel) override {
        events.push_back("BeforeNavigate2");
        Before b;
        b.disp = pDisp;
        b.url.assign(URL->bstrVal, SysStringLen(URL->bstrVal));
        b.target.assign(TargetFrameName->bstrVal, SysStringLen(TargetFrameName->bstrVal));
        b.headers.assign(Headers->bstrVal, SysStringLen(Headers->bstrVal));
        b.flagsType = Flags->vt;
        b.flags = Flags->lVal;
        b.postType = PostData->vt;
        // The body of a POST arrives as a byte array. Another type, such as VT_EMPTY for a plain
        // navigation, leaves post empty, and parray must not be read then.
        if (PostData->vt == (VT_ARRAY | VT_UI1)) {
            void* data = nullptr;
            SafeArrayAccessData(PostData->parray, &data);
            auto* p = static_cast<BYTE*>(data);
            b.post.assign(p, p + PostData->parray->rgsabound[0].cElements);
            // Pairs with SafeArrayAccessData above. An array that stays locked cannot be
            // destroyed, so without this call its owner could not free it.
            SafeArrayUnaccessData(PostData->parray);
        }
        // Stored before the decision below, so a cancelled navigation is recorded as well.
        before.push_back(b);
        if (cancelNavigation && cancelNavigation(before.back().url)) {
            *Cancel = VARIANT_TRUE;
        }
    }
    STDMETHODIMP_(void) PropertyChange(BSTR) override { events.push_back("PropertyChange"); }
    // *Cancel is written just to refuse. Otherwise it keeps the value the browser put there, which
    // lets the window open.
    STDMETHODIMP_(void) NewWindow2(IDispatch**, VARIANT_BOOL* Cancel) override {
        events.push_back("NewWindow2");
        if (cancelNewWindow) {
            *Cancel = VARIANT_TRUE;
        }
    }
    STDMETHODIMP_(void) DocumentComplete(IDispatch*, VARIANT* URL) override {
        events.push_back("DocumentComplete");
        completed.emplace_back(URL->bstrVal, SysStringLen(URL->bstrVal));
    }
    STDMETHODIMP_(void) OnQuit() override { events.push_back("OnQuit"); }
    STDMETHODIMP_(void) OnVisible(VARIANT_BOOL) override { events.push_back("OnVisible"); }
    STDMETHODIMP_(void) OnToolBar(VARIANT_BOOL) override { events.push_back("OnToolBar"); }
    STDMETHODIMP_(void) OnMenuBar(VARIANT_BOOL) override { events.push_back("OnMenuBar"); }
    STDMETHODIMP_(void) OnStatusBar(VARIANT_BOOL) override { events.push_back("OnStatusBar"); }
    STDMETHODIMP_(void) OnFullScreen(VARIANT_BOOL) override { events.push_back("OnFullScreen"); }
    STDMETHODIMP_(void) OnTheaterMode(VARIANT_BOOL) override { events.push_back("OnTheaterMode"); }
    // Refusing leaves the browser open; without a refusal OnQuit follows.
    STDMETHODIMP_(void) WindowClosing(VARIANT_BOOL, VARIANT_BOOL* Cancel) override {
        events.push_back("WindowClosing");
        if (cancelClose) {
            *Cancel = VARIANT_TRUE;
        }
    }
};

// A client site that may also answer for a UI handler.
class TestSite : public IOleClientSite, public IDocHostUIHandler {
public:
    // Looked at on each QueryInterface call, so a test can withdraw the handler after the site has
    // been set.
    bool hasHandler = true;
    // S_OK says that the host dealt with the right click; S_FALSE asks the browser to show its
    // standard menu.
    HRESULT contextMenuResult = S_OK;
    DWORD hostFlags = DOCHOSTUIFLAG_NO3DBORDER;
    std::u16string translateTo; // empty: TranslateUrl leaves the address alone
    int contextMenus = 0;
    // Starts at a value other than CONTEXT_MENU_DEFAULT, which is 0, so the check cannot pass
    // unless the handler was called.
    DWORD lastMenuId = 99;
    POINT lastPoint{};
    bool menuHadTarget = false;
    std::vector<std::u16string> translated;
    ULONG refs = 1;

    // The class has two interface bases, each with its own IUnknown part, so the pointer must be
    // cast to the base that was asked for. IUnknown itself goes through IOleClientSite every time,
    // because COM compares objects by that one address.
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        *ppv = nullptr;
        if (riid == IID_IUnknown || riid == IID_IOleClientSite) {
            *ppv = static_cast<IOleClientSite*>(this);
        } else if (riid == IID_IDocHostUIHandler && hasHandler) {
            *ppv = static_cast<IDocHostUIHandler*>(this);
        } else {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override { return --refs; }

    STDMETHODIMP SaveObject() override { return E_NOTIMPL; }
    STDMETHODIMP GetMoniker(DWORD, DWORD, IMoniker**) override { return E_NOTIMPL; }
    STDMETHODIMP GetContainer(IOleContainer**) override { return E_NOINTERFACE; }
    STDMETHODIMP ShowObject() override { return S_OK; }
    STDMETHODIMP OnShowWindow(BOOL) override { return S_OK; }
    STDMETHODIMP RequestNewObjectLayout() override { return E_NOTIMPL; }

    STDMETHODIMP ShowContextMenu(DWORD dwID, POINT* ppt, IUnknown* pcmdt, IDispatch*) override {
        ++contextMenus;
        lastMenuId = dwID;
        // Copies the point, since the pointer belongs to the caller.
        lastPoint = *ppt;
        menuHadTarget = pcmdt != nullptr;
        return contextMenuResult;
    }
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO* pInfo) override {
        pInfo->dwFlags = hostFlags;
        return S_OK;
    }
    STDMETHODIMP ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                        IOleInPlaceUIWindow*) override {
        return S_FALSE;
    }
    STDMETHODIMP HideUI() override { return E_NOTIMPL; }
    STDMETHODIMP UpdateUI() override { return E_NOTIMPL; }
    STDMETHODIMP EnableModeless(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP TranslateAccelerator(LPMSG, const GUID*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetOptionKeyPath(LPOLESTR*, DWORD) override { return E_NOTIMPL; }
    STDMETHODIMP GetDropTarget(IDropTarget*, IDropTarget**) override { return E_NOTIMPL; }
    STDMETHODIMP GetExternal(IDispatch**) override { return E_NOTIMPL; }
    // Records the address in any case, then either leaves it alone with S_FALSE and a null result,
    // or returns a replacement.
    STDMETHODIMP TranslateUrl(DWORD, LPWSTR pchURLIn, LPWSTR* ppchURLOut) override {
        translated.emplace_back(pchURLIn);
        *ppchURLOut = nullptr;
        if (translateTo.empty()) {
            return S_FALSE;
        }
        // The caller frees the result, so it must come from the COM allocator. The extra element
        // is for the terminating zero, which the copy below includes.
        auto* out = static_cast<LPWSTR>(CoTaskMemAlloc((translateTo.size() + 1) * sizeof(WCHAR)));
        std::memcpy(out, translateTo.c_str(), (translateTo.size() + 1) * sizeof(WCHAR));
        *ppchURLOut = out;
        return S_OK;
    }
    STDMETHODIMP FilterDataObject(IDataObject*, IDataObject**) override { return S_FALSE; }
};

// Returns the one reference it created, and the caller releases it. If creation fails the test is
// marked as failed, but the result is null and still has to be checked.
IWebBrowser2* NewBrowser() {
    IWebBrowser2* browser = nullptr;
    EXPECT_EQ(S_OK, CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IWebBrowser2,
                                     reinterpret_cast<void**>(&browser)));
    return browser;
}

// A browser with a recording sink advised on it; everything is given back at the end.
class BrowserTest : public ::testing::Test {
protected:
    void SetUp() override {
        browser = NewBrowser();
        ASSERT_NE(nullptr, browser);
        // A second view of the same object for looking inside it. It adds no reference and must
        // not be used after the browser's last Release.
        standIn = GetWebBrowserStandIn(browser);
        ASSERT_NE(nullptr, standIn);
        IConnectionPointContainer* cpc = nullptr;
        ASSERT_EQ(S_OK,
                  browser->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc)));
        ASSERT_EQ(S_OK, cpc->FindConnectionPoint(DIID_DWebBrowserEvents2, &point));
        // The container was needed just to find the connection point. Kept any longer, its
        // reference would make the count in TearDown come out wrong.
        cpc->Release();
        ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));
    }
    // The order matters. Unadvise makes the browser let go of the sink, and the connection point
    // must be released before the browser, because it keeps the browser alive and the final
    // Release would not return 0.
    void TearDown() override {
        // SetUp can stop half way, so both pointers may still be null here.
        if (point) {
            EXPECT_EQ(S_OK, point->Unadvise(cookie));
            point->Release();
        }
        if (browser) {
            EXPECT_EQ(0u, browser->Release());
        }
        // From here on the checks look for leaks: both stack objects are back at their own single
        // reference, and no object, string, array or memory block is left. A test that forgets to
        // free something fails here, even if its own checks pass.
        EXPECT_EQ(1u, sink.refs);
        EXPECT_EQ(1u, site.refs);
        EXPECT_EQ(0u, comprobe::LiveObjects());
        EXPECT_EQ(0u, comprobe::LiveStrings());
        EXPECT_EQ(0u, comprobe::LiveArrays());
        EXPECT_EQ(0u, globalmem::LiveBlocks());
    }

    // The browser holds a reference to the site from here until it goes, so tests do not have to
    // take the site away again.
    void SetSite() {
        IOleObject* ole = nullptr;
        ASSERT_EQ(S_OK, browser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)));
        ASSERT_EQ(S_OK, ole->SetClientSite(&site));
        ole->Release();
    }

    // The optional arguments stand in a different order from those of Navigate, which takes the
    // target before the post data and the headers. Check the position when passing more than
    // flags.
    HRESULT Go(const char16_t* url, VARIANT* flags = nullptr, VARIANT* post = nullptr,
               VARIANT* headers = nullptr, VARIANT* target = nullptr) {
        BSTR b = SysAllocString(url);
        HRESULT hr = browser->Navigate(b, flags, target, post, headers);
        // The address is freed as soon as the call returns, so a browser that kept the pointer
        // instead of a copy would be found out.
        SysFreeString(b);
        return hr;
    }

    RecordingSink sink;
    TestSite site;
    IWebBrowser2* browser = nullptr;
    CWebBrowserStandIn* standIn = nullptr;
    IConnectionPoint* point = nullptr;
    DWORD cookie = 0;
};

// The events of a navigation that nobody cancels, in the order the sink must hear them.
const std::vector<std::string> kCompletedNavigation = {
    "BeforeNavigate2", "DownloadBegin", "NavigateComplete2", "DownloadComplete", "DocumentComplete"};

} // namespace

// ---------- BSTR ----------

TEST(ComBstr, StoresItsByteLengthBeforeTheCharactersAndEndsWithZero) {
    BSTR b = SysAllocString(u"网址ab");
    ASSERT_NE(nullptr, b);
    DWORD prefix = 0;
    // A BSTR points at its first character, and the four bytes before that hold the length in
    // bytes, without the terminator: four characters of two bytes give 8.
    std::memcpy(&prefix, reinterpret_cast<BYTE*>(b) - sizeof(DWORD), sizeof(DWORD));
    EXPECT_EQ(8u, prefix);
    EXPECT_EQ(4u, SysStringLen(b));
    EXPECT_EQ(8u, SysStringByteLen(b));
    EXPECT_EQ(u'\0', b[4]);
    EXPECT_EQ(std::u16string(u"网址ab"), std::u16string(b));
    EXPECT_EQ(1u, comprobe::LiveStrings());
    SysFreeString(b);
    EXPECT_EQ(0u, comprobe::LiveStrings());
}

TEST(ComBstr, LengthCountsEmbeddedZerosAndNullTextGivesZeroedCharacters) {
    // The length is taken from the prefix and not searched for, so the zero in the middle does not
    // cut the string to one character.
    BSTR withZero = SysAllocStringLen(u"a\0b", 3);
    EXPECT_EQ(3u, SysStringLen(withZero));
    EXPECT_EQ(u'b', withZero[2]);
    BSTR blank = SysAllocStringLen(nullptr, 5);
    ASSERT_NE(nullptr, blank);
    EXPECT_EQ(5u, SysStringLen(blank));
    // Runs to 5 inclusive: five blank characters and then the terminator.
    for (int i = 0; i <= 5; ++i) {
        EXPECT_EQ(u'\0', blank[i]);
    }
    BSTR empty = SysAllocString(u"");
    ASSERT_NE(nullptr, empty); // empty, but a string
    EXPECT_EQ(0u, SysStringLen(empty));
    // An odd number of bytes is allowed. The length in characters is rounded down, 3 / 2 = 1.
    BSTR odd = SysAllocStringByteLen("abc", 3);
    EXPECT_EQ(3u, SysStringByteLen(odd));
    EXPECT_EQ(1u, SysStringLen(odd));
    SysFreeString(withZero);
    SysFreeString(blank);
    SysFreeString(empty);
    SysFreeString(odd);
    EXPECT_EQ(0u, comprobe::LiveStrings());
}

TEST(ComBstr, NullIsTheEmptyStringAndOverlongSizesFail) {
    // A null source gives null, while an empty source gives a real string of length 0 that has to
    // be freed. The length functions treat both alike.
    EXPECT_EQ(nullptr, SysAllocString(nullptr));
    EXPECT_EQ(0u, SysStringLen(nullptr));
    EXPECT_EQ(0u, SysStringByteLen(nullptr));
    SysFreeString(nullptr);
    // Twice 0xFFFFFFF0 bytes does not fit in 32 bits. The size must be refused, not cut down to a
    // smaller block that would be allocated.
    EXPECT_EQ(nullptr, SysAllocStringLen(nullptr, 0xFFFFFFF0u));
    EXPECT_EQ(nullptr, SysAllocStringByteLen(nullptr, 0xFFFFFFFFu));
    EXPECT_EQ(0u, comprobe::LiveStrings());
}

// ---------- VARIANT and SAFEARRAY ----------

TEST(ComVariant, ClearFreesWhatTheVariantOwns) {
    VARIANT v;
    VariantInit(&v);
    EXPECT_EQ(VT_EMPTY, v.vt);
    // Clearing a variant that is already empty is harmless, so callers need no check before it.
    EXPECT_EQ(S_OK, VariantClear(&v));

    v.vt = VT_BSTR;
    v.bstrVal = SysAllocString(u"x");
    EXPECT_EQ(S_OK, VariantClear(&v));
    EXPECT_EQ(VT_EMPTY, v.vt);
    EXPECT_EQ(0u, comprobe::LiveStrings());

    CountedUnknown unk;
    // This reference is the variant's own. VariantClear gives it back and the count returns to 1;
    // without this line it would drop to 0.
    unk.AddRef();
    v.vt = VT_UNKNOWN;
    v.punkVal = &unk;
    EXPECT_EQ(S_OK, VariantClear(&v));
    EXPECT_EQ(1u, unk.refs);

    v.vt = VT_ARRAY | VT_UI1;
    v.parray = SafeArrayCreateVector(VT_UI1, 0, 4);
    EXPECT_EQ(1u, comprobe::LiveArrays());
    EXPECT_EQ(S_OK, VariantClear(&v));
    EXPECT_EQ(0u, comprobe::LiveArrays());

    // A plain value has nothing to free, but the type still goes back to VT_EMPTY.
    v.vt = VT_BOOL;
    v.boolVal = VARIANT_TRUE;
    EXPECT_EQ(S_OK, VariantClear(&v));
    EXPECT_EQ(VT_EMPTY, v.vt);
}

TEST(ComVariant, ByReferenceOwnsNothingAndUnknownTypesAreRefused) {
    BSTR b = SysAllocString(u"kept");
    VARIANT v;
    VariantInit(&v);
    // A variant of this kind points at someone else's string. Clearing it must leave the string
    // alive, and the test frees it itself.
    v.vt = VT_BYREF | VT_BSTR;
    v.pbstrVal = &b;
    EXPECT_EQ(S_OK, VariantClear(&v));
    EXPECT_EQ(1u, comprobe::LiveStrings());
    SysFreeString(b);

    v.vt = 0x0FFE;
    EXPECT_EQ(DISP_E_BADVARTYPE, VariantClear(&v));
    // After a refusal the variant is unchanged, type included.
    EXPECT_EQ(0x0FFE, v.vt);
    EXPECT_EQ(E_INVALIDARG, VariantClear(nullptr));
}

TEST(ComSafeArray, ByteVectorWithBoundsLocksAndType) {
    // Three elements from lower bound 0, so the upper bound is 2. Bounds are inclusive, and
    // dimensions are numbered from 1.
    SAFEARRAY* sa = SafeArrayCreateVector(VT_UI1, 0, 3);
    ASSERT_NE(nullptr, sa);
    EXPECT_EQ(1u, SafeArrayGetDim(sa));
    EXPECT_EQ(1u, SafeArrayGetElemsize(sa));
    LONG lo = -1, hi = -1;
    EXPECT_EQ(S_OK, SafeArrayGetLBound(sa, 1, &lo));
    EXPECT_EQ(S_OK, SafeArrayGetUBound(sa, 1, &hi));
    EXPECT_EQ(0, lo);
    EXPECT_EQ(2, hi);
    // The array has one dimension, so asking for the second is a bad index.
    EXPECT_EQ(DISP_E_BADINDEX, SafeArrayGetUBound(sa, 2, &hi));
    VARTYPE vt = VT_EMPTY;
    EXPECT_EQ(S_OK, SafeArrayGetVartype(sa, &vt));
    EXPECT_EQ(VT_UI1, vt);

    void* data = nullptr;
    ASSERT_EQ(S_OK, SafeArrayAccessData(sa, &data));
    EXPECT_EQ(0, static_cast<BYTE*>(data)[2]); // starts zeroed
    std::memcpy(data, "abc", 3);
    // Access to the data holds a lock, and an array in that state refuses to be destroyed. It can
    // be destroyed after the matching Unaccess.
    EXPECT_EQ(DISP_E_ARRAYISLOCKED, SafeArrayDestroy(sa));
    EXPECT_EQ(S_OK, SafeArrayUnaccessData(sa));
    // No lock is left to give back, so a call too many is reported and not ignored.
    EXPECT_EQ(E_UNEXPECTED, SafeArrayUnaccessData(sa));
    EXPECT_EQ(S_OK, SafeArrayDestroy(sa));
    EXPECT_EQ(0u, comprobe::LiveArrays());

    SAFEARRAY* empty = SafeArrayCreateVector(VT_UI1, 0, 0);
    ASSERT_NE(nullptr, empty);
    EXPECT_EQ(S_OK, SafeArrayGetUBound(empty, 1, &hi));
    // With no elements the upper bound lies one below the lower one: 0 + 0 - 1 = -1. A loop from
    // the lower to the upper bound then runs zero times.
    EXPECT_EQ(-1, hi);
    SafeArrayDestroy(empty);
}

// Other element types and a second dimension give null, so callers have to check the result before
// they use the array.
TEST(ComSafeArray, OnlyOneDimensionalByteArraysAreMade) {
    EXPECT_EQ(nullptr, SafeArrayCreateVector(VT_BSTR, 0, 2));
    EXPECT_EQ(nullptr, SafeArrayCreateVector(VT_I4, 0, 2));
    SAFEARRAYBOUND two[2] = {{2, 0}, {2, 0}};
    EXPECT_EQ(nullptr, SafeArrayCreate(VT_UI1, 2, two));
    EXPECT_EQ(S_OK, SafeArrayDestroy(nullptr));
    EXPECT_EQ(0u, comprobe::LiveArrays());
}

// ---------- memory streams ----------

TEST(ComStream, ReadsTheBlockAndFreesItOnRelease) {
    // Six bytes hold "hello" and its zero. Memory allocated with GPTR is fixed, so the handle is
    // itself the address and can be written without a lock.
    HGLOBAL block = GlobalAlloc(GPTR, 6);
    std::memcpy(block, "hello", 6);
    IStream* stream = nullptr;
    // TRUE hands the block over to the stream, so this test must not free it.
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(block, TRUE, &stream));
    char buf[16] = {};
    ULONG got = 0;
    EXPECT_EQ(S_OK, stream->Read(buf, 4, &got));
    EXPECT_EQ(4u, got);
    EXPECT_EQ(S_OK, stream->Read(buf + 4, sizeof(buf), &got));
    EXPECT_EQ(2u, got); // the rest, a short read at the end
    EXPECT_STREQ("hello", buf);
    // At the end of the data the result is still S_OK. The count of 0 is the sign to stop, so a
    // reading loop must look at the count.
    EXPECT_EQ(S_OK, stream->Read(buf, 4, &got));
    EXPECT_EQ(0u, got);

    LARGE_INTEGER move{};
    // Two back from the end of six bytes is position 4.
    move.QuadPart = -2;
    ULARGE_INTEGER pos{};
    EXPECT_EQ(S_OK, stream->Seek(move, STREAM_SEEK_END, &pos));
    EXPECT_EQ(4u, pos.QuadPart);
    // Ten back from position 4 would be before the start. The move is refused.
    move.QuadPart = -10;
    EXPECT_EQ(STG_E_INVALIDFUNCTION, stream->Seek(move, STREAM_SEEK_CUR, nullptr));
    STATSTG st;
    EXPECT_EQ(S_OK, stream->Stat(&st, STATFLAG_NONAME));
    EXPECT_EQ(6u, st.cbSize.QuadPart);

    HGLOBAL behind = nullptr;
    EXPECT_EQ(S_OK, GetHGlobalFromStream(stream, &behind));
    EXPECT_EQ(block, behind);
    // The block was looked at through the stream, but it still belongs to the stream and is alive
    // until the Release below.
    EXPECT_EQ(1u, globalmem::LiveBlocks());
    EXPECT_EQ(0u, stream->Release());
    EXPECT_EQ(0u, globalmem::LiveBlocks());
    EXPECT_EQ(0u, comprobe::LiveObjects());
}

TEST(ComStream, WritesGrowAMoveableBlockButNotAFixedOne) {
    IStream* grow = nullptr;
    // Without a handle the stream allocates its own block, which starts empty and grows with what
    // is written.
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, &grow));
    ULONG written = 0;
    EXPECT_EQ(S_OK, grow->Write("abcdef", 6, &written));
    EXPECT_EQ(6u, written);
    HGLOBAL block = nullptr;
    GetHGlobalFromStream(grow, &block);
    EXPECT_EQ(6u, GlobalSize(block));
    // The stream's block is moveable, so its handle is no address and has to be locked before it
    // is read.
    EXPECT_EQ(0, std::memcmp(GlobalLock(block), "abcdef", 6));
    GlobalUnlock(block);
    grow->Release();

    // A fixed block of two bytes cannot grow, because its address is its handle.
    HGLOBAL fixed = GlobalAlloc(GPTR, 2);
    IStream* stuck = nullptr;
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(fixed, FALSE, &stuck));
    // The write fails as a whole: none of the three bytes is counted as written, although two
    // would have fitted.
    EXPECT_EQ(STG_E_MEDIUMFULL, stuck->Write("abc", 3, &written));
    EXPECT_EQ(0u, written);
    stuck->Release();
    EXPECT_EQ(1u, globalmem::LiveBlocks()); // not the stream's to free
    EXPECT_EQ(nullptr, GlobalFree(fixed));
    EXPECT_EQ(0u, globalmem::LiveBlocks());

    int notABlock = 0;
    IStream* none = nullptr;
    // The address of a local variable is not a block from GlobalAlloc. The result pointer is null
    // after the failure.
    EXPECT_EQ(E_INVALIDARG, CreateStreamOnHGlobal(&notABlock, TRUE, &none));
    EXPECT_EQ(nullptr, none);
}

// ---------- creation and reference counts ----------

TEST(ComBrowser, InterfacesOfOneObjectShareOneCount) {
    IUnknown* unk = nullptr;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                     reinterpret_cast<void**>(&unk)));
    EXPECT_EQ(1u, comprobe::LiveBrowsers());
    IWebBrowser2* web = nullptr;
    IOleObject* ole = nullptr;
    IConnectionPointContainer* cpc = nullptr;
    ASSERT_EQ(S_OK, unk->QueryInterface(IID_IWebBrowser2, reinterpret_cast<void**>(&web)));
    ASSERT_EQ(S_OK, unk->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole)));
    ASSERT_EQ(S_OK, web->QueryInterface(IID_IConnectionPointContainer, reinterpret_cast<void**>(&cpc)));
    // One reference from creation and one for each of web, ole and cpc make 4, so this call
    // returns 5. Had each interface its own count, the numbers would be smaller.
    EXPECT_EQ(5u, unk->AddRef());
    EXPECT_EQ(4u, unk->Release());

    // Every interface leads back to the same IUnknown.
    IUnknown* fromOle = nullptr;
    // COM requires the same IUnknown address whichever interface is asked, since that is how two
    // pointers are recognised as one object.
    ole->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&fromOle));
    EXPECT_EQ(unk, fromOle);
    fromOle->Release();

    // Starts as a value other than null to show that a failed query clears it.
    void* other = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOINTERFACE, unk->QueryInterface(IID_IStream, &other));
    EXPECT_EQ(nullptr, other);
    EXPECT_EQ(E_POINTER, unk->QueryInterface(IID_IUnknown, nullptr));

    // The connection point keeps the browser alive.
    IConnectionPoint* point = nullptr;
    ASSERT_EQ(S_OK, cpc->FindConnectionPoint(DIID_DWebBrowserEvents2, &point));
    IConnectionPoint* wrong = reinterpret_cast<IConnectionPoint*>(1);
    EXPECT_EQ(CONNECT_E_NOCONNECTION, cpc->FindConnectionPoint(IID_IDispatch, &wrong));
    EXPECT_EQ(nullptr, wrong);
    cpc->Release();
    ole->Release();
    web->Release();
    // The result is 1, not 0: the connection point still holds the browser, which goes with the
    // point's own Release below.
    EXPECT_EQ(1u, unk->Release());
    EXPECT_EQ(1u, comprobe::LiveBrowsers());
    EXPECT_EQ(0u, point->Release());
    EXPECT_EQ(0u, comprobe::LiveBrowsers());
    EXPECT_EQ(0u, comprobe::LiveObjects());
}

TEST(ComBrowser, CreationFailures) {
    void* p = reinterpret_cast<void*>(1);
    // An interface ID is not a registered class, so there is nothing to create.
    EXPECT_EQ(REGDB_E_CLASSNOTREG, CoCreateInstance(IID_IStream, nullptr, CLSCTX_ALL, IID_IUnknown, &p));
    EXPECT_EQ(nullptr, p);
    // An outer object asks for aggregation, which the browser refuses. The check at the end shows
    // that the refusal took no reference to it.
    CountedUnknown outer;
    EXPECT_EQ(CLASS_E_NOAGGREGATION,
              CoCreateInstance(CLSID_WebBrowser, &outer, CLSCTX_ALL, IID_IUnknown, &p));
    EXPECT_EQ(E_NOINTERFACE, CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_ALL, IID_IStream, &p));
    EXPECT_EQ(nullptr, p);
    // This switch is shared by all tests in the program, so it must be turned on again before this
    // one ends.
    comprobe::SetWebBrowserAvailable(false);
    EXPECT_EQ(REGDB_E_CLASSNOTREG, CoCreateInstance(CLSID_WebBrowser, nullptr, CLSCTX_ALL, IID_IUnknown, &p));
    comprobe::SetWebBrowserAvailable(true);
    EXPECT_EQ(0u, comprobe::LiveObjects());
    EXPECT_EQ(1u, outer.refs);
}

TEST(ComBrowser, ClientSiteIsHeldWithAReferenceAndGivenBack) {
    IWebBrowser2* browser = NewBrowser();
    IOleObject* ole = nullptr;
    browser->QueryInterface(IID_IOleObject, reinterpret_cast<void**>(&ole));
    IOleClientSite* site = reinterpret_cast<IOleClientSite*>(1);
    // Without a site the call fails and clears the result, so a caller may test either one.
    EXPECT_EQ(E_FAIL, ole->GetClientSite(&site));
    EXPECT_EQ(nullptr, site);

    TestSite first, second;
    // The browser takes a reference of its own: 1 becomes 2. Setting another site gives the first
    // one's reference back.
    EXPECT_EQ(S_OK, ole->SetClientSite(&first));
    EXPECT_EQ(2u, first.refs);
    EXPECT_EQ(S_OK, ole->GetClientSite(&site));
    EXPECT_EQ(static_cast<IOleClientSite*>(&first), site);
    // GetClientSite added a reference for the caller, and it is returned here.
    site->Release();
    EXPECT_EQ(S_OK, ole->SetClientSite(&second));
    EXPECT_EQ(1u, first.refs);
    EXPECT_EQ(2u, second.refs);
    ole->Release();
    browser->Release(); // the last reference: the site is let go
    EXPECT_EQ(1u, second.refs);
}

// ---------- navigation and events ----------

TEST_F(BrowserTest, NavigationFiresTheEventsInBrowserOrder) {
    ASSERT_EQ(S_OK, Go(u"https://example.com/a"));
    EXPECT_EQ(kCompletedNavigation, sink.events);
    EXPECT_EQ(std::vector<DISPID>({DISPID_BEFORENAVIGATE2, DISPID_DOWNLOADBEGIN, DISPID_NAVIGATECOMPLETE2,
                                   DISPID_DOWNLOADCOMPLETE, DISPID_DOCUMENTCOMPLETE}),
              standIn->FiredEvents());
    EXPECT_EQ(std::u16string(u"https://example.com/a"), standIn->Location());
    EXPECT_EQ(std::vector<std::u16string>({u"https://example.com/a"}), sink.completed);
    ASSERT_EQ(1u, sink.before.size());
    // For the main page the event carries the browser's own dispatch pointer, by which a host can
    // tell it from a frame inside the page.
    EXPECT_EQ(static_cast<IDispatch*>(browser), sink.before[0].disp);
    EXPECT_EQ(VT_EMPTY, sink.before[0].postType);
    EXPECT_TRUE(standIn->HasDocument());

    BSTR where = nullptr;
    EXPECT_EQ(S_OK, browser->get_LocationURL(&where));
    EXPECT_EQ(std::u16string(u"https://example.com/a"), std::u16string(where));
    // The address was allocated for the caller, who has to free it.
    SysFreeString(where);
}

TEST_F(BrowserTest, CancelledNavigationStopsAfterBeforeNavigateAndKeepsThePage) {
    Go(u"http://first.example/");
    sink.events.clear();
    // Set after the first navigation, so that one completes. rfind with position 0 tests for a
    // prefix: it looks at the start of the address and nowhere else.
    sink.cancelNavigation = [](const std::u16string& url) { return url.rfind(u"javascript:", 0) == 0; };
    // A navigation that the sink cancels still returns S_OK, so the result alone does not tell
    // whether the page changed.
    EXPECT_EQ(S_OK, Go(u"javascript:alert(1)"));
    EXPECT_EQ(std::vector<std::string>({"BeforeNavigate2"}), sink.events);
    EXPECT_EQ(std::u16string(u"http://first.example/"), standIn->Location());
    // The history keeps cancelled attempts too, marked as such, while the location stays with the
    // first page.
    ASSERT_EQ(2u, standIn->History().size());
    EXPECT_FALSE(standIn->History()[0].cancelled);
    EXPECT_TRUE(standIn->History()[1].cancelled);
    EXPECT_EQ("javascript:alert(1)", standIn->History()[1].urlText);
}

TEST_F(BrowserTest, FlagsTargetHeadersAndPostDataReachTheSinkAndTheHistory) {
    VARIANT flags, post, headers, target;
    VariantInit(&flags);
    flags.vt = VT_I4;
    flags.lVal = navNoReadFromCache;
    VariantInit(&post);
    post.vt = VT_ARRAY | VT_UI1;
    // The post data is a byte array of exactly three bytes, without a terminating zero.
    post.parray = SafeArrayCreateVector(VT_UI1, 0, 3);
    std::memcpy(post.parray->pvData, "a=1", 3);
    VariantInit(&headers);
    headers.vt = VT_BSTR;
    headers.bstrVal = SysAllocString(u"Content-Type: application/x-www-form-urlencoded\r\n");
    VariantInit(&target);
    target.vt = VT_BSTR;
    target.bstrVal = SysAllocString(u"_self");

    ASSERT_EQ(S_OK, Go(u"https://example.com/post", &flags, &post, &headers, &target));
    ASSERT_EQ(1u, sink.before.size());
    const auto& b = sink.before[0];
    EXPECT_EQ(VT_I4, b.flagsType);
    EXPECT_EQ(navNoReadFromCache, b.flags);
    EXPECT_EQ(VT_ARRAY | VT_UI1, b.postType);
    EXPECT_EQ(std::vector<BYTE>({'a', '=', '1'}), b.post);
    EXPECT_EQ(std::u16string(u"_self"), b.target);
    EXPECT_EQ(std::u16string(u"Content-Type: application/x-www-form-urlencoded\r\n"), b.headers);

    const BrowserNavigation& nav = standIn->History().at(0);
    EXPECT_TRUE(nav.hasPostData);
    EXPECT_EQ(b.post, nav.postData);
    EXPECT_EQ(navNoReadFromCache, nav.flags);
    EXPECT_FALSE(nav.viaNavigate2);
    // The navigation only borrowed its arguments, so they are freed here. flags holds a plain
    // number and needs no clearing.
    VariantClear(&post);
    VariantClear(&headers);
    VariantClear(&target);
}

TEST_F(BrowserTest, NavigateTwoTakesTheAddressAsAVariantAndRefusesBadArguments) {
    VARIANT url;
    VariantInit(&url);
    url.vt = VT_BSTR;
    url.bstrVal = SysAllocString(u"about:blank");
    EXPECT_EQ(S_OK, browser->Navigate2(&url, nullptr, nullptr, nullptr, nullptr));
    EXPECT_TRUE(standIn->History().at(0).viaNavigate2);
    EXPECT_EQ("about:blank", standIn->LocationText());

    // A variant that points to another variant, as scripting callers pass it. The browser has to
    // follow the pointer to url, which goes on owning the string, so byRef is not cleared.
    VARIANT byRef;
    VariantInit(&byRef);
    byRef.vt = VT_BYREF | VT_VARIANT;
    byRef.pvarVal = &url;
    EXPECT_EQ(S_OK, browser->Navigate2(&byRef, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(2u, standIn->History().size());

    VARIANT number;
    VariantInit(&number);
    number.vt = VT_I4;
    EXPECT_EQ(E_INVALIDARG, browser->Navigate2(&number, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(E_INVALIDARG, browser->Navigate2(nullptr, nullptr, nullptr, nullptr, nullptr));
    // A string in the place of the flags is refused and not converted to a number.
    EXPECT_EQ(E_INVALIDARG, Go(u"http://x/", &url)); // flags as a string
    EXPECT_EQ(E_INVALIDARG, browser->Navigate(nullptr, nullptr, nullptr, nullptr, nullptr));
    // The refused calls left no entry: the count is still the two that succeeded.
    EXPECT_EQ(2u, standIn->History().size());
    VariantClear(&url);
}

TEST_F(BrowserTest, DocumentLoadsHtmlFromAStreamAndRecordsPrinting) {
    IDispatch* none = reinterpret_cast<IDispatch*>(1);
    // Before the first navigation there is no document. S_FALSE passes a SUCCEEDED test, so
    // callers have to look at the pointer as well.
    EXPECT_EQ(S_FALSE, browser->get_Document(&none));
    EXPECT_EQ(nullptr, none);

    Go(u"about:blank");
    IDispatch* doc = nullptr;
    ASSERT_EQ(S_OK, browser->get_Document(&doc));
    IPersistStreamInit* persist = nullptr;
    ASSERT_EQ(S_OK, doc->QueryInterface(IID_IPersistStreamInit, reinterpret_cast<void**>(&persist)));
    const char html[] = "<html><body>\xc4\xe3\xba\xc3</body></html>"; // GBK bytes
    // sizeof counts the terminating zero, so the stream delivers one byte more than the text has.
    HGLOBAL block = GlobalAlloc(GPTR, sizeof(html));
    std::memcpy(block, html, sizeof(html));
    IStream* stream = nullptr;
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(block, TRUE, &stream));
    // InitNew comes before Load, as in hosts that write their own page into an empty document.
    EXPECT_EQ(S_OK, persist->InitNew());
    EXPECT_EQ(S_OK, persist->Load(stream));
    EXPECT_EQ(std::string(html), standIn->DocumentHtml()); // the terminating zero is not text
    EXPECT_EQ(1, standIn->DocumentLoads());
    EXPECT_EQ(E_POINTER, persist->Load(nullptr));
    stream->Release();
    persist->Release();

    IOleCommandTarget* cmd = nullptr;
    ASSERT_EQ(S_OK, doc->QueryInterface(IID_IOleCommandTarget, reinterpret_cast<void**>(&cmd)));
    EXPECT_EQ(S_OK, cmd->Exec(nullptr, OLECMDID_PRINT, OLECMDEXECOPT_DODEFAULT, nullptr, nullptr));
    EXPECT_EQ(OLECMDERR_E_NOTSUPPORTED, cmd->Exec(nullptr, OLECMDID_SAVEAS, 0, nullptr, nullptr));
    // The print command is valid only without a command group; the same number inside an unknown
    // group is a different error from an unsupported command.
    EXPECT_EQ(OLECMDERR_E_UNKNOWNGROUP, cmd->Exec(&IID_IUnknown, OLECMDID_PRINT, 0, nullptr, nullptr));
    // The two refused commands are not recorded, so one entry is left.
    ASSERT_EQ(1u, standIn->Commands().size());
    EXPECT_EQ(static_cast<DWORD>(OLECMDID_PRINT), standIn->Commands()[0].cmdId);
    EXPECT_EQ(static_cast<DWORD>(OLECMDEXECOPT_DODEFAULT), standIn->Commands()[0].execOpt);
    EXPECT_FALSE(standIn->Commands()[0].hasGroup);
    cmd->Release();
    doc->Release();

    // A new navigation gives a new, empty document.
    Go(u"about:blank");
    // The document taken earlier was released above. HTML that was loaded into it does not carry
    // over, so a host must load its page again after each navigation.
    EXPECT_EQ("", standIn->DocumentHtml());
}

TEST_F(BrowserTest, PageCloseGoesAheadUnlessASinkCancels) {
    sink.cancelClose = true;
    // A false result means that the sink refused and the browser is still open. OnQuit must not be
    // fired in that case.
    EXPECT_FALSE(standIn->SimulatePageClose());
    EXPECT_FALSE(standIn->IsClosed());
    EXPECT_EQ(std::vector<std::string>({"WindowClosing"}), sink.events);

    sink.cancelClose = false;
    EXPECT_TRUE(standIn->SimulatePageClose());
    EXPECT_TRUE(standIn->IsClosed());
    EXPECT_EQ(std::vector<std::string>({"WindowClosing", "WindowClosing", "OnQuit"}), sink.events);
    // A closed browser still exists and can be called, but it refuses to navigate.
    EXPECT_EQ(E_FAIL, Go(u"http://after.close/"));
}

TEST_F(BrowserTest, RightClickAsksTheSitesHandlerAndOtherwiseShowsTheStandardMenu) {
    // The result is true when the standard menu was shown. Without a site there is nobody to ask,
    // so it is shown.
    EXPECT_TRUE(standIn->SimulateRightClick(POINT{5, 6})); // no site at all
    SetSite();
    Go(u"about:blank");
    site.contextMenuResult = S_OK;
    // The handler answers S_OK, which means the host has dealt with the click, and no standard
    // menu appears.
    EXPECT_FALSE(standIn->SimulateRightClick(POINT{10, 20}));
    EXPECT_EQ(1, site.contextMenus);
    EXPECT_EQ(static_cast<DWORD>(CONTEXT_MENU_DEFAULT), site.lastMenuId);
    EXPECT_EQ(10, site.lastPoint.x);
    EXPECT_EQ(20, site.lastPoint.y);
    EXPECT_TRUE(site.menuHadTarget);
    site.contextMenuResult = S_FALSE;
    EXPECT_TRUE(standIn->SimulateRightClick(POINT{0, 0}));
    site.hasHandler = false;
    EXPECT_TRUE(standIn->SimulateRightClick(POINT{0, 0}));
    // The third click did not reach the handler, since the site no longer answers for that
    // interface.
    EXPECT_EQ(2, site.contextMenus);
    // The three are the click without a site, the one answered with S_FALSE and the one without a
    // handler.
    EXPECT_EQ(3, standIn->StandardMenusShown());
    // The site is released when the browser goes (TearDown checks the count).
}

TEST_F(BrowserTest, HostInfoIsAskedForEveryDocumentAndPageAddressesAreTranslated) {
    SetSite();
    Go(u"about:blank");
    Go(u"https://example.com/");
    // One question for each of the two navigations, so a change of hostFlags takes effect with the
    // next document.
    EXPECT_EQ(2, standIn->HostInfoQueries());
    EXPECT_EQ(static_cast<DWORD>(DOCHOSTUIFLAG_NO3DBORDER), standIn->LastHostInfoFlags());

    site.translateTo = u"https://example.com/translated";
    standIn->SimulatePageNavigate(u"https://example.com/link");
    // Just the link inside the page was offered for translation. The two addresses the host itself
    // went to are not in the list.
    EXPECT_EQ(std::vector<std::u16string>({u"https://example.com/link"}), site.translated);
    const BrowserNavigation& nav = standIn->History().back();
    EXPECT_EQ(std::u16string(u"https://example.com/translated"), nav.url);
    EXPECT_TRUE(nav.fromPage);
    EXPECT_EQ(navHyperlink, nav.flags);
}

TEST_F(BrowserTest, StatusTextNewWindowAndAddressBar) {
    // Eight bytes in 936 reach the sink as four UTF-16 characters, as event strings are BSTRs.
    standIn->SimulateStatusTextA("\xd5\xfd\xd4\xda\xb4\xf2\xbf\xaa"); // GBK "正在打开"
    ASSERT_EQ(1u, sink.statusTexts.size());
    EXPECT_EQ(std::u16string(u"正在打开"), sink.statusTexts[0]);

    EXPECT_TRUE(standIn->SimulateNewWindow());
    sink.cancelNewWindow = true;
    EXPECT_FALSE(standIn->SimulateNewWindow());
    // The refused window is not counted.
    EXPECT_EQ(1, standIn->NewWindowsOpened());

    // Starts as VARIANT_TRUE, so the check shows that the call wrote the value and that the bar is
    // off at first.
    VARIANT_BOOL bar = VARIANT_TRUE;
    EXPECT_EQ(S_OK, browser->get_AddressBar(&bar));
    EXPECT_EQ(VARIANT_FALSE, bar);
    EXPECT_EQ(S_OK, browser->put_AddressBar(VARIANT_TRUE));
    EXPECT_EQ(VARIANT_TRUE, standIn->AddressBar());

    Go(u"about:blank");
    // Drops the events of the navigation above, so the list compared below holds those of Refresh
    // and Stop alone.
    sink.events.clear();
    EXPECT_EQ(S_OK, browser->Refresh());
    EXPECT_EQ(S_OK, browser->Stop());
    EXPECT_EQ(1, standIn->Refreshes());
    EXPECT_EQ(1, standIn->Stops());
    // A refresh does not ask BeforeNavigate2 again.
    EXPECT_EQ(std::vector<std::string>({"DownloadBegin", "DownloadComplete"}), sink.events);
}

TEST_F(BrowserTest, UnadvisedSinksHearNothingAndNonSinksCannotConnect) {
    ASSERT_EQ(S_OK, point->Unadvise(cookie));
    // The cookie is used up by the first call, and a second one finds no connection.
    EXPECT_EQ(CONNECT_E_NOCONNECTION, point->Unadvise(cookie));
    EXPECT_EQ(1u, sink.refs);
    Go(u"about:blank");
    EXPECT_TRUE(sink.events.empty());

    CountedUnknown notASink;
    DWORD other = 7;
    EXPECT_EQ(CONNECT_E_CANNOTCONNECT, point->Advise(&notASink, &other));
    // A refused Advise sets the cookie to 0, and the check after it shows that the object's
    // reference count is unchanged.
    EXPECT_EQ(0u, other);
    EXPECT_EQ(1u, notASink.refs);
    // Advise again so that TearDown's Unadvise has a connection to end.
    ASSERT_EQ(S_OK, point->Advise(&sink, &cookie));
}

// ---------- hosting the control in a window ----------

namespace {

// Two tests call this. The second registration finds the class already there, so its result is not
// checked; creating the window works either way.
HWND MakeParentWindow() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "ComTestParent";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "ComTestParent", "parent", WS_OVERLAPPED, 0, 0, 400, 300, nullptr, nullptr,
                           nullptr, nullptr);
}

} // namespace

TEST(ComControlHost, WindowHoldsTheControlOnTheContainersSiteUntilItIsDestroyed) {
    HWND parent = MakeParentWindow();
    ASSERT_NE(nullptr, parent);
    const RECT rect{5, 6, 105, 56};
    // The rectangle gives edges, not a size: from 5, 6 to 105, 56 is 100 wide and 50 high. The
    // last argument becomes the child window's ID.
    HWND host = CreateControlWindow(CLSID_WebBrowser, nullptr, WS_CHILD | WS_VISIBLE, rect, parent, 59648);
    ASSERT_NE(nullptr, host);
    EXPECT_EQ(host, GetDlgItem(parent, 59648));
    RECT r{};
    GetWindowRect(host, &r);
    // GetWindowRect gives screen coordinates. The rectangle is converted to the parent's as two
    // points, which is why the count is 2.
    MapWindowPoints(nullptr, parent, reinterpret_cast<LPPOINT>(&r), 2);
    EXPECT_EQ(5, r.left);
    EXPECT_EQ(56, r.bottom);

    // The pointer is borrowed from the host window and is not released here. The check for live
    // objects at the end would fail if the call had added a reference.
    CWebBrowserStandIn* browser = GetWebBrowserStandIn(GetControlUnknown(host));
    ASSERT_NE(nullptr, browser);
    IOleClientSite* site = GetControlContainerSite(host);
    ASSERT_NE(nullptr, site);
    EXPECT_EQ(site, browser->ClientSite());
    // The container's site has no UI handler: the control shows its standard menu.
    void* handler = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOINTERFACE, site->QueryInterface(IID_IDocHostUIHandler, &handler));
    EXPECT_EQ(nullptr, handler);
    EXPECT_TRUE(browser->SimulateRightClick(POINT{1, 1}));
    // A window that holds no control gives null.
    EXPECT_EQ(nullptr, GetControlUnknown(parent));

    EXPECT_EQ(1u, comprobe::LiveBrowsers());
    // Destroying the parent takes the child window with it, and the host then lets go of the
    // control. No Release is needed from the test, and both borrowed pointers are invalid from
    // here on.
    DestroyWindow(parent);
    EXPECT_FALSE(IsWindow(host));
    EXPECT_EQ(0u, comprobe::LiveBrowsers());
    EXPECT_EQ(0u, comprobe::LiveObjects());
}

TEST(ComControlHost, NoWindowWithoutTheControl) {
    HWND parent = MakeParentWindow();
    comprobe::SetWebBrowserAvailable(false);
    const RECT rect{0, 0, 10, 10};
    // If the control cannot be created, the window must not be left behind empty; the check for a
    // child below covers both failures.
    EXPECT_EQ(nullptr, CreateControlWindow(CLSID_WebBrowser, nullptr, WS_CHILD, rect, parent, 1));
    comprobe::SetWebBrowserAvailable(true);
    // The control is available again here, so this second failure comes from the class ID alone.
    EXPECT_EQ(nullptr, CreateControlWindow(IID_IStream, nullptr, WS_CHILD, rect, parent, 1));
    EXPECT_EQ(nullptr, GetWindow(parent, GW_CHILD));
    DestroyWindow(parent);
    EXPECT_EQ(0u, comprobe::LiveObjects());
}
