// The module's string table: caching, capacity, resource-module switches, and the module's own table.
#include "fixture/text.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/support/string_table.h"
#include "orvanta/support/support_init.h"
#include "win/codepage.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// A resource module whose texts have known lengths.
HINSTANCE TestModule() {
    static HINSTANCE h = [] {
        HINSTANCE m = RegisterResourceModule("test_string_table", 936);
        static const std::string big(5000, 'L');
        static const STRINGRESOURCE entries[] = {
            {10001, "提示"},      {1, "abcdefgh"}, // 8 bytes
            {2, "0123456789ABC"}, {3, "x"},        {4, "yz"}, {5, big.c_str()},
        };
        AddResourceStrings(m, entries, sizeof(entries) / sizeof(entries[0]), 936);
        return m;
    }();
    return h;
}

// A second module with the same IDs and other texts.
HINSTANCE OtherModule() {
    static HINSTANCE h = [] {
        HINSTANCE m = RegisterResourceModule("test_string_table_other", 936);
        static const STRINGRESOURCE entries[] = {{10001, "other"}, {3, "X"}};
        AddResourceStrings(m, entries, 2, 936);
        return m;
    }();
    return h;
}

class StringTableTest : public ::testing::Test {
protected:
    void TearDown() override { SetCurrentStringTable(nullptr, nullptr, "noname", STRING_TABLE_CAPACITY); }
    CStringTable table;
};

TEST_F(StringTableTest, SecondLookupGivesTheSamePointerAndLowBitsSelectTheEntry) {
    SetCurrentStringTable(&table, TestModule(), "noname", STRING_TABLE_CAPACITY);
    LPCSTR first = GetString(nullptr, 10001);
    EXPECT_STREQ(first, "提示");
    EXPECT_EQ(table.GetUsed(), 5);
    EXPECT_EQ(GetString(nullptr, 10001), first);
    EXPECT_EQ(GetString(nullptr, 0x12711), first);
    EXPECT_EQ(GetString(&table, 0xFFFF2711u), first);
    EXPECT_EQ(table.GetUsed(), 5);
    EXPECT_EQ(table.GetCachedCount(), 1);
}

TEST_F(StringTableTest, MissingIdIsCachedAsEmptyAtTheCostOfOneByte) {
    SetCurrentStringTable(&table, TestModule(), "noname", STRING_TABLE_CAPACITY);
    LPCSTR missing = GetString(nullptr, 777);
    ASSERT_NE(missing, nullptr);
    EXPECT_STREQ(missing, "");
    EXPECT_EQ(table.GetUsed(), 1);
    EXPECT_EQ(GetString(nullptr, 777), missing);
    EXPECT_EQ(table.GetUsed(), 1);
    EXPECT_EQ(table.GetCachedCount(), 1);
}

TEST_F(StringTableTest, NoTableBeforeStartAndAfterExit) {
    EXPECT_STREQ(GetString(nullptr, 10001), "");
    EXPECT_EQ(GetResourceInstance(nullptr), nullptr);
    SwitchResourceModule(nullptr, TestModule()); // nothing to switch
    EXPECT_EQ(GetResourceInstance(nullptr), nullptr);

    SetCurrentStringTable(&table, TestModule(), "noname", STRING_TABLE_CAPACITY);
    EXPECT_EQ(GetResourceInstance(nullptr), TestModule());
    EXPECT_STREQ(GetString(nullptr, 1), "abcdefgh");
    SetCurrentStringTable(nullptr, nullptr, "noname", STRING_TABLE_CAPACITY);
    EXPECT_EQ(g_pCurStringTable, nullptr);
    EXPECT_STREQ(GetString(nullptr, 1), "");
    EXPECT_EQ(GetResourceInstance(nullptr), nullptr);
    // The table that was current has been reset: empty cache, back on its default module.
    EXPECT_EQ(table.GetCachedCount(), 0);
    EXPECT_EQ(table.GetUsed(), 0);
    EXPECT_EQ(table.GetLoadModule(), TestModule());
}

