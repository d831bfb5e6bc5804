// The customer-data change screen "fund.JJXGZL": its two queries and their caches, both answer
// orders, the company switch (by the code's text), the change request, firm variant 33's form
// and list of registered companies, and the input rules of its edits.
#include "account_opening_fixture.h"

#include "win/msgbox.h"

namespace accounttest {
namespace {

// Drives the customer-data change screen with scripted server answers and checks what the form
// shows, what is sent and which boxes appear. Query 2124 brings the companies; request 2122 serves
// two purposes told apart by field 113, "0" for reading the registered data and "1" for changing
// it. A test sets its answers before opening the screen, because opening already sends the
// queries, then works the controls through the ids below and compares form and requests. Holding
// the answers and releasing them singly or reversed lets a test fix the order in which they
// arrive. The parameterized suites derive from the same fixture and run one flow over a table of
// cases.
constexpr int kZCompany = 6209;
constexpr int kZName = 6230;
constexpr int kZId = 1784;
constexpr int kZAccount = 6092;
constexpr int kZAddress = 6215;
constexpr int kZPostcode = 6218;
constexpr int kZSex = 6115;
constexpr int kZSexLabel = 6299;
constexpr int kZEmail = 6093;
constexpr int kZEmailLabel = 6213;
constexpr int kZMobile = 6096;
constexpr int kZPhone = 6220;
constexpr int kZPhoneLabel = 6219;
constexpr int kZWorkPhone = 6100;
constexpr int kZHomePhone = 6102;
constexpr int kZFax = 6104;
constexpr int kZFaxLabel = 6223;
constexpr int kZIdLabel = 6298;
constexpr int kZPostcodeLabel = 6217;
constexpr int kZStatement = 7327;
constexpr int kZStatementLabel = 6224;
constexpr int kZAccountLabel = 6195;
constexpr int kZQuery = 1765;
constexpr int kZModify = 1172;

const char kScreen[] = "fund.JJXGZL";

// The registered data of one company.
struct Registered {
    // Values are kept as text, so leading zeros, blanks and codes that name nothing can be put
    // into an answer unchanged. Tests copy one of the constants below and alter the field they are
    // about.
    std::string code, account, name, id, address, postcode, email, mobile, phone, work, home, fax, sex, mail;
    // Maps the members to the server's field ids. ChangeFields expects the same ids in the change
    // request, so an id altered here has to be altered there too; 1227 is text in this row but a
    // number in the request.
    Fields Row() const {
        return {{426, code},     {417, account}, {122, name},   {454, id},    {950, address},
                {953, postcode}, {129, email},   {455, mobile}, {128, phone}, {463, work},
                {456, home},     {457, fax},     {952, sex},    {1227, mail}};
    }
};

// Shares name and ID number with kAt99, as one investor registered at two companies would. The
// other fields differ, so ExpectForm can tell which of the two rows is on the form.
const Registered kAt88 = {"000088",
                          "A88001",
                          "张明远",
                          "310101199001011234",
                          "上海市示例路1号",
                          "200120",
                          "zmy@demo.cn",
                          "13800006688",
                          "021-55550101",
                          "021-55550102",
                          "021-55550103",
                          "021-55550104",
                          "1",
                          "2"};
// Its statement code "3" is what variant 33 turns into entry 2 of the mailing list, and its sex
// "0" differs from the "1" of kAt88.
const Registered kAt99 = {"000099",
                          "B99002",
                          "张明远",
                          "310101199001011234",
                          "杭州市样板街9号",
                          "310000",
                          "zmy@qinglan.cn",
                          "13900009999",
                          "0571-8888001",
                          "0571-8888002",
                          "0571-8888003",
                          "0571-8888004",
                          "0",
                          "3"};

class CustomerData : public AccountOpeningTest {
protected:
    // Pumps messages before returning, so answers that are not held have been handled by then.
    // With HoldAnswers on, the caller gets the screen with its requests still open. The result may
    // be null and is for the caller to check.
    IFeature* OpenData(int firmVariant = 0) {
        IFeature* f = OpenScreen(firmVariant, kScreen);
        Pump();
        return f;
    }
    // The companies in the server's order (not sorted) and the data registered at two of them.
    void AnswerCompanies() {
        // 000019 has no registered row in AnswerAll. That gap serves the switch to a company
        // without data and variant 33's shorter list.
        Answer(2124, {{{426, "000099"}, {401, "青岚基金"}},
                      {{426, "000088"}, {401, "远帆基金"}},
                      {{426, "000019"}, {401, "松石基金"}}});
    }
    // Matches request 2122 when its field 113 is "0". Calling it again after AnswerAll puts the
    // new rows in place of the old ones for the next reading, which the variant 33 tests use.
    void AnswerRegistered(std::initializer_list<Fields> rows) {
        Server().On(2122, {{113, "0"}}, hostsim::RowsReply(Rows(rows)));
    }
    // Matches request 2122 when its field 113 is "1". Without rows the answer merely acknowledges
    // the change; with rows it also brings new registered data, which the default form takes over.
    void AnswerChange(std::initializer_list<Fields> rows = {}) {
        Server().On(2122, {{113, "1"}}, hostsim::RowsReply(Rows(rows)));
    }
    void AnswerAll() {
        AnswerCompanies();
        // The row order matters: 000088 comes last, and the last row is what the form shows when
        // the reading arrives before the companies.
        AnswerRegistered({kAt99.Row(), kAt88.Row()});
        AnswerChange();
    }
    // Compares the eleven edits, not the sex or statement lists. Pass false for withAccount when
    // the form is filled but no company has been picked yet, since the account edit is then still
    // empty.
    void ExpectForm(const Registered& r, bool withAccount = true) {
        using orvtest::TextIs;
        EXPECT_THAT(TextOf(kZName), TextIs(r.name));
        EXPECT_THAT(TextOf(kZId), TextIs(r.id));
        if (withAccount) {
            EXPECT_THAT(TextOf(kZAccount), TextIs(r.account));
        }
        EXPECT_THAT(TextOf(kZAddress), TextIs(r.address));
        EXPECT_THAT(TextOf(kZPostcode), TextIs(r.postcode));
        EXPECT_THAT(TextOf(kZEmail), TextIs(r.email));
        EXPECT_THAT(TextOf(kZMobile), TextIs(r.mobile));
        EXPECT_THAT(TextOf(kZPhone), TextIs(r.phone));
        EXPECT_THAT(TextOf(kZWorkPhone), TextIs(r.work));
        EXPECT_THAT(TextOf(kZHomePhone), TextIs(r.home));
        EXPECT_THAT(TextOf(kZFax), TextIs(r.fax));
    }
    void PressModify() {
        Click(kZModify);
        Pump();
    }
    void PressQuery() {
        Click(kZQuery);
        Pump();
    }
    // Posts the host's notice instead of sending it, so the screen handles it from the message
    // queue during Pump. The result is a fresh reading, even while another request is still open.
    void AccountChanged() {
        ::PostMessageA(Window(), WM_ACCOUNT_CHANGED, 0, 0);
        Pump();
    }
    // Takes the answer stored under this name out of play, so the next account change must ask the
    // server again. Both the kept answer, if there is one, and the client are counted references
    // and are released here.
    void DropKept(const char* name) {
        IKxClient* client = Host().GetClient();
        if (IKxJob* kept = Host().GetCachedAnswer(client, name, 1)) {
            kept->Release();
        }
        client->Release();
    }
    // The index is a position in the list as shown, not a code: after AnswerCompanies, 0 is
    // 000099, 1 is 000088 and 2 is 000019.
    void Choose(int index) {
        Select(kZCompany, index);
        Pump();
    }
    // Builds the twenty fields a change is expected to carry. Sex and mailing code are separate
    // arguments because the value sent can differ from the registered one: sex "9" goes out empty
    // and mailing "6" goes out as -1. The name is sent twice, as 122 and as 464, and 113 "1" marks
    // the request as a change.
    std::vector<orvtest::FieldValue> ChangeFields(const Registered& r, const std::string& sex, int mail) {
        using orvtest::Int;
        using orvtest::Text;
        return {Text(122, r.name),  Text(426, r.code),    Text(950, r.address), Text(128, r.phone),
                Text(129, r.email), Text(417, r.account), Text(455, r.mobile),  Text(456, r.home),
                Text(463, r.work),  Text(457, r.fax),     Text(402, ""),        Text(953, r.postcode),
                Text(125, "-1"),    Text(123, ""),        Text(454, r.id),      Text(452, ""),
                Text(464, r.name),  Text(952, sex),       Int(1227, mail),      Text(113, "1")};
    }
    // Gives screen coordinates, so results can be compared between controls of the same window but
    // say nothing about a fixed place in it. Hidden controls have a rectangle too.
    RECT RectOf(int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        return rc;
    }
    // Looks through the recorded cache calls for a store under this name, whether it holds
    // companies or registered data. It tells that something was stored at some time, not that it
    // is still there.
    bool CompanyKept(const char* name) {
        for (const hostsim::CacheCall& call : Records().cache) {
            if (call.put && call.name == name) {
                return true;
            }
        }
        return false;
    }
};

// ---- Opening and the two queries ----

TEST_F(CustomerData, OpeningWithNothingKeptAsksForCompaniesAndReadsTheRegisteredData) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    ASSERT_EQ(Requests(2124).size(), 1u);
    ASSERT_EQ(Requests(2122).size(), 1u);
    // Both queries carry nothing but 113 "0", so the tag is what sets them apart beyond their
    // number: 2124 for the companies, 0 for the reading. A change uses the tag 2122.
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2124), {orvtest::Text(113, "0")}));
    EXPECT_EQ(LastRequest(2124).tag, 2124);
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2122), {orvtest::Text(113, "0")}));
    EXPECT_EQ(LastRequest(2122).tag, 0);
    // The companies stand in the server's order; the first is chosen and its data shown.
    const ListState list = ListOf(kZCompany);
    EXPECT_EQ(list.texts,
              (std::vector<std::string>{"000099 青岚基金", "000088 远帆基金", "000019 松石基金"}));
    // The item data is the code as a number, so "000099" becomes 99 and its zeros are lost. It
    // therefore cannot identify a company by itself, which is what the code cases further down
    // test.
    EXPECT_EQ(list.data, (std::vector<long>{99, 88, 19}));
    EXPECT_EQ(list.selected, 0);
    ExpectForm(kAt99);
    // The companies are stored under the first name and the registered data under the second. The
    // next test fills the first of them beforehand to open without a company query.
    EXPECT_TRUE(CompanyKept("JJGSDM"));
    EXPECT_TRUE(CompanyKept("JJGSXGZL"));
    // Fund account always, sex always: not for the investor to change.
    EXPECT_FALSE(IsEnabled(kZAccount));
    EXPECT_FALSE(IsShown(kZSex));
    EXPECT_FALSE(IsEnabled(kZSex));
    EXPECT_TRUE(IsEnabled(kZName));
    EXPECT_TRUE(IsEnabled(kZModify));
    EXPECT_TRUE(IsEnabled(kZQuery));
}

