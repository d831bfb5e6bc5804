// The host-drawn controls: windows of their own class at the given place,
// notifications to their parent, the settings object's state, and the secure
// edit whose text never shows.
#include "sim_helpers.h"

#include "win/window.h"

#include <gtest/gtest-spi.h>

namespace orvtest {
namespace {

using hostsim::HostControl;

// Creates host controls by class name on an open screen, drives them as a module would, and checks
// both their own state and the WM_COMMAND messages that reached the screen. Make notes each
// control it gets in `made`, and TearDown destroys those through the port, since one left
// undestroyed is reported as a failure. A test that destroys its control itself, or leaves it on
// purpose, must clear `made` first. Commands counts over everything the screen has received, so
// its numbers add up within a test.
class HostControls : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        addin.AddView("t.controls");
        UseAddin(&addin);
        screen = static_cast<TestFeature*>(Open("t.controls"));
        ASSERT_NE(screen, nullptr);
    }
    IControl* Make(const char* cls, int id, DWORD style = WS_CHILD | WS_VISIBLE, const char* text = "") {
        RECT rc{10, 20, 110, 45};
        IControl* c = Host().CreateControl(cls, screen->GetHwnd(), &rc, id, style, text);
        // A refused control is not noted, so tear-down never passes a null one on.
        if (c) {
            made.push_back(c);
        }
        return c;
    }
    void TearDown() override {
        for (IControl* c : made) {
            Host().DestroyControl(c);
        }
        HostFixture::TearDown();
    }
    // WM_COMMAND carries the notification code in the high word of wParam and the control id in
    // the low word. BN_CLICKED and STN_CLICKED are both 0, so only the id tells a button from a
    // label.
    int Commands(WORD code, int id) {
        int n = 0;
        for (const auto& m : screen->Received()) {
            if (m.message == WM_COMMAND && HIWORD(m.wParam) == code && LOWORD(m.wParam) == id) {
                ++n;
            }
        }
        return n;
    }

    TestAddin addin;
    TestFeature* screen = nullptr;
    std::vector<IControl*> made;
};

TEST_F(HostControls, ButtonTakesPlaceStyleAndTextAndNotifiesItsParent) {
    IControl* c = Make("ButtonEx", 6061, WS_CHILD | WS_VISIBLE | WS_TABSTOP, "查询");
    ASSERT_NE(c, nullptr);
    HWND hwnd = c->GetHwnd();
    EXPECT_EQ(GetParent(hwnd), screen->GetHwnd());
    EXPECT_EQ(GetDlgCtrlID(hwnd), 6061);
    EXPECT_EQ(wm::ClassNameOf(hwnd), "ButtonEx");
    RECT r{};
    GetWindowRect(hwnd, &r);
    POINT p{r.left, r.top};
    // GetWindowRect answers in screen coordinates, while the place given to CreateControl is
    // relative to the parent's client area.
    ScreenToClient(screen->GetHwnd(), &p);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
    EXPECT_EQ(r.right - r.left, 100);
    EXPECT_EQ(TextOf(6061), "查询");
    Click(6061);
    EXPECT_EQ(Commands(BN_CLICKED, 6061), 1);
    EnableWindow(hwnd, FALSE);
    // A disabled button refuses the click, so the count stays at the 1 from the earlier click.
    EXPECT_FALSE(HostCtl(6061)->Click());
    EXPECT_EQ(Commands(BN_CLICKED, 6061), 1);
}

TEST_F(HostControls, HiddenPlaceholderStyleGivesAHiddenControl) {
    IControl* c = Make("ButtonEx", 6051, WS_CHILD, "导出");
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(IsWindowVisible(c->GetHwnd()));
}

