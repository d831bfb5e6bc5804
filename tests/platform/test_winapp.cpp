// The application object in the message pump: PreTranslateMessage before
// dispatch, the walk over the window objects, thread messages.
#include "window_log.h"

#include "mfc/afxwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testwin::Log;

namespace {

constexpr UINT WM_APPTHREAD = WM_APP + 5;

// One list shared by the application and the window objects, so it shows the order in which they
// were asked. Pump::SetUp empties it.
std::vector<std::string>& Trace() {
    static std::vector<std::string> t;
    return t;
}

class CEatingApp : public CWinApp {
public:
    explicit CEatingApp(AFX_MODULE_STATE* state) : CWinApp("eating", state) {}
    // TRUE means the message is consumed and never dispatched. Everything but the click goes on to
    // the base class, which asks the window objects.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_LBUTTONDOWN) {
            Trace().push_back("app ate a click");
            return TRUE;
        }
        return CWinApp::PreTranslateMessage(pMsg);
    }
    afx_msg void OnThreadPing(WPARAM w, LPARAM l) {
        Trace().push_back("thread ping " + std::to_string(w) + " " + std::to_string(l));
    }
    DECLARE_MESSAGE_MAP()
};

// Only WM_APPTHREAD has an entry; the tests use WM_APPTHREAD + 1 as a message nobody handles.
BEGIN_MESSAGE_MAP(CEatingApp, CWinApp)
ON_THREAD_MESSAGE(WM_APPTHREAD, &CEatingApp::OnThreadPing)
END_MESSAGE_MAP()

class CNamedWnd : public CWnd {
public:
    explicit CNamedWnd(const char* name, bool eats) : m_name(name), m_eats(eats) {}
    // Records the visit even when it does not eat the key. FALSE lets the walk continue with the
    // next window up, TRUE ends it.
    BOOL PreTranslateMessage(MSG* pMsg) override {
        if (pMsg->message == WM_KEYDOWN) {
            Trace().push_back(m_name + " sees the key");
            return m_eats ? TRUE : FALSE;
        }
        return FALSE;
    }
    std::string m_name;
    bool m_eats;
};

class Pump : public ::testing::Test {
protected:
    void SetUp() override {
        wm::PumpUntilIdle();
        Trace().clear();
        Log().clear();
    }
    // A member, so it outlives the application objects that the test bodies attach to it. It takes
    // effect on the pump only while AFX_MANAGE_STATE makes it current.
    AFX_MODULE_STATE m_state{TRUE, "pump test"};
};

TEST_F(Pump, TheCurrentStatesApplicationSeesEachMessageBeforeDispatch) {
    CEatingApp app(&m_state);
    HWND h = testwin::Make(WS_POPUP, nullptr, 0, 0, 10, 10);
    {
        // The state is current only inside this block. The guard restores the previous one at the
        // closing brace, which the second half of the test depends on.
        AFX_MANAGE_STATE(&m_state);
        PostMessageA(h, WM_LBUTTONDOWN, 0, 0);
        PostMessageA(h, WM_MOUSEMOVE, 0, 0);
        wm::PumpUntilIdle();
    }
    EXPECT_EQ(Trace(), (std::vector<std::string>{"app ate a click"}));
    // The eaten click never reached the window procedure, while the mouse move went through.
    EXPECT_EQ(testwin::MessagesOf(h, {WM_LBUTTONDOWN, WM_MOUSEMOVE}), (std::vector<UINT>{WM_MOUSEMOVE}));

    // Under the hosting program's state this application is not asked.
    PostMessageA(h, WM_LBUTTONDOWN, 0, 0);
    wm::PumpUntilIdle();
    EXPECT_EQ(testwin::Count(h, WM_LBUTTONDOWN), 1);
    EXPECT_EQ(Trace().size(), 1u);
    DestroyWindow(h);
}

