// The e-contract signing screen with ordered documents ("DZHTEX"): the products and the documents
// of a chosen one, the panel by the agreement's kind, the readings with their minimum times, the
// firm's local documents in their order, signing with the risk question, and ending an agreement.
#include "econtract_fixture.h"

#include "orvanta/resources/dialogs_compliance.h"

namespace econtracttest {
namespace {

// Takes the ordered signing screen through a product's whole course: choosing it, reading its
// documents, signing and ending. OpenWith answers the product query, opens the screen and follows
// the first link, which makes the screen ask for the documents and show its panel. Read and
// AcceptReading then confirm texts with the dialog's clock moved forward, since the agree box
// stays off for a minimum time. Derived fixtures add local files or tables of cases. Settings and
// local files are put in place before OpenWith, dialog steps and expected boxes before the click
// that raises them.
constexpr int kLinkRisk = 7302;
constexpr int kLinkBusiness = 7308;
constexpr int kLinkContract = 7304;
constexpr int kBoxRisk = 7299;
constexpr int kBoxBusiness = 7311;
constexpr int kBoxContract = 7301;
constexpr int kNameRisk = 7305;
constexpr int kNameBusiness = 7313;
constexpr int kNameContract = 7307;
constexpr int kSign = 6286;
constexpr int kCancel = 6287;
constexpr int kEnd = 6288;
constexpr int kEdge = 7315;
constexpr int kOrderHint = 7297;

// One row of the product answer. The contract code in 1227 is made different from the product
// code, "HT-SA01" against "SA01", so a request that mixes them up fails. Kind and signed state go
// in as given, blanks included, to let tests try untrimmed values.
Fields OrderedProduct(const std::string& code, const std::string& kind, const std::string& signedState) {
    return {{391, code}, {392, "产品" + code}, {1227, "HT-" + code}, {397, kind}, {395, signedState}};
}

class EContractOrdered : public EContractTest {
protected:
    // The base is set up first, as the settings and answers go into what it prepares. One row
    // answers each request 162 whatever the product, with the three texts in separate fields.
    void SetUp() override {
        EContractTest::SetUp();
        ConfigKey("WTFUNC", "DZHYEX", "1");
        Answer(162, {{{149, "电子合同正文"}, {1249, "风险揭示正文"}, {1256, "业务约定正文"}}});
    }
    // The screen with the products given, the first one chosen.
    void OpenWith(std::initializer_list<Fields> products, int variant = 0) {
        Answer(160, products);
        ASSERT_NE(OpenScreen(variant, "DZHTEX"), nullptr);
        Link(0, kList1);
        Pump();
    }
    // The next reading dialog is read for its time and accepted.
    void AcceptReading(int seconds = 60) {
        // The clock counts in milliseconds, so 60 becomes 60000. The agree box can be clicked only
        // after the minimum time, and the confirm button follows it; 60 seconds is enough for the
        // longest default, that of the business document.
        Dialogs().On(IDD_READ_CONFIRM).Advance(seconds * 1000).Click(IDC_READ_AGREE).Click(IDC_READ_CONFIRM);
    }
    void Read(int link, int seconds = 60) {
        AcceptReading(seconds);
        Click(link);
        EXPECT_TRUE(Dialogs().Done());
    }
    bool Ticked(int id) { return ::SendMessageA(Item(id), BM_GETCHECK, 0, 0) == BST_CHECKED; }
};

// ---- Products and documents ----

TEST_F(EContractOrdered, ActivationAsksForTheProductsAndALinkForItsDocuments) {
    OpenWith({OrderedProduct("SA01", "1", "0"), OrderedProduct("SA02", "0", "0")});
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(160), {orvtest::Text(113, "0")}));
    EXPECT_EQ(LastRequest(160).tag, 160);
    const hostsim::Request docs = LastRequest(162);
    // The kind arrives as text and goes out as an integer: "1" from the product row becomes
    // Int(397, 1).
    EXPECT_TRUE(orvtest::SameCalls(docs, {orvtest::Text(140, "SA01"), orvtest::Int(397, 1)}));
    EXPECT_EQ(docs.tag, 162);
    Link(1, kList1);
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(162), {orvtest::Text(140, "SA02"), orvtest::Int(397, 0)}));
}

