// The batch fund-account opening screen "fund.PLJJKH": the companies offered (the list leaves out
// those with an account), the queries of activation and refresh, the checks of "确认", one opening
// per ticked company and the summary of the batch, and the keyboard chain of the form.
#include "account_opening_fixture.h"

#include "orvanta/resources/dialogs_compliance.h"

#include "orvanta/accounts/pljjkh.h"

#include <algorithm>
#include <utility>

namespace accounttest {
namespace {

// The fixture gives the investor four companies, an account at one of them, and registered data
// for the form; the tests tick rows, confirm and read back what was sent. Opening the screen
// queries 2126, 2124 and 2118, and a confirm sends one further 2118 per ticked company, told apart
// from a reading by field 113. These openings carry the size of the batch as their tag, and the
// last answer brings the summary and a new accounts query. Replies and expected boxes must be
// registered before the press, because the press runs through to the summary unless answers are
// held.
constexpr int kType = 6109;
constexpr int kCert = 6106;
constexpr int kAddress = 6215;
constexpr int kPostcodeEdit = 6218;
constexpr int kPhoneEdit = 6220;
constexpr int kMailing = 6114;
constexpr int kDividendList = 6077;
constexpr int kCertNo = 6238;
constexpr int kCustomer = 6233;
constexpr int kCustomerName = 6235;
constexpr int kConfirm = 6161;
constexpr int kAll = 6249;
constexpr int kNone = 6250;
constexpr int kNote = 6253;
constexpr int kCompanyList = 100;

const char kScreen[] = "fund.PLJJKH";

// Sets up the logged-in investor and the three answers before a test opens the screen. Tests that
// need other answers replace them first, since the opening reads them at once.
class BatchOpening : public AccountOpeningTest {
protected:
    void SetUp() override {
        AccountOpeningTest::SetUp();
        ASSERT_NE(Host().CurrentUser(), nullptr);
        // Set before the screen opens: the form shows this name, and the openings repeat it in 122
        // and 464.
        Host().CurrentUser()->SetCustomerName("张明远");
        // Four companies; the investor holds an account at 000088.
        Answer(2124, {{{426, "000088"}, {401, "远帆基金"}},
                      {{426, "000099"}, {401, "青岚基金"}},
                      {{426, "000019"}, {401, "松石基金"}},
                      {{426, "000066"}, {401, "白桦基金"}}});
        // This account hides 000088 from the list, but row numbers go on counting in the company
        // answer: 0 is 000088, 1 is 000099, 2 is 000019 and 3 is 000066.
        Answer(2126, {{{417, "A80012345678"}, {426, "000088"}}});
        Answer(2118, {{{950, "上海市示例路88号"},
                       {128, "021-55550101"},
                       {953, "200120"},
                       {454, "310101199001011234"}}});
    }
    IFeature* OpenBatch(int variant = 0) {
        IFeature* f = OpenScreen(variant, kScreen);
        Pump();
        return f;
    }
    hostsim::ListControl* Companies() { return List(kCompanyList); }
    // Takes rows of the company answer, not positions on display. The lowest useful row is 1 with
    // the default data, because row 0 is left out of the list.
    void TickRows(std::initializer_list<int> rows) {
        for (int r : rows) {
            ASSERT_TRUE(Companies()->Tick(r)) << r;
        }
    }
    // Readings and openings share function 2118; the value "1" in 113 picks out the openings and
    // keeps their sending order.
    std::vector<hostsim::Request> Openings() {
        std::vector<hostsim::Request> out;
        for (const hostsim::Request& r : Requests(2118)) {
            if (FieldOf(r, 113) == "1") {
                out.push_back(r);
            }
        }
        return out;
    }
    static std::string FieldOf(const hostsim::Request& r, int id) {
        for (const auto& f : r.fields) {
            if (f.id == id) {
                return f.text;
            }
        }
        return "<none>";
    }
    // The 27 fields of an opening, for a company, as the form holds them by default.
    static std::vector<orvtest::FieldValue> OpeningFields(const std::string& company,
                                                          const std::string& dividend = "1") {
        using orvtest::Text;
        // Address, telephone, postal code and document number repeat the registered data of the
        // setup; values the form was not given go out empty rather than being left out. The
        // dividend choice in 466 is the one default a caller can change besides the company.
        return {Text(122, "张明远"),
                Text(426, company),
                Text(950, "上海市示例路88号"),
                Text(128, "021-55550101"),
                Text(129, ""),
                Text(450, "1"),
                Text(417, ""),
                Text(452, "0"),
                Text(454, "310101199001011234"),
                Text(455, ""),
                Text(456, ""),
                Text(463, ""),
                Text(457, ""),
                Text(458, ""),
                Text(464, "张明远"),
                Text(459, ""),
                Text(465, ""),
                Text(466, dividend),
                Text(467, "1"),
                Text(468, ""),
                Text(469, ""),
                Text(402, ""),
                Text(952, ""),
                Text(953, "200120"),
                Text(125, "-1"),
                Text(123, ""),
                Text(113, "1")};
    }
    void PressConfirm() { Click(kConfirm); }
};

// ---- Opening ----

TEST_F(BatchOpening, TheFormAndTheListsAsOpened) {
    ASSERT_NE(OpenBatch(), nullptr);
    const ListState type = ListOf(kType);
    EXPECT_EQ(type.texts, (std::vector<std::string>{"机构", "个人"}));
    EXPECT_EQ(type.data, (std::vector<long>{0, 1}));
    EXPECT_EQ(type.selected, 1);
    // The type is fixed to the second entry with data 1, which is why the openings carry 450 "1".
    EXPECT_FALSE(type.enabled);
    const ListState cert = ListOf(kCert);
    EXPECT_EQ(cert.texts.size(), 8u);
    EXPECT_EQ(cert.texts.front(), "身份证");
    EXPECT_EQ(cert.texts.back(), "其它");
    EXPECT_EQ(cert.selected, 0);
    // Looks up the text of the selected entry, so the check holds whatever its position is.
    EXPECT_EQ(ListOf(kMailing).texts[static_cast<size_t>(ListOf(kMailing).selected)], "不寄送");
    EXPECT_EQ(ListOf(kMailing).data, (std::vector<long>{1, 2, 3, 4, 5}));
    EXPECT_EQ(ListOf(kDividendList).texts[static_cast<size_t>(ListOf(kDividendList).selected)], "现金分红");
    EXPECT_THAT(TextOf(kCustomerName), orvtest::TextIs("张明远"));
    EXPECT_THAT(TextOf(kCustomer), orvtest::TextIs(Host().CurrentUser()->GetUserId()));
    // The registered data of the reading.
    EXPECT_THAT(TextOf(kCertNo), orvtest::TextIs("310101199001011234"));
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("上海市示例路88号"));
    ASSERT_NE(HostCtl(kNote), nullptr);
    // 255 is pure red, as a Windows colour value keeps red in its lowest byte.
    EXPECT_EQ(HostCtl(kNote)->TextColor(), 255u);
    // Read in screen coordinates and then mapped into the screen's window, so the expected
    // position does not depend on where that window stands.
    RECT list{};
    ::GetWindowRect(Item(kCompanyList), &list);
    ::MapWindowPoints(nullptr, Window(), reinterpret_cast<POINT*>(&list), 2);
    EXPECT_EQ(list.left, 315);
    EXPECT_EQ(list.top, 28);
    EXPECT_EQ(list.right - list.left, 265);
    EXPECT_EQ(list.bottom - list.top, 172);
}

TEST_F(BatchOpening, ActivationAsksForAccountsCompaniesAndTheRegisteredData) {
    ASSERT_NE(OpenBatch(), nullptr);
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2126), {orvtest::Text(132, "-1"), orvtest::Text(113, "-1")}));
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2124), {orvtest::Text(132, "-1"), orvtest::Text(113, "-1")}));
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2118), {orvtest::Text(113, "0")}));
    // The reading of an activation has tag 0, while the one that follows a risk status in a
    // refresh has 2118, so the same query can be told apart by its origin.
    EXPECT_EQ(LastRequest(2118).tag, 0);
    EXPECT_TRUE(IsEnabled(kConfirm));
}

