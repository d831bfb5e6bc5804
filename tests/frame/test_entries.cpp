// Opening screens through the function entries, and the feature base class.
#include "frame/frame_fixture.h"

#include "orvanta/frame/feature_entry.h"
#include "orvanta/resources/string_resources.h"

#include "host/messages.h"
#include "win/debug_output.h"
#include "win/dlgtemplate.h"
#include "win/resources.h"
#include "win/uidriver.h"
#include "win/window.h"

namespace frametest {
namespace {

// Opens screens through their named entries and checks what the screens' shared base does with
// activation, keys, waiting, client changes and painting. A test picks an entry, takes the
// CTestScreen behind the returned feature, and sends it messages or calls. It then reads what the
// screen and the simulated host recorded. The recorded lists keep their order, so expecting {TRUE,
// FALSE} checks the number of calls as well as their sequence. Where Create fails, the tests look
// for an answer of 0 and no live screen.
class Entries : public ModuleFixture {};

TEST_F(Entries, PickingAnEntryCreatesTheScreenInTheView) {
    IFeatureEntry* entry = Entry("fund.WT_JJSG");
    IFeature* feature = Open("fund.WT_JJSG");
    ASSERT_NE(feature, nullptr);
    CTestScreen* screen = Screen(feature);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(feature->GetSelf(), feature);
    EXPECT_EQ(feature->GetEntry(), entry);
    EXPECT_EQ(GetParent(feature->GetHwnd()), Host().ViewWindow());
    // The cast turns the module into the interface pointer that the context stores, so both sides
    // compare as the same type.
    EXPECT_EQ(screen->GetContext().pOwner, static_cast<IAddin*>(&Module()));
    EXPECT_EQ(screen->GetContext().services.pPort, &Host());
    EXPECT_EQ(screen->GetContext().services.pGui, static_cast<IKxGUIUtility*>(&Host().Gui()));
    EXPECT_EQ(screen->GetContext().pReserved, nullptr);
    ASSERT_NE(GetDlgItem(feature->GetHwnd(), kEditId), nullptr) << "made from dialog 6001";
    EXPECT_EQ(screen->activations, (std::vector<std::pair<WPARAM, LPARAM>>{{1, 1}}));
    EXPECT_EQ(screen->GetCurrentClient(), static_cast<IKxClient*>(Host().CurrentClient()));
}

TEST_F(Entries, PickingAgainReusesTheScreenAndSaysWhetherTheClientChanged) {
    IFeature* feature = Open("fund.WT_JJSG");
    ASSERT_NE(feature, nullptr);
    CTestScreen* screen = Screen(feature);

    // Another entry of the class, over the open screen (the host re-uses it).
    int result = 0;
    // The open feature is passed in and the same pointer must come back with a result of 1. The
    // live count of 1 below confirms that no second screen was built on the way.
    EXPECT_EQ(Host().OpenEntry("fund.WT_JJRG", feature, &result), feature);
    EXPECT_EQ(result, 1);
    Pump();
    EXPECT_EQ(feature->GetEntry(), Entry("fund.WT_JJRG"));
    EXPECT_EQ(CTestScreen::Live(), 1);

    // The switch is made before the entry is picked again, so it is this pick that has to notice
    // the new client.
    Host().SwitchClient("87654321");
    EXPECT_EQ(Host().OpenEntry("fund.WT_JJRG", feature, &result), feature);
    Pump();
    // The first value is 1 only when the screen has just been made, the second when the client
    // differs from the one last seen. So opening gives {1, 1}, picking again with the same client
    // {0, 0}, and picking after the switch {0, 1}.
    EXPECT_EQ(screen->activations, (std::vector<std::pair<WPARAM, LPARAM>>{{1, 1}, {0, 0}, {0, 1}}));
    EXPECT_EQ(screen->GetCurrentClient(), static_cast<IKxClient*>(Host().CurrentClient()));
}

TEST_F(Entries, EnterAndEscapeNeverCloseTheScreen) {
    IFeature* feature = Open("fund.WT_JJSG");
    ASSERT_NE(feature, nullptr);
    CTestScreen* screen = Screen(feature);
    Key(kEditId, VK_RETURN);
    Key(kEditId, VK_ESCAPE);
    // What the dialog manager makes of the keys reached the window and went no further.
    EXPECT_EQ(screen->commands, (std::vector<UINT>{IDOK, IDCANCEL}));
    // The same commands now arrive without the keyboard. BN_CLICKED is 0, so a button click looks
    // just like the plain command. Neither may reach OnOK or OnCancel, because CDialog's own
    // versions end the dialog, and that hides a modeless window without destroying it. This is why
    // visibility is checked as well as existence.
    SendMessageA(feature->GetHwnd(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    SendMessageA(feature->GetHwnd(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(screen->okCalls, 0);
    EXPECT_EQ(screen->cancelCalls, 0);
    EXPECT_TRUE(IsWindow(feature->GetHwnd()));
    EXPECT_TRUE(IsWindowVisible(feature->GetHwnd()));
    EXPECT_EQ(Active(), feature);
}

TEST_F(Entries, WaitTellsTheHostOnce) {
    CTestScreen* screen = Screen(Open("fund.WT_JJSG"));
    ASSERT_NE(screen, nullptr);
    screen->BeginWait();
    screen->BeginWait();
    EXPECT_TRUE(screen->IsWaiting());
    screen->EndWait();
    screen->EndWait();
    EXPECT_FALSE(screen->IsWaiting());
    // Four calls give two notices. Passing each call on would have recorded four values here.
    EXPECT_EQ(Records().busy, (std::vector<BOOL>{TRUE, FALSE}));
}

TEST_F(Entries, DestroyingAWaitingScreenClearsTheBusyState) {
    IFeature* feature = Open("fund.WT_JJSG");
    CTestScreen* screen = Screen(feature);
    ASSERT_NE(screen, nullptr);
    // The handle is saved first because the feature must not be used once Close has destroyed its
    // screen.
    HWND hwnd = feature->GetHwnd();
    screen->BeginWait();
    Close(feature);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(CTestScreen::Live(), 0);
    // EndWait was not called by the test, so the FALSE comes from the destruction itself. Without
    // it the host would stay busy after the screen had gone.
    EXPECT_EQ(Records().busy, (std::vector<BOOL>{TRUE, FALSE}));
    EXPECT_FALSE(Host().IsBusy());
}

TEST_F(Entries, RefreshClientAnswersChangeOnly) {
    // This screen is built directly, without an entry or a window, so RefreshClient is exercised
    // without any activation having stored a client before.
    CTestScreen screen;
    EXPECT_EQ(screen.RefreshClient(), TRUE) << "no port";
    InitHostServices(&screen.GetContext().services, &Host());
    // The first read through the port counts as a change because no client was stored yet.
    // Repeating it with the same client answers FALSE.
    EXPECT_EQ(screen.RefreshClient(), TRUE);
    EXPECT_EQ(screen.RefreshClient(), FALSE);
    Host().SwitchClient("87654321");
    EXPECT_EQ(screen.RefreshClient(), TRUE);
    EXPECT_EQ(screen.RefreshClient(), FALSE);
    Host().SetNoClient(true);
    // Losing the client is a change too, and the stored pointer must become null rather than keep
    // the old client.
    EXPECT_EQ(screen.RefreshClient(), TRUE);
    EXPECT_EQ(screen.GetCurrentClient(), nullptr);
}

TEST_F(Entries, AccountChangeRefreshesTheStoredClient) {
    CTestScreen* screen = Screen(Open("fund.WT_JJSG"));
    ASSERT_NE(screen, nullptr);
    // Kept only to compare addresses after the switch; it is not used to reach the client.
    IKxClient* before = screen->GetCurrentClient();
    Host().SwitchClient("87654321");
    Host().SendAccountChanged();
    EXPECT_NE(screen->GetCurrentClient(), before);
    EXPECT_EQ(screen->GetCurrentClient(), static_cast<IKxClient*>(Host().CurrentClient()));

    // A handler that ignores the refresh still leaves the client refreshed.
    Host().SwitchClient("11112222");
    Host().SendFeatureRefresh();
    EXPECT_EQ(screen->GetCurrentClient(), static_cast<IKxClient*>(Host().CurrentClient()));
}

TEST_F(Entries, WithoutSkinTheScreenPaintsAsAPlainDialog) {
    // The skin module has to be marked missing before the screen is opened, so that the screen is
    // created without it.
    Settings().missingModules.insert("KxSkinUtility");
    IFeature* feature = Open("fund.WT_JJSG");
    ASSERT_NE(feature, nullptr);
    ASSERT_EQ(Screen(feature)->GetSkinUtility(), nullptr);
    HWND hwnd = feature->GetHwnd();
    HWND edit = GetDlgItem(hwnd, kEditId);
    HDC hdc = GetDC(hwnd);
    // The skin is set to answer TRUE so that it would take the erase if it were asked. The zero
    // counters below show that it is not asked.
    Host().Skin().SetEraseResult(TRUE);
    SendMessageA(hwnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
    SendMessageA(hwnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(edit));
    ReleaseDC(hwnd, hdc);
    EXPECT_EQ(Host().Skin().EraseCalls(), 0);
    EXPECT_EQ(Host().Skin().CtlColorCalls(), 0);
}

// ---- Failures of Create ----------------------------------------------------------------------------

TEST_F(Entries, NullOutIsRefusedBeforeAnythingIsMade) {
    IFeatureEntry* entry = Entry("fund.WT_JJSG");
    // The null result pointer is checked first. Otherwise a screen could be created with no way to
    // hand it to the caller.
    EXPECT_EQ(entry->Create(Host().ViewWindow(), nullptr, nullptr), 0);
    EXPECT_EQ(CTestScreen::Live(), 0);
    EXPECT_TRUE(Records().busy.empty());
}

TEST_F(Entries, ScreenWhoseWindowCannotBeMadeIsDestroyed) {
    // Every entry's dialog has a template: 6273's is replaced by one whose control cannot be made.
    static const DLGITEMDEF kBroken[] = {DlgControl(1, "NoSuchControlClass", "", 0, 0, 10, 10, WS_VISIBLE)};
    static const DLGTEMPLATEDEF kBrokenTemplate = {
        6273, WS_CHILD, 0, 0, 0, 100, 100, "", nullptr, 9, kBroken, 1,
    };
    ASSERT_TRUE(RegisterDialogTemplate(FindResourceModule(ORVANTA_RESOURCE_MODULE), &kBrokenTemplate));
    // The entry's class gets the test screen as its factory, so that CTestScreen::Live can show
    // whether the failed screen was deleted.
    SetFeatureFactory("CJJZNDTEX", &CreateFeatureObject<CTestScreen>, sizeof(CTestScreen));
    // The pointer starts as a non-null dummy value, so finding null afterwards proves that Create
    // wrote it on the failure path.
    IFeature* out = reinterpret_cast<IFeature*>(0x1);
    EXPECT_EQ(Entry("fund.WT_JJZNDTEX")->Create(Host().ViewWindow(), nullptr, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(CTestScreen::Live(), 0);
    EXPECT_THAT(Trace(), orvtest::HasText("6273")) << Trace();
    Pump();
}

// A factory that is present but makes nothing, as opposed to a class that has no factory at all.
IFeature* NoScreen() {
    return nullptr;
}

TEST_F(Entries, FactoryWithoutScreenOrClassWithoutFactoryAnswersZero) {
    SetFeatureFactory(kTestClass, &NoScreen);
    // Starting at -1 makes the expected 0 distinguishable from a result that was not written.
    int result = -1;
    EXPECT_EQ(Host().OpenEntry("fund.WT_JJSG", &result), nullptr);
    EXPECT_EQ(result, 0);

    // Clearing the trace ensures that the class and entry names found below come from this attempt
    // and not the one before.
    debugsink::Clear();
    EXPECT_EQ(Host().OpenEntry("fund.CX_WTCX", &result), nullptr);
    EXPECT_EQ(result, 0);
    EXPECT_THAT(Trace(), orvtest::HasText("CCX_WTCX")) << Trace();
    EXPECT_THAT(Trace(), orvtest::HasText("fund.CX_WTCX")) << Trace();
}

TEST_F(Entries, HandlerEntryWithoutItsHandlerRefuses) {
    // Every handler entry of the table has its handler now: an entry made without one stands in.
    CFeatureEntry entry(&Module(), ENTRY_TYPE_HANDLER, 1, "test.NoHandler", 0, nullptr, 0, nullptr, 0,
                        "OnMissingHandler");
    IFeature* out = nullptr;
    EXPECT_EQ(entry.Create(Host().ViewWindow(), nullptr, &out), 0);
    EXPECT_EQ(out, nullptr);
    EXPECT_THAT(Trace(), orvtest::HasText("OnMissingHandler")) << Trace();
}

TEST_F(Entries, AlwaysOpenHandlerEntryAnswersOneWithoutAScreen) {
    int result = -1;
    EXPECT_EQ(Host().OpenEntry("group.banklc", &result), nullptr);
    // A null feature is not by itself a failure: this entry opens no screen and still answers 1,
    // so callers have to look at the result.
    EXPECT_EQ(result, 1);
}

// ---- Shared handlers and input switching -------------------------------------------------------------

TEST_F(Entries, FeatureInputSwitchBracketsTheWait) {
    IFeature* feature = Open("fund.WT_JJSG");
    CTestScreen* screen = Screen(feature);
    ASSERT_NE(screen, nullptr);
    // Switching input off also begins the wait, and switching it on ends it, so each call leaves
    // one value in both the enable list and the busy list.
    EXPECT_EQ(EnableFeatureInput(feature, 0), 1);
    EXPECT_TRUE(screen->IsWaiting());
    EXPECT_FALSE(IsEnabled(kTradeButtonId));
    EXPECT_EQ(EnableFeatureInput(feature, 1), 1);
    EXPECT_FALSE(screen->IsWaiting());
    EXPECT_TRUE(IsEnabled(kTradeButtonId));
    EXPECT_EQ(screen->enableCalls, (std::vector<BOOL>{FALSE, TRUE}));
    EXPECT_EQ(Records().busy, (std::vector<BOOL>{TRUE, FALSE}));
    // A null feature is accepted and also answers 1, so callers need no check of their own.
    EXPECT_EQ(EnableFeatureInput(nullptr, 0), 1);
}

TEST_F(Entries, SharedHandlersOfTheMessageMap) {
    IFeature* feature = Open("fund.WT_JJSG");
    CTestScreen* screen = Screen(feature);
    ASSERT_NE(screen, nullptr);
    HWND hwnd = feature->GetHwnd();

    // This button has an ID of its own. The screen swallows IDCANCEL, but a click here still gets
    // to OnCancel.
    Click(kCancelButtonId);
    EXPECT_EQ(screen->cancelCalls, 1) << "the cancel button runs the screen's OnCancel";

    // Opening the screen may already have moved the focus, so the test compares against a starting
    // count. The two moves that follow add exactly one notice.
    const int focusNotices = Host().Gui().EditFocusNotices();
    SetFocus(GetDlgItem(hwnd, kSecondEditId));
    SetFocus(GetDlgItem(hwnd, kEditId));
    EXPECT_EQ(Host().Gui().EditFocusNotices(), focusNotices + 1);

    EXPECT_EQ(SendMessageA(hwnd, WM_FEATURE_REFRESH, 0, 0), 0);
    EXPECT_EQ(SendMessageA(hwnd, WM_MOUSEMOVE, 0, 0), 0);
}

TEST_F(Entries, HostHooksAndSkinSeeMessagesFirst) {
    IFeature* feature = Open("fund.WT_JJSG");
    CTestScreen* screen = Screen(feature);
    ASSERT_NE(screen, nullptr);
    HWND hwnd = feature->GetHwnd();

    Host().Skin().SetEraseResult(TRUE);
    const int erases = Host().Skin().EraseCalls();
    // The skin's TRUE becomes the message's result, which tells Windows that the background has
    // been erased.
    EXPECT_EQ(SendMessageA(hwnd, WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(Host().Skin().EraseCalls(), erases + 1);
    EXPECT_EQ(Host().Skin().LastEraseWindow(), hwnd);

    // Control colours: the skin's brush when it has one, else the dialog's own colours.
    HWND edit = GetDlgItem(hwnd, kEditId);
    HDC hdc = GetDC(edit);
    const HBRUSH skinBrush = CreateSolidBrush(RGB(1, 2, 3));
    Host().Skin().SetCtlColorBrush(skinBrush);
    EXPECT_EQ(
        SendMessageA(hwnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(edit)),
        reinterpret_cast<LRESULT>(skinBrush));
    EXPECT_EQ(Host().Skin().LastCtlColorWindow(), edit);
    EXPECT_EQ(Host().Skin().LastCtlColorType(), static_cast<UINT>(CTLCOLOR_EDIT));
    // The skin has to stop handing out the brush before the brush is deleted at the end of this
    // part.
    Host().Skin().SetCtlColorBrush(nullptr);
    const int colourCalls = Host().Skin().CtlColorCalls();
    EXPECT_NE(
        SendMessageA(hwnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(edit)),
        reinterpret_cast<LRESULT>(skinBrush));
    // The skin is still asked when it has no brush to give; only then do the dialog's own colours
    // apply.
    EXPECT_EQ(Host().Skin().CtlColorCalls(), colourCalls + 1);
    ReleaseDC(edit, hdc);
    DeleteObject(skinBrush);

    // The host's hook takes the message before the screen's own map.
    Settings().hookWindowProc = TRUE;
    SendMessageA(hwnd, WM_FEATURE_ACTIVATE, 0, 1);
    Settings().hookWindowProc = FALSE;
    // Opening the screen recorded the one activation. The message sent under the hook adds
    // nothing, and the same message sent without it brings the count to 2.
    EXPECT_EQ(screen->activations.size(), 1u);
    SendMessageA(hwnd, WM_FEATURE_ACTIVATE, 0, 1);
    EXPECT_EQ(screen->activations.size(), 2u);
}

} // namespace
} // namespace frametest
