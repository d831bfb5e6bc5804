// Opening the add-in's features: entries picked in the tree, screens re-used,
// OpenFeature queued until the call that asked for it returns, foreign
// features recorded; the active screen and the host's messages to screens.
#include "sim_helpers.h"

#include "win/window.h"

#include <gtest/gtest-spi.h>

#include <cstring>

namespace orvtest {
namespace {

// Checks how the simulated host opens, reuses, notifies and closes an add-in's screens, and what
// it records of the calls made on its port. Entries and hooks are set on addin before UseAddin
// passes it to the host. OpenFeature only queues its work, and Pump carries it out, so some tests
// look at the state on both sides of a Pump. Results are read from the test screens, the entries'
// counters and Records().
class Features : public HostFixture {
protected:
    TestAddin addin;
};

TEST_F(Features, PickingAnEntryCreatesAndShowsItsScreen) {
    addin.AddView("t.one");
    UseAddin(&addin);
    IFeature* f = Open("t.one");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Active(), f);
    HWND hwnd = f->GetHwnd();
    EXPECT_EQ(GetParent(hwnd), Host().ViewWindow());
    EXPECT_TRUE(IsWindowVisible(hwnd));
    RECT view{}, screenRect{};
    GetClientRect(Host().ViewWindow(), &view);
    GetClientRect(hwnd, &screenRect);
    // A client rectangle starts at 0, 0, so equal right and bottom values mean that the screen
    // fills the whole view.
    EXPECT_EQ(screenRect.right, view.right);
    EXPECT_EQ(screenRect.bottom, view.bottom);
    // WM_FEATURE_ACTIVATE (1, 1) reached the screen on the pump.
    auto* tf = static_cast<TestFeature*>(f);
    // The test does not pump by itself: the message has already arrived when Open returns, and it
    // is the last one the screen received.
    ASSERT_EQ(tf->Count(WM_FEATURE_ACTIVATE), 1);
    EXPECT_EQ(tf->Received().back().wParam, 1u);
}

TEST_F(Features, PickingItAgainReusesTheOpenScreen) {
    TestEntry& e = addin.AddView("t.one");
    addin.AddView("t.two");
    UseAddin(&addin);
    IFeature* one = Open("t.one");
    IFeature* two = Open("t.two");
    EXPECT_NE(one, two);
    EXPECT_FALSE(IsWindowVisible(one->GetHwnd()));
    IFeature* again = Open("t.one");
    EXPECT_EQ(again, one);
    // Creates counts the entry's create calls, including the second pick that returned the open
    // screen. Two picks of "t.one" give 2, while only two screens, one for each entry, are alive.
    EXPECT_EQ(e.Creates(), 2);
    EXPECT_EQ(Active(), one);
    EXPECT_TRUE(IsWindowVisible(one->GetHwnd()));
    EXPECT_EQ(TestFeature::Live(), 2);
    EXPECT_EQ(Host().Screens().size(), 2u);
}

TEST_F(Features, OwnFeatureOpensAfterTheCallThatAskedForItReturns) {
    addin.AddView("t.target");
    // Starts as true so that the check below also fails if the handler never runs.
    bool openDuringCall = true;
    addin.AddHandler("t.redirect", [&](TestEntry& self, HWND, IFeature*, IFeature**) {
        self.Owner().Port()->OpenFeature("t.target", 1);
        openDuringCall = Host().ScreenOf("t.target") != nullptr;
        return 1;
    });
    UseAddin(&addin);
    int result = 0;
    // OpenEntry leaves the queue alone, so the state between the handler's return and the queued
    // open can be checked. The handler creates no screen, hence the null; its return value 1
    // arrives in result.
    EXPECT_EQ(Host().OpenEntry("t.redirect", &result), nullptr);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(openDuringCall);
    EXPECT_EQ(Host().ScreenOf("t.target"), nullptr);
    Pump();
    ASSERT_NE(Host().ScreenOf("t.target"), nullptr);
    EXPECT_EQ(Active(), Host().ScreenOf("t.target"));
    ASSERT_EQ(Records().opened.size(), 1u);
    EXPECT_TRUE(Records().opened[0].own);
    EXPECT_TRUE(Records().opened[0].done);
    EXPECT_EQ(Records().opened[0].flag, 1);
    EXPECT_EQ(Records().opened[0].createResult, 1);
}

TEST_F(Features, ForeignFeaturesAreRecordedAndRunWhenProvided) {
    UseAddin(&addin);
    // Nobody provides this feature, so its record stays with done false. The one provided below
    // gets done set, and its callback receives the flag given to OpenFeature, but only once Pump
    // runs.
    Host().OpenFeature("OTC.EQXTRD", 1);
    std::vector<int> flags;
    Host().ProvideForeignFeature("service.service50", [&](int flag) { flags.push_back(flag); });
    Host().OpenFeature("service.service50", 0);
    EXPECT_TRUE(flags.empty());
    Pump();
    EXPECT_EQ(flags, std::vector<int>{0});
    ASSERT_EQ(Records().opened.size(), 2u);
    EXPECT_FALSE(Records().opened[0].own);
    EXPECT_FALSE(Records().opened[0].done);
    EXPECT_TRUE(Records().opened[1].done);
}

TEST_F(Features, UnknownEntryIsAFault) {
    UseAddin(&addin);
    EXPECT_EQ(Host().OpenEntry("t.none"), nullptr);
    ASSERT_EQ(Faults().size(), 1u);
    // The fault was expected, so it is removed after the check and does not remain in the host's
    // list when the test ends.
    Host().Faults().Clear();
}

TEST_F(Features, AccountChangeReachesEveryScreenRefreshOnlyTheActive) {
    addin.AddView("t.one");
    addin.AddView("t.two");
    UseAddin(&addin);
    auto* one = static_cast<TestFeature*>(Open("t.one"));
    auto* two = static_cast<TestFeature*>(Open("t.two"));
    // "t.two" was opened last and is the active screen, so it gets both messages and "t.one" only
    // the account change. The counts are read without a Pump, so both messages are delivered
    // within the calls.
    Host().SendAccountChanged();
    Host().SendFeatureRefresh();
    EXPECT_EQ(one->Count(WM_ACCOUNT_CHANGED), 1);
    EXPECT_EQ(two->Count(WM_ACCOUNT_CHANGED), 1);
    EXPECT_EQ(one->Count(WM_FEATURE_REFRESH), 0);
    EXPECT_EQ(two->Count(WM_FEATURE_REFRESH), 1);
    Host().NotifyScreen(two, 7);
    EXPECT_EQ(two->Notifies(), 1);
    EXPECT_EQ(two->LastNotifyValue(), 7);
}

TEST_F(Features, ClosingDestroysThroughTheFeature) {
    addin.AddView("t.one");
    UseAddin(&addin);
    IFeature* f = Open("t.one");
    // The handle is taken before Close, because the feature object no longer exists afterwards.
    HWND hwnd = f->GetHwnd();
    Close(f);
    EXPECT_FALSE(IsWindow(hwnd));
    EXPECT_EQ(Active(), nullptr);
    EXPECT_EQ(TestFeature::Live(), 0);
}

TEST_F(Features, FeatureParamsAreOneSharedSet) {
    IFeatureParams* p = Host().GetFeatureParams();
    EXPECT_TRUE(p->IsEmpty());
    p->Begin("JJDM", "123");
    p->SetValue(402, "000001");
    p->SetValue(410, "x");
    // Setting an id again overwrites its value. Three SetValue calls therefore leave two values,
    // 402 and 410, which is the count the history shows at the end.
    p->SetValue(402, "000002");
    EXPECT_FALSE(p->IsEmpty());
    EXPECT_STREQ(p->GetSourceName(), "JJDM");
    EXPECT_STREQ(p->GetValue(402), "000002");
    // An id that was never set reads as an empty string, not as null.
    EXPECT_STREQ(p->GetValue(999), "");
    p->Op0();
    // What Op0 does is the host's: by default the set stays.
    EXPECT_STREQ(p->GetSourceName(), "JJDM");
    Params().SetOp0Clears(true);
    p->Op0();
    EXPECT_TRUE(p->IsEmpty());
    // Both calls are counted, including the first one, which left the set as it was.
    EXPECT_EQ(Params().Op0Calls(), 2);
    ASSERT_EQ(Params().History().size(), 1u);
    EXPECT_EQ(Params().History()[0].values.size(), 2u);
}

TEST_F(Features, PortRecordsWhatTheModuleAsks) {
    Host().SetFeatureState("fund.JJCPEX", 1, 0);
    Host().SetFeatureState("fund.JJCPEX", 0, 0);
    Host().LinkCode(0, 35, "000001");
    Host().OpenUrl("https://example.test/a");
    Host().SetBusy(TRUE);
    EXPECT_TRUE(Host().IsBusy());
    Host().SetBusy(FALSE);
    EXPECT_FALSE(Host().IsBusy());
    Host().Op56("", -1, "基金账户", 8, 94, 1, 0);
    Host().Op90(1);
    HANDLE h = Host().Op79("group.fund");
    IOp131Result* o = Host().Op131(h);
    ASSERT_NE(o, nullptr);
    o->Op6("开放式基金");
    o->Op7(1);
    Host().Op132(o);
    // LastState gives the latest value set, here 0 after 1, and -1 for a feature whose state was
    // never set.
    EXPECT_EQ(Records().LastState("fund.JJCPEX"), 0);
    EXPECT_EQ(Records().LastState("unknown"), -1);
    EXPECT_EQ(Records().linkedCodes.at(0).kind, 35);
    EXPECT_EQ(Records().urls, std::vector<std::string>{"https://example.test/a"});
    EXPECT_EQ(Records().BusyOn(), 1);
    EXPECT_EQ(Records().BusyOff(), 1);
    ASSERT_EQ(Records().Calls("Op56").size(), 1u);
    EXPECT_EQ(Records().Calls("Op56")[0].args[2], "基金账户");
    ASSERT_EQ(Records().Calls("Op131.Op6").size(), 1u);
    // The name given to Op79 follows the handle into the Op131 object, so calls on that object are
    // recorded with "group.fund" as their first argument.
    EXPECT_EQ(Records().Calls("Op131.Op6")[0].args, (std::vector<std::string>{"group.fund", "开放式基金"}));
    EXPECT_EQ(Records().Calls("Op132")[0].args[0], "group.fund");
}

TEST_F(Features, HostPageWindowIsLeftInTheBlock) {
    unsigned char block[HOST_PAGE_BLOCK_SIZE] = {};
    Host().OpenHostPage("", 0, 122, block, 1, 0, 0, 0, 0);
    HWND page = nullptr;
    // The handle lies inside a plain byte array, so it is copied out with memcpy instead of being
    // read through a cast pointer, which could be misaligned.
    std::memcpy(&page, block + HOST_PAGE_BLOCK_HWND_OFFSET, sizeof page);
    EXPECT_EQ(page, Host().PageWindow());
    EXPECT_NE(page, nullptr);
    EXPECT_EQ(Records().hostPages.at(0).b, 122);
}

TEST_F(Features, ModulesByName) {
    EXPECT_NE(Host().GetModule("KxSkinUtility"), nullptr);
    EXPECT_NE(Host().GetModule("KxGUIUtility"), nullptr);
    EXPECT_NE(Host().GetModule("KxComm"), nullptr);
    EXPECT_NE(Host().GetModule("KxGina"), nullptr);
    EXPECT_NE(Host().GetModule("KxNoteUtility"), nullptr);
    EXPECT_EQ(Host().GetModule("Other"), nullptr);
    // The setting is looked up at each call: the same name was found a few lines above and is null
    // from now on.
    Settings().missingModules.insert("KxGUIUtility");
    EXPECT_EQ(Host().GetModule("KxGUIUtility"), nullptr);
}

TEST_F(Features, HostLoopOffersMessagesToTheAddinUpToTheView) {
    addin.AddView("t.one");
    std::vector<HWND> offered;
    HWND swallowAt = nullptr;
    addin.SetPreTranslate([&](HWND hwnd, MSG* msg) -> BOOL {
        // Other messages pass through the loop too; only key presses are noted, so the list shows
        // the path of one key.
        if (msg->message != WM_KEYDOWN) {
            return FALSE;
        }
        offered.push_back(hwnd);
        // While swallowAt is null this is FALSE for every window, and the offer moves on to the
        // parent. TRUE ends it, so with swallowAt set to the edit the screen is not asked.
        return hwnd == swallowAt;
    });
    UseAddin(&addin);
    auto* screen = static_cast<TestFeature*>(Open("t.one"));
    HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, screen->GetHwnd(),
                                reinterpret_cast<HMENU>(7), nullptr, nullptr);
    ASSERT_NE(edit, nullptr);
    wm::PostKey(edit, VK_F5);
    Pump();
    // The edit, then the screen; the view and the main window are the host's.
    EXPECT_EQ(offered, (std::vector<HWND>{edit, screen->GetHwnd()}));
    offered.clear();
    swallowAt = edit;
    wm::PostKey(edit, 'A');
    Pump();
    EXPECT_EQ(offered, std::vector<HWND>{edit});
    // Taken by the add-in: no character reached the edit.
    EXPECT_EQ(GetWindowTextLengthA(edit), 0);
}

