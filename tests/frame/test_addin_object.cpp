// The add-in object, its entry table and the application's message
// pre-translation, with the module linked into the test.
#include "frame/frame_fixture.h"

#include "orvanta/frame/feature_entry.h"
#include "orvanta/resources/string_resources.h"

#include "mfc/module_state.h"
#include "win/cursor.h"
#include "win/debug_output.h"
#include "win/message_queue.h"
#include "win/resources.h"
#include "win/window.h"

#include <map>
#include <set>
#include <string>

namespace frametest {
namespace {

// Adds nothing to ModuleFixture; it gives the tests of the add-in object a group name of their
// own.
class AddinObject : public ModuleFixture {};

// ---- The entry table --------------------------------------------------------------------------

TEST_F(AddinObject, EntryTableNamesEveryClassWithItsDialog) {
    COrvantaAddin& addin = Module();
    // The total ties the two kinds of entry together: the counts in the map below add up to 90
    // main views, and with the 19 handlers counted in the loop that makes 109. An entry added to
    // the table changes this number and one of the other two.
    ASSERT_EQ(addin.GetEntryCount(), 109);

    // Class -> (number of entries, dialog) as the table gives them.
    const std::map<std::string, std::pair<int, UINT>> classes = {
        {"CCX_JJFE", {1, 6011}},      {"CCX_JJZNDT", {3, 6043}}, {"CCX_WTCX", {31, 6017}},
        {"CCX_WTCXSND", {6, 1031}},   {"CDEFAULT", {1, 6000}},   {"CDlg_BankLC", {3, 1032}},
        {"CDlg_BlankView", {2, 101}}, {"CDLG_JJRG", {6, 6001}},  {"CDlg_JJZNDTZX", {1, 7058}},
        {"CDlg_Ztg", {1, 7067}},      {"CDlgzzjh", {3, 7062}},   {"CDZHT", {2, 6275}},
        {"CDZHTEX", {1, 7057}},       {"CDZHTNEW", {1, 7000}},   {"CJJCP", {6, 6039}},
        {"CJJCPEX", {2, 7061}},       {"CJJFHSZ", {2, 6028}},    {"CJJKH", {3, 6032}},
        {"CJJKH_OTHER", {1, 6036}},   {"CJJWT_JJZH", {2, 6026}}, {"CJJWT_WTCD", {5, 6024}},
        {"CJJXXXG", {1, 6296}},       {"CJJZNDTEX", {2, 6273}},  {"CPLJJKH", {1, 6045}},
        {"CWT_JJSH", {3, 6015}},
    };
    // The map has 25 names too. Together with the lookup of each name at the end of the test, this
    // rules out a registered class that the map does not know.
    ASSERT_EQ(GetFeatureClassCount(), 25);
    std::map<std::string, int> seen;
    std::set<std::string> ids;
    int handlers = 0;
    for (INT_PTR i = 0; i < addin.GetEntryCount(); ++i) {
        CFeatureEntry* e = addin.GetEntryAt(i);
        ASSERT_NE(e, nullptr);
        // insert().second is false for an ID that is already in the set. An EXPECT is enough here,
        // so one run reports each repeated ID.
        EXPECT_TRUE(ids.insert(e->GetName()).second) << "feature ID twice: " << e->GetName();
        EXPECT_EQ(e->GetOwner(), &addin);
        EXPECT_EQ(e->GetClass(), nullptr) << e->GetName();
        EXPECT_STRNE(e->GetCaption(), "") << e->GetName();
        if (e->GetType() == ENTRY_TYPE_HANDLER) {
            ++handlers;
            EXPECT_EQ(e->GetClassRecord(), nullptr);
            EXPECT_NE(e->GetHandlerName(), nullptr) << e->GetName();
            // A handler entry has no class record, so it must leave the loop before the checks
            // below, which read the record.
            continue;
        }
        ASSERT_EQ(e->GetType(), ENTRY_TYPE_MAINVIEW) << e->GetName();
        const FEATURE_CLASS* record = e->GetClassRecord();
        // An ASSERT, because the next lines dereference the record; the same holds for the
        // iterator from the map below.
        ASSERT_NE(record, nullptr) << e->GetName();
        EXPECT_EQ(record->nReserved, 0);
        auto it = classes.find(record->pszClassName);
        ASSERT_NE(it, classes.end()) << record->pszClassName;
        EXPECT_EQ(e->GetDialogId(), it->second.second) << e->GetName();
        ++seen[record->pszClassName];
    }
    EXPECT_EQ(handlers, 19);
    for (const auto& [name, expected] : classes) {
        // seen[name] creates a 0 for a class that no entry used, so a class missing from the table
        // fails on its count instead of being passed over.
        EXPECT_EQ(seen[name], expected.first) << name;
        EXPECT_NE(FindFeatureClass(name.c_str()), nullptr) << name;
    }
}

TEST_F(AddinObject, CaptionIsStringOrTextItself) {
    EXPECT_STREQ(Entry("group.fund")->GetCaption(), "基金标签");
    EXPECT_STREQ(Entry("FXXXCP")->GetCaption(), "股票测评");
    EXPECT_STREQ(Entry("BVJHZCXZ")->GetCaption(), "集合资产管理业务网上交易须知");
    static const char kText[] = "自定义标题";
    // The caption argument is an integer that carries either a string ID or, as here, the address
    // of a text.
    CFeatureEntry entry(&Module(), ENTRY_TYPE_MAINVIEW, 1, "X.TEST", reinterpret_cast<UINT_PTR>(kText),
                        nullptr, 0, nullptr, 0);
    // EXPECT_EQ on two char pointers compares addresses, not characters: the entry must hand back
    // the very text it was given.
    EXPECT_EQ(entry.GetCaption(), kText);
}

TEST_F(AddinObject, FactoryRegistrationKnowsOnlyTheTableClasses) {
    // A name outside the class table gets nullptr and leaves that name in the debug output.
    EXPECT_EQ(SetFeatureFactory("CNoSuchScreen", &CreateFeatureObject<CTestScreen>), nullptr);
    EXPECT_THAT(Trace(), orvtest::HasText("CNoSuchScreen"));
    FEATURE_FACTORY previous = SetFeatureFactory(kTestClass, nullptr);
    EXPECT_EQ(previous, &CreateFeatureObject<CTestScreen>);
    // The fixture had registered sizeof(CTestScreen). Replacing the factory without giving a size
    // must bring the record to 0 and not keep the size of the former class.
    EXPECT_EQ(FindFeatureClass(kTestClass)->nObjectSize, 0u);
}

// ---- Host services ------------------------------------------------------------------------------

TEST_F(AddinObject, AttachFetchesTheHostModulesAndNullPortClearsThem) {
    // A reference, so the checks after RefreshModules and Attach read the add-in's current
    // pointers through the same name.
    const HOST_SERVICES& s = Module().GetHostServices();
    EXPECT_EQ(s.pPort, &Host());
    EXPECT_EQ(s.pSkin, static_cast<IKxSkinUtility*>(&Host().Skin()));
    EXPECT_EQ(s.pGui, static_cast<IKxGUIUtility*>(&Host().Gui()));
    EXPECT_NE(s.pComm, nullptr);
    EXPECT_NE(s.pGina, nullptr);
    EXPECT_NE(s.pNotes, nullptr);
    const std::vector<std::string> order = {"KxSkinUtility", "KxGUIUtility", "KxComm", "KxGina",
                                            "KxNoteUtility"};
    // Makes sure that there are five entries to step back over; end() - 5 would otherwise point
    // before the start of the vector. Only the last five requests are compared, so earlier ones do
    // not disturb the order check.
    ASSERT_GE(Records().modules.size(), order.size());
    EXPECT_EQ(std::vector<std::string>(Records().modules.end() - 5, Records().modules.end()), order);

    // A module the host no longer has goes at the next refresh.
    Settings().missingModules.insert("KxGUIUtility");
    Module().RefreshModules(0);
    EXPECT_EQ(s.pGui, nullptr);
    EXPECT_EQ(s.pSkin, static_cast<IKxSkinUtility*>(&Host().Skin()));

    // Attaching a null port succeeds and empties the whole record, including the pointers that the
    // refresh above had kept.
    EXPECT_EQ(Module().Attach(nullptr, 0, 0), TRUE);
    EXPECT_EQ(s.pPort, nullptr);
    EXPECT_EQ(s.pSkin, nullptr);
    EXPECT_EQ(s.pGui, nullptr);
    EXPECT_EQ(s.pComm, nullptr);
    EXPECT_EQ(s.pGina, nullptr);
    EXPECT_EQ(s.pNotes, nullptr);
    // A refresh without a port has nobody to ask and must leave the pointers null.
    Module().RefreshModules(0);
    EXPECT_EQ(s.pSkin, nullptr);
    Module().Detach();
    EXPECT_EQ(Module().GetPort(), nullptr);
}

// ---- ExtendedCall ----------------------------------------------------------------------------------

TEST_F(AddinObject, ExtendedCallSetsTheResourceHandleOfTheModuleState) {
    AFX_MODULE_STATE* state = Module().GetModuleState();
    HINSTANCE own = GetModuleResourceInstance();
    HINSTANCE big5 = GetBig5ResourceInstance();
    EXPECT_EQ(state->m_hCurrentResourceHandle, own);

    // Command -65530 takes the resource module from its second argument. The call answers 0 here
    // and for the other command below, so only the module state shows whether it did anything.
    EXPECT_EQ(Module().ExtendedCall(-65530, reinterpret_cast<LPARAM>(big5), 0, 0, 0), 0);
    EXPECT_EQ(state->m_hCurrentResourceHandle, big5);
    EXPECT_EQ(GetResourceInstance(nullptr), big5);

    // Another command with a zero argument must not be taken for the reset that follows: the
    // handle stays at the Big5 module.
    EXPECT_EQ(Module().ExtendedCall(12, 0, 0, 0, 0), 0);
    EXPECT_EQ(state->m_hCurrentResourceHandle, big5);

    // A zero handle with the same command goes back to the module's own resources.
    EXPECT_EQ(Module().ExtendedCall(-65530, 0, 0, 0, 0), 0);
    EXPECT_EQ(state->m_hCurrentResourceHandle, own);
    EXPECT_EQ(GetResourceInstance(nullptr), own);
}

TEST_F(AddinObject, ExtendedCallRefusesAHandleThatIsNoResourceModule) {
    AFX_MODULE_STATE* state = Module().GetModuleState();
    HINSTANCE own = GetModuleResourceInstance();
    // The refusal answers 0 like a successful call. It shows only in the unchanged handle and in
    // the line written to the debug output.
    EXPECT_EQ(Module().ExtendedCall(-65530, 0x7654321, 0, 0, 0), 0);
    EXPECT_EQ(state->m_hCurrentResourceHandle, own);
    EXPECT_STREQ(Module().GetDescription(), "基金模块");
    EXPECT_THAT(Trace(), orvtest::HasText("no resource module"));
}

// ---- Message pre-translation -------------------------------------------------------------------------

LRESULT CALLBACK TargetProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message >= WM_MOUSEFIRST && message <= 0x0209) {
        auto* seen = reinterpret_cast<std::vector<UINT>*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
        // The pointer is null until SetUp stores it, so messages that arrive during creation are
        // not recorded.
        if (seen) {
            seen->push_back(message);
        }
    }
    return DefWindowProcA(hwnd, message, wParam, lParam);
}

