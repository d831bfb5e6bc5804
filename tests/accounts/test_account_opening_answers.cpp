// The account-opening screen's answers: the registered data in the form (document type and sex
// by their codes, the read-only or typed name and number, every value kept while the form is
// written), the refusals of firm variants 32, 45 and 46, and the result of an opening.
#include "accounts/account_layout_fixture.h"

#include "orvanta/compliance/compliance_literals.h"
#include "orvanta/compliance/read_confirm_dlg.h"
#include "orvanta/resources/dialogs_compliance.h"

#include <gtest/gtest.h>

namespace accounttest {
namespace {

// Drives the account-opening screen against scripted server answers and checks the controls,
// message boxes and recorded host calls that follow. Function 2118 serves both the reading of the
// registered data and the opening itself, so tests set the reading's answer before the screen
// opens and most that press the button replace it afterwards. Variants and configuration keys also
// go in before the screen opens, and an expected box is announced before the action that raises
// it. The rights-notice tests queue dialog scripts as well, the gate's first and the screen's
// second.
class AccountOpeningAnswers : public AccountOpeningTest {
protected:
    void SetUp() override {
        AccountOpeningTest::SetUp();
        AnswerCompanies();
    }
    // The registered data with these fields changed.
    void Registered(std::initializer_list<std::pair<int, std::string>> changes) {
        // The changes are laid over the full record, so a test names just the fields it cares
        // about: {452, "4"} alters the document code and leaves the number in 454 as it was.
        const Fields fields = Changed(FullRegisteredData(), changes);
        Server().On(2118, hostsim::RowsReply(Rows({fields})));
    }
    long SelectedData(int id) {
        const ListState list = ListOf(id);
        // With no selection the index is negative and must not reach the vector; -99 matches no
        // item data expected here, so a missing selection fails the comparison.
        return list.selected < 0 ? -99 : list.data[static_cast<size_t>(list.selected)];
    }
};

TEST_F(AccountOpeningAnswers, EveryRegisteredValueReachesItsInput) {
    // Writing the form fires each edit's change check while the others still hold their old
    // texts: the values must all arrive, none read back empty.
    Registered({});
    ASSERT_NE(OpenScreen(), nullptr);
    const std::pair<int, const char*> expected[] = {
        {kAddress, "示例路1号"},      {kEmail, "zm@demo.example.com"},
        {kMobile, "13800006688"},     {kPostcode, "200120"},
        {kPhone, "021-55550101"},     {kFax, "021-55550109"},
        {kHomePhone, "021-55550102"}, {kIncome, "120000"},
        {kWorkPhone, "021-55550103"}, {kCertShown, "310101199001011234"},
    };
    for (const auto& [id, text] : expected) {
        EXPECT_THAT(TextOf(id), orvtest::TextIs(text)) << id;
    }
    // The lists are compared by the selected entry's item data, not by its position, so reordering
    // the entries would not break these checks.
    EXPECT_EQ(SelectedData(kStatement), 1);
    EXPECT_EQ(SelectedData(kEducation), 2);
    EXPECT_EQ(SelectedData(kOccupation), 3);
    EXPECT_EQ(SelectedData(kCertType), 1);
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningAnswers, ARegisteredNumberIsShownReadOnlyElseTyped) {
    Registered({});
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_TRUE(IsShown(kCertShown));
    EXPECT_TRUE(IsShown(kNameShown));
    EXPECT_FALSE(IsShown(kName));
    EXPECT_FALSE(IsShown(kCertNo));
    // The style bit tells a read-only edit, which still shows its text normally, from a disabled
    // one.
    EXPECT_NE(::GetWindowLongA(Item(kCertShown), GWL_STYLE) & ES_READONLY, 0);
}

TEST_F(AccountOpeningAnswers, WithoutANumberTheNameAndNumberAreTyped) {
    HolderCodes({});
    // The number is two blanks rather than empty: a value of blanks alone has to count as no
    // number.
    Registered({{454, "  "}});
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_TRUE(IsShown(kName));
    EXPECT_TRUE(IsShown(kCertNo));
    EXPECT_FALSE(IsShown(kCertShown));
    // The profile's name is copied into the name edit for the customer to check.
    EXPECT_THAT(TextOf(kName), orvtest::TextIs("ZMY"));
}

// One row of the document-type table: the code is sent in field 452 to a screen opened under the
// variant, and data is what the type list must then have selected.
struct CertCase {
    const char* name;
    int variant;
    const char* code;
    long data; // the selected entry's item data
};

class AccountOpeningCertCodes : public AccountOpeningAnswers,
                                public ::testing::WithParamInterface<CertCase> {};

TEST_P(AccountOpeningCertCodes, SelectTheirType) {
    const CertCase& c = GetParam();
    HolderCodes({});
    Registered({{452, c.code}});
    ASSERT_NE(OpenScreen(c.variant), nullptr);
    EXPECT_EQ(SelectedData(kCertType), c.data);
}

// The same code can select differently by variant. "3" gives item data 3 under variants 0 and 40
// but 0 under 70, and "x" gives 20 under variant 40 while variant 0 falls back to the first entry,
// whose data is 0.
INSTANTIATE_TEST_SUITE_P(Table, AccountOpeningCertCodes,
                         ::testing::Values(CertCase{"DefaultNumber", 0, "3", 3},
                                           CertCase{"DefaultUnknownGivesTheFirst", 0, "9", 0},
                                           CertCase{"DefaultEmptyGivesTheFirst", 0, "", 0},
                                           CertCase{"DefaultLetterGivesTheFirst", 0, "x", 0},
                                           CertCase{"Variant40LowerX", 40, "x", 20},
                                           CertCase{"Variant40UpperC", 40, "C", 4},
                                           CertCase{"Variant40Number", 40, "3", 3},
                                           CertCase{"Variant70AlwaysTheFirst", 70, "3", 0}),
                         [](const ::testing::TestParamInfo<CertCase>& info) {
                             // The row's name becomes part of the test's name, so it must be
                             // unique in the table and made of letters and digits.
                             return std::string(info.param.name);
                         });

// One row of the sex table: the code goes out in field 952, and selected is the entry's position
// in the list, not its item data.
struct SexCase {
    const char* name;
    const char* offset; // WTCONTROL/XBINDEX
    const char* code;
    int selected;
};

class AccountOpeningSexCodes : public AccountOpeningAnswers, public ::testing::WithParamInterface<SexCase> {};

TEST_P(AccountOpeningSexCodes, SelectTheirEntry) {
    const SexCase& c = GetParam();
    HolderCodes({});
    ConfigKey("WTCONTROL", "XBINDEX", c.offset);
    Registered({{952, c.code}});
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_EQ(ListOf(kSex).selected, c.selected);
}

// A code at or above the offset is reduced by it: with offset 4, "5" gives 5 - 4 = 1. A code below
// the offset is taken as it is, so "1" stays 1. What is then neither 0 nor 1, or is no number at
// all, selects entry 2, the empty one.
INSTANTIATE_TEST_SUITE_P(Table, AccountOpeningSexCodes,
                         ::testing::Values(SexCase{"Male", "0", "0", 0}, SexCase{"Female", "0", "1", 1},
                                           SexCase{"OffsetFourFiveIsFemale", "4", "5", 1},
                                           SexCase{"BelowTheOffsetUnchanged", "4", "1", 1},
                                           SexCase{"OffsetOneZeroUnchanged", "1", "0", 0},
                                           SexCase{"EmptyGivesTheEmptyEntry", "0", "", 2},
                                           SexCase{"MinusOneGivesTheEmptyEntry", "0", "-1", 2},
                                           SexCase{"LetterGivesTheEmptyEntry", "4", "x", 2},
                                           SexCase{"UnknownGivesTheEmptyEntry", "0", "7", 2}),
                         [](const ::testing::TestParamInfo<SexCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(AccountOpeningAnswers, Variant32RefusesAHomeReturnPermit) {
    Registered({{452, "4"}});
    ExpectBoxContaining("回乡证，证件号码为:[310101199001011234]");
    ASSERT_NE(OpenScreen(32), nullptr);
    // The refusal has to lock the inputs as well as the button, so each control is checked and its
    // id is printed on failure.
    for (int id : {kOpen, kName, kCertNo, kAccount, kCompany, kStatement, kOpenFlag}) {
        EXPECT_FALSE(IsEnabled(id)) << id;
    }
    // A refused customer's fund accounts are not asked for.
    EXPECT_TRUE(Requests(2126).empty());
}

// The counterpart of the refusal: document code "0" lets the single 2126 request go out, and an
// answer with an account leaves the button usable.
TEST_F(AccountOpeningAnswers, Variant32AsksTheAccountsOfAnyOtherDocument) {
    Registered({{452, "0"}});
    Answer(2126, {{{426, "000099"}}});
    ASSERT_NE(OpenScreen(32), nullptr);
    EXPECT_EQ(Requests(2126).size(), 1u);
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningAnswers, Variant32WithoutAnAccountIsSentToTheBranch) {
    Registered({{452, "0"}});
    // The error on 2126 must both show its text and lock the form, although the registered data
    // itself was read without trouble.
    Server().On(2126, hostsim::ErrorReply(6, -1, "无基金账户"));
    ExpectBoxContaining("无基金账户");
    ASSERT_NE(OpenScreen(32), nullptr);
    EXPECT_FALSE(IsEnabled(kOpen));
    EXPECT_FALSE(IsEnabled(kCompany));
}

TEST_F(AccountOpeningAnswers, Variant45RefusesInstitutionsAndKeepsTheButtonOff) {
    // Field 450 set to "1" marks the institution; the document code keeps its usual value, so the
    // refusal comes from this field alone.
    Registered({{450, "1"}});
    ExpectBox("机构客户不支持网上开户，请到开户营业部办理!");
    ASSERT_NE(OpenScreen(45), nullptr);
    EXPECT_FALSE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningAnswers, Variant46RefusesOtherDocumentsAndHidesTheScreen) {
    Registered({{452, "3"}});
    ExpectBox("不支持网上开户，请到开户营业部办理!");
    // The feature is still created and returned after the refusal; it is just its window that
    // stays hidden.
    ASSERT_NE(OpenScreen(46), nullptr);
    EXPECT_FALSE(::IsWindowVisible(Window()));
}

// A reply without rows is a success with no data, not an error: no box appears, the button stays
// on and the address stays empty.
TEST_F(AccountOpeningAnswers, AReadingWithoutRowsChangesNothing) {
    Server().On(2118, hostsim::RowsReply({}));
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_TRUE(IsEnabled(kOpen));
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs(""));
}

// Firm variant 40: an investor without fund accounts reads the investor-rights notice, a file of
// the terminal's directory shown by its address; the host's Op64 decides whether the error follows.
class AccountOpeningRightsNotice : public AccountLayoutTest {
protected:
    // The variant and the key are set before Load, which reads the configuration. With JJKHGLGS
    // on, the opening screen asks 2126, and the error scripted here is what leads to the notice.
    void SetUp() override {
        AccountLayoutTest::SetUp();
        AnswerCompanies();
        Answer(2118, {FullRegisteredData()});
        Server().On(2126, hostsim::ErrorReply(6, -1, "无基金账户"));
        Variant(40);
        ConfigKey("WTCONTROL", "JJKHGLGS", "1");
        Load();
        HomeFile("JJTZXZ.html", "<html><body>须知</body></html>");
        // The gate's own reading of the notice comes first.
        Dialogs().On(IDD_READ_CONFIRM).Advance(15000).Tick(IDC_READ_AGREE).Click(IDC_READ_CONFIRM);
    }
    // Queues the script for the second showing of the dialog, after the one SetUp queued for the
    // gate, so it must be called before the feature is opened. The button decides whether the
    // notice is confirmed or cancelled.
    void ScreenNotice(int button) {
        Dialogs()
            .On(IDD_READ_CONFIRM)
            .Do([this](HWND hDlg) {
                // The handle leads back to the dialog object itself. The members are copied now
                // because the dialog is gone by the time the test makes its checks.
                CReadConfirmDlg* dlg = dynamic_cast<CReadConfirmDlg*>(CWnd::FromHandle(hDlg));
                ASSERT_NE(dlg, nullptr);
                document = dlg->m_strDocument.GetString();
                caption = dlg->m_strCaption.GetString();
                mode = dlg->m_nMode;
            })
            .Advance(15000)
            .Tick(IDC_READ_AGREE)
            .Click(button);
    }
    // Filled by the dialog script. The mode starts at 0, so finding 5 afterwards also proves that
    // the screen's notice really appeared.
    std::string document, caption;
    int mode = 0;
};

TEST_F(AccountOpeningRightsNotice, ReadThenTheErrorIsShown) {
    ScreenNotice(IDC_READ_CONFIRM);
    ExpectBoxContaining("无基金账户");
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    EXPECT_EQ(document, Settings().homeDir + "JJTZXZ.html");
    EXPECT_EQ(caption, compliance_text::kGateRightsNoticeTitle);
    EXPECT_EQ(mode, 5);
    EXPECT_EQ(Requests(2126).size(), 1u);
}

TEST_F(AccountOpeningRightsNotice, TheHostsAnswerEndsItWithoutABox) {
    ScreenNotice(IDC_READ_CONFIRM);
    // The gate asks the host too: its answer changes once the screen is open.
    HoldAnswers();
    // The screen opens while its 2126 answer is held back. Setting op64 between the opening and
    // the release means the gate has already passed with the old value and the error handling sees
    // the new one.
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    Settings().op64 = TRUE;
    ReleaseAnswers();
    Pump();
    EXPECT_EQ(mode, 5);
    EXPECT_TRUE(Boxes().empty());
}

// Here op64 is left alone, so it is the cancelling that keeps the error box away; confirming the
// same notice would bring it up.
TEST_F(AccountOpeningRightsNotice, ACancelledNoticeShowsNoBox) {
    ScreenNotice(IDC_READ_CANCEL);
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    EXPECT_TRUE(Boxes().empty());
}

// ---- The result of an opening ----

class AccountOpeningResult : public AccountOpeningAnswers {
protected:
    // Opens the screen on the registered data and presses the button; the opening is answered
    // with these rows.
    void OpenAndPress(int variant, std::initializer_list<Fields> result) {
        Registered({});
        ASSERT_NE(OpenScreen(variant), nullptr);
        // Replaced only after the screen has opened: set any earlier, this answer would go to the
        // reading of the registered data, which uses the same function.
        Server().On(2118, hostsim::RowsReply(Rows(result)));
        Click(kOpen);
    }
    // Counts the recorded host calls named Op56, which tell whether the module reported a
    // successful opening.
    size_t Op56Calls() {
        size_t n = 0;
        for (const auto& call : Records().numbered)
            if (call.op == "Op56")
                ++n;
        return n;
    }
};

TEST_F(AccountOpeningResult, MessagesByVariantAndOrderNumber) {
    struct Case {
        int variant;
        const char* orderNo;
        const char* text;
    };
    // The order number is shown under variants 0 and 73, each with its own wording. Variant 20
    // leaves it out even when there is one, and an empty number gives the same short text under
    // variant 0.
    const Case cases[] = {
        {0, "88", "委托发送成功,委托编号为: 88"},
        {73, "88", "基金开户请求已提交!委托编号为: 88"},
        {20, "88", "基金开户请求已提交"},
        {0, "", "基金开户请求已提交"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.variant);
        Variant(c.variant);
        Load();
        // Each pass puts the registered data back, because the pass before left its opening result
        // as the answer to 2118 and the new screen would read that instead.
        Registered({});
        IFeature* screen = Open("fund.JJKH");
        ASSERT_NE(screen, nullptr);
        Server().On(2118, hostsim::RowsReply(Rows({{{121, "0"}, {146, c.orderNo}, {417, "F26000998877"}}})));
        ExpectBox(c.text);
        Click(kOpen);
        // The account number in field 417 of the result is written into the account edit.
        EXPECT_THAT(TextOf(kAccount), orvtest::TextIs("F26000998877"));
        Close(screen);
    }
}

TEST_F(AccountOpeningResult, TheHostIsToldOnceAndTheKeptAccountsDropped) {
    ExpectBox("委托发送成功,委托编号为: 7");
    OpenAndPress(0, {{{121, "0"}, {146, "7"}, {417, "F1"}}});
    EXPECT_EQ(Op56Calls(), 1u);
    const auto& calls = Records().numbered;
    for (const auto& call : calls) {
        if (call.op == "Op56") {
            EXPECT_EQ(call.args, (std::vector<std::string>{"", "-1", "基金账户", "8", "94", "1", "0"}));
        }
    }
    bool dropped = false;
    // A record with put false is a removal. JJZHCX is the name under which held accounts are kept,
    // and a list kept from before the opening would lack the new account.
    for (const auto& c : Records().cache)
        dropped = dropped || (!c.put && c.name == "JJZHCX" && c.flag == 1);
    EXPECT_TRUE(dropped);
}

// The reply is a normal row, yet its negative code in field 121 turns it into a refusal: the text
// of field 250 is shown, and the order number in 146 must not lead to a success message or an Op56
// call.
TEST_F(AccountOpeningResult, DataToCorrectOpensTheCustomerDataScreenWithoutSuccess) {
    ExpectBox("请先更正您的资料");
    OpenAndPress(0, {{{121, "-20110804"}, {250, "请先更正您的资料"}, {146, "9"}}});
    bool opened = false;
    for (const auto& o : Records().opened)
        opened = opened || (o.id == "Stock.xgzl" && o.flag == 1);
    EXPECT_TRUE(opened);
    EXPECT_EQ(Op56Calls(), 0u);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(AccountOpeningResult, ARefusedOpeningShowsTheServerError) {
    Registered({});
    ASSERT_NE(OpenScreen(), nullptr);
    Server().On(2118, hostsim::ErrorReply(2, -77, "证件已过期"));
    ExpectBox("错误种类:2 错误代码:-77 错误信息:证件已过期");
    Click(kOpen);
    // A refusal must not leave the button off, so that the customer can try again.
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningResult, ARefusedOpeningWithWeakTipsShowsTheServerTextAlone) {
    // With this key on, the kind and code are dropped from the message and the server's text
    // stands alone.
    ConfigKey("WTCONTROL", "WEAKTIP", "1");
    Registered({});
    ASSERT_NE(OpenScreen(), nullptr);
    Server().On(2118, hostsim::ErrorReply(2, -77, "证件已过期"));
    ExpectBox("证件已过期");
    Click(kOpen);
}

TEST_F(AccountOpeningResult, AReadingAnsweredAfterAnOpeningIsNoSecondSuccess) {
    Registered({});
    ASSERT_NE(OpenScreen(), nullptr);
    // One row answers both requests. It carries an order number as well as an address, so a
    // reading mistaken for an opening would raise a second box.
    Server().On(2118, hostsim::RowsReply(Rows({{{121, "0"}, {146, "5"}, {950, "新地址"}}})));
    // The opening goes out, then a refresh asks the registered data again; both answers wait.
    HoldAnswers();
    Click(kOpen);
    ::SendMessageA(Window(), WM_FEATURE_REFRESH, 0, 0);
    Pump();
    // Makes sure the newest request is the reading, recognised by "0" in field 113, and that it
    // was sent while the opening was still unanswered.
    ASSERT_EQ(Requests(2118).back().Get(113), "0");
    ExpectBox("委托发送成功,委托编号为: 5");
    ReleaseAnswers();
    Pump();
    // The opening is reported once; the reading fills the form.
    EXPECT_EQ(Boxes().size(), 1u);
    EXPECT_THAT(TextOf(kAddress), orvtest::TextIs("新地址"));
}

} // namespace
} // namespace accounttest
