// The one way out for addresses and documents: what is opened, where it goes
// (the host's page view or the system), what the user ID placeholder becomes,
// and what is refused with a trace line.
#include "orvanta/frame/open_address.h"

#include "fixture/host_fixture.h"
#include "fixture/printers.h"

#include "orvanta/frame/config/config_loader.h"
#include "orvanta/support/address_policy.h"
#include "win/debug_output.h"
#include "win/shell.h"
#include "win/window_styles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class OpenAddressTest : public orvtest::HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        shellsink::Clear();
        shellsink::SetAnswer({});
        debugsink::Clear();
        m_home = fs::temp_directory_path() / ("orv_open_home_" + std::to_string(getpid()));
        fs::create_directories(m_home / "docs");
        Touch(m_home / "JJTZXZ.html");
        Touch(m_home / "docs" / "jjfx.txt");
        Touch(m_home.parent_path() / ("orv_open_outside_" + std::to_string(getpid()) + ".txt"));
        Settings().homeDir = m_home.string() + "/";
    }
    void TearDown() override {
        HostFixture::TearDown();
        shellsink::SetAnswer({});
        std::error_code ec;
        fs::remove_all(m_home, ec);
        fs::remove(Outside(), ec);
    }

    static void Touch(const fs::path& path) {
        FILE* f = fopen(path.c_str(), "wb");
        ASSERT_NE(nullptr, f) << path;
        fputs("x", f);
        fclose(f);
    }
    fs::path Outside() const {
        return m_home.parent_path() / ("orv_open_outside_" + std::to_string(getpid()) + ".txt");
    }
    std::string Home() const { return m_home.string() + "/"; }
    void SetUserId(const std::string& gbk) {
        ASSERT_TRUE(Profile(hostsim::ProfileKind::kClient).SetValue("Summary", "UID", gbk.c_str()));
    }

    fs::path m_home;
};

// What each address becomes, and where it goes, with and without the host's own page view.
TEST_F(OpenAddressTest, AddressTable) {
    struct Case {
        std::string address;
        BOOL hasWebView;
        DWORD flags;
        OpenAddressResult result;
        std::string opened; // what the host or the system received
    };
    const std::string home = Home();
    const Case cases[] = {
        // Web addresses: the host's page view unless the host has none; the placeholder is the
        // user ID at every occurrence.
        {"https://fund.example.com/cp?khh=@@@@@@@@&again=@@@@@@@@", FALSE, 0, OPENADDR_BY_HOST,
         "https://fund.example.com/cp?khh=12345678&again=12345678"},
        {"https://fund.example.com/cp?khh=@@@@@@@@", TRUE, 0, OPENADDR_BY_SHELL,
         "https://fund.example.com/cp?khh=12345678"},
        {"HTTP://fund.example.com/", TRUE, OPENADDR_HOST_VIEW, OPENADDR_BY_HOST, "HTTP://fund.example.com/"},
        {"  http://fund.example.com/a  ", FALSE, 0, OPENADDR_BY_HOST, "http://fund.example.com/a"},
        // Documents of the terminal's directory go to the system, whatever the page view.
        {home + "JJTZXZ.html", FALSE, 0, OPENADDR_BY_SHELL, home + "JJTZXZ.html"},
        {home + "docs/jjfx.txt", TRUE, OPENADDR_HOST_VIEW, OPENADDR_BY_SHELL, home + "docs/jjfx.txt"},
        {"file://" + home + "JJTZXZ.html", FALSE, 0, OPENADDR_BY_SHELL, "file://" + home + "JJTZXZ.html"},
        // Everything else stays in.
        {"javascript:alert(1)", FALSE, 0, OPENADDR_REFUSED, ""},
        {"ftp://fund.example.com/a", FALSE, 0, OPENADDR_REFUSED, ""},
        {"about:blank", FALSE, 0, OPENADDR_REFUSED, ""},
        {"http://", FALSE, 0, OPENADDR_REFUSED, ""},
        {"JJTZXZ.html", FALSE, 0, OPENADDR_REFUSED, ""},
        {home + "missing.html", FALSE, 0, OPENADDR_REFUSED, ""},
        {home + "docs", FALSE, 0, OPENADDR_REFUSED, ""},
        {home + "../" + Outside().filename().string(), FALSE, 0, OPENADDR_REFUSED, ""},
        {Outside().string(), FALSE, 0, OPENADDR_REFUSED, ""},
        {"\\\\server\\share\\a.txt", FALSE, 0, OPENADDR_REFUSED, ""},
        {"http://fund.example.com/\r\nx", FALSE, 0, OPENADDR_REFUSED, ""},
        {"", FALSE, 0, OPENADDR_REFUSED, ""},
        {"   ", FALSE, 0, OPENADDR_REFUSED, ""},
    };
    SetUserId("12345678");
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.address + "\" webview " + std::to_string(c.hasWebView));
        Records().urls.clear();
        shellsink::Clear();
        debugsink::Clear();
        Settings().hasWebView = c.hasWebView;

        EXPECT_EQ(c.result, OpenAddress(&Host(), c.address.c_str(), c.flags));

        if (c.result == OPENADDR_BY_HOST) {
            ASSERT_EQ(1u, Records().urls.size());
            EXPECT_EQ(c.opened, Records().urls[0]);
        } else {
            EXPECT_TRUE(Records().urls.empty());
        }
        if (c.result == OPENADDR_BY_SHELL) {
            ASSERT_EQ(1u, shellsink::Calls().Count());
            const shellsink::Call& call = shellsink::Calls().Records()[0];
            EXPECT_EQ(nullptr, call.hwnd);
            EXPECT_EQ("open", call.verb);
            EXPECT_EQ(c.opened, call.file);
            EXPECT_FALSE(call.hasParameters);
            EXPECT_FALSE(call.hasDirectory);
            EXPECT_EQ(SW_SHOWNORMAL, call.show);
        } else {
            EXPECT_EQ(0u, shellsink::Calls().Count());
        }
        // A refusal always leaves a trace line; an opened address none.
        const std::string trace = debugsink::Text();
        if (c.result == OPENADDR_REFUSED) {
            EXPECT_THAT(trace, orvtest::HasText("OpenAddress: ")) << trace;
        } else {
            EXPECT_THAT(trace, ::testing::Not(orvtest::HasText("OpenAddress: "))) << trace;
        }
    }
}