TEST_F(EContractOrdered, BadLinkCellsAskForNothing) {
    OpenWith({OrderedProduct("SA01", "0", "0")});
    const size_t asked = Requests(162).size();
    // With one product, "1" is the first row past the end; the others are empty, negative, not a
    // number or far out of range.
    for (const char* row : {"", "-1", "abc", "1", "99"}) {
        ::SendMessageA(Window(), WM_LIST_CELL_LINK, kList1, reinterpret_cast<LPARAM>(row));
        Pump();
    }
    // "0," names row 0.
    ::SendMessageA(Window(), WM_LIST_CELL_LINK, kList1, reinterpret_cast<LPARAM>("0,"));
    Pump();
    EXPECT_EQ(Requests(162).size(), asked + 1);
}

TEST_F(EContractOrdered, AMissingProductAnswerIsReported) {
    OpenWith({OrderedProduct("SA01", "0", "0")});
    IKxClient* client = Host().GetClient();
    if (IKxJob* kept = Host().GetCachedAnswer(client, "HYLB", 1)) {
        kept->Release();
    }
    client->Release();
    ExpectBox("JobHandler已损坏");
    Link(0, kList1);
    // OpenWith had brought the panel up, so the failed link has to take it down again.
    EXPECT_FALSE(IsShown(kSign));
}

TEST_F(EContractOrdered, WithoutAValidAssessmentTheQuestionnaireOpens) {
    ConfigKey("WTFUNC", "JJCP", "1");
    UserFlag("JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
    UserFlag("JJCPCheckRiskFlag", "JJCPCheckRiskFlag", "3");
    // OpenWith isn't used, because it would follow the link before the message box is scripted.
    Answer(160, {OrderedProduct("SA01", "0", "0")});
    ASSERT_NE(OpenScreen(0, "DZHTEX"), nullptr);
    Dialogs().OnMessageBox("您的测评已过期,请重新测评!").Answer(IDOK);
    Link(0, kList1);
    EXPECT_TRUE(Requests(162).empty());
    EXPECT_TRUE(Opened("fund.JJCP"));
}

TEST_F(EContractOrdered, ARefusedProductQueryGoesToTheList) {
    Server().On(160, hostsim::ErrorReply(1, -1, "暂停服务"));
    ASSERT_NE(OpenScreen(0, "DZHTEX"), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsShown(kSign));
}

// ---- The panel by kind ----

TEST_F(EContractOrdered, KindZeroShowsTwoDocumentsWithTheContractInTheBusinessRow) {
    OpenWith({OrderedProduct("SA01", "0", "0")});
    EXPECT_TRUE(IsShown(kNameRisk));
    EXPECT_TRUE(IsShown(kNameContract));
    EXPECT_FALSE(IsShown(kNameBusiness));
    EXPECT_FALSE(IsShown(kEnd));
    // A hidden control still has a rectangle, so the unused business row shows where the contract
    // row has to be.
    EXPECT_EQ(RectOf(kNameContract).top, RectOf(kNameBusiness).top);
    EXPECT_FALSE(IsEnabled(kSign));
    Read(kLinkRisk);
    EXPECT_FALSE(IsEnabled(kSign));
    Read(kLinkContract);
    EXPECT_TRUE(Ticked(kBoxRisk));
    EXPECT_TRUE(Ticked(kBoxContract));
    EXPECT_TRUE(IsEnabled(kSign));
}

// One signed state of a kind 1 product and what it allows: ending only when it is signed, signing
// only when it isn't.
struct KindCase {
    const char* name;
    const char* signedState;
    bool endEnabled;
    bool signAfterReading;
};

// The padded " 1 " has to count as signed, which it does only if the state is trimmed before it is
// compared.
const KindCase kKindOne[] = {
    {"Unsigned", "0", false, true},
    {"Signed", "1", true, false},
    {"SignedWithBlanks", " 1 ", true, false},
};

void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class EContractOrderedKindOne : public EContractOrdered, public ::testing::WithParamInterface<KindCase> {};

TEST_P(EContractOrderedKindOne, ThreeDocumentsAndTheEndButton) {
    const KindCase& c = GetParam();
    OpenWith({OrderedProduct("SA01", "1", c.signedState)});
    EXPECT_TRUE(IsShown(kNameBusiness));
    EXPECT_TRUE(IsShown(kEnd));
    EXPECT_EQ(IsEnabled(kEnd), c.endEnabled);
    // The e-contract row follows the business row at the rows' spacing.
    EXPECT_EQ(RectOf(kNameContract).top - RectOf(kNameBusiness).top,
              RectOf(kNameBusiness).top - RectOf(kNameRisk).top);
    Read(kLinkRisk);
    Read(kLinkBusiness);
    Read(kLinkContract);
    EXPECT_EQ(IsEnabled(kSign), c.signAfterReading);
}

INSTANTIATE_TEST_SUITE_P(Kinds, EContractOrderedKindOne, ::testing::ValuesIn(kKindOne),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return info.param.name; });