TEST_F(CustomerData, KeptCompaniesAreListedAndOnlyTheDataIsRead) {
    PutNamedAnswer("JJGSDM", 2124,
                   {{{426, "000088"}, {401, "远帆基金"}}, {{426, "000099"}, {401, "青岚基金"}}});
    // The count is taken after PutNamedAnswer, so whatever that helper asks for while storing the
    // answer is not charged to the screen.
    const size_t asked = Requests(2124).size();
    AnswerRegistered({kAt99.Row(), kAt88.Row()});
    ASSERT_NE(OpenData(), nullptr);
    EXPECT_EQ(Requests(2124).size(), asked);
    EXPECT_EQ(Requests(2122).size(), 1u);
    EXPECT_EQ(ListOf(kZCompany).texts, (std::vector<std::string>{"000088 远帆基金", "000099 青岚基金"}));
    // The kept list begins with 000088 while the reading's rows begin with 000099. The form must
    // show the row of the selected code, so taking the first row would fail here.
    ExpectForm(kAt88);
}

TEST_F(CustomerData, RegisteredDataFirstShowsItsLastRowUntilACompanyIsPicked) {
    AnswerAll();
    HoldAnswers();
    ASSERT_NE(OpenData(), nullptr);
    // The companies were asked for along with the reading; turning the waiting answers around
    // delivers the reading while the company list is still empty.
    Host().Answers().Reverse();
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    // The reading's last row (000088) stays while the list selects its first entry.
    EXPECT_EQ(ListOf(kZCompany).selected, 0);
    ExpectForm(kAt88, false);
    // The account is the one text that waits for a company to be chosen, hence the false passed to
    // ExpectForm above.
    EXPECT_THAT(TextOf(kZAccount), orvtest::TextIs(""));
    // Picking an entry looks its row up by code, so the account appears at last; going back to
    // entry 0 then shows 000099, the company that was selected from the start.
    Choose(1);
    ExpectForm(kAt88);
    Choose(0);
    ExpectForm(kAt99);
}