// Text is the filter the screen must hand to the list for these accounts, and shown the number of
// companies left of the four.
struct ExclusionCase {
    const char* name;
    std::vector<std::string> accounts;
    const char* text;
    size_t shown;
};

// The filter starts with a minus sign and has a comma after each code, as in "-000088,-000019,".
// Without an account it is "-0", which hides none of the four companies.
const ExclusionCase kExclusions[] = {
    {"NoAccount", {}, "-0", 4},
    {"OneAccount", {"000088"}, "-000088,", 3},
    {"TwoAccounts", {"000088", "000019"}, "-000088,-000019,", 2},
};

void PrintTo(const ExclusionCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchOpeningExclusion : public BatchOpening, public ::testing::WithParamInterface<ExclusionCase> {};

TEST_P(BatchOpeningExclusion, TheListLeavesOutTheCompaniesWithAnAccount) {
    const ExclusionCase& c = GetParam();
    std::vector<hostsim::Row> rows;
    for (const std::string& code : c.accounts) {
        rows.push_back(hostsim::Row{{426, code}, {417, "A" + code}});
    }
    Server().On(2126, hostsim::RowsReply(rows));
    ASSERT_NE(OpenBatch(), nullptr);
    std::string filter;
    // Walks through all the commands and keeps the last filter set on column 426, since an earlier
    // one may have been replaced when the accounts arrived.
    for (const hostsim::ListCommand& cmd : Companies()->Commands()) {
        if (cmd.message == TLM_SETCOLUMN && cmd.wParam == 426) {
            filter = cmd.lText;
        }
    }
    EXPECT_EQ(filter, c.text);
    EXPECT_EQ(Companies()->ShownRows().size(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(Accounts, BatchOpeningExclusion, ::testing::ValuesIn(kExclusions),
                         [](const ::testing::TestParamInfo<ExclusionCase>& info) { return info.param.name; });

struct KeptCase {
    const char* name;
    bool accountsKept;
    std::vector<int> sent; // the opening's request, then the activation's (one query out is not sent twice)
};

// With nothing kept, the accounts query leads and the activation does not repeat it. With the
// accounts kept, the opening skips them, so 2124 leads and the activation's own 2126 follows.
const KeptCase kKept[] = {
    {"NothingKept", false, {2126, 2124, 2118}},
    {"AccountsKept", true, {2124, 2126, 2118}},
};

void PrintTo(const KeptCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchOpeningKept : public BatchOpening, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(BatchOpeningKept, TheOpeningAsksOnlyForWhatIsNotKept) {
    const KeptCase& c = GetParam();
    if (c.accountsKept) {
        PutNamedAnswer("JJZHCX", 2126, {{{426, "000088"}}});
    }
    const size_t before = AllRequests().size();
    ASSERT_NE(OpenBatch(), nullptr);
    std::vector<int> sent;
    for (size_t i = before; i < AllRequests().size(); ++i) {
        // The function number sits in the low 16 bits, so the rest is masked off before comparing.
        // The risk status query 140 is left out, as the table is about the three data queries.
        const int func = AllRequests()[i].funcNo & 0xFFFF;
        if (func != 140) {
            sent.push_back(func);
        }
    }
    EXPECT_EQ(sent, c.sent);
}

INSTANTIATE_TEST_SUITE_P(Kept, BatchOpeningKept, ::testing::ValuesIn(kKept),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return info.param.name; });

// ---- Refresh ----

struct RefreshCase {
    const char* name;
    bool active;
    const char* have;     // HaveJJCPCheckRiskFlag, null: none stored
    const char* state;    // JJCPCheckRiskFlag
    const char* type;     // KHTYPE
    const char* jjcp;     // WTFUNC/JJCP
    const char* expected; // "clear", "140", "assessment" or "queries"
};

// The rows walk through the decision: an inactive screen just clears; an active one without a
// stored status asks for it with 140; state "0" with type "0" and the setting on leads to the
// assessment. Changing any one of those three brings the queries instead. A type of "x" counts as
// 0, hence as a person.
const RefreshCase kRefreshes[] = {
    {"AnotherScreenActiveClearsOnly", false, "1", "1", "0", "1", "clear"},
    {"NoStatusAsksForIt", true, nullptr, nullptr, nullptr, "1", "140"},
    {"NotAssessedOpensTheAssessment", true, "1", "0", "0", "1", "assessment"},
    {"NotAssessedWithoutTheSettingQueries", true, "1", "0", "0", "0", "queries"},
    {"AnInstitutionQueries", true, "1", "0", "1", "1", "queries"},
    {"AssessedQueries", true, "1", "1", "0", "1", "queries"},
    {"ATypeOfLettersReadsAsZero", true, "1", "0", "x", "1", "assessment"},
};

void PrintTo(const RefreshCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchOpeningRefresh : public BatchOpening, public ::testing::WithParamInterface<RefreshCase> {
protected:
    // A null value leaves the stored key as it is, so a row can say that nothing is known without
    // writing an empty text.
    void UserFlag(const std::string& key, const char* value) {
        if (!value) {
            return;
        }
        const std::string user = Host().CurrentUser()->GetUserId();
        // The section name begins with the user's id, so the flags belong to one investor.
        ASSERT_TRUE(
            Profile(hostsim::ProfileKind::kUser).SetValue(user + "_JJCPCheckRiskFlag", key.c_str(), value));
    }
};

TEST_P(BatchOpeningRefresh, TheAssessmentDecidesBetweenTheQueriesAndTheAssessment) {
    const RefreshCase& c = GetParam();
    ConfigKey("WTFUNC", "JJCP", c.jjcp);
    IFeature* f = OpenBatch();
    ASSERT_NE(f, nullptr);
    // The status the settings' own query stored is replaced (none: the have-key cleared).
    UserFlag("HaveJJCPCheckRiskFlag", c.have ? c.have : "0");
    UserFlag("JJCPCheckRiskFlag", c.state);
    UserFlag("KHTYPE", c.type);
    UserFlag("HaveJJCP", c.have ? "0" : nullptr);
    if (!c.active) {
        // Opening another screen takes the activity away while the batch screen stays open, so the
        // refresh below reaches an inactive window.
        ASSERT_NE(Open("fund.JJKH_OTHER"), nullptr);
    }
    // Counted after the other screen has opened, which keeps its requests out of the comparison.
    const size_t before = AllRequests().size();
    if (std::string(c.expected) == "assessment") {
        // Registered for this outcome alone; in the other rows a box would be unexpected.
        ExpectBox("您尚未做投资人风险承受能力评估，请先进行测评然后才能正常开户!");
    }
    ::SendMessageA(f->GetHwnd(), WM_FEATURE_REFRESH, 0, 0);
    Pump();
    // This screen's requests (the assessment, once open, asks for its own).
    std::vector<int> sent;
    for (size_t i = before; i < AllRequests().size(); ++i) {
        const int func = AllRequests()[i].funcNo & 0xFFFF;
        if (func == 140 || func == 2126 || func == 2124 || func == 2118) {
            sent.push_back(func);
        }
    }
    const std::string expected = c.expected;
    if (expected == "clear" || expected == "assessment") {
        EXPECT_TRUE(sent.empty());
    } else if (expected == "140") {
        // The status asked for; its answer (assessed) brings the three queries.
        EXPECT_EQ(sent, (std::vector<int>{140, 2126, 2124, 2118}));
    } else {
        EXPECT_EQ(sent, (std::vector<int>{2126, 2124, 2118}));
    }
    bool assessed = false;
    for (const auto& o : Records().opened) {
        assessed = assessed || o.id == "fund.JJCP";
    }
    // Checked in both directions: the assessment must open where the row says so and must stay
    // closed in all the others.
    EXPECT_EQ(assessed, expected == "assessment");
    // The form was cleared in every case (the registered data come again only with a reading).
    if (expected == "clear" || expected == "assessment") {
        // Goes through the window of the batch screen itself, because another screen may be in
        // front by now.
        EXPECT_EQ(::GetWindowTextLengthA(::GetDlgItem(f->GetHwnd(), kCertNo)), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Refresh, BatchOpeningRefresh, ::testing::ValuesIn(kRefreshes),
                         [](const ::testing::TestParamInfo<RefreshCase>& info) { return info.param.name; });

TEST_F(BatchOpening, TheRiskStatusAnswerIsStoredAndTheQueriesFollow) {
    IFeature* f = OpenBatch();
    ASSERT_NE(f, nullptr);
    // Provided after the screen has opened, so that it answers the status query of the refresh.
    Answer(140, {{{1223, "1"}, {450, "0"}}});
    ::SendMessageA(f->GetHwnd(), WM_FEATURE_REFRESH, 0, 0);
    Pump();
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(140), {orvtest::Text(234, "0")}));
    EXPECT_EQ(LastRequest(140).tag, 140);
    EXPECT_EQ(LastRequest(2118).tag, 2118);
    const std::string user = Host().CurrentUser()->GetUserId();
    hostsim::ProfileStore& profile = Profile(hostsim::ProfileKind::kUser);
    // The answer's 1223 "1" becomes the state and its 450 "0" the type. The first have-key records
    // that a status is stored, and HaveJJCP follows as "0".
    for (const auto& kv : {std::pair<const char*, const char*>{"JJCPCheckRiskFlag", "1"},
                           {"HaveJJCPCheckRiskFlag", "1"},
                           {"KHTYPE", "0"},
                           {"HaveJJCP", "0"}}) {
        const char* value = profile.GetValue(user + "_JJCPCheckRiskFlag", kv.first);
        EXPECT_STREQ(value ? value : "<none>", kv.second) << kv.first;
    }
    // The reading after the status fills the form like any other.
    EXPECT_THAT(TextOf(kCertNo), orvtest::TextIs("310101199001011234"));
}

// A status asked for one investor that comes after another has logged in is for no one here: no
// one's flags are written and no reading follows (the first investor's user may be gone, and was
// once called after its last release).
TEST_F(BatchOpening, ARiskStatusThatComesAfterAnotherInvestorLoggedInIsIgnored) {
    IFeature* f = OpenBatch();
    ASSERT_NE(f, nullptr);
    const std::string first = Host().CurrentUser()->GetUserId();
    hostsim::ProfileStore& profile = Profile(hostsim::ProfileKind::kUser);
    // Marks the first investor's status as not stored, which makes the refresh ask for it with
    // 140.
    ASSERT_TRUE(profile.SetValue(first + "_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "0"));
    Answer(140, {{{1223, "1"}, {450, "0"}}});
    // Keeps the status answer out until the second investor is logged in; answered at once, it
    // would still belong to the first.
    HoldAnswers();
    ::SendMessageA(f->GetHwnd(), WM_FEATURE_REFRESH, 0, 0);
    Pump();
    // Makes sure that the query still out was sent by this screen; otherwise the late answer would
    // prove nothing about it.
    ASSERT_EQ(LastRequest(140).hwnd, f->GetHwnd());
    const std::string second = "87654321";
    Host().LogIn(second);
    // Counted after the login, so that requests caused by the change of user are not included.
    const size_t before = AllRequests().size();
    HoldAnswers(false);
    ReleaseAnswers();
    // Other windows may send requests meanwhile; what must not happen is a follow-up from this
    // one.
    for (size_t i = before; i < AllRequests().size(); ++i)
        EXPECT_NE(AllRequests()[i].hwnd, f->GetHwnd()) << AllRequests()[i].Describe();
    // Both investors are checked, since the late state could have been written under the old user
    // or under the new one.
    for (const std::string& user : {first, second}) {
        const char* state = profile.GetValue(user + "_JJCPCheckRiskFlag", "JJCPCheckRiskFlag");
        EXPECT_EQ(state, nullptr) << user;
    }
    EXPECT_TRUE(Faults().empty()) << Host().FaultText();
}

// ---- Submission ----

TEST_F(BatchOpening, TwoTickedCompaniesOpenWithTheBatchTagAndOneSummary) {
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1, 3});
    // Restricted to 113 "1", so that readings keep the registered data of the setup.
    Server().On(2118, {{113, "1"}}, hostsim::RowsReply({hostsim::Row{{121, "0"}}}));
    const size_t accounts = Requests(2126).size();
    ExpectBox("基金帐户开户申请已提交,请于两日后进行结果查询。\r\n总开户次数2,开户已提交次数2");
    PressConfirm();
    const std::vector<hostsim::Request> openings = Openings();
    ASSERT_EQ(openings.size(), 2u);
    EXPECT_TRUE(orvtest::SameCalls(openings[0], OpeningFields("000099")));
    EXPECT_TRUE(orvtest::SameCalls(openings[1], OpeningFields("000066")));
    // Both openings carry 2, the number of openings in the batch, and not a running number.
    EXPECT_EQ(openings[0].tag, 2);
    EXPECT_EQ(openings[1].tag, 2);
    // The summary is followed by exactly one new accounts query, as the list depends on the
    // accounts held.
    EXPECT_EQ(Requests(2126).size(), accounts + 1);
    EXPECT_TRUE(IsEnabled(kConfirm));
}

TEST_F(BatchOpening, AFailedOpeningCountsTowardTheTotalOnly) {
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1, 2});
    // Rules on 426 give each company its own reply: row 2 (000019) is refused and row 1 (000099)
    // accepted, so the summary reads total 2, submitted 1.
    Server().On(2118, {{113, "1"}, {426, "000019"}}, hostsim::ErrorReply(1, -9, "该基金公司暂停开户"));
    Server().On(2118, {{113, "1"}, {426, "000099"}}, hostsim::RowsReply({hostsim::Row{{121, "0"}}}));
    ExpectBox("错误种类:1 错误代码:-9 错误信息:该基金公司暂停开户");
    ExpectBox("基金帐户开户申请已提交,请于两日后进行结果查询。\r\n总开户次数2,开户已提交次数1");
    PressConfirm();
    EXPECT_EQ(Openings().size(), 2u);
}

TEST_F(BatchOpening, ConfirmStaysOffUntilTheLastAnswerOfTheBatch) {
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1, 2});
    Server().On(2118, {{113, "1"}}, hostsim::RowsReply({hostsim::Row{{121, "0"}}}));
    HoldAnswers();
    PressConfirm();
    EXPECT_FALSE(IsEnabled(kConfirm));
    // Enter on the dividend list while the batch is out sends nothing more.
    Key(kDividendList, VK_RETURN);
    // Still the two openings of the first confirm. The keyboard path has to respect the running
    // batch just as the disabled button does.
    EXPECT_EQ(Openings().size(), 2u);
    // Registered only now: until the answers are released, a summary would come too early and
    // count as unexpected.
    ExpectBox("基金帐户开户申请已提交,请于两日后进行结果查询。\r\n总开户次数2,开户已提交次数2");
    ReleaseAnswers();
    Pump();
    // The summary's accounts query is answered too.
    EXPECT_TRUE(IsEnabled(kConfirm));
}

struct ReportCase {
    const char* name;
    const char* report;
    std::vector<int> rows; // the rows of a four-row company answer that open, in order
};

// A number counts only when a comma ends it, so "3" alone names no row. With four rows, 0 to 3 are
// valid, which drops 9; a repeated row is kept once. Signs and letters void their own piece, and
// 2147483648 lies one past the largest 32-bit int.
const ReportCase kReports[] = {
    {"Empty", "", {}},
    {"Null", nullptr, {}},
    {"CommasOnly", ",,,", {}},
    {"TwoRows", "2,3,", {2, 3}},
    {"EmptyPiecesSkipped", "1,,2,", {1, 2}},
    {"NoCommaNamesNoRow", "3", {}},
    {"TooLarge", "2147483648,", {}},
    {"PastTheAnswer", "1,9,", {1}},
    {"Repeated", "1,1,", {1}},
    {"NotANumber", "x,2,", {2}},
    {"Signed", "-1,+2,", {}},
};

void PrintTo(const ReportCase& c, std::ostream* os) {
    *os << c.name;
}

class BatchOpeningReport : public ::testing::TestWithParam<ReportCase> {};

TEST_P(BatchOpeningReport, OnlyRowsOfTheCompanyAnswerOpenEachOnce) {
    const ReportCase& c = GetParam();
    // The second argument is the number of rows in the company answer and sets the upper bound for
    // the row numbers.
    EXPECT_EQ(BatchReportRows(c.report, 4), c.rows);
}

INSTANTIATE_TEST_SUITE_P(Reports, BatchOpeningReport, ::testing::ValuesIn(kReports),
                         [](const ::testing::TestParamInfo<ReportCase>& info) { return info.param.name; });

TEST(BatchOpeningReportText, TenThousandCommasAreReadOnce) {
    // The longest input of the suite: ten thousand empty pieces, which must all be skipped without
    // yielding a row.
    const std::string report(10000, ',');
    EXPECT_TRUE(BatchReportRows(report.c_str(), 4).empty());
}

TEST_F(BatchOpening, ARowReportTheScreenDidNotAskForOpensNothing) {
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1});
    // A double-click on a row reports it without a confirm.
    ASSERT_TRUE(Companies()->Activate(2));
    Pump();
    ::SendMessageA(Window(), WM_LIST_ROW_ACTIVATE, 0, reinterpret_cast<LPARAM>("1,"));
    Pump();
    // The report "1," is well formed and its row is ticked; the one thing lacking is a confirm
    // that asked for it, so the screen must ignore it.
    EXPECT_TRUE(Openings().empty());
}

