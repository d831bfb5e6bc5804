// Typing into the three edit fields (the edit, the combo box's field and the
// rich edit): one routine turns WM_CHAR bytes into text for all of them, so
// each row of the table must give the same text in every class.
#include "control_host.h"

#include "fixture/gbk_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using orvtest::GbkText;
using testhost::CreateChild;

struct FieldClass {
    const char* name;
    const char* cls;
    DWORD style;
};

const FieldClass kClasses[] = {
    {"Edit", "Edit", ES_AUTOHSCROLL},
    {"ComboBox", "ComboBox", CBS_DROPDOWN},
    {"RichEdit", RICHEDIT_CLASS, ES_AUTOHSCROLL},
};

struct TypingCase {
    const char* name;
    std::vector<unsigned char> bytes; // WM_CHARs, in order
    const char* text;                 // the field's text after them (GBK)
};

void PrintTo(const TypingCase& c, std::ostream* os) {
    *os << c.name;
}

const TypingCase kCases[] = {
    {"LetterLeadByteBackspace", {'a', 0xB2, '\b'}, ""},
    {"LeadByteBackspaceKeepsTheText", {'x', 'y', 0xB2, '\b', 'z'}, "xz"},
    {"DoubleByteCharacter",
     {0xB2, 0xE2, 'a'},
     "\xB2\xE2"
     "a"},
    {"BackspaceRemovesAWholeCharacter", {'a', 0xB2, 0xE2, '\b'}, "a"},
    {"LeadByteThenControlByte", {0xB2, 0x01, 'b'}, "b"},
    {"LeadByteThenNoTrailByte", {0xB2, 0x20, 'c'}, " c"},
    {"LeadByteThenLeadByte", {0xB2, 0xB2, 0xE2}, "\xB2\xB2"},
    {"BackspaceOnEmpty", {'\b', '\b'}, ""},
    {"ControlCharactersTypeNothing", {0x01, 0x1B, 'q'}, "q"},
};

class EditTyping : public testhost::ControlTest, public ::testing::WithParamInterface<TypingCase> {};

TEST_P(EditTyping, GivesTheSameTextInEveryEditField) {
    for (const FieldClass& fc : kClasses) {
        HWND h = CreateChild(parent_, fc.cls, "", fc.style | WS_TABSTOP, 100);
        ASSERT_NE(h, nullptr) << fc.name;
        SetFocus(h);
        for (unsigned char b : GetParam().bytes) {
            SendMessageA(h, WM_CHAR, b, 0);
        }
        int n = GetWindowTextLengthA(h);
        std::string text(static_cast<size_t>(n > 0 ? n : 0) + 1, '\0');
        text.resize(static_cast<size_t>(GetWindowTextA(h, text.data(), n + 1)));
        EXPECT_EQ(GbkText(text), GbkText(GetParam().text)) << fc.name;
        DestroyWindow(h);
    }
}

INSTANTIATE_TEST_SUITE_P(Bytes, EditTyping, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<TypingCase>& i) {
                             return std::string(i.param.name);
                         });

// What the controls differ in: read-only fields and a drop-down list take no
// text, a number edit takes digits only.
TEST(EditTypingOptions, ReadOnlyDropListAndNumberFields) {
    testhost::Host host;
    HWND parent = testhost::CreateHost(&host);
    HWND ro = CreateChild(parent, "Edit", "ab", ES_READONLY, 1);
    HWND rro = CreateChild(parent, RICHEDIT_CLASS, "ab", ES_READONLY, 2);
    HWND num = CreateChild(parent, "Edit", "", ES_NUMBER, 3);
    HWND list = CreateChild(parent, "ComboBox", "", CBS_DROPDOWNLIST, 4);
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("apple"));
    SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("banana"));
    for (HWND h : {ro, rro, num, list}) {
        for (int b : {int('b'), int('7'), 0xB2, 0xE2, int('\b')}) {
            SendMessageA(h, WM_CHAR, b, 0);
        }
    }
    EXPECT_EQ(testhost::Text(ro), "ab");
    EXPECT_EQ(testhost::Text(rro), "ab");
    EXPECT_EQ(testhost::Text(num), "");
    EXPECT_EQ(testhost::Text(list), "banana") << "'b' picks the item, the rest picks none";
    DestroyWindow(parent);
    testhost::Current() = nullptr;
}

} // namespace
