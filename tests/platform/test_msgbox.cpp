// The system message box: answers, records, focus.
#include "win/windows.h"

#include <gtest/gtest.h>

namespace {

class MsgBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        msgbox::Boxes().Clear();
        msgbox::ClearAnswers();
        ui::UnattendedDialogs().Clear();
    }
    void TearDown() override { ui::SetDriver(nullptr); }
};

TEST_F(MsgBoxTest, ScriptedAnswersComeFirstAndAreRecorded) {
    msgbox::QueueAnswer(IDYES);
    msgbox::QueueAnswer(IDCANCEL);
    EXPECT_EQ(MessageBoxA(nullptr, "确认提交?", "提示", MB_YESNO), IDYES);
    EXPECT_EQ(MessageBox(nullptr, "再来", nullptr, MB_OKCANCEL | MB_ICONINFORMATION), IDCANCEL);
    ASSERT_EQ(msgbox::Boxes().Count(), 2u);
    const auto& first = msgbox::Boxes().Records()[0];
    EXPECT_EQ(first.text, "确认提交?");
    EXPECT_EQ(first.caption, "提示");
    EXPECT_EQ(first.flags, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(first.answer, IDYES);
    EXPECT_EQ(first.source, msgbox::Box::Scripted);
    EXPECT_EQ(msgbox::Boxes().Records()[1].caption, "错误"); // the default caption
    EXPECT_EQ(msgbox::QueuedAnswers(), 0u);
    EXPECT_TRUE(ui::UnattendedDialogs().IsEmpty());
}

TEST_F(MsgBoxTest, UnattendedBoxesGetTheirCancelAnswer) {
    const struct {
        UINT type;
        int answer;
    } cases[] = {
        {MB_OK, IDOK},
        {MB_OKCANCEL, IDCANCEL},
        {MB_YESNO, IDNO},
        {MB_YESNOCANCEL, IDCANCEL},
        {MB_ABORTRETRYIGNORE, IDABORT},
        {MB_RETRYCANCEL, IDCANCEL},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MessageBoxA(nullptr, "无人", "标题", c.type), c.answer) << c.type;
        EXPECT_EQ(msgbox::Boxes().Last().source, msgbox::Box::Unattended);
        EXPECT_TRUE(ui::UnattendedDialogs().Last().messageBox);
        EXPECT_EQ(ui::UnattendedDialogs().Last().text, "无人");
    }
    EXPECT_EQ(ui::UnattendedDialogs().Count(), 6u);
}

TEST_F(MsgBoxTest, DriverPressesButtonsAndKeys) {
    const struct {
        UINT type;
        UINT key;
        int expected;
    } cases[] = {
        {MB_OKCANCEL, VK_RETURN, IDOK},                     // the first button is the default
        {MB_OKCANCEL | MB_DEFBUTTON2, VK_RETURN, IDCANCEL}, // or the one the flags name
        {MB_OKCANCEL, VK_ESCAPE, IDCANCEL},
        {MB_OK, VK_ESCAPE, IDOK}, // an OK box takes Escape as OK
        {MB_YESNO | MB_DEFBUTTON2, VK_RETURN, IDNO},
    };
    for (const auto& c : cases) {
        int asked = 0;
        ui::ScopedDriver d([&](const ui::ModalInfo& info) {
            EXPECT_TRUE(info.messageBox);
            EXPECT_EQ(info.flags, c.type);
            if (++asked > 1) {
                return false; // the key did nothing: give up
            }
            return ui::Key(nullptr, c.key);
        });
        EXPECT_EQ(MessageBoxA(nullptr, "键", "标题", c.type), c.expected) << c.type << " " << c.key;
        EXPECT_EQ(asked, 1);
    }
    // Escape in a yes/no box does nothing; the box stays until answered.
    int asked = 0;
    ui::ScopedDriver d([&](const ui::ModalInfo& info) {
        ++asked;
        return asked == 1 ? ui::Key(nullptr, VK_ESCAPE) : ui::Answer(info.dialog, IDYES);
    });
    EXPECT_EQ(MessageBoxA(nullptr, "是否", "标题", MB_YESNO), IDYES);
    EXPECT_EQ(asked, 2);
}

// The installed filter (the class library's pre-translation) may eat clicks, as the module does
// while the host is busy. The box takes its own input itself, as Windows' box loop does: it is
// answered by a click all the same, with or without an owner, and the messages of other windows
// still pass the filter meanwhile.
int g_filtered = 0;
HWND g_other = nullptr;
BOOL EatClicks(MSG* m) {
    if (m->hwnd == g_other) {
        ++g_filtered;
    }
    return m->message >= WM_LBUTTONDOWN && m->message <= WM_MBUTTONDBLCLK;
}

TEST_F(MsgBoxTest, AFilterThatEatsClicksCannotKeepTheBoxFromItsAnswer) {
    HWND owner = CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    g_other = CreateWindowExA(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    const wm::MessageFilter previous = wm::SetMessageFilter(&EatClicks);
    for (HWND hOwner : {static_cast<HWND>(nullptr), owner}) {
        g_filtered = 0;
        int asked = 0;
        ui::ScopedDriver d([&](const ui::ModalInfo& info) {
            if (++asked > 3) {
                return false;
            }
            PostMessageA(g_other, WM_NULL, 0, 0);
            return ui::Answer(info.dialog, IDCANCEL);
        });
        EXPECT_EQ(MessageBoxA(hOwner, "忙时", "提示", MB_OKCANCEL), IDCANCEL) << hOwner;
        EXPECT_EQ(asked, 1) << hOwner;
        EXPECT_EQ(g_filtered, 1) << "another window's message passes the filter";
        EXPECT_EQ(msgbox::Boxes().Last().source, msgbox::Box::Driver);
    }
    EXPECT_TRUE(ui::UnattendedDialogs().IsEmpty());
    // Outside a box the filter goes on eating clicks.
    EXPECT_EQ(wm::GetMessageFilter(), &EatClicks);
    wm::SetMessageFilter(previous);
    DestroyWindow(g_other);
    DestroyWindow(owner);
}

TEST_F(MsgBoxTest, BoxTakesTheFocusAndGivesItBack) {
    HWND owner = CreateWindowExA(0, "Static", "", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr, nullptr,
                                 nullptr, nullptr);
    HWND edit = CreateWindowExA(0, "Edit", "", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, owner, (HMENU)1, nullptr,
                                nullptr);
    SetFocus(edit);
    bool ownerDisabled = false;
    HWND focusInBox = nullptr;
    ui::ScopedDriver d([&](const ui::ModalInfo& info) {
        ownerDisabled = !IsWindowEnabled(owner);
        focusInBox = GetFocus();
        EXPECT_EQ(FindWindowA("#32770", "提示"), info.dialog);
        return ui::Answer(info.dialog, IDOK);
    });
    EXPECT_EQ(MessageBoxA(edit, "内容", "提示", MB_OK), IDOK);
    EXPECT_TRUE(ownerDisabled);
    EXPECT_NE(focusInBox, edit);
    EXPECT_EQ(GetFocus(), edit);
    EXPECT_TRUE(IsWindowEnabled(owner));
    EXPECT_EQ(msgbox::Boxes().Last().owner, edit);
    DestroyWindow(owner);
}

} // namespace
