// Modal dialogs: the nested loop, the UI driver, unattended dialogs.
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Runs modal dialogs through their nested loop, with a script or function playing the user, and
// checks what comes back. Run opens the dialog over owner_ and blocks; meanwhile the installed
// driver is asked for the next action, and Proc records its results in the fixture's out_ through
// g_out. A dialog that no driver handles is cancelled and recorded, so a test cannot hang on it.
// The driver must therefore be installed before the dialog opens, and the records cleared before
// each test.
const DLGITEMDEF kItems[] = {
    EditText(6001, 5, 5, 80, 12),
    AutoCheckBox(6002, "已阅读", 5, 20, 60, 10),
    DefPushButton(IDOK, "确定", 5, 35, 40, 14),
    PushButton(IDCANCEL, "取消", 50, 35, 40, 14),
    PushButton(6003, "提问", 95, 35, 40, 14),
};
const DLGTEMPLATEDEF kTemplate = {6263,    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME,
                                  0,       0,
                                  0,       140,
                                  55,      "输入",
                                  nullptr, 0,
                                  kItems,  sizeof kItems / sizeof kItems[0]};

// What Proc saw and read, kept outside the dialog because its controls are gone once the modal
// call returns.
struct Outcome {
    std::string text;
    UINT ticked = 0;
    int timers = 0;
    int posted = 0;
    int boxAnswer = 0;
};
// Proc is a plain callback without a context of its own, so it finds the current fixture's results
// here. It is set only while a test runs.
Outcome* g_out = nullptr;

