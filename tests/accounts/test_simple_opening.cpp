// The simple fund-account opening screen "fund.JJKH_OTHER": its company list (from the host's
// answer or the server's), the checks of "开户", the opening request, its answers and the short
// form of firms that ask only for the company and an existing account.
#include "account_opening_fixture.h"

#include "win/msgbox.h"

#include <algorithm>

namespace accounttest {
namespace {

constexpr int kCompanyList = 6127;
constexpr int kSName = 6125;
constexpr int kSId = 6091;
constexpr int kSPhone = 6098;
constexpr int kSMobile = 6128;
constexpr int kSEmail = 6093;
constexpr int kSAddress = 6094;
constexpr int kSPostcode = 6097;
constexpr int kSAccount = 6092;
constexpr int kSAccountLabel = 6195;
constexpr int kSAccountHint = 6242;
constexpr int kSOpen = 6129;
constexpr int kSNote = 6245;
constexpr int kSNoteGroup = 6246;

const char kScreen[] = "fund.JJKH_OTHER";

// The contact data of a complete form, by item.
struct Input {
    int id;
    const char* text;
};
// The existing account (kSAccount) is not part of the list, because an opening goes out without
// it. OpeningFields repeats these texts, so a change here must be made there too.
const Input kComplete[] = {
    {kSName, "张明远"},        {kSId, "310101199001011234"},  {kSPhone, "021-55550101"},
    {kSMobile, "13800006688"}, {kSEmail, "zmy@demo.example"}, {kSAddress, "上海市示例路88号"},
    {kSPostcode, "200120"},
};

// Shared steps for the tests of this screen: open it, prepare the companies, fill the form, press
// "开户" and look at boxes, focus and requests.
class SimpleOpening : public AccountOpeningTest {
protected:
    IFeature* OpenSimple(int firmVariant = 0) {
        IFeature* f = OpenScreen(firmVariant, kScreen);
        // Pumping lets the answer to the company query reach the list before the test goes on. A
        // failed opening returns null, which callers have to check.
        Pump();
        return f;
    }
    // The companies are given in descending order on purpose. The screen sorts them, so 000088
    // becomes the first entry and, being preselected, the company that an opening carries in field
    // 426.
    void AnswerTwoCompanies() {
        Answer(2124, {{{426, "000099"}, {401, "青岚基金"}}, {{426, "000088"}, {401, "远帆基金"}}});
    }
    // Types the complete form, leaving out the items given.
    void Fill(std::initializer_list<int> leftOut = {}) {
        for (const Input& in : kComplete) {
            if (std::find(leftOut.begin(), leftOut.end(), in.id) == leftOut.end()) {
                Type(in.id, in.text);
            }
        }
    }
    // The press is sent as a message to the window and not to the button, so it also gets through
    // while the button is disabled. ASecondPressWhileTheOpeningIsOutSendsNothing depends on this.
    void PressOpen() {
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kSOpen, BN_CLICKED), 0);
        Pump();
    }
    // The system box that asks for an input, answered with OK.
    void ExpectRequired(const std::string& label) {
        Dialogs().OnMessageBox(("请输入" + label).c_str()).Answer(IDOK);
    }
    // Returns 0 when no window of this thread has the focus, which matches none of the form's ids.
    int FocusId() {
        HWND h = ::GetFocus();
        return h ? ::GetDlgCtrlID(h) : 0;
    }
    // Call this after the box has been shown, since it reads the last one recorded. The ASSERT
    // only leaves this helper; the calling test goes on.
    void ExpectLastBox(const std::string& caption, UINT flags) {
        ASSERT_FALSE(Boxes().empty());
        EXPECT_EQ(Boxes().back().caption, caption);
        EXPECT_EQ(Boxes().back().flags, flags);
    }
    static std::string FieldOf(const hostsim::Request& r, int id) {
        for (const auto& f : r.fields) {
            if (f.id == id) {
                return f.text;
            }
        }
        return "<none>";
    }
    // The rectangle is in screen coordinates, so positions of different controls can be compared
    // directly. It stays all zero if the call fails.
    RECT RectOf(int id) {
        RECT rc{};
        ::GetWindowRect(Item(id), &rc);
        return rc;
    }
    // SameCalls is given the fields in sending order, so their order here is part of the check.
    // The company is 000088 because AnswerTwoCompanies' list is sorted and its first entry is
    // selected.
    std::vector<orvtest::FieldValue> OpeningFields(const std::string& account = "") {
        using orvtest::Text;
        return {Text(113, "1"),
                Text(122, "张明远"),
                Text(454, "310101199001011234"),
                Text(128, "021-55550101"),
                Text(455, "13800006688"),
                Text(129, "zmy@demo.example"),
                Text(950, "上海市示例路88号"),
                Text(953, "200120"),
                Text(426, "000088"),
                Text(417, account)};
    }
};

