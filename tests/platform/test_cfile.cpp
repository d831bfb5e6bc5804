// CFile and CStdioFile: binary and text reads and writes, Windows-style paths,
// and the class library's error rules.
#include "mfc/cfile.h"
#include "fixture/gbk_text.h"

#include "byte_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/stat.h>

namespace {

// Gives each test a temporary folder of its own and removes it afterwards. Files are prepared and
// checked with the plain byte helpers, so an error in CFile cannot hide itself.
class CFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = bytefiles::MakeTempDir("orv_cfile_");
        // A failure here keeps the test body from running. With an empty dir_, the paths would
        // start at the root, as in "/notice.txt".
        ASSERT_FALSE(dir_.empty());
    }
    void TearDown() override { bytefiles::RemoveTree(dir_); }

    // The same path written the Windows way, with backslashes.
    std::string WinPath(const std::string& name) const {
        std::string p = dir_ + "/" + name;
        for (char& c : p) {
            if (c == '/') {
                c = '\\';
            }
        }
        return p;
    }
    void WriteRaw(const std::string& name, const std::string& bytes) const {
        bytefiles::WriteBytes(dir_ + "/" + name, bytes);
    }
    // A file that does not exist reads as "<missing>" and an empty file as "", so tests can tell
    // the two apart.
    std::string ReadRaw(const std::string& name) const { return bytefiles::ReadBytes(dir_ + "/" + name); }

    std::string dir_;
};

TEST_F(CFileTest, WholeFileReadWithBackslashPath) {
    const std::string text = "第一行\r\n第二行\r\n";
    WriteRaw("notice.txt", text);
    CFile f;
    ASSERT_TRUE(f.Open(WinPath("notice.txt").c_str(), CFile::modeRead | CFile::shareDenyNone));
    const ULONGLONG len = f.GetLength();
    ASSERT_EQ(len, text.size());
    // The screens read length + 33 bytes into a zero-filled buffer.
    std::string buf(static_cast<size_t>(len) + 33, '\0');
    // The request is 33 bytes longer than the file. Read returns the number of bytes it got and
    // does not treat the short read as an error.
    EXPECT_EQ(f.Read(&buf[0], static_cast<UINT>(buf.size())), len);
    // The bytes after the text are still zero, so c_str() ends exactly where the file did.
    EXPECT_EQ(std::string(buf.c_str()), text); // CR LF kept, GBK bytes whole
    // At the end of the file a further read gives 0 and does not throw.
    EXPECT_EQ(f.Read(&buf[0], 10), 0u);
    EXPECT_STREQ(f.GetFileName(), "notice.txt");
    EXPECT_STREQ(f.GetFileTitle(), "notice");
    f.Close();
    EXPECT_EQ(f.m_hFile, CFile::hFileNull);
}

TEST_F(CFileTest, CreateWriteSeekAndTruncateRules) {
    {
        CFile f(WinPath("data.dat").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone);
        f.Write("0123456789AB", 12);
        EXPECT_EQ(f.GetLength(), 12u);
        // Seek returns the new position: 12 - 2 = 10. The next write replaces "AB" and ends at 12,
        // so the file does not grow.
        EXPECT_EQ(f.Seek(-2, CFile::end), 10u);
        f.Write("xy", 2);
        EXPECT_EQ(f.GetPosition(), 12u);
    }
    // The block above has ended, so the destructor has closed the file before its bytes are read
    // back.
    EXPECT_EQ(ReadRaw("data.dat"), "0123456789xy");
    {
        CFile f;
        // modeNoTruncate turns modeCreate into "create if missing": the 12 bytes are still there.
        ASSERT_TRUE(f.Open(WinPath("data.dat").c_str(),
                           CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite));
        EXPECT_EQ(f.GetLength(), 12u);
        f.SeekToEnd();
        f.Write("!", 1);
        f.SeekToBegin();
        char c = 0;
        EXPECT_EQ(f.Read(&c, 1), 1u);
        EXPECT_EQ(c, '0');
        // The file has 13 bytes after the "!" was added; this cuts it to the first five.
        f.SetLength(5);
    }
    EXPECT_EQ(ReadRaw("data.dat"), "01234");
    { CFile f(WinPath("data.dat").c_str(), CFile::modeCreate | CFile::modeWrite); }
    // modeCreate without modeNoTruncate emptied the existing file, although nothing was written.
    EXPECT_EQ(ReadRaw("data.dat"), "");
}

TEST_F(CFileTest, OpenFailuresAreReported) {
    CFileException e;
    CFile f;
    // Open reports failure by its result and fills the exception object passed in; it does not
    // throw. The same object serves the calls below and receives a new cause from each call it is
    // passed to.
    EXPECT_FALSE(f.Open(WinPath("missing.txt").c_str(), CFile::modeRead, &e));
    EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
    // modeCreate makes a file but not the folders above it, so the cause is a bad path and not a
    // missing file.
    EXPECT_FALSE(f.Open(WinPath("no_folder\\x.dat").c_str(), CFile::modeCreate | CFile::modeWrite, &e));
    EXPECT_EQ(e.m_cause, CFileException::badPath);
    EXPECT_FALSE(f.Open(WinPath("").c_str(), CFile::modeRead, &e)); // a folder is not a file
    EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    EXPECT_FALSE(f.Open(nullptr, CFile::modeRead));
    EXPECT_FALSE(f.Open("", CFile::modeRead));
    // Without modeCreate, writing needs an existing file.
    EXPECT_FALSE(f.Open(WinPath("new.txt").c_str(), CFile::modeWrite, &e));
    // The failed open must not leave an empty file behind.
    EXPECT_EQ(ReadRaw("new.txt"), "<missing>");
}