TEST_F(CustomerData, ButtonsStayOffUntilEveryRequestIsAnswered) {
    AnswerAll();
    HoldAnswers();
    ASSERT_NE(OpenData(), nullptr);
    EXPECT_FALSE(IsEnabled(kZModify));
    EXPECT_FALSE(IsEnabled(kZQuery));
    const std::deque<hostsim::PendingAnswer>& waiting = Host().Answers().Waiting();
    ASSERT_EQ(waiting.size(), 2u);
    // Releases one of the two open requests by its sequence number. The buttons must stay off as
    // one answer is still due; a screen that enabled them on the first answer would fail on the
    // next check.
    ASSERT_TRUE(Host().Answers().Release(waiting.front().request.seq));
    Pump();
    EXPECT_FALSE(IsEnabled(kZModify));
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kZModify));
    EXPECT_TRUE(IsEnabled(kZQuery));
}

TEST_F(CustomerData, QueryTwiceListsEachCompanyOnceAndReadsAgain) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    PressQuery();
    PressQuery();
    EXPECT_EQ(ListOf(kZCompany).texts.size(), 3u);
    // The kept companies fill the list: only the data is read again.
    EXPECT_EQ(Requests(2124).size(), 1u);
    // One reading comes from opening and two from the presses, which makes three. The held press
    // below is the fourth, and the count must stay at four after the two direct commands.
    EXPECT_EQ(Requests(2122).size(), 3u);
    // A press that reaches the screen while the reading is out sends nothing.
    HoldAnswers();
    PressQuery();
    // A disabled button passes on no click, so the commands that follow are sent straight to the
    // window. They reach the screen's handler, which has to turn both down by itself while a
    // reading is open.
    EXPECT_FALSE(IsEnabled(kZQuery));
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kZQuery, BN_CLICKED), 0);
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kZModify, BN_CLICKED), 0);
    Pump();
    EXPECT_EQ(Requests(2122).size(), 4u);
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
}

TEST_F(CustomerData, ARefusedReadingKeepsTheFormAndTheFlag) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    // Replaces the answer to the reading after opening has succeeded, so the form already holds
    // kAt99 when the refusal arrives. The box joins kind 1, code -7 and the server's text in one
    // line.
    Server().On(2122, {{113, "0"}}, hostsim::ErrorReply(1, -7, "系统忙"));
    ExpectBox("错误种类:1 错误代码:-7 错误信息:系统忙");
    PressQuery();
    ASSERT_FALSE(Boxes().empty());
    EXPECT_EQ(Boxes().back().caption, "信息提示");
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONWARNING));
    EXPECT_EQ(Boxes().back().owner, Window());
    ExpectForm(kAt99);
    // A refused answer still counts as an answer, so the buttons come back on.
    EXPECT_TRUE(IsEnabled(kZModify));
}

// ---- The company switch ----

TEST_F(CustomerData, ACompanySwitchShowsThatCompanysRowAndOneWithoutLeavesTheForm) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    Choose(1);
    ExpectForm(kAt88);
    Choose(2); // 000019: nothing registered there
    // The form still shows 000088 and was not emptied. Moving to 000088 first matters: had the
    // test stayed on 000099, a jump back to the first row would look the same as leaving the form
    // alone.
    ExpectForm(kAt88);
}

