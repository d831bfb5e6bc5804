// The embedded browser window: placement over a dialog's placeholder, its own
// client site and UI handler, navigation with post data, HTML texts, the
// context-menu modes, status text to the frame, pages that try to close it,
// and the address policy on every navigation.
#include "orvanta/frame/browser_ctrl.h"
#include "fixture/gbk_text.h"

#include "orvanta/support/address_policy.h"
#include "win/debug_output.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const UINT kPlaceholderId = 6262;

// A frame window with a dialog-like child that holds the placeholder static
// at (10, 20) - (310, 220), as a dialog template would place it.
class BrowserCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The debug sink outlives a test, so text traced by an earlier one must not satisfy or
        // spoil a check here.
        debugsink::Clear();
        ASSERT_TRUE(frame.CreateEx(0, AfxRegisterWndClass(0), "frame", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600,
                                   nullptr, nullptr));
        ASSERT_TRUE(dialog.Create(AfxRegisterWndClass(0), "dialog", WS_CHILD | WS_VISIBLE,
                                  CRect(0, 0, 600, 500), &frame, 100));
        // For a child window the menu argument carries the control id, which is how GetDlgItem
        // later finds the placeholder by 6262.
        placeholder =
            CreateWindowExA(0, "Static", "", WS_CHILD | WS_VISIBLE, 10, 20, 300, 200, dialog.m_hWnd,
                            reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kPlaceholderId)), nullptr, nullptr);
        ASSERT_NE(nullptr, placeholder);
    }
    // The order matters: the browser goes first, while its parent windows still exist, then the
    // frame with the dialog inside it, and the counters are read last. Deleting a null browser is
    // harmless, so tests that never made one, or deleted it themselves, need nothing special.
    void TearDown() override {
        delete browser;
        browser = nullptr;
        if (frame.m_hWnd) {
            frame.DestroyWindow();
        }
        // The allowed root is set through a free function and would otherwise carry over into the
        // next test.
        SetAllowedFileRoot(nullptr);
        // The root is set only by MakeTerminalDirectory. Its parent is the temporary directory
        // itself, so removing the parent also takes outside.html. The error code keeps a failed
        // removal from throwing out of TearDown.
        if (!root.empty()) {
            std::error_code ec;
            fs::remove_all(root.parent_path(), ec);
        }
        // Every reference the browser window took was given back.
        EXPECT_EQ(0u, comprobe::LiveBrowsers());
        EXPECT_EQ(0u, comprobe::LiveObjects());
        EXPECT_EQ(0u, comprobe::LiveStrings());
        EXPECT_EQ(0u, comprobe::LiveArrays());
        EXPECT_EQ(0u, globalmem::LiveBlocks());
    }

    // Creates the browser over the placeholder, as the dialogs do.
    void CreateBrowser(const RECT* rect = nullptr) {
        // TRUE asks for the browser's own client site and UI handler; the test that passes FALSE
        // shows the container's site staying in place.
        browser = new CBrowserCtrl(TRUE);
        ASSERT_TRUE(browser->Create(&dialog, kPlaceholderId, rect));
        // The lookup has to follow Create, because m_pWebBrowser is still null before it.
        standIn = GetWebBrowserStandIn(browser->m_pWebBrowser);
        ASSERT_NE(nullptr, standIn);
    }

    // GetWindowRect answers in screen coordinates. Converting them to the dialog's client area
    // makes the result comparable with the numbers the windows were created with, wherever the
    // frame stands.
    CRect RectInDialog(HWND hwnd) {
        CRect r;
        ::GetWindowRect(hwnd, &r);
        dialog.ScreenToClient(&r);
        return r;
    }

    // A terminal directory with one document, and a file beside it.
    void MakeTerminalDirectory() {
        // mkdtemp overwrites the six X characters in place, so this must be a writable array;
        // afterwards it holds the real path.
        char pattern[] = "/tmp/orv_browser_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        // The root is one level below the temporary directory, which leaves room for a file that
        // exists but lies outside the root.
        root = fs::path(pattern) / "term";
        fs::create_directories(root);
        std::ofstream(root / "JJTZXZ.html") << "<html></html>";
        std::ofstream(fs::path(pattern) / "outside.html") << "<html></html>";
        // From here on the address policy accepts files under term, while outside.html next to it
        // stays refused.
        SetAllowedFileRoot(root.c_str());
    }

    CFrameWnd frame;
    CWnd dialog;
    HWND placeholder = nullptr;
    // Owned by the fixture and deleted in TearDown. A test that deletes it must set it to null
    // again, or it would be deleted twice.
    CBrowserCtrl* browser = nullptr;
    // Borrowed from the control, not owned. It must not be used once the browser window is
    // destroyed, because the control goes with it.
    CWebBrowserStandIn* standIn = nullptr;
    fs::path root;
};

} // namespace

