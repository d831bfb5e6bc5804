// Bounded formatting, the file-existence test and the "HHMM" reader.
#include "orvanta/support/screen_utils.h"
#include "win/files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <sys/stat.h>

namespace {

// Checks bounded formatting, the hour-and-minute reader, the file test and decimal conversion
// against fixed expected results. The formatting tests fill a buffer with a marker byte first, so
// a write beyond the given size shows up as a changed marker. The file test maps drive C to a
// temporary folder and drops the mapping before that folder is removed.
TEST(FormatBounded, CutsAndTerminatesInsideTheBuffer) {
    struct Case {
        int size;
        int result;
        const char* text; // null: the buffer must be untouched
    };
    // The result counts the bytes kept, not the length the full text would have had: size 4 leaves
    // room for "123" and the terminator, so 3 comes back.
    const Case cases[] = {
        {0, 0, nullptr}, {-1, 0, nullptr}, {1, 0, ""},      {2, 1, "1"},
        {4, 3, "123"},   {5, 4, "1234"},   {6, 5, "12345"}, {7, 5, "12345"},
    };
    for (const auto& c : cases) {
        char buf[16];
        memset(buf, '#', sizeof buf);
        EXPECT_EQ(FormatBounded(buf, c.size, "%d", 12345), c.result) << "size " << c.size;
        if (c.text == nullptr) {
            EXPECT_EQ(buf[0], '#');
        } else {
            EXPECT_STREQ(buf, c.text) << "size " << c.size;
        }
        // A size of zero or less must leave all 16 bytes alone, so the check starts at byte 0
        // there.
        for (int i = c.size > 0 ? c.size : 0; i < 16; ++i) {
            EXPECT_EQ(buf[i], '#') << "size " << c.size << " wrote byte " << i;
        }
    }
}

TEST(FormatBounded, TwinHasTheSameContract) {
    char a[6], b[6];
    // "ab-77" has five bytes, so sizes 1 to 5 cut it and 6 just holds it with its terminator.
    for (int size = 0; size <= 6; ++size) {
        memset(a, '#', sizeof a);
        memset(b, '#', sizeof b);
        EXPECT_EQ(FormatBounded(a, size, "%s-%d", "ab", 77), FormatBoundedTwin(b, size, "%s-%d", "ab", 77));
        EXPECT_EQ(memcmp(a, b, sizeof a), 0) << size;
    }
    EXPECT_EQ(FormatBoundedTwin(b, 6, "%04d", 7), 4);
    EXPECT_STREQ(b, "0007");
}

TEST(FormatBounded, LongTextAndGbkBytesKeptAsBytes) {
    char buf[8];
    const std::string longText(100, 'x');
    EXPECT_EQ(FormatBounded(buf, sizeof buf, "%s", longText.c_str()), 7);
    EXPECT_EQ(std::string(buf), std::string(7, 'x'));
    // A literal is GBK bytes here: two characters are four bytes.
    EXPECT_EQ(FormatBounded(buf, sizeof buf, "%s", "提示"), 4);
    EXPECT_STREQ(buf, "提示");
    EXPECT_EQ(FormatBounded(buf, 1, nullptr), 0);
    EXPECT_STREQ(buf, "");
}

TEST(HhmmToSeconds, ReadsHoursAndMinutesWithinTheText) {
    struct Case {
        const char* text;
        int seconds;
    };
    // A fifth byte changes the reading: "0930" with a blank behind it gives 32400, nine hours and
    // no minutes, while "08:30" gives 8 * 3600 + 30 * 60 = 30600. In "093" the single digit counts
    // as three minutes, 32400 + 180.
    const Case cases[] = {
        {"0830", 30600}, {"1530", 55800}, {"0000", 0},    {"2400", 86400}, {"08:30", 30600}, {"0930 ", 32400},
        {"09", 32400},   {"9", 32400},    {"093", 32580}, {"", 0},         {"ab", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HhmmToSeconds(c.text), c.seconds) << "[" << c.text << "]";
    }
    EXPECT_EQ(HhmmToSeconds(nullptr), 0);
}

TEST(HhmmToSeconds, ShortTextsAreNotReadPastTheirEnd) {
    // Heap copies without spare bytes, so that a read behind the terminator is caught
    // by the sanitizer run.
    for (const char* t : {"", "1", "12", "123"}) {
        const size_t n = strlen(t) + 1;
        char* exact = static_cast<char*>(malloc(n));
        memcpy(exact, t, n);
        // The value does not matter here, only that reading stays inside the copy.
        EXPECT_GE(HhmmToSeconds(exact), 0);
        free(exact);
    }
}

TEST(FileExists, TrueOnlyForAFileThatOpens) {
    char tmpl[] = "/tmp/orv-exists-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    const std::string root = tmpl;
    SetDriveRoot('C', root.c_str());
    ASSERT_EQ(mkdir((root + "/Home").c_str(), 0755), 0);
    FILE* f = fopen((root + "/Home/Tessaro.dll").c_str(), "wb");
    ASSERT_NE(f, nullptr);
    fclose(f);

    EXPECT_EQ(FileExists("C:\\Home\\Tessaro.dll"), TRUE);
    EXPECT_EQ(FileExists("C:\\home\\TESSARO.DLL"), TRUE); // Windows names ignore case
    EXPECT_EQ(FileExists((root + "/Home/Tessaro.dll").c_str()), TRUE);
    EXPECT_EQ(FileExists("C:\\Home\\missing.txt"), FALSE);
    EXPECT_EQ(FileExists("C:\\Home"), FALSE); // a folder is not a file
    EXPECT_EQ(FileExists("Z:\\Home\\Tessaro.dll"), FALSE);
    EXPECT_EQ(FileExists(""), FALSE);
    EXPECT_EQ(FileExists(nullptr), FALSE);

    SetDriveRoot('C', nullptr);
    ASSERT_EQ(system(("rm -rf '" + root + "'").c_str()), 0);
}

} // namespace

namespace {

TEST(IntToString, Decimal) {
    EXPECT_STREQ(IntToString(0).GetString(), "0");
    // The lowest int is built by subtraction because 2147483648 alone does not fit an int.
    EXPECT_STREQ(IntToString(-2147483647 - 1).GetString(), "-2147483648");
    EXPECT_STREQ(IntToString(2126).GetString(), "2126");
}

} // namespace
