// Windows-style paths on the Linux file system and the file calls made by path.
#include "win/errors.h"
#include "win/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks path mapping and file calls against a real temporary folder that plays the part of drive
// C. The helpers create and look up entries by their exact Linux names under root_, while the
// tests reach the same entries through Windows-style paths, so a difference between the two shows
// up. SetUp must map the drive before a test uses a C: path, and TearDown unmaps it before
// deleting the folder, leaving no mapping to a folder that is gone.
class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X characters in place with the name
        // it made.
        char tmpl[] = "/tmp/orv-files-XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        SetDriveRoot('C', root_.c_str());
    }
    void TearDown() override {
        SetDriveRoot('C', nullptr);
        const std::string cmd = "rm -rf '" + root_ + "'";
        ASSERT_EQ(system(cmd.c_str()), 0);
    }
    void MakeDir(const std::string& rel) { ASSERT_EQ(mkdir((root_ + "/" + rel).c_str(), 0755), 0); }
    // A failed ASSERT returns only from this helper, not from the test that called it.
    void MakeFile(const std::string& rel, const char* text = "x") {
        FILE* f = fopen((root_ + "/" + rel).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs(text, f);
        fclose(f);
    }
    // Goes around the mapping and compares the spelling exactly, so it shows the name that is
    // really on disk.
    bool ExistsOnDisk(const std::string& rel) {
        struct stat st;
        return stat((root_ + "/" + rel).c_str(), &st) == 0;
    }
    std::string root_;
};

TEST_F(FilesTest, MapsSeparatorsDrivesAndUnmappablePaths) {
    struct Case {
        const char* in;
        std::string out;
    };
    const Case cases[] = {
        {"dir\\sub\\file.txt", "dir/sub/file.txt"}, // drive-less: stays relative
        {"dir/sub\\file.txt", "dir/sub/file.txt"},  // both separators
        {"dir\\\\sub\\", "dir/sub/"},               // doubled separator collapses, trailing one stays
        {"\\abs\\path.txt", "/abs/path.txt"},       // rooted without a drive
        {"C:\\docs\\a.txt", root_ + "/docs/a.txt"}, // the drive's folder
        {"c:/docs/a.txt", root_ + "/docs/a.txt"},   // drive letters in either case
        {"C:", root_ + "/"},
        {"D:\\docs\\a.txt", ""},          // a drive without a folder maps to nothing
        {"\\\\server\\share\\a.txt", ""}, // UNC
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MapWindowsPath(c.in), c.out) << c.in;
    }
    // A null path gives an empty string, the same answer as a path that cannot be mapped.
    EXPECT_EQ(MapWindowsPath(nullptr), "");
}

TEST_F(FilesTest, FindsComponentsWhoseCaseDiffers) {
    MakeDir("Home");
    MakeDir("Home/Docs");
    MakeFile("Home/Docs/ReadMe.TXT");
    // Each component is matched by itself: home finds Home, DOCS finds Docs, readme.txt finds
    // ReadMe.TXT.
    EXPECT_EQ(MapWindowsPath("C:\\home\\DOCS\\readme.txt"), root_ + "/Home/Docs/ReadMe.TXT");
    // A missing component keeps its spelling; the folders before it are still found.
    EXPECT_EQ(MapWindowsPath("C:\\HOME\\NewDir\\X.txt"), root_ + "/Home/NewDir/X.txt");
    EXPECT_EQ(GetFileAttributesA("C:\\HOME\\docs\\README.txt"), FILE_ATTRIBUTE_NORMAL);
}

TEST_F(FilesTest, PrefersTheExactNameOverOneThatDiffersInCase) {
    // The two files can exist side by side only on a case-sensitive file system; their different
    // names must not be confused by the search.
    MakeFile("a.txt", "lower");
    MakeFile("A.txt", "upper");
    EXPECT_EQ(MapWindowsPath("C:\\a.txt"), root_ + "/a.txt");
    EXPECT_EQ(MapWindowsPath("C:\\A.txt"), root_ + "/A.txt");
}

TEST_F(FilesTest, AttributesOfFolderFileAndNothing) {
    MakeDir("folder");
    MakeFile("folder/file.dat");
    EXPECT_EQ(GetFileAttributesA("C:\\folder"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("C:\\folder\\"), FILE_ATTRIBUTE_DIRECTORY);
    EXPECT_EQ(GetFileAttributesA("C:\\folder\\file.dat"), FILE_ATTRIBUTE_NORMAL);
    EXPECT_EQ(GetFileAttributesA("C:\\folder\\missing.dat"), INVALID_FILE_ATTRIBUTES);
    // Read directly after the failing call, since a later call may replace the error code.
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(GetFileAttributesA("Q:\\folder"), INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(GetFileAttributesA(nullptr), INVALID_FILE_ATTRIBUTES);
}

TEST_F(FilesTest, ReadOnlyFileIsReported) {
    MakeFile("ro.txt");
    ASSERT_EQ(chmod((root_ + "/ro.txt").c_str(), 0444), 0);
    // Mode 0444 has no write bits. READONLY stands alone here and is not combined with NORMAL.
    EXPECT_EQ(GetFileAttributesA("C:\\ro.txt"), FILE_ATTRIBUTE_READONLY);
}

TEST_F(FilesTest, DeleteRemovesFilesOnly) {
    MakeDir("keep");
    MakeFile("Gone.txt");
    EXPECT_TRUE(DeleteFileA("C:\\gone.TXT"));
    EXPECT_FALSE(ExistsOnDisk("Gone.txt"));
    EXPECT_FALSE(DeleteFileA("C:\\gone.txt"));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_FILE_NOT_FOUND);
    // A folder is refused with access denied, which differs from the error for a missing file.
    EXPECT_FALSE(DeleteFileA("C:\\keep"));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ACCESS_DENIED);
    EXPECT_TRUE(ExistsOnDisk("keep"));
}

TEST_F(FilesTest, CreateDirectoryMakesOneLevel) {
    EXPECT_TRUE(CreateDirectoryA("C:\\info_cache", nullptr));
    EXPECT_TRUE(ExistsOnDisk("info_cache"));
    EXPECT_FALSE(CreateDirectoryA("C:\\INFO_CACHE", nullptr)); // found case-insensitively: exists
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_ALREADY_EXISTS);
    // Only the last component may be new; here its parent folders are missing as well.
    EXPECT_FALSE(CreateDirectoryA("C:\\no\\such\\parent", nullptr));
    EXPECT_EQ(GetLastError(), (DWORD)ERROR_PATH_NOT_FOUND);
    // Info_Cache resolves to the existing info_cache, so sub goes in there and no second folder
    // appears.
    EXPECT_TRUE(CreateDirectoryA("C:\\Info_Cache\\sub", nullptr));
    EXPECT_TRUE(ExistsOnDisk("info_cache/sub"));
}

TEST_F(FilesTest, RelativePathsResolveAgainstTheCurrentFolder) {
    MakeDir("Work");
    MakeFile("Work/Data.ini");
    // The current folder belongs to the whole process. The checks between the two chdir calls are
    // EXPECTs, which carry on after a failure, so the old folder is restored before TearDown
    // removes root_.
    char saved[4096];
    ASSERT_NE(getcwd(saved, sizeof saved), nullptr);
    ASSERT_EQ(chdir(root_.c_str()), 0);
    EXPECT_EQ(MapWindowsPath("work\\data.INI"), "Work/Data.ini");
    EXPECT_EQ(GetFileAttributesA("WORK"), FILE_ATTRIBUTE_DIRECTORY);
    ASSERT_EQ(chdir(saved), 0);
}

} // namespace
