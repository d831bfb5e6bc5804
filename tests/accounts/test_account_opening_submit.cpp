// The account-opening request: the values of 2118 in the server's order, the checks of the firm
// variants (required inputs, firm variant 24's disclosure), the document-type codes, the
// suitability check and one opening per press.
#include "accounts/account_layout_fixture.h"

#include "orvanta/accounts/jjkh.h"
#include "orvanta/resources/dialogs_compliance.h"

#include "win/debug_output.h"

#include <gtest/gtest.h>

namespace accounttest {
namespace {

// The tests open the screen on prepared registered data, alter inputs, press the open button, and
// then inspect either the recorded openings or the box that stopped the press. Function 2118
// serves both the reading and the opening, so its reply has to be swapped once the screen has been
// filled. Expected boxes and dialog scripts are registered before the click, since they come up
// while it is being handled. Three table-driven suites reuse the fixture for required inputs,
// document codes and the suitability check, while the code mapping is tested directly without a
// screen.
class AccountOpeningSubmit : public AccountLayoutTest {
protected:
    void SetUp() override {
        AccountLayoutTest::SetUp();
        AnswerCompanies();
        // The screen's list puts an entry without a code before these two, so 0200000002 with its
        // "2" stands at index 2.
        HolderCodes({{"0100000001", "0"}, {"0200000002", "2"}});
    }
    // Opens the screen on the registered data (with changes) and chooses 000099 and its code.
    void OpenOn(int variant, std::initializer_list<std::pair<int, std::string>> changes = {}) {
        const Fields fields = Changed(FullRegisteredData(), changes);
        // This reply is for the reading made while the screen opens; the changes replace single
        // values of the full registered data.
        Server().On(2118, hostsim::RowsReply(Rows({fields})));
        ASSERT_NE(OpenScreen(variant), nullptr);
        // Swapped only now, because the same function answers the opening itself. The 146 value
        // "1" matches the number in the success box, and 417 "F1" is the account shown in the
        // input afterwards.
        Server().On(2118, hostsim::RowsReply(Rows({{{121, "0"}, {146, "1"}, {417, "F1"}}})));
    }
    // Replaces the whole text at once, so blanks or an empty string can be put into an input; the
    // pump lets the screen react before the next step.
    void SetText(int id, const std::string& gbk) {
        ::SetWindowTextA(Item(id), gbk.c_str());
        Pump();
    }
    void PressExpectingSuccess() {
        // Has to stand before the click, as the box appears while the click is still being
        // processed.
        ExpectBox("委托发送成功,委托编号为: 1");
        Click(kOpen);
    }
    // Reduces a request to pairs of id and text in sending order, so that a plain vector
    // comparison also catches swapped, missing or doubled fields.
    static std::vector<std::pair<int, std::string>> FieldsOf(const hostsim::Request& r) {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& f : r.fields)
            out.emplace_back(f.id, f.text);
        return out;
    }
};

TEST_F(AccountOpeningSubmit, TheOpeningCarriesItsFieldsInOrder) {
    OpenOn(0);
    // Index 2 is the second holder code, sent below as 125 "2" and 123 "0200000002"; index 1 of
    // the sexes goes out as 952 "1".
    Select(kHolder, 2);
    Select(kSex, 1);
    PressExpectingSuccess();
    const std::vector<hostsim::Request> sent = Openings();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].tag, 2118);
    const std::vector<std::pair<int, std::string>> expected = {
        {459, "120000"},
        {129, "zm@demo.example.com"},
        {128, "021-55550101"},
        {458, "2"},
        {457, "021-55550109"},
        {122, "ZMY"},
        {426, "000099"},
        {950, "示例路1号"},
        {450, "0"},
        {417, ""},
        {452, "1"},
        {454, "310101199001011234"},
        {455, "13800006688"},
        {456, "021-55550102"},
        {463, "021-55550103"},
        {464, "ZMY"},
        {465, "3"},
        {466, ""},
        {467, "1"},
        {468, ""},
        {469, "R469"},
        {402, ""},
        {952, "1"},
        {953, "200120"},
        {125, "2"},
        {123, "0200000002"},
        {113, "1"},
    };
    // Compares position by position: the right 27 values in a different order would fail.
    EXPECT_EQ(FieldsOf(sent[0]), expected);
}