// Puts a child window under the host's view and records the mouse messages that reach its window
// procedure. A message that was posted but is missing from m_seen was taken by pre-translation
// before it could be dispatched.
class PreTranslate : public ModuleFixture {
protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        WNDCLASSA wc{};
        wc.lpfnWndProc = &TargetProc;
        wc.lpszClassName = "FrameTestTarget";
        RegisterClassA(&wc);
        m_target = CreateWindowExA(0, "FrameTestTarget", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                                   Host().ViewWindow(), nullptr, nullptr, nullptr);
        ASSERT_NE(m_target, nullptr);
        // The window holds the address of m_seen. That is sound because TearDown destroys the
        // window while the fixture and its members still exist.
        SetWindowLongPtrA(m_target, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&m_seen));
    }
    void TearDown() override {
        DestroyWindow(m_target);
        ModuleFixture::TearDown();
    }
    // Posts the message and pumps it once with the module's state current, as
    // the module's own modal loops do.
    void PumpInModule(UINT message) {
        AFX_MANAGE_STATE(Module().GetModuleState());
        PostMessageA(m_target, message, 0, 0);
        while (wm::PumpOnce()) {
        }
    }

    HWND m_target = nullptr;
    std::vector<UINT> m_seen;
};

TEST_F(PreTranslate, BusyHostEatsClicksAfterBeingToldOfTheInput) {
    Host().SetBusy(TRUE);
    // Taken as a base, since input before this point may have been counted already. From n the
    // count goes to n + 1 with the busy click, stays there for the mouse move and reaches n + 2
    // with the click after the host is free.
    const int notices = Records().userInputNotices;
    PumpInModule(WM_LBUTTONDOWN);
    EXPECT_EQ(Records().userInputNotices, notices + 1);
    EXPECT_TRUE(m_seen.empty()) << "the click was eaten";
    EXPECT_EQ(wm::CursorId(GetCursor()), 32512u) << "arrow cursor";

    // A move is let through even while the host is busy; it only changes the cursor and is not
    // reported as user input.
    PumpInModule(WM_MOUSEMOVE);
    EXPECT_EQ(m_seen, std::vector<UINT>{WM_MOUSEMOVE});
    EXPECT_EQ(wm::CursorId(GetCursor()), 32514u) << "wait cursor";
    EXPECT_EQ(Records().userInputNotices, notices + 1);

    Host().SetBusy(FALSE);
    PumpInModule(WM_LBUTTONDOWN);
    EXPECT_EQ(m_seen, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN}));
    EXPECT_EQ(Records().userInputNotices, notices + 2);
}