// The placeholder was created at 10, 20 with size 300 by 200, which gives the right edge 310 and
// the bottom edge 220 expected here. The browser takes over the id as well, so dialog code that
// looks up 6262 now gets the browser.
TEST_F(BrowserCtrlTest, TakesThePlaceholdersRectangleAndIdAndDestroysIt) {
    CreateBrowser();
    EXPECT_FALSE(IsWindow(placeholder));
    EXPECT_EQ(browser->m_hWnd, ::GetDlgItem(dialog.m_hWnd, kPlaceholderId));
    EXPECT_EQ(CRect(10, 20, 310, 220), RectInDialog(browser->m_hWnd));
    EXPECT_EQ(static_cast<int>(kPlaceholderId), browser->GetDlgCtrlID());
    CString name;
    browser->GetWindowText(name);
    EXPECT_EQ(CString("BrowserCtrl"), name);
    const DWORD style = browser->GetStyle();
    // The mask limits the comparison to the three styles that matter, so additional style bits do
    // not fail the test.
    EXPECT_EQ(static_cast<DWORD>(WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS),
              style & (WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS));

    // The control is the only child, filling the window.
    HWND control = browser->m_wndControl.m_hWnd;
    ASSERT_NE(nullptr, control);
    EXPECT_EQ(control, ::GetWindow(browser->m_hWnd, GW_CHILD));
    EXPECT_EQ(nullptr, ::GetWindow(control, GW_HWNDNEXT));
    EXPECT_EQ(BROWSER_CONTROL_ID, ::GetDlgCtrlID(control));
    CRect client;
    ::GetClientRect(control, &client);
    // The client area has the placeholder's full 300 by 200, because the control's border lies
    // outside the browser window and takes nothing from the page.
    EXPECT_EQ(300, client.Width());
    EXPECT_EQ(200, client.Height());
}

// The caller's rectangle wins over the placeholder's, but the placeholder must still be destroyed.
// Otherwise two children of the dialog would share one id and GetDlgItem could return the wrong
// one.
TEST_F(BrowserCtrlTest, AnExplicitRectangleIsKeptAndThePlaceholderStillGoes) {
    const CRect rect(40, 50, 240, 150);
    CreateBrowser(&rect);
    EXPECT_FALSE(IsWindow(placeholder));
    EXPECT_EQ(rect, RectInDialog(browser->m_hWnd));
    EXPECT_EQ(browser->m_hWnd, ::GetDlgItem(dialog.m_hWnd, kPlaceholderId));
}

TEST_F(BrowserCtrlTest, WithoutAPlaceholderTheWindowIsEmptyButCreated) {
    browser = new CBrowserCtrl(TRUE);
    // No child of the dialog has the id 7292, so there is no rectangle to take over and the window
    // gets size zero. The placeholder with the other id must be left alone.
    ASSERT_TRUE(browser->Create(&dialog, 7292, nullptr));
    EXPECT_TRUE(IsWindow(placeholder));
    EXPECT_EQ(CRect(0, 0, 0, 0), RectInDialog(browser->m_hWnd));
    EXPECT_EQ(browser->m_hWnd, ::GetDlgItem(dialog.m_hWnd, 7292));
}

TEST_F(BrowserCtrlTest, ASecondCreateDoesNothingAndReportsSuccess) {
    CreateBrowser();
    HWND first = browser->m_hWnd;
    IWebBrowser2* control = browser->m_pWebBrowser;
    const CRect other(0, 0, 50, 50);
    // Both the id and the rectangle differ from the first call, so a second Create that applied
    // either of them would show up in the checks below.
    EXPECT_TRUE(browser->Create(&dialog, 9999, &other));
    EXPECT_EQ(first, browser->m_hWnd);
    EXPECT_EQ(control, browser->m_pWebBrowser);
    EXPECT_EQ(CRect(10, 20, 310, 220), RectInDialog(first));
    EXPECT_EQ(1u, comprobe::LiveBrowsers());
}