TEST_F(BatchOpening, NoTickAsksForACompany) {
    ASSERT_NE(OpenBatch(), nullptr);
    ExpectBox("请选择要开户的基金公司!");
    PressConfirm();
    EXPECT_TRUE(Openings().empty());
}

TEST_F(BatchOpening, ARowWithoutACodeSendsNothingAndTheSummaryStillComes) {
    Answer(2124, {{{426, "000088"}, {401, "远帆基金"}},
                  {{426, " "}, {401, "无代码"}},
                  {{426, "000019"}, {401, "松石基金"}}});
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1, 2});
    Server().On(2118, {{113, "1"}}, hostsim::RowsReply({hostsim::Row{{121, "0"}}}));
    // Two rows are ticked, but the blank code of row 1 gives no opening. The total therefore
    // counts 1 rather than 2, and the tag of the request below is 1 as well.
    ExpectBox("基金帐户开户申请已提交,请于两日后进行结果查询。\r\n总开户次数1,开户已提交次数1");
    PressConfirm();
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(FieldOf(Openings()[0], 426), "000019");
    EXPECT_EQ(Openings()[0].tag, 1);
}

TEST_F(BatchOpening, TheCompaniesGoneAtSubmitShowOneBox) {
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1, 2});
    IKxClient* client = Host().GetClient();
    // Takes the kept companies away between the tick and the confirm, so the screen can no longer
    // turn a row into a code. The references obtained here are released by the test itself.
    if (IKxJob* kept = Host().GetCachedAnswer(client, "JJGSCX", 1)) {
        kept->Release();
    }
    client->Release();
    ExpectBox("JobHandler已损坏");
    PressConfirm();
    EXPECT_TRUE(Openings().empty());
    // A batch that fails before its first request must not leave the button off, since no answer
    // will come to switch it on again.
    EXPECT_TRUE(IsEnabled(kConfirm));
}

