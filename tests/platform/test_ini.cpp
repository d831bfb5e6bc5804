// The private-profile calls over INI files.
#include "win/inifile.h"

#include "byte_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <dirent.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Writes INI bytes to a file, runs the private-profile calls on it and compares returned strings,
// counts and the exact file bytes. The fixture gives each test its own temporary folder and
// removes it afterwards, so tests share no file and may delete or link it freely. Write and Read
// go around the profile calls, which lets a test check the reader and the writer separately. Later
// tests look at the file system itself: inode, mode, links and leftover entries.
class IniTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = bytefiles::MakeTempDir("orv_ini_");
        ASSERT_FALSE(dir_.empty());
        path_ = dir_ + "/KnbsTradeTips.cfg";
    }
    void TearDown() override { bytefiles::RemoveTree(dir_); }

    void Write(const std::string& bytes) { bytefiles::WriteBytes(path_, bytes); }
    std::string Read() const { return bytefiles::ReadBytes(path_); }
    // Fills the buffer with '#' so that stale content cannot pass for a result. The returned
    // string ends at the first NUL, so lists of names, which contain NULs, must be read with the
    // raw call instead.
    std::string Get(const char* section, const char* key, const char* def = "", DWORD size = 4096,
                    DWORD* ret = nullptr) {
        std::string buf(size + 1, '#');
        const DWORD n = GetPrivateProfileStringA(section, key, def, &buf[0], size, path_.c_str());
        if (ret) {
            *ret = n;
        }
        return std::string(buf.c_str());
    }

    std::string dir_;
    std::string path_;
};

// Mixes CRLF and LF line ends, blanks around names and values, a commented key and a second
// section that differs from the first only in case. Lookups must stop at the first one, while
// section lists show both.
const char kSample[] = "; comment line\r\n"
                       "[Tips]\r\n"
                       "DZHTEX_dzhtjchy = 请仔细阅读合同  \r\n"
                       "ZZJHYLZJSZ_TipInfo=第一行\\r\\n第二行\r\n"
                       "Quoted=\"  spaced  \"\r\n"
                       "  Empty=\r\n"
                       "丄=lead 0x81 trail A\r\n"
                       "; Hidden=1\r\n"
                       "[Numbers]\n"
                       "n=123\n"
                       "neg=-5\n"
                       "lead= 42abc\n"
                       "word=abc\n"
                       "[tips]\r\n"
                       "DZHTEX_dzhtjchy=second section loses\r\n";

TEST_F(IniTest, ReadsValuesWithWindowsRules) {
    Write(kSample);
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"Tips", "DZHTEX_dzhtjchy", "请仔细阅读合同"},        // trimmed, GBK kept, first section wins
        {"TIPS", "dzhtex_DZHTJCHY", "请仔细阅读合同"},        // names ignore ASCII case
        {"Tips", "ZZJHYLZJSZ_TipInfo", "第一行\\r\\n第二行"}, // no escape processing
        {"Tips", "Quoted", "  spaced  "},                     // one pair of quotes removed
        {"Tips", "Empty", ""},
        {"Tips", "丄", "lead 0x81 trail A"},
        {"Tips", "乤", "dflt"},     // trail byte 'a' is not 'A' inside a character
        {"Tips", "Hidden", "dflt"}, // commented out
        {"Tips", "Missing", "dflt"},
        {"Nope", "n", "dflt"},
        {"Numbers", "n", "123"}, // LF-only lines are read too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Get(c.section, c.key, "dflt"), c.expected) << c.section << "/" << c.key;
    }
}