TEST_F(AccountOpeningSubmit, TheFirstCodeEntryAndTheEmptySexSendNoValues) {
    OpenOn(0);
    Select(kHolder, 0);
    Select(kSex, 2);
    PressExpectingSuccess();
    const hostsim::Request sent = Openings().at(0);
    // The leading list entry has no account behind it, which is sent as 125 "-1" together with an
    // empty 123.
    EXPECT_EQ(sent.Get(125), "-1");
    EXPECT_EQ(sent.Get(123), "");
    EXPECT_EQ(sent.Get(952), "");
}

TEST_F(AccountOpeningSubmit, TheSexCodeAddsTheConfiguredOffset) {
    ConfigKey("WTCONTROL", "XBINDEX", "4");
    OpenOn(0, {{952, "5"}});
    // The offset works both ways: the registered "5" less 4 selects index 1, and on sending index
    // 1 plus 4 gives "5" again.
    ASSERT_EQ(ListOf(kSex).selected, 1);
    PressExpectingSuccess();
    EXPECT_EQ(Openings().at(0).Get(952), "5");
}

TEST_F(AccountOpeningSubmit, TheExistingAccountGoesOnlyWithTheSecondFlagAndIsEmptiedAfter) {
    OpenOn(0);
    Select(kOpenFlag, 1);
    // Typed while the second flag is chosen, then the flag is set back to the first: the text must
    // not reach the request even though it was entered.
    Type(kAccount, " A800123 ");
    Select(kOpenFlag, 0);
    PressExpectingSuccess();
    EXPECT_EQ(Openings().at(0).Get(417), "");
    // The answer's new account stands in the input afterwards.
    EXPECT_THAT(TextOf(kAccount), orvtest::TextIs("F1"));

    Select(kOpenFlag, 1);
    // Entered again because the first opening's answer replaced the input with "F1". The blanks
    // around the number are gone in the second request.
    Type(kAccount, " A800123 ");
    PressExpectingSuccess();
    EXPECT_EQ(Openings().at(1).Get(417), "A800123");
    EXPECT_EQ(Openings().at(1).Get(450), "1");
}

// One row of the table: the listed texts overwrite the full registered data, the message is the
// box that must stop the press, and the focus is the input the user is sent to.
struct RequiredCase {
    const char* name;
    int variant;
    std::vector<std::pair<int, std::string>> texts; // set before the press
    const char* message;
    int focus;
};

class AccountOpeningRequired : public AccountOpeningSubmit,
                               public ::testing::WithParamInterface<RequiredCase> {};

TEST_P(AccountOpeningRequired, StopsAtTheFirstEmptyInput) {
    const RequiredCase& c = GetParam();
    OpenOn(c.variant);
    for (const auto& [id, text] : c.texts)
        SetText(id, text);
    ExpectBox(c.message);
    Click(kOpen);
    // The check has to stop the press before anything is sent; the focus then shows which input
    // was found empty first.
    EXPECT_TRUE(Openings().empty());
    EXPECT_EQ(FocusId(), c.focus);
    // The tested texts stay trimmed.
    for (const auto& [id, text] : c.texts) {
        // Limited to the input that was refused: three blanks in the address, for example, must
        // have become an empty text. Other emptied inputs of the row are not compared.
        if (id == c.focus) {
            EXPECT_THAT(TextOf(id), orvtest::TextIs(""));
        }
    }
}

// The row for variant 36 empties both e-mail and address and expects the e-mail message, which
// fixes the order of these two checks. Variant 26 needs both numbers emptied, since one of them is
// enough to pass.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountOpeningRequired,
    ::testing::Values(
        RequiredCase{"BlankAddress", 0, {{kAddress, "   "}}, "请输入详细地址!", kAddress},
        RequiredCase{"EmptyPostcode", 0, {{kPostcode, ""}}, "请输入邮政编码!", kPostcode},
        RequiredCase{"Variant47Mobile", 47, {{kMobile, " "}}, "请输入手机号码!", kMobile},
        RequiredCase{"Variant47WorkPhoneLast", 47, {{kWorkPhone, ""}}, "请输入单位电话!", kWorkPhone},
        RequiredCase{"Variant36Email", 36, {{kEmail, ""}, {kAddress, ""}}, "请输入电子邮箱!", kEmail},
        RequiredCase{"Variant26MobileOrHome",
                     26,
                     {{kMobile, ""}, {kHomePhone, ""}},
                     "手机号码和住宅电话为二选一必填",
                     kMobile},
        RequiredCase{"Variant28Telephone", 28, {{kPhone, " "}}, "请输入电话号码!", kPhone}),
    [](const ::testing::TestParamInfo<RequiredCase>& info) { return std::string(info.param.name); });

