// Buttons: push, check boxes, three-state, radio groups; and the static's click.
#include "control_host.h"

#include <gtest/gtest.h>

namespace {

using testhost::CreateChild;

// Clicks Button and Static windows or sends them messages, then reads back their check state and
// the notifications that reached the parent. The parent is the fixture's host window, whose
// procedure appends every WM_COMMAND to host_.notes. Counts therefore add up through a test and
// start from zero in the next, which gets a new fixture object.
class ButtonTest : public testhost::ControlTest {};

LRESULT Check(HWND b) {
    return SendMessageA(b, BM_GETCHECK, 0, 0);
}

TEST_F(ButtonTest, ClicksNotifyAndAutoStylesToggle) {
    HWND push = CreateChild(parent_, "Button", "查询", BS_PUSHBUTTON, 1);
    HWND check = CreateChild(parent_, "Button", "同意", BS_AUTOCHECKBOX, 2);
    HWND plain = CreateChild(parent_, "Button", "手动", BS_CHECKBOX, 3);
    HWND tri = CreateChild(parent_, "Button", "三态", BS_AUTO3STATE, 4);
    ui::Click(push);
    ui::Click(check);
    ui::Click(plain);
    EXPECT_EQ(Check(push), BST_UNCHECKED);
    EXPECT_EQ(Check(check), BST_CHECKED);
    EXPECT_EQ(Check(plain), BST_UNCHECKED); // a plain check box leaves it to the program
    ui::Click(check);
    EXPECT_EQ(Check(check), BST_UNCHECKED);
    // Starting unchecked, three clicks go once round the cycle and end where they began.
    for (LRESULT expected : {BST_CHECKED, BST_INDETERMINATE, BST_UNCHECKED}) {
        ui::Click(tri);
        EXPECT_EQ(Check(tri), expected);
    }
    // One click on push, two on check, one on plain and three on tri make 7.
    EXPECT_EQ(host_.count(BN_CLICKED), 7u);
    EXPECT_EQ(GetFocus(), tri); // a click gives the focus
    // BM_CLICK is a click; BM_SETCHECK is not.
    SendMessageA(check, BM_SETCHECK, BST_CHECKED, 0);
    EXPECT_EQ(host_.count(BN_CLICKED), 7u);
    SendMessageA(push, BM_CLICK, 0, 0);
    EXPECT_EQ(host_.count(BN_CLICKED), 8u);
    // An indeterminate state needs a three-state box.
    SendMessageA(check, BM_SETCHECK, BST_INDETERMINATE, 0);
    // BM_SETCHECK had just checked this box, so the refused state leaves it checked and does not
    // clear it.
    EXPECT_EQ(Check(check), BST_CHECKED);
}

TEST_F(ButtonTest, DisabledOrHiddenButtonsCannotBeClicked) {
    HWND b = CreateChild(parent_, "Button", "确定", BS_PUSHBUTTON, 1);
    EnableWindow(b, FALSE);
    EXPECT_FALSE(ui::Click(b));
    SendMessageA(b, BM_CLICK, 0, 0);
    // Enabled again first, so that being hidden is the only reason left for the next refusal.
    EnableWindow(b, TRUE);
    ShowWindow(b, SW_HIDE);
    EXPECT_FALSE(ui::Click(b));
    EXPECT_EQ(host_.count(BN_CLICKED), 0u);
}

TEST_F(ButtonTest, AutoRadioGroupsStartAtWsGroup) {
    // WS_GROUP on r1 opens a group that runs in creation order through r2 and r3, until the next
    // WS_GROUP, on the fourth button, starts another.
    HWND r1 = CreateChild(parent_, "Button", "一", BS_AUTORADIOBUTTON | WS_GROUP, 6131);
    HWND r2 = CreateChild(parent_, "Button", "二", BS_AUTORADIOBUTTON, 6132);
    HWND r3 = CreateChild(parent_, "Button", "三", BS_AUTORADIOBUTTON, 6133);
    HWND other = CreateChild(parent_, "Button", "另组", BS_AUTORADIOBUTTON | WS_GROUP, 6134);
    // Checked first, so that the later clicks on r2 and r3 would show if they reached beyond their
    // own group.
    ui::Click(other);
    ui::Click(r2);
    EXPECT_EQ(Check(r2), BST_CHECKED);
    ui::Click(r3);
    EXPECT_EQ(Check(r2), BST_UNCHECKED);
    EXPECT_EQ(Check(r3), BST_CHECKED);
    EXPECT_EQ(Check(r1), BST_UNCHECKED);
    EXPECT_EQ(Check(other), BST_CHECKED); // another group is left alone
    EXPECT_EQ(SendMessageA(r1, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_RADIOBUTTON);
}

TEST_F(ButtonTest, DialogCodesAndStyleChange) {
    HWND push = CreateChild(parent_, "Button", "", BS_PUSHBUTTON, 1);
    HWND def = CreateChild(parent_, "Button", "", BS_DEFPUSHBUTTON, 2);
    HWND group = CreateChild(parent_, "Button", "组", BS_GROUPBOX, 3);
    // A dialog uses these codes to tell its default push button from the others.
    EXPECT_EQ(SendMessageA(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON);
    EXPECT_EQ(SendMessageA(def, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(SendMessageA(group, WM_GETDLGCODE, 0, 0), DLGC_STATIC);
    ui::Click(group); // a group box is no button
    EXPECT_EQ(host_.count(BN_CLICKED), 0u);
    // The style changes on the live window, and the dialog code has to follow it.
    SendMessageA(push, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(SendMessageA(push, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    EXPECT_EQ(ctl::KindOf(group), "groupbox");
}

TEST_F(ButtonTest, StaticClicksOnlyWithSsNotify) {
    HWND link = CreateChild(parent_, "Static", "阅读协议", SS_NOTIFY, 38825);
    HWND label = CreateChild(parent_, "Static", "标签", 0, 38826);
    ui::Click(link);
    ui::Click(label);
    // Both statics were clicked, so a count of 1 means the label sent nothing. ASSERT also keeps
    // back() from running on an empty list.
    ASSERT_EQ(host_.count(STN_CLICKED), 1u);
    EXPECT_EQ(host_.notes.back().id, 38825);
    // The two codes are equal, so a parent must tell a static's click from a button's by the
    // control ID.
    EXPECT_EQ(STN_CLICKED, BN_CLICKED);
}

} // namespace
