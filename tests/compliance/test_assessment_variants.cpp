// What firm variants add to an assessment result on the questionnaire: the letter (34), the risk
// type (81), the confirmation (32; 27 keeps it pending), the customer's opinion (35), the hint to
// retake it (23), the frozen layout (13, 27), the cached risk level dropped (32) and the risk
// disclosure (67).
#include "questionnaire_fixture.h"

#include "orvanta/compliance/compliance_state.h"
#include "orvanta/resources/strings_compliance.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace cptest;
using orvtest::Button;
using orvtest::Cancel;
using orvtest::Ok;

namespace fs = std::filesystem;

namespace {

// Serves as the first result text throughout; where answers go out twice, kSecond stands for the
// other result, so the boxes show which of the two answers is on screen.
constexpr char kResult[] = "您的风险承受能力等级为：稳健型";
constexpr char kSecond[] = "测评结果已更新";

// Gives each test a questionnaire of one question, so a single press of the next button sends the
// answers as request 136 and runs the variant's steps. A test sets g_FirmVariant in its own body,
// because the base SetUp puts it back to 0.
class AssessmentVariants : public QuestionnaireFixture {
protected:
    void SetUp() override {
        QuestionnaireFixture::SetUp();
        // One question with two options, indexed 0 and 1. Choosing option 1 is what makes the
        // answer text "1;" in the expectations below.
        ServeContent(0, Questions({2}));
    }
    // Opens the questionnaire and answers its one question with option 1.
    void AnswerTheQuestionnaire() {
        // A failed ASSERT in a helper returns from the helper alone, and the test body goes on.
        // Calls on Screen() after such a failure may therefore meet a null pointer.
        ASSERT_NE(Open("fund.JJCP"), nullptr);
        Answer(1);
    }
    // Collects one field from each 136 request in sending order, so comparing the list with an
    // expected one checks the number of requests as well as their values.
    std::vector<std::string> Sent(int field) {
        std::vector<std::string> out;
        for (const hostsim::Request& r : Requests(136))
            out.push_back(r.Get(field));
        return out;
    }
    // Requires the question, the next button and the answer rows all to be gone; a half-hidden
    // screen counts as not hidden. The cancel button is not looked at here.
    bool Hidden() { return !IsShown(kQuestion) && !IsShown(kNext) && RowsShown() == 0; }
    // The host's view in display coordinates.
    RECT ViewOnScreen() {
        // The rectangle is mapped from the main window's client area to the screen as two points,
        // its top-left and bottom-right corners. The disclosure notice is given its position in
        // these coordinates.
        RECT rc{};
        Host().GetViewRect(&rc);
        ::MapWindowPoints(Host().MainWindow(), nullptr, reinterpret_cast<LPPOINT>(&rc), 2);
        return rc;
    }
    // Builds the text expected in variant 34's letter. The name, result and date go in unchanged,
    // so an empty name leaves the greeting with nothing between its two fixed parts.
    static std::string Letter(const std::string& name, const std::string& result, const std::string& date) {
        return "尊敬的" + name + "先生/(女士):\r\n\r\n    感谢您的参与！您的最新问卷测评结果为：" + result +
               " \r\n\r\n测评日期：" + date + "\r\n";
    }
};

// ---- The table -------------------------------------------------------------------------------------

struct BoxStep {
    // The text and the answer are scripted before the run, while the flags are compared with the
    // recorded box afterwards. A wrong flag therefore fails the test without disturbing the
    // sequence of steps.
    std::string text;
    UINT flags;
    hostsim::BoxAnswer answer;
};

// The cases fill this aggregate by position. A new member put in the middle shifts every value
// after it in each case, so add one at the end or go through the whole table.
struct VariantCase {
    const char* name;
    LONG variant;
    // Each row answers one request and is then used up. The list should be as long as modes and
    // answers, which hold one entry for each request sent.
    std::vector<hostsim::Row> results;        // the answers of the 136 requests, in order
    std::vector<BoxStep> boxes;               // the boxes shown, in order, and their answers
    // Null where the case opens no dialog; the test then leaves the dialog script empty.
    std::function<void(ui::Script&)> dialogs; // what the investor does in the dialogs
    std::vector<std::string> modes;           // field 113 of each 136 sent
    std::vector<std::string> answers;         // field 149 of each 136 sent
    const char* recorded;                     // "HaveJJCP" afterwards
    bool hidden;                              // the questionnaire hidden at the end
    BOOL confirmPending;                      // m_bConfirmPending at the end
    BOOL frozen;                              // m_bLayoutFrozen at the end
    // Holds IDs without flags. The questionnaire's own ID counts when it was opened with flag 1,
    // as the letter's third button does.
    std::vector<std::string> opened;          // features opened
};

class AssessmentVariantTable : public AssessmentVariants,
                               public ::testing::WithParamInterface<VariantCase> {};

// Scripts the server, the boxes and the dialogs first and then answers the questionnaire, since
// the whole chain of results, boxes and repeated requests runs inside that one call. Everything
// after it compares the end state with the case.
TEST_P(AssessmentVariantTable, ResultStepsOfTheVariant) {
    const VariantCase& c = GetParam();
    g_FirmVariant = c.variant;
    // Queued in order. In "LetterSendsAgain" the letter row meets the request with mode 3, and the
    // second row meets the repeated one with mode 0.
    for (const hostsim::Row& row : c.results)
        Server().Once(136, hostsim::RowsReply({row}));
    for (const BoxStep& b : c.boxes)
        ExpectBox(b.text, b.answer);
    if (c.dialogs)
        c.dialogs(Dialogs());
    AnswerTheQuestionnaire();

    // Has to be an ASSERT, as the loop below indexes Boxes() by the expected count and would run
    // past the end if fewer boxes had come up.
    ASSERT_EQ(Boxes().size(), c.boxes.size());
    for (size_t i = 0; i < c.boxes.size(); ++i)
        EXPECT_EQ(Boxes()[i].flags, c.boxes[i].flags) << i;
    EXPECT_EQ(Sent(113), c.modes);
    EXPECT_EQ(Sent(149), c.answers);
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), c.recorded);
    EXPECT_EQ(Hidden(), c.hidden);
    EXPECT_EQ(Screen()->m_bConfirmPending, c.confirmPending);
    EXPECT_EQ(Screen()->m_bLayoutFrozen, c.frozen);
    std::vector<std::string> opened;
    // Drops openings of the questionnaire with any flag but 1, so that the test's own opening does
    // not count. Other features are kept whatever their flag, so an unexpected one fails the case.
    for (const hostsim::OpenedFeature& f : Records().opened)
        if (f.id != "fund.JJCP" || f.flag == 1)
            opened.push_back(f.id);
    EXPECT_EQ(opened, c.opened);
    // Checked even where the button is hidden, because hiding and disabling are separate states. A
    // path that returned early and left the button disabled or the host busy would show up here.
    EXPECT_TRUE(IsEnabled(kNext));
    EXPECT_FALSE(Host().IsBusy());
}

