// The keyboard path through the account-opening form: Down, Enter and Up from each item, by firm
// variant and by what is enabled.
#include "account_opening_fixture.h"

namespace accounttest {
namespace {

// What is set up before the key.
enum Setup {
    kAnswered,     // both answers in: the button is on
    kHeld,         // answers held: the button is off
    kExistingFlag, // the open flag on its second entry: the existing-account input is on
};

struct KeyCase {
    int variant;
    int from;
    UINT key;
    Setup setup;
    int to;
};

const KeyCase kKeys[] = {
    // Forward, with Down and with Enter.
    {0, kName, VK_DOWN, kAnswered, kCertNo},
    {0, kName, VK_RETURN, kAnswered, kCertNo},
    {0, kCertNo, VK_DOWN, kAnswered, kCompany},
    {0, kCompany, VK_RETURN, kAnswered, kStatement},
    {0, kStatement, VK_DOWN, kAnswered, kSex},
    {16, kStatement, VK_DOWN, kAnswered, kOpenFlag},
    {0, kSex, VK_DOWN, kAnswered, kOpenFlag},
    {0, kOpenFlag, VK_DOWN, kAnswered, kEmail},
    {0, kOpenFlag, VK_DOWN, kExistingFlag, kAccount},
    {0, kAccount, VK_RETURN, kExistingFlag, kEmail},
    {0, kEmail, VK_DOWN, kAnswered, kAddress},
    {0, kAddress, VK_DOWN, kAnswered, kMobile},
    {0, kMobile, VK_DOWN, kAnswered, kPostcode},
    {0, kPostcode, VK_DOWN, kAnswered, kPhone},
    {0, kPhone, VK_DOWN, kAnswered, kWorkPhone},
    {0, kWorkPhone, VK_DOWN, kAnswered, kHomePhone},
    {0, kHomePhone, VK_DOWN, kAnswered, kFax},
    {0, kFax, VK_DOWN, kAnswered, kOccupation},
    {0, kOccupation, VK_DOWN, kAnswered, kEducation},
    {0, kEducation, VK_DOWN, kAnswered, kIncome},
    {0, kIncome, VK_DOWN, kAnswered, kOpen},
    {0, kIncome, VK_RETURN, kHeld, kIncome},
    // Variant 15: Down from the existing account goes nowhere.
    {15, kAccount, VK_DOWN, kAnswered, kAccount},
    // Back.
    {0, kAccount, VK_UP, kExistingFlag, kOpenFlag},
    {15, kAccount, VK_UP, kAnswered, kCompany},
    {0, kCompany, VK_UP, kAnswered, kCompany},
    {0, kStatement, VK_UP, kAnswered, kCompany},
    {0, kPostcode, VK_UP, kAnswered, kSex},
    {0, kAddress, VK_UP, kAnswered, kPostcode},
    {0, kEmail, VK_UP, kAnswered, kAddress},
    {0, kPhone, VK_UP, kAnswered, kEmail},
    {0, kMobile, VK_UP, kAnswered, kPhone},
    {0, kHomePhone, VK_UP, kAnswered, kMobile},
    {0, kFax, VK_UP, kAnswered, kHomePhone},
    {0, kOccupation, VK_UP, kAnswered, kFax},
    {0, kEducation, VK_UP, kAnswered, kOccupation},
    {0, kIncome, VK_UP, kAnswered, kEducation},
    {0, kOpen, VK_UP, kAnswered, kIncome},
    // Towards an item the default layout hides (the registered name): the focus stays.
    {0, kSex, VK_UP, kAnswered, kSex},
    // Items the table does not name: forward to the next tab item only when it is an edit, back
    // to the previous one when it is an edit or a list.
    {0, kCertType, VK_DOWN, kAnswered, kCertType},
    {0, kCertType, VK_UP, kAnswered, kCertNo},
    {0, kNature, VK_UP, kAnswered, kIncome},
    {0, kNature, VK_RETURN, kAnswered, kNature},
    {0, kWorkPhone, VK_UP, kAnswered, kPhone},
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << "variant " << c.variant << " from " << c.from << " key " << c.key << " to " << c.to;
}

class AccountOpeningKeys : public AccountOpeningTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(AccountOpeningKeys, FocusFollowsTheTable) {
    const KeyCase& c = GetParam();
    AnswerCompanies();
    AnswerRegisteredData();
    if (c.setup == kHeld) {
        HoldAnswers();
    }
    ASSERT_NE(OpenScreen(c.variant), nullptr);
    if (c.setup == kExistingFlag) {
        Select(kOpenFlag, 1);
        ASSERT_TRUE(IsEnabled(kAccount));
    }
    ::SetFocus(Item(c.from));
    ASSERT_EQ(FocusId(), c.from);
    Key(c.from, c.key);
    EXPECT_EQ(FocusId(), c.to) << "variant " << c.variant << ", from " << c.from << ", key " << c.key;
    if (c.setup == kHeld) {
        ReleaseAnswers();
        Pump();
    }
}

INSTANTIATE_TEST_SUITE_P(Table, AccountOpeningKeys, ::testing::ValuesIn(kKeys),
                         [](const ::testing::TestParamInfo<KeyCase>& info) {
                             return "case" + std::to_string(info.index) + "_from" +
                                    std::to_string(info.param.from);
                         });

class AccountOpeningSubmitKeys : public AccountOpeningTest {
protected:
    void SetUp() override {
        AccountOpeningTest::SetUp();
        AnswerCompanies();
        AnswerRegisteredData();
        // In query-only mode the action shows its refusal: that box tells the action ran.
        Host().Gui().SetQueryOnlyMode(1);
    }
};

TEST_F(AccountOpeningSubmitKeys, Variant15sEnterOnTheExistingAccountSubmits) {
    ASSERT_NE(OpenScreen(15), nullptr);
    ::SetFocus(Item(kAccount));
    const size_t before = AllRequests().size();
    ExpectBox("查询模式下不能进行交易!", orvtest::Ok());
    Key(kAccount, VK_RETURN);
    EXPECT_EQ(AllRequests().size(), before);
}

TEST_F(AccountOpeningSubmitKeys, EnterOnTheButtonSubmits) {
    ASSERT_NE(OpenScreen(0), nullptr);
    ::SetFocus(Item(kOpen));
    ExpectBox("查询模式下不能进行交易!", orvtest::Ok());
    Key(kOpen, VK_RETURN);
}

TEST_F(AccountOpeningSubmitKeys, OtherVariantsEnterOnTheExistingAccountMovesOn) {
    ASSERT_NE(OpenScreen(0), nullptr);
    Select(kOpenFlag, 1);
    ::SetFocus(Item(kAccount));
    Key(kAccount, VK_RETURN);
    EXPECT_EQ(FocusId(), kEmail);
    EXPECT_TRUE(Boxes().empty());
}

} // namespace
} // namespace accounttest
