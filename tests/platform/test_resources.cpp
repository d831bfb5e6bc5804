// Resource modules and LoadStringA.
#include "mfc/cstring.h"
#include "mfc/module_state.h"
#include "win/codepage.h"
#include "win/errors.h"
#include "win/resources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// A GBK module with an ASCII text, a GBK text and an ID above 0xFFFF.
class LoadStringTest : public ::testing::Test {
protected:
    // Runs before every test of the fixture, while registered modules outlive a single test. From
    // the second test in one process on, RegisterResourceModule returns the handle it already has
    // for this name, and AddResourceStrings meets three IDs that are already filed and answers
    // FALSE. Its result is therefore not asserted here, and the texts stay those of the first
    // call.
    void SetUp() override {
        h = RegisterResourceModule("test_loadstring", 936);
        ASSERT_NE(h, nullptr);
        static const STRINGRESOURCE entries[] = {
            {1, "abcdef"},
            {2, "提示信息"}, // four GBK characters, eight bytes
            {10001, "提示"},
        };
        AddResourceStrings(h, entries, 3, 936);
    }
    HINSTANCE h = nullptr;
};

// cch is the buffer size in bytes with the terminator included. The length of expected doubles as
// the return value LoadStringA must give.
struct CutCase {
    UINT id;
    int cch;
    const char* expected;
};

TEST_F(LoadStringTest, CopiesTextCutToTheBufferAndTerminated) {
    const CutCase cases[] = {
        {1, 64, "abcdef"},   {1, 7, "abcdef"},   {1, 6, "abcde"},  {1, 2, "a"}, {1, 1, ""},
        {2, 64, "提示信息"}, {2, 9, "提示信息"}, {2, 8, "提示信"}, // 7 bytes of room: 3 whole characters
        {2, 7, "提示信"},    {2, 4, "提"},       {2, 2, ""},       // never half of a character
    };
    for (const auto& c : cases) {
        char buf[64];
        // The fill makes a missing terminator show: the string comparison would run into an 'x'
        // behind the text instead of a zero that happened to be there.
        std::memset(buf, 'x', sizeof(buf));
        int n = LoadStringA(h, c.id, buf, c.cch);
        EXPECT_STREQ(buf, c.expected) << "id " << c.id << " cch " << c.cch;
        // The result counts bytes without the terminator, not characters. With ID 2 and cch 4
        // there are 3 bytes of room, which hold one two-byte character, so the result is 2. With
        // cch 2 the single byte of room holds no whole character, so the result is 0 and the text
        // is empty.
        EXPECT_EQ(n, static_cast<int>(std::strlen(c.expected))) << "id " << c.id << " cch " << c.cch;
    }
}

TEST_F(LoadStringTest, IdsCompareByTheirLow16Bits) {
    char buf[16];
    // 0x12711 is 0x10000 + 10001, so the low 16 bits select the third entry of the fixture, whose
    // two characters take 4 bytes.
    EXPECT_EQ(LoadStringA(h, 0x12711, buf, sizeof(buf)), 4);
    EXPECT_STREQ(buf, "提示");
    EXPECT_EQ(LoadString(h, 0xFFFF0001u, buf, sizeof(buf)), 6);
    EXPECT_STREQ(buf, "abcdef");
}

TEST_F(LoadStringTest, MissingEntryAndUnknownModuleGiveZeroAndAnEmptyBuffer) {
    char buf[16] = "junk";
    // Clears the last error, so the code checked below must come from the call under test.
    SetLastError(0);
    EXPECT_EQ(LoadStringA(h, 999, buf, sizeof(buf)), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));

    std::strcpy(buf, "junk");
    // The address of a local gives a handle that is not null but was never registered, which a
    // plain null check would let through.
    int dummy = 0;
    EXPECT_EQ(LoadStringA(reinterpret_cast<HINSTANCE>(&dummy), 1, buf, sizeof(buf)), 0);
    EXPECT_STREQ(buf, "");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));

    std::strcpy(buf, "junk");
    EXPECT_EQ(LoadStringA(nullptr, 1, buf, sizeof(buf)), 0);
    EXPECT_STREQ(buf, "");
}

TEST_F(LoadStringTest, NoBufferOrNoRoomLeavesTheBufferUntouched) {
    char buf[8] = "junk";
    SetLastError(0);
    // A size of 0 leaves no room even for the terminator, so nothing is written. This differs from
    // a missing entry, where a usable buffer is emptied.
    EXPECT_EQ(LoadStringA(h, 1, buf, 0), 0);
    EXPECT_STREQ(buf, "junk");
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(LoadStringA(h, 1, buf, -5), 0);
    EXPECT_STREQ(buf, "junk");
    EXPECT_EQ(LoadStringA(h, 1, nullptr, 8), 0);
}

