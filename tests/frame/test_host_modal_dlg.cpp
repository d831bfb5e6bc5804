// The base of the add-in's modal dialogs: its feature context and the host's
// first look at every message.
#include "frame/frame_fixture.h"

#include "orvanta/frame/host_modal_dlg.h"
#include "orvanta/resources/string_resources.h"

#include "win/dlgtemplate.h"
#include "win/window.h"

namespace frametest {
namespace {

// Drives a small dialog derived from CHostModalDlg against the fixture's simulated host, modally
// in some tests and modeless in others. The in-memory template is registered before each test
// under the ID that the constructor and Create use to find it. Modal runs get their input from
// steps queued in Dialogs() before DoModal blocks; modeless ones get messages sent straight to the
// window. What happened is then read from cancelCalls and from the counters kept by the host. Each
// test that opens the dialog gives it its add-in context first.
constexpr UINT kModalDialogId = 6998;
constexpr int kOkButtonId = 6123;

const DLGITEMDEF kModalItems[] = {
    EditText(kEditId, 10, 10, 80, 14),
    PushButton(kOkButtonId, "确定", 10, 50, 50, 14),
    PushButton(kCancelButtonId, "取消", 70, 50, 50, 14),
};

const DLGTEMPLATEDEF kModalTemplate = {
    kModalDialogId,
    WS_POPUP | WS_CAPTION | DS_MODALFRAME,
    0,
    0,
    0,
    200,
    100,
    "测试",
    nullptr,
    0,
    kModalItems,
    static_cast<UINT>(sizeof(kModalItems) / sizeof(kModalItems[0])),
};

class CTestModalDlg : public CHostModalDlg {
public:
    CTestModalDlg() : CHostModalDlg(kModalDialogId) {}
    // Reaches the base's flag from the tests. Until this is called the flag keeps its initial
    // value, which the background test relies on for its first half.
    void UseSkinBackground() { m_bSkinBackground = TRUE; }
    void OnCancel() override {
        ++cancelCalls;
        // The base call has to stay: the tests expect DoModal to end with IDCANCEL, and counting
        // alone would leave the dialog open.
        CHostModalDlg::OnCancel();
    }
    int cancelCalls = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

// None of these three handlers is defined here; they come from the base classes. A click on the
// cancel button goes to OnCloseButton and still has to end in the OnCancel override, or
// cancelCalls would stay 0.
BEGIN_MESSAGE_MAP(CTestModalDlg, CHostModalDlg)
ON_BN_CLICKED(kOkButtonId, &CTestModalDlg::OnOK)
ON_BN_CLICKED(kCancelButtonId, &CTestModalDlg::OnCloseButton)
ON_EN_SETFOCUS(kEditId, &CTestModalDlg::OnEditSetFocus)
END_MESSAGE_MAP()

class HostModal : public ModuleFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, and the template then goes into the module's resource
        // instance, where the dialog looks it up.
        ModuleFixture::SetUp();
        ASSERT_TRUE(RegisterDialogTemplate(GetModuleResourceInstance(), &kModalTemplate));
    }
};

TEST_F(HostModal, ContextComesFromTheAddinOrAScreen) {
    CTestModalDlg dlg;
    EXPECT_EQ(dlg.GetPort(), nullptr);
    EXPECT_EQ(dlg.GetContext().pOwner, nullptr);

    dlg.InitContextFromAddin(&Module());
    EXPECT_EQ(dlg.GetPort(), &Host());
    EXPECT_EQ(dlg.GetGuiUtility(), static_cast<IKxGUIUtility*>(&Host().Gui()));
    EXPECT_EQ(dlg.GetContext().pOwner, static_cast<IAddin*>(&Module()));

    // A null add-in must clear the port taken from the previous one, not leave it in place.
    dlg.InitContextFromAddin(nullptr);
    EXPECT_EQ(dlg.GetPort(), nullptr);

    CTestScreen* screen = Screen(Open("fund.WT_JJSG"));
    ASSERT_NE(screen, nullptr);
    // Unlike the add-in, a screen also brings its feature entry, so pEntry is checked as well.
    dlg.CopyContext(screen->GetContext());
    EXPECT_EQ(dlg.GetPort(), &Host());
    EXPECT_EQ(dlg.GetContext().pEntry, Entry("fund.WT_JJSG"));
}

TEST_F(HostModal, RunsModalWithTheSharedHandlers) {
    CTestModalDlg dlg;
    dlg.InitContextFromAddin(&Module());
    const int notices = Host().Gui().EditFocusNotices();
    // Queued beforehand because DoModal does not return until the dialog has closed.
    Dialogs().On(kModalDialogId).Click(kCancelButtonId);
    {
        AFX_MANAGE_STATE(Module().GetModuleState());
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(dlg.cancelCalls, 1);
    EXPECT_GT(Host().Gui().EditFocusNotices(), notices) << "the edit got the focus when the dialog opened";
}

TEST_F(HostModal, ClicksPumpedByTheModalLoopAreEatenWhileTheHostIsBusy) {
    CTestModalDlg dlg;
    dlg.InitContextFromAddin(&Module());
    Host().SetBusy(TRUE);
    const int notices = Records().userInputNotices;
    // A click on the cancel button while the host is busy: the loop eats it.
    Dialogs().On(kModalDialogId).Do([](HWND hDlg) {
        HWND button = GetDlgItem(hDlg, kCancelButtonId);
        // Posted, not sent: a sent message goes directly to the window procedure and would bypass
        // the message loop under test.
        PostMessageA(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        PostMessageA(button, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    });
    Dialogs().On(kModalDialogId).Do([this](HWND) { Host().SetBusy(FALSE); }).Click(kCancelButtonId);
    {
        AFX_MANAGE_STATE(Module().GetModuleState());
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
    EXPECT_EQ(dlg.cancelCalls, 1) << "only the click after the busy time closed the dialog";
    // Both button-downs were reported as input, the eaten one too.
    EXPECT_EQ(Records().userInputNotices, notices + 2);
}

TEST_F(HostModal, HostHookTakesMessagesFirst) {
    CTestModalDlg dlg;
    dlg.InitContextFromAddin(&Module());
    AFX_MANAGE_STATE(Module().GetModuleState());
    ASSERT_TRUE(dlg.Create(kModalDialogId, CWnd::FromHandle(Host().MainWindow())));
    // WM_COMMAND carries the control ID in the low word of wParam and the notification code in the
    // high word.
    const WPARAM click = MAKEWPARAM(kCancelButtonId, BN_CLICKED);

    Settings().hookWindowProc = TRUE;
    dlg.SendMessage(WM_COMMAND, click, 0);
    EXPECT_EQ(dlg.cancelCalls, 0);

    Settings().hookWindowProc = FALSE;
    dlg.SendMessage(WM_COMMAND, click, 0);
    EXPECT_EQ(dlg.cancelCalls, 1);
    // No modal loop ends this dialog, so the test destroys the window itself while dlg still
    // exists.
    dlg.DestroyWindow();
}

TEST_F(HostModal, TheSkinPaintsTheBackgroundOnlyWhereTheDialogAsks) {
    CTestModalDlg dlg;
    dlg.InitContextFromAddin(&Module());
    AFX_MANAGE_STATE(Module().GetModuleState());
    ASSERT_TRUE(dlg.Create(kModalDialogId, CWnd::FromHandle(Host().MainWindow())));
    // Read after Create, so that any erasing done while the window opens is not counted.
    const int before = Host().Skin().EraseCalls();
    dlg.SendMessage(WM_ERASEBKGND, 0, 0);
    EXPECT_EQ(Host().Skin().EraseCalls(), before) << "a plain dialog paints its own background";

    dlg.UseSkinBackground();
    Host().Skin().SetEraseResult(TRUE);
    EXPECT_EQ(dlg.SendMessage(WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(Host().Skin().EraseCalls(), before + 1);
    EXPECT_EQ(Host().Skin().LastEraseWindow(), dlg.GetSafeHwnd());
    dlg.DestroyWindow();
}

} // namespace
} // namespace frametest