// ---- The company list ----

TEST_F(SimpleOpening, KeptCompaniesAreListedWholeAndSortedWithoutARequest) {
    PutNamedAnswer("JJGSDM", 2124,
                   {{{426, "000099"}, {401, "青岚基金"}},
                    {{426, "000019"}, {401, "松石基金"}, {411, "1"}},
                    {{426, "000088"}, {401, "远帆基金"}}});
    // Keeping the answer has itself caused a request, so the count is taken afterwards. An equal
    // count after opening proves that the screen used the kept answer.
    const size_t asked = Requests(2124).size(); // the one that gave the kept answer
    ASSERT_NE(OpenSimple(), nullptr);
    EXPECT_EQ(Requests(2124).size(), asked);
    const ListState list = ListOf(kCompanyList);
    // A kept answer is listed as it was kept: the row marked 1 too.
    EXPECT_EQ(list.texts,
              (std::vector<std::string>{"000019 松石基金", "000088 远帆基金", "000099 青岚基金"}));
    // The first entry after sorting is selected, here 000019, although it was the second row of
    // the answer.
    EXPECT_EQ(list.selected, 0);
    EXPECT_TRUE(IsEnabled(kSOpen));
}

TEST_F(SimpleOpening, AFreshAnswerLeavesOutMarkedAndCodelessRowsAndIsKept) {
    // Of the five rows three remain. The first goes because its field 411 is "1" and the third
    // because its code is empty; "x", "0" and a missing 411 do not exclude a row.
    Answer(2124, {{{426, "000099"}, {401, "青岚基金"}, {411, "1"}},
                  {{426, " 000019 "}, {401, "松石基金"}, {411, "x"}},
                  {{426, ""}, {401, "无代码基金"}},
                  {{426, "000088"}, {401, "远帆基金"}, {411, "0"}},
                  {{426, "000088"}, {401, "远帆基金"}}});
    ASSERT_NE(OpenSimple(), nullptr);
    const hostsim::Request request = LastRequest(2124);
    EXPECT_TRUE(orvtest::SameCalls(request, {orvtest::Text(113, "0")}));
    EXPECT_EQ(request.tag, 2124);
    // The padded code is listed without its blanks; the same code twice is listed twice.
    EXPECT_EQ(ListOf(kCompanyList).texts,
              (std::vector<std::string>{"000019 松石基金", "000088 远帆基金", "000088 远帆基金"}));
    // Looks for a put under the name "JJGSDM", the same name from which
    // KeptCompaniesAreListedWholeAndSortedWithoutARequest has the screen read its companies.
    bool kept = false;
    for (const hostsim::CacheCall& call : Records().cache) {
        kept = kept || (call.put && call.name == "JJGSDM");
    }
    EXPECT_TRUE(kept);
    EXPECT_TRUE(IsEnabled(kSOpen));
}

TEST_F(SimpleOpening, ARefusedCompanyQueryLeavesTheListEmptyAndTheScreenUsable) {
    Server().On(2124, hostsim::ErrorReply(1, -1, "服务暂停"));
    ExpectBox("错误种类:1 错误代码:-1 错误信息:服务暂停");
    ASSERT_NE(OpenSimple(), nullptr);
    EXPECT_TRUE(ListOf(kCompanyList).texts.empty());
    EXPECT_TRUE(IsEnabled(kSOpen));
    // Without a company nothing can be opened: it is asked for like any input.
    Fill();
    ExpectRequired("基金公司");
    PressOpen();
    EXPECT_TRUE(Requests(2118).empty());
    EXPECT_EQ(FocusId(), kCompanyList);
    // Done also fails the test if the scripted box never came up, which the empty request log
    // alone would not show.
    EXPECT_TRUE(Dialogs().Done());
}

// ---- The checks of "开户" ----

