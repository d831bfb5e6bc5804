// The up-down control: the delta with the default range, buddies, refusal.
#include "control_host.h"

#include <gtest/gtest.h>

namespace {

using testhost::CreateChild;
using testhost::Text;

class UpDownTest : public testhost::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        host_.onNotify = [this](NMHDR* nm) -> LRESULT {
            if (nm->code == UDN_DELTAPOS) {
                const NMUPDOWN* ud = reinterpret_cast<NMUPDOWN*>(nm);
                deltas_.push_back(ud->iDelta);
                positions_.push_back(ud->iPos);
                return refuse_ ? 1 : 0;
            }
            return 0;
        };
    }
    std::vector<int> deltas_, positions_;
    bool refuse_ = false;
};

TEST_F(UpDownTest, DefaultRangeGivesMinusOneForTheUpArrow) {
    HWND ud = CreateChild(parent_, UPDOWN_CLASS, "", 0, 6021, 120, 10, 16, 20);
    EXPECT_EQ(SendMessageA(ud, UDM_GETRANGE, 0, 0), MAKELONG(0, 100)); // upper 0, lower 100
    ui::Spin(ud, true);
    ui::Spin(ud, false);
    EXPECT_EQ(deltas_, (std::vector<int>{-1, 1}));
    ASSERT_EQ(host_.count(UDN_DELTAPOS, WM_NOTIFY), 2u);
    EXPECT_EQ(host_.notes.front().id, 6021);
    // Up from 0 toward the upper end 0: the position stays; down moves it to 1.
    EXPECT_EQ(LOWORD(SendMessageA(ud, UDM_GETPOS, 0, 0)), 1);
}

TEST_F(UpDownTest, RangePositionBuddyAndRefusal) {
    HWND edit = CreateChild(parent_, "Edit", "", 0, 6020, 10, 10, 100, 20);
    HWND ud =
        CreateChild(parent_, UPDOWN_CLASS, "",
                    UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS, 6021, 0, 0, 16, 20);
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessageA(ud, UDM_GETBUDDY, 0, 0)), edit);
    // Aligned to the buddy's right edge, which gave up the room.
    RECT e, u;
    GetWindowRect(edit, &e);
    GetWindowRect(ud, &u);
    EXPECT_EQ(u.left, e.right - 2);
    EXPECT_EQ(u.top, e.top);
    EXPECT_EQ(e.right - e.left, 100 - 16 + 2);

    SendMessageA(ud, UDM_SETRANGE32, 0, 1500);
    SendMessageA(ud, UDM_SETPOS32, 0, 999);
    EXPECT_EQ(Text(edit), "999");
    ui::Spin(ud, true);
    EXPECT_EQ(deltas_.back(), 1);
    EXPECT_EQ(Text(edit), "1,000");
    EXPECT_EQ(host_.count(SB_THUMBPOSITION, WM_VSCROLL), 1u);
    // The arrow keys in the buddy press the arrows.
    ui::Key(edit, VK_DOWN);
    EXPECT_EQ(Text(edit), "999");
    // The buddy's text is read before a change.
    SetWindowTextA(edit, "1500");
    ui::Spin(ud, true);
    EXPECT_EQ(positions_.back(), 1500);
    EXPECT_EQ(SendMessageA(ud, UDM_GETPOS32, 0, 0), 1500); // clamped at the end
    refuse_ = true;
    ui::Spin(ud, false);
    EXPECT_EQ(Text(edit), "1500");
    EXPECT_EQ(SendMessageA(ud, UDM_SETPOS32, 0, 99999), 1500);
    EXPECT_EQ(SendMessageA(ud, UDM_GETPOS32, 0, 0), 1500);
}

TEST_F(UpDownTest, WrapAndDisabled) {
    HWND ud = CreateChild(parent_, UPDOWN_CLASS, "", UDS_WRAP, 7, 0, 0, 16, 20);
    SendMessageA(ud, UDM_SETRANGE, 0, MAKELPARAM(3, 1)); // upper 3, lower 1
    SendMessageA(ud, UDM_SETPOS, 0, MAKELPARAM(3, 0));
    ui::Spin(ud, true);
    EXPECT_EQ(LOWORD(SendMessageA(ud, UDM_GETPOS, 0, 0)), 1);
    EnableWindow(ud, FALSE);
    EXPECT_FALSE(ui::Spin(ud, true));
    EXPECT_EQ(deltas_.size(), 1u);
}

} // namespace