TEST_F(BrowserCtrlTest, CreateFailsWithoutTheControlAndTheCallsThenDoNothing) {
    comprobe::SetWebBrowserAvailable(false);
    browser = new CBrowserCtrl(TRUE);
    EXPECT_FALSE(browser->Create(&dialog, kPlaceholderId, nullptr));
    // Switched back at once, because the setting is not part of the fixture and would make Create
    // fail in later tests.
    comprobe::SetWebBrowserAvailable(true);
    EXPECT_EQ(nullptr, browser->m_pWebBrowser);
    // With m_pWebBrowser null these calls must simply return, so a caller need not check whether
    // Create succeeded.
    browser->Navigate("https://example.com/");
    browser->LoadHtml("<p>x</p>");
    browser->Refresh();
    browser->Stop();
    browser->SetAddressBar(TRUE);
    EXPECT_EQ(nullptr, browser->GetDocument());
    EXPECT_EQ(0u, comprobe::LiveBrowsers());
}

TEST_F(BrowserCtrlTest, OwnSiteAndHandlerReplaceTheContainersSite) {
    CreateBrowser();
    IOleClientSite* site = standIn->ClientSite();
    EXPECT_EQ(static_cast<IOleClientSite*>(&browser->m_xOleClientSite), site);
    ASSERT_NE(nullptr, browser->m_pDefaultSite);
    // The container's site is kept in m_pDefaultSite when the browser's own site replaces it,
    // since calls are still handed on to it.
    EXPECT_EQ(GetControlContainerSite(browser->m_wndControl.m_hWnd), browser->m_pDefaultSite);
    EXPECT_EQ(nullptr, browser->m_pDefaultUIHandler); // the container's site has none

    // One reference count for both interfaces; the owner keeps the first one.
    IDocHostUIHandler* handler = nullptr;
    ASSERT_EQ(S_OK, site->QueryInterface(IID_IDocHostUIHandler, reinterpret_cast<void**>(&handler)));
    EXPECT_EQ(static_cast<IDocHostUIHandler*>(&browser->m_xDocHostUIHandler), handler);
    IUnknown* unk = nullptr;
    // COM requires the same IUnknown pointer from whichever interface is asked. The handler must
    // therefore answer with the client site's pointer and not its own.
    ASSERT_EQ(S_OK, handler->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&unk)));
    EXPECT_EQ(static_cast<IUnknown*>(site), unk);
    // The count is read while the two references from the successful queries are still held.
    // Releasing one through each interface must lower the same counter by two.
    const LONG before = browser->m_nRef;
    unk->Release();
    handler->Release();
    EXPECT_EQ(before - 2, browser->m_nRef);
    EXPECT_EQ(E_INVALIDARG, site->QueryInterface(IID_IUnknown, nullptr));
    // The output pointer starts as a non-null dummy, so the check proves that a failed query
    // clears it. The same trick is used for the output arguments below.
    void* none = reinterpret_cast<void*>(1);
    EXPECT_EQ(E_NOINTERFACE, site->QueryInterface(IID_IOleObject, &none));
    EXPECT_EQ(nullptr, none);

    // Without a default UI handler the handler answers as the table says.
    DOCHOSTUIINFO info{};
    EXPECT_EQ(E_NOTIMPL, browser->m_xDocHostUIHandler.GetHostInfo(&info));
    LPWSTR out = reinterpret_cast<LPWSTR>(1);
    EXPECT_EQ(S_FALSE, browser->m_xDocHostUIHandler.TranslateUrl(0, nullptr, &out));
    EXPECT_EQ(nullptr, out);
    IDispatch* external = reinterpret_cast<IDispatch*>(1);
    EXPECT_EQ(E_NOTIMPL, browser->m_xDocHostUIHandler.GetExternal(&external));
    EXPECT_EQ(nullptr, external);
    // The client site hands on to the container's site.
    EXPECT_EQ(S_OK, site->ShowObject());
    EXPECT_EQ(S_OK, site->OnShowWindow(TRUE));
    IOleContainer* container = reinterpret_cast<IOleContainer*>(1);
    EXPECT_EQ(E_NOINTERFACE, site->GetContainer(&container));
    EXPECT_EQ(nullptr, container);
}

