// The list query screen's e-contract records: the document buttons of firm variants 24 and 61,
// the agreement button after a record's link, request 162 and the documents it brings, shown as
// text in the reading-confirmation dialog.
#include "query_fixture.h"

#include "com/control_host.h"
#include "com/web_browser.h"
#include "host/messages.h"
#include "orvanta/resources/dialogs_compliance.h"

#include <gtest/gtest.h>

#include <string>

namespace querytest {
namespace {

using orvtest::Int;
using orvtest::SameFields;
using orvtest::Text;

constexpr int kRiskDoc = 7296;
constexpr int kAgreement = 7387;

// Three records; field 397 says whether the agreement can be shown (1).
std::vector<hostsim::Row> RecordRows() {
    return {hostsim::Row{{391, "880002"}, {392, "远帆成长"}, {397, "1"}},
            hostsim::Row{{391, "990005"}, {392, "青岚新能源"}, {397, "0"}},
            hostsim::Row{{391, "190008"}, {392, "松石纯债"}, {397, " 1 "}}};
}

// The browser the reading dialog shows its document in.
CWebBrowserStandIn* BrowserIn(HWND parent) {
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (CWebBrowserStandIn* browser = GetWebBrowserStandIn(GetControlUnknown(child))) {
            return browser;
        }
        if (CWebBrowserStandIn* browser = BrowserIn(child)) {
            return browser;
        }
    }
    return nullptr;
}

// What one reading dialog showed.
struct ShownDocument {
    std::string title;
    std::string html;
};

class ContractRecords : public QueryScreenTest {
protected:
    void SetUp() override {
        QueryScreenTest::SetUp();
        Server().On(158, hostsim::RowsReply(RecordRows()));
        Server().On(
            162,
            hostsim::RowsReply({hostsim::Row{
                {392, "远帆成长"}, {149, "合同<b>正文</b>"}, {1249, "风险揭示正文"}, {1256, "约定正文"}}}));
    }
    void OpenRecords(int variant) {
        Variant(variant);
        Load();
        ASSERT_NE(Open("CX_DZHTLS"), nullptr);
    }
    // The list's current row, as the investor clicks it.
    void Choose(int row) { ASSERT_TRUE(List(kListId)->Select(row)); }
    // The next reading dialog: what it shows, then its only button.
    void ReadNext() {
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([this](HWND h) {
                char title[256] = "";
                ::GetWindowTextA(h, title, sizeof title);
                CWebBrowserStandIn* browser = BrowserIn(h);
                m_shown.push_back({title, browser ? browser->DocumentHtml() : std::string()});
                if (browser) {
                    EXPECT_EQ(browser->LocationText(), "about:blank") << "a server text is never opened";
                }
            })
            .Click(IDC_READ_CANCEL);
    }
    std::vector<ShownDocument> m_shown;
};

struct ButtonCase {
    const char* name;
    int variant;
    bool shown;
    const char* exportText;
    const char* contractText;
};

class ContractButtons : public ContractRecords, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ContractButtons, ShownAndCaptionedByVariant) {
    const ButtonCase& c = GetParam();
    OpenRecords(c.variant);
    for (int id : {kContract, kRiskDoc, kAgreement}) {
        EXPECT_EQ(IsShown(id), c.shown) << id;
    }
    EXPECT_EQ(TextOf(kExport), c.exportText);
    EXPECT_EQ(TextOf(kContract), c.contractText);
    if (c.variant == 61) {
        EXPECT_EQ(TextOf(kRiskDoc), "查看风险揭示");
        EXPECT_EQ(TextOf(kAgreement), "查看业务约定");
    }
    EXPECT_FALSE(IsEnabled(kAgreement));
}

INSTANTIATE_TEST_SUITE_P(Table, ContractButtons,
                         ::testing::Values(ButtonCase{"Variant0", 0, false, "输 出", "合同文本"},
                                           ButtonCase{"Variant24", 24, true, "打印", "合同文本"},
                                           ButtonCase{"Variant61", 61, true, "打印", "查看电子合同"}),
                         [](const ::testing::TestParamInfo<ButtonCase>& i) {
                             return std::string(i.param.name);
                         });

TEST_F(ContractRecords, TheRecordsLinkDecidesTheAgreementButton) {
    OpenRecords(61);
    Link(0, kListId);
    EXPECT_TRUE(IsEnabled(kAgreement));
    Link(1, kListId);
    EXPECT_FALSE(IsEnabled(kAgreement));
    Link(2, kListId);
    EXPECT_TRUE(IsEnabled(kAgreement)) << "blanks around 397 are dropped";
    // A link past the answer leaves the button as it is.
    ::SendMessageA(Window(), WM_LIST_CELL_LINK, kListId, reinterpret_cast<LPARAM>("7,"));
    EXPECT_TRUE(IsEnabled(kAgreement));
}

TEST_F(ContractRecords, TheContractButtonAsksForTheChosenRecordsText) {
    OpenRecords(61);
    Choose(2);
    ReadNext();
    const size_t busyBefore = Records().busy.size();
    Click(kContract);
    ASSERT_EQ(CountOf(162), 1u);
    EXPECT_TRUE(SameFields(LastRequest(162), {Text(140, "190008"), Int(397, 1)}));
    EXPECT_EQ(LastRequest(162).tag, 162);
    EXPECT_EQ(Records().busy.size(), busyBefore) << "the document request sets no wait";
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].title, "汀兰证券远帆成长电子合同内容");
    EXPECT_NE(m_shown[0].html.find("合同&lt;b&gt;正文"), std::string::npos) << m_shown[0].html;
}