TEST_F(Pump, TheDefaultPreTranslationWalksUpToTheMainWindow) {
    CEatingApp app(&m_state);
    AFX_MANAGE_STATE(&m_state);
    CNamedWnd main("main", true);
    CNamedWnd panel("panel", false);
    CNamedWnd edit("edit", false);
    ASSERT_TRUE(main.CreateEx(0, testwin::ClassName(), "", WS_POPUP, 0, 0, 200, 200, nullptr, nullptr));
    ASSERT_TRUE(panel.Create(testwin::ClassName(), "", WS_VISIBLE, CRect(0, 0, 100, 100), &main, 1));
    ASSERT_TRUE(edit.Create(testwin::ClassName(), "", WS_VISIBLE, CRect(0, 0, 10, 10), &panel, 2));
    // The walk has to pass over this window and start with its parent, edit.
    HWND plain = testwin::Make(WS_CHILD, edit.m_hWnd, 0, 0, 5, 5); // no window object
    // Needed for the last step of the walk: the main window is asked even for messages from a tree
    // it is not part of, as with other below.
    app.m_pMainWnd = &main;
    EXPECT_EQ(AfxGetMainWnd(), &main);

    PostMessageA(plain, WM_KEYDOWN, 'A', 0);
    wm::PumpUntilIdle();
    EXPECT_EQ(Trace(),
              (std::vector<std::string>{"edit sees the key", "panel sees the key", "main sees the key"}));
    EXPECT_EQ(testwin::Count(plain, WM_KEYDOWN), 0) << "the main window took it";

    // A window of another top-level tree: its own objects first, then the main window.
    Trace().clear();
    CNamedWnd other("other", false);
    ASSERT_TRUE(other.CreateEx(0, testwin::ClassName(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    PostMessageA(other.m_hWnd, WM_KEYDOWN, 'B', 0);
    wm::PumpUntilIdle();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"other sees the key", "main sees the key"}));

    // The main window going away leaves the application without one.
    main.DestroyWindow();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    // Destroying main took its child windows along, but other is a top-level window without an
    // owner and needs its own call.
    other.DestroyWindow();
}

TEST_F(Pump, ThreadMessagesGoToTheApplicationsThreadMessageMap) {
    CEatingApp app(&m_state);
    AFX_MANAGE_STATE(&m_state);
    PostThreadMessageA(GetCurrentThreadId(), WM_APPTHREAD, 4, 5);
    PostThreadMessageA(GetCurrentThreadId(), WM_APPTHREAD + 1, 0, 0);
    // Each pump call takes one message. The second message has no map entry, but the call still
    // returns TRUE because a message was taken.
    EXPECT_TRUE(app.PumpMessage());
    EXPECT_TRUE(AfxPumpMessage());
    // An empty queue gives FALSE at once instead of waiting for a message.
    EXPECT_FALSE(AfxPumpMessage()) << "nothing left";
    EXPECT_EQ(Trace(), (std::vector<std::string>{"thread ping 4 5"}));
    MSG unknown{nullptr, WM_APPTHREAD + 1, 0, 0, 0, {0, 0}};
    EXPECT_FALSE(app.DispatchThreadMessageEx(&unknown));
    EXPECT_EQ(app.m_msgCur.message, static_cast<UINT>(WM_APPTHREAD + 1)) << "the pump's current message";
}

TEST_F(Pump, WithoutAnApplicationTheWindowObjectsAreStillAsked) {
    CNamedWnd wnd("lonely", true);
    ASSERT_TRUE(wnd.CreateEx(0, testwin::ClassName(), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    // No application is created and no state is switched here, so the pump has to ask the window
    // objects on its own.
    ASSERT_EQ(AfxGetApp(), nullptr);
    PostMessageA(wnd.m_hWnd, WM_KEYDOWN, 'C', 0);
    wm::PumpUntilIdle();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"lonely sees the key"}));
    EXPECT_EQ(testwin::Count(wnd.m_hWnd, WM_KEYDOWN), 0);
    wnd.DestroyWindow();
}

TEST_F(Pump, WaitCursorHelpersRecordTheCursor) {
    CEatingApp app(&m_state);
    {
        CWaitCursor wait;
        // 32514 is IDC_WAIT and 32512 is IDC_ARROW. The arrow returns when the CWaitCursor object
        // leaves its block.
        EXPECT_EQ(wm::CursorId(GetCursor()), 32514u);
    }
    EXPECT_EQ(wm::CursorId(GetCursor()), 32512u);
    // 1 begins the wait cursor and -1 ends it, so the calls have to come in pairs.
    app.DoWaitCursor(1);
    EXPECT_EQ(GetCursor(), app.LoadStandardCursor(IDC_WAIT));
    app.DoWaitCursor(-1);
    EXPECT_EQ(GetCursor(), LoadCursorA(nullptr, IDC_ARROW));
}

} // namespace