TEST_F(CFileTest, ConstructorAndOperationsThrowAsPointers) {
    bool caught = false;
    // The constructor has no result to return, so it throws, and the Write after it is never
    // reached.
    TRY {
        CFile f(WinPath("info_cache\\InfoData.dat").c_str(),
                CFile::modeCreate | CFile::modeWrite | CFile::shareDenyNone);
        f.Write("123456789012", 12);
    }
    CATCH(CFileException, e) {
        caught = true;
        EXPECT_EQ(e->m_cause, CFileException::badPath);
        char msg[256];
        EXPECT_TRUE(e->GetErrorMessage(msg, sizeof msg));
        // The message must name the file that failed, so that a user can see which one it was.
        EXPECT_THAT(std::string(msg), orvtest::HasText("InfoData.dat"));
        e->Delete();
    }
    END_CATCH
    EXPECT_TRUE(caught);

    CFile closed;
    char c;
    EXPECT_THROW(
        {
            try {
                closed.Read(&c, 1);
            } catch (CFileException* e) {
                // The exception object is deleted here, and the rethrow passes on a pointer that
                // must not be followed any more. EXPECT_THROW looks just at its type.
                e->Delete();
                throw;
            }
        },
        CFileException*);
}

TEST_F(CFileTest, NamesAreFoundWithoutRegardToCase) {
    mkdir((dir_ + "/Docs").c_str(), 0755);
    WriteRaw("Docs/JJTZXZ.html", "<html/>");
    CFile f;
    // Both the folder and the file name differ in case from what is on disk, so the search has to
    // ignore case at each step of the path.
    ASSERT_TRUE(f.Open(WinPath("docs\\jjtzxz.HTML").c_str(), CFile::modeRead));
    EXPECT_EQ(f.GetLength(), 7u);
}

TEST_F(CFileTest, StdioTextModeTranslatesLineBreaks) {
    WriteRaw("lines.txt", "甲\r\nsecond\nlast\rline");
    CStdioFile f;
    ASSERT_TRUE(f.Open(WinPath("lines.txt").c_str(), CFile::modeRead | CFile::typeText));
    CString line;
    // In text mode a line ends at LF, with or without a CR before it, and neither is part of the
    // returned string.
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_STREQ(line, "甲");
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_STREQ(line, "second");
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_STREQ(line, "last\rline"); // a lone CR is no line break
    // The last line had no line break and was still returned; the call after it fails and empties
    // the string, so no old text is left in it.
    EXPECT_FALSE(f.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
    f.Close();

    CStdioFile w(WinPath("out.txt").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
    w.WriteString("a\nb\n");
    w.Close();
    // Each "\n" was written as CR LF, so the four characters became six bytes.
    EXPECT_EQ(ReadRaw("out.txt"), "a\r\nb\r\n");
}

TEST_F(CFileTest, StdioBinaryModeAndBoundedReads) {
    WriteRaw("bin.txt", "ab\r\ncdefgh\n\nz");
    CStdioFile f(WinPath("bin.txt").c_str(), CFile::modeRead | CFile::typeBinary);
    CString line;
    ASSERT_TRUE(f.ReadString(line));
    // Binary mode does not touch the CR; the CString overload removes just the LF.
    EXPECT_STREQ(line, "ab\r");
    char buf[5];
    // The buffer of 5 takes four characters and the terminator. "cdefgh\n" therefore comes in two
    // pieces, "cdef" and "gh\n", and a piece without a line break may be an unfinished line.
    ASSERT_NE(f.ReadString(buf, sizeof buf), nullptr);
    EXPECT_STREQ(buf, "cdef"); // cut to the buffer
    ASSERT_NE(f.ReadString(buf, sizeof buf), nullptr);
    EXPECT_STREQ(buf, "gh\n"); // the line break is kept
    ASSERT_TRUE(f.ReadString(line));
    EXPECT_STREQ(line, ""); // an empty line is still a line
    // The last piece has no line break and still counts as a successful read; null comes with the
    // next call.
    ASSERT_NE(f.ReadString(buf, sizeof buf), nullptr);
    EXPECT_STREQ(buf, "z");
    EXPECT_EQ(f.ReadString(buf, sizeof buf), nullptr);

    WriteRaw("empty.txt", "");
    CStdioFile e(WinPath("empty.txt").c_str(), CFile::modeRead);
    EXPECT_FALSE(e.ReadString(line));
}

TEST_F(CFileTest, RenameAndRemove) {
    WriteRaw("a.txt", "x");
    CFile::Rename(WinPath("a.txt").c_str(), WinPath("b.txt").c_str());
    EXPECT_EQ(ReadRaw("b.txt"), "x");
    CFile::Remove(WinPath("b.txt").c_str());
    EXPECT_EQ(ReadRaw("b.txt"), "<missing>");
    bool thrown = false;
    try {
        // Removing a missing file throws, with the same cause that opening one reports.
        CFile::Remove(WinPath("b.txt").c_str());
    } catch (CFileException* e) {
        thrown = e->m_cause == CFileException::fileNotFound;
        e->Delete();
    }
    EXPECT_TRUE(thrown);
}

} // namespace
