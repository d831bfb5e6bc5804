// Message maps: lookup order through the base classes, and the handler
// signatures the ON_ entries stand for.
#include "window_log.h"

#include "mfc/afxwin.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using testwin::Log;

namespace {

// Sends messages to windows of CWnd-derived classes and checks which map entry answers, with what
// arguments and what result. Handlers write a line into the shared Calls() list through Note, so
// comparing the list shows both which of them ran and in what order. A message goes to the map of
// CDerivedWnd, then to that of CBaseWnd, then to CWnd; what nobody handles reaches the window's
// previous procedure, whose log the tests count. Reflection, control colours and a refused
// creation have window classes of their own further down.
constexpr UINT WM_PING = WM_USER + 1;
constexpr UINT WM_BASEONLY = WM_USER + 2;
constexpr UINT IDC_BUTTON = 100;
constexpr UINT IDC_EDIT = 101;
constexpr UINT IDC_SPIN = 102;
constexpr UINT IDC_RANGE_FIRST = 200;
constexpr UINT IDC_RANGE_LAST = 209;

// One list for all tests of the file, made on first use. It outlives a test, so whoever compares
// it has to clear it first.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

void Note(const std::string& s) {
    Calls().push_back(s);
}

class CBaseWnd : public CWnd {
public:
    afx_msg void OnSize(UINT nType, int cx, int cy) {
        Note("base size " + std::to_string(nType) + " " + std::to_string(cx) + "x" + std::to_string(cy));
        CWnd::OnSize(nType, cx, cy);
    }
    // Gives w + 1 where the derived handler gives w * 10: for w = 4 that is 5 against 40, so the
    // result alone tells which one ran.
    afx_msg LRESULT OnPing(WPARAM w, LPARAM) {
        Note("base ping");
        return static_cast<LRESULT>(w) + 1;
    }
    afx_msg LRESULT OnBaseOnly(WPARAM, LPARAM) {
        Note("base only");
        return 7;
    }
    afx_msg void OnButton() { Note("base button"); }
    // The return value of an ON_NOTIFY_EX handler says whether the search ends here. With TRUE,
    // the 5 in *pResult becomes the answer to WM_NOTIFY.
    afx_msg BOOL OnSpinEx(UINT id, NMHDR*, LRESULT* pResult) {
        Note("base spin " + std::to_string(id));
        *pResult = 5;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
ON_WM_SIZE()
ON_MESSAGE(WM_PING, &CBaseWnd::OnPing)
ON_MESSAGE(WM_BASEONLY, &CBaseWnd::OnBaseOnly)
ON_BN_CLICKED(IDC_BUTTON, &CBaseWnd::OnButton)
ON_NOTIFY_EX(UDN_DELTAPOS, IDC_SPIN, &CBaseWnd::OnSpinEx)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    afx_msg LRESULT OnPingDerived(WPARAM w, LPARAM) {
        Note("derived ping");
        return static_cast<LRESULT>(w) * 10;
    }
    afx_msg void OnEditChange() { Note("edit change"); }
    afx_msg void OnRange(UINT id) { Note("range " + std::to_string(id)); }
    // ON_NOTIFY_RANGE handlers return nothing, so running one counts as handling the notification.
    afx_msg void OnNotifyRange(UINT id, NMHDR* hdr, LRESULT* pResult) {
        // Common notification codes are negative numbers kept in a UINT. The cast prints NM_CLICK
        // as -2 and not as a huge positive number.
        Note("notify range " + std::to_string(id) + " code " + std::to_string(static_cast<int>(hdr->code)));
        *pResult = 9;
    }
    // Leaves *pResult alone and returns FALSE, so the search goes on to the base map's entry for
    // the same code and ID.
    afx_msg BOOL OnSpinDecline(UINT, NMHDR*, LRESULT*) {
        Note("derived spin declines");
        return FALSE;
    }
    afx_msg void OnTimer(UINT_PTR id) { Note("timer " + std::to_string(id)); }
    afx_msg BOOL OnEraseBkgnd(CDC* pDC) {
        Note(pDC ? "erase with dc" : "erase without dc");
        return TRUE;
    }
    afx_msg void OnMouseMove(UINT flags, CPoint pt) {
        Note("move " + std::to_string(flags) + " " + std::to_string(pt.x) + "," + std::to_string(pt.y));
    }
    afx_msg int OnMouseActivate(CWnd*, UINT hit, UINT msg) {
        Note("mouse activate " + std::to_string(hit) + " " + std::to_string(msg));
        return MA_NOACTIVATE;
    }
    afx_msg void OnChar(UINT ch, UINT rep, UINT flags) {
        Note("char " + std::to_string(ch) + " " + std::to_string(rep) + " " + std::to_string(flags));
    }
    afx_msg void OnKeyDown(UINT ch, UINT rep, UINT) {
        Note("key " + std::to_string(ch) + " " + std::to_string(rep));
    }
    afx_msg void OnClose() { Note("close refused"); }
    afx_msg void OnSetFocus(CWnd* pOld) { Note(pOld ? "focus from a window" : "focus from nowhere"); }
    afx_msg void OnShowWindow(BOOL show, UINT) { Note(show ? "shown" : "hidden"); }
    // The window arrives as a handle in wParam. " self" is added only if the map turns that handle
    // back into this same object, not into a temporary one.
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT hit, UINT msg) {
        Note("set cursor " + std::to_string(hit) + " " + std::to_string(msg) + (pWnd == this ? " self" : ""));
        return TRUE;
    }
    afx_msg void OnDestroy() {
        Note("destroy");
        CWnd::OnDestroy();
    }
    DECLARE_MESSAGE_MAP()
};

// WM_PING and the spin notification are also in the base map, so these entries come first.
// WM_BASEONLY and the button click are left out here and must be found one map further on.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
ON_MESSAGE(WM_PING, &CDerivedWnd::OnPingDerived)
ON_EN_CHANGE(IDC_EDIT, &CDerivedWnd::OnEditChange)
ON_CONTROL_RANGE(BN_CLICKED, IDC_RANGE_FIRST, IDC_RANGE_LAST, &CDerivedWnd::OnRange)
ON_NOTIFY_RANGE(NM_CLICK, IDC_RANGE_FIRST, IDC_RANGE_LAST, &CDerivedWnd::OnNotifyRange)
ON_NOTIFY_EX(UDN_DELTAPOS, IDC_SPIN, &CDerivedWnd::OnSpinDecline)
ON_WM_TIMER()
ON_WM_ERASEBKGND()
ON_WM_MOUSEMOVE()
ON_WM_MOUSEACTIVATE()
ON_WM_CHAR()
ON_WM_KEYDOWN()
ON_WM_CLOSE()
ON_WM_SETFOCUS()
ON_WM_SHOWWINDOW()
ON_WM_SETCURSOR()
ON_WM_DESTROY()
END_MESSAGE_MAP()

class MessageMap : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        // The window class comes from testwin, so the procedure beneath the class library's is the
        // logging one that Count and Last read.
        ASSERT_TRUE(
            m_wnd.CreateEx(0, testwin::ClassName(), "map", WS_POPUP, 0, 0, 200, 100, nullptr, nullptr));
        m_button = testwin::Make(WS_CHILD | WS_VISIBLE, m_wnd.m_hWnd, 0, 0, 20, 20, IDC_BUTTON);
        // Creating the window and its child can itself send messages that handlers note or the log
        // records. Clearing both lists leaves a test with its own messages only.
        Calls().clear();
        Log().clear();
    }
    void TearDown() override { m_wnd.DestroyWindow(); }

    // Packs a WM_COMMAND as the window system does: ID in the low word, code in the high word,
    // control in lParam. A null control stands for a menu or accelerator.
    LRESULT Command(UINT id, UINT code, HWND ctl) {
        return m_wnd.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(ctl));
    }
    LRESULT Notify(UINT id, UINT code, HWND from) {
        // A local header is enough, because SendMessage returns only after the handlers are done
        // with it.
        NMHDR hdr{from, id, code};
        return m_wnd.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&hdr));
    }
    // Makes a new child at each call. It belongs to m_wnd and is destroyed along with it.
    HWND Child(UINT id) { return testwin::Make(WS_CHILD, m_wnd.m_hWnd, 0, 0, 5, 5, id); }

    CDerivedWnd m_wnd;
    HWND m_button = nullptr;
};

