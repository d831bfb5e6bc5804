// Module states: the current-state stack, each state's handles, application
// object and window map, and the module's start-up and shut-down.
#include "window_log.h"

#include "mfc/afxwin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Checks which module state is current at a given moment, and what depends on that.
// AFX_MANAGE_STATE pushes a state for the length of a block, and handles, permanent window objects
// and the application object are then looked up in the state on top, so the tests ask the same
// question inside and outside a scope. CStateProbe records the state it sees inside a window
// procedure, and CJournalApp writes its start-up and shut-down calls into a Journal held by the
// test.
TEST(ModuleState, ScopesMakeAStateCurrentAndRestoreThePreviousOne) {
    AFX_MODULE_STATE* app = AfxGetAppModuleState();
    AFX_MODULE_STATE* mine = AfxGetStaticModuleState();
    ASSERT_NE(app, mine);
    EXPECT_TRUE(mine->m_bDLL);
    EXPECT_FALSE(app->m_bDLL);
    EXPECT_EQ(AfxGetModuleState(), app);
    EXPECT_EQ(AfxGetStaticModuleState(), mine) << "one state per library";
    AFX_MODULE_STATE other(TRUE, "other");
    {
        AFX_MANAGE_STATE(mine);
        EXPECT_EQ(AfxGetModuleState(), mine);
        // The depth counts open scopes: 0 while only the application's state is in force, 1 here,
        // and 0 again at the end.
        EXPECT_EQ(AfxGetModuleStateDepth(), 1u);
        {
            AFX_MANAGE_STATE(&other);
            EXPECT_EQ(AfxGetModuleState(), &other);
            {
                // The same state is entered a second time with another one in between. Leaving
                // must uncover the entry just below, so the order is mine, other, mine, app.
                AFX_MANAGE_STATE(mine);
                EXPECT_EQ(AfxGetModuleState(), mine);
            }
            EXPECT_EQ(AfxGetModuleState(), &other);
        }
        EXPECT_EQ(AfxGetModuleState(), mine);
    }
    EXPECT_EQ(AfxGetModuleState(), app);
    EXPECT_EQ(AfxGetModuleStateDepth(), 0u);
}

TEST(ModuleState, EachStateHasItsOwnInstanceAndResourceHandle) {
    AFX_MODULE_STATE a(TRUE, "a");
    AFX_MODULE_STATE b(TRUE, "b");
    EXPECT_NE(a.m_hCurrentInstanceHandle, b.m_hCurrentInstanceHandle);
    EXPECT_EQ(a.m_hCurrentResourceHandle, a.m_hCurrentInstanceHandle);
    // An arbitrary value: it is only compared, and no resource is loaded through it.
    HINSTANCE alt = reinterpret_cast<HINSTANCE>(0x5550000);
    {
        AFX_MANAGE_STATE(&a);
        AfxSetResourceHandle(alt);
        EXPECT_EQ(AfxGetResourceHandle(), alt);
        EXPECT_EQ(AfxGetInstanceHandle(), a.m_hCurrentInstanceHandle) << "the instance stays";
        {
            AFX_MANAGE_STATE(&b);
            EXPECT_EQ(AfxGetResourceHandle(), b.m_hCurrentInstanceHandle);
        }
        EXPECT_EQ(AfxGetResourceHandle(), alt);
    }
    EXPECT_EQ(a.m_hCurrentResourceHandle, alt) << "the change belongs to the state, not the scope";
    EXPECT_NE(AfxGetResourceHandle(), alt);
}

TEST(ModuleState, PermanentWindowObjectsBelongToTheirState) {
    AFX_MODULE_STATE lib(TRUE, "lib");
    HWND h = testwin::Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    CWnd wnd;
    {
        AFX_MANAGE_STATE(&lib);
        ASSERT_TRUE(wnd.SubclassWindow(h));
        EXPECT_EQ(CWnd::FromHandlePermanent(h), &wnd);
    }
    EXPECT_EQ(CWnd::FromHandlePermanent(h), nullptr) << "another state's object is not this state's";
    CWnd* seen = CWnd::FromHandle(h);
    ASSERT_NE(seen, nullptr);
    EXPECT_NE(seen, &wnd) << "this state gets a temporary object of its own";
    {
        // The permanent entry was made in lib's map, so the window is detached with lib current
        // again.
        AFX_MANAGE_STATE(&lib);
        wnd.UnsubclassWindow();
    }
    DestroyWindow(h);
}