TEST(ResourceModule, RegistrationByNameIgnoresCaseAndKeepsTheFirstCodePage) {
    HINSTANCE a = RegisterResourceModule("Test_Module_A", 936);
    HINSTANCE b = RegisterResourceModule("test_module_b", 950);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // The second registration differs in case and code page, yet returns the first handle. The
    // checks on a below show that it changed neither the code page 936 nor the spelling of the
    // name.
    EXPECT_EQ(RegisterResourceModule("TEST_MODULE_A", 950), a);
    EXPECT_EQ(FindResourceModule("test_module_a"), a);
    EXPECT_EQ(FindResourceModule("test_module_c"), nullptr);
    EXPECT_EQ(GetResourceModuleCodePage(a), 936u);
    EXPECT_EQ(GetResourceModuleCodePage(b), 950u);
    EXPECT_STREQ(GetResourceModuleName(a), "Test_Module_A");
    EXPECT_TRUE(IsResourceModule(a));
    EXPECT_FALSE(IsResourceModule(nullptr));
    EXPECT_EQ(RegisterResourceModule("", 936), nullptr);
    EXPECT_EQ(RegisterResourceModule(nullptr, 936), nullptr);
    EXPECT_EQ(GetResourceModuleName(nullptr), nullptr);
    // The ANSI code page stands for itself.
    EXPECT_EQ(GetResourceModuleCodePage(RegisterResourceModule("test_module_acp", CP_ACP)), GetACP());
}

TEST(ResourceModule, RefusesDuplicateIdsAndBadTextsAndKeepsTheRest) {
    HINSTANCE h = RegisterResourceModule("test_dupes", 936);
    const STRINGRESOURCE first[] = {{5, "five"}, {6, "six"}};
    EXPECT_TRUE(AddResourceStrings(h, first, 2, 936));
    // 0x10005 has the low 16 bits 5, so it collides with "five" from the first table, and ID 8 has
    // no text. Both are skipped, but the entries around them are still filed.
    const STRINGRESOURCE second[] = {{7, "seven"}, {0x10005, "other five"}, {8, nullptr}, {9, "nine"}};
    // FALSE means that at least one entry was refused, not that nothing was added.
    EXPECT_FALSE(AddResourceStrings(h, second, 4, 936));
    EXPECT_EQ(GetResourceStringCount(h), 4u); // 5, 6, 7, 9
    char buf[32];
    // On a duplicate ID the text that was filed first wins.
    LoadStringA(h, 5, buf, sizeof(buf));
    EXPECT_STREQ(buf, "five");
    EXPECT_EQ(LoadStringA(h, 8, buf, sizeof(buf)), 0);
    EXPECT_EQ(LoadStringA(h, 9, buf, sizeof(buf)), 4);
    EXPECT_FALSE(AddResourceStrings(nullptr, first, 2, 936));
    EXPECT_EQ(GetResourceStringCount(nullptr), 0u);
}

TEST(ResourceModule, TextsAreStoredInTheModulesCodePage) {
    HINSTANCE big5 = RegisterResourceModule("test_big5", 950);
    const STRINGRESOURCE utf8[] = {{1, u8"提示"}, {2, u8"資訊"}, {3, u8"叄"}}; // U+53C4 has no Big5 code
    // The last argument names the encoding of the incoming texts, while the module's own code page
    // decides how they are stored. The third text cannot be converted, which makes the result
    // FALSE, but the first two remain loadable.
    EXPECT_FALSE(AddResourceStrings(big5, utf8, 3, CP_UTF8));
    unsigned char buf[16];
    ASSERT_EQ(LoadStringA(big5, 1, reinterpret_cast<LPSTR>(buf), sizeof(buf)), 4);
    // The Big5 bytes of the first text. The closing zero is part of the array, so the memcmp also
    // checks the terminator.
    const unsigned char tishi[] = {0xB4, 0xA3, 0xA5, 0xDC, 0};
    EXPECT_EQ(std::memcmp(buf, tishi, sizeof(tishi)), 0);
    // The second byte of 訊 is 'T': the cut still keeps whole characters.
    ASSERT_EQ(LoadStringA(big5, 2, reinterpret_cast<LPSTR>(buf), 4), 2);
    // A buffer of 4 leaves 3 bytes of room: two for the first character and one that could only
    // take the lead byte of the second, so the text ends after two bytes.
    const unsigned char zi[] = {0xB8, 0xEA, 0};
    EXPECT_EQ(std::memcmp(buf, zi, sizeof(zi)), 0);
    // A text refused during conversion leaves no entry, not a partly converted one.
    EXPECT_EQ(LoadStringA(big5, 3, reinterpret_cast<LPSTR>(buf), sizeof(buf)), 0);

    // GBK literals into a Big5 module convert as well.
    HINSTANCE big5b = RegisterResourceModule("test_big5_from_gbk", 950);
    const STRINGRESOURCE gbk[] = {{1, "提示"}};
    EXPECT_TRUE(AddResourceStrings(big5b, gbk, 1, 936));
    ASSERT_EQ(LoadStringA(big5b, 1, reinterpret_cast<LPSTR>(buf), sizeof(buf)), 4);
    EXPECT_EQ(std::memcmp(buf, tishi, sizeof(tishi)), 0);
}