TEST_F(StringTableTest, ALookupBeforeTheLibrarySetUpLeavesNoLockBehind) {
    // The lock is set up by the first lookup here, then again by the library's set-up: the first one
    // must be released (the sanitizer run's leak check tells), and lookups go on under the new one.
    SetCurrentStringTable(&table, TestModule(), "noname", STRING_TABLE_CAPACITY);
    EXPECT_STREQ(GetString(nullptr, 1), "abcdefgh");
    ASSERT_NE(g_csStringTable.Impl, nullptr);
    SupportLibraryInit();
    EXPECT_EQ(g_csStringTable.RecursionCount, 0);
    EXPECT_STREQ(GetString(nullptr, 3), "x");
    EXPECT_EQ(g_csStringTable.RecursionCount, 0); // left on the way out
    SupportLibraryShutdown();
    EXPECT_EQ(g_csStringTable.Impl, nullptr);
}

TEST_F(StringTableTest, NameAndCapacityAtSetUp) {
    SetCurrentStringTable(&table, TestModule(), nullptr, 100, STRCACHE_BOUNDED);
    EXPECT_STREQ(table.GetName(), "noname");
    EXPECT_EQ(table.GetCapacity(), 100);
    EXPECT_EQ(table.GetBufferSize(), 2048);
    SetCurrentStringTable(&table, TestModule(), "", 100);
    EXPECT_STREQ(table.GetName(), "noname");
    const std::string longName(300, 'n');
    SetCurrentStringTable(&table, TestModule(), longName.c_str(), 20000);
    EXPECT_EQ(std::string(table.GetName()), longName.substr(0, 259));
    EXPECT_EQ(table.GetBufferSize(), 20000);
    EXPECT_EQ(table.GetDefaultModule(), TestModule());
}

TEST_F(StringTableTest, SwitchOfResourceModuleReloads) {
    SetCurrentStringTable(&table, TestModule(), "noname", STRING_TABLE_CAPACITY);
    EXPECT_STREQ(GetString(nullptr, 10001), "提示");
    SwitchResourceModule(nullptr, OtherModule());
    EXPECT_EQ(GetResourceInstance(nullptr), OtherModule());
    EXPECT_EQ(table.GetCachedCount(), 0);
    EXPECT_STREQ(GetString(nullptr, 10001), "other");
    EXPECT_STREQ(GetString(nullptr, 3), "X");
    EXPECT_STREQ(GetString(nullptr, 1), ""); // the other module has no such entry
    SwitchResourceModule(nullptr, nullptr);  // back to the default module
    EXPECT_EQ(GetResourceInstance(nullptr), TestModule());
    EXPECT_STREQ(GetString(nullptr, 10001), "提示");
    EXPECT_STREQ(GetString(nullptr, 1), "abcdefgh");
    // An explicit table is switched without touching the current one.
    CStringTable other;
    other.Init(TestModule(), "other", 4096);
    SwitchResourceModule(&other, OtherModule());
    EXPECT_EQ(GetResourceInstance(&other), OtherModule());
    EXPECT_STREQ(GetString(&other, 3), "X");
    EXPECT_EQ(GetResourceInstance(nullptr), TestModule());
}

// The bounded form: a table set up for a fixed capacity.
TEST_F(StringTableTest, BoundedTableWithOneByteFreeCachesNothingNewUntilReset) {
    SetCurrentStringTable(&table, TestModule(), "noname", 10, STRCACHE_BOUNDED);
    LPCSTR a = GetString(nullptr, 1);
    EXPECT_STREQ(a, "abcdefgh");
    EXPECT_EQ(table.GetUsed(), 9); // exactly one byte free
    EXPECT_STREQ(GetString(nullptr, 3), "");
    EXPECT_EQ(table.GetCachedCount(), 1); // not cached
    EXPECT_EQ(table.GetUsed(), 9);
    EXPECT_EQ(GetString(nullptr, 1), a); // a cached ID still answers
    SwitchResourceModule(nullptr, nullptr);
    EXPECT_STREQ(GetString(nullptr, 3), "x"); // loaded again after the reset
    EXPECT_EQ(table.GetUsed(), 2);
}

TEST_F(StringTableTest, BoundedTableCutsALongTextAndIsFullAfterwards) {
    SetCurrentStringTable(&table, TestModule(), "noname", 10, STRCACHE_BOUNDED);
    LPCSTR cut = GetString(nullptr, 2);
    EXPECT_STREQ(cut, "012345678");
    EXPECT_EQ(table.GetUsed(), 10);
    EXPECT_STREQ(GetString(nullptr, 3), "");
    EXPECT_EQ(GetString(nullptr, 2), cut); // stays cut until the next reset
    // A capacity of 100 gets a 2048-byte buffer but uses 100 bytes of it.
    SetCurrentStringTable(&table, TestModule(), "noname", 100, STRCACHE_BOUNDED);
    EXPECT_EQ(std::strlen(GetString(nullptr, 5)), 99u);
    EXPECT_EQ(table.GetUsed(), 100);
    EXPECT_STREQ(GetString(nullptr, 4), "");
}