// Notes the module state that is current while it handles a message.
class CStateProbe : public CWnd {
public:
    AFX_MODULE_STATE* m_seen = nullptr;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only this message is noted, so the traffic of creating and destroying the window cannot
        // overwrite m_seen.
        if (message == WM_USER + 3) {
            m_seen = AfxGetModuleState();
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(ModuleState, TheWindowProcedureMakesTheObjectsStateCurrent) {
    AFX_MODULE_STATE lib(TRUE, "lib");
    CStateProbe probe;
    {
        AFX_MANAGE_STATE(&lib);
        ASSERT_TRUE(probe.CreateEx(0, nullptr, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    // The scope must be over before the message is sent. With lib still current, the probe would
    // see lib even if the window procedure switched nothing.
    ASSERT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
    ::SendMessageA(probe.m_hWnd, WM_USER + 3, 0, 0);
    EXPECT_EQ(probe.m_seen, &lib);
    EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState()) << "restored after the message";
    {
        AFX_MANAGE_STATE(&lib);
        probe.DestroyWindow();
    }
}

TEST(ModuleState, AStateThatGoesAwayLetsItsWindowsForgetTheirObjects) {
    // On the heap, so that the state can be destroyed in mid-test while the window and the probe
    // live on.
    auto lib = std::make_unique<AFX_MODULE_STATE>(TRUE, "unloaded");
    HWND h = testwin::Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    CStateProbe probe;
    {
        AFX_MANAGE_STATE(lib.get());
        ASSERT_TRUE(probe.SubclassWindow(h));
        CWnd::FromHandle(testwin::Make(WS_POPUP, nullptr, 0, 0, 1, 1)); // a temporary object too
    }
    lib.reset();
    EXPECT_EQ(wm::GetWindowObject(h), nullptr);
    EXPECT_EQ(reinterpret_cast<WNDPROC>(GetWindowLongPtrA(h, GWLP_WNDPROC)), testwin::LoggingProc);
    EXPECT_EQ(probe.m_hWnd, nullptr);
    ::SendMessageA(h, WM_USER + 3, 0, 0);
    EXPECT_EQ(probe.m_seen, nullptr) << "the window's own procedure answered";
    EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState());
    DestroyWindow(h);
}

// The application object keeps only a pointer to this, so a test declares the journal before the
// application.
struct Journal {
    std::vector<std::string> steps;
};

// Joins the given state through the CWinApp constructor. InitInstance writes "init in state, app
// current" only if that state is current and AfxGetApp finds this very object. The result is
// chosen by the test, so a refused start can be played too.
class CJournalApp : public CWinApp {
public:
    CJournalApp(AFX_MODULE_STATE* state, Journal* journal, BOOL initResult)
        : CWinApp("JournalApp", state), m_journal(journal), m_initResult(initResult) {}
    BOOL InitInstance() override {
        m_journal->steps.push_back(std::string("init ") +
                                   (AfxGetModuleState() == GetModuleState() ? "in" : "out") + " state, app " +
                                   (AfxGetApp() == this ? "current" : "other"));
        return m_initResult;
    }
    int ExitInstance() override {
        m_journal->steps.push_back(std::string("exit ") +
                                   (AfxGetModuleState() == GetModuleState() ? "in" : "out") + " state");
        // Not zero, so that a shut-down that ran this can be told from one that had nothing to do
        // and gave 0.
        return 3;
    }

private:
    Journal* m_journal;
    BOOL m_initResult;
};

TEST(ModuleState, TheApplicationObjectRegistersWithItsState) {
    AFX_MODULE_STATE lib(TRUE, "lib");
    Journal j;
    {
        CJournalApp app(&lib, &j, TRUE);
        EXPECT_EQ(lib.m_pCurrentWinApp, &app);
        EXPECT_EQ(AfxGetApp(), nullptr) << "not the hosting program's application";
        // Declared after app, so the scope ends before app is destroyed and lib is no longer
        // current at that point.
        AFX_MANAGE_STATE(&lib);
        EXPECT_EQ(AfxGetApp(), &app);
        EXPECT_EQ(AfxGetThread(), &app);
        EXPECT_STREQ(AfxGetAppName(), "JournalApp");
    }
    EXPECT_EQ(lib.m_pCurrentWinApp, nullptr) << "gone with the object";

    // By default an application object joins the state of the code that makes it.
    CWinApp plain;
    EXPECT_EQ(plain.GetModuleState(), AfxGetStaticModuleState());
    EXPECT_EQ(AfxGetStaticModuleState()->m_pCurrentWinApp, &plain);
}

TEST(ModuleState, StartUpRunsInitInstanceOnceAndShutDownRunsExitInstance) {
    AFX_MODULE_STATE lib(TRUE, "lib");
    Journal j;
    CJournalApp app(&lib, &j, TRUE);
    HINSTANCE own = reinterpret_cast<HINSTANCE>(0x7770000);
    // No scope is opened here: start-up itself makes lib current around InitInstance, which is why
    // the journal reads "in state".
    EXPECT_TRUE(AfxModuleStartup(&lib, own));
    EXPECT_TRUE(AfxModuleStartup(&lib, own)) << "a second start-up does nothing";
    EXPECT_EQ(lib.m_hCurrentInstanceHandle, own);
    EXPECT_EQ(lib.m_hCurrentResourceHandle, own);
    EXPECT_EQ(app.m_hInstance, own);
    EXPECT_EQ(AfxGetModuleState(), AfxGetAppModuleState()) << "the previous state is back";
    EXPECT_EQ(AfxModuleShutdown(&lib), 3);
    EXPECT_EQ(AfxModuleShutdown(&lib), 0) << "once";
    EXPECT_EQ(j.steps, (std::vector<std::string>{"init in state, app current", "exit in state"}));
}

TEST(ModuleState, AFailedInitInstanceRunsExitInstanceAndReportsFailure) {
    AFX_MODULE_STATE lib(TRUE, "lib");
    Journal j;
    CJournalApp app(&lib, &j, FALSE);
    EXPECT_FALSE(AfxModuleStartup(&lib, nullptr));
    // The failed start-up has already run ExitInstance, so this gives 0 instead of 3 and adds no
    // second "exit" step.
    EXPECT_EQ(AfxModuleShutdown(&lib), 0);
    EXPECT_EQ(j.steps, (std::vector<std::string>{"init in state, app current", "exit in state"}));

    // A state without an application object has nothing to start, which counts as a failure, as
    // does a null state.
    AFX_MODULE_STATE empty(TRUE, "no application");
    EXPECT_FALSE(AfxModuleStartup(&empty, nullptr));
    EXPECT_FALSE(AfxModuleStartup(nullptr, nullptr));
}

} // namespace