TEST_F(Features, LoginMakesANewClientCurrentAndRunsTheHooks) {
    UseAddin(&addin);
    IKxClient* before = Host().GetClient();
    Login("20000001");
    IKxClient* after = Host().GetClient();
    // Both references are still held here, so the old client cannot have been freed and its
    // address reused, which would make the comparison meaningless.
    EXPECT_NE(before, after);
    EXPECT_STREQ(after->GetUser()->GetUserId(), "20000001");
    EXPECT_EQ(addin.LoginEvents(), std::vector<int>{5});
    EXPECT_EQ(addin.Logins(), 1);
    before->Release();
    after->Release();
}

TEST_F(Features, OpeningAGroupRowAnnouncesItBeforeCreatingIt) {
    TestEntry& group =
        addin.AddHandler("group.demo", [](TestEntry&, HWND, IFeature*, IFeature**) { return 1; });
    // The level is what makes this a group row: "demo.Handler" is added without one, and opening
    // it adds nothing to GroupOpens.
    group.SetLevel(0x7FFFFFFF);
    addin.AddHandler("demo.Handler", [](TestEntry&, HWND, IFeature*, IFeature**) { return 1; });
    UseAddin(&addin);
    Login("20000001");
    int result = 0;
    Host().OpenEntry("group.demo", &result);
    EXPECT_EQ(result, 1);
    Host().OpenEntry("demo.Handler", &result);
    ASSERT_EQ(addin.GroupOpens().size(), 1u);
    EXPECT_EQ(addin.GroupOpens()[0].featureId, "group.demo");
    EXPECT_EQ(addin.GroupOpens()[0].userId, "20000001");
    // Zero creates at the time of the hook, against one afterwards, shows that the announcement
    // comes first.
    EXPECT_EQ(addin.GroupOpens()[0].createsBefore, 0);
    EXPECT_EQ(group.Creates(), 1);
    // Without a client service the hook gets none.
    Host().SetNoClient(true);
    Host().OpenEntry("group.demo", &result);
    ASSERT_EQ(addin.GroupOpens().size(), 2u);
    EXPECT_EQ(addin.GroupOpens()[1].userId, "");
}