TEST_F(EContractOrdered, CancelHidesThePanel) {
    OpenWith({OrderedProduct("SA01", "1", "1")});
    Click(kCancel);
    EXPECT_FALSE(IsShown(kSign));
    EXPECT_FALSE(IsShown(kEnd));
    EXPECT_FALSE(IsShown(kNameRisk));
}

TEST_F(EContractOrdered, AProductWithoutACodeCanBeNeitherSignedNorEnded) {
    // Signed state "1" enables the end button, so the press gets as far as the check for the
    // missing code.
    OpenWith({OrderedProduct("", "1", "1")});
    ExpectBox("产品代码为空，不能解约");
    Click(kEnd);
    Read(kLinkRisk);
    Read(kLinkBusiness);
    Read(kLinkContract);
    // The product counts as signed, so the sign button is off even after the readings; the command
    // is sent to the window directly to reach the check behind it.
    ExpectBox("所签署合约相关的产品代码不存在");
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kSign, BN_CLICKED), 0);
    Pump();
    EXPECT_TRUE(Requests(156).empty());
}

// ---- Reading times ----

struct TimeCase {
    const char* name;
    const char* setting; // null: the default "0,0,60,30"
    int link;
    int seconds; // how long the agree box of the reading stays off
};

// Settings go by position: the second number is the risk document's, the third the business
// document's, the fourth the contract's. From "10,20,30,40" these get 20, 30 and 40. In "5" the
// fourth is missing and in "-3,x" the second isn't a number; both count as 0 and so become 15.
const TimeCase kTimes[] = {
    // A time of 0 leaves the dialog its own minimum of 15 seconds.
    {"DefaultRisk", nullptr, kLinkRisk, 15},
    {"DefaultBusiness", nullptr, kLinkBusiness, 60},
    {"DefaultContract", nullptr, kLinkContract, 30},
    {"GivenRisk", "10,20,30,40", kLinkRisk, 20},
    {"GivenBusiness", "10,20,30,40", kLinkBusiness, 30},
    {"GivenContract", "10,20,30,40", kLinkContract, 40},
    {"ShortListLeavesZero", "5", kLinkContract, 15},
    {"LettersReadAsZero", "-3,x", kLinkRisk, 15},
};

void PrintTo(const TimeCase& c, std::ostream* os) {
    *os << c.name;
}

class EContractOrderedTimes : public EContractOrdered, public ::testing::WithParamInterface<TimeCase> {};