// The default form holds the whole table, whatever the capacity.
TEST_F(StringTableTest, WholeTableNeverTurnsEmptyAndKeepsEveryPointerValid) {
    SetCurrentStringTable(&table, TestModule(), "noname", 10);
    LPCSTR a = GetString(nullptr, 1);
    EXPECT_STREQ(a, "abcdefgh");
    LPCSTR x = GetString(nullptr, 3);
    EXPECT_STREQ(x, "x");
    LPCSTR cutCandidate = GetString(nullptr, 2);
    EXPECT_STREQ(cutCandidate, "0123456789ABC");
    LPCSTR big = GetString(nullptr, 5);
    EXPECT_EQ(std::string(big), std::string(5000, 'L'));
    EXPECT_STREQ(GetString(nullptr, 4), "yz");
    EXPECT_STREQ(GetString(nullptr, 10001), "提示");
    EXPECT_STREQ(GetString(nullptr, 999), "");
    EXPECT_GT(table.GetOverflowUsed(), 0);
    // Earlier texts have not moved and are unchanged; second lookups give the same pointers.
    EXPECT_STREQ(a, "abcdefgh");
    EXPECT_STREQ(x, "x");
    EXPECT_EQ(GetString(nullptr, 1), a);
    EXPECT_EQ(GetString(nullptr, 5), big);
    EXPECT_EQ(table.GetCachedCount(), 7);
    // A reset drops the added buffers and starts again in the first one.
    SwitchResourceModule(nullptr, nullptr);
    EXPECT_EQ(table.GetOverflowUsed(), 0);
    EXPECT_STREQ(GetString(nullptr, 1), "abcdefgh");
}

TEST_F(StringTableTest, WholeTableNeverKeepsATextCutInsideADoubleByteCharacter) {
    // After "abcdefgh" three bytes are free: "提示" would be cut to "提".
    SetCurrentStringTable(&table, TestModule(), "noname", 12);
    GetString(nullptr, 1);
    EXPECT_STREQ(GetString(nullptr, 10001), "提示");
    EXPECT_STREQ(GetString(nullptr, 3), "x");
}

TEST_F(StringTableTest, TheModulesWholeTableLoadsEveryTextUnchanged) {
    SetCurrentStringTable(&table, GetModuleResourceInstance(), "noname", STRING_TABLE_CAPACITY);
    size_t sectionCount = 0;
    const STRING_SECTION* sections = GetStringSections(&sectionCount);
    size_t total = 0;
    for (size_t s = 0; s < sectionCount; ++s)
        for (size_t i = 0; i < sections[s].nCount; ++i, ++total)
            EXPECT_STREQ(GetString(nullptr, sections[s].pEntries[i].uID), sections[s].pEntries[i].pszText)
                << "ID " << sections[s].pEntries[i].uID;
    EXPECT_EQ(table.GetCachedCount(), static_cast<int>(total));
    // The whole table is still there when asked again.
    for (size_t s = 0; s < sectionCount; ++s)
        for (size_t i = 0; i < sections[s].nCount; ++i)
            EXPECT_STREQ(GetString(nullptr, sections[s].pEntries[i].uID), sections[s].pEntries[i].pszText);
}

TEST(ModuleStringTable, NoIdTwiceAcrossAllSections) {
    size_t sectionCount = 0;
    const STRING_SECTION* sections = GetStringSections(&sectionCount);
    ASSERT_GE(sectionCount, 1u);
    std::set<UINT> seen;
    size_t total = 0;
    for (size_t s = 0; s < sectionCount; ++s) {
        for (size_t i = 0; i < sections[s].nCount; ++i, ++total) {
            UINT key = sections[s].pEntries[i].uID & 0xFFFF;
            EXPECT_TRUE(seen.insert(key).second)
                << "ID " << sections[s].pEntries[i].uID << " again in section " << sections[s].pszName;
            EXPECT_NE(sections[s].pEntries[i].pszText, nullptr);
            EXPECT_NE(sections[s].pEntries[i].pszText[0], '\0') << "ID " << sections[s].pEntries[i].uID;
        }
    }
    // Every entry made it into the resource module.
    EXPECT_EQ(GetResourceStringCount(GetModuleResourceInstance()), total);
}