TEST_F(IniTest, DefaultsCutsAndMissingFile) {
    Write(kSample);
    DWORD n = 0;
    EXPECT_EQ(Get("Tips", "Missing", "def  ", 4096, &n), "def"); // trailing blanks of the default go
    EXPECT_EQ(n, 3u);
    // A null default behaves like an empty string.
    EXPECT_EQ(Get("Tips", "Missing", nullptr, 4096, &n), "");
    EXPECT_EQ(n, 0u);
    // The size includes the terminator: 3 bytes hold "12" and a NUL, and the count leaves the NUL
    // out. With size 1 only the terminator fits.
    EXPECT_EQ(Get("Numbers", "n", "", 3, &n), "12"); // cut to size - 1
    EXPECT_EQ(n, 2u);
    EXPECT_EQ(Get("Numbers", "n", "", 1, &n), "");
    EXPECT_EQ(n, 0u);
    char untouched = 'x';
    // With size 0 there is no room even for a terminator, so the buffer must not be touched.
    EXPECT_EQ(GetPrivateProfileStringA("Numbers", "n", "", &untouched, 0, path_.c_str()), 0u);
    EXPECT_EQ(untouched, 'x');

    // A file that does not exist reads like one without the key: the caller's default comes back.
    std::remove(path_.c_str());
    EXPECT_EQ(Get("Tips", "DZHTEX_dzhtjchy", "", 4096, &n), "");
    EXPECT_EQ(Get("Tips", "DZHTEX_dzhtjchy", "默认", 4096, &n), "默认");
    EXPECT_EQ(GetPrivateProfileIntA("Numbers", "n", 7, path_.c_str()), 7u);
}

TEST_F(IniTest, IntegerValues) {
    Write(kSample);
    EXPECT_EQ(GetPrivateProfileIntA("Numbers", "n", 0, path_.c_str()), 123u);
    // The call returns an unsigned value, so a negative number has to be cast back.
    EXPECT_EQ(static_cast<int>(GetPrivateProfileIntA("Numbers", "neg", 0, path_.c_str())), -5);
    // Leading blanks are skipped and reading stops at the first character that is no digit: "
    // 42abc" gives 42.
    EXPECT_EQ(GetPrivateProfileIntA("Numbers", "lead", 0, path_.c_str()), 42u);
    // The default is for a missing key only. A key whose text is not a number gives 0, not 9.
    EXPECT_EQ(GetPrivateProfileIntA("Numbers", "word", 9, path_.c_str()), 0u);
    EXPECT_EQ(GetPrivateProfileIntA("Numbers", "none", 9, path_.c_str()), 9u);
}

TEST_F(IniTest, ListsSectionsAndKeys) {
    Write(kSample);
    char buf[256];
    // A null section lists the section names, a null key the keys of one section. Each name ends
    // with a NUL and one more NUL closes the list, which the count leaves out: 5 + 8 + 5 = 18.
    // Comparing n + 1 bytes takes in the closing one.
    DWORD n = GetPrivateProfileStringA(nullptr, nullptr, nullptr, buf, sizeof buf, path_.c_str());
    EXPECT_EQ(std::string(buf, n + 1), std::string("Tips\0Numbers\0tips\0\0", 19));
    n = GetPrivateProfileStringA("Numbers", nullptr, nullptr, buf, sizeof buf, path_.c_str());
    EXPECT_EQ(std::string(buf, n + 1), std::string("n\0neg\0lead\0word\0\0", 17));
    // Cut lists end with two terminators and report size - 2.
    n = GetPrivateProfileStringA("Numbers", nullptr, nullptr, buf, 5, path_.c_str());
    // Five bytes hold "n", its NUL, the first letter of "neg" and the two terminators, so the
    // count is 5 - 2 = 3.
    EXPECT_EQ(n, 3u);
    EXPECT_EQ(std::string(buf, 5), std::string("n\0n\0\0", 5));
    EXPECT_EQ(GetPrivateProfileSectionNamesA(buf, sizeof buf, path_.c_str()), 18u);
}