// Looks at the agree box twice, one second before its time and at it, so a limit too short or too
// long fails. For 15 seconds it is off at 14000 ms and on at 15000.
TEST_P(EContractOrderedTimes, EachDocumentIsReadForItsTime) {
    const TimeCase& c = GetParam();
    if (c.setting) {
        ConfigKey("WTCONTROL", "DZHT_Time", c.setting);
    }
    OpenWith({OrderedProduct("SA01", "1", "0")});
    // Both start as failures, so a dialog step that never runs can't pass.
    bool offBefore = false;
    bool onAfter = false;
    Dialogs()
        .On(IDD_READ_CONFIRM)
        .Advance((c.seconds - 1) * 1000)
        .Do([&](HWND hDlg) { offBefore = !::IsWindowEnabled(::GetDlgItem(hDlg, IDC_READ_AGREE)); })
        .Advance(1000)
        .Do([&](HWND hDlg) { onAfter = ::IsWindowEnabled(::GetDlgItem(hDlg, IDC_READ_AGREE)) != FALSE; })
        .Click(IDC_READ_CANCEL);
    Click(c.link);
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_TRUE(offBefore);
    EXPECT_TRUE(onAfter);
}

INSTANTIATE_TEST_SUITE_P(Times, EContractOrderedTimes, ::testing::ValuesIn(kTimes),
                         [](const ::testing::TestParamInfo<TimeCase>& info) { return info.param.name; });

TEST_F(EContractOrdered, TheReadingShowsTheServerTextAndTheDefaultTitle) {
    OpenWith({OrderedProduct("SA01", "1", "0")});
    std::string caption;
    Dialogs().On(IDD_READ_CONFIRM).Do([&](HWND hDlg) { caption = WindowText(hDlg); }).Click(IDC_READ_CANCEL);
    Click(kLinkBusiness);
    EXPECT_NE(caption.find("业务约定书"), std::string::npos) << caption;
    EXPECT_FALSE(Ticked(kBoxBusiness));
}

// ---- Local documents ----

class EContractLocal : public EContractOrdered {
protected:
    void SetUp() override {
        EContractOrdered::SetUp();
        UseHomeDir();
    }
    // The lists are comma-separated and read by position: entry 0 belongs to none of the three
    // links, then come risk, business and contract. Names are given without ".txt", which the
    // files on disk carry. An empty title keeps its place, as in ",风险".
    void LocalFiles(const char* count, const char* names, const char* titles) {
        ConfigKey("WTCONTROL", "DZHTTXT_NUM", count);
        ConfigKey("WTCONTROL", "DZHTTXT_Name", names);
        ConfigKey("WTCONTROL", "DZHT_Title", titles);
    }
};

TEST_F(EContractLocal, TheLocalDisclosureWithTodaysDateEnablesSigningAtOnce) {
    LocalFiles("2", "funds,risk_local", ",本地风险揭示书");
    WriteHomeFile("risk_local.txt", "本地的风险揭示书。");
    // The clock is fixed because the date is added to the end of the text: 2026-03-09 becomes
    // 2026年03月09日.
    SetClock("2026-03-09");
    OpenWith({OrderedProduct("SA01", "0", "0")});
    std::string text, caption;
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) {
            text = WindowText(::GetDlgItem(hDlg, IDC_NOTICE_TEXT));
            caption = WindowText(hDlg);
        })
        .Click(IDC_NOTICE_ACCEPT);
    Click(kLinkRisk);
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_EQ(caption, "本地风险揭示书");
    EXPECT_EQ(text, "本地的风险揭示书。2026年03月09日");
    EXPECT_TRUE(Ticked(kBoxRisk));
    // With this setting the risk document alone is enough, whereas kind 0 with server texts needs
    // the contract read as well.
    EXPECT_TRUE(IsEnabled(kSign));
}