TEST_F(AccountOpeningSubmit, AnAddressStillTypedAfterATrimIsSentTrimmed) {
    OpenOn(0);
    // The blanks surround a real address, so the required check passes and only the trimming is
    // left to show in field 950.
    SetText(kAddress, "  示例路2号  ");
    PressExpectingSuccess();
    EXPECT_EQ(Openings().at(0).Get(950), "示例路2号");
}

// Pairs a position in the document-type list with the 452 value that the given variant must send
// for it.
struct CodeCase {
    const char* name;
    int variant;
    int index;
    const char* code;
};

class AccountOpeningSentCodes : public AccountOpeningSubmit,
                                public ::testing::WithParamInterface<CodeCase> {};

TEST_P(AccountOpeningSentCodes, FollowTheFirmVariant) {
    const CodeCase& c = GetParam();
    OpenOn(c.variant,
           {{950, "示例路1号"}, {953, "200120"}, {455, "13800006688"}, {454, "310101199001011234"}});
    // Some firms keep the list disabled: the entry is chosen as the screen would.
    ::SendMessageA(Item(kCertType), CB_SETCURSEL, static_cast<WPARAM>(c.index), 0);
    // Variants 24 and 28 would otherwise stop the press before a code is sent: 24 needs a typed
    // document number and 28 a telephone number.
    if (c.variant == 24)
        SetText(kCertNo, "310101199001011234");
    if (c.variant == 28)
        SetText(kPhone, "021-1");
    PressExpectingSuccess();
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].Get(452), c.code);
}

