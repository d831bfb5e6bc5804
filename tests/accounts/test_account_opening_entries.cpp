// The account-opening screen's three entries: the mode each gives (fund or wealth companies), the action
// button's text and the labels of the wealth mode; the notice items by firm variant.
#include "account_opening_fixture.h"

namespace accounttest {
namespace {

struct EntryCase {
    const char* featureId;
    const char* button;
    const char* companyLabel;
    const char* accountLabel;
};

const EntryCase kEntries[] = {
    {"fund.JJKH", "开户", "基金公司:", "基金账号:"},
    {"fund.XGJJZL", "修改", "基金公司:", "基金账号:"},
    {"financ.LCKH", "开户", "产品公司:", "理财帐号:"},
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.featureId;
}

class AccountOpeningEntries : public AccountOpeningTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(AccountOpeningEntries, ModeButtonAndLabelsFollowTheEntry) {
    const EntryCase& c = GetParam();
    AnswerCompanies();
    AnswerRegisteredData();
    ASSERT_NE(OpenScreen(0, c.featureId), nullptr);
    // The mode shows in the company and account labels.
    EXPECT_THAT(TextOf(kOpen), orvtest::TextIs(c.button));
    EXPECT_THAT(TextOf(kCompanyLabel), orvtest::TextIs(c.companyLabel));
    EXPECT_THAT(TextOf(kAccountLabel), orvtest::TextIs(c.accountLabel));
    // Every entry reads the registered data when it is shown; the answers switch the button on.
    EXPECT_TRUE(orvtest::SameFields(LastRequest(2118), {orvtest::Text(113, "0")}));
    EXPECT_TRUE(IsEnabled(kOpen));
}

INSTANTIATE_TEST_SUITE_P(Entries, AccountOpeningEntries, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<EntryCase>& info) {
                             std::string name = info.param.featureId;
                             for (char& ch : name) {
                                 if (ch == '.') {
                                     ch = '_';
                                 }
                             }
                             return name;
                         });

class AccountOpeningNotices : public AccountOpeningTest {};

TEST_F(AccountOpeningNotices, OnlyVariant26ShowsTheNoticeGroup) {
    ASSERT_NE(OpenScreen(26), nullptr);
    EXPECT_TRUE(IsShown(kNoticeGroup));
    EXPECT_TRUE(IsShown(kNotice));
}

TEST_F(AccountOpeningNotices, Variant69ShowsTheRedNoticeAlone) {
    ASSERT_NE(OpenScreen(69), nullptr);
    EXPECT_FALSE(IsShown(kNoticeGroup));
    EXPECT_TRUE(IsShown(kNotice));
    EXPECT_THAT(TextOf(kNotice), orvtest::HasText("特别提示：此客户信息将发送基金公司"));
    hostsim::HostControl* label = HostCtl(kNotice);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->TextColor(), static_cast<COLORREF>(255));
}

TEST_F(AccountOpeningNotices, OtherVariantsHideTheNotices) {
    ASSERT_NE(OpenScreen(0), nullptr);
    EXPECT_FALSE(IsShown(kNoticeGroup));
    EXPECT_FALSE(IsShown(kNotice));
}

TEST_F(AccountOpeningNotices, Variant24ShowsTheRegisteredNameAndTheFundsAccountLabel) {
    ASSERT_NE(OpenScreen(24), nullptr);
    EXPECT_FALSE(IsShown(kName));
    EXPECT_TRUE(IsShown(kNameShown));
    EXPECT_THAT(TextOf(kCustomerLabel), orvtest::TextIs("资金帐号:"));
}

} // namespace
} // namespace accounttest