// The index in chosen refers both to codes and to the company list, which has the same order
// because the codes used here are usable and distinct.
struct CodeCase {
    const char* name;
    std::vector<std::string> codes; // the companies, in order; each has a registered row
    int chosen;
};

// Pairs that fall together once read as numbers: atoi gives 0 for both "A1" and "B1", and 99 for
// both "000099" and "99". Each pair runs with either entry chosen, since a lookup that takes the
// first match would pass one of the two by luck.
const CodeCase kCodes[] = {
    {"LettersDoNotCollide", {"A1", "B1"}, 0},
    {"LettersDoNotCollideSecond", {"A1", "B1"}, 1},
    {"LeadingZerosKeepTheirCompany", {"000099", "99"}, 0},
    {"ShortCodeKeepsItsCompany", {"000099", "99"}, 1},
};

// GoogleTest calls this to print a failing parameter instead of dumping its bytes. It is found
// through the parameter's type, so it must stay in the same namespace as CodeCase.
void PrintTo(const CodeCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomerDataCodes : public CustomerData, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(CustomerDataCodes, TheChosenCodesRowIsShownAndSent) {
    const CodeCase& c = GetParam();
    std::vector<hostsim::Row> companies, registered;
    for (size_t i = 0; i < c.codes.size(); ++i) {
        companies.push_back(hostsim::Row{{426, c.codes[i]}, {401, "基金" + std::to_string(i)}});
        // Account, address, postal code and phone differ by row, so a wrong row is noticed. The
        // five texts a change insists on (name, ID number, address, postal code, contact phone)
        // are present; the fields left out do not stop the request.
        registered.push_back(hostsim::Row{{426, c.codes[i]},
                                          {417, "ACC-" + c.codes[i]},
                                          {122, "张明远"},
                                          {454, "310101199001011234"},
                                          {950, "示例路" + std::to_string(i) + "号"},
                                          {953, "20012" + std::to_string(i)},
                                          {128, "021-5555010" + std::to_string(i)}});
    }
    Server().On(2124, hostsim::RowsReply(companies));
    Server().On(2122, {{113, "0"}}, hostsim::RowsReply(registered));
    AnswerChange();
    ASSERT_NE(OpenData(), nullptr);
    Choose(c.chosen);
    const std::string code = c.codes[static_cast<size_t>(c.chosen)];
    EXPECT_THAT(TextOf(kZAccount), orvtest::TextIs("ACC-" + code));
    ExpectBox("基金客户资料修改请求已提交!");
    PressModify();
    const hostsim::Request change = LastRequest(2122);
    auto field = [&](int id) {
        for (const auto& f : change.fields) {
            if (f.id == id) {
                return f.text;
            }
        }
        return std::string("<none>");
    };
    EXPECT_EQ(field(426), code);
    EXPECT_EQ(field(417), "ACC-" + code);
}

INSTANTIATE_TEST_SUITE_P(Codes, CustomerDataCodes, ::testing::ValuesIn(kCodes),
                         [](const ::testing::TestParamInfo<CodeCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them unique within the suite, so new cases must be
                             // named accordingly.
                             return std::string(info.param.name);
                         });

// Of six codes two remain. " 000088 " is trimmed and listed, the later "000088" is its repeat and
// loses, and a blank inside, an empty code and twenty characters are refused. Nineteen characters
// are the longest code shown to pass.
TEST_F(CustomerData, UnusableAndRepeatedCodesAreNotListed) {
    Answer(2124, {{{426, " 000088 "}, {401, "远帆基金"}},
                  {{426, "00 99"}, {401, "带空格"}},
                  {{426, ""}, {401, "无代码"}},
                  {{426, "12345678901234567890"}, {401, "超长代码"}},
                  {{426, "000088"}, {401, "远帆基金重复"}},
                  {{426, "1234567890123456789"}, {401, "十九位"}}});
    AnswerRegistered({kAt88.Row()});
    ASSERT_NE(OpenData(), nullptr);
    EXPECT_EQ(ListOf(kZCompany).texts,
              (std::vector<std::string>{"000088 远帆基金", "1234567890123456789 十九位"}));
    // The row is registered as "000088" and the company arrived as " 000088 ", so finding it shows
    // that the trimmed code is the one used for the lookup.
    ExpectForm(kAt88);
}

// ---- The change ----

TEST_F(CustomerData, TheChangeSendsTheTwentyFieldsTrimmedAndConfirmsAfterItsAnswer) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    Choose(1);
    Type(kZName, "  张明远 ");
    Type(kZPhone, " 021-66660000  ");
    Type(kZFax, " 021-7777 ");
    // Holding the answer leaves the request open, so the test can look at the disabled button and
    // at the missing box before the server has replied.
    HoldAnswers();
    PressModify();
    EXPECT_FALSE(IsEnabled(kZModify));
    // The name stays as registered because the blanks typed around it are cut off before sending.
    // The phone loses its blanks as well, while the fax keeps them.
    Registered expected = kAt88;
    expected.phone = "021-66660000";
    expected.fax = " 021-7777 "; // not one of the five trimmed texts
    const hostsim::Request change = LastRequest(2122);
    EXPECT_EQ(change.tag, 2122);
    // Registered sex "1" with g_XBINDEX 0 goes back as "1"; outside variant 33 1227 is -1.
    EXPECT_TRUE(orvtest::SameCalls(change, ChangeFields(expected, "1", -1)));
    // Trimming also changes the edit itself: the name on the form has lost its blanks too.
    EXPECT_THAT(TextOf(kZName), orvtest::TextIs("张明远"));
    // The confirmation comes with the answer, not before.
    EXPECT_TRUE(Boxes().empty());
    HoldAnswers(false);
    ExpectBox("基金客户资料修改请求已提交!");
    ReleaseAnswers();
    Pump();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().back().caption, "信息提示");
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONINFORMATION));
    EXPECT_TRUE(IsEnabled(kZModify));
}