TEST_F(PreTranslate, WithoutPortNothingIsAskedOfTheHost) {
    // The host goes on running and is set busy, but the add-in no longer has a port to ask, so the
    // click arrives and no notice is counted.
    Module().Attach(nullptr, 0, 0);
    Host().SetBusy(TRUE);
    const int notices = Records().userInputNotices;
    PumpInModule(WM_LBUTTONDOWN);
    EXPECT_EQ(Records().userInputNotices, notices);
    EXPECT_EQ(m_seen, std::vector<UINT>{WM_LBUTTONDOWN});
    // Gives the add-in its port back before the fixture's TearDown runs.
    Module().Attach(&Host(), 0, 0);
}

TEST_F(PreTranslate, HostWindowsOnTheWayUpAreOfferedToTheHost) {
    // The target and its parents are the host's: the host's pre-translation takes the message.
    Settings().preTranslateHostMsg = TRUE;
    PumpInModule(WM_RBUTTONDOWN);
    EXPECT_TRUE(m_seen.empty()) << "the host took the message";
    Settings().preTranslateHostMsg = FALSE;
    // The same message with the switch off reaches the window, which shows that the host's answer
    // alone held it back above.
    PumpInModule(WM_RBUTTONDOWN);
    EXPECT_EQ(m_seen, std::vector<UINT>{WM_RBUTTONDOWN});
}

