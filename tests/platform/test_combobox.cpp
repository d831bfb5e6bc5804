// The combo box: sorting, item data, selection and its notifications.
#include "control_host.h"

#include <gtest/gtest.h>

namespace {

using testhost::CreateChild;
using testhost::Text;

// Supplies the combo under test. The boxes it makes are children of parent_, and the tests read
// the notifications those boxes send from host_, which starts empty for each test.
class ComboTest : public testhost::ControlTest {
protected:
    // The height of 200 covers the dropped list, not the closed box, so GetWindowRect reports a
    // much smaller window; HeightsAndDropDown checks both figures.
    HWND Combo(DWORD style) {
        return CreateChild(parent_, "ComboBox", "", style | WS_VSCROLL, 6127, 10, 10, 120, 200);
    }
    // Returns the index the item landed at, which is how the sorting test sees each insertion
    // point.
    static LRESULT Add(HWND c, const char* s) {
        return SendMessageA(c, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s));
    }
    // The buffer starts as "#" so that a failed read which leaves it alone can't pass for an empty
    // item. CB_GETLBTEXT takes no buffer size, so texts must stay under 128 bytes.
    static std::string Item(HWND c, int i) {
        char buf[128] = "#";
        SendMessageA(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buf));
        return buf;
    }
};

TEST_F(ComboTest, SortedInsertionIgnoresAsciiCase) {
    HWND c = Combo(CBS_DROPDOWNLIST | CBS_SORT);
    EXPECT_EQ(Add(c, "delta"), 0);
    EXPECT_EQ(Add(c, "Alpha"), 0);
    EXPECT_EQ(Add(c, "charlie"), 1);
    EXPECT_EQ(Add(c, "Bravo"), 1);
    // The list is now Alpha, Bravo, charlie, delta. The new item compares equal to "Bravo" at 1
    // and goes behind it, giving 2 and pushing "charlie" to 3.
    EXPECT_EQ(Add(c, "bravo"), 2); // after its equal
    EXPECT_EQ(Add(c, "华夏"), 5);  // double-byte texts after ASCII
    const char* expected[] = {"Alpha", "Bravo", "bravo", "charlie", "delta", "华夏"};
    ASSERT_EQ(SendMessageA(c, CB_GETCOUNT, 0, 0), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Item(c, i), expected[i]);
    }
    // An unsorted list appends; CB_INSERTSTRING puts where it is told, even when sorted.
    HWND u = Combo(CBS_DROPDOWNLIST);
    Add(u, "b");
    Add(u, "a");
    EXPECT_EQ(Item(u, 1), "a");
    // Sorting would have put "zz" after "delta"; the explicit index 0 wins. The list then holds
    // seven items, so 99 is out of range and must be refused rather than treated as an append.
    EXPECT_EQ(SendMessageA(c, CB_INSERTSTRING, 0, reinterpret_cast<LPARAM>("zz")), 0);
    EXPECT_EQ(SendMessageA(c, CB_INSERTSTRING, 99, reinterpret_cast<LPARAM>("zz")), CB_ERR);
}

TEST_F(ComboTest, ItemDataAndCbErr) {
    HWND c = Combo(CBS_DROPDOWNLIST);
    Add(c, "华夏基金");
    Add(c, "南方基金");
    EXPECT_EQ(SendMessageA(c, CB_SETITEMDATA, 1, 80001), TRUE);
    EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 1, 0), 80001);
    EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 0, 0), 0);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
    // CB_ERR is -1, so passing an unchecked CB_GETCURSEL result on as an index gives exactly this
    // call. It has to fail rather than reach some item.
    EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(-1), 0), CB_ERR); // no selection
    EXPECT_EQ(SendMessageA(c, CB_SETITEMDATA, 5, 1), CB_ERR);
    char untouched[8] = "keep";
    EXPECT_EQ(SendMessageA(c, CB_GETLBTEXT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(untouched)),
              CB_ERR);
    EXPECT_STREQ(untouched, "keep");
    // The length is in bytes without the terminator: four double-byte characters make 8.
    EXPECT_EQ(SendMessageA(c, CB_GETLBTEXTLEN, 0, 0), 8);
    // Deleting moves the data with the items.
    EXPECT_EQ(SendMessageA(c, CB_DELETESTRING, 0, 0), 1);
    // The value was stored at index 1; with item 0 gone, the same item answers at index 0.
    EXPECT_EQ(SendMessageA(c, CB_GETITEMDATA, 0, 0), 80001);
    EXPECT_EQ(SendMessageA(c, CB_DELETESTRING, 3, 0), CB_ERR);
    SendMessageA(c, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendMessageA(c, CB_GETCOUNT, 0, 0), 0);
}

