// The account-opening screen's company list and shareholder codes: the filters by mode and
// configuration, the rules of CLIENTCFG/GSDM_SELGD, the profile's codes by market, and the
// selections of firm variants 32 and 34.
#include "accounts/account_opening_fixture.h"

#include <gtest/gtest.h>

namespace accounttest {
namespace {

// Checks which companies the opening screen lists and which shareholder codes it offers for the
// chosen one. SetUp scripts the registered data and four companies; a test then adds codes,
// configuration or held accounts, opens the screen, picks a company by its code and reads the
// lists back. Choosing a company refills the code list unless the form is locked, so most checks
// follow ChooseCompany. This text is the entry that heads the code list, which is why the first
// real code sits at position 1.
const char kInvite[] = "请选择股东代码(可不填)";

class AccountOpeningCompany : public AccountOpeningTest {
protected:
    // The four differ in what filters them: 000088 is on the default exclusion list, 000019 is the
    // one with "2" in field 411, and 000099 and 000077 pass both filters.
    void SetUp() override {
        AccountOpeningTest::SetUp();
        Answer(2118, {FullRegisteredData()});
        Answer(2124, {{{426, "000088"}, {401, "远帆基金"}, {411, "1"}},
                      {{426, "000099"}, {401, "青岚基金"}, {411, "1"}},
                      {{426, "000019"}, {401, "松石基金"}, {411, "2"}},
                      {{426, "000077"}, {401, "云杉基金"}, {411, "1"}}});
    }
    // The entries' texts of a list.
    std::vector<std::string> Texts(int id) { return ListOf(id).texts; }
    // Chooses the company whose entry starts with the code.
    void ChooseCompany(const std::string& code) {
        const ListState list = ListOf(kCompany);
        for (size_t i = 0; i < list.texts.size(); ++i) {
            // Matches the start of the entry. The blank after the code matters: "000099 " does not
            // match an entry beginning with "0000990000 ", so a short code cannot pick a longer
            // one.
            if (list.texts[i].rfind(code + " ", 0) == 0) {
                Select(kCompany, static_cast<int>(i));
                return;
            }
        }
        // Marks the test failed but lets it run on with the old selection, so later failures may
        // merely follow from this one.
        ADD_FAILURE() << "no company " << code;
    }
};

TEST_F(AccountOpeningCompany, FundModeLeavesOutTheExcludedCompanies) {
    ASSERT_NE(OpenScreen(), nullptr);
    // CLIENTCFG/EXCEPTLCGSDM is "000088" by default.
    EXPECT_EQ(Texts(kCompany),
              (std::vector<std::string>{"000099 青岚基金", "000019 松石基金", "000077 云杉基金"}));
    EXPECT_EQ(ListOf(kCompany).selected, 0);
}

TEST_F(AccountOpeningCompany, Variant24LeavesOutTheWealthProductCompanies) {
    ASSERT_NE(OpenScreen(24), nullptr);
    // Two companies are gone for different reasons: 000088 by the exclusion list and 000019 by its
    // "2" in field 411.
    EXPECT_EQ(Texts(kCompany), (std::vector<std::string>{"000099 青岚基金", "000077 云杉基金"}));
}

TEST_F(AccountOpeningCompany, WealthModeListsOnlyTheConfiguredCompanies) {
    ASSERT_NE(OpenScreen(0, "financ.LCKH"), nullptr);
    // CLIENTCFG/LCGSDM is "000088,000099" by default; the exclusion does not apply here.
    EXPECT_EQ(Texts(kCompany), (std::vector<std::string>{"000088 远帆基金", "000099 青岚基金"}));
}

TEST_F(AccountOpeningCompany, HeldAccountsAreAskedOnceThenLeftOut) {
    ConfigKey("WTCONTROL", "JJKHGLGS", "1");
    // The customer already holds an account with 000099, so that company is dropped on top of the
    // excluded 000088, leaving two of the four.
    Answer(2126, {{{426, "000099"}, {417, "A1"}}});
    ASSERT_NE(OpenScreen(), nullptr);
    // The accounts were not kept: asked without fields, tag 2126, then the list filled again.
    const std::vector<hostsim::Request> asked = Requests(2126);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(asked[0].fields.empty());
    EXPECT_EQ(asked[0].tag, 2126);
    EXPECT_EQ(Texts(kCompany), (std::vector<std::string>{"000019 松石基金", "000077 云杉基金"}));
    EXPECT_TRUE(IsEnabled(kOpen));
}

TEST_F(AccountOpeningCompany, KeptAccountsFilterWithoutARequest) {
    ConfigKey("WTCONTROL", "JJKHGLGS", "1");
    Variant(0);
    Load();
    PutNamedAnswer("JJZHCX", 2126, {{{426, "000077"}}});
    // The count is taken just before the opening, so requests made earlier, during loading, do not
    // disturb the comparison.
    const size_t asked = Requests(2126).size();
    ASSERT_NE(Open("fund.JJKH"), nullptr);
    EXPECT_EQ(Requests(2126).size(), asked);
    EXPECT_EQ(Texts(kCompany), (std::vector<std::string>{"000099 青岚基金", "000019 松石基金"}));
}

TEST_F(AccountOpeningCompany, DefaultRulesOfferTheMarketsOfTheCompany) {
    HolderCodes({{"A100000001", "1"},
                 {"0100000001", "0"},
                 {"B300000003", "3"},
                 {"0200000002", "2"},
                 {"X9", "x"},
                 {"C5", "5"}});
    ASSERT_NE(OpenScreen(), nullptr);
    struct Case {
        const char* company;
        std::vector<std::string> codes;
        bool enabled;
    };
    // The default rules give 000099 the markets 0 and 2, 000019 the markets 1 and 3, and 000077
    // none. The codes of market "x" and market 5 are offered to none of the three, and a list
    // holding nothing but the invitation is disabled.
    const Case cases[] = {
        {"000099", {kInvite, "0100000001", "0200000002"}, true},
        {"000019", {kInvite, "A100000001", "B300000003"}, true},
        {"000077", {kInvite}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.company);
        ChooseCompany(c.company);
        const ListState holder = ListOf(kHolder);
        EXPECT_EQ(holder.texts, c.codes);
        EXPECT_EQ(holder.enabled, c.enabled);
        EXPECT_EQ(holder.selected, 0);
        // The invitation carries -1 as its item data, which marks it as no code.
        EXPECT_EQ(holder.data[0], -1);
    }
}

// One row of the rules table: the text put into GSDM_SELGD, the company then chosen, and the whole
// code list expected for it, invitation included.
struct RulesCase {
    const char* name;
    const char* rules;
    const char* company;
    std::vector<std::string> codes;
};

class AccountOpeningRules : public AccountOpeningCompany, public ::testing::WithParamInterface<RulesCase> {};

TEST_P(AccountOpeningRules, AreReadUpToTheFirstEmptyRule) {
    const RulesCase& c = GetParam();
    HolderCodes({{"A100000001", "1"}, {"0100000001", "0"}});
    ConfigKey("CLIENTCFG", "GSDM_SELGD", c.rules);
    ASSERT_NE(OpenScreen(), nullptr);
    ChooseCompany(c.company);
    EXPECT_EQ(Texts(kHolder), c.codes);
}

// A rule is a company code, a comma and a market, ended by a semicolon. In "000077,1;;000099,0;"
// the empty piece between the semicolons stops the reading, so 000077 gets its market 1 code and
// 000099 gets nothing. An empty text does not bring the default rules back: they would have
// offered 000099 its market 0 code.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountOpeningRules,
    ::testing::Values(
        RulesCase{"SecondRuleAfterTwoSeparatorsUnread", "000077,1;;000099,0;", "000099", {kInvite}},
        RulesCase{
            "FirstRuleBeforeTwoSeparatorsRead", "000077,1;;000099,0;", "000077", {kInvite, "A100000001"}},
        RulesCase{"LoneCommaNoRule", ",", "000099", {kInvite}},
        RulesCase{"EmptyTextNoRule", "", "000099", {kInvite}},
        RulesCase{"LettersMatchTheirOwnCodeOnly", "x,y;", "000099", {kInvite}},
        RulesCase{"LongCodeNotCut", "0000990000,0;", "000099", {kInvite}}),
    [](const ::testing::TestParamInfo<RulesCase>& info) { return std::string(info.param.name); });

TEST_F(AccountOpeningCompany, ALongRuleCodeMatchesItsOwnCompany) {
    HolderCodes({{"0100000001", "0"}});
    ConfigKey("CLIENTCFG", "GSDM_SELGD", "0000990000,0;");
    // Replaces the companies from SetUp with two whose codes share their first six digits, so a
    // comparison cut to six would give both the same shareholder codes.
    Answer(2124, {{{426, "0000990000"}, {401, "长代码基金"}}, {{426, "000099"}, {401, "青岚基金"}}});
    ASSERT_NE(OpenScreen(), nullptr);
    ChooseCompany("0000990000");
    EXPECT_EQ(Texts(kHolder), (std::vector<std::string>{kInvite, "0100000001"}));
    ChooseCompany("000099");
    EXPECT_EQ(Texts(kHolder), (std::vector<std::string>{kInvite}));
}

// One row of the selection table; selected counts the invitation as 0, and -1 means that nothing
// is selected.
struct SelectionCase {
    const char* name;
    int variant;
    std::vector<std::pair<std::string, std::string>> codes;
    int selected;
};

class AccountOpeningHolderSelection : public AccountOpeningCompany,
                                      public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(AccountOpeningHolderSelection, FollowsTheFirmVariant) {
    const SelectionCase& c = GetParam();
    // Both codes are taken by position, so each row of the table must hold at least two.
    HolderCodes({{c.codes[0].first, c.codes[0].second}, {c.codes[1].first, c.codes[1].second}});
    ASSERT_NE(OpenScreen(c.variant), nullptr);
    // Going through 000077, which has no codes under the default rules, makes the choice of 000019
    // a real change that fills the list anew.
    ChooseCompany("000077");
    ChooseCompany("000019");
    EXPECT_EQ(ListOf(kHolder).selected, c.selected);
}

// Position 2 is reached in two ways: variant 32 takes the last code, variant 34 the first
// beginning with A or 0. With two codes beginning with B, variant 34 selects nothing, not even the
// invitation.
INSTANTIATE_TEST_SUITE_P(
    Table, AccountOpeningHolderSelection,
    ::testing::Values(
        SelectionCase{"Variant32TheLast", 32, {{"B100000001", "1"}, {"A200000002", "1"}}, 2},
        SelectionCase{"Variant34TheFirstOfA", 34, {{"B100000001", "1"}, {"A200000002", "1"}}, 2},
        SelectionCase{"Variant34NoneOfAOr0", 34, {{"B100000001", "1"}, {"B200000002", "3"}}, -1},
        SelectionCase{"DefaultTheInvitingEntry", 0, {{"B100000001", "1"}, {"A200000002", "1"}}, 0}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) { return std::string(info.param.name); });

TEST_F(AccountOpeningCompany, OverlongCodesAndNonNumericMarketsAreLeftOut) {
    // The 40-character code has market 0, which 000099 accepts, so its length alone keeps it out;
    // the second code has a good length but a market that is no number.
    HolderCodes({{std::string(40, '0'), "0"}, {"0100000001", "x"}, {"0200000002", "2"}});
    ASSERT_NE(OpenScreen(), nullptr);
    ChooseCompany("000099");
    EXPECT_EQ(Texts(kHolder), (std::vector<std::string>{kInvite, "0200000002"}));
}

TEST_F(AccountOpeningCompany, TheFormLockKeepsTheCodesOnACompanyChange) {
    HolderCodes({{"0100000001", "0"}});
    ConfigKey("WTCONTROL", "JJKH_HSGT", "1");
    ASSERT_NE(OpenScreen(), nullptr);
    const std::vector<std::string> before = Texts(kHolder);
    // By the default rules 000019 takes no market 0 code, so without the lock this change would
    // leave the invitation alone in the list.
    ChooseCompany("000019");
    EXPECT_EQ(Texts(kHolder), before);
}

TEST_F(AccountOpeningCompany, Variant51OffersSelfInputForAFlagZeroCompany) {
    HolderCodes({{"0100000001", "0"}});
    ASSERT_NE(OpenScreen(51), nullptr);
    ChooseCompany("000099");
    // The self-input control 6259 and the open flag exclude each other: while the first is offered
    // the second is disabled. The account edit opens up once 6259 is ticked.
    EXPECT_TRUE(IsShown(6259));
    EXPECT_TRUE(IsEnabled(6259));
    EXPECT_FALSE(IsEnabled(kOpenFlag));
    Check(6259);
    EXPECT_TRUE(IsEnabled(kAccount));
    Type(kAccount, "A9");
    // Another company: the self input is withdrawn and the typed account emptied.
    ChooseCompany("000019");
    EXPECT_FALSE(IsShown(6259));
    EXPECT_FALSE(IsEnabled(kAccount));
    EXPECT_TRUE(IsEnabled(kOpenFlag));
    EXPECT_THAT(TextOf(kAccount), orvtest::TextIs(""));
}

TEST_F(AccountOpeningCompany, NoCompaniesKeptLeavesTheListEmpty) {
    Server().On(2124, hostsim::ErrorReply(1, -1, "忙"));
    ExpectBoxContaining("忙");
    ASSERT_NE(OpenScreen(), nullptr);
    EXPECT_TRUE(Texts(kCompany).empty());
    // The code list keeps its invitation even when no company could be loaded.
    EXPECT_EQ(Texts(kHolder), (std::vector<std::string>{kInvite}));
}

} // namespace
} // namespace accounttest