struct QuotedText {
    UINT id;
    const char* utf8;
};

TEST(ModuleStringTable, TextsAreTheQuotedOnesInGbk) {
    const QuotedText samples[] = {
        {10001, u8"提示"},
        {10090, u8"信息提示"},
        {10119, u8"基金模块"},
        {10002, u8"基金标签"},
        {10033, u8"风险匹配基金代码查询"},
        {10058, u8"创业版风险信息查询"},
        {10063, u8"电子合约状态查询"},
        {12010, u8"集合资产管理业务网上交易须知"},
        {38774, u8"股票测评"},
        {10064, u8"幸福养老,子女教育,购房,购车"},
        {10065, u8"红利转投,现金分红,利得现金增值再投资,增值现金利得再投资"},
        {10066, u8"开放式基金"},
        {10122, u8"未能获得可用的工作句柄"},
        {10124, u8"错误种类:%d 错误代码:%d 错误信息:%s"},
        {10267, u8"如果您不及时填写风险测评,您的风险级别将默认为'积极性',确定吗?"},
        {1834, u8"查询“普通基金测评”状态失败，原因是：通讯超时"},
        {10394, u8"元拾佰仟万拾佰仟亿拾佰仟"},
        {10395, u8"零壹贰叁肆伍陆柒捌玖"},
        {10396, u8"整角分"},
    };
    HINSTANCE h = GetModuleResourceInstance();
    for (const auto& s : samples) {
        char buf[512];
        LoadStringA(h, s.id, buf, sizeof(buf));
        EXPECT_EQ(std::string(buf), Encoded(s.utf8, 936)) << "ID " << s.id;
    }
    // Two bytes of the GBK text, spot-checked against the code itself: 提 is CC E1.
    char buf[8];
    ASSERT_EQ(LoadStringA(h, 10001, buf, sizeof(buf)), 4);
    EXPECT_EQ(static_cast<unsigned char>(buf[0]), 0xCC);
    EXPECT_EQ(static_cast<unsigned char>(buf[1]), 0xE1);
}

TEST(ModuleStringTable, TheBig5ModuleHandsOutBig5UnderTheSameIds) {
    // Registering the module's own resources makes the language module known by its name.
    GetModuleResourceInstance();
    HINSTANCE big5 = FindResourceModule(ORVANTA_BIG5_RESOURCE_MODULE);
    ASSERT_NE(big5, nullptr);
    EXPECT_EQ(big5, GetBig5ResourceInstance());
    EXPECT_NE(big5, GetModuleResourceInstance());
    EXPECT_EQ(GetResourceModuleCodePage(big5), 950u);
    EXPECT_EQ(GetResourceStringCount(big5), g_Big5StringCount);
    for (size_t i = 0; i < g_Big5StringCount; ++i) {
        char buf[256];
        LoadStringA(big5, g_Big5Strings[i].uID, buf, sizeof(buf));
        EXPECT_EQ(std::string(buf), Encoded(g_Big5Strings[i].pszText, 950)) << "ID " << g_Big5Strings[i].uID;
    }
    // 資訊提示 in Big5.
    char buf[16];
    ASSERT_EQ(LoadStringA(big5, 10090, buf, sizeof(buf)), 8);
    const unsigned char expected[] = {0xB8, 0xEA, 0xB0, 0x54, 0xB4, 0xA3, 0xA5, 0xDC};
    EXPECT_EQ(std::memcmp(buf, expected, 8), 0);
}

TEST_F(StringTableTest, SwitchToTheBig5ModuleAndBack) {
    HINSTANCE own = GetModuleResourceInstance();
    SetCurrentStringTable(&table, own, "noname", STRING_TABLE_CAPACITY);
    EXPECT_EQ(std::string(GetString(nullptr, 10090)), Encoded(u8"信息提示", 936));
    SwitchResourceModule(nullptr, GetBig5ResourceInstance());
    EXPECT_NE(GetResourceInstance(nullptr), own); // screens now convert their own texts
    EXPECT_EQ(std::string(GetString(nullptr, 10090)), Encoded(u8"資訊提示", 950));
    EXPECT_STREQ(GetString(nullptr, 10003), ""); // not in the language module
    SwitchResourceModule(nullptr, nullptr);
    EXPECT_EQ(GetResourceInstance(nullptr), own);
    EXPECT_EQ(std::string(GetString(nullptr, 10090)), Encoded(u8"信息提示", 936));
}

} // namespace