TEST_F(MessageMap, OwnMapBeforeTheBaseMap) {
    EXPECT_EQ(m_wnd.SendMessage(WM_PING, 4), 40);
    EXPECT_EQ(m_wnd.SendMessage(WM_BASEONLY), 7);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"derived ping", "base only"}));
    // Handled messages do not reach the window's previous procedure.
    EXPECT_EQ(testwin::Count(m_wnd.m_hWnd, WM_PING), 0);
    // Unmapped ones do.
    m_wnd.SendMessage(WM_USER + 50);
    EXPECT_EQ(testwin::Count(m_wnd.m_hWnd, WM_USER + 50), 1);
}

TEST_F(MessageMap, WindowMessageHandlersGetTheirArguments) {
    // WM_SIZE carries the client size. This popup has no border or caption, so the client area is
    // the full 150x60.
    m_wnd.MoveWindow(0, 0, 150, 60);
    m_wnd.SendMessage(WM_TIMER, 3);
    // A negative coordinate checks the sign: -5 travels as the word 0xFFFB and would read as 65531
    // if it were taken as unsigned.
    m_wnd.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(-5, 12));
    EXPECT_EQ(m_wnd.SendMessage(WM_MOUSEACTIVATE, 0, MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)), MA_NOACTIVATE);
    // The low word is the repeat count and the high word the flags: 'x' is 120 and 0x1E is 30,
    // giving "char 120 2 30".
    m_wnd.SendMessage(WM_CHAR, 'x', MAKELPARAM(2, 0x1E));
    m_wnd.SendMessage(WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(m_wnd.SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(m_wnd.m_hWnd),
                                MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              TRUE);
    HDC hdc = ::GetDC(m_wnd.m_hWnd);
    EXPECT_EQ(m_wnd.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc)), TRUE);
    ::ReleaseDC(m_wnd.m_hWnd, hdc);
    const std::vector<std::string> expected = {
        "base size 0 150x60", "timer 3",  "move 1 -5,12",          "mouse activate 1 513",
        "char 120 2 30",      "key 13 1", "set cursor 1 512 self", "erase with dc",
    };
    EXPECT_EQ(Calls(), expected);
}