TEST_F(HostControls, LabelSettingsAreKeptAndItsLinkOpensOnClick) {
    IControl* c = Make("Label", 7302);
    IControlSettings* s = c->Init(0);
    ASSERT_NE(s, nullptr);
    s->SetText("风险揭示书");
    s->SetTextColor(255);
    s->Op7(20);
    s->Op3(1);
    s->SetLinkText(1, "http://example.test/doc.html");
    s->EnableLink(1);
    HostControl* hc = HostCtl(7302);
    ASSERT_NE(hc, nullptr);
    EXPECT_EQ(hc->Text(), "风险揭示书");
    EXPECT_EQ(hc->TextColor(), 255u);
    EXPECT_EQ(hc->Op7Value(), 20);
    EXPECT_EQ(hc->Op3Value(), 1);
    EXPECT_TRUE(hc->LinkEnabled());
    EXPECT_EQ(hc->InitCalls(), 1);
    // One click does two things: the link's document is recorded as opened, and the parent still
    // gets its notification.
    Click(7302);
    EXPECT_EQ(Records().documents, std::vector<std::string>{"http://example.test/doc.html"});
    EXPECT_EQ(Commands(STN_CLICKED, 7302), 1);
}

TEST_F(HostControls, CheckBoxTogglesAndAnswersItsCheckState) {
    IControl* c = Make("CheckBoxEx", 38842);
    HWND hwnd = c->GetHwnd();
    EXPECT_EQ(SendMessage(hwnd, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Click(38842);
    EXPECT_EQ(SendMessage(hwnd, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(Commands(BN_CLICKED, 38842), 1);
    // The check state set by message is the same one that the control object answers.
    SendMessage(hwnd, BM_SETCHECK, BST_UNCHECKED, 0);
    EXPECT_FALSE(HostCtl(38842)->Checked());
}

TEST_F(HostControls, SafeEditHoldsItsTextOnlyForGetText) {
    IControl* c = Make("SafeEdit", 6290);
    IControlSettings* s = c->Init(0);
    Type(6290, "secret123");
    // Nine characters typed in one go give a single EN_CHANGE.
    EXPECT_EQ(Commands(EN_CHANGE, 6290), 1);
    // The window shows nothing, and no description names the text.
    char text[64] = "x";
    // The buffer starts as "x", so reading it back empty proves that the terminator was written.
    EXPECT_EQ(GetWindowTextA(c->GetHwnd(), text, sizeof text), 0);
    EXPECT_STREQ(text, "");
    EXPECT_THAT(HostCtl(6290)->Describe(), ::testing::Not(orvtest::HasText("secret")));
    char buffer[30] = {};
    // The length returned leaves out the terminator: 9 for "secret123".
    EXPECT_EQ(s->GetText(buffer, 28), 9);
    EXPECT_STREQ(buffer, "secret123");
    // At most size bytes are written, the terminator included.
    char small[4] = {'x', 'x', 'x', 'x'};
    // A size of 4 leaves room for three characters and the terminator, so the text is cut to "sec"
    // and 3 is returned.
    EXPECT_EQ(s->GetText(small, 4), 3);
    EXPECT_STREQ(small, "sec");
    s->SetText("");
    EXPECT_EQ(s->GetText(buffer, 28), 0);
    EXPECT_EQ(HostCtl(6290)->Secret(), "");
}

TEST_F(HostControls, UnknownClassOrNoParentGivesNoControl) {
    RECT rc{0, 0, 10, 10};
    EXPECT_EQ(Host().CreateControl("Grid", screen->GetHwnd(), &rc, 1, WS_CHILD, ""), nullptr);
    EXPECT_EQ(Host().CreateControl("ButtonEx", nullptr, &rc, 1, WS_CHILD, ""), nullptr);
    // The class and parent are now both valid, so only this setting can cause the refusal.
    Settings().refuseControls = true;
    EXPECT_EQ(Host().CreateControl("ButtonEx", screen->GetHwnd(), &rc, 1, WS_CHILD, ""), nullptr);
}

TEST_F(HostControls, DestroyControlTwiceIsAFault) {
    IControl* c = Make("Label", 1);
    // Otherwise TearDown would destroy the control a third time.
    made.clear();
    Host().DestroyControl(c);
    EXPECT_TRUE(Faults().empty());
    Host().DestroyControl(c);
    ASSERT_EQ(Faults().size(), 1u);
    // The fault was expected; it is removed so that it does not count against the test at its end.
    Host().Faults().Clear();
}

TEST_F(HostControls, ControlNeverDestroyedThroughThePortFailsTheTest) {
    Make("ButtonEx", 9);
    made.clear();
    EXPECT_NONFATAL_FAILURE(FinishHost(), "never destroyed through DestroyControl");
}

} // namespace
} // namespace orvtest