TEST_F(EContractLocal, ADeclinedLocalDocumentFallsBackToTheServerText) {
    LocalFiles("2", "funds,risk_local", ",本地风险揭示书");
    WriteHomeFile("risk_local.txt", "本地的风险揭示书。");
    OpenWith({OrderedProduct("SA01", "0", "0")});
    Dialogs().On(IDD_NOTICE).Click(IDCANCEL);
    // One click raises two dialogs: the local notice is cancelled and the server's text follows in
    // the reading dialog, whose confirmation ticks the box.
    AcceptReading();
    Click(kLinkRisk);
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_TRUE(Ticked(kBoxRisk));
}

TEST_F(EContractLocal, LocalDocumentsAreReadInOrder) {
    LocalFiles("4", "f,r,b,c", ",风险,业务,合同");
    for (const char* name : {"r.txt", "b.txt", "c.txt"}) {
        WriteHomeFile(name, "正文");
    }
    OpenWith({OrderedProduct("SA01", "1", "0")});
    // Out of turn, a link only gives the reminder. Both later documents are tried before the first
    // has been read.
    ExpectBox("请按照顺序阅读!");
    Click(kLinkContract);
    ExpectBox("请按照顺序阅读!");
    Click(kLinkBusiness);
    Dialogs().On(IDD_NOTICE).Click(IDC_NOTICE_ACCEPT);
    Click(kLinkRisk);
    Dialogs().On(IDD_NOTICE).Click(IDC_NOTICE_ACCEPT);
    Click(kLinkBusiness);
    EXPECT_FALSE(IsEnabled(kSign));
    Dialogs().On(IDD_NOTICE).Click(IDC_NOTICE_ACCEPT);
    Click(kLinkContract);
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_TRUE(IsEnabled(kSign));
}

// A value of the names setting and the file planted for it. The second entry is the one under
// test, as it belongs to the risk document.
struct NameCase {
    const char* name;
    const char* files;
    const char* planted; // where a file the name would reach lies, from the test's folder
};

// The terminal's directory is "in/" of the test's folder.
const NameCase kUnsafeNames[] = {
    {"ParentFolder", "f,..\\r", "r.txt"},     {"ParentFolderBySlash", "f,../r", "r.txt"},
    {"SubFolder", "f,sub/r", "in/sub/r.txt"}, {"SubFolderByBackslash", "f,sub\\r", "in/sub/r.txt"},
    {"Drive", "f,c:r", "in/c:r.txt"},         {"Missing", "f,nofile", "in/other.txt"},
};

void PrintTo(const NameCase& c, std::ostream* os) {
    *os << c.name;
}

class EContractLocalNames : public EContractLocal, public ::testing::WithParamInterface<NameCase> {};

TEST_P(EContractLocalNames, ANameOutsideTheDirectoryReadsTheServerText) {
    // The home directory is one level down, so that a name leading to the parent still ends within
    // the test's folder, where a file can be planted.
    UseInnerHomeDir("in");
    LocalFiles("2", GetParam().files, ",风险");
    WriteHomeFile(GetParam().planted, "正文");
    OpenWith({OrderedProduct("SA01", "0", "0")});
    // Only the server's reading is scripted. Were the planted file opened, its notice would come
    // up instead.
    AcceptReading();
    Click(kLinkRisk);
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_TRUE(Ticked(kBoxRisk));
}