struct RequiredCase {
    const char* name;
    int variant;
    std::vector<int> leftOut;
    const char* asked; // the label asked for; null: the opening goes out
    int focus;
};

// Several rows leave out two inputs to fix the order: the name is asked for before the id number,
// the telephone before the postcode. In variant 37 the e-mail and the address are both empty and
// the address is asked for, so the e-mail was passed over.
const RequiredCase kRequired[] = {
    {"NameAndIdEmptyAsksForTheNameOnly", 0, {kSName, kSId}, "用户姓名", kSName},
    {"IdNumber", 0, {kSId}, "证件号码", kSId},
    {"Telephone", 0, {kSPhone, kSPostcode}, "联系电话", kSPhone},
    {"Mobile", 0, {kSMobile}, "手机号码", kSMobile},
    {"Email", 0, {kSEmail}, "电子邮箱", kSEmail},
    {"EmailOptionalIn18", 18, {kSEmail}, nullptr, 0},
    {"EmailOptionalIn37AskesForTheAddress", 37, {kSEmail, kSAddress}, "详细地址", kSAddress},
    {"EmailOptionalIn2", 2, {kSEmail}, nullptr, 0},
    {"Postcode", 0, {kSPostcode}, "邮政编码", kSPostcode},
};

// GoogleTest finds this overload when it prints a parameter and then shows the case's name instead
// of the raw bytes of the struct.
void PrintTo(const RequiredCase& c, std::ostream* os) {
    *os << c.name;
}

class SimpleOpeningRequired : public SimpleOpening, public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(SimpleOpeningRequired, AsksForTheFirstEmptyInputInOrder) {
    const RequiredCase& c = GetParam();
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(c.variant), nullptr);
    // Fill takes an initializer_list, which cannot be made from the vector in the case, so its
    // loop is repeated here.
    for (const Input& in : kComplete) {
        if (std::find(c.leftOut.begin(), c.leftOut.end(), in.id) == c.leftOut.end()) {
            Type(in.id, in.text);
        }
    }
    if (c.asked) {
        ExpectRequired(c.asked);
    }
    PressOpen();
    EXPECT_TRUE(Dialogs().Done());
    if (c.asked) {
        EXPECT_TRUE(Requests(2118).empty());
        // The focus lands on the input that was asked for, so the user can type at once.
        EXPECT_EQ(FocusId(), c.focus);
    } else {
        EXPECT_EQ(Requests(2118).size(), 1u);
    }
}

// The case name becomes part of the test name, so it must be unique in its table and made of
// letters, digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Inputs, SimpleOpeningRequired, ::testing::ValuesIn(kRequired),
                         [](const ::testing::TestParamInfo<RequiredCase>& info) { return info.param.name; });

struct EmailCase {
    const char* name;
    int variant;
    const char* email;
    bool refused;
};

// Only the presence of an '@' is checked: "@" alone passes. The search has to go by characters and
// not by bytes, or the trail byte 0x40 would count as one. Variants 18 and 37 do not check at all,
// so even a text without '@' goes out.
const EmailCase kEmails[] = {
    {"WithoutAt", 0, "zmy.demo.example", true},
    {"AtAlone", 0, "@", false},
    // 0x81 0x40: a Chinese character whose second byte is the code of '@'.
    {"AtOnlyAsATrailByte", 0, "\x81\x40mail", true},
    {"UncheckedIn18", 18, "zmy.demo.example", false},
    {"UncheckedIn37", 37, "\x81\x40", false},
};

void PrintTo(const EmailCase& c, std::ostream* os) {
    *os << c.name;
}

class SimpleOpeningEmail : public SimpleOpening, public ::testing::WithParamInterface<EmailCase> {};

TEST_P(SimpleOpeningEmail, AnEmailNeedsARealAt) {
    const EmailCase& c = GetParam();
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(c.variant), nullptr);
    // The other inputs are complete, so a refusal can only be due to the e-mail text typed next.
    Fill({kSEmail});
    Type(kSEmail, c.email);
    if (c.refused) {
        ExpectBox("请正确的输入电子信箱信息！");
    }
    PressOpen();
    if (c.refused) {
        ExpectLastBox("信息缺少提示", 0x40);
    }
    // A refused address sends nothing, and an accepted one sends a single opening. No answer text
    // is of interest here, only whether the check let the form through.
    EXPECT_EQ(Requests(2118).size(), c.refused ? 0u : 1u);
    if (c.refused) {
        EXPECT_EQ(FocusId(), kSEmail);
    }
}