TEST_F(CustomerData, AChangeAnswerWithRowsReplacesTheKeptData) {
    AnswerAll();
    Registered changed = kAt99;
    changed.phone = "0571-0000000";
    // Replaces the empty acknowledgement set by AnswerAll. The row differs from kAt99 in the phone
    // alone, so that field shows whether the form was filled from the answer.
    AnswerChange({changed.Row()});
    ASSERT_NE(OpenData(), nullptr);
    ExpectBox("基金客户资料修改请求已提交!");
    PressModify();
    ExpectForm(changed);
    // Only the changed row is kept now: the other company has nothing to show.
    Choose(1);
    ExpectForm(changed);
}

TEST_F(CustomerData, AReadingAnsweredAfterAChangeIsNeverConfirmed) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    HoldAnswers();
    PressModify();
    AccountChanged(); // the host's account change reads again while the change is out
    // The open requests are the change, sent first, and the reading caused by the account change.
    // Both are numbered 2122, so the screen cannot tell their answers apart by that number.
    ASSERT_EQ(AnswersWaiting(), 2);
    // The reading's answer comes first: no confirmation, the buttons wait for the change.
    Host().Answers().Reverse();
    // The sequence number is copied out first, because releasing the answer takes it from the
    // waiting queue that front() refers to.
    const int readingSeq = Host().Answers().Waiting().front().request.seq;
    ASSERT_TRUE(Host().Answers().Release(readingSeq));
    Pump();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_FALSE(IsEnabled(kZModify));
    HoldAnswers(false);
    ExpectBox("基金客户资料修改请求已提交!");
    ReleaseAnswers();
    Pump();
    // One box in total: the change was confirmed once, and the reading added none before or after
    // it.
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_TRUE(IsEnabled(kZModify));
}

TEST_F(CustomerData, AnswersForAClosedScreenChangeNothing) {
    AnswerAll();
    HoldAnswers();
    IFeature* screen = OpenData();
    ASSERT_NE(screen, nullptr);
    // Both opening requests are still out at this point. Their answers are released after the
    // screen is gone and must neither open a box nor touch its controls.
    Close(screen);
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(Boxes().empty());
}

// The id in blank has two uses: it names the edit to empty and the edit that must have the focus
// once the box has been shown.
struct RequiredCase {
    const char* name;
    int blank;
    const char* message;
};

// A case blanks one text while the other four stay filled from kAt99, so the message belongs to
// that text whatever order the screen checks them in.
const RequiredCase kRequired[] = {
    {"Name", kZName, "请输入姓名!"},
    {"IdNumber", kZId, "请输入证件号码!"},
    {"Address", kZAddress, "请输入详细地址!"},
    {"Postcode", kZPostcode, "请输入邮政编码!"},
    {"ContactPhone", kZPhone, "请输入联系电话!"},
};

void PrintTo(const RequiredCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomerDataRequired : public CustomerData, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(CustomerDataRequired, ABlankTextIsAskedForAndNothingIsSent) {
    const RequiredCase& c = GetParam();
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    // Blanks only (the postal code takes no blank: it is emptied).
    if (c.blank == kZPostcode) {
        ::SetWindowTextA(Item(c.blank), "");
        Pump();
    } else {
        Type(c.blank, "   ");
    }
    ExpectBox(c.message);
    PressModify();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes().back().caption, "提示");
    EXPECT_EQ(Boxes().back().flags, static_cast<UINT>(MB_ICONINFORMATION));
    // This box has no owner window and the caption "提示", unlike the server's refusal, which
    // belongs to the screen's window and is captioned "信息提示". Expecting one form for both would
    // fail.
    EXPECT_EQ(Boxes().back().owner, nullptr);
    EXPECT_EQ(FocusId(), c.blank);
    EXPECT_EQ(Requests(2122).size(), 1u); // the reading only
    EXPECT_TRUE(IsEnabled(kZModify));
}

INSTANTIATE_TEST_SUITE_P(Required, CustomerDataRequired, ::testing::ValuesIn(kRequired),
                         [](const ::testing::TestParamInfo<RequiredCase>& info) {
                             return std::string(info.param.name);
                         });

// The sex code goes back as the server registered it, or empty when it names no entry.
struct SexCase {
    const char* name;
    const char* registered;
    int offset; // g_XBINDEX
    const char* sent;
};