// A main window of the module's thread that takes every message offered to it.
class CGreedyMainWnd : public CWnd {
public:
    BOOL PreTranslateMessage(MSG*) override {
        ++offers;
        // TRUE ends the handling of the message. With FALSE an offer is counted but the message
        // goes on, which lets a test count several offers of one message.
        return answer;
    }
    int offers = 0;
    BOOL answer = TRUE;
};

TEST_F(PreTranslate, MessagesOutsideTheMainWindowAreOfferedToItLast) {
    CGreedyMainWnd mainWnd;
    {
        // MFC keeps its map from window handles to CWnd objects per module state. Creating the
        // window with the module's state current enters it in the map that the module's walk
        // searches.
        AFX_MANAGE_STATE(Module().GetModuleState());
        ASSERT_TRUE(
            mainWnd.CreateEx(0, "FrameTestTarget", "main", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    }
    HWND inside = CreateWindowExA(0, "FrameTestTarget", "", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10,
                                  mainWnd.GetSafeHwnd(), nullptr, nullptr, nullptr);
    std::vector<UINT> insideSeen;
    SetWindowLongPtrA(inside, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&insideSeen));
    TheApp().m_pMainWnd = &mainWnd;

    // A host window: nobody on its way up takes it, then the main window does.
    PumpInModule(WM_RBUTTONDOWN);
    // m_target lies under the host's view and not under mainWnd, so the single offer is the one
    // made after the walk.
    EXPECT_TRUE(m_seen.empty());
    EXPECT_EQ(mainWnd.offers, 1);

    // Inside the main window the walk reaches it once and stops there.
    {
        AFX_MANAGE_STATE(Module().GetModuleState());
        PostMessageA(inside, WM_RBUTTONDOWN, 0, 0);
        while (wm::PumpOnce()) {
        }
    }
    // The count goes from 1 to 2. A second offer at the end of the walk would have made it 3.
    EXPECT_EQ(mainWnd.offers, 2);
    EXPECT_TRUE(insideSeen.empty());

    // A window the main window owns counts as inside it: the module's walk asks the main window
    // once and not again at its end; the host's own pre-translation then asks the add-in, which
    // asks the main window as the owned window's permanent parent.
    mainWnd.answer = FALSE;
    HWND owned = CreateWindowExA(0, "FrameTestTarget", "", WS_POPUP, 0, 0, 10, 10, mainWnd.GetSafeHwnd(),
                                 nullptr, nullptr, nullptr);
    std::vector<UINT> ownedSeen;
    SetWindowLongPtrA(owned, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&ownedSeen));
    {
        AFX_MANAGE_STATE(Module().GetModuleState());
        PostMessageA(owned, WM_RBUTTONDOWN, 0, 0);
        while (wm::PumpOnce()) {
        }
    }
    // From 2 the count goes to 4: one offer in the module's walk and one through the host's
    // question to the add-in. Both are declined, so the owned window receives the message.
    EXPECT_EQ(mainWnd.offers, 4);
    EXPECT_EQ(ownedSeen, std::vector<UINT>{WM_RBUTTONDOWN});
    DestroyWindow(owned);

    // mainWnd is a local object, so the application must drop its pointer to it before the test
    // returns.
    TheApp().m_pMainWnd = nullptr;
    AFX_MANAGE_STATE(Module().GetModuleState());
    // Destroyed under the state it was created in. The child window goes with it while insideSeen,
    // whose address the child holds, is still alive.
    mainWnd.DestroyWindow();
}

