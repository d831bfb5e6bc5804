// The dialog manager: templates, creation order, keyboard interface.
#include "fixture/printers.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Drives the dialog manager with a template held in memory. SetUp files kTemplate and its kItems
// under a resource module, Create builds the window from them, and RecordingProc writes what it
// receives to the Log of the running test. g_log must be set before a window is created, because
// the first messages arrive during creation. The tests then press keys or send messages and
// compare focus, styles and recorded commands. Two tests bring small templates of their own and
// pass them straight to the indirect create call.
const DLGITEMDEF kItems[] = {
    LText(100, "名称:", 7, 7, 40, 8),
    EditText(101, 50, 5, 80, 12),
    EditText(102, 50, 20, 80, 12, 0, WS_TABSTOP), // no tab stop
    AutoCheckBox(103, "同意", 50, 35, 60, 10),
    AutoRadioButton(104, "甲", 7, 50, 30, 10, WS_GROUP | WS_TABSTOP),
    AutoRadioButton(105, "乙", 40, 50, 30, 10),
    AutoRadioButton(106, "丙", 73, 50, 30, 10),
    ComboBox(107, 7, 65, 80, 60, CBS_DROPDOWNLIST | WS_GROUP, 0, "不过滤\n按风险等级过滤\n按基金公司过滤"),
    PushButton(108, "查询", 90, 65, 40, 14),
    DefPushButton(IDOK, "确定", 40, 85, 40, 14),
    PushButton(IDCANCEL, "取消", 90, 85, 40, 14),
};

// The item count comes from the array, so a control added to kItems is picked up here, but the tab
// order and radio group expected by the tests must then be changed by hand.
const DLGTEMPLATEDEF kTemplate = {6017,    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  0,       10,
                                  20,      140,
                                  105,     "测试对话框",
                                  nullptr, 0,
                                  kItems,  sizeof kItems / sizeof kItems[0]};

// The events keep their order of arrival; those for size and init end in 1 or 0, telling whether
// control 101 existed at that moment.
struct Log {
    std::vector<std::string> events;
    std::vector<int> commands;
    WPARAM initFocus = 0;
};
// The dialog procedure is a plain function and cannot see the fixture, so it reaches the log
// through this pointer. It does not own the log and is null between tests.
Log* g_log = nullptr;

// Returning FALSE leaves a message to the dialog manager's default handling, which the keyboard
// and close tests depend on.
INT_PTR CALLBACK RecordingProc(HWND h, UINT msg, WPARAM w, LPARAM) {
    if (!g_log) {
        return FALSE;
    }
    switch (msg) {
    case WM_SIZE:
        g_log->events.push_back("size:" + std::to_string(GetDlgItem(h, 101) != nullptr));
        break;
    case WM_SETFONT:
        g_log->events.push_back("setfont");
        break;
    case WM_INITDIALOG:
        g_log->events.push_back("init:" + std::to_string(GetDlgItem(h, 101) != nullptr));
        g_log->initFocus = w;
        // TRUE lets the dialog manager put the focus on the control named in wParam; FALSE would
        // leave the focus to this procedure.
        return TRUE;
    case WM_COMMAND:
        // BN_CLICKED is 0, so this also accepts the IDOK and IDCANCEL commands that come from a
        // key with no button behind them. Edit notices such as EN_CHANGE have a nonzero high word
        // and are left out.
        if (HIWORD(w) == BN_CLICKED) {
            g_log->commands.push_back(LOWORD(w));
        }
        return TRUE;
    default:
        break;
    }
    return FALSE;
}

class DialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log = &log_;
        module_ = RegisterResourceModule("h6.dialog", 936);
        ASSERT_TRUE(RegisterDialogTemplate(module_, &kTemplate));
    }
    void TearDown() override {
        // A test whose dialog was never created, or was refused, leaves a null handle here. The
        // window goes first, while g_log still points at a live log for the messages sent during
        // destruction.
        if (IsWindow(dlg_)) {
            DestroyWindow(dlg_);
        }
        g_log = nullptr;
    }
    // Keeps the handle in dlg_, which Item, Press and TearDown all use.
    HWND Create() {
        dlg_ = CreateDialogParamA(module_, MAKEINTRESOURCEA(6017), nullptr, &RecordingProc, 0);
        return dlg_;
    }
    HWND Item(int id) { return GetDlgItem(dlg_, id); }
    // Presses a key in the focus window and lets the dialog manager handle it.
    void Press(UINT vk, bool shift = false) {
        if (shift) {
            // WM_KEYDOWN does not carry the Shift state, so it is set in the key table instead. It
            // has to be cleared again below, or later presses would count as shifted too.
            wm::SetKeyDown(VK_SHIFT, true);
        }
        // The message never enters a queue; it is built for the focus window and handed directly
        // to the dialog manager.
        MSG m{GetFocus(), WM_KEYDOWN, vk, 1, 0, {0, 0}};
        IsDialogMessageA(dlg_, &m);
        if (shift) {
            wm::SetKeyDown(VK_SHIFT, false);
        }
    }

    Log log_;
    HINSTANCE module_ = nullptr;
    HWND dlg_ = nullptr;
};

