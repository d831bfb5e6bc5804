// The address policy: which addresses and documents may leave the module or be
// shown in the embedded browser.
#include "orvanta/support/address_policy.h"

#include "win/files.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// A terminal directory "term" on drive C, with a sibling "term2", a file
// outside, and links out of the directory.
class AddressPolicyTest : public ::testing::Test {
protected:
    // Builds the tree on the real disk, since links and missing files can only be tested against
    // one. Directories come first because an ofstream does not create its parent folder. The drive
    // mapping precedes the root, which is given as a C: path.
    void SetUp() override {
        // A writable array, because mkdtemp replaces the six X's in place.
        char pattern[] = "/tmp/orv_policy_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(pattern));
        base = pattern;
        fs::create_directories(base / "term" / "sub");
        // The name begins with "term", so a check that compares only leading characters would take
        // C:\term2\x.html for a file inside.
        fs::create_directories(base / "term2");
        Write(base / "term" / "doc.html");
        Write(base / "term" / "sub" / "b.txt");
        Write(base / "term2" / "x.html");
        Write(base / "secret.txt");
        fs::create_symlink(base / "secret.txt", base / "term" / "link.txt");
        fs::create_directory_symlink(base, base / "term" / "up");
        SetDriveRoot('C', base.c_str());
        SetAllowedFileRoot("C:\\term\\");
    }
    // The drive mapping and the allowed root outlive the fixture object, so both are cleared
    // before the next test.
    void TearDown() override {
        SetDriveRoot('C', nullptr);
        SetAllowedFileRoot(nullptr);
        std::error_code ec;
        // Links are removed, not followed, so "up" causes no loop; with the error code a failed
        // removal does not throw.
        fs::remove_all(base, ec);
    }
    // The temporary stream closes at the end of the statement, so the one-byte file is on disk
    // when Write returns.
    static void Write(const fs::path& p) { std::ofstream(p) << "x"; }

    fs::path base;
};

struct Case {
    const char* address;
    AddressClass expected;
};

} // namespace

TEST_F(AddressPolicyTest, ClassifiesAddressesAndDocuments) {
    // Escapes are decoded before the path is judged: d%6Fc.html is doc.html, and %2e%2e is "..",
    // which climbs out. A cut-off escape (%2) or an encoded zero byte (%00) refuses the address. A
    // local file must also exist and not be a directory.
    const Case cases[] = {
        {"http://www.example.com/a?b=1", ADDRESS_WEB},
        {"HTTPS://example.com", ADDRESS_WEB},
        {"  https://example.com/x  ", ADDRESS_WEB},
        {"http:\\\\example.com\\", ADDRESS_WEB},
        {"http://", ADDRESS_REFUSED},
        {"http:///path", ADDRESS_REFUSED},
        {"http:example.com", ADDRESS_REFUSED},
        {"https://exa\tmple.com", ADDRESS_REFUSED},
        {"http://example.com/\r\nX: y", ADDRESS_REFUSED},
        {"about:blank", ADDRESS_BLANK},
        {"ABOUT:BLANK", ADDRESS_BLANK},
        {"about:blank#x", ADDRESS_REFUSED},
        {"about:config", ADDRESS_REFUSED},
        {"javascript:alert(1)", ADDRESS_REFUSED},
        {"JavaScript:void(0)", ADDRESS_REFUSED},
        {" javascript:alert(1)", ADDRESS_REFUSED},
        {"java\tscript:alert(1)", ADDRESS_REFUSED},
        {"vbscript:msgbox", ADDRESS_REFUSED},
        {"data:text/html,<script>x</script>", ADDRESS_REFUSED},
        {"res://ieframe.dll/x.htm", ADDRESS_REFUSED},
        {"mk:@MSITStore:C:\\term\\a.chm::/x.htm", ADDRESS_REFUSED},
        {"ftp://example.com/", ADDRESS_REFUSED},
        {"www.example.com", ADDRESS_REFUSED},
        // files of the terminal's directory
        {"C:\\term\\doc.html", ADDRESS_LOCAL_FILE},
        {"c:/TERM/DOC.HTML", ADDRESS_LOCAL_FILE},
        {"C:\\term\\sub\\b.txt", ADDRESS_LOCAL_FILE},
        {"C:\\term\\sub\\..\\doc.html", ADDRESS_LOCAL_FILE},
        {"file:///C:/term/doc.html", ADDRESS_LOCAL_FILE},
        {"FILE://C:/term/sub/b.txt", ADDRESS_LOCAL_FILE},
        {"file://localhost/C:/term/doc.html", ADDRESS_LOCAL_FILE},
        {"file:///C:/term/d%6Fc.html", ADDRESS_LOCAL_FILE},
        // everything else on disk
        {"C:\\term\\..\\secret.txt", ADDRESS_REFUSED},
        {"C:\\term\\sub\\..\\..\\secret.txt", ADDRESS_REFUSED},
        {"file:///C:/term/%2e%2e/secret.txt", ADDRESS_REFUSED},
        {"file:///C:/term/%2", ADDRESS_REFUSED},
        {"file:///C:/term/doc.html%00.txt", ADDRESS_REFUSED},
        {"C:\\term2\\x.html", ADDRESS_REFUSED},
        {"C:\\term\\link.txt", ADDRESS_REFUSED},
        {"C:\\term\\up\\secret.txt", ADDRESS_REFUSED},
        {"C:\\term\\up\\term\\doc.html", ADDRESS_LOCAL_FILE}, // a detour that ends inside
        {"C:\\term\\missing.html", ADDRESS_REFUSED},
        {"C:\\term\\sub", ADDRESS_REFUSED},
        {"C:\\term", ADDRESS_REFUSED},
        {"doc.html", ADDRESS_REFUSED},
        {"..\\term\\doc.html", ADDRESS_REFUSED},
        {"C:doc.html", ADDRESS_REFUSED},
        {"\\\\server\\share\\doc.html", ADDRESS_REFUSED},
        {"file://server/share/doc.html", ADDRESS_REFUSED},
        {"D:\\term\\doc.html", ADDRESS_REFUSED},
        {"", ADDRESS_REFUSED},
        {"   ", ADDRESS_REFUSED},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, ClassifyAddress(c.address)) << c.address;
        // The browser check must agree with the class: all but the refused one are allowed.
        // Comparing with FALSE accepts any nonzero BOOL.
        EXPECT_EQ(c.expected != ADDRESS_REFUSED, IsBrowserAddressAllowed(c.address) != FALSE) << c.address;
    }
    EXPECT_EQ(ADDRESS_REFUSED, ClassifyAddress(nullptr));
}