TEST_F(PreTranslate, AddinAnswersZeroForHostWindowsAndAsksItsOwnScreens) {
    MSG msg{};
    msg.hwnd = Host().ViewWindow();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_TAB;
    EXPECT_EQ(Addin()->PreTranslateMessage(Host().ViewWindow(), &msg), FALSE);
    // Only the window argument differs from the call before, as msg still names the view. The
    // third call shows that a null message is answered with FALSE too.
    EXPECT_EQ(Addin()->PreTranslateMessage(m_target, &msg), FALSE);
    EXPECT_EQ(Addin()->PreTranslateMessage(Host().ViewWindow(), nullptr), FALSE);

    IFeature* feature = Open("fund.WT_JJSG");
    ASSERT_NE(feature, nullptr);
    HWND screen = feature->GetHwnd();
    // The message now names an edit control inside the module's own screen, and the screen is
    // passed as the window.
    msg.hwnd = GetDlgItem(screen, kEditId);
    // The screen's dialog keyboard takes the Tab.
    EXPECT_EQ(Addin()->PreTranslateMessage(screen, &msg), TRUE);
}

// ---- The gate ----------------------------------------------------------------------------------------

class RefusingAddin : public COrvantaAddin {
public:
    BOOL BeforeCreateFeature(IFeatureEntry*, HWND, IFeature*, IFeature** out, int* result) override {
        ++calls;
        // Tests out itself before reading through it, so the flag is true only when the caller
        // passed a place for the feature and had set it to null.
        sawOutNull = out && *out == nullptr;
        *result = resultWord;
        return FALSE;
    }
    int calls = 0;
    int resultWord = 0;
    bool sawOutNull = false;
};

TEST_F(AddinObject, GateRefusalCreatesNothingAndAnswersTheResultWord) {
    RefusingAddin gate;
    UseAddin(&gate);
    // With FALSE returned, the word does not decide: 0 and 7 both refuse the feature and both
    // reach the caller. Starting result at -1 makes a written 0 visible.
    for (int word : {0, 7}) {
        gate.resultWord = word;
        int result = -1;
        EXPECT_EQ(Host().OpenEntry("fund.WT_JJSG", &result), nullptr);
        EXPECT_EQ(result, word);
        EXPECT_TRUE(gate.sawOutNull);
    }
    EXPECT_EQ(gate.calls, 2);
    // The gate is asked before the factory, so no screen object may be left over from the two
    // attempts.
    EXPECT_EQ(CTestScreen::Live(), 0);
    Pump();
    // gate is a local object; the host must be back on the module's add-in before it goes out of
    // scope.
    UseAddin(&Module());
}

// ---- The job sink ---------------------------------------------------------------------------------------

// The sink hands its answers to the compliance steps (tag 7 stores the e-signature state) and
// leaves the job to the host: the end of the test finds every reference released exactly once.
TEST_F(AddinObject, JobSinkTakesAnswersWithoutReleasingThem) {
    // Scripts the server's reply to function 140: one row whose field 1223 holds "3". This value
    // must come out of the user profile at the end of the test.
    Server().On(140, hostsim::RowsReply({hostsim::Row{{1223, "3"}}}));
    IKxClient* client = Host().GetClient();
    ASSERT_NE(client, nullptr);
    IKxJob* job = client->CreateJob(0, 0);
    ASSERT_NE(job, nullptr);
    job->SetFuncNo(140);
    EXPECT_TRUE(job->SendAsync(Module().GetJobSink(), 7, 0));
    // The test gives up its own reference before the answer has been pumped, so it must not touch
    // job after this line.
    job->Release();
    client->Release();
    Pump();
    // The node name starts with the current user's ID, so the state is looked up for this user
    // only.
    const char* stored = Profile(hostsim::ProfileKind::kUser)
                             .GetValue(std::string(Host().CurrentUser()->UserId()) + "_DZHTBZCheckRiskFlag",
                                       "DZHTCheckRiskFlag");
    ASSERT_NE(stored, nullptr);
    EXPECT_STREQ(stored, "3");
}

} // namespace
} // namespace frametest
