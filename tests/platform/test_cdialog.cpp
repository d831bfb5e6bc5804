// CDialog: creation from a template, the first exchange, modal loops.
#include "mfc/afxcmn.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The order of the entries is the tab order that NavigationHelpers walks: 6001, 6183, IDOK,
// IDCANCEL. Moving an entry changes which control NextDlgCtrl and PrevDlgCtrl reach there.
const DLGITEMDEF kItems[] = {
    EditText(6001, 5, 5, 80, 12),
    AutoCheckBox(6183, "我已阅读并同意", 5, 20, 80, 10),
    DefPushButton(IDOK, "确定", 5, 35, 40, 14),
    PushButton(IDCANCEL, "取消", 50, 35, 40, 14),
};
// The size is in dialog units. The width of 100 becomes 150 pixels with a base unit of 6 (100 * 6
// / 4), the number that OnSize records and the modal test expects.
const DLGTEMPLATEDEF kModal = {6263,    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                               0,       0,
                               0,       100,
                               55,      "确认",
                               nullptr, 0,
                               kItems,  sizeof kItems / sizeof kItems[0]};
const DLGITEMDEF kViewItems[] = {
    LText(6060, "查询结果", 5, 5, 60, 8),
    EditText(6002, 5, 20, 60, 12),
};
// The item count is the literal 2 and has to be changed together with kViewItems. WS_VISIBLE
// matters too: the modeless test expects a visible window without calling ShowWindow.
const DLGTEMPLATEDEF kView = {
    6017, WS_CHILD | WS_VISIBLE | DS_CONTROL, 0, 0, 0, 200, 100, "", nullptr, 0, kViewItems, 2};

class CNoticeDlg : public CDialog {
public:
    explicit CNoticeDlg(CWnd* parent = nullptr) : CDialog(6263, parent) {}
    CString m_text = "初值";
    BOOL m_ticked = FALSE;
    std::vector<std::string> m_events;
    bool m_cancelSaves = false;
    int m_cancelResult = IDCANCEL;

    // One function serves both directions: the exchange object's flag decides whether the DDX
    // calls fill the controls from the members or the members from the controls. The event is
    // logged first, so its place in m_events marks the start of the exchange.
    void DoDataExchange(CDataExchange* pDX) override {
        m_events.push_back(pDX->m_bSaveAndValidate ? "save" : "load");
        DDX_Text(pDX, 6001, m_text);
        DDX_Check(pDX, 6183, m_ticked);
    }
    // "init" is logged before the base call because the base class runs the first exchange, which
    // logs "load". Swapping the two lines would swap the events that the modal test compares.
    BOOL OnInitDialog() override {
        m_events.push_back("init");
        return CDialog::OnInitDialog();
    }
    // Does not call the base handler. It can save the controls first, which a plain cancel does
    // not do, and it ends the loop with a result the test chooses.
    void OnCancel() override {
        if (m_cancelSaves) {
            UpdateData(TRUE);
        }
        EndDialog(m_cancelResult);
    }
    // Looks up control 6001 to tell whether the controls exist yet when the size message arrives,
    // and appends the client width, as in "size:empty:150".
    void OnSize(UINT, int cx, int) {
        m_events.push_back("size:" + std::string(GetDlgItem(6001) ? "controls" : "empty") + ":" +
                           std::to_string(cx));
    }
    DECLARE_MESSAGE_MAP()
};