// The same list position means different codes per variant: 24 sends two digits ("00" for index
// 0), 28 a lower-case letter for index 8, and 40 an "X" for index 20. Variant 0 sends "3" for
// index 3.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountOpeningSentCodes,
    ::testing::Values(CodeCase{"Variant24Index7", 24, 7, "09"}, CodeCase{"Variant24Index0", 24, 0, "00"},
                      CodeCase{"Variant28Index8", 28, 8, "a"}, CodeCase{"Variant40Index20", 40, 20, "X"},
                      CodeCase{"Variant40Index2", 40, 2, "2"}, CodeCase{"DefaultItemData", 0, 3, "3"}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

// The third argument picks the direction: 0 writes the code for an index, 1 writes the index for a
// code. Input outside the table leaves the output untouched, which is why the outputs start as
// "keep" and 99 and must still hold that afterwards.
TEST(AccountOpeningCertMap, IndexesAndCodesBothWays) {
    struct Case {
        int index;
        BOOL institution;
        const char* code;
    };
    // Letters follow the digits and leave out I: 17 is "H" and 18 is "J". The institution table is
    // shorter and jumps from 6 to "9" at index 7, so the same index gives another code there.
    const Case toCode[] = {{0, FALSE, "0"},  {9, FALSE, "9"},     {10, FALSE, "A"},    {17, FALSE, "H"},
                           {18, FALSE, "J"}, {19, FALSE, "keep"}, {-1, FALSE, "keep"}, {6, TRUE, "6"},
                           {7, TRUE, "9"},   {8, TRUE, "A"},      {16, TRUE, "J"},     {17, TRUE, "keep"}};
    for (const Case& c : toCode) {
        int index = c.index;
        CString code("keep");
        CJJKH::MapCertCode(index, code, 0, c.institution);
        EXPECT_STREQ(code, c.code) << c.index << " " << c.institution;
    }
    // Lower-case letters are accepted on the way back ("h" gives 17), while "I", unknown letters
    // and the empty text leave 99.
    const std::pair<const char*, int> toIndex[] = {{"0", 0},  {"7", 7},  {"A", 10}, {"h", 17}, {"J", 18},
                                                   {"j", 18}, {"I", 99}, {"x", 99}, {"", 99}};
    for (const auto& [code, index] : toIndex) {
        int n = 99;
        CString text(code);
        CJJKH::MapCertCode(n, text, 1, FALSE);
        EXPECT_EQ(n, index) << code;
    }
    const std::pair<int, const char*> of40[] = {{0, "0"},  {3, "3"},  {4, "C"},  {9, "H"},    {10, "J"},
                                                {15, "P"}, {19, "T"}, {20, "X"}, {21, "keep"}};
    for (const auto& [index, code] : of40) {
        CString text("keep");
        CJJKH::CertCodeOfIndex(index, text);
        EXPECT_STREQ(text, code) << index;
    }
}

TEST_F(AccountOpeningSubmit, Variant71SendsThePersonsLetterCode) {
    OpenOn(71, {{450, "0"}, {452, "A"}});
    // The registered "A" must first select index 10; otherwise the "A" sent below could not be
    // told from a value simply passed through.
    ASSERT_EQ(ListOf(kCertType).selected, 10);
    PressExpectingSuccess();
    EXPECT_EQ(Openings().at(0).Get(452), "A");
}

TEST_F(AccountOpeningSubmit, Variant71InstitutionSendsItsOwnFirstFive) {
    OpenOn(71, {{450, "1"}, {452, "2"}, {106, "联系人甲"}, {494, "C0001"}, {490, "法人乙"}, {495, "021-9"}});
    PressExpectingSuccess();
    const std::vector<std::pair<int, std::string>> fields = FieldsOf(Openings().at(0));
    // The count equals that of a person's opening: the five institution fields take places in the
    // request rather than being added to it.
    ASSERT_EQ(fields.size(), 27u);
    const std::vector<int> firstFive = {fields[0].first, fields[1].first, fields[2].first, fields[3].first,
                                        fields[4].first};
    EXPECT_EQ(firstFive, (std::vector<int>{490, 106, 495, 493, 494}));
    EXPECT_EQ(fields[0].second, "法人乙");
    EXPECT_EQ(fields[1].second, "联系人甲");
    EXPECT_EQ(fields[2].second, "021-9");
    EXPECT_EQ(fields[4].second, "C0001");
    EXPECT_EQ(Openings().at(0).Get(452), "2");
}

TEST_F(AccountOpeningSubmit, Variant71SendsAnInvestorNotAssessedToTheQuestionnaire) {
    ConfigKey("WTFUNC", "JJCP", "1");
    // Writes the stored assessment state of the logged-in user. It is called twice, since the
    // screen has to open with a passed state and be pressed with a withdrawn one.
    auto flags = [this](const char* state, const char* completed) {
        hostsim::ProfileStore& store = Profile(hostsim::ProfileKind::kUser);
        store.SetValue("12345678_JJCPCheckRiskFlag", "HaveJJCPCheckRiskFlag", "1");
        store.SetValue("12345678_JJCPCheckRiskFlag", "JJCPCheckRiskFlag", state);
        store.SetValue("12345678_JJCPCheckRiskFlag", "HaveJJCP", completed);
    };
    flags("1", "1");
    OpenOn(71, {{450, "0"}, {452, "0"}});
    // The assessment was withdrawn since the screen opened.
    flags("0", "0");
    ExpectBox("您尚未做投资人风险承受能力评估，请先进行测评然后才能正常开户!");
    Click(kOpen);
    EXPECT_TRUE(Openings().empty());
    bool opened = false;
    // Searches all the records, because the opening screen is recorded there too and the
    // questionnaire need not be at a fixed position.
    for (const auto& o : Records().opened)
        opened = opened || o.id == "fund.JJCP";
    EXPECT_TRUE(opened);
}

TEST_F(AccountOpeningSubmit, Variant71InstitutionNeedsItsContactPerson) {
    // The contact name in 106 is the one value left empty, so no other missing input can explain
    // the refusal.
    OpenOn(71, {{450, "1"}, {452, "2"}, {106, ""}, {494, "C0001"}, {490, "法人乙"}, {495, "021-9"}});
    ExpectBox("请输入联系人姓名!");
    Click(kOpen);
    EXPECT_TRUE(Openings().empty());
}

TEST_F(AccountOpeningSubmit, Variant24ChecksTheDataThenShowsItsDisclosure) {
    // The disclosure ends with the current date, so the clock is fixed: 2026-03-02 must appear as
    // 2026年03月02日.
    SetClock("2026-03-02", "10:00:00");
    HomeFile("hljjfx.txt", "基金开户风险揭示正文");
    OpenOn(24);
    // No document number typed: the data is incomplete.
    ExpectBox("客户资料不齐全，请补充修改资料后开户!");
    Click(kOpen);
    EXPECT_TRUE(Openings().empty());

    SetText(kCertNo, "310101199001011234");
    std::string shown;
    // The script must be registered before the press. It copies the text while the dialog exists,
    // as the control is gone once the dialog has been cancelled.
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND hDlg) {
            char text[512] = {};
            ::GetWindowTextA(::GetDlgItem(hDlg, IDC_NOTICE_TEXT), text, sizeof(text));
            shown = text;
        })
        .Click(IDCANCEL);
    Click(kOpen);
    EXPECT_EQ(shown, "基金开户风险揭示正文2026年03月02日");
    EXPECT_TRUE(Openings().empty());
    // Declined: what was typed stays.
    EXPECT_THAT(TextOf(kCertNo), orvtest::TextIs("310101199001011234"));

    Dialogs().On(IDD_NOTICE).Click(IDC_NOTICE_ACCEPT);
    PressExpectingSuccess();
    ASSERT_EQ(Openings().size(), 1u);
    EXPECT_EQ(Openings()[0].Get(454), "310101199001011234");
    EXPECT_EQ(Openings()[0].Get(122), "ZMY");
}