TEST_F(BatchOpening, TheChecksOfConfirmInOrder) {
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1});
    // An empty address (blanks only), then an empty postal code.
    Type(kAddress, "   ");
    ExpectBox("请输入详细地址!");
    PressConfirm();
    EXPECT_EQ(FocusId(), kAddress);
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs(""));
    // Now the address is valid apart from its outer blanks, so the press gets as far as the postal
    // code emptied below.
    Type(kAddress, "  示例路1号  ");
    ::SetWindowTextA(Item(kPostcodeEdit), "");
    Pump();
    ExpectBox("请输入邮政编码!");
    PressConfirm();
    EXPECT_EQ(FocusId(), kPostcodeEdit);
    // The trimmed address stays in the form.
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("示例路1号"));
    EXPECT_TRUE(Openings().empty());
}

TEST_F(BatchOpening, AnInstitutionIsSentToTheBranchFirst) {
    ASSERT_NE(OpenBatch(), nullptr);
    const std::string user = Host().CurrentUser()->GetUserId();
    ASSERT_TRUE(Profile(hostsim::ProfileKind::kUser).SetValue(user + "_JJCPCheckRiskFlag", "KHTYPE", "1"));
    TickRows({1});
    // The address is emptied on purpose: seeing the institution's message instead of the address
    // one shows that the customer type is checked before the inputs.
    Type(kAddress, "");
    ExpectBox("您是机构客户，请到营业部现场办理基金交易开通手续");
    PressConfirm();
    EXPECT_TRUE(Openings().empty());
}