INSTANTIATE_TEST_SUITE_P(Emails, SimpleOpeningEmail, ::testing::ValuesIn(kEmails),
                         [](const ::testing::TestParamInfo<EmailCase>& info) { return info.param.name; });

TEST_F(SimpleOpening, QueryOnlyModeSendsNothing) {
    Host().Gui().SetQueryOnlyMode(1);
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    // With every input given, the mode is the only thing left that can stop the opening.
    Fill();
    ExpectBox("查询模式下不能进行交易!");
    PressOpen();
    EXPECT_TRUE(Requests(2118).empty());
}

// ---- The opening ----

TEST_F(SimpleOpening, TheOpeningCarriesTheFormInOrderWithTagOne) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    Fill();
    Type(kSAccount, "A80012345678");
    // An answer without rows names no account, so the box only says that the request was
    // submitted.
    Answer(2118, {});
    ExpectBox("基金开户请求已提交!");
    PressOpen();
    const hostsim::Request request = LastRequest(2118);
    EXPECT_TRUE(orvtest::SameCalls(request, OpeningFields("A80012345678")));
    // The opening goes out with tag 1, unlike the company query, whose tag equals its function
    // number 2124.
    EXPECT_EQ(request.tag, 1);
    EXPECT_TRUE(IsEnabled(kSOpen));
}

TEST_F(SimpleOpening, Variant50AddsItsFlagLast) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(50), nullptr);
    Fill();
    Answer(2118, {});
    ExpectBox("基金开户请求已提交!");
    PressOpen();
    std::vector<orvtest::FieldValue> expected = OpeningFields();
    // SameCalls also compares the order, so the flag has to follow the account field 417 and must
    // not be put among the form's fields.
    expected.push_back(orvtest::Text(466, "1"));
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2118), expected));
}

TEST_F(SimpleOpening, ALongNameIsSentWhole) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    Fill({kSName});
    std::string name;
    // 300 characters make 600 bytes in GBK, enough to show whether a fixed buffer cuts the name or
    // splits a character on its way into field 122.
    for (int i = 0; i < 300; ++i) {
        name += "张";
    }
    Type(kSName, name);
    Answer(2118, {});
    ExpectBox("基金开户请求已提交!");
    PressOpen();
    EXPECT_EQ(FieldOf(LastRequest(2118), 122), name);
}

// One answer to the opening: account goes into the last row's field 417, box is the message it
// must lead to, and dropped lists the kept answers given up, in order.
struct AnswerCase {
    const char* name;
    int variant;
    const char* account; // of the answer's last row
    const char* box;
    std::vector<std::string> dropped; // answers the host is told to drop
};

// The account of the last row decides the message: an empty one gives the "submitted" text, a
// filled one is appended to the success text. Variant 48 gives up a second kept answer, "JJDMCX",
// after "JJZHCX".
const AnswerCase kAnswers[] = {
    {"WithoutAnAccount", 0, "", "基金开户请求已提交!", {"JJZHCX"}},
    {"WithAnAccount", 0, "F19000112233", "资金账号开户成功，账号为:F19000112233", {"JJZHCX"}},
    {"Variant48DropsTheCodesToo", 48, "", "基金开户请求已提交!", {"JJZHCX", "JJDMCX"}},
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
    *os << c.name;
}