TEST_F(AccountOpeningSubmit, AReadingAnsweredInsideTheDisclosureChangesNothingSent) {
    // The opening still goes out as an opening (113 "1"), with the values typed.
    HomeFile("hljjfx.txt", "基金开户风险揭示正文");
    OpenOn(24);
    SetText(kCertNo, "110101198001010011");
    SetText(kAddress, "新路3号");
    // Fetched before the press so that the callback can address the screen while the disclosure is
    // in front of it.
    HWND screen = Window();
    size_t readings = 0;
    Dialogs()
        .On(IDD_NOTICE)
        .Do([&](HWND) {
            // A refresh while the disclosure is open: the registered data comes back meanwhile.
            Server().On(2118, hostsim::RowsReply(Rows({FullRegisteredData()})));
            // Counted inside the callback on both sides of the refresh, so the opening sent after
            // the acceptance, also a 2118, is not taken for a reading.
            const size_t before = Requests(2118).size();
            ::SendMessageA(screen, WM_FEATURE_REFRESH, 0, 0);
            Pump();
            readings = Requests(2118).size() - before;
            // The reply for the opening has to be back in place before the acceptance is clicked;
            // otherwise the opening would be answered with registered data.
            Server().On(2118, hostsim::RowsReply(Rows({{{121, "0"}, {146, "1"}, {417, "F1"}}})));
        })
        .Click(IDC_NOTICE_ACCEPT);
    PressExpectingSuccess();
    EXPECT_EQ(readings, 1u);
    ASSERT_EQ(Openings().size(), 1u);
    // The typed number must win over the registered 310101199001011234 that came back while the
    // disclosure was open.
    EXPECT_EQ(Openings()[0].Get(454), "110101198001010011");
    EXPECT_EQ(Openings()[0].Get(950), "新路3号");
}

TEST_F(AccountOpeningSubmit, Variant24WithoutItsDisclosureFileOpensAtOnce) {
    OpenOn(24);
    SetText(kCertNo, "310101199001011234");
    PressExpectingSuccess();
    EXPECT_EQ(Openings().size(), 1u);
}

// The mode is appended to the screen's id in the setting; sent tells whether the opening must go
// out after the check.
struct SdxCase {
    const char* name;
    const char* mode;
    const char* result; // the 198 answer's code; null: no check expected
    bool sent;
};

class AccountOpeningSuitability : public AccountOpeningSubmit,
                                  public ::testing::WithParamInterface<SdxCase> {};

