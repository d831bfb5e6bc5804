/*
 * Runs the notice and the reading dialog from a button on a small test screen and collects what
 * they leave behind. SetUp registers the screen's template and factory, Screen opens it on first
 * use, and RunNotice or RunRead stores the choice and set-up on it before clicking. OnRun then
 * builds the dialog, publishes a pointer to it while it is modal, and copies its results out
 * afterwards. State, Title and Browser are meant for that modal stretch, when a dialog is there to
 * look at.
 */
#include "compliance/disclosure_fixture.h"

#include "orvanta/frame/feature_classes.h"
#include "orvanta/resources/string_resources.h"

#include "host/iaddinport.h"
#include "win/debug_output.h"
#include "win/dlgtemplate.h"
#include "win/window.h"

namespace disclosuretest {

namespace {

// The factory is registered under the class name, while Screen opens the entry name; the two must
// belong together for the test screen to appear.
const char kTestClass[] = "CDLG_JJRG";
const char kTestEntry[] = "fund.WT_JJRG";

const DLGITEMDEF kScreenItems[] = {
    PushButton(kRunButtonId, "显示", 10, 10, 50, 14),
};

const DLGTEMPLATEDEF kScreenTemplate = {
    kScreenDialogId,
    WS_CHILD | DS_CONTROL,
    0,
    0,
    0,
    300,
    200,
    "",
    nullptr,
    0,
    kScreenItems,
    static_cast<UINT>(sizeof(kScreenItems) / sizeof(kScreenItems[0])),
};

} // namespace

BEGIN_MESSAGE_MAP(CDisclosureScreen, CFeatureDlg)
ON_BN_CLICKED(kRunButtonId, &CDisclosureScreen::OnRun)
END_MESSAGE_MAP()

void CDisclosureScreen::OnRun() {
    ++runs;
    IAddinPort* pPort = GetPort();
    if (runRead) {
        CReadConfirmDlg dlg(readWithoutOwner ? nullptr : GetContext().pOwner,
                            readWithoutParent ? nullptr : this);
        // The full-screen rectangle most callers pass.
        dlg.m_rcWindow =
            CRect(0, 0, ::GetSystemMetrics(SM_CXFULLSCREEN), ::GetSystemMetrics(SM_CYFULLSCREEN));
        // The set-up runs after the default rectangle is assigned, so a test can replace it.
        if (setUpRead)
            setUpRead(dlg);
        // The dialog lives on the stack, so this pointer is good only during DoModal and is
        // cleared straight after.
        read = &dlg;
        result = dlg.DoModal();
        read = nullptr;
        // The members are copied here because dlg is destroyed on return.
        agreed = dlg.m_bAgree;
        seconds = dlg.m_nSeconds;
        return;
    }
    // As the module's callers do: the main window as the parent, the view area in screen
    // coordinates as the area to cover.
    HWND hMain = pPort ? pPort->GetMainWnd() : nullptr;
    CNoticeDlg dlg(noticeWithoutParent ? nullptr : CWnd::FromHandle(hMain));
    CRect rcView(0, 0, 0, 0);
    if (pPort && hMain) {
        pPort->GetViewRect(&rcView);
        // ClientToScreen moves one point at a time, so the rectangle goes through as two corners.
        // With the main window's client origin at (100, 50), a view of (0, 30, 800, 600) becomes
        // (100, 80, 900, 650).
        POINT corners[2] = {{rcView.left, rcView.top}, {rcView.right, rcView.bottom}};
        ::ClientToScreen(hMain, &corners[0]);
        ::ClientToScreen(hMain, &corners[1]);
        rcView = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    }
    dlg.m_rcScreen = rcView;
    // Without a port or main window the area is still the empty rectangle here, and the set-up may
    // supply another.
    if (setUpNotice)
        setUpNotice(dlg);
    notice = &dlg;
    result = dlg.DoModal();
    notice = nullptr;
    ticked = dlg.m_bTicked;
    text = dlg.m_strText;
}

void DisclosureFixture::SetUp() {
    orvtest::HostFixture::SetUp();
    ASSERT_TRUE(OrvantaModuleLoad());
    // Template and factory must both be in place before Screen opens the entry.
    ASSERT_TRUE(RegisterDialogTemplate(GetModuleResourceInstance(), &kScreenTemplate));
    SetFeatureFactory(kTestClass, &CreateFeatureObject<CDisclosureScreen>, sizeof(CDisclosureScreen));
    debugsink::Clear();
    UseAddin(TheApp().m_pAddin);
}

CDisclosureScreen* DisclosureFixture::Screen() {
    // Only a successful open is remembered, so after a failure the next call tries again. EXPECT
    // lets the call return null, which is why RunNotice and RunRead assert on the result.
    if (!m_screen) {
        m_screen = dynamic_cast<CDisclosureScreen*>(CFeatureDlg::FromFeature(Open(kTestEntry)));
        EXPECT_NE(nullptr, m_screen) << "the test screen did not open";
    }
    return m_screen;
}

void DisclosureFixture::RunNotice(std::function<void(CNoticeDlg&)> setUp) {
    CDisclosureScreen* screen = Screen();
    ASSERT_NE(nullptr, screen);
    screen->runRead = false;
    // The set-up stays on the screen until the next RunNotice replaces it; an empty function means
    // no set-up step.
    screen->setUpNotice = std::move(setUp);
    Click(kRunButtonId);
}

void DisclosureFixture::RunRead(std::function<void(CReadConfirmDlg&)> setUp) {
    CDisclosureScreen* screen = Screen();
    ASSERT_NE(nullptr, screen);
    // Switches such as readWithoutOwner are left alone here, so a test sets them on Screen()
    // beforehand and they hold for later runs too.
    screen->runRead = true;
    screen->setUpRead = std::move(setUp);
    Click(kRunButtonId);
}

ItemState DisclosureFixture::State(int id) {
    ItemState s;
    HWND dialog = Window();
    HWND item = Item(id);
    // A missing control gives the default state: exists, shown and enabled false, with empty text.
    if (!item)
        return s;
    s.exists = true;
    s.shown = IsShown(id);
    s.enabled = IsEnabled(id);
    s.text = TextOf(id).c_str();
    RECT r{};
    ::GetWindowRect(item, &r);
    // Screen corners are turned into dialog client ones: with the client origin at (200, 100), a
    // control at (210, 120, 260, 134) yields (10, 20, 60, 34).
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    ::ScreenToClient(dialog, &corners[0]);
    ::ScreenToClient(dialog, &corners[1]);
    s.rect = CRect(corners[0].x, corners[0].y, corners[1].x, corners[1].y);
    return s;
}

std::map<int, ItemState> DisclosureFixture::States(std::initializer_list<int> ids) {
    // Each id asked for gets an entry, even when its control is missing; a repeated id is read
    // again and keeps one entry.
    std::map<int, ItemState> states;
    for (int id : ids)
        states[id] = State(id);
    return states;
}

CString DisclosureFixture::Title() {
    char buffer[512] = "";
    // The buffer holds 511 characters and the terminator, so a longer title is cut.
    const int n = ::GetWindowTextA(Window(), buffer, sizeof buffer);
    return CString(buffer, n > 0 ? n : 0);
}

CRect DisclosureFixture::ViewOnScreen() {
    RECT r{};
    ::GetWindowRect(Host().GetViewWnd(), &r);
    return CRect(r);
}

CWebBrowserStandIn* DisclosureFixture::Browser() {
    // Uses the remembered screen rather than Screen(), so that asking for the browser never opens
    // the screen as a side effect.
    CDisclosureScreen* screen = m_screen;
    if (!screen || !screen->read || !screen->read->m_pBrowser)
        return nullptr;
    return GetWebBrowserStandIn(screen->read->m_pBrowser->m_pWebBrowser);
}

std::string DisclosureFixture::Trace() {
    return debugsink::Text();
}

} // namespace disclosuretest