class SimpleOpeningAnswer : public SimpleOpening, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(SimpleOpeningAnswer, TheLastRowFillsTheFormAndTheKeptAccountsAreDropped) {
    const AnswerCase& c = GetParam();
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(c.variant), nullptr);
    Fill();
    // An account is typed beforehand to see it go away. The input ends up empty even where the
    // answer names a new account: that one appears only in the box.
    Type(kSAccount, "OLD0001");
    // The first row carries a different name and the account "X". Neither may show up, which tells
    // a reader of the last row from one that takes the first.
    Answer(2118, {{{122, "先行"}, {417, "X"}}, {{122, "张明远"}, {128, "021-66660000"}, {417, c.account}}});
    ExpectBox(c.box);
    // Opening the screen has made cache calls of its own, so only those recorded from here on
    // belong to the answer.
    const size_t before = Records().cache.size();
    PressOpen();
    ExpectLastBox("信息提示", 0x40);
    EXPECT_THAT(TextOf(kSPhone), orvtest::TextIs("021-66660000"));
    EXPECT_THAT(TextOf(kSName), orvtest::TextIs("张明远"));
    // Fields the row lacks empty too: the form shows the registered data.
    EXPECT_THAT(TextOf(kSMobile), orvtest::TextIs(""));
    EXPECT_THAT(TextOf(kSAccount), orvtest::TextIs(""));
    std::vector<std::string> dropped;
    for (size_t i = before; i < Records().cache.size(); ++i) {
        const hostsim::CacheCall& call = Records().cache[i];
        // A call that is no put and has flag 1 takes the kept answer away; a plain lookup is
        // recorded too and must not be counted.
        if (!call.put && call.flag == 1) {
            dropped.push_back(call.name);
        }
    }
    EXPECT_EQ(dropped, c.dropped);
}

INSTANTIATE_TEST_SUITE_P(Answers, SimpleOpeningAnswer, ::testing::ValuesIn(kAnswers),
                         [](const ::testing::TestParamInfo<AnswerCase>& info) { return info.param.name; });

TEST_F(SimpleOpening, ARefusedOpeningKeepsTheTypedData) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    Fill();
    Server().On(2118, hostsim::ErrorReply(1, -108, "证件号码有误"));
    ExpectBox("错误种类:1 错误代码:-108 错误信息:证件号码有误");
    // Unlike a successful answer, a refusal leaves the inputs alone and enables the button again,
    // so the user can correct one item and press once more.
    PressOpen();
    ExpectLastBox("信息提示", 0x10);
    EXPECT_THAT(TextOf(kSId), orvtest::TextIs("310101199001011234"));
    EXPECT_TRUE(IsEnabled(kSOpen));
}

TEST_F(SimpleOpening, WeakTipsShowTheServerTextAlone) {
    // The key is set before the screen is opened. With it the box leaves out the error kind and
    // code that ARefusedOpeningKeepsTheTypedData sees in front of the same server text.
    ConfigKey("WTCONTROL", "WEAKTIP", "1");
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    Fill();
    Server().On(2118, hostsim::ErrorReply(1, -108, "证件号码有误"));
    ExpectBox("证件号码有误");
    PressOpen();
}

TEST_F(SimpleOpening, ASecondPressWhileTheOpeningIsOutSendsNothing) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    Fill();
    Answer(2118, {});
    // Holding starts only after the screen is open; earlier it would hold back the company list
    // too, and the press would ask for a company.
    HoldAnswers();
    PressOpen();
    EXPECT_FALSE(IsEnabled(kSOpen));
    PressOpen();
    EXPECT_EQ(Requests(2118).size(), 1u);
    // The box belongs to the single answer let go below. It is announced after both presses, since
    // neither of them may show one.
    ExpectBox("基金开户请求已提交!");
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kSOpen));
}

TEST_F(SimpleOpening, AnAnswerAfterTheScreenClosedIsDropped) {
    AnswerTwoCompanies();
    IFeature* f = OpenSimple();
    ASSERT_NE(f, nullptr);
    Fill();
    Answer(2118, {{{417, "F1"}}});
    HoldAnswers();
    PressOpen();
    // The screen is closed while its opening is still unanswered. No box is announced, because the
    // late answer must neither show its account nor touch the closed form.
    Close(f);
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(Requests(2118).size(), 1u);
}

// ---- Firm layouts ----