TEST_F(BatchOpening, QueryOnlyModeSendsNothing) {
    Host().Gui().SetQueryOnlyMode(1);
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1});
    ExpectBox("查询模式下不能进行交易!");
    PressConfirm();
    EXPECT_TRUE(Openings().empty());
}

TEST_F(BatchOpening, TheRightsNoticeComesFirstAndCancellingItSendsNothing) {
    // With this address configured, a confirm brings up the notice dialog first. It is set before
    // the screen opens.
    ConfigKey("JJKHLINK", "TPWXURL", "https://demo.example.com/rights.html");
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({1});
    Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CANCEL);
    PressConfirm();
    // Confirms that the dialog really came up, so the empty list of openings below is due to the
    // cancel.
    EXPECT_TRUE(Dialogs().Done());
    EXPECT_TRUE(Openings().empty());
    Server().On(2118, {{113, "1"}}, hostsim::RowsReply({hostsim::Row{{121, "0"}}}));
    Dialogs().On(IDD_READ_CONFIRM).Click(IDC_READ_CONFIRM);
    ExpectBoxContaining("总开户次数1");
    // No row is ticked again: the choice survives the cancelled notice, and the second press opens
    // that one company.
    PressConfirm();
    EXPECT_EQ(Openings().size(), 1u);
}