INSTANTIATE_TEST_SUITE_P(Names, EContractLocalNames, ::testing::ValuesIn(kUnsafeNames),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// ---- Signing ----

TEST_F(EContractOrdered, SignSendsTheProductAndAskesTheListAgain) {
    OpenWith({OrderedProduct("SA01", "0", "0")});
    Read(kLinkRisk);
    Read(kLinkContract);
    Answer(156, {{{149, " 签署成功 "}}});
    const size_t lists = Requests(160).size();
    ExpectBox("签署成功");
    Click(kSign);
    const hostsim::Request sign = LastRequest(156);
    EXPECT_TRUE(orvtest::SameCalls(sign, {orvtest::Text(113, "0"), orvtest::Text(1227, "HT-SA01"),
                                          orvtest::Text(1223, "1"), orvtest::Text(140, "SA01")}));
    EXPECT_EQ(sign.tag, 0);
    EXPECT_EQ(Requests(160).size(), lists + 1);
}

TEST_F(EContractOrdered, ASecondPressWhileTheSignatureIsOutSendsNothing) {
    OpenWith({OrderedProduct("SA01", "0", "0")});
    Read(kLinkRisk);
    Read(kLinkContract);
    Answer(156, {});
    // Without held answers the first signature would be finished before the second press, and
    // nothing would be pending.
    HoldAnswers();
    Click(kSign);
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kSign, BN_CLICKED), 0);
    Pump();
    EXPECT_EQ(Requests(156).size(), 1u);
    ExpectBox("您的请求已提交成功");
    ReleaseAnswers();
    Pump();
}

struct RiskCase {
    const char* name;
    int variant;
    const char* riskSetting;
    const char* message;
    const char* question; // null: no question, the plain message
    const char* buttons;
    const char* code; // of the second sign
};

// In 1223 the second signature sends "0" for variant 0 and "2" for variants 30 and 33. With the
// setting at "0" the mismatch is passed over and the standard message appears.
const RiskCase kRiskCases[] = {
    {"QuestionWithTheStandardText", 0, "1", "", "该合约有风险，是否继续签署电子合约?", nullptr, "0"},
    {"QuestionWithTheServerText", 0, "1", "产品风险高于您的承受能力", "产品风险高于您的承受能力", nullptr,
     "0"},
    {"Variant33NamesItsButtons", 33, "1", "", "该合约有风险，是否继续签署电子合约?", "签署,取消", "2"},
    {"Variant30", 30, "1", "", "该合约有风险，是否继续签署电子合约?", nullptr, "2"},
    {"WithoutTheSettingNoQuestion", 0, "0", "", nullptr, nullptr, nullptr},
};

void PrintTo(const RiskCase& c, std::ostream* os) {
    *os << c.name;
}

class EContractOrderedRisk : public EContractOrdered, public ::testing::WithParamInterface<RiskCase> {};

TEST_P(EContractOrderedRisk, AMismatchedProductIsSignedAgainOnlyOnYes) {
    const RiskCase& c = GetParam();
    ConfigKey("WTCONTROL", "JYFXJS", c.riskSetting);
    OpenWith({OrderedProduct("SA01", "0", "0")}, c.variant);
    Read(kLinkRisk);
    Read(kLinkContract);
    // The first signature gets the mismatch, a 1 in 1223, and each later one gets success; with
    // one answer for both, the second would be a mismatch too.
    Server().Once(156, hostsim::RowsReply(Rows({{{149, c.message}, {1223, "1"}}})));
    Server().On(156, hostsim::RowsReply(Rows({{{149, "签署成功"}}})));
    if (c.question) {
        ExpectBox(c.question, orvtest::Button(1));
        ExpectBox("签署成功");
    } else {
        ExpectBox("您的请求已提交成功");
    }
    Click(kSign);
    if (!c.question) {
        EXPECT_EQ(Requests(156).size(), 1u);
        return;
    }
    const hostsim::BoxRecord& question = Boxes()[Boxes().size() - 2];
    EXPECT_EQ(question.caption, "风险提示");
    EXPECT_EQ(question.flags, 0x149u);
    EXPECT_EQ(question.buttons, c.buttons ? c.buttons : "");
    const std::vector<hostsim::Request> signs = Requests(156);
    ASSERT_EQ(signs.size(), 2u);
    EXPECT_TRUE(orvtest::SameCalls(signs[1], {orvtest::Text(113, "0"), orvtest::Text(140, "SA01"),
                                              orvtest::Text(1227, "HT-SA01"), orvtest::Text(1223, c.code)}));
    EXPECT_EQ(signs[1].tag, 156);
}