TEST_F(ComboTest, ProgramSelectionIsSilentUserSelectionNotifies) {
    HWND c = Combo(CBS_DROPDOWNLIST);
    for (const char* s : {"周一", "周二", "周三", "周四", "周五"}) {
        Add(c, s);
    }
    EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 2, 0), 2);
    EXPECT_EQ(Text(c), "周三");
    EXPECT_EQ(SendMessageA(c, CB_SETCURSEL, 14, 0), CB_ERR); // past the end: no selection
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(Text(c), "");
    // Neither the valid nor the failed CB_SETCURSEL has notified, so the counts below start from
    // zero.
    EXPECT_EQ(host_.count(CBN_SELCHANGE), 0u);

    ui::Select(c, 3);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 3);
    // An ASSERT, because the iterator found below is dereferenced and needs a matching note to
    // exist.
    ASSERT_EQ(host_.count(CBN_SELCHANGE), 1u);
    // The selection is in place when CBN_SELCHANGE comes.
    auto it = std::find_if(host_.notes.begin(), host_.notes.end(),
                           [](const testhost::Note& n) { return n.code == CBN_SELCHANGE; });
    // The note carries the box's text as it was when the notification arrived, so this fails if
    // the notification is sent before the text is updated.
    EXPECT_EQ(it->text, "周四");
    // Keys move the selection as a user's choice.
    ui::Key(c, VK_DOWN);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 4);
    ui::Key(c, VK_DOWN); // at the end: nothing changes
    // One from Select and one from the first VK_DOWN, which moved 3 to 4; the second key added
    // none.
    EXPECT_EQ(host_.count(CBN_SELCHANGE), 2u);
    // With five items, either result is accepted: Select reports failure, or the selection does
    // not become 9.
    EXPECT_FALSE(ui::Select(c, 9) && SendMessageA(c, CB_GETCURSEL, 0, 0) == 9);
}

TEST_F(ComboTest, FindAndSelectString) {
    HWND c = Combo(CBS_DROPDOWNLIST);
    for (const char* s : {"ABC", "abd", "中国", "中国银行", "x"}) {
        Add(c, s);
    }
    // The search begins after start and wraps, so -1 begins at item 0. For "ab", start 0 looks at
    // item 1 first and finds "abd"; start 1 tries 2, 3 and 4, then wraps to "ABC" at 0.
    // CB_FINDSTRING matches prefixes, CB_FINDSTRINGEXACT whole texts, both ignoring ASCII case.
    const struct {
        UINT msg;
        int start;
        const char* text;
        LRESULT expected;
    } cases[] = {
        {CB_FINDSTRING, -1, "ab", 0},       {CB_FINDSTRING, 0, "ab", 1},
        {CB_FINDSTRING, 1, "ab", 0}, // wraps
        {CB_FINDSTRING, -1, "中国银", 3},   {CB_FINDSTRINGEXACT, -1, "中国", 2},
        {CB_FINDSTRINGEXACT, -1, "abc", 0}, {CB_FINDSTRINGEXACT, -1, "ab", CB_ERR},
        {CB_FINDSTRING, -1, "y", CB_ERR},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(SendMessageA(c, k.msg, static_cast<WPARAM>(k.start), reinterpret_cast<LPARAM>(k.text)),
                  k.expected)
            << k.text << " from " << k.start;
    }
    // Matches by prefix like CB_FINDSTRING, but also selects the item, still without notifying.
    EXPECT_EQ(SendMessageA(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("中国银")),
              3);
    EXPECT_EQ(Text(c), "中国银行");
    EXPECT_EQ(SendMessageA(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("none")),
              CB_ERR);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 3); // a failed search keeps the selection
    EXPECT_EQ(host_.count(CBN_SELCHANGE), 0u);
    // SetWindowText on a drop-down list chooses the item with that text.
    EXPECT_EQ(SendMessageA(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("x")), TRUE);
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), 4);
    EXPECT_EQ(SendMessageA(c, WM_SETTEXT, 0, reinterpret_cast<LPARAM>("nothing")), CB_ERR);
}