TEST_F(BatchOpening, TheNoticeConfirmedAfterTheScreenClosedSendsNothing) {
    ConfigKey("JJKHLINK", "TPWXURL", "https://demo.example.com/rights.html");
    IFeature* f = OpenBatch();
    ASSERT_NE(f, nullptr);
    TickRows({1});
    // Closes the screen from inside the dialog and then accepts. The press resumes after its
    // screen has gone and must end without a request or a box.
    Dialogs().On(IDD_READ_CONFIRM).Do([&](HWND) { Close(f); }).Click(IDC_READ_CONFIRM);
    PressConfirm();
    EXPECT_TRUE(Openings().empty());
}

TEST_F(BatchOpening, Variant77HidesTheDividendAndStillSendsCash) {
    ASSERT_NE(OpenBatch(77), nullptr);
    EXPECT_FALSE(IsShown(kDividendList));
    EXPECT_FALSE(IsShown(6251));
    TickRows({1});
    Server().On(2118, {{113, "1"}}, hostsim::RowsReply({hostsim::Row{{121, "0"}}}));
    ExpectBoxContaining("总开户次数1");
    PressConfirm();
    ASSERT_EQ(Openings().size(), 1u);
    // Hiding the list does not drop the field: 466 still goes out with the default "1".
    EXPECT_TRUE(orvtest::SameCalls(Openings()[0], OpeningFields("000099", "1")));
}