// OnSize is not virtual, so this map entry is what routes WM_SIZE to it. Without the entry no size
// event would be logged.
BEGIN_MESSAGE_MAP(CNoticeDlg, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

class CViewDlg : public CDialog {
public:
    CViewDlg() : CDialog(6017) {}
    CString m_result = "共 3 条";
    // -1 means no exchange has run yet; afterwards it holds 0 or 1, for whether control 6060 could
    // be found during the first one.
    int m_firstExchangeSawWindow = -1;
    int m_sizes = 0;
    bool m_inited = false;
    void DoDataExchange(CDataExchange* pDX) override {
        // Guarded so that later exchanges cannot overwrite what the first one saw.
        if (m_firstExchangeSawWindow < 0) {
            m_firstExchangeSawWindow = GetDlgItem(6060) != nullptr;
        }
        DDX_Text(pDX, 6060, m_result);
    }
    // The base call comes first, so the first exchange is over before m_inited is set.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        m_inited = true;
        return FALSE; // "the focus is set already": the dialog still exists
    }
    void OnSize(UINT, int, int) { ++m_sizes; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CViewDlg, CDialog)
ON_WM_SIZE()
END_MESSAGE_MAP()

class CDialogTest : public ::testing::Test {
protected:
    // The log of unattended dialogs is shared between tests, and some of them check its exact
    // count, so it is emptied here. The resource handle is what lets the dialogs find their
    // templates by number.
    void SetUp() override {
        module_ = RegisterResourceModule("h6.cdialog", 936);
        RegisterDialogTemplate(module_, &kModal);
        RegisterDialogTemplate(module_, &kView);
        AfxSetResourceHandle(module_);
        ui::UnattendedDialogs().Clear();
        host_ = ::CreateWindowExA(0, "Static", "主窗口", WS_POPUP | WS_VISIBLE, 0, 0, 800, 600, nullptr,
                                  nullptr, nullptr, nullptr);
    }
    // Takes away any driver before the host window goes, so that the next test starts without one.
    void TearDown() override {
        ui::SetDriver(nullptr);
        ::DestroyWindow(host_);
    }
    HINSTANCE module_ = nullptr;
    HWND host_ = nullptr;
};

TEST_F(CDialogTest, ModelessChildRunsSizeThenInitDialogWithTheFirstExchange) {
    CViewDlg view;
    ASSERT_TRUE(view.Create(6017, CWnd::FromHandle(host_)));
    EXPECT_TRUE(view.m_inited);
    EXPECT_EQ(view.m_firstExchangeSawWindow, 1);
    // The one size message sent during creation has been counted by the time Create returns; the
    // MoveWindow below brings the count to 2.
    EXPECT_EQ(view.m_sizes, 1);
    EXPECT_EQ(::GetParent(view.GetSafeHwnd()), host_);
    EXPECT_TRUE(view.IsWindowVisible());
    char text[32];
    view.GetDlgItemText(6060, text, sizeof text);
    EXPECT_STREQ(text, "共 3 条");
    EXPECT_EQ(CWnd::FromHandlePermanent(view.GetSafeHwnd()), &view);
    // A later resize reaches OnSize.
    view.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(view.m_sizes, 2);
    // Four horizontal and eight vertical dialog units are exactly one base unit each, so the
    // result shows the base units themselves: 4 * 6 / 4 = 6 and 8 * 12 / 8 = 12.
    RECT r{0, 0, 4, 8};
    view.MapDialogRect(&r);
    EXPECT_EQ(r.right, 6);
    EXPECT_EQ(r.bottom, 12);
    view.DestroyWindow();
    // The template ID counts by its low 16 bits.
    CViewDlg again;
    EXPECT_TRUE(again.Create(6017 | 0x10000, CWnd::FromHandle(host_)));
}

TEST_F(CDialogTest, DoModalDrivenToIdOkSavesTheMembers) {
    CNoticeDlg dlg(CWnd::FromHandle(host_));
    ui::Script script;
    bool hostDisabled = false;
    // The steps run in this order inside the modal loop. The first looks at the host while the
    // dialog is up, since DoModal enables the host again before it returns. Return at the end
    // presses the default button, IDOK.
    script.On(6263)
        .Do([&](HWND) { hostDisabled = !::IsWindowEnabled(host_); })
        .Type(6001, "已确认")
        .Tick(6183)
        .Key(0, VK_RETURN);
    ui::ScopedDriver d(script.AsDriver());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(hostDisabled);
    EXPECT_TRUE(::IsWindowEnabled(host_));
    EXPECT_STREQ(dlg.m_text, "已确认");
    EXPECT_EQ(dlg.m_ticked, TRUE);
    EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(ui::UnattendedDialogs().IsEmpty());
    // WM_SIZE came while the window was made, before the controls and WM_INITDIALOG.
    ASSERT_GE(dlg.m_events.size(), 3u);
    // The width is the template's 100 units times 6 / 4. The word "empty" shows that control 6001
    // did not exist yet.
    EXPECT_EQ(dlg.m_events[0], "size:empty:150");
    EXPECT_EQ(dlg.m_events[1], "init");
    EXPECT_EQ(dlg.m_events[2], "load");
    // IDOK runs the saving exchange before the dialog ends, so "save" is the last event and the
    // members hold the typed values after the window is gone.
    EXPECT_EQ(dlg.m_events.back(), "save");
}

TEST_F(CDialogTest, EscapeAndSystemCloseGiveIdCancel) {
    // Way 0 presses Escape and way 1 closes the window; both have to arrive at OnCancel.
    for (int way = 0; way < 2; ++way) {
        CNoticeDlg dlg;
        dlg.m_cancelSaves = true;
        ui::ScopedDriver d([&](const ui::ModalInfo& info) {
            // The box is ticked in the window alone. m_ticked can turn TRUE later only through the
            // UpdateData call in OnCancel.
            ui::Tick(ui::Item(info.dialog, 6183));
            return way == 0 ? ui::Key(nullptr, VK_ESCAPE) : ui::Close(info.dialog);
        });
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << way;
        EXPECT_EQ(dlg.m_ticked, TRUE) << way; // its OnCancel saved the box
    }
}

TEST_F(CDialogTest, UnattendedModalEndsWithIdCancel) {
    CNoticeDlg dlg;
    dlg.m_cancelResult = 0; // an OnCancel of its own is not asked: nobody pressed anything
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(ui::UnattendedDialogs().Count(), 1u);
    EXPECT_EQ(ui::UnattendedDialogs().Last().templateId, 6263u);
    // No saving exchange ran, so the member keeps its initial text.
    EXPECT_STREQ(dlg.m_text, "初值");
}

TEST_F(CDialogTest, MissingTemplateGivesMinusOne) {
    CDialog dlg(9999);
    EXPECT_EQ(dlg.DoModal(), -1);
    EXPECT_TRUE(ui::UnattendedDialogs().IsEmpty());
}

TEST_F(CDialogTest, NavigationHelpers) {
    CNoticeDlg dlg;
    // Runs inside the modal loop, where the window and its focus exist. The focus goes from 6183
    // forward to IDOK, then back twice, over 6183 to 6001.
    ui::ScopedDriver d([&](const ui::ModalInfo&) {
        dlg.GotoDlgCtrl(dlg.GetDlgItem(6183));
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dlg.GetSafeHwnd(), 6183));
        dlg.NextDlgCtrl();
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), IDOK);
        dlg.PrevDlgCtrl();
        dlg.PrevDlgCtrl();
        EXPECT_EQ(::GetDlgCtrlID(::GetFocus()), 6001);
        dlg.SetDefID(IDCANCEL);
        // The low word holds the button's ID; the high word carries the flag that says a default
        // button exists.
        EXPECT_EQ(LOWORD(dlg.GetDefID()), IDCANCEL);
        return ui::Key(nullptr, VK_RETURN); // now the default button is Cancel
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