TEST_F(IniTest, WritesCreateReplaceAndRemove) {
    ASSERT_TRUE(WritePrivateProfileStringA("Tips", "A", "一", path_.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("Tips", "B", "2", path_.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("Other", "C", "3", path_.c_str()));
    ASSERT_TRUE(WritePrivateProfileStringA("tips", "a", "二", path_.c_str())); // replaces, case ignored
    // The replaced line stays in its place but takes the new spelling of the key, while the
    // section header keeps the old one. A blank line is put before a section added to a file that
    // has content.
    EXPECT_EQ(Read(), "[Tips]\r\na=二\r\nB=2\r\n\r\n[Other]\r\nC=3\r\n");
    EXPECT_EQ(Get("Tips", "A"), "二");

    // A null value removes the key; a null key, as below, removes the whole section together with
    // the blank line after it.
    ASSERT_TRUE(WritePrivateProfileStringA("Tips", "B", nullptr, path_.c_str()));
    EXPECT_EQ(Get("Tips", "B", "gone"), "gone");
    ASSERT_TRUE(WritePrivateProfileStringA("Tips", nullptr, nullptr, path_.c_str()));
    EXPECT_EQ(Read(), "[Other]\r\nC=3\r\n");
    // The section exists already, so the key goes after its last line and no second header is
    // written.
    ASSERT_TRUE(WritePrivateProfileStringA("Other", "D", "4", path_.c_str()));
    EXPECT_EQ(Read(), "[Other]\r\nC=3\r\nD=4\r\n");

    EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "k", "v", path_.c_str()));
    // A missing file is created, but a missing folder is not.
    EXPECT_FALSE(WritePrivateProfileStringA("S", "k", "v", (dir_ + "/missing/x.ini").c_str()));
}

TEST_F(IniTest, WindowsStylePath) {
    Write("[S]\r\nk=v\r\n");
    // The same path with backslashes must reach the same file.
    std::string win = path_;
    for (char& c : win) {
        if (c == '/') {
            c = '\\';
        }
    }
    char buf[16];
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", buf, sizeof buf, win.c_str()), 1u);
    EXPECT_STREQ(buf, "v");
}

} // namespace

namespace {

// Every write replaces the file in one step: a new file renamed over the old
// one (another name of the old file keeps the old bytes), with no temporary
// file left beside it, and a link planted where a fixed temporary name would
// be is not followed.
TEST_F(IniTest, AWriteReplacesTheFileInOneStep) {
    Write("[Tips]\r\nA=1\r\n");
    const std::string other = dir_ + "/old-name.cfg";
    // A second hard link to the same inode. Writing in place would change what this name shows;
    // renaming a new file over the first name leaves it with the old bytes.
    ASSERT_EQ(::link(path_.c_str(), other.c_str()), 0);
    const std::string victim = dir_ + "/victim";
    bytefiles::WriteBytes(victim, "untouched");
    ASSERT_EQ(::symlink(victim.c_str(), (path_ + ".tmp").c_str()), 0);
    struct stat before {};
    ASSERT_EQ(::stat(path_.c_str(), &before), 0);
    // Sets a mode that the new file must take over. It changes no inode number, so the earlier
    // stat stays good for comparison.
    ASSERT_EQ(::chmod(path_.c_str(), 0640), 0);

    ASSERT_TRUE(WritePrivateProfileStringA("Tips", "B", "2", path_.c_str()));
    EXPECT_EQ(Read(), "[Tips]\r\nA=1\r\nB=2\r\n");
    EXPECT_EQ(bytefiles::ReadBytes(other), "[Tips]\r\nA=1\r\n") << "the old file was not written in place";
    struct stat after {};
    ASSERT_EQ(::stat(path_.c_str(), &after), 0);
    // The old inode is still held by the second name, so its number cannot be reused and a
    // difference proves that a new file took over.
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode & 0777, 0640u) << "the file keeps its mode";
    EXPECT_EQ(bytefiles::ReadBytes(victim), "untouched");

    // Only the file, its other name, the planted link and the victim are there: no temporary file.
    int entries = 0;
    if (DIR* d = ::opendir(dir_.c_str())) {
        while (dirent* e = ::readdir(d)) {
            entries += e->d_name[0] != '.' ? 1 : 0;
        }
        ::closedir(d);
    }
    EXPECT_EQ(entries, 4);
}

TEST_F(IniTest, AWriteIntoAFolderThatIsGoneFailsAndLeavesNothing) {
    const std::string gone = dir_ + "/no-such-folder/tips.cfg";
    EXPECT_FALSE(WritePrivateProfileStringA("Tips", "A", "1", gone.c_str()));
    // Removing a section must report failure too, even though there is nothing to remove in a
    // folder that does not exist.
    EXPECT_FALSE(WritePrivateProfileStringA("Tips", nullptr, nullptr, gone.c_str()));
}

} // namespace