TEST_F(BatchOpening, SelectAllAndNone) {
    ASSERT_NE(OpenBatch(), nullptr);
    Click(kAll);
    // Row 0 is the company with an account; it is not shown, so selecting everything must not tick
    // it.
    EXPECT_EQ(Companies()->TickedRows(), (std::vector<int>{1, 2, 3}));
    Click(kNone);
    EXPECT_TRUE(Companies()->TickedRows().empty());
}

TEST_F(BatchOpening, TheNextReadingFillsTheFormAgain) {
    IFeature* f = OpenBatch();
    ASSERT_NE(f, nullptr);
    TickRows({1});
    // The answer carries an address on purpose, so that a form filled from it would show up in the
    // next check.
    Server().On(2118, {{113, "1"}}, hostsim::RowsReply({hostsim::Row{{121, "0"}, {950, "开户回执地址"}}}));
    ExpectBoxContaining("总开户次数1");
    PressConfirm();
    // An opening's answer never fills the form.
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("上海市示例路88号"));
    // Bound to 113 "0", so the new address is served to readings and not to openings.
    Server().On(2118, {{113, "0"}}, hostsim::RowsReply({hostsim::Row{{950, "新地址"}}}));
    ::SendMessageA(f->GetHwnd(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("新地址"));
}

// ---- Keys and edits ----