INSTANTIATE_TEST_SUITE_P(Risk, EContractOrderedRisk, ::testing::ValuesIn(kRiskCases),
                         [](const ::testing::TestParamInfo<RiskCase>& info) { return info.param.name; });

TEST_F(EContractOrdered, ANoToTheRiskQuestionSendsNothingMore) {
    ConfigKey("WTCONTROL", "JYFXJS", "1");
    OpenWith({OrderedProduct("SA01", "0", "0")});
    Read(kLinkRisk);
    Read(kLinkContract);
    Answer(156, {{{1223, "1"}}});
    ExpectBox("该合约有风险，是否继续签署电子合约?", orvtest::Button(2));
    Click(kSign);
    EXPECT_EQ(Requests(156).size(), 1u);
}

// ---- Ending ----

TEST_F(EContractOrdered, EndingAsksWithTheStandardTextThenSendsTagOne) {
    OpenWith({OrderedProduct("SA01", "1", "1")});
    std::string text;
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) { text = WindowText(::GetDlgItem(hDlg, IDC_NOTICE_TEXT)); })
        .Click(IDC_NOTICE_ACCEPT);
    Answer(156, {});
    const size_t lists = Requests(160).size();
    ExpectBox("您的请求已提交成功");
    Click(kEnd);
    EXPECT_EQ(text, "您确定要解约吗？");
    const hostsim::Request end = LastRequest(156);
    // Ending uses the same request 156 as signing; 113 as integer 1 and the tag 1 mark it, where
    // signing sends the text "0".
    EXPECT_TRUE(orvtest::SameCalls(
        end, {orvtest::Int(113, 1), orvtest::Text(1227, "HT-SA01"), orvtest::Text(140, "SA01")}));
    EXPECT_EQ(end.tag, 1);
    EXPECT_FALSE(IsShown(kEnd));
    EXPECT_EQ(Requests(160).size(), lists + 1);
}

TEST_F(EContractOrdered, TheEndTextComesFromTheTipsFile) {
    UseHomeDir();
    std::string tip(5000, 'a');
    // These are four characters, backslashes included, and not a line break. With the 18 bytes in
    // front the pair starts at offset 4111 of the value, past the cut.
    tip.replace(4093, 4, "\\r\\n");
    WriteHomeFile("KnbsTradeTips.cfg", "[Tips]\nDZHTEX_dzhtjchy=解约后\\r\\n不能恢复" + tip + "\n");
    OpenWith({OrderedProduct("SA01", "1", "1")});
    std::string text;
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) { text = WindowText(::GetDlgItem(hDlg, IDC_NOTICE_TEXT)); })
        .Click(IDCANCEL);
    Click(kEnd);
    // In two-byte characters this is 6 + 2 + 8 = 16 bytes; the written-out escape of the file has
    // become a real line break.
    EXPECT_EQ(text.substr(0, 16), "解约后\r\n不能恢复");
    // Cut at 4095 bytes.
    EXPECT_EQ(text.size(), 4095u);
    EXPECT_TRUE(Requests(156).empty());
}

// ---- Size ----

TEST_F(EContractOrdered, ThePanelKeepsToTheRightEdgeAndTheListFillsTheRest) {
    OpenWith({OrderedProduct("SA01", "1", "0")});
    ::SetWindowPos(Window(), nullptr, 0, 0, 1200, 700, SWP_NOMOVE | SWP_NOZORDER);
    Pump();
    RECT client{};
    ::GetClientRect(Window(), &client);
    // Measured against the client area, because the window's own 1200 by 700 may include a frame.
    EXPECT_EQ(RectOf(kEdge).right, client.right);
    const RECT list = RectOf(kList1);
    EXPECT_EQ(list.left, 0);
    EXPECT_EQ(list.top, 4);
    EXPECT_EQ(list.right, RectOf(kOrderHint).left - 2);
    EXPECT_EQ(list.bottom, client.bottom - 2);
}

} // namespace
} // namespace econtracttest
