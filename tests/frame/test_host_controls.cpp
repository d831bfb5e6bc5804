// Host-drawn controls: replacing placeholder items through the host port,
// re-creating, destroying, and the password edit's secret.
#include "orvanta/frame/host_control.h"
#include "orvanta/support/secure_wipe.h"

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "win/debug_output.h"
#include "win/dlgtemplate.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>

namespace {

// Replaces the placeholder items of a plain dialog with controls the host draws, and checks the
// wrapper objects that hold them. A test calls ReplaceDlgItem, Create or CreateVisible on a
// wrapper, then uses Ctl to find the host's own record of the control and compares the two. The
// window belongs to the host, so a control has to be given back through the port even if its
// window has already gone. The last tests check that a typed password stays out of the trace and
// that buffers are wiped.
constexpr int kHiddenStatic = 501;
constexpr int kButton = 502;
constexpr int kEdit = 503;
constexpr int kEmptyStatic = 504;
constexpr int kLastButton = 505;

constexpr DLGITEMDEF kItems[] = {
    LText(kHiddenStatic, "隐藏的说明", 10, 10, 120, 10, 0, WS_VISIBLE),
    PushButton(kButton, "确定", 10, 30, 50, 14),
    EditText(kEdit, 10, 50, 80, 14, ES_PASSWORD, 0, "old-secret"),
    LText(kEmptyStatic, "空", 10, 70, 0, 0),
    PushButton(kLastButton, "取消", 70, 30, 50, 14),
};

constexpr DLGTEMPLATEDEF kTemplate = {
    0,       WS_CHILD | WS_VISIBLE | DS_CONTROL,
    0,       0,
    0,       200,
    120,     "",
    nullptr, 0,
    kItems,  static_cast<UINT>(sizeof(kItems) / sizeof(kItems[0])),
};

// A plain dialog in the host's view that holds the placeholders.
class HostDrawnControls : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The trace is emptied here, so the later search for secrets covers this test's output
        // only.
        debugsink::Clear();
        m_dialog = std::make_unique<CDialog>();
        ASSERT_TRUE(m_dialog->CreateIndirect(&kTemplate, CWnd::FromHandle(Host().ViewWindow())));
    }
    void TearDown() override {
        // A test may have destroyed the dialog's window itself, so the handle is checked. A window
        // that remains has to go before the base class takes the host down.
        if (m_dialog && m_dialog->GetSafeHwnd()) {
            m_dialog->DestroyWindow();
        }
        HostFixture::TearDown();
    }

    HWND Dlg() const { return m_dialog->GetSafeHwnd(); }
    IAddinPort* Port() { return &Host(); }
    hostsim::HostControl* Ctl(int id) { return Host().ControlById(Dlg(), id); }
    // GetWindowRect gives screen coordinates. The rectangle is then mapped as two points into the
    // dialog's client area, so positions can be compared after the placeholder has gone.
    RECT ClientRectOf(HWND hWnd) {
        RECT rc;
        ::GetWindowRect(hWnd, &rc);
        ::MapWindowPoints(nullptr, Dlg(), reinterpret_cast<LPPOINT>(&rc), 2);
        return rc;
    }
    // GetDlgItem returns just one window for an ID, so a placeholder left beside its replacement
    // would go unnoticed. Counting the children reveals it.
    int ChildrenWithId(int id) {
        int n = 0;
        for (HWND h = ::GetWindow(Dlg(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT)) {
            n += ::GetDlgCtrlID(h) == id ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<CDialog> m_dialog;
};

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(HostDrawnControls, HiddenPlaceholderGivesHiddenHostControlAtItsPlaceWithItsText) {
    const HWND hPlaceholder = ::GetDlgItem(Dlg(), kHiddenStatic);
    // Measured before the replacement, which destroys the placeholder.
    const RECT rcPlaceholder = ClientRectOf(hPlaceholder);

    CHostLabel label;
    // The parameter has to be set first, because ReplaceDlgItem initialises the control as part of
    // creating it.
    label.m_nInitParam = 7;
    ASSERT_TRUE(label.ReplaceDlgItem(Port(), Dlg(), kHiddenStatic));

    hostsim::HostControl* ctl = Ctl(kHiddenStatic);
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ(ctl->ClassName(), "Label");
    EXPECT_EQ(ctl->Hwnd(), label.GetSafeHwnd());
    EXPECT_FALSE(::IsWindowVisible(ctl->Hwnd()));
    EXPECT_EQ(ctl->Text(), "隐藏的说明");
    EXPECT_TRUE(SameRect(ClientRectOf(ctl->Hwnd()), rcPlaceholder));
    // The placeholder is gone; the host control answers to its ID.
    EXPECT_FALSE(::IsWindow(hPlaceholder));
    EXPECT_EQ(::GetDlgItem(Dlg(), kHiddenStatic), ctl->Hwnd());
    EXPECT_EQ(ChildrenWithId(kHiddenStatic), 1);
    // Initialised once, with the parameter; its settings object is kept.
    EXPECT_EQ(ctl->InitCalls(), 1);
    EXPECT_EQ(ctl->InitParam(), 7);
    EXPECT_EQ(label.GetSettings(), static_cast<IControlSettings*>(ctl));
    // The window is the host's: no permanent window object stands for it.
    EXPECT_EQ(CWnd::FromHandlePermanent(ctl->Hwnd()), nullptr);
}

TEST_F(HostDrawnControls, ReplacementTakesThePlaceholdersTabPlaceAndDetachesItsObject) {
    // These two items stand directly before and after the button in the template. Tab order
    // follows the order of the sibling windows, so the host control has to end up between them.
    const HWND hBefore = ::GetDlgItem(Dlg(), kHiddenStatic);
    const HWND hAfter = ::GetDlgItem(Dlg(), kEdit);
    CButton placeholderObject;
    // The placeholder gets a window object of its own, as a dialog member would have. That object
    // must lose its handle when the window goes, or it would keep pointing at a dead window.
    ASSERT_TRUE(placeholderObject.SubclassDlgItem(kButton, m_dialog.get()));

    CHostButton button;
    ASSERT_TRUE(button.ReplaceDlgItem(Port(), Dlg(), kButton));

    EXPECT_EQ(placeholderObject.GetSafeHwnd(), nullptr);
    EXPECT_EQ(::GetWindow(hBefore, GW_HWNDNEXT), button.GetSafeHwnd());
    EXPECT_EQ(::GetWindow(button.GetSafeHwnd(), GW_HWNDNEXT), hAfter);
    EXPECT_TRUE(::IsWindowVisible(button.GetSafeHwnd()));
    EXPECT_EQ(Ctl(kButton)->Text(), "确定");

    // Clicks reach the parent dialog as for any child window.
    EXPECT_TRUE(Ctl(kButton)->Click());
}

TEST_F(HostDrawnControls, FailedReplacementLeavesThePlaceholderWorking) {
    struct Case {
        const char* what;
        int id;
        bool withPort;
        bool hostRefuses;
    };
    const Case cases[] = {
        {"no such item", 999, true, false},
        {"empty rectangle", kEmptyStatic, true, false},
        {"no port", kButton, false, false},
        {"host refuses", kButton, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings().refuseControls = c.hostRefuses;
        // For ID 999 this is null, and the comparison after the attempt then checks that no window
        // has appeared under that ID.
        const HWND hPlaceholder = ::GetDlgItem(Dlg(), c.id);
        CHostButton button;
        EXPECT_FALSE(button.ReplaceDlgItem(c.withPort ? Port() : nullptr, Dlg(), c.id));
        EXPECT_EQ(button.GetSafeHwnd(), nullptr);
        EXPECT_EQ(button.GetSettings(), nullptr);
        EXPECT_EQ(::GetDlgItem(Dlg(), c.id), hPlaceholder);
        EXPECT_EQ(Ctl(c.id), nullptr);
    }
    Settings().refuseControls = false;
    // The list covers all four cases, so it shows that no control was made and then thrown away in
    // any of them.
    EXPECT_TRUE(Host().Controls().empty());
}

TEST_F(HostDrawnControls, SecondCreateDestroysTheEarlierControl) {
    const RECT rc = {10, 10, 110, 40};
    CHostButton button;
    ASSERT_TRUE(button.CreateVisible(Port(), Dlg(), rc, 600));
    // The host keeps its record of a control after the window is gone, so this pointer can still
    // be read after the second Create. The list therefore holds 2 records at the end.
    hostsim::HostControl* first = Ctl(600);
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(::IsWindowVisible(first->Hwnd()));
    EXPECT_EQ(first->Text(), "");
    // CreateVisible initialises the control and so provides a settings object, which a plain
    // Create does not.
    EXPECT_EQ(first->InitCalls(), 1);
    ASSERT_NE(button.GetSettings(), nullptr);

    ASSERT_TRUE(button.Create(Port(), Dlg(), rc, 600, WS_CHILD, "第二个"));
    EXPECT_TRUE(first->DestroyedByPort());
    EXPECT_TRUE(first->WindowGone());
    hostsim::HostControl* second = Ctl(600);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(button.GetSafeHwnd(), second->Hwnd());
    EXPECT_EQ(second->Text(), "第二个");
    EXPECT_FALSE(::IsWindowVisible(second->Hwnd()));
    // A plain Create does not initialise: no settings object of the old control survives.
    EXPECT_EQ(button.GetSettings(), nullptr);
    EXPECT_EQ(Host().Controls().size(), 2u);
}

TEST_F(HostDrawnControls, CreateWithoutPortStillDestroysTheEarlierControlThroughItsOwnPort) {
    const RECT rc = {10, 10, 110, 40};
    CHostControl list(HOST_CLASS_LIST);
    ASSERT_TRUE(list.Create(Port(), Dlg(), rc, 100, WS_CHILD | WS_VISIBLE, ""));
    hostsim::HostControl* first = Ctl(100);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->List(), nullptr);

    // The earlier control goes even though the new one cannot be made, so after a failed Create
    // the wrapper is empty. A failed ReplaceDlgItem, by contrast, leaves the placeholder in use.
    EXPECT_FALSE(list.Create(nullptr, Dlg(), rc, 100, WS_CHILD | WS_VISIBLE, ""));
    EXPECT_TRUE(first->DestroyedByPort());
    EXPECT_EQ(list.GetSafeHwnd(), nullptr);
    EXPECT_EQ(list.GetControl(), nullptr);
}

TEST_F(HostDrawnControls, DestroyingGoesThroughThePortOnceWhicheverWindowGoesFirst) {
    const RECT rc = {10, 10, 110, 40};
    {
        auto label = std::make_unique<CHostLabel>();
        ASSERT_TRUE(label->CreateVisible(Port(), Dlg(), rc, 601));
        hostsim::HostControl* ctl = Ctl(601);
        // The handle is saved because the wrapper and its window are both gone after the reset.
        const HWND hWnd = ctl->Hwnd();
        label.reset();
        EXPECT_TRUE(ctl->DestroyedByPort());
        EXPECT_FALSE(::IsWindow(hWnd));
    }
    {
        // The parent goes first (the screen's window), then the object.
        auto button = std::make_unique<CHostButton>();
        ASSERT_TRUE(button->ReplaceDlgItem(Port(), Dlg(), kLastButton));
        hostsim::HostControl* ctl = Ctl(kLastButton);
        m_dialog->DestroyWindow();
        EXPECT_TRUE(ctl->WindowGone());
        // Destroying the parent takes the child window with it, but the host's control object
        // stays until the wrapper returns it. Treating a dead window as nothing to do would leave
        // that object behind.
        EXPECT_FALSE(ctl->DestroyedByPort());
        button->DestroyControl();
        EXPECT_TRUE(ctl->DestroyedByPort());
        EXPECT_EQ(button->GetSafeHwnd(), nullptr);
        // A second call has nothing left to destroy.
        button->DestroyControl();
    }
    FinishHost();
    EXPECT_TRUE(Faults().empty());
}

TEST_F(HostDrawnControls, SafeEditSecretIsReadIntoAWipedBufferAndNeverTraced) {
    CHostSafeEdit edit;
    ASSERT_TRUE(edit.ReplaceDlgItem(Port(), Dlg(), kEdit));
    hostsim::HostControl* ctl = Ctl(kEdit);
    ASSERT_NE(ctl, nullptr);
    EXPECT_EQ(ctl->ClassName(), "SafeEdit");
    ASSERT_TRUE(ctl->TypeSecret("135790"));

    {
        // The buffer lives in its own block, so it is wiped as soon as the block ends.
        CSecretBuffer<64> secret;
        EXPECT_EQ(edit.ReadSecret(secret.Data(), secret.Size()), 6);
        EXPECT_STREQ(secret.Data(), "135790");
        char small[4];
        // Four bytes hold three characters and the terminating zero, so the result is 3 and the
        // rest of the secret is cut off.
        EXPECT_EQ(edit.ReadSecret(small, sizeof(small)), 3);
        EXPECT_STREQ(small, "135");
        // A plain array does not clear itself the way CSecretBuffer does, so the copy has to be
        // wiped by hand.
        SecureWipe(small, sizeof(small));
    }
    edit.ClearSecret();
    EXPECT_EQ(ctl->Secret(), "");
    // The buffer starts with a character in it, so finding it empty shows that ReadSecret writes
    // the terminator even when there is no control.
    char none[8] = "x";
    CHostSafeEdit empty;
    EXPECT_EQ(empty.ReadSecret(none, sizeof(none)), 0);
    EXPECT_STREQ(none, "");

    const std::string trace = debugsink::Text();
    EXPECT_THAT(trace, ::testing::Not(orvtest::HasText("135790")));
    // The placeholder edit carries a password text of its own, and replacing the item must not
    // trace that either.
    EXPECT_THAT(trace, ::testing::Not(orvtest::HasText("old-secret")));
}

TEST(SecretBuffer, IsWipedWhenItGoes) {
    // The object is built in storage the test owns, so its bytes can still be read after the
    // destructor has run. The alignment has to be requested, since a char array does not guarantee
    // it.
    alignas(CSecretBuffer<32>) unsigned char storage[sizeof(CSecretBuffer<32>)];
    auto* secret = new (storage) CSecretBuffer<32>;
    std::strcpy(secret->Data(), "trade-password-1");
    secret->~CSecretBuffer<32>();
    for (unsigned char byte : storage) {
        ASSERT_EQ(byte, 0);
    }

    char text[] = "abcdef";
    SecureWipe(text, 3);
    // The comparison goes by length because a string comparison would stop at the first zero. All
    // 7 bytes count: three wiped, three untouched and the terminator.
    EXPECT_EQ(std::memcmp(text, "\0\0\0def", 7), 0);
}

} // namespace