INT_PTR CALLBACK Proc(HWND h, UINT msg, WPARAM w, LPARAM) {
    switch (msg) {
    case WM_INITDIALOG:
        SetTimer(h, 1, 1000, nullptr);
        // Posted before the nested loop takes over, so the count becomes 1 only if that loop
        // dispatches posted messages.
        PostMessageA(h, WM_USER + 5000, 0, 0);
        return TRUE;
    case WM_TIMER:
        ++g_out->timers;
        return TRUE;
    case WM_USER + 5000:
        ++g_out->posted;
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(w)) {
        case IDOK: {
            char buf[64];
            // The controls are read before EndDialog, while they certainly still exist.
            GetDlgItemTextA(h, 6001, buf, sizeof buf);
            g_out->text = buf;
            g_out->ticked = IsDlgButtonChecked(h, 6002);
            EndDialog(h, IDOK);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(h, IDCANCEL);
            return TRUE;
        case 6003:
            // Opens a second modal loop inside this handler; boxAnswer is set only when the box
            // has been answered.
            g_out->boxAnswer = MessageBoxA(h, "继续吗?", "提示", MB_YESNO | MB_ICONQUESTION);
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

class ModalTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_out = &out_;
        module_ = RegisterResourceModule("h6.modal", 936);
        RegisterDialogTemplate(module_, &kTemplate);
        // These records are shared by all tests, so leftovers would spoil the counts.
        ui::UnattendedDialogs().Clear();
        msgbox::Boxes().Clear();
        owner_ = CreateWindowExA(0, "Static", "owner", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr,
                                 nullptr, nullptr, nullptr);
    }
    void TearDown() override {
        ui::SetDriver(nullptr);
        DestroyWindow(owner_);
        g_out = nullptr;
    }
    INT_PTR Run() { return DialogBoxParamA(module_, MAKEINTRESOURCEA(6263), owner_, &Proc, 0); }

    Outcome out_;
    HINSTANCE module_ = nullptr;
    HWND owner_ = nullptr;
};

TEST_F(ModalTest, ScriptedDriverTypesTicksAndEndsWithIdOk) {
    ui::Script script;
    // Sampled while the dialog is open, because the owner is enabled again by the time Run
    // returns.
    bool ownerDisabled = false;
    // The steps run in order against the open dialog. The final Enter is aimed at no particular
    // control and presses the default button, IDOK, after the text and tick are in place.
    script.On(6263)
        .Do([&](HWND d) {
            ownerDisabled = !IsWindowEnabled(owner_);
            EXPECT_EQ(ui::TopModal().dialog, d);
            EXPECT_EQ(ui::TopModal().caption, "输入");
            EXPECT_EQ(ui::ModalDepth(), 1);
        })
        .Type(6001, "510300")
        .Tick(6002)
        .Key(0, VK_RETURN);
    ui::ScopedDriver driver(script.AsDriver());
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(script.Done());
    EXPECT_TRUE(ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(owner_));
    EXPECT_EQ(out_.text, "510300");
    EXPECT_EQ(out_.ticked, BST_CHECKED);
    EXPECT_EQ(out_.posted, 1); // posted messages reach the dialog inside its loop
    EXPECT_TRUE(ui::UnattendedDialogs().IsEmpty());
    EXPECT_EQ(ui::ModalDepth(), 0);
}

// A modal dialog none of whose controls can take the focus (all disabled or hidden, as a reading
// dialog while its time runs): the dialog window itself holds the focus, so Escape and Enter reach
// it. A disabled default button keeps Enter from answering; Escape cancels.
const DLGITEMDEF kNoFocusItems[] = {
    LText(6101, "请阅读", 5, 5, 80, 8),
    EditText(6102, 5, 15, 80, 12, WS_DISABLED),
    DefPushButton(IDOK, "确认", 5, 35, 40, 14, WS_DISABLED),
    PushButton(IDCANCEL, "取消", 50, 35, 40, 14, 0, WS_VISIBLE),
};
// Both the edit and the default button are disabled and the cancel button is not visible, so
// nothing here can take the focus.
const DLGTEMPLATEDEF kNoFocusTemplate = {
    6264,          WS_POPUP | WS_CAPTION | DS_MODALFRAME,         0, 0, 0, 140, 55, "阅读", nullptr, 0,
    kNoFocusItems, sizeof kNoFocusItems / sizeof kNoFocusItems[0]};
// Only a text: Enter has no button to press and gives IDOK.
const DLGITEMDEF kTextOnlyItems[] = {LText(6101, "请阅读", 5, 5, 80, 8)};
const DLGTEMPLATEDEF kTextOnlyTemplate = {
    6265, WS_POPUP | WS_CAPTION | DS_MODALFRAME, 0, 0, 0, 140, 30, "阅读", nullptr, 0, kTextOnlyItems, 1};

TEST_F(ModalTest, WithoutAFocusTargetTheDialogHoldsTheFocus) {
    struct Case {
        const DLGTEMPLATEDEF* t;
        UINT vk;
        INT_PTR result;
    };
    const Case cases[] = {
        {&kNoFocusTemplate, VK_ESCAPE, IDCANCEL},
        {&kTextOnlyTemplate, VK_RETURN, IDOK},
        {&kTextOnlyTemplate, VK_ESCAPE, IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.t->id) + " key " + std::to_string(c.vk));
        ASSERT_TRUE(RegisterDialogTemplate(module_, c.t));
        // Gives the focus a known place outside the dialog, to which it must return at the end.
        SetFocus(owner_);
        std::vector<INT_PTR> commands;
        HWND focus = nullptr;
        HWND dialog = nullptr;
        bool enterIgnored = false;
        ui::Script script;
        // Both handles are taken while the dialog is open; afterwards GetFocus would give the
        // owner again.
        script.On(c.t->id).Do([&](HWND d) {
            dialog = d;
            focus = GetFocus();
        });
        // For this template Enter comes first and must do nothing, which the next step checks by
        // finding the window still there. The key of the case then closes it.
        if (c.t == &kNoFocusTemplate)
            script.On(c.t->id).Key(0, VK_RETURN).On(c.t->id).Do([&](HWND d) {
                enterIgnored = IsWindow(d) != FALSE;
            });
        script.On(c.t->id).Key(0, c.vk);
        ui::ScopedDriver driver(script.AsDriver());
        const INT_PTR result = DialogBoxIndirectParamA(
            module_, c.t, owner_,
            [](HWND h, UINT msg, WPARAM w, LPARAM) -> INT_PTR {
                if (msg == WM_INITDIALOG)
                    return TRUE;
                // Enter and Escape both arrive as WM_COMMAND, with IDOK or IDCANCEL as the id, and
                // that id becomes the result of the dialog.
                if (msg == WM_COMMAND && (LOWORD(w) == IDOK || LOWORD(w) == IDCANCEL)) {
                    EndDialog(h, LOWORD(w));
                    return TRUE;
                }
                return FALSE;
            },
            0);
        EXPECT_EQ(result, c.result);
        EXPECT_NE(dialog, nullptr);
        EXPECT_EQ(focus, dialog) << "the focus stayed outside the dialog";
        if (c.t == &kNoFocusTemplate) {
            EXPECT_TRUE(enterIgnored) << "Enter pressed the disabled default button";
        }
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(ui::UnattendedDialogs().IsEmpty());
        EXPECT_EQ(GetFocus(), owner_) << "the focus goes back where it was";
    }
}