TEST_F(MessageMap, StateMessagesReachTheirHandlers) {
    m_wnd.ShowWindow(SW_SHOWNA);
    ::SetFocus(nullptr);
    m_wnd.SetFocus();
    m_wnd.SendMessage(WM_CLOSE);
    EXPECT_TRUE(::IsWindow(m_wnd.m_hWnd)) << "OnClose did not run the default, so the window stays";
    EXPECT_EQ(Calls(), (std::vector<std::string>{"shown", "focus from nowhere", "close refused"}));
    // Starts a new list so that the destruction is judged by itself.
    Calls().clear();
    m_wnd.DestroyWindow();
    EXPECT_EQ(Calls(), (std::vector<std::string>{"destroy"}));
    EXPECT_EQ(m_wnd.m_hWnd, nullptr);
}

TEST_F(MessageMap, CommandsByIdCodeAndRange) {
    EXPECT_EQ(Command(IDC_BUTTON, BN_CLICKED, m_button), 1) << "a handled WM_COMMAND answers 1";
    Command(IDC_EDIT, EN_CHANGE, Child(IDC_EDIT));
    // An entry needs both ID and code to match. This is one of the two commands that go on to the
    // previous procedure and are counted at the end; the other is the ID past the range.
    Command(IDC_EDIT, EN_SETFOCUS, ::GetDlgItem(m_wnd.m_hWnd, IDC_EDIT)); // no entry
    // Both ends of the range belong to it: 203 lies within 200 to 209, while 210 in the call after
    // next is the first ID beyond.
    Command(IDC_RANGE_FIRST + 3, BN_CLICKED, Child(IDC_RANGE_FIRST + 3));
    Command(IDC_RANGE_LAST + 1, BN_CLICKED, Child(IDC_RANGE_LAST + 1)); // outside the range
    // A menu or accelerator command (no control) with the button's ID reaches ON_COMMAND-style entries too.
    Command(IDC_BUTTON, 0, nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"base button", "edit change", "range 203", "base button"}));
    // An unhandled command goes on to the window's previous procedure.
    EXPECT_EQ(testwin::Count(m_wnd.m_hWnd, WM_COMMAND), 2);
}