TEST_P(AccountOpeningSuitability, DecidesWhetherTheOpeningGoes) {
    const SdxCase& c = GetParam();
    ConfigKey("TOTAL_SDX", "SDX_GN", "1");
    // For mode 2 the stored value reads "fund.JJKH;2".
    ConfigKey("TOTAL_SDX", "SDX_FID_01", std::string("fund.JJKH;") + c.mode);
    // Modes 1 and 3 check the opening of the screen too (the gate's check).
    if (std::string(c.mode) == "1" || std::string(c.mode) == "3")
        Server().On(198, hostsim::RowsReply({hostsim::Row{{1223, "0"}}}));
    OpenOn(0);
    // Replaced after the screen has opened: the gate's check got "0" and let the screen in, while
    // the press meets the result of the row, such as the blocking "4".
    if (c.result)
        Server().On(198, hostsim::RowsReply({hostsim::Row{{1223, c.result}}}));
    const size_t before = Requests(198).size();
    if (c.sent)
        ExpectBox("委托发送成功,委托编号为: 1");
    Click(kOpen);
    EXPECT_EQ(Openings().size(), c.sent ? 1u : 0u);
    const std::vector<hostsim::Request> checks = Requests(198);
    // Comparing with the count from before the press removes the gate's check: mode 3 asks twice
    // in all, but once for the press.
    ASSERT_EQ(checks.size() - before, c.result ? 1u : 0u);
    if (c.result) {
        EXPECT_EQ(checks.back().Get(393), "000099");
        EXPECT_EQ(checks.back().Get(125), "\xFF");
        EXPECT_EQ(checks.back().Get(362), "PC.fund.JJKH");
        EXPECT_EQ(checks.back().Get(1217), "SDX.CHECK_RISK_PRODUCTCODE,");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, AccountOpeningSuitability,
    ::testing::Values(SdxCase{"Mode0NoCheck", "0", nullptr, true},
                      SdxCase{"Mode1NoCheck", "1", nullptr, true}, SdxCase{"Mode2Passed", "2", "0", true},
                      SdxCase{"Mode3Passed", "3", "0", true}, SdxCase{"Mode2Blocked", "2", "4", false}),
    [](const ::testing::TestParamInfo<SdxCase>& info) { return std::string(info.param.name); });

TEST_F(AccountOpeningSubmit, ADoublePressSendsOneOpening) {
    OpenOn(0);
    HoldAnswers();
    // Sent straight to the window, so the second command arrives even though the button is already
    // disabled. The screen itself has to refuse it while the first opening is out.
    for (int i = 0; i < 2; ++i)
        ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(kOpen, BN_CLICKED),
                       reinterpret_cast<LPARAM>(Item(kOpen)));
    Pump();
    EXPECT_EQ(Openings().size(), 1u);
    EXPECT_FALSE(IsEnabled(kOpen));
    ExpectBox("委托发送成功,委托编号为: 1");
    ReleaseAnswers();
    Pump();
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningSubmit, QueryOnlyModeSendsNothing) {
    Host().Gui().SetQueryOnlyMode(1);
    OpenOn(0);
    ExpectBox("查询模式下不能进行交易!");
    Click(kOpen);
    EXPECT_TRUE(Openings().empty());
}

TEST_F(AccountOpeningSubmit, AnOpeningLeavesNoCustomerDataInTheTrace) {
    // Emptied first, so that the search below covers what this screen wrote and nothing from
    // earlier tests.
    debugsink::Clear();
    OpenOn(0, {{950, "标记地址九号"}, {455, "13912345678"}, {128, "021-98765432"}, {454, "MARK454ID"}});
    PressExpectingSuccess();
    ASSERT_EQ(Openings().size(), 1u);
    const std::string traces = debugsink::Text();
    for (const char* secret : {"标记地址九号", "13912345678", "021-98765432", "MARK454ID", "ZMY"})
        EXPECT_EQ(traces.find(secret), std::string::npos) << secret;
    // Proves that the trace was captured at all; with an empty trace the absence of the customer's
    // values would mean nothing.
    EXPECT_NE(traces.find("CJJKH: request 2118 tag 2118"), std::string::npos);
}

} // namespace
} // namespace accounttest