TEST_F(ModalTest, WithoutDriverTheDialogEndsWithIdCancelAndIsRecorded) {
    EXPECT_EQ(Run(), IDCANCEL);
    // The record tells this forced cancel from one chosen by a driver, since both return IDCANCEL.
    ASSERT_EQ(ui::UnattendedDialogs().Count(), 1u);
    EXPECT_EQ(ui::UnattendedDialogs().Last().templateId, 6263u);
    EXPECT_EQ(ui::UnattendedDialogs().Last().caption, "输入");
    // Even an unattended dialog handles its posted messages before it is ended.
    EXPECT_EQ(out_.posted, 1);
    EXPECT_EQ(wm::WindowCount(), 1u); // only the owner is left
}

TEST_F(ModalTest, ScriptThatDoesNotMatchLeavesTheDialogUnattended) {
    ui::Script script;
    // The open dialog is 6263, so this step is never used: it remains in the script and counts as
    // one mismatch.
    script.On(9999).Click(IDOK);
    ui::ScopedDriver driver(script.AsDriver());
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(script.Remaining(), 1u);
    EXPECT_EQ(script.Mismatches(), 1);
    EXPECT_EQ(ui::UnattendedDialogs().Count(), 1u);
}

TEST_F(ModalTest, TimersFireWhenTheDriverLetsTimePass) {
    ui::Script script;
    // The timer is set to 1000 ms, so 3500 ms give ticks at 1000, 2000 and 3000, and the remaining
    // 500 ms give none.
    script.On(6263).Advance(3500).Close();
    ui::ScopedDriver driver(script.AsDriver());
    EXPECT_EQ(Run(), IDCANCEL); // the system menu's close is IDCANCEL
    EXPECT_EQ(out_.timers, 3);
    EXPECT_TRUE(ui::UnattendedDialogs().IsEmpty());
}

TEST_F(ModalTest, MessageBoxNestedInADialog) {
    ui::Script script;
    // The click on 6003 does not return to the dialog until the box is answered, so the box's step
    // must stand between the two steps for 6263.
    script.On(6263).Click(6003).OnMessageBox("继续").Answer(IDNO).On(6263).Click(IDCANCEL);
    ui::ScopedDriver driver(script.AsDriver());
    EXPECT_EQ(Run(), IDCANCEL);
    EXPECT_EQ(out_.boxAnswer, IDNO);
    ASSERT_EQ(msgbox::Boxes().Count(), 1u);
    EXPECT_EQ(msgbox::Boxes().Last().caption, "提示");
    EXPECT_EQ(msgbox::Boxes().Last().flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // Shows that the answer came from the script and not from a fallback.
    EXPECT_EQ(msgbox::Boxes().Last().source, msgbox::Box::Driver);
    EXPECT_TRUE(script.Done());
}

TEST_F(ModalTest, DriverSeesNestedDepth) {
    int depth = 0;
    // The function is asked again for each action and chooses by state: it answers an open box,
    // opens one while boxAnswer is still 0, and otherwise presses IDOK.
    ui::ScopedDriver driver([&](const ui::ModalInfo& info) {
        if (info.messageBox) {
            depth = info.depth;
            return ui::Answer(info.dialog, IDYES);
        }
        if (out_.boxAnswer == 0) {
            return ui::Click(ui::Item(info.dialog, 6003));
        }
        return ui::Click(ui::Item(info.dialog, IDOK));
    });
    EXPECT_EQ(Run(), IDOK);
    // The dialog is level 1 and the message box opened from its handler is level 2.
    EXPECT_EQ(depth, 2);
    EXPECT_EQ(out_.boxAnswer, IDYES);
}

} // namespace