TEST_F(MessageMap, NotificationsWithResultAndDecliningHandlers) {
    HWND spin = Child(IDC_SPIN);
    // The derived handler declines (FALSE), so the base map's entry answers.
    EXPECT_EQ(Notify(IDC_SPIN, UDN_DELTAPOS, spin), 5);
    HWND item = Child(IDC_RANGE_FIRST + 1);
    EXPECT_EQ(Notify(IDC_RANGE_FIRST + 1, NM_CLICK, item), 9);
    const std::vector<std::string> expected = {"derived spin declines", "base spin 102",
                                               "notify range 201 code " +
                                                   std::to_string(static_cast<int>(NM_CLICK))};
    EXPECT_EQ(Calls(), expected);
    // The control ID comes from the sending window, as the class library reads it.
    EXPECT_EQ(Notify(999, NM_CLICK, item), 9);
}

// A control that handles its own click (reflection) and one that lets the parent have it.
class CSelfButton : public CWnd {
public:
    // What the reflected click returns: TRUE ends the matter at the button, FALSE lets the
    // parent's map have the click as well.
    BOOL m_bKeep = TRUE;
    afx_msg BOOL OnReflectedClick() {
        Note(m_bKeep ? "button keeps its click" : "button passes its click");
        return m_bKeep;
    }
    // Without a return value the notification counts as handled, and 77 goes back as the answer to
    // the parent's WM_NOTIFY.
    afx_msg void OnReflectedNotify(NMHDR*, LRESULT* pResult) {
        Note("button's own notify");
        *pResult = 77;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CSelfButton, CWnd)
ON_CONTROL_REFLECT_EX(BN_CLICKED, &CSelfButton::OnReflectedClick)
ON_NOTIFY_REFLECT(NM_CLICK, &CSelfButton::OnReflectedNotify)
END_MESSAGE_MAP()

TEST_F(MessageMap, NotificationsAreReflectedToTheControlsOwnObjectFirst) {
    CSelfButton button;
    // Reflection looks for an object attached to the sending control, so the fixture's plain
    // button gets one here.
    ASSERT_TRUE(button.SubclassWindow(m_button));
    Command(IDC_BUTTON, BN_CLICKED, m_button);
    button.m_bKeep = FALSE;
    Command(IDC_BUTTON, BN_CLICKED, m_button);
    // The parent's NM_CLICK entry covers only 200 to 209, not the button's 100, so 77 can come
    // only from the button.
    EXPECT_EQ(Notify(IDC_BUTTON, NM_CLICK, m_button), 77);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"button keeps its click", "button passes its click",
                                                 "base button", "button's own notify"}));
    // Detaches the local object before it goes out of scope. The window itself stays a child of
    // m_wnd until TearDown.
    button.UnsubclassWindow();
}