// Puts the result text into field 149 and then adds the further fields a variant reads, such as
// 474 and 142 for the letter or 181 for the opinion.
hostsim::Row ResultRow(const std::string& text, std::vector<std::pair<int, std::string>> more = {}) {
    hostsim::Row row{{149, text}};
    for (auto& f : more)
        row.Set(f.first, f.second);
    return row;
}

// The same text as Letter("", kResult, "20260105"), written out because Letter is a protected
// member of the fixture and cannot be called from here. A change to the wording has to be made in
// both places.
const std::string kLetter = "尊敬的先生/(女士):\r\n\r\n    感谢您的参与！您的最新问卷测评结果为：" +
                            std::string(kResult) + " \r\n\r\n测评日期：20260105\r\n";
// Field 474 with "1" asks for the letter and field 142 carries its date. With "0" in 474, variant
// 34 shows the plain result box and records the result, as "NoLetterWithout474" expects.
const hostsim::Row kLetterRow = ResultRow(kResult, {{142, "20260105"}, {474, "1"}});

// Reading a row, with "ConfirmOk" as the example: the answers "1;" go with mode 2, the first
// result comes in a box with flags 0x21 and OK is pressed, the same "1;" goes again with mode 0,
// and the second result comes in a plain box. The case names become part of the test names, so
// they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Variants, AssessmentVariantTable,
    ::testing::Values(
        VariantCase{"Standard",
                    0,
                    {ResultRow(kResult)},
                    {{kResult, 0x40, Ok()}},
                    nullptr,
                    {"0"},
                    {"1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        // 34: the letter. Its first button sends the answers again with mode 0; the second hides the
        // questionnaire; the third opens the questionnaire anew. None records this answer.
        VariantCase{"LetterSendsAgain",
                    34,
                    {kLetterRow, ResultRow(kSecond)},
                    {{kLetter, 0x2F, Button(1)}, {kSecond, 0x40, Ok()}},
                    nullptr,
                    {"3", "0"},
                    {"1;", "1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        VariantCase{"LetterHides",
                    34,
                    {kLetterRow},
                    {{kLetter, 0x2F, Button(2)}},
                    nullptr,
                    {"3"},
                    {"1;"},
                    "<none>",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        VariantCase{"LetterRetakes",
                    34,
                    {kLetterRow},
                    {{kLetter, 0x2F, Button(3)}},
                    nullptr,
                    {"3"},
                    {"1;"},
                    "<none>",
                    false,
                    FALSE,
                    FALSE,
                    {"fund.JJCP"}},
        VariantCase{"NoLetterWithout474",
                    34,
                    {ResultRow(kResult, {{474, "0"}})},
                    {{kResult, 0x40, Ok()}},
                    nullptr,
                    {"3"},
                    {"1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        // 81: the text only inside the risk-type dialog.
        VariantCase{"RiskType",
                    81,
                    {ResultRow(kResult)},
                    {},
                    [](ui::Script& s) {
                        // The case expects no message boxes, so this dialog is the one place where
                        // the result text is checked. The check runs while the dialog is up, and
                        // Close then lets the remaining steps go on.
                        s.On(IDD_RISK_TYPE)
                            .Do([](HWND dlg) {
                                // Zeroed so that a failed read compares as an empty string and not
                                // as leftover bytes.
                                char text[256] = {};
                                ::GetDlgItemTextA(dlg, IDC_RISK_TYPE_TEXT, text, sizeof text);
                                EXPECT_STREQ(text, kResult);
                            })
                            .Close();
                    },
                    {"0"},
                    {"1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        // 32: confirmed with OK (mode 0) or Cancel (mode 1); the first result is recorded already.
        VariantCase{"ConfirmOk",
                    32,
                    {ResultRow(kResult), ResultRow(kSecond)},
                    {{kResult, 0x21, Ok()}, {kSecond, 0x40, Ok()}},
                    nullptr,
                    {"2", "0"},
                    {"1;", "1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        VariantCase{"ConfirmCancel",
                    32,
                    {ResultRow(kResult), ResultRow(kSecond)},
                    {{kResult, 0x21, Cancel()}, {kSecond, 0x40, Ok()}},
                    nullptr,
                    {"2", "1"},
                    {"1;", "1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        // 27: no confirmation box here; the flag stays set and the layout frozen.
        VariantCase{"NoConfirmIn27",
                    27,
                    {ResultRow(kResult)},
                    {{kResult, 0x40, Ok()}},
                    nullptr,
                    {"2"},
                    {"1;"},
                    "1",
                    true,
                    TRUE,
                    TRUE,
                    {}},
        // 35: the opinion, its mode by the risk level code; "%d;" of the choice appended and resent.
        VariantCase{"OpinionOfCode1",
                    35,
                    {ResultRow(kResult, {{181, "1"}}), ResultRow(kSecond)},
                    {{kSecond, 0x40, Ok()}},
                    [](ui::Script& s) {
                        // Code 1 sends the first answers with mode 1. Choosing to agree counts as
                        // 0, so "0;" is appended to "1;" and "1;0;" goes out with mode 0. With
                        // code 3 the next case presses OK at once and gets "1;1;".
                        s.On(IDD_RISK_OPINION)
                            .Do([](HWND dlg) {
                                EXPECT_FALSE(::IsWindowVisible(::GetDlgItem(dlg, IDC_OPINION_BEYOND)));
                                // OK is disabled until a choice is made, which is why the script
                                // clicks the agree option before it. Without that order the second
                                // request would not be sent.
                                EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(dlg, IDOK)));
                            })
                            .Click(IDC_OPINION_AGREE)
                            .Click(IDOK);
                    },
                    {"1", "0"},
                    {"1;", "1;0;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        VariantCase{"OpinionOfAnotherCode",
                    35,
                    {ResultRow(kResult, {{181, "3"}}), ResultRow(kSecond)},
                    {{kSecond, 0x40, Ok()}},
                    [](ui::Script& s) { s.On(IDD_RISK_OPINION).Click(IDOK); },
                    {"1", "0"},
                    {"1;", "1;1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        VariantCase{"OpinionCancelled",
                    35,
                    {ResultRow(kResult, {{181, "1"}})},
                    {},
                    [](ui::Script& s) { s.On(IDD_RISK_OPINION).Click(IDCANCEL); },
                    {"1"},
                    {"1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        // 23: the hint to retake it; 13: the layout frozen.
        VariantCase{"RetakeHint",
                    23,
                    {ResultRow(kResult)},
                    {{kResult, 0x40, Ok()}, {"若您对本次测评结果不满意,请重新答题.", 0x40, Ok()}},
                    nullptr,
                    {"0"},
                    {"1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}},
        VariantCase{"Frozen",
                    13,
                    {ResultRow(kResult)},
                    {{kResult, 0x40, Ok()}},
                    nullptr,
                    {"0"},
                    {"1;"},
                    "1",
                    true,
                    FALSE,
                    TRUE,
                    {}},
        // 67 without the disclosure file: no notice; the rest runs.
        VariantCase{"NoDisclosureFile",
                    67,
                    {ResultRow(kResult)},
                    {{kResult, 0x40, Ok()}},
                    nullptr,
                    {"0"},
                    {"1;"},
                    "1",
                    true,
                    FALSE,
                    FALSE,
                    {}}),
    [](const ::testing::TestParamInfo<VariantCase>& i) { return std::string(i.param.name); });

// ---- The letter (34) --------------------------------------------------------------------------------

TEST_F(AssessmentVariants, LetterGreetsTheCustomerInTheHostsExtendedBox) {
    g_FirmVariant = 34;
    std::strcpy(g_RiskCustomerName, "张明远");
    // The date has dashes here and none in the table. Both appear in the letter as they came,
    // which shows that the text is not parsed or reformatted.
    Server().Once(136, hostsim::RowsReply({ResultRow(kResult, {{142, "2026-01-05"}, {474, "1"}})}));
    // The second button hides the questionnaire without sending again, so one server answer and
    // one box are enough for this test.
    ExpectBox(Letter("张明远", kResult, "2026-01-05"), Button(2));
    AnswerTheQuestionnaire();
    ASSERT_EQ(Boxes().size(), 1u);
    const hostsim::BoxRecord& box = Boxes()[0];
    EXPECT_EQ(box.kind, hostsim::BoxKind::MessageBoxEx);
    EXPECT_EQ(box.caption, "提示");
    EXPECT_EQ(box.option, 1);
    // Three captions separated by commas, of which the third alone has text. It belongs to the
    // button that opens the questionnaire anew.
    EXPECT_EQ(box.buttons, ",,重新问卷测评");
    EXPECT_EQ(box.owner, Window());
}

// The result and the date are read into 126-byte buffers: cut at a character boundary.
TEST_F(AssessmentVariants, LongLetterFieldsAreCutAtACharacterBoundary) {
    g_FirmVariant = 34;
    // The single byte in front puts the character boundaries at odd offsets, so that byte 125 ends
    // a whole character. The loop adds four bytes at a time and stops at 201, well beyond the
    // buffer.
    std::string result = "a";
    while (result.size() < 200)
        result += "稳健";
    // 130 one-byte characters, so the last five are lost: a 126-byte buffer keeps 125 and its
    // terminating zero.
    const std::string date(130, '9');
    Server().Once(136, hostsim::RowsReply({ResultRow(result, {{142, date}, {474, "1"}})}));
    // "a" and 62 characters of two bytes: 125 bytes; the date's first 125.
    ExpectBox(Letter("", result.substr(0, 125), date.substr(0, 125)), Button(2));
    AnswerTheQuestionnaire();
}

// ---- The confirmation (32) ----------------------------------------------------------------------

// The first result is recorded before the investor confirms it, and the answers are emptied once
// they went again.
TEST_F(AssessmentVariants, Variant32RecordsBeforeTheConfirmation) {
    g_FirmVariant = 32;
    Server().Once(136, hostsim::RowsReply({ResultRow(kResult)}));
    // The first request gets its result and the repeated one gets no answer. This holds the screen
    // between the two results, where the emptied answers and the cleared flag can be seen.
    Server().On(136, hostsim::NoAnswerReply());
    std::string recordedWhenAsked;
    hostsim::BoxExpectation box;
    box.text = kResult;
    box.answer = Ok();
    // Reads the record while the box is still open. Read after the run, the value would not tell
    // whether the result was recorded before or after the investor pressed OK.
    box.whileOpen = [&]() { recordedWhenAsked = Stored("JJCPCheckRiskFlag", "HaveJJCP"); };
    Expect(box);
    AnswerTheQuestionnaire();
    EXPECT_EQ(recordedWhenAsked, "1");
    ASSERT_EQ(Requests(136).size(), 2u);
    EXPECT_EQ(Requests(136)[1].Get(113), "0");
    EXPECT_STREQ(Screen()->GetAnswers(), "");
    // Cleared once the investor has confirmed, without waiting for the second result. Variant 27
    // differs: its flag stays set.
    EXPECT_EQ(Screen()->m_bConfirmPending, FALSE);
    // Still on screen, waiting for the second result.
    EXPECT_TRUE(IsShown(kQuestion));
    // The second request is still open, so the next button stays disabled; in the table cases,
    // where each request is answered, it ends up enabled.
    EXPECT_FALSE(IsEnabled(kNext));
}

// ---- The cached risk level (32) ---------------------------------------------------------------------

TEST_F(AssessmentVariants, Variant32DropsTheCachedRiskLevel) {
    g_FirmVariant = 32;
    // A risk level the host keeps, as the risk-status answer left it.
    Server().Once(140, hostsim::RowsReply({hostsim::Row{{181, "C3"}}}));
    {
        IKxClient* client = Host().GetClient();
        IKxJob* job = client->CreateJob(0, 0);
        job->SetFuncNo(140);
        job->Send(nullptr, 0, 0, 0);
        // The job must have its answer before it is put into the cache, so the test waits for it
        // here. This is request 140 and does not touch the 136 answers queued below.
        ASSERT_EQ(job->Wait(10000, 1), 0);
        Host().PutCachedAnswer("JJFXJB", job, 0);
        job->Release();
        client->Release();
    }
    Server().Once(136, hostsim::RowsReply({ResultRow(kResult)}));
    Server().Once(136, hostsim::RowsReply({ResultRow(kSecond)}));
    ExpectBox(kResult, Ok());
    ExpectBox(kSecond, Ok());
    AnswerTheQuestionnaire();

    // Keeps the calls under this name that are not puts, which leaves out the test's own put. It
    // has to run before the lookup at the end of the test, which would otherwise be able to join
    // the list.
    std::vector<hostsim::CacheCall> drops;
    for (const hostsim::CacheCall& call : Records().cache)
        if (call.name == "JJFXJB" && !call.put)
            drops.push_back(call);
    // Dropped once, after the second result (the first one asked for the confirmation).
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0].flag, 1);
    // A hit shows that the level was still in the cache when it was dropped. Without this check,
    // the empty lookup below would also pass if the entry had never been stored.
    EXPECT_TRUE(drops[0].hit);
    IKxClient* client = Host().GetClient();
    EXPECT_EQ(Host().GetCachedAnswer(client, "JJFXJB", 0), nullptr);
    client->Release();
}

// ---- The frozen layout (13, 27) -----------------------------------------------------------------------

TEST_F(AssessmentVariants, FrozenLayoutKeepsTheButtonsHiddenOnAResize) {
    // Variant 27 ends with the questionnaire hidden and the layout frozen. Laying the screen out
    // again for the new size must not bring the buttons back.
    g_FirmVariant = 27;
    ServeResult(0, kResult);
    ExpectBox(kResult, Ok());
    AnswerTheQuestionnaire();
    Host().ResizeView(700, 500);
    Pump();
    EXPECT_FALSE(IsShown(kNext));
    // Checked by itself, as Hidden() does not cover the cancel button.
    EXPECT_FALSE(IsShown(kCancel));
}

// ---- The opinion dialog and the notice need the host's main window ----------------------------------------

class AssessmentWithoutMainWindow : public AssessmentVariants, public ::testing::WithParamInterface<LONG> {};

// Runs variants 35 and 67 up to the point where they need a parent window for their dialog. Each
// must then stop without showing it and leave the screen usable.
TEST_P(AssessmentWithoutMainWindow, ReturnsQuietlyWithTheButtonsEnabled) {
    g_FirmVariant = GetParam();
    // The process ID keeps test programs running at the same time out of each other's directory.
    fs::path home = fs::temp_directory_path() / ("orv_nomain_" + std::to_string(getpid()));
    fs::create_directories(home);
    // Variant 67 shows no notice without this file either. With the file in place, the absent main
    // window is what accounts for the count of 0.
    fs::copy_file(fs::path(ORV_SOURCE_DIR) / "tests/compliance/data/xtfxjs.txt", home / "xtfxjs.txt",
                  fs::copy_options::overwrite_existing);
    Settings().homeDir = home.string() + "/";
    int notices = 0;
    // Takes the place of the real notice and counts its calls. Returning IDOK means a notice shown
    // by mistake would also be confirmed.
    SetRiskDisclosureNoticeHook([&](const RiskDisclosureNotice&) {
        ++notices;
        return IDOK;
    });
    Settings().noMainWindow = true;
    Server().Once(136, hostsim::RowsReply({ResultRow(kResult, {{181, "1"}})}));
    // Variant 35 goes to its opinion dialog without a result box, so a box is expected for 67
    // alone.
    if (GetParam() == 67)
        ExpectBox(kResult, Ok());
    AnswerTheQuestionnaire();
    EXPECT_EQ(notices, 0);
    EXPECT_TRUE(IsEnabled(kNext));
    EXPECT_FALSE(Host().IsBusy());
    if (GetParam() == 35) {
        // The opinion is still due and the questionnaire on screen.
        EXPECT_TRUE(IsShown(kQuestion));
        // Still set because no opinion could be asked for. The single request checked below
        // confirms that the answers did not go out again without one.
        EXPECT_EQ(Screen()->m_bOpinionPending, TRUE);
    }
    EXPECT_EQ(Requests(136).size(), 1u);
    // With an error code passed in, a failed removal is ignored and does not throw out of the
    // test.
    std::error_code ec;
    fs::remove_all(home, ec);
}

INSTANTIATE_TEST_SUITE_P(Variants, AssessmentWithoutMainWindow, ::testing::Values(35, 67),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return "Variant" + std::to_string(info.param);
                         });

// ---- The risk disclosure (67) ------------------------------------------------------------------------

class RiskDisclosure : public AssessmentVariants {
protected:
    // The base SetUp comes first because it sets the variant to 0 and clears the notice hook; run
    // afterwards, it would undo both settings made here.
    void SetUp() override {
        AssessmentVariants::SetUp();
        g_FirmVariant = 67;
        m_home = fs::temp_directory_path() / ("orv_disclosure_" + std::to_string(getpid()));
        fs::create_directories(m_home);
        Settings().homeDir = m_home.string() + "/";
        // The hook keeps a copy of each notice for the test to examine later. It reads
        // m_noticeResult when it is called, so a test can still change the result after SetUp.
        SetRiskDisclosureNoticeHook([this](const RiskDisclosureNotice& n) {
            m_notices.push_back(n);
            return m_noticeResult;
        });
        ServeResult(0, kResult);
    }
    // The hook captures this fixture, so it is removed before the object goes away; a later call
    // would otherwise use a destroyed fixture.
    void TearDown() override {
        AssessmentVariants::TearDown();
        SetRiskDisclosureNoticeHook(nullptr);
        std::error_code ec;
        fs::remove_all(m_home, ec);
    }
    // Left to each test and not done in SetUp, because other tests need the file to be absent or
    // write an oversized one of their own.
    void PlaceTheFile() {
        fs::copy_file(fs::path(ORV_SOURCE_DIR) / "tests/compliance/data/xtfxjs.txt", m_home / "xtfxjs.txt",
                      fs::copy_options::overwrite_existing);
    }
    // Reads the original in binary mode, so that line ends and bytes match what the notice should
    // show without any conversion.
    static std::string FileText() {
        std::ifstream in(fs::path(ORV_SOURCE_DIR) / "tests/compliance/data/xtfxjs.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    size_t Op64Calls() { return Records().Calls("Op64").size(); }

    fs::path m_home;
    std::vector<RiskDisclosureNotice> m_notices;
    INT_PTR m_noticeResult = IDOK;
};

TEST_F(RiskDisclosure, NoticeShowsTheFileAndTodaysDateThenAsksOp64) {
    PlaceTheFile();
    // The notice takes its date from the simulated clock, so it is set before the questionnaire is
    // answered. 2026-03-09 becomes "2026年03月09日", with the leading zeros kept.
    SetClock("2026-03-09", "10:15");
    ExpectBox(kResult, Ok());
    AnswerTheQuestionnaire();
    ASSERT_EQ(m_notices.size(), 1u);
    const RiskDisclosureNotice& n = m_notices[0];
    EXPECT_EQ(n.nStyle, 9);
    EXPECT_EQ(std::string(n.strCaption), "溪桐风险揭示书");
    EXPECT_EQ(std::string(n.strText), FileText() + "2026年03月09日");
    ASSERT_NE(n.pParent, nullptr);
    EXPECT_EQ(n.pParent->GetSafeHwnd(), Host().MainWindow());
    // The notice should cover the host's view exactly, so all four edges are compared in screen
    // coordinates.
    const RECT view = ViewOnScreen();
    EXPECT_EQ(n.rcScreen.left, view.left);
    EXPECT_EQ(n.rcScreen.top, view.top);
    EXPECT_EQ(n.rcScreen.right, view.right);
    EXPECT_EQ(n.rcScreen.bottom, view.bottom);
    EXPECT_EQ(Op64Calls(), 1u);
    // The steps before it ran: recorded and hidden.
    EXPECT_EQ(Stored("JJCPCheckRiskFlag", "HaveJJCP"), "1");
    EXPECT_TRUE(Hidden());
}

TEST_F(RiskDisclosure, NoticeNotConfirmedAsksNoOp64) {
    PlaceTheFile();
    // Read by the hook when the notice comes up. The notice is shown as before, but a result other
    // than IDOK must not lead to Op64.
    m_noticeResult = IDCANCEL;
    ExpectBox(kResult, Ok());
    AnswerTheQuestionnaire();
    EXPECT_EQ(m_notices.size(), 1u);
    EXPECT_EQ(Op64Calls(), 0u);
}

// A missing file skips the notice altogether, whereas a file that is too large still brings one up
// with an empty text. Callers can tell the two cases apart by the number of notices.
TEST_F(RiskDisclosure, MissingFileShowsNoNotice) {
    ExpectBox(kResult, Ok());
    AnswerTheQuestionnaire();
    EXPECT_TRUE(m_notices.empty());
    EXPECT_EQ(Op64Calls(), 0u);
    EXPECT_TRUE(Hidden());
}

TEST_F(RiskDisclosure, FileOver8MiBGivesAnEmptyNoticeAndATraceLine) {
    {
        std::ofstream out(m_home / "xtfxjs.txt", std::ios::binary);
        // One byte over the limit: 8 * 1024 * 1024 + 1 = 8388609, the size that the trace line
        // must name.
        out << std::string(8 * 1024 * 1024 + 1, 'x');
    }
    ExpectBox(kResult, Ok());
    AnswerTheQuestionnaire();
    ASSERT_EQ(m_notices.size(), 1u);
    // Entirely empty: the date is left out too, and is not shown on its own.
    EXPECT_TRUE(m_notices[0].strText.IsEmpty());
    EXPECT_NE(Trace().find("risk disclosure: the file has 8388609 bytes"), std::string::npos) << Trace();
}

TEST_F(RiskDisclosure, FileThatCannotBeReadGivesAnEmptyText) {
    // Calls the reader directly, with no questionnaire open. A file that cannot be opened gives an
    // empty text without the date.
    EXPECT_TRUE(ReadRiskDisclosureText(&Host(), CString((m_home / "absent.txt").c_str())).IsEmpty());
    // A file of 8 MiB exactly is still read.
    {
        std::ofstream out(m_home / "big.txt", std::ios::binary);
        out << std::string(8 * 1024 * 1024, 'y');
    }
    SetClock("2026-01-05", "09:30");
    const CString text = ReadRiskDisclosureText(&Host(), CString((m_home / "big.txt").c_str()));
    // All 8388608 bytes and the date must be there, so the limit is inclusive and applies to the
    // file alone, not to the file with the date added.
    EXPECT_EQ(text.GetLength(), 8 * 1024 * 1024 + static_cast<int>(std::strlen("2026年01月05日")));
}

} // namespace