// The registered code less the offset must be a place in the two-entry list. With offset 1, "2"
// gives 1 and goes back as "2"; with offset 0, "2" gives 2, is past the end and goes back empty.
// An empty code counts as entry 0 and is sent as the offset itself. Ten digits are refused by
// length, even though "0000000001" has the value 1.
const SexCase kSexes[] = {
    {"EmptyIsMale", "", 0, "0"},
    {"EmptyWithOffsetIsMale", "", 1, "1"},
    {"FemaleWithOffset", "2", 1, "2"},
    {"MaleWithOffset", "1", 1, "1"},
    {"FemaleWithoutOffset", "1", 0, "1"},
    {"TwoWithoutOffsetIsNone", "2", 0, ""},
    {"NineIsNone", "9", 0, ""},
    {"NineWithOffsetIsNone", "9", 1, ""},
    {"LetterIsNone", "x", 0, ""},
    {"LetterWithOffsetIsNone", "x", 1, ""},
    // More digits than a number holds name no entry (their reading once overflowed).
    {"TwentyDigitsAreNone", "33333333333333333333", 0, ""},
    {"TenDigitsAreNone", "0000000001", 0, ""},
};

void PrintTo(const SexCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomerDataSex : public CustomerData, public ::testing::WithParamInterface<SexCase> {};

TEST_P(CustomerDataSex, TheRegisteredSexIsSentBack) {
    const SexCase& c = GetParam();
    // The offset is set before the screen opens, so the reading's sex code is interpreted with it
    // from the start.
    ConfigKey("WTCONTROL", "XBINDEX", std::to_string(c.offset));
    Registered r = kAt88;
    r.sex = c.registered;
    AnswerCompanies();
    AnswerRegistered({r.Row()});
    AnswerChange();
    ASSERT_NE(OpenData(), nullptr);
    // The one registered row belongs to 000088, while the list starts on 000099. Without this
    // choice the form would not be set to the company whose data is expected in the request.
    Choose(1);
    ExpectBox("基金客户资料修改请求已提交!");
    PressModify();
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2122), ChangeFields(r, c.sent, -1)));
}

INSTANTIATE_TEST_SUITE_P(Sexes, CustomerDataSex, ::testing::ValuesIn(kSexes),
                         [](const ::testing::TestParamInfo<SexCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(CustomerData, RegisteredTextsLongerThanTheLimitsAreKeptAndSentWhole) {
    Registered r = kAt88;
    r.address = std::string(60, 'a') + "路";
    r.name = std::string(600, 'N');
    // The e-mail comes to 518 characters. An edit's text limit holds back typing and pasting but
    // not text set by the program, so registered data passes whole and must also be sent whole.
    r.email = std::string(513, 'e') + "@x.cn";
    AnswerCompanies();
    AnswerRegistered({r.Row()});
    AnswerChange();
    ASSERT_NE(OpenData(), nullptr);
    Choose(1);
    ExpectForm(r);
    ExpectBox("基金客户资料修改请求已提交!");
    PressModify();
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2122), ChangeFields(r, "1", -1)));
    // Typing stops at the limit.
    Type(kZPostcode, "1234567890");
    // Ten digits are typed and six remain, which is the limit for the postal code.
    EXPECT_THAT(TextOf(kZPostcode), orvtest::TextIs("123456"));
}

// ---- Firm variant 33 ----

TEST_F(CustomerData, Variant33ReadsFirstThenListsTheRegisteredCompaniesOnly) {
    AnswerAll();
    HoldAnswers();
    ASSERT_NE(OpenData(33), nullptr);
    // In this variant the companies are not asked for until the reading is answered. The default
    // form sends both requests at opening.
    EXPECT_TRUE(Requests(2124).empty());
    ASSERT_EQ(Requests(2122).size(), 1u);
    HoldAnswers(false);
    ReleaseAnswers();
    Pump();
    // The reading's answer asks for the companies; their answer builds the list.
    ASSERT_EQ(Requests(2124).size(), 1u);
    EXPECT_EQ(LastRequest(2124).tag, 2124);
    const ListState list = ListOf(kZCompany);
    // 000019 is in the companies' answer but has no registered row, so it is left out.
    EXPECT_EQ(list.texts, (std::vector<std::string>{"000099 青岚基金", "000088 远帆基金"}));
    EXPECT_EQ(list.selected, 0);
    ExpectForm(kAt99);
    EXPECT_FALSE(IsEnabled(kZName));
    EXPECT_FALSE(IsEnabled(kZId));
    // The statement mailing of 000099 ("3": 按季).
    const ListState mail = ListOf(kZStatement);
    EXPECT_EQ(mail.texts, (std::vector<std::string>{"不寄", "按月", "按季", "半年", "一年"}));
    EXPECT_EQ(mail.data, (std::vector<long>{1, 2, 3, 4, 5}));
    // The registered "3" is found through the item data, which runs from 1 to 5, and so selects
    // place 2.
    EXPECT_EQ(mail.selected, 2);
    EXPECT_TRUE(mail.shown);
}

TEST_F(CustomerData, Variant33BuildsTheListWhicheverAnswerComesSecond) {
    AnswerAll();
    ASSERT_NE(OpenData(33), nullptr);
    Registered unlisted = kAt88;
    unlisted.code = "777777";
    // 777777 is registered but absent from the company list, and 000088 comes twice. One entry
    // must result, which needs both answers to be matched against each other.
    AnswerRegistered({unlisted.Row(), kAt88.Row(), kAt88.Row()});
    for (bool reversed : {false, true}) {
        // With the companies still kept, the account change would send the reading alone. Dropping
        // them makes it send both, so either answer can be the one that arrives second.
        DropKept("JJGSDM");
        HoldAnswers();
        AccountChanged();
        ASSERT_EQ(AnswersWaiting(), 2);
        if (reversed) {
            Host().Answers().Reverse();
        }
        HoldAnswers(false);
        ReleaseAnswers();
        Pump();
        // A registered company the company list does not name is left out; one twice is once.
        EXPECT_EQ(ListOf(kZCompany).texts, (std::vector<std::string>{"000088 远帆基金"})) << reversed;
        ExpectForm(kAt88);
    }
}