// The user ID is URL-encoded, so that it can neither end the query nor make a scheme or path of
// its own; it keeps at most 15 bytes; without one the placeholder becomes nothing.
TEST_F(OpenAddressTest, UserIdIsEncodedAndBounded) {
    struct Case {
        const char* stored; // Summary/UID of the client profile (GBK), null: none
        std::string opened;
    };
    const Case cases[] = {
        {"a b&c=d#e/f", "http://x.example/?u=a%20b%26c%3Dd%23e%2Ff"},
        {"客户", "http://x.example/?u=%BF%CD%BB%A7"},
        {"1234567890123456789", "http://x.example/?u=123456789012345"},
        {"", "http://x.example/?u="},
        {nullptr, "http://x.example/?u="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        Records().urls.clear();
        Profile(hostsim::ProfileKind::kClient).Clear();
        if (c.stored)
            SetUserId(c.stored);
        EXPECT_EQ(OPENADDR_BY_HOST, OpenAddress(&Host(), "http://x.example/?u=@@@@@@@@"));
        ASSERT_EQ(1u, Records().urls.size());
        EXPECT_EQ(c.opened, Records().urls[0]);
    }

    // A user ID cannot turn a placeholder into an address of another kind.
    SetUserId("javascript:x");
    EXPECT_EQ(OPENADDR_REFUSED, OpenAddress(&Host(), "@@@@@@@@"));
    SetUserId("//evil.example");
    Records().urls.clear();
    EXPECT_EQ(OPENADDR_BY_HOST, OpenAddress(&Host(), "http://@@@@@@@@.fund.example/"));
    ASSERT_EQ(1u, Records().urls.size());
    EXPECT_EQ("http://%2F%2Fevil.example.fund.example/", Records().urls[0]);

    // The caller may give the ID itself; the profile is then not read.
    Records().urls.clear();
    EXPECT_EQ(OPENADDR_BY_HOST, OpenAddress(&Host(), "http://x.example/@@@@@@@@", 0, "K001"));
    ASSERT_EQ(1u, Records().urls.size());
    EXPECT_EQ("http://x.example/K001", Records().urls[0]);

    // "@" as the second byte of a Chinese character is no part of a placeholder.
    EXPECT_EQ(CString("http://x.example/\x81\x40@@@@@@@"),
              FillAddressUserId("http://x.example/\x81\x40@@@@@@@", "1"));
    EXPECT_EQ(CString("http://x.example/\x81\x40"
                      "1"),
              FillAddressUserId("http://x.example/\x81\x40@@@@@@@@", "1"));
}

// Without a client service there is no user ID: the placeholder becomes nothing, and the address
// is still one of the allowed kinds or not.
TEST_F(OpenAddressTest, WithoutClientThePlaceholderBecomesNothing) {
    SetUserId("12345678");
    Host().SetNoClient(true);
    EXPECT_EQ(CString(""), GetAddressUserId(&Host()));
    EXPECT_EQ(OPENADDR_BY_HOST, OpenAddress(&Host(), "http://x.example/?u=@@@@@@@@"));
    ASSERT_EQ(1u, Records().urls.size());
    EXPECT_EQ("http://x.example/?u=", Records().urls[0]);
    EXPECT_EQ(CString(""), GetAddressUserId(nullptr));
}

// The trace line of a refusal shows neither the query (it may carry personal data) nor control
// characters; without a port nothing is opened at all.
TEST_F(OpenAddressTest, RefusalsAreTracedWithoutQueryOrControlCharacters) {
    EXPECT_EQ(OPENADDR_REFUSED, OpenAddress(&Host(), "vbscript:run\x01?token=secret-value"));
    const std::string trace = debugsink::Text();
    EXPECT_THAT(trace, orvtest::HasText("vbscript:run?...")) << trace;
    EXPECT_THAT(trace, ::testing::Not(orvtest::HasText("secret-value"))) << trace;

    debugsink::Clear();
    HOST_SERVICES none{};
    EXPECT_EQ(OPENADDR_REFUSED, OpenAddress(none, "https://x.example/"));
    EXPECT_THAT(debugsink::Text(), orvtest::HasText("no host port"));
    EXPECT_EQ(OPENADDR_REFUSED, OpenAddress(&Host(), nullptr));
    EXPECT_TRUE(Records().urls.empty());
    EXPECT_EQ(0u, shellsink::Calls().Count());
}

// A document the system cannot open is reported as such and traced.
TEST_F(OpenAddressTest, SystemFailureIsReportedAndTraced) {
    shellsink::SetAnswer([](const shellsink::Call&) { return static_cast<INT_PTR>(2); });
    EXPECT_EQ(OPENADDR_FAILED, OpenAddress(&Host(), (Home() + "JJTZXZ.html").c_str()));
    EXPECT_EQ(1u, shellsink::Calls().Count());
    EXPECT_THAT(debugsink::Text(), orvtest::HasText("could not open")) << debugsink::Text();
}

// The terminal's directory is the host's as it says now: once the host names another one, the old
// one's documents are refused.
TEST_F(OpenAddressTest, TheAllowedFolderFollowsTheHostsHomeDirectory) {
    const std::string doc = Home() + "JJTZXZ.html";
    EXPECT_EQ(OPENADDR_BY_SHELL, OpenAddress(&Host(), doc.c_str()));
    Settings().homeDir = (m_home / "docs").string() + "/";
    EXPECT_EQ(OPENADDR_REFUSED, OpenAddress(&Host(), doc.c_str()));
    EXPECT_EQ(OPENADDR_BY_SHELL, OpenAddress(&Host(), (m_home / "docs" / "jjfx.txt").c_str()));
    Settings().homeDir = "";
    EXPECT_EQ(OPENADDR_REFUSED, OpenAddress(&Host(), (m_home / "docs" / "jjfx.txt").c_str()));
}

// Loading the configuration makes the host's home directory the allowed folder for everything
// that classifies addresses (the embedded browser too), even without a client service.
TEST_F(OpenAddressTest, LoadingTheConfigurationSetsTheAllowedFolder) {
    SetAllowedFileRoot(nullptr);
    Host().SetNoClient(true);
    LoadConfiguration(&Host(), nullptr, nullptr);
    EXPECT_EQ(CString(Home().c_str()), GetAllowedFileRoot());
    EXPECT_EQ(ADDRESS_LOCAL_FILE, ClassifyAddress((Home() + "JJTZXZ.html").c_str()));
}

} // namespace
