// The edit control.
#include "control_host.h"

#include <gtest/gtest.h>

namespace {

using testhost::CreateChild;
using testhost::Text;

class EditTest : public testhost::ControlTest {
protected:
    HWND Edit(DWORD style = ES_AUTOHSCROLL, const char* text = "") {
        return CreateChild(parent_, "Edit", text, WS_TABSTOP | style, 6002);
    }
    static std::pair<DWORD, DWORD> Sel(HWND e) {
        DWORD a = 0, b = 0;
        SendMessageA(e, EM_GETSEL, reinterpret_cast<WPARAM>(&a), reinterpret_cast<LPARAM>(&b));
        return {a, b};
    }
};

TEST_F(EditTest, SetWindowTextAlwaysRaisesEnChange) {
    HWND e = Edit();
    SetWindowTextA(e, "510300");
    SetWindowTextA(e, "510300"); // the same text again: still a change notice
    EnableWindow(e, FALSE);
    SetWindowTextA(e, "000001"); // a disabled edit notifies too
    EXPECT_EQ(host_.count(EN_CHANGE), 3u);
    EXPECT_EQ(host_.notes.back().text, "000001"); // the text is in place when EN_CHANGE comes
    EXPECT_EQ(Text(e), "000001");
    EXPECT_EQ(wm::StoredTextOf(e), "000001");
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(0), DWORD(0)));
}

TEST_F(EditTest, EnChangeHandlerMayResetTheTextOnce) {
    HWND e = Edit();
    int calls = 0;
    // A handler that corrects the text re-enters once, as the screens' input checks do.
    host_.onCommand = [&](int, UINT code, HWND ctl) {
        if (code != EN_CHANGE) {
            return;
        }
        ++calls;
        if (Text(ctl) == "12a") {
            SetWindowTextA(ctl, "12");
            SendMessageA(ctl, EM_SETSEL, 2, 2);
        }
    };
    ui::Type(e, "12a");
    EXPECT_EQ(Text(e), "12");
    EXPECT_EQ(calls, 4); // '1', '2', 'a', then the correction
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(2), DWORD(2)));
}

TEST_F(EditTest, TypingRespectsLimitReadOnlyAndNumberStyle) {
    HWND e = Edit();
    SendMessageA(e, EM_LIMITTEXT, 6, 0);
    EXPECT_EQ(SendMessageA(e, EM_GETLIMITTEXT, 0, 0), 6);
    ui::Type(e, "1234567");
    EXPECT_EQ(Text(e), "123456");
    EXPECT_EQ(host_.count(EN_MAXTEXT), 1u);
    // The limit counts bytes and never splits a double-byte character.
    SetWindowTextA(e, "");
    ui::Type(e, "中国人");
    EXPECT_EQ(Text(e), "中国人");
    SetWindowTextA(e, "12345");
    SendMessageA(e, EM_SETSEL, 5, 5);
    ui::Type(e, "中", false);
    EXPECT_EQ(Text(e), "12345");
    // SetWindowText is not limited.
    SetWindowTextA(e, "1234567890");
    EXPECT_EQ(Text(e), "1234567890");

    SendMessageA(e, EM_SETREADONLY, TRUE, 0);
    EXPECT_TRUE(GetWindowLongA(e, GWL_STYLE) & ES_READONLY);
    ui::Type(e, "x");
    EXPECT_EQ(Text(e), "1234567890");
    SendMessageA(e, EM_SETREADONLY, FALSE, 0);

    HWND n = CreateChild(parent_, "Edit", "", ES_NUMBER, 6003, 10, 40);
    ui::Type(n, "1a2.3");
    EXPECT_EQ(Text(n), "123");
}

TEST_F(EditTest, SelectionReplaceAndBackspace) {
    HWND e = Edit(ES_AUTOHSCROLL, "abc中文");
    SendMessageA(e, EM_SETSEL, 0, -1);
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(0), DWORD(7)));
    SendMessageA(e, EM_SETSEL, 4, 4); // inside 中: moved to its start
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(3), DWORD(3)));
    SendMessageA(e, EM_SETSEL, 7, 7);
    SendMessageA(e, EM_SCROLLCARET, 0, 0);
    EXPECT_EQ(ctl::ScrollCaretCount(e), 1);
    ui::Type(e, "\b", false); // removes the whole double-byte character
    EXPECT_EQ(Text(e), "abc中");
    SendMessageA(e, EM_SETSEL, 1, 2);
    SendMessageA(e, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>("XY"));
    EXPECT_EQ(Text(e), "aXYc中");
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(3), DWORD(3)));
    SendMessageA(e, EM_SETSEL, 6, 1); // reversed: reported in order
    EXPECT_EQ(Sel(e), std::make_pair(DWORD(1), DWORD(6)));
    EXPECT_EQ(SendMessageA(e, EM_GETSEL, 0, 0), MAKELRESULT(1, 6));
    SendMessageA(e, EM_SETSEL, -1, 0); // removes the selection
    EXPECT_EQ(Sel(e).first, Sel(e).second);
}

TEST_F(EditTest, FocusNotificationsAndPassword) {
    HWND a = Edit();
    HWND b = CreateChild(parent_, "Edit", "", ES_PASSWORD, 6004, 10, 40);
    SetFocus(a);
    SetFocus(b);
    EXPECT_EQ(host_.codes(), (std::vector<UINT>{EN_SETFOCUS, EN_KILLFOCUS, EN_SETFOCUS}));
    EXPECT_EQ(SendMessageA(b, EM_GETPASSWORDCHAR, 0, 0), '*');
    ui::Type(b, "secret");
    EXPECT_EQ(Text(b), "secret"); // the program reads the real text
}

TEST_F(EditTest, MultiLineLines) {
    HWND e = Edit(ES_MULTILINE | ES_WANTRETURN, "第一行\r\nsecond\r\n");
    EXPECT_EQ(SendMessageA(e, EM_GETLINECOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageA(e, EM_LINEINDEX, 1, 0), 8);
    EXPECT_EQ(SendMessageA(e, EM_LINELENGTH, 8, 0), 6);
    EXPECT_EQ(SendMessageA(e, EM_LINEFROMCHAR, 9, 0), 1);
    SendMessageA(e, EM_SETSEL, 16, 16);
    ui::Type(e, "x\ry", false);
    EXPECT_EQ(Text(e), "第一行\r\nsecond\r\nx\r\ny");
    // Enter belongs to a multi-line edit with ES_WANTRETURN, not to the dialog.
    MSG m{e, WM_KEYDOWN, VK_RETURN, 0, 0, {0, 0}};
    EXPECT_TRUE(SendMessageA(e, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&m)) & DLGC_WANTALLKEYS);
    HWND single = CreateChild(parent_, "Edit", "", 0, 6005, 10, 40);
    EXPECT_FALSE(SendMessageA(single, WM_GETDLGCODE, VK_RETURN, reinterpret_cast<LPARAM>(&m)) &
                 DLGC_WANTALLKEYS);
}

TEST_F(EditTest, GetTextCutsWholeCharacters) {
    HWND e = Edit(0, "ab中文");
    char buf[4];
    EXPECT_EQ(GetWindowTextA(e, buf, sizeof buf), 2); // "ab" and not half of 中
    EXPECT_STREQ(buf, "ab");
    EXPECT_EQ(GetWindowTextLengthA(e), 6);
}

} // namespace