TEST_F(AddressPolicyTest, RootMayBeALinuxPathAndWithoutARootNoFileIsAllowed) {
    const std::string linuxRoot = (base / "term").string();
    SetAllowedFileRoot(linuxRoot.c_str());
    // The root reads back as it was set, with no slash added and no drive form.
    EXPECT_EQ(CString(linuxRoot.c_str()), GetAllowedFileRoot());
    EXPECT_EQ(ADDRESS_LOCAL_FILE, ClassifyAddress((linuxRoot + "/doc.html").c_str()));
    EXPECT_EQ(ADDRESS_LOCAL_FILE, ClassifyAddress(("file://" + linuxRoot + "/sub/b.txt").c_str()));
    EXPECT_EQ(ADDRESS_REFUSED, ClassifyAddress((base / "secret.txt").string().c_str()));
    // SetUp's mapping of C still holds, so this resolves to base/term/doc.html.
    EXPECT_EQ(ADDRESS_LOCAL_FILE, ClassifyAddress("C:\\term\\doc.html")); // the same file through the drive

    // An empty root turns off local files only; web addresses need no root.
    SetAllowedFileRoot("");
    EXPECT_EQ(ADDRESS_REFUSED, ClassifyAddress("C:\\term\\doc.html"));
    EXPECT_EQ(ADDRESS_WEB, ClassifyAddress("https://example.com/"));

    // A root that does not exist admits nothing, even though the document itself is there.
    SetAllowedFileRoot("C:\\no such folder\\");
    EXPECT_EQ(ADDRESS_REFUSED, ClassifyAddress("C:\\term\\doc.html"));
}

TEST(AddressPolicy, ClassNamesForTraceLines) {
    EXPECT_STREQ("refused", AddressClassName(ADDRESS_REFUSED));
    EXPECT_STREQ("web", AddressClassName(ADDRESS_WEB));
    EXPECT_STREQ("blank", AddressClassName(ADDRESS_BLANK));
    EXPECT_STREQ("local file", AddressClassName(ADDRESS_LOCAL_FILE));
}