TEST_F(ContractRecords, TitlesOfVariant24AndNoneForItsAgreement) {
    OpenRecords(24);
    Choose(0);
    ReadNext();
    Click(kRiskDoc);
    Link(0, kListId);
    ReadNext();
    Click(kAgreement);
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_EQ(m_shown[0].title, "泓岚证券远帆成长电子合同风险揭示书");
    EXPECT_NE(m_shown[0].html.find("风险揭示正文"), std::string::npos);
    EXPECT_NE(m_shown[1].html.find("约定正文"), std::string::npos);
    EXPECT_EQ(m_shown[1].title.find("泓岚证券"), std::string::npos) << m_shown[1].title;
}

TEST_F(ContractRecords, TheAgreementOfARecordWithoutOneIsNeverAskedFor) {
    OpenRecords(61);
    Choose(1);
    // The button may still be on from an earlier link.
    Link(0, kListId);
    ASSERT_TRUE(IsEnabled(kAgreement));
    Choose(1);
    Click(kAgreement);
    EXPECT_EQ(CountOf(162), 0u);
    EXPECT_FALSE(IsEnabled(kAgreement));
}

TEST_F(ContractRecords, NoChosenRowNoRecordsOrNoMainWindowShowNothing) {
    OpenRecords(61);
    // No row chosen: the list reports -1.
    Click(kContract);
    EXPECT_EQ(CountOf(162), 0u);
    // No main window: the answer comes and no dialog is shown.
    Settings().noMainWindow = true;
    Choose(0);
    Click(kContract);
    EXPECT_EQ(CountOf(162), 1u);
    EXPECT_TRUE(m_shown.empty());
    Settings().noMainWindow = false;
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, 2, reinterpret_cast<LPARAM>("0,"));
    // A row report nobody asked for does not count as one.
    EXPECT_EQ(CountOf(162), 1u);
}

TEST_F(ContractRecords, AnEmptyRiskDisclosureShowsNoDialogAnEmptyContractDoes) {
    Server().On(162, hostsim::RowsReply({hostsim::Row{{392, "远帆成长"}, {149, ""}, {1249, ""}}}));
    OpenRecords(61);
    Choose(0);
    Click(kRiskDoc);
    EXPECT_EQ(CountOf(162), 1u);
    EXPECT_TRUE(m_shown.empty());
    ReadNext();
    Click(kContract);
    ASSERT_EQ(m_shown.size(), 1u);
    EXPECT_EQ(m_shown[0].title, "汀兰证券远帆成长电子合同内容");
}

TEST_F(ContractRecords, ClosingTheRiskDisclosureStopsBeforeTheContractText) {
    OpenRecords(61);
    Choose(0);
    // The first request is refused: its flag stays for the next answer.
    Server().Once(162, hostsim::ErrorReply(1, -162, "无此合约"));
    ExpectBox("错误种类:1 错误代码:-162 错误信息:无此合约");
    Click(kContract);
    ASSERT_EQ(CountOf(162), 1u);
    ReadNext();
    Click(kRiskDoc);
    ASSERT_EQ(CountOf(162), 2u);
    ASSERT_EQ(m_shown.size(), 1u) << "the contract text waits for a later answer";
    EXPECT_EQ(m_shown[0].title, "汀兰证券远帆成长电子合同风险揭示书");
    // The next answer without a risk disclosure wanted shows it, once.
    ReadNext();
    Click(kContract);
    EXPECT_EQ(CountOf(162), 3u);
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_EQ(m_shown[1].title, "汀兰证券远帆成长电子合同内容");
}

TEST_F(ContractRecords, AWeakTipRefusalNamesTheContractQuery) {
    Key("WTCONTROL", "WEAKTIP", "YES");
    Server().On(162, hostsim::ErrorReply(1, -162, "无此合约"));
    OpenRecords(61);
    Choose(0);
    ExpectBox("合约信息查询失败!\r\n\r\n证券系统返回的原因:\r\n无此合约");
    Click(kContract);
    EXPECT_EQ(Boxes().back().caption, "信息提示");
}

TEST_F(ContractRecords, OverlongAndBrokenDocumentsAreCutOnACharacterBoundary) {
    std::string longText(1500, 'a');
    longText[1022] = '\xB0'; // a lead byte whose character would not fit
    longText[1023] = '\xA1';
    const std::string broken = "\xB0\x20\xFF\xFE";
    Server().On(162, hostsim::RowsReply({hostsim::Row{{392, "远帆成长"}, {149, longText}, {1249, broken}}}));
    OpenRecords(61);
    Choose(0);
    ReadNext();
    Click(kRiskDoc);
    ReadNext();
    Click(kContract);
    ASSERT_EQ(m_shown.size(), 2u);
    EXPECT_EQ(m_shown[1].html.find(std::string(1023, 'a')), std::string::npos);
    EXPECT_NE(m_shown[1].html.find(std::string(1022, 'a')), std::string::npos);
}

} // namespace
} // namespace querytest
