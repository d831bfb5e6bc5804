// ShowFileNotice as the stages use it: which documents are shown, how their text is read and
// changed, and when nothing is shown.
#include "compliance/gate_fixture.h"

#include "orvanta/frame/orvanta_addin.h"
#include "orvanta/resources/string_resources.h"
#include "orvanta/support/string_table.h"

#include "hostsim/user.h"
#include "win/debug_output.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

using namespace gatetest;

namespace {

// The tests put a document into the terminal's directory, prepare the answer to the notice, open
// an entry that shows it, and compare the text and title the dialog received. An open without a
// prepared answer expects no notice at all.
class GateNotice : public GateFixture {
protected:
    std::string S(UINT id) { return GetString(nullptr, id); }
};

} // namespace

TEST_F(GateNotice, DocumentTextsAsShown) {
    struct Case {
        const char* what;
        // A std::string, so that a case can hold a NUL byte. The one that does gives its length:
        // two GBK characters of 2 bytes and the NUL make 5, of which the first 2 are shown.
        std::string bytes;
        std::string shown;
    } cases[] = {
        {"plain", "定投须知", "定投须知"},
        {"empty", "", ""},
        {"a NUL byte ends the text", std::string("前\0后", 5), "前"},
        {"percent signs stay", "收益率 5%s %d%%", "收益率 5%s %d%%"},
        {"invalid GBK stays as bytes", "\x81\x20\xFF", "\x81\x20\xFF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteHomeFile("jjzndtfx1.txt", c.bytes);
        AnswerNotice(IDC_NOTICE_ACCEPT);
        // Opening succeeds for the empty document too: it is shown and has to be accepted like the
        // others.
        EXPECT_TRUE(Opens("fund.CX_JJZNDTSH"));
        EXPECT_EQ(orvtest::GbkText(c.shown), orvtest::GbkText(m_noticeText));
        EXPECT_EQ(orvtest::GbkText(S(IDS_GATE_DT_NOTICE_CAPTION)), orvtest::GbkText(m_noticeTitle));
    }
}

TEST_F(GateNotice, MissingDocumentIsSkipped) {
    EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
    // No terminal's directory: every document counts as missing.
    WriteHomeFile("jjzndtfx1.txt", "x");
    // The document is there, but without a directory it is not looked for.
    Settings().homeDir = "";
    EXPECT_TRUE(Opens("fund.CX_JJZNDTSH"));
}

TEST_F(GateNotice, UnreadableDocumentIsShownEmpty) {
    // A folder in the document's place exists but does not read.
    std::filesystem::create_directory(HomeDir() + "jjzndtfx1.txt");
    // An answer is needed: the path exists, so the notice is shown with no text instead of being
    // skipped like a missing document.
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
    EXPECT_EQ("", m_noticeText);
    // The folder has to go before a file of the same name can be written.
    std::filesystem::remove(HomeDir() + "jjzndtfx1.txt");

    // Root reads a file whatever its mode, so the second half would prove nothing there.
    if (geteuid() != 0) {
        WriteHomeFile("jjzndtfx1.txt", "secret");
        chmod((HomeDir() + "jjzndtfx1.txt").c_str(), 0);
        AnswerNotice(IDC_NOTICE_ACCEPT);
        EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
        EXPECT_EQ("", m_noticeText);
    }
}

TEST_F(GateNotice, DocumentOverTheLimitIsShownEmptyWithATraceLine) {
    // One byte over the limit drops the whole text; it is not cut to size. Exactly the limit,
    // further down, is shown in full.
    WriteHomeFile("jjzndtfx1.txt", std::string(GATE_NOTICE_MAX_BYTES + 1, 'a'));
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
    EXPECT_EQ("", m_noticeText);
    EXPECT_NE(std::string::npos, Trace().find("shown empty"));

    WriteHomeFile("jjzndtfx1.txt", std::string(GATE_NOTICE_MAX_BYTES, 'a'));
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
    EXPECT_EQ(static_cast<size_t>(GATE_NOTICE_MAX_BYTES), m_noticeText.size());
}

TEST_F(GateNotice, ConvertedOnlyUnderTheTraditionalResources) {
    // The same document is opened twice; only the resources and the two language settings differ
    // the second time.
    WriteHomeFile("jjzndtfx1.txt", "风险");
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
    EXPECT_EQ("风险", m_noticeText);

    HINSTANCE hTraditional = GetBig5ResourceInstance();
    ASSERT_NE(nullptr, hTraditional);
    Module().ExtendedCall(ADDIN_CALL_SWITCH_RESOURCES, reinterpret_cast<LPARAM>(hTraditional), 0, 0, 0);
    // Code page 936 is simplified Chinese (GBK), 950 is traditional Chinese (Big5).
    Settings().convertMode = 936;
    Settings().language = 950;
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
    // "風險" in Big5.
    EXPECT_EQ("\xAD\xB7\xC0\x49", m_noticeText);
    // Puts the module's own resources back, as the switch would otherwise outlast this test.
    Module().ExtendedCall(ADDIN_CALL_SWITCH_RESOURCES, 0, 0, 0, 0);
}

TEST_F(GateNotice, PartiesAreNamedInFirmVariant16Only) {
    const std::string plain =
        S(IDS_GATE_PARTY_B_PLAIN) + "\r\n" + S(IDS_GATE_PARTY_A_PLAIN) + "\r\n" + S(IDS_GATE_PARTY_A_PLAIN);
    // The "%s" is part of the branch name on purpose: it must come out unchanged, which it would
    // not if the name were used as a format.
    Host().CurrentUser()->SetBranch(12, "西湖%s营业部");
    Host().CurrentUser()->SetCustomerName("张三");
    WriteHomeFile("jjzndtfx1.txt", plain);

    // First without variant 16: the same text must come through untouched.
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
    EXPECT_EQ(orvtest::GbkText(plain), orvtest::GbkText(m_noticeText));

    g_FirmVariant = 16;
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("fund.CX_JJZNDT"));
    // The placeholder at the very end is replaced too; a '%' of a name is no format.
    EXPECT_EQ(orvtest::GbkText("乙方：棠溪证券股份有限公司西湖%s营业部\r\n甲方：张三\r\n甲方：张三"),
              orvtest::GbkText(m_noticeText));

    // Without a client service the notice is refused before it shows.
    Host().SetNoClient(true);
    // The document exists and no answer is prepared, so the refusal has to come before the dialog.
    EXPECT_FALSE(Opens("fund.CX_JJZNDT"));
}