TEST_F(CustomerData, Variant33SendsTheStatementAndTheOffsetSex) {
    ConfigKey("WTCONTROL", "XBINDEX", "1");
    Registered r = kAt99;
    r.sex = "2";
    // The registered "5" would select the last entry. The test then picks place 1, whose code is
    // 2, so the 2 expected in the request can come only from the user's choice.
    r.mail = "5";
    AnswerCompanies();
    AnswerRegistered({r.Row()});
    // The change is answered with another company's row. If the screen took it over, the form
    // would turn to kAt88 and the closing ExpectForm would fail.
    AnswerChange({kAt88.Row()});
    ASSERT_NE(OpenData(33), nullptr);
    EXPECT_EQ(ListOf(kZSex).selected, 1); // "女"
    Select(kZStatement, 1);               // 按月
    Pump();
    ExpectBox("基金客户资料修改请求已提交!");
    PressModify();
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2122), ChangeFields(r, "2", 2)));
    // In variant 33 a change's answer keeps nothing: the form and the kept data stay.
    ExpectForm(r);
}

struct MailCase {
    const char* name;
    const char* registered;
    int sent;
};

// Codes 1 to 5 name an entry and are sent as numbers. "0", "6", a letter, an empty text or twenty
// digits leave the list without a selection, and -1 is sent.
const MailCase kMails[] = {
    {"Zero", "0", -1},
    {"Six", "6", -1},
    {"Letter", "x", -1},
    {"Empty", "", -1},
    {"One", "1", 1},
    {"Five", "5", 5},
    {"TwentyDigits", "33333333333333333333", -1},
};

void PrintTo(const MailCase& c, std::ostream* os) {
    *os << c.name;
}

class CustomerDataMail : public CustomerData, public ::testing::WithParamInterface<MailCase> {};

// No company has to be chosen here: variant 33 lists just the registered ones, so 000088 is the
// single entry and is already selected.
TEST_P(CustomerDataMail, Variant33SendsTheRegisteredStatementOrMinusOne) {
    const MailCase& c = GetParam();
    Registered r = kAt88;
    r.mail = c.registered;
    AnswerCompanies();
    AnswerRegistered({r.Row()});
    AnswerChange();
    ASSERT_NE(OpenData(33), nullptr);
    ExpectBox("基金客户资料修改请求已提交!");
    PressModify();
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2122), ChangeFields(r, "1", c.sent)));
}

