// The rich edit control as a plain-text model.
#include "control_host.h"

#include <gtest/gtest.h>

namespace {

using testhost::CreateChild;
using testhost::Text;

class RichEditTest : public testhost::ControlTest {
protected:
    void SetUp() override {
        ControlTest::SetUp();
        // The control starts read-only. SetWindowTextA still changes its text, but typed
        // characters are dropped until EM_SETREADONLY clears the state.
        re_ = CreateChild(parent_, RICHEDIT_CLASS, "", ES_MULTILINE | ES_READONLY | WS_VSCROLL, 6181, 0, 0,
                          200, 100);
    }
    // EM_GETSELTEXT carries no buffer size, so a selection plus its terminator must fit into 256
    // bytes. The result counts bytes, even though the selection itself is set in characters.
    std::string SelText() {
        char buf[256];
        const LRESULT n = SendMessageA(re_, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(buf));
        return std::string(buf, static_cast<size_t>(n));
    }
    HWND re_ = nullptr;
};

TEST_F(RichEditTest, RangesCountCharactersOfGbkText) {
    SetWindowTextA(re_, "风险提示\r\nAB书");
    EXPECT_EQ(Text(re_), "风险提示\r\nAB书");
    // The line break counts as one character here: 4 + 1 + 2 + 1 = 8. The window text length below
    // counts bytes instead: 8 + 2 + 2 + 2 = 14.
    GETTEXTLENGTHEX chars{GTL_NUMCHARS, 936};
    EXPECT_EQ(SendMessageA(re_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&chars), 0), 8);
    EXPECT_EQ(GetWindowTextLengthA(re_), 14);
    // Positions 2 and 3 are the second pair of GBK characters, 4 is the line break, 5 and 6 are
    // AB. The end position 7 is exclusive.
    CHARRANGE cr{2, 7};
    SendMessageA(re_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
    EXPECT_EQ(SelText(), "提示\r\nAB");
    CHARRANGE back{};
    SendMessageA(re_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&back));
    EXPECT_EQ(back.cpMin, 2);
    EXPECT_EQ(back.cpMax, 7);
    // An end of -1 reaches to the end of the text.
    cr = {0, -1};
    SendMessageA(re_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&cr));
    EXPECT_EQ(SelText(), "风险提示\r\nAB书");
    char buf[32];
    TEXTRANGEA tr{{7, 8}, buf};
    // The range covers one character, but the result is its 2 bytes.
    EXPECT_EQ(SendMessageA(re_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(&tr)), 2);
    EXPECT_STREQ(buf, "书");
    EXPECT_EQ(SendMessageA(re_, EM_GETLINECOUNT, 0, 0), 2);
    // The second line starts at 5, behind four characters and the break.
    EXPECT_EQ(SendMessageA(re_, EM_LINEINDEX, 1, 0), 5);
}

TEST_F(RichEditTest, ChangeNoticesNeedTheEventMaskAndReadOnlyBlocksTyping) {
    SetWindowTextA(re_, "a");
    EXPECT_EQ(host_.count(EN_CHANGE), 0u);
    // Returns the previous mask. It is 0, which is why the first text change went unreported.
    EXPECT_EQ(SendMessageA(re_, EM_SETEVENTMASK, 0, ENM_CHANGE | ENM_LINK), 0);
    EXPECT_EQ(SendMessageA(re_, EM_GETEVENTMASK, 0, 0), ENM_CHANGE | ENM_LINK);
    SetWindowTextA(re_, "b");
    EXPECT_EQ(host_.count(EN_CHANGE), 1u);
    ui::Type(re_, "typed");
    EXPECT_EQ(Text(re_), "b");
    SendMessageA(re_, EM_SETREADONLY, FALSE, 0);
    ui::Type(re_, "我同意");
    EXPECT_EQ(Text(re_), "我同意");
    // One notice came from setting "b", then one for each of the three characters typed, not for
    // their six bytes. The refused typing before that added none.
    EXPECT_EQ(host_.count(EN_CHANGE), 4u);
}

TEST_F(RichEditTest, LinksRaiseEnLinkWithTheirCharacterRange) {
    SetWindowTextA(re_, "详见http://www.example.com/a?b=1。或 www.fund.cn.");
    EXPECT_FALSE(ui::ClickLink(re_, 0)); // no detection yet: plain text
    SendMessageA(re_, EM_AUTOURLDETECT, TRUE, 0);
    const auto links = ctl::RichEditLinks(re_);
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].text, "http://www.example.com/a?b=1");
    EXPECT_EQ(links[0].cpMin, 2);
    // The two characters before the address put its start at 2, and its 28 characters put the
    // exclusive end at 30. The full-width stop behind it ends the link.
    EXPECT_EQ(links[0].cpMax, 2 + 28);
    EXPECT_EQ(links[1].text, "www.fund.cn"); // the full stop is not part of it

    std::vector<UINT> msgs;
    std::vector<CHARRANGE> ranges;
    host_.onNotify = [&](NMHDR* nm) -> LRESULT {
        if (nm->code == EN_LINK) {
            const ENLINK* l = reinterpret_cast<ENLINK*>(nm);
            msgs.push_back(l->msg);
            ranges.push_back(l->chrg);
        }
        return 0;
    };
    ui::ClickLink(re_, 1); // without ENM_LINK nobody hears of it
    EXPECT_TRUE(msgs.empty());
    SendMessageA(re_, EM_SETEVENTMASK, 0, ENM_LINK);
    ASSERT_TRUE(ui::ClickLink(re_, 1));
    // One click gives two notices, button down and button up, so ranges[1] belongs to the release.
    EXPECT_EQ(msgs, (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP}));
    EXPECT_EQ(ranges[1].cpMin, links[1].cpMin);
    // The screens read the link's text through the range.
    SendMessageA(re_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&ranges[1]));
    EXPECT_EQ(SelText(), "www.fund.cn");
    // Only links 0 and 1 exist; an index past the last link is refused.
    EXPECT_FALSE(ui::ClickLink(re_, 2));
}

} // namespace