TEST_F(GateNotice, DateLinesComeFromTheClock) {
    WriteHomeFile("jjzndtexfx.txt", "协议");
    WriteHomeFile("lczndtexfx.txt", "理财协议");
    // A minute before midnight at the end of February. The second half starts a minute later, so
    // day and month must both change, each written with two digits.
    SetClock("2026-02-28", "23:59");
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("fund.WT_JJZNDTEX"));
    EXPECT_EQ("协议2026年02月28日", m_noticeText);
    EXPECT_EQ(S(IDS_GATE_FUND_DT_AGREEMENT), m_noticeTitle);

    SetClock("2026-03-01", "00:00");
    AnswerNotice(IDC_NOTICE_ACCEPT);
    EXPECT_TRUE(Opens("financ.DQDEKTEX"));
    EXPECT_EQ("理财协议2026年03月01日", m_noticeText);
    EXPECT_EQ(S(IDS_GATE_WEALTH_DT_AGREEMENT), m_noticeTitle);

    // The other form of the date line, as later screens use it.
    EXPECT_EQ("\n\t2026年03月01日", GateDateLine(IDS_GATE_DATE_LINE_TAB));
}

TEST_F(GateNotice, NoMainWindowRefuses) {
    WriteHomeFile("jjzndtexfx.txt", "协议");
    // The document exists, so the notice is due. One that cannot be shown refuses the entry, while
    // a missing document lets it open.
    Settings().noMainWindow = true;
    EXPECT_FALSE(Opens("fund.WT_JJZNDTEX"));
    EXPECT_NE(std::string::npos, Trace().find("no main window"));
}