TEST_F(Features, LoadingAMissingModuleFailsClearly) {
    // The macro wants exactly one failure with this text. If LoadModule returned a module, the
    // inner EXPECT_EQ would add a second failure and the test would fail.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(LoadModule("/nonexistent-folder"), nullptr), "cannot load the module");
}

TEST_F(Features, HostTicksTheReminderOnceASecond) {
    UseAddin(&addin);
    Wait(3000);
    // 3000 milliseconds give three ticks; the further 2000 with ticks switched off must add none.
    EXPECT_EQ(addin.Ticks(), 3);
    Settings().reminderTicks = false;
    Wait(2000);
    EXPECT_EQ(addin.Ticks(), 3);
}

TEST_F(Features, ViewRectIsInMainWindowClientCoordinates) {
    RECT r{};
    Host().GetViewRect(&r);
    RECT view{};
    GetClientRect(Host().ViewWindow(), &view);
    EXPECT_EQ(r.right - r.left, view.right);
    EXPECT_EQ(r.bottom - r.top, view.bottom);
    // The two origins belong to different windows, so each is converted to screen coordinates
    // before they are compared.
    POINT p{r.left, r.top};
    ClientToScreen(Host().MainWindow(), &p);
    POINT q{0, 0};
    ClientToScreen(Host().ViewWindow(), &q);
    EXPECT_EQ(p.x, q.x);
    EXPECT_EQ(p.y, q.y);
}

} // namespace
} // namespace orvtest