TEST(ResourceModule, OtherResourceKindsAreFiledByTypeAndId) {
    HINSTANCE a = RegisterResourceModule("test_data_a", 936);
    HINSTANCE b = RegisterResourceModule("test_data_b", 936);
    static const int dialog1 = 1, dialog2 = 2;
    // The module hands back the very address it was given, so the resource has to live as long as
    // it can be looked up. The static locals do.
    EXPECT_TRUE(SetModuleResource(a, RT_DIALOG, 6001, &dialog1));
    EXPECT_EQ(FindModuleResource(a, RT_DIALOG, 6001), &dialog1);
    EXPECT_EQ(FindModuleResource(a, RT_DIALOG, 0x10000 + 6001), &dialog1);
    // Type, ID and module together form the key: changing any one of them finds nothing.
    EXPECT_EQ(FindModuleResource(a, RT_STRING, 6001), nullptr);
    EXPECT_EQ(FindModuleResource(a, RT_DIALOG, 6002), nullptr);
    EXPECT_EQ(FindModuleResource(b, RT_DIALOG, 6001), nullptr);
    // Setting the same type and ID again replaces the pointer, unlike string entries, which keep
    // the first text.
    EXPECT_TRUE(SetModuleResource(a, RT_DIALOG, 6001, &dialog2));
    EXPECT_EQ(FindModuleResource(a, RT_DIALOG, 6001), &dialog2);
    // A type given as a text is refused; RT_DIALOG is an integer packed into a pointer.
    EXPECT_FALSE(SetModuleResource(a, "DIALOG", 6001, &dialog1));
    EXPECT_FALSE(SetModuleResource(a, RT_DIALOG, 6003, nullptr));
    EXPECT_FALSE(SetModuleResource(nullptr, RT_DIALOG, 6003, &dialog1));
    EXPECT_EQ(FindModuleResource(nullptr, RT_DIALOG, 6001), nullptr);
}

// CString::LoadString reads the current resource module of the module state.
TEST(ResourceModule, CStringLoadsFromTheCurrentResourceHandle) {
    HINSTANCE a = RegisterResourceModule("test_cstring_a", 936);
    HINSTANCE b = RegisterResourceModule("test_cstring_b", 936);
    static const std::string longText(1000, 'Q');
    const STRINGRESOURCE ea[] = {{1, "提示"}, {2, longText.c_str()}};
    const STRINGRESOURCE eb[] = {{1, "other"}};
    AddResourceStrings(a, ea, 2, 936);
    AddResourceStrings(b, eb, 1, 936);
    // The resource handle is shared state of the module, so it is saved here and put back at the
    // end for the tests that follow.
    HINSTANCE previous = AfxGetResourceHandle();

    AfxSetResourceHandle(a);
    CString s("unchanged");
    EXPECT_TRUE(s.LoadString(1));
    EXPECT_STREQ(s.GetString(), "提示");
    EXPECT_TRUE(s.LoadString(0x10002)); // longer than a first guess of the buffer, and by its low 16 bits
    EXPECT_EQ(std::string(s.GetString()), longText);
    s = "unchanged";
    // A failed load leaves the CString as it was, whereas LoadStringA empties its buffer for a
    // missing ID.
    EXPECT_FALSE(s.LoadString(3));
    EXPECT_STREQ(s.GetString(), "unchanged");

    // The same ID 1 now yields the other module's text, so the handle is read at each load and not
    // remembered by the string.
    AfxSetResourceHandle(b);
    EXPECT_TRUE(s.LoadString(1));
    EXPECT_STREQ(s.GetString(), "other");
    AfxSetResourceHandle(previous);
}

} // namespace