TEST_F(ComboTest, EditableComboTypingClearsTheSelection) {
    HWND c = Combo(CBS_DROPDOWN);
    Add(c, "工作日");
    Add(c, "周末");
    SendMessageA(c, CB_SETCURSEL, 1, 0);
    EXPECT_EQ(Text(c), "周末");
    // The typed text replaces "周末" instead of adding to it, and each of the two characters sends
    // its own CBN_EDITCHANGE.
    ui::Type(c, "15");
    EXPECT_EQ(Text(c), "15");
    EXPECT_EQ(SendMessageA(c, CB_GETCURSEL, 0, 0), CB_ERR);
    EXPECT_EQ(host_.count(CBN_EDITCHANGE), 2u);
    EXPECT_EQ(host_.count(CBN_SELCHANGE), 0u);
    SetWindowTextA(c, "自由");
    EXPECT_EQ(Text(c), "自由");
    EXPECT_EQ(host_.count(CBN_EDITCHANGE), 2u); // a program's text is no edit change
    ui::Select(c, 0);
    EXPECT_EQ(Text(c), "工作日");
}

TEST_F(ComboTest, HeightsAndDropDown) {
    HWND c = Combo(CBS_DROPDOWNLIST);
    RECT r;
    GetWindowRect(c, &r);
    EXPECT_EQ(r.bottom - r.top, 20); // the closed box; 200 is the list's height
    SendMessageA(c, CB_GETDROPPEDCONTROLRECT, 0, reinterpret_cast<LPARAM>(&r));
    EXPECT_EQ(r.bottom - r.top, 200);
    // Index -1 addresses the closed box's selection field, while 0 addresses the list rows. The
    // window is the field plus 6 pixels, so 13 gives 19, and the initial 20 corresponds to a field
    // of 14.
    EXPECT_EQ(SendMessageA(c, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 13), 0);
    GetWindowRect(c, &r);
    EXPECT_EQ(r.bottom - r.top, 19);
    EXPECT_EQ(SendMessageA(c, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 13);
    SendMessageA(c, CB_SETITEMHEIGHT, 0, 13);
    EXPECT_EQ(SendMessageA(c, CB_GETITEMHEIGHT, 0, 0), 13);
    EXPECT_EQ(SendMessageA(c, CB_SETDROPPEDWIDTH, 180, 0), 180);
    EXPECT_EQ(SendMessageA(c, CB_GETDROPPEDWIDTH, 0, 0), 180);
    // Unlike CB_SETCURSEL, opening the list from the program does notify: CBN_DROPDOWN heads the
    // sequence checked below.
    SendMessageA(c, CB_SHOWDROPDOWN, TRUE, 0);
    EXPECT_TRUE(SendMessageA(c, CB_GETDROPPEDSTATE, 0, 0));
    Add(c, "a");
    ui::Select(c, 0); // a choice closes the list
    EXPECT_FALSE(SendMessageA(c, CB_GETDROPPEDSTATE, 0, 0));
    // Compares the whole sequence, so order matters and the sizing messages and Add must have sent
    // nothing. CBN_SETFOCUS follows CBN_DROPDOWN because the list was opened by message, before
    // the user's choice brought the focus.
    EXPECT_EQ(host_.codes(),
              (std::vector<UINT>{CBN_DROPDOWN, CBN_SETFOCUS, CBN_SELCHANGE, CBN_SELENDOK, CBN_CLOSEUP}));
}

} // namespace
