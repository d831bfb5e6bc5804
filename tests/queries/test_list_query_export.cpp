// Export of the list query screen: the host list writes the rows it shows
// into a CSV file of the export folder, or reports why it could not.
#include "query_fixture.h"

#include "host/messages.h"
#include "hostsim/list_export.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace querytest {
namespace {

namespace fs = std::filesystem;

// Presses the export button, or sends the list its export command, and checks the outcome twice:
// in the host's export record and in the folder on disk. SetUp makes a temporary folder, names it
// in the settings and scripts the answer to request 2124; the tests then read back through Files
// and Read. Tests that need a failure or other rows change the settings or the answer before they
// open the screen. The last test calls ExportBaseName directly and needs no screen.
class ListQueryExport : public QueryScreenTest {
protected:
    void SetUp() override {
        QueryScreenTest::SetUp();
        char pattern[] = "/tmp/orvtest-export-XXXXXX";
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array
        // and is copied to m_dir only afterwards.
        ASSERT_NE(mkdtemp(pattern), nullptr);
        m_dir = pattern;
        Settings().exportDir = m_dir;
        Load();
        // Field 999 in the first row is not one of these columns; a header of 426,401 alone shows
        // that it stays out of the file.
        Server().DefineColumns(2124, {426, 401});
        Server().On(2124, hostsim::RowsReply({
                              hostsim::Row{{426, "000088"}, {401, "远帆基金管理有限公司"}, {999, "hidden"}},
                              hostsim::Row{{426, "000099"}, {401, "青岚, \"基金\""}},
                              hostsim::Row{{426, "000019"}, {401, "松石基金"}},
                          }));
    }
    void TearDown() override {
        QueryScreenTest::TearDown();
        std::error_code ec;
        fs::remove_all(m_dir, ec);
    }
    std::vector<std::string> Files() {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(m_dir)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    std::string m_dir;
};

TEST_F(ListQueryExport, TheShownRowsAreWrittenWithTheirColumnsAsUtf8) {
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    // The list hides the first row (a filter of its own): only what it shows goes out.
    hostsim::ListControl* list = List(kListId);
    ASSERT_NE(list, nullptr);
    ::SendMessageA(Item(kListId), TLM_SETCOLUMN, 426, reinterpret_cast<LPARAM>("-000088,"));
    ASSERT_EQ(list->ShownRows().size(), 2u);

    Click(kExport);
    ASSERT_EQ(Records().exports.size(), 1u);
    const hostsim::ExportRecord& e = Records().exports[0];
    ASSERT_TRUE(e.ok) << e.reason;
    EXPECT_EQ(e.rows, 2);
    EXPECT_EQ(e.file, m_dir + "/fund.CX_JJGSCX-1.csv");
    // The name holds a comma and quotes, so it is wrapped in quotes and each inner quote is
    // doubled. The u8 prefix fixes the expected bytes as UTF-8, whatever encoding the plain
    // literals have.
    EXPECT_EQ(Read(e.file), u8"426,401\r\n"
                            u8"000099,\"青岚, \"\"基金\"\"\"\r\n"
                            u8"000019,松石基金\r\n");
    EXPECT_EQ(Files(), (std::vector<std::string>{"fund.CX_JJGSCX-1.csv"}));

    // A second export never replaces the first.
    Click(kExport);
    ASSERT_EQ(Records().exports.size(), 2u);
    EXPECT_EQ(Records().exports[1].file, m_dir + "/fund.CX_JJGSCX-2.csv");
    EXPECT_EQ(Files(), (std::vector<std::string>{"fund.CX_JJGSCX-1.csv", "fund.CX_JJGSCX-2.csv"}));
}

TEST_F(ListQueryExport, AMissingFolderWritesNothing) {
    // Only the setting points to the absent folder; m_dir still exists, so Files can show that
    // nothing was written there instead.
    Settings().exportDir = m_dir + "/gone";
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    Click(kExport);
    ASSERT_EQ(Records().exports.size(), 1u);
    EXPECT_FALSE(Records().exports[0].ok);
    EXPECT_EQ(Records().exports[0].reason, "the export folder " + m_dir + "/gone does not exist");
    EXPECT_TRUE(Files().empty());
}

TEST_F(ListQueryExport, AReadOnlyFolderWritesNothing) {
    Settings().exportIo.createTemp = [](const std::string&, std::string*) {
        errno = EROFS;
        return -1;
    };
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    Click(kExport);
    ASSERT_EQ(Records().exports.size(), 1u);
    EXPECT_FALSE(Records().exports[0].ok);
    EXPECT_NE(Records().exports[0].reason.find("Read-only file system"), std::string::npos)
        << Records().exports[0].reason;
    EXPECT_TRUE(Records().exports[0].file.empty());
    EXPECT_TRUE(Files().empty());
}

TEST_F(ListQueryExport, AFullDiskLeavesNoFileBehind) {
    // The disk takes the first bytes and then is full.
    Settings().exportIo.write = [](int fd, const char* data, size_t size) -> long {
        // Static, so the count runs on from call to call: ten bytes in total are accepted, one
        // more than the nine of the header line.
        static size_t taken = 0;
        if (taken >= 10) {
            errno = ENOSPC;
            return -1;
        }
        size_t n = std::min<size_t>(size, 10 - taken);
        taken += n;
        // A short count is no error, so the exporter has to come back with the rest; that next
        // call gets ENOSPC and supplies the reason checked below.
        return static_cast<long>(::write(fd, data, n));
    };
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    Click(kExport);
    ASSERT_EQ(Records().exports.size(), 1u);
    EXPECT_FALSE(Records().exports[0].ok);
    EXPECT_NE(Records().exports[0].reason.find("No space left on device"), std::string::npos)
        << Records().exports[0].reason;
    EXPECT_TRUE(Files().empty()) << "the part written is gone";
}

TEST_F(ListQueryExport, AnEmptyListExportsItsHeaderOnly) {
    Server().On(2124, hostsim::RowsReply({}));
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    // The export button is off after an empty answer; the list itself still exports on command.
    EXPECT_FALSE(IsEnabled(kExport));
    EXPECT_EQ(::SendMessageA(Item(kListId), TLM_EXPORT, 0, 0), 1);
    ASSERT_EQ(Records().exports.size(), 1u);
    EXPECT_EQ(Records().exports[0].rows, 0);
    EXPECT_EQ(Read(Records().exports[0].file), "426,401\r\n");
}

TEST_F(ListQueryExport, BytesThatAreNotGbkAreWrittenVisibly) {
    // 0x81 starts a two-byte GBK character but nothing follows it. The file gets the four
    // characters \x81 in its place, and the export still counts as done.
    Server().On(2124, hostsim::RowsReply({hostsim::Row{{426, "000088"}, {401, std::string("远帆\x81")}}}));
    ASSERT_NE(Open("fund.CX_JJGSCX"), nullptr);
    Click(kExport);
    ASSERT_EQ(Records().exports.size(), 1u);
    ASSERT_TRUE(Records().exports[0].ok);
    EXPECT_EQ(Read(Records().exports[0].file), u8"426,401\r\n000088,远帆\\x81\r\n");
}

TEST(ListExportName, TheFeatureIdIsReducedToFileNameCharacters) {
    EXPECT_EQ(hostsim::ExportBaseName("fund.CX_WTCX"), "fund.CX_WTCX");
    // Slashes, the space and the backslash are dropped while dots stay, which gives a..bcd. When
    // only dots would remain, as with ../, the name falls back to list.
    EXPECT_EQ(hostsim::ExportBaseName("a/../b c\\d"), "a..bcd");
    EXPECT_EQ(hostsim::ExportBaseName("../"), "list");
    EXPECT_EQ(hostsim::ExportBaseName(""), "list");
    EXPECT_EQ(hostsim::ExportBaseName("基金-1"), "-1");
}

} // namespace
} // namespace querytest
