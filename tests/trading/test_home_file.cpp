// Files of the terminal's directory read whole.
#include "trading_fixture.h"

#include "orvanta/resources/string_resources.h"
#include "orvanta/support/string_table.h"
#include "orvanta/frame/home_file.h"

#include <sys/stat.h>
#include <unistd.h>

namespace orvtest {
namespace {

class HomeFiles : public TradingFixture {};

TEST_F(HomeFiles, MissingEmptyBinaryAndByteOrderMark) {
    CString text = "stale";
    EXPECT_EQ(ReadHomeFile(&Host(), "jjwttip.txt", text), HOME_FILE_MISSING);
    EXPECT_TRUE(text.IsEmpty());

    HomeFile("empty.txt", "");
    EXPECT_EQ(ReadHomeFile(&Host(), "empty.txt", text), HOME_FILE_READ);
    EXPECT_TRUE(text.IsEmpty());

    std::string gbk = std::string(Gbk(u8"基金交易提示\r\n第二行"));
    HomeFile("jjwttip.txt", gbk);
    EXPECT_EQ(ReadHomeFile(&Host(), "jjwttip.txt", text), HOME_FILE_READ);
    EXPECT_EQ(std::string(text), gbk);

    // A NUL byte ends the text; what follows is not shown.
    HomeFile("binary.txt", std::string("AB\0CD\xFF", 6));
    EXPECT_EQ(ReadHomeFile(&Host(), "binary.txt", text), HOME_FILE_READ);
    EXPECT_EQ(std::string(text), "AB");

    // A UTF-8 file with its byte-order mark is shown as the same characters in GBK.
    HomeFile("utf8.txt", std::string("\xEF\xBB\xBF") + u8"风险提示");
    EXPECT_EQ(ReadHomeFile(&Host(), "utf8.txt", text), HOME_FILE_READ);
    EXPECT_EQ(Utf8(text), u8"风险提示");

    // A directory of that name is no file.
    mkdir((HomeDir() + "dir.txt").c_str(), 0700);
    EXPECT_EQ(ReadHomeFile(&Host(), "dir.txt", text), HOME_FILE_MISSING);
    EXPECT_EQ(ReadHomeFile(nullptr, "jjwttip.txt", text), HOME_FILE_MISSING);
    EXPECT_EQ(ReadHomeFile(&Host(), "", text), HOME_FILE_MISSING);
}

TEST_F(HomeFiles, PresentButUnreadableGivesAnEmptyText) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root reads every file";
    HomeFile("locked.txt", "secret");
    chmod((HomeDir() + "locked.txt").c_str(), 0);
    CString text = "stale";
    EXPECT_EQ(ReadHomeFile(&Host(), "locked.txt", text), HOME_FILE_UNREADABLE);
    EXPECT_TRUE(text.IsEmpty());
}

TEST_F(HomeFiles, ConvertedWhenTheLanguageModuleIsInUse) {
    std::string gbk = std::string(Gbk(u8"基金"));
    HomeFile("jjwttip.txt", gbk);
    Settings().convertMode = 936;
    Settings().language = 950;
    CString text;
    // The module's own resources: the text stays GBK.
    ASSERT_EQ(ReadHomeFile(&Host(), "jjwttip.txt", text), HOME_FILE_READ);
    EXPECT_EQ(std::string(text), gbk);
    // The traditional-Chinese module: the text becomes Big5.
    SwitchResourceModule(nullptr, GetBig5ResourceInstance());
    ASSERT_EQ(ReadHomeFile(&Host(), "jjwttip.txt", text), HOME_FILE_READ);
    EXPECT_EQ(std::string(text), Encoded(u8"基金", 950));
    SwitchResourceModule(nullptr, GetModuleResourceInstance());
}

} // namespace
} // namespace orvtest