// The UI handler a container's site may have: the browser's own handler hands
// its calls on to it.
class ContainerUIHandler : public IDocHostUIHandler {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** ppv) override {
        return QueryInterfaceFrom(this, riid, ppv, {{IID_IUnknown, this}, {IID_IDocHostUIHandler, this}});
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    // Release counts but never deletes, because the test keeps this object on its stack and reads
    // the count afterwards.
    STDMETHODIMP_(ULONG) Release() override { return --refs; }
    // E_ACCESSDENIED is a result the other methods here do not return, so the test can tell that
    // the answer came from the container.
    STDMETHODIMP ShowContextMenu(DWORD, POINT*, IUnknown*, IDispatch*) override {
        return Note("menu", E_ACCESSDENIED);
    }
    STDMETHODIMP GetHostInfo(DOCHOSTUIINFO*) override { return Note("info", S_OK); }
    STDMETHODIMP ShowUI(DWORD, IOleInPlaceActiveObject*, IOleCommandTarget*, IOleInPlaceFrame*,
                        IOleInPlaceUIWindow*) override {
        return Note("showui", S_OK);
    }
    STDMETHODIMP HideUI() override { return Note("hideui", S_OK); }
    STDMETHODIMP UpdateUI() override { return Note("updateui", S_OK); }
    STDMETHODIMP EnableModeless(BOOL) override { return Note("modeless", S_OK); }
    STDMETHODIMP OnDocWindowActivate(BOOL) override { return Note("docactivate", S_OK); }
    STDMETHODIMP OnFrameWindowActivate(BOOL) override { return Note("frameactivate", S_OK); }
    STDMETHODIMP ResizeBorder(LPCRECT, IOleInPlaceUIWindow*, BOOL) override { return Note("border", S_OK); }
    STDMETHODIMP TranslateAccelerator(LPMSG, const GUID*, DWORD) override { return Note("accel", S_FALSE); }
    STDMETHODIMP GetOptionKeyPath(LPOLESTR*, DWORD) override { return Note("keypath", S_FALSE); }
    STDMETHODIMP GetDropTarget(IDropTarget*, IDropTarget**) override { return Note("drop", dropResult); }
    STDMETHODIMP GetExternal(IDispatch**) override { return Note("external", S_OK); }
    STDMETHODIMP TranslateUrl(DWORD, LPWSTR, LPWSTR*) override { return Note("url", S_OK); }
    STDMETHODIMP FilterDataObject(IDataObject*, IDataObject**) override { return Note("filter", S_OK); }

    // Logs the call by a short name and returns the chosen result, so one list shows both which
    // calls arrived and in which order.
    HRESULT Note(const char* call, HRESULT result) {
        calls.push_back(call);
        return result;
    }
    ULONG refs = 0;
    HRESULT dropResult = S_FALSE;
    std::vector<std::string> calls;
};