// Keeps what the handler and WindowProc each saw, so that the test can compare the two views of
// one message.
class CColorWnd : public CWnd {
public:
    HBRUSH m_brush = nullptr;
    // Matches no CTLCOLOR_ kind, so a handler that never ran shows up in the comparison.
    UINT m_kind = 99;
    HWND m_control = nullptr;
    HDC m_hdc = nullptr;
    UINT m_windowProcMessage = 0;
    UINT m_windowProcKind = 99;
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
        m_kind = nCtlColor;
        m_control = pWnd ? pWnd->m_hWnd : nullptr;
        m_hdc = pDC ? pDC->m_hDC : nullptr;
        // Set before the base class is asked. If the default processing runs afterwards it
        // replaces the red; if m_brush is returned, the red stays. The test tells the two paths
        // apart by this.
        pDC->SetTextColor(RGB(255, 0, 0));
        return m_brush ? m_brush : CWnd::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // Only for the combined WM_CTLCOLOR does lParam point to an AFX_CTLCOLOR. In the separate
        // WM_CTLCOLORSTATIC and its kin it is a window handle, so the cast must stay behind this
        // check.
        if (message == WM_CTLCOLOR) {
            m_windowProcMessage = message;
            m_windowProcKind = reinterpret_cast<AFX_CTLCOLOR*>(lParam)->nCtlType;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CColorWnd, CWnd)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

TEST(MessageMapColor, ControlColourArrivesCombinedAndGoesBackToTheDefault) {
    CColorWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, testwin::ClassName(), "", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    HWND label = testwin::Make(WS_CHILD, wnd.m_hWnd, 0, 0, 10, 10, 5);
    HDC hdc = ::GetDC(label);

    HBRUSH got = reinterpret_cast<HBRUSH>(::SendMessageA(
        wnd.m_hWnd, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(label)));
    EXPECT_EQ(wnd.m_windowProcMessage, static_cast<UINT>(WM_CTLCOLOR));
    EXPECT_EQ(wnd.m_windowProcKind, static_cast<UINT>(CTLCOLOR_STATIC));
    EXPECT_EQ(wnd.m_kind, static_cast<UINT>(CTLCOLOR_STATIC));
    EXPECT_EQ(wnd.m_control, label);
    EXPECT_EQ(wnd.m_hdc, hdc);
    EXPECT_EQ(got, GetSysColorBrush(COLOR_3DFACE)) << "the default answer, through the previous procedure";
    EXPECT_EQ(GetTextColor(hdc), GetSysColor(COLOR_WINDOWTEXT)) << "the default processing set its colour";
    const testwin::Logged* seen = testwin::Last(wnd.m_hWnd, WM_CTLCOLORSTATIC);
    ASSERT_NE(seen, nullptr) << "the previous procedure got the window system's own message back";
    EXPECT_EQ(reinterpret_cast<HWND>(seen->lParam), label);

    // With a brush set, the handler answers by itself and the default is skipped. A stock object
    // needs no deleting.
    wnd.m_brush = reinterpret_cast<HBRUSH>(GetStockObject(NULL_BRUSH));
    // The label is no edit control: the kind is taken from the message, not from the window that
    // lParam names.
    got = reinterpret_cast<HBRUSH>(::SendMessageA(wnd.m_hWnd, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(hdc),
                                                  reinterpret_cast<LPARAM>(label)));
    EXPECT_EQ(got, wnd.m_brush);
    EXPECT_EQ(wnd.m_kind, static_cast<UINT>(CTLCOLOR_EDIT));
    EXPECT_EQ(GetTextColor(hdc), RGB(255, 0, 0));
    ::ReleaseDC(label, hdc);
    wnd.DestroyWindow();
}

// Returning -1 from WM_CREATE makes the window system give up the creation. PostNcDestroy is noted
// because the object is still told that its window has gone.
class CRefuseCreate : public CWnd {
public:
    afx_msg int OnCreate(LPCREATESTRUCT cs) {
        Note(std::string("create ") + (cs && cs->lpszName ? cs->lpszName : ""));
        return -1;
    }
    void PostNcDestroy() override { Note("post nc destroy"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CRefuseCreate, CWnd)
ON_WM_CREATE()
END_MESSAGE_MAP()

TEST(MessageMapCreate, OnCreateMinusOneFailsTheCreation) {
    // This test has no fixture, so steps left by an earlier test have to be cleared here.
    Calls().clear();
    CRefuseCreate wnd;
    EXPECT_FALSE(wnd.CreateEx(0, nullptr, "refused", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(wnd.m_hWnd, nullptr);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"create refused", "post nc destroy"}));
}

} // namespace