TEST_F(BatchOpening, TheKeyboardChainBothWays) {
    ASSERT_NE(OpenBatch(), nullptr);
    const int chain[] = {kType, kCert, kAddress, kPostcodeEdit, kPhoneEdit, kMailing, kDividendList};
    ::SetFocus(Item(kCert));
    // Starts at index 1, because the type list at index 0 is disabled. It stops before the last
    // input, where Enter confirms the batch instead of moving on.
    for (size_t i = 1; i + 1 < sizeof(chain) / sizeof(chain[0]); ++i) {
        Key(chain[i], VK_RETURN);
        EXPECT_EQ(FocusId(), chain[i + 1]) << i;
    }
    // Down on the last input has nowhere to go and must leave the focus in place.
    Key(kDividendList, VK_DOWN);
    EXPECT_EQ(FocusId(), kDividendList);
    // Runs from the last input back to index 2, so the final step lands on the document list at
    // index 1 and does not try the disabled type list.
    for (size_t i = 6; i > 1; --i) {
        Key(chain[i], VK_UP);
        EXPECT_EQ(FocusId(), chain[i - 1]) << i;
    }
    ::SetFocus(Item(kCert));
    ::SendMessageA(Item(kCert), WM_KEYDOWN, VK_UP, 0);
    Pump();
}

TEST_F(BatchOpening, EnterOnTheDividendListConfirms) {
    ASSERT_NE(OpenBatch(), nullptr);
    TickRows({2});
    Server().On(2118, {{113, "1"}}, hostsim::RowsReply({hostsim::Row{{121, "0"}}}));
    ExpectBoxContaining("总开户次数1");
    // Enter on the last input of the chain takes the place of the confirm button, so one ticked
    // row gives one opening and one summary.
    Key(kDividendList, VK_RETURN);
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(FieldOf(Openings()[0], 426), "000019");
}

TEST_F(BatchOpening, ThePostalCodeTakesDigitsOnly) {
    ASSERT_NE(OpenBatch(), nullptr);
    // The letter is dropped while the digits typed after it are kept: "20a012" becomes "20012".
    Type(kPostcodeEdit, "20a012");
    EXPECT_THAT(TextOf(kPostcodeEdit), orvtest::TextIs("20012"));
}

} // namespace
} // namespace accounttest