TEST_F(SimpleOpening, TheShortFormAsksOnlyForTheCompanyAndAnAccount) {
    // The layout is chosen by this key when the screen is made, so it has to be set before
    // OpenSimple.
    ConfigKey("WTCONTROL", "JDJJKH", "1");
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    for (int id : {6204, kSName, 6234, 6248, kSId, 6237, 6219, kSPhone, 6216, kSMobile, 6240, 6213, kSEmail,
                   6244, kSAddress, kSPostcode, 6214, 6247}) {
        EXPECT_FALSE(IsShown(id)) << id;
        // Hidden inputs are disabled as well, so that neither the keyboard nor a mnemonic can
        // reach them.
        EXPECT_FALSE(::IsWindowEnabled(Item(id))) << id;
    }
    // The hidden name input keeps its place and serves as the measure: the account row moves up to
    // its top, with the label 5 lower, and the button sits 5 below its bottom edge.
    const RECT name = RectOf(kSName);
    EXPECT_EQ(RectOf(kSAccountLabel).top, name.top + 5);
    EXPECT_EQ(RectOf(kSAccount).top, name.top);
    EXPECT_EQ(RectOf(kSAccountHint).top, name.top);
    EXPECT_EQ(RectOf(kSOpen).top, name.bottom + 5);
    // Nothing is asked for: the hidden inputs go out as they are.
    Answer(2118, {});
    ExpectBox("基金开户请求已提交!");
    PressOpen();
    // The request keeps the full set of fields in the usual order. The contact data goes out
    // empty, and only 113 and the preselected company have a value.
    EXPECT_TRUE(orvtest::SameCalls(LastRequest(2118),
                                   {orvtest::Text(113, "1"), orvtest::Text(122, ""), orvtest::Text(454, ""),
                                    orvtest::Text(128, ""), orvtest::Text(455, ""), orvtest::Text(129, ""),
                                    orvtest::Text(950, ""), orvtest::Text(953, ""),
                                    orvtest::Text(426, "000088"), orvtest::Text(417, "")}));
}

TEST_F(SimpleOpening, Variant18ShowsTheExplanationAndEveryHintIsRed) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(18), nullptr);
    EXPECT_TRUE(IsShown(kSNoteGroup));
    EXPECT_TRUE(IsShown(kSNote));
    EXPECT_THAT(TextOf(kSNote), orvtest::HasText("开放式基金在线开户说明："));
    EXPECT_THAT(TextOf(kSNote), orvtest::HasText("客户服务热线"));
    // These are the hint texts next to the inputs and the explanation itself. A COLORREF holds red
    // in its lowest byte, so 255 is pure red.
    for (int id : {6234, 6237, 6240, 6242, 6245}) {
        ASSERT_NE(HostCtl(id), nullptr) << id;
        EXPECT_EQ(HostCtl(id)->TextColor(), 255u) << id;
    }
}

TEST_F(SimpleOpening, OtherFirmsHideTheExplanation) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    // Variant 0 stands for the firms without the explanation; the group frame has to go together
    // with the text, or an empty frame would remain.
    EXPECT_FALSE(IsShown(kSNoteGroup));
    EXPECT_FALSE(IsShown(kSNote));
}

TEST_F(SimpleOpening, ActivationPutsTheFocusIntoTheCompanyListAndAsksNothing) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    Type(kSName, "张");
    ::SendMessageA(Window(), WM_FEATURE_ACTIVATE, 0, 0);
    Pump();
    EXPECT_EQ(FocusId(), kCompanyList);
    // The one request is from opening. Activating the screen again uses the list already there.
    EXPECT_EQ(Requests(2124).size(), 1u);
}

// While the host is busy (another screen waits for its answer) a click is eaten, but Enter still
// presses the focused "开户": the system box that asks for the missing input is then answered by a
// click like any box, the focus goes to the input and nothing is sent.
TEST_F(SimpleOpening, TheRequiredInputBoxIsAnsweredWhileTheHostIsBusy) {
    AnswerTwoCompanies();
    ASSERT_NE(OpenSimple(), nullptr);
    Fill({kSName});
    // The busy state is set only after the form is open and filled, so it affects nothing but the
    // key press and the box.
    Host().SetBusy(TRUE);
    ::SetFocus(Item(kSOpen));
    ExpectRequired("用户姓名");
    Key(kSOpen, VK_RETURN);
    EXPECT_TRUE(Dialogs().Done());
    // The record has to hold a box before Last is read, hence the ASSERT.
    ASSERT_FALSE(msgbox::Boxes().IsEmpty());
    EXPECT_EQ(msgbox::Boxes().Last().answer, IDOK);
    // The box is shown without an owner window, and it is still answered with OK while the host is
    // busy.
    EXPECT_EQ(msgbox::Boxes().Last().owner, nullptr);
    EXPECT_EQ(FocusId(), kSName);
    EXPECT_TRUE(Requests(2118).empty());
    // The host is put back to normal before the fixture takes the screen down.
    Host().SetBusy(FALSE);
}

} // namespace
} // namespace accounttest