INSTANTIATE_TEST_SUITE_P(Mails, CustomerDataMail, ::testing::ValuesIn(kMails),
                         [](const ::testing::TestParamInfo<MailCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Layout ----

TEST_F(CustomerData, Variant33ArrangesTheNarrowForm) {
    AnswerAll();
    ASSERT_NE(OpenData(33), nullptr);
    for (int id : {kZEmail, kZEmailLabel, kZMobile, kZWorkPhone, kZHomePhone}) {
        EXPECT_FALSE(IsShown(id)) << id;
    }
    // E-mail and mobile are hidden but keep their template positions, so they serve as reference
    // points: the phone has moved into the e-mail's row and the fax into the mobile's.
    const RECT email = RectOf(kZEmail), mobile = RectOf(kZMobile), id = RectOf(kZId),
               account = RectOf(kZAccount);
    const RECT phone = RectOf(kZPhone), fax = RectOf(kZFax), postcode = RectOf(kZPostcode);
    const RECT statement = RectOf(kZStatement), address = RectOf(kZAddress);
    EXPECT_EQ(phone.top, email.top);
    EXPECT_EQ(fax.top, mobile.top);
    EXPECT_EQ(RectOf(kZPhoneLabel).top, RectOf(kZEmailLabel).top);
    EXPECT_EQ(RectOf(kZFaxLabel).top, RectOf(6216).top);
    // Postal code: right column, row 3, as wide as the address.
    EXPECT_EQ(postcode.left, email.left);
    EXPECT_EQ(postcode.top, id.top);
    EXPECT_EQ(postcode.right - postcode.left, address.right - address.left);
    EXPECT_EQ(RectOf(kZPostcodeLabel).top, RectOf(kZIdLabel).top);
    EXPECT_EQ(RectOf(kZPostcodeLabel).left, RectOf(kZEmailLabel).left);
    // Statement: row 4 of the right column.
    EXPECT_EQ(statement.top, account.top);
    EXPECT_EQ(RectOf(kZStatementLabel).top, RectOf(kZAccountLabel).top);
    EXPECT_TRUE(IsShown(kZStatement));
    EXPECT_TRUE(IsShown(kZPhone));
    EXPECT_TRUE(IsShown(kZFax));
    // The buttons 5 pixels below the address.
    EXPECT_EQ(RectOf(kZQuery).top, address.bottom + 5);
    EXPECT_EQ(RectOf(kZModify).top, address.bottom + 5);
    EXPECT_FALSE(IsShown(kZSex));
}

TEST_F(CustomerData, TheDefaultFormKeepsTheTemplateButHidesTheSexAndWidensThePostalCode) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    const RECT address = RectOf(kZAddress), postcode = RectOf(kZPostcode);
    EXPECT_EQ(postcode.right - postcode.left, address.right - address.left);
    EXPECT_EQ(postcode.bottom - postcode.top, address.bottom - address.top);
    EXPECT_EQ(postcode.left, address.left);
    EXPECT_GT(postcode.top, address.top);
    EXPECT_FALSE(IsShown(kZSex));
    EXPECT_FALSE(IsShown(kZSexLabel));
    // The sex list is hidden yet filled. Its two entries are the ones a registered code has to
    // match before it is sent back.
    const ListState sex = ListOf(kZSex);
    EXPECT_EQ(sex.texts, (std::vector<std::string>{"男", "女"}));
    EXPECT_EQ(sex.data, (std::vector<long>{0, 1}));
    // With -1 the message returns the height of the selection field, with 0 that of a list row;
    // both must be 14.
    EXPECT_EQ(::SendMessageA(Item(kZSex), CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 14);
    EXPECT_EQ(::SendMessageA(Item(kZSex), CB_GETITEMHEIGHT, 0, 0), 14);
    EXPECT_FALSE(IsShown(kZStatement));
    EXPECT_FALSE(IsShown(kZStatementLabel));
    // The statement list stays empty outside variant 33, which agrees with the -1 sent for field
    // 1227 there.
    EXPECT_TRUE(ListOf(kZStatement).texts.empty());
    for (int id : {kZEmail, kZMobile, kZPhone, kZWorkPhone, kZHomePhone, kZFax}) {
        EXPECT_TRUE(IsShown(id)) << id;
    }
    EXPECT_GT(RectOf(kZQuery).top, postcode.bottom);
}

// ---- Typed input ----

TEST_F(CustomerData, AnyLetterInThePostalCodeLeavesTheDigits) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    // Sets a valid text first, so there is something to fall back on when the letter arrives.
    Type(kZPostcode, "31");
    Type(kZPostcode, "31a");
    EXPECT_THAT(TextOf(kZPostcode), orvtest::TextIs("31"));
    Paste(kZPostcode, "2001x0");
    // The paste is not reduced to its digits: "2001x0" does not become "20010", and the text from
    // before the paste stays.
    EXPECT_THAT(TextOf(kZPostcode), orvtest::TextIs("31"));
}

class CustomerDataGuard : public CustomerData, public ::testing::WithParamInterface<int> {};

// The word is caught in mixed case and inside other characters: "xSeLeCt1" is undone and the last
// accepted text, "ab", returns. The "abc" that follows must be accepted, so putting the text back
// does not block later input.
TEST_P(CustomerDataGuard, AGuardedWordIsPutBack) {
    const int id = GetParam();
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    // Set as the edit gets it (the fund account is disabled: no typing reaches it).
    auto set = [&](const char* text) {
        ::SetWindowTextA(Item(id), text);
        Pump();
    };
    set("ab");
    set("xSeLeCt1");
    EXPECT_THAT(TextOf(id), orvtest::TextIs("ab"));
    set("abc");
    EXPECT_THAT(TextOf(id), orvtest::TextIs("abc"));
}

INSTANTIATE_TEST_SUITE_P(Edits, CustomerDataGuard,
                         ::testing::Values(kZAddress, kZName, kZId, kZEmail, kZFax, kZHomePhone, kZMobile,
                                           kZPhone, kZWorkPhone, kZAccount),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The parameter is a bare control id, so the test's name is made from
                             // the number, as in "Edit6215".
                             return "Edit" + std::to_string(info.param);
                         });

// The host hears of the focus in every edit but the address and the name.
TEST_F(CustomerData, EditsTellTheHostOfTheirFocusExceptAddressAndName) {
    AnswerAll();
    ASSERT_NE(OpenData(), nullptr);
    const int told[] = {kZEmail,     kZFax,      kZHomePhone, kZMobile, kZPhone,
                        kZWorkPhone, kZPostcode, kZAccount,   kZId};
    for (int id : told) {
        // The notices are counted from just before the focus moves. Moving it to the company list
        // afterwards matters, since focusing an edit that already has the focus would raise no new
        // notice.
        const int before = Host().Gui().EditFocusNotices();
        ::SetFocus(Item(id));
        Pump();
        EXPECT_EQ(Host().Gui().EditFocusNotices(), before + 1) << id;
        ::SetFocus(Item(kZCompany));
        Pump();
    }
    for (int id : {kZAddress, kZName}) {
        const int before = Host().Gui().EditFocusNotices();
        ::SetFocus(Item(id));
        Pump();
        EXPECT_EQ(Host().Gui().EditFocusNotices(), before) << id;
        ::SetFocus(Item(kZCompany));
        Pump();
    }
}

TEST_F(CustomerData, WithWeakTipsARefusalShowsTheServersTextAlone) {
    ConfigKey("WTCONTROL", "WEAKTIP", "1");
    AnswerCompanies();
    // Set without a condition on field 113, so a reading and a change would both get this refusal.
    Server().On(2122, hostsim::ErrorReply(1, -3, "资料不存在"));
    // Expected before the screen opens, because the refusal arrives during opening. With the
    // setting on, the kind and code that the earlier refusal test found in the box are missing.
    ExpectBox("资料不存在");
    ASSERT_NE(OpenData(), nullptr);
    EXPECT_TRUE(IsEnabled(kZModify));
    // The companies' answer is independent of the refused reading, so the list is still filled.
    EXPECT_EQ(ListOf(kZCompany).texts.size(), 3u);
}

} // namespace
} // namespace accounttest