TEST_F(BrowserCtrlTest, AContainersUIHandlerGetsTheCallsHandedOn) {
    CreateBrowser();
    ContainerUIHandler container;
    container.AddRef(); // the reference the browser keeps, as Create takes it
    // Put in by hand, since the container's real site offers no UI handler.
    browser->m_pDefaultUIHandler = &container;
    IDocHostUIHandler& handler = browser->m_xDocHostUIHandler;
    POINT pt{5, 5};

    // Mode 1 suppresses the menu without asking; mode 0 answers what the container says.
    EXPECT_EQ(S_OK, handler.ShowContextMenu(0, &pt, nullptr, nullptr));
    EXPECT_TRUE(container.calls.empty());
    browser->m_nContextMenuMode = 0;
    EXPECT_EQ(E_ACCESSDENIED, handler.ShowContextMenu(0, &pt, nullptr, nullptr));

    // A drop target the container declines (S_FALSE) becomes a failure.
    IDropTarget* drop = nullptr;
    EXPECT_EQ(E_FAIL, handler.GetDropTarget(nullptr, &drop));
    container.dropResult = S_OK;
    EXPECT_EQ(S_OK, handler.GetDropTarget(nullptr, &drop));

    DOCHOSTUIINFO info{};
    EXPECT_EQ(S_OK, handler.GetHostInfo(&info));
    EXPECT_EQ(S_OK, handler.ShowUI(0, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(S_OK, handler.HideUI());
    EXPECT_EQ(S_FALSE, handler.TranslateAccelerator(nullptr, nullptr, 0));
    LPWSTR url = nullptr;
    EXPECT_EQ(S_OK, handler.TranslateUrl(0, nullptr, &url));
    // The list holds one "menu" although the menu was asked for twice, because mode 1 answered the
    // first request itself. Both drop target calls are there, including the one whose S_FALSE was
    // turned into E_FAIL.
    EXPECT_EQ(container.calls,
              (std::vector<std::string>{"menu", "drop", "drop", "info", "showui", "hideui", "accel", "url"}));

    // The window gives its reference back when it goes.
    browser->DestroyWindow();
    EXPECT_EQ(nullptr, browser->m_pDefaultUIHandler);
    EXPECT_EQ(0u, container.refs);
}

TEST_F(BrowserCtrlTest, WithoutOwnSiteTheContainersSiteStays) {
    browser = new CBrowserCtrl(FALSE);
    ASSERT_TRUE(browser->Create(&dialog, kPlaceholderId, nullptr));
    standIn = GetWebBrowserStandIn(browser->m_pWebBrowser);
    EXPECT_EQ(GetControlContainerSite(browser->m_wndControl.m_hWnd), standIn->ClientSite());
    // Nothing was replaced, so there is no earlier site to keep.
    EXPECT_EQ(nullptr, browser->m_pDefaultSite);
    EXPECT_TRUE(standIn->SimulateRightClick(CPoint(3, 4))); // nothing suppresses the menu
}

TEST_F(BrowserCtrlTest, NavigatePassesFlagsAndPostDataWithoutTheTerminatingZero) {
    CreateBrowser();
    // The final 0 is the post data length and means that it is taken from the text: "a=1" gives
    // three bytes, without the closing zero.
    browser->Navigate("https://example.com/sign", navNoReadFromCache, nullptr, nullptr, "a=1", 0);
    ASSERT_EQ(1u, standIn->History().size());
    const BrowserNavigation& nav = standIn->History()[0];
    EXPECT_EQ("https://example.com/sign", nav.urlText);
    EXPECT_EQ(navNoReadFromCache, nav.flags);
    EXPECT_TRUE(nav.hasPostData);
    EXPECT_EQ(std::vector<BYTE>({'a', '=', '1'}), nav.postData);
    EXPECT_EQ(std::u16string(), nav.targetFrame);
    EXPECT_EQ(std::u16string(), nav.headers);
    EXPECT_FALSE(nav.viaNavigate2);
    EXPECT_FALSE(nav.cancelled);
    EXPECT_EQ("https://example.com/sign", standIn->LocationText());

    // An explicit length is taken as it is (zero bytes included); no post data: none.
    const char bytes[] = {'x', '\0', 'y'};
    // With the length 3 given, the zero in the middle is sent too; measuring the text would have
    // stopped after the x.
    browser->Navigate2("http://example.com/b", 0, "_self", "X-A: 1\r\n", bytes, 3);
    const BrowserNavigation& two = standIn->History().back();
    EXPECT_TRUE(two.viaNavigate2);
    EXPECT_EQ(std::vector<BYTE>({'x', '\0', 'y'}), two.postData);
    EXPECT_EQ(std::u16string(u"_self"), two.targetFrame);
    EXPECT_EQ(std::u16string(u"X-A: 1\r\n"), two.headers);
    browser->Navigate("http://example.com/c");
    EXPECT_FALSE(standIn->History().back().hasPostData);
}

TEST_F(BrowserCtrlTest, LoadHtmlShowsTheTextOnABlankPage) {
    CreateBrowser();
    // The four escaped bytes are two GBK characters. They must reach the document unchanged,
    // without a conversion on the way.
    const char* html = "<html><body>\xc4\xe3\xba\xc3</body></html>"; // GBK text, as it is
    browser->LoadHtml(html);
    ASSERT_EQ(1u, standIn->History().size());
    EXPECT_EQ("about:blank", standIn->History()[0].urlText);
    EXPECT_TRUE(standIn->History()[0].viaNavigate2);
    EXPECT_EQ(std::string(html), standIn->DocumentHtml());
    EXPECT_EQ(1, standIn->DocumentLoads());
    // An empty text still goes through a new blank page, so the history grows to two and the
    // earlier text disappears.
    browser->LoadHtml("");
    EXPECT_EQ("", standIn->DocumentHtml());
    EXPECT_EQ(2u, standIn->History().size());
}

TEST_F(BrowserCtrlTest, LoadHtmlBeforeCreateDoesNothing) {
    browser = new CBrowserCtrl(TRUE);
    browser->LoadHtml("<p>early</p>");
    EXPECT_EQ(nullptr, browser->m_hWnd);
    EXPECT_EQ(0u, comprobe::LiveBrowsers());
    // The early call must not leave a global memory block behind for a text that is never shown.
    EXPECT_EQ(0u, globalmem::LiveBlocks());
    ASSERT_TRUE(browser->Create(&dialog, kPlaceholderId, nullptr));
    standIn = GetWebBrowserStandIn(browser->m_pWebBrowser);
    EXPECT_TRUE(standIn->History().empty()); // nothing was kept for later
}

TEST_F(BrowserCtrlTest, ContextMenuModes) {
    CreateBrowser();
    browser->LoadHtml("<p>x</p>");
    EXPECT_EQ(1, browser->m_nContextMenuMode);
    EXPECT_FALSE(standIn->SimulateRightClick(CPoint(20, 30))); // mode 1: no menu
    browser->m_nContextMenuMode = 0;
    EXPECT_TRUE(standIn->SimulateRightClick(CPoint(20, 30))); // mode 0: the standard menu
    // Two right clicks were made but one menu is counted, which confirms that mode 1 stopped the
    // first before the standard menu came up.
    EXPECT_EQ(1, standIn->StandardMenusShown());
}

TEST_F(BrowserCtrlTest, APageCannotCloseTheControlOrOpenAWindow) {
    CreateBrowser();
    browser->Navigate("https://example.com/");
    EXPECT_FALSE(standIn->SimulatePageClose());
    EXPECT_FALSE(standIn->IsClosed());
    EXPECT_TRUE(IsWindow(browser->m_wndControl.m_hWnd));
    // A further navigation shows that the control still works after the refused close, and not
    // merely that its window exists.
    browser->Navigate("https://example.com/next");
    EXPECT_EQ("https://example.com/next", standIn->LocationText());

    EXPECT_FALSE(standIn->SimulateNewWindow());
    EXPECT_EQ(0, standIn->NewWindowsOpened());
    EXPECT_THAT(debugsink::Text(), orvtest::HasText("new window refused"));
}

TEST_F(BrowserCtrlTest, StatusTextReachesTheFramesMessageLine) {
    CreateBrowser();
    standIn->SimulateStatusText(u"正在打开页面");
    EXPECT_EQ(CString("正在打开页面"), frame.m_strMessageText); // GBK, as the frame keeps texts
    // An empty status text is passed on as well, so that the old message does not stay on the
    // line.
    standIn->SimulateStatusText(u"");
    EXPECT_EQ(CString(""), frame.m_strMessageText);
}

// The parent is a plain window with no frame above it. The fixture's frame also exists, and the
// check makes sure the text is not sent to that unrelated one.
TEST_F(BrowserCtrlTest, StatusTextWithoutAFrameGoesNowhere) {
    CWnd top;
    ASSERT_TRUE(
        top.CreateEx(0, AfxRegisterWndClass(0), "top", WS_OVERLAPPED, 0, 0, 300, 300, nullptr, nullptr));
    CBrowserCtrl lone(TRUE);
    ASSERT_TRUE(lone.Create(&top, 1, nullptr));
    GetWebBrowserStandIn(lone.m_pWebBrowser)->SimulateStatusText(u"x");
    EXPECT_EQ(CString(), frame.m_strMessageText);
    // Takes the browser's window down with its parent while both objects are still alive.
    top.DestroyWindow();
}

TEST_F(BrowserCtrlTest, NavigationPolicyCancelsAndTracesEverythingButWebBlankAndTerminalFiles) {
    MakeTerminalDirectory();
    CreateBrowser();
    const std::string inside = (root / "JJTZXZ.html").string();
    const std::string outside = (root.parent_path() / "outside.html").string();
    struct Case {
        std::string address;
        bool allowed;
    };
    // The outside file really exists, so its refusal comes from its place and not from being
    // missing. The last two addresses begin with the allowed root as text but step out of it
    // through "..", once plainly and once as %2e%2e, so comparing the beginning of the path would
    // not be enough.
    const Case cases[] = {
        {"https://example.com/fund?id=1", true},
        {"http://example.com/", true},
        {"about:blank", true},
        {inside, true},
        {"file://" + inside, true},
        {"javascript:window.close()", false},
        {"vbscript:msgbox(1)", false},
        {"data:text/html,<b>x</b>", false},
        {"res://shdoclc.dll/navcancl.htm", false},
        {"mk:@MSITStore:x.chm::/a.htm", false},
        {outside, false},
        {"file://" + outside, false},
        {(root / ".." / "outside.html").string(), false},
        {"file://" + (root / "%2e%2e" / "outside.html").string(), false},
    };
    for (const Case& c : cases) {
        // Cleared for each address, so that the trace of an earlier refusal cannot count for this
        // one.
        debugsink::Clear();
        const size_t before = standIn->History().size();
        // A copy of the location before the call, since a refused navigation must leave the page
        // where it was.
        const std::u16string location = standIn->Location();
        browser->Navigate(c.address.c_str());
        ASSERT_EQ(before + 1, standIn->History().size()) << c.address;
        const BrowserNavigation& nav = standIn->History().back();
        EXPECT_EQ(!c.allowed, nav.cancelled) << c.address;
        if (c.allowed) {
            EXPECT_EQ(c.address, standIn->LocationText());
            EXPECT_TRUE(debugsink::Output().IsEmpty()) << c.address;
        } else {
            EXPECT_EQ(location, standIn->Location()) << c.address;
            EXPECT_THAT(debugsink::Text(), orvtest::HasText("navigation refused: " + c.address)) << c.address;
        }
    }
}

TEST_F(BrowserCtrlTest, NavigationsThePageStartsPassThePolicyToo) {
    CreateBrowser();
    browser->Navigate("https://example.com/");
    // This navigation starts in the page and does not pass through Navigate, so it shows that the
    // policy is applied to the control's own navigation event.
    standIn->SimulatePageNavigateA("javascript:alert(document.cookie)");
    EXPECT_TRUE(standIn->History().back().cancelled);
    EXPECT_TRUE(standIn->History().back().fromPage);
    EXPECT_EQ("https://example.com/", standIn->LocationText());
    standIn->SimulatePageNavigateA("https://example.com/next");
    EXPECT_FALSE(standIn->History().back().cancelled);

    // The policy judges the exact address: one without an exact GBK form, or
    // with a zero inside, is refused rather than judged by an approximation.
    standIn->SimulatePageNavigate(u"https://example.com/\U0001F600");
    EXPECT_TRUE(standIn->History().back().cancelled);
    // The length is given because a plain literal would end at the zero: 20 characters of address,
    // the zero itself and 12 characters of script make 33.
    standIn->SimulatePageNavigate(std::u16string(u"https://example.com/\0javascript:x", 33));
    EXPECT_TRUE(standIn->History().back().cancelled);
    standIn->SimulatePageNavigate(u"https://example.com/\u4E2D\u6587"); // GBK has these
    EXPECT_FALSE(standIn->History().back().cancelled);
    // The two characters become two GBK bytes each, D6 D0 and CE C4.
    EXPECT_EQ("https://example.com/\xD6\xD0\xCE\xC4", standIn->LocationText());
}

TEST_F(BrowserCtrlTest, PrintCommandExecutesOnTheCurrentDocument) {
    CreateBrowser();
    browser->SendMessage(WM_COMMAND, BROWSER_PRINT_COMMAND, 0); // no document yet: nothing
    EXPECT_TRUE(standIn->Commands().empty());
    browser->LoadHtml("<p>print me</p>");
    browser->SendMessage(WM_COMMAND, BROWSER_PRINT_COMMAND, 0);
    ASSERT_EQ(1u, standIn->Commands().size());
    EXPECT_EQ(static_cast<DWORD>(OLECMDID_PRINT), standIn->Commands()[0].cmdId);
    EXPECT_EQ(static_cast<DWORD>(OLECMDEXECOPT_DODEFAULT), standIn->Commands()[0].execOpt);
    // No command group means the standard set of OLE commands, to which OLECMDID_PRINT belongs.
    EXPECT_FALSE(standIn->Commands()[0].hasGroup);
    EXPECT_FALSE(standIn->Commands()[0].hasIn);
}

TEST_F(BrowserCtrlTest, DocumentAddressBarRefreshAndStop) {
    CreateBrowser();
    EXPECT_EQ(nullptr, browser->GetDocument());
    browser->Navigate("about:blank");
    IDispatch* doc = browser->GetDocument();
    ASSERT_NE(nullptr, doc);
    // GetDocument hands out a reference that the caller must release; keeping it would fail the
    // live object count in TearDown.
    doc->Release();
    browser->SetAddressBar(TRUE);
    // VARIANT_TRUE is -1 while TRUE is 1, so the BOOL has to be converted and cannot be passed
    // through as it is.
    EXPECT_EQ(VARIANT_TRUE, standIn->AddressBar());
    browser->SetAddressBar(FALSE);
    EXPECT_EQ(VARIANT_FALSE, standIn->AddressBar());
    browser->Stop();
    browser->Refresh();
    EXPECT_EQ(1, standIn->Stops());
    EXPECT_EQ(1, standIn->Refreshes());
}

TEST_F(BrowserCtrlTest, SizingTheWindowSizesTheControlWithItsEdgeOutside) {
    CreateBrowser();
    browser->MoveWindow(0, 0, 400, 250);
    CRect inBrowser;
    ::GetWindowRect(browser->m_wndControl.m_hWnd, &inBrowser);
    browser->ScreenToClient(&inBrowser);
    // The control reaches two pixels past the browser window on each side: from -2 to 400 + 2
    // across and from -2 to 250 + 2 down. Its border is clipped away and the page fills the
    // visible 400 by 250.
    EXPECT_EQ(CRect(-2, -2, 402, 252), inBrowser);
    EXPECT_FALSE(browser->SendMessage(WM_ERASEBKGND, 0, 0)); // the control paints everything
}

TEST_F(BrowserCtrlTest, DestroyingTheWindowReleasesTheControl) {
    CreateBrowser();
    browser->Navigate("https://example.com/");
    browser->DestroyWindow();
    EXPECT_EQ(nullptr, browser->m_pWebBrowser);
    EXPECT_EQ(nullptr, browser->m_pDefaultSite);
    EXPECT_EQ(0u, comprobe::LiveBrowsers());
    browser->Navigate("https://example.com/again"); // nothing to navigate any more
    EXPECT_EQ(nullptr, browser->GetDocument());
    // The one remaining reference is the owner's. The control has returned those it took on the
    // site and handler, and the object itself stays until TearDown deletes it.
    EXPECT_EQ(1, browser->m_nRef);
}

TEST_F(BrowserCtrlTest, DeletingTheObjectWithItsWindowUpReleasesEverything) {
    CreateBrowser();
    browser->LoadHtml("<p>x</p>");
    // Saved beforehand, because the object that holds the handle is gone when the check needs it.
    HWND hwnd = browser->m_hWnd;
    delete browser;
    // Keeps TearDown from deleting the object a second time.
    browser = nullptr;
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(nullptr, ::GetDlgItem(dialog.m_hWnd, kPlaceholderId));
    EXPECT_EQ(0u, comprobe::LiveBrowsers());
}

namespace {

// A derived window that watches the hooks.
class WatchingBrowser : public CBrowserCtrl {
public:
    WatchingBrowser() : CBrowserCtrl(TRUE) {}
    void OnBeforeNavigate(LPCTSTR lpszURL, DWORD nFlags, LPCTSTR lpszTargetFrameName,
                          CByteArray& baPostedData, LPCTSTR lpszHeaders, BOOL* pbCancel) override {
        seen.push_back(std::string("before ") + lpszURL);
        // The bytes are copied, because the array belongs to the caller and the test looks at them
        // after the navigation.
        lastPost.assign(baPostedData.GetData(), baPostedData.GetData() + baPostedData.GetSize());
        lastFlags = nFlags;
        lastTarget = lpszTargetFrameName;
        // The hook sets the flag for addresses containing "blocked" and otherwise leaves it
        // untouched, so a test picks the outcome through the address.
        if (CString(lpszURL).Find("blocked") >= 0) {
            *pbCancel = TRUE;
        }
    }
    void OnNavigateComplete(LPCTSTR lpszURL) override { seen.push_back(std::string("complete ") + lpszURL); }
    void OnDocumentComplete(LPCTSTR lpszURL) override { seen.push_back(std::string("document ") + lpszURL); }

    std::vector<std::string> seen;
    std::vector<BYTE> lastPost;
    DWORD lastFlags = 0;
    CString lastTarget;
};

} // namespace

TEST_F(BrowserCtrlTest, HooksSeeAllowedNavigationsOnly) {
    auto* watching = new WatchingBrowser();
    // The base pointer is set as well, so that TearDown deletes the object. CreateBrowser cannot
    // be used here because it makes a plain CBrowserCtrl.
    browser = watching;
    ASSERT_TRUE(watching->Create(&dialog, kPlaceholderId, nullptr));
    standIn = GetWebBrowserStandIn(watching->m_pWebBrowser);
    watching->Navigate("https://example.com/a", navNoReadFromCache, "frame1", nullptr, "k=v", 0);
    // Checked before the next navigations, since a later call of the hook overwrites these values.
    EXPECT_EQ(std::vector<BYTE>({'k', '=', 'v'}), watching->lastPost);
    EXPECT_EQ(static_cast<DWORD>(navNoReadFromCache), watching->lastFlags);
    EXPECT_EQ(CString("frame1"), watching->lastTarget);
    watching->Navigate("javascript:void(0)");
    watching->Navigate("https://example.com/blocked");
    // Three navigations leave four entries. The first passes through all three hooks, the script
    // address is refused by the policy before any hook sees it, and the blocked one reaches the
    // first hook, which cancels it, so no completion follows.
    EXPECT_EQ(
        std::vector<std::string>({"before https://example.com/a", "complete https://example.com/a",
                                  "document https://example.com/a", "before https://example.com/blocked"}),
        watching->seen);
    EXPECT_TRUE(standIn->History().back().cancelled);
    EXPECT_EQ("https://example.com/a", standIn->LocationText());
}