TEST_F(DialogTest, TemplatesAreFiledWithTheResourceModule) {
    EXPECT_EQ(FindDialogTemplate(module_, 6017), &kTemplate);
    EXPECT_EQ(FindDialogTemplate(module_, 6017 + 0x10000), &kTemplate); // the low 16 bits count
    EXPECT_EQ(FindDialogTemplate(module_, 6018), nullptr);
    // The same id under another module is not found: templates are looked up by module and id
    // together.
    EXPECT_EQ(FindDialogTemplate(RegisterResourceModule("h6.other", 950), 6017), nullptr);
    EXPECT_EQ(CreateDialogParamA(module_, MAKEINTRESOURCEA(6018), nullptr, &RecordingProc, 0), nullptr);
}

TEST_F(DialogTest, ControlsSitAtTheConvertedRectangles) {
    // Halves round up: 7 * 6 / 4 = 10.5 gives 11, 5 * 12 / 8 = 7.5 gives 8, and 85 * 12 / 8 =
    // 127.5 gives 128.
    ASSERT_NE(Create(), nullptr);
    // 6 x 12 base unit: x * 6 / 4, y * 12 / 8.
    const struct {
        int id;
        RECT expected;
    } cases[] = {
        {100, {11, 11, 11 + 60, 11 + 12}},    // 7,7 40x8
        {101, {75, 8, 75 + 120, 8 + 18}},     // 50,5 80x12
        {IDOK, {60, 128, 60 + 60, 128 + 21}}, // 40,85 40x14
    };
    for (const auto& c : cases) {
        RECT r;
        ASSERT_TRUE(GetWindowRect(Item(c.id), &r));
        // Treats the RECT as two points and moves them from screen to client coordinates, which
        // takes out the dialog's own position, frame and caption.
        MapWindowPoints(nullptr, dlg_, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r, c.expected) << c.id;
    }
    RECT client;
    GetClientRect(dlg_, &client);
    EXPECT_EQ(client.right, 210);  // 140 dialog units
    EXPECT_EQ(client.bottom, 158); // 105 dialog units
    RECT dlu{10, 20, 150, 125};
    ASSERT_TRUE(MapDialogRect(dlg_, &dlu));
    EXPECT_EQ(dlu.left, 15);
    EXPECT_EQ(dlu.top, 30);
    EXPECT_EQ(dlu.right, 225);
    // 125 * 12 / 8 = 187.5, rounded up as for the controls.
    EXPECT_EQ(dlu.bottom, 188);
    EXPECT_EQ(GetDialogBaseUnits(), MAKELONG(6, 12));
    // A modal frame and a caption around the client area.
    RECT win;
    GetWindowRect(dlg_, &win);
    // The frame is 3 pixels on each side and the caption 18 high, so the window is 216 by 182.
    EXPECT_EQ(win.right - win.left, 210 + 2 * 3);
    EXPECT_EQ(win.bottom - win.top, 158 + 2 * 3 + 18);
    // The template asks for DS_MODALFRAME in its ordinary style; the extended style is derived
    // from it.
    EXPECT_TRUE(GetWindowLongA(dlg_, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
    char title[64];
    GetWindowTextA(dlg_, title, sizeof title);
    EXPECT_STREQ(title, "测试对话框");
}

TEST_F(DialogTest, SizeComesBeforeInitDialogAndControlsGetFontAndItems) {
    ASSERT_NE(Create(), nullptr);
    ASSERT_GE(log_.events.size(), 3u);
    EXPECT_EQ(log_.events.front(), "size:0"); // during the window's creation, before the controls
    EXPECT_EQ(log_.events.back(), "init:1");
    EXPECT_NE(std::find(log_.events.begin(), log_.events.end(), "setfont"), log_.events.end());
    EXPECT_EQ(SendMessageA(Item(101), WM_GETFONT, 0, 0), reinterpret_cast<LRESULT>(wm::DefaultDialogFont()));
    // The combo's items come from the template.
    HWND combo = Item(107);
    // The template holds the items as one string, split at each line feed; index 1 below is
    // therefore the second piece.
    ASSERT_EQ(SendMessageA(combo, CB_GETCOUNT, 0, 0), 3);
    char text[64];
    SendMessageA(combo, CB_GETLBTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "按风险等级过滤");
    // WM_INITDIALOG named the first tab stop, which has the focus with its text selected.
    EXPECT_EQ(log_.initFocus, reinterpret_cast<WPARAM>(Item(101)));
    EXPECT_EQ(GetFocus(), Item(101));
    // Created hidden (no WS_VISIBLE in the template).
    EXPECT_FALSE(IsWindowVisible(dlg_));
}

TEST_F(DialogTest, EnterAndEscape) {
    ASSERT_NE(Create(), nullptr);
    ShowWindow(dlg_, SW_SHOW);
    SetFocus(Item(101));
    Press(VK_RETURN); // from an edit: the default button
    Press(VK_ESCAPE);
    SetFocus(Item(108));
    Press(VK_RETURN); // a focused push button answers for itself
    SendMessageA(dlg_, DM_SETDEFID, 108, 0);
    // The low word is the default id, and the high word confirms that there is one.
    EXPECT_EQ(SendMessageA(dlg_, DM_GETDEFID, 0, 0), MAKELONG(108, DC_HASDEFID));
    // Changing the default id also swaps the button styles, so that just one of the two looks like
    // the default.
    EXPECT_EQ(GetWindowLongA(Item(IDOK), GWL_STYLE) & BS_TYPEMASK, BS_PUSHBUTTON);
    EXPECT_EQ(GetWindowLongA(Item(108), GWL_STYLE) & BS_TYPEMASK, BS_DEFPUSHBUTTON);
    SetFocus(Item(101));
    Press(VK_RETURN);
    EnableWindow(Item(108), FALSE);
    Press(VK_RETURN); // a disabled default button does nothing
    // Five key presses give four commands: IDOK, IDCANCEL, 108 by focus, 108 as the default, and
    // nothing once 108 is disabled.
    EXPECT_EQ(log_.commands, (std::vector<int>{IDOK, IDCANCEL, 108, 108}));
}

TEST_F(DialogTest, EnterWithoutAnyButtonGivesIdOk) {
    static const DLGITEMDEF items[] = {EditText(201, 5, 5, 50, 12)};
    static const DLGTEMPLATEDEF t = {7001, WS_POPUP, 0, 0, 0, 60, 30, "", nullptr, 0, items, 1};
    dlg_ = CreateDialogIndirectParamA(module_, &t, nullptr, &RecordingProc, 0);
    ASSERT_NE(dlg_, nullptr);
    ShowWindow(dlg_, SW_SHOW);
    // Zero means no default id and no DC_HASDEFID flag. Enter and Escape still send IDOK and
    // IDCANCEL, although the dialog has no such controls.
    EXPECT_EQ(SendMessageA(dlg_, DM_GETDEFID, 0, 0), 0);
    Press(VK_RETURN);
    Press(VK_ESCAPE);
    EXPECT_EQ(log_.commands, (std::vector<int>{IDOK, IDCANCEL}));
}

TEST_F(DialogTest, TabOrderSkipsHiddenDisabledAndNonTabStops) {
    ASSERT_NE(Create(), nullptr);
    ShowWindow(dlg_, SW_SHOW);
    // 101 edit, (102 no tab stop), 103 check, 104 radio (group), 107 combo, 108, IDOK, IDCANCEL.
    const int forward[] = {103, 104, 107, 108, IDOK, IDCANCEL, 101};
    SetFocus(Item(101));
    for (int id : forward) {
        Press(VK_TAB);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), id);
    }
    Press(VK_TAB, true);
    EXPECT_EQ(GetDlgCtrlID(GetFocus()), IDCANCEL);
    EnableWindow(Item(108), FALSE);
    ShowWindow(Item(103), SW_HIDE);
    // With 103 hidden and 108 disabled, the search passes over both. Without a starting control it
    // gives the first stop going forward and the last one going back.
    EXPECT_EQ(GetNextDlgTabItem(dlg_, Item(101), FALSE), Item(104));
    EXPECT_EQ(GetNextDlgTabItem(dlg_, Item(107), FALSE), Item(IDOK));
    EXPECT_EQ(GetNextDlgTabItem(dlg_, Item(104), TRUE), Item(101));
    EXPECT_EQ(GetNextDlgTabItem(dlg_, nullptr, FALSE), Item(101));
    EXPECT_EQ(GetNextDlgTabItem(dlg_, nullptr, TRUE), Item(IDCANCEL));
    // Tabbing into an edit selects its text.
    SetWindowTextA(Item(101), "abc");
    SetFocus(Item(IDCANCEL));
    Press(VK_TAB);
    // Both start at 9, a value the test does not expect, so a call that wrote nothing would fail
    // the checks.
    DWORD a = 9, b = 9;
    SendMessageA(Item(101), EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
    EXPECT_EQ(a, 0u);
    EXPECT_EQ(b, 3u);
}

TEST_F(DialogTest, ArrowsMoveWithinARadioGroupAndClickAutoRadios) {
    ASSERT_NE(Create(), nullptr);
    ShowWindow(dlg_, SW_SHOW);
    SendMessageA(Item(104), BM_CLICK, 0, 0);
    EXPECT_EQ(SendMessageA(Item(104), BM_GETCHECK, 0, 0), BST_CHECKED);
    SetFocus(Item(104));
    Press(VK_DOWN);
    EXPECT_EQ(GetFocus(), Item(105));
    EXPECT_EQ(SendMessageA(Item(105), BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(Item(104), BM_GETCHECK, 0, 0), BST_UNCHECKED);
    Press(VK_DOWN);
    Press(VK_DOWN); // wraps within the group (104..106; 107 starts the next one)
    EXPECT_EQ(GetFocus(), Item(104));
    EXPECT_EQ(GetNextDlgGroupItem(dlg_, Item(104), TRUE), Item(106));
    // The checked radio is the group's tab stop.
    EXPECT_TRUE(GetWindowLongA(Item(104), GWL_STYLE) & WS_TABSTOP);
    EXPECT_FALSE(GetWindowLongA(Item(105), GWL_STYLE) & WS_TABSTOP);
    // One command from the click and one for each arrow press: moving the focus inside the group
    // clicks the radio it lands on.
    EXPECT_EQ(log_.commands, (std::vector<int>{104, 105, 106, 104}));
}

TEST_F(DialogTest, SystemCloseGivesIdCancel) {
    ASSERT_NE(Create(), nullptr);
    SendMessageA(dlg_, WM_SYSCOMMAND, SC_CLOSE, 0);
    // Delivers whatever the close request posted before the commands are read.
    wm::PumpUntilIdle();
    EXPECT_EQ(log_.commands, (std::vector<int>{IDCANCEL}));
    EXPECT_TRUE(IsWindow(dlg_)); // the dialog decides; the default only asks
}

TEST_F(DialogTest, UnknownControlClassFailsTheDialog) {
    static const DLGITEMDEF items[] = {DlgControl(1, "NoSuchClass", "", 0, 0, 10, 10, WS_VISIBLE)};
    static const DLGTEMPLATEDEF bad = {7002, WS_POPUP, 0, 0, 0, 60, 30, "", nullptr, 0, items, 1};
    EXPECT_EQ(CreateDialogIndirectParamA(module_, &bad, nullptr, &RecordingProc, 0), nullptr);
    // DS_NOFAILCREATE keeps the dialog even though its one control has an unregistered class;
    // without that style the whole creation fails.
    static const DLGTEMPLATEDEF tolerant = {
        7003, WS_POPUP | DS_NOFAILCREATE, 0, 0, 0, 60, 30, "", nullptr, 0, items, 1};
    dlg_ = CreateDialogIndirectParamA(module_, &tolerant, nullptr, &RecordingProc, 0);
    EXPECT_NE(dlg_, nullptr);
}

TEST_F(DialogTest, DlgItemHelpers) {
    ASSERT_NE(Create(), nullptr);
    // As a UINT, -42 is 4294967254; the last argument marks it as signed, so it reads back as -42.
    EXPECT_TRUE(SetDlgItemInt(dlg_, 101, static_cast<UINT>(-42), TRUE));
    BOOL ok = FALSE;
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(dlg_, 101, &ok, TRUE)), -42);
    EXPECT_TRUE(ok);
    SetDlgItemTextA(dlg_, 101, " 12x");
    // The trailing letter makes the whole text invalid: the result is 0, not 12. The flag is what
    // tells this from a real zero.
    EXPECT_EQ(GetDlgItemInt(dlg_, 101, &ok, FALSE), 0u);
    EXPECT_FALSE(ok);
    SetDlgItemTextA(dlg_, 101, "99999999999");
    // Too large for 32 bits, whose unsigned maximum is 4294967295, so it is refused and not cut
    // down.
    EXPECT_EQ(GetDlgItemInt(dlg_, 101, &ok, FALSE), 0u);
    EXPECT_FALSE(ok);
    CheckRadioButton(dlg_, 104, 106, 106);
    EXPECT_EQ(IsDlgButtonChecked(dlg_, 106), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dlg_, 104), BST_UNCHECKED);
    char buf[8];
    EXPECT_EQ(GetDlgItemTextA(dlg_, 999, buf, sizeof buf), 0u);
    // buf has no initial value, so this holds only if the failed call still writes a terminator.
    EXPECT_STREQ(buf, "");
}

} // namespace