// A screen that lets only digits and backspace into its edit, as screens do
// in their PreTranslateMessage: typed characters come through the queue.
class CDigitsDlg : public CNoticeDlg {
public:
    using CNoticeDlg::CNoticeDlg;
    BOOL PreTranslateMessage(MSG* pMsg) override {
        // The window is compared as well as the message, so characters typed into other controls
        // pass. Returning TRUE marks the message as handled and it never reaches the edit.
        if (pMsg->message == WM_CHAR && pMsg->hwnd == ::GetDlgItem(GetSafeHwnd(), 6001) &&
            !(pMsg->wParam >= '0' && pMsg->wParam <= '9') && pMsg->wParam != 8) {
            ++m_dropped;
            return TRUE;
        }
        return CNoticeDlg::PreTranslateMessage(pMsg);
    }
    int m_dropped = 0;
};

TEST_F(CDialogTest, PreTranslateMessageFiltersTypedCharacters) {
    CDigitsDlg dlg;
    ui::Script script;
    script.On(6263).Type(6001, "1a2.3").Key(0, VK_RETURN);
    ui::ScopedDriver d(script.AsDriver());
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_STREQ(dlg.m_text, "123");
    // Of "1a2.3" the letter and the dot are dropped, which leaves "123".
    EXPECT_EQ(dlg.m_dropped, 2);
}

TEST_F(CDialogTest, AfxMessageBoxUsesTheApplicationNameAndIsAnswered) {
    msgbox::Boxes().Clear();
    // The answer has to be queued before the call, because the box returns at once with it.
    msgbox::QueueAnswer(IDYES);
    EXPECT_EQ(AfxMessageBox("是否继续?", MB_YESNO | MB_ICONQUESTION), IDYES);
    ASSERT_EQ(msgbox::Boxes().Count(), 1u);
    EXPECT_EQ(msgbox::Boxes().Last().text, "是否继续?");
    EXPECT_EQ(msgbox::Boxes().Last().flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    CWnd host;
    host.m_hWnd = host_; // a window object for a handle it does not own
    msgbox::QueueAnswer(IDOK);
    EXPECT_EQ(host.MessageBox("出错了", "提示", MB_ICONERROR), IDOK);
    EXPECT_EQ(msgbox::Boxes().Last().caption, "提示");
    EXPECT_EQ(msgbox::Boxes().Last().owner, host_);
    // Must be cleared before host goes out of scope, or the CWnd destructor would destroy the
    // window that TearDown still has to destroy.
    host.m_hWnd = nullptr;
}

} // namespace
