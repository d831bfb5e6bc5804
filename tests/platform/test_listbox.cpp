// The list box.
#include "control_host.h"

#include <gtest/gtest.h>

namespace {

using testhost::CreateChild;

// Drives list boxes with window messages and simulated clicks, then checks their items, selection
// and notifications. Each test builds its own control under the fixture's parent_ and reads from
// host_ how often a notification came. Selecting by message is silent, while ui::Select acts as
// the user and can notify.
class ListBoxTest : public testhost::ControlTest {};

LRESULT Add(HWND l, const char* s) {
    return SendMessageA(l, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
}

TEST_F(ListBoxTest, SingleSelection) {
    HWND l = CreateChild(parent_, "ListBox", "", LBS_NOTIFY | LBS_SORT, 9, 10, 10, 100, 100);
    Add(l, "b");
    Add(l, "a");
    Add(l, "c");
    char buf[8];
    SendMessageA(l, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(buf));
    EXPECT_STREQ(buf, "a");
    SendMessageA(l, LB_SETITEMDATA, 2, 33);
    EXPECT_EQ(SendMessageA(l, LB_GETITEMDATA, 2, 0), 33);
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), LB_ERR);
    EXPECT_EQ(SendMessageA(l, LB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(SendMessageA(l, LB_SETCURSEL, static_cast<WPARAM>(-1), 0), LB_ERR); // clears, and says so
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), LB_ERR);
    // Neither LB_SETCURSEL above notified the parent, so the two clicks below count from zero.
    EXPECT_EQ(host_.count(LBN_SELCHANGE), 0u);
    ui::Select(l, 2);
    // With true the click is a double click, which adds an LBN_DBLCLK to its own LBN_SELCHANGE.
    ui::Select(l, 2, true);
    EXPECT_EQ(SendMessageA(l, LB_GETCURSEL, 0, 0), 2);
    EXPECT_EQ(host_.count(LBN_SELCHANGE), 2u);
    EXPECT_EQ(host_.count(LBN_DBLCLK), 1u);
    // The match ignores case, and -1 starts the search at the first item.
    EXPECT_EQ(SendMessageA(l, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("B")), 1);
    EXPECT_EQ(SendMessageA(l, LB_GETTEXT, 7, reinterpret_cast<LPARAM>(buf)), LB_ERR);
}

TEST_F(ListBoxTest, MultipleSelectionAndNoNotifyStyle) {
    HWND l = CreateChild(parent_, "ListBox", "", LBS_MULTIPLESEL, 9, 10, 10, 100, 100);
    for (const char* s : {"一", "二", "三"}) {
        Add(l, s);
    }
    ui::Select(l, 0);
    ui::Select(l, 2);
    EXPECT_EQ(SendMessageA(l, LB_GETSELCOUNT, 0, 0), 2);
    int items[3] = {};
    EXPECT_EQ(SendMessageA(l, LB_GETSELITEMS, 3, reinterpret_cast<LPARAM>(items)), 2);
    EXPECT_EQ(items[1], 2);
    ui::Select(l, 0); // toggles
    EXPECT_EQ(SendMessageA(l, LB_GETSEL, 0, 0), 0);
    // Index -1 addresses all items at once.
    SendMessageA(l, LB_SETSEL, TRUE, -1);
    EXPECT_EQ(SendMessageA(l, LB_GETSELCOUNT, 0, 0), 3);
    EXPECT_EQ(host_.count(LBN_SELCHANGE), 0u); // no LBS_NOTIFY
    // LB_SETCURSEL works on single-selection list boxes only.
    EXPECT_EQ(SendMessageA(l, LB_SETCURSEL, 0, 0), LB_ERR);
}

} // namespace
